// Saving and opening word-search games from the main window, with the program's dialogs and messages.
#include "wordsearch/SalvosRuvuzeze.h"

#include <QAction>

#include <exception>

#include "controls/ArquivosRecentes.h"
#include "platform/Ampulheta.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "statusbar/StatusBarCtl.h"
#include "wordsearch/ArquivoCPE.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/NovoRuvuzeze.h"

namespace ruvuzeze {

namespace {

const QString TituloAdverte = QStringLiteral("Orlim Quarvenich adverte");
constexpr int ItensRecentes = 4;

const ctl::ArquivosRecentes& Recentes() {
    static const ctl::ArquivosRecentes recentes(NomeAplicativo, TituloPrograma, ItensRecentes);
    return recentes;
}

QString NomeRecente(int n) { return QStringLiteral("menuArquivoRecente%1").arg(n); }

}  // namespace

QString TituloComArquivo(int dificuldade, const QString& arquivo) {
    return TituloPrograma + QStringLiteral(" - ") + NomeNivel(dificuldade) + QStringLiteral(" [") + arquivo + u']';
}

SalvosRuvuzeze::SalvosRuvuzeze(CacaRuvuzeze& janela) : QObject(&janela), janela_(janela), modulo_(janela.Modulo()) {
    GanchosCacaRuvuzeze& ganchos = janela_.ganchos;
    ganchos.AbrirCPE = [this] { AbrirCPE(); };
    ganchos.ArquivosRecentes = [this] { ArquivosRecentes(); };
    ganchos.GravarRecentes = [this] { GravarRecentes(); };
    ganchos.Salvar = [this] { menuArquivoSalvar_Click(); };

    const auto ligar = [this](const QString& nome, auto acao) {
        if (QAction* item = janela_.Acao(nome)) connect(item, &QAction::triggered, this, acao);
    };
    ligar(QStringLiteral("menuArquivoAbrir"), [this] { menuArquivoAbrir_Click(); });
    ligar(QStringLiteral("menuArquivoFechar"), [this] { menuArquivoFechar_Click(); });
    ligar(QStringLiteral("menuArquivoSalvarComo"), [this] { menuArquivoSalvarComo_Click(); });
    ligar(QStringLiteral("menuArquivoExcluirRecentes"), [this] { menuArquivoExcluirRecentes_Click(); });
    for (int n = 1; n <= ItensRecentes; ++n) ligar(NomeRecente(n), [this, n] { menuArquivoRecente_Click(n); });
}

ctl::FormatoJogoSalvo SalvosRuvuzeze::Formato() const {
    const QString abrir = QStringLiteral("KW Zovu-Zudadore 5.0 (*.cpe)|*.cpe");
    CPmodulo& modulo = modulo_;
    return ctl::FormatoJogoSalvo{
        QString::fromLatin1(AssinaturaCPE),
        ElementosCPE,
        QStringLiteral("Abrir ") + TituloPrograma,
        abrir + QStringLiteral("|KW Zovu-Zudadore 2.0 (*.cp2)|*.cp2|KW Zovu-Zudadore 1.0 (*.cp1)|*.cp1"),
        QStringLiteral("Salvar ") + TituloPrograma,
        abrir,
        QStringLiteral("cpe"),
        TituloAdverte,
        [&modulo](const QString& arquivo) { return TituloComArquivo(modulo.Dificuldade, arquivo); },
    };
}

QWidget* SalvosRuvuzeze::Janela() { return &janela_; }
CommonDialogCls& SalvosRuvuzeze::Dialogo() { return janela_.Dialogo(); }

// ---- Recent files ----

void SalvosRuvuzeze::ArquivosRecentes() {
    for (int n = 1; n <= ItensRecentes; ++n) {
        janela_.Acao(NomeRecente(n))->setVisible(false);
        modulo_.ArquivosRecentesLista(n).clear();
    }
    const QStringList lista = Recentes().Ler();
    const int mostrados = static_cast<int>(lista.size());
    for (int n = 1; n <= mostrados; ++n) {
        QAction* item = janela_.Acao(NomeRecente(n));
        item->setText(ctl::ArquivosRecentes::Legenda(n, lista[n - 1]));
        item->setVisible(true);
        modulo_.ArquivosRecentesLista(n) = lista[n - 1];
    }
    for (const char* nome : {"SeparaRecente1", "SeparaRecente2", "menuArquivoExcluirRecentes"})
        janela_.Acao(QString::fromLatin1(nome))->setVisible(mostrados > 0);
}

void SalvosRuvuzeze::FalhaRecentes() {
    // Said as every other failed settings write of this run: once, with the store's path and the reason.
    ctl::AvisarFalhaGravacao(TituloAdverte, QStringLiteral("Ocorreu um erro inesperado!"));
}

void SalvosRuvuzeze::GravarRecentes() {
    if (!Recentes().Gravar(modulo_.ArquivoAtual)) FalhaRecentes();
    ArquivosRecentes();
}

void SalvosRuvuzeze::menuArquivoExcluirRecentes_Click() {
    if (!Recentes().Excluir()) FalhaRecentes();
    ArquivosRecentes();
}

void SalvosRuvuzeze::menuArquivoRecente_Click(int Index) {
    try {
        const QString caminho = modulo_.ArquivosRecentesLista(Index);
        if (caminho.isEmpty() || !janela_.isEnabled()) return;
        if (!janela_.PerguntarSalvar(QStringLiteral("Salvar Alterações"))) return;
        // A folder or a device under that name gets the reader's own message.
        if (const auto achado = ctl::ExaminarCaminho(caminho);
            achado == ctl::CaminhoJogo::Ausente || achado == ctl::CaminhoJogo::NomeInvalido) {
            modulo_.Retorno = ctl::ArquivoNaoLocalizado(caminho);
            return;
        }
        modulo_.ArquivoAtual = caminho;
        AbrirCPE();
        GravarRecentes();
    } catch (const std::exception&) {
        ArquivosRecentes();
        modulo_.Retorno = plat::MsgBox(
            QStringLiteral("Ocorreu um erro inesperado!\r\rSalve o arquivo com outro nome e reinicialize o aplicativo!"),
            plat::vbCritical | plat::vbOKOnly, TituloAdverte);
    }
}

// ---- Opening ----

void SalvosRuvuzeze::NomeAbrirCPE() {
    const QString caminho = ctl::NomeAbrir(Formato(), *this);
    modulo_.ArquivoEscolhido = !caminho.isEmpty();
    if (modulo_.ArquivoEscolhido) modulo_.ArquivoAtual = caminho;
}

void SalvosRuvuzeze::TituloSemArquivo() { janela_.setWindowTitle(TituloJanela()); }

void SalvosRuvuzeze::Danificado() {
    modulo_.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado."
                                                  "\r\rSe o problema persistir, reinstale o aplicativo."),
                                   plat::vbCritical | plat::vbOKOnly, TituloAdverte);
    janela_.LimparTela();
    modulo_.ArquivoAtual.clear();
}

void SalvosRuvuzeze::AbrirCPE() {
    janela_.LimparTela();
    janela_.setWindowTitle(TituloPrograma + QStringLiteral(" - Abrindo... [") + modulo_.ArquivoAtual + u']');
    modulo_.Alterado = false;
    // The cleared board and the title are shown; clicks and keys that queued up meanwhile are thrown away.
    const bool habilitada = janela_.isEnabled();
    janela_.setEnabled(false);
    plat::DoEvents();
    janela_.setEnabled(habilitada);

    const QString caminho = modulo_.ArquivoAtual;
    switch (ctl::ExaminarCaminho(caminho)) {
    case ctl::CaminhoJogo::Arquivo: break;
    case ctl::CaminhoJogo::Ausente:
    case ctl::CaminhoJogo::NomeInvalido:
        // Nothing there to open, and nothing to list among the recent files.
        modulo_.Retorno = ctl::ArquivoNaoLocalizado(caminho);
        modulo_.ArquivoAtual.clear();
        TituloSemArquivo();
        return;
    case ctl::CaminhoJogo::NaoRegular:
        modulo_.Retorno = plat::MsgBox(caminho + QStringLiteral("\r\rArquivo inválido!"),
                                       plat::vbExclamation | plat::vbOKOnly, TituloAdverte);
        modulo_.ArquivoAtual.clear();
        TituloSemArquivo();
        return;
    }

    plat::Ampulheta ampulheta;
    const LeituraCPE leitura = LerArquivoCPE(caminho);
    if (leitura.resultado == ResultadoLeituraCPE::AssinaturaInvalida) {
        ampulheta.Restaurar();
        modulo_.Retorno = plat::MsgBox(caminho + QStringLiteral("\r\rArquivo inválido!"),
                                       plat::vbExclamation | plat::vbOKOnly, TituloAdverte);
        TituloSemArquivo();
        return;
    }
    if (!leitura.jogo) {
        ampulheta.Restaurar();
        Danificado();
        return;
    }
    try {
        InstalarJogoCPE(modulo_, *leitura.jogo, plat::Timer());
        janela_.setWindowTitle(TituloComArquivo(modulo_.Dificuldade, caminho));
        janela_.StatusBarCtl->SetPanelCaption(1, QStringLiteral("Procure por ") + TextoNivel(modulo_.Dificuldade) + u'.');
        modulo_.JogoIniciado = true;
        janela_.ExibirCP();
        modulo_.Alterado = false;
        janela_.Picture1->setEnabled(true);
        janela_.ExibirRuvuzeze();
    } catch (const std::exception&) {
        ampulheta.Restaurar();
        Danificado();
    }
}

void SalvosRuvuzeze::menuArquivoAbrir_Click() {
    if (!janela_.isEnabled()) return;
    if (!janela_.PerguntarSalvar(QStringLiteral("Salvar Alterações"))) return;
    NomeAbrirCPE();
    if (!modulo_.ArquivoEscolhido) return;
    AbrirCPE();
    GravarRecentes();
}

void SalvosRuvuzeze::menuArquivoFechar_Click() {
    if (!janela_.PerguntarSalvar(QStringLiteral("Fechar"))) return;
    modulo_.ArquivoAtual.clear();
    janela_.LimparTela();
    janela_.ExibirMenu();
}

// ---- Saving ----

ctl::PreencherJogo SalvosRuvuzeze::PreencherAtual() const {
    const CPmodulo& modulo = modulo_;
    return [&modulo](plat::JogoSalvo& e) { PreencherCPE(e, JogoAtualCPE(modulo, plat::Timer())); };
}

bool SalvosRuvuzeze::SalvarCPE() {
    int resposta = 0;
    ctl::EstadoJogoSalvo estado{modulo_.ArquivoAtual, modulo_.Alterado, modulo_.NomeDefinido};
    const bool gravado = ctl::SalvarJogo(Formato(), estado, PreencherAtual(), &resposta);
    if (resposta != 0) modulo_.Retorno = resposta;
    return gravado;
}

bool SalvosRuvuzeze::PodeSalvar() {
    // Only a game on the board is saved, whatever state the menu items were left in.
    if (janela_.isEnabled() && modulo_.JogoIniciado) return true;
    modulo_.NomeDefinido = false;
    return false;
}

void SalvosRuvuzeze::menuArquivoSalvar_Click() {
    if (!PodeSalvar()) return;
    // A game without a file asks for a name first, as Save as does.
    if (modulo_.ArquivoAtual.isEmpty())
        menuArquivoSalvarComo_Click();
    else
        SalvarCPE();
}

void SalvosRuvuzeze::menuArquivoSalvarComo_Click() {
    if (!PodeSalvar()) return;
    int resposta = 0;
    ctl::EstadoJogoSalvo estado{modulo_.ArquivoAtual, modulo_.Alterado, modulo_.NomeDefinido};
    ctl::ComandoSalvarComo(Formato(), estado, *this, PreencherAtual(), &resposta);
    if (resposta != 0) modulo_.Retorno = resposta;
}

}  // namespace ruvuzeze
