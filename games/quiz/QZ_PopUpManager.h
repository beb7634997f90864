#pragma once
// The quiz's popup manager: one per quiz screen (the home menu, the play
// HUD, the match HUD). It shows one popup at a time by its type number (the
// quiz's revive and welcome popups, the others from the popup table), dims
// the screen, slides the popup in and out and, when the popup closes, acts
// on its result name for the screen that owns it.

#include <functional>
#include <string>

#include "common/SlideInBackPress.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
}

class PopUp;
class QZ_HudLayer;
class QZ_MenuLayer;
class QZ_MultiplayerHud;

enum QZ_eScreenType : int {
    QZ_eScreenType_Menu = 1,
    QZ_eScreenType_ChallengeHud = 2,
    QZ_eScreenType_MultiplayerHud = 4,
};

enum QZ_PopUpTransitionType : int {
    QZ_PopUpTransition_In = 0,
    QZ_PopUpTransition_Out = 1,
};

class QZ_PopUpManager : public engine::Node {
public:
    static constexpr int POPUP_LEVEL_UP = 8;
    static constexpr int POPUP_REVIVE = 15;

    QZ_PopUpManager(engine::Node* owner, int screenType);
    ~QZ_PopUpManager() override;

    void LoadPopUp(int type);
    virtual void PopUpCallBack();
    void PopUpTransitionAnimation(int transition);
    void UnLoadPopUp();
    void LoadOtherPopUp(const std::string& name);
    void BackToGameWithDelay(float delay, const std::function<void()>& call);
    void CheckWithUpdateCoinEvent();
    void CheckOptionForEarnCoins();
    void setGamePlayAndEnableButtons(bool enable);
    void OnKeyButtonPressed();
    bool OnTouchBegan(const engine::Vec2& p);
    void OnTouchMoved(const engine::Vec2&) {}
    void OnTouchEnded(const engine::Vec2&) {}
    void OnTouchCancelled(const engine::Vec2&) {}
    int getPopUpType() const { return m_ePopUpType; }
    PopUp* getPopUp() const { return m_pPopUp; }
    bool IsPopUpAnimation() const { return m_bPopUpAnimationCompleted; }
    bool IsPromotionAvailable() const { return false; }
    bool isLocked() const { return m_bIsLocked; }
    void RemoveAlphaBg();
    void PlayTransitionSound();
    void setPopUpAnimationCompleted();

    std::string getDescription() const override { return "QZ_PopUpManager"; }

private:
    PopUp* build(int type, bool& levelUp, bool& ownScale);
    void closeForHud(int type);
    void keyForMenu();
    void keyForHud();
    bool hudKeyActsAtOnce() const;
    bool settled() const { return m_bPopUpAnimationCompleted; }
    bool settledIdleRemovable() const;
    void slideOut() { PopUpTransitionAnimation(QZ_PopUpTransition_Out); }
    void payRevive();
    void notOpened();

    QZ_HudLayer* m_pHudLayer = nullptr;
    QZ_MenuLayer* m_pMenuLayer = nullptr;
    QZ_MultiplayerHud* m_pMultiplayerHud = nullptr;
    PopUp* m_pPopUp = nullptr;
    engine::Sprite* m_pAlphaBg = nullptr;
    int m_ePopUpType = 0;
    [[maybe_unused]] int m_eScreenType = 0;
    float m_fAlphaBgOpacity = 230.4f;
    bool m_bPopUpAnimationCompleted = true;
    bool m_bIsLocked = false;
    bool m_bClosing = false;
    // A back press that came while the popup slid in.
    SlideInBackPress m_slideInBack;
    engine::Lifetime m_Lifetime;
};
