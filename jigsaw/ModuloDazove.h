// What the jigsaw asks of the system beside its windows: the temporary folder and the long form of a file name.
#pragma once

#include <QString>

namespace dazove {

// The system's temporary folder, ending in "/".
QString PastaTemporaria();
// The path with each part spelled as the file system stores it.
QString NomeLongo(const QString& caminho);

}  // namespace dazove
