#pragma once
// The coin-bet match between the charge of its stake and its result. The
// record is stored just before the wallet charges the stake, so the
// wallet's commit keeps both or neither; it goes when the match reaches its
// result (in the same commit as a win's payout). A record found at launch
// is a match the app was killed in: the stake stays lost, as for any
// abandoned match, and the match is recorded as lost by forfeit
// (GameApplication settles it before it resets the games' match states).
//
// Stored under "OPEN_MATCH" as "<game>|<stake>|<language>".

#include <string>

#include "backend/BackendTypes.h"
#include "base/GameTable.h"

namespace open_match {

struct Record {
    eGame game = eGame_None;
    int stake = 0;
    std::string language;
};

// Call just before the stake is charged.
void charged(eGame game, int stake);
// The match has its result (or was left with one recorded): no longer open.
void settled();
// The open match, if a usable record is stored.
bool find(Record& out);
// The match ends without a result (its question or puzzle cannot be read):
// the stake charged for it ("BetEntryFee") goes back to the wallet, and the
// record and the stake go, all in one commit, so that a kill neither keeps
// the stake nor has the next launch record a forfeit of a refunded match.
// Returns the coins given back.
int refunded(eGame game, CoinRewardType reason);

}  // namespace open_match
