// Printing the puzzle to a PDF through the fake printer: the page's texts at their places in points, the small
// grid, the silent printer checks, the cancelled dialog and the failure message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "controls/frmImpressora.h"
#include "platform/Printer.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ImpressaoRuvuzeze.h"

namespace {

using namespace ruvuzeze;
using plat::testing::FakePrinter;

// A puzzle of "A"s with a "Q" in cell (1, 1) and a "Z" in (10, 3); word k starts in row k mod 20 + 1 and
// column k mod 18 + 1.
void Puzzle(CPmodulo& m, int colunas, int linhas) {
    m.Colunas = static_cast<std::int16_t>(colunas);
    m.Linhas = static_cast<std::int16_t>(linhas);
    for (int i = 1; i <= ColunasGrande; ++i)
        for (int j = 1; j <= LinhasGrande; ++j) m.GradeCP(i, j) = 'A';
    m.GradeCP(1, 1) = 'Q';
    m.GradeCP(10, 3) = 'Z';
    for (int k = 1; k <= NumPalavras; ++k) {
        PalavraCP& p = m.RuvuzezeCP(k);
        p.Palavra = QStringLiteral("CASA") + QChar(u'A' + (k - 1) % 26) + QChar(u'A' + (k - 1) / 26);
        p.LinhaInicial = static_cast<std::uint8_t>(k % 20 + 1);
        p.ColunaInicial = static_cast<std::uint8_t>(k % 18 + 1);
    }
    m.JogoIniciado = true;
    m.Dificuldade = 2;
}

struct Palavra {
    QString texto;
    double x, y;
};

class Impressao : public ::testing::Test {
protected:
    Impressao() {
        plat::Current().printer = &printer;
        printer.printers = {FakePrinter::Device("LASER")};
        printer.dpi = 144;
        printer.outputFile = dir.filePath("pagina.pdf");
        Puzzle(modulo, ColunasGrande, LinhasGrande);
    }

    void ExpectDialogo(bool ok = true) {
        fakes.dialogs.ExpectModal([ok](QWidget* w) {
            auto* d = static_cast<ctl::frmImpressora*>(w);
            EXPECT_EQ(d->Frame3, nullptr) << "the word search's dialog has no board sample";
            EXPECT_EQ(d->btnCorFundo, nullptr);
            if (ok)
                d->btnOk_Click();
            else
                d->btnCancelar_Click();
            return 0;
        });
    }
    static QString Ferramenta(const char* nome) { return QStandardPaths::findExecutable(QString::fromLatin1(nome)); }
    static QString Rodar(const QString& programa, const QStringList& argumentos) {
        QProcess p;
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString Texto() { return Rodar(Ferramenta("pdftotext"), {"-layout", printer.outputFile, "-"}); }
    // Every word of the page with its box's top left corner in points.
    std::vector<Palavra> Palavras() {
        const QString html = Rodar(Ferramenta("pdftotext"), {"-bbox", printer.outputFile, "-"});
        std::vector<Palavra> out;
        static const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                           m.captured(2).toDouble()});
        }
        return out;
    }
    static bool Ha(const std::vector<Palavra>& palavras, const QString& texto, double x, double y) {
        for (const auto& p : palavras)
            if (p.texto == texto && std::abs(p.x - x) <= 2.5 && std::abs(p.y - y) <= 3.5) return true;
        return false;
    }
    void Imprimir() { ImprimirRuvuzeze(modulo, &dono); }

    plat::testing::FakeServices fakes;
    FakePrinter printer;
    QTemporaryDir dir;
    CPmodulo modulo;
    QWidget dono;
};

TEST(TextosImpressos, TitleColumnNumbersRowLettersAndSolutionLine) {
    EXPECT_EQ(TituloImpresso(2), QStringLiteral("KW - Zovu-Zudadore 5.0 (Médio)"));
    for (auto [d, texto] : {std::pair{1, " (Fácil)"}, {2, " (Médio)"}, {3, " (Difícil)"}, {0, " (Difícil)"},
                            {7, " (Difícil)"}})
        EXPECT_EQ(TextoDificuldade(d), QString::fromUtf8(texto)) << d;
    EXPECT_EQ(NumeroColuna(1), " 1");
    EXPECT_EQ(NumeroColuna(22), " 22");
    EXPECT_EQ(LetraLinha(1), "a");
    EXPECT_EQ(LetraLinha(25), "y");

    CPmodulo m;
    for (int k = 1; k <= NumPalavras; ++k) {
        m.RuvuzezeCP(k).LinhaInicial = 1;
        m.RuvuzezeCP(k).ColunaInicial = static_cast<std::uint8_t>(k);
    }
    m.RuvuzezeCP(1).LinhaInicial = 3;
    m.RuvuzezeCP(1).ColunaInicial = 12;
    const QString linha = LinhaSolucao(m);
    EXPECT_TRUE(linha.startsWith("c12, a2, a3, ")) << linha.toStdString();
    EXPECT_TRUE(linha.endsWith(", a29, a30")) << linha.toStdString();
    EXPECT_EQ(linha.count(", "), NumPalavras - 1);
}

TEST_F(Impressao, PrintsTheBigPuzzleOnOnePage) {
    if (Ferramenta("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ExpectDialogo();
    Imprimir();
    EXPECT_FALSE(modulo.Cancelado);
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.pagesPrinted, 1);
    EXPECT_EQ(printer.documentsKilled, 0);

    const QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("KW - Zovu-Zudadore 5.0 (Médio)"))) << texto.toStdString();
    const auto p = Palavras();
    EXPECT_TRUE(Ha(p, "KW", 160, 20));
    EXPECT_TRUE(Ha(p, "Ruvuzeze", 400, 64));
    EXPECT_TRUE(Ha(p, QStringLiteral("Solução"), 16, 700));
    // Letters at ((i + 1) 16, 16 j + 76).
    EXPECT_TRUE(Ha(p, "Q", 32, 92));
    EXPECT_TRUE(Ha(p, "Z", 176, 124));
    EXPECT_TRUE(Ha(p, "A", 22 * 16 + 16, 25 * 16 + 76));
    // Numbers and words.
    EXPECT_TRUE(Ha(p, "01.", 400, 92));
    EXPECT_TRUE(Ha(p, "30.", 400, 440));
    EXPECT_TRUE(Ha(p, "CASAAA", 425, 93));
    EXPECT_TRUE(Ha(p, "CASADB", 425, 441));
    // Column numbers behind their blank: column 1 output at 30, column 10 at 174; row letters from "a".
    const double branco = 2.2;  // a blank of Arial 8
    EXPECT_TRUE(Ha(p, "1", 30 + branco, 74));
    EXPECT_TRUE(Ha(p, "10", 174 + branco, 74));
    EXPECT_TRUE(Ha(p, "22", 366 + branco, 74));
    EXPECT_TRUE(Ha(p, "a", 16, 92));
    EXPECT_TRUE(Ha(p, "y", 16, 476));
    // The solution line: word 1 starts in row 2, column 2.
    EXPECT_TRUE(Ha(p, "b2,", 16, 716));
    EXPECT_TRUE(texto.contains(QStringLiteral("b2, c3, d4,"))) << texto.toStdString();
}

TEST_F(Impressao, PageRendersToAPicture) {
    const QString pdftoppm = Ferramenta("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ExpectDialogo();
    Imprimir();
    Rodar(pdftoppm, {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile", printer.outputFile, dir.filePath("pagina")});
    const QImage pagina(dir.filePath("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    pagina.save(QDir(plat::testing::ArtifactsDir()).filePath("ImpressaoRuvuzeze.png"));
    // Ink in the first cell's letter, paper between the grid and the word list.
    bool tinta = false;
    for (int x = 32; x < 44; ++x)
        for (int y = 92; y < 106; ++y) tinta = tinta || qGray(pagina.pixel(x, y)) < 128;
    EXPECT_TRUE(tinta);
    EXPECT_GT(qGray(pagina.pixel(390, 300)), 200);
}

TEST_F(Impressao, SmallPuzzlePrintsEighteenColumnsAndRowsAToT) {
    if (Ferramenta("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Puzzle(modulo, ColunasPequena, LinhasPequena);
    modulo.Dificuldade = 9;
    ExpectDialogo();
    Imprimir();
    EXPECT_TRUE(Texto().contains(QStringLiteral("KW - Zovu-Zudadore 5.0 (Difícil)")));
    const auto p = Palavras();
    EXPECT_TRUE(Ha(p, "18", 18 * 16 + 14 + 2.2, 74));
    EXPECT_FALSE(Ha(p, "19", 19 * 16 + 14 + 2.2, 74));
    EXPECT_TRUE(Ha(p, "t", 16, 20 * 16 + 76));
    EXPECT_FALSE(Ha(p, "u", 16, 21 * 16 + 76));
    EXPECT_TRUE(Ha(p, "A", 19 * 16, 20 * 16 + 76));
    EXPECT_FALSE(Ha(p, "A", 20 * 16, 20 * 16 + 76));
    EXPECT_TRUE(Ha(p, "Q", 32, 92)) << "every other place is unchanged";
}

TEST_F(Impressao, NoGameOrABusyWindowOpensNothing) {
    modulo.JogoIniciado = false;
    Imprimir();
    modulo.JogoIniciado = true;
    dono.setEnabled(false);
    Imprimir();
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    EXPECT_EQ(printer.documentsEnded, 0);
}

TEST_F(Impressao, NoPrinterACancelledDialogOrAnOffLinePrinterPrintNothingSilently) {
    printer.printers.clear();
    Imprimir();
    EXPECT_TRUE(fakes.dialogs.Shown().empty()) << "no message, no dialog";

    printer.printers = {FakePrinter::Device("LASER")};
    ExpectDialogo(false);
    Imprimir();
    EXPECT_TRUE(modulo.Cancelado);

    printer.printers[0].ready = false;
    ExpectDialogo();
    Imprimir();
    EXPECT_EQ(fakes.dialogs.Shown().size(), 2u) << "only the two printer dialogs";
    EXPECT_EQ(printer.documentsEnded + printer.documentsKilled, 0);
    EXPECT_FALSE(QFile::exists(printer.outputFile));
}

TEST_F(Impressao, AFailureSaysSoAndAbandonsTheDocument) {
    printer.outputFile = dir.filePath("sem-pasta/pagina.pdf");
    ExpectDialogo();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!"));
    Imprimir();
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical);
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Impressora"));
    EXPECT_EQ(std::get<int>(modulo.Retorno), plat::vbOK);
    EXPECT_EQ(printer.documentsEnded, 0);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

// A printer that takes the page but fails when it is sent.
class ImpressoraQueFalha : public FakePrinter {
public:
    void EndDoc() override {
        if (!falhou) {
            falhou = true;
            throw plat::PrinterError(plat::errPrinterError);
        }
        FakePrinter::EndDoc();
    }
    bool falhou = false;
};

TEST_F(Impressao, AFailureWhileSendingCancelsTheStartedDocument) {
    ImpressoraQueFalha falha;
    falha.printers = {FakePrinter::Device("LASER")};
    falha.outputFile = dir.filePath("falha.pdf");
    plat::Current().printer = &falha;
    ExpectDialogo();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!"));
    Imprimir();
    EXPECT_EQ(falha.documentsKilled, 1);
    EXPECT_EQ(falha.pagesPrinted, 0);
    plat::Current().printer = &printer;
}

TEST_F(Impressao, TheMenuCommandPrintsFromTheMainWindow) {
    fakes.shell.programFolder = fakes.shell.Root() + "/programa";
    CPmodulo m;
    CacaRuvuzeze janela(m);
    ASSERT_TRUE(janela.Form_Load());
    Puzzle(m, ColunasPequena, LinhasPequena);
    ExpectDialogo();
    janela.menuArquivoImprimir_Click();
    EXPECT_EQ(printer.documentsEnded, 1);
}

}  // namespace
