#include "common/FitText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/2d/Label.h"

using namespace engine;

namespace {

// The longest span that, placed at `at` by its anchor, stays within
// [low, high].
float span(float at, float anchor, float low, float high) {
    float limit = std::numeric_limits<float>::max();
    if (anchor > 0.f) limit = std::min(limit, (at - low) / anchor);
    if (anchor < 1.f) limit = std::min(limit, (high - at) / (1.f - anchor));
    return std::max(limit, 1.f);
}

TextHAlignment alongAnchor(float anchor) {
    return anchor < 0.25f ? TextHAlignment::LEFT : anchor > 0.75f ? TextHAlignment::RIGHT : TextHAlignment::CENTER;
}

TextVAlignment upAnchor(float anchor) {
    return anchor < 0.25f ? TextVAlignment::BOTTOM : anchor > 0.75f ? TextVAlignment::TOP : TextVAlignment::CENTER;
}

}  // namespace

void fitLabelToParent(Label* label, float margin, bool oneLine) {
    if (label == nullptr) return;
    Size box = label->getDimensions();
    TextHAlignment h = label->getHorizontalAlignment();
    TextVAlignment v = label->getVerticalAlignment();
    const Node* parent = label->getParent();
    if (parent != nullptr && parent->getContentSize().width > 0.f && parent->getContentSize().height > 0.f) {
        const Size room = parent->getContentSize();
        const Vec2 at = label->getPosition();
        const Vec2 anchor = label->getAnchorPoint();
        const float sx = std::fabs(label->getScaleX()) > 0.f ? std::fabs(label->getScaleX()) : 1.f;
        const float sy = std::fabs(label->getScaleY()) > 0.f ? std::fabs(label->getScaleY()) : 1.f;
        const float width = span(at.x, anchor.x, margin, room.width - margin) / sx;
        // One line at the size asked always has room: a line box is taller
        // than its letters, and only a second line would leave the button.
        const float height = std::max(span(at.y, anchor.y, 0.f, room.height) / sy, label->getLineHeight() + 0.5f);
        // A label that took its width (or height) from its text was placed by
        // its anchor; in a box it keeps that place by aligning to the same side.
        if (box.width <= 0.f) h = alongAnchor(anchor.x);
        if (box.height <= 0.f) v = upAnchor(anchor.y);
        box.width = box.width > 0.f ? std::min(box.width, width) : width;
        box.height = box.height > 0.f ? std::min(box.height, height) : height;
    }
    if (oneLine) {
        // One line: the label takes its size from its text, placed by its
        // anchor as before, and its font steps down until the line fits.
        const float most = box.width;
        label->setAlignment(alongAnchor(label->getAnchorPoint().x), v);
        label->setDimensions(0.f, 0.f);
        label->setOverflow(Label::Overflow::NONE);
        float size = label->getSystemFontSize();
        while (most > 0.f && size > 1.f && label->getContentSize().width > most) {
            size = std::max(1.f, size - 1.f);
            label->setSystemFontSize(size);
        }
        return;
    }
    if (box.width <= 0.f && box.height <= 0.f) return;
    label->setAlignment(h, v);
    label->setDimensions(box);
    label->setOverflow(Label::Overflow::SHRINK);
}
