// Folder spellings looked up on the file system.
#include "platform/Caminhos.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace plat {

namespace {

// The folder's name as stored in `pasta`: the exact one when it exists, else the first that differs only in case.
std::optional<QString> PastaGuardada(const QDir& pasta, const QString& nome) {
    if (nome == u'.' || nome == QStringLiteral("..")) return nome;
    if (QFileInfo(pasta.filePath(nome)).isDir()) return nome;
    const QStringList guardadas =
        pasta.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& guardada : guardadas)
        if (guardada.compare(nome, Qt::CaseInsensitive) == 0) return guardada;
    return std::nullopt;
}

}  // namespace

QString NomeCorreto(const QString& caminho) {
    const qsizetype barra = caminho.lastIndexOf(u'/');
    if (barra < 0) return caminho;
    const QString nome = caminho.mid(barra + 1);
    const QString pastas = caminho.left(barra).trimmed();
    const bool absoluto = barra == 0 || pastas.startsWith(u'/');

    // `real` is where the next folder is looked up, `resultado` the path as it will be handed back.
    QString resultado = absoluto ? QStringLiteral("/") : QString();
    QString real = absoluto ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& parte : pastas.split(u'/', Qt::SkipEmptyParts)) {
        const std::optional<QString> guardada = PastaGuardada(QDir(real), parte);
        if (!guardada) return caminho;
        resultado += *guardada + u'/';
        real = QDir(real).filePath(*guardada);
    }
    return resultado + nome;
}

}  // namespace plat
