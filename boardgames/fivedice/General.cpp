// The five-dice main window frmGeneral: start-up, new game, turns, totals, the end, the idle animation and menus.
#include "boardgames/fivedice/General.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include "boardgames/fivedice/Ajuda.h"
#include "boardgames/fivedice/Jogadores.h"
#include "boardgames/fivedice/assets/Recursos.h"
#include "controls/Autor.h"
#include "controls/JanelaPrincipal.h"
#include "controls/Recurso.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"

namespace general {

namespace {

constexpr int LarguraArea = 484;
constexpr int AlturaArea = 429;
constexpr int LarguraColuna = 112;
const plat::OleColor Branco = plat::RGB(255, 255, 255);
const plat::OleColor Preto = plat::RGB(0, 0, 0);
const plat::OleColor Vermelho = plat::RGB(255, 0, 0);
const plat::OleColor Verde = plat::RGB(0, 128, 0);



plat::PictureBox* NovaCaixa(QWidget* pai, const QString& nome, QRect onde) {
    auto* caixa = new plat::PictureBox(pai);
    caixa->setObjectName(nome);
    caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa->SetScaleMode(plat::PictureBox::vbPixels);
    caixa->setGeometry(onde);
    return caixa;
}

QPushButton* Botao(QWidget* pai, const QString& texto, const char* nome, QRect onde) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(onde);
    b->setEnabled(false);
    return b;
}

plat::Font Fonte(const char* nome, double tamanho) {
    plat::Font f;
    f.name = QString::fromLatin1(nome);
    f.size = tamanho;
    return f;
}

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + QString::fromLatin1(TituloPrograma); }

frmGeneral::frmGeneral(GeneralModulo& modulo) : modulo_(modulo) {
    ctl::MolduraFixa(*this, QStringLiteral("frmGeneral"), TituloJanela(),
                     ctl::IconeDeRecursos(recursos::Icones));
    CarregarFiguras();
    CriarControles();
    CriarMenus();
}

frmGeneral::~frmGeneral() = default;

void frmGeneral::CarregarFiguras() {
    Picture2 = ctl::ImagemOpacaDeRecurso(recursos::DadosGrandes);
    Picture4 = ctl::ImagemOpacaDeRecurso(recursos::DadosPequenos);
    Picture5 = ctl::ImagemOpacaDeRecurso(recursos::DadosGirando);
    Picture6 = ctl::ImagemOpacaDeRecurso(recursos::Luzes);
    Picture10 = ctl::ImagemOpacaDeRecurso(recursos::Marcador);
    Picture11 = ctl::ImagemOpacaDeRecurso(recursos::DadosMedios);
    FiguraEtiqueta = ctl::ImagemOpacaDeRecurso(recursos::Etiqueta);
    FiguraFolha = ctl::ImagemOpacaDeRecurso(recursos::Folha);
}

void frmGeneral::CriarControles() {
    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("centro"));
    setCentralWidget(centro);
    Superficie = NovaCaixa(centro, QStringLiteral("Superficie"), QRect(0, 0, LarguraArea, AlturaArea));
    Superficie->SetBackColor(plat::vbButtonFace);

    for (int i = 0; i < NumeroDeDados; ++i) {
        auto* dado = NovaCaixa(Superficie, QStringLiteral("Picture1_%1").arg(i),
                               QRect(24 + 72 * i, 20, recursos::Grande.largura, recursos::Grande.altura));
        connect(dado, &plat::PictureBox::MouseDown, this, [this, i](int b, int s, double x, double y) {
            Picture1_MouseDown(i, b, s, static_cast<int>(x), static_cast<int>(y));
        });
        Picture1[static_cast<size_t>(i)] = dado;
    }

    Command1 = Botao(Superficie, QStringLiteral("&Aceitar"), "Command1", QRect(396, 4, 81, 33));
    connect(Command1, &QPushButton::clicked, this, &frmGeneral::Command1_Click);
    Command2 = Botao(Superficie, QStringLiteral("Joga&r"), "Command2", QRect(396, 69, 81, 33));
    connect(Command2, &QPushButton::clicked, this, &frmGeneral::Command2_Click);

    Picture7 = NovaCaixa(Superficie, QStringLiteral("Picture7"), QRect(400, 52, 72, 13));
    connect(Picture7, &plat::PictureBox::MouseDown, this, [this](int b, int s, double x, double y) {
        Picture7_MouseDown(b, s, static_cast<int>(x), static_cast<int>(y));
    });

    Picture3 = NovaCaixa(Superficie, QStringLiteral("Picture3"), QRect(8, 108, 471, 315));
    Picture3->SetBackColor(Branco);
    Picture3->SetPicture(plat::Picture::FromImage(FiguraFolha));
    Picture3->SetForeColor(Preto);
    connect(Picture3, &plat::PictureBox::MouseDown, this, [this](int b, int s, double x, double y) {
        Picture3_MouseDown(b, s, static_cast<int>(x), static_cast<int>(y));
    });

    Picture9 = NovaCaixa(Picture3, QStringLiteral("Picture9"), QRect(128, 4, 112, 27));
    Picture9->SetBackColor(Branco);
    Picture9->SetForeColor(Preto);
    Picture9->hide();
    connect(Picture9, &plat::PictureBox::Click, this, &frmGeneral::Picture9_Click);

    Picture8 = NovaCaixa(Picture3, QStringLiteral("Picture8"), QRect(165, 36, 41, 18));
    Picture8->SetBackColor(Branco);
    Picture8->SetForeColor(Preto);
    Picture8->SetPicture(plat::Picture::FromImage(FiguraEtiqueta));
    Picture8->hide();
    connect(Picture8, &plat::PictureBox::Click, this, &frmGeneral::Picture8_Click);

    Timer1 = std::make_unique<plat::TimerControl>([this] { Timer1_Timer(); });
    Timer1->SetInterval(900);
    Timer1->SetEnabled(true);
}

void frmGeneral::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "menuJogo", QStringLiteral("&Jogo"));
    QAction* novo = jogo->addAction(QStringLiteral("&Novo"), this, &frmGeneral::menuJogoNovo_Click);
    novo->setObjectName(QStringLiteral("menuJogoNovo"));
    novo->setShortcut(QKeySequence(Qt::Key_F2));
    jogo->addSeparator();
    QAction* sair = jogo->addAction(QStringLiteral("Sai&r"), this, &frmGeneral::menuJogoSair_Click);
    sair->setObjectName(QStringLiteral("menuJogoSair"));

    QMenu* ajuda = ctl::MenuDaBarra(*this, "menuAjuda", QStringLiteral("Aj&uda"));
    QAction* conteudo =
        ajuda->addAction(QStringLiteral("&Conteúdo"), this, &frmGeneral::menuAjudaConteudo_Click);
    conteudo->setObjectName(QStringLiteral("menuAjudaConteudo"));
    conteudo->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* autor = ajuda->addAction(QStringLiteral("&Autor"), this, &frmGeneral::menuAjudaAutor_Click);
    autor->setObjectName(QStringLiteral("menuAjudaAutor"));
}

QAction* frmGeneral::Acao(const QString& nome) const { return findChild<QAction*>(nome); }

bool frmGeneral::SemJogo() const { return Timer1->Enabled(); }

// ---- Start-up ----

void frmGeneral::Form_Load() {
    const plat::Screen& tela = *plat::Current().screen;
    const int menu = menuBar()->sizeHint().height();
    setFixedSize(LarguraArea, AlturaArea + menu);
    // Centred by the outer size, the classic frame's borders and caption included.
    move((tela.WidthPixels() - LarguraArea - plat::MolduraLargura()) / 2,
         (tela.HeightPixels() - AlturaArea - menu - plat::MolduraAltura()) / 2);

    modulo_.CorBandeja = plat::FromQColor(QColor(Picture2.pixel(0, 0)));
    DesenharBandeja();
    for (QPushButton* b : {Command1, Command2}) {
        QFont negrito = b->font();
        negrito.setBold(true);
        b->setFont(negrito);
    }
    plat::Randomize(static_cast<double>(plat::Timer()));
    ApagarLuzes();
    Picture8->SetFont(Fonte("System", 10));
    Picture9->SetFont(Fonte("Times New Roman", 12));
    Timer1_Timer();
    show();
    plat::DepoisDaPrimeiraPintura(this, [this] { menuJogoNovo_Click(); });
}

// The etched tray: the shadow-bordered felt at (9, 5) and the highlight outline at (8, 4) over it.
void frmGeneral::DesenharBandeja() {
    Superficie->Line(9, 5, 9 + 376, 5 + 96, modulo_.CorBandeja, plat::PictureBox::BoxFilled);
    Superficie->Line(9, 5, 9 + 376, 5 + 96, plat::vbButtonShadow, plat::PictureBox::Box);
    Superficie->Line(8, 4, 8 + 376, 4 + 96, plat::vb3DHighlight, plat::PictureBox::Box);
}

// ---- A new game ----

void frmGeneral::NovoJogo() {
    Partida& partida = modulo_.partida;
    partida.Iniciar(modulo_.NomeJogador);
    for (int p = 0; p < NumeroDeAssentos; ++p) DesenharNome(p);
    Picture3->SetFont(Fonte("System", 10));
    for (int p = 0; p < NumeroDeAssentos; ++p) {
        const int x = p * LarguraColuna;
        for (int r = 0; r <= 14; ++r)
            if (r != LinhaSubtotal) LimparCelula(x + 165, r * 17 + 35, x + 197, r * 17 + 50);
        ExibirTotal(p);
    }
    plat::Randomize(static_cast<double>(plat::Timer()));
    partida.JogadorDaVez = SortearPrimeiroJogador(*plat::Current().random, modulo_.NomeJogador);
    IniciarVez();
}

// The name header of a seat: Arial 10, a point smaller at a time while it is wider than its column.
void frmGeneral::DesenharNome(int p) {
    const int x = p * LarguraColuna + 128;
    LimparCelula(x, 8, p * LarguraColuna + 239, 28);
    const QString& nome = modulo_.NomeJogador[static_cast<size_t>(p)];
    if (nome.isEmpty()) return;
    plat::Font fonte = Fonte("Arial", 10);
    Picture3->SetFont(fonte);
    while (Picture3->TextWidth(nome) > LarguraColuna && fonte.size > 1) {
        fonte.size -= 1;
        Picture3->SetFont(fonte);
    }
    const int largura = static_cast<int>(Picture3->TextWidth(nome));
    Picture3->SetCurrentX(largura > LarguraColuna ? x : x + (LarguraColuna - largura) / 2);
    Picture3->SetCurrentY(8);
    Picture3->SetForeColor(Preto);
    Picture3->Print(nome);
}

void frmGeneral::LimparCelula(int x1, int y1, int x2, int y2) {
    Picture3->Line(x1, y1, x2, y2, Branco, plat::PictureBox::BoxFilled);
}

void frmGeneral::ImprimirNumero(plat::PictureBox& caixa, int n, int direita, int y) {
    caixa.SetCurrentX(direita - caixa.TextWidth(QString::number(n)));
    caixa.SetCurrentY(y);
    caixa.Print(ImpressaoNumerica(n));
}

// ---- Turns ----

void frmGeneral::IniciarVez() {
    const Partida& partida = modulo_.partida;
    const int p = partida.JogadorDaVez;
    int nomeados = 0;
    for (const QString& n : modulo_.NomeJogador)
        if (!n.isEmpty()) ++nomeados;
    int preenchidas = 0;
    for (int r = 0; r <= 14; ++r) {
        if (r == LinhaSubtotal || r == LinhaBonus) continue;
        if (!partida.Preenchida(r, p)) {
            Picture3->hDC().BitBlt(24, r * 17 + 40, 4, 7, Picture10, 0, 0, plat::SRCCOPY);
        } else {
            LimparCelula(24, r * 17 + 40, 28, r * 17 + 47);
            ++preenchidas;
        }
    }
    if (nomeados > 1 || preenchidas == 0) DesenharCaixaDoNome(p);
    Picture3->Refresh();
    AcenderLuzes();
    Sortear(MascaraTodos);
}

// The name box over the column of the player to move: Times New Roman 14, smaller while wider than the column.
void frmGeneral::DesenharCaixaDoNome(int p) {
    const QString& nome = modulo_.NomeJogador[static_cast<size_t>(p)];
    Picture9->hide();
    Picture9->Refresh();
    plat::Font fonte = Fonte("Times New Roman", 14);
    Picture9->SetFont(fonte);
    while (Picture9->TextWidth(nome) > LarguraColuna && fonte.size > 1) {
        fonte.size -= 1;
        Picture9->SetFont(fonte);
    }
    const int largura = static_cast<int>(Picture9->TextWidth(nome)) + 10;
    const int coluna = p * LarguraColuna + 128;
    const int esquerda =
        largura > LarguraColuna ? coluna + LarguraColuna - largura : coluna + (LarguraColuna - largura) / 2;
    Picture9->setGeometry(esquerda, 4, largura, 27);
    Picture9->Line(0, 0, largura - 1, 26, Branco, plat::PictureBox::BoxFilled);
    Picture9->SetCurrentX(4);
    Picture9->SetCurrentY(static_cast<int>((24 - Picture9->TextHeight(nome)) / 2));
    Picture9->Print(nome);
    Picture9->Line(1, 1, largura - 3, 24, plat::RGB(192, 192, 192), plat::PictureBox::Box);
    const plat::OleColor sombra = plat::RGB(128, 128, 128);
    Picture9->Line(largura - 2, 2, largura - 1, 26, sombra, plat::PictureBox::BoxFilled);
    Picture9->Line(2, 25, largura - 1, 26, sombra, plat::PictureBox::BoxFilled);
    Picture9->show();
}

void frmGeneral::ExibirTotal(int p) {
    Partida& partida = modulo_.partida;
    const int x = p * LarguraColuna;
    LimparCelula(x + 165, 137, x + 197, 152);
    LimparCelula(x + 165, 290, x + 197, 311);
    if (modulo_.NomeJogador[static_cast<size_t>(p)].isEmpty()) return;

    const Totais t = partida.AtualizarTotais(p);
    Picture3->SetForeColor(Vermelho);
    ImprimirNumero(*Picture3, t.subtotal, x + 189, 138);
    if (t.bonusNovo) {
        Picture3->SetForeColor(Verde);
        ImprimirNumero(*Picture3, *t.bonusNovo, x + 189, 155);
        Picture3->SetForeColor(Vermelho);
    }
    ImprimirNumero(*Picture3, t.total, x + 189, 295);
    Picture3->SetForeColor(Preto);
    Picture3->Refresh();
    if (t.preenchidas == 0) return;

    if (partida.Terminou()) {
        for (int r = 0; r <= 14; ++r) LimparCelula(24, r * 17 + 40, 28, r * 17 + 47);
        Picture3->Refresh();
        ApagarLuzes();
        const MensagemFinal m = MensagemDoFim(partida, modulo_.NomeJogador);
        plat::MsgBox(m.texto, m.flags, m.titulo);
        Picture7Tag.clear();
        Timer1->SetEnabled(true);
        return;
    }
    partida.JogadorDaVez = partida.ProximoJogador();
    IniciarVez();
}

// ---- Idle animation ----

void frmGeneral::Timer1_Timer() {
    plat::Random& random = *plat::Current().random;
    for (int i = 0; i < NumeroDeDados; ++i) {
        int& face = FaceGirando[static_cast<size_t>(i)];
        face = SortearFace(random, face);
        const int x = SortearDeslocamento(random, 30);
        const int y = SortearDeslocamento(random, 30);
        Girando(i, face, x, y);
    }
}

// ---- Menus ----

void frmGeneral::menuJogoNovo_Click() {
    if (!isEnabled()) return;
    if (Picture8->isVisibleTo(Picture3)) CancelarEscolha();
    repaint();
    Jogadores dialogo(modulo_, [this] { Timer1->SetEnabled(false); }, this);
    jogadores_ = &dialogo;
    plat::ShowModal(&dialogo, this);
    jogadores_ = nullptr;
    if (dialogo.result() != QDialog::Accepted) return;
    repaint();
    NovoJogo();
}

void frmGeneral::menuJogoSair_Click() { close(); }

void frmGeneral::menuAjudaConteudo_Click() {
    if (ajuda_ && ajuda_->isVisible()) {
        ajuda_->raise();
        return;
    }
    ajuda_ = std::make_unique<Ajuda>(FiguraFolha, this);
    ajuda_->show();
}

void frmGeneral::menuAjudaAutor_Click() {
    ctl::Autor::Mostrar(this, {.Title = QStringLiteral("Vovodir"), .Major = 2, .Minor = 0, .Anos = QStringLiteral("2024")});
}

// ---- End ----

void frmGeneral::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmGeneral::Form_Unload() {
    // Destroyed rather than closed, so that it does not show the closing main window again.
    ajuda_.reset();
    ctl::Autor::Descarregar();
    if (jogadores_) jogadores_->reject();
    Timer1->SetEnabled(false);
}

}  // namespace general
