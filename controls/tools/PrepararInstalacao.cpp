// Writes what an install puts in share/ for one program: its menu entry, its icons and its file types' packages.
// PrepararInstalacao <share> <program> <name> <generic name> <comment> <categories, by commas> <icon>
//                    [<ext> <description> <icon>]...
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "controls/ModuloAssociar.h"
#include "platform/AtomicFile.h"

namespace {

int Falhar(const QString& texto) {
    std::fprintf(stderr, "PrepararInstalacao: %s\n", qPrintable(texto));
    return 1;
}

bool Gravar(const QString& caminho, const QByteArray& bytes) {
    return QDir().mkpath(QFileInfo(caminho).absolutePath()) && plat::ReplaceFile(caminho, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 8 || (a.size() - 8) % 3 != 0) return Falhar("wrong arguments");
    const QString share = a[1], programa = a[2];
    bool mudou = false;
    if (!ModuloAssociar::InstalarIcone(share, "apps", ModuloAssociar::IconeDoPrograma(programa), a[7], &mudou))
        return Falhar("no icon in " + a[7]);

    QStringList tipos;
    for (int i = 8; i < a.size(); i += 3) {
        const QString& extensao = a[i];
        const QString tipo = ModuloAssociar::TipoMime(programa, extensao);
        const QString icone = ModuloAssociar::IconeDoTipo(programa, extensao);
        if (!ModuloAssociar::InstalarIcone(share, "mimetypes", icone, a[i + 2], &mudou))
            return Falhar("no icon in " + a[i + 2]);
        const QString pacote = share + "/mime/packages/" + ModuloAssociar::IconeDoPrograma(programa) + "-" +
                               extensao.toLower() + ".xml";
        if (!Gravar(pacote, ModuloAssociar::PacoteMime(tipo, extensao, a[i + 1], icone)))
            return Falhar("cannot write " + pacote);
        tipos << tipo;
    }

    // The installed program is found on the PATH, wherever the install went.
    QString entrada = "[Desktop Entry]\nType=Application\n";
    entrada += "Name=" + a[3] + "\nGenericName=" + a[4] + "\nComment=" + a[5] + "\n";
    entrada += "Exec=" + programa + (tipos.isEmpty() ? QString() : QStringLiteral(" %f")) + "\n";
    entrada += "Icon=" + ModuloAssociar::IconeDoPrograma(programa) + "\n";
    if (!tipos.isEmpty()) entrada += "MimeType=" + tipos.join(';') + ";\n";
    entrada += "Categories=" + QString(a[6]).replace(',', ';') + ";\nTerminal=false\n";
    const QString arquivo = share + "/applications/" + ModuloAssociar::IconeDoPrograma(programa) + ".desktop";
    if (!Gravar(arquivo, entrada.toUtf8())) return Falhar("cannot write " + arquivo);
    return 0;
}
