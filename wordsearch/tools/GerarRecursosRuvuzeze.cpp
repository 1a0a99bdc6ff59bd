// Draws the word search's word-list picture and icons and synthesises its sounds into the assets folder.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "controls/tools/ArquivosRecurso.h"

namespace {

QString pastaSaida;
bool falhou = false;

// The word list's two colours: the records dialog and the start menu read them from pixels (0, 0) and (1, 1).
const QColor Linha(34, 64, 112);
const QColor Papel(252, 248, 236);
const QColor Marca(220, 40, 40);

void Gravar(const QByteArray& dados, const QString& nome) {
    if (!ferramentas::GravarArquivo(pastaSaida, nome, dados)) falhou = true;
}

void SalvarPng(const QImage& img, const QString& nome) {
    if (!ferramentas::SalvarPng(pastaSaida, nome, img)) falhou = true;
}

// ---- letters of the heading tiles: 5 x 7 dots ----

struct Glifo {
    char letra;
    std::array<const char*, 7> linhas;
};

constexpr Glifo Glifos[] = {
    {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'V', {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
};

const Glifo& GlifoDe(char c) {
    for (const Glifo& g : Glifos)
        if (g.letra == c) return g;
    return Glifos[0];
}

// A letter tile as the grid's buttons look: a raised square with its letter in dots of `ponto` pixels.
void Ladrilho(QPainter& p, QRectF r, char letra, QColor tinta, double ponto) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(r.left() + 1, r.bottom() - 2, r.width() - 2, 2));
    const Glifo& g = GlifoDe(letra);
    const double x0 = r.center().x() - 2.5 * ponto, y0 = r.center().y() - 3.5 * ponto;
    p.setBrush(tinta);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (g.linhas[static_cast<std::size_t>(y)][x] == 'X') p.drawRect(QRectF(x0 + x * ponto, y0 + y * ponto, ponto, ponto));
}

// ---- the word list's background ----

void GerarFundoPalavras() {
    QImage img(238, 340, QImage::Format_RGB32);
    img.fill(Papel);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // An inner rule in a lighter tone of the line colour.
        p.setPen(QPen(QColor(150, 170, 205), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4.5, 4.5, 229, 331), 6, 6);

        // The heading band: "PALAVRAS" in letter tiles, three of them ringed as a found word is.
        QLinearGradient faixa(0, 8, 0, 50);
        faixa.setColorAt(0, Linha.lighter(150));
        faixa.setColorAt(1, Linha);
        p.setPen(Qt::NoPen);
        p.setBrush(faixa);
        p.drawRoundedRect(QRectF(9, 9, 220, 40), 5, 5);
        const char* titulo = "PALAVRAS";
        const double lado = 22, passo = 25, x0 = 119 - (8 * passo - 3) / 2;
        for (int i = 0; i < 8; ++i)
            Ladrilho(p, QRectF(x0 + i * passo, 18, lado, lado), titulo[i], i >= 2 && i <= 4 ? Marca : Linha, 2);
        p.setPen(QPen(QColor(220, 40, 40, 200), 2));
        p.setBrush(QColor(220, 40, 40, 40));
        p.drawRoundedRect(QRectF(x0 + 2 * passo - 3, 15, 3 * passo + 3, lado + 6), 13, 13);

        // Faint rules under the fifteen rows of labels, and a divider between the two columns.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(236, 230, 214), 1));
        for (int k = 0; k < 15; ++k) p.drawLine(20, 60 + 16 * k + 14, 218, 60 + 16 * k + 14);
        p.drawLine(134, 60, 134, 298);

        // The foot: a small row of tiles in the line colour's tones.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            const QColor c = i % 2 ? Linha.lighter(170) : Linha.lighter(130);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(119 - 9 * 7.0 + i * 14 + 2, 312, 10, 10), 2, 2);
        }
    }
    // The outermost pixels are the line colour, pixel (1, 1) already the paper.
    for (int x = 0; x < 238; ++x) {
        img.setPixel(x, 0, Linha.rgb());
        img.setPixel(x, 339, Linha.rgb());
    }
    for (int y = 0; y < 340; ++y) {
        img.setPixel(0, y, Linha.rgb());
        img.setPixel(237, y, Linha.rgb());
    }
    SalvarPng(img, "img/Picture2.png");
}

// ---- icons ----

// A 3 x 3 letter grid with a word ringed diagonally; the document icon puts a smaller one on a folded page.
void GradeComPalavra(QPainter& p, QRectF area) {
    const double passo = area.width() / 3, lado = passo - 2;
    const char letras[] = "SAPLVRAPS";
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            Ladrilho(p, QRectF(area.left() + c * passo + 1, area.top() + r * passo + 1, lado, lado), letras[r * 3 + c],
                     r == c ? Marca : Linha, std::max(1.0, lado / 9));
    p.save();
    p.translate(area.center());
    p.rotate(45);
    const double comprimento = area.width() * std::numbers::sqrt2 - passo * 0.3;
    p.setPen(QPen(QColor(220, 40, 40, 230), std::max(1.2, area.width() / 24)));
    p.setBrush(QColor(220, 40, 40, 45));
    p.drawRoundedRect(QRectF(-comprimento / 2, -passo * 0.48, comprimento, passo * 0.96), passo * 0.48, passo * 0.48);
    p.restore();
}

QImage IconePrograma(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 48.0, lado / 48.0);
    QLinearGradient fundo(0, 0, 0, 48);
    fundo.setColorAt(0, Linha.lighter(160));
    fundo.setColorAt(1, Linha);
    p.setPen(QPen(Linha.darker(140), 1.5));
    p.setBrush(fundo);
    p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 8, 8);
    GradeComPalavra(p, QRectF(6, 6, 36, 36));
    return img;
}

QImage IconeDocumento(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 48.0, lado / 48.0);
    QPainterPath folha;
    folha.moveTo(7.5, 2.5);
    folha.lineTo(31.5, 2.5);
    folha.lineTo(41.5, 12.5);
    folha.lineTo(41.5, 45.5);
    folha.lineTo(7.5, 45.5);
    folha.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 100), 1.5));
    p.setBrush(Papel);
    p.drawPath(folha);
    QPainterPath dobra;
    dobra.moveTo(31.5, 2.5);
    dobra.lineTo(31.5, 12.5);
    dobra.lineTo(41.5, 12.5);
    p.setBrush(QColor(220, 214, 196));
    p.drawPath(dobra);
    GradeComPalavra(p, QRectF(11, 16, 27, 27));
    return img;
}

void GerarIcones() {
    SalvarPng(IconePrograma(48), "ico/Ruvuzeze.png");
    Gravar(ferramentas::ArquivoIcone({IconePrograma(16), IconePrograma(32), IconePrograma(48)}), "ico/Ruvuzeze.ico");
    SalvarPng(IconeDocumento(48), "ico/cpe.png");
    Gravar(ferramentas::ArquivoIcone({IconeDocumento(16), IconeDocumento(32), IconeDocumento(48)}), "ico/cpe.ico");
}

// ---- sounds ----

constexpr int Taxa = 22050;
using Amostras = std::vector<double>;

Amostras Silencio(double segundos) { return Amostras(size_t(segundos * Taxa), 0.0); }

void Somar(Amostras& a, const Amostras& b, double inicio, double volume = 1) {
    const size_t i0 = size_t(inicio * Taxa);
    if (a.size() < i0 + b.size()) a.resize(i0 + b.size(), 0.0);
    for (size_t k = 0; k < b.size(); ++k) a[i0 + k] += volume * b[k];
}

double Nota(int semitons) { return 440.0 * std::pow(2.0, semitons / 12.0); }

// A bell-like note: a few inharmonic partials dying away, the higher ones faster.
Amostras Sino(double freq, double segundos, double queda) {
    Amostras a(size_t(segundos * Taxa));
    const double parciais[][2] = {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.25}, {4.07, 0.12}};
    for (size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) / Taxa;
        double v = 0;
        for (const auto& pr : parciais)
            v += pr[1] * std::exp(-t * pr[0] / queda) * std::sin(2 * std::numbers::pi * freq * pr[0] * t);
        a[k] = std::min(1.0, t / 0.002) * v;
    }
    return a;
}

// A found word: two or three quick rising bell notes.
Amostras Achou(int n) {
    const std::vector<std::vector<int>> frases = {{15, 19}, {19, 24}, {12, 16, 19}};
    const auto& frase = frases[static_cast<std::size_t>(n - 1)];
    Amostras a = Silencio(0.7);
    for (size_t i = 0; i < frase.size(); ++i) Somar(a, Sino(Nota(frase[i]), 0.55, 0.16), 0.075 * double(i), 1.0 - 0.1 * double(i));
    a.resize(size_t(0.75 * Taxa), 0.0);
    return a;
}

// A reedy voice gliding from one pitch to another with a slow vibrato, breath mixed in.
Amostras Suspiro(double de, double ate, double segundos, std::uint32_t semente) {
    Amostras a(size_t(segundos * Taxa));
    double fase = 0, filtrado = 0, ruido = 0;
    std::uint32_t s = semente;
    for (size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) / Taxa, fracao = t / segundos;
        const double f = de * std::pow(ate / de, fracao) * (1 + 0.012 * std::sin(2 * std::numbers::pi * 5.5 * t));
        fase += 2 * std::numbers::pi * f / Taxa;
        double v = 0;
        for (int h = 1; h <= 5; ++h) v += std::sin(h * fase) / (h * h);
        s = s * 1664525u + 1013904223u;
        ruido += 0.15 * (((s >> 8) / double(1u << 24)) * 2 - 1 - ruido);
        filtrado += 0.3 * (v - filtrado);
        const double env = std::min(1.0, t / 0.06) * std::pow(1 - fracao, 1.4);
        a[k] = env * (filtrado + 0.35 * ruido);
    }
    return a;
}

// Giving up: a falling phrase, each of the four its own.
Amostras Desistir(int n) {
    switch (n) {
    case 1: return Suspiro(Nota(0), Nota(-9), 1.0, 11);
    case 2: {
        Amostras a = Silencio(1.1);
        Somar(a, Suspiro(Nota(3), Nota(1), 0.4, 21), 0);
        Somar(a, Suspiro(Nota(-2), Nota(-7), 0.7, 22), 0.38);
        return a;
    }
    case 3: {
        Amostras a = Silencio(1.15);
        const int notas[] = {7, 4, 0, -5};
        for (int i = 0; i < 4; ++i) Somar(a, Suspiro(Nota(notas[i]), Nota(notas[i] - 1), 0.42, 31 + i), 0.22 * i, 1.0 - 0.15 * i);
        return a;
    }
    default: return Suspiro(Nota(-3), Nota(-15), 1.2, 41);
    }
}

// A brass note with a little vibrato.
Amostras Metal(double freq, double segundos) {
    Amostras a(size_t(segundos * Taxa));
    double fase = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) / Taxa;
        fase += 2 * std::numbers::pi * freq * (1 + 0.005 * std::sin(2 * std::numbers::pi * 5 * t)) / Taxa;
        const double env = std::min(1.0, t / 0.025) * std::min(1.0, (segundos - t) / 0.08);
        double v = 0;
        for (int h = 1; h <= 7; ++h) v += std::sin(h * fase) * std::exp(-0.35 * h) ;
        a[k] = env * v;
    }
    return a;
}

// The finished puzzle: a rising call and a held major chord with a bell on top.
Amostras Fanfarra() {
    struct N { double inicio, dur; int semitons; };
    const N notas[] = {{0, 0.16, 3}, {0.18, 0.16, 7}, {0.36, 0.16, 10}, {0.54, 0.36, 15}, {0.94, 0.16, 10}, {1.12, 1.3, 15}};
    Amostras a = Silencio(2.6);
    for (const N& n : notas) Somar(a, Metal(Nota(n.semitons), n.dur), n.inicio);
    Somar(a, Metal(Nota(7), 1.3), 1.12, 0.6);
    Somar(a, Metal(Nota(3), 1.3), 1.12, 0.5);
    Somar(a, Sino(Nota(27), 1.2, 0.4), 1.12, 0.5);
    a.resize(size_t(2.6 * Taxa), 0.0);
    return a;
}

void GravarWav(Amostras s, double pico, const QString& nome) {
    // At rest at both ends: a ramp in over 2 ms and out over 15 ms, so no sound starts or ends in a click.
    const size_t entrada = std::min(s.size(), size_t(Taxa / 500)), saida = std::min(s.size(), size_t(Taxa * 15 / 1000));
    for (size_t k = 0; k < entrada; ++k) s[k] *= double(k) / entrada;
    for (size_t k = 0; k < saida; ++k) s[s.size() - 1 - k] *= double(k) / saida;
    double maior = 1e-9;
    for (double v : s) maior = std::max(maior, std::abs(v));
    QByteArray pcm;
    for (double v : s) {
        char b[2];
        qToLittleEndian<qint16>(qint16(std::lround(v / maior * pico * 32767)), b);
        pcm.append(b, 2);
    }
    Gravar(ferramentas::ArquivoWav(pcm, Taxa), "sons/" + nome + ".wav");
}

void GerarSons() {
    for (int n = 1; n <= 3; ++n) GravarWav(Achou(n), 0.7, QStringLiteral("OK%1").arg(n));
    for (int n = 1; n <= 4; ++n) GravarWav(Desistir(n), 0.65, QStringLiteral("DESISTIR%1").arg(n));
    GravarWav(Fanfarra(), 0.7, QStringLiteral("FIM"));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "uso: GerarRecursosRuvuzeze <pasta assets>\n";
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    GerarFundoPalavras();
    GerarIcones();
    GerarSons();
    return falhou ? 1 : 0;
}
