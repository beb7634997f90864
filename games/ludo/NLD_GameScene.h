#pragma once
// The scene one ludo game is played in, whatever its kind (against the
// computer, players on one device, the coin-bet match): the board screen,
// the exit and result popups, the rules engine, the back key and the
// replay. In a match the board screen also shows the prize and the turn
// timer bar, which counts frames.

#include <functional>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/ludo/NLD_PlayerInfo.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace ludo {

class NLD_Board;
class NLD_ExitPopup;
class NLD_GameCompletePopup;
class NLD_GameManager;
class NLD_Player;

// The faint pattern the ludo screens lay over their colour, rows of six
// tiles up to the top of a tall screen.
void addPatternTiles(engine::Node* parent, int z);

class NLD_GameLayer : public engine::Layer {
public:
    static NLD_GameLayer* create(int gameType, const SeatList& seats,
                                 const std::function<void(engine::Ref*)>& onBack, std::function<void()> onTimeout);
    ~NLD_GameLayer() override;
    bool initWithBack(const std::function<void(engine::Ref*)>& onBack);
    void update(float dt) override;

    void resetTimerBar(BoardZone zone);
    void pauseProgressBar();
    void stopAlert();
    void addBackground(const std::function<void(engine::Ref*)>& onBack);
    void addMiddleWinsUI();
    static float getRespectiveHeight(float y);

    const std::vector<NLD_Player*>& getPlayers() const { return m_players; }
    NLD_Board* getBoard() const { return m_board; }
    engine::ProgressTimer* getTimerBar() const { return m_timerBar; }
    bool isTimerStopped() const { return m_timerStopped; }

private:
    int m_gameType = 0;
    engine::ProgressTimer* m_timerBar = nullptr;
    std::vector<NLD_Player*> m_players;
    SeatList m_seats;
    std::function<void()> m_onTimeout;
    bool m_timerStopped = false;
    NLD_Board* m_board = nullptr;
};

class NLD_GameScene : public engine::Scene {
public:
    static NLD_GameScene* create(int gameType, const SeatList& seats);
    bool init() override;
    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "NLD_GameScene"; }

    void onBackButtonPressed();
    void disableForceBack(float dt);

    NLD_GameLayer* getGameLayer() const { return m_gameLayer; }
    NLD_GameManager* getGameManager() const { return m_gameManager; }
    // Built when first needed: a game that is never left nor finished
    // never builds them.
    NLD_ExitPopup* getExitPopup();
    NLD_GameCompletePopup* getCompletePopup();
    // Whether they are built yet.
    bool hasExitPopup() const { return m_exitPopup != nullptr; }
    bool hasCompletePopup() const { return m_completePopup != nullptr; }
    bool isBackKeyEnabled() const { return m_backKeyEnabled; }
    int getGameType() const { return m_gameType; }
    const SeatList& getSeats() const { return m_seats; }

private:
    void onGameFinished(int winner);
    void onExitClosed(bool quit);
    void onReplay();
    void endOfPlay();

    bool m_backKeyEnabled = true;
    NLD_ExitPopup* m_exitPopup = nullptr;
    NLD_GameManager* m_gameManager = nullptr;
    int m_gameType = 0;
    SeatList m_seats;
    NLD_GameLayer* m_gameLayer = nullptr;
    NLD_GameCompletePopup* m_completePopup = nullptr;
    bool m_exitArmed = false;
    bool m_leaving = false;
};

}  // namespace ludo
