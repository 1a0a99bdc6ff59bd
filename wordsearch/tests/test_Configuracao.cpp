// The settings table: defaults, conversions, the read-failure rule, the order of the keys and a round trip.
#include <gtest/gtest.h>

#include "platform/Colors.h"
#include "testing/Fakes.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"

using namespace ruvuzeze;

namespace {

class Configuracao : public ::testing::Test {
protected:
    void Guardar(const QString& chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, chave, valor);
    }
    std::optional<QString> Guardado(const QString& chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
    void EsperarErro() {
        fakes.dialogs.ExpectMsgBox(plat::vbOK,
                                   QString::fromUtf8("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."));
    }

    plat::testing::FakeServices fakes;
};

}  // namespace

TEST_F(Configuracao, FirstStartTakesEveryDefault) {
    CPmodulo m;
    ASSERT_TRUE(LerTipoTela(m));
    ASSERT_TRUE(LerTelaGrande(m));
    const TipoTelaCP& t = m.TelaCP;
    EXPECT_EQ(t.Tipo, 1);
    EXPECT_TRUE(t.Borda);
    EXPECT_FALSE(t.Grade);
    EXPECT_EQ(t.CorBorda, 14592078);
    EXPECT_EQ(t.CorFundo, 16579832);
    EXPECT_EQ(t.CorLetra, 0);
    EXPECT_EQ(t.CorSolucao, 255);
    EXPECT_FALSE(t.Negrito);
    EXPECT_FALSE(t.Personalizado3D);
    EXPECT_EQ(t.PersonalizadoCor3D, 6316128);
    EXPECT_EQ(t.SolucaoCor3D, 128);
    EXPECT_EQ(t.Cor3D, 8404992);
    EXPECT_EQ(t.CorLetra3D, 12632256);
    EXPECT_EQ(t.CorSolucao3D, 0);
    EXPECT_EQ(t.CorMouse, 16744576);
    EXPECT_EQ(t.PontosMouse, 2);
    EXPECT_TRUE(t.Som);
    EXPECT_EQ(t.FonteNome, "Courier New");
    EXPECT_EQ(t.FonteTamanho, 10);
    EXPECT_TRUE(t.Contorno);
    EXPECT_EQ(m.Dificuldade, 2);
    EXPECT_TRUE(m.ComSom);
    EXPECT_TRUE(m.TelaGrande);
    EXPECT_EQ(fakes.dialogs.Shown().size(), 0u);
    EXPECT_EQ(fakes.settings.writes, 0) << "reading writes nothing";
}

TEST_F(Configuracao, AStyleThatIsNoByteOrNoNumberDeletesTheSectionAndEnds) {
    for (const char* valor : {"300", "abc", "-1"}) {
        SCOPED_TRACE(valor);
        fakes.exit.ended = false;
        Guardar("TelaCP.Tipo", valor);
        Guardar("Recorde 1", "100");
        Guardar("Arquivo recente 1", "/x.cpe");
        EsperarErro();
        CPmodulo m;
        EXPECT_FALSE(LerTipoTela(m));
        EXPECT_EQ(fakes.dialogs.Last().title, "Erro");
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
        EXPECT_TRUE(fakes.exit.ended);
        // Records and recent files go with the rest of the section.
        EXPECT_TRUE(fakes.settings.GetAllSettings(NomeAplicativo, TituloPrograma).empty());
        // The next start runs on the defaults.
        CPmodulo seguinte;
        EXPECT_TRUE(LerTipoTela(seguinte));
        EXPECT_EQ(seguinte.TelaCP.Tipo, 1);
    }
}

TEST_F(Configuracao, UnreadableValuesOfEachTypeFailAndReadableOnesConvert) {
    struct Caso {
        const char* chave;
        const char* valor;
        bool lido;
    };
    const Caso casos[] = {
        {"TelaCP.Tipo", "4", true},        {"TelaCP.Borda", "0", true},      {"TelaCP.Borda", "-1", true},
        {"TelaCP.Borda", "talvez", false}, {"TelaCP.CorBorda", "-2147483633", true},
        {"TelaCP.CorBorda", "4294967296", false}, {"TelaCP.PontosMouse", "256", false},
        {"TelaCP.FonteTamanho", "x", false}, {"TelaCP.FonteNome", "", true}, {"Dificuldade", "3", true},
        {"Dificuldade", "1000", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + "=" + c.valor);
        fakes.settings.DeleteSetting(NomeAplicativo, TituloPrograma);
        Guardar(c.chave, c.valor);
        if (!c.lido) EsperarErro();
        CPmodulo m;
        EXPECT_EQ(LerTipoTela(m), c.lido);
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    }
    fakes.settings.DeleteSetting(NomeAplicativo, TituloPrograma);
    Guardar("TelaCP.Borda", "False");
    Guardar("TelaCP.Som", "0");
    CPmodulo m;
    ASSERT_TRUE(LerTipoTela(m));
    EXPECT_FALSE(m.TelaCP.Borda);
    EXPECT_FALSE(m.ComSom) << "the live switch follows the stored option";
}

TEST_F(Configuracao, ABigWindowOptionThatCannotBeReadIsAReadErrorToo) {
    Guardar("Tela Grande", "talvez");
    EsperarErro();
    CPmodulo m;
    EXPECT_FALSE(LerTelaGrande(m));
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(Guardado("Tela Grande"));
}

TEST_F(Configuracao, EveryKeyIsWrittenInTableOrderAndReadsBackTheSame) {
    CPmodulo m;
    TipoTelaCP& t = m.TelaCP;
    t = {3,  false, true, static_cast<std::int32_t>(plat::vbButtonFace), 1, 2, 3, true, true, 4, 5, 6, 7,
         static_cast<std::int32_t>(plat::vbButtonText), 8, 9, false, QStringLiteral("Arial Black"), 72, false};
    m.Dificuldade = 3;
    m.TelaGrande = false;
    ASSERT_TRUE(SalvarTipoTela(m));

    QStringList chaves;
    for (const auto& [chave, valor] : fakes.settings.GetAllSettings(NomeAplicativo, TituloPrograma)) chaves << chave;
    EXPECT_EQ(chaves, QStringList({"TelaCP.Tipo", "TelaCP.Borda", "TelaCP.Grade", "TelaCP.CorBorda", "TelaCP.CorFundo",
                                   "TelaCP.CorLetra", "TelaCP.CorSolucao", "TelaCP.Negrito", "TelaCP.Personalizado3D",
                                   "TelaCP.PersonalizadoCor3D", "TelaCP.SolucaoCor3D", "TelaCP.Cor3D",
                                   "TelaCP.CorLetra3D", "TelaCP.CorSolucao3D", "TelaCP.CorMouse", "TelaCP.PontosMouse",
                                   "TelaCP.Som", "TelaCP.FonteNome", "TelaCP.FonteTamanho", "TelaCP.Contorno",
                                   "Dificuldade", "Tela Grande"}));
    EXPECT_EQ(*Guardado("TelaCP.Tipo"), "3");
    EXPECT_EQ(*Guardado("TelaCP.Borda"), "False");
    EXPECT_EQ(*Guardado("TelaCP.Grade"), "True");
    EXPECT_EQ(*Guardado("TelaCP.CorBorda"), "-2147483633");
    EXPECT_EQ(*Guardado("TelaCP.FonteNome"), "Arial Black");
    EXPECT_EQ(*Guardado("Tela Grande"), "False");

    CPmodulo lido;
    ASSERT_TRUE(LerTipoTela(lido));
    ASSERT_TRUE(LerTelaGrande(lido));
    EXPECT_EQ(lido.TelaCP, m.TelaCP);
    EXPECT_EQ(lido.Dificuldade, 3);
    EXPECT_FALSE(lido.TelaGrande);
}

TEST_F(Configuracao, AWriteTheStoreRefusesIsReportedToTheCaller) {
    fakes.settings.failWrites = true;
    CPmodulo m;
    EXPECT_FALSE(SalvarTipoTela(m));
    EXPECT_EQ(fakes.settings.failedWrites, 1) << "the rest is not tried";
}

TEST_F(Configuracao, TheGridFontSizeIsHeldWithinFourAndSeventyTwo) {
    const std::pair<std::int32_t, int> casos[] = {{10, 10}, {4, 4}, {72, 72}, {3, 4}, {0, 4}, {-8, 4}, {73, 72}, {100000, 72}};
    for (const auto& [guardado, usado] : casos) EXPECT_EQ(TamanhoFonteGrade(guardado), usado) << guardado;
}
