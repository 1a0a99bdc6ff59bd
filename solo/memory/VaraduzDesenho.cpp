// The memory game's drawing: the face-down board with its labels, a card turning up and back, pairs and the end.
#include "solo/memory/Varaduz.h"

#include "platform/PictureBox.h"

namespace varaduz {

namespace {

constexpr plat::OleColor CorMesa = plat::RGB(100, 200, 200);
// A card's area with its outlines, as the snapshots keep it.
constexpr int LarguraQuadro = 74;
constexpr int AlturaQuadro = 66;

void Rotulo(plat::PictureBox& fundo, int x, int y, const QString& texto) {
    fundo.SetCurrentX(x);
    fundo.SetCurrentY(y);
    fundo.Print(texto);
}

}  // namespace

const plat::Picture& frmVaraduz::Figura(int recurso) {
    auto it = figuras_.find(recurso);
    if (it == figuras_.end()) {
        plat::Picture figura;
        try {
            figura = plat::LoadResPicture(QString::number(recurso), plat::ResPictureKind::Bitmap);
        } catch (const plat::Error&) {
            // A missing picture leaves the card blank rather than ending the game.
        }
        it = figuras_.emplace(recurso, figura).first;
    }
    return it->second;
}

void frmVaraduz::LimparTela() {
    Fundo->Line(32, 32, 608, 416, CorMesa, plat::PictureBox::BoxFilled);
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row) {
            const int x0 = OrigemX(col), y0 = OrigemY(row);
            Fundo->Line(x0 + 1, y0 + 1, x0 + 73, y0 + 65, plat::vb3DHighlight, plat::PictureBox::Box);
            Fundo->Line(x0, y0, x0 + 72, y0 + 64, plat::vbButtonShadow, plat::PictureBox::Box);
        }
    plat::Font fonte;
    fonte.name = QStringLiteral("Times New Roman");
    fonte.size = 18;
    fonte.bold = true;
    Fundo->SetFont(fonte);
    for (int col = 0; col < Colunas; ++col) {
        const int x0 = OrigemX(col);
        const QString numero = NumeroImpresso(col + 1);
        Fundo->SetForeColor(plat::vb3DHighlight);
        Rotulo(*Fundo, x0 + 25, 1, numero);
        Fundo->SetForeColor(plat::vbHighlight);
        Rotulo(*Fundo, x0 + 24, 0, numero);
    }
    for (int row = 0; row < Linhas; ++row) {
        const int y0 = OrigemY(row);
        const QString letra(QChar(u'A' + row));
        Fundo->SetForeColor(plat::vb3DHighlight);
        Rotulo(*Fundo, 5, y0 + 19, letra);
        Fundo->SetForeColor(plat::vbHighlight);
        Rotulo(*Fundo, 4, y0 + 18, letra);
    }
    Fundo->Refresh();
}

// The picture's right-hand part of width `largura` at the card, with the card's two outlines.
void frmVaraduz::DesenharCarta(int x0, int y0, const plat::Picture& figura, int largura) {
    if (largura >= 72)
        Fundo->PaintPicture(figura, x0 + 2, y0 + 2, 70, 62, 1, 2, 70, 62);
    else
        Fundo->PaintPicture(figura, x0 + 2, y0 + 2, largura, 62, 71 - largura, 2, largura, 62);
    Fundo->Line(x0 + 1, y0 + 1, x0 + largura, y0 + 64, plat::vbButtonShadow, plat::PictureBox::Box);
    Fundo->Line(x0, y0, x0 + largura, y0 + 64, plat::vbButtonFace, plat::PictureBox::Box);
}

void frmVaraduz::CopiarParaBuffer(int x0, int y0, int dx, int dy) {
    const QImage area = Fundo->Image().copy(x0, y0, LarguraQuadro, AlturaQuadro);
    Picture1->PaintPicture(plat::Picture::FromImage(area), dx, dy);
}

void frmVaraduz::ExibirFigura(int X, int Y) {
    const Carta carta{X / LarguraCarta, Y / AlturaCarta};
    if (FaceParaCima(modulo_.Casa(carta.col, carta.row))) return;
    const int s = modulo_.Esperando() ? AlturaQuadro : 0;
    Carta primeira;
    const Virada virada = Virar(modulo_, carta, &primeira);
    Som(SomVirada(*plat::Current().random));
    const plat::Picture& figura = Figura(modulo_.Casa(carta.col, carta.row));
    const int x0 = OrigemX(carta.col), y0 = OrigemY(carta.row);

    // The face-down look, then the picture sliding in from its right-hand side, each frame kept for turning back.
    CopiarParaBuffer(x0, y0, 0, s);
    int k = 1;
    for (const int w : {22, 38, 54}) {
        DesenharCarta(x0, y0, figura, w);
        Fundo->Refresh();
        plat::Sleep(20);
        CopiarParaBuffer(x0, y0, LarguraQuadro * k++, s);
    }
    DesenharCarta(x0, y0, figura, 72);
    Fundo->Refresh();

    switch (virada) {
    case Virada::Nenhuma:
    case Virada::Primeira: return;
    case Virada::Par:
    case Virada::Fim: {
        Som(SomPar(*plat::Current().random));
        const plat::Picture& certo = Figura(FiguraCerto);
        Fundo->PaintPicture(certo, x0 + 2, y0 + 2, 70, 62, 1, 2, 70, 62);
        Fundo->PaintPicture(certo, OrigemX(primeira.col) + 2, OrigemY(primeira.row) + 2, 70, 62, 1, 2, 70, 62);
        Fundo->Refresh();
        if (virada == Virada::Fim) FimDeJogo();
        return;
    }
    case Virada::Diferente:
        plat::Sleep(400);
        OcultarFigura(carta.col, carta.row, AlturaQuadro);
        OcultarFigura(primeira.col, primeira.row, 0);
        return;
    }
}

void frmVaraduz::OcultarFigura(int coluna, int linha, int s) {
    Esconder(modulo_, Carta{coluna, linha});
    const plat::Picture quadros = plat::Picture::FromImage(Picture1->Image());
    for (int k = 3; k >= 0; --k) {
        Fundo->PaintPicture(quadros, OrigemX(coluna), OrigemY(linha), LarguraQuadro, AlturaQuadro, LarguraQuadro * k, s,
                            LarguraQuadro, AlturaQuadro);
        Fundo->Refresh();
        plat::Sleep(50);
    }
}

void frmVaraduz::FimDeJogo() {
    Som(QStringLiteral("FIM"));
    const std::int64_t t = Segundos(plat::Current().clock->MonotonicMs() - modulo_.Inicio);
    const std::int32_t erros = Erros(modulo_.Jogadas);
    const QString texto = TextoFim(Pontos(t, erros), erros, t);
    if (plat::MsgBox(texto, plat::vbQuestion | plat::vbYesNo, QStringLiteral("Parabéns")) == plat::vbYes) NovoJogo();
}

}  // namespace varaduz
