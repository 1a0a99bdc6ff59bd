// The crossword's copies to the clipboard: the board, the hints and the solution as pictures, metafiles and text.
#include "crossword/CopiarCruzada.h"

#include "controls/CommonDialogCls.h"
#include "controls/WMFctl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/ImprimirCruzada.h"
#include "crossword/Solucao.h"
#include "platform/Clipboard.h"
#include "platform/Font.h"
#include "platform/PictureBox.h"
#include "platform/RasterCanvas.h"
#include "platform/Region.h"

namespace zadorira {

namespace {

constexpr plat::OleColor Branco = 0xFFFFFF;
constexpr plat::OleColor Preto = 0;

plat::Font Fonte(double tamanho, bool negrito = false) {
    plat::Font f;
    f.name = QStringLiteral("Courier New");
    f.size = tamanho;
    f.bold = negrito;
    return f;
}

// A hidden surface made ready for a copy: no picture, white and empty, black text in the font.
plat::RasterCanvas& Preparar(plat::PictureBox& pic, const plat::Font& fonte) {
    pic.SetPicture(plat::Picture());
    pic.Cls();
    pic.SetFont(fonte);
    pic.SetBackColor(Branco);
    pic.SetForeColor(Preto);
    pic.SetCurrentX(0);
    pic.SetCurrentY(0);
    plat::RasterCanvas& dc = pic.hDC();
    dc.SelectFont(fonte);
    return dc;
}

void ColocarFigura(plat::PictureBox& pic) {
    plat::Clipboard().Clear();
    plat::Clipboard().SetImage(pic.Image().copy());
    pic.SetPicture(plat::Picture());
}

// One hint a line, as the runtime's Print writes them: bold " a. ", then the hint and the line's end.
void DesenharDicas(plat::Canvas& dc, const ZadoriraModulo& modulo, const plat::Font& fonte) {
    plat::Font negrito = fonte;
    negrito.bold = true;
    const Saida s{dc};
    int y = 0;
    for (int k = 1; k <= PalavrasColocadas(modulo); ++k) {
        dc.SelectFont(negrito);
        const QString numero = QStringLiteral(" ") + LetraPalavra(k) + QStringLiteral(". ");
        EscreverTexto(s, 0, y, numero);
        const int x = dc.TextExtent(numero).width();
        dc.SelectFont(fonte);
        const QString dica = DicaPalavra(modulo.RuvuzezeColocadas(k), modulo.Dificuldade);
        EscreverTexto(s, x, y, dica);
        y += dc.TextExtent(dica.isEmpty() ? QStringLiteral(" ") : dica).height();
    }
}

}  // namespace

QString TextoDicas(const ZadoriraModulo& modulo) {
    QString texto;
    for (int k = 1; k <= PalavrasColocadas(modulo); ++k) {
        texto += LetraPalavra(k) + QStringLiteral(". ") + DicaPalavra(modulo.RuvuzezeColocadas(k), modulo.Dificuldade) +
                 QStringLiteral("\r\n");
    }
    return texto;
}

bool CobrarPenalidadeSolucao(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    if (modulo.SolucaoExibida) return true;
    const int resposta =
        plat::MsgBox(TextoPenalidadeSolucao(modulo.Dificuldade), plat::vbQuestion | plat::vbYesNo, TituloPrograma);
    modulo.Retorno = resposta;
    if (resposta != plat::vbYes) return false;
    AplicarPenalidadeSolucao(modulo);
    janela.CheckMenu();
    return true;
}

void DesenharCruzadaWMF(plat::Canvas& P_hDC, ctl::WMFctl& wmf, const ZadoriraModulo& modulo) {
    const auto& fonte = wmf.Font();
    fonte->SetName(QStringLiteral("Courier New"));
    fonte->SetSize(9);
    fonte->SetBold(true);
    wmf.SetFillStyle(1);

    const int palavras = PalavrasColocadas(modulo);
    for (int k = 1; k <= palavras; ++k) {
        const PalavraColocada& p = modulo.RuvuzezeColocadas(k);
        const int x =
            p.Horizontal ? 16 * p.Coluna + IdentificadorWMF.dxHorizontal : 16 * p.Coluna + IdentificadorWMF.dxVertical;
        const int y =
            p.Horizontal ? 16 * p.Linha + IdentificadorWMF.dyHorizontal : 16 * p.Linha + IdentificadorWMF.dyVertical;
        plat::Rect caixa{x, y, x + 16, y + 16};
        P_hDC.DrawText(LetraPalavra(k), caixa, plat::DT_NOCLIP);
    }

    wmf.SetFillStyle(0);
    wmf.SetFillColor(Preto);
    for (int k = 1; k <= palavras; ++k) {
        const PalavraColocada& p = modulo.RuvuzezeColocadas(k);
        const int c = p.Coluna;
        const int r = p.Linha;
        if (p.Horizontal) {
            P_hDC.Rectangle(16 * c - 19, 16 * r - 11, 16 * c - 16, 16 * r - 3);
        } else {
            P_hDC.Rectangle(16 * c - 11, 16 * r - 19, 16 * c - 3, 16 * r - 16);
        }
    }

    // Black squares one pixel larger than a cell, so their insides leave one-pixel lines between the cells.
    const Grade& grade = modulo.GradeSolucao;
    plat::Region celulas;
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            if (grade(c, r) >= 27)
                celulas = celulas | plat::Region::FromRect({16 * (c - 1), 16 * (r - 1), 16 * c + 1, 16 * r + 1});
        }
    }
    P_hDC.FillRgn(celulas, plat::Brush::SolidColor(Preto));

    const auto cor = static_cast<plat::OleColor>(modulo.CorCopiar);
    wmf.SetFillColor(cor);
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            if (EhLetra(grade(c, r)))
                P_hDC.FillRect({16 * c - 15, 16 * r - 15, 16 * c, 16 * r}, plat::Brush::SolidColor(cor));
        }
    }
}

void CopiarComoFigura(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    plat::PictureBox& pic = janela.PicCopiar();
    plat::RasterCanvas& dc = Preparar(pic, Fonte(10));
    DesenharCruzadaVazia(Saida{dc}, modulo, IdentificadorFigura, static_cast<plat::OleColor>(modulo.CorCopiar));
    ColocarFigura(pic);
}

void CopiarComoWMF(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    plat::PictureBox& pic = janela.PicCopiar();
    ctl::WMFctl& wmf = janela.WMF();
    plat::Canvas& dc = wmf.Start(pic.Image().width(), pic.Image().height());
    DesenharCruzadaWMF(dc, wmf, modulo);
    plat::Clipboard().Clear();
    plat::Clipboard().SetMetafile(wmf.Picture());
}

void CopiarSolucao(ZadoriraModulo& modulo, JanelaCopiar& janela, const QString& P_Tipo) {
    if (!CobrarPenalidadeSolucao(modulo, janela)) return;
    plat::PictureBox& pic = janela.PicCopiarSolucao();
    if (P_Tipo.compare(QStringLiteral("BMP"), Qt::CaseInsensitive) == 0) {
        plat::RasterCanvas& dc = Preparar(pic, Fonte(8));
        DesenharLetrasSolucao(Saida{dc}, modulo.GradeSolucao, 9, 11, 0, -22);
        ColocarFigura(pic);
    } else if (P_Tipo.compare(QStringLiteral("WMF"), Qt::CaseInsensitive) == 0) {
        ctl::WMFctl& wmf = janela.WMF();
        plat::Canvas& dc = wmf.Start(pic.Image().width(), pic.Image().height());
        const auto& fonte = wmf.Font();
        fonte->SetName(QStringLiteral("Courier New"));
        fonte->SetSize(8);
        fonte->SetBold(false);
        wmf.SetFillStyle(1);
        DesenharLetrasSolucao(Saida{dc}, modulo.GradeSolucao, 9, 11, 0, -22);
        plat::Clipboard().Clear();
        plat::Clipboard().SetMetafile(wmf.Picture());
    }
}

// ---- Menu commands ----
// The Edit menu offers the copies only with a crossword on the board; a call without one does nothing.

void menuEditarCopiarCruzadaFigura_Click(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    if (modulo.JogoIniciado) CopiarComoFigura(modulo, janela);
}

void menuEditarCopiarCruzadaWMF_Click(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    if (modulo.JogoIniciado) CopiarComoWMF(modulo, janela);
}

void menuEditarCopiarCruzadaCor_Click(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    const std::int32_t cor = janela.Dialogo().PickColor(static_cast<plat::OleColor>(modulo.CorCopiar), janela.Janela());
    if (cor != -1) modulo.CorCopiar = cor;
}

void menuEditarCopiarDicasFigura_Click(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    if (!modulo.JogoIniciado) return;
    plat::PictureBox& pic = janela.PicCopiar();
    const plat::Font fonte = Fonte(9);
    DesenharDicas(Preparar(pic, fonte), modulo, fonte);
    ColocarFigura(pic);
}

void menuEditarCopiarDicasTexto_Click(ZadoriraModulo& modulo, JanelaCopiar&) {
    if (!modulo.JogoIniciado) return;
    plat::Clipboard().Clear();
    plat::Clipboard().SetText(TextoDicas(modulo));
}

// The solution entries are hidden while the solution is locked; a call then gives nothing away.
void menuEditarCopiarSolucaoBMP_Click(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    if (modulo.JogoIniciado && !modulo.Bloqueado) CopiarSolucao(modulo, janela, QStringLiteral("BMP"));
}

void menuEditarCopiarSolucaoWMF_Click(ZadoriraModulo& modulo, JanelaCopiar& janela) {
    if (modulo.JogoIniciado && !modulo.Bloqueado) CopiarSolucao(modulo, janela, QStringLiteral("WMF"));
}

}  // namespace zadorira
