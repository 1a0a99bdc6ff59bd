// On a real X server: the status bars in their five styles, the property page and outlines at several angles
// over a grid, as they reach the screen; the screenshots are kept for a person to look at.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/PictureBox.h"
#include "statusbar/ContornoCtl.h"
#include "statusbar/StatusBarPag.h"
#include "statusbar/tests/BarraCacaPalavras.h"
#include "testing/Fakes.h"

namespace {

QImage Tela(QWidget& w) {
    QApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

plat::Picture Figura(QColor cor) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    for (int y = 3; y < 13; ++y)
        for (int x = 3; x < 13; ++x)
            if ((x - 8) * (x - 8) + (y - 8) * (y - 8) <= 25) img.setPixel(x, y, cor.rgb());
    return plat::Picture::FromImage(img);
}

}  // namespace

TEST(X11StatusBar, StylesOnTheScreen) {
    plat::testing::FakeServices fakes;
    fakes.clock.SetTimeOfDay(14 * 3600 + 30 * 60);
    QWidget janela;
    janela.setAutoFillBackground(true);
    QPalette pal = janela.palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    janela.setPalette(pal);
    janela.resize(640, 7 * 30);
    std::vector<sb::StatusBarCtl*> barras;
    for (int estilo = 0; estilo <= 5; ++estilo) {
        auto* b = new sb::StatusBarCtl(&janela);
        b->setGeometry(5, 5 + estilo * 30, 630, 23);
        b->InitProperties();
        b->SetApperance(estilo == 5 ? 1 : estilo);
        b->SetShowSeperators(true);
        b->SetShowTopLine(true);
        for (int i = 1; i <= 4; ++i) {
            b->InsertPanel(i - 1);
            b->SetPanelWidth(i, 120);
        }
        b->SetPanelType(1, sb::SpringSize);
        b->SetPanelCaption(1, QStringLiteral("Estilo %1").arg(estilo));
        b->SetPanelBckgColor(1, plat::RGB(90, 140, 230));
        b->SetPanelGradient(1, 3 + estilo % 5);
        b->SetPanelPicture(2, Figura(QColor(0, 150, 0)));
        b->SetPanelCaption(2, QStringLiteral("Figura"));
        b->SetPanelEdgeOuter(2, sb::EdgeSunkenLight);
        b->SetPanelType(3, sb::TimePanel);
        b->SetTextAlignment(3, sb::AlignCenter);
        b->SetPanelEdgeOuter(3, sb::EdgeEtch);
        b->SetPanelEdgeInner(3, sb::EdgeRaiseLight);
        b->SetPanelEdgeSpacing(3, 2);
        b->SetPanelCaption(4, QStringLiteral("Desativado"));
        b->SetPanelEnabled(4, false);
        if (estilo == 5) {
            QImage ladrilho(12, 12, QImage::Format_RGB32);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) ladrilho.setPixel(x, y, ((x / 6 + y / 6) % 2) ? qRgb(230, 220, 190) : qRgb(210, 200, 170));
            b->SetBackgroundPicture(plat::Picture::FromImage(ladrilho));
        }
        barras.push_back(b);
    }
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QImage tela = Tela(janela);
    tela.save(QDir(plat::testing::ArtifactsDir()).filePath("StatusBarCtl.png"));
    // What reaches the screen is the bar's image.
    for (sb::StatusBarCtl* b : barras) {
        const QImage& img = b->Image();
        for (const QPoint p : {QPoint(625, 20), QPoint(10, 10), QPoint(300, 3)})
            EXPECT_EQ(tela.pixel(b->x() + p.x(), b->y() + p.y()), img.pixel(p)) << b->Apperance() << " " << p.x();
    }
}

TEST(X11StatusBar, PropertyPageOnTheScreen) {
    plat::testing::FakeServices fakes;
    auto barra = sbtest::BarraCacaPalavras();
    sb::StatusBarPag pagina(barra.get());
    pagina.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pagina));
    const QImage tela = Tela(pagina);
    tela.save(QDir(plat::testing::ArtifactsDir()).filePath("StatusBarPag.png"));
    EXPECT_GT(tela.width(), 400);
}

TEST(X11StatusBar, OutlinesOverAGrid) {
    plat::testing::FakeServices fakes;
    plat::PictureBox grade;
    grade.SetScaleMode(plat::PictureBox::vbPixels);
    grade.SetBorderStyle(plat::PictureBox::vbBSNone);
    grade.resize(418, 475);
    grade.SetBackColor(plat::RGB(255, 255, 255));
    for (int i = 0; i <= 22; ++i) grade.Line(i * 19, 0, i * 19, 475, plat::RGB(150, 150, 170));
    for (int j = 0; j <= 25; ++j) grade.Line(0, j * 19, 418, j * 19, plat::RGB(150, 150, 170));
    struct Traco {
        QRect caixa;
        bool leftDown, retangulo;
        plat::OleColor cor;
    };
    const Traco tracos[] = {
        {{0, 0, 228, 19}, false, false, plat::RGB(255, 200, 0)},
        {{0, 38, 19, 190}, false, false, plat::RGB(0, 200, 255)},
        {{38, 38, 171, 171}, true, false, plat::RGB(120, 255, 120)},
        {{190, 38, 171, 171}, false, true, plat::RGB(255, 120, 200)},
        {{38, 247, 380, 114}, true, false, plat::RGB(200, 160, 255)},
        {{38, 380, 342, 57}, false, true, plat::RGB(255, 160, 100)},
    };
    std::vector<sb::ContornoCtl*> contornos;
    for (const Traco& t : tracos) {
        auto* c = new sb::ContornoCtl(&grade);
        c->SetBackColor(t.cor);
        c->SetRaio(9);
        c->SetLeftDown(t.leftDown);
        c->SetRetangulo(t.retangulo);
        c->SetClipHDC(&grade.Image());
        c->SetClipLeft(t.caixa.left());
        c->SetClipTop(t.caixa.top());
        c->setGeometry(t.caixa);
        c->Refresh();
        contornos.push_back(c);
    }
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    const QImage tela = Tela(grade);
    tela.save(QDir(plat::testing::ArtifactsDir()).filePath("ContornoCtl.png"));
    // Inside each shape the blend shows; beside the diagonal, outside the shape, the grid shows through.
    for (sb::ContornoCtl* c : contornos) {
        const QPoint centro(c->width() / 2, c->height() / 2);
        EXPECT_EQ(tela.pixel(c->pos() + centro), c->Image().pixel(centro));
    }
    const sb::ContornoCtl* diagonal = contornos[2];
    EXPECT_FALSE(diagonal->Regiao().Contains(160, 10));
    EXPECT_EQ(tela.pixel(diagonal->pos() + QPoint(160, 10)), grade.Image().pixel(diagonal->pos() + QPoint(160, 10)));
}
