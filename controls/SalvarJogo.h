// The saved-game flow every program shares: the file dialogs, the one-step write with the suite's failed-save
// message, the Save and Save-as commands, and the look at a path before a game is read from it.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

#include "platform/JogoSalvo.h"

class CommonDialogCls;
class QWidget;

namespace ctl {

// Puts the program's game into the elements after the three every saved game starts with.
using PreencherJogo = std::function<void(plat::JogoSalvo&)>;

// A program's saved games: what they are built of and how the dialogs and messages name them.
struct FormatoJogoSalvo {
    QString assinatura;  // element 1
    int elementos = 0;
    QString tituloAbrir;   // "Abrir Zedizovo-Deruvuru 8.0"
    QString filtroAbrir;   // may offer older formats as well
    QString tituloSalvar;  // "Salvar Zedizovo-Deruvuru 8.0"
    QString filtroSalvar;
    QString extensao;         // the save dialog adds it to a name typed without one
    QString tituloMensagens;  // the failed-save message's title
    // The main window's caption for a game kept at a path.
    std::function<QString(const QString&)> tituloComArquivo;
};

// The fields of the program's module data that the save commands keep.
struct EstadoJogoSalvo {
    QString& ArquivoAtual;
    bool& Alterado;
    bool& NomeDefinido;
};

// What the save commands use of the main window.
class JanelaJogoSalvo {
public:
    virtual ~JanelaJogoSalvo() = default;
    // Owner of the dialogs; its caption names the game's file.
    virtual QWidget* Janela() = 0;
    // The program's one dialog object.
    virtual CommonDialogCls& Dialogo() = 0;
    // Puts `ArquivoAtual` first in the recent-files list.
    virtual void GravarRecentes() = 0;
};

// Signature, "Data: " with the day as dd/mm/yyyy, " - " and the time as hh:mm:ss of `quando`, the path saved to;
// then what `preencher` puts in.
plat::JogoSalvo MontarJogoSalvo(const QString& assinatura, int elementos, const QString& caminho,
                                const QDateTime& quando, const PreencherJogo& preencher);

// The save dialog proposing `proposto`; the chosen path, or an empty text when it was cancelled.
QString NomeSalvar(const FormatoJogoSalvo& formato, JanelaJogoSalvo& janela, const QString& proposto);
// The open dialog, with no proposed name; only an existing file can be chosen.
QString NomeAbrir(const FormatoJogoSalvo& formato, JanelaJogoSalvo& janela);

// The suite's failed-save message: the path, "Não foi possível salvar o arquivo acima!" and the system's reason,
// a paragraph each, with the exclamation icon. Returns the answer.
int AvisarFalhaSalvar(const QString& caminho, const QString& motivo, const QString& titulo);

// Writes the game to `caminho` in one step. When it cannot, the old file stays as it was and the message says
// the path, "Não foi possível salvar o arquivo acima!" and the system's reason, a paragraph each, with the
// exclamation icon; the answer goes to `resposta`. True when it was written.
bool GravarJogoSalvo(const FormatoJogoSalvo& formato, const QString& caminho, const PreencherJogo& preencher,
                     int* resposta = nullptr);

// The same for a program whose values follow a layout of its own: `elementos` as they stand, the message under
// `titulo`.
bool GravarElementos(const plat::JogoSalvo& elementos, const QString& caminho, const QString& titulo,
                     int* resposta = nullptr);

// Writes to `ArquivoAtual`: `Alterado` becomes False once the file is written; when it is not, `Alterado`
// keeps its value and `NomeDefinido` becomes False, so that a caller that saves before dropping the game stops.
bool SalvarJogo(const FormatoJogoSalvo& formato, EstadoJogoSalvo& estado, const PreencherJogo& preencher,
                int* resposta = nullptr);

// "Salvar": a game without a file asks for a name first (a cancel leaves `NomeDefinido` False) and is then
// handled as by SalvarComo; one with a file is written over it without asking.
void ComandoSalvar(const FormatoJogoSalvo& formato, EstadoJogoSalvo& estado, JanelaJogoSalvo& janela,
                   const PreencherJogo& preencher, int* resposta = nullptr);
// "Salvar como...": asks for a name, offering the current one. Only once the game is written there do the
// current name and the caption change and the file go first among the recent ones.
void ComandoSalvarComo(const FormatoJogoSalvo& formato, EstadoJogoSalvo& estado, JanelaJogoSalvo& janela,
                       const PreencherJogo& preencher, int* resposta = nullptr);

// Before a changed game is dropped: "Você deseja salvar as alterações?" under `titulo`, the answer kept in
// `retorno` before anything else runs. "Sim" sets `NomeDefinido` and runs `salvar`, going on only when the game
// was then written (a save dialog cancelled or a failed write leave `NomeDefinido` False); "Cancelar" stops.
// True when the caller may go on.
int PerguntaSalvar(const QString& titulo);
bool SeguirResposta(int resposta, bool& nomeDefinido, const std::function<void()>& salvar);
template <class Retorno>
bool PerguntarSalvar(const QString& titulo, bool alterado, Retorno& retorno, bool& nomeDefinido,
                     const std::function<void()>& salvar) {
    if (!alterado) return true;
    const int resposta = PerguntaSalvar(titulo);
    retorno = resposta;
    return SeguirResposta(resposta, nomeDefinido, salvar);
}

// What stands at a path a saved game is to be opened from, looked at without opening it (a FIFO would block).
enum class CaminhoJogo {
    Arquivo,       // a regular file, after links are followed
    Ausente,       // nothing
    NaoRegular,    // a folder, a FIFO, a device: the program's invalid-file message
    NomeInvalido,  // a name the system could not spell (not UTF-8) and so cannot be found: the missing-file message
};
CaminhoJogo ExaminarCaminho(const QString& caminho);

// "'", the path, "'", two carriage returns, "Não foi possível localizar o arquivo solicitado!"; information
// icon, title "Abrir". Returns the answer.
int ArquivoNaoLocalizado(const QString& caminho);

}  // namespace ctl
