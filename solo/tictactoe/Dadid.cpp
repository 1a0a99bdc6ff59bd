// The tic-tac-toe window: start-up, exit, the board's drawing, the clicks and the game's flow.
#include "controls/Recurso.h"
#include "solo/tictactoe/Dadid.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cmath>

#include "controls/CommonDialogCls.h"
#include "controls/ConfiguracaoPrograma.h"
#include "controls/JanelaPrincipal.h"
#include "platform/ArquivosDoJogador.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "solo/tictactoe/ArquivoIA.h"
#include "solo/tictactoe/Computador.h"
#include "solo/tictactoe/ConfiguracaoDadid.h"
#include "solo/tictactoe/assets/Recursos.h"

namespace dadid {

namespace {

constexpr int LadoTabuleiro = 289;
constexpr int LadoCelula = 96;

QCursor Ponteiro(const recursos::Recurso& r, Qt::CursorShape reserva) {
    const QPixmap figura = ctl::PixmapDeRecurso(r.nome);
    if (figura.isNull()) return QCursor(reserva);
    return QCursor(figura, r.pontoX, r.pontoY);
}

plat::OleColor Cor(std::int32_t valor) { return static_cast<plat::OleColor>(valor); }

int CelulaSob(double coordenada) { return std::min(2, std::max(0, static_cast<int>(coordenada / LadoCelula))); }

}  // namespace

QString TituloJanela() { return QStringLiteral("Orlim Quarvenich - ") + TituloPrograma; }

Dadid::Dadid(DadidModulo& modulo)
    : modulo_(modulo),
      cursorX_(Ponteiro(recursos::CursorX, Qt::CrossCursor)),
      cursorO_(Ponteiro(recursos::CursorO, Qt::CrossCursor)),
      cursorProibido_(Ponteiro(recursos::Icone101, Qt::ForbiddenCursor)) {
    QIcon icone;
    for (const recursos::Recurso& r : recursos::IconesJanela) icone.addPixmap(ctl::PixmapDeRecurso(r.nome));
    ctl::MolduraFixa(*this, QStringLiteral("Dadid"), TituloJanela(), icone, ctl::SemMinimizar);
    CriarControles();
    CriarMenus();
}

Dadid::~Dadid() = default;

void Dadid::CriarControles() {
    picJogo = new plat::PictureBox(this);
    picJogo->setObjectName(QStringLiteral("picJogo"));
    picJogo->SetBorderStyle(plat::PictureBox::vbBSNone);
    picJogo->SetScaleMode(plat::PictureBox::vbPixels);
    picJogo->SetFillStyle(0);
    picJogo->setFixedSize(LadoTabuleiro, LadoTabuleiro);
    picJogo->setMouseTracking(true);
    setCentralWidget(picJogo);
    connect(picJogo, &plat::PictureBox::MouseDown, this, &Dadid::Form_MouseDown);
    connect(picJogo, &plat::PictureBox::MouseMove, this, &Dadid::Form_MouseMove);
}

bool Dadid::Form_Load() {
    plat::Randomize(plat::Timer());
    modulo_.Depuracao = false;
    if (!LerCFG(modulo_)) return false;
    CheckMenu();
    LerIA();
    ctl::FixarJanela(*this, sizeHint());
    if (const QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
    show();
    NovoJogo();
    return true;
}

void Dadid::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Dadid::Form_Unload() {
    // A store that refuses the settings is reported; the window still closes.
    if (!SalvarCFG(modulo_)) ctl::AvisarFalhaGravacao(TituloPrograma, QStringLiteral("Ocorreu um erro inesperado!"));
    SalvarIA();
    dialogo_.reset();
}

QString Dadid::CaminhoIA() const { return plat::ArquivoDoJogador(NomeArquivoIA); }

void Dadid::LerIA() {
    iaDanificado_ = dadid::LerIA(CaminhoIA(), modulo_.Tabela) == LeituraIA::Invalida;
    if (iaDanificado_)
        plat::MsgBox(CaminhoIA() + QStringLiteral("\r\rArquivo inválido ou corrompido!"), plat::vbExclamation,
                     TituloPrograma);
}

void Dadid::SalvarIA() {
    QString erro;
    // The file that could not be read is kept aside first, never written over.
    if (iaDanificado_ && dadid::GuardarDanificado(CaminhoIA(), &erro)) iaDanificado_ = false;
    if (iaDanificado_ || !dadid::SalvarIA(CaminhoIA(), modulo_.Tabela, &erro))
        plat::MsgBox(CaminhoIA() + QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r") + erro,
                     plat::vbExclamation, TituloPrograma);
}

CommonDialogCls& Dadid::Dialogo() {
    if (!dialogo_) dialogo_ = std::make_unique<CommonDialogCls>();
    return *dialogo_;
}

// ---- The board ----

void Dadid::NovoJogo() {
    picJogo->SetPicture(plat::Picture());
    picJogo->SetBackColor(Cor(modulo_.CorFundo));
    picJogo->Cls();
    picJogo->SetFillColor(Cor(modulo_.CorJogo));
    for (const auto& [x1, y1, x2, y2] : {std::array{5, 93, 283, 99}, std::array{5, 189, 283, 195},
                                         std::array{93, 5, 99, 283}, std::array{189, 5, 195, 283}})
        picJogo->Line(x1, y1, x2, y2, Cor(modulo_.CorJogo), plat::PictureBox::BoxFilled);
    modulo_.jogo.Limpar();
    Cursor(PonteiroX);
    picJogo->Refresh();
    if (!modulo_.Dupla && modulo_.ComputadorInicia) ComputadorJoga();
}

void Dadid::Cursor(int estado) {
    if (estado == modulo_.EstadoCursor) return;
    modulo_.EstadoCursor = estado;
    switch (estado) {
    case PonteiroX: picJogo->setCursor(cursorX_); break;
    case PonteiroO: picJogo->setCursor(cursorO_); break;
    case PonteiroProibido: picJogo->setCursor(cursorProibido_); break;
    default: picJogo->setCursor(Qt::ArrowCursor); break;
    }
}

void Dadid::Form_MouseMove(int, int, double X, double Y) {
    if (!modulo_.jogo.JogoAtivo) {
        Cursor(PonteiroProibido);
        return;
    }
    Cursor(modulo_.jogo.Ocupada(CelulaSob(X), CelulaSob(Y)) ? PonteiroProibido : modulo_.jogo.Simbolo);
}

void Dadid::Form_MouseDown(int, int Shift, double X, double Y) {
    if (Shift == (plat::vbShiftMask | plat::vbCtrlMask | plat::vbAltMask)) modulo_.Depuracao = !modulo_.Depuracao;
    if (modulo_.EstadoCursor > PonteiroO) {
        plat::Beep();
        return;
    }
    Desenhar(CelulaSob(X), CelulaSob(Y), modulo_.jogo.Simbolo);
}

// A filled disc: the fill colour is the dot's colour.
void Dadid::Ponto(double x, double y, double raio, plat::OleColor cor) {
    picJogo->SetFillColor(cor);
    picJogo->Circle(x, y, raio, cor);
}

void Dadid::Desenhar(int x, int y, int simbolo) {
    Cursor(PonteiroSeta);
    picJogo->Refresh();
    const double esquerda = LadoCelula * x, topo = LadoCelula * y;
    auto pausa = [this] {
        picJogo->Refresh();
        plat::Sleep(80);
    };
    if (simbolo == SimboloX) {
        for (int i = 18; i <= 78; ++i) {
            Ponto(esquerda + i, topo + i, 4, Cor(modulo_.CorJogo));
            if (i % 15 == 0) pausa();
        }
        for (int i = 18; i <= 78; ++i) {
            Ponto(esquerda + LadoCelula - i, topo + i, 4, Cor(modulo_.CorJogo));
            if (i % 15 == 0) pausa();
        }
    } else {
        for (int k = 0; k <= 354; k += 6) {
            const double a = k * 0.017453292;
            Ponto(esquerda + 48 + 28 * std::sin(a), topo + 48 + 28 * std::cos(a), 4, Cor(modulo_.CorJogo));
            if (k % 60 == 0) pausa();
        }
    }
    // The move is recorded with the symbol that was drawn.
    modulo_.jogo.Simbolo = simbolo;
    modulo_.jogo.Jogar(x, y);
    VerVenceu();
}

void Dadid::VerVenceu() {
    Jogo& jogo = modulo_.jogo;
    if (const std::optional<Linha> linha = VerLinha(jogo.celulas)) {
        const Traco t = TracoDaLinha(*linha);
        const int passoX = t.x2 > t.x1 ? 4 : t.x2 < t.x1 ? -4 : 0;
        const int passoY = t.y2 > t.y1 ? 4 : t.y2 < t.y1 ? -4 : 0;
        for (int n = 1; n <= 61; ++n) {
            if (n % 8 == 0) {
                plat::Sleep(75);
                picJogo->Refresh();
            }
            Ponto(t.x1 + (n - 1) * passoX, t.y1 + (n - 1) * passoY, 6, Cor(modulo_.CorLinha));
        }
        picJogo->Refresh();
        jogo.JogoAtivo = false;
        JogoSalvar(modulo_.Tabela, jogo.Partida);
    }
    if (TabuleiroCheio(jogo.celulas)) jogo.JogoAtivo = false;
    const bool vezDoComputador = modulo_.ComputadorInicia ? jogo.Simbolo == SimboloX : jogo.Simbolo == SimboloO;
    if (!modulo_.Dupla && vezDoComputador) ComputadorJoga();
}

void Dadid::ComputadorJoga() {
    if (!modulo_.jogo.JogoAtivo) return;
    if (modulo_.Depuracao) picJogo->Line(0, 0, 240, 11, plat::RGB(255, 255, 255), plat::PictureBox::BoxFilled);
    Cursor(PonteiroSeta);
    const Jogada j = dadid::ComputadorJoga(modulo_.jogo, modulo_.Dificuldade, modulo_.Tabela, *plat::Current().random);
    if (!j.encontrou) return;
    if (modulo_.Depuracao) {
        picJogo->SetCurrentX(0);
        picJogo->SetCurrentY(-1);
        picJogo->Print(j.texto);
    }
    Desenhar(j.x, j.y, modulo_.jogo.Simbolo);
    picJogo->Refresh();
}

}  // namespace dadid
