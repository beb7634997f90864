/*
 * Gives the statistics code tolerant access to JSON values and to files in the writable directory.
 * Lookups return null instead of failing, and the readers turn null or an unsuitable type into a
 * default or false, so calls can be chained without checks in between. Numbers are forced into
 * range on the way in and out. The file helpers read, replace and set aside named files, and clear
 * leftovers of interrupted writes.
 */
#include "stats/StatsJson.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;

namespace StatsJson {

bool parse(rapidjson::Document& doc, const std::string& text) {
    return static_cast<bool>(engine::json::parseFirst(doc, text));
}

// Because null is accepted, nested lookups can be written as one expression, and a gap at any
// level gives null. The result points into the document and must not be used after that document
// changes or goes away.
const rapidjson::Value* member(const rapidjson::Value* v, const char* name) {
    if (v == nullptr || !v->IsObject()) return nullptr;
    auto it = v->FindMember(name);
    return it == v->MemberEnd() ? nullptr : &it->value;
}

const rapidjson::Value* object(const rapidjson::Value* v, const char* name) {
    const rapidjson::Value* m = member(v, name);
    return (m != nullptr && m->IsObject()) ? m : nullptr;
}

int clampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

float narrow(double d) {
    const double top = static_cast<double>(std::numeric_limits<float>::max());
    if (std::isnan(d)) return 0.0f;
    // Infinity also ends here or on the next line, so the result is finite.
    if (d > top) return std::numeric_limits<float>::max();
    if (d < -top) return -std::numeric_limits<float>::max();
    return static_cast<float>(d);
}

double finite(float f) {
    if (std::isnan(f)) return 0.0;
    if (std::isinf(f)) return f > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return static_cast<double>(f);
}

int readInt(const rapidjson::Value* v, int defaultValue) {
    if (v == nullptr) return defaultValue;
    if (v->IsInt()) return v->GetInt();
    // Reached by numbers not stored as an int: 3000000000 becomes 2147483647 and 2.7 becomes 2.
    if (v->IsNumber()) return clampToInt(v->GetDouble());
    return defaultValue;
}

float readFloat(const rapidjson::Value* v, float defaultValue) {
    if (v == nullptr || !v->IsNumber()) return defaultValue;
    return narrow(v->GetDouble());
}

bool readTrue(const rapidjson::Value* v, bool defaultValue) {
    if (v == nullptr) return defaultValue;
    return v->IsTrue();
}

std::string write(const rapidjson::Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string writablePath(const std::string& name) { return FileUtils::getInstance()->getWritablePath() + name; }

std::string readWritable(const std::string& name) {
    const std::string path = writablePath(name);
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return std::string();
    std::string text = files->getStringFromFile(path);
    // A save never writes an empty file: one read as missing says so.
    if (text.empty()) std::fprintf(stderr, "StatsManager: refused %s (empty): read as missing\n", path.c_str());
    return text;
}

bool writeWritable(const std::string& name, const std::string& text) {
    return FileUtils::getInstance()->writeStringToFile(text, writablePath(name));
}

std::string keepAside(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    const std::string from = writablePath(name);
    const std::string base = from + ".corrupt-" + std::to_string(static_cast<long long>(engine::Clock::now()));
    std::string to = base;
    // Two files set aside in the same second get different names: the first ends in the seconds,
    // the next in the seconds and "-1".
    for (int n = 1; files->isFileExist(to) && n < 1000; ++n) to = base + "-" + std::to_string(n);
    const bool kept = files->renameFile(from, to);
    // Every stored file passed over says so, whoever reads it next.
    std::fprintf(stderr, "StatsManager: refused %s (empty or damaged): %s\n", from.c_str(),
                 kept ? ("kept aside as " + to).c_str() : "it could not be moved aside");
    return kept ? to : std::string();
}

namespace {

// The writer's process id of a temporary file name "<name>.tmp-<pid>-<n>",
// or 0 when the name is not of that form.
long temporaryOwner(const std::string& name) {
    // For "WH_GD.tmp-1234-7" the rest is "1234-7", the dash is at 4 and the result is 1234.
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string::npos) return 0;
    const std::string rest = name.substr(at + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 >= rest.size()) return 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // The first dash is the one non-digit allowed, so a second dash or a sign rejects the
        // name.
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
    }
    // At most nine digits fit a 32-bit long, so std::stol cannot throw for being out of range.
    if (dash > 9) return 0;
    return std::stol(rest.substr(0, dash));
}

}  // namespace

// Signal 0 delivers nothing and just tests whether the process exists. ESRCH alone shows that it
// is gone; another error, such as missing permission, leaves the file in place.
void removeStaleTemporaries() {
    FileUtils* files = FileUtils::getInstance();
    const std::string dir = files->getWritablePath();
    const long self = static_cast<long>(::getpid());
    for (const std::string& name : files->listFiles(dir)) {
        const long owner = temporaryOwner(name);
        // An owner of 0 must not reach kill(), where it would mean the caller's whole process
        // group. This process's own temporaries may still be in use.
        if (owner <= 0 || owner == self) continue;
        // A writer that still runs may be about to rename its file.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        if (files->removeFile(dir + name)) std::fprintf(stderr, "StatsManager: removed stale %s\n", name.c_str());
    }
}

// out is not cleared, so pieces add to what it holds. Cutting "a__b" at '_' gives "a", "" and "b";
// "a_" gives just "a".
void appendPieces(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) out.push_back(piece);
}

}  // namespace StatsJson
