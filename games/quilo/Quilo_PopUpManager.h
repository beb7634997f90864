#pragma once
// The popup host of a Quilo screen: the home screen, the Quest HUD, the
// Challenge HUD and the Multiplayer HUD each own one. Opening, dimming,
// sliding, the one-popup-at-a-time lock and the back key are the shared
// manager's; what is Quilo's own is what a closed popup leaves behind on
// each screen (the placement names, the first language choice that starts
// Quest, the rate prompt's end) and the Challenge replay, which is a new
// Quilo run paid to the Quilo game.

#include <functional>
#include <string>

#include "popups/PopUpManager.h"

class Quilo_HudLayer;
class Quilo_MenuLayer;
class Quilo_MultiplayerHud;
class Quilo_RushHudLayer;

// The owner of a Quilo popup manager.
enum Quilo_eScreenType : int {
    Quilo_eScreenType_Menu = 1,
    Quilo_eScreenType_Hud = 2,
    Quilo_eScreenType_RushHud = 3,
    Quilo_eScreenType_MultiplayerHud = 4,
};

class Quilo_PopUpManager : public PopUpManager {
public:
    Quilo_PopUpManager(engine::Node* owner, Quilo_eScreenType screenType);
    ~Quilo_PopUpManager() override;
    static Quilo_PopUpManager* create(engine::Node* owner, Quilo_eScreenType screenType);

    void PopUpCallBack() override;
    Quilo_eScreenType getQuiloScreenType() const { return m_eQuiloScreenType; }
    std::string getDescription() const override { return "Quilo_PopUpManager"; }

protected:
    PopUp* buildPopUp(const PopUpRequest& request,
                      const std::function<PopUp*(const PopUpRequest&)>& factory) override;
    void onPopUpUnloaded(int type) override;
    bool opensType(int type) const override;
    PopUpPlacement placementOf(int type, PopUpPlacement listed) const override {
        return gameManagerPlacement(type, listed);
    }

private:
    Quilo_eScreenType m_eQuiloScreenType;
    Quilo_HudLayer* m_pHudLayer = nullptr;
    Quilo_MenuLayer* m_pMenuLayer = nullptr;
    Quilo_RushHudLayer* m_pRushHudLayer = nullptr;
    Quilo_MultiplayerHud* m_pMultiplayerHud = nullptr;
};
