// The word-search generator: the direction table, hiding 30 words of the pool, ordering them, filling the grid.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "wordsearch/CPmodulo.h"

namespace plat {
class Clock;
class Random;
}  // namespace plat

namespace ruvuzeze {

// A level allows the codes 1 to 2 to the power of the level.
constexpr int DirecoesDoNivel(int dificuldade) { return 1 << dificuldade; }

// Tries for one word before the whole puzzle starts over.
inline constexpr int MaximoTentativas = 1000;
// Start cells a try collects before it picks one.
inline constexpr int MaximoCandidatos = 30;
// Milliseconds between progress reports, which are also the only moments a cancel is seen.
inline constexpr int IntervaloRelatorioMs = 300;
// The blocking mark written before and after each word.
inline constexpr std::uint8_t MarcaBloqueio = '+';

struct OpcoesGeradorCP {
    int Dificuldade = 2;
    bool GradeGrande = false;
    int DirecaoForcada = 0;  // 0 none, else the code every word takes
};

// What the host does while a puzzle is made.
class AcompanhamentoCP {
public:
    virtual ~AcompanhamentoCP() = default;
    // The word pool, read at the start and again at each restart.
    virtual QStringList LerPalavras() = 0;
    // The generation starts over from its first word (the host resets its progress and clears the board).
    virtual void Recomecar() {}
    // At most once per report interval: the progress value (3 to 99), then pending messages; true cancels.
    virtual void Progresso(int valor) { static_cast<void>(valor); }
    virtual bool Mensagens() { return false; }
};

enum class FimGeradorCP { Pronto, PoucasPalavras, Cancelado };

struct PuzzleCP {
    Lista<PalavraCP, NumPalavras> RuvuzezeCP;
    GradeLetras GradeCP;
    friend bool operator==(const PuzzleCP&, const PuzzleCP&) = default;
};

struct ResultadoGeradorCP {
    FimGeradorCP fim = FimGeradorCP::Cancelado;
    PuzzleCP puzzle;  // empty unless done
    int recomecos = 0;
};

// The two picks every random choice uses: uniform over 1..n, and rounded over 1..n with the first choice at half weight.
int SorteioUniforme(plat::Random& aleatorio, int n);
int SorteioArredondado(plat::Random& aleatorio, int n);

// Places the 30 words in placement order, with the blocking marks still on the grid and nothing filled.
ResultadoGeradorCP ColocarRuvuzeze(const OpcoesGeradorCP& opcoes, plat::Random& aleatorio, const plat::Clock& relogio,
                                   AcompanhamentoCP& acompanhamento);
// The records in the lists' Portuguese order, equal words keeping their order; found marks stay in place.
void ReorganizarRuvuzeze(Lista<PalavraCP, NumPalavras>& palavras);
// Every cell of the 22 x 25 area below 65 (empty, a mark, a digit, a blank) gets a random letter.
void PreencherGrade(GradeLetras& grade, plat::Random& aleatorio);
// The whole generation: placing, ordering and filling.
ResultadoGeradorCP GerarCP(const OpcoesGeradorCP& opcoes, plat::Random& aleatorio, const plat::Clock& relogio,
                           AcompanhamentoCP& acompanhamento);

}  // namespace ruvuzeze
