// The custom-style dialog with its preview, the style menu commands and what the style dialogs share.
#include "wordsearch/ConfigurarTela.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

#include "controls/CommonDialogCls.h"
#include "controls/EnterComoTab.h"
#include "controls/XPButtonCtl.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/Configurar3D.h"
#include "wordsearch/DesenhoCP.h"
#include "wordsearch/ConfigurarLinha.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/Fonte.h"

namespace ruvuzeze {

namespace {

constexpr int TwipsPorPixel = 15;

plat::OleColor Ole(std::int32_t cor) { return static_cast<plat::OleColor>(cor); }

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& legenda, QRect lugar) {
    auto* caixa = new QCheckBox(legenda, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setFont(plat::Font{}.ToQFont());
    caixa->setGeometry(lugar);
    return caixa;
}

QGroupBox* Moldura(QWidget* pai, const char* nome, const QString& legenda, QRect lugar) {
    auto* moldura = new QGroupBox(legenda, pai);
    moldura->setObjectName(QString::fromLatin1(nome));
    moldura->setFont(plat::Font{}.ToQFont());
    moldura->setGeometry(lugar);
    return moldura;
}

}  // namespace

// ---- Shared by the style dialogs ----

QRect Twips(int esquerda, int topo, int largura, int altura) {
    return {esquerda / TwipsPorPixel, topo / TwipsPorPixel, largura / TwipsPorPixel, altura / TwipsPorPixel};
}

ctl::XPButtonCtl* BotaoEstilo(QWidget* pai, const char* nome, const QString& legenda, QRect twips) {
    auto* botao = new ctl::XPButtonCtl(pai, QString::fromLatin1(nome));
    botao->SetButtonType(3);
    botao->SetColorScheme(1);
    botao->SetShowFocusRect(true);
    botao->SetFont(plat::Font{});
    botao->SetCaption(legenda);
    botao->setGeometry(Twips(twips.x(), twips.y(), twips.width(), twips.height()));
    return botao;
}

void PosicionarDialogo(QWidget* dialogo, int esquerdaTwips, int topoTwips) {
    const plat::Screen& tela = *plat::Current().screen;
    const QSize tamanho = dialogo->frameGeometry().size().expandedTo(dialogo->size());
    const int x = std::clamp(esquerdaTwips / TwipsPorPixel, 0, std::max(0, tela.WidthPixels() - tamanho.width()));
    const int y = std::clamp(topoTwips / TwipsPorPixel, 0, std::max(0, tela.HeightPixels() - tamanho.height()));
    dialogo->move(x, y);
}

Qt::WindowFlags BordaFixa() {
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

void Texto(plat::Canvas& dc, int x, int y, const QString& texto, plat::OleColor cor) {
    dc.SetTextColor(cor);
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.TextOut(x, y, texto);
}

std::int32_t SombraCor(std::int32_t cor) {
    const auto c = static_cast<std::uint32_t>(cor);
    const int azul = static_cast<int>((c / 65536) & 0xFF);
    const int resto = static_cast<int>(c % 65536);
    const int verde = resto / 256;
    const int vermelho = resto % 256;
    auto metade = [](int v) { return static_cast<int>(plat::RoundHalfEven(v / 2.0)); };
    if (vermelho > 128 || verde > 128 || azul > 128)
        return static_cast<std::int32_t>(plat::RGB(metade(vermelho), metade(verde), metade(azul)));
    return static_cast<std::int32_t>(plat::RGB(vermelho + 96, verde + 96, azul + 96));
}

char LetraAleatoria() { return static_cast<char>(65 + static_cast<int>(plat::Rnd() * 25)); }

// ---- The custom-style preview ----

void DesenharExemploTela(plat::Canvas& dc, const TipoTelaCP& campos, const QString& fonteNome,
                         std::int32_t fonteTamanho, const AmostraTela& letras) {
    plat::Font fonte;
    fonte.name = fonteNome;
    fonte.size = TamanhoFonteGrade(fonteTamanho);
    fonte.bold = campos.Negrito;
    CPmodulo amostra;
    amostra.TelaCP = campos;
    DesenhoCP d(dc, amostra, fonte);
    const QSize tamanho = dc.Size();
    d.CaixaCheia(0, 0, tamanho.width() - 1, tamanho.height() - 1, plat::vbButtonFace);

    if (campos.Borda) {
        d.CaixaCheia(7, 7, 150, 102, plat::vbButtonShadow);
        d.CaixaCheia(4, 4, 148, 100, Ole(campos.CorFundo));
        d.Caixa(4, 4, 148, 100, Ole(campos.CorBorda));
    }
    auto letra = [&](int i, int j) {
        return QString(QChar(letras[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
    };
    if (campos.Personalizado3D) {
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 6; ++j) {
                Texto(dc, 16 * i - 7, 16 * j - 12, letra(i, j), Ole(campos.PersonalizadoCor3D));
                Texto(dc, 16 * i - 8, 16 * j - 12, letra(i, j), Ole(campos.PersonalizadoCor3D));
            }
    }
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 6; ++j) {
            if (campos.Grade && campos.Borda)
                d.Caixa(16 * i - 12, 16 * j - 12, 16 * i + 4, 16 * j + 4, Ole(campos.CorBorda));
            Texto(dc, 16 * i - 8, 16 * j - 11, letra(i, j), Ole(campos.CorLetra));
        }

    // The found-word sample: row 3, columns 2 to 8.
    static const QString exemplo = QStringLiteral("EXEMPLO");
    const int j = 3;
    for (int i = 2; i <= 8; ++i) {
        const QString l = exemplo.mid(i - 2, 1);
        d.CaixaCheia(16 * i - 11, 16 * j - 11, 16 * i + 3, 16 * j + 3,
                     campos.Borda ? Ole(campos.CorFundo) : plat::vbButtonFace);
        if (campos.Personalizado3D) {
            Texto(dc, 16 * i - 7, 16 * j - 12, l, Ole(campos.SolucaoCor3D));
            Texto(dc, 16 * i - 8, 16 * j - 12, l, Ole(campos.SolucaoCor3D));
        }
        Texto(dc, 16 * i - 8, 16 * j - 11, l, Ole(campos.CorSolucao));
    }
}

// ---- The dialog ----

ConfigurarTela::ConfigurarTela(CacaRuvuzeze& janela)
    : QDialog(&janela, BordaFixa()), janela_(janela), modulo_(janela.Modulo()) {
    setObjectName(QStringLiteral("ConfigurarTela"));
    setWindowTitle(QStringLiteral("Configurar Zovu-Zudadore"));
    plat::SoBotaoFechar(*this);
    setFixedSize(5775 / TwipsPorPixel, 2505 / TwipsPorPixel);
    setModal(true);
    CriarControles();
    ctl::EnterComoTab(this);
    Form_Load();
}

ConfigurarTela::~ConfigurarTela() = default;

void ConfigurarTela::CriarControles() {
    Frame1 = Moldura(this, "Frame1", QStringLiteral("Bordas:"), Twips(120, 120, 1455, 1815));
    Check1 = Caixa(Frame1, "Check1", QStringLiteral("&Ocultar"), Twips(120, 240, 1215, 195));
    Check2 = Caixa(Frame1, "Check2", QStringLiteral("&Grades"), Twips(120, 480, 1215, 255));
    Command1 = BotaoEstilo(Frame1, "Command1", QStringLiteral("Cor da lin&ha"), {120, 840, 1215, 375});
    Command2 = BotaoEstilo(Frame1, "Command2", QStringLiteral("Cor do &fundo"), {120, 1320, 1215, 375});

    Label1 = new QLabel(QStringLiteral("Exemplo:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(plat::Condensada(plat::Font{}.ToQFont()));
    Label1->setGeometry(Twips(1680, 0, 735, 255));
    Picture1 = new plat::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetBorderStyle(plat::PictureBox::vbBSNone);
    Picture1->SetScaleMode(plat::PictureBox::vbPixels);
    Picture1->setGeometry(Twips(1680, 210, 2415, 1725));

    Frame2 = Moldura(this, "Frame2", QStringLiteral("Fonte:"), Twips(4200, 120, 1455, 1815));
    Check3 = Caixa(Frame2, "Check3", QStringLiteral("&Negrito"), Twips(240, 240, 1095, 195));
    Check4 = Caixa(Frame2, "Check4", QStringLiteral("3&D"), Twips(240, 480, 1095, 255));
    Command3 = BotaoEstilo(Frame2, "Command3", QStringLiteral("Co&r"), {120, 840, 1215, 375});
    Command4 = BotaoEstilo(Frame2, "Command4", QStringLiteral("&Solução"), {120, 1320, 1215, 375});

    Command7 = BotaoEstilo(this, "Command7", QStringLiteral("&Padrão"), {120, 2040, 975, 375});
    Command5 = BotaoEstilo(this, "Command5", QStringLiteral("&Cancelar"), {3600, 2040, 975, 375});
    Command5->SetCancel(true);
    Command6 = BotaoEstilo(this, "Command6", QStringLiteral("&Aplicar"), {4680, 2040, 975, 375});

    connect(Check1, &QCheckBox::toggled, this, &ConfigurarTela::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &ConfigurarTela::Check2_Click);
    connect(Check3, &QCheckBox::toggled, this, &ConfigurarTela::Check3_Click);
    connect(Check4, &QCheckBox::toggled, this, &ConfigurarTela::Check4_Click);
    connect(Command1, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command1_Click);
    connect(Command2, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command2_Click);
    connect(Command3, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command3_Click);
    connect(Command4, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command4_Click);
    connect(Command5, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command5_Click);
    connect(Command6, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command6_Click);
    connect(Command7, &ctl::XPButtonCtl::Click, this, &ConfigurarTela::Command7_Click);

    // "&Aplicar" comes first in the tab order.
    setTabOrder(Command6, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Check3);
    setTabOrder(Check3, Check4);
    setTabOrder(Check4, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command7);
    setTabOrder(Command7, Command5);
    Command6->setFocus();
}

void ConfigurarTela::Form_Load() {
    PosicionarDialogo(this, 1500, 1875);
    const TipoTelaCP& tela = modulo_.TelaCP;
    campos_.Borda = tela.Borda;
    campos_.Grade = tela.Grade;
    campos_.CorBorda = tela.CorBorda;
    campos_.CorFundo = tela.CorFundo;
    campos_.CorLetra = tela.CorLetra;
    campos_.CorSolucao = tela.CorSolucao;
    campos_.Negrito = tela.Negrito;
    campos_.Personalizado3D = tela.Personalizado3D;
    campos_.PersonalizadoCor3D = tela.PersonalizadoCor3D;
    campos_.SolucaoCor3D = tela.SolucaoCor3D;

    // A box turned on here runs its handler, as a click would.
    const bool borda = campos_.Borda;
    const bool grade = campos_.Grade;
    const bool negrito = campos_.Negrito;
    const bool sombra = campos_.Personalizado3D;
    Check1->setChecked(!borda);
    Check2->setChecked(grade);
    Check3->setChecked(negrito);
    Check4->setChecked(sombra);

    aplicado_ = false;
    ExibirExemplo();
    // Switching to the custom style can be applied at once; re-opening the style in effect needs a change first.
    QAction* personalizado = janela_.Acao(QStringLiteral("menuEditarConfigurarPersonalizado"));
    Command6->SetEnabled(!(personalizado && personalizado->isChecked()));
}

void ConfigurarTela::HabilitarAplicar() {
    if (!Command6->Enabled()) Command6->SetEnabled(true);
}

std::int32_t ConfigurarTela::EscolherCor(std::int32_t cor) { return janela_.Dialogo().PickColor(Ole(cor), this); }

void ConfigurarTela::Check1_Click() {
    HabilitarAplicar();
    const bool ocultar = Check1->isChecked();
    campos_.Borda = !ocultar;
    Check2->setEnabled(!ocultar);
    Command1->SetEnabled(!ocultar);
    Command2->SetEnabled(!ocultar);
    ExibirExemplo();
}

void ConfigurarTela::Check2_Click() {
    HabilitarAplicar();
    campos_.Grade = Check2->isChecked();
    ExibirExemplo();
}

void ConfigurarTela::Check3_Click() {
    HabilitarAplicar();
    campos_.Negrito = Check3->isChecked();
    ExibirExemplo();
}

void ConfigurarTela::Check4_Click() {
    HabilitarAplicar();
    campos_.Personalizado3D = Check4->isChecked();
    ExibirExemplo();
}

void ConfigurarTela::Command1_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(campos_.CorBorda);
    if (cor == -1) return;
    campos_.CorBorda = cor;
    ExibirExemplo();
}

void ConfigurarTela::Command2_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(campos_.CorFundo);
    if (cor == -1) return;
    campos_.CorFundo = cor;
    ExibirExemplo();
}

void ConfigurarTela::Command3_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(campos_.CorLetra);
    if (cor == -1) return;
    campos_.CorLetra = cor;
    campos_.PersonalizadoCor3D = SombraCor(cor);
    ExibirExemplo();
}

void ConfigurarTela::Command4_Click() {
    HabilitarAplicar();
    const std::int32_t cor = EscolherCor(campos_.CorSolucao);
    if (cor == -1) return;
    campos_.CorSolucao = cor;
    campos_.SolucaoCor3D = SombraCor(cor);
    ExibirExemplo();
}

void ConfigurarTela::Command7_Click() {
    HabilitarAplicar();
    campos_.Borda = true;
    campos_.Grade = false;
    campos_.CorBorda = 0xDEA84E;
    campos_.CorFundo = 0xFCFCF8;
    campos_.CorLetra = 0;
    campos_.CorSolucao = 0x0000FF;
    campos_.Negrito = false;
    campos_.Personalizado3D = false;
    campos_.PersonalizadoCor3D = 0x606060;
    campos_.SolucaoCor3D = 0x000080;
    Check1->setChecked(false);
    Check2->setChecked(false);
    Check3->setChecked(false);
    Check4->setChecked(false);
    ExibirExemplo();
}

void ConfigurarTela::Command5_Click() { reject(); }

void ConfigurarTela::reject() {
    if (descarregado_) return;
    modulo_.TelaCP.Tipo = modulo_.TipoAnterior;
    Form_Unload();
    QDialog::reject();
}

void ConfigurarTela::Command6_Click() {
    if (descarregado_) return;
    TipoTelaCP& tela = modulo_.TelaCP;
    tela.Borda = campos_.Borda;
    tela.Grade = campos_.Grade;
    tela.CorBorda = campos_.CorBorda;
    tela.CorFundo = campos_.CorFundo;
    tela.CorLetra = campos_.CorLetra;
    tela.CorSolucao = campos_.CorSolucao;
    tela.Negrito = campos_.Negrito;
    tela.Personalizado3D = campos_.Personalizado3D;
    tela.PersonalizadoCor3D = campos_.PersonalizadoCor3D;
    tela.SolucaoCor3D = campos_.SolucaoCor3D;
    aplicado_ = true;
    Form_Unload();
    accept();
}

void ConfigurarTela::Form_Unload() {
    descarregado_ = true;
    // The custom style is in effect here: the style command set it before the dialog opened.
    if (modulo_.JogoIniciado && aplicado_) janela_.ExibirCP();
}

void ConfigurarTela::ExibirExemplo() {
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 6; ++j) amostra_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = LetraAleatoria();
    Picture1->SetPicture(plat::Picture());
    DesenharExemploTela(Picture1->hDC(), campos_, modulo_.TelaCP.FonteNome, modulo_.TelaCP.FonteTamanho, amostra_);
    Picture1->Refresh();
}

// ---- The style menu commands of the main window ----

void CacaRuvuzeze::EscolherEstilo(std::uint8_t tipo) {
    // Each dialog opens fresh.
    FecharDialogosEstilo(false);
    modulo_.TipoAnterior = modulo_.TelaCP.Tipo;
    modulo_.TelaCP.Tipo = tipo;
    if (tipo == 1) {
        Configurar3D dialogo(*this);
        plat::ShowModal(&dialogo, this);
    } else if (tipo == 3) {
        ConfigurarTela dialogo(*this);
        plat::ShowModal(&dialogo, this);
    } else if (modulo_.JogoIniciado) {
        ExibirCP();
    }
}

void CacaRuvuzeze::menuEditarConfigurarBotoes_Click() { EscolherEstilo(1); }
void CacaRuvuzeze::menuEditarConfigurarRelevo_Click() { EscolherEstilo(2); }
void CacaRuvuzeze::menuEditarConfigurarPersonalizado_Click() { EscolherEstilo(3); }

void CacaRuvuzeze::menuEditarConfigurarFonte_Click() {
    Fonte dialogo(*this);
    plat::ShowModal(&dialogo, this);
}

void CacaRuvuzeze::menuEditarConfigurarMouse_Click() {
    // Modeless: play goes on, and a second command brings the open dialog forward.
    if (auto* aberto = findChild<ConfigurarLinha*>(); aberto && !aberto->Descarregado()) {
        aberto->show();
        aberto->raise();
        aberto->activateWindow();
        return;
    }
    auto* dialogo = new ConfigurarLinha(*this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

void CacaRuvuzeze::FecharDialogosEstilo(bool linhaTambem) {
    for (ConfigurarTela* d : findChildren<ConfigurarTela*>()) d->reject();
    for (Configurar3D* d : findChildren<Configurar3D*>()) d->reject();
    if (linhaTambem)
        for (ConfigurarLinha* d : findChildren<ConfigurarLinha*>()) d->Command3_Click();
}

}  // namespace ruvuzeze
