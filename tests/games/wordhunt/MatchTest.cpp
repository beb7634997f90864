// A word-hunt Multiplayer match as a player plays it: from the home screen
// with a 50-coin stake through its seven puzzles against the packaged plan
// row and recorded plays under a fixed seed, to the result and back home;
// the rule that decides the last puzzle; the forfeit by two back presses;
// and one outcome per puzzle when two roads end it at once.

#include "tests/games/wordhunt/MatchTest.h"

#include "backend/StatsController.h"
#include "engine/widgets/ProgressTimer.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Seven puzzle shapes, each filling a block of ten records of puzzle file
// 1 (ids 11 to 20 the first, 21 to 30 the second, ...), so that an id in the middle of a block names its shape whichever
// record of the block the loader reads. The shape decides which packaged
// recorded plays the opponent replays: its answer tiles pick the file, its
// board and clue length the difficulty class.
const std::vector<Puzzle>& shapes() {
    static const std::vector<Puzzle> list = {
        {2, {"O,W,L"}, "M", "Short clue"},
        {2, {"B,E,E"}, "R", "Short clue"},
        {2, {"C,A,K,E"}, "", "Short clue"},
        {4, {"S,T,R,A,W", "B,E,R,R,Y", "J,A,M,S"}, "Q,Z", "A long clue of well over thirty bytes"},
        {3, {"S,U,N", "H,A,T"}, "K,L,P", "A middling clue"},
        {2, {"F,O,X"}, "D", "Short clue"},
        {2, {"P,I,G"}, "T", "Short clue"},
    };
    return list;
}

class FullMatchTest : public MatchTest {
protected:
    // The shapes in puzzle file 1, and a multiplayer list of ENGLISH whose
    // first plan (four ids of section 1, two of section 2, one of section 3
    // by the packaged plan row) names them in order.
    void writeShapedMatch() {
        std::vector<Puzzle> file;
        for (int i = 0; i < 100; ++i) {
            const int block = std::clamp(i / 10 - 1, 0, static_cast<int>(shapes().size()) - 1);
            file.push_back(shapes()[static_cast<std::size_t>(block)]);
        }
        writePuzzleFile(1, file);
        std::vector<int> ids(802, 95);
        const int positions[] = {0, 1, 2, 3, 159, 160, 318};
        for (int k = 0; k < 7; ++k) ids[static_cast<std::size_t>(positions[k])] = 15 + 10 * k;
        writeMultList(ids);
    }
};

TEST_F(FullMatchTest, FromTheHomeScreenAFiftyCoinMatchPlaysSevenPuzzlesToItsPayout) {
    writeShapedMatch();
    setCoins(200);
    store()->setIntegerForKey("ENGLISH_XP_COUNT", 10);
    Random::seed(2024);
    openHome();
    openStakes();
    chooseStake(1);
    ASSERT_TRUE(waitForMatchScene());
    EXPECT_EQ(wallet()->getCoinCount(), 150);
    EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), 50);
    EXPECT_EQ(store()->getIntegerForKey("WinAmount"), 100);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);

    // P: the player answers at once; O: the player waits for the opponent;
    // T: nobody answers (the opponent's plays for this board take longer
    // than the clock).
    struct Step {
        char road;
        int outcome;
        int playerScore, opponentScore, playerWins, opponentWins;
    };
    const Step steps[] = {
        {'P', eAnsweredBy_Player, 141, 0, 1, 0},   {'O', eAnsweredBy_Opponent, 141, 132, 1, 1},
        {'P', eAnsweredBy_Player, 282, 132, 2, 1}, {'T', eAnsweredBy_TimeOut, 282, 132, 2, 1},
        {'O', eAnsweredBy_Opponent, 282, 261, 2, 2}, {'P', eAnsweredBy_Player, 423, 261, 3, 2},
        {'P', eAnsweredBy_MatchWon, 564, 261, 4, 2},
    };
    MultiplayerHud* previous = nullptr;
    int shown[2] = {0, 0};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        MultiplayerHud* hud = waitForPuzzle(previous);
        ASSERT_NE(hud, nullptr) << "puzzle " << i + 1;
        previous = hud;
        ASSERT_NE(hud->getOpponentManager(), nullptr);
        EXPECT_EQ(MultiPlayer::getInstance()->getQuestionIndex(), static_cast<int>(i) + 1);
        EXPECT_EQ(textOf(hud->getTimerLabel()), "00:20");
        // The score labels are the match's as it stood when the puzzle opened.
        EXPECT_EQ(textOf(hud->getPlayerScoreLabel()), std::to_string(shown[0])) << "puzzle " << i + 1;
        EXPECT_EQ(textOf(hud->getOpponentScoreLabel()), std::to_string(shown[1])) << "puzzle " << i + 1;
        if (step.road == 'P') solveBoard(matchBoard());
        EXPECT_EQ(waitForOutcome(hud), step.outcome) << "puzzle " << i + 1;
        EXPECT_EQ(store()->getIntegerForKey("PLAYERSCORE"), step.playerScore) << "puzzle " << i + 1;
        EXPECT_EQ(store()->getIntegerForKey("OPPOSCORE"), step.opponentScore) << "puzzle " << i + 1;
        EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), step.playerWins) << "puzzle " << i + 1;
        EXPECT_EQ(store()->getIntegerForKey("OppoWins"), step.opponentWins) << "puzzle " << i + 1;
        shown[0] = step.playerScore;
        shown[1] = step.opponentScore;
    }
    EXPECT_EQ(MultiPlayer::getInstance()->getPlan(), (std::vector<int>{15, 25, 35, 45, 55, 65, 75}));

    // The result: won, paid twice the stake once, both sides' puzzle wins.
    MGameCompletePopUp* result = waitForResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(match()->isPlayerWon());
    EXPECT_EQ(textOf(match()->getPlayerScoreLabel()), "564");
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_TRUE(store()->getBoolForKey("READMULTIPLAYERDATA"));
    EXPECT_EQ(store()->getIntegerForKey("LASTANSWEREDQUE"), 4);
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), 18);
    EXPECT_EQ(completionEvents(), 1);
    EXPECT_EQ(lastResult(), "Win");
    const auto completed = bridge->lastFir("WordHunt_ENGLISHMultiplayer");
    EXPECT_EQ(completed->texts[3], "50");
    EXPECT_EQ(completed->numbers[2], (std::pair<std::string, int>{"EanredZandri", 100}));
    const auto earned = bridge->lastFir("ZandriEarned");
    ASSERT_TRUE(earned.has_value());
    EXPECT_EQ(earned->texts[3], "WordHuntMultiplayer");
    EXPECT_EQ(earned->numbers[0], (std::pair<std::string, int>{"Zandri", 100}));
    EXPECT_NE(StatsController::sharedController()->serializeCounterQueue().find("game_end"), std::string::npos);
    // The played ids of ENGLISH now hold the match's puzzles.
    const std::string played = readWritable("WH_GD");
    for (int id : {15, 25, 35, 45, 55, 65, 75}) EXPECT_NE(played.find(std::to_string(id)), std::string::npos) << id;
    stepSeconds(1.f);
    EXPECT_EQ(wallet()->getCoinCount(), 250);

    // Home: the match's counters are reset and the next match reads a new plan.
    tapResultButton("HomeButton");
    stepSeconds(1.5f);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(textOf(home()->getCoinLabel()), "250");
    for (const char* key : {"PlayerWins", "OppoWins", "PLAYERSCORE", "OPPOSCORE"}) {
        EXPECT_EQ(store()->getIntegerForKey(key), 0) << key;
    }
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_TRUE(store()->getBoolForKey("READMULTIPLAYERDATA"));
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
}

const std::vector<int> kPlan = {2, 3, 4, 5, 6, 7, 8};

class MatchFlowTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        smallMatch();
    }
    // The opponent's plays of the three-letter puzzles: quick ones that
    // fill the answer in half a second, or ones whose first click comes
    // long after the puzzle's time.
    void opponentAnswersQuickly() { writeOpponentPlays(3, {"Add,0,170", "Add,1,340", "Add,2,510"}); }
    void opponentNeverAnswers() { writeOpponentPlays(3, {"Add,0,3600000"}); }
    void tapFirstLetters(int n) {
        std::vector<std::string> units;
        for (const std::string& w : matchBoard()->getAnswerGrid()->getWordArray()) LevelManager::split(w, ',', units);
        for (int i = 0; i < n; ++i) tapBoardLetter(matchBoard(), units[static_cast<std::size_t>(i)]);
    }
    // Taps the answer's last letter without stepping a frame.
    void tapLastLetterNow() {
        std::vector<std::string> units;
        for (const std::string& w : matchBoard()->getAnswerGrid()->getWordArray()) LevelManager::split(w, ',', units);
        for (ClueLetterTile* t : matchBoard()->getClueGrid()->getClueLetterTileArray()) {
            if (!t->GetSelected() && t->getClueLetter() == units.back()) {
                tap(worldCenter(t->getClueLetterSprite()));
                return;
            }
        }
        FAIL() << "no free tile " << units.back();
    }
};

TEST_F(MatchFlowTest, TheLastPuzzleGoesByPuzzleWinsThenScoresWithEqualScoresToThePlayer) {
    // road: P the player answers, O the opponent answers, T the clock runs out.
    struct Case {
        const char* name;
        char road;
        int playerWins, opponentWins, playerScore, opponentScore;
        bool won;
    };
    const Case cases[] = {
        {"the player's fourth puzzle win", 'P', 3, 3, 400, 420, true},
        {"the player's third against four", 'P', 2, 4, 300, 560, false},
        {"the opponent's third puzzle win", 'O', 4, 2, 560, 280, true},
        {"the opponent's fourth puzzle win", 'O', 3, 3, 420, 400, false},
        {"a time-out with equal scores", 'T', 3, 3, 400, 400, true},
        {"a time-out one point behind", 'T', 3, 3, 399, 400, false},
        // After time-outs earlier in the match three wins can be the most.
        {"the player's third against two", 'P', 2, 2, 280, 270, true},
        {"the opponent's third against two", 'O', 2, 2, 280, 270, false},
        // Equal wins after the last answer: the scores decide.
        {"equal wins, the player ahead", 'O', 3, 2, 420, 270, true},
        {"equal wins, the opponent ahead", 'P', 2, 3, 280, 430, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCoins(100);
        me_iMatchStake = 50;
        bridge->clearCalls();
        if (c.road == 'O') {
            opponentAnswersQuickly();
        } else {
            opponentNeverAnswers();
        }
        setMatch(c.playerWins, c.opponentWins, c.playerScore, c.opponentScore);
        MultiplayerHud* hud = openPuzzle(kPlan, 6);
        ASSERT_NE(hud, nullptr);
        if (c.road == 'P') solveBoard(matchBoard());
        const int first = waitForOutcome(hud);
        EXPECT_EQ(first, c.road == 'T' ? eAnsweredBy_TimeOut : (c.won ? eAnsweredBy_MatchWon : eAnsweredBy_MatchLost));
        ASSERT_NE(waitForResult(), nullptr);
        EXPECT_EQ(hud->getAnsweredBy(), c.won ? eAnsweredBy_MatchWon : eAnsweredBy_MatchLost);
        EXPECT_EQ(hud->isPlayerWon(), c.won);
        EXPECT_EQ(wallet()->getCoinCount(), c.won ? 200 : 100);
        EXPECT_EQ(lastResult(), c.won ? "Win" : "Loose");
        EXPECT_TRUE(store()->getBoolForKey("READMULTIPLAYERDATA"));
    }
}

TEST_F(MatchFlowTest, ATimeOutBeforeTheLastPuzzleMovesOnWithoutAScore) {
    opponentNeverAnswers();
    setMatch(1, 1, 141, 130);
    MultiplayerHud* hud = openPuzzle(kPlan, 2);
    ASSERT_NE(hud, nullptr);
    // The fill turns red from the tick that leaves three seconds.
    ASSERT_TRUE(waitForClock(hud, "00:04"));
    EXPECT_EQ(hud->getTimerFill()->getColor(), Color3B(255, 255, 255));
    ASSERT_TRUE(waitForClock(hud, "00:03"));
    EXPECT_EQ(hud->getTimerFill()->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(waitForOutcome(hud), eAnsweredBy_TimeOut);
    EXPECT_EQ(textOf(hud->getTimerLabel()), "00:00");
    EXPECT_FLOAT_EQ(hud->getTimerPercent(), 100.f);
    EXPECT_EQ(shutterText(hud), text("TimeUp"));
    MultiplayerHud* next = waitForPuzzle(hud);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(MultiPlayer::getInstance()->getQuestionIndex(), 4);
    EXPECT_EQ(textOf(next->getPlayerScoreLabel()), "141");
    EXPECT_EQ(textOf(next->getOpponentScoreLabel()), "130");
    EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), 1);
    EXPECT_EQ(store()->getIntegerForKey("OppoWins"), 1);
}

TEST_F(MatchFlowTest, ASecondBackPressWithinTwoClockSecondsForfeitsTheMatch) {
    opponentNeverAnswers();
    MultiplayerHud* hud = openPuzzle(kPlan, 2);
    ASSERT_NE(hud, nullptr);
    backKey();
    stepFrames(1);
    EXPECT_EQ(toasts("PressToExit"), 1);
    EXPECT_TRUE(hud->isBackWindowOpen());
    EXPECT_EQ(state(), eGameState_Playing);
    // Two clock seconds close the window: the next press only warns again.
    stepSeconds(2.1f);
    EXPECT_FALSE(hud->isBackWindowOpen());
    tapNode(hud->getBackButton());
    EXPECT_EQ(toasts("PressToExit"), 2);
    EXPECT_EQ(hud->getAnsweredBy(), -1);
    stepSeconds(1.f);
    backKey();
    stepFrames(1);
    EXPECT_TRUE(hud->isQuitByBack());
    EXPECT_EQ(hud->getAnsweredBy(), eAnsweredBy_MatchLost);
    EXPECT_EQ(shutterText(hud), text("OpponentWon"));
    ASSERT_NE(waitForResult(), nullptr);
    EXPECT_FALSE(hud->isPlayerWon());
    EXPECT_EQ(wallet()->getCoinCount(), 100);
    EXPECT_EQ(lastResult(), "Quit ");
    EXPECT_EQ(completionEvents(), 1);
    EXPECT_EQ(bridge->countFir("ZandriEarned"), 0);
}

TEST_F(MatchFlowTest, TwoRoadsEndingOnePuzzleGiveOneOutcomeAndOneResult) {
    // The player's last letter is tapped just before another road would
    // end the puzzle: the opponent's filled answer is due, the clock is one
    // frame from 00:00, or the back window is open for a second press. A
    // letter in flight holds the round (the board turns the HUD's buttons
    // off), so the other road waits for it and finds the puzzle answered:
    // one outcome, one result, and no second win counted.
    struct Case {
        const char* name;
        char other;  // O the opponent's answer, T the clock, B the second back press
        int index;
        int outcome;
    };
    const Case cases[] = {
        {"the opponent's answer, third puzzle", 'O', 2, eAnsweredBy_Player},
        {"the opponent's answer, last puzzle", 'O', 6, eAnsweredBy_MatchWon},
        {"the clock, third puzzle", 'T', 2, eAnsweredBy_Player},
        {"the clock, last puzzle", 'T', 6, eAnsweredBy_MatchWon},
        {"a forfeit, third puzzle", 'B', 2, eAnsweredBy_Player},
        {"a forfeit, last puzzle", 'B', 6, eAnsweredBy_MatchWon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCoins(100);
        me_iMatchStake = 50;
        bridge->clearCalls();
        const bool last = c.index == 6;
        const int wins = last ? 3 : 1;
        setMatch(wins, wins, 400, 410);
        store()->setIntegerForKey("LASTANSWEREDQUE", wins);
        // The opponent's answer is filled at frame 90 of the puzzle.
        if (c.other == 'O') {
            writeOpponentPlays(3, {"Add,0,17", "Add,1,34", "Add,2,1530"});
        } else {
            opponentNeverAnswers();
        }
        MultiplayerHud* hud = openPuzzle(kPlan, c.index);
        ASSERT_NE(hud, nullptr);
        PlayerOpponentManager* opponent = hud->getOpponentManager();
        tapFirstLetters(2);
        if (c.other == 'O') {
            while (opponent->getFrameCount() < 90) stepFrames(1);
        } else if (c.other == 'T') {
            // The clock's second is a whole number of frames: the next one
            // takes it to 00:00.
            ASSERT_TRUE(waitForClock(hud, "00:02"));
            int period = 0;
            while (textOf(hud->getTimerLabel()) == "00:02") {
                stepFrames(1);
                ++period;
            }
            stepFrames(period - 1);
            ASSERT_EQ(textOf(hud->getTimerLabel()), "00:01");
        } else {
            backKey();
            stepFrames(1);
            ASSERT_TRUE(hud->isBackWindowOpen());
        }
        tapLastLetterNow();
        if (c.other == 'B') backKey();
        stepFrames(2);
        EXPECT_TRUE(matchBoard()->getAnswerGrid()->didValided());
        stepSeconds(1.2f);
        EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), wins + 1);
        EXPECT_EQ(store()->getIntegerForKey("LASTANSWEREDQUE"), wins + 1);
        EXPECT_EQ(store()->getIntegerForKey("OppoWins"), wins);
        EXPECT_EQ(store()->getIntegerForKey("OPPOSCORE"), 410);
        EXPECT_FALSE(opponent->isOpponentAnswered());
        EXPECT_EQ(hud->getAnsweredBy(), c.outcome);
        if (c.outcome == eAnsweredBy_Player) {
            MultiplayerHud* next = waitForPuzzle(hud);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(MultiPlayer::getInstance()->getQuestionIndex(), c.index + 2);
            stepSeconds(2.f);
            EXPECT_EQ(match(), next);
            continue;
        }
        ASSERT_NE(waitForResult(), nullptr);
        stepSeconds(3.f);
        EXPECT_TRUE(hud->isPlayerWon());
        EXPECT_FALSE(hud->isQuitByBack());
        EXPECT_EQ(resultPopUps(), 1);
        EXPECT_EQ(completionEvents(), 1);
        EXPECT_EQ(lastResult(), "Win");
        EXPECT_EQ(wallet()->getCoinCount(), 200);
    }
}

}  // namespace
}  // namespace wordhunt_test
