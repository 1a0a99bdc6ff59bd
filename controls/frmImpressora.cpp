// The printer dialog, working directly on the application's current printer; Cancel puts it back.
#include "controls/frmImpressora.h"
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>

#include <algorithm>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "controls/XPButtonCtl.h"
#include "platform/Ampulheta.h"
#include "platform/Font.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"

namespace ctl {

using plat::Ampulheta;

namespace {

const QString kTitulo = QStringLiteral("Configurar Impressão");

// The runtime's "errors ignored" for one statement.
template <typename F>
void Ignorando(F&& f) {
    try {
        f();
    } catch (const plat::Error&) {
    }
}

template <typename T, typename F>
T LidoOu(T padrao, F&& f) {
    try {
        return f();
    } catch (const plat::Error&) {
        return padrao;
    }
}

QFont FonteDialogo() { return plat::Font{}.ToQFont(96.0, true); }

XPButtonCtl* Botao(QWidget* parent, const QString& nome, const QString& legenda, QRect lugar) {
    auto* b = new XPButtonCtl(parent, nome);
    b->SetButtonType(3);
    b->SetColorScheme(1);
    b->SetShowFocusRect(true);
    b->SetCaption(legenda);
    b->setGeometry(lugar);
    return b;
}

QRadioButton* Opcao(QWidget* parent, const QString& texto, QRect lugar) {
    auto* o = new QRadioButton(texto, parent);
    // The substituted font runs wider than the original: let the text use the frame's width.
    lugar.setWidth(std::max(lugar.width(), std::min(o->sizeHint().width(), parent->width() - lugar.left() - 4)));
    o->setGeometry(lugar);
    return o;
}

}  // namespace

frmImpressora::frmImpressora(Modulo modulo, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modulo_(modulo) {
    CriarControles();
    Form_Load();
}

frmImpressora::~frmImpressora() {
    // A dialog released without being unloaded still puts the printer back.
    if (!descarregado_ && plat::Current().printer) {
        descarregado_ = true;
        Form_Unload();
    }
}

void frmImpressora::Mostrar(Modulo modulo, QWidget* owner) {
    frmImpressora dialogo(modulo, owner);
    plat::ShowModal(&dialogo, owner);
}

// ---- Window and controls ----
void frmImpressora::CriarControles() {
    const bool personalizacao = modulo_.CorImpressao != nullptr;
    setWindowTitle(kTitulo);
    plat::SoBotaoFechar(*this);
    setFont(FonteDialogo());
    setFixedSize(385, personalizacao ? 289 : 193);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Nome da Impressora:"), this);
    Label1->move(8, 10);
    Label1->adjustSize();
    cmbImpressora = new QComboBox(this);

    picTamanhos = new plat::PictureBox(this);
    picTamanhos->SetBorderStyle(plat::PictureBox::vbBSNone);
    picTamanhos->SetScaleMode(plat::PictureBox::vbPixels);
    picTamanhos->setGeometry(8, 42, 112, 23);
    picTamanhos->SetBackColor(plat::FromQColor(palette().color(QPalette::Window)));
    lblTamanhos = new QLabel(QStringLiteral("Tamanho do Papel:"), picTamanhos);
    lblTamanhos->move(0, 0);
    lblTamanhos->setAttribute(Qt::WA_TranslucentBackground);
    lblTamanhos->setCursor(Qt::PointingHandCursor);
    lblTamanhos->setToolTip(QStringLiteral("Clique aqui para atualizar os tamanhos do papel suportados por essa impressora"));
    lblTamanhos->setMouseTracking(true);
    lblTamanhos->installEventFilter(this);
    cmbTamanho = new QComboBox(this);
    // The lists start past the wider of the two labels, so neither label is cut with the substituted font.
    lblTamanhos->adjustSize();
    const int esquerdaListas = std::max({120, Label1->geometry().right() + 5, picTamanhos->x() + lblTamanhos->width() + 4});
    cmbImpressora->setGeometry(esquerdaListas, 8, 377 - esquerdaListas, 21);
    cmbTamanho->setGeometry(esquerdaListas, 40, 377 - esquerdaListas, 21);

    Frame1 = new QGroupBox(QStringLiteral("Orientação:"), this);
    Frame1->setGeometry(8, 72, 181, 81);
    imgOrientacao = new QLabel(Frame1);
    imgOrientacao->setGeometry(16, 24, 40, 40);
    optRetrato = Opcao(Frame1, QStringLiteral("&Retrato"), {64, 24, 73, 17});
    optPaisagem = Opcao(Frame1, QStringLiteral("&Paisagem"), {64, 48, 73, 17});

    Frame2 = new QGroupBox(QStringLiteral("Imprimir:"), this);
    Frame2->setGeometry(personalizacao ? QRect(8, 160, 181, 81) : QRect(196, 72, 181, 81));
    imgImprimir = new QLabel(Frame2);
    imgImprimir->setGeometry(20, 28, 32, 32);
    optColorido = Opcao(Frame2, QStringLiteral("Co&lorido"), {64, 24, 97, 17});
    optPB = Opcao(Frame2, QStringLiteral("P&reto e branco"), {64, 48, 97, 17});

    const int topoBotoes = personalizacao ? 256 : 160;
    btnOk = Botao(this, QStringLiteral("btnOk"), QStringLiteral("&Imprimir"), {8, topoBotoes, 65, 25});
    btnPropriedades = Botao(this, QStringLiteral("btnPropriedades"), QStringLiteral("Propri&edades..."),
                            {80, topoBotoes, 97, 25});
    btnCancelar = Botao(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), {312, topoBotoes, 65, 25});

    if (personalizacao) {
        Frame3 = new QGroupBox(QStringLiteral("Personalização:"), this);
        Frame3->setGeometry(200, 72, 177, 169);
        picJogo = new plat::PictureBox(Frame3);
        picJogo->SetBorderStyle(plat::PictureBox::vbBSNone);
        picJogo->SetScaleMode(plat::PictureBox::vbPixels);
        picJogo->setGeometry(16, 24, 145, 97);
        picJogo->SetBackColor(plat::RGB(248, 248, 248));
        btnCorFundo = Botao(Frame3, QStringLiteral("btnCorFundo"), QStringLiteral("Cor do &fundo"), {16, 128, 145, 25});
        connect(btnCorFundo, &XPButtonCtl::Click, this, &frmImpressora::btnCorFundo_Click);
    }

    // Tab order as the window was laid out: the buttons first, then the lists and options.
    QList<QWidget*> ordem{btnOk, btnPropriedades, btnCancelar, cmbImpressora, cmbTamanho,
                          optRetrato, optPaisagem, optColorido, optPB};
    if (btnCorFundo) ordem << btnCorFundo;
    if (picJogo) ordem << picJogo;
    for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    connect(cmbImpressora, &QComboBox::activated, this, [this] { cmbImpressora_Click(); });
    connect(optRetrato, &QRadioButton::toggled, this, [this](bool on) {
        if (on) imgOrientacao->setPixmap(FiguraOrientacao(false));
    });
    connect(optPaisagem, &QRadioButton::toggled, this, [this](bool on) {
        if (on) imgOrientacao->setPixmap(FiguraOrientacao(true));
    });
    connect(optColorido, &QRadioButton::toggled, this, [this](bool on) {
        if (on) imgImprimir->setPixmap(FiguraImpressao(true));
    });
    connect(optPB, &QRadioButton::toggled, this, [this](bool on) {
        if (on) imgImprimir->setPixmap(FiguraImpressao(false));
    });
    connect(btnOk, &XPButtonCtl::Click, this, &frmImpressora::btnOk_Click);
    connect(btnPropriedades, &XPButtonCtl::Click, this, &frmImpressora::btnPropriedades_Click);
    connect(btnCancelar, &XPButtonCtl::Click, this, &frmImpressora::btnCancelar_Click);

    OverTimer.SetInterval(20);
    OverTimer.SetEnabled(false);
    OverTimer.SetOnTimer([this] { OverTimer_Timer(); });

    EnterComoTab(this);
}

QPixmap frmImpressora::FiguraOrientacao(bool paisagem) {
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF folha = paisagem ? QRectF(1.5, 6.5, 37, 27) : QRectF(6.5, 1.5, 27, 37);
    QPainterPath contorno;
    const double dobra = 7;
    contorno.moveTo(folha.topLeft());
    contorno.lineTo(folha.right() - dobra, folha.top());
    contorno.lineTo(folha.right(), folha.top() + dobra);
    contorno.lineTo(folha.bottomRight());
    contorno.lineTo(folha.bottomLeft());
    contorno.closeSubpath();
    p.fillPath(contorno.translated(1.5, 1.5), QColor(0, 0, 0, 60));
    p.fillPath(contorno, Qt::white);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawPath(contorno);
    QPainterPath canto;
    canto.moveTo(folha.right() - dobra, folha.top());
    canto.lineTo(folha.right() - dobra, folha.top() + dobra);
    canto.lineTo(folha.right(), folha.top() + dobra);
    p.fillPath(canto, QColor(216, 216, 216));
    p.drawPath(canto);
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setPixelSize(paisagem ? 24 : 30);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(folha.adjusted(0, 2, -2, 0), Qt::AlignCenter, QStringLiteral("A"));
    return QPixmap::fromImage(img);
}

QPixmap frmImpressora::FiguraImpressao(bool colorido) {
    const std::vector<QColor> faixas = colorido
        ? std::vector<QColor>{Qt::black, QColor(224, 0, 0), QColor(255, 224, 0), QColor(0, 64, 224)}
        : std::vector<QColor>{Qt::black, QColor(96, 96, 96), QColor(192, 192, 192)};
    QImage img(32, 32, QImage::Format_RGB32);
    QPainter p(&img);
    const double largura = 64.0 / static_cast<double>(faixas.size() * 2);
    for (int k = 0; k * largura < 64; ++k) {
        QPainterPath faixa;
        const double a = k * largura;
        faixa.moveTo(a, 0);
        faixa.lineTo(a + largura, 0);
        faixa.lineTo(a + largura - 32, 32);
        faixa.lineTo(a - 32, 32);
        faixa.closeSubpath();
        p.fillPath(faixa, faixas[static_cast<size_t>(k) % faixas.size()]);
    }
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, 31, 31);
    return QPixmap::fromImage(img);
}

// ---- Loading and unloading ----
void frmImpressora::Form_Load() {
    Ampulheta ampulheta;
    plat::PrinterService& printer = plat::Printer();

    // The box under the label covers it exactly, so the pointer is over the box while over the label.
    lblTamanhos->adjustSize();
    picTamanhos->setFixedSize(lblTamanhos->size());
    PintarRotulo(plat::vbButtonText, false);

    carregando_ = true;
    impressoraInicial_ = LidoOu(QString(), [&] { return printer.DeviceName(); });
    tamanhoInicial_ = LidoOu(0, [&] { return printer.PaperSize(); });
    orientacaoInicial_ = LidoOu(0, [&] { return printer.Orientation(); });
    corInicial_ = LidoOu(0, [&] { return printer.ColorMode(); });

    if (picJogo) ExibirCruzadaExemplo();
    nomesDosPapeis_ = NomeDoPapel();
    btnPropriedades->SetEnabled(printer.HasPrinterSettings());
    CarregarImpressoras();

    carregando_ = false;
    modulo_.Cancelado = true;
}

void frmImpressora::Form_Unload() {
    if (!modulo_.Cancelado) return;
    plat::PrinterService& printer = plat::Printer();
    SelecionarImpressora(impressoraInicial_);
    Ignorando([&] { printer.SetPaperSize(tamanhoInicial_); });
    Ignorando([&] { printer.SetOrientation(orientacaoInicial_); });
    Ignorando([&] { printer.SetColorMode(corInicial_); });
}

void frmImpressora::Descarregar() {
    OverTimer.SetEnabled(false);
    if (!descarregado_) {
        descarregado_ = true;
        Form_Unload();
    }
    QDialog::done(modulo_.Cancelado ? QDialog::Rejected : QDialog::Accepted);
}

void frmImpressora::reject() { Descarregar(); }

void frmImpressora::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmImpressora::Form_Activate() {
    QWidget* foco = focusWidget();
    if ((!foco || foco == this) && cmbImpressora->isEnabled()) cmbImpressora->setFocus();
}

bool frmImpressora::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblTamanhos) {
        if (event->type() == QEvent::MouseMove) {
            const auto* m = static_cast<QMouseEvent*>(event);
            lblTamanhos_MouseMove(m->position().toPoint().x(), m->position().toPoint().y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton && lblTamanhos->rect().contains(m->position().toPoint())) {
                lblTamanhos_Click();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Printer list and printer change ----
void frmImpressora::CarregarImpressoras() {
    plat::PrinterService& printer = plat::Printer();
    const QStringList nomes = printer.Printers();
    QString atual;
    if (!nomes.isEmpty()) atual = LidoOu(QString(), [&] { return printer.DeviceName(); });
    cmbImpressora->clear();
    int indice = 0;
    for (int i = 0; i < nomes.size(); ++i) {
        cmbImpressora->addItem(nomes[i]);
        if (nomes[i] == atual) indice = i;
    }
    if (cmbImpressora->count() > 0) {
        cmbImpressora->setCurrentIndex(indice);
        cmbImpressora_Click();
    }
}

void frmImpressora::cmbImpressora_Click() {
    Ampulheta ampulheta;
    repaint();
    SelecionarImpressora(cmbImpressora->currentText());
    ExibirSetagens();
    ExibirTamanhos(false);
}

void frmImpressora::SelecionarImpressora(const QString& nome) {
    plat::PrinterService& printer = plat::Printer();
    const QStringList nomes = LidoOu(QStringList(), [&] { return printer.Printers(); });
    for (const QString& n : nomes) {
        if (n != nome) continue;
        // At loading the caller's printer stays as it is, with whatever settings it was given.
        const bool jaAtual = carregando_ && LidoOu(QString(), [&] { return printer.DeviceName(); }) == nome;
        if (!jaAtual) Ignorando([&] { printer.SelectPrinter(nome); });
        return;
    }
}

void frmImpressora::ExibirSetagens() {
    plat::PrinterService& printer = plat::Printer();
    const int orientacao = LidoOu(0, [&] { return printer.Orientation(); });
    (orientacao == plat::vbPRORLandscape ? optPaisagem : optRetrato)->setChecked(true);
    imgOrientacao->setPixmap(FiguraOrientacao(orientacao == plat::vbPRORLandscape));
    optRetrato->setEnabled(orientacao != 0);
    optPaisagem->setEnabled(orientacao != 0);

    const int cor = LidoOu(0, [&] { return printer.ColorMode(); });
    (cor == plat::vbPRCMColor ? optColorido : optPB)->setChecked(true);
    imgImprimir->setPixmap(FiguraImpressao(cor == plat::vbPRCMColor));
    optColorido->setEnabled(cor != 0);
    optPB->setEnabled(cor != 0);
}

void frmImpressora::ExibirTamanhos(bool P_Todos) {
    const TamanhosExibidos r =
        ctl::ExibirTamanhos(nomesDosPapeis_, cmbImpressora->currentText(), P_Todos, carregando_, tamanhoInicial_);
    cmbTamanho->clear();
    for (const ItemPapel& item : r.itens) cmbTamanho->addItem(item.nome, item.codigo);
    cmbTamanho->setCurrentIndex(r.selecionado);
    if (r.okHabilitado) btnOk->SetEnabled(*r.okHabilitado);
}

int frmImpressora::TamanhoSelecionado() const {
    return cmbTamanho->currentIndex() < 0 ? 0 : cmbTamanho->currentData().toInt();
}

// ---- The paper-size refresh link ----
void frmImpressora::PintarRotulo(plat::OleColor cor, bool sublinhado) {
    QPalette paleta = lblTamanhos->palette();
    paleta.setColor(QPalette::WindowText, plat::ToQColor(cor));
    lblTamanhos->setPalette(paleta);
    QFont f = lblTamanhos->font();
    f.setUnderline(sublinhado);
    lblTamanhos->setFont(f);
}

void frmImpressora::lblTamanhos_MouseMove(int x, int y) {
    const bool dentro = x >= 0 && x < lblTamanhos->width() && y >= 0 && y < lblTamanhos->height();
    if (dentro && !OverTimer.Enabled()) {
        OverTimer.SetEnabled(true);
        PintarRotulo(plat::RGB(0, 0, 255), true);
    }
}

void frmImpressora::OverTimer_Timer() {
    const plat::Pointer& pointer = *plat::Current().pointer;
    QWidget* sob = pointer.WidgetAt(pointer.CursorPos());
    // The label draws on the box's window, so either is "the box" to the pointer.
    if (sob != picTamanhos && sob != lblTamanhos) {
        OverTimer.SetEnabled(false);
        PintarRotulo(plat::vbButtonText, false);
    }
}

void frmImpressora::lblTamanhos_Click() {
    Ampulheta ampulheta;
    PintarRotulo(plat::RGB(128, 0, 128), lblTamanhos->font().underline());
    lblTamanhos->repaint();
    ExibirTamanhos(true);
}

// ---- Preferences, background colour, OK and Cancel ----
void frmImpressora::btnPropriedades_Click() { AbrirPreferencias(this, cmbImpressora->currentText()); }

void frmImpressora::AbrirPreferencias(QWidget* owner, const QString& nome) {
    plat::PrinterService& printer = plat::Printer();
    const bool preferencias = LidoOu(false, [&] { return printer.ShowPrinterSettings(owner, nome, true); });
    if (!preferencias) {
        const bool propriedades = LidoOu(false, [&] { return printer.ShowPrinterSettings(owner, nome, false); });
        if (!propriedades) {
            plat::MsgBox(QStringLiteral("Não foi possível abrir as preferências de impressão da impressora selecionada!"
                                        "\r\rProvavelmente sua versão do Windows não suporta este recurso, ou você não "
                                        "tem permissão para utiliza-lo."),
                         plat::vbExclamation, nome);
        }
        return;
    }
    repaint();
    Ignorando([&] { printer.SetPaperSize(-1); });
    cmbImpressora_Click();
}

void frmImpressora::ExibirCruzadaExemplo() {
    const plat::OleColor fundo = modulo_.CorImpressao ? *modulo_.CorImpressao : plat::RGB(255, 255, 255);
    picJogo->SetPicture(plat::Picture());
    picJogo->Cls();
    for (int i = 2; i <= 8; ++i) GradeExemplo[static_cast<size_t>(i)][3] = 88;
    for (int j : {2, 4, 5, 6, 7, 8, 9}) GradeExemplo[5][static_cast<size_t>(j)] = 88;
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 10; ++j) {
            if (GradeExemplo[static_cast<size_t>(i)][static_cast<size_t>(j)] <= 26) continue;
            picJogo->Line(16 * (i - 1), 16 * (j - 1), 16 * i, 16 * j, fundo, plat::PictureBox::BoxFilled);
            picJogo->Line(16 * (i - 1), 16 * (j - 1), 16 * i, 16 * j, plat::RGB(0, 0, 0), plat::PictureBox::Box);
        }
    }
    plat::Font fonte;
    fonte.name = QStringLiteral("Courier New");
    fonte.size = 10;
    picJogo->SetFont(fonte);
    picJogo->SetForeColor(plat::RGB(0, 0, 0));
    picJogo->SetCurrentX(68);
    picJogo->SetCurrentY(-1);
    picJogo->Print(QStringLiteral("a"));
    picJogo->Line(68, 13, 76, 15, plat::RGB(0, 0, 0), plat::PictureBox::BoxFilled);
    picJogo->SetCurrentX(3);
    picJogo->SetCurrentY(32);
    picJogo->Print(QStringLiteral("b"));
    picJogo->Line(13, 36, 15, 44, plat::RGB(0, 0, 0), plat::PictureBox::BoxFilled);
    picJogo->Refresh();
}

void frmImpressora::btnCorFundo_Click() {
    if (!modulo_.CorImpressao) return;
    // A program that keeps no shared dialog object gets one for this choice.
    std::unique_ptr<CommonDialogCls> proprio;
    std::unique_ptr<CommonDialogCls>& dialogo = modulo_.Dialogo ? *modulo_.Dialogo : proprio;
    if (!dialogo) dialogo = std::make_unique<CommonDialogCls>();
    const std::int32_t cor = dialogo->PickColor(*modulo_.CorImpressao, this);
    if (cor == -1) return;
    *modulo_.CorImpressao = static_cast<plat::OleColor>(cor);
    ExibirCruzadaExemplo();
}

void frmImpressora::btnOk_Click() {
    if (cmbImpressora->currentIndex() < 0) {
        plat::MsgBox(QStringLiteral("Selecione uma impressora!"), plat::vbInformation, kTitulo);
        cmbImpressora->setFocus();
        return;
    }
    if (cmbTamanho->currentIndex() < 0) {
        plat::MsgBox(QStringLiteral("Selecione um tamanho de papel!"), plat::vbInformation, kTitulo);
        cmbTamanho->setFocus();
        return;
    }
    plat::PrinterService& printer = plat::Printer();
    const int codigo = TamanhoSelecionado();
    // "Personalizado" keeps a size of the driver's own.
    const bool tamanhoProprio = codigo == plat::vbPRPSUser && LidoOu(0, [&] { return printer.PaperSize(); }) > plat::vbPRPSUser;
    if (!tamanhoProprio) Ignorando([&] { printer.SetPaperSize(codigo); });
    Ignorando([&] { printer.SetOrientation(optRetrato->isChecked() ? plat::vbPRORPortrait : plat::vbPRORLandscape); });
    Ignorando([&] { printer.SetColorMode(optColorido->isChecked() ? plat::vbPRCMColor : plat::vbPRCMMonochrome); });
    modulo_.Cancelado = false;
    Descarregar();
}

void frmImpressora::btnCancelar_Click() { Descarregar(); }

}  // namespace ctl
