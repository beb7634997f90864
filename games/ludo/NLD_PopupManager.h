#pragma once
// The ludo lobby's popup host: one popup at a time by type (the shared coin
// store, free coins, prize roll and not-enough-coins popups, and the
// choose-players popup), over a dimmed lobby, sliding in from the left and
// out to the right; it acts on the name the popup closes with, chains one
// popup to the next and takes the lobby's back key.

#include <string>

#include "engine/base/Node.h"

namespace engine {
class Sprite;
}
class PopUp;

namespace ludo {

class NLD_MenuLayer;

class NLD_PopupManager : public engine::Node {
public:
    explicit NLD_PopupManager(NLD_MenuLayer* owner);
    ~NLD_PopupManager() override;

    void LoadPopUp(int type);
    void PopUpCallBack();
    void PopUpTransitionAnimation(int transition);
    void UnLoadPopUp();
    void LoadOtherPopUp(const std::string& name);
    void RemoveAlphaBg();
    void PlayTransitionSound();
    void setPopUpAnimationCompleted();
    void setGamePlayAndEnableButtons(bool enable);
    void CheckOptionForEarnCoins();
    void OnKeyButtonPressed();

    PopUp* getPopUp() const { return m_popup; }
    int getPopUpType() const { return m_type; }
    bool isAnimationDone() const { return m_animationDone; }
    bool isLoading() const { return m_loading; }
    engine::Sprite* getDimBackground() const { return m_dim; }

private:
    PopUp* createPopUp(int type);

    NLD_MenuLayer* m_owner;
    PopUp* m_popup = nullptr;
    engine::Sprite* m_dim = nullptr;
    int m_type = 0;
    float m_dimOpacity = 230.4f;
    bool m_animationDone = true;
    bool m_loading = false;
    // A slide-out is under way: a second close changes nothing.
    bool m_slidingOut = false;
};

}  // namespace ludo
