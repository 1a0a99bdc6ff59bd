// The board's drawing primitives in the runtime's drawing rules.
#include "blockpuzzle/Desenho.h"

#include <QPoint>

#include <vector>

#include "platform/Metafile.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace tessalyne {

namespace {

using plat::PictureBox;
constexpr plat::OleColor Cinza = plat::vbButtonShadow;
constexpr plat::OleColor Preto = plat::RGB(0, 0, 0);
constexpr plat::OleColor Branco = plat::RGB(255, 255, 255);

void Contorno(PictureBox& p, int x1, int y1, int x2, int y2, plat::OleColor c) { p.Line(x1, y1, x2, y2, c, PictureBox::Box); }
void Caixa(PictureBox& p, int x1, int y1, int x2, int y2, plat::OleColor c) { p.Line(x1, y1, x2, y2, c, PictureBox::BoxFilled); }

// A closed chain: one line from each vertex to the next, the last back to the first, each in its own colour.
void Cadeia(PictureBox& p, int x0, int y0, const std::array<QPoint, 6>& v, const std::array<plat::OleColor, 6>& cores) {
    for (size_t i = 0; i < 6; ++i) {
        const QPoint& a = v[i];
        const QPoint& b = v[(i + 1) % 6];
        p.Line(x0 + a.x(), y0 + a.y(), x0 + b.x(), y0 + b.y(), cores[i]);
    }
}

struct FormaL {
    std::array<std::array<int, 4>, 2> caixas;
    std::array<std::array<QPoint, 6>, 3> cadeias;
    // Per line of a chain: true for the shade facing down or right (black, dark).
    std::array<bool, 6> escuro;
};

const FormaL& Forma(int tipo) {
    static const std::array<FormaL, 4> formas = {{
        {{{{0, 0, 95, 47}, {0, 48, 47, 95}}},
         {{{{{0, 0}, {0, 95}, {47, 95}, {47, 47}, {95, 47}, {95, 0}}},
           {{{1, 1}, {1, 94}, {46, 94}, {46, 46}, {94, 46}, {94, 1}}},
           {{{2, 2}, {2, 93}, {45, 93}, {45, 45}, {93, 45}, {93, 2}}}}},
         {false, true, true, true, true, false}},
        {{{{0, 0, 95, 47}, {48, 48, 95, 95}}},
         {{{{{0, 0}, {0, 47}, {48, 47}, {48, 95}, {95, 95}, {95, 0}}},
           {{{1, 1}, {1, 46}, {49, 46}, {49, 94}, {94, 94}, {94, 1}}},
           {{{2, 2}, {2, 45}, {50, 45}, {50, 93}, {93, 93}, {93, 2}}}}},
         {false, true, false, true, true, false}},
        {{{{0, 48, 95, 95}, {48, 0, 95, 47}}},
         {{{{{0, 48}, {0, 95}, {95, 95}, {95, 0}, {48, 0}, {48, 48}}},
           {{{1, 49}, {1, 94}, {94, 94}, {94, 1}, {49, 1}, {49, 49}}},
           {{{2, 50}, {2, 93}, {93, 93}, {93, 2}, {50, 2}, {50, 50}}}}},
         {false, true, true, false, false, false}},
        {{{{0, 48, 95, 95}, {0, 0, 47, 47}}},
         {{{{{0, 0}, {0, 95}, {95, 95}, {95, 48}, {47, 48}, {47, 0}}},
           {{{1, 1}, {1, 94}, {94, 94}, {94, 49}, {46, 49}, {46, 1}}},
           {{{2, 2}, {2, 93}, {93, 93}, {93, 50}, {45, 50}, {45, 2}}}}},
         {false, true, true, false, true, false}},
    }};
    return formas[static_cast<size_t>(tipo - 3)];
}

}  // namespace

CoresClasse CoresDaClasse(const ModTessalyne& m, int classe) {
    const auto& c = m.CoresPecas[static_cast<size_t>(classe)];
    return {static_cast<plat::OleColor>(c[1]), static_cast<plat::OleColor>(c[2]), static_cast<plat::OleColor>(c[3])};
}

void DesenharCorpo(PictureBox& p, int tipo, int x0, int y0, const CoresClasse& cores, bool comFace) {
    if (tipo < 0 || tipo > 6) return;
    if (tipo <= 2) {
        const int W = tipo == 2 ? 96 : 48;
        const int H = tipo == 1 ? 96 : 48;
        Contorno(p, x0, y0, x0 + W - 1, y0 + H - 1, Cinza);
        p.Line(x0 + W - 1, y0 + 1, x0 + W - 1, y0 + H - 1, Preto);
        p.Line(x0 + 1, y0 + H - 1, x0 + W - 1, y0 + H - 1, Preto);
        p.PSet(x0 + W - 1, y0 + H - 1, Preto);
        Contorno(p, x0 + 1, y0 + 1, x0 + W - 2, y0 + H - 2, cores.clara);
        Contorno(p, x0 + 2, y0 + 2, x0 + W - 2, y0 + H - 2, cores.escura);
        Contorno(p, x0 + 2, y0 + 2, x0 + W - 3, y0 + H - 3, cores.clara);
        Contorno(p, x0 + 3, y0 + 3, x0 + W - 3, y0 + H - 3, cores.escura);
        if (comFace) Caixa(p, x0 + 3, y0 + 3, x0 + W - 4, y0 + H - 4, cores.face);
        return;
    }
    const FormaL& f = Forma(tipo);
    for (const auto& c : f.caixas) Caixa(p, x0 + c[0], y0 + c[1], x0 + c[2], y0 + c[3], cores.face);
    for (size_t anel = 0; anel < 3; ++anel) {
        std::array<plat::OleColor, 6> linhas{};
        for (size_t i = 0; i < 6; ++i) {
            if (anel == 0) linhas[i] = f.escuro[i] ? Preto : Cinza;
            else linhas[i] = f.escuro[i] ? cores.escura : cores.clara;
        }
        Cadeia(p, x0, y0, f.cadeias[anel], linhas);
    }
}

void DesenharGrade(PictureBox& p) {
    p.SetPicture(plat::Picture());
    p.SetBackColor(plat::vbButtonFace);
    for (int X = 0; X <= 288; X += 48)
        for (int Y = 0; Y <= 336; Y += 48) {
            Contorno(p, X + 1, Y + 1, X + 49, Y + 49, Branco);
            Contorno(p, X, Y, X + 48, Y + 48, Cinza);
        }
    p.Line(0, 385, 340, 385, Preto);
    p.Line(337, 0, 337, 440, Preto);
}

const std::array<const char*, 18> TabelaCadeado = {
    "....KKKKKKK....", "...KGSSSSSGK...", "..KGSKKKKKSGK..", "..KSK.....KSK..", "..KSK.....KSK..",
    "..KSK.....KSK..", "..KSK.....KSK..", ".KKKKKKKKKKKKK.", "KWWWWWWWWWWWWGK", "KWOSOSOSOSOSOGK",
    "KWSOSOSOSOSOSGK", "KWOSOGKKKGOSOGK", "KWSOSOKKKOSOSGK", "KWOSOGOKOGOSOGK", "KWSOSOGKGOSOSGK",
    "KWOSOGKKKGOSOGK", "KGGGGGGGGGGGGGK", ".KKKKKKKKKKKKK.",
};

QImage ImagemCadeado() {
    QImage img(30, 18, QImage::Format_RGB32);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 15; ++x) {
            QRgb cor = qRgb(0, 0, 0);
            switch (TabelaCadeado[static_cast<size_t>(y)][x]) {
            case 'W': cor = qRgb(255, 255, 255); break;
            case 'G': cor = qRgb(128, 128, 128); break;
            case 'S': cor = qRgb(192, 192, 192); break;
            case 'O': cor = qRgb(128, 128, 0); break;
            default: break;
            }
            const bool fora = TabelaCadeado[static_cast<size_t>(y)][x] == '.';
            img.setPixel(x, y, cor);
            img.setPixel(x + 15, y, fora ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return img;
}

namespace {

void Poligono(PictureBox& p, int x0, int y0, const std::vector<QPoint>& v, plat::OleColor cor) {
    for (size_t i = 0; i < v.size(); ++i) {
        const QPoint& a = v[i];
        const QPoint& b = v[(i + 1) % v.size()];
        p.Line(x0 + a.x(), y0 + a.y(), x0 + b.x(), y0 + b.y(), cor);
    }
}

const std::vector<QPoint> Estrela = {{24, 8},  {20, 19}, {5, 19},  {17, 26}, {12, 37},
                                     {24, 31}, {36, 37}, {31, 26}, {43, 19}, {28, 19}};
const std::array<std::vector<QPoint>, 8> Raios = {{
    {{23, 5}, {20, 13}, {26, 13}}, {{10, 11}, {13, 18}, {17, 14}}, {{4, 24}, {12, 27}, {12, 21}},
    {{10, 37}, {17, 34}, {13, 30}}, {{23, 42}, {26, 35}, {20, 35}}, {{36, 37}, {33, 30}, {29, 34}},
    {{41, 24}, {34, 21}, {34, 27}}, {{36, 11}, {29, 14}, {33, 18}},
}};

// The four outline figures of Padrão in one column: light, then dark shifted by a pixel.
void DesenharPadrao(PictureBox& p, int k, plat::OleColor clara, plat::OleColor escura) {
    const int x = 48 * k;
    Poligono(p, x, 0, Estrela, clara);
    Poligono(p, x, 1, Estrela, escura);
    const int lua = 48;
    for (int d = 0; d <= 1; ++d) {
        const plat::OleColor c = d == 0 ? clara : escura;
        p.Circle(x + 31 + d, lua + 24, 16, c, 1.6, 4.8);
        p.Circle(x + 33 + d, lua + 24, 16, c, 1.7, 4.7, 1.7);
    }
    const int planeta = 96;
    for (int d = 0; d <= 1; ++d) {
        const plat::OleColor c = d == 0 ? clara : escura;
        p.Circle(x + 23 + d, planeta + 24, 11, c);
        p.Circle(x + 23 + d, planeta + 24, 19, c, 2.1, 1.0, 0.3);
    }
    const int sol = 144;
    for (int d = 0; d <= 1; ++d) {
        const plat::OleColor c = d == 0 ? clara : escura;
        p.Circle(x + 23 + d, sol + 24, 8, c);
        for (const auto& raio : Raios) Poligono(p, x + d, sol, raio, c);
    }
}

}  // namespace

void DesenharFolha(PictureBox& folha, const ModTessalyne& m, const QImage& mascaras, const QImage& figuras) {
    folha.SetPicture(plat::Picture());
    folha.SetBackColor(plat::vbButtonFace);
    const int conjunto = m.Figura >= 2 && m.Figura <= 4 ? m.Figura : 1;
    for (int k = 0; k <= 3; ++k) {
        const plat::OleColor fundo = k == 0 ? plat::vbButtonFace : CoresDaClasse(m, k).face;
        Caixa(folha, 48 * k, -1, 48 * k + 49, 193, fundo);
        if (conjunto == 4) continue;
        if (conjunto == 1) {
            if (k == 0) DesenharPadrao(folha, 0, Branco, Cinza);
            else DesenharPadrao(folha, k, CoresDaClasse(m, k).clara, CoresDaClasse(m, k).escura);
            continue;
        }
        const int y0 = conjunto == 2 ? 0 : 48;
        for (int s = 0; s <= 3; ++s) {
            folha.hDC().BitBlt(48 * k, 48 * s, 48, 48, mascaras, 48 * s, y0, plat::SRCAND);
            folha.hDC().BitBlt(48 * k, 48 * s, 48, 48, figuras, 48 * s, y0, plat::SRCINVERT);
        }
    }
}

plat::Picture CarregarFigura(const QString& caminho, plat::OleColor fundo) {
    return plat::LoadPictureFile(caminho, plat::ResolveColor(fundo));
}

bool FiguraNaoCarregavel(const plat::Error& e) {
    // Not found, drive not ready, path or file access, path not found, invalid picture.
    switch (e.Number()) {
    case 53: case 71: case 75: case 76: case 481: return true;
    default: return false;
    }
}

void CombinarFigura(PictureBox& folha, const PictureBox& caixa, std::int32_t mascara, int s, QImage& trabalho) {
    if (trabalho.size() != QSize(84, 42)) trabalho = QImage(84, 42, QImage::Format_RGB32);
    const QRgb preto = qRgb(0, 0, 0), branco = qRgb(255, 255, 255);
    for (int x = 0; x < 42; ++x)
        for (int y = 0; y < 42; ++y) {
            // A system colour has its top bit set and so never equals a pixel.
            const long p = caixa.Point(x, y);
            if (p == static_cast<long>(mascara)) {
                trabalho.setPixel(x, y, preto);
                trabalho.setPixel(x + 42, y, branco);
            } else {
                trabalho.setPixel(x, y, plat::ToQRgb(static_cast<plat::OleColor>(p)));
                trabalho.setPixel(x + 42, y, preto);
            }
        }
    for (int k = 0; k <= 3; ++k) {
        folha.hDC().BitBlt(48 * k + 3, 48 * s + 3, 42, 42, trabalho, 42, 0, plat::SRCAND);
        folha.hDC().BitBlt(48 * k + 3, 48 * s + 3, 42, 42, trabalho, 0, 0, plat::SRCINVERT);
    }
}

void CopiarSimbolo(PictureBox& destino, const PictureBox& folha, int coluna, int imagem, int x, int y) {
    destino.hDC().BitBlt(x, y, 42, 42, folha.Image(), 48 * coluna + 3, 48 * imagem + 3, plat::SRCCOPY);
}

}  // namespace tessalyne
