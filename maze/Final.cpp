// The maze's end-of-game window: an etched frame around the picture, the result and the play-again question.
#include "maze/Final.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/Font.h"
#include "platform/MolduraDialogo.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace ravazuziv {

namespace {

plat::Shape* Moldura(QWidget* pai, const char* nome, int x, int y, plat::OleColor cor) {
    auto* forma = new plat::Shape(pai);
    forma->setObjectName(QString::fromLatin1(nome));
    forma->setGeometry(x, y, 193, 105);
    forma->SetBorderColor(cor);
    return forma;
}

QLabel* Rotulo(QWidget* pai, const char* nome, int x, int y, const QString& texto = QString()) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setGeometry(x, y, 129, 17);
    // The question was laid out for a narrower face than the one that stands in for it; the condensed cut fits.
    rotulo->setFont(plat::Condensada(rotulo->font()));
    return rotulo;
}

QPushButton* Botao(QWidget* pai, const char* nome, int x, const QString& legenda) {
    auto* botao = new QPushButton(legenda, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setGeometry(x, 80, 65, 25);
    // Enter presses the button that has the focus.
    botao->setAutoDefault(true);
    return botao;
}

}  // namespace

Final::Final(QWidget* dono, ModRavazuziv& modulo, const QImage& trofeu, std::function<void()> descarregar)
    : QDialog(dono, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modulo_(modulo),
      descarregar_(std::move(descarregar)) {
    setObjectName(QStringLiteral("Final"));
    setWindowTitle(QStringLiteral("Parabéns..."));
    plat::SoBotaoFechar(*this);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
    setPalette(fundo);
    setAutoFillBackground(true);
    setFixedSize(209, 121);
    if (dono) move(dono->frameGeometry().center() - QPoint(width() / 2, height() / 2));

    Shape1 = Moldura(this, "Shape1", 9, 9, plat::vbButtonShadow);
    Shape2 = Moldura(this, "Shape2", 8, 8, plat::vb3DHighlight);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(16, 16);
    SetFigura(trofeu);
    Label1 = Rotulo(this, "Label1", 64, 24);
    Label2 = Rotulo(this, "Label2", 64, 48, QStringLiteral("Deseja jogar novamente?"));
    Command1 = Botao(this, "Command1", 24, QStringLiteral("&Sim"));
    Command2 = Botao(this, "Command2", 120, QStringLiteral("&Não"));
    connect(Command1, &QPushButton::clicked, this, &Final::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Final::Command2_Click);
    setTabOrder(Command1, Command2);
    if (dono) dono->installEventFilter(this);
    Form_Load();
}

Final::~Final() = default;

void Final::Form_Load() {
    if (descarregar_) descarregar_();
}

void Final::SetFigura(const QImage& figura) {
    Picture1->setPixmap(QPixmap::fromImage(figura));
    Picture1->resize(figura.size());
}

void Final::Command1_Click() {
    modulo_.Retorno = plat::vbYes;
    accept();
}

// Esc and the close box reject the dialog the same way.
void Final::Command2_Click() { reject(); }

bool Final::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::WindowStateChange && objeto == parent() && parentWidget()->isMinimized()) reject();
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace ravazuziv
