#pragma once
// The player's wallet (coins, "Zandri", and hints) and the service through
// which the app reports most of what the player does. Every balance change
// produces one economy record; every counter operation one counter record.
//
// Callers check the balance themselves, call addCoins / addHints, and then
// dispatch "UpdateCoins" / "UpdateHints"; the wallet raises no event.

#include <cstdint>
#include <string>
#include <utility>

#include "backend/BackendTypes.h"
#include "backend/IController.h"
#include "engine/base/Singleton.h"

class ResponsePayloadIterator;

class PlayerController : public IController,
                         public engine::Singleton<PlayerController, engine::resetOrder::kReporting> {
public:
    static PlayerController* sharedController() { return Singleton::getInstance(); }
    // For tests: the instance or null, without creating it.
    static PlayerController* getInstance() { return existingInstance(); }

    void initListeners(engine::Ref*) override {}
    void removeListeners() override {}
    void registerListener(engine::Ref*, const char*) override {}
    void deregisterListener(const char*) override {}

    // --- names ---------------------------------------------------------------
    static std::string getGameName(int game);
    static std::string getGameTypeName(int type);
    // game name + "_" + type name + "_" + me_Language.
    static std::string getKingdomForGame(int game, int type);
    std::string getCurrentKingdom() const;
    // current kingdom + "_" + currentLabel.
    std::string getCurrentKingdomLabel() const;
    static std::string getCoinGrantName(int reason);
    static std::string getCoinUseName(int reason);
    static std::string getHintGrantName(int reason);

    // --- wallet ----------------------------------------------------------------
    int getCoinCount() const { return coinCount; }
    int getHintCount() const { return hintCount; }
    void addCoins(int n, CoinRewardType reason, eGame game = eGame_None);
    void addHints(int n, HintRewardType reason, const std::string& source = std::string());
    void setCoinCount(int value, CoinRewardType reason);
    void setHintCount(int value, HintRewardType reason);
    void zandriGrants(int n, CoinRewardType reason);
    void usingZandri(int n, CoinRewardType reason, eGame game);
    void hintGrants(int n, HintRewardType reason, const std::string& source);
    void usingHints(int n);
    int reduceToOneDigit(int n);

    // One commit for a reward and what marks it paid. While a OneCommit
    // lives, the wallet's changes wait uncommitted in the store, with
    // whatever the caller stores beside them (the coins and the hints of
    // one reward, a charge and the step it buys, a result and the match it
    // settles); when the outermost one ends, all of it is committed at once
    // and is on disk. A kill before that end keeps none of it, a kill after
    // keeps all. Nothing inside may wait for a frame: the scope is one call.
    class OneCommit {
    public:
        OneCommit();
        ~OneCommit();
        OneCommit(const OneCommit&) = delete;
        OneCommit& operator=(const OneCommit&) = delete;
    };

    // Stored guard of the new player's starting hints.
    static constexpr const char* kStartingHintsGrantedKey = "ISSTARTINGHINTSGRANTED";

    // --- lifecycle steps (called by the application lifecycle) ---------------
    void applicationDidFinishLaunching();   // the launch step
    void applicationDidEnterBackground();   // the background step
    void applicationWillEnterForeground();  // the foreground step

    // --- user server ---------------------------------------------------------
    bool fetchPlayerInternal(const std::string& deviceId);
    void fetchPlayerForGameStartCallback(engine::Ref* response);

    // --- experiments -----------------------------------------------------------
    void setOnlineDAUPopupExperiment(int variant);
    void setGreedyGameAdExperiment(int percentage);
    void setRandomDiceExperiment();
    void setDifficultyCurveExperiment();
    void setRegulateEconomyExperiment();
    void setRewardVideoProgressBarExperiment();
    void setNewGameContentExperiment();
    void setLobbyShareRewardExperiment();
    void setWHBackgroundExperiment();
    static std::string getNewContentExperimentGameNameById(int id);
    std::string getNewContentExperimentGameName();
    int getRewardVideoProbablity();
    // The gift-box reward for a roll r in 0..99 (the deterministic half of
    // getRewardVideoProbablity).
    static int getRewardForRoll(int r);

    // --- in-game counters ------------------------------------------------------
    void sendGameStartCounter(eGame game, eGameType type, const std::string& label, int level,
                              int detail);
    void sendGameEndCounter(bool outcome);
    void sendWordHuntIncorrectAttempt(const std::string& word);
    void sendWCIncorrectAttempt(const std::string& word);
    void sendWCExtraAttempt(const std::string& word);
    void sendLevelUpCounter(eGame game, eGameType type, int newLevel);
    void sendShareBetweenLevelCounter(eGame game, eGameType type, int value, bool shared);
    void sendProgressionButtonCounter(const std::string& button);
    void sendWordConnectButtonCounter(const std::string& button, int level);
    void sendWordConnectEndButtonCounter(const std::string& button);
    void sendWordConnectFtueButtonCounter();
    void sendWordConnectPromoCounter(const std::string& button);
    void sendResearchPopupButtonCounter(bool submitted, const std::string& answerA,
                                        const std::string& answerB);
    void sendPopupCounter(bool shown, const std::string& popup, const std::string& kingdom,
                          bool useCurrentGame);

    // --- app, screen and device counters -------------------------------------
    void sendScreenVisitCounter(const std::string& screen, const std::string& a = std::string(),
                                const std::string& b = std::string(),
                                const std::string& c = std::string());
    void sendAppStatCounter(AppStat stat);
    void sendUserLoadCounter(const std::string& source);
    void sendLocationCounter(bool granted);
    void openBiddingTimeStat(const std::string& name, bool ended);
    void sendFirebaseLogEvent(const std::string& a, const std::string& b, const std::string& c);

    // --- buttons, popups and experiment counters -----------------------------
    void sendLobbyButtonCounter(const std::string& button, const std::string& detail = std::string());
    void sendAppSettingsCounter(const std::string& button, const std::string& detail = std::string());
    void sendNewGamePopupButtonCounter(const std::string& button);
    void sendNewGameFeedbackPopupButtonCounter(const std::string& a, const std::string& b,
                                               const std::string& c);
    void sendOnlineDAUButtonStat(const std::string& button);
    void sendMiniRollButtonCounter(const std::string& button);
    void sendStoreOpenCounter(const std::string& button, eGame game, int value);
    void sendAchievementPopupButtonCounter(const std::string& button, int tag);
    void sendForceUpdateButtonCounter(bool update, int version);
    void sendBackgroundPopupButtonStat(const std::string& a, const std::string& b,
                                       const std::string& c);
    void sendWHBackgroundCounter(const std::string& a, const std::string& b, const std::string& c);
    void sendHintClaimButtonCounter(bool fromButton);
    void sendHintNotificationCounter(hintNotificationStat stat, bool ok);
    void sendDummyPopupCounter(const std::string& popup);
    void sendDummyPopupButtonCounter(const std::string& button);
    void sendShareStats(const std::string& button, bool attempted, bool shared);

    // --- ads and rewarded videos ------------------------------------------------
    void sendAdStats(const std::string& event, const std::string& placement);
    void sendRewardVideoStats(const std::string& result, const std::string& placement,
                              const std::string& rewardKind);
    void sendRewardAdsProgressStat(const std::string& a, const std::string& b, const std::string& c);
    void sendNativeAdCounter(NatitiveAdPopupType type, const std::string& result, bool firstSource);
    static std::string getNativeAdPopupName(int type);

    // --- wallet report -----------------------------------------------------------
    void sendWalletCounters();
    void sendLevelCounter(const std::pair<std::string, std::string>& languagePair,
                          const std::string& modeName, const std::string& keyPrefix);

    // --- state read and written by other components -------------------------
    const std::string& getSessionId() const { return sessionId; }
    int getAttemptCount() const { return attemptCount; }
    std::int64_t getLastGameDuration() const { return lastGameDuration; }

    std::string sessionId;
    std::string lastGameEnd;
    std::string lastGameEndAtStart;
    eGame currentGame = eGame_WordHunt;
    eGameType currentGameType = eGameType_None;
    std::string currentLabel;
    int currentLevel = 0;
    int attemptCount = 0;
    std::int64_t gameStartTime = 0;
    std::int64_t lastGameDuration = 300;
    std::string lastScreen;
    std::int64_t lastAppEventTime = 0;
    std::int64_t foregroundTotal = 0;
    std::int64_t backgroundTotal = 0;

private:
    int coinCount = 125;
    int hintCount = 0;

public:
    std::int64_t biddingStartTime = 0;
    int incorrectAttemptCount = 0;
    // -1 nothing pending, 0 not shared, 1 shared (JNI share-status entry).
    int shareStatus = -1;
    // Games opened from the hub in this session.
    int sessionGamesPlayed = 0;
    // True while the background-picker popup is open.
    bool backgroundPopupOpen = false;
    // Rewarded videos counted toward the hub's progress bar since it last drew.
    int pendingProgressVideos = 0;

protected:
    friend Singleton;
    PlayerController();
    ~PlayerController() override;
    static void disposeInstance(PlayerController* wallet) {
        wallet->unscheduleAllCallbacks();
        wallet->release();
    }

private:
    // Counter through StatsController::count with send-now false.
    void counter(const std::string& name, int value, const std::string& kingdom,
                 const std::string& phylum, const std::string& klass, const std::string& family,
                 const std::string& genus);
    // Writes both balances to the store (kept in step with every change),
    // committed at once unless durable is false (then at the frame's end).
    void storeBalances(bool durable = true);
    std::string placementLabel(const std::string& placement) const;
    std::string gameLanguageLabel(int game) const;
};
