// Builds a word file from its UTF-8 word table, refusing a table with any record that does not fit.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include "controls/tools/TabelaPalavras.h"
#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream erro(stderr);
    QStringList argumentos = app.arguments().mid(1);
    ctl::tabela::Regras regras;
    if (argumentos.size() >= 2 && argumentos[0] == QStringLiteral("--letras")) {
        const auto m = QRegularExpression(QStringLiteral("^(\\d{1,2})-(\\d{1,2})$")).match(argumentos[1]);
        if (!m.hasMatch() || m.captured(1).toInt() > m.captured(2).toInt()) {
            erro << "--letras espera MÍNIMO-MÁXIMO, como 3-16\n";
            return 2;
        }
        regras = {m.captured(1).toInt(), m.captured(2).toInt()};
        argumentos = argumentos.mid(2);
    }
    bool numero = true;
    const long minimo = argumentos.size() == 3 ? argumentos[2].toLong(&numero) : 1;
    if ((argumentos.size() != 2 && argumentos.size() != 3) || !numero) {
        erro << "uso: ConstruirPalavras [--letras MÍNIMO-MÁXIMO] <tabela.tsv> <arquivo de palavras> [mínimo de palavras]\n";
        return 2;
    }
    const QString tabela = argumentos[0];
    const plat::ArquivoLido entrada = plat::LerArquivoPequeno(tabela, plat::kLimiteTexto);
    if (!entrada.Ok()) {
        erro << tabela << ": " << entrada.erro << "\n";
        return 1;
    }
    const auto r = ctl::tabela::LerTabela(QString::fromUtf8(entrada.bytes), regras);
    for (const QString& e : r.erros) erro << tabela << ": " << e << "\n";
    if (long(r.registros.size()) < minimo) {
        erro << tabela << ": " << r.registros.size() << " palavras, o mínimo é " << minimo << "\n";
        return 1;
    }
    if (!r.erros.isEmpty()) return 1;
    QString falha;
    if (!plat::ReplaceFile(argumentos[1], ctl::tabela::CodificarRegistros(r.registros), &falha)) {
        erro << argumentos[1] << ": " << falha << "\n";
        return 1;
    }
    return 0;
}
