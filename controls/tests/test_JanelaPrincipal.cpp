// The main windows' shared frame: fixed sizes through the window manager's hints, no maximise box, named menu
// items with their shortcuts, closing; and that no main window or players dialog copies another's lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "controls/JanelaPrincipal.h"
#include "platform/ArquivoPequeno.h"
#include "testing/Fakes.h"

namespace {

TEST(JanelaPrincipal, FixedSingleBorderAtEachSize) {
    plat::testing::FakeServices fakes;
    for (const ctl::Minimizar minimizar : {ctl::ComMinimizar, ctl::SemMinimizar}) {
        QMainWindow janela;
        QPixmap figura(16, 16);
        figura.fill(Qt::red);
        ctl::MolduraFixa(janela, QStringLiteral("frmTeste"), QStringLiteral("Orlim Quarvenich - Teste"), QIcon(figura),
                         minimizar);
        ctl::ItemDeMenu(ctl::MenuDaBarra(janela, "mnuJogo", QStringLiteral("&Jogo")), "mnuJogoNovo",
                        QStringLiteral("&Novo"), Qt::Key_F2);
        janela.setCentralWidget(new QLabel(QStringLiteral("x")));
        EXPECT_EQ(janela.objectName(), "frmTeste");
        EXPECT_EQ(janela.windowTitle(), "Orlim Quarvenich - Teste");
        EXPECT_FALSE(janela.windowIcon().isNull());
        const Qt::WindowFlags f = janela.windowFlags();
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_EQ(bool(f & Qt::WindowMinimizeButtonHint), minimizar == ctl::ComMinimizar);

        // Both sizes of a window that switches, and the whole-inside form: min = max each time.
        const int menu = janela.menuBar()->sizeHint().height();
        for (const QSize interior : {QSize(627, 426), QSize(753, 541), QSize(209, 253)}) {
            ctl::FixarInterior(janela, interior);
            EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
            EXPECT_EQ(janela.minimumSize(), QSize(interior.width(), interior.height() + menu));
            janela.show();
            EXPECT_EQ(ctl::Interior(janela), interior);
            ctl::FixarJanela(janela, interior);
            EXPECT_EQ(janela.size(), interior);
            EXPECT_EQ(janela.maximumSize(), interior);
            janela.resize(900, 700);
            EXPECT_EQ(janela.size(), interior);
        }
    }
}

TEST(JanelaPrincipal, MenuItemsCarryTheirNamesAndShortcuts) {
    QMainWindow janela;
    QMenu* jogo = ctl::MenuDaBarra(janela, "menuJogo", QStringLiteral("&Jogo"));
    QAction* novo = ctl::ItemDeMenu(jogo, "menuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2);
    ctl::SeparadorDeMenu(jogo, "menuJogoSeparador");
    QAction* sair = ctl::ItemDeMenu(jogo, "menuJogoSair", QStringLiteral("Sai&r"));
    EXPECT_EQ(jogo->objectName(), "menuJogo");
    EXPECT_EQ(jogo->title(), "&Jogo");
    EXPECT_EQ(novo->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(sair->shortcut().isEmpty());
    EXPECT_EQ(ctl::AcaoPorNome(janela, QStringLiteral("menuJogoSair")), sair);
    EXPECT_TRUE(ctl::AcaoPorNome(janela, QStringLiteral("menuJogoSeparador"))->isSeparator());
    EXPECT_EQ(ctl::AcaoPorNome(janela, QStringLiteral("menuJogoAbrir")), nullptr);
    EXPECT_EQ(jogo->actions(), (QList<QAction*>{novo, ctl::AcaoPorNome(janela, "menuJogoSeparador"), sair}));
}

TEST(JanelaPrincipal, ADisabledWindowRefusesToCloseAndTheUnloadMayCancel) {
    struct Caso {
        bool ativa;
        bool cancela;
        bool aceito;
        int descargas;
    };
    const Caso casos[] = {{true, false, true, 1}, {true, true, false, 1}, {false, false, false, 0}};
    for (const Caso& c : casos) {
        QMainWindow janela;
        janela.setEnabled(c.ativa);
        int descargas = 0;
        QCloseEvent evento;
        ctl::PedidoDeFechar(janela, &evento, [&](bool& cancelar) {
            ++descargas;
            cancelar = c.cancela;
        });
        EXPECT_EQ(evento.isAccepted(), c.aceito);
        EXPECT_EQ(descargas, c.descargas);
    }
}

// ---- No copies among the main windows and the players dialogs ----

QString RaizDoCodigo() { return QDir::cleanPath(qEnvironmentVariable("ZZ_TEST_DATA") + "/../../.."); }

// Each program's main window, its menus' file, and the two players dialogs.
const char* const kJanelas[] = {
    "crossword/Zadorira.cpp",          "wordsearch/CacaRuvuzeze.cpp",        "blockpuzzle/Tessalyne.cpp",
    "maze/Ravazuziv.cpp",              "jigsaw/Dazove.cpp",                  "wordgames/hangman/Rodir.cpp",
    "wordgames/unscrambler/Shuffrel.cpp", "boardgames/morris/Zudaro.cpp",    "boardgames/fivedice/General.cpp",
    "boardgames/battleship/Naval.cpp", "solo/pegsolitaire/Pinolo.cpp",       "solo/fifteen/Sortilo.cpp",
    "solo/reversi/frmMain.cpp",        "solo/tictactoe/Dadid.cpp",           "solo/memory/Varaduz.cpp",
    "boardgames/morris/Jogadores.cpp", "boardgames/fivedice/Jogadores.cpp",
    "crossword/ZadoriraMenus.cpp",     "wordsearch/CacaRuvuzezeMenus.cpp",   "blockpuzzle/TessalyneMenus.cpp",
    "maze/RavazuzivMenus.cpp",         "solo/pegsolitaire/PinoloMenus.cpp",  "solo/tictactoe/DadidMenus.cpp",
};

struct Linha {
    std::string texto;
    int numero;
};

// The lines that carry code: trimmed, without blank lines and includes (which name, they do not copy).
std::vector<Linha> LinhasDeCodigo(const QByteArray& fonte) {
    std::vector<Linha> linhas;
    int numero = 0;
    for (const QByteArray& bruta : fonte.split('\n')) {
        ++numero;
        const QByteArray t = bruta.trimmed();
        if (t.isEmpty() || t.startsWith("#include")) continue;
        linhas.push_back({t.toStdString(), numero});
    }
    return linhas;
}

constexpr size_t kRun = 6;

// The first place where two files share kRun identical lines in a row, as "a:line ~ b:line", or "".
std::string CopiaEntre(const std::vector<Linha>& a, const std::vector<Linha>& b) {
    std::map<std::vector<std::string>, int> trechos;
    auto trecho = [](const std::vector<Linha>& l, size_t i) {
        std::vector<std::string> t;
        for (size_t k = i; k < i + kRun; ++k) t.push_back(l[k].texto);
        return t;
    };
    for (size_t i = 0; i + kRun <= a.size(); ++i) trechos.emplace(trecho(a, i), a[i].numero);
    for (size_t j = 0; j + kRun <= b.size(); ++j) {
        const auto achado = trechos.find(trecho(b, j));
        if (achado != trechos.end()) return std::to_string(achado->second) + " ~ " + std::to_string(b[j].numero);
    }
    return {};
}

TEST(JanelaPrincipal, CopyCheckFindsARunOfSixLinesAndNoShorterOne) {
    const QByteArray seis = "a();\nb();\n\n#include <x>\nc();\nd();\ne();\nf();\n";
    const QByteArray cinco = "a();\nb();\nc();\nd();\ne();\nz();\n";
    EXPECT_EQ(CopiaEntre(LinhasDeCodigo("x();\n" + seis), LinhasDeCodigo("  " + seis)), "2 ~ 1");
    EXPECT_EQ(CopiaEntre(LinhasDeCodigo(seis), LinhasDeCodigo(cinco)), "");
}

TEST(JanelaPrincipal, NoMainWindowMenuFileOrPlayersDialogCopiesAnother) {
    const QString raiz = RaizDoCodigo();
    std::vector<std::vector<Linha>> fontes;
    for (const char* caminho : kJanelas) {
        const plat::ArquivoLido lido = plat::LerArquivoPequeno(raiz + "/" + caminho, plat::kLimiteTexto);
        ASSERT_TRUE(lido.Ok()) << caminho << ": " << lido.erro.toStdString();
        fontes.push_back(LinhasDeCodigo(lido.bytes));
    }
    for (size_t i = 0; i < fontes.size(); ++i)
        for (size_t j = i + 1; j < fontes.size(); ++j) {
            const std::string copia = CopiaEntre(fontes[i], fontes[j]);
            EXPECT_EQ(copia, "") << kJanelas[i] << " ~ " << kJanelas[j] << " share six lines at " << copia;
        }
}

}  // namespace
