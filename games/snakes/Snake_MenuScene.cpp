/*
 * Builds the lobby and takes the player from it to a game, a popup, the store or the hub. Button
 * handlers ignore presses while m_bLeaving is set or a popup is up, then write the chosen mode to
 * the store, which the game's screens read when they are built. A multiplayer press goes a longer
 * way: the betting layer reports to removeMatchLayer, which either starts the match through
 * loadMultiPlayerGame or gives the buttons back. The first visit holds the buttons and the back
 * key until the welcome popup calls callBackFromTutor. The popup manager must exist before init
 * reaches checkForTutorial.
 */
#include "games/snakes/Snake_MenuScene.h"

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_board/BoardGameNames.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/snakes/Snake_ChoosePlayerPopUp.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_MultiPlayerBettingLayer.h"
#include "games/snakes/Snake_MultiplayerGameScene.h"
#include "games/snakes/Snake_PopUpManager.h"
#include "games/snakes/Snake_PopUps.h"
#include "games/snakes/Snake_TutorialPopUp.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "popups/WelcomeBackKey.h"

using engine::Size;
using engine::Vec2;

namespace {

using games::bridge;
using games::store;
using games::tr;
// Turns a distance from the top edge into a y coordinate, stretched by the screen's vertical
// scale. With a height of 1024 and a scale of 1.25, top(56) is 1024 - 70 = 954.
float top(float fromTop) { return engine::Director::getInstance()->getWinSize().height - fromTop * me_fScaleY; }

void modeEvent(const char* mode) { games::postModePlayed("Snakes_Ladders_Mode", mode); }

// The bool exists only so that this lambda runs during static initialisation. It registers the
// factory for this game's home scene, so code elsewhere can open the lobby without naming its
// class.
const bool s_installed = [] {
    setHomeSceneFactory(eGame_SnakeLadder, [] { return Snake_MenuScene::create(); });
    return true;
}();

}  // namespace

Snake_MenuScene* Snake_MenuScene::create() {
    auto* scene = new Snake_MenuScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// A lobby without its layer counts as a failure, so a null from Snake_MenuLayer::create() makes
// the scene's own create return nullptr as well.
bool Snake_MenuScene::init() {
    if (!engine::Scene::init()) return false;
    setName("Snake_MenuScene");
    m_pLayer = Snake_MenuLayer::create();
    if (m_pLayer == nullptr) return false;
    addChild(m_pLayer);
    return true;
}

// Until autorelease is reached the layer belongs to this function alone, so a failed init has to
// delete it directly.
Snake_MenuLayer* Snake_MenuLayer::create() {
    auto* layer = new Snake_MenuLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The toast and the betting layer each hold a reference of the lobby's own, which removing the
// children would not give back, so both are dropped by hand.
Snake_MenuLayer::~Snake_MenuLayer() {
    games::breadcrumb("Snake_MenuLayer", "Destructor");
    removeToasts();
    dropBettingLayer(m_pBettingLayer);
}

bool Snake_MenuLayer::init() {
    if (!engine::Layer::init()) return false;
    games::breadcrumb("Snake_MenuLayer", "Constructor");
    setName("Snake_MenuLayer");
    PlayerController* wallet = PlayerController::sharedController();
    wallet->sendScreenVisitCounter("SL_menu", "", "", "");
    bridge()->PostAnalyticsFirebaseScreen("SnakeHome");
    store()->setIntegerForKey("PlayerWins", 0);
    store()->setIntegerForKey("OppoWins", 0);
    // An empty name is replaced before any match can start, because loadMultiPlayerGame later
    // shows this key as the red player's name.
    if (store()->getStringForKey("PlayerProfileName").empty()) store()->setStringForKey("PlayerProfileName", "Guest");
    store()->setIntegerForKey("PLAYER_STATE", 1);
    store()->flush();

    const Size win = engine::Director::getInstance()->getWinSize();
    if (auto* background = engine::LayerGradient::create(engine::Color4B(37, 96, 60, 255), engine::Color4B(18, 52, 40, 255)))
        addChild(background, 0);
    // Tiles are 128 apart and centred, giving six columns at x = 64 to 704. The bound of height +
    // 64 adds a row whenever the top would be left bare: a height of 1024 gives eight rows, the
    // last at 960, while 1100 gives a ninth at 1088.
    for (float y = 64.f; y < win.height + 64.f; y += 128.f) {
        for (float x = 64.f; x <= 704.f; x += 128.f) {
            engine::Sprite* tile = engine::Sprite::create("Snake_Pattern_7.png");
            if (tile == nullptr) continue;
            tile->setPosition(Vec2(x, y));
            tile->setColor(engine::Color3B::BLACK);
            tile->setOpacity(30);
            addChild(tile, 0);
        }
    }
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) { onKeyReleased(static_cast<int>(code)); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Lets other code refresh the counter by sending this event, without holding a pointer to the
    // lobby.
    auto* coins = engine::EventListenerCustom::create("UpdateCoins", [this](engine::EventCustom*) { UpdateCoins(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(coins, this);

    if (engine::Sprite* bar = engine::Sprite::create("particle.png")) {
        bar->setColor(me_colorTopBar);
        bar->setScaleX(12.f);
        bar->setScaleY(2.5f * me_fScaleY);
        bar->setPosition(Vec2(384.f, top(66.f)));
        addChild(bar, 1);
    }
    if (engine::Sprite* title = engine::Sprite::create("snakeandladdertitle.png")) {
        title->setName("SnakeTitle");
        title->setPosition(Vec2(384.f, top(250.f)));
        title->setScaleY(me_fScaleY);
        addChild(title, 1);
    }
    if (engine::Sprite* coinBack = engine::Sprite::create("Coins_Back.png")) {
        coinBack->setPosition(Vec2(600.f, top(56.f)));
        coinBack->setScaleY(me_fScaleY);
        addChild(coinBack, 1);
        // The label is made only when the pill's picture loads, so m_pCoins may stay null and
        // UpdateCoins has to check it.
        m_pCoins = games::systemLabel(std::to_string(wallet->getCoinCount()), 30.f);
        m_pCoins->setName("SnakeCoins");
        // Dark on the light wallet pill, as every other game's wallet.
        m_pCoins->setColor(engine::Color3B::BLACK);
        m_pCoins->setPosition(Vec2(coinBack->getContentSize().width / 2.f, coinBack->getContentSize().height / 2.f));
        coinBack->addChild(m_pCoins, 1);
    }
    CMenuItemImage* back = CMenuItemImage::create("back_normal.png", "back_pressed.png",
                                                  [this](engine::Ref*) { OnBackButtonPressed(); }, Vec2(0.f, -10.f));
    back->setName("SnakeLobbyBack");
    back->setPosition(Vec2(back->getContentSize().width / 2.f + 20.f, top(56.f)));
    back->setScaleY(me_fScaleY);
    CMenuItemImage* plus = CMenuItemImage::create("PlusButton_N.png", "PlusButton_P.png",
                                                  [this](engine::Ref*) { OnBuyCoinsButtonPressed(); }, Vec2(0.f, -4.f));
    plus->setName("SnakeCoinPlus");
    plus->setPosition(Vec2(700.f, top(56.f)));
    plus->setScaleY(me_fScaleY);
    // Back and plus sit in a menu of their own, apart from the three play buttons, so
    // setEnableUIButtons has to switch both menus.
    m_pTopMenu = engine::Menu::create(back, plus, nullptr);
    m_pTopMenu->setPosition(Vec2::ZERO);
    addChild(m_pTopMenu, 2);

    const float mid = win.height / 2.f;
    // The three buttons stand 135 apart around the middle: at a height of 1024 they are at 696.5,
    // 561.5 and 426.5, before the whole menu is shifted by me_iDistButtons.
    auto* computer = snakes::captionButton(tr("PlayvsComp"), 1, Vec2(384.f, mid + 184.5f),
                                           [this](engine::Ref*) { OnComputerButtonPressed(); }, true);
    computer->setName("SnakePlayvsComp");
    auto* local = snakes::captionButton(tr("Local"), 2, Vec2(384.f, mid + 49.5f),
                                        [this](engine::Ref*) { onPlayerSelected(); }, true);
    local->setName("SnakeLocal");
    auto* multiplayer = snakes::captionButton(tr("Multiplayer"), 3, Vec2(384.f, mid - 85.5f),
                                              [this](engine::Ref*) { OnMultiplayerButtonPressed(); }, true);
    multiplayer->setName("SnakeMultiplayer");
    m_pMenu = engine::Menu::create(computer, local, multiplayer, nullptr);
    m_pMenu->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons)));
    addChild(m_pMenu, 2);

    // The sound switch waits hidden under the top bar; the lobby's buttons
    // go on and off without it.
    m_pSoundButton = getButtonMadeSmallest([this](engine::Ref*) { OnSoundButtonPressed(); });
    m_pSoundButton->setName("SnakeSoundButton");
    m_pSoundButton->setPosition(Vec2(60.f, top(840.f)));
    m_pSoundButton->setScaleY(me_fScaleY);
    m_pSoundButton->setVisible(false);
    m_pSoundIcon = games::picture(me_bSound ? "Speaker.png" : "Mute.png");
    m_pSoundIcon->setName("SnakeSoundIcon");
    m_pSoundIcon->setPosition(Vec2(m_pSoundButton->getContentSize().width / 2.f,
                                   m_pSoundButton->getContentSize().height * 0.54f));
    // As a child of the button, the icon is hidden and shown along with it.
    m_pSoundButton->addCustomChild(m_pSoundIcon, 1);
    engine::Menu* soundMenu = engine::Menu::create(m_pSoundButton, nullptr);
    soundMenu->setPosition(Vec2::ZERO);
    addChild(soundMenu, 2);

    m_pPopUps = Snake_PopUpManager::createForLobby(this);
    addChild(m_pPopUps, 3);

    m_bTutorialPending = false;
    // Any stage other than 1 makes callBackFromTutor do nothing. checkForTutorial sets 1 on a
    // first visit only, and the banner choice further down relies on the same value.
    m_iTutorialStage = 200;
    checkForTutorial();
    // The lobby's own interstitial, spaced like every other screen's; never
    // over a first visit's welcome.
    if (!m_bTutorialPending && store()->getBoolForKey("showBoardAd") && games::interstitialDue()) {
        // The clock is reset and the key cleared before the advertisement is shown, so coming back
        // to the lobby without leaving another game does not show a second one. OnExitGame in the
        // game's HUD sets the key again.
        games::resetInterstitialClock();
        store()->setBoolForKey("showBoardAd", false);
        store()->flush();
        me_strLoaction = "SnakeHome";
        AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this]() { showRatePopup(); });
    }
    bridge()->PostAnalyticsFirebaseScreen("Snake_Home_" + me_Language);
    // Stage 1 means the welcome is about to come up, so the banner is kept away from it.
    if (m_iTutorialStage == 1) bridge()->HideBanner();
    else AdsPrioritywrapper::getInstance()->ShowBanner();
    // Play again from a match's result: the stake opens again. The key is
    // spent here at once, so no other game's home screen finds it.
    if (store()->getBoolForKey("ISREPLAYMULTIPLAYER", false)) {
        store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
        store()->flush();
        // After 0.8 s this goes through the ordinary press handler, so its checks for a popup, an
        // open betting layer and the network still apply.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.8f),
                                           engine::CallFunc::create([this]() { OnMultiplayerButtonPressed(); }),
                                           nullptr));
    }
    return true;
}

// Drops the key and coin listeners when the transition starts, so neither can act on a lobby that
// is already sliding away.
void Snake_MenuLayer::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

CMenuItemImage* Snake_MenuLayer::getButtonMadeSmallest(const std::function<void(engine::Ref*)>& callback) {
    return games::squareButton(callback);
}

void Snake_MenuLayer::OnSoundButtonPressed() {
    // Turning sound off is heard; turning it on is not.
    games::playSound("Sound/sfx_button_click.mp3");
    // me_bSound is the live switch and the "Sound" key its stored copy; both change together and
    // the icon follows.
    me_bSound = !me_bSound;
    store()->setBoolForKey("Sound", me_bSound);
    store()->flush();
    if (m_pSoundIcon != nullptr) m_pSoundIcon->setTexture(me_bSound ? "Speaker.png" : "Mute.png");
}

// The lobby's own reference keeps the node alive through its removal from the parent, so release
// comes second. Clearing the pointer makes a repeated call harmless, which the destructor relies
// on.
void Snake_MenuLayer::removeToasts() {
    if (m_pToast == nullptr) return;
    m_pToast->removeFromParentAndCleanup(true);
    m_pToast->release();
    m_pToast = nullptr;
}

// Runs twice on a first visit. The first call finds the key unset, holds the buttons and back key,
// stores the key and schedules the welcome. The second, from callBackFromTutor, finds the key set
// and takes the early branch, which releases everything. On later visits only that early branch
// runs.
void Snake_MenuLayer::checkForTutorial() {
    if (store()->getBoolForKey("SNAKEVERYFIRSTTUT")) {
        m_bTutorialPending = false;
        setEnableUIButtons(true);
        m_backbutton = false;
        return;
    }
    m_bTutorialPending = true;
    m_iTutorialStage = 1;
    setEnableUIButtons(false);
    m_backbutton = true;
    // Written before the popup is up: a player who leaves the app now is not
    // welcomed a second time.
    store()->setBoolForKey("SNAKEVERYFIRSTTUT", true);
    store()->flush();
    Snake_PopUpManager* popups = m_pPopUps;
    if (popups == nullptr) return;
    // The action runs on the popup manager itself and captures only that pointer, so the delayed
    // call cannot outlast the object it uses.
    popups->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.6f),
        engine::CallFunc::create([popups]() { popups->LoadPopUp(Snake_TutorialPopUp::kType); }), nullptr));
}

void Snake_MenuLayer::callBackFromTutor() {
    if (m_iTutorialStage == 1) checkForTutorial();
}

void Snake_MenuLayer::setEnableUIButtons(bool enable) {
    if (m_pMenu != nullptr) m_pMenu->setEnabled(enable);
    if (m_pTopMenu != nullptr) m_pTopMenu->setEnabled(enable);
}

void Snake_MenuLayer::UpdateCoins() {
    if (m_pCoins != nullptr) m_pCoins->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
}

// Setting m_bLeaving first shuts out further presses and the back key while the 0.3 s slide is
// running.
void Snake_MenuLayer::startGame() {
    if (m_bLeaving) return;
    m_bLeaving = true;
    setEnableUIButtons(false);
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInR::create(0.3f, Snake_GameScene::create()));
}

void Snake_MenuLayer::OnComputerButtonPressed() {
    if (m_bLeaving || (m_pPopUps != nullptr && m_pPopUps->getPopUpType() != 0)) return;
    games::playSound("Sound/sfx_button_click.mp3");
    PlayerController::sharedController()->sendGameStartCounter(eGame_SnakeLadder, eGameType_PlayerVsComp, "2", 0, 0);
    me_PlayerRed = tr("You");
    me_PlayerBlue = tr("Computer");
    // The mode has to be stored before startGame, since the new scene's HUD reads WITHCOMP and
    // PLAYERS_NUM in its init to pick the screen name and the height of its bar.
    store()->setBoolForKey("WITHMULTIPLAYER", false);
    store()->setIntegerForKey("PLAYERS_NUM", 2);
    store()->setBoolForKey("WITHCOMP", true);
    store()->flush();
    modeEvent("VsComputer");
    SessionManager::getInstance()->postAnalyitcsScreen("Snake_VsComp_");
    bridge()->PostAnalyticsEvents("Snakes&Ladders", "VsComp", me_Language, 1);
    startGame();
}

// Only records that neither the computer nor an online opponent plays, then hands over to the name
// popup. PLAYERS_NUM is not written here, so it still holds its earlier value when the popup
// opens.
void Snake_MenuLayer::onPlayerSelected() {
    if (m_bLeaving || m_pPopUps == nullptr || m_pPopUps->getPopUpType() != 0) return;
    games::playSound("Sound/sfx_button_click.mp3");
    modeEvent("VsLocal");
    store()->setBoolForKey("WITHMULTIPLAYER", false);
    store()->setBoolForKey("WITHCOMP", false);
    setEnableUIButtons(false);
    m_pPopUps->LoadPopUp(Snake_ChoosePlayerPopUp::kType);
}

void Snake_MenuLayer::OnMultiplayerButtonPressed() {
    // A betting layer already up also blocks the press, so the scheduled replay and a tap cannot
    // put up two.
    if (m_bLeaving || m_pBettingLayer != nullptr || (m_pPopUps != nullptr && m_pPopUps->getPopUpType() != 0)) return;
    games::playSound("Sound/sfx_button_click.mp3");
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    if (m_bReviewGuard) {
        m_bReviewGuard = false;
        return;
    }
    me_bMultiPlayerComplete = false;
    // Checked before the buttons are disabled, so without a network the player gets the message
    // and the lobby stays usable.
    if (!bridge()->isNetworkAvailable()) {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
        return;
    }
    setEnableUIButtons(false);
    // The reference that comes with new is the one the lobby keeps in m_pBettingLayer, so it must
    // be given back through takeDownBettingLayer or dropBettingLayer.
    m_pBettingLayer = new Snake_MultiPlayerBettingLayer(this);
    putUpBettingLayer(this, m_pBettingLayer);
}

// The helper's answer, not startMatch itself, decides what follows. When it is true the buttons
// are left alone, as loadMultiPlayerGame settles their state; otherwise they come back on.
void Snake_MenuLayer::removeMatchLayer(bool startMatch) {
    if (takeDownBettingLayer(m_pBettingLayer, startMatch)) {
        loadMultiPlayerGame();
        return;
    }
    setEnableUIButtons(true);
}

// The amount is not used: whatever the stake was, the player is told that the coins fall short and
// the betting layer is closed with no match asked for.
void Snake_MenuLayer::onStakeAboveWallet(int /*fee*/) {
    store()->flush();
    CheckOptionForEarnCoins();
}

void Snake_MenuLayer::CheckOptionForEarnCoins() {
    bridge()->ShowToastMessage(tr("NotEnoughZandri"));
    if (m_pPopUps != nullptr) m_pPopUps->CheckOptionForEarnCoins();
    removeMatchLayer(false);
}

void Snake_MenuLayer::loadMultiPlayerGame() {
    if (m_bLeaving) return;
    // The fee is read from the store, with 0 when none was saved, and the same figure goes to both
    // the start counter and the spending event.
    const int fee = store()->getIntegerForKey("BetEntryFee", 0);
    PlayerController::sharedController()->sendGameStartCounter(eGame_SnakeLadder, eGameType_Multiplayer, "2", 0, fee);
    bridge()->HideBanner();
    bridge()->PostAnalyticsEvents("Snakes&Ladders", "Multiplayer", me_Language, 1);
    store()->setBoolForKey("WITHCOMP", false);
    store()->setIntegerForKey("PLAYERS_NUM", 2);
    store()->setBoolForKey("WITHMULTIPLAYER", true);
    store()->flush();
    modeEvent("Multiplayer");
    games::postZandriSpent("Snakes_LaddersMultiplayer", fee);
    // The names stand on the holders' small plates.
    me_PlayerRed = boundedPlayerName(store()->getStringForKey("PlayerProfileName", ""));
    me_PlayerBlue = boundedPlayerName(store()->getStringForKey("OpponentName", ""));
    engine::Scene* match = Snake_MultiplayerGameScene::create();
    // m_bLeaving is still false here, so a match that could not be built leaves the lobby working:
    // PLAYER_STATE returns to the 1 that init gave it and the buttons come back on.
    if (match == nullptr) {
        store()->setIntegerForKey("PLAYER_STATE", 1);
        setEnableUIButtons(true);
        return;
    }
    m_bLeaving = true;
    setEnableUIButtons(false);
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.3f, match));
}

void Snake_MenuLayer::OnBuyCoinsButtonPressed() {
    if (m_bLeaving || m_pPopUps == nullptr || m_pPopUps->getPopUpType() != 0) return;
    games::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    m_pPopUps->LoadPopUp(2);
    PlayerController::sharedController()->sendStoreOpenCounter("store_zandri", eGame_SnakeLadder, 0);
}

// The buttons go off before the hub is built; if that fails, leaveForHub turns them on again.
void Snake_MenuLayer::OnBackButtonPressed() {
    if (m_bLeaving || m_pPopUps == nullptr || m_pPopUps->getPopUpType() != 0) return;
    games::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    leaveForHub();
}

// The popup manager is given the lobby's button lock as a callback, so this method does not
// disable the buttons itself.
void Snake_MenuLayer::LoadOtherPopUp(const std::string& name) {
    if (m_pPopUps == nullptr) return;
    m_pPopUps->LoadEconomyPopUpNamed(name, [this]() { setEnableUIButtons(false); });
}

void Snake_MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value, because the caller's string may be gone by the time the delay
    // ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, name]() { LoadOtherPopUp(name); }), nullptr));
}

// Does nothing unless me_bIsRate is set. It is reached from the interstitial's callback, and the
// guard it sets is spent by the next press on Multiplayer.
void Snake_MenuLayer::showRatePopup() {
    if (!me_bIsRate || m_pPopUps == nullptr) return;
    m_bReviewGuard = true;
    setEnableUIButtons(false);
    m_pPopUps->LoadPopUp(47);
}

// Gives the back key to one receiver, in a fixed order: the welcome while it holds the key, then
// an open betting layer, then the popup manager. The betting layer has to come before the manager
// because it lies over the lobby without being one of the manager's popups.
void Snake_MenuLayer::onKeyReleased(int code) {
    if (code != static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK) || m_bLeaving) return;
    if (m_backbutton) {
        // The first visit's welcome takes the back key as its "Okay".
        if (m_bTutorialPending && m_iTutorialStage == 1)
            tapWelcomeOnBack(this, [this]() -> engine::Node* {
                // The cast gives null unless the popup now up is the welcome, so another popup is
                // not taken for it.
                return m_pPopUps != nullptr ? dynamic_cast<Snake_TutorialPopUp*>(m_pPopUps->getPopUp()) : nullptr;
            }, [this]() { return m_pPopUps != nullptr && m_pPopUps->isAnimationDone() && !m_pPopUps->isSlidingOut(); },
                             "SnakeTutorialOkay");
        // The key stops here even when no welcome was tapped, for example during the 0.6 s before
        // it appears.
        return;
    }
    if (m_pBettingLayer != nullptr) {
        m_pBettingLayer->OnKeyButtonPressed();
        return;
    }
    if (m_pPopUps != nullptr) m_pPopUps->OnKeyButtonPressed();
}

void Snake_MenuLayer::ExitGame() { leaveForHub(); }

void Snake_MenuLayer::leaveForHub() {
    if (m_bLeaving) return;
    // The hub is built before m_bLeaving is set. If it were the other way round, a null hub would
    // leave a lobby that ignores every button and the back key.
    engine::Scene* hub = PopUpManager::newHubScene();
    if (hub == nullptr) {
        setEnableUIButtons(true);
        return;
    }
    m_bLeaving = true;
    setEnableUIButtons(false);
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.3f, hub));
}
