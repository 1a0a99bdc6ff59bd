// The main window: controls and menus, start-up and closing, new, opened and restarted puzzles, the clock and
// the fixed drawing.
#include "jigsaw/Dazove.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>

#include "controls/Autor.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/JanelaPrincipal.h"
#include "controls/ModuloAssociar.h"
#include "controls/PreVisualizacaoTeclas.h"
#include "controls/Recurso.h"
#include "controls/SomRecurso.h"
#include "jigsaw/Bandeja.h"
#include "jigsaw/ConfiguracaoDazove.h"
#include "jigsaw/QuadrosDazove.h"
#include "jigsaw/assets/Recursos.h"
#include "jigsaw/frmPreview.h"
#include "jigsaw/ModuloDazove.h"
#include "jigsaw/frmGerar.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace dazove {

namespace {

constexpr int LarguraExterna = 640;
constexpr int AlturaExterna = 480;

// The pictures a level folder may hold.
constexpr const char* ExtensoesFigura[] = {".bmp", ".ico", ".cur", ".rle", ".wmf", ".emf", ".gif", ".jpg"};

// The folder's pictures in name order. Matched by hand: Qt's name filters compile a regular expression each,
// which loads and runs the regex engine just for eight suffixes.
QStringList FigurasDaPasta(const QDir& dir) {
    QStringList figuras = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    figuras.removeIf([](const QString& nome) {
        for (const char* e : ExtensoesFigura)
            if (nome.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return false;
        return true;
    });
    return figuras;
}

// Sees the window's keys before its controls, as the form's key preview did: once a key, whatever has the focus.
class FiltroTeclas : public QObject {
public:
    explicit FiltroTeclas(frmDazove& janela)
        : QObject(&janela), teclas_(janela, [&janela](int codigo, int shift, const QKeyEvent&) {
              janela.Form_KeyDown(codigo, shift);
              return false;
          }) {}

private:
    ctl::PreVisualizacaoTeclas teclas_;
};

plat::PictureBox* NovaSuperficie(QWidget* pai, const char* nome) {
    auto* p = new plat::PictureBox(pai);
    p->setObjectName(QString::fromLatin1(nome));
    p->SetBorderStyle(plat::PictureBox::vbBSNone);
    p->SetScaleMode(plat::PictureBox::vbPixels);
    p->SetFont(plat::Font{QStringLiteral("MS Sans Serif"), 8.25, true});
    p->SetForeColor(plat::vbMenuText);
    p->SetBackColor(plat::vbButtonFace);
    return p;
}

}  // namespace

QString TituloArquivo(const QString& caminho) { return TituloCurto + " - [" + caminho + "]"; }

frmDazove::frmDazove(DazoveModulo& modulo)
    : modulo_(modulo), som_(std::make_unique<ctl::SomRecurso>(ctl::OpcoesSom{true, ctl::FalhaSom::Ignorar})) {
    ctl::MolduraFixa(*this, QStringLiteral("frmDazove"), TituloPrograma,
                     ctl::IconeDeRecurso(recursos::IconePrograma));
    CriarMenus();
    CriarControles();
    tmrHora.SetInterval(1000);
    tmrHora.SetOnTimer([this] { tmrHora_Timer(); });
    new FiltroTeclas(*this);
}

frmDazove::~frmDazove() = default;

void frmDazove::CriarControles() {
    // The window's outer size less the frame, less the menu bar, is the surface everything is drawn on.
    const int largura = LarguraExterna - plat::MolduraLargura();
    const int altura = AlturaExterna - plat::MolduraAltura() - menuBar()->sizeHint().height();
    Fundo = NovaSuperficie(this, "Fundo");
    Fundo->setFixedSize(largura, altura);
    Fundo->setMouseTracking(true);
    setCentralWidget(Fundo);
    connect(Fundo, &plat::PictureBox::MouseMove, this, &frmDazove::Form_MouseMove);
    connect(Fundo, &plat::PictureBox::MouseUp, this, &frmDazove::Form_MouseUp);

    vsbPartes = new QScrollBar(Qt::Vertical, Fundo);
    vsbPartes->setObjectName(QStringLiteral("vsbPartes"));
    vsbPartes->setGeometry(216, 4, 17, std::min(425, altura - 4));
    vsbPartes->setRange(0, 1);
    vsbPartes->setSingleStep(1);
    vsbPartes->setEnabled(false);
    connect(vsbPartes, &QScrollBar::valueChanged, this, [this](int v) { Rolagem(v); });

    picHora = NovaSuperficie(Fundo, "picHora");
    picHora->setGeometry(581, 4, 56, 14);
    // The stand-in for the window's face is wider than its own and would run the time past the window's edge.
    picHora->SetFont(plat::Font{QStringLiteral("DejaVu Sans Condensed"), 8.25, true});

    quadros_ = std::make_unique<QuadrosDazove>(Fundo);
    for (int i = 0; i < MaximoPartes; ++i) {
        plat::PictureBox& p = quadros_->picParte(i);
        p.setObjectName(QStringLiteral("picParte%1").arg(i));
        p.setFocusPolicy(Qt::StrongFocus);
        // The press grabs the mouse for the piece window; its moves and release are the main window's.
        connect(&p, &plat::PictureBox::MouseDown, this,
                [this, i](int b, int s, double x, double y) { picParte_MouseDown(i, b, s, x, y); });
        connect(&p, &plat::PictureBox::MouseMove, this, [this, &p](int b, int s, double x, double y) {
            if (parteArrastada_ != -1) Form_MouseMove(b, s, x + p.x(), y + p.y());
        });
        connect(&p, &plat::PictureBox::MouseUp, this,
                [this, &p](int b, int s, double x, double y) { Form_MouseUp(b, s, x + p.x(), y + p.y()); });
    }
}

void frmDazove::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "mnuJogo", QStringLiteral("&Jogo"));
    connect(jogo, &QMenu::aboutToShow, this, &frmDazove::mnuJogo_Click);
    connect(ctl::ItemDeMenu(jogo, "mnuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2), &QAction::triggered, this,
            &frmDazove::mnuJogoNovo_Click);
    connect(ctl::ItemDeMenu(jogo, "mnuJogoAbrir", QStringLiteral("A&brir"), Qt::Key_F3), &QAction::triggered, this,
            &frmDazove::mnuJogoAbrir_Click);
    connect(ctl::ItemDeMenu(jogo, "mnuJogoSalvar0", QStringLiteral("&Salvar"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { mnuJogoSalvar_Click(0); });
    connect(ctl::ItemDeMenu(jogo, "mnuJogoSalvar1", QStringLiteral("Salvar &como...")), &QAction::triggered, this,
            [this] { mnuJogoSalvar_Click(1); });
    jogo->addSeparator();
    connect(ctl::ItemDeMenu(jogo, "mnuJogoVisualizar", QStringLiteral("&Visualizar"), Qt::Key_F9), &QAction::triggered, this,
            &frmDazove::mnuJogoVisualizar_Click);
    connect(ctl::ItemDeMenu(jogo, "mnuJogoReiniciar", QStringLiteral("R&einiciar"), Qt::Key_F4), &QAction::triggered, this,
            &frmDazove::mnuJogoReiniciar_Click);
    jogo->addSeparator();
    connect(ctl::ItemDeMenu(jogo, "mnuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &frmDazove::mnuJogoSair_Click);
    QMenu* ajuda = ctl::MenuDaBarra(*this, "mnuAjuda", QStringLiteral("Aj&uda"));
    connect(ctl::ItemDeMenu(ajuda, "mnuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &frmDazove::mnuAjudaAutor_Click);
}

QAction* frmDazove::Acao(const QString& nome) const { return ctl::AcaoPorNome(*this, nome); }

void frmDazove::AtualizarMenus() {
    const bool carregado = !modulo_.ArquivoImagem.isEmpty();
    for (const char* nome : {"mnuJogoSalvar0", "mnuJogoSalvar1", "mnuJogoReiniciar", "mnuJogoVisualizar"})
        Acao(QString::fromLatin1(nome))->setEnabled(carregado);
}

CommonDialogCls& frmDazove::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

QWidget* frmDazove::Superficie() { return Fundo; }
int frmDazove::AlturaInterna() const { return Fundo->height(); }
void frmDazove::DefinirRolagemGrande(int linhas) { vsbPartes->setPageStep(linhas); }
void frmDazove::DefinirTitulo(const QString& titulo) { setWindowTitle(titulo); }
void frmDazove::AtualizarJanela() { Fundo->Refresh(); }

// ---- Start-up and closing ----

void frmDazove::Form_Load() {
    LerCFG(modulo_);
    adjustSize();
    ctl::FixarJanela(*this, sizeHint());
    const plat::Screen& tela = *plat::Current().screen;
    move((tela.WidthPixels() - LarguraExterna) / 2, (tela.HeightPixels() - AlturaExterna) / 2);
    picHora->SetBackColor(Fundo->BackColor());
    plat::Randomize(plat::Timer());
    if (tela.WidthPixels() == 640) showMaximized();
    else show();
    DesenharMoldura();
    AreaInicial();
    LimparTela();
    AtualizarMenus();

    // Opening a game, registering and cutting a puzzle wait for the window's first frame.
    const QString arquivo = ModuloAssociar::ArquivoDaLinhaDeComando();
    if (!arquivo.isEmpty()) {
        plat::DepoisDaPrimeiraPintura(this, [this, arquivo] { AbrirJogo(arquivo); });
        return;
    }
    plat::DepoisDaPrimeiraPintura(this, [programa = plat::Current().shell->ExecutablePath()] {
        ModuloAssociar::AssociarExtensao(QStringLiteral("qce"), QStringLiteral("Jogo do Redeze-deriru 3.0"), programa,
                                         QStringLiteral(":/ico/qce.png"), QStringLiteral(":/ico/Dazove.png"));
    });
    plat::DepoisDaPrimeiraPintura(this, [this] { NovoJogo(); });
}

void frmDazove::DesenharMoldura() {
    // The tray's sunken frame, two pixels deep, around the scroll bar's height.
    const int L = vsbPartes->x(), H = 425;
    Fundo->Line(8, 4, L - 1, H + 4, plat::vbApplicationWorkspace, plat::PictureBox::BoxFilled);
    Fundo->Line(8, 4, L - 1, H + 4, plat::vb3DHighlight, plat::PictureBox::Box);
    Fundo->Line(8, 4, 8, H + 4, plat::vbButtonShadow);
    Fundo->Line(8, 4, L - 1, 4, plat::vbButtonShadow);
    Fundo->Line(9, 5, L - 2, H + 3, plat::vb3DLight, plat::PictureBox::Box);
    Fundo->Line(9, 5, 9, H + 3, plat::vb3DDKShadow);
    Fundo->Line(9, 5, L - 2, 5, plat::vb3DDKShadow);
    // The rule under the prompt and its hook to the clock.
    Fundo->Line(242, 19, 630, 19, plat::vbButtonShadow);
    Fundo->Line(556, 19, 556, 11, plat::vbButtonShadow);
    Fundo->Line(556, 11, 574, 11, plat::vbButtonShadow);
    Fundo->Circle(576, 11, 2, plat::vbButtonShadow);
    Fundo->Refresh();
}

void frmDazove::closeEvent(QCloseEvent* event) {
    if (!isEnabled() || !Form_Unload()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool frmDazove::Form_Unload() {
    PararSom();
    if (tmrHora.Enabled()) {
        const int resposta =
            plat::MsgBox(QStringLiteral("Você deseja salvar o jogo?"), plat::vbYesNoCancel | plat::vbQuestion,
                         QStringLiteral("Sair"));
        if (resposta == plat::vbCancel) return false;
        // Unless the game was written, the puzzle stays on screen: a cancelled save dialog is a change of mind,
        // like Cancel in the question, and a failed save would lose the game.
        if (resposta == plat::vbYes && mnuJogoSalvar_Click(0) != Salvamento::Salvo) return false;
    }
    tmrHora.SetEnabled(false);
    // A settings store that cannot be written is reported and does not stop the closing.
    if (!SalvarCFG(modulo_)) ctl::AvisarFalhaGravacao(TituloPrograma);
    dialogo_.reset();
    ctl::Autor::Descarregar();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->parentWidget() == this) w->close();
    return true;
}

// ---- The game ----

void frmDazove::LimparTela() {
    for (int i = 0; i < MaximoPartes; ++i) {
        plat::PictureBox& p = quadros_->picParte(i);
        p.hide();
        p.setGeometry(0, 0, 8, 8);
        p.SetPicture(plat::Picture());
    }
    modulo_.PartesIniciais = 0;
    TextoPartesIniciais();
    parteArrastada_ = -1;
    vsbPartes->setEnabled(false);
    ExibirHora(0);
    tmrHora.SetEnabled(false);
    Fundo->Refresh();
}

void frmDazove::NovoJogo() {
    const QString programa = plat::Current().shell->ProgramFolder();
    const QString nivel = modulo_.Dificuldade == 1   ? QStringLiteral("/Facil/")
                          : modulo_.Dificuldade == 2 ? QStringLiteral("/Medio/")
                                                     : QStringLiteral("/Dificil/");
    const QString pasta = programa + nivel;
    const QDir dir(pasta);
    if (!dir.exists() || !QFileInfo(pasta).isReadable()) {
        plat::MsgBox(plat::RuntimeError(plat::errPathFileAccess).Description() + "\r\r'" + pasta + "'",
                     plat::vbExclamation, QStringLiteral("Erro"));
        return;
    }
    const QStringList figuras = FigurasDaPasta(dir);
    if (figuras.isEmpty()) {
        plat::MsgBox(QStringLiteral("Não foi encontrada nenhuma figura na pasta abaixo:") + "\r\r'" + pasta + "'",
                     plat::vbInformation, QStringLiteral("Novo"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LimparTela();
    modulo_.PartesIniciais = static_cast<std::int16_t>(4 - modulo_.Dificuldade);
    const int k = SortearFigura(plat::Rnd(), int(figuras.size()));
    modulo_.ArquivoImagem = pasta + figuras[k];
    CortarFigura();
    QApplication::restoreOverrideCursor();
}

void frmDazove::CortarFigura() {
    const QByteArray bytes = quadros_->AbrirImagem(modulo_, *this, modulo_.ArquivoImagem);
    quadros_->CriarPartes(modulo_, *this);
    // Saves keep the very bytes the picture was decoded from, whatever later happens to its file.
    if (!bytes.isEmpty()) modulo_.BytesImagem = bytes;
    quadros_->ColarImagens(modulo_);
    AtualizarMenus();
    quadros_->MontarJogo(modulo_, *this);
}

void frmDazove::AbrirJogo(const QString& P_Arquivo) {
    if (P_Arquivo.right(4).toLower() == QStringLiteral(".qce")) {
        AbrirQCE(P_Arquivo);
        return;
    }
    SelecionarDificuldade();
    if (modulo_.Cancelado) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LimparTela();
    modulo_.PartesIniciais = static_cast<std::int16_t>(4 - modulo_.Dificuldade);
    modulo_.ArquivoImagem = P_Arquivo;
    CortarFigura();
    QApplication::restoreOverrideCursor();
}

void frmDazove::SelecionarDificuldade() {
    Fundo->Refresh();
    modulo_.Cancelado = true;
    frmGerar gerar(modulo_, Dialogo(), this);
    gerar.Form_Load();
    plat::ShowModal(&gerar, this);
}

void frmDazove::ReiniciarJogo() {
    Fundo->Refresh();
    vsbPartes->setEnabled(false);
    for (int r = 0; r < modulo_.Linhas; ++r)
        for (int c = 0; c < modulo_.Colunas; ++c) {
            const int i = modulo_.Colunas * r + c;
            modulo_.Partes[size_t(i)].Encaixada = 0;
            quadros_->picParte(i).hide();
        }
    modulo_.ListaRolagem = modulo_.ListaInicial;
    modulo_.PartesNaRolagem = static_cast<std::int16_t>(modulo_.Linhas * modulo_.Colunas);
    modulo_.TempoDecorrido = 0;
    modulo_.PartesIniciais = static_cast<std::int16_t>(4 - modulo_.Dificuldade);
    AreaDeJogo();
    Fundo->Refresh();
    IniciarJogo();
}

void frmDazove::IniciarJogo() {
    if (modulo_.PartesNaRolagem == 0) {
        ExibirHora(modulo_.TempoDecorrido);
        return;
    }
    TextoPartesIniciais();
    AtualizarRolagem();
    const int primeira = modulo_.ListaRolagem[0];
    if (primeira >= 0) quadros_->picParte(primeira).setFocus();
    inicioJogo_ = SegundosDe(plat::Current().clock->MonotonicMs()) - modulo_.TempoDecorrido;
    tmrHora.SetEnabled(true);
    tmrHora_Timer();
}

void frmDazove::tmrHora_Timer() {
    modulo_.TempoDecorrido =
        static_cast<std::int32_t>(SegundosDe(plat::Current().clock->MonotonicMs()) - inicioJogo_);
    ExibirHora(modulo_.TempoDecorrido);
}

void frmDazove::ExibirHora(std::int32_t P_Segundos) {
    picHora->Cls();
    picHora->SetCurrentX(0);
    picHora->SetCurrentY(0);
    picHora->Print(SegundosParaHora(P_Segundos));
    picHora->Refresh();
}

void frmDazove::TextoPartesIniciais() {
    Fundo->Line(242, 4, 545, 18, plat::vbButtonFace, plat::PictureBox::BoxFilled);
    const QString texto = dazove::TextoPartesIniciais(modulo_.Dificuldade, modulo_.PartesIniciais);
    if (!texto.isEmpty()) {
        Fundo->SetCurrentX(242);
        Fundo->SetCurrentY(4);
        Fundo->Print(texto);
    }
    Fundo->Refresh();
}

void frmDazove::DesenharArea(int P_x1, int P_y1, int P_x2, int P_y2) {
    Fundo->Line(242, 20, 630, Fundo->height(), plat::vbButtonFace, plat::PictureBox::BoxFilled);
    Fundo->Line(P_x1, P_y1, P_x2, P_y2, plat::vbApplicationWorkspace, plat::PictureBox::BoxFilled);
    Fundo->Line(P_x1, P_y1, P_x2, P_y2, plat::vbButtonShadow, plat::PictureBox::Box);
    Fundo->Line(P_x1, P_y1, P_x1, P_y2, plat::vb3DHighlight);
    Fundo->Line(P_x1, P_y1, P_x2, P_y1, plat::vb3DHighlight);
    if (!modulo_.ArquivoImagem.isEmpty()) {
        const QString rotulo = RotuloTabuleiro(modulo_.Dificuldade, modulo_.Colunas, modulo_.Linhas);
        Fundo->SetCurrentY(P_y2 + 7);
        Fundo->SetCurrentX(P_x1 + (P_x2 - P_x1 - Fundo->TextWidth(rotulo)) / 2);
        Fundo->Print(rotulo);
    }
    Fundo->Refresh();
}

void frmDazove::AreaInicial() { DesenharArea(242, 32, 628, 418); }

void frmDazove::AreaDeJogo() {
    const QRect a = AreaDoJogo(modulo_);
    DesenharArea(a.left(), a.top(), a.right(), a.bottom());
}

// ---- Menus ----

void frmDazove::mnuJogo_Click() { AtualizarMenus(); }

void frmDazove::mnuJogoNovo_Click() {
    if (!isEnabled()) return;
    SelecionarDificuldade();
    if (!modulo_.Cancelado) NovoJogo();
}

void frmDazove::mnuJogoAbrir_Click() {
    const QString filtro = QStringLiteral(
        "Todos (*.qce;*.bmp;*.ico;*.cur;*.rle;*.wmf;*.emf;*.gif;*.jpg)|*.qce;*.bmp;*.ico;*.cur;*.rle;*.wmf;*.emf;*.gif;*.jpg"
        "|Dazove-Cabeça (*.qce)|*.qce|Bitmap do Windows (*.bmp)|*.bmp|Ícone (*.ico)|*.ico|Cursor (*.cur)|*.cur"
        "|Windows RLE (*.rle)|*.rle|Metarquivo do Windows (*.wmf)|*.wmf"
        "|Metarquivo avançado do Windows (*.emf)|*.emf|GIF (*.gif)|*.gif|JPEG (*.jpg)|*.jpg");
    const QString arquivo = Dialogo().GetOpenName(QStringLiteral("Abrir"), filtro, QString(), this);
    if (!arquivo.isEmpty()) AbrirJogo(arquivo);
}

void frmDazove::mnuJogoVisualizar_Click() {
    if (modulo_.ArquivoImagem.isEmpty()) return;
    auto* preview = new frmPreview(modulo_, quadros_->picPreview(), this);
    preview->Form_Load();
    preview->show();
    preview->activateWindow();
}

void frmDazove::mnuJogoReiniciar_Click() {
    if (modulo_.ArquivoImagem.isEmpty()) return;
    const int resposta = plat::MsgBox(QStringLiteral("Você realmente deseja reiniciar o jogo?"),
                                      plat::vbYesNo | plat::vbDefaultButton2 | plat::vbQuestion,
                                      QStringLiteral("Reiniciar"));
    if (resposta == plat::vbNo) return;
    Fundo->Refresh();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReiniciarJogo();
    QApplication::restoreOverrideCursor();
}

void frmDazove::mnuJogoSair_Click() { close(); }

void frmDazove::mnuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = TituloCurto;
    programa.Major = 3;
    programa.Minor = 0;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

// ---- Sound ----

void frmDazove::Som(const QString& nome) { som_->Tocar(nome, QStringLiteral("SOM")); }

void frmDazove::PararSom() { som_->Parar(); }

}  // namespace dazove
