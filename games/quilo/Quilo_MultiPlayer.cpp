#include "games/quilo/Quilo_MultiPlayer.h"

#include <string>

#include "engine/storage/UserDefault.h"

void Quilo_MultiPlayer::initializeLevelNumbers() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int section = 1; section <= 11; ++section) {
        store->setIntegerForKey(("Quilo_Section" + std::to_string(section)).c_str(), 1);
    }
    store->setIntegerForKey("Quilo_Section1mult", 1);
    store->flush();
}
