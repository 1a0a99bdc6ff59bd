// The new-puzzle dialog: its controls, the word-file list, the generation with progress, cancel and the finish.
#include "wordsearch/NovoRuvuzeze.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

#include "controls/EnterComoTab.h"
#include "controls/ProgressBarCtl.h"
#include "controls/XPButtonCtl.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "statusbar/StatusBarCtl.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/GeradorCP.h"

namespace ruvuzeze {

namespace {

constexpr int Pixels(int twips) { return (twips + 7) / 15; }
QRect Lugar(int esquerda, int topo, int largura, int altura) {
    return {Pixels(esquerda), Pixels(topo), Pixels(largura), Pixels(altura)};
}

const QString TituloAdverte = QStringLiteral("Orlim Quarvenich adverte");
const QString CR2 = QString(2, QChar(13));

// The designed widths were measured in another font: a caption wider than its box widens the box.
void CaberTexto(QWidget* w) { w->resize(std::max(w->width(), w->sizeHint().width()), w->height()); }

}  // namespace

QString EntradaTodos() { return QStringLiteral("<< Todos >>"); }

QString NomeNivel(int dificuldade) {
    switch (dificuldade) {
    case 1: return QStringLiteral("Fácil");
    case 2: return QStringLiteral("Médio");
    case 3: return QStringLiteral("Difícil");
    default: return QString();
    }
}

QString TextoNivel(int dificuldade) {
    switch (dificuldade) {
    case 1: return QStringLiteral("ruvuzeze na vertical e horizontal");
    case 2: return QStringLiteral("ruvuzeze na vertical, horizontal e diagonais");
    case 3: return QStringLiteral("ruvuzeze na vertical, horizontal, diagonais e invertidas");
    default: return QString();
    }
}

// The generator's view of the dialog: the pool, restarts, the bar and the message loop.
class CriarNovo::Acompanhamento : public AcompanhamentoCP {
public:
    explicit Acompanhamento(CriarNovo& dialogo) : dialogo_(dialogo) {}
    QStringList LerPalavras() override { return dialogo_.LerPalavras(); }
    void Recomecar() override { dialogo_.PrepararGeracao(); }
    void Progresso(int valor) override { dialogo_.DefinirProgresso(valor); }
    bool Mensagens() override {
        plat::DoEvents();
        return dialogo_.modulo_.CriacaoCancelada;
    }

private:
    CriarNovo& dialogo_;
};

CriarNovo::CriarNovo(CPmodulo& modulo, CacaRuvuzeze& janela)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modulo_(modulo),
      janela_(janela) {
    setObjectName(QStringLiteral("CriarNovo"));
    setWindowTitle(QStringLiteral("Criar Zovu-Zudadore"));
    plat::SoBotaoFechar(*this);
    setFixedSize(Pixels(4455), Pixels(1695));

    Label1 = new QLabel(QStringLiteral("Arquivo:"), this);
    Label1->setGeometry(Lugar(120, 0, 615, 255));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(Lugar(120, 210, 2775, 315));
    Check1 = new QCheckBox(QStringLiteral("&Expandir Zovu-Zudadore"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(Lugar(120, 600, 2055, 195));
    Check1->setToolTip(QStringLiteral("Tamanho do Zovu-Zudadore (18 x 20 ou 22 x 25)"));

    Frame1 = new QGroupBox(QStringLiteral("Nível do Jogo:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Lugar(3000, 120, 1335, 1095));
    const auto opcao = [this](const char* nome, const QString& texto, int topo, const QString& dica) {
        auto* o = new QRadioButton(texto, Frame1);
        o->setObjectName(QString::fromLatin1(nome));
        o->setGeometry(Lugar(120, topo, 855, 255));
        o->setToolTip(dica);
        return o;
    };
    Option1 = opcao("Option1", QStringLiteral("&Fácil"), 240, QStringLiteral("Ruvuzeze na vertical e horizontal"));
    Option2 = opcao("Option2", QStringLiteral("&Médio"), 480, QStringLiteral("Ruvuzeze na vertical, horizontal e diagonais"));
    Option3 = opcao("Option3", QStringLiteral("&Difícil"), 720,
                    QStringLiteral("Ruvuzeze na vertical, horizontal, diagonais e invertidas"));

    const auto botao = [this](const char* nome, const QString& legenda, int esquerda) {
        auto* b = new ctl::XPButtonCtl(this, QString::fromLatin1(nome));
        b->setObjectName(QString::fromLatin1(nome));
        b->SetCaption(legenda);
        b->setGeometry(Lugar(esquerda, 840, 1215, 375));
        return b;
    };
    Command1 = botao("Command1", QStringLiteral("&Iniciar"), 120);
    Command2 = botao("Command2", QStringLiteral("&Cancelar"), 1680);
    Command2->SetCancel(true);
    connect(Command1, &ctl::XPButtonCtl::Click, this, [this] { Command1_Click(); });
    connect(Command2, &ctl::XPButtonCtl::Click, this, [this] { Command2_Click(); });

    ProgressBar1 = new ctl::ProgressBarCtl(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Lugar(120, 1320, 4215, 255));

    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Check1), static_cast<QWidget*>(Option1),
                       static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option3)})
        CaberTexto(w);

    QWidget* ordem[] = {Combo1, Option1, Option2, Option3, Command1, Check1, Command2};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    // The window sees every key before its controls do.
    for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);
    installEventFilter(this);
    ctl::EnterComoTab(this);
}

CriarNovo::~CriarNovo() = default;

void CriarNovo::Form_Load() {
    move(Pixels(2160), Pixels(2700));
    plat::Randomize(plat::Timer());
    modulo_.DirecaoForcada = 0;
    ProgressBar1->SetValue(0);
    CarregarCombo1();
    janela_.setEnabled(false);
    gerando_ = false;
    show();
    repaint();
    QRadioButton* const opcoes[] = {Option1, Option2, Option3};
    if (modulo_.Dificuldade >= 1 && modulo_.Dificuldade <= 3) opcoes[modulo_.Dificuldade - 1]->setChecked(true);
    Check1->setChecked(modulo_.GradeGrande);
}

void CriarNovo::CarregarCombo1() {
    arquivos_ = ListarArquivosCP(plat::PastasDoPrograma());
    Combo1->clear();
    Combo1->addItem(EntradaTodos());
    for (const ArquivoCP& a : arquivos_) Combo1->addItem(a.nome);
    if (arquivos_.empty()) {
        modulo_.Retorno = plat::MsgBox(QStringLiteral("É impossível criar o Zovu-Zudadore sem o arquivo de palavras. (*.CP)"),
                                       plat::vbCritical, TituloAdverte);
        for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2),
                           static_cast<QWidget*>(Option3), static_cast<QWidget*>(Frame1)})
            w->setEnabled(false);
        Command1->SetEnabled(false);
    }
    int escolhida = 0;
    for (int i = 1; i < Combo1->count(); ++i)
        if (Combo1->itemText(i) == modulo_.UltimoArquivoCP) escolhida = i;
    Combo1->setCurrentIndex(escolhida);
}

void CriarNovo::PrepararGeracao() {
    modulo_.GradeGrande = Check1->isChecked();
    modulo_.Dificuldade = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : modulo_.Dificuldade;
    for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option3),
                       static_cast<QWidget*>(Check1), static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Frame1)})
        w->setEnabled(false);
    Command1->SetEnabled(false);
    DefinirProgresso(1);
    repaint();
    modulo_.UltimoArquivoCP = Combo1->currentText();
    modulo_.CriacaoCancelada = false;
    gerando_ = true;
    janela_.LimparTela();
}

QStringList CriarNovo::LerPalavras() const {
    QStringList pool;
    const int escolhida = Combo1->currentIndex();
    // A file that is not a word file adds nothing to the pool.
    for (std::size_t i = 0; i < arquivos_.size(); ++i)
        if (escolhida <= 0 || static_cast<std::size_t>(escolhida - 1) == i)
            if (const auto palavras = LerArquivoCP(arquivos_[i].caminho)) pool += *palavras;
    return pool;
}

void CriarNovo::DefinirProgresso(int valor) {
    if (ProgressBar1->Value() != valor) ProgressBar1->SetValue(valor);
}

void CriarNovo::Command1_Click() {
    if (gerando_ || !Command1->Enabled()) return;
    PrepararGeracao();
    const OpcoesGeradorCP opcoes{modulo_.Dificuldade, modulo_.GradeGrande, modulo_.DirecaoForcada};
    Acompanhamento acompanhamento(*this);
    const ResultadoGeradorCP r =
        GerarCP(opcoes, *plat::Current().random, *plat::Current().clock, acompanhamento);
    if (r.fim == FimGeradorCP::PoucasPalavras) {
        modulo_.Retorno = plat::MsgBox(QStringLiteral("Não existem palavras suficientes!") + CR2 +
                                           QStringLiteral("Os arquivos selecionados devem conter no mínimo 30 palavras."),
                                       plat::vbCritical, TituloAdverte);
        Terminar();
        return;
    }
    if (r.fim == FimGeradorCP::Cancelado) {
        janela_.LimparTela();
        Terminar();
        return;
    }
    modulo_.RuvuzezeCP = r.puzzle.RuvuzezeCP;
    modulo_.GradeCP = r.puzzle.GradeCP;
    janela_.ExibirCP();
    DefinirProgresso(100);
    plat::DoEvents();
    // The full bar stays up a moment.
    plat::Sleep(400);
    janela_.Picture1->setEnabled(true);
    janela_.ExibirRuvuzeze();
    modulo_.JogoIniciado = true;
    modulo_.ArquivoAtual.clear();
    janela_.setWindowTitle(TituloJanela() + QStringLiteral(" - ") + NomeNivel(modulo_.Dificuldade));
    janela_.StatusBarCtl->SetPanelCaption(1, QStringLiteral("Procure por ") + TextoNivel(modulo_.Dificuldade) + u'.');
    modulo_.TempoInicial = plat::Timer();
    // The menus that need a game follow the board.
    janela_.menuArquivo_Click();
    janela_.menuEditar_Click();
    Terminar();
}

void CriarNovo::Terminar() {
    gerando_ = false;
    close();
}

void CriarNovo::Command2_Click() {
    if (gerando_)
        modulo_.CriacaoCancelada = true;
    else
        close();
}

void CriarNovo::closeEvent(QCloseEvent* event) {
    if (gerando_) {
        // The window closes once the generator has seen the request.
        modulo_.CriacaoCancelada = true;
        event->ignore();
        return;
    }
    janela_.setEnabled(true);
    event->accept();
}

bool CriarNovo::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(objeto);
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // A digit forces every word of the next generation into that direction; the key still goes on.
        if (widget && widget->window() == this && texto.size() == 1 && texto[0] >= u'1' && texto[0] <= u'8')
            modulo_.DirecaoForcada = static_cast<std::uint8_t>(texto[0].unicode() - u'0');
    }
    return QWidget::eventFilter(objeto, evento);
}

namespace {

// Keeps the one dialog alive with the main window; a new opening replaces a closed one.
class DonoCriarNovo : public QObject {
public:
    explicit DonoCriarNovo(CacaRuvuzeze& janela) : QObject(&janela) { setObjectName(QStringLiteral("DonoCriarNovo")); }
    std::unique_ptr<CriarNovo> dialogo;
};

}  // namespace

void InstalarCriarNovo(CacaRuvuzeze& janela) {
    auto* dono = new DonoCriarNovo(janela);
    janela.ganchos.CriarNovo = [dono, &janela](bool gerar) {
        if (dono->dialogo && dono->dialogo->isVisible()) return;
        dono->dialogo = std::make_unique<CriarNovo>(janela.Modulo(), janela);
        CriarNovo& dialogo = *dono->dialogo;
        dialogo.Form_Load();
        // Without a word file only cancelling is offered, and the start-up leaves it at that.
        if (gerar && dialogo.Command1->Enabled()) dialogo.Command1_Click();
    };
    auto anterior = janela.ganchos.FecharJanelas;
    janela.ganchos.FecharJanelas = [dono, anterior] {
        if (anterior) anterior();
        if (dono->dialogo && !dono->dialogo->Gerando()) dono->dialogo.reset();
    };
}

CriarNovo* DialogoCriarNovo(const CacaRuvuzeze& janela) {
    // The owner has no meta-object of its own: it is found by its name.
    auto* objeto = janela.findChild<QObject*>(QStringLiteral("DonoCriarNovo"), Qt::FindDirectChildrenOnly);
    return objeto ? static_cast<DonoCriarNovo*>(objeto)->dialogo.get() : nullptr;
}

}  // namespace ruvuzeze
