// The settings of a program: stored texts converted as the runtime read them, the read-failure rule, and one
// table (key, type, default, field) that a program declares once and that reading and writing walk.
#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ctl {

// The application every program of the suite keeps its section under.
inline const QString NomeAplicativo = QStringLiteral("Zambrix Zoz");

// A stored text as a number: blanks around it ignored, a '.' for decimals; throws plat::Error 13 when it is
// not a number.
double TextoParaDouble(const QString& texto);
// "True" and "False" in any case, or a number (0 is False); throws plat::Error 13 otherwise.
bool TextoParaBoolean(const QString& texto);
// Whole numbers without a decimal part, other values with every digit they need.
QString DoubleParaTexto(double valor);
QString BooleanParaTexto(bool valor);

// The suite's rule for settings that cannot be read: "Ocorreu um erro ao ler as configurações!", two line
// breaks, "As configuração serão excluídas." (critical, title "Erro"), the whole section deleted (a failure to
// delete is ignored: the next start meets the same value and tries again) and the program ended through the
// Exit service. The caller returns at once after it.
void ErroLerConfiguracao(const QString& secao, const QString& aplicativo = NomeAplicativo);

// One setting of a program whose settings live in the fields of `Modulo`.
template <class Modulo>
struct ItemConfiguracao {
    // Numbers convert with the runtime's rounding and raise error 6 when they do not fit the field.
    using Campo = std::variant<bool Modulo::*, std::uint8_t Modulo::*, std::int16_t Modulo::*, std::int32_t Modulo::*,
                               double Modulo::*, QString Modulo::*>;
    QString chave;
    Campo campo;
    // The default as stored text.
    QString padrao;
};

// The field's value as stored text; a stored text into the field, false (the field unchanged) when it does
// not convert.
template <class Modulo>
QString TextoDoCampo(const Modulo& modulo, const typename ItemConfiguracao<Modulo>::Campo& campo);
template <class Modulo>
bool CampoDoTexto(Modulo& modulo, const typename ItemConfiguracao<Modulo>::Campo& campo, const QString& texto);

// Reads one setting into its field and notes the value as this run's own (what a later write compares with);
// false, the field unchanged, when the store cannot be read or the text does not convert.
template <class Modulo>
bool LerItem(Modulo& modulo, const ItemConfiguracao<Modulo>& item, const QString& secao,
             const QString& aplicativo = NomeAplicativo);

// Reads every setting of the table, in its order, into `modulo`. On any failure (a store that cannot be read, a
// text that does not convert) applies ErroLerConfiguracao and returns false: nothing more may run then.
template <class Modulo>
bool LerConfiguracao(Modulo& modulo, std::span<const ItemConfiguracao<Modulo>> tabela, const QString& secao,
                     const QString& aplicativo = NomeAplicativo);
// Writes the table as one change: every setting, in its order, on a first start; after that only the settings
// whose value this run changed (GravarAlterados). False when the store could not be written, for the caller
// to report (AvisarFalhaGravacao).
template <class Modulo>
bool GravarConfiguracao(const Modulo& modulo, std::span<const ItemConfiguracao<Modulo>> tabela, const QString& secao,
                        const QString& aplicativo = NomeAplicativo);

// True, after saying so (path and reason), when the store exists but cannot be read: the program goes on with its
// defaults and the file is left as it is.
bool ArquivoIlegivel();
// The store's read and write, answering a failure as false.
bool LerTexto(const QString& aplicativo, const QString& secao, const QString& chave, const QString& padrao,
              QString& texto);
bool GravarTexto(const QString& aplicativo, const QString& secao, const QString& chave, const QString& texto);
// The value of a table's key as this run read it (after conversion), for GravarAlterados to compare with.
void AnotarLido(const QString& aplicativo, const QString& secao, const QString& chave, const QString& texto);
// Writes a settings table (key and text, in the table's order) through the store's rule for tables: every key
// while the section holds none of them, otherwise only the keys whose text differs from what this run read or
// last wrote. False when the store could not be written.
bool GravarAlterados(const QString& aplicativo, const QString& secao,
                     const std::vector<std::pair<QString, QString>>& valores);
// The suite's one report of a failed settings write: texto (the program's own; empty for "Não foi possível
// gravar as configurações!"), two line breaks, the store's path and the reason; once a run; the program goes on.
void AvisarFalhaGravacao(const QString& titulo, const QString& texto = QString());

// ---- implementation of the templates ----

namespace detalhe {
std::uint8_t ParaByte(const QString& texto);
std::int16_t ParaInteger(const QString& texto);
std::int32_t ParaLong(const QString& texto);
}  // namespace detalhe

template <class Modulo>
QString TextoDoCampo(const Modulo& modulo, const typename ItemConfiguracao<Modulo>::Campo& campo) {
    return std::visit(
        [&](auto membro) -> QString {
            const auto& valor = modulo.*membro;
            using Tipo = std::decay_t<decltype(valor)>;
            if constexpr (std::is_same_v<Tipo, bool>) return BooleanParaTexto(valor);
            else if constexpr (std::is_same_v<Tipo, double>) return DoubleParaTexto(valor);
            else if constexpr (std::is_same_v<Tipo, QString>) return valor;
            else return QString::number(valor);
        },
        campo);
}

template <class Modulo>
bool CampoDoTexto(Modulo& modulo, const typename ItemConfiguracao<Modulo>::Campo& campo, const QString& texto) {
    try {
        std::visit(
            [&](auto membro) {
                auto& valor = modulo.*membro;
                using Tipo = std::decay_t<decltype(valor)>;
                if constexpr (std::is_same_v<Tipo, bool>) valor = TextoParaBoolean(texto);
                else if constexpr (std::is_same_v<Tipo, std::uint8_t>) valor = detalhe::ParaByte(texto);
                else if constexpr (std::is_same_v<Tipo, std::int16_t>) valor = detalhe::ParaInteger(texto);
                else if constexpr (std::is_same_v<Tipo, std::int32_t>) valor = detalhe::ParaLong(texto);
                else if constexpr (std::is_same_v<Tipo, double>) valor = TextoParaDouble(texto);
                else valor = texto;
            },
            campo);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class Modulo>
bool LerItem(Modulo& modulo, const ItemConfiguracao<Modulo>& item, const QString& secao, const QString& aplicativo) {
    QString texto;
    if (!LerTexto(aplicativo, secao, item.chave, item.padrao, texto)) return false;
    const bool ok = CampoDoTexto(modulo, item.campo, texto);
    // A text that does not convert is noted as it stands, so that the value put in its place is written.
    AnotarLido(aplicativo, secao, item.chave, ok ? TextoDoCampo(modulo, item.campo) : texto);
    return ok;
}

template <class Modulo>
bool LerConfiguracao(Modulo& modulo, std::span<const ItemConfiguracao<Modulo>> tabela, const QString& secao,
                     const QString& aplicativo) {
    // An unreadable file answers every key with its default; deleting its section would do nothing.
    ArquivoIlegivel();
    for (const ItemConfiguracao<Modulo>& item : tabela) {
        if (!LerItem(modulo, item, secao, aplicativo)) {
            ErroLerConfiguracao(secao, aplicativo);
            return false;
        }
    }
    return true;
}

template <class Modulo>
bool GravarConfiguracao(const Modulo& modulo, std::span<const ItemConfiguracao<Modulo>> tabela, const QString& secao,
                        const QString& aplicativo) {
    std::vector<std::pair<QString, QString>> valores;
    for (const ItemConfiguracao<Modulo>& item : tabela) valores.emplace_back(item.chave, TextoDoCampo(modulo, item.campo));
    return GravarAlterados(aplicativo, secao, valores);
}

}  // namespace ctl
