#pragma once
// Before a game on one device: two, three or four players and a name for
// each colour. The choice stays in the program-wide player count and names
// that the lobby reads when it seats the players; the popup reports "Play"
// or "Close" to the lobby's popup host.

#include <functional>
#include <string>

#include "engine/ui/EditBox.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class ChoosePlayerPopUp : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kType = 37;
    explicit ChoosePlayerPopUp(const std::function<void()>& closeCallback);
    ~ChoosePlayerPopUp() override;

    void AddPlayerButton(const std::string& text, int tag, const engine::Vec2& position, bool selected);
    void AddEditBox(const std::string& name, int tag, const engine::Vec2& position, const engine::Color3B& colour);
    void OnPlayerButtonPressed(engine::Ref* sender);
    void OnButtonPressed(engine::Ref* sender) override;
    void EnableKeyBoard(engine::Ref* sender);
    void setEnableInputs(bool enable);
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    engine::Menu* getCountMenu() const { return m_countMenu; }
    engine::Menu* getPencilMenu() const { return m_pencilMenu; }
    engine::Node* getRowHolder() const { return m_rowHolder; }

private:
    void addRows(int count);

    engine::Menu* m_countMenu = nullptr;
    engine::Menu* m_pencilMenu = nullptr;
    engine::Node* m_rowHolder = nullptr;
};
