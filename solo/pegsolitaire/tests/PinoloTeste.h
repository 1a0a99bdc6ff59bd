// Helpers of the peg-solitaire tests: boards from text rows.
#pragma once

#include <initializer_list>
#include <string_view>

#include "solo/pegsolitaire/Tabuleiro.h"

namespace pinolo::teste {

// Seven rows of seven cells, row 1 first: '.' no hole, 'o' empty hole, 'x' peg.
inline Casas Tab(std::initializer_list<std::string_view> linhas) {
    Casas casas;
    int r = 1;
    for (std::string_view linha : linhas) {
        for (int c = 1; c <= 7; ++c) {
            const char ch = linha[static_cast<size_t>(c - 1)];
            casas(c, r) = ch == 'x' ? Pedra : ch == 'o' ? FuroVazio : SemFuro;
        }
        ++r;
    }
    return casas;
}

}  // namespace pinolo::teste
