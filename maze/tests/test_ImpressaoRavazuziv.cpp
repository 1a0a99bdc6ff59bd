// Printing the maze to a PDF through the fake printer: the heading, the walls at every size, the openings, the
// solution turned upside down, the caption and arrow, and the failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "maze/ImpressaoRavazuziv.h"
#include "maze/tests/LabirintoTeste.h"
#include "testing/FakePrinter.h"
#include "testing/Fakes.h"

namespace ravazuziv::teste {
namespace {

using plat::testing::FakePrinter;

// Column corridors joined along row 0: the tap and the drain in column 0, the walk straight down it.
void Pentes(ModRavazuziv& m, int dificuldade) {
    m.Dificuldade = std::uint8_t(dificuldade);
    m.AplicarTamanho();
    for (int x = 0; x <= m.MaximoX; ++x)
        for (int y = 0; y <= m.MaximoY; ++y) {
            std::uint8_t g = (y > 0 ? Norte : 0) | (y < m.MaximoY ? Sul : 0);
            if (y == 0) g |= (x > 0 ? Oeste : 0) | (x < m.MaximoX ? Leste : 0);
            m.GradeRavazuziv[size_t(x)][size_t(y)] = g;
        }
    m.ColunaTorneira = {0, 0};
    m.ColunaRalo = {0, 0};
    m.CaminhoSolucao[0].clear();
    for (int y = 0; y <= m.MaximoY; ++y) m.CaminhoSolucao[0] += Entrada(0, y);
    m.RavazuzivPronto = true;
}

class Impressao : public ::testing::Test {
protected:
    Impressao() {
        plat::Current().printer = &printer;
        printer.printers = {FakePrinter::Device(QStringLiteral("LASER"))};
        printer.dpi = 144;
        printer.outputFile = dir.filePath(QStringLiteral("pagina.pdf"));
    }

    QString Ferramenta(const char* nome) { return QStandardPaths::findExecutable(QString::fromLatin1(nome)); }
    QString Rodar(const QString& programa, const QStringList& argumentos) {
        QProcess p;
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The page at two pixels a point, without smoothing, so one printer dot is one pixel.
    QImage Pagina(const char* artefato = nullptr) {
        Rodar(Ferramenta("pdftoppm"), {"-r", "144", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                                       printer.outputFile, dir.filePath(QStringLiteral("pagina"))});
        QImage img(dir.filePath(QStringLiteral("pagina.png")));
        if (artefato && !img.isNull()) img.save(QDir(plat::testing::ArtifactsDir()).filePath(QString::fromLatin1(artefato)));
        return img;
    }
    // Whether the dot at a point is dark; coordinates in points.
    static bool Escuro(const QImage& img, double x, double y) {
        return qGray(img.pixel(int(std::lround(2 * x)), int(std::lround(2 * y)))) < 128;
    }
    // The box of a word pdftotext finds, in points.
    QRectF Palavra(const QString& texto) {
        const QString html = Rodar(Ferramenta("pdftotext"), {"-bbox", printer.outputFile, "-"});
        static const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(5) == texto)
                return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        }
        return {};
    }
    bool TemPoppler() { return !Ferramenta("pdftoppm").isEmpty() && !Ferramenta("pdftotext").isEmpty(); }

    plat::testing::FakeServices fakes;
    FakePrinter printer;
    QTemporaryDir dir;
    ModRavazuziv modulo;
};

TEST_F(Impressao, TheWallsFillTheSameBoxAtEveryDifficultyOnCellsOf28_21And14Points) {
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    const struct {
        int dificuldade, lado;
        bool dupla;
    } casos[] = {{1, 28, false}, {2, 21, false}, {3, 14, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dificuldade);
        InstalarRavazuziv(modulo, Gerado(c.dificuldade, c.dupla, false));
        modulo.RavazuzivPronto = true;
        EXPECT_EQ(LadoImpresso(modulo.LadoCelula), c.lado);
        ImprimirRavazuziv(modulo);
        EXPECT_EQ(printer.paperAssignments.back(), plat::vbPRPSA4);
        EXPECT_EQ(printer.Now().orientation, plat::vbPRORPortrait);
        const QImage pg = Pagina(c.dificuldade == 3 ? "ImpressaoRavazuziv.png" : nullptr);
        ASSERT_FALSE(pg.isNull());
        // The walls between the posts' rows: all inside x 30..534, and each on a cell boundary.
        QRect caixa;
        for (int py = 2 * 49; py <= 2 * 383; ++py)
            for (int px = 0; px < 2 * 560; ++px)
                if (qGray(pg.pixel(px, py)) < 128) caixa |= QRect(px, py, 1, 1);
        EXPECT_EQ(caixa.left(), 60);
        EXPECT_EQ(caixa.right(), 2 * 534);
        for (int j = 0; j <= modulo.MaximoY; ++j) {
            const double y = 48 + (j + 0.5) * c.lado;
            for (int px = 0; px < 2 * 560; ++px) {
                if (qGray(pg.pixel(px, int(2 * y))) >= 128) continue;
                EXPECT_EQ((px / 2 - 30) % c.lado, 0) << "x " << px / 2.0;
            }
        }
        // Nothing above the posts but the heading, nothing between the maze and the caption.
        for (double x = 20; x < 560; x += 0.5) {
            EXPECT_FALSE(Escuro(pg, x, 40)) << x;
            EXPECT_FALSE(Escuro(pg, x, 392)) << x;
        }
        // Every player's entrance and exit.
        const int s = c.lado;
        for (size_t p = 0; p < (c.dupla ? 2u : 1u); ++p) {
            const int t = 30 + modulo.ColunaTorneira[p] * s, r = 30 + modulo.ColunaRalo[p] * s;
            EXPECT_TRUE(Escuro(pg, t, 44) && Escuro(pg, t + s, 44)) << p;
            EXPECT_FALSE(Escuro(pg, t + s / 2, 48)) << p;
            EXPECT_TRUE(Escuro(pg, r, 388) && Escuro(pg, r + s, 388)) << p;
            EXPECT_FALSE(Escuro(pg, r + s / 2, 384)) << p;
        }
    }
    EXPECT_EQ(printer.documentsEnded, 3);
    EXPECT_EQ(printer.documentsKilled, 0);
}

TEST_F(Impressao, TheHeadingCaptionOpeningsSolutionAndArrowSitWhereThePageSays) {
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    Pentes(modulo, 1);
    ImprimirRavazuziv(modulo);
    ASSERT_EQ(printer.pagesPrinted, 1);
    const QImage pg = Pagina();
    ASSERT_FALSE(pg.isNull());

    const QRectF titulo = Palavra(QStringLiteral("Ravazuziv"));
    const double largura = printer.PrintableDots().width() * 72.0 / printer.dpi;
    EXPECT_NEAR(titulo.top(), 15, 3.5);
    EXPECT_NEAR(Palavra(QStringLiteral("2.0")).right() + titulo.left(), largura, 3);
    const QRectF solucao = Palavra(QStringLiteral("Solução"));
    EXPECT_NEAR(solucao.top(), 480, 3.5);
    EXPECT_NEAR(solucao.center().x(), 102, 2);

    // The posts of the tap in column 0: x 30..31 and 57..58, y 42..48, the top wall between them white.
    for (double y : {42.0, 45.0, 47.5}) {
        for (double x : {30.0, 31.0, 57.0, 58.0}) EXPECT_TRUE(Escuro(pg, x, y)) << x << "," << y;
        for (double x : {29.0, 32.0, 44.0, 56.0, 59.0}) EXPECT_FALSE(Escuro(pg, x, y)) << x << "," << y;
    }
    for (double x : {31.0, 35.0, 44.0, 55.0}) EXPECT_FALSE(Escuro(pg, x, 48)) << x;
    EXPECT_TRUE(Escuro(pg, 70, 48));
    // The drain's posts below column 0, the bottom wall between them white.
    for (double x : {30.0, 31.0, 57.0, 58.0}) EXPECT_TRUE(Escuro(pg, x, 388)) << x;
    EXPECT_FALSE(Escuro(pg, 44, 388));
    EXPECT_FALSE(Escuro(pg, 44, 384));
    EXPECT_TRUE(Escuro(pg, 70, 384));

    // The frame, and the walk down column 0 turned: at the frame's right, the tap at its bottom.
    for (const auto& [x, y] : {std::pair{30.0, 550.0}, {174.0, 550.0}, {100.0, 500.0}, {100.0, 596.0}})
        EXPECT_TRUE(Escuro(pg, x, y)) << x << "," << y;
    for (double y = 504; y <= 592; y += 4) EXPECT_TRUE(Escuro(pg, 170, y)) << y;
    EXPECT_FALSE(Escuro(pg, 170, 500.5 + 2));
    EXPECT_FALSE(Escuro(pg, 170, 594.5));
    EXPECT_FALSE(Escuro(pg, 34, 550));
    // The arrow beside it, pointing up.
    for (double y = 500; y < 596; y += 8) EXPECT_TRUE(Escuro(pg, 182, y)) << y;
    EXPECT_TRUE(Escuro(pg, 180, 502) || Escuro(pg, 180.5, 502));
    EXPECT_TRUE(Escuro(pg, 184, 502) || Escuro(pg, 183.5, 502));
    EXPECT_FALSE(Escuro(pg, 178, 510));
}

TEST_F(Impressao, APrinterFailureShowsOneMessageAndAbandonsThePage) {
    Pentes(modulo, 2);
    const struct {
        const char* nome;
        std::function<void()> preparar;
    } casos[] = {
        {"no printer installed", [&] { printer.printers.clear(); }},
        {"A4 refused", [&] {
             printer.printers = {FakePrinter::Device(QStringLiteral("CARTA"))};
             printer.printers[0].papers = {1};
         }},
        {"a printer that refuses the document", [&] {
             printer.printers = {FakePrinter::Device(QStringLiteral("LASER"))};
             printer.outputFile = dir.filePath(QStringLiteral("sem-pasta/pagina.pdf"));
         }},
    };
    const RavazuzivKWL antes = RavazuzivAtual(modulo);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!"));
        ImprimirRavazuziv(modulo);
        ASSERT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical);
        EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Impressora"));
        EXPECT_EQ(modulo.Retorno, plat::vbOK);
        EXPECT_EQ(printer.pagesPrinted, 0);
        EXPECT_EQ(RavazuzivAtual(modulo), antes);
    }
    EXPECT_FALSE(QFile::exists(printer.outputFile));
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

TEST_F(Impressao, AFailedSendIsCancelledAfterTheMessage) {
    Pentes(modulo, 3);
    ImpressoraQueFalha falha;
    falha.printers = {FakePrinter::Device(QStringLiteral("LASER"))};
    falha.outputFile = dir.filePath(QStringLiteral("falha.pdf"));
    plat::Current().printer = &falha;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QStringLiteral("Ocorreu um erro inesperado!"));
    ImprimirRavazuziv(modulo);
    EXPECT_EQ(falha.documentsKilled, 1);
    EXPECT_EQ(falha.pagesPrinted, 0);
    plat::Current().printer = &printer;
}

}  // namespace
}  // namespace ravazuziv::teste
