// The word search's module data: the 30 hidden words, the letter grid, the game flags and the screen settings
// that every window of the program reads and writes.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <variant>

namespace ruvuzeze {

// The step from one letter to the next of each direction code 1..8, in (column, row); (0, 0) for other codes.
struct PassoCP {
    int Coluna = 0;
    int Linha = 0;
    friend bool operator==(const PassoCP&, const PassoCP&) = default;
};
// Codes 1..8: right, down, down-right, up-right, up-left, down-left, up, left.
constexpr PassoCP PassoDaDirecao(int direcao) {
    constexpr PassoCP passos[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {0, -1}, {-1, 0}};
    return direcao < 1 || direcao > 8 ? PassoCP{} : passos[direcao - 1];
}

constexpr int NumPalavras = 30;
// The grid array holds a border round the biggest playing area (22 x 25).
constexpr int ColunasGradeCP = 24;  // columns 0..23
constexpr int LinhasGradeCP = 27;   // rows 0..26
constexpr int ColunasGrande = 22, LinhasGrande = 25;
constexpr int ColunasPequena = 18, LinhasPequena = 20;

// A fixed array counted from 1, as the program's tables are; out of bounds throws.
template <class T, int N>
class Lista {
public:
    static constexpr int Tamanho() { return N; }
    T& operator()(int i) { return itens_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator()(int i) const { return itens_.at(static_cast<std::size_t>(i - 1)); }
    auto begin() { return itens_.begin(); }
    auto end() { return itens_.end(); }
    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }
    friend bool operator==(const Lista&, const Lista&) = default;

private:
    std::array<T, N> itens_{};
};

// One hidden word as placed.
struct PalavraCP {
    QString Palavra;  // upper case; empty while no puzzle is on the board
    std::uint8_t Tamanho = 0;
    std::uint8_t Direcao = 0;  // 1..8
    std::uint8_t ColunaInicial = 0;
    std::uint8_t LinhaInicial = 0;
    std::uint8_t ColunaFinal = 0;
    std::uint8_t LinhaFinal = 0;
    bool Achou = false;
    friend bool operator==(const PalavraCP&, const PalavraCP&) = default;
};

// The letter grid, one code-page byte per cell (0 empty), indexed (column 0..23, row 0..26).
class GradeLetras {
public:
    std::uint8_t& operator()(int coluna, int linha) { return celulas_.at(Indice(coluna, linha)); }
    std::uint8_t operator()(int coluna, int linha) const { return celulas_.at(Indice(coluna, linha)); }
    friend bool operator==(const GradeLetras&, const GradeLetras&) = default;

private:
    static std::size_t Indice(int coluna, int linha) {
        if (coluna < 0 || coluna >= ColunasGradeCP || linha < 0 || linha >= LinhasGradeCP)
            throw std::out_of_range("Subscript out of range");
        return static_cast<std::size_t>(coluna) * LinhasGradeCP + static_cast<std::size_t>(linha);
    }
    std::array<std::uint8_t, ColunasGradeCP * LinhasGradeCP> celulas_{};
};

// The screen settings: style, colours of the three looks, the selection line, sound and the grid font.
struct TipoTelaCP {
    std::uint8_t Tipo = 0;  // 1 buttons, 2 relief, 3 custom; any other value draws the custom look
    bool Borda = false;
    bool Grade = false;
    std::int32_t CorBorda = 0;
    std::int32_t CorFundo = 0;
    std::int32_t CorLetra = 0;
    std::int32_t CorSolucao = 0;
    bool Negrito = false;
    bool Personalizado3D = false;
    std::int32_t PersonalizadoCor3D = 0;
    std::int32_t SolucaoCor3D = 0;
    std::int32_t Cor3D = 0;
    std::int32_t CorLetra3D = 0;
    std::int32_t CorSolucao3D = 0;
    std::int32_t CorMouse = 0;
    std::uint8_t PontosMouse = 0;
    bool Som = false;
    QString FonteNome;
    std::int32_t FonteTamanho = 0;
    bool Contorno = false;
    friend bool operator==(const TipoTelaCP&, const TipoTelaCP&) = default;
};

// The answer of the last message or input box: a button code or the typed text.
using Resposta = std::variant<std::monostate, int, QString>;

// Everything the program's windows share, alive from start to exit: False, 0 and "" at start, until the main
// window's load sequence reads the settings and clears the board.
struct CPmodulo {
    // The puzzle.
    Lista<PalavraCP, NumPalavras> RuvuzezeCP;
    GradeLetras GradeCP;
    bool GradeGrande = false;
    // The grid as last drawn; set by the drawing, read by the mouse, printing, copying and the hidden keys.
    std::int16_t Colunas = 0;
    std::int16_t Linhas = 0;
    std::int16_t TamanhoCelula = 0;

    // The game.
    std::uint8_t Dificuldade = 0;  // 1 "Fácil", 2 "Médio", 3 "Difícil"
    std::uint8_t RuvuzezeAchadas = 0;
    float TempoInicial = 0;  // seconds since midnight at which the game counts as started
    bool JogoIniciado = false;
    bool JogoFinalizado = false;
    bool Alterado = false;

    // Files.
    QString ArquivoAtual;
    bool NomeDefinido = false;
    bool ArquivoEscolhido = false;
    Lista<QString, 4> ArquivosRecentesLista;

    // Settings and options.
    TipoTelaCP TelaCP;
    bool ComSom = false;
    bool TelaGrande = false;
    std::uint8_t TipoAnterior = 0;

    // Dialog flags.
    bool Cancelado = false;
    bool CriacaoCancelada = false;
    std::uint8_t DirecaoForcada = 0;
    QString UltimoArquivoCP;
    Resposta Retorno;
};

// The module's part of clearing the board: the playing area's cells, the words and their found marks, the
// found count and the game and file flags. The words' places, sizes and directions stay as they were.
void LimparJogo(CPmodulo& modulo);

}  // namespace ruvuzeze
