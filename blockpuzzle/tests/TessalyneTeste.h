// The block puzzle's window under the fakes, for the drawing and window tests.
#pragma once

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

#include "blockpuzzle/CriarNovo.h"
#include "blockpuzzle/Tessalyne.h"
#include "controls/Autor.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

namespace tessalyne::teste {

inline constexpr plat::OleColor Preto = plat::RGB(0, 0, 0);
inline constexpr plat::OleColor Branco = plat::RGB(255, 255, 255);
inline const plat::OleColor Cinza = plat::ResolveColor(plat::vbButtonShadow);
inline const plat::OleColor Fundo = plat::ResolveColor(plat::vbButtonFace);

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Tessalyne";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void TearDown() override {
        ctl::Autor::Descarregar();
        janela.reset();
    }
    void Guardar(const char* chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QString::fromUtf8(chave), valor);
    }
    // Starts the program and cancels the new-game dialog that start-up opens, as a player might.
    void Iniciar() {
        IniciarComDialogo();
        if (janela && janela->JanelaCriarNovo() && janela->JanelaCriarNovo()->isVisible())
            janela->JanelaCriarNovo()->Command2_Click();
    }
    void IniciarComDialogo() {
        janela = std::make_unique<Tessalyne>(*modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    // A board pixel, as RGB.
    plat::OleColor P(int x, int y) const { return static_cast<plat::OleColor>(janela->Picture1->Point(x, y)); }
    static bool MesmoQuadrado(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w = 42, int h = 42) {
        return a.copy(ax, ay, w, h).convertToFormat(QImage::Format_RGB32) ==
               b.copy(bx, by, w, h).convertToFormat(QImage::Format_RGB32);
    }
    const QImage& Quadro() const { return janela->Picture1->Image(); }
    const QImage& Folha() const { return janela->Picture9->Image(); }

    plat::testing::FakeServices fakes;
    std::unique_ptr<ModTessalyne> modulo = std::make_unique<ModTessalyne>();
    std::unique_ptr<Tessalyne> janela;
};

}  // namespace tessalyne::teste
