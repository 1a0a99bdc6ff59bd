// The block puzzle's saved game (".tsy"): its layout of 283 elements, the checks a file must pass and the state it holds.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "blockpuzzle/TessalyneModulo.h"
#include "platform/JogoSalvo.h"

namespace tessalyne {

inline constexpr int ElementosTSY = 283;
inline constexpr int LarguraAssinaturaTSY = 32;
inline constexpr const char* AssinaturaTSY = "Orlim Quarvenich - Tessalyne 3.0";

// The puzzle a saved file holds.
struct JogoTSY {
    Grade Montagem{};
    Grade GradePartes{};
    Grade Solucao{};
    Grade GradeSimbolos{};
    std::array<std::uint8_t, 4> ClassesRestantes{};
    std::array<std::uint8_t, 4> ClassesIniciais{};
    std::array<std::uint8_t, 9> PecasRestantes{};
    std::array<std::uint8_t, 9> PecasIniciais{};
    std::array<std::int16_t, 10> ColunasTravadas{};
    std::array<std::int16_t, 10> LinhasTravadas{};
    float SegundosDecorridos = 0;
    std::uint8_t Nivel = 2;
    bool TravarPecas = false;
    bool RotacaoLivre = true;
    bool ExibirSimbolosJogo = true;
    std::array<std::uint8_t, 4> OrdemSimbolos{0, 0, 1, 2};
    friend bool operator==(const JogoTSY&, const JogoTSY&) = default;
};

// The puzzle on the board, with the seconds played until `relogio` (Relogio() now).
JogoTSY JogoAtual(const ModTessalyne& m, double relogio);
// Puts a checked puzzle into the module; its clock resumes from the saved elapsed time.
void InstalarJogo(ModTessalyne& m, const JogoTSY& jogo, double relogio);

// The puzzle into the elements after the three every saved game starts with.
void PreencherTSY(plat::JogoSalvo& e, const JogoTSY& jogo);
// The file's elements: signature, saving date and time, the path saved under, the puzzle.
plat::JogoSalvo MontarTSY(const JogoTSY& jogo, const QString& arquivoAtual, const QDateTime& quando);

enum class ResultadoLeituraTSY {
    Carregado,           // the puzzle is read and checked
    AssinaturaInvalida,  // not a block-puzzle file: the invalid-file message
    Danificado,          // unreadable or inconsistent: the damaged-file message
};

struct LeituraTSY {
    ResultadoLeituraTSY resultado = ResultadoLeituraTSY::AssinaturaInvalida;
    std::optional<JogoTSY> jogo;  // present only when Carregado
};

// Checks the signature, then the whole array: every type code, the level, the pieces on the board as drawing
// them from their anchors gives, the solution as a tiling, the symbols its pieces show, the locked pieces and the
// clock.
// Never throws.
LeituraTSY DecodificarTSY(QByteArrayView bytes);
// The same from a file; a file that cannot be read counts as damaged.
LeituraTSY LerArquivoTSY(const QString& caminho);

}  // namespace tessalyne
