/*
 * Holds one constant row of facts for each game and hands rows out by game number. A lookup is a
 * plain index into the table, so the order of the rows is part of its meaning. Rows point at the
 * level lists defined above them and share one empty opponent schedule. Callers get pointers and
 * references into the table itself, which stay good for the life of the program.
 */
#include "common/GameTable.h"

namespace {

// The level keys each game writes at its first launch (ODIA is "ORIYA" in
// these keys).
const std::vector<std::string> kWordSearchLevels = {
    "BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA",
    "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ORIYA"};
// Unlike word search's eleven, this list has PUNJABI; the quiz list holds the same twelve in
// another order.
const std::vector<std::string> kQuiloLevels = {
    "HINDI", "ENGLISH", "MARATHI", "GUJARATI", "ORIYA", "KANNADA",
    "TELUGU", "TAMIL", "BANGLA", "BANGLADESH", "MALAYALAM", "PUNJABI"};
const std::vector<std::string> kQuizLevels = {
    "BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA",
    "MALAYALAM", "MARATHI", "ORIYA", "PUNJABI", "TAMIL", "TELUGU"};

// The null prefix marks the absence of an opponent; word hunt's "" is different, as its keys exist
// without a prefix.
constexpr OpponentScheduleKeys kNoOpponent{nullptr, nullptr, false};

// In eGame order: gameInfo() indexes it by number.
const std::vector<GameInfo> kGames = {
    // game, analytics name, key prefix, match prefix, multiplayer state,
    // wins prefix, dropped match clears scores / stops music, levels,
    // opponent schedule
    {eGame_WordHunt, "word_hunt", "", "", "PLAYER_STATE", "", true, false, nullptr,
     {"", "", false}},
    {eGame_WordSearch, "word_search", "WS_", "WS_", "WS_PLAYER_STATE", "", true, true,
     &kWordSearchLevels, {"WS_", "", true}},
    {eGame_Quilo, "four_letters", "QUILO_", "Quilo_", "QUILO_PLAYER_STATE", "", false, true,
     &kQuiloLevels, {"Quilo_", "Quilo_", true}},
    {eGame_SnakeLadder, "snake_ladder", nullptr, nullptr, nullptr, nullptr, false, false, nullptr,
     kNoOpponent},
    {eGame_Quiz, "zuze_quiz", "QZ_", "QZ_", "QZ_PLAYER_STATE", "QZ_", true, true, &kQuizLevels,
     {"QZ_", nullptr, false}},
    {eGame_Ludo, "ludo", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent},
    {eGame_RetroBricks, "retro_bricks", nullptr, nullptr, nullptr, nullptr, false, false, nullptr,
     kNoOpponent},
    {eGame_RetroSnake, "retro_snake", nullptr, nullptr, nullptr, nullptr, false, false, nullptr,
     kNoOpponent},
    {eGame_WordConnect, "word_connect", "WC_", "WC_", nullptr, nullptr, false, false, nullptr,
     {"WC_", nullptr, false}},
    {eGame_DailyQuiz, "daily_quiz", nullptr, nullptr, nullptr, nullptr, false, false, nullptr,
     kNoOpponent},
    {eGame_Lobby, "lobby", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, kNoOpponent},
};

}  // namespace

const std::vector<GameInfo>& allGames() { return kGames; }

// The range is checked before the cast, since a negative number would turn into a huge index. With
// eleven rows, 10 gives the lobby and 11 (eGame_None) gives null.
const GameInfo* gameInfo(int game) {
    if (game < 0 || game >= static_cast<int>(kGames.size())) return nullptr;
    return &kGames[static_cast<std::size_t>(game)];
}

std::string analyticsNameOfGame(int game) {
    const GameInfo* info = gameInfo(game);
    return info ? info->analyticsName : std::string();
}
