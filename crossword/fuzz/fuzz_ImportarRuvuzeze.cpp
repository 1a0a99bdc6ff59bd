// Arbitrary bytes as a word list to import, UTF-8 or Windows-1252: the import stops or appends, and every record
// it appends holds a word of the alphabet (or blanks) that was not in the file.
#include <cstdint>
#include <cstdlib>

#include <QSet>

#include "crossword/ArquivoRuvuzeze.h"
#include "crossword/Gerador.h"
#include "crossword/ImportarRuvuzeze.h"
#include "platform/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zadorira;
    if (size < 1) return 0;
    // The first byte picks the delimiter among the window's options; the rest is the text file.
    static const char kDelimitadores[] = {';', ',', '\t', ' ', '|'};
    const QChar delimitador = QLatin1Char(kDelimitadores[data[0] % sizeof kDelimitadores]);
    const QByteArray texto(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size) - 1);

    // A word file with two words already in it, the second one also written by the seeds.
    plat::RecordFile arquivo;
    arquivo.PutPalavra(1, {QStringLiteral("CASA"), QStringLiteral("Lar"), QStringLiteral("Morada"), QStringLiteral("Teto")});
    arquivo.PutPalavra(2, {QStringLiteral("AÇÚCAR"), QStringLiteral("Doce"), QStringLiteral("Cana"), QStringLiteral("Sacarose")});
    const int antes = ContarRegistros(arquivo.Length());

    const ResultadoImportacao r = ImportarPalavras(texto, delimitador, arquivo);
    const int depois = ContarRegistros(arquivo.Length());
    if (r.Adicionadas < 0 || r.Adicionadas > r.LinhasLidas || depois != antes + r.Adicionadas) std::abort();
    if (arquivo.Length() != qint64(depois) * TamanhoRegistro) std::abort();
    QSet<QString> palavras;
    for (int i = 1; i <= depois; ++i) {
        const plat::PalavraComDicas p = arquivo.GetPalavra(i);
        const QString palavra = p.Palavra.trimmed();
        // A word part of blanks only passes the checks and lands as a blank record, which the reorganisation
        // after the import drops; at most one, since it then counts as present.
        if (palavra.size() > LimitePalavra || palavras.contains(palavra)) std::abort();
        palavras.insert(palavra);
        for (const QChar c : palavra)
            if (!LetraDoAlfabeto(c)) std::abort();
    }
    (void)ResumoImportacao(r);
    return 0;
}
