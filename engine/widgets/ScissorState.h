#pragma once
// The scissor test of the renderer, kept as state so that headless visits
// (and tests) can see which box clips what is drawn. Nodes that clip their
// children to a rectangle set it in onBeforeVisitChildren and restore it in
// onAfterVisitChildren; the box is in world (design) coordinates.

#include "engine/base/Types.h"

namespace engine {

class ScissorState {
public:
    static bool isEnabled();
    // The active box; Rect::ZERO while the test is off.
    static Rect getBox();
    // Switches the test on with the box.
    static void enable(const Rect& box);
    static void disable();
    // Replaces the box of an active test (switches it on when off).
    static void setBox(const Rect& box);
    // Back to "off" (a service reset, and a fresh frame on the host).
    static void reset();

    // Overlap of two rectangles; false (and out untouched) when they do not
    // overlap with a positive area.
    static bool intersect(const Rect& a, const Rect& b, Rect& out);
};

// One clipping scope around a node's children:
//   begin(box): with no test active the test is switched on with the box;
//     with one active, its box is remembered and, when it meets the new
//     box, replaced by the overlap. When they do not meet, KEEP_OUTER
//     leaves the active box as it is (the children still never draw outside
//     the outer clip), CLIP_ALL sets an empty box at the outer box's corner
//     so the children draw nothing;
//   end(): the remembered box comes back, or the test is switched off when
//     there was none.
// A scope that was never begun does nothing on end().
class ScissorClip {
public:
    enum class Disjoint { KEEP_OUTER, CLIP_ALL };
    void begin(const Rect& box, Disjoint disjoint = Disjoint::KEEP_OUTER);
    void end();
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    bool m_hadParent = false;
    Rect m_parentBox;
};

}  // namespace engine
