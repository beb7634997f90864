#pragma once
// Program-wide state shared by every screen, popup and service of the game
// library. Plain variables with static storage: only the engine's thread
// touches them, so they carry no locks. Every value at load is false, 0,
// 0.0, the empty text or all-zero colour unless Globals.cpp says otherwise.

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/base/Types.h"

// ---- Language and settings mirrors -------------------------------------
extern std::string me_Language;        // current language, one of the twelve names
extern std::string me_SelectLanguage;  // last choice of the language popup
extern std::string me_LanguageLevel;   // e.g. "Level_0001"
extern bool me_bSound;
extern bool me_bVibration;
extern bool me_bShake;
extern bool me_bPushNotification;
extern bool me_bIsRated;
extern bool me_bAds;
extern bool me_bRemindSignIn;
extern bool me_bRemindCoin;
extern bool me_bIsFacebookLike;
extern bool me_bDailyBonusAvailable;
extern int me_iMiniRollTutorial;
extern std::string me_ProfileName;
extern bool me_bTwitterShare;

// ---- Scale and layout -----------------------------------------------------
extern float me_fWinSizeWidth;
extern float me_fWinSizeHeight;
extern float me_fScaleY;
extern float me_fScaleX;
extern float me_fPositionY;
extern int me_iDistButtons;
extern float m_ClearPosition;

// ---- Colour theme of the current game ------------------------------------
extern engine::Color4B me_colorBg;
extern engine::Color3B me_colorButton;
extern engine::Color3B me_colorTopBar;
extern engine::Color3B me_colorBottomBar;
extern engine::Color3B me_colorShutter;
extern engine::Color3B me_colorTextStrip;
extern engine::Color3B me_colorPopup;
extern engine::Color3B me_colorPopupTop;

// ---- Board-game token colours and names -----------------------------------
extern engine::Color3B me_ColorRed;     // 227, 0, 28
extern engine::Color3B me_ColorGreen;   // 21, 155, 60
extern engine::Color3B me_ColorYellow;  // 254, 214, 21
extern engine::Color3B me_ColorBlue;    // 10, 45, 130
extern std::string me_PlayerRed;
extern std::string me_PlayerGreen;
extern std::string me_PlayerYellow;
extern std::string me_PlayerBlue;

// ---- Current game, modes and navigation -----------------------------------
extern int me_iGame;  // eGame numbering
extern int me_eGameMode;
extern int me_eQuiloGameMode;
extern int me_eQZGameMode;
extern int me_eSGameMode;
extern int me_ePlayMode;
extern int me_ePlayerNumberType;
extern std::string me_strLoaction;
extern bool m_backbutton;
extern bool m_bBrickMenu;
extern bool me_bIsNewUser;
extern bool me_bIsEnableTutorial;
extern bool m_bShowHintsPopUp;
extern bool m_bshowNRIPopUp;
extern bool me_bFromNriPopUp;
extern int me_iPendingRequestCount;
extern bool m_bClosed;
extern bool me_bShareButtonClick;
extern bool me_bIsPopUpCanRemove;
extern bool me_bIsShutter;
extern bool me_bIsMiniRollStart;
extern bool me_bMultiPlayerComplete;

// ---- Reward and timing values ---------------------------------------------
extern int me_iWordHuntQValue;
extern int me_iWordHuntCValue;
extern int me_iWordSearchQValue;
extern int me_iWordSearchCValue;
extern int me_iFourLetterQValue;
extern int me_iFourLetterCValue;
extern int me_iQuizCValue;
extern int me_iQuizCMValue;
extern int me_iSnakeValue;
extern int me_iLudoValue;
extern int me_iReferalCoins;
extern int me_iReferalHints;
extern int me_eVideoHints;
extern float me_efClaimTimeDelay;
extern int me_iDailyRewradCoins;
extern int me_iDailyRewradHints;
extern int me_iNumberofInvite;
extern int me_iNumberofHints;
extern int me_eRewardVideoCoins;
extern int me_eRewardVideoHints;
extern int me_eBonusHints;
extern int me_iClaimHints;
extern std::int64_t me_iAdsDisplayCount;
extern std::string me_eIncentivePriorityStr;
extern std::int64_t me_eTimeStampIncentive;
extern std::string me_eStrExperiment;
extern bool me_bExperiment1Enabled;
extern bool me_bEnglishqz;
extern bool me_bBanglaqz;
extern bool me_bGujaratiqz;
extern bool me_bHindiqz;
extern bool me_bKannadaqz;
extern bool me_bMalayalamqz;
extern bool me_bMarathiqz;
extern bool me_bOdiaqz;
extern bool me_bTamilqz;
extern bool me_bTeluguqz;

// ---- Result flags of videos, offers and ads --------------------------------
extern bool me_bIsVideoAds;
extern bool me_bVideoAdsSucceed;
extern bool me_bVideoAdsFailed;
extern bool me_bIsPromotionOfferEarn;
extern bool me_bPromotionOfferEarnSucceed;
extern bool me_bPromotionOfferEarnFailed;
extern bool me_bShowAds;
extern bool me_bIsRate;

// ---- Per-language counters -------------------------------------------------
extern int me_iLevelBangla;
extern int me_iLevelBangladesh;
extern int me_iLevelEnglish;
extern int me_iLevelGujarati;
extern int me_iLevelHindi;
extern int me_iLevelKannada;
extern int me_iLevelMalayalam;
extern int me_iLevelMarathi;
extern int me_iLevelOdia;
extern int me_iLevelPunjabi;
extern int me_iLevelTamil;
extern int me_iLevelTelugu;

extern int me_iBanglaLevelNum;
extern int me_iBangladeshLevelNum;
extern int me_iEnglishLevelNum;
extern int me_iGujaratiLevelNum;
extern int me_iHindiLevelNum;
extern int me_iKannadaLevelNum;
extern int me_iMalyalamLevelNum;
extern int me_iMarathiLevelNum;
extern int me_iOdiaLevelNum;
extern int me_iTamilLevelNum;
extern int me_iTeluguLevelNum;

extern int me_iBanglaPuzzCount;
extern int me_iBangladeshPuzzCount;
extern int me_iEnglishPuzzCount;
extern int me_iGujaratiPuzzCount;
extern int me_iHindiPuzzCount;
extern int me_iKannadaPuzzCount;
extern int me_iMalyalamPuzzCount;
extern int me_iMarathiPuzzCount;
extern int me_iOdiaPuzzCount;
extern int me_iTamilPuzzCount;
extern int me_iTeluguPuzzCount;

extern int me_iBanglaMulPuzzCount;
extern int me_iBangladeshMulPuzzCount;
extern int me_iEnglishMulPuzzCount;
extern int me_iGujaratiMulPuzzCount;
extern int me_iHindiMulPuzzCount;
extern int me_iKannadaMulPuzzCount;
extern int me_iMalyalamMulPuzzCount;
extern int me_iMarathiMulPuzzCount;
extern int me_iOdiaMulPuzzCount;
extern int me_iTamilMulPuzzCount;
extern int me_iTeluguMulPuzzCount;

// ---- Progress mirrors of the statistics store -----------------------------
extern int me_iLevelNumber;
extern int me_iXPCount;
extern int me_iTotalPuzzlePlayed;
extern int me_iTotalSessionPlayed;
extern int me_iJackpotsWon;
extern int me_iMiniRollCount;
extern bool me_bTutorialClue;
extern bool me_bTutorialAnswer;
extern bool me_bTutorialChallenge;

// ---- Play counters and flags of the running screens -----------------------
extern int me_iPuzzleCount;
extern int me_iPlayedTime;
extern int me_iRewardCoin;
extern bool me_bShareAchievement;

// ---- Texts exchanged with the Java side and between screens ---------------
extern std::string me_str_Share_Msg;
extern std::string me_str_Share_Disp;
extern std::string me_str_Deep_Link;
extern std::string me_ScreenshotPath;
extern std::string me_StringStatsJson;
extern std::string me_StringWHJson;
extern std::string me_eStrDailyChallengeStr;
extern std::string me_eStrDailyChallengeId;
extern std::string me_eStrImageUrl;
extern std::string me_eStrQuizTitle;
extern bool m_bIsChallengeStarted;
extern std::string me_ShutterWord;
extern std::string me_GameTipsMessage;
extern int me_eiCounrDownload;

// ---- Set or cleared, never read -------------------------------------------
extern bool me_bFBShare;
extern bool me_bWhatsAppShare;
extern bool me_bQuizEnabled;
extern bool m_bFirstLaunch;
extern bool me_IsBack;
extern bool me_bSplash;
extern int me_eDeepLink;
extern bool me_bIsDataSync;
extern bool me_bIsOfferEarn;
extern bool me_bOfferEarnSucceed;
extern bool me_bOfferEarnFailed;
extern int m_ishowAd;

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
