/*
 * Reads a JSON list of game ids, using one test both to accept a copy of the file and to pick its
 * entries.
 */
#include "games/wordhunt/WordHuntCommon.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "engine/json/JsonAsset.h"

namespace wordhunt {

std::vector<int> readIdList(const std::string& name, int limit, const char* reader) {
    std::vector<int> ids;
    if (name.empty()) return ids;
    const auto isId = [](const rapidjson::Value& v) { return v.IsInt() && v.GetInt() >= 1; };
    rapidjson::Document doc;
    const bool found = engine::json::readCheckedAsset(doc, name, reader, [&isId](const rapidjson::Document& d) {
        if (!d.IsArray()) return std::string("not a list of game ids");
        return std::any_of(d.Begin(), d.End(), isId) ? std::string() : std::string("no game id");
    });
    if (!found) return ids;
    for (const auto& entry : doc.GetArray()) {
        // The limit counts accepted ids, not entries read: [5, 0, "x", 7, 9] with a limit of 2
        // gives 5 and 7.
        if (static_cast<int>(ids.size()) >= limit) break;
        // Game ids start at 1: anything else has no record to show.
        if (isId(entry)) ids.push_back(entry.GetInt());
    }
    return ids;
}

}  // namespace wordhunt
