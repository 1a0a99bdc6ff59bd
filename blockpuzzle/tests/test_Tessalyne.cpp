// The main window's start-up and shut-down: the defaults, the small screen, the file type, the hidden keys, the
// About box, the save question at closing, the settings written, the menus' enabling and the help window.
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "blockpuzzle/Ajuda.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "testing/Registro.h"
#include "testing/FalhasDaLoja.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

class Inicio : public Janela {
protected:
    bool Habilitado(const char* nome) const { return janela->Acao(QString::fromLatin1(nome))->isEnabled(); }
    void JogoAlterado() {
        modulo->ClassesRestantes[2] = 3;
        modulo->Alterado = true;
    }
    const int todos = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
};

TEST_F(Inicio, StartsWithTheDefaultsAndRegistersTheFileType) {
    Iniciar();
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Tessalyne 3.0");
    EXPECT_EQ(janela->centralWidget()->size(), QSize(632, 433));
    EXPECT_EQ(janela->Picture1->geometry(), QRect(25, 17, 342, 390));
    EXPECT_EQ(janela->Picture1->Image().size(), QSize(338, 386));
    EXPECT_TRUE(janela->Picture1->isEnabled());
    EXPECT_FALSE(janela->isMaximized());
    EXPECT_EQ(modulo->Nivel, 2);
    EXPECT_EQ(modulo->TipoSelecionado, 0);
    EXPECT_TRUE(janela->Option1[0]->isChecked());
    EXPECT_DOUBLE_EQ(modulo->TempoInicial, Relogio());
    // Without a file on the command line the "tsy" type is registered for the program, once the window has painted.
    janela->grab();
    QCoreApplication::processEvents();
    bool registrado = false;
    for (QDirIterator it(fakes.shell.DataHome(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("Jogo do Tessalyne 3.0")) registrado = true;
    }
    EXPECT_TRUE(registrado);
}

TEST_F(Inicio, TheStoredSymbolSetIsSelected) {
    for (const auto& [figura, opcao] : std::vector<std::pair<const char*, int>>{{"2", 1}, {"3", 2}, {"4", 3}, {"9", 0}}) {
        Guardar("Figura", QString::fromLatin1(figura));
        // The custom set without its figures says so at every rebuild, start-up included.
        if (opcao == 3)
            fakes.dialogs.ExpectMsgBox(plat::vbOK,
                                       "Para utilizar símbolos personalizados, selecione quatro figuras diferentes!");
        Iniciar();
        EXPECT_TRUE(janela->Option1[static_cast<size_t>(opcao)]->isChecked()) << figura;
        janela.reset();
    }
}

TEST_F(Inicio, ABadSettingEndsTheProgramBeforeTheWindowShows) {
    Guardar("Cor 1, 3", "azul");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");
    janela = std::make_unique<Tessalyne>(*modulo);
    EXPECT_FALSE(janela->Form_Load());
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Inicio, AScreen480PixelsHighMaximisesTheWindow) {
    for (int altura : {480, 600, 768}) {
        fakes.screen.height = altura;
        Iniciar();
        EXPECT_EQ(janela->isMaximized(), altura == 480) << altura;
        // The controls stay where they are.
        EXPECT_EQ(janela->Picture2[1]->geometry(), QRect(504, 72, 96, 96));
        janela.reset();
    }
}

TEST_F(Inicio, TheHiddenKeysFillTheCountersAndSetTheLevel) {
    for (bool simbolos : {true, false}) {
        Iniciar();
        modulo->ExibirSimbolosJogo = simbolos;
        fakes.clock.SetTimeOfDay(5000);
        QTest::keyClick(janela->Command3, Qt::Key_F, Qt::KeyboardModifiers(todos));
        EXPECT_EQ(modulo->ClassesRestantes[2], simbolos ? 48 : 24);
        EXPECT_EQ(modulo->PecasRestantes[7], simbolos ? 12 : 0);
        EXPECT_EQ(modulo->PecasRestantes[3], 12);
        EXPECT_DOUBLE_EQ(modulo->TempoInicial, Relogio() - 30);
        // The counters show it and the game is now in progress for the menus.
        EXPECT_NE(janela->Picture3[0]->Image().pixel(19 + 8, 2) & 0xFFFFFF,  // the top of the 2 of 12
                  plat::ToQRgb(plat::vbButtonFace) & 0xFFFFFF);
        EXPECT_TRUE(Habilitado("menuArquivoSalvar"));
        EXPECT_TRUE(Habilitado("menuEditarDesistir"));
        janela.reset();
    }
    Iniciar();
    QTest::keyClick(janela->Picture2[0], Qt::Key_G, Qt::KeyboardModifiers(todos));
    EXPECT_EQ(modulo->Nivel, 1);
    EXPECT_EQ(fakes.sound.beeps, 1);
    // Without all three modifiers F is no hidden key.
    QTest::keyClick(janela->Command3, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(modulo->ClassesRestantes[1], 0);
}

TEST_F(Inicio, ADoubleClickShowsTheAboutBox) {
    Iniciar();
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
    QTest::mouseDClick(janela->centralWidget(), Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_EQ(ctl::Autor::Aberto()->parentWidget(), janela.get());
    // Closing the main window closes it too.
    janela->close();
    EXPECT_EQ(ctl::Autor::Aberto(), nullptr);
}

TEST_F(Inicio, ClosingAChangedGameInProgressAsksFirst) {
    Iniciar();
    JogoAlterado();
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, "Você deseja salvar as alterações?");
    EXPECT_FALSE(janela->close());
    const plat::testing::Prompt& pergunta = fakes.dialogs.Last();
    EXPECT_EQ(pergunta.title, "Sair do Tessalyne 3.0");
    EXPECT_EQ(plat::MsgBoxButtons(pergunta.flags), plat::vbYesNoCancel);
    EXPECT_EQ(plat::MsgBoxIcon(pergunta.flags), plat::vbQuestion);
    EXPECT_FALSE(fakes.settings.Stored(NomeAplicativo, TituloPrograma, "Figura"));

    // Yes, then the save dialog cancelled: the window stays.
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectSaveFile("");
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(fakes.dialogs.Last().file.title, "Salvar Tessalyne 3.0");

    // No: it closes without saving, the settings written.
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.settings.Stored(NomeAplicativo, TituloPrograma, "Figura"), "1");
    EXPECT_EQ(fakes.settings.Stored(NomeAplicativo, TituloPrograma, "Cor 1, 1"), QString::number(0xC08000));
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Inicio, AFinishedGameOrNoGameClosesWithoutAQuestion) {
    Iniciar();
    modulo->Alterado = true;
    modulo->Montagem[1][1] = 1;  // a finished board, every counter 0
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
}

TEST_F(Inicio, ASettingsStoreThatRefusesTheWriteIsReportedAndTheWindowCloses) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.dialogs.Last().title, "Orlim Quarvenich adverte");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
}

TEST_F(Inicio, MenusAreEnabledByTheGameState) {
    Iniciar();
    for (const char* nome : {"menuArquivoSalvar", "menuArquivoSalvarComo", "menuEditarDesistir", "menuEditarReiniciar"})
        EXPECT_FALSE(Habilitado(nome)) << nome;
    EXPECT_TRUE(Habilitado("menuArquivoNovo"));
    EXPECT_EQ(janela->Acao("menuArquivoNovo")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(janela->Acao("menuArquivoSalvar")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // A finished or given-up board: Reiniciar only.
    modulo->Montagem[1][1] = 3;
    janela->menuEditar_Click();
    EXPECT_TRUE(Habilitado("menuEditarReiniciar"));
    EXPECT_FALSE(Habilitado("menuEditarDesistir"));
    EXPECT_FALSE(Habilitado("menuArquivoSalvar"));
    // The recent entries stay hidden while the list is empty.
    EXPECT_FALSE(janela->Acao("menuArquivoExcluirRecentes")->isVisible());
    EXPECT_FALSE(janela->Acao("SeparaRecente1")->isVisible());
}

TEST_F(Inicio, TheHelpWindowLiesOverTheMainWindowAndGoesAtAClick) {
    Iniciar();
    janela->menuAjudaInformacoes_Click();
    Ajuda* ajuda = janela->JanelaAjuda();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->isVisible());
    EXPECT_EQ(ajuda->windowTitle(), "Ajuda do Tessalyne 1.0");
    EXPECT_TRUE(ajuda->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ajuda->geometry(), janela->frameGeometry());
    QTest::mouseClick(ajuda, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(ajuda->isVisible());
}

TEST_F(Inicio, SymbolSetChoiceRedrawsTheBoardOnlyInAGameWithSymbols) {
    Iniciar();
    modulo->GradeSimbolos[1][1] = 1;
    janela->ExibirTela();
    const QImage padrao = Quadro().copy();
    modulo->ExibirSimbolosJogo = false;
    QTest::mouseClick(janela->Option1[1], Qt::LeftButton);
    EXPECT_EQ(modulo->Figura, 2);
    EXPECT_EQ(Quadro(), padrao);
    modulo->ExibirSimbolosJogo = true;
    QTest::mouseClick(janela->Option1[2], Qt::LeftButton);
    EXPECT_EQ(modulo->Figura, 3);
    EXPECT_NE(Quadro(), padrao);
    EXPECT_TRUE(MesmoQuadrado(Quadro(), 3, 3, Folha(), 3, 3));
}

// The window paints before the file type is registered; then the type has its icon, as the crossword's have.
TEST_F(Janela, AFirstStartRegistersTheTypeWithItsIconAfterTheFirstPaint) {
    fakes.pause.holdAfterFirstPaint = true;
    janela = std::make_unique<Tessalyne>(*modulo);
    ASSERT_TRUE(janela->Form_Load());
    EXPECT_TRUE(fakes.shell.ran.empty());
    EXPECT_FALSE(janela->JanelaCriarNovo() && janela->JanelaCriarNovo()->isVisible())
        << "the new-game dialog opens over the painted window";
    fakes.pause.PaintWindows();
    if (janela->JanelaCriarNovo() && janela->JanelaCriarNovo()->isVisible()) janela->JanelaCriarNovo()->Command2_Click();
    EXPECT_EQ(plat::testing::FaltaNoRegistro(fakes.shell, "tsy"), QString());
}

// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloAdverte, [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        fakes.shell.executableName = "Tessalyne";
        avisar();
        ModTessalyne modulo;
        Tessalyne janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        if (janela.JanelaCriarNovo() && janela.JanelaCriarNovo()->isVisible()) janela.JanelaCriarNovo()->Command2_Click();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(janela.close());
        ctl::Autor::Descarregar();
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

}  // namespace
