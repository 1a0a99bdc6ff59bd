// The Portuguese reasons: every error a file operation of the suite can meet has its own text, none English.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include "platform/ArquivoPequeno.h"
#include "platform/AtomicFile.h"
#include "platform/MotivoErro.h"
#include "testing/FileHelpers.h"

namespace {

TEST(MotivoErro, EveryErrorOfTheReaderTheWriterAndTheStoreHasItsOwnPortugueseText) {
    const int erros[] = {ENOENT, ENOTDIR, EACCES, EPERM, EISDIR, EFBIG, EOVERFLOW, ENOSPC, EDQUOT, EROFS, EIO, ELOOP,
                         EMLINK, ENAMETOOLONG, EEXIST, ENOTEMPTY, EBUSY, ETXTBSY, ENXIO, ENODEV, EXDEV, EINVAL,
                         EMFILE, ENFILE, ENOMEM, EAGAIN, EINTR, EBADF, ENOLCK, EOPNOTSUPP, ESTALE};
    for (const int e : erros) {
        const QString motivo = plat::MotivoDoErro(e);
        EXPECT_FALSE(motivo.startsWith(QStringLiteral("Erro do sistema"))) << e;
        EXPECT_NE(motivo, QString::fromLocal8Bit(std::strerror(e))) << e;
    }
    EXPECT_EQ(plat::MotivoDoErro(EACCES), QStringLiteral("Permissão negada"));
    EXPECT_EQ(plat::MotivoDoErro(ENOSPC), QStringLiteral("Não há mais espaço no dispositivo"));
    EXPECT_EQ(plat::MotivoDoErro(4242), QStringLiteral("Erro do sistema 4242"));
}

// What the reader and the writer say of hostile places is from the table.
TEST(MotivoErro, TheReaderAndTheWriterSayWhyInPortuguese) {
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath("fifo"), sub = pasta.filePath("pasta");
    plat::testing::MakeFifo(fifo);
    ASSERT_TRUE(QDir().mkdir(sub));
    EXPECT_EQ(plat::LerArquivoPequeno(fifo, 100).erro, plat::MotivoNaoRegular());
    EXPECT_EQ(plat::LerArquivoPequeno(sub, 100).erro, plat::MotivoDoErro(EISDIR));
    plat::testing::MakeSparse(pasta.filePath("grande"), 1000);
    EXPECT_EQ(plat::LerArquivoPequeno(pasta.filePath("grande"), 100).erro, plat::MotivoDoErro(EFBIG));

    QString erro;
    EXPECT_FALSE(plat::ReplaceFile(sub, "x", &erro));
    EXPECT_EQ(erro, plat::MotivoDoErro(EISDIR));
    EXPECT_FALSE(plat::ReplaceFile(pasta.filePath("nada/x"), "x", &erro));
    EXPECT_EQ(erro, plat::MotivoDoErro(ENOENT));
    EXPECT_FALSE(plat::ReplaceFile(pasta.filePath(QString(300, u'n')), "x", &erro));
    EXPECT_EQ(erro, plat::MotivoDoErro(ENAMETOOLONG));
    {
        const plat::testing::FileSizeLimit limite(4);
        EXPECT_FALSE(plat::ReplaceFile(pasta.filePath("cheio"), "mais de quatro bytes", &erro));
    }
    EXPECT_EQ(erro, plat::MotivoDoErro(EFBIG));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("cheio")));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);  // only "grande": no temporary file left
}

}  // namespace
