#pragma once
// Where a label's letters are drawn, shaped as the window shapes them: for
// tests of what a player sees of a text. A program that uses it links the
// renderer (zuze_render).

#include "engine/base/Types.h"

namespace engine {
class Label;

namespace test {

// The ink of the label's lines in world (design) coordinates; empty when it
// draws nothing.
Rect worldInkBox(const Label* label);

// While one lives, labels break their words into lines and measure them as
// the window shapes them (the tests' own measurer is a fixed-width stand-in).
struct ShapedLabels {
    ShapedLabels();
    ~ShapedLabels();
    ShapedLabels(const ShapedLabels&) = delete;
    ShapedLabels& operator=(const ShapedLabels&) = delete;
};

}  // namespace test
}  // namespace engine
