#pragma once
// Texts that stay on the button or panel they sit on, in every language.

namespace engine {
class Label;
}

// Gives a label on a button or panel the largest box that stays inside its
// parent from where the label stands (and inside the label's own box, when
// it has one), and lets its font shrink when a text is too long for that
// box. One line at the size asked always fits in height (a line's box is
// taller than its letters); a text that wraps is kept to the lines that fit.
// The place, the alignment as seen and the font size asked for stay: a text
// that fits is drawn as before. Texts set later are fitted the same
// way. Call it once the label is on its parent; a parent without a size
// leaves the label's own box alone to fit in. `margin` is kept free at the
// parent's left and right edges. With `oneLine` the text stays on one line
// (a caption with another just below it): the label sizes itself by its text
// and the font steps down until the line fits; a text set later keeps that
// size.
void fitLabelToParent(engine::Label* label, float margin = 6.f, bool oneLine = false);
