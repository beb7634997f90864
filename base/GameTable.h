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

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Scene;
}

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

// The colours a game's screens, popups and shutter take while it runs: the
// hub sets them before it opens the game's home screen.
struct ColourTheme {
    engine::Color4B bg;
    engine::Color3B button, shutter, topBar, bottomBar, popup, popupTop;
    // The shutter's text strip; the hub's own theme leaves it as the last
    // game set it.
    bool setsTextStrip;
    engine::Color3B textStrip;
};

// What the hub's launch of a game runs between its theme and its home
// screen (the hub's loaders; several games share one).
enum class HubLoader { None, WordGames, Quilo, WordSearch, Quiz, SnakeLadder, RetroBricks, RetroSnake };

// A game's tile in the hub's grid and what a tap on it sends and runs.
struct HubTile {
    // The tile's tag (GamePlayType); -1 for a game without a tile.
    int tag;
    // The icon under "LobbyIcons/" and the translation tag of the title.
    const char* icon;
    const char* title;
    // Where the tile stands among the grid's tiles: in the classic grid
    // (new-content variants 0 and 1) and in the grid with a new-content
    // tile (every other variant), which stands fourth.
    int classicSlot;
    int newContentSlot;
    // The lobby-button counter of the tap.
    const char* lobbyCounter;
    HubLoader loader;
    // The "GAME" event's action and the "Games" event's game name; null
    // for a launch without events.
    const char* eventAction;
    const char* eventName;
    // The "Games" event goes before the "GAME" one.
    bool gamesEventFirst;
    // The events go before the current game is set and the loader runs.
    bool eventsBeforeLoader;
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
    // The name ODIA takes in the level keys the hub reads at launch
    // (keyPrefix + "LEVEL_" + name), and whether PUNJABI's key is read.
    const char* odiaLevelName;
    bool launchReadsPunjabiLevel;
    // The colours of the game's screens; null when it has none of its own.
    const ColourTheme* theme;
    HubTile tile;
};

// The row of a game; null for a number without one (eGame_None included).
const GameInfo* gameInfo(int game);
// Every row, in eGame order.
const std::vector<GameInfo>& allGames();

// "" for a number without a row.
std::string analyticsNameOfGame(int game);

// The row whose hub tile has this tag; null for a tag of no game.
const GameInfo* gameOfTile(int tag);

// The stored level key of a game in a language ("QUILO_LEVEL_ORIYA").
std::string levelKeyOfGame(const GameInfo& game, const std::string& language);

// Reads a game's stored levels of every language into the level globals
// (me_iLevelHindi ...), as a game's home screen expects them when it opens:
// ODIA under the game's own name for it, PUNJABI only for a game that reads
// it at launch (the others leave that global as it was). Nothing for a
// number without a row.
void loadLevelGlobals(int game);

// Sets the colour globals to a game's theme; false (nothing set) for a game
// without one.
bool applyGameTheme(int game);

// A game's home screen, built by the layer that has it: each game installs
// its factory as it loads. Null when none is installed or it builds none.
using HomeSceneFactory = std::function<engine::Scene*()>;
void setHomeSceneFactory(int game, HomeSceneFactory factory);
const HomeSceneFactory& homeSceneFactory(int game);
engine::Scene* createHomeScene(int game);
