// The dice half of frmGeneral: the die looks, marking, the roll, the lamps, choosing and accepting a category.
#include <QPushButton>

#include "boardgames/fivedice/General.h"
#include "boardgames/fivedice/assets/Recursos.h"
#include "platform/Ampulheta.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace general {

namespace {

constexpr int LadoLuz = recursos::LadoLuz;
constexpr std::array<int, 3> XLuz = {0, 29, 58};
constexpr int LuzCinza = 0, LuzVerde = 13, LuzVermelha = 26;

void CopiarFace(plat::PictureBox& caixa, const QImage& faixa, recursos::Celula celula, int face, int x, int y) {
    caixa.hDC().BitBlt(x, y, celula.largura, celula.altura, faixa, face * celula.largura, 0, plat::SRCCOPY);
}

void Habilitar(QPushButton* botao, bool sim) {
    if (botao->isEnabled() != sim) botao->setEnabled(sim);
}

}  // namespace

// ---- Looks of a die ----

void frmGeneral::Cheio(int i) {
    plat::PictureBox& caixa = *Picture1[static_cast<size_t>(i)];
    caixa.Line(0, 0, 59, 67, modulo_.CorBandeja, plat::PictureBox::BoxFilled);
    CopiarFace(caixa, Picture2, recursos::Grande, modulo_.Dado[static_cast<size_t>(i)], 0, 0);
    caixa.Refresh();
}

void frmGeneral::Marcado(int i) {
    plat::PictureBox& caixa = *Picture1[static_cast<size_t>(i)];
    caixa.Line(0, 0, 59, 67, modulo_.CorBandeja, plat::PictureBox::BoxFilled);
    CopiarFace(caixa, Picture4, recursos::Pequeno, modulo_.Dado[static_cast<size_t>(i)], 16, 16);
    caixa.Refresh();
}

void frmGeneral::Pressionado(int i) {
    plat::PictureBox& caixa = *Picture1[static_cast<size_t>(i)];
    CopiarFace(caixa, Picture11, recursos::Medio, modulo_.Dado[static_cast<size_t>(i)], 8, 8);
    caixa.Refresh();
}

void frmGeneral::Girando(int i, int face, int x, int y) {
    plat::PictureBox& caixa = *Picture1[static_cast<size_t>(i)];
    caixa.Line(0, 0, 59, 67, modulo_.CorBandeja, plat::PictureBox::BoxFilled);
    CopiarFace(caixa, Picture5, recursos::Girando, face, x, y);
    caixa.Refresh();
}

// ---- Marking ----

void frmGeneral::Picture1_MouseDown(int Index, int, int, int, int) {
    if (Picture7Tag.isEmpty()) return;
    const size_t i = static_cast<size_t>(Index);
    plat::PictureBox& caixa = *Picture1[i];
    caixa.Line(0, 0, 59, 67, modulo_.CorBandeja, plat::PictureBox::BoxFilled);
    CopiarFace(caixa, Picture4, recursos::Pequeno, modulo_.Dado[i], 16, 16);
    Pressionado(Index);
    plat::Sleep(120);
    if (Picture1Tag[i].isEmpty()) {
        Picture1Tag[i] = QStringLiteral("S");
        Marcado(Index);
    } else {
        Picture1Tag[i].clear();
        Cheio(Index);
    }
    bool algum = false;
    for (const QString& marca : Picture1Tag) algum = algum || !marca.isEmpty();
    Habilitar(Command2, algum);
}

// ---- Rolling ----

void frmGeneral::Command2_Click() {
    if (Picture8->isVisibleTo(Picture3)) {
        CancelarEscolha();
        Picture3->Refresh();
    }
    int mascara = 0;
    for (int i = 0; i < NumeroDeDados; ++i)
        if (!Picture1Tag[static_cast<size_t>(i)].isEmpty()) mascara += BitDoDado(i);
    if (mascara == 0) plat::Beep(); else Sortear(mascara);
}

void frmGeneral::Sortear(int Mascara) {
    plat::Ampulheta ampulheta;
    if (!modulo_.ResultadoCriado.isEmpty()) {
        // The hidden entry sets all five dice, whatever the mask, without the animation.
        modulo_.Dado = FacesDoResultado(modulo_.ResultadoCriado);
        modulo_.ResultadoCriado.clear();
    } else {
        for (const auto& passo : SortearPassos(*plat::Current().random, Mascara)) {
            for (const PassoDoDado& d : passo) {
                modulo_.Dado[static_cast<size_t>(d.dado)] = d.face;
                Girando(d.dado, d.face, d.x, d.y);
            }
            plat::Sleep(150);
        }
    }
    auto noRolo = [Mascara](int i) { return (Mascara & BitDoDado(i)) != 0; };
    for (int i = 0; i < NumeroDeDados; ++i)
        if (noRolo(i)) Marcado(i);
    plat::Sleep(500);
    for (int i = 0; i < NumeroDeDados; ++i)
        if (noRolo(i)) Pressionado(i);
    plat::Sleep(120);
    for (int i = 0; i < NumeroDeDados; ++i)
        if (noRolo(i)) Cheio(i);
    for (QString& marca : Picture1Tag) marca.clear();
    Habilitar(Command2, false);

    // Spend the leftmost green lamp.
    const int restantes = static_cast<int>(plat::Val(Picture7Tag));
    if (restantes >= 1 && restantes <= 3) {
        Picture7->hDC().BitBlt(XLuz[static_cast<size_t>(3 - restantes)], 0, LadoLuz, LadoLuz, Picture6, LuzVermelha,
                               0, plat::SRCCOPY);
        Picture7->Refresh();
    }
    Picture7Tag = restantes - 1 < 1 ? QString() : QString::number(restantes - 1);
}

// ---- Lamps ----

void frmGeneral::AcenderLuzes() {
    Picture7Tag = QStringLiteral("3");
    for (int x : XLuz) Picture7->hDC().BitBlt(x, 0, LadoLuz, LadoLuz, Picture6, LuzVerde, 0, plat::SRCCOPY);
    Picture7->Refresh();
}

void frmGeneral::ApagarLuzes() {
    Picture7->Line(0, 0, 71, 12, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    for (int x : XLuz) Picture7->hDC().BitBlt(x, 0, LadoLuz, LadoLuz, Picture6, LuzCinza, 0, plat::SRCCOPY);
    Picture7->Refresh();
}

// ---- Choosing and accepting ----

void frmGeneral::CancelarEscolha() {
    Habilitar(Command1, false);
    if (Picture8->isVisibleTo(Picture3)) {
        Picture8->hide();
        Picture8->Refresh();
    }
}

void frmGeneral::Picture3_MouseDown(int, int, int, int Y) {
    if (SemJogo()) return;
    if (Picture8->isVisibleTo(Picture3)) {
        Picture8->hide();
        Picture8->Refresh();
    }
    const std::optional<int> linha = LinhaDoClique(Y);
    const int p = modulo_.partida.JogadorDaVez;
    if (!linha || modulo_.partida.Preenchida(*linha, p)) {
        Habilitar(Command1, false);
        return;
    }
    const int pontos = PontosDaCategoria(*linha, modulo_.Dado, PrimeiraJogada());
    Picture8->move(p * 112 + 165, *linha * 17 + 36);
    Picture8->Line(1, 1, 36, 14, plat::RGB(255, 255, 200), plat::PictureBox::BoxFilled);
    Picture8Tag = MarcaDaEscolha(*linha, pontos);
    ImprimirNumero(*Picture8, pontos, 24, 0);
    Habilitar(Command1, true);
    Picture8->show();
}

void frmGeneral::Command1_Click() {
    Habilitar(Command2, false);
    CancelarEscolha();
    const std::optional<Escolha> escolha = LerMarca(Picture8Tag);
    if (!escolha) return;
    // The choice is consumed, so a second press can't store it again.
    Picture8Tag.clear();
    const int p = modulo_.partida.JogadorDaVez;
    modulo_.partida.Celula(escolha->linha, p) = static_cast<std::int16_t>(escolha->pontos);
    Picture3->SetForeColor(plat::RGB(0, 0, 0));
    ImprimirNumero(*Picture3, escolha->pontos, p * 112 + 189, escolha->linha * 17 + 36);
    ExibirTotal(p);
}

void frmGeneral::Picture8_Click() { Command1_Click(); }

void frmGeneral::Picture9_Click() { CancelarEscolha(); }

void frmGeneral::Picture7_MouseDown(int Button, int Shift, int, int) {
    CancelarEscolha();
    constexpr int Todas = plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask;
    if (Button != plat::vbRightButton || Shift != Todas || SemJogo()) return;
    const QString resposta =
        plat::InputBox(QStringLiteral("Digite os números:"), QStringLiteral("Criar Resultado"), QStringLiteral("66666"));
    std::optional<QString> digitos;
    try {
        digitos = ResultadoAceito(plat::Val(resposta));
    } catch (const plat::Error&) {
        // A number too large for Val names no faces either.
    }
    if (!digitos) {
        plat::Beep();
        return;
    }
    modulo_.ResultadoCriado = *digitos;
    AcenderLuzes();
    Sortear(MascaraTodos);
}

}  // namespace general
