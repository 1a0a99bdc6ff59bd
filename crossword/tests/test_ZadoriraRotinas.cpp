// The crossword's small routines: sounds, colour count, cell names and picture tints.
#include <QImage>

#include <gtest/gtest.h>

#include "crossword/Som.h"
#include "crossword/ZadoriraModulo.h"
#include "platform/Picture.h"
#include "testing/Fakes.h"

using namespace zadorira;

namespace {

TEST(Rotinas, TheCrosswordsSoundWaitsForTheOneStillPlaying) {
    plat::testing::FakeServices fakes;
    ZadoriraModulo modulo;
    modulo.ComSom = true;
    Som som;
    const QByteArray ok1 = plat::LoadResData("OK1", "OUTROS");
    const std::int64_t duracao = ctl::DuracaoWavMs(ok1);
    ASSERT_GT(duracao, 0);
    som(modulo, "OK1", "OUTROS");
    // A second sound while the first still plays is not heard, and does not cut the first.
    som(modulo, "OK1", "OUTROS");
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0], ok1);
    EXPECT_EQ(fakes.sound.stops, 0);
    fakes.clock.Advance(duracao);
    som(modulo, "OK2", "OUTROS");
    EXPECT_EQ(fakes.sound.played.size(), 2u);
    EXPECT_EQ(som.NomeCache(), "OK2");
}

TEST(Rotinas, SoundFailureTurnsSoundOff) {
    struct Caso {
        const char* nome;
        bool dispositivo;
    };
    for (const Caso c : {Caso{"NAOEXISTE", true}, Caso{"FIM", false}}) {
        SCOPED_TRACE(c.nome);
        plat::testing::FakeServices fakes;
        ZadoriraModulo modulo;
        modulo.ComSom = true;
        Som som;
        som(modulo, "OK2", "OUTROS");
        som.Parar();
        fakes.sound.available = c.dispositivo;
        bool marcado = true;
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!");
        som(modulo, c.nome, "OUTROS", [&] { marcado = modulo.ComSom; });
        EXPECT_EQ(fakes.dialogs.Last().title, "Som");
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbCritical | plat::vbOKOnly);
        EXPECT_FALSE(modulo.ComSom);
        EXPECT_FALSE(marcado);
        // A failed load leaves the cache as it was.
        EXPECT_EQ(som.NomeCache(), c.dispositivo ? "OK2" : "FIM");
    }
}

TEST(Rotinas, ColoursCellNamesAndRanges) {
    EXPECT_EQ(NumeroDeCores(8), 256.0);
    EXPECT_EQ(NumeroDeCores(16), 65536.0);
    struct Celula {
        int linha, coluna;
        const char* nome;
    };
    for (const Celula c : {Celula{1, 1, "A1"}, Celula{0, 3, "C"}, Celula{5, 0, "5"}, Celula{0, 0, ""},
                           Celula{2, 26, "Z2"}, Celula{1, 27, "AA1"}, Celula{1, 52, "AZ1"}, Celula{1, 53, "BA1"},
                           Celula{1, 702, "ZZ1"}})
        EXPECT_EQ(NomeCelula(c.linha, c.coluna), c.nome) << c.nome;
    EXPECT_EQ(NomeIntervalo(1, 1, 27, 4), "A1:D27");
    EXPECT_EQ(NomeIntervalo(1, 1, 1, 1), "A1");
    EXPECT_EQ(NomeIntervalo(0, 0, 5, 5), "");
    EXPECT_EQ(NomeIntervalo(2, 2, 0, 0), "B2");
}

QImage Cor(int r, int g, int b, int w = 8, int h = 8) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(r, g, b));
    return img;
}

TEST(Rotinas, PictureTints) {
    QImage img = Cor(200, 10, 0);
    AjustarCores(img, 115, 115, 115);
    EXPECT_EQ(img.pixelColor(3, 3), QColor(255, 125, 115));

    struct Caso {
        QColor antes;
        int contraste;
        QColor depois;
    };
    for (const Caso c : {Caso{QColor(150, 200, 250), -35, QColor(168, 200, 232)},
                         Caso{QColor(150, 200, 250), 0, QColor(150, 200, 250)},
                         Caso{QColor(150, 200, 250), -100, QColor(200, 200, 200)},
                         Caso{QColor(150, 200, 250), -500, QColor(200, 200, 200)},
                         Caso{QColor(90, 90, 90), 250, QColor(90, 90, 90)}}) {
        QImage p = Cor(c.antes.red(), c.antes.green(), c.antes.blue());
        AjustarContraste(p, c.contraste);
        EXPECT_EQ(p.pixelColor(0, 0), c.depois) << c.contraste;
    }
    // Values far past the range hand their excess on and stay within it.
    QImage duas(2, 1, QImage::Format_RGB32);
    duas.setPixelColor(0, 0, QColor(0, 0, 255));
    duas.setPixelColor(1, 0, QColor(255, 255, 0));
    AjustarContraste(duas, 250);
    for (int x = 0; x < 2; ++x) {
        const QColor c = duas.pixelColor(x, 0);
        EXPECT_TRUE(c.red() >= 0 && c.red() <= 255 && c.blue() >= 0 && c.blue() <= 255);
    }
    // An empty picture is left alone; a large one does not overflow its area.
    QImage vazia;
    AjustarContraste(vazia, 50);
    EXPECT_TRUE(vazia.isNull());
    QImage grande = Cor(150, 200, 250, 300, 300);
    AjustarContraste(grande, -35);
    EXPECT_EQ(grande.pixelColor(299, 299), QColor(168, 200, 232));
}

}  // namespace
