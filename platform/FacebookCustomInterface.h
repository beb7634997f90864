#pragma once
// The facade of the social features (login, friend lists for invites and
// hint requests, asking for and sending hints, pending requests, sharing).
// No social service stands behind it: the login state is always false, every
// list is empty, and no callback is ever called, so the social screens show
// their signed-out and empty states. The invite dialog and the login prompt
// go through the bridge instead.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Singleton.h"

// A social service behind the facade. This platform has none; tests install
// a scripted one so that the signed-in paths run.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool isLoggedIn() = 0;
};

// Created on first use, never destroyed.
class FacebookCustomInterface
    : public engine::Singleton<FacebookCustomInterface, engine::resetOrder::kGame> {
public:
    using Callback = std::function<void()>;

    bool _customisLoggedin();  // false without a service
    // Puts a service behind the facade (none: the signed-out stub again).
    void setService(std::unique_ptr<SocialService> service) { m_service = std::move(service); }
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
    std::string shrinkList(const std::string& list);  // ""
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

private:
    friend Singleton;
    FacebookCustomInterface() = default;

    rapidjson::Document m_responseDocument;  // kept for responses; unused
    std::unique_ptr<SocialService> m_service;
};
