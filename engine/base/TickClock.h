#pragma once
// Time counted out of the frames' deltas in whole ticks, for the game clocks
// that count seconds or wait a number of seconds frame by frame.
//
// A float sum of sixty 1/60 s deltas falls just short of 1 s, so a clock
// that waits for its sum to reach a second counts each one on the 61st
// frame, and a long wait ends late. A tick is 1/3,600,000 s: a frame of
// 1/30, 1/50, 1/60, 1/90, 1/120, 1/144 or 1/240 s is a whole number of
// them, so each frame's delta is rounded to its tick once and the sum never
// drifts: sixty frames of 1/60 s are one second exactly, however long the
// clock runs.

#include <cstdint>

namespace engine {

class TickClock {
public:
    static constexpr std::int64_t kTicksPerSecond = 3600000;
    // Seconds in ticks, rounded to the nearest; negative and non-finite
    // times are 0.
    static std::int64_t ticksOf(double seconds);

    // Adds one frame's delta.
    void add(float dt) { m_ticks += ticksOf(dt); }
    // Takes every whole period of `seconds` out of the time counted and
    // returns how many there were; the rest stays for the next period.
    int takeWhole(double seconds = 1.0);
    // Takes one period of `seconds` out of the time counted, when there is
    // one.
    bool take(double seconds = 1.0);
    // True once the time counted reaches `seconds`.
    bool reached(double seconds) const { return m_ticks >= ticksOf(seconds); }
    double seconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    void reset() { m_ticks = 0; }

private:
    std::int64_t m_ticks = 0;
};

}  // namespace engine
