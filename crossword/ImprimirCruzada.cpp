// Printing the crossword: the board, its hints and its solution on one page, drawn as the copies draw them.
#include "crossword/ImprimirCruzada.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "controls/ModImpressora.h"
#include "controls/frmImpressora.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "platform/Printer.h"

namespace zadorira {

namespace {

constexpr plat::OleColor Preto = 0;

plat::Font Fonte(const QString& nome, double tamanho, bool negrito = false) {
    plat::Font f;
    f.name = nome;
    f.size = tamanho;
    f.bold = negrito;
    return f;
}

}  // namespace

// ---- Shared drawing ----

QString LetraPalavra(int k) { return QString(QChar(u'a' + (k - 1))); }

QString DicaPalavra(const PalavraColocada& palavra, int dificuldade) {
    switch (dificuldade) {
        case 1: return palavra.Dica1;
        case 2: return palavra.Dica2;
        case 3: return palavra.Dica3;
        default: return QString();
    }
}

int PalavrasColocadas(const ZadoriraModulo& modulo) {
    return std::min(NumRuvuzeze, modulo.RuvuzezeColocadas.Tamanho());
}

void EscreverTexto(const Saida& s, int x, int y, const QString& texto) {
    s.dc.SetTextColor(Preto);
    s.dc.SetBkMode(plat::BkMode::Transparent);
    s.dc.TextOut(x * s.escala, y * s.escala, texto);
}

void DesenharIdentificador(const Saida& s, int k, const PalavraColocada& palavra, const PosicaoIdentificador& p) {
    const int c = palavra.Coluna;
    const int r = palavra.Linha;
    if (palavra.Horizontal) {
        EscreverTexto(s, 16 * c + p.dxHorizontal, 16 * r + p.dyHorizontal, LetraPalavra(k));
    } else {
        EscreverTexto(s, 16 * c + p.dxVertical, 16 * r + p.dyVertical, LetraPalavra(k));
    }
}

void DesenharMarcador(const Saida& s, const PalavraColocada& palavra) {
    const int c = palavra.Coluna;
    const int r = palavra.Linha;
    // Both corners belong to the bar, as a filled box line draws them.
    auto barra = [&](int x1, int y1, int x2, int y2) {
        s.dc.FillRect({x1 * s.escala, y1 * s.escala, x2 * s.escala + s.ponto, y2 * s.escala + s.ponto},
                      plat::Brush::SolidColor(Preto));
    };
    if (palavra.Horizontal) {
        barra(16 * c - 19, 16 * r - 11, 16 * c - 17, 16 * r - 4);
    } else {
        barra(16 * c - 11, 16 * r - 19, 16 * c - 4, 16 * r - 17);
    }
}

void DesenharCelulas(const Saida& s, const Grade& grade, plat::OleColor cor) {
    plat::SelectedPen caneta(s.dc, {plat::PenStyle::Solid, s.ponto, Preto});
    plat::SelectedBrush pincel(s.dc, plat::Brush::SolidColor(cor));
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            if (!EhLetra(grade(c, r))) continue;
            // The outline takes the square's last row and column too, so neighbours share their edge.
            s.dc.Rectangle(16 * (c - 1) * s.escala, 16 * (r - 1) * s.escala, 16 * c * s.escala + s.ponto,
                           16 * r * s.escala + s.ponto);
        }
    }
}

void DesenharCruzadaVazia(const Saida& s, const ZadoriraModulo& modulo, const PosicaoIdentificador& p,
                          plat::OleColor cor) {
    for (int k = 1; k <= PalavrasColocadas(modulo); ++k) {
        DesenharIdentificador(s, k, modulo.RuvuzezeColocadas(k), p);
        DesenharMarcador(s, modulo.RuvuzezeColocadas(k));
    }
    DesenharCelulas(s, modulo.GradeSolucao, cor);
}

void DesenharLetrasSolucao(const Saida& s, const Grade& grade, int passoX, int passoY, int x0, int y0) {
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = grade(c, r);
            if (codigo < 65) continue;
            EscreverTexto(s, passoX * (c - 1) + x0, passoY * r + y0, QString(QChar(codigo)));
        }
    }
}

// ---- Printing ----

void DesenharPagina(plat::Canvas& paginaTwips, const ZadoriraModulo& modulo) {
    plat::PrinterService& impressora = plat::Printer();
    // One printer dot, so the page's lines are as thin as the printer draws them.
    const int ponto = std::max(1, static_cast<int>(std::lround(impressora.TwipsPerPixelX())));
    const Saida s{paginaTwips, 20, ponto};
    plat::Canvas& dc = paginaTwips;

    // "Courier" first: a printer without "Courier New" keeps it.
    plat::Font fonte = Fonte(QStringLiteral("Courier"), 12);
    fonte.name = QStringLiteral("Courier New");
    dc.SelectFont(fonte);

    fonte.bold = true;
    dc.SelectFont(fonte);
    EscreverTexto(s, 370, 20, QStringLiteral("KW - ") + TituloPrograma);
    fonte.bold = false;
    dc.SelectFont(fonte);

    DesenharCruzadaVazia(s, modulo, IdentificadorImpresso, static_cast<plat::OleColor>(modulo.CorImpressao));

    if (!modulo.Bloqueado) {
        DesenharLetrasSolucao(s, modulo.GradeSolucao, 9, 12, 0, 438);
        fonte.bold = true;
        dc.SelectFont(fonte);
        EscreverTexto(s, 72, 440, QStringLiteral("Solução"));
        fonte.bold = false;
        dc.SelectFont(fonte);
    }

    const int palavras = PalavrasColocadas(modulo);
    for (int k = 1; k <= palavras; ++k) {
        fonte.bold = true;
        dc.SelectFont(fonte);
        EscreverTexto(s, 370, 12 * k + 80, LetraPalavra(k) + QStringLiteral("."));
        fonte.bold = false;
        dc.SelectFont(fonte);
    }

    fonte.name = QStringLiteral("Courier");
    fonte.name = QStringLiteral("Arial");
    fonte.size = 10;
    dc.SelectFont(fonte);
    for (int k = 1; k <= palavras; ++k) {
        EscreverTexto(s, 387, 12 * k + 81, DicaPalavra(modulo.RuvuzezeColocadas(k), modulo.Dificuldade));
    }

    fonte.size = 20;
    fonte.bold = true;
    dc.SelectFont(fonte);
    EscreverTexto(s, 425, 64, QStringLiteral("Dicas"));
}

void menuArquivoImprimir_Click(ZadoriraModulo& modulo, JanelaImprimir& janela) {
    QWidget* dono = janela.Janela();
    if ((dono && !dono->isEnabled()) || !modulo.JogoIniciado) return;
    // The checks speak up, so that a missing or off-line printer does not fail without a word.
    if (!ctl::ExisteImpressora(true, TituloPrograma)) return;

    modulo.Cancelado = true;
    auto cor = static_cast<plat::OleColor>(modulo.CorImpressao);
    ctl::frmImpressora::Mostrar({modulo.Cancelado, &cor, janela.DialogoCompartilhado()}, dono);
    // The colour button changes it at once, so it stays even when the dialog is cancelled.
    modulo.CorImpressao = static_cast<std::int32_t>(cor);
    if (modulo.Cancelado) return;

    if (ctl::ImpressoraPronta(true, TituloPrograma)) return;

    plat::PrinterService& impressora = plat::Printer();
    try {
        DesenharPagina(impressora.PageTwips(), modulo);
        impressora.EndDoc();
    } catch (const std::exception&) {
        modulo.Retorno =
            plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!"), plat::vbCritical, QStringLiteral("Impressora"));
        try {
            impressora.KillDoc();
            impressora.EndDoc();
        } catch (const std::exception&) {
            // The document is gone either way; there is nothing more to tell the user.
        }
    }
}

}  // namespace zadorira
