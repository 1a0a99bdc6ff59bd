// Importing words from delimited text: the line checks and their messages, appending, and the import window.
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <random>

#include "controls/CommonDialogCls.h"
#include "controls/DodorivuzCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/ImportarRuvuzeze.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

namespace {

using namespace zadorira;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

const QString CR2 = QString(2, QChar(13));

QByteArray Registro(const QString& palavra, const QString& d1 = "a", const QString& d2 = "b", const QString& d3 = "c") {
    return plat::PalavraComDicas{palavra, d1, d2, d3}.Encode();
}

QStringList Palavras(const QByteArray& conteudo) {
    QStringList palavras;
    for (qsizetype i = 0; i < conteudo.size(); i += 128) palavras << plat::FromCp1252(conteudo.mid(i, 32)).trimmed();
    return palavras;
}

// Imports text (given in Unicode, stored in the code page) into a word list of the given records.
struct Importacao {
    ResultadoImportacao resultado;
    QByteArray arquivo;
};
Importacao Importar(const QString& texto, QChar delimitador = u';', const QByteArray& existentes = {}) {
    plat::RecordFile arquivo;
    for (qsizetype i = 0; i < existentes.size(); i += 128) arquivo.Put(int(i / 128) + 1, existentes.mid(i, 128));
    Importacao i;
    i.resultado = ImportarPalavras(plat::ToCp1252(texto), delimitador, arquivo);
    i.arquivo = arquivo.Bytes();
    return i;
}

TEST(LinhasDoTexto, EveryKindOfLineBreakEndsALine) {
    EXPECT_EQ(LinhasDoTexto("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(LinhasDoTexto("a\r\n"), QStringList{"a"});
    EXPECT_EQ(LinhasDoTexto("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(LinhasDoTexto(""), QStringList{});
}

TEST(ImportarPalavras, EachDelimiterSplitsTheFourParts) {
    const struct {
        QChar delimitador;
        const char* linha;
    } casos[] = {{u'\t', "casa\tlar\tmoradia\tabrigo"}, {u';', "casa;lar;moradia;abrigo"}, {u',', "casa,lar,moradia,abrigo"},
                 {u' ', "casa lar moradia abrigo"},   {u'|', "casa|lar|moradia|abrigo"}};
    for (const auto& c : casos) {
        const Importacao i = Importar(QString::fromUtf8(c.linha), c.delimitador);
        EXPECT_EQ(i.resultado.Aviso, "") << c.linha;
        EXPECT_EQ(i.arquivo, Registro("CASA", "lar", "moradia", "abrigo")) << c.linha;
    }
    // The semicolon does not split a line meant for commas.
    EXPECT_EQ(Importar("casa,lar,moradia,abrigo").resultado.Aviso,
              "casa,lar,moradia,abrigo" + CR2 + "A linha 1 não tem a palavra e as 3 dicas!");
}

TEST(ImportarPalavras, ReadsWindows1252TextWithAccents) {
    plat::RecordFile arquivo;
    const QByteArray texto("\xe1rvore;d\xe1 sombra;tem ra\xedzes;\xe9 lenhosa\r\nCORA\xc7\xc3O;bate;\xf3rg\xe3o;cardio\r\n");
    const ResultadoImportacao r = ImportarPalavras(texto, u';', arquivo);
    EXPECT_EQ(r.Adicionadas, 2);
    EXPECT_EQ(arquivo.Bytes(), Registro("ÁRVORE", "dá sombra", "tem raízes", "é lenhosa") +
                                   Registro("CORAÇÃO", "bate", "órgão", "cardio"));
}

// The Linux default, with or without the byte-order mark; the list still stores the code page.
TEST(ImportarPalavras, ReadsUtf8TextWithAccents) {
    for (const QByteArray& marca : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        plat::RecordFile arquivo;
        const QString texto = QStringLiteral("árvore;dá sombra;tem raízes;é lenhosa\r\nCORAÇÃO;bate;órgão;cardio\r\n");
        const ResultadoImportacao r = ImportarPalavras(marca + texto.toUtf8(), u';', arquivo);
        EXPECT_EQ(r.Aviso, "");
        EXPECT_EQ(r.Adicionadas, 2);
        EXPECT_EQ(arquivo.Bytes(), Registro("ÁRVORE", "dá sombra", "tem raízes", "é lenhosa") +
                                       Registro("CORAÇÃO", "bate", "órgão", "cardio"));
    }
}

TEST(ImportarPalavras, TrimsWordAndHintsAndCountsLengthsWithTheirBlanks) {
    const Importacao i = Importar(" casa ;  lar ; moradia;abrigo  \n" + QString(16, u'A') + ";a;b;c\n;;;\n");
    EXPECT_EQ(i.resultado.Adicionadas, 2);
    ASSERT_EQ(i.resultado.LinhasLidas, 3);
    EXPECT_EQ(i.arquivo.left(256), Registro("CASA", "lar", "moradia", "abrigo") + Registro(QString(16, u'A')));
    EXPECT_EQ(i.resultado.Aviso, "A palavra '' na linha 3 contém mais de 16 letras!");
}

TEST(ImportarPalavras, EachCheckStopsTheReadingWithItsMessage) {
    const QString valida = "casa;lar;moradia;abrigo\n";
    const QString dica33(33, u'x');
    const struct {
        QString linha;
        QString aviso;
    } casos[] = {
        {"bola;redonda;esfera", "bola;redonda;esfera" + CR2 + "A linha 2 não tem a palavra e as 3 dicas!"},
        {"bola;redonda;esfera;de gude;extra", "bola;redonda;esfera;de gude;extra" + CR2 + "A linha 2 não tem a palavra e as 3 dicas!"},
        {"abcdefghijklmnopq;a;b;c", "A palavra 'abcdefghijklmnopq' na linha 2 contém mais de 16 letras!"},
        {" abcdefghijklmnop;a;b;c", "A palavra ' abcdefghijklmnop' na linha 2 contém mais de 16 letras!"},
        {";a;b;c", "A palavra '' na linha 2 contém mais de 16 letras!"},
        {"bola;a;" + dica33 + ";" + dica33, "A dica '" + dica33 + "' na linha 2 contém mais de 32 letras!"},
        {"niño;a;b;c", "A letra 'Ñ' da palavra 'NIÑO' na linha 2 é inválida! Deve ser estar entre 'A' e 'Z'."},
        {"bola7;a;b;c", "A letra '7' da palavra 'BOLA7' na linha 2 é inválida! Deve ser estar entre 'A' e 'Z'."},
        {"pé de cabra;a;b;c", "A letra ' ' da palavra 'PÉ DE CABRA' na linha 2 é inválida! Deve ser estar entre 'A' e 'Z'."},
    };
    for (const auto& c : casos) {
        const Importacao i = Importar(valida + c.linha + "\nzebra;a;b;c\n");
        EXPECT_EQ(i.resultado.Aviso, c.aviso) << c.linha.toStdString();
        EXPECT_EQ(i.resultado.LinhasLidas, 2);
        EXPECT_EQ(Palavras(i.arquivo), QStringList{"CASA"}) << "the words before the failing line stay";
    }
    // A hint of exactly 32 characters passes.
    EXPECT_EQ(Importar("bola;" + QString(32, u'x') + ";;").resultado.Aviso, "");
}

TEST(ImportarPalavras, AnEmptyLastLineStopsTheReadingAfterTheLinesBeforeIt) {
    const Importacao i = Importar("casa;lar;moradia;abrigo\r\nbola;a;b;c\r\n\r\n");
    EXPECT_EQ(i.resultado.Adicionadas, 2);
    EXPECT_EQ(i.resultado.LinhasLidas, 3);
    EXPECT_EQ(i.resultado.Aviso, CR2 + "A linha 3 não tem a palavra e as 3 dicas!");
    EXPECT_EQ(ResumoImportacao(i.resultado), "Foram adicionadas 2 novas palavras das 3 linhas lidas!");
}

TEST(ImportarPalavras, WordsAlreadyThereAreSkippedWithTheirStoredHints) {
    const QByteArray existentes = Registro("CASA", "lar") + Registro("") + Registro("BOLA");
    const Importacao i = Importar("casa;outra;dica;qualquer\nzebra;a;b;c\nZEBRA;d;e;f\n", u';', existentes);
    EXPECT_EQ(i.resultado.Adicionadas, 1);
    EXPECT_EQ(i.resultado.LinhasLidas, 3);
    EXPECT_EQ(i.arquivo, existentes + Registro("ZEBRA")) << "appended after the last record, blank slots kept";
}

TEST(ImportarPalavras, AWordOfBlanksIsAnEmptyWordUnlessABlankRecordIsThere) {
    const Importacao semBranco = Importar("   ;a;b;c\n", u';', Registro("CASA"));
    EXPECT_EQ(semBranco.resultado.Adicionadas, 1);
    EXPECT_EQ(semBranco.arquivo, Registro("CASA") + Registro("", "a", "b", "c"));
    const Importacao comBranco = Importar("   ;a;b;c\n", u';', Registro("CASA") + Registro(""));
    EXPECT_EQ(comBranco.resultado.Adicionadas, 0);
}

TEST(ImportarPalavras, NothingIsAppendedPastTheLastRecordNumber) {
    plat::RecordFile cheio;
    cheio.Put(32767, Registro("ZZZ"));
    const ResultadoImportacao r = ImportarPalavras("zzz;a;b;c\ncasa;a;b;c\nbola;a;b;c\n", u';', cheio);
    EXPECT_EQ(r.Adicionadas, 0);
    EXPECT_EQ(r.LinhasLidas, 2);
    EXPECT_EQ(r.Aviso, "O arquivo de palavras já contém 32767 palavras, o máximo permitido!");
    EXPECT_EQ(cheio.Length(), 32767 * 128);
}

TEST(ImportarPalavras, ArbitraryTextNeverAppendsAnythingButCheckedWholeRecords) {
    std::mt19937 gerador(20240517);
    const QByteArray pedacos[] = {"casa", ";", ";", "\r\n", "\n", "\r", " ", "\xc7\xe3", "7", "\xd1", "abcdefghijklmnopq",
                                  QByteArray(33, 'x'), QByteArray(1, '\0'), "\t", "\xff"};
    for (int rodada = 0; rodada < 300; ++rodada) {
        QByteArray texto;
        for (int n = int(gerador() % 40); n > 0; --n) texto += pedacos[gerador() % std::size(pedacos)];
        plat::RecordFile arquivo;
        arquivo.Put(1, Registro("CASA"));
        const ResultadoImportacao r = ImportarPalavras(texto, u';', arquivo);
        ASSERT_EQ(arquivo.Length(), (1 + r.Adicionadas) * 128) << texto.toHex().toStdString();
        ASSERT_LE(r.Adicionadas, r.LinhasLidas);
        ASSERT_LE(r.LinhasLidas, LinhasDoTexto(plat::FromCp1252(texto)).size());
        for (int i = 2; i <= arquivo.Count(); ++i) {
            const QString palavra = plat::FromCp1252(arquivo.Get(i).left(32)).trimmed();
            ASSERT_LE(palavra.size(), 16);
            for (const QChar c : palavra) ASSERT_TRUE(c.isUpper()) << palavra.toStdString();
        }
    }
}

TEST(ImportarPalavras, TheSummaryKeepsItsPluralWording) {
    EXPECT_EQ(ResumoImportacao({1, 1, {}}), "Foram adicionadas 1 novas palavras das 1 linhas lidas!");
    EXPECT_EQ(ResumoImportacao({5, 0, {}}), "Nenhuma nova palavra foi adicionada!");
}

class JanelaImportar : public ::testing::Test {
protected:
    void SetUp() override {
        texto = QDir(fakes.shell.Root()).filePath("palavras.csv");
        WriteBytes(texto, plat::ToCp1252(u"casa;lar;moradia;abrigo\r\nárvore;dá sombra;tem raízes;lenho\r\n"));
    }
    QString Dat() const { return QDir(fakes.shell.ProgramFolder()).filePath("Zadorira.dat"); }
    QString Titulo() const { return "Adicionar várias palavras de... 'palavras.csv'"; }
    // Opens the window on the text file, as the menu command does.
    std::unique_ptr<frmAdicionar> Abrir() {
        modulo.ArquivoImportar = texto;
        auto janela = std::make_unique<frmAdicionar>(modulo, dialogo, arquivador, nullptr);
        EXPECT_TRUE(janela->Form_Load());
        return janela;
    }
    void EsperarImportacao(int backup = plat::vbNo) {
        fakes.dialogs.ExpectMsgBox(backup, "Deseja fazer um backup das palavras antes de continuar?");
        if (backup == plat::vbYes) fakes.dialogs.ExpectSaveFile("");
        fakes.dialogs.ExpectMsgBox(plat::vbYes, texto + CR2 + "Confirma a inclusão das palavras contidas no arquivo acima?");
    }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    CommonDialogCls dialogo;
    ctl::DodorivuzCtl arquivador;
    QString texto;
};

TEST_F(JanelaImportar, TheMenuCommandAsksForTheFileAndShowsItsStart) {
    modulo.ArquivoImportar = "/anterior.txt";
    fakes.dialogs.ExpectOpenFile(texto);
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* janela = dynamic_cast<frmAdicionar*>(w);
        EXPECT_NE(janela, nullptr);
        if (!janela) return 0;
        EXPECT_EQ(janela->windowTitle(), Titulo());
        EXPECT_EQ(janela->txtExemplo->toPlainText(), "casa;lar;moradia;abrigo\nárvore;dá sombra;tem raízes;lenho\n");
        for (QRadioButton* opcao : janela->optDelimitador) EXPECT_FALSE(opcao->isChecked());
        EXPECT_FALSE(janela->txtDelimitador->isEnabled());
        return 0;
    });
    QWidget principal;
    menuEditarRuvuzezeAdicionar_Click(modulo, dialogo, arquivador, &principal);
    const plat::testing::Prompt& pedido = fakes.dialogs.Shown().front();
    EXPECT_EQ(pedido.file.title, "Adicionar várias palavras de...");
    EXPECT_EQ(pedido.file.filter, "Todos os arquivos (*.*)|*.*|Separado por vírgula (*.csv)|*.csv");
    EXPECT_EQ(pedido.file.initialName, "/anterior.txt");
    EXPECT_EQ(modulo.ArquivoImportar, texto);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);

    // A cancelled choice is kept as an empty name and opens nothing.
    fakes.dialogs.ExpectOpenFile("");
    menuEditarRuvuzezeAdicionar_Click(modulo, dialogo, arquivador, &principal);
    EXPECT_EQ(fakes.dialogs.Last().file.initialName, texto);
    EXPECT_EQ(modulo.ArquivoImportar, "");
}

TEST_F(JanelaImportar, OkAddsTheWordsReportsAndSortsTheList) {
    WriteBytes(Dat(), Registro("BOLA") + Registro("") + Registro("AMOR"));
    auto janela = Abrir();
    janela->optDelimitador[1]->click();
    EsperarImportacao();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Foram adicionadas 2 novas palavras das 2 linhas lidas!");
    janela->btnOk_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, Titulo());
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbInformation);
    EXPECT_EQ(Palavras(ReadBytes(Dat())), (QStringList{"AMOR", "ÁRVORE", "BOLA", "CASA"}));

    // The window stays open: a second run of the same file finds every word there.
    EsperarImportacao();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Nenhuma nova palavra foi adicionada!");
    janela->btnOk_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(JanelaImportar, AFailingLineWarnsThenSummarisesAndKeepsTheWordsBefore) {
    WriteBytes(texto, "casa;lar;moradia;abrigo\r\nbola;redonda\r\nzebra;a;b;c\r\n");
    auto janela = Abrir();
    EsperarImportacao();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "bola;redonda" + CR2 + "A linha 2 não tem a palavra e as 3 dicas!");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Foram adicionadas 1 novas palavras das 2 linhas lidas!");
    janela->btnOk_Click();
    const plat::testing::Prompt& aviso = fakes.dialogs.Shown()[2];
    EXPECT_EQ(aviso.flags, plat::vbOKOnly | plat::vbExclamation);
    EXPECT_EQ(aviso.title, Titulo());
    EXPECT_EQ(ReadBytes(Dat()), Registro("CASA", "lar", "moradia", "abrigo"));
}

TEST_F(JanelaImportar, OtherDelimiterLeftEmptyUsesASemicolonAndShowsIt) {
    auto janela = Abrir();
    janela->optDelimitador[4]->click();
    EXPECT_TRUE(janela->txtDelimitador->isEnabled());
    EsperarImportacao();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Foram adicionadas 2 novas palavras das 2 linhas lidas!");
    janela->btnOk_Click();
    EXPECT_EQ(janela->txtDelimitador->text(), ";");
    janela->optDelimitador[0]->click();
    EXPECT_FALSE(janela->txtDelimitador->isEnabled());
}

TEST_F(JanelaImportar, ACancelledBackupLetsTheImportGoOn) {
    auto janela = Abrir();
    EsperarImportacao(plat::vbYes);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Foram adicionadas 2 novas palavras das 2 linhas lidas!");
    janela->btnOk_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(Palavras(ReadBytes(Dat())), (QStringList{"ÁRVORE", "CASA"}));
}

TEST_F(JanelaImportar, DecliningTheConfirmationChangesNothing) {
    const QByteArray antes = Registro("BOLA") + Registro("") + Registro("AMOR");
    WriteBytes(Dat(), antes);
    auto janela = Abrir();
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    janela->btnOk_Click();
    EXPECT_EQ(ReadBytes(Dat()), antes);
}

TEST_F(JanelaImportar, AnUnreadableTextFileIsReportedAndTheListKept) {
    const QByteArray antes = Registro("BOLA") + Registro("") + Registro("AMOR");
    WriteBytes(Dat(), antes);
    auto janela = Abrir();
    QFile::remove(texto);
    EsperarImportacao();
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->btnOk_Click();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("Não foi possível ler o arquivo '" + texto + "'!" + CR2));
    EXPECT_EQ(ReadBytes(Dat()), antes) << "not even reorganised";

    // A file that cannot be read at all opens no window.
    modulo.ArquivoImportar = texto;
    frmAdicionar outra(modulo, dialogo, arquivador, nullptr);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(outra.Form_Load());
}

TEST_F(JanelaImportar, AWordFileThatCannotBeWrittenIsReportedInsteadOfTheSummary) {
    const QByteArray antes = Registro("BOLA") + Registro("") + Registro("AMOR");
    WriteBytes(Dat(), antes);
    auto janela = Abrir();
    EsperarImportacao();
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    {
        const plat::testing::FileSizeLimit disco(400);
        janela->btnOk_Click();
    }
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("Não foi possível gravar o arquivo de palavras!" + CR2));
    EXPECT_EQ(ReadBytes(Dat()), antes);
}

}  // namespace
