// The hangman's compiled-in pictures and the word file beside the program: sizes, the figure sheet's frames, the
// hint bar's contrast, and every word playable letter by letter within the strip.
#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

#include "controls/Recurso.h"
#include "platform/PictureBox.h"
#include "platform/Records.h"
#include "testing/Recursos.h"
#include "wordgames/hangman/Regras.h"
#include "wordgames/hangman/assets/Recursos.h"

using namespace rodir;

namespace {

QImage Imagem(std::string_view s) { return QImage(ctl::NomeRecurso(s)).convertToFormat(QImage::Format_RGB32); }
QImage Celula(const QImage& folha, int k, int r) { return folha.copy(49 * k + 1, 97 * r + 1, 48, 96); }
int Tinta(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}

}  // namespace

TEST(Recursos, EveryPictureHasItsSizeAndNoneIsUnlisted) {
    std::set<QString> listados;
    for (const auto& r : recursos::Todos) {
        EXPECT_EQ(plat::testing::MaiorImagem(ctl::NomeRecurso(r.nome)), QSize(r.largura, r.altura)) << r.nome;
        listados.insert(ctl::NomeRecurso(r.nome));
    }
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/cur", ":/ico"}), QStringList());
    const QImage icone(ctl::NomeRecurso(recursos::Icone));
    EXPECT_FALSE(icone.isNull());
}

TEST(Recursos, TheFigureSheetGrowsRowByRowAndRowZeroEndsBlank) {
    const QImage folha = Imagem(recursos::Figuras);
    // One-pixel lines between the cells.
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(qGray(folha.pixel(std::min(49 * k, 196), 50)), 0);
    EXPECT_EQ(Tinta(Celula(folha, 3, 0)), 0);
    int antes = 0;
    for (int r = 1; r <= 7; ++r) {
        const int tinta = Tinta(Celula(folha, 3, r));
        EXPECT_GT(tinta, antes) << "row " << r;
        // Every ink pixel of the last frame before stays.
        if (r > 1) {
            const QImage a = Celula(folha, 3, r - 1), b = Celula(folha, 3, r);
            int perdidos = 0;
            for (int y = 0; y < 96; ++y)
                for (int x = 0; x < 48; ++x) perdidos += qGray(a.pixel(x, y)) < 128 && qGray(b.pixel(x, y)) >= 200;
            EXPECT_EQ(perdidos, 0) << "row " << r;
        }
        antes = tinta;
    }
    // The whole figure in row 8 with a yellow crown.
    const QImage coroada = Celula(folha, 3, 8);
    bool amarelo = false;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 48; ++x) amarelo |= qRed(coroada.pixel(x, y)) > 200 && qBlue(coroada.pixel(x, y)) < 100;
    EXPECT_TRUE(amarelo);
}

TEST(Recursos, TheHintBarIsDarkWhereTheTextGoesAndTheDigitsAreDarkOnWhite) {
    const QImage barra = Imagem(recursos::DicaAberta);
    for (int x = 80; x < 610; x += 10)
        for (int y = 8; y < 26; y += 4) ASSERT_LT(qGray(barra.pixel(x, y)), 90) << x << "," << y;
    const QImage digitos = Imagem(recursos::Digitos);
    for (int d = 0; d < 10; ++d) {
        EXPECT_GT(Tinta(digitos.copy(13 * d, 0, 12, 21)), 20) << d;
        EXPECT_EQ(qGray(digitos.pixel(13 * d + 12, 10)), 255) << d;
    }
}

TEST(ArquivoPalavras, FourHundredPlayableWordsWithThreeHints) {
    const QString caminho = QDir(QCoreApplication::applicationDirPath() + "/../bin").absoluteFilePath("Rodir.Dat");
    const plat::RecordFile arquivo = plat::RecordFile::Open(caminho);
    ASSERT_EQ(arquivo.Length() % plat::PalavraComDicas::TamanhoRegistro, 0);
    ASSERT_GE(arquivo.Count(), 400);
    plat::PictureBox faixa;
    faixa.SetScaleMode(plat::PictureBox::vbPixels);
    faixa.SetFont(plat::Font{QStringLiteral("Courier New"), 48, true});
    std::set<QString> vistas;
    int acentuadas = 0;
    for (int n = 1; n <= arquivo.Count(); ++n) {
        const plat::PalavraComDicas r = arquivo.GetPalavra(n);
        const QString p = r.Palavra.trimmed();
        SCOPED_TRACE(p.toStdString());
        EXPECT_GE(p.size(), 3);
        EXPECT_LE(p.size(), 16);
        const QString plana = RetirarAcentos(p);
        for (QChar c : plana) ASSERT_TRUE(c >= u'A' && c <= u'Z') << "only letters a guess can reveal";
        EXPECT_EQ(p, p.toUpper());
        acentuadas += plana != p;
        EXPECT_TRUE(vistas.insert(p).second) << "repeated";
        for (const QString& dica : {r.Dica1, r.Dica2, r.Dica3}) EXPECT_FALSE(dica.trimmed().isEmpty());
        EXPECT_LE(faixa.TextWidth(plana), LarguraFaixa);
    }
    EXPECT_GE(acentuadas, 60);
}
