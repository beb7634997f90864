/*
 * Gives the word-hunt code thin wrappers over the crash log, the sound switch and the shared
 * random engine, plus two readers that turn text or a JSON asset into a list. The functions keep
 * no state of their own.
 */
#include "wordhunt/WordHuntCommon.h"

#include <algorithm>
#include <sstream>

#include <rapidjson/document.h>

#include "common/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/json/JsonAsset.h"
#include "platform/DeviceInfoInterface.h"

namespace wordhunt {

void breadcrumb(const std::string& tag, const std::string& method) {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(tag, method);
}

void playSound(const std::string& file) {
    if (me_bSound) engine::AudioEngine::getInstance()->playEffect(file);
}

// Appends to out without clearing it and returns the same vector. Cutting "a,,b," at the comma
// adds "a", "" and "b".
std::vector<std::string>& splitInto(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    std::string field;
    while (std::getline(stream, field, delimiter)) out.push_back(field);
    return out;
}

unsigned int randomBelow(unsigned int n) {
    return static_cast<unsigned int>(engine::Random::engine()()) % n;
}

std::vector<int> readIdList(const std::string& name, int limit, const char* reader) {
    std::vector<int> ids;
    if (name.empty()) return ids;
    // One test serves twice: it decides whether a copy of the file is acceptable, then filters the
    // entries of the accepted copy.
    const auto isId = [](const rapidjson::Value& v) { return v.IsInt() && v.GetInt() >= 1; };
    rapidjson::Document doc;
    const bool found = engine::json::readAsset(doc, name, reader, [&isId](const rapidjson::Document& d) {
        return d.IsArray() && std::any_of(d.Begin(), d.End(), isId);
    });
    if (!found) return ids;
    for (const auto& entry : doc.GetArray()) {
        // Skipped entries do not use up the limit: [0, 12, "7", 5, 9] with a limit of 2 gives 12
        // and 5.
        if (static_cast<int>(ids.size()) >= limit) break;
        // Game ids start at 1: anything else has no record to show.
        if (isId(entry)) ids.push_back(entry.GetInt());
    }
    return ids;
}

}  // namespace wordhunt
