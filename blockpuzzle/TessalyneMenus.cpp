// The main window's menus: the tree, its enabling rules, and the commands that exist so far.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "blockpuzzle/Ajuda.h"
#include "blockpuzzle/CriarNovo.h"
#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/Personalizar.h"
#include "blockpuzzle/Tessalyne.h"
#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "platform/Services.h"

namespace tessalyne {

namespace {

using ctl::Item;
using ctl::Separador;

size_t I(int v) { return static_cast<size_t>(v); }

}  // namespace

void Tessalyne::CriarMenus() {
    QMenuBar* barra = menuBar();
    menuArquivo_ = ctl::MenuPrincipal(barra, QStringLiteral("menuArquivo"), QStringLiteral("&Jogo"));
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
        connect(a, &QAction::triggered, this, [this, i] { menuArquivoRecente_Click(i); });
        menuArquivoRecente[I(i)] = a;
    }
    Separador(menuArquivo_, "SeparaRecente1")->setVisible(false);
    QAction* excluir = Item(menuArquivo_, "menuArquivoExcluirRecentes", QStringLiteral("Excluir Atal&hos"));
    excluir->setVisible(false);
    connect(excluir, &QAction::triggered, this, &Tessalyne::menuArquivoExcluirRecentes_Click);
    Separador(menuArquivo_, "SeparaRecente2")->setVisible(false);
    connect(Item(menuArquivo_, "menuArquivoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &Tessalyne::menuArquivoSair_Click);

    menuEditar_ = ctl::MenuPrincipal(barra, QStringLiteral("menuEditar"), QStringLiteral("&Editar"));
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

    QMenu* ajuda = ctl::MenuPrincipal(barra, QStringLiteral("menuAjuda"), QStringLiteral("Aj&uda"));
    connect(Item(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Tessalyne::menuAjudaAutor_Click);
    connect(Item(ajuda, "menuAjudaInformacoes", QStringLiteral("&Informações")), &QAction::triggered, this,
            &Tessalyne::menuAjudaInformacoes_Click);
}

QAction* Tessalyne::Acao(const QString& nome) const {
    return ctl::AcaoPorNome(*this, nome);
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
    if (!criarNovo_) criarNovo_ = std::make_unique<CriarNovo>(*this);
    criarNovo_->Form_Load();
}

void Tessalyne::menuArquivoSair_Click() { close(); }

void Tessalyne::menuEditarHall_Click() {
    if (hallFama_) hallFama_->close();
    hallFama_ = std::make_unique<HallFama>(*this);
    hallFama_->Form_Load();
}

void Tessalyne::menuEditarSimbolos_Click() {
    if (!personalizar_) personalizar_ = std::make_unique<Personalizar>(*this);
    personalizar_->Form_Load();
}

void Tessalyne::menuEditarDesistir_Click() {
    m_.Retorno = plat::MsgBox(QString::fromUtf8("Você tem certeza?"), plat::vbYesNo | plat::vbQuestion,
                              QStringLiteral("Desistir"));
    if (m_.Retorno == plat::vbNo) return;
    // The player's own pieces go first, so none of them survives under the solution.
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) m_.Montagem[I(c)][I(r)] = m_.GradePartes[I(c)][I(r)] = 0;
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            const int codigo = m_.Solucao[I(c)][I(r)];
            if (codigo < 1 || codigo > 7) continue;
            m_.Montagem[I(c)][I(r)] = static_cast<std::uint8_t>(codigo);
            m_.GradePartes[I(c)][I(r)] = codigo == 6 ? 2 : 1;
        }
    ExibirTela();
    for (size_t k = 1; k <= 3; ++k) m_.ClassesRestantes[k] = 0;
    ExibirQuantidade();
    m_.PecasRestantes = {};
    if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
    AnularTempo(m_);
    AlterarCursor();
}

void Tessalyne::menuEditarReiniciar_Click() {
    m_.Retorno = plat::MsgBox(QString::fromUtf8("Você deseja reiniciar?"), plat::vbYesNo | plat::vbQuestion,
                              QStringLiteral("Reiniciar"));
    if (m_.Retorno == plat::vbNo) return;
    DesenharGrade(*Picture1);
    ReiniciarSombra(m_);
    m_.SombraVisivel = {};
    AplicarMarcadores();
    m_.ClassesRestantes = m_.ClassesIniciais;
    m_.PecasRestantes = m_.PecasIniciais;
    ExibirQuantidade();
    if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) m_.Montagem[I(c)][I(r)] = m_.GradePartes[I(c)][I(r)] = 0;
    if (m_.TravarPecas)
        for (int c = 1; c <= Colunas; ++c)
            for (int r = 1; r <= Linhas; ++r) {
                const int codigo = m_.Solucao[I(c)][I(r)];
                if (codigo < 1 || codigo > 7) continue;
                for (size_t t = 1; t <= 9; ++t)
                    if (m_.ColunasTravadas[t] == c && m_.LinhasTravadas[t] == r) {
                        if (codigo == 6) ExibirBloco(5, c - 1, r);
                        else ExibirBloco(codigo - 1, c, r);
                    }
            }
    ExibirTela();
    m_.TempoInicial = Relogio();
    AlterarCursor();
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
