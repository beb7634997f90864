/*
 * Offers the player a last chance to go on and leaves the choice as a result name for the owner's
 * close callback. The constructor builds one of two layouts: a three-second countdown that
 * declines by itself, or a still clock with a close button. Handlers that can decide test
 * m_bIsButtonPressed first and set it before running the callback, so a second answer is dropped.
 * The HUD feeds OnUpdateFrame, which polls for the video's result and then runs the countdown. The
 * store remembers which of the two revive buttons has been used up.
 */
#include "games/wordsearch/WS_RevivePopUp.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/LanguageTranslator.h"
#include "common/RewardedVideo.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/EventDispatcher.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_Common.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
// Turns a point of the design screen, whose centre is (384, 512), into an offset from that centre:
// the close button's (623, 864) becomes (239, 352).
Vec2 at(float x, float y) { return Vec2(x - 384.f, y - 512.f); }
const Color3B kUsed(166, 98, 24);
// What a revive puts back on the Challenge clock.
constexpr int kReviveSeconds = 10;

// A used-up button stays on view, tinted brown and deaf to touches, so the layout is the same with
// one offer left or two.
void disable(CMenuItemImage* button) {
    button->setEnabled(false);
    button->setColor(kUsed);
}
}  // namespace

// Variant 1 or lower gets the countdown. OnUpdateFrame asks again on later frames, so the answer
// has to agree with the layout the constructor built.
bool WS_RevivePopUp::countdownLayout() {
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_coin") <= 1;
}

WS_RevivePopUp::WS_RevivePopUp(const std::function<void()>& closeCallback) {
    init();
    setName("WS_RevivePopUp");
    wordsearch::breadcrumb("WS_RevivePopUp", "Constructor");
    // Both keys outlive the popup in the store. COMMONREVIVE must read 0 until a revive is taken,
    // and a coupon flag left from earlier would send the first frame into the coupon branch of
    // OnUpdateFrame.
    games::store()->setIntegerForKey("COMMONREVIVE", 0);
    games::store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", false);
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = false;
    m_CloseCallback = closeCallback;
    m_PopUpCentre = Vec2(384.f, 512.f);
    me_bIsVideoAds = true;

    Sprite* back = games::picture("Popupbg.png");
    back->setColor(me_colorPopup);
    back->setPosition(at(384.f, 512.f));
    addChild(back);
    m_PopUpContentRect = back->getBoundingBox();
    Sprite* top = games::picture("PopupbgTop.png");
    top->setColor(me_colorPopupTop);
    top->setPosition(at(384.f, 864.f));
    addChild(top);
    Label* title = games::systemLabel(games::tr("Revive"), 40, Size(0, 700));
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    // The text "3" has to match the starting value of m_iTimer. The timer label exists in this
    // layout alone, which is why UpdateTimerAndProgress tests it for null.
    if (countdownLayout()) {
        m_pTimerLabel = games::ttfLabel("3", 120);
        m_pTimerLabel->setName("ReviveCountdown");
        m_pTimerLabel->setPosition(at(384.f, 680.f));
        addChild(m_pTimerLabel, 1);
        m_pProgressTimer = games::addReviveRing(this, at(384.f, 680.f));
        m_fProgress = 100.f;
    } else {
        games::addReviveClock(this, at(384.f, 680.f));
    }
    Sprite* band = games::picture("particle.png");
    band->setColor(Color3B::BLACK);
    band->setOpacity(51);
    band->setScaleX(8.59f);
    band->setScaleY(2.75f);
    band->setPosition(at(384.f, 455.f));
    addChild(band, 1);
    Label* offer = games::systemLabel(games::tr("ReviveOption"), 40, Size(520, 700));
    offer->setPosition(at(384.f, 492.f));
    addChild(offer, 1);
    // "+10 seconds" in the language's own order, one text filled with the
    // seconds a revive puts back on the clock.
    Label* extra = games::systemLabel(LanguageTranslator::withNumber(games::tr("Second"), kReviveSeconds), 55,
                                      Size(0, 700));
    extra->setName("ReviveSeconds");
    extra->setColor(Color3B(255, 236, 110));
    extra->setPosition(at(384.f, 422.f));
    addChild(extra, 1);
    // The question keeps clear of the time it offers.
    keepAboveText(offer, extra, 520.f, 150.f);

    m_pCoinButton = getButtonMade([this](Ref* sender) { OnButtonPressed(sender); });
    m_pCoinButton->setName("ReviveCoinButton");
    m_pCoinButton->setTag(2);
    m_pCoinButton->setPosition(at(384.f, 299.5f));
    const Size cs = m_pCoinButton->getContentSize();
    Label* price = games::ttfLabel("25", 50);
    price->setPosition(Vec2(cs.width / 2.f + price->getContentSize().width / 2.f + 5.f, cs.height / 2.f + 5.5f));
    m_pCoinButton->addCustomChild(price, 2);
    Sprite* coin = games::picture("Zandri.png");
    coin->setScale(0.8f);
    coin->setPosition(Vec2(cs.width / 2.f - coin->getContentSize().width / 2.f - 5.f, cs.height / 2.f + 5.5f));
    m_pCoinButton->addCustomChild(coin, 2);
    // The HUD sets this key in revive() once coins have bought a revive, so the next offer leaves
    // the video as the way to go on.
    if (games::store()->getBoolForKey("WS_COIN_BUTTON_REVIVE")) disable(m_pCoinButton);

    m_pVideoButton = getButtonMade([this](Ref*) { OnWatchVideoButtonPressed(); });
    m_pVideoButton->setName("ReviveVideoButton");
    m_pVideoButton->setPosition(at(384.f, 185.5f));
    const Size vs = m_pVideoButton->getContentSize();
    Label* watch = games::systemLabel(games::tr("WatchVideo"), 30, Size(200, 700));
    watch->setPosition(Vec2(vs.width / 2.f + 20.f, vs.height / 2.f - 2.f));
    m_pVideoButton->addCustomChild(watch, 2);
    Sprite* icon = games::picture("Watch_video-new.png");
    icon->setName("VideoIcon");
    icon->setAnchorPoint(Vec2(0.5f, 0.f));
    icon->setScale(0.75f);
    icon->setPosition(Vec2(120.f, vs.height / 2.f - 18.f));
    m_pVideoButton->addCustomChild(icon, 2);
    centreCaptionBesideIcon(watch, icon, kButtonRimMargin);
    if (games::store()->getBoolForKey("WS_VIDEO_BUTTON_REVIVE")) disable(m_pVideoButton);

    m_pMenu = Menu::create();
    m_pMenu->setPosition(Vec2::ZERO);
    m_pMenu->addChild(m_pCoinButton);
    m_pMenu->addChild(m_pVideoButton);
    addChild(m_pMenu, 4);
    // The countdown layout needs no close button, because it declines when it reaches 0.
    if (!countdownLayout()) {
        auto* close = MenuItemImage::create("Close_N.png", "Close_P.png", [this](Ref*) { closePopup(); });
        close->setName("ReviveCloseButton");
        close->setTag(1);
        close->setOpacity(150);
        close->setPosition(at(623.f, 864.f));
        m_pMenu->addChild(close);
    }
    // A video answers only the one who asked for it, once, whether its
    // result comes as an event or through the polled flags.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) {
            if (RewardedVideo::takeResult(this)) OnVideoAdsSucceed();
        }),
        this);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) {
            if (RewardedVideo::takeResult(this)) OnVideoAdsFailed();
        }),
        this);
}

WS_RevivePopUp::~WS_RevivePopUp() {
    wordsearch::breadcrumb("WS_RevivePopUp", "Destructor");
    // Gives up this popup's claim on a video, so a result that comes later has no deleted popup to
    // answer to.
    RewardedVideo::forget(this);
    removeAllChildrenWithCleanup(true);
}

CMenuItemImage* WS_RevivePopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return games::filledButton("RedBigButton", "RedFiller.png", me_colorButton, Vec2(0.f, -10.f), callback);
}

// The latch, the name and the removal flag are set before the callback runs, so whatever the
// callback reads is complete and whatever it triggers cannot decide again.
void WS_RevivePopUp::decide(const std::string& result, bool removable) {
    m_bIsButtonPressed = true;
    m_ResultName = result;
    me_bIsPopUpCanRemove = removable;
    if (m_CloseCallback) m_CloseCallback();
}

void WS_RevivePopUp::OnButtonPressed(Ref* /*sender*/) {
    if (m_bIsButtonPressed) return;
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    // Exactly 25 coins are enough. With fewer, the latch stays clear and the popup stays open, so
    // the player can still choose the video.
    if (PlayerController::sharedController()->getCoinCount() < 25) {
        games::toast("NotEnoughZandri");
        return;
    }
    m_ResultName = "Revive";
    games::store()->setIntegerForKey("COMMONREVIVE", 1);
    games::postZandriSpent("WordSearchRevive", 25);
    m_bIsButtonPressed = true;
    if (m_CloseCallback) m_CloseCallback();
}

void WS_RevivePopUp::OnWatchVideoButtonPressed() {
    if (m_bIsButtonPressed) return;
    // While the video is awaited the popup may not be removed, and the coin button is off so the
    // player cannot pay for a revive the video is about to give.
    me_bIsPopUpCanRemove = false;
    m_pCoinButton->setEnabled(false);
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    InterfaceManager* bridge = games::bridge();
    const bool online = bridge->isNetworkAvailable();
    // Offline there is no video to wait for, so the coin button comes back at once unless an
    // earlier revive used it up.
    if (!online && !games::store()->getBoolForKey("WS_COIN_BUTTON_REVIVE")) m_pCoinButton->setEnabled(true);
    if (bridge->isVideoAdsAvailable() && online) {
        me_strLoaction = "Revive";
        wordsearch::postEvent("GetFreeZandri", {{"Actions", "WatchVideo"}, {"Source", me_strLoaction}}, {}, 0, false);
        // Holds the countdown in OnUpdateFrame, so the offer does not run out behind the video.
        // Without a network or a ready video it stays unset and the seconds go on.
        m_bVideoRequested = true;
    }
    RewardedVideo::request(this, 5);
}

// The event listener and the per-frame poll both lead here. The latch lets the first through and
// also drops a video that ends after another answer was given.
void WS_RevivePopUp::OnVideoAdsSucceed() {
    if (m_bIsButtonPressed) return;
    // The reward goes straight into the revive, so the reports enter it as 100 earned and the same
    // 100 spent.
    wordsearch::postEvent("GetFreeZandriEarned", {{"Actions", "WatchVideo"}, {"Source", me_strLoaction}},
                          {{"Zandries", 100}}, 100, true);
    wordsearch::postEvent("ZandriEarned", {{"Type", "GamePlay"}, {"Source", me_strLoaction}}, {{"Zandri", 100}}, 100, true);
    wordsearch::postEvent("ZandriSpent", {{"Type", "GamePlay"}, {"Source", me_strLoaction}}, {{}, {"Zandri", 100}}, 100, true);
    games::store()->setIntegerForKey("COMMONREVIVE", 1);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("UpdateCoins");
    if (!games::store()->getBoolForKey("WS_COIN_BUTTON_REVIVE")) m_pCoinButton->setEnabled(true);
    m_bVideoRequested = false;
    decide("Video", true);
}

// Clearing the request lets the countdown go on from where it stopped: held at 2, it next shows 1.
void WS_RevivePopUp::OnVideoAdsFailed() {
    m_bVideoRequested = false;
    if (!games::store()->getBoolForKey("WS_COIN_BUTTON_REVIVE")) m_pCoinButton->setEnabled(true);
    me_bIsPopUpCanRemove = true;
}

// The poll comes before the countdown, so a video result that arrives in the same frame as the
// last second wins over the automatic decline.
void WS_RevivePopUp::OnUpdateFrame(float dt) {
    wordsearch::pollVideoResult(this, [this] { OnVideoAdsSucceed(); }, [this] { OnVideoAdsFailed(); });
    if (games::store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED")) {
        games::store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", false);
        // The partner's coupon stands in for this offer's own video only.
        if (!m_bIsButtonPressed && RewardedVideo::takeResult(this)) decide("Video", true);
        return;
    }
    // The elapsed time receives dt only past this test, so the time spent in a video is not
    // charged to the countdown afterwards.
    if (m_bVideoRequested || m_iTimer < 0 || !countdownLayout() || m_bIsButtonPressed) return;
    if (games::reviveSecondPassed(m_fElapsed, dt)) {
        --m_iTimer;
        UpdateTimerAndProgress();
    }
}

void WS_RevivePopUp::UpdateTimerAndProgress() {
    if (m_pTimerLabel != nullptr) {
        m_pTimerLabel->setString(std::to_string(m_iTimer));
        m_pTimerLabel->setPosition(at(384.f, 680.f));
    }
    // Starting from 3 the label shows 2, 1 and 0, which gives the player three seconds. The menu
    // goes off first, so a touch while the popup closes finds no live button.
    if (m_iTimer == 0 && !m_bIsButtonPressed) {
        m_pMenu->setEnabled(false);
        decide("Close", false);
    }
}

// Declines by hand with the same result the countdown leaves at 0.
void WS_RevivePopUp::closePopup() {
    if (m_bIsButtonPressed) return;
    m_pMenu->setEnabled(false);
    decide("Close", false);
}
