// The play's rules: pointer to window, the shadow's tests, the right-press cycle, placing and taking back.
#include "blockpuzzle/Jogada.h"

#include <algorithm>

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

constexpr int TL = 0, TR = 1, BR = 2, BL = 3;

// The window's four cells, 1-based.
std::array<std::array<int, 2>, 4> CelulasDaJanela(const ModTessalyne& m) {
    const int c = m.ColunaSombra + 1, r = m.LinhaSombra + 1;
    return {{{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}}};
}

int ContadorDoTipo(const ModTessalyne& m, int tipo) {
    return (m.ExibirSimbolosJogo && m.SimbolosInvertidos && (tipo == 1 || tipo == 2)) ? tipo + 6 : tipo;
}

}  // namespace

bool JanelaDoPonteiro(int tipo, double x, double y, int& coluna, int& linha) {
    static constexpr int dx[7] = {8, 8, 0, 8, 40, 40, 8};
    static constexpr int dy[7] = {8, 0, 8, 8, 8, 40, 40};
    if (tipo < 0 || tipo > 6) return false;
    if (dx[tipo] != 0) x = std::max(0.0, x - dx[tipo]);
    if (dy[tipo] != 0) y = std::max(0.0, y - dy[tipo]);
    if (tipo != 0 && tipo != 2) y = std::min(y, 335.0);
    if (tipo >= 2) x = std::min(x, 287.0);
    if (x < 0 || x > 335 || y < 0 || y > 383) return false;
    coluna = static_cast<int>(x) / 48;
    linha = static_cast<int>(y) / 48;
    return true;
}

std::array<int, 4> SimbolosExigidos(int tipo, bool invertidos) {
    std::array<int, 4> s{};
    switch (tipo) {
    case 0: s[TL] = 1; break;
    case 1: s[TL] = invertidos ? 2 : 1, s[BL] = invertidos ? 1 : 2; break;
    case 2: s[TL] = invertidos ? 2 : 1, s[TR] = invertidos ? 1 : 2; break;
    case 3: s[BL] = 1, s[TL] = 2, s[TR] = 3; break;
    case 4: s[TL] = 1, s[TR] = 2, s[BR] = 3; break;
    case 5: s[TR] = 1, s[BR] = 2, s[BL] = 3; break;
    case 6: s[BR] = 1, s[BL] = 2, s[TL] = 3; break;
    default: break;
    }
    return s;
}

bool JanelaLivre(const ModTessalyne& m) {
    const auto celulas = CelulasDaJanela(m);
    for (size_t i = 0; i < 4; ++i)
        if (m.MascaraPeca[i] && m.Montagem[I(celulas[i][0])][I(celulas[i][1])] != 0) return false;
    return true;
}

bool TipoEsgotado(const ModTessalyne& m) {
    const int tipo = m.TipoSelecionado;
    if (m.ClassesRestantes[I(ClasseDoTipo(tipo))] == 0) return true;
    return !m.RotacaoLivre && m.PecasRestantes[I(ContadorDoTipo(m, tipo))] == 0;
}

void CalcularSombra(ModTessalyne& m) {
    m.PosicaoLivre = JanelaLivre(m);
    if (!m.PosicaoLivre) {
        m.SombraVisivel = {};
        m.PonteiroPersonalizado = false;
        return;
    }
    m.PonteiroPersonalizado = true;
    if (m.CorSombra != CorSombraEsgotada && m.ExibirSimbolosJogo) {
        const auto celulas = CelulasDaJanela(m);
        const std::array<int, 4> exigidos = SimbolosExigidos(m.TipoSelecionado, m.SimbolosInvertidos);
        bool coincide = true;
        for (size_t i = 0; i < 4; ++i)
            if (exigidos[i] != 0 && m.GradeSimbolos[I(celulas[i][0])][I(celulas[i][1])] != exigidos[i]) coincide = false;
        if (coincide) {
            if (m.CorSombra != CorSombraCoincide) {
                if (m.Nivel == 1) m.CorBordaSombra = CorSombraCoincide;
                m.CorSombra = CorSombraCoincide;
            }
        } else if (m.CorSombra != CorSombraLivre) {
            m.CorSombra = m.CorBordaSombra = CorSombraLivre;
        }
    }
    for (size_t i = 0; i < 4; ++i) m.SombraVisivel[i] = m.MascaraPeca[i];
}

Redesenho SelecaoDireita(ModTessalyne& m, int c, int r) {
    const bool noTabuleiro = c >= 1 && c <= Colunas && r >= 1 && r <= Linhas;
    if (!m.PonteiroPersonalizado && noTabuleiro && m.Montagem[I(c)][I(r)] != 0) {
        const int codigo = m.Montagem[I(c)][I(r)];
        m.TipoSelecionado = static_cast<std::uint8_t>(codigo - 1);
        // Only a domino can be reversed; the part and symbol numbers of a monomino or an L say nothing of it.
        if (codigo == 2 || codigo == 3) {
            if (m.ExibirSimbolosJogo) m.SimbolosInvertidos = m.GradePartes[I(c)][I(r)] != m.GradeSimbolos[I(c)][I(r)];
        } else {
            m.SimbolosInvertidos = false;
        }
    } else {
        ++m.TipoSelecionado;
        if (m.TipoSelecionado == 3 && m.ExibirSimbolosJogo) {
            if (!m.SimbolosInvertidos) {
                m.TipoSelecionado = 1;
                m.SimbolosInvertidos = true;
            } else {
                m.SimbolosInvertidos = false;
            }
        }
    }
    Redesenho rd;
    const int tipo = m.TipoSelecionado;
    if (tipo == 1 || tipo == 2) {
        m.OrientacaoDomino = (m.SimbolosInvertidos && m.ExibirSimbolosJogo) ? tipo + 2 : tipo;
        rd.domino = true;
    } else if (tipo >= 3 && tipo <= 6) {
        m.OrientacaoL = tipo - 2;
        rd.l = true;
    }
    rd.cursor = true;
    return rd;
}

bool ColocarPeca(ModTessalyne& m) {
    const int tipo = m.TipoSelecionado;
    auto& classe = m.ClassesRestantes[I(ClasseDoTipo(tipo))];
    if (classe > 0) --classe;
    bool esgotado = classe == 0;
    if (!m.RotacaoLivre) {
        auto& pecas = m.PecasRestantes[I(ContadorDoTipo(m, tipo))];
        if (pecas > 0) --pecas;
        esgotado = esgotado || pecas == 0;
    }
    if (esgotado) m.CorSombra = m.CorBordaSombra = CorSombraEsgotada;
    RegistrarPeca(m, tipo, m.ColunaSombra + 1, m.LinhaSombra + 1);
    int ocupadas = 0;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) ocupadas += m.Montagem[I(c)][I(r)] != 0 ? 1 : 0;
    return ocupadas == Colunas * Linhas;
}

Retirada RetirarPeca(ModTessalyne& m, int c, int r) {
    Retirada ret;
    if (c < 1 || c > Colunas || r < 1 || r > Linhas || m.Montagem[I(c)][I(r)] == 0) return ret;
    ret.havia = true;
    const int codigo = m.Montagem[I(c)][I(r)], k = codigo - 1, p = m.GradePartes[I(c)][I(r)];
    int oc = c, orr = r;
    if (p == 2) (k == 1 ? orr : oc) -= 1;
    else if (p == 3) --oc, --orr;
    else if (p == 4) --orr;
    const int ac = k == 5 ? oc + 1 : oc;
    for (size_t t = 1; t <= 9; ++t)
        if (m.ColunasTravadas[t] != 0 && m.ColunasTravadas[t] == ac && m.LinhasTravadas[t] == orr) {
            ret.travada = true;
            return ret;
        }
    auto& classe = m.ClassesRestantes[I(ClasseDoTipo(k))];
    if (classe < 99) ++classe;
    m.SimbolosInvertidos = m.ExibirSimbolosJogo && (codigo == 2 || codigo == 3) && m.GradeSimbolos[I(ac)][I(orr)] == 2;
    if (!m.RotacaoLivre) ++m.PecasRestantes[I(m.SimbolosInvertidos ? codigo + 5 : k)];
    if (m.CorSombra == CorSombraEsgotada) m.CorSombra = m.CorBordaSombra = CorSombraLivre;
    m.TipoSelecionado = static_cast<std::uint8_t>(k);
    if (k == 1 || k == 2) {
        m.OrientacaoDomino = m.SimbolosInvertidos ? k + 2 : k;
        ret.redesenho.domino = true;
    } else if (k >= 3) {
        m.OrientacaoL = k - 2;
        ret.redesenho.l = true;
    }
    ret.celulas = CelulasDaPeca(k, oc, orr);
    return ret;
}

void EsvaziarCelulas(ModTessalyne& m, const std::vector<CelulaPeca>& celulas) {
    for (const CelulaPeca& p : celulas) m.Montagem[I(p.c)][I(p.r)] = m.GradePartes[I(p.c)][I(p.r)] = 0;
}

}  // namespace tessalyne
