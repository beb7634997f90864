#pragma once
// The popup host of the snakes-and-ladders lobby (screen type 1) and of a
// game's top bar (screen type 2): one popup at a time over a dimmed screen,
// sliding in from the left and out to the right; it acts on the name the
// closing popup leaves, chains the economy popups and takes the back key.
// A popup that cannot be built is answered at once, so no screen waits for
// a close that never comes.

#include <string>

#include "games/shared_board/BoardPopUpHost.h"

class Snake_HudLayer;
class Snake_MenuLayer;

class Snake_PopUpManager : public BoardPopUpHost {
public:
    static Snake_PopUpManager* createForLobby(Snake_MenuLayer* lobby);
    static Snake_PopUpManager* createForGame(Snake_HudLayer* hud);

    void PopUpCallBack() override;
    void LoadOtherPopUp(const std::string& name);
    void CheckOptionForEarnCoins();
    void PlayGame();
    void OnLoadButtonPressed();

    int getScreenType() const { return m_pLobby != nullptr ? 1 : 2; }
    std::string getDescription() const override { return "Snake_PopUpManager"; }

protected:
    PopUp* createOwnPopUp(int type, const std::function<void()>& close) override;
    void onNothingOpened(int type) override;
    void onUnloaded(int type) override;
    void onBackKey() override;

private:
    Snake_PopUpManager(Snake_MenuLayer* lobby, Snake_HudLayer* hud);
    void afterDelay(float delay, const std::function<void()>& step);
    void ownerButtons(bool enable);

    Snake_MenuLayer* m_pLobby;
    Snake_HudLayer* m_pHud;
};
