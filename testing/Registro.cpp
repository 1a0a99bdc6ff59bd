// Checks of a program's file-type registration under the fake shell's data home.
#include "testing/Registro.h"

#include <QFileInfo>
#include <QImage>

#include "platform/ArquivoPequeno.h"

namespace plat::testing {

QString FaltaNoRegistro(const FakeShell& shell, const QString& extensao) {
    const QString programa = shell.executableName.toLower();
    const QString dados = shell.DataHome();
    const QString icone = "application-x-" + programa + "-" + extensao;
    const QString pacote = dados + "/mime/packages/orlimquarvenich-" + programa + "-" + extensao + ".xml";
    const QByteArray xml = LerArquivoPequeno(pacote, 1 << 20).bytes;
    if (!xml.contains(QString("<icon name=\"%1\"/>").arg(icone).toUtf8())) return "no icon in " + pacote;
    for (const int lado : {16, 32, 48}) {
        const QString png = dados + QString("/icons/hicolor/%1x%1/mimetypes/").arg(lado) + icone + ".png";
        if (QImage(png).size() != QSize(lado, lado)) return "no " + png;
        const QString app = dados + QString("/icons/hicolor/%1x%1/apps/orlimquarvenich-").arg(lado) + programa + ".png";
        if (QImage(app).size() != QSize(lado, lado)) return "no " + app;
    }
    const QByteArray entrada =
        LerArquivoPequeno(dados + "/applications/orlimquarvenich-" + programa + ".desktop", 1 << 20).bytes;
    if (!entrada.contains("\nIcon=orlimquarvenich-" + programa.toUtf8() + "\n")) return "no Icon in the entry";
    if (shell.ran.empty() || shell.ran.front().front() != "update-mime-database") return "the mime cache was not refreshed";
    return {};
}

}  // namespace plat::testing
