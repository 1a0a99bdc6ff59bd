// A program laid out in a temporary folder as the install lays it out, for the tests of what an installed program
// reads and writes.
#pragma once

#include <QString>
#include <QStringList>

#include "testing/Fakes.h"

namespace plat::testing {

// <prefix>/bin/<program> and, in <prefix>/share/orlimquarvenich/<program>/, the named files and folders of the
// build's program folder; the install is then made read-only, as a player finds it, and the fake shell takes the
// folders the platform decides for that layout.
class Instalacao {
public:
    Instalacao(FakeShell& shell, const QString& programa, const QStringList& enviados);
    ~Instalacao();
    Instalacao(const Instalacao&) = delete;
    Instalacao& operator=(const Instalacao&) = delete;

    QString Prefixo() const { return prefixo_; }
    // Every path under the prefix with its size and time of change, one a line, to compare before and after.
    QString Listagem() const;

private:
    QString prefixo_;
};

}  // namespace plat::testing
