// The word games' end-of-game dialog "Parabéns...": the result and "Deseja jogar novamente?" with Sim and Não.
#include "controls/Final.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "controls/Autor.h"
#include "controls/NovoJogo.h"
#include "platform/Colors.h"
#include "platform/MolduraDialogo.h"
#include "platform/Services.h"

namespace ctl {

namespace {

constexpr int Twips(int t) { return t / 15; }

QPushButton* Botao(QWidget* pai, const QString& texto, const QString& nome, QPoint onde) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(QRect(onde, QSize(Twips(975), Twips(375))));
    // No key turns into Tab here: Enter presses the button that has the focus.
    b->setAutoDefault(true);
    return b;
}

QLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto = QString()) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

}  // namespace

Final::Final(const JogoDePalavras& jogo, ModuloPalavras& modulo, const QImage& figura)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      jogo_(jogo),
      modulo_(modulo) {
    setObjectName(QStringLiteral("Final"));
    // The classic face colour, which the white captions and the pictures are made for.
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
    setPalette(fundo);
    setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("Parabéns..."));
    plat::SoBotaoFechar(*this);
    setFixedSize(Largura(), Altura());
    if (const plat::Screen* tela = plat::Current().screen)
        move((tela->WidthPixels() - width()) / 2, (tela->HeightPixels() - height()) / 2);
    CriarControles(figura);
    Form_Load();
}

Final::~Final() = default;

int Final::Largura() const { return Twips(Forca() ? 4230 : 3495); }
int Final::Altura() const { return Twips(Forca() ? 2175 : 3210); }

void Final::CriarControles(const QImage& figura) {
    const QString pergunta = QStringLiteral("Deseja jogar novamente?");
    Picture1 = Rotulo(this, QStringLiteral("Picture1"));
    Label1 = Rotulo(this, QStringLiteral("Label1"));
    Label2 = Rotulo(this, QStringLiteral("Label2"), pergunta);
    if (Forca()) {
        Picture1->move(Twips(240), Twips(480));
        Label1->move(Twips(1080), Twips(360));
        Label3 = Rotulo(this, QStringLiteral("Label3"));
        Label3->move(Twips(1080), Twips(720));
        Label2->move(Twips(1080), Twips(1080));
        Label2->adjustSize();
        Command1 = Botao(this, QStringLiteral("&Sim"), QStringLiteral("Command1"), {Twips(360), Twips(1560)});
        Command2 = Botao(this, QString::fromUtf8("&Não"), QStringLiteral("Command2"), {Twips(3000), Twips(1560)});
    } else {
        Picture1->move(Twips(1275), Twips(240));
        // Centred across the window between its margins.
        const int largura = Largura() - 2 * Twips(120);
        QFont negrito = Label1->font();
        negrito.setBold(true);
        Label1->setFont(negrito);
        Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label1->setGeometry(Twips(120), Twips(1680), largura, 17);
        Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label2->setGeometry(Twips(120), Twips(2040), largura, 17);
        Command1 = Botao(this, QStringLiteral("&Sim"), QStringLiteral("Command1"), {Twips(600), Twips(2640)});
        Command2 = Botao(this, QString::fromUtf8("&Não"), QStringLiteral("Command2"), {Twips(1920), Twips(2640)});
    }
    SetFigura(figura);
    connect(Command1, &QPushButton::clicked, this, &Final::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Final::Command2_Click);
    setTabOrder(Command1, Command2);
}

void Final::SetFigura(const QImage& figura) {
    Picture1->setPixmap(QPixmap::fromImage(figura));
    Picture1->resize(figura.size());
}

void Final::Form_Load() {
    if (Forca()) {
        Autor::Descarregar();
        if (NovoJogo* novo = NovoJogo::Aberto()) novo->reject();
        return;
    }
    int assento = -1;
    if (const int* n = std::get_if<int>(&modulo_.Retorno)) assento = *n;
    else if (const QString* t = std::get_if<QString>(&modulo_.Retorno)) assento = t->toInt();
    const QString nome = assento >= 0 && assento < NumAssentos ? modulo_.Nomes[static_cast<size_t>(assento)] : QString();
    Label1->setText(QString::fromUtf8("Você venceu, ") + nome + QLatin1Char('!'));
    modulo_.Retorno = QString();
}

void Final::Command1_Click() {
    modulo_.Retorno = static_cast<int>(plat::vbYes);
    accept();
}

void Final::Command2_Click() { reject(); }

void Final::showEvent(QShowEvent* event) {
    // The hangman's caller writes its lines after the dialog is made; they take their text's size when shown.
    if (Forca()) {
        Label1->adjustSize();
        Label3->adjustSize();
    }
    QDialog::showEvent(event);
}

void Final::paintEvent(QPaintEvent*) {
    if (!Forca()) return;
    QPainter p(this);
    const QRect moldura(Twips(120), Twips(120), Twips(3975), Twips(1935));
    p.setPen(plat::ToQColor(plat::vbButtonShadow));
    p.drawRect(moldura.adjusted(0, 0, -1, -1));
    p.setPen(plat::ToQColor(plat::vb3DHighlight));
    p.drawRect(moldura.translated(1, 1).adjusted(0, 0, -1, -1));
}

}  // namespace ctl
