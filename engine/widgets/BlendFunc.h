#pragma once
// How a drawn colour is mixed with what is already on screen, in the GL
// factor numbers (src * source colour + dst * screen colour).

namespace engine {

struct BlendFunc {
    static constexpr unsigned int ZERO = 0;
    static constexpr unsigned int ONE = 1;
    static constexpr unsigned int SRC_ALPHA = 0x0302;
    static constexpr unsigned int ONE_MINUS_SRC_ALPHA = 0x0303;

    unsigned int src = ONE;
    unsigned int dst = ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;                  // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED;      // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                 // SRC_ALPHA, ONE
};

}  // namespace engine
