// The About box: built from the program's title and version numbers, closed by its OK button, Enter or Escape.
#include "controls/Autor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "controls/HotMenuCtl.h"
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/RasterCanvas.h"
#include "platform/Services.h"

namespace ctl {

namespace {

constexpr int kLargura = 356;  // 5340 x 6300 twips
constexpr int kAltura = 420;
constexpr plat::OleColor kMoldura = plat::RGB(0, 200, 255);

const char kAviso[] =
    "Este programa é distribuído gratuitamente, no estado em que se encontra, sem garantia de qualquer tipo. "
    "O autor não se responsabiliza por perdas ou danos decorrentes do seu uso. A cópia e a distribuição sem "
    "alterações são permitidas.";

QPointer<Autor>& Instancia() {
    static QPointer<Autor> instancia;
    return instancia;
}

QLabel* Rotulo(QWidget* parent, int x, int y, const plat::Font& fonte, const QString& cor = "black") {
    auto* label = new QLabel(parent);
    label->move(x, y);
    label->setFont(fonte.ToQFont(96.0, true));
    label->setStyleSheet(QStringLiteral("color: %1; background: white;").arg(cor));
    return label;
}

}  // namespace

Autor* Autor::Mostrar(QWidget* owner, const QString& titulo, int major, const QString& anos) {
    ProgramaAutor programa;
    programa.Title = titulo;
    programa.Major = major;
    programa.Anos = anos;
    return Mostrar(owner, programa);
}

Autor* Autor::Mostrar(QWidget* owner, const ProgramaAutor& programa) {
    QPointer<Autor>& aberto = Instancia();
    // A closed box waits for its deletion; a new request makes a new one.
    if (!aberto || aberto->isHidden()) aberto = new Autor(owner, programa);
    aberto->show();
    aberto->raise();
    aberto->activateWindow();
    return aberto;
}

Autor* Autor::Aberto() {
    Autor* aberto = Instancia();
    return aberto && !aberto->isHidden() ? aberto : nullptr;
}

void Autor::Descarregar() {
    if (Autor* aberto = Aberto()) aberto->btnOk_Click();
}

QString Autor::TextoVersao(int major, int minor, int revision) {
    const QString digitos = QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Versão %1.%2.%3.%4").arg(major).arg(digitos.front()).arg(digitos.back()).arg(revision);
}

Autor::Autor(QWidget* owner, const ProgramaAutor& programa)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(kLargura, kAltura);
    setAutoFillBackground(false);
    RegistrarRecursos();

    const plat::Font padrao;  // the window's font
    plat::Font negrito = padrao;
    negrito.bold = true;
    const plat::Font arial{QStringLiteral("Arial"), 8.25};
    plat::Font arialSublinhado = arial;
    arialSublinhado.underline = true;

    image1_ = new QLabel(this);
    image1_->setGeometry(32, 16, 291, 98);
    image1_->setPixmap(QPixmap::fromImage(plat::ResourceImage(QStringLiteral(":/controls/Autor.png"))));
    lblTitle_ = Rotulo(this, 40, 136, negrito);
    lblTitle_->setText(QStringLiteral("Título"));
    lblVersion_ = Rotulo(this, 40, 168, padrao);
    lblVersion_->setText(QStringLiteral("Versão"));
    lblCopyright_ = Rotulo(this, 40, 184, padrao);
    lblEmail_ = Rotulo(this, 40, 216, arial, QStringLiteral("#0000ff"));
    lblHomePage_ = Rotulo(this, 40, 232, arialSublinhado, QStringLiteral("#0000ff"));
    lblFone_ = Rotulo(this, 40, 250, padrao);
    lblCidade_ = Rotulo(this, 40, 266, padrao);
    lblDisclaimer_ = Rotulo(this, 40, 296, plat::Font{QStringLiteral("Tahoma"), 6.75});
    lblDisclaimer_->resize(281, 71);
    lblDisclaimer_->setWordWrap(true);
    lblDisclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer_->setText(QString::fromUtf8(kAviso));
    for (QLabel* link : {lblEmail_, lblHomePage_}) {
        link->setCursor(CursorMao());
        link->installEventFilter(this);
    }

    btnOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk_->setGeometry(146, 376, 65, 25);
    btnOk_->setDefault(true);
    connect(btnOk_, &QPushButton::clicked, this, &Autor::btnOk_Click);
    btnOk_->setFocus();

    Form_Load(programa);
    Centralizar(owner);
}

Autor::~Autor() = default;

void Autor::Form_Load(const ProgramaAutor& programa) {
    lblVersion_->setText(TextoVersao(programa.Major, programa.Minor, programa.Revision));
    lblTitle_->setText(programa.Title);
    const QString anos = programa.Anos.isEmpty() ? QString() : programa.Anos + QLatin1Char(' ');
    lblCopyright_->setText(QStringLiteral("Copyright © %1%2").arg(anos, QString(Contato::Fabricante)));
    lblFone_->setText(QString(Contato::Telefone));
    lblCidade_->setText(QString(Contato::Cidade));
    SetLink(lblEmail_, programa.Email);
    SetLink(lblHomePage_, programa.HomePage);
    for (QLabel* label : {lblTitle_, lblVersion_, lblCopyright_, lblFone_, lblCidade_}) label->adjustSize();

    // The two-pixel light-blue frame, kept on the persistent surface.
    image_ = QImage(kLargura, kAltura, QImage::Format_RGB32);
    image_.fill(Qt::white);
    plat::RasterCanvas dc(image_);
    dc.FrameRect({0, 0, kLargura, kAltura}, plat::Brush::SolidColor(kMoldura));
    dc.FrameRect({1, 1, kLargura - 1, kAltura - 1}, plat::Brush::SolidColor(kMoldura));
}

// A link label shows only with a caption; its tooltip repeats it.
void Autor::SetLink(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->setToolTip(caption);
    label->adjustSize();
    label->setVisible(!caption.isEmpty());
}

void Autor::Centralizar(QWidget* owner) {
    const QRect area = owner ? owner->window()->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                 : QRect(0, 0, kLargura, kAltura));
    move(area.center() - QPoint(kLargura / 2, kAltura / 2));
}

// Escape rejects the dialog, which closes and deletes it the same way.
void Autor::btnOk_Click() { accept(); }

void Autor::lblEmail_Click() { plat::Current().shell->OpenUrl(QStringLiteral("mailto:") + lblEmail_->text()); }

void Autor::lblHomePage_Click() { plat::Current().shell->OpenUrl(lblHomePage_->text()); }

bool Autor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblEmail_) lblEmail_Click();
        else if (watched == lblHomePage_) lblHomePage_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void Autor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace ctl
