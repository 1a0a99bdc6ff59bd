// The fixture of the window tests: a temporary program folder, the fakes, and the main window started in it.
#pragma once

#include <QAction>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include "controls/Autor.h"
#include "platform/PictureBox.h"
#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/Pinolo.h"
#include "testing/FileHelpers.h"
#include "testing/Fakes.h"

namespace pinolo::teste {

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Pinolo";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void TearDown() override { ctl::Autor::Descarregar(); }
    void Guardar(const char* chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave), valor);
    }
    std::optional<QString> Guardado(const char* chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave));
    }
    void Iniciar() {
        janela = std::make_unique<Pinolo>(modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    QString CaminhoDat() const { return fakes.shell.programFolder + "/Pinolo.Dat"; }
    QByteArray Dat() const { return plat::testing::ReadBytes(CaminhoDat()); }
    // The surface's colour at (x, y) as &HBBGGRR.
    plat::OleColor Ponto(int x, int y) const { return static_cast<plat::OleColor>(janela->Superficie->Point(x, y)); }
    QRgb Folha(int x, int y) const { return janela->Picture1->Image().pixel(x, y) & 0xFFFFFF; }
    // The custom items the menu shows.
    QStringList Nomes() const {
        QStringList nomes;
        for (int k = 0; k < MaxPersonalizados; ++k)
            if (janela->ItemPersonalizado(k)->isVisible()) nomes << janela->ItemPersonalizado(k)->text();
        return nomes;
    }
    // Clicks the centre of cell (c, r).
    void Clicar(int c, int r) { janela->Form_MouseDown(plat::vbLeftButton, 0, 32 * c + 16, 32 * r + 16); }

    plat::testing::FakeServices fakes;
    PinoloModulo modulo;
    std::unique_ptr<Pinolo> janela;
};

// n records named "Jogo k", each a standard board.
inline QByteArray Arquivo(int n) {
    QByteArray bytes;
    Casas casas;
    JogoPadrao(casas);
    for (int k = 0; k < n; ++k) GravarRegistro(bytes, k, QStringLiteral("Jogo %1").arg(k), casas);
    return bytes;
}

inline QRgb Rgb(plat::OleColor c) { return plat::ToQRgb(c) & 0xFFFFFF; }

}  // namespace pinolo::teste
