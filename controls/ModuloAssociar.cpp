// File types registered for the user through shared-mime-info and desktop entries; the command-line file.
#include "controls/ModuloAssociar.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Picture.h"
#include "platform/Services.h"

namespace ModuloAssociar {

namespace {

// Every file of ours carries the maker's name, so none can clash with a file the user made.
const QString kPrefixo = QStringLiteral("orlimquarvenich-");

bool ExtensaoValida(const QString& extensao) {
    if (extensao.isEmpty()) return false;
    for (const QChar c : extensao) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '+';
        if (!ok) return false;
    }
    return true;
}

// The program's name as a MIME subtype and file-name part: lower case, anything unusual a dash.
QString NomeDoPrograma(const QString& comando) {
    QString nome = QFileInfo(comando).fileName().toLower();
    for (QChar& c : nome) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' || c == '.';
        if (!ok) c = '-';
    }
    return nome;
}

QString SemControles(QString texto) {
    texto.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    return texto;
}

// A desktop entry value: backslash and line breaks escaped so the entry stays one line.
QString EscaparValor(const QString& texto) {
    QString out;
    for (const QChar c : texto) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// The program's path as one quoted Exec argument, whatever characters it holds.
QString ArgumentoExec(const QString& caminho) {
    QString quoted = "\"";
    for (const QChar c : caminho) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return EscaparValor(quoted);
}

QByteArray LerArquivo(const QString& caminho) {
    // Desktop entries and type descriptions are a few lines; anything else reads as absent.
    constexpr qint64 kLimite = 1024 * 1024;
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(caminho, kLimite);
    return lido.Ok() ? lido.bytes : QByteArray();
}

// The types an existing entry of ours already opens, so registering another extension keeps them.
QStringList TiposDaEntrada(const QByteArray& entrada) {
    for (const QByteArray& linha : entrada.split('\n')) {
        if (linha.startsWith("MimeType=")) {
            return QString::fromUtf8(linha.mid(9)).trimmed().split(';', Qt::SkipEmptyParts);
        }
    }
    return {};
}

QByteArray EntradaDesktop(const QString& comando, const QStringList& tipos, const QString& icone = QString()) {
    QString s;
    s += "[Desktop Entry]\n";
    s += "Type=Application\n";
    s += "Name=" + EscaparValor(SemControles(QFileInfo(comando).fileName())) + "\n";
    s += "Exec=" + ArgumentoExec(comando) + " %f\n";
    if (!icone.isEmpty()) s += "Icon=" + icone + "\n";
    s += "MimeType=" + tipos.join(';') + ";\n";
    s += "NoDisplay=true\n";
    s += "Terminal=false\n";
    return s.toUtf8();
}

// Writes the file only when its contents differ; *mudou tells whether it did.
bool Atualizar(const QString& caminho, const QByteArray& conteudo, bool* mudou) {
    *mudou = false;
    if (QFileInfo::exists(caminho) && LerArquivo(caminho) == conteudo) return true;
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath())) return false;
    if (!plat::ReplaceFile(caminho, conteudo)) return false;
    *mudou = true;
    return true;
}

constexpr int kTamanhosIcone[] = {16, 22, 24, 32, 48};

// The picture at each theme size: a drawing of that size when the picture (an icon file holds several) or the
// icon file of the same name beside it has one, else the largest drawing scaled.
QList<QPair<int, QByteArray>> IconesPng(const QString& figura) {
    QList<QImage> desenhadas;
    const QFileInfo info(figura);
    for (const QString& arquivo : {figura, info.path() + "/" + info.completeBaseName() + ".ico"}) {
        for (const QImage& d : plat::ResourceImages(arquivo))
            if (!d.isNull()) desenhadas << d;
        if (desenhadas.isEmpty()) return {};  // no picture at all: the icon file alone is not enough
    }
    QImage grande = desenhadas.front();
    for (const QImage& d : desenhadas)
        if (d.width() > grande.width()) grande = d;
    QList<QPair<int, QByteArray>> icones;
    for (const int lado : kTamanhosIcone) {
        QImage imagem;
        for (const QImage& d : desenhadas)
            if (imagem.isNull() && d.size() == QSize(lado, lado)) imagem = d;
        if (imagem.isNull()) imagem = grande.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QByteArray png = plat::EncodePng(imagem);
        if (png.isEmpty()) return {};
        icones << qMakePair(lado, png);
    }
    return icones;
}

}  // namespace

QByteArray PacoteMime(const QString& tipo, const QString& extensao, const QString& descricao, const QString& icone) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("mime-info");
    w.writeDefaultNamespace("http://www.freedesktop.org/standards/shared-mime-info");
    w.writeStartElement("mime-type");
    w.writeAttribute("type", tipo);
    w.writeTextElement("comment", SemControles(descricao));
    w.writeEmptyElement("glob");
    w.writeAttribute("pattern", "*." + extensao);
    if (!icone.isEmpty()) {
        w.writeEmptyElement("icon");
        w.writeAttribute("name", icone);
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

QString TipoMime(const QString& comando, const QString& extensao) {
    return "application/x-" + NomeDoPrograma(comando) + "-" + extensao.toLower();
}

// The theme's name for a type's icon is the type with its slash as a dash.
QString IconeDoTipo(const QString& comando, const QString& extensao) {
    return TipoMime(comando, extensao).replace('/', '-');
}

QString IconeDoPrograma(const QString& comando) { return kPrefixo + NomeDoPrograma(comando); }

bool InstalarIcone(const QString& dados, const QString& contexto, const QString& nome, const QString& figura,
                   bool* mudou) {
    const QList<QPair<int, QByteArray>> icones = IconesPng(figura);
    if (icones.isEmpty()) return false;
    for (const auto& [lado, png] : icones) {
        const QString caminho =
            dados + QStringLiteral("/icons/hicolor/%1x%1/").arg(lado) + contexto + "/" + nome + ".png";
        bool esta = false;
        if (!Atualizar(caminho, png, &esta)) return false;
        *mudou = *mudou || esta;
    }
    return true;
}

bool AssociarExtensoes(const QList<TipoArquivo>& tipos, const QString& comando, const QString& iconePrograma) {
    plat::Shell& shell = *plat::Current().shell;
    const QString programa = NomeDoPrograma(comando);
    const QString dados = shell.DataHome();
    if (tipos.isEmpty() || programa.isEmpty() || dados.isEmpty()) return false;
    for (const TipoArquivo& t : tipos)
        if (!ExtensaoValida(t.extensao)) return false;
    if (shell.Installed()) return true;

    const QString pastaMime = dados + "/mime";
    const QString pastaAplicativos = dados + "/applications";
    bool ok = true;
    bool mimeMudou = false;
    // The theme folder of the user has no cache to refresh: the desktop reads new icons as they come.
    bool iconesMudaram = false;
    const QString entrada = pastaAplicativos + "/" + kPrefixo + programa + ".desktop";
    QStringList registrados = TiposDaEntrada(LerArquivo(entrada));
    for (const TipoArquivo& t : tipos) {
        const QString tipo = TipoMime(comando, t.extensao);
        QString icone = IconeDoTipo(comando, t.extensao);
        if (t.icone.isEmpty() || !InstalarIcone(dados, "mimetypes", icone, t.icone, &iconesMudaram)) icone.clear();
        const QString pacote = pastaMime + "/packages/" + kPrefixo + programa + "-" + t.extensao.toLower() + ".xml";
        bool mudou = false;
        ok = Atualizar(pacote, PacoteMime(tipo, t.extensao, t.descricao, icone), &mudou) && ok;
        mimeMudou = mimeMudou || mudou;
        if (!registrados.contains(tipo)) registrados << tipo;
    }
    // An entry naming types the desktop cannot know is not written.
    if (!ok) return false;
    QString iconeEntrada = IconeDoPrograma(comando);
    if (iconePrograma.isEmpty() || !InstalarIcone(dados, "apps", iconeEntrada, iconePrograma, &iconesMudaram))
        iconeEntrada.clear();
    bool entradaMudou = false;
    ok = Atualizar(entrada, EntradaDesktop(comando, registrados, iconeEntrada), &entradaMudou) && ok;

    // The desktop reads the caches, not the files; each tool once, and the window does not wait for it.
    if (mimeMudou) shell.StartProgram("update-mime-database", {pastaMime});
    if (entradaMudou) shell.StartProgram("update-desktop-database", {pastaAplicativos});
    return ok;
}

bool AssociarExtensao(const QString& extensao, const QString& descricao, const QString& comando,
                      const QString& icone, const QString& iconePrograma) {
    return AssociarExtensoes({{extensao, descricao, icone}}, comando, iconePrograma);
}

QString NomeLongo(const QString& caminho) {
    if (caminho.isEmpty()) return caminho;
    const QStringList partes = caminho.split('/');
    QStringList saida;
    QString pasta = caminho.startsWith('/') ? QStringLiteral("/") : QDir::currentPath();
    bool existe = true;
    for (const QString& parte : partes) {
        if (!existe || parte.isEmpty() || parte == "." || parte == "..") {
            saida << parte;
            if (existe && parte == "..") pasta = QFileInfo(pasta).absolutePath();
            continue;
        }
        const QStringList nomes =
            QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString achado;
        if (nomes.contains(parte)) {
            achado = parte;
        } else {
            int iguais = 0;
            for (const QString& nome : nomes) {
                if (nome.compare(parte, Qt::CaseInsensitive) == 0) {
                    achado = nome;
                    ++iguais;
                }
            }
            if (iguais != 1) achado.clear();
        }
        if (achado.isEmpty()) {
            existe = false;
            saida << parte;
            continue;
        }
        saida << achado;
        pasta = QDir(pasta).filePath(achado);
    }
    return saida.join('/');
}

QString ArquivoDaLinhaDeComando() {
    const QStringList argumentos = plat::Current().shell->CommandLine();
    if (argumentos.isEmpty()) return {};
    QString caminho = argumentos.front();
    // Only a wrapping pair is the caller's quoting: a Linux file name may itself hold double quotes.
    if (caminho.size() >= 2 && caminho.startsWith('"') && caminho.endsWith('"')) caminho = caminho.mid(1, caminho.size() - 2);
    if (caminho.isEmpty()) return {};
    // A name relative to the folder the program started in must still open after that folder is forgotten.
    return NomeLongo(QDir::current().absoluteFilePath(caminho));
}

}  // namespace ModuloAssociar
