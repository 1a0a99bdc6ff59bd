// The word games' new-game dialog in both forms: layout, names, the time list, OK, Sair and the main timer.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "controls/NovoJogo.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

const QString App = QStringLiteral("Zambrix Zoz");

class NovoJogoTest : public ::testing::Test {
protected:
    NovoJogoTest() {
        relogio.SetInterval(1000);
        relogio.SetEnabled(true);
    }
    std::unique_ptr<NovoJogo> Abrir(const JogoDePalavras& jogo) {
        return std::make_unique<NovoJogo>(jogo, modulo, &relogio, [this] {
            ++jogosIniciados;
            modulo.JogoIniciado = true;
        });
    }
    void Mostrar(NovoJogo& d) {
        d.show();
        QApplication::setActiveWindow(&d);
    }

    plat::testing::FakeServices fakes;
    ModuloPalavras modulo;
    plat::TimerControl relogio;
    int jogosIniciados = 0;
};

TEST_F(NovoJogoTest, BothFormsShowTheirCaptionAndTheControlsWhereTheirTwipsPutThem) {
    for (const JogoDePalavras& jogo : {JogoDePalavras::Forca(), JogoDePalavras::Embaralhador()}) {
        SCOPED_TRACE(jogo.legendaNovoJogo.toStdString());
        auto d = Abrir(jogo);
        EXPECT_EQ(d->windowTitle(), jogo.legendaNovoJogo);
        EXPECT_EQ(d->size(), QSize(233, 193));
        for (int n = 0; n < 5; ++n) {
            const size_t i = static_cast<size_t>(n);
            EXPECT_EQ(d->Text1[i]->geometry(), QRect(88, 16 + 24 * n, 129, 19));
            EXPECT_EQ(d->Label1[i]->pos(), QPoint(16, 16 + 24 * n));
            EXPECT_EQ(d->Label2[i]->pos(), QPoint(17, 17 + 24 * n));
            EXPECT_EQ(d->Label1[i]->text(), QStringLiteral("Jogador %1:").arg(n + 1));
            EXPECT_EQ(d->Label1[i]->palette().color(QPalette::WindowText), QColor(Qt::white));
            EXPECT_TRUE(d->Label1[i]->font().bold());
            EXPECT_TRUE(d->Label2[i]->font().bold());
            EXPECT_TRUE(d->Text1[i]->font().bold());
        }
        EXPECT_EQ(d->Combo1->pos(), QPoint(96, 156));
        EXPECT_EQ(d->Combo1->width(), 41);
        EXPECT_FALSE(d->Combo1->isEditable());
        EXPECT_EQ(d->Label3->text(), "Tempo:");
        EXPECT_LE(d->Label3->geometry().bottom(), 155);
        EXPECT_EQ(d->Command1->geometry(), QRect(24, 152, 57, 25));
        EXPECT_EQ(d->Command2->geometry(), QRect(152, 152, 57, 25));
        EXPECT_EQ(d->Command1->text(), "&Ok");
        EXPECT_EQ(d->Command2->text(), "Sai&r");
        QStringList itens;
        for (int k = 0; k < d->Combo1->count(); ++k) itens << d->Combo1->itemText(k);
        EXPECT_EQ(itens, QStringList({"10", "15", "20", "25", "30", "45", "60", "90"}));
    }
}

TEST_F(NovoJogoTest, TabGoesOkSairTheFiveNamesAndTheList) {
    modulo.Nomes = {"Ana", "Beto", "", "", ""};
    auto d = Abrir(JogoDePalavras::Embaralhador());
    Mostrar(*d);
    d->Command1->setFocus();
    std::vector<QWidget*> visitados;
    for (int k = 0; k < 8; ++k) {
        visitados.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<QWidget*> esperado = {d->Command1, d->Command2, d->Text1[0], d->Text1[1],
                                            d->Text1[2], d->Text1[3], d->Text1[4], d->Combo1};
    EXPECT_EQ(visitados, esperado);
}

TEST_F(NovoJogoTest, TheFocusOpensOnOkOrOnSairWhileOkIsDisabled) {
    struct Caso {
        const char* nome;
        JogoDePalavras jogo;
        std::array<QString, 5> nomes;
        bool noOk;
    };
    const std::vector<Caso> casos = {
        {"hangman", JogoDePalavras::Forca(), {"", "", "Jogador", "", ""}, true},
        {"hangman without names", JogoDePalavras::Forca(), {"", "", "", "", ""}, true},
        {"unscrambler", JogoDePalavras::Embaralhador(), {"Ana", "Beto", "", "", ""}, true},
        {"unscrambler with one name", JogoDePalavras::Embaralhador(), {"Ana", "", "", "", ""}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        modulo.Nomes = c.nomes;
        auto d = Abrir(c.jogo);
        Mostrar(*d);
        EXPECT_EQ(QApplication::focusWidget(), c.noOk ? d->Command1 : d->Command2);
    }
}

TEST_F(NovoJogoTest, NamesAreBoundedSelectedOnEntryAndTrimmedOnLeaving) {
    for (const auto& [jogo, maximo] : {std::pair{JogoDePalavras::Forca(), 16}, std::pair{JogoDePalavras::Embaralhador(), 10}}) {
        modulo.Nomes = {"", "  Ana  ", "", "", ""};
        auto d = Abrir(jogo);
        Mostrar(*d);
        EXPECT_EQ(d->Text1[1]->text(), "  Ana  ") << "shown as stored until it loses the focus";
        d->Text1[0]->setFocus();
        QTest::keyClicks(d->Text1[0], "ABCDEFGHIJKLMNOPQRST");
        EXPECT_EQ(d->Text1[0]->text().size(), maximo);
        QTest::keyClick(d->Text1[0], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->Text1[1]);
        EXPECT_EQ(d->Text1[1]->selectedText(), "  Ana  ");
        QTest::keyClick(d->Text1[1], Qt::Key_Tab);
        EXPECT_EQ(d->Text1[1]->text(), "Ana");
        EXPECT_EQ(jogosIniciados, 0);
    }
}

TEST_F(NovoJogoTest, TheUnscramblersOkNeedsTwoNames) {
    modulo.Nomes = {"Ana", "", "", "", ""};
    auto d = Abrir(JogoDePalavras::Embaralhador());
    EXPECT_FALSE(d->Command1->isEnabled());
    d->Command1_Click();
    EXPECT_EQ(jogosIniciados, 0) << "a disabled OK does nothing";
    d->Text1[3]->setText("Beto");
    EXPECT_TRUE(d->Command1->isEnabled());
    d->Text1[3]->setText("   ");
    EXPECT_FALSE(d->Command1->isEnabled());
    d->Text1[4]->setText(" Cid ");
    EXPECT_TRUE(d->Command1->isEnabled());

    // The hangman's OK takes any names, none at all too.
    modulo.Nomes = {};
    auto forca = Abrir(JogoDePalavras::Forca());
    EXPECT_TRUE(forca->Command1->isEnabled());
}

TEST_F(NovoJogoTest, TheListShowsTheStoredLimitAndOkStoresTheChoice) {
    const std::pair<int, QString> casos[] = {{45, "45"}, {10, "10"}, {17, "20"}, {99, "20"}};
    for (const auto& [limite, mostrado] : casos) {
        modulo.TempoMaximo = static_cast<std::int16_t>(limite);
        auto d = Abrir(JogoDePalavras::Forca());
        EXPECT_EQ(d->Combo1->currentText(), mostrado);
        EXPECT_EQ(modulo.TempoMaximo, limite) << "kept until OK";
        d->Command1_Click();
        EXPECT_EQ(modulo.TempoMaximo, mostrado.toInt());
    }
    auto d = Abrir(JogoDePalavras::Forca());
    d->Combo1->setCurrentIndex(7);
    d->Command1_Click();
    EXPECT_EQ(modulo.TempoMaximo, 90);
}

TEST_F(NovoJogoTest, TheHangmansOkStoresTheNamesAsTypedThenStartsTheGame) {
    auto d = Abrir(JogoDePalavras::Forca());
    for (QLineEdit* t : d->Text1) t->setText("");
    d->Command1_Click();
    EXPECT_EQ(jogosIniciados, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(modulo.Nomes, (std::array<QString, 5>{}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fakes.settings.Stored(App, "Duza zi Deder 5.0", QStringLiteral("Nome %1").arg(i)), "");
    EXPECT_EQ(fakes.settings.Stored(App, "Duza zi Deder 5.0", "TempoMaximo"), "20");

    auto outra = Abrir(JogoDePalavras::Forca());
    outra->Text1[0]->setText(" Ana ");
    outra->Command1_Click();
    EXPECT_EQ(modulo.Nomes[0], " Ana ");
    EXPECT_EQ(fakes.settings.Stored(App, "Duza zi Deder 5.0", "Nome 0"), " Ana ");
}

TEST_F(NovoJogoTest, TheUnscramblersOkTrimsTheNamesAndWritesNothing) {
    modulo.Nomes = {"", "Jogador 1", "", "Jogador 2", ""};
    auto d = Abrir(JogoDePalavras::Embaralhador());
    d->Text1[0]->setText("  Ana ");
    d->Command1_Click();
    EXPECT_EQ(jogosIniciados, 1);
    EXPECT_EQ(modulo.Nomes, (std::array<QString, 5>{"Ana", "Jogador 1", "", "Jogador 2", ""}));
    EXPECT_EQ(fakes.settings.writes, 0);
}

TEST_F(NovoJogoTest, AStoreThatCannotBeWrittenIsReportedAndTheGameStartsAllTheSame) {
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    auto d = Abrir(JogoDePalavras::Forca());
    d->Text1[2]->setText("Ana");
    d->Command1_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, "Duza zi Deder 5.0");
    EXPECT_EQ(modulo.Nomes[2], "Ana");
    EXPECT_EQ(jogosIniciados, 1);
}

TEST_F(NovoJogoTest, TheMainTimerStopsWhileOpenAndRunsAgainOnlyWhenAGameRuns) {
    struct Caso { bool emJogo; bool ok; bool roda; };
    const Caso casos[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Caso& c : casos) {
        relogio.SetEnabled(c.emJogo);
        modulo.JogoIniciado = c.emJogo;
        auto d = Abrir(JogoDePalavras::Forca());
        EXPECT_FALSE(relogio.Enabled());
        EXPECT_EQ(NovoJogo::Aberto(), d.get());
        if (c.ok) d->Command1_Click();
        else d->Command2_Click();
        EXPECT_EQ(relogio.Enabled(), c.roda) << c.emJogo << c.ok;
        EXPECT_EQ(NovoJogo::Aberto(), nullptr);
    }
}

TEST_F(NovoJogoTest, EscapeAndTheCloseBoxLeaveEverythingAsItWas) {
    modulo.Nomes = {"Ana", "Beto", "", "", ""};
    modulo.TempoMaximo = 30;
    auto d = Abrir(JogoDePalavras::Embaralhador());
    Mostrar(*d);
    d->Text1[0]->setText("Outro");
    d->Combo1->setCurrentIndex(0);
    QTest::keyClick(d->Text1[0], Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(d->isVisible());

    auto outra = Abrir(JogoDePalavras::Embaralhador());
    Mostrar(*outra);
    outra->Text1[1]->setText("Outro");
    outra->close();
    EXPECT_EQ(modulo.Nomes, (std::array<QString, 5>{"Ana", "Beto", "", "", ""}));
    EXPECT_EQ(modulo.TempoMaximo, 30);
    EXPECT_EQ(jogosIniciados, 0);
}

}  // namespace
