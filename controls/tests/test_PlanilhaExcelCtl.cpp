// The spreadsheet exporter: addresses, properties, the steps and events of Show, and its failures.
#include "controls/PlanilhaExcelCtl.h"

#include "testing/Fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace xl = plat::xl;

namespace {

xl::Array2D CustomGameTable() {
    xl::Array2D table(1, 27, 1, 4);
    const QString titles[] = {QStringLiteral("Ruvuzeze"), QStringLiteral("Dica Fácil"), QStringLiteral("Dica Média"), QStringLiteral("Dica Difícil")};
    for (int c = 1; c <= 4; ++c) table(1, c) = titles[c - 1];
    for (int r = 2; r <= 27; ++r) {
        table(r, 1) = QStringLiteral("CORAÇÃO%1").arg(r);
        for (int c = 2; c <= 4; ++c) table(r, c) = QStringLiteral("dica %1 de nº %2").arg(c - 1).arg(r - 1);
    }
    return table;
}

class PlanilhaExcel : public ::testing::Test {
protected:
    PlanilhaExcel() {
        host.setWindowTitle(QStringLiteral("Criar Personalizado"));
        QCoreApplication::setApplicationName(QStringLiteral("Zadorira"));
        QObject::connect(&ctl, &PlanilhaExcelCtl::Progress, [this](short p, const QString& m) {
            events.push_back(QStringLiteral("%1 %2").arg(p).arg(m));
            if (p == 100) fileAtDone = QFile::exists(ctl.Filename());
        });
        QObject::connect(&ctl, &PlanilhaExcelCtl::AntesDeAdicionarDados,
                         [this](xl::Application&, xl::Workbook&, xl::Worksheet& s) { events.push_back("Antes " + s.Name()); });
        QObject::connect(&ctl, &PlanilhaExcelCtl::DepoisDeAdicionarDados, [this](xl::Application&, xl::Workbook&, xl::Worksheet& s) {
            events.push_back("Depois " + s.Range("A1").Value().toString());
        });
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    plat::testing::FakeServices fakes;
    QTemporaryDir dir;
    QWidget host;
    PlanilhaExcelCtl ctl{&host};
    QStringList events;
    bool fileAtDone = false;
};

}  // namespace

TEST(PlanilhaExcelCtlRange, RangeStringCases) {
    struct Case { int l1, c1, l2, c2; const char* text; };
    const Case cases[] = {
        {1, 1, 0, 0, "A1"},        {1, 1, 27, 4, "A1:D27"}, {3, 28, 0, 0, "AB3"},   {5, 26, 5, 27, "Z5:AA5"},
        {1, 52, 1, 53, "AZ1:BA1"}, {9, 702, 0, 0, "ZZ9"},   {0, 3, 0, 5, "C:E"},    {2, 0, 4, 0, "2:4"},
        {0, 0, 5, 5, ""},          {7, 1, 0, 0, "A7"},      {1, 256, 65536, 256, "IV1:IV65536"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanilhaExcelCtl::RangeString(c.l1, c.c1, c.l2, c.c2), QString::fromLatin1(c.text))
            << c.l1 << "," << c.c1 << "," << c.l2 << "," << c.c2;
}

TEST_F(PlanilhaExcel, PropertiesTrimDefaultAndPersistUnderTheirKeys) {
    EXPECT_EQ(ctl.Planilha(), "Dados");
    EXPECT_TRUE(ctl.FastLoad());
    EXPECT_FALSE(ctl.FecharAoTerminar());
    EXPECT_TRUE(ctl.WriteProperties().isEmpty()) << "defaults are not stored";
    EXPECT_EQ(ctl.size(), QSize(32, 32));
    host.show();
    EXPECT_FALSE(ctl.isVisible());

    QStringList changed;
    QObject::connect(&ctl, &PlanilhaExcelCtl::PropertyChanged, [&](const QString& k) { changed << k; });
    ctl.SetPlanilha("   ");
    EXPECT_EQ(ctl.Planilha(), "Dados");
    ctl.SetPlanilha("  Ruvuzeze ");
    ctl.SetFilename("  /tmp/a b.xls  ");
    ctl.SetTitle(" T ");
    ctl.SetFastLoad(false);
    EXPECT_EQ(ctl.Planilha(), "Ruvuzeze");
    EXPECT_EQ(ctl.Filename(), "/tmp/a b.xls");
    EXPECT_EQ(ctl.Title(), " T ");
    EXPECT_EQ(changed, QStringList({"Planilha", "Planilha", "FileName", "Title", "FastLoad"}));

    const QVariantMap bag = ctl.WriteProperties();
    EXPECT_EQ(bag.keys(), QStringList({"FastLoad", "FileName", "Planilha", "Title"}));
    PlanilhaExcelCtl other;
    other.ReadProperties(bag);
    EXPECT_EQ(other.Filename(), "/tmp/a b.xls");
    EXPECT_FALSE(other.FastLoad());
    EXPECT_EQ(other.ExcelCaption(), "");
}

TEST_F(PlanilhaExcel, BoundsBelowOneAreRefusedBeforeAnythingStarts) {
    struct Case { xl::Array2D data; const char* message; };
    const Case cases[] = {
        {xl::Array2D(0, 26, 1, 4), "A linha da célula deve ser maior do que zero!"},
        {xl::Array2D(1, 26, 0, 3), "A coluna da célula deve ser maior do que zero!"},
        {xl::Array2D(), "A linha da célula deve ser maior do que zero!"},
    };
    for (const Case& c : cases) {
        fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8(c.message));
        EXPECT_FALSE(ctl.Show(c.data));
        EXPECT_EQ(fakes.dialogs.Last().title, "Criar Personalizado");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbExclamation);
    }
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(PlanilhaExcel, NewFileEventsInOrderSavedBeforeDoneAndClosed) {
    ctl.SetPlanilha("Ruvuzeze");
    ctl.SetFilename(PathOf("jogo.xls"));
    ctl.SetFecharAoTerminar(true);
    ctl.SetExcelCaption("Zadorira");
    ctl.SetTitle("Criar Personalizado");
    EXPECT_TRUE(ctl.Show(CustomGameTable()));
    EXPECT_EQ(events, QStringList({"0 Inicializando o Excel...", "10 Criando o documento do Excel...",
                                   "20 Criando a planilha do Excel...", "30 Configurando a planilha...", "Antes Ruvuzeze",
                                   "40 Adicionando os dados...", "80 Configurações finais...", "Depois Ruvuzeze",
                                   "100 Concluído..."}));
    EXPECT_TRUE(fileAtDone) << "done is announced after the file is written";
    EXPECT_TRUE(fakes.shell.opened.empty());

    xl::Application app;
    xl::Workbook& book = app.Workbooks().Open(PathOf("jogo.xls"));
    ASSERT_EQ(book.Worksheets().Count(), 4);
    EXPECT_EQ(book.Worksheets().Item(1).Name(), "Ruvuzeze");
    EXPECT_EQ(book.Worksheets().Item(2).Name(), "Plan1");
    const auto cells = book.Worksheets().Item(1).UsedRange().Values();
    ASSERT_EQ(cells.size(), 27u);
    EXPECT_EQ(cells[0][2].toString(), "Dica Média");
    EXPECT_EQ(cells[26][0].toString(), "CORAÇÃO27");
    EXPECT_EQ(cells[26][3].toString(), "dica 3 de nº 26");
}

TEST_F(PlanilhaExcel, FastAndSlowLoadWriteTheSameCells) {
    xl::Array2D data(2, 4, 3, 5);  // bounds are sheet coordinates: C2:E4
    for (int r = 2; r <= 4; ++r)
        for (int c = 3; c <= 5; ++c) data(r, c) = r * 10 + c;
    data(3, 4) = QStringLiteral("meio");
    ctl.SetFecharAoTerminar(true);
    std::vector<std::vector<std::vector<QVariant>>> written;
    QObject::connect(&ctl, &PlanilhaExcelCtl::DepoisDeAdicionarDados,
                     [&](xl::Application&, xl::Workbook&, xl::Worksheet& s) { written.push_back(s.Range("A1:F5").Values()); });
    for (bool fast : {true, false}) {
        ctl.SetFastLoad(fast);
        EXPECT_TRUE(ctl.Show(data));
    }
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], written[1]);
    EXPECT_EQ(written[0][1][2], QVariant(23.0));
    EXPECT_EQ(written[0][2][3], QVariant(QStringLiteral("meio")));
    EXPECT_FALSE(written[0][0][0].isValid());
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_TRUE(QDir(fakes.shell.TempFolder()).isEmpty()) << "no file name and closing: nothing is written";
}

TEST_F(PlanilhaExcel, ExistingWorkbookGetsItsSheetReplacedAndTheRestKept) {
    const QString path = PathOf("usuario.xls");
    {
        xl::Application app;
        xl::Workbook& book = app.Workbooks().Add();
        book.Worksheets().Item("Plan1").SetName("RUVUZEZE");
        book.Worksheets().Item("RUVUZEZE").Cells(1, 1).SetValue(QStringLiteral("antigo"));
        book.Worksheets().Item("Plan2").Cells(2, 2).SetValue(QStringLiteral("do usuário"));
        book.Worksheets().Item("Plan2").Range("B2").Font().SetBold(true);
        book.SaveAs(path);
    }
    ctl.SetPlanilha("Ruvuzeze");
    ctl.SetFilename(path);
    ctl.SetFecharAoTerminar(true);
    EXPECT_TRUE(ctl.Show(CustomGameTable()));
    EXPECT_EQ(events[1], "10 Abrindo o documento do Excel...");

    xl::Application app;
    xl::Workbook& book = app.Workbooks().Open(path);
    ASSERT_EQ(book.Worksheets().Count(), 3);
    EXPECT_EQ(book.Worksheets().Item(1).Name(), "Ruvuzeze");
    EXPECT_EQ(book.Worksheets().Item(1).Cells(1, 1).Value().toString(), "Ruvuzeze");
    xl::Worksheet& kept = book.Worksheets().Item("Plan2");
    EXPECT_EQ(kept.Cells(2, 2).Value().toString(), "do usuário");
    EXPECT_TRUE(kept.FormatAt(2, 2).font.bold);
}

TEST_F(PlanilhaExcel, ShowingHandsTheSavedFileToTheDesktop) {
    // Without a file name the workbook goes to the temporary folder first.
    EXPECT_TRUE(ctl.Show(CustomGameTable()));
    ASSERT_EQ(fakes.shell.opened.size(), 1u);
    const QString shown = QUrl(fakes.shell.opened[0]).toLocalFile();
    EXPECT_EQ(QFileInfo(shown).absolutePath(), QFileInfo(fakes.shell.TempFolder()).absoluteFilePath());
    xl::Application app;
    EXPECT_EQ(app.Workbooks().Open(shown).Worksheets().Item("Dados").Cells(2, 1).Value().toString(), "CORAÇÃO2");

    ctl.SetFilename(PathOf("visto.xls"));
    EXPECT_TRUE(ctl.Show(CustomGameTable()));
    ASSERT_EQ(fakes.shell.opened.size(), 2u);
    EXPECT_EQ(QUrl(fakes.shell.opened[1]).toLocalFile(), PathOf("visto.xls"));
}

TEST_F(PlanilhaExcel, FailedSaveIsReportedAndNeverAnnouncedAsDone) {
    ctl.SetFilename(PathOf("falta/jogo.xls"));
    ctl.SetFecharAoTerminar(true);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(ctl.Show(CustomGameTable()));
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(PathOf("falta/jogo.xls") + "\r\rNão foi possível salvar o arquivo acima!\r\r"));
    EXPECT_EQ(fakes.dialogs.Last().title, "Zadorira");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbExclamation);
    EXPECT_FALSE(events.contains("100 Concluído..."));
    EXPECT_FALSE(QFile::exists(PathOf("falta/jogo.xls")));
}

TEST_F(PlanilhaExcel, SpreadsheetErrorsReachTheCallerWithNothingShown) {
    ctl.SetPlanilha("a/b");
    EXPECT_THROW(ctl.Show(CustomGameTable()), plat::Error);
    EXPECT_TRUE(fakes.shell.opened.empty());

    QFile junk(PathOf("lixo.xls"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("não é planilha");
    junk.close();
    ctl.SetPlanilha("Dados");
    ctl.SetFilename(PathOf("lixo.xls"));
    EXPECT_THROW(ctl.Show(CustomGameTable()), plat::Error);
    EXPECT_TRUE(fakes.shell.opened.empty());
}
