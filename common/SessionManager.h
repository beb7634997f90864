#pragma once
// The counters of the current game session (one Challenge run or one
// Multiplayer match): coins, words, score and hints collected, level times,
// the block-wise random choice of the next puzzle, whether a revive is still
// allowed, and the rotating texts of the shutter strip (praise words,
// opponent messages) and of the game-complete popups (tips).
//
// Menus reset it when a Challenge or Multiplayer game starts, HUDs update
// it, and the shutter and the result popups read it. The rotating indices
// (praise, tip, pattern) run on across sessions.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

enum CollectedItemType : int {
    CollectedItemType_Coins = 1,        // added
    CollectedItemType_Words = 2,        // added
    CollectedItemType_Score = 3,        // replaced
    CollectedItemType_Hints = 4,        // added
    CollectedItemType_WCCoins = 5,      // replaced (word connect's Challenge)
};

enum TimeType : int {
    TimeType_PlayedTime = 0,      // added
    TimeType_CurrentSession = 1,  // replaced
    TimeType_TotalSession = 2,    // replaced
};

enum eShutterMessageType : int {
    eShutterMessageType_Title = 0,     // the game's title picture
    eShutterMessageType_Praise = 1,    // the praise word (me_ShutterWord)
    eShutterMessageType_Opponent = 2,  // the opponent message
};

enum ePatternType : int {
    ePatternType_Rotating = 0,
};

enum eShutterOpponentMesg : int {
    eShutterOpponentMesg_OpponentAnswered = 0,
    eShutterOpponentMesg_TimeUp = 1,
    eShutterOpponentMesg_OpponentWon = 2,
    eShutterOpponentMesg_PlayerWon = 3,
    eShutterOpponentMesg_CheckingInternet = 4,
    eShutterOpponentMesg_OpponentDisconnected = 5,
    eShutterOpponentMesg_WaitingOpponent = 6,
    eShutterOpponentMesg_OpponentReconnected = 7,
    eShutterOpponentMesg_Reconnecting = 8,
};

// Created on first use (the translation table must be loaded by then: the
// constructor sets me_ShutterWord and me_GameTipsMessage), never destroyed.
class SessionManager : public engine::Ref,
                       public engine::Singleton<SessionManager, engine::resetOrder::kGame> {
public:

    // Starts a new game session: counters, times and flags back to their
    // start values; the rotating indices and message kinds are kept.
    void ResetSession();
    void IntializeSessionManager() {}

    // --- collected items and times -------------------------------------------
    void UpdateCollectedItem(CollectedItemType type, int value);
    int getCollectedItemCount(CollectedItemType type) const;
    void UpdateSessionTime(TimeType type, float value);
    float getSessionPlayedTime() const { return m_fSessionPlayedTime; }
    float getCurrentSessionTime() const { return m_fCurrentSessionTime; }
    float getTotalSessionTime() const { return m_fTotalSessionTime; }
    // Shortest, longest and sum of the level times.
    void UpdatePlayedTime(float levelTime);
    float getPlayedTime() const { return m_fPlayedTime; }
    float getShortestPlayedTime() const { return m_fShortestPlayedTime; }
    float getLongestPlayedTime() const { return m_fLongestPlayedTime; }
    int getLevelPlayedCount() const { return m_iLevelPlayedCount; }

    // The next puzzle out of n: one from each block of 100 in turn (up to 21
    // blocks), then any of the n. 0 for n <= 0.
    int getRandomIndex(int n);
    int getRandomBlock() const { return m_iRandomBlock; }

    void setSessionStart(bool start) { m_bSessionStart = start; }
    bool IsSessionStart() const { return m_bSessionStart; }
    void setRevive(bool revive) { m_bRevive = revive; }
    bool IsRevive() const { return m_bRevive; }

    // --- shutter and tip texts ------------------------------------------------
    // Advances the praise word, sets me_ShutterWord to it and returns it.
    std::string getShutterMessage();
    // me_ShutterWord = the current praise word (after a language change).
    void TranslateShutterMessage();
    void UpdateShutterMessageNumber();
    // Advances to the next of the current game's (me_iGame) own tips that
    // fits the player's language, sets me_GameTipsMessage to it and returns it.
    std::string getGameTipsMessage();
    void UpdateGameTipsMessageNumber();
    void TranslateGameTipsMessage();
    void setGameTips(int index) { m_iTipIndex = index; }
    int getGameTipsNumber() const { return m_iTipIndex; }
    int getShutterMessageNumber() const { return m_iPraiseIndex; }

    void setOpponentShutterMesg(eShutterOpponentMesg message) { m_eOpponentMesg = message; }
    eShutterOpponentMesg getOpponentMesgType() const { return m_eOpponentMesg; }
    // me_ShutterWord = the opponent message's text (0..8; others leave it);
    // returns me_ShutterWord.
    std::string getOpponentShutterMessage();
    // The older form for the messages 0..3 only.
    void TranslateOpponentShutterMessage();

    void setShutterMessageType(eShutterMessageType type) { m_eShutterMessageType = type; }
    eShutterMessageType getShutterMessageType() const { return m_eShutterMessageType; }

    // --- background pattern ----------------------------------------------------
    void UpdatePatternNumber();
    void setPatternType(ePatternType type) { m_ePatternType = type; }
    ePatternType getPatternType() const { return m_ePatternType; }
    int getPatternNumber() const { return m_iPatternIndex; }
    // "Pattern_1.png" .. "Pattern_7.png" for the rotating type, else "".
    std::string getPatternTextureName() const;

    // The bridge's screen analytics with the name followed by me_Language.
    void postAnalyitcsScreen(const std::string& screen);

private:
    friend Singleton;
    SessionManager();

    int m_iHintsUsed = 0;
    int m_iWordsAnswered = 0;
    int m_iCoinsEarned = 0;
    int m_iRandomBlock = 1;
    int m_iLevelPlayedCount = 0;
    int m_iScore = 0;
    int m_iWCCoins = 0;
    float m_fShortestPlayedTime = 0.f;
    float m_fLongestPlayedTime = 0.f;
    float m_fCurrentSessionTime = 20.f;
    float m_fSessionPlayedTime = 0.f;
    float m_fTotalSessionTime = 20.f;
    float m_fPlayedTime = 0.f;
    bool m_bSessionStart = false;
    bool m_bRevive = true;
    ePatternType m_ePatternType = ePatternType_Rotating;
    int m_iPatternIndex = 0;
    int m_iPraiseIndex = 0;
    eShutterMessageType m_eShutterMessageType = eShutterMessageType_Praise;
    int m_iTipIndex = 0;
    eShutterOpponentMesg m_eOpponentMesg = eShutterOpponentMesg_OpponentAnswered;
};
