// The maze generator: solution walks, branches and filling, restarted from scratch at every dead end.
#include "maze/Gerador.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ravazuziv {

Tamanho TamanhoDaDificuldade(int dificuldade) {
    switch (dificuldade) {
    case 1: return {17, 11, 32};
    case 3: return {35, 23, 16};
    default: return {23, 15, 24};
    }
}

QString Entrada(int x, int y) {
    return QStringLiteral("%1%2|").arg(x, 2, 10, QLatin1Char('0')).arg(y, 2, 10, QLatin1Char('0'));
}

bool CaminhoAceito(const QString& caminho, int maximoY, int dificuldade) {
    return caminho.size() >= 7 * maximoY * dificuldade;
}

int ColunaDaEntrada(const QString& caminho, int i) { return QStringView(caminho).mid(5 * i, 2).toInt(); }
int LinhaDaEntrada(const QString& caminho, int i) { return QStringView(caminho).mid(5 * i + 2, 2).toInt(); }

namespace {

constexpr int DX[5] = {0, 0, 1, 0, -1};
constexpr int DY[5] = {0, -1, 0, 1, 0};
constexpr std::uint8_t Bit[5] = {0, Norte, Leste, Sul, Oeste};
constexpr std::uint8_t Oposto[5] = {0, Sul, Oeste, Norte, Leste};

// One generation: the module's maze and the generator's draws.
class Gerador {
public:
    Gerador(ModRavazuziv& m, plat::Random& aleatorio, const std::function<bool()>& passo)
        : m_(m), aleatorio_(aleatorio), passo_(passo) {}

    // False when the user ended the program during a walk.
    bool Executar(double semente);

private:
    enum class Fim { Pronto, Recomecar, Encerrado };

    // R(k): a fraction times k, rounded half to even.
    int R(int k) { return static_cast<int>(plat::RoundHalfEven(static_cast<double>(aleatorio_.Rnd() * static_cast<float>(k)))); }
    // P: a fraction times 100 in single precision.
    float P() { return aleatorio_.Rnd() * 100.0f; }

    std::uint8_t& G(int x, int y) { return m_.GradeRavazuziv[size_t(x)][size_t(y)]; }
    bool Dentro(int x, int y) const { return x >= 0 && x <= m_.MaximoX && y >= 0 && y <= m_.MaximoY; }
    // Opens a step from (x, y) in direction d and moves there; false when refused.
    bool Passo(int& x, int& y, int d, int jogador, bool metades);
    Fim Caminhar(int jogador);
    Fim Gerar();
    void Ramos();
    Fim Preencher();

    ModRavazuziv& m_;
    plat::Random& aleatorio_;
    const std::function<bool()>& passo_;
    int m2_ = 0;  // the dividing column
    int anterior_ = 3;
};

bool Gerador::Passo(int& x, int& y, int d, int jogador, bool metades) {
    const int nx = x + DX[d], ny = y + DY[d];
    if (!Dentro(nx, ny) || G(nx, ny) != 0) return false;
    if (metades) {
        if (jogador == 1 && d == 2 && x == m2_) return false;
        if (jogador == 2 && d == 4 && x == m2_ + 1) return false;
    }
    G(x, y) |= Bit[d];
    G(nx, ny) |= Oposto[d];
    x = nx;
    y = ny;
    return true;
}

// Step 5 and the acceptance of step 6 for one player: Pronto when accepted, Recomecar when rejected.
Gerador::Fim Gerador::Caminhar(int jogador) {
    const size_t p = size_t(jogador - 1);
    const bool metades = m_.Dupla && m_.SepararTela;
    int x = m_.ColunaTorneira[p], y = 0;
    anterior_ = 3;
    int bloqueios = 0;
    bool abandonado = false;
    QString& caminho = m_.CaminhoSolucao[p];
    caminho = Entrada(x, y);
    for (;;) {
        if (!passo_()) return Fim::Encerrado;
        int d = R(90) % 9 + 1;
        if (d > 4) d = anterior_;
        anterior_ = d;
        if (Passo(x, y, d, jogador, metades)) {
            caminho += Entrada(x, y);
            bloqueios = 0;
        } else {
            anterior_ = R(40) % 4 + 1;
            if (++bloqueios > 50) {
                abandonado = true;
                break;
            }
        }
        if (y == m_.MaximoY) {
            const float p100 = P();
            if (p100 > 85 && (jogador == 1 || x > m_.ColunaRalo[0] + 1)) break;
        }
    }
    if (abandonado || !CaminhoAceito(caminho, m_.MaximoY, m_.Dificuldade)) return Fim::Recomecar;
    m_.ColunaRalo[p] = x;
    return Fim::Pronto;
}

void Gerador::Ramos() {
    int k = 0;
    for (;;) {
        k = std::min(k + 1, 9);
        int q = 1;
        if (m_.Dupla) q = k <= 8 ? (k % 2 == 1 ? 2 : 1) : R(10) % 2 + 1;
        const QString& caminho = m_.CaminhoSolucao[size_t(q - 1)];
        const int n = static_cast<int>(caminho.size() / 5);
        int entrada = 1;  // from 1, as the walk counts its entries
        if (k >= 5 && k <= 8) entrada = n;
        else if (k == 9) entrada = P() > 75 ? R(100) % 4 + 2 : R(4000) % n + 1;
        entrada = std::clamp(entrada, 1, n);
        int x = ColunaDaEntrada(caminho, entrada - 1), y = LinhaDaEntrada(caminho, entrada - 1);
        int recusas = 0;
        while (recusas <= 30) {
            int d = R(70) % 7 + 1;
            if (d > 4) d = anterior_;
            anterior_ = d;
            if (Passo(x, y, d, q, false)) {
                recusas = 0;
            } else {
                anterior_ = R(40) % 4 + 1;
                ++recusas;
            }
        }
        const float p100 = P();
        if (!(k < 9 || p100 > static_cast<float>((7 - m_.Dificuldade) * 10))) break;
    }
}

Gerador::Fim Gerador::Preencher() {
    std::array<int, 2> juncoes{};
    const int mx = m_.MaximoX, my = m_.MaximoY;
    for (int varreduras = 0;;) {
        bool viuVazia = false;
        for (int x = 0; x <= mx; ++x)
            for (int y = 0; y <= my; ++y) {
                if (G(x, y) != 0) continue;
                viuVazia = true;
                const int s = R(40) % 4 + 1;
                const int vx = x + DX[s], vy = y + DY[s];
                if (!Dentro(vx, vy) || G(vx, vy) == 0) continue;
                // No two dead-end stubs of the same direction side by side.
                const bool vertical = s == 1 || s == 3;
                const bool borda = vertical ? (x == 0 || x == mx) : (y == 0 || y == my);
                if (!borda && !(P() > 98)) {
                    const std::uint8_t b = Bit[s];
                    const bool vizinhoIgual = vertical ? (G(x - 1, y) == b || G(x + 1, y) == b)
                                                       : (G(x, y - 1) == b || G(x, y + 1) == b);
                    if (vizinhoIgual) continue;
                }
                // Each solution walk takes a limited number of side joins.
                const QString digitos = Entrada(vx, vy).left(4);
                bool recusada = false;
                for (size_t w = 0; w < 2 && !recusada; ++w) {
                    if (!m_.CaminhoSolucao[w].contains(digitos)) continue;
                    if (P() > 1 && juncoes[w] > my) recusada = true;
                    else juncoes[w] = std::min(juncoes[w] + 1, 254);
                }
                if (recusada) continue;
                G(vx, vy) |= Oposto[s];
                G(x, y) = Bit[s];
                // A straight corridor away from the neighbour.
                const int n = R(90) % (3 * m_.Dificuldade);
                const int d = (s + 1) % 4 + 1;
                int cx = x, cy = y;
                for (int i = 1; i <= n; ++i) {
                    const int nx = cx + DX[d], ny = cy + DY[d];
                    if (!Dentro(nx, ny) || G(nx, ny) != 0) break;
                    G(cx, cy) |= Bit[d];
                    G(nx, ny) = Oposto[d];
                    cx = nx;
                    cy = ny;
                }
            }
        if (!viuVazia) return Fim::Pronto;
        if (++varreduras > 100) return Fim::Recomecar;
    }
}

Gerador::Fim Gerador::Gerar() {
    for (int x = 0; x <= m_.MaximoX; ++x)
        for (int y = 0; y <= m_.MaximoY; ++y) G(x, y) = 0;
    m2_ = (m_.MaximoX - 1) / 2;
    int tentativas = 0;
    m_.ColunaTorneira[0] = m_.Dupla ? R(m2_ * 10) % m2_ : R(m_.MaximoX * 10) % (m_.MaximoX + 1);
    m_.CaminhoSolucao = {QString(), QString()};
    m_.ColunaRalo = {0, 0};
    if (const Fim f = Caminhar(1); f != Fim::Pronto) return f;
    while (m_.Dupla) {
        bool livre = false;
        for (int tentativa = 1; tentativa <= 255; ++tentativa) {
            m_.ColunaTorneira[1] = R(m2_ * 10) % m2_ + m2_ + 2;
            if (tentativa == 255) break;
            if (G(m_.ColunaTorneira[1], 0) == 0) {
                livre = true;
                break;
            }
        }
        if (!livre) return Fim::Recomecar;
        const Fim f = Caminhar(2);
        if (f == Fim::Pronto) break;
        if (f == Fim::Encerrado) return f;
        if (++tentativas >= 50) return Fim::Recomecar;
        if (m_.SepararTela) {
            for (int x = m2_ + 1; x <= m_.MaximoX; ++x)
                for (int y = 0; y <= m_.MaximoY; ++y) G(x, y) = 0;
        } else {
            const QString& c = m_.CaminhoSolucao[1];
            for (int i = 0; i < c.size() / 5; ++i) G(ColunaDaEntrada(c, i), LinhaDaEntrada(c, i)) = 0;
        }
        m_.CaminhoSolucao[1].clear();
    }
    Ramos();
    return Preencher();
}

bool Gerador::Executar(double semente) {
    aleatorio_.Randomize(semente);
    for (;;) {
        const Fim f = Gerar();
        if (f == Fim::Pronto) return true;
        if (f == Fim::Encerrado) return false;
    }
}

}  // namespace

bool GerarRavazuziv(ModRavazuziv& m, plat::Random& aleatorio, double semente, const std::function<bool()>& passo) {
    m.AplicarTamanho();
    return Gerador(m, aleatorio, passo).Executar(semente);
}

}  // namespace ravazuziv
