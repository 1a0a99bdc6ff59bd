// The unscrambler's rules: the word pick with scripted fractions, the shuffle, the hint pick and buzz scoring.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "testing/Fakes.h"
#include "wordgames/unscrambler/Regras.h"

namespace {

using namespace shuffrel;
using plat::testing::FakeRandom;

QByteArray Registro(const QString& palavra, const QString& d1 = "um", const QString& d2 = "dois",
                    const QString& d3 = "tres") {
    return plat::PalavraComDicas{palavra, d1, d2, d3}.Encode();
}

QByteArray Arquivo(const QStringList& palavras) {
    QByteArray b;
    for (const QString& p : palavras) b += Registro(p, p + "1", p + "2", p + "3");
    return b;
}

TEST(ShuffrelSorteio, RecordIsRoundOfTheFractionTimes10000ModuloTheCount) {
    const QByteArray bytes = Arquivo({"ZERO", "UM", "DOIS"});
    struct Caso { float fracao; QString palavra; };
    // 1/32 x 10000 = 312.5 goes to the even 312 (mod 3: 0), 5/32 gives 1562.5 -> 1562 (mod 3: 2).
    for (const Caso& c : {Caso{0.0f, "ZERO"}, Caso{0.0001f, "UM"}, Caso{0.03125f, "ZERO"}, Caso{0.15625f, "DOIS"},
                          Caso{0.0004f, "UM"}, Caso{0.99999f, "UM"}}) {
        FakeRandom r;
        r.Script({c.fracao});
        const Sorteio s = SortearDeBytes(bytes, r);
        ASSERT_TRUE(s.Ok());
        EXPECT_EQ(s.palavra, c.palavra) << c.fracao;
        EXPECT_EQ(s.dicas[2], c.palavra + "3");
    }
}

TEST(ShuffrelSorteio, RecordsAfter10000AreNeverOfferedAndAPartialTailIsNotRead) {
    QStringList palavras;
    for (int i = 0; i < 10003; ++i) palavras << (i > 10000 ? QString("DEPOIS") : QString("ANTES"));
    QByteArray bytes = Arquivo(palavras);
    bytes += QByteArray("PARCIAL");
    for (float f : {0.0f, 0.5f, 0.99995f, 0.9999999f}) {
        FakeRandom r;
        r.Script({f});
        EXPECT_EQ(SortearDeBytes(bytes, r).palavra, "ANTES") << f;
    }
}

TEST(ShuffrelSorteio, WordsTooShortOrTooLongAreSkippedSilently) {
    // Record 0 "A" (one letter), 1 fifteen letters, 2 blanks around a usable word.
    const QByteArray bytes = Arquivo({"  A  ", "ABCDEFGHIJKLMNO", "   CASA   "});
    FakeRandom r;
    r.Script({0.0f, 0.0001f, 0.0002f});
    const Sorteio s = SortearDeBytes(bytes, r);
    EXPECT_EQ(s.palavra, "CASA");
    FakeRandom catorze;
    catorze.Script({0.0f});
    EXPECT_EQ(SortearDeBytes(Arquivo({"ABCDEFGHIJKLMN"}), catorze).palavra, "ABCDEFGHIJKLMN");
}

TEST(ShuffrelSorteio, EmptyShortAndUnusableFilesAreDamagedAndAMissingOneIsNotFound) {
    FakeRandom r;
    EXPECT_EQ(SortearDeBytes({}, r).falha, Sorteio::Falha::Danificado);
    EXPECT_EQ(SortearDeBytes(QByteArray(127, 'A'), r).falha, Sorteio::Falha::Danificado);
    EXPECT_EQ(SortearDeBytes(Arquivo({"X", " ", "ABCDEFGHIJKLMNOP"}), r).falha, Sorteio::Falha::Danificado);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("Shuffrel.Dat");
    EXPECT_EQ(SortearPalavra(caminho, r).falha, Sorteio::Falha::NaoEncontrado);
    QDir(pasta.path()).mkdir("Shuffrel.Dat");
    EXPECT_EQ(SortearPalavra(caminho, r).falha, Sorteio::Falha::Danificado);

    const Mensagem falta = MensagemFalha(Sorteio::Falha::NaoEncontrado, "/p/Shuffrel.Dat");
    EXPECT_EQ(falta.texto, "/p/Shuffrel.Dat");
    EXPECT_EQ(falta.flags, plat::vbCritical);
    EXPECT_EQ(falta.titulo, QString::fromUtf8("Arquivo não encontrado"));
    const Mensagem dano = MensagemFalha(Sorteio::Falha::Danificado, "/p/Shuffrel.Dat");
    EXPECT_EQ(dano.texto, QString::fromUtf8("/p/Shuffrel.Dat\r\rArquivo danificado!\r\rReinstale o aplicativo."));
    EXPECT_EQ(dano.flags, plat::vbExclamation);
    EXPECT_EQ(dano.titulo, QString::fromUtf8("É impossível continuar"));
}

TEST(ShuffrelSorteio, AccentedWordsComeBackFromTheCodePage) {
    QTemporaryDir pasta;
    QFile f(pasta.filePath("Shuffrel.Dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Registro(QString::fromUtf8("CORAÇÃO"), QString::fromUtf8("Bate no peito")));
    f.close();
    FakeRandom r;
    r.Script({0.3f});
    const Sorteio s = SortearPalavra(f.fileName(), r);
    EXPECT_EQ(s.palavra, QString::fromUtf8("CORAÇÃO"));
    EXPECT_EQ(s.dicas[0], "Bate no peito");
}

TEST(ShuffrelMistura, AlwaysARearrangementAndNeverTheWordWhenOneExists) {
    FakeRandom r;
    r.Randomize(7);
    for (const QString& w : {QString("CASA"), QString::fromUtf8("CORAÇÃO"), QString("AB"), QString("ABCDEFGHIJKLMN")}) {
        for (int i = 0; i < 50; ++i) {
            const QString m = MixarPalavra(w, r);
            QString a = m, b = w;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
            EXPECT_NE(m, w);
        }
    }
}

TEST(ShuffrelMistura, SlotsAreDrawnAsRoundOfTimes100ModNAndOneLetterWordsComeBackAfter100Attempts) {
    FakeRandom r;
    // CASA: slot 0.03 -> 3, then 0.03 again (taken) and 0.00 -> 0, 0.01 -> 1, 0.02 -> 2: "ASAC".
    r.Script({0.03f, 0.03f, 0.0f, 0.01f, 0.02f});
    EXPECT_EQ(MixarPalavra("CASA", r), "ASAC");
    // A two-letter word left in place by the first attempt is drawn again and reversed.
    r.Script({0.0f, 0.01f, 0.01f, 0.0f});
    EXPECT_EQ(MixarPalavra("AB", r), "BA");
    FakeRandom tudo;
    tudo.Randomize(3);
    EXPECT_EQ(MixarPalavra("OOO", tudo), "OOO");
}

TEST(ShuffrelDica, HintIsRoundOfTimes100Mod3) {
    FakeRandom r;
    // 12.5 and 37.5 go to the even 12 and 38.
    r.Script({0.0f, 0.01f, 0.02f, 0.03f, 0.125f, 0.375f, 0.999f});
    for (int esperado : {0, 1, 2, 0, 0, 2, 1}) EXPECT_EQ(SortearDica(r), esperado);
}

struct CasoLance {
    const char* nome;
    std::array<std::int16_t, 5> vidas;
    std::array<bool, 5> emJogo;
    int assento;
    QString resposta;
    std::array<std::int16_t, 5> depois;
    std::vector<int> perdem, voam;
    int vencedor;
    bool acertou;
};

TEST(ShuffrelLance, TableOfBuzzes) {
    const std::array<QString, 5> nomes = {"Ana", "Bia", "Caio", "Davi", "Eva"};
    const QString palavra = QString::fromUtf8("CORAÇÃO");
    const std::vector<CasoLance> casos = {
        {"wrong costs the guesser", {3, 3, 3, 3, 3}, {false, true, false, true, false}, 1, "CORACAO",
         {3, 2, 3, 3, 3}, {1}, {}, -1, false},
        {"fourth loss flies away, the other wins", {3, 0, 3, 3, 3}, {false, true, false, true, false}, 1, "",
         {3, -1, 3, 3, 3}, {1}, {1}, 3, false},
        {"run out of time", {3, 2, 3, 3, 3}, {false, true, false, true, false}, 3, "-", {3, 2, 3, 2, 3}, {3}, {}, -1,
         false},
        {"right costs every other seat in play", {3, 3, 1, 2, 3}, {true, false, true, true, false}, 2,
         QString::fromUtf8("coração"), {2, 3, 1, 1, 3}, {0, 3}, {}, -1, true},
        {"right with the others at 0: both fly, the first wins", {0, 0, 0, 3, 3}, {true, true, true, false, false},
         0, palavra, {0, -1, -1, 3, 3}, {1, 2}, {1, 2}, 0, true},
        {"inner blank counts", {3, 3, 3, 3, 3}, {true, true, false, false, false}, 0, QString::fromUtf8("CORA ÇÃO"),
         {2, 3, 3, 3, 3}, {0}, {}, -1, false},
    };
    for (const CasoLance& c : casos) {
        SCOPED_TRACE(c.nome);
        auto vidas = c.vidas;
        const Lance l = Apurar(vidas, c.emJogo, nomes, c.assento, c.resposta, palavra);
        EXPECT_EQ(vidas, c.depois);
        EXPECT_EQ(l.perdem, c.perdem);
        EXPECT_EQ(l.voam, c.voam);
        EXPECT_EQ(l.vencedor, c.vencedor);
        const QString nome = nomes[static_cast<size_t>(c.assento)];
        const QString fim = QString::fromUtf8("!\r\rA palavra era, CORAÇÃO.");
        EXPECT_EQ(l.mensagem.texto, (c.acertou ? QString::fromUtf8("Você acertou, ") : QString::fromUtf8("Você errou, ")) +
                                        nome + fim);
        EXPECT_EQ(l.mensagem.flags, plat::vbInformation);
        EXPECT_EQ(l.mensagem.titulo, c.acertou ? QString::fromUtf8("Parabéns...") : QString("Word Shuffrel 4.0"));
    }
}

TEST(ShuffrelLance, ASingleSeatEndsAtItsFirstBuzz) {
    std::array<std::int16_t, 5> vidas{3, 3, 3, 3, 3};
    const std::array<bool, 5> so{false, false, true, false, false};
    const std::array<QString, 5> nomes = {"", "", "Ana", "", ""};
    EXPECT_EQ(Apurar(vidas, so, nomes, 2, "CASA", "CASA").vencedor, 2);
    const Lance errado = Apurar(vidas, so, nomes, 2, "X", "CASA");
    EXPECT_EQ(errado.restantes, 1);
}

TEST(ShuffrelLista, SeatListsRoundTrip) {
    EXPECT_EQ(ListaAssentos({0, 3, 4}), "0;3;4");
    EXPECT_EQ(LerListaAssentos("0;3;4"), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(LerListaAssentos("2"), (std::vector<int>{2}));
    EXPECT_EQ(LerListaAssentos("9;x;"), (std::vector<int>{}));
}

}  // namespace
