// The block puzzle's main window: controls, start-up, shut-down, the hidden keys and the key preview.
#include "blockpuzzle/Tessalyne.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "blockpuzzle/Ajuda.h"
#include "blockpuzzle/ConfiguracaoTessalyne.h"
#include "blockpuzzle/CriarNovo.h"
#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/Personalizar.h"
#include "blockpuzzle/Recordes.h"
#include "blockpuzzle/assets/Recursos.h"
#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "controls/ModuloAssociar.h"
#include "controls/Recurso.h"
#include "controls/SalvarJogo.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace tessalyne {

namespace {

constexpr int LarguraInterior = 632;
constexpr int AlturaInterior = 433;

// The window's inside, with the sunken frames around the board and the palette.
class Interior : public QWidget {
public:
    explicit Interior(QWidget* pai) : QWidget(pai) {
        setFixedSize(LarguraInterior, AlturaInterior);
        // The window's face is the button face its pictures and counters are drawn on.
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
        paleta.setColor(QPalette::Button, plat::ToQColor(plat::vbButtonFace));
        setPalette(paleta);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor sombra = plat::ToQColor(plat::vbButtonShadow), luz = plat::ToQColor(plat::vb3DHighlight);
        for (const QRect& r : {QRect(21, 13, 350, 398), QRect(418, 8, 205, 308)}) {
            p.setPen(sombra);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(luz);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
    }
};

// A strip of black glyphs on transparent, laid on button face, so a copied glyph is black on button face.
QImage SobreFundo(const recursos::Recurso& r) {
    QImage fundo(r.largura, r.altura, QImage::Format_RGB32);
    fundo.fill(plat::ToQColor(plat::vbButtonFace));
    QPainter p(&fundo);
    p.drawImage(0, 0, ctl::ImagemDeRecurso(r.nome));
    return fundo;
}

QImage Figura(const recursos::Recurso& r) {
    QImage img = ctl::ImagemDeRecurso(r.nome);
    if (img.isNull()) {
        img = QImage(r.largura, r.altura, QImage::Format_RGB32);
        img.fill(Qt::black);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

plat::PictureBox* Caixa(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    auto* p = new plat::PictureBox(pai);
    p->setObjectName(QString::fromLatin1(nome));
    p->SetBorderStyle(plat::PictureBox::vbBSNone);
    p->SetScaleMode(plat::PictureBox::vbPixels);
    p->setGeometry(x, y, w, h);
    return p;
}

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

Tessalyne::Tessalyne(ModTessalyne& modulo) : m_(modulo) {
    QIcon icone;
    for (const recursos::Recurso& r : recursos::IconesJanela) icone.addPixmap(ctl::PixmapDeRecurso(r.nome));
    ctl::MolduraFixa(*this, QStringLiteral("Tessalyne"), TituloJanela(), icone);
    CriarControles();
    CriarMenus();
    ctl::FixarJanela(*this, sizeHint());
    qApp->installEventFilter(this);
}

Tessalyne::~Tessalyne() {
    qApp->removeEventFilter(this);
}

void Tessalyne::CriarControles() {
    auto* interior = new Interior(this);
    interior->setObjectName(QStringLiteral("Interior"));
    setCentralWidget(interior);

    Picture1 = new plat::PictureBox(interior);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetScaleMode(plat::PictureBox::vbPixels);
    Picture1->SetBorderStyle(plat::PictureBox::vbFixedSingle);
    Picture1->setGeometry(25, 17, 342, 390);
    Picture1->setMouseTracking(true);
    Picture1->setEnabled(false);
    Picture1->installEventFilter(this);
    connect(Picture1, &plat::PictureBox::MouseMove, this,
            [this](int botao, int, double x, double y) { Picture1_MouseMove(botao, x, y); });
    connect(Picture1, &plat::PictureBox::MouseDown, this,
            [this](int botao, int, double x, double y) { Picture1_MouseDown(botao, x, y); });

    const int topos[3] = {16, 72, 176};
    const int lados[3] = {48, 96, 96};
    for (size_t i = 0; i < 3; ++i) {
        Picture2[i] = Caixa(interior, "Picture2", 504, topos[i], lados[i], lados[i]);
        Picture2[i]->setProperty("Index", static_cast<int>(i));
        Picture2[i]->setCursor(ctl::CursorMao());
        const int indice = static_cast<int>(i);
        connect(Picture2[i], &plat::PictureBox::MouseDown, this,
                [this, indice](int botao, int, double, double) { Picture2_MouseDown(indice, botao); });
        connect(Picture2[i], &plat::PictureBox::Click, this, [this, indice] { Picture2_Click(indice); });
    }
    const int toposContador[3] = {24, 80, 184};
    for (size_t i = 0; i < 3; ++i) {
        Picture3[i] = Caixa(interior, "Picture3", 462, toposContador[i], 36, 32);
        Picture3[i]->setEnabled(false);
    }
    Picture8[0] = Caixa(interior, "Picture8", 480, 120, 20, 15);
    Picture8[1] = Caixa(interior, "Picture8", 480, 224, 20, 15);

    Image2 = new QLabel(interior);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(432, 16, 27, 32);
    Image2->setPixmap(ctl::PixmapDeRecurso(recursos::Seta.nome));
    Image2->setEnabled(false);
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);

    const char* setas[2] = {"<<", ">>"};
    const int xs[2] = {424, 584};
    for (size_t i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(setas[i]), interior);
        Command1[i]->setObjectName(QStringLiteral("Command1"));
        Command1[i]->setGeometry(xs[i], 292, 33, 19);
        Command1[i]->setFocusPolicy(Qt::TabFocus);
        const int indice = static_cast<int>(i);
        connect(Command1[i], &QPushButton::clicked, this, [this, indice] { Command1_Click(indice); });
    }

    Frame2 = new QGroupBox(QStringLiteral("Símbolos:"), interior);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(424, 312, 193, 58);
    const char* legendas[4] = {"Pa&drão", "A&nimais", "&Frutas", "Per&sonalizado"};
    const QRect lugares[4] = {QRect(8, 16, 97, 17), QRect(112, 16, 73, 17), QRect(112, 32, 73, 21),
                              QRect(8, 32, 97, 21)};
    for (size_t i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(legendas[i]), Frame2);
        Option1[i]->setObjectName(QStringLiteral("Option1"));
        Option1[i]->setGeometry(lugares[i]);
        const int indice = static_cast<int>(i);
        connect(Option1[i], &QRadioButton::clicked, this, [this, indice] { Option1_Click(indice); });
    }
    Option1[0]->setChecked(true);

    Frame1 = new QGroupBox(QStringLiteral("Cor da peça:"), interior);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(424, 376, 193, 49);
    Command3 = new QPushButton(QStringLiteral("&Padrão"), Frame1);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(8, 16, 57, 25);
    connect(Command3, &QPushButton::clicked, this, &Tessalyne::Command3_Click);
    Picture5 = new QLabel(Frame1);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setGeometry(80, 10, 33, 33);
    Command2 = new QPushButton(QStringLiteral("Altera&r"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(128, 16, 57, 25);
    connect(Command2, &QPushButton::clicked, this, &Tessalyne::Command2_Click);

    // The four shadow markers over the board.
    for (size_t i = 0; i < 4; ++i) {
        Shape1[i] = new plat::Shape(Picture1);
        Shape1[i]->setObjectName(QStringLiteral("Shape1"));
        Shape1[i]->resize(44, 44);
        Shape1[i]->hide();
    }

    // The hidden pictures: the symbol sheet and the art it and the counters copy from.
    Picture9 = Caixa(Picture1, "Picture9", 0, 0, 192, 192);
    Picture9->hide();
    Picture13 = Caixa(Picture1, "Picture13", 0, 0, 42, 42);
    Picture13->hide();
    Picture12 = QImage(84, 42, QImage::Format_RGB32);
    Picture12.fill(Qt::black);
    Picture10 = Figura(recursos::Mascaras);
    Picture11 = Figura(recursos::Simbolos);
    Picture6 = Figura(recursos::Cadeado);
    Picture4 = SobreFundo(recursos::DigitosGrandes);
    Picture7 = SobreFundo(recursos::DigitosPequenos);
}

bool Tessalyne::Form_Load() {
    plat::Services& servicos = plat::Current();
    // A screen 480 pixels high takes the window maximised, its controls where they are.
    const bool telaPequena = servicos.screen->HeightPixels() == 480;

    m_.Nivel = 2;
    m_.TravarPecas = false;
    m_.RotacaoLivre = true;
    m_.ExibirSimbolosJogo = true;
    m_.SimbolosInvertidos = false;

    if (!LerConfiguracao(m_)) return false;
    if (!LerRecordes(m_)) {
        ctl::ErroLerConfiguracao(TituloPrograma);
        return false;
    }
    CursoresAtribuir();
    LimparTela();

    const int opcao = m_.Figura >= 2 && m_.Figura <= 4 ? m_.Figura - 1 : 0;
    Option1[static_cast<size_t>(opcao)]->setChecked(true);
    DesenharSimbolos();
    Selecao1();
    Selecao2();
    Selecao3();

    m_.TempoInicial = Relogio();
    m_.TipoSelecionado = 0;
    AlterarCursor();
    AtualizarMenus();
    ArquivosRecentes();

    if (telaPequena) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
    } else {
        move(servicos.screen->WidthPixels() / 2 - (LarguraInterior + plat::MolduraLargura()) / 2,
             servicos.screen->HeightPixels() / 2 - (height() + plat::MolduraAltura()) / 2);
        show();
    }
    Picture1->setEnabled(true);

    plat::Shell& shell = *servicos.shell;
    if (shell.CommandLine().isEmpty()) {
        // Registering writes files and starts the desktop's cache tools; the window stands painted before that.
        plat::DepoisDaPrimeiraPintura(this, [programa = shell.ExecutablePath()] {
            ModuloAssociar::AssociarExtensao(QStringLiteral("tsy"), QStringLiteral("Jogo do ") + TituloPrograma,
                                             programa, QStringLiteral(":/ico/tsy.png"),
                                             QStringLiteral(":/ico/Tessalyne48.png"));
        });
        plat::DepoisDaPrimeiraPintura(this, [this] { menuArquivoNovo_Click(); });
    } else if (AbrirTSY(plat::NomeCorreto(ModuloAssociar::ArquivoDaLinhaDeComando()))) {
        GravarRecentes();
    }
    return true;
}

void Tessalyne::closeEvent(QCloseEvent* event) {
    ctl::PedidoDeFechar(*this, event, [this](bool& cancelar) { Form_Unload(cancelar); });
}

bool Tessalyne::PerguntarSalvar(const QString& titulo) {
    return ctl::PerguntarSalvar(titulo, JogoEmAndamento(m_) && m_.Alterado, m_.Retorno, m_.NomeDefinido,
                                [this] { menuArquivoSalvar_Click(); });
}

void Tessalyne::Form_Unload(bool& Cancel) {
    if (!PerguntarSalvar(QStringLiteral("Sair do ") + TituloPrograma)) {
        Cancel = true;
        return;
    }
    // A store that refuses the settings is reported; the window still closes. Settings found unreadable and
    // deleted stay deleted.
    if (!configuracaoExcluida_ && !SalvarConfiguracao(m_)) ctl::AvisarFalhaGravacao(TituloAdverte, QStringLiteral("Ocorreu um erro inesperado!"));
    ctl::Autor::Descarregar();
    if (ajuda_) ajuda_->close();
    criarNovo_.reset();
    hallFama_.reset();
    personalizar_.reset();
    dialogo_.reset();
}

CommonDialogCls& Tessalyne::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

void Tessalyne::Form_DblClick() { menuAjudaAutor_Click(); }

void Tessalyne::mouseDoubleClickEvent(QMouseEvent* event) {
    Form_DblClick();
    QMainWindow::mouseDoubleClickEvent(event);
}

// Key preview: the digits and the hidden keys reach the window whatever control has the focus.
bool Tessalyne::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Picture1 && evento->type() == QEvent::Leave) Form_MouseMove();
    if (evento->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget || widget->window() != this || !isEnabled()) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const int shift = plat::ShiftCodeOf(tecla->modifiers());
    const int todos = plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask;
    if (shift == todos && (tecla->key() == Qt::Key_F || tecla->key() == Qt::Key_G)) {
        Form_KeyDown(tecla->key(), shift);
        return true;
    }
    const QString texto = tecla->text();
    if ((shift & (plat::vbCtrlMask | plat::vbAltMask)) == 0 && texto.size() == 1 && texto[0] >= u'0' &&
        texto[0] <= u'9') {
        Form_KeyPress(texto[0].unicode());
        return true;
    }
    return false;
}

void Tessalyne::Form_KeyDown(int KeyCode, int Shift) {
    if (Shift != (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask)) return;
    if (KeyCode == Qt::Key_F) {
        EncherContadores(m_, Relogio());
        ExibirQuantidade();
        if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
        AlterarCursor();
    } else if (KeyCode == Qt::Key_G) {
        plat::Beep();
        m_.Nivel = 1;
    }
}

void Tessalyne::Form_KeyPress(int KeyAscii) { Executar(TeclaPaleta(m_, KeyAscii)); }

}  // namespace tessalyne
