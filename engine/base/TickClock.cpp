#include "engine/base/TickClock.h"

#include <cmath>

namespace engine {

std::int64_t TickClock::ticksOf(double seconds) {
    // A day of ticks at most: a frame's delta, or a wait, is never longer.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return 0;
    if (seconds > 86400.0) seconds = 86400.0;
    return std::llround(seconds * static_cast<double>(kTicksPerSecond));
}

int TickClock::takeWhole(double seconds) {
    const std::int64_t period = ticksOf(seconds);
    if (period <= 0) return 0;
    const std::int64_t whole = m_ticks / period;
    m_ticks -= whole * period;
    return static_cast<int>(whole);
}

bool TickClock::take(double seconds) {
    const std::int64_t period = ticksOf(seconds);
    if (m_ticks < period) return false;
    m_ticks -= period;
    return true;
}

}  // namespace engine
