// The crossword's main window: start-up, command line, shut-down and the menus.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "controls/HotMenuCtl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/EditarRuvuzeze.h"
#include "crossword/Zadorira.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"

using namespace zadorira;

namespace {

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Zadorira";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void Iniciar() {
        janela = std::make_unique<Zadorira>(modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    void EscreverIni(const QByteArray& conteudo) {
        QFile f(fakes.shell.programFolder + "/Zadorira.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    std::optional<QString> Guardado(const QString& chave) {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
    QString Registrado() {
        QString tudo;
        QDirIterator it(fakes.shell.DataHome(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) tudo += QString::fromUtf8(f.readAll());
        }
        return tudo;
    }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    std::unique_ptr<Zadorira> janela;
};

TEST_F(Janela, StartsWithItsCaptionDefaultsAndStartMenu) {
    Iniciar();
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_TRUE(modulo.TelaGrande);
    EXPECT_TRUE(modulo.ComSom);
    EXPECT_TRUE(modulo.MarcadorSimples);
    EXPECT_FALSE(modulo.IniciarJogo);
    EXPECT_EQ(modulo.CorIdentificador, 9);
    EXPECT_EQ(modulo.RespostasEsquerda, 1125);
    EXPECT_EQ(modulo.RespostasTopo, 1215);
    EXPECT_TRUE(janela->SomTecla.contains(QRegularExpression("^B0[1-4]$"))) << janela->SomTecla.toStdString();
    EXPECT_TRUE(janela->Acao("menuConfigurarSom")->isChecked());
    EXPECT_FALSE(janela->Acao("menuEditarSolucao")->isChecked());

    ASSERT_TRUE(janela->HotMenuCtl->isVisible());
    EXPECT_EQ(janela->HotMenuCtl->TotalItens(), 5);
    EXPECT_EQ(ItensMenuInicial(), QStringList({"Novo Jogo", "Inserir Ruvuzeze", "Criar Personalizado", "Configurar",
                                               "Recordes"}));
    // The big layout on a 768-pixel screen.
    EXPECT_EQ(modulo.TamanhoCelula, 20);
    EXPECT_EQ(janela->picJogo->size(), QSize(448, 508));
    EXPECT_EQ(janela->picDicas->size(), QSize(392, 634));
    EXPECT_EQ(janela->HotMenuCtl->geometry(), QRect((448 - 324) / 4, 128, 324, 227));
    // For a person to look at: the start screen once the menu's animation has run.
    fakes.timers.Advance(10000);
    janela->grab().save(plat::testing::ArtifactsDir() + "/crossword_tela_inicial.png");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(janela->HotMenuCtl->lblItem(n).Caption, ItensMenuInicial()[n - 1]);
    EXPECT_EQ(janela->HotMenuCtl->ItemColor(), static_cast<plat::OleColor>(janela->picDicas->Point(0, 0)));
    EXPECT_EQ(janela->HotMenuCtl->BackColor(), plat::vbButtonFace);
    // No file named: the three file types are registered once the window has painted.
    QCoreApplication::processEvents();
    const QString registrado = Registrado();
    for (const char* tipo : {"kwc", "pcp", "pcb"}) EXPECT_TRUE(registrado.contains(QString("*.") + tipo)) << tipo;
}

// A first start paints its window before it writes the file types; then each cache tool starts once and the
// program's icon and the three document icons are in the user's theme, named by the entry and the types.
TEST_F(Janela, FirstStartRegistersTheTypesWithTheirIconsAfterTheFirstPaint) {
    fakes.pause.holdAfterFirstPaint = true;
    Iniciar();
    EXPECT_TRUE(Registrado().isEmpty());
    EXPECT_TRUE(fakes.shell.ran.empty());
    EXPECT_EQ(fakes.pause.afterFirstPaint, std::vector<QWidget*>{janela->picJogo}) << "it waits for the board";
    fakes.pause.PaintWindows();

    const QString dados = fakes.shell.DataHome();
    ASSERT_EQ(fakes.shell.ran.size(), 2u);
    EXPECT_EQ(fakes.shell.ran[0].front(), "update-mime-database");
    EXPECT_EQ(fakes.shell.ran[1].front(), "update-desktop-database");
    QFile entrada(dados + "/applications/orlimquarvenich-zadorira.desktop");
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    const QString desktop = QString::fromUtf8(entrada.readAll());
    EXPECT_TRUE(desktop.contains("\nIcon=orlimquarvenich-zadorira\n")) << desktop.toStdString();
    for (const char* tipo : {"kwc", "pcp", "pcb"}) {
        QFile pacote(dados + "/mime/packages/orlimquarvenich-zadorira-" + tipo + ".xml");
        ASSERT_TRUE(pacote.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(pacote.readAll()).contains(QString(R"(<icon name="application-x-zadorira-%1"/>)").arg(tipo)));
    }
    for (const int lado : {16, 22, 24, 32, 48}) {
        const QString pasta = dados + QString("/icons/hicolor/%1x%1/").arg(lado);
        EXPECT_EQ(QImage(pasta + "apps/orlimquarvenich-zadorira.png").size(), QSize(lado, lado)) << lado;
        for (const char* tipo : {"kwc", "pcp", "pcb"})
            EXPECT_EQ(QImage(pasta + "mimetypes/application-x-zadorira-" + tipo + ".png").size(), QSize(lado, lado))
                << lado << tipo;
    }
}

TEST_F(Janela, UnreadableSettingsEndTheProgramBeforeTheWindowShows) {
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Tela Grande", "talvez");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");
    janela = std::make_unique<Zadorira>(modulo);
    EXPECT_FALSE(janela->Form_Load());
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(Guardado("Tela Grande").has_value());
    EXPECT_TRUE(Registrado().isEmpty());
}

TEST_F(Janela, LayoutFollowsTheScreenHeight) {
    struct Caso {
        int altura;
        bool telaGrande;
        int celula;
        int espaco;
        bool maximizada;
    };
    for (const Caso c : {Caso{480, false, 16, 15, true}, Caso{481, true, 18, 17, false}, Caso{600, true, 18, 17, false},
                         Caso{601, true, 20, 23, false}}) {
        SCOPED_TRACE(c.altura);
        fakes.screen.height = c.altura;
        fakes.settings.DeleteSetting(NomeAplicativo, TituloPrograma);
        ZadoriraModulo m;
        Zadorira j(m);
        ASSERT_TRUE(j.Form_Load());
        EXPECT_EQ(j.TelaPequena, c.altura <= 480);
        EXPECT_EQ(m.TelaGrande, c.telaGrande);
        EXPECT_EQ(m.TamanhoCelula, c.celula);
        EXPECT_EQ(j.lblDica[2]->y() - j.lblDica[1]->y(), c.espaco);
        EXPECT_EQ(j.isMaximized(), c.maximizada);
        // Only the small screen's maximised window may change size.
        EXPECT_EQ(j.minimumSize() == j.maximumSize(), !c.maximizada);
        if (c.altura == 600) {
            EXPECT_EQ(j.pos(), QPoint(8, 4));
        }
        if (!c.maximizada) {
            EXPECT_EQ(j.maximumSize(), j.size());
            m.TelaGrande = false;
            j.AjustarTela();
            EXPECT_EQ(j.minimumSize(), QSize(640 - plat::MolduraLargura(), 480 - plat::MolduraAltura()));
            EXPECT_EQ(j.maximumSize(), j.minimumSize());
            m.TelaGrande = true;
        }
        EXPECT_FALSE(j.windowFlags() & Qt::WindowMaximizeButtonHint);
        j.close();
        // A small screen writes the large board off at exit.
        EXPECT_EQ(*Guardado("Tela Grande"), QString(c.telaGrande ? "True" : "False"));
    }
}

TEST_F(Janela, LockHidesTheSolutionItemsUnlessTheIniSaysOtherwise) {
    struct Caso {
        const char* ini;
        bool bloqueado;
    };
    for (const Caso c : {Caso{nullptr, true}, Caso{"[Segurança]\r\n", true}, Caso{"[Segurança]\r\nBloqueio=  s \r\n", true},
                         Caso{"[Segurança]\r\nBloqueio=N\r\n", false}, Caso{"[Segurança]\r\nBloqueio=Não\r\n", false},
                         Caso{"[Segurança]\r\nBloqueio=\r\n", false}}) {
        SCOPED_TRACE(c.ini ? c.ini : "(no file)");
        QFile::remove(fakes.shell.programFolder + "/Zadorira.ini");
        if (c.ini) EscreverIni(QString::fromUtf8(c.ini).toLatin1());
        ZadoriraModulo m;
        Zadorira j(m);
        ASSERT_TRUE(j.Form_Load());
        EXPECT_EQ(m.Bloqueado, c.bloqueado);
        for (const char* nome : {"menuEditarSolucao", "menuEditarCopiarSolucao", "menuEditarSocorro"})
            EXPECT_EQ(j.Acao(nome)->isVisible(), !c.bloqueado) << nome;
    }
}

TEST_F(Janela, CommandLineChoosesByExtension) {
    // A backup: start menu, then the notice; nothing is registered.
    fakes.shell.commandLine = {fakes.shell.programFolder + "/palavras.PCB"};
    QFile(fakes.shell.commandLine[0]).open(QIODevice::WriteOnly);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Utilize o menu 'Editar - Ruvuzeze - Importar' para importar o arquivo de palavras!");
    Iniciar();
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
    EXPECT_TRUE(janela->HotMenuCtl->isVisible());
    EXPECT_TRUE(Registrado().isEmpty());

    // A custom game: handed to the custom-game editor, the game name emptied.
    fakes.shell.commandLine = {fakes.shell.programFolder + "/jogo.pcp"};
    ZadoriraModulo personalizado;
    bool menuInicial = false;
    Zadorira j2(personalizado);
    // The editor tries the named file as it loads (this one does not exist and gets its message), then shows.
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "");
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        EXPECT_NE(dynamic_cast<Personalizado*>(w), nullptr);
        menuInicial = j2.HotMenuCtl->isVisible();
        return 0;
    });
    ASSERT_TRUE(j2.Form_Load());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(fakes.dialogs.Shown()[fakes.dialogs.Shown().size() - 2].text.startsWith(fakes.shell.commandLine[0]));
    EXPECT_TRUE(menuInicial);
    EXPECT_TRUE(personalizado.ArquivoAtual.isEmpty());
    EXPECT_TRUE(personalizado.ArquivoPersonalizado.isEmpty()) << "the editor took it";

    // Any other file: empty board, no start menu, no message, the path kept.
    fakes.shell.commandLine = {fakes.shell.programFolder + "/leia.txt"};
    ZadoriraModulo outro;
    Zadorira j3(outro);
    ASSERT_TRUE(j3.Form_Load());
    EXPECT_FALSE(j3.HotMenuCtl->isVisible());
    EXPECT_EQ(outro.ArquivoAtual, fakes.shell.commandLine[0]);
    EXPECT_TRUE(Registrado().isEmpty());
}

TEST_F(Janela, StartingWithANewGameSkipsTheStartMenu) {
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Iniciar Jogo", "True");
    // No word file in the program folder: the generator's own message, and still no start menu.
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "");
    Iniciar();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("O arquivo de palavras não existe!"));
    EXPECT_FALSE(janela->HotMenuCtl->isVisible());
}

// A settings store that cannot be written: the close still happens, after the unexpected-error message.
TEST_F(Janela, ASettingsStoreThatCannotBeWrittenIsReportedAtClose) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    janela->show();
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(Janela, ClosingAsksToSaveAChangedGameOnly) {
    Iniciar();
    auto fechar = [&](bool jogo, bool alterado, std::optional<int> resposta) {
        modulo.JogoIniciado = jogo;
        modulo.Alterado = alterado;
        if (resposta) fakes.dialogs.ExpectMsgBox(*resposta, "Você deseja salvar as alterações?");
        janela->show();
        const bool fechou = janela->close();
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        return fechou;
    };
    fakes.settings.writes = 0;
    EXPECT_FALSE(fechar(true, true, plat::vbCancel));
    EXPECT_EQ(fakes.dialogs.Last().title, "Sair do Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNoCancel);
    EXPECT_EQ(fakes.settings.writes, 0) << "a cancelled close writes nothing";
    // Yes followed by a cancelled save dialog keeps the window and its game.
    modulo.JogoIniciado = true;
    modulo.Alterado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "Você deseja salvar as alterações?");
    fakes.dialogs.ExpectSaveFile(QString());
    janela->show();
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_TRUE(fechar(false, true, std::nullopt));
    modulo.ComSom = false;
    EXPECT_TRUE(fechar(true, false, std::nullopt));
    EXPECT_TRUE(fechar(true, true, plat::vbNo));
    EXPECT_EQ(*Guardado("Com Som"), "False");
    EXPECT_EQ(*Guardado("Cor do Identificador"), "9");
}

TEST_F(Janela, ASettingsStoreThatRefusesTheWriteIsReportedAndTheWindowStillCloses) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
}

// Caption, shortcut and enabled state without a game, with a running one and after its last word.
TEST_F(Janela, EveryMenuItemWithItsCaptionShortcutAndEnabling) {
    // Hidden items count as disabled: unlock the solution and list one recent file so every item shows.
    EscreverIni(QString("[Segurança]\r\nBloqueio=N\r\n").toLatin1());
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Arquivo recente 1", "/jogos/a.kwc");
    Iniciar();
    struct Item {
        const char* nome;
        const char* legenda;
        QKeySequence atalho;
        bool semJogo, andamento, terminado;
    };
    const Item itens[] = {
        {"menuArquivo", "&Jogo", {}, true, true, true},
        {"menuArquivoNovo", "&Novo", Qt::Key_F2, true, true, true},
        // Opening and saving come with the saved-game window.
        {"menuArquivoAbrir", "A&brir", {}, true, true, true},
        {"menuArquivoSalvar", "&Salvar", QKeySequence(Qt::CTRL | Qt::Key_S), false, true, false},
        {"menuArquivoSalvarComo", "Salvar &como...", {}, false, true, false},
        {"menuArquivoImprimir", "&Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P), false, true, true},
        {"menuArquivoRanking", "R&ecordes", {}, true, true, true},
        {"menuArquivoExcluirRecentes", "Excluir Atal&hos", QKeySequence(Qt::CTRL | Qt::Key_H), true, true, true},
        {"menuArquivoSair", "Sai&r", {}, true, true, true},
        {"menuEditar", "&Editar", {}, true, true, true},
        {"menuEditarCopiar", "&Copiar", {}, false, true, true},
        {"menuEditarCopiarCruzada", "&Zedizovo-Deruvuru", {}, true, true, true},
        {"menuEditarCopiarCruzadaFigura", "&Figura", {}, true, true, true},
        {"menuEditarCopiarCruzadaWMF", "&WMF", {}, true, true, true},
        {"menuEditarCopiarCruzadaCor", "&Selecionar Cor", {}, true, true, true},
        {"menuEditarCopiarDicas", "&Dicas", {}, true, true, true},
        {"menuEditarCopiarDicasFigura", "&Figura", {}, true, true, true},
        {"menuEditarCopiarDicasTexto", "&Texto", {}, true, true, true},
        {"menuEditarCopiarSolucao", "&Solução", {}, true, true, true},
        {"menuEditarCopiarSolucaoBMP", "&Figura", {}, true, true, true},
        {"menuEditarCopiarSolucaoWMF", "&WMF", {}, true, true, true},
        {"menuEditarPersonalizado", "Criar &Personalizado", Qt::Key_F7, true, true, true},
        {"menuEditarSolucao", "&Exibir Solução", Qt::Key_F8, false, true, false},
        {"menuEditarSocorro", "&Socorro !!!", Qt::Key_F9, false, true, false},
        {"menuEditarDificuldade", "Dific&uldade do Jogo", {}, true, true, true},
        {"menuEditarDificuldadeFacil", "&Fácil", {}, true, true, true},
        {"menuEditarDificuldadeMedio", "&Médio", {}, true, true, true},
        {"menuEditarDificuldadeDificil", "&Difícil", {}, true, true, true},
        {"menuEditarDesistir", "&Desistir", {}, false, true, false},
        {"menuEditarReiniciar", "&Reiniciar", {}, false, true, true},
        {"menuEditarRuvuzeze", "P&alavras", {}, true, true, true},
        {"menuEditarRuvuzezeEditar", "&Alterar", {}, true, true, true},
        {"menuEditarRuvuzezeAdicionar", "Adicionar &várias...", {}, true, true, true},
        {"menuEditarRuvuzezeExportar", "&Exportar", {}, true, true, true},
        {"menuEditarRuvuzezeImportar", "&Importar", {}, true, true, true},
        {"menuEditarRuvuzezeLimpar", "Apagar &Todas", {}, true, true, true},
        {"menuConfigurar", "&Configurar", {}, true, true, true},
        {"menuConfigurarSom", "&Som", {}, true, true, true},
        {"menuConfigurarAparencia", "&Aparência", {}, true, true, true},
        {"menuAjuda", "Aj&uda", {}, true, true, true},
        {"menuAjudaAutor", "&Autor", {}, true, true, true},
    };
    struct Estado {
        const char* nome;
        bool jogo;
        int restantes;
    };
    for (const Estado estado : {Estado{"no game", false, 26}, Estado{"running", true, 5}, Estado{"finished", true, 0}}) {
        SCOPED_TRACE(estado.nome);
        // The states are set behind the menus' back; opening a menu brings them up to date.
        modulo.JogoIniciado = estado.jogo;
        modulo.RuvuzezeRestantes = static_cast<std::uint8_t>(estado.restantes);
        for (const char* menu : {"menuArquivo", "menuEditar"}) emit janela->findChild<QMenu*>(menu)->aboutToShow();
        for (const Item& item : itens) {
            SCOPED_TRACE(item.nome);
            QAction* acao = janela->Acao(item.nome);
            ASSERT_NE(acao, nullptr);
            EXPECT_EQ(acao->text(), QString::fromUtf8(item.legenda));
            EXPECT_EQ(acao->shortcut(), item.atalho);
            const bool esperado = !estado.jogo ? item.semJogo : estado.restantes > 0 ? item.andamento : item.terminado;
            EXPECT_EQ(acao->isEnabled(), esperado);
        }
    }
}

TEST_F(Janela, DifficultyRaisedInARunningGameAsksFirst) {
    Iniciar();
    modulo.JogoIniciado = true;
    modulo.RuvuzezeRestantes = 10;
    modulo.Dificuldade = 1;
    janela->SocorroAvisado = true;
    fakes.dialogs.ExpectMsgBox(plat::vbNo,
                               "Para aumentar a dificuldade deve-se iniciar um novo jogo!\r\rDeseja iniciar um novo jogo?");
    janela->Acao("menuEditarDificuldadeMedio")->trigger();
    EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
    EXPECT_EQ(modulo.Dificuldade, 1);
    EXPECT_TRUE(janela->Acao("menuEditarDificuldadeFacil")->isChecked());
    EXPECT_FALSE(janela->Acao("menuEditarDificuldadeMedio")->isChecked());
    EXPECT_TRUE(janela->SocorroAvisado);

    // Lowering never asks.
    modulo.Dificuldade = 3;
    janela->Acao("menuEditarDificuldadeMedio")->trigger();
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_FALSE(janela->SocorroAvisado);

    // After the last word: stored, no question.
    modulo.RuvuzezeRestantes = 0;
    janela->Acao("menuEditarDificuldadeDificil")->trigger();
    EXPECT_EQ(modulo.Dificuldade, 3);
    EXPECT_TRUE(janela->Acao("menuEditarDificuldadeDificil")->isChecked());
}

TEST_F(Janela, SoundItemStopsAndMarks) {
    Iniciar();
    QAction* som = janela->Acao("menuConfigurarSom");
    som->trigger();
    EXPECT_FALSE(modulo.ComSom);
    EXPECT_FALSE(som->isChecked());
    EXPECT_EQ(fakes.sound.stops, 1);
    som->trigger();
    EXPECT_TRUE(modulo.ComSom);
    EXPECT_TRUE(som->isChecked());
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(Janela, StartMenuItemsRunTheirCommands) {
    Iniciar();
    // "Novo Jogo" reaches the generator, whose missing-file message shows it ran; other texts do nothing.
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "");
    janela->HotMenuCtl_Click(0, "Novo Jogo");
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("O arquivo de palavras não existe!"));
    janela->HotMenuCtl_Click(0, "novo jogo");
    EXPECT_EQ(fakes.dialogs.Shown().size(), 1u);
    // The records and settings dialogs open modally over the window.
    QString aberta;
    for (const char* item : {"Recordes", "Configurar"}) {
        fakes.dialogs.ExpectModal([&](QWidget* w) {
            aberta = w->metaObject()->className();
            EXPECT_EQ(w->parentWidget() ? w->parentWidget() : janela.get(), janela.get());
            return 0;
        });
        janela->HotMenuCtl_Click(0, item);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u) << item;
        EXPECT_EQ(aberta, item == QString("Recordes") ? "ctl::frmRanking" : "zadorira::Configurar");
    }
    bool editor = false;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        editor = dynamic_cast<EditarRuvuzeze*>(w) != nullptr;
        return 0;
    });
    janela->HotMenuCtl_Click(0, "Inserir Ruvuzeze");
    EXPECT_TRUE(editor);
}

// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Zadorira";
        QDir().mkpath(fakes.shell.programFolder);
        avisar();
        ZadoriraModulo modulo;
        Zadorira janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(janela.close());
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

}  // namespace
