// The word search's saved game (".cpe"): its layout of 900 elements, the checks a file must pass and the game it holds.
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

#include "platform/JogoSalvo.h"
#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {

constexpr int ElementosCPE = 900;
constexpr int LarguraAssinaturaCPE = 36;
// Written into every file; a reader accepts any file whose text starts with the first 36 characters.
inline constexpr char AssinaturaCPE[] = "Orlim Quarvenich - Zovu-Zudadore 1.0 ~ 5.0";
inline constexpr char AssinaturaAceitaCPE[] = "Orlim Quarvenich - Zovu-Zudadore 1.0";

// The game a saved file holds.
struct JogoCPE {
    Lista<PalavraCP, NumPalavras> RuvuzezeCP;
    GradeLetras GradeCP;  // columns 1..22, rows 1..25; the border stays 0
    bool GradeGrande = true;
    float SegundosDecorridos = 0;
    std::uint8_t RuvuzezeAchadas = 0;
    std::uint8_t Dificuldade = 2;
    friend bool operator==(const JogoCPE&, const JogoCPE&) = default;
};

// The game on the board, with the whole seconds played until `agora` (seconds since midnight).
JogoCPE JogoAtualCPE(const CPmodulo& modulo, float agora);
// Puts a checked game into the module; its clock resumes from the saved elapsed time.
void InstalarJogoCPE(CPmodulo& modulo, const JogoCPE& jogo, float agora);

// The game and the maker's contact texts into the elements after the three every saved game starts with.
void PreencherCPE(plat::JogoSalvo& e, const JogoCPE& jogo);
// The file's elements: signature, saving date and time, the path saved under, the game, the contact texts.
plat::JogoSalvo MontarCPE(const JogoCPE& jogo, const QString& arquivoAtual, const QDateTime& quando);

enum class ResultadoLeituraCPE {
    Carregado,           // the game is read and checked
    AssinaturaInvalida,  // not a word-search file: the invalid-file message, nothing read
    Danificado,          // unreadable or inconsistent: the damaged-file message and a cleared board
};

struct LeituraCPE {
    ResultadoLeituraCPE resultado = ResultadoLeituraCPE::AssinaturaInvalida;
    // Present only when Carregado.
    std::optional<JogoCPE> jogo;
};

// Checks the signature, then every element the game is read from: type codes, words on the board along their
// direction and spelt by the grid's letters there, the found count, the difficulty and the elapsed time. Never
// throws.
LeituraCPE DecodificarCPE(QByteArrayView bytes);
// The same from a file; a file that cannot be read counts as damaged.
LeituraCPE LerArquivoCPE(const QString& caminho);

}  // namespace ruvuzeze
