// The binary workbook file (.xls) reader: values through FreeXL, sheets and formats from our own record reader.
#pragma once

#include <QByteArray>
#include <QString>

namespace plat::xl {

class Workbook;

// Files larger than this are refused before anything is read.
inline constexpr qint64 kMaxXlsBytes = 64LL * 1024 * 1024;

// Fills a fresh workbook from the file; raises plat::Error (53 when it is missing, 321 when it cannot
// be read) with a description, and leaves the workbook without sheets then.
void ReadXls(const QString& path, Workbook& book);
// The same from the file's bytes, already read.
void ReadXlsData(const QByteArray& bytes, Workbook& book);

}  // namespace plat::xl
