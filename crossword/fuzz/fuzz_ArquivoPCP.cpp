// Arbitrary bytes as custom-game files: the reader never fails unchecked, and what it accepts writes back the same.
#include <cstdint>
#include <cstdlib>

#include "crossword/ArquivoPCP.h"
#include "crossword/ArquivoRuvuzeze.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zadorira;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LeituraPCP leitura = LerPCP(bytes);
    if (leitura.erro != ErroPCP::Nenhum) {
        if (leitura.erro == ErroPCP::Ilegivel) std::abort();  // only a file that cannot be opened is unreadable
        return 0;
    }
    for (const LinhaPersonalizada& linha : leitura.tabela) {
        for (const QString& campo : linha)
            if (campo.contains(u'\r') || campo.contains(u'\n')) std::abort();
        // The editor keeps only the alphabet's capitals of a word.
        for (const QChar c : LimparPalavra(linha[0]))
            if (!LetraDoAlfabeto(c) || TeclaPalavra(c) != c) std::abort();
    }
    // Saving what was opened and opening it again gives the same file.
    const QByteArray escrito = EscreverPCP(leitura.tabela);
    const LeituraPCP relida = LerPCP(escrito);
    if (relida.erro != ErroPCP::Nenhum || EscreverPCP(relida.tabela) != escrito) std::abort();
    return 0;
}
