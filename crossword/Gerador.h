// The crossword generator's rules: reading the word list, placing 26 crossing words and numbering them.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "crossword/ZadoriraModulo.h"

namespace plat {
class Clock;
class Random;
}  // namespace plat

namespace zadorira {

// Bytes of one word record in the word file.
constexpr int TamanhoRegistro = PalavraComDicas::TamanhoRegistro;
// A first word longer than this could reach past the board's border.
constexpr int MaximoLetrasPrimeira = 16;
// Draws for one word before the whole crossword starts again.
constexpr int MaximoSorteios = 45;
// Candidates kept per direction; the scans stop at the 16th.
constexpr int MaximoCandidatos = 16;

// The word file as the generator finds it before reading it; custom games need it too.
enum class EstadoArquivoRuvuzeze { Pronto, Inexistente, Vazio };
EstadoArquivoRuvuzeze VerificarArquivoRuvuzeze(const QString& caminho);

// Records a file of this length holds: the nearest whole number of records, halves to the even one.
int ContarRegistros(std::int64_t bytes);
// The records of a word file's contents; a trailing partial record the count takes in reads as blank-padded.
Vetor<PalavraComDicas> LerRegistros(const QByteArray& conteudo);
// The word file's records, or nothing when it cannot be read.
std::optional<Vetor<PalavraComDicas>> LerArquivoRuvuzeze(const QString& caminho);
// The custom game's 26 records as the list to draw from.
Vetor<PalavraComDicas> ListaPersonalizada(const Fixo<PalavraComDicas, NumRuvuzeze>& personalizadas);

// The board the words are laid on.
struct Dimensoes {
    int Colunas = zadorira::Colunas;
    int Linhas = zadorira::Linhas;
};

// What the window does between the placement's steps: repaint, animate, pause and cancel.
class AcompanhamentoGerador {
public:
    virtual ~AcompanhamentoGerador() = default;
    // A fresh attempt starts on an empty board.
    virtual void NovaTentativa() {}
    // Before each draw of a word after the first, and before a first word is drawn again; true cancels.
    virtual bool Cancelar(int palavra) { return false; }
    // Word `palavra` (building order) now lies on the grid.
    virtual void Colocou(int palavra, const Vetor<PalavraColocada>& palavras, const Grade& gradeSolucao) {}
};

// A finished crossword: the words numbered in reading order of their marks, and the solution grid,
// whose identifier codes keep the building order.
struct Cruzada {
    Vetor<PalavraColocada> RuvuzezeColocadas;
    Grade GradeSolucao;
};

// Draws NumRuvuzeze words of `lista` and lays them on the board, each after the first crossing a placed
// word on equal letters, starting afresh whenever a word finds no place in MaximoSorteios draws. The generator
// is seeded from the clock once, and every fresh start draws on from there. The words drawn are left upper case in `lista`. Nothing when cancelled.
// `lista` must hold at least NumRuvuzeze records.
std::optional<Cruzada> ColocarRuvuzeze(Vetor<PalavraComDicas>& lista, plat::Random& aleatorio, const plat::Clock& relogio,
                                       AcompanhamentoGerador& acompanhamento, const Dimensoes& dimensoes = {});

// Renumbers the words by the reading order (rows from the top, columns from the left) of the identifier
// cells in `gradeSolucao`; the grid's codes stay as they are.
void ReorganizarIdentificadores(Vetor<PalavraColocada>& palavras, const Grade& gradeSolucao);

}  // namespace zadorira
