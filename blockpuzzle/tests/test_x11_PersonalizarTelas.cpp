// Screenshots on an X server, for a person to look at: the custom-symbols dialog holding a bitmap, a metafile and
// an icon, and a puzzle drawn in that custom set.
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cmath>

#include "blockpuzzle/Personalizar.h"
#include "blockpuzzle/tests/PartidaTSY.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "controls/tools/ArquivosRecurso.h"
#include "platform/Binary.h"
#include "platform/MetafileCanvas.h"
#include "platform/MetafileRecords.h"
#include "testing/FileHelpers.h"
#include "testing/Telas.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

constexpr plat::OleColor Rosa = plat::RGB(255, 0, 255);

class TelasPersonalizar : public Janela {
protected:
    void SetUp() override {
        if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        Janela::SetUp();
        // A bitmap: a red heart on pink, the pink to be picked as transparent.
        QImage coracao(42, 42, QImage::Format_RGB32);
        coracao.fill(plat::ToQColor(Rosa));
        {
            QPainter p(&coracao);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 20, 40));
            p.drawEllipse(5, 6, 17, 17);
            p.drawEllipse(20, 6, 17, 17);
            p.drawPolygon(QPolygon({QPoint(6, 18), QPoint(36, 18), QPoint(21, 36)}));
        }
        ASSERT_TRUE(coracao.save(bmp, "BMP"));
        // A metafile: a green leaf with its vein.
        plat::MetafileCanvas rec(plat::MetafileKind::Wmf, {42, 42});
        rec.SelectPen({plat::PenStyle::Solid, 1, plat::RGB(20, 90, 20)});
        rec.SelectBrush(plat::Brush::SolidColor(plat::RGB(60, 170, 50)));
        rec.Ellipse(6, 12, 37, 31);
        rec.MoveTo(8, 21);
        rec.LineTo(36, 21);
        QByteArray wmfBytes;
        plat::BinaryWriter b(wmfBytes);
        b.U32(plat::mf::kPlaceableKey);
        b.U16(0);
        for (std::int16_t v : {0, 0, 42, 42}) b.I16(v);
        b.U16(96);
        b.U32(0);
        b.U16(0);
        plat::testing::WriteBytes(wmf, wmfBytes + rec.Finish());
        // An icon: a golden five-pointed star on transparency.
        QImage estrela(32, 32, QImage::Format_ARGB32);
        estrela.fill(Qt::transparent);
        {
            QPainter p(&estrela);
            QPolygonF pontas;
            for (int i = 0; i < 10; ++i) {
                const double raio = i % 2 == 0 ? 15 : 6, angulo = -M_PI / 2 + i * M_PI / 5;
                pontas << QPointF(16 + raio * std::cos(angulo), 16 + raio * std::sin(angulo));
            }
            p.setPen(QColor(150, 100, 0));
            p.setBrush(QColor(250, 200, 30));
            p.drawPolygon(pontas);
        }
        plat::testing::WriteBytes(ico, ferramentas::ArquivoIcone({estrela}));
        QImage lua(42, 42, QImage::Format_RGB32);
        lua.fill(Qt::white);
        {
            QPainter p(&lua);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 60, 160));
            p.drawEllipse(6, 6, 30, 30);
            p.setBrush(Qt::white);
            p.drawEllipse(16, 4, 26, 26);
        }
        ASSERT_TRUE(lua.save(bmp2, "BMP"));
    }
    void Guardar(int n, const QString& caminho, plat::OleColor mascara) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QStringLiteral("PersonalFigura %1").arg(n), caminho);
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QStringLiteral("PersonalFiguraMascara %1").arg(n),
                                   QString::number(static_cast<std::int32_t>(mascara)));
    }

    QTemporaryDir pasta;
    const QString bmp = pasta.filePath("coracao.bmp"), wmf = pasta.filePath("folha.wmf"),
                  ico = pasta.filePath("estrela.ico"), bmp2 = pasta.filePath("lua.bmp");
};

TEST_F(TelasPersonalizar, TheDialogWithThreeKindsOfFiguresAndABoardInTheCustomSet) {
    Guardar(1, bmp, Rosa);
    Guardar(2, wmf, plat::RGB(255, 255, 255));
    Guardar(3, ico, plat::RGB(255, 255, 255));
    Guardar(4, bmp2, plat::RGB(255, 255, 255));
    fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QStringLiteral("Figura"), QStringLiteral("4"));
    Iniciar();
    MontarPartida(*modulo, fakes);
    janela->Selecao1();
    janela->Selecao2();
    janela->Selecao3();
    janela->ExibirTela();
    janela->ExibirQuantidade();
    janela->ExibirQuantidadeBlocos();
    const QImage tabuleiro = plat::testing::FotoJanela(*janela);
    tabuleiro.save(plat::testing::ArtifactsDir() + "/blockpuzzle_personalizado.png");
    EXPECT_FALSE(modulo->SimbolosIncompletos);

    janela->menuEditarSimbolos_Click();
    Personalizar& d = *janela->JanelaPersonalizar();
    QApplication::processEvents();
    const QImage dialogo = plat::testing::FotoJanela(d);
    dialogo.save(plat::testing::ArtifactsDir() + "/blockpuzzle_personalizar.png");
    // The heart's pink ground shows as the picked colour, the star's transparent corners as white.
    const QPoint canto = d.Picture1[2]->mapTo(&d, QPoint(3, 3));
    EXPECT_EQ(dialogo.pixelColor(canto), QColor(255, 255, 255));
    d.Command1_Click();
}

}  // namespace
