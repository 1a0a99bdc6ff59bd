// The tiling search and the puzzle built from it.
#include "blockpuzzle/Gerador.h"

#include <algorithm>
#include <cmath>

#include "blockpuzzle/Pecas.h"
#include "platform/Services.h"

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

// A whole number 1..n from a fraction, drawn again outside that range.
int Sorteio(plat::Random& aleatorio, int n) {
    for (;;) {
        const int v = static_cast<int>(aleatorio.Rnd() * static_cast<float>(n)) + 1;
        if (v >= 1 && v <= n) return v;
    }
}

int ClasseDoCodigo(int codigo) { return codigo == 1 ? 1 : codigo <= 3 ? 2 : 3; }

// The cells a code covers from its origin, as the fit table tests them.
struct Encaixe {
    int colunas, linhas;
    std::array<std::array<int, 2>, 3> celulas;
    int n;
    std::array<int, 2> ancora;
};

const Encaixe& EncaixeDo(int codigo) {
    static const std::array<Encaixe, 8> tabela = {{
        {},
        {7, 8, {{{0, 0}}}, 1, {0, 0}},
        {7, 7, {{{0, 0}, {0, 1}}}, 2, {0, 0}},
        {6, 8, {{{0, 0}, {1, 0}}}, 2, {0, 0}},
        {6, 7, {{{0, 0}, {1, 0}, {0, 1}}}, 3, {0, 0}},
        {6, 7, {{{0, 0}, {1, 0}, {1, 1}}}, 3, {0, 0}},
        {6, 7, {{{1, 0}, {1, 1}, {0, 1}}}, 3, {1, 0}},
        {6, 7, {{{0, 0}, {0, 1}, {1, 1}}}, 3, {0, 0}},
    }};
    return tabela[I(codigo)];
}

}  // namespace

std::array<int, 4> CotasDoNivel(int nivel) {
    switch (nivel) {
    case 1: return {0, 15, 12, 9};
    case 3: return {0, 3, 7, 17};
    default: return {0, 6, 9, 14};
    }
}

int Candidatos(const Grade& solucao, int codigo, std::array<std::array<int, 2>, 20>& lista) {
    const Encaixe& e = EncaixeDo(codigo);
    int n = 0;
    for (int c = 1; c <= e.colunas; ++c)
        for (int r = 1; r <= e.linhas; ++r) {
            bool livre = true;
            for (int k = 0; k < e.n && livre; ++k)
                livre = solucao[I(c + e.celulas[I(k)][0])][I(r + e.celulas[I(k)][1])] == 0;
            if (!livre) continue;
            lista[I(n++)] = {c, r};
            if (n == 20) return n;
        }
    return n;
}

void GravarNaSolucao(Grade& solucao, int codigo, int c, int r) {
    const Encaixe& e = EncaixeDo(codigo);
    for (int k = 0; k < e.n; ++k) solucao[I(c + e.celulas[I(k)][0])][I(r + e.celulas[I(k)][1])] = CodigoOutraCelula;
    solucao[I(c + e.ancora[0])][I(r + e.ancora[1])] = static_cast<std::uint8_t>(codigo);
}

bool BuscarLadrilhamento(int nivel, plat::Random& aleatorio, const plat::Clock& relogio, const ProgressoBusca& progresso,
                         Ladrilhamento& saida, std::int64_t primeiroProgressoMs) {
    const std::array<int, 4> cotas = CotasDoNivel(nivel);
    std::int64_t proximoProgresso = primeiroProgressoMs >= 0 ? primeiroProgressoMs : relogio.MonotonicMs() + 300;
    std::array<std::array<int, 2>, 20> lista{};
    for (;;) {
        saida = Ladrilhamento{};
        int falhas = 0, preenchidas = 0;
        bool abandonada = false;
        while (preenchidas < 56 && !abandonada) {
            int codigo = 0;
            do codigo = Sorteio(aleatorio, 7);
            while (saida.Classes[I(ClasseDoCodigo(codigo))] > cotas[I(ClasseDoCodigo(codigo))]);
            const int n = Candidatos(saida.Solucao, codigo, lista);
            if (n > 0) {
                const auto& origem = lista[I(Sorteio(aleatorio, n) - 1)];
                GravarNaSolucao(saida.Solucao, codigo, origem[0], origem[1]);
                ++saida.Pecas[I(codigo - 1)];
                ++saida.Classes[I(ClasseDoCodigo(codigo))];
                falhas = 0;
            } else if (++falhas > 5) {
                abandonada = true;
            }
            preenchidas = 0;
            for (int c = 1; c <= Colunas; ++c)
                for (int r = 1; r <= Linhas; ++r) preenchidas += saida.Solucao[I(c)][I(r)] != 0 ? 1 : 0;
            if (relogio.MonotonicMs() > proximoProgresso) {
                proximoProgresso = relogio.MonotonicMs() + 300;
                if (progresso && progresso(static_cast<int>(preenchidas * 1.78))) return false;
            }
        }
        if (!abandonada) return true;
    }
}

void MontarPuzzle(ModTessalyne& m, const Ladrilhamento& l, plat::Random& aleatorio) {
    m.Solucao = l.Solucao;
    m.PecasRestantes = l.Pecas;
    std::array<int, 4> classes = l.Classes;
    m.ColunasTravadas = {};
    m.LinhasTravadas = {};

    if (m.TravarPecas) {
        int pecas = 0;
        for (int c = 1; c <= Colunas; ++c)
            for (int r = 1; r <= Linhas; ++r) pecas += (m.Solucao[I(c)][I(r)] >= 1 && m.Solucao[I(c)][I(r)] <= 7) ? 1 : 0;
        std::array<int, 10> escolhidas{};
        const int travar = std::min(m.Nivel * 3, std::min(pecas, 9));
        for (int t = 1; t <= travar; ++t) {
            int numero = 0;
            bool repetida = true;
            while (repetida) {
                numero = Sorteio(aleatorio, pecas);
                repetida = false;
                for (int k = 1; k < t; ++k) repetida = repetida || escolhidas[I(k)] == numero;
            }
            escolhidas[I(t)] = numero;
            int visto = 0;
            for (int c = 1; c <= Colunas; ++c)
                for (int r = 1; r <= Linhas; ++r) {
                    const int codigo = m.Solucao[I(c)][I(r)];
                    if (codigo < 1 || codigo > 7 || ++visto != numero) continue;
                    m.ColunasTravadas[I(t)] = static_cast<std::int16_t>(c);
                    m.LinhasTravadas[I(t)] = static_cast<std::int16_t>(r);
                    --m.PecasRestantes[I(codigo - 1)];
                    --classes[I(ClasseDoCodigo(codigo))];
                    RegistrarPeca(m, codigo - 1, codigo == 6 ? c - 1 : c, r);
                }
        }
    }

    m.OrdemSimbolos = {0, 99, 99, 99};
    for (size_t i = 1; i <= 3; ++i) {
        int v = 0;
        bool repetido = true;
        while (repetido) {
            v = static_cast<int>(aleatorio.Rnd() * 4.0f);
            repetido = v > 3;
            for (size_t k = 1; k <= i; ++k) repetido = repetido || m.OrdemSimbolos[k] == v;
        }
        m.OrdemSimbolos[i] = static_cast<std::uint8_t>(v);
    }

    for (auto& coluna : m.GradeSimbolos) coluna.fill(0);
    if (m.ExibirSimbolosJogo) {
        auto Por = [&m](int c, int r, int s) { m.GradeSimbolos[I(c)][I(r)] = static_cast<std::uint8_t>(s); };
        for (int c = 1; c <= Colunas; ++c)
            for (int r = 1; r <= Linhas; ++r) {
                const int codigo = m.Solucao[I(c)][I(r)];
                switch (codigo) {
                case 1: Por(c, r, 1); break;
                case 2:
                case 3: {
                    const int c2 = codigo == 3 ? c + 1 : c, r2 = codigo == 2 ? r + 1 : r;
                    const bool invertido = static_cast<long>(std::nearbyint(aleatorio.Rnd() * 100.0f)) % 2 == 1;
                    Por(c, r, invertido ? 2 : 1);
                    Por(c2, r2, invertido ? 1 : 2);
                    if (invertido && m.GradePartes[I(c)][I(r)] == 0) {
                        --m.PecasRestantes[I(codigo - 1)];
                        ++m.PecasRestantes[I(codigo + 5)];
                    }
                    break;
                }
                case 4: Por(c, r + 1, 1), Por(c, r, 2), Por(c + 1, r, 3); break;
                case 5: Por(c, r, 1), Por(c + 1, r, 2), Por(c + 1, r + 1, 3); break;
                // Code 6's anchor is its top cell, one column right of its origin.
                case 6: Por(c, r, 1), Por(c, r + 1, 2), Por(c - 1, r + 1, 3); break;
                case 7: Por(c + 1, r + 1, 1), Por(c, r + 1, 2), Por(c, r, 3); break;
                default: break;
                }
            }
    }

    for (size_t k = 1; k <= 3; ++k) m.ClassesIniciais[k] = m.ClassesRestantes[k] = static_cast<std::uint8_t>(classes[k]);
    m.PecasIniciais = m.PecasRestantes;
}

}  // namespace tessalyne
