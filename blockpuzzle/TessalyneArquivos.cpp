// The main window's saved games and recent files: the open and save commands, the reader's messages, the list.
#include <QAction>

#include <exception>

#include "blockpuzzle/ArquivoTSY.h"
#include "blockpuzzle/Desenho.h"
#include "blockpuzzle/Paleta.h"
#include "blockpuzzle/Tessalyne.h"
#include "controls/ArquivosRecentes.h"
#include "controls/SalvarJogo.h"
#include "platform/Ampulheta.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Shape.h"

namespace tessalyne {

namespace {

size_t I(int v) { return static_cast<size_t>(v); }

QString TituloComArquivo(const QString& arquivo) { return TituloPrograma + QStringLiteral(" [") + arquivo + u']'; }

const ctl::FormatoJogoSalvo& FormatoTSY() {
    static const ctl::FormatoJogoSalvo formato = [] {
        const QString filtro = QStringLiteral("KW ") + TituloPrograma + QStringLiteral(" (*.tsy)|*.tsy");
        return ctl::FormatoJogoSalvo{QString::fromLatin1(AssinaturaTSY), ElementosTSY,
                                     QStringLiteral("Abrir ") + TituloPrograma, filtro,
                                     QStringLiteral("Salvar ") + TituloPrograma, filtro,
                                     QStringLiteral("tsy"), TituloAdverte, TituloComArquivo};
    }();
    return formato;
}

const ctl::ArquivosRecentes& Recentes() {
    static const ctl::ArquivosRecentes recentes(NomeAplicativo, TituloPrograma);
    return recentes;
}

// What the shared save flow uses of the main window.
class JanelaTSY : public ctl::JanelaJogoSalvo {
public:
    explicit JanelaTSY(Tessalyne& t) : t_(t) {}
    QWidget* Janela() override { return &t_; }
    CommonDialogCls& Dialogo() override { return t_.Dialogo(); }
    void GravarRecentes() override { t_.GravarRecentes(); }

private:
    Tessalyne& t_;
};

// The save commands' view of the module: its fields, the game on the board, and where the message's answer goes.
struct ComandoTSY {
    explicit ComandoTSY(ModTessalyne& m)
        : modulo(m),
          estado{m.ArquivoAtual, m.Alterado, m.NomeDefinido},
          preencher([&m](plat::JogoSalvo& e) { PreencherTSY(e, JogoAtual(m, Relogio())); }) {}
    void Responder() const {
        if (resposta != 0) modulo.Retorno = resposta;
    }

    ModTessalyne& modulo;
    ctl::EstadoJogoSalvo estado;
    ctl::PreencherJogo preencher;
    int resposta = 0;
};

}  // namespace

// ---- Opening ----

QString Tessalyne::NomeAbrirTSY() {
    JanelaTSY janela(*this);
    const QString caminho = ctl::NomeAbrir(FormatoTSY(), janela);
    m_.NomeAbrirDefinido = !caminho.isEmpty();
    if (m_.NomeAbrirDefinido) repaint();
    return caminho;
}

bool Tessalyne::AbrirTSY(const QString& caminho) {
    switch (ctl::ExaminarCaminho(caminho)) {
    case ctl::CaminhoJogo::Arquivo: break;
    case ctl::CaminhoJogo::Ausente:
    case ctl::CaminhoJogo::NomeInvalido: m_.Retorno = ctl::ArquivoNaoLocalizado(caminho); return false;
    case ctl::CaminhoJogo::NaoRegular:
        m_.Retorno = plat::MsgBox(caminho + QStringLiteral("\r\rArquivo inválido!"), plat::vbInformation | plat::vbOKOnly,
                                  TituloAdverte);
        return false;
    }

    const auto danificado = [this] {
        m_.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado."
                                                 "\r\rSe o problema persistir, reinstale o aplicativo."),
                                  plat::vbCritical | plat::vbOKOnly, TituloAdverte);
    };
    Picture1->setEnabled(false);
    plat::Ampulheta ampulheta;
    const LeituraTSY leitura = LerArquivoTSY(caminho);
    ampulheta.Restaurar();
    Picture1->setEnabled(true);
    if (leitura.resultado == ResultadoLeituraTSY::AssinaturaInvalida) {
        m_.Retorno = plat::MsgBox(caminho + QStringLiteral("\r\rArquivo inválido!"), plat::vbInformation | plat::vbOKOnly,
                                  TituloAdverte);
        return false;
    }
    if (!leitura.jogo) {
        danificado();
        return false;
    }

    // Only a file checked whole reaches the board.
    try {
        LimparTela();
        InstalarJogo(m_, *leitura.jogo, Relogio());
        m_.ArquivoAtual = caminho;
        setWindowTitle(TituloComArquivo(caminho));
        if (!m_.ExibirSimbolosJogo) {
            if (m_.OrientacaoDomino > 2) m_.OrientacaoDomino -= 2;
            m_.SimbolosInvertidos = false;
        }
        Selecao1();
        Selecao2();
        Selecao3();
        if (m_.ExibirSimbolosJogo)
            for (plat::Shape* s : Shape1) {
                s->SetBorderWidth(2);
                s->SetFillStyle(plat::Shape::vbFSTransparent);
                s->SetFigure(plat::Shape::vbShapeCircle);
            }
        DesenharGrade(*Picture1);
        ReiniciarSombra(m_);
        m_.SombraVisivel = {};
        AplicarMarcadores();
        ExibirTela();
        ExibirQuantidade();
        if (!m_.RotacaoLivre) ExibirQuantidadeBlocos();
        m_.Alterado = false;
        AlterarCursor();
    } catch (const std::exception&) {
        danificado();
        LimparTela();
        m_.ArquivoAtual.clear();
        return false;
    }
    return true;
}

void Tessalyne::menuArquivoAbrir_Click() {
    if (!PerguntarSalvar(QStringLiteral("Salvar Alterações"))) return;
    const QString caminho = NomeAbrirTSY();
    if (!m_.NomeAbrirDefinido) return;
    if (AbrirTSY(caminho)) GravarRecentes();
}

// ---- Saving ----

void Tessalyne::NomeTSY() {
    JanelaTSY janela(*this);
    const QString nome = ctl::NomeSalvar(FormatoTSY(), janela, m_.ArquivoAtual);
    m_.NomeDefinido = !nome.isEmpty();
    if (!m_.NomeDefinido) return;
    repaint();
    m_.ArquivoAtual = nome;
}

bool Tessalyne::SalvarTSY() {
    ComandoTSY comando(m_);
    const bool gravado = ctl::SalvarJogo(FormatoTSY(), comando.estado, comando.preencher, &comando.resposta);
    comando.Responder();
    return gravado;
}

void Tessalyne::menuArquivoSalvar_Click() {
    if (!isEnabled()) return;
    JanelaTSY janela(*this);
    ComandoTSY comando(m_);
    ctl::ComandoSalvar(FormatoTSY(), comando.estado, janela, comando.preencher, &comando.resposta);
    comando.Responder();
}

void Tessalyne::menuArquivoSalvarComo_Click() {
    JanelaTSY janela(*this);
    ComandoTSY comando(m_);
    ctl::ComandoSalvarComo(FormatoTSY(), comando.estado, janela, comando.preencher, &comando.resposta);
    comando.Responder();
}

// ---- Recent files ----

void Tessalyne::ArquivosRecentes() {
    for (int i = 1; i <= 4; ++i) {
        menuArquivoRecente[I(i)]->setVisible(false);
        m_.ArquivosRecentesLista[I(i)].clear();
    }
    const QStringList lista = Recentes().Ler();
    const int n = static_cast<int>(lista.size());
    for (int i = 1; i <= n; ++i) {
        m_.ArquivosRecentesLista[I(i)] = lista[i - 1];
        menuArquivoRecente[I(i)]->setText(ctl::ArquivosRecentes::Legenda(i, lista[i - 1]));
        menuArquivoRecente[I(i)]->setVisible(true);
    }
    for (const char* nome : {"SeparaRecente1", "menuArquivoExcluirRecentes", "SeparaRecente2"})
        Acao(QString::fromLatin1(nome))->setVisible(n > 0);
}

namespace {

// Said as every other failed settings write of this run: once, with the store's path and the reason.
void FalhaRecentes() { plat::ReportSettingsWriteFailure(TituloAdverte, QStringLiteral("Ocorreu um erro inesperado!")); }

}  // namespace

void Tessalyne::GravarRecentes() {
    if (!Recentes().Gravar(m_.ArquivoAtual)) FalhaRecentes();
    ArquivosRecentes();
}

void Tessalyne::menuArquivoExcluirRecentes_Click() {
    if (!Recentes().Excluir()) FalhaRecentes();
    ArquivosRecentes();
}

void Tessalyne::menuArquivoRecente_Click(int Index) {
    try {
        const QString caminho = m_.ArquivosRecentesLista.at(I(Index));
        if (!PerguntarSalvar(QStringLiteral("Salvar Alterações"))) return;
        if (AbrirTSY(caminho)) GravarRecentes();
    } catch (const std::exception&) {
        ArquivosRecentes();
        m_.Retorno = plat::MsgBox(
            QStringLiteral("Ocorreu um erro inesperado!\r\rSalve o arquivo com outro nome e reinicialize o aplicativo!"),
            plat::vbCritical | plat::vbOKOnly, TituloAdverte);
    }
}

}  // namespace tessalyne
