#include "backend/UserConfiguration.h"

#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

using engine::UserDefault;

class UserConfigurationTest : public BackendTest {
protected:
    UserConfiguration* config() { return UserConfiguration::getInstance(); }
    UserDefault* store() { return UserDefault::getInstance(); }
};

TEST_F(UserConfigurationTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(config()->getCoinCount(), 125);
    EXPECT_EQ(config()->getHintCount(), 0);
    EXPECT_EQ(config()->getCurrentRegionId(), 1);
    EXPECT_EQ(config()->getCurrentLevelId(), 1);
    EXPECT_EQ(config()->getCurrentQuestionId(), 0);
    EXPECT_EQ(config()->getBackgroundId(), 1);
    EXPECT_EQ(config()->getResetDateProgressBar(), "01/01/1900");
    EXPECT_EQ(config()->getTimeForBgPopup(), "01/01/1900");
    EXPECT_EQ(config()->getHintExperimentVersion(), 2);
    EXPECT_EQ(config()->getRewardGrantedLevelId(), 1);
    EXPECT_EQ(config()->getCurrentLevelId(eGame_WordConnect), 1);
    EXPECT_FALSE(config()->isDabrinBucketAvailable());
    EXPECT_EQ(config()->getInstallOS(), "android");
    EXPECT_EQ(config()->getUniqueDeviceIdentifier(), "");
}

TEST_F(UserConfigurationTest, FirstTimeTestsAnswerOnceEach) {
    EXPECT_TRUE(config()->isFirstTimeLaunch());
    EXPECT_FALSE(config()->isFirstTimeLaunch());

    EXPECT_TRUE(config()->isFirstTimeLogin("d0"));
    EXPECT_FALSE(config()->isFirstTimeLogin("d0"));
    EXPECT_TRUE(config()->isFirstTimeLogin("d1"));
    EXPECT_FALSE(store()->getBoolForKey("IS_FIRST_TIME_LOGIN_d1", true));

    EXPECT_FALSE(config()->isAskedForLocationPermission());
    EXPECT_TRUE(config()->isAskedForLocationPermission());
    EXPECT_TRUE(config()->isAskedForLocationPermission());
}

TEST_F(UserConfigurationTest, EverySetterReachesTheStoreFile) {
    config()->setCoinCount(310);
    config()->setCurrentRegionId(4);
    // A new store object reads the file again: the values were flushed.
    UserDefault::destroyInstance();
    EXPECT_EQ(store()->getIntegerForKey("Coins", 0), 310);
    EXPECT_EQ(store()->getIntegerForKey("PROGRESSION_REGION_HINDI", 0), 4);
}

TEST_F(UserConfigurationTest, PerLanguageKeysFollowTheCurrentLanguage) {
    config()->setCurrentLevelId(7);
    EXPECT_EQ(store()->getIntegerForKey("PROGRESSION_LEVEL_HINDI", 0), 7);
    me_Language = "TAMIL";
    EXPECT_EQ(config()->getCurrentLevelId(), 1);
    config()->setCurrentLevelId(eGame_WordConnect, 12);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_TAMIL", 0), 12);
    me_Language = "HINDI";
    EXPECT_EQ(config()->getCurrentLevelId(), 7);
}

TEST_F(UserConfigurationTest, GameKeyNamesAndGamesWithoutOne) {
    struct Case {
        int game;
        const char* name;
    };
    const Case cases[] = {{0, "_GAME_ZANDRI_"}, {1, "_GAME_WORDSEARCH_"}, {2, "_GAME_QUILO_"}, {3, ""},
                          {4, "_GAME_QUIZ_"},   {8, "_GAME_WORD_CONNECT_"}, {11, ""},  {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(UserConfiguration::getNameForGame(c.game), c.name) << c.game;

    config()->setGameCompleted(5, "HINDI", 3);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("COMPLETED_GAMESHINDI", 0), 3.0);
    config()->setGameCompleted(0, "HINDI", 4);
    EXPECT_DOUBLE_EQ(config()->getGameCompleted(0, "HINDI"), 4.0);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("COMPLETED_GAMES_GAME_ZANDRI_HINDI", 0), 4.0);
}

TEST_F(UserConfigurationTest, BackgroundKeysOfTheCurrentGame) {
    me_iGame = 1;
    config()->setBackgroundId(3);
    config()->setBgRewardWatchCount(2);
    config()->setBgChangeStatus(true);
    config()->setTimeForBgPopup("Fri Mar 15 10:00:00 2024\n");
    config()->setCountForBgPopup(5);
    EXPECT_EQ(store()->getIntegerForKey("word_search_BG", 0), 3);
    EXPECT_EQ(store()->getIntegerForKey("word_searchBG_WATCH_COUNT", 0), 2);
    EXPECT_TRUE(store()->getBoolForKey("word_searchBG_CHANGE_STATUS", false));
    EXPECT_EQ(store()->getStringForKey("word_search_BG_POPUP_OPEN_TIME", ""), "Fri Mar 15 10:00:00 2024\n");
    EXPECT_EQ(store()->getIntegerForKey("word_search_BG_POPUP_OPEN_COUNT", 0), 5);
    me_iGame = 0;
    EXPECT_EQ(config()->getBackgroundId(), 1);
}

TEST_F(UserConfigurationTest, EmptyClearedWordIndexesDeleteTheKey) {
    config()->setClearedWordIndexes("1,4,5");
    EXPECT_EQ(config()->getClearedWordIndexes(), "1,4,5");
    config()->setClearedWordIndexes("");
    EXPECT_FALSE(store()->isValueForKey("WC_CURRENT_LEVEL_STATUS_HINDI"));
    EXPECT_EQ(config()->getClearedWordIndexes(), "");
}

TEST_F(UserConfigurationTest, OnlineDauVariantWritesOnlyAChangeButAlwaysFlushes) {
    config()->setOnlineDAUPopupVariant(0);
    EXPECT_FALSE(store()->isValueForKey("EXPERIMENT_ONLINE_DAU_POPUP"));
    EXPECT_EQ(store()->pendingChangeCount(), 0u);
    config()->setOnlineDAUPopupVariant(2);
    EXPECT_EQ(store()->getIntegerForKey("EXPERIMENT_ONLINE_DAU_POPUP", 0), 2);
    EXPECT_EQ(store()->pendingChangeCount(), 0u);
}

TEST_F(UserConfigurationTest, FirstLaunchMarksTheStoreOnce) {
    UserConfiguration::getInstance();
    const std::string first = store()->getStringForKey("sk:t:udf_last_written_at", "");
    EXPECT_EQ(first, "1.7105e+09");
    engine::Clock::advance(86400);
    UserConfiguration::destroyInstance();
    UserConfiguration::getInstance();
    EXPECT_EQ(store()->getStringForKey("sk:t:udf_last_written_at", ""), first);
}

TEST_F(UserConfigurationTest, TimesAreStoredAsEpochSeconds) {
    config()->saveGameInstallTime();
    config()->saveGoogleLoginTime();
    EXPECT_DOUBLE_EQ(config()->getGameInstallTime(), static_cast<double>(kFixedNow));
    EXPECT_DOUBLE_EQ(config()->getGoogleLoginTime(), static_cast<double>(kFixedNow));
    EXPECT_DOUBLE_EQ(config()->getFacebookLoginTime(), 0.0);
}

TEST_F(UserConfigurationTest, StatsSamplingDrawIsStoredOnce) {
    const int first = config()->inStatsExperimentVar();
    EXPECT_TRUE(first == 0 || first == 1);
    EXPECT_EQ(store()->getIntegerForKey("sk:t:stats_open_local_experiment", -1), first);
    EXPECT_EQ(config()->inStatsExperimentVar(), first);
    EXPECT_FALSE(config()->isDirty());
}

TEST_F(UserConfigurationTest, DabrinBucket) {
    config()->setDabrinBucket(7);
    EXPECT_TRUE(config()->isDabrinBucketAvailable());
    EXPECT_EQ(config()->getDabrinBucket(), 7);
}

class UserConfigurationJvmTest : public BackendJvmTest {};

TEST_F(UserConfigurationJvmTest, ForceUpdateCountIsPerClientVersion) {
    UserConfiguration* config = UserConfiguration::getInstance();
    EXPECT_EQ(config->getForceUpdatePopupCount(), 0);
    config->setForceUpdatePopupCount(2);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("FP_UC_VERSION_3.1.4", 0), 2);
    // The count of an earlier build does not carry over.
    UserDefault::getInstance()->deleteValueForKey("FP_UC_VERSION_3.1.4");
    UserDefault::getInstance()->setIntegerForKey("FP_UC_VERSION_3.1.3", 5);
    EXPECT_EQ(config->getForceUpdatePopupCount(), 0);
}

}  // namespace
}  // namespace backend_test
