// The temporary folder and long file names, from the Shell service and the shared association module.
#include "jigsaw/ModuloDazove.h"

#include "controls/ModuloAssociar.h"
#include "platform/Services.h"

namespace dazove {

QString PastaTemporaria() {
    QString pasta = plat::Current().shell->TempFolder();
    if (!pasta.endsWith('/')) pasta += '/';
    return pasta;
}

QString NomeLongo(const QString& caminho) { return ModuloAssociar::NomeLongo(caminho); }

}  // namespace dazove
