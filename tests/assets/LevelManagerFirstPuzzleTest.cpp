// A new install's first quest puzzle on the packaged content. The played
// ids of a new install already hold game id 1 in every language (they are
// built from the level counter, which starts at 1), and the first place of
// a quest list is offered only at the first pass; the lists therefore never
// begin with id 1. In every language the quest opens the first id of the
// normal run's list, the lasting played list (WH_GD) gains it only once it
// is solved, and id 1 is passed over on the way to the next puzzle.

#include "tests/assets/PackagedAssets.h"
#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/json/Json.h"

#include <algorithm>

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class LevelManagerFirstPuzzleTest : public WordHuntTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool freshInstall() const override { return true; }

    // The language's ids in WH_GD.
    std::vector<int> storedIds() const {
        rapidjson::Document doc;
        engine::json::parse(doc, FileUtils::getInstance()->getStringFromFile(writablePath() + "WH_GD"));
        std::vector<int> out;
        if (!doc.IsObject() || !doc.HasMember("PlayedIds") || !doc["PlayedIds"].HasMember(me_Language.c_str())) {
            return out;
        }
        for (const auto& v : doc["PlayedIds"][me_Language.c_str()]["Ids"].GetArray()) out.push_back(v.GetInt());
        return out;
    }
    bool stored(int id) const {
        const auto ids = storedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_P(LevelManagerFirstPuzzleTest, TheQuestOpensTheFirstIdOfItsListAndRecordsItWhenSolved) {
    me_Language = GetParam();
    std::string lower = me_Language;
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    const rapidjson::Document list = readPackaged("LevelData/DifficultyExperiment/var_3/" + lower + "questv.json");
    ASSERT_TRUE(list.IsArray()) << "run scripts/make-puzzles";
    ASSERT_GE(list.Size(), 3u);
    const int first = list[0].GetInt();

    EXPECT_EQ(storedIds(), std::vector<int>{1});
    // The tutorials are not what this is about: they are marked done, which
    // leaves the played ids as the install built them.
    returningPlayer();

    openQuest();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(gameId(), first);
    EXPECT_FALSE(stored(first));
    solve();
    EXPECT_EQ(state(), eGameState_RoundOver);
    stepSeconds(4.2f);
    EXPECT_TRUE(stored(first));

    // The next puzzle is the next id of the list that is not 1.
    int next = 0;
    for (rapidjson::SizeType i = 1; i < list.Size() && next == 0; ++i) {
        if (list[i].GetInt() != 1) next = list[i].GetInt();
    }
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(gameId(), next);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelManagerFirstPuzzleTest,
                         ::testing::Values("BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
                                           "MALAYALAM", "MARATHI", "ODIA", "TAMIL", "TELUGU"));

}  // namespace
}  // namespace wordhunt_test
