// Arbitrary bytes as the settings file: parsing never fails, and the text it writes back reads back the same.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using plat::SettingsStore;
    // The store decodes its file this way before parsing it.
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingsStore::Document lido = SettingsStore::Parse(texto);
    for (const SettingsStore::Section& s : lido.sections) {
        if (s.entries.size() != static_cast<size_t>(s.index.size())) std::abort();
        for (const auto& [chave, valor] : s.entries)
            if (chave.isEmpty()) std::abort();
    }
    if (lido.sections.size() != static_cast<size_t>(lido.index.size())) std::abort();
    // Writing is a fixed point after one pass: what the store writes, it reads as the same document.
    const QString escrito = SettingsStore::Serialize(lido);
    const SettingsStore::Document relido = SettingsStore::Parse(escrito);
    if (SettingsStore::Serialize(relido) != escrito) std::abort();
    for (const SettingsStore::Section& s : relido.sections)
        if (s.entries.empty()) std::abort();
    return 0;
}
