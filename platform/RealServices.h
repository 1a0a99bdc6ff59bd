// The real services on Qt and Linux, and the runtime's pseudo-random generator.
#pragma once

#include <cstdint>

#include "platform/Services.h"

namespace plat {

// The runtime's generator: a 24-bit linear congruential sequence, seeded from a number's high bits.
class RuntimeRandom : public Random {
public:
    void Randomize(double seed) override { state_ = Seeded(state_, seed); }
    float Rnd() override { return Next(state_); }

    static std::uint32_t Seeded(std::uint32_t state, double seed);
    static float Next(std::uint32_t& state);

private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace plat
