// The morris main window frmZudaro: start-up, new game, the blink of the selection, the menus and the end.
#include "boardgames/morris/Zudaro.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>

#include "boardgames/morris/Jogadores.h"
#include "boardgames/morris/assets/Recursos.h"
#include "controls/Autor.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Recurso.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace zudaro {

namespace {

// The drawing area the window keeps below its menu bar in the normal state.
constexpr int LarguraArea = 640;
constexpr int AlturaArea = 443;



plat::PictureBox* NovaSuperficie(QWidget* pai, const char* nome) {
    auto* caixa = new plat::PictureBox(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa->SetScaleMode(plat::PictureBox::vbPixels);
    caixa->SetBackColor(plat::vbButtonFace);
    return caixa;
}

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich  - ") + QString::fromLatin1(TituloPrograma); }

frmZudaro::frmZudaro(ZudaroModulo& modulo) : modulo_(modulo) {
    ctl::MolduraFixa(*this, QStringLiteral("frmZudaro"), TituloJanela(),
                     ctl::IconeDeRecursos(recursos::Icones));
    CarregarFiguras();
    CriarControles();
    CriarMenus();
}

frmZudaro::~frmZudaro() = default;

void frmZudaro::CarregarFiguras() {
    Picture1 = ctl::ImagemOpacaDeRecurso(recursos::Textura);
    Picture2 = ctl::ImagemOpacaDeRecurso(recursos::Pecas);
    Picture3 = ctl::ImagemOpacaDeRecurso(recursos::MascaraPeca);
    Picture4 = ctl::ImagemOpacaDeRecurso(recursos::PecasPequenas);
    // The control is wider than the picture: its area from x = 272 keeps what the mill picture covers.
    Picture7 = QImage(3 * recursos::LarguraMoinho, recursos::AlturaMoinho, QImage::Format_RGB32);
    Picture7.fill(Qt::black);
    const QImage moinho = ctl::ImagemOpacaDeRecurso(recursos::Moinho);
    plat::RasterCanvas(Picture7).BitBlt(0, 0, moinho.width(), moinho.height(), moinho, 0, 0, plat::SRCCOPY);
    Picture5 = QImage(431, 431, QImage::Format_RGB32);
    Picture5.fill(plat::ToQColor(plat::vbButtonFace));
    Picture8 = QImage(recursos::LarguraPeca, recursos::AlturaPeca, QImage::Format_RGB32);
    Picture8.fill(plat::ToQColor(plat::vbButtonFace));
}

void frmZudaro::CriarControles() {
    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("centro"));
    setCentralWidget(centro);

    Superficie = NovaSuperficie(centro, "Superficie");
    Superficie->setGeometry(0, 0, LarguraArea, AlturaArea);
    Superficie->setMouseTracking(true);
    connect(Superficie, &plat::PictureBox::MouseDown, this, [this](int b, int s, double x, double y) {
        Form_MouseDown(b, s, static_cast<int>(x), static_cast<int>(y));
    });
    connect(Superficie, &plat::PictureBox::MouseMove, this, [this](int b, int s, double x, double y) {
        Form_MouseMove(b, s, static_cast<int>(x), static_cast<int>(y));
    });

    // The marker lets clicks and hovering through to the board under it.
    Picture6 = NovaSuperficie(Superficie, "Picture6");
    Picture6->setGeometry(0, 0, recursos::LarguraPeca, recursos::AlturaPeca);
    Picture6->setAttribute(Qt::WA_TransparentForMouseEvents);
    Picture6->hide();

    Timer1 = std::make_unique<plat::TimerControl>([this] { Timer1_Timer(); });
    Timer1->SetInterval(350);
    Timer1->SetEnabled(false);
}

void frmZudaro::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "menuJogo", QStringLiteral("&Jogo"));
    QAction* novo = jogo->addAction(QStringLiteral("&Novo"), this, &frmZudaro::menuJogoNovo_Click);
    novo->setObjectName(QStringLiteral("menuJogoNovo"));
    novo->setShortcut(QKeySequence(Qt::Key_F2));
    jogo->addSeparator();
    QAction* sair = jogo->addAction(QStringLiteral("Sai&r"), this, &frmZudaro::menuJogoSair_Click);
    sair->setObjectName(QStringLiteral("menuJogoSair"));

    QMenu* ajuda = ctl::MenuDaBarra(*this, "menuAjuda", QStringLiteral("Aj&uda"));
    QAction* autor = ajuda->addAction(QStringLiteral("&Autor"), this, &frmZudaro::menuAjudaAutor_Click);
    autor->setObjectName(QStringLiteral("menuAjudaAutor"));
}

QAction* frmZudaro::Acao(const QString& nome) const { return findChild<QAction*>(nome); }

// ---- Start-up ----

void frmZudaro::Form_Load() {
    plat::Services& servicos = plat::Current();
    const plat::Screen& tela = *servicos.screen;
    const bool normal = tela.HeightPixels() > 480;
    const int menu = menuBar()->sizeHint().height();
    if (normal) {
        setFixedSize(LarguraArea, AlturaArea + menu);
        // Centred by the outer size, the classic frame's borders and caption included.
        const int largura = LarguraArea + plat::MolduraLargura();
        const int altura = AlturaArea + menu + plat::MolduraAltura();
        move((tela.WidthPixels() - largura) / 2, (tela.HeightPixels() - altura) / 2);
    }

    plat::Randomize(static_cast<double>(plat::Timer()));
    modulo_.jogo.JogoEmAndamento = false;
    Tabuleiro();

    if (normal) show(); else showMaximized();
    plat::DepoisDaPrimeiraPintura(this, [this] { menuJogoNovo_Click(); });
}

void frmZudaro::NovoJogo() {
    Jogo& jogo = modulo_.jogo;
    // The board is reset first so that Tabuleiro also wipes the old names and reserves.
    IniciarJogo(jogo, plat::Rnd());
    Tabuleiro();
    Picture6Tag.clear();
    for (int p = 0; p <= 1; ++p)
        for (int k = 0; k < PecasPorJogador; ++k) {
            const Canto c = CelulaReserva(p, k);
            DesenharPeca(p, c.x, c.y);
        }
    NomeVez(jogo.Vez);
    SelecionarIniciado();
    jogo.JogoEmAndamento = true;
    Superficie->update();
}

// ---- Blink ----

void frmZudaro::Timer1_Timer() {
    if (Timer1Tag == QLatin1String("0")) {
        Timer1Tag = QStringLiteral("1");
        const int L = Picture6->x();
        plat::RasterCanvas& dc = Picture6->hDC();
        if (L < 100 || L > 530)
            Picture6->Line(0, 0, 54, 55, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        else
            dc.BitBlt(0, 0, recursos::LarguraPeca, recursos::AlturaPeca, Picture8, 0, 0, plat::SRCCOPY);
        const int cor = modulo_.CorJogador[static_cast<size_t>(modulo_.jogo.Vez)];
        constexpr int lado = recursos::LadoPequena;
        dc.BitBlt(11, 11, lado, lado, Picture4, recursos::MascaraPequenaX, 0, plat::SRCAND);
        dc.BitBlt(11, 11, lado, lado, Picture4, lado * cor, 0, plat::SRCPAINT);
    } else {
        Timer1Tag = QStringLiteral("0");
        Picture6->Cls();
    }
    Picture6->Refresh();
}

void frmZudaro::OffTimer() {
    if (!Timer1->Enabled()) return;
    Timer1->SetEnabled(false);
    Picture6->hide();
    Picture6->Refresh();
}

// ---- Menus ----

void frmZudaro::menuJogoNovo_Click() {
    Jogadores dialogo(modulo_, Picture4, [this] { NovoJogo(); }, this);
    jogadores_ = &dialogo;
    plat::ShowModal(&dialogo, this);
    jogadores_ = nullptr;
}

void frmZudaro::menuJogoSair_Click() { close(); }

void frmZudaro::menuAjudaAutor_Click() {
    ctl::Autor::Mostrar(this, {.Title = QStringLiteral("Zudaro"), .Major = 2, .Minor = 0, .Anos = QStringLiteral("2024")});
}

// ---- End ----

void frmZudaro::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmZudaro::Form_Unload() {
    ctl::Autor::Descarregar();
    if (jogadores_) jogadores_->reject();
    Timer1->SetEnabled(false);
}

void frmZudaro::DefinirMao(bool mao) {
    if (mao == maoAtiva_) return;
    maoAtiva_ = mao;
    if (mao) Superficie->setCursor(ctl::CursorMao()); else Superficie->unsetCursor();
}

}  // namespace zudaro
