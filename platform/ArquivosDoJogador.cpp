// Player's copies of shipped files, decided by the Shell's program and player folders.
#include "platform/ArquivosDoJogador.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Services.h"

namespace plat {

namespace {

// The largest shipped file a program keeps beside itself is a word list of a few hundred kilobytes.
constexpr qint64 kLimiteCopia = 64 * 1024 * 1024;

}  // namespace

Pastas PastasDe(const QString& executavel, const QString& dadosDoUsuario) {
    const QFileInfo programa(executavel);
    const QString nome = programa.fileName();
    const QString dados = programa.absolutePath() + QStringLiteral("/../share/orlimquarvenich/") + nome;
    // The install always makes the data folder, so its presence alone tells an install from the build.
    if (!QFileInfo(dados).isDir()) return {programa.absolutePath(), programa.absolutePath()};
    return {QDir(dados).absolutePath(), dadosDoUsuario + QStringLiteral("/Zambrix Zoz/") + nome};
}

QString ArquivoDoPrograma(const QString& nome) {
    const Shell& shell = *Current().shell;
    const QString doJogador = QDir(shell.PlayerFolder()).filePath(nome);
    if (shell.Installed() && QFileInfo::exists(doJogador)) return doJogador;
    return QDir(shell.ProgramFolder()).filePath(nome);
}

QString ArquivoDoJogador(const QString& nome) {
    const Shell& shell = *Current().shell;
    const QString destino = QDir(shell.PlayerFolder()).filePath(nome);
    if (!shell.Installed()) return destino;
    if (!QDir().mkpath(QFileInfo(destino).absolutePath())) return {};
    const QString enviado = QDir(shell.ProgramFolder()).filePath(nome);
    if (QFileInfo::exists(destino) || !QFileInfo::exists(enviado)) return destino;
    const ArquivoLido lido = LerArquivoPequeno(enviado, kLimiteCopia);
    if (!lido.Ok() || !ReplaceFile(destino, lido.bytes)) return {};
    return destino;
}

QStringList PastasDoPrograma() {
    const Shell& shell = *Current().shell;
    if (!shell.Installed()) return {shell.ProgramFolder()};
    return {shell.PlayerFolder(), shell.ProgramFolder()};
}

}  // namespace plat
