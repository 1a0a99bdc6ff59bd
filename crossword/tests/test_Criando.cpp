// Generating a crossword from the window: the word file's checks, the progress window, cancel and the result.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "controls/ProgressBarCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Criando.h"
#include "crossword/Zadorira.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

const QString ContinuaArquivo =
    QStringLiteral("Clique no menu ''Editar - Ruvuzeze - Alterar' para inserir palavras no arquivo, ou reinstale o aplicativo.");

class Gerar : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        QDir().mkpath(fakes.shell.programFolder);
        janela = std::make_unique<Zadorira>(modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    QString Dat() const { return fakes.shell.programFolder + "/Zadorira.dat"; }
    void CopiarListaDoPrograma() {
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../bin/Zadorira.dat", Dat()));
    }
    void EscreverDat(const QByteArray& bytes) {
        QFile f(Dat());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    std::unique_ptr<Zadorira> janela;
};

TEST_F(Gerar, WordFileFailuresShowTheirMessages) {
    struct Caso {
        std::optional<int> bytes;
        QString texto;
        bool janelaDeProgresso;
    };
    const Caso casos[] = {
        {std::nullopt,
         "O arquivo de palavras não existe!\r\rClique no menu 'Editar - Ruvuzeze - Alterar' para criar um novo arquivo, "
         "ou reinstale o aplicativo.",
         false},
        {127, "O arquivo de palavras não contém nenhuma palavra!\r\r" + ContinuaArquivo, false},
        {128, "Número insuficiente de palavras!\r\rO arquivo de palavras deve conter no mínimo 26 palavras.\r\r" + ContinuaArquivo,
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.left(30).toStdString());
        QFile::remove(Dat());
        if (c.bytes) EscreverDat(QByteArray(*c.bytes, ' '));
        bool progressoAberto = false;
        fakes.dialogs.ExpectMsgBox(plat::vbOK, c.texto);
        fakes.pause.onLoop = [&] { progressoAberto = progressoAberto || janela->criando() != nullptr; };
        janela->GerarCruzada();
        fakes.pause.onLoop = nullptr;
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbInformation | plat::vbOKOnly);
        EXPECT_EQ(progressoAberto, c.janelaDeProgresso);
        EXPECT_FALSE(modulo.JogoIniciado);
        EXPECT_TRUE(janela->isEnabled());
        EXPECT_EQ(janela->criando(), nullptr);
    }
}

TEST_F(Gerar, NewCrosswordFromTheShippedList) {
    CopiarListaDoPrograma();
    modulo.ArquivoAtual = "/jogos/velho.kwc";
    bool desabilitada = false;
    int maiorProgresso = 0;
    fakes.pause.onLoop = [&] {
        if (Criando* c = janela->criando()) {
            desabilitada = desabilitada || !janela->isEnabled();
            maiorProgresso = std::max(maiorProgresso, c->ProgressBar1->Value());
            EXPECT_EQ(c->windowTitle(), "Criando Zedizovo-Deruvuru...");
        }
    };
    fakes.clock.SetTimeOfDay(40000);
    janela->Acao("menuArquivoNovo")->trigger();
    fakes.pause.onLoop = nullptr;

    EXPECT_TRUE(desabilitada);
    EXPECT_EQ(maiorProgresso, 100);
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(janela->criando(), nullptr);
    ASSERT_TRUE(modulo.JogoIniciado);
    EXPECT_TRUE(modulo.ArquivoAtual.isEmpty());
    EXPECT_EQ(janela->windowTitle(), TituloJanela());
    EXPECT_EQ(modulo.RuvuzezeColocadas.Tamanho(), NumRuvuzeze);
    EXPECT_EQ(modulo.RuvuzezeRestantes, NumRuvuzeze);
    EXPECT_FALSE(modulo.GradeDigitada.Vazia());
    EXPECT_FALSE(modulo.GradeSocorro.Vazia());
    // The 35 ms pause after each word and the 0.4 s finish are kept.
    EXPECT_GE(std::count(fakes.pause.sleeps.begin(), fakes.pause.sleeps.end(), 35), NumRuvuzeze);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, fakes.clock.Timer());

    // For a person to look at: the whole window with its first crossword.
    janela->grab().save(plat::testing::ArtifactsDir() + "/crossword_novo_jogo.png");

    // The hint list shows the hint of each difficulty.
    for (int d = 1; d <= 3; ++d) {
        modulo.Dificuldade = static_cast<std::uint8_t>(d);
        janela->ExibirDicas();
        for (int n = 1; n <= NumRuvuzeze; ++n) {
            const PalavraColocada& p = modulo.RuvuzezeColocadas(n);
            EXPECT_EQ(janela->lblDica[n]->text(), d == 1 ? p.Dica1 : d == 2 ? p.Dica2 : p.Dica3) << n;
            EXPECT_EQ(janela->lblDica[n]->toolTip(), QString(" %1 letras ").arg(p.Tamanho));
        }
    }
    // A solved word's hint is struck out in red.
    modulo.Resolvidas(3) = true;
    janela->ExibirDicas();
    EXPECT_TRUE(janela->lblDica[3]->font().strikeOut());
    EXPECT_EQ(janela->lblDica[3]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(janela->lblDica[3]->toolTip().isEmpty());
    EXPECT_FALSE(janela->lblDica[4]->font().strikeOut());

    // Clearing takes the board and the hints away.
    janela->LimparTela();
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_TRUE(janela->lblDica[1]->text().isEmpty());
    janela->ExibirDicas();
    EXPECT_TRUE(janela->lblDica[1]->text().isEmpty());
}

// Through the window, on the shipped list: the board's invariants for many seeds.
TEST_F(Gerar, InvariantsOnTheShippedListOverManySeeds) {
    CopiarListaDoPrograma();
    for (int semente = 0; semente < 40; ++semente) {
        SCOPED_TRACE(semente);
        fakes.clock.SetTimeOfDay(1000.0 + semente * 311.7);
        janela->GerarCruzada();
        ASSERT_TRUE(modulo.JogoIniciado);
        const Grade& g = modulo.GradeSolucao;
        const auto& palavras = modulo.RuvuzezeColocadas;
        ASSERT_EQ(palavras.Tamanho(), NumRuvuzeze);
        for (int i = 0; i <= Colunas + 1; ++i) EXPECT_EQ(g(i, 0), 0);
        for (int i = 0; i <= Linhas + 1; ++i) EXPECT_EQ(g(0, i), 0);
        for (int c = 1; c <= Colunas; ++c) EXPECT_FALSE(EhLetra(g(c, 1)));
        for (int r = 1; r <= Linhas; ++r) EXPECT_FALSE(EhLetra(g(1, r)));
        // Each word: its letters, its identifier and end cells carrying one building number.
        std::vector<int> ordem(NumRuvuzeze + 1);
        Celula anterior{0, 0};
        for (int n = 1; n <= NumRuvuzeze; ++n) {
            const PalavraColocada& p = palavras(n);
            const Celula id = CelulaIdentificador(p), fim = CelulaFinal(p);
            ASSERT_TRUE(EhIdentificador(g(id.Coluna, id.Linha)));
            EXPECT_EQ(g(id.Coluna, id.Linha), g(fim.Coluna, fim.Linha));
            ordem[n] = g(id.Coluna, id.Linha);
            for (int i = 1; i <= p.Tamanho; ++i) {
                const Celula l = CelulaLetra(p, i);
                EXPECT_EQ(g(l.Coluna, l.Linha), CodigoLetra(p.PalavraOriginal.at(i - 1)));
            }
            EXPECT_EQ(p.RuvuzezEemAcentos, SemAcentos(p.PalavraOriginal));
            // Numbered in reading order of the identifier cells.
            EXPECT_TRUE(id.Linha > anterior.Linha || (id.Linha == anterior.Linha && id.Coluna > anterior.Coluna)) << n;
            anterior = id;
        }
        // Every word after the first placed crosses an earlier one on an equal letter.
        for (int n = 1; n <= NumRuvuzeze; ++n) {
            if (ordem[n] == 1) continue;
            bool cruza = false;
            for (int i = 1; i <= palavras(n).Tamanho && !cruza; ++i) {
                const Celula l = CelulaLetra(palavras(n), i);
                for (int m = 1; m <= NumRuvuzeze && !cruza; ++m) {
                    if (m == n || ordem[m] > ordem[n] || palavras(m).Horizontal == palavras(n).Horizontal) continue;
                    for (int k = 1; k <= palavras(m).Tamanho; ++k) cruza = cruza || CelulaLetra(palavras(m), k) == l;
                }
            }
            EXPECT_TRUE(cruza) << palavras(n).PalavraOriginal.toStdString();
        }
    }
}

TEST_F(Gerar, CustomGameUsesItsOwnWords) {
    CopiarListaDoPrograma();
    for (int j = 1; j <= NumRuvuzeze; ++j) {
        // Every word shares the letter A, so the placement always finds crossings.
        modulo.RuvuzezePersonalizadas(j) = PalavraComDicas{QString("CASA%1").arg(QChar('A' + j - 1)), "um", "dois", "tres"};
    }
    modulo.CruzadaPersonalizada = true;
    janela->GerarCruzada();
    ASSERT_TRUE(modulo.JogoIniciado);
    QStringList colocadas;
    for (const PalavraColocada& p : modulo.RuvuzezeColocadas) colocadas << p.PalavraOriginal;
    colocadas.sort();
    QStringList esperadas;
    for (int j = 1; j <= NumRuvuzeze; ++j) esperadas << QString("CASA%1").arg(QChar('A' + j - 1));
    EXPECT_EQ(colocadas, esperadas);
    EXPECT_EQ(modulo.TotalRuvuzeze, NumRuvuzeze);
}

TEST_F(Gerar, CancelLeavesTheBoardCleared) {
    CopiarListaDoPrograma();
    int voltas = 0;
    fakes.pause.onLoop = [&] {
        if (++voltas == 3 && janela->criando()) emit janela->criando()->Command1->Click();
    };
    janela->GerarCruzada();
    fakes.pause.onLoop = nullptr;
    EXPECT_TRUE(modulo.Cancelado);
    EXPECT_FALSE(modulo.JogoIniciado);
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(janela->criando(), nullptr);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);
}

TEST_F(Gerar, ClosingTheProgressWindowCancelsToo) {
    CopiarListaDoPrograma();
    fakes.pause.onLoop = [&] {
        if (janela->criando() && janela->criando()->isVisible()) janela->criando()->close();
    };
    janela->GerarCruzada();
    fakes.pause.onLoop = nullptr;
    EXPECT_FALSE(modulo.JogoIniciado);
}

}  // namespace
