// The palette's rules: selection by click, right press, turn buttons and digits.
#include "blockpuzzle/Paleta.h"

namespace tessalyne {

namespace {

constexpr int TL = 0, TR = 1, BR = 2, BL = 3;

int Envolver(int valor, int maximo) {
    if (valor > maximo) return 1;
    if (valor < 1) return maximo;
    return valor;
}

}  // namespace

std::array<bool, 4> CelulasDoTipo(int tipo) {
    switch (tipo) {
    case 0: return {true, false, false, false};
    case 1: return {true, false, false, true};
    case 2: return {true, true, false, false};
    case 3: return {true, true, false, true};
    case 4: return {true, true, true, false};
    case 5: return {false, true, true, true};
    case 6: return {true, false, true, true};
    default: return {};
    }
}

std::array<int, 4> SimbolosDaPaleta(int figura, int orientacao) {
    std::array<int, 4> s{};
    if (figura == 0) {
        s[TL] = 1;
    } else if (figura == 1) {
        switch (orientacao) {
        case 1: s[TL] = 1, s[BL] = 2; break;
        case 2: s[TL] = 1, s[TR] = 2; break;
        case 3: s[TL] = 2, s[BL] = 1; break;
        case 4: s[TL] = 2, s[TR] = 1; break;
        default: break;
        }
    } else {
        switch (orientacao) {
        case 1: s[BL] = 1, s[TL] = 2, s[TR] = 3; break;
        case 2: s[TL] = 1, s[TR] = 2, s[BR] = 3; break;
        case 3: s[TR] = 1, s[BR] = 2, s[BL] = 3; break;
        case 4: s[BR] = 1, s[BL] = 2, s[TL] = 3; break;
        default: break;
        }
    }
    return s;
}

int TipoDaOrientacao(int figura, int orientacao) {
    if (figura == 0) return 0;
    if (figura == 1) return orientacao > 2 ? orientacao - 2 : orientacao;
    return orientacao + 2;
}

void ReiniciarSombra(ModTessalyne& m) {
    m.LinhaSombra = 1;
    m.ColunaSombra = 1;
    m.PosicaoLivre = false;
}

void AplicarSelecao(ModTessalyne& m) {
    if (m.TipoSelecionado > 6) m.TipoSelecionado = 0;
    const int tipo = m.TipoSelecionado;
    const auto classe = static_cast<size_t>(ClasseDoTipo(tipo));
    int contador = tipo;
    if (m.ExibirSimbolosJogo && (tipo == 1 || tipo == 2) && m.SimbolosInvertidos) contador = tipo + 6;
    const bool esgotado = !m.RotacaoLivre && m.PecasRestantes[static_cast<size_t>(contador)] == 0;
    m.SombraVisivel = {};
    m.CorSombra = m.CorBordaSombra = (m.ClassesRestantes[classe] == 0 || esgotado) ? CorSombraEsgotada : CorSombraLivre;
    m.PonteiroPersonalizado = true;
    m.MascaraPeca = CelulasDoTipo(tipo);
}

void AplicarOrientacaoDomino(ModTessalyne& m) { m.SimbolosInvertidos = m.OrientacaoDomino > 2; }

Redesenho CliquePaleta(ModTessalyne& m, int indice) {
    if (indice == 0) {
        m.TipoSelecionado = 0;
    } else if (indice == 1) {
        const int n = m.OrientacaoDomino;
        m.SimbolosInvertidos = n > 2;
        m.TipoSelecionado = static_cast<std::uint8_t>(n > 2 ? n - 2 : n);
    } else if (indice == 2) {
        m.TipoSelecionado = static_cast<std::uint8_t>(m.OrientacaoL + 2);
    } else {
        return {};
    }
    Redesenho r;
    r.cursor = true;
    return r;
}

Redesenho GirarPaleta(ModTessalyne& m, int indice) {
    Redesenho r;
    if (indice == 1) {
        m.OrientacaoDomino = Envolver(m.OrientacaoDomino + 1, m.ExibirSimbolosJogo ? 4 : 2);
        r.domino = true;
    } else if (indice == 2) {
        m.OrientacaoL = Envolver(m.OrientacaoL + 1, 4);
        r.l = true;
    }
    return r;
}

Redesenho GirarSelecionada(ModTessalyne& m, int indice) {
    ReiniciarSombra(m);
    const int passo = indice == 1 ? 1 : -1;
    Redesenho r;
    if (m.TipoSelecionado == 1 || m.TipoSelecionado == 2) {
        m.OrientacaoDomino = Envolver(m.OrientacaoDomino + passo, m.ExibirSimbolosJogo ? 4 : 2);
        const int n = m.OrientacaoDomino;
        m.TipoSelecionado = static_cast<std::uint8_t>(n > 2 ? n - 2 : n);
        r.domino = r.cursor = true;
    } else if (m.TipoSelecionado >= 3 && m.TipoSelecionado <= 6) {
        m.OrientacaoL = Envolver(m.OrientacaoL + passo, 4);
        m.TipoSelecionado = static_cast<std::uint8_t>(m.OrientacaoL + 2);
        r.l = r.cursor = true;
    }
    return r;
}

Redesenho TeclaPaleta(ModTessalyne& m, int tecla) {
    Redesenho r;
    if (tecla >= '1' && tecla <= '7') {
        ReiniciarSombra(m);
        const int tipo = tecla - '1';
        m.TipoSelecionado = static_cast<std::uint8_t>(tipo);
        if (tipo == 1 || tipo == 2) {
            m.OrientacaoDomino = tipo;
            r.domino = true;
        } else if (tipo >= 3) {
            m.OrientacaoL = tipo - 2;
            r.l = true;
        }
        r.cursor = true;
    } else if (tecla == '8' || tecla == '9') {
        if (!m.ExibirSimbolosJogo) {
            r.bipe = true;
            return r;
        }
        ReiniciarSombra(m);
        const int tipo = tecla - '7';
        m.TipoSelecionado = static_cast<std::uint8_t>(tipo);
        m.SimbolosInvertidos = true;
        m.OrientacaoDomino = tipo + 2;
        r.domino = r.cursor = true;
    }
    return r;
}

void EncherContadores(ModTessalyne& m, double relogio) {
    m.ClassesRestantes[1] = 12;
    m.ClassesRestantes[2] = m.ExibirSimbolosJogo ? 48 : 24;
    m.ClassesRestantes[3] = 48;
    for (size_t k = 0; k <= 6; ++k) m.PecasRestantes[k] = 12;
    m.PecasRestantes[7] = m.PecasRestantes[8] = m.ExibirSimbolosJogo ? 12 : 0;
    m.PosicaoLivre = false;
    m.ColunaSombra = m.LinhaSombra = 1;
    m.TempoInicial = relogio - 30;
}

}  // namespace tessalyne
