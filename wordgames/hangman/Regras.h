// The hangman's rules: accent folding, the word pick, setting up the seats, passing the turn and one guess.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/Records.h"
#include "platform/Services.h"
#include "wordgames/hangman/RodirModulo.h"

namespace rodir {

// Capitals, with À-Å, Ç, È-Ë, Ì-Ï, Ò-Ö and Ù-Ü folded to their plain letters; every other character kept.
QString RetirarAcentos(const QString& texto);

// The widest word the strip shows, in pixels.
inline constexpr int LarguraFaixa = 616;
// Only the first 30001 records can be drawn.
inline constexpr int SorteioMaximo = 30000;
inline constexpr int TentativasSorteio = 100;

struct PalavraSorteada {
    QString palavra;  // as stored, blanks removed
    std::array<QString, 3> dicas;
};

// The message that ends the program when no word can be drawn.
struct FalhaSorteio {
    QString texto;
    int flags = 0;
    QString titulo;
};

struct Sorteio {
    std::optional<PalavraSorteada> palavra;
    std::optional<FalhaSorteio> falha;
};

// The record count as the word file gives it: its length / 128, rounded.
std::int32_t ContarRegistros(qint64 bytes);
// Draws a word from the file's records: record (R mod n) + 1 with R = Rnd * 30000 rounded, again while the word is
// blank or wider than the strip (largura measures it), at most 100 times. caminho only goes into the messages.
Sorteio SortearDeArquivo(const plat::RecordFile& arquivo, const QString& caminho, plat::Random& aleatorio,
                         const std::function<int(const QString&)>& largura);
// The same from the file at caminho: a missing one gives "Arquivo não encontrado", an unreadable or empty one the
// damaged-file message.
Sorteio SortearPalavra(const QString& caminho, plat::Random& aleatorio,
                       const std::function<int(const QString&)>& largura);
// Puts the drawn word in the module: all letters hidden and free, a hint chosen.
void ColocarPalavra(ModuloRodir& modulo, const PalavraSorteada& palavra, plat::Random& aleatorio);
// Dicas number (R mod 3), R = Rnd * 100 rounded.
QString EscolherDica(const ModuloRodir& modulo, plat::Random& aleatorio);

// Seats the named players with 7 errors each and picks who starts; with no name, "Jogador" in seat 2 (true: the
// settings must be written). Returns the seats in play, ascending.
struct Assentos {
    std::vector<int> lista;
    bool gravar = false;
};
Assentos PrepararJogo(ModuloRodir& modulo, plat::Random& aleatorio);
// Passes the turn to the next seat with errors left and locks letters for 0.2 s; nothing moves in a one-player
// game. Also resets the turn clock.
void ProximoJogador(ModuloRodir& modulo, std::int64_t agoraMs);

// What one guess did, for the window to show.
struct Jogada {
    enum class Tipo {
        Ignorada,      // no game runs
        Recusada,      // a used letter, or within 0.2 s of a turn change: a beep
        PedirPalavra,  // a right letter that leaves the word incomplete: the word-entry dialog comes next
        Completa,      // the last letter: pause, a new word, the next seat
        Desistiu,      // no word typed: the next seat
        Acertou,       // the word typed right among several players: errors restored, a new word, the next seat
        Venceu,        // the word typed right by the only player: the end
        Errou,         // an error of seat: its figure row; maybe hanged, maybe the end
    };
    Tipo tipo = Tipo::Ignorada;
    int assento = -1;
    // The figure sheet's row the error draws (8 - errors left before it).
    int linha = 0;
    bool enforcado = false;
    // The seat crowned at the end, or -1.
    int vencedor = -1;
    bool fim = false;
    // "Você venceu, " name "!" or "Você perdeu!" at the end.
    QString textoFinal;
};

// A letter index 0 to 25, or 26 for a turn whose clock ran out (always an error).
Jogada LetraPress(ModuloRodir& modulo, int letra, std::int64_t agoraMs, plat::Random& aleatorio);
// The word-entry dialog's answer after PedirPalavra: "" gave up, "-" ran out of time, else the normalised word.
Jogada PalavraDigitada(ModuloRodir& modulo, const QString& retorno);

}  // namespace rodir
