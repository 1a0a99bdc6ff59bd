// File types of a program registered with the desktop, and the file named on its command line.
#pragma once

#include <QList>
#include <QString>

namespace ModuloAssociar {

// Registers files ending in "." + extensao as a type of the program at comando (its path), for this
// user: a shared-mime-info package and a desktop entry under the XDG data home. Writes only what is
// not already current, never touches the user's default applications and shows no message; false
// when a file could not be written or an argument cannot name a type. The icon reference has no
// meaning for a Linux executable and is accepted for the callers' sake only.
bool AssociarExtensao(const QString& extensao, const QString& descricao, const QString& comando,
                      const QString& icone);

// One file type of a program; `icone` is the program's own picture of its documents (a PNG resource,
// read at 48 x 48 with an icon file of the same name for the small sizes), or "" for none.
struct TipoArquivo {
    QString extensao;
    QString descricao;
    QString icone;
};

// Registers all of a program's file types at once, as AssociarExtensao does one, and installs in the user's
// hicolor icon theme the program's icon (`iconePrograma`, a picture as above, or "") and each type's, in PNG
// sizes 16 to 48, naming them in the desktop entry and the type descriptions. Each cache tool is started
// once, and not waited for.
bool AssociarExtensoes(const QList<TipoArquivo>& tipos, const QString& comando, const QString& iconePrograma);

// The path with every part that exists spelled as the file system stores it; a name that differs
// only in case is matched when exactly one entry fits. Parts from the first missing one on stay as given.
QString NomeLongo(const QString& caminho);

// The file named by the program's first argument (without a surrounding pair of double quotes),
// absolute and spelled as stored; "" without arguments.
QString ArquivoDaLinhaDeComando();

}  // namespace ModuloAssociar
