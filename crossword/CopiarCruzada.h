// The Edit menu's copies: the board, the hints and the solution on the clipboard as bitmaps, metafiles and text.
#pragma once

#include <QString>
#include <QWidget>

#include "crossword/ZadoriraModulo.h"
#include "platform/Canvas.h"

class CommonDialogCls;

namespace plat {
class PictureBox;
}
namespace ctl {
class WMFctl;
}

namespace zadorira {

// What the copy commands need of the main window.
class JanelaCopiar {
public:
    virtual ~JanelaCopiar() = default;
    // Owner of the colour dialog.
    virtual QWidget* Janela() = 0;
    // The program's one dialog object.
    virtual CommonDialogCls& Dialogo() = 0;
    // Hidden surfaces: 360 x 408 pixels for the board and the hints, 209 x 275 for the solution.
    virtual plat::PictureBox& PicCopiar() = 0;
    virtual plat::PictureBox& PicCopiarSolucao() = 0;
    // The window's metafile recorder.
    virtual ctl::WMFctl& WMF() = 0;
    // Brings the menu's check marks up to date after the solution has been given away.
    virtual void CheckMenu() = 0;
};

// The time penalty for giving the solution away, once per game: asks when it was not taken yet, and on Yes
// marks the solution as shown and moves the start time back. False when the player declined.
bool CobrarPenalidadeSolucao(ZadoriraModulo& modulo, JanelaCopiar& janela);

// The empty board into a metafile's canvas, through the recorder's font, fill colour and fill style.
void DesenharCruzadaWMF(plat::Canvas& P_hDC, ctl::WMFctl& wmf, const ZadoriraModulo& modulo);

void CopiarComoFigura(ZadoriraModulo& modulo, JanelaCopiar& janela);
void CopiarComoWMF(ZadoriraModulo& modulo, JanelaCopiar& janela);
// P_Tipo "BMP" or "WMF", in any case; any other copies nothing once the penalty is settled.
void CopiarSolucao(ZadoriraModulo& modulo, JanelaCopiar& janela, const QString& P_Tipo);

// ---- The menu commands ----
void menuEditarCopiarCruzadaFigura_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);
void menuEditarCopiarCruzadaWMF_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);
void menuEditarCopiarCruzadaCor_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);
void menuEditarCopiarDicasFigura_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);
void menuEditarCopiarDicasTexto_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);
void menuEditarCopiarSolucaoBMP_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);
void menuEditarCopiarSolucaoWMF_Click(ZadoriraModulo& modulo, JanelaCopiar& janela);

// The hints as text: "a. " and the hint of the current difficulty, each line ended by CR LF.
QString TextoDicas(const ZadoriraModulo& modulo);

}  // namespace zadorira
