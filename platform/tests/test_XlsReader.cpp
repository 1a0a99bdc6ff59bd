// Reading .xls files that are damaged, oversized or hold what the writer cannot carry.
#include "platform/CompoundFile.h"
#include "platform/Workbook.h"
#include "platform/XlsWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace plat::xl;

namespace {

void Put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

QByteArray DirectoryEntry(const QString& name, int type, quint32 child, quint32 start, quint32 size) {
    QByteArray e(128, '\0');
    for (int i = 0; i < name.size(); ++i) qToLittleEndian(quint16(name.at(i).unicode()), e.data() + i * 2);
    qToLittleEndian(quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2), e.data() + 64);
    e[66] = char(type);
    e[67] = 1;
    Put32(e, 68, 0xFFFFFFFF);
    Put32(e, 72, 0xFFFFFFFF);
    Put32(e, 76, child);
    Put32(e, 116, start);
    Put32(e, 120, size);
    return e;
}

// A container that keeps a small stream in the mini stream, as other programs write small workbooks:
// sector 0 the FAT, 1 the directory, 2 the mini FAT, then the mini stream itself.
QByteArray MiniStreamFile(const QByteArray& stream) {
    const int minis = int((stream.size() + 63) / 64);
    QByteArray container = stream + QByteArray(minis * 64 - stream.size(), '\0');
    const int sectors = int((container.size() + 511) / 512);
    container += QByteArray(sectors * 512 - container.size(), '\0');

    QByteArray header(512, '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    qToLittleEndian(quint16(0x3E), header.data() + 24);
    qToLittleEndian(quint16(3), header.data() + 26);
    qToLittleEndian(quint16(0xFFFE), header.data() + 28);
    qToLittleEndian(quint16(9), header.data() + 30);
    qToLittleEndian(quint16(6), header.data() + 32);
    Put32(header, 44, 1);
    Put32(header, 48, 1);
    Put32(header, 56, 4096);
    Put32(header, 60, 2);
    Put32(header, 64, 1);
    Put32(header, 68, 0xFFFFFFFE);
    for (int i = 0; i < 109; ++i) Put32(header, 76 + i * 4, i == 0 ? 0 : 0xFFFFFFFF);

    QByteArray fat(512, '\xFF');
    Put32(fat, 0, 0xFFFFFFFD);
    Put32(fat, 4, 0xFFFFFFFE);
    Put32(fat, 8, 0xFFFFFFFE);
    for (int i = 0; i < sectors; ++i) Put32(fat, (3 + i) * 4, i + 1 < sectors ? quint32(4 + i) : 0xFFFFFFFE);
    const QByteArray dir = DirectoryEntry("Root Entry", 5, 1, 3, quint32(minis * 64))
                           + DirectoryEntry("Workbook", 2, 0xFFFFFFFF, 0, quint32(stream.size()))
                           + DirectoryEntry(QString(), 0, 0xFFFFFFFF, 0, 0) + DirectoryEntry(QString(), 0, 0xFFFFFFFF, 0, 0);
    QByteArray miniFat(512, '\xFF');
    for (int i = 0; i < minis; ++i) Put32(miniFat, i * 4, i + 1 < minis ? quint32(i + 1) : 0xFFFFFFFE);
    return header + fat + dir + miniFat + container;
}

class XlsReader : public ::testing::Test {
protected:
    void SetUp() override {
        Application app;
        app.SetSheetsInNewWorkbook(1);
        Workbook& book = app.Workbooks().Add();
        Worksheet& sheet = book.Worksheets().Item(1);
        sheet.SetName("Ruvuzeze");
        sheet.Cells(3, 3).SetValue(QStringLiteral("canto"));
        sheet.Cells(4, 5).SetValue(7);
        sheet.Range("C3").Font().SetBold(true);
        seed = WriteXls(book);
    }

    QString Put(const QByteArray& bytes, const QString& name = QStringLiteral("teste.xls")) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // The seed file with its workbook stream changed.
    QByteArray Patched(const std::function<void(QByteArray&)>& change) const {
        QByteArray stream = *plat::cfb::Read(seed, QStringLiteral("Workbook"), 1 << 24).stream;
        change(stream);
        return plat::cfb::Write(QStringLiteral("Workbook"), stream);
    }

    static int RecordAt(const QByteArray& stream, int type, int from = 0) {
        for (int at = from; at + 4 <= stream.size();) {
            const int t = qFromLittleEndian<quint16>(stream.constData() + at);
            if (t == type) return at;
            at += 4 + qFromLittleEndian<quint16>(stream.constData() + at + 2);
        }
        return -1;
    }

    // The error the open raised, or "" when it opened.
    QString OpenError(const QString& path) {
        try {
            Application app;
            app.Workbooks().Open(path);
            return {};
        } catch (const plat::Error& e) {
            // 1004 would tell the host that a workbook of that name is already open.
            EXPECT_NE(e.Number(), kErrApplication);
            return e.Description();
        }
    }

    QTemporaryDir dir;
    QByteArray seed;
};

}  // namespace

TEST_F(XlsReader, FirstUsedCellBelowA1StillCountsFromA1) {
    Application app;
    Worksheet& sheet = app.Workbooks().Open(Put(seed)).Worksheets().Item("ruvuzeze");
    const Range used = sheet.UsedRange();
    EXPECT_EQ(used.Row() + used.RowsCount() - 1, 4);
    EXPECT_EQ(used.Column() + used.ColumnsCount() - 1, 5);
    const auto table = sheet.Range("A1:E4").Values();
    EXPECT_EQ(table[2][2].toString(), "canto");
    EXPECT_EQ(table[3][4], QVariant(7.0));
    EXPECT_FALSE(table[0][0].isValid());
    EXPECT_TRUE(sheet.FormatAt(3, 3).font.bold);
}

TEST_F(XlsReader, SmallWorkbookInTheMiniStreamReads) {
    QByteArray stream = *plat::cfb::Read(seed, QStringLiteral("Workbook"), 1 << 24).stream;
    // Our writer pads the stream; the records end with the closing record's four bytes.
    while (stream.endsWith('\0')) stream.chop(1);
    stream.append(QByteArray(3, '\0'));
    ASSERT_LT(stream.size(), 4096);
    Application app;
    Worksheet& sheet = app.Workbooks().Open(Put(MiniStreamFile(stream))).Worksheets().Item(1);
    EXPECT_EQ(sheet.Cells(3, 3).Value().toString(), "canto");
    EXPECT_EQ(sheet.Cells(4, 5).Value(), QVariant(7.0));
}

TEST_F(XlsReader, DamagedFilesRaiseInsteadOfCrashing) {
    struct Case { const char* what; QByteArray bytes; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"text, not a compound document", QByteArray("Ruvuzeze;Dica Fácil\nA;B\n")},
        {"cut inside the header", seed.left(300)},
        {"cut inside the workbook stream", seed.left(2048)},
        {"cut before the FAT", seed.left(seed.size() - 600)},
        {"a million rows", Patched([](QByteArray& s) {
             const int at = RecordAt(s, 0x0200);
             qToLittleEndian(quint32(1000000), s.data() + at + 8);
         })},
        {"every row and column declared", Patched([](QByteArray& s) {
             const int at = RecordAt(s, 0x0200);
             qToLittleEndian(quint32(65536), s.data() + at + 8);
             qToLittleEndian(quint16(256), s.data() + at + 14);
         })},
        {"record longer than the stream", Patched([](QByteArray& s) {
             const int at = RecordAt(s, 0x00FC);
             qToLittleEndian(quint16(8000), s.data() + at + 2);
             s.truncate(at + 100);
         })},
        {"sheet offset past the end", Patched([](QByteArray& s) {
             qToLittleEndian(quint32(s.size() + 10), s.data() + RecordAt(s, 0x0085) + 4);
         })},
        {"password protected", Patched([](QByteArray& s) {
             s.insert(RecordAt(s, 0x0031), QByteArray("\x2F\x00\x00\x00", 4));
         })},
        // FreeXL reads every record of the stream in order and copies past its buffer on a second string table.
        {"a string table inside a sheet", Patched([](QByteArray& s) {
             const int sst = RecordAt(s, 0x00FC);
             const QByteArray table = s.mid(sst, 4 + qFromLittleEndian<quint16>(s.constData() + sst + 2));
             s.insert(RecordAt(s, 0x023E), table);
         })},
        {"a string longer than its table", Patched([](QByteArray& s) {
             qToLittleEndian(quint16(0x4000), s.data() + RecordAt(s, 0x00FC) + 4 + 8);
         })},
        {"a label past the string table", Patched([](QByteArray& s) {
             qToLittleEndian(quint32(0xFFFF00C5), s.data() + RecordAt(s, 0x00FD) + 4 + 6);
         })},
        {"records after the last sheet", Patched([](QByteArray& s) { s.append("\x08\x02\x02\x00\x01\x00", 6); })},
    };
    for (const Case& c : cases) EXPECT_FALSE(OpenError(Put(c.bytes)).isEmpty()) << c.what;
    EXPECT_EQ(OpenError(dir.filePath("nada.xls")), QStringLiteral("'%1' não foi encontrado.").arg(dir.filePath("nada.xls")));
}

// Workbooks of ours changed by the fuzzer, which made FreeXL copy tens of kilobytes past a heap buffer from
// freexl_open: a string table inside the sheet, and a string whose length runs past the end of the table.
TEST_F(XlsReader, TheFuzzersOverreadsAreRefusedBeforeFreeXl) {
    for (const char* name : {"xls-sst-na-planilha.xls", "xls-texto-alem-da-tabela.xls"}) {
        const QString path = qEnvironmentVariable("ZZ_TEST_DATA") + "/" + name;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_EQ(OpenError(path), QStringLiteral("O arquivo está danificado.")) << name;
    }
}

TEST_F(XlsReader, DamagedDirectoryNamesNeverReachFreeXl) {
    // FreeXL trusts the length of a directory entry's name; the values are read from a clean copy.
    QByteArray bytes = seed;
    const int root = int(bytes.indexOf(QByteArray("R\0o\0o\0t\0", 8)));
    ASSERT_GT(root, 0);
    qToLittleEndian(quint16(0xFF00), bytes.data() + root + 64);
    Application app;
    EXPECT_EQ(app.Workbooks().Open(Put(bytes)).Worksheets().Item(1).Cells(3, 3).Value().toString(), "canto");
}

TEST_F(XlsReader, ChangedBytesNeverCrashTheReader) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = seed;
        const int flips = 1 + int(rng() % 8);
        for (int i = 0; i < flips; ++i) bytes[int(rng() % bytes.size())] = char(rng());
        const QString path = Put(bytes, QStringLiteral("ruido.xls"));
        try {
            Application app;
            Workbook& book = app.Workbooks().Open(path);
            for (int s = 1; s <= book.Worksheets().Count(); ++s) book.Worksheets().Item(s).UsedRange().Values();
        } catch (const plat::Error&) {
        }
    }
}

TEST_F(XlsReader, WorkbookWithFormulasIsReadButNeverOverwritten) {
    const QByteArray withFormula = Patched([](QByteArray& s) {
        QByteArray body;
        body.append("\x01\x00\x01\x00\x0F\x00", 6);  // B2, standard format
        char result[8];
        qToLittleEndian(7.0, result);
        body.append(result, 8);
        body.append("\x00\x00\x00\x00\x00\x00\x03\x00\x1E\x07\x00", 11);  // no flags, =7
        QByteArray record("\x06\x00", 2);
        record.append(char(body.size())).append('\0').append(body);
        s.insert(RecordAt(s, 0x023E), record);
    });
    const QString path = Put(withFormula);
    Application app;
    Workbook& book = app.Workbooks().Open(path);
    EXPECT_TRUE(book.UncarriedContent().contains(QStringLiteral("fórmulas")));
    book.Worksheets().Item(1).Cells(1, 1).SetValue(QStringLiteral("novo"));
    EXPECT_THROW(book.Save(), plat::Error);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), withFormula);
}

TEST(CompoundFile, LargeStreamsUseExtraFatSectorsAndReadBack) {
    // Over 109 FAT sectors' worth of data needs the FAT list to continue outside the header.
    QByteArray stream(8 * 1024 * 1024, '\0');
    for (int i = 0; i < stream.size(); i += 4096) stream[i] = char(i / 4096);
    const QByteArray file = plat::cfb::Write(QStringLiteral("Workbook"), stream);
    const auto back = plat::cfb::Read(file, QStringLiteral("WORKBOOK"), 1 << 24);
    ASSERT_TRUE(back.stream) << back.error.toStdString();
    EXPECT_EQ(*back.stream, stream);
    EXPECT_FALSE(back.otherContent);
    EXPECT_FALSE(plat::cfb::Read(file, QStringLiteral("Workbook"), 1024).stream) << "longer than the caller allows";
    EXPECT_FALSE(plat::cfb::Read(file, QStringLiteral("Book"), 1 << 24).stream);
}
