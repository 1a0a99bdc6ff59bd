// Arbitrary bytes as custom-board files: every record reads as a cross board, the counts stay in range, and
// writing and deleting records keep the rest of the file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "solo/pegsolitaire/ArquivoPinolo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pinolo;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int registros = RegistrosInteiros(bytes);
    if (registros < 0 || registros > MaxRegistros || PosicaoRegistro(registros) > bytes.size()) std::abort();
    // The stored counts come from the settings: take them from the first bytes too.
    const int total = size > 0 ? static_cast<std::int8_t>(data[0]) : -1;
    const int atual = size > 1 ? static_cast<std::int8_t>(data[1]) : 0;
    if (registros > 0) {
        const Contagem c = ContagemInicial(total, atual, registros);
        if (c.PersTotal < 0 || c.PersTotal >= registros || c.PersAtual < 0 || c.PersAtual > c.PersTotal) std::abort();
    }
    for (int k = -1; k <= MaxRegistros; ++k) {
        const Registro r = LerRegistro(bytes, k);
        for (int c = -1; c <= 9; ++c)
            for (int l = -1; l <= 9; ++l) {
                const std::uint8_t v = r.casas(c, l);
                const bool dentro = k >= 0 && k < registros;
                if (v > Pedra || (v != SemFuro) != (dentro && NaCruz(c, l))) std::abort();
            }
        if (r.nome.size() > TamanhoNome) std::abort();
        // The board plays: jumps and the end test stay inside the block.
        (void)ExisteJogada(r.casas);
        (void)MensagemFim(ContarPedras(r.casas));
    }
    if (registros == 0) return 0;
    QByteArray copia = bytes;
    const Registro primeiro = LerRegistro(bytes, 0);
    GravarRegistro(copia, registros - 1, primeiro.nome, primeiro.casas);
    if (copia.size() != bytes.size() || LerRegistro(copia, registros - 1).casas != primeiro.casas) std::abort();
    const QByteArray antes = copia;
    ExcluirRegistro(copia, 0, registros - 1);
    if (copia.size() != antes.size()) std::abort();
    if (registros > 1 && std::memcmp(copia.constData(), antes.constData() + TamanhoRegistro, TamanhoRegistro) != 0)
        std::abort();
    // The old last record stays past the count.
    if (std::memcmp(copia.constData() + PosicaoRegistro(registros - 1), antes.constData() + PosicaoRegistro(registros - 1),
                    TamanhoRegistro) != 0)
        std::abort();
    return 0;
}
