/*
 * Builds the coin store and carries its two ways of gaining coins, buying a pack or watching a
 * video. The constructor picks the layout from an experiment variant and from whether room is kept
 * for ads, then subscribes to the result events. A purchase goes from OnBuyButtonPressed() to
 * PurchaseCredit and returns as an event; OnPurchaseSuccess() only records the amount, and
 * OnUpdateFrame() starts the animation on a later frame. A video's coins are added to the player
 * here, in OnVideoAdsSucceed(). m_bIsButtonPressed blocks input once the popup is being left, and
 * m_bPurchasePending holds off a second purchase.
 */
#include "popups/BuyCoinsPopUp.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "popups/PurchaseCredit.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

// Row y of each pack by tag.
const float kPackRow[3] = {821.f, 707.f, 593.f};

}  // namespace

// The order of steps matters: the offsets and strip scale are set before any row is drawn, and
// m_pMenu is created before addBuyButton() or the video button adds to it.
BuyCoinsPopUp::BuyCoinsPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "BuyCoinsPopUp") {
    setName("BuyCoinsPopUp");
    me_bIsPopUpCanRemove = true;
    bridge()->PostAnalyticsScreen("BuyZandri");
    UserDefault* store = UserDefault::getInstance();
    // Starts false on each opening and turns true when a pack or the free coins button is pressed.
    store->setBoolForKey("BUYCOINSPOPUP_BACK", false);
    PurchaseCredit::install();

    // The current me_bAds is passed as the default, so it keeps its value when the key has never
    // been stored.
    me_bAds = store->getBoolForKey("ADVERTISEMENTS", me_bAds);
    const bool room = bridge()->isNetworkAvailable() && me_bAds;
    // With room kept, the upper part moves up by d and the free button down by a. The first pack
    // row goes from 821 to 881, and the free button from 122 to 72.
    const float d = room ? 60.f : 0.f;
    const float a = room ? 50.f : 0.f;
    // Kept as a member because the coin animations start long after the constructor and must find
    // the shifted rows.
    m_fAdOffset = d;
    m_fStripScale = room ? 10.625f : 8.59f;
    const Vec2 bodyScale = room ? Vec2(1.237f, 1.289f) : Vec2(1.f, 1.165f);

    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_transition.mp3");
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    addBody(bodyScale, 928.f + d);
    const bool narrowScript = me_Language == "TAMIL" || me_Language == "MALAYALAM";
    Label* title = systemLabel(tr("BuyZandri"), narrowScript ? 35.f : 40.f, Size(0.f, 150.f));
    title->setName("Title");
    title->setPosition(at(420.f, 928.f + d));
    addChild(title, 1);
    Sprite* cart = Sprite::create("cart.png");
    if (cart != nullptr) {
        cart->setName("TitleIcon");
        cart->setAnchorPoint(Vec2(0.5f, 0.f));
        cart->setPosition(at(250.f, 893.f + d));
        addChild(cart, 1);
    }

    // Variants below 2 sell three packs; from 2 upwards a single row offers the reward video
    // instead. The same test is repeated below for the rows' contents and for the tip, so all
    // three places must agree.
    const int v = ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_coin");
    if (v < 2) {
        for (float y : kPackRow) addBuyItemBg(Vec2(384.f, y + d), 0);
    } else {
        addBuyItemBg(Vec2(384.f, 801.f + d), 0);
    }

    CMenuItemImage* free = getButtonMade([this](Ref* s) { OnButtonPressed(s); });
    free->setName("FreeZandriButton");
    free->setPosition(at(384.f, 122.f - a));
    // OnButtonPressed() reads this tag as the request for free coins.
    free->setTag(2);
    free->setScale(0.8f);
    {
        const Size s = free->getContentSize();
        Label* label = systemLabel(tr("FreeZandri"), 43.75f, Size(0.f, 150.f));
        Vec2 p(s.width / 2.f, s.height / 2.f + 5.f);
        // These languages push the caption right of centre to leave space for the icon at the
        // button's left side.
        if (me_Language == "TAMIL" || me_Language == "TELUGU" || me_Language == "KANNADA" ||
            me_Language == "MALAYALAM") {
            p = Vec2(s.width / 2.f + 35.f, s.height / 2.f + 4.f);
        } else if (me_Language == "ENGLISH") {
            p = Vec2(s.width / 2.f + 10.f, s.height / 2.f + 4.f);
        }
        label->setName("FreeZandriLabel");
        label->setPosition(p);
        free->addCustomChild(label, 2);
        fitLabelToParent(label, kButtonRimMargin);
        if (Sprite* icon = Sprite::create("FreeCoinsIcon.png")) {
            icon->setAnchorPoint(Vec2(0.5f, 0.f));
            // The anchor is the icon's bottom centre, so adding half its width puts its left edge
            // 23 from the button's edge.
            icon->setPosition(Vec2(icon->getContentSize().width / 2.f + 23.f, 17.f));
            free->addCustomChild(icon, 1);
            fitCaptionBesideIcon(label, icon, 6.f, nullptr, kButtonRimMargin);
        }
    }
    MenuItem* close = makeCloseButton(623.f + a, 928.f + d, [this](Ref* s) { OnButtonPressed(s); });
    m_pMenu = Menu::create(free, close, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 2);
    // Runs last of the header steps because it needs the title, the icon and the close button
    // already in place.
    fitTitleBetween(title, cart, close);

    if (v < 2) {
        addBuyButton(Vec2(543.f, 821.f + d), 0, false);
        // The counts and percentages in these rows are only display text. What is bought comes
        // from PurchaseCredit's product for the tag, so a change to a pack there has to be
        // repeated here.
        addBuyItemsCount(Vec2(252.f, 821.f + d), 5000);
        addCoinsSpriteCollection1(Vec2(180.5f, 821.f + d), 3);
        addBuyButton(Vec2(543.f, 707.f + d), 1, false);
        addExtraTextWithPercentage(Vec2(440.f, 707.f + d), 25);
        addBuyItemsCount(Vec2(240.f, 707.f + d), 11250);
        addCoinsSpriteCollection2(Vec2(180.5f, 707.f + d), 3);
        addBuyButton(Vec2(543.f, 593.f + d), 2, false);
        addExtraTextWithPercentage(Vec2(440.f, 593.f + d), 50);
        addBuyItemsCount(Vec2(240.f, 593.f + d), 17500);
        addCoinsSpriteCollection3(Vec2(180.5f, 593.f + d), 5);
    } else {
        m_pVideoButton = getButtonMadeSmall([this](Ref*) { OnWatchVideoButtonPressed(); });
        m_pVideoButton->setName("WatchVideoButton");
        m_pVideoButton->setPosition(at(543.f, 801.f + d));
        m_pVideoButton->setScale(0.8f);
        // The same tag as the free coins button causes no clash, since this button has its own
        // callback, which ignores the sender.
        m_pVideoButton->setTag(2);
        addVideoCaption(m_pVideoButton, tr("WatchVideo"), 25.f);
        m_pMenu->addChild(m_pVideoButton);
        addBuyItemsCount(Vec2(252.f, 801.f + d), me_eRewardVideoCoins);
        // The pile starts 15 left of the given point, so the single coin lands at 180.5, the x on
        // which the pack piles are based.
        addCoinsSpriteCollection1(Vec2(195.5f, 801.f + d), 1);
    }

    // Without ads the lower part of the popup is free, and a game tip on a dim panel fills it.
    if (!room) {
        Sprite* panel = addSprite("particle.png", 384.f, 360.f, 1);
        if (panel != nullptr) {
            panel->setColor(Color3B::BLACK);
            panel->setOpacity(51);
            panel->setScaleX(8.59f);
            panel->setScaleY(3.906f);
            panel->setTag(2);
        }
        Label* tip = systemLabel(SessionManager::getInstance()->getGameTipsMessage(),
                                 narrowScript ? 25.f : 30.f, Size(500.f, 150.f));
        tip->setName("GameTip");
        tip->setPosition(at(384.f, 360.f));
        addChild(tip, 1);
        // In the video layout the tip moves down to y 249 and stands alone, with its panel hidden.
        if (v >= 2) {
            tip->setPosition(at(384.f, 249.f));
            if (panel != nullptr) {
                panel->setVisible(false);
                panel->setPosition(at(384.f, 0.f));
            }
        }
    }

    // Purchase and video results arrive only through these events, so without them a purchase
    // would leave m_bPurchasePending set and the pack buttons dead.
    listen("PurchaseSucceed", [this]() { OnPurchaseSuccess(); });
    listen("PurchaseFailed", [this]() { OnPurchaseFailed(); });
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

BuyCoinsPopUp::~BuyCoinsPopUp() = default;

CMenuItemImage* BuyCoinsPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

CMenuItemImage* BuyCoinsPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

// Uses m_fStripScale, so it must not be called before the constructor has set it.
void BuyCoinsPopUp::addBuyItemBg(const Vec2& point, int /*index*/) {
    addStrip(point, m_fStripScale, 1.625f);
}

void BuyCoinsPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    coinAddUp(point, amount, CoinAddUpStyle());
}

// The tag links the button to its product: it selects the price shown here and, in
// OnBuyButtonPressed(), the pack to buy. It must also be a valid index into kPackRow for the
// animation to find the row.
void BuyCoinsPopUp::addBuyButton(const Vec2& p, int tag, bool /*bestOffer*/) {
    CMenuItemImage* button = getButtonMadeSmall([this](Ref* s) { OnBuyButtonPressed(s); });
    button->setName("PackButton" + std::to_string(tag));
    button->setPosition(at(p.x, p.y));
    button->setScale(0.8f);
    button->setTag(tag);
    const Size s = button->getContentSize();
    Label* price = ttfLabel(bridge()->GetPrice(tag), 35.f);
    price->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
    button->addCustomChild(price, 2);
    m_pMenu->addChild(button);
}

// The point is the left end of the number; half the measured width is added, so 5000 and 11250
// grow to the right from their own x.
void BuyCoinsPopUp::addBuyItemsCount(const Vec2& p, int count) {
    Label* label = ttfLabel(std::to_string(count), 45.f);
    label->setName("CoinCount");
    label->setPosition(at(p.x + label->getContentSize().width / 2.f, p.y));
    addChild(label, 2);
}

// Both lines are anchored at their right edge and end at the given x, with the percentage above
// the row's centre and the word below it.
void BuyCoinsPopUp::addExtraTextWithPercentage(const Vec2& p, int percent) {
    Label* bonus = ttfLabel("+" + std::to_string(percent) + "%", 28.f);
    bonus->setAnchorPoint(Vec2(1.f, 0.5f));
    bonus->setPosition(at(p.x, p.y + 17.5f));
    addChild(bonus, 2);
    Label* extra = systemLabel(tr("Extra"), 20.f, Size(0.f, 350.f));
    extra->setAnchorPoint(Vec2(1.f, 0.5f));
    extra->setPosition(at(p.x, p.y - 14.5f));
    addChild(extra, 2);
}

// Places each coin one step on from the last. The arrays hold four steps, enough for five coins;
// the index test keeps larger counts from reading past the end, and further coins would stack on
// the fifth point.
void BuyCoinsPopUp::addCoins(const Vec2& first, const Vec2* steps, int count) {
    Vec2 p = first;
    for (int i = 0; i < count; ++i) {
        if (Sprite* coin = addSprite("Zandri.png", p.x, p.y, 2)) coin->setScale(0.57f);
        if (i < 4) p = p + steps[i];
    }
}

// A flat row: three coins sit at -15, 0 and +15 from the point.
void BuyCoinsPopUp::addCoinsSpriteCollection1(const Vec2& p, int count) {
    const Vec2 steps[4] = {{15, 0}, {15, 0}, {15, 0}, {15, 0}};
    addCoins(Vec2(p.x - 15.f, p.y), steps, count);
}

// A zigzag: three coins sit at (-10, 7.5), (5, -12) and (13, 10.5) from the point.
void BuyCoinsPopUp::addCoinsSpriteCollection2(const Vec2& p, int count) {
    const Vec2 steps[4] = {{15, -19.5f}, {8, 22.5f}, {8, 22.5f}, {8, 22.5f}};
    addCoins(Vec2(p.x - 10.f, p.y + 7.5f), steps, count);
}

// Five coins form a diamond with its centre filled: (-22, 0), (0, -22), (22, 0), (0, 22) and
// finally (0, 0), which is added last and so lies on top.
void BuyCoinsPopUp::addCoinsSpriteCollection3(const Vec2& p, int count) {
    const Vec2 steps[4] = {{22, -22}, {22, 22}, {-22, 22}, {0, -22}};
    addCoins(Vec2(p.x - 22.f, p.y), steps, count);
}

// Shortens the bridge's long argument list by filling the unused pairs with blanks. Callers pass
// an empty name and 0 for a number pair they don't need. OnBuyButtonPressed() calls the bridge
// directly because it also needs the third text pair.
void BuyCoinsPopUp::post(const std::string& event, const std::string& k1, const std::string& v1,
                         const std::string& k2, const std::string& v2, const std::string& k4, int v4,
                         const std::string& k5, int v5, int value, bool flag) {
    bridge()->PostFirBaseAnalyticsEvents(event, k1, v1, k2, v2, "", "", k4, v4, k5, v5, "", 0, "", 0, "",
                                         0, value, flag);
}

void BuyCoinsPopUp::OnBuyButtonPressed(Ref* sender) {
    // One purchase at a time: a second tap while the Java side is buying
    // would start a second payment.
    if (m_bIsButtonPressed || m_bPurchasePending) return;
    auto* button = dynamic_cast<Node*>(sender);
    // A sender that is not a node is looked up as tag -1, and a tag without a pack ends the call
    // before any state changes.
    const EconomyProduct* pack = PurchaseCredit::coinPackForTag(button != nullptr ? button->getTag() : -1);
    if (pack == nullptr) return;
    m_bBack = true;
    UserDefault::getInstance()->setBoolForKey("BUYCOINSPOPUP_BACK", true);
    me_bIsPopUpCanRemove = true;
    m_pMenu->setEnabled(true);
    clickSound();
    // Set before the purchase starts, so a result delivered during the call itself would still
    // clear it.
    m_bPurchasePending = true;
    bridge()->PostFirBaseAnalyticsEvents("BuyZandriActions", "Actions", "Inapps", "Source", me_strLoaction,
                                         "Inapps", std::to_string(pack->amount), "", 0, "", 0, "", 0, "", 0,
                                         "", 0, pack->amount, true);
    PurchaseCredit::buyCoinPack(pack->tag);
}

// The pending flag is cleared ahead of the early returns, so every reported success allows the
// next purchase, even when there is nothing to animate.
void BuyCoinsPopUp::OnPurchaseSuccess() {
    m_bPurchasePending = false;
    if (m_bIsButtonPressed) return;
    // The wallet has been credited already (PurchaseCredit); the store shows it.
    const EconomyProduct* product = PurchaseCredit::lastCredited();
    // The last credited product may be something other than coins, and this popup has no row to
    // animate for that.
    if (product == nullptr || product->kind != EconomyProduct::Coins) return;
    m_iAmount = product->amount;
    // Only marks the work; OnUpdateFrame() picks it up and starts the animation.
    m_bPendingAnimation = true;
    m_pMenu->setEnabled(true);
    me_bIsPopUpCanRemove = true;
}

// Gives the buttons back after a failed purchase, with no message and no change to the coins.
void BuyCoinsPopUp::OnPurchaseFailed() {
    m_bPurchasePending = false;
    if (m_pMenu != nullptr) m_pMenu->setEnabled(true);
    me_bIsPopUpCanRemove = true;
}

// Runs on the schedule set in the constructor and does nothing until a result handler raises the
// flag.
void BuyCoinsPopUp::OnUpdateFrame(float /*dt*/) {
    if (!m_bPendingAnimation) return;
    // Cleared before the animation starts, so one result is played once rather than on every
    // frame.
    m_bPendingAnimation = false;
    for (int tag = 0; tag < 3; ++tag) {
        const EconomyProduct* pack = PurchaseCredit::coinPackForTag(tag);
        // The row is found by comparing amounts, not by a remembered tag. If the pack with tag 1
        // matches, the coins rise from y 707, or from 767 with the ad offset; if no pack matches,
        // nothing is played.
        if (pack != nullptr && pack->amount == m_iAmount) {
            doCoinAddUpAnimation(Vec2(543.f, kPackRow[tag] + m_fAdOffset), m_iAmount);
        }
    }
}

// Only asks for the video and reports the request. No coins are given here: the outcome comes back
// through OnVideoAdsSucceed() or OnVideoAdsFailed().
void BuyCoinsPopUp::OnWatchVideoButtonPressed() {
    if (m_bIsButtonPressed) return;
    me_bIsPopUpCanRemove = true;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeZandri", 0);
    post("GetFreeZandri", "Actions", "WatchVideo", "Source", me_strLoaction, "", 0, "", 0, 0, false);
    requestVideo(RewardedVideo::Reward::ofCoins(me_eRewardVideoCoins));
    PlayerController::sharedController()->sendRewardVideoStats("", "Buy_Coin_Popup", "coin");
}

void BuyCoinsPopUp::OnVideoAdsSucceed() {
    // Must stay ahead of the reward: when takeVideoResult() returns false, the event is ignored
    // and no coins are added.
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    post("GetFreeZandriEarned", "Actions", "WatchVideo", "Source", me_strLoaction, "Zandries", 100, "", 0,
         100, true);
    post("ZandriEarned", "Type", "FreeZandri", "Source", "WatchVideo", "", 0, "Zandri", 100, 100, true);
    m_iAmount = me_eRewardVideoCoins;
    // Unlike a purchase, which is credited before this popup hears of it, the video reward is
    // added right here. UpdateCoins is sent after it, so that listeners are told once the coins
    // are in.
    PlayerController::sharedController()->addCoins(me_eRewardVideoCoins, COIN_REWARD_REWARD_VIDEO, eGame_None);
    dispatch("UpdateCoins");
    AchievementManager::getInstance()->OnAchievementUpdate("Coins", 100);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    m_bPendingAnimation = true;
    setVideoRewardGranted();
    me_bIsPopUpCanRemove = true;
    PlayerController::sharedController()->sendRewardVideoStats("Success", "Buy_Coin_Popup", "coin");
    doCoinAddUpAnimation(Vec2(240.f, 821.f + m_fAdOffset), m_iAmount);
}

// Takes the same takeVideoResult() gate as the success path, then records the failure without
// touching the coins.
void BuyCoinsPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    me_bIsPopUpCanRemove = true;
    PlayerController::sharedController()->sendRewardVideoStats("Failed", "Buy_Coin_Popup", "coin");
}

// Handles the close button (tag 1) and the free coins button (tag 2). Both set the latch, after
// which this handler and the buy and video handlers ignore taps. The result name is what tells the
// receiver which way the popup was left.
void BuyCoinsPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 1) {
        clickSound();
        m_ResultName = "Close";
        post("BuyZandriActions", "Actions", "Closed", "Source", me_strLoaction, "", 0, "", 0, 0, false);
        m_bIsButtonPressed = true;
    } else if (tag == 2) {
        clickSound();
        m_bBack = true;
        UserDefault::getInstance()->setBoolForKey("BUYCOINSPOPUP_BACK", true);
        // Appended before the events are posted, so their Source already shows that the player
        // came through this popup.
        me_strLoaction += "BuyZandri";
        post("BuyZandriActions", "Actions", "FreeZandri", "Source", me_strLoaction, "", 0, "", 0, 0, false);
        bridge()->PostAnalyticsEvents("Conversion", "OnBuyZandri", "FreeZandri", 0);
        m_ResultName = "FreeZandri";
        m_bIsButtonPressed = true;
    } else {
        // Any other tag reports "None" and leaves the latch open, so the popup stays usable.
        m_ResultName = "None";
    }
    reportWithoutClosing(m_ResultName);
}

// The position is passed without m_fAdOffset or at(), so a change to the constructor's offsets
// does not move the ad along with the rows.
void BuyCoinsPopUp::setNativeAdsVisible(bool visible) {
    if (visible) {
        showNativeAd({5, Vec2(384.f, 550.f), Size(670.f, 400.f), Size(670.f, 600.f), NATIVE_AD_FREE_ZANDRI});
    } else {
        hideNativeAd();
    }
}
