// The saved game's bytes: the layout of a fresh 4 x 3 puzzle, the round trip, the files refused, and the names of
// the picture's extension and temporary file.
#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <functional>
#include <tuple>

#include "jigsaw/ArquivoQCE.h"
#include "jigsaw/Partes.h"
#include "jigsaw/tests/JogoSalvoTeste.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

using namespace dazove;
using dazove::testes::Encaixar;

namespace {

QByteArray Figura(int n) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = char(i * 7 + 3);
    return b;
}

// A puzzle just dealt, as the window holds it before its first save.
JogoQCE Jogo(int colunas = 4, int linhas = 3, bool pequenas = false) {
    DazoveModulo m;
    m.Colunas = std::int16_t(colunas);
    m.Linhas = std::int16_t(linhas);
    m.Pequenas = pequenas;
    m.Geo = GeometriaDasPartes(pequenas);
    plat::testing::FakeRandom aleatorio;
    CriarPartes(m, aleatorio, 0);
    m.BytesImagem = Figura(5000);
    m.ExtensaoImagem = QStringLiteral(".jpg    ");
    m.Dificuldade = 1;
    m.PartesIniciais = 3;
    m.TempoDecorrido = 125;
    m.TopoTabuleiro = 40;
    m.EsquerdaTabuleiro = 300;
    return JogoAtual(m);
}

std::int16_t I16(const QByteArray& b, qsizetype pos) { return qFromLittleEndian<qint16>(b.constData() + pos); }
std::int32_t I32(const QByteArray& b, qsizetype pos) { return qFromLittleEndian<qint32>(b.constData() + pos); }
void Poe32(QByteArray& b, qsizetype pos, std::int32_t v) { qToLittleEndian<qint32>(v, b.data() + pos); }

}  // namespace

TEST(ArquivoQCE, FreshPuzzleLaysOutAsTheTableSays) {
    const JogoQCE j = Jogo();
    const QByteArray b = CodificarQCE(j);
    ASSERT_EQ(b.size(), 6508);
    EXPECT_EQ(b.first(8), QByteArray("QCE 2.0 "));
    for (const qsizetype base : {qsizetype(8), qsizetype(172)}) {
        std::vector<int> pecas;
        for (int s = 0; s < 82; ++s) {
            const int v = I16(b, base + 2 * s);
            if (s < 12) pecas.push_back(v);
            else EXPECT_EQ(v, -1) << base << " slot " << s;
        }
        std::sort(pecas.begin(), pecas.end());
        for (int p = 0; p < 12; ++p) EXPECT_EQ(pecas[size_t(p)], p);
    }
    EXPECT_EQ(I16(b, 336), 12);
    // Piece 5 is column 1, row 1, not placed.
    EXPECT_EQ(I16(b, 338 + 14 * 5 + 8), 1);
    EXPECT_EQ(I16(b, 338 + 14 * 5 + 10), 1);
    EXPECT_EQ(I16(b, 338 + 14 * 5 + 12), 0);
    EXPECT_EQ(I16(b, 338 + 14 * 5), j.Partes[5].LadoSuperior);
    EXPECT_EQ(b.mid(338 + 14 * 12, 14 * 69), QByteArray(14 * 69, '\0'));
    EXPECT_EQ(I16(b, 1472), 4);
    EXPECT_EQ(I16(b, 1474), 3);
    EXPECT_EQ(I32(b, 1476), 40);
    EXPECT_EQ(I32(b, 1480), 300);
    EXPECT_EQ(I32(b, 1484), 5000);
    EXPECT_EQ(b.mid(1488, 5000), Figura(5000));
    EXPECT_EQ(b.mid(6488, 8), QByteArray(".jpg    "));
    EXPECT_EQ(I16(b, 6496), 3);
    EXPECT_EQ(I32(b, 6498), 125);
    EXPECT_EQ(I16(b, 6502), 1);
    EXPECT_EQ(I16(b, 6504), 0);
    EXPECT_EQ(I16(b, 6506), -1);
}

TEST(ArquivoQCE, RoundTripsGamesInEveryState) {
    JogoQCE jogando = Jogo();
    jogando.PartesIniciais = 1;
    Encaixar(jogando, 7);
    Encaixar(jogando, 2);
    JogoQCE completo = Jogo(2, 2);
    completo.PartesIniciais = 0;
    for (int p = 0; p < 4; ++p) Encaixar(completo, p);
    JogoQCE pequenas = Jogo(9, 9, true);
    pequenas.BytesImagem = QByteArray(1, 'x');
    pequenas.ExtensaoImagem = QString(8, u' ');
    for (const JogoQCE& j : {Jogo(), jogando, completo, pequenas}) {
        const auto lido = DecodificarQCE(CodificarQCE(j));
        ASSERT_TRUE(lido);
        EXPECT_EQ(*lido, j);
    }
}

TEST(ArquivoQCE, BlanksAroundTheSignatureAndAnyTruthValueAreAccepted) {
    QByteArray b = CodificarQCE(Jogo());
    b.replace(0, 8, " QCE 2.0");
    b[6504] = 5;  // Pequenas: any value but 0 is true
    b[6506] = 0;
    b[6507] = 0;
    const auto lido = DecodificarQCE(b);
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->Pequenas);
    EXPECT_FALSE(lido->Adaptar);
}

TEST(ArquivoQCE, RecordsPastTheGridAreReadAsZero) {
    QByteArray b = CodificarQCE(Jogo());
    b[338 + 14 * 40] = 9;
    const auto lido = DecodificarQCE(b);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Partes[40], Parte{});
}

TEST(ArquivoQCE, RefusesFilesThatAreNotAWholeConsistentGame) {
    const JogoQCE base = Jogo();
    const QByteArray bytes = CodificarQCE(base);
    using Bytes = std::function<void(QByteArray&)>;
    const std::vector<std::pair<const char*, Bytes>> porBytes = {
        {"older version", [](QByteArray& b) { b.replace(0, 8, "QCE 1.0 "); }},
        {"blank inside", [](QByteArray& b) { b.replace(0, 8, "QCE  2.0"); }},
        {"lower case", [](QByteArray& b) { b.replace(0, 8, "qce 2.0 "); }},
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"signature only", [](QByteArray& b) { b.truncate(8); }},
        {"cut in the records", [](QByteArray& b) { b.truncate(1000); }},
        {"cut before the picture", [](QByteArray& b) { b.truncate(1488); }},
        {"cut in the picture", [](QByteArray& b) { b.truncate(3000); }},
        {"last byte missing", [](QByteArray& b) { b.chop(1); }},
        {"a byte too many", [](QByteArray& b) { b.append('\0'); }},
        {"N larger than the file", [](QByteArray& b) { Poe32(b, 1484, 5001); }},
        {"N huge", [](QByteArray& b) { Poe32(b, 1484, 0x7FFFFFFF); }},
        {"N negative", [](QByteArray& b) { Poe32(b, 1484, -1); }},
        {"no picture", [](QByteArray& b) {
             b.remove(1488, 5000);
             Poe32(b, 1484, 0);
         }},
    };
    for (const auto& [nome, mudar] : porBytes) {
        QByteArray b = bytes;
        mudar(b);
        EXPECT_FALSE(DecodificarQCE(b)) << nome;
    }

    using Campos = std::function<void(JogoQCE&)>;
    const std::vector<std::pair<const char*, Campos>> porCampos = {
        {"piece 81 in the tray", [](JogoQCE& j) { j.ListaRolagem[3] = 81; }},
        {"piece 12 of 12 in the tray", [](JogoQCE& j) { j.ListaRolagem[0] = 12; }},
        {"a piece twice in the tray", [](JogoQCE& j) { j.ListaRolagem[1] = j.ListaRolagem[0]; }},
        {"a piece twice as dealt", [](JogoQCE& j) { j.ListaInicial[1] = j.ListaInicial[0]; }},
        {"a piece after the dealt ones", [](JogoQCE& j) { j.ListaInicial[12] = 0; }},
        {"tray count too high", [](JogoQCE& j) { j.PartesNaRolagem = 13; }},
        {"tray count negative", [](JogoQCE& j) { j.PartesNaRolagem = -1; }},
        {"tray count without its placed piece", [](JogoQCE& j) { j.PartesNaRolagem = 11; }},
        {"placed piece still in the tray", [](JogoQCE& j) { j.Partes[size_t(j.ListaRolagem[0])].Encaixada = -1; }},
        {"placed flag 1", [](JogoQCE& j) { j.Partes[4].Encaixada = 1; }},
        {"Dificuldade 7", [](JogoQCE& j) { j.Dificuldade = 7; }},
        {"Dificuldade 0", [](JogoQCE& j) { j.Dificuldade = 0; }},
        {"four starting pieces when easy", [](JogoQCE& j) { j.PartesIniciais = 4; }},
        {"two starting pieces when hard", [](JogoQCE& j) { j.Dificuldade = 3; j.PartesIniciais = 2; }},
        {"negative starting pieces", [](JogoQCE& j) { j.PartesIniciais = -1; }},
        {"nothing placed and nothing to choose", [](JogoQCE& j) { j.PartesIniciais = 0; }},
        {"negative time", [](JogoQCE& j) { j.TempoDecorrido = -1; }},
        {"one column", [](JogoQCE& j) { j.Colunas = 1; }},
        {"seven big columns", [](JogoQCE& j) { j.Colunas = 7; }},
        {"ten small rows", [](JogoQCE& j) { j.Pequenas = true; j.Linhas = 10; }},
        {"piece at the wrong column", [](JogoQCE& j) { j.Partes[5].Coluna = 2; }},
        {"piece at the wrong row", [](JogoQCE& j) { j.Partes[5].Linha = 0; }},
        {"side shape 53", [](JogoQCE& j) { j.Partes[0].LadoDireito = j.Partes[1].LadoEsquerdo = 53; }},
        {"side shape negative", [](JogoQCE& j) { j.Partes[0].LadoDireito = j.Partes[1].LadoEsquerdo = -2; }},
        {"curved top border", [](JogoQCE& j) { j.Partes[1].LadoSuperior = 5; }},
        {"curved right border", [](JogoQCE& j) { j.Partes[3].LadoDireito = 5; }},
        {"curved bottom border", [](JogoQCE& j) { j.Partes[9].LadoInferior = 5; }},
        {"curved left border", [](JogoQCE& j) { j.Partes[4].LadoEsquerdo = 5; }},
        {"neighbours disagree across", [](JogoQCE& j) { j.Partes[6].LadoEsquerdo = std::int16_t(j.Partes[5].LadoDireito % 40 + 1); }},
        {"neighbours disagree down", [](JogoQCE& j) { j.Partes[6].LadoInferior = std::int16_t(j.Partes[10].LadoSuperior % 40 + 1); }},
    };
    for (const auto& [nome, mudar] : porCampos) {
        JogoQCE j = base;
        mudar(j);
        EXPECT_FALSE(DecodificarQCE(CodificarQCE(j))) << nome;
    }
}

TEST(ArquivoQCE, StartingPiecesNeverOutnumberTheTray) {
    JogoQCE j = Jogo(2, 2);
    j.PartesIniciais = 1;
    for (int p = 0; p < 3; ++p) Encaixar(j, p);
    EXPECT_TRUE(DecodificarQCE(CodificarQCE(j)));
    Encaixar(j, 3);
    EXPECT_FALSE(DecodificarQCE(CodificarQCE(j)));
}

TEST(ArquivoQCE, ExtensionComesFromTheFileNameAlone) {
    const std::vector<std::pair<QString, QString>> casos = {
        {"/fotos/Baia.jpg", ".jpg    "},
        {"/fotos/Baia.JPEG", ".JPEG   "},
        {"/fotos/a.b.gif", ".gif    "},
        {"/fotos.2020/Baia", "        "},
        {"/fotos/Baia.", ".       "},
        {"/fotos/Baia.extensaolonga", ".extensa"},
        {"Baia", "        "},
    };
    for (const auto& [caminho, extensao] : casos) EXPECT_EQ(ExtensaoDaFigura(caminho), extensao) << caminho.toStdString();
}

TEST(ArquivoQCE, TemporaryNameKeepsOnlyLettersAndDigitsOfTheExtension) {
    const std::vector<std::tuple<std::int32_t, QString, QString>> casos = {
        {5261023, ".jpg    ", "Tmp_5261023.jpg"},
        {5261023, "        ", "Tmp_5261023"},
        {-17, ".bmp    ", "Tmp_-17.bmp"},
        {9, "/../x   ", "Tmp_9.x"},
        {9, "./../../", "Tmp_9"},
        {9, QStringLiteral(".e\u00e7/\\ \t"), "Tmp_9.e"},
    };
    for (const auto& [ticks, extensao, nome] : casos) EXPECT_EQ(NomeTemporario(ticks, extensao), nome) << nome.toStdString();
}

TEST(ArquivoQCE, SampleFilesReadAsTheirNamesSay) {
    const QString pasta = qEnvironmentVariable("ZZ_TEST_DATA");
    const std::vector<std::pair<const char*, bool>> casos = {
        {"novo-2x2.qce", true},     {"jogando-4x3.qce", true}, {"completo-3x2.qce", true},
        {"pequenas-9x9.qce", true}, {"espaco-antes.qce", true}, {"versao-1.0.qce", false},
    };
    for (const auto& [nome, aceito] : casos) {
        const QByteArray b = plat::testing::ReadBytes(pasta + "/" + nome);
        ASSERT_FALSE(b.isEmpty()) << nome;
        const auto lido = DecodificarQCE(b);
        EXPECT_EQ(lido.has_value(), aceito) << nome;
        if (lido) {
            EXPECT_EQ(DecodificarQCE(CodificarQCE(*lido)), lido) << nome;
        }
    }
    const auto pequenas = DecodificarQCE(plat::testing::ReadBytes(pasta + "/pequenas-9x9.qce"));
    ASSERT_TRUE(pequenas);
    EXPECT_TRUE(pequenas->Pequenas);
    EXPECT_EQ(pequenas->PartesNaRolagem, 80);
}
