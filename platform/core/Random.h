#pragma once

#include <cstdint>

namespace platform {

// The program's pseudo-random generator: a 32-bit linear congruential generator.
class TRandom {
public:
    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t value) { seed_ = value; }

    // Advances the seed, then returns a number from 0 to n - 1 (n > 0).
    std::uint32_t Below(std::uint32_t n);

private:
    std::uint32_t seed_ = 0;
};

} // namespace platform
