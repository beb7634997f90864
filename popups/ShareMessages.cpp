#include "popups/ShareMessages.h"

#include <rapidjson/document.h>

#include <string>

#include "base/Globals.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {

std::string textField(const rapidjson::Value& message, const char* name) {
    if (!message.IsObject()) return std::string();
    const auto it = message.FindMember(name);
    if (it == message.MemberEnd() || !it->value.IsString()) return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

// A message worth sharing has a text to share.
bool isUsable(const rapidjson::Value& message) { return !textField(message, "ShareMsg").empty(); }

// The messages of the language, when at least one is usable.
const rapidjson::Value* messagesOf(const rapidjson::Value& document) {
    if (!document.IsObject()) return nullptr;
    const auto language = document.FindMember(me_Language.c_str());
    if (language == document.MemberEnd() || !language->value.IsArray()) return nullptr;
    for (const auto& message : language->value.GetArray()) {
        if (isUsable(message)) return &language->value;
    }
    return nullptr;
}

}  // namespace

ShareMessages::Pick ShareMessages::pickNext() {
    rapidjson::Document document;
    bool parsed = false;
    // A copy without a usable message for the language gives way to the
    // packaged one.
    const bool found = json::readPackagedAsset(document, "ShareMessagesData/ShareMessage.json", "ShareMessages",
                                       [&parsed](const rapidjson::Document& d) {
                                           parsed = true;
                                           return messagesOf(d) != nullptr;
                                       });
    if (!found) return parsed ? Pick::NoMessage : Pick::Unreadable;
    const rapidjson::Value& messages = *messagesOf(document);
    const int size = static_cast<int>(messages.Size());
    UserDefault* store = UserDefault::getInstance();
    const std::string key = me_Language + "_SHARE_MESSAGE_COUNT";
    int n = store->getIntegerForKey(key.c_str(), 0);
    // An index left by a file with more messages wraps round.
    if (n < 0) n = 0;
    n %= size;
    // Messages without a text are passed over (there is at least one usable).
    while (!isUsable(messages[static_cast<rapidjson::SizeType>(n)])) n = (n + 1) % size;
    const rapidjson::Value& message = messages[static_cast<rapidjson::SizeType>(n)];
    me_str_Share_Msg = textField(message, "ShareMsg");
    me_str_Share_Disp = textField(message, "DisplayMsg");
    me_str_Deep_Link = textField(message, "Deeplink");
    store->setIntegerForKey(key.c_str(), n < size - 1 ? n + 1 : 0);
    store->flush();
    return Pick::Picked;
}
