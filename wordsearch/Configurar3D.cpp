// The buttons-style dialog: three colour buttons, the defaults and a preview of raised and pressed cells.
#include "wordsearch/Configurar3D.h"

#include <QAction>
#include <QGroupBox>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "controls/XPButtonCtl.h"
#include "platform/PictureBox.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfigurarTela.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/DesenhoCP.h"

namespace ruvuzeze {

namespace {

constexpr int TwipsPorPixel = 15;

plat::OleColor Ole(std::int32_t cor) { return static_cast<plat::OleColor>(cor); }

}  // namespace

void DesenharExemplo3D(plat::Canvas& dc, std::int32_t cor3D, std::int32_t corLetra3D, std::int32_t corSolucao3D,
                       const QString& fonteNome, std::int32_t fonteTamanho, const Amostra3D& letras) {
    plat::Font fonte;
    fonte.name = fonteNome;
    fonte.size = TamanhoFonteGrade(fonteTamanho);
    // The grid's cell routines at a fixed cell of 16 pixels over an empty grid: they draw the edges, and the
    // sample's letters go at their fixed place.
    CPmodulo amostra;
    amostra.TamanhoCelula = 16;
    amostra.TelaCP.Cor3D = cor3D;
    amostra.TelaCP.CorLetra3D = corLetra3D;
    amostra.TelaCP.CorSolucao3D = corSolucao3D;
    DesenhoCP d(dc, amostra, fonte);
    const QSize tamanho = dc.Size();
    d.CaixaCheia(0, 0, tamanho.width() - 1, tamanho.height() - 1, plat::vbButtonFace);
    d.CaixaCheia(0, 0, 144, 48, Ole(cor3D));
    auto letra = [&](int i, int j) {
        return QString(QChar(letras[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
    };
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 3; ++j) {
            d.Celula(EstiloCP::Botoes, AspectoCelula::Normal, i, j);
            Texto(dc, 16 * i - 12, 16 * j - 15, letra(i, j), Ole(corLetra3D));
        }
    const int j = 2;
    for (int i = 2; i <= 8; ++i) {
        d.Celula(EstiloCP::Botoes, AspectoCelula::Achada, i, j);
        Texto(dc, 16 * i - 12, 16 * j - 15, letra(i, j), Ole(corSolucao3D));
    }
}

Configurar3D::Configurar3D(CacaRuvuzeze& janela)
    : QDialog(&janela, BordaFixa()), janela_(janela), modulo_(janela.Modulo()) {
    setObjectName(QStringLiteral("Configurar3D"));
    setWindowTitle(QStringLiteral("Configurar Zovu-Zudadore"));
    setFixedSize(5085 / TwipsPorPixel, 1935 / TwipsPorPixel);
    setModal(true);
    CriarControles();
    ctl::EnterComoTab(this);
    Form_Load();
}

Configurar3D::~Configurar3D() = default;

void Configurar3D::CriarControles() {
    Frame1 = new QGroupBox(QStringLiteral("Cores:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(plat::Font{}.ToQFont());
    Frame1->setGeometry(Twips(120, 0, 1335, 1815));
    Command1 = BotaoEstilo(Frame1, "Command1", QStringLiteral("&Botões"), {120, 330, 1095, 375});
    Command2 = BotaoEstilo(Frame1, "Command2", QStringLiteral("&Letras"), {120, 810, 1095, 375});
    Command5 = BotaoEstilo(Frame1, "Command5", QStringLiteral("&Solução"), {120, 1290, 1095, 375});

    Picture2 = new plat::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetScaleMode(plat::PictureBox::vbPixels);
    Picture2->setGeometry(Twips(1560, 120, 3375, 1215));
    Picture1 = new plat::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetBorderStyle(plat::PictureBox::vbBSNone);
    Picture1->SetScaleMode(plat::PictureBox::vbPixels);
    Picture1->setGeometry(Twips(540, 240, 2175, 735));
    Picture1->setToolTip(QStringLiteral("Clique duas vezes para exibir o padrão"));

    btnPadrao = BotaoEstilo(this, "btnPadrao", QStringLiteral("&Padrão"), {1560, 1440, 975, 375});
    Command3 = BotaoEstilo(this, "Command3", QStringLiteral("&Cancelar"), {2880, 1440, 975, 375});
    Command3->SetCancel(true);
    Command4 = BotaoEstilo(this, "Command4", QStringLiteral("&Aplicar"), {3960, 1440, 975, 375});

    connect(Command1, &ctl::XPButtonCtl::Click, this, &Configurar3D::Command1_Click);
    connect(Command2, &ctl::XPButtonCtl::Click, this, &Configurar3D::Command2_Click);
    connect(Command5, &ctl::XPButtonCtl::Click, this, &Configurar3D::Command5_Click);
    connect(btnPadrao, &ctl::XPButtonCtl::Click, this, &Configurar3D::btnPadrao_Click);
    connect(Command3, &ctl::XPButtonCtl::Click, this, &Configurar3D::Command3_Click);
    connect(Command4, &ctl::XPButtonCtl::Click, this, &Configurar3D::Command4_Click);
    connect(Picture1, &plat::PictureBox::DblClick, this, &Configurar3D::Picture1_DblClick);

    // "&Aplicar" comes first in the tab order.
    setTabOrder(Command4, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command5);
    setTabOrder(Command5, btnPadrao);
    setTabOrder(btnPadrao, Command3);
    Command4->setFocus();
}

void Configurar3D::Form_Load() {
    PosicionarDialogo(this, 3030, 2805);
    // Applicable at once when the buttons style was not already in effect before the command.
    QAction* botoes = janela_.Acao(QStringLiteral("menuEditarConfigurarBotoes"));
    Command4->SetEnabled(!(botoes && botoes->isChecked()));
    cor3D_ = modulo_.TelaCP.Cor3D;
    corLetra3D_ = modulo_.TelaCP.CorLetra3D;
    corSolucao3D_ = modulo_.TelaCP.CorSolucao3D;
    ExibirExemplo();
}

void Configurar3D::HabilitarAplicar() {
    if (!Command4->Enabled()) Command4->SetEnabled(true);
}

std::int32_t Configurar3D::EscolherCor(std::int32_t cor) { return janela_.Dialogo().PickColor(Ole(cor), this); }

void Configurar3D::Command1_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(cor3D_);
    if (cor == -1) return;
    cor3D_ = cor;
    ExibirExemplo();
}

void Configurar3D::Command2_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(corLetra3D_);
    if (cor == -1) return;
    corLetra3D_ = cor;
    ExibirExemplo();
}

void Configurar3D::Command5_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(corSolucao3D_);
    if (cor == -1) return;
    corSolucao3D_ = cor;
    ExibirExemplo();
}

void Configurar3D::btnPadrao_Click() {
    HabilitarAplicar();
    cor3D_ = Cor3DPadrao;
    corLetra3D_ = CorLetra3DPadrao;
    corSolucao3D_ = CorSolucao3DPadrao;
    ExibirExemplo();
}

void Configurar3D::Picture1_DblClick() { btnPadrao_Click(); }

void Configurar3D::Command3_Click() { reject(); }

void Configurar3D::reject() {
    if (fechado_) return;
    fechado_ = true;
    modulo_.TelaCP.Tipo = modulo_.TipoAnterior;
    QDialog::reject();
}

void Configurar3D::Command4_Click() {
    if (fechado_) return;
    fechado_ = true;
    modulo_.TelaCP.Cor3D = cor3D_;
    modulo_.TelaCP.CorLetra3D = corLetra3D_;
    modulo_.TelaCP.CorSolucao3D = corSolucao3D_;
    // The buttons style is in effect here: the style command set it before the dialog opened.
    if (modulo_.JogoIniciado) janela_.ExibirCP();
    accept();
}

void Configurar3D::ExibirExemplo() {
    static const char exemplo[] = "EXEMPLO";
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 3; ++j) amostra_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = LetraAleatoria();
    for (int i = 2; i <= 8; ++i) amostra_[static_cast<std::size_t>(i)][2] = exemplo[i - 2];
    Picture1->SetPicture(plat::Picture());
    DesenharExemplo3D(Picture1->hDC(), cor3D_, corLetra3D_, corSolucao3D_, modulo_.TelaCP.FonteNome,
                      modulo_.TelaCP.FonteTamanho, amostra_);
    Picture1->Refresh();
}

}  // namespace ruvuzeze
