// The battleship's drawing: the empty boards, the frame of the board to shoot at and the shot animations.
#include "boardgames/battleship/Naval.h"

#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace naval {

namespace {

constexpr plat::OleColor CorMar = plat::RGB(100, 200, 200);

void Letra(plat::PictureBox& quadro, int x, int y, int coluna, int linha) {
    quadro.SetCurrentX(x);
    quadro.SetCurrentY(y);
    quadro.Print(QString(LetraDaCelula(coluna, linha)));
}

}  // namespace

void Naval::LimparTela() {
    for (plat::PictureBox* quadro : Picture1) {
        quadro->Line(0, 0, 576, 192, CorMar, plat::PictureBox::BoxFilled);
        // Light below and right of a shadow: a sunken grid.
        for (int c = 0; c < Colunas; ++c)
            for (int r = 0; r < Linhas; ++r) {
                const int x = LarguraCelula * c, y = AlturaCelula * r;
                quadro->Line(x + 1, y + 1, x + 73, y + 65, plat::vb3DHighlight, plat::PictureBox::Box);
                quadro->Line(x, y, x + 72, y + 64, plat::vbButtonShadow, plat::PictureBox::Box);
            }
    }
}

void Naval::ExibirVez() {
    Fundo->Line(0, 0, 640, 480, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    const int alvo = modulo_.TabuleiroDaVez == 0 ? 0 : 1;
    plat::PictureBox& quadroAlvo = *Picture1[static_cast<std::size_t>(alvo)];
    plat::PictureBox& quadroOutro = *Picture1[static_cast<std::size_t>(1 - alvo)];

    const int a = quadroAlvo.x() - 6, b = quadroAlvo.y() - 6;
    Fundo->Line(a, b, a + 589, b + 205, plat::vb3DHighlight, plat::PictureBox::Box);
    Fundo->Line(a + 1, b + 1, a + 588, b + 204, plat::vb3DLight, plat::PictureBox::Box);
    Fundo->Line(a, b + 205, a + 589, b + 205, plat::vb3DDKShadow);
    Fundo->Line(a + 589, b, a + 589, b + 205, plat::vb3DDKShadow);
    Fundo->Line(a + 588, b + 1, a + 588, b + 204, plat::vbButtonShadow);
    Fundo->Line(a + 1, b + 204, a + 588, b + 204, plat::vbButtonShadow);

    for (int c = 0; c < Colunas; ++c)
        for (int r = 0; r < Linhas; ++r) {
            const int x = LarguraCelula * c + 4, y = AlturaCelula * r + 4;
            // From two pixels further left than the letter, where a J's hook hangs in the substituted font.
            if (modulo_.Celula(1 - alvo, c, r) != Atirado)
                quadroOutro.Line(x - 2, y, x + 12, y + 12, CorMar, plat::PictureBox::BoxFilled);
            if (modulo_.Celula(alvo, c, r) != Atirado) Letra(quadroAlvo, x, y, c, r);
        }
}

void Naval::ExibirVazio(int tabuleiro, int x, int y) { Animar(tabuleiro, x, y, Picture3, 0, 0); }

void Naval::ExibirNavio(int tabuleiro, int x, int y, int origemX, int origemY) {
    Animar(tabuleiro, x, y, Picture2, origemX, origemY);
}

void Naval::Animar(int tabuleiro, int x0, int y0, const plat::Picture& figura, int sx, int sy) {
    plat::PictureBox& quadro = *Picture1[static_cast<std::size_t>(tabuleiro)];
    const int coluna = x0 / LarguraCelula, linha = y0 / AlturaCelula;
    // The picture slides in from the left and pushes the letter before it.
    for (const int w : {22, 38, 54}) {
        quadro.PaintPicture(figura, x0 + 2, y0 + 2, w, 62, sx + 71 - w, sy + 2, w, 62);
        quadro.Line(x0 + 1, y0 + 1, x0 + w, y0 + 64, plat::vbButtonShadow, plat::PictureBox::Box);
        quadro.Line(x0, y0, x0 + w, y0 + 64, plat::vbButtonFace, plat::PictureBox::Box);
        Letra(quadro, x0 + w + 4, y0 + 4, coluna, linha);
        quadro.Refresh();
        plat::Sleep(100);
    }
    quadro.PaintPicture(figura, x0 + 2, y0 + 2, 70, 62, sx + 1, sy + 2, 70, 62);
    quadro.Line(x0 + 1, y0 + 1, x0 + 72, y0 + 64, plat::vbButtonShadow, plat::PictureBox::Box);
    quadro.Line(x0, y0, x0 + 72, y0 + 64, plat::vbButtonFace, plat::PictureBox::Box);
    quadro.Refresh();
}

}  // namespace naval
