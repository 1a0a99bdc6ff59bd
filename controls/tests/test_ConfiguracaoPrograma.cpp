// The settings helpers: conversions of stored texts, the read-failure rule with the fake Exit, and a table
// read, written and round-tripped for a small program's module.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/ConfiguracaoPrograma.h"
#include "testing/Fakes.h"

namespace {

const QString kSecao = QStringLiteral("Jogo de Teste 1.0");
const QString kErro = QStringLiteral("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");

struct Modulo {
    bool Dupla = false;
    std::uint8_t Figura = 0;
    std::int16_t Tempo = 0;
    std::int32_t Cor = 0;
    double Fundo = 0;
    QString Nome;
};

const std::vector<ctl::ItemConfiguracao<Modulo>>& Tabela() {
    static const std::vector<ctl::ItemConfiguracao<Modulo>> tabela = {
        {"Dupla", &Modulo::Dupla, "False"},     {"Figura", &Modulo::Figura, "3"}, {"TempoMaximo", &Modulo::Tempo, "40"},
        {"CorFundo", &Modulo::Cor, "-2147483633"}, {"Fundo", &Modulo::Fundo, "8673340"}, {"Jogador 1", &Modulo::Nome, ""},
    };
    return tabela;
}

class Configuracao : public ::testing::Test {
protected:
    std::optional<QString> Guardado(const QString& chave, const QString& secao = kSecao) {
        return fakes.settings.Stored(ctl::NomeAplicativo, secao, chave);
    }
    void Guardar(const QString& chave, const QString& valor, const QString& secao = kSecao) {
        fakes.settings.SaveSetting(ctl::NomeAplicativo, secao, chave, valor);
    }
    bool Ler(Modulo& m) { return ctl::LerConfiguracao<Modulo>(m, Tabela(), kSecao); }
    plat::testing::FakeServices fakes;
};

TEST(Conversoes, TextsReadAsTheRuntimeReadThem) {
    struct Numero {
        const char* texto;
        double valor;
    };
    for (const Numero c : {Numero{"12", 12}, Numero{" 12.5 ", 12.5}, Numero{"-3", -3}, Numero{"1e3", 1000},
                           Numero{"-2147483633", -2147483633.0}})
        EXPECT_EQ(ctl::TextoParaDouble(c.texto), c.valor) << c.texto;
    for (const char* ruim : {"", "abc", "12,5", "1.2.3", "inf", "nan", "&H10"})
        EXPECT_THROW(ctl::TextoParaDouble(ruim), plat::Error) << ruim;

    struct Verdade {
        const char* texto;
        bool valor;
    };
    for (const Verdade c : {Verdade{"True", true}, Verdade{"tRUE", true}, Verdade{" false ", false}, Verdade{"0", false},
                            Verdade{"-1", true}, Verdade{"2", true}})
        EXPECT_EQ(ctl::TextoParaBoolean(c.texto), c.valor) << c.texto;
    for (const char* ruim : {"", "talvez", "Verdadeiro"}) EXPECT_THROW(ctl::TextoParaBoolean(ruim), plat::Error) << ruim;

    EXPECT_EQ(ctl::DoubleParaTexto(8673340), "8673340");
    EXPECT_EQ(ctl::DoubleParaTexto(-2147483633.0), "-2147483633");
    EXPECT_EQ(ctl::DoubleParaTexto(12.7), "12.699999999999999");
    EXPECT_EQ(ctl::TextoParaDouble(ctl::DoubleParaTexto(0.1)), 0.1);
    EXPECT_EQ(ctl::BooleanParaTexto(true), "True");
    EXPECT_EQ(ctl::BooleanParaTexto(false), "False");
}

TEST_F(Configuracao, FirstStartTakesTheDefaultsAndEveryFieldRoundTrips) {
    Modulo m;
    ASSERT_TRUE(Ler(m));
    EXPECT_FALSE(m.Dupla);
    EXPECT_EQ(m.Figura, 3);
    EXPECT_EQ(m.Tempo, 40);
    EXPECT_EQ(m.Cor, -2147483633);
    EXPECT_EQ(m.Fundo, 8673340.0);
    EXPECT_EQ(m.Nome, "");
    EXPECT_FALSE(fakes.exit.ended);

    const Modulo escrito{true, 255, -32768, 255, 0.25, QStringLiteral("Zé da Silva")};
    ASSERT_TRUE(ctl::GravarConfiguracao<Modulo>(escrito, Tabela(), kSecao));
    QStringList pares;
    for (const auto& [chave, valor] : fakes.settings.GetAllSettings(ctl::NomeAplicativo, kSecao)) pares << chave + "=" + valor;
    EXPECT_EQ(pares, QStringList({"Dupla=True", "Figura=255", "TempoMaximo=-32768", "CorFundo=255", "Fundo=0.25",
                                  "Jogador 1=Zé da Silva"}));
    Modulo lido;
    ASSERT_TRUE(Ler(lido));
    EXPECT_EQ(lido.Dupla, escrito.Dupla);
    EXPECT_EQ(lido.Figura, escrito.Figura);
    EXPECT_EQ(lido.Tempo, escrito.Tempo);
    EXPECT_EQ(lido.Cor, escrito.Cor);
    EXPECT_EQ(lido.Fundo, escrito.Fundo);
    EXPECT_EQ(lido.Nome, escrito.Nome);
    // Whole-number fields round half to even, as the runtime's conversions did.
    Guardar("Figura", "2.5");
    Guardar("TempoMaximo", "3.5");
    ASSERT_TRUE(Ler(lido));
    EXPECT_EQ(lido.Figura, 2);
    EXPECT_EQ(lido.Tempo, 4);
}

TEST_F(Configuracao, AValueThatDoesNotConvertDeletesTheWholeSectionAndEnds) {
    struct Caso {
        const char* chave;
        const char* texto;
    };
    for (const Caso c : {Caso{"Dupla", "talvez"}, Caso{"Figura", "300"}, Caso{"Figura", "-1"},
                         Caso{"TempoMaximo", "40000"}, Caso{"TempoMaximo", "abc"}, Caso{"CorFundo", "3000000000"},
                         Caso{"Fundo", ""}}) {
        SCOPED_TRACE(testing::Message() << c.chave << "=" << c.texto);
        fakes.exit.ended = false;
        Guardar("Arquivo recente 1", "/jogos/a.kwc");
        Guardar("Recordista 1", "Ana");
        Guardar("Dupla", "True", "Outro Programa 2.0");
        Guardar(c.chave, c.texto);
        fakes.dialogs.ExpectMsgBox(plat::vbOK, kErro);
        Modulo m;
        EXPECT_FALSE(Ler(m));
        EXPECT_EQ(fakes.dialogs.Last().title, "Erro");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
        EXPECT_TRUE(fakes.exit.ended);
        EXPECT_TRUE(fakes.settings.GetAllSettings(ctl::NomeAplicativo, kSecao).empty());
        EXPECT_EQ(Guardado("Dupla", "Outro Programa 2.0"), "True");
    }
}

TEST_F(Configuracao, AStoreThatFailsTakesTheSameRuleAndAFailedWriteIsReported) {
    fakes.settings.failReads = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, kErro);
    Modulo m;
    EXPECT_FALSE(Ler(m));
    EXPECT_TRUE(fakes.exit.ended);

    // The rule on its own, with a store that cannot even delete: the program still ends.
    fakes.exit.ended = false;
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, kErro);
    ctl::ErroLerConfiguracao(kSecao);
    EXPECT_TRUE(fakes.exit.ended);

    fakes.settings.writes = 0;
    EXPECT_FALSE(ctl::GravarConfiguracao<Modulo>(m, Tabela(), kSecao));
    EXPECT_FALSE(ctl::GravarTexto(ctl::NomeAplicativo, kSecao, "Dupla", "True"));
    fakes.settings.failWrites = false;
    EXPECT_TRUE(ctl::GravarTexto(ctl::NomeAplicativo, kSecao, "Dupla", "True"));
    EXPECT_EQ(fakes.dialogs.Shown().size(), 2u);
}

}  // namespace
