// The letter grid drawn over a canvas in its three looks: the geometry, the 3D shades, one routine per cell look,
// the full drawing of each style and the found-word marks, shared by the screen, printing, copying and hints.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Font.h"
#include "wordsearch/CPmodulo.h"

namespace plat {
class PictureBox;
}

namespace ruvuzeze {

// ---- Geometry ----

struct GeometriaCP {
    std::int16_t Colunas = 0;
    std::int16_t Linhas = 0;
    std::int16_t TamanhoCelula = 0;
    friend bool operator==(const GeometriaCP&, const GeometriaCP&) = default;
};

// 22 x 25 cells of 19 (big window) or 16 pixels, or 18 x 20 cells of 24 or 20.
GeometriaCP GeometriaDaGrade(bool gradeGrande, bool telaGrande);
// Sets Colunas, Linhas and TamanhoCelula from GradeGrande and TelaGrande, as every full drawing does first.
void DefinirGeometria(CPmodulo& modulo);

// ---- Colours ----

// The light (+64, at most 255) and dark (-64, at least 32) shades of the buttons style's face colour; a system
// colour is resolved first.
struct TonsCor3D {
    plat::OleColor Claro = 0;
    plat::OleColor Escuro = 0;
    friend bool operator==(const TonsCor3D&, const TonsCor3D&) = default;
};
TonsCor3D CalcularTons(std::int32_t cor3D);

// The cell edges of the buttons style.
constexpr plat::OleColor CinzaEscuroBotoes = plat::RGB(32, 32, 32);

// ---- Styles and cell looks ----

enum class EstiloCP { Botoes, Relevo, Comum };
// TelaCP.Tipo: 1 buttons, 2 relief, any other value the custom look.
EstiloCP EstiloDoTipo(int tipo);

enum class AspectoCelula {
    Normal,    // as the full drawing leaves the cell (buttons: the raised button with its outer frame)
    Achada,    // the found-word mark over a normally drawn cell; also the lit cell of the easy hint
    Apagada,   // the easy hint putting a lit cell back: buttons redraw the inner edges raised, relief covers the
               // highlight copy in button face and writes the letter in button text, custom writes the shaded
               // copies and the letter in their normal colours without the cell's outline
};

// The character of a grid byte (Windows-1252); an empty text for an empty cell.
QString LetraDaCelula(std::uint8_t codigo);

// Draws over one canvas with the grid's module data and screen settings. The font is the grid font with the
// bold flag the style draws with (see FonteDoEstilo); each letter is measured once per drawing object, so keep one
// object for a whole redraw. The canvas keeps the font selected.
class DesenhoCP {
public:
    DesenhoCP(plat::Canvas& canvas, const CPmodulo& modulo, const plat::Font& fonte);
    // With screen settings of its own, such as a style dialog's copy, in place of the module's TelaCP; both are
    // kept by reference for the object's life.
    DesenhoCP(plat::Canvas& canvas, const CPmodulo& modulo, const plat::Font& fonte, const TipoTelaCP& tela);

    plat::Canvas& Canvas() { return canvas_; }
    int TamanhoCelula() const { return modulo_.TamanhoCelula; }

    // ---- Primitives in the grid's pixels ----
    // Both corners included.
    void CaixaCheia(int x1, int y1, int x2, int y2, plat::OleColor cor);
    void Caixa(int x1, int y1, int x2, int y2, plat::OleColor cor);
    // One pixel wide, the second point left out.
    void Linha(int x1, int y1, int x2, int y2, plat::OleColor cor);
    void Ponto(int x, int y, plat::OleColor cor);
    // The letter of cell (coluna, linha) centred with its measured size, at the offset, only its glyph drawn.
    void Letra(int coluna, int linha, double dx, double dy, plat::OleColor cor);
    // Where Letra puts the text's top-left, before rounding.
    double LetraX(int coluna, std::uint8_t codigo, double dx);
    double LetraY(int linha, std::uint8_t codigo, double dy);

    // ---- One cell in a look; the style's colours come from TelaCP ----
    void Celula(EstiloCP estilo, AspectoCelula aspecto, int coluna, int linha);

    // ---- Found words ----
    // Marks the found words first..ultima (1..30) in the style; words not found are skipped.
    void MarcarPalavras(EstiloCP estilo, int primeira, int ultima);
    // Marks one word's cells, found or not.
    void MarcarPalavra(EstiloCP estilo, int n);

    // ---- Full drawings of a style with the geometry already set (see the free functions below) ----
    // fundo: the custom style's background (the picture's back colour); the others wipe to button face.
    void DesenharComum(plat::OleColor fundo);
    void DesenharBotoes();
    void DesenharRelevo();

private:
    struct Medida {
        bool medida = false;
        double w = 0;
        double h = 0;
    };
    const Medida& Medir(std::uint8_t codigo);
    void CelulaComum(AspectoCelula aspecto, int coluna, int linha);
    void CelulaBotoes(AspectoCelula aspecto, int coluna, int linha);
    void CelulaRelevo(AspectoCelula aspecto, int coluna, int linha);

    plat::Canvas& canvas_;
    const CPmodulo& modulo_;
    const TipoTelaCP& tela_;
    TonsCor3D tons_;
    std::array<Medida, 256> medidas_{};
};

// The grid font with the bold flag of the style: the custom style takes TelaCP.Negrito, the others none.
plat::Font FonteDoEstilo(const plat::Font& fonte, EstiloCP estilo, const TipoTelaCP& tela);

// ---- Full drawings over any canvas: geometry set, the surface wiped, every cell and, when JogoIniciado, the
// found words; the font is the grid font, whose bold flag the style decides. Each returns the font it drew with.
plat::Font ExibirCPComum(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte, plat::OleColor fundo);
plat::Font ExibirCPBotoes(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte);
plat::Font ExibirCPRelevo(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte);
// The style of TelaCP.Tipo.
plat::Font ExibirCP(plat::Canvas& canvas, CPmodulo& modulo, const plat::Font& fonte, plat::OleColor fundo);

// The cells of word n from its first letter: Tamanho steps in its direction (column, row).
struct CelulaCP {
    int Coluna = 0;
    int Linha = 0;
    friend bool operator==(const CelulaCP&, const CelulaCP&) = default;
};
std::vector<CelulaCP> CelulasDaPalavra(const PalavraCP& palavra);

// ---- The grid picture ----
// The full drawing of the style of TelaCP.Tipo into the picture: geometry set, the picture's background picture
// removed, its font's bold flag, back colour and text colour set as the style does, then a repaint.
void ExibirCP(plat::PictureBox& picture, CPmodulo& modulo);
void ExibirCPComum(plat::PictureBox& picture, CPmodulo& modulo);
void ExibirCPBotoes(plat::PictureBox& picture, CPmodulo& modulo);
void ExibirCPRelevo(plat::PictureBox& picture, CPmodulo& modulo);
// The found-word marks of words first..ultima in each style, with the font the last full drawing left.
void CPokComum(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima);
void CPokBotoes(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima);
void CPokRelevo(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima);
// The marks in the style of TelaCP.Tipo.
void CPok(plat::PictureBox& picture, const CPmodulo& modulo, int primeira, int ultima);
// One cell in a look on the picture (the hint's steps), then a repaint.
void DesenharCelula(plat::PictureBox& picture, const CPmodulo& modulo, EstiloCP estilo, AspectoCelula aspecto,
                    int coluna, int linha);

}  // namespace ruvuzeze
