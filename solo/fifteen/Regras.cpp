// The fifteen-puzzle's rules, free of any window.
#include "solo/fifteen/Regras.h"

#include <array>
#include <cstdlib>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace sortilo {

void Distribuir(SortiloModulo& modulo, plat::Random& random) {
    modulo.Casas.fill(0);
    std::array<bool, Pecas + 1> usado{};
    for (int x = 0; x < Lado; ++x)
        for (int y = 0; y < Lado; ++y) {
            if (x == Lado - 1 && y == Lado - 1) continue;
            int n = 0;
            for (int sorteio = 1;; ++sorteio) {
                const float fracao = random.Rnd();
                const float produto = 150.0f * fracao;
                n = static_cast<int>(plat::RoundHalfEven(produto)) % Pecas + 1;
                if (!usado[static_cast<std::size_t>(n)]) break;
                if (sorteio == SorteiosPorCasa) {
                    n = 1;
                    while (usado[static_cast<std::size_t>(n)]) ++n;
                    break;
                }
            }
            usado[static_cast<std::size_t>(n)] = true;
            modulo.Casa(x, y) = static_cast<std::int16_t>(n);
        }
    if (!Par(modulo)) std::swap(modulo.Casa(3, 1), modulo.Casa(3, 2));
}

bool Par(const SortiloModulo& modulo) {
    int inversoes = 0;
    for (int i = 0; i < CasaFinal; ++i)
        for (int j = i + 1; j < CasaFinal; ++j)
            inversoes += modulo.Casas[static_cast<std::size_t>(i)] > modulo.Casas[static_cast<std::size_t>(j)];
    return inversoes % 2 == 0;
}

std::optional<Celula> Posicao(const SortiloModulo& modulo, int k) {
    for (int y = 0; y < Lado; ++y)
        for (int x = 0; x < Lado; ++x)
            if (modulo.Casa(x, y) == k) return Celula{x, y};
    return std::nullopt;
}

std::optional<Celula> Deslizar(SortiloModulo& modulo, int k) {
    const auto peca = Posicao(modulo, k), vazio = Posicao(modulo, 0);
    if (k < 1 || !peca || !vazio) return std::nullopt;
    if (std::abs(peca->x - vazio->x) + std::abs(peca->y - vazio->y) != 1) return std::nullopt;
    modulo.Casa(peca->x, peca->y) = 0;
    modulo.Casa(vazio->x, vazio->y) = static_cast<std::int16_t>(k);
    ++modulo.Movimentos;
    return vazio;
}

bool Resolvido(const SortiloModulo& modulo) {
    for (int i = 0; i < CasaFinal; ++i)
        if (modulo.Casas[static_cast<std::size_t>(i)] != i + 1) return false;
    return true;
}

void Arrumar(SortiloModulo& modulo) {
    for (int i = 0; i < CasaFinal; ++i) modulo.Casas[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    modulo.Casas[CasaFinal] = 0;
}

QString TextoMovimentos(long movimentos) {
    if (movimentos == 0) return QStringLiteral("Nenhum movimento");
    if (movimentos == 1) return QStringLiteral("1 movimento");
    return QString::number(movimentos) + QStringLiteral(" movimentos");
}

QString TextoTempo(std::int64_t milissegundos) {
    auto segundos = static_cast<std::int64_t>(plat::RoundHalfEven(static_cast<double>(milissegundos) / 1000.0));
    // A time of day: a game left for a whole day starts again from midnight.
    segundos = ((segundos % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

int EstiloDoTexto(const QString& texto) {
    try {
        return plat::Val(texto) == 2 ? 2 : 3;
    } catch (const plat::Error&) {
        return 3;
    }
}

}  // namespace sortilo
