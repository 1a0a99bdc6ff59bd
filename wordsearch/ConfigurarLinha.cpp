// The selection-line dialog: three options with their samples, the colour, the defaults, applied at once.
#include "wordsearch/ConfigurarLinha.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "controls/XPButtonCtl.h"
#include "platform/Shape.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfigurarTela.h"

namespace ruvuzeze {

namespace {

constexpr int TwipsPorPixel = 15;

plat::OleColor Ole(std::int32_t cor) { return static_cast<plat::OleColor>(cor); }

QRadioButton* NovaOpcao(QWidget* pai, const char* nome, const QString& legenda, QRect lugar) {
    auto* opcao = new QRadioButton(legenda, pai);
    opcao->setObjectName(QString::fromLatin1(nome));
    opcao->setFont(plat::Font{}.ToQFont());
    // A caption in the substituted face may be wider than its design place: the option grows rather than cut it.
    lugar.setWidth(std::max(lugar.width(), opcao->sizeHint().width()));
    opcao->setGeometry(lugar);
    return opcao;
}

// A horizontal line control of that width, from (x1, y) to (x2, y) in twips.
plat::Shape* NovaLinha(QWidget* pai, const char* nome, int x1, int x2, int y, int largura) {
    auto* linha = new plat::Shape(pai);
    linha->setObjectName(QString::fromLatin1(nome));
    linha->SetFigure(plat::Shape::vbShapeRectangle);
    linha->SetBorderStyle(plat::Shape::vbBSNone);
    linha->SetBackStyle(plat::Shape::vbOpaque);
    const int topo = y / TwipsPorPixel - largura / 2;
    linha->setGeometry(x1 / TwipsPorPixel, topo, (x2 - x1) / TwipsPorPixel, largura);
    return linha;
}

}  // namespace

ConfigurarLinha::ConfigurarLinha(CacaRuvuzeze& janela)
    : QDialog(&janela, BordaFixa()), janela_(janela), modulo_(janela.Modulo()) {
    setObjectName(QStringLiteral("ConfigurarLinha"));
    setWindowTitle(QStringLiteral("Configurar linha do mouse"));
    setFixedSize(3375 / TwipsPorPixel, 1830 / TwipsPorPixel);
    // Play goes on while it is open.
    setModal(false);
    CriarControles();
    ctl::EnterComoTab(this);
    Form_Load();
}

ConfigurarLinha::~ConfigurarLinha() = default;

void ConfigurarLinha::CriarControles() {
    Frame1 = new QGroupBox(QStringLiteral("Espessura da linha"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(plat::Font{}.ToQFont());
    Frame1->setGeometry(Twips(120, 0, 1815, 1215));
    Option1 = NovaOpcao(Frame1, "Option1", QStringLiteral("&Fina"), Twips(120, 240, 855, 195));
    Option2 = NovaOpcao(Frame1, "Option2", QStringLiteral("&Grossa"), Twips(120, 510, 855, 255));
    Option3 = NovaOpcao(Frame1, "Option3", QStringLiteral("Co&ntorno"), Twips(120, 840, 975, 255));
    // The samples stand 90 twips right of their design place, clear of "Co&ntorno" in the substituted face.
    constexpr int desvio = 90;
    Line1 = NovaLinha(Frame1, "Line1", 1200 + desvio, 1680 + desvio, 360, 1);
    Line2 = NovaLinha(Frame1, "Line2", 1200 + desvio, 1680 + desvio, 645, 2);
    Shape1 = new plat::Shape(Frame1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->SetFigure(plat::Shape::vbShapeOval);
    Shape1->SetFillStyle(plat::Shape::vbFSSolid);
    Shape1->SetBorderColor(0xC0C0C0);
    Shape1->setGeometry(Twips(1200 + desvio, 855, 495, 225));

    Command1 = BotaoEstilo(this, "Command1", QStringLiteral("C&or"), {120, 1320, 855, 375});
    Command2 = BotaoEstilo(this, "Command2", QStringLiteral("&Padrão"), {1080, 1320, 855, 375});
    Command3 = BotaoEstilo(this, "Command3", QStringLiteral("&Cancelar"), {2160, 120, 1095, 375});
    Command3->SetCancel(true);
    Command4 = BotaoEstilo(this, "Command4", QStringLiteral("&Aplicar"), {2160, 1320, 1095, 375});

    // The design has "&Fina" on; the load handler then picks the stored option.
    Option1->setChecked(true);
    connect(Option1, &QRadioButton::toggled, this, [this](bool ligado) { if (ligado) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool ligado) { if (ligado) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool ligado) { if (ligado) Option3_Click(); });
    connect(Command1, &ctl::XPButtonCtl::Click, this, &ConfigurarLinha::Command1_Click);
    connect(Command2, &ctl::XPButtonCtl::Click, this, &ConfigurarLinha::Command2_Click);
    connect(Command3, &ctl::XPButtonCtl::Click, this, &ConfigurarLinha::Command3_Click);
    connect(Command4, &ctl::XPButtonCtl::Click, this, &ConfigurarLinha::Command4_Click);
}

void ConfigurarLinha::Form_Load() {
    PosicionarDialogo(this, 1275, 2970);
    corMouse_ = modulo_.TelaCP.CorMouse;
    pontosMouse_ = modulo_.TelaCP.PontosMouse;
    contorno_ = modulo_.TelaCP.Contorno;
    // Turning on an option that was off runs its handler, which sets the width and the outline by the option.
    if (contorno_)
        Option3->setChecked(true);
    else if (pontosMouse_ != 1)
        Option2->setChecked(true);
    else
        Option1->setChecked(true);
    ExibirExemplo();
    Command4->SetEnabled(false);
}

void ConfigurarLinha::HabilitarAplicar() {
    if (!Command4->Enabled()) Command4->SetEnabled(true);
}

void ConfigurarLinha::Opcao(std::uint8_t pontos, bool contorno) {
    pontosMouse_ = pontos;
    contorno_ = contorno;
}

void ConfigurarLinha::Option1_Click() {
    HabilitarAplicar();
    Opcao(1, false);
}

void ConfigurarLinha::Option2_Click() {
    HabilitarAplicar();
    Opcao(2, false);
}

void ConfigurarLinha::Option3_Click() {
    HabilitarAplicar();
    Opcao(1, true);
}

void ConfigurarLinha::Command1_Click() {
    HabilitarAplicar();
    const std::int32_t cor = janela_.Dialogo().PickColor(Ole(corMouse_), this);
    if (cor == -1) return;
    corMouse_ = cor;
    ExibirExemplo();
}

void ConfigurarLinha::Command2_Click() {
    HabilitarAplicar();
    corMouse_ = CorMousePadrao;
    Option3->setChecked(true);
    ExibirExemplo();
}

void ConfigurarLinha::Command3_Click() { reject(); }

void ConfigurarLinha::reject() {
    fechado_ = true;
    QDialog::reject();
}

void ConfigurarLinha::Command4_Click() {
    if (fechado_) return;
    modulo_.TelaCP.CorMouse = corMouse_;
    modulo_.TelaCP.PontosMouse = pontosMouse_;
    modulo_.TelaCP.Contorno = contorno_;
    janela_.AjustarLine1();
    fechado_ = true;
    accept();
}

void ConfigurarLinha::ExibirExemplo() {
    Line1->SetBackColor(Ole(corMouse_));
    Line2->SetBackColor(Ole(corMouse_));
    Shape1->SetFillColor(Ole(corMouse_));
}

}  // namespace ruvuzeze
