// The word games' shared module data and settings: the five seats' names and the time limit, and what differs
// between the two games that keep them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <variant>

namespace ctl {

inline constexpr int NumAssentos = 5;

// The answer a dialog hands back: nothing yet, a number (a seat, a message-box code) or a text.
using RetornoPalavras = std::variant<std::monostate, int, QString>;

// What the two word games' dialogs read and write; each program's module data holds it.
struct ModuloPalavras {
    // One name a seat, seats 0 to 4; an empty name leaves the seat out of the game.
    std::array<QString, NumAssentos> Nomes;
    // Seconds of a turn (the hangman) or of an answer (the unscrambler).
    std::int16_t TempoMaximo = 20;
    // The word-entry dialog's clock; the hangman's turn clock is this same value.
    std::int16_t TempoRestante = 0;
    bool JogoIniciado = false;
    RetornoPalavras Retorno;
};

// The two games' layouts of the word-entry and end-of-game dialogs.
enum class FormaPalavras { Forca, Embaralhador };

// What differs between the two programs that use the shared settings and dialogs.
struct JogoDePalavras {
    FormaPalavras forma = FormaPalavras::Forca;
    // The settings section and the title of the program's messages.
    QString titulo;
    // Who sits where when no seat has a stored name.
    std::array<QString, NumAssentos> assentosIniciais;
    // The new-game dialog: caption, the longest name, names trimmed at OK, OK only with two names, and the
    // settings written at OK (the other program writes them when it closes).
    QString legendaNovoJogo;
    int maximoNome = 16;
    bool aparaNomes = false;
    bool exigeDoisNomes = false;
    bool gravaNoOk = false;
    // The typed answer, already in capitals, as the game compares it.
    std::function<QString(const QString&)> normalizarResposta;

    // The hangman's form; the program passes its accent folding as normalizarResposta.
    static JogoDePalavras Forca(const QString& titulo = QStringLiteral("Duza zi Deder 5.0"));
    static JogoDePalavras Embaralhador(const QString& titulo = QStringLiteral("Word Shuffrel 4.0"));
};

// Reads the five names and the time limit from the program's section. No stored name seats the start-up
// players (nothing written); a limit below 1 becomes 20 and one above 99 becomes 99, so the two-digit clocks
// can show it. A text that does not read: the settings-error rule (message, section deleted, program ended)
// and false, after which nothing more may run.
bool LerCFG(ModuloPalavras& modulo, const JogoDePalavras& jogo);
// Writes the five "Nome " keys in seat order, then "TempoMaximo"; false at the first write that fails.
bool SalvarCFG(const ModuloPalavras& modulo, const JogoDePalavras& jogo);
// SalvarCFG that tells the player when the store could not be written ("Ocorreu um erro inesperado!", under
// the program's title); the values stay in memory.
bool SalvarCFGAvisando(const ModuloPalavras& modulo, const JogoDePalavras& jogo);

}  // namespace ctl
