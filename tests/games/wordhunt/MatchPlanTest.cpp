// The multiplayer match plan and the opponent's recorded plays: the level
// the last match earned, the rows of the plan file (with a fallback for a
// level without one), met ids passed over until a section is used up, and
// recorded-play files of the wrong shape giving way to usable plays.

#include "tests/games/wordhunt/ModesTest.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class MatchPlanTest : public ModesTest {
protected:
    MultiPlayer* plan() { return MultiPlayer::getInstance(); }
    void writePlanFile(const std::string& rows) {
        writeAsset("LevelData.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LevelData>" + rows + "</LevelData>");
    }
};

TEST_F(MatchPlanTest, TheLevelFollowsThePuzzlesWonInTheLastMatch) {
    writeMatchContent();
    plan()->readData();
    EXPECT_GE(plan()->getLevel(), 1);
    EXPECT_LE(plan()->getLevel(), 3);
    EXPECT_EQ(store()->getIntegerForKey("LASTANSWEREDQUE"), 1);
    struct Case {
        int won, low, high;
    };
    for (const Case& c : {Case{0, 1, 15}, Case{1, 15, 30}, Case{7, 95, 100}, Case{8, 0, 0}, Case{-1, 0, 0}}) {
        store()->setIntegerForKey("LASTANSWEREDQUE", c.won);
        plan()->readData();
        EXPECT_GE(plan()->getLevel(), c.low) << c.won;
        EXPECT_LE(plan()->getLevel(), c.high) << c.won;
        EXPECT_EQ(store()->getIntegerForKey("LASTANSWEREDQUE"), 0);
        // Every level gets a plan of seven, with or without its own row.
        EXPECT_EQ(plan()->getPlan().size(), 7u) << c.won;
    }
}

TEST_F(MatchPlanTest, RowsAreClampedAndALevelWithoutARowTakesTheNearestLowerOne) {
    writeMatchContent();
    writePlanFile("<Levelnfo Level=\"1\" Wins=\"0\" Section1=\"2\" Section2=\"1\"/>"
                  "<Levelnfo Level=\"2\" Wins=\"0\" Section1=\"900\" Section2=\"900\"/>");
    store()->setBoolForKey("ISNEWUPDATE3.3", true);
    Random::seed(7);
    for (int i = 0; i < 20 && plan()->getLevel() != 2; ++i) {
        store()->setIntegerForKey("LASTANSWEREDQUE", 0);
        plan()->readData();
    }
    ASSERT_EQ(plan()->getLevel(), 2);
    EXPECT_EQ(plan()->getPlan().size(), static_cast<std::size_t>(MultiPlayer::kMatchLength));
    for (int i = 0; i < 20 && plan()->getLevel() < 3; ++i) {
        store()->setIntegerForKey("LASTANSWEREDQUE", 0);
        plan()->readData();
    }
    ASSERT_GE(plan()->getLevel(), 3);
    EXPECT_EQ(plan()->getPlan().size(), static_cast<std::size_t>(MultiPlayer::kMatchLength));
}

// A damaged plan file in the writable directory gives way to the packaged
// one, whose rows all plan a match of seven.
TEST_F(MatchPlanTest, ADamagedPlanFileGivesWayToThePackagedOne) {
    writeMatchContent();
    std::string deep = "<?xml version=\"1.0\"?><LevelData>";
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    const std::pair<const char*, std::string> copies[] = {
        {"deep-nested", deep},
        {"truncated", "<?xml version=\"1.0\"?><LevelData><Levelnfo Level=\"1\" Wins=\"0\" Section1=\"3\"/><Leveln"},
        {"wrong-typed", "<?xml version=\"1.0\"?><LevelData><Levelnfo Level=\"one\" Section1=\"many\"/>"
                        "<Levelnfo Level=\"2\" Section1=\"-4\"/></LevelData>"},
        {"not XML", "{\"Levelnfo\":[1,2]}"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.first);
        writeAsset("LevelData.xml", copy.second);
        store()->setIntegerForKey("LASTANSWEREDQUE", 0);
        plan()->readData();
        EXPECT_EQ(plan()->getPlan().size(), 7u);
        int planned = 0;
        for (int k = 0; k < 5; ++k) planned += plan()->m_aSectionCount[k];
        EXPECT_EQ(planned, 7);
    }
    // A damaged multiplayer id list gives way to the packaged list too.
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.first);
        writeAsset("LevelData/englishmultv.json", copy.second);
        plan()->ReadGameIds();
        EXPECT_EQ(static_cast<int>(plan()->m_vGameIds.size()), plan()->getTotalNumberOfLevels());
    }
}

// A row asking for more puzzles than a match plays gets a plan of one
// match, and only those ids are recorded as met.
TEST_F(MatchPlanTest, AHugeRowPlansOneMatchAndMarksOnlyItsIds) {
    writeMatchContent();
    std::vector<int> ids;
    for (int i = 2; i <= 900; ++i) ids.push_back(i);
    writeMultList(ids);
    writePlanFile("<Levelnfo Level=\"1\" Section1=\"1000000000\"/><Levelnfo Level=\"2\" Section1=\"1000000000\"/>"
                  "<Levelnfo Level=\"3\" Section1=\"1000000000\"/>");
    StatsManager::getInstance()->updateQuestionNumbersInArrays();
    const std::size_t metBefore = StatsManager::getInstance()->getPlayedIds(me_Language).size();
    plan()->readData();
    EXPECT_EQ(plan()->getPlan().size(), static_cast<std::size_t>(MultiPlayer::kMatchLength));
    EXPECT_EQ(plan()->m_vNewGameIds.size(), static_cast<std::size_t>(MultiPlayer::kMatchLength));
    StatsManager::getInstance()->updateQuestionNumbersInArrays();
    EXPECT_LE(StatsManager::getInstance()->getPlayedIds(me_Language).size(),
              metBefore + static_cast<std::size_t>(MultiPlayer::kMatchLength));
}

TEST_F(MatchPlanTest, MetIdsArePassedOverUntilTheSectionIsUsedUp) {
    writeMatchContent();
    writePlanFile("<Levelnfo Level=\"1\" Wins=\"0\" Section1=\"3\"/><Levelnfo Level=\"2\" Wins=\"0\" Section1=\"3\"/>"
                  "<Levelnfo Level=\"3\" Wins=\"0\" Section1=\"3\"/>");
    writeMultList({11, 12, 13, 14});
    StatsManager::getInstance()->upDateGameIds(12);
    plan()->readData();
    // Section 1 of ENGLISH is the whole short list here: 11, 13, 14 are new.
    EXPECT_EQ(plan()->getPlan(), (std::vector<int>{11, 13, 14}));
    store()->setIntegerForKey("LASTANSWEREDQUE", 0);
    plan()->readData();
    // Everything is met now: the section repeats, ids already in the plan
    // are not taken twice.
    const std::vector<int> second = plan()->getPlan();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_NE(second[0], second[1]);
    EXPECT_NE(second[1], second[2]);
    EXPECT_NE(second[0], second[2]);
    // Handing out: ids then -1, the index staying at the end.
    for (int id : second) EXPECT_EQ(plan()->getNextQuestion(), id);
    EXPECT_EQ(plan()->getNextQuestion(), -1);
    EXPECT_EQ(plan()->getQuestionIndex(), 3);
}

TEST_F(MatchPlanTest, AUsedUpSectionGoesOnFromPlanToPlan) {
    writeMatchContent();
    writePlanFile("<Levelnfo Level=\"1\" Wins=\"0\" Section1=\"2\"/><Levelnfo Level=\"2\" Wins=\"0\" Section1=\"2\"/>"
                  "<Levelnfo Level=\"3\" Wins=\"0\" Section1=\"2\"/>");
    writeMultList({11, 12, 13, 14, 15});
    for (int id : {11, 12, 13, 14, 15}) StatsManager::getInstance()->upDateGameIds(id);
    const std::vector<std::vector<int>> plans = {{11, 12}, {13, 14}, {15, 11}, {12, 13}};
    for (const auto& expected : plans) {
        store()->setIntegerForKey("LASTANSWEREDQUE", 0);
        plan()->readData();
        EXPECT_EQ(plan()->getPlan(), expected);
    }
    // The position survives a new launch.
    MultiPlayer::destroyInstance();
    store()->setIntegerForKey("LASTANSWEREDQUE", 0);
    plan()->readData();
    EXPECT_EQ(plan()->getPlan(), (std::vector<int>{14, 15}));
}

TEST_F(MatchPlanTest, BangladeshSectionsStayInsideItsOwnList) {
    me_Language = "BANGLADESH";
    std::vector<int> ids;
    for (int i = 1; i <= 433; ++i) ids.push_back(i);
    writeMultList(ids, "bangladeshmultv.json");
    writePlanFile("<Levelnfo Level=\"1\" Wins=\"0\" Section5=\"7\"/><Levelnfo Level=\"2\" Wins=\"0\" Section5=\"7\"/>"
                  "<Levelnfo Level=\"3\" Wins=\"0\" Section5=\"7\"/>");
    plan()->readData();
    EXPECT_EQ(plan()->m_aSectionSize[4], 433 - 382);
    for (int id : plan()->getPlan()) {
        EXPECT_GE(id, 383);
        EXPECT_LE(id, 433);
    }
}

TEST_F(MatchPlanTest, RecordedPlaysOfTheWrongShapeGiveWayToUsableOnes) {
    writeMatchContent();
    const auto openMatch = [this]() {
        store()->setBoolForKey("READMULTIPLAYERDATA", true);
        me_bIsShutter = false;
        auto* scene = new MultiplayerGamescene();
        scene->autorelease();
        runScene(scene);
        stepSeconds(0.7f);
        return match()->getOpponentManager();
    };
    // A copy whose drawn record is missing plays the usable record it has;
    // a copy with none gives way to the packaged plays.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"too short for the drawn record", "[{\"Clicks\":[\"Add,0,17\",\"Add,1,34\"]}]"},
        {"an object", "{\"Clicks\":[]}"},
        {"not JSON", "not json"},
        {"deep-nested", std::string(100000, '[')},
        {"truncated", "[{\"Clicks\":[\"Add,0,17\",\"Ad"},
        {"wrong-typed clicks", "[{\"Clicks\":[1,2,3]},{\"Clicks\":\"Add,0,17\"},[]]"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.first);
        writeAsset("LevelData/GridData3.json", f.second);
        PlayerOpponentManager* opponent = openMatch();
        ASSERT_NE(opponent, nullptr);
        if (f.first == std::string("too short for the drawn record")) {
            EXPECT_EQ(opponent->getClickActions(), (std::vector<std::string>{"Add", "Add"}));
            continue;
        }
        EXPECT_FALSE(opponent->getClickActions().empty());
        for (const std::string& action : opponent->getClickActions()) {
            EXPECT_TRUE(action == "Add" || action == "Sub" || action == "Clr") << action;
        }
    }
    // With no usable copy at all the opponent still plays: the answer's
    // tiles in order.
    withoutPackagedContent();
    writeAsset("LevelData/GridData3.json", "[{\"Clicks\":[\"Add,0");
    PlayerOpponentManager* opponent = openMatch();
    ASSERT_NE(opponent, nullptr);
    const std::int64_t step = PlayerOpponentManager::kPlainPlayStepMs;
    const std::int64_t start = PlayerOpponentManager::kPlainPlayStartMs;
    EXPECT_EQ(opponent->getClickActions(), (std::vector<std::string>{"Add", "Add", "Add"}));
    EXPECT_EQ(opponent->getClickFrames(),
              (std::vector<std::int64_t>{start / 17, (start + step) / 17, (start + 2 * step) / 17}));
    EXPECT_EQ(opponent->getTrackIndices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(MatchPlanTest, MalformedClicksAreDropped) {
    writeMatchContent();
    // Malformed clicks are dropped, times of 16 ms never play, 17 ms is frame 1.
    writeOpponentPlays(3, {"Add,0,16", "Add,x,20", "Add,1", "Add,1,17", "Sub,99,40", "Add,2,-5"});
    store()->setBoolForKey("READMULTIPLAYERDATA", true);
    me_bIsShutter = false;
    auto* scene = new MultiplayerGamescene();
    scene->autorelease();
    runScene(scene);
    stepSeconds(0.7f);
    PlayerOpponentManager* opponent = match()->getOpponentManager();
    EXPECT_EQ(opponent->getClickActions(), (std::vector<std::string>{"Add", "Add", "Sub"}));
    EXPECT_EQ(opponent->getClickFrames(), (std::vector<std::int64_t>{0, 1, 2}));
    // The tile beyond the answer has no row entry.
    EXPECT_EQ(opponent->getTrackIndices(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace wordhunt_test
