/*
 * Measures a label's shaped ink in world coordinates and switches the label text measurer for a
 * scope.
 */
#include "tests/support/LabelInk.h"

#include <memory>

#include "engine/2d/Label.h"
#include "engine/render/TextShaper.h"

namespace engine {
namespace test {

Rect worldInkBox(const Label* label) {
    const Rect ink = labelInkBox(*label);
    // Ink without area returns before the transform, which would give it a position.
    if (ink.size.width <= 0.f || ink.size.height <= 0.f) return Rect();
    return label->getNodeToWorldAffineTransform().apply(ink);
}

ShapedLabels::ShapedLabels() { Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>()); }

ShapedLabels::~ShapedLabels() { Label::setTextMeasurer(nullptr); }

}  // namespace test
}  // namespace engine
