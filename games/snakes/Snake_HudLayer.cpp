/*
 * Puts the bar and back button over a running game and turns a tap or the back key into a popup, a
 * scene change or resumed play. init reads the mode from the store, so WITHCOMP and PLAYERS_NUM
 * must be written before the scene is built. A tap on back disables the buttons, stops play and
 * loads a popup through m_pPopUps; answers come back as OnExitGame, OnReplayGame or OnplayGame.
 * Those set the shared game state and then go through leaveFor, whose m_bLeaving flag lets one
 * scene change through.
 */
#include "games/snakes/Snake_HudLayer.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_GameManager.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_MenuScene.h"
#include "games/snakes/Snake_PopUpManager.h"
#include "platform/InterfaceManager.h"

using engine::Vec2;

namespace {
using games::store;
using games::bridge;
}  // namespace

Snake_HudLayer* Snake_HudLayer::create() {
    auto* hud = new Snake_HudLayer();
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

Snake_HudLayer::~Snake_HudLayer() {
    games::breadcrumb("Snake_HudLayer", "Destructor");
    // The popup manager goes first, while the HUD's other children still stand.
    if (m_pPopUps != nullptr) m_pPopUps->removeFromParentAndCleanup(true);
    removeAllChildrenWithCleanup(true);
}

bool Snake_HudLayer::init() {
    if (!engine::Layer::init()) return false;
    games::breadcrumb("Snake_HudLayer", "Constructor");
    setName("Snake_HudLayer");
    m_backbutton = false;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        onKeyReleased(static_cast<int>(code));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    me_strLoaction = store()->getBoolForKey("WITHCOMP") ? "SnakesLaddersVsComputer" : "SnakesLaddersVsRealPlayer";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);

    const float s = me_fScaleY;
    const int players = store()->getIntegerForKey("PLAYERS_NUM");
    // Against the computer, or with 2 players, the bar is tall; with WITHCOMP off and 3 or 4
    // players it is the thin one, placed 10 units higher at a scale of 1.
    const bool tall = store()->getBoolForKey("WITHCOMP") || players == 2;
    if (engine::Sprite* bar = engine::Sprite::create("particle.png")) {
        bar->setName("SnakeTopBar");
        bar->setColor(me_colorTopBar);
        bar->setScaleX(12.f);
        bar->setScaleY((tall ? 2.5f : 1.71875f) * s);
        bar->setPosition(Vec2(384.f, 1024.f - s * (tall ? 66.f : 56.f)));
        addChild(bar, 1);
        if (engine::Sprite* shadow = engine::Sprite::create("shadow.png")) {
            shadow->setAnchorPoint(Vec2(0.5f, 0.f));
            // The shadow is a child of the bar, so this offset is scaled with it: at s = 1 the
            // thin bar's -10 becomes about -17 on screen.
            shadow->setPosition(Vec2(bar->getContentSize().width / 2.f, tall ? 0.f : -10.f));
            bar->addChild(shadow);
        }
    }
    m_pBack = CMenuItemImage::create("back_normal.png", "back_pressed.png",
                                     [this](engine::Ref*) { OnBackButtonPressed(); }, Vec2(0.f, -10.f));
    m_pBack->setName("SnakeBackButton");
    m_pBack->setPosition(Vec2(m_pBack->getContentSize().width / 2.f + 20.f, 1024.f - s * 56.f));
    m_pBack->setScaleY(s);
    m_pMenu = engine::Menu::create(m_pBack, nullptr);
    m_pMenu->setPosition(Vec2(0.f, 0.f));
    addChild(m_pMenu, 1);
    m_pPopUps = Snake_PopUpManager::createForGame(this);
    addChild(m_pPopUps, 3);
    return true;
}

// Listeners go as soon as the transition out begins, so a back key released during the 0.3 s slide
// or fade no longer reaches this HUD.
void Snake_HudLayer::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

void Snake_HudLayer::setEnableUIButtons(bool enable) {
    if (m_pBack != nullptr) m_pBack->setEnabled(enable);
    if (m_pMenu != nullptr) m_pMenu->setEnabled(enable);
}

// True only when both the button and its menu are enabled, the pair that setEnableUIButtons
// switches together.
bool Snake_HudLayer::areButtonsEnabled() const {
    return m_pBack != nullptr && m_pBack->isEnabled() && m_pMenu != nullptr && m_pMenu->isEnabled();
}

// Undoes StopGamePlay and also turns touch on again for real players. The buttons are not touched
// here; setEnableUIButtons restores them.
void Snake_HudLayer::enableGamePlay() {
    if (m_pGameLayer == nullptr) return;
    m_pGameLayer->resume();
    m_pGameLayer->setPlayEnabled(true);
    m_pGameLayer->enableTouchForRealPlayer();
}

void Snake_HudLayer::StopGamePlay() {
    if (m_pGameLayer == nullptr) return;
    m_pGameLayer->pause();
    m_pGameLayer->setPlayEnabled(false);
    m_pGameLayer->stopDiceHolderAnimation();
}

void Snake_HudLayer::OnBackButtonPressed() {
    // A popup type of 0 means none is up, so a second tap cannot load another popup over the
    // first.
    if (m_pGameLayer == nullptr || m_pPopUps == nullptr || m_pPopUps->getPopUpType() != 0) return;
    games::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    StopGamePlay();
    m_pPopUps->LoadPopUp(6);
}

void Snake_HudLayer::onKeyReleased(int code) {
    if (code != static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK) || m_backbutton || m_bLeaving) return;
    if (m_pPopUps != nullptr) m_pPopUps->OnKeyButtonPressed();
}

// The flag is set before the scene is replaced and is not reset, so a second answer arriving
// during the transition is dropped. A null scene is refused before the flag changes, which leaves
// the HUD usable.
void Snake_HudLayer::leaveFor(engine::Scene* scene) {
    if (m_bLeaving || scene == nullptr) return;
    m_bLeaving = true;
    setEnableUIButtons(false);
    engine::Director::getInstance()->replaceScene(scene);
}

void Snake_HudLayer::OnExitGame() {
    bridge()->HideNativeAds();
    AdsPrioritywrapper::getInstance()->ShowBanner();
    Snake_GameManager::getInstance()->SetGameState(eeGameState_Over);
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    // Must be stored before Snake_MenuScene::create() runs below, because the lobby's init reads
    // this key to decide on its interstitial.
    store()->setBoolForKey("showBoardAd", true);
    store()->flush();
    leaveFor(engine::TransitionSlideInL::create(0.3f, Snake_MenuScene::create()));
}

void Snake_HudLayer::OnReplayGame() {
    Snake_GameManager::getInstance()->SetGameState(eeGameState_Over);
    leaveFor(engine::TransitionFade::create(0.3f, Snake_GameScene::create()));
}

// Takes the same route as OnReplayGame, but leaves the shared state at playing instead of over.
void Snake_HudLayer::OnplayGame() {
    Snake_GameManager::getInstance()->SetGameState(eeGameState_Playing);
    leaveFor(engine::TransitionFade::create(0.3f, Snake_GameScene::create()));
}

// The wait runs as an action on the HUD, so it does not depend on the popup node lasting through
// its slide. With slideOut false the popup is left as it is and only the delayed call is made.
void Snake_HudLayer::UnloadPopUpAndRun(const std::function<void()>& call, float delay, bool slideOut) {
    if (slideOut && m_pPopUps != nullptr) m_pPopUps->PopUpTransitionAnimation(1);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(call), nullptr));
}
