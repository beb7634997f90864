#include "games/wordsearch/WS_Common.h"

#include <sstream>

#include "common/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "common/LanguageTranslator.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

namespace wordsearch {

void breadcrumb(const std::string& tag, const std::string& method) {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(tag, method);
}

void playSound(const std::string& file) {
    if (me_bSound) engine::AudioEngine::getInstance()->playEffect(file);
}

float respectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

unsigned int random32() { return static_cast<unsigned int>(engine::Random::engine()()); }

unsigned int randomBelow(unsigned int n) { return n == 0 ? 0 : random32() % n; }

std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    std::string field;
    while (std::getline(stream, field, delimiter)) out.push_back(field);
    return out;
}

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

namespace {
struct LanguageRow {
    const char* name;
    int* level;
    const char* levelKey;
};

const LanguageRow* rowOf(const std::string& language) {
    static const LanguageRow rows[] = {
        {"BANGLA", &me_iLevelBangla, "WS_LEVEL_BANGLA"},
        {"BANGLADESH", &me_iLevelBangladesh, "WS_LEVEL_BANGLADESH"},
        {"ENGLISH", &me_iLevelEnglish, "WS_LEVEL_ENGLISH"},
        {"HINDI", &me_iLevelHindi, "WS_LEVEL_HINDI"},
        {"GUJARATI", &me_iLevelGujarati, "WS_LEVEL_GUJARATI"},
        {"KANNADA", &me_iLevelKannada, "WS_LEVEL_KANNADA"},
        {"MALAYALAM", &me_iLevelMalayalam, "WS_LEVEL_MALAYALAM"},
        {"MARATHI", &me_iLevelMarathi, "WS_LEVEL_MARATHI"},
        {"TAMIL", &me_iLevelTamil, "WS_LEVEL_TAMIL"},
        {"TELUGU", &me_iLevelTelugu, "WS_LEVEL_TELUGU"},
        {"PUNJABI", &me_iLevelPunjabi, "WS_LEVEL_PUNJABI"},
        {"ODIA", &me_iLevelOdia, "WS_LEVEL_ORIYA"},
    };
    for (const LanguageRow& row : rows)
        if (language == row.name) return &row;
    return nullptr;
}
}  // namespace

int* questLevelGlobal(const std::string& language) {
    const LanguageRow* row = rowOf(language);
    return row ? row->level : nullptr;
}

std::string questLevelKey(const std::string& language) {
    const LanguageRow* row = rowOf(language);
    return row ? row->levelKey : "";
}

bool hasWordLists(const std::string& language) { return rowOf(language) != nullptr && language != "PUNJABI"; }

std::string playerLevelKey(const std::string& language) {
    return hasWordLists(language) ? "WS_" + language + "_PLAYER" : "";
}

std::string xpKey(const std::string& language) {
    return hasWordLists(language) ? "WS_" + language + "_XP_COUNT" : "";
}

int playerLevel() {
    const std::string key = playerLevelKey(me_Language);
    return key.empty() ? 1 : engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 1);
}

int playerXp() {
    const std::string key = xpKey(me_Language);
    return key.empty() ? 0 : engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 0);
}

void postEvent(const std::string& name, std::vector<TextPair> texts, std::vector<IntPair> ints, int value, bool flag) {
    texts.resize(3);
    ints.resize(5);
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->PostFirBaseAnalyticsEvents(
        name, texts[0].key, texts[0].value, texts[1].key, texts[1].value, texts[2].key, texts[2].value, ints[0].key,
        ints[0].value, ints[1].key, ints[1].value, ints[2].key, ints[2].value, ints[3].key, ints[3].value, ints[4].key,
        ints[4].value, value, flag);
}

std::string translate(const std::string& tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

}  // namespace wordsearch
