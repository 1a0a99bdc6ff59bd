// The shipped pictures: every one read by the program's loader, its size and format, and the grid it gives.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "controls/Recurso.h"
#include "jigsaw/AjusteFigura.h"
#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/assets/Recursos.h"
#include "testing/Fakes.h"
#include "testing/Recursos.h"

using namespace dazove;

namespace {

QString Pasta() { return QCoreApplication::applicationDirPath() + "/../bin/"; }


}  // namespace

TEST(DazoveAssets, EveryPictureLoadsAtItsSizeAndGivesTheGridOfItsLevel) {
    std::map<QString, std::set<QString>> formatos;
    QImage folha(3 * 400, 7 * 400, QImage::Format_RGB32);
    folha.fill(Qt::white);
    QPainter pintor(&folha);
    std::map<QString, int> porPasta;
    for (const recursos::Figura& f : recursos::Figuras) {
        SCOPED_TRACE(std::string(f.caminho));
        const QString caminho = Pasta() + ctl::NomeRecurso(f.caminho);
        const FiguraLida lida = LerFigura(caminho);
        EXPECT_EQ(lida.Tamanho(), QSize(f.largura, f.altura));
        const QString pasta = ctl::NomeRecurso(f.caminho).section('/', 0, 0);
        formatos[pasta].insert(ctl::NomeRecurso(f.caminho).section('.', -1));
        EXPECT_EQ(EhMetafile(caminho), !lida.metafile.IsNull());
        const int coluna = pasta == "Facil" ? 0 : pasta == "Medio" ? 1 : 2;
        pintor.drawImage(coluna * 400, porPasta[pasta]++ * 400,
                         lida.metafile.IsNull() ? lida.bitmap.Image() : lida.metafile.Render(lida.Tamanho()));

        const Ajuste grande = AjustarFigura(f.largura, f.altura, EhMetafile(caminho), true, GeometriaDasPartes(false));
        const Ajuste pequena = AjustarFigura(f.largura, f.altura, EhMetafile(caminho), true, GeometriaDasPartes(true));
        const std::map<QString, std::pair<int, int>> grades = {{"Facil", {4, 3}}, {"Medio", {6, 4}}, {"Dificil", {6, 6}}};
        EXPECT_EQ(std::pair(grande.colunas, grande.linhas), grades.at(pasta));
        // The picture fills its grid exactly with big pieces.
        EXPECT_EQ(grande.copia, QPoint(24, 24));
        if (pasta == "Dificil") {
            EXPECT_EQ(std::pair(pequena.colunas, pequena.linhas), std::pair(9, 9));
        }
        if (ctl::NomeRecurso(f.caminho).endsWith(".bmp")) {
            QFile arquivo(caminho);
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            EXPECT_EQ(qFromLittleEndian<quint16>(arquivo.read(30).constData() + 28), 24) << "bits per pixel";
        }
    }
    pintor.end();
    folha.save(plat::testing::ArtifactsDir() + "/dazove_figuras.png");
    for (const auto& [pasta, tipos] : formatos) {
        SCOPED_TRACE(pasta.toStdString());
        EXPECT_EQ(tipos, (std::set<QString>{"jpg", "bmp", "emf"}));
        EXPECT_GE(porPasta[pasta], 6);
    }
    // Every file in the folders is listed, and no PNG slipped in.
    for (const char* pasta : {"Facil", "Medio", "Dificil"}) {
        const QStringList arquivos = QDir(Pasta() + pasta).entryList(QDir::Files);
        EXPECT_EQ(arquivos.size(), porPasta[pasta]) << pasta;
    }
}

TEST(DazoveAssets, IconsPictureAndSounds) {
    for (std::string_view icone : {recursos::IconePrograma, recursos::IconeArquivo}) {
        SCOPED_TRACE(std::string(icone));
        EXPECT_EQ(plat::testing::MaiorImagem(ctl::NomeRecurso(icone)), QSize(48, 48));
        QImageReader leitor(ctl::NomeRecurso(icone));
        std::set<int> lados;
        for (int i = 0; i < leitor.imageCount(); ++i) {
            leitor.jumpToImage(i);
            lados.insert(leitor.read().width());
        }
        EXPECT_EQ(lados, (std::set<int>{16, 32, 48}));
    }
    EXPECT_EQ(QImage(ctl::NomeRecurso(recursos::IconeProgramaPng)).size(), QSize(48, 48));
    EXPECT_EQ(QImage(ctl::NomeRecurso(recursos::IconeArquivoPng)).size(), QSize(48, 48));

    const QImage borda(ctl::NomeRecurso(recursos::FiguraBorda));
    ASSERT_FALSE(borda.isNull());
    EXPECT_LE(borda.width(), 101);
    EXPECT_LE(borda.height(), 48);
    int magenta = 0;
    for (int y = 0; y < borda.height(); ++y)
        for (int x = 0; x < borda.width(); ++x) magenta += (borda.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
    EXPECT_GT(magenta, borda.width() * borda.height() / 4) << "the chosen colour must show";

    const QString tipo = ctl::NomeRecurso(recursos::TipoSom);
    plat::testing::VerificarSom(":/" + tipo + "/" + ctl::NomeRecurso(recursos::SomEncaixe), 0.02, 0.3);
    const QByteArray fim1 = plat::testing::VerificarSom(":/SOM/FIM1", 1.0, 3.0);
    const QByteArray fim2 = plat::testing::VerificarSom(":/SOM/FIM2", 1.0, 3.0);
    EXPECT_NE(fim1, fim2);
    EXPECT_TRUE(plat::testing::NaoListados({ctl::NomeRecurso(recursos::IconePrograma), ctl::NomeRecurso(recursos::IconeProgramaPng),
                                             ctl::NomeRecurso(recursos::IconeArquivo), ctl::NomeRecurso(recursos::IconeArquivoPng),
                                             ctl::NomeRecurso(recursos::FiguraBorda), ":/SOM/ENCAIXE", ":/SOM/FIM1", ":/SOM/FIM2"},
                                            {":/ico", ":/img", ":/SOM"})
                    .isEmpty());
}
