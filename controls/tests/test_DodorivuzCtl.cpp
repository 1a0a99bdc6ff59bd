// The file archiver on real files in a temporary folder, with scripted message boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <fcntl.h>

#include <random>

#include "controls/DodorivuzCtl.h"
#include "controls/DodorivuzFormato.h"
#include "testing/Fakes.h"

namespace {

const QChar CR(13);

class DodorivuzCtlTest : public ::testing::Test {
protected:
    QString Caminho(const QString& nome) const { return dir.filePath(nome); }

    void Gravar(const QString& nome, const QByteArray& bytes) const {
        QFile f(Caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray Ler(const QString& nome) const {
        QFile f(Caminho(nome));
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return f.readAll();
    }

    QStringList Arquivos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // Records every Progress value; cancels at the event numbered cancelarEm (from 0).
    void Registrar(int cancelarEm = -1) {
        eventos.clear();
        arquivador.Progress = [this, cancelarEm](std::int16_t p, bool& cancelar) {
            if (int(eventos.size()) == cancelarEm) cancelar = true;
            eventos.push_back(p);
        };
    }

    QTemporaryDir dir;
    plat::testing::FakeServices fakes;
    ctl::DodorivuzCtl arquivador;
    std::vector<int> eventos;
};

QByteArray Texto(int n) {
    static const char* const palavras[] = {"ABACAXI ", "banana ", "Cruzada ", "dica ", "palavra\r\n", "ÇÃO "};
    QByteArray b;
    std::mt19937 gen(1);
    while (b.size() < n) b += palavras[gen() % 6];
    b.truncate(n);
    return b;
}

QByteArray Aleatorios(int n, unsigned semente) {
    std::mt19937 gen(semente);
    QByteArray b(n, '\0');
    for (auto& c : b) c = char(gen());
    return b;
}

QString Titulo() { return QGuiApplication::applicationDisplayName(); }

}  // namespace

TEST_F(DodorivuzCtlTest, RoundTripsAcrossBlockBoundaries) {
    const struct {
        const char* nome;
        QByteArray fonte;
    } casos[] = {
        {"vazio", {}},
        {"texto", Texto(262144 * 2 + 1000)},
        {"aleatorio", Aleatorios(262144 + 5000, 2)},
        {"repetido", QByteArray(262144 * 3 + 1, 'x')},
        {"um bloco", Texto(262144)},
    };
    for (const auto& caso : casos) {
        for (const QString& senha : {QString(), QStringLiteral("Çenha-€16 chars!")}) {
            SCOPED_TRACE(std::string(caso.nome) + " / " + senha.toStdString());
            Gravar("fonte.dat", caso.fonte);
            ASSERT_TRUE(arquivador.Compactar(Caminho("fonte.dat"), Caminho("fonte.pcb"), senha));
            ASSERT_TRUE(arquivador.Descompactar(Caminho("fonte.pcb"), Caminho("volta.dat"), senha));
            EXPECT_EQ(Ler("volta.dat"), caso.fonte);
            QFile::remove(Caminho("volta.dat"));
        }
    }
    EXPECT_EQ(Arquivos(), QStringList({"fonte.dat", "fonte.pcb"}));
}

TEST_F(DodorivuzCtlTest, EmptySourceAndProgressEvents) {
    Gravar("vazio", {});
    Registrar();
    ASSERT_TRUE(arquivador.Compactar(Caminho("vazio"), Caminho("vazio.pcb")));
    EXPECT_EQ(eventos, std::vector<int>({0}));
    EXPECT_EQ(Ler("vazio.pcb"), "Dodorivuz 1.0");
    Registrar();
    ASSERT_TRUE(arquivador.Descompactar(Caminho("vazio.pcb"), Caminho("cheio")));
    EXPECT_EQ(eventos, std::vector<int>({0, 100}));
    EXPECT_EQ(Ler("cheio"), QByteArray());

    // Exactly one block: 262144 divided by 2621 is 100, and no short block follows.
    Gravar("bloco", Texto(262144));
    Registrar();
    ASSERT_TRUE(arquivador.Compactar(Caminho("bloco"), Caminho("bloco.pcb")));
    EXPECT_EQ(eventos, std::vector<int>({0, 100}));

    // A few bytes of archive would give more than 100 by the restore's rule; the event stays within 0 to 100.
    Gravar("abc", "abc");
    ASSERT_TRUE(arquivador.Compactar(Caminho("abc"), Caminho("abc.pcb")));
    EXPECT_EQ(Ler("abc.pcb").size(), 13 + 5 + 19);
    Registrar();
    ASSERT_TRUE(arquivador.Descompactar(Caminho("abc.pcb"), Caminho("abc2")));
    EXPECT_EQ(eventos, std::vector<int>({0, 100, 100}));
}

TEST_F(DodorivuzCtlTest, ShortLastBlockIsStoredAsNineBytes) {
    QByteArray fonte = Texto(262144);
    fonte += 'q';
    Gravar("fonte", fonte);
    Registrar();
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("fonte.pcb")));
    EXPECT_EQ(eventos, std::vector<int>({0, 100, 100}));
    const QByteArray arquivo = Ler("fonte.pcb");
    EXPECT_EQ(arquivo.right(14), QByteArray("\x08\0\0\0\x01HE1\r\x01\0\0\0q", 14));
}

TEST_F(DodorivuzCtlTest, PassCountIsClamped) {
    // Mostly one value: each pass leaves long runs of zero bits for the next pass to shrink.
    QByteArray fonte(200000, 'a');
    for (int i = 0; i < fonte.size(); i += 997) fonte[i] = 'b';
    Gravar("fonte", fonte);
    const auto passes = [&](std::optional<std::int16_t> p) {
        const bool ok = p ? arquivador.Compactar(Caminho("fonte"), Caminho("a.pcb"), {}, *p)
                          : arquivador.Compactar(Caminho("fonte"), Caminho("a.pcb"));
        EXPECT_TRUE(ok);
        return Ler("a.pcb");
    };
    const QByteArray padrao = passes(std::nullopt);
    ASSERT_GT(int(padrao[13 + 4]), 1);
    EXPECT_EQ(passes(8), padrao);
    EXPECT_EQ(passes(9), padrao);
    EXPECT_EQ(passes(32767), padrao);
    const QByteArray um = passes(1);
    EXPECT_EQ(int(um[13 + 4]), 1);
    EXPECT_EQ(passes(0), um);
    EXPECT_EQ(passes(-5), um);
    ASSERT_TRUE(arquivador.Descompactar(Caminho("a.pcb"), Caminho("volta")));
    EXPECT_EQ(Ler("volta"), fonte);
}

TEST_F(DodorivuzCtlTest, DefaultNamesRestoreUnderTheSourcesName) {
    Gravar("Zadorira.dat", "palavras");
    ASSERT_TRUE(arquivador.Compactar(Caminho("Zadorira.dat")));
    EXPECT_EQ(Ler("Zadorira.dat.pre").left(13), "Dodorivuz 1.0");
    QFile::rename(Caminho("Zadorira.dat"), Caminho("antigo"));
    ASSERT_TRUE(arquivador.Descompactar(Caminho("Zadorira.dat.pre")));
    EXPECT_EQ(Ler("Zadorira.dat"), "palavras");
}

TEST_F(DodorivuzCtlTest, WrongPasswordsAreRefusedAndWriteNothing) {
    Gravar("fonte", Texto(5000));
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("com.pcb"), "segredo"));
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("sem.pcb")));
    Gravar("outro", "nao e arquivo");
    Gravar("curto", "Dodo");
    Gravar("destino", "antes");
    const struct {
        const char* arquivo;
        const char* senha;
    } casos[] = {{"com.pcb", "Segredo"}, {"com.pcb", ""}, {"sem.pcb", "segredo"}, {"outro", ""}, {"curto", ""}};
    for (const auto& caso : casos) {
        fakes.dialogs.ExpectMsgBox(plat::vbOK, "Senha incorreta!");
        EXPECT_FALSE(arquivador.Descompactar(Caminho(caso.arquivo), Caminho("destino"), caso.senha)) << caso.arquivo;
        EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly);
        EXPECT_EQ(fakes.dialogs.Last().title, Titulo());
    }
    EXPECT_EQ(Ler("destino"), "antes");
    EXPECT_TRUE(arquivador.Descompactar(Caminho("com.pcb"), Caminho("novo"), "segredo"));
    EXPECT_EQ(Ler("novo"), Texto(5000));
}

TEST_F(DodorivuzCtlTest, MissingFilesAndExistingDestinations) {
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "O arquivo '" + Caminho("nada") + "' não foi encontrado!");
    EXPECT_FALSE(arquivador.Compactar(Caminho("nada")));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbExclamation);
    fakes.dialogs.ExpectMsgBox(plat::vbOK, "O arquivo '" + Caminho("nada.pcb") + "' não foi encontrado!");
    EXPECT_FALSE(arquivador.Descompactar(Caminho("nada.pcb")));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbExclamation);

    // Compactar replaces without asking.
    Gravar("fonte", "novo conteudo");
    Gravar("a.pcb", "velho");
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("a.pcb")));
    EXPECT_NE(Ler("a.pcb"), "velho");

    // Descompactar asks; No leaves the file as it was, Yes replaces it.
    Gravar("destino", "velho");
    const QString pergunta = "O arquivo '" + Caminho("destino") + "' já existe!" + CR + CR + "Deseja substituí-lo?";
    fakes.dialogs.ExpectMsgBox(plat::vbNo, pergunta);
    EXPECT_FALSE(arquivador.Descompactar(Caminho("a.pcb"), Caminho("destino")));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbYesNo | plat::vbQuestion);
    EXPECT_EQ(Ler("destino"), "velho");
    fakes.dialogs.ExpectMsgBox(plat::vbYes, pergunta);
    EXPECT_TRUE(arquivador.Descompactar(Caminho("a.pcb"), Caminho("destino")));
    EXPECT_EQ(Ler("destino"), "novo conteudo");
}

TEST_F(DodorivuzCtlTest, DestinationsThatCannotBeWritten) {
    Gravar("fonte", "dados");
    // A folder in the way cannot be replaced: the message, and False.
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
    fakes.dialogs.ExpectMsgBox(plat::vbOK);
    EXPECT_FALSE(arquivador.Compactar(Caminho("fonte"), Caminho("pasta")));
    EXPECT_TRUE(fakes.dialogs.Last().text.startsWith("Não foi possível substituir o arquivo '" + Caminho("pasta") + "'!" + CR + CR));
    EXPECT_EQ(fakes.dialogs.Last().flags, plat::vbOKOnly | plat::vbExclamation);

    // A destination that cannot be created is the runtime's error to the caller.
    try {
        arquivador.Compactar(Caminho("fonte"), Caminho("falta/a.pcb"));
        ADD_FAILURE() << "no error";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.Number(), 75);
    }
}

TEST_F(DodorivuzCtlTest, CancellingKeepsOldFilesAndLeavesNoPartialOne) {
    const QByteArray fonte = Texto(262144 * 3);
    Gravar("fonte", fonte);
    Gravar("a.pcb", "arquivo antigo");
    Registrar(1);
    EXPECT_FALSE(arquivador.Compactar(Caminho("fonte"), Caminho("a.pcb")));
    EXPECT_EQ(eventos, std::vector<int>({0, 33}));
    EXPECT_EQ(Ler("a.pcb"), "arquivo antigo");
    Registrar(0);
    EXPECT_FALSE(arquivador.Compactar(Caminho("fonte"), Caminho("b.pcb")));
    EXPECT_EQ(Ler("b.pcb"), "<missing>");

    arquivador.Progress = nullptr;
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("a.pcb")));
    Gravar("destino", "velho");
    Registrar(2);
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    EXPECT_FALSE(arquivador.Descompactar(Caminho("a.pcb"), Caminho("destino")));
    ASSERT_EQ(eventos.size(), 4u);
    EXPECT_EQ(eventos.back(), 100);
    EXPECT_EQ(Ler("destino"), "velho");
    EXPECT_EQ(Arquivos(), QStringList({"a.pcb", "destino", "fonte"}));

    // The method after a cancelled one starts with a clear flag.
    Registrar();
    fakes.dialogs.ExpectMsgBox(plat::vbYes);
    EXPECT_TRUE(arquivador.Descompactar(Caminho("a.pcb"), Caminho("destino")));
    EXPECT_EQ(Ler("destino"), fonte);
}

TEST_F(DodorivuzCtlTest, FileTimesFollowTheFile) {
    Gravar("fonte", Texto(1000));
    const struct timespec tempos[2] = {{1'000'000'000, 123'000'000}, {1'100'000'000, 456'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Caminho("fonte")).constData(), tempos, 0), 0);
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("a.pcb")));
    ASSERT_TRUE(arquivador.Descompactar(Caminho("a.pcb"), Caminho("volta")));
    for (const char* nome : {"a.pcb", "volta"}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(Caminho(nome)).constData(), &info), 0);
        EXPECT_EQ(info.st_mtim.tv_sec, 1'100'000'000) << nome;
        EXPECT_EQ(info.st_mtim.tv_nsec, 456'000'000) << nome;
    }
}

TEST_F(DodorivuzCtlTest, DamagedArchivesFailCleanly) {
    Gravar("fonte", Texto(262144 + 3000));
    ASSERT_TRUE(arquivador.Compactar(Caminho("fonte"), Caminho("bom.pcb"), "chave"));
    const QByteArray bom = Ler("bom.pcb");
    const int h = 5;  // header length of "chave"
    const auto cabeca = [](std::int32_t contagem, char passes) {
        QByteArray c(4, '\0');
        for (int i = 0; i < 4; ++i) c[i] = char(std::uint32_t(contagem) >> (8 * i));
        return c + passes;
    };
    const int primeiroBloco = int(std::uint8_t(bom[h]) | std::uint8_t(bom[h + 1]) << 8 | std::uint8_t(bom[h + 2]) << 16) + 1;
    const auto primeiro = [&](int offset, char valor) {
        QByteArray b = bom;
        b[h + offset] = valor;
        return b;
    };
    const struct {
        const char* nome;
        QByteArray arquivo;
        long numero;
    } casos[] = {
        {"cut inside the second head", bom.left(h + 5 + primeiroBloco + 3), ctl::kErroArquivoDodorivuz},
        {"trailing partial head", bom + QByteArray(3, '\0'), ctl::kErroArquivoDodorivuz},
        {"cut inside a block", bom.left(bom.size() - 10), ctl::kErroArquivoDodorivuz},
        {"count past the end", bom.left(h) + cabeca(5000, 1) + QByteArray(100, 'x'), ctl::kErroArquivoDodorivuz},
        {"count negative", bom.left(h) + cabeca(-7, 1) + QByteArray(100, 'x'), ctl::kErroArquivoDodorivuz},
        {"count huge", bom.left(h) + cabeca(0x7FFFFFF0, 1), ctl::kErroArquivoDodorivuz},
        {"passes zero", primeiro(4, 0), ctl::kErroArquivoDodorivuz},
        {"passes nine", primeiro(4, 9), ctl::kErroArquivoDodorivuz},
        {"passes more than stored", primeiro(4, char(bom[h + 4] + 1)), ctl::kErroHuffmanDecode},
        {"enciphered bytes changed", primeiro(5 + 10, 0x55), ctl::kErroHuffmanDecode},
    };
    ASSERT_LT(int(bom[h + 4]), 8);
    Gravar("destino", "velho");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Gravar("mau.pcb", caso.arquivo);
        fakes.dialogs.ExpectMsgBox(plat::vbYes);
        try {
            arquivador.Descompactar(Caminho("mau.pcb"), Caminho("destino"), "chave");
            ADD_FAILURE() << "no error";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.Number(), caso.numero);
            EXPECT_TRUE(e.Description().endsWith("Dados não compactados, ou corruptos.")) << e.Description().toStdString();
        }
        EXPECT_EQ(Ler("destino"), "velho");
        EXPECT_EQ(Arquivos(), QStringList({"bom.pcb", "destino", "fonte", "mau.pcb"}));
    }
}
