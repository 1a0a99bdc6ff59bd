// The word search's sound player: a WAV resource of the program played from memory.
#pragma once

#include <QString>

#include <functional>

#include "controls/SomRecurso.h"

namespace ruvuzeze {

struct CPmodulo;

// Plays ":/<tipo>/<nome>" without waiting, cutting a sound still playing. Callers test ComSom first. A resource
// that cannot be loaded gives the "Som" message, turns ComSom off for the rest of the run, then runs aoFalhar (the
// window updates its menu mark); a play the device refuses is silently lost and sound stays on.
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
