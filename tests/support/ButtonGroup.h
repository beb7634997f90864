#pragma once
// How an icon and its caption stand on the button they share, as a player
// sees them: the icon's drawing (not its clear border) and the caption's
// laid-out lines.

#include <gtest/gtest.h>

#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "tests/support/NodeFinder.h"

namespace engine {
namespace test {

// Checks that the icon and its caption stand as one group in the middle of
// their button (within `slack` points), the caption right of the icon's
// drawing and both the homes' room from the button's ends.
inline void expectIconAndCaptionCentred(const Node* button, const Node* icon, const Label* caption,
                                        float slack = 2.f) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(caption, nullptr);
    const float width = button->getContentSize().width;
    const Rect text = textInParent(caption);
    const float left = iconDrawnLeft(icon), right = text.getMaxX();
    EXPECT_NEAR(0.5f * (left + right), 0.5f * width, slack)
        << "the group runs from " << left << " to " << right << " on a button " << width << " wide";
    EXPECT_GT(text.getMinX(), iconDrawnRight(icon)) << "the caption runs under the icon";
    EXPECT_GE(left, kButtonRimMargin - slack);
    EXPECT_LE(right, width - kButtonRimMargin + slack);
}

}  // namespace test
}  // namespace engine
