// The main window: controls, start-up, shut-down, layouts and the start screen.
#include "controls/Recurso.h"
#include "crossword/Zadorira.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <utility>

#include "controls/Autor.h"
#include "controls/CommonDialogCls.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/DodorivuzCtl.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "controls/ModINI.h"
#include "controls/ModuloAssociar.h"
#include "controls/WMFctl.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Criando.h"
#include "crossword/DigitarOverlay.h"
#include "crossword/Respostas.h"
#include "crossword/assets/Recursos.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

constexpr int TwipsPorPixel = 15;

// A picture from the resources, or an empty one when the art is missing.

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

const QStringList& ItensMenuInicial() {
    static const QStringList itens = {QStringLiteral("Novo Jogo"), QStringLiteral("Inserir Ruvuzeze"),
                                      QStringLiteral("Criar Personalizado"), QStringLiteral("Configurar"),
                                      QStringLiteral("Recordes")};
    return itens;
}

Zadorira::Zadorira(ZadoriraModulo& modulo) : modulo_(modulo), DodorivuzCtl_(std::make_unique<ctl::DodorivuzCtl>()) {
    ctl::MolduraFixa(*this, QStringLiteral("Zadorira"), QStringLiteral("Zedizovo-Deruvuru"),
                     ctl::IconeDeRecurso(":/ico/Zadorira.png"));
    CarregarFiguras();
    CriarControles();
    CriarMenus();
    ConectarJogo();
}

// The game's event filter sits on the whole application: it goes first, so no event reaches it while the
// window's members are torn down.
Zadorira::~Zadorira() { delete findChild<QObject*>(NomeFiltroJogo, Qt::FindDirectChildrenOnly); }

void Zadorira::CarregarFiguras() {
    picFonte = ctl::ImagemOpacaDeRecurso(":/img/picFonte.png");
    picFundo = ctl::ImagemOpacaDeRecurso(":/img/picFundo.png");
}

plat::Picture Zadorira::imgBack(int i) const { return ctl::FiguraDeRecurso(recursos::FundosDicas[static_cast<std::size_t>(i)]); }

void Zadorira::CriarControles() {
    centro_ = new QWidget(this);
    centro_->setObjectName(QStringLiteral("centro"));
    setCentralWidget(centro_);

    picJogo = new plat::PictureBox(centro_);
    picJogo->setObjectName(QStringLiteral("picJogo"));
    picJogo->SetBorderStyle(plat::PictureBox::vbBSNone);
    picJogo->SetScaleMode(plat::PictureBox::vbPixels);
    picJogo->SetBackColor(plat::vbButtonFace);
    connect(picJogo, &plat::PictureBox::DblClick, this, &Zadorira::picJogo_DblClick);

    picDicas = new plat::PictureBox(centro_);
    picDicas->setObjectName(QStringLiteral("picDicas"));
    picDicas->SetBorderStyle(plat::PictureBox::vbBSNone);
    picDicas->SetScaleMode(plat::PictureBox::vbPixels);
    picDicas->resize(237, 415);

    picCopiar = new plat::PictureBox(centro_);
    picCopiar->setObjectName(QStringLiteral("picCopiar"));
    picCopiar->SetBorderStyle(plat::PictureBox::vbBSNone);
    picCopiar->SetScaleMode(plat::PictureBox::vbPixels);
    picCopiar->SetBackColor(plat::QBColor(15));
    picCopiar->hide();

    // The solution's copy keeps its own size, 209 x 275, beside the board's.
    picCopiarSolucao = new plat::PictureBox(centro_);
    picCopiarSolucao->setObjectName(QStringLiteral("picCopiarSolucao"));
    picCopiarSolucao->SetBorderStyle(plat::PictureBox::vbBSNone);
    picCopiarSolucao->SetScaleMode(plat::PictureBox::vbPixels);
    picCopiarSolucao->SetBackColor(plat::QBColor(15));
    picCopiarSolucao->resize(209, 275);
    picCopiarSolucao->hide();

    WMFctl = new ctl::WMFctl(centro_);
    WMFctl->setObjectName(QStringLiteral("WMFctl"));
    WMFctl->hide();

    picCompletou = new plat::PictureBox(centro_);
    picCompletou->setObjectName(QStringLiteral("picCompletou"));
    picCompletou->SetBorderStyle(plat::PictureBox::vbBSNone);
    picCompletou->SetScaleMode(plat::PictureBox::vbPixels);
    picCompletou->resize(20, 20);
    picCompletou->hide();

    HotMenuCtl = new ctl::HotMenuCtl(picJogo);
    HotMenuCtl->setObjectName(QStringLiteral("HotMenuCtl"));
    HotMenuCtl->hide();
    connect(HotMenuCtl, &ctl::HotMenuCtl::Click, this, &Zadorira::HotMenuCtl_Click);

    lblDica[0] = new QLabel(picDicas);
    lblDica[0]->setObjectName(QStringLiteral("lblDica0"));
    lblDica[0]->setGeometry(34, 0, 2895 / TwipsPorPixel, 15);
    lblDica[0]->hide();
}

// ---- Start-up ----

bool Zadorira::Form_Load() {
    plat::Services& servicos = plat::Current();
    setWindowTitle(TituloJanela());

    if (!LerArquivoConfiguracao(modulo_, NumeroDeCores(servicos.screen->ColorDepth()))) return false;
    picCompletou->SetBackColor(static_cast<plat::OleColor>(plat::CLng(modulo_.CorFundo)));
    CheckMenu();

    TelaPequena = static_cast<float>(servicos.screen->HeightPixels()) <= 480.0f;
    if (TelaPequena) modulo_.TelaGrande = false;

    // The copy picture always uses 16-pixel cells.
    picCopiar->setGeometry(0, 0, Colunas * 16 + 8, Linhas * 16 + 8);
    picJogo->SetFont(plat::Font{QStringLiteral("Courier New"), 10});
    picJogo->SetForeColor(plat::QBColor(12));
    modulo_.Dificuldade = 2;

    for (int i = 1; i <= NumRuvuzeze; ++i) {
        auto* rotulo = new QLabel(picDicas);
        rotulo->setObjectName(QStringLiteral("lblDica%1").arg(i));
        rotulo->setGeometry(lblDica[0]->geometry());
        rotulo->setAttribute(Qt::WA_TranslucentBackground);
        rotulo->show();
        lblDica[static_cast<std::size_t>(i)] = rotulo;
    }

    AjustarTela();
    LimparTela();
    show();
    repaint();

    plat::Randomize(plat::Timer());
    const int i = static_cast<int>(plat::CLng(plat::Rnd() * 40.0) % 4) + 1;
    SomTecla = QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));

    ArquivosRecentes();

    SocorroAvisado = false;
    modulo_.RespostasTopo = 1215;
    modulo_.RespostasEsquerda = 1125;

    const QString bloqueio = ModINI::LerINI(plat::ArquivoDoPrograma(QStringLiteral("Zadorira.ini")),
                                            QStringLiteral("Segurança"), QStringLiteral("Bloqueio"), QStringLiteral("S"));
    modulo_.Bloqueado = plat::UCase(plat::Trim(bloqueio)) == QStringLiteral("S");
    if (modulo_.Bloqueado) {
        // A hidden item's shortcut does not act either.
        for (const char* nome : {"menuEditarSolucao", "menuEditarCopiarSolucao", "menuEditarSocorro"})
            if (QAction* acao = Acao(QString::fromLatin1(nome))) acao->setVisible(false);
    }
    repaint();

    LinhaDeComando();
    return true;
}

void Zadorira::LinhaDeComando() {
    plat::Shell& shell = *plat::Current().shell;
    if (shell.CommandLine().isEmpty()) {
        RegistrarDepoisDaPrimeiraPintura();
        if (modulo_.IniciarJogo)
            DepoisDaPrimeiraPintura([this] { menuArquivoNovo_Click(); });
        else
            ExibirMenu();
        return;
    }

    modulo_.ArquivoAtual = plat::NomeCorreto(ModuloAssociar::ArquivoDaLinhaDeComando());
    const QString final = plat::LCase(plat::Right(modulo_.ArquivoAtual, 4));
    if (final == QStringLiteral(".pcp") || final == QStringLiteral(".xls")) {
        modulo_.ArquivoPersonalizado = modulo_.ArquivoAtual;
        modulo_.ArquivoAtual.clear();
        ExibirMenu();
        DepoisDaPrimeiraPintura([this] { menuEditarPersonalizado_Click(); });
    } else if (final == QStringLiteral(".kwc")) {
        DepoisDaPrimeiraPintura([this] {
            AbrirKWC(modulo_, *this);
            GravarRecentes();
        });
    } else if (final == QStringLiteral(".pcb")) {
        ExibirMenu();
        DepoisDaPrimeiraPintura([this] {
            modulo_.Retorno = plat::MsgBox(
                QStringLiteral("Utilize o menu 'Editar - Ruvuzeze - Importar' para importar o arquivo de palavras!"),
                plat::vbInformation | plat::vbOKOnly, TituloPrograma);
        });
    }
}

void Zadorira::RegistrarTiposDeArquivo() {
    const QString programa = plat::Current().shell->ExecutablePath();
    ModuloAssociar::AssociarExtensoes(
        {
            {QStringLiteral("kwc"), QStringLiteral("Jogo do ") + TituloPrograma, QStringLiteral(":/ico/kwc.png")},
            {QStringLiteral("pcp"), QStringLiteral("Jogo personalizado do ") + TituloPrograma,
             QStringLiteral(":/ico/pcp.png")},
            {QStringLiteral("pcb"), QStringLiteral("Backup do ") + TituloPrograma, QStringLiteral(":/ico/pcb.png")},
        },
        programa, QStringLiteral(":/ico/Zadorira.png"));
}

// Registering writes files and starts the desktop's cache tools; a first start shows its window before that.
void Zadorira::RegistrarDepoisDaPrimeiraPintura() {
    DepoisDaPrimeiraPintura([this] { RegistrarTiposDeArquivo(); });
}

// A start-up step that reads, makes or asks waits for the window's first frame. The watcher belongs to the board,
// so it goes with the window if the board is never painted; the steps keep their order.
void Zadorira::DepoisDaPrimeiraPintura(std::function<void()> passo) {
    plat::DepoisDaPrimeiraPintura(picJogo, std::move(passo));
}

// ---- Shut-down ----

void Zadorira::closeEvent(QCloseEvent* event) {
    ctl::PedidoDeFechar(*this, event, [this](bool& cancelar) { Form_Unload(cancelar); });
}

void Zadorira::Form_Unload(bool& Cancel) {
    if (modulo_.Alterado && modulo_.JogoIniciado) {
        const int resposta = plat::MsgBox(QStringLiteral("Você deseja salvar as alterações?"),
                                          plat::vbQuestion | plat::vbYesNoCancel, QStringLiteral("Sair do ") + TituloPrograma);
        modulo_.Retorno = resposta;
        if (resposta == plat::vbCancel) {
            Cancel = true;
            return;
        }
        if (resposta == plat::vbYes) {
            modulo_.NomeDefinido = true;
            menuArquivoSalvar_Click();
            if (!modulo_.NomeDefinido) {
                Cancel = true;
                return;
            }
        }
    }
    // The game is saved by now; a settings store that cannot be written is reported and the program still closes.
    if (!SalvarArquivoConfiguracao(modulo_)) ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
    if (modulo_.ComSom) som.Parar();
    for (int i = 1; i <= NumRuvuzeze; ++i) {
        delete lblDica[static_cast<std::size_t>(i)];
        lblDica[static_cast<std::size_t>(i)] = nullptr;
    }
    // The word-list editor, the settings dialog and the custom-game editor are modal and closed by now.
    ctl::Autor::Descarregar();
    if (criando_) criando_->close();
    if (respostas_) respostas_->close();
    dialogo_.reset();
}

// ---- What the settings dialog uses ----

QImage Zadorira::ImgBack(int i) const {
    return (i >= 0 && i < 8) ? imgBack(i).Image() : QImage();
}

CommonDialogCls& Zadorira::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

void Zadorira::LimparPicJogo() {
    picJogo->SetPicture(plat::Picture());
    picJogo->Cls();
    picJogo->Refresh();
}

void Zadorira::DefinirFundoCompletou(plat::OleColor cor) { picCompletou->SetBackColor(cor); }

plat::OleColor Zadorira::PontoDicas(int x, int y) const { return static_cast<plat::OleColor>(picDicas->Point(x, y)); }

void Zadorira::BuscarSocorro() {
    PintarLetrasReveladas(picJogo->hDC(), modulo_, picFonte);
    picJogo->Refresh();
}

// ---- About box ----

void Zadorira::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = TituloPrograma;
    programa.Major = 8;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

void Zadorira::Form_DblClick() { menuAjudaAutor_Click(); }
void Zadorira::picJogo_DblClick() { menuAjudaAutor_Click(); }

void Zadorira::mouseDoubleClickEvent(QMouseEvent* event) {
    Form_DblClick();
    QMainWindow::mouseDoubleClickEvent(event);
}

// ---- Layouts ----

QSize Zadorira::Interior() const {
    return {width(), height() - menuBar()->sizeHint().height()};
}

void Zadorira::AjustarTela() {
    plat::Screen& tela = *plat::Current().screen;
    const int tppX = tela.TwipsPerPixelX();
    const int tppY = tela.TwipsPerPixelY();
    const int larguraTwips = tela.WidthPixels() * tppX;
    const int alturaTwips = tela.HeightPixels() * tppY;
    const float h = static_cast<float>(alturaTwips) / static_cast<float>(tppY);
    const bool grande = h > 600.0f;

    int espaco = 15;
    plat::Font fonte{QStringLiteral("MS Sans Serif"), 8};
    if (modulo_.TelaGrande) {
        espaco = grande ? 23 : 17;
        fonte = plat::Font{QStringLiteral("Arial"), grande ? 12.0 : 10.0};
    }
    tamanhoFonteDicas_ = fonte.size;
    for (int i = 1; i <= NumRuvuzeze; ++i) {
        QLabel* rotulo = lblDica[static_cast<std::size_t>(i)];
        if (!rotulo) continue;
        rotulo->move(34, i * espaco);
        rotulo->setFont(fonte.ToQFont());
        rotulo->adjustSize();
    }

    // Moves and sizes the window from its outer size in twips; the layout is not redone on a resize, so the size
    // is fixed, except on a small screen where the window is to be maximised.
    auto colocar = [&](int esquerda, int topo, int largura, int altura) {
        move(esquerda / tppX, topo / tppY);
        const QSize tamanho(largura / tppX - plat::MolduraLargura(), altura / tppY - plat::MolduraAltura());
        if (TelaPequena)
            resize(tamanho);
        else
            ctl::FixarJanela(*this, tamanho);
    };

    const int indice = (modulo_.CorIdentificador >= 8 && modulo_.CorIdentificador <= 15) ? modulo_.CorIdentificador - 8 : 1;
    const plat::Picture fundo = imgBack(indice);
    QSize painel;
    if (!isMaximized() && modulo_.TelaGrande) {
        modulo_.TamanhoCelula = grande ? 20 : 18;
        if (grande)
            colocar((larguraTwips - 13500) / 2, (alturaTwips - 10590) / 5, 13500, 10590);
        else
            colocar(8 * tppX, 4 * tppY, 11700, 8250);
        painel = grande ? QSize(392, 634) : QSize(320, 480);
        const QSize interior = Interior();
        const int y = static_cast<int>(plat::RoundHalfEven((interior.height() - painel.height()) / 2.0));
        picDicas->setGeometry(interior.width() - painel.width() - y, y, painel.width(), painel.height());
        picDicas->SetPicture(plat::Picture());
        if (!fundo.IsNull()) {
            plat::Canvas& dc = picDicas->hDC();
            dc.SetStretchMode(plat::StretchMode::Halftone);
            const int extra = grande ? 1 : 0;
            dc.StretchBlt(0, 0, painel.width() + extra, painel.height() + extra, fundo.Image(), 0, 0, fundo.Width(),
                          fundo.Height(), plat::SRCCOPY);
            dc.SetStretchMode(plat::StretchMode::ColorOnColor);
        }
    } else {
        modulo_.TamanhoCelula = 16;
        if (!isMaximized()) colocar((larguraTwips - 9600) / 2, (alturaTwips - 7200) / 2, 9600, 7200);
        painel = QSize(237, 415);
        const QSize interior = Interior();
        const int y = static_cast<int>(plat::RoundHalfEven((interior.height() - 415) / 2.0));
        picDicas->setGeometry(interior.width() - 237 - y, y, 237, 415);
        picDicas->SetPicture(fundo);
    }

    const int t = modulo_.TamanhoCelula;
    const QSize tabuleiro(t * Colunas + 8, t * Linhas + 8);
    picJogo->setGeometry(8, (Interior().height() - tabuleiro.height()) / 2, tabuleiro.width(), tabuleiro.height());
    if (TelaPequena) showMaximized();
    repaint();
}

// ---- Start screen ----

void Zadorira::ExibirMenu() {
    // The start screen's picture lies under the menu; it is gone once the board is cleared for a game.
    const plat::Picture inicial = ctl::FiguraDeRecurso(recursos::FiguraInicial(modulo_.TamanhoCelula));
    picJogo->SetPicture(inicial);
    picJogo->Refresh();
    HotMenuCtl->SetBackColor(picJogo->BackColor());
    HotMenuCtl->SetItemColor(static_cast<plat::OleColor>(picDicas->Point(0, 0)));
    HotMenuCtl->setGeometry(static_cast<int>(plat::RoundHalfEven((picJogo->width() - 324) / 4.0)),
                            static_cast<int>(plat::RoundHalfEven((picJogo->height() - 227 - 24) / 2.0)), 324, 227);
    HotMenuCtl->show();
    HotMenuCtl->Start(ItensMenuInicial());
}

void Zadorira::HotMenuCtl_Click(int Index, const QString& Texto) {
    Q_UNUSED(Index);
    if (Texto == QStringLiteral("Novo Jogo"))
        menuArquivoNovo_Click();
    else if (Texto == QStringLiteral("Inserir Ruvuzeze"))
        menuEditarRuvuzezeEditar_Click();
    else if (Texto == QStringLiteral("Criar Personalizado"))
        menuEditarPersonalizado_Click();
    else if (Texto == QStringLiteral("Configurar"))
        menuConfigurarAparencia_Click();
    else if (Texto == QStringLiteral("Recordes"))
        menuArquivoRanking_Click();
}

}  // namespace zadorira
