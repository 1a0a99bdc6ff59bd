// Backing the word file up into a ".pcb" archive and restoring it from one, through the main window's archiver.
#pragma once

#include <QString>

#include "crossword/ZadoriraModulo.h"

class CommonDialogCls;
class QWidget;

namespace ctl {
class DodorivuzCtl;
}

namespace zadorira {

// The settings key that holds the archive password, and the password used while it is absent.
extern const char* const ChaveSenhaBackup;
extern const char* const SenhaBackupPadrao;
// The password of backups, from the program's settings.
QString SenhaBackup();

// The name the file dialogs propose and their filter.
QString NomeBackupPadrao();
QString FiltroBackup();

// "Exportar": writes the word file into a backup the user names; the archiver reports its own failures.
void menuEditarRuvuzezeExportar_Click(CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador, QWidget* janela);

// "Importar": replaces the word list by a backup's, but only once the backup restored completely, then opens
// the word-list editor on it.
void menuEditarRuvuzezeImportar_Click(ZadoriraModulo& modulo, CommonDialogCls& dialogo, ctl::DodorivuzCtl& arquivador,
                                      QWidget* janela);

}  // namespace zadorira
