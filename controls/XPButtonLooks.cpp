// The owner-drawn button's fourteen looks in their normal, hover, pressed and disabled states.
#include <cmath>

#include "controls/XPButtonCtl.h"

namespace ctl {

using plat::OleColor;

void XPButtonCtl::Redesenhar(int estado, bool forcar) {
    // A checked two-state button always looks pressed.
    if (checkBoxBehaviour_ && value_) estado = 2;
    if (!(forcar || caption_ != ultimaLegenda_ || estado != estadoAtual_)) return;
    if (altura_ == 0 || !desenhoLiberado_) return;
    estadoAtual_ = estado;
    ultimaLegenda_ = caption_;
    PintarTudo(estado);
    ++paintCount_;
    update();
}

void XPButtonCtl::PintarTudo(int estado) {
    image_.fill(plat::ToQColor(cores_.face));
    // Under the control's own colours the hover look is the whole look painted in the hover background.
    const bool hoverColours = mouseEmCima_ && colorScheme_ == 2;
    const OleColor remembered = backColor_;
    if (hoverColours) {
        backColor_ = backOver_;
        CalcularCores();
    }
    DesenharRetangulo(0, 0, largura_, altura_, cores_.face, false);
    if (!enabled_) LookDisabled();
    else if (estado == 2) LookPressed();
    else LookNormal();
    if (hoverColours) {
        backColor_ = remembered;
        CalcularCores();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Shared steps

void XPButtonCtl::TextHover() { DesenharTexto(mouseEmCima_ ? 1 : 0); }

void XPButtonCtl::Corners(OleColor c) {
    const int W = largura_, H = altura_;
    DesenharPonto(1, 1, c);
    DesenharPonto(1, H - 2, c);
    DesenharPonto(W - 2, 1, c);
    DesenharPonto(W - 2, H - 2, c);
}

// One line per row, each darker than the last by amount in all over the height.
void XPButtonCtl::Gradient(OleColor b, int amount, bool proporcional) {
    const int W = largura_, H = altura_;
    const float step = static_cast<float>(amount) / static_cast<float>(H);
    for (int i = 1; i <= H; ++i) {
        const int q = static_cast<int>(std::nearbyint(-step * static_cast<float>(i)));
        DesenharLinha(0, i, W, i, AjustarCor(b, q, proporcional));
    }
}

void XPButtonCtl::XPFrame() {
    DesenharRetangulo(0, 0, largura_, altura_, plat::RGB(0, 60, 115), true);
    Corners(plat::RGB(16, 77, 123));
}

void XPButtonCtl::Frame4(int estilo) {
    const int W = largura_, H = altura_;
    const Cores& k = cores_;
    if (estilo < 0) TextHover();
    else DesenharTexto(estilo);
    DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
    Corners(k.sombraEscura);
    DesenharLinha(1, 2, 2, 0, k.face);
    DesenharLinha(3, 2, W - 3, 2, k.realce);
    DesenharLinha(2, 2, 2, H - 3, k.realce);
    DesenharPonto(3, 3, k.realce);
    DesenharLinha(W - 3, 1, W - 3, H - 3, k.face);
    DesenharLinha(1, H - 3, W - 3, H - 3, k.face);
    DesenharPonto(W - 4, H - 4, k.face);
    DesenharLinha(W - 2, 2, W - 2, H - 2, k.sombra);
    DesenharLinha(2, H - 2, W - 2, H - 2, k.sombra);
    DesenharPonto(W - 3, H - 3, k.sombra);
}

void XPButtonCtl::CaptionFrame() {
    if (!temFoco_ || !showFocusRect_) return;
    DesenharRetangulo(retTexto_.left - 2, retTexto_.top - 1, larguraTexto_ + 4, alturaTexto_ + 2,
                      plat::RGB(153, 153, 204), true);
}

// ---------------------------------------------------------------------------------------------------------------
// Normal look, with its hover variant

void XPButtonCtl::LookNormal() {
    const int W = largura_, H = altura_;
    const Cores& k = cores_;
    auto A = [this](OleColor c, int q) { return AjustarCor(c, q); };
    auto P = [this](OleColor c, int q) { return AjustarCor(c, q, true); };
    switch (buttonType_) {
    case 1:
        TextHover();
        DesenharBorda(k.realce, k.sombra, k.realce, k.sombra, -1, false);
        DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 2:
        TextHover();
        if (DisplayAsDefault() && showFocusRect_) {
            DesenharBorda(k.realce, k.sombraEscura, k.luz, k.sombra, -1, false);
            DesenharFoco();
            DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
        } else {
            DesenharBorda(k.realce, k.sombraEscura, k.luz, k.sombra, 0, false);
        }
        DesenharFigura(0);
        break;
    case 3: {
        Gradient(k.faceClara, 25, true);
        TextHover();
        XPFrame();
        if (mouseEmCima_) {
            DesenharRetangulo(1, 2, W - 2, H - 4, plat::RGB(255, 178, 49), true);
            DesenharLinha(2, H - 2, W - 2, H - 2, plat::RGB(231, 150, 0));
            DesenharLinha(2, 1, W - 2, 1, plat::RGB(255, 243, 206));
            DesenharLinha(1, 2, W - 1, 2, plat::RGB(255, 219, 140));
            DesenharLinha(2, 3, 2, H - 3, plat::RGB(255, 203, 107));
            DesenharLinha(W - 3, 3, W - 3, H - 3, plat::RGB(255, 203, 107));
        } else if ((temFoco_ || DisplayAsDefault()) && showFocusRect_) {
            DesenharRetangulo(1, 2, W - 2, H - 4, plat::RGB(140, 174, 231), true);
            DesenharLinha(2, H - 2, W - 2, H - 2, plat::RGB(107, 130, 239));
            DesenharLinha(2, 1, W - 2, 1, plat::RGB(206, 231, 255));
            DesenharLinha(1, 2, W - 1, 2, plat::RGB(189, 215, 247));
            DesenharLinha(2, 3, 2, H - 3, plat::RGB(181, 209, 240));
            DesenharLinha(W - 3, 3, W - 3, H - 3, plat::RGB(181, 209, 240));
        } else {
            const OleColor b = k.faceClara;
            DesenharLinha(2, H - 2, W - 2, H - 2, P(b, -48));
            DesenharLinha(1, H - 3, W - 2, H - 3, P(b, -32));
            DesenharLinha(W - 2, 2, W - 2, H - 2, P(b, -36));
            DesenharLinha(W - 3, 3, W - 3, H - 3, P(b, -24));
            DesenharLinha(2, 1, W - 2, 1, P(b, 16));
            DesenharLinha(1, 2, W - 2, 2, P(b, 10));
            DesenharLinha(1, 2, 1, H - 2, P(b, -5));
            DesenharLinha(2, 3, 2, H - 3, P(b, -10));
        }
        DesenharFigura(0);
        break;
    }
    case 4:
        DesenharRetangulo(1, 1, W - 2, H - 2, k.luz, false);
        Frame4(-1);
        DesenharFigura(0);
        break;
    case 5:
        DesenharRetangulo(1, 1, W - 1, H - 1, A(k.face, 12), false);
        TextHover();
        DesenharRetangulo(1, 1, W - 1, H - 1, k.realce, true);
        DesenharRetangulo(0, 0, W - 1, H - 1, A(k.sombra, -26), true);
        DesenharPonto(1, H - 2, A(k.sombra, 26));
        DesenharPonto(W - 2, 1, A(k.sombra, 26));
        CaptionFrame();
        DesenharFigura(0);
        break;
    case 6:
        TextHover();
        DesenharBorda(A(k.luz, 8), k.sombra, A(k.luz, 8), k.sombra, 0, false);
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 7:
        TextHover();
        DesenharBorda(k.realce, k.sombra, 0, 0, 0, true);
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 8:
        TextHover();
        if (mouseEmCima_) DesenharBorda(k.realce, k.sombra, 0, 0, 0, true);
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 9:
        if (mouseEmCima_) DesenharRetangulo(1, 1, W, H, k.selecaoClara, false);
        TextHover();
        if (mouseEmCima_) DesenharRetangulo(0, 0, W, H, k.selecao, true);
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 11:
        if (copiaFundo_) dc_->BitBlt(0, 0, largura_, altura_, *copiaFundo_, 0, 0, plat::SRCCOPY);
        TextHover();
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 12:
        TextHover();
        if (mouseEmCima_) DesenharBorda(k.realce, k.sombraEscura, k.luz, k.sombra, 0, false);
        DesenharFoco();
        DesenharFigura(0);
        break;
    case 13:
        DesenharElipse(0, 0, W, H, mouseEmCima_ ? k.sombra : k.face, k.face);
        TextHover();
        DesenharFigura(0);
        break;
    case 14:
        if (mouseEmCima_) DesenharRetangulo(0, 0, W, H, k.luz, false);
        else Gradient(k.realce, 58, false);
        if (DisplayAsDefault()) {
            // Bold only for the time of the caption; the host's FontBold stays as it was.
            desenhoLiberado_ = false;
            const bool bold = FontBold();
            SetFontBold(true);
            TextHover();
            if (DisplayAsDefault()) {
                SetFontBold(bold);
                desenhoLiberado_ = true;
            }
        } else {
            TextHover();
        }
        DesenharRetangulo(0, 0, W, H, A(k.sombra, -50), true);
        DesenharRetangulo(1, 1, W - 2, H - 2, A(k.face, -9), true);
        DesenharRetangulo(2, 2, W - 4, 2, k.realce, false);
        DesenharRetangulo(2, 4, 2, H - 6, k.realce, false);
        DesenharFoco();
        DesenharFigura(0);
        break;
    default:  // 10, and types outside 1 to 14: the picture alone
        DesenharFigura(0);
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Pressed look

void XPButtonCtl::LookPressed() {
    const int W = largura_, H = altura_;
    Cores& k = cores_;
    auto A = [this](OleColor c, int q) { return AjustarCor(c, q); };
    auto P = [this](OleColor c, int q) { return AjustarCor(c, q, true); };
    switch (buttonType_) {
    case 1:
        DesenharTexto(2);
        DesenharBorda(k.sombra, k.realce, k.sombra, k.realce, -1, false);
        DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
        DesenharFoco();
        DesenharFigura(1);
        break;
    case 2:
        DesenharTexto(2);
        if (DisplayAsDefault() && showFocusRect_) {
            DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
            DesenharRetangulo(1, 1, W - 2, H - 2, k.sombra, true);
            DesenharFoco();
        } else {
            DesenharBorda(k.sombraEscura, k.realce, k.sombra, k.luz, 0, false);
        }
        DesenharFigura(1);
        break;
    case 3: {
        const OleColor b = P(k.faceClara, -32);
        // Darkest at the top.
        const float step = 25.0f / static_cast<float>(H);
        for (int i = 1; i <= H; ++i) {
            const int q = static_cast<int>(std::nearbyint(-step * static_cast<float>(i)));
            DesenharLinha(0, H - i, W, H - i, P(b, q));
        }
        DesenharTexto(2);
        XPFrame();
        DesenharLinha(2, H - 2, W - 2, H - 2, P(b, 16));
        DesenharLinha(1, H - 3, W - 2, H - 3, P(b, 10));
        DesenharLinha(W - 2, 2, W - 2, H - 2, P(b, 5));
        DesenharLinha(W - 3, 3, W - 3, H - 3, k.faceClara);
        DesenharLinha(2, 1, W - 2, 1, P(b, -32));
        DesenharLinha(1, 2, W - 2, 2, P(b, -24));
        DesenharLinha(1, 2, 1, H - 2, P(b, -32));
        DesenharLinha(2, 2, 2, H - 2, P(b, -22));
        DesenharFigura(1);
        break;
    }
    case 4:
        DesenharRetangulo(1, 1, W - 2, H - 2, A(k.sombra, -16), false);
        k.faceClara = A(k.sombra, -16);
        DesenharTexto(2);
        k.faceClara = A(k.face, 48);
        DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
        DesenharRetangulo(1, 1, W - 2, H - 2, A(k.sombra, -64), true);
        DesenharRetangulo(2, 2, W - 4, H - 4, A(k.sombra, -32), true);
        DesenharPonto(2, 2, A(k.sombra, -64));
        DesenharPonto(3, 3, A(k.sombra, -32));
        Corners(k.sombraEscura);
        DesenharLinha(W - 3, 1, W - 3, H - 3, k.sombra);
        DesenharLinha(1, H - 3, W - 2, H - 3, k.sombra);
        DesenharPonto(W - 4, H - 4, k.sombra);
        DesenharLinha(W - 2, 3, W - 2, H - 2, A(k.sombra, -16));
        DesenharLinha(3, H - 2, W - 2, H - 2, A(k.sombra, -16));
        DesenharLinha(W - 2, H - 3, W - 4, H - 1, A(k.sombra, -32));
        DesenharPonto(2, H - 2, A(k.sombra, -32));
        DesenharPonto(W - 2, 2, A(k.sombra, -32));
        DesenharFigura(1);
        break;
    case 5:
        DesenharRetangulo(1, 1, W - 2, H - 2, A(k.sombra, 16), false);
        DesenharRetangulo(0, 0, W - 1, H - 1, A(k.sombra, -26), true);
        DesenharLinha(W - 1, 1, W - 1, H, k.realce);
        DesenharLinha(1, H - 1, W - 1, H - 1, k.realce);
        Legenda(retTexto_, k.textoSobre);
        CaptionFrame();
        DesenharFigura(1);
        break;
    case 6:
        DesenharTexto(2);
        DesenharBorda(k.sombra, A(k.luz, 8), k.sombra, A(k.luz, 8), 0, false);
        DesenharFoco();
        DesenharFigura(1);
        break;
    case 7:
    case 8:
        DesenharTexto(2);
        DesenharBorda(k.sombra, k.realce, 0, 0, 0, true);
        DesenharFoco();
        DesenharFigura(1);
        break;
    case 9:
        if (mouseEmCima_)
            DesenharRetangulo(0, 0, W, H,
                              colorScheme_ == 2 ? A(k.selecaoClara, -32) : xpbutton::ClarearCor(k.selecao, 128),
                              false);
        DesenharTexto(2);
        DesenharRetangulo(0, 0, W, H, k.selecao, true);
        DesenharFoco();
        DesenharFigura(1);
        break;
    case 11:
        if (copiaFundo_) dc_->BitBlt(0, 0, largura_, altura_, *copiaFundo_, 0, 0, plat::SRCCOPY);
        DesenharTexto(2);
        DesenharFoco();
        DesenharFigura(1);
        break;
    case 12:
        DesenharTexto(2);
        DesenharBorda(k.sombraEscura, k.realce, k.sombra, k.luz, 0, false);
        DesenharFoco();
        DesenharFigura(1);
        break;
    case 13:
        DesenharElipse(0, 0, W, H, k.sombraEscura, A(k.face, -32));
        DesenharTexto(2);
        DesenharFigura(1);
        break;
    case 14:
        DesenharRetangulo(1, 1, W, H, A(k.face, -9), false);
        DesenharRetangulo(0, 0, W, H, A(k.sombra, -48), true);
        DesenharLinha(2, H - 2, W - 2, H - 2, k.realce);
        DesenharLinha(W - 2, 2, W - 2, H - 1, k.realce);
        DesenharTexto(7);
        DesenharFoco();
        DesenharFigura(1);
        break;
    default:
        DesenharFigura(1);
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Disabled look: no focus rectangle

void XPButtonCtl::LookDisabled() {
    const int W = largura_, H = altura_;
    const Cores& k = cores_;
    auto A = [this](OleColor c, int q) { return AjustarCor(c, q); };
    auto P = [this](OleColor c, int q) { return AjustarCor(c, q, true); };
    switch (buttonType_) {
    case 1:
        DesenharTexto(3);
        DesenharBorda(k.realce, k.sombra, k.realce, k.sombra, -1, false);
        DesenharRetangulo(0, 0, W, H, k.sombraEscura, true);
        break;
    case 2:
        DesenharTexto(3);
        DesenharBorda(k.realce, k.sombraEscura, k.luz, k.sombra, 0, false);
        break;
    case 3:
        DesenharRetangulo(0, 0, W, H, P(k.faceClara, -24), false);
        DesenharTexto(5);
        DesenharRetangulo(0, 0, W, H, P(k.faceClara, -84), true);
        Corners(P(k.faceClara, -72));
        break;
    case 4:
        DesenharRetangulo(1, 1, W - 2, H - 2, k.luz, false);
        Frame4(3);
        break;
    case 5:
        DesenharTexto(4);
        DesenharRetangulo(0, 0, W, H, k.sombra, true);
        break;
    case 6:
        DesenharTexto(4);
        DesenharBorda(A(k.luz, 8), k.sombra, A(k.luz, 8), k.sombra, 0, false);
        break;
    case 7:
        DesenharTexto(3);
        DesenharBorda(k.realce, k.sombra, 0, 0, 0, true);
        break;
    case 8:
    case 12:
    case 13:
        DesenharTexto(3);
        break;
    case 9:
        DesenharTexto(4);
        break;
    case 11:
        if (copiaFundo_) dc_->BitBlt(0, 0, largura_, altura_, *copiaFundo_, 0, 0, plat::SRCCOPY);
        DesenharTexto(3);
        break;
    case 14:
        Gradient(k.realce, 58, false);
        DesenharRetangulo(0, 0, W, H, A(k.sombra, -50), true);
        DesenharRetangulo(1, 1, W - 2, H - 2, A(k.face, -9), true);
        DesenharRetangulo(2, 2, W - 4, 2, k.realce, false);
        DesenharRetangulo(2, 4, 2, H - 6, k.realce, false);
        DesenharTexto(6);
        break;
    default:  // 10 and types outside 1 to 14
        break;
    }
    DesenharFigura(2);
}

}  // namespace ctl
