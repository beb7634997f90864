// 100,000 records through the pipeline to a loopback stats server that
// fails one request in five (answered 500, its body discarded): every record
// must arrive exactly once.

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "backend/StatsController.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

class StatsLoadTest : public BackendTest {};

TEST_F(StatsLoadTest, HundredThousandRecordsArriveExactlyOnce) {
    constexpr int kRecords = 100000;
    std::mutex mutex;
    std::unordered_map<std::string, int> arrived;
    std::atomic<int> requests{0};
    std::atomic<int> failed{0};
    std::atomic<long> malformed{0};

    server.setHandler("/stats/s", [&](const engine::test::HttpTestServer::Request& request) {
        // Counting comes before the branch, so requests 5, 10, 15 and so on fail. A failed body is
        // never parsed, so its records reach the map only if a later batch carries them again.
        if (++requests % 5 == 0) {
            ++failed;
            return Answer(500, "try later");
        }
        // Sections joined by "&": "p=" + prefix + "|line|line...", then "nv=2".
        std::lock_guard<std::mutex> lock(mutex);
        // Cut the body at each ampersand. For the last section end equals body.size(), so pos
        // moves one past the size and the loop stops.
        std::size_t pos = 0;
        const std::string& body = request.body;
        while (pos < body.size()) {
            std::size_t end = body.find('&', pos);
            if (end == std::string::npos) end = body.size();
            const std::string section = body.substr(pos, end - pos);
            if (section.compare(0, 2, "p=") == 0) {
                // The first bar ends the prefix, which is therefore never counted. With
                // "p=,android|A|B" the keys are A and then B; B has no bar after it and takes the
                // rest of the section.
                std::size_t bar = section.find('|');
                while (bar != std::string::npos) {
                    const std::size_t next = section.find('|', bar + 1);
                    ++arrived[section.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1)];
                    bar = next;
                }
            } else if (section != "nv=2") {
                ++malformed;
            }
            pos = end + 1;
        }
        return Answer(200, "ok");
    });

    StatsController* s = stats();
    for (int i = 0; i < kRecords; ++i) {
        s->count("load", i, "k", "", "", "", "");
        // Mostly batches of 50 (waiting for each answer), sometimes records
        // piling up behind a batch on its way.
        if (i % 50 == 49) {
            // At i = 49 the quotient is 0 and the test steps a single frame without waiting; at
            // 99, 149 and 199 it waits, and 249 (quotient 4) starts the cycle again.
            if ((i / 50) % 4 != 0)
                ASSERT_TRUE(pumpUntil([&] { return !s->isRequestInFlight(); }));
            else
                stepFrames(1, 0.f);
        }
    }
    // This counts distinct lines, so a record that arrives twice cannot hide one that is missing.
    const auto received = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return arrived.size();
    };
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Lines of a failed batch stay in the pending text with no new record to push them, so
            // dispatch again whenever no request is in flight.
            if (!s->isRequestInFlight() && (s->queuedRecordCount() > 0 || !s->getPendingCounterStats().empty()))
                s->dispatchStatsFromMemory(false);
            return received() == static_cast<std::size_t>(kRecords) && !s->isRequestInFlight() &&
                   s->getPendingCounterStats().empty();
        },
        50));

    // More than 300 failures need at least 1505 requests, which proves that the resend path really
    // ran.
    EXPECT_GT(failed.load(), 300);
    RecordProperty("requests", requests.load());
    RecordProperty("failed", failed.load());
    EXPECT_EQ(malformed.load(), 0);
    // Held to the end of the test; received() locks the same non-recursive mutex and must not be
    // called below.
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(arrived.size(), static_cast<std::size_t>(kRecords));
    const std::string T = std::to_string(kFixedNow);
    int duplicates = 0;
    for (int i = 0; i < kRecords; ++i) {
        auto it = arrived.find("load," + std::to_string(i) + ",k,,,,," + T + ",,,,," + T);
        ASSERT_NE(it, arrived.end()) << i;
        if (it->second != 1) ++duplicates;
    }
    EXPECT_EQ(duplicates, 0);
}

}  // namespace
}  // namespace backend_test
