// Checks that every program's resource test makes of its compiled-in pictures, icons and sounds.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <set>

namespace plat::testing {

// The size of the largest image a compiled-in picture holds; icon files hold several sizes.
QSize MaiorImagem(const QString& recurso);

// The files compiled in under the folders (":/img", ...) that the manifest does not list.
QStringList NaoListados(const std::set<QString>& listados, std::initializer_list<const char*> pastas);

// Checks a compiled-in sound as the player reads it: mono 16-bit PCM at 22050 or 44100 Hz, between minimo and
// maximo seconds long, loud enough to hear, not clipped, silent at both ends. Returns its samples' bytes.
QByteArray VerificarSom(const QString& recurso, double minimo, double maximo);

}  // namespace plat::testing
