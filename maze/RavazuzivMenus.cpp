// The maze window's menus: new maze and exit, the difficulty, the colours, the four options and the help.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "maze/ConfiguracaoRavazuziv.h"
#include "maze/Cores.h"
#include "maze/Ravazuziv.h"
#include "maze/Teclas.h"
#include "platform/Ampulheta.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace ravazuziv {

namespace {

using ctl::Item;
using ctl::Marcavel;

}  // namespace

void Ravazuziv::CriarMenus() {
    QMenuBar* barra = menuBar();
    QMenu* jogo = ctl::MenuPrincipal(barra, QStringLiteral("menuArquivo"), QStringLiteral("&Jogo"));
    connect(Item(jogo, "menuArquivoNovo", QStringLiteral("&Novo"), QKeySequence(Qt::Key_F2)), &QAction::triggered,
            this, &Ravazuziv::menuArquivoNovo_Click);
    connect(Item(jogo, "menuArquivoAbrir", QStringLiteral("A&brir")), &QAction::triggered, this,
            &Ravazuziv::menuArquivoAbrir_Click);
    connect(Item(jogo, "menuArquivoSalvar", QStringLiteral("&Salvar")), &QAction::triggered, this,
            &Ravazuziv::menuArquivoSalvar_Click);
    connect(Item(jogo, "menuArquivoImprimir", QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &Ravazuziv::menuArquivoImprimir_Click);
    ctl::Separador(jogo);
    connect(Item(jogo, "menuArquivoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &Ravazuziv::menuArquivoSair_Click);

    menuConfigurar_ = ctl::MenuPrincipal(barra, QStringLiteral("menuConfigurar"), QStringLiteral("&Configurar"));
    connect(menuConfigurar_, &QMenu::aboutToShow, this, &Ravazuziv::menuConfigurar_Click);
    QMenu* dificuldade = ctl::Submenu(menuConfigurar_, QStringLiteral("menuConfigurarDificuldade"), QStringLiteral("&Dificuldade"));
    connect(Marcavel(dificuldade, "menuConfigurarDificuldadeFacil", QStringLiteral("&Fácil"),
                     QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &Ravazuziv::menuConfigurarDificuldadeFacil_Click);
    connect(Marcavel(dificuldade, "menuConfigurarDificuldadeMedio", QStringLiteral("&Médio"),
                     QKeySequence(Qt::CTRL | Qt::Key_M)),
            &QAction::triggered, this, &Ravazuziv::menuConfigurarDificuldadeMedio_Click);
    connect(Marcavel(dificuldade, "menuConfigurarDificuldadeDificil", QStringLiteral("&Difícil"),
                     QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, &Ravazuziv::menuConfigurarDificuldadeDificil_Click);
    ctl::Separador(menuConfigurar_);
    connect(Item(menuConfigurar_, "menuConfigurarCorFundo", QStringLiteral("Cor do &Fundo")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarCorFundo_Click);
    connect(Item(menuConfigurar_, "menuConfigurarCorLinha", QStringLiteral("Cor da &Linha")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarCorLinha_Click);
    connect(Item(menuConfigurar_, "menuConfigurarCorPadrao", QStringLiteral("Cor &Padrão")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarCorPadrao_Click);
    ctl::Separador(menuConfigurar_);
    connect(Marcavel(menuConfigurar_, "menuConfigurarJogadores", QStringLiteral("2 &Jogadores")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarJogadores_Click);
    connect(Marcavel(menuConfigurar_, "menuConfigurarSepararTela", QStringLiteral("&Separar Ravazuzivs")),
            &QAction::triggered, this, &Ravazuziv::menuConfigurarSepararTela_Click);
    connect(Marcavel(menuConfigurar_, "menuConfigurarComTempo", QStringLiteral("Ligar a águ&a")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarComTempo_Click);
    ctl::Separador(menuConfigurar_);
    connect(Marcavel(menuConfigurar_, "menuConfigurarSombra", QStringLiteral("Ativar a So&mbra")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarSombra_Click);
    connect(Item(menuConfigurar_, "menuConfigurarCorSombra", QStringLiteral("Cor da Som&bra")), &QAction::triggered,
            this, &Ravazuziv::menuConfigurarCorSombra_Click);

    QMenu* ajuda = ctl::MenuPrincipal(barra, QStringLiteral("menuAjuda"), QStringLiteral("Aj&uda"));
    connect(Item(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Ravazuziv::menuAjudaAutor_Click);
    ctl::Separador(ajuda);
    connect(Item(ajuda, "menuAjudaTeclas", QStringLiteral("&Teclas de Movimentação")), &QAction::triggered, this,
            &Ravazuziv::menuAjudaTeclas_Click);
    connect(Item(ajuda, "menuAjudaSolucao", QStringLiteral("&Solução do ravazuziv"), QKeySequence(Qt::Key_F9)),
            &QAction::triggered, this, &Ravazuziv::menuAjudaSolucao_Click);
}

QAction* Ravazuziv::Acao(const QString& nome) const {
    return ctl::AcaoPorNome(*this, nome);
}

void Ravazuziv::menuArquivoNovo_Click() {
    plat::Ampulheta ampulheta;
    if (!CriarNovo()) return;
    CheckMenu();
}

void Ravazuziv::menuArquivoSair_Click() { close(); }

void Ravazuziv::menuConfigurar_Click() {
    const char* niveis[] = {"menuConfigurarDificuldadeFacil", "menuConfigurarDificuldadeMedio",
                            "menuConfigurarDificuldadeDificil"};
    for (int i = 0; i < 3; ++i) Acao(QString::fromLatin1(niveis[i]))->setChecked(modulo_.Dificuldade == i + 1);
    Acao(QStringLiteral("menuConfigurarSepararTela"))->setEnabled(modulo_.Dupla);
    Acao(QStringLiteral("menuConfigurarCorSombra"))->setEnabled(modulo_.M_UsarSombra);
}

void Ravazuziv::CheckMenu() {
    Acao(QStringLiteral("menuConfigurarSepararTela"))->setChecked(modulo_.SepararTela);
    Acao(QStringLiteral("menuConfigurarJogadores"))->setChecked(modulo_.Dupla);
    Acao(QStringLiteral("menuConfigurarComTempo"))->setChecked(modulo_.ComTempo);
    Acao(QStringLiteral("menuConfigurarSombra"))->setChecked(modulo_.M_UsarSombra);
}

void Ravazuziv::Dificuldade(int nivel) {
    modulo_.Dificuldade = static_cast<std::uint8_t>(nivel);
    menuArquivoNovo_Click();
}

void Ravazuziv::InverterOpcao(bool ModRavazuziv::*opcao) {
    modulo_.*opcao = !(modulo_.*opcao);
    CheckMenu();
    menuArquivoNovo_Click();
}

void Ravazuziv::menuConfigurarJogadores_Click() { InverterOpcao(&ModRavazuziv::Dupla); }
void Ravazuziv::menuConfigurarSepararTela_Click() { InverterOpcao(&ModRavazuziv::SepararTela); }
void Ravazuziv::menuConfigurarComTempo_Click() { InverterOpcao(&ModRavazuziv::ComTempo); }
void Ravazuziv::menuConfigurarSombra_Click() { InverterOpcao(&ModRavazuziv::M_UsarSombra); }

bool Ravazuziv::EscolherCor(std::int32_t& cor) {
    // No key repetition or water step may happen behind the dialog.
    const bool timer1 = Timer1->Enabled(), timer2 = Timer2->Enabled();
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    const std::int32_t escolhida = Dialogo().PickColor(static_cast<plat::OleColor>(cor), this);
    Timer1->SetEnabled(timer1);
    Timer2->SetEnabled(timer2);
    if (escolhida == -1) return false;
    cor = escolhida;
    return true;
}

void Ravazuziv::menuConfigurarCorFundo_Click() {
    if (!EscolherCor(modulo_.CorFundo)) return;
    Superficie->Refresh();
    PintarCaminho();
    menuArquivoNovo_Click();
}

void Ravazuziv::menuConfigurarCorLinha_Click() {
    if (!EscolherCor(modulo_.CorLinha)) return;
    const TonsLinha tons = DerivarCorLinha(modulo_.CorLinha);
    modulo_.CorLinhaH = tons.claro;
    modulo_.CorLinhaL = tons.escuro;
    Superficie->Refresh();
    menuArquivoNovo_Click();
}

void Ravazuziv::menuConfigurarCorSombra_Click() {
    if (!EscolherCor(modulo_.M_CorSombra)) return;
    Superficie->Refresh();
    menuArquivoNovo_Click();
}

void Ravazuziv::menuConfigurarCorPadrao_Click() {
    CorPadrao(modulo_);
    PintarCaminho();
    menuArquivoNovo_Click();
}

void Ravazuziv::menuAjudaAutor_Click() {
    ctl::Autor::Mostrar(this, TituloPrograma, 2, QStringLiteral("2024"));
}

void Ravazuziv::menuAjudaTeclas_Click() {
    auto* janela = new Teclas(this);
    teclas_ = janela;
    plat::ShowModal(janela, this);
    // Closing deletes the window; one the modal service returned without closing goes too.
    if (teclas_) teclas_->close();
}

}  // namespace ravazuziv
