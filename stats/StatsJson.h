#pragma once
// Shared JSON and file helpers of the statistics store and the achievements.
//
// Stored texts are read whole; a parse stops at the end of the first
// complete JSON value (anything after it is ignored) and an empty or blank
// text is a parse error. Parsing goes through engine/json, so a deeply
// nested text from a damaged file is refused, never a stack overflow. Readers never assume a member's
// type: a member of the wrong type reads as missing.

#include <cstddef>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace StatsJson {

// Parses text into doc; true when it parsed.
bool parse(rapidjson::Document& doc, const std::string& text);

// The member of an object value, or null (also when v is null or no object).
const rapidjson::Value* member(const rapidjson::Value* v, const char* name);
// The member when it is an object, else null.
const rapidjson::Value* object(const rapidjson::Value* v, const char* name);

// A 32-bit integer: an integer member as it is; another number truncated
// and clamped to the int range; anything else (or missing) the default.
int readInt(const rapidjson::Value* v, int defaultValue);
// Any number narrowed to single precision (clamped to the float range);
// anything else the default.
float readFloat(const rapidjson::Value* v, float defaultValue);
// True only for the literal true; missing gives the default, any other
// value false.
bool readTrue(const rapidjson::Value* v, bool defaultValue);

// Compact JSON text of a value (no spaces, no line breaks).
std::string write(const rapidjson::Value& v);

// Clamps a double to the int range (NaN gives 0) and truncates.
int clampToInt(double d);
// Narrows a double to float, clamped to the finite float range.
float narrow(double d);
// The double to write for a float: JSON has no NaN or infinity, and the
// writer would stop half-way on one, so NaN is written as 0 and infinity as
// the largest float.
double finite(float f);

// --- files in the writable directory -----------------------------------
// Writable directory + name.
std::string writablePath(const std::string& name);
// The whole text of the writable file, "" when missing (an empty one reads
// the same, with a log line).
std::string readWritable(const std::string& name);
// Replaces the writable file with text atomically (temporary file, then
// rename); false when it could not be written (the old file stays).
bool writeWritable(const std::string& name, const std::string& text);
// Moves a writable file that cannot be used aside, to
// name + ".corrupt-" + seconds (+ "-n" when that exists), so the player's
// data is kept for inspection and a later save cannot write over it.
// Returns the new full path, "" when the move failed.
std::string keepAside(const std::string& name);
// Removes the temporary files of atomic writes ("<name>.tmp-<pid>-<n>")
// that a process which no longer runs left in the writable directory.
void removeStaleTemporaries();

// --- stored condition texts -----------------------------------------------
// Appends the pieces of text between delimiters to out, cut as getline
// cuts them: an empty text gives none, a trailing delimiter no empty last
// piece.
void appendPieces(const std::string& text, char delimiter, std::vector<std::string>& out);

}  // namespace StatsJson
