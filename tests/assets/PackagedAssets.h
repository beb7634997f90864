#pragma once
// Reading the packaged assets the generator wrote (scripts/make-puzzles),
// through the engine's search paths as the game reads them.

#include <string>

#include <rapidjson/document.h>

#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace wordhunt_test {

// The parsed asset; a missing one parses as nothing (not an object or
// array).
inline rapidjson::Document readPackaged(const std::string& name) {
    rapidjson::Document doc;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    if (path.empty()) return doc;
    const std::string text = files->getStringFromFile(path);
    engine::json::parse(doc, text);
    return doc;
}

}  // namespace wordhunt_test
