// The record of the hints bought on a puzzle as it is read back from the
// store after a kill: a damaged record shows no hint, and says so.

#include "games/shared_word/PuzzleHints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/UserDefault.h"
#include "tests/support/EngineTest.h"

namespace {

class PuzzleHintsTest : public engine::test::EngineTest {};

TEST_F(PuzzleHintsTest, ADamagedRecordShowsNoHintAndIsLogged) {
    const struct {
        const char* record;
        std::vector<int> places;
        bool logged;
    } cases[] = {
        {"wh_12|3,17,4", {3, 17, 4}, false},
        {"wh_13|3,17", {}, false},  // another puzzle's record: nothing of ours
        {"wh_12|", {}, false},
        {"wh_12|3,,4", {}, true},
        {"wh_12|3,x", {}, true},
        {"wh_12|99999", {}, true},
        {"wh_12|-1", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        engine::UserDefault::getInstance()->setStringForKey("WH_HINTS", c.record);
        testing::internal::CaptureStderr();
        EXPECT_EQ(games::PuzzleHints("WH_HINTS", "wh_12").places(), c.places);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("PuzzleHints: refused the record under WH_HINTS (") != std::string::npos, c.logged) << log;
    }
}

}  // namespace
