// Quilo from the hub with the mouse, as a new player meets it: the hub's
// tile, the welcome, the first Quest puzzle solved by clicking its tiles
// through the tutorial, the back key's exit question home, a Challenge word solved by
// clicks and the run quit, a Multiplayer match staked, its first word
// solved, forfeited by the back key and left for home, and the back key to
// the hub. The host names the tile of the next unit ("QuiloNextTile"), so
// the clicks solve whatever the shuffle dealt.

#include "tests/host/HostWindow.h"

namespace {

#ifdef ZUZE_HOST_BINARY
using namespace zuze_host_test;

class QuiloWindowTest : public HostWindowTest {};

TEST_F(QuiloWindowTest, ANewPlayerReachesQuiloFromTheHubPlaysEachModeAndComesBack) {
    for (const std::string language : {"HINDI", "ENGLISH"}) {
        SCOPED_TRACE(language);
        engine::test::removeTree(dir);
        dir = engine::test::makeTempDir("zuze-host-test-");
        const std::string choice = "Language_" + language;
        Run r = runInWindow(
            "--fresh --where OkButton --where " + choice +
                " --where 'Four Letters' --where OkayButton --where TutorialOkay --where OptionTile1 --where OptionTile2"
                " --where OptionTile3 --where OptionTile4 --where BackButton --where YesButton"
                " --where ChallengeButton --where MultiplayerButton --where StakeButton --where HomeButton"
                " --where QuiloNextTile"
                " --step-pictures " + dir,
            // Four clicks, each on the tile the host names once the last
            // click has moved the name on; then the next puzzle's first tile.
            "solve() { for t in 1 2 3 4; do c=$(grep -cF 'QuiloNextTile at frame' \"$log\"); sleep 0.3;"
            " click QuiloNextTile; waitfor 'QuiloNextTile at frame' $((c+1)); done; }\n"
            "waitfor 'OkButton at frame'; click OkButton\n"
            "waitfor '" + choice + " at frame'; click " + choice + "\n"
            "waitfor 'the hub takes taps'; waitfor 'Four Letters at frame'; click 'Four Letters'\n"
            // The welcome's Okay starts Quest, whose first puzzle teaches.
            "waitfor 'OkayButton at frame'; click OkayButton\n"
            "waitfor 'TutorialOkay at frame'; click TutorialOkay; waitfor 'TutorialOkay gone'\n"
            "for t in 1 2 3 4; do waitfor \"OptionTile$t at frame\"; sleep 0.3; click OptionTile$t; done\n"
            // The next puzzle behind the shutter, its buttons on: the back
            // key asks, and Yes leads home.
            "waitfor 'BackButton at frame'; sleep 0.5; key Escape\n"
            "waitfor 'YesButton at frame'; click YesButton\n"
            "waitfor '> Quilo_MenuScene' 2; waitfor 'ChallengeButton at frame'; click ChallengeButton\n"
            // The Challenge's back key asks; Yes ends the run at its game over.
            "waitfor '> Quilo_RushGameScene'; sleep 3; solve; echo 'solved a Challenge word'; sleep 3; key Escape\n"
            "waitfor 'YesButton at frame' 2; click YesButton\n"
            "waitfor 'HomeButton at frame'; click HomeButton\n"
            "waitfor '> Quilo_MenuScene' 3; waitfor 'MultiplayerButton at frame' 2; click MultiplayerButton\n"
            "waitfor 'StakeButton at frame'; click StakeButton\n"
            // Two back presses in a row give the match up.
            "waitfor '> Quilo_MultiplayerGamescene'; sleep 4; solve; echo 'solved a match word';"
            " sleep 3; key Escape; sleep 0.3; key Escape\n"
            "waitfor 'HomeButton at frame' 2; click HomeButton\n"
            "waitfor '> Quilo_MenuScene' 4; waitfor 'ChallengeButton at frame' 3; key Escape\n"
            "waitfor 'the hub takes taps' 2\n");
        ASSERT_EQ(r.status, 0) << r.failure();
        std::string missing;
        EXPECT_TRUE(inOrder(r.log,
                            {"the hub takes taps", "-> Quilo_MenuScene", "OkayButton at frame", "-> Quilo_GameScene",
                             "TutorialOkay at frame", "TutorialOkay gone", "BackButton at frame", "YesButton at frame",
                             "-> Quilo_MenuScene",
                             "-> Quilo_RushGameScene", "QuiloNextTile gone", "QuiloNextTile gone",
                             "QuiloNextTile gone", "QuiloNextTile gone", "QuiloNextTile at frame",
                             "YesButton at frame", "-> Quilo_MenuScene", "StakeButton at frame",
                             "-> Quilo_MultiplayerGamescene", "QuiloNextTile gone", "QuiloNextTile gone",
                             "QuiloNextTile gone", "QuiloNextTile gone", "QuiloNextTile at frame", "HomeButton at frame",
                             "-> Quilo_MenuScene", "-> GamesVemba"},
                            missing))
            << missing << "\n" << r.log;
        // Each solve ended with the next puzzle's first tile named: the
        // word was taken.
        EXPECT_TRUE(inOrder(r.output, {"solved a Challenge word", "solved a match word"}, missing)) << r.failure();
        // The tutorial's panel and the match's result are other pictures
        // than the home screen.
        const std::vector<unsigned char> home = stepPicture("ChallengeButton at frame");
        const std::vector<unsigned char> tutorial = stepPicture("TutorialOkay at frame");
        const std::vector<unsigned char> match = stepPicture("HomeButton at frame", true);
        ASSERT_FALSE(home.empty() || tutorial.empty() || match.empty()) << r.log;
        EXPECT_GT(differing(home, tutorial), 0.2);
        EXPECT_GT(differing(home, match), 0.2);
    }
}

#endif

}  // namespace
