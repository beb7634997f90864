#pragma once
// Reward values that the Java side fetches from remote configuration and
// hands over as short texts through the bridge getters ("3_6", "25"):
// split, converted like atoi and written into the program-wide globals the
// game screens read when they grant coins and hints. The hub refreshes them
// each time it has finished entering.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

// Holds nothing of its own, so it lives as long as the process.
class RemoteConfig : public engine::Ref,
                     public engine::Singleton<RemoteConfig, engine::resetOrder::kProcess> {
public:
    // fetchProfileName, fetchZandriValuesForAllGames,
    // fetchDailychallengerewards, FetchInviteFriendsValues, in that order.
    void fetchValuesFromRemoteConfig();
    // The Java side's profile name, once per installation.
    void fetchProfileName();
    // The coin values of the six games.
    void fetchZandriValuesForAllGames();
    // Daily-quiz reward coins and hints.
    void fetchDailychallengerewards();
    // Invites needed and hints per accepted invite, also stored.
    void FetchInviteFriendsValues();

    // Pieces of text cut at every "_" (empty pieces count; "" gives one
    // empty piece).
    static std::vector<std::string> splitPieces(const std::string& text);
    // The C library's atoi: leading blanks, optional sign, leading digits;
    // 0 when there are none. Saturates instead of overflowing.
    static int toInt(const std::string& text);

private:
    friend Singleton;
    RemoteConfig() = default;
};
