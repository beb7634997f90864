/*
 * Plays a level as a chain of delayed steps, each run as an action on this layer. A solved puzzle
 * locks the HUD's buttons, and after a pause loadNextPuzzel asks ProgressionManager to move on;
 * then either a new board and HUD replace the old pair or the scene's level-complete callback
 * runs. That callback is expected to call resetLayer for the next level. Stopping this layer's
 * actions therefore halts the whole chain, which the scene relies on when the player leaves.
 */
#include "wordhunt/progression/ProgressionGameLayer.h"

#include "common/Globals.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "wordhunt/GameLayer.h"
#include "wordhunt/HudLayer.h"
#include "wordhunt/ModeHud.h"
#include "wordhunt/WordHuntCommon.h"
#include "wordhunt/progression/ProgressionManager.h"

using namespace engine;

namespace {
// A solved question's answer slides off and the HUD counts the puzzle in
// before the position moves on; the next board follows a little later.
constexpr float kSolvedToNextQuestion = 2.25f;
// Counted from the solved puzzle, the next board appears after 2.25 + 0.72 = 2.97 seconds and its
// buttons are enabled at 3.22. After a level's last question the scene is told at 2.25 + 0.5 =
// 2.75 seconds.
constexpr float kNextBoardDelay = 0.72f;
constexpr float kButtonsAfterNextBoard = 0.25f;
constexpr float kLevelCompleteDelay = 0.5f;
}  // namespace

ProgressionGameLayer* ProgressionGameLayer::create(std::function<void()> onLevelComplete,
                                                   std::function<void()> onBack) {
    auto* layer = new ProgressionGameLayer(std::move(onLevelComplete), std::move(onBack));
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ProgressionGameLayer::ProgressionGameLayer(std::function<void()> levelComplete, std::function<void()> back)
    : visibleSize(Director::getInstance()->getVisibleSize()),
      onLevelComplete(std::move(levelComplete)),
      onBack(std::move(back)) {
    wordhunt::breadcrumb("ProgressionGameLayer", "Constructor");
}

ProgressionGameLayer::~ProgressionGameLayer() { wordhunt::breadcrumb("ProgressionGameLayer", "Destructor"); }

bool ProgressionGameLayer::init() {
    if (!Layer::init()) return false;
    setName("ProgressionGameLayer");
    addChild(LayerColor::create(me_colorBg));
    return true;
}

// Does not choose the level: setNextQuestion has already moved the manager to the next one. Only
// the count of puzzles solved in the level starts again at 0.
void ProgressionGameLayer::resetLayer(bool /*allowBackgroundPicker*/) {
    ProgressionManager::getInstance()->appreciationCount = 0;
    refreshGameLayers();
}

void ProgressionGameLayer::refreshGameLayers() {
    if (gameLayer != nullptr) gameLayer->removeFromParentAndCleanup(true);
    if (hudLayer != nullptr) hudLayer->removeFromParentAndCleanup(true);
    // Set before the board and the HUD are constructed, so the mode is already in place while they
    // are built.
    me_eGameMode = 1;
    gameLayer = new GameLayer(true, [this]() { loadNextPuzzel(); });
    hudLayer = wordhunt::pairBoardAndHud(this, gameLayer, new HudLayer(true, onBack, [this]() { onQuestionSolved(); }), 0, 2);
}

void ProgressionGameLayer::onQuestionSolved() {
    // Keeps the player from using the HUD during the pause. These buttons are not enabled again;
    // the HUD is replaced, and the later enabling reaches the new one.
    if (hudLayer != nullptr) hudLayer->setEnableUIButtons(false);
    ++ProgressionManager::getInstance()->appreciationCount;
    runAction(Sequence::create(DelayTime::create(kSolvedToNextQuestion), CallFunc::create([this]() { loadNextPuzzel(); })));
}

void ProgressionGameLayer::loadNextPuzzel() {
    ProgressionManager* progression = ProgressionManager::getInstance();
    // Has to come before the test below, as this call sets isLevelComplete for the question just
    // finished.
    progression->setNextQuestion();
    if (progression->isLevelComplete) {
        runAction(Sequence::create(DelayTime::create(kLevelCompleteDelay), CallFunc::create([this]() {
                                       if (onLevelComplete) onLevelComplete();
                                   })));
        return;
    }
    runAction(Sequence::create(DelayTime::create(kNextBoardDelay), CallFunc::create([this]() { refreshGameLayers(); }),
                               DelayTime::create(kButtonsAfterNextBoard),
                               CallFunc::create([this]() { setEnableUIButtons(true); })));
}

void ProgressionGameLayer::setEnableUIButtons(bool enabled) {
    if (hudLayer != nullptr) hudLayer->setEnableUIButtons(enabled);
}

void ProgressionGameLayer::backKeyPressed() {
    // With no question to play there is no HUD to close a popup or to
    // leave; the key leaves at once.
    if (hudLayer != nullptr) {
        hudLayer->backKeyPressed();
    } else if (onBack) {
        onBack();
    }
}
