// Storing won games and choosing a move from their statistics.
#include "solo/tictactoe/TabelaIA.h"

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace dadid {

namespace {

// The j-th digit of the map of cell d is the cell symmetry j carries d onto.
constexpr std::array<const char*, 9> Mapas = {"11773399", "24842686", "37911973", "42486268", "55555555",
                                              "68624842", "73199137", "86268424", "99337711"};

std::int32_t Numero(const std::string& digitos) {
    std::int32_t n = 0;
    for (const char c : digitos) n = n * 10 + (c - '0');
    return n;
}

int Digitos(std::int32_t n) {
    int d = 0;
    for (; n > 0; n /= 10) ++d;
    return d;
}

constexpr std::array<std::int32_t, 10> Potencias = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                                    100000000, 1000000000};

// Wins and weights per next cell, over the entries that begin with the game so far.
struct Estatistica {
    std::array<int, 10> vitorias{};
    std::array<double, 10> peso{};
};

Estatistica Contar(const TabelaIA& tabela, int t, std::int32_t prefixo, int digitosPrefixo) {
    Estatistica e;
    const int n = tabela.Quantidade(t);
    for (int i = 1; i <= n; ++i) {
        const RegistroIA& r = tabela.Registro(t, i);
        const int resto = Digitos(r.codigo) - digitosPrefixo;
        // An entry equal to the game so far has no next cell to count.
        if (resto < 1) continue;
        if (r.codigo / Potencias[static_cast<size_t>(resto)] != prefixo) continue;
        const int d = (r.codigo / Potencias[static_cast<size_t>(resto - 1)]) % 10;
        if (d < 1) continue;
        ++e.vitorias[static_cast<size_t>(d)];
        e.peso[static_cast<size_t>(d)] += r.contagem;
    }
    return e;
}

}  // namespace

TabelaIA::TabelaIA() { Esvaziar(); }

void TabelaIA::Esvaziar() {
    r_ = {};
    for (int t = 1; t <= 2; ++t) Registro(t, 0) = {CabecalhoIA, 0};
}

std::string FormaSimetrica(const std::string& partida, int j) {
    std::string forma = partida;
    for (char& c : forma) c = Mapas[static_cast<size_t>(c - '1')][j - 1];
    return forma;
}

void JogoSalvar(TabelaIA& tabela, const std::string& partida) {
    if (partida.empty()) return;
    const int t = partida.size() % 2 == 1 ? 1 : 2;
    if (tabela.Quantidade(t) > MaxEntradas - 1) return;
    RegistroIA& cabecalho = tabela.Registro(t, 0);
    for (int j = 1; j <= 8; ++j) {
        const std::int32_t c = Numero(FormaSimetrica(partida, j));
        bool achou = false;
        for (int i = 1; i <= cabecalho.contagem; ++i) {
            RegistroIA& r = tabela.Registro(t, i);
            if (r.codigo != c) continue;
            if (r.contagem < MaxContagem) ++r.contagem;
            achou = true;
            break;
        }
        if (achou || cabecalho.contagem >= MaxEntradas) continue;
        ++cabecalho.contagem;
        tabela.Registro(t, cabecalho.contagem) = {c, 1};
    }
}

Jogada UsarIA(const TabelaIA& tabela, const std::string& partida, int s, plat::Random& aleatorio) {
    if (partida.empty()) return {};
    const int propria = s == SimboloX ? 1 : 2;
    const int outra = 3 - propria;
    const std::int32_t prefixo = Numero(partida);
    const int n = static_cast<int>(partida.size());
    const Estatistica minha = Contar(tabela, propria, prefixo, n);
    const Estatistica dele = Contar(tabela, outra, prefixo, n);

    int balanco = 0;
    std::string listaA, listaB;
    for (int i = 1; i <= 9; ++i) {
        const size_t k = static_cast<size_t>(i);
        balanco += minha.vitorias[k] > dele.vitorias[k] ? 1 : -1;
        const char digito = static_cast<char>('0' + i);
        const bool livre = partida.find(digito) == std::string::npos;
        if (dele.vitorias[k] == 0) {
            if (livre) listaB.push_back(digito);
        } else if (minha.vitorias[k] > 0 &&
                   !(dele.peso[k] / dele.vitorias[k] > minha.peso[k] / minha.vitorias[k]) && livre) {
            listaA.push_back(digito);
        }
    }
    const bool usarB = balanco + static_cast<int>(listaB.size()) < -1;
    const std::string& lista = usarB ? listaB : listaA;
    if (lista.empty()) return {};
    const int k = static_cast<int>(plat::RoundHalfEven(aleatorio.Rnd() * 36.0f)) % static_cast<int>(lista.size());
    const int celula = lista[static_cast<size_t>(k)] - '1';
    return Jogada::Em(celula, usarB ? QStringLiteral("IA Não") : QStringLiteral("IA Sim"));
}

}  // namespace dadid
