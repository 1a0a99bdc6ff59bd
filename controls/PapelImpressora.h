// The paper sizes of the printer dialog: their names, the sizes each printer takes and the record kept per printer.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace ctl {

// Names of paper codes 1 to 256 (entry 0 unused); an empty name is never offered.
using NomesPapeis = std::array<QString, 257>;

// Codes 1 to 41 by their fixed names, 42 to 255 from the current printer's form list, 256 "Personalizado";
// with no printer installed only the fixed names.
NomesPapeis NomeDoPapel();

// A form's size in millimetres as the user's locale writes it, with only the decimals needed.
QString Milimetros(int milesimos);

// Where a printer's record lives in the settings store.
inline const QString kAplicacaoImpressoras = QStringLiteral("Orlim Quarvenich");
inline const QString kValorPaperSize = QStringLiteral("PaperSize");
// "Impressoras\" followed by the device name, its "\" and "/" turned into "_".
QString SecaoImpressora(const QString& P_DeviceName);

// The printer's remembered mask of 256 "0"/"1" characters, or "" when there is none or it cannot be read.
QString LerTamanhosExistentes(const QString& P_DeviceName);
// Remembers the mask; a store that cannot be written leaves nothing remembered and says nothing.
void SalvarTamanhosExistentes(const QString& P_DeviceName, const QString& P_TamanhosExistentes);

struct ItemPapel {
    QString nome;
    int codigo = 0;
    friend bool operator==(const ItemPapel&, const ItemPapel&) = default;
};

// What the paper list shows after a refresh.
struct TamanhosExibidos {
    std::vector<ItemPapel> itens;
    int selecionado = -1;             // index in itens; -1 when the list is empty
    std::optional<bool> okHabilitado; // set only when the refresh decides OK's state
};

// Fills the paper list of impressora, which is the current printer. With P_Todos every named code is tried
// on the printer; without it the record decides, and a printer without a record is tried all the same.
// While carregando the present size is tamanhoInicial, else the printer's. Shows the printer's messages.
TamanhosExibidos ExibirTamanhos(const NomesPapeis& NomesDosPapeis, const QString& impressora, bool P_Todos,
                                bool carregando, int tamanhoInicial);

}  // namespace ctl
