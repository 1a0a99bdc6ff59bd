// The custom-game text file: its exact bytes, the headers it accepts, short files and word cleaning.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "crossword/ArquivoPCP.h"
#include "testing/FileHelpers.h"

using namespace zadorira;

namespace {

TabelaEditor TabelaExemplo() {
    TabelaEditor tabela;
    for (int i = 0; i < NumRuvuzeze; ++i)
        tabela[size_t(i)] = {QStringLiteral("PALAVRA%1").arg(QChar('A' + i)), QStringLiteral("fácil %1").arg(i),
                             QStringLiteral("média %1").arg(i), QStringLiteral("difícil %1").arg(i)};
    tabela[0] = {QStringLiteral("AÇÃO"), QStringLiteral("Movimento, ato"), QString(), QStringLiteral("Ç e ü")};
    tabela[25] = {QString(), QString(), QString(), QString()};
    return tabela;
}

QByteArray ComoArquivo(const QList<QByteArray>& linhas, const QByteArray& fim = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& l : linhas) bytes += l + fim;
    return bytes;
}

QList<QByteArray> ArquivoValido(const QByteArray& cabecalho) {
    QList<QByteArray> linhas{cabecalho};
    for (int i = 0; i < NumRuvuzeze * 4; ++i) linhas << QByteArray("L") + QByteArray::number(i);
    return linhas;
}

}  // namespace

TEST(ArquivoPCP, WritesHeaderAnd104LinesInTheCodePageWithCrLf) {
    const QByteArray bytes = EscreverPCP(TabelaExemplo());
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 106);  // 105 lines and nothing after the last line end
    EXPECT_TRUE(linhas.last().isEmpty());
    for (int i = 0; i < 105; ++i) EXPECT_TRUE(linhas[i].endsWith('\r')) << i;
    EXPECT_EQ(linhas[0], QByteArray("Orlim Quarvenich - Zedizovo-Deruvuru 8.0\r"));
    EXPECT_EQ(linhas[1], QByteArray("A\xC7\xC3O\r"));  // Windows-1252, not UTF-8
    EXPECT_EQ(linhas[3], QByteArray("\r"));            // an empty field is an empty line
    EXPECT_EQ(linhas[4], QByteArray("\xC7 e \xFC\r"));
    EXPECT_EQ(bytes.count("\r\n"), 105);
}

TEST(ArquivoPCP, ReadsBackWhatItWrote) {
    const TabelaEditor tabela = TabelaExemplo();
    const LeituraPCP leitura = LerPCP(EscreverPCP(tabela));
    ASSERT_EQ(leitura.erro, ErroPCP::Nenhum);
    EXPECT_EQ(leitura.tabela, tabela);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("jogo.pcp");
    ASSERT_TRUE(SalvarArquivoPCP(caminho, tabela));
    const LeituraPCP lida = LerArquivoPCP(caminho);
    ASSERT_EQ(lida.erro, ErroPCP::Nenhum);
    EXPECT_EQ(lida.tabela, tabela);
}

TEST(ArquivoPCP, AcceptsOnlyTheFiveVersionsExactly) {
    const struct {
        const char* cabecalho;
        bool aceito;
    } casos[] = {
        {"Orlim Quarvenich - Zedizovo-Deruvuru 8.0", true},  {"Orlim Quarvenich - Zedizovo-Deruvuru 7.0", true},
        {"Orlim Quarvenich - Zedizovo-Deruvuru 6.0", true},  {"Orlim Quarvenich - Zedizovo-Deruvuru 5.0", true},
        {"Orlim Quarvenich - Zedizovo-Deruvuru 4.0", true},  {"Orlim Quarvenich - Zedizovo-Deruvuru 3.0", false},
        {"Orlim Quarvenich - Zedizovo-Deruvuru 9.0", false}, {"orlim quarvenich - zedizovo-deruvuru 8.0", false},
        {"Orlim Quarvenich - Zedizovo-Deruvuru 8.0 ", false}, {"", false},
    };
    for (const auto& caso : casos) {
        const LeituraPCP leitura = LerPCP(ComoArquivo(ArquivoValido(caso.cabecalho)));
        EXPECT_EQ(leitura.erro == ErroPCP::Nenhum, caso.aceito) << caso.cabecalho;
        if (!caso.aceito) {
            EXPECT_EQ(leitura.erro, ErroPCP::CabecalhoInvalido) << caso.cabecalho;
        }
    }
    const LeituraPCP v4 = LerPCP(ComoArquivo(ArquivoValido("Orlim Quarvenich - Zedizovo-Deruvuru 4.0")));
    EXPECT_EQ(v4.tabela[0][0], QStringLiteral("L0"));
    EXPECT_EQ(v4.tabela[25][3], QStringLiteral("L103"));
}

TEST(ArquivoPCP, ShortFilesFailAndExtraLinesAreIgnored) {
    QList<QByteArray> linhas = ArquivoValido("Orlim Quarvenich - Zedizovo-Deruvuru 8.0");
    QList<QByteArray> curto = linhas;
    curto.removeLast();
    EXPECT_EQ(LerPCP(ComoArquivo(curto)).erro, ErroPCP::Incompleto);
    EXPECT_EQ(LerPCP(QByteArray()).erro, ErroPCP::CabecalhoInvalido);

    // A missing last line end, lone line feeds and lines after the 105th are all read.
    QByteArray semFim = ComoArquivo(linhas);
    semFim.chop(2);
    EXPECT_EQ(LerPCP(semFim).tabela[25][3], QStringLiteral("L103"));
    EXPECT_EQ(LerPCP(ComoArquivo(linhas, "\n")).tabela[25][3], QStringLiteral("L103"));
    linhas << "depois" << "mais";
    const LeituraPCP comSobra = LerPCP(ComoArquivo(linhas));
    EXPECT_EQ(comSobra.erro, ErroPCP::Nenhum);
    EXPECT_EQ(comSobra.tabela[25][3], QStringLiteral("L103"));

    EXPECT_EQ(LerArquivoPCP(QStringLiteral("/nao/existe.pcp")).erro, ErroPCP::Ilegivel);
}

TEST(ArquivoPCP, AFileThatIsNotACustomGameIsRefusedAtOnce) {
    QTemporaryDir pasta;
    plat::testing::MakeFifo(pasta.filePath("fila.pcp"));
    plat::testing::MakeLink(pasta.filePath("zero.pcp"), "/dev/zero");
    plat::testing::MakeSparse(pasta.filePath("grande.pcp"), qint64(2) << 30);
    ASSERT_TRUE(QDir().mkdir(pasta.filePath("pasta.pcp")));
    for (const char* nome : {"fila.pcp", "zero.pcp", "grande.pcp", "pasta.pcp"})
        EXPECT_EQ(LerArquivoPCP(pasta.filePath(nome)).erro, ErroPCP::Ilegivel) << nome;
}

TEST(ArquivoPCP, SaveThatCannotBeWrittenReportsAndKeepsTheOldFile) {
    QTemporaryDir pasta;
    QString erro;
    EXPECT_FALSE(SalvarArquivoPCP(pasta.filePath("falta/jogo.pcp"), TabelaExemplo(), &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(QFile::exists(pasta.filePath("falta/jogo.pcp")));
}

TEST(ArquivoPCP, WordsKeepOnlyTheAlphabetInCapitals) {
    const struct {
        QString entrada, limpa;
    } casos[] = {
        {QStringLiteral("  casa  "), QStringLiteral("CASA")},  {QStringLiteral("ab1c"), QStringLiteral("ABC")},
        {QStringLiteral("ação"), QStringLiteral("AÇÃO")},      {QStringLiteral("Ñandu"), QStringLiteral("ANDU")},
        {QStringLiteral("ÆØ×ÐÞ"), QString()},                 {QStringLiteral("ÿy"), QStringLiteral("Y")},
        {QStringLiteral("pé de moleque"), QStringLiteral("PÉDEMOLEQUE")},
        {QStringLiteral("ÀÅÇÏÒÖÙÜ"), QStringLiteral("ÀÅÇÏÒÖÙÜ")},
    };
    for (const auto& caso : casos) EXPECT_EQ(LimparPalavra(caso.entrada), caso.limpa) << caso.entrada.toStdString();

    EXPECT_EQ(TeclaPalavra(QChar('a')), QChar('A'));
    EXPECT_EQ(TeclaPalavra(QChar(0xE7)), QChar(0xC7));  // ç
    for (const char16_t passa : {u'\b', u'\t', u'\r'}) EXPECT_EQ(TeclaPalavra(QChar(passa)), QChar(passa));
    for (const char16_t recusa : {u'1', u' ', u'-', char16_t(0xF1), char16_t(0x16)}) EXPECT_FALSE(TeclaPalavra(QChar(recusa)));

    EXPECT_EQ(TerminacaoArquivo(QStringLiteral("/a/JOGO.PCP")), QStringLiteral(".pcp"));
    EXPECT_EQ(TerminacaoArquivo(QStringLiteral("x.Xls")), QStringLiteral(".xls"));
}

TEST(ArquivoPCP, DamagedCopiesOfAGoodFileNeverBreakTheReader) {
    const QByteArray bom = EscreverPCP(TabelaExemplo());
    std::uint32_t estado = 12345;
    auto proximo = [&estado] { return estado = estado * 1103515245u + 12345u; };
    for (int i = 0; i < 2000; ++i) {
        QByteArray copia = bom.left(qsizetype(proximo() % std::uint32_t(bom.size() + 1)));
        for (int j = 0, n = int(proximo() % 8); j < n && !copia.isEmpty(); ++j)
            copia[qsizetype(proximo() % std::uint32_t(copia.size()))] = char(proximo() >> 24);
        const LeituraPCP leitura = LerPCP(copia);
        if (leitura.erro == ErroPCP::Nenhum) {
            for (const LinhaPersonalizada& linha : leitura.tabela)
                for (const QString& campo : linha) EXPECT_FALSE(campo.contains('\r') || campo.contains('\n'));
        }
    }
}
