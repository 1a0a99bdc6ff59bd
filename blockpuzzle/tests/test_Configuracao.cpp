// The settings: every key spelt as stored, read and written back unchanged, and the read-failure rule.
#include <gtest/gtest.h>

#include "blockpuzzle/ConfiguracaoTessalyne.h"
#include "blockpuzzle/TessalyneModulo.h"
#include "testing/Fakes.h"

using namespace tessalyne;

namespace {

class Configuracao : public ::testing::Test {
protected:
    void Guardar(const QString& chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, chave, valor);
    }
    std::optional<QString> Guardado(const QString& chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
    plat::testing::FakeServices fakes;
    ModTessalyne m;
};

TEST_F(Configuracao, MissingKeysGiveTheDefaultsAndEveryKeyIsWrittenAsSpelt) {
    ASSERT_TRUE(LerConfiguracao(m));
    EXPECT_EQ(m.CoresPecas, CoresPadrao());
    EXPECT_EQ(m.Figura, 1);
    ASSERT_TRUE(SalvarConfiguracao(m));
    EXPECT_EQ(Guardado("Cor 1, 1"), QString::number(0xC08000));
    EXPECT_EQ(Guardado("Cor 2, 3"), QString::number(0x80C040));
    EXPECT_EQ(Guardado("Cor 3, 2"), QString::number(0x404020));
    EXPECT_EQ(Guardado("Figura"), "1");
    EXPECT_EQ(Guardado("PersonalFigura 1"), "");
    EXPECT_EQ(Guardado("PersonalFiguraMascara 4"), "-2147483633");
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(Configuracao, StoredValuesAreReadAndWrittenBackUnchanged) {
    const std::vector<std::pair<QString, QString>> guardados = {
        {"Cor 1, 1", "255"},           {"Cor 1, 2", "0"},        {"Cor 1, 3", "16777215"},
        {"Cor 2, 1", "65280"},         {"Cor 2, 2", "4227072"},  {"Cor 2, 3", "123456"},
        {"Cor 3, 1", "8421504"},       {"Cor 3, 2", "-1"},       {"Cor 3, 3", "42"},
        {"Figura", "7"},               {"PersonalFigura 1", "/home/x/a.bmp"},
        {"PersonalFigura 2", ""},      {"PersonalFigura 3", "/tmp/c d.ico"},
        {"PersonalFigura 4", "/tmp/gone.wmf"},
        {"PersonalFiguraMascara 1", "16711935"},  {"PersonalFiguraMascara 2", "-2147483633"},
        {"PersonalFiguraMascara 3", "0"},         {"PersonalFiguraMascara 4", "-2147483633"},
    };
    for (const auto& [k, v] : guardados) Guardar(k, v);
    ASSERT_TRUE(LerConfiguracao(m));
    EXPECT_EQ(m.CoresPecas[2][3], 123456);
    EXPECT_EQ(m.Figura, 7);  // drawn as the first set, kept as stored
    EXPECT_EQ(m.PersonalFigura[3], "/tmp/c d.ico");
    EXPECT_EQ(m.PersonalFiguraMascara[1], 16711935);
    ASSERT_TRUE(SalvarConfiguracao(m));
    for (const auto& [k, v] : guardados) EXPECT_EQ(Guardado(k), v) << k.toStdString();
}

TEST_F(Configuracao, AValueThatDoesNotReadEndsTheProgramThroughTheRule) {
    for (const auto& [chave, valor] : std::vector<std::pair<QString, QString>>{
             {"Cor 2, 2", "verde"}, {"Figura", "300"}, {"Figura", "-1"}, {"PersonalFiguraMascara 3", "x"}}) {
        SCOPED_TRACE(chave.toStdString() + " = " + valor.toStdString());
        plat::testing::FakeServices servicos;
        servicos.settings.SaveSetting(NomeAplicativo, TituloPrograma, chave, valor);
        servicos.settings.SaveSetting(NomeAplicativo, TituloPrograma, "Recorde 1, 1", "10");
        servicos.dialogs.ExpectMsgBox(plat::vbOK,
                                      "Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");
        ModTessalyne modulo;
        EXPECT_FALSE(LerConfiguracao(modulo));
        const plat::testing::Prompt& aviso = servicos.dialogs.Last();
        EXPECT_EQ(aviso.title, "Erro");
        EXPECT_EQ(plat::MsgBoxIcon(aviso.flags), plat::vbCritical);
        EXPECT_TRUE(servicos.exit.ended);
        // The whole section goes, the hall of fame with it.
        EXPECT_FALSE(servicos.settings.Stored(NomeAplicativo, TituloPrograma, "Recorde 1, 1"));
        EXPECT_FALSE(servicos.settings.Stored(NomeAplicativo, TituloPrograma, chave));
    }
}

TEST_F(Configuracao, AStoreThatRefusesWritesIsReported) {
    fakes.settings.failWrites = true;
    EXPECT_FALSE(SalvarConfiguracao(m));
}

}  // namespace
