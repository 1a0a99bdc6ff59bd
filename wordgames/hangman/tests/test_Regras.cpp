// The hangman's rules: accent folding, the word pick, seating, turns and every kind of guess.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testing/Fakes.h"
#include "testing/FileHelpers.h"
#include "wordgames/hangman/Regras.h"

using namespace rodir;
using Tipo = Jogada::Tipo;

namespace {

int Estreita(const QString& palavra) { return 30 * static_cast<int>(palavra.size()); }

plat::RecordFile Arquivo(const QStringList& palavras) {
    plat::RecordFile arquivo;
    for (int i = 0; i < palavras.size(); ++i)
        arquivo.PutPalavra(i + 1, {palavras[i], "dica um " + palavras[i], "dica dois", "dica tres"});
    return arquivo;
}

// A running game on the word, seats by name; the seat to play first.
ModuloRodir Jogo(const QString& palavra, const std::vector<QString>& nomes, int vez) {
    ModuloRodir m;
    for (size_t i = 0; i < nomes.size(); ++i) m.Nomes[i] = nomes[i];
    plat::testing::FakeRandom r;
    r.Script({0.0f});
    PrepararJogo(m, r);
    m.Vez = static_cast<std::int16_t>(vez);
    ColocarPalavra(m, {palavra, {"a", "b", "c"}}, r);
    m.TempoMaximo = 20;
    m.TempoRestante = 7;
    m.JogoIniciado = true;
    return m;
}

int Letra(char c) { return c - 'A'; }

}  // namespace

TEST(RetirarAcentos, FoldsTheTableAndKeepsEverythingElse) {
    const QString de = QString::fromUtf8("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜàáâãäåçèéêëìíîïòóôõöùúûü");
    EXPECT_EQ(RetirarAcentos(de), QString("AAAAAACEEEEIIIIOOOOOUUUU").repeated(2).remove(48, 0));
    const QString fica = QString::fromUtf8("ÑÝØÆÐ×Þ -09[]");
    EXPECT_EQ(RetirarAcentos(fica), fica);
    EXPECT_EQ(RetirarAcentos(QString::fromUtf8("coração")), QString("CORACAO"));
    // Every code of the code page keeps the length, the sharp s included.
    for (int c = 1; c < 256; ++c) EXPECT_EQ(RetirarAcentos(QString(QChar(c))).size(), 1) << c;
    EXPECT_EQ(RetirarAcentos(QString::fromUtf8("ßé")).size(), 2);
}

TEST(Sorteio, DrawsRecordRModNPlusOneAndSkipsBlankAndWideWords) {
    struct Caso {
        float fracao;
        int registros;
        QString esperada;
    };
    for (const Caso& c : std::vector<Caso>{{0.0f, 5, "P1"}, {0.5f, 7, "P7"}, {1.0f / 30000, 5, "P2"}, {0.99999f, 3, "P1"}}) {
        QStringList palavras;
        for (int i = 0; i < c.registros; ++i) palavras << QString("P%1").arg((i + 1) % 10);
        plat::testing::FakeRandom r;
        r.Script({c.fracao, 0.0f});
        const Sorteio s = SortearDeArquivo(Arquivo(palavras), "x", r, Estreita);
        ASSERT_TRUE(s.palavra) << c.fracao;
        EXPECT_EQ(s.palavra->palavra, c.esperada) << c.fracao;
    }
    // Blank and too wide words are drawn again; the hints lose their blanks.
    plat::testing::FakeRandom r;
    r.Script({0.0f, 1 / 30000.0f, 2 / 30000.0f});
    const Sorteio s = SortearDeArquivo(Arquivo({"   ", "LARGUISSIMA", "BOA"}), "x", r,
                                       [](const QString& p) { return p.size() > 5 ? 700 : 10; });
    ASSERT_TRUE(s.palavra);
    EXPECT_EQ(s.palavra->palavra, "BOA");
    EXPECT_EQ(s.palavra->dicas[0], "dica um BOA");
}

TEST(Sorteio, NothingAfterRecord30001) {
    plat::RecordFile arquivo;
    arquivo.PutPalavra(30001, {"ULTIMA", "", "", ""});
    arquivo.PutPalavra(30002, {"NUNCA", "", "", ""});
    plat::testing::FakeRandom r;
    r.Script({0.99999f});
    const Sorteio s = SortearDeArquivo(arquivo, "x", r, Estreita);
    ASSERT_TRUE(s.palavra);
    EXPECT_EQ(s.palavra->palavra, "ULTIMA");
    EXPECT_EQ(ContarRegistros(64LL * 40000), 20000);
    EXPECT_EQ(ContarRegistros(128LL * 40000 + 64), 40000);
    EXPECT_EQ(ContarRegistros(128LL * 40000 + 65), 40001);
}

TEST(Sorteio, FailuresGiveTheirMessages) {
    const QString danificado = QString::fromUtf8("\r\rArquivo danificado!\r\rReinstale o aplicativo.");
    plat::testing::FakeRandom r;
    // A hundred words too wide.
    Sorteio s = SortearDeArquivo(Arquivo({"LARGA"}), "/p/Rodir.Dat", r, [](const QString&) { return 617; });
    ASSERT_TRUE(s.falha);
    EXPECT_EQ(s.falha->texto, "/p/Rodir.Dat" + danificado);
    EXPECT_EQ(s.falha->titulo, QString::fromUtf8("É impossível continuar"));
    EXPECT_EQ(s.falha->flags, plat::vbExclamation);
    // Only blank records.
    s = SortearDeArquivo(Arquivo({"", " "}), "x", r, Estreita);
    EXPECT_TRUE(s.falha && !s.palavra);

    QTemporaryDir dir;
    const QString caminho = dir.filePath("Rodir.Dat");
    s = SortearPalavra(caminho, r, Estreita);
    ASSERT_TRUE(s.falha);
    EXPECT_EQ(s.falha->texto, caminho);
    EXPECT_EQ(s.falha->titulo, QString::fromUtf8("Arquivo não encontrado"));
    EXPECT_EQ(s.falha->flags, plat::vbCritical);
    plat::testing::WriteBytes(caminho, QByteArray());
    s = SortearPalavra(caminho, r, Estreita);
    ASSERT_TRUE(s.falha);
    EXPECT_EQ(s.falha->texto, caminho + danificado);
    QFile::remove(caminho);
    QDir(dir.path()).mkdir("Rodir.Dat");
    s = SortearPalavra(caminho, r, Estreita);
    ASSERT_TRUE(s.falha);
    EXPECT_EQ(s.falha->titulo, QString::fromUtf8("É impossível continuar"));
}

TEST(Assentos, SeatsPlayersAndPicksTheFirst) {
    plat::testing::FakeRandom r;
    ModuloRodir m;
    Assentos a = PrepararJogo(m, r);
    EXPECT_TRUE(a.gravar);
    EXPECT_EQ(a.lista, std::vector<int>{2});
    EXPECT_EQ(m.Nomes[2], "Jogador");
    EXPECT_EQ(m.Vez, 12);
    EXPECT_EQ(m.Vidas[2], 7);

    m = ModuloRodir{};
    m.Nomes[4] = "Ana";
    a = PrepararJogo(m, r);
    EXPECT_FALSE(a.gravar);
    EXPECT_EQ(m.Vez, 14);
    ProximoJogador(m, 5000);
    EXPECT_EQ(m.Vez, 14);
    EXPECT_EQ(m.BloqueioTeclas, 0);

    // Seats 1 and 3: R = 0 starts seat 1, R = 1 seat 3, R = 50 seat 1, R = 12.5 (to even) seat 1; then they alternate.
    for (auto [fracao, primeiro] : std::vector<std::pair<float, int>>{{0.0f, 1}, {0.02f, 3}, {0.999f, 1}, {0.25f, 1}}) {
        m = ModuloRodir{};
        m.Nomes[1] = "Ana";
        m.Nomes[3] = "Bia";
        r.Script({fracao});
        a = PrepararJogo(m, r);
        EXPECT_EQ(a.lista, (std::vector<int>{1, 3}));
        EXPECT_EQ(m.Vez, primeiro) << fracao;
        EXPECT_EQ(m.Vidas[0], 0);
        ProximoJogador(m, 1000);
        EXPECT_EQ(m.Vez, 4 - primeiro);
        EXPECT_EQ(m.BloqueioTeclas, 1200);
    }
    // A hanged seat is skipped.
    m = Jogo("CASA", {"A", "B", "C"}, 0);
    m.Vidas[1] = 0;
    ProximoJogador(m, 0);
    EXPECT_EQ(m.Vez, 2);
    ProximoJogador(m, 0);
    EXPECT_EQ(m.Vez, 0);
    EXPECT_EQ(m.TempoRestante, 20);
}

TEST(Palpite, LettersRevealAsStoredAndCaseAndAccentsFold) {
    ModuloRodir m = Jogo(QString::fromUtf8("ÀÁÂÃÄÅÇa"), {"Ana"}, 10);
    plat::testing::FakeRandom r;
    Jogada j = LetraPress(m, Letra('A'), 0, r);
    EXPECT_EQ(j.tipo, Tipo::PedirPalavra);
    EXPECT_EQ(m.Mascara, QString::fromUtf8("ÀÁÂÃÄÅ-a"));
    j = LetraPress(m, Letra('C'), 0, r);
    EXPECT_EQ(j.tipo, Tipo::Completa);
    EXPECT_EQ(m.Mascara, m.RuvuzezEorteada);
    // Completing earns and costs nothing.
    EXPECT_EQ(m.Vidas[0], 7);
    // Used letters and a stopped game refuse.
    EXPECT_EQ(LetraPress(m, Letra('A'), 0, r).tipo, Tipo::Recusada);
    m.JogoIniciado = false;
    EXPECT_EQ(LetraPress(m, Letra('B'), 0, r).tipo, Tipo::Ignorada);
    EXPECT_TRUE(m.LetraLivre[1]);
}

TEST(Palpite, TheLockAfterATurnChangeRefusesWithoutCost) {
    ModuloRodir m = Jogo("CASA", {"A", "B"}, 0);
    plat::testing::FakeRandom r;
    ProximoJogador(m, 86399900);
    EXPECT_EQ(m.Vez, 1);
    EXPECT_EQ(LetraPress(m, Letra('Z'), 86400099, r).tipo, Tipo::Recusada);
    EXPECT_TRUE(m.LetraLivre[25]);
    EXPECT_EQ(m.Vidas[1], 7);
    // The lock counts on the monotonic clock, so it passes after midnight like any other 0.2 s.
    const Jogada j = LetraPress(m, Letra('Z'), 86400100, r);
    EXPECT_EQ(j.tipo, Tipo::Errou);
    EXPECT_EQ(j.linha, 1);
    EXPECT_EQ(m.Vidas[1], 6);
}

TEST(Palpite, WordEntryOutcomes) {
    plat::testing::FakeRandom r;
    struct Caso {
        QString retorno;
        int jogadores;
        Tipo tipo;
        int vidas;
        bool fim;
        QString texto;
    };
    const std::vector<Caso> casos = {
        {"", 2, Tipo::Desistiu, 3, false, ""},
        {"CASO", 2, Tipo::Errou, 2, false, ""},
        {"-", 2, Tipo::Errou, 2, false, ""},
        {"CASA", 2, Tipo::Acertou, 7, false, ""},
        {"CASA", 1, Tipo::Venceu, 3, true, QString::fromUtf8("Você venceu, Ana!")},
        {"", 1, Tipo::Desistiu, 3, false, ""},
    };
    for (const Caso& c : casos) {
        ModuloRodir m = Jogo(QString::fromUtf8("casá"), c.jogadores == 1 ? std::vector<QString>{"Ana"}
                                                                          : std::vector<QString>{"Ana", "Bia"},
                             c.jogadores == 1 ? 10 : 0);
        m.Vidas[0] = 3;
        ASSERT_EQ(LetraPress(m, Letra('S'), 0, r).tipo, Tipo::PedirPalavra);
        const Jogada j = PalavraDigitada(m, c.retorno);
        EXPECT_EQ(j.tipo, c.tipo) << c.retorno.toStdString() << c.jogadores;
        EXPECT_EQ(m.Vidas[0], c.vidas) << c.retorno.toStdString();
        EXPECT_EQ(j.fim, c.fim);
        EXPECT_EQ(m.JogoIniciado, !c.fim);
        EXPECT_EQ(j.textoFinal, c.texto);
        if (c.tipo == Tipo::Errou) {
            EXPECT_EQ(j.linha, 5);
        }
    }
}

TEST(Palpite, TimeOutIsAlwaysAnErrorAndMarksNoKey) {
    plat::testing::FakeRandom r;
    ModuloRodir m = Jogo("A[B", {"Ana", "Bia"}, 1);
    const auto livres = m.LetraLivre;
    const Jogada j = LetraPress(m, LetraTempoEsgotado, 0, r);
    EXPECT_EQ(j.tipo, Tipo::Errou);
    EXPECT_EQ(j.assento, 1);
    EXPECT_EQ(m.Vidas[1], 6);
    EXPECT_EQ(m.Mascara, "---");
    EXPECT_EQ(m.LetraLivre, livres);
    // Even within the lock.
    m.BloqueioTeclas = 1000;
    EXPECT_EQ(LetraPress(m, LetraTempoEsgotado, 0, r).tipo, Tipo::Errou);
}

TEST(Palpite, TheSeventhErrorHangsAndEndsTheGame) {
    plat::testing::FakeRandom r;
    // Two players: the other one wins.
    ModuloRodir m = Jogo("CASA", {"Ana", "Bia"}, 0);
    for (int e = 1; e <= 6; ++e) {
        const Jogada j = LetraPress(m, LetraTempoEsgotado, 0, r);
        EXPECT_EQ(j.linha, e);
        EXPECT_FALSE(j.enforcado);
    }
    Jogada j = LetraPress(m, LetraTempoEsgotado, 0, r);
    EXPECT_EQ(j.linha, 7);
    EXPECT_TRUE(j.enforcado && j.fim);
    EXPECT_EQ(j.vencedor, 1);
    EXPECT_EQ(j.textoFinal, QString::fromUtf8("Você venceu, Bia!"));
    EXPECT_FALSE(m.JogoIniciado);
    // Three players: one hanged, the game goes on.
    m = Jogo("CASA", {"Ana", "Bia", "Caio"}, 2);
    m.Vidas[2] = 1;
    j = LetraPress(m, LetraTempoEsgotado, 0, r);
    EXPECT_TRUE(j.enforcado);
    EXPECT_FALSE(j.fim);
    EXPECT_EQ(j.vencedor, -1);
    EXPECT_TRUE(m.JogoIniciado);
    // One player loses.
    m = Jogo("CASA", {"", "", "", "Dani"}, 13);
    m.Vidas[3] = 1;
    j = LetraPress(m, Letra('X'), 0, r);
    EXPECT_TRUE(j.enforcado && j.fim);
    EXPECT_EQ(j.textoFinal, QString::fromUtf8("Você perdeu!"));
    EXPECT_EQ(j.vencedor, -1);
}
