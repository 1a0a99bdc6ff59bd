// The window's key preview: one call a key press whatever control has the focus, and the menu bar's keys.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/PreVisualizacaoTeclas.h"
#include "testing/Fakes.h"
#include "testing/TeclasMenu.h"

namespace {

using plat::testing::Teclar;

// A window with a "Jogo" and an "Ajuda" menu and a focusable child inside a plain panel, as the games have.
class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        auto* fundo = new QWidget(&janela);
        janela.setCentralWidget(fundo);
        filho = new QWidget(fundo);
        filho->setFocusPolicy(Qt::StrongFocus);
        filho->setGeometry(10, 10, 40, 40);
        janela.resize(200, 150);
        QMenu* jogo = janela.menuBar()->addMenu(QStringLiteral("&Jogo"));
        novo = jogo->addAction(QStringLiteral("&Novo"));
        sair = jogo->addAction(QStringLiteral("&Sair"));
        janela.menuBar()->addMenu(QStringLiteral("Aj&uda"))->addAction(QStringLiteral("&Sobre"));
    }
    void TearDown() override {
        if (QMenu* m = plat::testing::MenuAberto()) m->close();
        janela.close();
    }

    plat::testing::FakeServices fakes;
    QMainWindow janela;
    QWidget* filho = nullptr;
    QAction* novo = nullptr;
    QAction* sair = nullptr;
    std::vector<int> codigos;
    bool consumir = false;
    std::function<void()> teclasNaCaixa;
    ctl::PreVisualizacaoTeclas teclas{janela, [this](int codigo, int, const QKeyEvent&) {
                                          codigos.push_back(codigo);
                                          if (teclasNaCaixa) teclasNaCaixa();
                                          return consumir;
                                      }};
};

// A key ignored by the focused child goes on to its parents; the window still sees it once.
TEST_F(Janela, AKeyThroughANestedFocusedControlIsSeenOnce) {
    ASSERT_TRUE(plat::testing::MostrarAtiva(janela));
    filho->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), filho);
    Teclar(janela, Qt::Key_Down);
    Teclar(janela, Qt::Key_PageDown);
    EXPECT_EQ(codigos, (std::vector<int>{40, 34}));
    // The held keys are seen as they go down, each once, as the letter is.
    codigos.clear();
    Teclar(janela, Qt::Key_G, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(codigos, (std::vector<int>{16, 17, 18, 71}));
    // The same press sent again to the same control is a new press.
    codigos.clear();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(filho, &baixo);
    QApplication::sendEvent(filho, &baixo);
    EXPECT_EQ(codigos, (std::vector<int>{40, 40}));

    // A key whose handler shows a message box, typed on, goes on up once the box is gone: it is not seen again.
    QWidget caixa;
    codigos.clear();
    teclasNaCaixa = [&] {
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&caixa, &solta);
    };
    QApplication::sendEvent(filho, &baixo);
    EXPECT_EQ(codigos, std::vector<int>{40});
    teclasNaCaixa = {};

    janela.setEnabled(false);
    codigos.clear();
    QApplication::sendEvent(filho, &baixo);
    EXPECT_TRUE(codigos.empty()) << "a disabled window sees no keys";
}

TEST_F(Janela, APlainLetterOnTheMenuBarIsTheWindowsAndAltLettersAndArrowsStayTheMenus) {
    // Nothing takes the focus, as on a game's board: the menu bar keeps it after keyboard use.
    filho->setFocusPolicy(Qt::NoFocus);
    ASSERT_TRUE(plat::testing::MostrarAtiva(janela));
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(janela), QChar('j'));
    ASSERT_EQ(QApplication::focusWidget(), janela.menuBar()) << "the bar kept the focus";
    codigos.clear();
    Teclar(janela, Qt::Key_J);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr) << "j opened a menu";
    EXPECT_EQ(codigos, std::vector<int>{'J'});
    Teclar(janela, Qt::Key_U);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr) << "u opened a menu";
    EXPECT_EQ(codigos, (std::vector<int>{'J', 'U'}));
    EXPECT_NE(QApplication::focusWidget(), janela.menuBar()) << "the letter took the focus back to the window";
    // A hidden key held with Ctrl is the window's too.
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(janela), QChar('j'));
    codigos.clear();
    QKeyEvent oculta(QEvent::KeyPress, Qt::Key_J, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                     QString(QChar(10)));
    QApplication::sendEvent(janela.menuBar(), &oculta);
    EXPECT_EQ(codigos, std::vector<int>{'J'});
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);

    // Alt with the access letter still opens the menu, and the arrows move in it.
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(janela), QChar('j'));
    Teclar(janela, Qt::Key_J, Qt::AltModifier);
    QMenu* menu = plat::testing::MenuAberto();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Jogo"));
    Teclar(janela, Qt::Key_Down);
    const QAction* antes = menu->activeAction();
    Teclar(janela, Qt::Key_Down);
    EXPECT_NE(menu->activeAction(), antes) << "Down moves in the open menu";
    EXPECT_NE(menu->activeAction(), nullptr);
    Teclar(janela, Qt::Key_Escape);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    // Escape and the arrows on the bar itself stay the bar's.
    ASSERT_EQ(QApplication::focusWidget(), janela.menuBar());
    codigos.clear();
    Teclar(janela, Qt::Key_Right);
    Teclar(janela, Qt::Key_Escape);
    EXPECT_TRUE(codigos.empty());
}

}  // namespace
