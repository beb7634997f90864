/*
 * Loads the table of translated texts and answers lookups in it by tag and language.
 * LoadTranslationFile fills the document that both getters search through lookup; neither getter
 * loads it, so until a load succeeds their answers are empty. Once a table is there, a lookup that
 * finds no text notes its tag for takeMissedTags. Share messages come from a file of their own,
 * parsed again at each call.
 */
#include "common/LanguageTranslator.h"

#include "base/Globals.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {

// A translation table is an object of tags, at least one holding a text.
bool holdsTexts(const rapidjson::Document& doc) {
    // The scan ends at the first text found; {} and {"A": {}} hold none and give false.
    if (!doc.IsObject()) return false;
    for (const auto& tag : doc.GetObject()) {
        if (!tag.value.IsObject()) continue;
        for (const auto& text : tag.value.GetObject()) {
            if (text.value.IsString()) return true;
        }
    }
    return false;
}


}  // namespace

LanguageTranslator::LanguageTranslator() = default;

std::string LanguageTranslator::withNumber(const std::string& text, int number) {
    const std::size_t at = text.find("%d");
    if (at == std::string::npos) return text;
    // With 5, "%d seconds left" becomes "5 seconds left": at is 0, and at + 2 skips the two
    // characters of "%d".
    return text.substr(0, at) + std::to_string(number) + text.substr(at + 2);
}

void LanguageTranslator::LoadTranslationFile() {
    // Every word-game launch and screen asks for the table; it is read and
    // parsed again only when a copy of it has changed.
    const char* const name = "LanguageData/LanguageData.json";
    // Stamped before the read: should a copy change in between, the next call sees another stamp
    // and reads again.
    std::string stamp = json::assetStamp(name);
    if (m_document.IsObject() && stamp == m_stamp) return;
    // Parsed aside, so a failed read leaves table and stamp as they were and the next call tries
    // again.
    rapidjson::Document parsed;
    if (json::readAsset(parsed, name, "LanguageTranslator", holdsTexts)) {
        m_document.Swap(parsed);
        m_stamp = std::move(stamp);
    }
}

// Const, yet it adds to the mutable list of missed tags. A tag missed twice is listed twice, and
// nothing is noted while no table is loaded.
std::string LanguageTranslator::lookup(const std::string& tag, const std::string& language) const {
    if (!m_document.IsObject()) {
        return std::string();
    }
    const auto entry = m_document.FindMember(
        rapidjson::Value(tag.c_str(), static_cast<rapidjson::SizeType>(tag.size())));
    if (entry == m_document.MemberEnd() || !entry->value.IsObject()) {
        m_missedTags.push_back(tag);
        return std::string();
    }
    const auto text = entry->value.FindMember(
        rapidjson::Value(language.c_str(), static_cast<rapidjson::SizeType>(language.size())));
    if (text == entry->value.MemberEnd() || !text->value.IsString()) {
        m_missedTags.push_back(tag);
        return std::string();
    }
    // A text that is present but empty comes back as "" without being noted as missed.
    return std::string(text->value.GetString(), text->value.GetStringLength());
}

std::string LanguageTranslator::getTranslatorStringWithTag(const std::string& tag) {
    if (me_Language.empty()) {
        me_Language = "ENGLISH";
    }
    return lookup(tag, me_Language);
}

std::string LanguageTranslator::getTranslatorStringWithTagAndLanguage(const std::string& tag,
                                                                      const std::string& language) {
    return lookup(tag, language);
}

std::vector<std::string> LanguageTranslator::takeMissedTags() {
    std::vector<std::string> missed;
    missed.swap(m_missedTags);
    return missed;
}

std::string LanguageTranslator::getShareDisplaymessageStr(const std::string& /*unused*/) {
    rapidjson::Document doc;
    if (!json::readAsset(doc, "ShareMessagesData/share_messages.json", "LanguageTranslator",
                         [](const rapidjson::Document& d) { return d.IsObject() && d.HasMember("DISPLAY_MSG"); })) {
        return std::string();
    }
    const auto display = doc.FindMember("DISPLAY_MSG");
    if (display == doc.MemberEnd()) {
        return std::string();
    }

    std::string key;
    static const char* const kAsIs[] = {"ENGLISH", "KANNADA", "TELUGU",  "HINDI",   "MARATHI",
                                        "BANGLA",  "TAMIL",   "ODIA",    "GUJARATI"};
    for (const char* name : kAsIs) {
        if (me_Language == name) {
            key = name;
        }
    }
    // This language is looked up under the spelling "MALYALAM". PUNJABI and BANGLADESH get no key
    // and so no message.
    if (me_Language == "MALAYALAM") {
        key = "MALYALAM";
    }

    // Stored once the file has been read, even if no message is found below.
    UserDefault::getInstance()->setIntegerForKey("SHARE_INDEX", 0);

    // A language without share messages has no key; it never matches a
    // member that happens to have an empty name.
    if (key.empty() || !display->value.IsObject()) {
        return std::string();
    }
    const auto list = display->value.FindMember(
        rapidjson::Value(key.c_str(), static_cast<rapidjson::SizeType>(key.size())));
    if (list == display->value.MemberEnd() || !list->value.IsArray() || list->value.Empty() ||
        !list->value[0].IsString()) {
        return std::string();
    }
    return std::string(list->value[0].GetString(), list->value[0].GetStringLength());
}


std::string appreciationFileFor(const std::string& fileLanguage) {
    // Only the player's own file is checked; the fallback path is returned whether or not it
    // exists.
    const std::string own = "LanguageData/Appreciation_" + me_Language + ".json";
    if (engine::FileUtils::getInstance()->isFileExist(own)) return own;
    return "LanguageData/Appreciation_" + fileLanguage + ".json";
}
