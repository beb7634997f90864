#include "engine/json/JsonAsset.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace json {

void logRefused(const char* reader, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", reader != nullptr ? reader : "json", what.c_str());
}

std::string assetStamp(const std::string& name) {
    std::string stamp;
    for (const std::string& path : FileUtils::getInstance()->allPathsForFilename(name)) {
        struct stat st {};
        stamp += path;
        if (::stat(path.c_str(), &st) == 0) {
            stamp += ':' + std::to_string(static_cast<long long>(st.st_size)) + ':' +
                     std::to_string(static_cast<long long>(st.st_mtim.tv_sec)) + '.' +
                     std::to_string(static_cast<long long>(st.st_mtim.tv_nsec));
        }
        stamp += '\n';
    }
    return stamp;
}

bool readAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable) {
    return readAsset(doc, name, reader, usable, false);
}

bool readPackagedAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable) {
    return readAsset(doc, name, reader, usable, true);
}

bool readAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable,
               bool packagedOnly) {
    FileUtils* files = FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    for (const std::string& path : files->allPathsForFilename(name)) {
        if (packagedOnly && !writable.empty() && path.compare(0, writable.size(), writable) == 0) continue;
        bool tooLarge = false;
        const std::string text = files->getStringFromFile(path, kMaxAssetBytes, &tooLarge);
        if (tooLarge) {
            logRefused(reader, "refused " + path + " (longer than " + std::to_string(kMaxAssetBytes) + " bytes)");
            continue;
        }
        const ParseResult parsed = parseFirst(doc, text);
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
