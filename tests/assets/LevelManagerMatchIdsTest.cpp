// Every id of the packaged multiplayer lists loaded through the match
// loader. The loader reads one record before a plan id's quest place, and
// the lists are written for that (scripts/puzzles/puzzleformat.py): each id
// the match plan can draw must build a whole board from a packaged record,
// never a missing place past the end of a file.

#include "tests/assets/PackagedAssets.h"
#include "tests/games/wordhunt/WordHuntTest.h"

#include <map>
#include <set>

#include "games/wordhunt/MultiPlayer.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

std::vector<std::string> unitsOf(const std::string& text) { return LevelManager::split(text, ','); }

// What a board must show for one packaged record: its answer rows, its
// clue, and tiles that are exactly its answer units and extras.
struct Expected {
    int gridSize = 0;
    std::multiset<std::string> tiles;
    int answerUnits = 0;
};

class LevelManagerMatchIdsTest : public WordHuntTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language's packaged records by (answer words, clue).
    std::map<std::pair<std::vector<std::string>, std::string>, Expected> packagedRecords(const std::string& stem) {
        std::map<std::pair<std::vector<std::string>, std::string>, Expected> out;
        for (int k = 1;; ++k) {
            rapidjson::Document file = readPackaged("LevelData/" + stem + "Data" + std::to_string(k) + ".json");
            if (!file.IsArray()) break;
            for (const auto& record : file.GetArray()) {
                std::vector<std::string> answers;
                Expected e;
                e.gridSize = record["GridSize"].GetInt();
                for (const auto& w : record["AnswerWords"].GetArray()) {
                    answers.push_back(w.GetString());
                    for (const std::string& u : unitsOf(w.GetString())) e.tiles.insert(u);
                }
                e.answerUnits = static_cast<int>(e.tiles.size());
                for (const std::string& u : unitsOf(record["Extra"].GetString())) e.tiles.insert(u);
                out[{answers, record["Clue"].GetString()}] = e;
            }
        }
        return out;
    }
};

TEST_P(LevelManagerMatchIdsTest, EveryPlanIdBuildsAPackagedPuzzle) {
    me_Language = GetParam();
    std::string stem = me_Language;
    for (std::size_t i = 1; i < stem.size(); ++i) stem[i] = static_cast<char>(stem[i] - 'A' + 'a');
    const auto records = packagedRecords(stem);
    ASSERT_FALSE(records.empty()) << "run scripts/make-puzzles";

    // The ids as the match plan reads them from the language's list.
    MultiPlayer* plan = MultiPlayer::getInstance();
    plan->ReadGameIds();
    // A place past the list's end (BANGLADESH's last sections) reads 0,
    // which the plan hands out as 1.
    std::set<int> ids = {1};
    for (int index = 0; index < plan->getTotalNumberOfLevels(); ++index) {
        const int id = plan->getGameID(index);
        ASSERT_GE(id, 1) << "place " << index;
        ids.insert(id);
    }

    Scene* scene = runScene();
    me_bIsShutter = true;
    for (int id : ids) {
        SCOPED_TRACE("plan id " + std::to_string(id));
        plan->setPlan({id});
        me_eGameMode = 3;
        auto* layer = new GameLayer(false, std::function<void()>());
        layer->autorelease();
        scene->addChild(layer);
        LevelManager* loader = layer->getLevelManager();
        const std::vector<std::string> answers = layer->getAnswerGrid()->getWordArray();
        const auto found = records.find({answers, layer->getClueGrid()->getHintText()});
        ASSERT_NE(found, records.end()) << "no packaged record shows as this board";
        const Expected& want = found->second;
        std::multiset<std::string> tiles;
        for (ClueLetterTile* t : layer->getClueGrid()->getClueLetterTileArray()) tiles.insert(t->getClueLetter());
        EXPECT_EQ(static_cast<int>(tiles.size()), want.gridSize * want.gridSize);
        EXPECT_EQ(tiles, want.tiles);
        EXPECT_EQ(loader->m_iTotalLetters, want.answerUnits);
        scene->removeChild(layer);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelManagerMatchIdsTest,
                         ::testing::Values("BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
                                           "MALAYALAM", "MARATHI", "ODIA", "TAMIL", "TELUGU"));

}  // namespace
}  // namespace wordhunt_test
