// The custom-board editor.
#include "controls/Recurso.h"
#include "solo/pegsolitaire/Personalizar.h"

#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "controls/ConfiguracaoPrograma.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "solo/pegsolitaire/ArquivoPinolo.h"
#include "solo/pegsolitaire/ConfiguracaoPinolo.h"
#include "solo/pegsolitaire/Personalizados.h"
#include "solo/pegsolitaire/Pinolo.h"
#include "solo/pegsolitaire/assets/Recursos.h"

namespace pinolo {

namespace {

const QString TituloEditor = QStringLiteral("Personalizar");
const QString NomePadrao = QStringLiteral("Nome do Jogo");

QToolButton* Botao(QWidget* pai, const char* nome, const recursos::Recurso& figura, const QString& dica, int x) {
    auto* botao = new QToolButton(pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setIcon(ctl::IconeDeRecurso(figura.nome));
    botao->setIconSize(QSize(figura.largura, figura.altura));
    botao->setToolTip(dica);
    botao->setGeometry(x, 3, 25, 25);
    return botao;
}

}  // namespace

Personalizar::Personalizar(Pinolo& principal) : QDialog(&principal), principal_(principal), modulo_(principal.Modulo()) {
    setObjectName(QStringLiteral("Personalizar"));
    setWindowTitle(QStringLiteral("Personalizar..."));
    plat::SoBotaoFechar(*this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(329, 145);

    Superficie = new plat::PictureBox(this);
    Superficie->setObjectName(QStringLiteral("Superficie"));
    Superficie->SetBorderStyle(plat::PictureBox::vbBSNone);
    Superficie->SetScaleMode(plat::PictureBox::vbPixels);
    Superficie->SetBackColor(plat::vbButtonFace);
    Superficie->setGeometry(0, 0, 329, 145);
    connect(Superficie, &plat::PictureBox::MouseDown, this, &Personalizar::Form_MouseDown);

    Command1 = Botao(this, "Command1", recursos::Novo, QStringLiteral("Novo"), 152);
    Command2 = Botao(this, "Command2", recursos::Salvar, QStringLiteral("Salvar"), 176);
    Command4 = Botao(this, "Command4", recursos::Excluir, QStringLiteral("Excluir"), 200);
    Command3 = new QPushButton(QStringLiteral("Sai&r"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(264, 3, 57, 25);
    // Enter in the name field must not close the window.
    Command3->setAutoDefault(false);
    connect(Command1, &QToolButton::clicked, this, &Personalizar::Command1_Click);
    connect(Command2, &QToolButton::clicked, this, &Personalizar::Command2_Click);
    connect(Command4, &QToolButton::clicked, this, &Personalizar::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Personalizar::Command3_Click);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(152, 32, 169, 19);
    Text1->setMaxLength(TamanhoNome);
    Text1->installEventFilter(this);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(152, 56, 169, 82);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int) { List1_Click(); });

    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    Form_Load();
}

Personalizar::~Personalizar() = default;

void Personalizar::Form_Load() {
    DesenharTela();
    CarregarList1();
    LimparTela();
    List1->setCurrentRow(-1);
    Text1->setText(NomePadrao);
    Command2->setEnabled(false);
}

bool Personalizar::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the name field selects its whole text, after the click that placed the caret.
    if (objeto == Text1 && evento->type() == QEvent::FocusIn) QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    return QDialog::eventFilter(objeto, evento);
}

// ---- Drawing at half scale ----

void Personalizar::DesenharTela() {
    Superficie->Line(15, 15, 129, 129, Superficie->BackColor(), plat::PictureBox::BoxFilled);
    static constexpr std::array<QPoint, 12> contorno = {{{48, 16}, {96, 16}, {96, 48}, {128, 48}, {128, 96},
                                                        {96, 96}, {96, 128}, {48, 128}, {48, 96}, {16, 96},
                                                        {16, 48}, {48, 48}}};
    for (const auto& [cor, d] : {std::pair{plat::vbButtonShadow, 1}, {plat::vb3DHighlight, -1}, {plat::vbButtonFace, 0}})
        for (size_t i = 0; i < contorno.size(); ++i) {
            const QPoint a = contorno[i] + QPoint(d, d);
            const QPoint b = contorno[(i + 1) % contorno.size()] + QPoint(d, d);
            Superficie->Line(a.x(), a.y(), b.x(), b.y(), cor);
            Superficie->PSet(b.x(), b.y(), cor);
        }
}

void Personalizar::DesenharPedra(int c, int r) {
    const int x0 = 16 * c, y0 = 16 * r;
    switch (casasEdicao_(c, r)) {
    case FuroVazio:
        Superficie->Line(x0 + 2, y0 + 2, x0 + 12, y0 + 12, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        Superficie->Circle(x0 + 8, y0 + 8, 3, plat::vbButtonShadow);
        Superficie->Circle(x0 + 7, y0 + 7, 3, plat::vb3DHighlight);
        break;
    case Pedra:
        Superficie->hDC().BitBlt(x0 + 3, y0 + 3, 10, 10, principal_.Picture1->Image(), 72, 50, plat::SRCCOPY);
        Superficie->update();
        break;
    default: break;
    }
}

void Personalizar::LimparTela() {
    casasEdicao_ = Cruz();
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) DesenharPedra(c, r);
}

void Personalizar::VerOK() { Command2->setEnabled(ExisteJogada(casasEdicao_)); }

void Personalizar::CarregarList1() {
    List1->clear();
    for (int k = 0; k <= modulo_.PersTotal; ++k) List1->addItem(NomeRegistro(modulo_.Personalizados, k));
}

// ---- Editing ----

void Personalizar::Form_MouseDown(int, int, double X, double Y) {
    const int x = static_cast<int>(X), y = static_cast<int>(Y);
    if (x < 16 || y < 16 || x > 127 || y > 127) return;
    const int c = x / 16, r = y / 16;
    std::uint8_t& celula = casasEdicao_(c, r);
    if (celula == FuroVazio) celula = Pedra;
    else if (celula == Pedra) celula = FuroVazio;
    DesenharPedra(c, r);
    VerOK();
}

void Personalizar::List1_Click() {
    const int k = List1->currentRow();
    if (k < 0) return;
    const Registro registro = LerRegistro(modulo_.Personalizados, k);
    nomeEdicao_ = NomeNoArquivo(registro.nome);
    casasEdicao_ = registro.casas;
    Text1->setText(registro.nome);
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) DesenharPedra(c, r);
    VerOK();
}

void Personalizar::SelecionarItem(int k) {
    if (List1->currentRow() == k) List1_Click();
    else List1->setCurrentRow(k);
}

void Personalizar::Command1_Click() {
    LimparTela();
    List1->setCurrentRow(-1);
    Text1->setText(NomePadrao);
    Command2->setEnabled(false);
    Text1->setFocus();
}

bool Personalizar::Gravar(const QByteArray& bytes) {
    QString erro = modulo_.ErroArquivo;
    if (!modulo_.ArquivoDisponivel || !SalvarPersonalizados(modulo_.CaminhoPersonalizados, bytes, &erro)) {
        AvisarFalhaGravacao(modulo_.CaminhoPersonalizados, erro);
        return false;
    }
    modulo_.Personalizados = bytes;
    return true;
}

void Personalizar::Command2_Click() {
    const int selecionado = List1->currentRow();
    if (modulo_.PersTotal >= MaxRegistros - 1 && selecionado < 0) {
        plat::MsgBox(QStringLiteral("Somente 32 jogos podem ser personalizados!"), plat::vbInformation, TituloEditor);
        return;
    }
    const QString nome = AparaBrancos(Text1->text());
    if (nome.isEmpty()) {
        plat::MsgBox(QStringLiteral("Nome inválido!"), plat::vbInformation, TituloEditor);
        Text1->setFocus();
        return;
    }
    const int k = selecionado < 0 ? modulo_.PersTotal + 1 : selecionado;
    QByteArray bytes = modulo_.Personalizados;
    GravarRegistro(bytes, k, nome, casasEdicao_);
    if (!Gravar(bytes)) return;
    nomeEdicao_ = NomeNoArquivo(nome);
    const QString mostrado = NomeRegistro(modulo_.Personalizados, k);
    if (selecionado < 0) {
        modulo_.PersTotal = static_cast<std::int16_t>(k);
        List1->addItem(mostrado);
    } else {
        List1->item(k)->setText(mostrado);
    }
    modulo_.PersAtual = static_cast<std::int16_t>(k);
    if (!SalvarContagem(modulo_)) ctl::AvisarFalhaGravacao(TituloEditor, QStringLiteral("Ocorreu um erro inesperado!"));
    SelecionarItem(k);
    List1->setFocus();
}

void Personalizar::Command4_Click() {
    const int selecionado = List1->currentRow();
    if (modulo_.PersTotal < 0 || selecionado < 0) {
        plat::Beep();
        List1->setFocus();
        return;
    }
    if (plat::MsgBox(List1->item(selecionado)->text() + QStringLiteral("\r\rConfirma a exclusão?"),
                     plat::vbQuestion | plat::vbYesNo, QStringLiteral("Excluir")) == plat::vbNo)
        return;
    QByteArray bytes = modulo_.Personalizados;
    ExcluirRegistro(bytes, selecionado, modulo_.PersTotal);
    if (!Gravar(bytes)) return;
    modulo_.PersTotal = static_cast<std::int16_t>(modulo_.PersTotal - 1);
    {
        const QSignalBlocker bloqueio(List1);
        delete List1->takeItem(selecionado);
        List1->setCurrentRow(-1);
    }
    Text1->clear();
    LimparTela();
    // The board just cleared has no jump; a board selected below sets the button again.
    VerOK();
    if (!SalvarContagem(modulo_)) ctl::AvisarFalhaGravacao(TituloEditor, QStringLiteral("Ocorreu um erro inesperado!"));
    if (selecionado < List1->count()) SelecionarItem(selecionado);
    else if (selecionado - 1 >= 0) SelecionarItem(selecionado - 1);
    List1->setFocus();
}

void Personalizar::Command3_Click() { close(); }

void Personalizar::done(int resultado) {
    Fechar();
    QDialog::done(resultado);
}

void Personalizar::Fechar() {
    if (fechado_) return;
    fechado_ = true;
    Form_Unload();
}

void Personalizar::Form_Unload() {
    if (modulo_.PersTotal == -1) {
        modulo_.PersAtual = 0;
        modulo_.TipoJogo = LayoutPadrao;
    }
    CarregarPersonalizados(modulo_, Padroes(), true);
    principal_.PreencherPersonalizados();
    if (!SalvarContagem(modulo_)) ctl::AvisarFalhaGravacao(TituloEditor, QStringLiteral("Ocorreu um erro inesperado!"));
    if (modulo_.TipoJogo == LayoutPersonalizado) {
        if (modulo_.PersAtual > modulo_.PersTotal) modulo_.PersAtual = modulo_.PersTotal;
        principal_.NovoJogo();
    }
}

}  // namespace pinolo
