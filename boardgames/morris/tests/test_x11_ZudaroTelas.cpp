// Screenshots of the real windows on an X server, for a person to look at: a mill while placing, a picked piece
// while moving, and the players dialog.
#include <QApplication>
#include <QCoreApplication>

#include "boardgames/morris/tests/ZudaroTeste.h"
#include "testing/Telas.h"

using namespace zudaro;
using namespace zudaro::teste;

namespace {

QImage Foto(QWidget& janela) { return plat::testing::FotoJanela(janela); }

void Gravar(const QImage& foto, const char* nome) {
    EXPECT_FALSE(foto.isNull()) << nome;
    foto.save(plat::testing::ArtifactsDir() + QStringLiteral("/morris_%1.png").arg(QLatin1String(nome)));
}

TEST_F(JanelaZudaro, ScreenshotsOfAMillAPickedPieceAndThePlayersDialog) {
    if (QApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    fakes.random.Script({0.0f});
    fakes.dialogs.ExpectModal([&](QWidget* w) {
        auto* d = qobject_cast<Jogadores*>(w);
        d->Text1[0]->setText(QStringLiteral("Ana"));
        d->Text1[1]->setText(QStringLiteral("Beto"));
        d->Command4_Click(1);
        d->show();
        Gravar(Foto(*d), "jogadores");
        d->Command1_Click();
        return 1;
    });
    janela = std::make_unique<frmZudaro>(modulo);
    janela->Form_Load();

    // Placing: Ana closes the top row of the middle square.
    for (Ponto p : {Ponto{2, 1, 1}, Ponto{1, 1, 1}, Ponto{2, 1, 2}, Ponto{3, 3, 3}}) Clicar(p);
    QImage moinho;
    fakes.pause.onLoop = [&] { moinho = Foto(*janela); };
    Clicar({2, 1, 3});
    fakes.pause.onLoop = nullptr;
    Gravar(moinho, "moinho");

    // Ana removes one of Beto's pieces; both then place on the first points that close no mill.
    Clicar(Ponto{1, 1, 1});
    while (modulo.jogo.JogoEmAndamento && modulo.jogo.Colocando(modulo.jogo.Vez)) {
        bool colocou = false;
        for (int r = 1; r <= 3 && !colocou; ++r)
            for (int w = 1; w <= 3 && !colocou; ++w)
                for (int c = 1; c <= 3 && !colocou; ++c) {
                    Jogo prova = modulo.jogo;
                    if (prova.Casa(r, w, c) != Vazio) continue;
                    prova.Casa({r, w, c}) = prova.Vez;
                    if (FechouMoinho(prova, {r, w, c}, prova.Vez)) continue;
                    Clicar({r, w, c});
                    colocou = true;
                }
        ASSERT_TRUE(colocou);
    }
    ASSERT_TRUE(modulo.jogo.JogoEmAndamento);
    EXPECT_FALSE(modulo.jogo.RetirarPeca);
    EXPECT_FALSE(modulo.jogo.Colocando(modulo.jogo.Vez));
    const int vez = modulo.jogo.Vez;
    for (int r = 1; r <= 3 && !janela->Picture6->isVisible(); ++r)
        for (int w = 1; w <= 3; ++w)
            for (int c = 1; c <= 3; ++c)
                if (modulo.jogo.Casa(r, w, c) == vez && !janela->Picture6->isVisible()) Clicar({r, w, c});
    EXPECT_TRUE(janela->Picture6->isVisible());
    Gravar(Foto(*janela), "movendo");
    janela->close();
}

}  // namespace
