// The status bar's module: colours, rectangles, lines and the two choosers of the property page.
#include "statusbar/StatusBarMod.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Services.h"

namespace sb {

int Arredondar(double v) { return static_cast<int>(std::nearbyint(v)); }

plat::OleColor AjustarCor(plat::OleColor cor, int quantia) {
    const plat::OleColor v = plat::ResolveColor(cor);
    auto canal = [&](int shift) { return std::clamp(static_cast<int>((v >> shift) & 0xFF) + quantia, 0, 255); };
    return plat::RGB(canal(0), canal(8), canal(16));
}

plat::OleColor TraduzirCor(plat::OleColor cor) {
    // System colours beyond the scheme's table, and plain values with a stray high byte, name no colour.
    if (plat::IsSystemColor(cor)) return (cor & 0x7FFFFFFFu) <= 24 ? plat::ResolveColor(cor) : 0xFFFFFFFFu;
    return (cor & 0xFF000000u) == 0 ? cor : 0xFFFFFFFFu;
}

void PintarRetangulo(plat::Canvas& dc, const plat::Rect& r, plat::OleColor cor, bool preencher) {
    const plat::Brush pincel = plat::Brush::SolidColor(plat::ResolveColor(cor));
    if (preencher)
        dc.FillRect(r, pincel);
    else
        dc.FrameRect(r, pincel);
}

void DesenharLinha(plat::Canvas& dc, int x1, int y1, int x2, int y2, plat::OleColor cor, int largura) {
    plat::SelectedPen caneta(dc, {plat::PenStyle::Solid, largura, plat::ResolveColor(cor)});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

QString EscolherArquivo(const QString& titulo, const QString& filtro, const QString& extensaoPadrao) {
    plat::FileDialogRequest pedido;
    pedido.title = titulo;
    pedido.filter = filtro;
    // "*.*" names no extension to add.
    pedido.defaultExt = extensaoPadrao.startsWith('*') ? QString() : extensaoPadrao;
    return plat::Current().dialogs->GetOpenFileName(pedido).trimmed();
}

plat::OleColor EscolherCor(plat::OleColor cor, QWidget*) {
    static std::vector<std::uint32_t> personalizadas(16, 0x00FFFFFFu);
    plat::ColorRequest pedido;
    pedido.initial = plat::ResolveColor(cor);
    pedido.custom = personalizadas;
    pedido.fullOpen = false;  // the dialog opens without its custom-colour half and cannot open it
    const auto escolhida = plat::Current().dialogs->PickColor(pedido);
    return escolhida ? *escolhida : cor;
}

}  // namespace sb
