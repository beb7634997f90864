/*
 * Runs the screen of one multiplayer match: the clock, the two tug bars, the crosses for
 * time-overs, the simulated opponent and the result card. The frame update drives the clock and
 * the opponent; a time-over or a report to answerCompleted() then either loads the next puzzle
 * through SessionCompleted() or ends the match through AddGamecompletePopup(). Bars and crosses
 * are kept in the store, from which a newly built HUD restores them, so they have to be written
 * before the next puzzle is loaded. m_bMatchOver guards the end: once it is set, later reports
 * change nothing.
 */
#include "games/quilo/Quilo_MultiplayerGamescene.h"

#include <cstdio>

#include "backend/PlayerController.h"
#include "common/OpenMatch.h"
#include "common/FitText.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quilo/Quilo_HudLayer.h"
#include "games/quilo/Quilo_LifeBarParentLayer.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/quilo/Quilo_PlayerOpponentManager.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/quilo/Quilo_QuestionScene.h"
#include "popups/FlowPopUp.h"

using namespace engine;
using namespace games;

namespace {
GameManager* game() { return GameManager::getInstance(); }
SessionManager* session() { return SessionManager::getInstance(); }
float Y(float y) { return respectiveHeight(y); }

// Returns the label it was given so that the call can wrap a creation in place.
Label* shadowed(Label* label) {
    label->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f));
    return label;
}

// The bar changes in width only, and the midpoint names the edge that stays put: x 0 fills from
// the left, x 1 from the right. Both bars lie on the same spot, so shares that add up to 100, such
// as 60 and 40, meet without a gap.
ProgressTimer* tugBar(float percent, const Vec2& midpoint, const Color3B& colour) {
    ProgressTimer* bar = ProgressTimer::create(picture("Quilo_ProgressFill_Bar.png"));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setBarChangeRate(Vec2(1.f, 0.f));
    bar->setMidpoint(midpoint);
    bar->setColor(colour);
    bar->setPercentage(percent);
    bar->setPosition(Vec2(400.f, Y(870.f)));
    bar->setScaleY(0.85f * me_fScaleY);
    return bar;
}
}  // namespace

Quilo_MultiplayerGamescene::Quilo_MultiplayerGamescene() {
    breadcrumb("Quilo_MultiplayerGamescene", "Constructor");
    init();
    // Needs the scene initialised by the line above, since the scene itself is handed over to be
    // filled.
    m_pGameLayer = openQuestionScene(this, 3, "PLAYERPALYEDMULTI", true, m_pHud);
}

Quilo_MultiplayerGamescene::~Quilo_MultiplayerGamescene() {
    breadcrumb("Quilo_MultiplayerGamescene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// ---------------------------------------------------------------------------
// Building

Quilo_MultiplayerHud::Quilo_MultiplayerHud() {
    breadcrumb("Quilo_MultiplayerHud", "Constructor");
    init();
    setName("Quilo_MultiplayerHud");
    me_strLoaction = "FourLetterMultiplayer";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    m_pPopUpManager = Quilo_PopUpManager::create(this, Quilo_eScreenType_MultiplayerHud);
    addChild(m_pPopUpManager, 5);
    // Time-overs from earlier questions of the same match; the count has to be read before the
    // crosses are drawn below.
    m_iWrongCount = store()->getIntegerForKey("QUILO_WRONG_CONDITION");
    // Presses are ignored and only the release acts, so holding the back key does not count as
    // several presses.
    listenToKeys(this, [](int) {}, [this](int code) { onKeyReleased(code, nullptr); });
    // Has to exist before buildLayout(), which hands the taunt button to this panel.
    m_pTaunts.reset(new TauntPanel(this, Y(140.f)));
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    buildLayout();
    // Restored crosses appear at once, without sound or movement. Two stored time-overs stand at x
    // 25 and 68.5, the places addCrossOnTimeOver() gave them.
    for (int i = 0; i < m_iWrongCount; ++i) addCross(25.f + 43.5f * static_cast<float>(i), false);
    const int opponentOvers = store()->getIntegerForKey("OPPONENT_WRONG_CONDITION");
    for (int i = 0; i < opponentOvers; ++i) addCross(650.f + 43.5f * static_cast<float>(i), false);
    // For the first second the game is paused, the timer is off and the back button is disabled,
    // so neither the clock nor the opponent moves before startGame().
    game()->SetGameState(eGameState_Paused);
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { startGame(); }), nullptr));
}

Quilo_MultiplayerHud::~Quilo_MultiplayerHud() {
    breadcrumb("Quilo_MultiplayerHud", "Destructor");
    // The panel, the card and the opponent were given this HUD or its callbacks, so they are let
    // go while its children still exist.
    m_pTaunts.reset();
    m_resultCard.remove();
    // Balances the new in setGameLayer(): the HUD holds its own reference to the opponent manager.
    if (m_pOpponentManager != nullptr) m_pOpponentManager->release();
    m_pOpponentManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

void Quilo_MultiplayerHud::buildLayout() {
    addChild(topStrip(false), 1);
    m_pBackButton = backButton(963.f, [this]() { onBackButtonPressed(); });
    // Stays disabled until startGame(), as there is no running question to quit before that.
    m_pBackButton->setEnabled(false);
    HudClock clock = addClock(this, kQuestionSeconds, 0.f, 1, 2);
    // The clock's number is kept but made fully transparent; the prize box built further down
    // stands in its place.
    clock.text->setOpacity(0);
    Sprite* walletBack = picture("Coins_Back.png");
    walletBack->setPosition(Vec2(624.f, Y(968.f)));
    walletBack->setScaleY(me_fScaleY);
    walletBack->setTag(2);
    addChild(walletBack, 1);
    Sprite* coin = picture("Zandri.png");
    coin->setPosition(Vec2(714.f, Y(968.f)));
    coin->setScaleY(me_fScaleY);
    addChild(coin, 1);
    m_pCoinLabel = ttfLabel(std::to_string(PlayerController::sharedController()->getCoinCount()), 35);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setColor(Color3B::BLACK);
    m_pCoinLabel->setPosition(Vec2(624.f, Y(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    addChild(m_pCoinLabel, 2);

    m_pPlayerProfileBg = picture("ProfileBg.png");
    m_pPlayerProfileBg->setName("PlayerFrame");
    m_pPlayerProfileBg->setPosition(Vec2(20.f + 0.5f * m_pPlayerProfileBg->getContentSize().width, Y(845.f)));
    m_pPlayerProfileBg->setScaleY(me_fScaleY);
    addChild(m_pPlayerProfileBg, 2);
    // Only a picture of the known set stands for either player.
    const std::string avatar = FlowPopUp::avatarPicture(store()->getStringForKey("playerAvatarName", "Avatar1.png"));
    m_pOpponentProfileBg = picture("ProfileBg.png");
    m_pOpponentProfileBg->setName("OpponentFrame");
    m_pOpponentProfileBg->setPosition(Vec2(645.f + 0.5f * m_pOpponentProfileBg->getContentSize().width, Y(845.f)));
    m_pOpponentProfileBg->setScaleY(me_fScaleY);
    addChild(m_pOpponentProfileBg, 2);
    // The player's picture is stored by name and the opponent's by number; both are resolved first
    // so that one loop can place the two faces.
    const struct {
        Sprite* frame;
        std::string picture;
    } frames[] = {{m_pPlayerProfileBg, avatar}, {m_pOpponentProfileBg, FlowPopUp::avatarPicture(store()->getIntegerForKey("OpponentAvatarNumber", 1))}};
    for (const auto& f : frames) {
        Sprite* face = picture(f.picture);
        // The face is a child of the frame, so it is centred in the frame's own coordinates and
        // inherits its vertical scale. That is why only a plain 0.6 is set on it.
        face->setPosition(Vec2(0.5f * f.frame->getContentSize().width, 0.5f * f.frame->getContentSize().height));
        face->setScale(0.6f);
        f.frame->addChild(face, 1);
    }
    // An empty profile name is shown as "Guest", so the plate under the picture is not left blank.
    Label* playerName = shadowed(systemLabel(me_ProfileName.empty() ? "Guest" : me_ProfileName, kMatchNameSize, Size(100.f, 420.f)));
    playerName->setName("PlayerName");
    playerName->setOverflow(Label::Overflow::SHRINK);
    playerName->setPosition(Vec2(85.f, Y(773.f)));
    playerName->setScaleY(me_fScaleY);
    addChild(playerName, 1);
    Label* opponentName = shadowed(systemLabel(store()->getStringForKey("OpponentName", ""), kMatchNameSize, Size(100.f, 420.f)));
    opponentName->setName("OpponentName");
    // Its box's width, 100, as a name that reads at the plate's size.
    fitPersonName(opponentName, 100.f);
    opponentName->setPosition(Vec2(710.f, Y(773.f)));
    opponentName->setScaleY(me_fScaleY);
    addChild(opponentName, 1);

    Sprite* barBack = picture("particle.png");
    barBack->setPosition(Vec2(390.f, Y(870.f)));
    barBack->setScaleX(8.95f);
    barBack->setScaleY(0.65f * me_fScaleY);
    addChild(barBack, 1);
    // Without a stored share both bars start at 50 and meet in the middle. The defaults here and
    // in answerCompleted() have to agree, or the first point would make the bars jump.
    m_pPlayerBar = tugBar(store()->getFloatForKey("QUILO_PLAYERSCALE", 50.f), Vec2(0.f, 0.f), Color3B(0, 255, 0));
    m_pPlayerBar->setName("PlayerBar");
    addChild(m_pPlayerBar, 1);
    m_pOpponentBar = tugBar(store()->getFloatForKey("QUILO_OPPONENTSCALE", 50.f), Vec2(1.f, 0.f), Color3B(255, 0, 0));
    m_pOpponentBar->setName("OpponentBar");
    addChild(m_pOpponentBar, 1);

    // The prize box over the clock: an invisible sizing box whose
    // children, scaled back against it, draw the framed "Win" and amount.
    Sprite* box = picture("particle.png");
    box->setName("PrizeBox");
    box->setColor(Color3B(241, 159, 37));
    box->setOpacity(0);
    box->setPosition(Vec2(380.f, Y(968.f)));
    box->setScaleX(2.479f);
    box->setScaleY(1.311f * me_fScaleY);
    addChild(box, 1);
    const Size w = box->getContentSize();
    const Vec2 centre(0.5f * w.width, 0.5f * w.height);
    Sprite* rim = picture("particle.png");
    rim->setColor(Color3B(136, 78, 18));
    rim->setPosition(centre);
    // The rim is 4% wider and 10% taller than the face. It is added first, so the face covers all
    // of it but this edge.
    rim->setScaleX(1.04f);
    rim->setScaleY(1.1f);
    box->addChild(rim);
    Sprite* face = picture("particle.png");
    // A deep orange face: the small white prize and its caption read on it.
    face->setColor(Color3B(168, 90, 8));
    face->setPosition(centre);
    box->addChild(face);
    // Undoes most of the box's stretch: 2.479 x 0.36 is about 0.89 across and 1.311 x 0.76 about
    // 1.0 upwards. If the box's scale changes, these two factors have to change with it.
    const Vec2 unscale(0.36f, 0.76f);
    Label* win = shadowed(systemLabel(tr("Win"), 25));
    win->setName("PrizeCaption");
    win->setPosition(Vec2(0.4f * w.width, 0.75f * w.height));
    win->setScaleX(unscale.x);
    win->setScaleY(unscale.y);
    box->addChild(win, 2);
    Label* amount = ttfLabel(std::to_string(store()->getIntegerForKey("WinAmount")), 35);
    amount->setName("Prize");
    amount->setColor(Color3B::WHITE);
    amount->setPosition(Vec2(0.31f * w.width, 0.31f * w.height));
    amount->setScaleX(unscale.x);
    amount->setScaleY(unscale.y);
    box->addChild(amount, 2);
    Sprite* coinIcon = picture("Zandri.png");
    coinIcon->setPosition(Vec2(0.76f * w.width, 0.4f * w.height));
    // The same correction for the coin: about 0.64 across and 0.66 upwards once the box's scale is
    // applied, so it still looks round.
    coinIcon->setScaleX(0.26f);
    coinIcon->setScaleY(0.5f);
    box->addChild(coinIcon);

    m_pTauntButton = MenuItemSprite::create(picture("tont.png"), picture("tont2.png"), [this](Ref*) { addTonts(); });
    m_pTauntButton->setName("TauntButton");
    // Under the player's name, beside the answer row: where the other
    // games' matches keep it, Quilo's row stands, and the button would lie
    // over the row's first tile.
    m_pTauntButton->setPosition(Vec2(80.f, Y(690.f)));
    m_pTauntButton->setScaleX(1.2f);
    m_pTauntButton->setScaleY(1.2f * me_fScaleY);
    // From here on the panel switches the button on and off, through setTontButtonsEnable().
    m_pTaunts->setButton(m_pTauntButton);
    Menu* menu = Menu::create(m_pBackButton, m_pTauntButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);
}

void Quilo_MultiplayerHud::setGameLayer(Quilo_GameLayer* layer) {
    // The opponent needs the game layer, so it is created here and not in the constructor. A
    // second call replaces the layer pointer but keeps the opponent that already exists.
    m_pGameLayer = layer;
    // A match scene always has its opponent: the home screen sets the
    // match state before it builds one, and a scene built another way
    // plays against one too rather than against nobody.
    if (m_pOpponentManager == nullptr) {
        m_pOpponentManager = new Quilo_PlayerOpponentManager(this, layer);
        m_pOpponentManager->setAITime();
    }
}

// ---------------------------------------------------------------------------
// The question

void Quilo_MultiplayerHud::startGame() {
    // The match can end during the opening second, for instance when the puzzle fails to load;
    // starting then would set the clock going behind an ended match.
    if (m_bMatchOver) return;
    m_pShutter->UpdateShutterMessage();
    // Three gates open together: the state lets the opponent and the back button work,
    // m_bTimerRunning lets time pass, and m_bQuestionOpen lets answers and the time-over count.
    game()->SetGameState(eGameState_Playing);
    m_bTimerRunning = true;
    m_bQuestionOpen = true;
    PlayTickSound(0);
    m_pBackButton->setEnabled(true);
}

void Quilo_MultiplayerHud::OnTouchBegan(const Vec2&) { m_pTaunts->touchBegan(); }

void Quilo_MultiplayerHud::OnUpdateFrame(float dt) {
    if (!m_bTimerRunning || m_bMatchOver) return;
    // The life bar moves with every frame, while m_iTimer, the opponent's time and the check for a
    // time-over move on whole seconds. An emptied bar is therefore noticed at the next full
    // second, not at once.
    m_fSecondAccumulator.add(dt);
    if (m_pGameLayer != nullptr && m_pGameLayer->getLifeBarParentLayer() != nullptr) {
        m_pGameLayer->getLifeBarParentLayer()->Lifeupdate(dt);
    }
    if (m_fSecondAccumulator.takeWhole() > 0) {
        --m_iTimer;
        if (m_pOpponentManager != nullptr) m_pOpponentManager->reduceAITime();
        UpdateTimer();
    }
    // Counts two whole seconds after the first press of back; then the press is forgotten and
    // leaving takes two presses again.
    if (m_bBackPressedOnce) {
        m_fBackWindowAccumulator.add(dt);
        if (m_fBackWindowAccumulator.takeWhole() > 0) {
            if (++m_iBackWindowTicks >= 2) {
                m_bBackPressedOnce = false;
                m_iBackWindowTicks = 0;
            }
        }
    }
    // The opponent plays only while the question is open and in play.
    if (m_bQuestionOpen && game()->getGameState() == eGameState_Playing && m_pOpponentManager != nullptr) {
        // Refreshed ahead of the opponent's update, so the flag is current whenever the opponent
        // moves.
        m_bNetworkAvailable = bridge()->isNetworkAvailable();
        m_pOpponentManager->updateOpponentState(m_iTimer);
    }
}

void Quilo_MultiplayerHud::UpdateTimer() {
    Quilo_LifeBarParentLayer* clock = m_pGameLayer != nullptr ? m_pGameLayer->getLifeBarParentLayer() : nullptr;
    // A question that has just been answered is closed, so the clock running on for a moment
    // cannot turn the answer into a time-over.
    if (clock == nullptr || !m_bQuestionOpen) return;
    // The bar's fill decides here, not m_iTimer: at 2 or less the fast tick plays, and only at 0
    // does the code below count a time-over.
    if (clock->getSpritefill() <= 2.f) PlayTickSound(1);
    if (clock->getSpritefill() > 0.f) return;
    // Closed first, so no answer can be accepted for a question that has run out.
    m_bQuestionOpen = false;
    m_bTimerRunning = false;
    ++m_iWrongCount;
    // Written to the store at once, because the HUD built for the next question draws its crosses
    // from this value.
    store()->setIntegerForKey("QUILO_WRONG_CONDITION", m_iWrongCount);
    store()->flush();
    // The first and second time-over cost a cross and move on to a new puzzle; the third loses the
    // match.
    if (m_iWrongCount > 2) {
        AddGamecompletePopup(false);
        return;
    }
    PlayTickSound(0);
    addCrossOnTimeOver();
    game()->SetGameState(eGameState_RoundOver);
    store()->setBoolForKey("ISFIRST", false);
    // A time-over stores 0 here, where an answer by the player stores 0.1 in answerCompleted().
    store()->setFloatForKey("LIFESCALEUPDATE", 0.f);
    store()->flush();
    SessionCompleted();
}

void Quilo_MultiplayerHud::OnAnswerCompleted() {
    // Only the first finished answer to an open question passes; it closes the question, which
    // also stops the opponent's updates. The bars do not move here: that is left to
    // answerCompleted().
    if (!m_bQuestionOpen || m_bMatchOver || m_pOpponentManager == nullptr) return;
    m_bQuestionOpen = false;
    m_pOpponentManager->playerAnsweredSounds();
}

void Quilo_MultiplayerHud::answerCompleted(int answeredBy) {
    // Reports that arrive after the result are dropped, so the bars reset for the next match are
    // not moved again.
    if (m_bMatchOver) return;
    m_eAnsweredBy = answeredBy;
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    setTontButtonsEnable(false);
    // The stored shares are used rather than what the bars show, since a bar may still be moving
    // towards its last value.
    float p = store()->getFloatForKey("QUILO_PLAYERSCALE", 50.f);
    float o = store()->getFloatForKey("QUILO_OPPONENTSCALE", 50.f);
    if (answeredBy == eAnsweredBy_Player) {
        m_bQuestionOpen = false;
        m_bTimerRunning = false;
        store()->setFloatForKey("LIFESCALEUPDATE", 0.1f);
        // What one side gains the other loses, so the sum stays the same. With a step of 10, 50
        // and 50 would become 60 and 40.
        p += kStep;
        o -= kStep;
        scalePlayerAndopponent(p, m_pPlayerBar);
        scalePlayerAndopponent(o, m_pOpponentBar);
        doCountAddUpAnimation(Vec2(m_pPlayerProfileBg->getPositionX(), m_pPlayerProfileBg->getPositionY() - 80.f),
                              80.f, 1, false);
        store()->setFloatForKey("QUILO_PLAYERSCALE", p);
        store()->setFloatForKey("QUILO_OPPONENTSCALE", o);
        // The new shares must be in the store before the delayed SessionCompleted() loads another
        // puzzle.
        store()->flush();
        if (m_pGameLayer->getLifeBarParentLayer() != nullptr) m_pGameLayer->getLifeBarParentLayer()->storeLevel();
        // Either follow-up waits one second, which is as long as the bars take to reach their new
        // value, so the player sees the point land before the screen changes.
        if (p >= 100.f) {
            game()->SetGameState(eGameState_RoundOver);
            runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { AddGamecompletePopup(true); }),
                                       nullptr));
        } else {
            runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { SessionCompleted(); }),
                                       nullptr));
        }
        return;
    }
    if (answeredBy == eAnsweredBy_Opponent) {
        // A point for the opponent leaves the question open and the clock running: the player can
        // still solve the same puzzle unless this point fills the opponent's bar.
        p -= kStep;
        o += kStep;
        scalePlayerAndopponent(p, m_pPlayerBar);
        scalePlayerAndopponent(o, m_pOpponentBar);
        store()->setFloatForKey("QUILO_PLAYERSCALE", p);
        store()->setFloatForKey("QUILO_OPPONENTSCALE", o);
        store()->flush();
        doCountAddUpAnimation(
            Vec2(m_pOpponentProfileBg->getPositionX(), m_pOpponentProfileBg->getPositionY() - 80.f), 80.f, 1, false);
        // Taunts were switched off at the top for any report; as play goes on here, they come
        // back.
        m_pTauntButton->setEnabled(true);
        if (o >= 100.f) {
            // Closing the question keeps the opponent and the time-over check quiet during the
            // second before the result.
            m_bQuestionOpen = false;
            game()->SetGameState(eGameState_RoundOver);
            runAction(Sequence::create(DelayTime::create(1.f),
                                       CallFunc::create([this]() { AddGamecompletePopup(false); }), nullptr));
        }
        return;
    }
    // The match ends on a lost or won report.
    AddGamecompletePopup(answeredBy == eAnsweredBy_MatchWon);
}

void Quilo_MultiplayerHud::SessionCompleted() {
    // The delayed call may find the match ended in the meantime, and two calls must not load two
    // puzzles; m_bLeaving lets only the first through.
    if (m_bMatchOver || m_bLeaving) return;
    m_bLeaving = true;
    if (m_pGameLayer != nullptr) m_pGameLayer->ReloadNewPuzzleQuilo_MultiPlayer();
}

void Quilo_MultiplayerHud::OnPuzzleLoadFailed() {
    // No question can be shown: the match ends without a result and the
    // stake goes back to the player.
    if (m_bMatchOver) return;
    // Set here directly instead of through AddGamecompletePopup(), so that no result card appears
    // and no win or loss is posted, while later reports are still shut out.
    m_bMatchOver = true;
    m_bQuestionOpen = false;
    open_match::refunded(eGame_Quilo, COIN_REWARD_UNKNOWN);
    toast("PuzzleNotLoaded");
    // The half second leaves the message on screen for a moment before the scene changes.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { UnLoadPopUp(); }), nullptr));
}

// ---------------------------------------------------------------------------
// Pictures and sounds

void Quilo_MultiplayerHud::scalePlayerAndopponent(float percentage, ProgressTimer* bar) {
    // Only the picture moves, over one second; the share itself has already been worked out by the
    // caller and is stored separately.
    bar->runAction(EaseSineInOut::create(ProgressTo::create(1.f, percentage)));
}

void Quilo_MultiplayerHud::doCountAddUpAnimation(const Vec2& at, float rise, int amount, bool xp) {
    playSound("Sound/beep_oppo.mp3");
    CountUpStyle style;
    style.name = "CountUp";
    shadowed(countUp(this, at, rise, amount, xp, style));
}

void Quilo_MultiplayerHud::addCross(float x, bool animated) {
    Sprite* cross = picture("cross.png");
    cross->setName("TimeOverCross");
    cross->setPosition(Vec2(x, Y(740.f)));
    addChild(cross, 1);
    if (!animated) {
        cross->setScale(0.7f, 0.7f * me_fScaleY);
        return;
    }
    // A new cross starts large and shrinks within half a second to the size a restored cross has
    // from the start.
    cross->setScale(5.f);
    playSound("Sound/sfx_wrong_answer.mp3");
    cross->runAction(EaseSineInOut::create(ScaleTo::create(0.5f, 0.7f, 0.7f * me_fScaleY)));
}

// Expects m_iWrongCount to be raised already, hence the minus one: the second time-over lands at
// 25 + 43.5 = 68.5.
void Quilo_MultiplayerHud::addCrossOnTimeOver() { addCross(25.f + 43.5f * static_cast<float>(m_iWrongCount - 1), true); }

void Quilo_MultiplayerHud::addCrossOnTimeOverOPPO() {
    // The opponent's count is read from the store, so it has to be raised there before this call;
    // a count of 1 gives no offset.
    const int k = store()->getIntegerForKey("OPPONENT_WRONG_CONDITION");
    addCross(680.f + 43.5f * static_cast<float>(k - 1), true);
}

void Quilo_MultiplayerHud::PlayTickSound(int type) {
    // 0 is the normal tick and 1 the fast one; other values are ignored before the running sound
    // is stopped.
    if (!me_bSound || (type != 0 && type != 1)) return;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->stopAllEffects();
    // Looped as background music, so the stopAllEffects() in answerCompleted() silences effects
    // but leaves the tick going. Stopping the old track first keeps the two ticks from
    // overlapping.
    audio->playBackgroundMusic(type == 0 ? "Sound/sfx_clock.mp3" : "Sound/sfx_clock_fast.mp3", true);
}

void Quilo_MultiplayerHud::closeShutterForgameplay(const std::function<void()>& callback, int message) {
    setTontButtonsEnable(false);
    // The kind and the message go into the session first; the shutter is told to update only
    // afterwards and takes no text as an argument.
    session()->setShutterMessageType(eShutterMessageType_Opponent);
    session()->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(message));
    m_pShutter->UpdateShutterMessage();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, callback);
}

void Quilo_MultiplayerHud::updateShutterMessage(int message) {
    setTontButtonsEnable(false);
    session()->setShutterMessageType(eShutterMessageType_Opponent);
    session()->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(message));
    m_pShutter->UpdateShutterMessage();
}

// The message number is ignored: opening leaves the message in the session as the last close or
// update set it.
void Quilo_MultiplayerHud::openShutterForgameplay(const std::function<void()>& callback, int) {
    m_pTauntButton->setEnabled(true);
    session()->setShutterMessageType(eShutterMessageType_Opponent);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, callback);
}

int Quilo_MultiplayerHud::getLanguageXpCount() { return Quilo_HudLayer::getLanguageXpCount(); }

void Quilo_MultiplayerHud::UpdateLanguageXpCount(int xp) { Quilo_HudLayer::UpdateLanguageXpCount(xp); }

void Quilo_MultiplayerHud::setTontButtonsEnable(bool on) { m_pTaunts->setButtonEnabled(on); }

void Quilo_MultiplayerHud::addTonts() { m_pTaunts->open(); }

// ---------------------------------------------------------------------------
// The end of the match

void Quilo_MultiplayerHud::AddGamecompletePopup(bool won) {
    // One result per match, whichever road ends it first.
    if (m_bMatchOver) return;
    // Set before anything else happens, so whatever the calls below trigger cannot bring up a
    // second result.
    m_bMatchOver = true;
    m_bQuestionOpen = false;
    m_bTimerRunning = false;
    m_bPlayerWon = won;
    const int stake = store()->getIntegerForKey("BetEntryFee");
    if (won) {
        me_strLoaction = "FourLetterMultiplayer";
        // A win is posted as twice the entry fee: 100 for a fee of 50.
        postZandriEarned("FourLetterMultiplayer", 2 * stake);
    }
    // Reads m_bQuit, so a caller that ends the match by leaving has to set that flag before
    // calling here.
    postEventForCompletion(won);
    stopSounds();
    m_pBackButton->setEnabled(false);
    // In this state the back button closes the result card instead of asking to quit.
    game()->SetGameState(eGameState_RoundOver);
    // Back to the starting values, so the next match opens without crosses and with both bars at
    // 50.
    store()->setIntegerForKey("QUILO_WRONG_CONDITION", 0);
    store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 0);
    store()->setFloatForKey("QUILO_PLAYERSCALE", 50.f);
    store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
    store()->flush();
    // Closing happens in two steps: the card's button hides it, and only when hiding reports back
    // does UnLoadPopUp() change the scene.
    m_resultCard.show(won, store()->getIntegerForKey("Quilo_PlayerWins"), store()->getIntegerForKey("Quilo_OppoWins"),
                      [this]() { m_resultCard.hide([this]() { UnLoadPopUp(); }); }, nullptr);
}

void Quilo_MultiplayerHud::postEventForCompletion(bool won) {
    // Quitting outranks the result: a match left early is posted as a quit, although it is passed
    // on as not won.
    postMatchCompletion("FourLetter_", m_bQuit ? "Quit    " : (won ? "Win" : "Loose"),
                        store()->getIntegerForKey("BetEntryFee"), won);
}

void Quilo_MultiplayerHud::UnLoadPopUp() {
    m_resultCard.remove();
    // Without an opponent there are no stats to reset, so the request for fresh multiplayer data
    // is stored here directly.
    if (m_pOpponentManager != nullptr) {
        m_pOpponentManager->reinitializeStats();
    } else {
        store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
    }
    // With no running scene there is nothing to replace, and no home scene is built.
    if (Director::getInstance()->getRunningScene() == nullptr) return;
    auto* home = new Quilo_MenuScene();
    // Gives up the reference from new; the director keeps its own once the scene is handed over.
    home->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, home));
}

// ---------------------------------------------------------------------------
// Back

void Quilo_MultiplayerHud::onBackButtonPressed() {
    // Leaving a running match takes two presses within the short window that OnUpdateFrame()
    // counts down. In the paused state before the start, presses do nothing.
    switch (game()->getGameState()) {
        case eGameState_Playing:
            if (m_bBackPressedOnce) {
                // Set before the result so that the match is posted as a quit and not as a plain
                // loss.
                m_bQuit = true;
                game()->SetGameState(eGameState_RoundOver);
                AddGamecompletePopup(false);
            } else {
                m_bBackPressedOnce = true;
                // Starting from zero gives the second press the full window, whatever an earlier
                // press left over.
                m_iBackWindowTicks = 0;
                m_fBackWindowAccumulator.reset();
                toast("PressToExit");
            }
            return;
        case eGameState_RoundOver:
            // The round is also over between two puzzles, when no card is up. Asking whether the
            // card has entered keeps a press from leaving the match at that point.
            if (m_resultCard.hasEntered() && me_bIsPopUpCanRemove) m_resultCard.hide([this]() { UnLoadPopUp(); });
            return;
        default: return;
    }
}

void Quilo_MultiplayerHud::onKeyReleased(int keyCode, Event*) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) return;
    onBackButtonPressed();
}

void Quilo_MultiplayerHud::backToMainMenu() {
    stopSounds();
    if (game()->getGameState() == eGameState_Playing) {
        // The state changes before the loss is reported, so the opponent makes no move meanwhile.
        // The report matches neither player, runs through answerCompleted() to its last line and
        // ends the match as lost.
        game()->SetGameState(eGameState_RoundOver);
        answerCompleted(eAnsweredBy_MatchLost);
    } else if (game()->getGameState() == eGameState_RoundOver) {
        UnLoadPopUp();
    }
}

void Quilo_MultiplayerHud::onNoFromExitPopUp() {
    m_pBackButton->setEnabled(true);
    game()->SetGameState(eGameState_Playing);
}

void Quilo_MultiplayerHud::UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut) {
    if (slideOut && m_pPopUpManager->getPopUp() != nullptr) m_pPopUpManager->PopUpTransitionAnimation(1);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this]() {
                                   // Set only when the delay has passed. If the match ended by
                                   // itself in the meantime, the call below returns early and the
                                   // earlier result stands.
                                   m_bQuit = true;
                                   AddGamecompletePopup(false);
                               }),
                               nullptr));
}

void Quilo_MultiplayerHud::setEnableUIButtons(bool on) {
    // Once the match is over the state must stay RoundOver; switching the buttons on would
    // otherwise put it back to Playing behind the result card.
    if (m_bMatchOver) return;
    // Disabling the buttons holds back the opponent, which needs the Playing state, but not the
    // clock, which goes by m_bTimerRunning alone.
    game()->SetGameState(on ? eGameState_Playing : eGameState_RoundOver);
}

// Listeners go as soon as the exit begins, so a key released during the slide to the next scene no
// longer reaches this HUD. The flag extends this to its children.
void Quilo_MultiplayerHud::onExitTransitionDidStart() { getEventDispatcher()->removeEventListenersForTarget(this, true); }
