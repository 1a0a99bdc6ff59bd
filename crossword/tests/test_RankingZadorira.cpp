// The crossword's records: its section and texts, the hint list's colours, and closing the solution window.
#include <gtest/gtest.h>

#include "crossword/RankingZadorira.h"
#include "testing/Fakes.h"

using namespace zadorira;

TEST(RankingZadorira, FinishedGameIsStoredInTheCrosswordsSectionAndClosesTheSolution) {
    plat::testing::FakeServices fakes;
    ZadoriraModulo m;
    m.Dificuldade = 3;
    m.JogoFinalizado = true;
    fakes.clock.SetTimeOfDay(40000);
    m.TempoInicial = 40000 - 661.5f;
    QImage dicas(8, 8, QImage::Format_RGB32);
    dicas.fill(QColor(200, 210, 220));
    dicas.setPixelColor(0, 0, QColor(10, 20, 30));

    int fechadas = 0;
    const ctl::ConfiguracaoRanking c = ConfiguracaoRankingZadorira(dicas, [&] { ++fechadas; });
    EXPECT_EQ(c.corLinha, plat::RGB(10, 20, 30));
    EXPECT_EQ(c.corFundo, plat::RGB(200, 210, 220));
    EXPECT_EQ(c.foreOverOk, plat::RGB(0, 0, 192));

    fakes.dialogs.ExpectInputBox("Bia");
    ctl::frmRanking f(c, PartidaRankingZadorira(m), nullptr);

    EXPECT_EQ(fakes.dialogs.Last().text,
              QString::fromUtf8("Muito bom!\r\rVocê concluiu as palavras zadorira em 00:11:01.\r\rDigite seu nome aqui:"));
    EXPECT_EQ(fakes.settings.Stored("Zambrix Zoz", "Zedizovo-Deruvuru 8.0", "Recorde 3")->section(QChar(11), 0, 0), "661");
    EXPECT_EQ(fakes.settings.Stored("Zambrix Zoz", "Zedizovo-Deruvuru 8.0", "Recordista 3")->section(QChar(11), 0, 0),
              "Bia");
    EXPECT_EQ(m.TempoInicial, 661.0f);
    EXPECT_EQ(std::get<QString>(m.Retorno), "Bia");
    EXPECT_EQ(fechadas, 1);
    EXPECT_EQ(f.AbaAtual(), 3);
}
