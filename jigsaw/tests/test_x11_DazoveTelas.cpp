// Screenshots on an X server, for a person to look at: every shaped piece window of a 6 x 6 and a 9 x 9 puzzle
// laid out apart, then the same windows put together into the picture.
#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QRect>

#include <gtest/gtest.h>

#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/tests/HostFalso.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace dazove;

namespace {

// Pixels of the surface's own colour in the picture: the shapes leave it showing between the pieces.
int Fundo(const QImage& img, QRgb cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == cor;
    return n;
}

void Fotografar(bool pequenas, const char* figura, const QString& nome) {
    plat::testing::FakeServices fakes;
    testes::HostFalso host;
    const QRgb cinza = qRgb(171, 171, 171);
    QPalette paleta = host.superficie.palette();
    paleta.setColor(QPalette::Window, QColor(cinza));
    host.superficie.setPalette(paleta);
    host.superficie.setAutoFillBackground(true);
    QuadrosDazove quadros(&host.superficie);
    DazoveModulo m;
    m.Pequenas = pequenas;
    quadros.AbrirImagem(m, host, QCoreApplication::applicationDirPath() + "/../bin/Dificil/" + figura);
    quadros.CriarPartes(m, host);
    quadros.ColarImagens(m);
    quadros.MontarJogo(m, host);
    const Geometria& g = m.Geo;
    const int passo = g.TamanhoParte + 8;
    host.superficie.resize(m.Colunas * passo + 8, m.Linhas * passo + 8);
    host.superficie.show();
    for (int i = 0; i < m.NumeroDePartes(); ++i) {
        const Parte& p = m.Partes[static_cast<size_t>(i)];
        quadros.picParte(i).move(8 + p.Coluna * passo, 8 + p.Linha * passo);
        quadros.picParte(i).show();
    }
    const QImage folha = plat::testing::FotoJanela(host.superficie);
    ASSERT_FALSE(folha.isNull());
    EXPECT_TRUE(folha.save(plat::testing::ArtifactsDir() + "/dazove_pecas_" + nome + ".png"));

    // Put together: the grid of cells fully covered, the surface showing only around it.
    const int origem = 40;
    for (int i = 0; i < m.NumeroDePartes(); ++i) {
        const Parte& p = m.Partes[static_cast<size_t>(i)];
        quadros.picParte(i).move(origem + p.Coluna * g.Celula, origem + p.Linha * g.Celula);
    }
    const QImage montado = plat::testing::FotoJanela(host.superficie);
    EXPECT_TRUE(montado.save(plat::testing::ArtifactsDir() + "/dazove_montado_" + nome + ".png"));
    const QRect grade(origem + g.Meio(), origem + g.Meio(), m.Colunas * g.Celula, m.Linhas * g.Celula);
    EXPECT_EQ(Fundo(montado.copy(grade), cinza), 0);
    // Laid apart, the shapes let the surface show between them.
    EXPECT_GT(Fundo(folha.copy(grade), cinza), 0);
}

}  // namespace

TEST(DazoveTelas, EveryPieceOfASixBySixPuzzleAndThePictureAssembled) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Fotografar(false, "Barcos.jpg", "6x6");
}

TEST(DazoveTelas, EveryPieceOfANineByNinePuzzleAndThePictureAssembled) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Fotografar(true, "Passaros.jpg", "9x9");
}
