/*
 * Runs a word-connect game from the first board to the way out. The board reports through
 * levelCompleteCallback: a finished Quest level slides in the interim screen, while Challenge and
 * Multiplayer move to the next question and let their HUD decide when the new board is shown.
 * Quest's board, home, interim and last screens are layers of this one scene, swapped by slide,
 * with m_iScreen naming the one that gets the back key. m_bInputReady is the shared lock: handlers
 * clear it before a slide or a scene change, and moveLayer sets it again when a layer comes to
 * rest.
 */
#include "games/wordconnect/WC_GameScene.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/Transition.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/shared_word/WordGameLaunch.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_HudLayer.h"
#include "games/wordconnect/WC_InterimLayer.h"
#include "games/wordconnect/WC_Manager.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_MultiplayerHud.h"
#include "games/wordconnect/WC_RushHudLayer.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

PlayerController* wallet() { return PlayerController::sharedController(); }

}  // namespace

WC_GameScene* WC_GameScene::create(eGameType type) {
    return autoreleaseIfInitialized(new WC_GameScene(type), [](WC_GameScene* scene) { return scene->init(); });
}

WC_GameScene::WC_GameScene(eGameType type) : m_eGameType(type) {
    wordconnect::breadcrumb("WC_GameScene", "Constructor");
}

WC_GameScene::~WC_GameScene() {
    wordconnect::breadcrumb("WC_GameScene", "Destructor");
    // The children go first, so that the textures they hold are already released when the unused
    // ones are dropped from the cache.
    removeAllChildrenWithCleanup(true);
    TextureCache::getInstance()->removeUnusedTextures();
}

engine::Director::SceneMaker WC_GameScene::createInSteps(eGameType type) {
    return Director::inParts<WC_GameScene>(
        [type]() -> WC_GameScene* {
            // The scene is built in two parts, the board first and the HUD after it, because
            // addHud hands m_pBoard to the HUD. The result matches init, which does both in one
            // go.
            auto* scene = new WC_GameScene(type);
            if (scene->initBoard()) return scene;
            // A scene whose board failed has not been handed to anyone yet, so it is deleted here.
            delete scene;
            return nullptr;
        },
        {[](WC_GameScene* scene) { scene->addHud(); }});
}

bool WC_GameScene::init() {
    if (!initBoard()) return false;
    addHud();
    return true;
}

bool WC_GameScene::initBoard() {
    if (!Scene::init()) return false;
    setName("WC_GameScene");
    // This has to come before the board is created: the constructor of WC_GameLayer already asks
    // the manager for the current level.
    WC_Manager::getInstance()->initialise(m_eGameType);
    if (me_bAds) AdsPrioritywrapper::getInstance()->ShowBanner();
    UserConfiguration::getInstance()->setWordConnectPlayed(true);
    // m_pBoard is assigned only once create returns, and the callback uses it for the touch codes,
    // so the grid must not raise a code while it is being built.
    m_pBoard = WC_GameLayer::create(m_eGameType, [this](int code) { levelCompleteCallback(code); });
    m_pBoard->setVisible(true);
    addChild(m_pBoard);
    // Key presses are ignored and only the release counts, so one press of the back key acts once.
    games::listenToKeys(this, [](int) {}, [this](int key) { onKeyReleased(key); });
    return true;
}

void WC_GameScene::addHud() {
    switch (m_eGameType) {
    case eGameType_Play:
        m_pQuestHud = WC_HudLayer::create([this] { gameBackButtonPressed(); });
        m_pQuestHud->setGameLayer(m_pBoard);
        m_pQuestHud->setSkipCallback([this](int charge) { skipQuestLevel(charge); });
        // The Quest HUD is a child of the board and slides away with it when home or interim comes
        // in. The other two HUDs belong to the scene, since their board never slides.
        m_pBoard->addChild(m_pQuestHud, 10);
        break;
    case eGameType_Challenge:
        m_pChallengeHud = WC_RushHudLayer::create([this](bool on) { setGameLayerTouchEnabled(on); });
        m_pChallengeHud->setGameLayer(m_pBoard);
        addChild(m_pChallengeHud, 10);
        break;
    case eGameType_Multiplayer:
        m_pMultiplayerHud = WC_MultiplayerHud::create([this](bool on) { setGameLayerTouchEnabled(on); });
        m_pMultiplayerHud->setGameLayer(m_pBoard);
        addChild(m_pMultiplayerHud, 10);
        break;
    default:
        break;
    }
}

void WC_GameScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

void WC_GameScene::setGameLayerTouchEnabled(bool enabled) {
    if (m_pBoard) m_pBoard->setTouchEnabled(enabled);
}

void WC_GameScene::moveLayer(Node* layer, LayerPosition from, LayerPosition to, FiniteTimeAction* then) {
    // A layer without a width is moved by 768 points. For that width, the resting place is x 0,
    // the right side 768 and the left side -768.
    const float w = layer->getContentSize().width > 0.f ? layer->getContentSize().width : 768.f;
    auto x = [w](LayerPosition p) { return p == LayerPosition_On ? 0.f : (p == LayerPosition_Right ? w : -w); };
    // Stopping the old actions also drops the closing steps of a slide still running on this
    // layer, so they cannot hide it halfway through the new one.
    layer->stopAllActions();
    layer->setVisible(true);
    layer->setPosition(Vec2(x(from), 0.f));
    std::vector<FiniteTimeAction*> steps = {MoveTo::create(0.3f, Vec2(x(to), 0.f)),
                                            CallFunc::create([this, layer, to] {
                                                // A layer that has left the screen is hidden; one
                                                // that has arrived stays visible. Input opens in the
                                                // same step, for the leaving layer as well as for
                                                // the arriving one.
                                                layer->setVisible(to == LayerPosition_On);
                                                m_bInputReady = true;
                                            })};
    // The extra action comes last, so it runs with the layer at rest and input already open.
    if (then) steps.push_back(then);
    layer->runAction(Sequence::create(steps));
}

void WC_GameScene::slide(Node* out, LayerPosition outTo, Node* in, LayerPosition inFrom, FiniteTimeAction* then) {
    // Both moves take 0.3 seconds and run side by side. The follow-up is attached to the incoming
    // layer only, so it runs once.
    moveLayer(out, LayerPosition_On, outTo);
    moveLayer(in, inFrom, LayerPosition_On, then);
}

void WC_GameScene::addHomeLayer() {
    // The layer is created on first use and kept for later visits. Its z of 20 puts it above the
    // board and the HUDs.
    if (m_pHome) return;
    m_pHome = WC_InterimLayer::create([this] { homeBackButtonPressed(); }, [this] { homePlayButtonPressed(); }, nullptr,
                                      false);
    m_pHome->setEnableUIButtons(false);
    m_pHome->setVisible(false);
    addChild(m_pHome, 20);
}

void WC_GameScene::addInterimLayer() {
    if (m_pInterim) return;
    // The three callbacks are back, next and the step to the last screen, which
    // gameCompleteCallback opens.
    m_pInterim = WC_InterimLayer::create([this] { interimBackButtonPressed(); }, [this] { interimNextButtonPressed(); },
                                         [this] { gameCompleteCallback(); }, true);
    m_pInterim->setVisible(false);
    addChild(m_pInterim, 20);
}

void WC_GameScene::addGameCompleteLayer() {
    if (m_pGameComplete) return;
    m_pGameComplete = WC_InterimLayer::create([this] { homeBackButtonPressed(); }, [this] { wordHuntButtonPressed(); },
                                              [this] { wordSearchButtonPressed(); });
    m_pGameComplete->setVisible(false);
    addChild(m_pGameComplete, 20);
}

void WC_GameScene::gameBackButtonPressed() {
    if (!m_bInputReady) return;
    // The ads flag is tested before DidShowAd, whose true answer restarts the clock; with ads off
    // the clock is left alone.
    if (me_bAds && wordconnect::DidShowAd()) games::bridge()->ShowInterstitial(1, "word_connect_game_back");
    wallet()->sendWordConnectButtonCounter("game_to_home", -1);
    // Leaving an unfinished level ends that game as not won.
    if (!m_pBoard->getAnswerGrid()->isLevelCompleted()) reportGameEnd(false);
    slideHomeInOver(m_pBoard);
}

void WC_GameScene::reportGameEnd(bool won) {
    const int started = m_pBoard != nullptr ? m_pBoard->getStartsReported() : 0;
    // One end at most is sent for each start. With two starts reported and the last end at start
    // 1, the call goes through and stores 2; another call before the third start does nothing. The
    // first call for a start thus fixes whether it counts as won.
    if (started == 0 || started == m_iEndReportedAtStart) return;
    m_iEndReportedAtStart = started;
    wallet()->sendGameEndCounter(won);
}

// The home screen comes back from the left over the leaving layer; its
// buttons wait until it rests.
void WC_GameScene::slideHomeInOver(Node* leaving) {
    m_bInputReady = false;
    m_iScreen = kHome;
    addHomeLayer();
    // The home layer may be left over from an earlier visit, so its contents are brought up to
    // date before it slides in.
    m_pHome->UpdateUIProperties();
    m_pHome->setEnableUIButtons(false);
    WC_InterimLayer* home = m_pHome;
    slide(leaving, LayerPosition_Right, m_pHome, LayerPosition_Left,
          CallFunc::create([home] { home->setEnableUIButtons(true); }));
}

void WC_GameScene::homePlayButtonPressed() {
    if (!m_bInputReady) return;
    wallet()->sendWordConnectButtonCounter("play_game", -1);
    m_bInputReady = false;
    m_iScreen = kBoard;
    // If the level has not changed, this leaves the board untouched and the player goes on with
    // the rows already found. Otherwise the new level is built before the board comes into view.
    m_pBoard->refresh();
    m_pHome->setEnableUIButtons(false);
    WC_HudLayer* hud = m_pQuestHud;
    WC_GameLayer* board = m_pBoard;
    slide(m_pHome, LayerPosition_Left, m_pBoard, LayerPosition_Right, CallFunc::create([board, hud] {
              // Touches and the Quest HUD start only once the board rests. The pointers are copied
              // into locals, so the action does not depend on the scene's members.
              board->setTouchEnabled(true);
              if (hud) hud->startGame();
          }));
}

void WC_GameScene::homeBackButtonPressed() {
    if (!m_bInputReady) return;
    m_iScreen = kLeaving;
    // Takes effect only when the current start has no end yet. A player who left the level
    // unfinished has already been reported as not won, and this call then changes nothing.
    reportGameEnd(true);
    // No slide follows to open the lock again, so a second press cannot replace the scene twice.
    m_bInputReady = false;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, WC_MenuScene::create()));
}

void WC_GameScene::interimNextButtonPressed() {
    if (!m_bInputReady) return;
    wallet()->sendWordConnectButtonCounter("next_game", -1);
    m_bInputReady = false;
    m_iScreen = kBoard;
    m_pBoard->refresh();
    if (m_pQuestHud) m_pQuestHud->refreshHintWallet();
    // The board is already visible while it slides in, so touches stay off until it has stopped.
    m_pBoard->setTouchEnabled(false);
    m_pInterim->setEnableUIButtons(false);
    WC_GameLayer* board = m_pBoard;
    slide(m_pInterim, LayerPosition_Left, m_pBoard, LayerPosition_Right,
          CallFunc::create([board] { board->setTouchEnabled(true); }));
}

void WC_GameScene::interimBackButtonPressed() {
    if (!m_bInputReady) return;
    wallet()->sendWordConnectButtonCounter("interim_to_home", -1);
    slideHomeInOver(m_pInterim);
}

void WC_GameScene::gameCompleteCallback() {
    if (!m_bInputReady) return;
    m_bInputReady = false;
    m_iScreen = kGameComplete;
    // Created before the slide because m_pGameComplete is null until the first visit; later visits
    // reuse it.
    addGameCompleteLayer();
    m_pInterim->setEnableUIButtons(false);
    slide(m_pInterim, LayerPosition_Left, m_pGameComplete, LayerPosition_Right, nullptr);
}

// Reached for Quest only, through code 2 of the level callback. The lock is closed and the board's
// touches are turned off before the slide, and the progress animation and its sound wait until the
// interim screen is in place.
void WC_GameScene::levelComplete() {
    if (me_bAds && wordconnect::DidShowAd()) games::bridge()->ShowInterstitial(1, "word_connect_level_complete");
    UserConfiguration::getInstance()->setWordConnectProgressed(true);
    m_bInputReady = false;
    m_iScreen = kInterim;
    addInterimLayer();
    m_pInterim->UpdateUIProperties();
    m_pBoard->setTouchEnabled(false);
    m_pInterim->setEnableUIButtons(false);
    WC_InterimLayer* interim = m_pInterim;
    slide(m_pBoard, LayerPosition_Left, m_pInterim, LayerPosition_Right, CallFunc::create([interim] {
              interim->playProgressAnimation(0.5f);
              wordconnect::playSound("Sound/WC_Level_Complete.mp3");
          }));
}

void WC_GameScene::skipQuestLevel(int charge) {
    {
        // The level passed over in the commit that charges the skip: a kill
        // never takes the coins and deals the same level again.
        PlayerController::OneCommit commit;
        // The rows found on the skipped level belong to it alone.
        UserDefault::getInstance()->deleteValueForKey(WC_AnswerGrid::foundRowsKey().c_str());
        m_pBoard->getAnswerGrid()->questHints().clear();
        WC_Manager* levels = WC_Manager::getInstance();
        levels->setNextQuestion();
        // Once the levels have wrapped, a step that lands on position 0 is followed by another, so
        // a skip does not stop on the first entry of the list.
        if (levels->isWrapped() && levels->getPosition() == 0) levels->setNextQuestion();
        // The charge is passed as a negative amount: a skip costing 50 adds -50. A charge of 0 is
        // a free skip and leaves the balance and its label alone.
        if (charge > 0) PlayerController::sharedController()->addCoins(-charge, COIN_USED_FOR_SKIP_LEVEL, eGame_None);
    }
    if (charge > 0 && m_pQuestHud) m_pQuestHud->UpdateCoins();
    // The manager has moved on by now, so refresh sees a different level and rebuilds the board.
    // Called before setNextQuestion, it would find nothing to do.
    m_pBoard->refresh();
    m_pBoard->setTouchEnabled(true);
    if (m_pQuestHud) m_pQuestHud->startGame();
}

void WC_GameScene::levelCompleteCallback(int code) {
    switch (code) {
    case 0:
        m_pBoard->setTouchEnabled(false);
        return;
    case 1:
        m_pBoard->setTouchEnabled(true);
        return;
    case 3:
        // At most one HUD exists, depending on the mode. In Quest both pointers are null, so code
        // 3 has no effect there.
        if (m_pChallengeHud) m_pChallengeHud->onCurrentWordCompleted();
        if (m_pMultiplayerHud) m_pMultiplayerHud->OnAnswerCompleted();
        return;
    case 2:
        break;
    default:
        return;
    }
    if (m_eGameType == eGameType_Play) {
        levelComplete();
        return;
    }
    // The manager moves on at once, but the finished board stays as it is until the HUD runs the
    // function below.
    WC_Manager::getInstance()->setNextQuestion();
    m_pBoard->setTouchEnabled(false);
    auto next = [this] {
        // The order matters: the game is marked as paused, the new level is built and touches come
        // on, and only then does the HUD open its shutter on the finished board.
        GameManager::getInstance()->SetGameState(eGameState_Paused);
        m_pBoard->refresh();
        m_pBoard->setTouchEnabled(true);
        if (m_pChallengeHud) m_pChallengeHud->OpenShutterAndStartGame();
        if (m_pMultiplayerHud) m_pMultiplayerHud->OpenShutterAndStartGame();
    };
    if (m_pChallengeHud) m_pChallengeHud->OnGamePause(next);
    if (m_pMultiplayerHud) m_pMultiplayerHud->OnGamePause(next);
}

void WC_GameScene::onKeyReleased(int key) {
    // While a slide or a scene change holds the lock, the back key is ignored, so it cannot act on
    // a screen that is leaving.
    if (key != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || !m_bInputReady) return;
    // Challenge and Multiplayer leave the back key entirely to their HUD; m_iScreen matters for
    // Quest alone.
    if (m_eGameType == eGameType_Challenge) {
        if (m_pChallengeHud) m_pChallengeHud->onBackKeyPressed();
        return;
    }
    if (m_eGameType == eGameType_Multiplayer) {
        if (m_pMultiplayerHud) m_pMultiplayerHud->onBackKeyPressed();
        return;
    }
    switch (m_iScreen) {
    case kBoard:
        if (m_pQuestHud) m_pQuestHud->onBackKeyPressed();
        break;
    case kHome:
        if (m_pHome) m_pHome->backKeyPressed();
        break;
    case kInterim:
        if (m_pInterim) m_pInterim->backKeyPressed();
        break;
    case kGameComplete:
        // No popup host there: its own back button is the way out.
        break;
    default:
        break;
    }
}

// Word connect opens on word hunt's values; the buttons of its last screen
// prepare the other game's as the hub does, and then the few of their own.
void WC_GameScene::loadGameAssetsForZandri() {
    games::loadWordHuntLaunch();
    // These assignments follow the launch load on purpose: they must have the last word over
    // whatever it sets.
    me_bIsDataSync = false;
    me_eDeepLink = 0;
    me_bSplash = true;
}

void WC_GameScene::loadGameAssetsForWS() {
    games::loadWordSearchLaunch();
    me_bSplash = true;
    me_bIsOfferEarn = me_bOfferEarnSucceed = me_bOfferEarnFailed = me_bIsDataSync = false;
}

// The other word games' home screens open with their colours and current
// game set, as the hub opens them.
static void openGame(int game) {
    // The theme and the current game are set before the home scene is created, so its construction
    // already sees both.
    applyGameTheme(game);
    me_iGame = game;
    if (Scene* home = createHomeScene(game)) Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, home));
}

void WC_GameScene::wordHuntButtonPressed() {
    if (!m_bInputReady) return;
    // The lock stays closed from here on, since no slide follows; a second tap can neither count
    // the button again nor open another scene.
    m_bInputReady = false;
    wallet()->sendWordConnectEndButtonCounter("word_hunt");
    loadGameAssetsForZandri();
    games::bridge()->PostAnalyticsEvents("GAME", "WORDHUNT", me_Language, 0);
    games::FirEvent e;
    e.name = "Games";
    e.k[0] = "GameName";
    e.v[0] = "WordHunt";
    games::post(e);
    me_bIsNewUser = false;
    m_bShowHintsPopUp = false;
    openGame(eGame_WordHunt);
}

void WC_GameScene::wordSearchButtonPressed() {
    if (!m_bInputReady) return;
    m_bInputReady = false;
    wallet()->sendWordConnectEndButtonCounter("word_search");
    // The values are loaded before openGame, which builds the word-search home scene at once.
    loadGameAssetsForWS();
    openGame(eGame_WordSearch);
}
