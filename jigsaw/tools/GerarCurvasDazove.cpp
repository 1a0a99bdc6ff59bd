// Derives the 208 edge-curve resources from the 26 base curves and writes them as bare little-endian point arrays.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "jigsaw/tools/CurvasBase.h"
#include "platform/AtomicFile.h"

namespace {

using dazove::curvas::Ponto;

struct Tamanho {
    int celula;
    int margem;
    int baseH;  // resource numbers: baseH + shape for "H", baseH + 1000 + shape for "V"
    const std::array<std::span<const Ponto>, 13>* bases;
};

// Curve k (1 to 4) of a group from its base: the base, turned half round, mirrored top to bottom, mirrored left to
// right. The mirror is about the middle line, so every curve starts and ends on it.
std::vector<Ponto> Derivar(std::span<const Ponto> base, int k, int celula, int margem) {
    const int meio = margem / 2 - 1;
    std::vector<Ponto> curva(base.begin(), base.end());
    const bool inverter = k == 2 || k == 4;
    const bool espelharX = k == 2 || k == 4;
    const bool espelharY = k == 2 || k == 3;
    for (Ponto& p : curva) {
        if (espelharX) p.x = celula - 1 - p.x;
        if (espelharY) p.y = 2 * meio - p.y;
    }
    if (inverter) std::reverse(curva.begin(), curva.end());
    return curva;
}

std::vector<Ponto> Transpor(std::vector<Ponto> curva) {
    for (Ponto& p : curva) std::swap(p.x, p.y);
    return curva;
}

// A chain of neighbouring pixels without repeats, end to end of the cell on the middle line, inside the strip.
bool Valida(const std::vector<Ponto>& c, int celula, int margem) {
    const int meio = margem / 2 - 1;
    if (c.empty() || c.front().x != 0 || c.front().y != meio || c.back().x != celula - 1 || c.back().y != meio)
        return false;
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i].x < 0 || c[i].x >= celula || c[i].y < 0 || c[i].y >= margem) return false;
        if (i > 0 && std::max(std::abs(c[i].x - c[i - 1].x), std::abs(c[i].y - c[i - 1].y)) != 1) return false;
        for (size_t j = 0; j < i; ++j)
            if (c[i].x == c[j].x && c[i].y == c[j].y) return false;
    }
    return true;
}

bool Escrever(const QString& arquivo, const std::vector<Ponto>& curva) {
    QByteArray bytes(static_cast<qsizetype>(curva.size() * 8), '\0');
    for (size_t i = 0; i < curva.size(); ++i) {
        qToLittleEndian<qint32>(curva[i].x, bytes.data() + 8 * i);
        qToLittleEndian<qint32>(curva[i].y, bytes.data() + 8 * i + 4);
    }
    return plat::ReplaceFile(arquivo, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: GerarCurvasDazove <pasta de saída>\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(pasta + "/H") || !QDir().mkpath(pasta + "/V")) {
        std::fprintf(stderr, "não foi possível criar %s\n", argv[1]);
        return 1;
    }
    const Tamanho tamanhos[] = {{64, 50, 1000, &dazove::curvas::BasesGrandes},
                                {42, 32, 5000, &dazove::curvas::BasesPequenas}};
    for (const Tamanho& t : tamanhos) {
        for (int g = 0; g < 13; ++g) {
            for (int k = 1; k <= 4; ++k) {
                const std::vector<Ponto> h = Derivar((*t.bases)[g], k, t.celula, t.margem);
                // "V" curve 4g + k is "H" curve 4g + 5 - k with x and y exchanged.
                const std::vector<Ponto> v = Transpor(Derivar((*t.bases)[g], 5 - k, t.celula, t.margem));
                if (!Valida(h, t.celula, t.margem)) {
                    std::fprintf(stderr, "curva %d inválida\n", t.baseH + 4 * g + k);
                    return 1;
                }
                const int numero = 4 * g + k;
                if (!Escrever(pasta + "/H/" + QString::number(t.baseH + numero), h) ||
                    !Escrever(pasta + "/V/" + QString::number(t.baseH + 1000 + numero), v)) {
                    std::fprintf(stderr, "não foi possível escrever em %s\n", argv[1]);
                    return 1;
                }
            }
        }
    }
    return 0;
}
