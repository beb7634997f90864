#include <chrono>

#include "backend/SHA1.h"
#include "backend/TransactionController.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

using std::chrono::milliseconds;

// {\"a\":{\"a\": ... 1}} as it stands inside a JSON string.
std::string deepObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\\\"a\\\":";
    return text + "1" + std::string(depth, '}');
}

struct Outcome {
    int status;
    bool ok;
    std::string errorText;
    std::string key;
    std::vector<std::string> members;
};

class TransactionTest : public BackendTest {
protected:
    TransactionController* queue() { return TransactionController::sharedController(); }
    std::vector<Outcome> outcomes;

    TransactionMessageCallback recorder() {
        return [this](engine::Ref* ref) {
            auto* r = dynamic_cast<ResponsePayloadIterator*>(ref);
            ASSERT_NE(r, nullptr);
            Outcome o{r->status, r->ok, r->errorText, r->key, {}};
            for (auto it = r->membersBegin; it != r->membersEnd; ++it) o.members.push_back(it->name.GetString());
            outcomes.push_back(o);
        };
    }
    void send(const std::string& key, std::map<std::string, std::string> params = {}, int priority = 1,
              int attempts = 1, float delay = 1.f) {
        queue()->queueTransaction(server.url("/user/get"), std::move(params), "", key, recorder(),
                                  TransactionBinaryCallback(), priority, attempts, delay);
    }
    Outcome outcomeOf(Answer answer) {
        server.setAnswer("/user/get", std::move(answer));
        outcomes.clear();
        send("k");
        EXPECT_TRUE(pumpUntil([&] { return !outcomes.empty(); }));
        EXPECT_TRUE(settle());
        return outcomes.empty() ? Outcome{-100, false, "", "", {}} : outcomes[0];
    }
};

TEST_F(TransactionTest, EmptyParametersAreSignedToo) {
    EXPECT_EQ(TransactionController::buildFormBody({}), "&h=da39a3ee5e6b4b0d3255bfef95601890afd80709&nv=2");
}

TEST_F(TransactionTest, BodyIsInKeyOrderUnescapedAndSigned) {
    server.setAnswer("/user/get", Answer::json(R"({"returnCode":0,"payload":"{}"})"));
    send("t:player:get", {{"installOS", "android"}, {"duid", "a&b=c"}, {"client_version", "1.0"}});
    ASSERT_TRUE(server.waitForRequests(1));
    const std::string q = "client_version=1.0&duid=a&b=c&installOS=android";
    EXPECT_EQ(server.requests()[0].body, q + "&h=" + SHA1::hexDigest(q) + "&nv=2");
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_FALSE(server.requests()[0].hasHeader("Content-Type") &&
                 server.requests()[0].header("Content-Type") == "application/octet-stream");
    ASSERT_TRUE(settle());
}

TEST_F(TransactionTest, BinaryRequestIsSignedOverAllItsBytes) {
    server.setAnswer("/user/get", Answer::json(R"({"returnCode":0,"payload":"{}"})"));
    const std::string data("ab\0cd", 5);
    queue()->queueTransaction(server.url("/user/get"), {{"ignored", "x"}}, data, "bin", recorder(),
                              TransactionBinaryCallback(), 1, 1, 1.f);
    ASSERT_TRUE(server.waitForRequests(1));
    const auto request = server.requests()[0];
    EXPECT_EQ(request.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request.body, data + SHA1::hexDigest(data));
    ASSERT_TRUE(settle());
}

TEST_F(TransactionTest, StatusTable) {
    struct Case {
        Answer answer;
        int status;
        bool ok;
        std::size_t members;
    };
    const Case cases[] = {
        {Answer(404), 3, false, 0},
        {Answer(500, "<html>oops</html>"), 1, false, 0},
        {Answer::json(R"({"returnCode":12})", 500), 12, false, 0},
        {Answer(200, "not json"), 8, false, 0},
        {Answer::json("[1,2]"), 8, false, 0},
        {Answer::json(R"({"payload":"{}"})"), 8, false, 0},
        {Answer::json(R"({"returnCode":"0","payload":"{}"})"), 8, false, 0},
        {Answer::json(R"({"returnCode":4,"payload":"{}"})"), 4, false, 0},
        {Answer::json(R"({"returnCode":0})"), 6, false, 0},
        {Answer::json(R"({"returnCode":9})"), 6, false, 0},
        {Answer::json(R"({"returnCode":0,"payload":"{\"a\":1,\"b\":{}}"})"), 0, true, 2},
        {Answer::json(R"({"returnCode":9,"payload":"{\"a\":1}"})"), 9, false, 1},
        {Answer::json(R"({"returnCode":0,"payload":{"a":1}})"), 0, true, 0},
        {Answer::json(R"({"returnCode":0,"payload":"not json"})"), 0, true, 0},
        // A payload text nested far past any stack: refused, not recursed into.
        {Answer::json(R"({"returnCode":0,"payload":")" + std::string(1000000, '[') + R"("})"), 0, true, 0},
        {Answer::json(R"({"returnCode":0,"payload":")" + deepObjects(100000) + R"("})"), 0, true, 0},
        {Answer(302), -1, false, 0},
        {Answer(503), -1, false, 0},
        {Answer::close(), 7, false, 0},
        {Answer::raw("garbage\r\n\r\n"), 7, false, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        const Outcome o = outcomeOf(c.answer);
        EXPECT_EQ(o.status, c.status) << "case " << i;
        EXPECT_EQ(o.ok, c.ok) << "case " << i;
        EXPECT_EQ(o.members.size(), c.members) << "case " << i;
        EXPECT_EQ(o.key, "k") << "case " << i;
        ++i;
    }
    EXPECT_EQ(outcomeOf(Answer(500, "<html>oops</html>")).errorText, "<html>oops</html>");
}

TEST_F(TransactionTest, PriorityOrderNeverOvertakesTheRequestInFlight) {
    server.setAnswer("/user/get", Answer::json(R"({"returnCode":0,"payload":"{}"})").after(milliseconds(100)));
    send("flying", {}, 1);
    send("a", {}, 3);
    send("b", {}, 3);
    send("c", {}, 1);
    send("d", {}, 3);
    send("e", {}, 9);
    std::vector<std::string> order;
    for (Transaction* t = queue()->getHead(); t; t = t->next) order.push_back(t->key);
    EXPECT_EQ(order, (std::vector<std::string>{"flying", "e", "a", "b", "d", "c"}));
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 6; }, 20));
    std::vector<std::string> answered;
    for (const auto& o : outcomes) answered.push_back(o.key);
    EXPECT_EQ(answered, order);
    EXPECT_EQ(server.requestCount(), 6u);
    EXPECT_EQ(server.activeCount(), 0);
}

TEST_F(TransactionTest, FailedRequestIsRetriedWithDoublingDelays) {
    server.setAnswer("/user/get", Answer(500));
    send("retry", {}, 1, 3, 1.f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(queue()->queuedCount(), 0u);
    stepSeconds(1.9f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
    stepSeconds(0.2f);  // 2 s after the failure
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 2; }));
    stepSeconds(3.9f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 2u);
    stepSeconds(0.2f);  // 4 s after the second failure
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 3; }));
    stepSeconds(20.f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 3u);  // three attempts, then dropped
}

TEST_F(TransactionTest, RetryDelayIsCapped) {
    server.setAnswer("/user/get", Answer(404));
    send("cap", {}, 1, 2, 8.f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 1; }));
    stepSeconds(9.9f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
    stepSeconds(0.2f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 2; }));
}

TEST_F(TransactionTest, OneRetryPerKeyWaitsAtATime) {
    server.setAnswer("/user/get", Answer(404));
    send("same", {}, 1, 2, 1.f);
    send("same", {}, 1, 2, 1.f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 2; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(queue()->queuedCount(), 0u);
    // Both failed, but the second retry timer of the key is the pending one.
    stepSeconds(2.1f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 3; }));
    stepSeconds(20.f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(TransactionTest, CodeNineSeesThePayloadAndIsRetried) {
    server.queueAnswers("/user/get", {Answer::json(R"({"returnCode":9,"payload":"{\"x\":2}"})"),
                                      Answer::json(R"({"returnCode":0,"payload":"{}"})")});
    send("nine", {}, 1, 2, 0.5f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0].members, (std::vector<std::string>{"x"}));
    stepSeconds(1.1f);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 2; }));
    EXPECT_TRUE(outcomes[1].ok);
    stepSeconds(5.f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(TransactionTest, OutcomesArriveOnTheEngineThread) {
    server.setAnswer("/user/get", Answer::json(R"({"returnCode":0,"payload":"{}"})"));
    std::thread::id seen;
    queue()->queueTransaction(server.url("/user/get"), {}, "", "t", [&](engine::Ref*) { seen = std::this_thread::get_id(); },
                              TransactionBinaryCallback(), 1, 1, 1.f);
    ASSERT_TRUE(pumpUntil([&] { return seen != std::thread::id(); }));
    EXPECT_EQ(seen, std::this_thread::get_id());
}

TEST_F(TransactionTest, ResetDropsEverythingSafely) {
    server.setAnswer("/user/get", Answer(200, "{}").after(milliseconds(200)));
    send("a");
    send("b");
    TransactionController::reset();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(queue()->queuedCount(), 0u);
}

}  // namespace
}  // namespace backend_test
