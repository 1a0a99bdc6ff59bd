// The Edit menu's copies read back from the clipboard: the grid metafile's size and text records, and the
// words as text, with a puzzle, after a closed game and before the first one.
#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>

#include "controls/WMFctl.h"
#include "platform/Clipboard.h"
#include "platform/Metafile.h"
#include "platform/MetafileRecords.h"
#include "platform/PictureBox.h"
#include "testing/FakeClipboard.h"
#include "testing/Fakes.h"
#include "testing/WmfRecords.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/CopiarRuvuzeze.h"

namespace {

using namespace ruvuzeze;
namespace mf = plat::mf;

std::int16_t I16(const QByteArray& d, int at) {
    return static_cast<std::int16_t>(static_cast<quint8>(d[at]) | (static_cast<quint8>(d[at + 1]) << 8));
}

struct TextoGravado {
    QString texto;
    int x, y;
};

std::vector<TextoGravado> Textos(const QByteArray& wmf) {
    std::vector<TextoGravado> out;
    for (const auto& r : plat::testing::OnlyWmfRecords(plat::testing::ReadWmfRecords(wmf), mf::META_TEXTOUT)) {
        const int n = I16(r.params, 0);
        const int depois = 2 + n + (n % 2);
        out.push_back({QString::fromLatin1(r.params.mid(2, n)), I16(r.params, depois + 2), I16(r.params, depois)});
    }
    return out;
}

class Copiar : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Current().clipboard = &clipboard;
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        janela = std::make_unique<CacaRuvuzeze>(modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    // A puzzle of that size drawn on the screen: letters cycling "A" to "Z" down the columns, words "PALAVRAn".
    void Puzzle(int colunas, int linhas) {
        modulo.Colunas = static_cast<std::int16_t>(colunas);
        modulo.Linhas = static_cast<std::int16_t>(linhas);
        for (int i = 1; i <= ColunasGrande; ++i)
            for (int j = 1; j <= LinhasGrande; ++j) modulo.GradeCP(i, j) = static_cast<std::uint8_t>('A' + (i * 25 + j) % 26);
        for (int k = 1; k <= NumPalavras; ++k) modulo.RuvuzezeCP(k).Palavra = QStringLiteral("PALAVRA%1").arg(k);
        modulo.JogoIniciado = true;
    }
    QByteArray Wmf() const { return clipboard.content.wmf; }

    plat::testing::FakeServices fakes;
    plat::testing::FakeClipboard clipboard;
    CPmodulo modulo;
    std::unique_ptr<CacaRuvuzeze> janela;
};

TEST_F(Copiar, GridMetafileSizesFollowTheGrid) {
    struct Caso {
        int colunas, linhas, largura, altura;
    };
    for (const Caso c : {Caso{ColunasGrande, LinhasGrande, 396, 450}, Caso{ColunasPequena, LinhasPequena, 324, 360}}) {
        Puzzle(c.colunas, c.linhas);
        janela->Acao(QStringLiteral("menuEditarCopiarJogo"))->trigger();
        const plat::Metafile figura = plat::Metafile::FromData(Wmf());
        ASSERT_FALSE(figura.IsNull());
        EXPECT_EQ(figura.Type(), plat::PictureType::Metafile);
        EXPECT_EQ(figura.Bounds().Width(), c.largura);
        EXPECT_EQ(figura.Bounds().Height(), c.altura);
        EXPECT_EQ(Textos(Wmf()).size(), static_cast<std::size_t>(c.colunas * c.linhas));
        figura.Render(QSize(c.largura, c.altura)).save(plat::testing::ArtifactsDir() + QStringLiteral("/CopiarRuvuzeze_%1x%2.png").arg(c.colunas).arg(c.linhas));
        // The placeable metafile only.
        EXPECT_TRUE(clipboard.content.image.isNull());
        EXPECT_TRUE(clipboard.content.emf.isEmpty());
        EXPECT_FALSE(clipboard.content.text.has_value());
    }
}

TEST_F(Copiar, OneBlackTransparentLetterPerCellAtItsCentredPlace) {
    modulo.TelaCP.FonteNome = QStringLiteral("Arial");
    modulo.TelaCP.FonteTamanho = 11;
    modulo.TelaCP.CorLetra = 0x00FF00;
    janela->Picture1->SetFont(plat::Font{QStringLiteral("Arial"), 11});
    Puzzle(ColunasPequena, LinhasPequena);
    janela->menuEditarCopiarJogo_Click();

    const std::vector<TextoGravado> textos = Textos(Wmf());
    ASSERT_EQ(textos.size(), 360u);
    std::size_t n = 0;
    for (int i = 1; i <= ColunasPequena; ++i)
        for (int j = 1; j <= LinhasPequena; ++j, ++n) {
            const QString letra(QChar(modulo.GradeCP(i, j)));
            const QSizeF medida(janela->Picture1->TextWidth(letra), janela->Picture1->TextHeight(letra));
            const plat::Rect r = RetanguloLetra(i, j, medida);
            ASSERT_EQ(textos[n].texto, letra) << i << "," << j;
            EXPECT_EQ(textos[n].x, r.left) << i << "," << j;
            EXPECT_EQ(textos[n].y, r.top) << i << "," << j;
        }
    const auto registros = plat::testing::ReadWmfRecords(Wmf());
    for (const auto& cor : plat::testing::OnlyWmfRecords(registros, mf::META_SETTEXTCOLOR))
        EXPECT_EQ(I16(cor.params, 0) | (I16(cor.params, 2) << 16), 0) << "black";
    const auto modos = plat::testing::OnlyWmfRecords(registros, mf::META_SETBKMODE);
    ASSERT_FALSE(modos.empty());
    for (const auto& modo : modos) EXPECT_EQ(I16(modo.params, 0), 1) << "transparent";
    const auto fontes = plat::testing::OnlyWmfRecords(registros, mf::META_CREATEFONTINDIRECT);
    ASSERT_FALSE(fontes.empty());
    EXPECT_EQ(QString::fromLatin1(fontes.back().params.mid(18).constData()), "Arial");
    EXPECT_EQ(std::abs(I16(fontes.back().params, 0)), 15) << "11 points at 96 per inch";
    EXPECT_EQ(janela->Picture1->ForeColor(), 0x00FF00u);
}

TEST(RetanguloLetra, CentredOneUnitLowRoundedHalfToEven) {
    const plat::Rect r = RetanguloLetra(2, 3, QSizeF(8, 13));
    EXPECT_EQ(r.left, 23);  // (18 - 8) / 2 + 18
    EXPECT_EQ(r.top, 40);   // (18 - 13) / 2 + 36 + 1 = 39.5, to the even 40
    EXPECT_EQ(r.right, r.left + 17);
    EXPECT_EQ(r.bottom, r.top + 17);
}

TEST_F(Copiar, WordsAsThirtyLinesWithoutABreakAtTheEnd) {
    Puzzle(ColunasGrande, LinhasGrande);
    janela->menuEditarCopiarRuvuzeze_Click();
    const QString texto = clipboard.GetText();
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 29);
    EXPECT_EQ(texto.count(QChar(u'\n')), 29);
    EXPECT_FALSE(texto.endsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("PALAVRA1\r\nPALAVRA2\r\n")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\nPALAVRA30")));
    for (PalavraCP& p : modulo.RuvuzezeCP) p.Achou = true;
    janela->menuEditarCopiarRuvuzeze_Click();
    EXPECT_EQ(clipboard.GetText(), texto) << "found or not";
    EXPECT_TRUE(clipboard.content.wmf.isEmpty());
}

TEST_F(Copiar, BothCommandsRunBeforeTheFirstPuzzleAndAfterAClosedOne) {
    // Before the first puzzle the grid size is 0 by 0: no letters at all.
    janela->Acao(QStringLiteral("menuEditarCopiarJogo"))->trigger();
    EXPECT_TRUE(Textos(Wmf()).empty());
    janela->Acao(QStringLiteral("menuEditarCopiarRuvuzeze"))->trigger();
    EXPECT_EQ(clipboard.GetText(), QStringLiteral("\r\n").repeated(29));

    Puzzle(ColunasGrande, LinhasGrande);
    janela->LimparTela();
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuEditarCopiar"))->isEnabled());
    janela->menuEditarCopiarJogo_Click();
    const plat::Metafile figura = plat::Metafile::FromData(Wmf());
    EXPECT_EQ(figura.Bounds().Width(), 396) << "the last grid's size";
    EXPECT_TRUE(Textos(Wmf()).empty()) << "an empty cell draws nothing";
    janela->menuEditarCopiarRuvuzeze_Click();
    EXPECT_EQ(clipboard.GetText().count(QStringLiteral("\r\n")), 29);
    EXPECT_EQ(clipboard.GetText().remove(QStringLiteral("\r\n")), QString());
}

}  // namespace
