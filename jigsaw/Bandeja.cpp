// The tray's order and layout, the snap test, the clock and the texts.
#include "jigsaw/Bandeja.h"

#include <algorithm>
#include <cmath>

namespace dazove {

namespace {
// The runtime's rounding of a fraction: to the nearest, halves to even (the default mode of nearbyint).
std::int64_t Arredondar(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }
}  // namespace

int CompactarRolagem(DazoveModulo& m) {
    int quantas = 0;
    bool vazio = false;
    for (int i = 0; i < m.PartesNaRolagem && i + 1 < TamanhoLista; ++i) {
        auto& slot = m.ListaRolagem[static_cast<size_t>(i)];
        if (slot == -1) vazio = true;
        if (vazio) slot = m.ListaRolagem[static_cast<size_t>(i) + 1];
        if (slot != -1) ++quantas;
    }
    m.PartesNaRolagem = static_cast<std::int16_t>(quantas);
    return quantas;
}

int PartesVisiveis(const Geometria& g) { return g.LinhasVisiveis * g.PartesPorLinha; }

int MaximoRolagem(int quantas, const Geometria& g) {
    return (quantas - 1) / g.PartesPorLinha - g.LinhasVisiveis + 1;
}

std::vector<LugarNaBandeja> LayoutRolagem(const DazoveModulo& m, int valor) {
    const Geometria& g = m.Geo;
    const int primeiro = valor * g.PartesPorLinha;
    const int ultimo = primeiro + PartesVisiveis(g) - 1;
    std::vector<LugarNaBandeja> lugares;
    for (int s = primeiro; s <= ultimo && s < m.PartesNaRolagem; ++s) {
        const int col = s % g.PartesPorLinha;
        const int row = (s - primeiro - col) / g.PartesPorLinha;
        lugares.push_back({m.ListaRolagem[static_cast<size_t>(s)], s,
                           QPoint(g.MargemRolagem + col * g.PassoHorizontal, 11 + row * g.PassoVertical)});
    }
    return lugares;
}

QPoint LugarDaParte(const DazoveModulo& m, int p) {
    const Parte& parte = m.Partes[static_cast<size_t>(p)];
    return {m.EsquerdaTabuleiro + parte.Coluna * m.Geo.Celula, m.TopoTabuleiro + parte.Linha * m.Geo.Celula};
}

bool VerificarEncaixe(const DazoveModulo& m, int p, QPoint canto) {
    if (m.PartesIniciais >= 1) return true;
    const Parte& parte = m.Partes[static_cast<size_t>(p)];
    const int c0 = std::max(parte.Coluna - 1, 0), c1 = std::min(parte.Coluna + 1, m.Colunas - 1);
    const int r0 = std::max(parte.Linha - 1, 0), r1 = std::min(parte.Linha + 1, m.Linhas - 1);
    bool vizinho = false;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (m.Partes[static_cast<size_t>(m.Colunas * r + c)].Encaixada) vizinho = true;
    if (!vizinho) return false;
    const QPoint lugar = LugarDaParte(m, p);
    return std::abs(canto.y() - lugar.y()) <= DistanciaEncaixe && std::abs(canto.x() - lugar.x()) <= DistanciaEncaixe;
}

std::int64_t SegundosDe(std::int64_t ms) { return Arredondar(static_cast<double>(ms) / 1000.0); }

QString SegundosParaHora(std::int32_t P_Segundos) {
    std::int32_t s = P_Segundos, h = 0, min = 0;
    if (s >= 3600) {
        h = s / 3600;
        s %= 3600;
    }
    if (s >= 60) {
        min = s / 60;
        s %= 60;
    }
    auto dois = [](std::int32_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return dois(h) + ':' + dois(min) + ':' + dois(s);
}

QString TextoPartesIniciais(int dificuldade, int partesIniciais) {
    if (partesIniciais <= 0) return {};
    if (dificuldade == 1) {
        if (partesIniciais == 3) return QStringLiteral("Selecione três peças para iniciar o jogo!");
        if (partesIniciais == 2) return QStringLiteral("Selecione a penúltima peça para iniciar o jogo!");
        if (partesIniciais == 1) return QStringLiteral("Selecione a última peça para iniciar o jogo!");
        return {};
    }
    if (dificuldade == 2) {
        if (partesIniciais == 2) return QStringLiteral("Selecione duas peças para iniciar o jogo!");
        if (partesIniciais == 1) return QStringLiteral("Selecione a última peça para iniciar o jogo!");
        return {};
    }
    return QStringLiteral("Selecione uma peça para iniciar o jogo!");
}

QString RotuloTabuleiro(int dificuldade, int colunas, int linhas) {
    QString nivel;
    if (dificuldade == 1) nivel = QStringLiteral("Fácil");
    else if (dificuldade == 2) nivel = QStringLiteral("Médio");
    else if (dificuldade == 3) nivel = QStringLiteral("Difícil");
    return nivel + QStringLiteral(" - %1 peças - %2 x %3").arg(colunas * linhas).arg(colunas).arg(linhas);
}

QRect AreaDoJogo(const DazoveModulo& m) {
    const double meio = m.Geo.Margem / 2.0;
    const auto x1 = Arredondar(m.EsquerdaTabuleiro + meio - 2), y1 = Arredondar(m.TopoTabuleiro + meio - 2);
    const auto x2 = Arredondar(m.EsquerdaTabuleiro + meio - 1 + m.Colunas * m.Geo.Celula);
    const auto y2 = Arredondar(m.TopoTabuleiro + meio - 1 + m.Linhas * m.Geo.Celula);
    return QRect(QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2)));
}

int SortearFigura(float r, int n) { return static_cast<int>(Arredondar(double(r) * n * 100) % n); }

int SomFinal(float r) { return static_cast<int>(Arredondar(double(r) * 10) % 2) + 1; }

QSize ClientePreview(int colunas, int linhas) {
    return {colunas >= 6 ? colunas * LarguraMiniatura + 8 : 129, linhas >= 3 ? linhas * LarguraMiniatura + 8 : 65};
}

QPoint OrigemMiniatura(QSize cliente, int colunas, int linhas) {
    return {int(Arredondar((cliente.width() - colunas * LarguraMiniatura) / 2.0)),
            int(Arredondar((cliente.height() - linhas * LarguraMiniatura) / 2.0))};
}

QPoint PosicaoPreview(int left, int top, QSize tela) {
    return {left > tela.width() - 32 ? 56 : left, top > tela.height() - 32 ? 72 : top};
}

}  // namespace dazove
