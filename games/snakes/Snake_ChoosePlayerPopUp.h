#pragma once
// Before a game between people on one device: two, three or four players
// and a name for each colour. The count goes to the stored "PLAYERS_NUM",
// the names to the program-wide player names the game's plates show; the
// popup reports "Play" or "Close" to the lobby's popup host.

#include "engine/ui/EditBox.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
}

class Snake_ChoosePlayerPopUp : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kType = 35;
    explicit Snake_ChoosePlayerPopUp(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;
    void OnPlayerButtonPressed(engine::Ref* sender);
    void AddEditBox(const std::string& name, int tag, const engine::Vec2& position, const engine::Color3B& colour);

    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox*) override {}

    engine::Node* getRowHolder() const { return m_pRows; }

private:
    void addRows(int count);

    engine::Menu* m_pCountMenu = nullptr;
    engine::Node* m_pRows = nullptr;
};
