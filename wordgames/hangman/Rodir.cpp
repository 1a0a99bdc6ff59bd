// The hangman's window: controls and pictures, start-up, menus, keys, the clock, the hint bar and resizing.
#include "wordgames/hangman/Rodir.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "controls/Autor.h"
#include "controls/JanelaPrincipal.h"
#include "controls/NovoJogo.h"
#include "controls/Recurso.h"
#include "platform/Caminhos.h"
#include "platform/PictureBox.h"
#include "wordgames/hangman/assets/Recursos.h"

namespace rodir {

namespace {

plat::PictureBox* Caixa(QWidget* pai, const char* nome, QRect onde, plat::OleColor fundo) {
    auto* caixa = new plat::PictureBox(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->SetBorderStyle(plat::PictureBox::vbBSNone);
    caixa->SetScaleMode(plat::PictureBox::vbPixels);
    caixa->setGeometry(onde);
    caixa->SetBackColor(fundo);
    return caixa;
}

}  // namespace

QString TituloPrograma() { return QStringLiteral("Duza zi Deder 5.0"); }
QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma(); }

ctl::JogoDePalavras Jogo() {
    ctl::JogoDePalavras jogo = ctl::JogoDePalavras::Forca(TituloPrograma());
    jogo.normalizarResposta = RetirarAcentos;
    return jogo;
}

Rodir::Rodir(ModuloRodir& modulo) : modulo_(modulo), jogo_(Jogo()) {
    ctl::MolduraFixa(*this, QStringLiteral("Rodir"), TituloJanela(),
                     ctl::IconeDeRecurso(recursos::Icone));
    Picture2 = ctl::FiguraDeRecurso(recursos::Figuras);
    Picture3 = ctl::FiguraDeRecurso(recursos::Forca);
    Picture4 = ctl::FiguraDeRecurso(recursos::Enforcado);
    Picture10 = ctl::FiguraDeRecurso(recursos::Digitos);
    picDica = ctl::FiguraDeRecurso(recursos::Dica);
    picDicaAberta = ctl::FiguraDeRecurso(recursos::DicaAberta);
    FiguraVenceu = ctl::FiguraDeRecurso(recursos::Venceu);
    for (size_t i = 0; i < Image3.size(); ++i) Image3[i] = ctl::FiguraDeRecurso(recursos::Perdeu[i]);
    CriarControles();
    CriarMenus();
    Timer1.SetInterval(1000);
    Timer1.SetOnTimer([this] { Timer1_Timer(); });
    teclas_ = std::make_unique<ctl::PreVisualizacaoTeclas>(*this, [this](int codigo, int shift, const QKeyEvent& tecla) {
        const QString texto = tecla.text();
        if (texto.size() == 1) Form_KeyPress(texto[0].unicode());
        return false;
    });
}

Rodir::~Rodir() { Timer1.SetEnabled(false); }

void Rodir::CriarControles() {
    Fundo = Caixa(this, "Fundo", QRect(0, 0, Largura, Altura), plat::vbButtonFace);
    Fundo->setFixedSize(Largura, Altura);
    setCentralWidget(Fundo);

    Picture1 = Caixa(Fundo, "Picture1", QRect(5, 8, 625, 25), plat::vbButtonFace);
    connect(Picture1, &plat::PictureBox::MouseDown, this, &Rodir::Picture1_MouseDown);
    Picture7 = Caixa(Fundo, "Picture7", QRect(5, 48, 625, 65), plat::vbButtonFace);
    connect(Picture7, &plat::PictureBox::Click, this, &Rodir::Picture7_Click);
    Picture9 = Caixa(Fundo, "Picture9", QRect(601, 132, 27, 21), plat::RGB(255, 255, 255));
    for (int i = 0; i < ctl::NumAssentos; ++i) {
        Picture6[static_cast<size_t>(i)] =
            Caixa(Fundo, "Picture6", QRect(EsquerdaPainel[static_cast<size_t>(i)], 216, 105, 176), plat::RGB(255, 255, 255));
        Picture6[static_cast<size_t>(i)]->setProperty("Index", i);
    }
    Picture5 = Caixa(Fundo, "Picture5", QRect(62, 167, 72, 72), plat::RGB(255, 255, 255));
    Picture5->SetPicture(ctl::FiguraDeRecurso(recursos::Urubu));
    Picture5->hide();
    connect(Picture5, &plat::PictureBox::MouseDown, this, &Rodir::Picture5_MouseDown);

    Picture8 = Caixa(Fundo, "Picture8", QRect(8, 400, 87, 33), plat::vbButtonFace);
    const QImage ponteiro = ctl::ImagemDeRecurso(recursos::Ponteiro);
    Picture8->setCursor(ponteiro.isNull() ? QCursor(Qt::PointingHandCursor)
                                          : QCursor(QPixmap::fromImage(ponteiro), 9, 2));
    connect(Picture8, &plat::PictureBox::Click, this, &Rodir::Picture8_Click);
    Label1 = new QLabel(Picture8);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(80, 8);
    Label1->setFont(plat::Font{QStringLiteral("MS Sans Serif"), 9.75, true}.ToQFont());
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // A click on the hint text is a click on the bar.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->hide();
}

void Rodir::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "menuJogo", QStringLiteral("&Jogo"));
    QAction* novo = ctl::ItemDeMenu(jogo, "menuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2);
    connect(novo, &QAction::triggered, this, &Rodir::menuJogoNovo_Click);
    jogo->addSeparator();
    connect(ctl::ItemDeMenu(jogo, "menuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this, &Rodir::menuJogoSair_Click);
    QMenu* ajuda = ctl::MenuDaBarra(*this, "menuAjuda", QStringLiteral("Aj&uda"));
    connect(ctl::ItemDeMenu(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &Rodir::menuAjudaAutor_Click);
}

QAction* Rodir::Acao(const QString& nome) const { return ctl::AcaoPorNome(*this, nome); }

std::int64_t Rodir::Agora() { return plat::Current().clock->MonotonicMs(); }

int Rodir::MsgBoxDoJogo(const QString& texto, int flags, const QString& titulo) {
    ++dialogosAbertos_;
    const int resposta = plat::MsgBox(texto, flags, titulo);
    --dialogosAbertos_;
    return resposta;
}

int Rodir::ModalDoJogo(QWidget* janela) {
    ++dialogosAbertos_;
    const int resposta = plat::ShowModal(janela, nullptr);
    --dialogosAbertos_;
    return resposta;
}

// ---- Start-up and shut-down ----

void Rodir::Form_Load() {
    const plat::Screen& tela = *plat::Current().screen;
    maximizada_ = tela.HeightPixels() == 480;
    for (plat::PictureBox* painel : Picture6) painel->SetBackColor(plat::RGB(255, 255, 255));
    Picture8->SetBackColor(plat::vbButtonFace);
    Picture8->SetPicture(picDica);
    Picture8->Cls();
    Picture9->SetBackColor(plat::RGB(255, 255, 255));
    modulo_.DicaAberta = false;
    Label1->hide();
    Timer1.SetEnabled(false);
    modulo_.JogoIniciado = false;
    if (!ctl::LerCFG(modulo_, jogo_)) return;
    // The word file is read and the first game set up once the window stands painted.
    plat::DepoisDaPrimeiraPintura(this, [this] {
        CriarJogo();
        modulo_.BloqueioTeclas = Agora();
    });
    adjustSize();
    ctl::FixarJanela(*this, sizeHint());
    if (maximizada_) {
        showMaximized();
    } else {
        ctl::CentrarNaTela(*this);
        show();
    }
    DesenharAreaDeJogo();
    Fundo->Refresh();
}

void Rodir::DesenharAreaDeJogo() {
    const plat::OleColor azul = plat::RGB(0, 200, 255), branco = plat::RGB(255, 255, 255);
    const int d = maximizada_ ? 4 : 0;
    Fundo->Line(2 + d, 128, 631, 393, branco, plat::PictureBox::BoxFilled);
    Fundo->Line(0 + d, 126, 632 + (d ? 1 : 0), 395, azul, plat::PictureBox::Box);
    Fundo->Line(1 + d, 127, 631 + (d ? 1 : 0), 394, azul, plat::PictureBox::Box);
    if (maximizada_) Picture8->move(Picture8->x(), 402);
}

void Rodir::closeEvent(QCloseEvent* event) {
    Timer1.SetEnabled(false);
    ctl::Autor::Descarregar();
    event->accept();
}

void Rodir::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) Timer1.SetEnabled(false);
    else if (modulo_.JogoIniciado && dialogosAbertos_ == 0) Timer1.SetEnabled(true);
}

// ---- Menus and keys ----

void Rodir::menuJogoNovo_Click() {
    ctl::NovoJogo dialogo(jogo_, modulo_, &Timer1, [this] { CriarJogo(); }, this);
    ModalDoJogo(&dialogo);
}

void Rodir::menuJogoSair_Click() { close(); }

void Rodir::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Duza zi Deder");
    programa.Major = 5;
    programa.Minor = 0;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

void Rodir::Form_KeyPress(int KeyAscii) {
    if (KeyAscii >= 97 && KeyAscii <= 122) LetraPress(KeyAscii - 97);
    else if (KeyAscii >= 65 && KeyAscii <= 90) LetraPress(KeyAscii - 65);
}

// ---- The hint bar ----

void Rodir::Picture8_Click() {
    modulo_.DicaAberta = !modulo_.DicaAberta;
    Label1->setVisible(modulo_.DicaAberta);
    const plat::Picture& figura = modulo_.DicaAberta ? picDicaAberta : picDica;
    Picture8->resize(figura.Width(), figura.Height());
    Picture8->SetPicture(figura);
    Picture8->Cls();
    Picture8->Refresh();
}

void Rodir::MostrarDica() {
    Label1->setText(modulo_.DicaMostrada);
    Label1->adjustSize();
}

// ---- The clock ----

void Rodir::Timer1_Timer() {
    --modulo_.TempoRestante;
    ExibirTempo();
}

void Rodir::ExibirTempo() {
    const int t = modulo_.TempoRestante;
    if (t >= 10) {
        Picture9->PaintPicture(Picture10, 0, 0, 12, 21, 13 * (t / 10 % 10), 0, 12, 21);
    } else {
        Picture9->Line(0, 0, 12, 21, plat::RGB(255, 255, 255), plat::PictureBox::BoxFilled);
    }
    Picture9->PaintPicture(Picture10, 15, 0, 12, 21, 13 * (std::max(t, 0) % 10), 0, 12, 21);
    if (t <= 0) {
        Picture9->Refresh();
        LetraPress(LetraTempoEsgotado);
    } else if (t == modulo_.TempoMaximo) {
        // The first second of a turn is a whole second.
        Picture9->Refresh();
        Timer1.SetEnabled(false);
        if (modulo_.JogoIniciado) Timer1.SetEnabled(true);
    }
}

}  // namespace rodir
