// Saving and opening crossword games from the main window, with the program's dialogs and messages.
#include "crossword/SalvarAbrirKWC.h"

#include <QFileInfo>
#include <QWidget>

#include <exception>

#include "controls/CommonDialogCls.h"
#include "crossword/ArquivoKWC.h"
#include "crossword/ConfiguracaoZadorira.h"
#include "crossword/Zadorira.h"
#include "platform/AtomicFile.h"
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

void ArquivoDanificado(ZadoriraModulo& modulo, JanelaKWC& janela) {
    modulo.Retorno = plat::MsgBox(QStringLiteral("Ocorreu um erro inesperado!\r\rProvavelmente o arquivo está danificado."
                                                 "\r\rSe o problema persistir, reinstale o aplicativo."),
                                  plat::vbCritical | plat::vbOKOnly, TituloPrograma);
    janela.LimparTela();
    modulo.ArquivoAtual.clear();
    DefinirTitulo(janela, TituloJanela());
}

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

QString FiltroKWC() { return QStringLiteral("KW ") + TituloPrograma + QStringLiteral(" (*.kwc)|*.kwc"); }

void NomeKWC(ZadoriraModulo& modulo, JanelaKWC& janela) {
    const QString caminho = janela.Dialogo().GetSaveName(QStringLiteral("Salvar ") + TituloPrograma, FiltroKWC(),
                                                         QStringLiteral("kwc"), modulo.ArquivoAtual, janela.Janela());
    modulo.NomeDefinido = !caminho.isEmpty();
    if (modulo.NomeDefinido) modulo.ArquivoAtual = caminho;
}

void NomeAbrirKWC(ZadoriraModulo& modulo, JanelaKWC& janela) {
    const QString caminho =
        janela.Dialogo().GetOpenName(QStringLiteral("Abrir ") + TituloPrograma, FiltroKWC(), QString(), janela.Janela());
    modulo.NomeAbrirDefinido = !caminho.isEmpty();
    if (modulo.NomeAbrirDefinido) modulo.ArquivoAtual = caminho;
}

bool SalvarKWC(ZadoriraModulo& modulo) {
    QString motivo;
    bool gravado = false;
    try {
        const JogoKWC jogo = JogoAtual(modulo, plat::Timer());
        const QByteArray bytes = MontarKWC(jogo, modulo.ArquivoAtual, plat::Current().clock->Now()).Encode();
        gravado = plat::ReplaceFile(modulo.ArquivoAtual, bytes, &motivo);
    } catch (const plat::Error& e) {
        motivo = e.Description();
    } catch (const std::exception& e) {
        motivo = QString::fromLocal8Bit(e.what());
    }
    if (gravado) {
        modulo.Alterado = false;
        return true;
    }
    // The game is not lost: it stays marked as changed, and callers learn that no save took place.
    modulo.NomeDefinido = false;
    modulo.Retorno = plat::MsgBox(modulo.ArquivoAtual + QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r") + motivo,
                                  plat::vbExclamation | plat::vbOKOnly, TituloPrograma);
    return false;
}

void AbrirKWC(ZadoriraModulo& modulo, JanelaKWC& janela) {
    janela.LimparTela();
    DescartarEntradas(janela);
    DefinirTitulo(janela, TituloComArquivo(modulo.ArquivoAtual));
    modulo.Alterado = false;
    if (modulo.ArquivoAtual.isEmpty() || !QFileInfo(modulo.ArquivoAtual).isFile()) return;

    LeituraKWC leitura = LerArquivoKWC(modulo.ArquivoAtual);
    if (leitura.resultado == ResultadoLeituraKWC::AssinaturaInvalida) {
        modulo.Retorno = plat::MsgBox(modulo.ArquivoAtual + QStringLiteral("\r\rArquivo inválido ou corrompido!"),
                                      plat::vbInformation | plat::vbOKOnly, TituloPrograma);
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
    const bool novoNome = modulo.ArquivoAtual.isEmpty();
    if (novoNome) {
        NomeKWC(modulo, janela);
        if (!modulo.NomeDefinido) return;
        DefinirTitulo(janela, TituloComArquivo(modulo.ArquivoAtual));
    }
    // Only a file that was written enters the recent-files list.
    if (SalvarKWC(modulo) && novoNome) janela.GravarRecentes();
}

void ArquivoSalvarComo(ZadoriraModulo& modulo, JanelaKWC& janela) {
    NomeKWC(modulo, janela);
    if (!modulo.NomeDefinido) return;
    DefinirTitulo(janela, TituloComArquivo(modulo.ArquivoAtual));
    if (SalvarKWC(modulo)) janela.GravarRecentes();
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
