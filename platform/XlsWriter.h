// The binary workbook file (.xls) writer: the whole workbook in one compound document.
#pragma once

#include <QByteArray>

namespace plat::xl {

class Workbook;

// The file's bytes: a compound document holding the workbook stream of every sheet.
QByteArray WriteXls(const Workbook& book);

}  // namespace plat::xl
