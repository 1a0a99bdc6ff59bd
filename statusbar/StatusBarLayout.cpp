// The status bar's geometry: band, widths, springs, rectangles and gripper.
#include "statusbar/StatusBarLayout.h"

#include "statusbar/StatusBarCls.h"
#include "statusbar/StatusBarMod.h"

namespace sb {

BarraLayout CalcularLayout(const BarraMedidas& barra, const std::vector<PainelMedidas>& paineis) {
    BarraLayout out;
    const int SW = barra.largura;
    const int SH = barra.altura;
    switch (barra.apperance) {
    case 0: case 2: case 3: case 4: out.topo = 1; out.fundo = SH - 1; break;
    case 1: out.topo = 5; out.fundo = SH - 4; break;
    default: out.topo = 0; out.fundo = 0; break;
    }
    out.v = Arredondar(SH / 7.0);

    // Width pass: size-to-contents panels measure themselves, the rest add their width, springs are counted.
    std::vector<int> larguras(paineis.size());
    int fixa = 0;
    int molas = 0;
    for (size_t i = 0; i < paineis.size(); ++i) {
        const PainelMedidas& p = paineis[i];
        larguras[i] = p.largura;
        if (!p.visivel) continue;
        if (p.tipo == SpringSize) {
            ++molas;
        } else if (p.tipo == AutoSize) {
            larguras[i] = p.larguraTexto + p.larguraFigura + 12;
            fixa += larguras[i];
        } else {
            fixa += p.largura;
        }
    }
    // Spring pass: the free width shared out, never below a spring's minimum.
    if (molas > 0) {
        int mola = Arredondar(static_cast<double>(SW - (fixa + (barra.gripper ? 17 : 5))) / molas);
        if (mola < 0) mola = 0;
        for (size_t i = 0; i < paineis.size(); ++i)
            if (paineis[i].visivel && paineis[i].tipo == SpringSize)
                larguras[i] = mola > paineis[i].larguraMinima ? mola : paineis[i].larguraMinima;
    }

    // Panel pass.
    const int v = out.v;
    const int fundoConteudo = Arredondar(SH - (v - 2.0));
    int x = 0;
    out.paineis.resize(paineis.size());
    for (size_t i = 0; i < paineis.size(); ++i) {
        const PainelMedidas& p = paineis[i];
        PainelPosicao& pos = out.paineis[i];
        if (!p.visivel) continue;
        const int w = larguras[i];
        pos.desenhado = true;
        pos.largura = w;
        pos.xi = x;
        pos.painel = {x + 2, out.topo, x + w - 2, out.fundo};
        if (barra.apperance == 2) x += 2;
        pos.x = x;
        plat::Rect T{0, 0, barra.larguraMedida, barra.alturaLinha};
        switch (p.alinhamentoFigura) {
        case AlignLeft: T.left = x + p.larguraFigura + 2; T.right = x + w - 8; break;
        case AlignCenter: T.left = x; T.right = x + w - 10; break;
        case AlignRight: T.left = x; T.right = x + w - 10 - p.larguraFigura; break;
        default: break;
        }
        if (p.bordaExterna != 0) {
            T.left += 3;
            T.right -= 3;
        }
        if (p.bordaInterna != 0) {
            T.left += p.espacamento + 3;
            T.right -= p.espacamento + 3;
        }
        pos.legenda = T;
        pos.conteudo = {T.left, v, T.right, fundoConteudo};
        x += w;
    }

    out.gripper = {SW - 15, SH - 15, SW, SH};
    return out;
}

}  // namespace sb
