// The analytics counters of the wallet's controller: one counter record per
// kind of event, with the small bookkeeping (runs of attempts, durations,
// app-lifecycle intervals) that some of them carry.

#include "backend/BackendHooks.h"
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

namespace {

// The same cast as in the PlayerController constructor, so a time taken here can be compared with
// the lastAppEventTime set there.
std::int64_t now() { return static_cast<std::int64_t>(engine::Clock::now()); }

std::string dec(long long value) { return std::to_string(value); }

std::string clientVersion() { return DeviceInfoInterface::getInstance()->getClientVersion(); }

// As text, because the record fields that carry a variant are strings.
std::string variantOf(const std::string& name) {
    return dec(ExperimentController::sharedController()->getVariantForExperiment(name));
}

// Asks HintExperimentController, whereas sendWalletCounters reads zandri_hints_grant from
// ExperimentController; the launch step gives both the same version.
std::string hintVariant() { return dec(HintExperimentController::sharedController()->getHintExperimentVariant()); }

// Without a bridge the network counts as unavailable, so sendUserLoadCounter then reports offline.
bool networkAvailable() {
    InterfaceManager* bridge = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    return bridge && bridge->isNetworkAvailable();
}

}  // namespace

// The five texts go by position, so callers pass an empty string for an unused one to keep the
// later ones in their place.
void PlayerController::counter(const std::string& name, int value, const std::string& kingdom,
                               const std::string& phylum, const std::string& klass,
                               const std::string& family, const std::string& genus) {
    StatsController::sharedController()->count(name, value, kingdom, phylum, klass, family, genus, false);
}

// Unlike getKingdomForGame, this label has no game type in it.
std::string PlayerController::gameLanguageLabel(int game) const {
    return getGameName(game) + "_" + me_Language;
}

// Without a placement the label falls back to the game in me_iGame, not to currentGame.
std::string PlayerController::placementLabel(const std::string& placement) const {
    return placement.empty() ? gameLanguageLabel(me_iGame) : placement + "_" + me_Language;
}

// --- in-game counters -------------------------------------------------------------------------

void PlayerController::sendGameStartCounter(eGame game, eGameType type, const std::string& label, int level,
                                            int detail) {
    // One time serves both the start of a run and the device record below, so the two agree.
    const std::int64_t t = now();
    incorrectAttemptCount = 0;
    // sendGameEndCounter changes lastGameEnd, so a difference means that a game has ended since
    // the last start. After a launch at 1000 the strings are "1010" and "1005": the first start is
    // attempt 1 and makes them equal, and starting again without an end gives attempts 2 and 3. An
    // end at 1500 makes lastGameEnd "1500", and the next start is attempt 1 again.
    if (lastGameEnd != lastGameEndAtStart) {
        // A game ended since the last start: a new run of attempts.
        gameStartTime = t;
        lastGameEndAtStart = lastGameEnd;
        attemptCount = 1;
    } else {
        // gameStartTime stays as it is, so the duration sent at the end covers the whole run and
        // not just the last attempt.
        ++attemptCount;
    }
    // These four have to be set before getCurrentKingdomLabel is called, or the record would carry
    // the label of the previous game. They stay in force after this call: the later in-game
    // counters and the wallet's economy records read them.
    currentGame = game;
    currentGameType = type;
    currentLabel = label;
    currentLevel = level;

    const std::string gameLabel = getCurrentKingdomLabel();
    const std::string attempt = dec(attemptCount);
    // lastGameEnd is still the end of the game before this one. sendGameEndCounter sends the same
    // value and changes it only afterwards, so a start and its end can be matched by it.
    counter("game_start", 1, gameLabel, attempt, dec(level), dec(detail), lastGameEnd);
    // Repeats the fields for the device interface and adds the session id and the time, which the
    // record above lacks.
    DeviceInfoInterface::getInstance()->sendSkCounter("game_start", 1, gameLabel, attempt, dec(level), dec(detail),
                                                      lastGameEnd, sessionId, dec(t));
    // Also makes "game" the lastScreen that later app counters report.
    sendScreenVisitCounter("game", gameLabel, attempt, dec(currentLevel));
}

void PlayerController::sendGameEndCounter(bool outcome) {
    const std::string gameLabel = getCurrentKingdomLabel();
    const std::int64_t t = now();
    // Measured from the first attempt of the run: starts at 1000 and 1100 and an end at 1300 give
    // 300, not 200.
    lastGameDuration = t - gameStartTime;
    counter("game_end", outcome ? 1 : 0, gameLabel, dec(attemptCount), dec(currentLevel), dec(lastGameDuration),
            lastGameEnd);
    // Has to follow the record, which carries the previous end. The new value is what makes the
    // next sendGameStartCounter begin a new run.
    lastGameEnd = dec(t);
}

// The running number goes in front of label and word, as in "3_label_word" for the third wrong
// word. It goes back to 0 at each game start, repeated attempts included.
void PlayerController::sendWordHuntIncorrectAttempt(const std::string& word) {
    ++incorrectAttemptCount;
    counter("gameplay", 1, getCurrentKingdom(), "incorrect_attempt",
            dec(incorrectAttemptCount) + "_" + currentLabel + "_" + word, dec(currentLevel), lastGameEnd);
}

// Has no running number, unlike the Word Hunt counter, and leaves incorrectAttemptCount untouched.
void PlayerController::sendWCIncorrectAttempt(const std::string& word) {
    counter("gameplay", 1, getCurrentKingdom(), "incorrect_attempt", currentLabel + "_" + word, dec(currentLevel),
            lastGameEnd);
}

void PlayerController::sendWCExtraAttempt(const std::string& word) {
    counter("gameplay", 1, getCurrentKingdom(), "extra_word", currentLabel + "_" + word, dec(currentLevel),
            lastGameEnd);
}

// The new level is the record's value, while the level of the last started game goes along as
// text. The hook is called after the record, so whatever it sends comes later.
void PlayerController::sendLevelUpCounter(eGame game, eGameType type, int newLevel) {
    counter("popup", newLevel, getKingdomForGame(game, type), "level_up", dec(currentLevel), "", "");
    backendHooks().levelReached(game, newLevel);
}

void PlayerController::sendShareBetweenLevelCounter(eGame game, eGameType type, int value, bool shared) {
    counter("button", value, getKingdomForGame(game, type), shared ? "share" : "later", dec(currentLevel), "", "");
}

void PlayerController::sendProgressionButtonCounter(const std::string& button) {
    counter("button", 1, getCurrentKingdom(), button, currentLabel, dec(currentLevel), lastGameEnd);
}

// A level of -1 asks for the stored Word Connect level instead. That number and currentLevel
// travel in separate fields and may differ: the one belongs to the button, the other to the last
// started game.
void PlayerController::sendWordConnectButtonCounter(const std::string& button, int level) {
    const int shown = level == -1 ? UserConfiguration::getInstance()->getCurrentLevelId(eGame_WordConnect) : level;
    counter("button", 1, getCurrentKingdom(), button, dec(shown), dec(currentLevel), lastGameEnd);
}

void PlayerController::sendWordConnectEndButtonCounter(const std::string& button) {
    counter("button", 1, "wc_game_complete", button, "", dec(currentLevel), lastGameEnd);
}

void PlayerController::sendWordConnectFtueButtonCounter() {
    counter("button", 1, "wc_ftue", "okay", "", "", lastGameEnd);
}

void PlayerController::sendWordConnectPromoCounter(const std::string& button) {
    counter("button", 1, "wc_promo", button, getCurrentKingdom(), "", "");
}

// The answers are sent only with "submit"; for "not_now" both fields stay empty even if the caller
// passes texts. The attempt number is joined to the game label to save a field.
void PlayerController::sendResearchPopupButtonCounter(bool submitted, const std::string& answerA,
                                                      const std::string& answerB) {
    counter("button", 1, "research_popup", getCurrentKingdom() + "_" + dec(attemptCount),
            submitted ? "submit" : "not_now", submitted ? answerA : "", submitted ? answerB : "");
}

// With useCurrentGame set, the kingdom argument is ignored.
void PlayerController::sendPopupCounter(bool shown, const std::string& popup, const std::string& kingdom,
                                        bool useCurrentGame) {
    counter("popup", 1, shown ? "show" : "hide", popup, useCurrentGame ? getCurrentKingdom() : kingdom, "", "");
}

// --- app, screen and device counters -----------------------------------------------------------

void PlayerController::sendScreenVisitCounter(const std::string& screen, const std::string& a,
                                              const std::string& b, const std::string& c) {
    // The time sits in the second text, so the caller's three details fill the fields after it.
    counter("visit", 1, screen, dec(now()), a, b, c);
    // Kept for sendAppStatCounter, which names the screen the player was on. Only the name is
    // kept, not the details.
    lastScreen = screen;
}

void PlayerController::sendAppStatCounter(AppStat stat) {
    const std::int64_t t = now();
    // The interval since the last app event belongs to the state that is now ending. Launch at
    // 1000 and background at 1060 add 60 to the foreground total; foreground at 1100 adds 40 to
    // the background total; close at 1130 adds 30 more to the foreground total, which makes 90.
    const std::int64_t interval = t - lastAppEventTime;
    std::string event;
    std::string klass = dec(interval);
    std::string family;
    switch (static_cast<int>(stat)) {
    case APP_STAT_BACKGROUND:
        event = "app_enter_background";
        // Going to the background ends a stretch in the foreground, hence this total and not the
        // other.
        foregroundTotal += interval;
        family = dec(foregroundTotal);
        break;
    case APP_STAT_FOREGROUND:
        event = "app_enter_foreground";
        backgroundTotal += interval;
        family = dec(backgroundTotal);
        break;
    // Closing is taken to happen in the foreground. Its record carries both totals, 40 and 90 in
    // the example above, where the other two events send the interval and one total.
    case APP_STAT_CLOSE:
        event = "app_close";
        foregroundTotal += interval;
        klass = dec(backgroundTotal);
        family = dec(foregroundTotal);
        break;
    default:
        break;
    }
    counter("gameplay", 1, event, lastScreen, klass, family, dec(t));
    // Moved on after each event, so that no stretch of time is added twice.
    lastAppEventTime = t;
}

// Version and network status are read once, so the counter and the device interface report the
// same values.
void PlayerController::sendUserLoadCounter(const std::string& source) {
    const std::string version = clientVersion();
    const std::string status = networkAvailable() ? "online" : "offline";
    counter("user_load", 1, source, version, status, "", "");
    DeviceInfoInterface::getInstance()->sendUserLoad(source, version, status);
}

// The answer is stored either way. Only a granted permission goes on to read the coordinates, so a
// refusal sends no record.
void PlayerController::sendLocationCounter(bool granted) {
    UserConfiguration::getInstance()->setLocationPermissionGranted(granted);
    if (!granted) return;
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    counter("location", 1, device->getLatitude(), device->getLongitude(), "", "", "");
}

// Call it with ended false first and true afterwards: a start at 200 sends "0" and the end at 260
// sends "60". There is one start time for all names, so an end is measured from the latest start,
// whichever name that had.
void PlayerController::openBiddingTimeStat(const std::string& name, bool ended) {
    const std::int64_t t = now();
    if (!ended) biddingStartTime = t;
    counter("gameplay", 1, name, ended ? dec(t - biddingStartTime) : "0", dec(t), "", "");
}

// Each event goes out twice, as a counter record and through the device interface, so callers need
// not add a counter of their own.
void PlayerController::sendFirebaseLogEvent(const std::string& a, const std::string& b, const std::string& c) {
    counter("gameplay", 1, "firebase_event", a, b, c, "");
    DeviceInfoInterface::getInstance()->sendFirebaseLogEvent(a, b, c);
}

// --- buttons, popups and experiment counters ------------------------------------------------------

void PlayerController::sendLobbyButtonCounter(const std::string& button, const std::string& detail) {
    counter("button", 1, "lobby", button, detail, "", "");
}

void PlayerController::sendAppSettingsCounter(const std::string& button, const std::string& detail) {
    counter("button", 1, "app_setting", button, detail, "", "");
}

void PlayerController::sendNewGamePopupButtonCounter(const std::string& button) {
    counter("button", 1, "new_game_popup", button, "", "", "");
}

void PlayerController::sendNewGameFeedbackPopupButtonCounter(const std::string& a, const std::string& b,
                                                             const std::string& c) {
    counter("button", 1, "new_game_feedback", a, b, c, "");
}

void PlayerController::sendOnlineDAUButtonStat(const std::string& button) {
    counter("button", 1, "online_dau_popup", button, "", "", "");
}

void PlayerController::sendMiniRollButtonCounter(const std::string& button) {
    counter("button", 1, "mini_roll", button, "", "", "");
}

// The label comes from the game passed in, which may differ from the one being played.
void PlayerController::sendStoreOpenCounter(const std::string& button, eGame game, int value) {
    counter("button", value, gameLanguageLabel(game), button, "", "", "");
}

void PlayerController::sendAchievementPopupButtonCounter(const std::string& button, int tag) {
    counter("button", 1, "achievement_popup", button, dec(tag), "", "");
}

void PlayerController::sendForceUpdateButtonCounter(bool update, int version) {
    counter("button", 1, "force_update", update ? "update" : "no", dec(version), "", "");
}

void PlayerController::sendBackgroundPopupButtonStat(const std::string& a, const std::string& b,
                                                     const std::string& c) {
    counter("button", 1, "background_popup", a, b, c, "");
}

void PlayerController::sendWHBackgroundCounter(const std::string& a, const std::string& b, const std::string& c) {
    counter("gameplay", 1, "background", a, b, c, "");
}

void PlayerController::sendHintClaimButtonCounter(bool fromButton) {
    counter("button", 1, "claim", "hints_grant", fromButton ? "button" : "screen", hintVariant(), "");
}

// The stat chooses the name of the record itself, not just a field in it. For a queued
// notification ok is ignored and the result is "success"; for a displayed one it separates success
// from error, and for the third it separates a tap from an ignored notification.
void PlayerController::sendHintNotificationCounter(hintNotificationStat stat, bool ok) {
    std::string name;
    std::string result;
    switch (static_cast<int>(stat)) {
    case HINT_NOTIFICATION_QUEUED:
        name = "local_notif_queue";
        result = "success";
        break;
    case HINT_NOTIFICATION_DISPLAYED:
        name = "local_notif_display";
        result = ok ? "success" : "unknown_error";
        break;
    case HINT_NOTIFICATION_INTERACTED:
        name = "local_notif_interact";
        result = ok ? "interact" : "ignore";
        break;
    default:
        break;
    }
    counter(name, 1, result, "hint_local_notif", "", hintVariant(), "");
}

void PlayerController::sendDummyPopupCounter(const std::string& popup) {
    counter("popup", 1, popup, "dummy_popup", getNewContentExperimentGameName(), "", "");
}

void PlayerController::sendDummyPopupButtonCounter(const std::string& button) {
    counter("button", 1, "dummy_popup", getNewContentExperimentGameName(), button, "", "");
}

// shared counts only if a share was attempted; otherwise the last field is "N/A" whatever shared
// says.
void PlayerController::sendShareStats(const std::string& button, bool attempted, bool shared) {
    counter("button", 1, "native_share", button, me_Language, variantOf("zandri_lobby_share_reward"),
            !attempted ? "N/A" : (shared ? "shared" : "not_shared"));
}

// --- ads and rewarded videos --------------------------------------------------------------------------

void PlayerController::sendAdStats(const std::string& event, const std::string& placement) {
    counter("gameplay", 1, event, placementLabel(placement), "", "", "");
}

// An empty result means the player has just tapped, and the record is a reward_video_ad_tap. Any
// other text makes it a reward_video_ad_result with that text in the fourth field.
void PlayerController::sendRewardVideoStats(const std::string& result, const std::string& placement,
                                            const std::string& rewardKind) {
    counter("gameplay", 1, result.empty() ? "reward_video_ad_tap" : "reward_video_ad_result",
            placementLabel(placement), variantOf("zandri_reward_video_hint"), result, rewardKind);
}

void PlayerController::sendRewardAdsProgressStat(const std::string& a, const std::string& b,
                                                 const std::string& c) {
    counter("gameplay", 1, "zandri_reward_video_progress_bar", a, b, c, "");
}

// Several types share one name: 0 and 6 are exit popups, 2, 3 and 5 game-complete popups. Their
// records therefore cannot be told apart by this field. A type outside 0 to 7 gives an empty name.
std::string PlayerController::getNativeAdPopupName(int type) {
    switch (type) {
    case 0:
    case 6: return "Exit_popup";
    case 1: return "Not_enough_coin";
    case 2:
    case 3:
    case 5: return "Game_complete_popup";
    case 4: return "Buy_coins";
    case 7: return "Free_zandri";
    default: return std::string();
    }
}

void PlayerController::sendNativeAdCounter(NatitiveAdPopupType type, const std::string& result, bool firstSource) {
    counter("gameplay", 1, firstSource ? "greedy_game_native_ad" : "google_native_ad", gameLanguageLabel(me_iGame),
            getNativeAdPopupName(type), result, "");
    // The first source logs its experiment event only for the exact text "Success", while the
    // other logs one for any result, so the "Call" sent by the platform hook is logged too.
    // sendFirebaseLogEvent adds a counter record of its own, so such a call leaves two records.
    if (firstSource) {
        if (result == "Success") sendFirebaseLogEvent("native_AB_experiment", "greedy_game", "");
    } else {
        sendFirebaseLogEvent("native_AB_experiment", "google_native", "");
    }
}

// --- wallet report ---------------------------------------------------------------------------------------

void PlayerController::sendLevelCounter(const std::pair<std::string, std::string>& languagePair,
                                        const std::string& modeName, const std::string& keyPrefix) {
    // The prefix "LEVEL" and the pair's first part "_TAMIL_PLAYER" make the key
    // "LEVEL_TAMIL_PLAYER".
    const std::string key = keyPrefix + languagePair.first;
    const int level = engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 0);
    // A key that was never stored reads as 0, so a mode not played in a language sends nothing.
    if (level > 0) counter("wallet", level, "level", modeName, languagePair.second, "", "");
}

// The launch step calls this for a new player, after it has registered the experiments that are
// reported at the end.
void PlayerController::sendWalletCounters() {
    const std::string version = clientVersion();
    counter("wallet", coinCount, "zandri", version, "", "", "");
    counter("wallet", hintCount, "hints", version, "", "", "");

    // These names become part of the store keys. One spelled differently from the stored key would
    // read 0, and its levels would drop out of the report without an error.
    static const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
                                             "MALAYALAM", "MARATHI", "ODIA", "TAMIL", "TELUGU"};
    static const std::pair<const char*, const char*> kModes[] = {
        {"word_hunt", "LEVEL"}, {"word_search", "WS"}, {"four_letters", "QUILO"}, {"zuze_quiz", "QZ"}};
    // Eleven languages in four modes make 44 lookups, and at most as many records.
    for (const char* language : kLanguages) {
        const std::pair<std::string, std::string> pair("_" + std::string(language) + "_PLAYER", language);
        for (const auto& mode : kModes) sendLevelCounter(pair, mode.first, mode.second);
    }

    counter("wallet", 1, "language", engine::UserDefault::getInstance()->getStringForKey("Language", ""), version,
            "", "");

    ExperimentController* experiments = ExperimentController::sharedController();
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    // Each name has to match the one given to addExperiment in the launch step, since the lookup
    // goes by the text.
    static const char* const kFromTable[] = {"zandri_hints_grant",       "zandri_word_connect",
                                             "zandri_daily_quiz_removal", "zandri_random_dice",
                                             "zandri_remove_ludo",        "zandri_reward_video_hint",
                                             "zandri_reward_video_coin",  "zandri_difficulty_curve_wh",
                                             "zandri_regulate_economy",   "zandri_reward_video_progress_bar"};
    for (const char* name : kFromTable)
        counter("live_experiment", 1, name, dec(experiments->getVariantForExperiment(name)), "", "", "");
    // The two refresh rates are asked of the device interface, not of ExperimentController, so
    // they cannot join the table above.
    counter("live_experiment", 1, "zandri_banner_refresh_rate", dec(device->getBannerAdUnitExperimentVariant()), "",
            "", "");
    counter("live_experiment", 1, "zandri_interstitial_refresh_rate",
            dec(device->getInterstitialAdUnitExperimentVariant()), "", "", "");
    for (const char* name : {"zandri_new_content", "zandri_wh_background", "zandri_lobby_share_reward"})
        counter("live_experiment", 1, name, dec(experiments->getVariantForExperiment(name)), "", "", "");
}
