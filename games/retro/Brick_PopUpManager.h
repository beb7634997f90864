#pragma once
// The popup host of the retro consoles' screens: it opens the controls help
// and the quit question over a dimmed screen, slides them in and out, acts
// on the answer and routes the back key for the screen that owns it.

#include "common/SlideInBackPress.h"
#include "engine/base/Node.h"

class PopUp;
class Retro_PopUpOwner;
namespace engine {
class Sprite;
}

constexpr int kConsoleHelpPopUp = 56;
constexpr int kConsoleQuitPopUp = 58;

class Brick_PopUpManager : public engine::Node {
public:
    // Screen types: 1 brick menu, 2 brick game, 3 snake menu, 4 snake game.
    static Brick_PopUpManager* create(Retro_PopUpOwner* owner, int screenType);
    ~Brick_PopUpManager() override;

    void LoadPopUp(int type);
    // 0 slides the open popup in, 1 out.
    void PopUpTransitionAnimation(int transition);
    void RemoveAlphaBg();
    void UnLoadPopUp();
    void PopUpCallBack();
    void OnKeyButtonPressed();
    void PlayTransitionSound() {}
    void setPopUpAnimationCompleted() { m_bAnimationDone = true; }

    PopUp* openPopUp() const { return m_pPopUp; }
    int openType() const { return m_iType; }
    bool isAnimationDone() const { return m_bAnimationDone; }
    bool isPopUpOpen() const { return m_bPopUpOpen; }

private:
    Brick_PopUpManager(Retro_PopUpOwner* owner, int screenType) : m_pOwner(owner), m_iScreenType(screenType) {}
    bool onGameScreen() const { return m_iScreenType == 2 || m_iScreenType == 4; }

    Retro_PopUpOwner* m_pOwner;
    int m_iScreenType;
    PopUp* m_pPopUp = nullptr;
    int m_iType = 0;
    engine::Sprite* m_pAlphaBg = nullptr;
    float m_fAlpha = 230.4f;
    bool m_bAnimationDone = true;
    bool m_bPopUpOpen = false;
    bool m_bQuitShown = false;
    bool m_bSlidingOut = false;
    // A back press that came while the popup slid in.
    SlideInBackPress m_slideInBack;
};
