#include "base/GameTable.h"

#include <map>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "engine/storage/UserDefault.h"

namespace {

// The level keys each game writes at its first launch (ODIA is "ORIYA" in
// these keys).
const std::vector<std::string> kWordSearchLevels = {
    "BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA",
    "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ORIYA"};
const std::vector<std::string> kQuiloLevels = {
    "HINDI", "ENGLISH", "MARATHI", "GUJARATI", "ORIYA", "KANNADA",
    "TELUGU", "TAMIL", "BANGLA", "BANGLADESH", "MALAYALAM", "PUNJABI"};
const std::vector<std::string> kQuizLevels = {
    "BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA",
    "MALAYALAM", "MARATHI", "ORIYA", "PUNJABI", "TAMIL", "TELUGU"};

constexpr OpponentScheduleKeys kNoOpponent{nullptr, nullptr, false};

using engine::Color3B;
using engine::Color4B;

// The colour themes, in the order of their columns in ColourTheme: screen,
// button, shutter, top bar, bottom bar, popup, popup header; every game but
// word hunt draws its shutter strip in its button colour. A popup's texts
// are white, so a light game (word search's beige, the quiz's sand) lays its
// popups in a deep shade of its own colour that white reads on. Word
// connect's green and the hub's olive popups are a shade deeper than their
// screen's and top bar's, for the small white texts they carry (4.5:1 on
// their rows' dark strips and headers). The quiz's buttons are a deep blue,
// not word search's sky blue: its answers are white captions, some small.
constexpr ColourTheme kWordHuntTheme{Color4B(87, 100, 121, 255), Color3B(255, 0, 0), Color3B(34, 47, 71),
                                     Color3B(38, 51, 73), Color3B(51, 67, 97), Color3B(87, 100, 121),
                                     Color3B(51, 67, 97), true, Color3B(251, 182, 36)};
constexpr ColourTheme kWordSearchTheme{Color4B(231, 218, 181, 255), Color3B(24, 159, 231), Color3B(192, 181, 149),
                                       Color3B(192, 181, 149), Color3B(231, 218, 181), Color3B(128, 102, 66),
                                       Color3B(104, 82, 52), true, Color3B(24, 159, 231)};
constexpr ColourTheme kQuiloTheme{Color4B(154, 68, 106, 255), Color3B(255, 135, 12), Color3B(137, 47, 84),
                                  Color3B(137, 47, 84), Color3B(154, 61, 114), Color3B(137, 43, 94),
                                  Color3B(119, 32, 66), true, Color3B(255, 135, 12)};
constexpr ColourTheme kSnakeLadderTheme{Color4B(76, 119, 78, 255), Color3B(157, 43, 49), Color3B(34, 47, 71),
                                        Color3B(70, 110, 72), Color3B(51, 67, 97), Color3B(76, 119, 78),
                                        Color3B(70, 110, 72), true, Color3B(157, 43, 49)};
constexpr ColourTheme kQuizTheme{Color4B(203, 169, 152, 255), Color3B(16, 110, 180), Color3B(187, 155, 140),
                                 Color3B(187, 155, 140), Color3B(51, 67, 97), Color3B(125, 98, 84),
                                 Color3B(100, 78, 66), true, Color3B(24, 159, 231)};
constexpr ColourTheme kLudoTheme{Color4B(82, 77, 151, 255), Color3B(255, 135, 12), Color3B(82, 77, 151),
                                 Color3B(63, 59, 147), Color3B(51, 67, 97), Color3B(82, 77, 151),
                                 Color3B(63, 59, 147), true, Color3B(255, 135, 12)};
constexpr ColourTheme onScreen(ColourTheme theme, const Color4B& screen) {
    theme.bg = screen;
    return theme;
}
// Both retro games: the ludo colours on the hub's screen colour.
constexpr ColourTheme kRetroTheme = onScreen(kLudoTheme, Color4B(43, 50, 69, 255));
constexpr ColourTheme kWordConnectTheme{Color4B(110, 179, 116, 255), Color3B(55, 182, 163), Color3B(110, 179, 116),
                                        Color3B(16, 119, 99), Color3B(51, 67, 97), Color3B(94, 152, 99),
                                        Color3B(16, 119, 99), true, Color3B(55, 182, 163)};
constexpr ColourTheme kHubTheme{Color4B(43, 50, 69, 255), Color3B(255, 0, 0), Color3B(34, 47, 71),
                                Color3B(138, 137, 83), Color3B(51, 67, 97), Color3B(118, 119, 71),
                                Color3B(110, 110, 66), false, Color3B()};

constexpr HubTile kNoTile{-1, nullptr, nullptr, -1, -1, nullptr, HubLoader::None, nullptr, nullptr, false, false};

// In eGame order: gameInfo() indexes it by number.
const std::vector<GameInfo> kGames = {
    // game, analytics name, key prefix, match prefix, multiplayer state,
    // wins prefix, dropped match clears scores / stops music, levels,
    // opponent schedule,
    // ODIA in the launch's level keys, PUNJABI's level read at launch, theme,
    // hub tile: tag, icon, title, classic / new-content slot, lobby counter,
    //   loader, "GAME" action, "Games" name, "Games" first, events before the loader
    {eGame_WordHunt, "word_hunt", "", "", "PLAYER_STATE", "", true, false, nullptr, {"", "", false},
     "ODIA", false, &kWordHuntTheme,
     {0, "LobbyIconsWordHunt.png", "WordHunt", 0, 0, "word_hunt", HubLoader::WordGames, "WORDHUNT", "WordHunt",
      false, false}},
    {eGame_WordSearch, "word_search", "WS_", "WS_", "WS_PLAYER_STATE", "", true, true, &kWordSearchLevels,
     {"WS_", "", true},
     "ORIYA", true, &kWordSearchTheme,
     {1, "LobbyIconsWordSearch.png", "WordSearch", 1, 1, "word_search", HubLoader::WordSearch, "WORDSEARCH",
      "WordSearch", false, true}},
    {eGame_Quilo, "four_letters", "QUILO_", "Quilo_", "QUILO_PLAYER_STATE", "", false, true, &kQuiloLevels,
     {"Quilo_", "Quilo_", true},
     "ORIYA", true, &kQuiloTheme,
     {2, "LobbyIconsFourLetters.png", "Quilo", 2, 2, "four_letters", HubLoader::Quilo, "QUILO", "FourLetter", true,
      true}},
    {eGame_SnakeLadder, "snake_ladder", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent,
     nullptr, false, &kSnakeLadderTheme,
     {3, "LobbyIconsSnakeAndLadders.png", "Snake&Ladder", 3, 4, "snake_and_ladders", HubLoader::SnakeLadder,
      "SNAKE", "SnakeAndLadders", false, true}},
    // A dropped quiz match clears only its own wins: "PLAYERSCORE" and
    // "OPPOSCORE" belong to a word-hunt match, which the quiz never writes.
    {eGame_Quiz, "zuze_quiz", "QZ_", "QZ_", "QZ_PLAYER_STATE", "QZ_", false, true, &kQuizLevels,
     {"QZ_", nullptr, false},
     "ORIYA", true, &kQuizTheme,
     {4, "LobbyIconsZuzeQuiz.png", "Quiz", 4, 5, "zuze_quiz", HubLoader::Quiz, "QUIZ", "ZuzeQuiz", false, true}},
    {eGame_Ludo, "ludo", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent,
     nullptr, false, &kLudoTheme,
     {5, "LobbyIconsLudo.png", "Ludo", 5, 6, "ludo", HubLoader::None, "LUDO", "Ludo", true, false}},
    // The cross-promotion takes this tile's place when it is on.
    {eGame_RetroBricks, "retro_bricks", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent,
     nullptr, false, &kRetroTheme,
     {9, "LobbyIconsRetroBricks.png", "RetroBrick", 6, 7, "bricks", HubLoader::RetroBricks, "Ploxel_BRICK",
      "PLOXEL_BRICK", true, true}},
    {eGame_RetroSnake, "retro_snake", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent,
     nullptr, false, &kRetroTheme,
     {6, "LobbyIconsSnakes.png", "RetroSnakes", 7, 9, "snakes", HubLoader::RetroSnake, "RETROSNAKE", "Retro_Snake",
      true, true}},
    // Word connect opens on the word-hunt loader and sends no launch events.
    {eGame_WordConnect, "word_connect", "WC_", "WC_", nullptr, nullptr, false, false, nullptr,
     {"WC_", nullptr, false},
     nullptr, false, &kWordConnectTheme,
     {7, "LobbyIconsWordConnect.png", "WordConnect", 8, 8, "word_connect", HubLoader::WordGames, nullptr, nullptr,
      false, false}},
    {eGame_DailyQuiz, "daily_quiz", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent,
     nullptr, false, nullptr, kNoTile},
    {eGame_Lobby, "lobby", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent,
     nullptr, false, &kHubTheme, kNoTile},
};

// The games install their factories while the program loads, maybe before
// kGames is built: the table of factories is built on first use and keyed
// by number.
std::map<int, HomeSceneFactory>& homeScenes() {
    static std::map<int, HomeSceneFactory> factories;
    return factories;
}

}  // namespace

const std::vector<GameInfo>& allGames() { return kGames; }

const GameInfo* gameInfo(int game) {
    if (game < 0 || game >= static_cast<int>(kGames.size())) return nullptr;
    return &kGames[static_cast<std::size_t>(game)];
}

std::string analyticsNameOfGame(int game) {
    const GameInfo* info = gameInfo(game);
    return info ? info->analyticsName : std::string();
}

const GameInfo* gameOfTile(int tag) {
    if (tag < 0) return nullptr;
    for (const GameInfo& g : kGames) {
        if (g.tile.tag == tag) return &g;
    }
    return nullptr;
}

std::string levelKeyOfGame(const GameInfo& game, const std::string& language) {
    const char* prefix = game.keyPrefix != nullptr ? game.keyPrefix : "";
    const char* odia = game.odiaLevelName != nullptr ? game.odiaLevelName : "ODIA";
    return std::string(prefix) + "LEVEL_" + (language == "ODIA" ? std::string(odia) : language);
}

void loadLevelGlobals(int game) {
    const GameInfo* info = gameInfo(game);
    if (info == nullptr) return;
    static const char* const kLanguages[] = {"BANGLA",  "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI",
                                             "KANNADA", "MALAYALAM",  "MARATHI", "TAMIL", "TELUGU"};
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* language : kLanguages) {
        *levelGlobalOfLanguage(language) = store->getIntegerForKey(levelKeyOfGame(*info, language).c_str());
    }
    me_iLevelOdia = store->getIntegerForKey(levelKeyOfGame(*info, "ODIA").c_str());
    if (info->launchReadsPunjabiLevel) {
        me_iLevelPunjabi = store->getIntegerForKey(levelKeyOfGame(*info, "PUNJABI").c_str());
    }
}

bool applyGameTheme(int game) {
    const GameInfo* info = gameInfo(game);
    if (info == nullptr || info->theme == nullptr) return false;
    const ColourTheme& t = *info->theme;
    me_colorBg = t.bg;
    me_colorButton = t.button;
    me_colorShutter = t.shutter;
    me_colorTopBar = t.topBar;
    me_colorBottomBar = t.bottomBar;
    me_colorPopup = t.popup;
    me_colorPopupTop = t.popupTop;
    if (t.setsTextStrip) me_colorTextStrip = t.textStrip;
    return true;
}

void setHomeSceneFactory(int game, HomeSceneFactory factory) {
    if (factory) {
        homeScenes()[game] = std::move(factory);
    } else {
        homeScenes().erase(game);
    }
}

const HomeSceneFactory& homeSceneFactory(int game) {
    static const HomeSceneFactory none;
    auto it = homeScenes().find(game);
    return it != homeScenes().end() ? it->second : none;
}

engine::Scene* createHomeScene(int game) {
    const HomeSceneFactory& factory = homeSceneFactory(game);
    return factory ? factory() : nullptr;
}
