#pragma once
// The facts every layer needs about each game, in one table: its number,
// its analytics name, the prefixes of its stored keys and what the shell
// does with its multiplayer match. The wallet's analytics names, the
// first-launch defaults, the return to the foreground and the opponent
// schedules read them from here; a new game is one row of kGames
// (GameTable.cpp).
//
// Key prefixes are the stored files' own and differ in case from game to
// game ("QUILO_LEVEL_HINDI" but "Quilo_NoofWinsByPlayer"); a null prefix
// means the game stores no keys of that family.

#include <string>
#include <vector>

// The game of a wallet change or counter. Its numbers travel in analytics
// records and stored keys, so they never change.
enum eGame : int {
    eGame_WordHunt = 0,
    eGame_WordSearch = 1,
    eGame_Quilo = 2,          // the four-letter word game
    eGame_SnakeLadder = 3,
    eGame_Quiz = 4,
    eGame_Ludo = 5,
    eGame_RetroBricks = 6,
    eGame_RetroSnake = 7,
    eGame_WordConnect = 8,
    eGame_DailyQuiz = 9,
    eGame_Lobby = 10,         // the hub
    eGame_None = 11,          // no game: most coin grants outside a game
};

// The simulated opponent's schedule of a game's multiplayer mode.
struct OpponentScheduleKeys {
    // Before every schedule key ("Quilo_OpponentLeavingCondition").
    const char* prefix;
    // Before the taunt keys ("opponentTonts" is shared by the word games
    // that do not prefix it).
    const char* tauntPrefix;
    // The first-launch seeding also seeds the wrong-answer and taunt
    // schedules.
    bool seedsWrongAnswerAndTaunts;
};

struct GameInfo {
    eGame game;
    // The game's name in analytics records ("four_letters").
    const char* analyticsName;
    // Upper-case family: best score, levels, per-language XP counters
    // ("QUILO_" + "LEVEL_HINDI", "QUILO_" + "HINDI_PLAYER").
    const char* keyPrefix;
    // The match family: wins, plan flags, falls ("Quilo_" + "NoofWinsByPlayer").
    const char* matchKeyPrefix;
    // 2 while a multiplayer match runs, 1 otherwise; null without one.
    const char* multiplayerStateKey;
    // The match's running wins, cleared when a match is dropped: prefix +
    // "PlayerWins" and prefix + "OppoWins".
    const char* matchWinsPrefix;
    // A dropped match also clears "PLAYERSCORE" and "OPPOSCORE".
    bool droppedMatchClearsScores;
    // A dropped match stops the background music (when sound is on).
    bool droppedMatchStopsMusic;
    // The languages with a level key (keyPrefix + "LEVEL_" + language), set
    // to 1 at the game's first launch; null for none.
    const std::vector<std::string>* levelLanguages;
    // The simulated opponent; prefix null for a game without one.
    OpponentScheduleKeys opponent;
};

// The row of a game; null for a number without one (eGame_None included).
const GameInfo* gameInfo(int game);
// Every row, in eGame order.
const std::vector<GameInfo>& allGames();

// "" for a number without a row.
std::string analyticsNameOfGame(int game);
