/*
 * Builds a grey banner or a panel of six rows, depending on the constructor, and fades the panel
 * in at once. The moves are static and work on the node they are given, so they need no Toasts
 * object. The text lookups are static too and touch no state.
 */
#include "popups/Toasts.h"

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

// The design height stretched by the screen's vertical scale: a scale of 1 gives 1060, so panels
// are centred on 530.
float height() { return 1024.f + 36.f * me_fScaleY; }

// A picture that cannot be loaded gives a blank sprite, so the callers can use the result without
// a test.
Sprite* spriteOf(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

}  // namespace

Toasts::Toasts(const std::string& statusKey) : m_strStatusKey(statusKey) {
    init();
    setName("Toasts");
    m_pPanel = spriteOf("PopupbgTop.png");
    m_pPanel->setColor(Color3B(101, 101, 101));
    m_pPanel->setPosition(Vec2(384.f, height() / 2.f));
    addChild(m_pPanel, 3);
    AnimateTontsFadeIn();
}

Toasts::Toasts() {
    init();
    setName("Toasts");
    const float H = height();
    m_pPanel = spriteOf("Popupbg.png");
    m_pPanel->setPosition(Vec2(384.f, H / 2.f));
    addChild(m_pPanel, 3);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 3);
    // The step between rows is 0.52 of the unscaled picture height and each row is drawn at 0.5 of
    // it, which leaves a small gap. With a picture 68 high the step is 35.36, and 2.5 steps are
    // 88.4, so the six rows lie evenly about the centre.
    float y = H / 2.f + 88.4f;
    for (int k = 1; k <= 6; ++k) {
        MenuItemSprite* item = MenuItemSprite::create(spriteOf("PopupbgTop.png"), spriteOf("PopupbgTop.png"),
                                                      [this](Ref* r) { itemAction(r); });
        item->setTag(k);
        item->setScale(0.34f, 0.5f);
        item->setPosition(Vec2(384.f, y));
        menu->addChild(item);
        Label* label = Label::createWithTTF(getTontDescription(k), "Fonts/Oswald.ttf", 22.f);
        if (label != nullptr) {
            label->setName("ToastText");
            label->setColor(Color3B::BLACK);
            label->setPosition(Vec2(384.f, y + 5.f));
            // The text is added beside the menu, not to the item, so the item's scale of 0.34 by
            // 0.5 does not squeeze it.
            addChild(label, 3);
        }
        y -= 0.52f * item->getContentSize().height;
    }
    AnimateTontsFadeIn();
}

std::string Toasts::getTontDescription(int /*k*/) { return "I KNOW IT ALL"; }

std::string Toasts::getDescription(const std::string& achievement) {
    const AchievementManager::TagInfo* tag = AchievementManager::findTag(achievement);
    return tag != nullptr ? AchievementManager::shownToast(*tag) : "";
}

std::string Toasts::OpponentString(const std::string& key) {
    if (key == "OpponentDisconnected" || key == "WaitingOpponent" || key == "OpponentReconnected" ||
        key == "CheckingInternet" || key == "Reconnecting") {
        return key;
    }
    if (key == "PlayerReconnected") return "PLAYER RECONNECTED";
    return "";
}

// Only the panel fades; the rows and their texts are its siblings and show from the start.
void Toasts::AnimateTontsFadeIn() { m_pPanel->runAction(FadeIn::create(1.f)); }

void Toasts::dropAndRise(Node* panel) {
    // The resting place is read when the call is made, so call this only while the panel is at
    // rest; during a move the halfway point would become the place it returns to. A panel 100 high
    // at 530 goes to 430, waits 2 s and comes back, 3 s in all.
    const Vec2 p = panel->getPosition();
    const float drop = panel->getContentSize().height;
    panel->runAction(Sequence::create(EaseElasticIn::create(MoveTo::create(0.5f, p - Vec2(0.f, drop)), 0.85f),
                                      DelayTime::create(2.f), EaseElasticOut::create(MoveTo::create(0.5f, p), 0.85f),
                                      nullptr));
}

// The panel stays in the tree after the fade; removing it is left to its owner.
void Toasts::fadeOut(Node* panel) { panel->runAction(FadeOut::create(3.f)); }

void Toasts::AnimateTonts() { dropAndRise(m_pPanel); }

void Toasts::ExitAnimation() { fadeOut(m_pPanel); }
