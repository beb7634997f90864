/*
 * Builds one popup in two layouts, picked by m_eKind, from rows that offer coins for a video, a
 * roll or a like, and in one layout an invite. The like pays at once; the video is requested first
 * and pays when its success event arrives. Both then leave m_iPendingKind and m_bPendingAnimation
 * for OnUpdateFrame, which plays the coin animation at the matching row. The same frame step runs
 * the countdown to the next roll while none is left. Later and the roll button end in
 * OnButtonPressed, which reports a result name.
 */
#include "popups/CoinOfferPopUp.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

// Shared by the constructor and the like handler, so a like taken earlier looks the same as one
// taken just now.
const Color3B kUsedLike(166, 98, 24);

}  // namespace

// The order matters: the strip scale and ad offset are set before the rows are drawn, the row
// builders create the buttons, and only then are those buttons greyed out, relabelled and gathered
// into the menu.
CoinOfferPopUp::CoinOfferPopUp(const std::function<void()>& closeCallback, Kind kind)
    : EconomyPopUp(closeCallback,
                   kind == Kind::FreeCoins ? "ZD_FreeCoinsPopUp" : "ZD_NotEnoughCoinsPopUp"),
      m_eKind(kind) {
    const bool free = kind == Kind::FreeCoins;
    setName(free ? "ZD_FreeCoinsPopUp" : "ZD_NotEnoughCoinsPopUp");
    me_bIsPopUpCanRemove = true;
    me_bIsVideoAds = false;
    UserDefault* store = UserDefault::getInstance();
    // The current value serves as the default, so a missing setting leaves me_bAds as it was.
    me_bAds = store->getBoolForKey("ADVERTISEMENTS", me_bAds);
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    // Ad room needs both a network and ads switched on. It moves the title and rows up by 60 and
    // widens the strips: the title goes from 928 to 988 and the first row from 801 to 861.
    const bool room = bridge()->isNetworkAvailable() && me_bAds;
    const float d = room ? 60.f : 0.f;
    const float e = room ? 15.f : 0.f;
    m_fAdOffset = d;
    m_fStripScale = room ? 10.625f : 8.59f;
    const Vec2 bodyScale = room ? Vec2(1.237f, 1.289f) : Vec2(1.f, 1.165f);
    addBody(bodyScale, 928.f + d);
    Label* title = systemLabel(tr(free ? "FreeZandri" : "NotEnoughZandri?"), 30.f, Size(0.f, 150.f));
    title->setName("Title");
    title->setPosition(at(384.f, 928.f + d));
    addChild(title, 1);
    const bool narrow = me_Language == "TAMIL" || me_Language == "MALAYALAM";
    // The tip sits at height 249 and the native ad is centred at 250, so the tip is drawn only
    // when no room is kept for an ad.
    if (!room) {
        if (Sprite* strip = addSprite("particle.png", 384.f, 249.f, 1)) {
            strip->setColor(Color3B::BLACK);
            strip->setOpacity(51);
            strip->setScaleX(m_fStripScale);
            strip->setScaleY(2.f);
            strip->setTag(2);
        }
        Label* tip = systemLabel(SessionManager::getInstance()->getGameTipsMessage(), narrow ? 25.f : 30.f,
                                 Size(500.f, 150.f));
        tip->setName("GameTip");
        tip->setPosition(at(384.f, 249.f));
        addChild(tip, 1);
    }
    // Rows are 134 apart. OnUpdateFrame repeats these heights for the coin animation, so a change
    // here has to be made there too.
    const float rows[4] = {801.f + d, 667.f + d, 533.f + d, 399.f + d};
    // The free-coins layout gets three strips because its fourth row, the invite, is not shown.
    for (int i = 0; i < (free ? 3 : 4); ++i) addBuyItemBg(Vec2(384.f, rows[i]), i + 1);
    // The row order differs by kind: the video comes third among the free coins but first when
    // coins are short.
    if (free) {
        buildRollRow(rows[0]);
        buildLikeRow(rows[1]);
        buildVideoRow(rows[2]);
        buildInviteRow(rows[3]);
    } else {
        buildVideoRow(rows[0]);
        buildRollRow(rows[1]);
        buildLikeRow(rows[2]);
        buildInviteRow(rows[3]);
    }
    // The like offer is taken once; the button shows it.
    if (!me_bIsFacebookLike) {
        m_pLikeButton->setEnabled(false);
        m_pLikeButton->setColor(kUsedLike);
    }
    // buildRollRow has already written a caption with the count, such as "X0"; with no roll left
    // it gives way to the countdown and the badge is hidden.
    if (me_iMiniRollCount < 1) {
        m_pRollBadge->setVisible(false);
        m_pBadgeCount->setVisible(false);
        m_pRollLabel->setString(tr("NextRoll") + " " + PopUpText::clock(static_cast<long long>(m_fRollTimeLeft)));
    }
    // With ad room the button moves down while the rows move up: 116 - 60 + 15 gives 71 instead of
    // 116. Tag 1 makes OnButtonPressed report "Close".
    m_pLaterButton = rowButton(116.f - d + e, 1, [this](Ref* s) { OnButtonPressed(s); }, "LaterButton");
    // rowButton puts every button in the right-hand column at 543; this one is moved back to the
    // middle.
    m_pLaterButton->setPositionX(at(384.f, 0.f).x);
    {
        const Size s = m_pLaterButton->getContentSize();
        Label* later = systemLabel(tr("Later"), 40.f, Size(180.f, 150.f));
        later->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
        m_pLaterButton->addCustomChild(later, 2);
        // Called after the label is added, since the fit is made against the parent.
        fitLabelToParent(later);
    }
    // The invite button is left out of the free-coins menu and so has no parent there, which the
    // destructor relies on. The closing nullptr ends the variadic list.
    if (free) {
        m_pMenu = Menu::create(m_pLikeButton, m_pRollButton, m_pLaterButton, m_pVideoButton, nullptr);
    } else {
        m_pMenu = Menu::create(m_pVideoButton, m_pLikeButton, m_pRollButton, m_pLaterButton, m_pInviteButton,
                               nullptr);
    }
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
    // Registered last, because the handlers use m_pMenu, which has to exist by then.
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

CoinOfferPopUp::~CoinOfferPopUp() {
    // The invite button of the free-coins popup is built but never shown.
    if (m_pInviteButton != nullptr && m_pInviteButton->getParent() == nullptr) m_pInviteButton->release();
}

// Shared base of the row buttons: small, scaled to 0.8 and in the right-hand column. A tag of 0
// means that none is set, which suits buttons whose callback does not look at the tag.
CMenuItemImage* CoinOfferPopUp::rowButton(float y, int tag, const std::function<void(Ref*)>& callback,
                                          const char* name) {
    CMenuItemImage* button = getButtonMadeSmall(callback);
    button->setName(name);
    button->setPosition(at(543.f, y));
    button->setScale(0.8f);
    if (tag != 0) button->setTag(tag);
    return button;
}

void CoinOfferPopUp::addHundred(float y) {
    Label* amount = ttfLabel("+100", 45.f);
    amount->setPosition(at(240.f, y));
    addChild(amount, 2);
    if (Sprite* coin = Sprite::create("Zandri.png")) {
        coin->setScale(0.5f);
        coin->setColor(Color3B::YELLOW);
        // The offset uses the unscaled width although the coin is drawn at half size. A picture 80
        // wide is centred at 325 and covers 305 to 345, which leaves a gap after the text.
        coin->setPosition(at(285.f + coin->getContentSize().width / 2.f, y));
        addChild(coin, 1);
    }
}

void CoinOfferPopUp::buildVideoRow(float y) {
    m_pVideoButton = rowButton(y, 2, [this](Ref*) { OnWatchVideoButtonPressed(); }, "WatchVideoButton");
    addVideoCaption(m_pVideoButton, tr("WatchVideo"), 25.f);
    // The amount shown has to match what OnWatchVideoButtonPressed requests and OnVideoAdsSucceed
    // adds: me_eRewardVideoCoins for free coins, otherwise 100.
    if (m_eKind == Kind::FreeCoins) {
        addBuyItemsCount(Vec2(260.f, y), me_eRewardVideoCoins);
    } else {
        addHundred(y);
    }
}

void CoinOfferPopUp::buildRollRow(float y) {
    m_pRollButton = rowButton(y, 3, [this](Ref* s) { OnButtonPressed(s); }, "RollButton");
    const Size s = m_pRollButton->getContentSize();
    m_pRollLabel = systemLabel(tr("MiniRoll") + " X" + std::to_string(me_iMiniRollCount), 25.f, Size(150.f, 150.f));
    m_pRollLabel->setName("RollLabel");
    m_pRollLabel->setPosition(Vec2(s.width / 2.f + 10.f, s.height / 2.f));
    m_pRollButton->addCustomChild(m_pRollLabel, 1);
    Sprite* icon = Sprite::create("WatchIcon.png");
    if (icon != nullptr) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setPosition(Vec2(20.f + icon->getContentSize().width / 2.f, 18.f));
        m_pRollButton->addCustomChild(icon, 2);
    }
    m_pRollBadge = Sprite::create("NotifyCircle.png");
    // An empty sprite stands in for a missing picture, because the constructor and showRollReady
    // use the badge without a null test.
    if (m_pRollBadge == nullptr) m_pRollBadge = Sprite::create();
    m_pRollBadge->setPosition(Vec2(s.width - 20.f, s.height - 20.f));
    m_pRollButton->addCustomChild(m_pRollBadge, 1);
    // Done once both neighbours exist, so the caption can be fitted between the icon and the
    // badge.
    fitCaptionBesideIcon(m_pRollLabel, icon, 6.f, m_pRollBadge);
    // The small badge stops at one digit: 9 shows as "9" and 10 as "9+", while the caption beside
    // it gives the full number. showRollReady follows the same rule.
    m_pBadgeCount = ttfLabel(me_iMiniRollCount > 9 ? "9+" : std::to_string(me_iMiniRollCount), 25.f);
    m_pBadgeCount->setName("RollBadgeCount");
    m_pBadgeCount->setPosition(Vec2(s.width - 20.f, s.height - 20.f));
    m_pRollButton->addCustomChild(m_pBadgeCount, 1);
    Label* luck = systemLabel(tr("YourLuck"), me_Language == "ENGLISH" ? 35.f : 27.f, Size(250.f, 150.f));
    luck->setPosition(at(240.f, y));
    addChild(luck, 2);
}

// The callback goes straight to OnFacebookButtonPressed, so the tag takes no part in handling the
// press. Both labels and the button are kept or built here before the constructor decides whether
// the offer is already used.
void CoinOfferPopUp::buildLikeRow(float y) {
    m_pLikeButton = rowButton(y, 2, [this](Ref*) { OnFacebookButtonPressed(); }, "LikeButton");
    const Size s = m_pLikeButton->getContentSize();
    Sprite* icon = Sprite::create("Freefb.png");
    if (icon != nullptr) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setScale(0.5f);
        icon->setPosition(Vec2(20.f + icon->getContentSize().width / 2.f, 35.f));
        m_pLikeButton->addCustomChild(icon, 2);
    }
    m_pLikeLabel = systemLabel(tr("LikeUs"), 30.f, Size(150.f, 150.f));
    m_pLikeLabel->setPosition(Vec2(s.width / 2.f + 10.f, s.height / 2.f + 5.f));
    m_pLikeButton->addCustomChild(m_pLikeLabel, 2);
    fitCaptionBesideIcon(m_pLikeLabel, icon, 6.f, nullptr, kButtonRimMargin);
    addHundred(y);
}

void CoinOfferPopUp::buildInviteRow(float y) {
    m_pInviteButton = rowButton(y, 0, [this](Ref*) { OnInviteButtonPressed(); }, "InviteButton");
    const Size s = m_pInviteButton->getContentSize();
    Label* refer = systemLabel(tr("ReferFriend"), me_Language == "MALAYALAM" ? 25.f : 30.f,
                               Size(s.width - 10.f, 150.f));
    refer->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
    m_pInviteButton->addCustomChild(refer, 2);
    fitLabelToParent(refer);
    const std::string text = "+" + std::to_string(me_iReferalCoins) + " " + tr("FreeZandri");
    if (m_eKind == Kind::FreeCoins) {
        // Built like the other rows but never shown.
        m_pInviteButton->retain();
        return;
    }
    AddNumberOfCoins(Vec2(260.f, y), text);
}

CMenuItemImage* CoinOfferPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big().withOffset(-7.f), callback);
}

CMenuItemImage* CoinOfferPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

// The strip's height depends on the kind. Free coins ask the experiment: a variant above 1 gives
// 1.625, otherwise 2.03125. The other layout has four rows and keeps 1.71875 without asking.
void CoinOfferPopUp::addBuyItemBg(const Vec2& point, int /*index*/) {
    float scaleY = 1.71875f;
    if (m_eKind == Kind::FreeCoins) {
        const int v = ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_coin");
        scaleY = v > 1 ? 1.625f : 2.03125f;
    }
    addStrip(point, m_fStripScale, scaleY);
}

void CoinOfferPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    CoinAddUpStyle style;
    style.coinScale = 0.5f;
    style.labelSize = 45.f;
    style.alwaysPlus = true;
    coinAddUp(point, amount, style);
}

void CoinOfferPopUp::AddNumberOfCoins(const Vec2& point, const std::string& text) {
    Label* label = systemLabel(text, me_Language == "TAMIL" || me_Language == "ODIA" ? 35.f : 40.f,
                               Size(300.f, 150.f));
    label->setName("ReferralCoins");
    label->setPosition(at(point.x, point.y));
    addChild(label, 2);
}

void CoinOfferPopUp::addBuyItemsCount(const Vec2& pos, int amount) {
    Label* label = ttfLabel("+" + std::to_string(amount), 45.f);
    label->setName("VideoReward");
    label->setPosition(at(pos.x, pos.y));
    addChild(label, 2);
    if (Sprite* coin = Sprite::create("Zandri.png")) {
        coin->setScale(0.5f);
        coin->setColor(Color3B::YELLOW);
        // The coin's distance grows with its unscaled width: a picture 80 wide beside a text at
        // 260 is centred at 352.
        coin->setPosition(at(pos.x + 1.15f * coin->getContentSize().width, pos.y));
        addChild(coin, 1);
    }
}

// Narrows the long analytics call to two text pairs and two number pairs; the remaining slots are
// filled with empty names and zeros, so argument order is settled in one place.
void CoinOfferPopUp::postFirebase(const std::string& event, const std::string& k1, const std::string& v1,
                                  const std::string& k2, const std::string& v2, const std::string& k4, int v4,
                                  const std::string& k5, int v5, int value, bool flag) {
    bridge()->PostFirBaseAnalyticsEvents(event, k1, v1, k2, v2, "", "", k4, v4, k5, v5, "", 0, "", 0, "", 0,
                                         value, flag);
}

// ---- the offers ----------------------------------------------------------------------

void CoinOfferPopUp::OnWatchVideoButtonPressed() {
    // OnButtonPressed sets this flag for the roll and for Later, so no video can be started once
    // the popup has reported either of them.
    if (m_bIsButtonPressed) return;
    me_bIsPopUpCanRemove = true;
    m_pMenu->setEnabled(true);
    clickSound();
    const bool free = m_eKind == Kind::FreeCoins;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", free ? "OnFreeZandri" : "OnNotEnoughZandri", 0);
    postFirebase("GetFreeZandri", "Actions", "WatchVideo", "Source", me_strLoaction, "", 0, "", 0, 0, false);
    // Only asks for the video. The coins are added in OnVideoAdsSucceed, when the result comes
    // back as an event.
    requestVideo(RewardedVideo::Reward::ofCoins(free ? me_eRewardVideoCoins : 100));
    if (free) PlayerController::sharedController()->sendRewardVideoStats("", "Free_Coin_Popup", "coin");
}

void CoinOfferPopUp::OnVideoAdsSucceed() {
    // Has to come first: when it returns false, the event is dropped before any coins, statistics
    // or animation.
    if (!takeVideoResult()) return;
    const bool free = m_eKind == Kind::FreeCoins;
    if (free) bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    postFirebase("GetFreeZandriEarned", "Actions", "WatchVideo", "Source", me_strLoaction, "Zandries", 100, "",
                 0, 100, true);
    postFirebase("ZandriEarned", "Type", "FreeZandri", "Source", "WatchVideo", "", 0, "Zandri", 100, 100, true);
    if (!free) bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    PlayerController::sharedController()->addCoins(free ? me_eRewardVideoCoins : 100, COIN_REWARD_REWARD_VIDEO,
                                                   eGame_None);
    // Sent after addCoins, so that listeners refresh from the new balance.
    dispatch("UpdateCoins");
    AchievementManager::getInstance()->OnAchievementUpdate("Coins", 100);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    // Kind 2 is the video row and kind 1 the like row. The animation itself waits for the next
    // OnUpdateFrame instead of running inside the event.
    m_iPendingKind = 2;
    m_bPendingAnimation = true;
    m_pMenu->setEnabled(true);
    if (free) setVideoRewardGranted();
    me_bIsPopUpCanRemove = true;
    if (free) PlayerController::sharedController()->sendRewardVideoStats("Success", "Free_Coin_Popup", "coin");
}

// Adds no coins and sets no animation; the menu is enabled again so that the player can try once
// more.
void CoinOfferPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    me_bIsPopUpCanRemove = true;
    m_pMenu->setEnabled(true);
    if (m_eKind == Kind::FreeCoins) {
        PlayerController::sharedController()->sendRewardVideoStats("Failed", "Free_Coin_Popup", "coin");
    }
}

void CoinOfferPopUp::OnFacebookButtonPressed() {
    clickSound();
    // A used offer or a popup that has already reported ends here silently. The network test comes
    // next and changes nothing, so after the toast the offer can still be taken.
    if (!me_bIsFacebookLike || m_bIsButtonPressed) return;
    if (!bridge()->isNetworkAvailable()) {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
        return;
    }
    // Cleared before anything is paid, so a second tap stops at the first test.
    me_bIsFacebookLike = false;
    // The maker's page is a setting, not an address built into the library.
    const std::string page = UserDefault::getInstance()->getStringForKey("SOCIAL_PAGE_URL", "");
    if (!page.empty()) bridge()->OpenUrl(page);
    // The offer is taken before the coins, so that the wallet's commit
    // carries both and a kill can never pay it twice.
    UserDefault::getInstance()->setBoolForKey("ACTIVE_FACEBOOK_LIKE", false);
    PlayerController::sharedController()->addCoins(100, COIN_REWARD_UNKNOWN, eGame_None);
    UserDefault::getInstance()->flushNow();
    dispatch("UpdateCoins");
    AchievementManager::getInstance()->OnAchievementUpdate("Coins", 100);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    m_pLikeButton->setEnabled(false);
    m_pLikeButton->setColor(kUsedLike);
    m_iPendingKind = 1;
    m_bPendingAnimation = true;
    postFirebase("GetFreeZandri", "Actions", "FbLike", "Source", me_strLoaction, "", 0, "", 0, 0, false);
    postFirebase("ZandriEarned", "Type", "FreeZandri", "Source", "FbLike", "", 0, "Zandri", 100, 100, true);
    postFirebase("GetFreeZandriEarned", "Actions", "FbLike", "Source", me_strLoaction, "Zandries", 100, "", 0,
                 100, true);
}

void CoinOfferPopUp::OnInviteButtonPressed() { bridge()->ShowReferalPopUp(2); }

// The roll and Later both latch m_bIsButtonPressed, after which further presses here, and the
// video and like offers, are ignored. For the roll, the banner and native ad are hidden before the
// result is reported.
void CoinOfferPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 3) {
        clickSound();
        bridge()->HideBanner();
        bridge()->HideNativeAds();
        m_ResultName = "MiniRoll";
        m_bIsButtonPressed = true;
    } else if (tag == 1) {
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    }
    reportWithoutClosing(m_ResultName);
}

// ---- the frame step and the roll countdown ------------------------------------------

void CoinOfferPopUp::OnUpdateFrame(float dt) {
    // The countdown runs only at a count of 0. ShowTimer sets the count to 1 when the roll is due,
    // which also stops these calls.
    if (me_iMiniRollCount == 0) {
        m_fFrameTime.add(dt);
        // Frame times are summed and the label is refreshed only when a whole unit has built up:
        // at 60 frames a second, about once in 60 calls.
        if (m_fFrameTime.takeWhole() > 0) {
            ShowTimer();
        }
    }
    if (!m_bPendingAnimation) return;
    // Cleared before playing, so one grant gives one animation and not one per frame.
    m_bPendingAnimation = false;
    const float d = m_fAdOffset;
    // These heights are the like and video rows of the constructor: 667 and 533 for free coins,
    // 533 and 801 otherwise, each raised by the ad offset. With ad room, a video paid in the
    // free-coins layout animates at 593.
    if (m_eKind == Kind::FreeCoins) {
        if (m_iPendingKind == 1) doCoinAddUpAnimation(Vec2(240.f, 667.f + d), 100);
        if (m_iPendingKind == 2) doCoinAddUpAnimation(Vec2(240.f, 533.f + d), me_eRewardVideoCoins);
    } else {
        if (m_iPendingKind == 1) doCoinAddUpAnimation(Vec2(240.f, 533.f + d), 100);
        if (m_iPendingKind == 2) doCoinAddUpAnimation(Vec2(240.f, 801.f + d), 100);
    }
}

// Undoes what the constructor set up for an empty count: the caption replaces the countdown, and
// the badge and its number become visible again.
void CoinOfferPopUp::showRollReady(int count) {
    m_pRollLabel->setString(tr("MiniRoll") + " X" + std::to_string(count));
    m_pBadgeCount->setString(count > 9 ? "9+" : std::to_string(count));
    m_pRollButton->setColor(Color3B::WHITE);
    m_pRollButton->setEnabled(true);
    m_pRollBadge->setVisible(true);
    m_pBadgeCount->setVisible(true);
}

// Works out the remaining time afresh from the stored start and the clock on each call, so slow or
// skipped frames do not make the countdown drift.
void CoinOfferPopUp::ShowTimer() {
    // Without a readable start time no countdown can run: the roll is due.
    m_tStart = StoredTime::read("MiniRollStartTime", StoredTime::kLongAgo);
    m_tNow = Clock::now();
    const double elapsed = difftime(m_tNow, m_tStart);
    // The comparison is strict. With a wait of 3600, an elapsed time of 3600 still shows zero
    // left, and 3601 makes the roll ready.
    if (elapsed > m_fRollWait) {
        me_iMiniRollCount = 1;
        // The count is stored and flushed along with the member, so a roll that has become ready
        // is still there after a restart.
        UserDefault::getInstance()->setIntegerForKey("MiniRollCount", 1);
        UserDefault::getInstance()->flush();
        showRollReady(1);
        return;
    }
    // The elapsed time is cut to whole seconds before the subtraction: a wait of 3600 with 3000
    // gone leaves 600 for the clock text.
    m_fRollTimeLeft = m_fRollWait - static_cast<float>(static_cast<long long>(elapsed));
    if (elapsed != 0 && m_fRollTimeLeft >= 0.f) UpdateTimer();
}

void CoinOfferPopUp::UpdateTimer() {
    m_pRollLabel->setString(tr("NextRoll") + " " + PopUpText::clock(static_cast<long long>(m_fRollTimeLeft)));
}

// Shows the ad in a 670 by 240 area around height 250, the space the game tip takes when there is
// no ad room. The placement name follows the kind, so the two layouts are told apart.
void CoinOfferPopUp::setNativeAdsVisible(bool visible) {
    if (visible) {
        showNativeAd({2, Vec2(384.f, 250.f), Size(670.f, 240.f), Size(670.f, 240.f),
                      m_eKind == Kind::FreeCoins ? NATIVE_AD_FREE_ZANDRI : NATIVE_AD_NOT_ENOUGH_COIN});
    } else {
        hideNativeAd();
    }
}
