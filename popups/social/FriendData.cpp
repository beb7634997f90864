/*
 * Turns untrusted text, from the friend service or from local storage, into checked values. Friend
 * entries pass through small readers that yield an empty result for a missing or wrongly typed
 * member, so one odd entry cannot spoil the list. The invite functions share a single stored
 * string: currentInviteWindow reads it and replaces it when it no longer holds, and invitesLeft
 * and addInvited both start from that result.
 */
#include "popups/social/FriendData.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/storage/UserDefault.h"

namespace social {

namespace {

constexpr const char* kWindowKey = "FbRequestLimit";
constexpr std::time_t kWindowSeconds = 86400;

std::string textMember(const rapidjson::Value& object, const char* name) {
    // FindMember may be called on an object only, so the type check has to come first.
    if (!object.IsObject()) return std::string();
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

const rapidjson::Value* objectMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsObject()) return nullptr;
    return &it->value;
}

// A whole decimal number of at most 18 digits, nothing else.
bool readNumber(const std::string& text, long long& out) {
    // Eighteen digits fit in a long long, so strtoll cannot overflow; the digit check also refuses
    // the signs and leading spaces strtoll would accept.
    if (text.empty() || text.size() > 18) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

void store(const InviteWindow& w) {
    engine::UserDefault::getInstance()->setStringForKey(
        kWindowKey, std::to_string(static_cast<long long>(w.expiry)) + "/" + std::to_string(w.count));
}

}  // namespace

bool isPlainId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::vector<Friend> parseFriends(const std::string& text) {
    std::vector<Friend> out;
    rapidjson::Document doc;
    if (!engine::json::parse(doc, text) || !doc.IsObject()) return out;
    auto data = doc.FindMember("data");
    if (data == doc.MemberEnd() || !data->value.IsArray()) return out;
    for (const auto& entry : data->value.GetArray()) {
        Friend f;
        f.id = textMember(entry, "id");
        if (!isPlainId(f.id)) continue;
        f.name = textMember(entry, "name");
        f.tag = textMember(entry, "tag");
        if (const rapidjson::Value* picture = objectMember(entry, "picture")) {
            if (const rapidjson::Value* inner = objectMember(*picture, "data")) f.pictureUrl = textMember(*inner, "url");
        }
        out.push_back(std::move(f));
    }
    return out;
}

std::string shortenedName(const std::string& name, std::size_t keepBytes) {
    if (name.size() <= 13) return name;
    // If byte 10 of a 15-byte name is inside a character that starts at byte 9, a keepBytes of 10
    // cuts at 9. A cut at the full size reads the string's terminating zero, which ends the loop
    // at once.
    std::size_t cut = std::min(keepBytes, name.size());
    // Back over continuation bytes, so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "..";
}

int inviteCap() { return me_iNumberofInvite < 1 ? 10 : me_iNumberofInvite; }

InviteWindow currentInviteWindow() {
    const std::time_t now = engine::Clock::now();
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kWindowKey, "0");
    InviteWindow w;
    const std::size_t slash = text.find('/');
    long long expiry = 0;
    long long count = 0;
    // The default "0" has no slash, so a first run counts as unreadable and opens a new window.
    const bool readable = slash != std::string::npos && readNumber(text.substr(0, slash), expiry) &&
                          readNumber(text.substr(slash + 1), count);
    // A window that ends more than a day from now was not written by this
    // clock's day (a clock set back): it starts anew too.
    if (!readable || expiry < now || expiry > now + kWindowSeconds) {
        w.expiry = now + kWindowSeconds;
        w.count = 0;
        store(w);
        return w;
    }
    w.expiry = static_cast<std::time_t>(expiry);
    // Bounded before the cast, as a stored count of up to 18 digits would not fit in an int.
    w.count = static_cast<int>(std::min<long long>(count, 1000000));
    return w;
}

// Stays at 0 when the cap has been lowered below the number already invited.
int invitesLeft() { return std::max(0, inviteCap() - currentInviteWindow().count); }

InviteWindow addInvited(int reached) {
    InviteWindow w = currentInviteWindow();
    // With a cap of 10 and 8 invited, reaching 5 more stores 10. A negative number adds nothing,
    // and the expiry is left as it was.
    w.count = std::min(inviteCap(), w.count + std::max(0, reached));
    store(w);
    return w;
}

}  // namespace social
