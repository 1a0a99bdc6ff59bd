// The word search's settings table: key, type, default and the field each one fills, declared once.
#pragma once

#include <QString>

#include <variant>
#include <vector>

#include "controls/ConfiguracaoPrograma.h"
#include "wordsearch/CPmodulo.h"

namespace ruvuzeze {

inline const QString& NomeAplicativo = ctl::NomeAplicativo;
// The program's title: its settings section, captions and message titles.
inline const QString TituloPrograma = QStringLiteral("Zovu-Zudadore 5.0");

// A setting lives either in the screen-settings record or in the module itself.
struct ItemConfiguracaoCP {
    QString chave;
    std::variant<ctl::ItemConfiguracao<TipoTelaCP>::Campo, ctl::ItemConfiguracao<CPmodulo>::Campo> campo;
    // The default as stored text.
    QString padrao;
};

// The 22 settings in the order they are read and written; "Tela Grande" is the last.
const std::vector<ItemConfiguracaoCP>& TabelaConfiguracao();

// The grid font's size as the picture takes it: a stored size outside 4 to 72 is held within them.
int TamanhoFonteGrade(std::int32_t fonteTamanho);

// Reads the first 21 settings into TelaCP and Dificuldade, then ComSom from TelaCP.Som. On any failure: the
// settings-error rule (message, the whole section deleted, the program ended); returns false then, and nothing
// more may run.
bool LerTipoTela(CPmodulo& modulo);
// Reads "Tela Grande" into TelaGrande, with the same failure rule.
bool LerTelaGrande(CPmodulo& modulo);
// Writes all 22 settings; false at the first write the store refused, for the caller to report.
bool SalvarTipoTela(const CPmodulo& modulo);

}  // namespace ruvuzeze
