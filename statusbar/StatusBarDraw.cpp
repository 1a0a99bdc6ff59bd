// The status bar's drawing: background styles, panels, separators, gradients, pictures, host controls, gripper.
#include <QGuiApplication>

#include "platform/RasterCanvas.h"
#include "statusbar/StatusBarCtl.h"
#include "statusbar/StatusBarLayout.h"
#include "statusbar/StatusBarMod.h"

namespace sb {

namespace {

constexpr plat::OleColor kBranco = plat::RGB(255, 255, 255);
constexpr plat::OleColor Cinza(int n) { return plat::RGB(n, n, n); }

plat::Error ArgumentoInvalido() {
    return plat::Error(5, QStringLiteral("Chamada de procedimento ou argumento inválido"));
}

// The runtime's Val of a short text: the number at its start, 0 when none.
int Val(const QString& texto) {
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t[i].isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

}  // namespace

void StatusBarCtl::AjustarImagem() {
    if (image_.size() == size() && !image_.isNull()) return;
    image_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    image_.fill(plat::ToQColor(backColor_));
}

void StatusBarCtl::Atualizar() { update(); }

void StatusBarCtl::DrawStatusBar(bool full) {
    if (!canRedraw_) return;
    AjustarImagem();
    drawing_ = true;
    emit BeforeRedraw();
    plat::RasterCanvas dc(image_);
    try {
        if (full) DesenharFundo(dc);
        DesenharPaineis(dc, full);
    } catch (const plat::Error& e) {
        // One box for a failure, until a property changes; what was drawn stays.
        if (!falhaMostrada_) {
            falhaMostrada_ = true;
            falhaRecente_ = true;
            plat::MsgBox("Error [" + e.Description() +
                             "] in procedure 'DrawStatusBar()' at Benutzersteuerelement StatusBarCtl",
                         plat::vbOKOnly, QGuiApplication::applicationDisplayName());
        }
        drawing_ = false;
        Atualizar();
        return;
    }
    PosicionarControles();
    if (showGripper_) DrawGripper(dc);
    emit AfterRedraw();
    drawing_ = false;
    Atualizar();
}

void StatusBarCtl::DesenharFundo(plat::Canvas& dc) {
    const int SW = image_.width();
    const int SH = image_.height();
    PintarRetangulo(dc, {0, 0, SW, SH}, backColor_, true);
    if (!backgroundPicture_.IsNull()) {
        TileBackground(dc, backgroundPicture_.Image());
        Atualizar();
        return;
    }
    switch (apperance_) {
    case 1: {
        if (showTopLine_) DesenharLinha(dc, 0, 0, SW, 0, AjustarCor(backColor_, -45), 1);
        const int claros[] = {36, 27, 18, 9};
        for (int r = 1; r <= 4; ++r) DesenharLinha(dc, 0, r, SW, r, AjustarCor(backColor_, claros[r - 1]), 1);
        DesenharLinha(dc, 0, SH - 1, SW, SH - 1, AjustarCor(backColor_, -15), 2);
        DesenharLinha(dc, 0, SH - 3, SW, SH - 3, AjustarCor(backColor_, -8), 2);
        break;
    }
    case 2:
        if (showTopLine_) DesenharLinha(dc, 0, 0, SW, 0, 0, 1);
        break;
    case 3:
    case 4: {
        const plat::OleColor G = Cinza(90);
        DesenharLinha(dc, 2, 0, SW - 2, 0, G, 1);
        DesenharLinha(dc, 2, 1, SW - 1, 1, kBranco, 1);
        DesenharLinha(dc, 2, 2, SW - 1, 2, Cinza(248), 1);
        DrawVerticalGradient(dc, Cinza(240), Cinza(220), 1, SW - 2, 3, SH - 3);
        DesenharLinha(dc, 2, SH - 3, SW - 1, SH - 3, Cinza(217), 1);
        DesenharLinha(dc, 2, SH - 2, SW - 1, SH - 2, Cinza(190), 1);
        DesenharLinha(dc, 2, SH - 1, SW - 2, SH - 1, G, 1);
        DesenharLinha(dc, 0, 2, 0, SH - 2, G, 1);
        DesenharLinha(dc, 1, 2, 1, SH - 2, Cinza(230), 1);
        DesenharLinha(dc, SW - 2, 2, SW - 2, SH - 2, Cinza(230), 1);
        DesenharLinha(dc, SW - 1, 2, SW - 1, SH - 2, G, 1);
        for (const QPoint& p : {QPoint(1, 1), QPoint(SW - 2, 1), QPoint(1, SH - 2), QPoint(SW - 2, SH - 2)})
            dc.SetPixel(p.x(), p.y(), G);
        break;
    }
    default: break;
    }
}

void StatusBarCtl::DesenharPaineis(plat::Canvas& dc, bool full) {
    const int SW = image_.width();
    const int SH = image_.height();
    plat::Font fonte = font_;
    dc.SelectFont(fonte);
    plat::Rect medida{0, 0, SW, SH};
    dc.DrawText(QStringLiteral("DummyText"), medida, plat::DT_CALCRECT | plat::DT_WORDBREAK);

    BarraMedidas barra{SW, SH, apperance_, showGripper_, medida.bottom, medida.right};
    std::vector<PainelMedidas> medidas;
    medidas.reserve(panels_.size());
    for (const StatusBarCls& p : panels_) {
        PainelMedidas m;
        m.visivel = p.pVisible;
        m.tipo = p.PanelType;
        m.largura = p.ClientWidth;
        m.larguraMinima = p.pMinWidth;
        // Size-to-contents panels measure in the font as the last drawn panel left its bold flag.
        if (p.pVisible && p.PanelType == AutoSize) m.larguraTexto = dc.TextExtent(p.PanelText).width();
        m.larguraFigura = p.PanelPicture.IsNull() ? 0 : p.PanelPicture.Width();
        m.alinhamentoFigura = p.PanelPicAlignment;
        m.bordaExterna = p.PanelEdgeOuter;
        m.bordaInterna = p.PanelEdgeInner;
        m.espacamento = p.PanelEdgeSpacing;
        medidas.push_back(m);
    }
    const BarraLayout layout = CalcularLayout(barra, medidas);
    const int v = layout.v;
    panelRects_.resize(panels_.size());
    colunasFundo_.resize(panels_.size());

    for (size_t k = 0; k < panels_.size(); ++k) {
        const PainelPosicao& pos = layout.paineis[k];
        if (!pos.desenhado) continue;
        StatusBarCls& p = panels_[k];
        const int i = static_cast<int>(k) + 1;
        const int xi = pos.xi;
        const int x = pos.x;
        const int w = pos.largura;
        p.ClientLeft = xi;
        p.ClientTop = layout.topo;
        p.ClientHeight = layout.fundo;
        p.ClientWidth = w;
        panelRects_[k] = pos.painel;
        if (full && showSeperators_) DesenharSeparador(dc, i, xi, w, layout.topo, layout.fundo);
        if (apperance_ == 0) PintarRetangulo(dc, pos.painel, plat::vbButtonShadow, false);
        DesenharFundoPainel(dc, p, xi, x, w, layout.topo, layout.fundo);

        // Edges: the outer one on the band, the inner one spacing pixels inside it.
        plat::Rect R{xi + 3, v, xi + w - 3, Arredondar(SH - (v - 2.0))};
        dc.DrawEdge(R, static_cast<unsigned>(p.PanelEdgeOuter), plat::BF_TOPLEFT);
        dc.DrawEdge(R, static_cast<unsigned>(p.PanelEdgeOuter), plat::BF_BOTTOMRIGHT);
        R.Inflate(-p.PanelEdgeSpacing, -p.PanelEdgeSpacing);
        dc.DrawEdge(R, static_cast<unsigned>(p.PanelEdgeInner), plat::BF_TOPLEFT);
        dc.DrawEdge(R, static_cast<unsigned>(p.PanelEdgeInner), plat::BF_BOTTOMRIGHT);

        p.ContentsLeft = pos.conteudo.left;
        p.ContentsTop = pos.conteudo.top;
        p.ContentsRight = pos.conteudo.right;
        p.ContentsBottom = pos.conteudo.bottom;

        colunasFundo_[k] = image_.copy(ColunaFundo(p), 0, 1, std::max(p.ClientHeight, 1));

        // Caption, on the line centred in the bar.
        plat::Rect T = pos.legenda;
        T.Offset(4, Arredondar((SH - T.bottom) / 2.0));
        dc.SetTextColor(plat::ResolveColor(p.pEnabled ? foreColor_ : foreColorDisabled_));
        dc.SetBkMode(plat::BkMode::Transparent);
        fonte.bold = p.TextBold;
        font_.bold = p.TextBold;
        dc.SelectFont(fonte);
        dc.DrawText(p.PanelText, T, static_cast<unsigned>(p.TextAlignment));

        if (!p.PanelPicture.IsNull()) {
            const int pw = p.PanelPicture.Width();
            const int ph = p.PanelPicture.Height();
            const int espaco = p.PanelEdgeInner == 0 ? 0 : p.PanelEdgeSpacing;
            int xp = 0;
            switch (p.PanelPicAlignment) {
            case AlignLeft: xp = p.PanelEdgeInner == 0 ? x + 5 : x + p.PanelEdgeSpacing + 7; break;
            case AlignCenter: xp = Arredondar(x + w / 2.0 - pw / 2.0); break;
            case AlignRight: xp = x + w - (pw + 5 + espaco); break;
            default: throw ArgumentoInvalido();
            }
            DrawPictureMasked(dc, p.PanelPicture, xp, Arredondar((SH - ph) / 2.0), pw, ph, 0, 0, maskColor_);
            Atualizar();
        }
    }
}

void StatusBarCtl::DesenharSeparador(plat::Canvas& dc, int i, int xi, int w, int topo, int fundo) {
    const plat::OleColor L = AjustarCor(backColor_, 50);
    const plat::OleColor D = AjustarCor(backColor_, -50);
    auto vertical = [&](int x, plat::OleColor cor) { DesenharLinha(dc, x, topo, x, fundo, cor, 1); };
    switch (apperance_) {
    case 1:
        if (i != 1) vertical(xi, L);
        if (i != NumberOfPanels()) {
            vertical(xi + w - 1, D);
        } else {
            vertical(xi + w - 1, L);
            vertical(xi + w - 2, D);
        }
        break;
    case 2: vertical(xi, L); break;
    case 3:
    case 4: {
        if (i <= 1) break;
        const int h = fundo / 2;
        const int e = fundo % 2 == 0 ? 1 : 0;
        const plat::OleColor cores[] = {Cinza(128), Cinza(90), kBranco};
        for (int k = -1; k <= 1; ++k) {
            if (apperance_ == 3)
                DesenharLinha(dc, xi - h + k, topo, xi + h - e + k, fundo, cores[k + 1], 1);
            else
                DesenharLinha(dc, xi + h + k, topo, xi - h + e + k, fundo, cores[k + 1], 1);
        }
        Atualizar();
        break;
    }
    default: break;
    }
}

void StatusBarCtl::DesenharFundoPainel(plat::Canvas& dc, const StatusBarCls& p, int xi, int x, int w, int topo,
                                       int fundo) {
    const int SH = image_.height();
    const int v = Arredondar(SH / 7.0);
    const int yb = Arredondar(SH - v);
    const plat::OleColor c = p.PanelBckgColor;
    const int gx = x + 3;
    const int gw = w - 7;
    switch (p.PanelGradient) {
    case GradientOpaque: PintarRetangulo(dc, {xi + 4, topo + 2, xi + w - 5, fundo - 2}, c, true); break;
    case GradientTopBottom: DrawVerticalGradient(dc, c, kBranco, gx, gw, v, yb); break;
    case GradientTopThirdBottom: {
        const int meio = Arredondar(SH / 3.0 + 2);
        DrawVerticalGradient(dc, c, kBranco, gx, gw, v, meio);
        DrawVerticalGradient(dc, kBranco, c, gx, gw, meio, yb);
        break;
    }
    case GradientTopHalfBottom: {
        const int meio = Arredondar(SH / 2.0);
        DrawVerticalGradient(dc, c, kBranco, gx, gw, v, meio);
        DrawVerticalGradient(dc, kBranco, c, gx, gw, meio, yb);
        break;
    }
    case GradientTopTwoThirdsBottom:
        DrawVerticalGradient(dc, c, kBranco, gx, gw, v, Arredondar(2.0 * SH / 3.0 - 3));
        DrawVerticalGradient(dc, kBranco, c, gx, gw, Arredondar(2.0 * SH / 3.0 - 2), yb);
        break;
    case GradientBottomTop: DrawVerticalGradient(dc, kBranco, c, gx, gw, v, yb); break;
    default: break;
    }
}

void StatusBarCtl::DrawVerticalGradient(plat::Canvas& dc, plat::OleColor de, plat::OleColor ate, int x, int largura,
                                        int topoY, int fundoY) {
    const plat::OleColor a = plat::ResolveColor(de);
    const plat::OleColor b = plat::ResolveColor(ate);
    float r = static_cast<float>(a & 0xFF), g = static_cast<float>((a >> 8) & 0xFF),
          bl = static_cast<float>((a >> 16) & 0xFF);
    int passos = fundoY - topoY;
    if (passos == 0) passos = 1;
    const float dr = (static_cast<float>(b & 0xFF) - r) / static_cast<float>(passos);
    const float dg = (static_cast<float>((b >> 8) & 0xFF) - g) / static_cast<float>(passos);
    const float db = (static_cast<float>((b >> 16) & 0xFF) - bl) / static_cast<float>(passos);
    for (int y = topoY; y <= fundoY; ++y) {
        DesenharLinha(dc, x, y, x + largura, y, plat::RGB(Arredondar(r), Arredondar(g), Arredondar(bl)), 1);
        r += dr;
        g += dg;
        bl += db;
    }
}

void StatusBarCtl::DrawPictureMasked(plat::Canvas& dc, const plat::Picture& picture, int x, int y, int w, int h,
                                     int sx, int sy, plat::OleColor transparente) {
    // Only bitmaps: icons and metafiles are not drawn.
    if (picture.Type() != plat::PictureType::Bitmap) return;
    dc.TransparentBlt(x, y, w, h, picture.Image(), sx, sy, w, h, plat::ResolveColor(transparente));
}

void StatusBarCtl::TileBackground(plat::Canvas& dc, const QImage& bitmap) {
    const int BW = bitmap.width();
    const int BH = bitmap.height();
    if (BW <= 0 || BH <= 0) return;
    const int SW = image_.width();
    const int SH = image_.height();
    const int colunas = SW / BW;
    const int linhas = SH / BH;
    const int altura = SH < BH ? SH : BH;
    for (int c = 0; c <= colunas; ++c)
        for (int r = 0; r <= linhas; ++r) dc.BitBlt(c * BW, r * altura, BW, altura, bitmap, 0, 0, plat::SRCCOPY);
}

// The column the caption repaint stretches: three pixels inside the caption rectangle, where style 0's shadow
// line and the bar's background at its edge are passed and the caption has not begun; in styles 3 and 4, past the
// slanted separator, half the panel's height in.
int StatusBarCtl::ColunaFundo(const StatusBarCls& p) const {
    if (apperance_ == 3 || apperance_ == 4) return p.ContentsLeft + p.ClientHeight / 2;
    return p.ContentsLeft + 3;
}

void StatusBarCtl::RepaintPanelBackground(int Index) {
    if (!NoIntervalo(Index)) return;
    AjustarImagem();
    const StatusBarCls& p = Painel(Index);
    int esquerda = p.ContentsLeft;
    const int largura = p.ContentsRight - p.ContentsLeft;
    const int altura = p.ClientHeight;
    if (apperance_ == 3 || apperance_ == 4) esquerda += altura / 2;
    plat::RasterCanvas dc(image_);
    // The panel's vertical pattern, one column stretched over the old caption. The column is the one the last
    // drawing left before it wrote the caption: a column of the image now may lie under the caption itself.
    const size_t k = static_cast<size_t>(Index - 1);
    const QImage guardada = k < colunasFundo_.size() ? colunasFundo_[k] : QImage();
    const QImage coluna = guardada.height() == std::max(altura, 1) ? guardada
                                                                 : image_.copy(ColunaFundo(p), 0, 1, std::max(altura, 1));
    if (altura > 0) dc.StretchBlt(esquerda + 1, 0, largura + 3, altura, coluna, 0, 0, 1, altura, plat::SRCCOPY);
    Atualizar();
}

void StatusBarCtl::PosicionarControles() {
    constexpr int kTwips = 15;
    for (QObject* filho : children()) {
        auto* controle = qobject_cast<QWidget*>(filho);
        if (!controle) continue;
        const QString t = controle->property("Tag").toString();
        if (t.size() != 13 || !t.startsWith(QLatin1String("### "))) continue;
        const int n = Val(t.mid(4, 2));
        if (n < 1 || n > NumberOfPanels()) continue;
        const StatusBarCls& p = Painel(n);
        if (!p.pVisible) {
            controle->setVisible(false);
            continue;
        }
        controle->setVisible(true);
        const int d = Val(t.mid(7, 2));
        const int esquerdaTwips = (p.ContentsLeft + 3) * kTwips + d;
        controle->move(Arredondar(esquerdaTwips / static_cast<double>(kTwips)), controle->y());
        if (t.endsWith('+')) {
            const int larguraTwips = Arredondar(p.ContentsRight * kTwips - static_cast<double>(esquerdaTwips));
            if (larguraTwips > 0)
                controle->resize(Arredondar(larguraTwips / static_cast<double>(kTwips)), controle->height());
        }
    }
}

void StatusBarCtl::DrawGripper(plat::Canvas& dc) {
    const int SW = image_.width();
    const int SH = image_.height();
    gripperRect_ = {SW - 15, SH - 15, SW, SH};
    plat::OleColor A, B;
    if (useWindowsColors_) {
        A = plat::SystemColorValue(20);
        B = plat::SystemColorValue(16);
    } else {
        A = AjustarCor(backColor_, -50);
        B = AjustarCor(backColor_, 50);
    }
    auto linha = [&](int x1, int y1, int x2, int y2, plat::OleColor cor, int w) {
        DesenharLinha(dc, x1, y1, x2, y2, cor, w);
    };
    switch (apperance_) {
    case 0:
        if (backgroundPicture_.IsNull()) PintarRetangulo(dc, gripperRect_, backColor_, true);
        for (int d : {5, 10, 15}) linha(SW - d, SH, SW, SH - d, A, 1);
        for (int d : {2, 3, 4, 7, 8, 9, 12, 13, 14}) linha(SW - d, SH, SW, SH - d, B, 1);
        break;
    case 1: {
        const plat::Rect& g = gripperRect_;
        if (backgroundPicture_.IsNull()) {
            PintarRetangulo(dc, g, backColor_, true);
            linha(g.left, g.bottom - 1, g.right, g.bottom - 1, AjustarCor(backColor_, -15), 2);
            linha(g.left, g.bottom - 3, g.right, g.bottom - 3, AjustarCor(backColor_, -8), 2);
        }
        const QPoint claros[] = {{3, 3}, {7, 3}, {11, 3}, {3, 7}, {7, 7}, {3, 11}};
        for (const QPoint& d : claros) linha(SW - d.x(), SH - d.y(), SW - d.x(), SH - d.y(), B, 2);
        for (const QPoint& d : claros) linha(SW - d.x() - 1, SH - d.y() - 1, SW - d.x() - 1, SH - d.y() - 1, A, 2);
        break;
    }
    case 2:
        for (int d = 2; d <= 14; ++d) linha(SW - d, SH, SW, SH - d, plat::ResolveColor(foreColor_), 1);
        break;
    case 3:
    case 4:
        for (int d = 3; d <= 13; ++d) linha(SW - d, SH - 3, SW - 1, SH - d, Cinza(140 + 6 * d), 1);
        break;
    default: break;
    }
    Atualizar();
}

}  // namespace sb
