// Word search from the hub with the mouse, in a window under Xvfb: the tile
// opens the home screen, whose welcome leads to the guided first word; a
// Quest board is played word by word with drags across the letters, then
// a Challenge and a match are entered and a word found in each, and the
// player comes back to the hub. In Hindi and in English.

#include "tests/host/HostWindow.h"

namespace {

#ifdef ZUZE_HOST_BINARY

using namespace zuze_host_test;

class WordSearchWindowTest : public HostWindowTest {};

// The script's own steps beside the fixture's:
//   drag FROM TO   a press where the host said FROM rests, a move in steps
//                  to where it said TO rests, and the release there
//   waitshown NAME until the host has said NAME at rest and not gone
//   press A B      clicks A (again each second while a screen between two
//                  words holds its buttons) until B shows
//   ready K        waits until the K-th word of the board's list can be
//                  found (false once the board's end was said instead)
//   word K         drags across the K-th word once it can be found, again
//                  if a drag fell on a board not taking strokes yet, until
//                  the host says it is found
const char* const kWordSteps =
    "at() { grep -F \"$1 at frame\" \"$log\" | tail -1 |"
    " sed -n 's/.* at frame (\\([0-9]*\\), \\([0-9]*\\)).*/\\1 \\2/p'; }\n"
    "count() { grep -cF \"$1\" \"$log\"; }\n"
    "shown() { [ \"$(count \"$1 at frame\")\" -gt \"$(count \"$1 gone\")\" ]; }\n"
    "waitshown() { for i in $(seq 1 1800); do shown \"$1\" && return 0; sleep 0.1; done;"
    " echo \"timed out waiting for $1 to show\"; kill -TERM $pid; wait $pid; exit 3; }\n"
    "press() { for try in $(seq 1 20); do click \"$1\"; for i in $(seq 1 10); do shown \"$2\" && return 0; sleep 0.1; done;"
    " done; echo \"$1 never brought $2\"; kill -TERM $pid; wait $pid; exit 3; }\n"
    "drag() { set -- $(at \"$1\") $(at \"$2\");"
    " xdotool mousemove --window \"$wid\" \"$1\" \"$2\" mousedown 1; sleep 0.1; i=1;"
    " while [ $i -le 8 ]; do xdotool mousemove --window \"$wid\" $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 ));"
    " sleep 0.05; i=$((i + 1)); done; sleep 0.1; xdotool mouseup 1; }\n"
    "ready() { w=WordSearchWord$1; for i in $(seq 1 1800); do"
    " shown \"${w}From\" && shown \"${w}To\" && return 0;"
    " [ \"$(count 'ContinueButton at frame')\" -ge 1 ] && return 1; sleep 0.1; done;"
    " echo \"timed out waiting for word $1\"; kill -TERM $pid; wait $pid; exit 3; }\n"
    "word() { w=WordSearchWord$1; g=$(count \"${w}From gone\");"
    " for i in $(seq 1 1800); do shown \"${w}From\" && shown \"${w}To\" && break; sleep 0.1; done;"
    " for try in 1 2 3 4 5; do drag \"${w}From\" \"${w}To\";"
    " for i in $(seq 1 30); do [ \"$(count \"${w}From gone\")\" -gt $g ] && return 0; sleep 0.1; done; done;"
    " echo \"word $1 not found by dragging\"; kill -TERM $pid; wait $pid; exit 3; }\n";

std::string wordNames() {
    std::string names;
    for (int k = 1; k <= 12; ++k) {
        const std::string w = "WordSearchWord" + std::to_string(k);
        names += " --where " + w + "From --where " + w + "To";
    }
    return names;
}

TEST_F(WordSearchWindowTest, FromTheHubAQuestBoardByDragsAChallengeAndAMatchAndBack) {
    for (const std::string language : {"HINDI", "ENGLISH"}) {
        SCOPED_TRACE(language);
        const std::string steps =
            std::string(kWordSteps) +
            "waitfor 'OkButton at frame'; click OkButton\n"
            "waitfor 'Language_" + language + " at frame'; click Language_" + language + "\n"
            "waitfor 'the hub takes taps'; waitfor 'Word Search at frame'; click 'Word Search'\n"
            // A first visit: the welcome, then the guided word after its Okay.
            "waitfor 'WelcomeOkay at frame'; click WelcomeOkay\n"
            "waitfor 'OkayButton at frame'; click OkayButton\n"
            "word 1\n"
            // The first Quest board, word by word, to the popup that ends it.
            "k=1; while [ $k -le 12 ] && ready $k; do word $k; k=$((k + 1)); done\n"
            "waitfor 'ContinueButton at frame'; click ContinueButton\n"
            // The next board comes; the back button and Yes go home.
            "waitfor 'ContinueButton gone'; waitshown WordSearchWord1From; waitshown BackButton\n"
            "press BackButton YesButton; click YesButton\n"
            // A Challenge: its first word; leaving it ends the run, whose
            // game-over popup goes home.
            "waitshown ChallengeButton; click ChallengeButton\n"
            "word 1\n"
            "waitshown BackButton; press BackButton YesButton; click YesButton\n"
            "waitshown HomeButton; click HomeButton\n"
            // A match for the first stake: its first word, then the back
            // key twice forfeits it, and the result's Home goes home.
            "waitshown MultiplayerButton; click MultiplayerButton\n"
            "waitshown StakeButton; click StakeButton\n"
            "word 1\n"
            "sleep 1; key Escape; sleep 0.3; key Escape\n"
            "waitshown HomeButton; click HomeButton\n"
            "waitshown MultiplayerButton; key Escape\n"
            "waitfor 'the hub takes taps' 2\n";
        Run r = runInWindow("--fresh --language " + language +
                                " --where OkButton --where Language_" + language +
                                " --where 'Word Search' --where WelcomeOkay --where OkayButton --where ContinueButton"
                                " --where BackButton --where YesButton --where ChallengeButton"
                                " --where MultiplayerButton --where StakeButton --where HomeButton" +
                                wordNames() + " --step-pictures " + dir,
                            steps);
        ASSERT_EQ(r.status, 0) << r.failure();
        std::string missing;
        EXPECT_TRUE(inOrder(r.log,
                            {"Word Search at frame", "the hub takes taps", "-> WS_MenuScene", "WelcomeOkay at frame", "-> WS_GameScene",
                             "WordSearchWord1From gone", "ContinueButton at frame", "-> WS_MenuScene",
                             "-> WS_RushGameScene", "WordSearchWord1From gone", "HomeButton at frame", "-> WS_MenuScene",
                             "-> WS_MultiplayerGamescene", "WordSearchWord1From gone", "HomeButton at frame",
                             "-> WS_MenuScene", "WS_MenuScene ->", "-> GamesVemba"},
                            missing))
            << missing << "\n" << r.log;
        // The home screen, a Quest board and the match are each their own
        // screen, in pictures the host wrote as the player went.
        const std::vector<unsigned char> home = stepPicture("ChallengeButton at frame");
        const std::vector<unsigned char> quest = stepPicture("WordSearchWord2From at frame");
        const std::vector<unsigned char> stakes = stepPicture("StakeButton at frame");
        ASSERT_FALSE(home.empty() || quest.empty() || stakes.empty()) << r.log;
        EXPECT_GT(differing(home, quest), 0.2);
        EXPECT_GT(differing(home, stakes), 0.1);
        engine::test::removeTree(dir);
        dir = engine::test::makeTempDir("zuze-host-test-");
    }
}

#endif

}  // namespace
