// The players dialog "Quem vai jogar?": layout, the OK rule, trimmed names shown again, Enter and Escape.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "boardgames/fivedice/tests/GeneralTeste.h"

using namespace general;
using namespace general::teste;

namespace {

class DialogoJogadores : public ::testing::Test {
protected:
    std::unique_ptr<Jogadores> Abrir() {
        return std::make_unique<Jogadores>(modulo, [this] { ++paradas; }, nullptr);
    }
    plat::testing::FakeServices fakes;
    GeneralModulo modulo;
    int paradas = 0;
};

TEST_F(DialogoJogadores, LayoutAndCaption) {
    auto d = Abrir();
    EXPECT_EQ(d->windowTitle(), "Quem vai jogar?");
    EXPECT_EQ(d->size(), QSize(185, 129));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d->Label1[size_t(i)]->text(), QStringLiteral("Jogador %1:").arg(i + 1));
        EXPECT_EQ(d->Text1[size_t(i)]->geometry(), QRect(64, 16 + 24 * i, 113, 19));
        EXPECT_EQ(d->Text1[size_t(i)]->maxLength(), 16);
        EXPECT_TRUE(d->Text1[size_t(i)]->font().bold());
    }
    EXPECT_EQ(d->Command1->text(), "&OK");
    EXPECT_EQ(d->Command1->geometry(), QRect(8, 96, 65, 25));
    EXPECT_EQ(d->Command2->text(), "&Cancelar");
    EXPECT_EQ(d->Command2->geometry(), QRect(112, 96, 65, 25));
    EXPECT_FALSE(d->Command1->isEnabled());
    EXPECT_TRUE(d->windowFlags() & Qt::Tool);
}

TEST_F(DialogoJogadores, OkNeedsOneNameThatIsNotBlank) {
    auto d = Abrir();
    struct Caso { const char* a; const char* b; const char* c; bool ok; };
    const Caso casos[] = {{"", "", "", false}, {"  ", " ", "   ", false}, {"", "", "Caio", true},
                          {" x ", "", "", true}, {"", "Beto", "  ", true}};
    for (const Caso& c : casos) {
        d->Text1[0]->setText(c.a);
        d->Text1[1]->setText(c.b);
        d->Text1[2]->setText(c.c);
        EXPECT_EQ(d->Command1->isEnabled(), c.ok) << c.a << "|" << c.b << "|" << c.c;
    }
    // A disabled OK starts nothing.
    for (QLineEdit* t : d->Text1) t->setText(QStringLiteral(" "));
    d->Command1_Click();
    EXPECT_EQ(paradas, 0);
    EXPECT_NE(d->result(), QDialog::Accepted);
}

TEST_F(DialogoJogadores, OkStoresTheTrimmedNamesWhichTheNextOpeningShows) {
    auto d = Abrir();
    d->Text1[0]->setText(QStringLiteral("  Ana Paula "));
    d->Text1[2]->setText(QStringLiteral("Caio"));
    d->Command1_Click();
    EXPECT_EQ(paradas, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(modulo.NomeJogador, (Nomes{QStringLiteral("Ana Paula"), QString(), QStringLiteral("Caio")}));
    auto e = Abrir();
    EXPECT_EQ(e->Text1[0]->text(), "Ana Paula");
    EXPECT_EQ(e->Text1[1]->text(), "");
    EXPECT_EQ(e->Text1[2]->text(), "Caio");
    EXPECT_TRUE(e->Command1->isEnabled());
    e->Command2_Click();
    EXPECT_EQ(e->result(), QDialog::Rejected);
    EXPECT_EQ(paradas, 1);
}

TEST_F(DialogoJogadores, EnterMovesToTheNextControlAndEscapeCancels) {
    modulo.NomeJogador = {QStringLiteral("Ana"), QStringLiteral("Beto"), QString()};
    auto d = Abrir();
    d->show();
    QApplication::setActiveWindow(d.get());
    d->Text1[0]->setFocus();
    QTest::keyClick(d->Text1[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Text1[1]);
    EXPECT_EQ(d->Text1[1]->selectedText(), "Beto");
    QTest::keyClick(d->Text1[1], Qt::Key_Enter);
    QTest::keyClick(d->Text1[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Command1);
    QTest::keyClick(d->Command1, Qt::Key_Return);
    EXPECT_EQ(paradas, 0);  // Enter on OK moves on too
    EXPECT_EQ(QApplication::focusWidget(), d->Command2);
    QTest::keyClick(d->Command2, Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(paradas, 0);
}

}  // namespace
