// Bounded random damage to valid archives: the restore must fail cleanly or restore, never misbehave.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include "controls/DodorivuzCtl.h"
#include "controls/DodorivuzFormato.h"
#include "testing/Fakes.h"

using ctl::Bytes;

namespace {

Bytes Amostra(std::size_t n, unsigned semente) {
    std::mt19937 gen(semente);
    static const char* const palavras[] = {"PALAVRA ", "dica ", "CRUZADA ", "casa ", "\r\n"};
    std::string s;
    while (s.size() < n) s += palavras[gen() % 5];
    s.resize(n);
    return Bytes(s.begin(), s.end());
}

// Valid archives of every block form, with and without a password.
std::vector<std::pair<Bytes, std::string>> Sementes() {
    ctl::EstadoRC4 rc4;
    Bytes skew(3000, 'a');
    for (std::size_t i = 0; i < skew.size(); i += 89) skew[i] = 'b';
    Bytes todos(256);
    for (int i = 0; i < 256; ++i) todos[i] = std::uint8_t(i);
    std::vector<std::pair<Bytes, std::string>> sementes;
    for (const std::string& senha : {std::string(), std::string("chave")}) {
        for (const Bytes& fonte : {Amostra(700, 1), Bytes(50, 'z'), todos, skew, Amostra(262144 + 40, 2)})
            sementes.emplace_back(ctl::CompactarBytes(fonte, senha, 8, rc4), senha);
    }
    return sementes;
}

Bytes Mutar(Bytes a, std::mt19937& gen, std::size_t cabecalho) {
    const int mudancas = 1 + int(gen() % 4);
    for (int m = 0; m < mudancas && !a.empty(); ++m) {
        // Damage lands mostly in block heads and coded block heads, where the lengths are.
        const std::size_t perto = std::min(a.size() - 1, cabecalho + gen() % 48);
        const std::size_t onde = (gen() % 3 == 0) ? gen() % a.size() : perto;
        switch (gen() % 6) {
        case 0: a[onde] ^= std::uint8_t(1u << (gen() % 8)); break;
        case 1: a[onde] = std::uint8_t(gen()); break;
        case 2: a[onde] = (gen() % 2) ? 0xFF : 0x00; break;
        case 3: a.resize(gen() % a.size()); break;
        case 4: a.insert(a.begin() + std::ptrdiff_t(onde), std::uint8_t(gen())); break;
        case 5: a.erase(a.begin() + std::ptrdiff_t(onde)); break;
        }
    }
    return a;
}

}  // namespace

TEST(DodorivuzFuzz, MutatedArchivesInMemory) {
    const auto sementes = Sementes();
    std::mt19937 gen(20240517);
    int restaurados = 0;
    int rejeitados = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto& [arquivo, senha] = sementes[i % sementes.size()];
        const std::size_t cabecalho = senha.empty() ? 13 : senha.size();
        const Bytes mau = Mutar(arquivo, gen, cabecalho);
        ctl::EstadoRC4 rc4;
        try {
            const auto volta = ctl::DescompactarBytes(mau, senha, rc4);
            if (volta) {
                ++restaurados;
                // Whatever comes out is bounded by what the blocks could hold.
                EXPECT_LE(volta->size(), (mau.size() / 14 + 1) * ctl::kTamanhoBloco);
            }
        } catch (const ctl::ErroDodorivuz& e) {
            ++rejeitados;
            EXPECT_TRUE(e.Numero() == ctl::kErroHuffmanDecode || e.Numero() == ctl::kErroArquivoDodorivuz);
        }
    }
    // Both outcomes occur, so the mutations reach past the header check.
    EXPECT_GT(rejeitados, 1000);
    EXPECT_GT(restaurados, 10);
}

TEST(DodorivuzFuzz, MutatedArchivesThroughTheControl) {
    plat::testing::FakeServices fakes;
    QTemporaryDir dir;
    ctl::DodorivuzCtl arquivador;
    const auto sementes = Sementes();
    std::mt19937 gen(77);
    const QString caminho = dir.filePath("mau.pcb");
    const QString destino = dir.filePath("volta");
    for (int i = 0; i < 200; ++i) {
        const auto& [arquivo, senha] = sementes[i % sementes.size()];
        const Bytes mau = Mutar(arquivo, gen, senha.empty() ? 13 : senha.size());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(mau.data()), qint64(mau.size()));
        f.close();
        QFile::remove(destino);
        // A header broken by the damage is a wrong password; everything else restores or raises.
        const std::size_t h = senha.empty() ? 13 : senha.size();
        if (mau.size() < h || !std::equal(mau.begin(), mau.begin() + std::ptrdiff_t(h), arquivo.begin()))
            fakes.dialogs.ExpectMsgBox(plat::vbOK, "Senha incorreta!");
        bool ok = false;
        try {
            ok = arquivador.Descompactar(caminho, destino, QString::fromStdString(senha));
        } catch (const plat::Error& e) {
            EXPECT_LT(e.Number(), 0) << e.Description().toStdString();
        }
        EXPECT_EQ(fakes.dialogs.Pending(), 0u);
        EXPECT_EQ(QFile::exists(destino), ok);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), ok ? 2 : 1);
    }
}
