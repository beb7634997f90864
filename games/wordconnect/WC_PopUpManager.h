#pragma once
// The popup host of the word-connect screens: the lobby, the Quest HUD, the
// Challenge HUD and the Multiplayer HUD each own one. It opens popups by
// type number through the shared popup table and slides them as every
// manager does; what a closing popup's result does, and what the back key
// does, follow the word-connect screen it belongs to.

#include <functional>
#include <string>

#include "popups/PopUpManager.h"

class WC_MenuLayer;
class WC_HudLayer;
class WC_RushHudLayer;
class WC_MultiplayerHud;

enum WC_ScreenType : int {
    WC_Screen_Lobby = 1,
    WC_Screen_Quest = 2,
    WC_Screen_Challenge = 3,
    WC_Screen_Multiplayer = 4,
};

class WC_PopUpManager : public PopUpManager {
public:
    WC_PopUpManager(engine::Node* owner, WC_ScreenType screen);
    ~WC_PopUpManager() override;
    static WC_PopUpManager* create(engine::Node* owner, WC_ScreenType screen);

    void PopUpCallBack() override;
    void OnKeyButtonPressed() override;
    void CheckOptionForEarnCoins();
    void setGamePlayAndEnableButtons(bool enable);
    // Slides the popup out and asks the owner for `name` 0.5 s later.
    void LoadOtherPopUp(const std::string& name);
    // Slides the popup out; `call` runs on the owner after `delay` (not on
    // the Multiplayer screen).
    void BackToGameWithDelay(float delay, const std::function<void()>& call);
    WC_ScreenType getWcScreenType() const { return m_eScreen; }

protected:
    bool opensType(int type) const override;
    PopUpPlacement placementOf(int type, PopUpPlacement listed) const override {
        return gameManagerPlacement(type, listed);
    }
    PopUp* buildPopUp(const PopUpRequest& request,
                      const std::function<PopUp*(const PopUpRequest&)>& factory) override;
    void onPopUpUnloaded(int type) override;
    void reportNotOpened(int type) override;

private:
    void slideOut() { PopUpTransitionAnimation(PopUpTransition_Out); }
    void later(float delay, const std::function<void()>& call);
    void closeOnChallenge();
    bool closable() const;

    WC_ScreenType m_eScreen;
    engine::Node* m_pOwner;
    WC_MenuLayer* m_pLobby = nullptr;
    WC_HudLayer* m_pQuest = nullptr;
    WC_RushHudLayer* m_pChallenge = nullptr;
    WC_MultiplayerHud* m_pMatch = nullptr;
    // The result the closing popup gave (read once it is gone).
    std::string m_sLastResult;
};
