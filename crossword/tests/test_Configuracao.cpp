// The crossword's settings: defaults, conversions, the failure rule and writing back.
#include <gtest/gtest.h>

#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/Colors.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

class Configuracao : public ::testing::Test {
protected:
    void Guardar(const QString& chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, chave, valor);
    }
    std::optional<QString> Guardado(const QString& chave) {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
};

TEST_F(Configuracao, FirstStartTakesTheDefaults) {
    ASSERT_TRUE(LerArquivoConfiguracao(modulo, 65536));
    EXPECT_EQ(modulo.CorFundo, plat::RGB(150, 200, 250));
    EXPECT_EQ(modulo.CorIdentificador, 9);
    EXPECT_TRUE(modulo.TelaGrande && modulo.DestacarPalavra && modulo.TentarNovamente && modulo.PreenchimentoInteligente);
    EXPECT_FALSE(modulo.ExigirAcentos || modulo.IniciarJogo || modulo.JogoClassico || modulo.JogoFlat);
    EXPECT_TRUE(modulo.MarcadorSimples);
    EXPECT_EQ(modulo.CorCopiar, static_cast<std::int32_t>(plat::RGB(250, 250, 225)));
    EXPECT_EQ(modulo.CorImpressao, static_cast<std::int32_t>(plat::RGB(192, 192, 192)));
    EXPECT_TRUE(modulo.ComSom);

    // Exactly 256 colours is not more than 256.
    ZadoriraModulo paleta;
    ASSERT_TRUE(LerArquivoConfiguracao(paleta, 256));
    EXPECT_EQ(paleta.CorFundo, plat::RGB(0, 0, 255));
}

TEST_F(Configuracao, TruthValuesAndNumbers) {
    struct Caso {
        const char* texto;
        bool valor;
    };
    for (const Caso c : {Caso{"false", false}, Caso{"FALSE", false}, Caso{"0", false}, Caso{"True", true},
                         Caso{"tRUE", true}, Caso{"1", true}, Caso{"-1", true}}) {
        Guardar("Tela Grande", c.texto);
        ZadoriraModulo m;
        ASSERT_TRUE(LerArquivoConfiguracao(m, 65536)) << c.texto;
        EXPECT_EQ(m.TelaGrande, c.valor) << c.texto;
    }
    // A fraction is kept and written back from the double.
    Guardar("Cor do Fundo", "12.7");
    ZadoriraModulo m;
    ASSERT_TRUE(LerArquivoConfiguracao(m, 65536));
    EXPECT_DOUBLE_EQ(m.CorFundo, 12.7);
    SalvarArquivoConfiguracao(m);
    EXPECT_DOUBLE_EQ(Guardado("Cor do Fundo")->toDouble(), 12.7);
}

TEST_F(Configuracao, UnreadableValueDeletesTheSectionAndEnds) {
    for (const char* ruim : {"300", "abc", "-1"}) {
        SCOPED_TRACE(ruim);
        fakes.exit.ended = false;
        Guardar("Arquivo recente 1", "/jogos/a.kwc");
        Guardar("Recorde 1", "100");
        Guardar("Cor do Identificador", ruim);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");
        ZadoriraModulo m;
        EXPECT_FALSE(LerArquivoConfiguracao(m, 65536));
        EXPECT_EQ(fakes.dialogs.Last().title, "Erro");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
        EXPECT_TRUE(fakes.exit.ended);
        EXPECT_FALSE(Guardado("Arquivo recente 1").has_value());
        EXPECT_FALSE(Guardado("Recorde 1").has_value());
    }
    // A store that cannot be read at all follows the same rule.
    fakes.settings.failReads = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "");
    ZadoriraModulo m;
    EXPECT_FALSE(LerArquivoConfiguracao(m, 65536));
}

// A settings file that exists but cannot be read: said with its path and reason, defaults, nothing deleted.
TEST_F(Configuracao, AnUnreadableStoreStartsWithTheDefaultsAndKeepsTheFile) {
    fakes.settings.unreadable = "/home/ana/.config/Zambrix Zoz/settings.ini: Permissão negada";
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Não foi possível ler o arquivo de configurações!\r\r"
                                                             "/home/ana/.config/Zambrix Zoz/settings.ini: Permissão negada"
                                                             "\r\rO programa será iniciado com as configurações padrão."));
    ASSERT_TRUE(LerArquivoConfiguracao(modulo, 65536));
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_EQ(fakes.dialogs.Last().title, "Erro");
    EXPECT_FALSE(fakes.exit.ended);
    EXPECT_EQ(fakes.settings.failedWrites, 0) << "no delete is tried";
    EXPECT_EQ(modulo.CorIdentificador, 9);
    EXPECT_FALSE(SalvarArquivoConfiguracao(modulo));
}

TEST_F(Configuracao, WritesEveryKeyInItsOrder) {
    ASSERT_TRUE(LerArquivoConfiguracao(modulo, 65536));
    modulo.ComSom = false;
    modulo.CorIdentificador = 12;
    fakes.settings.DeleteSetting(NomeAplicativo, TituloPrograma);
    SalvarArquivoConfiguracao(modulo);
    const auto todas = fakes.settings.GetAllSettings(NomeAplicativo, TituloPrograma);
    QStringList chaves;
    for (const auto& [chave, valor] : todas) chaves << chave;
    EXPECT_EQ(chaves, QStringList({"Cor do Fundo", "Cor do Identificador", "Tela Grande", "Destacar Palavra",
                                   "Tentar Novamente", "Preenchimento Inteligente", "Exigir Acentos", "Iniciar Jogo",
                                   "Jogo Classico", "Jogo Flat", "Marcador Simples", "Com Som", "Cor do Copiar",
                                   "Cor da Impressão"}));
    EXPECT_EQ(*Guardado("Cor do Fundo"), QString::number(plat::RGB(150, 200, 250)));
    EXPECT_EQ(*Guardado("Com Som"), "False");
    EXPECT_EQ(*Guardado("Cor do Identificador"), "12");
    EXPECT_EQ(*Guardado("Cor da Impressão"), QString::number(plat::RGB(192, 192, 192)));
}

// The texts the crossword wrote before its settings became a shared table, pair by pair in order: the store
// gets the same calls, so its file stays byte for byte the same.
TEST_F(Configuracao, WritesTheSameTextsAsBefore) {
    ASSERT_TRUE(LerArquivoConfiguracao(modulo, 65536));
    modulo.CorFundo = 12.5;
    modulo.CorIdentificador = 255;
    modulo.JogoFlat = true;
    modulo.CorCopiar = -2147483633;
    fakes.settings.DeleteSetting(NomeAplicativo, TituloPrograma);
    ASSERT_TRUE(SalvarArquivoConfiguracao(modulo));
    QStringList pares;
    for (const auto& [chave, valor] : fakes.settings.GetAllSettings(NomeAplicativo, TituloPrograma))
        pares << chave + "=" + valor;
    EXPECT_EQ(pares, QStringList({"Cor do Fundo=12.5", "Cor do Identificador=255", "Tela Grande=True",
                                  "Destacar Palavra=True", "Tentar Novamente=True", "Preenchimento Inteligente=True",
                                  "Exigir Acentos=False", "Iniciar Jogo=False", "Jogo Classico=False", "Jogo Flat=True",
                                  "Marcador Simples=True", "Com Som=True", "Cor do Copiar=-2147483633",
                                  "Cor da Impressão=12632256"}));
    fakes.settings.failWrites = true;
    EXPECT_FALSE(SalvarArquivoConfiguracao(modulo));
}

}  // namespace
