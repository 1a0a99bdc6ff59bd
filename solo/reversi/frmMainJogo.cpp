// The game flow of the main window: a new game, the player count, a move, a pass, the end, the hint and the keys.
#include <QString>

#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "solo/reversi/ConfiguracaoReversi.h"
#include "solo/reversi/frmMain.h"
#include "solo/reversi/modAI.h"
#include "solo/reversi/modChecks.h"

namespace reversi {

namespace {

constexpr int TopoSair = 61;

}  // namespace

// ---- New game and the player count ----

void frmMain::lblNew_Click() {
    tmrSlide.SetEnabled(true);
    // A hint still showing belongs to the game being left; its timer must not mark the fresh board.
    tmrSuggest.SetEnabled(false);
    ReiniciarTabuleiro();
    modulo_.JogadorAtual = Branco;
    MostrarVez();
    lblWhiteScore->setText(QStringLiteral("2"));
    lblBlackScore->setText(QStringLiteral("2"));
    lblInfo->setText(QStringLiteral("Selecione o número de jogadores!"));
    MostrarJogo(false);
}

void frmMain::tmrSlide_Timer() {
    if (lblQuit->y() >= 120) {
        lblPlayer[0]->show();
        lblPlayer[1]->show();
        lnDivider->show();
        lblPlayers->show();
        tmrSlide.SetEnabled(false);
        return;
    }
    lblQuit->move(lblQuit->x(), lblQuit->y() + 10);
    shQuit->move(shQuit->x(), shQuit->y() + 10);
}

void frmMain::lblPlayer_Click(int Index) {
    modulo_.JogadorAtual = Branco;
    modulo_.NumeroJogadores = static_cast<std::int16_t>(Index + 1);
    lblInfo->clear();
    MostrarVez();
    if (!FimDeJogo(CalcularPotenciais(modulo_))) return;
    MostrarPotenciaisJanela();
    lblPlayers->hide();
    lblPlayer[0]->hide();
    lblPlayer[1]->hide();
    lnDivider->hide();
    shQuit->move(shQuit->x(), TopoSair);
    lblQuit->move(lblQuit->x(), TopoSair);
    MostrarJogo(true);
}

// ---- A move ----

void frmMain::imgBlock_Click(std::int16_t Index) {
    if (modulo_.Potenciais[static_cast<std::size_t>(Index)] == 0) {
        lblInfo->setText(QStringLiteral("Movimento ilegal!"));
        tmrInfo.SetEnabled(true);
        return;
    }
    tmrSuggest.SetEnabled(false);
    lblInfo->clear();
    ExecutarJogada(modulo_, Index);
    DesenharPedrasJanela();
    lblWhiteScore->setText(QString::number(ContarPedras(modulo_, Branco)));
    lblBlackScore->setText(QString::number(ContarPedras(modulo_, Preto)));
    modulo_.JogadorAtual = static_cast<std::int16_t>(-modulo_.JogadorAtual);
    MostrarVez();
    if (!FimDeJogo(CalcularPotenciais(modulo_))) return;
    // A game ended above and a new one was begun from its message.
    if (imgTurn->isHidden()) return;

    if (!modulo_.TemJogada) {
        // The side to move must pass: the side that just moved goes on.
        modulo_.JogadorAtual = static_cast<std::int16_t>(-modulo_.JogadorAtual);
        lblInfo->setText(modulo_.JogadorAtual == Preto ? QStringLiteral("O Branco passou a vez!")
                                                       : QStringLiteral("O Preto passou a vez!"));
        MostrarVez();
        DesenharPedrasJanela();
        if (EscolherJogada() == -1) return;
    }

    if (modulo_.NumeroJogadores == 2 || modulo_.JogadorAtual == Branco) {
        if (!modulo_.TemJogada && !FimDeJogo(CalcularPotenciais(modulo_))) return;
        MostrarPotenciaisJanela();
        return;
    }

    // The computer plays Black, inside this click; the window takes no input until it is done.
    ampulheta_.emplace();
    Tela->repaint();
    JogadaComputador();
    ampulheta_.reset();
}

void frmMain::JogadaComputador() {
    plat::Sleep(600);
    const std::int16_t casa = EscolherJogada();
    if (casa == -1) return;
    MostrarCasa(casa, FiguraSugestao);
    imgBlock[static_cast<std::size_t>(casa)]->repaint();
    plat::Sleep(700);
    imgBlock_Click(casa);
}

std::int16_t frmMain::EscolherJogada() {
    const std::int16_t casa = reversi::EscolherJogada(modulo_, *plat::Current().random).casa;
    if (modulo_.MostrarPontos) {
        picPontos->Cls();
        for (int s = 0; s < NumCasas; ++s) {
            const std::int16_t pontos = modulo_.Potenciais[static_cast<std::size_t>(s)];
            if (pontos > 0) picPontos->Print(EsquerdaCasa(s) + 4, TopoCasa(s) + 4, QString::number(pontos));
        }
    }
    if (casa == -1) GameOver();
    return casa;
}

bool frmMain::FimDeJogo(bool fim) {
    if (fim) GameOver();
    return !descarregada_;
}

// ---- The end of a game ----

void frmMain::GameOver() {
    ampulheta_.reset();
    const double brancas = plat::Val(lblWhiteScore->text());
    const double pretas = plat::Val(lblBlackScore->text());
    const QString vencedor = brancas > pretas   ? QStringLiteral("O Branco venceu!")
                             : pretas > brancas ? QStringLiteral("O Preto venceu!")
                                                : QStringLiteral("Empatou!");
    const int resposta = plat::MsgBox(vencedor + QStringLiteral("\r\rDeseja jogar novamente?"),
                                      plat::vbYesNo | plat::vbInformation, TituloPrograma);
    if (resposta == plat::vbYes)
        lblNew_Click();
    else
        close();
}

// ---- The hint and the timers ----

void frmMain::lblSuggest_Click() {
    const std::int16_t casa = EscolherJogada();
    if (descarregada_) return;
    modulo_.CasaSugerida = casa;
    // Without a legal square there is nothing to point at.
    if (casa == -1 || modulo_.MostrarPontos) return;
    MostrarCasa(casa, FiguraSugestao);
    tmrSuggest.SetEnabled(true);
}

void frmMain::tmrSuggest_Timer() {
    if (modulo_.CasaSugerida >= 0 && modulo_.CasaSugerida < NumCasas)
        MostrarCasa(modulo_.CasaSugerida, modulo_.ExibirPotenciais ? FiguraPotencial : 0);
    tmrSuggest.SetEnabled(false);
}

void frmMain::tmrInfo_Timer() {
    tmrInfo.SetEnabled(false);
    if (imgTurn->isHidden())
        lblInfo->setText(lblPlayer[1]->isVisible() ? QStringLiteral("Selecione o número de jogadores!")
                                                   : QStringLiteral("Clique em Novo Jogo!"));
    else
        lblInfo->clear();
}

// ---- The legal-move option ----

void frmMain::mnuConfigurarExibirPotenciais_Click() {
    modulo_.ExibirPotenciais = !modulo_.ExibirPotenciais;
    CheckMenu();
    if (imgTurn->isVisible()) {
        if (modulo_.ExibirPotenciais)
            MostrarPotenciaisJanela();
        else
            DesenharPedrasJanela();
    }
}

// ---- Developer keys: Shift, Ctrl and Alt held together ----

void frmMain::Form_KeyDown(int KeyCode, int Shift) {
    if (Shift != (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask)) return;
    switch (KeyCode) {
    case 'F': modulo_.MostrarPontos = true; break;
    case 'G': TesteSemMovimentos(); break;
    case 'H': TesteAI_LateralDireita(); break;
    default: break;
    }
}

void frmMain::TesteSemMovimentos() {
    for (std::size_t s = 0; s < 32; ++s) modulo_.Casas[s] = modulo_.JogadorAtual;
    for (const std::size_t s : {8u, 16u, 24u}) modulo_.Casas[s] = static_cast<std::int16_t>(-modulo_.JogadorAtual);
    for (std::size_t s = 32; s < 64; ++s) modulo_.Casas[s] = Vazia;
    if (!FimDeJogo(CalcularPotenciais(modulo_))) return;
    DesenharPedrasJanela();
}

void frmMain::TesteAI_LateralDireita() {
    modulo_.Casas.fill(Vazia);
    modulo_.Casas[0] = Preto;
    for (const std::size_t s : {8u, 16u, 24u, 32u}) modulo_.Casas[s] = Branco;
    modulo_.Casas[40] = Preto;
    if (!FimDeJogo(CalcularPotenciais(modulo_))) return;
    DesenharPedrasJanela();
}

}  // namespace reversi
