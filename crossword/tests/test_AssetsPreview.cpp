// Lays the crossword's art out at each of the three layouts, as the board and hint panel use it, for a person to look at.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "crossword/assets/Recursos.h"

namespace {

using namespace zadorira::recursos;

QString Nome(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

const QColor FaceBotao(212, 208, 200);
const QColor CorFundo(150, 200, 250);  // the default tint of solved words

struct Disposicao {
    const char* nome;
    int t;          // cell size
    QSize janela;   // inside of the window
    QSize painel;   // hint panel
    int espaco;     // hint label spacing
    const char* fonte;
    int pontos;
};

const Disposicao Disposicoes[] = {
    {"normal", 16, {634, 434}, {237, 415}, 15, "DejaVu Sans", 8},
    {"grande-media", 18, {774, 504}, {320, 480}, 17, "Liberation Sans", 10},
    {"grande", 20, {894, 660}, {392, 634}, 23, "Liberation Sans", 12},
};

struct Palavra {
    const char* texto;
    int coluna, linha;
    bool horizontal;
    bool resolvida;
};

// Words in reading order of their marks, as the renumbering leaves them.
const Palavra Cruzada[] = {
    {"SAPO", 5, 3, false, false}, {"CASA", 3, 3, true, true},   {"OVO", 8, 5, false, false},
    {"PATO", 5, 5, true, false},  {"OSSO", 8, 7, true, false},  {"MAÇÃ", 3, 10, true, true},
};

// Combines a block of the glyph strip into the board by AND or OR of the colours.
void Combinar(QImage& destino, int dx, int dy, const QImage& fonte, QRect origem, bool ou) {
    for (int y = 0; y < origem.height(); ++y)
        for (int x = 0; x < origem.width(); ++x) {
            if (!destino.rect().contains(dx + x, dy + y)) continue;
            const QRgb a = destino.pixel(dx + x, dy + y), b = fonte.pixel(origem.x() + x, origem.y() + y);
            destino.setPixel(dx + x, dy + y, ou ? (a | b) : (a & b));
        }
}

int IndiceGlifo(QChar c) {
    const int k = c.unicode();
    if (k >= 'A' && k <= 'Z') return k - 65;
    if (k >= 192 && k <= 197) return k - 166;
    if (k >= 200 && k <= 207) return k - 168;
    if (k >= 210 && k <= 214) return k - 170;
    if (k >= 217 && k <= 220) return k - 172;
    return k == 199 ? 49 : -1;
}

QImage Tabuleiro(const Disposicao& d, const QImage& fonte, const QImage& tile, QColor contorno) {
    const int t = d.t, h = (t - 16) / 2;
    QImage img(22 * t + 8, 25 * t + 8, QImage::Format_RGB32);
    img.fill(FaceBotao);
    // Shadow, white square, its outline (both corners included), then the tile's lower-right part inside.
    auto caixa = [&](int x1, int y1, int x2, int y2, QColor cor, bool cheia) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (cheia || x == x1 || x == x2 || y == y1 || y == y2) img.setPixel(x, y, cor.rgb());
    };
    auto celula = [&](int c, int r) {
        const int x0 = t * (c - 1), y0 = t * (r - 1);
        caixa(x0 + 1, y0 + 1, x0 + t + 1, y0 + t + 1, QColor(170, 170, 170), true);
        caixa(x0, y0, x0 + t, y0 + t, Qt::white, true);
        caixa(x0, y0, x0 + t, y0 + t, contorno, false);
        for (int y = 0; y < t - 1; ++y)
            for (int x = 0; x < t - 1; ++x) img.setPixel(x0 + 1 + x, y0 + 1 + y, tile.pixel(20 - t + x, 20 - t + y));
    };
    for (int c = 1; c <= 22; ++c)
        for (int r = 1; r <= 25; ++r)
            for (const Palavra& w : Cruzada) {
                const int n = QString::fromUtf8(w.texto).size();
                const bool dentro = w.horizontal ? (r == w.linha && c >= w.coluna && c < w.coluna + n)
                                                 : (c == w.coluna && r >= w.linha && r < w.linha + n);
                if (dentro) {
                    celula(c, r);
                    break;
                }
            }
    QImage tinta(t - 1, t - 1, QImage::Format_RGB32);
    tinta.fill(CorFundo);
    for (int n = 0; n < int(std::size(Cruzada)); ++n) {
        const Palavra& w = Cruzada[n];
        const int ic = w.horizontal ? w.coluna - 1 : w.coluna, ir = w.horizontal ? w.linha : w.linha - 1;
        const int x0 = t * (ic - 1), y0 = t * (ir - 1);
        QPainter p(&img);
        p.setPen(CorFundo);
        if (w.horizontal) {
            Combinar(img, x0 + h + 3, y0 + h + 3, fonte, QRect(10 * n, 26, 10, 11), false);
            for (int k : {1, 2, 3})
                p.drawLine(t * (w.coluna - 1) - k, y0 + h + (k == 2 ? 4 : 5), t * (w.coluna - 1) - k, y0 + h + (k == 2 ? 13 : 12));
        } else {
            Combinar(img, x0 + h + 5, y0 + h + 2, fonte, QRect(10 * n, 26, 10, 11), false);
            for (int k : {1, 2, 3})
                p.drawLine(x0 + h + (k == 2 ? 4 : 5), t * (w.linha - 1) - k, x0 + h + (k == 2 ? 13 : 12), t * (w.linha - 1) - k);
        }
        p.end();
        if (!w.resolvida) continue;
        const QString texto = QString::fromUtf8(w.texto);
        for (int i = 0; i < texto.size(); ++i) {
            const int c = w.horizontal ? w.coluna + i : w.coluna, r = w.horizontal ? w.linha : w.linha + i;
            Combinar(img, t * (c - 1) + 1, t * (r - 1) + 1, tinta, tinta.rect(), false);
            const int g = IndiceGlifo(texto[i]);
            if (g >= 0) Combinar(img, t * (c - 1) + h + 4, t * (r - 1) + h + 1, fonte, QRect(8 * g, 0, 8, 14), false);
        }
    }
    // A letter revealed by help: the V of OVO.
    const int c = 8, r = 6, g = IndiceGlifo('V');
    Combinar(img, h + t * (c - 1) + 4, h + t * (r - 1) + 1, fonte, QRect(8 * g, 0, 8, 14), false);
    Combinar(img, h + t * (c - 1) + 4, h + t * (r - 1) + 1, fonte, QRect(8 * g, 37, 8, 14), true);
    return img;
}

// The start menu's finished picture: links, lines and bars in the panel's corner colour.
void Menu(QImage& tabuleiro, QColor linha) {
    const int x0 = (tabuleiro.width() - 324) / 4, y0 = (tabuleiro.height() - 251) / 2;
    QPainter p(&tabuleiro);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x0, y0);
    p.setPen(QPen(linha, 2));
    p.drawEllipse(QRectF(1, 1, 8, 8));
    p.drawLine(9, 5, 40, 5);
    p.drawEllipse(QRectF(41, 1, 8, 8));
    const char* itens[] = {"Novo Jogo", "Inserir Ruvuzeze", "Criar Personalizado", "Configurar", "Recordes"};
    QFont f("DejaVu Sans", 9, QFont::Bold);
    p.setFont(f);
    for (int n = 1; n <= 5; ++n) {
        const int topo = 41 * n;
        p.setPen(QPen(linha, 2));
        p.drawLine(45, topo - 31, 45, topo);
        p.drawEllipse(QRectF(41, topo + 1, 8, 8));
        p.drawLine(49, topo + 5, 80, topo + 5);
        p.setBrush(Qt::white);
        p.drawRect(QRect(80, topo - 8, 242, 24));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QRect(84, topo - 6, 234, 20), Qt::AlignCenter, QString::fromUtf8(itens[n - 1]));
    }
}

QImage Painel(const Disposicao& d, const QImage& fundo, const QImage& fonte, const QStringList& dicas) {
    QImage img(d.painel, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize alvo = d.t == 20 ? d.painel + QSize(1, 1) : d.painel;
        p.drawImage(QRect(QPoint(0, 0), alvo), fundo);
        p.fillRect(QRect(QPoint(16, d.espaco), QPoint(27, 26 * d.espaco + 14)), Qt::white);
    }
    const int desloca = d.t == 16 ? 3 : 5;
    QFont f(d.fonte);
    f.setPointSize(d.pontos);
    for (int n = 1; n <= dicas.size(); ++n) {
        const int topo = n * d.espaco;
        Combinar(img, 16, topo + desloca, fonte, QRect(10 * (n - 1), 15, 10, 11), false);
        QPainter p(&img);
        p.fillRect(QRect(QPoint(26, topo + desloca + 6), QPoint(27, topo + desloca + 7)), Qt::black);
        f.setStrikeOut(n == 2 || n == 6);
        p.setFont(f);
        p.setPen(n == 2 || n == 6 ? QColor(255, 0, 0) : QColor(Qt::black));
        p.drawText(QPoint(34, topo + QFontMetrics(f).ascent()), dicas[n - 1]);
    }
    return img;
}

TEST(AssetsPreviewTest, DrawsTheStartScreenAndABoardAtEachLayout) {
    const QImage fonte = QImage(":/img/picFonte.png").convertToFormat(QImage::Format_RGB32);
    const QImage tile = QImage(":/img/picFundo.png").convertToFormat(QImage::Format_RGB32);
    const QImage fundo = QImage(Nome(FundoDicas(9))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(fonte.isNull() || tile.isNull() || fundo.isNull());
    const QColor contorno = fundo.pixelColor(0, 0);

    // Hints of the medium difficulty: the six words on the board, then the word file's own.
    QStringList dicas = {"Vira príncipe no conto", "Lar, doce lar", "Tem gema e clara", "Ave de bico achatado",
                         "O cão adora roer", "Caiu na cabeça de Newton"};
    QFile dat(QCoreApplication::applicationDirPath() + "/../bin/Zadorira.dat");
    if (dat.open(QIODevice::ReadOnly))
        for (int r = 0; dicas.size() < 26 && (r + 1) * 128 <= dat.size(); ++r) {
            dat.seek(r * 128 + 64);
            dicas << QString::fromLatin1(dat.read(32)).trimmed();
        }

    const QString pasta = qEnvironmentVariable("ZZ_ARTIFACTS_DIR");
    for (const Disposicao& d : Disposicoes) {
        SCOPED_TRACE(d.nome);
        for (bool inicio : {true, false}) {
            QImage janela(d.janela, QImage::Format_RGB32);
            janela.fill(FaceBotao);
            QImage tabuleiro = inicio ? QImage(Nome(FiguraInicial(d.t))).convertToFormat(QImage::Format_RGB32)
                                      : Tabuleiro(d, fonte, tile, contorno);
            ASSERT_EQ(tabuleiro.size(), QSize(22 * d.t + 8, 25 * d.t + 8));
            if (inicio) Menu(tabuleiro, contorno);
            const QImage painel = Painel(d, fundo, fonte, inicio ? QStringList() : dicas);
            const int y = (d.janela.height() - d.painel.height()) / 2;
            QPainter p(&janela);
            p.drawImage(8, (d.janela.height() - tabuleiro.height()) / 2, tabuleiro);
            p.drawImage(d.janela.width() - d.painel.width() - y, y, painel);
            p.end();
            if (!inicio) {
                // The solved C of CASA is black on the tint; the revealed V is red.
                const int t = d.t, h = (t - 16) / 2;
                EXPECT_EQ(tabuleiro.pixel(t * 2 + h + 4 + 1, t * 2 + h + 1 + 4) & 0xFFFFFF, 0u);
                bool vermelho = false;
                for (int yy = 0; yy < 14; ++yy)
                    for (int xx = 0; xx < 8; ++xx)
                        vermelho = vermelho || (tabuleiro.pixel(h + t * 7 + 4 + xx, h + t * 5 + 1 + yy) & 0xFFFFFF) == 0xFF0000u;
                EXPECT_TRUE(vermelho);
            }
            if (!pasta.isEmpty()) {
                QDir().mkpath(pasta + "/crossword");
                EXPECT_TRUE(janela.save(QString("%1/crossword/previa-%2-%3.png").arg(pasta, d.nome, inicio ? "inicio" : "jogo")));
            }
        }
    }
}

}  // namespace
