// The packaged word-hunt puzzles played through the quest screen: in
// every language the quest offers the ids of the normal run's list in its
// order, shows each record's clue, answer rows and tiles, and a player who
// taps the answer solves it and gets a later puzzle of the list.

#include "tests/assets/PackagedAssets.h"
#include "tests/games/wordhunt/WordHuntTest.h"

#include <algorithm>
#include <set>

#include "engine/2d/Label.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

std::multiset<std::string> unitsOf(const std::vector<std::string>& words, const std::string& extra) {
    std::vector<std::string> units;
    for (const std::string& w : words) LevelManager::split(w, ',', units);
    LevelManager::split(extra, ',', units);
    return {units.begin(), units.end()};
}

class PackagedPuzzlesTest : public WordHuntTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PackagedPuzzlesTest, FirstQuestPuzzlesOpenWithTheirRecordAndAreSolvedByTheirAnswer) {
    me_Language = GetParam();
    std::string lower = me_Language;
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    std::string fileStem = lower;
    fileStem[0] = me_Language[0];

    rapidjson::Document ids = readPackaged("LevelData/DifficultyExperiment/var_3/" + lower + "questv.json");
    ASSERT_TRUE(ids.IsArray()) << "run scripts/make-puzzles";
    ASSERT_GE(ids.Size(), 2u);
    std::vector<int> order;
    for (const auto& v : ids.GetArray()) order.push_back(v.GetInt());
    setCoins(100);
    openQuest();

    std::size_t lastPlace = 0;
    for (int n = 0; n < 3; ++n) {
        // Ids already counted as played are passed over, so the board holds
        // a later entry of the list than the last one (the first within ten).
        ASSERT_NE(board(), nullptr);
        const int id = gameId();
        const auto place = std::find(order.begin() + static_cast<std::ptrdiff_t>(lastPlace), order.end(), id);
        ASSERT_NE(place, order.end()) << "puzzle " << id << " is not later in the list";
        lastPlace = static_cast<std::size_t>(place - order.begin());
        EXPECT_LT(lastPlace, 10u);
        rapidjson::Document file = readPackaged("LevelData/" + fileStem + "Data" + std::to_string((id - 1) / 100 + 1) +
                                                ".json");
        ASSERT_TRUE(file.IsArray());
        const rapidjson::Value& record = file[static_cast<rapidjson::SizeType>((id - 1) % 100)];
        std::vector<std::string> answers;
        for (const auto& w : record["AnswerWords"].GetArray()) answers.push_back(w.GetString());
        const int n2 = record["GridSize"].GetInt() * record["GridSize"].GetInt();

        EXPECT_EQ(answerWords(), answers);
        EXPECT_EQ(textOf(board()->getClueGrid()->getHintLabel()), record["Clue"].GetString());
        // The grid holds exactly the answer units and the record's extras.
        std::multiset<std::string> tiles;
        for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) tiles.insert(t->getClueLetter());
        EXPECT_EQ(static_cast<int>(tiles.size()), n2);
        EXPECT_EQ(tiles, unitsOf(answers, record["Extra"].GetString()));

        EXPECT_EQ(state(), eGameState_Playing);
        solve();
        EXPECT_EQ(state(), eGameState_RoundOver) << "puzzle " << id;
        // Rows away, shutter, the next puzzle on a new scene.
        stepSeconds(4.2f);
        ++lastPlace;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PackagedPuzzlesTest, ::testing::Values("BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI",
                                                                "KANNADA", "MALAYALAM", "MARATHI", "ODIA", "TAMIL",
                                                                "TELUGU"));

}  // namespace
}  // namespace wordhunt_test
