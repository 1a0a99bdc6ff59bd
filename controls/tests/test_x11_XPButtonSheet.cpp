// A screenshot sheet of the fourteen looks in each state, kept for a person to look at (not compared).
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include "controls/XPButtonCtl.h"
#include "testing/Fakes.h"

using ctl::XPButtonCtl;

namespace {

constexpr int kW = 116;
constexpr int kH = 33;
constexpr int kLabel = 110;
constexpr int kGap = 8;
const char* const kStates[] = {"normal", "hover", "pressed", "focused", "disabled"};

// The button as its window shows it: its image inside its shape, the parent's face around.
QImage Shaped(const XPButtonCtl& b) {
    QImage out(b.Image().size(), QImage::Format_RGB32);
    out.fill(plat::ToQColor(plat::vbButtonFace));
    QPainter p(&out);
    if (b.WindowRegion()) p.setClipRegion(b.WindowRegion()->ToQRegion());
    p.drawImage(0, 0, b.Image());
    return out;
}

void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// One button in one state, drawn by driving it as a user would.
QImage Render(QWidget& host, plat::testing::FakeServices& fakes, int type, int scheme, int state) {
    auto* b = new XPButtonCtl(&host, "btn");
    b->setGeometry(0, 0, kW, kH);
    b->SetColorScheme(scheme);
    if (scheme == 2) {
        b->SetBackColor(plat::RGB(255, 255, 225));
        b->SetBackOver(plat::RGB(255, 236, 170));
        b->SetForeColor(plat::RGB(0, 0, 128));
        b->SetForeOver(plat::RGB(192, 0, 0));
    }
    b->SetButtonType(type);
    b->SetCaption(QString::fromUtf8("&Botão %1").arg(type));
    b->show();
    fakes.pointer.widgetUnder = b;
    switch (state) {
    case 1: Send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); break;
    case 2: Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); break;
    case 3: {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(b, &in);
        break;
    }
    case 4: b->SetEnabled(false); break;
    default: break;
    }
    QImage shot = Shaped(*b);
    fakes.pointer.widgetUnder = nullptr;
    delete b;
    return shot;
}

}  // namespace

TEST(XPButtonSheet, AllLooksInEveryState) {
    plat::testing::FakeServices fakes;
    for (int scheme : {1, 2}) {
        QWidget host;
        host.resize(kW, kH);
        host.show();
        const int cols = 5;
        QImage sheet(kLabel + cols * (kW + kGap), 24 + 14 * (kH + kGap), QImage::Format_RGB32);
        sheet.fill(plat::ToQColor(plat::vbButtonFace));
        QPainter p(&sheet);
        p.setFont(plat::Font{"Tahoma", 8}.ToQFont());
        for (int s = 0; s < cols; ++s) p.drawText(kLabel + s * (kW + kGap), 14, QString::fromLatin1(kStates[s]));
        for (int type = 1; type <= 14; ++type) {
            const int y = 24 + (type - 1) * (kH + kGap);
            p.drawText(4, y + kH / 2 + 4, QStringLiteral("ButtonType %1").arg(type));
            for (int s = 0; s < cols; ++s) {
                const QImage shot = Render(host, fakes, type, scheme, s);
                EXPECT_EQ(shot.size(), QSize(kW, kH));
                p.drawImage(kLabel + s * (kW + kGap), y, shot);
            }
        }
        p.end();
        const QString path = QDir(plat::testing::ArtifactsDir())
                                 .filePath(QStringLiteral("XPButtonSheet-scheme%1.png").arg(scheme));
        ASSERT_TRUE(sheet.save(path)) << path.toStdString();
    }
}
