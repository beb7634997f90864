#include "wordhunt/progression/ProgressionManager.h"

int ProgressionManager::getCurrentGameId() const {
    if (questionIndex < 0 || questionIndex >= static_cast<int>(questions.size())) return 0;
    return questions[static_cast<std::size_t>(questionIndex)];
}
