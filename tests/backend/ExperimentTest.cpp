/*
 * Checks how experiment variants are chosen and stored, together with the gift box rolls and the
 * hint claim timer that build on them. Variants end up in two places: named experiments in the
 * table of ExperimentController, and the randomly bucketed ones in UserConfiguration, which the
 * tests read back after calling a set-up method on the wallet. The random set-ups are tested
 * twice, first for the set of variants they can produce, then draw by draw against a model seeded
 * the same way. The last test runs on a different fixture, because it counts calls that arrive on
 * the Java side.
 */
#include <functional>
#include <map>
#include <set>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

class ExperimentTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ConfigurationController::setStatsServerAddress("");
    }
    // Both helpers ask for the shared instance on every use instead of keeping a pointer, so a
    // test can go on calling table() after ExperimentController::reset().
    ExperimentController* table() { return ExperimentController::sharedController(); }
    PlayerController* wallet() { return PlayerController::sharedController(); }
};

TEST_F(ExperimentTest, UnknownNameReadsZeroAndIsNotAdded) {
    EXPECT_EQ(table()->getVariantForExperiment("nope"), 0);
    EXPECT_FALSE(table()->hasExperiment("nope"));
    table()->addExperiment("x", 2);
    // A second add under the same name replaces the variant: 2 becomes 3.
    table()->addExperiment("x", 3);
    EXPECT_EQ(table()->getVariantForExperiment("x"), 3);
    EXPECT_TRUE(table()->isInExperiment("x"));
    EXPECT_TRUE(table()->isInExperimentVariant("x", 3));
    ExperimentController::reset();
    EXPECT_EQ(table()->getVariantForExperiment("x"), 0);
}

TEST_F(ExperimentTest, NewContentNames) {
    // Ids 1 and 11 lie just outside the named range 2 to 10, so both of its ends are probed.
    const std::pair<int, const char*> cases[] = {{1, ""},         {2, "history"},  {3, "competitive_exams"},
                                                 {4, "general_knowledge"},        {5, "movies"},
                                                 {6, "cricket"},  {7, "literature"}, {8, "current_affairs"},
                                                 {9, "math"},     {10, "new_games"}, {11, ""}};
    for (const auto& c : cases) EXPECT_EQ(PlayerController::getNewContentExperimentGameNameById(c.first), c.second);
    wallet()->applicationDidFinishLaunching();
    EXPECT_EQ(wallet()->getNewContentExperimentGameName(), "");
}

TEST_F(ExperimentTest, GiftBoxRollTable) {
    EXPECT_EQ(PlayerController::getRewardForRoll(0), 2);
    // Rolls 0 and 70 give the same reward while 18 and 60 between them give others, so the rolls
    // of one reward need not be adjacent.
    EXPECT_EQ(PlayerController::getRewardForRoll(70), 2);
    EXPECT_EQ(PlayerController::getRewardForRoll(18), 2000);
    EXPECT_EQ(PlayerController::getRewardForRoll(60), 300);   // position 5
    EXPECT_EQ(PlayerController::getRewardForRoll(88), 800);   // position 50
    // The chances of the whole table over r = 0..99.
    std::map<int, int> chances;
    for (int r = 0; r < 100; ++r) ++chances[PlayerController::getRewardForRoll(r)];
    // The counts add up to 100, one per roll, so each reads directly as a percentage. Comparing
    // whole maps also fails on a reward that is not listed here.
    const std::map<int, int> expected = {{2, 6},   {300, 5},  {3, 10},  {500, 10}, {5, 20},
                                         {800, 19}, {6, 10}, {1000, 10}, {10, 5},  {2000, 5}};
    EXPECT_EQ(chances, expected);
    // Only membership is checked for the random draws, not frequency, so the result does not
    // depend on the generator's state.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(expected.count(wallet()->getRewardVideoProbablity()), 1u);
}

TEST_F(ExperimentTest, OnlineDauOfflineKeepsTheStoredVariant) {
    wallet()->setOnlineDAUPopupExperiment(1);
    EXPECT_EQ(table()->getVariantForExperiment("zandri_online_DAU_popup"), 0);
    // Offline, the queued record carries the stored variant 0, not the requested 1.
    EXPECT_NE(stats()->serializeCounterQueue().find("|live_experiment,1,zandri_online_DAU_popup,0,"),
              std::string::npos);
    bridge()->m_bNetworkAvailable = true;
    wallet()->setOnlineDAUPopupExperiment(1);
    EXPECT_EQ(table()->getVariantForExperiment("zandri_online_DAU_popup"), 1);
    EXPECT_EQ(UserConfiguration::getInstance()->getOnlineDAUPopupVariant(), 1);
}

TEST_F(ExperimentTest, GreedyGameVariantFollowsThePercentage) {
    // 100 and -1 are values with a single expected outcome. The second call also shows that a
    // stored 1 is taken back to 0.
    wallet()->setGreedyGameAdExperiment(100);
    EXPECT_EQ(table()->getVariantForExperiment("zandri_greedy_game"), 1);
    wallet()->setGreedyGameAdExperiment(-1);
    EXPECT_EQ(table()->getVariantForExperiment("zandri_greedy_game"), 0);
}

TEST_F(ExperimentTest, RandomBucketsStoreOnlyTheirVariants) {
    std::set<int> dice, curve, share, content, background;
    // The narrowest buckets are about 8.33 wide out of 100, so 400 independent draws miss a given
    // one with a chance of roughly 0.9167^400, far below one in a billion.
    for (int i = 0; i < 400; ++i) {
        wallet()->setRandomDiceExperiment();
        dice.insert(UserConfiguration::getInstance()->getRandomDiceExperimentVersion());
        wallet()->setDifficultyCurveExperiment();
        curve.insert(UserConfiguration::getInstance()->getDifficultyCurveExperimentVersion());
        wallet()->setLobbyShareRewardExperiment();
        share.insert(UserConfiguration::getInstance()->getLobbyShareRewardExperimentVersion());
        wallet()->setNewGameContentExperiment();
        content.insert(UserConfiguration::getInstance()->getNewGameContentExperimentVersion());
        wallet()->setWHBackgroundExperiment();
        background.insert(UserConfiguration::getInstance()->getWHBackgroundVariant());
    }
    EXPECT_EQ(dice, (std::set<int>{0, 1, 2}));
    // The curve skips variant 2: its third bucket stores 3.
    EXPECT_EQ(curve, (std::set<int>{0, 1, 3}));
    EXPECT_EQ(share, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(content.size(), 11u);
    EXPECT_EQ(background, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("GAME_ZANDRI_BG_POPUP_TIME", ""),
              engine::Clock::ctimeText(kFixedNow));
    // These set-ups write to UserConfiguration only; none of them may add a named experiment.
    EXPECT_TRUE(table()->getExperiments().empty());
}

// Each set-up draws one uniform float u of the shared generator and buckets
// x = 100 * u; the same seed must give the bucket of that same draw.
TEST_F(ExperimentTest, RandomBucketsFollowOneFloatDrawOfTheSharedGenerator) {
    UserConfiguration* c = UserConfiguration::getInstance();
    // One set-up under test: setUp runs it, stored reads its result back, and bucket is the test's
    // own model of the result for x. The gift box returns its reward instead of storing it, so its
    // case borrows the hint count as storage.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<int()> stored;
        std::function<int(double)> bucket;
    };
    const Case cases[] = {
        {"dice", [&] { wallet()->setRandomDiceExperiment(); }, [&] { return c->getRandomDiceExperimentVersion(); },
         [](double x) { return x < 20 ? 0 : x < 60 ? 1 : 2; }},
        {"curve", [&] { wallet()->setDifficultyCurveExperiment(); },
         [&] { return c->getDifficultyCurveExperimentVersion(); }, [](double x) { return x < 20 ? 0 : x < 60 ? 1 : 3; }},
        {"economy", [&] { wallet()->setRegulateEconomyExperiment(); },
         [&] { return c->getRegulateEconomyExperimentVersion(); }, [](double x) { return x < 20 ? 0 : x < 60 ? 1 : 2; }},
        {"progress", [&] { wallet()->setRewardVideoProgressBarExperiment(); },
         [&] { return c->getRewardVideoProgressBarExperimentVersion(); },
         [](double x) { return x < 25 ? 0 : x < 50 ? 1 : 3; }},
        {"share", [&] { wallet()->setLobbyShareRewardExperiment(); },
         [&] { return c->getLobbyShareRewardExperimentVersion(); },
         [](double x) { return x < 25 ? 0 : x < 50 ? 1 : x < 75 ? 2 : 3; }},
        {"content", [&] { wallet()->setNewGameContentExperiment(); },
         [&] { return c->getNewGameContentExperimentVersion(); },
         [](double x) {
             // Ten upper bounds make eleven buckets, and a value equal to a bound belongs to the
             // next one. For x = 50 the scan passes 49.98 and stops at 58.31, giving 6; from 83.3
             // up it runs out of bounds and gives 10.
             const double bounds[] = {8.33, 16.66, 24.99, 33.32, 41.65, 49.98, 58.31, 66.64, 74.97, 83.3};
             int v = 0;
             while (v < 10 && !(x < bounds[v])) ++v;
             return v;
         }},
        {"background", [&] { wallet()->setWHBackgroundExperiment(); }, [&] { return c->getWHBackgroundVariant(); },
         [](double x) { return x < 60 ? 0 : x < 80 ? 1 : 2; }},
        {"gift box", [&] { c->setHintCount(wallet()->getRewardVideoProbablity()); }, [&] { return c->getHintCount(); },
         [](double x) { return PlayerController::getRewardForRoll(static_cast<int>(x)); }},
    };
    std::map<std::string, std::set<int>> seen;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        for (const Case& k : cases) {
            engine::Random::seed(seed);
            const double x = 100.0 * static_cast<double>(engine::Random::random01());
            // Reading x used up the first draw. Without seeding again the set-up would get the
            // second draw and the model would describe another number.
            engine::Random::seed(seed);
            // Cleared before every case, since a time left by an earlier seed would make the
            // presence check below pass or fail for the wrong reason.
            engine::UserDefault::getInstance()->deleteValueForKey("GAME_ZANDRI_BG_POPUP_TIME");
            k.setUp();
            EXPECT_EQ(k.stored(), k.bucket(x)) << k.name << " seed " << seed;
            seen[k.name].insert(k.stored());
            // Converted to std::string because comparing two char pointers would compare
            // addresses.
            if (std::string(k.name) == "background") {
                EXPECT_EQ(engine::UserDefault::getInstance()->isValueForKey("GAME_ZANDRI_BG_POPUP_TIME"),
                          k.stored() == 2)
                    << seed;
            }
        }
    }
    // Shows that the 60 seeds reached every bucket, so the comparisons above covered each branch.
    EXPECT_EQ(seen["economy"], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(seen["progress"], (std::set<int>{0, 1, 3}));
    EXPECT_TRUE(table()->getExperiments().empty());
}

TEST_F(ExperimentTest, ClaimTimer) {
    HintExperimentController* hint = HintExperimentController::sharedController();
    EXPECT_DOUBLE_EQ(hint->getDifferenceBetweenCurrenAndStarttime(), 0.0);
    EXPECT_FALSE(hint->getHintClaimStatus());
    // The clock text holds whole seconds, so a start 90 seconds before the fixed time reads back
    // as exactly 90.
    engine::UserDefault::getInstance()->setStringForKey("CLAIM_START_TIME", engine::Clock::ctimeText(kFixedNow - 90));
    EXPECT_DOUBLE_EQ(hint->getDifferenceBetweenCurrenAndStarttime(), 90.0);
    // With 90 seconds elapsed, a delay of 60 has passed and one of 120 has not.
    me_efClaimTimeDelay = 60.f;
    EXPECT_TRUE(hint->getHintClaimStatus());
    me_efClaimTimeDelay = 120.f;
    EXPECT_FALSE(hint->getHintClaimStatus());
    // Text that does not parse counts as no elapsed time, like a missing start.
    engine::UserDefault::getInstance()->setStringForKey("CLAIM_START_TIME", "not a time");
    EXPECT_DOUBLE_EQ(hint->getDifferenceBetweenCurrenAndStarttime(), 0.0);
}

// The variant given at launch used to be dropped, so no variant ever asked
// for the hint notification (or the hub's claim popup): 2 and 3 do.
class HintExperimentJvmTest : public BackendJvmTest {
protected:
    using Jvm = engine::test::Jvm;
};

TEST_F(HintExperimentJvmTest, HintNotificationFollowsTheVariantGivenAtLaunch) {
    HintExperimentController* hint = HintExperimentController::sharedController();
    EXPECT_EQ(hint->getHintExperimentVariant(), 0);
    EXPECT_FALSE(hint->isLocalNotificationRequaired());
    // Variant 4 makes sure the rule is not simply "2 or more", and coming after 3 it shows that
    // initialise can switch the notification off again.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        hint->initialise(c.first);
        EXPECT_EQ(hint->getHintExperimentVariant(), c.first);
        EXPECT_EQ(hint->isLocalNotificationRequaired(), c.second);
        // Both totals keep growing through the loop, so each variant is judged by the difference
        // from here.
        const std::size_t queued = stats()->queuedRecordCount();
        const int asked = Jvm::callCount("registerHintNotification");
        // Called for every variant on purpose: the method itself must hold back for 0, 1 and 4,
        // sending neither a record nor a Java call.
        hint->registerLocalNotification();
        EXPECT_EQ(stats()->queuedRecordCount() - queued, c.second ? 1u : 0u);
        EXPECT_EQ(Jvm::callCount("registerHintNotification") - asked, c.second ? 1 : 0);
    }
}

}  // namespace
}  // namespace backend_test
