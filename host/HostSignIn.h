#pragma once
// The host program's accounts in place of the phone's: the games service's
// sign-in and sign-out, and the social network's login prompt. A sign-in the
// library asks for is answered a little later on the frame clock, as the
// Java side answers once the player has gone through the account sheet: the
// games service through the library's JNI entry points
// ("onPlayServicesLogInSuccess" and the others), the social network through
// the social facade's login result, with a test account behind it that has
// no friends and no requests yet.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HostBillingBridge.h"
#include "platform/FacebookCustomInterface.h"

class HostSignInBridge : public HostBillingBridge {
public:
    enum class SignIn {
        SUCCEED,  // the player signs in with the test account
        FAIL,     // the service refuses the sign-in
        CANCEL,   // the player closes the account sheet
    };
    // Seconds from the request to the service's answer.
    static constexpr float kSignInSeconds = 1.5f;
    static constexpr float kCancelSeconds = 0.5f;

    HostSignInBridge(bool printLive, Purchases purchases, SignIn signIn);

    void PlayServicesLogIn() override;
    void PlayServicesLogOut() override;
    void OnLogInSuccess() override;
    void OnLogInFailed() override;
    void OnLogOutSuccess() override;
    void OnLogOutFailed() override;
    void ShowloginPopUp(int kind) override;

    // What the last answered sign-in came to, for the host's report ("" until
    // one is answered).
    const std::string& lastSignInAnswer() const { return m_answered->last; }
    int signInsAnswered() const { return m_answered->count; }

    // The social network's test account once signed in: no friends to invite
    // or ask, no pending requests; a send reaches nobody.
    class TestAccount : public SocialService {
    public:
        bool isLoggedIn() override { return true; }
        void fetchFriends(FriendList, TextAnswer answer) override;
        void send(Send, const std::vector<std::string>&, const std::string&, const std::string&,
                  SendAnswer answer) override;
        void fetchPendingRequests(TextAnswer answer) override;
        void deleteRequest(const std::string&, std::function<void(bool)> answer) override;
    };

private:
    // The games service's state after its answer, raised as the Android
    // bridge raises it.
    void settle(bool signedIn, const char* event);
    // Runs `answer` once the account sheet would have been gone through.
    void answerLater(const char* what, std::function<void(bool)> answer);

    SignIn m_signIn;
    int m_iAsked = 0;
    struct Answered {
        std::string last;
        int count = 0;
    };
    std::shared_ptr<Answered> m_answered = std::make_shared<Answered>();
};
