// Arbitrary bytes as archives for the restore's decoder, and as sources that must come back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "controls/DodorivuzFormato.h"

namespace {

// The first byte picks the password and the passes; the rest is the archive or the source.
const std::string kSenha = "chave";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string senha = (data[0] & 1) ? kSenha : std::string();
    const int passes = ((data[0] >> 1) & 7) + 1;
    const ctl::Bytes corpo(data + 1, data + size);
    ctl::EstadoRC4 rc4;
    try {
        (void)ctl::DescompactarBytes(corpo, senha, rc4);
    } catch (const ctl::ErroDodorivuz&) {
    }
    // Every source must survive its own archive.
    const ctl::Bytes arquivo = ctl::CompactarBytes(corpo, senha, passes, rc4);
    const std::optional<ctl::Bytes> volta = ctl::DescompactarBytes(arquivo, senha, rc4);
    if (!volta || *volta != corpo) std::abort();
    return 0;
}
