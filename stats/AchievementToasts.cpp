/*
 * Builds a banner node for one achievement tag word and slides it into view and out again.
 * create() runs initWithTag(), which keeps the word, adds the picture and two labels, and sets the
 * content size. AnimateToasts() later uses that size as its travel distance, so it depends on a
 * finished initWithTag().
 */
#include "stats/AchievementToasts.h"

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {
// Height of the banner picture in design points when it is missing.
constexpr float kBannerHeight = 72.0f;
}  // namespace

AchievementToasts* AchievementToasts::create(const std::string& tagWord) {
    return engine::createWith<AchievementToasts>(
        [&](AchievementToasts* toast) { return toast->initWithTag(tagWord); });
}

AchievementToasts::~AchievementToasts() = default;

std::string AchievementToasts::getDescription() const {
    const AchievementManager::TagInfo* info = AchievementManager::findTag(m_strTagWord);
    return info ? AchievementManager::shownToast(*info) : std::string();
}

bool AchievementToasts::initWithTag(const std::string& tagWord) {
    if (!Node::init()) return false;
    // Stored before the labels are made, because getDescription() below looks the toast text up by
    // this member.
    m_strTagWord = tagWord;
    const float y = 1024.0f + 36.0f * me_fScaleY;
    float height = kBannerHeight * me_fScaleY;
    // A missing picture does not fail the toast: the labels are still added and height keeps its
    // fallback.
    if (Sprite* banner = Sprite::create("PopupbgTop.png")) {
        banner->setColor(Color3B(87, 100, 121));
        banner->setScaleY(me_fScaleY);
        banner->setPosition(Vec2(384.0f, y));
        addChild(banner);
        height = banner->getContentSize().height * me_fScaleY;
    }
    setContentSize(Size(768.0f, height));
    if (Label* title = Label::createWithTTF(tagWord, "Fonts/Oswald.ttf", 25.0f)) {
        // With scale 1 and a height of 72, y is 1060, so the title sits at 1078 and the toast text
        // at 1042.
        title->setPosition(Vec2(384.0f, y + height / 4.0f));
        addChild(title);
    }
    if (Label* text = Label::createWithTTF(getDescription(), "Fonts/Oswald.ttf", 25.0f)) {
        text->setPosition(Vec2(384.0f, y - height / 4.0f));
        addChild(text);
    }
    return true;
}

void AchievementToasts::AnimateToasts() {
    const float h = getContentSize().height;
    // The start is read before any movement, which fixes the end point. From y 0 with h 72 the
    // node goes to -72, then to 72. The sequence does not remove the node afterwards.
    const Vec2 start = getPosition();
    runAction(Sequence::create(EaseElasticIn::create(MoveBy::create(0.5f, Vec2(0.0f, -h)), 0.85f),
                               DelayTime::create(2.0f),
                               EaseElasticOut::create(MoveTo::create(0.5f, start + Vec2(0.0f, h)), 0.85f), nullptr));
}
