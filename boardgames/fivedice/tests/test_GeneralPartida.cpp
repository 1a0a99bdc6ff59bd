// The five-dice game through its window: turn order, the name box, the end of a game and the hidden entry.
#include <QApplication>
#include <QPushButton>

#include "boardgames/fivedice/tests/GeneralTeste.h"
#include "testing/PaintWatch.h"

using namespace general;
using namespace general::teste;

namespace {

using PartidaGeneral = JanelaGeneral;

TEST_F(PartidaGeneral, NamesInTheOuterBoxesAlternateAndLeaveTheMiddleColumnEmpty) {
    Iniciar({QStringLiteral("Ana"), QStringLiteral("  "), QStringLiteral(" Caio ")}, 2, QStringLiteral("12345"));
    EXPECT_EQ(modulo.NomeJogador[1], "");
    EXPECT_EQ(modulo.NomeJogador[2], "Caio");
    EXPECT_EQ(modulo.partida.JogadorDaVez, 2);
    EXPECT_EQ(modulo.partida.JogadorConcluiu, (std::array<bool, 3>{false, true, false}));
    std::vector<int> vezes;
    for (int k = 0; k < 4; ++k) {
        vezes.push_back(modulo.partida.JogadorDaVez);
        Escolher(13);
        if (!janela->Command1->isEnabled()) Escolher(k);
        Aceitar();
        // The name box moves to the new mover's column.
        const int p = modulo.partida.JogadorDaVez;
        EXPECT_GE(janela->Picture9->x(), p * 112 + 128);
        EXPECT_LE(janela->Picture9->x() + janela->Picture9->width(), p * 112 + 240);
    }
    EXPECT_EQ(vezes, (std::vector<int>{2, 0, 2, 0}));
    EXPECT_TRUE(SoBranco(Folha(), QRect(112 + 128, 8, 112, 21)));
    EXPECT_TRUE(SoBranco(Folha(), QRect(112 + 165, 137, 33, 16)));
    EXPECT_TRUE(SoBranco(Folha(), QRect(112 + 165, 290, 33, 22)));
    for (int r = 0; r < 16; ++r) EXPECT_EQ(modulo.partida.Celula(r, 1), r == 6 || r == 15 ? 0 : -1);
}

TEST_F(PartidaGeneral, OnePlayerMovesAgainAndKeepsTheNameBoxFromTheFirstTurn) {
    IniciarSo(QStringLiteral("Bia"), QStringLiteral("12345"));
    const QImage caixa = janela->Picture9->Image().copy();
    const QRect onde = janela->Picture9->geometry();
    // Drawn once: painting over it shows that the next turns leave it alone.
    janela->Picture9->Line(0, 0, 3, 3, plat::RGB(255, 0, 0), plat::PictureBox::BoxFilled);
    Escolher(12);
    Aceitar();
    EXPECT_EQ(modulo.partida.JogadorDaVez, 0);
    EXPECT_EQ(janela->Picture7Tag, "2");
    EXPECT_TRUE(janela->Picture9->isVisibleTo(janela->Picture3));
    EXPECT_EQ(janela->Picture9->geometry(), onde);
    EXPECT_EQ(Pixel(janela->Picture9->Image(), 1, 1), 0xFF0000u);
    EXPECT_EQ(Pixel(caixa, 1, 1), 0xC0C0C0u);  // its outline
    EXPECT_EQ(Pixel(caixa, caixa.width() - 1, 20), 0x808080u);  // and its shadow
}

TEST_F(PartidaGeneral, NamesTooWideAreDrawnSmallerAndTheBoxMeetsTheColumnsRightEdge) {
    const QString longo = QStringLiteral("WWWWWWWWWWWWWWWW");
    Iniciar({QString(), longo, QStringLiteral("Al")}, 1, QStringLiteral("12345"));
    ASSERT_EQ(modulo.partida.JogadorDaVez, 1);
    const QRect caixa = janela->Picture9->geometry();
    EXPECT_GT(caixa.width(), 112);
    EXPECT_EQ(caixa.right(), 112 + 128 + 111);
    // The header name stays within its cleared band.
    EXPECT_TRUE(SoBranco(Folha(), QRect(112 + 128 - 4, 8, 3, 21)));
}

TEST_F(PartidaGeneral, OnePlayerEndsWithTheMessageByTheTotal) {
    struct Caso { const Jogada* plano; int total; const char* texto; const char* titulo; };
    const Caso casos[] = {
        {Maximo, 425, "Você venceu, Ana!", "Ótimo"},
        {Quase, 249, "Você perdeu, Ana!\r\rA pontuação mínima é 250.", "Vovodir 2.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        janela.reset();
        IniciarSo(QStringLiteral("Ana"), QString::fromLatin1(c.plano[0].dados));
        Escolher(c.plano[0].linha);
        Aceitar();
        for (int k = 1; k < 12; ++k) Jogar(c.plano[k].linha, QString::fromLatin1(c.plano[k].dados));
        EXPECT_FALSE(janela->Timer1->Enabled());
        Forcar(QString::fromLatin1(c.plano[12].dados));
        Escolher(c.plano[12].linha);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8(c.texto));
        Aceitar();
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Last().title, QString::fromUtf8(c.titulo));
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation);
        EXPECT_EQ(modulo.partida.Celula(15, 0), c.total);
        // Idle again: grey lamps, no rolls left, no markers, the final sheet kept.
        EXPECT_TRUE(janela->Timer1->Enabled());
        EXPECT_TRUE(janela->Picture7Tag.isEmpty());
        for (int r = 0; r <= 14; ++r) EXPECT_TRUE(SoBranco(Folha(), QRect(24, r * 17 + 40, 5, 8))) << r;
        EXPECT_TRUE(TemCor(Folha(), QRect(165, 290, 33, 22), 0xFF0000));
        Escolher(0);
        EXPECT_FALSE(EtiquetaVisivel());
    }
}

TEST_F(PartidaGeneral, TheLastScoreAndTheDarkLampsAreOnScreenBeforeTheEndMessage) {
    IniciarSo(QStringLiteral("Ana"), QString::fromLatin1(Maximo[0].dados));
    Escolher(Maximo[0].linha);
    Aceitar();
    for (int k = 1; k < 12; ++k) Jogar(Maximo[k].linha, QString::fromLatin1(Maximo[k].dados));
    Forcar(QString::fromLatin1(Maximo[12].dados));
    Escolher(Maximo[12].linha);
    // The window gets its first paint, as the event loop gives it on screen.
    QApplication::processEvents();
    plat::testing::ScreenCheckingDialogs caixas({janela->Picture3, janela->Picture7});
    caixas.ExpectMsgBox(plat::vbOK, QStringLiteral("Você venceu, Ana!"));
    Aceitar();
    EXPECT_EQ(caixas.Pending(), 0u);
    EXPECT_EQ(caixas.upToDate, std::vector<bool>{true});
}

TEST_F(PartidaGeneral, TwoPlayersEndWithTheBestTotalAndTheWinnerOrATie) {
    struct Caso { const Jogada* ana; const Jogada* beto; const char* texto; };
    const Caso casos[] = {
        {Quase, Maximo, "425 pontos.\r\rVocê venceu, Beto!"},
        {Quase, Quase, "249 pontos.\r\rEmpatou!           "},
    };
    for (const Caso& c : casos) {
        janela.reset();
        Iniciar({QStringLiteral("Ana"), QStringLiteral("Beto"), QString()}, 0, QString::fromLatin1(c.ana[0].dados));
        std::array<int, 3> feitas{1, 0, 0};
        Escolher(c.ana[0].linha);
        Aceitar();
        const std::array<const Jogada*, 3> planos{c.ana, c.beto, nullptr};
        for (int k = 1; k < 25; ++k) JogarVez(planos, feitas);
        JogarVez(planos, feitas, QString::fromUtf8(c.texto));
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Last().title, "Vovodir 2.0");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation);
        EXPECT_TRUE(janela->Timer1->Enabled());
    }
}

TEST_F(PartidaGeneral, TheHiddenEntrySetsTheDiceAndCountsAsTheFirstRoll) {
    IniciarSo(QStringLiteral("Ana"), QStringLiteral("11111"));
    janela->Picture1_MouseDown(0, 1, 0, 5, 5);
    RoteiroDoSorteio({3});
    janela->Command2_Click();
    ASSERT_EQ(janela->Picture7Tag, "1");
    fakes.pause.sleeps.clear();
    Forcar(QStringLiteral("12345"));
    const plat::testing::Prompt& pedido = fakes.dialogs.Last();
    EXPECT_EQ(pedido.kind, plat::testing::Prompt::Kind::InputBox);
    EXPECT_EQ(pedido.text, QString::fromUtf8("Digite os números:"));
    EXPECT_EQ(pedido.title, "Criar Resultado");
    EXPECT_EQ(pedido.file.initialName, "66666");
    EXPECT_EQ(modulo.Dado, (Faces{0, 1, 2, 3, 4}));
    EXPECT_TRUE(modulo.ResultadoCriado.isEmpty());
    // No tumbling steps: only the marked, pressed and full looks.
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{500, 120}));
    EXPECT_EQ(janela->Picture7Tag, "2");
    Escolher(12);
    EXPECT_EQ(janela->Picture8Tag, "P012V060");

    // Refused answers beep and change nothing; so do other buttons and keys, and a click while no game runs.
    const Faces antes = modulo.Dado;
    int beeps = fakes.sound.beeps;
    for (const char* resposta : {"12305", "77777", "", "abc", "1234", "123456"}) {
        Forcar(QString::fromLatin1(resposta));
        EXPECT_EQ(fakes.sound.beeps, ++beeps) << resposta;
        EXPECT_EQ(modulo.Dado, antes);
        EXPECT_EQ(janela->Picture7Tag, "2");
    }
    const size_t pedidos = fakes.dialogs.Shown().size();
    janela->Picture7_MouseDown(plat::vbLeftButton, Todas, 5, 5);
    janela->Picture7_MouseDown(plat::vbRightButton, plat::vbShiftMask | plat::vbCtrlMask, 5, 5);
    EXPECT_EQ(fakes.dialogs.Shown().size(), pedidos);
}

TEST_F(PartidaGeneral, TheHiddenEntryIsOffWhileNoGameRuns) {
    Iniciar({});
    janela->Picture7_MouseDown(plat::vbRightButton, Todas, 5, 5);
    EXPECT_TRUE(fakes.dialogs.Shown().size() == 1u);  // only the players dialog
    EXPECT_EQ(fakes.sound.beeps, 0);
}

TEST_F(PartidaGeneral, NewDuringAGameDropsTheChoiceAndCancelKeepsTheGame) {
    IniciarSo(QStringLiteral("Ana"), QStringLiteral("12345"));
    Escolher(12);
    ASSERT_TRUE(EtiquetaVisivel());
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* d = qobject_cast<Jogadores*>(w);
        EXPECT_EQ(d->Text1[0]->text(), "Ana");
        EXPECT_TRUE(d->Command1->isEnabled());
        d->Command2_Click();
        return 0;
    });
    janela->menuJogoNovo_Click();
    EXPECT_FALSE(EtiquetaVisivel());
    EXPECT_FALSE(janela->Command1->isEnabled());
    EXPECT_FALSE(janela->Timer1->Enabled());
    EXPECT_EQ(janela->Picture7Tag, "2");
    Escolher(12);
    EXPECT_TRUE(EtiquetaVisivel());

    // OK drops the running game at once for a new one.
    Aceitar();
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* d = qobject_cast<Jogadores*>(w);
        d->Text1[1]->setText(QStringLiteral("Beto"));
        modulo.ResultadoCriado = QStringLiteral("66666");
        d->Command1_Click();
        return 1;
    });
    janela->menuJogoNovo_Click();
    EXPECT_EQ(modulo.partida.Celula(12, 0), -1);
    EXPECT_EQ(modulo.Dado, (Faces{5, 5, 5, 5, 5}));
    EXPECT_TRUE(SoBranco(Folha(), QRect(165, 12 * 17 + 35, 33, 16)));
}

}  // namespace
