// The main window's side of a buzz: the answer dialog, the message, the balloons and their flight, the end.
#include "controls/DigitarPalavra.h"
#include "controls/Final.h"
#include "platform/PictureBox.h"
#include "wordgames/unscrambler/Regras.h"
#include "wordgames/unscrambler/Shuffrel.h"

namespace shuffrel {

namespace {

struct Quadro {
    int x, y, pausa;
};
// Where each frame of a flight is drawn in the column, and the pause after it; the last frame is blank.
constexpr std::array<Quadro, 7> QuadrosVoo = {
    {{0, 30, 300}, {24, 15, 292}, {16, 0, 284}, {12, 4, 276}, {10, 4, 268}, {9, 4, 260}, {0, 0, 252}}};

}  // namespace

void frmShuffrel::TeclaPress(int Tmp1) {
    if (!modulo_.JogoIniciado) return;
    modulo_.Retorno = Tmp1;
    {
        ctl::DigitarPalavra dialogo(jogo_, modulo_, modulo_.RuvuzezEorteada, faixaDigitos_, &Timer1);
        plat::ShowModal(&dialogo, this);
    }
    const QString* texto = std::get_if<QString>(&modulo_.Retorno);
    const QString resposta = texto ? *texto : QString();

    std::array<bool, ctl::NumAssentos> emJogo{};
    for (int p = 0; p < ctl::NumAssentos; ++p) emJogo[static_cast<size_t>(p)] = EmJogo(p);
    const Lance lance = Apurar(modulo_.Vidas, emJogo, modulo_.Nomes, Tmp1, resposta, modulo_.RuvuzezEorteada);
    plat::MsgBox(lance.mensagem.texto, lance.mensagem.flags, lance.mensagem.titulo);
    if (!lance.perdem.empty()) AniBalao(ListaAssentos(lance.perdem));

    int restantes = 0, vencedor = -1;
    for (int p = 0; p < ctl::NumAssentos; ++p)
        if (EmJogo(p)) {
            ++restantes;
            vencedor = p;
        }
    if (restantes > 1) {
        NovaPalavra();
        return;
    }
    modulo_.JogoIniciado = false;
    Timer1.SetEnabled(false);
    // Nobody left cannot happen with two or more players; the game is simply over then.
    if (restantes == 0) return;
    modulo_.Retorno = vencedor;
    {
        ctl::Final dialogo(jogo_, modulo_, trofeu_);
        plat::ShowModal(&dialogo, this);
    }
    const int* sim = std::get_if<int>(&modulo_.Retorno);
    if (sim && *sim == plat::vbYes) {
        Timer1.SetEnabled(true);
        LimparTela();
    }
}

void frmShuffrel::AniBalao(const QString& lista) {
    const std::vector<int> assentos = LerListaAssentos(lista);
    std::vector<int> voam;
    for (int p : assentos) {
        const int vidas = modulo_.Vidas[static_cast<size_t>(p)];
        if (vidas == Fora) {
            voam.push_back(p);
            continue;
        }
        picAni->Cls();
        picAni->PaintPicture(imgSacos_[static_cast<size_t>(3 - vidas)], 0, 16 * vidas + 50);
        picTela->PaintPicture(plat::Picture::FromImage(picAni->Image()), 128 * p, 0);
    }
    if (voam.empty()) {
        picTela->Refresh();
        return;
    }
    // Every balloon that has lost its last bag flies away in the same flight.
    for (size_t f = 0; f < QuadrosVoo.size(); ++f) {
        picAni->Cls();
        if (f < imgAni_.size()) picAni->PaintPicture(imgAni_[f], QuadrosVoo[f].x, QuadrosVoo[f].y);
        const plat::Picture coluna = plat::Picture::FromImage(picAni->Image());
        for (int p : voam) picTela->PaintPicture(coluna, 128 * p, 0);
        picTela->Refresh();
        plat::Sleep(QuadrosVoo[f].pausa);
    }
    for (int p : voam) {
        lblNome[static_cast<size_t>(p)]->setEnabled(false);
        imgBtn[static_cast<size_t>(p)]->hide();
    }
}

}  // namespace shuffrel
