// The main window: surfaces, menus, start-up and shut-down, the deal and memorise phase, clicks, keys and pointer.
#include "solo/memory/Varaduz.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Recurso.h"
#include "controls/SomRecurso.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "solo/memory/assets/Recursos.h"

namespace varaduz {

namespace {

constexpr int LarguraInterior = 617;
constexpr int AlturaInterior = 425;
constexpr int vbKeyF = 70;

bool EhTeclaNumeros(int KeyCode, int Shift) {
    return KeyCode == vbKeyF && Shift == (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
}

// Sees the window's keys before its controls, as the form's key preview did.
}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - Jogo da Memória 2.0"); }

frmVaraduz::frmVaraduz(VaraduzModulo& modulo)
    : modulo_(modulo), som_(std::make_unique<ctl::SomRecurso>(ctl::OpcoesSom{true, ctl::FalhaSom::Silenciar})) {
    ctl::MolduraFixa(*this, QStringLiteral("frmVaraduz"), TituloJanela(), ctl::IconeDeRecurso(recursos::IconeArquivo));
    CriarControles();
    CriarMenus();
    Timer1.SetInterval(100);
    Timer1.SetOnTimer([this] { Timer1_Timer(); });
    teclas_ = std::make_unique<ctl::PreVisualizacaoTeclas>(*this, [this](int codigo, int shift, const QKeyEvent& tecla) {
        Form_KeyDown(codigo, shift);
        return EhTeclaNumeros(codigo, shift);
    });
}

frmVaraduz::~frmVaraduz() = default;

void frmVaraduz::CriarControles() {
    Fundo = ctl::FundoDaJanela(*this, {LarguraInterior, AlturaInterior});
    Fundo->setMouseTracking(true);
    connect(Fundo, &plat::PictureBox::MouseDown, this, &frmVaraduz::Form_MouseDown);
    connect(Fundo, &plat::PictureBox::MouseMove, this, &frmVaraduz::Form_MouseMove);

    Picture1 = new plat::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetBorderStyle(plat::PictureBox::vbBSNone);
    Picture1->SetScaleMode(plat::PictureBox::vbPixels);
    Picture1->setFixedSize(296, 132);
    Picture1->hide();
}

void frmVaraduz::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "menuJogo", QStringLiteral("&Jogo"));
    connect(ctl::ItemDeMenu(jogo, "menuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2), &QAction::triggered, this,
            &frmVaraduz::menuJogoNovo_Click);
    ctl::SeparadorDeMenu(jogo, "menuJogoSeparador");
    connect(ctl::ItemDeMenu(jogo, "menuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &frmVaraduz::menuJogoSair_Click);
    QMenu* ajuda = ctl::MenuDaBarra(*this, "menuAjuda", QStringLiteral("Aj&uda"));
    connect(ctl::ItemDeMenu(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &frmVaraduz::menuAjudaAutor_Click);
}

QAction* frmVaraduz::Acao(const QString& nome) const { return ctl::AcaoPorNome(*this, nome); }

void frmVaraduz::Habilitar(bool habilitado) {
    setEnabled(habilitado);
    // A disabled window's menu commands and their shortcuts are refused as well.
    for (QAction* acao : findChildren<QAction*>()) acao->setEnabled(habilitado);
}

// ---- Start-up and shut-down ----

void frmVaraduz::Form_Load() {
    plat::Randomize(plat::Timer());
    som_->Ligar(true);
    ctl::FixarInterior(*this, {LarguraInterior, AlturaInterior});
    ctl::CentrarNaTela(*this);
    NovoJogo();
}

void frmVaraduz::closeEvent(QCloseEvent* event) {
    // A window disabled for the memorise phase refuses to close, as every disabled window does.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void frmVaraduz::Form_Unload() {
    Timer1.SetEnabled(false);
    ctl::Autor::Descarregar();
    PararSom();
}

void frmVaraduz::menuJogoNovo_Click() { NovoJogo(); }
void frmVaraduz::menuJogoSair_Click() { close(); }

void frmVaraduz::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Jogo da Memória");
    programa.Major = 2;
    programa.Minor = 0;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

// ---- Sound ----

void frmVaraduz::Som(const QString& nome) { som_->Tocar(nome, QStringLiteral("SOM")); }

void frmVaraduz::PararSom() {
    if (som_->Ligado()) som_->Parar();
}

bool frmVaraduz::SemSom() const { return !som_->Ligado(); }

// ---- The deal and the memorise phase ----

void frmVaraduz::NovoJogo() {
    plat::Random& random = *plat::Current().random;
    random.Randomize(plat::Timer());
    Distribuir(modulo_, random);
    PararSom();
    Fundo->Line(0, 0, LarguraInterior, AlturaInterior, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    show();
    Fundo->Line(32, 32, 609, 417, plat::vb3DHighlight, plat::PictureBox::Box);
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row)
            DesenharCarta(OrigemX(col), OrigemY(row), Figura(modulo_.Casa(col, row) + modulo_.Conjunto), 72);
    modulo_.Contador = 0;
    Habilitar(false);
    Fundo->Line(31, 9, 609, 23, plat::vbButtonShadow, plat::PictureBox::Box);
    Fundo->Line(609, 9, 609, 23, plat::vb3DHighlight);
    Fundo->Line(31, 23, 609, 23, plat::vb3DHighlight);
    Fundo->Refresh();
    Timer1.SetEnabled(true);
}

void frmVaraduz::Timer1_Timer() {
    ++modulo_.Contador;
    if (modulo_.Contador < TicksMemorizar) {
        const int c = modulo_.Contador;
        Fundo->Line(9 * c + 23, 10, 9 * c + 32, 22, plat::vbHighlight, plat::PictureBox::BoxFilled);
        return;
    }
    Timer1.SetEnabled(false);
    Fundo->Line(31, 9, 609, 23, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    LimparTela();
    Habilitar(true);
    // The disabled window took no moves, and the pointer may rest where it came during the phase.
    const QPoint ponteiro = Fundo->mapFromGlobal(plat::Current().pointer->CursorPos());
    Form_MouseMove(0, 0, ponteiro.x(), ponteiro.y());
    modulo_.Inicio = plat::Current().clock->MonotonicMs();
    Som(QStringLiteral("INICIO"));
}

// ---- Clicks, keys and the pointer ----

void frmVaraduz::Form_MouseDown(int, int, double X, double Y) {
    if (!isEnabled()) return;
    if (const auto carta = CartaEm(X, Y)) ExibirFigura(LarguraCarta * carta->col, AlturaCarta * carta->row);
}

void frmVaraduz::Form_MouseMove(int, int, double X, double Y) {
    // The pointer the window set is the hand; the default pointer is the unset one.
    const bool comMao = Fundo->testAttribute(Qt::WA_SetCursor);
    const auto carta = CartaEm(X, Y);
    if (carta && !FaceParaCima(modulo_.Casa(carta->col, carta->row))) {
        if (!comMao) Fundo->setCursor(ctl::CursorMao());
    } else if (comMao) {
        Fundo->unsetCursor();
    }
}

void frmVaraduz::Form_KeyDown(int KeyCode, int Shift) {
    if (!isEnabled() || !EhTeclaNumeros(KeyCode, Shift)) return;
    plat::Font fonte;
    fonte.name = QStringLiteral("Arial");
    fonte.size = 10;
    Fundo->SetFont(fonte);
    Fundo->SetForeColor(plat::RGB(0, 0, 0));
    for (int col = 0; col < Colunas; ++col)
        for (int row = 0; row < Linhas; ++row) {
            Fundo->SetCurrentX(OrigemX(col));
            Fundo->SetCurrentY(OrigemY(row));
            Fundo->Print(NumeroImpresso(modulo_.Casa(col, row)));
        }
    Fundo->Refresh();
}

}  // namespace varaduz
