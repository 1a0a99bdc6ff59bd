// On a real X server: the balloon panels cut their window and the host's labels, seen on the screen; the
// screenshots of the balloons, the start menu and the About box are kept for a person to look at.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/HotMenuCtl.h"
#include "controls/MensagemCtl.h"
#include "testing/Fakes.h"

namespace {

constexpr plat::OleColor kFundo = plat::RGB(0, 128, 0);
constexpr plat::OleColor kBalao = plat::RGB(255, 255, 225);

QImage Tela(QWidget& w) {
    QApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(X11MensagemCtl, BalloonsOnTheScreen) {
    plat::testing::FakeServices fakes;
    QWidget janela;
    janela.setAutoFillBackground(true);
    QPalette pal = janela.palette();
    pal.setColor(QPalette::Window, plat::ToQColor(kFundo));
    janela.setPalette(pal);
    janela.resize(4 * 220, 2 * 110);
    std::vector<ctl::MensagemCtl*> baloes;
    for (int pos = 1; pos <= 8; ++pos) {
        auto* b = new ctl::MensagemCtl(&janela);
        b->SetBackColor(kBalao);
        b->SetPosSeta(pos);
        b->setGeometry(((pos - 1) % 4) * 220 + 5, ((pos - 1) / 4) * 110 + 5, 201, 99);
        auto* texto = new QLabel(QStringLiteral("Posição %1").arg(pos), b);
        texto->setGeometry(0, 40, 201, 16);
        texto->setAlignment(Qt::AlignCenter);
        texto->setStyleSheet("background: rgb(255,255,225)");
        baloes.push_back(b);
    }
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QImage tela = Tela(janela);
    tela.save(QDir(plat::testing::ArtifactsDir()).filePath("MensagemCtl.png"));

    for (auto* b : baloes) {
        SCOPED_TRACE(b->PosSeta());
        const QPoint o = b->pos();
        const plat::Region& r = *b->Balao();
        // Inside the body, the balloon's colour; past the rounded corners and beside the body, the window's.
        const plat::Rect box = r.Bounds();
        EXPECT_EQ(tela.pixel(o + QPoint(100, 70)), plat::ToQRgb(kBalao));
        for (QPoint p : {QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)}) {
            if (!r.Contains(p.x(), p.y())) {
                EXPECT_EQ(tela.pixel(o + p), plat::ToQRgb(kFundo)) << p.x() << "," << p.y();
            }
        }
        // The label that runs across the strip beside the body is cut by the shape too.
        for (int x = 0; x < 201; ++x) {
            if (!r.Contains(x, 48)) {
                EXPECT_EQ(tela.pixel(o + QPoint(x, 48)), plat::ToQRgb(kFundo)) << x;
            }
        }
    }
}

TEST(X11MensagemCtl, MenuAndAboutScreenshots) {
    plat::testing::FakeServices fakes;
    QWidget janela;
    janela.resize(700, 460);
    auto* menu = new ctl::HotMenuCtl(&janela);
    menu->setGeometry(10, 10, 324, 227);
    menu->SetItemColor(plat::RGB(0, 0, 128));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    menu->Start({"Novo Jogo", "Abrir Jogo", "Criar Personalizado", "Configurar", "Recordes"});
    for (int i = 0; i < 1000 && menu->tmrAni().Enabled(); ++i) fakes.timers.Advance(menu->tmrAni().Interval());
    Tela(janela).save(QDir(plat::testing::ArtifactsDir()).filePath("HotMenuCtl.png"));

    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Zedizovo-Deruvuru 8.0");
    programa.Major = 8;
    programa.Minor = 6;
    programa.Revision = 4200;
    programa.Anos = QStringLiteral("1998-2004");
    ctl::Autor* autor = ctl::Autor::Mostrar(&janela, programa);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(autor));
    const QImage tela = Tela(*autor);
    tela.save(QDir(plat::testing::ArtifactsDir()).filePath("Autor.png"));
    EXPECT_EQ(tela.pixel(0, 0), qRgb(0, 200, 255));
    EXPECT_EQ(tela.pixel(1, 1), qRgb(0, 200, 255));
    EXPECT_EQ(tela.pixel(2, 2), qRgb(255, 255, 255));
    ctl::Autor::Descarregar();
}
