// Definitions of the program-wide globals with their values at load.

#include "common/Globals.h"

#include "engine/base/Clock.h"
#include "engine/base/ServiceRegistry.h"

using engine::Color3B;
using engine::Color4B;

// Each variable from here down to m_ishowAd has a matching line in resetGlobalsToLoadValues, with
// the same value and in the same order. Add, remove or change one in both places; a variable left
// out of the reset would carry its value from one test into the next.
std::string me_Language = std::string();
std::string me_SelectLanguage = std::string();
std::string me_LanguageLevel = std::string();
bool me_bSound = false;
bool me_bVibration = false;
bool me_bShake = false;
bool me_bPushNotification = false;
bool me_bIsRated = false;
bool me_bAds = false;
bool me_bRemindSignIn = false;
bool me_bRemindCoin = false;
bool me_bIsFacebookLike = false;
bool me_bDailyBonusAvailable = false;
int me_iMiniRollTutorial = 0;
std::string me_ProfileName = std::string();
bool me_bTwitterShare = false;
float me_fWinSizeWidth = 0.0f;
float me_fWinSizeHeight = 0.0f;
// The layout helpers below read this factor, so it has to be set before they are used. While it is
// still 0, getRespectiveHeight answers 1024 for every y, and getScaleFector has a source height of
// 0 to divide by.
float me_fScaleY = 0.0f;
float me_fScaleX = 0.0f;
float me_fPositionY = 0.0f;
int me_iDistButtons = 0;
float m_ClearPosition = 0.0f;
engine::Color4B me_colorBg = Color4B(0, 0, 0, 0);
engine::Color3B me_colorButton = Color3B(0, 0, 0);
engine::Color3B me_colorTopBar = Color3B(0, 0, 0);
engine::Color3B me_colorBottomBar = Color3B(0, 0, 0);
engine::Color3B me_colorShutter = Color3B(0, 0, 0);
engine::Color3B me_colorTextStrip = Color3B(0, 0, 0);
engine::Color3B me_colorPopup = Color3B(0, 0, 0);
engine::Color3B me_colorPopupTop = Color3B(0, 0, 0);
// These four token colours are the only variables the reset restores to something other than zero,
// false or empty, so their numbers are written out twice in this file.
engine::Color3B me_ColorRed = Color3B(227, 0, 28);
engine::Color3B me_ColorGreen = Color3B(21, 155, 60);
engine::Color3B me_ColorYellow = Color3B(254, 214, 21);
engine::Color3B me_ColorBlue = Color3B(10, 45, 130);
std::string me_PlayerRed = std::string();
std::string me_PlayerGreen = std::string();
std::string me_PlayerYellow = std::string();
std::string me_PlayerBlue = std::string();
// 0 is also the number of eGame_WordHunt, so the value at load cannot be told apart from word hunt
// being chosen; the number for no game is eGame_None, 11.
int me_iGame = 0;
int me_eGameMode = 0;
int me_eQuiloGameMode = 0;
int me_eQZGameMode = 0;
int me_eSGameMode = 0;
int me_ePlayMode = 0;
int me_ePlayerNumberType = 0;
std::string me_strLoaction = std::string();
bool m_backbutton = false;
bool m_bBrickMenu = false;
bool me_bIsNewUser = false;
bool me_bIsEnableTutorial = false;
bool m_bShowHintsPopUp = false;
bool m_bshowNRIPopUp = false;
bool me_bFromNriPopUp = false;
int me_iPendingRequestCount = 0;
bool m_bClosed = false;
bool me_bShareButtonClick = false;
bool me_bIsPopUpCanRemove = false;
bool me_bIsShutter = false;
bool me_bIsMiniRollStart = false;
bool me_bMultiPlayerComplete = false;
// The ten per-game values from here to me_iLudoValue are filled as a set by
// applyDefaultZandriValuesWhenAllZero, which takes ten zeros to mean that none was given.
int me_iWordHuntQValue = 0;
int me_iWordHuntCValue = 0;
int me_iWordSearchQValue = 0;
int me_iWordSearchCValue = 0;
int me_iFourLetterQValue = 0;
int me_iFourLetterCValue = 0;
int me_iQuizCValue = 0;
int me_iQuizCMValue = 0;
int me_iSnakeValue = 0;
int me_iLudoValue = 0;
int me_iReferalCoins = 0;
int me_iReferalHints = 0;
int me_eVideoHints = 0;
float me_efClaimTimeDelay = 0.0f;
int me_iDailyRewradCoins = 0;
int me_iDailyRewradHints = 0;
int me_iNumberofInvite = 0;
int me_iNumberofHints = 0;
int me_eRewardVideoCoins = 0;
int me_eRewardVideoHints = 0;
int me_eBonusHints = 0;
int me_iClaimHints = 0;
std::int64_t me_iAdsDisplayCount = 0;
std::string me_eIncentivePriorityStr = std::string();
std::int64_t me_eTimeStampIncentive = 0;
std::string me_eStrExperiment = std::string();
bool me_bExperiment1Enabled = false;
// Ten languages have a quiz flag here; Bangladesh and Punjabi have none, though both have a level
// counter below.
bool me_bEnglishqz = false;
bool me_bBanglaqz = false;
bool me_bGujaratiqz = false;
bool me_bHindiqz = false;
bool me_bKannadaqz = false;
bool me_bMalayalamqz = false;
bool me_bMarathiqz = false;
bool me_bOdiaqz = false;
bool me_bTamilqz = false;
bool me_bTeluguqz = false;
// Success and failure are separate flags, so both being false, as at load, means that neither
// result has been recorded.
bool me_bIsVideoAds = false;
bool me_bVideoAdsSucceed = false;
bool me_bVideoAdsFailed = false;
bool me_bIsPromotionOfferEarn = false;
bool me_bPromotionOfferEarnSucceed = false;
bool me_bPromotionOfferEarnFailed = false;
bool me_bShowAds = false;
bool me_bIsRate = false;
// This family covers all twelve languages. The three families after it cover eleven, without
// Punjabi, so code that walks the languages cannot assume a counter in each family.
int me_iLevelBangla = 0;
int me_iLevelBangladesh = 0;
int me_iLevelEnglish = 0;
int me_iLevelGujarati = 0;
int me_iLevelHindi = 0;
int me_iLevelKannada = 0;
int me_iLevelMalayalam = 0;
int me_iLevelMarathi = 0;
int me_iLevelOdia = 0;
int me_iLevelPunjabi = 0;
int me_iLevelTamil = 0;
int me_iLevelTelugu = 0;
// From this family on Malayalam is spelled "Malyalam" in the variable names, while the level
// counters and quiz flags use "Malayalam"; a search for one spelling misses the other.
int me_iBanglaLevelNum = 0;
int me_iBangladeshLevelNum = 0;
int me_iEnglishLevelNum = 0;
int me_iGujaratiLevelNum = 0;
int me_iHindiLevelNum = 0;
int me_iKannadaLevelNum = 0;
int me_iMalyalamLevelNum = 0;
int me_iMarathiLevelNum = 0;
int me_iOdiaLevelNum = 0;
int me_iTamilLevelNum = 0;
int me_iTeluguLevelNum = 0;
int me_iBanglaPuzzCount = 0;
int me_iBangladeshPuzzCount = 0;
int me_iEnglishPuzzCount = 0;
int me_iGujaratiPuzzCount = 0;
int me_iHindiPuzzCount = 0;
int me_iKannadaPuzzCount = 0;
int me_iMalyalamPuzzCount = 0;
int me_iMarathiPuzzCount = 0;
int me_iOdiaPuzzCount = 0;
int me_iTamilPuzzCount = 0;
int me_iTeluguPuzzCount = 0;
// The "Mul" counters are separate variables from the PuzzCount ones above, with the same eleven
// languages; changing one leaves its namesake as it was.
int me_iBanglaMulPuzzCount = 0;
int me_iBangladeshMulPuzzCount = 0;
int me_iEnglishMulPuzzCount = 0;
int me_iGujaratiMulPuzzCount = 0;
int me_iHindiMulPuzzCount = 0;
int me_iKannadaMulPuzzCount = 0;
int me_iMalyalamMulPuzzCount = 0;
int me_iMarathiMulPuzzCount = 0;
int me_iOdiaMulPuzzCount = 0;
int me_iTamilMulPuzzCount = 0;
int me_iTeluguMulPuzzCount = 0;
int me_iLevelNumber = 0;
int me_iXPCount = 0;
int me_iTotalPuzzlePlayed = 0;
int me_iTotalSessionPlayed = 0;
int me_iJackpotsWon = 0;
int me_iMiniRollCount = 0;
bool me_bTutorialClue = false;
bool me_bTutorialAnswer = false;
bool me_bTutorialChallenge = false;
int me_iPuzzleCount = 0;
int me_iPlayedTime = 0;
int me_iRewardCoin = 0;
bool me_bShareAchievement = false;
std::string me_str_Share_Msg = std::string();
std::string me_str_Share_Disp = std::string();
std::string me_str_Deep_Link = std::string();
std::string me_ScreenshotPath = std::string();
std::string me_StringStatsJson = std::string();
std::string me_StringWHJson = std::string();
std::string me_eStrDailyChallengeStr = std::string();
std::string me_eStrDailyChallengeId = std::string();
std::string me_eStrImageUrl = std::string();
std::string me_eStrQuizTitle = std::string();
bool m_bIsChallengeStarted = false;
std::string me_ShutterWord = std::string();
std::string me_GameTipsMessage = std::string();
int me_eiCounrDownload = 0;
bool me_bFBShare = false;
bool me_bWhatsAppShare = false;
bool me_bQuizEnabled = false;
bool m_bFirstLaunch = false;
bool me_IsBack = false;
bool me_bSplash = false;
int me_eDeepLink = 0;
bool me_bIsDataSync = false;
// These three are not the PromotionOffer flags further up, in spite of the close names; setting
// one group does not touch the other.
bool me_bIsOfferEarn = false;
bool me_bOfferEarnSucceed = false;
bool me_bOfferEarnFailed = false;
int m_ishowAd = 0;

// The value 2 takes the default branch of getApplicableLayout, which gives layout 1. The reset
// below does not assign this member, so it is the one value in this file that a reset leaves
// alone.
int Globals::deviceType = 2;

// Assigns the variables one by one, as they are separate globals with no structure to clear at
// once. It depends on nothing set earlier, so it can run any number of times. The service reset
// registered further down calls it with order number 400.
void resetGlobalsToLoadValues() {
    me_Language = std::string();
    me_SelectLanguage = std::string();
    me_LanguageLevel = std::string();
    me_bSound = false;
    me_bVibration = false;
    me_bShake = false;
    me_bPushNotification = false;
    me_bIsRated = false;
    me_bAds = false;
    me_bRemindSignIn = false;
    me_bRemindCoin = false;
    me_bIsFacebookLike = false;
    me_bDailyBonusAvailable = false;
    me_iMiniRollTutorial = 0;
    me_ProfileName = std::string();
    me_bTwitterShare = false;
    me_fWinSizeWidth = 0.0f;
    me_fWinSizeHeight = 0.0f;
    me_fScaleY = 0.0f;
    me_fScaleX = 0.0f;
    me_fPositionY = 0.0f;
    me_iDistButtons = 0;
    m_ClearPosition = 0.0f;
    me_colorBg = Color4B(0, 0, 0, 0);
    me_colorButton = Color3B(0, 0, 0);
    me_colorTopBar = Color3B(0, 0, 0);
    me_colorBottomBar = Color3B(0, 0, 0);
    me_colorShutter = Color3B(0, 0, 0);
    me_colorTextStrip = Color3B(0, 0, 0);
    me_colorPopup = Color3B(0, 0, 0);
    me_colorPopupTop = Color3B(0, 0, 0);
    // Keep these numbers equal to the definitions above; otherwise the token colours after a reset
    // would differ from those of a fresh process.
    me_ColorRed = Color3B(227, 0, 28);
    me_ColorGreen = Color3B(21, 155, 60);
    me_ColorYellow = Color3B(254, 214, 21);
    me_ColorBlue = Color3B(10, 45, 130);
    me_PlayerRed = std::string();
    me_PlayerGreen = std::string();
    me_PlayerYellow = std::string();
    me_PlayerBlue = std::string();
    me_iGame = 0;
    me_eGameMode = 0;
    me_eQuiloGameMode = 0;
    me_eQZGameMode = 0;
    me_eSGameMode = 0;
    me_ePlayMode = 0;
    me_ePlayerNumberType = 0;
    me_strLoaction = std::string();
    m_backbutton = false;
    m_bBrickMenu = false;
    me_bIsNewUser = false;
    me_bIsEnableTutorial = false;
    m_bShowHintsPopUp = false;
    m_bshowNRIPopUp = false;
    me_bFromNriPopUp = false;
    me_iPendingRequestCount = 0;
    m_bClosed = false;
    me_bShareButtonClick = false;
    me_bIsPopUpCanRemove = false;
    me_bIsShutter = false;
    me_bIsMiniRollStart = false;
    me_bMultiPlayerComplete = false;
    // Clearing these ten together also lets applyDefaultZandriValuesWhenAllZero fill in the
    // built-in rewards again.
    me_iWordHuntQValue = 0;
    me_iWordHuntCValue = 0;
    me_iWordSearchQValue = 0;
    me_iWordSearchCValue = 0;
    me_iFourLetterQValue = 0;
    me_iFourLetterCValue = 0;
    me_iQuizCValue = 0;
    me_iQuizCMValue = 0;
    me_iSnakeValue = 0;
    me_iLudoValue = 0;
    me_iReferalCoins = 0;
    me_iReferalHints = 0;
    me_eVideoHints = 0;
    me_efClaimTimeDelay = 0.0f;
    me_iDailyRewradCoins = 0;
    me_iDailyRewradHints = 0;
    me_iNumberofInvite = 0;
    me_iNumberofHints = 0;
    me_eRewardVideoCoins = 0;
    me_eRewardVideoHints = 0;
    me_eBonusHints = 0;
    me_iClaimHints = 0;
    me_iAdsDisplayCount = 0;
    me_eIncentivePriorityStr = std::string();
    me_eTimeStampIncentive = 0;
    me_eStrExperiment = std::string();
    me_bExperiment1Enabled = false;
    me_bEnglishqz = false;
    me_bBanglaqz = false;
    me_bGujaratiqz = false;
    me_bHindiqz = false;
    me_bKannadaqz = false;
    me_bMalayalamqz = false;
    me_bMarathiqz = false;
    me_bOdiaqz = false;
    me_bTamilqz = false;
    me_bTeluguqz = false;
    me_bIsVideoAds = false;
    me_bVideoAdsSucceed = false;
    me_bVideoAdsFailed = false;
    me_bIsPromotionOfferEarn = false;
    me_bPromotionOfferEarnSucceed = false;
    me_bPromotionOfferEarnFailed = false;
    me_bShowAds = false;
    me_bIsRate = false;
    me_iLevelBangla = 0;
    me_iLevelBangladesh = 0;
    me_iLevelEnglish = 0;
    me_iLevelGujarati = 0;
    me_iLevelHindi = 0;
    me_iLevelKannada = 0;
    me_iLevelMalayalam = 0;
    me_iLevelMarathi = 0;
    me_iLevelOdia = 0;
    me_iLevelPunjabi = 0;
    me_iLevelTamil = 0;
    me_iLevelTelugu = 0;
    me_iBanglaLevelNum = 0;
    me_iBangladeshLevelNum = 0;
    me_iEnglishLevelNum = 0;
    me_iGujaratiLevelNum = 0;
    me_iHindiLevelNum = 0;
    me_iKannadaLevelNum = 0;
    me_iMalyalamLevelNum = 0;
    me_iMarathiLevelNum = 0;
    me_iOdiaLevelNum = 0;
    me_iTamilLevelNum = 0;
    me_iTeluguLevelNum = 0;
    me_iBanglaPuzzCount = 0;
    me_iBangladeshPuzzCount = 0;
    me_iEnglishPuzzCount = 0;
    me_iGujaratiPuzzCount = 0;
    me_iHindiPuzzCount = 0;
    me_iKannadaPuzzCount = 0;
    me_iMalyalamPuzzCount = 0;
    me_iMarathiPuzzCount = 0;
    me_iOdiaPuzzCount = 0;
    me_iTamilPuzzCount = 0;
    me_iTeluguPuzzCount = 0;
    me_iBanglaMulPuzzCount = 0;
    me_iBangladeshMulPuzzCount = 0;
    me_iEnglishMulPuzzCount = 0;
    me_iGujaratiMulPuzzCount = 0;
    me_iHindiMulPuzzCount = 0;
    me_iKannadaMulPuzzCount = 0;
    me_iMalyalamMulPuzzCount = 0;
    me_iMarathiMulPuzzCount = 0;
    me_iOdiaMulPuzzCount = 0;
    me_iTamilMulPuzzCount = 0;
    me_iTeluguMulPuzzCount = 0;
    me_iLevelNumber = 0;
    me_iXPCount = 0;
    me_iTotalPuzzlePlayed = 0;
    me_iTotalSessionPlayed = 0;
    me_iJackpotsWon = 0;
    me_iMiniRollCount = 0;
    me_bTutorialClue = false;
    me_bTutorialAnswer = false;
    me_bTutorialChallenge = false;
    me_iPuzzleCount = 0;
    me_iPlayedTime = 0;
    me_iRewardCoin = 0;
    me_bShareAchievement = false;
    me_str_Share_Msg = std::string();
    me_str_Share_Disp = std::string();
    me_str_Deep_Link = std::string();
    me_ScreenshotPath = std::string();
    me_StringStatsJson = std::string();
    me_StringWHJson = std::string();
    me_eStrDailyChallengeStr = std::string();
    me_eStrDailyChallengeId = std::string();
    me_eStrImageUrl = std::string();
    me_eStrQuizTitle = std::string();
    m_bIsChallengeStarted = false;
    me_ShutterWord = std::string();
    me_GameTipsMessage = std::string();
    me_eiCounrDownload = 0;
    me_bFBShare = false;
    me_bWhatsAppShare = false;
    me_bQuizEnabled = false;
    m_bFirstLaunch = false;
    me_IsBack = false;
    me_bSplash = false;
    me_eDeepLink = 0;
    me_bIsDataSync = false;
    me_bIsOfferEarn = false;
    me_bOfferEarnSucceed = false;
    me_bOfferEarnFailed = false;
    m_ishowAd = 0;
}

// Works in whole numbers throughout, so no precision is lost on large times. 1234567890
// microseconds give 1234 seconds and a rest of 567890, which is 567 milliseconds: 1234567 in all.
// Parts of a millisecond are cut off, not rounded.
std::int64_t Globals::millisecondNow() {
    const std::int64_t micros = engine::Clock::nowMicros();
    const std::int64_t seconds = micros / 1000000;
    return seconds * 1000 + (micros % 1000000) / 1000;
}

// The cast cuts off any fraction of a second instead of rounding it, so the result does not run
// ahead of the clock.
std::int64_t Globals::secondNow() {
    return static_cast<std::int64_t>(engine::Clock::now());
}

// Overshoot is compared as a difference in units, not as a ratio. With me_fScaleY at 1, a 400 by
// 300 picture and a 200 by 200 box overshoot by 200 and 100, so the height decides and the factor
// is 200 / 300, about 0.67; the width then comes to about 267. A picture smaller than the box gets
// a factor above 1. Neither w1 nor the scaled height may be 0.
float Globals::getScaleFector(float w1, float h1, float w2, float h2) {
    const float h = h1 * me_fScaleY;
    // The comparison is strict, so equal overshoots fall through to the width ratio below.
    if (w1 - w2 > h - h2) {
        return h2 / h;
    }
    return w2 / w1;
}

// The layout number is not the device number: 0 gives 2, 1 gives 0 and anything else gives 1.
// Callers should compare against the result and not against deviceType.
int Globals::getApplicableLayout() {
    // The library runs as the Android build: the layout follows deviceType.
    switch (deviceType) {
        case 0:
            return 2;
        case 1:
            return 0;
        // Takes in the load value 2 as well as any number not listed, so there is an answer for
        // every deviceType.
        default:
            return 1;
    }
}

// Takes 1024 as the top edge and scales only the distance down from it. At a me_fScaleY of 0.9, y
// = 924 lies 100 below the top, which becomes 90, so the result is 934. The top edge itself stays
// at 1024 whatever the scale.
float Globals::getRespectiveHeight(float y) {
    return 1024.0f - me_fScaleY * (1024.0f - y);
}

// Moves y towards 512 by the share that f falls short of 1. With f = 0.8, 812 becomes 752 and 212
// becomes 272, both 60 nearer the centre. An f of 1 changes nothing and 512 never moves. The
// factor comes from the caller; me_fScaleY plays no part here.
float Globals::getRespectiveHeightWithScaleFactor(float y, float f) {
    return y + (512.0f - y) * (1.0f - f);
}

namespace {
// Every test starts from the values at load, like a new process.
ENGINE_REGISTER_SERVICE_RESET(Globals, 400, resetGlobalsToLoadValues);
}  // namespace

// Works on all ten values or none. If just me_iLudoValue arrived as 10, the other nine stay 0 and
// are taken as given. Call it after the given values have been stored, since it looks only at what
// the globals hold at that moment. A second call does nothing, because the first leaves no zeros
// behind.
void Globals::applyDefaultZandriValuesWhenAllZero() {
    // The ten values tested are exactly the ten assigned below. A new per-game value belongs in
    // both lists: missing from the test, it could be overwritten although it had been given.
    if (me_iWordHuntQValue == 0 && me_iWordHuntCValue == 0 && me_iWordSearchQValue == 0 &&
        me_iWordSearchCValue == 0 && me_iFourLetterQValue == 0 && me_iFourLetterCValue == 0 &&
        me_iQuizCValue == 0 && me_iQuizCMValue == 0 && me_iLudoValue == 0 && me_iSnakeValue == 0) {
        me_iWordHuntQValue = 3;
        me_iWordHuntCValue = 6;
        me_iWordSearchQValue = 3;
        me_iWordSearchCValue = 6;
        me_iFourLetterQValue = 3;
        me_iFourLetterCValue = 6;
        // The quiz pair breaks the pattern of the word games above: its names are CValue and
        // CMValue, and both get 2 instead of 3 and 6.
        me_iQuizCValue = 2;
        me_iQuizCMValue = 2;
        // Ludo and snake have a single value each, so there is no second one to keep in step.
        me_iLudoValue = 25;
        me_iSnakeValue = 25;
    }
}
