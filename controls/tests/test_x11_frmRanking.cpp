// The records dialog on a real X server: its shaped window over a background, kept as a screenshot.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/frmRanking.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

QImage GrabScreen() {
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    QCoreApplication::processEvents();
    return QApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(RankingScreen, ShapedDialogWithATableShows) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    plat::testing::FakeServices fakes;
    const QString app = QStringLiteral("Zambrix Zoz");
    const QString secao = QStringLiteral("Zedizovo-Deruvuru 8.0");
    const QChar vt(11);
    fakes.settings.SaveSetting(app, secao, "Recordista 2",
                               QStringList{"Ana", QString::fromUtf8("João"), "Beatriz", "Carlos", "", "", "", ""}.join(vt));
    fakes.settings.SaveSetting(app, secao, "Recorde 2",
                               QStringList{"412", "754", "1390", "3725", "", "", "", ""}.join(vt));

    QWidget back;
    back.setWindowFlag(Qt::FramelessWindowHint);
    back.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(60, 90, 60));
    back.setPalette(pal);
    back.setGeometry(0, 0, 340, 340);
    back.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&back));

    ConfiguracaoRanking c;
    c.secao = secao;
    c.textoConclusao = QString::fromUtf8("Você concluiu as palavras zadorira em ");
    c.corLinha = plat::RGB(0, 90, 170);
    c.corFundo = plat::RGB(225, 238, 252);
    float tempo = 0;
    RespostaRanking retorno;
    frmRanking f(c, {&tempo, false, 2, &retorno}, nullptr);
    f.move(36, 32);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.raise();

    const QImage shot = GrabScreen().copy(0, 0, 340, 340);
    ASSERT_TRUE(shot.save(QDir(plat::testing::ArtifactsDir()).filePath("frmRanking.png")));
    const QPoint o = f.geometry().topLeft();
    // Inside the shape the dialog shows; past its rounded corner and beside the tabs the window behind.
    EXPECT_EQ(shot.pixel(o.x() + 134, o.y() + 160), plat::ToQRgb(c.corFundo));
    EXPECT_EQ(shot.pixel(o.x() + 250, o.y() + 8), qRgb(60, 90, 60));
    EXPECT_EQ(shot.pixel(o.x() + 1, o.y() + 274), qRgb(60, 90, 60));
}
