// The battleship's rules.
#include "boardgames/battleship/Regras.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace naval {

namespace {

bool Livre(const NavalModulo& modulo, int b, int c, int r, int tamanho) {
    for (int k = 0; k < tamanho; ++k)
        if (modulo.Celula(b, c + k, r) != Agua) return false;
    return true;
}

// Draws a ship's place, column before row, until all its cells are water, then lays its parts.
void Colocar(NavalModulo& modulo, plat::Random& aleatorio, int b, int tamanho, int fatorColuna,
             std::int16_t primeiraParte) {
    int c = 0, r = 0;
    do {
        c = Numero(aleatorio, fatorColuna) % (Colunas + 1 - tamanho);
        r = Numero(aleatorio, 300) % Linhas;
    } while (!Livre(modulo, b, c, r, tamanho));
    for (int k = 0; k < tamanho; ++k) modulo.Celula(b, c + k, r) = static_cast<std::int16_t>(primeiraParte + k);
}

// The cell index of a coordinate: without its fraction, within the grid.
int Indice(double v, int tamanho, int ultimo) {
    if (!(v > 0)) return 0;
    return std::min(static_cast<int>(plat::Fix(v / tamanho)), ultimo);
}

}  // namespace

int Numero(plat::Random& aleatorio, int fator) {
    // The fraction is single precision and so is its product, as the runtime computed it.
    const float produto = aleatorio.Rnd() * static_cast<float>(fator);
    return static_cast<int>(plat::RoundHalfEven(static_cast<double>(produto)));
}

void DistribuirFrotas(NavalModulo& modulo, plat::Random& aleatorio, const plat::Clock& relogio) {
    modulo.Mar = {};
    modulo.Atingido = {};
    aleatorio.Randomize(relogio.Timer());
    for (int b = 0; b < Tabuleiros; ++b) {
        Colocar(modulo, aleatorio, b, 3, 600, 1);
        Colocar(modulo, aleatorio, b, 2, 700, 4);
        Colocar(modulo, aleatorio, b, 1, 800, 6);
    }
    for (int b = 0; b < Tabuleiros; ++b) modulo.Estilo[static_cast<std::size_t>(b)] = Numero(aleatorio, 400) % Estilos;
    modulo.TabuleiroDaVez = static_cast<std::int16_t>(Numero(aleatorio, 100) % 2);
    modulo.JogoEmAndamento = true;
}

QChar LetraDaCelula(int coluna, int linha) { return QChar(65 + coluna + Colunas * linha); }

std::optional<QPoint> CelulaDaLetra(const QString& tecla) {
    if (tecla.size() != 1) return std::nullopt;
    const int codigo = tecla.at(0).unicode();
    if (codigo < 'A' || codigo > 'X') return std::nullopt;
    return QPoint((codigo - 65) % Colunas, (codigo - 65) / Colunas);
}

Tiro Atirar(NavalModulo& modulo, plat::Random& aleatorio, int tabuleiro, double X, double Y) {
    Tiro tiro;
    tiro.tabuleiro = tabuleiro;
    if (!modulo.JogoEmAndamento) return tiro;
    if (tabuleiro != modulo.TabuleiroDaVez) {
        tiro.efeito = Efeito::ForaDaVez;
        return tiro;
    }
    tiro.coluna = Indice(X, LarguraCelula, Colunas - 1);
    tiro.linha = Indice(Y, AlturaCelula, Linhas - 1);
    tiro.x0 = tiro.coluna * LarguraCelula;
    tiro.y0 = tiro.linha * AlturaCelula;
    std::int16_t& celula = modulo.Celula(tabuleiro, tiro.coluna, tiro.linha);

    if (celula == Atirado) {
        tiro.efeito = Efeito::JaAtirado;
        return tiro;
    }
    if (celula == Agua) {
        tiro.efeito = Efeito::Agua;
        tiro.som = QStringLiteral("B%1").arg(Numero(aleatorio, 130) % 13 + 1, 2, 10, QChar('0'));
    } else {
        const int k = celula;
        auto& atingido = modulo.Atingido[static_cast<std::size_t>(tabuleiro)];
        atingido[static_cast<std::size_t>(k)] = true;
        tiro.efeito = Efeito::Acerto;
        tiro.parte = k;
        tiro.som = QStringLiteral("OK%1").arg(Numero(aleatorio, 40) % 4 + 1);
        const int estilo = modulo.Estilo[static_cast<std::size_t>(tabuleiro)];
        tiro.origemX = LarguraCelula * (k - 1);
        tiro.origemY = AlturaCelula * estilo;
        if (k <= 3 && atingido[1] && atingido[2] && atingido[3]) {
            tiro.afundou = true;
            tiro.inicioNavio = tiro.x0 - LarguraCelula * (k - 1);
            tiro.afundadoOrigemX = 1;
            tiro.afundadoLargura = 212;
        } else if ((k == 4 || k == 5) && atingido[4] && atingido[5]) {
            tiro.afundou = true;
            tiro.inicioNavio = tiro.x0 - LarguraCelula * (k - 4);
            tiro.afundadoOrigemX = 217;
            tiro.afundadoLargura = 140;
        }
        if (std::all_of(atingido.begin() + 1, atingido.end(), [](bool a) { return a; })) {
            tiro.venceu = true;
            modulo.JogoEmAndamento = false;
            return tiro;
        }
    }
    celula = Atirado;
    modulo.TabuleiroDaVez = modulo.TabuleiroDaVez == 0 ? 1 : 0;
    return tiro;
}

bool MiraSobre(const NavalModulo& modulo, int tabuleiro, double X, double Y) {
    if (!modulo.JogoEmAndamento || tabuleiro != modulo.TabuleiroDaVez) return false;
    return modulo.Celula(tabuleiro, Indice(X, LarguraCelula, Colunas - 1), Indice(Y, AlturaCelula, Linhas - 1)) !=
           Atirado;
}

std::vector<QPoint> PartesRestantes(const NavalModulo& modulo, int tabuleiro) {
    std::vector<QPoint> restantes;
    for (int r = 0; r < Linhas; ++r)
        for (int c = 0; c < Colunas; ++c) {
            const std::int16_t codigo = modulo.Celula(tabuleiro, c, r);
            if (codigo >= PrimeiraParte && codigo <= UltimaParte) restantes.emplace_back(c, r);
        }
    return restantes;
}

}  // namespace naval
