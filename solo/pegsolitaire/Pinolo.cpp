// The peg-solitaire main window: start-up, exit, drawing the board and its pegs, the clicks and the animation.
#include "controls/Recurso.h"
#include "solo/pegsolitaire/Pinolo.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

#include <cmath>

#include "controls/CommonDialogCls.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/ConfiguracaoPinolo.h"
#include "solo/pegsolitaire/Personalizados.h"
#include "solo/pegsolitaire/assets/Recursos.h"

namespace pinolo {

namespace {

constexpr int LarguraArea = 281;
constexpr int AlturaArea = 274;
constexpr int LadoQuadro = 22;

plat::PictureBox* NovaCaixa(QWidget* pai, const char* nome, int largura, int altura) {
    auto* caixa = new plat::PictureBox(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa->SetScaleMode(plat::PictureBox::vbPixels);
    caixa->SetBackColor(plat::vbButtonFace);
    caixa->setFixedSize(largura, altura);
    return caixa;
}

// round(x), halves to even.
int Arredondar(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

Pinolo::Pinolo(PinoloModulo& modulo) : modulo_(modulo) {
    QIcon icone;
    for (const recursos::Recurso& r : recursos::IconesJanela) icone.addPixmap(ctl::PixmapDeRecurso(r.nome));
    ctl::MolduraFixa(*this, QStringLiteral("Pinolo"), TituloJanela(), icone);
    CriarControles();
    CriarMenus();
}

Pinolo::~Pinolo() = default;

void Pinolo::CriarControles() {
    Superficie = NovaCaixa(this, "Superficie", LarguraArea, AlturaArea);
    Superficie->setMouseTracking(true);
    setCentralWidget(Superficie);
    connect(Superficie, &plat::PictureBox::MouseDown, this, &Pinolo::Form_MouseDown);
    connect(Superficie, &plat::PictureBox::MouseMove, this, &Pinolo::Form_MouseMove);

    Picture1 = NovaCaixa(this, "Picture1", recursos::Pedras.largura, recursos::Pedras.altura);
    Picture1->hide();
    const QImage folha = ctl::ImagemOpacaDeRecurso(recursos::Pedras.nome);
    Picture1->hDC().BitBlt(0, 0, folha.width(), folha.height(), folha, 0, 0, plat::SRCCOPY);

    // Disabled in the original: clicks go through it to the board.
    Picture2 = NovaCaixa(Superficie, "Picture2", LadoQuadro, LadoQuadro);
    Picture2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Picture2->hide();

    Timer1 = std::make_unique<plat::TimerControl>([this] { Timer1_Timer(); });
    Timer1->SetInterval(250);
    Timer1->SetEnabled(false);
}

bool Pinolo::Form_Load() {
    if (!LerCFG(modulo_)) return false;
    modulo_.CaminhoPersonalizados = plat::ArquivoDoJogador(NomeArquivoPers);
    CarregarPersonalizados(modulo_, Padroes());
    PreencherPersonalizados();
    // Seeded before the first deal, so that a stored random layout differs from one start to the next.
    plat::Randomize(plat::Timer());
    NovoJogo();
    AniHold();
    ctl::FixarInterior(*this, {LarguraArea, AlturaArea});
    ctl::CentrarNaTela(*this);
    show();
    return true;
}

void Pinolo::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Pinolo::Form_Unload() {
    Timer1->SetEnabled(false);
    // A store that refuses the settings is reported; the window still closes.
    if (!SalvarCFG(modulo_)) ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
    dialogo_.reset();
}

CommonDialogCls& Pinolo::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

// ---- The board ----

void Pinolo::NovoJogo() {
    modulo_.jogo.casas = Cruz();
    DesenharTela(plat::vbButtonShadow, plat::vb3DHighlight, plat::vbButtonFace);
    AtribuirCor(modulo_.CorPedra);
    SuavizarBorda();
    switch (modulo_.TipoJogo) {
    case LayoutPadrao: JogoPadrao(); break;
    case LayoutDiamante: JogoDiamante(); break;
    case LayoutPiramide: JogoPiramide(); break;
    case LayoutAleatorio: JogoAleatorio(); break;
    case LayoutPersonalizado: JogoPersonalizado(); break;
    default: break;
    }
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) DesenharPedra(c, r);
    AniHold();
}

void Pinolo::JogoPadrao() { pinolo::JogoPadrao(modulo_.jogo.casas); }
void Pinolo::JogoDiamante() { pinolo::JogoDiamante(modulo_.jogo.casas); }
void Pinolo::JogoPiramide() { pinolo::JogoPiramide(modulo_.jogo.casas); }
void Pinolo::JogoAleatorio() { pinolo::JogoAleatorio(modulo_.jogo.casas, *plat::Current().random); }
void Pinolo::JogoPersonalizado() { modulo_.jogo.casas = LerRegistro(modulo_.Personalizados, modulo_.PersAtual).casas; }

void Pinolo::DesenharTela(plat::OleColor sombra, plat::OleColor luz, plat::OleColor face) {
    Superficie->Line(31, 31, 257, 257, Superficie->BackColor(), plat::PictureBox::BoxFilled);
    static constexpr std::array<QPoint, 12> contorno = {{{96, 32}, {192, 32}, {192, 96}, {256, 96}, {256, 192},
                                                        {192, 192}, {192, 256}, {96, 256}, {96, 192}, {32, 192},
                                                        {32, 96}, {96, 96}}};
    for (const auto& [cor, d] : {std::pair{sombra, 1}, {luz, -1}, {face, 0}})
        for (size_t i = 0; i < contorno.size(); ++i) {
            const QPoint a = contorno[i] + QPoint(d, d);
            const QPoint b = contorno[(i + 1) % contorno.size()] + QPoint(d, d);
            Superficie->Line(a.x(), a.y(), b.x(), b.y(), cor);
            Superficie->PSet(b.x(), b.y(), cor);
        }
}

void Pinolo::DesenharPedra(int c, int r) {
    const int x0 = 32 * c, y0 = 32 * r;
    switch (modulo_.jogo.casas(c, r)) {
    case FuroVazio:
        Superficie->Line(x0 + 5, y0 + 5, x0 + 26, y0 + 26, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        Superficie->Circle(x0 + 16, y0 + 16, 8, plat::vbButtonShadow);
        Superficie->Circle(x0 + 15, y0 + 15, 8, plat::vb3DHighlight);
        break;
    case Pedra:
        Superficie->hDC().BitBlt(x0 + 5, y0 + 5, LadoQuadro, LadoQuadro, Picture1->Image(), 66, 0, plat::SRCCOPY);
        Superficie->update();
        break;
    default: break;
    }
}

void Pinolo::AtribuirCor(std::int32_t cor) {
    const plat::OleColor valor = static_cast<plat::OleColor>(cor);
    const double R = valor & 0xFF, G = (valor >> 8) & 0xFF, B = (valor >> 16) & 0xFF;
    QImage& folha = Picture1->Image();
    for (int x = 0; x < LadoQuadro; ++x)
        for (int y = 0; y < 3 * LadoQuadro; ++y) {
            const QRgb p = folha.pixel(x, y);
            if ((p & 0xFFFFFF) == 0) continue;
            const double r = qRed(p);
            folha.setPixel(x + 44, y,
                           qRgb(Arredondar(r / 255 * R), std::min(255, Arredondar(r / 255 * G) + qGreen(p)),
                                std::min(255, Arredondar(r / 255 * B) + qBlue(p))));
        }
    Picture1->Line(66, 0, 87, 65, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    for (int k = 0; k <= 2; ++k) {
        const int y0 = LadoQuadro * k;
        Picture1->Circle(77, y0 + 11, 8, plat::vbButtonShadow);
        Picture1->Circle(76, y0 + 10, 8, plat::vb3DHighlight);
        const QImage fonte = folha.copy(22, y0, 44, LadoQuadro);
        plat::RasterCanvas& dc = Picture1->hDC();
        dc.BitBlt(66, y0, LadoQuadro, LadoQuadro, fonte, 0, 0, plat::SRCAND);
        dc.BitBlt(66, y0, LadoQuadro, LadoQuadro, fonte, LadoQuadro, 0, plat::SRCPAINT);
    }
}

void Pinolo::SuavizarBorda() {
    const plat::OleColor fundo = static_cast<plat::OleColor>(Superficie->Point(0, 0));
    const int R0 = fundo & 0xFF, G0 = (fundo >> 8) & 0xFF, B0 = (fundo >> 16) & 0xFF;
    QImage& folha = Picture1->Image();
    auto preto = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < folha.width() && y < folha.height() && (folha.pixel(x, y) & 0xFFFFFF) == 0;
    };
    for (int x = 22; x <= 43; ++x)
        for (int y = 0; y < 3 * LadoQuadro; ++y) {
            if (!preto(x, y)) continue;
            if (preto(x - 1, y) && preto(x + 1, y) && preto(x, y - 1) && preto(x, y + 1)) continue;
            const QRgb c = folha.pixel(x + 44, y);
            folha.setPixel(x + 44, y,
                           qRgb((2 * qRed(c) + R0) / 3, (2 * qGreen(c) + G0) / 3, (2 * qBlue(c) + B0) / 3));
        }
}

// ---- Clicks and the pointer ----

void Pinolo::Form_MouseDown(int, int, double X, double Y) {
    const Clique k = Clicar(modulo_.jogo, static_cast<int>(X), static_cast<int>(Y));
    switch (k.tipo) {
    case Clique::Nada: break;
    case Clique::Soltar: AniHold(); break;
    case Clique::Selecionar: AniReset(); break;
    case Clique::Pular:
        DesenharPedra(k.pc, k.pr);
        DesenharPedra(k.c, k.r);
        DesenharPedra(k.sc, k.sr);
        AniHold();
        modulo_.jogo.ColunaSelecionada = k.c;
        modulo_.jogo.LinhaSelecionada = k.r;
        AniReset();
        VerFim();
        break;
    }
}

void Pinolo::Form_MouseMove(int, int, double X, double Y) {
    int c = 0, r = 0;
    const Jogo& jogo = modulo_.jogo;
    if (!CelulaSob(static_cast<int>(X), static_cast<int>(Y), c, r) || !jogo.TemSelecao()) return;
    const bool alvo = PodePular(jogo.casas, jogo.ColunaSelecionada, jogo.LinhaSelecionada, c, r);
    if (alvo != maoAtiva_) DefinirMao(alvo);
}

void Pinolo::DefinirMao(bool mao) {
    maoAtiva_ = mao;
    if (mao) Superficie->setCursor(ctl::CursorMao());
    else Superficie->unsetCursor();
}

// ---- Animation and the end ----

void Pinolo::AniReset() {
    Picture2->hide();
    Superficie->Refresh();
    Picture2->move(32 * modulo_.jogo.ColunaSelecionada + 5, 32 * modulo_.jogo.LinhaSelecionada + 5);
    Timer1->SetEnabled(false);
    modulo_.QuadroAnimacao = 1;
    modulo_.PassoAnimacao = 1;
    Timer1->SetEnabled(true);
    Picture2->show();
    Timer1_Timer();
}

void Pinolo::Timer1_Timer() {
    Picture2->hDC().BitBlt(0, 0, LadoQuadro, LadoQuadro, Picture1->Image(), 66, LadoQuadro * modulo_.QuadroAnimacao,
                           plat::SRCCOPY);
    Picture2->update();
    modulo_.QuadroAnimacao += modulo_.PassoAnimacao;
    if (modulo_.QuadroAnimacao > 2) {
        modulo_.QuadroAnimacao = 1;
        modulo_.PassoAnimacao = -1;
    } else if (modulo_.QuadroAnimacao < 0) {
        modulo_.QuadroAnimacao = 1;
        modulo_.PassoAnimacao = 1;
    }
}

void Pinolo::AniHold() {
    Timer1->SetEnabled(false);
    Picture2->hide();
    modulo_.jogo.ColunaSelecionada = modulo_.jogo.LinhaSelecionada = -1;
    DefinirMao(false);
}

void Pinolo::VerFim() {
    if (ExisteJogada(modulo_.jogo.casas)) return;
    AniHold();
    plat::MsgBox(MensagemFim(ContarPedras(modulo_.jogo.casas)), plat::vbInformation, QStringLiteral("Fim de Jogo"));
}

}  // namespace pinolo
