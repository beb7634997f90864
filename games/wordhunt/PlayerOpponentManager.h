#pragma once
// The simulated opponent of one Multiplayer puzzle. It picks a recorded play
// of a puzzle with the same number of answer tiles ("LevelData/GridData<n>
// .json", records chosen by the puzzle's difficulty class) and replays its
// clicks on the answer tiles frame by frame: "Add" marks a tile, "Sub"
// takes a mark off, "Clr" clears them all. A play that fills the answer
// with its last click solves the puzzle; one that fills every tile while
// clicks remain was a wrong answer and flashes red.
//
// It also ends the puzzle: the player's and the opponent's solves with
// their scores, the time-out, and the scripted events from the schedules
// in the store (the opponent leaving and perhaps coming back, the player's
// lost connection). Every road sets the round state to 2 first and ends in
// one outcome reported to the HUD, or resumes play. Its delays run on the
// HUD, so they end with it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class GameLayer;
class MultiplayerHud;

// The clicks of one recorded play, ready to replay: action, frame, answer
// tile.
struct RecordedPlay {
    std::vector<std::string> actions;
    std::vector<std::int64_t> frames;
    std::vector<int> tiles;
};

class PlayerOpponentManager : public engine::Ref {
public:
    // Without any recorded play for the puzzle's size, the opponent adds
    // the answer tiles in order, the first at this time, one a step apart.
    static constexpr int kPlainPlayStartMs = 6000;
    static constexpr int kPlainPlayStepMs = 1200;

    PlayerOpponentManager(MultiplayerHud* hud, GameLayer* board);
    ~PlayerOpponentManager() override;

    // --- the replay ----------------------------------------------------------------
    void setAITime();
    void updateOpponentState(int secondsLeft);
    void reduceAITime() {}
    void reinitializeStats();
    void decideStartingTime();
    void DecideOpponentProgression();
    void parseTheDataForGrid(int unused);
    // The play of record `index` of the recorded plays for `units` answer
    // tiles ("LevelData/GridData<units>.json"), or of the next usable
    // record; a damaged copy gives way to the packaged file, and with no
    // usable play anywhere it is the plain play. Returns the record used,
    // -1 for the plain play.
    static int readRecordedPlay(int units, int index, RecordedPlay& out);
    void reOrderIndexArray();
    void checkForTheDataToEnter();
    void mapTheData(const std::string& action);
    void MakeOpponentAnsweredWrong();
    void removeColorFromAllTiles();
    static std::vector<std::string> split(const std::string& text, char separator);
    static std::vector<std::string>& split(const std::string& text, char separator, std::vector<std::string>& out);
    void initializeIntegers();

    // --- outcomes and events -----------------------------------------------------------
    void playerAnsweredSounds();
    void PlayerAnsweredScreen();
    void OpponentAnswered();
    void OpponentAnsweredScreen();
    void showTheAnswerOnOpponentAnswered();
    void opponentDoneWithAnswer();
    void TimeOutScreen();
    void showTimeOut();
    void PlayerWin();
    void checkForOpponentLeavingCondition();
    void OpponentTerminationCondition();
    void PlayerDirectlyWinSinceOpponentLeft();
    void opponentLeftUnnowingly();
    void opponentLeftUnnowinglyDone();
    void opponentLeftUnnowinglyAction();
    void CheckingConditionForReconnection();
    void OpponentWillReconnect();
    void OpponentLeftAfterWaiting();
    void waitingScreenFor5secs();
    void countDown();
    void countDownDone();
    void playToastExitAnimation();
    void countDownDoneAction();
    void checkForInterruption();
    bool checkForInternetAvailable();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();
    void openingAfterInternetReconnection();
    void resumeGamePlay();

    // --- read by tests ---------------------------------------------------------------------
    const std::vector<std::string>& getClickActions() const { return m_vClickActions; }
    const std::vector<int>& getClickTiles() const { return m_vClickTiles; }
    const std::vector<std::int64_t>& getClickFrames() const { return m_vClickFrames; }
    const std::vector<int>& getTrackRows() const { return m_vTrackRow; }
    const std::vector<int>& getTrackIndices() const { return m_vTrackIndex; }
    const std::string& getDifficulty() const { return m_strDifficulty; }
    int getRecordIndex() const { return m_iRecordIndex; }
    int getFilledTiles() const { return m_iFilledTiles; }
    int getFrameCount() const { return m_iFrameCount; }
    bool isOpponentDone() const { return m_bOpponentDone; }
    bool isOpponentAnswered() const { return m_bOpponentAnswered; }
    bool isOpponentLeaving() const { return m_bOpponentLeaves; }
    bool isOpponentReconnecting() const { return m_bOpponentReconnects; }
    int getWrongAnswers() const { return m_iWrongAnswers; }

private:
    int answerUnits() const;
    // Runs `step` on the HUD after `delay` seconds.
    void after(float delay, void (PlayerOpponentManager::*step)());
    // The last puzzle's winner: more puzzle wins, else the higher score,
    // equal scores to the player.
    static bool playerWinsMatch();
    void endMatch(bool playerWon);

    MultiplayerHud* m_pHud;
    int m_iXpGained = 0;
    int m_iSecondsLeft = 0;
    GameLayer* m_pGameLayer;
    bool m_bOpponentDone = false;
    bool m_bOpponentAnswered = false;
    bool m_bOpponentLeaves = false;
    bool m_bOpponentReconnects = false;
    int m_iWaitCount = 1;
    int m_iWinsDecide = 4;
    std::vector<std::string> m_vClickActions;
    std::vector<int> m_vClickTiles;
    std::vector<int> m_vTrackIndex;
    std::vector<int> m_vTrackRow;
    std::vector<std::int64_t> m_vClickFrames;
    int m_iFrameCount = 0;
    int m_numberOfRows = 0;
    int m_aRowLength[5] = {0, 0, 0, 0, 0};
    int m_iTrckIndex = 0;
    int m_iFilledTiles = 0;
    std::string m_strDifficulty;
    int m_iMatchLength = 7;
    int m_iRecordIndex = -1;
    int m_iWrongAnswers = 0;
    bool m_bSetUp = false;
};
