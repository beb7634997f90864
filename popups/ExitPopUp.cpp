/*
 * Builds the leave-or-stay question as one block and moves it down as a whole when the room above
 * is needed for an ad or a share block. The two menu buttons share one handler, which turns their
 * tags into the popup's result. setNativeAdsVisible fills the room above and needs the menu the
 * constructor made, because the share block adds its button to that menu.
 */
#include "popups/ExitPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "popups/ShareMessages.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

UserDefault* store() { return UserDefault::getInstance(); }

}  // namespace

ExitPopUp::ExitPopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "WH_ExitPopUp") {
    setName("ExitPopUp");
    m_ResultName = "None";
    // The stored value wins; the current me_bAds is only the default for a missing key.
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", me_bAds);
    me_bIsPopUpCanRemove = true;
    // This offset is subtracted from each design height below, so panel, texts and buttons move
    // together. With network and ads on, the panel centre goes from 512 to 232 and the buttons
    // from 423 to 143.
    float d = bridge()->isNetworkAvailable() && me_bAds ? 280.f : 0.f;
    // The mark and the index are stored together, so later popups find the mark and leave the
    // share index where it stands.
    if (!store()->getBoolForKey("SHARE_BOOL", false)) {
        store()->setBoolForKey("SHARE_BOOL", true);
        store()->setIntegerForKey("SHARE_INDEX", 0);
        store()->flush();
    }
    // The flag is only read here and must survive until setNativeAdsVisible uses it up. The share
    // block gets its room even offline or with ads off.
    if (store()->getBoolForKey("EXIT_SCREEN_SHARE", false)) d = 280.f;
    m_fOffset = d;
    m_pPanel = addSprite("particle.png", 384.f, 512.f - d);
    // With a missing picture the content rectangle keeps its earlier value. The box is taken after
    // scaling, so that it covers the stretched panel.
    if (m_pPanel != nullptr) {
        m_pPanel->setName("QuestionPanel");
        m_pPanel->setColor(me_colorPopup);
        m_pPanel->setScaleX(10.625f);
        m_pPanel->setScaleY(4.6875f);
        m_PopUpContentRect = m_pPanel->getBoundingBox();
    }
    if (Sprite* header = addSprite("particle.png", 384.f, 622.f - d)) {
        header->setColor(me_colorPopupTop);
        header->setScaleX(10.625f);
        header->setScaleY(1.25f);
    }
    Label* title = systemLabel(tr("ExitShare"), 40.f, Size(0.f, 150.f));
    title->setName("Title");
    title->setPosition(at(384.f, 622.f - d));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);
    Label* question = systemLabel(tr("ExitNotification"), 35.f, Size(520.f, 150.f));
    question->setOverflow(Label::Overflow::SHRINK);
    question->setColor(Color3B::WHITE);
    question->setPosition(at(384.f, 518.f - d));
    question->setScaleY(me_fScaleY);
    addChild(question, 1);
    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    // The tags carry the answer: 2 becomes "Yes" and 1 becomes "Close" in OnButtonPressed. Both
    // buttons stand 157.5 points from the middle at 384.
    CMenuItemImage* yes = textButton(tr("Yes"), Size(350.f, 370.f), 226.5f, 423.f - d, 2, handler);
    yes->setName("YesButton");
    CMenuItemImage* no = textButton(tr("No"), Size(350.f, 350.f), 541.5f, 423.f - d, 1, handler);
    no->setName("NoButton");
    m_pMenu = Menu::create(yes, no, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
}

CMenuItemImage* ExitPopUp::textButton(const std::string& text, const Size& box, float x, float y, int tag,
                                      const std::function<void(Ref*)>& callback) {
    CMenuItemImage* button = getButtonMadeSmall(callback);
    button->setPosition(at(x, y));
    button->setScaleY(me_fScaleY);
    button->setTag(tag);
    const Size s = button->getContentSize();
    Label* label = systemLabel(text, 40.f, box);
    label->setColor(Color3B::WHITE);
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
    // The label has to hang on the button before it can be fitted to its parent.
    button->addCustomChild(label, 2);
    fitLabelToParent(label);
    return button;
}

CMenuItemImage* ExitPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

void ExitPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}, {2, "Yes"}}); }

// The share flag goes before `visible` and is used up: it is cleared and flushed before the block
// is added, so the next call follows `visible` unless the flag was set anew.
void ExitPopUp::setNativeAdsVisible(bool visible) {
    if (store()->getBoolForKey("EXIT_SCREEN_SHARE", false)) {
        bridge()->HideBanner();
        store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
        store()->flush();
        AddSharePopUp();
    } else if (visible) {
        showNativeAd({3, Vec2(384.f, 672.f), Size(650.f, 630.f), Size(650.f, 630.f), NATIVE_AD_EXIT_POPUP});
    } else {
        hideNativeAd();
    }
}

void ExitPopUp::AddSharePopUp() {
    if (Sprite* panel = addSprite("particle.png", 384.f, 650.f)) {
        panel->setName("SharePanel");
        panel->setColor(me_colorPopup);
        panel->setScaleX(10.625f);
        panel->setScaleY(5.3125f);
        m_pPanel = panel;
    }
    // Without a readable message only the bare panel is left, with neither text nor Share button.
    // The pick has to run before me_str_Share_Msg is read.
    if (ShareMessages::pickNext() == ShareMessages::Pick::Unreadable) return;
    Label* message = systemLabel(me_str_Share_Msg, me_Language == "TAMIL" ? 30.f : 40.f, Size(540.f, 200.f));
    message->setName("ShareMessage");
    message->setColor(Color3B::WHITE);
    message->setPosition(at(384.f, 706.f));
    message->setScaleY(me_fScaleY);
    addChild(message, 1);
    // Tag 2 does not mean "Yes" on this button, since its own handler never passes the sender to
    // answerPress.
    CMenuItemImage* share =
        textButton(tr("Share"), Size(350.f, 370.f), 384.f, 538.f, 2, [this](Ref*) { onGreedyButtonPressed(); });
    share->setName("ShareButton");
    m_pMenu->addChild(share);
}

void ExitPopUp::onGreedyButtonPressed() { bridge()->ChallengeGameOver(); }
