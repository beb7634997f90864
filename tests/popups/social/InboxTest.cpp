// The inbox as a player meets it: opened from the hub's inbox button,
// signed out with the platform's facade, and with a scripted social service
// that signs in and answers; rows accepted by touch, rewards by the
// request's type, each request paid once; the ways back to the hub.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/Director.h"
#include "engine/ui/ListView.h"
#include "hub/GamesVemba.h"
#include "popups/social/InboxScene.h"
#include "tests/popups/social/SocialScreenTest.h"
#include "tests/support/KillDriver.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using engine::test::findAll;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

class InboxTest : public SocialScreenTest {
protected:
    // The hub, then its inbox button; the inbox once its slide is over.
    InboxScene* openFromHub() {
        auto* hub = new GamesVemba(false);
        hub->autorelease();
        runScene(hub);
        stepFrames(2);
        // The hub's first-run popups are not what this is about.
        if (hub->getLayer()->getPopUpManager()->getPopUp() != nullptr) {
            hub->getLayer()->getPopUpManager()->PopUpTransitionAnimation(1);
            stepSeconds(1.f);
        }
        Node* button = findByName(hub, "InboxButton");
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        tap(engine::test::worldCenter(button));
        stepSeconds(0.5f);
        return dynamic_cast<InboxScene*>(director()->getRunningScene());
    }
    Scene* scene() const { return director()->getRunningScene(); }
    Node* named(const std::string& name) { return findByName(scene(), name); }
    std::vector<InboxObject*> rows() { return findAll<InboxObject>(scene()); }
    void accept(InboxObject* row) {
        tap(engine::test::worldCenter(findByName(row, "AcceptButton")));
        stepFrames(1);
    }
    // Requests in the service's shape.
    static std::string request(const std::string& id, const std::string& type, const std::string& from,
                               const std::string& message = "") {
        std::string out = R"({"id": ")" + id + R"(", "type": ")" + type + R"(", "from": {"id": ")" + from + R"("})";
        if (!message.empty()) out += R"(, "message": ")" + message + R"(")";
        return out + "}";
    }
    static std::string list(std::initializer_list<std::string> entries) {
        std::string out = "[";
        for (const std::string& e : entries) out += (out.size() > 1 ? "," : "") + e;
        return out + "]";
    }
    bool isHub() const { return dynamic_cast<GamesVemba*>(director()->getRunningScene()) != nullptr; }
};

TEST_F(InboxTest, OfflineTheHubStaysWithAToast) {
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    runScene(hub);
    stepFrames(2);
    if (hub->getLayer()->getPopUpManager()->getPopUp() != nullptr) {
        hub->getLayer()->getPopUpManager()->PopUpTransitionAnimation(1);
        stepSeconds(1.f);
    }
    bridge->setNetwork(false);
    tap(engine::test::worldCenter(findByName(hub, "InboxButton")));
    stepSeconds(0.5f);
    EXPECT_EQ(scene(), hub);
    EXPECT_EQ(toasts(), std::vector<std::string>{"No internet connection"});
}

TEST_F(InboxTest, SignedOutItAsksForASignInAndGoesBackEveryWay) {
    InboxScene* inbox = openFromHub();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(textOf(named("Title")), "Inbox");
    EXPECT_TRUE(named("InboxMessage")->isVisible());
    EXPECT_EQ(textOf(named("InboxMessage")), "Sign in to see your friends' requests");
    ASSERT_TRUE(named("SignInButton")->isVisible());
    tap(engine::test::worldCenter(named("SignInButton")));
    stepFrames(1);
    EXPECT_EQ(bridge->argsOf("ShowloginPopUp"), std::vector<std::vector<std::string>>{{"1"}});
    EXPECT_EQ(named("RequestList"), nullptr);

    // Other keys do nothing; the back key returns to a new hub.
    keyPress(EventKeyboard::KeyCode::KEY_SPACE);
    stepSeconds(0.5f);
    EXPECT_EQ(scene(), inbox);
    backKey();
    stepSeconds(0.5f);
    EXPECT_TRUE(isHub());
    EXPECT_FALSE(static_cast<GamesVemba*>(scene())->getLayer()->isOpenedFromSplash());

    // The back button does too.
    ASSERT_NE(openFromHub(), nullptr);
    tap(engine::test::worldCenter(named("BackButton")));
    stepSeconds(0.5f);
    EXPECT_TRUE(isHub());
}

TEST_F(InboxTest, LosingTheConnectionReturnsToTheHubOnce) {
    ASSERT_NE(openFromHub(), nullptr);
    // Offline at the tap: the sign-in waits for a connection, and the next
    // frame leaves once, with one toast, however many frames follow.
    bridge->setNetwork(false);
    tap(engine::test::worldCenter(named("SignInButton")));
    EXPECT_EQ(toasts(), std::vector<std::string>{"Checking internet..."});
    stepFrames(3);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Checking internet...", "No internet connection"}));
    stepSeconds(0.5f);
    EXPECT_TRUE(isHub());
    EXPECT_EQ(bridge->count("ShowloginPopUp"), 0);
}

TEST_F(InboxTest, RequestsShowByTheirTypeAndPayWhatTheirTypeIsWorthOnce) {
    auto* s = signedIn();
    s->pending = list({
        request("r1", "ask_for_hint", "u1", "Could you please send me a hint!"),
        request("r2", "invite", "u2", "Play Zandri with me!"),
        request("r3", "hint", "u3"),
        request("r4", "invite_accepted", "u4"),
        // Not to be shown: an unknown type, a message that claims a reward
        // its type does not give, odd shapes, ids that are not plain.
        request("r5", "gift", "u5", "Your friend has accepted your Invite!"),
        R"({"id": "r6", "from": {"id": "u6"}, "message": "Your friend has accepted your Invite!"})",
        R"({"id": 7, "type": "hint", "from": {"id": "u7"}})",
        R"({"id": "r8", "type": "hint", "from": "u8"})",
        request("r9/..", "hint", "u9"),
        request("r10", "hint", "../u10"),
        "12", "null",
    });
    ASSERT_NE(openFromHub(), nullptr);
    stepFrames(3);
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(me_iPendingRequestCount, 4);
    EXPECT_FALSE(named("InboxMessage")->isVisible());
    EXPECT_FALSE(named("SignInButton")->isVisible());
    std::vector<std::string> shown;
    for (InboxObject* r : rows()) shown.push_back(textOf(findByName(r, "RequestMessage")));
    EXPECT_EQ(shown, (std::vector<std::string>{"Could you please send me a hint!", "Play Zandri with me!",
                                               "Here is the hint you asked for!",
                                               "Your friend has accepted your Invite!"}));

    const int hints = wallet()->getHintCount();
    // Two quick taps: one answer.
    s->hold = true;
    accept(rows()[0]);
    accept(rows()[0]);
    EXPECT_TRUE(rows()[0]->isBusy());
    ASSERT_EQ(s->sent.size(), 1u);
    EXPECT_EQ(s->sent[0].kind, SocialService::Send::SendHint);
    EXPECT_EQ(s->sent[0].ids, std::vector<std::string>{"u1"});
    EXPECT_EQ(s->sent[0].title, "SEND HINT");
    EXPECT_EQ(s->sent[0].message, "Here is the hint you asked for!");
    s->hold = false;
    s->release();
    stepFrames(3);
    EXPECT_EQ(s->deleted, std::vector<std::string>{"r1"});
    EXPECT_EQ(wallet()->getHintCount(), hints + 1);
    EXPECT_EQ(events("FbAskAFriendAccepted").at(0)[17], "1");

    accept(rows()[1]);
    stepFrames(3);
    EXPECT_EQ(s->sent.at(1).message, "Your friend has accepted your Invite!");
    EXPECT_EQ(s->deleted.back(), "r2");
    EXPECT_EQ(wallet()->getHintCount(), hints + 1);

    accept(rows()[2]);
    stepFrames(3);
    EXPECT_EQ(s->sent.size(), 2u);
    EXPECT_EQ(s->deleted.back(), "r3");
    EXPECT_EQ(wallet()->getHintCount(), hints + 2);
    EXPECT_EQ(events("FbAskAFriendReceived").at(0)[17], "1");

    accept(rows()[3]);
    stepFrames(3);
    EXPECT_EQ(wallet()->getHintCount(), hints + 7);
    EXPECT_EQ(events("FbInviteConversion").at(0)[17], "5");
    EXPECT_EQ(me_iPendingRequestCount, 0);
    for (InboxObject* r : rows()) EXPECT_TRUE(r->isBusy());

    // The service reports the same requests again: they are paid already
    // and are not shown; the count never goes below zero.
    backKey();
    stepSeconds(0.5f);
    ASSERT_NE(openFromHub(), nullptr);
    stepFrames(3);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(me_iPendingRequestCount, 0);
    EXPECT_EQ(wallet()->getHintCount(), hints + 7);
}

TEST_F(InboxTest, AFailedHintSendMakesTheRowUsableAgainAndAnUnansweredDeletionKeepsItWaitingPaid) {
    auto* s = signedIn();
    s->pending = list({request("r1", "ask_for_hint", "u1"), request("r2", "hint", "u2")});
    s->sendHintOk = false;
    ASSERT_NE(openFromHub(), nullptr);
    stepFrames(3);
    ASSERT_EQ(rows().size(), 2u);
    accept(rows()[0]);
    stepFrames(2);
    EXPECT_FALSE(rows()[0]->isBusy());
    EXPECT_EQ(findByName(rows()[0], "AcceptButton")->getOpacity(), 255);
    s->sendHintOk = true;
    accept(rows()[0]);
    stepFrames(3);
    EXPECT_EQ(s->sent.size(), 2u);
    EXPECT_EQ(s->deleted, std::vector<std::string>{"r1"});
    // A deletion the service never answers: dimmed and waiting, the reward
    // paid once, before the deletion was asked for.
    const int hints = wallet()->getHintCount();
    s->deleteOk = false;
    accept(rows()[1]);
    stepFrames(3);
    EXPECT_TRUE(rows()[1]->isBusy());
    EXPECT_EQ(findByName(rows()[1], "AcceptButton")->getOpacity(), 50);
    EXPECT_EQ(wallet()->getHintCount(), hints + 1);
}

TEST_F(InboxTest, ARewardIsCommittedWithItsRedeemedIdBeforeTheDeletionIsAsked) {
    struct Case {
        const char* type;
        int hints;
    };
    const Case cases[] = {{"ask_for_hint", 1}, {"hint", 1}, {"invite_accepted", 5}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string id = "k" + std::to_string(++n);
        auto* s = signedIn();
        s->pending = list({request(id, c.type, "u1")});
        // The service never answers the deletion: the app is killed waiting.
        s->deleteOk = false;
        ASSERT_NE(openFromHub(), nullptr);
        stepFrames(3);
        ASSERT_EQ(rows().size(), 1u);
        const int hints = wallet()->getHintCount();
        accept(rows()[0]);
        stepFrames(2);  // a hint's send to the friend answered
        ASSERT_EQ(s->deleted, std::vector<std::string>{id});
        // What a kill now leaves: the hints and the id that says they were paid.
        EXPECT_EQ(engine::test::committedText("FreeHintCount"), std::to_string(hints + c.hints));
        EXPECT_NE(engine::test::committedText("INBOX_REDEEMED_REQUESTS").find(id), std::string::npos);
        // The next visit lists the request again: it is not shown nor paid
        // again, and its deletion is asked for once more.
        backKey();
        stepSeconds(0.5f);
        s = signedIn();
        s->pending = list({request(id, c.type, "u1")});
        ASSERT_NE(openFromHub(), nullptr);
        stepFrames(3);
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(s->deleted, std::vector<std::string>{id});
        EXPECT_EQ(wallet()->getHintCount(), hints + c.hints);
        backKey();
        stepSeconds(0.5f);
    }
}

TEST_F(InboxTest, SigningInOnTheScreenFetchesTheRequestsAndASecondSignInReplacesTheList) {
    auto* s = engine::test::ScriptedSocialService::install();
    s->pending = list({request("r1", "hint", "u1"), request("r2", "hint", "u2")});
    ASSERT_NE(openFromHub(), nullptr);
    EXPECT_TRUE(named("SignInButton")->isVisible());
    EXPECT_EQ(s->requestFetches, 0);
    s->signIn();
    stepFrames(3);
    EXPECT_FALSE(named("SignInButton")->isVisible());
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_FALSE(FacebookCustomInterface::getInstance()->m_bLoginCompleted);
    s->signIn();
    stepFrames(3);
    EXPECT_EQ(s->requestFetches, 2);
    EXPECT_EQ(findAll<ui::ListView>(scene()).size(), 1u);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(me_iPendingRequestCount, 2);
}

TEST_F(InboxTest, ALongInboxBuildsItsRowsOverFramesInTheAnswersOrder) {
    constexpr std::size_t kRequests = 400;
    auto* s = signedIn();
    std::string pending = "[";
    for (std::size_t i = 0; i < kRequests; ++i)
        pending += (i ? "," : "") + request("r" + std::to_string(i), "hint", "u" + std::to_string(i));
    s->pending = pending + "]";
    ASSERT_NE(openFromHub(), nullptr);
    std::size_t last = rows().size();
    // Half a second in, the answer is in but not all its rows are built.
    ASSERT_GT(last, 0u);
    ASSERT_LT(last, kRequests);
    EXPECT_EQ(me_iPendingRequestCount, static_cast<int>(kRequests));  // counted whole from the answer
    for (int frame = 0; frame < 100 && rows().size() < kRequests; ++frame) {
        stepFrames(1);
        const std::size_t now = rows().size();
        // A screenful at a time, never the whole inbox in one frame.
        EXPECT_LE(now - last, 8u) << "frame " << frame;
        last = now;
    }
    const auto* list = dynamic_cast<ui::ListView*>(named("RequestList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), kRequests);
    for (std::size_t i = 0; i < kRequests; ++i)
        EXPECT_EQ(static_cast<InboxObject*>(list->getItems()[i])->getRequestId(), "r" + std::to_string(i));
}

TEST_F(InboxTest, NoPendingRequestsSaysSo) {
    struct Case {
        const char* pending;
        bool saysNone;
    };
    // An empty list, or one of nothing to show, says so; a text that is no
    // list leaves the screen as it was (waiting, the message hidden).
    const Case cases[] = {{"[]", true},
                          {R"([{"id": "r1", "type": "gift", "from": {"id": "u1"}}, 3])", true},
                          {"{\"data\": []}", false},
                          {"[1,", false},
                          {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        auto* s = signedIn();
        s->pending = c.pending;
        me_iPendingRequestCount = 3;
        ASSERT_NE(openFromHub(), nullptr);
        stepFrames(3);
        EXPECT_TRUE(rows().empty());
        EXPECT_FALSE(named("SignInButton")->isVisible());
        EXPECT_EQ(named("InboxMessage")->isVisible(), c.saysNone);
        if (c.saysNone) {
            EXPECT_EQ(textOf(named("InboxMessage")), "No requests right now");
        }
        EXPECT_EQ(me_iPendingRequestCount, c.saysNone ? 0 : 3);
        backKey();
        stepSeconds(0.5f);
        ASSERT_TRUE(isHub());
    }
}

TEST_F(InboxTest, AFriendsPictureIsFetchedOnceAndKeptByTheirId) {
    engine::test::HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.setAnswer("/u1.png", {200, png(60, 60), "image/png"});
    auto* s = signedIn();
    s->pending = list({request("r1", "hint", "u1")});
    s->pictures = {{"u1", server.url("/u1.png")}};
    ASSERT_NE(openFromHub(), nullptr);
    stepFrames(3);
    settleDownloads();
    ASSERT_EQ(rows().size(), 1u);
    auto* picture = static_cast<Sprite*>(findByName(rows()[0], "FriendPicture"));
    EXPECT_EQ(picture->getResourceName(), FriendPictures::pathFor("u1"));
    EXPECT_FLOAT_EQ(picture->getScaleX() * 60.f, InboxObject::kPictureSide);
    backKey();
    stepSeconds(0.5f);
    ASSERT_NE(openFromHub(), nullptr);
    stepFrames(3);
    EXPECT_EQ(static_cast<Sprite*>(findByName(rows()[0], "FriendPicture"))->getResourceName(),
              FriendPictures::pathFor("u1"));
    EXPECT_EQ(server.requests().size(), 1u);
}

// --- SIGKILL at random points of redeeming requests -----------------------------------
//
// The child (this program again, running only the disabled InboxKillChild
// test) opens the inbox from the hub and accepts every row, again and again,
// while the driver adds requests between kills. The social service's own
// state lives in files of the directory: the requests it holds and the ids
// deleted from it (noted as the deletion is asked for, before any answer).
// After each kill the app starts again on the directory: every request the
// service deleted was paid, and the hints are the rewards of the requests
// paid, each once.

const char* const kInboxLog = "inbox.log";
const char* const kServiceRequests = "service_requests.txt";
const char* const kServiceDeleted = "service_deleted.txt";

// What a request of that type pays when it is redeemed.
int rewardOf(const std::string& type) {
    if (type == "invite_accepted") return 5;
    return type == "hint" || type == "ask_for_hint" ? 1 : 0;
}

// The service's requests ("id type" lines) and deleted ids.
std::vector<std::pair<std::string, std::string>> serviceRequests(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& line : engine::test::killLogLines(dir + kServiceRequests)) {
        std::istringstream fields(line);
        std::string id, type;
        if (fields >> id >> type) out.emplace_back(id, type);
    }
    return out;
}
std::set<std::string> serviceDeleted(const std::string& dir) {
    const std::vector<std::string> lines = engine::test::killLogLines(dir + kServiceDeleted);
    return std::set<std::string>(lines.begin(), lines.end());
}

class KeptSocialService : public engine::test::ScriptedSocialService {
public:
    explicit KeptSocialService(const std::string& dir) : m_deleted(dir + kServiceDeleted) {}
    void deleteRequest(const std::string& id, std::function<void(bool)> answer) override {
        m_deleted.line(id);
        // The service's round trip: a kill often comes while the deletion
        // is on its way.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ScriptedSocialService::deleteRequest(id, std::move(answer));
    }

private:
    engine::test::KillLog m_deleted;
};

class InboxKillChild : public InboxTest {};

TEST_F(InboxKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of InboxKillTest";
    const std::string dir = writablePath();
    engine::test::KillLog log(dir + kInboxLog);
    ASSERT_TRUE(log.isOpen());
    auto owned = std::make_unique<KeptSocialService>(dir);
    KeptSocialService* service = owned.get();
    FacebookCustomInterface::getInstance()->setService(std::move(owned));
    service->loggedIn = true;
    for (int visit = 0; visit < 2000; ++visit) {
        // What the service holds now.
        const std::set<std::string> deleted = serviceDeleted(dir);
        std::string pending = "[";
        for (const auto& r : serviceRequests(dir)) {
            if (deleted.count(r.first)) continue;
            pending += (pending.size() > 1 ? "," : "") + request(r.first, r.second, "u" + r.first.substr(1));
        }
        service->pending = pending + "]";
        ASSERT_NE(openFromHub(), nullptr);
        stepFrames(3);
        log.line("O " + std::to_string(rows().size()));
        for (InboxObject* row : rows()) {
            accept(row);
            stepFrames(3);
        }
        backKey();
        stepSeconds(0.5f);
    }
}

class InboxKillTest : public InboxTest {
protected:
    void relaunch() {
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
    }
    void addRequests(int from, int n) {
        std::ofstream out(writablePath() + kServiceRequests, std::ios::app);
        static const char* const types[] = {"hint", "invite_accepted", "ask_for_hint", "invite"};
        for (int i = from; i < from + n; ++i) out << "r" << i << " " << types[i % 4] << "\n";
    }
};

TEST_F(InboxKillTest, AKillAtAnyPointNeitherLosesARewardNorPaysItTwice) {
    const std::string dir = writablePath();
    const std::string log = dir + kInboxLog;
    const int startHints = wallet()->getHintCount();
    store()->flushNow();
    engine::resetAllServices();

    std::mt19937 random(4848);
    std::set<std::string> paid;  // every id seen redeemed after a kill
    int next = 1;
    int killed = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        addRequests(next, 3);
        next += 3;
        ::unlink(log.c_str());
        const pid_t pid = engine::test::spawnKillChild("InboxKillChild.DISABLED_Run", dir, round);
        ASSERT_GT(pid, 0);
        killed += engine::test::killAtRandomPoint(pid, log, random, 0, 1500000);

        relaunch();
        int owed = startHints;
        for (const auto& r : serviceRequests(dir)) {
            if (social::isRedeemed(r.first)) paid.insert(r.first);
            if (paid.count(r.first)) owed += rewardOf(r.second);
        }
        // A request with a reward is never deleted unpaid (one without has
        // nothing to keep).
        const std::set<std::string> deleted = serviceDeleted(dir);
        for (const auto& r : serviceRequests(dir)) {
            if (deleted.count(r.first) && rewardOf(r.second) > 0) {
                EXPECT_EQ(paid.count(r.first), 1u) << "round " << round << ": " << r.first << " deleted unpaid";
            }
        }
        EXPECT_EQ(wallet()->getHintCount(), owed) << "round " << round;
        engine::resetAllServices();
        if (HasFailure()) break;
    }
    relaunch();
    EXPECT_GT(killed, rounds / 2);
    EXPECT_FALSE(serviceDeleted(dir).empty());
}

}  // namespace
