// The main window: controls, menus, start-up and shut-down, the seat keys and clicks, the hidden key and the timer.
#include "wordgames/unscrambler/Shuffrel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

#include "controls/Autor.h"
#include "controls/JanelaPrincipal.h"
#include "controls/NovoJogo.h"
#include "controls/Recurso.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/Caminhos.h"
#include "platform/Colors.h"
#include "platform/Font.h"
#include "platform/PictureBox.h"
#include "wordgames/unscrambler/Regras.h"
#include "wordgames/unscrambler/assets/Recursos.h"

namespace shuffrel {

namespace {

constexpr int LarguraInterior = 633;
constexpr int AlturaInterior = 434;
constexpr int vbKeyF = 70;
constexpr int TodosModificadores = plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask;
// The seat keys, seat 0 to 4 from left to right.
const QString TeclasAssentos = QStringLiteral("13579");

// The window's ground: the sky colour with the clouds along the top.
class Fundo : public QWidget {
public:
    explicit Fundo(QWidget* pai) : QWidget(pai), nuvens_(ctl::ImagemOpacaDeRecurso(recursos::Nuvens)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), plat::ToQColor(recursos::CorFundo));
        p.drawImage(0, 0, nuvens_);
    }

private:
    QImage nuvens_;
};

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - Word Shuffrel 4.0"); }

void RotuloClicavel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && aoClicar) aoClicar();
}

frmShuffrel::frmShuffrel(ModuleShuffrel& modulo) : modulo_(modulo), jogo_(ctl::JogoDePalavras::Embaralhador()) {
    ctl::MolduraFixa(*this, QStringLiteral("frmShuffrel"), TituloJanela(),
                     ctl::IconeDeRecurso(recursos::IconeArquivo));
    for (size_t i = 0; i < imgSacos_.size(); ++i) imgSacos_[i] = plat::Picture::FromImage(ctl::ImagemOpacaDeRecurso(recursos::Sacos[i]));
    for (size_t i = 0; i < imgAni_.size(); ++i) imgAni_[i] = plat::Picture::FromImage(ctl::ImagemOpacaDeRecurso(recursos::Voo[i]));
    faixaDigitos_ = ctl::ImagemOpacaDeRecurso(recursos::Digitos);
    trofeu_ = ctl::ImagemOpacaDeRecurso(recursos::Trofeu);
    CriarControles();
    CriarMenus();
    Timer1.SetInterval(8000);
    Timer1.SetOnTimer([this] { Timer1_Timer(); });
    teclas_ = std::make_unique<ctl::PreVisualizacaoTeclas>(*this, [this](int codigo, int shift, const QKeyEvent& tecla) {
        Form_KeyDown(codigo, shift);
        if (!tecla.text().isEmpty()) Form_KeyPress(tecla.text());
        // The seat keys and the hidden key are the window's; the rest go on to the controls.
        return (codigo == vbKeyF && shift == TodosModificadores) ||
               (tecla.text().size() == 1 && TeclasAssentos.contains(tecla.text()[0]));
    });
}

frmShuffrel::~frmShuffrel() = default;

void frmShuffrel::CriarControles() {
    auto* fundo = new Fundo(this);
    fundo->setObjectName(QStringLiteral("Fundo"));
    fundo->setFixedSize(LarguraInterior, AlturaInterior);
    setCentralWidget(fundo);

    picTela = new plat::PictureBox(fundo);
    picTela->setObjectName(QStringLiteral("picTela"));
    picTela->SetBorderStyle(plat::PictureBox::vbBSNone);
    picTela->SetScaleMode(plat::PictureBox::vbPixels);
    picAni = new plat::PictureBox(fundo);
    picAni->setObjectName(QStringLiteral("picAni"));
    picAni->SetBorderStyle(plat::PictureBox::vbBSNone);
    picAni->SetScaleMode(plat::PictureBox::vbPixels);
    picAni->setGeometry(0, 0, 128, 256);
    picAni->hide();

    Label3 = new QLabel(fundo);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(24, 8, 145, 17);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    Label3->hide();

    Image1 = new QLabel(fundo);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ctl::PixmapDeRecurso(recursos::Titulo));
    Image1->setGeometry(24, 36, 160, 22);

    lblPalavra = new RotuloClicavel(fundo);
    lblPalavra->setObjectName(QStringLiteral("lblPalavra"));
    lblPalavra->setGeometry(192, 16, 441, 57);
    plat::Font grande;
    grande.name = QStringLiteral("Courier New");
    grande.size = 38.25;
    grande.bold = true;
    grande.italic = true;
    lblPalavra->setFont(grande.ToQFont(96.0, true));
    lblPalavra->setCursor(Qt::PointingHandCursor);
    lblPalavra->aoClicar = [this] { lblPalavra_Click(); };

    imgDica = new QLabel(fundo);
    imgDica->setObjectName(QStringLiteral("imgDica"));
    imgDica->setPixmap(ctl::PixmapDeRecurso(recursos::BannerDica));
    imgDica->setGeometry(88, 59, 451, 44);
    imgDica->hide();

    Label1 = new QLabel(fundo);
    Label1->setObjectName(QStringLiteral("Label1"));
    plat::Font dica;
    dica.bold = true;
    Label1->setFont(dica.ToQFont(96.0, true));
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->move(160, 77);
    Label1->hide();

    plat::Font nome;
    nome.size = 9.75;
    nome.bold = true;
    for (int i = 0; i < ctl::NumAssentos; ++i) {
        auto* rotulo = new RotuloClicavel(QStringLiteral("Jogador"), fundo);
        rotulo->setObjectName(QStringLiteral("lblNome%1").arg(i));
        rotulo->setGeometry(8 + 128 * i, 376, 117, 17);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setFont(nome.ToQFont(96.0, true));
        rotulo->setCursor(Qt::PointingHandCursor);
        rotulo->aoClicar = [this, i] { TeclaPress(i); };
        lblNome[static_cast<size_t>(i)] = rotulo;

        auto* botao = new RotuloClicavel(fundo);
        botao->setObjectName(QStringLiteral("imgBtn%1").arg(i));
        botao->setPixmap(QPixmap::fromImage(ctl::ImagemOpacaDeRecurso(recursos::Botoes[static_cast<size_t>(i)])));
        botao->setGeometry(52 + 128 * i, 400, 29, 30);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setToolTip(QString::fromUtf8("Clique aqui se você sabe a palavra"));
        botao->aoClicar = [this, i] { TeclaPress(i); };
        imgBtn[static_cast<size_t>(i)] = botao;
    }
}

void frmShuffrel::CriarMenus() {
    QMenu* jogo = ctl::MenuDaBarra(*this, "menuJogo", QStringLiteral("&Jogo"));
    QAction* novo = ctl::ItemDeMenu(jogo, "menuJogoNovo", QStringLiteral("&Novo"), Qt::Key_F2);
    connect(novo, &QAction::triggered, this, &frmShuffrel::menuJogoNovo_Click);
    QAction* dica = ctl::ItemDeMenu(jogo, "menuJogoExibirDica", QStringLiteral("&Exibir dica"));
    dica->setCheckable(true);
    connect(dica, &QAction::triggered, this, &frmShuffrel::menuJogoExibirDica_Click);
    ctl::SeparadorDeMenu(jogo, "menuJogoSeparador");
    connect(ctl::ItemDeMenu(jogo, "menuJogoSair", QStringLiteral("Sai&r")), &QAction::triggered, this,
            &frmShuffrel::menuJogoSair_Click);
    QMenu* ajuda = ctl::MenuDaBarra(*this, "menuAjuda", QStringLiteral("Aj&uda"));
    connect(ctl::ItemDeMenu(ajuda, "menuAjudaAutor", QStringLiteral("&Autor")), &QAction::triggered, this,
            &frmShuffrel::menuAjudaAutor_Click);
}

QAction* frmShuffrel::Acao(const QString& nome) const { return ctl::AcaoPorNome(*this, nome); }

bool frmShuffrel::EmJogo(int assento) const { return lblNome[static_cast<size_t>(assento)]->isEnabled(); }

QString frmShuffrel::CaminhoPalavras() const {
    return plat::ArquivoDoPrograma(NomeArquivoPalavras());
}

// ---- Start-up and shut-down ----

bool frmShuffrel::Form_Load() {
    picTela->SetBackColor(recursos::CorFundo);
    picTela->setGeometry(8, 104, 640, 256);
    picAni->SetBackColor(recursos::CorFundo);
    ctl::FixarInterior(*this, {LarguraInterior, AlturaInterior});
    const plat::Screen& tela = *plat::Current().screen;
    ctl::CentrarNaTela(*this);
    if (tela.HeightPixels() == 480) setWindowState(windowState() | Qt::WindowMaximized);
    modulo_.MostrarDica = false;
    CheckMenu();
    plat::Randomize(plat::Timer());
    if (!ctl::LerCFG(modulo_, jogo_)) {
        encerrado_ = true;
        return false;
    }
    show();
    Timer1.SetEnabled(true);
    LimparTela();
    return !encerrado_;
}

void frmShuffrel::closeEvent(QCloseEvent* event) {
    Timer1.SetEnabled(false);
    ctl::Autor::Descarregar();
    if (!encerrado_) ctl::SalvarCFGAvisando(modulo_, jogo_);
    event->accept();
}

// ---- A game ----

void frmShuffrel::LimparTela() {
    picTela->Cls();
    for (int i = 0; i < ctl::NumAssentos; ++i) {
        const size_t s = static_cast<size_t>(i);
        modulo_.Vidas[s] = VidasIniciais;
        if (!modulo_.Nomes[s].isEmpty()) {
            lblNome[s]->setText(modulo_.Nomes[s]);
            lblNome[s]->setEnabled(true);
            lblNome[s]->show();
            imgBtn[s]->show();
            AniBalao(QString::number(i));
        } else {
            lblNome[s]->setText(QStringLiteral("Jogador"));
            lblNome[s]->setEnabled(false);
            lblNome[s]->hide();
            imgBtn[s]->hide();
        }
    }
    modulo_.JogoIniciado = true;
    NovaPalavra();
}

void frmShuffrel::CheckMenu() { Acao(QStringLiteral("menuJogoExibirDica"))->setChecked(modulo_.MostrarDica); }

bool frmShuffrel::NovaPalavra() {
    const QString caminho = CaminhoPalavras();
    const Sorteio s = SortearPalavra(caminho, *plat::Current().random);
    if (!s.Ok()) {
        // Without a word the game cannot go on: the message, then the end.
        Timer1.SetEnabled(false);
        modulo_.JogoIniciado = false;
        encerrado_ = true;
        const Mensagem m = MensagemFalha(s.falha, caminho);
        plat::MsgBox(m.texto, m.flags, m.titulo);
        plat::End();
        return false;
    }
    modulo_.RuvuzezEorteada = s.palavra;
    modulo_.Dicas = s.dicas;
    Label3->setText(modulo_.RuvuzezEorteada);
    lblPalavra->setText(MixarPalavra(modulo_.RuvuzezEorteada, *plat::Current().random));
    ExibirDica();
    return true;
}

void frmShuffrel::ExibirDica() {
    Label1->setText(QStringLiteral("Dica: ") +
                    modulo_.Dicas[static_cast<size_t>(SortearDica(*plat::Current().random))]);
    Label1->adjustSize();
}

void frmShuffrel::Timer1_Timer() { ExibirDica(); }

// ---- Seats, the word and the hidden key ----

void frmShuffrel::Form_KeyPress(const QString& texto) {
    if (texto.size() != 1) return;
    const qsizetype assento = TeclasAssentos.indexOf(texto[0]);
    if (assento >= 0 && EmJogo(int(assento))) TeclaPress(int(assento));
}

void frmShuffrel::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == vbKeyF && Shift == TodosModificadores) Label3->setVisible(!Label3->isVisible());
}

void frmShuffrel::lblPalavra_Click() {
    if (!modulo_.JogoIniciado) return;
    if (plat::MsgBox(QString::fromUtf8("Você deseja substituir a palavra?"), plat::vbYesNo | plat::vbQuestion,
                     TituloPrograma()) == plat::vbYes)
        NovaPalavra();
}

// ---- Menus ----

void frmShuffrel::menuJogoNovo_Click() {
    ctl::NovoJogo dialogo(jogo_, modulo_, &Timer1, [this] { LimparTela(); }, this);
    plat::ShowModal(&dialogo, nullptr);
}

void frmShuffrel::menuJogoExibirDica_Click() {
    modulo_.MostrarDica = !modulo_.MostrarDica;
    CheckMenu();
    imgDica->setVisible(modulo_.MostrarDica);
    Label1->setVisible(modulo_.MostrarDica);
    Label1->raise();
}

void frmShuffrel::menuJogoSair_Click() { close(); }

void frmShuffrel::menuAjudaAutor_Click() {
    ctl::ProgramaAutor programa;
    programa.Title = QStringLiteral("Word Shuffrel");
    programa.Major = 4;
    programa.Minor = 0;
    programa.Anos = QStringLiteral("2024");
    ctl::Autor::Mostrar(this, programa);
}

}  // namespace shuffrel
