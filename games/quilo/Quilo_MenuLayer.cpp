/*
 * Runs the home screen of the game, from building its widgets to handing over to one of the modes.
 * The constructor settles the stored keys first, then builds the layout, and last lets
 * CheckTutorial decide whether the buttons open or the welcome popup comes up. Button presses go
 * through m_bLeaving, which stops a second press from replacing the scene twice. The betting layer
 * and the popup manager call back into the layer to switch buttons, banner and labels. Run and
 * match state passes to the modes through stored keys and me_ globals, so those are written before
 * the next scene is built.
 */
#include "games/quilo/Quilo_MenuLayer.h"

#include "common/FitText.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/RewardedVideo.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_HudLayer.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/quilo/Quilo_MultiPlayerBettingLayer.h"
#include "games/quilo/Quilo_Scenes.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/WelcomeBackKey.h"
#include "stats/StatsManager.h"

using namespace engine;
using namespace games;

namespace {
PlayerController* wallet() { return PlayerController::sharedController(); }
// Maps a design height to the screen's. It is used for y values alone; x values go in as written.
float R(float y) { return respectiveHeight(y); }

// The lambda runs during static initialization, so the home scene of eGame_Quilo is registered
// without a call from anyone. setHomeSceneFactory therefore must not depend on globals of other
// units being set up already.
const bool s_installed = [] {
    setHomeSceneFactory(eGame_Quilo, [] { return static_cast<Scene*>(Quilo_MenuScene::create()); });
    return true;
}();

void postMode(const char* mode) { postModePlayed("FourLetters_Mode", mode); }

}  // namespace

// Background colour and pattern go in before the menu layer, which sits above the colour at z 1.
// addChild takes the reference that keeps the layer alive while autorelease gives up the one from
// new, so m_pMenuLayer is a plain pointer that owns nothing.
Quilo_MenuScene::Quilo_MenuScene() {
    breadcrumb("Quilo_MenuScene", "Constructor");
    init();
    addChild(LayerColor::create(me_colorBg), 0);
    addQuiloPattern(this);
    m_pMenuLayer = new Quilo_MenuLayer();
    m_pMenuLayer->autorelease();
    addChild(m_pMenuLayer, 1);
}

Quilo_MenuScene::~Quilo_MenuScene() {
    breadcrumb("Quilo_MenuScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// The scene comes back autoreleased: the caller must hand it to the Director or retain it before
// the pool is drained.
Quilo_MenuScene* Quilo_MenuScene::create() {
    auto* scene = new Quilo_MenuScene();
    scene->autorelease();
    return scene;
}

// The order matters here. Stored keys are settled before any widget reads them, the layout exists
// before the buttons are switched, and the prompts come last, when the tutorial state is known.
Quilo_MenuLayer::Quilo_MenuLayer() {
    breadcrumb("Quilo_MenuLayer", "Constructor");
    init();
    setName("Quilo_MenuLayer");
    wallet()->sendScreenVisitCounter("FL_menu");
    me_strLoaction = "FourLetterHome";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // A Challenge run left before its game over (a kill, a lost scene)
    // still earns its words' XP, once.
    if (const int runXp = store()->getIntegerForKey("QUILO_XP_VALUE"); runXp > 0) {
        // With 100 XP in the language and 40 left in the key, the count becomes 140 and the key 0.
        // The next time the menu is built the test above fails, so the 40 are not added again.
        Quilo_HudLayer::UpdateLanguageXpCount(Quilo_HudLayer::getLanguageXpCount() + runXp);
        store()->setIntegerForKey("QUILO_XP_VALUE", 0);
    }
    // Scores, coins, hints and wins of the last run go back to zero, so a mode started from here
    // doesn't pick up an abandoned run.
    for (const char* key : {"QUILO_SCORE", "QUILO_COINS", "QUILO_HINTS", "HINTSFRO", "Quilo_PlayerWins",
                            "Quilo_OppoWins", "Quilo_LifeReductionFactor"}) {
        store()->setIntegerForKey(key, 0);
    }
    store()->setBoolForKey("ISFIRST", false);
    store()->setBoolForKey("FROMMENUAD", true);
    store()->setBoolForKey("ISFIRSTTIMEPLAY", false);
    store()->flush();
    // The wallet listeners are in place before buildLayout has made the labels, which is why
    // UpdateCoins and UpdateHints test their label for null.
    CreateUpdateCoinEvent();
    me_ProfileName = store()->getStringForKey("PlayerProfileName");
    if (me_ProfileName.empty()) {
        // The fallback name is stored as well as kept in the global, so later reads of the key
        // find a name.
        me_ProfileName = "Guest";
        store()->setStringForKey("PlayerProfileName", "Guest");
        store()->flush();
    }
    // 1 is the state of the menu. Pressing Multiplayer sets 2, and a 2 left over from a match is
    // put back here.
    store()->setIntegerForKey("QUILO_PLAYER_STATE", 1);
    store()->flush();
    me_eQuiloGameMode = 0;
    me_bIsShutter = false;
    me_bOfferEarnFailed = me_bVideoAdsSucceed = me_bOfferEarnSucceed = me_bVideoAdsFailed = false;
    me_bPromotionOfferEarnSucceed = me_bPromotionOfferEarnFailed = false;
    me_bIsOfferEarn = me_bIsPromotionOfferEarn = true;
    // Each known language copies its stored level into the global its row points to. A name
    // without a row is skipped, and a level never stored reads as 0.
    for (const char* language : {"BANGLA", "BANGLADESH", "HINDI", "ENGLISH", "KANNADA", "TAMIL", "TELUGU",
                                 "MALAYALAM", "MARATHI", "ODIA", "PUNJABI", "GUJARATI"}) {
        if (const QuiloLanguage* row = quiloLanguage(language)) {
            *row->levelGlobal = store()->getIntegerForKey(quiloLevelKey(language).c_str());
        }
    }
    if (bridge()->isPlayServicesLoggedIn() && store()->getBoolForKey("Quilo_FirstTimeSignIn", false)) {
        store()->setBoolForKey("Quilo_FirstTimeSignIn", false);
        store()->flush();
    }
    schedule([this](float dt) { OnUpdateFrame(dt); }, "Quilo_MenuLayer::OnUpdateFrame");
    // The callbacks hold a bare this, so they must be gone before the layer is.
    // onExitTransitionDidStart removes the listeners that target this layer.
    listenToTouches(this, {[this](const Vec2& p) { return onTouchBegan(p); }, [this](const Vec2& p) { onTouchMoved(p); },
                           [this](const Vec2& p) { onTouchEnded(p); }, [this](const Vec2& p) { onTouchCancelled(p); }});
    // The key press itself does nothing; the back key acts on its release.
    listenToKeys(this, [](int) {}, [this](int code) { onKeyReleased(code, nullptr); });
    // Must come before the calls below: setEnableUIButtons needs the buttons, and the welcome
    // popup is loaded through the m_pPopUpManager made in here.
    buildLayout();
    if (rewardVideoVariant() > 1) createRewardVideoButton();
    SessionManager::getInstance()->postAnalyitcsScreen("Quilo_Home_");
    m_bWelcomePending = false;
    // 200 means no tutorial is running. setEnableUIButtons refuses to enable anything below that
    // value, so it has to be set before CheckTutorial can open the buttons.
    m_iTutorialStep = 200;
    setEnableUIButtons(false);
    CheckTutorial();
    // CheckTutorial has just left the step at 2 on a first visit and at 200 otherwise, so the
    // banner stays away while the welcome is due.
    if (m_iTutorialStep == 1 || m_iTutorialStep == 2) {
        bridge()->HideBanner();
    } else {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    }
    // A replay asked for from a match presses Multiplayer on the player's behalf after 0.8 s. It
    // runs the same method as a real press, so a rate popup or another popup that came up
    // meanwhile stops it there.
    if (store()->getBoolForKey("ISREPLAYMULTIPLAYER", false)) {
        runAction(Sequence::create(DelayTime::create(0.8f),
                                   CallFunc::create([this]() { OnQuilo_MultiPlayerButtonPressed(); }), nullptr));
    }
    runConstructionPrompts();
}

// Listeners go first because their callbacks hold this. The betting layer and the popup manager
// also know this layer as their owner, so they are taken down while its members are still intact.
Quilo_MenuLayer::~Quilo_MenuLayer() {
    breadcrumb("Quilo_MenuLayer", "Destructor");
    m_walletListeners.clear();
    m_videoListeners.clear();
    RewardedVideo::forget(this);
    dropBettingLayer(m_pBettingLayer);
    if (m_pPopUpManager != nullptr) m_pPopUpManager->removeFromParentAndCleanup(true);
    m_pPopUpManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

// Gives the three mode buttons their common look. Icon and caption are added in buildLayout.
CMenuItemImage* Quilo_MenuLayer::getButtonMade(const std::function<void(Ref*)>& callback) {
    return filledButton("New_RedBigButton", "New_RedFiller.png", me_colorButton, Vec2(0.f, -10.f), callback);
}

// Places the widgets from the top strip down, then gathers the buttons into two menus. Heights
// mostly go through R and the pictures take me_fScaleY, so both follow the screen's height.
void Quilo_MenuLayer::buildLayout() {
    Sprite* bar = topStrip(true);
    addChild(bar, 1);
    Node* coinWallet = Node::create();
    addChild(coinWallet, 1);
    Sprite* coinBack = picture("Coins_Back.png");
    coinBack->setPosition(Vec2(624.f, R(968.f)));
    coinBack->setScaleY(me_fScaleY);
    coinBack->setTag(2);
    coinWallet->addChild(coinBack, 1);
    m_pCoinBack = coinBack;
    Sprite* coin = picture("Zandri.png");
    coin->setPosition(Vec2(562.f, R(968.f)));
    coin->setScaleY(me_fScaleY);
    coinWallet->addChild(coin, 1);
    // Starts empty; the UpdateCoins call at the end of this method writes the first number.
    m_pCoinLabel = ttfLabel("", 30);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setColor(Color3B::BLACK);
    m_pCoinLabel->setPosition(Vec2(627.f, R(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    coinWallet->addChild(m_pCoinLabel, 2);
    // From 1000000 on the count has seven digits and gets a size of 23 instead of 30 to fit its
    // box. This is decided once, while building; UpdateCoins changes the text and leaves the size.
    if (wallet()->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(23.f);
    m_pBuyCoinsButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                               [this](Ref*) { OnBuyCoinsButtonPressed(); });
    m_pBuyCoinsButton->setName("PlusButton");
    // Adding half the width puts the button's left edge at 540 whatever the picture's size: a
    // button 60 wide is centred at 570.
    m_pBuyCoinsButton->setPosition(Vec2(540.f + 0.5f * m_pBuyCoinsButton->getContentSize().width, R(967.5f)));
    m_pBuyCoinsButton->setScaleY(me_fScaleY);

    Sprite* title = picture("fourlettertitle.png");
    title->setName("Title");
    title->setPosition(Vec2(384.f, R(790.f)));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);
    m_pBackButton = backButton(968.f, [this]() { goBackToHome(); });

    m_pPlayButton = getButtonMade([this](Ref*) { OnPlayButtonPressed(); });
    m_pPlayButton->setName("QuestButton");
    // The three buttons stand 135 apart at 696.5, 561.5 and 426.5. These heights don't go through
    // R; the menu holding them is shifted as a whole instead.
    m_pPlayButton->setPosition(Vec2(384.f, 696.5f));
    m_pChallengeButton = getButtonMade([this](Ref*) { OnChallengeButtonPressed(); });
    m_pChallengeButton->setName("ChallengeButton");
    m_pChallengeButton->setPosition(Vec2(384.f, 561.5f));
    m_pMultiplayerButton = getButtonMade([this](Ref*) { OnQuilo_MultiPlayerButtonPressed(); });
    m_pMultiplayerButton->setName("MultiplayerButton");
    m_pMultiplayerButton->setPosition(Vec2(384.f, 426.5f));
    // One size serves all three buttons, since getButtonMade builds them from the same pictures.
    const Size b = m_pPlayButton->getContentSize();
    // One row for each button. label points at the member that is to receive the caption, so the
    // loop can fill m_pQuestLabel and the other two without naming them.
    struct ModeText {
        CMenuItemImage* item;
        const char* icon;
        const char* tag;
        Label** label;
        float iconX, textX, textY;
    };
    const ModeText modes[] = {
        {m_pPlayButton, "New_playIcon.png", "Quest", &m_pQuestLabel, 0.f, 0.f, 5.f},
        {m_pChallengeButton, "New_RushIcon.png", "Challenge", &m_pChallengeLabel, 7.f, 0.f, 5.f},
        {m_pMultiplayerButton, "MultiDLIcon.png", "Multiplayer", &m_pMultiplayerLabel, 7.f, 20.f, 0.f},
    };
    Sprite* challengeIcon = nullptr;
    for (const ModeText& mode : modes) {
        mode.item->setScaleY(me_fScaleY);
        Sprite* icon = picture(mode.icon);
        icon->setAnchorPoint(Vec2(0.f, 0.5f));
        // The anchor is the icon's left edge, so the icon starts half its own width inside the
        // button. One 60 wide covers 30 to 90, or 37 to 97 with an iconX of 7.
        icon->setPosition(Vec2(0.5f * icon->getContentSize().width + mode.iconX, 0.5f * b.height + 5.f));
        mode.item->addCustomChild(icon, 1);
        // Kept for addChallengeFee below, which is given the icon along with the caption and the
        // badge.
        if (mode.item == m_pChallengeButton) challengeIcon = icon;
        *mode.label = systemLabel(tr(mode.tag), 48, Size(0.f, 150.f));
        (*mode.label)->setPosition(Vec2(0.5f * b.width + mode.textX, 0.5f * b.height + mode.textY));
        mode.item->addCustomChild(*mode.label, 2);
        fitCaptionBesideIcon(*mode.label, icon, 6.f, nullptr, kButtonRimMargin);
    }
    // The fee and its coin inside the button's right end, clear of the
    // double-reward badge on its edge.
    Sprite* rewardBadge = games::addDoubleRewardBadge(m_pChallengeButton, 0.f);
    games::addChallengeFee(m_pChallengeButton, rewardBadge, kChallengeFee, m_pChallengeLabel, challengeIcon);

    Sprite* badge = picture("new_levelCount.png");
    badge->setName("LevelBadge");
    badge->setPosition(Vec2(75.f, R(650.f)));
    badge->setScaleY(me_fScaleY);
    addChild(badge, 2);
    m_pLevelLabel = ttfLabel(std::to_string(getLanguageLevelCount()), 40);
    m_pLevelLabel->setName("LevelLabel");
    // The label is a child of the badge and moves and scales with it. 0.46 of the height sets the
    // number slightly below the middle, at 46 in a badge 100 high.
    m_pLevelLabel->setPosition(Vec2(0.5f * badge->getContentSize().width, 0.46f * badge->getContentSize().height));
    badge->addChild(m_pLevelLabel, 2);
    m_pLevelProgress = games::addLevelBar(this, R(640.f), R(639.5f), Color3B(89, 43, 62), Color3B(137, 47, 84),
                                          StatsManager::getInstance()->getQuiloLevelProgressPercentage())
                           .fill;
    m_pLevelProgress->setName("LevelProgress");

    Menu* modes3 = Menu::create(m_pPlayButton, m_pMultiplayerButton, m_pChallengeButton, nullptr);
    // Moves all three mode buttons together. With me_iDistButtons at 20 the shift is 0 and they
    // stay at the heights given above.
    modes3->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons) - 20.f));
    addChild(modes3, 1);
    // Runs before the wallet menu is made because that menu takes m_pFreeHintButton. The button is
    // last in the list on purpose: a null ends the list, so without a free hint button the other
    // two still get in.
    buildHintWallet();
    Menu* walletMenu = Menu::create(m_pBuyCoinsButton, m_pBackButton, m_pFreeHintButton, nullptr);
    walletMenu->setPosition(Vec2::ZERO);
    addChild(walletMenu, 1);
    // Popups are added at z 3, over the widgets at 1 and 2. The betting layer later goes to 5,
    // over both.
    m_pPopUpManager = Quilo_PopUpManager::create(this, Quilo_eScreenType_Menu);
    addChild(m_pPopUpManager, 3);
    UpdateCoins();
}

int Quilo_MenuLayer::getLanguageLevelCount() { return Quilo_HudLayer::getLanguageLevelCount(); }

// ---------------------------------------------------------------------------
// The first visit

void Quilo_MenuLayer::CheckTutorial() {
    // A first visit passes through here twice. The first pass finds the flag unset and brings up
    // the welcome; the second comes from callBackFromTutor, finds the flag set and the step at 2,
    // and starts Quest. Later visits arrive with the step at 200 and just get their buttons.
    if (store()->getBoolForKey("Quilo_WelcomePopUp_shown", false)) {
        if (m_iTutorialStep == 2) {
            // Ends the tutorial, which lifts the gate in setEnableUIButtons. The buttons still
            // stay off because the screen is about to leave for Quest.
            m_iTutorialStep = 200;
            setEnableUIButtons(false);
            m_bIsBackKeyEnabled = false;
            OnPlayButtonPressed();
        } else {
            setEnableUIButtons(true);
            m_bIsBackKeyEnabled = true;
        }
        return;
    }
    // Set before anything else, so that a request to enable the buttons while the welcome is up is
    // refused.
    m_iTutorialStep = 2;
    setEnableUIButtons(false);
    m_bIsBackKeyEnabled = false;
    m_bWelcomePending = true;
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this]() { m_pPopUpManager->LoadPopUp(42, 0); }),
                               nullptr));
    // Set as soon as the popup is scheduled, not when it closes: the second pass relies on it to
    // reach the branch that starts Quest.
    store()->setBoolForKey("Quilo_WelcomePopUp_shown", true);
}

void Quilo_MenuLayer::callBackFromTutor() {
    // Outside the tutorial this does nothing, so a late or repeated call can't start Quest again.
    if (m_iTutorialStep == 1 || m_iTutorialStep == 2) CheckTutorial();
}

void Quilo_MenuLayer::onPopUpNotOpened(int type) {
    // Without a welcome popup the first visit goes on as after it.
    if (type == 42) {
        callBackFromTutor();
        return;
    }
    // Any other popup that failed to open gives the buttons back, as there will be no closing
    // popup to do it.
    setEnableUIButtons(true);
}

// ---------------------------------------------------------------------------
// The modes

void Quilo_MenuLayer::leaveFor(Scene* scene) {
    // The menu stays alive during the 0.3 s slide. The flag makes further presses and the back key
    // do nothing in that time.
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, scene));
}

void Quilo_MenuLayer::OnPlayButtonPressed() {
    if (m_bLeaving) return;
    playSound("Sound/sfx_button_click.mp3");
    m_bShowHintsPopUp = false;
    bridge()->HideBanner();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    postMode("Quest");
    SessionManager::getInstance()->postAnalyitcsScreen("Quilo_Play_");
    bridge()->PostAnalyticsEvents("Quilo", "Play", me_Language, 1);
    me_iPuzzleCount = 0;
    auto* scene = new Quilo_GameScene();
    scene->autorelease();
    leaveFor(scene);
}

void Quilo_MenuLayer::OnChallengeButtonPressed() {
    if (m_bLeaving) return;
    playSound("Sound/sfx_button_click.mp3");
    // The fee must be covered in full: 24 coins are refused with nothing charged, while 25 are
    // enough and leave 0.
    if (wallet()->getCoinCount() < kChallengeFee) {
        me_strLoaction = "FourLetterChallenge";
        toast("NotEnoughZandri");
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    m_bShowHintsPopUp = false;
    // The run's HUD reads the wallet and the run keys as it is built, before
    // it runs and hears of any change: the fee is paid and the keys cleared
    // first.
    wallet()->addCoins(-kChallengeFee, COIN_USED_FOR_CHALLENGE_ENTRY, eGame_Quilo);
    Quilo_RushHudLayer::ResetRunKeys();
    Scene* scene = newQuiloChallengeScene();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    postMode("Challenge");
    postZandriSpent("FourLetterChallenge", kChallengeFee);
    bridge()->PostAnalyticsEvents("Quilo", "Challenge", me_Language, 1);
    SessionManager::getInstance()->postAnalyitcsScreen("Quilo_Challenge_");
    leaveFor(scene);
}

void Quilo_MenuLayer::OnQuilo_MultiPlayerButtonPressed() {
    if (m_bLeaving) return;
    playSound("Sound/sfx_button_click.mp3");
    // While the rate popup is up this press is used up without opening the stake. The replay key
    // is cleared as well, so the next menu doesn't press again by itself.
    if (m_bRatePopUpShown) {
        store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
        m_bRatePopUpShown = false;
        return;
    }
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    // A second press while the stake or a popup is up would stack a second
    // betting layer.
    if (m_pBettingLayer != nullptr || m_pPopUpManager->getPopUpType() != 0) return;
    if (!bridge()->isNetworkAvailable()) {
        toast("CheckingInternet");
        return;
    }
    // Marks the player as choosing a match. removeMatchLayer puts it back to 1 when no match is
    // started.
    store()->setIntegerForKey("QUILO_PLAYER_STATE", 2);
    store()->flush();
    setEnableUIButtons(false);
    // The reference from new is kept in addition to the one addChild takes, so the layer outlives
    // its removal from the tree until removeMatchLayer or the destructor gives it up.
    m_pBettingLayer = new Quilo_MultiPlayerBettingLayer(this);
    addChild(m_pBettingLayer, 5);
}

// Closes the stake, either to start the match or to return to the menu. On a start the state stays
// 2 and the buttons stay off, since a scene change follows.
void Quilo_MenuLayer::removeMatchLayer(bool startMatch) {
    if (m_pBettingLayer != nullptr) {
        Quilo_MultiPlayerBettingLayer* layer = m_pBettingLayer;
        // The member is cleared before the removal, so whatever runs during the cleanup already
        // sees no betting layer. Our own release comes last because it may destroy the object.
        m_pBettingLayer = nullptr;
        layer->removeFromParentAndCleanup(true);
        layer->release();
    }
    if (startMatch) {
        loadQuilo_MultiPlayerGame();
        return;
    }
    store()->setIntegerForKey("QUILO_PLAYER_STATE", 1);
    store()->flush();
    setEnableNativeAds(true);
    setEnableUIButtons(true);
}

void Quilo_MenuLayer::onStakeAboveWallet(int /*fee*/) {
    // The betting layer has to go first; only then is the menu back in its normal state for the
    // offer to earn coins.
    removeMatchLayer(false);
    checkOptionsForEarnCoins();
}

void Quilo_MenuLayer::loadQuilo_MultiPlayerGame() {
    me_bMultiPlayerComplete = false;
    // A match begins with every match key as at its first: an earlier
    // match left by a kill leaves none of its bar, crosses or wins behind.
    store()->setFloatForKey("QUILO_PLAYERSCALE", 50.f);
    // Both sides start at 50, an even bar.
    store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
    for (const char* key : {"QUILO_WRONG_CONDITION", "OPPONENT_WRONG_CONDITION", "Quilo_PlayerWins", "Quilo_OppoWins"}) {
        store()->setIntegerForKey(key, 0);
    }
    store()->setBoolForKey("ISFIRST", false);
    store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
    store()->flush();
    postMode("Multiplayer");
    // The stake is read from its key rather than passed in, so BetEntryFee must be stored before
    // the match is started.
    const int stake = store()->getIntegerForKey("BetEntryFee");
    postZandriSpent("FourLetterMultiplayer", stake);
    bridge()->PostAnalyticsEvents("Quilo", "Multiplayer", me_Language, 1);
    SessionManager::getInstance()->postAnalyitcsScreen("Quilo_Multiplayer_");
    Scene* scene = newQuiloMatchScene();
    if (scene != nullptr) leaveFor(scene);
}

void Quilo_MenuLayer::checkOptionsForEarnCoins() {
    me_strLoaction = "FourLetterMultiplayerBetSelection";
    setEnableUIButtons(true);
    toast("NotEnoughZandri");
    m_pPopUpManager->CheckOptionForEarnCoins();
}

void Quilo_MenuLayer::goBackToHome() {
    if (m_bLeaving) return;
    playSound("Sound/sfx_button_click.mp3");
    // m_bLeaving is set only once there is a hub to go to. Without one the method returns and the
    // menu keeps working.
    Scene* hub = PopUpManager::newHubScene();
    if (hub == nullptr) return;
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}

// ---------------------------------------------------------------------------
// Buttons, wallet, popups

void Quilo_MenuLayer::setEnableUIButtons(bool enabled) {
    // Only enabling is held back during the tutorial; disabling always goes through.
    if (enabled && m_iTutorialStep < 200) return;
    for (MenuItem* item : {static_cast<MenuItem*>(m_pBackButton), static_cast<MenuItem*>(m_pBuyCoinsButton),
                           static_cast<MenuItem*>(m_pPlayButton), static_cast<MenuItem*>(m_pChallengeButton),
                           static_cast<MenuItem*>(m_pMultiplayerButton), m_pFreeHintButton}) {
        // The free hint button may not exist, and neither may the video menu below, which is made
        // after the layout and only for some variants.
        if (item != nullptr) item->setEnabled(enabled);
    }
    if (m_pVideoMenu != nullptr) m_pVideoMenu->setEnabled(enabled);
}

void Quilo_MenuLayer::setEnableNativeAds(bool show) {
    // A request to show the banner still hides it while the welcome is pending.
    if (show && !m_bWelcomePending) {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    } else {
        bridge()->HideBanner();
    }
}

void Quilo_MenuLayer::UpdateMenuData() {
    // Refusals for lack of coins move the location to the challenge or the bet selection; this
    // brings it back to the home screen.
    me_strLoaction = "FourLetterHome";
    const int type = m_pPopUpManager != nullptr ? m_pPopUpManager->getPopUpType() : 0;
    if (type == 42) {
        // The popup on screen decides what needs refreshing. 42 is the welcome, whose end carries
        // the tutorial on; 7 calls for all captions in the current language; 14 for the profile
        // name.
        callBackFromTutor();
    } else if (type == 7) {
        m_pQuestLabel->setString(tr("Quest"));
        m_pChallengeLabel->setString(tr("Challenge"));
        m_pMultiplayerLabel->setString(tr("Multiplayer"));
        const Size b = m_pMultiplayerButton->getContentSize();
        // Every language takes the same place, TAMIL a little to the right
        // of it: a place taken anew each time, not moved from the last one.
        const float x = 0.5f * b.width + 20.f + (me_Language == "TAMIL" ? 15.f : 0.f);
        // For a button 400 wide x is 220, or 235 in TAMIL.
        m_pMultiplayerLabel->setPosition(Vec2(x, 0.5f * b.height + 5.f));
        bridge()->UpdateNotificationText();
        SessionManager::getInstance()->TranslateShutterMessage();
        // The level is counted per language, so it changes along with the captions.
        m_pLevelLabel->setString(std::to_string(getLanguageLevelCount()));
    } else if (type == 14) {
        refreshProfileName();
    }
}

void Quilo_MenuLayer::CreateUpdateCoinEvent() {
    // Registers once. A repeated call would otherwise have each wallet change handled twice.
    if (!m_walletListeners.empty()) return;
    listenToWallet(m_walletListeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

void Quilo_MenuLayer::UpdateCoins() {
    if (m_pCoinLabel != nullptr) m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount()));
}

void Quilo_MenuLayer::UpdateHints() {
    if (m_pHintLabel != nullptr) m_pHintLabel->setString(std::to_string(wallet()->getHintCount()));
}

// ---------------------------------------------------------------------------
// Touches, keys

bool Quilo_MenuLayer::onTouchBegan(const Vec2& point) {
    // The stake lies over everything else, so it gets the touch first and the popup manager is not
    // asked.
    if (m_pBettingLayer != nullptr) return m_pBettingLayer->OnTouchBegan(point);
    return m_pPopUpManager->OnTouchBegan(point);
}

void Quilo_MenuLayer::onTouchMoved(const Vec2& point) { m_pPopUpManager->OnTouchMoved(point); }

void Quilo_MenuLayer::onTouchEnded(const Vec2& point) { m_pPopUpManager->OnTouchEnded(point); }

void Quilo_MenuLayer::onTouchCancelled(const Vec2& point) { m_pPopUpManager->OnTouchCancelled(point); }

void Quilo_MenuLayer::onKeyReleased(int keyCode, Event*) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || m_bLeaving) return;
    // The welcome takes no back key of its own: the back key is its Okay,
    // as a new player pressing back expects the screen to answer.
    if (m_iTutorialStep == 2 && m_bWelcomePending) {
        tapWelcomeOnBack(this, m_pPopUpManager, 42, "OkayButton");
        return;
    }
    // Checked after the welcome case, because the back key is disabled during the tutorial and the
    // welcome would otherwise never hear of it.
    if (!m_bIsBackKeyEnabled) return;
    if (m_pBettingLayer != nullptr) {
        m_pBettingLayer->OnKeyButtonPressed();
    } else {
        m_pPopUpManager->OnKeyButtonPressed();
    }
}

void Quilo_MenuLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // The old screen is still sliding out at this point. Dropping the listeners now, and not in
    // the destructor alone, keeps wallet changes and touches during the slide from reaching a menu
    // that is being left.
    m_walletListeners.clear();
    m_videoListeners.clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}
