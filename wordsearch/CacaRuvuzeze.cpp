// The main window: controls, start-up, shut-down, layout, the start menu, the word list and the records.
#include "wordsearch/CacaRuvuzeze.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "controls/ModuloAssociar.h"
#include "controls/Recurso.h"
#include "controls/SalvarJogo.h"
#include "controls/WMFctl.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "statusbar/DesenhoCacaPalavras.h"
#include "statusbar/StatusBarCtl.h"
#include "wordsearch/ConfiguracaoRuvuzeze.h"
#include "wordsearch/LinhaSelecao.h"
#include "wordsearch/RankingRuvuzeze.h"
#include "wordsearch/TeclasOcultas.h"
#include "wordsearch/assets/Recursos.h"

namespace ruvuzeze {

namespace {

constexpr int TwipsPorPixel = 15;
constexpr int AlturaBarra = 21;


plat::PictureBox* NovaFigura(QWidget* pai, const char* nome) {
    auto* figura = new plat::PictureBox(pai);
    figura->setObjectName(QString::fromLatin1(nome));
    figura->SetBorderStyle(plat::PictureBox::vbBSNone);
    figura->SetScaleMode(plat::PictureBox::vbPixels);
    return figura;
}

int Arredondar(double v) { return static_cast<int>(plat::RoundHalfEven(v)); }

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

const QStringList& ItensMenuInicial() {
    static const QStringList itens = {QStringLiteral("Novo Jogo"), QStringLiteral("Inserir Ruvuzeze"),
                                      QStringLiteral("Recordes")};
    return itens;
}

CacaRuvuzeze::CacaRuvuzeze(CPmodulo& modulo) : modulo_(modulo) {
    ctl::MolduraFixa(*this, QStringLiteral("CacaRuvuzeze"), TituloJanela(),
                     ctl::IconeDeRecurso(recursos::IconePrograma));
    CriarControles();
    CriarMenus();
    ganchos.FecharConfigurarTela = [this] { FecharDialogosEstilo(false); };
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);
}

CacaRuvuzeze::~CacaRuvuzeze() = default;

void CacaRuvuzeze::CriarControles() {
    centro_ = new QWidget(this);
    centro_->setObjectName(QStringLiteral("centro"));
    setCentralWidget(centro_);
    // The window's face is the button face, as the grid's empty picture is.
    QPalette paleta = centro_->palette();
    paleta.setColor(QPalette::Window, plat::ToQColor(plat::vbButtonFace));
    centro_->setPalette(paleta);
    centro_->setAutoFillBackground(true);

    // Design places; AjustarTela moves them unless the window is maximised.
    Picture1 = NovaFigura(centro_, "Picture1");
    Picture1->setGeometry(5, 8, 370, 418);
    Picture1->SetBackColor(plat::vbButtonFace);

    Picture2 = NovaFigura(centro_, "Picture2");
    Picture2->SetAutoSize(true);
    Picture2->move(381, 40);
    const QImage fundo = ctl::ImagemDeRecurso(recursos::FundoPalavras);
    Picture2->SetPicture(fundo.isNull() ? plat::Picture() : plat::Picture::FromImage(fundo.convertToFormat(QImage::Format_RGB32)));
    if (fundo.isNull()) Picture2->resize(238, 340);

    Label1[0] = new QLabel(Picture2);
    Label1[0]->setObjectName(QStringLiteral("Label10"));
    Label1[0]->setAttribute(Qt::WA_TranslucentBackground);
    Label1[0]->setFont(plat::Font{QStringLiteral("MS Sans Serif"), 8.25}.ToQFont());
    Label1[0]->hide();

    HotMenuCtl = new ctl::HotMenuCtl(centro_);
    HotMenuCtl->setObjectName(QStringLiteral("HotMenuCtl"));
    HotMenuCtl->setGeometry(40, 144, 313, 153);
    HotMenuCtl->hide();
    connect(HotMenuCtl, &ctl::HotMenuCtl::Click, this, &CacaRuvuzeze::HotMenuCtl_Click);

    StatusBarCtl = new sb::StatusBarCtl(centro_);
    StatusBarCtl->setObjectName(QStringLiteral("StatusBarCtl"));
    StatusBarCtl->resize(627, AlturaBarra);
    // The time panel shows the time from its first tick, not a design-time sample.
    StatusBarCtl->ReadProperties(sb::PropriedadesCacaPalavras(QString()));
    // Aligned to the bottom: it follows the inside of the window.
    centro_->installEventFilter(this);

    WMFctl = new ctl::WMFctl(centro_);
    WMFctl->setObjectName(QStringLiteral("WMFctl"));
    WMFctl->hide();
    CriarGrade();
}

// ---- Start-up ----

bool CacaRuvuzeze::Form_Load() {
    if (!LerTelaGrande(modulo_)) return false;

    if (static_cast<float>(plat::Current().screen->HeightPixels()) <= 480.0f) {
        modulo_.TelaGrande = false;
        Acao(QStringLiteral("menuEditarConfigurarTelaGrande"))->setVisible(false);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    AjustarTela();
    Picture1->SetFont(plat::Font{QStringLiteral("Courier New"), 10});
    modulo_.GradeGrande = false;

    for (int n = 1; n <= NumPalavras; ++n) {
        auto* rotulo = new QLabel(Picture2);
        rotulo->setObjectName(QStringLiteral("Label1%1").arg(n));
        rotulo->setAttribute(Qt::WA_TranslucentBackground);
        rotulo->setFont(Label1[0]->font());
        rotulo->move(n <= 15 ? 30 : 140, 60 + 16 * ((n - 1) % 15));
        rotulo->adjustSize();
        rotulo->show();
        Label1[static_cast<std::size_t>(n)] = rotulo;
    }

    LimparTela();
    if (ganchos.ArquivosRecentes) ganchos.ArquivosRecentes();
    if (!LerTipoTela(modulo_)) return false;
    Picture1->SetFont(plat::Font{modulo_.TelaCP.FonteNome, static_cast<double>(TamanhoFonteGrade(modulo_.TelaCP.FonteTamanho))});
    AjustarLine1();

    show();
    repaint();
    LinhaDeComando();
    return true;
}

void CacaRuvuzeze::LinhaDeComando() {
    plat::Shell& shell = *plat::Current().shell;
    if (shell.CommandLine().isEmpty()) {
        // Registering writes files and starts the desktop's cache tools; the window stands painted before that,
        // and before the first puzzle is made.
        plat::DepoisDaPrimeiraPintura(this, [programa = shell.ExecutablePath()] {
            ModuloAssociar::AssociarExtensao(QStringLiteral("cpe"), QStringLiteral("Jogo do ") + TituloPrograma,
                                             programa, QStringLiteral(":/ico/cpe.png"), QStringLiteral(":/ico/Ruvuzeze.png"));
        });
        // Until the new-puzzle dialog is there, the start menu stands in for the first puzzle.
        if (ganchos.CriarNovo)
            plat::DepoisDaPrimeiraPintura(this, [this] { NovoJogo(true); });
        else
            ExibirMenu();
        return;
    }
    modulo_.ArquivoAtual = ModuloAssociar::ArquivoDaLinhaDeComando();
    modulo_.ArquivoAtual = plat::NomeCorreto(modulo_.ArquivoAtual);
    if (!ganchos.AbrirCPE) {
        ExibirMenu();
        return;
    }
    // The game is read once the window stands painted.
    plat::DepoisDaPrimeiraPintura(this, [this] {
        ganchos.AbrirCPE();
        if (ganchos.GravarRecentes) ganchos.GravarRecentes();
    });
}

// ---- Shut-down ----

void CacaRuvuzeze::closeEvent(QCloseEvent* event) {
    ctl::PedidoDeFechar(*this, event, [this](bool& cancelar) { Form_Unload(cancelar); });
}

void CacaRuvuzeze::Form_Unload(bool& Cancel) {
    if (!PerguntarSalvar(QStringLiteral("Sair do ") + TituloPrograma)) {
        Cancel = true;
        return;
    }
    modulo_.TelaCP.Som = modulo_.ComSom;
    // The game is saved by now; a settings store that refuses the write is reported and the program still closes.
    if (!SalvarTipoTela(modulo_)) ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
    ctl::Autor::Descarregar();
    if (ganchos.FecharJanelas) ganchos.FecharJanelas();
    FecharDialogosEstilo(true);
    dialogo_.reset();
}

bool CacaRuvuzeze::PerguntarSalvar(const QString& titulo) {
    return ctl::PerguntarSalvar(titulo, modulo_.JogoIniciado && modulo_.Alterado, modulo_.Retorno,
                                modulo_.NomeDefinido, [this] { menuArquivoSalvar_Click(); });
}

CommonDialogCls& CacaRuvuzeze::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

// ---- Layout ----

QSize CacaRuvuzeze::Interior() const { return ctl::Interior(*this); }

void CacaRuvuzeze::AjustarTela() {
    if (isMaximized()) return;
    const plat::Screen& tela = *plat::Current().screen;
    const double larguraTela = tela.WidthPixels() * TwipsPorPixel;
    const double alturaTela = tela.HeightPixels() * TwipsPorPixel;
    // The sizes are the window's outer size in twips; the frame's allowance turns them into its inside, fixed at
    // that size so that the window manager offers neither resizing nor maximising.
    auto colocar = [&](double esquerda, double topo, int largura, int altura) {
        move(Arredondar(esquerda / TwipsPorPixel), Arredondar(topo / TwipsPorPixel));
        ctl::FixarJanela(*this, {largura / TwipsPorPixel - plat::MolduraLargura(),
                                 altura / TwipsPorPixel - plat::MolduraAltura()});
    };
    if (modulo_.TelaGrande) {
        colocar((larguraTela - 11394) / 2, (alturaTela - 8496) / 6, 11394, 8496);
        Picture1->setGeometry(16, 9, 444, 502);
        const QSize interior = Interior();
        Picture2->move(interior.width() - Picture2->width() - 32,
                       Arredondar((interior.height() - Picture2->height()) / 2.5));
    } else {
        colocar((larguraTela - 9495) / 2, (alturaTela - 7080) / 2, 9495, 7080);
        Picture1->setGeometry(8, 2, 370, 418);
        Picture2->move(381, 40);
    }
}

bool CacaRuvuzeze::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == centro_ && evento->type() == QEvent::Resize) {
        StatusBarCtl->setGeometry(0, centro_->height() - AlturaBarra, centro_->width(), AlturaBarra);
        StatusBarCtl->raise();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(objeto);
    // The menu bar keeps its own keys for its mnemonics.
    if (!widget || widget->window() != this || qobject_cast<QMenuBar*>(widget)) return false;
    const auto& tecla = static_cast<QKeyEvent&>(*evento);
    const int shift = plat::ShiftCodeOf(tecla.modifiers());
    if (ReconhecerTeclaOculta(tecla.key(), shift) == TeclaOculta::Nenhuma) return false;
    Form_KeyDown(tecla.key(), shift);
    return true;
}

// ---- The board and the word list ----

void CacaRuvuzeze::LimparTela() {
    HotMenuCtl->Reset();
    HotMenuCtl->hide();
    Picture1->SetBackColor(plat::vbButtonFace);
    Picture1->SetForeColor(plat::vbButtonText);
    Picture1->SetPicture(plat::Picture());
    Picture1->Cls();
    Picture1->setEnabled(false);
    Line1->hide();
    LimparJogo(modulo_);
    for (int n = 1; n <= NumPalavras; ++n)
        if (QLabel* rotulo = Label1[static_cast<std::size_t>(n)]) rotulo->clear();
    if (ganchos.FecharConfigurarTela) ganchos.FecharConfigurarTela();
    StatusBarCtl->SetPanelCaption(1, QString());
    setWindowTitle(TituloJanela());
    // A shortcut acts only through an enabled item, so the states follow the board, not only an opened menu.
    menuArquivo_Click();
    menuEditar_Click();
}

namespace {

// Where a word of the list must end: before the second column, or inside the paper's ruled border.
int LimitePalavraLista(int n) { return n <= 15 ? 136 : 231; }

// The list's face, narrowed just enough for the word to end inside its column: the face that stands in for the
// list's font is wider than the one the paper was drawn for, and a word may have 16 letters.
QFont LarguraDaColuna(QFont fonte, const QString& palavra, int largura) {
    const int natural = QFontMetrics(fonte).horizontalAdvance(palavra);
    if (natural <= largura) return fonte;
    // In steps of five, so that a list needs few faces.
    fonte.setStretch(std::max(50, 100 * largura / natural / 5 * 5));
    return fonte;
}

}  // namespace

void CacaRuvuzeze::ExibirRuvuzeze() {
    for (int n = 1; n <= NumPalavras; ++n) {
        QLabel* rotulo = Label1[static_cast<std::size_t>(n)];
        if (!rotulo) continue;
        const PalavraCP& palavra = modulo_.RuvuzezeCP(n);
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, plat::ToQColor(plat::QBColor(palavra.Achou ? 12 : 0)));
        rotulo->setPalette(paleta);
        QFont fonte = Label1[0]->font();
        fonte.setStrikeOut(palavra.Achou);
        rotulo->setFont(LarguraDaColuna(fonte, palavra.Palavra, LimitePalavraLista(n) - rotulo->x() - 2));
        rotulo->setText(palavra.Palavra);
        rotulo->adjustSize();
    }
    menuArquivo_Click();
    menuEditar_Click();
}

void CacaRuvuzeze::ExibirCP() {
    if (ganchos.ExibirCP) ganchos.ExibirCP();
}

void CacaRuvuzeze::DesenharLinhasRespostas() {
    const int t = modulo_.TamanhoCelula;
    for (const PalavraCP& palavra : modulo_.RuvuzezeCP) {
        const LinhaResposta l = LinhaDaPalavra(palavra, t);
        Picture1->Line(l.x1, l.y1, l.x2, l.y2, plat::QBColor(2));
    }
    Picture1->Refresh();
}

// ---- Start menu ----

void CacaRuvuzeze::ExibirMenu() {
    HotMenuCtl->SetItemColor(static_cast<plat::OleColor>(Picture2->Point(0, 0)));
    HotMenuCtl->show();
    HotMenuCtl->raise();
    HotMenuCtl->Start(ItensMenuInicial());
}

void CacaRuvuzeze::HotMenuCtl_Click(int Index, const QString& Texto) {
    Q_UNUSED(Index);
    if (Texto == QStringLiteral("Novo Jogo"))
        menuArquivoNovo_Click();
    else if (Texto == QStringLiteral("Inserir Ruvuzeze"))
        menuEditarRuvuzeze_Click();
    else if (Texto == QStringLiteral("Recordes"))
        menuArquivoRanking_Click();
}

// ---- Records and the end of a game ----

void CacaRuvuzeze::menuArquivoRanking_Click() {
    MostrarRankingRuvuzeze(modulo_, this, Picture2->Image(), [this] { som(modulo_, QStringLiteral("FIM"), QStringLiteral("OUTROS")); });
}

void CacaRuvuzeze::FimDoJogo() {
    // A finished game is not offered for saving.
    modulo_.Alterado = false;
    modulo_.JogoFinalizado = true;
    menuArquivoRanking_Click();
    modulo_.JogoFinalizado = false;
}

// ---- About box ----

void CacaRuvuzeze::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = TituloPrograma;
    programa.Major = 5;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

void CacaRuvuzeze::Form_DblClick() { menuAjudaAutor_Click(); }

void CacaRuvuzeze::mouseDoubleClickEvent(QMouseEvent* event) {
    Form_DblClick();
    QMainWindow::mouseDoubleClickEvent(event);
}

}  // namespace ruvuzeze
