// Fixed-length record codec and the in-memory record file with atomic saving.
#include "platform/Records.h"

#include <QFile>

#include <algorithm>
#include <utility>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Runtime.h"

namespace plat {

QString FixedText(QStringView text, int width) {
    QString out = text.left(width).toString();
    if (out.size() < width) out += QString(width - out.size(), u' ');
    return out;
}

QByteArray FixedBytes(QStringView text, int width) {
    QByteArray out = ToCp1252(text).left(width);
    if (out.size() < width) out += QByteArray(width - out.size(), ' ');
    return out;
}

QByteArray PalavraComDicas::Encode() const {
    return FixedBytes(Palavra, TamanhoCampo) + FixedBytes(Dica1, TamanhoCampo) + FixedBytes(Dica2, TamanhoCampo) +
           FixedBytes(Dica3, TamanhoCampo);
}

PalavraComDicas PalavraComDicas::Decode(QByteArrayView record) {
    const QString text = FixedText(FromCp1252(record.first(std::min<qsizetype>(record.size(), TamanhoRegistro))), TamanhoRegistro);
    const auto field = [&](int k) { return text.mid(k * TamanhoCampo, TamanhoCampo); };
    return {field(0), field(1), field(2), field(3)};
}

bool PalavraComDicas::EmBranco() const { return Trim(Palavra).isEmpty(); }

RecordFile::RecordFile(int recordLength) : recordLength_(recordLength < 1 ? 1 : recordLength) {}

RecordFile RecordFile::Open(const QString& path, int recordLength, bool createMissing) {
    RecordFile records(recordLength);
    ArquivoLido lido = LerArquivoPequeno(path, kMaxBytes);
    if (lido.falha == ArquivoLido::Falha::NaoExiste) {
        if (createMissing) return records;
        throw RuntimeError(errFileNotFound, path);
    }
    if (!lido.Ok()) throw RuntimeError(errPathFileAccess, path + QStringLiteral(": ") + lido.erro);
    records.bytes_ = std::move(lido.bytes);
    return records;
}

RecordFile RecordFile::FromBytes(QByteArray bytes, int recordLength) {
    RecordFile records(recordLength);
    records.bytes_ = std::move(bytes);
    return records;
}

int RecordFile::Count() const { return static_cast<int>(bytes_.size() / recordLength_); }

QByteArray RecordFile::Get(int n) const {
    if (n < 1) throw RuntimeError(errBadRecordNumber);
    const qint64 start = static_cast<qint64>(n - 1) * recordLength_;
    QByteArray record = start < bytes_.size() ? bytes_.mid(start, recordLength_) : QByteArray();
    if (record.size() < recordLength_) record += QByteArray(recordLength_ - record.size(), ' ');
    return record;
}

void RecordFile::Put(int n, QByteArrayView record) {
    if (n < 1) throw RuntimeError(errBadRecordNumber);
    const qint64 start = static_cast<qint64>(n - 1) * recordLength_;
    if (bytes_.size() < start + recordLength_) bytes_.resize(start + recordLength_, ' ');
    QByteArray fitted = record.first(std::min<qsizetype>(record.size(), recordLength_)).toByteArray();
    if (fitted.size() < recordLength_) fitted += QByteArray(recordLength_ - fitted.size(), ' ');
    bytes_.replace(start, recordLength_, fitted);
}

void RecordFile::Save(const QString& path) const {
    QString error;
    if (!ReplaceFile(path, bytes_, &error)) throw RuntimeError(errPathFileAccess, error);
}

}  // namespace plat
