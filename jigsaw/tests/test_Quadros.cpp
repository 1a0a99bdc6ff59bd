// Loading, fitting and cutting through the picture boxes: messages, the picture on its grid, the thumbnail, and the
// pixels, mask and window shape of the pieces.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "jigsaw/Partes.h"
#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/tests/HostFalso.h"
#include "platform/Colors.h"
#include "platform/MetafileCanvas.h"
#include "testing/Fakes.h"
#include "testing/FileHelpers.h"

using namespace dazove;

namespace {

const QRgb Borda = qRgb(0, 0, 128);
const QRgb Preto = qRgb(0, 0, 0);
const QRgb Cinza = qRgb(128, 128, 128);
const QRgb CinzaClaro = qRgb(192, 192, 192);

// A picture of w x h whose cells of 64 pixels each have their own colour.
QImage Xadrez(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(40 * (x / 64) + 20, 40 * (y / 64) + 10, (x + y) % 7 * 30));
    return img;
}

class DazoveQuadros : public ::testing::Test {
protected:
    QString Salvar(const QImage& img, const char* nome, const char* formato) {
        const QString caminho = pasta.path() + "/" + nome;
        EXPECT_TRUE(img.save(caminho, formato));
        return caminho;
    }

    plat::testing::FakeServices fakes;
    QTemporaryDir pasta;
    testes::HostFalso host;
    QuadrosDazove quadros{&host.superficie};
    DazoveModulo m;
};

}  // namespace

TEST_F(DazoveQuadros, APictureOnItsGridWithTheThumbnailAndTheBoardPlace) {
    const QImage figura = Xadrez(100, 60);
    quadros.AbrirImagem(m, host, Salvar(figura, "f.bmp", "BMP"));
    EXPECT_EQ(m.Colunas, 2);
    EXPECT_EQ(m.Linhas, 2);
    EXPECT_EQ(quadros.picResize().Image().size(), QSize(178, 178));
    const QImage& r = quadros.picResize().Image();
    EXPECT_EQ(r.pixel(38, 58), figura.pixel(0, 0));
    EXPECT_EQ(r.pixel(137, 117), figura.pixel(99, 59));
    EXPECT_EQ(r.pixel(37, 58), Borda);
    EXPECT_EQ(r.pixel(138, 117), Borda);
    EXPECT_EQ(r.pixel(38, 57), Borda);
    // The thumbnail: the 128 x 128 grid stretched to 48 x 48.
    const QImage& t = quadros.picPreview().Image();
    EXPECT_EQ(t.pixel(0, 0), Borda);
    EXPECT_EQ(t.pixel(24, 24), r.pixel(24 + 64, 24 + 64));
    EXPECT_EQ(m.EsquerdaTabuleiro, 347);
    EXPECT_EQ(m.TopoTabuleiro, 140);  // (453 - 178) / 2 + 2 = 139.5, to the even 140
    EXPECT_EQ(host.rolagemGrande, 4);
    EXPECT_EQ(host.chamadas, QStringList({"AreaDeJogo", "Atualizar"}));
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    // picOpen is emptied.
    EXPECT_EQ(quadros.picOpen().size(), QSize(8, 8));
}

TEST_F(DazoveQuadros, ALargePictureIsCroppedOrScaledAsTheOptionsSay) {
    const QString caminho = Salvar(Xadrez(1000, 500), "grande.jpg", "JPEG");
    m.Adaptar = false;
    quadros.AbrirImagem(m, host, caminho);
    EXPECT_EQ(std::pair(int(m.Colunas), int(m.Linhas)), std::pair(6, 6));
    m.Adaptar = true;
    quadros.AbrirImagem(m, host, caminho);
    EXPECT_EQ(std::pair(int(m.Colunas), int(m.Linhas)), std::pair(6, 3));
    m.Pequenas = true;
    quadros.AbrirImagem(m, host, caminho);
    EXPECT_EQ(std::pair(int(m.Colunas), int(m.Linhas)), std::pair(9, 5));
    EXPECT_EQ(quadros.picResize().Image().size(), QSize(410, 242));
    EXPECT_EQ(host.rolagemGrande, 5);
}

TEST_F(DazoveQuadros, AMetafileIsScaledDownEvenWithoutFittingAndDrawnAtItsNewSize) {
    const auto metafile = [&](int w, int h, const char* nome) {
        plat::MetafileCanvas c(plat::MetafileKind::Emf, QSize(w, h));
        c.SetReference(QSize(320, 240), QSize(1280, 960));
        c.SetFrame({0, 0, (w - 1) * 25, (h - 1) * 25});
        c.SelectBrush(plat::Brush::SolidColor(plat::RGB(255, 0, 0)));
        c.SelectPen(plat::Pen{plat::PenStyle::Null, 1, 0});
        c.Rectangle(0, 0, w / 2, h);
        const QString caminho = pasta.path() + "/" + nome;
        plat::testing::WriteBytes(caminho, c.Finish());
        return caminho;
    };
    m.Adaptar = false;
    quadros.AbrirImagem(m, host, metafile(800, 400, "grande.emf"));
    EXPECT_EQ(std::pair(int(m.Colunas), int(m.Linhas)), std::pair(6, 3));
    // The left half red across the scaled width: drawn at 384 x 192, not cropped.
    const QImage& r = quadros.picResize().Image();
    EXPECT_EQ(r.pixel(24 + 180, 24 + 100), qRgb(255, 0, 0));
    EXPECT_NE(r.pixel(24 + 200, 24 + 100), qRgb(255, 0, 0));
    quadros.AbrirImagem(m, host, metafile(200, 100, "pequeno.emf"));
    EXPECT_EQ(std::pair(int(m.Colunas), int(m.Linhas)), std::pair(4, 2));
    EXPECT_EQ(quadros.picResize().Image().size(), QSize(306, 178));
}

TEST_F(DazoveQuadros, AFileThatCannotBeReadBecomesThePictureOfTheWords) {
    struct Caso {
        QString caminho;
        QString descricao;
    };
    plat::testing::WriteBytes(pasta.path() + "/texto.jpg", "isto não é uma figura");
    QDir(pasta.path()).mkdir("pasta.bmp");
    // Neither a pipe nor a huge file is read: the loader neither blocks nor fills the memory.
    plat::testing::MakeFifo(pasta.path() + "/fila.jpg");
    plat::testing::MakeSparse(pasta.path() + "/enorme.bmp", LimiteFigura + 1);
    const std::vector<Caso> casos = {{pasta.path() + "/texto.jpg", "Figura inválida"},
                                     {pasta.path() + "/falta.bmp", "Arquivo não encontrado"},
                                     {pasta.path() + "/pasta.bmp", "Figura inválida"},
                                     {pasta.path() + "/fila.jpg", "Figura inválida"},
                                     {pasta.path() + "/enorme.bmp", "Figura inválida"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        quadros.AbrirImagem(m, host, c.caminho);
        const plat::testing::Prompt& aviso = fakes.dialogs.Last();
        EXPECT_EQ(aviso.text, c.descricao + "\r\r'" + c.caminho + "'");
        EXPECT_EQ(aviso.title, "Figura inválida");
        EXPECT_EQ(aviso.flags, plat::vbInformation);
        // The words make a grid of a few columns and two rows, drawn in black on the border colour.
        EXPECT_GE(m.Colunas, 3);
        EXPECT_EQ(m.Linhas, 2);
        const QImage& r = quadros.picResize().Image();
        int escuros = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) escuros += r.pixel(x, y) == Preto;
        EXPECT_GT(escuros, 200);
    }
    // A puzzle is cut from it as from any picture.
    quadros.CriarPartes(m, host);
    quadros.ColarImagens(m);
    quadros.MontarJogo(m, host);
    EXPECT_EQ(host.chamadas.back(), "IniciarJogo");
}

TEST_F(DazoveQuadros, CriarPartesResetsTheTitle) {
    host.titulo = "Redeze-Deriru 3.0 - [/x.qce]";
    m.Colunas = 2;
    m.Linhas = 2;
    quadros.CriarPartes(m, host);
    EXPECT_EQ(host.titulo, "Orlim Quarvenich - Redeze-Deriru 3.0");
    EXPECT_EQ(fakes.random.Seeds().size(), 1u);
}

TEST_F(DazoveQuadros, PiecesCarryThePictureInsideTheirShapeWithABevelAndTheMask) {
    quadros.AbrirImagem(m, host, Salvar(Xadrez(384, 384), "x.bmp", "BMP"));
    quadros.CriarPartes(m, host);
    const QImage resize = quadros.picResize().Image().copy();
    quadros.ColarImagens(m);
    EXPECT_EQ(quadros.picResize().size(), QSize(8, 8));
    quadros.MontarJogo(m, host);
    EXPECT_EQ(host.chamadas.back(), "IniciarJogo");

    const Geometria& g = m.Geo;
    const QImage& mascara = quadros.picMask().Image();
    ASSERT_EQ(mascara.size(), QSize(6 * 114, 6 * 114));
    for (const int i : {0, 35}) {  // the top-left and the bottom-right corner
        SCOPED_TRACE(i);
        const Parte& p = m.Partes[static_cast<size_t>(i)];
        plat::PictureBox& janela = quadros.picParte(i);
        const plat::Region r = RegiaoParte(p, false, g);
        EXPECT_EQ(janela.mask(), r.ToQRegion());
        EXPECT_TRUE(janela.isHidden());
        const QImage& img = janela.Image();
        ASSERT_EQ(img.size(), QSize(114, 114));
        for (int y = 0; y < 114; ++y) {
            for (int x = 0; x < 114; ++x) {
                const bool dentro = r.Contains(x, y);
                ASSERT_EQ(mascara.pixel(p.Coluna * 114 + x, p.Linha * 114 + y), dentro ? Preto : qRgb(255, 255, 255));
                if (!dentro) {
                    ASSERT_EQ(img.pixel(x, y), Preto) << x << "," << y;
                }
                // Deep inside the outline: the picture as it lay on the grid.
                if (dentro && r.Contains(x - 2, y - 2) && r.Contains(x + 2, y + 2) && r.Contains(x - 2, y + 2) &&
                    r.Contains(x + 2, y - 2)) {
                    ASSERT_EQ(img.pixel(x, y), resize.pixel(p.Coluna * 64 + x, p.Linha * 64 + y)) << x << "," << y;
                }
            }
        }
    }
    // The straight outer sides: light gray along the top and left inside the outline, gray along the bottom
    // and right.
    const QImage& canto = quadros.picParte(0).Image();
    for (int k = 30; k < 80; k += 7) {
        EXPECT_EQ(canto.pixel(k, 24), CinzaClaro) << k;
        EXPECT_EQ(canto.pixel(24, k), CinzaClaro) << k;
    }
    const QImage& fim = quadros.picParte(35).Image();
    for (int k = 30; k < 80; k += 7) {
        EXPECT_EQ(fim.pixel(87, k), Cinza) << k;
        EXPECT_EQ(fim.pixel(k, 87), Cinza) << k;
    }
}

TEST_F(DazoveQuadros, NineByNineSmallPiecesUseEveryWindowAndTileTheBoard) {
    m.Pequenas = true;
    quadros.AbrirImagem(m, host, Salvar(Xadrez(378, 378), "x.bmp", "BMP"));
    ASSERT_EQ(m.NumeroDePartes(), 81);
    quadros.CriarPartes(m, host);
    quadros.ColarImagens(m);
    quadros.MontarJogo(m, host);
    QRegion uniao;
    int soma = 0;
    for (int i = 0; i < 81; ++i) {
        const Parte& p = m.Partes[static_cast<size_t>(i)];
        const QRegion r = quadros.picParte(i).mask().translated(p.Coluna * 42, p.Linha * 42);
        EXPECT_TRUE(uniao.intersected(r).isEmpty()) << i;
        for (const QRect& q : r) soma += q.width() * q.height();
        uniao = uniao.united(r);
    }
    EXPECT_EQ(uniao, QRegion(15, 15, 9 * 42, 9 * 42));
    EXPECT_EQ(soma, 9 * 42 * 9 * 42);
}
