// The maze window's file, solution and printing commands: saving and opening ".kwl" files, the solution window,
// the solution drawn on the board, and the printed page.
#include <QWidget>

#include "controls/CommonDialogCls.h"
#include "controls/SalvarJogo.h"
#include "maze/ArquivoKWL.h"
#include "maze/ImpressaoRavazuziv.h"
#include "maze/Ravazuziv.h"
#include "maze/Resposta.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace ravazuziv {

namespace {

const QString FiltroKWL = QStringLiteral("KW Ravazuziv 2.0 (*.kwl)|*.kwl");

}  // namespace

void Ravazuziv::menuArquivoSalvar_Click() {
    // Before the first maze the data holds nothing its own reader could use.
    if (!modulo_.RavazuzivPronto) return;
    const QString caminho = Dialogo().GetSaveName(QStringLiteral("Salvar ") + TituloPrograma, FiltroKWL,
                                                  QStringLiteral("kwl"), QStringLiteral("Ravazuziv"), this);
    if (caminho.isEmpty()) return;
    plat::Services& servicos = plat::Current();
    const plat::JogoSalvo valores =
        MontarKWL(RavazuzivAtual(modulo_), servicos.shell->ProgramFolder(), servicos.clock->Now());
    int resposta = 0;
    if (!ctl::GravarElementos(valores, caminho, TituloPrograma, &resposta)) modulo_.Retorno = resposta;
}

void Ravazuziv::menuArquivoAbrir_Click() {
    const QString caminho = Dialogo().GetOpenName(QStringLiteral("Abrir ") + TituloPrograma, FiltroKWL, QString(), this);
    if (caminho.isEmpty()) return;
    AbrirRavazuziv(caminho);
    CheckMenu();
}

void Ravazuziv::AbrirRavazuziv(const QString& NomeArquivo) {
    Superficie->Refresh();
    const std::optional<RavazuzivKWL> lido = LerArquivoKWL(NomeArquivo);
    if (!lido) {
        modulo_.Retorno = plat::MsgBox(NomeArquivo + QStringLiteral("\r\rArquivo inválido!"),
                                       plat::vbExclamation | plat::vbOKOnly, QStringLiteral("Atenção"));
        return;
    }
    InstalarRavazuziv(modulo_, *lido);
    LimparRavazuziv();
    DesenharRavazuziv();
}

void Ravazuziv::menuAjudaSolucao_Click() {
    if (!resposta_) {
        resposta_ = new Resposta(modulo_, this);
        resposta_->Form_Load();
    }
    // 16 pixels right of and 48 below the main window's outer corner, in front and active, so a key closes it.
    resposta_->move(frameGeometry().topLeft() + QPoint(16, 48));
    resposta_->show();
    resposta_->raise();
    resposta_->activateWindow();
}

Resposta* Ravazuziv::JanelaResposta() const { return resposta_; }

void Ravazuziv::ExibirCaminho() {
    const ModRavazuziv& m = modulo_;
    if (m.CaminhoSolucao[0].isEmpty()) return;
    const plat::OleColor cores[2] = {plat::RGB(255, 0, 0), plat::RGB(255, 0, 255)};
    const int L = m.LadoCelula, h = L / 2;
    for (size_t p = 0; p < 2; ++p) {
        const QString& caminho = m.CaminhoSolucao[p];
        int px = m.ColunaTorneira[p], py = 0;
        // From the second entry: the first is the tap cell itself.
        for (qsizetype i = 5; i + 4 <= caminho.size(); i += 5) {
            const int x = QStringView(caminho).mid(i, 2).toInt(), y = QStringView(caminho).mid(i + 2, 2).toInt();
            Picture1->Line(L * px + h, L * py + h, L * x + h, L * y + h, cores[p]);
            px = x;
            py = y;
        }
    }
    Picture1->Refresh();
}

void Ravazuziv::menuArquivoImprimir_Click() {
    if (modulo_.RavazuzivPronto) Imprimir();
}

void Ravazuziv::Imprimir() { ImprimirRavazuziv(modulo_); }

}  // namespace ravazuziv
