#pragma once
// The popup controller of the word-search screens. Each screen (home,
// Quest HUD, Challenge HUD, Multiplayer HUD) owns one manager as a child and
// opens popups through it by type number: one at a time over a dimmed
// background, sliding in and out; when the popup closes the manager reads
// the result name it left and tells its owner what follows. It also
// answers the device back key for its owner.

#include <functional>
#include <string>

#include "common/PopUpOpening.h"
#include "common/SlideInBackPress.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Node.h"

namespace engine {
class Sprite;
}

class PopUp;

// What the manager asks of the screen that owns it; a screen overrides
// what it has.
class WS_PopUpOwner {
public:
    virtual ~WS_PopUpOwner() = default;
    // All owners.
    virtual void setEnableUIButtons(bool /*enabled*/) {}
    virtual void CreateUpdateCoinEvent() {}
    virtual void LoadOtherPopUpWithDelay(float /*delay*/, const std::string& /*name*/) {}
    // The node that runs the owner's delayed steps.
    virtual engine::Node* getOwnerNode() = 0;
    // The popup asked for could not open: the screen goes on as after its
    // close, so nothing waits on a popup that is not there.
    virtual void onPopUpNotOpened(int /*type*/) { setEnableUIButtons(true); }
    // Home screen.
    virtual void UpdateMenuData() {}
    virtual bool IsTouchOn() { return true; }
    virtual void setTouchOnStatus(bool /*on*/) {}
    virtual void CheckForTuotrial() {}
    virtual void setEnableNativeAds(bool /*enabled*/) {}
    virtual bool IsScreenShotRequired() { return false; }
    virtual void setScreenShotRequirementStatus(bool /*required*/) {}
    virtual void afterCaptureScreenShot(bool /*ok*/, const std::string& /*path*/) {}
    // Quest HUD.
    virtual void UpdateGameData() {}
    // `finished` is false when the player leaves the puzzle unsolved.
    virtual void UnloadPopUpAndGoBackToMainMenu(float /*delay*/, bool /*slideOut*/, bool /*finished*/ = true) {}
    virtual void OnWordCompleted() {}
    virtual void LoadNextPuzzle() {}
    virtual void backtoMenu() {}
    virtual void setMenuPopUpStatus(bool /*status*/) {}
    virtual void OnBackButtonPressed() {}
    virtual bool IsContinue() { return false; }
    virtual void OnAnswerWordAnimationCompleted() {}
    // Challenge HUD.
    virtual void onButtonBack() {}
    virtual void UpdateCoins() {}
    virtual void UpdateHints() {}
    virtual void OpenShutterAndStartGame() {}
    virtual void onCloseFromHintPopUp() {}
    virtual void onNoFromExitPopUp() {}
    virtual void OnGameOver() {}
    // The run is ending because the player said Yes to the exit question:
    // the HUD has reported its end as not won, the result card reports none.
    virtual bool isQuitting() const { return false; }
    virtual void CaptureScreenShot() {}
};

enum WS_ScreenType : int {
    WS_ScreenType_Home = 1,
    WS_ScreenType_Quest = 2,
    WS_ScreenType_Challenge = 3,
    WS_ScreenType_Multiplayer = 4,
};

class WS_PopUpManager : public engine::Node {
public:
    WS_PopUpManager(WS_PopUpOwner* owner, int screenType);
    ~WS_PopUpManager() override;
    static WS_PopUpManager* create(WS_PopUpOwner* owner, int screenType);

    void LoadPopUp(int type, int value);
    virtual void PopUpCallBack();
    void UnLoadPopUp();
    void PopUpTransitionAnimation(int transition);
    void BackToGameWithDelay(float delay, const std::function<void()>& call);
    void LoadOtherPopUp(const std::string& name);
    void AddAlphaBg();
    void RemoveAlphaBg();
    void PlayTransitionSound();
    void setPopUpAnimationCompleted();
    void OnKeyButtonPressed();
    bool OnTouchBegan(const engine::Vec2& point);
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void OnTouchCancelled(const engine::Vec2&) {}
    void CheckOptionForEarnCoins();
    void CheckWithUpdateCoinEvent();
    void setGamePlayAndEnableButtons(bool enable);

    int getPopUpType() const { return m_ePopUpType; }
    PopUp* getPopUp() const { return m_pPopUp; }
    bool IsPopUpAnimation() const { return m_bPopUpAnimationCompleted; }
    bool IsPopUpLoaded() const { return m_bPopUpLoaded; }
    bool IsPromotionAvailable() const { return false; }
    int getScreenType() const { return m_eScreenType; }

    // The popup types this manager opens.
    static bool opens(int type);
    std::string getDescription() const override { return "WS_PopUpManager"; }

private:
    PopUp* buildPopUp(int type, int value);
    void closeChallenge();
    void runOnOwner(float delay, const std::function<void()>& call);
    void clickSound() const;
    bool ready() const;

    WS_PopUpOwner* m_pOwner = nullptr;  // not owned
    PopUp* m_pPopUp = nullptr;          // child
    engine::Sprite* m_pAlphaBg = nullptr;
    int m_ePopUpType = 0;
    int m_eScreenType = 0;
    float m_fAlphaBgOpacity = 230.4f;
    bool m_bPopUpAnimationCompleted = true;
    bool m_bPopUpLoaded = false;
    // A request that came while the popup slid out: opened after the
    // unload, so two steps timed for the same frame open in either order.
    bool m_bClosing = false;
    bool m_bHasPending = false;
    int m_iPendingType = 0;
    int m_iPendingValue = 0;
    // The result the popup left when it closed, for the unload.
    std::string m_strClosedResult;
    // Readies the popup's pictures where it comes to rest before it slides.
    PopUpOpening m_opening;
    // A back press that came while the popup slid in.
    SlideInBackPress m_slideInBack;
    engine::Lifetime m_captureLifetime;
};
