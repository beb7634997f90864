#include "engine/json/JsonAsset.h"

#include <cstdio>

#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace json {

void logRefused(const char* reader, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", reader != nullptr ? reader : "json", what.c_str());
}

bool readAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable) {
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& path : files->allPathsForFilename(name)) {
        const ParseResult parsed = parseFirst(doc, files->getStringFromFile(path));
        if (!parsed) {
            logRefused(reader, "refused " + path + " (" + parsed.describe() + ")");
            continue;
        }
        if (usable && !usable(doc)) {
            logRefused(reader, "refused " + path + " (not the expected shape)");
            continue;
        }
        return true;
    }
    doc.SetNull();
    return false;
}

}  // namespace json
}  // namespace engine
