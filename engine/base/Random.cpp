/*
 * Draws share one generator, created on first use, and build a fresh distribution each time, so
 * reseeding alone restarts the sequence.
 */
#include "engine/base/Random.h"

namespace engine {

std::mt19937& Random::engine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::seed(std::uint32_t value) { engine().seed(value); }

int Random::randomInt(int lo, int hi) {
    // Equal bounds pass this check: randomInt(3, 3) draws from a one-value range and gives 3.
    if (hi < lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(engine());
}

float Random::randomReal(float lo, float hi) {
    // Negated so that a NaN bound, which fails every comparison, returns here too instead of
    // reaching the distribution.
    if (!(hi > lo)) return lo;
    std::uniform_real_distribution<float> dist(lo, hi);
    float v = dist(engine());
    // The float distribution can round up to hi; keep the range half-open.
    return v < hi ? v : lo;
}

double Random::randomDouble(double lo, double hi) {
    if (!(hi > lo)) return lo;
    std::uniform_real_distribution<double> dist(lo, hi);
    double v = dist(engine());
    return v < hi ? v : lo;
}

float Random::random01() { return randomReal(0.f, 1.f); }

}  // namespace engine
