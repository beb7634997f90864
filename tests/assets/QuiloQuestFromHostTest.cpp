// The host's Quilo Quest screen (opened without the Quilo home, as a fresh
// process does for `--scene quilo-quest`) plays the saved puzzle and, once
// the player solves it by taps, saves the next one: a returning player's
// level goes on from where it was, as it does through the home.

#include "tests/games/quilo/QuiloTest.h"

#include "host/HostScreens.h"

namespace quilo_test {
namespace {

class QuiloQuestFromHostTest : public QuiloTest {};

TEST_F(QuiloQuestFromHostTest, AQuestOpenedAtTheSavedLevelSavesTheNextOneOnceSolved) {
    struct Case {
        int saved;
        const char* dealt;
        int next;
        const char* nextDealt;
    };
    // A puzzle of its own at each place the cases meet; the last puzzle of
    // the language gives way to the first.
    std::vector<Entry> puzzles(500, Entry{{"F,I,S,H"}});
    puzzles[0] = Entry{{"S,T,O,P"}};
    puzzles[1] = Entry{{"G,A,M,E"}};
    puzzles[171] = Entry{{"L,E,F,T"}};
    puzzles[172] = Entry{{"W,O,L,F"}};
    puzzles[499] = Entry{{"T,E,A,M"}};
    writeLevelFile(puzzles);
    store()->setBoolForKey("ISFSTTUTQZR", true);
    const HostScreen* screen = findHostScreen("quilo-quest");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : {Case{2, "GAME", 3, "FISH"}, Case{172, "LEFT", 173, "WOLF"}, Case{500, "TEAM", 1, "STOP"}}) {
        SCOPED_TRACE(c.saved);
        store()->setIntegerForKey("QUILO_LEVEL_ENGLISH", c.saved);
        // A new process: nothing has read the saved level into the count yet.
        me_iLevelEnglish = 1;
        runScene(screen->make("ENGLISH"));
        waitForPlay();
        ASSERT_EQ(board()->getAnswerManager()->getWords().front(), c.dealt);
        for (int unit = 0; unit < 4; ++unit) tapNode(findHostNamedNode(runningScene(), "QuiloNextTile"));
        EXPECT_EQ(answered(), c.dealt);
        EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), c.next);
        stepSeconds(3.f);
        waitForPlay();
        EXPECT_EQ(board()->getAnswerManager()->getWords().front(), c.nextDealt);
    }
}

}  // namespace
}  // namespace quilo_test
