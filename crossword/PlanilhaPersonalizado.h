// Custom games as spreadsheets: the sheet's layout and formats, the export beside the target, and the reading.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "crossword/ZadoriraModulo.h"
#include "platform/Workbook.h"

class PlanilhaExcelCtl;

namespace zadorira {

// The sheet that carries the game; other sheets of a workbook are left alone.
inline const QString NomePlanilhaPersonalizado = QStringLiteral("Ruvuzeze");
// The block the editor uses: the titles row and 26 rows, four columns.
constexpr int LinhasPlanilha = NumRuvuzeze + 1;
constexpr int ColunasPlanilha = 4;

using TabelaPlanilha = Fixo<Fixo<QString, ColunasPlanilha>, LinhasPlanilha>;
// A table of texts read from a sheet: row r and column c (from 1) at [r - 1][c - 1].
using TabelaTextos = std::vector<std::vector<QString>>;
// Shows the current step of a spreadsheet operation.
using MostrarStatus = std::function<void(const QString&)>;

// The table as the exporter takes it: rows 1 to 27 and columns 1 to 4, texts.
plat::xl::Array2D DadosPlanilha(const TabelaPlanilha& tabela);

// The new sheet's colours, widths, fonts and borders, applied before the data is written.
void FormatarPlanilha(plat::xl::Worksheet& xlSheet);

// Whether a file at caminho may be replaced (it is absent, or it and its folder are writable).
bool PodeSubstituir(const QString& caminho);
// The warning when the old workbook cannot be replaced, titled with the editor's title.
void AvisarNaoSubstituiu(const QString& caminho);

// Writes the table through the exporter into a new workbook beside caminho and puts it in place only once
// it was written; the old file stays when anything fails (the failure already reported). True when saved.
bool ExportarPlanilha(PlanilhaExcelCtl& PlanilhaExcel, const TabelaPlanilha& tabela, const QString& caminho,
                      const QString& tituloEditor);

// Reads the sheet P_NomePlanilha of the active workbook into P_Dados, at most the editor's block from A1.
bool LerPlanilha(const QString& P_NomePlanilha, TabelaTextos& P_Dados, plat::xl::Application& P_ObjExcel);
// Opens the workbook in a spreadsheet application of its own, reads the sheet and closes the application
// without saving; every failure is reported. True when the table was read.
bool LerDados(const QString& P_ArquivoXLS, const QString& P_Planilha, TabelaTextos& P_Dados,
              const MostrarStatus& status = {});

}  // namespace zadorira
