// The players' steps and pipes, the shadow's windows, the water race and the end of a game.
#include "maze/Movimento.h"

#include <cmath>
#include <numbers>

#include "maze/Gerador.h"
#include "platform/Colors.h"
#include "platform/Runtime.h"

namespace ravazuziv {

namespace {

constexpr std::uint8_t BitDoLado[] = {0, Norte, Leste, Sul, Oeste};
constexpr int PassoX[] = {0, 0, 1, 0, -1};
constexpr int PassoY[] = {0, -1, 0, 1, 0};

Direcao Digito(QChar c) {
    const int d = c.digitValue();
    return d >= ParaNorte && d <= ParaOeste ? Direcao(d) : ParaSul;
}

// The direction of the step that entered the head cell; the tap's entry counts as a step south.
Direcao UltimoPasso(const QString& movimentos) {
    return movimentos.isEmpty() ? ParaSul : Digito(movimentos.back());
}

Copia DoMarcador(int x, int y, int sx, int sy, int w, int h, int jogador) {
    return Copia{Fonte::Marcador, x, y, sx, 100 * jogador + sy, w, h, 0};
}

}  // namespace

Direcao DirecaoDaTecla(int tecla) {
    switch (tecla) {
    case 38: case 82: case 104: return ParaNorte;
    case 39: case 71: case 102: return ParaLeste;
    case 40: case 70: case 98: case 101: return ParaSul;
    case 37: case 68: case 100: return ParaOeste;
    default: return Nenhuma;
    }
}

int NumeroDaTecla(const ModRavazuziv& m, int tecla) {
    for (size_t k = 0; k < m.TeclasJogadores.size(); ++k)
        if (m.TeclasJogadores[k] == tecla) return static_cast<int>(k) + 1;
    return 0;
}

Copia PecaLigacao(Direcao passo, Direcao anterior, int L, int cx, int cy, int jogador) {
    // A straight step takes a plain band from the middle of a frame edge; a turn takes an edge's end with its
    // corner, so the cell left behind shows a bevelled bend.
    switch (passo) {
    case ParaSul:
        if (anterior == ParaOeste) return DoMarcador(cx - 4, cy - L - 4, 0, 0, 9, L + 4, jogador);
        if (anterior == ParaLeste) return DoMarcador(cx - 4, cy - L - 4, 41, 0, 9, L + 4, jogador);
        return DoMarcador(cx - 4, cy - L, 0, 10, 9, L, jogador);
    case ParaNorte:
        if (anterior == ParaOeste) return DoMarcador(cx - 4, cy, 0, 45 - L, 9, L + 5, jogador);
        if (anterior == ParaLeste) return DoMarcador(cx - 4, cy, 41, 45 - L, 9, L + 5, jogador);
        return DoMarcador(cx - 4, cy, 0, 10, 9, L, jogador);
    case ParaLeste:
        if (anterior == ParaNorte) return DoMarcador(cx - L - 4, cy - 4, 0, 0, L + 4, 9, jogador);
        if (anterior == ParaSul) return DoMarcador(cx - L - 4, cy - 4, 0, 41, L + 4, 9, jogador);
        return DoMarcador(cx - L, cy - 4, 10, 0, L, 9, jogador);
    case ParaOeste:
        if (anterior == ParaNorte) return DoMarcador(cx, cy - 4, 45 - L, 0, L + 5, 9, jogador);
        if (anterior == ParaSul) return DoMarcador(cx, cy - 4, 45 - L, 41, L + 5, 9, jogador);
        return DoMarcador(cx, cy - 4, 10, 0, L, 9, jogador);
    case Nenhuma:
        break;
    }
    return {};
}

Copia Apagador(Direcao passo, int L, int cx, int cy) {
    switch (passo) {
    case ParaSul: return Copia{Fonte::Borracha, cx - 4, cy - L, 0, 0, 9, L + 5, 0};
    case ParaNorte: return Copia{Fonte::Borracha, cx - 4, cy - 4, 0, 0, 9, L + 4, 0};
    case ParaLeste: return Copia{Fonte::Borracha, cx - L, cy - 4, 0, 0, L + 5, 9, 0};
    case ParaOeste: return Copia{Fonte::Borracha, cx - 4, cy - 4, 0, 0, L + 4, 9, 0};
    case Nenhuma: break;
    }
    return {};
}

Copia Cabeca(Direcao ultimo, int cx, int cy, int jogador) {
    switch (ultimo) {
    case ParaNorte: return DoMarcador(cx - 4, cy, 0, 10, 9, 5, jogador);
    case ParaLeste: return DoMarcador(cx - 4, cy - 4, 10, 0, 4, 9, jogador);
    case ParaOeste: return DoMarcador(cx, cy - 4, 10, 0, 5, 9, jogador);
    case ParaSul:
    case Nenhuma: break;
    }
    return DoMarcador(cx - 4, cy - 4, 0, 10, 9, 4, jogador);
}

Passo Movimentar(ModRavazuziv& m, int tecla, int jogador) {
    Passo passo;
    if (!m.Jogando || jogador < 0 || jogador > 1) return passo;
    const size_t n = static_cast<size_t>(jogador);
    int& X = m.JogadorX[n];
    int& Y = m.JogadorY[n];
    const Direcao d = DirecaoDaTecla(tecla);
    const int nx = X + PassoX[d], ny = Y + PassoY[d];
    // A side opened across the maze's edge (a hand-edited file) never takes a player off the grid.
    const bool dentro = nx >= 0 && nx <= m.MaximoX && ny >= 0 && ny <= m.MaximoY;
    if (d != Nenhuma && dentro && (m.GradeRavazuziv[size_t(X)][size_t(Y)] & BitDoLado[d])) {
        X = nx;
        Y = ny;
        passo.andou = true;
        const int L = m.LadoCelula, cx = X * L + L / 2, cy = Y * L + L / 2;
        QString& trilha = m.CaminhoJogador[n];
        QString& movimentos = m.MovimentosJogador[n];
        const QString entrada = Entrada(X, Y);
        // In a tree the only trail cell next to the head is the one before it.
        if (trilha.contains(QStringView(entrada).left(4))) {
            passo.voltou = true;
            trilha.chop(5);
            movimentos.chop(1);
            passo.copias.push_back(Apagador(d, L, cx, cy));
        } else {
            if (m.M_UsarSombra) passo.revelar = std::pair{X, Y};
            passo.copias.push_back(PecaLigacao(d, UltimoPasso(movimentos), L, cx, cy, jogador));
            trilha += entrada;
            movimentos += QChar(u'0' + d);
        }
        passo.copias.push_back(Cabeca(UltimoPasso(movimentos), cx, cy, jogador));
        if (movimentos.size() <= m.AvancoAgua) {
            passo.afogou = true;
            return passo;
        }
    }
    passo.chegou = X == m.ColunaRalo[n] && Y == m.MaximoY;
    return passo;
}

std::optional<Copia> CurvaRalo(const ModRavazuziv& m, int jogador) {
    const size_t n = static_cast<size_t>(jogador);
    const int L = m.LadoCelula;
    const int cx = m.ColunaRalo[n] * L + L / 2, cy = m.MaximoY * L + L / 2;
    switch (UltimoPasso(m.MovimentosJogador[n])) {
    case ParaOeste: return DoMarcador(cx - 4, cy - 4, 0, 0, 9, 9, jogador);
    case ParaLeste: return DoMarcador(cx - 4, cy - 4, 41, 0, 9, 9, jogador);
    default: return std::nullopt;  // a straight pipe already runs into the drain's stub
    }
}

QString MensagemVitoria(const ModRavazuziv& m, int jogador) {
    if (!m.Dupla) return QStringLiteral("Você venceu!");
    return QStringLiteral("O jogador %1 venceu!").arg(jogador + 1);
}

QString MensagemDerrota(const ModRavazuziv& m, int jogador) {
    if (!m.Dupla) return QStringLiteral("Você perdeu!");
    return QStringLiteral("O jogador %1 perdeu!").arg(jogador + 1);
}

void EncerrarJogo(ModRavazuziv& m) {
    m.Jogando = false;
    m.TeclaPressionada.fill(0);
}

std::optional<JanelaSombra> Sombra(ModRavazuziv& m, int coluna, int linha) {
    // A player reaches a middle cell only through another cell of its block, which uncovered it already.
    if (coluna % 3 == 1 && linha % 3 == 1) return std::nullopt;
    const int bx = coluna / 3, by = linha / 3;
    if (coluna < 0 || linha < 0 || bx >= int(m.BlocoRevelado.size()) || by >= int(m.BlocoRevelado[0].size()))
        return std::nullopt;
    bool& revelado = m.BlocoRevelado[size_t(bx)][size_t(by)];
    if (revelado) return std::nullopt;
    revelado = true;
    const int L = m.LadoCelula, D = m.Dificuldade;
    return JanelaSombra{3 * L * bx - 15 + 4 * D, 3 * L * by - 15 + 4 * D, 3 * L + 30 - 8 * D};
}

std::vector<Linha> SetorCronometro(int n) {
    const auto ponto = [](int graus, int raio) {
        const double a = graus * std::numbers::pi / 180.0;
        return std::pair{static_cast<int>(plat::RoundHalfEven(11 + raio * std::cos(a))),
                         static_cast<int>(plat::RoundHalfEven(14 + raio * std::sin(a)))};
    };
    const std::uint32_t vermelho = plat::RGB(255, 0, 0), preto = 0;
    std::vector<Linha> linhas;
    // Lines leave out their end point, so each radius is drawn out and back.
    const auto raio = [&](int graus, int r, std::uint32_t cor) {
        const auto [x, y] = ponto(graus, r);
        linhas.push_back({11, 14, x, y, cor});
        linhas.push_back({x, y, 11, 14, cor});
    };
    const int a1 = 45 * n - 270, a2 = 45 * n - 225;
    for (int a = a1; a <= a2; a += 5) raio(a, 8, vermelho);
    raio(a1, 8, preto);
    raio(a2, 8, preto);
    raio(a1, 6, vermelho);
    raio(a2, 6, vermelho);
    return linhas;
}

Copia PecaAgua(Direcao d, int avanco, int L, int x, int y, int jogador) {
    const int cx = x * L + L / 2, cy = y * L + L / 2;
    Copia c{Fonte::Amostra, 0, 0, 0, 0, 0, 0, jogador};
    switch (d) {
    case ParaNorte: c.x = cx - 1, c.y = cy - 1, c.w = 3, c.h = L + 3; break;
    case ParaLeste: c.x = cx - L - 1, c.y = cy - 1, c.w = L + 3, c.h = 3; break;
    case ParaOeste: c.x = cx - 1, c.y = cy - 1, c.w = L + 3, c.h = 3; break;
    case ParaSul:
    case Nenhuma:
        // In the tap cell the water runs from just below the top wall to the centre.
        if (avanco == 0) c.x = cx - 1, c.y = y * L + 2, c.w = 3, c.h = L / 2;
        else c.x = cx - 1, c.y = cy - L - 1, c.w = 3, c.h = L + 3;
        break;
    }
    return c;
}

TiqueAgua AvancarAgua(ModRavazuziv& m) {
    TiqueAgua tique;
    if (m.EtapaAgua < 12) ++m.EtapaAgua;
    if (m.EtapaAgua >= 4 && m.EtapaAgua <= 11) {
        tique.setor = m.EtapaAgua;
        return tique;
    }
    if (m.EtapaAgua >= 12 && m.EtapaAgua <= 15) {
        tique.limparCronometro = m.EtapaAgua == 12;
        tique.valvula = m.EtapaAgua - 11;
        m.AvancoAgua = 0;
        ++m.EtapaAgua;
        return tique;
    }
    if (m.EtapaAgua != 16) return tique;
    const int a = m.AvancoAgua;
    for (size_t n = 0; n < (m.Dupla ? 2u : 1u); ++n) {
        const QString& trilha = m.CaminhoJogador[n];
        const QString& movimentos = m.MovimentosJogador[n];
        if (a < 0 || a >= movimentos.size()) continue;
        const int x = ColunaDaEntrada(trilha, a), y = LinhaDaEntrada(trilha, a);
        tique.agua.push_back(PecaAgua(Digito(movimentos[a]), a, m.LadoCelula, x, y, int(n)));
        if (x == m.JogadorX[n] && y == m.JogadorY[n]) {
            // The other player's pipe waits: the game is over.
            tique.perdeu = int(n);
            m.AvancoAgua = -1;
            break;
        }
    }
    ++m.AvancoAgua;
    return tique;
}

std::pair<int, int> PosicaoRespingo(const ModRavazuziv& m, int jogador) {
    const size_t n = static_cast<size_t>(jogador);
    const int L = m.LadoCelula, D = m.Dificuldade;
    return {m.JogadorX[n] * L + 37 - 4 * D, m.JogadorY[n] * L + 32 - 4 * D};
}

}  // namespace ravazuziv
