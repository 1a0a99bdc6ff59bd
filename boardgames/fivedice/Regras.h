// The five-dice game's rules: points of a category, the roll's faces, the score table, turns and the end message.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace plat {
class Random;
}

namespace general {

inline constexpr int NumeroDeDados = 5;
inline constexpr int NumeroDeAssentos = 3;
inline constexpr int NumeroDeLinhas = 16;
// The rows of the table that are computed, never chosen.
inline constexpr int LinhaSubtotal = 6;
inline constexpr int LinhaBonus = 7;
inline constexpr int LinhaTotal = 15;
inline constexpr int MascaraTodos = 62;
inline constexpr int PontosDoBonus = 35;

// Faces of the five dice, 0 to 5 (the face's value minus one), die 0 leftmost.
using Faces = std::array<int, NumeroDeDados>;
using Nomes = std::array<QString, NumeroDeAssentos>;

// The bit of die i in a roll mask: 2 for die 0 up to 32 for die 4.
constexpr int BitDoDado(int i) { return 2 << i; }

// The row labels of the score sheet, top to bottom.
inline constexpr std::array<const char*, NumeroDeLinhas> NomesDasLinhas = {
    "Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Subtotal", "Bônus",
    "Três iguais", "Quatro iguais", "Fu", "Rua pequena", "Rua grande", "Chance", "General", "Total"};

// The points the dice make in a chosen row (0-5, 8-14); the first roll gives the higher "Fu", "Rua grande" and
// "General". Rows that can't be chosen score 0.
int PontosDaCategoria(int linha, const Faces& dado, bool primeiraJogada);

// The row a click at y on the score sheet chooses, or nullopt on the header, "Subtotal", "Bônus" and "Total".
std::optional<int> LinhaDoClique(int y);

// A face drawn from one random fraction as the roll and the idle animation draw them: (fraction × 60 rounded) mod 6,
// drawn again while it equals `anterior`.
int SortearFace(plat::Random& random, int anterior);

// Where a tumbling face lies in its box along one axis: fraction × faixa, rounded.
int SortearDeslocamento(plat::Random& random, int faixa);

// One die's picture at one step of the roll: its face and where the tumbling face lies in its box.
struct PassoDoDado {
    int dado = 0;
    int face = 0;
    int x = 0;
    int y = 0;
};
// The steps of a roll of the dice in `mascara`, 5 to 11, each with the dice of the mask in order; the faces of the
// last step are the result. Draws the random fractions in the order the animation uses them.
std::vector<std::vector<PassoDoDado>> SortearPassos(plat::Random& random, int mascara);

// The hidden entry's answer as Val read it: the five faces when its whole part is a number from 11111 to 66666
// whose digits are all 1 to 6, else nullopt.
std::optional<QString> ResultadoAceito(double valor);
// The faces the five digits of an accepted answer name.
Faces FacesDoResultado(const QString& digitos);

// The pending choice as the preview label keeps it: "P" row "V" points, three digits each ("P010V025").
QString MarcaDaEscolha(int linha, int pontos);
struct Escolha {
    int linha = 0;
    int pontos = 0;
};
std::optional<Escolha> LerMarca(const QString& marca);

// A number as the runtime's print writes it: the sign's place (a blank), the digits and a blank after them.
QString ImpressaoNumerica(int n);

// What ExibirTotal has to draw for a seat.
struct Totais {
    int subtotal = 0;
    int total = 0;
    // The bonus when it was set by this call; it is printed once, then.
    std::optional<int> bonusNovo;
    // Filled cells of rows 0-5 and 7-14.
    int preenchidas = 0;
};

// The score table, the player to move and who has finished.
struct Partida {
    // Index row × 3 + seat; -1 = empty.
    std::array<std::int16_t, NumeroDeLinhas * NumeroDeAssentos> Pontos{};
    int JogadorDaVez = 0;
    // True for an empty seat and for a player who has filled every category.
    std::array<bool, NumeroDeAssentos> JogadorConcluiu{true, true, true};

    std::int16_t& Celula(int linha, int assento) { return Pontos[static_cast<size_t>(linha * 3 + assento)]; }
    std::int16_t Celula(int linha, int assento) const { return Pontos[static_cast<size_t>(linha * 3 + assento)]; }
    bool Preenchida(int linha, int assento) const { return Celula(linha, assento) >= 0; }

    // A new game for the named seats: every category and the bonus empty, subtotal and total 0.
    void Iniciar(const Nomes& nomes);
    // Recomputes subtotal, bonus and total of a named seat, and marks it finished at 14 filled cells.
    Totais AtualizarTotais(int assento);
    bool Terminou() const;
    // The next seat after the player to move that has not finished (the same one with a single player).
    int ProximoJogador() const;
};

// The first player: (fraction × 30 rounded) mod 3, drawn again until the seat has a name.
int SortearPrimeiroJogador(plat::Random& random, const Nomes& nomes);

// The message at the end of a game: its text (a lone carriage return per line break), icon flags and title.
struct MensagemFinal {
    QString texto;
    int flags = 0;
    QString titulo;
};
MensagemFinal MensagemDoFim(const Partida& partida, const Nomes& nomes);

}  // namespace general
