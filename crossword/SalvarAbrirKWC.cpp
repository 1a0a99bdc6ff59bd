// Saving and opening crossword games from the main window, with the program's dialogs and messages.
#include "crossword/SalvarAbrirKWC.h"

#include <QFileInfo>
#include <QWidget>

#include <exception>

#include "crossword/ArquivoKWC.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Zadorira.h"
#include "platform/Services.h"

namespace zadorira {

namespace {

void DefinirTitulo(JanelaKWC& janela, const QString& titulo) {
    if (QWidget* w = janela.Janela()) w->setWindowTitle(titulo);
}

QString TituloComArquivo(const QString& arquivo) { return TituloPrograma + QStringLiteral(" [") + arquivo + u']'; }

// Clicks and keys that queued up while the board was cleared are thrown away.
void DescartarEntradas(JanelaKWC& janela) {
    QWidget* w = janela.Janela();
    if (w) w->setEnabled(false);
    plat::DoEvents();
    if (w) w->setEnabled(true);
}

// A file that is not opened leaves a cleared board and no current file, so it is not listed among the recent ones.
void Recusado(ZadoriraModulo& modulo, JanelaKWC& janela) {
    janela.LimparTela();
    modulo.ArquivoAtual.clear();
    DefinirTitulo(janela, TituloJanela());
}

void ArquivoDanificado(ZadoriraModulo& modulo, JanelaKWC& janela) {
    modulo.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado."
                                                 "\r\rSe o problema persistir, reinstale o aplicativo."),
                                  plat::vbCritical | plat::vbOKOnly, TituloPrograma);
    Recusado(modulo, janela);
}

void ArquivoInvalido(ZadoriraModulo& modulo) {
    modulo.Retorno = plat::MsgBox(modulo.ArquivoAtual + QStringLiteral("\r\rArquivo inválido ou corrompido!"),
                                  plat::vbInformation | plat::vbOKOnly, TituloPrograma);
}

// The save commands' view of the module: its fields, the game on the board, and where the message's answer goes.
struct ComandoKWC {
    explicit ComandoKWC(ZadoriraModulo& m)
        : modulo(m),
          estado{m.ArquivoAtual, m.Alterado, m.NomeDefinido},
          preencher([&m](plat::JogoSalvo& e) { PreencherKWC(e, JogoAtual(m, plat::Timer())); }) {}
    // The answer to a failed-save message, when one was shown.
    void Responder() const {
        if (resposta != 0) modulo.Retorno = resposta;
    }

    ZadoriraModulo& modulo;
    ctl::EstadoJogoSalvo estado;
    ctl::PreencherJogo preencher;
    int resposta = 0;
};

// The checked game goes into the module and onto the board.
void MostrarJogo(ZadoriraModulo& modulo, JanelaKWC& janela, JogoKWC jogo) {
    InstalarJogo(modulo, std::move(jogo), plat::Timer());
    janela.CheckMenu();
    janela.ConstruirCruzada();
    for (std::int16_t w = 1; w <= NumRuvuzeze; ++w)
        if (modulo.Resolvidas(w)) janela.ExibirPalavraAcentos(w);
    janela.BuscarSocorro();
    modulo.Alterado = false;
    janela.ExibirDicas();
}

}  // namespace

const ctl::FormatoJogoSalvo& FormatoKWC() {
    static const ctl::FormatoJogoSalvo formato = [] {
        const QString filtro = QStringLiteral("KW ") + TituloPrograma + QStringLiteral(" (*.kwc)|*.kwc");
        return ctl::FormatoJogoSalvo{QString::fromLatin1(AssinaturaKWC), ElementosKWC,
                                     QStringLiteral("Abrir ") + TituloPrograma, filtro,
                                     QStringLiteral("Salvar ") + TituloPrograma, filtro,
                                     QStringLiteral("kwc"), TituloPrograma, TituloComArquivo};
    }();
    return formato;
}

void NomeAbrirKWC(ZadoriraModulo& modulo, JanelaKWC& janela) {
    const QString caminho = ctl::NomeAbrir(FormatoKWC(), janela);
    modulo.NomeAbrirDefinido = !caminho.isEmpty();
    if (modulo.NomeAbrirDefinido) modulo.ArquivoAtual = caminho;
}

bool SalvarKWC(ZadoriraModulo& modulo) {
    ComandoKWC comando(modulo);
    const bool gravado = ctl::SalvarJogo(FormatoKWC(), comando.estado, comando.preencher, &comando.resposta);
    comando.Responder();
    return gravado;
}

void AbrirKWC(ZadoriraModulo& modulo, JanelaKWC& janela) {
    janela.LimparTela();
    DescartarEntradas(janela);
    DefinirTitulo(janela, TituloComArquivo(modulo.ArquivoAtual));
    modulo.Alterado = false;
    if (modulo.ArquivoAtual.isEmpty()) return;
    switch (ctl::ExaminarCaminho(modulo.ArquivoAtual)) {
    case ctl::CaminhoJogo::Arquivo: break;
    case ctl::CaminhoJogo::Ausente: return;
    case ctl::CaminhoJogo::NaoRegular:
        ArquivoInvalido(modulo);
        Recusado(modulo, janela);
        return;
    case ctl::CaminhoJogo::NomeInvalido:
        modulo.Retorno = ctl::ArquivoNaoLocalizado(modulo.ArquivoAtual);
        Recusado(modulo, janela);
        return;
    }

    LeituraKWC leitura = LerArquivoKWC(modulo.ArquivoAtual);
    if (leitura.resultado == ResultadoLeituraKWC::AssinaturaInvalida) {
        ArquivoInvalido(modulo);
        return;
    }
    if (leitura.versaoAnterior)
        plat::MsgBox(QStringLiteral("Este arquivo foi salvo por uma versão anterior do Zedizovo-Deruvuru!\r\r"
                                    "Clique em 'Salvar' para converte-lo para a versão atual."),
                     plat::vbExclamation | plat::vbOKOnly, TituloPrograma);
    if (leitura.resultado != ResultadoLeituraKWC::Carregado || !leitura.jogo) {
        ArquivoDanificado(modulo, janela);
        return;
    }
    try {
        MostrarJogo(modulo, janela, std::move(*leitura.jogo));
    } catch (const std::exception&) {
        ArquivoDanificado(modulo, janela);
    }
}

void ArquivoSalvar(ZadoriraModulo& modulo, JanelaKWC& janela) {
    ComandoKWC comando(modulo);
    ctl::ComandoSalvar(FormatoKWC(), comando.estado, janela, comando.preencher, &comando.resposta);
    comando.Responder();
}

void ArquivoSalvarComo(ZadoriraModulo& modulo, JanelaKWC& janela) {
    ComandoKWC comando(modulo);
    ctl::ComandoSalvarComo(FormatoKWC(), comando.estado, janela, comando.preencher, &comando.resposta);
    comando.Responder();
}

void ArquivoAbrir(ZadoriraModulo& modulo, JanelaKWC& janela) {
    NomeAbrirKWC(modulo, janela);
    if (!modulo.NomeAbrirDefinido) return;
    AbrirKWC(modulo, janela);
    janela.GravarRecentes();
}

void AbrirArquivoKWC(ZadoriraModulo& modulo, JanelaKWC& janela, const QString& caminho) {
    modulo.ArquivoAtual = caminho;
    AbrirKWC(modulo, janela);
    // A damaged file has emptied `ArquivoAtual`, which leaves the list as it was.
    janela.GravarRecentes();
}

}  // namespace zadorira
