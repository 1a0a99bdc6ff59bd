// The unscrambler's compiled-in pictures and icon, and the word file built beside the program.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>

#include "controls/Palavras.h"
#include "controls/Recurso.h"
#include "platform/Cp1252.h"
#include "platform/Font.h"
#include "testing/Recursos.h"
#include "wordgames/unscrambler/Regras.h"
#include "wordgames/unscrambler/assets/Recursos.h"

namespace {

using namespace shuffrel::recursos;

QImage Figura(std::string_view n) { return QImage(ctl::NomeRecurso(n)).convertToFormat(QImage::Format_ARGB32); }
const QRgb Ceu = qRgb(192, 227, 249);

TEST(ShuffrelAssets, EveryPictureIsThereWithItsSizeAndNothingElseIsCompiledIn) {
    std::set<QString> listados;
    auto conferir = [&](std::string_view nome, QSize tamanho) {
        SCOPED_TRACE(std::string(nome));
        listados.insert(ctl::NomeRecurso(nome));
        const QImage img = Figura(nome);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), tamanho);
    };
    conferir(Nuvens, {633, 100});
    conferir(BannerDica, {451, 44});
    conferir(Titulo, {160, 22});
    for (std::string_view s : Sacos) conferir(s, {LarguraBalao, AlturaBalao});
    for (size_t f = 0; f < Voo.size(); ++f) conferir(Voo[f], {TamanhosVoo[f].largura, TamanhosVoo[f].altura});
    for (std::string_view b : Botoes) conferir(b, {29, 30});
    conferir(Digitos, {130, 21});
    conferir(Trofeu, {63, 90});
    listados.insert(ctl::NomeRecurso(IconePrograma));
    listados.insert(ctl::NomeRecurso(IconeArquivo));
    EXPECT_EQ(plat::testing::NaoListados(listados, {":/img", ":/ico"}), QStringList());
    EXPECT_EQ(plat::testing::MaiorImagem(ctl::NomeRecurso(IconeArquivo)), QSize(48, 48));
    QImageReader leitor(ctl::NomeRecurso(IconeArquivo));
    std::set<int> lados;
    for (int i = 0; i < leitor.imageCount(); ++i) {
        leitor.jumpToImage(i);
        lados.insert(leitor.read().width());
    }
    EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
}

TEST(ShuffrelAssets, StripPicturesAreOpaqueOnTheSkyAndTheCloudsFadeIntoIt) {
    std::vector<std::string_view> faixa(Sacos.begin(), Sacos.end());
    faixa.insert(faixa.end(), Voo.begin(), Voo.end());
    for (std::string_view n : faixa) {
        SCOPED_TRACE(std::string(n));
        const QImage img = Figura(n);
        EXPECT_EQ(img.pixel(0, 0), Ceu | 0xFF000000);
        EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), Ceu | 0xFF000000);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ASSERT_EQ(qAlpha(img.pixel(x, y)), 255);
    }
    const QImage nuvens = Figura(Nuvens);
    for (int x = 0; x < 633; ++x) EXPECT_EQ(nuvens.pixel(x, 99) & 0xFFFFFF, Ceu & 0xFFFFFF);
    int branco = 0;
    for (int x = 0; x < 633; ++x) branco += qRed(nuvens.pixel(x, 25)) > 235;
    EXPECT_GT(branco, 100) << "clouds along the top";
}

TEST(ShuffrelAssets, BalloonsLoseTheirBagsAndTheBannerIsDarkUnderTheHint) {
    // The same balloon: the envelope is unchanged while the bags go one by one.
    const QImage quatro = Figura(Sacos[0]);
    int anterior = 1 << 30;
    for (std::string_view s : Sacos) {
        const QImage img = Figura(s);
        int diferentes = 0, envelope = 0;
        for (int y = 0; y < 158; ++y)
            for (int x = 0; x < 109; ++x) {
                if (y < 100) envelope += img.pixel(x, y) != quatro.pixel(x, y);
                diferentes += img.pixel(x, y) != (Ceu | 0xFF000000);
            }
        EXPECT_EQ(envelope, 0);
        EXPECT_LT(diferentes, anterior);
        anterior = diferentes;
    }
    const QImage dica = Figura(BannerDica);
    for (int y = 18; y < 32; ++y)
        for (int x = 72; x < 400; x += 7) EXPECT_LT(qGray(dica.pixel(x, y)), 110) << x << "," << y;
}

QString PastaDoPrograma() { return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath(); }

TEST(ShuffrelPalavras, TheBuiltWordFileHoldsAtLeast300UsableWordsWithHints) {
    QFile f(PastaDoPrograma() + "/" + shuffrel::NomeArquivoPalavras());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size() % 128, 0);
    EXPECT_GE(bytes.size() / 128, 300);
    plat::Font fonte;
    fonte.name = QStringLiteral("Courier New");
    fonte.size = 38.25;
    fonte.bold = true;
    fonte.italic = true;
    const QFontMetrics medida(fonte.ToQFont());
    std::set<QString> vistas;
    int acentuadas = 0;
    for (qsizetype r = 0; r < bytes.size(); r += 128) {
        const QString palavra = plat::FromCp1252(bytes.mid(r, 32)).trimmed();
        SCOPED_TRACE(palavra.toStdString());
        EXPECT_GE(palavra.size(), 4);
        EXPECT_LE(palavra.size(), 14);
        EXPECT_TRUE(vistas.insert(palavra).second) << "repeated";
        EXPECT_NE(palavra, QString(palavra.size(), palavra[0])) << "one repeated letter";
        bool acento = false;
        for (QChar c : palavra) {
            EXPECT_TRUE(ctl::LetraDoAlfabeto(c));
            acento |= c.unicode() > 127;
        }
        acentuadas += acento;
        for (int d = 1; d <= 3; ++d) EXPECT_FALSE(plat::FromCp1252(bytes.mid(r + 32 * d, 32)).trimmed().isEmpty());
        EXPECT_LE(medida.horizontalAdvance(palavra), 441);
    }
    EXPECT_GE(acentuadas, 50);
}

}  // namespace
