// The unscrambler's rules: the word pick from the word file, the hint pick, the shuffle and the scoring of a buzz.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Services.h"
#include "wordgames/unscrambler/ShuffrelModulo.h"

namespace shuffrel {

inline constexpr int TamanhoRegistro = 128;
inline constexpr int TamanhoCampo = 32;
// Only records 0 to this can be drawn, whatever the file's length.
inline constexpr int MaiorSorteio = 10000;
// Draws in a row without a usable word before the file is taken for damaged.
inline constexpr int TentativasSorteio = 100;
inline constexpr int TentativasMistura = 100;
inline constexpr int MenorPalavra = 2;
inline constexpr int MaiorPalavra = 14;

QString NomeArquivoPalavras();  // "Shuffrel.Dat"
QString TituloPrograma();       // "Word Shuffrel 4.0"

// The runtime's CInt: to the nearest whole number, halves to the even neighbour.
int Arredondar(double valor);

struct Sorteio {
    enum class Falha { Nenhuma, NaoEncontrado, Danificado };
    Falha falha = Falha::Nenhuma;
    QString palavra;
    std::array<QString, 3> dicas;
    bool Ok() const { return falha == Falha::Nenhuma; }
};

// Draws a usable word from the bytes of a word file: record round(next x 10000) mod n, again until its word
// has 2 to 14 characters without the blanks at its ends; Danificado without a whole record or after 100 draws.
Sorteio SortearDeBytes(const QByteArray& bytes, plat::Random& random);
// The same from the file at caminho, read afresh for every pick.
Sorteio SortearPalavra(const QString& caminho, plat::Random& random);
// The message for a failed pick (text, flags, title), the path shown as the file's name.
struct Mensagem {
    QString texto;
    int flags = 0;
    QString titulo;
};
Mensagem MensagemFalha(Sorteio::Falha falha, const QString& caminho);

// Which of the three hints: round(next x 100) mod 3.
int SortearDica(plat::Random& random);
// The letters of palavra rearranged; unchanged only after 100 attempts that all gave the word back.
QString MixarPalavra(const QString& palavra, plat::Random& random);

// One buzz scored: the message, the seats that lose a sandbag (in list order), those of them whose balloon flies
// away, and the winner when one seat is left in play (-1 otherwise).
struct Lance {
    Mensagem mensagem;
    std::vector<int> perdem;
    std::vector<int> voam;
    int vencedor = -1;
    // Seats still in play after the buzz.
    int restantes = 0;
};
// emJogo tells the seats in play; vidas is counted down in place.
Lance Apurar(std::array<std::int16_t, ctl::NumAssentos>& vidas, const std::array<bool, ctl::NumAssentos>& emJogo,
             const std::array<QString, ctl::NumAssentos>& nomes, int assento, const QString& resposta,
             const QString& palavra);

// The list AniBalao takes, "0;3;4", and back.
QString ListaAssentos(const std::vector<int>& assentos);
std::vector<int> LerListaAssentos(const QString& lista);

}  // namespace shuffrel
