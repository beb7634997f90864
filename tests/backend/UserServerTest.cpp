/*
 * Sends the wallet's player fetch to the fixture's test server and checks what the answer does to
 * the hint variant, the experiment table and the counter queue. An answer has to be set for a path
 * before the request goes out, and the traffic has to settle before any state is read. The fetch
 * tests rest on variant 2 being in force while nothing is stored, so 2 means no change and another
 * number means an update. Further tests cover the signed request body, the device fields and the
 * routing of answers to callbacks.
 */
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/SHA1.h"
#include "backend/UserConfiguration.h"
#include "backend/UserNetworkController.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

// The payload travels as a JSON string inside the outer JSON, so its quotes and backslashes are
// escaped: {"a":1} goes out as "{\"a\":1}". No other character is escaped, so a payload with a raw
// line break would make the whole answer invalid JSON.
std::string envelope(const std::string& payloadJson, int code = 0) {
    std::string escaped;
    for (char c : payloadJson) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return "{\"returnCode\":" + std::to_string(code) + ",\"payload\":\"" + escaped + "\"}";
}

class UserServerTest : public BackendTest {
protected:
    PlayerController* wallet() { return PlayerController::sharedController(); }
    UserConfiguration* config() { return UserConfiguration::getInstance(); }
    void fetchWith(const std::string& body) {
        server.setAnswer("/user/get", Answer::json(body));
        wallet()->fetchPlayerInternal("dev-1");
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after fetchWith still run and may fail as a consequence.
        ASSERT_TRUE(server.waitForRequests("/user/get", 1));
        ASSERT_TRUE(settle());
    }
    std::string counters() {
        ConfigurationController::setStatsServerAddress("");
        return stats()->serializeCounterQueue();
    }
};

TEST_F(UserServerTest, FetchBodyIsSignedInKeyOrder) {
    fetchWith(envelope("{}"));
    const std::string q = "client_version=&duid=dev-1&installOS=android";
    // The hash covers exactly the sorted key=value text in q. The nv field comes after the hash
    // and is not part of what is signed.
    EXPECT_EQ(server.requestsFor("/user/get")[0].body, q + "&h=" + SHA1::hexDigest(q) + "&nv=2");
}

TEST_F(UserServerTest, SameVariantChangesNothing) {
    fetchWith(envelope(R"({"experiments":{"zandri_hints_grant":2}})"));
    // The answer names the variant already in force, so not even the key may be written: a stored
    // 2 would be a change to the device's data.
    EXPECT_FALSE(engine::UserDefault::getInstance()->isValueForKey("HINT_EXPERIMENT_VERSION"));
    EXPECT_EQ(counters().find("exp_update"), std::string::npos);
}

TEST_F(UserServerTest, NewVariantIsStoredEnteredAndReported) {
    fetchWith(envelope(R"({"other":1,"experiments":{"zandri_hints_grant":3}})"));
    EXPECT_EQ(config()->getHintExperimentVersion(), 3);
    EXPECT_EQ(ExperimentController::sharedController()->getVariantForExperiment("zandri_hints_grant"), 3);
    EXPECT_EQ(me_eBonusHints, 1);
    const std::string c = counters();
    // In the expected record 3 is the new variant and 2 the one it replaces. The record is
    // streamed on failure so that the whole queue can be read.
    EXPECT_NE(c.find("|debug,3,exp_update,zandri_hints_grant,2,,,"), std::string::npos) << c;
}

TEST_F(UserServerTest, MissingVariantCountsAsZero) {
    fetchWith(envelope(R"({"experiments":{}})"));
    EXPECT_EQ(config()->getHintExperimentVersion(), 0);
    // The getter alone could not tell a stored 0 from an absent value, so the key itself is
    // checked to prove that the 0 was written.
    EXPECT_TRUE(engine::UserDefault::getInstance()->isValueForKey("HINT_EXPERIMENT_VERSION"));
}

// A variant member of the wrong type changes nothing and reports nothing;
// only a missing one means 0.
TEST_F(UserServerTest, WrongTypedVariantChangesNothing) {
    // Several of these would pass for a number after a careless conversion: 3.5 cuts to 3, true
    // becomes 1, and 4294967296 is 2^32, whose low 32 bits are 0.
    const char* const payloads[] = {
        R"({"experiments":{"zandri_hints_grant":"3"}})", R"({"experiments":{"zandri_hints_grant":3.5}})",
        R"({"experiments":{"zandri_hints_grant":null}})", R"({"experiments":{"zandri_hints_grant":[3]}})",
        R"({"experiments":{"zandri_hints_grant":true}})", R"({"experiments":{"zandri_hints_grant":4294967296}})",
    };
    // The table gets a known 2 first, so the lookup in the loop shows that the entry was left
    // alone rather than that it never existed.
    ExperimentController::sharedController()->addExperiment("zandri_hints_grant", 2);
    for (const char* payload : payloads) {
        fetchWith(envelope(payload));
        EXPECT_EQ(config()->getHintExperimentVersion(), 2) << payload;
        EXPECT_FALSE(engine::UserDefault::getInstance()->isValueForKey("HINT_EXPERIMENT_VERSION")) << payload;
        EXPECT_EQ(ExperimentController::sharedController()->getVariantForExperiment("zandri_hints_grant"), 2)
            << payload;
    }
    EXPECT_EQ(counters().find("exp_update"), std::string::npos);
}

// The 5 in these bodies differs from the current 2, so an answer applied by mistake would show in
// the getter.
TEST_F(UserServerTest, IgnoredAnswers) {
    const std::string bodies[] = {
        envelope(R"({"experiments":{"zandri_hints_grant":5}})", 9),  // code 9: not ok
        envelope(R"({"profile":{"zandri_hints_grant":5}})"),          // no experiments member
        envelope(R"({"experiments":[5]})"),                           // not an object
    };
    for (int i = 0; i < 3; ++i) {
        fetchWith(bodies[i]);
        EXPECT_EQ(config()->getHintExperimentVersion(), 2) << i;
    }
    // Code 9 is not retried: the fetch has a single attempt.
    stepSeconds(5.f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount("/user/get"), 3u);
}

TEST_F(UserServerTest, ErrorAnswersAreSilent) {
    // Four ways to fail: a server error, an unknown path, a good status with a body that is not
    // JSON, and a connection closed in place of an answer.
    const Answer answers[] = {Answer(500), Answer(404), Answer(200, "garbage"), Answer::close()};
    for (const Answer& a : answers) {
        server.setAnswer("/user/get", a);
        wallet()->fetchPlayerInternal("dev-1");
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(config()->getHintExperimentVersion(), 2);
    // Four fetches and four requests: none of these failures leads to a second attempt.
    EXPECT_EQ(server.requestCount("/user/get"), 4u);
}

TEST_F(UserServerTest, NoAddressNoFetch) {
    ConfigurationController::setUserServerAddress("");
    // With an empty address the call still returns true, so its result does not tell a caller that
    // a request went out.
    EXPECT_TRUE(wallet()->fetchPlayerInternal("dev-1"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(UserServerTest, SendMessageAddsOnlyMissingDeviceFields) {
    server.setAnswer("/x", Answer::json(envelope("{}")));
    UserNetworkController::getInstance()->sendMessage(server.url("/x"), {{"duid", "mine"}}, "k");
    UserNetworkController::getInstance()->sendMessage(server.url("/x"), {}, "k2");
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/x") == 2; }));
    ASSERT_TRUE(settle());
    const auto r = server.requestsFor("/x");
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // caller's own duid is kept here; the second message gave none and gets the device's, which is
    // empty in this fixture.
    EXPECT_EQ(r[0].body.rfind("client_version=&duid=mine&installOS=android&h=", 0), 0u);
    EXPECT_EQ(r[1].body.rfind("client_version=&duid=&installOS=android&h=", 0), 0u);
}

TEST_F(UserServerTest, CallbacksAreRoutedByKey) {
    server.setAnswer("/x", Answer::json(envelope("{}")));
    UserNetworkController* network = UserNetworkController::getInstance();
    int a = 0, b = 0;
    network->registerCallback("a", [&](engine::Ref*) { ++a; }, TransactionBinaryCallback());
    network->registerCallback("b", [&](engine::Ref*) { ++b; }, TransactionBinaryCallback());
    network->sendMessage(server.url("/x"), {}, "a");
    // No callback is registered under this key, so its answer must reach neither counter.
    network->sendMessage(server.url("/x"), {}, "nobody");
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/x") == 2; }));
    // The callbacks hold references to local counters, so the traffic has to end before the test
    // does.
    ASSERT_TRUE(settle());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(static_cast<bool>(network->removeCallback("b")));
    // The first removal hands back the callback and the second an empty one, which shows that the
    // entry is gone.
    EXPECT_FALSE(static_cast<bool>(network->removeCallback("b")));
}

// This base supplies device values, which is why the body below has a version and an id where the
// tests above see an empty version.
class UserServerJvmTest : public BackendJvmTest {};

// The launch step's fetch carries the device's own id and build version.
TEST_F(UserServerJvmTest, LaunchFetchCarriesTheDeviceValues) {
    server.setAnswer("/user/get", Answer::json(envelope("{}")));
    PlayerController::sharedController()->applicationDidFinishLaunching();
    ASSERT_TRUE(server.waitForRequests("/user/get", 1));
    ASSERT_TRUE(settle());
    const std::string q = "client_version=3.1.4&duid=dev42&installOS=android";
    EXPECT_EQ(server.requestsFor("/user/get")[0].body, q + "&h=" + SHA1::hexDigest(q) + "&nv=2");
    EXPECT_EQ(server.requestsFor("/user/get")[0].method, "POST");
}

}  // namespace
}  // namespace backend_test
