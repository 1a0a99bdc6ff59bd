// The files a program keeps beside itself: read from the player's copy or the shipped one, written as the player's.
#pragma once

#include <QString>
#include <QStringList>

namespace plat {

// Where a program reads what it ships and writes what its player keeps.
struct Pastas {
    QString programa;
    QString jogador;
};

// For the program at `executavel`: installed (<prefix>/bin/<name>, its shipped files in
// <prefix>/share/orlimquarvenich/<name>/), that data folder and the player's one under `dadosDoUsuario` (XDG data
// home); run from the build, the executable's folder for both.
Pastas PastasDe(const QString& executavel, const QString& dadosDoUsuario);

// The path a file of the program folder is read from: the player's copy when there is one, else the shipped file.
QString ArquivoDoPrograma(const QString& nome);

// The path such a file is written to, in the player's folder (made when missing). Installed, a player without a
// copy yet gets the shipped file copied there first, so that an edit starts from it and the install is never
// written. "" when the folder or the copy cannot be made.
QString ArquivoDoJogador(const QString& nome);

// The folders whose files the program lists, the player's first; one folder when run from the build.
QStringList PastasDoPrograma();

}  // namespace plat
