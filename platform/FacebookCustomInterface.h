#pragma once
// The facade of the social features (login, friend lists for invites and
// hint requests, asking for and sending hints, pending requests, sharing).
// This platform has no social service behind it: the login state is always
// false, every list is empty, and no callback is ever called, so the social
// screens show their signed-out and empty states. The invite dialog and the
// login prompt go through the bridge instead.
//
// With a service put behind it (tests script one), the facade keeps the
// lists and the pending requests the service answers and calls the screen's
// callback on the engine thread. Every callback a screen hands over waits in
// one table until its answer comes; setCallBackToNull empties the table, so
// an answer for a screen that has closed calls nothing.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Singleton.h"

// A social service behind the facade. This platform has none; tests install
// a scripted one so that the signed-in paths run. Answers may come later, on
// the engine thread, or never.
class SocialService {
public:
    enum class FriendList { Invitable, Requestable };
    enum class Send { Invite, AskForHint, SendHint };
    // ok and the answer's text (a friend list or the pending requests).
    using TextAnswer = std::function<void(bool, const std::string&)>;
    // ok and how many friends the send reached.
    using SendAnswer = std::function<void(bool, int)>;

    virtual ~SocialService() = default;
    virtual bool isLoggedIn() = 0;
    virtual void fetchFriends(FriendList, TextAnswer) {}
    virtual void send(Send, const std::vector<std::string>& /*friendIds*/, const std::string& /*title*/,
                      const std::string& /*message*/, SendAnswer) {}
    virtual void fetchPendingRequests(TextAnswer) {}
    virtual void deleteRequest(const std::string& /*requestId*/, std::function<void(bool)>) {}
    virtual std::string pictureUrlOf(const std::string& /*friendId*/) { return std::string(); }
};

// Created on first use, never destroyed.
class FacebookCustomInterface
    : public engine::Singleton<FacebookCustomInterface, engine::resetOrder::kGame> {
public:
    using Callback = std::function<void()>;

    bool _customisLoggedin();  // false without a service
    // Puts a service behind the facade (none: the signed-out stub again).
    void setService(std::unique_ptr<SocialService> service);
    // The service reports a completed sign-in (raises m_bLoginCompleted).
    void onServiceSignedIn() { m_bLoginCompleted = true; }
    void doLogin();
    void setHintsmessages(const std::string& a, const std::string& b);
    void getInvitableFriends(const Callback& callback, int a, int b);
    void isPendingRequestFecthed(const Callback& callback);
    void onFetchRequest();
    void getRequestableFriends(const Callback& callback, int a, int b);
    void askForHint(const Callback& done, const Callback& failed,
                    const std::vector<std::string>& friendIds, const std::string& a,
                    const std::string& b);
    void sendHint(const Callback& done, const Callback& failed,
                  const std::vector<std::string>& friendIds, const std::string& a,
                  const std::string& b);
    void inviteFriend(const Callback& done, const Callback& failed,
                      const std::vector<std::string>& friendIds, const std::string& a,
                      const std::string& b, const std::vector<std::string>& texts);
    void getPendingRequests(const Callback& callback);
    void deleteRequest(const Callback& callback, const std::string& request);
    void getUserInfo(int which);
    void requestPermissions();
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& ids);
    // The service's answer to a login: a completed one, with a service
    // behind the facade that reports the player signed in, raises
    // m_bLoginCompleted; any other changes nothing.
    void onLogin(bool ok, const std::string& text);
    void onPermission(bool ok, const std::string& text);
    void onAPI(const std::string& tag, const std::string& text);
    bool checkPermissions(const std::string& permission);  // always false
    void filterRequestableFriends(const std::string& text);
    std::string getPictureUrlOfRequestableFriend(const std::string& id);  // ""
    std::vector<std::string> getPermissionsList();                        // empty
    std::string jsonTOstring(const rapidjson::Document& document);        // ""
    void searchList(const Callback& callback, const std::string& a, const std::string& b);
    void getFullList();
    std::string shrinkList(const std::string& list);  // "" without a service
    void onSharedCancel();
    void onSharedFailed(const std::string& text);
    void onSharedSuccess(const std::string& text);
    void onFetchFriends(bool ok, const std::string& text);
    void onInviteFriendsResult(bool ok, const std::string& text);
    // Destroys the stored callback, if any, and leaves m_callback empty.
    void setCallBackToNull();

    // Read directly by the pickers and the inbox.
    std::string m_strInvitableFriends;
    std::string m_strRequestableFriends;
    std::string m_strPendingRequests;
    int m_iInvitableFriendsCount = 0;
    int m_iRequestableFriendsCount = 0;
    Callback m_callback;
    bool m_bRequestsFetched = false;
    // Friends reached by the last accepted invite and by the last ask.
    int m_iLastInviteCount = 0;
    int m_iLastAskCount = 0;
    // Raised when a sign-in completes; the inbox clears it.
    bool m_bLoginCompleted = false;

    // Callbacks still waiting for their answer (for tests).
    std::size_t pendingCallbacks() const { return m_pending.size() + (m_callback ? 1 : 0); }

private:
    friend Singleton;
    FacebookCustomInterface() = default;

    struct Pending {
        Callback done;
        Callback failed;
    };
    // Keeps the callbacks and returns the key the answer will use.
    int wait(const Callback& done, const Callback& failed);
    // Takes the callbacks out; false when they were dropped meanwhile.
    bool take(int key, Pending& out);
    void answer(int key, bool ok);
    void sendThrough(SocialService::Send kind, const Callback& done, const Callback& failed,
                     const std::vector<std::string>& friendIds, const std::string& title,
                     const std::string& message);

    rapidjson::Document m_responseDocument;  // kept for responses; unused
    std::unique_ptr<SocialService> m_service;
    std::map<int, Pending> m_pending;
    int m_iNextKey = 1;
    // The whole lists as the service gave them; a search narrows the
    // m_str... copies the screens read.
    std::string m_strAllInvitable;
    std::string m_strAllRequestable;
};
