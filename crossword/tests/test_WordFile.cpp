// The word file beside the program and the table it is built from: record layout, alphabet, hints and crossability.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/tools/TabelaPalavras.h"
#include "platform/Cp1252.h"

namespace {

using namespace zadorira::tabela;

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
        EXPECT_GE(p.size(), MinimoLetras);
        EXPECT_LE(p.size(), MaximoLetras);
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

TEST(TabelaPalavrasTest, AcceptsWellFormedLinesAndSkipsCommentsAndBlanks) {
    const QString texto = "# Palavra\tFácil\tMédia\tDifícil\r\n"
                          "\n"
                          "AÇÃO\tAto de agir\tMovimento\tAtuação\r\n"
                          "ABCDEFGHIJKLMNOP\tDezesseis letras\tLimite da palavra\t" + QString(32, 'x') + "\n"
                          "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ\tx\ty\tz\n";
    const Resultado r = LerTabela(texto);
    ASSERT_EQ(r.registros.size(), 2u) << r.erros.join("; ").toStdString();
    EXPECT_EQ(r.registros[0].palavra, "AÇÃO");
    EXPECT_EQ(r.registros[0].dica3, "Atuação");
    ASSERT_EQ(r.erros.size(), 1);
    EXPECT_TRUE(r.erros[0].startsWith("linha 5:")) << r.erros[0].toStdString();
    EXPECT_TRUE(r.erros[0].contains("letras"));
}

TEST(TabelaPalavrasTest, RefusesEveryRecordThatDoesNotFit) {
    struct Caso { const char* linha; const char* motivo; };
    const Caso casos[] = {
        {"GATO\tFelino\tMia", "campos"},
        {"GATO\tFelino\tMia\tBichano\tExtra", "campos"},
        {"PÉ\tParte do corpo\tAnda\tPata", "letras"},
        {"ABCDEFGHIJKLMNOPQ\tx\ty\tz", "letras"},
        {"gato\tFelino\tMia\tBichano", "fora do alfabeto"},
        {"ESPANHA\tPaís\tEuropa\tIbérica", ""},
        {"NIÑO\tCriança\tEm espanhol\tMenino", "fora do alfabeto"},
        {"R2D2\tRobô\tFilme\tDróide", "fora do alfabeto"},
        {"BOA NOITE\tx\ty\tz", "fora do alfabeto"},
        {"ÆTER\tx\ty\tz", "fora do alfabeto"},
        {"CASA\t\tLar\tResidência", "dica fácil vazia"},
        {"CASA\tLar\t   \tResidência", "dica média vazia"},
        {"CASA\tLar\tMoradia\t Residência", "espaços"},
        {"CASA\tLar\tMoradia\tUm texto longo demais para caber!", "33 caracteres"},
        {"CASA\tLar\tMoradia\tCasa ő", "Windows-1252"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const Resultado r = LerTabela(QString::fromUtf8(c.linha));
        if (*c.motivo == '\0') {
            EXPECT_TRUE(r.erros.isEmpty());
            continue;
        }
        EXPECT_TRUE(r.registros.empty());
        ASSERT_FALSE(r.erros.isEmpty());
        EXPECT_TRUE(r.erros.join(" ").contains(QString::fromUtf8(c.motivo))) << r.erros.join(" ").toStdString();
    }
    const Resultado dupla = LerTabela("CASA\ta\tb\tc\nCASA\td\te\tf\n");
    EXPECT_EQ(dupla.registros.size(), 1u);
    ASSERT_EQ(dupla.erros.size(), 1);
    EXPECT_TRUE(dupla.erros[0].startsWith("linha 2:"));
    EXPECT_TRUE(dupla.erros[0].contains("repetida"));
}

TEST(TabelaPalavrasTest, EncodesRecordsInWindows1252PaddedWithSpaces) {
    const QByteArray b = CodificarRegistros({{"AÇÃO", "Ato – de agir", "€ e “aspas”", QString(32, 'z')}});
    ASSERT_EQ(b.size(), TamanhoRegistro);
    EXPECT_EQ(b.left(32), QByteArray("A\xC7\xC3O") + QByteArray(28, ' '));
    EXPECT_EQ(b.mid(32, 32), QByteArray("Ato \x96 de agir") + QByteArray(19, ' '));
    EXPECT_EQ(b.mid(64, 32), QByteArray("\x80 e \x93" "aspas\x94") + QByteArray(21, ' '));
    EXPECT_EQ(b.mid(96, 32), QByteArray(32, 'z'));
    EXPECT_TRUE(CodificarRegistros({}).isEmpty());
}

TEST(ConstruirPalavrasTest, WritesTheFileOnlyFromAFlawlessTable) {
    const QString ferramenta = QCoreApplication::applicationDirPath() + "/../tools/ConstruirPalavras";
    ASSERT_TRUE(QFile::exists(ferramenta));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    auto escrever = [&](const QString& nome, const QByteArray& texto) {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        return f.fileName();
    };
    auto rodar = [&](const QStringList& args, QString* saida = nullptr) {
        QProcess p;
        p.start(ferramenta, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        if (saida) *saida = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    const QString boa = escrever("boa.tsv", "CASA\tLar\tMoradia\tResidência\nBOLA\tRedonda\tDo jogo\tEsfera\n");
    const QString ruim = escrever("ruim.tsv", "CASA\tLar\tMoradia\tResidência\nXY\tCurta\tDemais\tDuas\n");
    const QString dat = pasta.filePath("Zadorira.dat");

    QString erro;
    EXPECT_EQ(rodar({ruim, dat}, &erro), 1);
    EXPECT_TRUE(erro.contains("linha 2")) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(dat)) << "a faulty table must not leave a word file behind";

    EXPECT_EQ(rodar({boa, dat, "3"}, &erro), 1);
    EXPECT_TRUE(erro.contains("mínimo")) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(dat));

    EXPECT_EQ(rodar({boa, dat}), 0);
    QFile f(dat);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    EXPECT_EQ(conteudo.size(), 2 * TamanhoRegistro);
    EXPECT_TRUE(conteudo.startsWith("CASA "));
    EXPECT_EQ(conteudo.mid(TamanhoRegistro, 4), "BOLA");
}

}  // namespace
