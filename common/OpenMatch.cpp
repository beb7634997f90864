/*
 * Remembers the open coin-bet match as one text entry in the store. charged writes it, settled
 * removes it, refunded removes it and gives the stake back, and find reads it with its fields
 * checked. There is a single key, so a later charge overwrites an earlier record.
 */
#include "common/OpenMatch.h"

#include <cstdio>
#include <cstdlib>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "engine/storage/UserDefault.h"

namespace open_match {

namespace {
constexpr const char* kKey = "OPEN_MATCH";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// The games whose matches are played for a stake.
bool isCoinBetGame(int game) {
    switch (game) {
        case eGame_WordHunt:
        case eGame_WordSearch:
        case eGame_Quilo:
        case eGame_SnakeLadder:
        case eGame_Quiz:
        case eGame_Ludo:
        case eGame_WordConnect: return true;
        default: return false;
    }
}

// A whole decimal number of at most nine digits, or -1.
int number(const std::string& text) {
    // Nine digits keep the value within a 32-bit int (at most 999999999), so atoi cannot overflow;
    // a sign or a space is refused too.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(text.c_str());
}
}  // namespace

void charged(eGame game, int stake) {
    store()->setStringForKey(kKey, std::to_string(static_cast<int>(game)) + "|" + std::to_string(stake) + "|" +
                                       me_Language);
}

void settled() {
    if (store()->isValueForKey(kKey)) store()->deleteValueForKey(kKey);
}

int refunded(eGame game, CoinRewardType reason) {
    const int stake = store()->getIntegerForKey("BetEntryFee");
    // Must exist before the first change and last until the return, so that all changes below fall
    // under it.
    PlayerController::OneCommit commit;
    settled();
    if (stake <= 0) return 0;
    // Cleared before the coins are added, so a second call finds 0 and pays nothing.
    store()->setIntegerForKey("BetEntryFee", 0);
    PlayerController::sharedController()->addCoins(stake, reason, game);
    return stake;
}

bool find(Record& out) {
    if (!store()->isValueForKey(kKey)) return false;
    const std::string text = store()->getStringForKey(kKey);
    // "7|50|HINDI" has its bars at 1 and 4, so the stake is the 4 - 1 - 1 = 2 characters from
    // position 2. With a bar missing both numbers become -1 and the record is refused, leaving out
    // untouched.
    const std::size_t first = text.find('|');
    const std::size_t second = first == std::string::npos ? std::string::npos : text.find('|', first + 1);
    const int game = second == std::string::npos ? -1 : number(text.substr(0, first));
    const int stake = second == std::string::npos ? -1 : number(text.substr(first + 1, second - first - 1));
    if (!isCoinBetGame(game) || stake < 0) {
        std::fprintf(stderr, "OpenMatch: refused the stored %s (not a coin-bet game, stake and language)\n", kKey);
        return false;
    }
    out.game = static_cast<eGame>(game);
    out.stake = stake;
    out.language = text.substr(second + 1);
    // The language becomes part of key names while the match is settled:
    // only one of the twelve is taken; another text settles in the current.
    if (!out.language.empty() && !isKnownLanguageName(out.language)) {
        std::fprintf(stderr, "OpenMatch: the stored %s names no language the game has; the current one is used\n",
                     kKey);
        out.language.clear();
    }
    return true;
}

}  // namespace open_match
