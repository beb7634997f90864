/*
 * Runs a stopwatch game: a counter climbs frame by frame, the player stops it, and the number it
 * stops on decides between coins, free hints and nothing. The constructor lays out the whole card,
 * then OnUpdateFrame drives the count and OnStartButtonPressed both starts and stops it. A stop
 * goes to CheckForPrize, which pays through grantPrize and blinks the prize rows; the end of the
 * blinking, in setAnimationComplete, decides which buttons come next. With no roll left, a stored
 * start time measures the wait for a new one, and a video can give a roll or pay the last prize
 * again. The counter keeps its last value until the next start, because the second payment is
 * worked out from it.
 */
#include "popups/MiniRollPopUp.h"

#include <algorithm>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/ScaleXY.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "popups/PurchaseCredit.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

UserDefault* store() { return UserDefault::getInstance(); }

// A variant above 1 brings the video button that doubles a prize; with any other value that button
// is not built and its pointer must be checked before use.
int coinVariant() {
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_coin");
}

// kBar is the resting colour of the prize rows and must stay the colour each blink ends on; gold
// marks the row won, red a miss.
const Color3B kBar(47, 52, 57);
const Color3B kGold(226, 166, 31);
const Color3B kGreen(3, 73, 7);
const Color3B kRed(255, 0, 0);

// Writes the count of rolls in hand at once, so that a roll just given by the wait or a video is
// still there at the next launch.
void storeRolls() {
    store()->setIntegerForKey("MiniRollCount", me_iMiniRollCount);
    store()->flush();
}

}  // namespace

// Builds every button, hidden or not, before the closing call to setRollEnable, which touches the
// start button, the timer plate, the free-roll button and the share button without null checks.
// The double button is the exception and may stay null.
MiniRollPopUp::MiniRollPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "MiniRollPopUp") {
    setName("MiniRollPopUp");
    me_bIsPopUpCanRemove = true;
    me_bIsVideoAds = false;
    me_bShareButtonClick = false;
    bridge()->PostAnalyticsScreen("MiniRoll");
    if (bridge()->IsTabletDevice()) {
        bridge()->HideBanner();
    } else {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    }
    me_bIsMiniRollStart = false;
    // OnPurchaseSucceed depends on this: it reads what PurchaseCredit last credited and adds no
    // rolls itself.
    PurchaseCredit::install();
    // The counter moves by steps per call and not by dt, so the speed of the game follows the rate
    // at which this is called.
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    addBody(Vec2(1.f, 1.f), 864.f);
    if (Sprite* watch = Sprite::create("WatchIcon.png")) {
        watch->setScale(1.14f);
        watch->setAnchorPoint(Vec2(0.f, 0.5f));
        watch->setPosition(at(158.f, 858.f));
        addChild(watch);
    }
    if (Sprite* panel = addSprite("Popupbg.png", 384.f, 430.f, 1)) {
        panel->setColor(Color3B(235, 114, 75));
        panel->setScaleX(0.78f);
        panel->setScaleY(0.544f);
    }
    if (Sprite* ribbon = addSprite("PrizeRibbon.png", 384.f, 637.f, 1)) {
        ribbon->setScaleX(0.69f);
        ribbon->setScaleY(0.5f);
    }
    Label* prizes = systemLabel(tr("Prizes"), 35.f, Size(0.f, 150.f));
    prizes->setPosition(at(384.f, 645.5f));
    // Brown on the yellow ribbon, as the level-up ribbon's title.
    prizes->setColor(Color3B(120, 60, 8));
    addChild(prizes, 1);
    m_pJackpotBar = rowBar(552.f);
    Label* jackpot = systemLabel(tr("Jackpot") + " - 1000", 20.f, Size(0.f, 150.f));
    jackpot->setPosition(at(305.f, 552.f));
    addChild(jackpot, 1);
    addPrizeItems(Vec2(498.f, 552.f), 250);
    m_pCoinBar = rowBar(490.f);
    // The ranges in this row and the next are plain text. The same bounds are written out in
    // grantPrize and in CheckForPrize, so a change to one needs all three.
    Label* coinRow = ttfLabel("996 - 999 or 1001 - 1004", 20.f);
    coinRow->setAnchorPoint(Vec2(0.f, 0.5f));
    coinRow->setPosition(at(194.f, 490.f));
    addChild(coinRow, 1);
    addPrizeItems(Vec2(498.f, 490.f), 100);
    m_pHintBar = rowBar(428.f);
    Label* hintRow = ttfLabel("990 - 995 or 1005 - 1010", 20.f);
    hintRow->setAnchorPoint(Vec2(0.f, 0.5f));
    hintRow->setPosition(at(194.f, 428.f));
    addChild(hintRow, 1);
    Label* hintAmount = systemLabel(tr("FreeHint") + " X2", 20.f, Size(115.f, 150.f));
    hintAmount->setAnchorPoint(Vec2(0.f, 0.5f));
    hintAmount->setPosition(at(470.f, 428.f));
    addChild(hintAmount, 1);

    // The tutorial of the first three openings: a veil over the body and
    // the prize table, under the title, the counter and the buttons.
    me_iMiniRollTutorial += 1;
    store()->setIntegerForKey("MiniRollTutorial", me_iMiniRollTutorial);
    store()->flush();
    // Each opening is counted, even one without a roll in hand. If the third opening finds no
    // rolls, no tutorial shows, and the fourth is already past the limit.
    const bool tutorial = me_iMiniRollTutorial <= 3 && me_iMiniRollCount > 0;
    if (tutorial) {
        m_bTutorial = true;
        // Added after the prize rows and before the title, with the same z order: the order of
        // adding is what puts it between them.
        m_pVeil = addSprite("Popupbg.png", 384.f, 512.f, 1);
        if (m_pVeil != nullptr) {
            m_pVeil->setName("TutorialVeil");
            m_pVeil->setColor(Color3B(47, 52, 56));
            m_pVeil->setOpacity(0);
            m_pVeil->runAction(FadeTo::create(0.7f, 230));
        }
    }
    // The title keeps between the watch and the close button, smaller when
    // its script runs long.
    m_pTitle = systemLabel(tr("StopClock"), 27.f, Size(340.f, 70.f));
    m_pTitle->setOverflow(Label::Overflow::SHRINK);
    m_pTitle->setName("Title");
    m_pTitle->setPosition(at(404.f, 864.f));
    addChild(m_pTitle, 1);
    if (tutorial) {
        auto up = Spawn::create(ScaleX::create(0.35f, 1.25f), EaseOut::create(ScaleY::create(0.35f, 1.25f), 0.175f),
                                nullptr);
        auto down = Spawn::create(EaseIn::create(ScaleX::create(0.35f, 1.f), 0.35f), ScaleY::create(0.35f, 1.f),
                                  nullptr);
        Action* titlePulse = RepeatForever::create(Sequence::create(up, down, nullptr));
        // OnStartButtonPressed looks for this tag to end the pulse when the roll stops.
        titlePulse->setTag(1);
        m_pTitle->runAction(titlePulse);
    }
    m_pCounterText = ttfLabel("0000", 75.f);
    m_pCounterText->setName("Counter");
    m_pCounterText->setPosition(at(384.f, 748.f));
    addChild(m_pCounterText, 1);

    m_pShareButton = getButtonMadeSmallest([this](Ref*) { OnShareButtonPressed(); });
    m_pShareButton->setName("ShareButton");
    m_pShareButton->setPosition(at(521.5f, 748.f));
    m_pShareButton->setScale(0.6f);
    if (Sprite* icon = Sprite::create("Share_Icon.png")) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setPosition(Vec2(93.f - icon->getContentSize().width / 2.f, 16.f));
        m_pShareButton->addCustomChild(icon, 1);
    }
    // Stays hidden until a win has been captured; afterCaptureScreenShot shows it and
    // setRollEnable(true) hides it again.
    m_pShareButton->setVisible(false);
    m_pShareButton->setEnabled(false);

    m_pStartButton = bigButton(tr("Start") + " X" + std::to_string(me_iMiniRollCount), 50.f,
                               [this](Ref*) { OnStartButtonPressed(); });
    // The caption is found by the name bigButton gives it. It changes between Start and Stop, and
    // setStartText copes with a null here.
    m_pStartText = dynamic_cast<Label*>(m_pStartButton->getChildByName("ButtonText"));
    m_pStartButton->setName("StartButton");
    m_pStartButton->setPosition(at(384.f, 288.f));
    m_pStartButton->setScaleX(0.67f);
    m_pStartButton->setScaleY(0.7f);
    m_pStartButton->setTag(2);

    m_pTimerPlate = addSprite("RedBigButton_N.png", 384.f, 353.f, 1);
    if (m_pTimerPlate == nullptr) {
        // An empty sprite stands in when the picture can't be loaded, since the plate is used
        // later without a null check.
        m_pTimerPlate = Sprite::create();
        addChild(m_pTimerPlate, 1);
    }
    m_pTimerPlate->setColor(kRed);
    m_pTimerPlate->setScaleX(0.57f);
    m_pTimerPlate->setScaleY(0.6f);
    m_pWaitText = systemLabel(tr("NextRoll") + " " + PopUpText::clock(0), 34.f, Size(0.f, 150.f));
    m_pWaitText->setName("WaitText");
    const Size plate = m_pTimerPlate->getContentSize();
    m_pWaitText->setPosition(Vec2(plate.width / 2.f, plate.height / 2.f + 3.f));
    // As a child of the plate the text is shown, hidden and scaled together with it.
    m_pTimerPlate->addChild(m_pWaitText, 2);

    m_pFreeRollButton = bigButton(tr("FreeRoll"), 40.f, [this](Ref* s) { OnFreeRollButtonPressed(s); });
    m_pFreeRollButton->setName("FreeRollButton");
    m_pFreeRollButton->setPosition(at(384.f, 270.f));
    m_pFreeRollButton->setScaleX(0.57f);
    m_pFreeRollButton->setScaleY(0.6f);
    m_pFreeRollButton->setTag(2);

    MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
    Menu* menu = Menu::create(m_pStartButton, m_pFreeRollButton, m_pShareButton, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);

    if (coinVariant() > 1) {
        // Shares its callback with the free-roll button; tag 3 is what tells
        // OnFreeRollButtonPressed that the prize is to be doubled.
        m_pDoubleButton = bigButton(tr("WatchVideo"), 40.f, [this](Ref* s) { OnFreeRollButtonPressed(s); });
        m_pDoubleButton->setName("DoubleButton");
        m_pDoubleButton->setPosition(at(384.f, 270.f));
        m_pDoubleButton->setScaleX(0.57f);
        m_pDoubleButton->setScaleY(0.6f);
        m_pDoubleButton->setTag(3);
        const Size s = m_pDoubleButton->getContentSize();
        Sprite* icon = Sprite::create("WatchVideoIcon.png");
        if (icon != nullptr) {
            icon->setAnchorPoint(Vec2(0.5f, 0.f));
            icon->setPosition(Vec2(20.f + icon->getContentSize().width / 2.f, 17.f));
            m_pDoubleButton->addCustomChild(icon, 2);
        }
        m_pRewardIcon = addDoubleRewardBadge(m_pDoubleButton, Vec2(s.width + 5.f, s.height / 2.f + 5.f));
        fitCaptionBesideIcon(dynamic_cast<Label*>(m_pDoubleButton->getChildByName("ButtonText")), icon, 6.f,
                             m_pRewardIcon);
        m_pDoubleButton->setVisible(false);
        m_pDoubleButton->setEnabled(false);
        menu->addChild(m_pDoubleButton);
    }

    listen("PurchaseSucceed", [this]() { OnPurchaseSucceed(); });
    listen("PurchaseFailed", [this]() { OnPurchaseFailed(); });
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
    // With no roll in hand this shows the timer plate and leaves the free-roll button as built,
    // visible and enabled, so the card opens on the wait with the video offer under it.
    setRollEnable(me_iMiniRollCount >= 1);
}

MiniRollPopUp::~MiniRollPopUp() {
    // Gone in the middle of a spin: the roll no longer runs, and its ticking
    // must not go on.
    if (me_bIsMiniRollStart) {
        me_bIsMiniRollStart = false;
        AudioEngine::getInstance()->stopAllEffects();
    }
}

// The caption is attached before it is fitted, because the fitting measures it against its parent.
// Its name lets callers fetch it again to change or refit it.
CMenuItemImage* MiniRollPopUp::bigButton(const std::string& text, float fontSize,
                                         const std::function<void(Ref*)>& cb) {
    CMenuItemImage* button = getButtonMade(cb);
    const Size s = button->getContentSize();
    Label* label = systemLabel(text, fontSize, Size(0.f, 150.f));
    label->setName("ButtonText");
    label->setColor(Color3B::WHITE);
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 3.f));
    button->addCustomChild(label, 2);
    fitLabelToParent(label, kButtonRimMargin);
    return button;
}

// Returns a bar even when the picture is missing, as the blinking and the prize animation use the
// rows without checking them.
Sprite* MiniRollPopUp::rowBar(float y) {
    Sprite* bar = addSprite("particle.png", 384.f, y, 1);
    if (bar == nullptr) {
        bar = Sprite::create();
        addChild(bar, 1);
    }
    bar->setColor(kBar);
    bar->setScaleX(6.39f);
    bar->setScaleY(0.8125f);
    return bar;
}

// Takes layout coordinates and puts the amount, anchored at its left edge, 26 units right of the
// coin's centre: for the jackpot row the coin sits at 498 and the number starts at 524.
void MiniRollPopUp::addPrizeItems(const Vec2& p, int amount) {
    if (Sprite* coin = addSprite("Zandri.png", p.x, p.y, 1)) coin->setScale(0.5f);
    Label* label = ttfLabel(std::to_string(amount), 20.f);
    label->setAnchorPoint(Vec2(0.f, 0.5f));
    label->setPosition(at(p.x + 26.f, p.y));
    addChild(label, 1);
}

CMenuItemImage* MiniRollPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big().withOffset(-6.f).withTaggedInlay(), callback);
}

CMenuItemImage* MiniRollPopUp::getButtonMadeSmallest(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::square(), callback);
}

void MiniRollPopUp::doScaleAnimation(Node* button, float sx, float sy) { pulse(button, sx, sy, 0.5f, 0.f); }

void MiniRollPopUp::stopButtonScaleAnimation(Node* button, float sx, float sy) { stopPulse(button, sx, sy); }

void MiniRollPopUp::setStartText(const std::string& text, const Color3B& colour) {
    if (m_pStartText == nullptr) return;
    m_pStartText->setString(text);
    m_pStartText->setColor(colour);
}

// Shows the stored count and changes nothing else; callers set me_iMiniRollCount first. Three
// rolls read as "X3" after the translated word for Start, with or without a space before the X.
void MiniRollPopUp::rollsInHand(bool plainX) {
    setStartText(tr("Start") + (plainX ? "X" : " X") + std::to_string(me_iMiniRollCount), kGreen);
}

// ---- the roll --------------------------------------------------------------------------

void MiniRollPopUp::OnStartButtonPressed() {
    // Set once the close button is pressed; from then on no roll may start.
    if (m_bIsButtonPressed) return;
    // The analytics event goes out for the first press only, however many rolls are played on this
    // card.
    if (!m_bPressedOnce) {
        m_bPressedOnce = true;
        bridge()->PostFirBaseAnalyticsEvents("GetFreeZandri", "Actions", "MiniRoll", "Source", me_strLoaction, "",
                                             "", "", 0, "", 0, "", 0, "", 0, "", 0, 0, false);
    }
    me_bIsMiniRollStart = !me_bIsMiniRollStart;
    m_iPresses += 1;
    // Odd presses start a roll and even ones stop it. The automatic stop in OnUpdateFrame comes
    // through here as well, so the press count and me_bIsMiniRollStart stay in step.
    if (m_iPresses % 2 == 1) {
        // The roll is paid for at the start and not at the stop, so leaving in mid-spin doesn't
        // give it back.
        me_iMiniRollCount = std::max(0, me_iMiniRollCount - 1);
        if (m_pVeil != nullptr) {
            Sprite* veil = m_pVeil;
            // The veil is removed only after the fade of 0.2 seconds, by RemoveAlphaBg, which also
            // clears the pointer so that later rolls skip this.
            veil->runAction(Sequence::create(FadeOut::create(0.2f), CallFunc::create([this]() { RemoveAlphaBg(); }),
                                             nullptr));
        }
        store()->setIntegerForKey("MiniRollCount", me_iMiniRollCount);
        if (me_iMiniRollCount == 0) {
            // The wait starts from here too, so that a roll abandoned before
            // its end still brings the free roll back.
            store()->setStringForKey("MiniRollStartTime", Clock::ctimeText(Clock::now()));
        }
        // A roll taken is gone even if the app is killed next.
        store()->flushNow();
        // Looped, so it ticks until the stop or the destructor silences it.
        if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_stop_watch.mp3", true);
        setStartText(tr("Stop"), Color3B::WHITE);
        // Both are reset together: the step left from the last roll would otherwise apply to the
        // first frame of this one.
        m_iCounter = 0;
        m_iStep = 1;
        UpdateRollCount();
        PlayerController::sharedController()->sendMiniRollButtonCounter("start");
        return;
    }
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    if (m_pStartButton->getActionByTag(1) != nullptr) stopButtonScaleAnimation(m_pStartButton, 0.57f, 0.6f);
    if (m_pTitle->getActionByTag(1) != nullptr) {
        m_pTitle->stopActionByTag(1);
        m_pTitle->setScale(1.f);
    }
    // Disabled before the prize is worked out, so that no new roll can reset the counter while the
    // rows still blink. setRollEnable(true) enables it again.
    m_pStartButton->setEnabled(false);
    CheckForPrize();
    PlayerController::sharedController()->sendMiniRollButtonCounter("end");
}

void MiniRollPopUp::OnUpdateFrame(float dt) {
    // The wait is looked at only while no roll runs and none is left. m_fTick gathers the frame
    // times, so the stored time is read and compared now and then and not in each frame.
    if (!me_bIsMiniRollStart && me_iMiniRollCount == 0) {
        m_fTick.add(dt);
        if (m_fTick.takeWhole() > 0) {
            ShowTimer();
        }
    }
    // In the tutorial the button starts to pulse at 900, shortly before the prize numbers, as a
    // cue to press. Clearing the flag first keeps the pulse from being started again each frame.
    if (m_bTutorial && m_iCounter > 899) {
        m_bTutorial = false;
        doScaleAnimation(m_pStartButton, 0.57f, 0.6f);
    }
    if (me_bIsMiniRollStart) {
        // A roll nobody stops ends by itself on the frame after 1050, which lies outside the prize
        // ranges and so counts as a miss.
        if (m_iCounter > 1049) {
            OnStartButtonPressed();
        } else {
            m_iCounter += m_iStep;
            // The step is 1 below 300, 2 from 300, 3 from 600 and 1 again from 900. Starting at 0,
            // the count lands exactly on 300, 600 and 900 after 300, 450 and 550 frames, then
            // passes through every number up to 1050, so each prize number can be hit; 1000 comes
            // on frame 650. Other steps or limits could jump over it.
            const int q = m_iCounter / 300;
            m_iStep = q < 3 ? 1 + q : 1;
            UpdateRollCount();
        }
    }
    // Half a second after a failed video or purchase the free-roll button is enabled again. The
    // time is set back to zero so that the next failure waits in full too.
    if (m_bReEnablePending) {
        m_fReEnable += dt;
        if (m_fReEnable >= 0.5f) {
            m_bReEnablePending = false;
            m_fReEnable = 0.f;
            m_pFreeRollButton->setEnabled(true);
            me_bIsPopUpCanRemove = true;
        }
    }
}

void MiniRollPopUp::UpdateRollCount() {
    char text[16];
    // Pads to four digits so the width hardly changes while counting: 7 shows as 0007. The highest
    // count is 1050, well within the buffer.
    std::snprintf(text, sizeof text, "%04d", m_iCounter);
    m_pCounterText->setString(text);
}

// Pays for the number the counter stands on. The doubled call pays the same amount a second time,
// so a jackpot comes to 250 + 250 = 500. It also announces the new balance itself, while for the
// plain call CheckForPrize does that. A number outside the ranges pays nothing.
void MiniRollPopUp::grantPrize(bool doubled) {
    const int v = m_iCounter;
    const bool jackpot = v == 1000;
    const bool hundred = (v >= 996 && v <= 999) || (v >= 1001 && v <= 1004);
    const bool hints = (v >= 990 && v <= 995) || (v >= 1005 && v <= 1010);
    PlayerController* wallet = PlayerController::sharedController();
    const CoinRewardType coinReason = doubled ? COIN_REWARD_REWARD_VIDEO : COIN_REWARD_MINI_ROLL;
    if (jackpot || hundred) {
        const int coins = jackpot ? 250 : 100;
        // The doubled 100 rises from the jackpot row as the doubled jackpot does.
        const bool fromJackpotRow = jackpot || doubled;
        Sprite* bar = fromJackpotRow ? m_pJackpotBar : m_pCoinBar;
        // The rises bring all prizes to one height: 552 + 94, 490 + 156 and, for the hints below,
        // 428 + 218 each make 646, level with the Prizes heading. A row that is moved needs its
        // rise changed by the same amount.
        const float rise = fromJackpotRow ? 94.f : 156.f;
        // The offset turns the bar's position back into layout coordinates, because
        // doPrizeAddUpAnimation passes what it gets through at() once more.
        doPrizeAddUpAnimation(bar->getPosition() + Vec2(384.f, 512.f), 0.5f, true, "+" + std::to_string(coins), rise);
        wallet->addCoins(coins, coinReason, eGame_None);
        if (doubled) dispatch("UpdateCoins");
    } else if (hints) {
        // The badge on the double button then shows a hint, the prize that a video would pay
        // again.
        changeRewardTexture("RewardHint.png");
        doPrizeAddUpAnimation(m_pHintBar->getPosition() + Vec2(384.f, 512.f), 0.5f, false, "+2 " + tr("FreeHint"), 218.f);
        wallet->addHints(2, doubled ? HINT_REWARD_REWARD_VIDEO : HINT_REWARD_MINI_ROLL, doubled ? "mini_roll" : "");
        if (doubled) dispatch("UpdateHints");
    }
}

void MiniRollPopUp::CheckForPrize() {
    // Has to be zero before the blinks below start, since setAnimationComplete counts their
    // endings to know when the result is over.
    m_iCompletions = 0;
    // Examples: 1000 is the jackpot, 1003 pays 100 coins, 1005 pays two hints, 989 and 1011 pay
    // nothing.
    const int v = m_iCounter;
    InterfaceManager* b = bridge();
    AchievementManager* achievements = AchievementManager::getInstance();
    if (v == 1000) {
        // Set before the blink ends: setAnimationComplete reads it to know whether to wait for one
        // blink or three.
        m_bWon = true;
        me_iJackpotsWon += 1;
        doBlinkAnimation(m_pJackpotBar, kGold, kBar);
        changeRewardTexture("Zandri.png");
        grantPrize(false);
        store()->setIntegerForKey("JackpotsWon", me_iJackpotsWon);
        store()->flush();
        b->PostAnalyticsEvents("Coins", "Miniroll", "FreeZandri", 0);
        b->PostAnalyticsEvents("Miniroll", "Stop", "Prize1", 0);
        achievements->OnAchievementUpdate("Jackpot", 1);
        achievements->OnAchievementUpdate("Coins", 250);
        achievements->CheckAllAchievementsComplete();
    } else if ((v >= 996 && v <= 999) || (v >= 1001 && v <= 1004)) {
        m_bWon = true;
        doBlinkAnimation(m_pCoinBar, kGold, kBar);
        changeRewardTexture("Zandri.png");
        grantPrize(false);
        b->PostAnalyticsEvents("Coins", "Miniroll", "FreeZandri", 0);
        b->PostAnalyticsEvents("Miniroll", "Stop", "Prize2", 0);
        achievements->OnAchievementUpdate("Coins", 100);
        achievements->CheckAllAchievementsComplete();
    } else if ((v >= 990 && v <= 995) || (v >= 1005 && v <= 1010)) {
        m_bWon = true;
        grantPrize(false);
        doBlinkAnimation(m_pHintBar, kGold, kBar);
        b->PostAnalyticsEvents("Miniroll", "Stop", "Prize3", 0);
    } else {
        b->PostAnalyticsEvents("Miniroll", "Stop", "NoPrize", 0);
        if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_wrong_answer.mp3");
        if (me_bVibration) Device::vibrate(0.5f);
        m_bWon = false;
        // A miss blinks all three rows, and the card moves on only after the third has ended; a
        // row left out here would leave it waiting with the start button disabled.
        doBlinkAnimation(m_pJackpotBar, kRed, kBar);
        doBlinkAnimation(m_pCoinBar, kRed, kBar);
        doBlinkAnimation(m_pHintBar, kRed, kBar);
        // Leaves before the winning sound and the balance updates.
        return;
    }
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_level_up.mp3");
    dispatch("UpdateCoins");
    dispatch("UpdateHints");
}

// Floats the prize up from the given layout position. The scale sets both the coin and the text:
// 0.5 gives a font size of 40.
void MiniRollPopUp::doPrizeAddUpAnimation(const Vec2& position, float scale, bool withCoin, const std::string& text,
                                          float rise) {
    Sprite* coin = Sprite::create("Zandri.png");
    if (coin == nullptr) coin = Sprite::create();
    coin->setScale(scale);
    coin->setPosition(at(position.x, position.y));
    addChild(coin, 1);
    Label* label = systemLabel(text, scale * 80.f);
    label->setName("PrizeText");
    // Moves the text left until it ends where the coin begins. With a coin 80 wide at scale 0.5
    // and a text 100 wide, its centre goes 50 + 20 = 70 left, so it covers -120 to -20 and the
    // coin -20 to 20.
    float x = position.x - label->getContentSize().width / 2.f - coin->getContentSize().width * scale / 2.f;
    if (!withCoin) {
        coin->setVisible(false);
        x = position.x;
    }
    label->setPosition(at(x, position.y));
    addChild(label, 1);
    // Builds separate actions for each node, from that node's own position; an action can't be
    // shared between two. After 3 seconds in all the node removes itself.
    auto rising = [rise](Node* node) {
        node->runAction(Sequence::create(MoveTo::create(1.5f, node->getPosition() + Vec2(0.f, rise)),
                                         FadeOut::create(1.25f), DelayTime::create(0.25f), RemoveSelf::create(),
                                         nullptr));
    };
    if (withCoin) rising(coin);
    rising(label);
}

// Three blinks of a quarter second each, ending on c2. Every call leads to one call of
// setAnimationComplete, so the number of rows blinked matters there.
void MiniRollPopUp::doBlinkAnimation(Sprite* bar, const Color3B& c1, const Color3B& c2) {
    auto once = Sequence::create(TintTo::create(0.125f, c1), TintTo::create(0.125f, c2), nullptr);
    bar->runAction(Sequence::create(Repeat::create(once, 3), CallFunc::create([this]() { setAnimationComplete(); }),
                                    nullptr));
}

void MiniRollPopUp::changeRewardTexture(const std::string& picture) {
    if (coinVariant() > 1 && m_pRewardIcon != nullptr) m_pRewardIcon->setTexture(picture);
}

void MiniRollPopUp::setAnimationComplete() {
    m_iCompletions += 1;
    // A win blinks one row and goes on at its first ending. A miss blinks three: endings 1 and 2
    // return here, and the third goes on.
    if (m_iCompletions == 1 && m_bWon) {
        CaptureScreenShot();
    } else if (!(m_iCompletions == 3 && !m_bWon)) {
        return;
    }
    if (me_iMiniRollCount > 0) {
        rollsInHand(false);
        setRollEnable(true);
        return;
    }
    // Overwrites the time stored when the last roll began, so the wait counts in full from the end
    // of the roll.
    store()->setStringForKey("MiniRollStartTime", Clock::ctimeText(Clock::now()));
    store()->flush();
    // After a win the double offer takes the place of the free roll. After a miss, or without that
    // variant, the free roll is offered straight away.
    if (coinVariant() > 1 && m_bWon && m_pDoubleButton != nullptr) {
        showWatchVideoButton(false);
        m_pFreeRollButton->setEnabled(false);
        m_pFreeRollButton->setVisible(false);
    } else {
        setRollEnable(false);
        m_pFreeRollButton->setEnabled(true);
        m_pFreeRollButton->setVisible(true);
    }
    bridge()->ShowNotification(2, 2, tr("MinirollAvailableNotification"));
}

// Switches between the start button and the timer plate. Disabling leaves the free-roll button
// alone, so a caller that wants it must show it. The double button is hidden either way, which
// ends an offer not taken; only showWatchVideoButton brings it up.
void MiniRollPopUp::setRollEnable(bool enable) {
    m_pStartButton->setVisible(enable);
    m_pStartButton->setEnabled(enable);
    m_pTimerPlate->setVisible(!enable);
    if (enable) {
        m_pFreeRollButton->setVisible(false);
        m_pFreeRollButton->setEnabled(false);
        m_pShareButton->setVisible(false);
        m_pShareButton->setEnabled(false);
    }
    if (m_pDoubleButton != nullptr) {
        m_pDoubleButton->setVisible(false);
        m_pDoubleButton->setEnabled(false);
    }
}

// The wait goes on under this offer: when it runs out, ShowTimer calls setRollEnable(true) and the
// double button gives way to the start button.
void MiniRollPopUp::showWatchVideoButton(bool /*show*/) {
    m_pStartButton->setVisible(false);
    m_pStartButton->setEnabled(false);
    m_pTimerPlate->setVisible(true);
    m_pFreeRollButton->setVisible(false);
    m_pFreeRollButton->setEnabled(false);
    if (m_pDoubleButton != nullptr) {
        m_pDoubleButton->setVisible(true);
        m_pDoubleButton->setEnabled(true);
    }
}

void MiniRollPopUp::ShowTimer() {
    // Without a readable start the wait cannot be measured: the roll is due.
    m_tStart = StoredTime::read("MiniRollStartTime", StoredTime::kLongAgo);
    m_tNow = Clock::now();
    const double elapsed = difftime(m_tNow, m_tStart);
    if (elapsed > m_dWait) {
        // Sets one roll however long the wait has been over. A count above zero also stops
        // OnUpdateFrame from calling here again.
        me_iMiniRollCount = 1;
        storeRolls();
        setStartText(tr("Start") + "X1", m_pStartText != nullptr ? m_pStartText->getColor() : Color3B::WHITE);
        setRollEnable(true);
        return;
    }
    // Whole seconds only: with a wait of 600 and 45 elapsed, 555 remain. In the very first second,
    // with nothing elapsed, the text is left as it was.
    m_fRemaining = static_cast<float>(m_dWait - static_cast<double>(static_cast<long long>(elapsed)));
    if (elapsed != 0 && m_fRemaining >= 0.f) UpdateTimer();
}

void MiniRollPopUp::UpdateTimer() {
    m_pWaitText->setString(tr("NextRoll") + " " + PopUpText::clock(static_cast<long long>(m_fRemaining)));
}

void MiniRollPopUp::RemoveAlphaBg() {
    if (m_pVeil == nullptr) return;
    m_pVeil->removeFromParentAndCleanup(true);
    // Cleared because the removal may free the sprite, and OnStartButtonPressed tests this pointer
    // before each fade.
    m_pVeil = nullptr;
}

// ---- offers and sharing ----------------------------------------------------------------

void MiniRollPopUp::OnFreeRollButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    // The video's result arrives later through an event that doesn't say which button asked, so
    // the choice is kept here until then.
    if (node != nullptr && node->getTag() == 3) m_bDoubleRequested = true;
    me_bIsPopUpCanRemove = true;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnMiniRoll", 0);
    requestVideo();
}

void MiniRollPopUp::OnVideoAdsSucceed() {
    // Goes on only if takeVideoResult accepts the result, so that an event meant for another
    // request pays nothing here.
    if (!takeVideoResult()) return;
    if (m_bDoubleRequested) {
        // Reads the counter of the last roll, still unchanged. The setRollEnable call after it
        // hides the double button, so a prize is doubled once.
        grantPrize(true);
        setRollEnable(false);
        m_pFreeRollButton->setEnabled(true);
        m_pFreeRollButton->setVisible(true);
    } else {
        // A free roll gives one roll in hand, and never takes any away.
        me_iMiniRollCount = std::max(me_iMiniRollCount, 1);
        storeRolls();
        rollsInHand(false);
        me_bIsPopUpCanRemove = true;
        setRollEnable(true);
    }
    // OnFreeRollButtonPressed only ever sets this flag; left standing, it would turn the next free
    // roll into another doubled prize.
    m_bDoubleRequested = false;
}

// When the doubling video fails, the plain free-roll button takes the place of the double button,
// so that offer is not made twice for one prize.
void MiniRollPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    if (m_pDoubleButton != nullptr) {
        m_pDoubleButton->setVisible(false);
        m_pDoubleButton->setEnabled(false);
    }
    m_pFreeRollButton->setVisible(m_bDoubleRequested);
    m_pFreeRollButton->setEnabled(m_bDoubleRequested);
    m_bDoubleRequested = false;
    m_bReEnablePending = true;
}

void MiniRollPopUp::OnPurchaseSucceed() {
    const EconomyProduct* product = PurchaseCredit::lastCredited();
    // The event comes for any product, so only a purchase of rolls is shown. Adding rolls here
    // would count them twice.
    if (m_bIsButtonPressed || product == nullptr || product->kind != EconomyProduct::Rolls) return;
    // The rolls are in hand already (PurchaseCredit); show them.
    rollsInHand(false);
    setRollEnable(true);
    me_bIsPopUpCanRemove = true;
}

void MiniRollPopUp::OnPurchaseFailed() {
    // Failures of other products carry another id and leave this card as it is.
    if (bridge()->m_strProductId != "MiniRollPurchaseFailed") return;
    m_bReEnablePending = true;
    me_bIsPopUpCanRemove = true;
}

void MiniRollPopUp::CaptureScreenShot() {
    // The report may come after the card is gone, when `this` no longer points to anything; the
    // watch is checked before the card is touched.
    Device::captureScreen([this, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
            if (!alive.expired()) afterCaptureScreenShot(ok, path);
        },
                          "screenshot.png");
}

// The outcome and the path are not needed: OnShareButtonPressed sends only a text, so sharing is
// offered whatever the capture reports.
void MiniRollPopUp::afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {
    m_pShareButton->setVisible(true);
    m_pShareButton->setEnabled(true);
}

void MiniRollPopUp::OnShareButtonPressed() {
    PlayerController::sharedController()->sendMiniRollButtonCounter("share");
    // Each press is counted above, but the message goes out once per card; the constructor clears
    // the flag.
    if (me_bShareButtonClick) return;
    bridge()->PostAnalyticsEvents("Share", me_Language, me_LanguageLevel, 0);
    me_bShareButtonClick = true;
    bridge()->messageSend("com.whatsapp", "welcome to Zandri");
}

void MiniRollPopUp::OnButtonPressed(Ref* sender) {
    // The card can't be closed during a spin, nor twice. Once tag 1 sets m_bIsButtonPressed, the
    // start and free-roll buttons ignore presses as well.
    if (m_bIsButtonPressed || me_bIsMiniRollStart) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node != nullptr && node->getTag() == 1) {
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    } else {
        m_ResultName = "None";
    }
    reportWithoutClosing(m_ResultName);
}
