// The crossword's settings table: key, type, default and the module variable each one fills.
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <variant>

namespace zadorira {

struct ZadoriraModulo;

inline const QString NomeAplicativo = QStringLiteral("Zambrix Zoz");
// The program's title: its settings section, captions and message titles.
inline const QString TituloPrograma = QStringLiteral("Zedizovo-Deruvuru 8.0");

// One setting: the variable it fills and how its text converts.
struct Configuracao {
    using Variavel = std::variant<double ZadoriraModulo::*, std::uint8_t ZadoriraModulo::*, std::int32_t ZadoriraModulo::*,
                                  bool ZadoriraModulo::*>;
    QString chave;
    Variavel variavel;
    // The default as stored text; numeroDeCores picks the background's default.
    std::function<QString(double numeroDeCores)> padrao;
};

// In reading order.
std::span<const Configuracao> TabelaConfiguracao();
// The order the keys are written in ("Com Som" before the two copy and print colours).
std::span<const Configuracao> OrdemGravacao();

// Reads every setting into the module and fixes the board size. On any failure: the "Erro" message, the
// whole section deleted and the program ended; returns false then, and nothing more may run. A settings
// file that cannot be read at all is reported once and the defaults are used, the file left as it is.
bool LerArquivoConfiguracao(ZadoriraModulo& modulo, double numeroDeCores);
// Writes every setting from the module; false when the store could not be written (it stops there).
bool SalvarArquivoConfiguracao(const ZadoriraModulo& modulo);

// The stored text read as the runtime's conversions read it; throws plat::Error 13 or 6 when it does not fit.
double TextoParaDouble(const QString& texto);
bool TextoParaBoolean(const QString& texto);
QString DoubleParaTexto(double valor);

}  // namespace zadorira
