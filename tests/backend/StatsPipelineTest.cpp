#include <algorithm>
#include <chrono>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "engine/base/Clock.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

using std::chrono::milliseconds;

class StatsPipelineTest : public BackendTest {
protected:
    std::string T() const { return std::to_string(kFixedNow); }
    // Counter line of count(name, value, "", "", "", "", "") without device values.
    std::string counterLine(const std::string& name, int value) const {
        return name + "," + std::to_string(value) + ",,,,,," + T() + ",,,,," + T();
    }
    void counters(int n, const std::string& prefix = "c") {
        for (int i = 0; i < n; ++i) stats()->count(prefix + std::to_string(i), i, "", "", "", "", "");
    }
};

TEST_F(StatsPipelineTest, FiftiethRecordDispatchesAtOnce) {
    stats();
    counters(30);
    for (int i = 0; i < 10; ++i) stats()->economy("zandri", i, "", "", "", "", "", "");
    for (int i = 0; i < 5; ++i) stats()->user("u", std::to_string(i));
    for (int i = 0; i < 4; ++i) stats()->time("t", i, "", "", "", "", "");
    EXPECT_EQ(stats()->queuedRecordCount(), 49u);
    EXPECT_FALSE(stats()->isRequestInFlight());
    stats()->user("u", "last");
    EXPECT_TRUE(stats()->isRequestInFlight());
    EXPECT_EQ(stats()->queuedRecordCount(), 0u);
    ASSERT_TRUE(settle());
    const auto bodies = statsBodies();
    ASSERT_EQ(bodies.size(), 1u);
    const std::string& body = bodies[0];
    EXPECT_EQ(body.rfind("p=,android|" + counterLine("c0", 0) + "|", 0), 0u);
    const std::size_t e = body.find("&e=,android|zandri,0,");
    const std::size_t u = body.find("&u=,android|u,0|u,1|u,2|u,3|u,4|u,last");
    const std::size_t t = body.find("&t=,android|t,0,,,,,," + T() + "|t,1,");
    ASSERT_NE(e, std::string::npos);
    ASSERT_NE(u, std::string::npos);
    ASSERT_NE(t, std::string::npos);
    EXPECT_LT(e, u);
    EXPECT_LT(u, t);
    EXPECT_EQ(body.substr(body.size() - 5), "&nv=2");
    EXPECT_FALSE(stats()->isRequestInFlight());
}

TEST_F(StatsPipelineTest, FortyNineRecordsWait) {
    counters(49);
    EXPECT_FALSE(stats()->isRequestInFlight());
    stepFrames(5);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(StatsPipelineTest, SendNowDispatchesASingleRecord) {
    stats()->count("now", 7, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    EXPECT_EQ(statsBodies()[0], "p=,android|" + counterLine("now", 7) + "&nv=2");
}

TEST_F(StatsPipelineTest, EconomyOnlyBatchStartsWithItsSection) {
    stats()->economy("hints", -1, "using", "", "in_game", "0", "", "0", true);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    EXPECT_EQ(statsBodies()[0], "e=,android|hints,-1,using,,in_game,0,,0,,,,,," + T() + "&nv=2");
}

TEST_F(StatsPipelineTest, CounterAndTimeSections) {
    stats()->time("t", 5, "", "", "", "", "");
    stats()->count("c", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    EXPECT_EQ(statsBodies()[0],
              "p=,android|" + counterLine("c", 1) + "&t=,android|t,5,,,,,," + T() + "&nv=2");
}

TEST_F(StatsPipelineTest, FailedBatchTravelsAgainBehindNewLines) {
    server.queueAnswers("/stats/s", {Answer(500, "boom"), Answer(200, "ok"), Answer(200, "ok")});
    stats()->count("a", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stats()->getPendingCounterStats(), "|" + counterLine("a", 1));
    stats()->count("b", 2, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    stats()->count("c", 3, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    const auto bodies = statsBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1], "p=,android|" + counterLine("b", 2) + "|" + counterLine("a", 1) + "&nv=2");
    EXPECT_EQ(bodies[2], "p=,android|" + counterLine("c", 3) + "&nv=2");
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
}

TEST_F(StatsPipelineTest, PendingTextAloneMakesItsSection) {
    server.queueAnswers("/stats/s", {Answer(404)});
    stats()->count("c", 1, "", "", "", "", "");
    stats()->economy("e", 1, "", "", "", "", "", "");
    stats()->user("u", "v");
    stats()->time("t", 1, "", "", "", "", "");
    stats()->dispatchStatsFromMemory(false);
    ASSERT_TRUE(settle());
    const std::string first = statsBodies().at(0);
    // Nothing queued now: the next dispatch carries the four pending texts.
    EXPECT_TRUE(stats()->dispatchStatsFromMemory(false));
    ASSERT_TRUE(settle());
    EXPECT_EQ(statsBodies().at(1), first);
    EXPECT_FALSE(stats()->dispatchStatsFromMemory(false));  // all acknowledged
}

TEST_F(StatsPipelineTest, DispatchInFlightSchedulesOneRetry) {
    server.queueAnswers("/stats/s", {Answer(200, "ok").after(milliseconds(400))});
    stats()->count("a", 1, "", "", "", "", "", true);
    ASSERT_TRUE(server.waitForRequests(1));
    stats()->count("b", 1, "", "", "", "", "", true);
    stats()->count("c", 1, "", "", "", "", "", true);
    EXPECT_FALSE(stats()->dispatchStatsFromMemory(false));
    EXPECT_TRUE(stats()->isScheduled("dispatchStatsFromMemory"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
    // The one retry fires 2 s (of frames) after it was scheduled.
    stepSeconds(2.1f);
    ASSERT_TRUE(settle());
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(statsBodies()[1], "p=,android|" + counterLine("b", 1) + "|" + counterLine("c", 1) + "&nv=2");
    stepSeconds(3.f);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(StatsPipelineTest, PerFrameCheckRunsEveryThirtySeconds) {
    stats();
    stepFrames(1);
    const auto start = stats()->getLastDispatchTime();
    stats()->count("a", 1, "", "", "", "", "");
    engine::Clock::advance(29);
    stepFrames(1);
    EXPECT_EQ(server.requestCount(), 0u);
    engine::Clock::advance(1);
    stepFrames(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(stats()->getLastDispatchTime(), start + 30);
    // Nothing queued: the interval restarts and nothing is sent.
    engine::Clock::advance(30);
    stepFrames(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(stats()->getLastDispatchTime(), start + 60);
}

TEST_F(StatsPipelineTest, OpenRecordIsPostedAtOnce) {
    stats()->open("app_open", 0);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    EXPECT_EQ(statsBodies()[0], "o=,android|,android,,,,,,,app_open,0,&nv=2");
    EXPECT_EQ(stats()->getPendingOpenStats(), "");
}

// The open record and the error dump do not wait behind a batch whose
// answer is slow: they go out on the immediate path.
TEST_F(StatsPipelineTest, OpenRecordAndErrorDumpDoNotWaitBehindASlowBatch) {
    // The batch has no answer until both have arrived.
    server.setHandler("/stats/s", [g = gate](const engine::test::HttpTestServer::Request& r) {
        if (r.body.rfind("p=", 0) == 0) g->wait();
        return Answer(200, "ok");
    });
    stats()->count("a", 1, "", "", "", "", "", true);
    ASSERT_TRUE(server.waitForRequests(1));
    stats()->open("app_open", 0);
    writeFile("err_dump", "dump");
    stepFrames(1, 0.f);  // the first per-frame check posts the dump
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_TRUE(stats()->isRequestInFlight());
    gate->release();
    ASSERT_TRUE(settle());
    const auto bodies = statsBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0].rfind("p=", 0), 0u);
    EXPECT_EQ(stats()->getPendingOpenStats(), "");
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
    EXPECT_FALSE(fileExists("err_dump"));
}

// A server that refuses every batch: the unacknowledged text of a section
// stays bounded (the oldest lines go, and a record says how many), sending
// pauses after a few failures in a row, and a 200 ends the pause.
TEST_F(StatsPipelineTest, RefusingServerKeepsThePendingTextBoundedAndIsBackedOff) {
    server.setAnswer("/stats/s", Answer(400, "no"));
    const std::string wide(50, 'w');
    auto fifty = [&](int round) {
        for (int i = 0; i < 50; ++i)
            stats()->count("r" + std::to_string(round) + "_" + std::to_string(i), i, wide, wide, wide, wide, wide);
    };
    std::size_t largest = 0;
    for (int round = 0; round < 80; ++round) {
        engine::Clock::advance(StatsController::kMaxBackoffSeconds + 1.0);
        fifty(round);
        ASSERT_TRUE(settle());
        ASSERT_GE(server.requestCount(), static_cast<std::size_t>(round + 1)) << round;
        largest = std::max(largest, statsBodies().back().size());
        EXPECT_LE(stats()->getPendingCounterStats().size(), StatsController::kMaxPendingBytes);
    }
    // One batch's new lines on top of the capped pending text.
    EXPECT_LT(largest, StatsController::kMaxPendingBytes + 50 * 400);
    EXPECT_NE(statsBodies().back().find("|stats_lines_dropped,"), std::string::npos);
    // The newest lines are the ones kept.
    EXPECT_NE(stats()->getPendingCounterStats().find("|r79_0,"), std::string::npos);
    EXPECT_EQ(stats()->getPendingCounterStats().find("|r0_0,"), std::string::npos);

    // Backing off: no batch goes out before the pause is over, however many
    // records arrive; they are held within the bound.
    EXPECT_EQ(stats()->getFailedBatchCount(), static_cast<int>(server.requestCount()));
    ASSERT_GT(stats()->getBackoffUntil(), static_cast<std::int64_t>(engine::Clock::now()));
    const std::size_t sent = server.requestCount();
    for (int round = 0; round < 5; ++round) fifty(100 + round);
    stepSeconds(31.f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_LE(stats()->getPendingCounterStats().size(), StatsController::kMaxPendingBytes);

    // The server recovers: the next batch after the pause is acknowledged.
    server.setAnswer("/stats/s", Answer(200, "ok"));
    engine::Clock::advance(StatsController::kMaxBackoffSeconds + 1.0);
    stats()->count("last", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), sent + 1);
    EXPECT_NE(statsBodies().back().find("|r104_49,"), std::string::npos);
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
    EXPECT_EQ(stats()->getFailedBatchCount(), 0);
    EXPECT_EQ(stats()->getBackoffUntil(), 0);
}

// Three failures in a row start the pause; one 200 between failures
// starts the count again.
TEST_F(StatsPipelineTest, BackOffStartsAfterThreeFailuresInARow) {
    server.queueAnswers("/stats/s", {Answer(500), Answer(500), Answer(200, "ok"), Answer(500), Answer(500)});
    for (int i = 0; i < 5; ++i) {
        stats()->count("c" + std::to_string(i), i, "", "", "", "", "", true);
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(server.requestCount(), 5u);
    EXPECT_EQ(stats()->getBackoffUntil(), 0);
    server.setAnswer("/stats/s", Answer(500));
    stats()->count("third", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stats()->getFailedBatchCount(), 3);
    EXPECT_EQ(stats()->getBackoffUntil(),
              static_cast<std::int64_t>(engine::Clock::now()) + StatsController::kBackoffSeconds);
    stats()->count("held", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 6u);
    EXPECT_NE(stats()->getPendingCounterStats().find("|held,"), std::string::npos);
}

TEST_F(StatsPipelineTest, SecondOpenCarriesTheUnacknowledgedFirst) {
    server.queueAnswers("/stats/s", {Answer(500)});
    stats()->open("first", 1);
    ASSERT_TRUE(settle());
    stats()->open("second", 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(statsBodies().at(1),
              "o=,android|,android,,,,,,,second,2,,android|,android,,,,,,,first,1,&nv=2");
    EXPECT_EQ(stats()->getPendingOpenStats(), "");
}

TEST_F(StatsPipelineTest, OpenCompletionLeavesABatchInFlight) {
    // The open request is answered first while the batch is still on its way;
    // a second batch must not start before the first has its answer. The
    // batch's answer is held until the test lets it go, so the order does not
    // hang on how fast a loaded machine runs the two requests.
    server.setHandler("/stats/s", [g = gate](const engine::test::HttpTestServer::Request& r) {
        if (r.body.rfind("o=", 0) != 0) g->wait();
        return Answer(200, "ok");
    });
    stats()->open("app_open", 0);
    stats()->count("a", 1, "", "", "", "", "", true);
    EXPECT_TRUE(stats()->isRequestInFlight());
    ASSERT_TRUE(pumpUntil([&] { return stats()->getPendingOpenStats().empty(); }));
    EXPECT_TRUE(stats()->isRequestInFlight());
    stats()->count("b", 1, "", "", "", "", "", true);
    EXPECT_TRUE(stats()->isScheduled("dispatchStatsFromMemory"));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requestCount(), 2u);
    stepFrames(3, 0.f);
    EXPECT_TRUE(stats()->isRequestInFlight());
    EXPECT_EQ(server.requestCount(), 2u);
    gate->release();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(stats()->isRequestInFlight());
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
    // "b" went out with the retry, after the batch of "a" was answered.
    stepSeconds(2.1f);
    ASSERT_TRUE(settle());
    const auto bodies = statsBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2], "p=,android|" + counterLine("b", 1) + "&nv=2");
}

TEST_F(StatsPipelineTest, GarbageAndSilentAnswersKeepThePayload) {
    server.queueAnswers("/stats/s", {Answer::raw("\x01\x02 not http"), Answer::close(), Answer(200, "ok")});
    stats()->count("a", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    stats()->dispatchStatsFromMemory(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stats()->getPendingCounterStats(), "|" + counterLine("a", 1));
    stats()->dispatchStatsFromMemory(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
    EXPECT_EQ(statsBodies().size(), 3u);
}

TEST_F(StatsPipelineTest, NoAnswerAtAllKeepsThePayload) {
    // A server that takes the batch and never answers in time: the read
    // time-out ends the request with no status, and the batch travels again.
    // curl judges a stall on the speed of the last few seconds, the upload
    // included, so the answer has to be late by more than that.
    engine::HttpClient::getInstance()->setTimeoutForRead(1);
    server.queueAnswers("/stats/s", {Answer(200, "late").after(milliseconds(15000)), Answer(200, "ok")});
    stats()->count("a", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(stats()->isRequestInFlight());
    EXPECT_EQ(stats()->getPendingCounterStats(), "|" + counterLine("a", 1));
    stats()->dispatchStatsFromMemory(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
    EXPECT_EQ(statsBodies().size(), 2u);
}

TEST_F(StatsPipelineTest, WithoutAnAddressRecordsStayQueued) {
    ConfigurationController::setStatsServerAddress("");
    counters(60);
    stats()->open("app_open", 0);
    engine::Clock::advance(31);
    stepFrames(3);
    EXPECT_EQ(stats()->queuedRecordCount(), 60u);
    EXPECT_FALSE(stats()->isRequestInFlight());
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(stats()->getPendingOpenStats().empty());
}

TEST_F(StatsPipelineTest, AddressFromTheEnvironment) {
    ConfigurationController::setStatsServerAddress("");
    setenv("ZUZE_STATS_SERVER", (server.baseUrl() + "/").c_str(), 1);
    EXPECT_EQ(ConfigurationController::sharedController()->getStatsServerAddress(), server.baseUrl());
    stats()->count("env", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    unsetenv("ZUZE_STATS_SERVER");
    EXPECT_EQ(server.requestCount(), 1u);
    ConfigurationController::setStatsServerAddress("http://127.0.0.1:1/");
    EXPECT_EQ(ConfigurationController::sharedController()->getStatsServerAddress(), "http://127.0.0.1:1");
}

class StatsPipelineJvmTest : public BackendJvmTest {};

TEST_F(StatsPipelineJvmTest, ExactEconomyBodyWithDeviceValues) {
    stats()->economy("zandri", 25, "grant", "", "reward_video", "0", "", "150", true);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    const std::string T = std::to_string(kFixedNow);
    EXPECT_EQ(statsBodies()[0], "e=dev42,android|zandri,25,grant,,reward_video,0,,150,,,,,3.1.4,dev42" + T + "&nv=2");
}

}  // namespace
}  // namespace backend_test
