#pragma once
// What a player sees where a popup keeps room for a native ad that has not
// come: an ad's place marked in their language with the game tip at its
// middle, the badge clear of the tip; and no slot where no ad would be.

#include <gtest/gtest.h>

#include <string>

#include "common/LanguageTranslator.h"
#include "engine/base/Node.h"
#include "tests/support/NodeFinder.h"

namespace engine {
namespace test {

inline void expectAdSlotAroundTheTip(Node* popup, bool adRoom) {
    Node* slot = findByName(popup, "AdSlot");
    ASSERT_EQ(slot != nullptr, adRoom);
    Node* tip = findByName(popup, "GameTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(textOf(tip).empty());
    if (!adRoom) return;
    const std::string caption = LanguageTranslator::getInstance()->getTranslatorStringWithTag("AdSlot");
    EXPECT_NE(caption, "AdSlot");
    EXPECT_EQ(textOf(findByName(slot, "AdSlotLabel")), caption);
    EXPECT_FALSE(worldBoundingBox(findByName(slot, "AdSlotBadge")).intersectsRect(worldBoundingBox(tip)));
    EXPECT_NEAR(worldCenter(tip).x, worldCenter(slot).x, 1.f);
    EXPECT_NEAR(worldCenter(tip).y, worldCenter(slot).y, 1.f);
}

}  // namespace test
}  // namespace engine
