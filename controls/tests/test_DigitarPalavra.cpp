// The word games' word-entry dialog in both forms: layout, the clock and its digits, typing, answers and leaving.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/DigitarPalavra.h"
#include "controls/demo/FigurasPalavras.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

// The hangman's folding of accented capitals, as that program passes it.
QString SemAcentos(const QString& texto) {
    QString s = plat::UCase(texto);
    const std::pair<const char*, char> tabela[] = {{"ÀÁÂÃÄÅ", 'A'}, {"Ç", 'C'}, {"ÈÉÊË", 'E'},
                                                   {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'}};
    for (QChar& c : s)
        for (const auto& [de, para] : tabela)
            if (QString::fromUtf8(de).contains(c)) c = QLatin1Char(para);
    return s;
}

QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
QRgb Cor(plat::OleColor c) { return plat::ToQRgb(c) & 0xFFFFFF; }

class DigitarPalavraTest : public ::testing::Test {
protected:
    DigitarPalavraTest() {
        relogio.SetInterval(1000);
        relogio.SetEnabled(true);
        modulo.JogoIniciado = true;
        modulo.Nomes = {"Ana", "Beto", "", "Cid", ""};
        forca.normalizarResposta = SemAcentos;
    }
    std::unique_ptr<DigitarPalavra> Abrir(const JogoDePalavras& jogo, const QString& palavra = QString::fromUtf8("CORAÇÃO")) {
        auto d = std::make_unique<DigitarPalavra>(jogo, modulo, palavra, faixa, &relogio);
        d->show();
        QApplication::setActiveWindow(d.get());
        d->Text1->setFocus();
        return d;
    }
    // Keys as the keyboard sends them, accented letters included.
    static void Digitar(QWidget* w, const QString& texto) {
        for (QChar c : texto) {
            const int tecla = c.isLetter() ? c.toUpper().unicode() : c.unicode();
            QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
    QString Resposta() const {
        const QString* t = std::get_if<QString>(&modulo.Retorno);
        return t ? *t : QStringLiteral("<não é texto>");
    }

    plat::testing::FakeServices fakes;
    ModuloPalavras modulo;
    plat::TimerControl relogio;
    JogoDePalavras forca = JogoDePalavras::Forca();
    JogoDePalavras embaralhador = JogoDePalavras::Embaralhador();
    QImage faixa = demo::FaixaDigitos(QColor(0, 0, 0), QColor(255, 255, 255));
};

TEST_F(DigitarPalavraTest, EachFormHasItsLayoutAndCaptions) {
    modulo.TempoRestante = 30;
    auto d = Abrir(forca);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Qual é a palavra?"));
    EXPECT_EQ(d->size(), QSize(185, 81));
    EXPECT_EQ(d->Label1, nullptr);
    EXPECT_EQ(d->Text1->geometry(), QRect(8, 8, 169, 19));
    EXPECT_EQ(d->Picture1[0]->geometry(), QRect(11, 46, 27, 21));
    EXPECT_EQ(d->Picture1[1]->geometry(), QRect(147, 46, 27, 21));
    EXPECT_EQ(d->Picture1[0]->Image().size(), QSize(27, 21));
    EXPECT_EQ(d->Command1->text(), "&Cancelar");
    EXPECT_FALSE(d->Command1->font().bold());
    EXPECT_EQ(d->Command1->geometry(), QRect(48, 48, 89, 25));
    EXPECT_EQ(d->Timer1.Interval(), 1000);
    EXPECT_TRUE(d->Timer1.Enabled());

    modulo.Retorno = 3;
    auto e = Abrir(embaralhador);
    EXPECT_EQ(e->size(), QSize(201, 89));
    ASSERT_NE(e->Label1, nullptr);
    EXPECT_EQ(e->Label1->text(), "Digite a palavra, Cid:");
    EXPECT_EQ(e->Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(e->Text1->geometry(), QRect(8, 24, 185, 19));
    EXPECT_EQ(e->Picture1[0]->geometry(), QRect(11, 54, 27, 21));
    EXPECT_EQ(e->Picture1[1]->geometry(), QRect(163, 54, 27, 21));
    EXPECT_EQ(e->Command1->text(), QString::fromUtf8("&Eu não sei!"));
    EXPECT_TRUE(e->Command1->font().bold());
    EXPECT_EQ(e->Command1->geometry(), QRect(48, 56, 105, 25));
    EXPECT_EQ(Resposta(), "") << "the seat is read, then the answer emptied";

    // Answer box, give-up button, the two digit boxes.
    std::vector<QWidget*> visitados;
    for (int k = 0; k < 4; ++k) {
        visitados.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<QWidget*> ordem = {e->Text1, e->Command1, e->Picture1[0], e->Picture1[1]};
    EXPECT_EQ(visitados, ordem);
}

TEST_F(DigitarPalavraTest, TheUnscramblersClockCountsDownFromTheLimitAndEndsInRedWithADash) {
    modulo.TempoMaximo = 20;
    auto d = Abrir(embaralhador);
    EXPECT_EQ(modulo.TempoRestante, 20);
    EXPECT_FALSE(relogio.Enabled()) << "the main window's timer holds while the dialog is open";
    const QImage& caixa = d->Picture1[1]->Image();
    // Tens "2" at (0, 0), units "0" at (15, 0), copied from the strip: the top segment of 2, the middle gap of 0.
    EXPECT_EQ(Pixel(caixa, 5, 0), Pixel(faixa, 13 * 2 + 5, 0));
    EXPECT_EQ(Pixel(caixa, 15 + 5, 10), Pixel(faixa, 5, 10));
    EXPECT_EQ(Pixel(caixa, 15 + 5, 10), 0xFFFFFFu) << "copied, strip background and all";

    fakes.timers.Advance(1000);
    EXPECT_EQ(modulo.TempoRestante, 19);
    EXPECT_EQ(Pixel(caixa, 15 + 5, 10), Pixel(faixa, 13 * 9 + 5, 10));
    fakes.timers.Advance(10'000);
    EXPECT_EQ(modulo.TempoRestante, 9);
    for (int x : {0, 5, 12})
        for (int y : {0, 10, 20}) EXPECT_EQ(Pixel(caixa, x, y), Cor(plat::vbButtonFace)) << "tens place cleared at 9";
    EXPECT_TRUE(d->isVisible());

    QRgb fundoNaPausa = 0;
    bool abertaNaPausa = false;
    fakes.pause.onLoop = [&] {
        fundoNaPausa = d->Text1->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
        abertaNaPausa = d->isVisible();
    };
    fakes.timers.Advance(9000);
    EXPECT_EQ(modulo.TempoRestante, 0);
    EXPECT_EQ(fundoNaPausa, Cor(plat::QBColor(12)));
    EXPECT_TRUE(abertaNaPausa);
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>{1200});
    EXPECT_EQ(Resposta(), "-");
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->Timer1.Enabled());
    EXPECT_TRUE(relogio.Enabled());
    fakes.timers.Advance(5000);
    EXPECT_EQ(modulo.TempoRestante, 0) << "a closed dialog's clock stays still";
}

TEST_F(DigitarPalavraTest, TheHangmansClockGainsFifteenSecondsUpToNinetyAndKeepsWhatIsLeft) {
    const std::pair<int, int> casos[] = {{80, 90}, {3, 18}, {75, 90}, {74, 89}};
    for (const auto& [antes, depois] : casos) {
        modulo.TempoRestante = static_cast<std::int16_t>(antes);
        auto d = Abrir(forca);
        EXPECT_EQ(modulo.TempoRestante, depois) << antes;
        d->close();
    }
    modulo.TempoRestante = 3;
    auto d = Abrir(forca);
    fakes.timers.Advance(5000);
    d->Command1_Click();
    EXPECT_EQ(modulo.TempoRestante, 13) << "the turn clock goes on from what the dialog left";
}

TEST_F(DigitarPalavraTest, TheHangmansDigitsAreTheStripAndedOverButtonFace) {
    modulo.TempoRestante = 0;  // starts at 15
    auto d = Abrir(forca);
    const QImage& caixa = d->Picture1[0]->Image();
    // "1": the top-right segment dark; beside it the white of the strip leaves the face.
    EXPECT_EQ(Pixel(caixa, 10, 4), 0u);
    EXPECT_EQ(Pixel(caixa, 5, 4), Cor(plat::vbButtonFace));
    EXPECT_EQ(Pixel(caixa, 13, 4), Cor(plat::vbButtonFace)) << "between the digits";
    EXPECT_EQ(Pixel(caixa, 15 + 5, 0), 0u) << "the top of 5";
    fakes.timers.Advance(6000);
    EXPECT_EQ(modulo.TempoRestante, 9);
    EXPECT_EQ(Pixel(caixa, 10, 4), Cor(plat::vbButtonFace)) << "the whole box is filled again every second";
    EXPECT_EQ(Pixel(caixa, 15 + 5, 10), 0u) << "the middle of 9";
}

TEST_F(DigitarPalavraTest, TypedKeysAppearInCapitalsAndTheUnscramblerRefusesDigits) {
    struct Caso { bool forma; const char* palavra; const char* digitado; const char* mostrado; };
    const Caso casos[] = {{true, "CASA", "casa", "CASA"},       {false, "CASA", "casa", "CASA"},
                          {false, "CASA", "c4sa", "CSA"},       {true, "CASA", "c4sa", "C4SA"},
                          {true, "CASA", "casas", "CASA"},      {false, "CORAÇÃO", "coração", "CORAÇÃO"},
                          {false, "PÉ", "péssimo", "PÉ"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        modulo.TempoRestante = 30;
        auto d = Abrir(c.forma ? forca : embaralhador, QString::fromUtf8(c.palavra));
        Digitar(d->Text1, QString::fromUtf8(c.digitado));
        EXPECT_EQ(d->Text1->text(), QString::fromUtf8(c.mostrado));
        EXPECT_TRUE(d->isVisible());
        d->close();
    }
}

TEST_F(DigitarPalavraTest, TheGiveUpButtonIsEnabledOnlyWhileTheBoxIsEmpty) {
    auto d = Abrir(embaralhador);
    EXPECT_TRUE(d->Command1->isEnabled());
    Digitar(d->Text1, "c");
    EXPECT_FALSE(d->Command1->isEnabled());
    QTest::keyClick(d->Text1, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible()) << "Esc presses the give-up button, disabled now";
    QTest::keyClick(d->Text1, Qt::Key_Backspace);
    EXPECT_TRUE(d->Command1->isEnabled());
    QTest::keyClick(d->Text1, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Resposta(), "");
}

TEST_F(DigitarPalavraTest, EnterOnAnEmptyBoxMovesOnAndEnterWithTextAnswers) {
    auto d = Abrir(forca);
    QTest::keyClick(d->Text1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Command1);
    EXPECT_TRUE(d->isVisible());
    d->Text1->setFocus();
    Digitar(d->Text1, QString::fromUtf8("coração"));
    QTest::keyClick(d->Text1, Qt::Key_Enter);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Resposta(), "CORACAO");
    EXPECT_TRUE(relogio.Enabled());

    modulo.Retorno = 0;
    auto e = Abrir(embaralhador);
    Digitar(e->Text1, QString::fromUtf8("coração"));
    QTest::keyClick(e->Text1, Qt::Key_Return);
    EXPECT_EQ(Resposta(), QString::fromUtf8("CORAÇÃO"));

    // The blanks around the answer go; they count against the word's length while typed.
    auto g = Abrir(embaralhador, QStringLiteral("ABACAXI"));
    Digitar(g->Text1, " gato ");
    QTest::keyClick(g->Text1, Qt::Key_Return);
    EXPECT_EQ(Resposta(), "GATO");
}

TEST_F(DigitarPalavraTest, ABoxOfBlanksStaysOpenAndAnotherWindowTakingTheFocusDoesNotAnswer) {
    auto d = Abrir(embaralhador);
    Digitar(d->Text1, "   ");
    QTest::keyClick(d->Text1, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Text1->text(), "");
    d->Text1->setFocus();
    Digitar(d->Text1, "gato");
    QFocusEvent perdeu(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(d->Text1, &perdeu);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Resposta(), "");
    d->Picture1[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(d->isVisible()) << "a click on another control of the dialog answers";
    EXPECT_EQ(Resposta(), "GATO");
}

TEST_F(DigitarPalavraTest, TheCloseBoxGivesUpAndTheMainTimerRunsAgainOnlyDuringAGame) {
    auto d = Abrir(forca);
    Digitar(d->Text1, "ca");
    d->close();
    EXPECT_EQ(Resposta(), "");
    EXPECT_TRUE(relogio.Enabled());

    modulo.JogoIniciado = false;
    auto e = Abrir(forca);
    EXPECT_FALSE(relogio.Enabled());
    e->Command1_Click();
    EXPECT_FALSE(relogio.Enabled());
}

}  // namespace
