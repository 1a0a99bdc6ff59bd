// The jigsaw's module data: options, board geometry, the pieces, the tray lists and the state of the game.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace dazove {

inline constexpr int MaximoPartes = 81;  // 9 x 9 small pieces
inline constexpr int TamanhoLista = 82;  // tray slots, one more than the pieces
inline constexpr int LarguraMiniatura = 24;  // thumbnail pixels per cell
inline constexpr double CorBordaPadrao = 8388608;  // dark blue, RGB(0, 0, 128)

// One piece: its four edge shapes (0 straight, 1 to 40 a curve), its cell and whether it is placed.
struct Parte {
    std::int16_t LadoSuperior = 0;
    std::int16_t LadoInferior = 0;
    std::int16_t LadoDireito = 0;
    std::int16_t LadoEsquerdo = 0;
    std::int16_t Coluna = 0;
    std::int16_t Linha = 0;
    std::int16_t Encaixada = 0;  // 0 not placed, -1 placed
    friend bool operator==(const Parte&, const Parte&) = default;
};

// The sizes that follow from the piece size, fixed for one game.
struct Geometria {
    int Celula = 64;
    int Margem = 50;
    int TamanhoParte = 114;
    int MaiorFigura = 384;  // largest picture side
    int LinhasVisiveis = 4;
    int PartesPorLinha = 2;
    int MargemRolagem = 12;
    int PassoHorizontal = 88;
    int PassoVertical = 99;
    // Indices 1 to 6 as the body of a piece uses them; element 0 unused.
    std::array<std::int16_t, 7> LimitesParte{};

    // Where the cell starts inside a piece window, and where the curves' middle line lies.
    int Meio() const { return Margem / 2 - 1; }
};

Geometria GeometriaDasPartes(bool pequenas);

struct DazoveModulo {
    // Options, read from the settings at start.
    std::int16_t Dificuldade = 2;
    bool Pequenas = false;
    bool Adaptar = true;
    double BorderColor = CorBordaPadrao;
    std::int32_t PreviewTop = 72;
    std::int32_t PreviewLeft = 56;
    bool Cancelado = false;

    // Board geometry of the current game.
    Geometria Geo = GeometriaDasPartes(false);
    std::int16_t Colunas = 0;
    std::int16_t Linhas = 0;
    std::int32_t TopoTabuleiro = 0;
    std::int32_t EsquerdaTabuleiro = 0;

    // The pieces: index Colunas x row + column; records past the grid stay zero.
    std::array<Parte, MaximoPartes> Partes{};
    // The tray in its order, and the order first dealt; -1 marks an empty slot.
    std::array<std::int16_t, TamanhoLista> ListaRolagem{};
    std::array<std::int16_t, TamanhoLista> ListaInicial{};
    std::int16_t PartesNaRolagem = 0;

    // The game.
    QString ArquivoAtual;
    QString ArquivoImagem;
    std::int32_t TempoDecorrido = 0;
    std::int16_t PartesIniciais = 0;
    // The bytes the picture was decoded from, kept for saving; two zero bytes when it could not be read.
    QByteArray BytesImagem = QByteArray(2, '\0');
    // The picture file's extension with its dot, blank-padded to 8 characters.
    QString ExtensaoImagem = QString(8, u' ');

    int NumeroDePartes() const { return Colunas * Linhas; }
};

}  // namespace dazove
