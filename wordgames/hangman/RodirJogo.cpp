// The hangman's play: setting up a game, the word and the letter board, each guess, the panels' animations and the end.
#include <QLabel>

#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/Ampulheta.h"
#include "platform/Runtime.h"
#include "platform/PictureBox.h"
#include "wordgames/hangman/Rodir.h"

namespace rodir {

namespace {

constexpr plat::OleColor Branco = plat::RGB(255, 255, 255);
constexpr plat::OleColor Preto = plat::RGB(0, 0, 0);

const plat::Font FonteTeclas{QStringLiteral("Times New Roman"), 15, true};
const plat::Font FonteFaixa{QStringLiteral("Courier New"), 48, true};

plat::Random& Aleatorio() { return *plat::Current().random; }

}  // namespace

// ---- Setting up and passing the turn ----

void Rodir::CriarJogo() {
    plat::Randomize(plat::Timer());
    LimparLetras();
    Picture5->hide();
    Picture5->repaint();
    for (plat::PictureBox* painel : Picture6) {
        painel->SetPicture(plat::Picture());
        painel->Cls();
    }
    const Assentos assentos = PrepararJogo(modulo_, Aleatorio());
    if (assentos.gravar) ctl::SalvarCFGAvisando(modulo_, jogo_);
    for (int assento : assentos.lista) {
        plat::PictureBox& painel = *Picture6[static_cast<size_t>(assento)];
        painel.PaintPicture(Picture3, 32, 0);
        plat::Font fonte = painel.Font();
        fonte.bold = true;
        painel.SetFont(fonte);
        const QString& nome = modulo_.Nomes[static_cast<size_t>(assento)];
        const double w = painel.TextWidth(nome);
        painel.SetForeColor(plat::RGB(192, 192, 192));
        painel.SetCurrentX((105 - w) / 2 + 1);
        painel.SetCurrentY(151);
        painel.Print(nome);
        painel.SetForeColor(Preto);
        painel.SetCurrentX((105 - w) / 2);
        painel.SetCurrentY(150);
        painel.Print(nome);
        painel.Refresh();
    }
    MoverMarcador();
    Picture5->show();
    Picture5->raise();
    if (!SortearPalavra()) return;
    modulo_.TempoRestante = modulo_.TempoMaximo;
    ExibirTempo();
    modulo_.JogoIniciado = true;
    Timer1.SetEnabled(true);
}

void Rodir::MoverMarcador() {
    Picture5->move(EsquerdaPainel[static_cast<size_t>(modulo_.Assento())] + 45, 167);
}

void Rodir::ProximoJogador() {
    rodir::ProximoJogador(modulo_, Agora());
    ExibirTempo();
    MoverMarcador();
}

// ---- The word and the letter board ----

bool Rodir::SortearPalavra() {
    Picture7->SetBackColor(plat::vbButtonFace);
    Picture7->SetFont(FonteFaixa);
    const Sorteio sorteio =
        rodir::SortearPalavra(plat::ArquivoDoPrograma(QStringLiteral("Rodir.Dat")), Aleatorio(),
                              [this](const QString& palavra) { return static_cast<int>(Picture7->TextWidth(palavra)); });
    if (!sorteio.palavra) {
        Timer1.SetEnabled(false);
        modulo_.JogoIniciado = false;
        MsgBoxDoJogo(sorteio.falha->texto, sorteio.falha->flags, sorteio.falha->titulo);
        plat::End();
        return false;
    }
    ColocarPalavra(modulo_, *sorteio.palavra, Aleatorio());
    ImprimirMascara();
    MostrarDica();
    return true;
}

void Rodir::ImprimirMascara() {
    Picture7->Cls();
    const double w = Picture7->TextWidth(modulo_.RuvuzezEemAcentos);
    Picture7->SetForeColor(Preto);
    Picture7->SetCurrentX((LarguraFaixa - w) / 2);
    Picture7->SetCurrentY(0);
    Picture7->Print(modulo_.Mascara);
    Picture7->Refresh();
}

void Rodir::LimparLetras() {
    Picture1->SetBackColor(plat::vbButtonFace);
    Picture1->SetFont(FonteTeclas);
    Picture1->SetForeColor(Preto);
    for (int i = 0; i < Letras; ++i) {
        const QString letra(QChar(char16_t(u'A' + i)));
        const double w = Picture1->TextWidth(letra);
        const int x = 24 * i;
        Picture1->SetCurrentX((24 - w) / 2 + x);
        Picture1->SetCurrentY(0);
        Picture1->Print(letra);
        Picture1->Line(x, 0, x + 24, 24, Preto, plat::PictureBox::Box);
        Picture1->Line(x + 1, 1, x + 23, 23, plat::vbButtonShadow, plat::PictureBox::Box);
        Picture1->Line(x + 1, 1, x + 1, 23, plat::vb3DHighlight);
        Picture1->Line(x + 1, 1, x + 23, 1, plat::vb3DHighlight);
        modulo_.LetraLivre[static_cast<size_t>(i)] = true;
    }
    plat::Font regular = FonteTeclas;
    regular.bold = false;
    Picture1->SetFont(regular);
    Picture1->Refresh();
}

void Rodir::DesenharTeclaAfundada(int letra) {
    const QString texto(QChar(char16_t(u'A' + letra)));
    const int x = 24 * letra;
    const double w = Picture1->TextWidth(texto);
    Picture1->Line(x + 1, 1, x + 23, 23, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    Picture1->SetForeColor(plat::vb3DHighlight);
    Picture1->SetCurrentX((24 - w) / 2 + x + 1);
    Picture1->SetCurrentY(2);
    Picture1->Print(texto);
    Picture1->SetForeColor(plat::vbButtonShadow);
    Picture1->SetCurrentX((24 - w) / 2 + x);
    Picture1->SetCurrentY(1);
    Picture1->Print(texto);
    Picture1->Line(x + 1, 1, x + 23, 23, plat::vb3DHighlight, plat::PictureBox::Box);
    Picture1->Line(x + 1, 1, x + 1, 23, plat::vbButtonShadow);
    Picture1->Line(x + 1, 1, x + 23, 1, plat::vbButtonShadow);
    Picture1->SetForeColor(Preto);
    Picture1->Refresh();
}

void Rodir::Picture1_MouseDown(int, int, double X, double) {
    LetraPress(std::min(static_cast<int>(X / 24), 25));
}

void Rodir::Picture7_Click() {
    if (!modulo_.JogoIniciado) return;
    Timer1.SetEnabled(false);
    const int resposta = MsgBoxDoJogo(QStringLiteral("Você deseja substituir a palavra?"), plat::vbYesNo | plat::vbQuestion,
                                      TituloPrograma());
    modulo_.Retorno = resposta;
    Timer1.SetEnabled(true);
    if (resposta == plat::vbYes) {
        LimparLetras();
        SortearPalavra();
    }
}

void Rodir::Picture5_MouseDown(int, int Shift, double, double) {
    if (Shift != (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask)) return;
    Timer1.SetEnabled(false);
    MsgBoxDoJogo(modulo_.RuvuzezEorteada, plat::vbOKOnly, QStringLiteral("Jogo da Rodir"));
    if (modulo_.JogoIniciado) Timer1.SetEnabled(true);
}

// ---- One guess ----

void Rodir::LetraPress(int letra) {
    if (!modulo_.JogoIniciado) return;
    const Jogada jogada = rodir::LetraPress(modulo_, letra, Agora(), Aleatorio());
    if (jogada.tipo == Jogada::Tipo::Ignorada) return;
    if (jogada.tipo == Jogada::Tipo::Recusada) {
        plat::Beep();
        return;
    }
    if (letra < LetraTempoEsgotado) DesenharTeclaAfundada(letra);
    if (jogada.tipo == Jogada::Tipo::Errou) {
        Erro(jogada);
        return;
    }
    MostrarDica();
    ImprimirMascara();
    if (jogada.tipo == Jogada::Tipo::Completa) {
        {
            plat::Ampulheta ampulheta;
            Picture7->Refresh();
            plat::Sleep(1200);
        }
        LimparLetras();
        if (!SortearPalavra()) return;
        ProximoJogador();
        return;
    }
    modulo_.Retorno = QString();
    {
        ctl::DigitarPalavra dialogo(jogo_, modulo_, modulo_.RuvuzezEemAcentos, Picture10.Image(), &Timer1);
        ModalDoJogo(&dialogo);
    }
    repaint();
    const QString* retorno = std::get_if<QString>(&modulo_.Retorno);
    Jogar(PalavraDigitada(modulo_, retorno ? *retorno : QString()));
}

void Rodir::Jogar(const Jogada& jogada) {
    switch (jogada.tipo) {
    case Jogada::Tipo::Venceu:
        AniVenceu(jogada.vencedor);
        Timer1.SetEnabled(false);
        modulo_.Retorno = jogada.textoFinal;
        FinalizarJogo(jogada.textoFinal);
        return;
    case Jogada::Tipo::Acertou:
        Timer1.SetEnabled(false);
        MsgBoxDoJogo(QStringLiteral("A palavra era, ") + modulo_.RuvuzezEorteada + u'!', plat::vbInformation,
                     QStringLiteral("Parabéns..."));
        Timer1.SetEnabled(true);
        AniBranco(jogada.assento);
        LimparLetras();
        if (!SortearPalavra()) return;
        ProximoJogador();
        return;
    case Jogada::Tipo::Desistiu: ProximoJogador(); return;
    case Jogada::Tipo::Errou: Erro(jogada); return;
    default: return;
    }
}

void Rodir::Erro(const Jogada& jogada) {
    Animar(jogada.assento, jogada.linha, 20, 25, 300, false);
    if (jogada.enforcado) {
        Picture6[static_cast<size_t>(jogada.assento)]->PaintPicture(Picture4, 0, 0);
        Picture6[static_cast<size_t>(jogada.assento)]->Refresh();
    }
    if (jogada.vencedor >= 0) AniVenceu(jogada.vencedor);
    if (!jogada.fim) {
        ProximoJogador();
        return;
    }
    Timer1.SetEnabled(false);
    modulo_.Retorno = jogada.textoFinal;
    FinalizarJogo(jogada.textoFinal);
}

// ---- The panels' animations ----

void Rodir::Animar(int assento, int linha, int x, int y, int pausa, bool pausaNoFim) {
    plat::PictureBox& painel = *Picture6[static_cast<size_t>(assento)];
    for (int k = 0; k < 4; ++k) {
        painel.PaintPicture(Picture2, x, y, 48, 96, 49 * k + 1, 97 * linha + 1, 48, 96);
        painel.Refresh();
        if (k < 3 || pausaNoFim) plat::Sleep(pausa);
    }
}

void Rodir::AniVenceu(int assento) {
    Picture6[static_cast<size_t>(assento)]->Line(20, 25, 68, 121, Branco, plat::PictureBox::BoxFilled);
    Animar(assento, 8, 20, 45, 500, true);
}

void Rodir::AniBranco(int assento) { Animar(assento, 0, 20, 25, 250, false); }

// ---- The end ----

void Rodir::FinalizarJogo(const QString& texto) {
    const QString linhaPalavra = QStringLiteral("A palavra era, ") + modulo_.RuvuzezEorteada + u'.';
    ctl::Final final(jogo_, modulo_, FiguraVenceu.Image());
    final.Label1->setText(texto);
    final.Label3->setText(linhaPalavra);
    if (texto == QStringLiteral("Você perdeu!")) {
        const int n = static_cast<int>(plat::RoundHalfEven(plat::Timer())) % 2;
        final.SetFigura(Image3[static_cast<size_t>(n)].Image());
        final.setWindowTitle(TituloPrograma());
    }
    modulo_.Retorno = static_cast<int>(plat::vbNo);
    ModalDoJogo(&final);
    repaint();
    if (modulo_.Retorno == ctl::RetornoPalavras(static_cast<int>(plat::vbYes))) menuJogoNovo_Click();
}

}  // namespace rodir
