// The word-table builder every word game's file is made with: the table's checks, the records and the tool.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "controls/tools/TabelaPalavras.h"

namespace {

using namespace ctl::tabela;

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

TEST(TabelaPalavrasTest, EachProgramSetsTheWordLengthsItTakes) {
    const QString texto = "PÉ\tx\ty\tz\nCASA\tx\ty\tz\nABCDEFGHIJKLMNO\tx\ty\tz\n";
    EXPECT_EQ(LerTabela(texto).registros.size(), 2u) << "3 to 16 letters unless told otherwise";
    const Resultado curtas = LerTabela(texto, Regras{2, 14});
    ASSERT_EQ(curtas.registros.size(), 2u);
    EXPECT_EQ(curtas.registros[0].palavra, "PÉ");
    ASSERT_EQ(curtas.erros.size(), 1);
    EXPECT_TRUE(curtas.erros[0].contains("15 letras (de 2 a 14)")) << curtas.erros[0].toStdString();

    // A list of words alone takes one field a line, with the same checks of the word.
    const Resultado soPalavras = LerTabela("CASA\nPÉ\ngato\nBOLA\tredonda\nCASA\n", Regras{2, 16, false});
    ASSERT_EQ(soPalavras.registros.size(), 2u);
    EXPECT_EQ(soPalavras.registros[1].palavra, "PÉ");
    EXPECT_TRUE(soPalavras.registros[1].dica1.isEmpty());
    ASSERT_EQ(soPalavras.erros.size(), 3) << soPalavras.erros.join("; ").toStdString();
    EXPECT_TRUE(soPalavras.erros[0].contains("fora do alfabeto"));
    EXPECT_TRUE(soPalavras.erros[1].contains("2 campos em vez de 1"));
    EXPECT_TRUE(soPalavras.erros[2].contains("repetida"));
}

TEST(TabelaPalavrasTest, OtherCharactersAreAllowedOnlyWhenTheProgramNamesThem) {
    const QString texto = "BOA NOITE\tx\ty\tz\nGUARDA-CHUVA\tx\ty\tz\nR2D2\tx\ty\tz\n";
    const Resultado nenhum = LerTabela(texto);
    EXPECT_TRUE(nenhum.registros.empty());
    EXPECT_EQ(nenhum.erros.size(), 3);
    const Resultado comOutros = LerTabela(texto, Regras{3, 16, true, " -"});
    ASSERT_EQ(comOutros.registros.size(), 2u);
    EXPECT_EQ(comOutros.registros[0].palavra, "BOA NOITE");
    EXPECT_EQ(comOutros.registros[1].palavra, "GUARDA-CHUVA");
    ASSERT_EQ(comOutros.erros.size(), 1);
    EXPECT_TRUE(comOutros.erros[0].contains("'2' fora do alfabeto")) << comOutros.erros[0].toStdString();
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

    // Another program's lengths, and options the tool does not know.
    EXPECT_EQ(rodar({"--letras", "2-4", ruim, dat}), 0);
    EXPECT_EQ(rodar({"--letras", "5-16", boa, dat}, &erro), 1);
    EXPECT_TRUE(erro.contains("de 5 a 16")) << erro.toStdString();
    EXPECT_EQ(rodar({"--letras", "9-3", boa, dat}), 2);
    const QString espacos = escrever("espacos.tsv", "BOA NOITE\tx\ty\tz\nPÉ-DE-MOLEQUE\tx\ty\tz\n");
    EXPECT_EQ(rodar({espacos, dat}), 1);
    EXPECT_EQ(rodar({"--letras", "2-14", "--outros", " -", espacos, dat}), 0);
    EXPECT_EQ(rodar({"--outros", "\t", espacos, dat}), 2);
    EXPECT_EQ(rodar({"--tudo", "sim", boa, dat}), 2);
    EXPECT_EQ(rodar({boa, dat, "muitas"}), 2);
}

}  // namespace
