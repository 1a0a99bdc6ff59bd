// The word search's sound player: a WAV resource of the program played from memory.
#pragma once

#include <QString>

#include <functional>

#include "controls/SomRecurso.h"

namespace ruvuzeze {

struct CPmodulo;

// Plays ":/<tipo>/<nome>" without waiting, cutting a sound still playing. Callers test ComSom first. On any
// failure (a missing resource, a play the device refuses): the "Som" message, ComSom off for the rest of the
// run, then aoFalhar (the window updates its menu mark).
class Som {
public:
    Som();
    void operator()(CPmodulo& modulo, const QString& nome, const QString& tipo,
                    const std::function<void()>& aoFalhar = {});
    void Parar() { som_.Parar(); }

private:
    ctl::SomRecurso som_;
};

}  // namespace ruvuzeze
