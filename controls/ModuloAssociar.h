// File types of a program registered with the desktop, and the file named on its command line.
#pragma once

#include <QList>
#include <QString>

namespace ModuloAssociar {

// Registers files ending in "." + extensao as a type of the program at comando (its path), for this
// user, as AssociarExtensoes does with this one type: `icone` is the type's picture and `iconePrograma`
// the program's (pictures as below, or "" for none).
bool AssociarExtensao(const QString& extensao, const QString& descricao, const QString& comando,
                      const QString& icone, const QString& iconePrograma = QString());

// One file type of a program; `icone` is the program's own picture of its documents (a PNG resource,
// read at 48 x 48 with an icon file of the same name for the small sizes), or "" for none.
struct TipoArquivo {
    QString extensao;
    QString descricao;
    QString icone;
};

// Registers all of a program's file types at once for this user: a shared-mime-info package per type and one
// desktop entry, hidden from the menu, under the XDG data home, and in the user's hicolor icon theme the
// program's icon (`iconePrograma`, a picture as above, or "") and each type's, in PNG sizes 16 to 48, named in
// the entry and the packages. Writes only what is not already current, never touches the user's default
// applications and shows no message; false when a file could not be written or an extension cannot name a
// type. Each cache tool is started once, and not waited for. An installed program has its types from the
// install, and nothing is written.
bool AssociarExtensoes(const QList<TipoArquivo>& tipos, const QString& comando, const QString& iconePrograma);

// The names the registration and the install share: the program's MIME type of an extension, its icon's name
// in the theme, and the program's own icon name.
QString TipoMime(const QString& comando, const QString& extensao);
QString IconeDoTipo(const QString& comando, const QString& extensao);
QString IconeDoPrograma(const QString& comando);

// The type description that names `icone` ("" for none) as the type's icon.
QByteArray PacoteMime(const QString& tipo, const QString& extensao, const QString& descricao, const QString& icone);

// Writes the picture as `nome` into the hicolor theme under `dados` (a data folder: dados/icons/hicolor/...), in
// `contexto` ("apps" or "mimetypes"), at every size from 16 to 48; *mudou tells whether a file changed.
bool InstalarIcone(const QString& dados, const QString& contexto, const QString& nome, const QString& figura,
                   bool* mudou);

// The path with every part that exists spelled as the file system stores it; a name that differs
// only in case is matched when exactly one entry fits. Parts from the first missing one on stay as given.
QString NomeLongo(const QString& caminho);

// The file named by the program's first argument (without a surrounding pair of double quotes),
// absolute and spelled as stored; "" without arguments.
QString ArquivoDaLinhaDeComando();

}  // namespace ModuloAssociar
