#pragma once
// What a popup manager asks of the screen that owns it. Each of the seven
// core screens implements the interface of its kind and hands itself to its
// manager; the manager calls only the interface of the kind it was built
// for. The screens live in higher layers (word hunt, hub, games), so the
// manager never sees their classes: the default bodies do nothing (but for
// onPopUpNotOpened, which gives the buttons back), and a screen overrides
// what it has.

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
struct Vec2;
}  // namespace engine

class PopUpManager;

// The owner of a popup manager, fixed at construction.
enum eScreenType : int {
    eScreenType_None = 0,
    eScreenType_Menu = 1,         // word-hunt home menu
    eScreenType_QuestHud = 2,     // word-hunt quest HUD (and the progression game screens)
    eScreenType_ChallengeHud = 3, // word-hunt Challenge HUD
    eScreenType_Hub = 4,          // the game hub
    eScreenType_MultiplayerHud = 5,
    eScreenType_DailyQuizHud = 6,
    eScreenType_TopBar = 7,       // progression map, screens between levels, word connect
};

// What every owner shares.
class PopUpOwner {
public:
    virtual ~PopUpOwner() = default;
    virtual void setEnableUIButtons(bool /*enabled*/) {}
    // Makes sure the screen listens to "UpdateCoins" and "UpdateHints".
    virtual void CreateUpdateCoinEvent() {}
    // Opens, after the delay, the popup the screen's own name table maps
    // the name to (PopUpNames.h).
    virtual void LoadOtherPopUpWithDelay(float /*delay*/, const std::string& /*name*/) {}
    // The popup the screen asked for cannot open (this build has no popup
    // of that type, or it could not be built). The manager says so at once,
    // in place of the close that will never come, and the screen goes on as
    // after that close: at the least it takes its buttons back, so that no
    // request leaves it without taps.
    virtual void onPopUpNotOpened(int /*type*/) { setEnableUIButtons(true); }
};

class MenuPopUpOwner : public PopUpOwner {
public:
    virtual void setEnableNativeAds(bool /*enabled*/) {}
    virtual bool IsScreenShotRequired() { return false; }
    virtual void setScreenShotRequirementStatus(bool /*required*/) {}
    virtual void afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}
    virtual bool IsTouchOn() { return false; }
    virtual void setTouchOnStatus(bool /*on*/) {}
    virtual void UpdateMenuData() {}
    // The picture the background picker recolours; may be null.
    virtual engine::Sprite* getBackgroundSprite() { return nullptr; }
};

class QuestHudPopUpOwner : public PopUpOwner {
public:
    virtual int getSkipCoinCount() { return 0; }
    // The background of the HUD's game layer; may be null.
    virtual engine::Sprite* getGameLayerBackground() { return nullptr; }
    virtual void LoadNextPuzzle() {}
    virtual bool IsContinue() { return false; }
    virtual void OnAnswerWordAnimationCompleted() {}
    virtual void UpdateGameData() {}
    virtual bool IsOtherLanguageSelected() { return false; }
    virtual void UnloadPopUpAndGoBackToMainMenu(float /*delay*/, bool /*slideOut*/) {}
    virtual bool IsTutorial() { return false; }
    virtual void OnGameExit() {}
    // Skips the puzzle; `charge` coins (0 for a free skip) are taken in the
    // commit that passes it over.
    virtual void SkipPuzzle(int /*charge*/) {}
    // The node that runs the HUD's delayed steps.
    virtual engine::Node* getOwnerNode() { return nullptr; }
};

class ChallengeHudPopUpOwner : public PopUpOwner {
public:
    virtual void doCoinAddUpAnimation(const engine::Vec2& /*from*/, float /*scale*/, int /*coins*/) {}
    virtual void UpdateCoins() {}
    virtual void UpdateHints() {}
    virtual void enableBack(bool /*enabled*/) {}
    virtual void OpenShutterAndStartGame() {}
    virtual void OnBackButtonPressed() {}
    virtual void OnGameOver() {}
    virtual void onNoFromExitPopUp() {}
    virtual void OnWordCompleted() {}
    virtual void onButtonBack() {}
    // The run is ending because the player said Yes to the exit question:
    // the HUD has reported its end as not won, the result card reports none.
    virtual bool isQuitting() const { return false; }
    virtual engine::Node* getOwnerNode() { return nullptr; }
    // The run's revive flags are prefix + "COIN_BUTTON_REVIVE" and its
    // siblings; the coin revive's source and the offer's count step.
    virtual std::string revivePrefix() const { return std::string(); }
    virtual std::string reviveSource() const { return "WordHuntRevive"; }
    virtual float reviveCountStep() const { return 1.5f; }
};

class HubPopUpOwner : public PopUpOwner {
public:
    virtual void setBackEnabled(bool /*enabled*/) {}
    virtual bool IsTouchOn() { return false; }
    virtual void setTouchOnStatus(bool /*on*/) {}
    virtual void UpdateMenuData(bool /*fromPopUpButton*/) {}
    // Set while a new player's onboarding runs (the consent popup was opened
    // for a player without a language).
    virtual bool IsNewPlayer() { return false; }
    virtual void showTutorForNewUser() {}
    virtual void showLanguagePopup() {}
    virtual void showNewGamesFeedbackPopup(int /*tileTag*/) {}
    virtual void onVideoAdsSuccedFor(int /*popUpType*/) {}
    virtual void InboxButtonPressed() {}
    virtual void checkForTutorial() {}
    // True when the splash built the hub.
    virtual bool isOpenedFromSplash() const { return false; }
    // A hub tile of the new-game poll for a quiz category: a tap on it hands
    // the category to `onSelect`. Null where the screen has no such tiles.
    virtual engine::Node* createNewGamesSelectionTile(int /*tileType*/, std::function<void(int)> /*onSelect*/) {
        return nullptr;
    }
};

class MultiplayerHudPopUpOwner : public PopUpOwner {
public:
    virtual void onNoFromExitPopUp() {}
    virtual void UnloadPopUpAndGoBackToMainMenu(float /*delay*/, bool /*slideOut*/) {}
    virtual void onBackButtonPressed() {}
    virtual void backToMainMenu() {}
    virtual engine::Node* getOwnerNode() { return nullptr; }
};

class DailyQuizHudPopUpOwner : public PopUpOwner {
public:
    virtual void onNoFromExitPopUp() {}
    virtual void ChallengeGameOver() {}
    virtual void OnBackButtonPressed() {}
    virtual void backtoMenu() {}
};

class TopBarPopUpOwner : public PopUpOwner {};
