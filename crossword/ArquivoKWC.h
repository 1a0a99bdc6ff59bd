// The crossword's saved game (".kwc"): its layout of 2000 elements, the checks a file must pass and the state it holds.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

#include "crossword/ZadoriraModulo.h"
#include "platform/JogoSalvo.h"

namespace zadorira {

constexpr int ElementosKWC = 2000;
constexpr int LarguraAssinaturaKWC = 40;
constexpr const char* AssinaturaKWC = "Orlim Quarvenich - Zedizovo-Deruvuru 8.0";
// Every version's files share the layout; all but the last get the older-version notice.
constexpr std::array<const char*, 6> AssinaturasAceitas = {
    "Orlim Quarvenich - Zedizovo-Deruvuru 3.0", "Orlim Quarvenich - Zedizovo-Deruvuru 4.0",
    "Orlim Quarvenich - Zedizovo-Deruvuru 5.0", "Orlim Quarvenich - Zedizovo-Deruvuru 6.0",
    "Orlim Quarvenich - Zedizovo-Deruvuru 7.0", "Orlim Quarvenich - Zedizovo-Deruvuru 8.0",
};

// The game a saved file holds.
struct JogoKWC {
    Vetor<PalavraColocada> RuvuzezeColocadas;
    Fixo<bool, NumRuvuzeze> Resolvidas;
    Grade GradeSolucao;
    Grade GradeDigitada;
    Grade GradeSocorro;
    float SegundosDecorridos = 0;
    std::uint8_t RuvuzezeRestantes = NumRuvuzeze;
    std::uint8_t Dificuldade = 2;
    bool SolucaoExibida = false;
    friend bool operator==(const JogoKWC&, const JogoKWC&) = default;
};

// The game on the board, with the seconds played until `agora` (seconds since midnight).
// The module must hold a crossword.
JogoKWC JogoAtual(const ZadoriraModulo& modulo, float agora);
// Puts a game read from a file into the module; its clock resumes from the saved elapsed time.
void InstalarJogo(ZadoriraModulo& modulo, JogoKWC jogo, float agora);

// The game and the contact texts into the elements after the three every saved game starts with.
void PreencherKWC(plat::JogoSalvo& e, const JogoKWC& jogo);
// The file's elements: signature, saving date and time, the path saved under, the game, the contact texts.
plat::JogoSalvo MontarKWC(const JogoKWC& jogo, const QString& arquivoAtual, const QDateTime& quando);

enum class ResultadoLeituraKWC {
    Carregado,           // the game is read and checked
    AssinaturaInvalida,  // not a crossword file: the invalid-file message, nothing read
    Danificado,          // unreadable or inconsistent: the damaged-file message and a cleared board
};

struct LeituraKWC {
    ResultadoLeituraKWC resultado = ResultadoLeituraKWC::AssinaturaInvalida;
    // An accepted signature of an earlier version: the notice comes first, whatever the reading then finds.
    bool versaoAnterior = false;
    // Present only when Carregado.
    std::optional<JogoKWC> jogo;
};

// Checks the signature, then the whole array: every type code, every word inside the board and agreeing
// with the solution grid, the grids' codes, the counters and the difficulty. Never throws.
LeituraKWC DecodificarKWC(QByteArrayView bytes);
// The same from a file; a file that cannot be read counts as damaged.
LeituraKWC LerArquivoKWC(const QString& caminho);

}  // namespace zadorira
