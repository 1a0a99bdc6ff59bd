// The main window's play: picking and typing words, checking them, help, the solution, giving up, restarting
// and the hidden developer keys.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>

#include "controls/HotMenuCtl.h"
#include "controls/PreVisualizacaoTeclas.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/DigitarOverlay.h"
#include "crossword/Digitacao.h"
#include "crossword/RankingZadorira.h"
#include "crossword/Respostas.h"
#include "crossword/Socorro.h"
#include "crossword/Solucao.h"
#include "crossword/Tabuleiro.h"
#include "crossword/Verificacao.h"
#include "crossword/Zadorira.h"
#include "crossword/assets/Recursos.h"
#include "crossword/Som.h"
#include "platform/Cp1252.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"

namespace zadorira {

namespace {

constexpr int IntervaloCursor = 350;
const plat::OleColor CorDestaque = 0xFF0000;

int ParaPixel(double v) { return static_cast<int>(plat::RoundHalfEven(v)); }

int ShiftDe(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The code-page code a key event types: its text, or the two control keys whose text may be missing.
int KeyAsciiDe(const QKeyEvent& e) {
    if (e.key() == Qt::Key_Escape) return 27;
    if (e.key() == Qt::Key_Backspace) return 8;
    return KeyAsciiDoTexto(e.text());
}

void CorDoRotulo(QLabel& rotulo, plat::OleColor cor, bool negrito) {
    QPalette paleta = rotulo.palette();
    paleta.setColor(QPalette::WindowText, plat::ToQColor(cor));
    rotulo.setPalette(paleta);
    QFont fonte = rotulo.font();
    fonte.setBold(negrito);
    rotulo.setFont(fonte);
    // The hint labels size themselves to their text, so a bold caption is never cut.
    rotulo.adjustSize();
}

// Sees the window's keys before its controls, through the shared key preview, and the hint labels' clicks.
class FiltroJogo : public QObject {
public:
    explicit FiltroJogo(Zadorira& janela)
        : QObject(&janela), janela_(janela),
          teclas_(janela, [this](int, int, const QKeyEvent& tecla) { return Tecla(tecla); }) {
        setObjectName(Zadorira::NomeFiltroJogo);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* widget = qobject_cast<QWidget*>(objeto);
        if (!widget || widget->window() != &janela_) return false;
        switch (evento->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::Enter: {
            const int indice = IndiceRotulo(objeto);
            if (indice == 0) return false;
            if (evento->type() == QEvent::Enter)
                widget->setCursor(CursorMao());
            else if (widget->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint()))
                janela_.lblDica_Click(indice);
            return false;
        }
        default: return false;
        }
    }

private:
    // Used up once handled, so that no control acts on it as well.
    bool Tecla(const QKeyEvent& e) {
        const int shift = ShiftDe(e.modifiers());
        janela_.Form_KeyDown(e.key(), shift);
        bool tratada = shift == 7 && ReconhecerTeclaDesenvolvedor(e.key(), shift) != TeclaDesenvolvedor::Nenhuma;
        int keyAscii = KeyAsciiDe(e);
        if (keyAscii != 0 && janela_.Modulo().JogoIniciado) {
            janela_.Form_KeyPress(keyAscii);
            tratada = true;
        }
        return tratada;
    }

    int IndiceRotulo(QObject* objeto) const {
        for (int i = 1; i <= NumRuvuzeze; ++i)
            if (objeto == janela_.lblDica[static_cast<std::size_t>(i)]) return i;
        return 0;
    }

    Zadorira& janela_;
    ctl::PreVisualizacaoTeclas teclas_;
};

// The revealed letters painted again in red; the window's own BuscarSocorro, which the settings dialog calls,
// is to do the same.
void RepintarSocorro(Zadorira& janela) {
    PintarLetrasReveladas(janela.picJogo->hDC(), janela.Modulo(), janela.picFonte);
    janela.picJogo->Refresh();
}

}  // namespace

void Zadorira::ConectarJogo() {
    if (picDigitar) return;

    picDigitar = new plat::PictureBox(picJogo);
    picDigitar->setObjectName(QStringLiteral("picDigitar"));
    picDigitar->SetBorderStyle(plat::PictureBox::vbBSNone);
    picDigitar->SetScaleMode(plat::PictureBox::vbPixels);
    picDigitar->setCursor(Qt::ArrowCursor);
    picDigitar->resize(16, 16);
    picDigitar->hide();
    connect(picDigitar, &plat::PictureBox::MouseUp, this, &Zadorira::picDigitar_MouseUp);

    picSocorro = new plat::PictureBox(picJogo);
    picSocorro->setObjectName(QStringLiteral("picSocorro"));
    picSocorro->SetBorderStyle(plat::PictureBox::vbBSNone);
    picSocorro->SetScaleMode(plat::PictureBox::vbPixels);
    picSocorro->resize(32, 56);
    picSocorro->hide();

    Timer1 = std::make_unique<plat::TimerControl>([this] { Timer1_Timer(); });
    Timer1->SetInterval(IntervaloCursor);

    connect(picJogo, &plat::PictureBox::MouseMove, this, &Zadorira::picJogo_MouseMove);
    connect(picJogo, &plat::PictureBox::MouseUp, this, &Zadorira::picJogo_MouseUp);
    const std::pair<const char*, void (Zadorira::*)()> comandos[] = {
        {"menuEditarSolucao", &Zadorira::menuEditarSolucao_Click},
        {"menuEditarSocorro", &Zadorira::menuEditarSocorro_Click},
        {"menuEditarDesistir", &Zadorira::menuEditarDesistir_Click},
        {"menuEditarReiniciar", &Zadorira::menuEditarReiniciar_Click},
    };
    for (const auto& [nome, comando] : comandos)
        if (QAction* acao = Acao(QString::fromLatin1(nome))) connect(acao, &QAction::triggered, this, comando);

    qApp->installEventFilter(new FiltroJogo(*this));
}

// ---- Picking a word ----

void Zadorira::picJogo_MouseMove(int, int, double X, double Y) {
    if (!modulo_.JogoIniciado) return;
    const bool sobreMarca = LetraClicada(modulo_, ParaPixel(X), ParaPixel(Y)) != 0;
    const bool mao = picJogo->cursor().shape() == Qt::BitmapCursor || picJogo->cursor().shape() == Qt::PointingHandCursor;
    if (sobreMarca && !mao)
        picJogo->setCursor(CursorMao());
    else if (!sobreMarca && mao)
        picJogo->unsetCursor();
}

void Zadorira::picJogo_MouseUp(int, int, double X, double Y) {
    if (!modulo_.JogoIniciado) return;
    const int x = ParaPixel(X);
    const int y = ParaPixel(Y);
    int palavra = LetraClicada(modulo_, x, y);
    if (palavra == 0) palavra = PalavraClicada(modulo_, x, y, 0);
    if (palavra != 0) DigitarOn(static_cast<std::int16_t>(palavra));
}

void Zadorira::picDigitar_MouseUp(int, int, double X, double Y) {
    const int palavra =
        PalavraClicada(modulo_, ParaPixel(X + picDigitar->x()), ParaPixel(Y + picDigitar->y()), modulo_.PalavraAtual);
    if (palavra != 0) DigitarOn(static_cast<std::int16_t>(palavra));
}

void Zadorira::lblDica_Click(int Index) {
    if (Index < 1 || Index > NumRuvuzeze || modulo_.RuvuzezeColocadas.Tamanho() < Index) return;
    if (!modulo_.Resolvidas(Index)) DigitarOn(static_cast<std::int16_t>(Index));
}

// ---- The typing overlay ----

void Zadorira::DigitarOn(std::int16_t P_Palavra) {
    ConectarJogo();
    if (modulo_.Digitando) DigitarOff();
    if (P_Palavra < 1 || P_Palavra > modulo_.RuvuzezeColocadas.Tamanho() || modulo_.Resolvidas(P_Palavra)) return;

    IniciarDigitacao(modulo_, P_Palavra);
    const PalavraColocada& palavra = modulo_.RuvuzezeColocadas(P_Palavra);
    if (modulo_.DestacarPalavra)
        if (QLabel* rotulo = lblDica[static_cast<std::size_t>(P_Palavra)]) CorDoRotulo(*rotulo, CorDestaque, true);

    const plat::Rect lugar = RetanguloOverlay(palavra, modulo_.TamanhoCelula);
    picDigitar->setGeometry(lugar.left, lugar.top, lugar.Width(), lugar.Height());
    CopiarCelulas(picDigitar->hDC(), picJogo->Image(), lugar);
    if (modulo_.DestacarPalavra) {
        // The tint is decoration: the word is typed without it when it cannot be made.
        try {
            TingirOverlay(picDigitar->hDC(), lugar.Width(), lugar.Height(),
                          static_cast<plat::OleColor>(plat::CLng(modulo_.CorFundo)));
        } catch (const std::exception&) {
        }
    }
    picDigitar->Refresh();

    if (modulo_.ComSom) som(modulo_, SomTecla, QString::fromLatin1(recursos::TipoSomTecla.data()), [this] { CheckMenu(); });

    picDigitar->show();
    picDigitar->raise();
    ProximaLetra();
    // The word may have been checked and closed, or reopened, on the way.
    if (modulo_.Digitando && modulo_.PalavraAtual == P_Palavra) Timer1->SetEnabled(true);
}

void Zadorira::DigitarOff() {
    ConectarJogo();
    picDigitar->hide();
    Timer1->SetEnabled(false);
    for (int i = 1; i <= NumRuvuzeze; ++i) {
        QLabel* rotulo = lblDica[static_cast<std::size_t>(i)];
        if (rotulo && rotulo->palette().color(QPalette::WindowText) == plat::ToQColor(CorDestaque))
            CorDoRotulo(*rotulo, plat::vbButtonText, false);
    }
    EncerrarDigitacao(modulo_);
    picDigitar->Cls();
    picDigitar->resize(16, 16);
}

void Zadorira::ProximaLetra() {
    if (AvancarCursor(modulo_)) {
        PalavraFoiDigitada();
        return;
    }
    Timer1_Timer();
}

void Zadorira::Timer1_Timer() {
    if (!picDigitar) return;
    const Ponto p = PontoCursor(modulo_);
    const bool mostrar = modulo_.CursorOculto;
    modulo_.CursorOculto = !modulo_.CursorOculto;
    DesenharCursor(picDigitar->hDC(), p.x, p.y, mostrar);
    picDigitar->Refresh();
}

void Zadorira::Form_KeyPress(int& KeyAscii) {
    if (!modulo_.JogoIniciado) return;
    const DecisaoTecla decisao = DecidirTecla(modulo_, KeyAscii);
    if (KeyAscii >= 0 && KeyAscii <= 255) KeyAscii = plat::Asc(QString(decisao.tecla.digitado));
    switch (decisao.acao) {
    case AcaoTecla::Letra: {
        modulo_.CursorOculto = false;
        Timer1_Timer();
        const Ponto p = PontoGlifo(modulo_);
        PintarGlifo(picDigitar->hDC(), picFonte, decisao.tecla.glifo, p.x, p.y);
        picDigitar->Refresh();
        RegistrarLetra(modulo_, decisao.tecla);
        ProximaLetra();
        break;
    }
    case AcaoTecla::AbrirPalavra: DigitarOn(static_cast<std::int16_t>(decisao.palavra)); break;
    case AcaoTecla::Fechar: DigitarOff(); break;
    case AcaoTecla::Recomecar: DigitarOn(modulo_.PalavraAtual); break;
    case AcaoTecla::Bipe: plat::Beep(); break;
    case AcaoTecla::Nenhuma:
    case AcaoTecla::Descartada: break;
    }
}

// ---- Checking ----

void Zadorira::PalavraFoiDigitada() {
    const auto tocar = [this](const QString& nome) {
        if (modulo_.ComSom) som(modulo_, nome, QString::fromLatin1(recursos::TipoOutrosSons.data()), [this] { CheckMenu(); });
    };
    const Veredito veredito = JulgarPalavra(modulo_);
    if (veredito == Veredito::Errada) {
        tocar(SomErrou(plat::Timer()));
        modulo_.Retorno = plat::MsgBox(TextoPalavraIncorreta, plat::vbInformation | plat::vbOKOnly, TituloPrograma);
        if (ReabrirAposErro(modulo_))
            DigitarOn(modulo_.PalavraAtual);
        else
            DigitarOff();
        return;
    }

    ExibirDicas();
    ExibirPalavraAcentos(modulo_.PalavraAtual);
    RepintarSocorro(*this);
    DigitarOff();
    AtualizarMenus();
    if (veredito == Veredito::Ultima) {
        tocar(QStringLiteral("FIM"));
        modulo_.JogoFinalizado = true;
        MostrarRankingZadorira(modulo_, this, picDicas->Image(), [this] {
            if (respostas_) {
                respostas_->close();
                respostas_.reset();
            }
        });
        modulo_.JogoFinalizado = false;
    } else {
        tocar(SomAcertou(plat::Timer()));
    }
}

// ---- Help ----

void Zadorira::menuEditarSocorro_Click() {
    if (!isEnabled()) return;
    if (!SocorroAvisado) {
        SocorroAvisado = true;
        const int resposta = plat::MsgBox(TextoAvisoSocorro(modulo_.Dificuldade), plat::vbQuestion | plat::vbYesNo,
                                          TituloPrograma);
        modulo_.Retorno = resposta;
        if (resposta != plat::vbYes) return;
        repaint();
    }

    plat::Random& random = *plat::Current().random;
    std::optional<Celula> celula;
    if (modulo_.Digitando) {
        celula = SortearCelulaNaPalavra(modulo_, random);
        if (!celula) {
            modulo_.Retorno = plat::MsgBox(TextoSemEspacoNaPalavra, plat::vbInformation | plat::vbOKOnly,
                                           QStringLiteral("Socorro"));
            return;
        }
        DigitarOff();
    } else {
        celula = SortearCelulaNoTabuleiro(modulo_, random);
        if (!celula) {
            modulo_.Retorno =
                plat::MsgBox(TextoSemEspacos, plat::vbInformation | plat::vbOKOnly, QStringLiteral("Socorro"));
            return;
        }
    }

    RevelarLetra(modulo_, *celula);
    const int letra = modulo_.GradeDigitada(celula->Coluna, celula->Linha);
    const int glifo = letra >= 65 && letra <= 90 ? letra - 65 : -1;

    // The letter zooms down onto its cell; no command may start while the loop runs.
    const int t = modulo_.TamanhoCelula;
    const int m = (t - 16) / 2;
    const int x = m + t * (celula->Coluna - 1) + 4;
    const int y = m + t * (celula->Linha - 1) + 1;
    setEnabled(false);
    picSocorro->show();
    picSocorro->raise();
    picSocorro->move(x, y);
    for (const QuadroZoom& quadro : QuadrosSocorro) {
        DesenharQuadroSocorro(picSocorro->hDC(), picJogo->Image(), x, y, picFonte, glifo, quadro);
        picSocorro->Refresh();
        plat::DoEvents();
        plat::Sleep(quadro.esperaMs);
    }
    ConcluirSocorro(modulo_, *celula);
    RepintarSocorro(*this);
    picSocorro->hide();
    setEnabled(true);
}

// ---- Solution, giving up, restarting ----

void Zadorira::menuEditarSolucao_Click() {
    if (!isEnabled()) return;
    // One penalty per game, shared with the solution's copies.
    if (!CobrarPenalidadeSolucao(modulo_, *this)) {
        CheckMenu();
        return;
    }
    if (respostas_) {
        respostas_->close();
        respostas_.reset();
    }
    respostas_ = std::make_unique<Respostas>(modulo_);
    respostas_->Form_Load();
    respostas_->show();
}

void Zadorira::menuEditarDesistir_Click() {
    const int resposta = plat::MsgBox(TextoDesistir, plat::vbQuestion | plat::vbYesNo, QStringLiteral("Desistir"));
    modulo_.Retorno = resposta;
    if (resposta != plat::vbYes) return;
    if (modulo_.ComSom)
        som(modulo_, SomDesistir(plat::Timer()), QString::fromLatin1(recursos::TipoOutrosSons.data()), [this] { CheckMenu(); });
    modulo_.ArquivoAtual.clear();
    setWindowTitle(TituloJanela());
    DigitarOff();
    LimparTela();
    ExibirMenu();
}

void Zadorira::menuEditarReiniciar_Click() {
    const int resposta = plat::MsgBox(TextoReiniciar, plat::vbQuestion | plat::vbYesNo, QStringLiteral("Reiniciar"));
    modulo_.Retorno = resposta;
    if (resposta != plat::vbYes) return;
    ReiniciarCruzada();
}

void Zadorira::ReiniciarCruzada() {
    ReiniciarDados(modulo_, plat::Timer());
    const int t = modulo_.TamanhoCelula;
    plat::Canvas& dc = picJogo->hDC();
    for (int c = 1; c <= Colunas; ++c)
        for (int r = 1; r <= Linhas; ++r) {
            if (!EhLetra(modulo_.GradeSolucao(c, r))) continue;
            if (modulo_.JogoFlat || picFundo.isNull())
                dc.FillRect({t * (c - 1) + 1, t * (r - 1) + 1, t * c, t * r}, plat::Brush::SolidColor(plat::QBColor(15)));
            else
                dc.BitBlt(t * (c - 1) + 1, t * (r - 1) + 1, t - 1, t - 1, picFundo, 20 - t, 20 - t, plat::SRCCOPY);
        }
    picJogo->Refresh();
    DigitarOff();
    ExibirDicas();
    CheckMenu();
    if (respostas_) {
        respostas_->close();
        respostas_.reset();
    }
}

// ---- Hidden developer keys ----

void Zadorira::Form_KeyDown(int KeyCode, int Shift) {
    switch (ReconhecerTeclaDesenvolvedor(KeyCode, Shift)) {
    case TeclaDesenvolvedor::Nenhuma: return;
    case TeclaDesenvolvedor::Dificil: menuEditarDificuldade_Click(3); return;
    case TeclaDesenvolvedor::UltimaPalavra: {
        if (!TemCruzada(modulo_)) return;
        LevarAUltimaPalavra(modulo_);
        for (std::int16_t n = 1; n < NumRuvuzeze; ++n) ExibirPalavraAcentos(n);
        ExibirDicas();
        RepintarSocorro(*this);
        AtualizarMenus();
        const QString resposta =
            plat::InputBox(QStringLiteral("Informe os minutos:"), QStringLiteral("Orlim Quarvenich - Desenvolvimento"));
        modulo_.Retorno = resposta;
        modulo_.TempoInicial = static_cast<float>(plat::Timer() - MinutosInformados(resposta) * 60.0);
        return;
    }
    case TeclaDesenvolvedor::LetrasFaltando: {
        DigitarOff();
        if (!TemCruzada(modulo_)) return;
        const int t = modulo_.TamanhoCelula;
        for (const LetraFaltando& letra : LetrasFaltando(modulo_)) {
            picJogo->SetCurrentX(t * (letra.celula.Coluna - 1) + 4);
            picJogo->SetCurrentY(t * (letra.celula.Linha - 1) - 2);
            picJogo->Print(QString(letra.letra));
        }
        picJogo->Refresh();
        return;
    }
    }
}

}  // namespace zadorira
