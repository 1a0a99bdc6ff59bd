// The main window's drawing: the board, the palette, the counters, the symbol sheet and the piece colours.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/Pecas.h"
#include "blockpuzzle/Tessalyne.h"
#include "blockpuzzle/assets/Recursos.h"
#include "controls/CommonDialogCls.h"
#include "controls/Recurso.h"
#include "platform/Ampulheta.h"
#include "platform/Metafile.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

// The corner of each cell of a palette picture: top-left, top-right, bottom-right, bottom-left.
constexpr int CantoX[4] = {0, 48, 48, 0};
constexpr int CantoY[4] = {0, 0, 48, 48};

}  // namespace

// ---- The board ----

void Tessalyne::LimparTela() {
    DesenharGrade(*Picture1);
    Selecao1();
    Selecao2();
    Selecao3();
    m_.PosicaoLivre = false;
    m_.ColunaSombra = m_.LinhaSombra = 1;
    for (plat::Shape* s : Shape1) {
        s->hide();
        s->SetBorderColor(CorSombraLivre);
        s->SetFillColor(CorSombraLivre);
        s->SetFillStyle(plat::Shape::vbDiagonalCross);
        s->SetFigure(plat::Shape::vbShapeRoundedSquare);
        s->SetBorderWidth(1);
    }
    m_.SombraVisivel = {};
    m_.CorSombra = m_.CorBordaSombra = CorSombraLivre;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            m_.Montagem[I(c)][I(r)] = m_.GradePartes[I(c)][I(r)] = 0;
            m_.Solucao[I(c)][I(r)] = m_.GradeSimbolos[I(c)][I(r)] = 0;
        }
    m_.ColunasTravadas = {};
    m_.LinhasTravadas = {};
    for (size_t i = 1; i <= 3; ++i) {
        m_.ClassesRestantes[i] = m_.ClassesIniciais[i] = 0;
        m_.OrdemSimbolos[i] = static_cast<std::uint8_t>(i - 1);
    }
    ExibirQuantidade();
    m_.PecasRestantes = {};
    for (plat::PictureBox* p : Picture8) {
        p->SetPicture(plat::Picture());
        p->SetBackColor(plat::vbButtonFace);
    }
    m_.Alterado = false;
    setWindowTitle(TituloJanela());
    AtualizarMenus();
}

void Tessalyne::ExibirBloco(int tipo, int coluna, int linha) {
    if (tipo >= 0 && tipo <= 6) {
        const int classe = ClasseDoTipo(tipo);
        DesenharCorpo(*Picture1, tipo, 48 * (coluna - 1), 48 * (linha - 1), CoresDaClasse(m_, classe));
        RegistrarPeca(m_, tipo, coluna, linha);
        if (m_.ExibirSimbolosJogo)
            for (const CelulaPeca& s : CelulasDosSimbolos(m_, tipo, coluna, linha))
                CopiarSimbolo(*Picture1, *Picture9, classe, m_.OrdemSimbolos[I(s.parte)], 48 * (s.c - 1) + 3,
                              48 * (s.r - 1) + 3);
    }
    const int ancora = tipo == 5 ? coluna + 1 : coluna;
    for (size_t t = 1; t <= 9; ++t) {
        if (m_.ColunasTravadas[t] == 0 || m_.ColunasTravadas[t] != ancora || m_.LinhasTravadas[t] != linha) continue;
        const int x = 48 * (ancora - 1) + 16, y = 48 * (linha - 1) + 16;
        Picture1->hDC().BitBlt(x, y, 15, 18, Picture6, 15, 0, plat::SRCAND);
        Picture1->hDC().BitBlt(x, y, 15, 18, Picture6, 0, 0, plat::SRCINVERT);
    }
    Picture1->update();
}

void Tessalyne::ExibirTela() {
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = m_.Montagem[I(c)][I(r)];
            const int parte = m_.GradePartes[I(c)][I(r)];
            if (codigo == 1) ExibirBloco(0, c, r);
            else if ((codigo >= 2 && codigo <= 5) || codigo == 7) {
                if (parte == 1) ExibirBloco(codigo - 1, c, r);
            } else if (codigo == 6 && parte == 2 && c > 1) {
                ExibirBloco(5, c - 1, r);
            }
            const int simbolo = m_.GradeSimbolos[I(c)][I(r)];
            if (m_.Montagem[I(c)][I(r)] == 0 && simbolo >= 1 && simbolo <= 3 && m_.ExibirSimbolosJogo)
                CopiarSimbolo(*Picture1, *Picture9, 0, m_.OrdemSimbolos[I(simbolo)], 48 * c - 45, 48 * r - 45);
        }
    Picture1->update();
}

// ---- The palette ----

void Tessalyne::CursoresAtribuir() {
    for (size_t k = 0; k < 7; ++k) {
        const recursos::Recurso& r = recursos::Cursores[k];
        figurasCursor_[k] = ctl::PixmapDeRecurso(r.nome);
        Image1[k] = figurasCursor_[k].isNull() ? QCursor(Qt::CrossCursor) : QCursor(figurasCursor_[k], r.pontoX, r.pontoY);
    }
}

void Tessalyne::AplicarMarcadores() {
    for (size_t i = 0; i < 4; ++i) {
        Shape1[i]->SetBorderColor(m_.CorBordaSombra);
        Shape1[i]->SetFillColor(m_.CorSombra);
        Shape1[i]->setVisible(m_.SombraVisivel[i]);
    }
}

void Tessalyne::AlterarCursor() {
    AplicarSelecao(m_);
    const int tipo = m_.TipoSelecionado;
    Picture1->setCursor(Image1[I(tipo)]);
    AplicarMarcadores();
    const int figura = tipo == 0 ? 0 : tipo <= 2 ? 1 : 2;
    Image2->move(Image2->x(), Picture2[I(figura)]->y());
    for (QPushButton* b : Command1) b->setEnabled(tipo != 0);
    Picture5->setPixmap(figurasCursor_[I(tipo)]);
}

void Tessalyne::SimbolosDaPaleta(plat::PictureBox& pic, int figura, int orientacao, int classe) {
    if (!m_.ExibirSimbolosJogo) return;
    const std::array<int, 4> s = tessalyne::SimbolosDaPaleta(figura, orientacao);
    for (size_t i = 0; i < 4; ++i)
        if (s[i] != 0) CopiarSimbolo(pic, *Picture9, classe, m_.OrdemSimbolos[I(s[i])], CantoX[i] + 3, CantoY[i] + 3);
}

void Tessalyne::Selecao1() {
    plat::PictureBox& p = *Picture2[0];
    p.SetPicture(plat::Picture());
    p.SetBackColor(plat::vbButtonFace);
    DesenharCorpo(p, 0, 0, 0, CoresDaClasse(m_, 1), !m_.ExibirSimbolosJogo);
    SimbolosDaPaleta(p, 0, 1, 1);
    p.update();
}

void Tessalyne::Selecao2() {
    if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
    AplicarOrientacaoDomino(m_);
    plat::PictureBox& p = *Picture2[1];
    p.SetPicture(plat::Picture());
    p.SetBackColor(plat::vbButtonFace);
    const int n = m_.OrientacaoDomino;
    if (n >= 1 && n <= 4) {
        DesenharCorpo(p, n % 2 == 1 ? 1 : 2, 0, 0, CoresDaClasse(m_, 2));
        SimbolosDaPaleta(p, 1, n, 2);
    }
    p.update();
}

void Tessalyne::Selecao3() {
    if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
    plat::PictureBox& p = *Picture2[2];
    p.SetPicture(plat::Picture());
    p.SetBackColor(plat::vbButtonFace);
    const int n = m_.OrientacaoL;
    if (n >= 1 && n <= 4) {
        DesenharCorpo(p, n + 2, 0, 0, CoresDaClasse(m_, 3));
        SimbolosDaPaleta(p, 2, n, 3);
    }
    p.update();
}

void Tessalyne::Executar(const Redesenho& r) {
    if (r.bipe) plat::Beep();
    if (r.domino) Selecao2();
    if (r.l) Selecao3();
    if (r.cursor) AlterarCursor();
}

void Tessalyne::Picture2_Click(int Index) { Executar(CliquePaleta(m_, Index)); }

void Tessalyne::Picture2_MouseDown(int Index, int Button) {
    if (Button != plat::vbRightButton) return;
    Executar(GirarPaleta(m_, Index));
}

void Tessalyne::Command1_Click(int Index) { Executar(GirarSelecionada(m_, Index)); }

// ---- The counters ----

namespace {

void Contador(plat::PictureBox& p, const QImage& faixa, int valor, int largura, int altura, int passo) {
    p.SetPicture(plat::Picture());
    p.SetBackColor(plat::vbButtonFace);
    const int digitos[2] = {valor / 10 % 10, valor % 10};
    for (int j = 0; j < 2; ++j) {
        const int d = digitos[j];
        if (j == 0 && d == 0) p.Line(0, 0, largura, altura, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        else p.hDC().BitBlt(passo * j, 0, largura, altura, faixa, largura * d, 0, plat::SRCCOPY);
    }
    p.update();
}

}  // namespace

void Tessalyne::ExibirQuantidade() {
    for (size_t i = 0; i < 3; ++i) {
        if (m_.ClassesRestantes[i + 1] > 99) m_.ClassesRestantes[i + 1] = 99;
        Contador(*Picture3[i], Picture4, m_.ClassesRestantes[i + 1], 17, 32, 19);
    }
    AtualizarMenus();
}

void Tessalyne::ExibirQuantidadeBlocos() {
    for (size_t i = 0; i < 2; ++i) {
        int k = i == 0 ? m_.OrientacaoDomino : m_.OrientacaoL + 2;
        if (i == 0 && k == 3) k = 7;
        else if (i == 0 && k == 4) k = 8;
        if (k < 0 || k > 8) continue;
        if (m_.PecasRestantes[I(k)] > 99) m_.PecasRestantes[I(k)] = 99;
        Contador(*Picture8[i], Picture7, m_.PecasRestantes[I(k)], 10, 15, 10);
    }
}

// ---- Symbols and colours ----

void Tessalyne::DesenharSimbolos() {
    m_.SimbolosIncompletos = false;
    DesenharFolha(*Picture9, m_, Picture10, Picture11);
    if (m_.Figura != 4) return;
    try {
        for (int s = 0; s <= 3; ++s) {
            QString& caminho = m_.PersonalFigura[I(s + 1)];
            std::int32_t& mascara = m_.PersonalFiguraMascara[I(s + 1)];
            if (caminho.isEmpty()) continue;
            plat::Picture figura;
            try {
                figura = CarregarFigura(caminho, static_cast<plat::OleColor>(mascara));
            } catch (const plat::Error& e) {
                if (!FiguraNaoCarregavel(e)) throw;
                // A figure that no longer loads is forgotten; its row shows the button face.
                caminho.clear();
                mascara = SemMascara;
            }
            Picture13->SetPicture(figura);
            Picture13->SetBackColor(static_cast<plat::OleColor>(mascara));
            CombinarFigura(*Picture9, *Picture13, mascara, s, Picture12);
        }
    } catch (const std::exception&) {
        m_.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical | plat::vbOKOnly,
                                  QStringLiteral("Personalizar Símbolos"));
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (m_.PersonalFigura[I(n)].isEmpty()) {
            m_.Retorno = plat::MsgBox(
                QStringLiteral("Para utilizar símbolos personalizados, selecione quatro figuras diferentes!"),
                plat::vbInformation | plat::vbOKOnly, QStringLiteral("Símbolos Personalizados"));
            m_.SimbolosIncompletos = true;
            break;
        }
}

void Tessalyne::Option1_Click(int Index) {
    if (m_.Figura == Index + 1) return;
    m_.Figura = static_cast<std::uint8_t>(Index + 1);
    plat::Ampulheta ampulheta;
    DesenharSimbolos();
    if (m_.ExibirSimbolosJogo) {
        Selecao1();
        Selecao2();
        Selecao3();
        ExibirTela();
    }
    ampulheta.Restaurar();
    // The window is maximised only on a small screen, where the dialog is the way to complete the set.
    if (m_.Figura == 4 && m_.SimbolosIncompletos && isMaximized()) menuEditarSimbolos_Click();
}

void Tessalyne::Command2_Click() {
    const int tipo = m_.TipoSelecionado;
    const int classe = tipo == 0 ? 1 : (tipo == 1 || tipo == 2) ? 2 : 3;
    auto& cores = m_.CoresPecas[I(classe)];
    const std::int32_t escolhida = Dialogo().PickColor(static_cast<plat::OleColor>(cores[1]), this);
    if (escolhida == -1) return;
    cores[1] = escolhida;
    setEnabled(false);
    plat::DoEvents();
    setEnabled(true);
    cores[3] = CorClara(escolhida);
    cores[2] = CorEscura(escolhida);
    Picture1->setEnabled(false);
    plat::Ampulheta ampulheta;
    DesenharSimbolos();
    if (classe == 1) Selecao1();
    else if (classe == 2) Selecao2();
    else Selecao3();
    ExibirTela();
    Picture1->setEnabled(true);
}

void Tessalyne::Command3_Click() {
    m_.CoresPecas = CoresPadrao();
    plat::Ampulheta ampulheta;
    DesenharSimbolos();
    Selecao1();
    Selecao2();
    Selecao3();
    ExibirTela();
}

}  // namespace tessalyne
