// The custom-style dialog: frame, grid lines, letter colours, bold and shade, with a live preview; and what the
// style dialogs share (their buttons, their place on the screen, the drawing primitives, the letter shade).
#pragma once

#include <QDialog>
#include <QRect>

#include <array>
#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "wordsearch/CPmodulo.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace plat {
class PictureBox;
}
namespace ctl {
class XPButtonCtl;
}

namespace ruvuzeze {

class CacaRuvuzeze;

// ---- Shared by the style dialogs ----

// A dialog button laid out in twips, as the dialogs were designed.
ctl::XPButtonCtl* BotaoEstilo(QWidget* pai, const char* nome, const QString& legenda, QRect twips);
// A rectangle in twips as pixels.
QRect Twips(int esquerda, int topo, int largura, int altura);
// Puts a dialog at the place its load handler asks for, moved back onto the screen when it would leave it.
void PosicionarDialogo(QWidget* dialogo, int esquerdaTwips, int topoTwips);
// The dialogs' window flags: a fixed single border with only the close box.
Qt::WindowFlags BordaFixa();

// The previews' letters stand at fixed places, not centred as the grid's: text in the selected font on a
// transparent background, its top left at (x, y).
void Texto(plat::Canvas& dc, int x, int y, const QString& texto, plat::OleColor cor);

// The letter shade of the custom style: halved when a component is above 128, else 96 lighter.
std::int32_t SombraCor(std::int32_t cor);

// A random capital from "A" to "Y", as the previews fill their samples.
char LetraAleatoria();

// ---- The custom-style dialog ----

// The preview's sample, [column][row] from 1: 9 columns by 6 rows.
using AmostraTela = std::array<std::array<char, 7>, 10>;

// The custom-style preview of the working fields over a 161 x 115 canvas, in the stored grid font.
void DesenharExemploTela(plat::Canvas& dc, const TipoTelaCP& campos, const QString& fonteNome,
                         std::int32_t fonteTamanho, const AmostraTela& letras);

class ConfigurarTela : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load handler.
    explicit ConfigurarTela(CacaRuvuzeze& janela);
    ~ConfigurarTela() override;

    // ---- Handlers ----
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void ExibirExemplo();

    // ---- State, for hosts and tests ----
    const TipoTelaCP& Campos() const { return campos_; }
    bool Aplicado() const { return aplicado_; }
    const AmostraTela& Amostra() const { return amostra_; }

    // ---- Controls ----
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    ctl::XPButtonCtl* Command1 = nullptr;
    ctl::XPButtonCtl* Command2 = nullptr;
    QLabel* Label1 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    ctl::XPButtonCtl* Command3 = nullptr;
    ctl::XPButtonCtl* Command4 = nullptr;
    ctl::XPButtonCtl* Command7 = nullptr;
    ctl::XPButtonCtl* Command5 = nullptr;
    ctl::XPButtonCtl* Command6 = nullptr;

public slots:
    // Esc and the close box do what "&Cancelar" does.
    void reject() override;

private:
    void CriarControles();
    void Form_Load();
    void Form_Unload();
    void HabilitarAplicar();
    // PickColor on the shared dialog; -1 when cancelled.
    std::int32_t EscolherCor(std::int32_t cor);

    CacaRuvuzeze& janela_;
    CPmodulo& modulo_;
    TipoTelaCP campos_;
    AmostraTela amostra_{};
    bool aplicado_ = false;
    bool descarregado_ = false;
};

}  // namespace ruvuzeze
