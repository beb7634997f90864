/*
 * Sets the shared values that a word game reads as it opens. Each function clears its flags and
 * then loads the stored levels of its own game, so both must run before the home screen is built.
 */
#include "games/shared_word/WordGameLaunch.h"

#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "stats/AchievementManager.h"

namespace games {

namespace {
std::string screenshotPath() { return engine::FileUtils::getInstance()->getWritablePath() + "screenshot.png"; }
}  // namespace

void loadWordHuntLaunch() {
    LanguageTranslator::getInstance()->LoadTranslationFile();
    AchievementManager::getInstance()->LoadAchievementJson();
    me_ScreenshotPath = screenshotPath();
    me_iRewardCoin = 0;
    me_bPromotionOfferEarnSucceed = false;
    me_bPromotionOfferEarnFailed = false;
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bIsPromotionOfferEarn = false;
    me_bShowAds = false;
    loadLevelGlobals(eGame_WordHunt);
}

// Unlike word hunt's, this leaves the translations, the achievements and the reward and offer
// flags as they stand.
void loadWordSearchLaunch() {
    me_ScreenshotPath = screenshotPath();
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    loadLevelGlobals(eGame_WordSearch);
    engine::UserDefault::getInstance()->setFloatForKey("MESSAGEFONT", 65.f);
}

}  // namespace games
