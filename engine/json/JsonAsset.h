#pragma once
// Reading a game file that may be damaged: a copy in the writable
// directory comes before the packaged one in the search paths, so a bad
// copy there (a full disk, a kill while an update wrote it, a hostile
// file) must not take the game down or blank it. The reader says what a
// usable document is; a copy that does not parse, nests too deep or fails
// that check is logged and passed over for the next copy, down to the
// packaged one. An empty copy is a damaged one, and so is a copy holding a
// text (a value or a key) that is not UTF-8: a screen would show it as
// replacement marks.
//
//   rapidjson::Document doc;
//   if (!engine::json::readAsset(doc, "LanguageData/LanguageData.json", "LanguageTranslator",
//                                [](const rapidjson::Document& d) { return d.IsObject(); })) { ... }

#include <cstddef>
#include <functional>
#include <string>

#include <rapidjson/document.h>

namespace engine {
namespace json {

using Usable = std::function<bool(const rapidjson::Document&)>;
// Why a parsed copy cannot be used, for the log line ("no level with a word
// to find"); the empty text when it can. A reader checks what it needs from
// the copy, not only its shape: a list of records none of which it can use
// is no usable copy.
using Refusal = std::function<std::string(const rapidjson::Document&)>;

// The longest file a reader takes: many times the largest file the game
// ships. A longer copy is refused unread, like one that does not parse,
// so a file grown huge cannot keep a screen from coming up.
constexpr std::size_t kMaxAssetBytes = 8u << 20;

// Fills doc from the first copy of name (through the search paths, then
// the resource root) whose first JSON value parses and passes `usable`
// (any parsed value when empty). Each copy refused is logged as
// "<reader>: refused <path> (<why>)". False, with doc null, when no copy
// is usable; a missing file is not logged.
bool readAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable = {});
// The same, passing over every copy under the writable directory: for texts
// the app shows or hands on as its own, which nothing written at run time
// may replace.
bool readPackagedAsset(rapidjson::Document& doc, const std::string& name, const char* reader,
                       const Usable& usable = {});
bool readAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Usable& usable,
               bool packagedOnly);
// The same with the reason of each refusal in its log line:
// "<reader>: refused <path> (<reason>)".
bool readCheckedAsset(rapidjson::Document& doc, const std::string& name, const char* reader, const Refusal& refusal,
                      bool packagedOnly = false);

// The first copy of name that is not under the writable directory (what
// the game shipped, or a copy standing in for it); "" when there is none.
std::string packagedPath(const std::string& name);

// One copy, at path, checked as above; a refusal is logged the same way.
bool readCheckedFile(rapidjson::Document& doc, const std::string& path, const char* reader, const Refusal& refusal);

// Whether a text (a value or a key) under value is not UTF-8.
bool holdsInvalidText(const rapidjson::Value& value);

// What the copies of name are now: each path readAsset would try, with its
// size and time of change. A reader that keeps what it read reads again
// only when this has changed (a copy written, removed or added, or the
// search paths moved), so a file is parsed once however often it is asked
// for.
std::string assetStamp(const std::string& name);

// Logs "<reader>: <what>" for a record or value a reader passes over.
void logRefused(const char* reader, const std::string& what);

}  // namespace json
}  // namespace engine
