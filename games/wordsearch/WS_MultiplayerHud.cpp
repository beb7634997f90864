/*
 * Runs one word-search match against a simulated opponent, from the layout to the result card and
 * back to the menu. OnUpdateFrame drains the word bar, counts seconds and lets
 * WS_PlayerOpponentManager answer, leave or react to a lost network. Answers from both sides and
 * timeouts feed one word count, and the eleventh word ends the match. Points live in the store, so
 * they are written before the labels are redrawn. The game state is the switch: the opponent is
 * consulted only under Playing, and its shutter screens set RoundOver until resumeGamePlay.
 */
#include "games/wordsearch/WS_MultiplayerHud.h"

#include <cstdio>

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "common/ShutterAnimation.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/EventDispatcher.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/Transition.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/shared_word/TauntPanel.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_MenuScene.h"
#include "games/wordsearch/WS_MultiPlayer.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
UserDefault* store() { return games::store(); }
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }
eGameState state() { return GameManager::getInstance()->getGameState(); }
float T(float y) { return wordsearch::respectiveHeight(y); }
// Timed-out words count towards these 11 as well. The number is odd, so a match in which every
// word is answered cannot end level, but one with a timeout can, for example 5 to 5.
constexpr int kMatchWords = 11;
constexpr int kAvatars = 12;

// Adds one to a stored counter and returns the new value. It does not flush; answeredbyPlayer does
// that itself after the call.
int bump(const char* key) {
    const int value = store()->getIntegerForKey(key) + 1;
    store()->setIntegerForKey(key, value);
    return value;
}

// A profile picture from the known set only: a stored name or number that
// is not one of the avatars shows the first.
std::string avatarPicture(int number) {
    // Valid numbers are 1 to 12, so 0 and 13 both give Avatar1.png.
    if (number < 1 || number > kAvatars) number = 1;
    return "Avatar" + std::to_string(number) + ".png";
}
// The stored name has to match a generated name exactly: "Avatar3.png" is used as it stands, while
// an empty string or "Avatar13.png" falls back to the first picture.
std::string playerAvatarPicture() {
    const std::string stored = store()->getStringForKey("playerAvatarName");
    for (int i = 1; i <= kAvatars; ++i)
        if (stored == avatarPicture(i)) return stored;
    return avatarPicture(1);
}
}  // namespace

// ---------------------------------------------------------------------------
// Scene


// ---------------------------------------------------------------------------
// HUD

float WS_MultiplayerHud::getRespectiveHeight(float y) { return T(y); }

// Builds the parts in the order they depend on each other. The taunt panel and the cross count
// must exist before buildLayout, which hands the panel its button and draws the crosses. Play
// itself starts a second later in startGame; until then m_bTimerRunning holds OnUpdateFrame back.
WS_MultiplayerHud::WS_MultiplayerHud() {
    init();
    setName("WS_MultiplayerHud");
    wordsearch::breadcrumb("WS_MultiplayerHud", "Constructor");
    me_strLoaction = "WordSearchMultiplayer";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    m_pPopUpManager = WS_PopUpManager::create(this, WS_ScreenType_Multiplayer);
    addChild(m_pPopUpManager, 5);
    m_iPlayerCrosses = store()->getIntegerForKey("WRONG_CONDITION");
    // The back key ends up in the same onBack as the button on screen, so both share one two-press
    // rule.
    games::listenToKeys(this, [](int) {}, [this](int code) {
        if (code == static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) onBack();
    });
    m_pTaunts = std::make_unique<TauntPanel>(this, T(140.f));
    // Created with new and autoreleased, so after addChild the layer's child list is what keeps
    // the shutter alive.
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    m_pResult = std::make_unique<MatchResultCard>(this);
    buildLayout();
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] { startGame(); })));
}

// The card and the taunt panel were built around this layer, so they are taken down first, while
// the layer and its children still exist. The opponent was made with new in setGameLayer, and this
// release gives that reference back.
WS_MultiplayerHud::~WS_MultiplayerHud() {
    wordsearch::breadcrumb("WS_MultiplayerHud", "Destructor");
    if (m_pResult) m_pResult->remove();
    m_pTaunts.reset();
    if (m_pOpponent != nullptr) m_pOpponent->release();
    m_pOpponent = nullptr;
    removeAllChildrenWithCleanup(true);
}

// Drops the listeners of the layer and its children as soon as the way out begins, so that a key
// or touch during the transition cannot reach a match that is being left.
void WS_MultiplayerHud::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// Builds the whole screen once. Heights go through T and most vertical scales through me_fScaleY,
// while x positions are used as they are. Points, names, avatars, stake and crosses come from
// stored or global values, so these must be in place before the layer is constructed.
void WS_MultiplayerHud::buildLayout() {
    Sprite* bar = games::picture("particle.png");
    bar->setColor(me_colorTopBar);
    bar->setScaleX(12.f);
    bar->setScaleY(2.5f * me_fScaleY);
    bar->setPosition(Vec2(384.f, T(958.f)));
    addChild(bar, 1);
    m_pWordBar = ProgressTimer::create(games::picture("WS_ProgressFill_Bar.png"));
    m_pWordBar->setName("WordTimerBar");
    m_pWordBar->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left and a change rate along x only make the bar shrink sideways towards
    // its left end.
    m_pWordBar->setMidpoint(Vec2(0.f, 0.f));
    m_pWordBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pWordBar->setPercentage(100.f);
    m_pWordBar->setPosition(Vec2(384.f, T(890.f)));
    m_pWordBar->setScaleY(0.55f * me_fScaleY);
    addChild(m_pWordBar, 2);

    // Makes a two-tone plate and returns the outer sprite, so that a label can be added to it as a
    // child. The x given is the left edge at scale 1; a plate with sx 1.3 grows from its centre
    // and so reaches 0.15 of its width further on both sides. The inner fill is a child and takes
    // on the outer scale.
    const auto plate = [this](float x, float y, float sx, const Color3B& inner) {
        Sprite* outer = games::picture("Coins_Back.png");
        outer->setPosition(Vec2(x + outer->getContentSize().width / 2.f, T(y)));
        outer->setScaleX(sx);
        outer->setScaleY(0.9f * me_fScaleY);
        addChild(outer, 1);
        Sprite* fill = games::picture("Coins_Back.png");
        fill->setScaleX(0.96f);
        fill->setScaleY(0.8f);
        fill->setColor(inner);
        fill->setPosition(Vec2(outer->getContentSize().width / 2.f, outer->getContentSize().height / 2.f));
        outer->addChild(fill, 1);
        return outer;
    };
    m_pPlayerFrame = games::picture("ProfileBg.png");
    m_pPlayerFrame->setPosition(Vec2(5.f + m_pPlayerFrame->getContentSize().width / 2.f, T(822.f)));
    m_pPlayerFrame->setScaleY(me_fScaleY);
    addChild(m_pPlayerFrame, 2);
    Sprite* playerAvatar = games::picture(playerAvatarPicture());
    playerAvatar->setScale(0.6f * me_fScaleY);
    playerAvatar->setPosition(Vec2(m_pPlayerFrame->getContentSize().width / 2.f, m_pPlayerFrame->getContentSize().height / 2.f));
    m_pPlayerFrame->addChild(playerAvatar, 1);
    plate(50.f, 845.f, 1.3f, Color3B(142, 52, 85));
    // Each name keeps to the part of its plate the player sees: between the
    // picture's frame and the taunt button, or the word box and the
    // opponent's frame; a long one is drawn smaller.
    Label* name = games::systemLabel(me_ProfileName, kMatchNameSize, Size(92, 50));
    name->setOverflow(Label::Overflow::SHRINK);
    name->setName("PlayerName");
    name->setColor(Color3B::WHITE);
    name->setPosition(Vec2(163.f, T(845.f)));
    name->setScaleY(me_fScaleY);
    addChild(name, 1);
    Sprite* playerPoints = plate(45.f, 795.f, 1.f, Color3B(151, 49, 194));
    // Starts from the stored points, not from zero; leave is what sets them back after a match.
    m_pPlayerPoints = games::ttfLabel(std::to_string(store()->getIntegerForKey("PlayerWins")), 30);
    m_pPlayerPoints->setName("PlayerPoints");
    m_pPlayerPoints->setColor(Color3B::WHITE);
    // A child of the plate, so the position is in the plate's own coordinates, 15 to the right of
    // its middle. The opponent's label mirrors this with 15 to the left.
    m_pPlayerPoints->setPosition(Vec2(playerPoints->getContentSize().width / 2.f + 15.f, playerPoints->getContentSize().height / 2.f));
    playerPoints->addChild(m_pPlayerPoints, 2);

    m_pOpponentFrame = games::picture("ProfileBg.png");
    m_pOpponentFrame->setPosition(Vec2(660.f + m_pOpponentFrame->getContentSize().width / 2.f, T(822.f)));
    m_pOpponentFrame->setScaleY(me_fScaleY);
    addChild(m_pOpponentFrame, 2);
    // The stored number goes through avatarPicture, so a number outside the set still gives a
    // picture that exists.
    Sprite* opponentAvatar = games::picture(avatarPicture(store()->getIntegerForKey("OpponentAvatarNumber")));
    opponentAvatar->setScale(0.6f);
    opponentAvatar->setPosition(Vec2(m_pOpponentFrame->getContentSize().width / 2.f, m_pOpponentFrame->getContentSize().height / 2.f));
    m_pOpponentFrame->addChild(opponentAvatar, 1);
    plate(556.f, 845.f, 1.3f, Color3B(64, 120, 44));
    Label* oname = games::systemLabel(store()->getStringForKey("OpponentName"), kMatchNameSize, Size(120, 50));
    fitPersonName(oname, 120.f);
    oname->setName("OpponentName");
    oname->setColor(Color3B::WHITE);
    edgeLightText(oname, 30, 70, 25);
    oname->setPosition(Vec2(593.f, T(845.f)));
    oname->setScaleY(me_fScaleY);
    addChild(oname, 1);
    Sprite* opponentPoints = plate(556.f, 795.f, 1.f, Color3B(30, 110, 190));
    m_pOpponentPoints = games::ttfLabel(std::to_string(store()->getIntegerForKey("OppoWins")), 30);
    m_pOpponentPoints->setName("OpponentPoints");
    m_pOpponentPoints->setColor(Color3B::WHITE);
    m_pOpponentPoints->setPosition(
        Vec2(opponentPoints->getContentSize().width / 2.f - 15.f, opponentPoints->getContentSize().height / 2.f));
    edgeInShadeOf(m_pOpponentPoints, Color3B(30, 110, 190));
    opponentPoints->addChild(m_pOpponentPoints, 2);

    m_pBackButton = games::backButton(T(968.f), [this] { backToMainMenu(); });
    // Stays off until startGame, so the match cannot be left by this button during the opening
    // second.
    m_pBackButton->setEnabled(false);
    Menu* backMenu = Menu::createWithItem(m_pBackButton);
    backMenu->setPosition(Vec2::ZERO);
    addChild(backMenu, 3);
    Label* versus = games::ttfLabel("VS", 35);
    // The sand top bar is light: a white sign on it did not read.
    versus->setColor(inkOn(me_colorTopBar));
    versus->setPosition(Vec2(385.f, T(995.f)));
    versus->setScaleY(me_fScaleY);
    addChild(versus, 2);
    Sprite* stake = games::picture("TimerBg.png");
    // A dark grey plate: the white amount on it reads.
    stake->setColor(Color3B(110, 110, 110));
    stake->setPosition(Vec2(385.f, T(940.f)));
    stake->setScaleY(me_fScaleY);
    addChild(stake, 1);
    const Size ss = stake->getContentSize();
    Sprite* fill = games::picture("TimerProgressFill.png");
    fill->setName("StakeFill");
    // The plate's grey, so the white amount on it can be read.
    fill->setColor(stake->getColor());
    fill->setPosition(Vec2(ss.width / 2.f, ss.height / 2.f));
    stake->addChild(fill);
    Label* win = games::ttfLabel(std::to_string(store()->getIntegerForKey("WinAmount")), 35);
    win->setName("WinAmount");
    win->setColor(Color3B::WHITE);
    // The amount and the coin sit at fractions of the plate's width, 0.34 and 0.81, so they keep
    // their places if the picture's size changes.
    win->setPosition(Vec2(0.34f * ss.width, ss.height / 2.f));
    stake->addChild(win, 2);
    Sprite* coin = games::picture("Zandri.png");
    coin->setScale(0.5f);
    coin->setPosition(Vec2(0.81f * ss.width, ss.height / 2.f));
    stake->addChild(coin);
    auto* taunt = MenuItemImage::create("tont.png", "tont2.png", [this](Ref*) { addTonts(); });
    taunt->setName("TauntButton");
    taunt->setPosition(Vec2(257.f, T(816.f)));
    taunt->setScaleX(1.2f);
    taunt->setScaleY(1.2f * me_fScaleY);
    m_pTauntButton = taunt;
    // The panel needs the button because setTontButtonsEnable switches it through the panel.
    m_pTaunts->setButton(taunt);
    Menu* tauntMenu = Menu::createWithItem(taunt);
    tauntMenu->setPosition(Vec2::ZERO);
    addChild(tauntMenu, 1);
    games::addMatchCrosses(this, m_iPlayerCrosses, 25.f, T(740.f));
    games::addMatchCrosses(this, store()->getIntegerForKey("OPPONENT_WRONG_CONDITION"), 650.f, T(740.f));
}

// Stores the board and, when the stored player state is 2, creates the opponent. The null test
// keeps a second call from making another one and losing the first reference. Without an opponent
// the match still runs, on the player's answers and timeouts alone.
void WS_MultiplayerHud::setGameLayer(WS_GameLayer* layer) {
    m_pGameLayer = layer;
    if (store()->getIntegerForKey("WS_PLAYER_STATE") == 2 && m_pOpponent == nullptr) {
        m_pOpponent = new WS_PlayerOpponentManager(this, layer);
        // Has to follow the construction: it draws the first countdown, without which the opponent
        // would have no proper waiting time.
        m_pOpponent->setAITime();
    }
}

void WS_MultiplayerHud::startGame() {
    // The start is delayed by a second, so a match that has already been decided must not be set
    // back to Playing.
    if (m_bMatchOver) return;
    m_pShutter->UpdateShutterMessage();
    setState(eGameState_Playing);
    setEnableUIButtons(true);
    m_bTimerRunning = true;
    m_pBackButton->setEnabled(true);
}

// Does the work of one frame. Seconds are collected from dt, and at most one is counted per frame,
// however long the frame was. The opponent comes last, because the timeout check before it may
// just have ended the match.
void WS_MultiplayerHud::OnUpdateFrame(float dt) {
    if (!m_bTimerRunning || m_bMatchOver) return;
    m_fSecondTimer.add(dt);
    // The bar runs on the frames' time (3.6 points a second, a word in
    // about 27.8 s), not on the frame count.
    m_pWordBar->setPercentage(m_pWordBar->getPercentage() - 3.6f * dt);
    // The bar moves with each frame but is tested for empty only here, once a second. It runs dry
    // after about 27.8 s, so the word is given up at the next whole second after that.
    if (m_fSecondTimer.takeWhole() > 0) {
        --m_iSeconds;
        if (m_pOpponent != nullptr) m_pOpponent->reduceAITime();
        UpdateTimer();
    }
    // After a first back press, two counted seconds without a second one disarm the exit, and the
    // next press starts over with the toast.
    if (m_bBackArmed) {
        m_fBackWindow.add(dt);
        if (m_fBackWindow.takeWhole() > 0) {
            if (++m_iBackTicks >= 2) {
                m_bBackArmed = false;
                m_iBackTicks = 0;
            }
        }
    }
    // The state test keeps the opponent silent behind the departure and offline shutters, since
    // both set RoundOver.
    if (m_pOpponent != nullptr && state() == eGameState_Playing && !m_bMatchOver) m_pOpponent->updateOpponentState(m_iSeconds);
}

void WS_MultiplayerHud::OnTouchBegan(const Vec2& /*point*/) {
    if (m_pTaunts) m_pTaunts->touchBegan();
}

void WS_MultiplayerHud::UpdateTimer() {
    if (m_pWordBar->getPercentage() > 0.f) return;
    // Refilled before the timeout is handled, so the next word starts with a full bar and the next
    // check does not time out again.
    m_pWordBar->setPercentage(100.f);
    TimeOutCondition();
    store()->setBoolForKey("ISFIRST", false);
    store()->setFloatForKey("LIFESCALEUPDATE", 0.f);
}

// Counts a word nobody solved: neither side gets a point, but it brings the match nearer its end.
// The result waits a second, while m_bMatchOver is set at once so that no answer can slip in
// between.
void WS_MultiplayerHud::TimeOutCondition() {
    ++m_iWordsDone;
    if (m_iWordsDone >= kMatchWords) {
        m_bMatchOver = true;
        setState(eGameState_RoundOver);
        runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] { GameCompleted(true); })));
        return;
    }
    if (WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr)
        list->showwordByWordForMultiplayer();
}

// Handles a word solved by the player. The point is stored before answerCompleted and UpdateCoins,
// because the labels are read back from the store. The word count comes last, since it may end the
// match or bring up the next word.
void WS_MultiplayerHud::answeredbyPlayer(float /*unused*/) {
    if (m_bMatchOver) return;
    setTontButtonsEnable(false);
    // Draws a new countdown, so the opponent does not answer the next word with time it had
    // already used on this one.
    if (m_pOpponent != nullptr) m_pOpponent->decideStartingTime();
    bump("PlayerWins");
    store()->flush();
    wordsearch::playSound("Sound/sfx_level_clear.mp3");
    answerCompleted(eAnsweredBy_Player);
    UpdateCoins();
    checkForTotalQueCount(false);
}

// Applies the effects of a solved word, but the two sides differ. For the player, answeredbyPlayer
// has the word counted afterwards; for the opponent the counting happens in here. In both cases
// the caller has already stored the point.
void WS_MultiplayerHud::answerCompleted(eAnsweredBy by) {
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    setTontButtonsEnable(false);
    const float p = store()->getFloatForKey("PLAYERSCALE"), o = store()->getFloatForKey("OPPONENTSCALE");
    if (by == eAnsweredBy_Player) {
        store()->setFloatForKey("LIFESCALEUPDATE", 0.1f);
        store()->flush();
        m_pWordBar->setPercentage(100.f);
        doCountAddUpAnimation(Vec2(m_pPlayerFrame->getPositionX(), m_pPlayerFrame->getPositionY() - 80.f), 80.f, 1, false);
        // Each solved word moves 10 from one side's scale to the other's, so their sum stays the
        // same. From the 50 and 50 that showResult writes, one word by the player gives 60 and 40.
        store()->setFloatForKey("PLAYERSCALE", p + 10.f);
        store()->setFloatForKey("OPPONENTSCALE", o - 10.f);
    } else if (by == eAnsweredBy_Opponent) {
        // Leaves before the scales, the flight and the word count, so an opponent's answer cannot
        // change a match that has been decided.
        if (m_bMatchOver) return;
        store()->setFloatForKey("PLAYERSCALE", p - 10.f);
        store()->setFloatForKey("OPPONENTSCALE", o + 10.f);
        doCountAddUpAnimation(Vec2(m_pOpponentFrame->getPositionX(), m_pOpponentFrame->getPositionY() - 80.f), 80.f, 1, false);
        checkForTotalQueCount(true);
        UpdateCoins();
    }
}

// Counts a solved word and then ends the match or moves on. On the last word the opponent's answer
// is still shown on the board before the result. The opponent's branch refills the bar here,
// whereas for the player answerCompleted has already done so.
void WS_MultiplayerHud::checkForTotalQueCount(bool byOpponent) {
    ++m_iWordsDone;
    WS_AnswerObjectManager* list = m_pGameLayer ? m_pGameLayer->getAnswerManagerObject() : nullptr;
    if (m_iWordsDone >= kMatchWords) {
        if (byOpponent && list != nullptr) list->showAnswerFromOpponent("");
        m_bMatchOver = true;
        setState(eGameState_RoundOver);
        runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] { GameCompleted(true); })));
        return;
    }
    // Without a board the word is still counted, but there is nothing to advance.
    if (list == nullptr) return;
    if (byOpponent) {
        m_pWordBar->setPercentage(100.f);
        list->showAnswerFromOpponent("");
        list->showwordByWordForMultiplayer();
    } else {
        list->showwordByWord(0);
    }
}

// Reads both numbers back from the store, so call it after the point has been written, not before.
void WS_MultiplayerHud::UpdateCoins() {
    m_pPlayerPoints->setString(std::to_string(store()->getIntegerForKey("PlayerWins")));
    m_pOpponentPoints->setString(std::to_string(store()->getIntegerForKey("OppoWins")));
}

void WS_MultiplayerHud::doCountAddUpAnimation(const Vec2& at, float distance, int amount, bool xp) {
    wordsearch::playSound("Sound/beep_oppo.mp3");
    games::CountUpStyle style;
    style.name = "PointFlight";
    games::countUp(this, at, distance, amount, xp, style);
}

void WS_MultiplayerHud::GameCompleted(bool unused) { AddGamecompletePopup(unused); }

void WS_MultiplayerHud::AddGamecompletePopup(bool /*unused*/) {
    // A draw is not a win. With 5 points each and one word timed out, 5 > 5 is false and the
    // player gets the losing card.
    const bool won = store()->getIntegerForKey("PlayerWins") > store()->getIntegerForKey("OppoWins");
    postEventForCompletion(won);
    if (won) {
        me_strLoaction = "WordSearchMultiplayer";
        // Twice the entry fee: with a fee of 25 the amount passed on is 50.
        games::postZandriEarned("WordSearchMultiplayer", 2 * store()->getIntegerForKey("BetEntryFee"));
    }
    showResult(won);
}

// Ends a match whose result does not come from the points: the caller says who won. It serves the
// player's quit, a lost network and an opponent who left.
void WS_MultiplayerHud::AddGamecompletePopupForNoInternetFromPly(bool won) {
    postEventForCompletion(won);
    showResult(won);
}

// Common end of a match. It stops the clock and the back button, then resets the crosses and the
// scales for the next match. The two point counts are left alone here, because the card still
// shows them; leave clears them later.
void WS_MultiplayerHud::showResult(bool won) {
    m_bMatchOver = true;
    m_bTimerRunning = false;
    m_pBackButton->setEnabled(false);
    setState(eGameState_RoundOver);
    store()->setIntegerForKey("WRONG_CONDITION", 0);
    store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 0);
    store()->setFloatForKey("PLAYERSCALE", 50.f);
    store()->setFloatForKey("OPPONENTSCALE", 50.f);
    store()->flush();
    // The card shows once per match: a forfeit and the eleventh word in
    // the same second still pay (or not) one result.
    m_pResult->show(won, store()->getIntegerForKey("PlayerWins"), store()->getIntegerForKey("OppoWins"),
                    [this] { popupcallBack(); }, [] {});
}

// A quit is reported as such whatever the value of won, because m_bQuit is tested first.
void WS_MultiplayerHud::postEventForCompletion(bool won) {
    postMatchCompletion("WordSearch_", m_bQuit ? "Quit    " : won ? "Win" : "Loose", store()->getIntegerForKey("BetEntryFee"),
                        won);
}

// The scene changes only once the card has finished hiding, as leave is its callback.
void WS_MultiplayerHud::popupcallBack() {
    m_pResult->hide([this] { leave(); });
}

void WS_MultiplayerHud::leave() {
    // The card's button and the back key can both lead here, and the flag keeps the scene from
    // being replaced twice.
    if (m_bLeaving) return;
    m_bLeaving = true;
    // Either branch clears both point counts and sets the same stored flag, so the next match does
    // not start with old points.
    if (m_pOpponent != nullptr)
        m_pOpponent->reinitializeStats();
    else {
        store()->setIntegerForKey("PlayerWins", 0);
        store()->setIntegerForKey("OppoWins", 0);
        store()->setBoolForKey("WS_READMULTIPLAYERDATA", true);
        store()->flush();
    }
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, WS_MenuScene::create()));
}

// Type and message go into the session first, because UpdateShutterMessage takes no argument and
// has to find them there. The callback may be null, which the departure and offline screens use
// when a timed step of their own carries on.
void WS_MultiplayerHud::closeShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg message) {
    setTontButtonsEnable(false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, callback);
}

void WS_MultiplayerHud::updateShutterMessage(eShutterOpponentMesg message) {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
}

// The message argument is not used: a caller that wants another text sets it beforehand through
// updateShutterMessage.
void WS_MultiplayerHud::openShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg /*message*/) {
    m_pTauntButton->setEnabled(true);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, callback);
}

// More than a button switch: it changes the game state as well. False sets RoundOver, which also
// stops the opponent, and leaves the back button as it was; true enables the button and resumes
// play.
void WS_MultiplayerHud::setEnableUIButtons(bool enabled) {
    if (enabled) {
        m_pBackButton->setEnabled(true);
        setState(eGameState_Playing);
    } else {
        setState(eGameState_RoundOver);
    }
}

void WS_MultiplayerHud::setTontButtonsEnable(bool enabled) {
    if (m_pTaunts) m_pTaunts->setButtonEnabled(enabled);
}

void WS_MultiplayerHud::addTonts() {
    if (m_pTaunts) m_pTaunts->open();
}

void WS_MultiplayerHud::TontsCallBack() {}

// Goes through onBack, so the button on screen also needs two presses to give up a running match.
void WS_MultiplayerHud::backToMainMenu() {
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    onBack();
}

// During play the first press only arms the exit and shows a toast; a second one within the window
// from OnUpdateFrame forfeits the match. Once the result card has entered and is not already
// leaving, a press closes it. In other cases, such as behind a closed shutter, it does nothing.
void WS_MultiplayerHud::onBack() {
    const eGameState s = state();
    if (s == eGameState_Playing && !m_bMatchOver) {
        if (m_bBackArmed) {
            // Set before the result is shown, because postEventForCompletion reads it to report a
            // quit instead of a loss.
            m_bQuit = true;
            setState(eGameState_RoundOver);
            AddGamecompletePopupForNoInternetFromPly(false);
        } else {
            m_bBackArmed = true;
            games::toast("PressToExit");
        }
    } else if (s == eGameState_RoundOver && m_pResult->hasEntered() && me_bIsPopUpCanRemove && !m_pResult->isLeaving()) {
        popupcallBack();
    }
}

// ---------------------------------------------------------------------------
// The simulated opponent

WS_PlayerOpponentManager::WS_PlayerOpponentManager(WS_MultiplayerHud* hud, WS_GameLayer* layer)
    : m_pHud(hud), m_pGameLayer(layer) {
    wordsearch::breadcrumb("WS_PlayerOpponentManager", "Constructor");
    // Decided once at construction, so whether the opponent will leave is settled before the first
    // word.
    checkForOpponentLeavingCondition();
}

// Runs a step later as an action of the HUD; with no HUD the step is dropped. The steps refer to
// this manager by bare pointer, so it must live as long as they can still run.
void WS_PlayerOpponentManager::after(float delay, const std::function<void()>& step) {
    if (m_pHud != nullptr) m_pHud->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(step)));
}

// Compares the matches played with the number due before a departure. With 3 due, a count of 2
// keeps the opponent, while a count of 3 makes it leave in this match and draws the next number.
void WS_PlayerOpponentManager::checkForOpponentLeavingCondition() {
    WS_MultiPlayer* schedule = WS_MultiPlayer::getInstance();
    if (schedule->getPuzzleNumbersForOpponentPlayedForLeaving() < schedule->getPuzzleNumbersForOpponentLeaving()) {
        schedule->SetPuzzleNumbersForOpponentLeaving();
    } else {
        m_bLeavingDue = true;
        schedule->initializeStatsForOpponentLeaving();
    }
}

// Takes the slow start when the schedule says the opponent's time is over, and otherwise moves the
// schedule on. It must run before decideStartingTime, which reads m_bSlowStart.
void WS_PlayerOpponentManager::DecideOpponentProgression() {
    WS_MultiPlayer* schedule = WS_MultiPlayer::getInstance();
    if (schedule->isOpponentTimeOver()) {
        schedule->initializeOpponentStatsForTimeOver();
        m_bSlowStart = true;
    } else {
        schedule->setOpponentTimeOverCondition();
    }
}

void WS_PlayerOpponentManager::setAITime() {
    DecideOpponentProgression();
    decideStartingTime();
}

void WS_PlayerOpponentManager::decideStartingTime() {
    // Gives 10 to 14 seconds, or 15 to 19 with a slow start. The HUD takes the seconds off through
    // reduceAITime.
    m_iCountdown = static_cast<int>(wordsearch::random32() % 5) + (m_bSlowStart ? 15 : 10);
}

// Looks at the opponent once per frame, in order of weight: a lost network first, then a
// departure, then an answer. While either shutter screen is up, nothing further is decided.
void WS_PlayerOpponentManager::updateOpponentState(int seconds) {
    m_iSecondsRemainder = seconds % 60;
    // One look at the network a frame.
    if (!games::bridge()->isNetworkAvailable()) internetNotAvailableScreen();
    if (m_bOfflineScreen || m_bDeparting) return;
    if (m_bLeavingDue) {
        // The limit is drawn anew on each frame as 15, 16 or 17. A remainder of 17 or more never
        // passes, 16 passes only when 17 is drawn, and 0 to 14 always pass, so the moment of
        // leaving varies a little.
        const unsigned int t = wordsearch::random32() % 3 + 15;
        if (static_cast<unsigned int>(m_iSecondsRemainder) < t) {
            OpponentTerminationCondition();
        }
    }
    if (m_iCountdown <= 0) {
        // The next wait, 15 to 20 seconds, is drawn before the answer is given. Otherwise the
        // countdown would still be at zero on the next frame and the opponent would answer again.
        m_iCountdown = static_cast<int>(wordsearch::random32() % 6) + 15;
        OpponentAnswered();
    }
}

// The point is stored first, because answerCompleted refreshes the labels from the store.
void WS_PlayerOpponentManager::OpponentAnswered() {
    bump("OppoWins");
    wordsearch::playSound("Sound/sfx_level_clear.mp3");
    if (m_pHud != nullptr) m_pHud->answerCompleted(WS_MultiplayerHud::eAnsweredBy_Opponent);
}

// Takes the opponent out of the match in one of two ways, with even odds. Either it is gone for
// good and the player wins after 5 seconds, or a waiting screen runs and the schedule decides
// whether it returns.
void WS_PlayerOpponentManager::OpponentTerminationCondition() {
    m_bDeparting = true;
    setState(eGameState_RoundOver);
    if (wordsearch::random32() % 2 == 0) {
        m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_OpponentDisconnected);
        after(5.f, [this] {
            games::toast("OpponentDisconnected");
            PlayerWin();
        });
        return;
    }
    // Settles the outcome before the wait begins, since countDownDone only reads m_bWillReconnect.
    CheckingConditionForReconnection();
    waitingScreenFor5secs();
}

// Works like the leaving schedule: below the stored number the match is only counted, and once it
// is reached the opponent comes back and a new number is drawn.
void WS_PlayerOpponentManager::CheckingConditionForReconnection() {
    WS_MultiPlayer* schedule = WS_MultiPlayer::getInstance();
    if (schedule->getPuzzleNumbersForOpponentReconnectionOpponentPlayed() <
        schedule->getPuzzleNumbersForOpponentReconnection()) {
        schedule->SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();
    } else {
        m_bWillReconnect = true;
        schedule->initializeStatsForOpponentReconnection();
    }
}

void WS_PlayerOpponentManager::waitingScreenFor5secs() {
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_WaitingOpponent);
    after(2.f, [this] { countDown(); });
}

// Calls itself once a second. Counting from 0, the steps run from 1 to 10 and the tenth ends the
// wait, so with the 2 seconds before it the shutter stays closed for about 12 seconds before the
// outcome is shown.
void WS_PlayerOpponentManager::countDown() {
    ++m_iWaitStep;
    after(1.f, [this] {
        if (m_iWaitStep <= 9)
            countDown();
        else
            countDownDone();
    });
}

void WS_PlayerOpponentManager::countDownDone() {
    m_pHud->updateShutterMessage(m_bWillReconnect ? eShutterOpponentMesg_OpponentReconnected
                                                  : eShutterOpponentMesg_OpponentDisconnected);
    after(2.f, [this] {
        if (m_bWillReconnect) {
            // Both flags must be cleared before play resumes: m_bLeavingDue would start the
            // departure over, and m_bDeparting would keep the opponent from answering.
            m_bLeavingDue = false;
            m_bDeparting = false;
            m_pHud->openShutterForgameplay([this] { resumeGamePlay(); }, eShutterOpponentMesg_OpponentReconnected);
        } else {
            games::toast("OpponentDisconnected");
            PlayerWin();
        }
    });
}

// The player wins whatever the points say, because the opponent has left.
void WS_PlayerOpponentManager::PlayerWin() {
    store()->setBoolForKey("WS_READMULTIPLAYERDATA", true);
    m_pHud->AddGamecompletePopupForNoInternetFromPly(true);
}

void WS_PlayerOpponentManager::internetNotAvailableScreen() {
    if (m_bOfflineScreen) return;
    // Set at once, so the check made on later frames cannot close the shutter or start the
    // 10-second wait a second time.
    m_bOfflineScreen = true;
    setState(eGameState_RoundOver);
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_CheckingInternet);
    after(10.f, [this] { playerDisconnectedForNoInternet(); });
}

// Looks at the network again after the wait. If it is back, the match goes on after a short
// message; if not, the player loses whatever the points say.
void WS_PlayerOpponentManager::playerDisconnectedForNoInternet() {
    if (games::bridge()->isNetworkAvailable()) {
        m_pHud->updateShutterMessage(eShutterOpponentMesg_Reconnecting);
        after(1.2f, [this] {
            // Cleared before the shutter opens, so that the opponent is active again once
            // resumeGamePlay sets the state.
            m_bOfflineScreen = false;
            m_pHud->openShutterForgameplay([this] { resumeGamePlay(); }, eShutterOpponentMesg_Reconnecting);
        });
        return;
    }
    games::toast("GameDisconnected");
    m_pHud->AddGamecompletePopupForNoInternetFromPly(false);
}

// Runs as the shutter's callback. Setting the state is enough, because OnUpdateFrame consults the
// opponent again as soon as it reads Playing.
void WS_PlayerOpponentManager::resumeGamePlay() { setState(eGameState_Playing); }

// Clears the points of both sides for the next match and flushes, so the reset is stored before
// the scene is replaced.
void WS_PlayerOpponentManager::reinitializeStats() {
    store()->setIntegerForKey("PlayerWins", 0);
    store()->setIntegerForKey("OppoWins", 0);
    store()->setBoolForKey("WS_READMULTIPLAYERDATA", true);
    store()->flush();
}
