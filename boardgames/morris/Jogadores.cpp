// The players dialog "Quem vai Jogar?": the two names and the colours of their pieces, before every game.
#include "boardgames/morris/Jogadores.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "boardgames/morris/ConfiguracaoZudaro.h"
#include "boardgames/morris/assets/Recursos.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/EnterComoTab.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace zudaro {

namespace {

constexpr int Lado = recursos::LadoPequena;

// The runtime's Trim: blanks only.
QString SemBrancos(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] == QLatin1Char(' ')) ++i;
    while (j > i && s[j - 1] == QLatin1Char(' ')) --j;
    return s.mid(i, j - i);
}

QPushButton* Botao(QWidget* pai, const QString& texto, const char* nome, QRect onde) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(onde);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

Jogadores::Jogadores(ZudaroModulo& modulo, const QImage& pecasPequenas, std::function<void()> novoJogo,
                     QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      modulo_(modulo),
      pecasPequenas_(pecasPequenas),
      novoJogo_(std::move(novoJogo)) {
    setObjectName(QStringLiteral("Jogadores"));
    setWindowTitle(QStringLiteral("Quem vai Jogar?"));
    setFixedSize(227, 145);
    CriarControles();
    // The dialog sees the keys first: Enter moves on like Tab.
    ctl::EnterComoTab(this);
    Form_Load();
}

Jogadores::~Jogadores() = default;

void Jogadores::CriarControles() {
    Label1 = new QLabel(QStringLiteral("Jogador 1:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 57, 17);
    Label2 = new QLabel(QStringLiteral("Jogador 2:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 56, 57, 17);
    for (int i = 0; i <= 1; ++i) {
        const int y = 8 + 48 * i;
        auto* texto = new QLineEdit(this);
        texto->setObjectName(QStringLiteral("Text1_%1").arg(i));
        texto->setGeometry(8, y + 16, 121, 19);
        texto->setMaxLength(16);
        texto->installEventFilter(this);
        connect(texto, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        Text1[static_cast<size_t>(i)] = texto;

        Command3[static_cast<size_t>(i)] = Botao(this, QStringLiteral("<<"), i == 0 ? "Command3_0" : "Command3_1",
                                                 QRect(136, y, 25, 39));
        connect(Command3[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        auto* amostra = new plat::PictureBox(this);
        amostra->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        amostra->SetScaleMode(plat::PictureBox::vbPixels);
        amostra->setGeometry(161, y, 39, 39);
        amostra->setFocusPolicy(Qt::TabFocus);
        Picture1[static_cast<size_t>(i)] = amostra;
        Command4[static_cast<size_t>(i)] = Botao(this, QStringLiteral(">>"), i == 0 ? "Command4_0" : "Command4_1",
                                                 QRect(201, y, 25, 39));
        connect(Command4[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    Command1 = Botao(this, QStringLiteral("&OK"), "Command1", QRect(8, 112, 65, 25));
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &Jogadores::Command1_Click);
    Command2 = Botao(this, QStringLiteral("&Cancelar"), "Command2", QRect(152, 112, 65, 25));
    connect(Command2, &QPushButton::clicked, this, &Jogadores::Command2_Click);

    QWidget* ordem[] = {Text1[0], Text1[1], Command1, Command2, Command3[0], Command4[0], Command3[1], Command4[1],
                        Picture1[0], Picture1[1]};
    for (size_t k = 0; k + 1 < std::size(ordem); ++k) setTabOrder(ordem[k], ordem[k + 1]);
}

void Jogadores::Form_Load() {
    for (int i = 0; i <= 1; ++i) {
        Picture1[static_cast<size_t>(i)]->SetBackColor(plat::vbButtonShadow);
        Picture1Tag[static_cast<size_t>(i)] = i;
        QFont negrito = Text1[static_cast<size_t>(i)]->font();
        negrito.setBold(true);
        Text1[static_cast<size_t>(i)]->setFont(negrito);
    }
    ExibirCor(0, 0);
    ExibirCor(1, 0);
    const NomesGuardados nomes = LerNomes();
    Text1[0]->setText(nomes.Jogador1);
    Text1[1]->setText(nomes.Jogador2);
    Text1_Change(0);
}

void Jogadores::Command3_Click(int Index) {
    const size_t i = static_cast<size_t>(Index);
    Picture1Tag[i] = ProximaCor(Picture1Tag[i], Picture1Tag[1 - i]);
    ExibirCor(Index, 16);
}

void Jogadores::Command4_Click(int Index) {
    const size_t i = static_cast<size_t>(Index);
    Picture1Tag[i] = CorAnterior(Picture1Tag[i], Picture1Tag[1 - i]);
    ExibirCor(Index, -16);
}

void Jogadores::ExibirCor(int Indice, int Passo) {
    plat::PictureBox& amostra = *Picture1[static_cast<size_t>(Indice)];
    plat::RasterCanvas& dc = amostra.hDC();
    const int cor = Picture1Tag[static_cast<size_t>(Indice)];
    auto desenhar = [&](int x, int y) {
        dc.BitBlt(x, y, Lado, Lado, pecasPequenas_, recursos::MascaraPequenaX, 0, plat::SRCAND);
        dc.BitBlt(x, y, Lado, Lado, pecasPequenas_, Lado * cor, 0, plat::SRCPAINT);
    };
    // One frame with the new colour half slid in from the side.
    if (Passo != 0) {
        desenhar(Passo, 1);
        amostra.Refresh();
        plat::Sleep(100);
    }
    amostra.Line(0, 0, 35, 35, plat::vbButtonShadow, plat::PictureBox::BoxFilled);
    desenhar(1, 1);
    amostra.update();
}

void Jogadores::Text1_Change(int) {
    const bool ok = !SemBrancos(Text1[0]->text()).isEmpty() && !SemBrancos(Text1[1]->text()).isEmpty();
    if (Command1->isEnabled() != ok) Command1->setEnabled(ok);
}

bool Jogadores::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit* texto : Text1)
            if (watched == texto) texto->selectAll();
    return QDialog::eventFilter(watched, event);
}

void Jogadores::Command1_Click() {
    modulo_.CorJogador = {Picture1Tag[0], Picture1Tag[1]};
    modulo_.NomeJogador = {Text1[0]->text(), Text1[1]->text()};
    // A store that cannot be written loses the names for the next start only: said, and the game starts all the same.
    if (!GravarNomes({modulo_.NomeJogador[0], modulo_.NomeJogador[1]}))
        ctl::AvisarFalhaGravacao(QString::fromLatin1(TituloPrograma));
    setEnabled(false);
    if (novoJogo_) novoJogo_();
    accept();
}

void Jogadores::Command2_Click() { reject(); }

}  // namespace zudaro
