/*
 * Offers free hints in two rows: a bonus that can be claimed again after a delay, and either a
 * rewarded video or a friend invitation, chosen by the experiment variant. The claim's state lives
 * in the user defaults as a flag and a start time, mirrored in m_bClaimAvailable, and
 * OnUpdateFrame drives its countdown. Video and purchase results arrive as events. Hints are added
 * in the claim and video handlers, while the label that celebrates a video is left to the next
 * frame.
 */
#include "popups/ZD_FreeHintsPopUp.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/PurchaseCredit.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

UserDefault* store() { return UserDefault::getInstance(); }

// The inlay colour of the claim button while it waits.
const Color3B kGrey(166, 166, 166);

}  // namespace

ZD_FreeHintsPopUp::ZD_FreeHintsPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "ZD_FreeHintsPopUp") {
    setName("ZD_FreeHintsPopUp");
    // The first opening ever grants a claim at once. Both flags are stored together, so later
    // openings skip this and depend on the timer alone.
    if (!store()->getBoolForKey("ISCLAIMFORFIRSTTIME", false)) {
        store()->setBoolForKey("ClaimBonusAvailable", true);
        store()->setBoolForKey("ISCLAIMFORFIRSTTIME", true);
        store()->flush();
    }
    // Read after the first-time grant, so that the very first popup already sees its claim.
    m_bClaimAvailable = store()->getBoolForKey("ClaimBonusAvailable", false);
    bridge()->PostFirBaseAnalyticsEvents("GetHintsDialog", "", "", "Source", me_strLoaction, "", "", "", 0, "", 0,
                                         "", 0, "", 0, "", 0, 0, false);
    me_bIsPopUpCanRemove = true;
    me_bIsVideoAds = false;
    PurchaseCredit::install();
    m_iVariant = ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint");
    // The order matters: the minimum of 5 applies first, and the video variants then replace it
    // with the amount a video really pays. A value of 3 becomes 5, but under variant 2 the caption
    // shows me_eRewardVideoHints.
    if (me_eVideoHints <= 4) me_eVideoHints = 5;
    if (m_iVariant > 1) me_eVideoHints = me_eRewardVideoHints;
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    m_strClaimRowText = tr("FreeHints");
    m_strVideoRowText = tr("FreeHints");
    addBody(Vec2(1.f, 1.f), 864.f);
    Label* title = systemLabel(tr("GetHints"), 35.f, Size(500.f, 200.f));
    title->setName("Title");
    title->setPosition(at(414.f, 864.f));
    addChild(title, 1);
    Sprite* bulb = addSprite("HintIcon.png", 250.f, 864.f, 1);
    if (bulb != nullptr) bulb->setName("TitleIcon");
    MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
    addBuyItemBg(Vec2(384.f, 700.f), 1);
    addBuyItemBg(Vec2(384.f, 560.f), 2);
    // The bonus size is written into the row here, and OnClaimButtonPressed adds the same
    // me_eBonusHints.
    AddNumberOfHints(Vec2(260.f, 700.f), "+" + std::to_string(me_eBonusHints) + " " + m_strClaimRowText);

    m_pClaimButton = getButtonMadeSmall([this](Ref*) { OnClaimButtonPressed(); });
    m_pClaimButton->setName("ClaimButton");
    m_pClaimButton->setPosition(at(530.f, 700.f));
    m_pClaimButton->setScale(0.8f);
    const Size cs = m_pClaimButton->getContentSize();
    m_pClaimLabel = systemLabel(tr("Claim"), 35.f, Size(150.f, 150.f));
    m_pClaimLabel->setName("ClaimLabel");
    m_pClaimLabel->setPosition(Vec2(cs.width / 2.f, cs.height / 2.f));
    m_pClaimButton->addCustomChild(m_pClaimLabel, 2);
    fitLabelToParent(m_pClaimLabel);
    // Caption and timer share the claim button and take turns: setClaimWaiting shows the timer,
    // ShowClaimTimer brings the caption back.
    m_pTimerLabel = ttfLabel("", 30.f);
    m_pTimerLabel->setName("ClaimTimer");
    m_pTimerLabel->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    m_pTimerLabel->setPosition(Vec2(cs.width / 2.f, cs.height / 2.f + 4.f));
    m_pTimerLabel->setVisible(false);
    m_pClaimButton->addCustomChild(m_pTimerLabel, 2);

    const bool malayalam = me_Language == "MALAYALAM";
    // Variants from 2 up get the video row and the others the invitation, so only one of the two
    // button pointers is set here.
    if (m_iVariant >= 2) {
        AddNumberOfHints(Vec2(255.f, 560.f), "+" + std::to_string(me_eVideoHints) + " " + m_strVideoRowText);
        m_pWatchVideoButton = getButtonMadeSmall([this](Ref*) { OnWatchVideoButtonPressed(); });
        m_pWatchVideoButton->setName("WatchVideoButton");
        m_pWatchVideoButton->setPosition(at(530.f, 560.f));
        m_pWatchVideoButton->setScale(0.8f);
        addVideoCaption(m_pWatchVideoButton, tr("WatchVideo"), 25.f);
        m_pMenu = Menu::create(close, m_pWatchVideoButton, m_pClaimButton, nullptr);
    } else {
        AddNumberOfHints(Vec2(260.f, 560.f), "+" + std::to_string(me_iNumberofHints) + " " + tr("FreeHints"));
        m_pInviteButton = getButtonMadeSmall([this](Ref*) { OnInviteNowButtonPressed(); });
        m_pInviteButton->setName("InviteButton");
        m_pInviteButton->setPosition(at(530.f, 560.f));
        m_pInviteButton->setScale(0.8f);
        const Size s = m_pInviteButton->getContentSize();
        // The language tests exclude one another, so at most one of them changes the default of
        // 30.
        float size = 30.f;
        if (malayalam) size = 24.f;
        if (me_Language == "ODIA") size = 25.f;
        if (me_Language == "TAMIL" || me_Language == "BANGLA") size = 28.f;
        Label* caption = systemLabel(tr("Invite"), size, Size(170.f, 150.f));
        caption->setPosition(Vec2(s.width / 2.f + 20.f, s.height / 2.f));
        m_pInviteButton->addCustomChild(caption, 2);
        Sprite* icon = Sprite::create("Freefb.png");
        if (icon != nullptr) {
            icon->setAnchorPoint(Vec2(0.5f, 0.f));
            icon->setScale(0.5f);
            icon->setPosition(Vec2(icon->getContentSize().width / 2.f + 20.f, 35.f));
            m_pInviteButton->addCustomChild(icon, 2);
        }
        fitCaptionBesideIcon(caption, icon);
        m_pMenu = Menu::create(close, m_pClaimButton, m_pInviteButton, nullptr);
    }
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 2);
    fitTitleBetween(title, bulb, close);

    doScaleAnimation(m_pClaimButton, 0.8f);
    // The button is built as if the claim were ready, then stopped, disabled and greyed if it is
    // not. OnUpdateFrame later replaces this first timer text with one worked out from the stored
    // start time.
    if (!m_bClaimAvailable) {
        stopButtonScaleAnimation(m_pClaimButton, 0.8f);
        setClaimWaiting();
        tintInlay(kGrey);
        m_pTimerLabel->setString(" " + PopUpText::clock(static_cast<long long>(m_fRemaining)));
    }

    // Registered last, when the buttons and labels that the handlers lead to have been built.
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
    listen("PurchaseSucceed", [this]() { OnPurchaseSuccess(); });
    listen("PurchaseFailed", [this]() { OnPurchaseFailed(); });
}

// The tagged inlay is what tintInlay looks up to recolour the claim button.
CMenuItemImage* ZD_FreeHintsPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTaggedInlay(), callback);
}

void ZD_FreeHintsPopUp::addBuyItemBg(const Vec2& point, int /*index*/) { addStrip(point, 8.6f, 1.875f); }

void ZD_FreeHintsPopUp::doScaleAnimation(Node* button, float scale) { pulse(button, scale, scale, 1.f, 0.f); }

void ZD_FreeHintsPopUp::stopButtonScaleAnimation(Node* button, float scale) { stopPulse(button, scale, scale); }

void ZD_FreeHintsPopUp::AddNumberOfHints(const Vec2& point, const std::string& text) {
    // Tamil and Odia rows use a smaller font within the same 300 wide box.
    Label* label = systemLabel(text, me_Language == "TAMIL" || me_Language == "ODIA" ? 35.f : 40.f,
                               Size(300.f, 150.f));
    label->setPosition(at(point.x, point.y));
    addChild(label, 2);
}

void ZD_FreeHintsPopUp::doHintAddUpAnimation(const Vec2& p, const std::string& text) {
    Label* label = ttfLabel(text, 35.f);
    label->setName("HintAddUpLabel");
    label->setColor(Color3B::WHITE);
    // Half the width is taken off so that the text ends at the same place whatever its length:
    // with x at 300 and a label 110 wide, the centre is 300 and the right edge 355, before at()
    // maps the point.
    const Vec2 from = at(p.x + 55.f - label->getContentSize().width / 2.f, p.y);
    label->setPosition(from);
    addChild(label, 6);
    // The label rises by 100 in half a second, fades in a quarter and removes itself, so nobody
    // has to keep a pointer to it.
    label->runAction(Sequence::create(MoveTo::create(0.5f, from + Vec2(0.f, 100.f)), FadeOut::create(0.25f),
                                      RemoveSelf::create(), nullptr));
}

void ZD_FreeHintsPopUp::tintInlay(const Color3B& colour) {
    // Either node may be absent, in which case the button simply keeps its colour.
    if (Node* normal = m_pClaimButton->getNormalImage()) {
        if (Node* inlay = normal->getChildByTag(1)) inlay->setColor(colour);
    }
}

// Used both at opening and right after a claim, so the two ways into the waiting state look alike.
// Colour and pulse are not handled here.
void ZD_FreeHintsPopUp::setClaimWaiting() {
    m_pClaimLabel->setVisible(false);
    m_pClaimButton->setEnabled(false);
    const Size cs = m_pClaimButton->getContentSize();
    m_pTimerLabel->setPosition(Vec2(cs.width / 2.f, cs.height / 2.f));
    m_pTimerLabel->setVisible(true);
}

// ---- the claim ---------------------------------------------------------------------------

void ZD_FreeHintsPopUp::OnUpdateFrame(float dt) {
    // Frame times are gathered until a whole unit is reached, so the stored start time is not read
    // on every frame. Once the claim is available the countdown rests.
    if (!m_bClaimAvailable) {
        m_fAccumulated.add(dt);
        if (m_fAccumulated.takeWhole() > 0) {
            ShowClaimTimer();
        }
    }
    // The flag is cleared before the label is made, so one reward shows one label.
    if (m_bVideoRewardPending) {
        m_bVideoRewardPending = false;
        if (m_iVariant > 1) me_eVideoHints = me_eRewardVideoHints;
        doHintAddUpAnimation(Vec2(300.f, 960.f), "+" + std::to_string(me_eVideoHints) + " " + tr("FreeHint"));
    }
}

void ZD_FreeHintsPopUp::ShowClaimTimer() {
    m_tNow = Clock::now();
    // A claim time that cannot be read counts from now, as the hint-claim
    // controller reads it.
    m_tClaimStart = StoredTime::read("CLAIM_START_TIME", m_tNow);
    // The remaining time is worked out from the stored start and the clock rather than counted
    // down, so time spent with the popup closed counts as well.
    const double elapsed = difftime(m_tNow, m_tClaimStart);
    // The delay must be exceeded, not just reached. With a delay of 3600, an elapsed 3600 shows
    // zero remaining and 3601 opens the claim.
    if (elapsed > me_efClaimTimeDelay && !m_bClaimAvailable) {
        // Stored and flushed at once, so the claim is still there if the popup is closed without
        // using it.
        store()->setBoolForKey("ClaimBonusAvailable", true);
        store()->flush();
        m_bClaimAvailable = true;
        m_pClaimButton->setEnabled(true);
        m_pClaimLabel->setDimensions(0.f, 350.f);
        const Size cs = m_pClaimButton->getContentSize();
        m_pClaimLabel->setPosition(Vec2(cs.width / 2.f, cs.height / 2.f + 4.f));
        m_pClaimLabel->setVisible(true);
        tintInlay(me_colorButton);
        doScaleAnimation(m_pClaimButton, 0.8f);
        m_pTimerLabel->setVisible(false);
    }
    // Elapsed time is cut to whole seconds: 100 of 3600 leaves 3500.
    m_fRemaining = me_efClaimTimeDelay - static_cast<float>(static_cast<long long>(elapsed));
    // A negative remainder, which comes with the claim opening, is not written to the label. An
    // elapsed time of zero leaves the text as it is.
    if (elapsed != 0 && m_fRemaining >= 0.f) UpdateClaimTimer();
}

void ZD_FreeHintsPopUp::UpdateClaimTimer() {
    if (m_pTimerLabel == nullptr) return;
    m_pTimerLabel->setString(" " + PopUpText::clock(static_cast<long long>(m_fRemaining)));
}

void ZD_FreeHintsPopUp::OnClaimButtonPressed() {
    // m_bClaimAvailable is cleared a few lines below, so a second tap ends here.
    if (!m_bClaimAvailable || m_bIsButtonPressed) return;
    HintExperimentController::sharedController()->registerLocalNotification();
    store()->setBoolForKey("ClaimBonusAvailable", false);
    // Also restarts the countdown, since OnUpdateFrame counts only while this is false.
    m_bClaimAvailable = false;
    doHintAddUpAnimation(Vec2(300.f, 840.f), "+" + std::to_string(me_eBonusHints) + " " + tr("FreeHint"));
    // The next claim's wait starts before the hints are added, so that the
    // wallet's commit carries it and a kill can never pay the claim twice.
    store()->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now()));
    PlayerController::sharedController()->addHints(me_eBonusHints, HINT_REWARD_TIMER_CLAIM, "");
    dispatch("UpdateHints");
    store()->flushNow();
    // The pulse has to be stopped apart from setClaimWaiting, which only swaps the texts and
    // disables the button.
    stopButtonScaleAnimation(m_pClaimButton, 0.8f);
    setClaimWaiting();
    const std::string hints = std::to_string(me_eBonusHints);
    bridge()->PostFirBaseAnalyticsEvents("EarnedHintsBonus", "Source", me_strLoaction, "", "", "Hints", hints, "", 0,
                                         "", 0, "", 0, "", 0, "", 0, me_eBonusHints, true);
}

// ---- the second row ------------------------------------------------------------------------

void ZD_FreeHintsPopUp::OnWatchVideoButtonPressed() {
    if (m_bIsButtonPressed) return;
    me_bIsPopUpCanRemove = true;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeHints", 0);
    bridge()->PostFirBaseAnalyticsEvents("GetHIntsActions", "Actions", "WatchVideo", "", "", "Hints",
                                         std::to_string(me_eVideoHints), "", 0, "", 0, "", 0, "", 0, "", 0,
                                         me_eVideoHints, true);
    PlayerController::sharedController()->sendRewardVideoStats("", "Free_Hint_Popup", "hint");
    // The reward named here uses the same amount and source text as the addHints call in
    // OnVideoAdsSucceed; change them together.
    requestVideo(RewardedVideo::Reward::ofHints(me_eRewardVideoHints, "free_hint_popup"));
}

void ZD_FreeHintsPopUp::OnVideoAdsSucceed() {
    // A result that takeVideoResult does not accept pays nothing and starts no animation.
    if (!takeVideoResult()) return;
    setVideoRewardGranted();
    // Only the label waits for the next frame. The hints are added right here, so closing the
    // popup before that frame costs the player nothing but the animation.
    m_bVideoRewardPending = true;
    me_bIsPopUpCanRemove = true;
    PlayerController::sharedController()->addHints(me_eRewardVideoHints, HINT_REWARD_REWARD_VIDEO, "free_hint_popup");
    dispatch("UpdateHints");
}

void ZD_FreeHintsPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    me_bIsPopUpCanRemove = true;
}

void ZD_FreeHintsPopUp::OnInviteNowButtonPressed() {
    // Checked before any social call; without a network the player gets a message and nothing else
    // happens.
    if (!bridge()->isNetworkAvailable()) {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
        return;
    }
    FacebookCustomInterface* social = FacebookCustomInterface::getInstance();
    // The permission is asked about only for a logged-in player. Without a login, or without the
    // friends permission, the login popup comes instead of the invitation.
    if (social->_customisLoggedin() && social->checkPermissions("user_friends")) {
        bridge()->showFBInviteDialog();
    } else {
        bridge()->ShowloginPopUp(1);
    }
}

void ZD_FreeHintsPopUp::OnPurchaseSuccess() {
    // The hints are in the wallet already (PurchaseCredit).
    const EconomyProduct* product = PurchaseCredit::lastCredited();
    // A purchase of another kind, or none recorded, is ignored. For hints only the amount is
    // noted; adding them here would pay the pack twice.
    if (product == nullptr || product->kind != EconomyProduct::Hints) return;
    m_iPackAmount = product->amount;
    me_bIsPopUpCanRemove = true;
}

void ZD_FreeHintsPopUp::OnPurchaseFailed() { me_bIsPopUpCanRemove = true; }

void ZD_FreeHintsPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }
