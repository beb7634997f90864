#pragma once
// The new-game poll: six quiz categories as hub tiles in a fresh random
// order, asking which should be added. The order shown and the choice go to
// the stats pipeline; the chosen category is handed back in m_iPopUpValue
// so that the hub can open the feedback form for it.

#include <functional>
#include <string>

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
namespace ui {
class Scale9Sprite;
class ScrollView;
}  // namespace ui
}  // namespace engine

class HubPopUpOwner;

class NewGameSelectionPopup : public EconomyPopUp {
public:
    // The candidates, in their stored order.
    static constexpr int kCandidates[6] = {23, 24, 21, 27, 22, 20};
    // The poll's and the feedback form's panel: Quilo's popup magenta in a
    // deeper shade, on which their small orange texts read (4.5:1).
    static const engine::Color3B kPanelColour;

    NewGameSelectionPopup(const std::function<void()>& closeCallback, HubPopUpOwner* hubLayer);
    ~NewGameSelectionPopup() override;

    void createNewGamesList();
    // The close button (tag 1).
    void OnButtonPressed(engine::Ref* sender) override;
    // A tile of the poll was tapped.
    void onSelectNewGameSelectionPriority(int tileType);
    void loadOtherPopUp(engine::Ref* sender, const std::string& name);

    const std::string& getOrderText() const { return m_strOrder; }
    engine::ui::ScrollView* getList() const { return m_pList; }

private:
    engine::Menu* m_pCloseMenu = nullptr;
    engine::ui::Scale9Sprite* m_pPanel = nullptr;
    HubPopUpOwner* m_pHubLayer = nullptr;  // not owned
    engine::ui::ScrollView* m_pList = nullptr;
    std::string m_strOrder;
};
