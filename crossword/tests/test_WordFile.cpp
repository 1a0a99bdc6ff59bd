// The word file beside the program: record layout, alphabet, hints and crossability.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "crossword/ArquivoRuvuzeze.h"
#include "controls/tools/TabelaPalavras.h"
#include "platform/Cp1252.h"

namespace {

using namespace ctl::tabela;
using ctl::LetraDoAlfabeto;

QString PastaDoPrograma() { return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath(); }

QString Cp1252(const QByteArray& b) { return plat::FromCp1252(b); }

struct Palavras : ::testing::Test {
    static void SetUpTestSuite() {
        QFile f(PastaDoPrograma() + "/Zadorira.dat");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        bytes = new QByteArray(f.readAll());
    }
    static void TearDownTestSuite() { delete bytes; }
    static QByteArray* bytes;
};
QByteArray* Palavras::bytes = nullptr;

TEST_F(Palavras, FileHoldsAtLeastFourHundredWholeRecords) {
    EXPECT_EQ(bytes->size() % TamanhoRegistro, 0);
    EXPECT_TRUE(zadorira::ConteudoRuvuzezeValido(*bytes)) << "a backup of the shipped list must restore";
    EXPECT_GE(bytes->size() / TamanhoRegistro, 400);
}

TEST_F(Palavras, EveryRecordFitsItsFieldsAndAlphabet) {
    std::set<QString> vistas;
    for (qsizetype r = 0; r + TamanhoRegistro <= bytes->size(); r += TamanhoRegistro) {
        SCOPED_TRACE(r / TamanhoRegistro + 1);
        const QByteArray reg = bytes->mid(r, TamanhoRegistro);
        ASSERT_FALSE(reg.contains('\0')) << "fields are padded with spaces";
        const QString palavra = Cp1252(reg.left(TamanhoCampo));
        ASSERT_FALSE(palavra.startsWith(' ')) << "a blank record";
        const QString p = palavra.trimmed();
        EXPECT_EQ(palavra, p.leftJustified(TamanhoCampo, ' '));
        EXPECT_GE(p.size(), Regras{}.minimoLetras);
        EXPECT_LE(p.size(), Regras{}.maximoLetras);
        for (QChar c : p) EXPECT_TRUE(LetraDoAlfabeto(c)) << p.toStdString();
        EXPECT_TRUE(vistas.insert(p).second) << p.toStdString() << " repeated";
        for (int d = 1; d <= 3; ++d) {
            const QString dica = Cp1252(reg.mid(d * TamanhoCampo, TamanhoCampo));
            EXPECT_FALSE(dica.trimmed().isEmpty()) << p.toStdString() << " hint " << d;
            EXPECT_FALSE(dica.startsWith(' ')) << p.toStdString() << " hint " << d;
            for (QChar c : dica) EXPECT_TRUE(c.isPrint()) << p.toStdString() << " hint " << d;
        }
    }
}

TEST_F(Palavras, EveryWordCanCrossMostOthers) {
    // The generator lays each word across one already on the board with the same letter, accents exact.
    std::vector<std::set<QChar>> letras;
    for (qsizetype r = 0; r + TamanhoRegistro <= bytes->size(); r += TamanhoRegistro) {
        const QString p = Cp1252(bytes->mid(r, TamanhoCampo)).trimmed();
        letras.emplace_back(p.begin(), p.end());
    }
    const size_t n = letras.size();
    for (size_t i = 0; i < n; ++i) {
        size_t cruzam = 0;
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            bool comum = false;
            for (QChar c : letras[i]) comum = comum || letras[j].count(c);
            cruzam += comum;
        }
        EXPECT_GE(cruzam, n / 3) << "record " << i + 1 << " shares letters with too few words";
    }
    // Vowels and the common consonants carry the crossings.
    std::map<QChar, int> conta;
    int total = 0;
    for (const auto& l : letras)
        for (QChar c : l) ++conta[c], ++total;
    int comuns = 0;
    for (QChar c : QString("AEIORS")) comuns += conta[c];
    EXPECT_GT(comuns * 2, total);
}

}  // namespace
