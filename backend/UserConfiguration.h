#pragma once
// Typed front of the engine's key-value store for the settings shared by the
// back end, the wallet, the experiments, the attribution events, the hub and
// several games. Every setter makes the store persist at once.

#include <string>

#include "base/GameTable.h"  // the eGame numbers of the per-game settings
#include "engine/base/Singleton.h"

// Reset after the services that read it while they end.
class UserConfiguration
    : public engine::Singleton<UserConfiguration, engine::resetOrder::kConfiguration> {
public:
    virtual bool load();
    virtual void flush(bool force);
    virtual void save();

    // Constants.
    std::string getInstallOS() const { return "android"; }
    std::string getUniqueDeviceIdentifier() const { return std::string(); }

    // Stats sampling draw (offered).
    void setStatsExperimentVar();
    int inStatsExperimentVar();

    // First-time tests: return the value read, then record that the first
    // time has passed.
    bool isFirstTimeLaunch();
    void setFirstTimeLaunch();
    bool isFirstTimeLogin(const std::string& key);
    void setFirstTimeLogin(const std::string& key);
    bool isAskedForLocationPermission();

    // Times (seconds since the epoch).
    double getGameInstallTime();
    void saveGameInstallTime();
    double getLanguageChangeTime();
    void saveLanguageChangeTime();
    double getFacebookLoginTime();
    void saveFacebookLoginTime();
    double getGoogleLoginTime();
    void saveGoogleLoginTime();

    // Games won per game and text (language).
    double getGameCompleted(int game, const std::string& text);
    void setGameCompleted(int game, const std::string& text, double value);

    // Experiment variants.
    int getHintExperimentVersion();
    void setHintExperimentVersion(int v);
    int getRegulateEconomyExperimentVersion();
    void setRegulateEconomyExperimentVersion(int v);
    int getRandomDiceExperimentVersion();
    void setRandomDiceExperimentVersion(int v);
    int getDifficultyCurveExperimentVersion();
    void setDifficultyCurveExperimentVersion(int v);
    int getRewardVideoProgressBarExperimentVersion();
    void setRewardVideoProgressBarExperimentVersion(int v);
    int getNewGameContentExperimentVersion();
    void setNewGameContentExperimentVersion(int v);
    int getLobbyShareRewardExperimentVersion();
    void setLobbyShareRewardExperimentVersion(int v);
    int getWHBackgroundVariant();
    void setWHBackgroundVariant(int v);
    int getOnlineDAUPopupVariant();
    void setOnlineDAUPopupVariant(int v);

    // Wallet, hub, word connect and other single keys.
    int getCoinCount();
    void setCoinCount(int v);
    int getHintCount();
    void setHintCount(int v);
    bool isHintUsedInWordHunt();
    void setHintUsedInWordHunt();
    int getLobbyShareButtonTapCount();
    void setLobbyShareButtonTapCount(int v);
    bool isWordConnectPlayed();
    void setWordConnectPlayed(bool v);
    bool isWordConnectProgressed();
    void setWordConnectProgressed(bool v);
    int getTutorialVideoStatus();
    void setTutorialVideoStatus(int v);
    int getWcPromoShowCount();
    void setWcPromoShowCount(int v);
    bool isResearchPopupDisplayed();
    void setResearchPopupDisplayed(bool v);
    bool getLocationPermissionGranted();
    void setLocationPermissionGranted(bool v);
    int getRewardVideoWatchCountProgress();
    void setRewardVideoWatchCountProgress(int v);
    std::string getResetDateProgressBar();
    void setResetDateProgressBar(const std::string& v);
    int getDabrinBucket();
    void setDabrinBucket(int v);
    bool isDabrinBucketAvailable();
    int getCachedShowDabrinRemoteConfig();
    void setCachedShowDabrinRemoteConfig(int v);
    int getForceUpdatePopupCount();
    void setForceUpdatePopupCount(int v);

    // Progression and word-connect position of the current language.
    int getCurrentRegionId();
    void setCurrentRegionId(int v);
    int getCurrentLevelId();
    void setCurrentLevelId(int v);
    int getCurrentQuestionId();
    void setCurrentQuestionId(int v);
    bool isPlayerCompletedGame();
    void setPlayerCompletedGame();
    int getRewardGrantedLevelId();
    void setRewardGrantedLevelId(int v);
    int getWCRewardGrantedLevelId();
    void setWCRewardGrantedLevelId(int v);
    std::string getClearedWordIndexes();
    // The empty text deletes the key.
    void setClearedWordIndexes(const std::string& v);
    int getCurrentLevelId(int game);
    void setCurrentLevelId(int game, int v);

    // Backgrounds of the current game (me_iGame).
    int getBackgroundId();
    void setBackgroundId(int v);
    int getBgRewardWatchCount();
    void setBgRewardWatchCount(int v);
    bool getBgChangeStatus();
    void setBgChangeStatus(bool v);
    std::string getTimeForBgPopup();
    void setTimeForBgPopup(const std::string& v);
    int getCountForBgPopup();
    void setCountForBgPopup(int v);

    // Key name of a game inside per-game keys ("_GAME_ZANDRI_", ...).
    static std::string getNameForGame(int game);

    bool isDirty() const { return m_bDirty; }

protected:
    friend Singleton;
    UserConfiguration() = default;
    virtual ~UserConfiguration() = default;
    void onInstanceCreated() { load(); }

private:
    bool m_bDirty = false;
};
