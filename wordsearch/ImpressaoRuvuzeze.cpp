// Printing the puzzle: one page of black text in fixed fonts, drawn in points on the printer's twips page.
#include "wordsearch/ImpressaoRuvuzeze.h"

#include <QWidget>

#include <exception>

#include "controls/ModImpressora.h"
#include "controls/frmImpressora.h"
#include "platform/Printer.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/DesenhoCP.h"

namespace ruvuzeze {

namespace {

constexpr int TwipsPorPonto = 20;

void Escrever(plat::Canvas& dc, int x, int y, const QString& texto) {
    dc.SetTextColor(0);
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.TextOut(x * TwipsPorPonto, y * TwipsPorPonto, texto);
}

}  // namespace

QString TextoDificuldade(int dificuldade) {
    switch (dificuldade) {
        case 1: return QStringLiteral(" (Fácil)");
        case 2: return QStringLiteral(" (Médio)");
        default: return QStringLiteral(" (Difícil)");
    }
}

QString TituloImpresso(int dificuldade) { return QStringLiteral("KW - ") + TituloPrograma + TextoDificuldade(dificuldade); }

QString NumeroColuna(int coluna) { return QStringLiteral(" ") + QString::number(coluna); }

QString LetraLinha(int linha) { return QString(QChar(u'a' + (linha - 1))); }

QString LinhaSolucao(const CPmodulo& modulo) {
    QString texto;
    for (int k = 1; k <= NumPalavras; ++k) {
        const PalavraCP& palavra = modulo.RuvuzezeCP(k);
        texto += LetraLinha(palavra.LinhaInicial) + QString::number(palavra.ColunaInicial);
        if (k < NumPalavras) texto += QStringLiteral(", ");
    }
    return texto;
}

void DesenharPagina(plat::Canvas& dc, const CPmodulo& modulo) {
    // "Courier" first: a printer without "Courier New" keeps it.
    plat::Font fonte;
    fonte.name = QStringLiteral("Courier");
    fonte.name = QStringLiteral("Courier New");
    fonte.size = 12;
    auto selecionar = [&](bool negrito) {
        fonte.bold = negrito;
        dc.SelectFont(fonte);
    };

    selecionar(true);
    Escrever(dc, 160, 20, TituloImpresso(modulo.Dificuldade));
    selecionar(false);

    for (int i = 1; i <= modulo.Colunas; ++i)
        for (int j = 1; j <= modulo.Linhas; ++j) {
            // An empty cell has no character to print.
            const QString letra = LetraDaCelula(modulo.GradeCP(i, j));
            if (!letra.isEmpty()) Escrever(dc, (i + 1) * 16, j * 16 + 76, letra);
        }

    for (int k = 1; k <= NumPalavras; ++k) {
        selecionar(true);
        Escrever(dc, 400, k * 12 + 80, QStringLiteral("%1.").arg(k, 2, 10, QChar(u'0')));
        selecionar(false);
    }

    fonte.name = QStringLiteral("Courier");
    fonte.name = QStringLiteral("Arial");
    fonte.size = 10;
    selecionar(false);
    for (int k = 1; k <= NumPalavras; ++k) Escrever(dc, 425, k * 12 + 81, modulo.RuvuzezeCP(k).Palavra);

    fonte.size = 20;
    selecionar(true);
    Escrever(dc, 400, 64, QStringLiteral("Ruvuzeze"));

    fonte.size = 12;
    selecionar(true);
    Escrever(dc, 16, 700, QStringLiteral("Solução"));

    fonte.size = 8;
    selecionar(true);
    for (int i = 1; i <= modulo.Colunas; ++i) Escrever(dc, i * 16 + 14, 74, NumeroColuna(i));
    for (int j = 1; j <= modulo.Linhas; ++j) Escrever(dc, 16, j * 16 + 76, LetraLinha(j));

    Escrever(dc, 16, 716, LinhaSolucao(modulo));
}

void ImprimirRuvuzeze(CPmodulo& modulo, QWidget* dono) {
    if ((dono && !dono->isEnabled()) || !modulo.JogoIniciado) return;
    if (!ctl::ExisteImpressora(false, TituloPrograma)) return;

    modulo.Cancelado = true;
    ctl::frmImpressora::Mostrar({modulo.Cancelado}, dono);
    if (modulo.Cancelado) return;

    if (ctl::ImpressoraPronta(false, TituloPrograma)) return;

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
            // The document is gone either way; there is nothing more to tell the player.
        }
    }
}

void CacaRuvuzeze::menuArquivoImprimir_Click() { ImprimirRuvuzeze(modulo_, this); }

}  // namespace ruvuzeze
