#pragma once
// The progression mode's saved position as the word-hunt board and quest
// screen read it: the game id of the current question, the current region,
// level and question, and the appreciation counter of puzzles solved in a
// row without taking letters back. The map, the regions and levels files
// and the screens between levels come with the progression mode.

#include <vector>

#include "engine/base/Singleton.h"

class ProgressionManager : public engine::Singleton<ProgressionManager, engine::resetOrder::kGame> {
public:
    // The entry at the current question index of the current level's
    // "Questions"; 0 when there is none.
    int getCurrentGameId() const;

    bool hasRegion = false;
    int regionId = 0;
    bool hasLevel = false;
    int levelId = 0;
    int questionIndex = 0;
    std::vector<int> questions;
    int appreciationCounter = 0;

private:
    friend Singleton;
    ProgressionManager() = default;
};
