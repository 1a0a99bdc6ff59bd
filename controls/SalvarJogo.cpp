// The saved-game flow: dialogs, the atomic write and its message, the save commands, the path check.
#include "controls/SalvarJogo.h"

#include <QFileInfo>
#include <QWidget>

#include <exception>

#include "controls/CommonDialogCls.h"
#include "platform/AtomicFile.h"
#include "platform/MotivoErro.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace ctl {

plat::JogoSalvo MontarJogoSalvo(const QString& assinatura, int elementos, const QString& caminho,
                                const QDateTime& quando, const PreencherJogo& preencher) {
    using plat::Variant;
    plat::JogoSalvo e(elementos);
    e(1) = Variant::Text(assinatura);
    e(2) = Variant::Text(QStringLiteral("Data: ") + plat::Format(quando, u"dd/mm/yyyy") + QStringLiteral(" - ") +
                         plat::Format(quando, u"hh:mm:ss"));
    e(3) = Variant::Text(caminho);
    if (preencher) preencher(e);
    return e;
}

QString NomeSalvar(const FormatoJogoSalvo& formato, JanelaJogoSalvo& janela, const QString& proposto) {
    return janela.Dialogo().GetSaveName(formato.tituloSalvar, formato.filtroSalvar, formato.extensao, proposto,
                                        janela.Janela());
}

QString NomeAbrir(const FormatoJogoSalvo& formato, JanelaJogoSalvo& janela) {
    return janela.Dialogo().GetOpenName(formato.tituloAbrir, formato.filtroAbrir, QString(), janela.Janela());
}

int AvisarFalhaSalvar(const QString& caminho, const QString& motivo, const QString& titulo) {
    return plat::MsgBox(caminho + QStringLiteral("\r\rNão foi possível salvar o arquivo acima!\r\r") + motivo,
                        plat::vbExclamation | plat::vbOKOnly, titulo);
}

namespace {

bool Gravar(const std::function<QByteArray()>& montar, const QString& caminho, const QString& titulo, int* resposta) {
    QString motivo;
    try {
        if (plat::ReplaceFile(caminho, montar(), &motivo)) return true;
    } catch (const std::exception& e) {
        motivo = plat::MotivoDaExcecao(e);
    }
    const int r = AvisarFalhaSalvar(caminho, motivo, titulo);
    if (resposta) *resposta = r;
    return false;
}

}  // namespace

bool GravarJogoSalvo(const FormatoJogoSalvo& formato, const QString& caminho, const PreencherJogo& preencher,
                     int* resposta) {
    return Gravar(
        [&] {
            return MontarJogoSalvo(formato.assinatura, formato.elementos, caminho, plat::Current().clock->Now(),
                                   preencher)
                .Encode();
        },
        caminho, formato.tituloMensagens, resposta);
}

bool GravarElementos(const plat::JogoSalvo& elementos, const QString& caminho, const QString& titulo, int* resposta) {
    return Gravar([&] { return elementos.Encode(); }, caminho, titulo, resposta);
}

bool SalvarJogo(const FormatoJogoSalvo& formato, EstadoJogoSalvo& estado, const PreencherJogo& preencher,
                int* resposta) {
    if (GravarJogoSalvo(formato, estado.ArquivoAtual, preencher, resposta)) {
        estado.Alterado = false;
        return true;
    }
    // The game is not lost: it stays marked as changed, and callers learn that no save took place.
    estado.NomeDefinido = false;
    return false;
}

void ComandoSalvar(const FormatoJogoSalvo& formato, EstadoJogoSalvo& estado, JanelaJogoSalvo& janela,
                   const PreencherJogo& preencher, int* resposta) {
    if (estado.ArquivoAtual.isEmpty())
        ComandoSalvarComo(formato, estado, janela, preencher, resposta);
    else
        SalvarJogo(formato, estado, preencher, resposta);
}

void ComandoSalvarComo(const FormatoJogoSalvo& formato, EstadoJogoSalvo& estado, JanelaJogoSalvo& janela,
                       const PreencherJogo& preencher, int* resposta) {
    const QString caminho = NomeSalvar(formato, janela, estado.ArquivoAtual);
    estado.NomeDefinido = !caminho.isEmpty();
    if (!estado.NomeDefinido) return;
    if (!GravarJogoSalvo(formato, caminho, preencher, resposta)) {
        estado.NomeDefinido = false;
        return;
    }
    estado.Alterado = false;
    estado.ArquivoAtual = caminho;
    if (QWidget* w = janela.Janela(); w && formato.tituloComArquivo) w->setWindowTitle(formato.tituloComArquivo(caminho));
    janela.GravarRecentes();
}

CaminhoJogo ExaminarCaminho(const QString& caminho) {
    const QFileInfo info(caminho);
    if (info.isFile()) return CaminhoJogo::Arquivo;
    if (info.exists()) return CaminhoJogo::NaoRegular;
    // A name whose bytes were not UTF-8 reached us with replacement characters in their place.
    return caminho.contains(QChar::ReplacementCharacter) ? CaminhoJogo::NomeInvalido : CaminhoJogo::Ausente;
}

int PerguntaSalvar(const QString& titulo) {
    return plat::MsgBox(QStringLiteral("Você deseja salvar as alterações?"), plat::vbQuestion | plat::vbYesNoCancel,
                        titulo);
}

bool SeguirResposta(int resposta, bool& nomeDefinido, const std::function<void()>& salvar) {
    if (resposta == plat::vbCancel) return false;
    if (resposta == plat::vbYes) {
        nomeDefinido = true;
        salvar();
        return nomeDefinido;
    }
    return true;
}

int ArquivoNaoLocalizado(const QString& caminho) {
    return plat::MsgBox(u'\'' + caminho + QStringLiteral("'\r\rNão foi possível localizar o arquivo solicitado!"),
                        plat::vbInformation | plat::vbOKOnly, QStringLiteral("Abrir"));
}

}  // namespace ctl
