// The main window with fakes: start-up, the messages, the fixed drawing, the tray, dragging and snapping, a whole
// puzzle, restarting, closing, the options dialog and the preview.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "jigsaw/ArquivoQCE.h"
#include "jigsaw/Bandeja.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/frmGerar.h"
#include "jigsaw/frmPreview.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "jigsaw/tests/JogoSalvoTeste.h"
#include "testing/Registro.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"
#include "testing/FileHelpers.h"
#include "testing/TeclasMenu.h"

using namespace dazove;

namespace {

const QString App = QStringLiteral("Zambrix Zoz"), Secao = QStringLiteral("Redeze-Deriru 3.0");
QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) | 0xFF000000u; }
QRgb Px(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }
QString Bin() { return QCoreApplication::applicationDirPath() + "/../bin/"; }

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        // A program folder with three pictures in Medio/ and one in each other level.
        const QString pasta = fakes.shell.programFolder;
        for (const char* nivel : {"Facil", "Medio", "Dificil"}) QDir(pasta).mkpath(nivel);
        for (const char* f : {"Baia.jpg", "Farol.jpg", "Frutas.bmp"})
            QFile::copy(Bin() + "Medio/" + f, pasta + "/Medio/" + f);
        QFile::copy(Bin() + "Facil/Frutas.jpg", pasta + "/Facil/Frutas.jpg");
        QFile::copy(Bin() + "Dificil/Baia.jpg", pasta + "/Dificil/Baia.jpg");
        QFile::copy(Bin() + "Medio/Baia.jpg", pasta + "/Medio/.oculta.jpg");
        fakes.random.Script({0.999f});
    }
    void TearDown() override {
        if (janela) {
            janela->tmrHora.SetEnabled(false);
            janela->close();
        }
    }
    void Abrir() {
        janela = std::make_unique<frmDazove>(modulo);
        janela->Form_Load();
    }
    void Nivel(int d, bool pequenas = false) {
        fakes.settings.SaveSetting(App, Secao, "Dificuldade", QString::number(d));
        fakes.settings.SaveSetting(App, Secao, "Pequenas", pequenas ? "True" : "False");
    }
    const QImage& Tela() const { return janela->Fundo->Image(); }
    plat::PictureBox& Peca(int i) { return janela->Quadros().picParte(i); }
    // A press on piece p, a move that puts its window's corner at `canto`, and the release.
    void Arrastar(int p, QPoint canto) {
        janela->picParte_MouseDown(p, 1, 0, 30, 40);
        janela->Form_MouseMove(1, 0, canto.x() + 30, canto.y() + 40);
        janela->Form_MouseUp(1, 0, canto.x() + 30, canto.y() + 40);
    }
    void Iniciais() {
        while (modulo.PartesIniciais > 0) janela->picParte_MouseDown(modulo.ListaRolagem[0], 1, 0, 5, 5);
    }
    int Tocados(const char* nome) {
        const QByteArray wav = plat::LoadResData(nome, "SOM");
        return int(std::count(fakes.sound.played.begin(), fakes.sound.played.end(), wav));
    }
    // Whether the start-up registered the type, once the window has painted (registering waits for that).
    bool Registrado() {
        fakes.pause.PaintWindows();
        QDirIterator it(fakes.shell.DataHome(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("Jogo do Redeze-deriru 3.0")) return true;
        }
        return false;
    }

    plat::testing::FakeServices fakes;
    DazoveModulo modulo;
    std::unique_ptr<frmDazove> janela;
};

TEST_F(Janela, StartsWithTheFirstPictureOfTheLevelAndRegistersTheFileType) {
    fakes.pause.holdAfterFirstPaint = true;
    Abrir();
    EXPECT_TRUE(modulo.ArquivoImagem.isEmpty()) << "nothing is cut before the first paint";
    EXPECT_TRUE(fakes.shell.ran.empty()) << "nothing is registered before the first paint";
    EXPECT_TRUE(Registrado());
    EXPECT_EQ(modulo.ArquivoImagem, fakes.shell.programFolder + "/Medio/Baia.jpg");
    EXPECT_EQ(plat::testing::FaltaNoRegistro(fakes.shell, "qce"), QString());
    EXPECT_EQ(janela->windowTitle(), TituloPrograma);
    EXPECT_EQ(modulo.Colunas, 6);
    EXPECT_EQ(modulo.Linhas, 4);
    EXPECT_EQ(modulo.PartesIniciais, 2);
    EXPECT_EQ(modulo.PartesNaRolagem, 24);
    EXPECT_TRUE(janela->Rodando());
    EXPECT_TRUE(janela->vsbPartes->isEnabled());
    EXPECT_EQ(janela->vsbPartes->maximum(), 8);
    EXPECT_EQ(janela->vsbPartes->pageStep(), 4);
    EXPECT_FALSE(janela->isMaximized());
    EXPECT_EQ(janela->width(), 634);
    EXPECT_EQ(janela->height(), 455);
    // The tray shows slots 0 to 7 and hides the rest.
    for (int s = 0; s < 24; ++s) EXPECT_EQ(Peca(modulo.ListaRolagem[size_t(s)]).isVisible(), s < 8) << s;
    EXPECT_EQ(Peca(modulo.ListaRolagem[3]).pos(), QPoint(100, 110));

    // The sunken tray frame, the rule and hook, the raised board frame one pixel outside the cells.
    const QImage& t = Tela();
    EXPECT_EQ(Px(t, 8, 200), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(t, 9, 200), Cor(plat::vb3DDKShadow));
    EXPECT_EQ(Px(t, 215, 200), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(t, 214, 200), Cor(plat::vb3DLight));
    EXPECT_EQ(Px(t, 12, 4 + 425), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(t, 400, 19), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(t, 556, 15), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(t, 566, 11), Cor(plat::vbButtonShadow));
    const QRect a = AreaDoJogo(modulo);
    EXPECT_EQ(Px(t, a.left(), a.center().y()), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(t, a.center().x(), a.top()), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Px(t, a.right(), a.center().y()), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(t, a.center().x(), a.bottom()), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Px(t, a.left() + 1, a.center().y()), Cor(plat::vbApplicationWorkspace));
    EXPECT_EQ(a.left() + 2, modulo.EsquerdaTabuleiro + modulo.Geo.Margem / 2);
}

TEST_F(Janela, CommandLineOpensThatFileAndCutsNoRandomPuzzle) {
    const QByteArray baia = plat::testing::ReadBytes(Bin() + "Medio/Baia.jpg");
    plat::testing::WriteBytes(fakes.shell.Root() + "/Salvo.qce", CodificarQCE(testes::JogoNovo(baia, 6, 4)));
    for (const QString& arg : {QStringLiteral("\"%1/Salvo.qce\""), QStringLiteral("%1/Salvo.qce")}) {
        SCOPED_TRACE(arg.toStdString());
        DazoveModulo m;
        fakes.shell.commandLine = {arg.arg(fakes.shell.Root())};
        frmDazove j(m);
        j.Form_Load();
        EXPECT_EQ(m.ArquivoAtual, fakes.shell.Root() + "/Salvo.qce");
        EXPECT_EQ(j.windowTitle(), "Redeze-Deriru 3.0 - [" + fakes.shell.Root() + "/Salvo.qce]");
        EXPECT_EQ(m.BytesImagem, baia);
        EXPECT_EQ(m.PartesNaRolagem, 24);
        EXPECT_TRUE(j.Rodando());
        EXPECT_FALSE(Registrado());
        j.tmrHora.SetEnabled(false);
        j.close();
    }
}

TEST_F(Janela, PictureOnTheCommandLineAsksForTheOptionsFirst) {
    fakes.shell.commandLine = {fakes.shell.programFolder + "/Medio/Farol.jpg"};
    QWidget* visto = nullptr;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        visto = w;
        static_cast<frmGerar*>(w)->btnCancelar->click();
        return 0;
    });
    Abrir();
    ASSERT_NE(visto, nullptr);
    EXPECT_TRUE(modulo.Cancelado);
    EXPECT_TRUE(modulo.ArquivoImagem.isEmpty());
    EXPECT_EQ(janela->windowTitle(), TituloPrograma);
    EXPECT_FALSE(janela->Rodando());
    EXPECT_FALSE(Registrado());

    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* g = static_cast<frmGerar*>(w);
        g->optDificil->setChecked(true);
        g->btnOk->click();
        return 1;
    });
    janela->AbrirJogo(fakes.shell.programFolder + "/Medio/Farol.jpg");
    EXPECT_EQ(modulo.Dificuldade, 3);
    EXPECT_EQ(modulo.PartesIniciais, 1);
    EXPECT_EQ(modulo.ArquivoImagem, fakes.shell.programFolder + "/Medio/Farol.jpg");
    EXPECT_TRUE(janela->Rodando());
}

TEST_F(Janela, ScreenExactly640WideMaximises) {
    fakes.screen.width = 640;
    fakes.screen.height = 480;
    Abrir();
    EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized);
}

TEST_F(Janela, LevelFolderMissingOrEmpty) {
    Nivel(1);
    QDir(fakes.shell.programFolder + "/Facil").removeRecursively();
    const QString pasta = fakes.shell.programFolder + "/Facil/";
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    Abrir();
    const auto& erro = fakes.dialogs.Shown().back();
    EXPECT_EQ(erro.title, "Erro");
    EXPECT_EQ(plat::MsgBoxIcon(erro.flags), plat::vbExclamation);
    EXPECT_TRUE(erro.text.endsWith("\r\r'" + pasta + "'"));
    EXPECT_TRUE(modulo.ArquivoImagem.isEmpty());
    EXPECT_FALSE(janela->Rodando());

    QDir(fakes.shell.programFolder).mkpath("Facil");
    QFile(pasta + "leia.txt").open(QIODevice::WriteOnly);
    QDir(pasta).mkpath("pasta.jpg");
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->NovoJogo();
    const auto& vazio = fakes.dialogs.Shown().back();
    EXPECT_EQ(vazio.text, "Não foi encontrada nenhuma figura na pasta abaixo:\r\r'" + pasta + "'");
    EXPECT_EQ(vazio.title, "Novo");
    EXPECT_EQ(plat::MsgBoxIcon(vazio.flags), plat::vbInformation);
    janela->mnuJogo_Click();
    for (const char* nome : {"mnuJogoSalvar0", "mnuJogoSalvar1", "mnuJogoReiniciar", "mnuJogoVisualizar"})
        EXPECT_FALSE(janela->Acao(nome)->isEnabled()) << nome;
    EXPECT_TRUE(janela->Acao("mnuJogoNovo")->isEnabled());
    // F4 in the empty state asks nothing.
    janela->Acao("mnuJogoReiniciar")->trigger();
    EXPECT_FALSE(janela->Rodando());
}

TEST_F(Janela, PicturesOfALevelAreListedByNameWhateverTheCase) {
    const QString medio = fakes.shell.programFolder + "/Medio/";
    QFile::copy(Bin() + "Medio/Farol.jpg", medio + "abacaxi.JPG");
    QFile(medio + "nota.txt").open(QIODevice::WriteOnly);
    // Listed: abacaxi.JPG, Baia.jpg, Farol.jpg, Frutas.bmp; the text file and the hidden picture are not.
    for (const auto& [sorteio, figura] : {std::pair{0.0f, "abacaxi.JPG"}, {0.0075f, "Frutas.bmp"}}) {
        fakes.random.Script({sorteio});
        Abrir();
        EXPECT_EQ(modulo.ArquivoImagem, medio + figura);
        janela->tmrHora.SetEnabled(false);
        janela->close();
    }
}

TEST_F(Janela, NewPuzzleKeepsTheOldOneWhenTheFolderIsEmpty) {
    Abrir();
    const QString antes = modulo.ArquivoImagem;
    for (const QString& f : QDir(fakes.shell.programFolder + "/Medio").entryList(QDir::Files | QDir::Hidden))
        QFile::remove(fakes.shell.programFolder + "/Medio/" + f);
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->NovoJogo();
    EXPECT_EQ(modulo.ArquivoImagem, antes);
    EXPECT_TRUE(janela->Rodando());
    EXPECT_TRUE(janela->Acao("mnuJogoReiniciar")->isEnabled());
}

TEST_F(Janela, NovoAndAbrirGoThroughTheirDialogs) {
    Abrir();
    const QString antes = modulo.ArquivoImagem;
    fakes.dialogs.ExpectModal([](QWidget* w) {
        static_cast<frmGerar*>(w)->btnCancelar->click();
        return 0;
    });
    janela->mnuJogoNovo_Click();
    EXPECT_EQ(modulo.ArquivoImagem, antes);
    EXPECT_EQ(modulo.Colunas, 6);

    fakes.random.Script({0.0f});
    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* g = static_cast<frmGerar*>(w);
        g->optFacil->setChecked(true);
        g->btnOk->click();
        return 1;
    });
    janela->mnuJogoNovo_Click();
    EXPECT_EQ(modulo.ArquivoImagem, fakes.shell.programFolder + "/Facil/Frutas.jpg");
    EXPECT_EQ(modulo.Colunas, 4);
    EXPECT_EQ(modulo.Linhas, 3);
    EXPECT_EQ(modulo.PartesIniciais, 3);

    fakes.dialogs.ExpectOpenFile("");
    janela->mnuJogoAbrir_Click();
    const auto& pedido = fakes.dialogs.Shown().back();
    EXPECT_EQ(pedido.text, "Abrir");
    EXPECT_TRUE(pedido.file.filter.startsWith(
        "Todos (*.qce;*.bmp;*.ico;*.cur;*.rle;*.wmf;*.emf;*.gif;*.jpg)|*.qce;*.bmp;*.ico;*.cur;*.rle;*.wmf;*.emf;*.gif;*.jpg|Dazove-Cabeça (*.qce)|*.qce|"));
    EXPECT_TRUE(pedido.file.filter.endsWith("|JPEG (*.jpg)|*.jpg"));
    EXPECT_EQ(modulo.Colunas, 4);
}

TEST_F(Janela, StartingPiecesByLevel) {
    for (int nivel : {1, 3}) {
        SCOPED_TRACE(nivel);
        plat::testing::FakeServices f;
        f.shell.programFolder = fakes.shell.programFolder;
        f.random.Script({0.0f});
        f.settings.SaveSetting(App, Secao, "Dificuldade", QString::number(nivel));
        DazoveModulo m;
        frmDazove j(m);
        j.Form_Load();
        const int inicio = 4 - nivel;
        EXPECT_EQ(m.PartesIniciais, inicio);
        for (int k = 0; k < inicio; ++k) {
            const int p = m.ListaRolagem[0];
            j.picParte_MouseDown(p, 1, 0, 5, 5);
            EXPECT_TRUE(m.Partes[size_t(p)].Encaixada);
            EXPECT_FALSE(j.Quadros().picParte(p).isVisible());
        }
        EXPECT_EQ(m.PartesIniciais, 0);
        EXPECT_EQ(m.PartesNaRolagem, m.NumeroDePartes() - inicio);
        const QByteArray encaixe = plat::LoadResData("ENCAIXE", "SOM");
        EXPECT_EQ(std::count(f.sound.played.begin(), f.sound.played.end(), encaixe), inicio);
        // Afterwards a click is the start of a drag, not a placement.
        const int p = m.ListaRolagem[0];
        j.picParte_MouseDown(p, 1, 0, 5, 5);
        EXPECT_FALSE(m.Partes[size_t(p)].Encaixada);
        EXPECT_EQ(j.ParteArrastada(), p);
        j.Form_MouseUp(1, 0, 5, 5);
        EXPECT_EQ(j.ParteArrastada(), -1);
        j.tmrHora.SetEnabled(false);
        j.close();
    }
}

TEST_F(Janela, PromptFollowsTheStartingPieces) {
    Abrir();
    auto tinta = [&] {
        int n = 0;
        for (int x = 242; x < 545; ++x)
            for (int y = 4; y < 18; ++y) n += Px(Tela(), x, y) != Cor(plat::vbButtonFace);
        return n;
    };
    const int duas = tinta();
    EXPECT_GT(duas, 50) << "the prompt is printed";
    janela->picParte_MouseDown(modulo.ListaRolagem[0], 1, 0, 5, 5);
    EXPECT_GT(tinta(), 50);
    EXPECT_NE(tinta(), duas) << "the prompt changed";
    janela->picParte_MouseDown(modulo.ListaRolagem[0], 1, 0, 5, 5);
    EXPECT_EQ(tinta(), 0) << "the prompt line is cleared";
}

TEST_F(Janela, DragSnapsWithin20PixelsOfItsPlaceNextToAPlacedPiece) {
    Abrir();
    Iniciais();
    // A tray piece beside a placed one.
    int p = -1;
    for (int s = 0; s < modulo.PartesNaRolagem && p < 0; ++s) {
        const int q = modulo.ListaRolagem[size_t(s)];
        if (VerificarEncaixe(modulo, q, LugarDaParte(modulo, q))) p = q;
    }
    ASSERT_GE(p, 0);
    const QPoint lugar = LugarDaParte(modulo, p);
    const int antes = modulo.PartesNaRolagem;
    Arrastar(p, lugar + QPoint(21, 0));
    EXPECT_FALSE(modulo.Partes[size_t(p)].Encaixada);
    EXPECT_EQ(modulo.PartesNaRolagem, antes);
    EXPECT_NE(Peca(p).pos(), lugar + QPoint(21, 0)) << "back in the tray";
    Arrastar(p, lugar + QPoint(20, -20));
    EXPECT_TRUE(modulo.Partes[size_t(p)].Encaixada);
    EXPECT_EQ(modulo.PartesNaRolagem, antes - 1);
    for (int s = 0; s < modulo.PartesNaRolagem; ++s) EXPECT_NE(modulo.ListaRolagem[size_t(s)], -1);
}

TEST_F(Janela, MouseOnThePieceWindowDragsInMainWindowCoordinates) {
    Abrir();
    Iniciais();
    int p = -1;
    for (int s = 0; s < 8 && p < 0; ++s) {
        const int q = modulo.ListaRolagem[size_t(s)];
        if (VerificarEncaixe(modulo, q, LugarDaParte(modulo, q))) p = q;
    }
    if (p < 0) GTEST_SKIP() << "no piece shown beside a placed one";
    plat::PictureBox& peca = Peca(p);
    auto enviar = [&](QEvent::Type tipo, QPoint local, Qt::MouseButton botao, Qt::MouseButtons botoes) {
        QMouseEvent e(tipo, QPointF(local), QPointF(peca.mapToGlobal(local)), botao, botoes, Qt::NoModifier);
        QApplication::sendEvent(&peca, &e);
    };
    enviar(QEvent::MouseButtonPress, QPoint(40, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(janela->ParteArrastada(), p);
    const QPoint lugar = LugarDaParte(modulo, p);
    // The grabbed point follows the mouse: the window's corner lands 5 pixels off its place.
    const QPoint destino = lugar + QPoint(5, 5) + QPoint(40, 50) - peca.pos();
    enviar(QEvent::MouseMove, destino, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(peca.pos(), lugar + QPoint(5, 5));
    enviar(QEvent::MouseButtonRelease, QPoint(40, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(modulo.Partes[size_t(p)].Encaixada);
    EXPECT_EQ(janela->ParteArrastada(), -1);
}

TEST_F(Janela, PlacedPieceIsPaintedThroughItsMask) {
    Abrir();
    const int p = modulo.ListaRolagem[0];
    const QImage antes = Tela().copy();
    const QImage peca = Peca(p).Image().copy();
    const QImage mascara = janela->Quadros().picMask().Image().copy();
    janela->picParte_MouseDown(p, 1, 0, 5, 5);
    const QPoint lugar = LugarDaParte(modulo, p);
    const Parte& parte = modulo.Partes[size_t(p)];
    const int s = modulo.Geo.TamanhoParte;
    int dentro = 0;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const bool forma = (Px(mascara, parte.Coluna * s + x, parte.Linha * s + y) & 0xFFFFFF) == 0;
            const QRgb esperado = forma ? Px(peca, x, y) : Px(antes, lugar.x() + x, lugar.y() + y);
            ASSERT_EQ(Px(Tela(), lugar.x() + x, lugar.y() + y), esperado) << x << "," << y;
            dentro += forma;
        }
    EXPECT_GT(dentro, 64 * 64 / 2);
}

TEST_F(Janela, WholePuzzlePlayedToTheEnd) {
    fakes.random.Script({0.999f});
    Abrir();
    Iniciais();
    fakes.clock.Advance(65'400);
    fakes.timers.Advance(65'400);
    EXPECT_EQ(modulo.TempoDecorrido, 65);
    // Placing pieces that touch the board, until none is left.
    for (int volta = 0; volta < 30 && modulo.PartesNaRolagem > 0; ++volta)
        for (int s = modulo.PartesNaRolagem - 1; s >= 0; --s) {
            const int p = modulo.ListaRolagem[size_t(s)];
            if (p < 0 || !VerificarEncaixe(modulo, p, LugarDaParte(modulo, p))) continue;
            // Scrolled into view before it can be grabbed.
            janela->vsbPartes->setValue(s / modulo.Geo.PartesPorLinha);
            if (modulo.PartesNaRolagem == 1) fakes.random.Script({0.1f});
            Arrastar(p, LugarDaParte(modulo, p));
        }
    EXPECT_EQ(modulo.PartesNaRolagem, 0);
    EXPECT_FALSE(janela->Rodando());
    EXPECT_EQ(Tocados("FIM2"), 1);
    EXPECT_EQ(Tocados("FIM1"), 0);
    EXPECT_EQ(Tocados("ENCAIXE"), 24);
    fakes.clock.Advance(10'000);
    fakes.timers.Advance(10'000);
    EXPECT_EQ(modulo.TempoDecorrido, 65);
    // No question on closing a finished puzzle.
    janela->close();
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Janela, ScrollBarDisabledWhenTheTrayFits) {
    Abrir();
    Iniciais();
    EXPECT_EQ(modulo.PartesNaRolagem, 22);
    EXPECT_TRUE(janela->vsbPartes->isEnabled());
    // Leaving nine pieces: five rows, four shown.
    for (int s = 0; s < 13; ++s) modulo.ListaRolagem[size_t(s)] = -1;
    modulo.ListaRolagem = [&] {
        auto l = modulo.ListaRolagem;
        std::rotate(l.begin(), l.begin() + 13, l.begin() + 22);
        return l;
    }();
    modulo.PartesNaRolagem = 9;
    janela->AtualizarRolagem();
    EXPECT_TRUE(janela->vsbPartes->isEnabled());
    EXPECT_EQ(janela->vsbPartes->maximum(), 1);
    modulo.ListaRolagem[8] = -1;
    janela->AtualizarRolagem();
    EXPECT_EQ(modulo.PartesNaRolagem, 8);
    EXPECT_FALSE(janela->vsbPartes->isEnabled());
}

TEST_F(Janela, TrayKeys) {
    Abrir();
    QScrollBar& b = *janela->vsbPartes;
    const struct {
        int tecla, valor;
    } casos[] = {{40, 1}, {39, 2}, {34, 6}, {34, 8}, {40, 8}, {38, 7}, {33, 3}, {37, 2}, {36, 0}, {38, 0}, {35, 8}};
    for (const auto& c : casos) {
        janela->Form_KeyDown(c.tecla, 0);
        EXPECT_EQ(b.value(), c.valor) << c.tecla;
    }
    EXPECT_EQ(Peca(modulo.ListaRolagem[16]).pos(), QPoint(12, 11));
    // The scroll bar with the focus takes its own keys.
    b.setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() == &b) {
        janela->Form_KeyDown(36, 0);
        EXPECT_EQ(b.value(), 8);
    }
}

// The first piece window has the focus after a deal; a key pressed there reaches the window once.
TEST_F(Janela, AKeyOnTheFocusedPieceWindowActsOnce) {
    Abrir();
    ASSERT_TRUE(plat::testing::MostrarAtiva(*janela));
    ASSERT_NE(qobject_cast<plat::PictureBox*>(QApplication::focusWidget()), nullptr) << "a piece window has the focus";
    QScrollBar& b = *janela->vsbPartes;
    ASSERT_TRUE(b.isEnabled());
    plat::testing::Teclar(*janela, Qt::Key_Down);
    EXPECT_EQ(b.value(), 1) << "one step";
    plat::testing::Teclar(*janela, Qt::Key_PageDown);
    EXPECT_EQ(b.value(), 1 + b.pageStep());
    // Shift held, then Alt: no key of its own moves the tray.
    const int antes = b.value();
    QKeyEvent meta(QEvent::KeyPress, Qt::Key_Meta, Qt::ShiftModifier | Qt::AltModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &meta);
    EXPECT_EQ(b.value(), antes);
    // The hidden key asks its question once.
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    plat::testing::Teclar(*janela, Qt::Key_G, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, RestartDealsTheTrayAgain) {
    Abrir();
    const auto dealt = modulo.ListaInicial;
    Iniciais();
    fakes.clock.Advance(5000);
    fakes.timers.Advance(5000);
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    janela->mnuJogoReiniciar_Click();
    const auto& q = fakes.dialogs.Shown().back();
    EXPECT_EQ(q.text, "Você realmente deseja reiniciar o jogo?");
    EXPECT_EQ(q.title, "Reiniciar");
    EXPECT_EQ(q.flags, plat::vbYesNo | plat::vbDefaultButton2 | plat::vbQuestion);
    EXPECT_EQ(modulo.PartesIniciais, 0);

    const QRect a = AreaDoJogo(modulo);
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->mnuJogoReiniciar_Click();
    EXPECT_EQ(modulo.ListaRolagem, dealt);
    EXPECT_EQ(modulo.PartesNaRolagem, 24);
    EXPECT_EQ(modulo.TempoDecorrido, 0);
    EXPECT_EQ(modulo.PartesIniciais, 2);
    for (int i = 0; i < 24; ++i) EXPECT_FALSE(modulo.Partes[size_t(i)].Encaixada);
    for (int y = a.top() + 1; y < a.bottom(); y += 7)
        for (int x = a.left() + 1; x < a.right(); x += 7)
            ASSERT_EQ(Px(Tela(), x, y), Cor(plat::vbApplicationWorkspace)) << x << "," << y;

    // G deals the tray in board order, even when the restart is refused.
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    janela->Form_KeyDown(71, 7);
    for (int i = 0; i < 82; ++i) EXPECT_EQ(modulo.ListaInicial[size_t(i)], i < 24 ? i : -1);
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->Form_KeyDown(71, 7);
    EXPECT_EQ(modulo.ListaRolagem[5], 5);
}

TEST_F(Janela, ClosingAsksOnlyWhileTheClockRuns) {
    Abrir();
    fakes.dialogs.ExpectMsgBox(plat::vbCancel);
    EXPECT_FALSE(janela->close());
    const auto& q = fakes.dialogs.Shown().back();
    EXPECT_EQ(q.text, "Você deseja salvar o jogo?");
    EXPECT_EQ(q.title, "Sair");
    EXPECT_EQ(q.flags, plat::vbYesNoCancel | plat::vbQuestion);
    EXPECT_TRUE(janela->isVisible());
    // A save that fails keeps the window and its game.
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectSaveFile(fakes.shell.Root() + "/nenhuma/pasta/Jogo.qce");
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(fakes.dialogs.Last().text.contains("Não foi possível salvar o arquivo acima!"));
    EXPECT_TRUE(janela->Rodando());
    // Sair, Sim, then the save dialog cancelled: the window, the clock and the pieces stay as they were.
    fakes.clock.Advance(5'000);
    janela->tmrHora_Timer();
    const int decorrido = modulo.TempoDecorrido;
    const auto bandeja = modulo.ListaRolagem;
    const int naBandeja = modulo.PartesNaRolagem;
    const QRect primeira = Peca(bandeja[0]).geometry();
    fakes.dialogs.ExpectMsgBox(plat::vbYes, "Você deseja salvar o jogo?");
    fakes.dialogs.ExpectSaveFile("");
    janela->mnuJogoSair_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.dialogs.Last().file.title, "Salvar");
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->Rodando());
    EXPECT_EQ(modulo.TempoDecorrido, decorrido);
    EXPECT_EQ(modulo.ListaRolagem, bandeja);
    EXPECT_EQ(modulo.PartesNaRolagem, naBandeja);
    EXPECT_TRUE(Peca(bandeja[0]).isVisible());
    EXPECT_EQ(Peca(bandeja[0]).geometry(), primeira);
    EXPECT_FALSE(modulo.ArquivoImagem.isEmpty());
    EXPECT_FALSE(fakes.exit.ended);

    modulo.Dificuldade = 1;
    modulo.PreviewLeft = 300;
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fakes.settings.Stored(App, Secao, "Dificuldade"), QStringLiteral("1"));
    EXPECT_EQ(fakes.settings.Stored(App, Secao, "PreviewLeft"), QStringLiteral("300"));
}

TEST_F(Janela, FailedSettingsWriteDoesNotStopTheClosing) {
    Abrir();
    janela->tmrHora.SetEnabled(false);
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Não foi possível gravar as configurações!\r\rErro ao gravar as configurações");
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
}

TEST_F(Janela, ClockShowsElapsedTimeAndRoundsToWholeSeconds) {
    Abrir();
    fakes.clock.Advance(3'725'400);
    janela->tmrHora_Timer();
    EXPECT_EQ(modulo.TempoDecorrido, 3725);
}

// The stand-in face is wider than the window's own: the clock's text still ends inside the window.
TEST_F(Janela, ClockTextEndsInsideTheWindow) {
    Abrir();
    const int fim = janela->picHora->x() + int(std::ceil(janela->picHora->TextWidth(QStringLiteral("00:00:00"))));
    EXPECT_LE(fim, janela->Fundo->width());
    EXPECT_LE(fim, janela->picHora->x() + janela->picHora->width());
    // The longest prompt stays left of the rule's hook to the clock.
    const QString prompt = QStringLiteral("Selecione a penúltima peça para iniciar o jogo!");
    EXPECT_LE(242 + janela->Fundo->TextWidth(prompt), 545.0);
}

TEST_F(Janela, HiddenKeyFLabelsThePieces) {
    Abrir();
    const int p = 13;  // column 1, row 2
    const QImage antes = Peca(p).Image().copy();
    janela->Form_KeyDown(70, 7);
    bool mudou = false;
    for (int y = 51; y < 65; ++y)
        for (int x = 51; x < 65; ++x) mudou |= Px(antes, x, y) != Px(Peca(p).Image(), x, y);
    EXPECT_TRUE(mudou);
    EXPECT_EQ(Px(antes, 2, 2), Px(Peca(p).Image(), 2, 2));
}

// ---- Options ----

TEST(Gerar, ShowsTheOptionsAndTakesThemOnOk) {
    plat::testing::FakeServices fakes;
    DazoveModulo m;
    m.Dificuldade = 3;
    m.Pequenas = true;
    m.Adaptar = false;
    m.BorderColor = 255;
    m.Cancelado = true;
    CommonDialogCls dialogo;
    {
        frmGerar g(m, dialogo, nullptr);
        g.Form_Load();
        EXPECT_TRUE(g.optDificil->isChecked());
        EXPECT_TRUE(g.chkPequenas->isChecked());
        EXPECT_FALSE(g.chkAdaptar->isChecked());
        EXPECT_EQ(g.size(), QSize(257, 153));
        EXPECT_EQ(g.windowTitle(), "Criar o quebra-cabeça");
        g.btnOk->click();
    }
    EXPECT_FALSE(m.Cancelado);
    EXPECT_EQ(m.Dificuldade, 3);
    EXPECT_TRUE(m.Pequenas);
    EXPECT_FALSE(m.Adaptar);
    EXPECT_EQ(m.BorderColor, 255);

    m.Cancelado = true;
    fakes.dialogs.ExpectColor(0x00FF00);
    {
        frmGerar g(m, dialogo, nullptr);
        g.Form_Load();
        g.btnBorda->click();
        EXPECT_EQ(g.CorBorda(), 0x00FF00u);
        EXPECT_EQ(fakes.dialogs.colorRequests.back().initial, 255u);
        g.optFacil->setChecked(true);
        g.btnCancelar->click();
    }
    EXPECT_TRUE(m.Cancelado);
    EXPECT_EQ(m.BorderColor, 255);
    EXPECT_EQ(m.Dificuldade, 3);

    fakes.dialogs.ExpectColor(std::nullopt);
    fakes.dialogs.ExpectColor(0x123456);
    {
        frmGerar g(m, dialogo, nullptr);
        g.Form_Load();
        g.btnBorda->click();
        EXPECT_EQ(g.CorBorda(), 255u);
        g.btnBorda->click();
        g.optMedio->setChecked(true);
        g.chkAdaptar->setChecked(true);
        g.btnOk->click();
    }
    EXPECT_EQ(m.BorderColor, 0x123456);
    EXPECT_EQ(m.Dificuldade, 2);
    EXPECT_TRUE(m.Adaptar);
}

// The suite's stand-in face is wider than the dialog's own: every caption still shows whole in its place.
TEST(Gerar, EveryCaptionShowsWhole) {
    plat::testing::FakeServices fakes;
    DazoveModulo m;
    CommonDialogCls dialogo;
    frmGerar g(m, dialogo, nullptr);
    for (const QAbstractButton* b : g.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    }
}

TEST(Gerar, EnterMovesTheFocus) {
    plat::testing::FakeServices fakes;
    DazoveModulo m;
    CommonDialogCls dialogo;
    frmGerar g(m, dialogo, nullptr);
    g.Form_Load();
    g.show();
    QApplication::setActiveWindow(&g);
    g.btnOk->setFocus();
    QApplication::processEvents();
    QTest::keyClick(g.btnOk, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), g.btnOk);
    EXPECT_TRUE(g.isVisible()) << "Enter presses no button";
    g.close();
}

// Both small windows offer a close box only: no minimise or maximise box, and no resizing.
TEST_F(Janela, TheOptionsDialogAndThePreviewHaveACloseBoxOnly) {
    Abrir();
    CommonDialogCls dialogo;
    frmGerar g(modulo, dialogo, janela.get());
    auto* p = new frmPreview(modulo, janela->Quadros().picPreview(), janela.get());
    p->Form_Load();
    for (const QWidget* w : {static_cast<QWidget*>(&g), static_cast<QWidget*>(p)}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint)) << "without it the window manager's own buttons show";
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_TRUE(plat::TemSoBotaoFechar(*w)) << "the window type the window managers read as a close box only";
    }
    p->close();
}

// ---- Preview ----

TEST_F(Janela, PreviewSizePositionAndThumbnail) {
    Abrir();
    const struct {
        int colunas, linhas;
        QSize cliente;
    } casos[] = {{2, 6, {129, 152}}, {6, 2, {152, 65}}, {6, 4, {152, 104}}};
    for (const auto& c : casos) {
        modulo.Colunas = std::int16_t(c.colunas);
        modulo.Linhas = std::int16_t(c.linhas);
        auto* p = new frmPreview(modulo, janela->Quadros().picPreview(), janela.get());
        p->Form_Load();
        EXPECT_EQ(p->size(), c.cliente);
        const QPoint o = OrigemMiniatura(c.cliente, c.colunas, c.linhas);
        const QImage& img = p->Fundo->Image();
        EXPECT_EQ(Px(img, o.x() - 3, o.y() + 5), Cor(plat::vbButtonShadow));
        EXPECT_EQ(Px(img, o.x() - 4, o.y() + 5), Cor(plat::vb3DHighlight));
        const QImage& mini = janela->Quadros().picPreview().Image();
        for (int y = 0; y < c.linhas * 24; y += 5)
            for (int x = 0; x < c.colunas * 24; x += 5) ASSERT_EQ(Px(img, o.x() + x, o.y() + y), Px(mini, x, y));
        p->close();
    }
    modulo.PreviewLeft = 5000;
    modulo.PreviewTop = 100;
    auto* p = new frmPreview(modulo, janela->Quadros().picPreview(), janela.get());
    p->Form_Load();
    EXPECT_EQ(p->pos(), QPoint(56, 100));
    p->close();
}

TEST_F(Janela, MovedPreviewKeepsItsPlaceAcrossARestart) {
    Abrir();
    janela->mnuJogoVisualizar_Click();
    auto* p = janela->findChild<frmPreview*>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pos(), QPoint(56, 72));
    p->move(200, 150);
    p->Form_Deactivate();
    QApplication::processEvents();
    EXPECT_EQ(modulo.PreviewLeft, 200);
    EXPECT_EQ(modulo.PreviewTop, 150);
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    janela->close();
    janela.reset();
    DazoveModulo outro;
    frmDazove j(outro);
    fakes.random.Script({0.0f});
    j.Form_Load();
    EXPECT_EQ(outro.PreviewLeft, 200);
    EXPECT_EQ(outro.PreviewTop, 150);
    j.tmrHora.SetEnabled(false);
    j.close();
}

// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        // A picture of the medium level, the one a first start opens.
        QDir(fakes.shell.programFolder).mkpath(QStringLiteral("Medio"));
        QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/Medio/Farol.jpg",
                    fakes.shell.programFolder + "/Medio/Farol.jpg");
        fakes.random.Script({0.999f});
        avisar();
        DazoveModulo modulo;
        frmDazove janela(modulo);
        janela.Form_Load();
        EXPECT_TRUE(janela.isVisible());
        janela.tmrHora.SetEnabled(false);  // no game under way to offer to save
        EXPECT_TRUE(janela.close());
    }, {}, true});
}

}  // namespace
