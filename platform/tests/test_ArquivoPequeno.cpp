// The small-file reader against files that are not what they seem: FIFOs, devices, directories, huge and unreadable files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ArquivoPequeno.h"
#include "testing/FileHelpers.h"

namespace {

using plat::ArquivoLido;
using plat::LerArquivoPequeno;
using Falha = plat::ArquivoLido::Falha;
namespace t = plat::testing;

class ArquivoPequenoTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(ArquivoPequenoTest, ReadsARegularFileUpToTheLimit) {
    t::WriteBytes(Path("a.ini"), "abc");
    const ArquivoLido lido = LerArquivoPequeno(Path("a.ini"), 3);
    ASSERT_TRUE(lido.Ok()) << lido.erro.toStdString();
    EXPECT_EQ(lido.bytes, "abc");
    EXPECT_EQ(LerArquivoPequeno(Path("a.ini"), 2).falha, Falha::Grande);

    t::WriteBytes(Path("vazio"), "");
    EXPECT_TRUE(LerArquivoPequeno(Path("vazio"), 0).Ok());
}

TEST_F(ArquivoPequenoTest, FollowsALinkToARegularFile) {
    t::WriteBytes(Path("alvo"), "xyz");
    t::MakeLink(Path("elo"), Path("alvo"));
    const ArquivoLido lido = LerArquivoPequeno(Path("elo"), 100);
    ASSERT_TRUE(lido.Ok());
    EXPECT_EQ(lido.bytes, "xyz");
}

TEST_F(ArquivoPequenoTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
    t::MakeFifo(Path("fila.ini"));
    t::MakeLink(Path("zero.ini"), "/dev/zero");
    ASSERT_TRUE(QDir().mkdir(Path("pasta.pcp")));
    for (const char* name : {"fila.ini", "zero.ini", "pasta.pcp"}) {
        const ArquivoLido lido = LerArquivoPequeno(Path(name), 1 << 20);
        EXPECT_EQ(lido.falha, Falha::NaoRegular) << name;
        EXPECT_FALSE(lido.erro.isEmpty()) << name;
        EXPECT_TRUE(lido.bytes.isEmpty()) << name;
    }
}

TEST_F(ArquivoPequenoTest, RefusesAHugeSparseFileWithoutReadingIt) {
    t::MakeSparse(Path("grande.pcp"), qint64(2) << 30);
    const ArquivoLido lido = LerArquivoPequeno(Path("grande.pcp"), 1 << 20);
    EXPECT_EQ(lido.falha, Falha::Grande);
    EXPECT_TRUE(lido.bytes.isEmpty());
}

TEST_F(ArquivoPequenoTest, MissingAndUnreadableFilesSayWhy) {
    const ArquivoLido faltando = LerArquivoPequeno(Path("nada.ini"), 10);
    EXPECT_EQ(faltando.falha, Falha::NaoExiste);
    EXPECT_FALSE(faltando.erro.isEmpty());
    EXPECT_EQ(LerArquivoPequeno(Path("nada/sub.ini"), 10).falha, Falha::NaoExiste);
    EXPECT_EQ(LerArquivoPequeno(QString(), 10).falha, Falha::NaoExiste);

    t::WriteBytes(Path("fechado.ini"), "x");
    ASSERT_TRUE(QFile::setPermissions(Path("fechado.ini"), {}));
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const int result = t::WithPermissions([&] {
        const ArquivoLido fechado = LerArquivoPequeno(Path("fechado.ini"), 10);
        return fechado.falha == Falha::Ilegivel && !fechado.erro.isEmpty() ? 1 : 0;
    });
    EXPECT_EQ(result, 1);
}

}  // namespace
