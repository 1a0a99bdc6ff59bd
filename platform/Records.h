// Fixed-length records: the word-and-hints record and files read and written by record number.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace plat {

// A text as a fixed-width field holds it: cut to width characters or padded on the right with blanks.
QString FixedText(QStringView text, int width);
// The field's bytes in the code page, cut or padded with blanks (32) to width bytes.
QByteArray FixedBytes(QStringView text, int width);

// A word and three hints of rising difficulty. Read back, each field holds its 32 characters with their
// padding, as the record holds them in memory; written, each is cut or padded to 32 bytes.
struct PalavraComDicas {
    static constexpr int TamanhoCampo = 32;
    static constexpr int TamanhoRegistro = 128;

    QString Palavra;
    QString Dica1;
    QString Dica2;
    QString Dica3;

    QByteArray Encode() const;
    // Bytes the record lacks read as blanks, so a partial last record gives blank fields.
    static PalavraComDicas Decode(QByteArrayView record);
    // A record whose word field holds only blanks.
    bool EmBranco() const;

    friend bool operator==(const PalavraComDicas&, const PalavraComDicas&) = default;
};

// A file of fixed-length records without header, held in memory: record n (from 1) is the bytes from
// (n - 1) x length. Put changes memory only; Save writes the whole file back in one atomic step.
class RecordFile {
public:
    explicit RecordFile(int recordLength = PalavraComDicas::TamanhoRegistro);

    // Files above this size are refused: half a million word records.
    static constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
    // Reads the file at path. A missing file gives an empty one when createMissing is set and raises
    // error 53 otherwise; a file that cannot be read, is not a regular file or is too big raises error 75.
    static RecordFile Open(const QString& path, int recordLength = PalavraComDicas::TamanhoRegistro,
                           bool createMissing = false);
    // The records of bytes already read, as Open would hold them.
    static RecordFile FromBytes(QByteArray bytes, int recordLength = PalavraComDicas::TamanhoRegistro);

    int RecordLength() const { return recordLength_; }
    qint64 Length() const { return bytes_.size(); }
    // Whole records; a trailing partial record is not counted. Games that count it by rounding
    // take CInt(Length() / 128.0) themselves.
    int Count() const;

    // Record n; bytes past the end of the file read as blanks. A number below 1 raises error 63.
    QByteArray Get(int n) const;
    // Writes record n (padded with blanks or cut to the record length), growing the file with blank
    // records when n lies past its end. A number below 1 raises error 63.
    void Put(int n, QByteArrayView record);
    const QByteArray& Bytes() const { return bytes_; }

    PalavraComDicas GetPalavra(int n) const { return PalavraComDicas::Decode(Get(n)); }
    void PutPalavra(int n, const PalavraComDicas& p) { Put(n, p.Encode()); }

    // Replaces the file at path with the records; error 75 and the old file intact when it cannot.
    void Save(const QString& path) const;

private:
    int recordLength_;
    QByteArray bytes_;
};

}  // namespace plat
