/*
 * Runs the game's life cycle: it builds the view, the layout globals and the first scene at
 * launch, and closes or reopens a session as the app leaves and comes back. State sits in two
 * places, the me_ globals for the running process and the key-value store for what must outlive
 * it. The launch goes through zandriInitializers, which reads remote values and then calls the
 * per-game loaders, where blocks guarded by firstTime write their defaults a single time. Going to
 * the background stores DIDENTERBG and the time of day, and the return uses both to decide whether
 * a running match or challenge goes on. A coin-bet match left open is settled as lost on that
 * return or at the next launch.
 */
#include "app/GameApplication.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/SplashScene.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AppsFlyerManager.h"
#include "common/OpenMatch.h"
#include "common/TimerClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/Random.h"
#include "engine/base/Transition.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/snakes/Snake_MultiplayerHud.h"
#include "games/wordhunt/MultiPlayer.h"
#include "popups/MGameCompletePopUp.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "games/wordsearch/WS_MultiPlayer.h"
#include "hub/GamesVemba.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"
#include "platform/RemoteConfig.h"
#include "popups/PurchaseCredit.h"
#include "stats/AchievementManager.h"

using namespace engine;

namespace {

const char* const kLabel = "GameApplication";

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

UserDefault* store() { return UserDefault::getInstance(); }

// Runs a once-per-installation block: true (and the guard set) when the
// guard key still reads false.
bool firstTime(const char* guard) {
    // The guard names are stored on players' devices, so they must keep their exact spelling, odd
    // ones included. A renamed guard would read false on an old installation, and its block would
    // overwrite that player's values with defaults.
    if (store()->getBoolForKey(guard)) {
        return false;
    }
    // The guard is set before the caller's block has run, and nothing is flushed here; several
    // callers flush at the end of their own block, which covers the guard too.
    store()->setBoolForKey(guard, true);
    return true;
}

// These three wrappers take std::string, so that a key joined from a prefix and a language name
// can be passed without a c_str() at each call.
void setBool(const std::string& key, bool v) { store()->setBoolForKey(key.c_str(), v); }
void setInt(const std::string& key, int v) { store()->setIntegerForKey(key.c_str(), v); }
void setString(const std::string& key, const std::string& v) {
    store()->setStringForKey(key.c_str(), v);
}

// The eleven languages of most key families (no PUNJABI), in the order the
// version blocks write them.
const std::vector<std::string> kElevenForUpdates = {
    "BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
    "MALAYALAM", "MARATHI", "ODIA", "TAMIL", "TELUGU"};

// Leading digits of the text like the C library's atoi.
int atoiText(const std::string& text) { return RemoteConfig::toInt(text); }

// Q before the first "_" and C after it. Without "_", Q is the whole text
// and C the text without its last character.
void readPair(const std::string& text, int& q, int& c) {
    // The first underscore splits the text: "40_60" gives q = 40 and c = 60. In "40_60_80" the
    // second part is "60_80", and since reading stops at the first non-digit, c is still 60.
    const auto pos = text.find('_');
    if (pos == std::string::npos) {
        q = atoiText(text);
        // Without an underscore c loses the last digit: "125" gives q = 125 and c = 12. An empty
        // text gives 0 for c.
        c = text.empty() ? 0 : atoiText(text.substr(0, text.size() - 1));
        return;
    }
    q = atoiText(text.substr(0, pos));
    c = atoiText(text.substr(pos + 1));
}

// Takes a scene fresh from new. The autorelease call gives up the caller's reference, so the
// caller must not delete the scene or release it again. The new scene slides in over 0.3 seconds.
void showScene(Scene* scene) {
    scene->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, scene));
}

void showNewHub() { showScene(new GamesVemba(false)); }

// The game whose multiplayer match was running when the app went to the
// background (the first in game-table order), or null.
const GameInfo* interruptedMatch() {
    // Once the match is marked complete no game counts as interrupted, even if a state key still
    // holds 2.
    if (me_bMultiPlayerComplete) return nullptr;
    for (const GameInfo& game : allGames()) {
        // State 2 means a match is running and 1 means there is none. Games without a state key
        // are passed over, so a caller can rely on the key of the returned game being non-null.
        if (game.multiplayerStateKey && store()->getIntegerForKey(game.multiplayerStateKey) == 2) {
            return &game;
        }
    }
    return nullptr;
}

// The first-launch level of every language the game has levels for.
void setFirstLevels(eGame game) {
    // Both the table entry and its levelLanguages are dereferenced unchecked, so this may only be
    // called for a game that has the two. For English the key is the game's prefix followed by
    // LEVEL_ENGLISH, set to 1.
    const GameInfo& info = *gameInfo(game);
    for (const std::string& language : *info.levelLanguages) {
        setInt(std::string(info.keyPrefix) + "LEVEL_" + language, 1);
    }
}

// The per-language XP counters of a game back to 0.
void clearLanguageXp(eGame game) {
    // The prefix comes straight before the language, so Hindi gets the prefix plus HINDI_PLAYER
    // and the prefix plus HINDI_XP_COUNT. The Update_3_4 block in loadZandriInitializers resets
    // similar keys that carry no game prefix.
    const std::string prefix = gameInfo(game)->keyPrefix;
    for (const auto& language : kElevenForUpdates) {
        setInt(prefix + language + "_PLAYER", 0);
        setInt(prefix + language + "_XP_COUNT", 0);
    }
}

void stopMusicIfSound() {
    if (me_bSound) {
        AudioEngine::getInstance()->stopBackgroundMusic();
    }
}

// The end events each coin-bet game sends for a match the player quit,
// with the game's own result text; word connect and ludo send none of
// their own.
void postQuitEvents(const open_match::Record& match) {
    // The spaces after Quit belong to the text handed on and differ by game: one for word hunt and
    // quiz, four for word search and quilo, none for snakes. Trimming them would change the
    // reported value. Snakes also passes 0 where the others pass the stake.
    switch (match.game) {
        case eGame_WordHunt: postMatchCompletion("WordHunt_", "Quit ", match.stake, false); break;
        case eGame_WordSearch: postMatchCompletion("WordSearch_", "Quit    ", match.stake, false); break;
        case eGame_Quilo: postMatchCompletion("FourLetter_", "Quit    ", match.stake, false); break;
        case eGame_Quiz: QZ_MultiplayerHud::postMatchResult("Quit ", match.stake, false); break;
        case eGame_SnakeLadder: Snake_MultiplayerHud::postCompletedEvent("Quit", 0); break;
        default: break;
    }
    // Every match but ludo's ends on the shared result card, which reports
    // the bet's loss.
    if (match.game != eGame_Ludo) MGameCompletePopUp::postBetResult(false, match.stake);
}

// A coin-bet match whose stake was charged and that never reached its
// result (the app killed in it, or dropped on the return): the stake stays
// lost, and the match is recorded as lost by forfeit, in the language it
// was played in.
void settleOpenMatch() {
    // Works from the open-match record alone, not from the games' state keys, so it gives the same
    // result after a kill as after a return. With no record found, the wallet and the language
    // stay untouched.
    open_match::Record match;
    if (open_match::find(match)) {
        // The reports below read shared state instead of taking parameters, so the language, the
        // wallet's game and its game type are swapped for those of the match and put back
        // afterwards. An early return between the swap and the restore would leave the player in
        // the wrong language or game.
        const std::string language = me_Language;
        // A record without a language is reported in the current one.
        if (!match.language.empty()) me_Language = match.language;
        PlayerController* wallet = PlayerController::sharedController();
        const eGame game = wallet->currentGame;
        const eGameType type = wallet->currentGameType;
        wallet->currentGame = match.game;
        wallet->currentGameType = eGameType_Multiplayer;
        // Has to run while the wallet still names the match's game and the multiplayer type; the
        // false marks the match as not won.
        wallet->sendGameEndCounter(false);
        wallet->currentGame = game;
        wallet->currentGameType = type;
        // The wallet is already restored here, but the language is not: these events still go out
        // in the language of the match.
        postQuitEvents(match);
        me_Language = language;
    }
    // A record that cannot be read settles nothing and goes too.
    open_match::settled();
}

// The match's running wins and scores are cleared and the game is out of
// its match.
void dropMatch(const GameInfo& game) {
    // Expects a game with a state key, as interruptedMatch returns, because a null key could not
    // be turned into a string further down. The bet is settled before the match's counters are
    // wiped.
    settleOpenMatch();
    const std::string wins = game.matchWinsPrefix;
    setInt(wins + "PlayerWins", 0);
    setInt(wins + "OppoWins", 0);
    if (game.droppedMatchClearsScores) {
        setInt("PLAYERSCORE", 0);
        setInt("OPPOSCORE", 0);
    }
    if (game.droppedMatchStopsMusic) stopMusicIfSound();
    // Takes the game out of state 2. Left at 2, the same match would be found again at the next
    // long absence and the player sent to the hub once more.
    setInt(game.multiplayerStateKey, 1);
}

// Holds the one application object. As a function-local static it is created at first use, so it
// does not depend on the order in which other files' globals are initialised.
std::unique_ptr<GameApplication>& owner() {
    static std::unique_ptr<GameApplication> app;
    return app;
}

}  // namespace

GameApplication* createGameApplication() {
    // The old object is destroyed before the new one is constructed, so two never exist side by
    // side. Pointers handed out earlier dangle from here on.
    owner().reset();
    owner().reset(new GameApplication());
    // The caller gets a plain pointer and does not own it; destroyGameApplication ends its life.
    return owner().get();
}

// Null before createGameApplication has run and again after destroyGameApplication.
GameApplication* getGameApplication() { return owner().get(); }

void destroyGameApplication() { owner().reset(); }

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

// Carries no date, just the seconds of the local day: 01:00:10 gives 3610. Two such values can be
// subtracted to get an elapsed time only if both fall on the same day.
int GameApplication::timeOfDayNow() { return Clock::secondsOfDay(); }

std::string GameApplication::yesterdayText() {
    std::tm t = Clock::localNow();
    t.tm_mday -= 1;
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A weekday or month outside its range falls back to entry 0, which keeps the two table
    // lookups in bounds.
    const int wday = (t.tm_wday >= 0 && t.tm_wday < 7) ? t.tm_wday : 0;
    const int mon = (t.tm_mon >= 0 && t.tm_mon < 12) ? t.tm_mon : 0;
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[wday],
                  kMonths[mon], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
    return buffer;
}

// ---------------------------------------------------------------------------
// Engine hooks

void GameApplication::initGLContextAttrs() {
    // Asks for four colour channels of 8 bits, 32 bits a pixel, and another 32 bits made of 24 for
    // depth and 8 for stencil.
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

// The order matters in several places: the view must exist before the frame size is read, the
// layout globals are filled before the first scene is built, and the stored defaults are written
// before the wallet and the splash start.
bool GameApplication::applicationDidFinishLaunching() {
    // The app-open record goes to the stats server at once.
    StatsController::sharedController()->open("app_open", 0);

    // The cross-promotion bucket is drawn once per installation.
    UserConfiguration* config = UserConfiguration::getInstance();
    // A bucket that is already stored is kept, so the player stays in the same group from launch
    // to launch.
    if (!config->isDabrinBucketAvailable()) {
        config->setDabrinBucket(Random::randomInt(1, 10));
    }

    // A new session.
    const std::time_t now = Clock::now();
    // The count starts at zero with each session and is reported as games_play_count when the app
    // goes to the background. applicationWillEnterForeground opens a session with the same three
    // steps.
    PlayerController::sharedController()->sessionGamesPlayed = 0;
    store()->setStringForKey("SESSION_START_TIME", Clock::ctimeText(now));
    PlayerController::sharedController()->sendFirebaseLogEvent("zandri_online_DAU_popup",
                                                          "session_start", "");

    // The writable directory shadows the packaged assets.
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({files->getWritablePath()});

    // A host may have made the view already.
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    // Creating a second view over one the host supplied would replace it, so this happens only
    // when the director has none.
    if (view == nullptr) {
        view = GLView::create("WordHunt");
        director->setOpenGLView(view);
    }

    director->setDisplayStats(false);
    store()->setIntegerForKey("QUESTIONCOUNTCH", 0);
    director->setAnimationInterval(1.0f / 60.0f);

    // Layout globals from the frame size.
    const Size frame = view->getFrameSize();
    float w = frame.width;
    float h = frame.height;
    // A view that reports no size yet would make every scale infinite or
    // NaN; lay out for the design size instead.
    if (!(w > 0.f) || !(h > 0.f)) {
        // The negated comparisons above also catch NaN, which a plain test for w <= 0 would let
        // through.
        w = 768.f;
        h = 1024.f;
    }
    me_fWinSizeHeight = h;
    me_fWinSizeWidth = w;
    // The factor is 1 for a 3:4 frame. For 1080 x 1920 it is 0.5625 * 1.3333334, about 0.75, and
    // the position below becomes (768 - 576) / 2 = 96.
    me_fScaleY = (w / h) * 1.3333334f;
    me_fScaleX = (h / w) / 0.75f;
    me_fPositionY = (768.0f - 768.0f * me_fScaleY) / 2.0f;

    // The 768 x 1024 design space stretched over the whole frame.
    view->setDesignResolutionSize(768.0f, 1024.0f, ResolutionPolicy::EXACT_FIT);

    // The first-launch defaults come before the wallet's launch, which
    // reads them.
    zandriInitializers();
    PlayerController::sharedController()->applicationDidFinishLaunching();

    // A store may deliver a pending purchase as soon as the app runs, before
    // any screen that sells something exists: it is credited all the same.
    PurchaseCredit::install();

    // The splash is the first scene.
    auto* splash = new SplashScene();
    splash->autorelease();
    director->runWithScene(splash);

    // The stats prefix file is written once it is missing.
    StatsController::sharedController()->onStartUp();
    return true;
}

// Closes the session that the launch or the last return opened, stops what should not run unseen,
// and then commits the store. New steps that store something belong before flushNow.
void GameApplication::applicationDidEnterBackground() {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(kLabel, "applicationDidEnterBackground");
    // Sent ahead of the commits below, so that values a listener stores while handling it are
    // still part of them.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(Application::EVENT_COME_TO_BACKGROUND);
    PlayerController* wallet = PlayerController::sharedController();

    wallet->applicationDidEnterBackground();
    const double sessionSeconds = TimerClass::getInstance()->getDifferenceBetweenSessionStartAndEnd();
    wallet->sendFirebaseLogEvent("zandri_online_DAU_popup", "session_end",
                                 Globals::to_string(sessionSeconds));
    // Has to be read before the return to the foreground, which sets the counter back to zero.
    wallet->sendFirebaseLogEvent("zandri_online_DAU_popup", "games_play_count",
                                 std::to_string(wallet->sessionGamesPlayed));
    StatsController::sharedController()->flushToDisk();
    DeviceInfoInterface::getInstance()->setAppInForeGround(false);
    bridge()->HideNativeAds();
    AppsFlyerManager::getInstance()->pauseTracking();
    // Matched by startAnimation in applicationWillEnterForeground; without that call the game
    // would come back with a frozen picture.
    Director::getInstance()->stopAnimation();
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    AchievementManager::getInstance()->OnApplicationQuit();
    // Tells the next applicationWillEnterForeground that a real stay in the background came before
    // it. Without it that method stops halfway, and neither a new session nor the match check
    // takes place.
    store()->setBoolForKey("DIDENTERBG", true);
    store()->flush();
    // Stored after the flush above, so it depends on the flushNow below to be committed. The
    // return subtracts it from the current time of day.
    store()->setIntegerForKey("time_from_background", timeOfDayNow());
    // No frame may follow (the app can be killed in the background): what
    // this step and the frames before it stored is committed now, and the
    // files written are on the disk.
    store()->flushNow();
    FileUtils::getInstance()->waitUntilSynced();
    // Paused, not stopped, so that the return can resume the same track.
    if (me_bSound) {
        AudioEngine::getInstance()->pauseBackgroundMusic();
    }
}

// Has two halves. The first wakes the services and reads the remote values again, since they may
// have changed meanwhile; it runs on each call. The second, after the DIDENTERBG check, runs once
// for each stay in the background.
void GameApplication::applicationWillEnterForeground() {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(kLabel, "applicationWillEnterForeground");
    PlayerController* wallet = PlayerController::sharedController();

    wallet->applicationWillEnterForeground();
    StatsController::sharedController()->dispatchStatsFromDisk();
    DeviceInfoInterface::getInstance()->setAppInForeGround(true);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("game_enter_foreground");
    AppsFlyerManager::getInstance()->startTracking();
    Director::getInstance()->startAnimation();
    getZandriValues();
    // Read again here, as at launch, because the process may live on for a long time between
    // launches.
    me_iAdsDisplayCount = bridge()->GetDurationForAds();
    me_eStrExperiment = bridge()->getTheExperimentName();
    getTimeForBonus();
    TimerClass::getInstance()->initializeParameters();
    setQzEnable(bridge()->getQzEnabledString());
    if (me_bSound) {
        AudioEngine::getInstance()->resumeBackgroundMusic();
    }
    // Cleared before the early return below, so that a value from an earlier absence cannot
    // linger; only a short absence during a challenge sets it again.
    store()->setIntegerForKey("CH_REMAINING", 0);

    if (!store()->getBoolForKey("DIDENTERBG")) {
        return;
    }
    // Used up at once, so a second foreground call with no background step in between ends at the
    // check above.
    store()->setBoolForKey("DIDENTERBG", false);
    const int t0 = store()->getIntegerForKey("time_from_background");

    // A new session begins.
    const std::time_t now = Clock::now();
    wallet->sessionGamesPlayed = 0;
    store()->setStringForKey("SESSION_START_TIME", Clock::ctimeText(now));
    wallet->sendFirebaseLogEvent("zandri_online_DAU_popup", "session_start", "");

    // Seconds since local midnight: negative when midnight passed meanwhile.
    const int away = timeOfDayNow() - t0;
    // Only one of the twelve names may become part of a key.
    const std::string challengeKey = "CHALLENGEON_" + safeLanguageName(me_Language);

    // Left at 10:00:00 (36000) and back at 10:00:25 (36025), away is 25 and a running match is
    // dropped. Back after 4 seconds, away is 4 and the match stays on the screen.
    if (away > 10) {
        // A match left for longer than that is over: the player comes back
        // to the hub.
        if (const GameInfo* match = interruptedMatch()) {
            // The match is settled and its state cleared before the hub replaces the scene, so the
            // hub starts with no match running.
            dropMatch(*match);
            showNewHub();
        } else if (store()->getBoolForKey(challengeKey.c_str())) {
            // Reached only if no match was interrupted, so a match takes precedence over an open
            // challenge. The challenge starts over in a new scene.
            showScene(new CH_GameScene());
        }
    } else if (away < 10 && store()->getBoolForKey(challengeKey.c_str())) {
        // A short absence leaves the challenge scene in place and just hands over the seconds
        // missed, for example 4.
        store()->setIntegerForKey("CH_REMAINING", away);
    }

    if (store()->getBoolForKey("WS_CHALLENGE_PLAYED")) {
        store()->setBoolForKey("WS_CHALLENGE_PLAYED", false);
    }
    store()->flush();
}

// ---------------------------------------------------------------------------
// First-launch defaults

void GameApplication::zandriInitializers() {
    // These two come first and fill the globals for coins, referrals, hints and claim time, so the
    // loaders called below run with them already set.
    getZandriValues();
    getTimeForBonus();

    if (firstTime("V-4.0.3")) {
        static const char* const kShareLanguages[] = {
            "BANGLA", "BANGLADESH", "ENGLISH", "HINDI",   "GUJARATI", "KANNADA",
            "MALAYALAM", "MARATHI", "ODIA",    "PUNJABI", "TAMIL",    "TELUGU"};
        // Twelve names here, PUNJABI included, unlike the lists of eleven elsewhere. The longest
        // key, BANGLADESH_SHARE_MESSAGE_COUNT, has 30 characters and fits the buffer of 64.
        for (const char* language : kShareLanguages) {
            char key[64];
            std::snprintf(key, sizeof(key), "%s_SHARE_MESSAGE_COUNT", language);
            store()->setIntegerForKey(key, 0);
        }
        store()->flush();
    }

    // Must come before loadZandriInitializers, which sets it to true on an installation's first
    // run; the other way round the flag would always end up false.
    m_bFirstLaunch = false;

    // Goes before the snake and ludo loaders. They share the isnotFirstLaunch key with it, and if
    // one of them set that key first, the branch for a new user in here would be skipped and its
    // coins and settings never stored.
    loadZandriInitializers();
    loadQuiloInitializers();
    loadWSInitializers();
    loadQZInitializers();
    loadSnakeInitializers();
    LoadLudoInitializers();
    LoadPloxelInitializers();
    LoadRetroSnakeInitializers();

    // From here to the guarded blocks the values are set at each launch, whatever the last run
    // left in them.
    me_bIsEnableTutorial = false;
    m_bShowHintsPopUp = true;
    m_bshowNRIPopUp = false;
    me_bFromNriPopUp = false;
    me_bShareButtonClick = false;

    store()->setBoolForKey("SHOWONLYONGAMESVEMBA", true);
    store()->setBoolForKey("FETCH_PELCRO_STRING", false);

    bridge()->Initialize();
    TimerClass::getInstance()->initializeParameters();
    me_eIncentivePriorityStr = bridge()->getIncentivePriorityString();
    me_iAdsDisplayCount = bridge()->GetDurationForAds();
    setQzEnable(bridge()->getQzEnabledString());

    if (firstTime("DAILYCHALLNEGEUPDATENEW")) {
        // Indices 0 to 9 run from BANGLA to TELUGU. The CHALLENGEON_ flags cleared here are the
        // ones the return to the foreground reads to see whether a challenge is open.
        for (int i = 0; i <= 9; ++i) {
            const std::string language = getLanguageName(i);
            setInt("ChallengeQuesIndex_" + language, 0);
            setString("ChallengeId_" + language, "");
            setInt("ChallengeScore_" + language, 0);
            setBool("CHALLENGEON_" + language, false);
        }
        store()->flush();
    }

    if (firstTime("ISPERMISSIONSFB")) {
        me_iPendingRequestCount = 0;
        store()->flush();
    }

    if (firstTime("LAUNCH_SHARE")) {
        store()->setIntegerForKey("SHARE_SESSION_COUNT", 0);
    }
}

// Turns the remote texts into ten numbers, four pairs and two single values. Called at launch and
// on each return to the foreground, so the globals may change while the process lives.
void GameApplication::getZandriValues() {
    InterfaceManager* b = bridge();
    readPair(b->getWordHuntZandris(), me_iWordHuntQValue, me_iWordHuntCValue);
    readPair(b->getWordSearchZandris(), me_iWordSearchQValue, me_iWordSearchCValue);
    readPair(b->getFourLettersZandris(), me_iFourLetterQValue, me_iFourLetterCValue);
    // The quiz pair fills differently named globals: the part before the underscore goes to
    // me_iQuizCValue, and the part after it to me_iQuizCMValue.
    readPair(b->getQuizZandris(), me_iQuizCValue, me_iQuizCMValue);
    me_iLudoValue = atoiText(b->getLudoZandris());
    me_iSnakeValue = atoiText(b->getSnakeZandris());
    // Has to stay last, because whether the values are all zero can be told only after each of
    // them has been read.
    Globals::applyDefaultZandriValuesWhenAllZero();
}

void GameApplication::getTimeForBonus() {
    InterfaceManager* b = bridge();
    const std::string bonus = b->getBonusTimeString();

    me_iReferalCoins = b->getReferalCoins();
    // A missing, zero or negative remote value falls back to 1000 coins, and likewise to 25 hints
    // below.
    if (me_iReferalCoins < 1) {
        me_iReferalCoins = 1000;
    }
    me_iReferalHints = b->getReferalHints();
    if (me_iReferalHints < 1) {
        me_iReferalHints = 25;
    }

    std::vector<std::string> parts = RemoteConfig::splitPieces(bonus);
    // Version 3 of the economy experiment fixes the claim delay at 12 hours, whatever the remote
    // text says. The resize makes sure that piece 1 exists even when the text was empty or had a
    // single piece.
    if (UserConfiguration::getInstance()->getRegulateEconomyExperimentVersion() == 3) {
        if (parts.size() < 2) {
            parts.resize(2);
        }
        parts[1] = "12";
    }
    // A text without a part keeps the value the global already holds.
    if (parts.size() >= 2) {
        const float hours = static_cast<float>(std::strtod(parts[1].c_str(), nullptr));
        // The remote value is in hours and the global in seconds: 12 becomes 43200, and a fraction
        // such as 0.5 becomes 1800.
        me_efClaimTimeDelay = hours * 60 * 60;
    }
    if (parts.size() >= 3) {
        me_eVideoHints = atoiText(parts[2]);
    }
    // This floor holds for a value just read and for one kept from before: a configured 3 ends up
    // as 5.
    if (me_eVideoHints < 5) {
        me_eVideoHints = 5;
    }
}

void GameApplication::setQzEnable(const std::string& digits) {
    struct Slot {
        const char* language;
        bool* flag;
    };
    // The order of the rows is the order of the digits in the remote text, so moving a row would
    // switch the wrong language on or off. BANGLADESH has no slot.
    const Slot slots[] = {{"ENGLISH", &me_bEnglishqz},     {"BANGLA", &me_bBanglaqz},
                          {"GUJARATI", &me_bGujaratiqz},   {"HINDI", &me_bHindiqz},
                          {"KANNADA", &me_bKannadaqz},     {"MALAYALAM", &me_bMalayalamqz},
                          {"MARATHI", &me_bMarathiqz},     {"ODIA", &me_bOdiaqz},
                          {"TAMIL", &me_bTamilqz},         {"TELUGU", &me_bTeluguqz}};
    for (std::size_t i = 0; i < 10; ++i) {
        // The character at index 0 is skipped. With "0120", ENGLISH gets 1 and is on, BANGLA gets
        // 2 and is on, and GUJARATI gets 0 and is off.
        const std::size_t position = i + 1;
        // A text that is too short ends the loop, and the languages without a digit keep the flag
        // they had. An empty text changes no flag at all.
        if (position >= digits.size()) {
            break;
        }
        // One character is read at a time, so the value lies between 0 and 9, and anything that is
        // not a digit counts as 0, meaning off.
        const int d = atoiText(std::string(1, digits[position]));
        *slots[i].flag = false;
        if (d >= 1) {
            const std::string language = slots[i].language;
            // ODIA gets its flag but no DAILY_CHALLENGE_ key.
            if (language != "ODIA") {
                setInt("DAILY_CHALLENGE_" + language, d);
            }
            *slots[i].flag = true;
            // Only ever switched on here. If a later text turns each language off, this global
            // keeps its earlier value.
            me_bQuizEnabled = true;
        }
    }
    store()->flush();
}

std::string GameApplication::getLanguageName(int index) {
    static const char* const kNames[] = {"BANGLA",    "ENGLISH", "GUJARATI", "HINDI",
                                         "KANNADA",   "MALAYALAM", "MARATHI", "ODIA",
                                         "TAMIL",     "TELUGU",  "BANGLADESH"};
    // Valid indices are 0 to 10; any other gives an empty name. The names are alphabetical except
    // for BANGLADESH, which comes last at 10, so the order differs from that of kElevenForUpdates.
    if (index < 0 || index > 10) {
        return std::string();
    }
    return kNames[index];
}

// Works in four steps: multiplayer defaults, the end of any match left open, the branch for a
// returning or a new player, and the version blocks. The steps use separate guards, so an
// installation that already has one set of defaults can still receive another.
void GameApplication::loadZandriInitializers() {
    if (firstTime("isnotFirstLaunchForMulti")) {
        m_bFirstLaunch = true;
        store()->setBoolForKey("NEWUSERFORNEWUPDATE", true);
        MultiPlayer::getInstance()->initializeOpponentStats();
        store()->setStringForKey("playerAvatarName", "Avatar1.png");
        store()->setStringForKey("PlayerProfileName", "Guest");
        store()->setIntegerForKey("NoofWinsByPlayer", 0);
        store()->setIntegerForKey("NoofWinsByOpponent", 0);
    }

    // No match survives a launch: one the app was killed in is settled as
    // lost first. Word connect keeps its own match state outside the table
    // (the return to the foreground leaves its match alone).
    settleOpenMatch();
    for (const GameInfo& game : allGames()) {
        if (game.multiplayerStateKey) setInt(game.multiplayerStateKey, 1);
    }
    setInt("WC_PLAYER_STATE", 1);
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);

    PlayerController* wallet = PlayerController::sharedController();
    // Only read here, not set through firstTime, because both outcomes need a branch of their own.
    // The new-player branch sets it.
    if (store()->getBoolForKey("isnotFirstLaunch")) {
        wallet->sendUserLoadCounter("getUser");
        // A returning player still counts as new while ISFIRSTLANGUAGESEL is false and
        // ISFIRSTOLDTUT, set on the very first launch, is true. In the other case
        // ISFIRSTLANGUAGESEL is stored as true, so this test gives the same answer next time.
        if (!store()->getBoolForKey("ISFIRSTLANGUAGESEL") && store()->getBoolForKey("ISFIRSTOLDTUT")) {
            me_bIsNewUser = true;
        } else {
            store()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
            store()->flush();
            me_bIsNewUser = false;
        }
        store()->setBoolForKey("NewUser", false);
    } else {
        store()->setBoolForKey("ISXPNOTNEWUSER", true);
        me_bIsNewUser = true;
        store()->setIntegerForKey("INTPOPUP", 1);
        store()->setIntegerForKey("BUYCOINSPOPUP", 1);
        store()->setBoolForKey("ISFIRSTOLDTUT", true);
        store()->flush();
        store()->setBoolForKey("NewUser", true);
        store()->setBoolForKey("isnotFirstLaunch", true);
        store()->setBoolForKey("Sound", true);
        store()->setBoolForKey("PushNotification", true);
        store()->setBoolForKey("Vibration", true);
        store()->setBoolForKey("Shake", true);
        store()->setBoolForKey("RateApp", false);
        store()->setBoolForKey("ADVERTISEMENTS", true);
        store()->setBoolForKey("REMIND_SIGN_IN", true);
        store()->setBoolForKey("REMIND_COIN", true);
        static const char* const kEleven[] = {"BANGLA",    "BANGLADESH", "ENGLISH", "HINDI",
                                              "GUJARATI",  "KANNADA",    "MALAYALAM", "MARATHI",
                                              "ODIA",      "TAMIL",      "TELUGU"};
        for (const char* language : kEleven) {
            // Gives keys such as ACTIVE_GAME_HINDI, all off; the loop below gives LEVEL_HINDI and
            // its like, all at level 1.
            setBool(std::string("ACTIVE_GAME_") + language, false);
        }
        store()->setIntegerForKey("LEVEL_PLAYER", 1);
        for (const char* language : kEleven) {
            setInt(std::string("LEVEL_") + language, 1);
        }
        // The starting balance is 125 coins. It goes through the wallet instead of straight into
        // the store, so the wallet learns of the change and its reason.
        wallet->setCoinCount(125, COIN_REWARD_DEFAULT);
        store()->setIntegerForKey("XPCount", 0);
        store()->setIntegerForKey("MiniRollCount", 1);
        store()->setStringForKey("Language", "ENGLISH");
        store()->setStringForKey("LanguageLevel", "Level_0001");
        store()->setIntegerForKey("TotalPuzzlePlayed", 0);
        store()->setIntegerForKey("TotalSessionPlayed", 0);
        store()->setBoolForKey("FirstTimeSignIn", true);
        store()->setIntegerForKey("JackpotsWon", 0);
        store()->setIntegerForKey("MiniRollTutorial", 0);
        store()->setBoolForKey("DailyBonusAvailable", true);
        static const char* const kAchievements[] = {
            "HALF_MARATHON_PLAYAR", "HUSTLER",         "ZANDRI_DIGGER",   "LANGUAGE_CHAMP",
            "LOTTERY_WINNER",       "MARATHON_PLAYAR", "MULTI_LINGUIST",  "NOVICE",
            "PERFECT_COMPLETE",     "RECORD_BREAKER",  "SPRINT",          "THE_SEEKER",
            "THE_STREAK",           "WORD_PRO",        "WORD_WIZARD",     "WORD_HUNTER",
            "CHALLENGE_SPRINT",     "FIRE_BREATHER",   "DETECTIVE",       "SCORE_HUNTER",
            "SCORE_SCAVENGER",      "ZANDRI_SCAVENGER", "ZANDRI_MINT"};
        for (const char* flag : kAchievements) {
            store()->setBoolForKey(flag, false);
        }
        store()->setBoolForKey("TUTORIAL_COMPLTE", false);
        store()->setBoolForKey("TUTORIAL_CLUE", true);
        store()->setBoolForKey("TUTORIAL_ANSWER", true);
        store()->setBoolForKey("TUTORIAL_CHALLENGE", true);
        // Only the first bonus day starts open; days 2 to 5 start closed.
        store()->setBoolForKey("BONUS_DAY_1", true);
        store()->setBoolForKey("BONUS_DAY_2", false);
        store()->setBoolForKey("BONUS_DAY_3", false);
        store()->setBoolForKey("BONUS_DAY_4", false);
        store()->setBoolForKey("BONUS_DAY_5", false);
        store()->setStringForKey("GAME_START_TIME", Clock::ctimeText(Clock::now()));
        store()->setBoolForKey("ACTIVE_FACEBOOK_LIKE", true);
        store()->setBoolForKey("ACTIVE_TWITTER_SHARE", true);
        // Comes after the defaults above have been stored; a returning player sends getUser
        // instead.
        wallet->sendUserLoadCounter("createNewUser");
    }

    // Version blocks: each once per installation, a fresh one included.
    if (firstTime("PromotionUpdate")) {
        store()->setStringForKey("PROMOTION_SHOW_TIME", yesterdayText());
        store()->flush();
    }
    if (firstTime("Update15122016")) {
        store()->setBoolForKey("FREE_SKIP", true);
        store()->setBoolForKey("ACTIVE_FACEBOOK_SHARE", true);
        store()->setBoolForKey("ACTIVE_WHATSAPP_SHARE", true);
        store()->setIntegerForKey("ACTIVE_WHATSAPP_SHARE_COUNT", 1);
        store()->setBoolForKey("LaunchAds", false);
        store()->flush();
    }
    if (firstTime("RATE_SHOW_UPDATE")) {
        store()->setStringForKey("RATE_SHOW_TIME", yesterdayText());
        store()->setIntegerForKey("RATE_SESSION_COUNT", 0);
        store()->flush();
    }
    if (firstTime("IS_DAY_CAL_SET")) {
        store()->setIntegerForKey("NUMBER_OF_DAYS_SECOND", 0);
        store()->setIntegerForKey("NUMBER_OF_DAYS_SECOND_YES", 0);
        store()->flush();
    }
    if (firstTime("Update_3_4")) {
        for (const auto& language : kElevenForUpdates) {
            // These keys have no game prefix: for Tamil they are LEVEL_TAMIL_PLAYER and
            // TAMIL_XP_COUNT. clearLanguageXp handles the prefixed ones of the other games.
            setInt("LEVEL_" + language + "_PLAYER", 0);
            setInt(language + "_XP_COUNT", 0);
        }
    }
    if (firstTime("Update_3_3_6")) {
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 0);
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", true);
        store()->flush();
    }
    if (firstTime("Update_3_3_7")) {
        store()->setIntegerForKey("PROMOTION_PRIORITY", 0);
        store()->flush();
    }
    if (firstTime("Update_4_1_0")) {
        store()->flush();
    }
}

// Mixes two kinds of values: those inside a firstTime block are the player's progress and are
// written once, while the rest is match state that is reset at each launch. A value moved from one
// kind to the other would be wiped at each start or never reset.
void GameApplication::loadQuiloInitializers() {
    store()->setBoolForKey("QUILO_ISLIFEUPDATEFRSTTIME", false);
    store()->setFloatForKey("QUILO_LIFEBARFIXEDVAL", 60.0f);
    store()->setIntegerForKey("QUILO_RATEDCOUNT", 0);
    store()->flush();

    if (firstTime("Quilo_isnotFirstLaunch")) {
        store()->setIntegerForKey("QUILO_BEST_SCORE", 0);
        store()->setBoolForKey("QUILO_TUTORIAL_COMPLTE", false);
        store()->setBoolForKey("QUILO_TUTORIAL_CLUE", true);
        store()->setBoolForKey("QUILO_TUTORIAL_ANSWER", true);
        store()->setBoolForKey("QUILO_TUTORIAL_HINT", true);
        store()->setBoolForKey("QUILO_TUTORIAL_CHALLENGE", true);
        Quilo_MultiPlayer::getInstance()->initializeOpponentStats();
        store()->setIntegerForKey("Quilo_NoofWinsByPlayer", 0);
        store()->setIntegerForKey("Quilo_NoofWinsByOpponent", 0);
        setFirstLevels(eGame_Quilo);
    }

    me_IsBack = true;
    store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", true);
    store()->setBoolForKey("Quilo_MultiplayerXpCount", false);
    // Both sides start level at 50, and the reset at each launch means no score balance carries
    // over from a match the app was closed in.
    store()->setFloatForKey("QUILO_PLAYERSCALE", 50.0f);
    store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.0f);
    store()->setIntegerForKey("QUILO_WRONG_CONDITION", 0);
    store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 0);
    store()->setIntegerForKey("Quilo_PlayerFALLS", 0);
    store()->setIntegerForKey("QUILO_INTERSTITAL_COND", 0);
    store()->flush();

    if (firstTime("QuiloUpdate_3_8")) {
        clearLanguageXp(eGame_Quilo);
    }
}

void GameApplication::loadWSInitializers() {
    if (firstTime("isnotFirstLaunch_WS")) {
        WS_MultiPlayer::getInstance()->initializeOpponentStats();
        store()->setIntegerForKey("WS_NoofWinsByPlayer", 0);
        store()->setIntegerForKey("WS_NoofWinsByOpponent", 0);
        store()->setIntegerForKey("WS_BEST_SCORE", 0);
        store()->setIntegerForKey("WS_LEVEL_PLAYER", 1);
        setFirstLevels(eGame_WordSearch);
        store()->setBoolForKey("WORD_TUTORIAL_COMPLTE", false);
        store()->setBoolForKey("WORD_TUTORIAL_CLUE", true);
        store()->setBoolForKey("WORD_TUTORIAL_ANSWER", true);
        store()->setBoolForKey("WORD_TUTORIAL_HINT", true);
        store()->setBoolForKey("WORD_TUTORIAL_CHALLENGE", true);
        static const char* const kSections[] = {"BANGLA", "BANGLADESH", "ENGLISH", "KANNADA",
                                                "HINDI",  "MALAYALAM",  "TAMIL",   "MARATHI",
                                                "TELUGU", "PUNJABI",    "GUJARATI"};
        // Eleven languages times the numbers 2 to 9 make 88 keys, from BANGLA_WS_2 to
        // GUJARATI_WS_9. ODIA is not among them.
        for (const char* language : kSections) {
            for (int n = 2; n <= 9; ++n) {
                char key[64];
                std::snprintf(key, sizeof(key), "%s%s%d", language, "_WS_", n);
                store()->setIntegerForKey(key, 0);
            }
        }
    }

    store()->setBoolForKey("WS_READMULTIPLAYERDATA", true);
    store()->flush();
    store()->setIntegerForKey("WS_PlayerFALLS", 0);

    // Has its own guard, so installations that passed the first-launch block long ago get fresh
    // opponent stats once as well. A new installation runs both blocks, and the second call simply
    // repeats the setup.
    if (firstTime("IS_WS_NEW_UPDATE")) {
        WS_MultiPlayer::getInstance()->initializeOpponentStats();
    }
    if (firstTime("WSUpdate_3_8")) {
        clearLanguageXp(eGame_WordSearch);
    }
}

// Follows the pattern of the quilo and word search loaders: progress and tutorial flags once, the
// multiplayer keys at each launch, and the XP counters cleared once under a version guard.
void GameApplication::loadQZInitializers() {
    if (firstTime("isnotFirstLaunch_QZ")) {
        store()->setIntegerForKey("QZ_NoofWinsByPlayer", 0);
        store()->setIntegerForKey("QZ_NoofWinsByOpponent", 0);
        store()->setIntegerForKey("QZ_LEVEL_PLAYER", 1);
        setFirstLevels(eGame_Quiz);
        store()->setBoolForKey("QUIZ_TUTORIAL_COMPLTE", false);
        store()->setBoolForKey("QUIZ_TUTORIAL_CLUE", true);
        store()->setBoolForKey("QUIZ_TUTORIAL_ANSWER", true);
        store()->setBoolForKey("QUIZ_TUTORIAL_HINT", true);
        store()->setBoolForKey("QUIZ_TUTORIAL_CHALLENGE", true);
    }

    store()->setBoolForKey("QZ_READMULTIPLAYERDATA", true);
    store()->setBoolForKey("QZ_MultiplayerXpCount", false);
    store()->flush();
    store()->setIntegerForKey("QZ_PlayerFALLS", 0);

    if (firstTime("QZUpdate_3_8")) {
        clearLanguageXp(eGame_Quiz);
    }
}

void GameApplication::loadSnakeInitializers() {
    if (firstTime("isnotFirstLaunch")) {
        store()->setBoolForKey("Sound", true);
        store()->setBoolForKey("RateApp", false);
        store()->setBoolForKey("PushNotification", true);
        store()->setIntegerForKey("MiniRollCount", 1);
    }
}

void GameApplication::LoadLudoInitializers() {
    if (firstTime("isnotFirstLaunch")) {
        store()->setBoolForKey("Sound", true);
        store()->setBoolForKey("RateApp", false);
        store()->setIntegerForKey("WINNER", 0);
    }
}

void GameApplication::LoadPloxelInitializers() {
    if (firstTime("NotFirstTimeLaunch")) {
        store()->setBoolForKey("Sound", true);
        store()->setIntegerForKey("G1_HighScore", 0);
        store()->setIntegerForKey("G3_HighScore", 0);
        store()->setIntegerForKey("LoadGame", 1);
        store()->setBoolForKey("BRICK_PAUSE", false);
        store()->setBoolForKey("Ads", true);
    }
    // A separate guard lets this run once even where the block above has long been done, so a
    // stored BRICK_PAUSE of true is cleared on existing installations too.
    if (firstTime("LEFTBUTTON_FIX")) {
        store()->setBoolForKey("BRICK_PAUSE", false);
    }
}

void GameApplication::LoadRetroSnakeInitializers() {
    if (firstTime("NotFirstTimeLaunch")) {
        store()->setBoolForKey("RETROSNAKESOUND", true);
        store()->setIntegerForKey("G2_HighScore", 0);
        store()->setIntegerForKey("G3_HighScore", 0);
        store()->setIntegerForKey("G4_HighScore", 0);
        store()->setIntegerForKey("LoadGame", 1);
        store()->setBoolForKey("SNAKE_PAUSE", false);
        store()->setBoolForKey("Ads", true);
    }
    // Independent of the block above: SNAKE_PAUSE is cleared once on each installation, whether or
    // not that block ran.
    if (firstTime("SNAKE_LEFTBUTTON_FIX")) {
        store()->setBoolForKey("SNAKE_PAUSE", false);
    }
}

// Decides on the hint experiment from a stored flag and from me_eStrExperiment, which
// applicationWillEnterForeground fills. The global and the reported user property are set together
// in each branch, so that the reported group matches what the player sees.
void GameApplication::checkForExperimentationConditions() {
    if (!store()->getBoolForKey("Exp_Hint_Variant_A")) {
        me_bExperiment1Enabled = false;
        bridge()->SetUserProperty("Experiment_Hint", "No_Experiment");
        return;
    }
    // The rollback name overrides the stored flag and switches the experiment off. Any other name,
    // an empty one included, leaves a flagged player in variant A.
    if (me_eStrExperiment == "Exp_Hint_Rollback") {
        me_bExperiment1Enabled = false;
        bridge()->SetUserProperty("Experiment_Hint", "No_Experiment");
    } else {
        me_bExperiment1Enabled = true;
        bridge()->SetUserProperty("Experiment_Hint", "Exp_Hint_Variant_A");
    }
}
