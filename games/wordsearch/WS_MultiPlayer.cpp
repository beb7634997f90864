#include "games/wordsearch/WS_MultiPlayer.h"

#include "engine/storage/UserDefault.h"

void WS_MultiPlayer::initializeStatsForOpponentLeaving() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    int factor = 0;
    if (store->getBoolForKey("IS_FIRST_WS_MUL")) {
        factor = store->getIntegerForKey("WS_MUL_FACTOR");
        if (factor <= 99) factor += 3;
    } else {
        store->setBoolForKey("IS_FIRST_WS_MUL", true);
    }
    store->setIntegerForKey("WS_MUL_FACTOR", factor);
    store->flush();
    seed(key("OpponentLeavingCondition"), factor + 1, factor + 3, key("OpponentLeavingPlayed"));
}
