// Feeds arbitrary bytes to one reader of the progression data, as the text
// of its packaged file, and checks what the screens rely on in what it
// keeps. Built once per reader (PROGRESSION_READER):
//   0 Regions.json: every region holds levels, ids are positions;
//   1 Levels_<LANGUAGE>.json: every level has one to three positive ids,
//     ids are positions;
//   2 Appreciation_<LANGUAGE>.json: at least one set, three non-empty
//     texts each.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "games/wordhunt/progression/ProgressionManager.h"

#ifndef PROGRESSION_READER
#error "PROGRESSION_READER selects the reader"
#endif

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
#if PROGRESSION_READER == 0
    std::vector<std::unique_ptr<ProgressionRegionInfo>> regions;
    ProgressionFiles::readRegions(text, regions);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        check(regions[i]->Region_id == static_cast<int>(i) + 1);
        check(regions[i]->Number_of_levels > 0);
        check(regions[i]->Hint_grant_per_level >= 0);
    }
#elif PROGRESSION_READER == 1
    std::vector<std::unique_ptr<ProgressionLevelInfo>> levels;
    ProgressionFiles::readLevels(text, levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        check(levels[i]->Level_id == static_cast<int>(i) + 1);
        check(!levels[i]->Questions.empty());
        check(levels[i]->Questions.size() <= static_cast<std::size_t>(ProgressionManager::kMaxQuestionsPerLevel));
        for (int id : levels[i]->Questions) check(id > 0);
    }
#else
    std::vector<std::unique_ptr<ProgressionAppreciationInfo>> sets;
    ProgressionFiles::readAppreciations(text, sets);
    check(!sets.empty());
    for (const auto& set : sets) {
        check(set->messages.size() == 3);
        for (const std::string& message : set->messages) check(!message.empty());
    }
#endif
    return 0;
}
