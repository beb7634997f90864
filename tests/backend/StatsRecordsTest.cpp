#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

// Splits a section payload ("|line|line") into its lines.
std::vector<std::string> lines(const std::string& payload) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < payload.size()) {
        EXPECT_EQ(payload[pos], '|');
        const std::size_t next = payload.find('|', pos + 1);
        out.push_back(payload.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1));
        pos = next == std::string::npos ? payload.size() : next;
    }
    return out;
}

std::vector<std::string> fields(const std::string& line) { return split(line, ','); }

class StatsRecordsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // No server: records stay queued for inspection.
        ConfigurationController::setStatsServerAddress("");
    }
    std::string session() { return std::to_string(kFixedNow); }
};

TEST_F(StatsRecordsTest, CutAndCleanTable) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::string sixty(60, 'a');
    const std::string fifty(50, 'b');
    const Case cases[] = {
        {sixty, std::string(50, 'a')},
        {fifty, fifty},
        {std::string(45, 'c') + "a,b,c", std::string(45, 'c') + "abc"},  // 49 bytes, two commas: 47
        {"\n\r|,\"", ""},
        {"a&b=c", "abc"},  // no value may forge a form field
        {"50% + 1 ok", "50% + 1 ok"},
        {"हिंदी", "हिंदी"},
    };
    for (const Case& c : cases) {
        std::string text = StatsController::checkAndResizeStatVal(c.in, 50);
        StatsController::sanitizeStatVal(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
    // The cut counts bytes and comes before the clean-up.
    const std::string commas = std::string(48, 'x') + ",,yy";
    std::string cut = StatsController::checkAndResizeStatVal(commas, 50);
    EXPECT_EQ(StatsController::sanitizeStatVal(cut), std::string(48, 'x'));
}

TEST_F(StatsRecordsTest, CounterLineHasThirteenFields) {
    stats()->count("game_start", -5, "", "", "", "", "");
    const auto ls = lines(stats()->serializeCounterQueue());
    ASSERT_EQ(ls.size(), 1u);
    EXPECT_EQ(ls[0], "game_start,-5,,,,,," + std::to_string(kFixedNow) + ",,,,," + session());
    EXPECT_EQ(fields(ls[0]).size(), 13u);
}

TEST_F(StatsRecordsTest, CounterCutsEveryTextToFiftyBytes) {
    const std::string sixty(60, 'k');
    stats()->count(sixty, 1, sixty, "ph,y", "c\"l", "fa|m", "ge\nn");
    const auto f = fields(lines(stats()->serializeCounterQueue()).at(0));
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[0], std::string(50, 'k'));
    EXPECT_EQ(f[2], std::string(50, 'k'));
    EXPECT_EQ(f[3], "phy");
    EXPECT_EQ(f[4], "cl");
    EXPECT_EQ(f[5], "fam");
    EXPECT_EQ(f[6], "gen");
}

TEST_F(StatsRecordsTest, EconomyLineHasFourteenFieldsAndKeepsLongFamily2) {
    const std::string eighty(80, 'z');
    stats()->economy("zandri", 3000000000LL, "grant", "", "purchased", "0", eighty, eighty);
    const auto ls = lines(stats()->serializeEconomyQueue());
    ASSERT_EQ(ls.size(), 1u);
    const auto f = fields(ls[0]);
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[1], "3000000000");
    EXPECT_EQ(f[6], std::string(50, 'z'));  // genus is cut
    EXPECT_EQ(f[7], eighty);                // family2 is not
    EXPECT_EQ(f[8] + f[9] + f[10] + f[11], "");
    EXPECT_EQ(f[13], session());
}

TEST_F(StatsRecordsTest, TimeAndUserLines) {
    stats()->time("load", 1234567890123LL, "k", "p", "c", "f", std::string(60, 'g'));
    stats()->user("na,me", "va|lue");
    EXPECT_EQ(stats()->serializeTimeQueue(),
              "|load,1234567890123,k,p,c,f," + std::string(60, 'g') + "," + std::to_string(kFixedNow));
    EXPECT_EQ(stats()->serializeUserQueue(), "|name,value");
}

TEST_F(StatsRecordsTest, CapturingOffDropsAllButUserAndOpen) {
    stats()->disableStatsCapturing();
    stats()->count("a", 1, "", "", "", "", "");
    stats()->economy("b", 1, "", "", "", "", "", "");
    stats()->time("c", 1, "", "", "", "", "");
    stats()->visit("", "", "", "", "");
    stats()->user("d", "e");
    EXPECT_EQ(stats()->queuedRecordCount(), 1u);
    stats()->open("app_open", 0);
    EXPECT_FALSE(stats()->getPendingOpenStats().empty());
}

TEST_F(StatsRecordsTest, VisitDebugAndAppTracking) {
    stats()->visit("k", "p", "c", "f", "g");
    stats()->debug("k", "p", "c", "f", "g");
    stats()->sendOtherAppsTrackingData({"one", "two", "three"});
    stats()->sendOtherAppsTrackingData({});
    const auto ls = lines(stats()->serializeCounterQueue());
    ASSERT_EQ(ls.size(), 5u);
    EXPECT_EQ(fields(ls[0])[0] + fields(ls[0])[1], "visit1");
    EXPECT_EQ(fields(ls[1])[0], "debug");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fields(ls[2 + i])[0], "app_tracking");
        EXPECT_EQ(fields(ls[2 + i])[2], (std::vector<std::string>{"one", "two", "three"})[i]);
    }
}

TEST_F(StatsRecordsTest, SampledCountersKeepAboutNineInTen) {
    for (int i = 0; i < 2000; ++i) stats()->count_sample("s", 1, "", "", "", "", "");
    const std::size_t kept = lines(stats()->serializeCounterQueue()).size();
    EXPECT_GT(kept, 1700u);
    EXPECT_LT(kept, 1900u);
    stats()->perf("a", "b", "c", "d", "e");
    const auto perf = lines(stats()->serializeCounterQueue());
    if (!perf.empty()) {
        EXPECT_EQ(fields(perf[0])[0], "perf");
    }
}

TEST_F(StatsRecordsTest, OpenLineWithEmptyDeviceValues) {
    EXPECT_EQ(stats()->buildOpenLine("app_open", 0), ",android|,android,,,,,,,app_open,0,");
}

TEST_F(StatsRecordsTest, DauSourceIsFixedByTheFirstRealKingdom) {
    EXPECT_EQ(stats()->getDauSource(), "dau,0,others,,,,," + std::to_string(kFixedNow) + ",,,,,");
    stats()->setDauSource("hub", "a,b", "c", "d", "e");
    stats()->setDauSource("other", "x", "y", "z", "w");
    EXPECT_EQ(stats()->getDauSource(), "dau,0,hub,ab,c,d,e," + std::to_string(kFixedNow) + ",,,,,");
}

TEST_F(StatsRecordsTest, Suffix) {
    EXPECT_EQ(StatsController::getSuffix("abcde", 4), "");
    EXPECT_EQ(StatsController::getSuffix("abcde", 1), "cde");
    EXPECT_EQ(StatsController::getSuffix("abc", 7), "");
}

class StatsRecordsJvmTest : public BackendJvmTest {};

TEST_F(StatsRecordsJvmTest, DeviceValuesInRecordsAndOpenLine) {
    ConfigurationController::setStatsServerAddress("");
    stats()->count("n", 1, "k", "", "", "", "");
    EXPECT_EQ(stats()->serializeCounterQueue(),
              "|n,1,k,,,,," + std::to_string(kFixedNow) + ",,,,3.1.4,dev42" + std::to_string(kFixedNow));
    EXPECT_EQ(stats()->buildOpenLine("app_open", 0), "dev42,android|,android,,,,3.1.4,,,app_open,0,");
    EXPECT_EQ(StatsController::getStaticStatsPrefix(), "dev42,android");
}

}  // namespace
}  // namespace backend_test
