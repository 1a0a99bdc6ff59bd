// The crossword generator: word file reading, placement invariants, restarts, cancel and renumbering.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <set>

#include "crossword/Gerador.h"
#include "platform/Runtime.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

QString Preenchido(const QString& texto) { return texto.leftJustified(32, u' '); }

PalavraComDicas Registro(const QString& palavra) {
    return {Preenchido(palavra), Preenchido(QString(" Fácil: ") + palavra), Preenchido(QString("Médio: ") + palavra),
            Preenchido(QString("Difícil: ") + palavra)};
}

Vetor<PalavraComDicas> Lista(const QStringList& palavras) {
    Vetor<PalavraComDicas> lista(static_cast<int>(palavras.size()));
    for (int j = 1; j <= lista.Tamanho(); ++j) lista(j) = Registro(palavras[j - 1]);
    return lista;
}

// A list with lower case and accents, and records no first word may be: blank, too long, a control character.
const QStringList kPalavras = {
    "casa", "janela", "cadeira", "mesa", "livro", "escola", "caneta", "papel", "árvore",
    "floresta", "montanha", "rio", "oceano", "praia", "areia", "sol", "lua", "estrela",
    "planeta", "coração", "canção", "avião", "trem", "navio", "bicicleta", "cavalo", "gato",
    "cachorro", "pássaro", "peixe", "banana", "laranja", "maçã", "abacaxi", "melancia",
    "tomate", "cebola", "batata", "feijão", "arroz", "café", "açúcar", "chocolate", "música",
    "", "   ", "INCONSTITUCIONALMENTE", "PARALELEPIPEDOSSS", "TAB\tTAB",
};

bool Invalida(const QString& palavra) {
    const QString aparada = plat::Trim(palavra);
    return aparada.isEmpty() || aparada.size() > MaximoLetrasPrimeira || aparada.contains(u'\t');
}

// Records what the placement showed, and cancels when told to.
struct Registrador : AcompanhamentoGerador {
    int tentativas = 0;
    std::function<bool(int)> cancelar;
    std::function<void(int, const Vetor<PalavraColocada>&, const Grade&)> colocou;

    void NovaTentativa() override { ++tentativas; }
    bool Cancelar(int palavra) override { return cancelar && cancelar(palavra); }
    void Colocou(int palavra, const Vetor<PalavraColocada>& palavras, const Grade& grade) override {
        if (colocou) colocou(palavra, palavras, grade);
    }
};

// Every word of building step j crosses the grid as it stood before, on equal letters only.
struct VerificadorCruzamentos {
    Grade anterior = NovaGradeSolucao();
    QString primeira;

    void operator()(int j, const Vetor<PalavraColocada>& palavras, const Grade& grade) {
        const PalavraColocada& p = palavras(j);
        if (j == 1) {
            anterior = NovaGradeSolucao();
            primeira = p.PalavraOriginal;
        }
        EXPECT_EQ(anterior(CelulaIdentificador(p).Coluna, CelulaIdentificador(p).Linha), 0);
        EXPECT_EQ(anterior(CelulaFinal(p).Coluna, CelulaFinal(p).Linha), 0);
        int cruzamentos = 0;
        for (int i = 1; i <= p.Tamanho; ++i) {
            const Celula c = CelulaLetra(p, i);
            const int antes = anterior(c.Coluna, c.Linha);
            EXPECT_TRUE(antes == 0 || antes == CodigoLetra(p.PalavraOriginal[i - 1])) << p.PalavraOriginal.toStdString();
            if (antes != 0) ++cruzamentos;
        }
        if (j > 1) {
            EXPECT_GE(cruzamentos, 1) << "word " << j << " " << p.PalavraOriginal.toStdString();
        }
        anterior = grade;
    }
};

void VerificarCruzada(const Cruzada& cruzada, const Vetor<PalavraComDicas>& lista) {
    const Grade& grade = cruzada.GradeSolucao;
    ASSERT_EQ(cruzada.RuvuzezeColocadas.Tamanho(), NumRuvuzeze);
    Grade esperada = NovaGradeSolucao();
    std::set<int> registros;
    std::set<int> codigos;
    Celula anterior{0, 0};
    for (int n = 1; n <= NumRuvuzeze; ++n) {
        const PalavraColocada& p = cruzada.RuvuzezeColocadas(n);
        const PalavraComDicas& registro = lista(p.IndiceLista);
        EXPECT_TRUE(registros.insert(p.IndiceLista).second) << "record drawn twice";
        EXPECT_EQ(p.PalavraOriginal, plat::Trim(registro.Palavra));
        EXPECT_EQ(registro.Palavra, plat::UCase(registro.Palavra)) << "drawn record left in upper case";
        EXPECT_EQ(p.RuvuzezEemAcentos, SemAcentos(p.PalavraOriginal));
        EXPECT_EQ(p.Dica1, plat::Trim(registro.Dica1));
        EXPECT_EQ(p.Dica3, plat::Trim(registro.Dica3));
        EXPECT_EQ(p.Tamanho, p.PalavraOriginal.size());
        EXPECT_GE(p.Tamanho, 1);

        // Reading order of the identifier cells gives the word numbers.
        const Celula id = CelulaIdentificador(p);
        EXPECT_TRUE(id.Linha > anterior.Linha || (id.Linha == anterior.Linha && id.Coluna > anterior.Coluna));
        anterior = id;

        const Celula fim = CelulaFinal(p);
        const int codigo = grade(id.Coluna, id.Linha);
        EXPECT_TRUE(EhIdentificador(codigo));
        EXPECT_EQ(grade(fim.Coluna, fim.Linha), codigo);
        EXPECT_TRUE(codigos.insert(codigo).second) << "identifier code shared";
        esperada(id.Coluna, id.Linha) = static_cast<std::uint8_t>(codigo);
        esperada(fim.Coluna, fim.Linha) = static_cast<std::uint8_t>(codigo);
        for (int i = 1; i <= p.Tamanho; ++i) {
            const Celula c = CelulaLetra(p, i);
            EXPECT_GE(c.Coluna, 2);
            EXPECT_LE(c.Coluna, Colunas);
            EXPECT_GE(c.Linha, 2);
            EXPECT_LE(c.Linha, Linhas);
            esperada(c.Coluna, c.Linha) = CodigoLetra(p.PalavraOriginal[i - 1]);
        }
    }
    // Nothing on the grid that no word explains: row 0, column 0, row 1 and column 1 hold no letter.
    EXPECT_TRUE(grade == esperada);
}

}  // namespace

TEST(Gerador, RecordCountRoundsHalvesToEven) {
    struct Caso {
        std::int64_t bytes;
        int registros;
    };
    for (const Caso caso : {Caso{0, 0}, Caso{64, 0}, Caso{65, 1}, Caso{128, 1}, Caso{192, 2}, Caso{26 * 128 + 64, 26},
                            Caso{27 * 128 + 64, 28}, Caso{26 * 128 + 65, 27}, Caso{26 * 128 + 63, 26}})
        EXPECT_EQ(ContarRegistros(caso.bytes), caso.registros) << caso.bytes;
}

TEST(Gerador, WordFileChecksAndReading) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath("Zadorira.dat");
    EXPECT_EQ(VerificarArquivoRuvuzeze(caminho), EstadoArquivoRuvuzeze::Inexistente);
    EXPECT_FALSE(LerArquivoRuvuzeze(caminho).has_value());
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.dat"));
    EXPECT_EQ(VerificarArquivoRuvuzeze(pasta.filePath("pasta.dat")), EstadoArquivoRuvuzeze::Inexistente);

    auto gravar = [&](const QByteArray& bytes) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(bytes);
    };
    gravar(QByteArray(127, ' '));
    EXPECT_EQ(VerificarArquivoRuvuzeze(caminho), EstadoArquivoRuvuzeze::Vazio);

    // One record passes the empty test, then holds too few words.
    QByteArray registro = QByteArray("A\xC7\xC3O").leftJustified(32, ' ') + QByteArray("dica um").leftJustified(32, ' ') +
                          QByteArray("dica dois").leftJustified(32, ' ') + QByteArray("dica tr\xEAs").leftJustified(32, ' ');
    gravar(registro);
    EXPECT_EQ(VerificarArquivoRuvuzeze(caminho), EstadoArquivoRuvuzeze::Pronto);
    auto lida = LerArquivoRuvuzeze(caminho);
    ASSERT_TRUE(lida.has_value());
    ASSERT_EQ(lida->Tamanho(), 1);
    EXPECT_EQ(plat::Trim((*lida)(1).Palavra), "AÇÃO");
    EXPECT_EQ(plat::Trim((*lida)(1).Dica3), "dica três");
    EXPECT_EQ((*lida)(1).Palavra.size(), 32);
}

TEST(Gerador, TrailingPartialRecordReadsBlankPadded) {
    QByteArray conteudo;
    for (int j = 0; j < 27; ++j) conteudo += QByteArray(128, 'X');
    conteudo += QByteArray("META").leftJustified(32, ' ') + QByteArray("meia dica").leftJustified(32, ' ');
    const Vetor<PalavraComDicas> lista = LerRegistros(conteudo);
    ASSERT_EQ(lista.Tamanho(), 28);
    EXPECT_EQ(plat::Trim(lista(28).Palavra), "META");
    EXPECT_EQ(plat::Trim(lista(28).Dica1), "meia dica");
    EXPECT_EQ(lista(28).Dica2, QString(32, u' '));
    EXPECT_EQ(lista(28).Dica3, QString(32, u' '));
    EXPECT_EQ(LerRegistros(conteudo.left(26 * 128 + 64)).Tamanho(), 26);
}

TEST(Gerador, InvariantsOverManySeeds) {
    plat::testing::FakeServices fakes;
    for (int semente = 0; semente < 150; ++semente) {
        SCOPED_TRACE(semente);
        fakes.clock.SetTimeOfDay(3600.0 + semente * 97.31);
        Vetor<PalavraComDicas> lista = Lista(kPalavras);
        VerificadorCruzamentos verificador;
        Registrador registrador;
        registrador.colocou = std::ref(verificador);
        const auto cruzada = ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador);
        ASSERT_TRUE(cruzada.has_value());
        VerificarCruzada(*cruzada, lista);
        EXPECT_FALSE(Invalida(verificador.primeira)) << verificador.primeira.toStdString();
        for (const PalavraColocada& p : cruzada->RuvuzezeColocadas)
            EXPECT_FALSE(plat::Trim(p.PalavraOriginal).isEmpty() || p.PalavraOriginal.contains(u'\t'));
        // Each attempt is seeded from the time of day.
        ASSERT_FALSE(fakes.random.Seeds().empty());
        EXPECT_EQ(fakes.random.Seeds().back(), static_cast<double>(fakes.clock.Timer()));
    }
}

TEST(Gerador, FirstWordDrawAndPlacement) {
    plat::testing::FakeServices fakes;
    // Record: nearest(0.75 x 49 x 10) = 368 (a half to even), mod 49 = 25, so record 26.
    // Column: nearest(0.5 x (22 - 5 - 6) + 3) = nearest(8.5) = 8; row: nearest(0.25 x 14 + 3) = 6; nearest(1) is odd.
    fakes.random.Script({0.75f, 0.5f, 0.25f, 0.1f});
    Vetor<PalavraComDicas> lista = Lista(kPalavras);
    Registrador registrador;
    PalavraColocada primeira;
    registrador.colocou = [&](int j, const Vetor<PalavraColocada>& palavras, const Grade&) {
        if (j == 1) primeira = palavras(1);
    };
    registrador.cancelar = [](int palavra) { return palavra == 2; };
    EXPECT_FALSE(ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador).has_value());
    EXPECT_EQ(primeira.IndiceLista, 26);
    EXPECT_EQ(primeira.PalavraOriginal, "CAVALO");
    EXPECT_EQ(primeira.Coluna, 8);
    EXPECT_EQ(primeira.Linha, 6);
    EXPECT_TRUE(primeira.Horizontal);
    EXPECT_EQ(primeira.Tamanho, 6);
    EXPECT_EQ(primeira.Dica1, "Fácil: cavalo") << "hints trimmed";
    EXPECT_EQ(lista(26).Palavra, QString("CAVALO").leftJustified(32)) << "the drawn record is left in upper case";
    EXPECT_EQ(lista(1).Palavra, QString("casa").leftJustified(32)) << "records not drawn stay as they were";
}

TEST(Gerador, SameSeedSameCrossword) {
    auto gerar = [] {
        plat::testing::FakeServices fakes;
        fakes.clock.SetTimeOfDay(45678.25);
        Vetor<PalavraComDicas> lista = Lista(kPalavras);
        Registrador registrador;
        return ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador);
    };
    const auto primeira = gerar();
    const auto segunda = gerar();
    ASSERT_TRUE(primeira && segunda);
    EXPECT_TRUE(primeira->RuvuzezeColocadas == segunda->RuvuzezeColocadas);
    EXPECT_TRUE(primeira->GradeSolucao == segunda->GradeSolucao);
}

TEST(Gerador, CustomGameUsesExactlyItsWords) {
    plat::testing::FakeServices fakes;
    Fixo<PalavraComDicas, NumRuvuzeze> personalizadas;
    for (int j = 1; j <= NumRuvuzeze; ++j) personalizadas(j) = Registro(kPalavras[j - 1]);
    for (int semente = 0; semente < 20; ++semente) {
        fakes.clock.SetTimeOfDay(100.5 + semente * 13.7);
        Vetor<PalavraComDicas> lista = ListaPersonalizada(personalizadas);
        Registrador registrador;
        const auto cruzada = ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador);
        ASSERT_TRUE(cruzada.has_value());
        std::set<QString> usadas;
        for (const PalavraColocada& p : cruzada->RuvuzezeColocadas) usadas.insert(p.PalavraOriginal);
        std::set<QString> esperadas;
        for (int j = 0; j < NumRuvuzeze; ++j) esperadas.insert(plat::UCase(kPalavras[j]));
        EXPECT_EQ(usadas, esperadas);
        VerificarCruzada(*cruzada, lista);
    }
}

TEST(Gerador, ListThatCannotCrossRestartsUntilCancelled) {
    plat::testing::FakeServices fakes;
    QStringList palavras(kPalavras.mid(0, 25));
    palavras << "XYZ";
    Vetor<PalavraComDicas> lista = Lista(palavras);
    Registrador registrador;
    int colocadas = 0;
    registrador.colocou = [&](int, const Vetor<PalavraColocada>&, const Grade&) { ++colocadas; };
    registrador.cancelar = [&](int) { return registrador.tentativas > 6; };
    EXPECT_FALSE(ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador).has_value());
    EXPECT_EQ(registrador.tentativas, 7);
    EXPECT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_LT(colocadas, 7 * NumRuvuzeze);
}

TEST(Gerador, AccentedLetterCrossesOnlyItself) {
    plat::testing::FakeServices fakes;
    QStringList planas, mistas;
    for (int tamanho = 2; tamanho <= 14; ++tamanho) {
        planas << QString(tamanho, u'A') << QString(tamanho, u'A');
        mistas << QString(tamanho, u'Á') << QString(tamanho, u'A');
    }
    // All plain: the words cross each other and the crossword is built.
    Vetor<PalavraComDicas> listaPlana = Lista(planas);
    Registrador registrador;
    const auto cruzada = ColocarRuvuzeze(listaPlana, fakes.random, fakes.clock, registrador);
    ASSERT_TRUE(cruzada.has_value());
    VerificarCruzada(*cruzada, listaPlana);

    // Half accented: no word of one half crosses the other, so no attempt ever ends.
    Vetor<PalavraComDicas> listaMista = Lista(mistas);
    Registrador mista;
    QChar letraDaTentativa;
    mista.colocou = [&](int j, const Vetor<PalavraColocada>& palavras, const Grade&) {
        const QChar letra = palavras(j).PalavraOriginal[0];
        if (j == 1) letraDaTentativa = letra;
        EXPECT_EQ(letra, letraDaTentativa) << "word " << j;
    };
    mista.cancelar = [&](int) { return mista.tentativas > 3; };
    EXPECT_FALSE(ColocarRuvuzeze(listaMista, fakes.random, fakes.clock, mista).has_value());
    EXPECT_EQ(mista.tentativas, 4);
}

TEST(Gerador, CancelStopsBetweenDraws) {
    plat::testing::FakeServices fakes;
    Vetor<PalavraComDicas> lista = Lista(kPalavras);
    Registrador registrador;
    std::vector<int> colocadas;
    registrador.colocou = [&](int j, const Vetor<PalavraColocada>&, const Grade&) { colocadas.push_back(j); };
    registrador.cancelar = [&](int palavra) { return palavra == 5; };
    EXPECT_FALSE(ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador).has_value());
    EXPECT_EQ(colocadas, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Gerador, ListShorterThanTheWordsIsRefused) {
    plat::testing::FakeServices fakes;
    Vetor<PalavraComDicas> lista = Lista(kPalavras.mid(0, NumRuvuzeze - 1));
    Registrador registrador;
    EXPECT_THROW(ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador), std::invalid_argument);
}

TEST(Gerador, RenumberingFollowsIdentifierCellsNotBuildingOrder) {
    // Built in order: a vertical word low on the board, a horizontal one above it, one on the same row further left.
    Vetor<PalavraColocada> palavras(3);
    palavras(1) = PalavraColocada{1, "SOL", "SOL", {}, {}, {}, 10, 8, false, 3};
    palavras(2) = PalavraColocada{2, "LUA", "LUA", {}, {}, {}, 12, 4, true, 3};
    palavras(3) = PalavraColocada{3, "MAR", "MAR", {}, {}, {}, 3, 4, true, 3};
    Grade grade = NovaGradeSolucao();
    for (int n = 1; n <= 3; ++n) {
        const Celula id = CelulaIdentificador(palavras(n));
        const Celula fim = CelulaFinal(palavras(n));
        grade(id.Coluna, id.Linha) = static_cast<std::uint8_t>(n);
        grade(fim.Coluna, fim.Linha) = static_cast<std::uint8_t>(n);
    }
    const Grade antes = grade;
    ReorganizarIdentificadores(palavras, grade);
    EXPECT_EQ(palavras(1).PalavraOriginal, "MAR");
    EXPECT_EQ(palavras(2).PalavraOriginal, "LUA");
    EXPECT_EQ(palavras(3).PalavraOriginal, "SOL");
    EXPECT_TRUE(grade == antes);
    EXPECT_EQ(grade(2, 4), 3) << "the grid keeps the building numbers";
}

// A custom set of exactly 26 words on a clock that does not move: reseeding at every fresh start from the same
// seconds cycled through a few seeds and never finished this set.
TEST(Gerador, TwentySixWordsFinishWhileTheClockStandsStill) {
    const QStringList palavras = {
        "árvore", "feijão", "quiosque", "janela", "kiwi", "rio", "praia", "maçã", "caneta", "zebra", "tomate", "galho",
        "oceano", "porta", "laranja", "flor", "lua", "yoga", "melancia", "cadeira", "telhado", "cebola", "gato",
        "cavalo", "folha", "floresta",
    };
    plat::testing::FakeServices fakes;
    fakes.clock.SetTimeOfDay(30000.5);
    Fixo<PalavraComDicas, NumRuvuzeze> personalizadas;
    for (int j = 1; j <= NumRuvuzeze; ++j) personalizadas(j) = Registro(palavras[j - 1]);
    Vetor<PalavraComDicas> lista = ListaPersonalizada(personalizadas);
    Registrador registrador;
    // A bound on the fresh starts, so a cycling generator fails here instead of running forever.
    registrador.cancelar = [&](int) { return registrador.tentativas > 3000; };
    const auto cruzada = ColocarRuvuzeze(lista, fakes.random, fakes.clock, registrador);
    ASSERT_TRUE(cruzada.has_value()) << registrador.tentativas << " fresh starts";
    EXPECT_EQ(fakes.random.Seeds(), std::vector<double>{30000.5});
    VerificarCruzada(*cruzada, lista);
}
