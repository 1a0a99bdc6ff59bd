// The main window's tray: laying it out and scrolling it, choosing the starting pieces, dragging, snapping and
// painting placed pieces into the board, and the keys.
#include <QApplication>
#include <QScrollBar>

#include "controls/Recurso.h"
#include "jigsaw/Bandeja.h"
#include "jigsaw/Dazove.h"
#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/assets/Recursos.h"
#include "platform/PictureBox.h"

namespace dazove {

namespace {
constexpr int vbKeyF = 70, vbKeyG = 71;
constexpr int vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36;
constexpr int vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40;
constexpr int TodasAsTeclas = plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask;

}  // namespace

void frmDazove::Rolagem(int P_Value) {
    for (int s = 0; s < modulo_.PartesNaRolagem; ++s) {
        const int p = modulo_.ListaRolagem[size_t(s)];
        if (p >= 0) quadros_->picParte(p).hide();
    }
    for (const LugarNaBandeja& l : LayoutRolagem(modulo_, P_Value)) {
        if (l.parte < 0) continue;
        plat::PictureBox& janela = quadros_->picParte(l.parte);
        janela.move(l.posicao);
        tag_[size_t(l.parte)] = l.slot;
        janela.show();
    }
    Fundo->Refresh();
}

void frmDazove::AtualizarRolagem() {
    const int quantas = CompactarRolagem(modulo_);
    const Geometria& g = modulo_.Geo;
    if (quantas == 0) {
        tmrHora.SetEnabled(false);
        Som(QStringLiteral("FIM%1").arg(SomFinal(plat::Rnd())));
        return;
    }
    if (quantas <= PartesVisiveis(g)) {
        vsbPartes->setEnabled(false);
        Rolagem(0);
        return;
    }
    const QSignalBlocker bloqueio(vsbPartes);
    vsbPartes->setMaximum(MaximoRolagem(quantas, g));
    if (!vsbPartes->isEnabled()) {
        vsbPartes->setEnabled(true);
        vsbPartes->setValue(0);
    }
    Rolagem(vsbPartes->value());
}

void frmDazove::RemoverParteRolagem(int P_Index) {
    modulo_.Partes[size_t(P_Index)].Encaixada = -1;
    modulo_.ListaRolagem[size_t(tag_[size_t(P_Index)])] = -1;
}

void frmDazove::picParte_MouseDown(int Index, int, int, double X, double Y) {
    if (Index < 0 || Index >= modulo_.NumeroDePartes() || modulo_.Partes[size_t(Index)].Encaixada) return;
    deslocX_ = static_cast<int>(std::lround(X));
    deslocY_ = static_cast<int>(std::lround(Y));
    parteArrastada_ = static_cast<std::int16_t>(Index);
    quadros_->picParte(Index).raise();
    if (modulo_.PartesIniciais > 0) {
        VerificarOK();
        --modulo_.PartesIniciais;
        TextoPartesIniciais();
    }
}

void frmDazove::Form_MouseMove(int Button, int Shift, double X, double Y) {
    if (parteArrastada_ == -1) return;
    if (Button == plat::vbLeftButton) {
        quadros_->picParte(parteArrastada_).move(int(std::lround(X)) - deslocX_, int(std::lround(Y)) - deslocY_);
        Fundo->Refresh();
    } else {
        Form_MouseUp(Button, Shift, X, Y);
    }
}

void frmDazove::Form_MouseUp(int, int, double, double) { VerificarOK(); }

void frmDazove::VerificarOK() {
    const int p = parteArrastada_;
    if (p == -1) return;
    if (VerificarEncaixe(modulo_, p, quadros_->picParte(p).pos())) {
        Som(ctl::NomeRecurso(recursos::SomEncaixe));
        ParteOk(p);
        RemoverParteRolagem(p);
    }
    Fundo->Refresh();
    AtualizarRolagem();
    parteArrastada_ = -1;
}

void frmDazove::ParteOk(int P_Index) {
    plat::PictureBox& janela = quadros_->picParte(P_Index);
    janela.hide();
    const Parte& parte = modulo_.Partes[size_t(P_Index)];
    const QPoint lugar = LugarDaParte(modulo_, P_Index);
    const int s = modulo_.Geo.TamanhoParte;
    // The mask's square ANDed in: its black outline blackens the board, its white leaves it.
    Fundo->hDC().FillRgn(quadros_->picMask().Quadrado(parte.Coluna * s, parte.Linha * s, s).Offsetted(lugar.x(), lugar.y()),
                         plat::StockBrush(plat::BLACK_BRUSH));
    Fundo->hDC().BitBlt(lugar.x(), lugar.y(), s, s, janela.Image(), 0, 0, plat::SRCPAINT);
}

void frmDazove::ExibirPartesOK() {
    for (int i = 0; i < modulo_.NumeroDePartes(); ++i)
        if (modulo_.Partes[size_t(i)].Encaixada) ParteOk(i);
    Fundo->Refresh();
}

void frmDazove::Form_KeyDown(int KeyCode, int Shift) {
    if (Shift == TodasAsTeclas) {
        if (KeyCode == vbKeyF) {
            const int s = modulo_.Geo.TamanhoParte;
            for (int i = 0; i < modulo_.NumeroDePartes(); ++i) {
                plat::PictureBox& janela = quadros_->picParte(i);
                const Parte& parte = modulo_.Partes[size_t(i)];
                janela.SetCurrentX((s - 12) / 2);
                janela.SetCurrentY((s - 12) / 2);
                janela.Print(QString::number(parte.Coluna) + QString::number(parte.Linha));
                janela.Refresh();
            }
        } else if (KeyCode == vbKeyG) {
            for (int i = 0; i < TamanhoLista; ++i)
                modulo_.ListaInicial[size_t(i)] = static_cast<std::int16_t>(i < modulo_.NumeroDePartes() ? i : -1);
            mnuJogoReiniciar_Click();
        }
        return;
    }
    if (!vsbPartes->isEnabled() || qobject_cast<QScrollBar*>(QApplication::focusWidget())) return;
    const int v = vsbPartes->value(), minimo = vsbPartes->minimum(), maximo = vsbPartes->maximum();
    const int pequeno = vsbPartes->singleStep(), grande = vsbPartes->pageStep();
    switch (KeyCode) {
    case vbKeyUp:
    case vbKeyLeft: vsbPartes->setValue(v - pequeno > minimo ? v - pequeno : minimo); break;
    case vbKeyDown:
    case vbKeyRight: vsbPartes->setValue(v + pequeno < maximo ? v + pequeno : maximo); break;
    case vbKeyPageUp: vsbPartes->setValue(v - grande > minimo ? v - grande : minimo); break;
    case vbKeyPageDown: vsbPartes->setValue(v + grande < maximo ? v + grande : maximo); break;
    case vbKeyHome: vsbPartes->setValue(minimo); break;
    case vbKeyEnd: vsbPartes->setValue(maximo); break;
    default: break;
    }
}

}  // namespace dazove
