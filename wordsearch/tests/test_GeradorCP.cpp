// The generator: invariants over many seeds on the shipped lists, the pool's edges, forced and vertical-only
// directions, cancelling during restarts, the ordering, the filler's shares and the two picks.
#include <QCollator>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "controls/Palavras.h"
#include "platform/Cp1252.h"
#include "testing/Fakes.h"
#include "wordsearch/ArquivoCP.h"
#include "wordsearch/GeradorCP.h"

using namespace ruvuzeze;
using plat::testing::FakeClock;
using plat::testing::FakeRandom;

namespace {

QString PastaDoPrograma() { return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath(); }

QStringList PalavrasEnviadas() {
    QStringList pool;
    for (const ArquivoCP& a : ListarArquivosCP(PastaDoPrograma()))
        if (const auto palavras = LerArquivoCP(a.caminho)) pool += *palavras;
    return pool;
}

// A fixed pool; counts how often it was read and what the generator reported.
class Pool : public AcompanhamentoCP {
public:
    explicit Pool(QStringList palavras) : palavras_(std::move(palavras)) {}
    QStringList LerPalavras() override {
        ++leituras;
        return palavras_;
    }
    void Recomecar() override { ++recomecos; }
    void Progresso(int valor) override { progressos.push_back(valor); }
    bool Mensagens() override { return cancelar && cancelar(); }

    int leituras = 0, recomecos = 0;
    std::vector<int> progressos;
    std::function<bool()> cancelar;

private:
    QStringList palavras_;
};

// Replays the placements in order on an empty grid and checks each against the rules as it stood then.
void ConferirColocacao(const PuzzleCP& puzzle, const OpcoesGeradorCP& opcoes, bool cruzar, const std::string& onde) {
    GradeLetras grade;
    for (int i = 1; i <= NumPalavras; ++i) {
        const PalavraCP& p = puzzle.RuvuzezeCP(i);
        const QByteArray letras = plat::ToCp1252(p.Palavra);
        ASSERT_EQ(p.Tamanho, letras.size()) << onde << " word " << i;
        ASSERT_GE(p.Direcao, 1) << onde;
        const int maxima = opcoes.DirecaoForcada ? opcoes.DirecaoForcada : DirecoesDoNivel(opcoes.Dificuldade);
        ASSERT_LE(p.Direcao, maxima) << onde;
        if (opcoes.DirecaoForcada) {
            ASSERT_EQ(p.Direcao, opcoes.DirecaoForcada) << onde;
        }
        const PassoCP s = PassoDaDirecao(p.Direcao);
        const int d = p.Tamanho - 1;
        ASSERT_EQ(p.ColunaFinal, p.ColunaInicial + d * s.Coluna) << onde;
        ASSERT_EQ(p.LinhaFinal, p.LinhaInicial + d * s.Linha) << onde;
        const int maxC = opcoes.GradeGrande ? ColunasGrande : ColunasPequena;
        const int maxR = opcoes.GradeGrande ? LinhasGrande : LinhasPequena;
        for (int c : {p.ColunaInicial, p.ColunaFinal}) {
            ASSERT_TRUE(c >= 1 && c <= maxC) << onde << " column " << c;
        }
        for (int r : {p.LinhaInicial, p.LinhaFinal}) {
            ASSERT_TRUE(r >= 1 && r <= maxR) << onde << " row " << r;
        }
        bool cruzou = false;
        for (int k = 0; k <= d; ++k) {
            std::uint8_t& celula = grade(p.ColunaInicial + k * s.Coluna, p.LinhaInicial + k * s.Linha);
            ASSERT_NE(celula, MarcaBloqueio) << onde << " word " << i << " over a mark";
            if (celula != 0) {
                ASSERT_EQ(celula, std::uint8_t(letras[k])) << onde << " word " << i;
                cruzou = true;
            }
            celula = std::uint8_t(letras[k]);
        }
        if (cruzar && i > 1) {
            ASSERT_TRUE(cruzou) << onde << " word " << i << " crosses nothing";
        }
        for (auto [c, r] : {std::pair{p.ColunaInicial - s.Coluna, p.LinhaInicial - s.Linha},
                            std::pair{p.ColunaFinal + s.Coluna, p.LinhaFinal + s.Linha}})
            if (grade(c, r) == 0) grade(c, r) = MarcaBloqueio;
    }
    ASSERT_TRUE(grade == puzzle.GradeCP) << onde << ": the grid holds more than the words and their marks";
}

TEST(GeradorCP, PlacementsFollowTheRulesOverManySeedsLevelsAndSizes) {
    const QStringList pool = PalavrasEnviadas();
    ASSERT_GE(pool.size(), 480);
    for (int nivel = 1; nivel <= 3; ++nivel)
        for (bool grande : {false, true})
            for (int semente = 1; semente <= 30; ++semente) {
                const OpcoesGeradorCP opcoes{nivel, grande, 0};
                FakeClock relogio;
                // Crossing is required unless the rounded time of day is a multiple of 4.
                const bool cruzar = semente % 3 != 0;
                relogio.SetTimeOfDay(cruzar ? 43201.0 : 43200.0);
                FakeRandom aleatorio;
                aleatorio.Randomize(semente * 7.25);
                Pool acompanhamento(pool);
                const ResultadoGeradorCP r = ColocarRuvuzeze(opcoes, aleatorio, relogio, acompanhamento);
                ASSERT_EQ(r.fim, FimGeradorCP::Pronto);
                ConferirColocacao(r.puzzle, opcoes, cruzar,
                                  "level " + std::to_string(nivel) + (grande ? " big" : " small") + " seed " +
                                      std::to_string(semente));
            }
}

TEST(GeradorCP, AFinishedPuzzleIsSortedFilledAndKeepsItsWordsOnTheirLines) {
    const QStringList pool = PalavrasEnviadas();
    const QCollator& colacao = ctl::ColacaoPortuguesa();
    for (int semente = 1; semente <= 20; ++semente) {
        FakeClock relogio;
        FakeRandom aleatorio;
        aleatorio.Randomize(semente);
        Pool acompanhamento(pool);
        const ResultadoGeradorCP r = GerarCP({3, semente % 2 == 0, 0}, aleatorio, relogio, acompanhamento);
        ASSERT_EQ(r.fim, FimGeradorCP::Pronto);
        const PuzzleCP& p = r.puzzle;
        for (int n = 2; n <= NumPalavras; ++n)
            EXPECT_LE(colacao.compare(p.RuvuzezeCP(n - 1).Palavra, p.RuvuzezeCP(n).Palavra), 0) << "seed " << semente;
        for (const PalavraCP& w : p.RuvuzezeCP) {
            const PassoCP s = PassoDaDirecao(w.Direcao);
            QString lido;
            for (int k = 0; k < w.Tamanho; ++k)
                lido += plat::Chr(p.GradeCP(w.ColunaInicial + k * s.Coluna, w.LinhaInicial + k * s.Linha));
            EXPECT_EQ(lido, w.Palavra) << "seed " << semente;
        }
        for (int c = 1; c <= ColunasGrande; ++c)
            for (int l = 1; l <= LinhasGrande; ++l) EXPECT_TRUE(ctl::LetraDoAlfabeto(plat::Chr(p.GradeCP(c, l))));
    }
}

QStringList Numeradas(int n, const QString& base = QStringLiteral("PALAVRA")) {
    QStringList lista;
    for (int i = 0; i < n; ++i) lista << base + QChar(u'A' + i % 26) + QChar(u'A' + i / 26);
    return lista;
}

TEST(GeradorCP, APoolOfThirtyUsesEachTextOnceAndTwentyNineIsTooFew) {
    QStringList pool = Numeradas(28);
    // Blanks round a word go, lower case goes up, a hyphen is overwritten by a letter when the grid is filled.
    pool << QStringLiteral("  água ") << QStringLiteral("GUARDA-CHUVA");
    FakeClock relogio;
    FakeRandom aleatorio;
    Pool trinta(pool);
    const ResultadoGeradorCP r = GerarCP({2, true, 0}, aleatorio, relogio, trinta);
    ASSERT_EQ(r.fim, FimGeradorCP::Pronto);
    QStringList usadas;
    for (const PalavraCP& w : r.puzzle.RuvuzezeCP) usadas << w.Palavra;
    QStringList esperadas = Numeradas(28);
    esperadas << QStringLiteral("ÁGUA") << QStringLiteral("GUARDA-CHUVA");
    std::sort(usadas.begin(), usadas.end());
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(usadas, esperadas);
    for (const PalavraCP& w : r.puzzle.RuvuzezeCP)
        if (w.Palavra == QStringLiteral("GUARDA-CHUVA")) {
            const PassoCP s = PassoDaDirecao(w.Direcao);
            EXPECT_GE(r.puzzle.GradeCP(w.ColunaInicial + 6 * s.Coluna, w.LinhaInicial + 6 * s.Linha), 65);
        }

    Pool poucas(Numeradas(29));
    const ResultadoGeradorCP p = GerarCP({2, true, 0}, aleatorio, relogio, poucas);
    EXPECT_EQ(p.fim, FimGeradorCP::PoucasPalavras);
    EXPECT_EQ(poucas.leituras, 1);
    EXPECT_TRUE(p.puzzle == PuzzleCP{});
}

TEST(GeradorCP, AForcedDirectionBindsEveryWordEvenBeyondTheLevel) {
    for (int forcada : {3, 8, 5}) {
        FakeClock relogio;
        relogio.SetTimeOfDay(43201.0);  // would require crossing without the forced direction
        FakeRandom aleatorio;
        aleatorio.Randomize(forcada);
        Pool acompanhamento(PalavrasEnviadas());
        const OpcoesGeradorCP opcoes{1, true, forcada};
        const ResultadoGeradorCP r = ColocarRuvuzeze(opcoes, aleatorio, relogio, acompanhamento);
        ASSERT_EQ(r.fim, FimGeradorCP::Pronto);
        ConferirColocacao(r.puzzle, opcoes, false, "forced " + std::to_string(forcada));
    }
}

TEST(GeradorCP, TwentyThreeToTwentyFiveLettersFitOnlyVerticallyOnTheBigGrid) {
    for (int letras = 23; letras <= 25; ++letras) {
        // Thirty copies of one text: a copy may lie exactly over another, so all of them fit in the columns.
        const QStringList pool(30, QString(letras, u'A'));
        FakeClock relogio;
        FakeRandom aleatorio;
        aleatorio.Randomize(letras);
        Pool acompanhamento(pool);
        const ResultadoGeradorCP r = ColocarRuvuzeze({3, true, 0}, aleatorio, relogio, acompanhamento);
        ASSERT_EQ(r.fim, FimGeradorCP::Pronto) << letras;
        for (const PalavraCP& w : r.puzzle.RuvuzezeCP) EXPECT_TRUE(w.Direcao == 2 || w.Direcao == 7) << letras;
    }
}

// Moves on one millisecond every ten reads, as a busy generation would see it.
class RelogioQueAnda : public FakeClock {
public:
    std::int64_t MonotonicMs() const override { return base_ + leituras_++ / 10; }

private:
    std::int64_t base_ = 5'000;
    mutable std::int64_t leituras_ = 0;
};

TEST(GeradorCP, CancellingDuringEndlessRestartsStopsAtTheNextReport) {
    struct Caso {
        const char* nome;
        QStringList pool;
        bool grande;
    };
    const Caso casos[] = {
        {"twenty-six letters", QStringList(30, QString(26, u'B')), true},
        {"twenty-one letters on the small grid", QStringList(30, QString(21, u'C')), false},
    };
    for (const Caso& c : casos) {
        RelogioQueAnda relogio;
        FakeRandom aleatorio;
        Pool acompanhamento(c.pool);
        std::vector<std::int64_t> momentos;
        acompanhamento.cancelar = [&] {
            momentos.push_back(relogio.MonotonicMs());
            return momentos.size() == 4;
        };
        const ResultadoGeradorCP r = ColocarRuvuzeze({3, c.grande, 0}, aleatorio, relogio, acompanhamento);
        EXPECT_EQ(r.fim, FimGeradorCP::Cancelado) << c.nome;
        EXPECT_TRUE(r.puzzle == PuzzleCP{}) << c.nome;
        EXPECT_GT(acompanhamento.recomecos, 2) << c.nome;
        EXPECT_EQ(acompanhamento.leituras, acompanhamento.recomecos + 1) << c.nome;
        ASSERT_EQ(momentos.size(), 4u) << c.nome;
        EXPECT_LE(momentos[0] - 5'000, IntervaloRelatorioMs + 1) << c.nome;
        for (std::size_t i = 1; i < momentos.size(); ++i)
            EXPECT_LE(momentos[i] - momentos[i - 1], IntervaloRelatorioMs + 1) << c.nome;
        // Stuck on the first word: floor(1 x 3.33).
        EXPECT_EQ(acompanhamento.progressos, (std::vector<int>{3, 3, 3, 3})) << c.nome;
    }
}

TEST(GeradorCP, ReportsCarryTheWordNumberTimesThreePointThreeThree) {
    // A clock that jumps past the interval at every read reports at every try.
    class Salto : public FakeClock {
    public:
        std::int64_t MonotonicMs() const override { return t_ += 301; }

    private:
        mutable std::int64_t t_ = 0;
    } relogio;
    FakeRandom aleatorio;
    Pool acompanhamento(Numeradas(30));
    ASSERT_EQ(ColocarRuvuzeze({1, true, 0}, aleatorio, relogio, acompanhamento).fim, FimGeradorCP::Pronto);
    ASSERT_FALSE(acompanhamento.progressos.empty());
    EXPECT_EQ(acompanhamento.progressos.front(), 3);
    EXPECT_EQ(acompanhamento.progressos.back(), 99);
    std::set<int> valores(acompanhamento.progressos.begin(), acompanhamento.progressos.end());
    EXPECT_TRUE(valores.count(33) && valores.count(66));
}

TEST(GeradorCP, OrderingIsPortugueseCaseBlindStableAndLeavesFoundMarks) {
    Lista<PalavraCP, NumPalavras> palavras;
    const QStringList textos = {"ZEBRA", "ÁGUA", "ABACAXI", "BOLA", "AGUA", "bola"};
    for (int n = 1; n <= NumPalavras; ++n) {
        PalavraCP& p = palavras(n);
        p.Palavra = n <= textos.size() ? textos[n - 1] : QStringLiteral("ZZZ%1").arg(QChar(u'A' + n));
        p.Tamanho = std::uint8_t(n);
        p.ColunaInicial = std::uint8_t(n);
        p.Achou = n == 1;
    }
    ReorganizarRuvuzeze(palavras);
    QStringList ordem;
    for (int n = 1; n <= 6; ++n) ordem << palavras(n).Palavra;
    EXPECT_EQ(ordem, (QStringList{"ABACAXI", "AGUA", "ÁGUA", "BOLA", "bola", "ZEBRA"}));
    EXPECT_EQ(palavras(4).Tamanho, 4);  // BOLA came before bola and stays before it
    EXPECT_EQ(palavras(5).Tamanho, 6);
    EXPECT_EQ(palavras(2).ColunaInicial, 5);
    EXPECT_TRUE(palavras(1).Achou);
    EXPECT_FALSE(palavras(6).Achou);
}

class Mersenne : public plat::Random {
public:
    void Randomize(double) override {}
    float Rnd() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gerador_); }

private:
    std::mt19937 gerador_{20240517};
};

TEST(GeradorCP, FillerSharesFollowTheHalfWeightedGroups) {
    Mersenne aleatorio;
    std::map<int, long> contagem;
    long total = 0;
    for (int g = 0; g < 400; ++g) {
        GradeLetras grade;
        grade(3, 3) = 'Q';
        grade(4, 4) = MarcaBloqueio;
        grade(5, 5) = '-';
        PreencherGrade(grade, aleatorio);
        EXPECT_EQ(grade(3, 3), 'Q');
        EXPECT_EQ(grade(0, 0), 0);
        for (int c = 1; c <= ColunasGrande; ++c)
            for (int r = 1; r <= LinhasGrande; ++r)
                if (c != 3 || r != 3) ++contagem[grade(c, r)], ++total;
    }
    auto parte = [&](int de, int ate) {
        long n = 0;
        for (int k = de; k <= ate; ++k) n += contagem[k];
        return double(n) / double(total);
    };
    EXPECT_NEAR(parte(65, 90), 19.5 / 25.5, 0.01);
    struct Grupo {
        int de, ate;
    };
    for (const Grupo g : {Grupo{192, 196}, {200, 203}, {204, 207}, {210, 214}, {217, 220}, {199, 199}})
        EXPECT_NEAR(parte(g.de, g.ate), 1 / 25.5, 0.004) << g.de;
    EXPECT_NEAR(parte(65, 65) / parte(66, 66), 0.5, 0.08);
    EXPECT_NEAR(parte(192, 192) / parte(193, 193), 0.5, 0.15);
    long fora = 0;
    for (const auto& [codigo, n] : contagem)
        if (!ctl::LetraDoAlfabeto(plat::Chr(codigo)) || codigo == 197) fora += n;
    EXPECT_EQ(fora, 0);
}

TEST(GeradorCP, PicksRoundTheirFractionHalfToEven) {
    struct Caso {
        std::vector<float> fracoes;
        int n;
        int uniforme, arredondado;
    };
    // Uniform: round(F x 10n) mod n + 1. Rounded: round(F x n + 1), drawn again outside 1..n.
    const Caso casos[] = {
        {{0.0f, 0.0f}, 25, 1, 1},
        {{0.99f, 0.99f, 0.1f}, 25, 24, 4},
        {{0.05f, 0.125f}, 4, 3, 2},
        {{0.5f, 0.95f, 0.0f}, 2, 1, 1},
    };
    for (const Caso& c : casos) {
        FakeRandom aleatorio;
        aleatorio.Script(c.fracoes);
        EXPECT_EQ(SorteioUniforme(aleatorio, c.n), c.uniforme) << c.fracoes[0];
        EXPECT_EQ(SorteioArredondado(aleatorio, c.n), c.arredondado) << c.fracoes[0];
    }
}

}  // namespace
