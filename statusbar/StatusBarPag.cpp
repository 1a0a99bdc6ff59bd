// The status bar's property page: navigator, panel fields, picture loading, copy, insert and delete.
#include "platform/Picture.h"
#include "statusbar/StatusBarPag.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ArquivoPequeno.h"
#include "platform/Font.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "statusbar/StatusBarCtl.h"
#include "statusbar/StatusBarMod.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegistrarRecursosBarra() { Q_INIT_RESOURCE(statusbar); }

namespace sb {

namespace {

// Positions of the page's design are in twips.
QRect Twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

// A font that sets only the weight and takes the rest from the control's container.
QFont Peso(bool negrito) {
    QFont f;
    f.setBold(negrito);
    return f;
}

// A frame's caption is bold, the fields it holds are not.
void PesoDaPagina(QWidget* w, QWidget* pai) {
    if (qobject_cast<QGroupBox*>(pai)) w->setFont(Peso(false));
}

template <typename W>
W* Colocar(W* w, QWidget* pai, const QRect& onde, const char* nome) {
    w->setParent(pai);
    w->setGeometry(onde);
    w->setObjectName(QString::fromLatin1(nome));
    PesoDaPagina(w, pai);
    return w;
}

QLabel* Rotulo(const QString& texto, QWidget* pai, const QRect& onde, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(onde);
    PesoDaPagina(l, pai);
    if (negrito) l->setFont(Peso(true));
    return l;
}

QGroupBox* Moldura(const QString& titulo, QWidget* pai, const QRect& onde) {
    auto* g = new QGroupBox(titulo, pai);
    g->setGeometry(onde);
    // Only the caption is bold: the fields put inside take the page's weight back (PesoDaPagina). A style sheet
    // would drop the page's face for the application's in the frame and all it holds.
    g->setFont(Peso(true));
    return g;
}

// Labels are not buttons: this one reports its clicks.
class RotuloClicavel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
    }
};

QString TextoDoTipo(int tipo) {
    switch (tipo) {
    case TimePanel: return plat::Current().clock->Now().time().toString(QStringLiteral("hh:mm:ss"));
    case DatePanel: return plat::Current().clock->Now().date().toString(QStringLiteral("d.M.yyyy"));
    case CapsLock: return QStringLiteral("CAPS");
    case NumLock: return QStringLiteral("NUM");
    case ScrollLock: return QStringLiteral("SCROLL");
    default: return {};
    }
}

constexpr qint64 kLimiteFigura = 16 * 1024 * 1024;

// A picture file's bytes through the one reader of small files; failures as the runtime's picture loader.
QByteArray LerBytes(const QString& caminho) {
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, kLimiteFigura);
    if (lido.falha == plat::ArquivoLido::Falha::NaoExiste) throw plat::Error(53, QStringLiteral("Arquivo não encontrado"));
    if (!lido.Ok()) throw plat::Error(75, lido.erro);
    return lido.bytes;
}

}  // namespace

StatusBarPag::StatusBarPag(StatusBarCtl* bar, QWidget* parent) : QDialog(parent), selectedBar_(bar) {
    static const bool registrados = (RegistrarRecursosBarra(), true);
    (void)registrados;
    setWindowTitle(QStringLiteral("Property Pages"));
    // The page was laid out for a narrower face than the one standing in for it; the condensed cut fits its places.
    setFont(plat::Condensada(plat::Font{QStringLiteral("Tahoma"), 8.25}.ToQFont(96.0, true)));
    auto* layout = new QVBoxLayout(this);
    auto* abas = new QTabWidget(this);
    abas->addTab(MontarPaineis(), QStringLiteral("Panels"));
    abas->addTab(MontarFonte(), QStringLiteral("Font"));
    abas->addTab(MontarCores(), QStringLiteral("Color"));
    layout->addWidget(abas);
    botoes_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    layout->addWidget(botoes_);
    connect(botoes_->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] {
        AplicarTudo();
        accept();
    });
    connect(botoes_->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(botoes_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { AplicarTudo(); });
    SetChanged(false);
    SelectionChanged();
}

QWidget* StatusBarPag::MontarPaineis() {
    auto* pagina = new QWidget(this);  // in the page's font while it is laid out
    pagina->setMinimumSize(450, 330);

    auto* faixa = new QFrame(pagina);
    faixa->setGeometry(Twips(75, 75, 6585, 465));
    faixa->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224)"));
    Rotulo(QStringLiteral("Index"), pagina, Twips(255, 210, 555, 195), true);
    lblIndex_ = Colocar(new QLabel(QStringLiteral("0 / 0")), pagina, Twips(885, 165, 780, 285), "lblIndex");
    lblIndex_->setAlignment(Qt::AlignCenter);
    lblIndex_->setFont(Peso(true));
    lblIndex_->setStyleSheet(
        QStringLiteral("color: rgb(224, 224, 224); background: rgb(128, 128, 128); border: 1px solid black"));
    hsb_ = Colocar(new QScrollBar(Qt::Horizontal), pagina, Twips(1740, 150, 435, 300), "hsb");
    hsb_->setRange(0, 0);
    cmdInsertPanel_ = Colocar(new QPushButton(QStringLiteral("Insert panel")), pagina, Twips(2355, 150, 1140, 300),
                              "cmdInsertPanel");
    cmdInsertPanel_->setToolTip(QStringLiteral("Insert after current panel"));
    cmdDelete_ = Colocar(new QPushButton(QStringLiteral("Delete panel")), pagina, Twips(3645, 150, 1140, 300), "cmdDelete");
    cmdDelete_->setToolTip(QStringLiteral("Delete current panel"));
    cbCopyFrom_ = Colocar(new QComboBox, pagina, Twips(5070, 150, 1335, 315), "cbCopyFrom");
    cbCopyFrom_->setToolTip(QStringLiteral(" Copy all properies from an other panel. "));

    // Main properties.
    auto* principal = Moldura(QStringLiteral("  Panel   Main properties  "), pagina, Twips(75, 570, 4725, 2670));
    auto campo = [&](int i, const char* rotulo, QRect onde, int rotuloX = 135) {
        Rotulo(QString::fromLatin1(rotulo), principal, QRect(rotuloX / 15, onde.top() + 2, 80, 15));
        txt_[i] = Colocar(new QLineEdit, principal, onde, qPrintable(QStringLiteral("txt%1").arg(i)));
        connect(txt_[i], &QLineEdit::textChanged, this, &StatusBarPag::MarcarAlterado);
    };
    Rotulo(QStringLiteral("Panel Type"), principal, QRect(9, 22, 80, 15));
    cbPanelType_ = Colocar(new QComboBox, principal, Twips(1350, 300, 3255, 315), "cbPanelType");
    cbPanelType_->addItems({"Fixed size", "Spring size", "Time", "Date", "AutoSize to contents", "Capslock", "Numlock",
                            "Scoll"});
    campo(0, "Panel Text", Twips(1350, 705, 3255, 285));
    Rotulo(QStringLiteral("Text-Alignment"), principal, QRect(9, 75, 80, 15));
    cbTextAlignment_ = Colocar(new QComboBox, principal, Twips(1350, 1095, 3255, 315), "cbTextAlignment");
    cbTextAlignment_->addItems({"Left", "Center", "Right"});
    campo(1, "Panel Width", Twips(1350, 1500, 1000, 285));
    campo(4, "Min. Width", Twips(3600, 1500, 1000, 285), 2460);
    txt_[4]->setToolTip(QStringLiteral("Minimal width for 'spring type' panels"));
    for (int i : {1, 4}) txt_[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,9}"), txt_[i]));
    campo(2, "Tooltip Text", Twips(1350, 1890, 3255, 285));
    chkEnabled_ = Colocar(new QCheckBox(QStringLiteral("Enabled ")), principal, Twips(135, 2310, 870, 255), "chkEnabled");
    chkEnabled_->setToolTip(QStringLiteral(" Enable/Disable Click and DoubleClick events of this panel. "));
    chkVisible_ = Colocar(new QCheckBox(QStringLiteral("Visible ")), principal, Twips(1155, 2310, 735, 255), "chkVisible");
    chkVisible_->setToolTip(QStringLiteral(" Draw this panel (or not)."));
    chkBold_ = Colocar(new QCheckBox(QStringLiteral("Bold")), principal, Twips(2040, 2310, 600, 255), "chkBold");
    chkBold_->setToolTip(QStringLiteral(" Caption in 'Bold' type style. "));
    chkEnabled_->setChecked(true);
    chkVisible_->setChecked(true);
    // The check boxes side by side, each as wide as its caption needs in the substituted font.
    int x = chkEnabled_->x();
    for (QCheckBox* c : {chkEnabled_, chkVisible_, chkBold_}) {
        c->setGeometry(x, c->y(), std::max(c->width(), c->sizeHint().width()), c->height());
        x = c->geometry().right() + 6;
    }
    campo(3, "Tag", Twips(3105, 2295, 1500, 285), 2700);
    // The tag's label and field follow the check boxes, whose captions are wider in the substituted font.
    {
        QLabel* rotuloTag = nullptr;
        for (QLabel* l : principal->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Tag")) rotuloTag = l;
        const int direita = txt_[3]->geometry().right();
        const int esquerda = chkBold_->geometry().right() + 6;
        rotuloTag->setGeometry(esquerda, rotuloTag->y(), rotuloTag->sizeHint().width(), rotuloTag->height());
        const int campoX = std::max(txt_[3]->x(), rotuloTag->geometry().right() + 4);
        txt_[3]->setGeometry(campoX, txt_[3]->y(), direita - campoX + 1, txt_[3]->height());
    }
    for (QCheckBox* c : {chkEnabled_, chkVisible_, chkBold_}) connect(c, &QCheckBox::toggled, this, &StatusBarPag::MarcarAlterado);

    // Picture.
    auto* figura = Moldura(QStringLiteral("  Panel   Picture  "), pagina, Twips(4920, 570, 1755, 2655));
    picPanel_ = Colocar(new plat::PictureBox, figura, Twips(135, 300, 975, 915), "picPanel");
    picPanel_->setFont(QFont());
    picPanel_->SetScaleMode(plat::PictureBox::vbPixels);
    picPanel_->SetAutoSize(true);
    cmdOpenDlg_ = Colocar(new QPushButton, figura, Twips(1170, 300, 435, 435), "cmdOpenDlg");
    cmdOpenDlg_->setIcon(QPixmap::fromImage(plat::ResourceImage(QStringLiteral(":/statusbar/cmdOpenDlg.png"))));
    cmdDelPanelsPicture_ = Colocar(new QPushButton, figura, Twips(1170, 795, 435, 435), "cmdDelPanelsPicture");
    cmdDelPanelsPicture_->setIcon(QPixmap::fromImage(plat::ResourceImage(QStringLiteral(":/statusbar/cmdDelPanelsPicture.png"))));
    optIconSize_[0] = Colocar(new QRadioButton(QStringLiteral(" Small Icon")), figura, QRect(11, 87, 100, 16), "optIconSize0");
    optIconSize_[1] = Colocar(new QRadioButton(QStringLiteral(" Large Icon")), figura, QRect(11, 104, 100, 16), "optIconSize1");
    for (QRadioButton* o : optIconSize_) o->setToolTip(QStringLiteral("Only used when loading icons !"));
    optIconSize_[0]->setChecked(true);
    cbPPalignment_ = Colocar(new QComboBox, figura, Twips(135, 1875, 1485, 315), "cbPPalignment");
    cbPPalignment_->addItems({" Align left", " Align center", " Align right"});
    auto* aviso = Rotulo(QStringLiteral("Set [MaskColor] before loading icons !"), figura, Twips(75, 2175, 1680, 450));
    aviso->setWordWrap(true);
    QFont pequena = Peso(false);
    pequena.setPointSizeF(7);
    aviso->setFont(pequena);

    // Background and edges.
    auto* fundo = Moldura(QStringLiteral("  Panel   Background and Edges  "), pagina, Twips(75, 3345, 6600, 1470));
    auto* rotuloCor = Rotulo(QStringLiteral("Background Color"), fundo, QRect(9, 23, 95, 15));
    rotuloCor->resize(rotuloCor->sizeHint().width(), 15);
    auto* cor = Colocar(new RotuloClicavel, fundo, Twips(1635, 300, 900, 315), "lblPBckgColor");
    cor->move(std::max(cor->x(), rotuloCor->geometry().right() + 6), cor->y());
    cor->setFrameStyle(QFrame::Box | QFrame::Plain);
    cor->setAutoFillBackground(true);
    cor->onClick = [this] { lblPBckgColor_Click(); };
    lblPBckgColor_ = cor;
    MostrarCor(lblPBckgColor_, corFundo_);
    Rotulo(QStringLiteral("Background Gradient"), fundo, QRect(190, 23, 118, 15));
    cbGradient_ = Colocar(new QComboBox, fundo, Twips(4680, 300, 1815, 315), "cbGradient");
    cbGradient_->addItems({"Transparent", "Opaque", "Top Bottom", "Top 1/3 Bottom", "Top 1/2 Bottom", "Top 2/3 Bottom",
                           "Bottom Top"});
    auto* linha = new QFrame(fundo);
    PesoDaPagina(linha, fundo);
    linha->setGeometry(Twips(30, 675, 6540, 120));
    linha->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Rotulo(QStringLiteral("Spacing"), fundo, QRect(9, 67, 45, 15));
    cbSpacing_ = Colocar(new QComboBox, fundo, Twips(825, 960, 615, 315), "cbSpacing");
    for (int i = 0; i <= 7; ++i) cbSpacing_->addItem(QString::number(i));
    Rotulo(QStringLiteral("Outer Edge"), fundo, QRect(108, 67, 62, 15));
    cbOuterEge_ = Colocar(new QComboBox, fundo, Twips(2565, 960, 1455, 315), "cbOuterEge");
    Rotulo(QStringLiteral("Inner Edge"), fundo, QRect(274, 67, 62, 15));
    cbInnerEdge_ = Colocar(new QComboBox, fundo, Twips(5040, 960, 1455, 315), "cbInnerEdge");
    const std::pair<const char*, int> bordas[] = {{"None", 0}, {"Border", 9}, {"Etch", 6}, {"RaiseLight", 4},
                                                  {"RaiseHeavy", 5}, {"SunkenLight", 2}, {"SunkenHeavy", 10}};
    for (QComboBox* lista : {cbOuterEge_, cbInnerEdge_})
        for (const auto& [nome, valor] : bordas) lista->addItem(QString::fromLatin1(nome), valor);
    for (QComboBox* lista : {cbGradient_, cbOuterEge_, cbInnerEdge_, cbPPalignment_, cbTextAlignment_})
        lista->setCurrentIndex(-1);
    cbPanelType_->setCurrentIndex(-1);
    cbSpacing_->setCurrentIndex(-1);

    for (QComboBox* lista : {cbGradient_, cbOuterEge_, cbInnerEdge_, cbPPalignment_, cbTextAlignment_})
        connect(lista, &QComboBox::currentIndexChanged, this, &StatusBarPag::MarcarAlterado);
    connect(cbPanelType_, &QComboBox::currentIndexChanged, this, &StatusBarPag::cbPanelType_Click);
    connect(cbSpacing_, &QComboBox::currentIndexChanged, this, &StatusBarPag::cbSpacing_Click);
    connect(cbCopyFrom_, &QComboBox::activated, this, &StatusBarPag::cbCopyFrom_Click);
    connect(hsb_, &QScrollBar::valueChanged, this, &StatusBarPag::hsb_Change);
    connect(cmdInsertPanel_, &QPushButton::clicked, this, &StatusBarPag::cmdInsertPanel_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &StatusBarPag::cmdDelete_Click);
    connect(cmdOpenDlg_, &QPushButton::clicked, this, &StatusBarPag::cmdOpenDlg_Click);
    connect(cmdDelPanelsPicture_, &QPushButton::clicked, this, &StatusBarPag::cmdDelPanelsPicture_Click);
    return pagina;
}

QWidget* StatusBarPag::MontarFonte() {
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    fonte_ = selectedBar_->Font();
    lblFonte_ = new QLabel(pagina);
    lblFonte_->setObjectName(QStringLiteral("lblFonte"));
    auto* escolher = new QPushButton(QStringLiteral("Font..."), pagina);
    escolher->setObjectName(QStringLiteral("cmdFont"));
    auto mostrar = [this] {
        lblFonte_->setText(QStringLiteral("%1, %2 pt%3").arg(fonte_.name).arg(fonte_.size).arg(fonte_.bold ? ", bold" : ""));
    };
    mostrar();
    connect(escolher, &QPushButton::clicked, this, [this, mostrar] {
        const auto escolhida = plat::Current().dialogs->PickFont(fonte_.ToSpec(), true);
        if (!escolhida) return;
        fonte_ = plat::Font::FromSpec(*escolhida);
        mostrar();
        MarcarAlterado();
    });
    layout->addWidget(lblFonte_);
    layout->addWidget(escolher);
    layout->addStretch();
    return pagina;
}

QWidget* StatusBarPag::MontarCores() {
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    const char* nomes[] = {"BackColor", "ForeColor", "ForeColorDisabled", "MaskColor"};
    cores_[0] = selectedBar_->BackColor();
    cores_[1] = selectedBar_->ForeColor();
    cores_[2] = selectedBar_->ForeColorDisabled();
    cores_[3] = selectedBar_->MaskColor();
    for (int i = 0; i < 4; ++i) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QString::fromLatin1(nomes[i]), pagina));
        auto* amostra = new RotuloClicavel(pagina);
        amostra->setObjectName(QStringLiteral("lblCor%1").arg(i));
        amostra->setFixedSize(60, 21);
        amostra->setFrameStyle(QFrame::Box | QFrame::Plain);
        amostra->setAutoFillBackground(true);
        amostra->onClick = [this, i, amostra] {
            cores_[i] = EscolherCor(cores_[i], this);
            MostrarCor(amostra, cores_[i]);
            MarcarAlterado();
        };
        lblCores_[i] = amostra;
        MostrarCor(amostra, cores_[i]);
        linha->addWidget(amostra);
        linha->addStretch();
        layout->addLayout(linha);
    }
    layout->addStretch();
    return pagina;
}

void StatusBarPag::MostrarCor(QLabel* label, plat::OleColor cor) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, plat::ToQColor(cor));
    label->setPalette(pal);
}

void StatusBarPag::SetChanged(bool changed) {
    changed_ = changed;
    if (botoes_) botoes_->button(QDialogButtonBox::Apply)->setEnabled(changed);
}

void StatusBarPag::DefinirFaixa(int minimo, int maximo) {
    const bool antes = std::exchange(navigating_, true);
    hsb_->setRange(minimo, maximo);
    navigating_ = antes;
}

void StatusBarPag::AtualizarIndice() { lblIndex_->setText(QStringLiteral("%1 / %2").arg(hsb_->value()).arg(hsb_->maximum())); }

void StatusBarPag::SelectionChanged() {
    currentPanel_ = 0;
    lblIndex_->setText(QStringLiteral("0 / 0"));
    const int n = selectedBar_->NumberOfPanels();
    if (n > 0) {
        DefinirFaixa(1, n);
        lblIndex_->setText(QStringLiteral("1 / %1").arg(n));
        currentPanel_ = 1;
        hsb_Change();
    } else {
        DefinirFaixa(0, 0);
    }
    FillCopyFromList();
}

void StatusBarPag::hsb_Change() {
    if (navigating_) return;
    navigating_ = true;
    const int n = hsb_->value();
    if (changed_ && n != currentPanel_) ApplyChanges();
    currentPanel_ = n;
    if (selectedBar_->NumberOfPanels() > 0) LoadPanel(n);
    AtualizarIndice();
    FillCopyFromList();
    SetChanged(false);
    navigating_ = false;
}

void StatusBarPag::LoadPanel(int n) {
    StatusBarCtl& b = *selectedBar_;
    txt_[0]->setText(b.PanelCaption(n));
    txt_[1]->setText(QString::number(b.PanelWidth(n)));
    txt_[2]->setText(b.PanelToolTipText(n));
    txt_[3]->setText(b.PanelTag(n).toString());
    txt_[4]->setText(QString::number(b.PanelMinWidth(n)));
    cbPanelType_->setCurrentIndex(b.PanelType(n) < cbPanelType_->count() ? b.PanelType(n) : -1);
    cbTextAlignment_->setCurrentIndex(b.TextAlignment(n) < cbTextAlignment_->count() ? b.TextAlignment(n) : -1);
    chkEnabled_->setChecked(b.PanelEnabled(n));
    chkVisible_->setChecked(b.PanelVisible(n));
    chkBold_->setChecked(b.PanelTextBold(n));
    picPanel_->SetPicture(b.PanelPicture(n));
    cbPPalignment_->setCurrentIndex(b.PanelPicAlignment(n) < cbPPalignment_->count() ? b.PanelPicAlignment(n) : -1);
    corFundo_ = b.PanelBckgColor(n);
    MostrarCor(lblPBckgColor_, corFundo_);
    const int gradiente = b.PanelGradient(n) - 1;
    cbGradient_->setCurrentIndex(gradiente < cbGradient_->count() ? std::max(gradiente, -1) : -1);
    const int espaco = b.PanelEdgeSpacing(n) - 1;
    cbSpacing_->setCurrentIndex(espaco < cbSpacing_->count() ? std::max(espaco, -1) : -1);
    SelectItemData(cbOuterEge_, b.PanelEdgeOuter(n));
    SelectItemData(cbInnerEdge_, b.PanelEdgeInner(n));
    cmdDelPanelsPicture_->setEnabled(true);
    const QString texto = TextoDoTipo(b.PanelType(n));
    if (!texto.isEmpty()) txt_[0]->setText(texto);
    // Filling the fields is an edit like any other.
    MarcarAlterado();
}

void StatusBarPag::SelectItemData(QComboBox* list, int value) {
    const int i = list->findData(value);
    if (i >= 0) list->setCurrentIndex(i);
}

void StatusBarPag::ApplyChanges() {
    StatusBarCtl& b = *selectedBar_;
    const int n = currentPanel_;
    if (n < 1 || n > b.NumberOfPanels()) return;
    if (txt_[1]->text().isEmpty()) txt_[1]->setText(QStringLiteral("100"));
    b.SetPanelEnabled(n, chkEnabled_->isChecked());
    b.SetPanelVisible(n, chkVisible_->isChecked());
    b.SetPanelTextBold(n, chkBold_->isChecked());
    b.SetPanelCaption(n, txt_[0]->text());
    b.SetPanelWidth(n, txt_[1]->text().toInt());
    b.SetPanelToolTipText(n, txt_[2]->text());
    b.SetPanelTag(n, txt_[3]->text());
    b.SetPanelMinWidth(n, txt_[4]->text().toInt());  // empty counts as 0, which the setter ignores
    b.SetPanelType(n, cbPanelType_->currentIndex());
    b.SetTextAlignment(n, cbTextAlignment_->currentIndex());
    b.SetPanelPicture(n, picPanel_->Picture());
    b.SetPanelPicAlignment(n, cbPPalignment_->currentIndex());
    b.SetPanelBckgColor(n, corFundo_);
    b.SetPanelGradient(n, cbGradient_->currentIndex() + 1);
    b.SetPanelEdgeSpacing(n, cbSpacing_->currentIndex() + 1);
    b.SetPanelEdgeOuter(n, cbOuterEge_->currentIndex() < 0 ? 0 : cbOuterEge_->currentData().toInt());
    b.SetPanelEdgeInner(n, cbInnerEdge_->currentIndex() < 0 ? 0 : cbInnerEdge_->currentData().toInt());
    const QString texto = TextoDoTipo(b.PanelType(n));
    if (!texto.isEmpty()) b.SetPanelCaption(n, texto);
    b.RefreshAll();
}

void StatusBarPag::AplicarTudo() {
    StatusBarCtl& b = *selectedBar_;
    if (!(b.Font() == fonte_)) b.SetFont(fonte_);
    if (b.BackColor() != cores_[0]) b.SetBackColor(cores_[0]);
    if (b.ForeColor() != cores_[1]) b.SetForeColor(cores_[1]);
    if (b.ForeColorDisabled() != cores_[2]) b.SetForeColorDisabled(cores_[2]);
    if (b.MaskColor() != cores_[3]) b.SetMaskColor(cores_[3]);
    if (changed_) ApplyChanges();
    SetChanged(false);
}

void StatusBarPag::FillCopyFromList() {
    cbCopyFrom_->clear();
    cbCopyFrom_->addItem(QStringLiteral("Copy from ..."));
    for (int i = 1; i <= hsb_->maximum(); ++i)
        if (i != hsb_->value()) cbCopyFrom_->addItem(QStringLiteral(" Panel %1").arg(i));
    cbCopyFrom_->setCurrentIndex(0);
}

void StatusBarPag::cbCopyFrom_Click(int index) {
    if (index > 0) {
        const int n = cbCopyFrom_->itemText(index).trimmed().mid(6).toInt();
        if (n != hsb_->value() && n >= 1 && n <= selectedBar_->NumberOfPanels()) LoadPanel(n);
    }
    cbCopyFrom_->setCurrentIndex(0);
}

void StatusBarPag::cbPanelType_Click(int index) {
    const QString texto = TextoDoTipo(index);
    if (!texto.isEmpty()) txt_[0]->setText(texto);
    MarcarAlterado();
}

void StatusBarPag::cbSpacing_Click(int index) {
    MarcarAlterado();
    // "0" is shown for no spacing: nothing selected stores 0.
    if (index >= 0 && cbSpacing_->itemText(index) == QLatin1String("0")) cbSpacing_->setCurrentIndex(-1);
}

void StatusBarPag::cmdInsertPanel_Click() {
    const int k = hsb_->value();
    if (changed_) ApplyChanges();
    const int N = selectedBar_->InsertPanel(k);
    DefinirFaixa(1, N);
    // The navigator moves to the new panel without loading it: the next apply stores the shown fields there.
    const bool antes = std::exchange(navigating_, true);
    hsb_->setValue(k + 1);
    navigating_ = antes;
    AtualizarIndice();
    currentPanel_ = k + 1;
    FillCopyFromList();
    picPanel_->SetPicture({});
    MarcarAlterado();
}

void StatusBarPag::cmdDelete_Click() {
    const int k = hsb_->value();
    selectedBar_->DeletePanel(k);
    const int N = selectedBar_->NumberOfPanels();
    if (N == 0) {
        DefinirFaixa(0, 0);
        currentPanel_ = 0;
        AtualizarIndice();
        FillCopyFromList();
        SetChanged(false);
        return;
    }
    DefinirFaixa(1, N);
    // The panel now at the navigator's place is shown, so that Apply never writes the deleted one over it.
    currentPanel_ = hsb_->value();
    const bool antes = std::exchange(navigating_, true);
    LoadPanel(currentPanel_);
    navigating_ = antes;
    AtualizarIndice();
    FillCopyFromList();
    SetChanged(false);
}

void StatusBarPag::cmdOpenDlg_Click() {
    QString caminho = EscolherArquivo(QStringLiteral("Load Picture"),
                                      QStringLiteral("All Picture Files (BMP, GIF, ICO, JPG)|*.bmp;*.ico;*.gif;*.jpg|All "
                                                     "Files (*.*)|*.*"),
                                      QStringLiteral("*.*"));
    const int zero = caminho.indexOf(QChar(0));
    if (zero >= 0) caminho.truncate(zero);
    if (caminho.isEmpty()) return;
    try {
        if (caminho.toUpper().endsWith(QLatin1String(".ICO"))) {
            const int lado = optIconSize_[0]->isChecked() ? 16 : 32;
            const plat::Picture icone = plat::Picture::FromData(LerBytes(caminho), lado);
            if (icone.Type() != plat::PictureType::Icon) return;  // a file without an icon changes nothing
            // The icon drawn over the mask colour, in memory, as a bitmap.
            picPanel_->SetBackColor(selectedBar_->MaskColor());
            picPanel_->SetPicture(plat::Picture::FromImage(icone.Flattened(selectedBar_->MaskColor())));
        } else {
            const plat::Picture figura = plat::Picture::FromData(LerBytes(caminho));
            if (figura.IsNull()) throw plat::Error(481, QStringLiteral("Figura inválida"));
            picPanel_->SetPicture(figura);
        }
        MarcarAlterado();
    } catch (const plat::Error& e) {
        plat::MsgBox("Error loading a picture :\r\r[" + e.Description() + "] in 'cmdOpenDlg_Click()', Modul 'StatusBarPanels'",
                     plat::vbExclamation, QStringLiteral(" Error readin picture/icon"));
    }
}

void StatusBarPag::cmdDelPanelsPicture_Click() {
    picPanel_->SetPicture({});
    MarcarAlterado();
}

void StatusBarPag::lblPBckgColor_Click() {
    corFundo_ = EscolherCor(corFundo_, this);
    MostrarCor(lblPBckgColor_, corFundo_);
    MarcarAlterado();
}

}  // namespace sb
