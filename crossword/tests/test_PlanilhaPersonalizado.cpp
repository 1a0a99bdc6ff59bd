// Custom games as workbooks: the sheet written by the export, its formats, and the reading of other workbooks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "controls/PlanilhaExcelCtl.h"
#include "crossword/PlanilhaPersonalizado.h"
#include "platform/Colors.h"
#include "testing/Fakes.h"

using namespace zadorira;
namespace xl = plat::xl;

namespace {

TabelaPlanilha TabelaExemplo() {
    TabelaPlanilha tabela;
    const QString titulos[] = {QStringLiteral("Ruvuzeze"), QStringLiteral("Dica Fácil"), QStringLiteral("Dica Média"),
                               QStringLiteral("Dica Difícil")};
    for (int c = 1; c <= 4; ++c) tabela(1)(c) = titulos[c - 1];
    for (int r = 2; r <= LinhasPlanilha; ++r) {
        tabela(r)(1) = QStringLiteral("PALAVRA") + QChar('A' + r - 2);
        tabela(r)(2) = QStringLiteral("Fácil %1").arg(r);
        tabela(r)(3) = r == 5 ? QString() : QStringLiteral("Média %1").arg(r);
        tabela(r)(4) = QStringLiteral("Coração %1").arg(r);
    }
    return tabela;
}

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a workbook in a spreadsheet application of its own and saves it.
void CriarLivro(const QString& caminho, const std::function<void(xl::Workbook&)>& preencher) {
    xl::Application app;
    xl::Workbook& livro = app.Workbooks().Add();
    preencher(livro);
    livro.SaveAs(caminho);
}

class PlanilhaPersonalizadoTest : public ::testing::Test {
protected:
    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    PlanilhaExcelCtl PlanilhaExcel;

    QString Caminho(const char* nome) const { return pasta.filePath(QString::fromLatin1(nome)); }

    bool Exportar(const QString& caminho, const TabelaPlanilha& tabela = TabelaExemplo()) {
        QObject::connect(&PlanilhaExcel, &PlanilhaExcelCtl::AntesDeAdicionarDados, &PlanilhaExcel,
                         [](xl::Application&, xl::Workbook&, xl::Worksheet& sheet) { FormatarPlanilha(sheet); });
        return ExportarPlanilha(PlanilhaExcel, tabela, caminho, QStringLiteral("Criar Personalizado"));
    }
};

}  // namespace

TEST_F(PlanilhaPersonalizadoTest, ExportWritesTheSheetAndReadsBackTheSameTable) {
    const QString caminho = Caminho("jogo.xls");
    ASSERT_TRUE(Exportar(caminho));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("jogo.xls")});  // nothing left beside it

    xl::Application app;
    xl::Worksheet& sheet = app.Workbooks().Open(caminho).Worksheets().Item(QStringLiteral("Ruvuzeze"));
    EXPECT_EQ(sheet.Range("A1").Value().toString(), QStringLiteral("Ruvuzeze"));
    EXPECT_EQ(sheet.Range("D1").Value().toString(), QStringLiteral("Dica Difícil"));
    EXPECT_EQ(sheet.Range("A27").Value().toString(), QStringLiteral("PALAVRAZ"));
    EXPECT_EQ(sheet.UsedRange().LastRow(), 27);
    EXPECT_EQ(sheet.UsedRange().LastColumn(), 4);
    // The formats survive the file.
    EXPECT_EQ(sheet.FormatAt(1, 3).fill.color.index, 11);
    EXPECT_TRUE(sheet.FormatAt(1, 3).font.bold);
    EXPECT_EQ(sheet.FormatAt(2, 1).font.name, QStringLiteral("Fixedsys"));
    EXPECT_EQ(sheet.FormatAt(2, 1).fill.color.index, 2);
    EXPECT_EQ(sheet.FormatAt(27, 4).bottom.weight, xl::xlMedium);
    EXPECT_NEAR(sheet.Columns("A:A").ColumnWidth(), 22, 0.01);
    EXPECT_NEAR(sheet.Columns("D:D").ColumnWidth(), 24.71, 0.01);
    EXPECT_EQ(sheet.FormatAt(60, 8).fill.color.rgb, std::optional<std::uint32_t>(plat::RGB(220, 220, 220)));

    TabelaTextos lida;
    ASSERT_TRUE(LerDados(caminho, NomePlanilhaPersonalizado, lida));
    const TabelaPlanilha tabela = TabelaExemplo();
    ASSERT_EQ(lida.size(), 27u);
    for (int r = 1; r <= 27; ++r) {
        ASSERT_EQ(lida[size_t(r - 1)].size(), 4u);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(lida[size_t(r - 1)][size_t(c - 1)], tabela(r)(c)) << r << "," << c;
    }
}

TEST_F(PlanilhaPersonalizadoTest, NewSheetGetsItsColoursWidthsFontsAndBorders) {
    xl::Application app;
    xl::Worksheet& sheet = app.Workbooks().Add().Worksheets().Item(1);
    FormatarPlanilha(sheet);

    const xl::CellFormat fora = sheet.FormatAt(40, 9);  // the whole sheet's grey
    EXPECT_EQ(fora.fill.pattern, xl::xlSolid);
    EXPECT_EQ(fora.fill.color.rgb, std::optional<std::uint32_t>(plat::RGB(220, 220, 220)));
    EXPECT_DOUBLE_EQ(sheet.Columns("A:A").ColumnWidth(), 22);
    for (const char* coluna : {"B:B", "C:C", "D:D"}) EXPECT_DOUBLE_EQ(sheet.Columns(coluna).ColumnWidth(), 24.71);

    const xl::CellFormat titulo = sheet.FormatAt(1, 2);
    EXPECT_EQ(titulo.fill.color.index, 11);
    EXPECT_EQ(titulo.font.color.index, 2);
    EXPECT_TRUE(titulo.font.bold);
    EXPECT_EQ(titulo.top.weight, xl::xlMedium);

    const xl::CellFormat palavra = sheet.FormatAt(10, 1);
    EXPECT_EQ(palavra.fill.color.index, 2);
    EXPECT_EQ(palavra.font.name, QStringLiteral("Fixedsys"));
    EXPECT_EQ(palavra.font.size, 10);
    EXPECT_FALSE(palavra.font.bold || palavra.font.strikethrough || palavra.font.superscript || palavra.font.subscript ||
                 palavra.font.outlineFont || palavra.font.shadow);
    EXPECT_EQ(palavra.font.underline, xl::xlUnderlineStyleNone);
    EXPECT_EQ(palavra.font.color.index, xl::xlAutomatic);
    EXPECT_EQ(palavra.left.lineStyle, xl::xlContinuous);  // the table's left edge
    EXPECT_EQ(palavra.left.weight, xl::xlMedium);
    EXPECT_EQ(palavra.right.weight, xl::xlThin);  // between the word and the easy hint

    const xl::CellFormat dica = sheet.FormatAt(27, 4);
    EXPECT_EQ(dica.font.name, QStringLiteral("Arial"));
    EXPECT_EQ(dica.bottom.weight, xl::xlMedium);
    EXPECT_EQ(dica.right.weight, xl::xlMedium);
    EXPECT_EQ(dica.top.weight, xl::xlThin);
}

TEST_F(PlanilhaPersonalizadoTest, ExportReplacesAnOldWorkbookWhole) {
    const QString caminho = Caminho("velho.xls");
    CriarLivro(caminho, [](xl::Workbook& livro) {
        livro.Worksheets().Item(1).SetName(QStringLiteral("Outra"));
        livro.Worksheets().Item(1).Range("A1").SetValue(QStringLiteral("velho"));
    });
    ASSERT_TRUE(Exportar(caminho));
    xl::Application app;
    xl::Workbook& livro = app.Workbooks().Open(caminho);
    for (int i = 1; i <= livro.Worksheets().Count(); ++i) EXPECT_NE(livro.Worksheets().Item(i).Name(), QStringLiteral("Outra"));
    EXPECT_EQ(livro.Worksheets().Item(QStringLiteral("Ruvuzeze")).Range("A2").Value().toString(), QStringLiteral("PALAVRAA"));
}

TEST_F(PlanilhaPersonalizadoTest, FailedExportLeavesTheOldFileAndNoLeftovers) {
    // A target that cannot be renamed over: the new workbook is written, then refused its place.
    const QString alvo = Caminho("ocupado.xls");
    ASSERT_TRUE(QDir().mkpath(alvo + "/dentro"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("'") + alvo + QStringLiteral("'\r\rNão foi possível substituir o arquivo acima!\r\r"
                                                                                     "Verifique se algum usuário está utilizando-o, ou e se ele está fechado."));
    EXPECT_FALSE(Exportar(alvo));
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Criar Personalizado"));
    EXPECT_TRUE(QFileInfo(alvo + "/dentro").isDir());
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList());

    // A folder that does not exist: the exporter reports the save and nothing is written.
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(Exportar(Caminho("falta/jogo.xls")));
    EXPECT_TRUE(fakes.dialogs.Last().text.contains(QStringLiteral("Não foi possível salvar o arquivo acima!")));

    EXPECT_TRUE(PodeSubstituir(Caminho("novo.xls")));
    EXPECT_FALSE(PodeSubstituir(alvo));
}

TEST_F(PlanilhaPersonalizadoTest, ReadingShowsAHiddenSheetAndColumnsAndNeverSavesTheWorkbook) {
    const QString caminho = Caminho("outro.xls");
    CriarLivro(caminho, [](xl::Workbook& livro) {
        livro.Worksheets().Item(1).SetName(QStringLiteral("Capa"));
        livro.Worksheets().Item(1).Range("A1:F40").SetValue(QStringLiteral("capa"));
        xl::Worksheet& jogo = livro.Worksheets().Item(2);
        jogo.SetName(QStringLiteral("ruvuzeze"));  // the sheet name is found without regard to case
        jogo.Range("A2").SetValue(QStringLiteral("GATO"));
        jogo.Range("B2").SetValue(QStringLiteral("Felino"));
        jogo.Range("C2").SetValue(12.0);
        jogo.Range("D2").SetValue(1.5);
        jogo.Range("A11").SetValue(QStringLiteral("RATO"));
        jogo.Columns("B:C").SetColumnsHidden(true);
        jogo.SetVisible(xl::xlSheetHidden);
    });
    const QByteArray antes = Conteudo(caminho);

    std::vector<QString> passos;
    TabelaTextos lida;
    ASSERT_TRUE(LerDados(caminho, NomePlanilhaPersonalizado, lida, [&](const QString& s) { passos.push_back(s); }));
    EXPECT_EQ(passos, (std::vector<QString>{QStringLiteral("Abrindo o Excel..."), QStringLiteral("Abrindo a planilha..."),
                                            QStringLiteral("Lendo a planilha...")}));
    ASSERT_EQ(lida.size(), 11u);  // ten rows below the titles
    EXPECT_EQ(lida[1], (std::vector<QString>{QStringLiteral("GATO"), QStringLiteral("Felino"), QStringLiteral("12"),
                                             QStringLiteral("1,5")}));
    EXPECT_EQ(lida[10][0], QStringLiteral("RATO"));
    EXPECT_EQ(lida[0][0], QString());
    EXPECT_EQ(Conteudo(caminho), antes);
}

TEST_F(PlanilhaPersonalizadoTest, ReadingStartsAtA1AndStopsAtTheEditorsBlock) {
    const QString caminho = Caminho("blocos.xls");
    CriarLivro(caminho, [](xl::Workbook& livro) {
        xl::Worksheet& jogo = livro.Worksheets().Item(1);
        jogo.SetName(QStringLiteral("Ruvuzeze"));
        jogo.Range("C3").SetValue(QStringLiteral("Dica"));
        livro.Worksheets().Item(2).SetName(QStringLiteral("Longe"));
        livro.Worksheets().Item(2).Range("A2").SetValue(QStringLiteral("PERTO"));
        livro.Worksheets().Item(2).Range("Z900").SetValue(QStringLiteral("longe"));
        livro.Worksheets().Item(3).SetName(QStringLiteral("Um"));
        livro.Worksheets().Item(3).Range("A1").SetValue(QStringLiteral("só"));
    });
    TabelaTextos lida;
    ASSERT_TRUE(LerDados(caminho, QStringLiteral("Ruvuzeze"), lida));
    ASSERT_EQ(lida.size(), 3u);
    EXPECT_EQ(lida[2], (std::vector<QString>{QString(), QString(), QStringLiteral("Dica")}));

    ASSERT_TRUE(LerDados(caminho, QStringLiteral("Longe"), lida));
    ASSERT_EQ(lida.size(), 27u);
    EXPECT_EQ(lida[0].size(), 4u);
    EXPECT_EQ(lida[1][0], QStringLiteral("PERTO"));

    ASSERT_TRUE(LerDados(caminho, QStringLiteral("Um"), lida));
    EXPECT_EQ(lida, (TabelaTextos{{QStringLiteral("só")}}));
}

TEST_F(PlanilhaPersonalizadoTest, ReadingFailuresAreReportedWithTheirOwnMessages) {
    const QString semJogo = Caminho("sem.xls");
    CriarLivro(semJogo, [](xl::Workbook&) {});
    TabelaTextos lida{{QStringLiteral("antes")}};
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("A planilha 'Ruvuzeze' não foi encontrada!"));
    EXPECT_FALSE(LerDados(semJogo, NomePlanilhaPersonalizado, lida));
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbExclamation);
    EXPECT_EQ(lida, (TabelaTextos{{QStringLiteral("antes")}}));

    // A damaged file is an error opening it, not a clash of names.
    const QString estragado = Caminho("estragado.xls");
    QFile f(estragado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é uma planilha");
    f.close();
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(LerDados(estragado, NomePlanilhaPersonalizado, lida));
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(estragado + QStringLiteral("\r\rOcorreu um erro ao abrir o arquivo acima!\r\r")));
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Impossível continuar"));
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);

    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(LerDados(Caminho("falta.xls"), NomePlanilhaPersonalizado, lida));
    EXPECT_TRUE(fakes.dialogs.Last().text.contains(QStringLiteral("Ocorreu um erro ao abrir o arquivo acima!")));
}
