// Screenshots of play on an X server, for a person to look at: a two-player race with both pipes and water, the
// loss window over the splash, and the win window.
#include <QApplication>
#include <QPainter>

#include "maze/Final.h"
#include "maze/tests/RavazuzivTeste.h"
#include "testing/Telas.h"

namespace ravazuziv::teste {
namespace {

void Foto(const QImage& foto, const QString& nome) {
    EXPECT_FALSE(foto.isNull()) << nome.toStdString();
    foto.save(plat::testing::ArtifactsDir() + QStringLiteral("/maze_%1.png").arg(nome));
}

// The main window with the end-of-game window drawn over its middle, as the player sees them.
QImage Sobre(QWidget& janela, QWidget& dialogo) {
    dialogo.show();
    QApplication::processEvents();
    QImage fundo = plat::testing::FotoJanela(janela);
    const QImage frente = plat::testing::FotoJanela(dialogo);
    QPainter p(&fundo);
    p.drawImage((fundo.width() - frente.width()) / 2, (fundo.height() - frente.height()) / 2, frente);
    return fundo;
}

class TelasJogo : public JanelaRavazuziv {
protected:
    // Walks player n `passos` cells along its solution walk.
    void Andar(int n, int passos) {
        const QString& caminho = modulo.CaminhoSolucao[size_t(n)];
        for (int i = 0; i < passos && (i + 1) * 5 < caminho.size(); ++i) {
            const int x0 = caminho.mid(5 * i, 2).toInt(), y0 = caminho.mid(5 * i + 2, 2).toInt();
            const int x1 = caminho.mid(5 * i + 5, 2).toInt(), y1 = caminho.mid(5 * i + 7, 2).toInt();
            const int tecla = y1 < y0 ? 38 : x1 > x0 ? 39 : y1 > y0 ? 40 : 37;
            janela->Movimentar(tecla, n);
        }
    }
};

TEST_F(TelasJogo, ARaceOfTwoPlayersTheLossOverTheSplashAndTheWin) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Gravar("Dificuldade", "2");
    Gravar("Dupla", "True");
    Iniciar();
    Andar(0, 14);
    Andar(1, 9);
    // Six ticks of water: the stopwatch is clean again, the valves open and the water runs.
    fakes.timers.Advance(21 * 1125);
    Foto(plat::testing::FotoJanela(*janela), QStringLiteral("corrida_dois_jogadores"));

    fakes.dialogs.ExpectModal([&](QWidget* w) {
        Foto(Sobre(*janela, *w), QStringLiteral("perdeu"));
        return 0;
    });
    fakes.timers.Advance(20 * 1125);
    EXPECT_FALSE(modulo.Jogando);

    Gravar("Dupla", "False");
    modulo.Dupla = false;
    janela->menuArquivoNovo_Click();
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        Foto(Sobre(*janela, *w), QStringLiteral("venceu"));
        return 0;
    });
    Andar(0, 1000);
    EXPECT_FALSE(modulo.Jogando);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    janela->close();
}

}  // namespace
}  // namespace ravazuziv::teste
