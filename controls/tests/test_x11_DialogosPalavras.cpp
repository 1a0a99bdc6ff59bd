// The word games' three dialogs in both forms on a real X server, kept as screenshots.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "controls/NovoJogo.h"
#include "controls/demo/FigurasPalavras.h"
#include "platform/Colors.h"
#include "testing/Fakes.h"
#include "testing/Telas.h"

using namespace ctl;

namespace {

void Guardar(const QImage& foto, const QString& nome) {
    ASSERT_FALSE(foto.isNull());
    const QString pasta = plat::testing::ArtifactsDir();
    QDir().mkpath(pasta);
    EXPECT_TRUE(foto.save(pasta + "/" + nome + ".png"));
}

class TelasPalavras : public ::testing::Test {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        modulo.Nomes = {"Ana", "", "Beto", "", "Carla"};
        modulo.TempoMaximo = 25;
        modulo.TempoRestante = 12;
    }
    plat::testing::FakeServices fakes;
    ModuloPalavras modulo;
    plat::TimerControl relogio;
};

TEST_F(TelasPalavras, NovoJogo) {
    for (const auto& [jogo, nome] : {std::pair{JogoDePalavras::Forca(), "NovoJogo_forca"},
                                     std::pair{JogoDePalavras::Embaralhador(), "NovoJogo_embaralhador"}}) {
        NovoJogo d(jogo, modulo, &relogio, {});
        d.show();
        const QImage foto = plat::testing::FotoJanela(d);
        EXPECT_EQ(foto.size(), QSize(NovoJogo::Largura, NovoJogo::Altura) * foto.devicePixelRatio());
        Guardar(foto, nome);
    }
}

TEST_F(TelasPalavras, DigitarPalavra) {
    for (const auto& [jogo, nome] : {std::pair{JogoDePalavras::Forca(), "DigitarPalavra_forca"},
                                     std::pair{JogoDePalavras::Embaralhador(), "DigitarPalavra_embaralhador"}}) {
        const bool forca = jogo.forma == FormaPalavras::Forca;
        modulo.Retorno = 4;
        const QImage faixa = forca ? demo::FaixaDigitos() : demo::FaixaDigitos(QColor(200, 0, 0), plat::ToQColor(plat::vbButtonFace));
        DigitarPalavra d(jogo, modulo, QStringLiteral("ABACAXI"), faixa, &relogio);
        d.Text1->setText(QStringLiteral("ABA"));
        d.show();
        const QImage foto = plat::testing::FotoJanela(d);
        EXPECT_EQ(foto.size(), QSize(d.Largura(), d.Altura()) * foto.devicePixelRatio());
        Guardar(foto, nome);
        d.Timer1.SetEnabled(false);
    }
}

TEST_F(TelasPalavras, Final) {
    Final forca(JogoDePalavras::Forca(), modulo, demo::Figura());
    forca.Label1->setText(QString::fromUtf8("Você venceu, Ana!"));
    forca.Label3->setText(QStringLiteral("A palavra era, Abacaxi."));
    forca.show();
    Guardar(plat::testing::FotoJanela(forca), "Final_forca");

    modulo.Retorno = 2;
    Final embaralhador(JogoDePalavras::Embaralhador(), modulo, demo::Trofeu());
    embaralhador.show();
    Guardar(plat::testing::FotoJanela(embaralhador), "Final_embaralhador");
}

}  // namespace
