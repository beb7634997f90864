/*
 * Keeps one clip box in file-level variables that all callers share, and lets ScissorClip scopes
 * narrow it and give it back. Each begin saves the state it finds and end restores it, so nested
 * scopes must close in reverse order; otherwise an inner scope would put back a box whose owner
 * has already ended.
 */
#include "engine/widgets/ScissorState.h"

#include <algorithm>

#include "engine/base/ServiceRegistry.h"

namespace engine {

namespace {
bool g_enabled = false;
Rect g_box;

void resetScissor() { ScissorState::reset(); }
}  // namespace

ENGINE_REGISTER_SERVICE_RESET(ScissorState, resetOrder::kWidgets, resetScissor);

bool ScissorState::isEnabled() { return g_enabled; }

Rect ScissorState::getBox() { return g_enabled ? g_box : Rect::ZERO; }

void ScissorState::enable(const Rect& box) {
    g_enabled = true;
    g_box = box;
}

void ScissorState::disable() {
    g_enabled = false;
    g_box = Rect::ZERO;
}

void ScissorState::setBox(const Rect& box) { enable(box); }

void ScissorState::reset() { disable(); }

bool ScissorState::intersect(const Rect& a, const Rect& b, Rect& out) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Spans 0..10 and 10..20 give maxX = minX = 10, so rectangles that only share an edge do not
    // overlap.
    if (!(maxX > minX) || !(maxY > minY)) return false;
    out = Rect(minX, minY, maxX - minX, maxY - minY);
    return true;
}

void ScissorClip::begin(const Rect& box, Disjoint disjoint) {
    m_active = true;
    m_hadParent = ScissorState::isEnabled();
    if (!m_hadParent) {
        ScissorState::enable(box);
        return;
    }
    m_parentBox = ScissorState::getBox();
    Rect overlap;
    if (ScissorState::intersect(m_parentBox, box, overlap))
        ScissorState::setBox(overlap);
    else if (disjoint == Disjoint::CLIP_ALL)
        ScissorState::setBox(Rect(m_parentBox.origin, Size::ZERO));
}

void ScissorClip::end() {
    if (!m_active) return;
    // Cleared first, so a second end() cannot restore the box again.
    m_active = false;
    if (m_hadParent)
        ScissorState::setBox(m_parentBox);
    else
        ScissorState::disable();
}

}  // namespace engine
