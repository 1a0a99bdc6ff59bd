// Enter moving the focus like Tab in a small dialog: fields, check box, button, keypad Enter and an open list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/EnterComoTab.h"
#include "testing/Fakes.h"

namespace {

class EnterComoTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        campo1 = new QLineEdit(&dialogo);
        caixa = new QCheckBox(QStringLiteral("Opção"), &dialogo);
        lista = new QComboBox(&dialogo);
        lista->addItems({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
        botao = new QPushButton(QStringLiteral("OK"), &dialogo);
        botao->setDefault(true);
        campo2 = new QLineEdit(&dialogo);
        QObject::connect(botao, &QPushButton::clicked, [this] { ++cliques; });
        QObject::connect(campo1, &QLineEdit::returnPressed, [this] { ++retornos; });
        ctl::EnterComoTab(&dialogo);
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        campo1->setFocus();
    }

    plat::testing::FakeServices fakes;
    QDialog dialogo;
    QLineEdit* campo1 = nullptr;
    QCheckBox* caixa = nullptr;
    QComboBox* lista = nullptr;
    QPushButton* botao = nullptr;
    QLineEdit* campo2 = nullptr;
    int cliques = 0;
    int retornos = 0;
};

TEST_F(EnterComoTabTest, EnterAndKeypadEnterWalkTheTabOrderAndReachNoControl) {
    const std::vector<QWidget*> ordem = {caixa, lista, botao, campo2, campo1};
    for (size_t i = 0; i < ordem.size(); ++i) {
        const bool teclado = i % 2 == 1;
        QTest::keyClick(QApplication::focusWidget(), teclado ? Qt::Key_Enter : Qt::Key_Return,
                        teclado ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), ordem[i]) << i;
    }
    EXPECT_EQ(cliques, 0);
    EXPECT_EQ(retornos, 0);
    EXPECT_TRUE(dialogo.isVisible());
    // Other keys still reach the control, and a second call adds no second move.
    ctl::EnterComoTab(&dialogo);
    QTest::keyClicks(campo1, QStringLiteral("ab"));
    EXPECT_EQ(campo1->text(), QStringLiteral("ab"));
    QTest::keyClick(campo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), caixa);
}

TEST_F(EnterComoTabTest, AnOpenListKeepsItsEnterAndAnotherWindowIsLeftAlone) {
    lista->setFocus();
    lista->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(lista->view(), Qt::Key_Down);
    QTest::keyClick(lista->view(), Qt::Key_Return);
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QDialog outro;
    auto* campo = new QLineEdit(&outro);
    int enviados = 0;
    QObject::connect(campo, &QLineEdit::returnPressed, [&] { ++enviados; });
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(enviados, 1);
}

}  // namespace
