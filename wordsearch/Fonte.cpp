// The grid font dialog: the font list, the fitted size, a sample line and the apply, default and close buttons.
#include "wordsearch/Fonte.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <set>

#include "controls/EnterComoTab.h"
#include "controls/XPButtonCtl.h"
#include "platform/Application.h"
#include "platform/MolduraDialogo.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "wordsearch/CacaRuvuzeze.h"
#include "wordsearch/ConfigurarTela.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"

namespace ruvuzeze {

namespace {

constexpr int TwipsPorPixel = 15;
constexpr int MaiorTamanho = 20;
constexpr int MenorTamanho = 4;
constexpr double LadoCelula = 16;

plat::Font Simples(const QString& nome, double tamanho) {
    plat::Font f;
    f.name = nome;
    f.size = tamanho;
    return f;
}

}  // namespace

int TamanhoAjustado(const std::function<QSizeF(int tamanho)>& medir) {
    int tamanho = MaiorTamanho;
    QSizeF w = medir(tamanho);
    while ((w.width() > LadoCelula || w.height() > LadoCelula) && tamanho > MenorTamanho) {
        --tamanho;
        w = medir(tamanho);
    }
    return tamanho;
}

QSizeF MedidaW(const plat::Font& fonte) {
    const QFontMetricsF medida(fonte.ToQFont(96.0));
    return {medida.horizontalAdvance(QStringLiteral("W")), medida.height()};
}

QStringList NomesFontes() {
    std::set<QString> nomes;
    for (const QString& familia : QFontDatabase::families()) nomes.insert(familia);
    for (const QString& substituida : plat::SubstitutedFontNames()) nomes.insert(substituida);
    return {nomes.begin(), nomes.end()};
}

Fonte::Fonte(CacaRuvuzeze& janela, Medida medir)
    : QDialog(&janela, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      janela_(janela),
      modulo_(janela.Modulo()),
      medir_(std::move(medir)) {
    setObjectName(QStringLiteral("Fonte"));
    setWindowTitle(QStringLiteral("Fonte"));
    plat::SoBotaoFechar(*this);
    setFixedSize(4455 / TwipsPorPixel, 3270 / TwipsPorPixel);
    setModal(true);
    // Until a name is chosen the working font is the grid's own, so that "&Ok" alone changes nothing.
    fonte_ = Simples(modulo_.TelaCP.FonteNome, TamanhoFonteGrade(modulo_.TelaCP.FonteTamanho));
    CriarControles();
    ctl::EnterComoTab(this);
    Form_Load();
    // Centred on its owner.
    const QRect dono = janela.frameGeometry();
    move(dono.center() - QPoint(width() / 2, height() / 2));
}

Fonte::~Fonte() = default;

void Fonte::CriarControles() {
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(plat::Font{}.ToQFont());
    List1->setGeometry(Twips(120, 120, 4215, 1620));
    Frame1 = new QGroupBox(QStringLiteral("Exemplo:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(plat::Font{}.ToQFont());
    Frame1->setGeometry(Twips(120, 1800, 4215, 855));
    Label1 = new QLabel(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(Twips(120, 360, 3975, 375));

    Command1 = BotaoEstilo(this, "Command1", QStringLiteral("&Cancelar"), {120, 2760, 975, 375});
    Command1->SetCancel(true);
    Command4 = BotaoEstilo(this, "Command4", QStringLiteral("&Padrão"), {1200, 2760, 975, 375});
    Command2 = BotaoEstilo(this, "Command2", QStringLiteral("&Aplicar"), {2280, 2760, 975, 375});
    Command3 = BotaoEstilo(this, "Command3", QStringLiteral("&Ok"), {3360, 2760, 975, 375});

    // A selected entry counts, not the current one the list takes with the focus.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Fonte::List1_Click);
    connect(Command1, &ctl::XPButtonCtl::Click, this, &Fonte::Command1_Click);
    connect(Command2, &ctl::XPButtonCtl::Click, this, &Fonte::Command2_Click);
    connect(Command3, &ctl::XPButtonCtl::Click, this, &Fonte::Command3_Click);
    connect(Command4, &ctl::XPButtonCtl::Click, this, &Fonte::Command4_Click);
    List1->setFocus();
}

void Fonte::Form_Load() {
    if (!modulo_.JogoIniciado) Command2->SetEnabled(false);
    List1->blockSignals(true);
    List1->clear();
    List1->addItems(NomesFontes());
    List1->setCurrentRow(-1);
    List1->blockSignals(false);
    // Exact comparison, case counting; no match leaves the list without a selection.
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->text() == modulo_.TelaCP.FonteNome) {
            List1->setCurrentRow(i);
            break;
        }
    }
}

void Fonte::List1_Click() {
    const QList<QListWidgetItem*> escolhidos = List1->selectedItems();
    if (escolhidos.isEmpty()) return;
    const QString nome = escolhidos.front()->text();
    const int tamanho = TamanhoAjustado([&](int t) { return medir_(Simples(nome, t)); });
    fonte_ = Simples(nome, tamanho);
    Label1->setFont(fonte_.ToQFont());
    if (modulo_.JogoIniciado) Command2->SetEnabled(true);
}

void Fonte::Aplicar() {
    modulo_.TelaCP.FonteNome = fonte_.name;
    modulo_.TelaCP.FonteTamanho = static_cast<std::int32_t>(plat::RoundHalfEven(fonte_.size));
    // The custom style sets bold itself when it draws.
    janela_.Picture1->SetFont(Simples(fonte_.name, TamanhoFonteGrade(modulo_.TelaCP.FonteTamanho)));
    if (modulo_.JogoIniciado) janela_.ExibirCP();
    Command2->SetEnabled(false);
}

void Fonte::Command1_Click() { reject(); }

void Fonte::Command2_Click() { Aplicar(); }

void Fonte::Command3_Click() {
    Aplicar();
    accept();
}

void Fonte::Command4_Click() {
    fonte_ = Simples(QStringLiteral("Courier New"), 10);
    Aplicar();
    accept();
}

}  // namespace ruvuzeze
