// The word-list backup and restore commands: file dialogs, the archiver and the swap of the restored list.
#include "crossword/BackupRuvuzeze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "crossword/ConfiguracaoZadorira.h"
#include "controls/CommonDialogCls.h"
#include "controls/DodorivuzCtl.h"
#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/EditarRuvuzeze.h"
#include "platform/ArquivoPequeno.h"
#include "platform/MotivoErro.h"
#include "platform/Records.h"
#include "platform/Services.h"

namespace zadorira {

const char* const ChaveSenhaBackup = "Senha do Backup";
const char* const SenhaBackupPadrao = "Zadorira-Backup!";

namespace {

const QChar CR(13);
const QString& Titulo = TituloPrograma;

void Repintar(QWidget* janela) {
    if (janela) janela->repaint();
}

std::filesystem::path Caminho(const QString& caminho) { return std::filesystem::path(QFile::encodeName(caminho).toStdString()); }

QString TextoDoErro(int numero) { return plat::MotivoDoErro(numero); }

// Why an existing backup could not be replaced, or nothing when it can.
QString MotivoNaoSubstituivel(const QString& destino) {
    const QFileInfo info(destino);
    if (!info.exists()) return {};
    if (info.isDir()) return TextoDoErro(EISDIR);
    if (!QFileInfo(info.absolutePath()).isWritable()) return TextoDoErro(EACCES);
    return {};
}

// A name beside the word file that nothing uses, for the restore to write to.
QString NomeTemporario(const QString& arquivo, QString& motivo) {
    QTemporaryFile reserva(arquivo + QStringLiteral(".XXXXXX"));
    if (!reserva.open()) {
        motivo = TextoDoErro(errno ? errno : EIO);
        return {};
    }
    // The archiver asks before replacing a file, so the name is handed over free.
    return reserva.fileName();
}

}  // namespace

QString SenhaBackup() {
    try {
        return plat::GetSetting(QStringLiteral("Zambrix Zoz"), Titulo, QString::fromLatin1(ChaveSenhaBackup),
                                QString::fromLatin1(SenhaBackupPadrao));
    } catch (const plat::Error&) {
        return QString::fromLatin1(SenhaBackupPadrao);
    }
}

QString NomeBackupPadrao() { return "Backup do " + Titulo; }

QString FiltroBackup() { return "Backup do " + Titulo + " (*.pcb)|*.pcb"; }

void menuEditarRuvuzezeExportar_Click(CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador, QWidget* janela) {
    const QString titulo = QStringLiteral("Exportar");
    const QString destino =
        dialogo.GetSaveName(QStringLiteral("Exportar arquivo de palavras"), FiltroBackup(), QStringLiteral("pcb"), NomeBackupPadrao(), janela);
    if (destino.isEmpty()) return;
    Repintar(janela);
    // The archiver writes beside an older backup and renames over it, so the old one stays until the new one is whole.
    if (const QString motivo = MotivoNaoSubstituivel(destino); !motivo.isEmpty()) {
        plat::MsgBox(destino + QString(2, CR) + "Não foi possível substituir o arquivo acima!" + QString(2, CR) + motivo,
                     plat::vbOKOnly | plat::vbExclamation, titulo);
        return;
    }
    Ampulheta ampulheta;
    try {
        arquivador.Compactar(CaminhoArquivoRuvuzeze(), destino, SenhaBackup());
    } catch (const plat::Error& erro) {
        ampulheta.Restaurar();
        plat::MsgBox("Não foi possível exportar as palavras!" + QString(2, CR) + erro.Description(),
                     plat::vbOKOnly | plat::vbExclamation, titulo);
    }
}

void menuEditarRuvuzezeImportar_Click(ZadoriraModulo& modulo, CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador,
                                      QWidget* janela) {
    const QString titulo = QStringLiteral("Importar");
    if (plat::MsgBox("Todas as palavras existentes serão substituidas!" + QString(2, CR) + "Deseja continuar?",
                     plat::vbYesNo | plat::vbQuestion, titulo) != plat::vbYes)
        return;
    const QString origem =
        dialogo.GetOpenName(QStringLiteral("Importar arquivo de palavras"), FiltroBackup(), NomeBackupPadrao(), janela);
    if (origem.isEmpty()) return;
    Repintar(janela);

    const QString arquivo = CaminhoGravavelRuvuzeze();
    const auto naoSubstituiu = [&](const QString& motivo) {
        plat::MsgBox("Não foi possível substituir o arquivo!" + QString(2, CR) + motivo, plat::vbOKOnly | plat::vbExclamation,
                     titulo);
    };
    QString motivo;
    const QString temporario = NomeTemporario(arquivo, motivo);
    if (temporario.isEmpty()) {
        naoSubstituiu(motivo);
        return;
    }

    // The current list stays in place until the backup has come back whole.
    bool restaurado = false;
    {
        Ampulheta ampulheta;
        try {
            restaurado = arquivador.Descompactar(origem, temporario, SenhaBackup());
        } catch (const plat::Error& erro) {
            QFile::remove(temporario);
            ampulheta.Restaurar();
            plat::MsgBox("Não foi possível importar as palavras!" + QString(2, CR) + erro.Description(),
                         plat::vbOKOnly | plat::vbExclamation, titulo);
            return;
        }
    }
    if (!restaurado) {
        QFile::remove(temporario);
        return;
    }
    // The archive has no checksum: what came back must at least be a word file before it replaces the list.
    const plat::ArquivoLido restaurada =
        plat::LerArquivoPequeno(temporario, qint64(MaximoRegistros) * plat::PalavraComDicas::TamanhoRegistro);
    if (!restaurada.Ok() || !ConteudoRuvuzezeValido(restaurada.bytes)) {
        QFile::remove(temporario);
        plat::MsgBox("Não foi possível importar as palavras!" + QString(2, CR) + QStringLiteral("O arquivo de backup está danificado."),
                     plat::vbOKOnly | plat::vbExclamation, titulo);
        return;
    }
    std::error_code erro;
    std::filesystem::rename(Caminho(temporario), Caminho(arquivo), erro);
    if (erro) {
        QFile::remove(temporario);
        naoSubstituiu(plat::MotivoDaExcecao(std::system_error(erro)));
        return;
    }

    plat::MsgBox(QStringLiteral("As palavras foram importadas com sucesso!"), plat::vbOKOnly | plat::vbInformation, titulo);
    menuEditarRuvuzezeEditar_Click(modulo, janela);
}

}  // namespace zadorira
