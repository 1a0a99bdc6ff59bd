// Builds the embedded default custom boards (460 bytes: three records of Pinolo.Dat and a zero byte) from their text table.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int TamanhoNome = 32;
constexpr int TamanhoCasas = 121;

int Indice(int c, int r) { return (c + 1) + (r + 1) * 11; }

bool NaCruz(int c, int r) { return (r >= 3 && r <= 5) || (c >= 3 && c <= 5); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: GerarPadroesPinolo <tabela.txt> <saida>\n";
        return 2;
    }
    std::ifstream entrada(argv[1]);
    if (!entrada) {
        std::cerr << "não foi possível ler " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(entrada, linha);) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty() || linha[0] == '#') continue;
        linhas.push_back(linha);
    }
    if (linhas.size() != 3 * 8) {
        std::cerr << "a tabela deve ter três tabuleiros de um nome e sete linhas\n";
        return 1;
    }
    std::string saida;
    for (size_t t = 0; t < 3; ++t) {
        std::string nome = linhas[t * 8];
        if (nome.size() > TamanhoNome) {
            std::cerr << "nome longo demais: " << nome << "\n";
            return 1;
        }
        nome.resize(TamanhoNome, ' ');
        std::array<std::uint8_t, TamanhoCasas> casas{};
        for (int r = 1; r <= 7; ++r) {
            const std::string& linha = linhas[t * 8 + static_cast<size_t>(r)];
            if (linha.size() != 7) {
                std::cerr << "linha sem sete casas: " << linha << "\n";
                return 1;
            }
            for (int c = 1; c <= 7; ++c) {
                const char ch = linha[static_cast<size_t>(c - 1)];
                const bool furo = ch != '.';
                if (furo != NaCruz(c, r) || (furo && ch != 'o' && ch != 'x')) {
                    std::cerr << "casa fora da cruz ou desconhecida em " << linha << "\n";
                    return 1;
                }
                casas[static_cast<size_t>(Indice(c, r))] = ch == 'x' ? 2 : ch == 'o' ? 1 : 0;
            }
        }
        saida += nome;
        saida.append(reinterpret_cast<const char*>(casas.data()), casas.size());
    }
    saida.push_back('\0');
    std::ofstream arquivo(argv[2], std::ios::binary | std::ios::trunc);
    arquivo.write(saida.data(), static_cast<std::streamsize>(saida.size()));
    if (!arquivo) {
        std::cerr << "não foi possível gravar " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
