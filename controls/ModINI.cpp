// Reading one value of an INI file.
#include "controls/ModINI.h"

#include <QFile>
#include <QStringList>

#include "platform/ArquivoPequeno.h"
#include "platform/Cp1252.h"

namespace ModINI {

namespace {

// The runtime's profile buffer held 1024 characters with its terminator.
constexpr qsizetype kLimite = 1023;

QString SemBrancosFinais(QString texto) {
    while (texto.endsWith(' ')) texto.chop(1);
    return texto;
}

QString SemAspas(const QString& valor) {
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front()) {
        return valor.mid(1, valor.size() - 2);
    }
    return valor;
}

}  // namespace

QString LerINI(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao) {
    // A file that cannot be read, is not a file or is too big for an INI file reads as one without the key.
    const plat::ArquivoLido lido = plat::LerArquivoPequeno(arquivo, plat::kLimiteTexto);
    if (!lido.Ok()) return SemBrancosFinais(padrao).left(kLimite);
    return LerINIDeConteudo(lido.bytes, secao, chave, padrao);
}

QString LerINIDeConteudo(QByteArrayView conteudo, const QString& secao, const QString& chave, const QString& padrao) {
    const QString semValor = SemBrancosFinais(padrao).left(kLimite);
    // CR LF, CR and LF all end a line; a plain replace keeps the regular-expression engine out of start-up.
    QString texto = plat::FromCp1252(conteudo);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList linhas = texto.split(QLatin1Char('\n'));

    bool naSecao = false;
    for (const QString& linha : linhas) {
        const QString t = linha.trimmed();
        if (t.startsWith('[')) {
            // Only the first section of that name counts.
            if (naSecao) break;
            const qsizetype fim = t.indexOf(']');
            const QString nome = (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
            naSecao = nome.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao || t.startsWith(';')) continue;
        const qsizetype igual = t.indexOf('=');
        if (igual < 0) continue;
        if (t.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0) continue;
        return SemAspas(t.mid(igual + 1).trimmed()).left(kLimite);
    }
    return semValor;
}

}  // namespace ModINI
