// The pieces' cells and symbol cells from their origin.
#include "blockpuzzle/Pecas.h"

namespace tessalyne {

std::vector<CelulaPeca> CelulasDaPeca(int tipo, int c, int r) {
    switch (tipo) {
    case 0: return {{c, r, 1}};
    case 1: return {{c, r, 1}, {c, r + 1, 2}};
    case 2: return {{c, r, 1}, {c + 1, r, 2}};
    case 3: return {{c, r, 1}, {c + 1, r, 2}, {c, r + 1, 4}};
    case 4: return {{c, r, 1}, {c + 1, r, 2}, {c + 1, r + 1, 3}};
    case 5: return {{c + 1, r, 2}, {c + 1, r + 1, 3}, {c, r + 1, 4}};
    case 6: return {{c, r, 1}, {c + 1, r + 1, 3}, {c, r + 1, 4}};
    default: return {};
    }
}

void RegistrarPeca(ModTessalyne& m, int tipo, int c, int r) {
    for (const CelulaPeca& p : CelulasDaPeca(tipo, c, r)) {
        // Callers keep every piece on the board; a cell off it is not recorded.
        if (p.c < 1 || p.c > Colunas || p.r < 1 || p.r > Linhas) continue;
        m.Montagem[static_cast<size_t>(p.c)][static_cast<size_t>(p.r)] = static_cast<std::uint8_t>(tipo + 1);
        m.GradePartes[static_cast<size_t>(p.c)][static_cast<size_t>(p.r)] = static_cast<std::uint8_t>(p.parte);
    }
}

std::vector<CelulaPeca> CelulasDosSimbolos(const ModTessalyne& m, int tipo, int c, int r) {
    const bool origemUm = c >= 0 && c <= Colunas + 1 && r >= 0 && r <= Linhas + 1 &&
                          m.GradeSimbolos[static_cast<size_t>(c)][static_cast<size_t>(r)] == 1;
    switch (tipo) {
    case 0: return {{c, r, 1}};
    case 1: return origemUm ? std::vector<CelulaPeca>{{c, r, 1}, {c, r + 1, 2}}
                            : std::vector<CelulaPeca>{{c, r + 1, 1}, {c, r, 2}};
    case 2: return origemUm ? std::vector<CelulaPeca>{{c, r, 1}, {c + 1, r, 2}}
                            : std::vector<CelulaPeca>{{c + 1, r, 1}, {c, r, 2}};
    case 3: return {{c, r + 1, 1}, {c, r, 2}, {c + 1, r, 3}};
    case 4: return {{c, r, 1}, {c + 1, r, 2}, {c + 1, r + 1, 3}};
    case 5: return {{c + 1, r, 1}, {c + 1, r + 1, 2}, {c, r + 1, 3}};
    case 6: return {{c + 1, r + 1, 1}, {c, r + 1, 2}, {c, r, 3}};
    default: return {};
    }
}

}  // namespace tessalyne
