#include "games/wordhunt/progression/ProgressionGameScene.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/AdsPrioritywrapper.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/InterimLayer.h"
#include "games/wordhunt/progression/ProgressionGameLayer.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "games/wordhunt/progression/ProgressionMapLayer.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;

ProgressionManager* progression() { return ProgressionManager::getInstance(); }
PlayerController* counters() { return PlayerController::sharedController(); }

}  // namespace

ProgressionGameScene* ProgressionGameScene::create() { return createShowing(kGameScreen); }

ProgressionGameScene* ProgressionGameScene::createShowing(int screen) {
    auto* scene = new ProgressionGameScene();
    scene->currentScreen = screen;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

ProgressionGameScene* ProgressionGameScene::createOnMap() {
    // The game screen is built when a level is tapped, not behind the map.
    ProgressionGameScene* scene = createShowing(kMapScreen);
    if (scene == nullptr) return nullptr;
    scene->map()->setCurrentProgress();
    return scene;
}

ProgressionGameScene* ProgressionGameScene::createBetweenLevels() {
    // The game screen is built when Next leads to it, not behind this one.
    ProgressionGameScene* scene = createShowing(kInterimScreen);
    if (scene == nullptr) return nullptr;
    for (Node* layer : {static_cast<Node*>(scene->progressionGameLayer), static_cast<Node*>(scene->mapLayer)}) {
        if (layer != nullptr) layer->setVisible(false);
    }
    if (scene->progressionGameLayer != nullptr) scene->progressionGameLayer->cancelPending();
    scene->currentScreen = kInterimScreen;
    scene->interim()->setCurrentInfo();
    scene->interimLayer->setPositionX(0.f);
    scene->interimLayer->setVisible(true);
    return scene;
}

ProgressionGameScene::ProgressionGameScene() { games::breadcrumb("ProgressionGameScene", "Constructor"); }

ProgressionGameScene::~ProgressionGameScene() {
    games::breadcrumb("ProgressionGameScene", "Destructor");
    if (m_pMapPicture != nullptr) m_pMapPicture->release();
    removeAllChildrenWithCleanup(true);
}

bool ProgressionGameScene::init() {
    if (!Scene::init()) return false;
    setName("ProgressionGameScene");
    ProgressionManager* p = progression();
    p->initialise();
    // Nothing to play in this language: the caller opens the plain quest.
    if (!p->hasUsableData()) return false;
    if (me_bAds) AdsPrioritywrapper::getInstance()->ShowBanner();

    if (currentScreen == kMapScreen || UserConfiguration::getInstance()->isPlayerCompletedGame()) {
        currentScreen = kMapScreen;
        map()->setVisible(true);
    } else if (currentScreen != kInterimScreen) {
        game()->resetLayer();
        progressionGameLayer->setVisible(true);
    }

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) { onKeyReleased(static_cast<int>(code)); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    scheduleUpdate();
    return true;
}

// The screen between levels is built while the player is on the level's last
// question, in a frame of its own half a second after the board shows: the
// answer that wins the level, and the slide that follows, then find it made
// and its pictures ready.
void ProgressionGameScene::update(float /*dt*/) {
    readMapPictureAhead();
    prepareBoardAhead();
    constexpr int kFramesBeforeInterim = 30;
    const ProgressionManager* p = progression();
    const bool lastQuestion = p->currentLevel != nullptr && !p->isLevelComplete &&
                              p->currentQuestion + 1 >= static_cast<int>(p->currentLevel->Questions.size());
    if (interimLayer != nullptr || currentScreen != kGameScreen || !lastQuestion) {
        m_iFramesOnLastQuestion = 0;
        return;
    }
    if (++m_iFramesOnLastQuestion >= kFramesBeforeInterim) prepareInterim();
}

// A second into the game, when its own pictures are long decoded: the map
// is not built (most visits never go back to it), only its picture asked for.
// A level won into the next region opens the map on that region, whose
// picture the screen between levels shows too: it is read once the finished
// board has slid away, not beside the board's pictures.
void ProgressionGameScene::readMapPictureAhead() {
    constexpr int kFramesBeforeMapPicture = 60;
    // The renderer lets the board's copies go at the first frame that does
    // not draw it.
    constexpr int kFramesAfterBoard = 2;
    if (mapLayer != nullptr) return;
    if (currentScreen == kGameScreen) {
        m_iFramesWithoutBoard = 0;
        if (progressionGameLayer != nullptr && progressionGameLayer->isLevelWon()) return;
        if (m_iFramesOnGame < kFramesBeforeMapPicture) {
            ++m_iFramesOnGame;
            return;
        }
    } else {
        const bool boardGone = currentScreen == kInterimScreen && progressionGameLayer != nullptr &&
                               !progressionGameLayer->isVisible();
        if (!boardGone) return;
        if (m_iFramesWithoutBoard <= kFramesAfterBoard) {
            ++m_iFramesWithoutBoard;
            return;
        }
    }
    // A level won into the next region opens the map on that region.
    const int region = ProgressionMapLayer::savedRegion();
    if (m_pMapPicture != nullptr && region == m_iMapPictureRegion) return;
    Texture2D* picture = TextureCache::getInstance()->addImage(CommonHudLayer::regionPicture(region));
    if (picture != nullptr) picture->retain();
    if (m_pMapPicture != nullptr) ProgressionMapLayer::letGoOf({m_pMapPicture});
    m_pMapPicture = picture;
    m_iMapPictureRegion = region;
}

// The board's copies, let go while the screen between levels covers it,
// are made again on the workers once that screen offers Next (after a
// region's completion, once the finished region's picture has gone): Next
// then slides the board in from copies made.
void ProgressionGameScene::prepareBoardAhead() {
    constexpr int kFramesBeforeBoard = 15;
    const CMenuItemImage* next = interimLayer != nullptr ? interimLayer->getNextButton() : nullptr;
    const bool offered = currentScreen == kInterimScreen && progressionGameLayer != nullptr &&
                         !progressionGameLayer->isVisible() && next != nullptr && next->isVisible() &&
                         next->isEnabled();
    if (!offered) {
        m_iFramesNextOffered = 0;
        return;
    }
    if (m_iFramesNextOffered > kFramesBeforeBoard || ++m_iFramesNextOffered <= kFramesBeforeBoard) return;
    prepareAtRest(progressionGameLayer);
}

void ProgressionGameScene::prepareAtRest(Node* layer) {
    const float x = layer->getPositionX();
    const bool shown = layer->isVisible();
    layer->setPositionX(0.f);
    layer->setVisible(true);
    Director::prepareToShow(layer);
    layer->setPositionX(x);
    layer->setVisible(shown);
}

void ProgressionGameScene::prepareInterim() {
    InterimLayer* layer = interim();
    // The level won keeps to its region: its picture is the one shown.
    if (progression()->currentRegion != nullptr) layer->setRegionPicture(progression()->currentRegion->Region_id);
    prepareAtRest(layer);
}

void ProgressionGameScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// ---- the screens, each built when first shown -------------------------------------------

// A screen is built hidden the first time it is needed: most visits see one
// or two of the three, and building all of them made the scene's opening
// cost several frames. The drawing order stays map, screen between levels,
// game screen, whichever comes first.

ProgressionMapLayer* ProgressionGameScene::map() {
    if (mapLayer == nullptr) {
        mapLayer = ProgressionMapLayer::create([this](int level) { onLevelTapped(level); },
                                               [this]() { mapLayerBackButtonPressed(); });
        mapLayer->setVisible(false);
        addChild(mapLayer, 0);
    }
    return mapLayer;
}

InterimLayer* ProgressionGameScene::interim() {
    if (interimLayer == nullptr) {
        interimLayer = InterimLayer::create([this]() { onNext(); }, [this]() { interimLayerBackButtonPressed(); });
        interimLayer->setVisible(false);
        addChild(interimLayer, 1);
    }
    return interimLayer;
}

ProgressionGameLayer* ProgressionGameScene::game() {
    if (progressionGameLayer == nullptr) {
        progressionGameLayer = ProgressionGameLayer::create([this]() { onLevelComplete(); },
                                                            [this]() { gameLayerBackButtonPressed(); });
        progressionGameLayer->setVisible(false);
        addChild(progressionGameLayer, 2);
    }
    return progressionGameLayer;
}

// ---- slides --------------------------------------------------------------------------

void ProgressionGameScene::setAllButtons(bool enabled) {
    if (mapLayer != nullptr) mapLayer->setEnableUIButtons(enabled);
    if (progressionGameLayer != nullptr) progressionGameLayer->setEnableUIButtons(enabled);
    if (interimLayer != nullptr) interimLayer->setEnableUIButtons(enabled);
}

void ProgressionGameScene::moveLayer(Node* layer, LayerPosition from, LayerPosition to,
                                     const std::function<void()>& hidden) {
    const float width = layer->getContentSize().width;
    const auto xOf = [width](LayerPosition p) { return p == LayerPosition_Right ? width : p == LayerPosition_Left ? -width : 0.f; };
    layer->setVisible(true);
    setAllButtons(false);
    layer->stopAllActions();
    layer->setPositionX(xOf(from));
    auto* move = MoveTo::create(kSlideSeconds, Vec2(xOf(to), 0.f));
    if (to == LayerPosition_OnScreen) {
        layer->runAction(move);
        return;
    }
    layer->runAction(Sequence::create(move, CallFunc::create([this, layer, hidden]() {
                                          layer->setVisible(false);
                                          m_bNavigationEnabled = true;
                                          setAllButtons(true);
                                          if (hidden) hidden();
                                      })));
}

// ---- where each move leads ------------------------------------------------------------

void ProgressionGameScene::onLevelTapped(int level) {
    if (!m_bNavigationEnabled) return;
    m_bNavigationEnabled = false;
    currentScreen = kGameScreen;
    if (me_bAds) AdsPrioritywrapper::getInstance()->ShowBanner();
    progression()->reInitialise(level);
    game()->resetLayer();
    moveLayer(progressionGameLayer, LayerPosition_Right, LayerPosition_OnScreen);
    moveLayer(mapLayer, LayerPosition_OnScreen, LayerPosition_Left);
}

void ProgressionGameScene::onLevelComplete() {
    // The game screen may have been left while the level's last question
    // was being shown as done: nothing then slides over the screen shown.
    if (currentScreen != kGameScreen) return;
    const int levels = static_cast<int>(progression()->levels.size());
    const ProgressionLevelInfo* current = progression()->currentLevel;
    const bool gameRewarded = UserConfiguration::getInstance()->getRewardGrantedLevelId() > levels &&
                              current != nullptr && current->Level_id >= levels;
    if (gameRewarded) {
        currentScreen = kMapScreen;
        map()->setCurrentProgress();
        moveLayer(mapLayer, LayerPosition_Left, LayerPosition_OnScreen);
        moveLayer(progressionGameLayer, LayerPosition_OnScreen, LayerPosition_Right);
        return;
    }
    if (me_bAds && DidShowAd()) games::bridge()->ShowInterstitial(1, "progression_level_complete");
    currentScreen = kInterimScreen;
    interim()->setCurrentInfo();
    progressionGameLayer->stopAllActions();
    progressionGameLayer->letGoOfPictures();
    moveLayer(interimLayer, LayerPosition_Right, LayerPosition_OnScreen);
    moveLayer(progressionGameLayer, LayerPosition_OnScreen, LayerPosition_Left);
}

void ProgressionGameScene::onNext() {
    if (!m_bNavigationEnabled) return;
    m_bNavigationEnabled = false;
    counters()->sendProgressionButtonCounter("interim_next");
    currentScreen = kGameScreen;
    game()->resetLayer();
    // What the new board shows beyond the old one's pictures, and those
    // copies of them still to make when Next came quickly.
    prepareAtRest(progressionGameLayer);
    moveLayer(progressionGameLayer, LayerPosition_Right, LayerPosition_OnScreen);
    // The background picker, when due, opens over the board once it rests
    // and the screen between levels has let its region's copy go: opened
    // with Next, its panel and its copies came on top of both screens'
    // frame-sized pictures.
    moveLayer(interimLayer, LayerPosition_OnScreen, LayerPosition_Left, [this]() {
        interimLayer->letGoOfPictures();
        if (currentScreen == kGameScreen) progressionGameLayer->offerBackgroundPickerSoon();
    });
}

void ProgressionGameScene::showMapFrom(Node* outgoing, LayerPosition to) {
    currentScreen = kMapScreen;
    map()->setCurrentProgress();
    moveLayer(mapLayer, LayerPosition_Left, LayerPosition_OnScreen);
    moveLayer(outgoing, LayerPosition_OnScreen, to);
}

void ProgressionGameScene::interimLayerBackButtonPressed() {
    if (!m_bNavigationEnabled) return;
    m_bNavigationEnabled = false;
    games::bridge()->HideBanner();
    counters()->sendProgressionButtonCounter("interim_to_map");
    showMapFrom(interimLayer, LayerPosition_Right);
}

void ProgressionGameScene::gameLayerBackButtonPressed() {
    if (!m_bNavigationEnabled) return;
    m_bNavigationEnabled = false;
    games::bridge()->HideBanner();
    if (me_bAds && DidShowAd()) games::bridge()->ShowInterstitial(1, "progression_game_back");
    counters()->sendProgressionButtonCounter("game_to_map");
    // Nothing the game screen had pending may fire while the map is up.
    progressionGameLayer->cancelPending();
    showMapFrom(progressionGameLayer, LayerPosition_Right);
}

void ProgressionGameScene::mapLayerBackButtonPressed() {
    if (!m_bNavigationEnabled) return;
    m_bNavigationEnabled = false;
    counters()->sendGameEndCounter(true);
    counters()->sendProgressionButtonCounter("map_to_home");
    // The screens stay until the scene goes: the call may come from one of
    // them. They are hidden so nothing of theirs shows while home slides in.
    if (progressionGameLayer != nullptr) {
        progressionGameLayer->cancelPending();
        progressionGameLayer->setVisible(false);
    }
    if (interimLayer != nullptr) interimLayer->setVisible(false);
    auto* menu = new MenuScene();
    menu->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(kSlideSeconds, menu));
}

void ProgressionGameScene::onKeyReleased(int keyCode) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || !m_bNavigationEnabled) return;
    switch (currentScreen) {
        case kGameScreen: game()->backKeyPressed(); break;
        case kMapScreen: map()->backKeyPressed(); break;
        case kInterimScreen: interim()->backKeyPressed(); break;
        default: break;
    }
}

// ---- interstitial spacing ---------------------------------------------------------------

bool ProgressionGameScene::DidShowAd() {
    if (!games::interstitialDue()) return false;
    resetAdTime();
    return true;
}

void ProgressionGameScene::resetAdTime() {
    games::resetInterstitialClock();
    UserDefault::getInstance()->flushNow();
}
