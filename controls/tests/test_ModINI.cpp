// Reading values of the INI files the programs keep in their folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>

#include "controls/ModINI.h"
#include "testing/FileHelpers.h"

using ModINI::LerINI;

namespace {

class LerIni : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString arquivo = dir.path() + "/Zadorira.ini";

    void Gravar(const QByteArray& bytes) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString Bloqueio() { return LerINI(arquivo, "Segurança", "Bloqueio", "S"); }
};

}  // namespace

TEST_F(LerIni, AMissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(Bloqueio(), "S");
    Gravar("[Outra]\r\nBloqueio=N\r\n");
    EXPECT_EQ(Bloqueio(), "S");
    Gravar("[Seguran\xe7" "a]\r\nSenha=N\r\n");
    EXPECT_EQ(Bloqueio(), "S");
    // The default loses its trailing blanks, as the runtime's buffer did.
    EXPECT_EQ(LerINI(arquivo, "Segurança", "Bloqueio", "S  "), "S");
}

TEST_F(LerIni, ReadsTheValueAsWrittenWithNamesInAnyCase) {
    struct Caso {
        QByteArray texto;
        QString esperado;
    };
    const Caso casos[] = {
        {"[Seguran\xe7" "a]\r\nBloqueio=S\r\n", "S"},
        {"[Seguran\xe7" "a]\r\nBloqueio=s\r\n", "s"},
        {"[SEGURAN\xc7" "A]\nbloqueio =  N  \n", "N"},
        {"; nota\n[ Seguran\xe7" "a ]\n  BLOQUEIO=\"  s \"\n", "  s "},
        {"[Seguran\xe7" "a]\nBloqueio=\n", ""},
        {"[Seguran\xe7" "a]\nOutro=1\n[Depois]\nBloqueio=N\n", "S"},
        {"[Seguran\xe7" "a]\nBloqueio=N\n[Seguran\xe7" "a]\nBloqueio=S\n", "N"},
        {"[Seguran\xe7" "a]\r\nBloqueio=N\xe3o \x80 \x9f", "Não € Ÿ"},
    };
    for (const Caso& c : casos) {
        Gravar(c.texto);
        EXPECT_EQ(Bloqueio(), c.esperado) << c.texto.toStdString();
    }
}

TEST_F(LerIni, CutsALongValueTo1023Characters) {
    Gravar("[Seguran\xe7" "a]\nBloqueio=" + QByteArray(1500, 'x') + "\n");
    EXPECT_EQ(Bloqueio(), QString(1023, 'x'));
}

TEST_F(LerIni, SurvivesArbitraryBytes) {
    const QByteArray pedacos[] = {"[Seguran\xe7" "a]", "[", "]", "Bloqueio", "=", "\"", "'", " ", "\r", "\n", ";", "\0"};
    std::mt19937 gerador(12345);
    for (int rodada = 0; rodada < 300; ++rodada) {
        QByteArray texto;
        const int n = static_cast<int>(gerador() % 40);
        for (int i = 0; i < n; ++i) {
            const unsigned escolha = gerador() % 16;
            texto += escolha < 12 ? pedacos[escolha] : QByteArray(1, static_cast<char>(gerador() & 0xFF));
        }
        Gravar(texto);
        EXPECT_LE(Bloqueio().size(), 1023);
    }
}

// A FIFO would block, /dev/zero and a sparse gigabyte would be read whole: each reads as a file without the key.
TEST_F(LerIni, AFileThatIsNotASmallTextGivesTheDefault) {
    plat::testing::MakeFifo(dir.path() + "/fila.ini");
    plat::testing::MakeLink(dir.path() + "/zero.ini", "/dev/zero");
    plat::testing::MakeSparse(dir.path() + "/grande.ini", qint64(1) << 30);
    for (const char* nome : {"fila.ini", "zero.ini", "grande.ini"})
        EXPECT_EQ(LerINI(dir.path() + "/" + nome, "Segurança", "Bloqueio", "S"), "S") << nome;
}
