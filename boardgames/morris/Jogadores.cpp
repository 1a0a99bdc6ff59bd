// The players dialog "Quem vai Jogar?": the two names and the colours of their pieces, before every game.
#include "boardgames/morris/Jogadores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "boardgames/morris/ConfiguracaoZudaro.h"
#include "boardgames/morris/assets/Recursos.h"
#include "controls/ConfiguracaoPrograma.h"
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

}  // namespace

Jogadores::Jogadores(ZudaroModulo& modulo, const QImage& pecasPequenas, std::function<void()> novoJogo,
                     QWidget* owner)
    : DialogoJogadores(owner, QStringLiteral("Quem vai Jogar?"), {227, 145}),
      modulo_(modulo),
      pecasPequenas_(pecasPequenas),
      novoJogo_(std::move(novoJogo)) {
    Preparar();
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
        Text1[static_cast<size_t>(i)] = CaixaDeNome(i, QRect(8, y + 16, 121, 19), [this, i] { Text1_Change(i); });

        Command3[static_cast<size_t>(i)] = Botao(QStringLiteral("<<"), i == 0 ? "Command3_0" : "Command3_1",
                                                 QRect(136, y, 25, 39));
        connect(Command3[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        auto* amostra = new plat::PictureBox(this);
        amostra->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        amostra->SetScaleMode(plat::PictureBox::vbPixels);
        amostra->setGeometry(161, y, 39, 39);
        amostra->setFocusPolicy(Qt::TabFocus);
        Picture1[static_cast<size_t>(i)] = amostra;
        Command4[static_cast<size_t>(i)] = Botao(QStringLiteral(">>"), i == 0 ? "Command4_0" : "Command4_1",
                                                 QRect(201, y, 25, 39));
        connect(Command4[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    CriarBotoes(QRect(8, 112, 65, 25), QRect(152, 112, 65, 25), [this] { Command1_Click(); });
    Command1->setEnabled(false);

    QWidget* ordem[] = {Text1[0], Text1[1], Command1, Command2, Command3[0], Command4[0], Command3[1], Command4[1],
                        Picture1[0], Picture1[1]};
    for (size_t k = 0; k + 1 < std::size(ordem); ++k) setTabOrder(ordem[k], ordem[k + 1]);
}

void Jogadores::Form_Load() {
    for (int i = 0; i <= 1; ++i) {
        Picture1[static_cast<size_t>(i)]->SetBackColor(plat::vbButtonShadow);
        Picture1Tag[static_cast<size_t>(i)] = i;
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

}  // namespace zudaro
