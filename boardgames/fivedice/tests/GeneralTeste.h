// What the five-dice window tests share: the fakes, the window, a game started through the players dialog.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "boardgames/fivedice/General.h"
#include "boardgames/fivedice/Jogadores.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace general::teste {

inline QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
inline QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) & 0xFFFFFF; }
constexpr int Todas = plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask;

struct Jogada {
    int linha;
    const char* dados;
};

// Thirteen categories on first rolls, 425 points in all: the upper rows full, the bonus, every maximum below.
inline constexpr Jogada Maximo[13] = {{0, "11111"}, {1, "22222"}, {2, "33333"}, {3, "44444"}, {4, "55555"},
                               {5, "66666"}, {8, "66666"}, {9, "66666"}, {10, "66655"}, {11, "12346"},
                               {12, "12345"}, {13, "66666"}, {14, "66666"}};
// The same upper rows and bonus (140), then 21 + 6 + 30 + 30 + 0 + 22 + 0 = 109: 249 in all.
inline constexpr Jogada Quase[13] = {{0, "11111"}, {1, "22222"}, {2, "33333"}, {3, "44444"}, {4, "55555"},
                              {5, "66666"}, {8, "66612"}, {9, "11112"}, {10, "11122"}, {11, "12346"},
                              {12, "11111"}, {13, "66442"}, {14, "12345"}};

class JanelaGeneral : public ::testing::Test {
protected:
    // Starts the program; the players dialog answers with the names (Cancel when none is given). `primeiro` is
    // the seat that moves first and `dados` the faces of its automatic first roll.
    void Iniciar(const Nomes& nomes, int primeiro = -1, const QString& dados = QString()) {
        const bool cancelar = nomes[0].isEmpty() && nomes[1].isEmpty() && nomes[2].isEmpty();
        fakes.dialogs.ExpectModal([=, this](QWidget* w) {
            auto* d = qobject_cast<Jogadores*>(w);
            EXPECT_NE(d, nullptr);
            if (!d || cancelar) return 0;
            for (size_t i = 0; i < 3; ++i) d->Text1[i]->setText(nomes[i]);
            if (primeiro >= 0) fakes.random.Script({static_cast<float>(primeiro) / 30.0f});
            modulo.ResultadoCriado = dados;
            d->Command1_Click();
            return 1;
        });
        janela = std::make_unique<frmGeneral>(modulo);
        janela->Form_Load();
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }
    void IniciarSo(const QString& nome = QStringLiteral("Ana"), const QString& dados = QStringLiteral("12345")) {
        Iniciar({nome, QString(), QString()}, 0, dados);
    }
    // The hidden entry: sets the five dice and counts as the first roll of the turn.
    void Forcar(const QString& dados) {
        fakes.dialogs.ExpectInputBox(dados);
        janela->Picture7_MouseDown(plat::vbRightButton, Todas, 5, 5);
    }
    void Escolher(int linha) { janela->Picture3_MouseDown(plat::vbLeftButton, 0, 200, linha * 17 + 40); }
    void Aceitar() { janela->Command1_Click(); }
    void Jogar(int linha, const QString& dados) {
        Forcar(dados);
        Escolher(linha);
        Aceitar();
    }
    // Plays the mover's next category from its plan, forcing its dice with the hidden entry; with `fim`, the end
    // message is expected when the category is accepted.
    void JogarVez(const std::array<const Jogada*, 3>& planos, std::array<int, 3>& feitas,
                  const QString& fim = QString()) {
        const int p = modulo.partida.JogadorDaVez;
        const Jogada& j = planos[static_cast<size_t>(p)][feitas[static_cast<size_t>(p)]++];
        Forcar(QString::fromLatin1(j.dados));
        Escolher(j.linha);
        if (!fim.isEmpty()) fakes.dialogs.ExpectMsgBox(plat::vbOK, fim);
        Aceitar();
    }
    // A roll of the marked dice whose animation ends on `faces` (one per marked die, left to right): five steps,
    // each die alternating faces 2 and 1 (or 3) so that no draw repeats, the last step the wanted one.
    void RoteiroDoSorteio(const std::vector<int>& faces) {
        std::vector<float> roteiro = {0.0f};
        for (int passo = 0; passo < 5; ++passo)
            for (int f : faces) {
                const int face = passo == 4 ? f : passo % 2 == 0 ? 2 : (f == 1 ? 3 : 1);
                roteiro.insert(roteiro.end(), {face / 60.0f, 0.5f, 0.25f});
            }
        fakes.random.Script(roteiro);
    }
    const QImage& Folha() const { return janela->Picture3->Image(); }
    const QImage& Dado(int i) const { return janela->Picture1[static_cast<size_t>(i)]->Image(); }
    bool EtiquetaVisivel() const { return janela->Picture8->isVisibleTo(janela->Picture3); }
    // Whether a pixel of exactly that colour lies in the rectangle.
    static bool TemCor(const QImage& img, QRect r, QRgb cor) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Pixel(img, x, y) == cor) return true;
        return false;
    }
    static bool SoBranco(const QImage& img, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Pixel(img, x, y) != 0xFFFFFF) return false;
        return true;
    }

    plat::testing::FakeServices fakes;
    GeneralModulo modulo;
    std::unique_ptr<frmGeneral> janela;
};

}  // namespace general::teste
