// The crossword's appearance dialog: colour scheme, nine play options and a live preview of a small board.
#include "controls/Recurso.h"
#include "crossword/Configurar.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <limits>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "controls/MensagemCtl.h"
#include "controls/XPButtonCtl.h"
#include "crossword/assets/Recursos.h"
#include "platform/Ampulheta.h"
#include "platform/Canvas.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace zadorira {

using plat::Ampulheta;

namespace {

using plat::PictureBox;

constexpr std::array<plat::OleColor, 8> kCoresFundo = {
    plat::RGB(162, 162, 162), plat::RGB(150, 200, 250), plat::RGB(145, 255, 172), plat::RGB(176, 216, 255),
    plat::RGB(255, 180, 180), plat::RGB(255, 180, 255), plat::RGB(255, 255, 140), plat::RGB(224, 224, 224),
};

struct Opcao {
    const char* legenda;
    const char* dica;
};
constexpr std::array<Opcao, 9> kOpcoes = {{
    {"A&umentar a tela do jogo", "Adapta o jogo ao seu monitor"},
    {"&Destacar a palavra selecionada", "Ao selecionar uma palavra a dica muda de cor para facilitar a leitura"},
    {"&Tentar novamente ao errar a palavra", "O cursor volta ao inicio da palavra ao digita-la errada"},
    {"&Preenchimento inteligente da palavra",
     "Permite digitar toda a palavra, sem preocupações com as letras já existentes"},
    {"&Exigir digitação dos acentos", "A palavra deve ser digitada com a acentuação correta"},
    {"&Iniciar um novo jogo ao abrir", "Não exibe o menu inicial"},
    {"E&stilo clássico de jogo", "Exibe o jogo em outro estilo"},
    {"Melhorar a &visibilidade", "Aumenta o contraste das letras digitadas"},
    {"&Marcador simples", "Suaviza os marcadores"},
}};
enum { kTelaGrande, kDestacar, kTentar, kPreencher, kAcentos, kIniciar, kClassico, kFlat, kMarcador };

// The colour kept as a floating-point number, as a 32-bit colour; a value no colour can have gives black.
std::int32_t CorDeDouble(double valor) {
    if (!std::isfinite(valor)) return 0;
    const double r = plat::RoundHalfEven(valor);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::uint32_t>::max()) return 0;
    if (r > std::numeric_limits<std::int32_t>::max()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(r));
    return static_cast<std::int32_t>(r);
}

plat::OleColor Ole(std::int32_t cor) { return static_cast<plat::OleColor>(cor); }

QCursor CursorMao() {
    const QPixmap mao = ctl::PixmapDeRecurso(recursos::CursorMao);
    if (mao.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(mao, recursos::CursorMaoX, recursos::CursorMaoY);
}

void Estilizar(ctl::XPButtonCtl* b, const QString& legenda) {
    b->SetButtonType(3);
    b->SetColorScheme(1);
    b->SetBackColor(plat::RGB(0, 255, 255));
    b->SetBackOver(plat::RGB(0, 255, 255));
    b->SetForeColor(plat::RGB(0, 0, 0));
    b->SetForeOver(plat::RGB(0, 0, 255));
    b->SetMaskColor(plat::RGB(192, 192, 192));
    b->SetShowFocusRect(true);
    b->SetFont(plat::Font{});
    b->SetCaption(legenda);
}

PictureBox* NovaCaixa(QWidget* parent, int x, int y, int w, int h) {
    auto* p = new PictureBox(parent);
    p->SetScaleMode(PictureBox::vbPixels);
    p->setGeometry(x, y, w, h);
    return p;
}

}  // namespace

plat::OleColor Configurar::CoresFundo(int i) { return kCoresFundo.at(static_cast<std::size_t>(i)); }

std::uint8_t Configurar::GradeExemplo(int coluna, int linha) {
    static constexpr char kPalavra[] = "EXEMPLO";
    if (linha == 3 && coluna >= 2 && coluna <= 8) return static_cast<std::uint8_t>(kPalavra[coluna - 2]);
    if (coluna == 5 && linha == 2) return 'F';
    if (coluna == 5 && linha == 4) return 'G';
    return 0;
}

Configurar::Configurar(ZadoriraModulo& modulo, JanelaConfigurar& principal)
    : QDialog(principal.Janela(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                      Qt::MSWindowsFixedSizeDialogHint),
      modulo_(modulo),
      principal_(principal) {
    setWindowTitle(QString::fromUtf8("Configurar a aparência do jogo"));
    plat::SoBotaoFechar(*this);
    setFixedSize(LarguraCliente, AlturaCliente);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
    setPalette(pal);
    setAutoFillBackground(true);
    CriarControles();
    ctl::EnterComoTab(this);
    Form_Load();
}

// The children die after this body, moving the focus as they go: the slot must not run on what is left.
Configurar::~Configurar() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void Configurar::CriarControles() {
    const QCursor mao = CursorMao();

    for (int i = 0; i < 2; ++i) {
        Command1_[i] = new ctl::XPButtonCtl(this, QStringLiteral("Command1"));
        Command1_[i]->setGeometry(i == 0 ? 24 : 80, 24, 25, 25);
        Estilizar(Command1_[i], i == 0 ? QStringLiteral("<") : QStringLiteral(">"));
        connect(Command1_[i], &ctl::XPButtonCtl::Click, this, [this, i] { Command1_Click(i); });
    }
    picCorJogo_ = NovaCaixa(this, 52, 26, 25, 21);
    picCorJogo_->setCursor(mao);
    connect(picCorJogo_, &PictureBox::Click, this, &Configurar::picCorJogo_Click);

    btnCorFundo_ = new ctl::XPButtonCtl(this, QStringLiteral("btnCorFundo"));
    btnCorFundo_->setGeometry(24, 58, 81, 25);
    Estilizar(btnCorFundo_, QStringLiteral("Cor do &fundo"));
    connect(btnCorFundo_, &ctl::XPButtonCtl::Click, this, &Configurar::btnCorFundo_Click);

    picJogo_ = NovaCaixa(this, 120, 24, 137, 57);
    picCorFundo_ = NovaCaixa(picJogo_, 0, 0, 120, 16);
    picCorFundo_->SetBorderStyle(PictureBox::vbBSNone);
    picCorFundo_->hide();

    for (int i = 0; i < 9; ++i) {
        auto* chk = new QCheckBox(QString::fromUtf8(kOpcoes[i].legenda), this);
        chk->setFont(plat::Font{}.ToQFont());
        // The captions were laid out for a narrower face; a box grows rather than cut its caption.
        chk->setGeometry(16, 112 + 24 * i, std::clamp(chk->sizeHint().width(), 209, LarguraCliente - 24), 17);
        chk->setToolTip(QString::fromUtf8(kOpcoes[i].dica));
        chk_[i] = chk;
        connect(chk, &QCheckBox::toggled, this, [this, i] { chk_Click(i); });
    }

    btnAplicar_ = new ctl::XPButtonCtl(this, QStringLiteral("btnAplicar"));
    btnAplicar_->setGeometry(8, 352, 65, 25);
    Estilizar(btnAplicar_, QStringLiteral("&Aplicar"));
    connect(btnAplicar_, &ctl::XPButtonCtl::Click, this, &Configurar::btnAplicar_Click);

    btnCancelar_ = new ctl::XPButtonCtl(this, QStringLiteral("btnCancelar"));
    btnCancelar_->setGeometry(208, 352, 65, 25);
    Estilizar(btnCancelar_, QStringLiteral("&Cancelar"));
    btnCancelar_->SetCancel(true);
    connect(btnCancelar_, &ctl::XPButtonCtl::Click, this, &Configurar::btnCancelar_Click);

    // The palette balloon lies over the colour area, above everything made before it.
    balao_ = new ctl::MensagemCtl(this);
    balao_->setGeometry(64, 32, 201, 74);
    balao_->SetBackColor(plat::vbInfoBackground);
    balao_->SetPosSeta(1);
    balao_->setFocusPolicy(Qt::ClickFocus);
    Label1_ = new QLabel(QStringLiteral("Selecione a cor do jogo:"), balao_);
    plat::Font negrito;
    negrito.bold = true;
    Label1_->setFont(negrito.ToQFont());
    Label1_->setGeometry(44, 14, 150, 16);
    for (int i = 0; i < 8; ++i) {
        picCor_[i] = NovaCaixa(balao_, 44 + 16 * i, 36, 17, 17);
        picCor_[i]->setCursor(mao);
        connect(picCor_[i], &PictureBox::Click, this, [this, i] { picCor_Click(i); });
    }
    balao_->hide();
    connect(qApp, &QApplication::focusChanged, this, &Configurar::AoMudarFoco);

    setTabOrder(btnCancelar_, btnAplicar_);
    setTabOrder(btnAplicar_, Command1_[0]);
    setTabOrder(Command1_[0], Command1_[1]);
    setTabOrder(Command1_[1], btnCorFundo_);
    setTabOrder(btnCorFundo_, chk_[0]);
    for (int i = 0; i + 1 < 9; ++i) setTabOrder(chk_[i], chk_[i + 1]);
    btnCancelar_->setFocus();
}

void Configurar::Form_Load() {
    corFundoEscolhida_ = CorDeDouble(modulo_.CorFundo);
    // A colour outside 8..15 can only come from an edited store; it gets the default, as the hint list does.
    corIdentificadorEscolhido_ =
        (modulo_.CorIdentificador >= 8 && modulo_.CorIdentificador <= 15) ? modulo_.CorIdentificador : 9;
    MostrarCores();

    if (principal_.Maximizada()) {
        chk_[kTelaGrande]->setChecked(false);
        chk_[kTelaGrande]->setEnabled(false);
    } else {
        chk_[kTelaGrande]->setChecked(modulo_.TelaGrande);
    }

    for (int i = 0; i < 8; ++i) picCor_[i]->SetBackColor(plat::QBColor(8 + i));

    // Checking a box runs its handler, so the classic style's rule runs before the two boxes it governs.
    const std::array<std::pair<int, bool>, 8> flags = {{
        {kDestacar, modulo_.DestacarPalavra},
        {kTentar, modulo_.TentarNovamente},
        {kPreencher, modulo_.PreenchimentoInteligente},
        {kAcentos, modulo_.ExigirAcentos},
        {kIniciar, modulo_.IniciarJogo},
        {kClassico, modulo_.JogoClassico},
        {kFlat, modulo_.JogoFlat},
        {kMarcador, modulo_.MarcadorSimples},
    }};
    for (const auto& [i, ligado] : flags)
        if (ligado) chk_[i]->setChecked(true);

    btnAplicar_->SetEnabled(false);
    ExibirCruzadaExemplo();
}

void Configurar::MostrarCores() {
    picCorJogo_->SetBackColor(plat::QBColor(corIdentificadorEscolhido_));
    picCorFundo_->SetBackColor(Ole(corFundoEscolhida_));
}

void Configurar::chk_Click(int i) {
    btnAplicar_->SetEnabled(true);
    if (i == kClassico) {
        chkClassico_Click();
    } else if (i == kFlat || i == kMarcador) {
        ExibirCruzadaExemplo();
    }
}

void Configurar::chkClassico_Click() {
    const bool classico = chk_[kClassico]->isChecked();
    chk_[kFlat]->setChecked(!classico);
    chk_[kFlat]->setEnabled(classico);
    chk_[kMarcador]->setChecked(classico);
    chk_[kMarcador]->setEnabled(classico);
    ExibirCruzadaExemplo();
}

void Configurar::Command1_Click(int Index) {
    int cor = corIdentificadorEscolhido_ + (Index == 0 ? -1 : 1);
    if (cor < 8) cor = 15;
    if (cor > 15) cor = 8;
    EscolherCorIdentificador(cor);
    btnAplicar_->SetEnabled(true);
}

void Configurar::EscolherCorIdentificador(int cor) {
    corIdentificadorEscolhido_ = cor;
    corFundoEscolhida_ = static_cast<std::int32_t>(kCoresFundo[static_cast<std::size_t>(cor - 8)]);
    MostrarCores();
    ExibirCruzadaExemplo();
    Identificadores();
    picJogo_->Refresh();
}

void Configurar::picCorJogo_Click() {
    balao_->show();
    balao_->raise();
    balao_->setFocus(Qt::MouseFocusReason);
}

void Configurar::picCor_Click(int Index) {
    EscolherCorIdentificador(8 + Index);
    balao_->hide();
    btnAplicar_->SetEnabled(true);
}

void Configurar::AoMudarFoco(QWidget* antes, QWidget* depois) {
    if (antes != balao_ || !balao_->isVisible()) return;
    for (auto* caixa : picCor_)
        if (depois == caixa) return;
    balao_->hide();
}

void Configurar::Form_Click() { balao_->hide(); }

void Configurar::btnCorFundo_Click() {
    btnAplicar_->SetEnabled(true);
    std::int32_t cor = -1;
    escolhendoCor_ = true;
    try {
        cor = principal_.Dialogo().PickColor(Ole(corFundoEscolhida_), this);
    } catch (...) {
        escolhendoCor_ = false;
        throw;
    }
    escolhendoCor_ = false;
    if (cor == -1) return;
    corFundoEscolhida_ = cor;
    picCorFundo_->SetBackColor(Ole(corFundoEscolhida_));
    ExibirCruzadaExemplo();
}

void Configurar::ExibirCruzadaExemplo() {
    const bool classico = chk_[kClassico]->isChecked();
    const QImage fundoDicas = principal_.ImgBack(corIdentificadorEscolhido_ - 8);
    const plat::OleColor contorno =
        classico || !fundoDicas.valid(0, 0) ? plat::RGB(0, 0, 0) : plat::FromQColor(fundoDicas.pixelColor(0, 0));
    const QImage textura = principal_.PicFundo();
    const QImage fonte = principal_.PicFonte();
    plat::RasterCanvas& dc = picJogo_->hDC();

    picJogo_->SetPicture(plat::Picture());
    picJogo_->Cls();

    for (int i = 1; i <= ColunasExemplo; ++i) {
        for (int j = 1; j <= LinhasExemplo; ++j) {
            if (GradeExemplo(i, j) <= NumRuvuzeze) continue;
            const int x0 = 16 * (i - 1), y0 = 16 * (j - 1);
            if (classico) {
                picJogo_->Line(x0 + 2, y0 + 2, x0 + 18, y0 + 17, plat::QBColor(8), PictureBox::BoxFilled);
            } else {
                picJogo_->Line(x0 + 1, y0 + 1, x0 + 17, y0 + 17, plat::RGB(170, 170, 170), PictureBox::BoxFilled);
            }
            picJogo_->Line(x0, y0, x0 + 16, y0 + 16, plat::RGB(255, 255, 255), PictureBox::BoxFilled);
            picJogo_->Line(x0, y0, x0 + 16, y0 + 16, contorno, PictureBox::Box);
            if (!chk_[kFlat]->isChecked()) dc.BitBlt(x0 + 1, y0 + 1, 15, 15, textura, 0, 0, plat::SRCCOPY);
        }
    }

    // Identifiers: "a" for the vertical word, "b" for the horizontal one.
    if (chk_[kMarcador]->isChecked()) {
        picJogo_->SetFont(plat::Font{QStringLiteral("Courier New"), 10});
        picJogo_->SetForeColor(plat::RGB(0, 0, 0));
        picJogo_->SetFontTransparent(true);
        picJogo_->SetCurrentX(67);
        picJogo_->SetCurrentY(-1);
        picJogo_->Print(QStringLiteral("a"));
        picJogo_->SetCurrentX(3);
        picJogo_->SetCurrentY(31);
        picJogo_->Print(QStringLiteral("b"));
    } else {
        dc.BitBlt(69, 2, 10, 11, fonte, 0, 26, plat::SRCCOPY);
        dc.BitBlt(3, 35, 10, 11, fonte, 10, 26, plat::SRCCOPY);
    }

    for (int g = 2; g <= 8; ++g) {
        dc.BitBlt(16 * g - 12, 33, 8, 14, fonte, (GradeExemplo(g, 3) - 65) * 8, 0, plat::SRCCOPY);
    }

    // The background colour tints the insides of the example word's cells.
    dc.BitBlt(17, 33, 111, 15, picCorFundo_->Image(), 0, 0, plat::SRCAND);

    Identificadores();
    picJogo_->Refresh();
}

void Configurar::Identificadores() {
    plat::OleColor claro = Ole(corFundoEscolhida_);
    plat::OleColor escuro = claro;
    if (chk_[kClassico]->isChecked()) {
        claro = plat::QBColor(corIdentificadorEscolhido_);
        escuro = plat::QBColor(corIdentificadorEscolhido_ - 8);
    }
    picJogo_->Line(69, 13, 76, 13, escuro);
    picJogo_->Line(68, 14, 77, 14, claro);
    picJogo_->Line(69, 15, 76, 15, escuro);
    picJogo_->Line(13, 38, 13, 44, escuro);
    picJogo_->Line(14, 37, 14, 45, claro);
    picJogo_->Line(15, 38, 15, 44, escuro);
}

void Configurar::btnAplicar_Click() {
    if (!btnAplicar_->Enabled()) return;
    const Ampulheta ampulheta;

    modulo_.CorFundo = static_cast<double>(corFundoEscolhida_);
    modulo_.CorIdentificador = static_cast<std::uint8_t>(corIdentificadorEscolhido_);
    modulo_.TelaGrande = chk_[kTelaGrande]->isChecked();
    modulo_.DestacarPalavra = chk_[kDestacar]->isChecked();
    modulo_.TentarNovamente = chk_[kTentar]->isChecked();
    modulo_.PreenchimentoInteligente = chk_[kPreencher]->isChecked();
    modulo_.ExigirAcentos = chk_[kAcentos]->isChecked();
    modulo_.IniciarJogo = chk_[kIniciar]->isChecked();
    modulo_.JogoClassico = chk_[kClassico]->isChecked();
    modulo_.JogoFlat = chk_[kFlat]->isChecked();
    modulo_.MarcadorSimples = chk_[kMarcador]->isChecked();

    principal_.LimparPicJogo();
    principal_.DefinirFundoCompletou(Ole(CorDeDouble(modulo_.CorFundo)));
    principal_.AjustarTela();

    if (modulo_.JogoIniciado) {
        principal_.LimparPicJogo();
        principal_.ExibirDicas();
        principal_.Refresh();
        principal_.ConstruirCruzada();
        for (int k = 1; k <= NumRuvuzeze; ++k)
            if (modulo_.Resolvidas(k)) principal_.ExibirPalavraAcentos(static_cast<std::int16_t>(k));
        principal_.BuscarSocorro();
    } else {
        principal_.ExibirMenu();
    }

    fechado_ = true;
    accept();
}

void Configurar::btnCancelar_Click() {
    fechado_ = true;
    reject();
}

void Configurar::Form_Deactivate() {
    if (escolhendoCor_ || fechado_) return;
    btnCancelar_Click();
}

bool Configurar::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) Form_Deactivate();
    return QDialog::event(e);
}

void Configurar::mousePressEvent(QMouseEvent* e) {
    Form_Click();
    QDialog::mousePressEvent(e);
}

void Configurar::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    const QColor sombra = plat::ToQColor(plat::vbButtonShadow);
    const QColor luz = plat::ToQColor(plat::vb3DHighlight);
    // Etched frame round the colour area and the separator above the buttons.
    p.setPen(sombra);
    p.drawRect(8, 8, 263, 87);
    p.setPen(luz);
    p.drawLine(9, 9, 270, 9);
    p.drawLine(9, 9, 9, 94);
    p.drawLine(8, 96, 272, 96);
    p.drawLine(272, 8, 272, 96);
    p.setPen(sombra);
    p.drawLine(8, 336, 272, 336);
    p.setPen(luz);
    p.drawLine(8, 337, 272, 337);
}

int MostrarConfigurar(ZadoriraModulo& modulo, JanelaConfigurar& principal) {
    Configurar dialogo(modulo, principal);
    return plat::ShowModal(&dialogo, principal.Janela());
}

}  // namespace zadorira
