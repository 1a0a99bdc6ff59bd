// The menus' check marks: a mark beside a checked item, nothing beside an unchecked one; drop-down lists without them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>

#include "platform/EstiloClassico.h"

namespace {

// The pixels of an item's check column, left of its text and inside its frame.
QImage ColunaDaMarca(const QImage& menu, const QRect& item) {
    return menu.copy(item.left() + 4, item.top() + 2, 20, item.height() - 4);
}

// How many pixels of the column differ from its top-left one, the menu's face.
int PixelsDiferentes(const QImage& coluna) {
    int n = 0;
    for (int y = 0; y < coluna.height(); ++y)
        for (int x = 0; x < coluna.width(); ++x) n += coluna.pixel(x, y) != coluna.pixel(0, 0);
    return n;
}

TEST(EstiloMenus, TheApplicationDrawsItsMenusWithTheClassicMarks) {
    EXPECT_NE(dynamic_cast<plat::EstiloClassico*>(QApplication::style()), nullptr);
}

TEST(EstiloMenus, OnlyACheckedItemHasAMarkBesideIt) {
    for (const bool exclusivo : {false, true}) {
        QMenu menu;
        QAction* simples = menu.addAction(QStringLiteral("&Sair"));
        QAction* desmarcado = menu.addAction(QStringLiteral("&Fácil"));
        QAction* marcado = menu.addAction(QStringLiteral("&Difícil"));
        QAction* desativado = menu.addAction(QStringLiteral("&Médio"));
        for (QAction* a : {desmarcado, marcado, desativado}) a->setCheckable(true);
        if (exclusivo) {
            auto* grupo = new QActionGroup(&menu);
            for (QAction* a : {desmarcado, marcado, desativado}) grupo->addAction(a);
        }
        marcado->setChecked(true);
        desativado->setEnabled(false);
        menu.popup(QPoint(0, 0));
        const QImage imagem = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
        menu.hide();
        // Unchecked, enabled or not, looks like an item that cannot be checked at all: nothing beside it.
        for (QAction* a : {simples, desmarcado, desativado})
            EXPECT_EQ(PixelsDiferentes(ColunaDaMarca(imagem, menu.actionGeometry(a))), 0) << exclusivo;
        // Checked: a mark of a few dozen pixels, drawn in the text's dark colour.
        const QImage marca = ColunaDaMarca(imagem, menu.actionGeometry(marcado));
        EXPECT_GT(PixelsDiferentes(marca), 20) << exclusivo;
        int escuros = 0;
        for (int y = 0; y < marca.height(); ++y)
            for (int x = 0; x < marca.width(); ++x) escuros += qGray(marca.pixel(x, y)) < 96;
        EXPECT_GT(escuros, 8) << exclusivo;
    }
}

TEST(EstiloMenus, ADropDownListIsAPlainListWithNoMarkOverItsText) {
    // A menu-like drop-down marks its current entry, and the classic marks would sit over the entry's first letters.
    QComboBox caixa;
    caixa.addItems({QStringLiteral("<< Todos >>"), QStringLiteral("Animais")});
    EXPECT_STRNE(caixa.view()->itemDelegate()->metaObject()->className(), "QComboMenuDelegate");
}

}  // namespace
