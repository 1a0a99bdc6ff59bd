// The board's layouts and rules.
#include "solo/pegsolitaire/Tabuleiro.h"

#include <cmath>

#include "platform/Services.h"

namespace pinolo {

Casas Cruz(std::uint8_t valor) {
    Casas casas;
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r)
            if (NaCruz(c, r)) casas(c, r) = valor;
    return casas;
}

void JogoPadrao(Casas& casas) {
    casas = Cruz(Pedra);
    casas(4, 4) = FuroVazio;
}

void JogoDiamante(Casas& casas) {
    casas = Cruz(Pedra);
    for (const auto& [c, r] : {std::pair{3, 1}, {5, 1}, {1, 3}, {1, 5}, {7, 3}, {7, 5}, {3, 7}, {5, 7}})
        casas(c, r) = FuroVazio;
}

void JogoPiramide(Casas& casas) {
    casas = Cruz(FuroVazio);
    for (int c = 1; c <= 7; ++c) casas(c, 5) = Pedra;
    for (int c = 2; c <= 6; ++c) casas(c, 4) = Pedra;
    for (int c = 3; c <= 5; ++c) casas(c, 3) = Pedra;
    casas(4, 2) = Pedra;
}

namespace {

// round(70 * random) mod 7 + 1, in the runtime's single precision, halves to even.
int Sorteio(plat::Random& aleatorio) {
    const float produto = 70.0f * aleatorio.Rnd();
    return static_cast<int>(std::nearbyint(produto)) % 7 + 1;
}

}  // namespace

void JogoAleatorio(Casas& casas, plat::Random& aleatorio) {
    casas = Cruz(Pedra);
    for (;;) {
        const int c = Sorteio(aleatorio);
        const int r = Sorteio(aleatorio);
        if (casas(c, r) == Pedra) {
            casas(c, r) = FuroVazio;
            return;
        }
    }
}

int ContarPedras(const Casas& casas) {
    int n = 0;
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) n += casas(c, r) == Pedra;
    return n;
}

bool PodePular(const Casas& casas, int sc, int sr, int c, int r) {
    if (casas(c, r) != FuroVazio || casas(sc, sr) != Pedra) return false;
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (c == sc + 2 * dc && r == sr + 2 * dr && casas(sc + dc, sr + dr) == Pedra) return true;
    return false;
}

bool ExisteJogada(const Casas& casas) {
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) {
            if (casas(c, r) != Pedra) continue;
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (casas(c + dc, r + dr) == Pedra && casas(c + 2 * dc, r + 2 * dr) == FuroVazio) return true;
        }
    return false;
}

QString MensagemFim(int n) {
    QString nota;
    if (n == 1) nota = QStringLiteral("Meus Parabéns!");
    else if (n == 2) nota = QStringLiteral("Ótimo!");
    else if (n == 3) nota = QStringLiteral("Muito Bom!");
    else if (n == 4 || n == 5) nota = QStringLiteral("Bom!");
    else if (n >= 6 && n <= 8) nota = QStringLiteral("Regular!");
    else nota = QStringLiteral("Você precisa melhorar!");
    const QString conta = n == 1 ? QStringLiteral("Sobrou apenas uma pedra.")
                                 : QStringLiteral("Sobraram %1 pedras.").arg(n);
    return nota + QStringLiteral("\r\r") + conta;
}

bool CelulaSob(int x, int y, int& c, int& r) {
    if (x < 32 || y < 32 || x > 255 || y > 255) return false;
    c = x / 32;
    r = y / 32;
    return true;
}

Clique Clicar(Jogo& jogo, int x, int y) {
    Clique k;
    if (!CelulaSob(x, y, k.c, k.r)) {
        k.tipo = Clique::Soltar;
        jogo.ColunaSelecionada = jogo.LinhaSelecionada = -1;
        return k;
    }
    Casas& casas = jogo.casas;
    const int sc = jogo.ColunaSelecionada, sr = jogo.LinhaSelecionada;
    switch (casas(k.c, k.r)) {
    case Pedra:
        k.tipo = (k.c == sc && k.r == sr) ? Clique::Soltar : Clique::Selecionar;
        break;
    case FuroVazio:
        if (!jogo.TemSelecao()) return k;
        if (!PodePular(casas, sc, sr, k.c, k.r)) {
            k.tipo = Clique::Soltar;
            break;
        }
        k.tipo = Clique::Pular;
        k.sc = sc;
        k.sr = sr;
        k.pc = (sc + k.c) / 2;
        k.pr = (sr + k.r) / 2;
        casas(k.pc, k.pr) = FuroVazio;
        casas(k.c, k.r) = Pedra;
        casas(sc, sr) = FuroVazio;
        break;
    default:
        k.tipo = Clique::Soltar;
        break;
    }
    if (k.tipo == Clique::Soltar) {
        jogo.ColunaSelecionada = jogo.LinhaSelecionada = -1;
    } else {
        jogo.ColunaSelecionada = k.c;
        jogo.LinhaSelecionada = k.r;
    }
    return k;
}

}  // namespace pinolo
