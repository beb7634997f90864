/*
 * Keeps the player's settings, progress and experiment choices as typed values under text keys in
 * the engine's UserDefault store. Getters read the store directly and hold no copy, returning a
 * default when the key is absent; setters write the value and then call save, which flushes at
 * once. Most accessors come from macros that differ in value type and in how the key is built:
 * fixed, with the language appended, or with the current game's name in front. The last two kinds
 * read the globals me_Language and me_iGame on each call, so changing either global switches to
 * another set of values.
 */
#include "backend/UserConfiguration.h"

#include <locale>
#include <sstream>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"

using engine::UserDefault;

namespace {

// Fetched anew on each use, so no store pointer is kept here.
UserDefault* store() { return UserDefault::getInstance(); }

double nowSeconds() { return static_cast<double>(engine::Clock::now()); }

// Default stream formatting (six significant digits), in the C locale.
std::string doubleText(double value) {
    // The classic locale keeps the text the same whatever global locale is set, which could
    // otherwise change the decimal point or group digits. With six digits, 1712345678 is written
    // as "1.71235e+09".
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// The stem brings its own trailing underscore: "PROGRESSION_LEVEL_" with language "en" gives
// "PROGRESSION_LEVEL_en".
std::string languageKey(const char* stem) { return std::string(stem) + me_Language; }

// The name comes from PlayerController, not from getNameForGame below, so the two families of keys
// need not use the same game text.
std::string currentGameKey(const char* suffix) {
    return PlayerController::getGameName(me_iGame) + suffix;
}

}  // namespace

// Writes the time marker only when none is stored, so later loads leave the first value in place.
// The result is true in either case.
bool UserConfiguration::load() {
    const char* key = "sk:t:udf_last_written_at";
    if (store()->getStringForKey(key).empty()) {
        store()->setStringForKey(key, doubleText(nowSeconds()));
        save();
    }
    return true;
}

// Without force, the store is flushed only if something marked the object dirty; with force, the
// flag is ignored but still cleared.
void UserConfiguration::flush(bool force) {
    if (!force && !m_bDirty) return;
    m_bDirty = false;
    store()->flush();
}

// Forced because the setters that call it write to the store without setting the dirty flag.
void UserConfiguration::save() { flush(true); }

// These texts become part of stored keys, so changing one cuts players off from the values saved
// under it. A number not listed gives an empty string, and the key is then built without a game
// part.
std::string UserConfiguration::getNameForGame(int game) {
    switch (game) {
    case 0: return "_GAME_ZANDRI_";
    case 1: return "_GAME_WORDSEARCH_";
    case 2: return "_GAME_QUILO_";
    case 4: return "_GAME_QUIZ_";
    case 8: return "_GAME_WORD_CONNECT_";
    default: return std::string();
    }
}

// --- stats sampling draw -------------------------------------------------------

void UserConfiguration::setStatsExperimentVar() {
    // About one draw in ten stores 1: a draw of 1207 leaves 7 and stores 1, while 1234 leaves 34
    // and stores 0.
    const int draw = engine::Random::randomInt(0, 2147483646);
    store()->setIntegerForKey("sk:t:stats_open_local_experiment", draw % 100 < 10 ? 1 : 0);
    // Has to be set before the unforced flush, which would otherwise return without writing.
    m_bDirty = true;
    flush(false);
}

int UserConfiguration::inStatsExperimentVar() {
    const char* key = "sk:t:stats_open_local_experiment";
    // -1 marks a draw that has not happened yet, since a draw stores only 0 or 1. Once stored, the
    // result is returned on later calls, so an installation keeps its group.
    const int value = store()->getIntegerForKey(key, -1);
    if (value != -1) return value;
    setStatsExperimentVar();
    return store()->getIntegerForKey(key, 0);
}

// --- first-time tests ----------------------------------------------------------

bool UserConfiguration::isFirstTimeLaunch() {
    // Asking uses up the answer: the first call returns true and stores false, so a second call in
    // the same run already returns false. A caller that needs the answer twice has to keep it.
    const bool first = store()->getBoolForKey("IS_FIRST_TIME_LAUNCH", true);
    if (first) setFirstTimeLaunch();
    return first;
}

void UserConfiguration::setFirstTimeLaunch() {
    store()->setBoolForKey("IS_FIRST_TIME_LAUNCH", false);
    save();
}

bool UserConfiguration::isFirstTimeLogin(const std::string& key) {
    // One flag for each key, so a first login with one key leaves the others untouched. As with
    // the launch test, asking clears the flag.
    const bool first = store()->getBoolForKey(("IS_FIRST_TIME_LOGIN_" + key).c_str(), true);
    if (first) setFirstTimeLogin(key);
    return first;
}

void UserConfiguration::setFirstTimeLogin(const std::string& key) {
    store()->setBoolForKey(("IS_FIRST_TIME_LOGIN_" + key).c_str(), false);
    save();
}

bool UserConfiguration::isAskedForLocationPermission() {
    // Returns whether an earlier call was made and records this one: the first call gives false,
    // later ones true. Calling it just to look therefore counts as having asked.
    const bool asked = store()->getBoolForKey("isAskedForLocationPermission", false);
    if (!asked) {
        store()->setBoolForKey("isAskedForLocationPermission", true);
        save();
    }
    return asked;
}

// --- times -----------------------------------------------------------------------

#define UC_TIME(getter, setter, key)                                                   \
    double UserConfiguration::getter() { return store()->getDoubleForKey(key, 0.0); } \
    void UserConfiguration::setter() {                                                \
        store()->setDoubleForKey(key, nowSeconds());                                  \
        save();                                                                       \
    }

UC_TIME(getGameInstallTime, saveGameInstallTime, "INSTALLATION_TIME")
UC_TIME(getLanguageChangeTime, saveLanguageChangeTime, "LANGUAGE_CHANGE_TIME")
UC_TIME(getFacebookLoginTime, saveFacebookLoginTime, "FACEBOOK_LOGIN_TIME")
UC_TIME(getGoogleLoginTime, saveGoogleLoginTime, "GOOGLE_LOGIN_TIME")

double UserConfiguration::getGameCompleted(int game, const std::string& text) {
    // For game 4 and text "x" the key is "COMPLETED_GAMES_GAME_QUIZ_x". The temporary string lives
    // until the whole call ends, so the c_str() pointer stays valid for it.
    return store()->getDoubleForKey(("COMPLETED_GAMES" + getNameForGame(game) + text).c_str(), 0.0);
}

// Has to build the key exactly as the getter does, or the value is written where it is not read.
void UserConfiguration::setGameCompleted(int game, const std::string& text, double value) {
    store()->setDoubleForKey(("COMPLETED_GAMES" + getNameForGame(game) + text).c_str(), value);
    save();
}

// --- plain typed keys ----------------------------------------------------------

#define UC_INT(getter, setter, key, def)                                                 \
    int UserConfiguration::getter() { return store()->getIntegerForKey(key, def); }     \
    void UserConfiguration::setter(int v) {                                             \
        store()->setIntegerForKey(key, v);                                              \
        save();                                                                         \
    }

// The default is only returned, not stored, so changing it also affects players who have never had
// the value set.
#define UC_BOOL(getter, setter, key, def)                                               \
    bool UserConfiguration::getter() { return store()->getBoolForKey(key, def); }      \
    void UserConfiguration::setter(bool v) {                                           \
        store()->setBoolForKey(key, v);                                                \
        save();                                                                        \
    }

// The getter returns a copy of the text, and the setter stores what it is given without checking
// its form.
#define UC_STRING(getter, setter, key, def)                                                     \
    std::string UserConfiguration::getter() { return store()->getStringForKey(key, def); }    \
    void UserConfiguration::setter(const std::string& v) {                                    \
        store()->setStringForKey(key, v);                                                     \
        save();                                                                               \
    }

// The default here is 2, while the other experiment getters in this group start at 0.
UC_INT(getHintExperimentVersion, setHintExperimentVersion, "HINT_EXPERIMENT_VERSION", 2)
UC_INT(getRegulateEconomyExperimentVersion, setRegulateEconomyExperimentVersion,
       "EXPERIMENT_REGULATE_ECONOMY", 0)
UC_INT(getRandomDiceExperimentVersion, setRandomDiceExperimentVersion, "EXPERIMENT_RANDOM_DICE", 0)
UC_INT(getDifficultyCurveExperimentVersion, setDifficultyCurveExperimentVersion,
       "EXPERIMENT_DIFFICULTY_CURVE_WH", 0)
UC_INT(getRewardVideoProgressBarExperimentVersion, setRewardVideoProgressBarExperimentVersion,
       "EXPERIMENT_REWARD_VIDEO_PROGRESS_BAR", 0)
UC_INT(getNewGameContentExperimentVersion, setNewGameContentExperimentVersion,
       "NEW_GAME_CONTENT_VERSION", 0)
UC_INT(getLobbyShareRewardExperimentVersion, setLobbyShareRewardExperimentVersion,
       "LOBBY_SHARE_REWARD_EXPERIMENT", 0)
UC_INT(getWHBackgroundVariant, setWHBackgroundVariant, "EXPERIMENT_WH_BACKGROUND", 0)

int UserConfiguration::getOnlineDAUPopupVariant() {
    // The default of 0 has to match the one in the setter's comparison, which uses it to decide
    // whether the value changed.
    return store()->getIntegerForKey("EXPERIMENT_ONLINE_DAU_POPUP", 0);
}

void UserConfiguration::setOnlineDAUPopupVariant(int v) {
    // Writes only a change, but persists in either case.
    if (store()->getIntegerForKey("EXPERIMENT_ONLINE_DAU_POPUP", 0) != v)
        store()->setIntegerForKey("EXPERIMENT_ONLINE_DAU_POPUP", v);
    save();
}

// A player with nothing stored reads 125 coins. The setter replaces the count and does not add to
// it, so earning 10 means reading 125 and setting 135; it applies no lower or upper limit.
UC_INT(getCoinCount, setCoinCount, "Coins", 125)
UC_INT(getHintCount, setHintCount, "FreeHintCount", 0)

bool UserConfiguration::isHintUsedInWordHunt() { return store()->getBoolForKey("HINT_USED_IN_WH", false); }
// Takes no argument and only ever stores true; nothing here turns the flag back.
void UserConfiguration::setHintUsedInWordHunt() {
    store()->setBoolForKey("HINT_USED_IN_WH", true);
    save();
}

// The key texts, spelling included, are where saved values live; editing one makes its getter fall
// back to the default for existing players.
UC_INT(getLobbyShareButtonTapCount, setLobbyShareButtonTapCount, "LOBBY_SHARE_TAP_COUNT", 0)
UC_BOOL(isWordConnectPlayed, setWordConnectPlayed, "WC_PLAYED", false)
UC_BOOL(isWordConnectProgressed, setWordConnectProgressed, "WC_PROGRESSED", false)
UC_INT(getTutorialVideoStatus, setTutorialVideoStatus, "TUTORIAL_VIDEO_PLAYING", 0)
UC_INT(getWcPromoShowCount, setWcPromoShowCount, "WC_PROMO_SHOW_COUNT", 0)
UC_BOOL(isResearchPopupDisplayed, setResearchPopupDisplayed, "NEED_RESEARCH_POPUP", false)
UC_BOOL(getLocationPermissionGranted, setLocationPermissionGranted, "LOCATION_PERMISSION_GRANT", false)
UC_INT(getRewardVideoWatchCountProgress, setRewardVideoWatchCountProgress, "REWARD_VIDEO_WATCH_CAOUNT", 0)
UC_STRING(getResetDateProgressBar, setResetDateProgressBar, "REWARD_VIDEO_PROGRESS_RESET", "01/01/1900")
UC_INT(getDabrinBucket, setDabrinBucket, "DABRIN_USER_BUCKET", 0)

bool UserConfiguration::isDabrinBucketAvailable() {
    // Bucket numbers count from 1 for this test: 0, the default, and negative values mean that
    // none has been assigned.
    return store()->getIntegerForKey("DABRIN_USER_BUCKET", 0) > 0;
}

UC_INT(getCachedShowDabrinRemoteConfig, setCachedShowDabrinRemoteConfig, "DABRIN_SHOWDABRIN_VARIANT", 0)

int UserConfiguration::getForceUpdatePopupCount() {
    // The client version is part of the key, so the count starts again from 0 with each new
    // version, and the count of an older one stays stored under its own key.
    const std::string key = "FP_UC_VERSION_" + DeviceInfoInterface::getInstance()->getClientVersion();
    return store()->getIntegerForKey(key.c_str(), 0);
}

void UserConfiguration::setForceUpdatePopupCount(int v) {
    const std::string key = "FP_UC_VERSION_" + DeviceInfoInterface::getInstance()->getClientVersion();
    store()->setIntegerForKey(key.c_str(), v);
    save();
}

// --- per-language keys -----------------------------------------------------------

#define UC_LANG_INT(getter, setter, stem, def)                                                 \
    int UserConfiguration::getter() {                                                         \
        return store()->getIntegerForKey(languageKey(stem).c_str(), def);                     \
    }                                                                                         \
    void UserConfiguration::setter(int v) {                                                   \
        store()->setIntegerForKey(languageKey(stem).c_str(), v);                              \
        save();                                                                               \
    }

// Progress is kept per language: after a switch, the getters read the other language's values or
// the defaults. Regions and levels start at 1, questions at 0.
UC_LANG_INT(getCurrentRegionId, setCurrentRegionId, "PROGRESSION_REGION_", 1)
UC_LANG_INT(getCurrentLevelId, setCurrentLevelId, "PROGRESSION_LEVEL_", 1)
UC_LANG_INT(getCurrentQuestionId, setCurrentQuestionId, "PROGRESSION_QUESTION_", 0)
UC_LANG_INT(getRewardGrantedLevelId, setRewardGrantedLevelId, "REWARD_GRANDED_LEVEL_", 1)
UC_LANG_INT(getWCRewardGrantedLevelId, setWCRewardGrantedLevelId, "WORD_CONNECT_REWARD_GRANDED_LEVEL_", 1)

bool UserConfiguration::isPlayerCompletedGame() {
    return store()->getBoolForKey(languageKey("PROGRESSION_GAME_COMPLETE_").c_str(), false);
}

// Marks only the language in use at the time of the call; other languages keep their own flag.
void UserConfiguration::setPlayerCompletedGame() {
    store()->setBoolForKey(languageKey("PROGRESSION_GAME_COMPLETE_").c_str(), true);
    save();
}

std::string UserConfiguration::getClearedWordIndexes() {
    return store()->getStringForKey(languageKey("WC_CURRENT_LEVEL_STATUS_").c_str(), std::string());
}

void UserConfiguration::setClearedWordIndexes(const std::string& v) {
    const std::string key = languageKey("WC_CURRENT_LEVEL_STATUS_");
    // An empty list removes the key instead of storing empty text; the getter returns an empty
    // string for a missing key, so callers see no difference.
    if (v.empty())
        store()->deleteValueForKey(key.c_str());
    else
        store()->setStringForKey(key.c_str(), v);
    save();
}

// Separate from the overload without arguments: game 4 in "en" uses "LEVEL_ID__GAME_QUIZ_en", the
// other "PROGRESSION_LEVEL_en", and setting one does not change the other.
int UserConfiguration::getCurrentLevelId(int game) {
    const std::string key = "LEVEL_ID_" + getNameForGame(game) + me_Language;
    return store()->getIntegerForKey(key.c_str(), 1);
}

void UserConfiguration::setCurrentLevelId(int game, int v) {
    const std::string key = "LEVEL_ID_" + getNameForGame(game) + me_Language;
    store()->setIntegerForKey(key.c_str(), v);
    save();
}

// --- backgrounds of the current game -----------------------------------------------

#define UC_GAME_INT(getter, setter, suffix, def)                                               \
    int UserConfiguration::getter() {                                                         \
        return store()->getIntegerForKey(currentGameKey(suffix).c_str(), def);                \
    }                                                                                         \
    void UserConfiguration::setter(int v) {                                                   \
        store()->setIntegerForKey(currentGameKey(suffix).c_str(), v);                         \
        save();                                                                               \
    }

// The suffix is joined to the game name as it stands, with no separator added: a name "X" gives
// "X_BG" here. me_iGame has to be set to the intended game before any of these calls.
UC_GAME_INT(getBackgroundId, setBackgroundId, "_BG", 1)
UC_GAME_INT(getBgRewardWatchCount, setBgRewardWatchCount, "BG_WATCH_COUNT", 0)
UC_GAME_INT(getCountForBgPopup, setCountForBgPopup, "_BG_POPUP_OPEN_COUNT", 0)

bool UserConfiguration::getBgChangeStatus() {
    // False until a value has been stored for the current game, so each game starts out unchanged.
    return store()->getBoolForKey(currentGameKey("BG_CHANGE_STATUS").c_str(), false);
}

void UserConfiguration::setBgChangeStatus(bool v) {
    store()->setBoolForKey(currentGameKey("BG_CHANGE_STATUS").c_str(), v);
    save();
}

std::string UserConfiguration::getTimeForBgPopup() {
    // A game with no stored time reads as a date far in the past, in the same text form as the
    // progress bar's reset date, so callers get a date instead of an empty string.
    return store()->getStringForKey(currentGameKey("_BG_POPUP_OPEN_TIME").c_str(), "01/01/1900");
}

void UserConfiguration::setTimeForBgPopup(const std::string& v) {
    store()->setStringForKey(currentGameKey("_BG_POPUP_OPEN_TIME").c_str(), v);
    save();
}
