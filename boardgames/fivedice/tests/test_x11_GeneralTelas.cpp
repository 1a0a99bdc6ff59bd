// Screenshots of the real windows on an X server, for a person to look at: a turn with marked dice and a preview
// label, the end of a two-player game, the players dialog and the help window.
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>

#include "boardgames/fivedice/Ajuda.h"
#include "boardgames/fivedice/tests/GeneralTeste.h"

using namespace general;
using namespace general::teste;

namespace {

QImage Foto(QWidget& janela) {
    QCoreApplication::processEvents();
    janela.repaint();
    QCoreApplication::processEvents();
    return QApplication::primaryScreen()->grabWindow(janela.winId()).toImage();
}

void Gravar(const QImage& foto, const char* nome) {
    EXPECT_FALSE(foto.isNull()) << nome;
    foto.save(plat::testing::ArtifactsDir() + QStringLiteral("/fivedice_%1.png").arg(QLatin1String(nome)));
}

TEST_F(JanelaGeneral, ScreenshotsOfATurnTheEndThePlayersDialogAndHelp) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* d = qobject_cast<Jogadores*>(w);
        d->Text1[0]->setText(QStringLiteral("Ana"));
        d->Text1[1]->setText(QStringLiteral("Beto"));
        d->show();
        Gravar(Foto(*d), "jogadores");
        fakes.random.Script({0.0f});
        modulo.ResultadoCriado = QStringLiteral("33355");
        d->Command1_Click();
        return 1;
    });
    janela = std::make_unique<frmGeneral>(modulo);
    janela->Form_Load();

    // Ana keeps the three 3s, marks the 5s and looks at "Fu".
    janela->Picture1_MouseDown(3, 1, 0, 5, 5);
    janela->Picture1_MouseDown(4, 1, 0, 5, 5);
    Escolher(10);
    Gravar(Foto(*janela), "vez");

    // Ana settles for "Um" instead; the rest of the game on forced dice: Ana 244, Beto 425.
    Escolher(0);
    Aceitar();
    std::array<int, 3> feitas{1, 0, 0};
    const std::array<const Jogada*, 3> planos{Quase, Maximo, nullptr};
    for (int k = 1; k < 25; ++k) JogarVez(planos, feitas);
    JogarVez(planos, feitas, QString::fromUtf8("425 pontos.\r\rVocê venceu, Beto!"));
    Gravar(Foto(*janela), "fim");

    janela->menuAjudaConteudo_Click();
    ASSERT_NE(janela->ajuda(), nullptr);
    Gravar(Foto(*janela->ajuda()), "ajuda");
    janela->ajuda()->close();
    janela->close();
}

}  // namespace
