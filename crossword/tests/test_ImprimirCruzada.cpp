// Printing the crossword to a PDF through the fake printer: the checks and dialog before it, the page's texts and
// positions, the locked solution, the difficulty's hints and the failure message.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "controls/frmImpressora.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/ImprimirCruzada.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

namespace {

using namespace zadorira;
using plat::testing::FakePrinter;

// Eleven words across in columns 2 to 6 of rows 5, 7, ..., 25, fifteen down in columns 8 to 22 of rows 3 to 8.
void Colocar(ZadoriraModulo& m, int k, const QString& palavra, int c, int r, bool horizontal) {
    PalavraColocada& p = m.RuvuzezeColocadas(k);
    p.PalavraOriginal = palavra;
    p.Coluna = static_cast<std::int16_t>(c);
    p.Linha = static_cast<std::int16_t>(r);
    p.Horizontal = horizontal;
    p.Dica1 = QStringLiteral("Fácil %1").arg(k);
    p.Dica2 = QStringLiteral("Médio %1").arg(k);
    p.Dica3 = QStringLiteral("Difícil %1").arg(k);
    const int dc = horizontal ? 1 : 0;
    const int dr = horizontal ? 0 : 1;
    m.GradeSolucao(c - dc, r - dr) = static_cast<std::uint8_t>(k);
    for (int i = 0; i < palavra.size(); ++i) m.GradeSolucao(c + i * dc, r + i * dr) = CodigoLetra(palavra[i]);
}

void JogoConhecido(ZadoriraModulo& m) {
    m.GradeSolucao = NovaGradeSolucao();
    m.RuvuzezeColocadas.Redimensionar(NumRuvuzeze);
    for (int k = 1; k <= 11; ++k) Colocar(m, k, QStringLiteral("ACUCA"), 2, 2 * k + 3, true);
    for (int k = 12; k <= 26; ++k) Colocar(m, k, QStringLiteral("BRANCO"), k - 4, 3, false);
    m.JogoIniciado = true;
    m.Dificuldade = 2;
    m.CorImpressao = static_cast<std::int32_t>(plat::RGB(255, 200, 0));
    m.TempoInicial = 10000;
}

class Host : public QWidget, public JanelaImprimir {
public:
    QWidget* Janela() override { return this; }
};

struct Palavra {
    QString texto;
    double x, y;
};

class ImprimirCruzada : public ::testing::Test {
protected:
    ImprimirCruzada() {
        plat::Current().printer = &printer;
        printer.printers = {FakePrinter::Device("LASER")};
        printer.dpi = 144;
        printer.outputFile = dir.filePath("pagina.pdf");
        JogoConhecido(modulo);
    }

    // The printer dialog answered with OK (or Cancel), as the user would.
    void ExpectDialogo(bool ok = true) {
        fakes.dialogs.ExpectModal([ok](QWidget* w) {
            auto* d = static_cast<ctl::frmImpressora*>(w);
            if (ok)
                d->btnOk_Click();
            else
                d->btnCancelar_Click();
            return 0;
        });
    }

    QString Ferramenta(const char* nome) { return QStandardPaths::findExecutable(QString::fromLatin1(nome)); }
    QString Rodar(const QString& programa, const QStringList& argumentos) {
        QProcess p;
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString Texto() { return Rodar(Ferramenta("pdftotext"), {"-layout", printer.outputFile, "-"}); }
    // Every word with its box's top left corner in points.
    std::vector<Palavra> Palavras() {
        const QString html = Rodar(Ferramenta("pdftotext"), {"-bbox", printer.outputFile, "-"});
        std::vector<Palavra> out;
        static const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        return out;
    }
    bool Ha(const std::vector<Palavra>& palavras, const QString& texto, double x, double y) {
        for (const auto& p : palavras)
            if (p.texto == texto && std::abs(p.x - x) <= 2.5 && std::abs(p.y - y) <= 3.5) return true;
        return false;
    }

    plat::testing::FakeServices fakes;
    FakePrinter printer;
    QTemporaryDir dir;
    ZadoriraModulo modulo;
    Host janela;
};

TEST_F(ImprimirCruzada, PrintsOnePageWithTitleBoardHintsAndSolution) {
    if (Ferramenta("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ExpectDialogo();
    menuArquivoImprimir_Click(modulo, janela);
    EXPECT_FALSE(modulo.Cancelado);
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.pagesPrinted, 1);
    EXPECT_EQ(printer.documentsKilled, 0);

    const QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("KW - Zedizovo-Deruvuru 8.0"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Dicas")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Solução")));
    for (int k = 1; k <= NumRuvuzeze; ++k) EXPECT_TRUE(texto.contains(QStringLiteral("Médio %1").arg(k))) << k;
    EXPECT_FALSE(texto.contains(QStringLiteral("Fácil")));
    // The solution's capitals, and only there: the identifiers are small letters.
    EXPECT_EQ(texto.count(QChar(u'B')), 15);
    EXPECT_EQ(texto.count(QChar(u'U')), 11);

    const auto palavras = Palavras();
    EXPECT_TRUE(Ha(palavras, "KW", 370, 20));
    EXPECT_TRUE(Ha(palavras, "Dicas", 425, 64));
    EXPECT_TRUE(Ha(palavras, "Solução", 72, 440));
    EXPECT_TRUE(Ha(palavras, "a.", 370, 92));
    EXPECT_TRUE(Ha(palavras, "z.", 370, 12 * 26 + 80));
    EXPECT_TRUE(Ha(palavras, "Médio", 387, 93));
    // Word 1 across from column 2, row 5: its identifier at (3, 66); word 12 down from (8, 3) at (117, 16).
    EXPECT_TRUE(Ha(palavras, "a", 3, 66));
    EXPECT_TRUE(Ha(palavras, "l", 117, 16));
}

TEST_F(ImprimirCruzada, PageRendersWithCellsInThePrintColourAndTheMarkers) {
    const QString pdftoppm = Ferramenta("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    ExpectDialogo();
    menuArquivoImprimir_Click(modulo, janela);
    // One pixel a point.
    Rodar(pdftoppm,
          {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile", printer.outputFile, dir.filePath("pagina")});
    const QImage pagina(dir.filePath("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    pagina.save(QDir(plat::testing::ArtifactsDir()).filePath("ImprimirCruzada.png"));

    auto cor = [&](int x, int y) { return plat::FromQColor(QColor(pagina.pixel(x, y))); };
    auto perto = [](plat::OleColor a, plat::OleColor b) {
        return std::abs(int(a & 0xFF) - int(b & 0xFF)) < 40 &&
               std::abs(int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF)) < 40 &&
               std::abs(int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF)) < 40;
    };
    const plat::OleColor fundo = plat::RGB(255, 200, 0);
    EXPECT_TRUE(perto(cor(24, 72), fundo));       // inside cell (2, 5)
    EXPECT_TRUE(perto(cor(120, 40), fundo));      // inside cell (8, 3)
    EXPECT_TRUE(perto(cor(14, 73), 0));           // word 1's marker, (13, 69) to (15, 76)
    EXPECT_TRUE(perto(cor(120, 30), 0));          // word 12's marker, (117, 29) to (124, 31)
    EXPECT_TRUE(perto(cor(200, 300), 0xFFFFFF));  // an empty cell: the paper shows through
    EXPECT_TRUE(perto(cor(40, 72), fundo));       // cell (3, 5)
}

TEST_F(ImprimirCruzada, LockedSolutionLeavesOutItsHeadingAndGrid) {
    if (Ferramenta("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    modulo.Bloqueado = true;
    modulo.Dificuldade = 3;
    ExpectDialogo();
    menuArquivoImprimir_Click(modulo, janela);
    const QString texto = Texto();
    EXPECT_FALSE(texto.contains(QStringLiteral("Solução")));
    EXPECT_EQ(texto.count(QChar(u'B')), 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("KW - Zedizovo-Deruvuru 8.0")));
    // Hard game: every word's third hint, whatever the screen shows.
    for (int k = 1; k <= NumRuvuzeze; ++k) EXPECT_TRUE(texto.contains(QStringLiteral("Difícil %1").arg(k))) << k;
    EXPECT_FALSE(texto.contains(QStringLiteral("Médio")));
}

TEST_F(ImprimirCruzada, NoGameOrABusyWindowOpensNothing) {
    modulo.JogoIniciado = false;
    menuArquivoImprimir_Click(modulo, janela);
    modulo.JogoIniciado = true;
    janela.setEnabled(false);
    menuArquivoImprimir_Click(modulo, janela);
    // An unexpected dialog would have failed the test.
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    EXPECT_EQ(printer.documentsEnded, 0);
}

TEST_F(ImprimirCruzada, MissingOrOffLinePrinterSaysSoAndPrintsNothing) {
    printer.printers.clear();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Não existe nenhuma impressora instalada!"));
    menuArquivoImprimir_Click(modulo, janela);
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);

    printer.printers = {FakePrinter::Device("LASER")};
    printer.printers[0].ready = false;
    ExpectDialogo();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("A impressora 'LASER' está off-line ou sem papel!"));
    menuArquivoImprimir_Click(modulo, janela);
    EXPECT_EQ(printer.documentsEnded + printer.documentsKilled, 0);
    EXPECT_FALSE(QFile::exists(printer.outputFile));
}

TEST_F(ImprimirCruzada, CancelledDialogPrintsNothingAndKeepsTheChosenColour) {
    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* d = static_cast<ctl::frmImpressora*>(w);
        d->btnCorFundo_Click();
        d->btnCancelar_Click();
        return 0;
    });
    fakes.dialogs.ExpectColor(plat::RGB(1, 2, 3));
    menuArquivoImprimir_Click(modulo, janela);
    EXPECT_TRUE(modulo.Cancelado);
    EXPECT_EQ(modulo.CorImpressao, static_cast<std::int32_t>(plat::RGB(1, 2, 3)));
    EXPECT_EQ(printer.documentsEnded, 0);
    EXPECT_FALSE(QFile::exists(printer.outputFile));
}

TEST_F(ImprimirCruzada, FailureWhilePrintingShowsTheErrorAndAbandonsTheDocument) {
    // A printer the document cannot be started on.
    printer.outputFile = dir.filePath("sem-pasta/pagina.pdf");
    ExpectDialogo();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!"));
    menuArquivoImprimir_Click(modulo, janela);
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

TEST_F(ImprimirCruzada, FailureWhileSendingCancelsTheStartedDocument) {
    ImpressoraQueFalha falha;
    falha.printers = {FakePrinter::Device("LASER")};
    falha.outputFile = dir.filePath("falha.pdf");
    plat::Current().printer = &falha;
    ExpectDialogo();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!"));
    menuArquivoImprimir_Click(modulo, janela);
    EXPECT_EQ(falha.documentsKilled, 1);
    EXPECT_EQ(falha.documentsEnded, 0);
    EXPECT_EQ(falha.pagesPrinted, 0);
    plat::Current().printer = &printer;
}

}  // namespace
