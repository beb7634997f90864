#pragma once
// The ludo lobby's popup host: one popup at a time by type (the shared coin
// store, free coins, prize roll and not-enough-coins popups, and the
// choose-players popup), over a dimmed lobby, sliding in from the left and
// out to the right; it acts on the name the popup closes with, chains one
// popup to the next and takes the lobby's back key.

#include <string>

#include "games/shared_board/BoardPopUpHost.h"

namespace ludo {

class NLD_MenuLayer;

class NLD_PopupManager : public BoardPopUpHost {
public:
    explicit NLD_PopupManager(NLD_MenuLayer* owner);

    void PopUpCallBack() override;
    void LoadOtherPopUp(const std::string& name);
    void setGamePlayAndEnableButtons(bool enable);
    void CheckOptionForEarnCoins();

protected:
    PopUp* createOwnPopUp(int type, const std::function<void()>& close) override;
    void onNothingOpened(int type) override;
    void onUnloaded(int type) override;
    void onBackKey() override;
    void onSlideIn() override;

private:
    NLD_MenuLayer* m_owner;
};

}  // namespace ludo
