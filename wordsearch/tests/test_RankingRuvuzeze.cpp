// The word search's records: its own section and texts, the word list's colours, and "FIM" played once.
#include <QLabel>

#include <gtest/gtest.h>

#include "controls/frmRanking.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "testing/Fakes.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/RankingRuvuzeze.h"

using namespace ruvuzeze;

namespace {

const QString SecaoCruzada = QStringLiteral("Zedizovo-Deruvuru 8.0");

class Recordes : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.commandLine = {fakes.shell.Root() + "/nenhum.cpe"};
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        ASSERT_TRUE(janela->Form_Load());
        modulo.JogoIniciado = true;
        modulo.Alterado = true;
        modulo.Dificuldade = 2;
        fakes.clock.SetTimeOfDay(40000);
        modulo.TempoInicial = 40000 - 661.5f;
    }
    std::optional<QString> Guardado(const QString& chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
    // The modal dialog, seen while it shows.
    void EsperarDialogo() {
        fakes.dialogs.ExpectModal([this](QWidget* w) {
            dialogo = dynamic_cast<ctl::frmRanking*>(w);
            finalizadoDurante = modulo.JogoFinalizado;
            return 0;
        });
    }
    QByteArray Fim() const { return plat::LoadResData("FIM", "OUTROS"); }

    plat::testing::FakeServices fakes;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
    ctl::frmRanking* dialogo = nullptr;
    bool finalizadoDurante = false;
};

}  // namespace

TEST_F(Recordes, TheMenuOnlyShowsTheTables) {
    const int escritas = fakes.settings.writes;
    EsperarDialogo();
    janela->menuArquivoRanking_Click();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_FALSE(finalizadoDurante);
    EXPECT_EQ(fakes.settings.writes, escritas);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 40000 - 661.5f);
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_EQ(fakes.dialogs.Shown().size(), 1u) << "no rating, no prompt";
}

TEST_F(Recordes, TheThirtiethWordRatesTheGameStoresItHereAndPlaysTheEndOnce) {
    fakes.dialogs.ExpectInputBox("  Ana  ");
    EsperarDialogo();
    janela->FimDoJogo();
    EXPECT_EQ(fakes.dialogs.Shown()[0].text,
              QString::fromUtf8("Muito bom!\r\rVocê concluiu o zovu-zudadore em 00:11:01.\r\rDigite seu nome aqui:"));
    EXPECT_EQ(fakes.dialogs.Shown()[0].title, "Recordista");
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(finalizadoDurante);
    EXPECT_FALSE(modulo.JogoFinalizado);
    EXPECT_FALSE(modulo.Alterado) << "a finished game is not offered for saving";
    EXPECT_TRUE(modulo.JogoIniciado);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 661);
    EXPECT_EQ(Guardado("Recordista 2")->section(QChar(11), 0, 0), "Ana");
    EXPECT_EQ(Guardado("Recorde 2")->section(QChar(11), 0, 0), "661");
    EXPECT_TRUE(fakes.settings.GetAllSettings(NomeAplicativo, SecaoCruzada).empty()) << "the crossword's table is its own";
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], Fim());
}

TEST_F(Recordes, WithSoundOffNothingPlaysAndTheRatingIsTheSame) {
    modulo.ComSom = false;
    // Eight better times: only the message, and nothing is written.
    QStringList nomes, tempos;
    for (int k = 0; k < 8; ++k) nomes << QStringLiteral("R%1").arg(k), tempos << QStringLiteral("%1").arg(100 + k);
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Recordista 2", nomes.join(QChar(11)));
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Recorde 2", tempos.join(QChar(11)));
    modulo.TempoInicial = 40000 - 26 * 60;
    const int escritas = fakes.settings.writes;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Você concluiu o zovu-zudadore em 00:26:00!"));
    EsperarDialogo();
    janela->FimDoJogo();
    EXPECT_EQ(fakes.dialogs.Shown()[0].title, "Bom!");
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_EQ(fakes.settings.writes, escritas);
}

TEST_F(Recordes, TheDialogTakesItsColoursFromTheWordList) {
    QImage lista(4, 4, QImage::Format_RGB32);
    lista.fill(QColor(250, 240, 230));
    lista.setPixelColor(0, 0, QColor(10, 20, 30));
    int toques = 0;
    const ctl::ConfiguracaoRanking c = ConfiguracaoRankingRuvuzeze(modulo, lista, [&] { ++toques; });
    EXPECT_EQ(c.secao, "Zovu-Zudadore 5.0");
    EXPECT_EQ(c.aplicacao, "Zambrix Zoz");
    EXPECT_EQ(c.textoConclusao, QString::fromUtf8("Você concluiu o zovu-zudadore em "));
    EXPECT_EQ(c.corLinha, plat::RGB(10, 20, 30));
    EXPECT_EQ(c.corFundo, plat::RGB(250, 240, 230));
    EXPECT_EQ(c.foreOverOk, plat::RGB(0, 0, 255));
    // The switch is read when the rating is made.
    modulo.ComSom = false;
    c.aposAvaliar();
    modulo.ComSom = true;
    c.aposAvaliar();
    EXPECT_EQ(toques, 1);
    // The window hands over its own word list: the shipped picture's frame and paper.
    const QImage& imagem = janela->Picture2->Image();
    EXPECT_EQ(plat::FromQColor(imagem.pixelColor(0, 0)), plat::RGB(34, 64, 112));
    EXPECT_EQ(plat::FromQColor(imagem.pixelColor(1, 1)), plat::RGB(252, 248, 236));
}
