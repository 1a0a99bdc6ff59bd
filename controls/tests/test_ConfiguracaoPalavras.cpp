// The word games' settings: start-up seats, the time limit's bounds, the read-failure rule and the write order.
#include <gtest/gtest.h>

#include "controls/ConfiguracaoPalavras.h"
#include "testing/Fakes.h"

using namespace ctl;

namespace {

const QString App = QStringLiteral("Zambrix Zoz");

class ConfiguracaoPalavrasTest : public ::testing::Test {
protected:
    void Guardar(const JogoDePalavras& jogo, const QString& chave, const QString& valor) {
        fakes.settings.SaveSetting(App, jogo.titulo, chave, valor);
    }
    plat::testing::FakeServices fakes;
    ModuloPalavras modulo;
};

TEST_F(ConfiguracaoPalavrasTest, AnEmptySectionSeatsEachGamesStartUpPlayersAndWritesNothing) {
    const JogoDePalavras forca = JogoDePalavras::Forca();
    ASSERT_TRUE(LerCFG(modulo, forca));
    EXPECT_EQ(modulo.Nomes, (std::array<QString, 5>{"", "", "Jogador", "", ""}));
    EXPECT_EQ(modulo.TempoMaximo, 20);

    ModuloPalavras outro;
    const JogoDePalavras embaralhador = JogoDePalavras::Embaralhador();
    ASSERT_TRUE(LerCFG(outro, embaralhador));
    EXPECT_EQ(outro.Nomes, (std::array<QString, 5>{"", "Jogador 1", "", "Jogador 2", ""}));
    EXPECT_EQ(fakes.settings.writes, 0);
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(ConfiguracaoPalavrasTest, AStoredNameOfBlanksIsANameAndKeepsTheStartUpSeatsEmpty) {
    const JogoDePalavras jogo = JogoDePalavras::Embaralhador();
    Guardar(jogo, "Nome 4", "   ");
    ASSERT_TRUE(LerCFG(modulo, jogo));
    EXPECT_EQ(modulo.Nomes, (std::array<QString, 5>{"", "", "", "", "   "}));
}

TEST_F(ConfiguracaoPalavrasTest, TheTimeLimitIsAtLeastOneAndAtMostNinetyNine) {
    const JogoDePalavras jogo = JogoDePalavras::Forca();
    const std::pair<const char*, int> casos[] = {{"0", 20}, {"-5", 20}, {"1", 1}, {"17", 17}, {" 45 ", 45},
                                                 {"99", 99}, {"150", 99}, {"32767", 99}};
    for (const auto& [texto, esperado] : casos) {
        Guardar(jogo, "TempoMaximo", texto);
        ModuloPalavras m;
        ASSERT_TRUE(LerCFG(m, jogo)) << texto;
        EXPECT_EQ(m.TempoMaximo, esperado) << texto;
    }
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(ConfiguracaoPalavrasTest, ALimitThatDoesNotReadDeletesTheSectionAndEndsTheProgram) {
    for (const char* texto : {"abc", "40000", "-40000"}) {
        SCOPED_TRACE(texto);
        plat::testing::FakeServices f;
        const JogoDePalavras jogo = JogoDePalavras::Embaralhador();
        f.settings.SaveSetting(App, jogo.titulo, "Nome 0", "Ana");
        f.settings.SaveSetting(App, jogo.titulo, "TempoMaximo", texto);
        f.dialogs.ExpectMsgBox(plat::vbOK);
        ModuloPalavras m;
        EXPECT_FALSE(LerCFG(m, jogo));
        ASSERT_EQ(f.dialogs.Shown().size(), 1u);
        const plat::testing::Prompt& aviso = f.dialogs.Last();
        EXPECT_EQ(aviso.text, QString::fromUtf8("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."));
        EXPECT_EQ(aviso.title, "Erro");
        EXPECT_EQ(plat::MsgBoxIcon(aviso.flags), plat::vbCritical);
        EXPECT_FALSE(f.settings.Stored(App, jogo.titulo, "Nome 0").has_value());
        EXPECT_FALSE(f.settings.Stored(App, jogo.titulo, "TempoMaximo").has_value());
        EXPECT_TRUE(f.exit.ended);
    }
}

TEST_F(ConfiguracaoPalavrasTest, SavingWritesTheFiveNamesInSeatOrderThenTheLimit) {
    const JogoDePalavras jogo = JogoDePalavras::Forca();
    modulo.Nomes = {"Ana", "", "Beto", "  ", ""};
    modulo.TempoMaximo = 45;
    ASSERT_TRUE(SalvarCFG(modulo, jogo));
    const auto guardado = fakes.settings.GetAllSettings(App, "Duza zi Deder 5.0");
    const std::vector<std::pair<QString, QString>> esperado = {{"Nome 0", "Ana"}, {"Nome 1", ""}, {"Nome 2", "Beto"},
                                                               {"Nome 3", "  "}, {"Nome 4", ""}, {"TempoMaximo", "45"}};
    EXPECT_EQ(guardado, esperado);

    ModuloPalavras lido;
    ASSERT_TRUE(LerCFG(lido, jogo));
    EXPECT_EQ(lido.Nomes, modulo.Nomes);
    EXPECT_EQ(lido.TempoMaximo, 45);
}

TEST_F(ConfiguracaoPalavrasTest, AFailedWriteIsReportedUnderTheProgramsTitle) {
    const JogoDePalavras jogo = JogoDePalavras::Embaralhador();
    fakes.settings.failWrites = true;
    EXPECT_FALSE(SalvarCFG(modulo, jogo));
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    EXPECT_FALSE(SalvarCFGAvisando(modulo, jogo));
    EXPECT_EQ(fakes.dialogs.Last().title, "Word Shuffrel 4.0");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
    EXPECT_FALSE(fakes.exit.ended);
}

}  // namespace
