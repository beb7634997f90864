#pragma once
// What the home screens of the word games show alike beside their modes:
// the double-reward badge at the right end of the Challenge button and the
// "LEVEL" caption beside the level bar, as the player sees them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "tests/support/NodeFinder.h"

namespace games_test {

// The bold "LEVEL" caption at the left of a home screen's level bar, with
// the bar starting right of it rather than under it.
inline void expectLevelCaption(engine::Node* home) {
    ASSERT_NE(home, nullptr);
    engine::Node* caption = engine::test::findByName(home, "LevelCaption");
    ASSERT_NE(caption, nullptr) << "no LEVEL caption beside the level bar";
    EXPECT_EQ(engine::test::textOf(caption), "LEVEL");
    EXPECT_FLOAT_EQ(caption->getPositionX(), 190.f);
    auto* label = dynamic_cast<engine::Label*>(caption);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isBold());
    // The bar starts right of its caption rather than under it.
    engine::Node* bar = engine::test::findByName(home, "LevelProgress");
    if (bar == nullptr) bar = engine::test::findByName(home, "LevelProgressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(engine::test::worldBoundingBox(caption).getMaxX(), engine::test::worldBoundingBox(bar).getMinX());
}

inline void expectHomeBadges(engine::Node* home, engine::Node* challenge) {
    ASSERT_NE(home, nullptr);
    ASSERT_NE(challenge, nullptr);
    engine::Node* badge = engine::test::findByName(challenge, "DoubleRewardBadge");
    ASSERT_NE(badge, nullptr) << "no double-reward badge on the Challenge button";
    EXPECT_TRUE(badge->isVisible());
    // Centred on the button's right edge: half of it reaches beyond.
    const engine::Vec2 edge = challenge->convertToWorldSpace(
        engine::Vec2(challenge->getContentSize().width, challenge->getContentSize().height * 0.5f));
    EXPECT_NEAR(engine::test::worldCenter(badge).x, edge.x + 5.f * challenge->getScaleX(), 2.f);
    std::vector<std::string> texts;
    for (engine::Node* child : badge->getChildren()) {
        if (dynamic_cast<engine::Label*>(child) != nullptr) texts.push_back(engine::test::textOf(child));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"DOUBLE\nREWARDS", "X2"}));
    auto* coin = dynamic_cast<engine::Sprite*>(engine::test::findByName(badge, "DoubleRewardCoin"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getResourceName(), "Zandri.png");
    // "X2" and the coin stand side by side on the badge, neither over the other.
    const engine::Rect disc = engine::test::worldBoundingBox(badge);
    const engine::Rect times = engine::test::worldBoundingBox(engine::test::findByName(badge, "DoubleRewardTimes"));
    const engine::Rect coinBox = engine::test::worldBoundingBox(coin);
    EXPECT_LE(times.getMaxX(), coinBox.getMinX() + 1.f);
    EXPECT_GE(times.getMinX(), disc.getMinX());
    EXPECT_LE(coinBox.getMaxX(), disc.getMaxX());
    // The fee's coin on the button ends before the badge's words begin.
    if (engine::Node* feeCoin = engine::test::findByName(challenge, "ChallengeFeeCoin")) {
        const engine::Rect words =
            engine::test::worldBoundingBox(engine::test::findByName(badge, "DoubleRewardText"));
        EXPECT_LE(engine::test::worldBoundingBox(feeCoin).getMaxX(), words.getMinX());
    }
    expectLevelCaption(home);
}

}  // namespace games_test
