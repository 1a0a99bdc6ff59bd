// The main window: the tiles made from one template, the board's rule, menus, the clock, moves, the win and the
// style switch.
#include "solo/fifteen/Sortilo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Recurso.h"
#include "controls/PropertyBag.h"
#include "controls/XPButtonCtl.h"
#include "platform/Caminhos.h"
#include "platform/Font.h"
#include "platform/PictureBox.h"
#include "solo/fifteen/ConfiguracaoSortilo.h"
#include "solo/fifteen/Regras.h"
#include "solo/fifteen/assets/Recursos.h"

namespace sortilo {

namespace {

constexpr int LarguraInterior = 209;
constexpr int AlturaInterior = 253;
constexpr int LadoPeca = 48;
constexpr int vbKeyF = 70;

bool EhTeclaArrumar(int KeyCode, int Shift) {
    return KeyCode == vbKeyF && Shift == (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask);
}

// Tile 1 as it stands in the design; tiles 2 to 15 are made from it at run time.
ctl::PropertyBag DesenhoPeca() {
    plat::Font fonte;
    fonte.name = QStringLiteral("Times New Roman");
    fonte.size = 20.25;
    fonte.bold = true;
    auto cor = [](plat::OleColor c) { return QVariant::fromValue(static_cast<qint64>(c)); };
    return ctl::PropertyBag{
        {QStringLiteral("BTYPE"), 2},
        {QStringLiteral("TX"), QString()},
        {QStringLiteral("ENAB"), true},
        {QStringLiteral("FONT"), QVariant::fromValue(fonte)},
        {QStringLiteral("COLTYPE"), 1},
        {QStringLiteral("FOCUSR"), false},
        {QStringLiteral("BCOL"), cor(plat::RGB(255, 255, 255))},
        {QStringLiteral("BCOLO"), cor(plat::RGB(255, 255, 255))},
        {QStringLiteral("FCOL"), cor(plat::RGB(0, 0, 0))},
        {QStringLiteral("FCOLO"), cor(plat::RGB(0, 0, 255))},
        {QStringLiteral("MCOL"), cor(plat::RGB(192, 192, 192))},
        {QStringLiteral("MPTR"), 0},
        {QStringLiteral("UMCOL"), true},
        {QStringLiteral("SOFT"), false},
        {QStringLiteral("PICPOS"), 0},
        {QStringLiteral("NGREY"), false},
        {QStringLiteral("FX"), 0},
        {QStringLiteral("CHECK"), false},
        {QStringLiteral("VALUE"), false},
    };
}

// Sees the window's keys before the focused tile, as the form's key preview did.
}  // namespace

frmSortilo::frmSortilo(SortiloModulo& modulo) : modulo_(modulo) {
    ctl::MolduraFixa(*this, QStringLiteral("frmSortilo"), TituloPrograma, ctl::IconeDeRecurso(recursos::IconeArquivo));
    CriarControles();
    CriarMenus();
    Timer1.SetInterval(1000);
    Timer1.SetOnTimer([this] { Timer1_Timer(); });
    teclas_ = std::make_unique<ctl::PreVisualizacaoTeclas>(*this, [this](int codigo, int shift, const QKeyEvent& tecla) {
        Form_KeyDown(codigo, shift);
        // Consumed once handled, so a key passed up to the parents is not seen twice.
        return EhTeclaArrumar(codigo, shift);
    });
}

frmSortilo::~frmSortilo() = default;

void frmSortilo::CriarControles() {
    Fundo = ctl::FundoDaJanela(*this, {LarguraInterior, AlturaInterior});
    // The sunken rule below the board.
    Fundo->Line(8, 208, 200, 208, plat::vbButtonShadow);
    Fundo->Line(9, 209, 201, 209, plat::vb3DHighlight);

    auto* peca = new ctl::XPButtonCtl(Fundo, QStringLiteral("btnNum"));
    peca->setObjectName(QStringLiteral("btnNum_1"));
    peca->ReadProperties(DesenhoPeca());
    peca->setGeometry(LadoPeca * 0 + 8, 8, LadoPeca, LadoPeca);
    peca->hide();
    btnNum[1] = peca;

    plat::Font sans;
    sans.size = 9.75;
    lblTempo = new QLabel(QStringLiteral("00:00:00"), Fundo);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    lblTempo->setFont(sans.ToQFont());
    lblTempo->setToolTip(QStringLiteral("Tempo de jogo"));
    lblTempo->move(80, 216);
    lblTempo->adjustSize();
    lblMovimentos = new QLabel(QStringLiteral("0 Movimentos"), Fundo);
    lblMovimentos->setObjectName(QStringLiteral("lblMovimentos"));
    lblMovimentos->setFont(plat::Font().ToQFont());
    lblMovimentos->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMovimentos->setGeometry(44, 232, 121, 13);
}

void frmSortilo::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "mnuJogo", QStringLiteral("&Jogo"));
    connect(ctl::ItemDeMenu(jogo, "mnuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2), &QAction::triggered, this,
            &frmSortilo::mnuJogoNovo_Click);
    ctl::SeparadorDeMenu(jogo, "mnuJogoSeparador");
    connect(ctl::ItemDeMenu(jogo, "mnuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &frmSortilo::mnuJogoSair_Click);
    QMenu* configurar = ctl::MenuDaBarra(*this, "mnuConfigurar", QStringLiteral("&Configurar"));
    mnuConfigurarXP_ = ctl::ItemDeMenu(configurar, "mnuConfigurarXP", QStringLiteral("&Estilo XP"));
    mnuConfigurarXP_->setCheckable(true);
    mnuConfigurarXP_->setChecked(true);
    // The handler decides the check mark, so the action's own toggle is undone first.
    connect(mnuConfigurarXP_, &QAction::triggered, this, [this] {
        mnuConfigurarXP_->setChecked(!mnuConfigurarXP_->isChecked());
        mnuConfigurarXP_Click();
    });
    QMenu* ajuda = ctl::MenuDaBarra(*this, "mnuAjuda", QStringLiteral("Aj&uda"));
    connect(ctl::ItemDeMenu(ajuda, "mnuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &frmSortilo::mnuAjudaAutor_Click);
}

QAction* frmSortilo::Acao(const QString& nome) const { return ctl::AcaoPorNome(*this, nome); }

// ---- Start-up and shut-down ----

void frmSortilo::Form_Load() {
    const int estilo = LerEstilo();
    btnNum[1]->SetButtonType(estilo);
    mnuConfigurarXP_->setChecked(estilo == 3);
    ctl::PropertyBag molde;
    btnNum[1]->WriteProperties(molde);
    for (int i = 2; i <= Pecas; ++i) {
        auto* peca = new ctl::XPButtonCtl(Fundo, QStringLiteral("btnNum"));
        peca->setObjectName(QStringLiteral("btnNum_%1").arg(i));
        peca->ReadProperties(molde);
        peca->resize(LadoPeca, LadoPeca);
        peca->hide();
        btnNum[static_cast<std::size_t>(i)] = peca;
    }
    for (int i = 1; i <= Pecas; ++i) {
        ctl::XPButtonCtl* peca = btnNum[static_cast<std::size_t>(i)];
        peca->SetCaption(QString::number(i));
        connect(peca, &ctl::XPButtonCtl::Click, this, [this, i] { btnNum_Click(i); });
    }
    NovoJogo();
    ctl::FixarInterior(*this, {LarguraInterior, AlturaInterior});
    ctl::CentrarNaTela(*this);
    show();
}

void frmSortilo::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmSortilo::Form_Unload() {
    Timer1.SetEnabled(false);
    ctl::Autor::Descarregar();
}

void frmSortilo::mnuJogoNovo_Click() { NovoJogo(); }
void frmSortilo::mnuJogoSair_Click() { close(); }

void frmSortilo::mnuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Sortilo");
    programa.Major = 1;
    programa.Minor = 0;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

// ---- The game ----

void frmSortilo::MoverNum(int k, int x, int y) {
    btnNum[static_cast<std::size_t>(k)]->move(LadoPeca * x + 8, LadoPeca * y + 8);
    modulo_.Casa(x, y) = static_cast<std::int16_t>(k);
}

void frmSortilo::NovoJogo() {
    plat::Random& random = *plat::Current().random;
    random.Randomize(plat::Timer());
    for (int i = 1; i <= Pecas; ++i) btnNum[static_cast<std::size_t>(i)]->hide();
    Distribuir(modulo_, random);
    for (int y = 0; y < Lado; ++y)
        for (int x = 0; x < Lado; ++x)
            if (const int k = modulo_.Casa(x, y); k != 0) MoverNum(k, x, y);
    for (int i = 1; i <= Pecas; ++i) {
        ctl::XPButtonCtl* peca = btnNum[static_cast<std::size_t>(i)];
        peca->SetEnabled(true);
        peca->show();
    }
    modulo_.Inicio = plat::Current().clock->MonotonicMs();
    modulo_.Movimentos = 0;
    Timer1.SetEnabled(true);
    Timer1_Timer();
    lblMovimentos->setText(TextoMovimentos(modulo_.Movimentos));
    update();
}

void frmSortilo::btnNum_Click(int Index) {
    if (const auto destino = Deslizar(modulo_, Index)) {
        MoverNum(Index, destino->x, destino->y);
        lblMovimentos->setText(TextoMovimentos(modulo_.Movimentos));
    }
    if (!Resolvido(modulo_)) return;
    Timer1.SetEnabled(false);
    for (int i = 1; i <= Pecas; ++i) btnNum[static_cast<std::size_t>(i)]->SetEnabled(false);
    plat::MsgBox(QStringLiteral("Parabéns...\r\rVocê venceu!"), plat::vbInformation | plat::vbOKOnly, windowTitle());
}

void frmSortilo::Timer1_Timer() {
    lblTempo->setText(TextoTempo(plat::Current().clock->MonotonicMs() - modulo_.Inicio));
    lblTempo->adjustSize();
}

void frmSortilo::Form_KeyDown(int KeyCode, int Shift) {
    if (!EhTeclaArrumar(KeyCode, Shift)) return;
    Arrumar(modulo_);
    for (int i = 0; i < CasaFinal; ++i) MoverNum(i + 1, i % Lado, i / Lado);
}

void frmSortilo::mnuConfigurarXP_Click() {
    const int estilo = btnNum[1]->ButtonType() == 3 ? 2 : 3;
    mnuConfigurarXP_->setChecked(estilo == 3);
    // The tiles change even when the store refuses the new style; the player is told it was not kept.
    if (!GravarEstilo(estilo)) ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
    for (int i = 1; i <= Pecas; ++i) btnNum[static_cast<std::size_t>(i)]->SetButtonType(estilo);
}

}  // namespace sortilo
