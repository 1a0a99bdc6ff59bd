// The computer player's choice of square.
#include "solo/reversi/modAI.h"

#include "solo/reversi/modChecks.h"

namespace reversi {

namespace {

constexpr int Coluna(int s) { return s % 8; }
constexpr int Linha(int s) { return s / 8; }

}  // namespace

void ListarJogadas(ReversiModulo& m) {
    m.ListaJogadas.clear();
    for (std::int16_t s = 0; s < NumCasas; ++s)
        if (m.Potenciais[static_cast<std::size_t>(s)] > 0) m.ListaJogadas.push_back(s);
}

Escolha EscolherJogada(ReversiModulo& m, plat::Random& aleatorio) {
    // A game found over here has no legal square, so the choice below stays -1 and the caller ends it once.
    (void)CalcularPotenciais(m);
    for (std::int16_t s = 0; s < NumCasas; ++s) {
        auto& p = m.Potenciais[static_cast<std::size_t>(s)];
        if (p > 0) p = static_cast<std::int16_t>(p + BonusPosicao(m, s));
    }

    Escolha escolha;
    if (m.TemJogada) {
        ListarJogadas(m);
        const float r = aleatorio.Rnd() * 100.0f;
        std::int16_t melhor = 0;
        const auto considerar = [&](std::int16_t s) {
            const std::int16_t pontos = m.Potenciais[static_cast<std::size_t>(s)];
            if (pontos > melhor) {
                melhor = pontos;
                escolha.casa = s;
            }
        };
        if (r > 50.0f)
            for (auto it = m.ListaJogadas.begin(); it != m.ListaJogadas.end(); ++it) considerar(*it);
        else
            for (auto it = m.ListaJogadas.rbegin(); it != m.ListaJogadas.rend(); ++it) considerar(*it);
    }
    if (escolha.casa == -1) {
        for (std::int16_t s = 0; s < NumCasas; ++s) {
            if (m.Potenciais[static_cast<std::size_t>(s)] > 0) {
                escolha.casa = s;
                break;
            }
        }
    }
    return escolha;
}

std::int16_t BonusPosicao(const ReversiModulo& m, std::int16_t s) {
    std::int16_t bonus = EhCanto(s) ? 50 : BordaSegura(m, s) ? 10 : 0;
    if (VizinhosAdversarios(m, s)) bonus = static_cast<std::int16_t>(bonus + 7);
    return bonus;
}

bool EhCanto(std::int16_t s) { return s == 0 || s == 7 || s == 56 || s == 63; }

bool BordaSegura(const ReversiModulo& m, std::int16_t s) {
    const std::int16_t proprio = m.JogadorAtual;
    const auto adversario = static_cast<std::int16_t>(-m.JogadorAtual);
    if (Coluna(s) == 0 || Coluna(s) == 7) {
        const std::int16_t n = ContarBaixo(m, s);
        if (!AdversarioAlem(m, static_cast<std::int16_t>(s + 8 * n + 8), 8, adversario, proprio)) {
            const std::int16_t k = ContarCima(m, s);
            if (!AdversarioAlem(m, static_cast<std::int16_t>(s - 8 * k - 8), -8, adversario, proprio)) return true;
        }
        return false;
    }
    if (Linha(s) == 0 || Linha(s) == 7) {
        const std::int16_t n = ContarDireita(m, s);
        if (!AdversarioAlem(m, static_cast<std::int16_t>(s + n + 1), 1, adversario, proprio)) {
            const std::int16_t k = ContarEsquerda(m, s);
            if (!AdversarioAlem(m, static_cast<std::int16_t>(s - k - 1), -1, adversario, proprio)) return true;
        }
        return false;
    }
    return false;
}

bool VizinhosAdversarios(const ReversiModulo& m, std::int16_t s) {
    const auto adversario = static_cast<std::int16_t>(-m.JogadorAtual);
    const auto em = [&](int i) { return m.Casas[static_cast<std::size_t>(i)] == adversario; };
    if (Coluna(s) >= 1 && Coluna(s) <= 6 && em(s - 1) && em(s + 1)) return true;
    if (Linha(s) >= 1 && Linha(s) <= 6 && em(s - 8) && em(s + 8)) return true;
    return false;
}

}  // namespace reversi
