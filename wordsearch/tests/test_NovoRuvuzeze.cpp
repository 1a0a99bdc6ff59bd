// The new-puzzle dialog on the main window: the start-up's first puzzle, the state after loading, the messages,
// the preselected file, the digit keys, cancelling by Esc and by the close box, and the finish.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "controls/ProgressBarCtl.h"
#include "controls/XPButtonCtl.h"
#include "platform/PictureBox.h"
#include "statusbar/StatusBarCtl.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/NovoRuvuzeze.h"

using namespace ruvuzeze;

namespace {

const QString CR2 = QString(2, QChar(13));
const QString Adverte = QStringLiteral("Orlim Quarvenich adverte");

QString PastaEnviada() { return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath(); }

QStringList Numeradas(int n, const QString& base) {
    QStringList lista;
    for (int i = 0; i < n; ++i) lista << base + QChar(u'A' + i % 26) + QChar(u'A' + i / 26);
    return lista;
}

// Moves on one millisecond every ten reads, as a busy generation would see it.
class RelogioQueAnda : public plat::testing::FakeClock {
public:
    std::int64_t MonotonicMs() const override { return 1'000 + leituras_++ / 10; }

private:
    mutable std::int64_t leituras_ = 0;
};

class Novo : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Ruvuzeze";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void TearDown() override {
        plat::Current().clock = &fakes.clock;
        ctl::Autor::Descarregar();
    }
    QString Pasta(const QString& nome) const { return QDir(fakes.shell.programFolder).filePath(nome); }
    void CopiarEnviados() {
        for (const ArquivoCP& a : ListarArquivosCP(PastaEnviada()))
            QFile::copy(a.caminho, Pasta(QFileInfo(a.caminho).fileName()));
    }
    void Lista(const QString& nome, const QStringList& palavras) {
        plat::testing::WriteBytes(Pasta(nome), CodificarCP(palavras));
    }
    // The main window with the dialog installed; named on the command line, it starts without a puzzle.
    void Iniciar(bool comLinha = false) {
        if (comLinha) fakes.shell.commandLine = {Pasta("jogo.cpe")};
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        InstalarCriarNovo(*janela);
        janela->ganchos.ExibirCP = [this] { ++desenhos; };
        ASSERT_TRUE(janela->Form_Load());
    }
    CriarNovo& Abrir() {
        janela->menuArquivoNovo_Click();
        CriarNovo* d = DialogoCriarNovo(*janela);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    QStringList Entradas(const CriarNovo& d) const {
        QStringList e;
        for (int i = 0; i < d.Combo1->count(); ++i) e << d.Combo1->itemText(i);
        return e;
    }
    void EsperarVazio() {
        EXPECT_FALSE(modulo.JogoIniciado);
        for (const PalavraCP& p : modulo.RuvuzezeCP) EXPECT_TRUE(p.Palavra.isEmpty());
        EXPECT_EQ(janela->windowTitle(), TituloJanela());
        EXPECT_TRUE(janela->Label1[1]->text().isEmpty());
    }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    int desenhos = 0;
};

TEST_F(Novo, StartingWithoutAFileMakesAFirstPuzzleAtTheStoredLevel) {
    CopiarEnviados();
    fakes.clock.SetTimeOfDay(30000.5);
    Iniciar();
    CriarNovo* d = DialogoCriarNovo(*janela);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->Gerando());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_TRUE(modulo.ArquivoAtual.isEmpty());
    EXPECT_EQ(modulo.Dificuldade, 2);
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Zovu-Zudadore 5.0 - Médio");
    EXPECT_EQ(janela->StatusBarCtl->PanelCaption(1), "Procure por ruvuzeze na vertical, horizontal e diagonais.");
    EXPECT_EQ(desenhos, 1);
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>{400});
    EXPECT_EQ(d->ProgressBar1->Value(), 100);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 30000.5f + 0.4f);
    ASSERT_FALSE(fakes.random.Seeds().empty());
    EXPECT_EQ(fakes.random.Seeds().back(), 30000.5);
    EXPECT_TRUE(janela->Picture1->isEnabled());
    for (int n = 1; n <= NumPalavras; ++n) {
        EXPECT_FALSE(modulo.RuvuzezeCP(n).Palavra.isEmpty());
        EXPECT_EQ(janela->Label1[n]->text(), modulo.RuvuzezeCP(n).Palavra);
        EXPECT_LE(modulo.RuvuzezeCP(n).Direcao, 4);
    }
    EXPECT_TRUE(janela->Acao("menuArquivoSalvar")->isEnabled());
    EXPECT_EQ(modulo.UltimoArquivoCP, EntradaTodos());
}

TEST_F(Novo, LoadingListsTheFilesAndShowsTheStoredChoices) {
    CopiarEnviados();
    Iniciar(true);
    modulo.Dificuldade = 3;
    modulo.GradeGrande = true;
    modulo.DirecaoForcada = 5;
    fakes.clock.SetTimeOfDay(1234.5);
    CriarNovo& d = Abrir();
    // Each opening seeds the generator from the time of day.
    EXPECT_EQ(fakes.random.Seeds().back(), 1234.5);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Criar Zovu-Zudadore");
    EXPECT_EQ(Entradas(d), (QStringList{"<< Todos >>", "Animais", "Corpo humano", "Frutas", "Objetos da casa", "Países",
                                        "Profissões"}));
    EXPECT_EQ(d.Combo1->currentIndex(), 0);
    EXPECT_TRUE(d.Option3->isChecked());
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_EQ(modulo.DirecaoForcada, 0);
    EXPECT_EQ(d.ProgressBar1->Value(), 0);
    EXPECT_FALSE(janela->isEnabled());
    EXPECT_TRUE(d.Command1->Enabled());
    // F2 does nothing while the dialog holds the main window.
    janela->menuArquivoNovo_Click();
    EXPECT_EQ(DialogoCriarNovo(*janela), &d);
    d.Command2_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(janela->isEnabled());
}

TEST_F(Novo, WithoutAWordFileOnlyCancellingIsLeft) {
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "É impossível criar o Zovu-Zudadore sem o arquivo de palavras. (*.CP)");
    Iniciar();
    EXPECT_EQ(fakes.dialogs.Shown().size(), 1u);
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical);
    EXPECT_EQ(fakes.dialogs.Last().title, Adverte);
    CriarNovo* d = DialogoCriarNovo(*janela);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Entradas(*d), QStringList{"<< Todos >>"});
    for (QWidget* w : {static_cast<QWidget*>(d->Combo1), static_cast<QWidget*>(d->Option1),
                       static_cast<QWidget*>(d->Option2), static_cast<QWidget*>(d->Option3), static_cast<QWidget*>(d->Frame1)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(d->Command1->Enabled());
    EXPECT_TRUE(d->Command2->Enabled());
    d->Command1_Click();
    EXPECT_FALSE(modulo.JogoIniciado);
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EsperarVazio();
}

TEST_F(Novo, TooFewWordsGivesItsMessageAndLeavesTheBoardEmpty) {
    Lista("Poucas.CP", Numeradas(29, "PALAVRA"));
    // Not a word file: its words are left out.
    plat::testing::WriteBytes(Pasta("Quebrada.CP"), CodificarCP(Numeradas(40, "OUTRA")).left(30));
    Iniciar(true);
    CriarNovo& d = Abrir();
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Não existem palavras suficientes!" + CR2 +
                                               "Os arquivos selecionados devem conter no mínimo 30 palavras.");
    d.Command1_Click();
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical);
    EXPECT_EQ(fakes.dialogs.Last().title, Adverte);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EsperarVazio();
    EXPECT_EQ(desenhos, 0);
}

TEST_F(Novo, TheChosenFileIsPreselectedAndAlonePicked) {
    CopiarEnviados();
    Iniciar(true);
    CriarNovo& d = Abrir();
    d.Combo1->setCurrentIndex(d.Combo1->findText("Frutas"));
    d.Command1_Click();
    ASSERT_TRUE(modulo.JogoIniciado);
    EXPECT_EQ(modulo.UltimoArquivoCP, "Frutas");
    const auto frutas = LerArquivoCP(Pasta("Frutas.CP"));
    ASSERT_TRUE(frutas.has_value());
    for (const PalavraCP& p : modulo.RuvuzezeCP) EXPECT_TRUE(frutas->contains(p.Palavra)) << p.Palavra.toStdString();

    CriarNovo& outra = Abrir();
    EXPECT_EQ(outra.Combo1->currentText(), "Frutas");
    outra.Combo1->setCurrentIndex(0);
    outra.Command1_Click();
    EXPECT_EQ(Abrir().Combo1->currentIndex(), 0);
}

TEST_F(Novo, ADigitForcesTheDirectionOfEveryWord) {
    CopiarEnviados();
    Iniciar(true);
    modulo.Dificuldade = 1;
    CriarNovo& d = Abrir();
    QTest::keyClick(d.Combo1, Qt::Key_3, Qt::NoModifier);
    EXPECT_EQ(modulo.DirecaoForcada, 3);
    QTest::keyClick(d.Option1, Qt::Key_9, Qt::NoModifier);
    EXPECT_EQ(modulo.DirecaoForcada, 3);
    d.Command1_Click();
    ASSERT_TRUE(modulo.JogoIniciado);
    for (const PalavraCP& p : modulo.RuvuzezeCP) EXPECT_EQ(p.Direcao, 3);
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Zovu-Zudadore 5.0 - Fácil");
    EXPECT_EQ(janela->StatusBarCtl->PanelCaption(1), "Procure por ruvuzeze na vertical e horizontal.");
    // The next opening forgets it.
    Abrir();
    EXPECT_EQ(modulo.DirecaoForcada, 0);
}

TEST_F(Novo, EscOrTheCloseBoxDuringAGenerationCancelsIt) {
    // Words that fit nowhere make the generator start over until it is cancelled.
    Lista("Longas.CP", QStringList(30, QString(26, u'Z')));
    Iniciar(true);
    RelogioQueAnda relogio;
    plat::Current().clock = &relogio;
    for (const char* como : {"Esc", "close box", "Cancelar"}) {
        CriarNovo& d = Abrir();
        int voltas = 0;
        bool fechadaDuranteGeracao = false;
        fakes.pause.onLoop = [&] {
            // A cancel that went unseen must not leave the test running forever.
            if (++voltas > 3) return d.Command2_Click();
            EXPECT_TRUE(d.Gerando());
            EXPECT_FALSE(d.Command1->Enabled());
            EXPECT_FALSE(d.Combo1->isEnabled());
            EXPECT_FALSE(janela->isEnabled());
            // Still on the first word, restart after restart: floor(1 x 3.33).
            EXPECT_EQ(d.ProgressBar1->Value(), 3);
            if (std::string(como) == "Esc") {
                QApplication::setActiveWindow(&d);
                QTest::keyClick(d.Command2, Qt::Key_Escape);
            } else if (std::string(como) == "close box") {
                d.close();
                fechadaDuranteGeracao = !d.isVisible();
            } else {
                emit d.Command2->Click();
            }
        };
        d.Command1_Click();
        fakes.pause.onLoop = nullptr;
        EXPECT_EQ(voltas, 1) << como;
        EXPECT_FALSE(fechadaDuranteGeracao) << como;
        EXPECT_FALSE(d.isVisible()) << como;
        EXPECT_FALSE(d.Gerando()) << como;
        EXPECT_TRUE(janela->isEnabled()) << como;
        EsperarVazio();
        EXPECT_EQ(desenhos, 0);
    }
}

}  // namespace
