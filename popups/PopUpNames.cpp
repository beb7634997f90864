/*
 * Looks a popup name up in the map of the asking owner; the eight maps are built together on the
 * first call and only read afterwards.
 */
#include "popups/PopUpNames.h"

#include <map>

namespace {

using Table = std::map<std::string, int>;

// The names every table shares.
Table shared() {
    return {{"Credits", 3},         {"Language", 7},       {"FreeZandri", 5},
            {"NotEnoughZandri", 13}, {"MiniRoll", 12},      {"BuyZandri", 2},
            {"DailyBonus", 4},      {"Profile", 14},       {"FBRequest_Hints", 54},
            {"FB_Invite_Frnds", 55}, {"Get_Hints", 45}};
}

Table tableFor(eScreenType owner) {
    Table t;
    switch (owner) {
        case eScreenType_Menu:
        case eScreenType_TopBar:
            return shared();
        case eScreenType_QuestHud:
            t = shared();
            t["LevelUp"] = 8;
            t["Settings"] = 18;
            return t;
        case eScreenType_Hub:
            t = shared();
            // Without this the hub would inherit 13 for the name; erased, it gives 0.
            t.erase("NotEnoughZandri");
            // insert keeps an existing key's number, so overriding a shared name here would need
            // [] instead.
            t.insert({{"NewGames", 64}, {"ComingSoon", 20}, {"Feedback", 21}, {"Settings", 18},
                      {"Claim_Hint", 46}, {"WC_Promo", 61}, {"No_Internet", 65}, {"Stats", 24}});
            return t;
        case eScreenType_ChallengeHud:
            // Not built on shared(): Credits, Language and Profile give 0 here, and a name added
            // there does not reach this owner.
            return {{"LevelUp", 8},           {"RGameComplete", 16},      {"FreeZandri", 5},
                    {"NotEnoughZandri", 13},  {"OverNotenoughZandri", 13}, {"RNotEnoughZandri", 13},
                    {"MiniRoll", 12},         {"BuyZandri", 2},           {"DailyBonus", 4},
                    {"FBRequest_Hints", 54},  {"FB_Invite_Frnds", 55},    {"Get_Hints", 45}};
        // None, the Multiplayer HUD and the daily quiz HUD get an empty table.
        default:
            return t;
    }
}

}  // namespace

int PopUpNames::typeForName(eScreenType owner, const std::string& name) {
    // Indexed by enum value, so order matters: eScreenType_Hub is 4 and must stay fifth.
    static const Table tables[8] = {tableFor(eScreenType_None),        tableFor(eScreenType_Menu),
                                    tableFor(eScreenType_QuestHud),    tableFor(eScreenType_ChallengeHud),
                                    tableFor(eScreenType_Hub),         tableFor(eScreenType_MultiplayerHud),
                                    tableFor(eScreenType_DailyQuizHud), tableFor(eScreenType_TopBar)};
    if (owner < 0 || owner > 7) return 0;
    // The match is exact, including case.
    const auto it = tables[owner].find(name);
    return it == tables[owner].end() ? 0 : it->second;
}
