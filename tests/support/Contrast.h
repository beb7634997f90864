// How well one colour reads on another, as WCAG measures it: the ratio of
// their relative luminances (each plus 0.05), from 1 (the same) to 21 (black
// on white). Large text reads from 3 up.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Types.h"

namespace engine {
namespace test {

inline double relativeLuminance(const Color3B& c) {
    auto channel = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double contrastRatio(const Color3B& a, const Color3B& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace test
}  // namespace engine
