/*
 * Computes easing curves in double precision and returns them as float. Every public curve except
 * linear hands its formula to pinned(), which answers the two end points itself and runs the
 * formula for any other t. Small helpers replace unusable periods and rates with defaults, and the
 * bounce curves share one piecewise parabola. No state is kept, and t is not clamped.
 */
#include "engine/actions/TweenFunction.h"

#include <cmath>

namespace engine {
namespace tweenfunc {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every curve is pinned to exactly 0 and 1 at its ends, so an eased action
// ends on its exact final value.
template <typename F>
float pinned(float t, F curve) {
    // The formulas alone can miss the ends: expoEaseIn at 0 would give 2^-10, about 0.001.
    if (t == 0.f || t == 1.f) return t;
    return static_cast<float>(curve(static_cast<double>(t)));
}

// NaN fails the comparison too and gets the default, so the elastic curves never divide by zero.
double periodOr(float period) { return period > 0.f ? period : kDefaultElasticPeriod; }
// A fallback of 1 makes the rate curves linear.
double rateOr(float rate) { return (std::isfinite(rate) && rate > 0.f) ? rate : 1.0; }

// 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 2 / 2.75 the second arc has 0.5 /
// 2.75 left after its shift, giving 0.25 + 0.75.
double bounceOut(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

}  // namespace

float linear(float t) { return t; }

float easeIn(float t, float rate) {
    return pinned(t, [rate](double x) { return std::pow(x, rateOr(rate)); });
}

float easeOut(float t, float rate) {
    return pinned(t, [rate](double x) { return std::pow(x, 1.0 / rateOr(rate)); });
}

float easeInOut(float t, float rate) {
    return pinned(t, [rate](double x) {
        const double r = rateOr(rate);
        x *= 2.0;
        // Both halves give 0.5 at x = 1, so the middle has no jump.
        if (x < 1.0) return 0.5 * std::pow(x, r);
        return 1.0 - 0.5 * std::pow(2.0 - x, r);
    });
}

float sineEaseIn(float t) {
    return pinned(t, [](double x) { return 1.0 - std::cos(x * kPi / 2.0); });
}

float sineEaseOut(float t) {
    return pinned(t, [](double x) { return std::sin(x * kPi / 2.0); });
}

float sineEaseInOut(float t) {
    return pinned(t, [](double x) { return 0.5 * (1.0 - std::cos(x * kPi)); });
}

float expoEaseIn(float t) {
    return pinned(t, [](double x) { return std::pow(2.0, 10.0 * (x - 1.0)); });
}

float expoEaseOut(float t) {
    return pinned(t, [](double x) { return 1.0 - std::pow(2.0, -10.0 * x); });
}

float expoEaseInOut(float t) {
    return pinned(t, [](double x) {
        x *= 2.0;
        if (x < 1.0) return 0.5 * std::pow(2.0, 10.0 * (x - 1.0));
        return 0.5 * (2.0 - std::pow(2.0, -10.0 * (x - 1.0)));
    });
}

float elasticEaseIn(float t, float period) {
    return pinned(t, [period](double x) {
        const double p = periodOr(period);
        // A quarter period of shift makes the sine -1 at t = 1, so the curve arrives at 1 without
        // a step.
        const double s = p / 4.0;
        x -= 1.0;
        return -std::pow(2.0, 10.0 * x) * std::sin((x - s) * 2.0 * kPi / p);
    });
}

float elasticEaseOut(float t, float period) {
    return pinned(t, [period](double x) {
        const double p = periodOr(period);
        const double s = p / 4.0;
        return std::pow(2.0, -10.0 * x) * std::sin((x - s) * 2.0 * kPi / p) + 1.0;
    });
}

float elasticEaseInOut(float t, float period) {
    return pinned(t, [period](double x) {
        const double p = periodOr(period);
        const double s = p / 4.0;
        // x now runs from -1 to 1; both branches give 0.5 at 0.
        x = 2.0 * x - 1.0;
        if (x < 0.0) return -0.5 * std::pow(2.0, 10.0 * x) * std::sin((x - s) * 2.0 * kPi / p);
        return 0.5 * std::pow(2.0, -10.0 * x) * std::sin((x - s) * 2.0 * kPi / p) + 1.0;
    });
}

float backEaseIn(float t) {
    return pinned(t, [](double x) {
        const double s = kBackOvershoot;
        // Negative while x is below s / (s + 1), about 0.63: that is the pull back.
        return x * x * ((s + 1.0) * x - s);
    });
}

float backEaseOut(float t) {
    return pinned(t, [](double x) {
        const double s = kBackOvershoot;
        x -= 1.0;
        return x * x * ((s + 1.0) * x + s) + 1.0;
    });
}

float backEaseInOut(float t) {
    return pinned(t, [](double x) {
        const double s = static_cast<double>(kBackOvershoot) * 1.525;
        x *= 2.0;
        if (x < 1.0) return 0.5 * (x * x * ((s + 1.0) * x - s));
        x -= 2.0;
        return 0.5 * (x * x * ((s + 1.0) * x + s) + 2.0);
    });
}

float bounceEaseIn(float t) {
    // Mirrors both time and value of the falling curve.
    return pinned(t, [](double x) { return 1.0 - bounceOut(1.0 - x); });
}

float bounceEaseOut(float t) {
    return pinned(t, [](double x) { return bounceOut(x); });
}

float bounceEaseInOut(float t) {
    return pinned(t, [](double x) {
        // Each half is a whole bounce at half height: x = 0.25 gives 0.5 * (1 - 0.765625), about
        // 0.117.
        if (x < 0.5) return 0.5 * (1.0 - bounceOut(1.0 - 2.0 * x));
        return 0.5 * bounceOut(2.0 * x - 1.0) + 0.5;
    });
}

}  // namespace tweenfunc
}  // namespace engine
