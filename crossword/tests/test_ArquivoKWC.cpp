// The crossword's saved game: layout, round trip, signatures, damaged files and a fuzzed reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <algorithm>
#include <chrono>
#include <random>

#include "controls/Contato.h"
#include "crossword/ArquivoKWC.h"
#include "crossword/Gerador.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"
#include "testing/Fakes.h"

using namespace zadorira;
using plat::Variant;

namespace {

constexpr int Solucao(int c, int r) { return 269 + 26 * (c - 1) + r; }
constexpr int Digitada(int c, int r) { return 867 + 25 * (c - 1) + r; }
constexpr int Socorro(int c, int r) { return 1422 + 25 * (c - 1) + r; }

const QStringList kPalavras = {
    "CASA", "JANELA", "CADEIRA", "MESA", "LIVRO", "ESCOLA", "CANETA", "PAPEL", "ÁRVORE", "FLORESTA",
    "MONTANHA", "RIO", "OCEANO", "PRAIA", "AREIA", "SOL", "LUA", "ESTRELA", "PLANETA", "CORAÇÃO",
    "CANÇÃO", "AVIÃO", "TREM", "NAVIO", "BICICLETA", "CAVALO", "GATO", "CACHORRO", "PÁSSARO", "PEIXE",
};

// A generated crossword in play: two words solved, one letter revealed by help, hard difficulty.
JogoKWC JogoEmAndamento() {
    plat::testing::FakeServices fakes;
    fakes.clock.SetTimeOfDay(5000.5);
    Vetor<PalavraComDicas> lista(static_cast<int>(kPalavras.size()));
    for (int j = 1; j <= lista.Tamanho(); ++j)
        lista(j) = {kPalavras[j - 1], "dica um de " + kPalavras[j - 1], "dica dois", "dica três"};
    AcompanhamentoGerador semJanela;
    auto cruzada = ColocarRuvuzeze(lista, fakes.random, fakes.clock, semJanela);
    EXPECT_TRUE(cruzada.has_value());

    ZadoriraModulo modulo;
    modulo.RuvuzezeColocadas = cruzada->RuvuzezeColocadas;
    modulo.GradeSolucao = cruzada->GradeSolucao;
    modulo.GradeDigitada = NovaGradeJogo();
    modulo.GradeSocorro = NovaGradeJogo();
    modulo.RuvuzezeRestantes = NumRuvuzeze - 2;
    for (int w : {1, 2}) {
        modulo.Resolvidas(w) = true;
        const PalavraColocada& p = modulo.RuvuzezeColocadas(w);
        for (int i = 1; i <= p.Tamanho; ++i) {
            const Celula c = CelulaLetra(p, i);
            modulo.GradeDigitada(c.Coluna, c.Linha) = CodigoLetra(p.RuvuzezEemAcentos[i - 1]);
        }
    }
    const Celula revelada = CelulaLetra(modulo.RuvuzezeColocadas(7), 1);
    modulo.GradeSocorro(revelada.Coluna, revelada.Linha) = CelulaSocorro;
    modulo.GradeDigitada(revelada.Coluna, revelada.Linha) =
        CodigoLetra(modulo.RuvuzezeColocadas(7).RuvuzezEemAcentos[0]);
    modulo.Dificuldade = 3;
    modulo.SolucaoExibida = true;
    modulo.TempoInicial = 1000.25f;
    return JogoAtual(modulo, 1750.75f);
}

const JogoKWC& Jogo() {
    static const JogoKWC jogo = JogoEmAndamento();
    return jogo;
}

plat::JogoSalvo Elementos() { return MontarKWC(Jogo(), "/home/ana/jogo.kwc", QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3))); }

JogoKWC SemIndices(JogoKWC jogo) {
    for (PalavraColocada& p : jogo.RuvuzezeColocadas) p.IndiceLista = 0;
    return jogo;
}

Celula CelulaVazia(const Grade& solucao) {
    for (int r = 1; r <= Linhas; ++r)
        for (int c = 1; c <= Colunas; ++c)
            if (solucao(c, r) == 0) return {c, r};
    return {};
}

}  // namespace

TEST(ArquivoKWC, ElementsFollowTheLayout) {
    const plat::JogoSalvo e = Elementos();
    const JogoKWC& jogo = Jogo();
    EXPECT_EQ(e(1).ToText(), "Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    EXPECT_EQ(e(2).ToText(), "Data: 07/05/2024 - 09:05:03");
    EXPECT_EQ(e(3).ToText(), "/home/ana/jogo.kwc");
    for (int i = 4; i <= 9; ++i) EXPECT_TRUE(e(i).IsEmpty()) << i;
    const PalavraColocada& ultima = jogo.RuvuzezeColocadas(26);
    EXPECT_EQ(e(260), Variant::Text(ultima.PalavraOriginal));
    EXPECT_EQ(e(261), Variant::Text(ultima.RuvuzezEemAcentos));
    EXPECT_EQ(e(262), Variant::Integer(ultima.Coluna));
    EXPECT_EQ(e(263), Variant::Integer(ultima.Linha));
    EXPECT_EQ(e(264), Variant::Boolean(ultima.Horizontal));
    EXPECT_EQ(e(265), Variant::Integer(ultima.Tamanho));
    EXPECT_EQ(e(268), Variant::Text(ultima.Dica3));
    EXPECT_EQ(e(19), Variant::Boolean(true)) << "word 1 solved";
    EXPECT_EQ(e(269), Variant::Boolean(false));
    EXPECT_EQ(e(270), Variant::Byte(jogo.GradeSolucao(1, 1)));
    EXPECT_EQ(e(Solucao(23, 26)), Variant::Byte(0));
    EXPECT_EQ(Solucao(23, 26), 867);
    const Celula c = CelulaLetra(jogo.RuvuzezeColocadas(1), 2);
    EXPECT_EQ(e(Solucao(c.Coluna, c.Linha)), Variant::Byte(jogo.GradeSolucao(c.Coluna, c.Linha)));
    EXPECT_EQ(e(Digitada(c.Coluna, c.Linha)), Variant::Byte(jogo.GradeDigitada(c.Coluna, c.Linha)));
    EXPECT_NE(jogo.GradeDigitada(c.Coluna, c.Linha), 0);
    EXPECT_EQ(Digitada(22, 25), 1417);
    EXPECT_EQ(e(1418), Variant::Single(750.5f));
    EXPECT_EQ(e(1419), Variant::Byte(24));
    EXPECT_EQ(e(1420), Variant::Byte(3));
    EXPECT_EQ(e(1421), Variant::Boolean(true));
    EXPECT_EQ(e(1422), Variant::Boolean(true));
    const Celula revelada = CelulaLetra(jogo.RuvuzezeColocadas(7), 1);
    EXPECT_EQ(e(Socorro(revelada.Coluna, revelada.Linha)), Variant::Byte(255));
    EXPECT_EQ(Socorro(22, 25), 1972);
    for (int i : {1973, 1975, 1977}) EXPECT_EQ(e(i).ToText(), ctl::Contato::Web);
    for (int i : {1974, 1976, 1978}) EXPECT_EQ(e(i).ToText(), ctl::Contato::Email);
    for (int i = 1979; i <= 2000; ++i) EXPECT_TRUE(e(i).IsEmpty()) << i;

    // The file opens with the signature as a text of 40 bytes.
    const QByteArray bytes = e.Encode();
    EXPECT_EQ(bytes.left(4), QByteArray("\x08\x00\x28\x00", 4));
    EXPECT_EQ(bytes.mid(4, 40), QByteArray("Orlim Quarvenich - Zedizovo-Deruvuru 8.0"));
}

TEST(ArquivoKWC, SavedGameReadsBackWhole) {
    const LeituraKWC leitura = DecodificarKWC(Elementos().Encode());
    ASSERT_EQ(leitura.resultado, ResultadoLeituraKWC::Carregado);
    EXPECT_FALSE(leitura.versaoAnterior);
    ASSERT_TRUE(leitura.jogo.has_value());
    EXPECT_TRUE(*leitura.jogo == SemIndices(Jogo()));

    // Into the module: the clock resumes from the saved elapsed time and no word knows its list record.
    ZadoriraModulo modulo;
    InstalarJogo(modulo, *leitura.jogo, 20000.0f);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 20000.0f - 750.5f);
    EXPECT_EQ(modulo.Dificuldade, 3);
    EXPECT_EQ(modulo.RuvuzezeRestantes, 24);
    EXPECT_TRUE(modulo.SolucaoExibida);
    EXPECT_TRUE(modulo.Resolvidas(1) && modulo.Resolvidas(2) && !modulo.Resolvidas(3));
    for (const PalavraColocada& p : modulo.RuvuzezeColocadas) EXPECT_EQ(p.IndiceLista, 0);
    EXPECT_EQ(modulo.GradeSolucao.ColunaMin(), 0);
    EXPECT_EQ(modulo.GradeSolucao(0, 0), 0);
    EXPECT_TRUE(modulo.GradeSocorro == Jogo().GradeSocorro);

    EXPECT_THROW(JogoAtual(ZadoriraModulo{}, 0), std::logic_error) << "nothing to save without a crossword";
}

TEST(ArquivoKWC, EverySignatureOfTheProgramIsAccepted) {
    for (const char* assinatura : AssinaturasAceitas) {
        plat::JogoSalvo e = Elementos();
        e(1) = Variant::Text(assinatura);
        const LeituraKWC leitura = DecodificarKWC(e.Encode());
        EXPECT_EQ(leitura.resultado, ResultadoLeituraKWC::Carregado) << assinatura;
        EXPECT_EQ(leitura.versaoAnterior, QString(assinatura).right(3) != "8.0") << assinatura;
        // Saved again, an older game carries the current signature.
        ASSERT_TRUE(leitura.jogo.has_value());
        EXPECT_EQ(MontarKWC(*leitura.jogo, "", QDateTime::currentDateTime())(1).ToText(), AssinaturaKWC);
    }
}

TEST(ArquivoKWC, OtherSignaturesAreInvalid) {
    auto com = [](const QString& assinatura) {
        plat::JogoSalvo e = Elementos();
        e(1) = Variant::Text(assinatura);
        return e.Encode();
    };
    for (const QByteArray& bytes : {com("Orlim Quarvenich - Ruvuzeze 8.0"), com("Orlim Quarvenich - Zedizovo-Deruvuru 9.0"),
                                    com("Orlim Quarvenich - Zedizovo-Deruvuru 8"), com(""), QByteArray(),
                                    com(AssinaturaKWC).left(30)}) {
        const LeituraKWC leitura = DecodificarKWC(bytes);
        EXPECT_EQ(leitura.resultado, ResultadoLeituraKWC::AssinaturaInvalida) << bytes.mid(4, 40).toStdString();
        EXPECT_FALSE(leitura.versaoAnterior);
        EXPECT_FALSE(leitura.jogo.has_value());
    }
}

TEST(ArquivoKWC, DamagedFilesAreRefusedWhole) {
    const JogoKWC& jogo = Jogo();
    const PalavraColocada& p = jogo.RuvuzezeColocadas(3);
    const Celula id = CelulaIdentificador(p);
    const Celula letra = CelulaLetra(p, 2);
    const Celula vazia = CelulaVazia(jogo.GradeSolucao);
    const int base = 30;
    const QString outraLetra = p.PalavraOriginal[1] == u'Z' ? "Y" : "Z";

    struct Caso {
        const char* nome;
        std::function<void(plat::JogoSalvo&)> estragar;
    };
    const std::vector<Caso> casos = {
        {"text for a column", [&](plat::JogoSalvo& e) { e(base + 2) = Variant::Text("3"); }},
        {"byte for a column", [&](plat::JogoSalvo& e) { e(base + 2) = Variant::Byte(3); }},
        {"integer for a flag", [&](plat::JogoSalvo& e) { e(base + 4) = Variant::Integer(-1); }},
        {"filled reserved element", [](plat::JogoSalvo& e) { e(5) = Variant::Integer(0); }},
        {"constant True missing", [](plat::JogoSalvo& e) { e(1422) = Variant(); }},
        {"filled trailing element", [](plat::JogoSalvo& e) { e(2000) = Variant::Text("x"); }},
        {"word off the board",
         [&](plat::JogoSalvo& e) { e(base + 2) = Variant::Integer(static_cast<std::int16_t>(p.Horizontal ? 22 : 23)); }},
        {"word at column 0", [&](plat::JogoSalvo& e) { e(base + 2) = Variant::Integer(0); }},
        {"negative row", [&](plat::JogoSalvo& e) { e(base + 3) = Variant::Integer(-4); }},
        {"length differs from the word", [&](plat::JogoSalvo& e) { e(base + 5) = Variant::Integer(p.Tamanho - 1); }},
        {"zero length", [&](plat::JogoSalvo& e) { e(base + 5) = Variant::Integer(0); }},
        {"direction flipped", [&](plat::JogoSalvo& e) { e(base + 4) = Variant::Boolean(!p.Horizontal); }},
        {"plain form of another length", [&](plat::JogoSalvo& e) { e(base + 1) = Variant::Text(p.RuvuzezEemAcentos + "S"); }},
        {"word disagrees with the grid",
         [&](plat::JogoSalvo& e) { e(base) = Variant::Text(p.PalavraOriginal.left(1) + outraLetra + p.PalavraOriginal.mid(2)); }},
        {"grid letter changed", [&](plat::JogoSalvo& e) { e(Solucao(letra.Coluna, letra.Linha)) = Variant::Byte(1); }},
        {"mark cell emptied", [&](plat::JogoSalvo& e) { e(Solucao(id.Coluna, id.Linha)) = Variant::Byte(0); }},
        {"mark cell above 26", [&](plat::JogoSalvo& e) { e(Solucao(id.Coluna, id.Linha)) = Variant::Byte(27); }},
        {"stray letter", [&](plat::JogoSalvo& e) { e(Solucao(vazia.Coluna, vazia.Linha)) = Variant::Byte('A'); }},
        {"help mark not 255", [&](plat::JogoSalvo& e) { e(Socorro(letra.Coluna, letra.Linha)) = Variant::Byte(7); }},
        {"help mark on an empty cell", [&](plat::JogoSalvo& e) { e(Socorro(vazia.Coluna, vazia.Linha)) = Variant::Byte(255); }},
        {"typed letter on an empty cell", [&](plat::JogoSalvo& e) { e(Digitada(vazia.Coluna, vazia.Linha)) = Variant::Byte('A'); }},
        {"wrong typed letter",
         [&](plat::JogoSalvo& e) { e(Digitada(letra.Coluna, letra.Linha)) = Variant::Byte(CodigoLetra(outraLetra[0])); }},
        {"difficulty 0", [](plat::JogoSalvo& e) { e(1420) = Variant::Byte(0); }},
        {"difficulty 4", [](plat::JogoSalvo& e) { e(1420) = Variant::Byte(4); }},
        {"words left disagree", [](plat::JogoSalvo& e) { e(1419) = Variant::Byte(26); }},
        {"elapsed time not a number",
         [](plat::JogoSalvo& e) { e(1418) = Variant::Single(std::numeric_limits<float>::quiet_NaN()); }},
    };
    for (const Caso& caso : casos) {
        plat::JogoSalvo e = Elementos();
        caso.estragar(e);
        const LeituraKWC leitura = DecodificarKWC(e.Encode());
        EXPECT_EQ(leitura.resultado, ResultadoLeituraKWC::Danificado) << caso.nome;
        EXPECT_FALSE(leitura.jogo.has_value()) << caso.nome;
    }

    const QByteArray inteiro = Elementos().Encode();
    EXPECT_EQ(DecodificarKWC(inteiro.left(inteiro.size() / 2)).resultado, ResultadoLeituraKWC::Danificado);
    EXPECT_EQ(DecodificarKWC(inteiro.left(inteiro.size() - 1)).resultado, ResultadoLeituraKWC::Danificado);
    EXPECT_EQ(DecodificarKWC(inteiro + "resto").resultado, ResultadoLeituraKWC::Carregado) << "bytes past the array are ignored";

    // An older file that is damaged gets the notice first, then the damage.
    plat::JogoSalvo antigo = Elementos();
    antigo(1) = Variant::Text(AssinaturasAceitas[2]);
    antigo(12) = Variant::Text("abc");
    const LeituraKWC leitura = DecodificarKWC(antigo.Encode());
    EXPECT_EQ(leitura.resultado, ResultadoLeituraKWC::Danificado);
    EXPECT_TRUE(leitura.versaoAnterior);
}

TEST(ArquivoKWC, HelpLetterIsKnownWithoutItsAccent) {
    // Find an accented letter and record it as help records it: the plain letter.
    JogoKWC jogo = SemIndices(Jogo());
    bool achou = false;
    for (const PalavraColocada& p : jogo.RuvuzezeColocadas) {
        for (int i = 1; i <= p.Tamanho && !achou; ++i) {
            if (SemAcentos(p.PalavraOriginal.mid(i - 1, 1)) == p.PalavraOriginal.mid(i - 1, 1)) continue;
            const Celula c = CelulaLetra(p, i);
            jogo.GradeDigitada(c.Coluna, c.Linha) = CodigoLetra(p.RuvuzezEemAcentos[i - 1]);
            jogo.GradeSocorro(c.Coluna, c.Linha) = CelulaSocorro;
            achou = true;
        }
    }
    ASSERT_TRUE(achou) << "the fixture holds an accented letter";
    const LeituraKWC leitura = DecodificarKWC(MontarKWC(jogo, "", QDateTime::currentDateTime()).Encode());
    ASSERT_EQ(leitura.resultado, ResultadoLeituraKWC::Carregado);
    EXPECT_TRUE(*leitura.jogo == jogo);
}

TEST(ArquivoKWC, FilesOnDisk) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath("partida.kwc");
    Elementos().WriteFile(caminho);
    const LeituraKWC leitura = LerArquivoKWC(caminho);
    ASSERT_EQ(leitura.resultado, ResultadoLeituraKWC::Carregado);
    EXPECT_TRUE(*leitura.jogo == SemIndices(Jogo()));
    EXPECT_EQ(LerArquivoKWC(pasta.filePath("nenhum.kwc")).resultado, ResultadoLeituraKWC::Danificado);

    // Far more bytes than any game spans: the game still loads, and what follows it is never read.
    QFile grande(pasta.filePath("grande.kwc"));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    grande.write(Elementos().Encode());
    ASSERT_TRUE(grande.resize(qint64(1) << 31));
    grande.close();
    EXPECT_EQ(LerArquivoKWC(grande.fileName()).resultado, ResultadoLeituraKWC::Carregado);

    QFile outro(pasta.filePath("outro.kwc"));
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write(QByteArray("\x08\x00\x05\x00Hello", 9));
    outro.close();
    EXPECT_EQ(LerArquivoKWC(outro.fileName()).resultado, ResultadoLeituraKWC::AssinaturaInvalida);
}

namespace {

// Where element i of a sound file starts, walking the type codes as the container lays them out.
qsizetype InicioDoElemento(const QByteArray& bytes, int i) {
    qsizetype pos = 0;
    for (int n = 1; n < i && pos + 2 <= bytes.size(); ++n) {
        const int codigo = static_cast<std::uint8_t>(bytes[pos]) | static_cast<std::uint8_t>(bytes[pos + 1]) << 8;
        pos += 2;
        if (codigo == plat::vbInteger || codigo == plat::vbBoolean) pos += 2;
        else if (codigo == plat::vbSingle) pos += 4;
        else if (codigo == plat::vbByte) pos += 1;
        else if (codigo == plat::vbString && pos + 2 <= bytes.size())
            pos += 2 + (static_cast<std::uint8_t>(bytes[pos]) | static_cast<std::uint8_t>(bytes[pos + 1]) << 8);
    }
    return pos;
}

// One random change of a kind a damaged or hand-made file shows.
QByteArray Mutar(const std::vector<QByteArray>& sementes, std::mt19937& g) {
    auto ate = [&g](qsizetype n) { return n <= 0 ? qsizetype(0) : static_cast<qsizetype>(g() % static_cast<std::uint32_t>(n)); };
    QByteArray bytes = sementes[static_cast<std::size_t>(ate(static_cast<qsizetype>(sementes.size())))];
    switch (g() % 7) {
    case 0: {  // stray bytes, mostly past the signature so the element checks get exercised
        const qsizetype desde = g() % 5 == 0 ? 0 : 44;
        for (int t = 1 + static_cast<int>(g() % 8); t > 0; --t) bytes[desde + ate(bytes.size() - desde)] = static_cast<char>(g());
        break;
    }
    case 1:  // ends early
        bytes.truncate(ate(bytes.size()));
        break;
    case 2:  // bytes inserted or lost, so later elements are read out of step
        if (g() % 2)
            bytes.insert(44 + ate(bytes.size() - 44), QByteArray(1 + ate(6), static_cast<char>(g())));
        else
            bytes.remove(44 + ate(bytes.size() - 44), 1 + ate(6));
        break;
    case 3: {  // one element replaced by a value of any kind
        plat::JogoSalvo e = plat::JogoSalvo::Decode(bytes, ElementosKWC);
        const int i = 2 + static_cast<int>(g() % (ElementosKWC - 1));
        const std::int16_t n = static_cast<std::int16_t>(static_cast<int>(g() % 64) - 16);
        const Variant valores[] = {Variant(), Variant::Integer(n), Variant::Byte(static_cast<std::uint8_t>(g())),
                                   Variant::Boolean(g() % 2), Variant::Single(static_cast<float>(n) / 3),
                                   Variant::Text(QString(static_cast<int>(g() % 12), QChar(static_cast<char16_t>(u'A' + g() % 26))))};
        e(i) = valores[g() % std::size(valores)];
        bytes = e.Encode();
        break;
    }
    case 4: {  // a text's length that lies
        const int alvo = 2 + static_cast<int>(g() % 268);
        const qsizetype pos = InicioDoElemento(bytes, alvo);
        if (pos + 4 <= bytes.size() && bytes[pos] == plat::vbString && bytes[pos + 1] == 0) {
            const int real = static_cast<std::uint8_t>(bytes[pos + 2]) | static_cast<std::uint8_t>(bytes[pos + 3]) << 8;
            const int mentira = g() % 3 == 0 ? 0xFFFF : real + 1 + static_cast<int>(g() % 9);
            bytes[pos + 2] = static_cast<char>(mentira & 0xFF);
            bytes[pos + 3] = static_cast<char>(mentira >> 8);
        }
        break;
    }
    case 5: {  // the front of one file and the back of another
        const QByteArray& outra = sementes[static_cast<std::size_t>(ate(static_cast<qsizetype>(sementes.size())))];
        const qsizetype corte = ate(std::min(bytes.size(), outra.size()));
        bytes = bytes.left(corte) + outra.mid(corte + ate(9) - 4);
        break;
    }
    default: {  // another type code, known or not, in front of an element's value
        const qsizetype pos = InicioDoElemento(bytes, 2 + static_cast<int>(g() % (ElementosKWC - 1)));
        if (pos < bytes.size()) bytes[pos] = static_cast<char>(g() % 32);
        break;
    }
    }
    return bytes;
}

}  // namespace

// Random damage for a bounded time, from several sample files; the seed and round name any finding.
TEST(ArquivoKWC, FuzzedFilesNeverThrowAndNeverLoadHalfAGame) {
    plat::JogoSalvo antigo = Elementos();
    antigo(1) = Variant::Text(AssinaturasAceitas[0]);
    JogoKWC terminado = SemIndices(Jogo());
    terminado.Resolvidas.Preencher(true);
    terminado.RuvuzezeRestantes = 0;
    const std::vector<QByteArray> sementes = {Elementos().Encode(), antigo.Encode(),
                                              MontarKWC(terminado, "", QDateTime(QDate(2020, 1, 1), QTime(0, 0))).Encode()};
    constexpr std::uint32_t semente = 20240517;
    std::mt19937 gerador(semente);
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    int rodada = 0, carregados = 0;
    for (; rodada < 2000 || (rodada < 200000 && std::chrono::steady_clock::now() < fim); ++rodada) {
        const QByteArray bytes = Mutar(sementes, gerador);
        LeituraKWC leitura;
        ASSERT_NO_THROW(leitura = DecodificarKWC(bytes)) << "seed " << semente << ", round " << rodada;
        ASSERT_EQ(leitura.jogo.has_value(), leitura.resultado == ResultadoLeituraKWC::Carregado) << "round " << rodada;
        if (!leitura.jogo) continue;
        ++carregados;
        // Whatever loads tells one consistent story: into the module and back out, it writes and reads the same.
        ZadoriraModulo modulo;
        InstalarJogo(modulo, *leitura.jogo, 100.0f);
        const JogoKWC denovo = JogoAtual(modulo, 100.0f);
        const LeituraKWC relida = DecodificarKWC(MontarKWC(denovo, "", QDateTime::currentDateTime()).Encode());
        ASSERT_TRUE(relida.jogo && relida.jogo->RuvuzezeColocadas == leitura.jogo->RuvuzezeColocadas &&
                    relida.jogo->GradeSolucao == leitura.jogo->GradeSolucao)
            << "round " << rodada;
    }
    EXPECT_LT(carregados, rodada);
    EXPECT_GT(carregados, 0) << "harmless changes (a date, a hint, trailing bytes) still load";
}
