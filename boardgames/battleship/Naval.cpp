// The main window: controls, menus, start-up and shut-down, shots by mouse and keys, the cursor and the About box.
#include "boardgames/battleship/Naval.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "boardgames/battleship/assets/Recursos.h"
#include "controls/Autor.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Recurso.h"
#include "controls/SomRecurso.h"
#include "platform/Caminhos.h"
#include "platform/Cp1252.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace naval {

namespace {

constexpr int LarguraInterior = 626;
constexpr int AlturaInterior = 426;
constexpr int vbKeyF = 70;

// F with Shift, Ctrl and Alt held: the marks of the ships left.
bool EhTeclaOculta(int KeyCode, int Shift) {
    return KeyCode == vbKeyF && Shift == (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
}


// Sees the window's keys before its controls, as the form's key preview did.
}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - Batalha Naval 2.0"); }

Naval::Naval(NavalModulo& modulo)
    : modulo_(modulo), som_(std::make_unique<ctl::SomRecurso>(ctl::OpcoesSom{true, ctl::FalhaSom::Silenciar})) {
    ctl::MolduraFixa(*this, QStringLiteral("Naval"), TituloJanela(),
                     ctl::IconeDeRecurso(recursos::IconePrograma));
    CarregarFiguras();
    CriarControles();
    CriarMenus();
    teclas_ = std::make_unique<ctl::PreVisualizacaoTeclas>(*this, [this](int codigo, int shift, const QKeyEvent& tecla) {
        Form_KeyDown(codigo, shift);
        // Consumed once handled, so a key passed up to the parents is not seen twice.
        if (EhTeclaOculta(codigo, shift)) return true;
        // Keys held with Ctrl or Alt type no character; with Alt they open the menus.
        if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier) || tecla.text().isEmpty()) return false;
        Form_KeyPress(plat::Asc(tecla.text()));
        return true;
    });
}

Naval::~Naval() = default;

void Naval::CarregarFiguras() {
    Picture2 = ctl::FiguraDeRecurso(recursos::FiguraNavios);
    Picture3 = ctl::FiguraDeRecurso(recursos::FiguraOndas);
    Picture4 = ctl::FiguraDeRecurso(recursos::FiguraCaveira);
    Picture5 = ctl::FiguraDeRecurso(recursos::FiguraMascara);
    Picture6 = ctl::FiguraDeRecurso(recursos::FiguraBandeira);
    try {
        Mira = plat::LoadResPicture(QStringLiteral("101"), plat::ResPictureKind::Cursor).ToCursor();
    } catch (const plat::Error&) {
        Mira = QCursor(Qt::CrossCursor);
    }
}

void Naval::CriarControles() {
    Fundo = ctl::FundoDaJanela(*this, {LarguraInterior, AlturaInterior});
    connect(Fundo, &plat::PictureBox::DblClick, this, &Naval::Form_DblClick);

    for (int i = 0; i < Tabuleiros; ++i) {
        auto* quadro = new plat::PictureBox(Fundo);
        quadro->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        quadro->SetBorderStyle(plat::PictureBox::vbBSNone);
        quadro->SetScaleMode(plat::PictureBox::vbPixels);
        quadro->setGeometry(24, i == 0 ? 8 : 216, 578, 194);
        quadro->setMouseTracking(true);
        connect(quadro, &plat::PictureBox::MouseDown, this,
                [this, i](int b, int s, double x, double y) { Picture1_MouseDown(i, b, s, x, y); });
        connect(quadro, &plat::PictureBox::MouseMove, this,
                [this, i](int b, int s, double x, double y) { Picture1_MouseMove(i, b, s, x, y); });
        Picture1[static_cast<std::size_t>(i)] = quadro;
    }
}

void Naval::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "menuJogo", QStringLiteral("&Jogo"));
    QAction* novo = ctl::ItemDeMenu(jogo, "menuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2);
    connect(novo, &QAction::triggered, this, &Naval::menuJogoNovo_Click);
    ctl::SeparadorDeMenu(jogo, "menuJogoSeparador");
    connect(ctl::ItemDeMenu(jogo, "menuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this, &Naval::menuJogoSair_Click);
    QMenu* ajuda = ctl::MenuDaBarra(*this, "menuAjuda", QStringLiteral("Aj&uda"));
    connect(ctl::ItemDeMenu(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Naval::menuAjudaAutor_Click);
}

QAction* Naval::Acao(const QString& nome) const { return ctl::AcaoPorNome(*this, nome); }

// ---- Start-up and shut-down ----

void Naval::Form_Load() {
    NovoJogo();
    ctl::FixarInterior(*this, {LarguraInterior, AlturaInterior});
    ctl::CentrarNaTela(*this);
    show();
}

void Naval::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Naval::Form_Unload() {
    PararSom();
    ctl::Autor::Descarregar();
}

void Naval::menuJogoNovo_Click() { NovoJogo(); }
void Naval::menuJogoSair_Click() { close(); }

void Naval::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Batalha Naval");
    programa.Major = 2;
    programa.Minor = 0;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

void Naval::Form_DblClick() { menuAjudaAutor_Click(); }

// ---- A new game ----

void Naval::NovoJogo() {
    PararSom();
    DistribuirFrotas(modulo_, *plat::Current().random, *plat::Current().clock);
    LimparTela();
    ExibirVez();
}

// ---- Shots ----

void Naval::Picture1_MouseDown(int Index, int, int, double X, double Y) {
    const Tiro tiro = Atirar(modulo_, *plat::Current().random, Index, X, Y);
    switch (tiro.efeito) {
    case Efeito::SemJogo: return;
    case Efeito::ForaDaVez:
        plat::MsgBox(QStringLiteral("Não é a sua vez de jogar!"), plat::vbInformation | plat::vbOKOnly,
                     QStringLiteral("Atenção"));
        return;
    case Efeito::JaAtirado: plat::Beep(); return;
    case Efeito::Agua:
        Som(tiro.som);
        ExibirVazio(Index, tiro.x0, tiro.y0);
        break;
    case Efeito::Acerto: {
        Som(tiro.som);
        ExibirNavio(Index, tiro.x0, tiro.y0, tiro.origemX, tiro.origemY);
        if (tiro.afundou) {
            plat::Sleep(100);
            plat::PictureBox& quadro = *Picture1[static_cast<std::size_t>(Index)];
            const int f = tiro.inicioNavio;
            quadro.PaintPicture(Picture2, f + 2, tiro.y0 + 2, tiro.afundadoLargura, 62, tiro.afundadoOrigemX,
                                tiro.origemY + 2, tiro.afundadoLargura, 62);
            quadro.Line(f + 2, tiro.y0 + 1, f + tiro.afundadoLargura + 3, tiro.y0 + 1, plat::vbButtonShadow);
        }
        if (tiro.venceu) {
            FimDeJogo(Index);
            return;
        }
        break;
    }
    }
    ExibirVez();
}

void Naval::FimDeJogo(int tabuleiro) {
    Som(QStringLiteral("FIM"));
    plat::PictureBox& outro = *Picture1[static_cast<std::size_t>(1 - tabuleiro)];
    for (const QPoint& celula : PartesRestantes(modulo_, 1 - tabuleiro))
        outro.PaintPicture(Picture6, LarguraCelula * celula.x() + 2, AlturaCelula * celula.y() + 2, 70, 62, 1, 2, 70,
                           62);
    plat::PictureBox& vencido = *Picture1[static_cast<std::size_t>(tabuleiro)];
    vencido.PaintPicture(Picture5, 226, 4, 0, 0, 0, 0, 0, 0, plat::SRCAND);
    vencido.PaintPicture(Picture4, 226, 4, 0, 0, 0, 0, 0, 0, plat::SRCPAINT);
}

// ---- Keys ----

void Naval::Form_KeyPress(int KeyAscii) {
    if (!modulo_.JogoEmAndamento || KeyAscii <= 0 || KeyAscii > 255) return;
    const auto celula = CelulaDaLetra(plat::UCase(QString(plat::Chr(KeyAscii))));
    if (!celula) return;
    Picture1_MouseDown(modulo_.TabuleiroDaVez, plat::vbLeftButton, 0, LarguraCelula * celula->x(),
                       AlturaCelula * celula->y());
}

void Naval::Form_KeyDown(int KeyCode, int Shift) {
    if (!EhTeclaOculta(KeyCode, Shift)) return;
    for (int b = 0; b < Tabuleiros; ++b) {
        plat::PictureBox& quadro = *Picture1[static_cast<std::size_t>(b)];
        for (const QPoint& celula : PartesRestantes(modulo_, b))
            quadro.Circle(LarguraCelula * celula.x() + 20, AlturaCelula * celula.y() + 8, 3, plat::RGB(255, 0, 0));
    }
}

// ---- The aiming cursor ----

void Naval::Picture1_MouseMove(int Index, int, int, double X, double Y) {
    plat::PictureBox& quadro = *Picture1[static_cast<std::size_t>(Index)];
    // A board whose pointer was set shows the aiming cursor; the default pointer is the unset one.
    const bool comMira = quadro.testAttribute(Qt::WA_SetCursor);
    if (MiraSobre(modulo_, Index, X, Y)) {
        if (!comMira) quadro.setCursor(Mira);
    } else if (comMira) {
        quadro.unsetCursor();
    }
}

}  // namespace naval
