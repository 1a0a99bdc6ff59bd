// RC4 for the archiver: one key schedule per password, a fresh keystream per call.
#include "controls/DodorivuzRC4.h"

#include <utility>

namespace ctl {

void EstadoRC4::RC4Chave(const std::string& senha) {
    if (senha == ultimaSenha_ || senha.empty()) return;
    ultimaSenha_ = senha;
    for (int i = 0; i < 256; ++i) tabela_[i] = static_cast<std::uint8_t>(i);
    const std::size_t tamanho = senha.size();
    unsigned j = 0;
    for (unsigned i = 0; i < 256; ++i) {
        j = (j + tabela_[i] + static_cast<std::uint8_t>(senha[i % tamanho])) & 255;
        std::swap(tabela_[i], tabela_[j]);
    }
}

void EstadoRC4::RC4Cifrar(std::uint8_t* dados, std::size_t n, const std::string& senha) {
    if (senha.empty()) return;
    RC4Chave(senha);
    RC4CifrarAgendado(dados, n);
}

void EstadoRC4::RC4CifrarAgendado(std::uint8_t* dados, std::size_t n) const {
    std::array<std::uint8_t, 256> t = tabela_;
    unsigned i = 0;
    unsigned j = 0;
    for (std::size_t k = 0; k < n; ++k) {
        i = (i + 1) & 255;
        j = (j + t[i]) & 255;
        std::swap(t[i], t[j]);
        dados[k] ^= t[(t[i] + t[j]) & 255];
    }
}

std::string EstadoRC4::CifrarTexto(const std::string& texto, const std::string& senha) {
    std::string resultado = texto;
    RC4Cifrar(reinterpret_cast<std::uint8_t*>(resultado.data()), resultado.size(), senha);
    return resultado;
}

std::string CabecalhoArquivo(EstadoRC4& rc4, const std::string& senha) {
    if (senha.empty()) return "Dodorivuz 1.0";
    return rc4.CifrarTexto(senha, senha);
}

}  // namespace ctl
