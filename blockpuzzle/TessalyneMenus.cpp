// The main window's menus: the tree, its enabling rules, and the commands that exist so far.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "blockpuzzle/Ajuda.h"
#include "blockpuzzle/Tessalyne.h"
#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/Menus.h"
#include "platform/Services.h"

namespace tessalyne {

namespace {

using ctl::Item;
using ctl::Separador;

const QString FiltroTSY = QStringLiteral("KW Tessalyne 3.0 (*.tsy)|*.tsy");

}  // namespace

void Tessalyne::CriarMenus() {
    QMenuBar* barra = menuBar();
    menuArquivo_ = barra->addMenu(QStringLiteral("&Jogo"));
    menuArquivo_->setObjectName(QStringLiteral("menuArquivo"));
    connect(menuArquivo_, &QMenu::aboutToShow, this, &Tessalyne::menuArquivo_Click);
    connect(Item(menuArquivo_, "menuArquivoNovo", QStringLiteral("&Novo"), QKeySequence(Qt::Key_F2)), &QAction::triggered,
            this, &Tessalyne::menuArquivoNovo_Click);
    connect(Item(menuArquivo_, "menuArquivoAbrir", QStringLiteral("A&brir")), &QAction::triggered, this,
            &Tessalyne::menuArquivoAbrir_Click);
    connect(Item(menuArquivo_, "menuArquivoSalvar", QStringLiteral("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &Tessalyne::menuArquivoSalvar_Click);
    connect(Item(menuArquivo_, "menuArquivoSalvarComo", QStringLiteral("Salvar &como...")), &QAction::triggered, this,
            &Tessalyne::menuArquivoSalvarComo_Click);
    Separador(menuArquivo_, nullptr);
    // The recent entries, their separators and "Excluir Atalhos" show only once a file is listed.
    for (int i = 1; i <= 4; ++i) {
        QAction* a = Item(menuArquivo_, "menuArquivoRecente", QStringLiteral("&%1").arg(i));
        a->setProperty("Index", i);
        a->setVisible(false);
    }
    Separador(menuArquivo_, "SeparaRecente1")->setVisible(false);
    Item(menuArquivo_, "menuArquivoExcluirRecentes", QStringLiteral("Excluir Atal&hos"))->setVisible(false);
    Separador(menuArquivo_, "SeparaRecente2")->setVisible(false);
    connect(Item(menuArquivo_, "menuArquivoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &Tessalyne::menuArquivoSair_Click);

    menuEditar_ = barra->addMenu(QStringLiteral("&Editar"));
    menuEditar_->setObjectName(QStringLiteral("menuEditar"));
    connect(menuEditar_, &QMenu::aboutToShow, this, &Tessalyne::menuEditar_Click);
    connect(Item(menuEditar_, "menuEditarHall", QStringLiteral("&Hall da fama")), &QAction::triggered, this,
            &Tessalyne::menuEditarHall_Click);
    connect(Item(menuEditar_, "menuEditarSimbolos", QStringLiteral("&Símbolos personalizados")), &QAction::triggered,
            this, &Tessalyne::menuEditarSimbolos_Click);
    Separador(menuEditar_, nullptr);
    connect(Item(menuEditar_, "menuEditarDesistir", QStringLiteral("&Desistir")), &QAction::triggered, this,
            &Tessalyne::menuEditarDesistir_Click);
    connect(Item(menuEditar_, "menuEditarReiniciar", QStringLiteral("&Reiniciar")), &QAction::triggered, this,
            &Tessalyne::menuEditarReiniciar_Click);

    QMenu* ajuda = barra->addMenu(QStringLiteral("Aj&uda"));
    ajuda->setObjectName(QStringLiteral("menuAjuda"));
    connect(Item(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Tessalyne::menuAjudaAutor_Click);
    connect(Item(ajuda, "menuAjudaInformacoes", QStringLiteral("&Informações")), &QAction::triggered, this,
            &Tessalyne::menuAjudaInformacoes_Click);
}

QAction* Tessalyne::Acao(const QString& nome) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == nome) return a;
    return nullptr;
}

void Tessalyne::AtualizarMenus() {
    if (!menuArquivo_) return;
    const bool emAndamento = JogoEmAndamento(m_);
    Acao(QStringLiteral("menuArquivoSalvar"))->setEnabled(emAndamento);
    Acao(QStringLiteral("menuArquivoSalvarComo"))->setEnabled(emAndamento);
    Acao(QStringLiteral("menuEditarDesistir"))->setEnabled(emAndamento);
    Acao(QStringLiteral("menuEditarReiniciar"))->setEnabled(emAndamento || m_.Montagem[1][1] != 0);
}

void Tessalyne::menuArquivo_Click() { AtualizarMenus(); }

void Tessalyne::menuEditar_Click() { AtualizarMenus(); }

void Tessalyne::menuArquivoNovo_Click() {
    if (!isEnabled()) return;
    if (!PerguntarSalvar(QStringLiteral("Novo"))) return;
    // The new-game dialog comes with the generator.
}

void Tessalyne::menuArquivoAbrir_Click() {
    // Opening saved games comes with the saved games.
}

void Tessalyne::NomeTSY() {
    const QString nome =
        Dialogo().GetSaveName(QStringLiteral("Salvar ") + TituloPrograma, FiltroTSY, QStringLiteral("tsy"), m_.ArquivoAtual, this);
    if (nome.isEmpty()) {
        m_.NomeDefinido = false;
        return;
    }
    repaint();
    m_.ArquivoAtual = nome;
    m_.NomeDefinido = true;
}

void Tessalyne::SalvarTSY() {
    // Until games can be written nothing is saved, and a caller waiting for the save must not go on as if it were.
    m_.NomeDefinido = false;
}

void Tessalyne::menuArquivoSalvar_Click() {
    if (!isEnabled()) return;
    if (m_.ArquivoAtual.isEmpty()) {
        NomeTSY();
        if (!m_.NomeDefinido) return;
        setWindowTitle(TituloPrograma + QStringLiteral(" [") + m_.ArquivoAtual + QStringLiteral("]"));
    }
    SalvarTSY();
}

void Tessalyne::menuArquivoSalvarComo_Click() {
    NomeTSY();
    if (!m_.NomeDefinido) return;
    setWindowTitle(TituloPrograma + QStringLiteral(" [") + m_.ArquivoAtual + QStringLiteral("]"));
    SalvarTSY();
}

void Tessalyne::menuArquivoSair_Click() { close(); }

void Tessalyne::menuEditarHall_Click() {
    // The hall of fame comes with the end of the game.
}

void Tessalyne::menuEditarSimbolos_Click() {
    // The custom-symbols dialog comes with the custom set.
}

void Tessalyne::menuEditarDesistir_Click() {
    // Giving up comes with the generator.
}

void Tessalyne::menuEditarReiniciar_Click() {
    // Restarting comes with the generator.
}

void Tessalyne::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = TituloPrograma;
    programa.Major = 3;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

void Tessalyne::menuAjudaInformacoes_Click() {
    if (!ajuda_) ajuda_ = std::make_unique<Ajuda>(this);
    ajuda_->Form_Load();
}

}  // namespace tessalyne
