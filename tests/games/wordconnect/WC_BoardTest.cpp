/*
 * Plays the word-wheel board with simulated touches and checks what it shows, stores and reports.
 * Each test writes its own level data, then calls open, which loads the levels and puts a new
 * board in a running scene. Words are spelled as strokes over the wheel's letters, and the outcome
 * is read from the wheel, the answer grid, the stored settings, the counters and the codes the
 * board sends back. The steps of simulated time between checks belong to what is tested: many
 * effects are read once while they run and again after they end.
 */
#include <cmath>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/games/wordconnect/WordConnectTest.h"

namespace {

using Units = std::vector<std::string>;

// Keeps the board opened last and the codes received so far. A second open replaces the board but
// leaves the earlier codes in the list, so a test that checks the codes of one action clears them
// first.
class WC_BoardTest : public WordConnectTest {
protected:
    void SetUp() override {
        WordConnectTest::SetUp();
        // One entry with one text per message makes the praise predictable: the first word found
        // has to show "One". A test that needs more choice writes the asset again before it opens
        // the board.
        writeAsset("LanguageData/Appreciation_ENGLISH.json",
                   R"([{"Msg_1":"One","Msg_2":"Two","Msg_3":"Three"}])");
    }
    WC_GameLayer* open(eGameType type) {
        // The levels are loaded for the mode before the board is built, so writeLevels and any
        // stored setting a test relies on must come before open.
        levels()->initialise(type);
        engine::Scene* scene = runScene();
        // Codes are appended as they arrive, so back() is the latest and comparing the whole
        // vector also checks the order.
        board = WC_GameLayer::create(type, [this](int code) { codes.push_back(code); });
        scene->addChild(board);
        stepFrames(1);
        return board;
    }
    // Runs the animations and the 0.6 s first check out.
    void settle() { stepSeconds(3.f); }

    // Set by open. Tests that reopen call runScene(nullptr) first, so rows, labels or letters
    // taken from the earlier board must be fetched again afterwards.
    WC_GameLayer* board = nullptr;
    std::vector<int> codes;
};

TEST_F(WC_BoardTest, TheWheelPutsItsFirstUnitOnTopAndGoesClockwise) {
    writeLevels({{"A,B,C,D,E,F", {"AB", "CD"}, {}}, {"A,B,C,D,E", {"AB", "CD"}, {}}});
    open(eGameType_Play);
    WC_PlayerInput* wheel = board->getPlayerInput();
    const float r = wheel->getRingDiameter() / 2.f;
    ASSERT_EQ(wheel->getLetters().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The angle is measured from the top, hence sine for x and cosine for y. Unit 0 lands on
        // (0, r), and unit 1 at 60 degrees on about (0.87 r, 0.5 r), right of the top, which makes
        // the order clockwise.
        const float a = 60.f * i * 3.14159265f / 180.f;
        const engine::Vec2 at = wheel->getLetters()[static_cast<std::size_t>(i)]->getPosition();
        EXPECT_NEAR(at.x, r * std::sin(a), 0.5f) << i;
        EXPECT_NEAR(at.y, r * std::cos(a), 0.5f) << i;
        EXPECT_FLOAT_EQ(wheel->getLetters()[static_cast<std::size_t>(i)]->getScale(), 0.65f);
    }
    // The second level has five units, so they stand 360 / 5 = 72 degrees apart and are drawn
    // larger. r still comes from the first level, so this also checks that the ring keeps its
    // size.
    levels()->setNextQuestion();
    board->refresh();
    ASSERT_EQ(wheel->getLetters().size(), 5u);
    EXPECT_FLOAT_EQ(wheel->getLetters()[0]->getScale(), 0.8f);
    EXPECT_NEAR(wheel->getLetters()[1]->getPosition().x, r * std::sin(72.f * 3.14159265f / 180.f), 0.5f);
}

TEST_F(WC_BoardTest, DraggingBackOntoTheLetterBeforeTheLastTakesTheLastOff) {
    writeLevels({{"A,B,C,D", {"ABC", "DAB"}, {}}});
    open(eGameType_Play);
    const int a = 0, b = 1, c = 2, d = 3;
    // The false leaves the finger down, so the moves that follow continue this same stroke.
    stroke(board, {a, b, c, b}, false);
    EXPECT_EQ(chosen(board), "AB");
    // Back onto A from B leaves A.
    touchMove(letterAt(board, a));
    EXPECT_EQ(chosen(board), "A");
    // On to B, C, then onto A (chosen, but not the one before the last): nothing.
    for (int i : {b, c, a}) touchMove(letterAt(board, i));
    EXPECT_EQ(chosen(board), "ABC");
    EXPECT_EQ(board->getPlayerInput()->getAnswerLabel()->getString(), "ABC");
    // D can still be added, which shows that passing over A was ignored without ending the stroke.
    touchMove(letterAt(board, d));
    EXPECT_EQ(chosen(board), "ABCD");
    // ABCD is in neither list of the level, so lifting the finger clears the choice and gives no
    // result.
    touchUp(letterAt(board, d));
    stepFrames(1);
    EXPECT_EQ(chosen(board), "");
    EXPECT_EQ(board->getPlayerInput()->getLastResult(), WC_PlayerInput::kNone);
    // A stroke with a back-step that ends on an answer finds it.
    stroke(board, {a, b, c, d, c});
    EXPECT_EQ(board->getPlayerInput()->getLastResult(), WC_PlayerInput::kNewAnswer);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{true, false}));
}

// A letter shows a link only to the next letter of the word being spelled:
// none before a finger is down, none once it lifts.
TEST_F(WC_BoardTest, LinksJoinOnlyTheLettersOfTheWordBeingSpelled) {
    writeLevels({{"A,B,C,D", {"ABC", "DAB"}, {}}});
    open(eGameType_Play);
    // Gives one length per letter in wheel order. A link whose width or height is zero covers no
    // area and counts as 0, whatever its other side measures.
    const auto links = [this]() {
        std::vector<float> lengths;
        for (WC_InputCharacter* b : board->getPlayerInput()->getLetters())
            lengths.push_back(b->getLink()->getContentSize().width * b->getLink()->getContentSize().height > 0.f
                                  ? b->getLink()->getContentSize().width
                                  : 0.f);
        return lengths;
    };
    EXPECT_EQ(links(), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
    stroke(board, {0, 1}, false);
    const std::vector<float> spelling = links();
    const auto& letters = board->getPlayerInput()->getLetters();
    // The link belongs to the letter it starts from and reaches the next one. B is the last letter
    // chosen, so it has none yet.
    EXPECT_NEAR(spelling[0], letters[0]->getPosition().distance(letters[1]->getPosition()), 1.f);
    EXPECT_EQ(spelling[1], 0.f);
    EXPECT_EQ(spelling[2], 0.f);
    EXPECT_EQ(spelling[3], 0.f);
    touchUp(letterAt(board, 1));
    stepFrames(1);
    EXPECT_EQ(links(), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
}

TEST_F(WC_BoardTest, EachKindOfWordHasItsSoundTintAndCounter) {
    writeLevels({{"C,A,T,S", {"CAT", "ACT", "CATS"}, {"AT", "SAT"}}});
    open(eGameType_Play);
    engine::Device::clearVibrations();
    spellWord(board, "CAT");
    EXPECT_EQ(board->getPlayerInput()->getLastResult(), WC_PlayerInput::kNewAnswer);
    // The tint has to be read in the half second before the bar gets its own colour back, so each
    // check of it comes 0.2 s after the release.
    stepSeconds(0.2f);
    EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_TRUE(board->getAppreciationBanner()->isVisible());
    EXPECT_EQ(board->getAppreciationLabel()->getString(), "One");
    stepSeconds(1.f);
    // The bar gives back its colour and empties 0.5 s after the tint.
    EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(248, 207, 67));
    EXPECT_FALSE(board->getAppreciationBanner()->isVisible());

    spellWord(board, "CAT");
    EXPECT_EQ(board->getPlayerInput()->getLastResult(), WC_PlayerInput::kOldAnswer);
    stepSeconds(0.2f);
    EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(75, 255, 75));
    // The found row shakes.
    EXPECT_NE(board->getAnswerGrid()->getRows()[0]->tiles[0]->getCover()->getPosition().x, 0.f);
    stepSeconds(1.f);
    EXPECT_EQ(board->getAnswerGrid()->getRows()[0]->tiles[0]->getCover()->getPosition().x, 0.f);

    // The same extra word twice counts twice, praised both times.
    for (int k = 0; k < 2; ++k) {
        // Emptied before each word, so that text left from the first pass cannot satisfy the check
        // in the second.
        board->getAppreciationLabel()->setString("");
        spellWord(board, "SAT");
        EXPECT_EQ(board->getPlayerInput()->getLastResult(), k == 0 ? WC_PlayerInput::kNewExtra : WC_PlayerInput::kOldExtra);
        EXPECT_EQ(board->getAppreciationLabel()->getString(), LanguageTranslator::getInstance()->getTranslatorStringWithTag("Extra_Word"));
        stepSeconds(0.2f);
        EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(0, 0, 255));
        stepSeconds(1.f);
    }
    std::string sent = counters();
    std::size_t first = sent.find("extra_word");
    ASSERT_NE(first, std::string::npos);
    // Searching again from one past the first match proves there are two entries, one for each
    // time SAT was spelled.
    EXPECT_NE(sent.find("extra_word", first + 1), std::string::npos);
    // Covers everything since the clear at the start: new, repeated and extra words do not
    // vibrate.
    EXPECT_TRUE(engine::Device::getVibrations().empty());

    // A word that is nothing: the wrong sound's vibration and counter.
    spellWord(board, "TAC");
    EXPECT_EQ(board->getPlayerInput()->getLastResult(), WC_PlayerInput::kNone);
    EXPECT_EQ(engine::Device::getVibrations(), (std::vector<float>{0.2f}));
    EXPECT_NE(counters().find("incorrect_attempt"), std::string::npos);
    stepSeconds(0.2f);
    EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(255, 0, 0));
    stepSeconds(1.f);

    // A release that chose nothing only tints the bar.
    engine::Device::clearVibrations();
    // This point touches no letter, so the release has an empty choice. It gets the same red as a
    // wrong word, and the missing vibration tells the two apart.
    touchDown(engine::Vec2(20.f, 20.f));
    touchUp(engine::Vec2(20.f, 20.f));
    stepSeconds(0.2f);
    EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(engine::Device::getVibrations().empty());
    stepSeconds(0.6f);
    EXPECT_EQ(board->getPlayerInput()->getAnswerBar()->getColor(), engine::Color3B(248, 207, 67));
    // With vibration off the wrong word does not vibrate.
    me_bVibration = false;
    // The list is still empty from the clear before the blank release, so an entry here could only
    // come from this word.
    spellWord(board, "TAC");
    EXPECT_TRUE(engine::Device::getVibrations().empty());
}

TEST_F(WC_BoardTest, PraiseGrowsWithTheWordsFoundAndReadsEachListWithinItsLength) {
    // The lists differ in length on purpose: three texts for Msg_1, one each for Msg_2 and Msg_3.
    // An index chosen for the longer list would run past the shorter ones.
    writeAsset("LanguageData/Appreciation_ENGLISH.json",
               R"([{"Msg_1":"One","Msg_2":"Two","Msg_3":"Three"},{"Msg_1":"Uno"},{"Msg_1":"Eins"}])");
    writeLevels({{"A,B,C,D,E,F", {"AB", "AC", "AD", "AE", "AF", "BA"}, {}}});
    open(eGameType_Play);
    // "Msg_1" is a marker here, not a text: for the first two words any of the three texts will
    // do. The third and fourth words give "Two", the fifth and sixth "Three".
    const std::vector<std::string> expect = {"Msg_1", "Msg_1", "Two", "Two", "Three", "Three"};
    const Units words{"AB", "AC", "AD", "AE", "AF", "BA"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        spellWord(board, words[i]);
        const std::string shown = board->getAppreciationLabel()->getString();
        if (expect[i] == "Msg_1") {
            EXPECT_TRUE(shown == "One" || shown == "Uno" || shown == "Eins") << shown;
        } else {
            // Msg_2 and Msg_3 hold one text each: never an index past it.
            EXPECT_EQ(shown, expect[i]);
        }
        stepSeconds(1.5f);
    }
}

TEST_F(WC_BoardTest, QuestRowsFoundSurviveARestartUntilTheLevelIsDone) {
    writeLevels({{"A,B,C,D,E", {"AB", "BC", "CD", "DE", "EA"}, {}}});
    open(eGameType_Play);
    for (const char* w : {"DE", "AB", "BC"}) {
        spellWord(board, w);
        stepSeconds(1.5f);
    }
    // One digit per found row, in the order found: DE is row 3, AB row 0, BC row 1.
    EXPECT_EQ(store()->getStringForKey("WC_CURRENT_LEVEL_STATUS_ENGLISH"), "301");
    // Reopened: those rows are found, their letters shown.
    runScene(nullptr);
    open(eGameType_Play);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{true, true, false, true, false}));
    EXPECT_TRUE(board->getAnswerGrid()->getRows()[3]->tiles[0]->isShown());
    EXPECT_FALSE(board->getAnswerGrid()->getRows()[2]->tiles[0]->isShown());
    spellWord(board, "CD");
    stepSeconds(1.5f);
    spellWord(board, "EA");
    settle();
    EXPECT_EQ(codes.back(), WC_AnswerGrid::kLevelComplete);
    // Getting the default back shows that the key is gone, not just left empty.
    EXPECT_EQ(store()->getStringForKey("WC_CURRENT_LEVEL_STATUS_ENGLISH", "none"), "none");
    // A damaged value marks only the rows it names.
    store()->setStringForKey("WC_CURRENT_LEVEL_STATUS_ENGLISH", "x9 4-4");
    runScene(nullptr);
    codes.clear();
    open(eGameType_Play);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(WC_BoardTest, TheLastWordOfAChallengeLevelTurnsTouchesOffThenEndsTheLevel) {
    writeLevels({{"C,A,T", {"CAT", "ACT"}, {}}});
    open(eGameType_Challenge);
    stepSeconds(1.f);
    codes.clear();
    spellWord(board, "ACT");
    // ACT is the second row but the first word found. With a row still open, the word is reported
    // without touches being turned off.
    EXPECT_EQ(codes, (std::vector<int>{WC_AnswerGrid::kWordFound}));
    stepSeconds(1.5f);
    EXPECT_EQ(codes.back(), WC_AnswerGrid::kTouchesOn);
    codes.clear();
    spellWord(board, "CAT");
    // Touches go off before the word is reported, so the order of the two codes matters here.
    EXPECT_EQ(codes, (std::vector<int>{WC_AnswerGrid::kTouchesOff, WC_AnswerGrid::kWordFound}));
    // 0.2 (n - 1) + 1.0 s for a row of three tiles.
    stepSeconds(1.3f);
    // For three tiles the wait is 0.2 * 2 + 1.0 = 1.4 s: 1.3 s is still too early, and 0.2 s more
    // is past it.
    EXPECT_EQ(codes.size(), 2u);
    stepSeconds(0.2f);
    EXPECT_EQ(codes.back(), WC_AnswerGrid::kLevelComplete);
    // Nothing is stored outside Quest.
    EXPECT_EQ(store()->getStringForKey("WC_CURRENT_LEVEL_STATUS_ENGLISH", "none"), "none");
}

TEST_F(WC_BoardTest, SevenRowsShareTheirFirstLinesInPairs) {
    writeLevels({{"A,B,C,D,E,F,G", {"AB", "CD", "ABC", "DEF", "ABCD", "ABCDE", "ABCDEF"}, {}}});
    open(eGameType_Play);
    WC_AnswerGrid* grid = board->getAnswerGrid();
    std::vector<int> lines;
    for (int r = 0; r < 7; ++r) lines.push_back(grid->getLineOfRow(r));
    EXPECT_EQ(lines, (std::vector<int>{0, 0, 1, 1, 2, 3, 4}));
    const auto& rows = grid->getRows();
    EXPECT_FLOAT_EQ(rows[0]->centreY, rows[1]->centreY);
    EXPECT_GT(rows[1]->centreY, rows[2]->centreY);
    // A pair of 2 (left) and 3 (right) units: tiles at -2.5 l, -1.5 l and 0.5 l, 1.5 l, 2.5 l.
    const float l = grid->getTileStep();
    EXPECT_NEAR(rows[2]->tiles[0]->getPositionX(), -3.f * l, 0.01f);  // 3 and 3: -3, -2, -1 | 1, 2, 3
    EXPECT_NEAR(rows[3]->tiles[0]->getPositionX(), 1.f * l, 0.01f);
    // A row alone on its line is centred: four tiles start at -(4 - 1) / 2 = -1.5 steps.
    EXPECT_NEAR(rows[4]->tiles[0]->getPositionX(), -1.5f * l, 0.01f);
    writeLevels({{"A,B,C,D,E,F,G", {"AB", "CD", "EF", "ABC", "BCD", "CDE", "DEF"}, {}}});
    levels()->reset();
    runScene(nullptr);
    open(eGameType_Play);
    const auto& pair = board->getAnswerGrid()->getRows();
    const float step = board->getAnswerGrid()->getTileStep();
    // A pair is centred as one run with an empty step between its halves: 2 + 1 + 3 = 6 steps, so
    // the first tile is at -(6 - 1) / 2 = -2.5 and the right half starts three steps later at 0.5.
    EXPECT_NEAR(pair[2]->tiles[0]->getPositionX(), -2.5f * step, 0.01f);
    EXPECT_NEAR(pair[2]->tiles[1]->getPositionX(), -1.5f * step, 0.01f);
    EXPECT_NEAR(pair[3]->tiles[0]->getPositionX(), 0.5f * step, 0.01f);
    EXPECT_NEAR(pair[3]->tiles[2]->getPositionX(), 2.5f * step, 0.01f);
}

TEST_F(WC_BoardTest, HintsRevealFromTheLeftOnTheLeastRevealedRows) {
    writeLevels({{"C,A,T,S", {"CAT", "SAT"}, {}}});
    open(eGameType_Challenge);
    WC_AnswerGrid* grid = board->getAnswerGrid();
    // Waits past the first check at 0.6 s, so that clearing the codes leaves only those the hints
    // cause.
    stepSeconds(1.f);
    codes.clear();
    EXPECT_TRUE(grid->showHint());
    EXPECT_TRUE(grid->showHint());
    // One letter each before either gets a second.
    EXPECT_EQ(grid->getRows()[0]->revealed, 1);
    EXPECT_EQ(grid->getRows()[1]->revealed, 1);
    EXPECT_TRUE(grid->getRows()[0]->tiles[0]->isShown());
    EXPECT_FALSE(grid->getRows()[0]->tiles[1]->isShown());
    // The two rows have six letters and two are shown, so four more hints finish both.
    for (int k = 0; k < 4; ++k) grid->showHint();
    EXPECT_TRUE(grid->isLevelCompleted());
    // Each row completed by a hint counts as found in Challenge.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), int(WC_AnswerGrid::kWordFound)), 2);
    // Accepts either code as the last one; the order of the two is not fixed for a row finished by
    // a hint.
    EXPECT_EQ(codes.back() == WC_AnswerGrid::kTouchesOff || codes.back() == WC_AnswerGrid::kWordFound, true);
    // Nothing left to reveal: the hint says so.
    EXPECT_FALSE(grid->hasUnfoundRow());
    EXPECT_FALSE(grid->showHint());
    // Rows finished by hints send kWordFound but do not raise this count.
    EXPECT_EQ(grid->getFoundCount(), 0);
    settle();
    EXPECT_EQ(codes.back(), WC_AnswerGrid::kLevelComplete);
}

TEST_F(WC_BoardTest, AStrokeStartedWithTouchesOffIsIgnoredWhole) {
    writeLevels({{"C,A,T", {"CAT", "ACT"}, {}}});
    open(eGameType_Play);
    board->setTouchEnabled(false);
    // The finger goes down while touches are off and then passes over C, A and T. Had the stroke
    // been picked up when touches came back, it could have found a row, so two unfound rows show
    // it was dropped.
    touchDown(letterAt(board, 0));
    board->setTouchEnabled(true);
    touchMove(letterAt(board, 1));
    touchMove(letterAt(board, 2));
    touchUp(letterAt(board, 2));
    stepFrames(1);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{false, false}));
    EXPECT_EQ(chosen(board), "");
}

TEST_F(WC_BoardTest, ARefreshOnTheSameLevelChangesNothing) {
    writeCatLevels(3);
    open(eGameType_Play);
    // Each game start of the same run counts one more attempt.
    auto starts = [this] { return wallet()->getAttemptCount(); };
    EXPECT_EQ(starts(), 1);
    spellWord(board, "CAT");
    // The level has not moved on, so this must neither count another attempt nor clear the row
    // just found.
    board->refresh();
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{true, false}));
    levels()->setNextQuestion();
    // The same call after moving to the next level does start over: a second attempt, the label
    // "2" and no rows found.
    board->refresh();
    EXPECT_EQ(starts(), 2);
    EXPECT_EQ(wallet()->currentLabel, "2");
    EXPECT_EQ(wallet()->currentGame, eGame_WordConnect);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{false, false}));
    EXPECT_EQ(board->getLevelId(), 2);
}

TEST_F(WC_BoardTest, TheMatchBoardSitsLowerAndSmaller) {
    writeCatLevels(8);
    // Stored before the board opens, because the fee is expected among the counters once the match
    // has started.
    store()->setIntegerForKey("BetEntryFee", 50);
    open(eGameType_Multiplayer);
    EXPECT_FLOAT_EQ(board->getAnswerGrid()->getPositionY(), 750.f);
    EXPECT_FLOAT_EQ(board->getAnswerGrid()->getScale(), 0.82f);
    // 0.45 of 1024 is 460.8, against the middle, 512, in the Quest board opened below.
    EXPECT_FLOAT_EQ(board->getBackground()->getPositionY(), 0.45f * 1024.f);
    EXPECT_NE(counters().find("50"), std::string::npos);
    runScene(nullptr);
    open(eGameType_Play);
    EXPECT_FLOAT_EQ(board->getAnswerGrid()->getPositionY(), 860.f);
    EXPECT_FLOAT_EQ(board->getBackground()->getPositionY(), 512.f);
}

}  // namespace
