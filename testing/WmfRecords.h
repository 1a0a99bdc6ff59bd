// The records of a placeable Windows metafile, as tests read them back.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace plat::testing {

struct WmfRecord {
    std::uint16_t function;
    QByteArray params;
    qsizetype offset;  // where the record starts in the file
};

// The records after the placeable and metafile headers, up to the end record or the first damaged size.
std::vector<WmfRecord> ReadWmfRecords(const QByteArray& placeable);

// The records of one function, in order.
std::vector<WmfRecord> OnlyWmfRecords(const std::vector<WmfRecord>& all, std::uint16_t function);

}  // namespace plat::testing
