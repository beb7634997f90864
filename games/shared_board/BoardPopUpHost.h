#pragma once
// The popup host of the board games' screens: one popup at a time by type,
// over a dimmed screen, sliding in from the left and out to the right. A
// game's host names the popups of its own, the shared economy popups it
// opens, how large popups are drawn, and what its screen does when a popup
// is gone or could not be built; it reads the closing popup's result
// itself.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/PopUpOpening.h"
#include "common/SlideInBackPress.h"
#include "engine/base/Node.h"

namespace engine {
class Sprite;
}
class PopUp;

class BoardPopUpHost : public engine::Node {
public:
    ~BoardPopUpHost() override;

    // Opens the popup of the type unless one is up; a type that cannot be
    // built is answered at once (onNothingOpened), so no screen waits for a
    // close that never comes.
    void LoadPopUp(int type);
    // 0 slides the popup in, 1 slides it out (once) and then unloads it.
    void PopUpTransitionAnimation(int transition);
    void UnLoadPopUp();
    void RemoveAlphaBg();
    void PlayTransitionSound();
    void setPopUpAnimationCompleted() { m_bAnimationDone = true; }
    // The close callback every popup of this host gets.
    virtual void PopUpCallBack() = 0;
    // Opens the economy popup a board game's lobby opens for a name a
    // closing popup handed back ("FreeZandri" 5, "MiniRoll" 12, "BuyZandri"
    // 2, "NotEnoughZandri" 13), `beforeOpen` first (the lobby turns its
    // buttons off); any other name opens nothing and leaves the lobby as it
    // is.
    void LoadEconomyPopUpNamed(const std::string& name, const std::function<void()>& beforeOpen);

    // The back key: a press while the popup still slides in is held and
    // answered (onBackKey) in the frame it comes to rest.
    void OnKeyButtonPressed();

    PopUp* getPopUp() const { return m_pPopUp; }
    int getPopUpType() const { return m_iType; }
    bool isAnimationDone() const { return m_bAnimationDone; }
    bool isSlidingOut() const { return m_bSlidingOut; }
    bool isLoading() const { return m_pPopUp != nullptr; }
    engine::Sprite* getDimBackground() const { return m_pDim; }

protected:
    struct Look {
        const char* name;     // the host's node name
        const char* dimName;  // the dim background's
        float popupScale;     // the popup's scale (times me_fScaleY upright)
    };
    BoardPopUpHost(const Look& look, std::initializer_list<int> economyTypes);

    // The game's own popup of the type, or null for a type it does not have.
    virtual PopUp* createOwnPopUp(int type, const std::function<void()>& close) = 0;
    // Nothing opened for the type: the screen goes on as after a close.
    virtual void onNothingOpened(int type) = 0;
    // The popup of the type has slid out and is gone.
    virtual void onUnloaded(int type) = 0;
    // The popup starts sliding in.
    virtual void onSlideIn() {}
    // The game's answer to the back key.
    virtual void onBackKey() = 0;
    // After a delay, on `owner` as its action of tag 1 (so it stops with the
    // owner, and a screen may cancel it).
    static void afterDelay(engine::Node* owner, float delay, const std::function<void()>& step);

private:
    PopUp* createPopUp(int type);
    // The type of an economy popup's name, 0 for any other name.
    static int economyTypeNamed(const std::string& name);

    Look m_look;
    std::vector<int> m_economyTypes;
    PopUp* m_pPopUp = nullptr;
    engine::Sprite* m_pDim = nullptr;
    int m_iType = 0;
    bool m_bAnimationDone = true;
    bool m_bSlidingOut = false;
    // The popup's pictures readied where it comes to rest: it slides in
    // once they are.
    PopUpOpening m_opening;
    // A back press that came while the popup slid in.
    SlideInBackPress m_slideInBack;
};
