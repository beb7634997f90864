#pragma once
// The shared 32-bit Mersenne Twister of the process. Seeded from the
// platform's random device once; tests reseed it for repeatable draws.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static std::mt19937& engine();
    static void seed(std::uint32_t value);
    // Uniform over the inclusive range [lo, hi]; lo when hi < lo.
    static int randomInt(int lo, int hi);
    // Uniform over [lo, hi).
    static float randomReal(float lo, float hi);
    static double randomDouble(double lo, double hi);
    // 0..1.
    static float random01();
};

}  // namespace engine
