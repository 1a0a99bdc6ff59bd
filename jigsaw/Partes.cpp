// Dealing the pieces and cutting their outlines.
#include "jigsaw/Partes.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "platform/Picture.h"
#include "platform/Runtime.h"

namespace dazove {

namespace {

int Arredondar(double x) { return static_cast<int>(plat::RoundHalfEven(x)); }

}  // namespace

int SortearFormato(plat::Random& aleatorio) {
    return Arredondar(static_cast<double>(aleatorio.Rnd()) * 100000) % FormatosSorteados + 1;
}

void CriarPartes(DazoveModulo& m, plat::Random& aleatorio, float horaDoDia) {
    aleatorio.Randomize(horaDoDia);
    m.BytesImagem = QByteArray(2, '\0');
    m.ArquivoAtual.clear();
    m.TempoDecorrido = 0;

    m.Partes.fill(Parte{});
    for (int r = 0; r < m.Linhas; ++r) {
        for (int c = 0; c < m.Colunas; ++c) {
            const int i = m.Colunas * r + c;
            Parte& p = m.Partes[static_cast<size_t>(i)];
            p.Coluna = static_cast<std::int16_t>(c);
            p.Linha = static_cast<std::int16_t>(r);
            p.Encaixada = 0;
            if (r < m.Linhas - 1) {
                const auto s = static_cast<std::int16_t>(SortearFormato(aleatorio));
                p.LadoInferior = s;
                m.Partes[static_cast<size_t>(i + m.Colunas)].LadoSuperior = s;
            }
            if (c < m.Colunas - 1) {
                const auto s = static_cast<std::int16_t>(SortearFormato(aleatorio));
                p.LadoDireito = s;
                m.Partes[static_cast<size_t>(i + 1)].LadoEsquerdo = s;
            }
        }
    }

    m.ListaRolagem.fill(-1);
    m.ListaInicial.fill(-1);
    const int n = m.NumeroDePartes();
    m.PartesNaRolagem = static_cast<std::int16_t>(n);
    for (int p = 0; p < n; ++p) {
        int k = 0;
        do {
            k = Arredondar(static_cast<double>(aleatorio.Rnd()) * 1000) % n;
        } while (m.ListaRolagem[static_cast<size_t>(k)] != -1);
        m.ListaRolagem[static_cast<size_t>(k)] = static_cast<std::int16_t>(p);
        m.ListaInicial[static_cast<size_t>(k)] = static_cast<std::int16_t>(p);
    }
}

RecursoCurva RecursoDaCurva(int formato, bool horizontal, bool pequenas) {
    const int base = horizontal ? (pequenas ? 5000 : 1000) : (pequenas ? 6000 : 2000);
    return {horizontal ? "H" : "V", base + formato};
}

std::vector<QPoint> PoligonoLado(int formato, bool horizontal, bool pequenas, const Geometria& g) {
    const int h = g.Meio();
    if (formato == 0) {
        std::vector<QPoint> pontos(5);
        pontos[0] = horizontal ? QPoint(0, h) : QPoint(h, 0);
        pontos[1] = horizontal ? QPoint(g.Celula - 1, h) : QPoint(h, g.Celula - 1);
        return pontos;
    }
    const RecursoCurva r = RecursoDaCurva(formato, horizontal, pequenas);
    const QByteArray bytes = plat::LoadResData(QString::number(r.numero), QString::fromLatin1(r.tipo));
    const qsizetype n = bytes.size() / 8;
    std::vector<QPoint> pontos(static_cast<size_t>(n + 3));
    for (qsizetype i = 0; i < n; ++i)
        pontos[static_cast<size_t>(i)] = QPoint(qFromLittleEndian<qint32>(bytes.constData() + 8 * i),
                                                qFromLittleEndian<qint32>(bytes.constData() + 8 * i + 4));
    return pontos;
}

std::vector<QPoint> PoligonoParte(const Geometria& g) {
    const auto& l = g.LimitesParte;
    // Pairs of (x, y) limits, 1-based as the body is described.
    static constexpr int ordem[21][2] = {{3, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {6, 3}, {6, 4}, {5, 4}, {5, 5}, {4, 5}, {4, 6},
                                         {3, 6}, {3, 5}, {2, 5}, {2, 4}, {1, 4}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {3, 1}};
    std::vector<QPoint> pontos;
    pontos.reserve(21);
    for (const auto& p : ordem) pontos.emplace_back(l[static_cast<size_t>(p[0])], l[static_cast<size_t>(p[1])]);
    return pontos;
}

plat::Region RegiaoParte(const Parte& parte, bool pequenas, const Geometria& g) {
    const int h = g.Meio();
    const int c = g.Celula;
    const int mg = g.Margem;
    const std::vector<QPoint> corpo = PoligonoParte(g);
    plat::Region r = plat::Region::Polygon(corpo, plat::FillMode::Winding);

    // Each side's polygon covers the strip between its curve and the window's outer edge.
    const auto cortar = [&](int formato, bool horizontal, QPoint a, QPoint b, QPoint d, int dx, int dy) {
        std::vector<QPoint> pontos = PoligonoLado(formato, horizontal, pequenas, g);
        const size_t n = pontos.size();
        pontos[n - 3] = a;
        pontos[n - 2] = b;
        pontos[n - 1] = d;
        plat::Region lado = plat::Region::Polygon(pontos, plat::FillMode::Winding);
        lado.Offset(dx, dy);
        r = r - lado;
    };
    cortar(parte.LadoSuperior, true, {c - 1, 0}, {0, 0}, {0, h}, h, 0);
    cortar(parte.LadoDireito, false, {mg - 1, c - 1}, {mg - 1, 0}, {h, 0}, c, h);
    cortar(parte.LadoInferior, true, {c - 1, mg - 1}, {0, mg - 1}, {0, h}, h, c);
    cortar(parte.LadoEsquerdo, false, {0, c - 1}, {0, 0}, {h, 0}, 0, h);
    return r;
}

}  // namespace dazove
