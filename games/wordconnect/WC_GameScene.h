#pragma once
// The scene word connect is played in, one per way of playing: the board
// and the HUD of the mode; in Quest also the home, between-levels and
// game-complete screens that slide in and out beside the board. It hears
// the answer grid's level codes and decides what follows a level.

#include "backend/BackendTypes.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Node;
}  // namespace engine

class WC_GameLayer;
class WC_HudLayer;
class WC_InterimLayer;
class WC_MultiplayerHud;
class WC_RushHudLayer;

class WC_GameScene : public engine::Scene {
public:
    // The three horizontal places of a sliding full-screen layer.
    enum LayerPosition : int { LayerPosition_On = 0, LayerPosition_Right = 1, LayerPosition_Left = 2 };
    enum Screen : int { kLeaving = 0, kBoard = 1, kHome = 2, kInterim = 3, kGameComplete = 4 };

    static WC_GameScene* create(eGameType type);
    // The same scene for Director::replaceSceneWhenBuilt, made in two
    // frames: the board, then the mode's HUD over it.
    static engine::Director::SceneMaker createInSteps(eGameType type);
    ~WC_GameScene() override;
    bool init() override;
    void onExitTransitionDidStart() override;

    void levelCompleteCallback(int code);
    void moveLayer(engine::Node* layer, LayerPosition from, LayerPosition to, engine::FiniteTimeAction* then = nullptr);
    void homePlayButtonPressed();
    void homeBackButtonPressed();
    void interimNextButtonPressed();
    void interimBackButtonPressed();
    void gameBackButtonPressed();
    void gameCompleteCallback();
    void wordHuntButtonPressed();
    void wordSearchButtonPressed();
    void addHomeLayer();
    void addInterimLayer();
    void addGameCompleteLayer();
    void onKeyReleased(int key);
    static void loadGameAssetsForZandri();
    static void loadGameAssetsForWS();
    void setGameLayerTouchEnabled(bool enabled);
    // The paid skip of a Quest level.
    void skipQuestLevel(int charge);

    WC_GameLayer* getBoard() const { return m_pBoard; }
    WC_HudLayer* getQuestHud() const { return m_pQuestHud; }
    WC_RushHudLayer* getChallengeHud() const { return m_pChallengeHud; }
    WC_MultiplayerHud* getMultiplayerHud() const { return m_pMultiplayerHud; }
    WC_InterimLayer* getHomeLayer() const { return m_pHome; }
    WC_InterimLayer* getInterimLayer() const { return m_pInterim; }
    WC_InterimLayer* getGameCompleteLayer() const { return m_pGameComplete; }
    int getCurrentScreen() const { return m_iScreen; }
    bool isInputReady() const { return m_bInputReady; }
    eGameType getGameType() const { return m_eGameType; }

private:
    // The parts init makes, in order.
    bool initBoard();
    void addHud();
    explicit WC_GameScene(eGameType type);
    // The game's end counter, at most once for each start of the board.
    void reportGameEnd(bool won);
    void slide(engine::Node* out, LayerPosition outTo, engine::Node* in, LayerPosition inFrom,
               engine::FiniteTimeAction* then);
    void levelComplete();
    void slideHomeInOver(engine::Node* leaving);
    [[maybe_unused]] bool m_bLevelFinished = false;  // the Quest level on the board was finished

    WC_GameLayer* m_pBoard = nullptr;
    WC_InterimLayer* m_pHome = nullptr;
    WC_InterimLayer* m_pInterim = nullptr;
    WC_InterimLayer* m_pGameComplete = nullptr;
    bool m_bInputReady = true;
    // The board's start count when its game's end was last reported: one end
    // for each start, however the player leaves.
    int m_iEndReportedAtStart = 0;
    int m_iScreen = kBoard;
    WC_HudLayer* m_pQuestHud = nullptr;
    WC_RushHudLayer* m_pChallengeHud = nullptr;
    WC_MultiplayerHud* m_pMultiplayerHud = nullptr;
    eGameType m_eGameType;
};
