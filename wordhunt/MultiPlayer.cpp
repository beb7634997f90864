#include "wordhunt/MultiPlayer.h"

#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

void MultiPlayer::initializeOpponentStats() {
    ++m_iSeedCount;
    initializeOpponentNotAvailableStats();
}

void MultiPlayer::initializeOpponentNotAvailableStats() {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("OpponentNotAvailable", Random::randomInt(10, 15));
    store->setIntegerForKey("OpponentNotAvailableCount", 0);
    store->setIntegerForKey("OpponentNotAvailableCountCondition", 0);
    store->flush();
}

bool MultiPlayer::getWeatherOpponetNotAvailable() {
    UserDefault* store = UserDefault::getInstance();
    bool notAvailable = false;
    const int count = store->getIntegerForKey("OpponentNotAvailableCount");
    if (count < store->getIntegerForKey("OpponentNotAvailable")) {
        store->setIntegerForKey("OpponentNotAvailableCount", count + 1);
    } else {
        const int c = store->getIntegerForKey("OpponentNotAvailableCountCondition") + 1;
        store->setIntegerForKey("OpponentNotAvailableCountCondition", c);
        const int r = Random::randomInt(1, 2);
        if (c > r) {
            store->setIntegerForKey("OpponentNotAvailable", Random::randomInt(10, 15));
            store->setIntegerForKey("OpponentNotAvailableCount", 0);
            store->setIntegerForKey("OpponentNotAvailableCountCondition", 0);
        } else {
            notAvailable = true;
        }
    }
    store->flush();
    return notAvailable;
}
