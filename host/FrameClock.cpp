#include "host/FrameClock.h"

#include <cmath>

int FrameClock::advance(double wallSeconds, double interval) {
    if (!(interval > 0.0)) interval = 1.0 / 60.0;
    if (wallSeconds > 0.0) m_banked += wallSeconds;
    // A hair of tolerance, so that exactly one interval of wall time is one
    // step despite rounding.
    const double epsilon = interval * 1e-6;
    int steps = static_cast<int>(std::floor((m_banked + epsilon) / interval));
    if (steps > m_maxCatchUp) {
        steps = m_maxCatchUp;
        m_banked = 0.0;
        return steps;
    }
    m_banked -= steps * interval;
    if (m_banked < 0.0) m_banked = 0.0;
    return steps;
}

double FrameClock::untilNextStep(double interval) const {
    if (!(interval > 0.0)) interval = 1.0 / 60.0;
    const double left = interval - m_banked;
    return left > 0.0 ? left : 0.0;
}
