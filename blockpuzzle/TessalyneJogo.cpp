// The main window's play: the shadow, presses on the board, placing and taking back, the generator's run, the
// end of a game and the records.
#include <QCursor>

#include <cmath>

#include "blockpuzzle/CriarNovo.h"
#include "blockpuzzle/Gerador.h"
#include "blockpuzzle/HallFama.h"
#include "blockpuzzle/Jogada.h"
#include "blockpuzzle/Recordes.h"
#include "blockpuzzle/Tessalyne.h"
#include "controls/ProgressBarCtl.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

}  // namespace

// ---- The shadow ----

void Tessalyne::Picture1_MouseMove(int Button, double X, double Y) {
    if (Button != 0) return;
    int coluna = 0, linha = 0;
    if (!JanelaDoPonteiro(m_.TipoSelecionado, X, Y, coluna, linha)) return;
    if (coluna == m_.ColunaSombra && linha == m_.LinhaSombra) return;
    m_.ColunaSombra = static_cast<std::int16_t>(coluna);
    m_.LinhaSombra = static_cast<std::int16_t>(linha);
    ExibirSombra();
}

void Tessalyne::ExibirSombra() {
    CalcularSombra(m_);
    if (m_.PosicaoLivre) {
        // The shapes sit in the box, inside its 2-pixel sunken edge.
        const int borda = Picture1->BorderStyle() == plat::PictureBox::vbFixedSingle ? 2 : 0;
        for (size_t i = 0; i < 4; ++i) {
            const int x = 48 * m_.ColunaSombra + (i == 0 || i == 3 ? 3 : 51);
            const int y = 48 * m_.LinhaSombra + (i <= 1 ? 3 : 51);
            Shape1[i]->move(borda + x, borda + y);
        }
        Picture1->setCursor(Image1[I(m_.TipoSelecionado)]);
    } else {
        Picture1->setCursor(Qt::ArrowCursor);
    }
    AplicarMarcadores();
}

void Tessalyne::Form_MouseMove() {
    m_.SombraVisivel = {};
    for (plat::Shape* s : Shape1) s->hide();
    m_.ColunaSombra = m_.LinhaSombra = 1;
}

// ---- Presses ----

void Tessalyne::Picture1_MouseDown(int Button, double X, double Y) {
    if (Relogio() - m_.TempoInicial > SegundosAnulados) {
        menuEditarReiniciar_Click();
        return;
    }
    if (Button == plat::vbRightButton) {
        Executar(SelecaoDireita(m_, static_cast<int>(X) / 48 + 1, static_cast<int>(Y) / 48 + 1));
        ExibirSombra();
        return;
    }
    m_.Alterado = true;
    // A kind changed in the palette may cover a placed piece at the same window: that press takes back.
    if (!m_.PosicaoLivre || !JanelaLivre(m_)) {
        RetirarBloco(static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y)));
        ExibirSombra();
    } else if (TipoEsgotado(m_)) {
        if (!JogoEmAndamento(m_)) menuArquivoNovo_Click();
        else plat::Beep();
    } else if (m_.ExibirSimbolosJogo && m_.CorSombra != CorSombraCoincide) {
        plat::Beep();
    } else {
        const bool cheio = ColocarPeca(m_);
        AplicarMarcadores();
        if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
        ExibirQuantidade();
        ExibirBloco(m_.TipoSelecionado, m_.ColunaSombra + 1, m_.LinhaSombra + 1);
        if (cheio) FimDoJogo();
        else ExibirSombra();
    }
}

void Tessalyne::RetirarBloco(int X, int Y) {
    const Retirada r = RetirarPeca(m_, X / 48 + 1, Y / 48 + 1);
    if (!r.havia) return;
    if (r.travada) {
        plat::Beep();
        return;
    }
    ExibirQuantidade();
    if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
    AlterarCursor();
    ExibirSombra();
    Executar(r.redesenho);
    EsvaziarCelulas(m_, r.celulas);
    for (const CelulaPeca& p : r.celulas) {
        const int x0 = 48 * (p.c - 1), y0 = 48 * (p.r - 1);
        const int simbolo = m_.GradeSimbolos[I(p.c)][I(p.r)];
        if (m_.ExibirSimbolosJogo && simbolo >= 1 && simbolo <= 3)
            Picture1->hDC().BitBlt(x0, y0, 48, 48, Picture9->Image(), 0, 48 * m_.OrdemSimbolos[I(simbolo)], plat::SRCCOPY);
        else
            Picture1->Line(x0, y0, x0 + 48, y0 + 48, plat::vbButtonFace, plat::PictureBox::BoxFilled);
        Picture1->Line(x0 + 1, y0 + 1, x0 + 48, y0 + 48, plat::RGB(255, 255, 255), plat::PictureBox::Box);
        Picture1->Line(x0, y0, x0 + 48, y0 + 48, plat::vbButtonShadow, plat::PictureBox::Box);
    }
    Picture1->update();
}

// ---- The generator ----

void Tessalyne::GerarNovo() {
    CriarNovo& dialogo = *criarNovo_;
    plat::Services& servicos = plat::Current();
    LimparTela();
    dialogo.ProgressBar1->SetValue(1);
    const std::int64_t primeiroProgresso = servicos.clock->MonotonicMs() + 300;
    plat::DoEvents();
    plat::Randomize(plat::Timer());
    m_.CriacaoTerminada = false;
    m_.CriacaoCancelada = false;
    Ladrilhamento ladrilhos;
    const bool feito = BuscarLadrilhamento(
        m_.Nivel, *servicos.random, *servicos.clock,
        [&](int valor) {
            if (valor != dialogo.ProgressBar1->Value()) dialogo.ProgressBar1->SetValue(valor);
            plat::DoEvents();
            return m_.CriacaoCancelada;
        },
        ladrilhos, primeiroProgresso);
    if (!feito) {
        m_.CriacaoTerminada = true;
        LimparTela();
        if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
        AlterarCursor();
        dialogo.close();
        return;
    }
    dialogo.ProgressBar1->SetValue(100);
    plat::DoEvents();
    plat::Sleep(100);

    MontarPuzzle(m_, ladrilhos, *servicos.random);
    ExibirQuantidade();
    if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
    if (!m_.ExibirSimbolosJogo && m_.OrientacaoDomino > 2) m_.OrientacaoDomino -= 2;
    Selecao1();
    Selecao2();
    Selecao3();
    if (m_.ExibirSimbolosJogo)
        for (plat::Shape* s : Shape1) {
            s->SetBorderWidth(2);
            s->SetFillStyle(plat::Shape::vbFSTransparent);
            s->SetFigure(plat::Shape::vbShapeCircle);
        }
    // Draws the locked pieces recorded by the generator and the symbols of the empty cells.
    ExibirTela();
    AlterarCursor();
    m_.CriacaoTerminada = true;
    dialogo.close();
    m_.ArquivoAtual.clear();
    m_.TempoInicial = Relogio();
}

// ---- End of the game ----

bool Tessalyne::RelerRecordes() {
    if (LerRecordes(m_)) return true;
    m_.Retorno = plat::MsgBox(QString::fromUtf8("Ocorreu um erro ao ler as configurações!\r\rAs configuração serão excluídas."),
                              plat::vbCritical | plat::vbOKOnly, QStringLiteral("Erro"));
    plat::DeleteSetting(NomeAplicativo, TituloPrograma);
    configuracaoExcluida_ = true;
    // The game still on the board may be saved before the program ends; there is no going back now.
    setEnabled(true);
    if (JogoEmAndamento(m_) && m_.Alterado) {
        m_.Retorno = plat::MsgBox(QString::fromUtf8("Você deseja salvar as alterações?"),
                                  plat::vbYesNoCancel | plat::vbQuestion, QStringLiteral("Sair do ") + TituloPrograma);
        if (m_.Retorno == plat::vbYes) {
            m_.NomeDefinido = true;
            menuArquivoSalvar_Click();
        }
    }
    m_.Alterado = false;
    plat::End();
    return false;
}

void Tessalyne::FimDoJogo() {
    AlterarCursor();
    const int v = Variante(m_);
    m_.Alterado = false;
    const std::int64_t segundos = SegundosDecorridos(m_);
    m_.TempoInicial = static_cast<double>(segundos);
    const QString avaliacao = Avaliacao(segundos);
    if (!RelerRecordes()) return;
    const auto n = I(m_.Nivel), iv = I(v);
    const QString recorde = TextoRecorde(m_, m_.Nivel, v);
    const QString inicio = QString::fromUtf8("Você concluiu o jogo em ") + QString::number(segundos) +
                           QStringLiteral(" segundos.\r\r") + recorde;
    if (segundos >= m_.Recordes[n][iv]) {
        m_.Retorno = plat::MsgBox(inicio, plat::vbInformation | plat::vbOKOnly, avaliacao);
    } else {
        const QString nome =
            plat::InputBox(inicio + QStringLiteral("\r\rDigite seu nome aqui:"), QString::fromUtf8("Meus parabéns!"), QString())
                .trimmed();
        if (!nome.isEmpty()) {
            if (hallFama_) hallFama_->close();
            QString motivo;
            if (!GravarRecorde(m_, m_.Nivel, v, nome, static_cast<std::int32_t>(segundos), motivo))
                m_.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!\r\r") + motivo,
                                          plat::vbCritical | plat::vbOKOnly, TituloAdverte);
        }
    }
    AnularTempo(m_);
}

}  // namespace tessalyne
