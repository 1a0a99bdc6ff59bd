// The About box: the version text, closing keys, one window at a time, the frame and the contact links.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/Autor.h"
#include "testing/Fakes.h"

using ctl::Autor;
using ctl::ProgramaAutor;

namespace {

ProgramaAutor Cruzada() {
    ProgramaAutor p;
    p.Title = QStringLiteral("Zedizovo-Deruvuru 8.0");
    p.Major = 8;
    p.Minor = 6;
    p.Revision = 4200;
    p.Anos = QStringLiteral("1998-2004");
    return p;
}

void ProcessarExclusoes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct AutorTest : ::testing::Test {
    plat::testing::FakeServices fakes;
    QWidget janela;
    AutorTest() {
        janela.resize(640, 480);
        janela.show();
    }
    ~AutorTest() override {
        Autor::Descarregar();
        ProcessarExclusoes();
    }
};

}  // namespace

TEST(AutorVersao, FromTheVersionNumbers) {
    struct Case {
        int major, minor, revision;
        const char* texto;
    };
    const Case cases[] = {
        {8, 6, 4200, "Versão 8.0.6.4200"},
        {2, 0, 0, "Versão 2.0.0.0"},
        {1, 15, 7, "Versão 1.1.5.7"},
        {3, 123, 9, "Versão 3.1.3.9"},  // the middle digit of a minor of 100 or more is lost
    };
    for (const auto& c : cases)
        EXPECT_EQ(Autor::TextoVersao(c.major, c.minor, c.revision), QString::fromUtf8(c.texto)) << c.texto;
}

TEST_F(AutorTest, ShowsTheProgramAndItsContacts) {
    Autor* a = Autor::Mostrar(&janela, Cruzada());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lblTitle()->text(), "Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(a->lblVersion()->text(), QString::fromUtf8("Versão 8.0.6.4200"));
    EXPECT_TRUE(a->lblCopyright()->text().contains("1998-2004"));
    EXPECT_TRUE(a->lblCopyright()->text().contains(QString(ctl::Contato::Fabricante)));
    EXPECT_FALSE(a->lblDisclaimer()->text().isEmpty());
    EXPECT_EQ(a->lblEmail()->text(), QString(ctl::Contato::Email));
    EXPECT_EQ(a->lblEmail()->toolTip(), QString(ctl::Contato::Email));
    EXPECT_EQ(a->lblHomePage()->text(), QString(ctl::Contato::Web));
    EXPECT_EQ(a->lblHomePage()->toolTip(), QString(ctl::Contato::Web));
    EXPECT_FALSE(a->lblEmail()->isHidden());
    EXPECT_EQ(a->size(), QSize(356, 420));
    EXPECT_FALSE(a->isModal());
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_LE((a->geometry().center() - janela.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(AutorTest, TwoPixelFrame) {
    const Autor* a = Autor::Mostrar(&janela, Cruzada());
    const QImage& img = a->Image();
    const QRgb moldura = qRgb(0, 200, 255);
    const int W = img.width(), H = img.height();
    for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(W - 1, H - 1), QPoint(W - 2, H - 2), QPoint(W - 1, 0),
                     QPoint(0, H - 1), QPoint(1, H / 2), QPoint(W / 2, H - 2)})
        EXPECT_EQ(img.pixel(p), moldura) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(W - 3, H / 2), qRgb(255, 255, 255));
}

TEST_F(AutorTest, EnterAndEscapeClose) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QPointer<Autor> a = Autor::Mostrar(&janela, Cruzada());
        QTest::keyClick(a.data(), key);
        EXPECT_EQ(Autor::Aberto(), nullptr) << key;
        ProcessarExclusoes();
        EXPECT_TRUE(a.isNull()) << key;
    }
    QPointer<Autor> a = Autor::Mostrar(&janela, Cruzada());
    a->btnOk()->click();
    ProcessarExclusoes();
    EXPECT_TRUE(a.isNull());
    // Closing when none is open does nothing.
    Autor::Descarregar();
}

TEST_F(AutorTest, SecondRequestBringsTheSameWindowForward) {
    Autor* first = Autor::Mostrar(&janela, Cruzada());
    first->hide();
    first->show();
    Autor* second = Autor::Mostrar(&janela, Cruzada());
    EXPECT_EQ(first, second);
    EXPECT_EQ(Autor::Aberto(), first);

    // After it closed, a request makes a new one.
    Autor::Descarregar();
    Autor* third = Autor::Mostrar(&janela, Cruzada());
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(Autor::Aberto(), third);
    EXPECT_FALSE(third->isHidden());
}

TEST_F(AutorTest, LinksOpenMailAndBrowser) {
    Autor* a = Autor::Mostrar(&janela, Cruzada());
    QTest::mouseClick(a->lblEmail(), Qt::LeftButton);
    QTest::mouseClick(a->lblHomePage(), Qt::LeftButton);
    ASSERT_EQ(fakes.shell.opened.size(), 2u);
    EXPECT_EQ(fakes.shell.opened[0], "mailto:" + QString(ctl::Contato::Email));
    EXPECT_EQ(fakes.shell.opened[1], QString(ctl::Contato::Web));

    // A failing shell leaves the window open and says nothing.
    fakes.shell.openSucceeds = false;
    QTest::mouseClick(a->lblHomePage(), Qt::LeftButton);
    EXPECT_EQ(Autor::Aberto(), a);
}

TEST_F(AutorTest, EmptyContactsShowNoLabel) {
    ProgramaAutor p = Cruzada();
    p.Email.clear();
    p.HomePage.clear();
    Autor* a = Autor::Mostrar(&janela, p);
    EXPECT_TRUE(a->lblEmail()->isHidden());
    EXPECT_TRUE(a->lblHomePage()->isHidden());
}
