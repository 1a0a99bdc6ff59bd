// The main window's controls, menus, start-up and exit.
#include "controls/Recurso.h"
#include "solo/reversi/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/HotMenuCtl.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Menus.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "solo/reversi/ConfiguracaoReversi.h"
#include "solo/reversi/assets/Recursos.h"
#include "solo/reversi/modChecks.h"

namespace reversi {

namespace {


}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

frmMain::frmMain(ReversiModulo& modulo) : modulo_(modulo) {
    ctl::MolduraFixa(*this, QStringLiteral("frmMain"), TituloJanela(),
                     ctl::IconeDeRecurso(recursos::IconePrograma));
    for (int i = 1; i <= 7; ++i) imgJogo[static_cast<std::size_t>(i)] = ctl::FiguraDeRecurso(recursos::FigurasJogo[static_cast<std::size_t>(i)]);
    CriarControles();
    CriarMenus();
    Conectar();
}

frmMain::~frmMain() = default;

void frmMain::CriarControles() {
    Tela = new plat::PictureBox(this);
    Tela->setObjectName(QStringLiteral("Tela"));
    Tela->SetBorderStyle(plat::PictureBox::vbBSNone);
    Tela->SetScaleMode(plat::PictureBox::vbPixels);
    Tela->setFixedSize(LarguraTela, AlturaTela);
    Tela->SetBackColor(plat::RGB(0, 0, 0));
    setCentralWidget(Tela);

    // Shapes first, so that the images and labels lie over them.
    Shape1 = new Forma(Tela, QRect(8, 8, 521, 377), false);
    Shape1->SetBorder(VerdeClaro, 3);
    shInfo = new Forma(Tela, QRect(21, 356, 327, 20), false);
    shInfo->SetBorder(VerdeGrade, 1);
    const auto botao = [this](QRect r) {
        auto* f = new Forma(Tela, r, true);
        f->SetFillColor(VerdeEscuro);
        f->SetBorder(VerdeEscuro, 1);
        return f;
    };
    shNew = botao(QRect(382, 21, 120, 31));
    shQuit = botao(QRect(382, 61, 120, 31));
    shSuggest = botao(QRect(382, 340, 120, 31));
    shpJogadorAtual = new Forma(Tela, QRect(382, 120, 120, 68), true);
    shpJogadorAtual->SetBorder(VerdeClaro, 1);
    lneJogadorAtual = new Forma(Tela, QRect(382, 150, 120, 1), false);
    lneJogadorAtual->SetFillColor(VerdeClaro);
    lneJogadorAtual->SetBorder(VerdeClaro, 0);
    shpPontos = new Forma(Tela, QRect(382, 208, 120, 104), true);
    shpPontos->SetBorder(VerdeClaro, 1);
    lnePontos = new Forma(Tela, QRect(382, 238, 120, 1), false);
    lnePontos->SetFillColor(VerdeClaro);
    lnePontos->SetBorder(VerdeClaro, 0);
    lnDivider = new Forma(Tela, QRect(443, 80, 2, 28), false);
    lnDivider->SetFillColor(plat::RGB(255, 255, 255));
    lnDivider->SetBorder(plat::RGB(255, 255, 255), 0);

    for (int s = 0; s < NumCasas; ++s) {
        auto* casa = new Imagem(Tela);
        casa->setObjectName(QStringLiteral("imgBlock%1").arg(s));
        casa->setGeometry(EsquerdaCasa(s), TopoCasa(s), 40, 40);
        imgBlock[static_cast<std::size_t>(s)] = casa;
    }
    const auto imagem = [this](const char* nome, int x, int y) {
        auto* i = new Imagem(Tela);
        i->setObjectName(QString::fromLatin1(nome));
        i->setGeometry(x, y, 20, 20);
        return i;
    };
    imgTurn = imagem("imgTurn", 430, 160);
    imgWhiteScore = imagem("imgWhiteScore", 408, 248);
    imgBlackScore = imagem("imgBlackScore", 408, 280);
    imgWhiteScore->SetPicture(imgJogo[FiguraBrancaPequena], FiguraBrancaPequena);
    imgBlackScore->SetPicture(imgJogo[FiguraPretaPequena], FiguraPretaPequena);

    const QString times = QStringLiteral("Times New Roman");
    const QString arial = QStringLiteral("Arial");
    lblNew = new Rotulo(Tela, QStringLiteral("lblNew"), QRect(382, 21, 120, 31), QStringLiteral("Novo Jogo"), times, 15.75);
    lblQuit = new Rotulo(Tela, QStringLiteral("lblQuit"), QRect(382, 61, 120, 31), QStringLiteral("Sair"), times, 18);
    lblPlayers = new Rotulo(Tela, QStringLiteral("lblPlayers"), QRect(368, 56, 156, 19), QStringLiteral("Jogadores:"), arial, 12);
    lblPlayer[0] = new Rotulo(Tela, QStringLiteral("lblPlayer0"), QRect(393, 76, 41, 36), QStringLiteral("1"), times, 21.75, true);
    lblPlayer[1] = new Rotulo(Tela, QStringLiteral("lblPlayer1"), QRect(458, 76, 41, 36), QStringLiteral("2"), times, 21.75, true);
    // The two headings are centred on their frames (x 442) and as wide as their texts in the substituted face.
    lblTurn = new Rotulo(Tela, QStringLiteral("lblTurn"), QRect(388, 128, 108, 19), QStringLiteral("Jogador atual:"), arial, 12);
    lblScore = new Rotulo(Tela, QStringLiteral("lblScore"), QRect(398, 216, 88, 19), QStringLiteral("Pontuação:"), arial, 12);
    lblWhiteScore = new Rotulo(Tela, QStringLiteral("lblWhiteScore"), QRect(436, 241, 56, 31), QStringLiteral("2"), times, 20.25, true);
    lblBlackScore = new Rotulo(Tela, QStringLiteral("lblBlackScore"), QRect(436, 273, 56, 31), QStringLiteral("2"), times, 20.25, true);
    lblSuggest = new Rotulo(Tela, QStringLiteral("lblSuggest"), QRect(382, 340, 120, 31), QStringLiteral("Sugestão"), times, 15.75);
    lblInfo = new Rotulo(Tela, QStringLiteral("lblInfo"), QRect(21, 356, 327, 20), QStringLiteral("Clique em Novo Jogo!"), arial, 9);
    for (Rotulo* r : {lblWhiteScore, lblBlackScore}) r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (Rotulo* r : {lblNew, lblQuit, lblPlayer[0], lblPlayer[1], lblSuggest}) r->setCursor(ctl::CursorMao());

    picPontos = new TextoTela(Tela);
    picPontos->setObjectName(QStringLiteral("picPontos"));
    picPontos->setGeometry(0, 0, LarguraTela, AlturaTela);

    tmrSlide.SetInterval(15);
    tmrInfo.SetInterval(1600);
    tmrSuggest.SetInterval(800);

    // What the idle window hides until a game is begun.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlayers, lblPlayer[0], lblPlayer[1], lnDivider})
        w->hide();
    MostrarJogo(false);
}

void frmMain::CriarMenus() {
    QMenu* jogo = ctl::MenuPrincipal(menuBar(), QStringLiteral("mnuJogo"), QStringLiteral("&Jogo"));
    mnuJogoNovo = ctl::Item(jogo, QStringLiteral("mnuJogoNovo"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_F2));
    ctl::Separador(jogo);
    mnuJogoSair = ctl::Item(jogo, QStringLiteral("mnuJogoSair"), QStringLiteral("Sai&r"));
    QMenu* configurar = ctl::MenuPrincipal(menuBar(), QStringLiteral("mnuConfigurar"), QStringLiteral("&Configurar"));
    mnuConfigurarExibirPotenciais = ctl::Marcavel(configurar, QStringLiteral("mnuConfigurarExibirPotenciais"),
                                                  QStringLiteral("&Exibir as jogadas possíveis"));
    QMenu* ajuda = ctl::MenuPrincipal(menuBar(), QStringLiteral("mnuAjuda"), QStringLiteral("Aj&uda"));
    mnuAjudaAutor = ctl::Item(ajuda, QStringLiteral("mnuAjudaAutor"), QStringLiteral("&Autor"));
}

void frmMain::Conectar() {
    for (int s = 0; s < NumCasas; ++s)
        connect(imgBlock[static_cast<std::size_t>(s)], &Imagem::Click, this,
                [this, s] { imgBlock_Click(static_cast<std::int16_t>(s)); });
    connect(lblNew, &Rotulo::Click, this, &frmMain::lblNew_Click);
    connect(lblQuit, &Rotulo::Click, this, &frmMain::lblQuit_Click);
    connect(lblSuggest, &Rotulo::Click, this, &frmMain::lblSuggest_Click);
    for (int i = 0; i < 2; ++i)
        connect(lblPlayer[static_cast<std::size_t>(i)], &Rotulo::Click, this, [this, i] { lblPlayer_Click(i); });
    // The pressed look of the label-buttons.
    const auto pressionar = [this](Rotulo* rotulo, Forma* forma, plat::OleColor cor) {
        connect(rotulo, &Rotulo::MouseDown, this, [forma, cor] { forma->SetFillColor(cor); });
        connect(rotulo, &Rotulo::MouseUp, this, [forma] { forma->SetFillColor(VerdeEscuro); });
    };
    pressionar(lblNew, shNew, VerdeGrade);
    pressionar(lblQuit, shQuit, Vermelho);
    pressionar(lblSuggest, shSuggest, Laranja);

    connect(mnuJogoNovo, &QAction::triggered, this, &frmMain::mnuJogoNovo_Click);
    connect(mnuJogoSair, &QAction::triggered, this, &frmMain::mnuJogoSair_Click);
    connect(mnuConfigurarExibirPotenciais, &QAction::triggered, this, &frmMain::mnuConfigurarExibirPotenciais_Click);
    connect(mnuAjudaAutor, &QAction::triggered, this, &frmMain::mnuAjudaAutor_Click);
    tmrSlide.SetOnTimer([this] { tmrSlide_Timer(); });
    tmrInfo.SetOnTimer([this] { tmrInfo_Timer(); });
    tmrSuggest.SetOnTimer([this] { tmrSuggest_Timer(); });
}

// ---- Start-up and exit ----

void frmMain::Form_Load() {
    modulo_.MostrarPontos = false;
    LerCFG(modulo_);
    CheckMenu();
    DesenharTabuleiro();
    ReiniciarTabuleiro();
    modulo_.JogadorAtual = Branco;
    imgTurn->SetPicture(imgJogo[FiguraBrancaPequena], FiguraBrancaPequena);
    plat::Randomize(plat::Timer());

    const int menu = menuBar()->sizeHint().height();
    setFixedSize(LarguraTela, AlturaTela + menu);
    // Centred on the screen by the outer size, the classic frame's borders and caption included.
    const plat::Screen& tela = *plat::Current().screen;
    move((tela.WidthPixels() - LarguraTela - plat::MolduraLargura()) / 2,
         (tela.HeightPixels() - AlturaTela - menu - plat::MolduraAltura()) / 2);
    show();
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload() {
    if (descarregada_) return;
    descarregada_ = true;
    tmrSlide.SetEnabled(false);
    tmrInfo.SetEnabled(false);
    tmrSuggest.SetEnabled(false);
    ampulheta_.reset();
    ctl::Autor::Descarregar();
    SalvarCFG(modulo_);
}

void frmMain::lblQuit_Click() { close(); }

void frmMain::mnuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = TituloPrograma;
    programa.Major = 1;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

void frmMain::CheckMenu() { mnuConfigurarExibirPotenciais->setChecked(modulo_.ExibirPotenciais); }

void frmMain::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(plat::VirtualKey(event), plat::ShiftCodeOf(event->modifiers()));
    QMainWindow::keyPressEvent(event);
}

// ---- The board on the window ----

void frmMain::DesenharTabuleiro() {
    // The grid is the green showing between the 40-pixel squares.
    Tela->Line(EsquerdaCasa(0), TopoCasa(0), EsquerdaCasa(0) + 326, TopoCasa(0) + 326, VerdeGrade,
               plat::PictureBox::BoxFilled);
    for (int s = 0; s < NumCasas; ++s) Tela->PaintPicture(imgJogo[FiguraCasa], EsquerdaCasa(s), TopoCasa(s));
    Tela->Refresh();
    imgJogo[FiguraCasa] = plat::Picture();
}

void frmMain::ReiniciarTabuleiro() {
    figuras_.fill(0);
    PosicaoInicial(modulo_);
    figuras_[27] = FiguraPreta;
    figuras_[28] = FiguraBranca;
    figuras_[35] = FiguraBranca;
    figuras_[36] = FiguraPreta;
    MostrarFiguras();
}

void frmMain::MostrarFiguras() {
    for (std::size_t s = 0; s < figuras_.size(); ++s)
        imgBlock[s]->SetPicture(imgJogo[static_cast<std::size_t>(figuras_[s])], figuras_[s]);
}

void frmMain::MostrarCasa(int s, int figura) {
    figuras_[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(figura);
    imgBlock[static_cast<std::size_t>(s)]->SetPicture(imgJogo[static_cast<std::size_t>(figura)], figura);
}

void frmMain::MostrarPotenciaisJanela() {
    MostrarPotenciais(modulo_, figuras_);
    MostrarFiguras();
}

void frmMain::DesenharPedrasJanela() {
    DesenharPedras(modulo_, figuras_);
    MostrarFiguras();
}

void frmMain::MostrarVez() {
    const int figura = IndicePeca(modulo_.JogadorAtual) + 4;
    imgTurn->SetPicture(imgJogo[static_cast<std::size_t>(figura)], figura);
}

void frmMain::MostrarJogo(bool visivel) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblTurn, imgTurn, lblScore, lblWhiteScore, lblBlackScore,
                                                       imgBlackScore, imgWhiteScore, shSuggest, lblSuggest,
                                                       shpJogadorAtual, lneJogadorAtual, shpPontos, lnePontos})
        w->setVisible(visivel);
}

}  // namespace reversi
