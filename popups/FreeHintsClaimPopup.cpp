/*
 * Builds the free hint claim popup, runs its claim and video buttons, and holds the static step
 * that pays the claim. The claim button and a successful video both end in closePopup with tag 1,
 * which plays the sound, locks the popup and reports the result. The claim itself is not paid
 * there but in grantClaim, which works without a popup object. A video adds its own hints first,
 * so the claim paid after closing comes on top of them. A failed video is only reported and leaves
 * the popup as it was.
 */
#include "popups/FreeHintsClaimPopup.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

const Color3B kGreen(49, 170, 84);
// The double-reward badge's scale on the small video button: its words read
// at the size a caption needs.
constexpr float kLargeBadge = 1.3f;

// Serves grantClaim, which is static and so has no popup to dispatch through.
void raise(const char* event) { Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event); }

}  // namespace

FreeHintsClaimPopup::FreeHintsClaimPopup(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "FreeHintsClaimPopup") {
    setName("FreeHintsClaimPopup");
    m_pBackground = addSprite("FreeHintClaimPopupBG.png", 384.f, 512.f);
    // An empty sprite stands in for a missing picture, because the rest of the constructor reads
    // the background's size and hangs children on it without another null check.
    if (m_pBackground == nullptr) {
        m_pBackground = Sprite::create();
        m_pBackground->setPosition(at(384.f, 512.f));
        addChild(m_pBackground);
    }
    m_pBackground->setScale(0.7f);
    // Read after the scale is set, so the rectangle covers the picture as shown, at 0.7 of its
    // size, and not its full content size.
    m_PopUpContentRect = m_pBackground->getBoundingBox();
    const Size bg = m_pBackground->getContentSize();
    if (Sprite* ribbon = Sprite::create("FreeHintClaimPopupBannerRibbon.png")) {
        ribbon->setPosition(Vec2(bg.width / 2.f, bg.height * 0.95f));
        m_pBackground->addChild(ribbon);
        const Size r = ribbon->getContentSize();
        // The double cast cuts the width to a whole number: a ribbon 455 wide gives 409.5, which
        // becomes 409.
        AddNumberOfHints(Vec2(r.width / 2.f, r.height * 0.575f), tr("FreeReward"), 60.f,
                         static_cast<float>(static_cast<int>(r.width * 0.9f)), 300.f, ribbon);
    }
    // One hint reads in the singular: "1 free hint", TAMIL's "1 இலவச துப்பு".
    const char* gotTag = me_eBonusHints == 1 ? "GotHint" : "GotHints";
    AddNumberOfHints(Vec2(bg.width / 2.f, bg.height * 0.45f), PopUpText::withNumber(tr(gotTag), me_eBonusHints), 50.f,
                     static_cast<float>(static_cast<int>(bg.width * 0.9f)), 300.f, m_pBackground);

    m_pClaimButton = getButtonMadeSmall([this](Ref* s) { OnClaimButtonPressed(s); });
    m_pClaimButton->setName("ClaimButton");
    m_pClaimButton->setPosition(at(380.f, 310.f));
    // closePopup takes tag 1 as a real claim. A button with another tag would close with the
    // result "None", without the sound or the lock.
    m_pClaimButton->setTag(1);
    const Size cs = m_pClaimButton->getContentSize();
    m_pCaption = systemLabel(tr("ClaimHints"), 35.f, Size(150.f, 150.f));
    m_pCaption->setPosition(Vec2(cs.width / 2.f, cs.height / 2.f));
    m_pClaimButton->addCustomChild(m_pCaption, 2);
    fitLabelToParent(m_pCaption);
    Menu* menu = Menu::create(m_pClaimButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);

    // Variants 2 and up add the video button: the claim button moves from x 380 to 253 and the
    // video button takes 506, so the pair stays centred. The video events are listened to only
    // here, so a popup without that button does not react to them.
    if (ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint") > 1) {
        m_pClaimButton->setPosition(at(253.f, 310.f));
        CMenuItemImage* video = getButtonMadeSmall([this](Ref*) { OnWatchVideoButtonPressed(); });
        video->setName("WatchVideoButton");
        video->setPosition(at(506.f, 310.f));
        video->setTag(1);
        menu->addChild(video);
        const Size vs = video->getContentSize();
        // The badge stands larger on this small button than on the others,
        // so that its words read.
        Sprite* badge = addDoubleRewardBadge(video, Vec2(vs.width + 25.f, vs.height * 1.15f), kLargeBadge);
        m_pCaption = addVideoCaption(video, tr("WatchVideoClaimHint"), 25.f, 1.f, 20.f, badge);
        listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
        listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
    }
}

CMenuItemImage* FreeHintsClaimPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(kGreen).withTaggedInlay(), callback);
}

void FreeHintsClaimPopup::AddNumberOfHints(const Vec2& position, const std::string& text, float fontSize,
                                           float width, float height, Node* parent) {
    Label* label = systemLabel(text, fontSize, Size(width, height));
    label->setPosition(position);
    parent->addChild(label, 2);
}

void FreeHintsClaimPopup::OnClaimButtonPressed(Ref* sender) {
    dispatch("UpdateCoins");
    dispatch("UpdateHints");
    // A sender that is not a node gives tag 0, which closePopup reports as "None".
    auto* node = dynamic_cast<Node*>(sender);
    closePopup(node != nullptr ? node->getTag() : 0);
}

// Reports the outcome once for a claim: tag 1 sets m_bIsButtonPressed, so later calls do nothing.
// Other tags leave the flag clear. No hints are added here.
void FreeHintsClaimPopup::closePopup(int tag) {
    if (!m_bIsButtonPressed) {
        if (tag == 1) {
            if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/CorrectAnswerGlitter.mp3");
            m_bIsButtonPressed = true;
            m_ResultName = "Close";
        } else {
            m_ResultName = "None";
        }
        // The report runs a callback that may drop the last other reference to this popup. Holding
        // one more keeps the object alive for the dispatches below; after release() no member may
        // be touched.
        retain();
        reportWithoutClosing(m_ResultName);
        dispatch("UpdateCoins");
        dispatch("UpdateHints");
        dispatch("RewardVideoHintUpdate");
        release();
    }
}

void FreeHintsClaimPopup::OnWatchVideoButtonPressed() {
    // Refused once a claim was taken. The flag is not set here, so the claim button still works
    // after a video that failed.
    if (m_bIsButtonPressed) return;
    me_bIsPopUpCanRemove = true;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeZandri", 0);
    bridge()->PostFirBaseAnalyticsEvents("GetFreeZandri", "Actions", "WatchVideo", "Source", me_strLoaction, "", "",
                                         "", 0, "", 0, "", 0, "", 0, "", 0, 0, false);
    PlayerController::sharedController()->sendRewardVideoStats("", "Hint_Claim_Popup", "hint");
    // The outcome is not known at this point: it comes back later through the two video events the
    // constructor listens to.
    requestVideo(RewardedVideo::Reward::ofHints(me_eBonusHints, "free_hint_claim"));
}

void FreeHintsClaimPopup::OnVideoAdsSucceed() {
    // When takeVideoResult() says no, the handler leaves before anything is paid or reported. Keep
    // this check ahead of addHints.
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    bridge()->PostFirBaseAnalyticsEvents("EarnedHintsVideos", "Source", me_strLoaction, "", "", "Hints",
                                         std::to_string(me_eVideoHints), "", 0, "", 0, "", 0, "", 0, "", 0,
                                         me_eVideoHints, true);
    // Added before closePopup, since closing leads on to the claim itself. With 5 bonus hints the
    // video pays 5 here and grantClaim another 5, 10 in all.
    PlayerController::sharedController()->addHints(me_eBonusHints, HINT_REWARD_REWARD_VIDEO, "free_hint_claim");
    PlayerController::sharedController()->sendRewardVideoStats("Success", "Hint_Claim_Popup", "hint");
    dispatch("UpdateHints");
    closePopup(1);
}

void FreeHintsClaimPopup::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    PlayerController::sharedController()->sendRewardVideoStats("Failed", "Hint_Claim_Popup", "hint");
}

// Pays the claim and starts the next wait. It uses only the controllers, the store and the
// globals, so it can run after the popup is gone. It does not check that a claim is due: each call
// pays me_eBonusHints, so the caller must call it once per claim.
void FreeHintsClaimPopup::grantClaim(bool fromPopUpButton) {
    PlayerController* wallet = PlayerController::sharedController();
    wallet->sendHintClaimButtonCounter(fromPopUpButton);
    HintExperimentController::sharedController()->registerLocalNotification();
    UserDefault* store = UserDefault::getInstance();
    // Written on the first claim only; later claims find it true and skip the write.
    if (!store->getBoolForKey("ISCLAIMFORFIRSTTIME", false)) store->setBoolForKey("ISCLAIMFORFIRSTTIME", true);
    store->setBoolForKey("ClaimBonusAvailable", false);
    // The claim is taken before the hints are added, so that the wallet's
    // commit carries it and a kill can never pay it twice.
    store->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now()));
    wallet->addHints(me_eBonusHints, HINT_REWARD_TIMER_CLAIM, "");
    // Flushed before the events go out, so listeners that redraw the counts run when the hints are
    // added and the claim is stored.
    store->flushNow();
    raise("UpdateCoins");
    raise("UpdateHints");
    raise("RewardVideoHintUpdate");
}
