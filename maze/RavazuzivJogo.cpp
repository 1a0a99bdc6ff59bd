// The maze window's play: the movement keys and their repetition, a step's pipe pieces, the shadow, the water race
// with its stopwatch and splash, and the end-of-game window.
#include <QKeyEvent>
#include <QLabel>

#include "maze/Final.h"
#include "maze/Movimento.h"
#include "maze/Ravazuziv.h"
#include "platform/Keyboard.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ravazuziv {

namespace {

// Key repetition runs on the monotonic clock, so a held key does not stop at midnight.
double Agora() { return static_cast<double>(plat::Current().clock->MonotonicMs()) / 1000.0; }

}  // namespace

void Ravazuziv::PrepararJogo() {
    Timer1->SetOnTimer([this] { Timer1_Timer(); });
    Timer2->SetOnTimer([this] { Timer2_Timer(); });
    connect(Picture6, &plat::PictureBox::MouseDown, this, &Ravazuziv::Picture6_MouseDown);
}

Final* Ravazuziv::JanelaFinal() const { return final_; }

// ---- Keys ----

// The keyboard's own repeats reach Form_KeyDown as presses; their paired releases are not releases.
void Ravazuziv::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(plat::VirtualKey(event), plat::ShiftCodeOf(event->modifiers()));
}

void Ravazuziv::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    Form_KeyUp(plat::VirtualKey(event), plat::ShiftCodeOf(event->modifiers()));
}

void Ravazuziv::Form_KeyDown(int KeyCode, int Shift) {
    ModRavazuziv& m = modulo_;
    if (!m.Jogando) return;
    if (Shift == (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask) && KeyCode == 70) {
        ExibirCaminho();
        return;
    }
    if (!m.Dupla) {
        Movimentar(KeyCode, 0);
        return;
    }
    const int k = NumeroDaTecla(m, KeyCode);
    if (k == 0) return;
    const size_t i = size_t(k - 1);
    // A held key steps again from the repeat timer, not from the keyboard's repeats.
    if (m.TeclaPressionada[i] != 0) return;
    m.TeclaPressionada[i] = 1;
    m.ProximaRepeticao[i] = Agora() + 2.0 * double(m.IntervaloRepeticao);
    Movimentar(m.TeclasJogadores[i], JogadorDaTecla(k));
}

void Ravazuziv::Form_KeyUp(int KeyCode, int Shift) {
    (void)Shift;
    ModRavazuziv& m = modulo_;
    if (!m.Dupla || !m.Jogando) return;
    if (const int k = NumeroDaTecla(m, KeyCode)) m.TeclaPressionada[size_t(k - 1)] = 0;
}

void Ravazuziv::Timer1_Timer() {
    ModRavazuziv& m = modulo_;
    // Player 2's arrows come first in the table, so they are served first in a tick.
    for (size_t i = 0; i < m.TeclasJogadores.size(); ++i) {
        if (!(Agora() > m.ProximaRepeticao[i] && m.TeclaPressionada[i] == 1)) continue;
        if (plat::KeyDown(m.TeclasJogadores[i])) {
            m.ProximaRepeticao[i] = Agora() + double(m.IntervaloRepeticao);
            Movimentar(m.TeclasJogadores[i], JogadorDaTecla(int(i) + 1));
        } else {
            m.TeclaPressionada[i] = 0;
        }
    }
}

// ---- A step ----

void Ravazuziv::Copiar(const Copia& copia) {
    const QImage& fonte = copia.fonte == Fonte::Marcador  ? Picture3
                          : copia.fonte == Fonte::Borracha ? Picture4
                                                           : Picture5[size_t(copia.amostra)];
    Picture1->hDC().BitBlt(copia.x, copia.y, copia.w, copia.h, fonte, copia.sx, copia.sy, plat::SRCCOPY);
}

void Ravazuziv::Movimentar(int Tecla, int Jogador) {
    const Passo passo = ravazuziv::Movimentar(modulo_, Tecla, Jogador);
    if (passo.revelar) VerApagarSombra(passo.revelar->first, passo.revelar->second);
    for (const Copia& copia : passo.copias) Copiar(copia);
    if (passo.andou) Picture1->Refresh();
    if (passo.afogou) {
        Perdeu(Jogador);
        return;
    }
    if (passo.chegou) Vencer(Jogador);
}

void Ravazuziv::VerApagarSombra(int Coluna, int Linha) {
    const std::optional<JanelaSombra> janela = Sombra(modulo_, Coluna, Linha);
    if (!janela) return;
    const auto [esquerda, topo, S] = *janela;
    const QImage& mascara = Picture9[size_t(modulo_.Dificuldade - 1)];
    // The uncovered board inside the window shape, black around it; then a black window cut into the shadow
    // and the two joined. Whatever lies beyond the board is clipped.
    plat::RasterCanvas trabalho(Picture11);
    trabalho.BitBlt(0, 0, S, S, Picture10, esquerda, topo, plat::SRCCOPY);
    trabalho.BitBlt(0, 0, S, S, mascara, S, 0, plat::SRCAND);
    plat::RasterCanvas& tabuleiro = Picture1->hDC();
    tabuleiro.BitBlt(esquerda, topo, S, S, mascara, 0, 0, plat::SRCAND);
    tabuleiro.BitBlt(esquerda, topo, S, S, Picture11, 0, 0, plat::SRCPAINT);
}

// ---- The end of a game ----

bool Ravazuziv::MostrarFinal(const QString& mensagem, const QString& legenda, const QImage* figura) {
    Final final(this, modulo_, Trofeu, [this] { DescarregarJanelas(); });
    final_ = &final;
    if (figura) final.SetFigura(*figura);
    final.Label1->setText(mensagem);
    final.setWindowTitle(legenda);
    modulo_.Retorno = plat::vbNo;
    plat::ShowModal(&final, this);
    final_ = nullptr;
    repaint();
    return modulo_.Retorno == plat::vbYes;
}

void Ravazuziv::Vencer(int Jogador) {
    ModRavazuziv& m = modulo_;
    m.Jogando = false;
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    if (const std::optional<Copia> curva = CurvaRalo(m, Jogador)) Copiar(*curva);
    Picture1->Refresh();
    const QString mensagem = MensagemVitoria(m, Jogador);
    EncerrarJogo(m);
    // A new maze is made from here; the key or tick that won then touches nothing more.
    if (MostrarFinal(mensagem, QStringLiteral("Parabéns..."), nullptr)) menuArquivoNovo_Click();
}

void Ravazuziv::Perdeu(int Jogador) {
    ModRavazuziv& m = modulo_;
    m.Jogando = false;
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    VerAgua(Jogador);
    const QString mensagem = MensagemDerrota(m, Jogador);
    EncerrarJogo(m);
    const int k = static_cast<int>(plat::RoundHalfEven(plat::Timer())) % 2;
    if (MostrarFinal(mensagem, TituloPrograma, &Image3[size_t(k)])) menuArquivoNovo_Click();
}

// ---- The water race ----

void Ravazuziv::Timer2_Timer() {
    const TiqueAgua tique = AvancarAgua(modulo_);
    if (tique.setor) {
        for (const Linha& l : SetorCronometro(tique.setor))
            Picture6->Line(l.x1, l.y1, l.x2, l.y2, static_cast<plat::OleColor>(l.cor));
        Picture6->PSet(11, 14, plat::RGB(0, 0, 0));
        Picture6->Refresh();
    }
    if (tique.limparCronometro) {
        Picture6->SetPicture(plat::Picture::FromImage(Image1));
        Picture6->Refresh();
    }
    if (tique.valvula) DesenharTorneira(tique.valvula);
    if (!tique.agua.empty()) {
        for (const Copia& copia : tique.agua) Copiar(copia);
        Picture1->Refresh();
    }
    if (tique.perdeu) Perdeu(*tique.perdeu);
}

void Ravazuziv::VerAgua(int Jogador) {
    // Only the two players have a splash; the middle button's index asks for none.
    if (Jogador < 0 || Jogador > 1) return;
    const auto [esquerda, topo] = PosicaoRespingo(modulo_, Jogador);
    Picture8->move(esquerda, topo);
    // The window's picture under the board becomes the board, the splash's background.
    Superficie->hDC().BitBlt(32, 27, Picture1->Image().width(), Picture1->Image().height(), Picture1->Image(), 0, 0,
                             plat::SRCCOPY);
    plat::RasterCanvas& respingo = Picture8->hDC();
    const QImage& janela = Superficie->Image();
    respingo.BitBlt(0, 0, 32, 32, janela, esquerda, topo, plat::SRCCOPY);
    Picture8->Refresh();
    Picture8->show();
    Picture1->Refresh();
    const int c = modulo_.CorContraste[size_t(Jogador)];
    for (int i = 0; i < 6; ++i) {
        respingo.BitBlt(0, 0, 32, 32, janela, esquerda, topo, plat::SRCCOPY);
        respingo.BitBlt(0, 0, 32, 32, Picture7, 32 * i, 96, plat::SRCAND);
        respingo.BitBlt(0, 0, 32, 32, Picture7, 32 * i, 32 * c, plat::SRCPAINT);
        Picture8->Refresh();
        plat::Sleep(135);
    }
}

void Ravazuziv::Picture6_MouseDown(int Button, int Shift, double X, double Y) {
    (void)X;
    (void)Y;
    if (Shift == (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask)) VerAgua(Button - 1);
}

}  // namespace ravazuziv
