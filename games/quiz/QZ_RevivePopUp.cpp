/*
 * Builds the revive popup and turns the player's choice, or the lack of one, into a single answer.
 * Coins, a finished video, the countdown reaching zero and the close button all end in answer(),
 * and hasAnswered() at the head of each path keeps a later one from answering again. Video results
 * arrive by event or through global flags that OnUpdateFrame polls, and both lead to the same two
 * handlers. While a requested video is pending the countdown stands still, and a failed video lets
 * it run on.
 */
#include "games/quiz/QZ_RevivePopUp.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/RewardedVideo.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_Common.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
const Color3B kUsed(166, 98, 24);
constexpr int kPrice = 25;
UserDefault* kv() { return UserDefault::getInstance(); }

// Fills the event's unused text pairs with empty strings and its unused number pairs with zeros,
// so callers give only two text pairs, two number pairs, the value and the flag.
void postFir(const std::string& event, const std::string& t1, const std::string& v1, const std::string& t2,
             const std::string& v2, const std::string& n1, int a1, const std::string& n2, int a2, int value, bool flag) {
    quiz::bridge()->PostFirBaseAnalyticsEvents(event, t1, v1, t2, v2, "", "", n1, a1, n2, a2, "", 0, "", 0, "", 0,
                                               value, flag);
}
}  // namespace

QZ_RevivePopUp::QZ_RevivePopUp(const std::function<void()>& closeCallback)
    : FlowPopUp(closeCallback, "QZ_RevivePopUp") {
    setName("QZ_RevivePopUp");
    // Both keys are stored and outlive a popup, so they are reset first. A coupon flag left from
    // earlier would otherwise be picked up by the first OnUpdateFrame, and COMMONREVIVE would
    // still show an earlier revive.
    kv()->setIntegerForKey("COMMONREVIVE", 0);
    kv()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", false);
    me_bIsPopUpCanRemove = false;
    me_bIsVideoAds = true;
    addBody(Vec2(1.f, 1.f), 864.f);
    addText(tr("Revive"), 40.f, Size(0.f, 420.f), 384.f, 864.f)->setName("Title");

    // Must come before the first hasCountdown(): m_iVariant starts at 0, which would select the
    // countdown for everyone. Variants below 2 get the ring and the number, the others a still
    // clock and a close button.
    m_iVariant = ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_coin");
    if (hasCountdown()) {
        m_pTimerLabel = ttfLabel("3", 120.f);
        m_pTimerLabel->setName("CountLabel");
        m_pTimerLabel->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
        m_pTimerLabel->setPosition(at(384.f, 680.f));
        addChild(m_pTimerLabel, 1);
        m_pProgressTimer = games::addReviveRing(this, at(384.f, 680.f));
        m_fProgressPercentage = 100.f;
    } else {
        games::addReviveClock(this, at(384.f, 680.f));
    }
    addStrip(Vec2(384.f, 455.f), 8.59f, 2.75f);
    addText(tr("ToContinue"), 40.f, Size(520.f, 420.f), 384.f, 492.f)->setName("ToContinue");

    m_pCoinButton = getButtonMade([this](Ref* s) { OnButtonPressed(s); });
    m_pCoinButton->setName("CoinButton");
    m_pCoinButton->setPosition(at(384.f, 299.5f));
    m_pCoinButton->setTag(2);
    {
        const Size s = m_pCoinButton->getContentSize();
        Label* price = ttfLabel(std::to_string(kPrice), 50.f);
        const float w = price->getContentSize().width;
        // Price and coin sit on either side of the button's middle, each 5 units away from it. A
        // price 40 wide is centred 25 to the right and so spans 5 to 45, and the coin mirrors this
        // on the left.
        price->setPosition(Vec2(s.width / 2.f + w / 2.f + 5.f, s.height / 2.f + 5.5f));
        m_pCoinButton->addCustomChild(price, 2);
        Sprite* coin = quiz::picture("Zandri.png");
        coin->setPosition(Vec2(s.width / 2.f - coin->getContentSize().width / 2.f - 5.f, s.height / 2.f + 5.5f));
        m_pCoinButton->addCustomChild(coin, 2);
    }
    // The button stays visible in the used colour when the cap is reached. The same test guards
    // each place that enables it again, so a video attempt cannot bring back a coin revive that is
    // used up.
    if (!coinReviveAllowed()) {
        m_pCoinButton->setEnabled(false);
        m_pCoinButton->setColor(kUsed);
    }
    m_pVideoButton = getButtonMade([this](Ref*) { OnWatchVideoButtonPressed(); });
    m_pVideoButton->setName("VideoButton");
    m_pVideoButton->setPosition(at(384.f, 185.5f));
    m_pVideoButton->setTag(3);
    {
        const Size s = m_pVideoButton->getContentSize();
        Label* caption = systemLabel(tr("WatchVideo"), 30.f, Size(200.f, 420.f));
        caption->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
        caption->setPosition(Vec2(s.width / 2.f + 35.f, s.height / 2.f - 2.f));
        m_pVideoButton->addCustomChild(caption, 2);
        Sprite* icon = quiz::picture("Watch_video-new.png");
        icon->setName("VideoIcon");
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setPosition(Vec2(130.f, s.height / 2.f - 20.f));
        m_pVideoButton->addCustomChild(icon, 2);
        centreCaptionBesideIcon(caption, icon, kButtonRimMargin);
    }
    if (kv()->getBoolForKey("QZ_VIDEO_BUTTON_REVIVE")) {
        m_pVideoButton->setEnabled(false);
        m_pVideoButton->setColor(kUsed);
    }
    m_pMenu = Menu::create(m_pCoinButton, m_pVideoButton, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
    // With a countdown there is no close button, since running out of time already answers
    // "Close".
    if (!hasCountdown()) {
        MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref*) { closePopup(); });
        close->setOpacity(150);
        close->setTag(1);
        m_pMenu->addChild(close);
    }
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

// RewardedVideo was handed this popup as a raw pointer, so it has to forget it before the object
// is gone.
QZ_RevivePopUp::~QZ_RevivePopUp() {
    RewardedVideo::forget(this);
    removeAllChildrenWithCleanup(true);
}

CMenuItemImage* QZ_RevivePopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

// Counts 0 and 1 allow a coin revive, and 2 ends it. This class only reads the count.
bool QZ_RevivePopUp::coinReviveAllowed() const { return kv()->getIntegerForKey("QZ_COINREVIVE_COUNT") < 2; }

// Shared by the coin and video handlers, and called before answer() so that the stored marks are
// in place when the choice becomes known. The flush writes them out at once.
void QZ_RevivePopUp::reviveTaken() {
    kv()->setIntegerForKey("TOTALREVIVEQUIZ", kv()->getIntegerForKey("TOTALREVIVEQUIZ") + 1);
    kv()->setIntegerForKey("COMMONREVIVE", 1);
    kv()->flush();
}

void QZ_RevivePopUp::OnButtonPressed(Ref*) {
    if (m_bIsButtonPressed || hasAnswered()) return;
    clickSound();
    // Only checks the balance and takes nothing. With 24 coins the toast appears and the popup
    // stays open with nothing recorded; with 25 the revive goes on.
    if (PlayerController::sharedController()->getCoinCount() < kPrice) {
        quiz::toast("NotEnoughZandri");
        return;
    }
    reviveTaken();
    postFir("ZandriSpent", "", "", "Source", "QuizRevive", "", 0, "Zandri", kPrice, kPrice, true);
    answer("Revive");
}

void QZ_RevivePopUp::OnWatchVideoButtonPressed() {
    if (m_bIsButtonPressed || hasAnswered()) return;
    me_bIsPopUpCanRemove = false;
    // Coins are locked while a video is being asked for, so the player cannot pay for a revive
    // that the video may also give. OnVideoAdsFailed unlocks them.
    m_pCoinButton->setEnabled(false);
    clickSound();
    const bool online = quiz::bridge()->isNetworkAvailable();
    // Offline the video cannot come: the coin revive answers again, within
    // the run's cap.
    if (!online && coinReviveAllowed()) m_pCoinButton->setEnabled(true);
    if (online && quiz::bridge()->isVideoAdsAvailable()) {
        // This flag holds the countdown in OnUpdateFrame, so a long video cannot run the time out
        // behind it.
        m_bIsVideoRequested = true;
        // The location is "Revive" just while the event is posted, then goes back to
        // "QuizChallenge".
        me_strLoaction = "Revive";
        postFir("GetFreeZandri", "Actions", "WatchVideo", "Source", "Revive", "", 0, "", 0, 0, false);
        me_strLoaction = "QuizChallenge";
    }
    RewardedVideo::request(this, 5);
}

void QZ_RevivePopUp::OnVideoAdsSucceed() {
    // Only the video this popup asked for revives; the revive moves no
    // coins, so no coin records go out.
    if (hasAnswered() || !takeVideoResult()) return;
    reviveTaken();
    dispatch("UpdateCoins");
    // Set ahead of answer(), so whatever the answer sets off already finds the popup removable.
    me_bIsPopUpCanRemove = true;
    answer("Video");
}

// The popup stays open after a failure. Clearing the request lets the countdown continue from
// where it stopped: with 2 seconds left at the request, it goes on from 2.
void QZ_RevivePopUp::OnVideoAdsFailed() {
    if (hasAnswered() || !takeVideoResult()) return;
    if (coinReviveAllowed()) m_pCoinButton->setEnabled(true);
    m_bIsVideoRequested = false;
    me_bIsPopUpCanRemove = true;
}

void QZ_RevivePopUp::OnUpdateFrame(float dt) {
    if (me_bIsVideoAds) {
        if (me_bVideoAdsSucceed) {
            // Each flag is cleared before its handler runs, so one result is not handled again in
            // the next frame.
            me_bVideoAdsSucceed = false;
            OnVideoAdsSucceed();
        }
        if (me_bVideoAdsFailed) {
            me_bVideoAdsFailed = false;
            OnVideoAdsFailed();
        }
    }
    if (kv()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED")) {
        // Cleared even when the coupon is not accepted below, so it cannot be applied to a video
        // requested later.
        kv()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", false);
        // The partner's coupon stands for the video this popup asked for,
        // and only while that request waits (not once another screen asked
        // for the next video).
        if (m_bIsVideoRequested && !hasAnswered() && takeVideoResult()) {
            me_bIsPopUpCanRemove = true;
            answer("Video");
            return;
        }
    }
    // Placed after the video and coupon checks, so a result arriving in the same frame as the last
    // second wins over the time-out.
    if (hasAnswered() || m_bIsVideoRequested || m_iSecondsLeft < 0 || !hasCountdown()) return;
    if (games::reviveSecondPassed(m_fTimeElapsed, dt)) {
        // Starting from 3, the passed seconds give 2, 1 and 0, and the third one answers "Close".
        --m_iSecondsLeft;
        UpdateTimerAndProgress();
    }
}

void QZ_RevivePopUp::UpdateTimerAndProgress() {
    // The label is null when the popup was built without a countdown.
    if (m_pTimerLabel != nullptr) m_pTimerLabel->setString(std::to_string(m_iSecondsLeft));
    if (m_iSecondsLeft == 0 && !hasAnswered()) {
        me_bIsPopUpCanRemove = false;
        answer("Close");
    }
}

void QZ_RevivePopUp::closePopup() {
    if (hasAnswered()) return;
    me_bIsPopUpCanRemove = false;
    answer("Close");
}
