// The crossword's shared module data: placed words, grids, game flags and the settings every window reads.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/Records.h"

namespace zadorira {

// The board is fixed: the drawing loops, the hint list and the saved-game layout all follow from it.
constexpr int Linhas = 25;
constexpr int Colunas = 22;
constexpr int NumRuvuzeze = 26;

// A runtime array with lower bound 1 whose size is set by re-dimensioning; out of bounds throws.
template <class T>
class Vetor {
public:
    Vetor() = default;
    explicit Vetor(int tamanho) { Redimensionar(tamanho); }

    // Like ReDim without Preserve: every element starts afresh.
    void Redimensionar(int tamanho) { itens_.assign(tamanho < 0 ? 0 : static_cast<std::size_t>(tamanho), T{}); }
    int Tamanho() const { return static_cast<int>(itens_.size()); }
    bool Vazio() const { return itens_.empty(); }
    T& operator()(int i) { return itens_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator()(int i) const { return itens_.at(static_cast<std::size_t>(i - 1)); }
    void Acrescentar(T item) { itens_.push_back(std::move(item)); }

    auto begin() { return itens_.begin(); }
    auto end() { return itens_.end(); }
    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }
    friend bool operator==(const Vetor&, const Vetor&) = default;

private:
    std::vector<T> itens_;
};

// A fixed runtime array 1..N.
template <class T, int N>
class Fixo {
public:
    static constexpr int Tamanho() { return N; }
    T& operator()(int i) { return itens_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator()(int i) const { return itens_.at(static_cast<std::size_t>(i - 1)); }
    void Preencher(const T& valor) { itens_.fill(valor); }

    auto begin() { return itens_.begin(); }
    auto end() { return itens_.end(); }
    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }
    friend bool operator==(const Fixo&, const Fixo&) = default;

private:
    std::array<T, N> itens_{};
};

// A grid of bytes indexed (column, row) within inclusive bounds; empty until dimensioned.
class Grade {
public:
    Grade() = default;
    Grade(int colunaMin, int colunaMax, int linhaMin, int linhaMax);

    bool Vazia() const { return celulas_.empty(); }
    int ColunaMin() const { return colunaMin_; }
    int ColunaMax() const { return colunaMax_; }
    int LinhaMin() const { return linhaMin_; }
    int LinhaMax() const { return linhaMax_; }
    bool Contem(int coluna, int linha) const {
        return !Vazia() && coluna >= colunaMin_ && coluna <= colunaMax_ && linha >= linhaMin_ && linha <= linhaMax_;
    }
    std::uint8_t& operator()(int coluna, int linha) { return celulas_[Indice(coluna, linha)]; }
    std::uint8_t operator()(int coluna, int linha) const { return celulas_[Indice(coluna, linha)]; }
    friend bool operator==(const Grade&, const Grade&) = default;

private:
    std::size_t Indice(int coluna, int linha) const {
        if (!Contem(coluna, linha)) throw std::out_of_range("Subscript out of range");
        return static_cast<std::size_t>(coluna - colunaMin_) * static_cast<std::size_t>(linhaMax_ - linhaMin_ + 1) +
               static_cast<std::size_t>(linha - linhaMin_);
    }

    int colunaMin_ = 0, colunaMax_ = -1, linhaMin_ = 0, linhaMax_ = -1;
    std::vector<std::uint8_t> celulas_;
};

// `GradeSolucao` has a border of one cell on every side; `GradeDigitada` and `GradeSocorro` cover the board only.
inline Grade NovaGradeSolucao(int colunas = Colunas, int linhas = Linhas) { return Grade(0, colunas + 1, 0, linhas + 1); }
inline Grade NovaGradeJogo(int colunas = Colunas, int linhas = Linhas) { return Grade(1, colunas, 1, linhas); }

// Codes of `GradeSolucao`: 0 empty, 1..NumRuvuzeze identifier or end cell, above that a letter.
constexpr bool EhIdentificador(int codigo) { return codigo >= 1 && codigo <= NumRuvuzeze; }
constexpr bool EhLetra(int codigo) { return codigo > NumRuvuzeze; }
// The mark of a letter revealed by help in `GradeSocorro`.
constexpr std::uint8_t CelulaSocorro = 255;

// A word record of the word file.
using PalavraComDicas = plat::PalavraComDicas;

// One word placed on the board.
struct PalavraColocada {
    std::int32_t IndiceLista = 0;
    QString RuvuzezEemAcentos;
    QString PalavraOriginal;
    QString Dica1;
    QString Dica2;
    QString Dica3;
    std::int16_t Coluna = 0;
    std::int16_t Linha = 0;
    bool Horizontal = false;
    std::int16_t Tamanho = 0;
    friend bool operator==(const PalavraColocada&, const PalavraColocada&) = default;
};

struct Celula {
    int Coluna = 0;
    int Linha = 0;
    friend bool operator==(const Celula&, const Celula&) = default;
};

// The cell just before the first letter, which carries the word's mark.
Celula CelulaIdentificador(const PalavraColocada& palavra);
// The cell just after the last letter.
Celula CelulaFinal(const PalavraColocada& palavra);
// The cell of letter i, counted from 1.
Celula CelulaLetra(const PalavraColocada& palavra, int i);

// The word's plain form: each accented capital of the accent table replaced by its letter; Ñ, Ý and the rest kept.
QString SemAcentos(const QString& texto);
// A letter's code in the grids: its byte in the 8-bit Western code page, '?' (63) when it has none.
std::uint8_t CodigoLetra(QChar letra);

// The answer of the last message or input box.
using Resposta = std::variant<std::monostate, int, QString>;

// Everything the crossword's windows share, alive from start to exit. Zero, False and "" at start;
// the main window's load handler and the settings reader set the rest.
struct ZadoriraModulo {
    // Word data.
    Vetor<PalavraColocada> RuvuzezeColocadas;
    Vetor<PalavraComDicas> ListaRuvuzeze;
    // Wider than the runtime's Integer, so a word file of more than 32767 records does not overflow.
    std::int32_t TotalRuvuzeze = 0;
    Fixo<PalavraComDicas, NumRuvuzeze> RuvuzezePersonalizadas;
    bool CruzadaPersonalizada = false;
    // The custom-game editor's table for the run: row 1 the column titles, rows 2..27 its 26 rows.
    Fixo<Fixo<QString, 4>, NumRuvuzeze + 1> TabelaPersonalizada;
    Fixo<bool, NumRuvuzeze> Resolvidas;
    std::uint8_t RuvuzezeRestantes = 0;

    // Grids, indexed (column, row).
    Grade GradeSolucao;
    Grade GradeDigitada;
    Grade GradeSocorro;

    // Game state.
    bool JogoIniciado = false;
    bool JogoFinalizado = false;
    bool SolucaoExibida = false;
    bool Alterado = false;
    std::uint8_t Dificuldade = 0;
    float TempoInicial = 0;
    bool Cancelado = false;

    // Typing state.
    bool Digitando = false;
    std::int16_t PalavraAtual = 0;
    std::uint8_t PosicaoColuna = 0;
    std::uint8_t PosicaoLinha = 0;
    bool CursorOculto = false;
    QString TextoDigitado;
    QString TextoInicial;
    QString PalavraDigitada;

    // Files.
    QString ArquivoAtual;
    bool NomeDefinido = false;
    bool NomeAbrirDefinido = false;
    Fixo<QString, 4> ArquivosRecentesLista;
    QString ArquivoImportar;
    QString ArquivoPersonalizado;

    // Settings held in memory.
    bool ComSom = false;
    std::uint8_t CorIdentificador = 0;
    double CorFundo = 0;
    std::int32_t CorCopiar = 0;
    std::int32_t CorImpressao = 0;
    bool TelaGrande = false;
    bool DestacarPalavra = false;
    bool TentarNovamente = false;
    bool PreenchimentoInteligente = false;
    bool ExigirAcentos = false;
    bool IniciarJogo = false;
    bool JogoClassico = false;
    bool JogoFlat = false;
    bool MarcadorSimples = false;
    std::int16_t TamanhoCelula = 0;
    bool Bloqueado = false;

    // Window support.
    Resposta Retorno;
    std::int32_t RespostasEsquerda = 0;
    std::int32_t RespostasTopo = 0;
};

}  // namespace zadorira
