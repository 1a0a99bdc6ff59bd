// The memory game's rules, free of any window.
#include "solo/memory/Regras.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace varaduz {

namespace {

int Sorteio(plat::Random& random, float escala, int modulo) {
    const float produto = escala * random.Rnd();
    return static_cast<int>(plat::RoundHalfEven(produto)) % modulo + 1;
}

}  // namespace

void Distribuir(VaraduzModulo& modulo, plat::Random& random) {
    modulo.Conjunto = static_cast<std::int16_t>((Sorteio(random, 1000.0f, 2) - 1) * 100 + 100);
    modulo.Casas.fill(0);
    std::array<int, Figuras + 1> usos{};
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row) {
            int p = 0;
            do {
                p = Sorteio(random, 240.0f, Figuras);
            } while (usos[static_cast<std::size_t>(p)] >= 2);
            ++usos[static_cast<std::size_t>(p)];
            modulo.Casa(col, row) = static_cast<std::int16_t>(p);
        }
    modulo.PrimeiraColuna = modulo.PrimeiraLinha = -1;
    modulo.Jogadas = 0;
}

std::optional<Carta> CartaEm(double x, double y) {
    if (x < Margem || x > 607 || y < Margem || y > 415) return std::nullopt;
    const int col = static_cast<int>((x - Margem) / LarguraCarta), row = static_cast<int>((y - Margem) / AlturaCarta);
    return Carta{std::min(col, Colunas - 1), std::min(row, Linhas - 1)};
}

Virada Virar(VaraduzModulo& modulo, Carta carta, Carta* primeira) {
    std::int16_t& valor = modulo.Casa(carta.col, carta.row);
    if (FaceParaCima(valor)) return Virada::Nenhuma;
    valor = static_cast<std::int16_t>(valor + modulo.Conjunto);
    ++modulo.Jogadas;
    if (!modulo.Esperando()) {
        modulo.PrimeiraColuna = static_cast<std::int16_t>(carta.col);
        modulo.PrimeiraLinha = static_cast<std::int16_t>(carta.row);
        return Virada::Primeira;
    }
    const Carta outra{modulo.PrimeiraColuna, modulo.PrimeiraLinha};
    if (primeira) *primeira = outra;
    modulo.PrimeiraColuna = modulo.PrimeiraLinha = -1;
    if (modulo.Casa(outra.col, outra.row) != valor) return Virada::Diferente;
    const bool restam = std::any_of(modulo.Casas.begin(), modulo.Casas.end(), [](std::int16_t v) { return v < 100; });
    return restam ? Virada::Par : Virada::Fim;
}

void Esconder(VaraduzModulo& modulo, Carta carta) {
    std::int16_t& valor = modulo.Casa(carta.col, carta.row);
    if (valor > modulo.Conjunto) valor = static_cast<std::int16_t>(valor - modulo.Conjunto);
}

QString SomVirada(plat::Random& random) {
    return QStringLiteral("B%1").arg(Sorteio(random, 130.0f, 13), 2, 10, QLatin1Char('0'));
}

QString SomPar(plat::Random& random) { return QStringLiteral("OK%1").arg(Sorteio(random, 40.0f, 4)); }

std::int64_t Segundos(std::int64_t milissegundos) { return std::max<std::int64_t>(1, milissegundos / 1000); }

std::int32_t Erros(std::int32_t jogadas) { return jogadas / 2 - Figuras; }

std::int64_t Pontos(std::int64_t segundos, std::int32_t erros) {
    const double bruto = 30000.0 / static_cast<double>(segundos) - 5.0 * erros;
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(plat::RoundHalfEven(bruto)));
}

QString TextoFim(std::int64_t pontos, std::int32_t erros, std::int64_t segundos) {
    return QStringLiteral("Pontos: %1\r\rErros: %2\r\rTempo: %3 segundos\r\rDeseja jogar novamente?")
        .arg(pontos)
        .arg(erros)
        .arg(segundos);
}

QString NumeroImpresso(long n) {
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n) + QLatin1Char(' ');
}

}  // namespace varaduz
