// Arbitrary bytes as the settings file: parsing never fails, what it finds is consistent, and writing back what
// was read unchanged gives the same bytes.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using plat::SettingsStore;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingsStore::Document lido = SettingsStore::Parse(bytes);
    if (lido.sections.size() != static_cast<size_t>(lido.index.size())) std::abort();
    for (const SettingsStore::Section& s : lido.sections) {
        if (s.entries.size() != static_cast<size_t>(s.index.size())) std::abort();
        for (const auto& [chave, valor] : s.entries)
            if (chave.isEmpty()) std::abort();
    }
    if (SettingsStore::Serialize(lido) != bytes) std::abort();
    // What it wrote reads back as the same sections and keys.
    const SettingsStore::Document relido = SettingsStore::Parse(SettingsStore::Serialize(lido));
    if (relido.sections.size() != lido.sections.size()) std::abort();
    for (size_t i = 0; i < lido.sections.size(); ++i)
        if (relido.sections[i].entries != lido.sections[i].entries) std::abort();
    return 0;
}
