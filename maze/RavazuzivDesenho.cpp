// The maze's drawing: the raised walls, the shadow, the frame, taps and drains, and the players' pictures.
#include <QPixmap>

#include "controls/Autor.h"
#include "maze/Cores.h"
#include "maze/Ravazuziv.h"
#include "maze/Teclas.h"
#include "platform/Ampulheta.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ravazuziv {

namespace {

using plat::PictureBox;

plat::OleColor Ole(std::int32_t cor) { return static_cast<plat::OleColor>(cor); }

// A one-pixel horizontal or vertical stroke that includes both ends.
void Traco(PictureBox* caixa, int x1, int y1, int x2, int y2, plat::OleColor cor) {
    caixa->Line(x1, y1, x2, y2, cor, PictureBox::BoxFilled);
}

// A masked sprite: the mask by AND, then the picture by OR.
void Sprite(plat::RasterCanvas& destino, int x, int y, int w, int h, const QImage& folha, int sx, int sy, int mx,
            int my) {
    destino.BitBlt(x, y, w, h, folha, mx, my, plat::SRCAND);
    destino.BitBlt(x, y, w, h, folha, sx, sy, plat::SRCPAINT);
}

void Preencher(QImage& img, std::int32_t cor) { img.fill(plat::ToQColor(Ole(cor))); }

}  // namespace

void Ravazuziv::DesenharRavazuziv() {
    ModRavazuziv& m = modulo_;
    const int L = m.LadoCelula, X = m.MaximoX, Y = m.MaximoY;
    auto G = [&](int x, int y) { return m.GradeRavazuziv[size_t(x)][size_t(y)]; };
    auto fechado = [&](int x, int y, std::uint8_t lado) { return (G(x, y) & lado) == 0; };

    Picture1->hide();
    Superficie->Refresh();
    Picture1->Line(0, 0, 576, 384, Ole(m.CorFundo), PictureBox::BoxFilled);

    // The light flank on the upper and left side of every wall.
    const plat::OleColor claro = Ole(m.CorLinhaH), escuro = Ole(m.CorLinhaL), linha = Ole(m.CorLinha);
    Traco(Picture1, 1, 383, 575, 383, claro);
    Traco(Picture1, 575, 1, 575, 383, claro);
    for (int x = 0; x <= X; ++x)
        for (int y = 0; y <= Y; ++y) {
            if (fechado(x, y, Oeste)) Traco(Picture1, L * x - 1, L * y - 1, L * x - 1, L * (y + 1) + 1, claro);
            if (fechado(x, y, Norte)) Traco(Picture1, L * x - 1, L * y - 1, L * (x + 1) + 1, L * y - 1, claro);
        }
    // The dark flank on the lower and right side.
    Traco(Picture1, 1, 1, 1, 383, escuro);
    Traco(Picture1, 1, 1, 575, 1, escuro);
    for (int x = 0; x <= X; ++x)
        for (int y = 0; y <= Y; ++y) {
            if (fechado(x, y, Leste)) {
                const int t = (x < X && y > 0 && (G(x + 1, y - 1) & Sul)) ? L * y - 1 : L * y;
                Traco(Picture1, L * (x + 1) + 1, t, L * (x + 1) + 1, L * (y + 1) + 1, escuro);
            }
            if (fechado(x, y, Sul)) {
                const int s = (y < Y && (G(x, y + 1) & Oeste)) ? L * x - 1 : L * x;
                Traco(Picture1, s, L * (y + 1) + 1, L * (x + 1) + 1, L * (y + 1) + 1, escuro);
            }
        }
    // The walls themselves; east and south walls are the west and north walls of the next cell.
    Picture1->Line(0, 0, 576, 384, linha, PictureBox::Box);
    for (int x = 0; x <= X; ++x)
        for (int y = 0; y <= Y; ++y) {
            if (fechado(x, y, Oeste)) Traco(Picture1, L * x, L * y, L * x, L * (y + 1), linha);
            if (fechado(x, y, Norte)) Traco(Picture1, L * x, L * y, L * (x + 1), L * y, linha);
        }
    // A light pixel beyond each single wall end closes the gap between its flanks.
    for (int x = 0; x <= X; ++x)
        for (int y = 0; y <= Y; ++y) {
            if (y > 0 && (G(x, y) & Norte)) {
                if ((G(x, y - 1) & Oeste) && (G(x, y) & Oeste)) Picture1->PSet(L * x + 1, L * y, claro);
                if ((G(x, y - 1) & Leste) && (G(x, y) & Leste)) Picture1->PSet(L * (x + 1) - 1, L * y, claro);
            }
            if (x > 0 && (G(x, y) & Oeste)) {
                if ((G(x - 1, y) & Norte) && (G(x, y) & Norte)) Picture1->PSet(L * x, L * y + 1, claro);
                if ((G(x - 1, y) & Sul) && (G(x, y) & Sul)) Picture1->PSet(L * x, L * (y + 1) - 1, claro);
            }
        }

    if (m.M_UsarSombra) {
        m.BlocoRevelado = {};
        Picture10 = Picture1->Image().copy();
        Picture1->Line(1, 1, 575, 383, Ole(m.M_CorSombra), PictureBox::BoxFilled);
        VerApagarSombra(m.ColunaTorneira[0], 0);
        VerApagarSombra(m.ColunaRalo[0], Y);
        if (m.Dupla) {
            VerApagarSombra(m.ColunaTorneira[1], 0);
            VerApagarSombra(m.ColunaRalo[1], Y);
        }
    }

    // A raised one-pixel frame just outside the board.
    Superficie->Line(31, 26, 609, 412, escuro, PictureBox::Box);
    Traco(Superficie, 31, 26, 31, 412, claro);
    Traco(Superficie, 31, 26, 609, 26, claro);
    DesenharTorneira(0);
    DesenharRalo();

    for (size_t p = 0; p < 2; ++p) {
        m.JogadorX[p] = m.ColunaTorneira[p];
        m.JogadorY[p] = 0;
        m.MovimentosJogador[p] = QStringLiteral("3");
        m.CaminhoJogador[p] = Entrada(m.JogadorX[p], 0);
    }
    m.RavazuzivPronto = true;
    m.Jogando = true;
    const double agora = static_cast<double>(plat::Current().clock->MonotonicMs()) / 1000.0;
    m.ProximaRepeticao.fill(agora);
    m.TeclaPressionada.fill(0);
    if (m.Dupla) Timer1->SetEnabled(true);
    if (m.ComTempo) {
        m.EtapaAgua = 0;
        Picture6->SetPicture(plat::Picture::FromImage(Image1));
        Timer2->SetInterval(static_cast<int>(plat::RoundHalfEven(750.0 / m.Dificuldade + 750.0)));
        Timer2->SetEnabled(true);
    } else {
        Picture6->SetPicture(plat::Picture::FromImage(Image2));
    }
    m.AvancoAgua = 0;
    Picture1->show();
    Picture1->Refresh();
    Superficie->Refresh();
}

void Ravazuziv::LimparRavazuziv() {
    DescarregarJanelas();
    Superficie->Refresh();
    if (Timer1->Enabled()) Timer1->SetEnabled(false);
    if (Timer2->Enabled()) Timer2->SetEnabled(false);
    Picture8->hide();
    for (PictureBox* caixa : {Picture6, Picture1, Superficie}) caixa->SetPicture(plat::Picture());
    Superficie->Refresh();
}

void Ravazuziv::DesenharTorneira(int Quadro) {
    const ModRavazuziv& m = modulo_;
    const std::array<std::int32_t, 7> tubo = CoresTubo(m.CorLinha, m.CorLinhaH, m.CorLinhaL);
    const int L = m.LadoCelula;
    for (size_t p = 0; p < (m.Dupla ? 2u : 1u); ++p) {
        const int c = m.ColunaTorneira[p] * L + 32 + L / 2;
        Superficie->Line(c - 8, 6, c + 9, 23, plat::vbButtonFace, PictureBox::BoxFilled);
        for (int i = -3; i <= 3; ++i) Superficie->Line(c + i, 16, c + i, 32, Ole(tubo[size_t(i + 3)]));
        Sprite(Superficie->hDC(), c - 8, 6, 17, 17, Picture2, 17 * Quadro, 0, 17 * Quadro, 21);
    }
    Superficie->Refresh();
}

void Ravazuziv::DesenharRalo() {
    const ModRavazuziv& m = modulo_;
    const std::array<std::int32_t, 7> tubo = CoresTubo(m.CorLinha, m.CorLinhaH, m.CorLinhaL);
    const int L = m.LadoCelula;
    for (size_t p = 0; p < (m.Dupla ? 2u : 1u); ++p) {
        const int d = m.ColunaRalo[p] * L + 32 + L / 2;
        const int n = static_cast<int>(p);
        for (int i = -3; i <= 3; ++i) Superficie->Line(d + i, 412, d + i, 425, Ole(tubo[size_t(i + 3)]));
        Sprite(Superficie->hDC(), d - 10, 415, 21, 21, Picture2, 86, 0, 86, 21);
        // The inlet from below the top wall into the tap cell, and the outlet from the drain cell to row 382.
        Picture1->hDC().BitBlt(m.ColunaTorneira[p] * L + L / 2 - 4, 2, 9, L / 2 - 2, Picture3, 0, 100 * n + 10,
                               plat::SRCCOPY);
        Picture1->hDC().BitBlt(m.ColunaRalo[p] * L + L / 2 - 4, 384 - L / 2, 9, L / 2 - 1, Picture3, 0, 100 * n + 10,
                               plat::SRCCOPY);
    }
    Superficie->Refresh();
    Picture1->Refresh();
}

void Ravazuziv::PintarCaminho() {
    std::optional<plat::Ampulheta> ampulheta;
    if (!QGuiApplication::overrideCursor()) ampulheta.emplace();
    const std::array<CoresJogador, 2> cores = CoresDosJogadores(modulo_.CorFundo);
    const QRgb claro[2] = {plat::ToQRgb(Ole(cores[0].claro)), plat::ToQRgb(Ole(cores[1].claro))};
    const QRgb medio[2] = {plat::ToQRgb(Ole(cores[0].cor)), plat::ToQRgb(Ole(cores[1].cor))};
    const QRgb escuro[2] = {plat::ToQRgb(Ole(cores[0].escuro)), plat::ToQRgb(Ole(cores[1].escuro))};
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 50; ++y) {
            const int r = qRed(Picture3.pixel(x, y + 50));
            const QRgb* tom = r >= 224 ? claro : r >= 160 ? medio : r >= 96 ? escuro : nullptr;
            if (!tom) continue;
            Picture3.setPixel(x, y, tom[0]);
            Picture3.setPixel(x, y + 100, tom[1]);
        }
    Preencher(Picture4, modulo_.CorFundo);
    for (size_t p = 0; p < 2; ++p) {
        modulo_.CorContraste[p] = cores[p].contraste;
        Preencher(Picture5[p], CorAmostra(cores[p].contraste));
    }
}

}  // namespace ravazuziv
