#pragma once
// The host's frame clock: the game steps a fixed interval a frame (1/60 s
// unless the director asks for another), whatever the wall clock did, so
// frame counts are the same on every machine. Wall time that passed is
// banked; each frame runs the whole intervals in the bank, at most
// `maxCatchUp` of them: after a longer stall (a debugger, a suspended
// laptop) the rest is dropped instead of fast-forwarding the game.

class FrameClock {
public:
    explicit FrameClock(int maxCatchUp = 4) : m_maxCatchUp(maxCatchUp < 1 ? 1 : maxCatchUp) {}

    // Banks wallSeconds (negative counts as 0) and returns how many steps
    // of `interval` seconds to run now.
    int advance(double wallSeconds, double interval);
    // Seconds until the next step falls due.
    double untilNextStep(double interval) const;
    // Forgets the bank (after the game was paused).
    void reset() { m_banked = 0.0; }

private:
    int m_maxCatchUp;
    double m_banked = 0.0;
};
