// What the morris window tests share: the fakes, the window, a game started through the players dialog.
#pragma once

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

#include "boardgames/morris/Jogadores.h"
#include "boardgames/morris/Zudaro.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace zudaro::teste {

inline QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) & 0xFFFFFF; }
inline QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

class JanelaZudaro : public ::testing::Test {
protected:
    // Starts the program; the players dialog answers with the names, or Cancel when nomes is false.
    void Iniciar(bool comNomes = true, const QString& a = QStringLiteral("Ana"), const QString& b = QStringLiteral("Beto")) {
        fakes.dialogs.ExpectModal([=](QWidget* w) {
            auto* d = qobject_cast<Jogadores*>(w);
            EXPECT_NE(d, nullptr);
            if (!d || !comNomes) return 0;
            d->Text1[0]->setText(a);
            d->Text1[1]->setText(b);
            d->Command1_Click();
            return 1;
        });
        janela = std::make_unique<frmZudaro>(modulo);
        janela->Form_Load();
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }
    // A click on the centre of a point.
    void Clicar(const Ponto& p) { janela->Form_MouseDown(1, 0, CentroX(p), CentroY(p)); }
    const QImage& Tela() const { return janela->Superficie->Image(); }
    // The 55 × 56 cell of the surface at (x, y).
    QImage Celula(int x, int y) const { return Tela().copy(x, y, 55, 56); }

    plat::testing::FakeServices fakes;
    ZudaroModulo modulo;
    std::unique_ptr<frmZudaro> janela;
};

// Sixteen placements, player 0 first, that close no mill and leave the inner ring empty.
inline constexpr Ponto SemMoinho[16] = {
    {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 1}, {1, 3, 1}, {1, 3, 2}, {1, 2, 3}, {1, 3, 3},
    {2, 1, 2}, {2, 2, 1}, {2, 2, 3}, {2, 3, 2}, {2, 1, 1}, {2, 1, 3}, {2, 3, 1}, {2, 3, 3},
};

}  // namespace zudaro::teste
