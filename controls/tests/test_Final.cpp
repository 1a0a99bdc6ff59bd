// The word games' end-of-game dialog in both forms: layout, what it does at load, and the answers.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/Final.h"
#include "controls/NovoJogo.h"
#include "controls/demo/FigurasPalavras.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

class FinalTest : public ::testing::Test {
protected:
    FinalTest() { modulo.Nomes = {"Ana", "", "Beto", "", ""}; }
    std::optional<int> Numero() const {
        const int* n = std::get_if<int>(&modulo.Retorno);
        return n ? std::optional<int>(*n) : std::nullopt;
    }

    plat::testing::FakeServices fakes;
    ModuloPalavras modulo;
    JogoDePalavras forca = JogoDePalavras::Forca();
    JogoDePalavras embaralhador = JogoDePalavras::Embaralhador();
};

TEST_F(FinalTest, TheHangmansFormLeavesItsLinesToTheCaller) {
    modulo.Retorno = static_cast<int>(plat::vbNo);
    Final f(forca, modulo, demo::Figura(true));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Parabéns..."));
    EXPECT_EQ(f.size(), QSize(282, 145));
    EXPECT_EQ(f.Picture1->geometry(), QRect(16, 32, 36, 50));
    EXPECT_EQ(f.Label1->pos(), QPoint(72, 24));
    ASSERT_NE(f.Label3, nullptr);
    EXPECT_EQ(f.Label3->pos(), QPoint(72, 48));
    EXPECT_EQ(f.Label2->pos(), QPoint(72, 72));
    EXPECT_EQ(f.Label2->text(), "Deseja jogar novamente?");
    EXPECT_EQ(f.Command1->geometry(), QRect(24, 104, 65, 25));
    EXPECT_EQ(f.Command2->geometry(), QRect(200, 104, 65, 25));
    EXPECT_EQ(f.Command1->text(), "&Sim");
    EXPECT_EQ(f.Command2->text(), QString::fromUtf8("&Não"));
    EXPECT_TRUE(f.Label1->text().isEmpty());
    EXPECT_EQ(Numero(), plat::vbNo) << "the hangman's answer is the caller's until Sim";
}

TEST_F(FinalTest, TheHangmansFormClosesTheAboutBoxAndTheNewGameDialog) {
    QWidget principal;
    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Duza zi Deder 5.0");
    Autor::Mostrar(&principal, programa);
    ASSERT_NE(Autor::Aberto(), nullptr);
    plat::TimerControl relogio;
    NovoJogo novo(forca, modulo, &relogio, {});
    novo.show();
    ASSERT_EQ(NovoJogo::Aberto(), &novo);

    Final f(forca, modulo, demo::Figura());
    EXPECT_EQ(Autor::Aberto(), nullptr);
    EXPECT_EQ(NovoJogo::Aberto(), nullptr);
    EXPECT_FALSE(novo.isVisible());
    EXPECT_EQ(novo.result(), QDialog::Rejected);

    Final outro(forca, modulo, demo::Figura());  // with nothing open, nothing happens
    EXPECT_EQ(Autor::Aberto(), nullptr);
}

TEST_F(FinalTest, TheUnscramblersFormNamesTheWinnerAndEmptiesTheAnswer) {
    modulo.Retorno = 2;
    Final f(embaralhador, modulo, demo::Trofeu());
    EXPECT_EQ(f.size(), QSize(233, 214));
    EXPECT_EQ(f.Label3, nullptr);
    EXPECT_EQ(f.Picture1->pos(), QPoint(85, 16));
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Você venceu, Beto!"));
    EXPECT_TRUE(f.Label1->font().bold());
    EXPECT_EQ(f.Label1->geometry(), QRect(8, 112, 217, 17));
    EXPECT_TRUE(f.Label1->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(f.Label2->geometry(), QRect(8, 136, 217, 17));
    EXPECT_TRUE(f.Label2->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(f.Command1->geometry(), QRect(40, 176, 65, 25));
    EXPECT_EQ(f.Command2->geometry(), QRect(128, 176, 65, 25));
    ASSERT_TRUE(std::holds_alternative<QString>(modulo.Retorno));
    EXPECT_TRUE(std::get<QString>(modulo.Retorno).isEmpty());
}

TEST_F(FinalTest, SimGivesSixAndNaoEscapeAndTheCloseBoxLeaveTheAnswer) {
    enum Saida { Sim, Nao, Esc, Fechar, EnterSim, EnterNao };
    for (const JogoDePalavras& jogo : {forca, embaralhador})
        for (Saida s : {Sim, Nao, Esc, Fechar, EnterSim, EnterNao}) {
            SCOPED_TRACE(static_cast<int>(s));
            modulo.Retorno = jogo.forma == FormaPalavras::Forca ? 7 : 0;
            Final f(jogo, modulo, demo::Figura());
            const RetornoPalavras antes = modulo.Retorno;
            f.show();
            QApplication::setActiveWindow(&f);
            switch (s) {
                case Sim: QTest::mouseClick(f.Command1, Qt::LeftButton); break;
                case Nao: QTest::mouseClick(f.Command2, Qt::LeftButton); break;
                case Esc: QTest::keyClick(&f, Qt::Key_Escape); break;
                case Fechar: f.close(); break;
                case EnterSim: f.Command1->setFocus(); QTest::keyClick(f.Command1, Qt::Key_Return); break;
                case EnterNao: f.Command2->setFocus(); QTest::keyClick(f.Command2, Qt::Key_Return); break;
            }
            EXPECT_FALSE(f.isVisible());
            if (s == Sim || s == EnterSim) EXPECT_EQ(Numero(), plat::vbYes);
            else EXPECT_EQ(modulo.Retorno, antes);
        }
}

}  // namespace
