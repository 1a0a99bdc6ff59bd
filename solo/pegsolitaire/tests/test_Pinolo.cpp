// The main window without a screen: start-up and the custom-board file, settings, drawing and tinting, clicks,
// the animation, the pointer, the end message, the colour and the menus.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "platform/Services.h"
#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/ComoJogar.h"
#include "solo/pegsolitaire/Personalizados.h"
#include "solo/pegsolitaire/assets/Recursos.h"
#include "solo/pegsolitaire/tests/PinoloJanela.h"
#include "solo/pegsolitaire/tests/PinoloTeste.h"
#include "testing/FalhasDaLoja.h"

using namespace pinolo;
using namespace pinolo::teste;

namespace {

TEST_F(Janela, AFirstStartWritesTheDefaultBoardsAndListsThem) {
    Iniciar();
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Pinolo 2.0");
    EXPECT_EQ(janela->Superficie->size(), QSize(281, 274));
    EXPECT_EQ(Dat(), Padroes());
    EXPECT_EQ(Dat().size(), 460);
    EXPECT_EQ(Nomes(), QStringList({"Damas", "Seta", "Alvo"}));
    EXPECT_EQ(modulo.PersTotal, 2);
    EXPECT_EQ(ContarPedras(modulo.jogo.casas), 32);
    EXPECT_EQ(modulo.jogo.casas(4, 4), FuroVazio);
    // Seeded once, before the first deal; the settings are written only at exit.
    EXPECT_EQ(fakes.random.Seeds().size(), 1u);
    EXPECT_FALSE(Guardado("PersTotal"));
    janela->close();
    EXPECT_EQ(Guardado("CorPedra"), "32768");
    EXPECT_EQ(Guardado("TipoJogo"), "1");
    EXPECT_EQ(Guardado("PersTotal"), "2");
    EXPECT_EQ(Guardado("PersAtual"), "0");
}

TEST_F(Janela, AValueThatDoesNotReadDeletesTheSectionAndEnds) {
    Guardar("TipoJogo", "diamante");
    Guardar("CorPedra", "255");
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela = std::make_unique<Pinolo>(modulo);
    EXPECT_FALSE(janela->Form_Load());
    EXPECT_EQ(fakes.dialogs.Last().text,
              QString::fromUtf8("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."));
    EXPECT_EQ(fakes.dialogs.Last().title, "Erro");
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(Guardado("CorPedra"));
    EXPECT_FALSE(QFile::exists(CaminhoDat()));
}

TEST_F(Janela, StoredCountsFollowTheFileAtStart) {
    // Lost settings with six boards in the file: all six stay.
    plat::testing::WriteBytes(CaminhoDat(), Arquivo(6));
    Iniciar();
    EXPECT_EQ(modulo.PersTotal, 5);
    EXPECT_EQ(Nomes().size(), 6);
    EXPECT_EQ(Dat(), Arquivo(6));
    janela.reset();

    // A count and a current board beyond the file are brought within it.
    Guardar("PersTotal", "9");
    Guardar("PersAtual", "7");
    Guardar("TipoJogo", "5");
    plat::testing::WriteBytes(CaminhoDat(), Arquivo(4) + "resto");
    modulo = PinoloModulo();
    Iniciar();
    EXPECT_EQ(modulo.PersTotal, 3);
    EXPECT_EQ(modulo.PersAtual, 3);
    EXPECT_EQ(Nomes().last(), "Jogo 3");
    EXPECT_EQ(ContarPedras(modulo.jogo.casas), 32);
}

TEST_F(Janela, AFileShorterThanOneRecordGetsTheDefaults) {
    Guardar("PersTotal", "4");
    plat::testing::WriteBytes(CaminhoDat(), QByteArray(100, 'q'));
    Iniciar();
    EXPECT_EQ(Dat(), Padroes());
    EXPECT_EQ(modulo.PersTotal, 2);
    EXPECT_EQ(Nomes(), QStringList({"Damas", "Seta", "Alvo"}));
}

TEST_F(Janela, ADamagedCustomBoardPlaysAsTheCrossWithItsPegs) {
    QByteArray bytes = Arquivo(2);
    // Record 1: margin pegs, bytes of 7 and two pegs with a jump between them.
    for (int i = 153 + 32; i < 306; ++i) bytes[i] = 7;
    bytes[153 + 32 + Indice(-1, 4)] = 2;
    bytes[153 + 32 + Indice(9, 9)] = 2;
    bytes[153 + 32 + Indice(3, 4)] = 2;
    bytes[153 + 32 + Indice(4, 4)] = 2;
    plat::testing::WriteBytes(CaminhoDat(), bytes);
    Guardar("PersTotal", "1");
    Guardar("PersAtual", "1");
    Guardar("TipoJogo", "5");
    Iniciar();
    EXPECT_EQ(ContarPedras(modulo.jogo.casas), 2);
    EXPECT_EQ(modulo.jogo.casas(-1, 4), SemFuro);
    EXPECT_EQ(modulo.jogo.casas(1, 1), SemFuro);
    EXPECT_EQ(modulo.jogo.casas(5, 4), FuroVazio);
    // The one jump left ends the game.
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Meus Parabéns!\r\rSobrou apenas uma pedra."));
    Clicar(3, 4);
    Clicar(5, 4);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, AFolderThatTakesNoFilePlaysTheDefaultsFromMemory) {
    // The program folder's place holds a file, so nothing can be made inside it.
    fakes.shell.programFolder = fakes.shell.Root() + "/arquivo";
    plat::testing::WriteBytes(fakes.shell.programFolder, "x");
    Iniciar();
    EXPECT_FALSE(modulo.ArquivoDisponivel);
    EXPECT_EQ(Nomes(), QStringList({"Damas", "Seta", "Alvo"}));
    janela->menuConfigurarTipoJogoPersP_Click(2);
    EXPECT_EQ(ContarPedras(modulo.jogo.casas), 20);
}

TEST_F(Janela, AnUnreadableFileIsLeftAloneAndTheDefaultsPlay) {
    QDir().mkpath(CaminhoDat());
    Guardar("PersTotal", "6");
    Iniciar();
    EXPECT_FALSE(modulo.ArquivoDisponivel);
    EXPECT_TRUE(QFileInfo(CaminhoDat()).isDir());
    EXPECT_EQ(modulo.PersTotal, 2);
    EXPECT_EQ(Nomes(), QStringList({"Damas", "Seta", "Alvo"}));
}

// ---- Drawing ----

TEST_F(Janela, TheCrossOutlineInItsThreeShiftedColoursWithBothEndPoints) {
    Iniciar();
    const QRgb sombra = Rgb(plat::vbButtonShadow), luz = Rgb(plat::vb3DHighlight), face = Rgb(plat::vbButtonFace);
    auto cor = [&](int x, int y) { return Rgb(Ponto(x, y)); };
    for (const auto& [x, y] : {std::pair{96, 32}, {192, 32}, {144, 32}, {256, 96}, {256, 192}, {32, 192}, {32, 96},
                               {96, 96}, {192, 256}, {96, 256}})
        EXPECT_EQ(cor(x, y), face) << x << "," << y;
    for (const auto& [x, y] : {std::pair{97, 33}, {193, 33}, {257, 193}, {33, 193}, {97, 257}, {144, 33}})
        EXPECT_EQ(cor(x, y), sombra) << x << "," << y;
    for (const auto& [x, y] : {std::pair{95, 31}, {191, 31}, {255, 191}, {31, 95}, {95, 255}, {144, 31}})
        EXPECT_EQ(cor(x, y), luz) << x << "," << y;
    // Outside the filled board square the window keeps its background.
    EXPECT_EQ(cor(20, 20), face);
    EXPECT_EQ(cor(64, 64), face);
}

TEST_F(Janela, AHoleIsTwoRingsOnTheFaceAndAPegIsTheFinishedFrame) {
    Iniciar();
    // The centre hole of the standard layout, cell (4, 4) at (128, 128).
    EXPECT_EQ(Rgb(Ponto(152, 144)), Rgb(plat::vbButtonShadow));
    EXPECT_EQ(Rgb(Ponto(144, 152)), Rgb(plat::vbButtonShadow));
    EXPECT_EQ(Rgb(Ponto(135, 143)), Rgb(plat::vb3DHighlight));
    EXPECT_EQ(Rgb(Ponto(143, 135)), Rgb(plat::vb3DHighlight));
    EXPECT_EQ(Rgb(Ponto(144, 144)), Rgb(plat::vbButtonFace));
    // Cell (3, 4) holds a peg: the 22 × 22 frame at (66, 0) copied to (101, 133).
    const QImage quadro = janela->Picture1->Image().copy(66, 0, 22, 22);
    EXPECT_EQ(janela->Superficie->Image().copy(101, 133, 22, 22), quadro);
}

// The tint of one source pixel for the colour (R, G, B).
QRgb Tinta(QRgb p, int R, int G, int B) {
    const double r = qRed(p);
    auto arr = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return qRgb(arr(r / 255 * R), std::min(255, arr(r / 255 * G) + qGreen(p)), std::min(255, arr(r / 255 * B) + qBlue(p)));
}

TEST_F(Janela, TintingFollowsTheRedChannelAndKeepsTheHighlight) {
    Iniciar();
    const QImage fonte = QImage(QString::fromLatin1(recursos::Pedras.nome.data())).convertToFormat(QImage::Format_RGB32);
    for (const auto& [cor, R, G, B] : {std::array{0x008000, 0, 128, 0}, std::array{0x3264C8, 200, 100, 50}}) {
        SCOPED_TRACE(cor);
        janela->AtribuirCor(cor);
        int pintados = 0;
        for (int x = 0; x < 22; ++x)
            for (int y = 0; y < 66; ++y) {
                const QRgb p = fonte.pixel(x, y) & 0xFFFFFF;
                if (p == 0) {
                    EXPECT_EQ(Folha(x + 44, y), 0u) << x << "," << y;
                    continue;
                }
                ++pintados;
                ASSERT_EQ(Folha(x + 44, y), Tinta(p, R, G, B) & 0xFFFFFF) << x << "," << y;
            }
        EXPECT_GT(pintados, 3 * 150);
    }
    // Known pixels: a mid shade and the white highlight.
    EXPECT_EQ(Tinta(qRgb(128, 0, 0), 200, 100, 50) & 0xFFFFFF, qRgb(100, 50, 25) & 0xFFFFFF);
    EXPECT_EQ(Tinta(qRgb(255, 255, 255), 0, 128, 0) & 0xFFFFFF, qRgb(0, 255, 255) & 0xFFFFFF);
    EXPECT_EQ(Tinta(qRgb(51, 10, 10), 0, 128, 0) & 0xFFFFFF, qRgb(0, 36, 10) & 0xFFFFFF);
}

TEST_F(Janela, TheFinishedFramesPutTheTintedPegOnAHoleAndSoftenItsEdge) {
    Iniciar();
    const QRgb face = Rgb(plat::vbButtonFace);
    const int R0 = qRed(face), G0 = qGreen(face), B0 = qBlue(face);
    auto preto = [&](int x, int y) { return x < 22 || x > 43 || y < 0 || y > 65 ? false : Folha(x, y) == 0; };
    int bordas = 0, interiores = 0;
    for (int x = 22; x <= 43; ++x)
        for (int y = 0; y < 66; ++y) {
            const QRgb tinta = Folha(x + 22, y), final = Folha(x + 44, y);
            if (!preto(x, y)) continue;
            const bool borda = !preto(x - 1, y) || !preto(x + 1, y) || !preto(x, y - 1) || !preto(x, y + 1);
            if (borda) {
                ++bordas;
                ASSERT_EQ(final, qRgb((2 * qRed(tinta) + R0) / 3, (2 * qGreen(tinta) + G0) / 3,
                                      (2 * qBlue(tinta) + B0) / 3) & 0xFFFFFF) << x << "," << y;
            } else {
                ++interiores;
                ASSERT_EQ(final, tinta) << x << "," << y;
            }
        }
    // The three pegs' insides: the large, medium and small areas less their edges.
    EXPECT_GT(bordas, 3 * 30);
    EXPECT_GT(interiores, 400);
    // Outside the peg: the face, and the hole's rings where the mask is white.
    EXPECT_EQ(Folha(66, 0), face);
    EXPECT_EQ(Folha(87, 65), face);
}

// ---- Play ----

TEST_F(Janela, TheSelectedPegAnimatesOneFrameEvery250Ms) {
    Iniciar();
    Clicar(4, 2);
    ASSERT_TRUE(janela->Picture2->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->Picture2->pos(), QPoint(133, 69));
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_EQ(janela->Timer1->Interval(), 250);
    auto quadro = [&](int q) { return janela->Picture1->Image().copy(66, 22 * q, 22, 22); };
    std::vector<int> vistos;
    for (int i = 0; i < 7; ++i) {
        int visto = -1;
        for (int q = 0; q <= 2; ++q)
            if (janela->Picture2->Image() == quadro(q)) visto = q;
        vistos.push_back(visto);
        fakes.timers.Advance(250);
    }
    EXPECT_EQ(vistos, std::vector<int>({1, 2, 1, 0, 1, 2, 1}));
    // Clicking the selected peg again stops it.
    Clicar(4, 2);
    EXPECT_FALSE(janela->Timer1->Enabled());
    EXPECT_FALSE(janela->Picture2->isVisibleTo(janela.get()));
}

TEST_F(Janela, TheHandShowsOnlyOverALegalTarget) {
    Iniciar();
    auto mover = [&](int x, int y) { janela->Form_MouseMove(0, 0, x, y); };
    mover(144, 144);
    EXPECT_FALSE(janela->MaoAtiva());  // no selection
    Clicar(4, 2);
    mover(144, 144);                   // (4, 4): over (4, 3) into the empty centre
    EXPECT_TRUE(janela->MaoAtiva());
    EXPECT_EQ(janela->Superficie->cursor().hotSpot(), QPoint(5, 0));
    mover(10, 10);                     // outside the board: unchanged
    EXPECT_TRUE(janela->MaoAtiva());
    mover(176, 144);                   // (5, 4): a peg
    EXPECT_FALSE(janela->MaoAtiva());
    EXPECT_EQ(janela->Superficie->cursor().shape(), Qt::ArrowCursor);
    mover(144, 144);
    Clicar(4, 2);                      // deselect: the default pointer comes back
    EXPECT_FALSE(janela->MaoAtiva());
}

TEST_F(Janela, AJumpRedrawsTheThreeCellsAndKeepsTheLandingPegSelected) {
    Iniciar();
    Clicar(4, 2);
    Clicar(4, 4);
    EXPECT_EQ(modulo.jogo.casas(4, 4), Pedra);
    EXPECT_EQ(modulo.jogo.casas(4, 3), FuroVazio);
    EXPECT_EQ(modulo.jogo.casas(4, 2), FuroVazio);
    EXPECT_EQ(modulo.jogo.ColunaSelecionada, 4);
    EXPECT_EQ(modulo.jogo.LinhaSelecionada, 4);
    EXPECT_TRUE(janela->Timer1->Enabled());
    EXPECT_EQ(Rgb(Ponto(144, 120)), Rgb(plat::vbButtonShadow));  // the ring of (4, 3)
    EXPECT_EQ(janela->Superficie->Image().copy(133, 133, 22, 22), janela->Picture1->Image().copy(66, 0, 22, 22));
}

TEST_F(Janela, TheEndMessageCountsThePegsLeft) {
    Iniciar();
    // After the jump (3, 4) -> (5, 4) the landing peg and the isolated pegs have no jump.
    const std::pair<int, int> sozinhas[] = {{3, 1}, {5, 1}, {1, 3}, {7, 3}, {1, 5}, {7, 5}, {3, 7}, {5, 7}};
    for (const int n : {1, 2, 3, 5, 8, 9}) {
        SCOPED_TRACE(n);
        modulo.jogo.casas = Cruz();
        modulo.jogo.casas(3, 4) = Pedra;
        modulo.jogo.casas(4, 4) = Pedra;
        for (int i = 0; i < n - 1; ++i) modulo.jogo.casas(sozinhas[i].first, sozinhas[i].second) = Pedra;
        fakes.dialogs.ExpectMsgBox(plat::vbOK, MensagemFim(n));
        Clicar(3, 4);
        Clicar(5, 4);
        ASSERT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(fakes.dialogs.Last().title, "Fim de Jogo");
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbInformation);
        EXPECT_FALSE(janela->Timer1->Enabled());
        EXPECT_EQ(modulo.jogo.ColunaSelecionada, -1);
    }
    EXPECT_EQ(fakes.dialogs.Shown()[0].text, QString::fromUtf8("Meus Parabéns!\r\rSobrou apenas uma pedra."));
    EXPECT_EQ(fakes.dialogs.Last().text, QString::fromUtf8("Você precisa melhorar!\r\rSobraram 9 pedras."));
}

TEST_F(Janela, ANewColourRecoloursEveryPegAtOnceAndCancelChangesNothing) {
    Iniciar();
    const QImage antes = janela->Superficie->Image();
    fakes.dialogs.ExpectColor(std::nullopt);
    janela->menuConfigurarCorPedras_Click();
    EXPECT_EQ(janela->Superficie->Image(), antes);
    EXPECT_EQ(modulo.CorPedra, 32768);
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.dialogs.colorRequests[0].initial, 32768u);

    fakes.dialogs.ExpectColor(plat::RGB(200, 30, 30));
    janela->menuConfigurarCorPedras_Click();
    EXPECT_EQ(modulo.CorPedra, static_cast<std::int32_t>(plat::RGB(200, 30, 30)));
    const QImage quadro = janela->Picture1->Image().copy(66, 0, 22, 22);
    EXPECT_NE(quadro, antes.copy(101, 133, 22, 22));
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r)
            if (modulo.jogo.casas(c, r) == Pedra) {
                ASSERT_EQ(janela->Superficie->Image().copy(32 * c + 5, 32 * r + 5, 22, 22), quadro) << c << "," << r;
            }
    EXPECT_FALSE(Guardado("CorPedra"));
    janela->close();
    EXPECT_EQ(Guardado("CorPedra"), QString::number(plat::RGB(200, 30, 30)));
}

TEST_F(Janela, TheLayoutMenuDealsAndChecksTheLayoutPlayed) {
    Iniciar();
    const std::pair<const char*, int> fixos[] = {{"menuConfigurarTipoJogoDiamante", 25},
                                                 {"menuConfigurarTipoJogoPiramide", 16},
                                                 {"menuConfigurarTipoJogoAleatorio", 32},
                                                 {"menuConfigurarTipoJogoPadrao", 32}};
    for (const auto& [nome, pedras] : fixos) {
        janela->Acao(nome)->trigger();
        EXPECT_EQ(ContarPedras(modulo.jogo.casas), pedras) << nome;
        janela->menuConfigurar_Click();
        EXPECT_TRUE(janela->Acao(nome)->isChecked()) << nome;
    }
    janela->ItemPersonalizado(1)->trigger();
    EXPECT_EQ(modulo.TipoJogo, LayoutPersonalizado);
    EXPECT_EQ(modulo.PersAtual, 1);
    EXPECT_EQ(ContarPedras(modulo.jogo.casas), 10);
    janela->menuConfigurar_Click();
    EXPECT_TRUE(janela->ItemPersonalizado(1)->isChecked());
    EXPECT_FALSE(janela->ItemPersonalizado(0)->isChecked());
    EXPECT_FALSE(janela->Acao("menuConfigurarTipoJogoPadrao")->isChecked());
    // A layout number outside 1 to 5 leaves the empty cross.
    modulo.TipoJogo = 9;
    janela->NovoJogo();
    EXPECT_EQ(modulo.jogo.casas, Cruz());
    EXPECT_EQ(janela->Acao("menuJogoNovo")->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(Janela, HowToPlayShowsItsEightLines) {
    Iniciar();
    fakes.dialogs.ExpectModal([](QWidget* w) {
        auto* ajuda = qobject_cast<ComoJogar*>(w);
        EXPECT_NE(ajuda, nullptr);
        if (!ajuda) return 0;
        EXPECT_EQ(ajuda->windowTitle(), "Ajuda");
        QStringList textos;
        for (int i = 1; i <= 8; ++i) textos << ajuda->findChild<QLabel*>(QStringLiteral("Label%1").arg(i))->text();
        EXPECT_EQ(textos, LinhasComoJogar());
        EXPECT_EQ(ajuda->btnOK()->text(), "&OK");
        return 1;
    });
    janela->Acao("menuAjudaComoJogar")->trigger();
    EXPECT_EQ(LinhasComoJogar(),
              QStringList({"Como Jogar ...", "1. O jogo consiste em uma pedra pular sobre a outra.",
                           QString::fromUtf8("2. A pedra saltada é eliminada do tabuleiro."), "3. Os movimentos devem ser:",
                           "- Horizontais (esquerda/direita);", "- Verticais (para cima/para baixo);",
                           "- Nunca na diagonal.",
                           QString::fromUtf8("4. O objetivo do jogo é deixar o menor número possível de pedras no tabuleiro.")}));
}

// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        fakes.shell.executableName = "Pinolo";
        avisar();
        PinoloModulo modulo;
        Pinolo janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_TRUE(janela.isVisible());
        janela.close();
        ctl::Autor::Descarregar();
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

}  // namespace
