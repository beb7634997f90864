/*
 * Loads JSON documents by trying each copy of a file in search-path order until one passes every
 * check. The readAsset overloads and readPackagedAsset all funnel into readCheckedAsset, which
 * hands each path to readCheckedFile for reading, parsing and vetting. The caller's document is
 * reused for each attempt and is null after a failure. No state is kept between calls; assetStamp
 * gives callers a text to compare instead.
 */
#include "engine/json/JsonAsset.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/base/Utf8.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace json {

void logRefused(const char* reader, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", reader != nullptr ? reader : "json", what.c_str());
}

// A 120-byte copy changed at 50 s and 7 ns adds "path:120:50.7" and a newline. When stat fails,
// the path stands alone, so the stamp still changes once that file can be read.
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

namespace {

bool invalid(const rapidjson::Value& text) {
    // The explicit length keeps bytes after an embedded NUL in the check.
    return !isValidUtf8(std::string_view(text.GetString(), text.GetStringLength()));
}

}  // namespace

bool holdsInvalidText(const rapidjson::Value& value) {
    if (value.IsString()) return invalid(value);
    if (value.IsArray()) {
        for (const rapidjson::Value& element : value.GetArray())
            if (holdsInvalidText(element)) return true;
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            if (invalid(member.name) || holdsInvalidText(member.value)) return true;
    }
    return false;
}

bool readAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable,
               bool packagedOnly) {
    Refusal refusal;
    if (usable) {
        // Capturing by reference is enough because the refusal is only called before this function
        // returns. With no usable check, refusal stays empty and any parsed value passes.
        refusal = [&usable](const rapidjson::Document& d) {
            return usable(d) ? std::string() : std::string("not the expected shape");
        };
    }
    return readCheckedAsset(doc, name, reader, refusal, packagedOnly);
}

namespace {
bool underWritable(const std::string& path) {
    const std::string& writable = FileUtils::getInstance()->getWritablePath();
    // An empty writable path would be a prefix of every path, so it has to count as no match.
    return !writable.empty() && path.compare(0, writable.size(), writable) == 0;
}
}  // namespace

std::string packagedPath(const std::string& name) {
    for (const std::string& path : FileUtils::getInstance()->allPathsForFilename(name))
        if (!underWritable(path)) return path;
    return "";
}

bool readCheckedFile(rapidjson::Document& doc, const std::string& path, const char* reader, const Refusal& refusal) {
    bool tooLarge = false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(path, kMaxAssetBytes, &tooLarge);
    std::string why;
    // The order matters: the text walk needs a parsed document, and the caller's refusal only sees
    // one whose texts are valid UTF-8.
    if (tooLarge) {
        why = "longer than " + std::to_string(kMaxAssetBytes) + " bytes";
    } else if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "empty";
    } else if (const ParseResult parsed = parseFirst(doc, text); !parsed) {
        why = parsed.describe();
    } else if (holdsInvalidText(doc)) {
        why = "a text that is not UTF-8";
    } else if (refusal) {
        why = refusal(doc);
    }
    if (why.empty()) return true;
    logRefused(reader, "refused " + path + " (" + why + ")");
    // Clears whatever a failed parse or a rejected copy left behind.
    doc.SetNull();
    return false;
}

bool readCheckedAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Refusal& refusal,
                      bool packagedOnly) {
    for (const std::string& path : FileUtils::getInstance()->allPathsForFilename(name)) {
        if (packagedOnly && underWritable(path)) continue;
        if (readCheckedFile(doc, path, reader, refusal)) return true;
    }
    // Needed when no path was tried, since doc may still hold the caller's earlier content.
    doc.SetNull();
    return false;
}

}  // namespace json
}  // namespace engine
