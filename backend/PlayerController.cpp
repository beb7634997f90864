/*
 * Keeps the coin and hint balances, saves and reports their changes, and runs the launch,
 * background and foreground steps. In addCoins and addHints the balance is updated first,
 * storeBalances then writes both balances, and the economy record is built last, so it carries the
 * new balance. OneCommit scopes share one count, which postpones the disk commit to the end of the
 * outermost scope. The records also draw on the state of the game last started, such as
 * currentLabel and lastGameEnd, which sendGameStartCounter and sendGameEndCounter maintain. The
 * launch step registers the experiments before it asks for their variants.
 */
#include "backend/PlayerController.h"

#include "backend/BackendHooks.h"
#include "backend/ExperimentController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"


namespace {

std::string dec(long long value) { return std::to_string(value); }

}  // namespace

PlayerController::PlayerController() {
    const std::int64_t launch = static_cast<std::int64_t>(engine::Clock::now());
    // Device id plus launch time, so launches at different times on one device get different ids.
    sessionId = DeviceInfoInterface::getInstance()->getUniqueDeviceId() + dec(launch);
    // These two values have to differ: the first sendGameStartCounter then takes the branch for a
    // new run and begins with attempt 1. A launch at 1000 gives "1010" and "1005"; equal values
    // would make the first start count as a repeat and leave gameStartTime at 0.
    lastGameEnd = dec(launch + 10);
    lastGameEndAtStart = dec(launch + 5);
    // The first app event measures its interval from here.
    lastAppEventTime = launch;
    // The stored balances replace the class defaults of 125 coins and 0 hints.
    coinCount = UserConfiguration::getInstance()->getCoinCount();
    hintCount = UserConfiguration::getInstance()->getHintCount();
}

PlayerController::~PlayerController() = default;

// --- names ------------------------------------------------------------------------

std::string PlayerController::getGameName(int game) { return analyticsNameOfGame(game); }

// A type outside 1 to 5 gives an empty name, which leaves two underscores in a row in the label of
// getKingdomForGame.
std::string PlayerController::getGameTypeName(int type) {
    switch (type) {
    case 1: return "play";
    case 2: return "challenge";
    case 3: return "multiplayer";
    case 4: return "playerVsComp";
    case 5: return "local";
    default: return std::string();
    }
}

std::string PlayerController::getKingdomForGame(int game, int type) {
    return getGameName(game) + "_" + getGameTypeName(type) + "_" + me_Language;
}

std::string PlayerController::getCurrentKingdom() const {
    return getKingdomForGame(currentGame, currentGameType);
}

std::string PlayerController::getCurrentKingdomLabel() const {
    return getCurrentKingdom() + "_" + currentLabel;
}

// Grants and uses share one range of reason numbers: 8 to 12 are uses and get their names from
// getCoinUseName. A reason handed to the wrong one of the two, or 14, which neither lists, becomes
// UNKNOWN.
std::string PlayerController::getCoinGrantName(int reason) {
    switch (reason) {
    case 1: return "default";
    case 2: return "reward_video";
    case 3: return "mini_roll";
    case 4: return "purchased";
    case 5: return "quest_level_complete";
    case 6: return "challenge_level_complete";
    case 7: return "challenge_game_complete";
    case 13: return "multiplayer_game_complete";
    case 15: return "reward_video_progress_bar";
    case 16: return "snake_ladder_win";
    case 17: return "daily_challenge_game_complete";
    default: return "UNKNOWN";
    }
}

std::string PlayerController::getCoinUseName(int reason) {
    switch (reason) {
    case 8: return "used_for_hints";
    case 9: return "used_for_skip_level";
    case 10: return "used_for_challenge_entry";
    case 11: return "used_for_revive";
    case 12: return "used_for_multiplayer_entry";
    default: return "UNKNOWN";
    }
}

std::string PlayerController::getHintGrantName(int reason) {
    // Indexed by the reason, so the order is fixed, and a name added at the end needs the bound of
    // 12 below raised with it.
    static const char* const kNames[] = {"UNKNOWN",
                                         "default",
                                         "reward_video",
                                         "mini_roll",
                                         "progression_level_complete",
                                         "progression_region_complete",
                                         "wc_milestone_complete",
                                         "purchased",
                                         "daily_challenge_game_complete",
                                         "timer_claim",
                                         "incentive",
                                         "reward_video_progress_bar",
                                         "share_lobby_whatsapp"};
    if (reason < 0 || reason > 12) return std::string();
    return kNames[reason];
}

// --- wallet -----------------------------------------------------------------------------

namespace {
// Open OneCommit scopes; the wallet's own commits wait while any is open.
int g_openCommits = 0;
}  // namespace

PlayerController::OneCommit::OneCommit() { ++g_openCommits; }

// With two nested scopes the inner end takes the count from 2 to 1 and commits nothing; the outer
// end reaches 0 and flushes.
PlayerController::OneCommit::~OneCommit() {
    if (--g_openCommits == 0) engine::UserDefault::getInstance()->flushNow();
}

void PlayerController::storeBalances(bool durable) {
    // Every change is on disk before the wallet returns, so a process that
    // is killed (the usual end of an Android app in the background) loses
    // no coins, and whatever the caller stored before the change (a claim
    // marked as taken) goes with it. Inside a OneCommit the commit is the
    // scope's, at its end.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Set before the test for an open scope, so the store already holds the new values when that
    // scope flushes.
    store->setIntegerForKey("Coins", coinCount);
    store->setIntegerForKey("FreeHintCount", hintCount);
    if (durable && g_openCommits > 0)
        return;
    if (durable)
        store->flushNow();
    else
        UserConfiguration::getInstance()->save();
}

// The sign of n decides: below zero spends, above zero grants, zero does nothing. The sum is made
// in long long, so it cannot overflow before it is held to 0..2147483647: 125 coins with n = -200
// become 0. The record gets n as passed, here -200, with the resulting balance beside it.
void PlayerController::addCoins(int n, CoinRewardType reason, eGame game) {
    if (n == 0) return;
    if (n < 0) {
        const long long balance = static_cast<long long>(coinCount) + n;
        coinCount = balance < 0 ? 0 : static_cast<int>(balance);
        storeBalances();
        usingZandri(n, reason, game);
    } else {
        const long long balance = static_cast<long long>(coinCount) + n;
        coinCount = balance > 2147483647LL ? 2147483647 : static_cast<int>(balance);
        storeBalances();
        zandriGrants(n, reason);
    }
}

// Same limits and order as addCoins. Reason and source reach the record for a grant; a use is
// recorded as in_game whatever the reason.
void PlayerController::addHints(int n, HintRewardType reason, const std::string& source) {
    if (n == 0) return;
    if (n < 0) {
        const long long balance = static_cast<long long>(hintCount) + n;
        hintCount = balance < 0 ? 0 : static_cast<int>(balance);
        storeBalances();
        usingHints(n);
    } else {
        const long long balance = static_cast<long long>(hintCount) + n;
        hintCount = balance > 2147483647LL ? 2147483647 : static_cast<int>(balance);
        storeBalances();
        hintGrants(n, reason, source);
    }
}

void PlayerController::setCoinCount(int value, CoinRewardType reason) {
    const int old = coinCount;
    coinCount = value;
    // Setting the balance it already has writes nothing and reports nothing.
    if (old != value) storeBalances();
    if (old < value)
        zandriGrants(value, reason);
    else if (old > value)
        usingZandri(value, reason, eGame_None);
}

void PlayerController::setHintCount(int value, HintRewardType reason) {
    const int old = hintCount;
    hintCount = value;
    if (old != value) storeBalances();
    if (old < value)
        hintGrants(value, reason, std::string());
    else if (old > value)
        usingHints(value);
}

void PlayerController::zandriGrants(int n, CoinRewardType reason) {
    // These reasons tie the grant to the current game and to lastGameEnd; the others leave both
    // fields empty.
    const bool inGame = reason == 5 || reason == 6 || reason == 7 || reason == 13 || reason == 15;
    StatsController::sharedController()->economy("zandri", n, "grant", inGame ? getCurrentKingdomLabel() : "",
                                                 getCoinGrantName(reason), dec(currentLevel),
                                                 inGame ? lastGameEnd : "", dec(coinCount), false);
}

// Reasons 10 and 12 are entry fees, labelled with the game passed in and type 2 or 3, as that game
// need not be the current one. Reasons 8, 9 and 11 are spent inside a game and use the current
// label, and any other reason leaves the label empty.
void PlayerController::usingZandri(int n, CoinRewardType reason, eGame game) {
    std::string phylum;
    if (reason == 10)
        phylum = getKingdomForGame(game, 2);
    else if (reason == 12)
        phylum = getKingdomForGame(game, 3);
    else if (reason == 8 || reason == 9 || reason == 11)
        phylum = getCurrentKingdomLabel();
    const bool paid = reason >= 8 && reason <= 12;
    StatsController::sharedController()->economy("zandri", n, "using", phylum, getCoinUseName(reason),
                                                 dec(currentLevel), paid ? lastGameEnd : "",
                                                 dec(coinCount), false);
}

void PlayerController::hintGrants(int n, HintRewardType reason, const std::string& source) {
    // For the other reasons the caller's source fills the field that would name the current game.
    const bool inGame = reason == 4 || reason == 5 || reason == 6 || reason == 8;
    StatsController::sharedController()->economy("hints", n, "grant", inGame ? getCurrentKingdom() : source,
                                                 getHintGrantName(reason), dec(currentLevel),
                                                 inGame ? lastGameEnd : "", dec(hintCount), false);
}

void PlayerController::usingHints(int n) {
    StatsController::sharedController()->economy("hints", n, "using", getCurrentKingdomLabel(), "in_game",
                                                 dec(currentLevel), lastGameEnd, dec(hintCount), false);
}

// Replaces the number by its digit sum plus one until one digit is left. The first pass runs even
// for one digit, so 5 gives 6, 9 gives 10 and then 2, and 19 gives 11 and then 3. An n above zero
// ends in 2..9; zero or below gives 1.
int PlayerController::reduceToOneDigit(int n) {
    if (n <= 0) return 1;
    long long value = n;
    do {
        long long sum = 1;
        for (long long rest = value; rest > 0; rest /= 10) sum += rest % 10;
        value = sum;
    } while (value > 9);
    return static_cast<int>(value);
}

// --- lifecycle steps ------------------------------------------------------------------------

void PlayerController::applicationDidFinishLaunching() {
    UserConfiguration* config = UserConfiguration::getInstance();
    ExperimentController* experiments = ExperimentController::sharedController();

    fetchPlayerInternal(DeviceInfoInterface::getInstance()->getUniqueDeviceId());
    experiments->addExperiment("zandri_hints_grant", config->getHintExperimentVersion());

    // Fixed before playerLoggedIn runs, so nothing done there alters who counts as new in this
    // launch.
    const bool newPlayer =
        me_bIsNewUser && !engine::UserDefault::getInstance()->getBoolForKey("ISFIRSTLANGUAGESEL", false);

    if (backendHooks().rewardProgressDayEnded()) config->setRewardVideoWatchCountProgress(0);

    HintExperimentController::sharedController()->initialise(config->getHintExperimentVersion());

    static const std::pair<const char*, int> kLocal[] = {
        {"zandri_word_connect", 3},       {"zandri_reward_video_hint", 3},
        {"zandri_reward_video_coin", 3},  {"zandri_daily_quiz_removal", 2},
        {"zandri_remove_ludo", 1},        {"zandri_new_content", 0},
        {"zandri_random_dice", 2},        {"zandri_reward_video_progress_bar", 0},
        {"zandri_wh_background", 2},      {"zandri_lobby_share_reward", 0},
        {"zandri_regulate_economy", 2},   {"zandri_difficulty_curve_wh", 3},
    };
    // Has to come before the lookups of the reward coins and the economy variant below, which ask
    // for names from this table.
    for (const auto& entry : kLocal) experiments->addExperiment(entry.first, entry.second);

    backendHooks().playerLoggedIn();

    // A variant other than 2 or 3 leaves me_eRewardVideoCoins as it was.
    const int coinVariant = experiments->getVariantForExperiment("zandri_reward_video_coin");
    if (coinVariant == 2)
        me_eRewardVideoCoins = 100;
    else if (coinVariant == 3)
        me_eRewardVideoCoins = 500;

    if (newPlayer) {
        const int economy = experiments->getVariantForExperiment("zandri_regulate_economy");
        // Stays -1 for a variant without a starting balance; guard and hints are then left alone.
        int hints = -1;
        if (economy == 0 || economy == 1)
            hints = 10;
        else if (economy == 2)
            hints = 5;
        else if (economy == 3)
            hints = 1;
        // The starting balance is given once, under its own guard like the
        // other first grants: a new player stays "new" over several launches
        // until a language is chosen, and hints earned meanwhile are kept.
        engine::UserDefault* store = engine::UserDefault::getInstance();
        if (hints >= 0 && !store->getBoolForKey(kStartingHintsGrantedKey, false)) {
            store->setBoolForKey(kStartingHintsGrantedKey, true);
            hintCount = hints;  // a starting balance, not an economy event
            // Stored with its guard at the frame's end: a launch killed
            // before then loses both and grants them again.
            storeBalances(false);
        }
        // Comes after the starting hints so that the report includes them. The guard does not
        // cover it: it is sent at each launch at which the player still counts as new.
        sendWalletCounters();
    }
}

void PlayerController::applicationDidEnterBackground() {
    // Hands the balances to UserConfiguration, whose getters the constructor starts from.
    UserConfiguration::getInstance()->setCoinCount(coinCount);
    UserConfiguration::getInstance()->setHintCount(hintCount);
    sendAppStatCounter(APP_STAT_BACKGROUND);
}

void PlayerController::applicationWillEnterForeground() { sendAppStatCounter(APP_STAT_FOREGROUND); }
