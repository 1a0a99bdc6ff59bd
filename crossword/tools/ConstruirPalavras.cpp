// Builds the word file from the UTF-8 word table, refusing a table with any record that does not fit.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdlib>

#include "crossword/tools/TabelaPalavras.h"
#include "platform/AtomicFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream erro(stderr);
    if (argc != 3 && argc != 4) {
        erro << "uso: ConstruirPalavras <tabela.tsv> <Zadorira.dat> [mínimo de palavras]\n";
        return 2;
    }
    QFile entrada(QString::fromLocal8Bit(argv[1]));
    if (!entrada.open(QIODevice::ReadOnly)) {
        erro << entrada.fileName() << ": " << entrada.errorString() << "\n";
        return 1;
    }
    const auto r = zadorira::tabela::LerTabela(QString::fromUtf8(entrada.readAll()));
    for (const QString& e : r.erros) erro << entrada.fileName() << ": " << e << "\n";
    const long minimo = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 1;
    if (long(r.registros.size()) < minimo) {
        erro << entrada.fileName() << ": " << r.registros.size() << " palavras, o mínimo é " << minimo << "\n";
        return 1;
    }
    if (!r.erros.isEmpty()) return 1;
    QString falha;
    if (!plat::ReplaceFile(QString::fromLocal8Bit(argv[2]), zadorira::tabela::CodificarRegistros(r.registros), &falha)) {
        erro << argv[2] << ": " << falha << "\n";
        return 1;
    }
    return 0;
}
