// Hints, giving up and restarting: the picks, the question and its penalty, the easy hint's steps and the grid it
// puts back, the sounds and what each answer does to the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <stdexcept>

#include "controls/HotMenuCtl.h"
#include "platform/PictureBox.h"
#include "statusbar/ContornoCtl.h"
#include "testing/Fakes.h"
#include "wordsearch/ArquivoCPE.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Dicas.h"
#include "wordsearch/SalvosRuvuzeze.h"
#include "wordsearch/tests/JogoExemplo.h"

using namespace ruvuzeze;
using plat::testing::Prompt;

namespace {

QByteArray Wav(const QString& nome) {
    QFile f(":/OUTROS/" + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DicasTeste : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        salvos = new SalvosRuvuzeze(*janela);
        dicas = new Dicas(*janela, *salvos);
        janela->ganchos.ExibirCP = [this] { ++redesenhos; };
        ASSERT_TRUE(janela->Form_Load());
        fakes.clock.SetTimeOfDay(40000);
        InstalarJogoCPE(modulo, teste::JogoExemplo(), plat::Timer());
        modulo.JogoIniciado = true;
        modulo.Alterado = true;
        janela->Picture1->setEnabled(true);
        janela->menuEditar_Click();
    }
    // Records each drawn cell and paints it, so that putting the grid back shows.
    void GravarCelulas() {
        dicas->desenharCelula = [this](int c, int r, bool achada) {
            desenhadas.push_back({c, r, achada, janela->isEnabled(), fakes.pause.sleeps.size()});
            janela->Picture1->Image().setPixel(c, r, 0xff00ff);
        };
    }
    struct Desenho {
        int c, r;
        bool achada, habilitada;
        size_t esperas;
    };

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    SalvosRuvuzeze* salvos = nullptr;
    Dicas* dicas = nullptr;
    int redesenhos = 0;
    std::vector<Desenho> desenhadas;
};

}  // namespace

TEST(RegrasDicas, TheQuestionNamesThePenaltyOfTheDifficulty) {
    EXPECT_EQ(PerguntaDica(1), "Seu tempo será acrescido em 1 minuto!\r\rVocê deseja continuar?");
    EXPECT_EQ(PerguntaDica(2), "Seu tempo será acrescido em 2 minutos!\r\rVocê deseja continuar?");
    EXPECT_EQ(PerguntaDica(3), "Seu tempo será acrescido em 3 minutos!\r\rVocê deseja continuar?");
}

TEST(RegrasDicas, ThePicksSkipFoundWordsAndRoundAsTheyDo) {
    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    InstalarJogoCPE(modulo, teste::JogoExemplo(), 0);  // words 3 and 30 found
    // The easy pick: fraction × 30 + 1, rounded half to even (8.5 to 8, 23.5 to 24), held within 1 to 30.
    for (const auto& [r, n] : {std::pair{0.0f, 1}, {0.25f, 8}, {0.5f, 16}, {0.75f, 24}}) {
        fakes.random.Script({r});
        EXPECT_EQ(PalavraDicaFacil(modulo, fakes.random), n) << r;
    }
    // Found words are drawn again: 3 is found, and 31 falls to 30, found too.
    fakes.random.Script({0.0667f, 0.99f, 0.1f});
    EXPECT_EQ(PalavraDicaFacil(modulo, fakes.random), 4);
    modulo.RuvuzezeCP(30).Achou = false;
    fakes.random.Script({0.99f});
    EXPECT_EQ(PalavraDicaFacil(modulo, fakes.random), 30);
    modulo.RuvuzezeCP(30).Achou = true;
    // The other pick: fraction × 300, rounded half to even (37.5 to 38, 112.5 to 112), modulo 30, plus 1.
    for (const auto& [r, n] : {std::pair{0.0f, 1}, {0.5f, 1}, {0.0117f, 5}, {0.125f, 9}, {0.375f, 23}}) {
        fakes.random.Script({r});
        EXPECT_EQ(PalavraDica(modulo, fakes.random), n) << r;
    }
    fakes.random.Script({0.0983f, 0.008f, 0.012f});
    EXPECT_EQ(PalavraDica(modulo, fakes.random), 5) << "30 and 3 are found";

    // With one word left, both picks find it.
    for (int n = 1; n <= NumPalavras; ++n) modulo.RuvuzezeCP(n).Achou = n != 17;
    EXPECT_EQ(PalavraDicaFacil(modulo, fakes.random), 17);
    EXPECT_EQ(PalavraDica(modulo, fakes.random), 17);
    modulo.RuvuzezeCP(17).Achou = true;
    EXPECT_EQ(PalavraDicaFacil(modulo, fakes.random), 0);
    EXPECT_EQ(PalavraDica(modulo, fakes.random), 0);
}

TEST(RegrasDicas, TheGiveUpSoundFollowsTheClock) {
    for (const auto& [s, nome] : {std::pair{0.0f, "DESISTIR1"}, {1.0f, "DESISTIR2"}, {1.5f, "DESISTIR3"},
                                  {2.5f, "DESISTIR3"}, {3.4f, "DESISTIR4"}, {86399.0f, "DESISTIR4"}})
        EXPECT_EQ(SomDesistir(s), nome) << s;
}

TEST_F(DicasTeste, NoToTheHintCostsNothingAndYesMovesTheClockByTheDifficulty) {
    for (const int d : {1, 2, 3}) {
        modulo.Dificuldade = static_cast<std::uint8_t>(d);
        const float antes = modulo.TempoInicial;
        const size_t esperas = fakes.pause.sleeps.size();
        fakes.dialogs.ExpectMsgBox(plat::vbNo, PerguntaDica(d));
        janela->Acao("menuEditarDica")->trigger();
        EXPECT_EQ(fakes.dialogs.Last().title, "Exibir dica");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNo);
        EXPECT_EQ(modulo.TempoInicial, antes);
        EXPECT_EQ(fakes.pause.sleeps.size(), esperas) << "nothing shown";

        fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaDica(d));
        dicas->menuEditarDica_Click();
        EXPECT_EQ(modulo.TempoInicial, antes - 60 * d);
        EXPECT_TRUE(janela->isEnabled());
    }
    EXPECT_TRUE(modulo.Alterado) << "a hint is no save";
}

TEST_F(DicasTeste, TheEasyHintLightsTheWordCellByCellAndPutsTheGridBack) {
    modulo.Dificuldade = 1;
    GravarCelulas();
    QImage& imagem = janela->Picture1->Image();
    imagem.fill(0x123456);
    imagem.setPixel(5, 5, 0xabcdef);  // a mark already on the grid
    const QImage antes = imagem.copy();
    fakes.random.Script({0.4f});  // 0.4 × 30 + 1 = 13: OCEANO, row 13
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    dicas->menuEditarDica_Click();

    ASSERT_EQ(desenhadas.size(), 12u);
    for (int i = 0; i < 6; ++i) {
        const Desenho& aceso = desenhadas[static_cast<size_t>(i)];
        const Desenho& apagado = desenhadas[static_cast<size_t>(11 - i)];
        EXPECT_EQ(std::pair(aceso.c, aceso.r), std::pair(i + 1, 13));
        EXPECT_TRUE(aceso.achada);
        EXPECT_EQ(std::pair(apagado.c, apagado.r), std::pair(i + 1, 13)) << "switched off from the last letter back";
        EXPECT_FALSE(apagado.achada);
    }
    for (size_t i = 0; i < desenhadas.size(); ++i) {
        EXPECT_FALSE(desenhadas[i].habilitada) << "the window is disabled while the hint runs";
        EXPECT_EQ(desenhadas[i].esperas, i + 1) << "each cell after its wait";
    }
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>(12, 330));
    EXPECT_GE(fakes.pause.doEventsCount, 12);
    EXPECT_TRUE(janela->Picture1->Image() == antes) << "pixel for pixel";
    EXPECT_TRUE(janela->isEnabled());
}

TEST_F(DicasTeste, TheOtherHintsBlinkADiscOnTheFirstLetterFiveTimes) {
    sb::ContornoCtl* contorno = janela->ContornoCtl;
    modulo.Dificuldade = 3;
    modulo.TamanhoCelula = 19;
    modulo.TelaCP.CorMouse = 0x00ff00;
    modulo.TelaCP.Contorno = false;  // the line setting does not matter
    std::vector<bool> aceso;
    fakes.pause.onLoop = [&] { aceso.push_back(!contorno->isHidden()); };
    fakes.random.Script({0.0117f});  // word 5, LIVRO, from column 1 of row 5
    fakes.dialogs.ExpectMsgBox(plat::vbYes, PerguntaDica(3));
    dicas->menuEditarDica_Click();

    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{200, 100, 200, 100, 200, 100, 200, 100, 200, 100}));
    std::vector<bool> esperado;
    for (int i = 0; i < 5; ++i) esperado.insert(esperado.end(), {true, true, false, false});
    EXPECT_EQ(aceso, esperado);
    // The centre (9.5, 85.5) less the radius 8, rounded half to even: 2 and 78 (77.5).
    EXPECT_EQ(contorno->Raio(), 8);
    EXPECT_EQ(contorno->ClipLeft(), 2);
    EXPECT_EQ(contorno->ClipTop(), 78);
    EXPECT_EQ(contorno->geometry(), QRect(2, 78, 16, 16));
    EXPECT_EQ(contorno->BackColor(), 0x00ff00u);
    EXPECT_TRUE(contorno->LeftDown());
    EXPECT_TRUE(contorno->isHidden());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(modulo.TempoInicial, 40000 - 690 - 180);
}

TEST_F(DicasTeste, AFailureInTheEasyHintIsReportedAndPlayGoesOn) {
    modulo.Dificuldade = 1;
    janela->Picture1->Image().fill(0x123456);
    const QImage antes = janela->Picture1->Image().copy();
    int chamadas = 0;
    dicas->desenharCelula = [&](int c, int r, bool) {
        janela->Picture1->Image().setPixel(c, r, 0);
        if (++chamadas == 3) throw std::runtime_error("falhou");
    };
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!");
    dicas->menuEditarDica_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Exibir dica");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
    EXPECT_TRUE(janela->Picture1->Image() == antes);
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_FALSE(fakes.exit.ended);
    EXPECT_TRUE(modulo.JogoIniciado);
}

TEST_F(DicasTeste, NoHintWithoutAWordToFindOrWhileOneRuns) {
    MostrarSolucao(modulo);
    dicas->menuEditarDica_Click();  // the shortcut after the last word, before the menu was opened again
    InstalarJogoCPE(modulo, teste::JogoExemplo(), plat::Timer());
    janela->setEnabled(false);
    dicas->menuEditarDica_Click();
    janela->setEnabled(true);
    modulo.JogoIniciado = false;
    dicas->menuEditarDica_Click();
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
}

TEST_F(DicasTeste, GivingUpShowsTheSolutionOrClosesTheGameWithoutAskingToSave) {
    // Cancel does nothing.
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, "Você deseja ver a solução do jogo?");
    janela->Acao("menuEditarDesistir")->trigger();
    EXPECT_EQ(fakes.dialogs.Last().title, "Desistir");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNoCancel);
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(modulo.Alterado);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 2);

    // Yes: every word found and drawn, the sound of the clock, nothing left to save; the clock stays.
    fakes.clock.SetTimeOfDay(40001);
    const float inicio = modulo.TempoInicial;
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    dicas->menuEditarDesistir_Click();
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], Wav("DESISTIR2"));
    EXPECT_FALSE(modulo.Alterado);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 30);
    for (const PalavraCP& p : modulo.RuvuzezeCP) EXPECT_TRUE(p.Achou);
    EXPECT_TRUE(janela->Label1[17]->font().strikeOut());
    EXPECT_EQ(redesenhos, 1);
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_EQ(modulo.TempoInicial, inicio);

    // No, on a changed game: it closes without the save question.
    ReiniciarJogo(modulo, plat::Timer());
    modulo.Alterado = true;
    modulo.ComSom = false;
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    dicas->menuEditarDesistir_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.sound.played.size(), 1u) << "sound off";
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_TRUE(janela->HotMenuCtl->isVisible());
}

TEST_F(DicasTeste, RestartingAsksOnlyWhenWordsWereFoundAndStartsTheClockAgain) {
    // A "No" keeps the found words.
    fakes.dialogs.ExpectMsgBox(plat::vbNo, "Você realmente deseja reinicializar este zovu-zudadore?");
    janela->Acao("menuEditarReiniciar")->trigger();
    EXPECT_EQ(fakes.dialogs.Last().title, "Zovu-Zudadore 5.0");
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNo);
    EXPECT_EQ(modulo.RuvuzezeAchadas, 2);
    EXPECT_TRUE(fakes.sound.played.empty());

    // After hints, Yes clears the marks and the penalties.
    modulo.TempoInicial -= 360;
    fakes.clock.SetTimeOfDay(41000);
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    dicas->menuEditarReiniciar_Click();
    EXPECT_EQ(modulo.RuvuzezeAchadas, 0);
    for (const PalavraCP& p : modulo.RuvuzezeCP) EXPECT_FALSE(p.Achou);
    EXPECT_FALSE(janela->Label1[3]->font().strikeOut());
    EXPECT_EQ(modulo.TempoInicial, 41000);
    EXPECT_EQ(redesenhos, 1);
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], Wav("DESISTIR1"));
    EXPECT_TRUE(modulo.Alterado) << "restarting is no save";

    // With nothing found it asks nothing, but plays and restarts the clock all the same.
    fakes.clock.SetTimeOfDay(41500);
    dicas->menuEditarReiniciar_Click();
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.sound.played.size(), 2u);
    EXPECT_EQ(modulo.TempoInicial, 41500);
}

TEST(DicaFacilNaGrade, TheWordLightsUpOnTheGridAndTheGridComesBackPixelForPixelInEveryStyle) {
    for (const int tipo : {1, 2, 3, 7}) {
        SCOPED_TRACE(tipo);
        plat::testing::FakeServices fakes;
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
        CPmodulo modulo;
        CacaRuvuzeze janela(modulo);
        Dicas* dicas = new Dicas(janela, *new SalvosRuvuzeze(janela));
        ASSERT_TRUE(janela.Form_Load());
        InstalarJogoCPE(modulo, teste::JogoExemplo(), plat::Timer());
        modulo.JogoIniciado = true;
        modulo.Dificuldade = 1;
        modulo.TelaCP.Tipo = static_cast<std::uint8_t>(tipo);
        janela.ExibirCP();  // words 3 and 30 marked
        const QImage antes = janela.Picture1->Image().copy();
        int mudancas = 0;
        fakes.pause.onLoop = [&] { mudancas += janela.Picture1->Image() != antes; };
        fakes.random.Script({0.4f});
        fakes.dialogs.ExpectMsgBox(plat::vbYes);
        dicas->menuEditarDica_Click();
        EXPECT_TRUE(janela.Picture1->Image() == antes);
        if (tipo <= 3)
            EXPECT_GT(mudancas, 0) << "the lit cells show";
        else
            EXPECT_EQ(mudancas, 0) << "a style value that draws nothing";
    }
}
