// Shake to shuffle, the board's routing by round state and mode, and the
// interstitial spacing across midnight.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/base/Clock.h"
#include "engine/platform/Device.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Feeds acceleration readings to the board and compares snapshots of the tile positions to see
// whether a shuffle ran. The other tests build boards by hand to check which HUD gets a touch, set
// the clock to check the spacing of ads, and complete a level on an embedded board. The round
// state ties these together: shakes count only while playing, and a shuffle pauses the round until
// it is done.
class ShakeTest : public WordHuntTest {
protected:
    // Positions follow the order of the tile list, so index i means the same tile in two snapshots
    // only while that order stays as it is.
    std::vector<Vec2> tilePositions() const {
        std::vector<Vec2> out;
        for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) {
            out.push_back(t->getClueLetterSprite()->getPosition());
        }
        return out;
    }
    // Compares exactly, without tolerance, and needs b to be at least as long as a.
    static int moved(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
        return n;
    }
};

TEST_F(ShakeTest, AStrongReadingShufflesAndClearsTheNextOnlyUnlatches) {
    // Five answer letters and twenty spare ones fill the 5 x 5 grid; the odd total of 25 is what
    // leaves one tile without a partner.
    writePuzzleFile(1, {Puzzle{5, {"A,B,C,D,E"}, "F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y", "letters"}});
    writeQuestList({3});
    openQuest();
    tapLetter("A");
    const auto before = tilePositions();
    Device::injectAcceleration(0.0, 3.0, 0.0);
    // No frame has been stepped yet: the latch, the pause and the emptied answer all take effect
    // within the reading itself.
    EXPECT_TRUE(board()->isShakeLatched());
    EXPECT_EQ(state(), eGameState_Paused);
    EXPECT_FALSE(board()->getAnswerGrid()->HasContain());
    stepSeconds(0.6f);
    EXPECT_EQ(state(), eGameState_Playing);
    // 25 tiles: twelve pairs swap, one stays.
    EXPECT_EQ(moved(before, tilePositions()), 24);
    const auto afterFirst = tilePositions();
    // A strong reading in the negative direction counts too, but while latched it only releases
    // the latch, so the tiles must stay put.
    Device::injectAcceleration(-3.0, 0.0, 0.0);
    EXPECT_FALSE(board()->isShakeLatched());
    stepSeconds(0.6f);
    EXPECT_EQ(tilePositions(), afterFirst);
    // The latch is open again, so this reading shuffles. At 2.81 it lies just above the limit,
    // while the next test shows 2.7999999 to be too weak.
    Device::injectAcceleration(0.0, 0.0, 2.81);
    stepSeconds(0.6f);
    EXPECT_NE(tilePositions(), afterFirst);
    // The cells follow the sprites.
    ClueGrid* grid = board()->getClueGrid();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) EXPECT_EQ(grid->getTileAt(i, j)->getPositionIndex(), CPoint(i, j));
    }
}

TEST_F(ShakeTest, WeakReadingsPausedBoardsAndTheSwitchOffDoNothing) {
    writeStandardContent();
    openQuest();
    const auto before = tilePositions();
    // All three axes get the same value, whose combined length for 2.79 is about 4.83. The board
    // still ignores it, so each axis is measured by itself.
    for (double v : {2.79, -2.79, 2.7999999}) {
        Device::injectAcceleration(v, v, v);
        EXPECT_FALSE(board()->isShakeLatched()) << v;
    }
    me_bShake = false;
    Device::injectAcceleration(3.0, 0.0, 0.0);
    EXPECT_FALSE(board()->isShakeLatched());
    me_bShake = true;
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    Device::injectAcceleration(3.0, 0.0, 0.0);
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    Device::injectAcceleration(3.0, 0.0, 0.0);
    EXPECT_FALSE(board()->isShakeLatched());
    // Gives a shuffle time to run, so that unchanged positions really mean that none was started.
    stepSeconds(0.6f);
    EXPECT_EQ(tilePositions(), before);
}

TEST_F(ShakeTest, ChallengeAndMatchBoardsRouteTouchesByState) {
    writeStandardContent();
    Scene* scene = runScene();
    auto* layer = new GameLayer(false, std::function<void()>());
    layer->autorelease();
    scene->addChild(layer);
    auto* rush = new RushHudLayer();
    rush->autorelease();
    scene->addChild(rush);
    layer->setHudLayer(rush, 2);
    rush->setGameLayer(layer);
    EXPECT_EQ(me_eGameMode, 2);
    EXPECT_EQ(layer->getHudLayer(), nullptr);
    // Paused: the challenge HUD still gets the touch and its clock runs.
    tap(Vec2(384.f, 300.f));
    EXPECT_EQ(rush->getTouchCount(), 1);
    stepSeconds(0.5f);
    EXPECT_GT(rush->getClock(), 0.4f);

    auto* match = new MultiplayerHud();
    match->autorelease();
    scene->addChild(match);
    // Attaching the match HUD drops the challenge HUD from the board. Unlike that one, it gets
    // touches only while the round is playing, as the two taps below show.
    layer->setHudLayer(match, 3);
    EXPECT_EQ(layer->getRushHudLayer(), nullptr);
    tap(Vec2(384.f, 300.f));
    EXPECT_EQ(match->getTouchCount(), 0);
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    tap(Vec2(384.f, 300.f));
    EXPECT_EQ(match->getTouchCount(), 1);
}

TEST_F(ShakeTest, TheInterstitialSpacingSurvivesMidnight) {
    writeStandardContent();
    // The least gap in seconds between two ads. The last two cases bracket it: 299 is too soon and
    // 300 is enough.
    me_iAdsDisplayCount = 300;
    struct Case {
        int stored;      // seconds of the day of the last ad
        std::time_t now;  // UTC, the test's time zone
        bool shows;
    };
    const std::time_t midnight = 1710547200;  // Sat Mar 16 00:00:00 2024
    // Across midnight the gap is what was left of the old day plus the time into the new one:
    // 86400 - 86300 + 100 = 200. Plain subtraction would give 100 - 86300, a negative gap.
    const std::vector<Case> cases = {
        {86300, midnight + 100, false},  // 200 s across midnight
        {86300, midnight + 400, true},   // 500 s across midnight
        {36000, midnight - 86400 + 36000 + 299, false},
        {36000, midnight - 86400 + 36000 + 300, true},
    };
    for (const Case& c : cases) {
        Clock::setNow(c.now);
        store()->setIntegerForKey("LAUNCHADSTARTTIME", c.stored);
        openQuest();
        EXPECT_EQ(hud()->DidShowAd(), c.shows) << c.stored << " " << c.now;
    }
}

TEST_F(ShakeTest, AnEmbeddedBoardLeavesTheNextPuzzleToItsHost) {
    writeStandardContent();
    Scene* scene = runScene();
    auto* below = new GameLayer(false, std::function<void()>());
    below->autorelease();
    scene->addChild(below);
    auto* layer = new GameLayer(true, std::function<void()>());
    layer->autorelease();
    scene->addChild(layer);
    // Lowered first, so that finding it raised afterwards shows the completed level did it.
    me_bIsShutter = false;
    layer->OnLevelCompleted();
    EXPECT_TRUE(me_bIsShutter);
    // Gives a scene change the chance to happen before the running scene is compared.
    stepFrames(1);
    EXPECT_EQ(runningScene(), scene);
}

}  // namespace
}  // namespace wordhunt_test
