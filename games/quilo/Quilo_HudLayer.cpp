/*
 * Runs the on-screen controls around one Quest puzzle, from the shutter opening on it to the
 * hand-over to the next. The constructor builds the layout with the buttons locked, and startGame,
 * called back by the shutter, unlocks them. Hints and skips go through the wallet and the level
 * manager. A skip and a solved board both end in OnAnswerCompleted, which settles coins and
 * counters in one commit and then leads by timed actions through the closing shutter and the level
 * check to LoadNextPuzzle. The flags m_bSkipUsed, m_bAnswerCompleted, m_bContinue and m_bLeaving
 * keep these steps from running twice, and the game state decides whether hints are accepted.
 */
#include "games/quilo/Quilo_HudLayer.h"
#include "games/shared_word/HomeRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AppsFlyerManager.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/quilo/Quilo_LevelManager.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_OptionObjectManager.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "popups/PopUpNames.h"

using namespace engine;
using namespace games;

namespace {
GameManager* game() { return GameManager::getInstance(); }
PlayerController* wallet() { return PlayerController::sharedController(); }
float H(float y) { return respectiveHeight(y); }

// Texts shown on buttons: a tag's text, then a line break and a price.
std::string priced(const std::string& tag, int price) { return tr(tag) + "\n" + std::to_string(price); }
}  // namespace

Quilo_HudLayer::Quilo_HudLayer() {
    breadcrumb("Quilo_HudLayer", "Constructor");
    init();
    setName("Quilo_HudLayer");
    me_strLoaction = "FourLetterQuest";
    bridge()->PostAnalyticsFirebaseScreen("FourLetterQuest");
    // The count is kept in storage, so a puzzle reopened before it is finished goes on from the
    // hints already used. OnAnswerCompleted sets the stored count back to 0.
    m_iHintsUsed = store()->getIntegerForKey("HINTSFRO");
    m_strLanguage = me_Language;
    // These flags are not members of this class, so they can still hold what an earlier screen
    // left in them. They are set afresh before anything here can read them.
    me_bIsOfferEarn = me_bIsVideoAds = me_bIsPromotionOfferEarn = true;
    me_bOfferEarnSucceed = me_bOfferEarnFailed = me_bVideoAdsSucceed = me_bVideoAdsFailed = false;
    me_bPromotionOfferEarnSucceed = me_bPromotionOfferEarnFailed = false;
    // Only the release of a key acts; the handler for the press is empty.
    listenToKeys(this, [](int) {}, [this](int code) { onKeyReleased(code, nullptr); });
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    m_pShutter->UpdateShutterMessage();
    // The labels and buttons must exist before CreateUpdateCoinEvent, because the wallet listeners
    // write into them, and before setEnableUIButtons, which uses the menus and buttons without
    // null checks.
    buildLayout();
    m_pPopUpManager = Quilo_PopUpManager::create(this, Quilo_eScreenType_Hud);
    addChild(m_pPopUpManager, 3);
    CreateUpdateCoinEvent();
    // Paused until the shutter has opened: OnHintButtonPressed and OnFreeHintButtonPressed do
    // nothing unless the state is Playing, which startGame sets.
    game()->SetGameState(eGameState_Paused);
    me_bIsShutter = true;
    // The key is false only until this constructor has run once. From the second HUD on, the other
    // branch clears FROMMENUAD instead.
    if (!store()->getBoolForKey("ISFIRSTTIMEPLAY", false)) {
        store()->setBoolForKey("ISFIRSTTIMEPLAY", true);
    } else {
        store()->setBoolForKey("FROMMENUAD", false);
    }
    store()->flush();
    m_pShutter->CloseShutter();
    // The buttons stay locked while the shutter moves. startGame unlocks them 0.8 s after it is
    // called, unless a tutorial is on or the puzzle is already complete.
    setEnableUIButtons(false);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

Quilo_HudLayer::~Quilo_HudLayer() {
    breadcrumb("Quilo_HudLayer", "Destructor");
    // The listeners call back into this object and its labels, so they go before the children are
    // removed.
    m_walletListeners.clear();
    removeAllChildrenWithCleanup(true);
}

// Creates the nodes first, then picks which set of hint buttons is visible, and groups them in
// menus last. The coin label starts empty and is filled by the closing UpdateCoins.
void Quilo_HudLayer::buildLayout() {
    addChild(topStrip(true), 1);
    m_pBackButton = backButton(948.f, [this]() { OnBackButtonPressed(); });
    m_pCoinsBack = picture("Coins_Back.png");
    m_pCoinsBack->setPosition(Vec2(624.f, H(948.f)));
    m_pCoinsBack->setScaleY(me_fScaleY);
    m_pCoinsBack->setTag(2);
    addChild(m_pCoinsBack, 1);
    Sprite* coin = picture("Zandri.png");
    coin->setPosition(Vec2(562.f, H(948.f)));
    coin->setScaleY(me_fScaleY);
    addChild(coin, 1);
    m_pCoinLabel = ttfLabel("", 30);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setColor(Color3B::BLACK);
    m_pCoinLabel->setPosition(Vec2(627.f, H(948.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    addChild(m_pCoinLabel, 2);
    m_pPlusButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                           [this](Ref*) { OnAddCoinButtonPressed(); });
    m_pPlusButton->setName("PlusButton");
    // Half the width is added so that the button's left edge stands at x 540 whatever the width of
    // its picture.
    m_pPlusButton->setPosition(Vec2(540.f + 0.5f * m_pPlusButton->getContentSize().width, H(947.5f)));
    m_pPlusButton->setScaleY(me_fScaleY);

    m_pSkipButton = filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f),
                                 [this](Ref*) { OnSkipLevelButtonPressed(); });
    m_pSkipButton->setName("SkipButton");
    // This size also places the contents of the hint button, which is made from the same pictures.
    // The two buttons stand either side of x 384 with 20 units between them: with a width of 300
    // the centres are 544 and 224, and the inner edges 394 and 374.
    const Size b = m_pSkipButton->getContentSize();
    m_pSkipButton->setPosition(Vec2(384.f + 0.5f * b.width + 10.f, H(840.f)));
    m_pSkipButton->setScaleY(me_fScaleY);
    Label* skipText = systemLabel(priced("Skip", kSkipPrice), 25, Size(0.f, 420.f));
    skipText->setPosition(Vec2(0.5f * b.width + 25.f, 0.5f * b.height + 5.5f));
    m_pSkipButton->addCustomChild(skipText, 2);
    Sprite* skipCoin = picture("Zandri.png");
    skipCoin->setScale(0.35f);
    skipCoin->setPosition(Vec2(0.5f * b.width + 65.f, 0.5f * b.height - 10.f));
    m_pSkipButton->addCustomChild(skipCoin, 1);
    // The icon stands at the button's left, as the hint's does, clear of
    // the price beside it.
    Sprite* skipIcon = picture("SkipIcon.png");
    skipIcon->setScale(0.9f);
    skipIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    skipIcon->setPosition(Vec2(20.f, 0.5f * b.height + 5.f));
    m_pSkipButton->addCustomChild(skipIcon, 2);

    m_pHintButton = filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f),
                                 [this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    m_pHintButton->setPosition(Vec2(384.f - 0.5f * b.width - 10.f, H(840.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    m_pHintLabel = systemLabel("", 25, Size(0.f, 420.f), TextHAlignment::LEFT);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setPosition(Vec2(0.5f * b.width + 25.f, 0.5f * b.height + 5.5f));
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pHintCoinIcon = picture("Zandri.png");
    m_pHintCoinIcon->setScale(0.35f);
    // In these languages the coin icon moves 10 units further right, to 55 instead of 45 from the
    // button's centre.
    const bool wide = me_Language == "BANGLA" || me_Language == "MARATHI" || me_Language == "GUJARATI";
    m_pHintCoinIcon->setPosition(Vec2(0.5f * b.width + (wide ? 55.f : 45.f), 0.5f * b.height - 10.f));
    m_pHintButton->addCustomChild(m_pHintCoinIcon, 1);
    m_pHintIcon = picture("HintIcon.png");
    m_pHintIcon->setName("HintIcon");
    m_pHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pHintIcon->setPosition(Vec2(20.f, 0.5f * b.height + 5.f));
    m_pHintButton->addCustomChild(m_pHintIcon, 2);
    // Sets the text and the coin icon from the present hint balance, so it has to follow the
    // creation of both m_pHintLabel and m_pHintCoinIcon.
    refreshHintLabel();

    // The variant of the hint experiment: one button that spends the hint
    // balance or offers more, in place of the hint, skip and plus buttons.
    m_pFreeHintButton = freeHintButton([this](Ref*) { OnFreeHintButtonPressed(); }, &m_pFreeHintCountLabel, 0.35f);
    m_pFreeHintButton->setPosition(Vec2(384.f, H(840.f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    m_pFreeHintButton->setVisible(false);

    m_pFreeCoinButton = filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f),
                                     [this](Ref*) { OnFreeCoinButtonPressed(); });
    m_pFreeCoinButton->setName("FreeCoinButton");
    m_pFreeCoinButton->setPosition(Vec2(384.f, H(968.f)));
    m_pFreeCoinButton->setScaleX(0.9f);
    m_pFreeCoinButton->setScaleY(0.9f * me_fScaleY);
    m_pFreeCoinButton->setVisible(false);
    const Size f = m_pFreeCoinButton->getContentSize();
    Label* freeCoins = systemLabel(tr("FreeZandri"), 30, Size(190.f, 420.f));
    freeCoins->setColor(Color3B(3, 73, 7));
    freeCoins->setPosition(Vec2(0.5f * f.width, 0.5f * f.height + 5.f));
    m_pFreeCoinButton->addCustomChild(freeCoins, 2);
    // The badge is kept because CheckForFreeCoinAnimation updates it later from the number of
    // tickets waiting.
    m_ticket = addTicketBadge(m_pFreeCoinButton);

    // Both sets of buttons are created in either case and only their visibility differs, so code
    // such as setEnableUIButtons and CheckForButtonAnimation can use the pointers without asking
    // which set is shown.
    if (me_bExperiment1Enabled) {
        m_pSkipButton->setVisible(false);
        m_pHintButton->setVisible(false);
        m_pPlusButton->setVisible(false);
        m_pFreeHintButton->setVisible(true);
    }

    m_pTopMenu = Menu::create(m_pPlusButton, m_pBackButton, m_pFreeCoinButton, nullptr);
    m_pHintMenu = Menu::create(m_pHintButton, m_pFreeHintButton, nullptr);
    m_pSkipMenu = Menu::create(m_pSkipButton, nullptr);
    for (Menu* menu : {m_pTopMenu, m_pHintMenu, m_pSkipMenu}) {
        // With the menus at the origin, the positions given to the buttons above are positions in
        // this layer.
        menu->setPosition(Vec2::ZERO);
        addChild(menu, 1);
    }
    UpdateCoins();
}

// Free hints take precedence over the price: with 3 hints the label ends in " X3" and the coin is
// hidden, with 0 it shows the price on a second line with the coin beside it. Each branch sets the
// width, alignment and coin visibility again, since the same label switches between the two forms
// as the balance changes.
void showHintPrice(Label* label, Sprite* coinIcon, int price) {
    const int hints = wallet()->getHintCount();
    if (hints >= 1) {
        // Sixteen bytes are enough for any 32-bit int: two characters of prefix, at most eleven
        // for the number and the closing zero.
        char count[16];
        std::snprintf(count, sizeof count, " X%d", hints);
        label->setString(tr("FreeHint") + count);
        label->setDimensions(115.f, 420.f);
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        coinIcon->setVisible(false);
    } else {
        label->setString(priced("Hint", price));
        label->setDimensions(0.f, 420.f);
        label->setHorizontalAlignment(TextHAlignment::LEFT);
        coinIcon->setVisible(true);
    }
}

void Quilo_HudLayer::refreshHintLabel() { showHintPrice(m_pHintLabel, m_pHintCoinIcon, kHintPrice); }

// ---------------------------------------------------------------------------
// Start, frames, touches

void Quilo_HudLayer::startGame() {
    m_pShutter->UpdateShutterMessage();
    game()->SetGameState(eGameState_Playing);
    // With a tutorial on the board the buttons are left locked here.
    if (m_pGameLayer == nullptr || !m_pGameLayer->getIsTutorialExsits()) {
        runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this]() {
                                       // The puzzle can be completed during the 0.8 s wait.
                                       // OnAnswerCompleted has then locked the buttons, and they
                                       // must not be opened again.
                                       if (!m_bAnswerCompleted) setEnableUIButtons(true);
                                   }),
                                   nullptr));
    }
}

void Quilo_HudLayer::resumeGame() { startGame(); }

void Quilo_HudLayer::OnTouchBegan(const Vec2& point) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchBegan(point);
}

void Quilo_HudLayer::OnTouchCancelled(const Vec2& point) {
    // A cancelled touch is handed on as an ended one, so the popup manager gets an end for the
    // touch it saw begin.
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchEnded(point);
}

// Counts the seconds of play, moves the button pulse on at 20 and 40 seconds, and asks for the
// result of a reward video.
void Quilo_HudLayer::OnUpdateFrame(float dt) {
    m_fSecondTimer.add(dt);
    if (m_fSecondTimer.takeWhole() > 0) {
        // Goes up by at most one a call, so the count cannot jump over 20 or 40 and the tests for
        // equality below are enough. The stage keeps each step from being repeated on the other
        // frames of the same second.
        ++m_iSecondsPlayed;
    }
    // No button asks to be pressed while the tutorial holds them locked.
    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->getIsTutorialExsits();
    if (m_bButtonAnimationAllowed && !tutorial) {
        if (m_iSecondsPlayed == 20 && m_iButtonAnimationStage == 0) {
            m_iButtonAnimationStage = 1;
            CheckForButtonAnimation();
        } else if (m_iSecondsPlayed == 40 && m_iButtonAnimationStage == 1) {
            m_iButtonAnimationStage = 2;
            CheckForButtonAnimation();
        }
    }
    // Only a video this HUD asked for pays it: the Java side reports every
    // video's end to everyone.
    games::pollVideoResult(
        this,
        [this] {
            // The wallet is credited before the label and the coin flight, so what they show is
            // already paid. Both outcomes of the video unlock the buttons.
            wallet()->addCoins(50, COIN_REWARD_REWARD_VIDEO, eGame_None);
            UpdateCoins();
            doCoinAddUpAnimation(Vec2(m_pCoinsBack->getPositionX() + 10.f, m_pCoinsBack->getPositionY() - 100.f),
                                 0.5f, 50);
            setEnableUIButtons(true);
        },
        [this] { setEnableUIButtons(true); });
}

void Quilo_HudLayer::OnPuzzleLoadFailed() {
    // No puzzle to show: the player goes home, the Quest counter as it was.
    toast("PuzzleNotLoaded");
    // Shuts out the back button and the back key during the half second before the scene changes,
    // so no popup opens over a screen that is about to go.
    m_bLeaving = true;
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { BacktoMenu(); }), nullptr));
}

// ---------------------------------------------------------------------------
// Hint and skip

void Quilo_HudLayer::countHint() {
    ++m_iHintsUsed;
    store()->setIntegerForKey("HINTSFRO", m_iHintsUsed);
    if (m_pGameLayer != nullptr && m_pGameLayer->getLevelManager() != nullptr) {
        m_pGameLayer->getLevelManager()->onHintPressed();
    }
}

// Takes the first source that applies: the one free hint recorded under IS_TUT_QUILO, then the
// hint balance, then coins, and at last the popup that offers ways to earn coins. With no hints
// and 30 coins the player pays 25 and keeps 5; with 20 coins nothing is charged and the offer
// opens.
void Quilo_HudLayer::OnHintButtonPressed() {
    Quilo_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    if (level == nullptr || level->m_bIsAnswerCompleted || level->isLoadFailed()) return;
    playSound("Sound/sfx_button_click.mp3");
    if (game()->getGameState() != eGameState_Playing || me_eQuiloGameMode != 1) return;
    // The tile a hint fills is recorded before it is paid for: the wallet's
    // commit of the charge keeps the hint through a kill.
    const auto rememberHint = [level] {
        if (Quilo_AnswerObjectManager* answers = level->getAnswerManager()) {
            const int tile = answers->nextHintTile();
            if (tile >= 0) level->questHints().add(tile);
        }
    };
    if (!m_bFirstHintDone && !store()->getBoolForKey("IS_TUT_QUILO", false)) {
        // The flag is stored before the hint is given, so this free hint is not offered again by a
        // later HUD.
        store()->setBoolForKey("IS_TUT_QUILO", true);
        m_bFirstHintDone = true;
        rememberHint();
        store()->flush();
        countHint();
        refreshHintLabel();
    } else if (wallet()->getHintCount() >= 1) {
        // A hint from the balance is counted once.
        rememberHint();
        wallet()->addHints(-1, HINT_REWARD_UNKNOWN, std::string());
        refreshHintLabel();
        countHint();
        store()->flush();
    } else if (wallet()->getCoinCount() >= kHintPrice) {
        postZandriSpent("FourLetterQuestHint", kHintPrice);
        rememberHint();
        wallet()->addCoins(-kHintPrice, COIN_USED_FOR_HINTS, eGame_None);
        UpdateCoins();
        countHint();
        doCoinAddUpAnimation(Vec2(m_pCoinsBack->getPositionX() + 10.f, m_pCoinsBack->getPositionY()), 0.5f,
                             -kHintPrice);
    } else {
        me_strLoaction = "FourLetterQuestHint";
        pause();
        stopSounds();
        m_pPopUpManager->CheckOptionForEarnCoins();
    }
}

void Quilo_HudLayer::pause() {
    setEnableUIButtons(false);
    // A finished round keeps its state. If a popup turned RoundOver into Paused, onPopUpNotOpened
    // would take it for a running puzzle and set it to Playing.
    if (game()->getGameState() != eGameState_RoundOver) game()->SetGameState(eGameState_Paused);
}

// A skip the player can pay for is not charged here: the price is only noted in m_iSkipCharge, and
// OnAnswerCompleted takes it from the wallet about a second later. Too few coins lead to a popup
// given the price, with the puzzle left as it was.
void Quilo_HudLayer::OnSkipLevelButtonPressed() {
    Quilo_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    playSound("Sound/sfx_button_click.mp3");
    if (level == nullptr || level->m_bIsAnswerCompleted || level->isLoadFailed() || m_bSkipUsed) return;
    m_pHintIcon->setColor(Color3B::WHITE);
    if (wallet()->getCoinCount() < kSkipPrice) {
        // A refused skip leaves the back key as it was.
        me_strLoaction = "FourLetterQuestSkip";
        pause();
        m_pPopUpManager->LoadPopUp(23, kSkipPrice);
        return;
    }
    // Stands before the charge is noted, because OnSkipLevelDone would return on these conditions
    // and leave a charge with no skip to settle it.
    if (m_bAnswerCompleted || m_pGameLayer == nullptr) return;
    // After a paid skip the back key waits for the next puzzle.
    m_backbutton = true;
    // The price is charged in the commit that passes the puzzle over, when
    // the skip completes it: a kill in between takes neither. The coins
    // shown leave it out from the tap on.
    m_iSkipCharge = kSkipPrice;
    doCoinAddUpAnimation(m_pCoinLabel->getPosition(), 0.5f, -kSkipPrice);
    // Shows the price as spent although the wallet still holds it: with 340 coins in the wallet
    // the label reads 240.
    UpdateCoins();
    postZandriSpent("FourLetterQuestSkip", kSkipPrice);
    OnSkipLevelDone();
}

// The skip as bought from a popup: it takes the charge it is given and joins the button's path at
// OnSkipLevelDone. The guard comes first so that a refused skip leaves m_iSkipCharge untouched.
void Quilo_HudLayer::SkipPuzzle(int charge) {
    if (m_bSkipUsed || m_bAnswerCompleted || m_pGameLayer == nullptr) return;
    // Bought in the skip offer: charged when the skip completes the puzzle.
    m_iSkipCharge = charge;
    UpdateCoins();
    OnSkipLevelDone();
}

// Shows the right answer at once and completes the puzzle a second later, so the player has time
// to see it. Setting m_bSkipUsed first refuses a second skip in that second, and tells the board
// through isSkipInProgress.
void Quilo_HudLayer::OnSkipLevelDone() {
    if (m_bSkipUsed || m_bAnswerCompleted || m_pGameLayer == nullptr) return;
    m_bSkipUsed = true;
    bridge()->SubmitLevel(me_iLevelNumber);
    if (Quilo_OptionObjectManager* options = m_pGameLayer->getoptionsManager()) options->setAlloptionGridsTouchedOnSkip();
    if (Quilo_AnswerObjectManager* answers = m_pGameLayer->getAnswerManager()) answers->showRightAnswer();
    // This is the level's flag, which makes the hint and skip buttons refuse further taps. The
    // HUD's own m_bAnswerCompleted has to stay false until the delayed call, or OnAnswerCompleted
    // would return without settling the puzzle.
    if (Quilo_LevelManager* level = m_pGameLayer->getLevelManager()) level->m_bIsAnswerCompleted = true;
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() {
                                   if (Quilo_AnswerObjectManager* answers = m_pGameLayer->getAnswerManager()) {
                                       answers->AnimateAnswerForRight();
                                   }
                                   playSound("Sound/sfx_level_clear.mp3");
                                   OnAnswerCompleted();
                               }),
                               nullptr));
}

// ---------------------------------------------------------------------------
// The end of a puzzle

void Quilo_HudLayer::OnAnswerCompleted() {
    // Solving and skipping both end here. The flag is set straight away and never cleared in this
    // class, so one HUD pays out one puzzle only.
    if (m_bAnswerCompleted) return;
    m_bAnswerCompleted = true;
    if (!store()->getBoolForKey("ISNOTRATED", false)) {
        store()->setIntegerForKey("QUILO_RATEDCOUNT", store()->getIntegerForKey("QUILO_RATEDCOUNT") + 1);
        store()->flush();
    }
    // RoundOver is set before anything else can open a popup: pause and LoadOtherPopUp leave this
    // state alone.
    game()->SetGameState(eGameState_RoundOver);
    setEnableUIButtons(false);
    playSound("Sound/sfx_level_clear.mp3");
    m_bButtonAnimationAllowed = false;
    // Stage 0 makes the next call stop both pulses and turn the hint icon white, and the flag
    // above keeps OnUpdateFrame from starting them again.
    m_iButtonAnimationStage = 0;
    CheckForButtonAnimation();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    m_iXpEarned += 1;
    m_iEarnedCoins += me_iFourLetterQValue;
    me_iPuzzleCount += 1;
    // Read before the commit and used for both the payment and the coin flight, so the two agree
    // even if the tutorial's state changes in between. A tutorial puzzle pays no coins.
    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->getIsTutorialExsits();
    {
        // The counter moves past the word (and its hints are cleared) in
        // the commit that pays its coins and charges a paid skip: a kill can
        // neither pay the same word twice, nor lose its coins, nor take a
        // skip's price and deal the word again.
        PlayerController::OneCommit commit;
        if (Quilo_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr) {
            level->questHints().clear();
        }
        m_iPuzzleNumber = m_pGameLayer != nullptr ? m_pGameLayer->getPlayedAndUpdateLanguagePuzzleCounts() : 0;
        // Only the stored count is reset, ready for the next puzzle. m_iHintsUsed keeps its value
        // because postCompletion still reports it.
        store()->setIntegerForKey("HINTSFRO", 0);
        const int charge = m_iSkipCharge;
        // Cleared before the wallet is charged, since UpdateCoins subtracts it from the balance.
        // With 340 coins and a charge of 100, a value left standing would make the label read 140
        // once the wallet holds 240.
        m_iSkipCharge = 0;
        if (charge > 0) wallet()->addCoins(-charge, COIN_USED_FOR_SKIP_LEVEL, eGame_None);
        if (!tutorial) wallet()->addCoins(m_iEarnedCoins, COIN_REWARD_QUEST_LEVEL_COMPLETE, eGame_None);
    }
    if (!tutorial) {
        doCoinAddUpAnimation(Vec2(m_pCoinsBack->getPositionX() + 10.f, m_pCoinsBack->getPositionY() - 100.f), 0.5f,
                             m_iEarnedCoins);
    }
    postCompletion();
    // Lets OnAnswerWordAnimationCompleted go on, once. It is set before the timed call that needs
    // it.
    m_bContinue = true;
    runAction(
        Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() { OnAnswerWordAnimationCompleted(); }),
                         nullptr));
}

// Posts two completion events and then the coins earned. Text parameters go in k and v, numbers in
// nk and nv, matched by index. It must run after the commit in OnAnswerCompleted, which sets
// m_iPuzzleNumber.
void Quilo_HudLayer::postCompletion() {
    // The counter has already moved on, so the word just played is one less: a counter of 8 is
    // reported as word 7.
    const std::string word = std::to_string(m_iPuzzleNumber - 1);
    const int q = me_iFourLetterQValue;
    FirEvent first;
    first.name = "FourLetter_" + me_Language + (m_bSkipUsed ? "Skipped" : "Completed");
    first.k[0] = "GameMode";
    first.v[0] = "Quest";
    first.k[1] = "WordNo";
    first.v[1] = word;
    first.nk[0] = "HintUsed";
    first.nv[0] = m_iHintsUsed;
    first.nk[1] = "TimeUsed";
    first.nv[1] = m_iSecondsPlayed;
    if (m_bSkipUsed) {
        first.nk[2] = "ZandriEarned";
    } else {
        first.nk[3] = "ZandriEarned";
        first.nv[3] = q;
    }
    first.value = m_iHintsUsed;
    first.hasValue = true;
    post(first);
    FirEvent second;
    second.name = "FourLetterQuest";
    second.k[0] = "Language";
    second.v[0] = me_Language;
    second.k[1] = "WordNo";
    second.v[1] = word;
    second.k[2] = "Skipped";
    second.v[2] = m_bSkipUsed ? "true" : "false";
    second.nk[0] = "Hints";
    second.nv[0] = m_iHintsUsed;
    second.nk[1] = "TimeUsed";
    second.nv[1] = m_iSecondsPlayed;
    second.nk[2] = "Zandris";
    second.nv[2] = m_bSkipUsed ? 0 : q;
    second.value = m_iHintsUsed;
    second.hasValue = true;
    post(second);
    me_strLoaction = "FourLetterQuest";
    postZandriEarned("FourLetterQuest", q);
}

void Quilo_HudLayer::OnAnswerWordAnimationCompleted() {
    // In a tutorial the call returns with m_bContinue still set, so a later call, once the
    // tutorial is gone, can still close the shutter.
    if (!m_bContinue || (m_pGameLayer != nullptr && m_pGameLayer->getIsTutorialExsits())) return;
    // Cleared before the shutter starts to close, so a second call cannot start another closing
    // and another level check.
    m_bContinue = false;
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { CheckForLevelUp(); });
}

void Quilo_HudLayer::LoadNextPuzzle() {
    SessionManager::getInstance()->UpdatePatternNumber();
    if (m_pGameLayer != nullptr) m_pGameLayer->OnLevelCompleted();
}

// ---------------------------------------------------------------------------
// Experience and level

std::string Quilo_HudLayer::xpKey() {
    const QuiloLanguage* row = quiloLanguage(me_Language);
    if (row == nullptr || me_Language == "PUNJABI") return std::string();
    return languageXpKey(eGame_Quilo);
}

std::string Quilo_HudLayer::levelKey() {
    const QuiloLanguage* row = quiloLanguage(me_Language);
    if (row == nullptr || me_Language == "PUNJABI") return std::string();
    return playerLevelKey(eGame_Quilo);
}

int Quilo_HudLayer::getLanguageXpCount() { return languageXp(xpKey()); }

void Quilo_HudLayer::UpdateLanguageXpCount(int xp) { storeLanguageXp(xpKey(), xp); }

int Quilo_HudLayer::getLanguageLevelCount() {
    const std::string key = levelKey();
    // Without a key the level is taken as 1 and storage is not read.
    const int level = key.empty() ? 1 : store()->getIntegerForKey(key.c_str());
    store()->flush();
    return level;
}

// Not a plain getter: it raises the stored level by one, saves it and returns the new value.
// Without a key it returns 1 and stores nothing. Call it once for each level gained.
int Quilo_HudLayer::getPlayedLanguageLevelCount() {
    const std::string key = levelKey();
    if (key.empty()) return 1;
    const int level = store()->getIntegerForKey(key.c_str()) + 1;
    store()->setIntegerForKey(key.c_str(), level);
    store()->flush();
    return level;
}

// Runs behind the closed shutter. It adds the puzzle's experience to the stored total, then either
// opens the level-up popup or goes to the next puzzle after half a second.
void Quilo_HudLayer::CheckForLevelUp() {
    AppsFlyerManager::getInstance()->postGameCompletedEvent(eGame_Quilo, me_Language);
    m_iTotalXp = getLanguageXpCount() + m_iXpEarned;
    me_iTotalPuzzlePlayed += 1;
    const int level = getLanguageLevelCount();
    // The level reached is the whole part of the square root of total / 8, where the division
    // drops its remainder first. A total of 31 gives 3 and so level 1; 32 gives 4 and so level 2.
    const int reached = static_cast<int>(std::sqrt(static_cast<double>(m_iTotalXp / 8)));
    // One level at most is gained for a puzzle, even when the total would allow more; the next
    // puzzle's check can raise it again.
    if (level < reached) {
        // The counter is sent the new level, the same number that getPlayedLanguageLevelCount
        // stores on the next line.
        wallet()->sendLevelUpCounter(eGame_Quilo, eGameType_Play, level + 1);
        getPlayedLanguageLevelCount();
        me_bIsShutter = true;
        // No next puzzle is scheduled in this branch. If the popup does not open, onPopUpNotOpened
        // loads it. The screenshot waits 3 s after the popup is asked for.
        runAction(Sequence::create(CallFunc::create([this]() { LoadOtherPopUp("LevelUp"); }), DelayTime::create(3.f),
                                   CallFunc::create([this]() { CaptureScreenShot(); }), nullptr));
    } else {
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { LoadNextPuzzle(); }), nullptr));
        me_bIsShutter = true;
    }
    // Stores the total, not the gain: getLanguageXpCount was already added in above, so calling
    // this twice with the same total does no harm.
    UpdateLanguageXpCount(m_iTotalXp);
    UpdateCoins();
    bridge()->SubmitLevel(me_iLevelNumber);
}

void Quilo_HudLayer::CaptureScreenShot() {
    Lifetime::Watch alive = m_captureLifetime.watch();
    Device::captureScreen([alive](bool, const std::string&) { (void)alive; }, "screenshot.png");
}

// ---------------------------------------------------------------------------
// Popups, wallet, leaving

void Quilo_HudLayer::LoadOtherPopUp(const std::string& name) {
    // A screen that the platform shows itself ends the call here, before the buttons are locked or
    // the game is paused.
    if (showPlatformScreen(name)) return;
    static const struct {
        const char* name;
        int type;
    } kTable[] = {{"BuyZandri", 2}, {"Credits", 3}, {"FreeZandri", 5}, {"NotEnoughZandri", 13}, {"Language", 7},
                  {"LevelUp", 8},   {"MiniRoll", 12}, {"Settings", 18}, {"DailyBonus", 4},     {"Profile", 14},
                  {"FBRequest_Hints", 54}, {"FB_Invite_Frnds", 55}, {"Get_Hints", 45}};
    // A name that is not in the table falls through without any effect: the buttons stay as they
    // are and the game is not paused.
    for (const auto& row : kTable) {
        if (name != row.name) continue;
        setEnableUIButtons(false);
        if (game()->getGameState() != eGameState_RoundOver) game()->SetGameState(eGameState_Paused);
        m_pPopUpManager->LoadPopUp(row.type, 0);
        return;
    }
}

void Quilo_HudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value, since the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(name); }),
                               nullptr));
}

void Quilo_HudLayer::onPopUpNotOpened(int type) {
    // The level-up popup that did not open still leads to the next puzzle.
    if (type == 8) {
        LoadNextPuzzle();
        return;
    }
    // Undoes what was done before the popup was asked for, but only for a paused game: a round
    // that is over stays over, and its buttons stay locked.
    if (game()->getGameState() == eGameState_Paused) game()->SetGameState(eGameState_Playing);
    setEnableUIButtons(!m_bAnswerCompleted);
}

void Quilo_HudLayer::CheckForFreeCoinAnimation() {
    showTicketBadge(m_ticket, ticketsWaiting());
    CheckForButtonAnimation();
}

// Brings the buttons into line with m_iButtonAnimationStage, so callers set the stage first. Stage
// 1 pulses the hint button with a yellow icon, stage 2 moves the pulse to the skip button, and any
// other value stops both. Stage 2 stops the hint pulse itself, because it follows directly on
// stage 1.
void Quilo_HudLayer::CheckForButtonAnimation() {
    const float sy = 0.8f * me_fScaleY;
    if (m_iButtonAnimationStage == 1) {
        m_pHintIcon->setColor(Color3B(255, 255, 0));
        pulseButton(m_pHintButton, 0.8f, sy);
    } else if (m_iButtonAnimationStage == 2) {
        m_pHintIcon->setColor(Color3B::WHITE);
        stopButtonPulse(m_pHintButton, 0.8f, sy);
        pulseButton(m_pSkipButton, 0.8f, sy);
    } else {
        m_pHintIcon->setColor(Color3B::WHITE);
        stopButtonPulse(m_pHintButton, 0.8f, sy);
        stopButtonPulse(m_pSkipButton, 0.8f, sy);
    }
}

void Quilo_HudLayer::OnFreeHintButtonPressed() {
    Quilo_LevelManager* level = m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager() : nullptr;
    if (level == nullptr || level->m_bIsAnswerCompleted || level->isLoadFailed()) return;
    playSound("Sound/sfx_button_click.mp3");
    if (game()->getGameState() != eGameState_Playing || me_eQuiloGameMode != 1) return;
    // This button does not take coins: an empty balance leads to one of the hint offers, with the
    // game paused and the sounds stopped as on the hint button.
    if (wallet()->getHintCount() < 1) {
        me_strLoaction = "FourLetterQuestHint";
        pause();
        stopSounds();
        m_pPopUpManager->LoadPopUp(nextHintOffer(), 0);
        return;
    }
    // As on the hint button, a hint from the balance is counted once.
    wallet()->addHints(-1, HINT_REWARD_UNKNOWN, std::string());
    UpdateHints();
    countHint();
    store()->flush();
}

void Quilo_HudLayer::OnFreeCoinButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    pause();
    m_pPopUpManager->LoadPopUp(5, 0);
}

void Quilo_HudLayer::setEnableUIButtons(bool enable) {
    // The free-coins button is not named in this method; it is a child of this menu and is locked
    // and unlocked with it.
    m_pTopMenu->setEnabled(enable);
    m_pBackButton->setEnabled(enable);
    m_pSkipButton->setEnabled(enable);
    m_pHintMenu->setEnabled(enable);
    m_pHintButton->setEnabled(enable);
    m_pFreeHintButton->setEnabled(enable);
    m_pPlusButton->setEnabled(enable);
}

void Quilo_HudLayer::CreateUpdateCoinEvent() {
    // Makes repeated calls harmless. A second set of listeners would update the labels twice for
    // each change.
    if (!m_walletListeners.empty()) return;
    listenToWallet(m_walletListeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

void Quilo_HudLayer::UpdateCoins() {
    // Leaves out the price of a skip not yet charged, and stops at 0 so that the label cannot show
    // a negative number.
    const int coins = std::max(0, wallet()->getCoinCount() - m_iSkipCharge);
    m_pCoinLabel->setString(std::to_string(coins));
    // From 1000000 on, the seventh digit calls for a smaller font. The size is set on every
    // update, so it grows back when the balance falls.
    m_pCoinLabel->setSystemFontSize(coins > 999999 ? 23.f : 30.f);
}

void Quilo_HudLayer::UpdateHints() {
    refreshHintLabel();
    m_pFreeHintCountLabel->setString(std::to_string(wallet()->getHintCount()));
}

void Quilo_HudLayer::doCoinAddUpAnimation(const Vec2& from, float scale, int amount) {
    // Moves no coins itself; the wallet is changed by the callers. The callback refreshes the
    // label from the balance.
    coinFlight(this, from, scale, amount, [this]() { UpdateCoins(); });
}

void Quilo_HudLayer::OnBackButtonPressed() {
    // The player is already on the way to the menu, as after a failed load, and needs no popup.
    if (m_bLeaving) return;
    playSound("Sound/sfx_transition.mp3");
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    me_bIsShutter = false;
    pause();
    m_pPopUpManager->LoadPopUp(6, 0);
}

void Quilo_HudLayer::OnAddCoinButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    me_strLoaction = "FourLetterQuest";
    pause();
    m_pPopUpManager->LoadPopUp(2, 0);
}

void Quilo_HudLayer::onKeyReleased(int keyCode, Event*) {
    // Ignored as well while m_backbutton is set, which a paid skip does, so that the player cannot
    // leave between the skip and its charge.
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || m_backbutton || m_bLeaving) return;
    m_pPopUpManager->OnKeyButtonPressed();
}

void Quilo_HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut) {
    // The player leaves the puzzle unsolved: the game ends as not won.
    wallet()->sendGameEndCounter(false);
    // The popup slides out only if one is open; the change to the menu follows after the delay in
    // either case.
    if (slideOut && m_pPopUpManager->getPopUp() != nullptr) m_pPopUpManager->PopUpTransitionAnimation(1);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this]() { BacktoMenu(); }), nullptr));
}

// The back key during play asks first, as the back button does: leaving at
// once would lose the hints bought for the puzzle.
void Quilo_HudLayer::OnGameExit() { OnBackButtonPressed(); }

void Quilo_HudLayer::BacktoMenu() {
    // With no running scene there is nothing for the transition to replace.
    if (Director::getInstance()->getRunningScene() == nullptr) return;
    me_bShowAds = true;
    auto* home = new Quilo_MenuScene();
    // Hands the scene to the autorelease pool; the transition and the director hold it from the
    // next line on, so it must not be deleted here.
    home->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, home));
}
