#pragma once
// A social service for tests, put behind FacebookCustomInterface: signed in
// or not as the test says, with the friend lists and pending requests the
// test gives it. Every answer comes on a later frame (through the engine
// thread's queue, as a real service's would), or is held until release()
// while `hold` is set, or never comes for an operation the test mutes.
// Every send and deletion is recorded.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/EngineThread.h"
#include "platform/FacebookCustomInterface.h"

namespace engine {
namespace test {

class ScriptedSocialService : public SocialService {
public:
    // Installs a new service behind the facade and returns it (the facade
    // owns it).
    static ScriptedSocialService* install() {
        auto owned = std::make_unique<ScriptedSocialService>();
        ScriptedSocialService* raw = owned.get();
        FacebookCustomInterface::getInstance()->setService(std::move(owned));
        return raw;
    }
    ~ScriptedSocialService() override { *m_alive = false; }

    bool isLoggedIn() override { return loggedIn; }
    // The player finishes the platform's login dialog.
    void signIn() {
        loggedIn = true;
        FacebookCustomInterface::getInstance()->onServiceSignedIn();
    }

    // A friend list of that many friends: ids "f1".., names "Friend 1"..,
    // picture addresses under `pictureBase` (none when it is empty).
    static std::string friends(int n, const std::string& pictureBase = std::string()) {
        std::string out = "{\"data\":[";
        for (int i = 1; i <= n; ++i) {
            const std::string id = "f" + std::to_string(i);
            if (i > 1) out += ",";
            const std::string url = pictureBase.empty() ? std::string() : pictureBase + id + ".png";
            out += "{\"id\":\"" + id + "\",\"name\":\"Friend " + std::to_string(i) + "\",\"tag\":\"t" +
                   std::to_string(i) + "\",\"picture\":{\"data\":{\"url\":\"" + url + "\"}}}";
        }
        return out + "]}";
    }

    void fetchFriends(FriendList which, TextAnswer answer) override {
        ++friendFetches;
        if (muteFriends) return;
        const std::string text = which == FriendList::Invitable ? invitable : requestable;
        later([answer, text]() { answer(true, text); });
    }
    void send(Send kind, const std::vector<std::string>& ids, const std::string& title, const std::string& message,
              SendAnswer answer) override {
        sent.push_back({kind, ids, title, message});
        const bool ok = kind == Send::Invite ? inviteOk : kind == Send::AskForHint ? askOk : sendHintOk;
        const int n = reached >= 0 ? reached : static_cast<int>(ids.size());
        later([answer, ok, n]() { answer(ok, ok ? n : 0); });
    }
    void fetchPendingRequests(TextAnswer answer) override {
        ++requestFetches;
        const std::string text = pending;
        later([answer, text]() { answer(true, text); });
    }
    void deleteRequest(const std::string& id, std::function<void(bool)> answer) override {
        deleted.push_back(id);
        if (!deleteOk) return;  // no failure callback: the answer never comes
        later([answer]() { answer(true); });
    }
    std::string pictureUrlOf(const std::string& id) override {
        for (const auto& p : pictures) {
            if (p.first == id) return p.second;
        }
        return std::string();
    }

    // Sends the held answers on the next frame.
    void release() {
        std::vector<std::function<void()>> held;
        held.swap(m_held);
        for (auto& f : held) post(std::move(f));
    }
    std::size_t heldAnswers() const { return m_held.size(); }

    struct Sent {
        Send kind;
        std::vector<std::string> ids;
        std::string title;
        std::string message;
    };

    bool loggedIn = false;
    std::string invitable;
    std::string requestable;
    std::string pending = "[]";
    std::vector<std::pair<std::string, std::string>> pictures;  // friend id, address
    bool inviteOk = true;
    bool askOk = true;
    bool sendHintOk = true;
    bool deleteOk = true;
    bool muteFriends = false;
    int reached = -1;  // friends a send reaches; -1: all it was sent to
    bool hold = false;

    std::vector<Sent> sent;
    std::vector<std::string> deleted;
    int friendFetches = 0;
    int requestFetches = 0;

private:
    void later(std::function<void()> f) {
        if (hold) {
            m_held.push_back(std::move(f));
        } else {
            post(std::move(f));
        }
    }
    void post(std::function<void()> f) {
        std::shared_ptr<bool> alive = m_alive;
        engine::runOnEngineThread([alive, f]() {
            if (*alive) f();
        });
    }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<std::function<void()>> m_held;
};

}  // namespace test
}  // namespace engine
