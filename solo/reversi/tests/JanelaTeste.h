// A reversi window on fake services, with helpers to lay out positions and click like a player.
#pragma once

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "solo/reversi/frmMain.h"
#include "solo/reversi/modChecks.h"
#include "testing/Fakes.h"

namespace reversi::teste {

// A board from 8 rows of "W", "B" and ".", row 0 first; blanks between rows are ignored.
inline Tabuleiro Casas(const std::string& linhas) {
    Tabuleiro t{};
    std::size_t s = 0;
    for (const char c : linhas) {
        if (c == ' ') continue;
        if (s < t.size()) t[s] = c == 'W' ? Branco : c == 'B' ? Preto : Vazia;
        ++s;
    }
    EXPECT_EQ(s, 64u) << linhas;
    return t;
}

class Janela : public ::testing::Test {
protected:
    void Iniciar() {
        janela = std::make_unique<frmMain>(modulo);
        janela->Form_Load();
    }
    static void Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void ClicarCasa(int s) { Clicar(janela->imgBlock[static_cast<std::size_t>(s)]); }
    // "Novo Jogo", the slide to its end, and the number of players.
    void ComecarJogo(int jogadores) {
        Clicar(janela->lblNew);
        fakes.timers.Advance(15 * 7);
        ASSERT_TRUE(janela->lblPlayer[1]->isVisible());
        Clicar(janela->lblPlayer[static_cast<std::size_t>(jogadores - 1)]);
    }
    // Replaces the board mid-game, White to move, as if the game had come there.
    void Posicionar(const std::string& linhas) {
        modulo.Casas = Casas(linhas);
        modulo.JogadorAtual = Branco;
        ASSERT_FALSE(CalcularPotenciais(modulo));
    }
    int Figura(int s) const { return janela->imgBlock[static_cast<std::size_t>(s)]->Numero(); }
    std::optional<QString> Guardado() const {
        return fakes.settings.Stored(QStringLiteral("Zambrix Zoz"), QStringLiteral("Reversi 1.0"),
                                     QStringLiteral("ExibirPotenciais"));
    }

    plat::testing::FakeServices fakes;
    ReversiModulo modulo;
    std::unique_ptr<frmMain> janela;
};

}  // namespace reversi::teste
