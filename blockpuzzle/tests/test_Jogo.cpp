// The main window's play with the fakes: the new-game dialog and its cancel, a generated puzzle solved piece by
// piece, a board filled unlike the solution, the end of game's texts and keys, the hall of fame, giving up and
// restarting, and the presses that used to go wrong.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "blockpuzzle/CriarNovo.h"
#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/Jogada.h"
#include "blockpuzzle/Recordes.h"
#include "blockpuzzle/tests/TessalyneTeste.h"
#include "controls/ProgressBarCtl.h"
#include "platform/Shape.h"

using namespace tessalyne;
using namespace tessalyne::teste;

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

using Prompt = plat::testing::Prompt;

class Jogo : public Janela {
protected:
    CriarNovo& Dialogo() { return *janela->JanelaCriarNovo(); }
    // Starts with the new-game dialog open and makes a puzzle with these options.
    void Gerar(int nivel, bool travar, bool fixar, bool simbolos) {
        IniciarComDialogo();
        CriarNovo& d = Dialogo();
        (nivel == 1 ? d.Option1 : nivel == 2 ? d.Option2 : d.Option3)->setChecked(true);
        d.Check1->setChecked(travar);
        d.Check2->setChecked(fixar);
        d.Check3->setChecked(simbolos);
        d.Command1_Click();
    }
    // The pointer over the window (coluna, linha) for the selected kind, first elsewhere so the shadow is redrawn.
    void Apontar(int coluna, int linha) {
        static constexpr int dx[7] = {8, 8, 0, 8, 40, 40, 8};
        static constexpr int dy[7] = {8, 0, 8, 8, 8, 40, 40};
        const int k = modulo->TipoSelecionado;
        auto mover = [&](int c, int l) { janela->Picture1_MouseMove(0, 48 * c + dx[k] + 10, 48 * l + dy[k] + 10); };
        if (coluna == 0 && linha == 0) mover(2, 2);
        else mover(0, 0);
        mover(coluna, linha);
    }
    void Selecionar(int tipo, bool invertido) {
        janela->Form_KeyPress(invertido ? '7' + tipo : '1' + tipo);
    }
    void Pressionar(int coluna, int linha, int botao = plat::vbLeftButton) {
        janela->Picture1_MouseDown(botao, 48 * coluna + 20, 48 * linha + 20);
    }
    // Places every piece of the solution that is not on the board yet.
    void Resolver() {
        for (int c = 1; c <= Colunas; ++c)
            for (int r = 1; r <= Linhas; ++r) {
                const int codigo = modulo->Solucao[I(c)][I(r)];
                if (codigo < 1 || codigo > 7 || modulo->Montagem[I(c)][I(r)] != 0) continue;
                const int tipo = codigo - 1;
                const bool invertido = modulo->ExibirSimbolosJogo && (codigo == 2 || codigo == 3) &&
                                       modulo->GradeSimbolos[I(c)][I(r)] == 2;
                Selecionar(tipo, invertido);
                Apontar((codigo == 6 ? c - 1 : c) - 1, r - 1);
                ASSERT_TRUE(modulo->PosicaoLivre) << c << "," << r;
                Pressionar((codigo == 6 ? c - 1 : c) - 1, r - 1);
            }
    }
    int Celulas() const {
        int n = 0;
        for (int c = 1; c <= Colunas; ++c)
            for (int r = 1; r <= Linhas; ++r) n += modulo->Montagem[I(c)][I(r)] != 0;
        return n;
    }
    std::optional<QString> Guardado(const QString& chave) const {
        return fakes.settings.Stored(NomeAplicativo, TituloPrograma, chave);
    }
};

TEST_F(Jogo, TheDialogOpensOnTheOptionsNamesTheLockedPiecesAndMovesOnWithEnter) {
    IniciarComDialogo();
    CriarNovo& d = Dialogo();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(janela->isEnabled());
    EXPECT_TRUE(d.Option2->isChecked());
    EXPECT_TRUE(d.Check3->isChecked());
    EXPECT_EQ(d.Check1->text(), QString::fromUtf8("&Travar seis peças"));
    const char* legendas[] = {"&Travar três peças", "&Travar seis peças", "&Travar nove peças"};
    QRadioButton* botoes[] = {d.Option1, d.Option2, d.Option3};
    for (int i = 2; i >= 0; --i) {
        QTest::mouseClick(botoes[i], Qt::LeftButton);
        EXPECT_EQ(d.Check1->text(), QString::fromUtf8(legendas[i]));
    }
    QApplication::setActiveWindow(&d);
    d.Check1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Check2);
    EXPECT_FALSE(d.Check1->isChecked());
    // Cancelar on the idle dialog: the main window back, nothing generated.
    d.Command2_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_FALSE(JogoEmAndamento(*modulo));
}

TEST_F(Jogo, IniciarMakesThePuzzleClosesTheDialogAndStartsTheClock) {
    modulo->ArquivoAtual = QStringLiteral("/tmp/velho.tsy");
    fakes.clock.Advance(5000);
    Gerar(3, true, true, true);
    EXPECT_FALSE(Dialogo().isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_EQ(Dialogo().ProgressBar1->Value(), 100);
    EXPECT_EQ(modulo->Nivel, 3);
    EXPECT_FALSE(modulo->RotacaoLivre);
    EXPECT_TRUE(JogoEmAndamento(*modulo));
    EXPECT_TRUE(modulo->ArquivoAtual.isEmpty());
    EXPECT_DOUBLE_EQ(modulo->TempoInicial, Relogio());
    EXPECT_EQ(fakes.pause.sleeps, std::vector<int>{100});
    // Nine locked pieces drawn with their padlock, the markers now circles.
    for (int t = 1; t <= 9; ++t) EXPECT_NE(modulo->ColunasTravadas[I(t)], 0);
    EXPECT_EQ(janela->Shape1[0]->Figure(), plat::Shape::vbShapeCircle);
    // Cancelar on the idle dialog keeps this puzzle.
    const Grade solucao = modulo->Solucao;
    janela->menuArquivoNovo_Click();
    Dialogo().Command2_Click();
    EXPECT_EQ(modulo->Solucao, solucao);
    EXPECT_TRUE(JogoEmAndamento(*modulo));
}

TEST_F(Jogo, CancelDuringTheSearchClosesWithNoPuzzleAndKeepsTheClockAndFile) {
    Iniciar();
    modulo->ArquivoAtual = QStringLiteral("/tmp/jogo.tsy");
    modulo->TempoInicial = 123;
    janela->menuArquivoNovo_Click();
    int voltas = 0;
    bool ficouAberto = false;
    fakes.pause.onLoop = [&] {
        // The first turn lets 0.4 s pass; at the first progress step the close box is pressed.
        if (++voltas == 1) {
            fakes.clock.Advance(400);
        } else if (voltas == 2) {
            Dialogo().close();
            ficouAberto = Dialogo().isVisible();
        }
    };
    Dialogo().Command1_Click();
    fakes.pause.onLoop = nullptr;
    EXPECT_TRUE(ficouAberto);
    EXPECT_EQ(voltas, 2);
    EXPECT_FALSE(Dialogo().isVisible());
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_FALSE(JogoEmAndamento(*modulo));
    EXPECT_EQ(modulo->Solucao, Grade{});
    EXPECT_EQ(modulo->ArquivoAtual, QStringLiteral("/tmp/jogo.tsy"));
    EXPECT_DOUBLE_EQ(modulo->TempoInicial, 123);
    EXPECT_TRUE(fakes.pause.sleeps.empty());
}

TEST_F(Jogo, ACancelAfterTheTilingIsCompleteIsNotRead) {
    IniciarComDialogo();
    fakes.pause.onLoop = [&] {
        if (Dialogo().ProgressBar1->Value() == 100) Dialogo().close();
    };
    Dialogo().Command1_Click();
    fakes.pause.onLoop = nullptr;
    EXPECT_FALSE(Dialogo().isVisible());
    EXPECT_TRUE(JogoEmAndamento(*modulo));
}

TEST_F(Jogo, TheSolvedPuzzleEndsWithARecordStoredUnderItsLevelAndVariant) {
    Gerar(1, true, true, true);
    fakes.clock.Advance(30'000);
    fakes.dialogs.ExpectInputBox(QStringLiteral("  Zé  "));
    Resolver();
    ASSERT_EQ(Celulas(), 56);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    const Prompt& p = fakes.dialogs.Last();
    EXPECT_EQ(p.title, QString::fromUtf8("Meus parabéns!"));
    EXPECT_EQ(p.text, QString::fromUtf8("Você concluiu o jogo em 30 segundos.\r\r          Orlim Quarvenich concluiu o jogo "
                                        "no modo 'Fácil' em 5000 segundos.\r\rCom peças travadas, rotação fixa e "
                                        "símbolos!\r\rDigite seu nome aqui:"));
    EXPECT_EQ(Guardado(QStringLiteral("Recordista 1, 8")), QString::fromUtf8("Zé"));
    EXPECT_EQ(Guardado(QStringLiteral("Recorde 1, 8")), QStringLiteral("30"));
    // Only the new record's two keys are written; the other entries stay as the store has them.
    EXPECT_EQ(Guardado(QStringLiteral("Recorde 3, 1")), std::nullopt);
    EXPECT_FALSE(modulo->Alterado);
    EXPECT_EQ(janela->Shape1[0]->FillColor(), CorSombraEsgotada);
    // Any press now offers the restart; No changes nothing.
    fakes.dialogs.ExpectMsgBox(plat::vbNo, QString::fromUtf8("Você deseja reiniciar?"));
    Pressionar(3, 3, plat::vbRightButton);
    EXPECT_EQ(Celulas(), 56);
}

TEST_F(Jogo, AFullBoardUnlikeTheSolutionEndsTheGame) {
    Iniciar();
    modulo->ExibirSimbolosJogo = false;
    janela->Form_KeyDown(Qt::Key_F, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
    fakes.dialogs.ExpectInputBox(QString());
    Selecionar(2, false);
    for (int c = 0; c < 6; c += 2)
        for (int l = 0; l < 8; ++l) {
            Apontar(c, l);
            Pressionar(c, l);
        }
    Selecionar(0, false);
    for (int l = 0; l < 8; ++l) {
        Apontar(6, l);
        Pressionar(6, l);
    }
    EXPECT_EQ(Celulas(), 56);
    EXPECT_EQ(fakes.dialogs.Pending(), 0u);
    EXPECT_NE(modulo->Solucao, modulo->Montagem);
    // An empty name stores nothing.
    EXPECT_FALSE(Guardado(QStringLiteral("Recordista 2, 1")).has_value());
    EXPECT_GT(Relogio() - modulo->TempoInicial, SegundosAnulados);
}

struct CasoFim {
    int nivel;
    bool travar, fixar, simbolos;
    std::int64_t segundos;
    const char* recordista;  // stored holder, nullptr: no stored table
    int recorde;
    const char* resposta;    // input box answer, nullptr: a message box is expected
    const char* titulo;
    const char* texto;
};

TEST_F(Jogo, TheEndOfGameTextsRatingsAndKeys) {
    const CasoFim casos[] = {
        {1, false, false, false, 420, "Bia", 420, nullptr, "Muito bom!",
         "Você concluiu o jogo em 420 segundos.\r\r          Bia concluiu o jogo no modo 'Fácil' em 420 segundos."},
        {2, false, false, true, 3599, "Caio", 100, nullptr, "Regular!",
         "Você concluiu o jogo em 3599 segundos.\r\r          Caio concluiu o jogo no modo 'Médio' em 100 segundos."
         "\r\rCom símbolos!"},
        {3, true, false, false, 3660, "Dani", 100, nullptr, "Antes tarde do que nunca!",
         "Você concluiu o jogo em 3660 segundos.\r\r          Dani concluiu o jogo no modo 'Difícil' em 100 segundos."
         "\r\rCom peças travadas!"},
        {1, false, false, true, 419, nullptr, 0, " Eva Lu ", "Meus parabéns!",
         "Você concluiu o jogo em 419 segundos.\r\r          Orlim Quarvenich concluiu o jogo no modo 'Fácil' em 5000 "
         "segundos.\r\rCom símbolos!\r\rDigite seu nome aqui:"},
        {2, true, true, false, 4000, nullptr, 0, "   ", "Meus parabéns!", nullptr},
    };
    Iniciar();
    for (const CasoFim& c : casos) {
        SCOPED_TRACE(c.segundos);
        modulo->Nivel = static_cast<std::uint8_t>(c.nivel);
        modulo->TravarPecas = c.travar;
        modulo->RotacaoLivre = !c.fixar;
        modulo->ExibirSimbolosJogo = c.simbolos;
        const int v = Variante(*modulo);
        if (c.recordista) {
            Guardado(QString());
            fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, ChaveRecordista(c.nivel, v), QString::fromUtf8(c.recordista));
            fakes.settings.SaveSetting(NomeAplicativo, TituloPrograma, ChaveRecorde(c.nivel, v), QString::number(c.recorde));
        }
        const int escritas = fakes.settings.writes;
        if (c.resposta) fakes.dialogs.ExpectInputBox(QString::fromUtf8(c.resposta));
        else fakes.dialogs.ExpectMsgBox(plat::vbOK);
        modulo->TempoInicial = Relogio() - static_cast<double>(c.segundos) - 0.5;
        janela->FimDoJogo();
        ASSERT_EQ(fakes.dialogs.Pending(), 0u);
        const Prompt& p = fakes.dialogs.Last();
        EXPECT_EQ(p.title, QString::fromUtf8(c.titulo));
        if (c.texto) {
            EXPECT_EQ(p.text, QString::fromUtf8(c.texto));
        }
        if (!c.resposta) {
            EXPECT_EQ(p.flags, plat::vbInformation | plat::vbOKOnly);
        }
        const QString nome = QString::fromUtf8(c.resposta ? c.resposta : "").trimmed();
        if (c.resposta && !nome.isEmpty()) {
            EXPECT_EQ(Guardado(ChaveRecordista(c.nivel, v)), nome);
            EXPECT_EQ(Guardado(ChaveRecorde(c.nivel, v)), QString::number(c.segundos));
            EXPECT_EQ(fakes.settings.writes - escritas, 2);
        } else {
            EXPECT_EQ(fakes.settings.writes, escritas);
        }
        EXPECT_GT(Relogio() - modulo->TempoInicial, SegundosAnulados);
    }
}

TEST_F(Jogo, AGameAcrossMidnightIsRatedByItsRealTime) {
    Iniciar();
    fakes.clock.SetTimeOfDay(86'390);
    modulo->TempoInicial = Relogio();
    fakes.clock.Advance(25'000);
    fakes.dialogs.ExpectInputBox(QString());
    janela->FimDoJogo();
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith(QString::fromUtf8("Você concluiu o jogo em 25 segundos.")));
}

TEST_F(Jogo, AFailedRecordWriteIsReportedAndTheRecordStaysForTheRun) {
    Iniciar();
    fakes.settings.failWrites = true;
    fakes.dialogs.ExpectInputBox(QStringLiteral("Ana"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    modulo->TempoInicial = Relogio() - 10;
    janela->FimDoJogo();
    const Prompt& p = fakes.dialogs.Last();
    EXPECT_TRUE(p.text.startsWith(QStringLiteral("Ocorreu um erro inesperado!\r\r")));
    EXPECT_EQ(p.title, TituloAdverte);
    EXPECT_EQ(p.flags, plat::vbCritical | plat::vbOKOnly);
    EXPECT_EQ(modulo->Recordistas[2][5], QStringLiteral("Ana"));
    EXPECT_FALSE(fakes.exit.ended);
}

TEST_F(Jogo, AnUnreadableTableLaterDeletesTheSettingsAsksToSaveAndEnds) {
    Gerar(2, false, false, true);
    Selecionar(0, false);
    modulo->Alterado = true;
    Guardar("Recorde 1, 1", QStringLiteral("muito"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."));
    fakes.dialogs.ExpectMsgBox(plat::vbCancel, QString::fromUtf8("Você deseja salvar as alterações?"));
    janela->menuEditarHall_Click();
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(janela->JanelaHallFama()->isVisible());
    EXPECT_FALSE(Guardado(QStringLiteral("Recorde 1, 1")).has_value());
    // Shut-down then writes nothing back.
    const int escritas = fakes.settings.writes;
    janela->close();
    EXPECT_EQ(fakes.settings.writes, escritas);
}

TEST_F(Jogo, AnUnreadableTableAtStartUpDeletesTheSettingsAndEnds) {
    Guardar("Recorde 3, 8", QStringLiteral("5e"));
    Guardar("Figura", QStringLiteral("2"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK, QString::fromUtf8("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."));
    janela = std::make_unique<Tessalyne>(*modulo);
    EXPECT_FALSE(janela->Form_Load());
    EXPECT_TRUE(fakes.exit.ended);
    EXPECT_FALSE(Guardado(QStringLiteral("Figura")).has_value());
    EXPECT_EQ(janela->JanelaCriarNovo(), nullptr);
}

TEST_F(Jogo, TheHallOfFameOpensOnTheCurrentVariantAndSwitchesAllSixFields) {
    Guardar("Recordista 1, 6", QStringLiteral("Fábio"));
    Guardar("Recorde 1, 6", QStringLiteral("77"));
    Guardar("Recordista 3, 7", QStringLiteral("Gil"));
    Guardar("Recorde 3, 7", QStringLiteral("901"));
    Iniciar();
    modulo->TravarPecas = true;
    modulo->ExibirSimbolosJogo = true;
    janela->menuEditarHall_Click();
    HallFama& h = *janela->JanelaHallFama();
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(janela->isEnabled());
    EXPECT_EQ(h.Variante(), 6);
    EXPECT_TRUE(h.Texto[0]->font().bold());
    EXPECT_FALSE(h.Texto[3]->font().bold());
    for (int v = 1; v <= 8; ++v) {
        h.Check1->setChecked((v - 1) & 1);
        h.Check2->setChecked((v - 1) & 2);
        h.Check3->setChecked((v - 1) & 4);
        h.ExibirNomes();
        for (int n = 1; n <= 3; ++n) {
            QString nome = RecordistaPadrao, tempo = QStringLiteral("5000");
            if (n == 1 && v == 6) nome = QString::fromUtf8("Fábio"), tempo = QStringLiteral("77");
            if (n == 3 && v == 7) nome = QStringLiteral("Gil"), tempo = QStringLiteral("901");
            EXPECT_EQ(h.Texto[I(n - 1)]->text(), nome) << v;
            EXPECT_EQ(h.Texto[I(n + 2)]->text(), tempo) << v;
        }
    }
    QTest::mouseClick(h.Check2, Qt::LeftButton);
    EXPECT_EQ(h.Variante(), 6);
    EXPECT_EQ(h.Texto[0]->text(), QString::fromUtf8("Fábio"));
    EXPECT_EQ(h.Texto[3]->text(), QStringLiteral("77"));
    QTest::mouseClick(h.Command1, Qt::LeftButton);
    EXPECT_FALSE(h.isVisible());
    EXPECT_TRUE(janela->isEnabled());
    // Enter on the focused Ok closes it as a click does.
    janela->menuEditarHall_Click();
    HallFama& outra = *janela->JanelaHallFama();
    QTest::keyClick(outra.Command1, Qt::Key_Return);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_TRUE(janela->isEnabled());
}

TEST_F(Jogo, DesistirShowsTheSolutionAndReiniciarBringsThePuzzleBack) {
    Gerar(2, true, true, false);
    const auto classes = modulo->ClassesIniciais;
    const auto pecas = modulo->PecasIniciais;
    const Grade travadas = modulo->Montagem;
    // One piece of the player's somewhere it does not belong.
    Selecionar(0, false);
    int c0 = -1, l0 = -1;
    for (int c = 0; c < 7 && c0 < 0; ++c)
        for (int l = 0; l < 8 && c0 < 0; ++l)
            if (modulo->Montagem[I(c + 1)][I(l + 1)] == 0 && modulo->Solucao[I(c + 1)][I(l + 1)] != 1) c0 = c, l0 = l;
    Apontar(c0, l0);
    Pressionar(c0, l0);
    ASSERT_EQ(modulo->Montagem[I(c0 + 1)][I(l0 + 1)], 1);
    const int escritas = fakes.settings.writes;

    fakes.dialogs.ExpectMsgBox(plat::vbNo, QString::fromUtf8("Você tem certeza?"));
    janela->menuEditarDesistir_Click();
    EXPECT_EQ(modulo->Montagem[I(c0 + 1)][I(l0 + 1)], 1);
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    janela->menuEditarDesistir_Click();
    EXPECT_EQ(fakes.dialogs.Last().title, QStringLiteral("Desistir"));
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 8; ++r) {
            const int s = modulo->Solucao[I(c)][I(r)];
            if (s >= 1 && s <= 7) {
                EXPECT_EQ(modulo->Montagem[I(c)][I(r)], s) << c << "," << r;
            }
        }
    EXPECT_NE(modulo->Montagem[I(c0 + 1)][I(l0 + 1)], 0);
    EXPECT_EQ(Celulas(), 56);
    EXPECT_FALSE(JogoEmAndamento(*modulo));
    EXPECT_EQ(modulo->PecasRestantes, (std::array<std::uint8_t, 9>{}));
    EXPECT_EQ(fakes.settings.writes, escritas);
    janela->AtualizarMenus();
    EXPECT_FALSE(janela->Acao(QStringLiteral("menuEditarDesistir"))->isEnabled());
    EXPECT_TRUE(janela->Acao(QStringLiteral("menuEditarReiniciar"))->isEnabled());

    // A press offers the restart; Yes brings back the locked pieces and the start's counts.
    fakes.clock.Advance(7000);
    fakes.dialogs.ExpectMsgBox(plat::vbYes, QString::fromUtf8("Você deseja reiniciar?"));
    Pressionar(1, 1);
    EXPECT_EQ(modulo->Montagem, travadas);
    EXPECT_EQ(modulo->ClassesRestantes, classes);
    EXPECT_EQ(modulo->PecasRestantes, pecas);
    EXPECT_DOUBLE_EQ(modulo->TempoInicial, Relogio());
    EXPECT_FALSE(modulo->PosicaoLivre);
}

TEST_F(Jogo, APaletteClickThenReentryAtTheSameWindowDoesNotLayAPieceOverAnother) {
    Iniciar();
    modulo->ExibirSimbolosJogo = false;
    janela->Form_KeyDown(Qt::Key_F, plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
    Selecionar(0, false);
    Apontar(2, 1);
    Pressionar(2, 1);
    ASSERT_EQ(modulo->Montagem[3][2], 1);
    Apontar(1, 1);
    ASSERT_TRUE(modulo->PosicaoLivre);
    // The horizontal domino from the palette would cover the monomino at the same window.
    janela->Picture2_MouseDown(1, plat::vbRightButton);
    janela->Picture2_Click(1);
    ASSERT_EQ(modulo->TipoSelecionado, 2);
    const auto classes = modulo->ClassesRestantes;
    janela->Picture1_MouseDown(plat::vbLeftButton, 60, 60);
    EXPECT_EQ(modulo->Montagem[2][2], 0);
    EXPECT_EQ(modulo->Montagem[3][2], 1);
    EXPECT_EQ(modulo->ClassesRestantes, classes);
}

TEST_F(Jogo, APressWithEveryCounterAtZeroOpensTheNewGameDialogWhateverTheMarkersSay) {
    Iniciar();
    // The markers as a refused file leaves them: black, shown, every counter 0.
    modulo->CorSombra = modulo->CorBordaSombra = CorSombraLivre;
    modulo->PosicaoLivre = true;
    janela->Picture1_MouseDown(plat::vbLeftButton, 30, 30);
    EXPECT_EQ(modulo->ClassesRestantes, (std::array<std::uint8_t, 4>{}));
    EXPECT_EQ(Celulas(), 0);
    EXPECT_TRUE(Dialogo().isVisible());
    Dialogo().Command2_Click();
}

TEST_F(Jogo, TakingBackRepaintsTheCellsAndALockedPieceOnlyBeeps) {
    for (bool simbolos : {true, false}) {
        Gerar(1, true, false, simbolos);
        // Take back a locked piece: a beep, nothing changes.
        const int ct = modulo->ColunasTravadas[1], lt = modulo->LinhasTravadas[1];
        const int beeps = fakes.sound.beeps;
        const Grade antes = modulo->Montagem;
        janela->RetirarBloco(48 * (ct - 1) + 20, 48 * (lt - 1) + 20);
        EXPECT_EQ(fakes.sound.beeps, beeps + 1);
        EXPECT_EQ(modulo->Montagem, antes);
        // Place a monomino at a free cell and take it back by a press over it.
        Selecionar(0, false);
        int c0 = -1, l0 = -1;
        for (int c = 0; c < 7 && c0 < 0; ++c)
            for (int l = 0; l < 8 && c0 < 0; ++l)
                if (modulo->Solucao[I(c + 1)][I(l + 1)] == 1 && modulo->Montagem[I(c + 1)][I(l + 1)] == 0) c0 = c, l0 = l;
        if (c0 < 0) continue;
        const QImage vazio = Quadro().copy(48 * c0, 48 * l0, 49, 49);
        Apontar(c0, l0);
        Pressionar(c0, l0);
        ASSERT_EQ(modulo->Montagem[I(c0 + 1)][I(l0 + 1)], 1);
        EXPECT_FALSE(modulo->PosicaoLivre);
        const auto classes = modulo->ClassesRestantes;
        Pressionar(c0, l0);
        EXPECT_EQ(modulo->Montagem[I(c0 + 1)][I(l0 + 1)], 0);
        EXPECT_EQ(modulo->ClassesRestantes[1], classes[1] + 1);
        EXPECT_TRUE(modulo->PosicaoLivre);
        EXPECT_EQ(Quadro().copy(48 * c0, 48 * l0, 49, 49), vazio) << simbolos;
        if (simbolos) {
            EXPECT_TRUE(MesmoQuadrado(Quadro(), 48 * c0 + 3, 48 * l0 + 3, Folha(), 3, 48 * modulo->OrdemSimbolos[1] + 3));
        } else {
            EXPECT_EQ(P(48 * c0 + 20, 48 * l0 + 20), Fundo);
        }
        TearDown();
        modulo = std::make_unique<ModTessalyne>();
        SetUp();
    }
}

}  // namespace
