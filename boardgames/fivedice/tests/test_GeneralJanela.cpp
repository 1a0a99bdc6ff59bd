// The five-dice window: start-up and idle, the roll and its looks, the lamps, choosing and accepting, totals,
// turns, the end of a game and the hidden entry.
#include <QMenuBar>

#include "boardgames/fivedice/assets/Recursos.h"
#include "boardgames/fivedice/tests/GeneralTeste.h"
#include "testing/FalhasDaLoja.h"

using namespace general;
using namespace general::teste;

namespace {

const Nomes Ninguem{};

QImage Celula(const QImage& faixa, recursos::Celula c, int face) {
    return faixa.copy(face * c.largura, 0, c.largura, c.altura);
}

// The three lamps as cells of the lamp strip: 0 grey, 13 green, 26 red.
std::array<int, 3> Luzes(const frmGeneral& j) {
    std::array<int, 3> fontes{-1, -1, -1};
    const int xs[] = {0, 29, 58};
    for (size_t k = 0; k < 3; ++k)
        for (int fonte : {0, 13, 26})
            if (j.Picture7->Image().copy(xs[k], 0, 13, 13) == j.Picture6.copy(fonte, 0, 13, 13)) fontes[k] = fonte;
    return fontes;
}

TEST_F(JanelaGeneral, CancelAtStartLeavesTheIdleAnimationAndNothingActs) {
    Iniciar(Ninguem);
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Vovodir 2.0");
    EXPECT_EQ(janela->size(), QSize(484, 429 + janela->menuBar()->sizeHint().height()));
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_EQ(janela->Timer1->Interval(), 900);
    EXPECT_FALSE(janela->Command1->isEnabled());
    EXPECT_FALSE(janela->Command2->isEnabled());
    EXPECT_TRUE(janela->Command1->font().bold());
    EXPECT_EQ(Luzes(*janela), (std::array{0, 0, 0}));
    EXPECT_TRUE(janela->Picture7Tag.isEmpty());
    EXPECT_EQ(modulo.CorBandeja, plat::FromQColor(QColor(janela->Picture2.pixel(0, 0))));

    // The tray: felt inside, the shadow border at (9, 5) and the highlight outline at (8, 4).
    const QImage& s = janela->Superficie->Image();
    EXPECT_EQ(Pixel(s, 12, 60), Cor(modulo.CorBandeja));
    EXPECT_EQ(Pixel(s, 8, 60), Cor(plat::vb3DHighlight));
    EXPECT_EQ(Pixel(s, 9, 60), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Pixel(s, 385, 60), Cor(plat::vbButtonShadow));
    EXPECT_EQ(Pixel(s, 384, 60), Cor(plat::vb3DHighlight));

    // Each die shows a tumbling face at its offset; the tick that follows draws others and leaves the game's dice.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Pixel(Dado(i), 59, 67), Cor(modulo.CorBandeja));
        EXPECT_NE(janela->FaceGirando[static_cast<size_t>(i)], 0);
    }
    // Die 0 last showed face 1: a draw of 1 is drawn again, then face 3 at x = 0.5 × 30, y = 0.
    janela->FaceGirando[0] = 1;
    fakes.random.Script({1 / 60.0f, 3 / 60.0f, 0.5f, 0.0f});
    janela->Timer1_Timer();
    EXPECT_EQ(janela->FaceGirando[0], 3);
    EXPECT_EQ(Dado(0).copy(15, 0, 27, 29), Celula(janela->Picture5, recursos::Girando, 3));
    EXPECT_EQ(Pixel(Dado(0), 14, 0), Cor(modulo.CorBandeja));
    EXPECT_EQ(modulo.Dado, (Faces{}));

    // Idle: dice, sheet and "Joga&r" do nothing.
    const QImage dado = Dado(0).copy();
    janela->Picture1_MouseDown(0, 1, 0, 10, 10);
    EXPECT_EQ(Dado(0), dado);
    Escolher(0);
    EXPECT_FALSE(EtiquetaVisivel());
    EXPECT_TRUE(fakes.pause.sleeps.empty());
}

TEST_F(JanelaGeneral, ATurnStartsWithAnAutomaticRollThatSpendsTheFirstLamp) {
    IniciarSo(QStringLiteral("Ana"), QStringLiteral("62345"));
    EXPECT_FALSE(janela->Timer1->Enabled());
    EXPECT_EQ(modulo.Dado, (Faces{5, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Dado(i), Celula(janela->Picture2, recursos::Grande, modulo.Dado[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(Luzes(*janela), (std::array{26, 13, 13}));
    EXPECT_EQ(janela->Picture7Tag, "2");
    EXPECT_FALSE(janela->Command2->isEnabled());
    // Row markers for every category, none for the computed rows.
    for (int r = 0; r <= 14; ++r) {
        const bool marcada = r != 6 && r != 7;
        EXPECT_EQ(Folha().copy(24, r * 17 + 40, 4, 7) == janela->Picture10, marcada) << r;
    }
    // The name box over the mover's column, and a named player's zero subtotal and total in red.
    EXPECT_TRUE(janela->Picture9->isVisibleTo(janela->Picture3));
    EXPECT_EQ(janela->Picture9->y(), 4);
    EXPECT_EQ(janela->Picture9->height(), 27);
    const int meio = janela->Picture9->x() + janela->Picture9->width() / 2;
    EXPECT_NEAR(meio, 128 + 56, 1);
    EXPECT_TRUE(TemCor(Folha(), QRect(165, 137, 33, 16), 0xFF0000));
    EXPECT_TRUE(TemCor(Folha(), QRect(165, 290, 33, 22), 0xFF0000));
    EXPECT_TRUE(SoBranco(Folha(), QRect(165 + 112, 137, 33, 16)));
}

TEST_F(JanelaGeneral, ARollOfTheMarkedDiceShowsItsLooksInOrder) {
    IniciarSo(QStringLiteral("Ana"), QStringLiteral("12345"));
    fakes.pause.sleeps.clear();
    // Marking die 0: the pressed look for 120 ms, then the small face.
    QImage pressionado;
    fakes.pause.onLoop = [&] { pressionado = Dado(0).copy(); };
    janela->Picture1_MouseDown(0, 1, 0, 10, 10);
    EXPECT_EQ(pressionado.copy(8, 8, 45, 51), Celula(janela->Picture11, recursos::Medio, 0));
    EXPECT_EQ(Dado(0).copy(16, 16, 29, 32), Celula(janela->Picture4, recursos::Pequeno, 0));
    EXPECT_EQ(Pixel(Dado(0), 0, 0), Cor(modulo.CorBandeja));
    EXPECT_EQ(Pixel(Dado(0), 59, 67), Cor(modulo.CorBandeja));
    EXPECT_EQ(janela->Picture1Tag[0], "S");
    EXPECT_TRUE(janela->Command2->isEnabled());
    // Clicked again it is kept, and with nothing marked "Joga&r" goes off; die 2 and 4 are marked for the roll.
    janela->Picture1_MouseDown(0, 1, 0, 10, 10);
    EXPECT_EQ(Dado(0), Celula(janela->Picture2, recursos::Grande, 0));
    EXPECT_FALSE(janela->Command2->isEnabled());
    janela->Picture1_MouseDown(2, 2, 0, 10, 10);
    janela->Picture1_MouseDown(4, 1, 0, 10, 10);
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{120, 120, 120, 120}));

    fakes.pause.sleeps.clear();
    std::vector<QImage> vistos;
    fakes.pause.onLoop = [&] { vistos.push_back(Dado(2).copy()); };
    RoteiroDoSorteio({5, 0});
    janela->Command2_Click();
    fakes.pause.onLoop = nullptr;
    EXPECT_EQ(fakes.pause.sleeps, (std::vector<int>{150, 150, 150, 150, 150, 500, 120}));
    ASSERT_EQ(vistos.size(), 7u);
    // Tumbling at the offsets 0.5 × 20 and 0.25 × 20, the last step's face: then marked, pressed and full.
    EXPECT_EQ(vistos[4].copy(10, 5, 27, 29), Celula(janela->Picture5, recursos::Girando, 5));
    EXPECT_EQ(vistos[0].copy(10, 5, 27, 29), Celula(janela->Picture5, recursos::Girando, 2));
    EXPECT_EQ(vistos[5].copy(16, 16, 29, 32), Celula(janela->Picture4, recursos::Pequeno, 5));
    EXPECT_EQ(vistos[6].copy(8, 8, 45, 51), Celula(janela->Picture11, recursos::Medio, 5));
    EXPECT_EQ(Dado(2), Celula(janela->Picture2, recursos::Grande, 5));
    EXPECT_EQ(modulo.Dado, (Faces{0, 1, 5, 3, 0}));
    EXPECT_EQ(Dado(1), Celula(janela->Picture2, recursos::Grande, 1));
    for (const QString& marca : janela->Picture1Tag) EXPECT_TRUE(marca.isEmpty());
    EXPECT_FALSE(janela->Command2->isEnabled());
    EXPECT_EQ(Luzes(*janela), (std::array{26, 26, 13}));
    EXPECT_EQ(janela->Picture7Tag, "1");

    // Nothing marked: a beep, no roll.
    janela->Command2_Click();
    EXPECT_EQ(fakes.sound.beeps, 1);
    // The third roll spends the last lamp; then the dice take no clicks and only a category can be chosen.
    janela->Picture1_MouseDown(1, 1, 0, 10, 10);
    RoteiroDoSorteio({4});
    janela->Command2_Click();
    EXPECT_EQ(Luzes(*janela), (std::array{26, 26, 26}));
    EXPECT_TRUE(janela->Picture7Tag.isEmpty());
    const QImage dado = Dado(3).copy();
    fakes.pause.sleeps.clear();
    janela->Picture1_MouseDown(3, 1, 0, 10, 10);
    EXPECT_EQ(Dado(3), dado);
    EXPECT_TRUE(janela->Picture1Tag[3].isEmpty());
    EXPECT_TRUE(fakes.pause.sleeps.empty());
    Escolher(13);
    EXPECT_TRUE(EtiquetaVisivel());
}

TEST_F(JanelaGeneral, ChoosingByYPlacesTheLabelOrRefuses) {
    Iniciar({QStringLiteral("Ana"), QStringLiteral("Beto"), QString()}, 1, QStringLiteral("33355"));
    ASSERT_EQ(modulo.partida.JogadorDaVez, 1);
    // A second roll of die 0 that shows 3 again: "Fu" now scores 25, not the first roll's 30.
    janela->Picture1_MouseDown(0, 1, 0, 10, 10);
    RoteiroDoSorteio({2});
    janela->Command2_Click();
    ASSERT_EQ(modulo.Dado, (Faces{2, 2, 2, 4, 4}));
    Escolher(10);
    EXPECT_TRUE(EtiquetaVisivel());
    EXPECT_EQ(janela->Picture8->pos(), QPoint(1 * 112 + 165, 10 * 17 + 36));
    EXPECT_EQ(janela->Picture8Tag, "P010V025");
    EXPECT_TRUE(janela->Command1->isEnabled());
    const QImage& etiqueta = janela->Picture8->Image();
    EXPECT_EQ(Pixel(etiqueta, 0, 0), 0u);
    EXPECT_EQ(Pixel(etiqueta, 2, 2), 0xFFFFC8u);
    EXPECT_TRUE(TemCor(etiqueta, QRect(1, 1, 36, 14), 0));  // the digits

    // The header, "Subtotal", "Bônus" and "Total" refuse; so does a filled cell.
    for (int y : {0, 20, 33, 136, 150, 169, 290, 310}) {
        Escolher(10);
        ASSERT_TRUE(EtiquetaVisivel());
        janela->Picture3_MouseDown(1, 0, 400, y);
        EXPECT_FALSE(EtiquetaVisivel()) << y;
        EXPECT_FALSE(janela->Command1->isEnabled()) << y;
    }
    // "Joga&r", the name box and the lamps drop the choice.
    janela->Picture1_MouseDown(3, 1, 0, 10, 10);
    Escolher(10);
    RoteiroDoSorteio({4});
    janela->Command2_Click();
    EXPECT_FALSE(EtiquetaVisivel());
    EXPECT_FALSE(janela->Command1->isEnabled());
    Escolher(13);
    janela->Picture9_Click();
    EXPECT_FALSE(EtiquetaVisivel());
    Escolher(13);
    janela->Picture7_MouseDown(1, 0, 3, 3);
    EXPECT_FALSE(EtiquetaVisivel());
    EXPECT_FALSE(janela->Command1->isEnabled());

    // Accepting through the label prints the points in black in Beto's cell and passes the turn to Ana.
    Escolher(13);
    janela->Picture8_Click();
    EXPECT_EQ(modulo.partida.Celula(13, 1), 19);
    EXPECT_TRUE(TemCor(Folha(), QRect(112 + 165, 13 * 17 + 35, 33, 16), 0));
    EXPECT_FALSE(EtiquetaVisivel());
    EXPECT_FALSE(janela->Command1->isEnabled());
    EXPECT_EQ(modulo.partida.JogadorDaVez, 0);
    EXPECT_EQ(janela->Picture7Tag, "2");
    // Back to Beto: his filled row refuses, and its marker place is cleared.
    Escolher(0);
    Aceitar();
    ASSERT_EQ(modulo.partida.JogadorDaVez, 1);
    EXPECT_TRUE(SoBranco(Folha(), QRect(24, 13 * 17 + 40, 5, 8)));
    EXPECT_EQ(Folha().copy(24, 12 * 17 + 40, 4, 7), janela->Picture10);
    Escolher(13);
    EXPECT_FALSE(EtiquetaVisivel());
    EXPECT_FALSE(janela->Command1->isEnabled());
    // Accepting with nothing pending does nothing.
    Aceitar();
    EXPECT_EQ(modulo.partida.JogadorDaVez, 1);
}

TEST_F(JanelaGeneral, TheBonusComesAtOnceAbove62AndTheTotalIncludesIt) {
    IniciarSo(QStringLiteral("Ana"), QStringLiteral("66666"));
    Escolher(5);
    Aceitar();
    Jogar(4, QStringLiteral("55555"));
    Jogar(0, QStringLiteral("11111"));
    EXPECT_TRUE(SoBranco(Folha(), QRect(165, 155, 33, 14)));
    Jogar(2, QStringLiteral("36666"));
    EXPECT_EQ(modulo.partida.Celula(6, 0), 63);
    EXPECT_EQ(modulo.partida.Celula(7, 0), 35);
    EXPECT_EQ(modulo.partida.Celula(15, 0), 98);
    EXPECT_TRUE(TemCor(Folha(), QRect(165, 155, 33, 14), 0x008000));
    EXPECT_TRUE(TemCor(Folha(), QRect(165, 137, 33, 16), 0xFF0000));
    EXPECT_TRUE(TemCor(Folha(), QRect(165, 290, 33, 22), 0xFF0000));
    Jogar(13, QStringLiteral("66666"));
    EXPECT_EQ(modulo.partida.Celula(15, 0), 128);
}

TEST_F(JanelaGeneral, SixUpperRowsAt62GiveABonusOf0) {
    // 24 + 20 + 8 + 6 + 2 + 2 = 62.
    const std::pair<int, const char*> jogadas[] = {
        {5, "66664"}, {4, "55553"}, {3, "44123"}, {2, "33125"}, {1, "21345"}, {0, "11234"}};
    IniciarSo(QStringLiteral("Ana"), QString::fromLatin1(jogadas[0].second));
    Escolher(jogadas[0].first);
    Aceitar();
    for (size_t k = 1; k < std::size(jogadas); ++k) {
        EXPECT_EQ(modulo.partida.Celula(7, 0), -1);
        Jogar(jogadas[k].first, QString::fromLatin1(jogadas[k].second));
    }
    EXPECT_EQ(modulo.partida.Celula(6, 0), 62);
    EXPECT_EQ(modulo.partida.Celula(7, 0), 0);
    EXPECT_EQ(modulo.partida.Celula(15, 0), 62);
    EXPECT_TRUE(TemCor(Folha(), QRect(165, 155, 33, 14), 0x008000));
}

}  // namespace

// The five-dice keeps no settings: a store that cannot be read or written is never touched and never said, from
// the players dialog the start opens to the close of a game under way.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsNeverTouched) {
    plat::testing::ConferirFalhasDaLoja({QString::fromLatin1(TituloPrograma), [](plat::testing::FakeServices& fakes, const std::function<void()>&) {
        GeneralModulo modulo;
        fakes.dialogs.ExpectModal([&](QWidget* w) {
            auto* d = qobject_cast<Jogadores*>(w);
            EXPECT_NE(d, nullptr);
            if (!d) return 0;
            d->Text1[0]->setText("Ana");
            fakes.random.Script({0.0f});
            modulo.ResultadoCriado = "12345";
            d->Command1_Click();
            return 1;
        });
        frmGeneral janela(modulo);
        janela.Form_Load();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(janela.close());
    }, {}, false});
}
