// The Edit menu's copies on a known board: bitmap pixels, metafile header and records, the hints text, the colour
// choice and the solution's penalty once per game.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdlib>

#include "controls/CommonDialogCls.h"
#include "controls/WMFctl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/CopiarCruzada.h"
#include "platform/Binary.h"
#include "platform/Clipboard.h"
#include "platform/MetafileRecords.h"
#include "testing/WmfRecords.h"
#include "platform/PictureBox.h"
#include "testing/FakeClipboard.h"
#include "testing/Fakes.h"

namespace {

using namespace zadorira;
namespace mf = plat::mf;

constexpr plat::OleColor Branco = 0xFFFFFF;
constexpr plat::OleColor Preto = 0;

// Eleven words across in columns 2 to 6 of rows 5, 7, ..., 25, and fifteen down in columns 8 to 22 of rows
// 3 to 8: 145 letter cells, no two words touching across.
void Colocar(ZadoriraModulo& m, int k, const QString& palavra, int c, int r, bool horizontal) {
    PalavraColocada& p = m.RuvuzezeColocadas(k);
    p.PalavraOriginal = palavra;
    p.Coluna = static_cast<std::int16_t>(c);
    p.Linha = static_cast<std::int16_t>(r);
    p.Horizontal = horizontal;
    p.Tamanho = static_cast<std::int16_t>(palavra.size());
    p.Dica1 = QStringLiteral("Fácil %1").arg(k);
    p.Dica2 = QStringLiteral("Médio %1").arg(k);
    p.Dica3 = QStringLiteral("Difícil %1").arg(k);
    const int dc = horizontal ? 1 : 0;
    const int dr = horizontal ? 0 : 1;
    m.GradeSolucao(c - dc, r - dr) = static_cast<std::uint8_t>(k);
    const QString plano = SemAcentos(palavra);
    for (int i = 0; i < plano.size(); ++i) m.GradeSolucao(c + i * dc, r + i * dr) = CodigoLetra(plano[i]);
}

void JogoConhecido(ZadoriraModulo& m) {
    m.GradeSolucao = NovaGradeSolucao();
    m.RuvuzezeColocadas.Redimensionar(NumRuvuzeze);
    for (int k = 1; k <= 11; ++k) Colocar(m, k, QStringLiteral("AÇÚCAR").left(5), 2, 2 * k + 3, true);
    for (int k = 12; k <= 26; ++k) Colocar(m, k, QStringLiteral("BRANCO"), k - 4, 3, false);
    m.JogoIniciado = true;
    m.Dificuldade = 2;
    m.CorCopiar = static_cast<std::int32_t>(plat::RGB(255, 255, 0));
    m.TempoInicial = 10000;
}
constexpr int CelulasComLetra = 11 * 5 + 15 * 6;

class Host : public QWidget, public JanelaCopiar {
public:
    Host() {
        for (auto* pic : {picCopiar, picCopiarSolucao}) {
            pic->SetBorderStyle(plat::PictureBox::vbBSNone);
            pic->SetScaleMode(plat::PictureBox::vbPixels);
            pic->hide();
        }
        picCopiar->setGeometry(0, 0, Colunas * 16 + 8, Linhas * 16 + 8);
        picCopiarSolucao->setGeometry(0, 0, 3135 / 15, 4125 / 15);
    }
    QWidget* Janela() override { return this; }
    CommonDialogCls& Dialogo() override { return dialogo; }
    plat::PictureBox& PicCopiar() override { return *picCopiar; }
    plat::PictureBox& PicCopiarSolucao() override { return *picCopiarSolucao; }
    ctl::WMFctl& WMF() override { return *wmf; }
    void CheckMenu() override { ++marcas; }

    plat::PictureBox* picCopiar = new plat::PictureBox(this);
    plat::PictureBox* picCopiarSolucao = new plat::PictureBox(this);
    ctl::WMFctl* wmf = new ctl::WMFctl(this);
    CommonDialogCls dialogo;
    int marcas = 0;
};

class CopiarCruzada : public ::testing::Test {
protected:
    CopiarCruzada() {
        plat::Current().clipboard = &clipboard;
        JogoConhecido(modulo);
    }
    plat::OleColor Pixel(const QImage& img, int x, int y) const { return plat::FromQColor(QColor(img.pixel(x, y))); }

    plat::testing::FakeServices fakes;
    plat::testing::FakeClipboard clipboard;
    ZadoriraModulo modulo;
    Host janela;
};

// ---- Metafile records ----

using Registro = plat::testing::WmfRecord;

std::vector<Registro> Registros(const QByteArray& placeable) { return plat::testing::ReadWmfRecords(placeable); }

int Contar(const std::vector<Registro>& todos, std::uint16_t funcao) {
    return static_cast<int>(
        std::count_if(todos.begin(), todos.end(), [&](const Registro& r) { return r.function == funcao; }));
}

std::int16_t I16(const QByteArray& d, int at) {
    return static_cast<std::int16_t>(static_cast<quint8>(d[at]) | (static_cast<quint8>(d[at + 1]) << 8));
}

// The characters of every text record, in order.
QString Textos(const std::vector<Registro>& todos) {
    QString s;
    for (const auto& r : todos) {
        if (r.function == mf::META_TEXTOUT) s += QString::fromLatin1(r.params.mid(2, I16(r.params, 0)));
        if (r.function == mf::META_EXTTEXTOUT) s += QString::fromLatin1(r.params.mid(8, I16(r.params, 4)));
    }
    return s;
}

struct FonteGravada {
    int altura;
    int peso;
    QString nome;
};
std::vector<FonteGravada> Fontes(const std::vector<Registro>& todos) {
    std::vector<FonteGravada> out;
    for (const auto& r : todos) {
        if (r.function != mf::META_CREATEFONTINDIRECT) continue;
        out.push_back(
            {I16(r.params, 0), I16(r.params, 8), QString::fromLatin1(r.params.mid(18).constData())});
    }
    return out;
}

// Placeable key and the box from (0, 0) to the surface's size.
void ConfereCabecalho(const QByteArray& d, int largura, int altura) {
    ASSERT_GT(d.size(), mf::kPlaceableSize + mf::kWmfHeaderSize);
    EXPECT_EQ(static_cast<std::uint32_t>(static_cast<std::uint16_t>(I16(d, 0))) |
                  (static_cast<std::uint32_t>(static_cast<std::uint16_t>(I16(d, 2))) << 16),
              mf::kPlaceableKey);
    EXPECT_EQ(I16(d, 6), 0);
    EXPECT_EQ(I16(d, 8), 0);
    EXPECT_EQ(I16(d, 10), largura);
    EXPECT_EQ(I16(d, 12), altura);
}

// ---- The board ----

TEST_F(CopiarCruzada, BoardBitmapHasCellsMarkersAndMarginInTheCopyColour) {
    menuEditarCopiarCruzadaFigura_Click(modulo, janela);
    const QImage img = clipboard.content.image;
    ASSERT_EQ(img.size(), QSize(360, 408));
    EXPECT_EQ(clipboard.clears, 1);
    img.save(QDir(plat::testing::ArtifactsDir()).filePath("CopiarCruzadaFigura.png"));

    // Word 1 across from cell (2, 5): square (16, 64) to (32, 80), both corners drawn, filled inside.
    EXPECT_EQ(Pixel(img, 16, 64), Preto);
    EXPECT_EQ(Pixel(img, 32, 80), Preto);
    EXPECT_EQ(Pixel(img, 17, 65), plat::RGB(255, 255, 0));
    EXPECT_EQ(Pixel(img, 31, 79), plat::RGB(255, 255, 0));
    // Its marker, (13, 69) to (15, 76) included.
    for (auto [x, y] : {std::pair{13, 69}, {15, 76}, {14, 72}}) EXPECT_EQ(Pixel(img, x, y), Preto) << x << "," << y;
    EXPECT_EQ(Pixel(img, 14, 68), Branco);
    // Word 12 down from cell (8, 3): marker (117, 29) to (124, 31).
    for (auto [x, y] : {std::pair{117, 29}, {124, 31}}) EXPECT_EQ(Pixel(img, x, y), Preto) << x << "," << y;
    EXPECT_EQ(Pixel(img, 125, 31), Branco);
    // Empty cells and the margin stay white.
    EXPECT_EQ(Pixel(img, 200, 300), Branco);
    EXPECT_EQ(Pixel(img, 359, 407), Branco);
    EXPECT_EQ(Pixel(img, 354, 200), Branco);
    // The identifier letters are drawn: ink in word 1's identifier cell left of its marker.
    bool tinta = false;
    for (int x = 0; x < 13; ++x)
        for (int y = 48; y < 80; ++y) tinta = tinta || Pixel(img, x, y) == Preto;
    EXPECT_TRUE(tinta);
}

TEST_F(CopiarCruzada, BoardCopiesRepeatAndTheColourChangesOnlyTheCellInsides) {
    CopiarComoFigura(modulo, janela);
    const QImage primeira = clipboard.content.image;
    CopiarComoFigura(modulo, janela);
    EXPECT_EQ(clipboard.content.image, primeira);

    // Typed or solved letters never show: the copy draws from the solution grid's shape only.
    modulo.Resolvidas(1) = true;
    modulo.CorCopiar = static_cast<std::int32_t>(plat::RGB(0, 0, 255));
    CopiarComoFigura(modulo, janela);
    const QImage azul = clipboard.content.image;
    int diferentes = 0;
    for (int y = 0; y < azul.height(); ++y) {
        for (int x = 0; x < azul.width(); ++x) {
            if (azul.pixel(x, y) == primeira.pixel(x, y)) continue;
            ++diferentes;
            ASSERT_EQ(Pixel(primeira, x, y), plat::RGB(255, 255, 0));
            ASSERT_EQ(Pixel(azul, x, y), plat::RGB(0, 0, 255));
        }
    }
    EXPECT_EQ(diferentes, CelulasComLetra * 15 * 15);
}

TEST_F(CopiarCruzada, BoardMetafileHasItsHeaderRecordsAndDrawsTheSameCells) {
    CopiarComoFigura(modulo, janela);
    const QImage figura = clipboard.content.image;

    menuEditarCopiarCruzadaWMF_Click(modulo, janela);
    const QByteArray wmf = clipboard.content.wmf;
    EXPECT_TRUE(clipboard.content.image.isNull());
    ConfereCabecalho(wmf, 360, 408);
    const auto registros = Registros(wmf);
    ASSERT_FALSE(registros.empty());
    // The markers come first, one rectangle each from the corner beside the word's first letter.
    std::vector<const Registro*> retangulos;
    for (const auto& r : registros)
        if (r.function == mf::META_RECTANGLE) retangulos.push_back(&r);
    ASSERT_GT(retangulos.size(), static_cast<size_t>(NumRuvuzeze));
    for (int k = 1; k <= NumRuvuzeze; ++k) {
        const auto& p = modulo.RuvuzezeColocadas(k);
        const QByteArray& q = retangulos[static_cast<size_t>(k - 1)]->params;  // bottom, right, top, left
        EXPECT_EQ(I16(q, 6), p.Horizontal ? 16 * p.Coluna - 19 : 16 * p.Coluna - 11) << k;
        EXPECT_EQ(I16(q, 4), p.Horizontal ? 16 * p.Linha - 11 : 16 * p.Linha - 19) << k;
    }
    EXPECT_EQ(Textos(registros), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    const auto fontes = Fontes(registros);
    ASSERT_FALSE(fontes.empty());
    EXPECT_EQ(fontes.back().nome, QStringLiteral("Courier New"));
    EXPECT_EQ(std::abs(fontes.back().altura), 12);  // 9 points at 96 per inch
    EXPECT_EQ(fontes.back().peso, 700);

    // Played back, cells and markers agree pixel for pixel with the bitmap copy.
    const QImage tocada = plat::Metafile::FromData(wmf).Render(QSize(360, 408));
    ASSERT_EQ(tocada.size(), figura.size());
    for (int c = 1; c <= Colunas; ++c) {
        for (int r = 1; r <= Linhas; ++r) {
            if (!EhLetra(modulo.GradeSolucao(c, r))) continue;
            for (int y = 16 * (r - 1); y <= 16 * r; ++y)
                for (int x = 16 * (c - 1); x <= 16 * c; ++x)
                    ASSERT_EQ(Pixel(tocada, x, y), Pixel(figura, x, y))
                        << "cell " << c << "," << r << " at " << x << "," << y;
        }
    }
    for (int k = 1; k <= NumRuvuzeze; ++k) {
        const auto& p = modulo.RuvuzezeColocadas(k);
        const int x = p.Horizontal ? 16 * p.Coluna - 18 : 16 * p.Coluna - 8;
        const int y = p.Horizontal ? 16 * p.Linha - 8 : 16 * p.Linha - 18;
        EXPECT_EQ(Pixel(tocada, x, y), Preto) << "marker " << k;
    }
}

TEST_F(CopiarCruzada, CopyColourComesFromTheColourDialogAndCancelKeepsIt) {
    const auto antes = modulo.CorCopiar;
    fakes.dialogs.ExpectColor(std::nullopt);
    menuEditarCopiarCruzadaCor_Click(modulo, janela);
    EXPECT_EQ(modulo.CorCopiar, antes);
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.dialogs.colorRequests[0].initial, static_cast<std::uint32_t>(antes));

    fakes.dialogs.ExpectColor(plat::RGB(12, 34, 56));
    menuEditarCopiarCruzadaCor_Click(modulo, janela);
    EXPECT_EQ(modulo.CorCopiar, static_cast<std::int32_t>(plat::RGB(12, 34, 56)));
    EXPECT_EQ(clipboard.clears, 0);
}

// ---- The hints ----

TEST_F(CopiarCruzada, HintsTextHasOneCrLfLinePerWordForTheDifficulty) {
    for (int d : {1, 2, 3}) {
        modulo.Dificuldade = static_cast<std::uint8_t>(d);
        menuEditarCopiarDicasTexto_Click(modulo, janela);
        const QString texto = clipboard.content.text.value_or(QString());
        const QString nome = d == 1   ? QStringLiteral("Fácil")
                             : d == 2 ? QStringLiteral("Médio")
                                      : QStringLiteral("Difícil");
        QString esperado;
        for (int k = 1; k <= NumRuvuzeze; ++k)
            esperado += QString(QChar(u'a' + k - 1)) + ". " + nome + ' ' + QString::number(k) + "\r\n";
        EXPECT_EQ(texto, esperado) << d;
    }
    EXPECT_TRUE(clipboard.content.text->startsWith(QStringLiteral("a. Difícil 1\r\nb. ")));
    EXPECT_TRUE(clipboard.content.text->endsWith(QStringLiteral("\r\nz. Difícil 26\r\n")));
    EXPECT_EQ(clipboard.content.text->count(QStringLiteral("\r\n")), 26);
}

TEST_F(CopiarCruzada, HintsBitmapWritesTwentySixLinesDownFromTheTopLeft) {
    menuEditarCopiarDicasFigura_Click(modulo, janela);
    const QImage img = clipboard.content.image;
    ASSERT_EQ(img.size(), QSize(360, 408));
    img.save(QDir(plat::testing::ArtifactsDir()).filePath("CopiarDicasFigura.png"));
    auto linhaComTinta = [&](int y) {
        for (int x = 0; x < img.width(); ++x)
            if (Pixel(img, x, y) != Branco) return true;
        return false;
    };
    int primeira = -1, ultima = -1;
    for (int y = 0; y < img.height(); ++y) {
        if (!linhaComTinta(y)) continue;
        if (primeira < 0) primeira = y;
        ultima = y;
    }
    EXPECT_GE(primeira, 0);
    EXPECT_LT(primeira, 6);
    // 26 lines of a 9-point font: about 14 pixels each, ending well inside the surface.
    EXPECT_GT(ultima, 300);
    EXPECT_LT(ultima, 400);
    // The leading blank: nothing in the first pixels of a line.
    for (int y = 0; y < 40; ++y) EXPECT_EQ(Pixel(img, 0, y), Branco);
}

// ---- The solution ----

TEST_F(CopiarCruzada, SolutionAsksThePenaltyOnceAndTakesItWithTheFirstCopy) {
    struct Caso {
        int dificuldade;
        QString minutos;
    };
    for (const Caso& caso : {Caso{1, "10"}, Caso{2, "20"}, Caso{3, "30"}}) {
        modulo.Dificuldade = static_cast<std::uint8_t>(caso.dificuldade);
        modulo.SolucaoExibida = false;
        modulo.TempoInicial = 10000;
        const QString pergunta =
            "Seu tempo será acrescido em " + caso.minutos + " minutos.\r\rVocê deseja realmente continuar?";
        fakes.dialogs.ExpectMsgBox(plat::vbYes, pergunta);
        menuEditarCopiarSolucaoBMP_Click(modulo, janela);
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbQuestion | plat::vbYesNo);
        EXPECT_EQ(fakes.dialogs.Last().title, TituloPrograma);
        EXPECT_TRUE(modulo.SolucaoExibida);
        EXPECT_EQ(std::get<int>(modulo.Retorno), plat::vbYes);
        EXPECT_FLOAT_EQ(modulo.TempoInicial, 10000.0f - caso.dificuldade * 600.0f);

        // A second copy, in either form, asks nothing and costs nothing (an unexpected prompt fails the test).
        menuEditarCopiarSolucaoWMF_Click(modulo, janela);
        menuEditarCopiarSolucaoBMP_Click(modulo, janela);
        EXPECT_FLOAT_EQ(modulo.TempoInicial, 10000.0f - caso.dificuldade * 600.0f);
    }
    EXPECT_EQ(janela.marcas, 3);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(CopiarCruzada, SolutionAlreadyShownIsCopiedWithoutAQuestion) {
    modulo.SolucaoExibida = true;
    menuEditarCopiarSolucaoBMP_Click(modulo, janela);
    EXPECT_EQ(clipboard.content.image.size(), QSize(209, 275));
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 10000.0f);
    EXPECT_EQ(janela.marcas, 0);
}

TEST_F(CopiarCruzada, AnsweringNoLeavesClockClipboardAndFlagAlone) {
    clipboard.content.text = QStringLiteral("anterior");
    fakes.dialogs.ExpectMsgBox(plat::vbNo);
    menuEditarCopiarSolucaoWMF_Click(modulo, janela);
    EXPECT_FALSE(modulo.SolucaoExibida);
    EXPECT_FLOAT_EQ(modulo.TempoInicial, 10000.0f);
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_EQ(clipboard.content.text, QStringLiteral("anterior"));
    EXPECT_EQ(janela.marcas, 0);
    EXPECT_EQ(std::get<int>(modulo.Retorno), plat::vbNo);
}

TEST_F(CopiarCruzada, UnknownKindTakesThePenaltyButCopiesNothing) {
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    CopiarSolucao(modulo, janela, QStringLiteral("PNG"));
    EXPECT_TRUE(modulo.SolucaoExibida);
    EXPECT_EQ(clipboard.clears, 0);
    // The kind is matched without regard to case.
    CopiarSolucao(modulo, janela, QStringLiteral("wmf"));
    EXPECT_FALSE(clipboard.content.wmf.isEmpty());
}

TEST_F(CopiarCruzada, SolutionBitmapHasTheLettersOnAGridOfNineByEleven) {
    modulo.SolucaoExibida = true;
    menuEditarCopiarSolucaoBMP_Click(modulo, janela);
    const QImage img = clipboard.content.image;
    ASSERT_EQ(img.size(), QSize(209, 275));
    auto tinta = [&](int x0, int y0) {
        for (int y = y0; y < y0 + 11; ++y)
            for (int x = x0; x < x0 + 9; ++x)
                if (Pixel(img, x, y) != Branco) return true;
        return false;
    };
    // Cell (c, r) at (9 (c - 1), 11 (r - 2)): row 3 of the down words starts at y = 11, row 5 across at 33.
    EXPECT_TRUE(tinta(9 * 7, 11));     // "B" of word 12, cell (8, 3)
    EXPECT_TRUE(tinta(9 * 1, 33));     // "A" of word 1, cell (2, 5)
    EXPECT_TRUE(tinta(9 * 21, 66));    // last letter of word 26, cell (22, 8)
    EXPECT_FALSE(tinta(9 * 12, 150));  // empty cell (13, 15)
    EXPECT_FALSE(tinta(0, 0));         // column 1 and row 1 hold no letters
}

TEST_F(CopiarCruzada, SolutionMetafileWritesOneCharacterPerLetterInCourierEight) {
    modulo.SolucaoExibida = true;
    menuEditarCopiarSolucaoWMF_Click(modulo, janela);
    const QByteArray wmf = clipboard.content.wmf;
    ConfereCabecalho(wmf, 209, 275);
    const auto registros = Registros(wmf);
    const QString textos = Textos(registros);
    EXPECT_EQ(textos.size(), CelulasComLetra);
    // Column by column: column 2 holds the first letters of the eleven words across.
    EXPECT_TRUE(textos.startsWith(QStringLiteral("AAAAAAAAAAA")));
    EXPECT_TRUE(textos.endsWith(QStringLiteral("BRANCO")));
    const auto fontes = Fontes(registros);
    ASSERT_FALSE(fontes.empty());
    EXPECT_EQ(fontes.back().nome, QStringLiteral("Courier New"));
    EXPECT_EQ(std::abs(fontes.back().altura), 11);  // 8 points at 96 per inch
    EXPECT_LT(fontes.back().peso, 700);
    EXPECT_EQ(Contar(registros, mf::META_RECTANGLE), 0);
}

TEST_F(CopiarCruzada, NothingIsCopiedWithoutAGameOrFromALockedSolution) {
    modulo.Bloqueado = true;
    menuEditarCopiarSolucaoBMP_Click(modulo, janela);
    menuEditarCopiarSolucaoWMF_Click(modulo, janela);
    EXPECT_FALSE(modulo.SolucaoExibida);

    ZadoriraModulo vazio;
    menuEditarCopiarCruzadaFigura_Click(vazio, janela);
    menuEditarCopiarCruzadaWMF_Click(vazio, janela);
    menuEditarCopiarDicasFigura_Click(vazio, janela);
    menuEditarCopiarDicasTexto_Click(vazio, janela);
    menuEditarCopiarSolucaoBMP_Click(vazio, janela);
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_TRUE(clipboard.content.IsEmpty());
}

}  // namespace
