// The unscrambler's window: start-up, seat keys and clicks, buzzes with scripted answers, balloons and their
// flight, the end dialog, the word replacement, the hidden key, the hints and a failing word file.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "controls/ConfiguracaoPrograma.h"
#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "controls/NovoJogo.h"
#include "platform/PictureBox.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"
#include "testing/TeclasMenu.h"
#include "wordgames/unscrambler/Regras.h"
#include "wordgames/unscrambler/Shuffrel.h"
#include "wordgames/unscrambler/assets/Recursos.h"

using namespace shuffrel;

namespace {

const QRgb Ceu = qRgb(192, 227, 249);
QImage Figura(std::string_view n) {
    return QImage(QString::fromUtf8(n.data(), qsizetype(n.size()))).convertToFormat(QImage::Format_RGB32);
}

// The area of img at (x, y) equals the whole of fonte.
::testing::AssertionResult Igual(const QImage& img, int x, int y, const QImage& fonte) {
    for (int j = 0; j < fonte.height(); ++j)
        for (int i = 0; i < fonte.width(); ++i)
            if ((img.pixel(x + i, y + j) | 0xFF000000u) != (fonte.pixel(i, j) | 0xFF000000u))
                return ::testing::AssertionFailure() << "differs at " << x + i << "," << y + j;
    return ::testing::AssertionSuccess();
}
::testing::AssertionResult ColunaVazia(const QImage& img, int p) {
    for (int y = 0; y < 256; ++y)
        for (int x = 128 * p; x < 128 * p + 128; ++x)
            if ((img.pixel(x, y) | 0xFF000000u) != (Ceu | 0xFF000000u))
                return ::testing::AssertionFailure() << "drawn at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(fakes.shell.programFolder);
        Palavras({"CASA"});
    }
    void TearDown() override {
        if (janela && janela->isVisible()) janela->close();
    }
    void Palavras(const QStringList& palavras) {
        QFile f(fakes.shell.programFolder + "/Shuffrel.Dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& p : palavras) f.write(plat::PalavraComDicas{p, "Dica um", "Dica dois", "Dica tres"}.Encode());
    }
    void Nomes(const QStringList& nomes) {
        for (int i = 0; i < nomes.size(); ++i)
            fakes.settings.SaveSetting(ctl::NomeAplicativo, "Word Shuffrel 4.0", QString("Nome %1").arg(i), nomes[i]);
    }
    bool Abrir() {
        janela = std::make_unique<frmShuffrel>(modulo);
        return janela->Form_Load();
    }
    // The next answer dialog answers with resposta ("" gives up, "-" runs out of time).
    void Responder(const QString& resposta, bool* timerParado = nullptr) {
        fakes.dialogs.ExpectModal([this, resposta, timerParado](QWidget* w) {
            auto* d = qobject_cast<ctl::DigitarPalavra*>(w);
            EXPECT_NE(d, nullptr);
            if (timerParado) *timerParado = !janela->Timer1.Enabled();
            modulo.Retorno = resposta;
            d->done(QDialog::Accepted);
            return 1;
        });
    }
    void Mensagem(const QString& texto) { fakes.dialogs.ExpectMsgBox(plat::vbOK, texto); }
    // The end dialog: checks its line and answers Sim or Não.
    void Fim(const QString& linha, bool sim) {
        fakes.dialogs.ExpectModal([linha, sim](QWidget* w) {
            auto* d = qobject_cast<ctl::Final*>(w);
            EXPECT_NE(d, nullptr);
            EXPECT_EQ(d->Label1->text(), linha);
            sim ? d->Command1_Click() : d->Command2_Click();
            return 1;
        });
    }
    void Tecla(const QString& t, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(janela->lblPalavra, t[0].toLatin1(), m);
    }
    const QImage& Tela() const { return janela->picTela->Image(); }
    std::vector<int> Pausas() const { return fakes.pause.sleeps; }

    plat::testing::FakeServices fakes;
    ModuleShuffrel modulo;
    std::unique_ptr<frmShuffrel> janela;
};

const QString Errou1 = QString::fromUtf8("Você errou, Jogador 1!\r\rA palavra era, CASA.");

TEST_F(Janela, StartsWithTheTwoDefaultSeatsAndOnlyTheirColumnsDrawn) {
    ASSERT_TRUE(Abrir());
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Word Shuffrel 4.0");
    EXPECT_EQ(janela->centralWidget()->size(), QSize(633, 434));
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        const bool sentado = p == 1 || p == 3;
        EXPECT_EQ(janela->lblNome[p]->isVisible(), sentado);
        EXPECT_EQ(janela->lblNome[p]->isEnabled(), sentado);
        EXPECT_EQ(janela->imgBtn[p]->isVisible(), sentado);
        if (sentado)
            EXPECT_TRUE(Igual(Tela(), 128 * p, 98, Figura(recursos::Sacos[0])));
        else
            EXPECT_TRUE(ColunaVazia(Tela(), p));
    }
    EXPECT_EQ(janela->lblNome[1]->text(), "Jogador 1");
    EXPECT_EQ(janela->lblNome[3]->text(), "Jogador 2");
    EXPECT_FALSE(janela->Acao("menuJogoExibirDica")->isChecked());
    EXPECT_FALSE(janela->Label1->isVisible());
    EXPECT_FALSE(janela->Label3->isVisible());
    EXPECT_EQ(janela->Label3->text(), "CASA");
    EXPECT_NE(janela->lblPalavra->text(), "CASA");
    EXPECT_TRUE(janela->Timer1.Enabled());
    EXPECT_FALSE(janela->isMaximized());
    // Keys of empty seats, other digits and letters do nothing: no dialog is expected.
    for (const char* t : {"1", "5", "9", "2", "a", "C"}) Tecla(t);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);
}

TEST_F(Janela, AScreen480PixelsHighOpensMaximised) {
    fakes.screen.width = 640;
    fakes.screen.height = 480;
    ASSERT_TRUE(Abrir());
    EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized);
}

TEST_F(Janela, SeatKeysFromEitherKeyboardAndClicksBuzz) {
    ASSERT_TRUE(Abrir());
    bool parado = false;
    Responder("CASA", &parado);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Você acertou, Jogador 2!\r\rA palavra era, CASA."));
    QTest::keyClick(janela->lblPalavra, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_TRUE(parado) << "the hint timer stops while the answer dialog is open";
    EXPECT_EQ(fakes.dialogs.Last().title, QString::fromUtf8("Parabéns..."));
    EXPECT_EQ(modulo.Vidas[1], 2);
    EXPECT_EQ(modulo.Vidas[3], 3);
    EXPECT_TRUE(janela->Timer1.Enabled());
    Responder("");
    Mensagem(Errou1);
    QTest::mouseClick(janela->imgBtn[1], Qt::LeftButton);
    Responder("-");
    Mensagem(Errou1);
    QTest::mouseClick(janela->lblNome[1], Qt::LeftButton);
    EXPECT_EQ(modulo.Vidas[1], 0);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, WrongAnswersRaiseTheBalloonAndTheFourthFliesItAwayAndTheOtherWins) {
    Palavras({"CASA"});
    ASSERT_TRUE(Abrir());
    for (int perdas = 1; perdas <= 3; ++perdas) {
        Responder(perdas == 2 ? QString::fromUtf8("CÁSA") : "BOLA");
        Mensagem(Errou1);
        Tecla("3");
        EXPECT_EQ(fakes.dialogs.Last().title, "Word Shuffrel 4.0");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation);
        const int c = 3 - perdas;
        EXPECT_TRUE(Igual(Tela(), 128, 16 * c + 50, Figura(recursos::Sacos[static_cast<size_t>(3 - c)]))) << perdas;
        EXPECT_TRUE(Igual(Tela(), 384, 98, Figura(recursos::Sacos[0])));
    }
    EXPECT_TRUE(Pausas().empty());
    Responder("BOLA");
    Mensagem(Errou1);
    Fim(QString::fromUtf8("Você venceu, Jogador 2!"), false);
    Tecla("3");
    EXPECT_EQ(Pausas(), (std::vector<int>{300, 292, 284, 276, 268, 260, 252}));
    EXPECT_TRUE(ColunaVazia(Tela(), 1));
    EXPECT_TRUE(janela->lblNome[1]->isVisible());
    EXPECT_FALSE(janela->lblNome[1]->isEnabled());
    EXPECT_FALSE(janela->imgBtn[1]->isVisible());
    // After Não: the game is over, nothing answers, the timer stays stopped.
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_FALSE(janela->Timer1.Enabled());
    Tecla("7");
    QTest::mouseClick(janela->imgBtn[3], Qt::LeftButton);
    QTest::mouseClick(janela->lblPalavra, Qt::LeftButton);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 9u);
}

TEST_F(Janela, EachFlightFrameIsDrawnInPlace) {
    ASSERT_TRUE(Abrir());
    modulo.Vidas[1] = Fora;
    std::vector<QImage> quadros;
    fakes.pause.onLoop = [&] { quadros.push_back(Tela().copy(128, 0, 128, 256)); };
    janela->AniBalao("1");
    ASSERT_EQ(quadros.size(), 7u);
    const int xs[] = {0, 24, 16, 12, 10, 9}, ys[] = {30, 15, 0, 4, 4, 4};
    for (size_t f = 0; f < 6; ++f) EXPECT_TRUE(Igual(quadros[f], xs[f], ys[f], Figura(recursos::Voo[f]))) << f;
}

TEST_F(Janela, ARightAnswerFliesEveryBalloonAtZeroTogetherAndSimStartsAgain) {
    Nomes({"Ana", "Bia", "Caio"});
    ASSERT_TRUE(Abrir());
    modulo.Vidas = {0, 0, 0, 3, 3};
    Responder("casa");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Você acertou, Ana!\r\rA palavra era, CASA."));
    Fim(QString::fromUtf8("Você venceu, Ana!"), true);
    Tecla("1");
    EXPECT_EQ(Pausas().size(), 7u) << "one flight for both";
    // Sim: the same names, every balloon back at 3, the timer running.
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_TRUE(janela->Timer1.Enabled());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(modulo.Vidas[p], 3);
        EXPECT_TRUE(janela->lblNome[p]->isEnabled());
        EXPECT_TRUE(Igual(Tela(), 128 * p, 98, Figura(recursos::Sacos[0])));
    }
}

TEST_F(Janela, ClickingTheWordAsksToReplaceIt) {
    Palavras({"CASA", "BOLA"});
    fakes.random.Script({0.0f, 0.5f, 0.5f, 0.0f});
    ASSERT_TRUE(Abrir());
    fakes.dialogs.ExpectMsgBox(plat::vbNo, QString::fromUtf8("Você deseja substituir a palavra?"));
    QTest::mouseClick(janela->lblPalavra, Qt::LeftButton);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbYesNo | plat::vbQuestion);
    EXPECT_EQ(fakes.dialogs.Last().title, "Word Shuffrel 4.0");
    const QString antes = modulo.RuvuzezEorteada;
    fakes.random.Script({antes == "CASA" ? 0.0001f : 0.0f});
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    QTest::mouseClick(janela->lblPalavra, Qt::LeftButton);
    EXPECT_NE(modulo.RuvuzezEorteada, antes);
    EXPECT_EQ(janela->Label3->text(), modulo.RuvuzezEorteada);
    EXPECT_EQ(modulo.Vidas[1], 3);
    EXPECT_TRUE(janela->Timer1.Enabled());
}

// After Alt+J and Escape twice the menu bar keeps the focus; a seat key still buzzes, the hidden key still acts.
TEST_F(Janela, SeatKeysAndTheHiddenKeyAfterKeyboardUseOfTheMenus) {
    ASSERT_TRUE(Abrir());
    ASSERT_TRUE(plat::testing::MostrarAtiva(*janela));
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    Responder("");
    Mensagem(Errou1);
    plat::testing::Teclar(*janela, Qt::Key_3);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u) << "3 is the second seat's key";
    ASSERT_EQ(plat::testing::FocoNaBarraPeloTeclado(*janela), QChar('j'));
    plat::testing::Teclar(*janela, Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(plat::testing::MenuAberto(), nullptr);
    EXPECT_TRUE(janela->Label3->isVisible());
}

TEST_F(Janela, TheHiddenKeyNeedsAllThreeModifiers) {
    ASSERT_TRUE(Abrir());
    const Qt::KeyboardModifiers todos = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(janela->lblPalavra, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(janela->lblPalavra, Qt::Key_F, Qt::ShiftModifier);
    EXPECT_FALSE(janela->Label3->isVisible());
    QTest::keyClick(janela->lblPalavra, Qt::Key_F, todos);
    EXPECT_TRUE(janela->Label3->isVisible());
    QTest::keyClick(janela->lblPalavra, Qt::Key_F, todos);
    EXPECT_FALSE(janela->Label3->isVisible());
}

TEST_F(Janela, HintsChangeEvery8SecondsAndTheMenuShowsThem) {
    ASSERT_TRUE(Abrir());
    janela->Acao("menuJogoExibirDica")->trigger();
    EXPECT_TRUE(janela->Acao("menuJogoExibirDica")->isChecked());
    EXPECT_TRUE(janela->Label1->isVisible());
    EXPECT_TRUE(janela->imgDica->isVisible());
    fakes.random.Script({0.01f, 0.02f});
    fakes.timers.Advance(7999);
    fakes.timers.Advance(1);
    EXPECT_EQ(janela->Label1->text(), "Dica: Dica dois");
    fakes.timers.Advance(8000);
    EXPECT_EQ(janela->Label1->text(), "Dica: Dica tres");
    janela->Acao("menuJogoExibirDica")->trigger();
    EXPECT_FALSE(janela->Label1->isVisible());
    EXPECT_FALSE(janela->imgDica->isVisible());
    EXPECT_FALSE(janela->Acao("menuJogoExibirDica")->isChecked());
}

TEST_F(Janela, NovoHoldsTheTimerAndItsOkStartsAGameWithTheNewSeats) {
    ASSERT_TRUE(Abrir());
    bool parado = false;
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* d = qobject_cast<ctl::NovoJogo*>(w);
        EXPECT_NE(d, nullptr);
        parado = !janela->Timer1.Enabled();
        d->Text1[0]->setText("Ana");
        d->Text1[1]->setText("");
        d->Text1[3]->setText("");
        d->Text1[4]->setText("Eva");
        d->Command1_Click();
        return 1;
    });
    QTest::keyClick(janela->lblPalavra, Qt::Key_F2);
    if (fakes.dialogs.Pending()) janela->Acao("menuJogoNovo")->trigger();
    EXPECT_TRUE(parado);
    EXPECT_TRUE(janela->Timer1.Enabled());
    EXPECT_TRUE(janela->lblNome[0]->isEnabled());
    EXPECT_EQ(janela->lblNome[4]->text(), "Eva");
    EXPECT_FALSE(janela->lblNome[1]->isVisible());
    EXPECT_TRUE(ColunaVazia(Tela(), 1));
    EXPECT_TRUE(Igual(Tela(), 512, 98, Figura(recursos::Sacos[0])));
}

TEST_F(Janela, NamesAreStoredWhenTheWindowCloses) {
    ASSERT_TRUE(Abrir());
    janela->close();
    EXPECT_EQ(fakes.settings.Stored(ctl::NomeAplicativo, "Word Shuffrel 4.0", "Nome 1"), "Jogador 1");
    EXPECT_EQ(fakes.settings.Stored(ctl::NomeAplicativo, "Word Shuffrel 4.0", "TempoMaximo"), "20");
}

TEST_F(Janela, AMissingOrDamagedWordFileEndsTheProgramWithItsMessage) {
    const QString caminho = fakes.shell.programFolder + "/Shuffrel.Dat";
    for (const QByteArray& conteudo : {QByteArray(), QByteArray(100, 'x'), QByteArray("ausente")}) {
        SCOPED_TRACE(conteudo.toStdString());
        QFile::remove(caminho);
        if (conteudo != "ausente") {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        fakes.exit.ended = false;
        const bool falta = conteudo == "ausente";
        fakes.dialogs.ExpectMsgBox(plat::vbOK, falta ? caminho : caminho + QString::fromUtf8("\r\rArquivo danificado!\r\rReinstale o aplicativo."));
        ModuleShuffrel m;
        frmShuffrel j(m);
        EXPECT_FALSE(j.Form_Load());
        EXPECT_TRUE(fakes.exit.ended);
        EXPECT_EQ(fakes.dialogs.Last().flags, falta ? plat::vbCritical : plat::vbExclamation);
        EXPECT_FALSE(j.Timer1.Enabled());
    }
}

}  // namespace

// The store's failures as every program of the suite says them: read at start, written when the window closes.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma(), [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        QDir().mkpath(fakes.shell.programFolder);
        QFile palavras(fakes.shell.programFolder + "/Shuffrel.Dat");
        ASSERT_TRUE(palavras.open(QIODevice::WriteOnly));
        palavras.write(plat::PalavraComDicas{"CASA", "Dica um", "Dica dois", "Dica tres"}.Encode());
        palavras.close();
        avisar();
        ModuleShuffrel modulo;
        frmShuffrel janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(janela.close());
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}
