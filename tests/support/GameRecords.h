#pragma once
// The stats' record of games started and ended, as a test reads it.

#include <sstream>
#include <string>
#include <vector>

#include "backend/StatsController.h"

namespace engine {
namespace test {

// The game_start and game_end records queued since the queue was last
// taken (this takes it), in order, an end with its outcome ("game_end 0").
inline std::vector<std::string> takeGameRecords() {
    std::vector<std::string> out;
    std::stringstream queue(StatsController::sharedController()->serializeCounterQueue());
    std::string record;
    while (std::getline(queue, record, '|')) {
        std::stringstream fields(record);
        std::string name, value;
        std::getline(fields, name, ',');
        std::getline(fields, value, ',');
        if (name == "game_start") out.push_back(name);
        if (name == "game_end") out.push_back(name + " " + value);
    }
    return out;
}

}  // namespace test
}  // namespace engine
