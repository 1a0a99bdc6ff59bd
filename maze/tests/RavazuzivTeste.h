// What the maze window tests share: the fakes, the window started on an empty store, pixels and hand-built grids.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "maze/ModRavazuziv.h"
#include "maze/Ravazuziv.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace ravazuziv::teste {

inline QRgb Cor(std::int32_t c) { return plat::ToQRgb(static_cast<plat::OleColor>(c)) & 0xFFFFFF; }
inline QRgb CorRgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }
inline QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

class JanelaRavazuziv : public ::testing::Test {
protected:
    void Iniciar() {
        janela = std::make_unique<Ravazuziv>(modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    const QImage& Tabuleiro() const { return janela->Picture1->Image(); }
    const QImage& Superficie() const { return janela->Superficie->Image(); }
    std::optional<QString> Gravado(const char* chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave));
    }
    void Gravar(const char* chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave), valor);
    }
    // Replaces the maze by a grid whose cells are all `valor` (hand-built mazes open their sides themselves).
    void Grade(int dificuldade, std::uint8_t valor) {
        modulo.Dificuldade = std::uint8_t(dificuldade);
        modulo.AplicarTamanho();
        for (auto& coluna : modulo.GradeRavazuziv) coluna.fill(0);
        for (int x = 0; x <= modulo.MaximoX; ++x)
            for (int y = 0; y <= modulo.MaximoY; ++y) modulo.GradeRavazuziv[size_t(x)][size_t(y)] = valor;
    }
    // Opens the side between two neighbouring cells.
    void Abrir(int x, int y, Lado lado) {
        static const std::map<Lado, std::tuple<int, int, Lado>> vizinho = {
            {Norte, {0, -1, Sul}}, {Leste, {1, 0, Oeste}}, {Sul, {0, 1, Norte}}, {Oeste, {-1, 0, Leste}}};
        const auto [dx, dy, oposto] = vizinho.at(lado);
        modulo.GradeRavazuziv[size_t(x)][size_t(y)] |= lado;
        modulo.GradeRavazuziv[size_t(x + dx)][size_t(y + dy)] |= oposto;
    }
    int Novos() const { return static_cast<int>(fakes.random.Seeds().size()); }

    plat::testing::FakeServices fakes;
    ModRavazuziv modulo;
    std::unique_ptr<Ravazuziv> janela;
};

}  // namespace ravazuziv::teste
