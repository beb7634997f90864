// The records the game parses back out of its store, one target each
// (STORE_RECORD): what a kill, a full disk or a hostile backup may leave
// under the key never crashes the reader, and what it keeps is what the
// game could have written.
//   0 "PURCHASES_STARTED": the purchases started and not yet paid;
//   1 "OPEN_MATCH": the coin-bet match open at a kill;
//   2 a puzzle's bought hints ("<puzzle>|<place>,..."), input: record \0 puzzle;
//   3 the inbox's redeemed request ids, input: record \0 request id.

#include <algorithm>

#include "base/LanguageNames.h"
#include "common/OpenMatch.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/PuzzleHints.h"
#include "popups/PurchaseCredit.h"
#include "popups/social/FriendData.h"
#include "popups/social/InboxScene.h"
#include "tests/fuzz/FuzzSupport.h"

#ifndef STORE_RECORD
#error "STORE_RECORD selects the record"
#endif

namespace {
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
#if STORE_RECORD == 0
    store()->setStringForKey("PURCHASES_STARTED", std::string(reinterpret_cast<const char*>(data), size));
    const auto started = PurchaseCredit::startedPurchases();
    fuzz::check(started.size() <= 16, "a bounded list of starts");
    for (const auto& s : started)
        fuzz::check(PurchaseCredit::findProduct(s.productId) != nullptr, "a start is of a product the game sells");
#elif STORE_RECORD == 1
    store()->setStringForKey("OPEN_MATCH", std::string(reinterpret_cast<const char*>(data), size));
    open_match::Record match;
    if (open_match::find(match)) {
        fuzz::check(match.stake >= 0, "a stake is never negative");
        fuzz::check(match.language.empty() || isKnownLanguageName(match.language), "one of the game's languages");
    }
    open_match::settled();
    fuzz::check(!open_match::find(match), "a settled match is no longer open");
#elif STORE_RECORD == 2
    store()->setStringForKey("HINTS", in[0]);
    games::PuzzleHints hints("HINTS", in[1]);
    std::vector<int> places = hints.places();
    fuzz::check(places.size() <= games::PuzzleHints::kMaxPlaces, "no more places than a board has");
    for (int place : places) fuzz::check(place >= 0 && place <= 9999, "a place is a small index");
    // A hint bought now is recorded with those before it, or the record was
    // full; clearing the puzzle leaves none of its hints.
    hints.add(7);
    const std::vector<int> after = hints.places();
    if (!in[1].empty() && places.size() < games::PuzzleHints::kMaxPlaces) {
        places.push_back(7);
        fuzz::check(after == places, "a bought hint joins the record");
    }
    hints.clear();
    fuzz::check(hints.places().empty(), "a finished puzzle keeps no hint");
#else
    store()->setStringForKey("INBOX_REDEEMED_REQUESTS", in[0]);
    const bool before = social::isRedeemed(in[1]);
    social::markRedeemed(in[1]);
    if (social::isPlainId(in[1]) || before) fuzz::check(social::isRedeemed(in[1]), "a redeemed request stays redeemed");
    std::size_t kept = 0;
    const std::string stored = store()->getStringForKey("INBOX_REDEEMED_REQUESTS");
    if (!stored.empty()) kept = static_cast<std::size_t>(std::count(stored.begin(), stored.end(), ',')) + 1;
    fuzz::check(before || kept <= social::kKeptRedeemedIds, "a bounded list of ids");
#endif
    fuzz::endRun();
    return 0;
}
