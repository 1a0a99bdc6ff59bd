// The owner-drawn button's painting toolkit: working colours, layout, caption, pictures, window shape, background.
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "controls/XPButtonCtl.h"
#include "platform/Cp1252.h"
#include "platform/PictureBox.h"

namespace ctl {

using plat::OleColor;

namespace xpbutton {

OleColor AjustarCor(OleColor c, int quantidade, bool proporcional, bool softBevel) {
    if (softBevel) quantidade /= 2;  // toward zero, as integer division does
    int vermelho = static_cast<int>(c & 0xFF);
    int verde = static_cast<int>((c >> 8) & 0xFF);
    int azul = static_cast<int>((c >> 16) & 0xFF);
    azul += proporcional ? (azul * quantidade) / 192 : quantidade;
    verde += quantidade;
    vermelho += quantidade;
    if (quantidade > 0) {
        vermelho = std::min(vermelho, 255);
        verde = std::min(verde, 255);
        azul = std::min(azul, 255);
    } else if (quantidade < 0) {
        vermelho = std::max(vermelho, 0);
        verde = std::max(verde, 0);
        azul = std::max(azul, 0);
    }
    return static_cast<OleColor>(vermelho) + static_cast<OleColor>(verde) * 256 + static_cast<OleColor>(azul) * 65536;
}

OleColor ClarearCor(OleColor c, int nivel) {
    auto lift = [nivel](int x) { return std::min(255, nivel + x * (255 - nivel) / 255); };
    return plat::RGB(lift(static_cast<int>(c & 0xFF)), lift(static_cast<int>((c >> 8) & 0xFF)),
                     lift(static_cast<int>((c >> 16) & 0xFF)));
}

int Cinza(int red, int green, int blue) {
    return static_cast<int>(std::nearbyint(0.59 * green + std::nearbyint(0.3 * red) + 0.11 * blue));
}

}  // namespace xpbutton

OleColor XPButtonCtl::AjustarCor(OleColor c, int quantidade, bool proporcional) const {
    return xpbutton::AjustarCor(c, quantidade, proporcional, softBevel_);
}

// ---------------------------------------------------------------------------------------------------------------
// Colours

void XPButtonCtl::CalcularCores() {
    auto sys = [](int index) { return plat::SystemColorValue(index); };
    Cores& k = cores_;
    switch (colorScheme_) {
    case 2:
        k.face = plat::ResolveColor(backColor_);
        k.texto = plat::ResolveColor(foreColor_);
        k.textoSobre = plat::ResolveColor(foreOver_);
        k.sombra = AjustarCor(k.face, -64);
        k.luz = AjustarCor(k.face, 31);
        k.realce = AjustarCor(k.face, 47);
        k.sombraEscura = AjustarCor(k.face, -192);
        k.selecao = AjustarCor(k.face, -128);
        k.selecaoClara = k.face;
        break;
    case 3:
        k.face = plat::RGB(192, 192, 192);
        k.texto = 0;
        k.textoSobre = 0;
        k.sombra = plat::RGB(128, 128, 128);
        k.luz = plat::RGB(223, 223, 223);
        k.realce = plat::RGB(255, 255, 255);
        k.sombraEscura = 0;
        k.selecao = plat::RGB(0, 0, 128);
        k.selecaoClara = plat::RGB(173, 173, 209);
        break;
    case 4: {
        // The colours of a device context freshly obtained for the parent window: its defaults.
        QImage probe(1, 1, QImage::Format_RGB32);
        const plat::RasterCanvas fresh(probe);
        k.face = fresh.BkColor();
        k.texto = fresh.TextColor();
        k.textoSobre = k.texto;
        k.sombra = AjustarCor(k.face, -64);
        k.luz = AjustarCor(k.face, 31);
        k.realce = AjustarCor(k.face, 47);
        k.sombraEscura = AjustarCor(k.face, -192);
        k.selecao = sys(13);
        k.selecaoClara = xpbutton::ClarearCor(k.selecao, 176);
        break;
    }
    default:
        k.face = sys(15);
        k.texto = sys(18);
        k.textoSobre = k.texto;
        k.sombra = sys(16);
        k.luz = sys(22);
        k.realce = sys(20);
        k.sombraEscura = sys(21);
        k.selecao = sys(13);
        k.selecaoClara = xpbutton::ClarearCor(k.selecao, 176);
        break;
    }
    k.mascara = plat::ResolveColor(maskColor_);
    k.faceClara = AjustarCor(k.face, 48, buttonType_ == 3);
}

// ---------------------------------------------------------------------------------------------------------------
// Layout

void XPButtonCtl::MedirFigura() {
    figuraLargura_ = pictureNormal_.IsNull() ? 0 : pictureNormal_.Width();
    figuraAltura_ = pictureNormal_.IsNull() ? 0 : pictureNormal_.Height();
}

void XPButtonCtl::CalcularLayout() {
    const int W = largura_, H = altura_, fl = figuraLargura_, fa = figuraAltura_;
    plat::Rect r = retTexto_;
    switch (picturePosition_) {
    case 0: r = {fl + 1, 1, W - 2, H - 2}; break;
    case 1: r = {1, 1, W - fl - 2, H - 2}; break;
    case 2: r = {1, fa + 1, W - 2, H - 2}; break;
    case 3: r = {1, 1, W - 2, H - fa - 2}; break;
    case 4: r = {1, 1, W - 2, H - 2}; break;
    default: break;
    }
    dc_->SelectFont(font_);
    dc_->DrawText(LegendaAnsi(), r, plat::DT_CALCRECT | plat::DT_WORDBREAK);
    larguraTexto_ = r.right - r.left;
    alturaTexto_ = r.bottom - r.top;
    int dx = 0, dy = 0;
    switch (picturePosition_) {
    case 1: dx = (W - fl - r.right - 4) / 2; dy = (H - r.bottom) / 2; break;
    case 3: dx = (W - r.right) / 2; dy = (H - fa - r.bottom - 4) / 2; break;
    case 0: case 2: case 4: dx = (W - r.right) / 2; dy = (H - r.bottom) / 2; break;
    default: break;
    }
    r.Offset(dx, dy);
    retTexto_ = r;
    retTextoDeslocado_ = r;
    retTextoDeslocado_.Offset(1, 1);
    PosicionarFigura();
}

void XPButtonCtl::PosicionarFigura() {
    if (pictureNormal_.IsNull() && pictureOver_.IsNull()) return;
    const int W = largura_, H = altura_, fl = figuraLargura_, fa = figuraAltura_;
    if (!caption_.trimmed().isEmpty() && picturePosition_ != 4) {
        switch (picturePosition_) {
        case 0: figuraX_ = retTexto_.left - fl - 4; figuraY_ = (H - fa) / 2; break;
        case 1: figuraX_ = retTexto_.right + 4; figuraY_ = (H - fa) / 2; break;
        case 2: figuraX_ = (W - fl) / 2; figuraY_ = retTexto_.top - fa - 2; break;
        case 3: figuraX_ = (W - fl) / 2; figuraY_ = retTexto_.bottom + 2; break;
        default: break;
        }
    } else {
        figuraX_ = (W - fl) / 2;
        figuraY_ = (H - fa) / 2;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Primitives

void XPButtonCtl::DesenharRetangulo(int x, int y, int l, int a, OleColor cor, bool soContorno) {
    const plat::Rect r{x, y, x + l, y + a};
    if (soContorno) dc_->FrameRect(r, plat::Brush::SolidColor(cor));
    else dc_->FillRect(r, plat::Brush::SolidColor(cor));
}

void XPButtonCtl::DesenharLinha(int x1, int y1, int x2, int y2, OleColor cor) {
    const plat::SelectedPen pen(*dc_, {plat::PenStyle::Solid, 1, cor});
    dc_->MoveTo(x1, y1);
    dc_->LineTo(x2, y2);
}

void XPButtonCtl::DesenharPonto(int x, int y, OleColor cor) { dc_->SetPixel(x, y, cor); }

void XPButtonCtl::DesenharElipse(int x, int y, int l, int a, OleColor corBorda, OleColor corFundo) {
    const plat::SelectedPen pen(*dc_, {plat::PenStyle::Solid, 2, corBorda});
    const plat::SelectedBrush brush(*dc_, plat::Brush::SolidColor(corFundo));
    dc_->Ellipse(x, y, x + l, y + a);
}

void XPButtonCtl::DesenharBorda(OleColor c1, OleColor c2, OleColor c3, OleColor c4, int d, bool simples) {
    const int a = std::abs(d);
    const int xd = largura_ + d - 1;
    const int yb = altura_ + d - 1;
    const plat::Pen old = dc_->SelectPen({plat::PenStyle::Solid, 1, c1});
    dc_->MoveTo(a, yb);
    dc_->LineTo(a, a);
    dc_->LineTo(xd, a);
    dc_->SelectPen({plat::PenStyle::Solid, 1, c2});
    dc_->LineTo(xd, yb);
    dc_->LineTo(a - 1, yb);
    dc_->MoveTo(a + 1, yb - 1);
    if (!simples) {
        dc_->SelectPen({plat::PenStyle::Solid, 1, c3});
        dc_->LineTo(a + 1, a + 1);
        dc_->LineTo(xd - 1, a + 1);
        dc_->SelectPen({plat::PenStyle::Solid, 1, c4});
        dc_->LineTo(xd - 1, yb - 1);
        dc_->LineTo(a, yb - 1);
    }
    dc_->SelectPen(old);
}

void XPButtonCtl::DesenharFoco() {
    if (!showFocusRect_ || !temFoco_) return;
    dc_->SetTextColor(cores_.texto);
    dc_->DrawFocusRect(retFoco_);
}

// ---------------------------------------------------------------------------------------------------------------
// Caption

void XPButtonCtl::Legenda(const plat::Rect& ret, OleColor cor) {
    dc_->SelectFont(font_);
    dc_->SetBkMode(plat::BkMode::Transparent);
    dc_->SetTextColor(cor);
    plat::Rect r = ret;
    dc_->DrawText(LegendaAnsi(), r, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_WORDBREAK);
}

// The caption as the 8-bit code page holds it: characters it lacks show as "?".
QString XPButtonCtl::LegendaAnsi() const { return plat::FromCp1252(plat::ToCp1252(caption_)); }

void XPButtonCtl::DesenharTexto(int estilo) {
    estiloTexto_ = estilo;
    const Cores& k = cores_;
    switch (estilo) {
    case 0:
        DesenharEfeitoTexto(retTexto_);
        Legenda(retTexto_, k.texto);
        break;
    case 1:
        DesenharEfeitoTexto(retTexto_);
        Legenda(retTexto_, k.textoSobre);
        break;
    case 2:
        DesenharEfeitoTexto(retTextoDeslocado_);
        Legenda(retTextoDeslocado_, buttonType_ == 4 ? k.luz : k.textoSobre);
        break;
    case 3:
        Legenda(retTextoDeslocado_, k.realce);
        Legenda(retTexto_, k.sombra);
        break;
    case 4:
        Legenda(retTexto_, k.sombra);
        break;
    case 5:
        Legenda(retTexto_, AjustarCor(k.faceClara, -104, true));
        break;
    case 6:
        Legenda(retTextoDeslocado_, k.realce);
        Legenda(retTexto_, k.face);
        break;
    case 7:
        Legenda(retTextoDeslocado_, AjustarCor(k.sombra, -50));
        Legenda(retTexto_, k.realce);
        break;
    default: break;
    }
}

void XPButtonCtl::DesenharEfeitoTexto(const plat::Rect& ret) {
    if (specialEffect_ <= 0) return;
    OleColor base = cores_.face;
    if (buttonType_ == 3 || buttonType_ == 4 || buttonType_ == 14) base = cores_.faceClara;
    else if (buttonType_ == 9 && estadoAtual_ == 0 && mouseEmCima_ && colorScheme_ != 2) base = cores_.selecaoClara;
    plat::Rect below = ret;
    below.Offset(1, 1);
    Legenda(below, AjustarCor(base, specialEffect_ == 2 ? 40 : -40));
    if (specialEffect_ < 3) {
        plat::Rect above = ret;
        above.Offset(-1, -1);
        Legenda(above, AjustarCor(base, specialEffect_ == 2 ? -40 : 40));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Pictures

void XPButtonCtl::PintarFigura(int x, int y, int l, int a, const plat::Picture& figura, OleColor transparente,
                               long tinta, bool pularClaros, bool cinza, bool misturar) {
    if (l <= 0 || a <= 0 || figura.IsNull() || image_.isNull()) return;
    // An icon is first laid on the mask colour, so its transparent parts take that colour.
    QImage source;
    if (figura.Type() == plat::PictureType::Bitmap) {
        source = figura.Image().convertToFormat(QImage::Format_RGB32);
    } else {
        source = QImage(l, a, QImage::Format_RGB32);
        source.fill(plat::ToQColor(maskColor_));
        QPainter p(&source);
        p.drawImage(0, 0, figura.Image());
    }
    const long transp = useMaskColor_ ? static_cast<long>(transparente) : -1;
    const QRgb tint = tinta > 0 ? plat::ToQRgb(static_cast<OleColor>(tinta)) : qRgb(0, 0, 0);
    for (int row = 0; row < a && row < source.height(); ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= image_.height()) continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        QRgb* dst = reinterpret_cast<QRgb*>(image_.scanLine(ty));
        for (int col = 0; col < l && col < source.width(); ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= image_.width()) continue;
            const QRgb s = src[col];
            const int r = qRed(s), g = qGreen(s), b = qBlue(s);
            if (static_cast<long>(plat::RGB(r, g, b)) == transp) continue;
            QRgb& f = dst[tx];
            if (tinta >= 0) {
                if (pularClaros && r + g + b > 384) continue;
                f = tint;
            } else if (cinza) {
                const int v = xpbutton::Cinza(r, g, b);
                f = qRgb(v, v, v);
            } else if (misturar) {
                f = qRgb((2 * r + qRed(f)) / 3, (2 * g + qGreen(f)) / 3, (2 * b + qBlue(f)) / 3);
            } else {
                f = qRgb(r, g, b);
            }
        }
    }
}

void XPButtonCtl::DesenharEfeitoFigura(int d, const plat::Picture& figura) {
    if (specialEffect_ <= 0) return;
    OleColor base = cores_.face;
    if (buttonType_ == 3) base = cores_.faceClara;
    else if (d == -1 && colorScheme_ != 2) base = cores_.selecaoClara;
    const int fl = figuraLargura_, fa = figuraAltura_;
    PintarFigura(figuraX_ + d + 1, figuraY_ + d + 1, fl, fa, figura, cores_.mascara,
                 AjustarCor(base, specialEffect_ == 2 ? 40 : -40), false, false, false);
    if (specialEffect_ < 3)
        PintarFigura(figuraX_ + d - 1, figuraY_ + d - 1, fl, fa, figura, cores_.mascara,
                     AjustarCor(base, specialEffect_ == 2 ? -40 : 40), false, false, false);
}

void XPButtonCtl::DesenharFigura(int estadoFigura) {
    if (pictureNormal_.IsNull()) return;
    const int fl = figuraLargura_, fa = figuraAltura_, x = figuraX_, y = figuraY_;
    const OleColor m = cores_.mascara;
    auto paint = [&](int px, int py, const plat::Picture& pic, long tinta = -1, bool pular = false,
                     bool cinza = false, bool misturar = false) {
        PintarFigura(px, py, fl, fa, pic, m, tinta, pular, cinza, misturar);
    };
    switch (estadoFigura) {
    case 0:
        if (!mouseEmCima_) {
            DesenharEfeitoFigura(0, pictureNormal_);
            paint(x, y, pictureNormal_, -1, false, useGreyscale_, buttonType_ == 9);
        } else if (buttonType_ == 9) {
            DesenharEfeitoFigura(-1, pictureNormal_);
            paint(x + 1, y + 1, pictureNormal_, cores_.sombra);
            paint(x - 1, y - 1, pictureNormal_);
        } else if (!pictureOver_.IsNull()) {
            DesenharEfeitoFigura(0, pictureOver_);
            paint(x, y, pictureOver_);
        } else {
            DesenharEfeitoFigura(0, pictureNormal_);
            paint(x, y, pictureNormal_);
        }
        break;
    case 1:
        if (!pictureOver_.IsNull() && buttonType_ != 9) {
            const int k = buttonType_ == 5 ? 0 : 1;
            paint(x + k, y + k, pictureOver_);
        } else if (buttonType_ == 5 || buttonType_ == 9) {
            DesenharEfeitoFigura(0, pictureNormal_);
            paint(x, y, pictureNormal_);
        } else {
            DesenharEfeitoFigura(1, pictureNormal_);
            paint(x + 1, y + 1, pictureNormal_);
        }
        break;
    case 2:
        if (buttonType_ == 5 || buttonType_ == 6) {
            paint(x, y, pictureNormal_, cores_.sombra, true);
        } else if (buttonType_ == 9) {
            paint(x, y, pictureNormal_, AjustarCor(cores_.sombra, 13), true);
        } else if (buttonType_ == 3) {
            paint(x + 1, y + 1, pictureNormal_, -1, false, true);
        } else {
            paint(x + 1, y + 1, pictureNormal_, cores_.realce, true);
            paint(x, y, pictureNormal_, cores_.sombra, true);
        }
        break;
    default: break;
    }
    if (picturePosition_ == 4) DesenharTexto(estiloTexto_);
}

// ---------------------------------------------------------------------------------------------------------------
// Window shape and the background of the transparent look

void XPButtonCtl::CriarRegiao() {
    const int W = largura_, H = altura_;
    plat::Region rgn = plat::Region::FromRect(0, 0, W, H);
    auto cut = [&](std::initializer_list<QPoint> pixels) {
        for (const QPoint& p : pixels) rgn = rgn - plat::Region::FromRect(p.x(), p.y(), p.x() + 1, p.y() + 1);
    };
    switch (buttonType_) {
    case 1: case 14: cut({{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}); break;
    case 5: cut({{W - 1, 0}, {0, H - 1}}); break;
    case 3: case 4:
        cut({{0, 0}, {1, 0}, {0, 1}, {W - 2, 0}, {W - 1, 0}, {W - 1, 1}, {0, H - 1}, {1, H - 1}, {0, H - 2},
             {W - 2, H - 1}, {W - 1, H - 1}, {W - 1, H - 2}});
        break;
    case 13: rgn = plat::Region::Ellipse(0, 0, W, H); break;
    default: break;
    }
    region_ = rgn;
    plat::SetWindowRgn(this, region_);
}

void XPButtonCtl::CapturarFundo() {
    ocupado_ = true;
    const int w = width();
    // With the button out of the way the parent paints the place where it stands.
    resize(w, 0);
    plat::DoEvents();
    if (copiaFundo_ && parentWidget()) {
        // Positions here are already pixels of the parent.
        const QImage shot = parentWidget()->grab(QRect(x(), y(), largura_, altura_)).toImage();
        QPainter p(&*copiaFundo_);
        p.drawImage(0, 0, shot);
    }
    resize(w, altura_);
    ocupado_ = false;
}

}  // namespace ctl
