/*
 * Offers a lost game a second chance for coins or for a rewarded video, and closes on its own when
 * a countdown is in use and runs out. Every way out ends in answer(), and hasAnswered() keeps
 * later taps, video results and ticks from acting after it. A video's outcome can arrive as an
 * event or as a global flag polled in OnUpdateFrame(); takeVideoResult() decides whether it
 * belongs to this popup. The store key "COMMONREVIVE" carries the outcome: 0 on opening, 1 once a
 * revive is granted.
 */
#include "popups/RevivePopUp.h"

#include "common/FitText.h"

#include <algorithm>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/RewardedVideo.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }

const Color3B kUsed(166, 98, 24);
// Used for the button's label, the balance check and the spending report, so the three can't
// differ.
constexpr int kRevivePrice = 25;
constexpr int kReviveSeconds = 20;   // what a revive adds to the clock
// The time offered, in a light gold that reads on every game's popup (word
// connect's is green, where a green text was lost).
const Color3B kExtraTimeInk(255, 236, 110);

// Sends me_strLoaction as the source, so the caller has to set that global first.
void postFir(const std::string& event, const std::string& k1, const std::string& v1, const std::string& k4,
             int v4, const std::string& k5, int v5, int value, bool has) {
    bridge()->PostFirBaseAnalyticsEvents(event, k1, v1, "Source", me_strLoaction, "", "", k4, v4, k5, v5, "", 0,
                                         "", 0, "", 0, value, has);
}

}  // namespace

RevivePopUp::RevivePopUp(const std::function<void()>& closeCallback, const ReviveSettings& settings)
    : FlowPopUp(closeCallback, "RevivePopUp"), m_settings(settings) {
    setName("RevivePopUp");
    store()->setIntegerForKey("COMMONREVIVE", 0);
    // Clears a mark left from earlier, which OnUpdateFrame() would otherwise pick up on its first
    // frame.
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", false);
    bridge()->PostAnalyticsScreen("Revive");
    me_bIsPopUpCanRemove = false;
    // Lets OnUpdateFrame() read the global video flags; while this is false only the events bring
    // a result.
    me_bIsVideoAds = true;

    addBody(Vec2(1.f, 1.f), 864.f);
    addText(tr("Revive"), 40.f, Size(0.f, 150.f), 384.f, 864.f)->setName("Title");

    m_iVariant = ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_coin");
    if (hasCountdown()) {
        m_pCountLabel = ttfLabel(std::to_string(m_iCount), 120.f);
        m_pCountLabel->setName("CountLabel");
        m_pCountLabel->setPosition(at(384.f, 680.f));
        addChild(m_pCountLabel, 1);
        if (Sprite* grey = addSprite("HollowCircle.png", 384.f, 680.f, 1)) {
            grey->setColor(Color3B(166, 166, 166));
            grey->setScale(0.432f);
        }
        Sprite* white = Sprite::create("HollowCircle.png");
        // The ring needs a sprite to draw, so a missing image is replaced by an empty one.
        if (white == nullptr) white = Sprite::create();
        m_pRing = ProgressTimer::create(white);
        m_pRing->setName("CountdownRing");
        // The white ring fills around the grey one, which has the same place and scale, so the two
        // must be changed together.
        m_pRing->setType(ProgressTimer::Type::RADIAL);
        m_pRing->setColor(Color3B::WHITE);
        m_pRing->setScale(0.432f);
        m_pRing->setPosition(at(384.f, 680.f));
        m_pRing->setPercentage(m_fRingFill);
        addChild(m_pRing, 1);
        m_fRingFill = 100.f;
        // The ring's sweep is an action of fixed length, 3.5 s; it is not tied to the count, which
        // OnUpdateFrame() steps by its own clock.
        m_pRing->runAction(EaseSineInOut::create(ProgressFromTo::create(3.5f, m_pRing->getPercentage(), 100.f)));
    } else if (Sprite* clock = addSprite("timer.png", 384.f, 680.f, 1)) {
        // Without a count the ring's place would stand empty under the
        // title: the clock says what the offer is about in its stead.
        clock->setName("ReviveClock");
    }
    addStrip(Vec2(384.f, 454.f), 8.59f, 2.75f);
    Label* option = addText(tr("ReviveOption"), 40.f, Size(520.f, 150.f), 384.f, 492.f);
    // "+20 seconds" in the language's own order, one text.
    Label* extra = systemLabel(LanguageTranslator::withNumber(tr("Second"), kReviveSeconds), 55.f, Size(0.f, 150.f));
    extra->setName("ReviveSeconds");
    extra->setColor(kExtraTimeInk);
    extra->setPosition(at(384.f, 422.f));
    addChild(extra, 1);
    // The question keeps clear of the time it offers: a long one is drawn
    // smaller inside its box rather than over "+20".
    keepAboveText(option, extra, 520.f, 150.f);

    m_pCoinButton = getButtonMade([this](Ref* s) { OnButtonPressed(s); });
    m_pCoinButton->setName("CoinButton");
    m_pCoinButton->setPosition(at(384.f, 299.5f));
    // OnButtonPressed() knows the coin purchase by this tag; the video button has a handler of its
    // own and needs none.
    m_pCoinButton->setTag(2);
    {
        const Size s = m_pCoinButton->getContentSize();
        Label* price = ttfLabel(std::to_string(kRevivePrice), 50.f);
        const float w = price->getContentSize().width;
        // The price starts 5 units right of the button's middle: half its width is added because
        // the position is its centre.
        price->setPosition(Vec2(s.width / 2.f + w / 2.f + 5.f, s.height / 2.f + 5.5f));
        m_pCoinButton->addCustomChild(price, 2);
        if (Sprite* coin = Sprite::create("Zandri.png")) {
            coin->setScale(0.8f);
            const float cw = coin->getContentSize().width;
            // Placed by the unscaled width but drawn at 0.8, so the gap to the middle is 5 plus a
            // tenth of the width: for a coin 50 wide, its centre is 30 to the left and its edge
            // 10.
            coin->setPosition(Vec2(s.width / 2.f - cw / 2.f - 5.f, s.height / 2.f + 5.5f));
            m_pCoinButton->addCustomChild(coin, 2);
        }
    }
    // Whether an offer was used is kept per game under the prefix: a prefix "X_" reads
    // "X_COIN_BUTTON_REVIVE". A missing key counts as unused. The code here reads these flags and
    // does not set them.
    if (store()->getBoolForKey((m_settings.keyPrefix + "COIN_BUTTON_REVIVE").c_str(), false)) {
        m_pCoinButton->setEnabled(false);
        m_pCoinButton->setColor(kUsed);
    }
    m_pVideoButton = getButtonMade([this](Ref*) { OnWatchVideoButtonPressed(); });
    m_pVideoButton->setName("VideoButton");
    m_pVideoButton->setPosition(at(384.f, 185.5f));
    {
        const Size s = m_pVideoButton->getContentSize();
        Label* caption = systemLabel(tr("WatchVideo"), 30.f, Size(200.f, 350.f));
        caption->setPosition(Vec2(s.width / 2.f + 15.f, s.height / 2.f - 2.f));
        m_pVideoButton->addCustomChild(caption, 2);
        Sprite* icon = Sprite::create("Watch_video-new.png");
        if (icon != nullptr) {
            icon->setName("VideoIcon");
            icon->setAnchorPoint(Vec2(0.5f, 0.f));
            icon->setScale(0.75f);
            icon->setPosition(Vec2(120.f, s.height / 2.f - 18.f));
            m_pVideoButton->addCustomChild(icon, 2);
        }
        // Comes after both children are in place, and receives a null icon when the image could
        // not be loaded.
        centreCaptionBesideIcon(caption, icon, kButtonRimMargin);
    }
    if (store()->getBoolForKey((m_settings.keyPrefix + "VIDEO_BUTTON_REVIVE").c_str(), false)) {
        m_pVideoButton->setEnabled(false);
        m_pVideoButton->setColor(kUsed);
    }
    m_pMenu = Menu::create(m_pCoinButton, m_pVideoButton, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
    // Only the popup without a countdown gets a close button; with one, the count reaching zero
    // does the closing.
    if (!hasCountdown()) {
        m_pMenu->addChild(makeCloseButton(623.f, 864.f, [this](Ref*) { closePopup(); }));
    }
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

RevivePopUp::~RevivePopUp() { removeAllChildrenWithCleanup(true); }

CMenuItemImage* RevivePopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

void RevivePopUp::OnButtonPressed(Ref* sender) {
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    const int tag = item != nullptr ? item->getTag() : 0;
    if (tag == 1) {
        answer("Close", true);
    } else if (tag == 2) {
        clickSound();
        // Exactly 25 coins are enough, while 24 bring only the toast and leave the popup open. The
        // handler compares and reports the price; it does not itself change the coin count.
        if (PlayerController::sharedController()->getCoinCount() >= kRevivePrice) {
            store()->setIntegerForKey("COMMONREVIVE", 1);
            bridge()->PostFirBaseAnalyticsEvents("ZandriSpent", "", "", "Source", m_settings.source, "", "", "", 0,
                                                 "Zandri", kRevivePrice, "", 0, "", 0, "", 0, kRevivePrice, true);
            answer("Revive");
        } else {
            bridge()->ShowToastMessage(tr("NotEnoughZandri"));
        }
    }
}

void RevivePopUp::OnWatchVideoButtonPressed() {
    if (hasAnswered()) return;
    // No coins can be spent while a video is being asked for. The button comes back at once when
    // the device is offline, or in OnVideoAdsFailed(), in both cases only if the coin offer is
    // still unused.
    m_pCoinButton->setEnabled(false);
    me_bIsPopUpCanRemove = false;
    clickSound();
    const bool online = bridge()->isNetworkAvailable();
    const bool coinUsed = store()->getBoolForKey((m_settings.keyPrefix + "COIN_BUTTON_REVIVE").c_str(), false);
    if (!online && !coinUsed) m_pCoinButton->setEnabled(true);
    m_bOfferStarted = true;
    // The Challenge may poll the result flags (me_bIsVideoAds), so the
    // request leaves that choice alone.
    if (!bridge()->isVideoAdsAvailable() || !online) {
        RewardedVideo::request(this, 5);
        return;
    }
    // Set before postFir(), which reads it as the event's source.
    me_strLoaction = "Revive";
    postFir("GetFreeZandri", "Actions", "WatchVideo", "", 0, "", 0, 0, false);
    // Stops the countdown while the video runs. It is set ahead of the request so that a failure
    // reported during the call can still clear it; set afterwards, it would stay true and hold the
    // count.
    m_bVideoPending = true;
    RewardedVideo::request(this, 5);
}

void RevivePopUp::OnVideoAdsSucceed() {
    // Only the video this popup asked for revives. The revive moves no
    // coins, so no coin record goes out.
    if (hasAnswered() || !takeVideoResult()) return;
    store()->setIntegerForKey("COMMONREVIVE", 1);
    me_bIsPopUpCanRemove = true;
    answer("Video");
}

// Puts the offer back: the coin button returns if unused, and the countdown goes on from the
// number where it stopped.
void RevivePopUp::OnVideoAdsFailed() {
    if (hasAnswered() || !takeVideoResult()) return;
    const std::string coinUsed = m_settings.keyPrefix + "COIN_BUTTON_REVIVE";
    if (!store()->getBoolForKey(coinUsed.c_str(), false)) m_pCoinButton->setEnabled(true);
    m_bVideoPending = false;
    me_bIsPopUpCanRemove = true;
}

void RevivePopUp::closePopup() {
    if (hasAnswered()) return;
    me_bIsPopUpCanRemove = false;
    answer("Close");
}

void RevivePopUp::OnUpdateFrame(float dt) {
    if (me_bIsVideoAds) {
        if (me_bVideoAdsSucceed) {
            // Each flag is cleared before its handler runs, so one result is handled on one frame
            // only. Success is looked at first.
            me_bVideoAdsSucceed = false;
            OnVideoAdsSucceed();
        }
        if (me_bVideoAdsFailed) {
            me_bVideoAdsFailed = false;
            OnVideoAdsFailed();
        }
    }
    if (store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED", false)) {
        // Taken away whether or not it is used below, so an unwanted mark can't act on a later
        // frame.
        store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", false);
        // The coupon closes a video this popup is still waiting for; one
        // already answered (a failed video) is not revived by it.
        if (m_bOfferStarted && !hasAnswered() && takeVideoResult()) {
            m_bVideoPending = false;
            me_bIsPopUpCanRemove = true;
            answer("Video");
        }
    }
    // Time spent on a pending video is not added to the step clock, so the player loses none of
    // the count to it.
    if (hasAnswered() || m_bVideoPending || m_iCount < 0 || !hasCountdown()) return;
    // The first count after countStep, each next one countStep - 0.5 s on.
    m_fStepTime.add(dt);
    if (m_fStepTime.reached(m_settings.countStep)) {
        --m_iCount;
        // Leaves half a second in the clock: with a countStep of 1.5 the counts fall at 1.5, 2.5
        // and 3.5 s. The step has to be above 0.5, or nothing would be taken and the count would
        // drop on every frame.
        m_fStepTime.take(m_settings.countStep - 0.5);
        UpdateTimerAndProgress();
    }
}

void RevivePopUp::UpdateTimerAndProgress() {
    if (m_pCountLabel != nullptr) {
        m_pCountLabel->setString(std::to_string(m_iCount));
        m_pCountLabel->setPosition(at(384.f, 680.f));
    }
    // Zero is written to the label first and the popup is answered in the same call, so a count of
    // 5 closes at its fifth step.
    if (m_iCount == 0 && !hasAnswered()) {
        me_bIsPopUpCanRemove = false;
        answer("Close");
    }
}
