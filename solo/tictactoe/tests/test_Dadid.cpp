// The tic-tac-toe window without a screen: start-up, the pointer, clicks, drawing, strike lines, the computer's
// turn, the overlay, the menus, the settings and the learning file at start and exit.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Autor.h"
#include "platform/PictureBox.h"
#include "solo/tictactoe/ArquivoIA.h"
#include "solo/tictactoe/Dadid.h"
#include "testing/FileHelpers.h"
#include "testing/Fakes.h"
#include "testing/FalhasDaLoja.h"

using namespace dadid;

namespace {

constexpr plat::OleColor Fundo = 8673340, Jogo_ = 9759727, Vermelho = 255, Branco = 0xFFFFFF;

class Janela : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.shell.programFolder = fakes.shell.Root() + "/programa";
        fakes.shell.executableName = "Dadid";
        QDir().mkpath(fakes.shell.programFolder);
    }
    void TearDown() override { ctl::Autor::Descarregar(); }
    void Guardar(const char* chave, const QString& valor) {
        fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave), valor);
    }
    std::optional<QString> Guardado(const char* chave) {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, QString::fromLatin1(chave));
    }
    void Iniciar() {
        janela = std::make_unique<Dadid>(*modulo);
        ASSERT_TRUE(janela->Form_Load());
    }
    // Two people play, so that no computer move comes between the clicks.
    void IniciarDupla() {
        Guardar("Dupla", "True");
        Iniciar();
    }
    void Mover(int celula) { janela->Form_MouseMove(0, 0, 96 * (celula % 3) + 40, 96 * (celula / 3) + 40); }
    // Moves over the cell first, as a hand on the mouse does, then clicks.
    void Jogar(int celula, int shift = 0) {
        Mover(celula);
        janela->Form_MouseDown(plat::vbLeftButton, shift, 96 * (celula % 3) + 40, 96 * (celula / 3) + 40);
    }
    long Ponto(int x, int y) const { return janela->picJogo->Point(x, y); }
    const Jogo& jogo() const { return modulo->jogo; }
    QString CaminhoIA() const { return fakes.shell.programFolder + "/Dadid.IA"; }

    plat::testing::FakeServices fakes;
    std::unique_ptr<DadidModulo> modulo = std::make_unique<DadidModulo>();
    std::unique_ptr<Dadid> janela;
};

TEST_F(Janela, StartsWithDefaultsAndTheComputerOpensWithX) {
    Iniciar();
    EXPECT_EQ(janela->windowTitle(), "Orlim Quarvenich - Jogo da Dadid 2.0");
    EXPECT_EQ(janela->picJogo->size(), QSize(289, 289));
    EXPECT_EQ(modulo->Dificuldade, 2);
    ASSERT_EQ(jogo().Partida.size(), 1u);
    EXPECT_EQ(jogo().celulas[static_cast<size_t>(jogo().Partida[0] - '1')], SimboloX);
    EXPECT_EQ(jogo().Simbolo, SimboloO);
    // The arrow stays after the computer's move until the mouse moves.
    EXPECT_EQ(modulo->EstadoCursor, PonteiroSeta);
    EXPECT_TRUE(janela->Acao("menuConfigurarInicia")->isChecked());
    EXPECT_FALSE(janela->Acao("menuConfigurarDupla")->isChecked());
    // The learning file was made beside the program.
    EXPECT_EQ(plat::testing::ReadBytes(CaminhoIA()), CodificarIA(TabelaIA()));
}

TEST_F(Janela, TheGridIsFourBoxesInTheGameColourOnTheBackground) {
    IniciarDupla();
    for (const auto& [x, y] : {std::pair{5, 93}, {283, 99}, {150, 96}, {93, 5}, {99, 283}, {192, 150}, {283, 195}})
        EXPECT_EQ(Ponto(x, y), Jogo_) << x << "," << y;
    for (const auto& [x, y] : {std::pair{4, 96}, {284, 96}, {50, 92}, {50, 100}, {2, 2}, {288, 288}, {144, 144}})
        EXPECT_EQ(Ponto(x, y), Fundo) << x << "," << y;
}

TEST_F(Janela, SymbolsAreDotsDrawnWithPauses) {
    IniciarDupla();
    Jogar(0);
    // Radius 4 along both diagonals of cell 0.
    for (const auto& [x, y] : {std::pair{18, 18}, {48, 48}, {78, 78}, {78, 18}, {18, 78}, {14, 18}, {82, 78}})
        EXPECT_EQ(Ponto(x, y), Jogo_) << x << "," << y;
    for (const auto& [x, y] : {std::pair{48, 38}, {12, 18}, {48, 84}, {30, 48}})
        EXPECT_EQ(Ponto(x, y), Fundo) << x << "," << y;
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>(8, 80));
    Jogar(4);
    // Radius 28 about the centre of cell 4, open in the middle.
    for (const auto& [x, y] : {std::pair{144, 172}, {172, 144}, {144, 116}, {116, 144}, {144, 176}})
        EXPECT_EQ(Ponto(x, y), Jogo_) << x << "," << y;
    for (const auto& [x, y] : {std::pair{144, 144}, {144, 160}, {144, 182}})
        EXPECT_EQ(Ponto(x, y), Fundo) << x << "," << y;
    EXPECT_EQ(fakes.pause.sleeps.size(), 8u + 6u);
    EXPECT_EQ(jogo().Partida, "15");
    EXPECT_EQ(jogo().celulas[0], SimboloX);
    EXPECT_EQ(jogo().celulas[4], SimboloO);
}

TEST_F(Janela, AWonRowIsStruckAndLearned) {
    IniciarDupla();
    for (const int c : {0, 3, 1, 4}) Jogar(c);
    fakes.pause.sleeps.clear();
    Jogar(2);
    EXPECT_EQ(jogo().Partida, "14253");
    EXPECT_FALSE(jogo().JogoAtivo);
    // 61 dots of radius 6 from (24, 48) to (264, 48), a pause before every eighth.
    for (const auto& [x, y] : {std::pair{24, 48}, {264, 48}, {18, 48}, {270, 48}, {144, 42}, {144, 54}, {100, 48}})
        EXPECT_EQ(Ponto(x, y), Vermelho) << x << "," << y;
    for (const auto& [x, y] : {std::pair{144, 56}, {16, 48}, {272, 48}}) EXPECT_NE(Ponto(x, y), Vermelho) << x << "," << y;
    std::vector<int> esperadas(8, 80);
    esperadas.insert(esperadas.end(), 7, 75);
    EXPECT_EQ(fakes.pause.sleeps, esperadas);
    ASSERT_EQ(modulo->Tabela.Quantidade(1), 8);
    EXPECT_EQ(modulo->Tabela.Registro(1, 1).codigo, 14253);
    EXPECT_EQ(modulo->Tabela.Registro(1, 8).codigo, 98653);
    // Over, the board refuses moves: the no-entry sign, and a click only beeps.
    Mover(8);
    EXPECT_EQ(modulo->EstadoCursor, PonteiroProibido);
    Jogar(8);
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_EQ(jogo().Partida, "14253");
}

TEST_F(Janela, BothDiagonalsStrikeTheRisingOne) {
    IniciarDupla();
    for (const int c : {0, 1, 2, 3, 6, 5, 8, 7}) Jogar(c);
    Jogar(4);
    EXPECT_EQ(Ponto(24, 264), Vermelho);
    EXPECT_EQ(Ponto(264, 24), Vermelho);
    EXPECT_NE(Ponto(24, 24), Vermelho);
}

TEST_F(Janela, AFullBoardWithoutALineEndsSilently) {
    IniciarDupla();
    for (const int c : {0, 1, 2, 4, 3, 5, 7, 6, 8}) Jogar(c);
    EXPECT_FALSE(jogo().JogoAtivo);
    EXPECT_EQ(modulo->Tabela.Quantidade(1), 0);
    EXPECT_EQ(modulo->Tabela.Quantidade(2), 0);
    EXPECT_TRUE(fakes.dialogs.Shown().empty());
    for (int y = 0; y < 289; y += 3)
        for (int x = 0; x < 289; x += 3) ASSERT_NE(Ponto(x, y), Vermelho) << x << "," << y;
}

TEST_F(Janela, ThePointerShowsWhatAClickWouldDo) {
    Guardar("ComputadorInicia", "False");
    Iniciar();
    EXPECT_EQ(modulo->EstadoCursor, PonteiroX);
    EXPECT_EQ(janela->picJogo->cursor().shape(), Qt::BitmapCursor);
    Jogar(4);
    // The person's X, then the computer's O; the arrow until the mouse moves, and a click meanwhile beeps.
    EXPECT_EQ(jogo().Partida.size(), 2u);
    EXPECT_EQ(modulo->EstadoCursor, PonteiroSeta);
    EXPECT_EQ(janela->picJogo->cursor().shape(), Qt::ArrowCursor);
    janela->Form_MouseDown(plat::vbLeftButton, 0, 10, 10);
    EXPECT_EQ(fakes.sound.beeps, 1);
    Mover(4);
    EXPECT_EQ(modulo->EstadoCursor, PonteiroProibido);
    EXPECT_EQ(janela->picJogo->cursor().shape(), Qt::BitmapCursor);
    janela->Form_MouseDown(plat::vbRightButton, 0, 140, 140);
    EXPECT_EQ(fakes.sound.beeps, 2);
    const int livre = jogo().celulas[0] == Vazio ? 0 : 2;
    Mover(livre);
    EXPECT_EQ(modulo->EstadoCursor, PonteiroX);
    // The far edge still counts as the last cell.
    janela->Form_MouseMove(0, 0, 288, 288);
    EXPECT_EQ(modulo->EstadoCursor, jogo().celulas[8] == Vazio ? PonteiroX : PonteiroProibido);
}

TEST_F(Janela, RealMouseEventsReachTheBoard) {
    IniciarDupla();
    QTest::mouseMove(janela->picJogo, QPoint(150, 150));
    EXPECT_EQ(modulo->EstadoCursor, PonteiroX);
    QTest::mouseClick(janela->picJogo, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                      QPoint(150, 150));
    EXPECT_TRUE(modulo->Depuracao);
    EXPECT_EQ(jogo().Partida, "5");
}

TEST_F(Janela, TheOverlaySwitchesWithShiftCtrlAltAndNamesTheComputersRule) {
    Guardar("ComputadorInicia", "False");
    Iniciar();
    EXPECT_EQ(Ponto(200, 5), Fundo);
    Jogar(0, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
    EXPECT_TRUE(modulo->Depuracao);
    // The click played too, and the computer's answer erased a white box for its rule's name.
    EXPECT_EQ(jogo().Partida.size(), 2u);
    EXPECT_EQ(Ponto(239, 10), Branco);
    EXPECT_EQ(Ponto(241, 5), Fundo);
    bool texto = false;
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x < 100; ++x) texto = texto || (Ponto(x, y) != Branco && Ponto(x, y) != Jogo_);
    EXPECT_TRUE(texto);
    // Switched off again; the computer's next move leaves the box as it was.
    Mover(8);
    Jogar(jogo().celulas[8] == Vazio ? 8 : 6, 7);
    EXPECT_FALSE(modulo->Depuracao);
}

TEST_F(Janela, TwoPlayersGreyTheLevelAndStarterAndTheComputerNeverMoves) {
    IniciarDupla();
    EXPECT_TRUE(jogo().Partida.empty());
    janela->menuConfigurar_Click();
    EXPECT_FALSE(janela->Acao("menuConfigurarDificuldade")->isEnabled());
    EXPECT_FALSE(janela->Acao("menuConfigurarInicia")->isEnabled());
    EXPECT_TRUE(janela->Acao("menuConfigurarDupla")->isChecked());
    Jogar(0);
    Jogar(1);
    EXPECT_EQ(jogo().Partida, "12");
    // Back to one player: a new game with the computer's X.
    janela->Acao("menuConfigurarDupla")->trigger();
    EXPECT_FALSE(modulo->Dupla);
    EXPECT_FALSE(janela->Acao("menuConfigurarDupla")->isChecked());
    EXPECT_EQ(jogo().Partida.size(), 1u);
    janela->menuConfigurar_Click();
    EXPECT_TRUE(janela->Acao("menuConfigurarDificuldade")->isEnabled());
    EXPECT_TRUE(janela->Acao("menuConfigurarInicia")->isEnabled());
}

TEST_F(Janela, OptionsAndLevelsDropTheGameAndCheckMarksFollow) {
    Iniciar();
    janela->Acao("menuConfigurarInicia")->trigger();
    EXPECT_FALSE(modulo->ComputadorInicia);
    EXPECT_FALSE(janela->Acao("menuConfigurarInicia")->isChecked());
    EXPECT_TRUE(jogo().Partida.empty());
    Jogar(4);
    ASSERT_EQ(jogo().Partida.size(), 2u);
    janela->Acao("menuConfigurarDificuldadeDificil")->trigger();
    EXPECT_EQ(modulo->Dificuldade, 3);
    EXPECT_TRUE(jogo().Partida.empty());
    janela->menuConfigurar_Click();
    EXPECT_FALSE(janela->Acao("menuConfigurarDificuldadeMedio")->isChecked());
    EXPECT_TRUE(janela->Acao("menuConfigurarDificuldadeDificil")->isChecked());
    janela->Acao("menuConfigurarDificuldadeFacil")->trigger();
    janela->menuConfigurar_Click();
    EXPECT_EQ(modulo->Dificuldade, 1);
    EXPECT_TRUE(janela->Acao("menuConfigurarDificuldadeFacil")->isChecked());
    EXPECT_FALSE(janela->Acao("menuConfigurarDificuldadeDificil")->isChecked());
    Jogar(0);
    janela->Acao("menuJogoNovo")->trigger();
    EXPECT_TRUE(jogo().Partida.empty());
    EXPECT_EQ(janela->Acao("menuJogoNovo")->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(Janela, AChosenColourStartsANewGameAndACancelledOneChangesNothing) {
    IniciarDupla();
    Jogar(0);
    fakes.dialogs.ExpectColor(std::nullopt);
    janela->Acao("menuConfigurarCorFundo")->trigger();
    EXPECT_EQ(jogo().Partida, "1");
    EXPECT_EQ(modulo->CorFundo, std::int32_t(Fundo));
    ASSERT_EQ(fakes.dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.dialogs.colorRequests[0].initial, Fundo);

    struct Caso {
        const char* item;
        std::int32_t DadidModulo::*cor;
    };
    for (const Caso& c : {Caso{"menuConfigurarCorFundo", &DadidModulo::CorFundo},
                          Caso{"menuConfigurarCorJogo", &DadidModulo::CorJogo},
                          Caso{"menuConfigurarCorLinha", &DadidModulo::CorLinha}}) {
        Jogar(4);
        fakes.dialogs.ExpectColor(plat::RGB(10, 20, 30));
        janela->Acao(c.item)->trigger();
        EXPECT_EQ((*modulo).*c.cor, std::int32_t(plat::RGB(10, 20, 30))) << c.item;
        EXPECT_TRUE(jogo().Partida.empty()) << c.item;
    }
    EXPECT_EQ(Ponto(2, 2), plat::RGB(10, 20, 30));
}

TEST_F(Janela, SettingsAreReadAtStartAndWrittenAtExit) {
    Iniciar();
    janela->close();
    EXPECT_EQ(Guardado("CorFundo"), "8673340");
    EXPECT_EQ(Guardado("CorJogo"), "9759727");
    EXPECT_EQ(Guardado("CorLinha"), "255");
    EXPECT_EQ(Guardado("ComputadorInicia"), "True");
    EXPECT_EQ(Guardado("Dupla"), "False");
    EXPECT_EQ(Guardado("Dificuldade"), "2");

    Guardar("CorFundo", "65280");
    Guardar("Dupla", "True");
    Guardar("Dificuldade", "3");
    modulo = std::make_unique<DadidModulo>();
    Iniciar();
    EXPECT_EQ(modulo->CorFundo, std::int32_t(plat::RGB(0, 255, 0)));
    EXPECT_TRUE(modulo->Dupla);
    EXPECT_EQ(modulo->Dificuldade, 3);
    EXPECT_EQ(Ponto(2, 2), plat::RGB(0, 255, 0));
}

TEST_F(Janela, ALevelOutsideOneToThreePlaysAsMedium) {
    Guardar("Dificuldade", "7");
    Iniciar();
    EXPECT_EQ(modulo->Dificuldade, 2);
    janela->menuConfigurar_Click();
    EXPECT_TRUE(janela->Acao("menuConfigurarDificuldadeMedio")->isChecked());
    EXPECT_EQ(jogo().Partida.size(), 1u);
}

TEST_F(Janela, AnUnreadableSettingDeletesTheSectionAndEnds) {
    for (const auto& [chave, valor] : {std::pair{"CorFundo", "azul"}, {"ComputadorInicia", "talvez"},
                                       {"Dificuldade", "99999"}, {"CorLinha", "1e30"}}) {
        SCOPED_TRACE(chave);
        Guardar("CorJogo", "123");
        Guardar(chave, QString::fromLatin1(valor));
        fakes.exit.ended = false;
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas.");
        modulo = std::make_unique<DadidModulo>();
        janela = std::make_unique<Dadid>(*modulo);
        EXPECT_FALSE(janela->Form_Load());
        EXPECT_EQ(fakes.dialogs.Last().title, "Erro");
        EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
        EXPECT_TRUE(fakes.exit.ended);
        EXPECT_FALSE(Guardado("CorJogo"));
        EXPECT_FALSE(Guardado(chave));
        EXPECT_FALSE(QFile::exists(CaminhoIA()));
    }
}

TEST_F(Janela, LearnedGamesReachTheFileAtExit) {
    IniciarDupla();
    for (const int c : {0, 3, 1, 4, 2}) Jogar(c);
    janela->close();
    const auto lida = DecodificarIA(plat::testing::ReadBytes(CaminhoIA()));
    ASSERT_TRUE(lida);
    EXPECT_TRUE(*lida == modulo->Tabela);
    EXPECT_EQ(lida->Quantidade(1), 8);
    // The next start reads them back.
    modulo = std::make_unique<DadidModulo>();
    Iniciar();
    EXPECT_EQ(modulo->Tabela.Quantidade(1), 8);
}

TEST_F(Janela, ABadLearningFileIsReportedAndReplacedAtExit) {
    TabelaIA tabela;
    JogoSalvar(tabela, "14253");
    QByteArray ruim = CodificarIA(tabela);
    ruim[PosicaoRegistro(1, 2)] = 0;  // a move 0 in the second entry
    plat::testing::WriteBytes(CaminhoIA(), ruim);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, CaminhoIA() + "\r\rArquivo inválido ou corrompido!");
    Iniciar();
    EXPECT_EQ(fakes.dialogs.Last().title, "Jogo da Dadid 2.0");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbExclamation);
    EXPECT_EQ(modulo->Tabela.Quantidade(1), 0);
    janela->close();
    // The damaged file is kept beside the new one, byte for byte.
    EXPECT_EQ(plat::testing::ReadBytes(CaminhoIA()), CodificarIA(TabelaIA()));
    EXPECT_EQ(plat::testing::ReadBytes(CaminhoIA() + ".danificado"), ruim);
}

TEST_F(Janela, ALearningFileThatCannotBeWrittenIsReportedAtExit) {
    // A folder in the file's place, unreadable at start, that cannot be moved aside at exit (the place of the
    // kept copy holds a folder with a file in it): nothing is written over it and the player is told why.
    QDir().mkpath(CaminhoIA());
    QDir().mkpath(CaminhoIA() + ".danificado");
    plat::testing::WriteBytes(CaminhoIA() + ".danificado/antigo", "x");
    fakes.dialogs.ExpectMsgBox(plat::vbOK, CaminhoIA() + "\r\rArquivo inválido ou corrompido!");
    Iniciar();
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    janela->close();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(CaminhoIA() + "\r\rNão foi possível salvar o arquivo acima!\r\r"));
    EXPECT_GT(fakes.dialogs.Last().text.size(), (CaminhoIA() + "\r\rNão foi possível salvar o arquivo acima!\r\r").size());
    EXPECT_TRUE(QFileInfo(CaminhoIA()).isDir());
    EXPECT_EQ(fakes.dialogs.Last().title, "Jogo da Dadid 2.0");
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
}

TEST_F(Janela, AReadOnlyProgramFolderReportsAtExitAndKeepsTheOldFile) {
    TabelaIA velha;
    JogoSalvar(velha, "14253");
    plat::testing::WriteBytes(CaminhoIA(), CodificarIA(velha));
    const auto leitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& p : {fakes.shell.Root(), fakes.shell.programFolder}) QFile::setPermissions(p, leitura);
    const int resultado = plat::testing::WithPermissions([&] {
        Guardar("Dupla", "True");
        janela = std::make_unique<Dadid>(*modulo);
        if (!janela->Form_Load() || modulo->Tabela.Quantidade(1) != 8) return 1;
        for (const int c : {0, 3, 1, 4, 2}) Jogar(c);
        fakes.dialogs.ExpectMsgBox(plat::vbOK);
        janela->close();
        if (fakes.dialogs.Shown().size() != 1) return 2;
        const QString esperado = CaminhoIA() + "\r\rNão foi possível salvar o arquivo acima!\r\r";
        if (!fakes.dialogs.Last().text.startsWith(esperado) || fakes.dialogs.Last().text == esperado) return 3;
        return 0;
    });
    for (const QString& p : {fakes.shell.Root(), fakes.shell.programFolder})
        QFile::setPermissions(p, leitura | QFileDevice::WriteOwner);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(plat::testing::ReadBytes(CaminhoIA()), CodificarIA(velha));
}

TEST_F(Janela, AFailedSettingsWriteIsReportedAtExit) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "Ocorreu um erro inesperado!\r\rErro ao gravar as configurações");
    janela->close();
    EXPECT_EQ(fakes.dialogs.Last().title, "Jogo da Dadid 2.0");
    EXPECT_EQ(plat::MsgBoxIcon(fakes.dialogs.Last().flags), plat::vbCritical);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    // The learning file is still written.
    EXPECT_TRUE(QFile::exists(CaminhoIA()));
}

TEST_F(Janela, TheAboutBoxOpensWithoutBlocking) {
    Iniciar();
    janela->Acao("menuAjudaAutor")->trigger();
    ASSERT_NE(ctl::Autor::Aberto(), nullptr);
    EXPECT_EQ(ctl::Autor::Aberto()->lblTitle()->text(), "Jogo da Dadid 2.0");
}

// The store's failures as every program of the suite says them.
TEST(LojaDeConfiguracoes, AStoreThatCannotBeReadOrWrittenIsSaidOnceAndTheProgramGoesOn) {
    plat::testing::ConferirFalhasDaLoja({TituloPrograma, [](plat::testing::FakeServices& fakes, const std::function<void()>& avisar) {
        fakes.shell.executableName = "Dadid";
        avisar();
        DadidModulo modulo;
        Dadid janela(modulo);
        ASSERT_TRUE(janela.Form_Load());
        EXPECT_TRUE(janela.isVisible());
        janela.close();
        ctl::Autor::Descarregar();
    }, QStringLiteral("Ocorreu um erro inesperado!"), true});
}

}  // namespace
