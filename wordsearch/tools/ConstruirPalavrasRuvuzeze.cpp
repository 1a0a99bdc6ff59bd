// Builds a word search word file from its UTF-8 list, refusing a list with a word that breaks the rules or the order.
#include <QCoreApplication>
#include <QTextStream>

#include "controls/tools/TabelaPalavras.h"
#include "platform/ArquivoPequeno.h"
#include "wordsearch/ArquivoCP.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream erro(stderr);
    const QStringList argumentos = app.arguments().mid(1);
    bool numero = true;
    const long minimo = argumentos.size() == 3 ? argumentos[2].toLong(&numero) : 1;
    if ((argumentos.size() != 2 && argumentos.size() != 3) || !numero) {
        erro << "uso: ConstruirPalavrasRuvuzeze <lista.txt> <arquivo.CP> [mínimo de palavras]\n";
        return 2;
    }
    const QString lista = argumentos[0];
    const plat::ArquivoLido entrada = plat::LerArquivoPequeno(lista, plat::kLimiteTexto);
    if (!entrada.Ok()) {
        erro << lista << ": " << entrada.erro << "\n";
        return 1;
    }
    ctl::tabela::Regras regras;
    regras.comDicas = false;
    const auto r = ctl::tabela::LerTabela(QString::fromUtf8(entrada.bytes), regras);
    QStringList erros = r.erros;
    QStringList palavras;
    for (const auto& registro : r.registros) palavras << registro.palavra;
    // The editor and the dialogs show lists in this order, so the file keeps it.
    for (qsizetype i = 1; i < palavras.size(); ++i)
        if (ctl::CompararPortugues(palavras[i - 1], palavras[i]) >= 0)
            erros << QStringLiteral("fora da ordem: %1 antes de %2").arg(palavras[i - 1], palavras[i]);
    if (palavras.size() < minimo) erros << QStringLiteral("%1 palavras, o mínimo é %2").arg(palavras.size()).arg(minimo);
    if (palavras.size() > ruvuzeze::MaximoPalavrasCP)
        erros << QStringLiteral("%1 palavras, o máximo é %2").arg(palavras.size()).arg(ruvuzeze::MaximoPalavrasCP);
    for (const QString& e : erros) erro << lista << ": " << e << "\n";
    if (!erros.isEmpty()) return 1;
    QString falha;
    if (!ruvuzeze::SalvarArquivoCP(argumentos[1], palavras, &falha)) {
        erro << argumentos[1] << ": " << falha << "\n";
        return 1;
    }
    return 0;
}
