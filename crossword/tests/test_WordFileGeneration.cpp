// The shipped word file makes a crossword for every seed, quickly, and puts most of its words to use.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <set>

#include "crossword/Gerador.h"
#include "platform/RealServices.h"
#include "testing/Fakes.h"

namespace {

using namespace zadorira;

// Counts the fresh starts and gives up on a seed that needs too many.
class Contador : public AcompanhamentoGerador {
public:
    void NovaTentativa() override { ++tentativas; }
    bool Cancelar(int) override { return tentativas > LimiteTentativas; }
    static constexpr int LimiteTentativas = 40;
    int tentativas = 0;
};

TEST(WordFileGenerationTest, EverySeedGivesAFullCrosswordWithinAFewStarts) {
    const auto lista = LerArquivoRuvuzeze(QCoreApplication::applicationDirPath() + "/../bin/Zadorira.dat");
    ASSERT_TRUE(lista.has_value());
    ASSERT_GE(lista->Tamanho(), 400);

    std::set<int> usados;
    int tentativas = 0;
    const int sementes = 300;
    for (int s = 0; s < sementes; ++s) {
        SCOPED_TRACE(s);
        plat::testing::FakeClock relogio;
        relogio.SetTimeOfDay(3600.0 + 97.31 * s);
        plat::RuntimeRandom aleatorio;
        Contador contador;
        Vetor<PalavraComDicas> copia = *lista;
        const auto cruzada = ColocarRuvuzeze(copia, aleatorio, relogio, contador);
        ASSERT_TRUE(cruzada.has_value()) << "no crossword after " << Contador::LimiteTentativas << " starts";
        ASSERT_EQ(cruzada->RuvuzezeColocadas.Tamanho(), NumRuvuzeze);
        for (int n = 1; n <= NumRuvuzeze; ++n) usados.insert(cruzada->RuvuzezeColocadas(n).IndiceLista);
        tentativas += contador.tentativas;
    }
    // A list that crosses readily rarely has to start over.
    EXPECT_LT(double(tentativas) / sementes, 1.5);
    // Over many games most words come up: none is dead weight for lack of common letters.
    EXPECT_GT(usados.size(), size_t(lista->Tamanho()) * 9 / 10);
}

}  // namespace
