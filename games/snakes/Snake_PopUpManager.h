#pragma once
// The popup host of the snakes-and-ladders lobby (screen type 1) and of a
// game's top bar (screen type 2): one popup at a time over a dimmed screen,
// sliding in from the left and out to the right; it acts on the name the
// closing popup leaves, chains the economy popups and takes the back key.
// A popup that cannot be built is answered at once, so no screen waits for
// a close that never comes.

#include <string>

#include "engine/base/Node.h"

namespace engine {
class Sprite;
}
class PopUp;
class Snake_HudLayer;
class Snake_MenuLayer;

class Snake_PopUpManager : public engine::Node {
public:
    static Snake_PopUpManager* createForLobby(Snake_MenuLayer* lobby);
    static Snake_PopUpManager* createForGame(Snake_HudLayer* hud);
    ~Snake_PopUpManager() override;

    void LoadPopUp(int type);
    void PopUpCallBack();
    void PopUpTransitionAnimation(int transition);
    void UnLoadPopUp();
    void LoadOtherPopUp(const std::string& name);
    void OnKeyButtonPressed();
    void CheckOptionForEarnCoins();
    void PlayGame();
    void OnLoadButtonPressed();

    int getScreenType() const { return m_pLobby != nullptr ? 1 : 2; }
    int getPopUpType() const { return m_iType; }
    PopUp* getPopUp() const { return m_pPopUp; }
    bool isAnimationDone() const { return m_bAnimationDone; }
    std::string getDescription() const override { return "Snake_PopUpManager"; }

private:
    Snake_PopUpManager(Snake_MenuLayer* lobby, Snake_HudLayer* hud);
    PopUp* createPopUp(int type);
    void afterDelay(float delay, const std::function<void()>& step);
    void ownerButtons(bool enable);
    void RemoveAlphaBg();

    Snake_MenuLayer* m_pLobby;
    Snake_HudLayer* m_pHud;
    PopUp* m_pPopUp = nullptr;
    engine::Sprite* m_pDim = nullptr;
    int m_iType = 0;
    bool m_bAnimationDone = true;
    bool m_bSlidingOut = false;
};
