// The popups of this library by type number. One line per popup: the type,
// how the manager places it, the popup's factory and, when it is not the
// hub, the kind of screen it usually opens on.
#include "popups/AchievementPopUp.h"
#include "popups/BuyCoinsPopUp.h"
#include "popups/CH_ExitPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/ComingSoon.h"
#include "popups/ConsentPopup.h"
#include "popups/CreditsPopUp.h"
#include "popups/DLChallengePopUp.h"
#include "popups/DLMultiplayerPopUp.h"
#include "popups/DailyBonusPopUp.h"
#include "popups/ExitPopUp.h"
#include "popups/ExitSharePopUp.h"
#include "popups/FB_InvitePopUp.h"
#include "popups/FB_RequestPopUp.h"
#include "popups/FeedbackPopup.h"
#include "popups/ForceUpdatePopup.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/LanguagePopUp.h"
#include "popups/LevelUpPopUp.h"
#include "popups/MiniRollPopUp.h"
#include "popups/NewGameSelectionPopup.h"
#include "popups/NoInternetPopup.h"
#include "popups/OutOfHintsPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "popups/ProfilePopUp.h"
#include "popups/Quilo_WelcomePopUp.h"
#include "popups/ResearchPopup.h"
#include "popups/RevivePopUp.h"
#include "popups/SavedGamePopUp.h"
#include "popups/SettingPopUp.h"
#include "popups/SignInPopUp.h"
#include "popups/StatsPopUp.h"
#include "popups/UiBgPopup.h"
#include "popups/WC_promo.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "popups/ZD_GameCompletePopUp.h"
#include "popups/ZD_InstructionsPopUp.h"
#include "popups/ZD_InviteNRIPopUp.h"
#include "popups/ZD_InviteWinPopUp.h"
#include "popups/ZD_MenuPopUp.h"
#include "popups/ZD_NewUser_Tutor_1.h"
#include "popups/ZD_OldUser_Tutor_1.h"
#include "popups/ZD_ReviewPopUp.h"
#include "popups/ZD_RgameCompletePopUp.h"
#include "popups/ZD_SharePopUp.h"
#include "popups/ZD_SkipPopUp.h"
#include "popups/ZD_TutorialGamesPopUp.h"

namespace {
// The skip costs what the quest HUD asks; the other games' skips cost 100.
PopUp* skipPopUp(const PopUpRequest& r) {
    // Both the manager and its quest HUD may be null, and either case falls through to the fixed
    // price below.
    QuestHudPopUpOwner* hud = r.manager != nullptr ? r.manager->getQuestHud() : nullptr;
    // A HUD that reports 250 passes 250 to the popup; without a HUD the price is 100.
    return new ZD_SkipPopUp(r.closeCallback, hud != nullptr ? hud->getSkipCoinCount() : 100);
}
// Each Challenge names its own revive flags, coin source and count.
PopUp* revivePopUp(const PopUpRequest& r) {
    // Starts from the defaults of ReviveSettings, which reach the popup unchanged when no
    // challenge HUD is found.
    ReviveSettings settings;
    // The three fields are replaced together or not at all, so a prefix from the HUD comes with
    // that HUD's source and count step.
    if (ChallengeHudPopUpOwner* hud = r.manager != nullptr ? r.manager->getChallengeHud() : nullptr) {
        settings.keyPrefix = hud->revivePrefix();
        settings.source = hud->reviveSource();
        settings.countStep = hud->reviveCountStep();
    }
    return new RevivePopUp(r.closeCallback, settings);
}
}  // namespace

// Each number may stand here once: add() overwrites, so a second line with the same type would
// silently replace the first. The order of the lines has no effect, because the registry's map
// sorts by type. Gaps such as 10, 25, 28 and 33 to 41 get no entry here, and find() gives null for
// them unless another caller adds one. No popup is built here; a factory runs only when it is
// called for a request.
void registerLibraryPopUps(PopUpRegistry& r) {
    // popUpFactory hands over the close callback alone, so the manager, type and value of the
    // request are dropped for a popup listed this way. A popup that needs one of them takes its
    // own function or lambda, as types 15, 16 and 20 do.
    r.add(1, PopUpPlacement::Standard, popUpFactory<AchievementPopUp>(), eScreenType_Menu);
    r.add(2, PopUpPlacement::Standard, popUpFactory<BuyCoinsPopUp>());
    r.add(3, PopUpPlacement::Standard, popUpFactory<CreditsPopUp>());
    r.add(4, PopUpPlacement::Standard, popUpFactory<DailyBonusPopUp>());
    r.add(5, PopUpPlacement::Standard, popUpFactory<ZD_FreeCoinsPopUp>());
    r.add(6, PopUpPlacement::Unscaled, popUpFactory<ExitPopUp>(), eScreenType_ChallengeHud);
    r.add(7, PopUpPlacement::Standard, popUpFactory<LanguagePopUp>());
    // The one entry here placed as LevelUp: it sits at (0, 0) undimmed and without the slide,
    // where Standard would scale it and move it in from the left.
    r.add(8, PopUpPlacement::LevelUp, popUpFactory<LevelUpPopUp>(), eScreenType_QuestHud);
    r.add(9, PopUpPlacement::Standard, popUpFactory<ZD_GameCompletePopUp>(), eScreenType_QuestHud);
    r.add(11, PopUpPlacement::Unscaled, popUpFactory<ZD_MenuPopUp>());
    r.add(12, PopUpPlacement::Standard, popUpFactory<MiniRollPopUp>());
    r.add(13, PopUpPlacement::Standard, popUpFactory<ZD_NotEnoughCoinsPopUp>(), eScreenType_QuestHud);
    r.add(14, PopUpPlacement::Standard, popUpFactory<ProfilePopUp>());
    // Takes a function of its own because the settings come from the manager's challenge HUD at
    // the time of the request.
    r.add(15, PopUpPlacement::Standard, revivePopUp, eScreenType_ChallengeHud);
    // The value 1: the screen reported the run's end itself.
    r.add(16, PopUpPlacement::Standard,
          [](const PopUpRequest& q) -> PopUp* { return new ZD_RgameCompletePopUp(q.closeCallback, q.value == 1); },
          eScreenType_ChallengeHud);
    r.add(17, PopUpPlacement::Standard, popUpFactory<SavedGamePopUp>());
    // gameManagerPlacement() tests for this number: the hub's manager uses Unscaled from the
    // table, while the games' managers turn it into Standard. Renumbering the settings page here
    // means changing the 18 there as well.
    r.add(18, PopUpPlacement::Unscaled, popUpFactory<SettingPopUp>());
    r.add(19, PopUpPlacement::Standard, popUpFactory<ConsentPopup>());
    // The request's int goes on to the constructor; a caller that leaves it unset passes 0.
    r.add(20, PopUpPlacement::Standard, [](const PopUpRequest& q) -> PopUp* { return new ComingSoon(q.closeCallback, q.value); });
    r.add(21, PopUpPlacement::Standard, [](const PopUpRequest& q) -> PopUp* { return new FeedbackPopup(q.closeCallback, q.value); });
    r.add(22, PopUpPlacement::Standard, popUpFactory<SignInPopUp>(), eScreenType_QuestHud);
    // The price is read when the popup is built, so it follows the HUD of that moment.
    r.add(23, PopUpPlacement::Standard, skipPopUp, eScreenType_QuestHud);
    r.add(24, PopUpPlacement::Standard, popUpFactory<StatsPopUp>());
    r.add(26, PopUpPlacement::Standard, popUpFactory<DLChallengePopUp>());
    r.add(27, PopUpPlacement::Standard, popUpFactory<DLMultiplayerPopUp>());
    r.add(29, PopUpPlacement::Standard, popUpFactory<ZD_InstructionsPopUp>());
    r.add(30, PopUpPlacement::Standard, popUpFactory<ZD_TutorialGamesPopUp>());
    r.add(31, PopUpPlacement::Standard, popUpFactory<ZD_OldUser_Tutor_1>());
    r.add(32, PopUpPlacement::Standard, popUpFactory<ZD_NewUser_Tutor_1>());
    r.add(42, PopUpPlacement::Standard, popUpFactory<Quilo_WelcomePopUp>(), eScreenType_Menu);
    r.add(45, PopUpPlacement::Standard, popUpFactory<ZD_FreeHintsPopUp>(), eScreenType_QuestHud);
    r.add(46, PopUpPlacement::Standard, popUpFactory<FreeHintsClaimPopup>());
    r.add(47, PopUpPlacement::Standard, popUpFactory<ZD_ReviewPopUp>());
    r.add(48, PopUpPlacement::Standard, popUpFactory<CH_ExitPopUp>(), eScreenType_DailyQuizHud);
    r.add(49, PopUpPlacement::Unscaled, popUpFactory<ZD_HintsInvitePopUp>(), eScreenType_QuestHud);
    r.add(50, PopUpPlacement::Unscaled, popUpFactory<ZD_AskHintsPopUp>(), eScreenType_QuestHud);
    r.add(51, PopUpPlacement::Unscaled, popUpFactory<ZD_WatchVideoPopUp>(), eScreenType_QuestHud);
    r.add(52, PopUpPlacement::Standard, popUpFactory<ZD_InviteWinPopUp>());
    r.add(53, PopUpPlacement::Standard, popUpFactory<ZD_InviteNRIPopUp>());
    r.add(54, PopUpPlacement::Standard, popUpFactory<FB_RequestPopUp>());
    r.add(55, PopUpPlacement::Standard, popUpFactory<FB_InvitePopUp>());
    // forRequest is itself the factory and gets the whole request, not just the callback.
    r.add(59, PopUpPlacement::Standard, ZD_SharePopUp::forRequest, eScreenType_QuestHud);
    r.add(60, PopUpPlacement::Standard, popUpFactory<ExitSharePopUp>());
    r.add(61, PopUpPlacement::Standard, popUpFactory<WC_promo>());
    r.add(62, PopUpPlacement::Standard, popUpFactory<ResearchPopup>());
    r.add(63, PopUpPlacement::Standard, popUpFactory<ForceUpdatePopup>());
    r.add(64, PopUpPlacement::Standard, [](const PopUpRequest& q) -> PopUp* {
        return new NewGameSelectionPopup(q.closeCallback, q.manager != nullptr ? q.manager->getHub() : nullptr);
    });
    r.add(65, PopUpPlacement::Standard, [](const PopUpRequest& q) -> PopUp* {
        HubPopUpOwner* hub = q.manager != nullptr ? q.manager->getHub() : nullptr;
        // The test for null comes first, so without a hub the flag is false and
        // isOpenedFromSplash() is not called.
        return new NoInternetPopup(q.closeCallback, hub != nullptr && hub->isOpenedFromSplash());
    });
    r.add(66, PopUpPlacement::Standard, [](const PopUpRequest& q) -> PopUp* {
        return new UiBgPopup(q.closeCallback, q.manager->getBackgroundSpriteForPicker());
    }, eScreenType_Menu);
}
