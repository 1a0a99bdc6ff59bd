// The settings helpers: conversions of stored texts, the read-failure rule with the fake Exit, and a table
// read, written and round-tripped for a small program's module.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/SettingsStore.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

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

// One running copy of a program, started by the two-process tests: reads its table from the real store, says
// so, waits for a line on its input, changes one setting and writes its table as a closing program does.
int RodarCopia() {
    plat::SettingsStore store(qEnvironmentVariable("ZZ_COPIA_ARQUIVO"));
    plat::Services servicos = plat::Current();
    servicos.settings = &store;
    plat::Install(servicos);
    const QString secao = qEnvironmentVariable("ZZ_COPIA_SECAO");
    Modulo m;
    if (!ctl::LerConfiguracao<Modulo>(m, Tabela(), secao)) return 2;
    std::fputs("lido\n", stdout);
    std::fflush(stdout);
    char linha[16];
    if (!std::fgets(linha, sizeof linha, stdin)) return 3;
    if (qEnvironmentVariable("ZZ_COPIA_CHAVE") == "Dupla") m.Dupla = !m.Dupla;
    else m.Nome = QStringLiteral("Ana");
    return ctl::GravarConfiguracao<Modulo>(m, Tabela(), secao) ? 0 : 1;
}

[[maybe_unused]] const bool kEhCopia = [] {
    if (qEnvironmentVariableIsEmpty("ZZ_COPIA_ARQUIVO")) return false;
    std::exit(RodarCopia());
}();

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

namespace {

// Two copies read the same store, then each changes a different setting and closes, in both orders, of one
// program and of two: both changes survive, and what the suite does not own comes back byte for byte.
TEST(DuasCopias, EachClosingCopyWritesOnlyWhatItChanged) {
    struct Caso {
        const char* secaoA;
        const char* secaoB;
        bool aFechaPrimeiro;
    };
    for (const Caso& c : {Caso{"Jogo de Teste 1.0", "Jogo de Teste 1.0", true}, Caso{"Jogo de Teste 1.0", "Jogo de Teste 1.0", false},
                          Caso{"Jogo de Teste 1.0", "Outro Jogo 2.0", true}, Caso{"Jogo de Teste 1.0", "Outro Jogo 2.0", false}}) {
        SCOPED_TRACE(std::string(c.secaoA) + " / " + c.secaoB + (c.aFechaPrimeiro ? ", A first" : ", B first"));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("Zambrix Zoz/settings.ini");
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        const QByteArray alheio = "; do usuário\n[Solto]\nA=b\n\n";
        QByteArray inicial = alheio;
        for (const char* secao : {c.secaoA, c.secaoB})
            inicial += QByteArray("[Zambrix Zoz\\") + secao + "]\nDupla=False\nFigura=3\nTempoMaximo=40\n"
                       "CorFundo=-2147483633\nFundo=8673340\nJogador 1=\n\n";
        plat::testing::WriteBytes(arquivo, inicial);

        QProcess copias[2];
        const char* secoes[2] = {c.secaoA, c.secaoB};
        const char* chaves[2] = {"Dupla", "Jogador 1"};
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ZZ_COPIA_ARQUIVO", arquivo);
            env.insert("ZZ_COPIA_SECAO", QString::fromUtf8(secoes[i]));
            env.insert("ZZ_COPIA_CHAVE", chaves[i]);
            copias[i].setProcessEnvironment(env);
            copias[i].start(QCoreApplication::applicationFilePath(), {});
            ASSERT_TRUE(copias[i].waitForReadyRead(30000));
            EXPECT_EQ(copias[i].readLine(), "lido\n");
        }
        for (const int i : c.aFechaPrimeiro ? std::array{0, 1} : std::array{1, 0}) {
            copias[i].write("fechar\n");
            ASSERT_TRUE(copias[i].waitForFinished(30000));
            EXPECT_EQ(copias[i].exitCode(), 0) << copias[i].readAllStandardError().toStdString();
        }
        plat::SettingsStore store(arquivo);
        EXPECT_EQ(store.GetSetting(ctl::NomeAplicativo, c.secaoA, "Dupla"), "True");
        EXPECT_EQ(store.GetSetting(ctl::NomeAplicativo, c.secaoB, "Jogador 1"), "Ana");
        EXPECT_EQ(store.GetSetting(ctl::NomeAplicativo, c.secaoA, "Figura"), "3");
        EXPECT_TRUE(plat::testing::ReadBytes(arquivo).startsWith(alheio));
    }
}

// A first start writes the whole table in its order; a later one only what it changed.
TEST_F(Configuracao, AFirstStartWritesTheWholeTableAndALaterOneOnlyWhatChanged) {
    Modulo m;
    ASSERT_TRUE(Ler(m));
    ASSERT_TRUE(ctl::GravarConfiguracao<Modulo>(m, Tabela(), kSecao));
    const auto todas = fakes.settings.GetAllSettings(ctl::NomeAplicativo, kSecao);
    ASSERT_EQ(todas.size(), Tabela().size());
    for (std::size_t i = 0; i < todas.size(); ++i) EXPECT_EQ(todas[i].first, Tabela()[i].chave);

    Modulo outra;
    ASSERT_TRUE(Ler(outra));
    Guardar("Figura", "7");  // another copy meanwhile
    outra.Tempo = 55;
    const int antes = fakes.settings.writes;
    ASSERT_TRUE(ctl::GravarConfiguracao<Modulo>(outra, Tabela(), kSecao));
    EXPECT_EQ(fakes.settings.writes - antes, 1);
    EXPECT_EQ(Guardado("Figura"), "7");
    EXPECT_EQ(Guardado("TempoMaximo"), "55");
}

}  // namespace
