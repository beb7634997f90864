/*
 * Shows the result of a finished multiplayer match and books it in the same go. The constructor
 * settles the match, takes over its stake, reports the result, builds the card and credits a win,
 * so the account does not depend on the animation that follows. That animation is a chain of
 * delayed calls: round clicks, the winner's sun rays, then twenty coins flying from the winnings
 * field to the winner's field. The menu stays disabled until the last coin lands, and a button
 * press then answers "Replay" or "Home". The winner flag, the fee and the win amount set at the
 * start steer each later step.
 */
#include "popups/MGameCompletePopUp.h"

#include <algorithm>
#include <cstdio>

#include "base/Globals.h"
#include "common/OpenMatch.h"
#include "backend/PlayerController.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }

// A picture that fails to load gives a blank sprite instead of null, so callers can position it
// and add children without a check. Its content size is then zero, and positions worked out from
// that size collapse to the corner.
Sprite* spriteOf(const std::string& file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

void sound(const char* file) {
    if (me_bSound) AudioEngine::getInstance()->playEffect(file);
}

// Hands back the label it was given, so the call can wrap addText and still be chained with
// setName.
Label* shadowed(Label* l) {
    l->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    return l;
}

}  // namespace

MGameCompletePopUp::MGameCompletePopUp(const std::function<void()>& closeCallback, bool won, int playerRounds,
                                       int opponentRounds)
    : FlowPopUp(closeCallback, "MGameCompletePopUp"),
      m_bWon(won),
      m_iPlayerRounds(std::max(0, playerRounds)),
      m_iOpponentRounds(std::max(0, opponentRounds)) {
    setName("MGameCompletePopUp");
    holdStarBurstPicture();
    // The match has its result; a win's payout below commits it with it.
    open_match::settled();
    PlayerController::sharedController()->sendGameEndCounter(won);
    // Opens the popup's entry in the statistics; the destructor sends the matching call with
    // false.
    sendStatsData(true, "summary_popup", "", true);
    // Stays false while the result plays. enableButtons sets it to true with the last coin, and a
    // button press clears it again.
    me_bIsPopUpCanRemove = false;
    me_bMultiPlayerComplete = true;
    me_bShowAds = true;
    ++me_iTotalSessionPlayed;
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    const bool adLayout = nativeAdLayout();
    m_fStripScale = adLayout ? 10.625f : 8.59f;

    // The stake is the one charged for this match; the stored amounts only
    // stand in when no stake was charged here.
    m_iFee = me_iMatchStake > 0 ? me_iMatchStake : store()->getIntegerForKey("BetEntryFee", 0);
    // A charged stake of 500 gives a fee of 500 and a win of 1000, both players' stakes together.
    // With no charged stake the two stored amounts are read separately, so the win need not be
    // twice the fee.
    m_iWin = me_iMatchStake > 0 ? 2 * me_iMatchStake : store()->getIntegerForKey("WinAmount", 0);
    // The stake is copied before the global is cleared: the payout at the end needs it, and a
    // cleared global keeps the same stake from being counted again for a later popup.
    const int charged = me_iMatchStake;
    me_iMatchStake = 0;

    postBetResult(won, m_iFee);
    store()->flush();
    build(adLayout);
    // Must come after build, as the steps it starts use the sprites and labels made there. With 3
    // rounds to 2 the last coin lands about 3.13 s after this line: 0.3 here, 0.12 for the clicks,
    // 1.45 for the rays and 1.26 for the coins.
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this]() { increaseWinsofPlayerandOppo(); }),
                               nullptr));
    // Tests the charged stake and not m_iWin: amounts that came from the store are shown on the
    // card but never credited. The credit is made here at once; the coins that fly later only
    // change labels.
    if (won && charged > 0) {
        PlayerController::sharedController()->addCoins(2 * charged, COIN_REWARD_MULTIPLAYER_GAME_COMPLETE, eGame_None);
        dispatch("UpdateCoins");
    }
}

// The stake becomes part of the event's label, as in "Session_Win_Bet_500". The buffer has room
// for the longer prefix and any int, and snprintf cuts rather than overruns.
void MGameCompletePopUp::postBetResult(bool won, int stake) {
    char label[64];
    std::snprintf(label, sizeof label, won ? "Session_Win_Bet_%d" : "Session_Loose_Bet_%d", stake);
    bridge()->PostAnalyticsEvents("Multiplayer", me_Language, label, 0);
}

MGameCompletePopUp::~MGameCompletePopUp() {
    sendStatsData(false, "summary_popup", "", true);
    removeAllChildrenWithCleanup(true);
}

CMenuItemImage* MGameCompletePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withSelectedInlayAt(0.46f), callback);
}

CMenuItemImage* MGameCompletePopUp::getButtonMadeSmallest(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::square(), callback);
}

// Builds one player's coin field and hands its label back through amount, starting at "0" for
// removeSprite to count up. It reads the size of m_pWinningsField, so that field must exist before
// the first call.
Sprite* MGameCompletePopUp::addField(float x, float y, Label*& amount, bool large) {
    Sprite* field = spriteOf("Coin_Field.png");
    field->setPosition(at(x, y));
    field->setScale(0.8f);
    addChild(field);
    const Size w = m_pWinningsField->getContentSize();
    const Size s = field->getContentSize();
    Sprite* coin = spriteOf("Zandri.png");
    coin->setScale(0.5f);
    coin->setPosition(Vec2(0.8f * w.width + (large ? 5.f : 0.f), 0.5f * w.height));
    field->addChild(coin, 3);
    amount = systemLabel("0", large ? 25.f : 30.f, Size(0.f, 150.f));
    amount->setPosition(Vec2(0.4f * s.width - (large ? 5.f : 0.f), 0.5f * s.height));
    field->addChild(amount, 1);
    return field;
}

// The order matters in places: the avatars and the sun rays need the frames, and the two players'
// fields need the winnings field. Positions passed through at() are card positions, while children
// of a sprite are placed in that sprite's own coordinates.
void MGameCompletePopUp::build(bool adLayout) {
    const float widthFactor = adLayout ? 1.237f : 1.f;
    addBody(Vec2(widthFactor, 1.165f), 928.f);
    addText(tr("Completed"), 40.f, Size(0.f, 150.f), 384.f, 928.f)->setName("Title");
    // The caption stands over the winner's column: 226.5 for the player on the left, 551.5 for the
    // opponent on the right. A match that is not won counts as the opponent's.
    m_pWinnerLabel = shadowed(addText(tr("Winner"), 30.f, Size(0.f, 150.f), m_bWon ? 226.5f : 551.5f, 864.f));
    m_pWinnerLabel->setName("WinnerLabel");
    shadowed(addText(me_ProfileName, 27.f, Size(0.f, 350.f), 216.5f, 834.f))->setName("PlayerName");
    Sprite* playerFrame = addSprite("Circle_stroke.png", 216.5f, 740.f, 1);
    // A blank sprite takes the frame's place when the picture is missing, because the avatar is
    // added to the frame and the sun rays copy its position.
    if (playerFrame == nullptr) {
        playerFrame = Sprite::create();
        playerFrame->setPosition(at(216.5f, 740.f));
        addChild(playerFrame, 1);
    }
    playerFrame->setScale(0.8f);
    // The player's avatar is stored as a file name and the opponent's as a number, so the two go
    // through different forms of avatarPicture. Each has a default for a store without the key.
    const std::string playerPicture = avatarPicture(store()->getStringForKey("playerAvatarName", "Avatar1.png"));
    if (Sprite* avatar = Sprite::create(playerPicture)) {
        avatar->setName("PlayerAvatar:" + playerPicture);
        avatar->setScale(0.8f);
        const Size f = playerFrame->getContentSize();
        avatar->setPosition(Vec2(f.width / 2.f, f.height / 2.f + 10.f));
        playerFrame->addChild(avatar);
    }
    shadowed(addText(store()->getStringForKey("OpponentName", ""), 27.f, Size(0.f, 150.f), 551.5f, 834.f))
        ->setName("OpponentName");
    Sprite* opponentFrame = addSprite("Circle_stroke.png", 551.5f, 740.f, 1);
    if (opponentFrame == nullptr) {
        opponentFrame = Sprite::create();
        opponentFrame->setPosition(at(551.5f, 740.f));
        addChild(opponentFrame, 1);
    }
    opponentFrame->setScale(0.8f);
    const std::string opponentPicture = avatarPicture(store()->getIntegerForKey("OpponentAvatarNumber", 1));
    if (Sprite* avatar = Sprite::create(opponentPicture)) {
        avatar->setName("OpponentAvatar:" + opponentPicture);
        avatar->setScale(0.8f);
        const Size f = opponentFrame->getContentSize();
        avatar->setPosition(Vec2(f.width / 2.f, f.height / 2.f + 10.f));
        opponentFrame->addChild(avatar);
    }
    if (adLayout) {
        addAdRoomWithTip(384.f, 374.f, Size(670.f, 380.f), false);
    } else {
        addStrip(Vec2(384.f, 374.f), m_fStripScale, 6.25f);
        addGameTip(384.f, 404.f, 28.f, false);
        addStrip(Vec2(384.f, 374.f), m_fStripScale, 6.25f);
    }
    addText("VS", 30.f, Size(0.f, 150.f), 384.f, 780.f);

    // Amounts of four digits at most up to 4999 keep the 30 point font; from 5000 on the labels
    // use 25 and shift a little. A stake of 2000 wins 4000 and stays in the normal look, while
    // 2500 wins 5000 and takes the large one.
    const bool large = m_iWin > 4999;
    m_pWinningsField = spriteOf("Coin_Field.png");
    m_pWinningsField->setName("WinningsField");
    m_pWinningsField->setPosition(at(384.f, 720.f));
    addChild(m_pWinningsField);
    const Size w = m_pWinningsField->getContentSize();
    Sprite* coin = spriteOf("Zandri.png");
    coin->setScale(large ? 0.45f : 0.5f * me_fScaleY);
    coin->setPosition(Vec2(0.8f * w.width + (large ? 5.f : 0.f), 0.35f * w.height));
    m_pWinningsField->addChild(coin, 3);
    Label* winText = systemLabel(tr("Win"), 25.f, Size(0.f, 150.f));
    winText->setPosition(Vec2(0.5f * w.width, 0.7f * w.height));
    m_pWinningsField->addChild(winText, 1);
    m_pWinningsLabel = systemLabel(std::to_string(m_iWin), large ? 25.f : 30.f, Size(0.f, 150.f));
    m_pWinningsLabel->setName("WinningsLabel");
    m_pWinningsLabel->setPosition(Vec2(0.4f * w.width + (large ? 5.f : 0.f), 0.35f * w.height));
    m_pWinningsField->addChild(m_pWinningsLabel, 1);
    // The field is low: a caption whose script's letters run taller (TAMIL's
    // "வெற்றி") would reach into the amount under it.
    keepInkAbove(winText, m_pWinningsLabel);
    m_pPlayerField = addField(216.5f, 610.f, m_pPlayerAmount, large);
    m_pPlayerAmount->setName("PlayerAmount");
    m_pOpponentField = addField(551.5f, 610.f, m_pOpponentAmount, large);
    m_pOpponentAmount->setName("OpponentAmount");

    m_pSunRays = spriteOf("sunrays.png");
    m_pSunRays->setName("SunRays");
    // The rays go behind the winner's frame, at order 0 against the frame's 1. They stay at scale
    // 0 until fadeInAllLabels grows them, and winSounds later takes their position as the centre
    // of its burst.
    m_pSunRays->setPosition((m_bWon ? playerFrame : opponentFrame)->getPosition());
    m_pSunRays->setScale(0.f);
    addChild(m_pSunRays, 0);

    // A caption longer than its room (TAMIL's two-line Play Again) keeps
    // right of its icon and off the button's rim, its font stepping down.
    auto button = [this](float x, int tag, const char* caption, float box, const char* icon, const char* name,
                         const char* iconName) {
        // Both buttons share one handler, which tells them apart by tag: 2 plays again, 3 goes
        // home. A new button needs a tag that OnButtonPressed knows, or its press is ignored.
        CMenuItemImage* b = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
        b->setName(name);
        b->setPosition(at(x, 185.f));
        b->setTag(tag);
        const Size s = b->getContentSize();
        Sprite* i = Sprite::create(icon);
        if (i != nullptr) {
            i->setName(iconName);
            i->setPosition(Vec2(0.5f * s.width - 70.f, 0.5f * s.height));
            b->addCustomChild(i, 1);
        }
        Label* text = systemLabel(tr(caption), 35.f, Size(box, 150.f));
        text->setPosition(Vec2(0.5f * s.width + 30.f, 0.5f * s.height + 5.f));
        b->addCustomChild(text, 2);
        fitLabelToParent(text);
        fitCaptionBesideIcon(text, i, 6.f, nullptr, kButtonRimMargin);
        return b;
    };
    CMenuItemImage* again =
        button(521.5f, 2, "PlayAgain", 170.f, "Repeat.png", "PlayAgainButton", "PlayAgainIcon");
    CMenuItemImage* home = button(246.5f, 3, "Home", 150.f, "HomeIcon_Big.png", "HomeButton", "HomeIcon");
    m_pMenu = Menu::create(again, home, nullptr);
    m_pMenu->setPosition(Vec2(0.f, -70.f));
    // The buttons are off until enableButtons, so the player cannot leave by them while the coins
    // are still being counted.
    m_pMenu->setEnabled(false);
    addChild(m_pMenu, 4);

    // The new-high-score line: a match keeps no best score, so with the
    // best at 0 it shows only for a score that is not 0 and equal to it.
    const int score = SessionManager::getInstance()->getCollectedItemCount(CollectedItemType_Score);
    if (score != 0 && score == m_iBestScore) {
        Label* line = addText(tr("NewHighScore"), 25.f, Size(140.f, 150.f), 384.f, 685.5f);
        line->runAction(RepeatForever::create(Sequence::create(TintTo::create(0.125f, 255, 127, 255),
                                                               TintTo::create(0.125f, 127, 255, 255),
                                                               TintTo::create(0.125f, 255, 255, 127), nullptr)));
    }
}

void MGameCompletePopUp::increaseWinsofPlayerandOppo() {
    const int p = m_iPlayerRounds;
    const int o = m_iOpponentRounds;
    for (int i = 0; i < p; ++i) {
        runAction(Sequence::create(DelayTime::create(0.1f + 0.01f * static_cast<float>(i)),
                                   CallFunc::create([this]() { addNumberForWinsPlayer(); }), nullptr));
    }
    for (int i = 0; i < o; ++i) {
        runAction(Sequence::create(DelayTime::create(0.1f + 0.01f * static_cast<float>(i)),
                                   CallFunc::create([this]() { addNumberForWinsOppo(); }), nullptr));
    }
    // With no rounds on either side there is no last click to wait for, and the delay below would
    // be reckoned from -1, so the next step starts directly.
    if (p == 0 && o == 0) {
        fadeInAllLabels();
        return;
    }
    // Timed to the last click of the longer row: 3 rounds to 2 give 0.1 + 0.01 * 2 = 0.12 s. It is
    // scheduled once, so the coins fly once however many rounds were played.
    runAction(Sequence::create(DelayTime::create(0.1f + 0.01f * static_cast<float>(std::max(p, o) - 1)),
                               CallFunc::create([this]() { fadeInAllLabels(); }), nullptr));
}

void MGameCompletePopUp::addNumberForWinsPlayer() {
    ++m_iRoundClicks;
    sound("Sound/sfx_selection.mp3");
}

void MGameCompletePopUp::addNumberForWinsOppo() {
    ++m_iRoundClicks;
    sound("Sound/sfx_selection.mp3");
}

void MGameCompletePopUp::fadeInAllLabels() {
    // The sound and the burst come after 0.5 s, just as the rays start to grow, and the coins set
    // off 0.5 s after the rays reach full size.
    m_pSunRays->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { winSounds(); }),
                                           EaseElasticOut::create(ScaleTo::create(0.45f, 0.35f), 0.3f),
                                           DelayTime::create(0.5f),
                                           CallFunc::create([this]() { coinAddingAnimations(); }), nullptr));
    // The endless turn is an action of its own beside the sequence; inside it, the steps after it
    // would never be reached.
    m_pSunRays->runAction(RepeatForever::create(RotateBy::create(12.f, 360.f)));
}

void MGameCompletePopUp::winSounds() {
    sound("Sound/winRatz.mp3");
    doParticleEffect(m_pSunRays->getPosition(), 50);
}

// Sends twenty coins off in one frame but lets them land one by one: coin i fades in for 0.04 * i
// seconds and then flies for 0.5. The first lands after 0.5 s, the last after 0.76 + 0.5 = 1.26 s.
// Both running totals are reset before the first landing.
void MGameCompletePopUp::coinAddingAnimations() {
    const Vec2 start = m_pWinningsField->getPosition() + Vec2(35.f, -10.f);
    const Vec2 target = (m_bWon ? m_pPlayerField : m_pOpponentField)->getPosition() + Vec2(20.f, 0.f);
    m_fWinnerTotal = 0.f;
    m_fRemaining = static_cast<float>(m_iWin);
    for (int i = 0; i < 20; ++i) {
        Sprite* coin = spriteOf("Zandri.png");
        coin->setName("FlyingCoin");
        coin->setOpacity(0);
        coin->setScale(0.5f);
        coin->setPosition(start);
        addChild(coin);
        BezierConfig curve;
        curve.endPosition = target;
        curve.controlPoint_1 = start;
        // The curve's second control point lies 100 below the middle of the way, so the coins sag
        // on their flight instead of going straight.
        curve.controlPoint_2 = Vec2((start.x + target.x) / 2.f, (start.y + target.y) / 2.f - 100.f);
        auto arrive = CallFunc::create([this, coin]() { removeSprite(coin); });
        if (i == 19) {
            // The last coin also turns the buttons on. That call stands before arrive, because
            // arrive removes the coin with cleanup, which ends the coin's own actions and anything
            // queued behind it.
            coin->runAction(Sequence::create(FadeIn::create(static_cast<float>(i) * 0.04f),
                                             BezierTo::create(0.5f, curve),
                                             CallFunc::create([this]() { enableButtons(); }), arrive, nullptr));
        } else {
            coin->runAction(Sequence::create(FadeIn::create(static_cast<float>(i) * 0.04f),
                                             BezierTo::create(0.5f, curve), arrive, nullptr));
        }
    }
}

// Each landing moves a twentieth of the win. With a fee of 100 and a win of 200 the winner gains
// 100 / 10 = 10 and the winnings field loses 200 / 20 = 10, so after twenty coins they read 200
// and 0.
void MGameCompletePopUp::removeSprite(Node* coin) {
    sound("Sound/starcollect.mp3");
    // Stops the winner's count once it has reached the win, which matters when stored amounts make
    // the win less than twice the fee. With a win of 0 the label keeps its "0".
    if (m_fWinnerTotal < static_cast<float>(m_iWin)) {
        // The totals are floats so that fractions are kept between coins, and just the shown text
        // is cut to a whole number: a fee of 25 adds 2.5 a coin and reads 2, 5, 7, 10.
        m_fWinnerTotal += static_cast<float>(m_iFee) / 10.f;
        (m_bWon ? m_pPlayerAmount : m_pOpponentAmount)
            ->setString(std::to_string(static_cast<int>(m_fWinnerTotal)));
    }
    m_fRemaining -= static_cast<float>(m_iWin) / 20.f;
    m_pWinningsLabel->setString(std::to_string(static_cast<int>(m_fRemaining)));
    // The point is in the winnings field's own coordinates, because the burst is added to that
    // field: to the left for the player, to the right for the opponent.
    doParticleEffect(m_bWon ? Vec2(-250.f, -100.f) : Vec2(250.f, -100.f));
    // Comes last, since the coin whose action is running this call is taken away here.
    coin->removeFromParentAndCleanup(true);
}

void MGameCompletePopUp::enableButtons() {
    // The buttons come on with the last coin. The capture of the finished
    // card (kept for sharing) may never report back on a phone, so nothing
    // waits for it.
    if (!hasAnswered()) {
        m_pMenu->setEnabled(true);
        me_bIsPopUpCanRemove = true;
    }
    // The capture may report after the popup is gone. The callback holds a weak pointer to the
    // popup's lifetime and checks it before it touches the popup; a shared pointer would keep the
    // check from ever failing.
    std::weak_ptr<char> card = m_pLifetime;
    Device::captureScreen(
        [this, card](bool ok, const std::string& path) {
            if (!card.expired()) afterCaptureScreenShot(ok, path);
        },
        "screenshot.png");
}

void MGameCompletePopUp::afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}

// This form bursts on the popup itself, in the popup's coordinates; the one without a count bursts
// on the winnings field, in that field's.
void MGameCompletePopUp::doParticleEffect(const Vec2& point, int count) {
    starBurst(this, point, StarBurst::big().withCount(count), 0);
}

void MGameCompletePopUp::doParticleEffect(const Vec2& point) {
    starBurst(m_pWinningsField, point, StarBurst::small(), 1);
}

void MGameCompletePopUp::OnButtonPressed(Ref* sender) {
    // The count is cleared on each call, even one that is then ignored because the popup has
    // answered or the tag is unknown.
    store()->setIntegerForKey("MultiplayerXpCount", 0);
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    const int tag = item != nullptr ? item->getTag() : 0;
    if (tag != 2 && tag != 3) return;
    // Written and flushed before the answer goes out, so whoever acts on the answer already finds
    // the replay choice in the store.
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", tag == 2);
    store()->setBoolForKey("showBoardAd", true);
    store()->flush();
    me_bIsPopUpCanRemove = false;
    answer(tag == 2 ? "Replay" : "Home");
}

void MGameCompletePopUp::setNativeAdsVisible(bool visible) {
    if (visible) {
        // The ad has the same 670 by 380 size as the room build keeps free in the ad layout, and
        // nearly the same centre, so a change to one needs the other changed too.
        showNativeAd(NativeAdFrame{4, Vec2(384.f, 375.f), Size(670.f, 380.f), Size(670.f, 380.f), 3});
    } else {
        hideNativeAd();
    }
}
