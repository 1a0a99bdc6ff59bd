// What every program does at start: fonts, language and the real services.
#pragma once

#include <QStringList>

class QApplication;

namespace plat {

// The first thing a program's main does: reads the machine's font configuration on a thread of its own while
// the application object is being built, since the first text measured would otherwise wait for it. Once a run;
// joined by SetUpApplication, before anything else asks the font library, or at exit.
void ReadFontConfigurationAhead();

// Installs the font substitution table and the Portuguese translation of Qt's standard buttons.
void SetUpApplication(QApplication& app);

// The font substitution table alone (the faces the windows were laid out with, to their metric twins).
void InstallFontSubstitutions();
// The face names that table answers for, spelt as the windows name them.
QStringList SubstitutedFontNames();

}  // namespace plat
