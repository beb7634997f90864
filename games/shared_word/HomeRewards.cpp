/*
 * Builds the reward pieces of a home screen and runs the logic behind them: the watch-video
 * button, the challenge's badge and fee, the level bar, the hint video, the daily hint offer and
 * the popup numbers. A video is asked for on behalf of a requester, and its result is taken by
 * that same requester, in pollVideoResult from global flags or in settleHintVideo, which adds the
 * hints. The offer lives in three store keys: checkHintOfferAtEntry reads and reopens it,
 * takeHintOffer closes it and restarts the wait.
 */
#include "games/shared_word/HomeRewards.h"

#include "common/FitText.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/RewardedVideo.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace games {

CMenuItemImage* rewardVideoButton(const std::function<void(Ref*)>& pressed, const Color4B& amountColour) {
    // The held look is the same picture at 0.95, so the button seems to shrink under the finger.
    Sprite* held = picture("NewLobby/watch_videos_icon.png");
    held->setScale(0.95f);
    CMenuItemImage* button = CMenuItemImage::create(picture("NewLobby/watch_videos_icon.png"), held, pressed, Vec2(0.f, -10.f));
    button->setName("RewardVideoButton");
    button->setTag(2);
    const Size size = button->getContentSize();
    Sprite* icon = picture("NewLobby/hint_icon.png");
    const Size iconSize = icon->getContentSize();
    // Half the icon's size in from the corner, which puts its edges flush with the button's top
    // and right.
    icon->setPosition(Vec2(size.width - iconSize.width / 2.f, size.height - iconSize.height / 2.f));
    button->addCustomChild(icon, 2);
    // The same global amount that settleHintVideo adds to the wallet.
    Label* amount = ttfLabel("+" + std::to_string(me_eRewardVideoHints), 40);
    amount->setName("RewardVideoAmount");
    amount->setTextColor(amountColour);
    amount->enableShadow(Color4B::BLACK, Size(2.f, -2.f), 0);
    // In the icon's coordinates, not the button's: centred on the icon's right edge, 10 above its
    // top.
    amount->setPosition(Vec2(iconSize.width, iconSize.height + 10.f));
    icon->addChild(amount, 2);
    return button;
}

// Puts the badge over the challenge button's right edge and returns it, so that addChallengeFee
// can keep the fee clear of it.
Sprite* addDoubleRewardBadge(CMenuItemImage* challenge, float dy) {
    const Size size = challenge->getContentSize();
    Sprite* badge = picture("double_reward.png");
    badge->setName("DoubleRewardBadge");
    badge->setAnchorPoint(Vec2(0.5f, 0.5f));
    badge->setPosition(Vec2(size.width + 5.f, size.height * 0.5f + dy));
    // Large enough that its two words, at the least size a caption reads
    // at, keep inside the disc.
    badge->setScale(1.45f);
    challenge->addCustomChild(badge, 1);
    // The unscaled size: the children are placed in the badge's own units and grow with its scale
    // of 1.45.
    const Size b = badge->getContentSize();
    // The badge's words fill its upper half, small enough to stay inside
    // the disc; "X2" and the coin share the lower half side by side, each
    // clear of the other.
    Label* reward = systemLabel("DOUBLE\nREWARDS", 20, Size(0.f, 150.f));
    reward->setName("DoubleRewardText");
    reward->setPosition(Vec2(b.width * 0.5f, b.height * 0.5f + 14.f));
    // The disc's chord across its upper half: the words shrink to it
    // rather than spill past its rim onto the button.
    reward->setDimensions(0.9f * b.width, 0.4f * b.height);
    reward->setOverflow(Label::Overflow::SHRINK);
    badge->addChild(reward, 2);
    Label* x2 = systemLabel("X2", 24, Size(0.f, 150.f), TextHAlignment::RIGHT);
    x2->setName("DoubleRewardTimes");
    x2->setAnchorPoint(Vec2(1.f, 0.5f));
    x2->setPosition(Vec2(b.width * 0.5f + 2.f, b.height * 0.5f - 20.f));
    badge->addChild(x2, 2);
    Sprite* coin = picture("Zandri.png");
    coin->setName("DoubleRewardCoin");
    // Anchored at its left edge, 5 right of the centre, while "X2" ends 2 right of it: a gap of 3
    // whatever the widths.
    coin->setAnchorPoint(Vec2(0.f, 0.5f));
    coin->setScale(0.3f);
    coin->setPosition(Vec2(b.width * 0.5f + 5.f, b.height * 0.5f - 20.f));
    badge->addChild(coin, 2);
    return badge;
}

// Lays the fee out from right to left: the coin beside the badge, the number beside the coin, then
// the caption in what is left. The badge must already be in place, since its left edge is measured
// here.
Label* addChallengeFee(CMenuItemImage* challenge, const Sprite* badge, int fee, Label* caption, const Node* icon) {
    const Size size = challenge->getContentSize();
    const float y = size.height * 0.5f + 5.5f;
    Sprite* coin = picture("Zandri.png");
    coin->setName("ChallengeFeeCoin");
    coin->setScale(0.5f);
    // Half the coin's width as drawn at scale 0.5: a picture 80 wide gives 20.
    const float coinHalf = 0.25f * coin->getContentSize().width;
    const float badgeLeft = badge != nullptr ? badge->getBoundingBox().getMinX() : size.width - 20.f;
    // On a button 300 wide with no badge, badgeLeft is 280 and the coin's right edge lands at 276.
    // With a coinHalf of 20 its centre is at 256, and the number ends at 232.
    coin->setPosition(Vec2(std::min(size.width - 8.f, badgeLeft - 4.f) - coinHalf, y));
    Label* cost = ttfLabel(std::to_string(fee), 30);
    cost->setName("ChallengeFee");
    cost->setAlignment(TextHAlignment::RIGHT, TextVAlignment::CENTER);
    cost->setAnchorPoint(Vec2(1.f, 0.5f));
    cost->setTextColor(Color4B::WHITE);
    cost->setPosition(Vec2(coin->getPositionX() - coinHalf - 4.f, y));
    challenge->addCustomChild(cost, 2);
    challenge->addCustomChild(coin, 2);
    // Comes last because the caption is fitted against the number, which needs its text and
    // position by now.
    if (caption != nullptr && icon != nullptr) fitCaptionBesideIcon(caption, icon, 6.f, cost);
    return cost;
}

namespace {

Label* levelCaption(float y) {
    Label* caption = ttfLabel("LEVEL", 25);
    caption->setName("LevelCaption");
    // The caption stands on the home's own ground, beside the bar.
    const Color3B ink = inkOn(Color3B(me_colorBg.r, me_colorBg.g, me_colorBg.b));
    caption->setTextColor(Color4B(ink.r, ink.g, ink.b, 255));
    caption->enableBold();
    caption->setPosition(Vec2(190.f, y));
    caption->setScaleY(me_fScaleY);
    return caption;
}

// Narrows the bar and moves it right, to free its left end for the caption centred at 190. A bar
// 400 wide at 384 starts at 184; at 0.8 and centred at 404 it starts at 244. The factor multiplies
// the present scale, so a second call would narrow the bar again.
void clearOfLevelCaption(Node* back, Node* fill) {
    constexpr float kShare = 0.8f;
    constexpr float kCentre = 404.f;
    for (Node* part : {back, fill}) {
        if (part == nullptr) continue;
        part->setScaleX(kShare * part->getScaleX());
        part->setPositionX(kCentre);
    }
}

}  // namespace

LevelBar addLevelBar(Node* home, float y, float barY, const Color3B& back, const Color3B& fill, float percent) {
    LevelBar bar;
    bar.back = picture("levelCountProgress.png");
    bar.back->setColor(back);
    bar.back->setPosition(Vec2(384.f, y));
    bar.back->setScaleY(me_fScaleY);
    home->addChild(bar.back, 1);
    bar.caption = levelCaption(y);
    home->addChild(bar.caption, 2);
    bar.fill = ProgressTimer::create(picture("levelCountProgressBar.png"));
    bar.fill->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left and change along x only, the fill grows rightwards: 40 percent
    // shows its left 40 percent.
    bar.fill->setMidpoint(Vec2(0.f, 0.f));
    bar.fill->setBarChangeRate(Vec2(1.f, 0.f));
    bar.fill->setColor(fill);
    bar.fill->setPosition(Vec2(384.f, barY));
    bar.fill->setScaleY(me_fScaleY);
    bar.fill->setPercentage(percent);
    home->addChild(bar.fill, 1);
    // Runs after both parts are placed, because it replaces the x of 384 they were given above.
    clearOfLevelCaption(bar.back, bar.fill);
    return bar;
}

void announceHintVideo() {
    // Cleared before the new request: pollVideoResult reports nothing while this is false.
    me_bIsVideoAds = false;
    me_bIsPopUpCanRemove = true;
    playSound("Sound/sfx_button_click.mp3");
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeZandri", 0);
    FirEvent event;
    event.name = "GetFreeZandri";
    event.k[0] = "Actions";
    event.v[0] = "WatchVideo";
    event.k[1] = "Source";
    event.v[1] = me_strLoaction;
    post(event);
    PlayerController::sharedController()->sendRewardVideoStats("", "", "hint");
}

void requestHintVideo(const void* requester, int kind) {
    announceHintVideo();
    RewardedVideo::request(requester, kind);
}

bool settleHintVideo(const void* requester, bool succeeded, const std::string& source) {
    // False means this requester had no result to take, and then nothing is reported or added.
    // True means the result was its own, even when the video failed.
    if (!RewardedVideo::takeResult(requester)) return false;
    PlayerController* wallet = PlayerController::sharedController();
    if (!succeeded) {
        bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
        wallet->sendRewardVideoStats("Failed", "", "hint");
        return true;
    }
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    FirEvent event;
    event.name = "EarnedHintsVideos";
    event.k[0] = "Source";
    event.v[0] = me_strLoaction;
    event.k[2] = "Hints";
    event.v[2] = std::to_string(me_eVideoHints);
    event.value = me_eVideoHints;
    event.hasValue = true;
    post(event);
    wallet->addHints(me_eRewardVideoHints, HINT_REWARD_REWARD_VIDEO, source);
    wallet->sendRewardVideoStats("Success", "", "hint");
    return true;
}

void pollVideoResult(const void* requester, const std::function<void()>& succeeded,
                     const std::function<void()>& failed) {
    // Another's result is left for its own requester to read.
    if (!me_bIsVideoAds || !RewardedVideo::isPending(requester)) return;
    if (me_bVideoAdsSucceed) {
        // The flag is cleared and the result taken before the callback runs, so a poll started
        // from the callback does not report it again. With neither flag set, nothing happens and a
        // later poll looks again.
        me_bVideoAdsSucceed = false;
        RewardedVideo::takeResult(requester);
        succeeded();
    } else if (me_bVideoAdsFailed) {
        me_bVideoAdsFailed = false;
        RewardedVideo::takeResult(requester);
        failed();
    }
}

HintOfferCheck checkHintOfferAtEntry() {
    UserDefault* kv = store();
    HintOfferCheck check;
    check.available = kv->getBoolForKey("HINT_SHOW_AVAILABLE");
    std::time_t last = 0;
    const bool known = Clock::parseCtime(kv->getStringForKey("HINTSHOWTIME"), last);
    // A missing or unreadable time counts as 86401 seconds, one more than the test below needs, so
    // the offer opens as if a day had passed. Exactly 86400 seconds is still too early.
    const double elapsed = known ? std::difftime(Clock::now(), last) : 86401.0;
    check.step = kv->getIntegerForKey("HINTS_SECOND_PRIORITY");
    if (elapsed > 86400.0 && !check.available) {
        kv->setBoolForKey("HINT_SHOW_AVAILABLE", true);
        check.available = true;
    }
    // An available offer opens only with at most four hints left and a network. If either fails,
    // the stored flag stays true, so a later entry can open the offer without another day's wait.
    check.open = check.available && PlayerController::sharedController()->getHintCount() <= 4 &&
                 bridge()->isNetworkAvailable();
    return check;
}

HintOffer takeHintOffer(int step) {
    const HintOffer offer = hintOfferAt(step);
    UserDefault* kv = store();
    // Stores the step that follows, which the next checkHintOfferAtEntry returns as its step.
    kv->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
    kv->setBoolForKey("HINT_SHOW_AVAILABLE", false);
    // Written together with the cleared flag: with an old time left in place, the next check would
    // reopen the offer at once. The text is in the form that parseCtime reads back there.
    kv->setStringForKey("HINTSHOWTIME", Clock::ctimeText(Clock::now()));
    return offer;
}

// Gives 0 for a name not in the table. The economy names here have the same numbers as in
// BoardPopUpHost::economyTypeNamed, so a changed number has to change in both.
int homePopUpType(const std::string& name) {
    static const std::pair<const char*, int> kTable[] = {
        {"Credits", 3},          {"Language", 7},         {"FreeZandri", 5}, {"NotEnoughZandri", 13},
        {"MiniRoll", 12},        {"DailyBonus", 4},       {"Profile", 14},   {"BuyZandri", 2},
        {"FBRequest_Hints", 54}, {"FB_Invite_Frnds", 55}, {"Get_Hints", 45},
    };
    for (const auto& row : kTable) {
        if (name == row.first) return row.second;
    }
    return 0;
}

}  // namespace games
