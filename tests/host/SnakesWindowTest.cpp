// Snakes and ladders from the hub with the mouse, in a window: a first
// visit's welcome closed by its Okay, then a game against the computer, a
// game of two people on one device and a coin-bet match, each played by
// clicks on the dice holder whose turn it is, to its result. A fixed seed gives the
// same short games each run.

#include "tests/host/HostWindow.h"

namespace {

#ifdef ZUZE_HOST_BINARY

using namespace zuze_host_test;

class SnakesWindowTest : public HostWindowTest {
protected:
    // The first launch's language question, the hub's snakes tile and the
    // lobby's welcome, up to the lobby's buttons.
    static std::string toTheLobby() {
        return "waitfor 'OkButton at frame'; click OkButton\n"
               "waitfor 'Language_ENGLISH at frame'; click Language_ENGLISH\n"
               "waitfor 'the hub takes taps'; waitfor 'Snake and Ladder at frame'; click 'Snake and Ladder'\n"
               "waitfor 'SnakeTutorialOkay at frame'; click SnakeTutorialOkay\n"
               "waitfor 'SnakeTutorialOkay gone'\n";
    }
    // Clicks the holder the host names as the one a person taps now
    // ("SnakeTurnHolder"), once each time it is named, until `until` is
    // reported. The host names it only while a tap rolls: no click falls
    // while the dice rolls or the result slides in across the holders' row,
    // where a click could meet its Play Again. A click that did not take
    // (the name stays) is made again after three seconds.
    static std::string clickHolders(const std::string& until) {
        return "said() { grep -cF 'SnakeTurnHolder at frame' \"$log\"; }; clicked=0; waited=0\n"
               "for i in $(seq 1 6000); do grep -qF '" + until + " at frame' \"$log\" && break;"
               " n=$(said); last=$(grep -E 'SnakeTurnHolder (at frame|gone)' \"$log\" | tail -1);"
               " case \"$last\" in *'at frame'*)"
               " if [ \"$n\" -gt \"$clicked\" ] || [ \"$waited\" -ge 30 ]; then click SnakeTurnHolder; clicked=$n; waited=0;"
               " else waited=$((waited + 1)); fi ;;"
               " *) waited=0 ;; esac; sleep 0.1; done\n"
               "waitfor '" + until + " at frame'\n";
    }
    // `seed` picks a short game of the way of playing.
    static std::string watched(int seed, std::initializer_list<const char*> names) {
        std::string args = "--fresh --seed " + std::to_string(seed) + " --where OkButton --where Language_ENGLISH --where 'Snake and Ladder'"
                           " --where SnakeTutorialOkay --where SnakeTurnHolder";
        for (const char* n : names) args += std::string(" --where ") + n;
        return args;
    }
};

TEST_F(SnakesWindowTest, FromTheHubAGameAgainstTheComputerIsPlayedByClicksToItsResult) {
    Run r = runInWindow(watched(4, {"SnakePlayvsComp", "SnakeHolder1", "SnakeResultHome"}) + " --step-pictures " + dir,
                        toTheLobby() +
                            "waitfor 'SnakePlayvsComp at frame'; click SnakePlayvsComp\n"
                            "waitfor 'SnakeHolder1 at frame'\n" +
                            clickHolders("SnakeResultHome") +
                            "click SnakeResultHome\n"
                            "waitfor 'SnakePlayvsComp at frame' 2; key Escape\n"
                            "waitfor 'the hub takes taps' 2\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    std::string missing;
    EXPECT_TRUE(inOrder(r.log,
                        {"the hub takes taps", "-> Snake_MenuScene", "SnakeTutorialOkay at frame",
                         "SnakeTutorialOkay gone", "-> Snake_GameScene", "SnakeResultHome at frame",
                         "-> Snake_MenuScene", "-> GamesVemba"},
                        missing))
        << missing << "\n" << r.log;
    // The lobby's button comes to rest under the welcome, on whichever frame
    // the machine reaches first, so only the click that needs it is ordered.
    EXPECT_TRUE(inOrder(r.log, {"-> Snake_MenuScene", "SnakePlayvsComp at frame", "-> Snake_GameScene"}, missing))
        << missing << "\n" << r.log;
    // The welcome, the lobby, the board and the result are four screens
    // (the welcome covers the middle of the lobby only).
    const std::vector<unsigned char> welcome = stepPicture("SnakeTutorialOkay at frame");
    const std::vector<unsigned char> lobby = stepPicture("SnakePlayvsComp at frame");
    const std::vector<unsigned char> board = stepPicture("SnakeHolder1 at frame");
    const std::vector<unsigned char> result = stepPicture("SnakeResultHome at frame");
    ASSERT_FALSE(welcome.empty() || lobby.empty() || board.empty() || result.empty()) << r.log;
    EXPECT_GT(differing(welcome, lobby), 0.05);
    EXPECT_GT(differing(lobby, board), 0.2);
    EXPECT_GT(differing(board, result), 0.2);
}

TEST_F(SnakesWindowTest, FromTheHubTwoPeopleOnOneDevicePlayByClicksToTheirResult) {
    Run r = runInWindow(watched(39, {"SnakeLocal", "SnakeChoosePlay", "SnakeHolder1", "SnakeHolder2", "SnakeResultHome"}),
                        toTheLobby() +
                            "waitfor 'SnakeLocal at frame'; click SnakeLocal\n"
                            "waitfor 'SnakeChoosePlay at frame'; click SnakeChoosePlay\n"
                            "waitfor 'SnakeHolder2 at frame'\n" +
                            clickHolders("SnakeResultHome") +
                            "click SnakeResultHome\n"
                            "waitfor 'SnakeLocal at frame' 2\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    std::string missing;
    EXPECT_TRUE(inOrder(r.log,
                        {"-> Snake_MenuScene", "SnakeTutorialOkay gone", "SnakeChoosePlay at frame", "-> Snake_GameScene",
                         "SnakeHolder2 at frame", "SnakeResultHome at frame", "-> Snake_MenuScene"},
                        missing))
        << missing << "\n" << r.log;
}

TEST_F(SnakesWindowTest, FromTheHubACoinBetMatchIsStakedMatchedAndPlayedByClicksToItsResult) {
    Run r = runInWindow(watched(1, {"SnakeMultiplayer", "StakeButton", "SnakeHolder1", "HomeButton"}),
                        toTheLobby() +
                            "waitfor 'SnakeMultiplayer at frame'; click SnakeMultiplayer\n"
                            "waitfor 'StakeButton at frame'; click StakeButton\n"
                            "waitfor 'SnakeHolder1 at frame'\n" +
                            clickHolders("HomeButton") +
                            "click HomeButton\n"
                            "waitfor 'SnakeMultiplayer at frame' 2\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    std::string missing;
    EXPECT_TRUE(inOrder(r.log,
                        {"-> Snake_MenuScene", "SnakeTutorialOkay gone", "StakeButton at frame",
                         "-> Snake_MultiplayerGameScene", "SnakeHolder1 at frame", "HomeButton at frame",
                         "-> Snake_MenuScene"},
                        missing))
        << missing << "\n" << r.log;
}

#endif

}  // namespace
