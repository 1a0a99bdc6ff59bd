// Every file reader of the platform against files that are not what they seem: each refuses with its own error, at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include "platform/JogoSalvo.h"
#include "platform/Metafile.h"
#include "platform/Picture.h"
#include "platform/Records.h"
#include "platform/Workbook.h"
#include "testing/FileHelpers.h"

namespace {

namespace t = plat::testing;

struct Leitor {
    const char* nome;
    std::function<void(const QString&)> ler;
};

const Leitor kLeitores[] = {
    {"RecordFile", [](const QString& p) { plat::RecordFile::Open(p); }},
    {"JogoSalvo", [](const QString& p) { plat::JogoSalvo::ReadFile(p, 4); }},
    {"assinatura", [](const QString& p) { plat::ReadSignatureFromFile(p, 8); }},
    {"Picture", [](const QString& p) { plat::Picture::Load(p); }},
    {"Metafile", [](const QString& p) { plat::Metafile::Load(p); }},
    {"xls", [](const QString& p) {
         plat::xl::Application app;
         app.Workbooks().Open(p);
     }},
};

class LeitoresArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        t::MakeFifo(Path("fila"));
        t::MakeLink(Path("zero"), "/dev/zero");
        t::MakeSparse(Path("esparso"), qint64(2) << 30);
        ASSERT_TRUE(QDir().mkdir(Path("pasta")));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// A FIFO would block in open, /dev/zero read without end, a sparse 2 GB file take gigabytes: all raise at once.
TEST_F(LeitoresArquivos, RefuseWhatIsNotASmallRegularFile) {
    for (const Leitor& leitor : kLeitores) {
        for (const char* arquivo : {"fila", "zero", "pasta", "esparso"}) {
            if (std::string(leitor.nome) == "assinatura" && std::string(arquivo) == "esparso") continue;
            EXPECT_NE(t::ErrorNumber([&] { leitor.ler(Path(arquivo)); }), 0) << leitor.nome << " " << arquivo;
        }
    }
}

TEST_F(LeitoresArquivos, ASignatureIsReadFromTheStartOfAnyRegularFile) {
    EXPECT_EQ(plat::ReadSignatureFromFile(Path("esparso"), 4), QString(4, QChar(0)));
    EXPECT_EQ(t::ErrorNumber([&] { plat::ReadSignatureFromFile(Path("falta"), 4); }), 53);
    EXPECT_EQ(t::ErrorNumber([&] { plat::RecordFile::Open(Path("zero")); }), 75);
    EXPECT_EQ(plat::RecordFile::Open(Path("falta"), 128, true).Count(), 0);
}

}  // namespace
