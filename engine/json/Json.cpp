/*
 * Turns a parse result into one log line, testing tooDeep before the code, which would only report
 * a terminated parse.
 */
#include "engine/json/Json.h"

#include <rapidjson/error/en.h>

namespace engine {
namespace json {

std::string ParseResult::describe() const {
    if (ok) return "ok";
    const std::string at = " at offset " + std::to_string(offset);
    if (tooDeep) return "nested deeper than " + std::to_string(maxDepth) + " levels" + at;
    return std::string(rapidjson::GetParseError_En(code)) + at;
}

}  // namespace json
}  // namespace engine
