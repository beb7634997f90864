#pragma once
// Program-wide state shared by every screen, popup and service of the game
// library. Plain variables with static storage: only the engine's thread
// touches them, so they carry no locks.

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/base/Types.h"

// Every global, once: its type, its name and its value at load. The list
// declares them here and defines and resets them in Globals.cpp, so a new
// global is one new row and the reset cannot miss one.
// clang-format off
#define GLOBALS_LIST(X) \
    /* ---- Language and settings mirrors */ \
    X(std::string, me_Language, std::string()) /* current language, one of the twelve names */ \
    X(std::string, me_SelectLanguage, std::string()) /* last choice of the language popup */ \
    X(std::string, me_LanguageLevel, std::string()) /* e.g. "Level_0001" */ \
    X(bool, me_bSound, false) \
    X(bool, me_bVibration, false) \
    X(bool, me_bShake, false) \
    X(bool, me_bPushNotification, false) \
    X(bool, me_bIsRated, false) \
    X(bool, me_bAds, false) \
    X(bool, me_bRemindSignIn, false) \
    X(bool, me_bRemindCoin, false) \
    X(bool, me_bIsFacebookLike, false) \
    X(bool, me_bDailyBonusAvailable, false) \
    X(int, me_iMiniRollTutorial, 0) \
    X(std::string, me_ProfileName, std::string()) \
    X(bool, me_bTwitterShare, false) \
    /* ---- Scale and layout */ \
    X(float, me_fWinSizeWidth, 0.0f) \
    X(float, me_fWinSizeHeight, 0.0f) \
    X(float, me_fScaleY, 0.0f) \
    X(float, me_fScaleX, 0.0f) \
    X(float, me_fPositionY, 0.0f) \
    X(int, me_iDistButtons, 0) \
    X(float, m_ClearPosition, 0.0f) \
    /* ---- Colour theme of the current game */ \
    X(engine::Color4B, me_colorBg, engine::Color4B(0, 0, 0, 0)) \
    X(engine::Color3B, me_colorButton, engine::Color3B(0, 0, 0)) \
    X(engine::Color3B, me_colorTopBar, engine::Color3B(0, 0, 0)) \
    X(engine::Color3B, me_colorBottomBar, engine::Color3B(0, 0, 0)) \
    X(engine::Color3B, me_colorShutter, engine::Color3B(0, 0, 0)) \
    X(engine::Color3B, me_colorTextStrip, engine::Color3B(0, 0, 0)) \
    X(engine::Color3B, me_colorPopup, engine::Color3B(0, 0, 0)) \
    X(engine::Color3B, me_colorPopupTop, engine::Color3B(0, 0, 0)) \
    /* ---- Board-game token colours and names */ \
    X(engine::Color3B, me_ColorRed, engine::Color3B(227, 0, 28)) \
    X(engine::Color3B, me_ColorGreen, engine::Color3B(21, 155, 60)) \
    X(engine::Color3B, me_ColorYellow, engine::Color3B(254, 214, 21)) \
    X(engine::Color3B, me_ColorBlue, engine::Color3B(10, 45, 130)) \
    X(std::string, me_PlayerRed, std::string()) \
    X(std::string, me_PlayerGreen, std::string()) \
    X(std::string, me_PlayerYellow, std::string()) \
    X(std::string, me_PlayerBlue, std::string()) \
    /* ---- Current game, modes and navigation */ \
    X(int, me_iGame, 0) /* eGame numbering */ \
    X(int, me_eGameMode, 0) \
    X(int, me_eQuiloGameMode, 0) \
    X(int, me_eQZGameMode, 0) \
    X(int, me_eSGameMode, 0) \
    X(int, me_ePlayMode, 0) \
    X(int, me_ePlayerNumberType, 0) \
    X(std::string, me_strLoaction, std::string()) \
    X(bool, m_backbutton, false) \
    X(bool, m_bBrickMenu, false) \
    X(bool, me_bIsNewUser, false) \
    X(bool, me_bIsEnableTutorial, false) \
    X(bool, m_bShowHintsPopUp, false) \
    X(bool, m_bshowNRIPopUp, false) \
    X(bool, me_bFromNriPopUp, false) \
    X(int, me_iPendingRequestCount, 0) \
    X(bool, m_bClosed, false) \
    X(bool, me_bShareButtonClick, false) \
    X(bool, me_bIsPopUpCanRemove, false) \
    X(bool, me_bIsShutter, false) \
    X(bool, me_bIsMiniRollStart, false) \
    X(bool, me_bMultiPlayerComplete, false) \
    /* the entry fee charged for the coin-bet match under way; 0 once paid out */ \
    X(int, me_iMatchStake, 0) \
    /* ---- Reward and timing values */ \
    X(int, me_iWordHuntQValue, 0) \
    X(int, me_iWordHuntCValue, 0) \
    X(int, me_iWordSearchQValue, 0) \
    X(int, me_iWordSearchCValue, 0) \
    X(int, me_iFourLetterQValue, 0) \
    X(int, me_iFourLetterCValue, 0) \
    X(int, me_iQuizCValue, 0) \
    X(int, me_iQuizCMValue, 0) \
    X(int, me_iSnakeValue, 0) \
    X(int, me_iLudoValue, 0) \
    X(int, me_iReferalCoins, 0) \
    X(int, me_iReferalHints, 0) \
    X(int, me_eVideoHints, 0) \
    X(float, me_efClaimTimeDelay, 0.0f) \
    X(int, me_iDailyRewradCoins, 0) \
    X(int, me_iDailyRewradHints, 0) \
    X(int, me_iNumberofInvite, 0) \
    X(int, me_iNumberofHints, 0) \
    X(int, me_eRewardVideoCoins, 0) \
    X(int, me_eRewardVideoHints, 0) \
    X(int, me_eBonusHints, 0) \
    X(int, me_iClaimHints, 0) \
    X(std::int64_t, me_iAdsDisplayCount, 0) \
    X(std::string, me_eIncentivePriorityStr, std::string()) \
    X(std::int64_t, me_eTimeStampIncentive, 0) \
    X(std::string, me_eStrExperiment, std::string()) \
    X(bool, me_bExperiment1Enabled, false) \
    X(bool, me_bEnglishqz, false) \
    X(bool, me_bBanglaqz, false) \
    X(bool, me_bGujaratiqz, false) \
    X(bool, me_bHindiqz, false) \
    X(bool, me_bKannadaqz, false) \
    X(bool, me_bMalayalamqz, false) \
    X(bool, me_bMarathiqz, false) \
    X(bool, me_bOdiaqz, false) \
    X(bool, me_bTamilqz, false) \
    X(bool, me_bTeluguqz, false) \
    /* ---- Result flags of videos, offers and ads */ \
    X(bool, me_bIsVideoAds, false) \
    X(bool, me_bVideoAdsSucceed, false) \
    X(bool, me_bVideoAdsFailed, false) \
    X(bool, me_bIsPromotionOfferEarn, false) \
    X(bool, me_bPromotionOfferEarnSucceed, false) \
    X(bool, me_bPromotionOfferEarnFailed, false) \
    X(bool, me_bShowAds, false) \
    X(bool, me_bIsRate, false) \
    /* ---- Per-language counters */ \
    X(int, me_iLevelBangla, 0) \
    X(int, me_iLevelBangladesh, 0) \
    X(int, me_iLevelEnglish, 0) \
    X(int, me_iLevelGujarati, 0) \
    X(int, me_iLevelHindi, 0) \
    X(int, me_iLevelKannada, 0) \
    X(int, me_iLevelMalayalam, 0) \
    X(int, me_iLevelMarathi, 0) \
    X(int, me_iLevelOdia, 0) \
    X(int, me_iLevelPunjabi, 0) \
    X(int, me_iLevelTamil, 0) \
    X(int, me_iLevelTelugu, 0) \
    X(int, me_iBanglaLevelNum, 0) \
    X(int, me_iBangladeshLevelNum, 0) \
    X(int, me_iEnglishLevelNum, 0) \
    X(int, me_iGujaratiLevelNum, 0) \
    X(int, me_iHindiLevelNum, 0) \
    X(int, me_iKannadaLevelNum, 0) \
    X(int, me_iMalyalamLevelNum, 0) \
    X(int, me_iMarathiLevelNum, 0) \
    X(int, me_iOdiaLevelNum, 0) \
    X(int, me_iTamilLevelNum, 0) \
    X(int, me_iTeluguLevelNum, 0) \
    X(int, me_iBanglaPuzzCount, 0) \
    X(int, me_iBangladeshPuzzCount, 0) \
    X(int, me_iEnglishPuzzCount, 0) \
    X(int, me_iGujaratiPuzzCount, 0) \
    X(int, me_iHindiPuzzCount, 0) \
    X(int, me_iKannadaPuzzCount, 0) \
    X(int, me_iMalyalamPuzzCount, 0) \
    X(int, me_iMarathiPuzzCount, 0) \
    X(int, me_iOdiaPuzzCount, 0) \
    X(int, me_iTamilPuzzCount, 0) \
    X(int, me_iTeluguPuzzCount, 0) \
    X(int, me_iBanglaMulPuzzCount, 0) \
    X(int, me_iBangladeshMulPuzzCount, 0) \
    X(int, me_iEnglishMulPuzzCount, 0) \
    X(int, me_iGujaratiMulPuzzCount, 0) \
    X(int, me_iHindiMulPuzzCount, 0) \
    X(int, me_iKannadaMulPuzzCount, 0) \
    X(int, me_iMalyalamMulPuzzCount, 0) \
    X(int, me_iMarathiMulPuzzCount, 0) \
    X(int, me_iOdiaMulPuzzCount, 0) \
    X(int, me_iTamilMulPuzzCount, 0) \
    X(int, me_iTeluguMulPuzzCount, 0) \
    /* ---- Progress mirrors of the statistics store */ \
    X(int, me_iLevelNumber, 0) \
    X(int, me_iXPCount, 0) \
    X(int, me_iTotalPuzzlePlayed, 0) \
    X(int, me_iTotalSessionPlayed, 0) \
    X(int, me_iJackpotsWon, 0) \
    X(int, me_iMiniRollCount, 0) \
    X(bool, me_bTutorialClue, false) \
    X(bool, me_bTutorialAnswer, false) \
    X(bool, me_bTutorialChallenge, false) \
    /* ---- Play counters and flags of the running screens */ \
    X(int, me_iPuzzleCount, 0) \
    X(int, me_iPlayedTime, 0) \
    X(int, me_iRewardCoin, 0) \
    X(bool, me_bShareAchievement, false) \
    /* ---- Texts exchanged with the Java side and between screens */ \
    X(std::string, me_str_Share_Msg, std::string()) \
    X(std::string, me_str_Share_Disp, std::string()) \
    X(std::string, me_str_Deep_Link, std::string()) \
    X(std::string, me_ScreenshotPath, std::string()) \
    X(std::string, me_StringStatsJson, std::string()) \
    X(std::string, me_StringWHJson, std::string()) \
    X(std::string, me_eStrDailyChallengeStr, std::string()) \
    X(std::string, me_eStrDailyChallengeId, std::string()) \
    X(std::string, me_eStrImageUrl, std::string()) \
    X(std::string, me_eStrQuizTitle, std::string()) \
    X(bool, m_bIsChallengeStarted, false) \
    X(std::string, me_ShutterWord, std::string()) \
    X(std::string, me_GameTipsMessage, std::string()) \
    X(int, me_eiCounrDownload, 0) \
    /* ---- Set or cleared, never read */ \
    X(bool, me_bFBShare, false) \
    X(bool, me_bWhatsAppShare, false) \
    X(bool, me_bQuizEnabled, false) \
    X(bool, m_bFirstLaunch, false) \
    X(bool, me_IsBack, false) \
    X(bool, me_bSplash, false) \
    X(int, me_eDeepLink, 0) \
    X(bool, me_bIsDataSync, false) \
    X(bool, me_bIsOfferEarn, false) \
    X(bool, me_bOfferEarnSucceed, false) \
    X(bool, me_bOfferEarnFailed, false) \
    X(int, m_ishowAd, 0)
// clang-format on

#define GLOBAL_DECLARE(type, name, value) extern type name;
GLOBALS_LIST(GLOBAL_DECLARE)
#undef GLOBAL_DECLARE

// Puts every global back to its value at load (tests start from there).
void resetGlobalsToLoadValues();

// Static helpers shared by every screen.
class Globals {
public:
    // Milliseconds since the epoch: seconds * 1000 + microseconds / 1000.
    static std::int64_t millisecondNow();
    // Whole seconds since the epoch.
    static std::int64_t secondNow();

    // Fit factor of a (w1, h1) picture into a (w2, h2) box, the source
    // height taken at me_fScaleY: the ratio of the axis whose overshoot is
    // smaller, ties going to the width.
    static float getScaleFector(float w1, float h1, float w2, float h2);

    // Default stream formatting (six significant digits).
    template <typename T>
    static std::string to_string(T value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    // Layout class by platform (iPad 1, iPhone 2; Android by deviceType).
    static int getApplicableLayout();
    static int deviceType;  // 2 at load, never changed

    // The layout rules every screen applies.
    // Distances from the top edge shrink with me_fScaleY.
    static float getRespectiveHeight(float y);
    // Popups scale towards the vertical centre 512.
    static float getRespectiveHeightWithScaleFactor(float y, float f);

    // When the Java side gave no coin value at all (every per-game value 0),
    // the games fall back to their built-in rewards.
    static void applyDefaultZandriValuesWhenAllZero();
};
