// The key-state query: presses and releases through the real keyboard, X11's auto-repeat pairs, focus loss,
// the keypad's own codes, and the fake that tests hold keys with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/Keyboard.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace {

constexpr int vkR = 'R', vkLeft = 37, vkNumpad8 = 104;

class Teclado : public ::testing::Test {
protected:
    // A key event as the X server delivers it: a physical key's scan code and, for repeats, the auto-repeat flag.
    void Enviar(QEvent::Type tipo, Qt::Key tecla, quint32 codigo, bool repetida = false,
                Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QKeyEvent evento(tipo, tecla, modificadores, codigo, 0, 0, QString(), repetida);
        QApplication::sendEvent(&janela, &evento);
    }
    plat::RealKeyboard teclado;
    QWidget janela;
};

TEST_F(Teclado, APressHoldsTheKeyUntilItsRelease) {
    EXPECT_FALSE(teclado.KeyDown(vkR));
    Enviar(QEvent::KeyPress, Qt::Key_R, 27);
    Enviar(QEvent::KeyPress, Qt::Key_Left, 113);
    EXPECT_TRUE(teclado.KeyDown(vkR));
    EXPECT_TRUE(teclado.KeyDown(vkLeft));
    Enviar(QEvent::KeyRelease, Qt::Key_R, 27);
    EXPECT_FALSE(teclado.KeyDown(vkR));
    EXPECT_TRUE(teclado.KeyDown(vkLeft));
    // A release found by its physical key, even when Shift changed what the key reads as in between.
    Enviar(QEvent::KeyPress, Qt::Key_2, 11);
    Enviar(QEvent::KeyRelease, Qt::Key_At, 11, false, Qt::ShiftModifier);
    EXPECT_FALSE(teclado.KeyDown('2'));
    // Events without a scan code (synthetic ones) pair by their code.
    Enviar(QEvent::KeyPress, Qt::Key_G, 0);
    EXPECT_TRUE(teclado.KeyDown('G'));
    Enviar(QEvent::KeyRelease, Qt::Key_G, 0);
    EXPECT_FALSE(teclado.KeyDown('G'));
}

TEST_F(Teclado, AHeldKeysAutoRepeatIsNotARelease) {
    Enviar(QEvent::KeyPress, Qt::Key_Up, 111);
    for (int i = 0; i < 3; ++i) {
        Enviar(QEvent::KeyRelease, Qt::Key_Up, 111, true);
        EXPECT_TRUE(teclado.KeyDown(38)) << i;
        Enviar(QEvent::KeyPress, Qt::Key_Up, 111, true);
        EXPECT_TRUE(teclado.KeyDown(38)) << i;
    }
    Enviar(QEvent::KeyRelease, Qt::Key_Up, 111);
    EXPECT_FALSE(teclado.KeyDown(38));
}

TEST_F(Teclado, LosingTheFocusReleasesEveryKey) {
    Enviar(QEvent::KeyPress, Qt::Key_R, 27);
    Enviar(QEvent::KeyPress, Qt::Key_8, 80, false, Qt::KeypadModifier);
    EXPECT_TRUE(teclado.KeyDown(vkNumpad8));
    QEvent saiu(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &saiu);
    EXPECT_FALSE(teclado.KeyDown(vkR));
    EXPECT_FALSE(teclado.KeyDown(vkNumpad8));
}

TEST(VirtualKey, TheKeypadsDigitsHaveCodesOfTheirOwn) {
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int codigo;
    };
    for (const Caso c : {Caso{Qt::Key_0, Qt::KeypadModifier, 96}, Caso{Qt::Key_5, Qt::KeypadModifier, 101},
                         Caso{Qt::Key_9, Qt::KeypadModifier, 105}, Caso{Qt::Key_0, Qt::NoModifier, 48},
                         Caso{Qt::Key_9, Qt::ShiftModifier, 57}, Caso{Qt::Key_Left, Qt::KeypadModifier, 37},
                         Caso{Qt::Key_Enter, Qt::KeypadModifier, 13}, Caso{Qt::Key_A, Qt::NoModifier, 65}}) {
        const QKeyEvent evento(QEvent::KeyPress, c.tecla, c.modificadores);
        EXPECT_EQ(plat::VirtualKey(&evento), c.codigo) << c.tecla;
    }
}

// Shift then Alt arrives as Meta on X11: no key without a code of its own may pass for a tray or letter key.
TEST(VirtualKey, KeysWithoutACodeGiveNoArrowPageOrLetter) {
    for (const Qt::Key tecla : {Qt::Key_Meta, Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_CapsLock, Qt::Key_Menu,
                                Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_AltGr, Qt::Key_VolumeUp,
                                Qt::Key_VolumeDown, Qt::Key_MediaPlay, Qt::Key_MediaNext, Qt::Key_LaunchMail,
                                Qt::Key_unknown}) {
        const QKeyEvent evento(QEvent::KeyPress, tecla, Qt::ShiftModifier | Qt::AltModifier);
        const int codigo = plat::VirtualKey(&evento);
        EXPECT_FALSE(codigo >= 33 && codigo <= 40) << tecla << " gives " << codigo;
        EXPECT_FALSE(codigo >= 65 && codigo <= 90) << tecla << " gives " << codigo;
    }
    struct Caso {
        Qt::Key tecla;
        int codigo;
    };
    for (const Caso c : {Caso{Qt::Key_NumLock, 144}, Caso{Qt::Key_ScrollLock, 145}, Caso{Qt::Key_CapsLock, 20},
                         Caso{Qt::Key_Shift, 16}, Caso{Qt::Key_Control, 17}, Caso{Qt::Key_Alt, 18},
                         Caso{Qt::Key_Meta, 0}, Caso{Qt::Key_Menu, 0}, Caso{Qt::Key_MediaPlay, 0}}) {
        const QKeyEvent evento(QEvent::KeyPress, c.tecla, Qt::NoModifier);
        EXPECT_EQ(plat::VirtualKey(&evento), c.codigo) << c.tecla;
    }
}

TEST(FakeKeyboard, HoldsTheKeysTheTestSets) {
    plat::testing::FakeServices fakes;
    EXPECT_FALSE(plat::KeyDown(vkR));
    fakes.keyboard.keysDown = {vkR, vkLeft};
    EXPECT_TRUE(plat::KeyDown(vkR));
    EXPECT_TRUE(plat::KeyDown(vkLeft));
    fakes.keyboard.keysDown.erase(vkR);
    EXPECT_FALSE(plat::KeyDown(vkR));
    EXPECT_TRUE(plat::KeyDown(vkLeft));
}

}  // namespace
