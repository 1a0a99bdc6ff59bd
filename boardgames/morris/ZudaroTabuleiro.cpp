// The morris board on frmZudaro: drawing, the click handler, the mill picture, the turn display and selection.
#include "boardgames/morris/Zudaro.h"
#include "boardgames/morris/assets/Recursos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace zudaro {

namespace {

constexpr int L = recursos::LarguraPeca;
constexpr int A = recursos::AlturaPeca;
// The board's left edge in the window; Picture5 holds the board from here.
constexpr int BordaTabuleiro = 105;
// A name box is 100 pixels wide; the mover's name must fit in 94, the other's in 96.
constexpr int LarguraNomeVez = 94;
constexpr int LarguraNomeOutro = 96;

// Shrinks the surface's font one point at a time until text is at most largura wide; Qt has no size below 1.
void AjustarFonte(plat::PictureBox& superficie, plat::Font fonte, const QString& texto, int largura) {
    superficie.SetFont(fonte);
    while (superficie.TextWidth(texto) > largura && fonte.size > 1) {
        fonte.size -= 1;
        superficie.SetFont(fonte);
    }
}

// Line (x1, y1)-(x2, y2), colour, B or BF: both corners included. Straight to the canvas, since the board's
// forty outlines are drawn on every new game.
void Caixa(plat::Canvas& dc, int x1, int y1, int x2, int y2, plat::OleColor cor, bool cheia) {
    const plat::Rect r{x1, y1, x2 + 1, y2 + 1};
    const plat::Brush pincel = plat::Brush::SolidColor(cor);
    if (cheia) dc.FillRect(r, pincel); else dc.FrameRect(r, pincel);
}

}  // namespace

void frmZudaro::Tabuleiro() {
    plat::PictureBox& s = *Superficie;
    plat::RasterCanvas& dc = s.hDC();
    Caixa(dc, 0, 0, 639, 479, plat::vbButtonFace, true);
    for (int i = 0; i <= 9; ++i) dc.BitBlt(BordaTabuleiro, 43 * i, 430, 43, Picture1, 0, 0, plat::SRCCOPY);
    Caixa(dc, 105, 0, 535, 430, 0, false);
    Caixa(dc, 536, 3, 537, 433, plat::vbButtonShadow, true);
    Caixa(dc, 108, 431, 537, 433, plat::vbButtonShadow, true);
    // Each square is a band 13 pixels wide: thirteen nested outlines.
    for (int i = 1; i <= 13; ++i) {
        Caixa(dc, 130 + i, 25 + i, 510 - i, 405 - i, 0, false);
        Caixa(dc, 190 + i, 85 + i, 450 - i, 345 - i, 0, false);
        Caixa(dc, 250 + i, 145 + i, 390 - i, 285 - i, 0, false);
    }
    Caixa(dc, 314, 26, 326, 158, 0, true);
    Caixa(dc, 314, 272, 326, 404, 0, true);
    Caixa(dc, 131, 209, 263, 221, 0, true);
    Caixa(dc, 377, 209, 509, 221, 0, true);
    plat::RasterCanvas copia(Picture5);
    copia.BitBlt(0, 0, 431, 431, s.Image(), BordaTabuleiro, 0, plat::SRCCOPY);
    s.update();
}

void frmZudaro::DesenharPeca(int jogador, int x, int y) {
    plat::RasterCanvas& dc = Superficie->hDC();
    dc.BitBlt(x, y, L, A, Picture3, 0, 0, plat::SRCAND);
    dc.BitBlt(x, y, L, A, Picture2, L * modulo_.CorJogador[static_cast<size_t>(jogador)], 0, plat::SRCPAINT);
}

void frmZudaro::ApagarCelula(int x, int y) {
    Superficie->hDC().BitBlt(x, y, L, A, Picture5, x - BordaTabuleiro, y, plat::SRCCOPY);
}

void frmZudaro::Form_MouseDown(int Button, int Shift, int X, int Y) {
    Jogo& jogo = modulo_.jogo;
    const int vez = jogo.Vez;
    const Lance lance = Clicar(jogo, X, Y);
    const Canto celula = CelulaPeca(lance.ponto);
    switch (lance.tipo) {
    case Lance::Tipo::Nada:
        return;
    case Lance::Tipo::Recusado:
        plat::MsgBox(modulo_.NomeJogador[static_cast<size_t>(vez)] + QStringLiteral(", retire uma peça do adversário!"),
                     plat::vbInformation, QString::fromLatin1(TituloPrograma));
        return;
    case Lance::Tipo::Escolhido:
        Selecionado(celula.x, celula.y);
        Picture6Tag = QStringLiteral("%1%2%3")
                          .arg(lance.ponto.coluna, 2, 10, QLatin1Char('0'))
                          .arg(lance.ponto.linha, 2, 10, QLatin1Char('0'))
                          .arg(lance.ponto.anel, 2, 10, QLatin1Char('0'));
        return;
    case Lance::Tipo::Retirado:
        ApagarCelula(celula.x, celula.y);
        break;
    case Lance::Tipo::Colocado:
    case Lance::Tipo::Movido: {
        DesenharPeca(vez, celula.x, celula.y);
        OffTimer();
        const int l = Picture6->x(), t = Picture6->y();
        if (lance.tipo == Lance::Tipo::Colocado)
            Superficie->Line(l, t, l + 54, t + 55, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        else
            ApagarCelula(l, t);
        if (lance.moinho) {
            ExibirMoinho(lance.ponto);
            Superficie->update();
            return;
        }
        break;
    }
    }
    if (lance.vezPassou) {
        NomeVez(jogo.Vez);
        if (lance.selecionarReserva) SelecionarIniciado();
    }
    Superficie->update();
}

void frmZudaro::ExibirMoinho(const Ponto& p) {
    const Canto c = CantoMoinho(p);
    constexpr int w = recursos::LarguraMoinho, h = recursos::AlturaMoinho;
    plat::RasterCanvas guardado(Picture7);
    guardado.BitBlt(2 * w, 0, w, h, Superficie->Image(), c.x, c.y, plat::SRCCOPY);
    plat::RasterCanvas& dc = Superficie->hDC();
    dc.BitBlt(c.x, c.y, w, h, Picture7, w, 0, plat::SRCAND);
    dc.BitBlt(c.x, c.y, w, h, Picture7, 0, 0, plat::SRCPAINT);
    Superficie->Refresh();
    plat::Sleep(800);
    dc.BitBlt(c.x, c.y, w, h, Picture7, 2 * w, 0, plat::SRCCOPY);
}

void frmZudaro::Form_MouseMove(int Button, int Shift, int X, int Y) {
    if (!modulo_.jogo.JogoEmAndamento) return;
    DefinirMao(ClicavelEm(modulo_.jogo, X, Y));
}

void frmZudaro::NomeVez(int Jogador) {
    Jogo& jogo = modulo_.jogo;
    const int q = OutroJogador(Jogador);
    if (PerdeuAVez(jogo)) {
        // Painted before the box opens: the click handler's own update comes only after the player's OK.
        Superficie->Refresh();
        plat::MsgBox(QStringLiteral("Você venceu, ") + modulo_.NomeJogador[static_cast<size_t>(q)] + QStringLiteral("!"),
                     plat::vbInformation, QStringLiteral("Parabéns"));
        DefinirMao(false);
        jogo.JogoEmAndamento = false;
        OffTimer();
        return;
    }
    plat::PictureBox& s = *Superficie;
    const int x0 = 540 * Jogador, x1 = 540 * q;
    s.Line(0, 0, 99, 32, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    s.Line(540, 0, 639, 32, plat::vbButtonFace, plat::PictureBox::BoxFilled);

    const QString& nome = modulo_.NomeJogador[static_cast<size_t>(Jogador)];
    AjustarFonte(s, plat::Font{QStringLiteral("Times New Roman"), 14, true}, nome, LarguraNomeVez);
    s.Line(x0 + 1, 4, x0 + 97, 30, plat::vb3DDKShadow, plat::PictureBox::Box);
    s.Line(x0 + 2, 5, x0 + 96, 29, plat::vbInfoBackground, plat::PictureBox::BoxFilled);
    s.Line(x0 + 98, 7, x0 + 99, 32, plat::vbButtonShadow, plat::PictureBox::BoxFilled);
    s.Line(x0 + 3, 31, x0 + 99, 32, plat::vbButtonShadow, plat::PictureBox::BoxFilled);
    s.SetCurrentX(x0 + (100 - s.TextWidth(nome)) / 2);
    s.SetCurrentY((32 - s.TextHeight(nome)) / 2);
    s.Print(nome);

    const QString& outro = modulo_.NomeJogador[static_cast<size_t>(q)];
    AjustarFonte(s, plat::Font{QStringLiteral("Arial"), 10, false}, outro, LarguraNomeOutro);
    s.SetCurrentX(x1 + (100 - s.TextWidth(outro)) / 2);
    s.SetCurrentY(8);
    s.Print(outro);
    s.update();
}

void frmZudaro::Selecionado(int X, int Y) {
    Picture6->hide();
    Timer1->SetEnabled(false);
    Picture6->move(X, Y);
    Picture6->SetPicture(plat::Picture::FromImage(Superficie->Image().copy(X, Y, L, A)));
    if (X >= 100 && X <= 530) {
        plat::RasterCanvas copia(Picture8);
        copia.BitBlt(0, 0, L, A, Picture5, X - BordaTabuleiro, Y, plat::SRCCOPY);
    }
    Timer1Tag = QStringLiteral("0");
    Timer1_Timer();
    Timer1->SetEnabled(true);
    Picture6->show();
}

void frmZudaro::SelecionarIniciado() {
    const Jogo& jogo = modulo_.jogo;
    const Canto c = CelulaReserva(jogo.Vez, jogo.PecasColocadas[static_cast<size_t>(jogo.Vez)]);
    Selecionado(c.x, c.y);
}

}  // namespace zudaro
