/*
 * Maps a quiz language to its file names, counter key and level global through one table, and
 * turns its question file into checked questions. A read goes from the language to a file name,
 * then to the cached result or a checked load, and questionsOf copies out the entries that
 * wellFormed accepts. The cache is a static inside readQuestions, so all callers share it, and it
 * holds one language at a time. totalFor goes through the same read, so its count always matches
 * the questions handed out.
 */
#include "games/quiz/QZ_Questions.h"

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "engine/json/Json.h"
#include "engine/json/JsonAsset.h"

namespace quiz {

namespace {
// A null stem means the language has no file, though its key and global still work. The key is
// stored in full because it cannot be built from the language: ODIA counts under QZ_LEVEL_ORIYA.
struct Row {
    const char* language;
    const char* stem;
    const char* key;
    int* global;
};
const Row kRows[] = {
    {"BANGLA", "Bangla", "QZ_LEVEL_BANGLA", &me_iLevelBangla},
    {"BANGLADESH", "Bangladesh", "QZ_LEVEL_BANGLADESH", &me_iLevelBangladesh},
    {"ENGLISH", "English", "QZ_LEVEL_ENGLISH", &me_iLevelEnglish},
    {"HINDI", "Hindi", "QZ_LEVEL_HINDI", &me_iLevelHindi},
    {"GUJARATI", "Gujarati", "QZ_LEVEL_GUJARATI", &me_iLevelGujarati},
    {"KANNADA", "Kannada", "QZ_LEVEL_KANNADA", &me_iLevelKannada},
    {"MALAYALAM", "Malayalam", "QZ_LEVEL_MALAYALAM", &me_iLevelMalayalam},
    {"MARATHI", "Marathi", "QZ_LEVEL_MARATHI", &me_iLevelMarathi},
    {"TAMIL", "Tamil", "QZ_LEVEL_TAMIL", &me_iLevelTamil},
    {"TELUGU", "Telugu", "QZ_LEVEL_TELUGU", &me_iLevelTelugu},
    {"ODIA", "Odia", "QZ_LEVEL_ORIYA", &me_iLevelOdia},
    // A counter key but no file: the quiz is not offered in PUNJABI.
    {"PUNJABI", nullptr, "QZ_LEVEL_PUNJABI", &me_iLevelPunjabi},
};
const Row* rowFor(const std::string& language) {
    for (const Row& r : kRows)
        if (language == r.language) return &r;
    return nullptr;
}

// The checks go from outer to inner because FindMember needs an object and GetInt needs an int.
// With four options the answers 0 to 3 pass, while 4 or -1 rejects the whole entry.
bool wellFormed(const rapidjson::Value& q) {
    if (!q.IsObject()) return false;
    const auto text = q.FindMember("Question");
    const auto answer = q.FindMember("Answer");
    const auto options = q.FindMember("Options");
    if (text == q.MemberEnd() || !text->value.IsString()) return false;
    if (answer == q.MemberEnd() || !answer->value.IsInt()) return false;
    if (options == q.MemberEnd() || !options->value.IsArray() || options->value.Size() != 4) return false;
    for (const auto& o : options->value.GetArray())
        if (!o.IsString()) return false;
    const int a = answer->value.GetInt();
    return a >= 0 && a < 4;
}
}  // namespace

std::string questionFileFor(const std::string& language) {
    const Row* r = rowFor(language);
    if (r == nullptr || r->stem == nullptr) return std::string();
    return std::string("QZ_leveldata/Q_") + r->stem + "_1.json";
}

std::string dailySampleFileFor(const std::string& language) {
    const Row* r = rowFor(language);
    if (r == nullptr || r->stem == nullptr) return std::string();
    return std::string("DailyQuiz/Daily_") + r->stem + ".json";
}

// Unlike the two file lookups this does not test the stem, so PUNJABI gets a key here but an empty
// file name there.
std::string counterKeyFor(const std::string& language) {
    const Row* r = rowFor(language);
    return r != nullptr ? r->key : std::string();
}

int* levelGlobalFor(const std::string& language) {
    const Row* r = rowFor(language);
    return r != nullptr ? r->global : nullptr;
}

namespace {
std::vector<QZ_Question> questionsOf(const rapidjson::Value& list) {
    std::vector<QZ_Question> out;
    if (!list.IsArray()) return out;
    for (const auto& q : list.GetArray()) {
        // A rejected entry leaves no gap: ten entries with a damaged third give nine questions,
        // and the fourth entry becomes index 2.
        if (!wellFormed(q)) continue;
        QZ_Question question;
        question.text = q["Question"].GetString();
        for (const auto& o : q["Options"].GetArray()) question.options.emplace_back(o.GetString(), o.GetStringLength());
        question.answer = q["Answer"].GetInt();
        out.push_back(std::move(question));
    }
    return out;
}

// Stops at the first good entry and copies nothing, so a file can be accepted or refused before
// questionsOf does the full work.
bool holdsAQuestion(const rapidjson::Value& list) {
    if (!list.IsArray()) return false;
    for (const auto& q : list.GetArray())
        if (wellFormed(q)) return true;
    return false;
}
}  // namespace

std::vector<QZ_Question> parseQuestions(const std::string& text) {
    if (text.empty()) return {};
    rapidjson::Document doc;
    // As the file reader: a text that is not UTF-8 has no question to show.
    if (!engine::json::parseFirst(doc, text) || engine::json::holdsInvalidText(doc)) return {};
    return questionsOf(doc);
}

std::vector<QZ_Question> readQuestions(const std::string& language) {
    const std::string name = questionFileFor(language);
    if (name.empty()) return {};
    // A match asks for its questions at every question: the file is read
    // and parsed once, and again only when a copy of it has changed.
    struct Read {
        std::string name;
        std::string stamp;
        std::vector<QZ_Question> questions;
    };
    // One slot only: asking for another language replaces it, and going back reads that file
    // again.
    static Read last;
    std::string stamp = engine::json::assetStamp(name);
    // Name and stamp must both match. An empty result never counts as cached, so a language that
    // failed is tried again at the next call.
    if (!last.questions.empty() && last.name == name && last.stamp == stamp) return last.questions;
    // A copy in the writable directory without one question to ask (an
    // update cut short, a full disk) gives way to the packaged file.
    rapidjson::Document doc;
    // The check answers with a reason to refuse the copy, and an empty string accepts it. When no
    // copy passes, the slot keeps its earlier language, which the name test above stops from being
    // served for this one.
    if (!engine::json::readCheckedAsset(doc, name, "QZ_Questions", [](const rapidjson::Document& d) {
            return holdsAQuestion(d) ? std::string() : std::string("no question with a text, four options and its answer");
        }))
        return {};
    last = Read{name, std::move(stamp), questionsOf(doc)};
    return last.questions;
}

int totalFor(const std::string& language) {
    const std::size_t n = readQuestions(language).size();
    // Zero is handled apart because n + 1 would give a language without questions a total of 1.
    // Ten questions give 11.
    return n == 0 ? 0 : static_cast<int>(n) + 1;
}

}  // namespace quiz
