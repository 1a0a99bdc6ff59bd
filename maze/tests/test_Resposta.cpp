// The solution: the miniature in its window, how that window opens and closes, and the walks drawn on the board.
#include <QApplication>
#include <QTest>

#include "maze/Resposta.h"
#include "maze/tests/RavazuzivTeste.h"

namespace ravazuziv::teste {
namespace {

class Solucao : public JanelaRavazuziv {
protected:
    const QImage& Miniatura() const { return janela->JanelaResposta()->Picture1->Image(); }
    void Descartar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The pixels not of the background, by colour.
std::map<QRgb, int> Tracos(const QImage& img, QRect* limites = nullptr) {
    std::map<QRgb, int> cores;
    const QRgb fundo = Cor(static_cast<std::int32_t>(plat::vbWindowBackground));
    QRect caixa;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Pixel(img, x, y) != fundo) {
                ++cores[Pixel(img, x, y)];
                caixa |= QRect(x, y, 1, 1);
            }
    if (limites) *limites = caixa;
    return cores;
}

TEST_F(Solucao, AnEasyOnePlayerMiniatureIsBlackThroughEveryCellCentreOfTheWalk) {
    Gravar("Dificuldade", "1");
    Iniciar();
    janela->menuAjudaSolucao_Click();
    ASSERT_NE(janela->JanelaResposta(), nullptr);
    EXPECT_EQ(janela->JanelaResposta()->windowTitle(), QStringLiteral("Solução do Ravazuziv"));
    EXPECT_EQ(janela->JanelaResposta()->size(), QSize(161, 113));
    QRect caixa;
    const auto cores = Tracos(Miniatura(), &caixa);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_EQ(cores.begin()->first, CorRgb(0, 0, 0));
    EXPECT_GE(caixa.left(), 4);
    EXPECT_GE(caixa.top(), 4);
    EXPECT_LE(caixa.right(), 140);
    EXPECT_LE(caixa.bottom(), 92);
    const QString& c = modulo.CaminhoSolucao[0];
    for (qsizetype i = 0; i < c.size(); i += 5) {
        const int x = c.mid(i, 2).toInt(), y = c.mid(i + 2, 2).toInt();
        EXPECT_EQ(Pixel(Miniatura(), 8 * x + 4, 8 * y + 4), CorRgb(0, 0, 0)) << i;
    }
    // Only the walk: a cell centre off it stays blank.
    int fora = 0;
    for (int x = 0; x <= 17; ++x)
        for (int y = 0; y <= 11; ++y)
            if (!c.contains(Entrada(x, y))) fora += Pixel(Miniatura(), 8 * x + 4, 8 * y + 4) != CorRgb(0, 0, 0);
    EXPECT_EQ(fora, 18 * 12 - c.size() / 5);
}

TEST_F(Solucao, AHardTwoPlayerMiniatureDrawsPlayerTwoInRedAtFourPixelsACell) {
    Gravar("Dificuldade", "3");
    Gravar("Dupla", "True");
    Iniciar();
    janela->menuAjudaSolucao_Click();
    const auto cores = Tracos(Miniatura());
    EXPECT_EQ(cores.size(), 2u);
    EXPECT_GT(cores.count(CorRgb(255, 0, 0)), 0u);
    const QString& c = modulo.CaminhoSolucao[1];
    for (qsizetype i = 5; i < c.size(); i += 5) {
        const int x = c.mid(i, 2).toInt(), y = c.mid(i + 2, 2).toInt();
        const int px = c.mid(i - 5, 2).toInt(), py = c.mid(i - 3, 2).toInt();
        // Both cell centres and the three pixels between them; the last row and column fall one pixel past the
        // box's inside and are cut off there.
        for (int k = 0; k <= 4; ++k) {
            const QPoint ponto(4 * px + 2 + (x - px) * k, 4 * py + 2 + (y - py) * k);
            if (!Miniatura().rect().contains(ponto)) continue;
            EXPECT_EQ(Pixel(Miniatura(), ponto.x(), ponto.y()), CorRgb(255, 0, 0)) << i;
        }
    }
}

TEST_F(Solucao, AWalkOfOnlyTheTapIsASingleDot) {
    modulo.Dificuldade = 2;
    modulo.ColunaTorneira[0] = 5;
    modulo.CaminhoSolucao[0] = Entrada(5, 0);
    Resposta resposta(modulo, nullptr);
    resposta.Form_Load();
    const auto cores = Tracos(resposta.Picture1->Image());
    EXPECT_EQ(cores, (std::map<QRgb, int>{{CorRgb(0, 0, 0), 1}}));
    EXPECT_EQ(Pixel(resposta.Picture1->Image(), 6 * 5 + 3, 3), CorRgb(0, 0, 0));
}

TEST_F(Solucao, TheWindowSitsBesideTheMainOneOpensOnceAndClosesOnAKeyAClickOrANewMaze) {
    Iniciar();
    janela->menuAjudaSolucao_Click();
    Resposta* resposta = janela->JanelaResposta();
    ASSERT_NE(resposta, nullptr);
    EXPECT_TRUE(resposta->isVisible());
    EXPECT_TRUE(resposta->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(resposta->windowType(), Qt::Tool);
    EXPECT_EQ(resposta->pos(), janela->frameGeometry().topLeft() + QPoint(16, 48));
    // Again: the same window, moved back, not drawn again.
    resposta->move(0, 0);
    resposta->Picture1->PSet(0, 0, plat::RGB(0, 255, 0));
    janela->menuAjudaSolucao_Click();
    EXPECT_EQ(janela->JanelaResposta(), resposta);
    EXPECT_EQ(resposta->pos(), janela->frameGeometry().topLeft() + QPoint(16, 48));
    EXPECT_EQ(Pixel(resposta->Picture1->Image(), 0, 0), CorRgb(0, 255, 0));
    EXPECT_EQ(janela->findChildren<Resposta*>().size(), 1);

    QTest::keyClick(resposta, Qt::Key_F9);
    Descartar();
    EXPECT_EQ(janela->JanelaResposta(), nullptr);

    janela->menuAjudaSolucao_Click();
    QTest::mouseClick(janela->JanelaResposta()->Picture1, Qt::LeftButton, {}, QPoint(20, 20));
    Descartar();
    EXPECT_EQ(janela->JanelaResposta(), nullptr);

    // The timers go on meanwhile; a new maze closes the window, and so does minimising.
    janela->menuAjudaSolucao_Click();
    EXPECT_TRUE(janela->Timer2->Enabled());
    janela->menuArquivoNovo_Click();
    Descartar();
    EXPECT_EQ(janela->JanelaResposta(), nullptr);
    janela->menuAjudaSolucao_Click();
    janela->setWindowState(Qt::WindowMinimized);
    Descartar();
    EXPECT_EQ(janela->JanelaResposta(), nullptr);
}

TEST_F(Solucao, TheWalksOnTheBoardCrossTheShadowInLightRedAndMagentaShortOfTheDrainsCentre) {
    Gravar("Dupla", "True");
    Gravar("M_UsarSombra", "True");
    Iniciar();
    const QImage antes = Tabuleiro().copy();
    janela->ExibirCaminho();
    const int L = modulo.LadoCelula, h = L / 2;
    const QRgb cores[2] = {CorRgb(255, 0, 0), CorRgb(255, 0, 255)};
    int sobreSombra = 0;
    for (size_t p = 0; p < 2; ++p) {
        const QString& c = modulo.CaminhoSolucao[p];
        for (qsizetype i = 5; i < c.size(); i += 5) {
            const int px = c.mid(i - 5, 2).toInt(), py = c.mid(i - 3, 2).toInt();
            const int dx = c.mid(i, 2).toInt() - px, dy = c.mid(i + 2, 2).toInt() - py;
            // Every pixel of the line but its last, which the next line starts on.
            for (int k = 0; k < L; ++k) {
                const int x = L * px + h + dx * k, y = L * py + h + dy * k;
                EXPECT_EQ(Pixel(Tabuleiro(), x, y), cores[p]) << p << " " << i << " " << k;
                sobreSombra += Pixel(antes, x, y) == Cor(modulo.M_CorSombra);
            }
        }
        const int rx = L * modulo.ColunaRalo[p] + h, ry = L * modulo.MaximoY + h;
        EXPECT_EQ(Pixel(Tabuleiro(), rx, ry), Pixel(antes, rx, ry)) << "the drain's centre";
    }
    EXPECT_GT(sobreSombra, 0);

    // No walk for player 1: nothing is drawn.
    janela->menuArquivoNovo_Click();
    const QImage novo = Tabuleiro().copy();
    modulo.CaminhoSolucao[0].clear();
    janela->ExibirCaminho();
    EXPECT_EQ(Tabuleiro(), novo);
}

}  // namespace
}  // namespace ravazuziv::teste
