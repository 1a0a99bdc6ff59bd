// Screenshots of the solution on an X server, for a person to look at: the solution window over the main window,
// and the walks drawn on a shadowed two-player board.
#include <QApplication>
#include <QPainter>

#include "maze/Resposta.h"
#include "maze/tests/RavazuzivTeste.h"
#include "testing/Telas.h"

namespace ravazuziv::teste {
namespace {

void Foto(const QImage& foto, const QString& nome) {
    EXPECT_FALSE(foto.isNull()) << nome.toStdString();
    foto.save(plat::testing::ArtifactsDir() + QStringLiteral("/maze_%1.png").arg(nome));
}

TEST_F(JanelaRavazuziv, ScreenshotsOfTheSolutionWindowAndTheWalksOnTheBoard) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Gravar("Dificuldade", "2");
    Gravar("Dupla", "True");
    Iniciar();
    janela->menuAjudaSolucao_Click();
    Resposta* resposta = janela->JanelaResposta();
    ASSERT_NE(resposta, nullptr);
    // The two windows as they lie on the screen, the solution window's inside over the main window's.
    QImage tela = plat::testing::FotoJanela(*janela);
    const QImage solucao = plat::testing::FotoJanela(*resposta);
    Foto(solucao, QStringLiteral("resposta"));
    {
        QPainter p(&tela);
        p.drawImage(resposta->geometry().topLeft() - janela->geometry().topLeft(), solucao);
    }
    Foto(tela, QStringLiteral("resposta_sobre_janela"));
    resposta->close();

    janela->menuConfigurarSombra_Click();
    janela->ExibirCaminho();
    Foto(plat::testing::FotoJanela(*janela), QStringLiteral("caminho_sobre_sombra"));
    janela->close();
}

}  // namespace
}  // namespace ravazuziv::teste
