// Reading placeable Windows metafiles back in tests.
#include "testing/WmfRecords.h"

#include "platform/Binary.h"
#include "platform/MetafileRecords.h"

namespace plat::testing {

std::vector<WmfRecord> ReadWmfRecords(const QByteArray& placeable) {
    std::vector<WmfRecord> out;
    qsizetype at = mf::kPlaceableSize + mf::kWmfHeaderSize;
    while (at + 6 <= placeable.size()) {
        BinaryReader r(placeable, at);
        std::uint32_t words = 0;
        std::uint16_t fn = 0;
        r.U32(words);
        r.U16(fn);
        if (words < 3) break;
        out.push_back({fn, placeable.mid(at + 6, static_cast<qsizetype>(words) * 2 - 6), at});
        at += static_cast<qsizetype>(words) * 2;
    }
    return out;
}

std::vector<WmfRecord> OnlyWmfRecords(const std::vector<WmfRecord>& all, std::uint16_t function) {
    std::vector<WmfRecord> out;
    for (const auto& r : all)
        if (r.function == function) out.push_back(r);
    return out;
}

}  // namespace plat::testing
