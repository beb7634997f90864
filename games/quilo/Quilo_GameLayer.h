#pragma once
// The Quilo board under the HUD of every play scene (Quest, Challenge,
// Multiplayer): the background, the clock, the answer row, the option
// diamond and the level manager that loads the puzzle. It is the only
// touch receiver of its scene and routes each touch and frame to the HUD of
// its own mode and to the level manager. The mode is the board's own, taken
// when it is built, so a board never calls the HUD of another mode.

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

class Quilo_AnswerObjectManager;
class Quilo_HudLayer;
class Quilo_LevelManager;
class Quilo_LifeBarParentLayer;
class Quilo_OptionObjectManager;
class Quilo_TutorialManager;

// The faint pattern over the Quilo screens' colour, six tiles a row from
// the bottom to the top of the frame.
void addQuiloPattern(engine::Node* parent);

// What a board needs of the HUD of its mode.
class Quilo_BoardHud {
public:
    virtual ~Quilo_BoardHud() = default;
    virtual void OnTouchBegan(const engine::Vec2& point) = 0;
    virtual void OnTouchCancelled(const engine::Vec2& /*point*/) {}
    virtual void OnUpdateFrame(float dt) = 0;
    virtual void OnAnswerCompleted() = 0;
    // The puzzle could not be loaded: the HUD leaves or tries its next.
    virtual void OnPuzzleLoadFailed() = 0;
    // The Challenge's step while the run is paused for a revive.
    virtual void onupdateForRevive(float /*dt*/) {}
    // A skip is running: touches do not reach the board.
    virtual bool isSkipInProgress() const { return false; }
    // Whether the HUD takes touches while the round is paused.
    virtual bool takesTouchesWhilePaused() const { return true; }
    // Whether the board is growing in before its play starts (a Challenge's
    // next word): a tap then acts once play starts rather than vanish.
    virtual bool isStartingPlay() const { return false; }
};

class Quilo_GameLayer : public engine::Layer {
public:
    Quilo_GameLayer();
    ~Quilo_GameLayer() override;

    void onExitTransitionDidStart() override;
    // Touches in the layer's space (the design space).
    bool onTouchBegan(const engine::Vec2& point);
    void onTouchMoved(const engine::Vec2& point);
    void onTouchEnded(const engine::Vec2& point);
    void onTouchCancelled(const engine::Vec2& point);
    void OnUpdateFrame(float dt);

    // The HUD of the scene and its mode (1 Quest, 2 Challenge, 3 Multiplayer).
    void setHudLayer(Quilo_BoardHud* hud, int mode);
    Quilo_BoardHud* getModeHud() const { return m_pHud; }
    int getMode() const { return m_iMode; }
    Quilo_LevelManager* getLevelManager() const { return m_pLevelManager; }
    Quilo_OptionObjectManager* getoptionsManager() const { return m_pOptionsManager; }
    Quilo_AnswerObjectManager* getAnswerManager() const { return m_pAnswerManager; }
    Quilo_LifeBarParentLayer* getLifeBarParentLayer() const { return m_pLifeBarParentLayer; }
    void SetTouchEnable(bool on) { m_bTouchEnabled = on; }

    // The right row's call, to the HUD of this board's mode.
    void answerCompletedForMode();
    // The Quest counter advance: the number of the puzzle just played.
    int getPlayedAndUpdateLanguagePuzzleCounts();
    // The next Quest puzzle, or the next Multiplayer question, on a new
    // scene; the replacement happens after this frame.
    void OnLevelCompleted();
    void ReloadNewPuzzleQuilo_MultiPlayer();

    // --- first-play tutorial hooks ------------------------------------------------
    // The stored step: 0 never shown, 1 the instruction panel, 2 the hand
    // over the tiles, 3 done.
    bool getIsTutorialExsits() const { return m_bTutorialExists; }
    void setTutorialExsits(bool on) { m_bTutorialExists = on; }
    int getTutorialCount() const;
    void setTutorialCount(int count);
    void CheckForTutorial();
    void CallbackFromTut();
    void RemoveTutorial();
    void MakeHandVisible();
    void sethandPositionDiff(const engine::Vec2& point);
    void removeFirstHand();
    void removeHand();
    engine::Sprite* getHand() const { return m_pHand; }
    engine::Sprite* getFirstHand() const { return m_pFirstHand; }
    Quilo_TutorialManager* getTutorialManager() const { return m_pTutorialManager; }
    bool isTouchEnabled() const { return m_bTouchEnabled; }

    bool isDragging() const { return m_bIsDragging; }
    std::string getDescription() const override { return "Quilo_GameLayer"; }

private:
    bool guarded() const;
    void enableQuestButtons(bool on);
    engine::Sprite* addHand(bool visible);

    Quilo_BoardHud* m_pHud = nullptr;
    int m_iMode = 0;
    Quilo_LevelManager* m_pLevelManager = nullptr;
    Quilo_AnswerObjectManager* m_pAnswerManager = nullptr;
    Quilo_OptionObjectManager* m_pOptionsManager = nullptr;
    Quilo_LifeBarParentLayer* m_pLifeBarParentLayer = nullptr;
    engine::Vec2 m_vTouchBeganPoint;
    bool m_bIsDragging = false;
    // A tap on the board while it grew in, played once play starts.
    bool m_bTapWaiting = false;
    engine::Vec2 m_vTapWaiting;
    bool m_bTutorialExists = false;
    int m_iTutCount = 0;
    bool m_bTouchEnabled = true;
    engine::Sprite* m_pHand = nullptr;
    engine::Sprite* m_pFirstHand = nullptr;
    Quilo_TutorialManager* m_pTutorialManager = nullptr;
    bool m_bNextRequested = false;
};

// The Quest scene: a board and the Quest HUD over it.
class Quilo_GameScene : public engine::Scene {
public:
    Quilo_GameScene();
    ~Quilo_GameScene() override;
    Quilo_GameLayer* getGameLayer() const { return m_pGameLayer; }
    Quilo_HudLayer* getHudLayer() const { return m_pHudLayer; }
    std::string getDescription() const override { return "Quilo_GameScene"; }

private:
    Quilo_GameLayer* m_pGameLayer = nullptr;
    Quilo_HudLayer* m_pHudLayer = nullptr;
};
