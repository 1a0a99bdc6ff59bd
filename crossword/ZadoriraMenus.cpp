// The main window's menus: the tree, enabling, the game file commands, sound, difficulty and recent files.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "controls/ArquivosRecentes.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "controls/SalvarJogo.h"
#include "crossword/BackupRuvuzeze.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/EditarRuvuzeze.h"
#include "crossword/ImportarRuvuzeze.h"
#include "crossword/RankingZadorira.h"
#include "crossword/Respostas.h"
#include "crossword/Zadorira.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace zadorira {

namespace {

using ctl::Item;
using ctl::Submenu;
using ctl::MenuPrincipal;
using ctl::Separador;

}  // namespace

void Zadorira::CriarMenus() {
    QMenuBar* barra = menuBar();

    QMenu* jogo = MenuPrincipal(barra, "menuArquivo", QStringLiteral("&Jogo"));
    connect(Item(jogo, "menuArquivoNovo", QStringLiteral("&Novo"), Qt::Key_F2), &QAction::triggered, this,
            &Zadorira::menuArquivoNovo_Click);
    connect(Item(jogo, "menuArquivoAbrir", QStringLiteral("A&brir")), &QAction::triggered, this,
            &Zadorira::menuArquivoAbrir_Click);
    connect(Item(jogo, "menuArquivoSalvar", QStringLiteral("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &Zadorira::menuArquivoSalvar_Click);
    connect(Item(jogo, "menuArquivoSalvarComo", QStringLiteral("Salvar &como...")), &QAction::triggered, this,
            &Zadorira::menuArquivoSalvarComo_Click);
    connect(Item(jogo, "menuArquivoImprimir", QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &Zadorira::menuArquivoImprimir_Click);
    Separador(jogo);
    connect(Item(jogo, "menuArquivoRanking", QStringLiteral("R&ecordes")), &QAction::triggered, this,
            &Zadorira::menuArquivoRanking_Click);
    Separador(jogo, "SeparaRecente1");
    for (int i = 1; i <= 4; ++i) {
        QAction* recente = jogo->addAction(QStringLiteral("&%1").arg(i));
        recente->setObjectName(QStringLiteral("menuArquivoRecente%1").arg(i));
        connect(recente, &QAction::triggered, this, [this, i] { menuArquivoRecente_Click(i); });
    }
    Separador(jogo, "SeparaRecente2");
    connect(Item(jogo, "menuArquivoExcluirRecentes", QStringLiteral("Excluir Atal&hos"), QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &Zadorira::menuArquivoExcluirRecentes_Click);
    Separador(jogo);
    connect(Item(jogo, "menuArquivoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &Zadorira::menuArquivoSair_Click);
    connect(jogo, &QMenu::aboutToShow, this, &Zadorira::AtualizarMenus);

    // The copy, print, solution, help, give-up and restart commands come with their own windows:
    // their items are here and do nothing until then.
    QMenu* editar = MenuPrincipal(barra, "menuEditar", QStringLiteral("&Editar"));
    QMenu* copiar = Submenu(editar, "menuEditarCopiar", QStringLiteral("&Copiar"));
    QMenu* cruzada = Submenu(copiar, "menuEditarCopiarCruzada", QStringLiteral("&Zedizovo-Deruvuru"));
    connect(Item(cruzada, "menuEditarCopiarCruzadaFigura", QStringLiteral("&Figura")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarCruzadaFigura_Click);
    connect(Item(cruzada, "menuEditarCopiarCruzadaWMF", QStringLiteral("&WMF")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarCruzadaWMF_Click);
    Separador(cruzada);
    connect(Item(cruzada, "menuEditarCopiarCruzadaCor", QStringLiteral("&Selecionar Cor")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarCruzadaCor_Click);
    QMenu* dicas = Submenu(copiar, "menuEditarCopiarDicas", QStringLiteral("&Dicas"));
    connect(Item(dicas, "menuEditarCopiarDicasFigura", QStringLiteral("&Figura")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarDicasFigura_Click);
    connect(Item(dicas, "menuEditarCopiarDicasTexto", QStringLiteral("&Texto")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarDicasTexto_Click);
    QMenu* solucao = Submenu(copiar, "menuEditarCopiarSolucao", QStringLiteral("&Solução"));
    connect(Item(solucao, "menuEditarCopiarSolucaoBMP", QStringLiteral("&Figura")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarSolucaoBMP_Click);
    connect(Item(solucao, "menuEditarCopiarSolucaoWMF", QStringLiteral("&WMF")), &QAction::triggered, this,
            &Zadorira::menuEditarCopiarSolucaoWMF_Click);
    Separador(editar);
    connect(Item(editar, "menuEditarPersonalizado", QStringLiteral("Criar &Personalizado"), Qt::Key_F7),
            &QAction::triggered, this, &Zadorira::menuEditarPersonalizado_Click);
    Item(editar, "menuEditarSolucao", QStringLiteral("&Exibir Solução"), Qt::Key_F8)->setCheckable(true);
    Item(editar, "menuEditarSocorro", QStringLiteral("&Socorro !!!"), Qt::Key_F9);
    QMenu* dificuldade = Submenu(editar, "menuEditarDificuldade", QStringLiteral("Dific&uldade do Jogo"));
    const std::array<std::pair<const char*, QString>, 3> niveis = {{
        {"menuEditarDificuldadeFacil", QStringLiteral("&Fácil")},
        {"menuEditarDificuldadeMedio", QStringLiteral("&Médio")},
        {"menuEditarDificuldadeDificil", QStringLiteral("&Difícil")},
    }};
    for (int d = 1; d <= 3; ++d) {
        QAction* nivel = Item(dificuldade, niveis[static_cast<std::size_t>(d - 1)].first, niveis[static_cast<std::size_t>(d - 1)].second);
        nivel->setCheckable(true);
        nivel->setChecked(d == 2);
        connect(nivel, &QAction::triggered, this, [this, d] { menuEditarDificuldade_Click(d); });
    }
    Separador(editar);
    Item(editar, "menuEditarDesistir", QStringLiteral("&Desistir"));
    Item(editar, "menuEditarReiniciar", QStringLiteral("&Reiniciar"));
    Separador(editar);
    QMenu* palavras = Submenu(editar, "menuEditarRuvuzeze", QStringLiteral("P&alavras"));
    connect(Item(palavras, "menuEditarRuvuzezeEditar", QStringLiteral("&Alterar")), &QAction::triggered, this,
            &Zadorira::menuEditarRuvuzezeEditar_Click);
    connect(Item(palavras, "menuEditarRuvuzezeAdicionar", QStringLiteral("Adicionar &várias...")), &QAction::triggered,
            this, &Zadorira::menuEditarRuvuzezeAdicionar_Click);
    Separador(palavras);
    connect(Item(palavras, "menuEditarRuvuzezeExportar", QStringLiteral("&Exportar")), &QAction::triggered, this,
            &Zadorira::menuEditarRuvuzezeExportar_Click);
    connect(Item(palavras, "menuEditarRuvuzezeImportar", QStringLiteral("&Importar")), &QAction::triggered, this,
            &Zadorira::menuEditarRuvuzezeImportar_Click);
    Separador(palavras);
    connect(Item(palavras, "menuEditarRuvuzezeLimpar", QStringLiteral("Apagar &Todas")), &QAction::triggered, this,
            &Zadorira::menuEditarRuvuzezeLimpar_Click);
    connect(editar, &QMenu::aboutToShow, this, &Zadorira::AtualizarMenus);

    QMenu* configurar = MenuPrincipal(barra, "menuConfigurar", QStringLiteral("&Configurar"));
    QAction* som = Item(configurar, "menuConfigurarSom", QStringLiteral("&Som"));
    som->setCheckable(true);
    som->setChecked(true);
    connect(som, &QAction::triggered, this, &Zadorira::menuConfigurarSom_Click);
    Separador(configurar);
    connect(Item(configurar, "menuConfigurarAparencia", QStringLiteral("&Aparência")), &QAction::triggered, this,
            &Zadorira::menuConfigurarAparencia_Click);

    QMenu* ajuda = MenuPrincipal(barra, "menuAjuda", QStringLiteral("Aj&uda"));
    connect(Item(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Zadorira::menuAjudaAutor_Click);

    // Every item reacts only through its own handler: the marks are set from the module data, never by a click.
    for (const char* nome : {"menuEditarSolucao", "menuConfigurarSom", "menuEditarDificuldadeFacil",
                             "menuEditarDificuldadeMedio", "menuEditarDificuldadeDificil"})
        connect(Acao(QString::fromLatin1(nome)), &QAction::triggered, this, [this] { CheckMenu(); });
}

QAction* Zadorira::Acao(const QString& nome) const {
    return ctl::AcaoPorNome(*this, nome);
}

bool Zadorira::JogoEmAndamento() const { return modulo_.JogoIniciado && modulo_.RuvuzezeRestantes > 0; }

void Zadorira::AtualizarMenus() {
    const bool jogo = modulo_.JogoIniciado;
    const bool andamento = JogoEmAndamento();
    Acao(QStringLiteral("menuArquivoSalvar"))->setEnabled(andamento);
    Acao(QStringLiteral("menuArquivoSalvarComo"))->setEnabled(andamento);
    Acao(QStringLiteral("menuArquivoImprimir"))->setEnabled(jogo);

    for (const char* nome : {"menuEditarSolucao", "menuEditarDesistir", "menuEditarSocorro"})
        Acao(QString::fromLatin1(nome))->setEnabled(andamento);
    for (const char* nome : {"menuEditarCopiar", "menuEditarReiniciar"}) Acao(QString::fromLatin1(nome))->setEnabled(jogo);
    const std::array<const char*, 3> niveis = {"menuEditarDificuldadeFacil", "menuEditarDificuldadeMedio",
                                               "menuEditarDificuldadeDificil"};
    for (int d = 1; d <= 3; ++d) {
        QAction* nivel = Acao(QString::fromLatin1(niveis[static_cast<std::size_t>(d - 1)]));
        nivel->setEnabled(true);
        nivel->setChecked(modulo_.Dificuldade == d);
    }
}

void Zadorira::CheckMenu() {
    Acao(QStringLiteral("menuConfigurarSom"))->setChecked(modulo_.ComSom);
    Acao(QStringLiteral("menuEditarSolucao"))->setChecked(modulo_.SolucaoExibida);
    AtualizarMenus();
}

// ---- Game file commands ----

bool Zadorira::PerguntarSalvar(const QString& titulo) {
    return ctl::PerguntarSalvar(titulo, modulo_.JogoIniciado && modulo_.Alterado, modulo_.Retorno,
                                modulo_.NomeDefinido, [this] { menuArquivoSalvar_Click(); });
}

void Zadorira::menuArquivoNovo_Click() {
    if (!isEnabled()) return;
    if (!PerguntarSalvar(QStringLiteral("Novo"))) return;
    modulo_.CruzadaPersonalizada = false;
    GerarCruzada();
}

void Zadorira::menuArquivoAbrir_Click() {
    if (!PerguntarSalvar(QStringLiteral("Salvar Alterações"))) return;
    ArquivoAbrir(modulo_, *this);
}

void Zadorira::menuArquivoSalvar_Click() {
    if (!isEnabled() || !modulo_.JogoIniciado) return;
    ArquivoSalvar(modulo_, *this);
}

void Zadorira::menuArquivoSalvarComo_Click() {
    if (!modulo_.JogoIniciado) return;
    ArquivoSalvarComo(modulo_, *this);
}

void Zadorira::menuArquivoImprimir_Click() { zadorira::menuArquivoImprimir_Click(modulo_, *this); }

void Zadorira::menuEditarCopiarCruzadaFigura_Click() { zadorira::menuEditarCopiarCruzadaFigura_Click(modulo_, *this); }
void Zadorira::menuEditarCopiarCruzadaWMF_Click() { zadorira::menuEditarCopiarCruzadaWMF_Click(modulo_, *this); }
void Zadorira::menuEditarCopiarCruzadaCor_Click() { zadorira::menuEditarCopiarCruzadaCor_Click(modulo_, *this); }
void Zadorira::menuEditarCopiarDicasFigura_Click() { zadorira::menuEditarCopiarDicasFigura_Click(modulo_, *this); }
void Zadorira::menuEditarCopiarDicasTexto_Click() { zadorira::menuEditarCopiarDicasTexto_Click(modulo_, *this); }
void Zadorira::menuEditarCopiarSolucaoBMP_Click() { zadorira::menuEditarCopiarSolucaoBMP_Click(modulo_, *this); }
void Zadorira::menuEditarCopiarSolucaoWMF_Click() { zadorira::menuEditarCopiarSolucaoWMF_Click(modulo_, *this); }

void Zadorira::menuArquivoRanking_Click() {
    MostrarRankingZadorira(modulo_, this, picDicas->Image(), [this] {
        if (respostas_) respostas_->close();
    });
}

void Zadorira::menuEditarPersonalizado_Click() { zadorira::menuEditarPersonalizado_Click(modulo_, *this); }

void Zadorira::menuEditarRuvuzezeEditar_Click() { zadorira::menuEditarRuvuzezeEditar_Click(modulo_, this); }

void Zadorira::menuEditarRuvuzezeAdicionar_Click() {
    zadorira::menuEditarRuvuzezeAdicionar_Click(modulo_, Dialogo(), *DodorivuzCtl_, this);
}

void Zadorira::menuEditarRuvuzezeExportar_Click() {
    zadorira::menuEditarRuvuzezeExportar_Click(Dialogo(), *DodorivuzCtl_, this);
}

void Zadorira::menuEditarRuvuzezeImportar_Click() {
    zadorira::menuEditarRuvuzezeImportar_Click(modulo_, Dialogo(), *DodorivuzCtl_, this);
}

void Zadorira::menuEditarRuvuzezeLimpar_Click() { zadorira::menuEditarRuvuzezeLimpar_Click(modulo_, this); }

void Zadorira::menuConfigurarAparencia_Click() {
    DigitarOff();
    MostrarConfigurar(modulo_, *this);
}

void Zadorira::menuArquivoSair_Click() { close(); }

// ---- Sound and difficulty ----

void Zadorira::menuConfigurarSom_Click() {
    if (modulo_.ComSom) {
        modulo_.ComSom = false;
        som.Parar();
    } else {
        modulo_.ComSom = true;
    }
    CheckMenu();
}

void Zadorira::menuEditarDificuldade_Click(int d) {
    const bool andamento = JogoEmAndamento();
    if (d > 1 && andamento && modulo_.Dificuldade < d) {
        const int resposta = plat::MsgBox(
            QStringLiteral("Para aumentar a dificuldade deve-se iniciar um novo jogo!\r\rDeseja iniciar um novo jogo?"),
            plat::vbQuestion | plat::vbYesNo, TituloPrograma);
        modulo_.Retorno = resposta;
        if (resposta != plat::vbYes) {
            AtualizarMenus();
            return;
        }
        // The running game is given up without the save question.
        modulo_.Alterado = false;
        menuArquivoNovo_Click();
        SocorroAvisado = false;
        modulo_.Dificuldade = static_cast<std::uint8_t>(d);
        ExibirDicas();
    } else {
        SocorroAvisado = false;
        modulo_.Dificuldade = static_cast<std::uint8_t>(d);
        if (andamento) ExibirDicas();
    }
    AtualizarMenus();
}

// ---- Recent files ----

namespace {

const ctl::ArquivosRecentes& Recentes() {
    static const ctl::ArquivosRecentes recentes(NomeAplicativo, TituloPrograma);
    return recentes;
}

}  // namespace

void Zadorira::ArquivosRecentes() {
    for (int i = 1; i <= 4; ++i) Acao(QStringLiteral("menuArquivoRecente%1").arg(i))->setVisible(false);
    modulo_.ArquivosRecentesLista.Preencher(QString());
    const QStringList lista = Recentes().Ler();
    const int n = static_cast<int>(lista.size());
    for (int i = 1; i <= n; ++i) {
        modulo_.ArquivosRecentesLista(i) = lista[i - 1];
        QAction* item = Acao(QStringLiteral("menuArquivoRecente%1").arg(i));
        item->setText(ctl::ArquivosRecentes::Legenda(i, lista[i - 1]));
        item->setVisible(true);
    }
    for (const char* nome : {"SeparaRecente1", "menuArquivoExcluirRecentes", "SeparaRecente2"})
        Acao(QString::fromLatin1(nome))->setVisible(n > 0);
}

void Zadorira::FalhaRecentes() {
    // Said as every other failed settings write of this run: once, with the store's path and the reason.
    ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
}

void Zadorira::GravarRecentes() {
    if (!Recentes().Gravar(modulo_.ArquivoAtual)) FalhaRecentes();
    ArquivosRecentes();
}

void Zadorira::menuArquivoExcluirRecentes_Click() {
    if (!Recentes().Excluir()) FalhaRecentes();
    ArquivosRecentes();
}

void Zadorira::menuArquivoRecente_Click(int Index) {
    try {
        const QString caminho = modulo_.ArquivosRecentesLista(Index);
        if (!PerguntarSalvar(QStringLiteral("Salvar Alterações"))) return;
        const QFileInfo arquivo(caminho);
        if (arquivo.exists() && arquivo.isFile() && !arquivo.isHidden()) {
            AbrirArquivoKWC(modulo_, *this, caminho);
            return;
        }
        modulo_.Retorno = ctl::ArquivoNaoLocalizado(caminho);
    } catch (const std::exception&) {
        ArquivosRecentes();
        modulo_.Retorno = plat::MsgBox(
            QStringLiteral("Ocorreu um erro inesperado!\r\rSalve o arquivo com outro nome e reinicialize o aplicativo!"),
            plat::vbCritical | plat::vbOKOnly, TituloPrograma);
    }
}

}  // namespace zadorira
