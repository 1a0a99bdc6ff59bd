// The word-and-hints record and record files by number, with atomic saving.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


#include "testing/FileHelpers.h"
#include "platform/Records.h"
#include "platform/Runtime.h"

using plat::testing::ErrorNumber;
using plat::testing::FileSizeLimit;
using plat::testing::ReadBytes;
using plat::testing::WriteBytes;

namespace {

using plat::PalavraComDicas;
using plat::RecordFile;

TEST(Records, PalavraComDicasIsFourBlankPaddedFields) {
    const PalavraComDicas p{u"AÇÃO"_qs, "Movimento", QString(40, u'x'), ""};
    const QByteArray bytes = p.Encode();
    ASSERT_EQ(bytes.size(), 128);
    EXPECT_EQ(bytes.left(32), QByteArray("A\xC7\xC3O") + QByteArray(28, ' '));
    EXPECT_EQ(bytes.mid(32, 32), QByteArray("Movimento") + QByteArray(23, ' '));
    EXPECT_EQ(bytes.mid(64, 32), QByteArray(32, 'x'));  // a longer text is cut to its field
    EXPECT_EQ(bytes.mid(96, 32), QByteArray(32, ' '));

    // Read back, each field keeps its 32 characters with the padding.
    const PalavraComDicas back = PalavraComDicas::Decode(bytes);
    EXPECT_EQ(back.Palavra, plat::FixedText(u"AÇÃO", 32));
    EXPECT_EQ(plat::Trim(back.Dica1), "Movimento");
    EXPECT_EQ(back.Dica2, QString(32, u'x'));
    EXPECT_TRUE(plat::Trim(back.Dica3).isEmpty());
    EXPECT_EQ(back.Encode(), bytes);
    EXPECT_FALSE(back.EmBranco());
    EXPECT_TRUE(PalavraComDicas{}.EmBranco());
}

TEST(Records, APartialRecordReadsBlanksForWhatItLacks) {
    const PalavraComDicas p = PalavraComDicas::Decode(QByteArray(40, 'A'));
    EXPECT_EQ(p.Palavra, QString(32, u'A'));
    EXPECT_EQ(p.Dica1, QString(8, u'A') + QString(24, u' '));
    EXPECT_EQ(p.Dica3, QString(32, u' '));
}

TEST(Records, RecordsAreAddressedFromOne) {
    RecordFile file;
    file.PutPalavra(3, {"CASA", "Moradia", "Lar", "Teto"});
    EXPECT_EQ(file.Length(), 3 * 128);
    EXPECT_EQ(file.Count(), 3);
    EXPECT_TRUE(file.GetPalavra(1).EmBranco());  // the gap is filled with blank records
    EXPECT_EQ(plat::Trim(file.GetPalavra(3).Palavra), "CASA");
    EXPECT_EQ(file.Get(4), QByteArray(128, ' '));  // past the end reads blank
    file.PutPalavra(1, {"BOLA", "", "", ""});
    EXPECT_EQ(file.Bytes().left(4), "BOLA");
    EXPECT_EQ(file.Length(), 3 * 128);
    EXPECT_EQ(ErrorNumber([&] { file.Get(0); }), plat::errBadRecordNumber);
    EXPECT_EQ(ErrorNumber([&] { file.Put(-1, "x"); }), plat::errBadRecordNumber);
}

TEST(Records, FilesOpenCountAndSave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Zadorira.dat");

    EXPECT_EQ(ErrorNumber([&] { RecordFile::Open(path); }), plat::errFileNotFound);
    RecordFile created = RecordFile::Open(path, 128, true);
    EXPECT_EQ(created.Length(), 0);
    EXPECT_FALSE(QFile::exists(path));  // opening creates nothing until a save

    // A trailing partial record is not counted but can be read, with blanks for its missing part.
    WriteBytes(path, QByteArray(128, 'A') + QByteArray(128, 'B') + QByteArray(44, 'C'));
    RecordFile file = RecordFile::Open(path);
    EXPECT_EQ(file.Count(), 2);
    EXPECT_EQ(plat::CInt(file.Length() / 128.0), 2);
    EXPECT_EQ(file.Get(3), QByteArray(44, 'C') + QByteArray(84, ' '));

    file.PutPalavra(2, {"ÁRVORE", "", "", ""});
    file.Save(path);
    const QByteArray saved = ReadBytes(path);
    EXPECT_EQ(saved.size(), 300);
    EXPECT_EQ(saved.mid(128, 6), "\xC1RVORE");
    EXPECT_EQ(plat::Trim(RecordFile::Open(path).GetPalavra(2).Palavra), u"ÁRVORE"_qs);
}

TEST(Records, AFailedSaveLeavesTheOldFileIntact) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Zadorira.dat");
    const QByteArray old = PalavraComDicas{"CASA", "Moradia", "", ""}.Encode();
    WriteBytes(path, old);

    RecordFile file = RecordFile::Open(path);
    for (int n = 2; n <= 40; ++n) file.PutPalavra(n, {QString("PALAVRA%1").arg(n), "", "", ""});
    long number = 0;
    {
        const FileSizeLimit limit(1024);
        number = ErrorNumber([&] { file.Save(path); });
    }
    EXPECT_EQ(number, plat::errPathFileAccess);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zadorira.dat"});  // no temporary left behind
}

}  // namespace
