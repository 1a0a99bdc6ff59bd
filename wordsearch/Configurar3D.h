// The buttons-style dialog: the colours of the buttons, their letters and the found words, with a preview.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "platform/Canvas.h"
#include "wordsearch/CPmodulo.h"

class QGroupBox;

namespace plat {
class PictureBox;
}
namespace ctl {
class XPButtonCtl;
}

namespace ruvuzeze {

class CacaRuvuzeze;

// The preview's sample, [column][row] from 1: 9 columns by 3 rows, row 2 spelling the found word.
using Amostra3D = std::array<std::array<char, 4>, 10>;

// The buttons-style preview over a 145 x 49 canvas: raised cells, row 2 pressed, in the stored grid font.
void DesenharExemplo3D(plat::Canvas& dc, std::int32_t cor3D, std::int32_t corLetra3D, std::int32_t corSolucao3D,
                       const QString& fonteNome, std::int32_t fonteTamanho, const Amostra3D& letras);

class Configurar3D : public QDialog {
    Q_OBJECT
public:
    // The defaults, as the settings store has them.
    static constexpr std::int32_t Cor3DPadrao = 0x804000;
    static constexpr std::int32_t CorLetra3DPadrao = 0xC0C0C0;
    static constexpr std::int32_t CorSolucao3DPadrao = 0;

    // Builds the window and runs its load handler.
    explicit Configurar3D(CacaRuvuzeze& janela);
    ~Configurar3D() override;

    // ---- Handlers ----
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void btnPadrao_Click();
    void Picture1_DblClick();
    void ExibirExemplo();

    // ---- State, for hosts and tests ----
    std::int32_t Cor3D() const { return cor3D_; }
    std::int32_t CorLetra3D() const { return corLetra3D_; }
    std::int32_t CorSolucao3D() const { return corSolucao3D_; }
    const Amostra3D& Amostra() const { return amostra_; }

    // ---- Controls ----
    QGroupBox* Frame1 = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;
    ctl::XPButtonCtl* Command2 = nullptr;
    ctl::XPButtonCtl* Command5 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    ctl::XPButtonCtl* btnPadrao = nullptr;
    ctl::XPButtonCtl* Command3 = nullptr;
    ctl::XPButtonCtl* Command4 = nullptr;

public slots:
    // Esc and the close box do what "&Cancelar" does.
    void reject() override;

private:
    void CriarControles();
    void Form_Load();
    void HabilitarAplicar();
    std::int32_t EscolherCor(std::int32_t cor);

    CacaRuvuzeze& janela_;
    CPmodulo& modulo_;
    std::int32_t cor3D_ = 0;
    std::int32_t corLetra3D_ = 0;
    std::int32_t corSolucao3D_ = 0;
    Amostra3D amostra_{};
    bool fechado_ = false;
};

}  // namespace ruvuzeze
