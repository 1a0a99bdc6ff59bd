// The word games' tables against a Portuguese (Brazil) spelling dictionary: every word and every hint is spelled
// as the dictionary has it, but for a few words no dictionary holds.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>

#include "controls/tools/TabelaPalavras.h"

namespace {

using namespace ctl::tabela;

// Words no dictionary holds, lower case, that the hints use on purpose.
const std::set<QString> Aceitas = {
    // Sounds written as they are heard.
    QStringLiteral("oinc"), QStringLiteral("fiu"), QStringLiteral("bé"), QStringLiteral("blém"),
    QStringLiteral("piuí"), QStringLiteral("dim"), QStringLiteral("buuu"),
    // A comet's name.
    QStringLiteral("halley"),
};

struct Lista {
    const char* nome;
    const char* caminho;  // from the sources' root
    Regras regras;
};

QString Raiz() { return QDir::cleanPath(qEnvironmentVariable("ZZ_TEST_DATA") + QStringLiteral("/../../..")); }

// The words the dictionary does not know in texto, one text per line, lower case.
std::set<QString> Desconhecidas(const QString& texto) {
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-i"), QStringLiteral("UTF-8"), QStringLiteral("-d"),
                                                QStringLiteral("pt_BR"), QStringLiteral("-l")});
    EXPECT_TRUE(hunspell.waitForStarted());
    hunspell.write(texto.toUtf8());
    hunspell.closeWriteChannel();
    EXPECT_TRUE(hunspell.waitForFinished(60000));
    EXPECT_EQ(hunspell.exitCode(), 0) << hunspell.readAllStandardError().toStdString();
    std::set<QString> palavras;
    for (const QString& linha : QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        palavras.insert(linha.trimmed().toLower());
    return palavras;
}

TEST(OrtografiaPalavrasTest, EveryWordAndHintOfTheWordGamesIsSpelledAsTheDictionaryHasIt) {
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty() ||
        !QFile::exists(QStringLiteral("/usr/share/hunspell/pt_BR.dic")))
        GTEST_SKIP() << "needs hunspell and hunspell-pt-br";
    Regras forca;
    forca.minimoLetras = 3;
    forca.maximoLetras = 16;
    Regras embaralhador;
    embaralhador.minimoLetras = 4;
    embaralhador.maximoLetras = 14;
    const Lista listas[] = {
        {"hangman", "wordgames/hangman/assets/Rodir.tsv", forca},
        {"unscrambler", "wordgames/unscrambler/assets/Shuffrel.tsv", embaralhador},
    };
    std::set<QString> usadas;
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.nome);
        QFile arquivo(Raiz() + u'/' + QString::fromLatin1(l.caminho));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
        const Resultado tabela = LerTabela(QString::fromUtf8(arquivo.readAll()), l.regras);
        ASSERT_TRUE(tabela.erros.isEmpty()) << tabela.erros.join("; ").toStdString();
        ASSERT_FALSE(tabela.registros.empty());
        // The words alone first, so that a word the dictionary lacks is named as such.
        QString palavras, dicas;
        for (const Registro& r : tabela.registros) {
            palavras += r.palavra.toLower() + u'\n';
            dicas += r.dica1 + u'\n' + r.dica2 + u'\n' + r.dica3 + u'\n';
        }
        for (const QString& p : Desconhecidas(palavras)) ADD_FAILURE() << "word: " << p.toStdString();
        for (const QString& p : Desconhecidas(dicas)) {
            if (Aceitas.count(p)) usadas.insert(p);
            else ADD_FAILURE() << "hint: " << p.toStdString();
        }
    }
    // An exception no list needs any more leaves the list.
    for (const QString& p : Aceitas) EXPECT_TRUE(usadas.count(p)) << "no longer used: " << p.toStdString();
}

}  // namespace
