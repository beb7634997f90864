/*
 * Supplies the building blocks from which an onboarding popup is put together, and the path its
 * button press takes. A handler given to addButton() can call acceptPress() to filter the press,
 * grantOnce() to pay, and answerAfterFlight() to lock the popup and answer one second later.
 * acceptPress() sets no lock itself, so a handler that stops after it leaves the button live.
 */
#include "popups/OnboardingPopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

const Color3B OnboardingPopUp::kOrange(237, 95, 10);

OnboardingPopUp::OnboardingPopUp(const std::function<void()>& closeCallback, const char* className)
    : FlowPopUp(closeCallback, className) {
    setName(className);
    me_bIsPopUpCanRemove = false;
    if (Sprite* panel = addSprite("Popupbg.png", 384.f, 512.f)) {
        panel->setName("Panel");
        panel->setColor(Color3B::BLACK);
        m_PopUpContentRect = panel->getBoundingBox();
    }
}

CMenuItemImage* OnboardingPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(Color3B(21, 154, 65)), callback);
}

// The flag is written and flushed before the coins are added: if the app dies in between, the
// grant is lost rather than paid twice. A second call with the same key returns false and pays
// nothing, whatever the amount.
bool OnboardingPopUp::grantOnce(const char* flagKey, int coins) {
    UserDefault* store = UserDefault::getInstance();
    if (store->getBoolForKey(flagKey, false)) return false;
    store->setBoolForKey(flagKey, true);
    store->flush();
    PlayerController::sharedController()->addCoins(coins, COIN_REWARD_UNKNOWN, eGame_None);
    return true;
}

void OnboardingPopUp::addTexts(const std::vector<OnboardingText>& texts) {
    for (const OnboardingText& t : texts) {
        Label* l = addText(t.literal ? t.text : tr(t.text), t.size, t.box, t.x, t.y);
        // A translated text can be found by its tag, while literal texts all share one name.
        l->setName(t.literal ? "Literal" : t.text);
        // A word longer than its box is drawn smaller, not past the box.
        l->setOverflow(Label::Overflow::SHRINK);
        l->setColor(t.colour);
    }
}

void OnboardingPopUp::addLogo(float y, float scale) {
    if (Sprite* logo = addSprite("TitleZandri.png", 384.f, y)) {
        logo->setName("Logo");
        logo->setScale(scale);
        logo->setColor(kOrange);
    }
}

void OnboardingPopUp::addButton(const std::string& captionTag, float size, const Size& box, float x,
                                const Vec2& captionOffset, const std::function<void(Ref*)>& press) {
    m_pButton = getButtonMadeSmall(press);
    m_pButton->setName("Button");
    m_pButton->setPosition(at(x, 180.f));
    m_pButton->setScale(0.8f);
    m_pButton->setTag(1);
    const Size s = m_pButton->getContentSize();
    // A negative box width stands for the button's own width: with a box of (-1, 60) on a button
    // 300 wide the caption gets 300 by 60. The height is used as given.
    Label* caption = systemLabel(tr(captionTag), size, Size(box.width < 0.f ? s.width : box.width, box.height));
    caption->setName("Caption");
    caption->setColor(Color3B::WHITE);
    caption->setPosition(Vec2(s.width / 2.f + captionOffset.x, s.height / 2.f + captionOffset.y));
    m_pButton->addCustomChild(caption, 2);
    fitLabelToParent(caption);
    Menu* menu = Menu::create(m_pButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

// The lock is tested first, so a late press reports nothing at all, not even "None".
bool OnboardingPopUp::acceptPress(Ref* sender) {
    if (hasAnswered() || m_bIsButtonPressed) return false;
    auto* item = dynamic_cast<Node*>(sender);
    if (item == nullptr || item->getTag() != 1) {
        reportWithoutClosing("None");
        return false;
    }
    clickSound();
    return true;
}

void OnboardingPopUp::answerAfterFlight(const std::string& result) {
    // Nothing more may be pressed while the coins fly.
    m_bIsButtonPressed = true;
    setMenusEnabled(false);
    m_ResultName = result;
    // The result is captured by value, because the reference passed in may be gone when the action
    // fires.
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this, result]() { answer(result); }),
                               nullptr));
}
