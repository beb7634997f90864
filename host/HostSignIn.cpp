/*
 * Stands in for the account services on the host by scheduling made-up answers to sign-in
 * requests. A request first runs the base bridge's version, then answerLater waits on the engine
 * scheduler and passes on the outcome fixed at construction. Games-service answers leave through
 * the JNI entry points, while social ones go straight to the facade. The four result handlers
 * share settle, which stores the signed-in flag and raises the matching event.
 */
#include "host/HostSignIn.h"

#include <cstdio>
#include <utility>

#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "host/HostJvm.h"
#include "platform/JniEntryPoints.h"

namespace {

// The scheduler's key for the pending answers: they belong to no node and
// outlive whichever screen asked.
int s_accountTarget = 0;

void raise(const char* event) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

// As the Java side reports the games service's answer: through the exported
// entry point, on the engine's thread.
void report(void (*entry)(JNIEnv*, jobject), const char* what) {
    // Without a JNI environment the request gets no answer beyond this stderr line, although
    // answerLater has already counted it.
    std::string error;
    JNIEnv* env = hostjvm::env(error);
    if (env == nullptr) {
        std::fprintf(stderr, "zuze_host: the %s is not answered: %s\n", what, error.c_str());
        return;
    }
    entry(env, nullptr);
}

// A service's answer comes on a later frame, never inside the call.
void soon(std::function<void()> f) { engine::runOnEngineThread(std::move(f)); }

}  // namespace

HostSignInBridge::HostSignInBridge(bool printLive, Purchases purchases, SignIn signIn)
    : HostBillingBridge(printLive, purchases), m_signIn(signIn) {}


void HostSignInBridge::answerLater(const char* what, std::function<void(bool)> answer) {
    const bool succeeds = m_signIn == SignIn::SUCCEED;
    // A refusal takes as long as a success, 1.5 seconds; only a cancel is quicker, at 0.5.
    const float delay = m_signIn == SignIn::CANCEL ? kCancelSeconds : kSignInSeconds;
    const std::string said = std::string(what) + (succeeds                    ? ": signed in"
                                                  : m_signIn == SignIn::FAIL ? ": refused"
                                                                             : ": cancelled");
    // The timer fires once after the delay. It captures the shared record instead of the bridge,
    // so the tally stays valid if the bridge goes first. The counter gives each request its own
    // key ("signin1", "signin2"), keeping overlapping requests apart.
    engine::Director::getInstance()->getScheduler()->schedule(
        [answered = m_answered, succeeds, said, answer](float) {
            answered->last = said;
            ++answered->count;
            answer(succeeds);
        },
        &s_accountTarget, 0.f, 0, delay, false, "signin" + std::to_string(++m_iAsked));
}

void HostSignInBridge::PlayServicesLogIn() {
    HostBillingBridge::PlayServicesLogIn();
    answerLater("games service", [](bool ok) {
        report(ok ? Java_com_orvane_zandri_NativeCall_onPlayServicesLogInSuccess
                  : Java_com_orvane_zandri_NativeCall_onPlayServicesLogInFailed,
               "games-service sign-in");
    });
}

// Sign-out ignores the configured outcome and reports success even under FAIL or CANCEL; it is not
// counted among the answered sign-ins.
void HostSignInBridge::PlayServicesLogOut() {
    HostBillingBridge::PlayServicesLogOut();
    // Signing out needs no sheet: the service answers at once, on the next
    // frame.
    soon([] { report(Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutSuccess, "games-service sign-out"); });
}

void HostSignInBridge::settle(bool signedIn, const char* event) {
    // Set before the event is raised, so listeners that read the flag see the new state.
    m_bPlayServicesLoggedIn = signedIn;
    raise(event);
}

void HostSignInBridge::OnLogInSuccess() {
    HostBillingBridge::OnLogInSuccess();
    settle(true, "PlayServiceLogInSucceed");
}

void HostSignInBridge::OnLogInFailed() {
    HostBillingBridge::OnLogInFailed();
    // Passing the current flag back leaves the state as it was: a failed attempt does not sign out
    // a player already in.
    settle(m_bPlayServicesLoggedIn, "PlayServiceLogInFailed");
}

void HostSignInBridge::OnLogOutSuccess() {
    HostBillingBridge::OnLogOutSuccess();
    settle(false, "PlayServiceLogOutSucceed");
}

void HostSignInBridge::OnLogOutFailed() {
    HostBillingBridge::OnLogOutFailed();
    settle(m_bPlayServicesLoggedIn, "PlayServiceLogOutFailed");
}

void HostSignInBridge::ShowloginPopUp(int kind) {
    HostBillingBridge::ShowloginPopUp(kind);
    answerLater("social network", [](bool ok) {
        FacebookCustomInterface* facade = FacebookCustomInterface::getInstance();
        // The account goes in before onLogin reports, and an already logged-in service is kept.
        if (ok && !facade->_customisLoggedin()) facade->setService(std::make_unique<TestAccount>());
        // Refusal and cancel look the same here: false with one message.
        facade->onLogin(ok, ok ? "" : "The login was not completed");
    });
}

void HostSignInBridge::TestAccount::fetchFriends(FriendList, TextAnswer answer) {
    soon([answer] { answer(true, "{\"data\":[]}"); });
}

void HostSignInBridge::TestAccount::send(Send, const std::vector<std::string>&, const std::string&,
                                         const std::string&, SendAnswer answer) {
    // Reports failure with a zero count, whatever the recipients.
    soon([answer] { answer(false, 0); });
}

void HostSignInBridge::TestAccount::fetchPendingRequests(TextAnswer answer) {
    soon([answer] { answer(true, "[]"); });
}

void HostSignInBridge::TestAccount::deleteRequest(const std::string&, std::function<void(bool)> answer) {
    soon([answer] { answer(true); });
}
