/*
 * Counts touches and completed answers for two word-hunt HUDs and builds the match and menu
 * scenes. A HUD loads puzzles through the level manager of the game layer it was given. The match
 * plan is one shared queue of game ids: setMatchPlan replaces it and getNextQuestion uses it up,
 * whichever MultiplayerHud asks.
 */
#include "wordhunt/ModeHuds.h"

#include "common/GameManager.h"
#include "common/Globals.h"
#include "engine/base/Random.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/storage/UserDefault.h"
#include "wordhunt/GameLayer.h"
#include "wordhunt/LevelManager.h"

using namespace engine;

namespace {
std::vector<int>& matchPlan() {
    static std::vector<int> plan;
    return plan;
}
void resetMatchPlan() { matchPlan().clear(); }
}  // namespace

ENGINE_REGISTER_SERVICE_RESET(WordHuntMatchPlan, 500, resetMatchPlan);

RushHudLayer::RushHudLayer() {
    init();
    setName("RushHudLayer");
}

void RushHudLayer::OnTouchBegan(const Vec2& /*point*/) { ++m_iTouches; }
void RushHudLayer::OnUpdateFrame(float dt) { m_fClock += dt; }
void RushHudLayer::OnAnswerCompleted() { ++m_iCompleted; }

void RushHudLayer::LoadPuzzle() {
    if (m_pGameLayer != nullptr) m_pGameLayer->getLevelManager()->LoadLevel();
}

MultiplayerHud::MultiplayerHud() {
    init();
    setName("MultiplayerHud");
}

void MultiplayerHud::OnTouchBegan(const Vec2& /*point*/) { ++m_iTouches; }
void MultiplayerHud::OnUpdateFrame(float /*dt*/) {}
void MultiplayerHud::OnAnswerCompleted() { ++m_iCompleted; }

// Touches no button itself: it switches the game state held by GameManager.
void MultiplayerHud::setEnableUIButtons(bool enabled) {
    GameManager::getInstance()->SetGameState(enabled ? eGameState_Playing : eGameState_RoundOver);
}

void MultiplayerHud::LoadPuzzle() {
    if (m_pGameLayer != nullptr) m_pGameLayer->getLevelManager()->LoadLevel();
}

void MultiplayerHud::TimeOutCondition() {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("READMULTIPLAYERDATA", true);
    // Only a strictly higher opponent score gives 3; a tie gives 4, as a player lead does.
    m_iMatchResult = store->getIntegerForKey("OPPOSCORE") > store->getIntegerForKey("PLAYERSCORE") ? 3 : 4;
}

// Removes the id it returns, raising ids below 1 to 1: a plan of 7, 0, 4 yields 7, 1, 4, then -1
// once empty.
int MultiplayerHud::getNextQuestion() {
    std::vector<int>& plan = matchPlan();
    if (plan.empty()) return -1;
    const int id = plan.front();
    plan.erase(plan.begin());
    return id < 1 ? 1 : id;
}

// The cast drops the fraction: a roll of 0.4 makes 10.8 and returns 10.
int MultiplayerHud::returnAITime() { return static_cast<int>(10.f + 2.f * Random::random01()); }

void MultiplayerHud::setMatchPlan(const std::vector<int>& gameIds) { matchPlan() = gameIds; }

MultiplayerGamescene::MultiplayerGamescene() {
    init();
    me_eGameMode = 3;
    m_pGameLayer = new GameLayer(false, std::function<void()>());
    m_pGameLayer->autorelease();
    addChild(m_pGameLayer);
    m_pHud = new MultiplayerHud();
    m_pHud->autorelease();
    addChild(m_pHud);
    m_pGameLayer->setHudLayer(m_pHud, 3);
    // Without this back link LoadPuzzle would do nothing.
    m_pHud->setGameLayer(m_pGameLayer);
}

MenuScene::MenuScene() {
    init();
    setName("MenuScene");
    me_eGameMode = 0;
}
