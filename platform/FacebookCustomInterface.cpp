#include "platform/FacebookCustomInterface.h"

#include <cctype>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/EngineThread.h"
#include "engine/json/Json.h"

// Without a service: signed out, with empty lists; every query answers false
// or empty, and no callback is called.

namespace {

std::string lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The friends of `list` whose name holds `search` (ASCII letters compared
// without case), as a list of the same shape; an empty search keeps all.
std::string narrowed(const std::string& list, const std::string& search) {
    if (search.empty()) return list;
    rapidjson::Document doc;
    if (!engine::json::parse(doc, list) || !doc.IsObject()) return list;
    auto data = doc.FindMember("data");
    if (data == doc.MemberEnd() || !data->value.IsArray()) return list;
    const std::string wanted = lowered(search);
    rapidjson::Value kept(rapidjson::kArrayType);
    for (auto& entry : data->value.GetArray()) {
        if (!entry.IsObject()) continue;
        auto name = entry.FindMember("name");
        if (name == entry.MemberEnd() || !name->value.IsString()) continue;
        if (lowered(name->value.GetString()).find(wanted) == std::string::npos) continue;
        kept.PushBack(rapidjson::Value(entry, doc.GetAllocator()), doc.GetAllocator());
    }
    data->value = kept;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return buffer.GetString();
}

}  // namespace

void FacebookCustomInterface::setService(std::unique_ptr<SocialService> service) {
    m_service = std::move(service);
    m_pending.clear();
}

bool FacebookCustomInterface::_customisLoggedin() { return m_service != nullptr && m_service->isLoggedIn(); }

int FacebookCustomInterface::wait(const Callback& done, const Callback& failed) {
    const int key = m_iNextKey++;
    m_pending[key] = Pending{done, failed};
    return key;
}

bool FacebookCustomInterface::take(int key, Pending& out) {
    auto it = m_pending.find(key);
    if (it == m_pending.end()) return false;
    out = std::move(it->second);
    m_pending.erase(it);
    return true;
}

void FacebookCustomInterface::answer(int key, bool ok) {
    Pending p;
    if (!take(key, p)) return;
    const Callback& call = ok ? p.done : p.failed;
    if (call) call();
}

void FacebookCustomInterface::doLogin() {}
void FacebookCustomInterface::setHintsmessages(const std::string&, const std::string&) {}

void FacebookCustomInterface::getInvitableFriends(const Callback& callback, int, int) {
    if (m_service == nullptr) return;
    const int key = wait(callback, nullptr);
    m_service->fetchFriends(SocialService::FriendList::Invitable, [this, key](bool ok, const std::string& text) {
        if (ok) m_strAllInvitable = m_strInvitableFriends = text;
        answer(key, ok);
    });
}

void FacebookCustomInterface::isPendingRequestFecthed(const Callback&) {}
void FacebookCustomInterface::onFetchRequest() {}

void FacebookCustomInterface::getRequestableFriends(const Callback& callback, int, int) {
    if (m_service == nullptr) return;
    const int key = wait(callback, nullptr);
    m_service->fetchFriends(SocialService::FriendList::Requestable, [this, key](bool ok, const std::string& text) {
        if (ok) m_strAllRequestable = m_strRequestableFriends = text;
        answer(key, ok);
    });
}

void FacebookCustomInterface::sendThrough(SocialService::Send kind, const Callback& done, const Callback& failed,
                                          const std::vector<std::string>& friendIds, const std::string& title,
                                          const std::string& message) {
    if (m_service == nullptr) return;
    const int key = wait(done, failed);
    m_service->send(kind, friendIds, title, message, [this, key, kind](bool ok, int reached) {
        if (ok && kind == SocialService::Send::Invite) m_iLastInviteCount = reached;
        if (ok && kind == SocialService::Send::AskForHint) m_iLastAskCount = reached;
        answer(key, ok);
    });
}

void FacebookCustomInterface::askForHint(const Callback& done, const Callback& failed,
                                         const std::vector<std::string>& friendIds, const std::string& title,
                                         const std::string& message) {
    sendThrough(SocialService::Send::AskForHint, done, failed, friendIds, title, message);
}

void FacebookCustomInterface::sendHint(const Callback& done, const Callback& failed,
                                       const std::vector<std::string>& friendIds, const std::string& title,
                                       const std::string& message) {
    sendThrough(SocialService::Send::SendHint, done, failed, friendIds, title, message);
}

void FacebookCustomInterface::inviteFriend(const Callback& done, const Callback& failed,
                                           const std::vector<std::string>& friendIds, const std::string& title,
                                           const std::string& message, const std::vector<std::string>&) {
    sendThrough(SocialService::Send::Invite, done, failed, friendIds, title, message);
}

void FacebookCustomInterface::getPendingRequests(const Callback& callback) {
    if (m_service == nullptr) return;
    const int key = wait(callback, nullptr);
    m_service->fetchPendingRequests([this, key](bool ok, const std::string& text) {
        if (ok) {
            m_strPendingRequests = text;
            m_bRequestsFetched = true;
        }
        answer(key, ok);
    });
}

void FacebookCustomInterface::deleteRequest(const Callback& callback, const std::string& request) {
    if (m_service == nullptr) return;
    const int key = wait(callback, nullptr);
    m_service->deleteRequest(request, [this, key](bool ok) { answer(key, ok); });
}

void FacebookCustomInterface::getUserInfo(int) {}
void FacebookCustomInterface::requestPermissions() {}
void FacebookCustomInterface::onInviteFriendsWithInviteIdsResult(bool, const std::string&) {}
void FacebookCustomInterface::onLogin(bool ok, const std::string&) {
    // A refused or cancelled login leaves every screen signed out, as it was.
    if (ok && _customisLoggedin()) onServiceSignedIn();
}
void FacebookCustomInterface::onPermission(bool, const std::string&) {}
void FacebookCustomInterface::onAPI(const std::string&, const std::string&) {}
bool FacebookCustomInterface::checkPermissions(const std::string&) { return false; }
void FacebookCustomInterface::filterRequestableFriends(const std::string&) {}

std::string FacebookCustomInterface::getPictureUrlOfRequestableFriend(const std::string& id) {
    return m_service != nullptr ? m_service->pictureUrlOf(id) : std::string();
}

std::vector<std::string> FacebookCustomInterface::getPermissionsList() { return {}; }
std::string FacebookCustomInterface::jsonTOstring(const rapidjson::Document&) {
    return std::string();
}

void FacebookCustomInterface::searchList(const Callback& callback, const std::string& text,
                                         const std::string& list) {
    if (m_service == nullptr) return;
    const bool invitable = list == "invitable";
    if (!invitable && list != "requestable") return;
    const int key = wait(callback, nullptr);
    // Narrowed here, answered on a later frame as a service would.
    engine::runOnEngineThread([key, text, invitable]() {
        FacebookCustomInterface* f = getInstance();
        if (invitable) {
            f->m_strInvitableFriends = narrowed(f->m_strAllInvitable, text);
        } else {
            f->m_strRequestableFriends = narrowed(f->m_strAllRequestable, text);
        }
        f->answer(key, true);
    });
}

void FacebookCustomInterface::getFullList() {
    m_strInvitableFriends = m_strAllInvitable;
    m_strRequestableFriends = m_strAllRequestable;
}

std::string FacebookCustomInterface::shrinkList(const std::string& list) {
    return m_service != nullptr ? list : std::string();
}

void FacebookCustomInterface::onSharedCancel() {}
void FacebookCustomInterface::onSharedFailed(const std::string&) {}
void FacebookCustomInterface::onSharedSuccess(const std::string&) {}
void FacebookCustomInterface::onFetchFriends(bool, const std::string&) {}
void FacebookCustomInterface::onInviteFriendsResult(bool, const std::string&) {}

void FacebookCustomInterface::setCallBackToNull() {
    m_callback = nullptr;
    m_pending.clear();
}
