// Copying the puzzle to the clipboard: its letters as a placeable metafile and its words as plain text.
#include "wordsearch/CopiarRuvuzeze.h"

#include "controls/WMFctl.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/DesenhoCP.h"

namespace ruvuzeze {

namespace {

constexpr int Celula = 18;

int Arredondar(double v) { return static_cast<int>(plat::RoundHalfEven(v)); }

}  // namespace

plat::Rect RetanguloLetra(int coluna, int linha, QSizeF medida) {
    const int topo = Arredondar((Celula - medida.height()) / 2 + (linha - 1) * Celula + 1);
    const int esquerda = Arredondar((Celula - medida.width()) / 2 + (coluna - 1) * Celula);
    return {esquerda, topo, esquerda + 17, topo + 17};
}

void DesenharGradeWMF(plat::Canvas& dc, ctl::WMFctl& wmf, const CPmodulo& modulo, const MedidaLetra& medir) {
    const auto& fonte = wmf.Font();
    fonte->SetName(modulo.TelaCP.FonteNome);
    fonte->SetSize(modulo.TelaCP.FonteTamanho);
    wmf.SetForeColor(0);
    wmf.SetFillStyle(1);
    for (int i = 1; i <= modulo.Colunas; ++i)
        for (int j = 1; j <= modulo.Linhas; ++j) {
            const QString letra = LetraDaCelula(modulo.GradeCP(i, j));
            if (letra.isEmpty()) continue;
            plat::Rect caixa = RetanguloLetra(i, j, medir(letra));
            dc.DrawText(letra, caixa, plat::DT_NOCLIP);
        }
}

QString TextoRuvuzeze(const CPmodulo& modulo) {
    QString texto = modulo.RuvuzezeCP(1).Palavra;
    for (int k = 2; k <= NumPalavras; ++k) texto += QStringLiteral("\r\n") + modulo.RuvuzezeCP(k).Palavra;
    return texto;
}

// ---- The menu commands, with or without a puzzle on the board ----

void CacaRuvuzeze::menuEditarCopiarJogo_Click() {
    plat::Canvas& dc = WMFctl->Start(modulo_.Colunas * 18L, modulo_.Linhas * 18L);
    Picture1->SetForeColor(static_cast<plat::OleColor>(modulo_.TelaCP.CorLetra));
    DesenharGradeWMF(dc, *WMFctl, modulo_, [this](const QString& letra) {
        return QSizeF(Picture1->TextWidth(letra), Picture1->TextHeight(letra));
    });
    plat::Clipboard().Clear();
    plat::Clipboard().SetMetafile(WMFctl->Picture());
}

void CacaRuvuzeze::menuEditarCopiarRuvuzeze_Click() {
    plat::Clipboard().Clear();
    plat::Clipboard().SetText(TextoRuvuzeze(modulo_));
}

}  // namespace ruvuzeze
