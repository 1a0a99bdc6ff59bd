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
    while (argumentos.size() >= 2 && argumentos[0].startsWith(QStringLiteral("--"))) {
        if (argumentos[0] == QStringLiteral("--letras")) {
            const auto m = QRegularExpression(QStringLiteral("^(\\d{1,2})-(\\d{1,2})$")).match(argumentos[1]);
            if (!m.hasMatch() || m.captured(1).toInt() > m.captured(2).toInt()) {
                erro << "--letras espera MÍNIMO-MÁXIMO, como 3-16\n";
                return 2;
            }
            regras.minimoLetras = m.captured(1).toInt();
            regras.maximoLetras = m.captured(2).toInt();
        } else if (argumentos[0] == QStringLiteral("--outros")) {
            // Only characters a word record can hold.
            for (QChar c : argumentos[1])
                if (!plat::IsCp1252(c) || c.unicode() < 32) {
                    erro << "--outros aceita só caracteres do Windows-1252\n";
                    return 2;
                }
            regras.outrosCaracteres = argumentos[1];
        } else {
            erro << argumentos[0] << ": opção desconhecida\n";
            return 2;
        }
        argumentos = argumentos.mid(2);
    }
    bool numero = true;
    const long minimo = argumentos.size() == 3 ? argumentos[2].toLong(&numero) : 1;
    if ((argumentos.size() != 2 && argumentos.size() != 3) || !numero) {
        erro << "uso: ConstruirPalavras [--letras MÍNIMO-MÁXIMO] [--outros CARACTERES] <tabela.tsv> <arquivo de palavras> [mínimo de palavras]\n";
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
