#include "popups/ShareMessages.h"

#include <rapidjson/document.h>

#include <string>

#include "common/Globals.h"
#include "engine/json/Json.h"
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

}  // namespace

ShareMessages::Pick ShareMessages::pickNext() {
    FileUtils* files = FileUtils::getInstance();
    const std::string text =
        files->getStringFromFile(files->fullPathForFilename("ShareMessagesData/ShareMessage.json"));
    rapidjson::Document document;
    // Text after the first complete value is ignored.
    if (!engine::json::parseFirst(document, text)) return Pick::Unreadable;
    if (!document.IsObject()) return Pick::NoMessage;
    const auto language = document.FindMember(me_Language.c_str());
    if (language == document.MemberEnd() || !language->value.IsArray() || language->value.Empty()) {
        return Pick::NoMessage;
    }
    const rapidjson::Value& messages = language->value;
    const int size = static_cast<int>(messages.Size());
    UserDefault* store = UserDefault::getInstance();
    const std::string key = me_Language + "_SHARE_MESSAGE_COUNT";
    int n = store->getIntegerForKey(key.c_str(), 0);
    if (n < 0 || n >= size) n = 0;
    const rapidjson::Value& message = messages[static_cast<rapidjson::SizeType>(n)];
    me_str_Share_Msg = textField(message, "ShareMsg");
    me_str_Share_Disp = textField(message, "DisplayMsg");
    me_str_Deep_Link = textField(message, "Deeplink");
    store->setIntegerForKey(key.c_str(), n < size - 1 ? n + 1 : 0);
    store->flush();
    return Pick::Picked;
}
