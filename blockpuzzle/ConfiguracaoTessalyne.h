// The block puzzle's settings: the nine piece colours, the symbol set and the four custom figures.
#pragma once

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace tessalyne {

struct ModTessalyne;

// One setting: its key, the field it fills and its default as stored text.
struct ItemConfiguracao {
    QString chave;
    std::variant<std::int32_t*, std::uint8_t*, QString*> campo;
    QString padrao;
};

// The table in the order the settings are read and written, over the fields of m.
std::vector<ItemConfiguracao> TabelaConfiguracao(ModTessalyne& m);
// LerConfiguracao: the colours back to their defaults, then every key. On a value that does not read: the
// "Erro" message, the section deleted and the program ended; false then, and nothing more may run.
bool LerConfiguracao(ModTessalyne& m);
// SalvarConfiguracao: every key as decimal text; false when the store refused a write.
bool SalvarConfiguracao(ModTessalyne& m);

}  // namespace tessalyne
