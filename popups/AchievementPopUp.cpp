/*
 * Builds the whole popup in its constructor and reports it twice, as shown there and as gone in
 * the destructor, both times with the tag copied at the start. Presses reach two handlers: Share
 * sends the greeting and gives no answer, so the popup stays, while the cross and "Later" go
 * through answerPress, which is told to answer "Close" for tag 1. The shared flags
 * me_bShareButtonClick and me_bSound decide whether a press shares and whether the delayed sound
 * plays.
 */
#include "popups/AchievementPopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/actions/Actions.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

AchievementManager* achievements() { return AchievementManager::getInstance(); }

}  // namespace

AchievementPopUp::AchievementPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "AchievementPopUp") {
    setName("AchievementPopUp");
    const int tag = achievements()->getAchievementTag();
    m_iAchievementTag = tag;
    sendStatsData(true, "achievement_popup", std::to_string(tag), false);
    // Shown once per unlock.
    me_bShareAchievement = false;
    bridge()->PostAnalyticsScreen("NewAchievement");
    me_bIsPopUpCanRemove = true;
    // Makes sharing possible for this popup: OnShareButtonPressed ignores presses while the flag
    // is set, and an earlier popup may have left it set.
    me_bShareButtonClick = false;

    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setColor(me_colorPopup);
        // The content rectangle follows the body picture. If that picture can't be loaded, the
        // rectangle keeps its earlier value and the rest of the popup is still built.
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* header = addSprite("PopupbgTop.png", 384.f, 864.f, 1)) header->setColor(me_colorPopupTop);
    Label* title = systemLabel(tr("NewAchievement"), 40.f, Size(0.f, 150.f));
    title->setName("Title");
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    if (Sprite* rays = addSprite("sunrays.png", 384.f, 664.f)) {
        rays->setName("LightBurst");
        rays->setScale(0.45f);
        // A full turn takes 12 seconds, 30 degrees a second. Each round covers a whole 360
        // degrees, so the repeats join without a jump.
        rays->runAction(RepeatForever::create(RotateBy::create(12.f, 360.f)));
    }
    if (Sprite* trophy = addSprite("Trophy.png", 384.f, 664.f)) {
        trophy->setScale(0.9f);
        trophy->setRotation(-15.f);
    }
    if (Sprite* band = addSprite("particle.png", 384.f, 436.f, 1)) {
        band->setColor(Color3B::BLACK);
        band->setOpacity(51);
        band->setScaleX(8.59f);
        band->setScaleY(2.f);
    }
    Label* name = systemLabel(achievements()->getLastUnlockAchievementName(), 30.f);
    name->setName("AchievementName");
    // The height is read once the text is set and places both labels around the band's line at
    // 436: with a height of 40 the name's centre is at 436 + 20 + 5 = 461 and the description's at
    // 436 - 20 - 10 = 406.
    const float h = name->getContentSize().height;
    name->setPosition(at(384.f, 436.f + h / 2.f + 5.f));
    addChild(name, 1);
    // Placed by the name's height: a two-line name moves it down.
    Label* description = systemLabel(achievements()->getLastUnlockAchievementDescription(), 25.f, Size(500.f, 0.f));
    description->setName("AchievementDescription");
    description->setPosition(at(384.f, 436.f - h / 2.f - 10.f));
    addChild(description, 1);
    Label* prompt = systemLabel(tr("ShareAchievement"), 30.f, Size(500.f, 150.f));
    prompt->setName("SharePrompt");
    prompt->setPosition(at(384.f, 318.f));
    addChild(prompt, 1);
    fitLabelToParent(prompt);

    CMenuItemImage* share = getButtonMade([this](Ref*) { OnShareButtonPressed(); });
    share->setName("ShareButton");
    share->setPosition(at(384.f, 216.f));
    share->setScaleX(0.8596112f);
    share->setScaleY(0.8f);
    share->setTag(2);
    {
        const Size s = share->getContentSize();
        Label* text = systemLabel(tr("Share"), 50.f, Size(0.f, 150.f));
        text->setName("ShareText");
        text->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
        share->addCustomChild(text, 2);
        Sprite* icon = Sprite::create("ShareIcon.png");
        if (icon != nullptr) {
            icon->setAnchorPoint(Vec2(0.5f, 0.f));
            icon->setScale(1.25f);
            // Half the scaled width is added to 23, so the icon's left edge stays at 23 whatever
            // its picture measures: a width of 40 gives 23 + 25 = 48 for the centre.
            icon->setPosition(Vec2(23.f + 1.25f * icon->getContentSize().width / 2.f, 17.f));
            share->addCustomChild(icon, 1);
        }
        fitCaptionBesideIcon(text, icon, 6.f, nullptr, kButtonRimMargin);
    }
    MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
    CMenuItemImage* later = CMenuItemImage::create("T_OptTile.png", "T_OptTile.png",
                                                   [this](Ref* s) { OnButtonPressed(s); }, Vec2(0.f, -5.f));
    later->setName("LaterButton");
    later->setPosition(at(384.f, 150.f));
    // OnButtonPressed looks for tag 1, both to count "later" and to answer "Close".
    later->setTag(1);
    {
        const Size s = later->getContentSize();
        Label* text = systemLabel(tr("Later"), 25.f);
        text->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
        later->addCustomChild(text, 1);
        Sprite* underline = Sprite::create("particle.png");
        if (underline != nullptr) {
            // The stroke stretches with the caption, so a longer translation gets a longer
            // underline: a text 128 wide gives a horizontal scale of 2.
            underline->setScaleX(text->getContentSize().width / 64.f);
            underline->setScaleY(1.f / 32.f);
            underline->setPosition(Vec2(s.width / 2.f, 0.09f * s.height));
            later->addCustomChild(underline, 2);
        }
    }
    Menu* menu = Menu::create(share, close, later, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { PlayAchievedSound(); }),
                               nullptr));
}

CMenuItemImage* AchievementPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

// Every shown popup reports that it went, once, however it was closed.
AchievementPopUp::~AchievementPopUp() {
    sendStatsData(false, "achievement_popup", std::to_string(m_iAchievementTag), false);
}

// Reads me_bSound when the 0.6 second delay has run out, so sound switched off in the meantime
// keeps the popup silent.
void AchievementPopUp::PlayAchievedSound() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_level_up.mp3");
}

// The guard stands before the counter, so a press that comes after the popup was answered isn't
// counted. A sender that is no node skips the counter but is still handed to answerPress.
void AchievementPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node != nullptr && node->getTag() == 1) {
        PlayerController::sharedController()->sendAchievementPopupButtonCounter(
            "later", achievements()->getAchievementTag());
    }
    answerPress(sender, {{1, "Close"}});
}

void AchievementPopUp::OnShareButtonPressed() {
    if (me_bShareButtonClick) return;
    PlayerController::sharedController()->sendAchievementPopupButtonCounter("share",
                                                                            achievements()->getAchievementTag());
    bridge()->PostAnalyticsEvents("Share", me_Language, "ShareOnAchievement", 0);
    // Raised before the message goes out, so that a re-enable arriving during the send isn't
    // overwritten afterwards.
    me_bShareButtonClick = true;
    bridge()->messageSend(kMessengerPackage, "welcome to Zandri");
}
