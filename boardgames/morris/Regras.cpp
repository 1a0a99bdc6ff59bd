// Nine men's morris rules: the board's points, the hit test, placing, moving, mills, removals and the turn check.
#include "boardgames/morris/Regras.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zudaro {

namespace {

// Centres by ring (index 0 = outer) and by column or row (index 0 = first).
constexpr int Centros[3][3] = {{137, 320, 503}, {197, 320, 443}, {257, 320, 383}};
constexpr int CentrosY[3][3] = {{32, 215, 398}, {92, 215, 338}, {152, 215, 278}};
constexpr int MeioLado = 28;  // half the hit square

// Runs f on every point, centres left out.
template <typename F>
void ParaCadaPonto(F f) {
    for (int anel = 1; anel <= 3; ++anel)
        for (int linha = 1; linha <= 3; ++linha)
            for (int coluna = 1; coluna <= 3; ++coluna)
                if (linha != 2 || coluna != 2) f(Ponto{anel, linha, coluna});
}

bool Vazia(const Jogo& jogo, int anel, int linha, int coluna) { return jogo.Casa(anel, linha, coluna) == Vazio; }

bool TemVizinhaVazia(const Jogo& jogo, const Ponto& p) {
    const int r = p.anel, w = p.linha, c = p.coluna;
    if (c >= 2 && Vazia(jogo, r, w, c - 1)) return true;
    if (c < 3 && Vazia(jogo, r, w, c + 1)) return true;
    if (w > 1 && Vazia(jogo, r, w - 1, c)) return true;
    if (w < 3 && Vazia(jogo, r, w + 1, c)) return true;
    // Rings meet only at the middles of their sides.
    if (c == 2 || w == 2) {
        if (r >= 2 && Vazia(jogo, r - 1, w, c)) return true;
        if (r < 3 && Vazia(jogo, r + 1, w, c)) return true;
    }
    return false;
}

bool Adjacente(const Ponto& de, const Ponto& para) {
    const int passos = std::abs(para.linha - de.linha) + std::abs(para.coluna - de.coluna) + std::abs(para.anel - de.anel);
    if (passos != 1) return false;
    return para.anel == de.anel || para.coluna == 2 || para.linha == 2;
}

// The turn passes to the other player, whose start-of-turn check may end the game.
void PassarVez(Jogo& jogo, Lance& lance) {
    jogo.Vez = OutroJogador(jogo.Vez);
    lance.vezPassou = true;
    if (PerdeuAVez(jogo)) {
        lance.vencedor = OutroJogador(jogo.Vez);
        jogo.JogoEmAndamento = false;
        jogo.selecao = Selecao::Nenhuma;
        return;
    }
    if (jogo.Colocando(jogo.Vez)) {
        lance.selecionarReserva = true;
        jogo.selecao = Selecao::Reserva;
    }
}

}  // namespace

Jogo::Jogo() {
    for (auto& anel : Casas)
        for (auto& linha : anel) linha.fill(Vazio);
    for (auto& anel : Casas) anel[1][1] = NaoPonto;
}

int CentroX(const Ponto& p) { return Centros[p.anel - 1][p.coluna - 1]; }
int CentroY(const Ponto& p) { return CentrosY[p.anel - 1][p.linha - 1]; }

std::optional<Ponto> PontoEm(int x, int y) {
    std::optional<Ponto> achado;
    ParaCadaPonto([&](const Ponto& p) {
        if (std::abs(x - CentroX(p)) <= MeioLado && std::abs(y - CentroY(p)) <= MeioLado) achado = p;
    });
    return achado;
}

Canto CelulaPeca(const Ponto& p) { return {CentroX(p) - 27, CentroY(p) - 28}; }

Canto CelulaReserva(int jogador, int k) { return {45 * (k % 2) + 538 * jogador + 1, 49 * k + 38}; }

Canto CantoMoinho(const Ponto& p) {
    return {std::clamp(CentroX(p) - 68, 105, 399), std::clamp(CentroY(p) - 48, 0, 334)};
}

void IniciarJogo(Jogo& jogo, float r) {
    jogo = Jogo();
    jogo.PecasColocadas = {0, 0};
    // The nearest even number to an exact half, as the runtime rounds.
    jogo.Vez = static_cast<int>(std::nearbyint(20.0 * static_cast<double>(r))) % 2;
    jogo.selecao = Selecao::Reserva;
}

bool FechouMoinho(const Jogo& jogo, const Ponto& p, int jogador) {
    const int r = p.anel, w = p.linha, c = p.coluna;
    auto tres = [&](int a1, int w1, int c1, int a2, int w2, int c2, int a3, int w3, int c3) {
        return jogo.Casa(a1, w1, c1) == jogador && jogo.Casa(a2, w2, c2) == jogador && jogo.Casa(a3, w3, c3) == jogador;
    };
    if (tres(r, w, 1, r, w, 2, r, w, 3)) return true;
    if (tres(r, 1, c, r, 2, c, r, 3, c)) return true;
    return (c == 2 || w == 2) && tres(1, w, c, 2, w, c, 3, w, c);
}

int PecasNoTabuleiro(const Jogo& jogo, int jogador) {
    int n = 0;
    ParaCadaPonto([&](const Ponto& p) { n += jogo.Casa(p) == jogador ? 1 : 0; });
    return n;
}

bool PodeMover(const Jogo& jogo, int jogador) {
    bool pode = false;
    ParaCadaPonto([&](const Ponto& p) { pode = pode || (jogo.Casa(p) == jogador && TemVizinhaVazia(jogo, p)); });
    return pode;
}

bool PerdeuAVez(const Jogo& jogo) {
    const int p = jogo.Vez;
    int pecas = PecasNoTabuleiro(jogo, p);
    if (jogo.Colocando(p)) return pecas + (PecasPorJogador - jogo.PecasColocadas[p]) < 3;
    return pecas < 3 || !PodeMover(jogo, p);
}

Lance Clicar(Jogo& jogo, int x, int y) {
    Lance lance;
    if (!jogo.JogoEmAndamento) return lance;
    const std::optional<Ponto> alvo = PontoEm(x, y);
    if (!alvo) return lance;
    const Ponto p = *alvo;
    lance.ponto = p;
    const int vez = jogo.Vez;

    if (jogo.RetirarPeca) {
        if (jogo.Casa(p) != OutroJogador(vez)) {
            lance.tipo = Lance::Tipo::Recusado;
            return lance;
        }
        jogo.RetirarPeca = false;
        jogo.Casa(p) = Vazio;
        lance.tipo = Lance::Tipo::Retirado;
        PassarVez(jogo, lance);
        return lance;
    }

    if (jogo.Casa(p) == vez && !jogo.Colocando(vez)) {
        jogo.selecao = Selecao::Peca;
        jogo.origem = p;
        lance.tipo = Lance::Tipo::Escolhido;
        return lance;
    }
    if (jogo.Casa(p) != Vazio || jogo.selecao == Selecao::Nenhuma) return lance;

    const bool colocando = jogo.Colocando(vez);
    if (!colocando && !Adjacente(jogo.origem, p)) return lance;

    jogo.Casa(p) = vez;
    jogo.selecao = Selecao::Nenhuma;
    if (colocando) {
        lance.tipo = Lance::Tipo::Colocado;
        if (++jogo.PecasColocadas[vez] > PecasPorJogador - 1) jogo.PecasColocadas[vez] = ColocacaoEncerrada;
    } else {
        lance.tipo = Lance::Tipo::Movido;
        lance.origem = jogo.origem;
        jogo.Casa(jogo.origem) = Vazio;
    }
    if (FechouMoinho(jogo, p, vez)) {
        jogo.RetirarPeca = true;
        lance.moinho = true;
        return lance;
    }
    PassarVez(jogo, lance);
    return lance;
}

bool ClicavelEm(const Jogo& jogo, int x, int y) {
    if (!jogo.JogoEmAndamento) return false;
    const std::optional<Ponto> p = PontoEm(x, y);
    if (!p) return false;
    const int casa = jogo.Casa(*p);
    if (jogo.RetirarPeca) return casa == OutroJogador(jogo.Vez);
    if (casa == Vazio) return jogo.selecao != Selecao::Nenhuma;
    return casa == jogo.Vez && !jogo.Colocando(jogo.Vez);
}

int ProximaCor(int cor, int outra) {
    cor = cor >= 11 ? 0 : cor + 1;
    if (cor == outra) cor = cor >= 11 ? 0 : cor + 1;
    return cor;
}

int CorAnterior(int cor, int outra) {
    cor = cor <= 0 ? 11 : cor - 1;
    if (cor == outra) cor = cor <= 0 ? 11 : cor - 1;
    return cor;
}

}  // namespace zudaro
