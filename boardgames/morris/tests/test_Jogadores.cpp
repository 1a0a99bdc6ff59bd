// The players dialog: names and their settings, the OK button, colour steps and swatches, keys, Cancel.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "boardgames/morris/assets/Recursos.h"
#include "boardgames/morris/tests/ZudaroTeste.h"

using namespace zudaro;
using namespace zudaro::teste;

namespace {

class DialogoJogadores : public ::testing::Test {
protected:
    std::unique_ptr<Jogadores> Abrir() {
        auto d = std::make_unique<Jogadores>(modulo, pequenas, [this] { ++jogosIniciados; }, nullptr);
        return d;
    }
    std::optional<QString> Guardado(const char* chave) {
        return fakes.settings.Stored("Zambrix Zoz", "Zudaro 2.0", chave);
    }

    plat::testing::FakeServices fakes;
    ZudaroModulo modulo;
    QImage pequenas = QImage(QString::fromUtf8(recursos::PecasPequenas.data(), recursos::PecasPequenas.size()))
                          .convertToFormat(QImage::Format_RGB32);
    int jogosIniciados = 0;
};

TEST_F(DialogoJogadores, LayoutCaptionAndFirstStart) {
    auto d = Abrir();
    EXPECT_EQ(d->windowTitle(), "Quem vai Jogar?");
    EXPECT_EQ(d->size(), QSize(227, 145));
    EXPECT_EQ(d->Label1->text(), "Jogador 1:");
    EXPECT_EQ(d->Label2->text(), "Jogador 2:");
    EXPECT_EQ(d->Command1->text(), "&OK");
    EXPECT_EQ(d->Command2->text(), "&Cancelar");
    EXPECT_EQ(d->Text1[1]->geometry(), QRect(8, 72, 121, 19));
    EXPECT_EQ(d->Picture1[1]->geometry(), QRect(161, 56, 39, 39));
    EXPECT_TRUE(d->Text1[0]->font().bold());
    EXPECT_TRUE(d->Text1[0]->text().isEmpty());
    EXPECT_TRUE(d->Text1[1]->text().isEmpty());
    EXPECT_FALSE(d->Command1->isEnabled());
    EXPECT_EQ(d->Cor(0), 0);
    EXPECT_EQ(d->Cor(1), 1);
    EXPECT_TRUE(fakes.pause.sleeps.empty());  // the first swatches appear without a slide
}

TEST_F(DialogoJogadores, OkNeedsTwoNamesWithACharacterOtherThanABlank) {
    auto d = Abrir();
    struct Caso { QString a, b; bool ok; };
    const Caso casos[] = {{"", "", false}, {"Ana", "", false}, {"   ", "Beto", false}, {"Ana", "  ", false},
                          {"Ana", "Beto", true}, {" A ", "b", true}};
    for (const Caso& c : casos) {
        d->Text1[0]->setText(c.a);
        d->Text1[1]->setText(c.b);
        EXPECT_EQ(d->Command1->isEnabled(), c.ok) << c.a.toStdString() << "|" << c.b.toStdString();
    }
    d->Text1[0]->setText("");
    d->Text1[0]->setFocus();
    QTest::keyClicks(d->Text1[0], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(d->Text1[0]->text(), "ABCDEFGHIJKLMNOP");
}

TEST_F(DialogoJogadores, OkStoresTheNamesAsTypedStartsTheGameAndReopensWithThemAndTheFirstColours) {
    auto d = Abrir();
    d->Text1[0]->setText("  Ana ");
    d->Text1[1]->setText("Beto");
    d->Command3_Click(0);
    d->Command3_Click(1);
    d->Command1_Click();
    EXPECT_EQ(jogosIniciados, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(modulo.NomeJogador[0], "  Ana ");
    EXPECT_EQ(modulo.NomeJogador[1], "Beto");
    EXPECT_EQ(modulo.CorJogador, (std::array<int, 2>{2, 3}));
    EXPECT_EQ(Guardado("Jogador 1"), "  Ana ");
    EXPECT_EQ(Guardado("Jogador 2"), "Beto");

    auto outra = Abrir();
    EXPECT_EQ(outra->Text1[0]->text(), "  Ana ");
    EXPECT_EQ(outra->Text1[1]->text(), "Beto");
    EXPECT_TRUE(outra->Command1->isEnabled());
    EXPECT_EQ(outra->Cor(0), 0);
    EXPECT_EQ(outra->Cor(1), 1);
}

TEST_F(DialogoJogadores, AStoreThatFailsGivesEmptyNamesAndStillStartsTheGame) {
    fakes.settings.failReads = true;
    auto d = Abrir();
    EXPECT_TRUE(d->Text1[0]->text().isEmpty());
    fakes.settings.failWrites = true;
    d->Text1[0]->setText("Ana");
    d->Text1[1]->setText("Beto");
    // The names are not kept, and the player is told so.
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    d->Command1_Click();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(u"Não foi possível gravar as configurações!"_qs));
    EXPECT_EQ(fakes.dialogs.Last().title, "Zudaro 2.0");
    EXPECT_EQ(jogosIniciados, 1);
    EXPECT_EQ(modulo.NomeJogador[1], "Beto");
}

TEST_F(DialogoJogadores, ColourStepsSlideTheNewPieceInAndSkipTheOtherPlayersColour) {
    auto d = Abrir();
    d->Command3_Click(0);  // "<<" from 0 while the other has 1
    EXPECT_EQ(d->Cor(0), 2);
    d->Command4_Click(0);
    d->Command4_Click(0);  // ">>" from 2 skips 1 and gives 0, then 11
    EXPECT_EQ(d->Cor(0), 11);
    d->Command4_Click(1);  // ">>" from 1 gives 0
    EXPECT_EQ(d->Cor(1), 0);
    d->Command3_Click(0);  // "<<" from 11 gives 0, taken, so 1
    EXPECT_EQ(d->Cor(0), 1);
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>(5, 100)));

    // The swatch shows the small piece of its colour at (1, 1) on button shadow.
    const QImage& amostra = d->Picture1[0]->Image();
    EXPECT_EQ(amostra.size(), QSize(35, 35));
    EXPECT_EQ(Pixel(amostra, 0, 0), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Pixel(amostra, 17, 17), Pixel(pequenas, 33 * 1 + 16, 16));
    EXPECT_EQ(Pixel(d->Picture1[1]->Image(), 17, 17), Pixel(pequenas, 16, 16));
}

TEST_F(DialogoJogadores, TheSlideFrameShowsTheNewColourShiftedBeforeTheFinalSwatch) {
    auto d = Abrir();
    QImage quadro;
    fakes.pause.onLoop = [&] { quadro = d->Picture1[0]->Image().copy(); };
    d->Command3_Click(0);
    // 16 pixels to the right, over the old swatch: the new piece's middle row at x 16 + 16.
    EXPECT_EQ(Pixel(quadro, 32, 17), Pixel(pequenas, 33 * 2 + 16, 16));
    EXPECT_NE(quadro, d->Picture1[0]->Image());
}

TEST_F(DialogoJogadores, EnterMovesToTheNextFieldAndEscapeCancels) {
    auto d = Abrir();
    d->show();
    QApplication::setActiveWindow(d.get());
    d->Text1[0]->setFocus();
    d->Text1[0]->setText("Ana");
    d->Text1[1]->setText("Beto");
    QTest::keyClick(d->Text1[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Text1[1]);
    EXPECT_EQ(d->Text1[1]->selectedText(), "Beto");  // the field that gets the focus selects its whole text
    QTest::keyClick(d->Text1[1], Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), d->Command1);
    EXPECT_EQ(jogosIniciados, 0);  // Enter on OK moves on too
    QTest::keyClick(d->Command1, Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(jogosIniciados, 0);
    EXPECT_FALSE(Guardado("Jogador 1").has_value());
}

TEST_F(JanelaZudaro, CancelDuringAGameLeavesTheBlinkAsItWas) {
    fakes.random.Script({0.0f});
    Iniciar();
    Clicar({1, 1, 1});
    const QPoint marcador = janela->Picture6->pos();
    fakes.dialogs.ExpectModal([](QWidget* w) {
        qobject_cast<Jogadores*>(w)->Command2_Click();
        return 0;
    });
    janela->menuJogoNovo_Click();
    EXPECT_EQ(janela->Picture6->pos(), marcador);
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_EQ(modulo.NomeJogador[0], "Ana");
    EXPECT_EQ(modulo.jogo.Casa(1, 1, 1), 0);
}

}  // namespace
