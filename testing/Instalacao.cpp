// An install in a temporary folder, pointed at through the platform's own decision of folders.
#include "testing/Instalacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/ArquivosDoJogador.h"

namespace plat::testing {

namespace {

constexpr QFileDevice::Permissions kLeitura = QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kPasta = kLeitura | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                            QFileDevice::ExeGroup | QFileDevice::ExeOther;

void Copiar(const QString& origem, const QString& destino) {
    if (QFileInfo(origem).isDir()) {
        ASSERT_TRUE(QDir().mkpath(destino)) << destino.toStdString();
        for (const QFileInfo& f : QDir(origem).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            Copiar(f.filePath(), destino + "/" + f.fileName());
        return;
    }
    ASSERT_TRUE(QFile::copy(origem, destino)) << origem.toStdString();
}

// Every entry under `raiz`, the deepest first, so that a folder's permissions change after its contents'.
QStringList Entradas(const QString& raiz) {
    QStringList todas;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) todas << it.next();
    std::sort(todas.begin(), todas.end(), std::greater<>());
    return todas << raiz;
}

}  // namespace

Instalacao::Instalacao(FakeShell& shell, const QString& programa, const QStringList& enviados)
    : prefixo_(shell.Root() + "/prefixo") {
    const QString executavel = prefixo_ + "/bin/" + programa;
    const QString dados = prefixo_ + "/share/orlimquarvenich/" + programa;
    EXPECT_TRUE(QDir().mkpath(prefixo_ + "/bin") && QDir().mkpath(dados));
    QFile arquivo(executavel);
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const QString construido = QCoreApplication::applicationDirPath() + "/../bin/";
    for (const QString& nome : enviados) Copiar(construido + nome, dados + "/" + nome);

    const Pastas pastas = PastasDe(executavel, shell.DataHome());
    shell.programFolder = pastas.programa;
    shell.playerFolder = pastas.jogador;
    shell.executableName = programa;
    for (const QString& e : Entradas(prefixo_))
        QFile::setPermissions(e, QFileInfo(e).isDir() ? kPasta : kLeitura);
}

Instalacao::~Instalacao() {
    // Writable again, so that the temporary folder can go.
    const QStringList todas = Entradas(prefixo_);
    for (auto it = todas.rbegin(); it != todas.rend(); ++it)
        QFile::setPermissions(*it, QFileInfo(*it).permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

QString Instalacao::Listagem() const {
    QStringList linhas;
    for (const QString& e : Entradas(prefixo_)) {
        const QFileInfo f(e);
        linhas << QStringLiteral("%1 %2 %3 %4")
                      .arg(e)
                      .arg(f.size())
                      .arg(f.lastModified().toMSecsSinceEpoch())
                      .arg(static_cast<int>(f.permissions()), 0, 16);
    }
    return linhas.join('\n');
}

}  // namespace plat::testing
