#pragma once
// What the board games' choose-players popups share: the two, three and
// four player buttons, and one row per player of a colour marker, a name
// box of at most eleven characters and the pencil that opens its keyboard.
// Each game lays out its title and buttons, says which colours sit in which
// order, and keeps the count and the typed names where its lobby reads them.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EditBox.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
}

class BoardChoosePlayerPopUp : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    // The longest name a box takes.
    static constexpr int kNameLength = 11;

    ~BoardChoosePlayerPopUp() override;

    void AddPlayerButton(const std::string& text, int tag, const engine::Vec2& position, bool selected);
    void AddEditBox(const std::string& name, int tag, const engine::Vec2& position, const engine::Color3B& colour);
    void OnPlayerButtonPressed(engine::Ref* sender);
    void EnableKeyBoard(engine::Ref* sender);
    void setEnableInputs(bool enable);

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    engine::Menu* getCountMenu() const { return m_countMenu; }
    engine::Menu* getPencilMenu() const { return m_pencilMenu; }
    engine::Node* getRowHolder() const { return m_rowHolder; }

protected:
    // The node names a game's screens and tests know its controls by.
    struct Names {
        const char* count;   // + "2P", "3P", "4P"
        const char* box;     // + the player's tag
        const char* pencil;  // + the player's tag
    };
    // One player's row: the name shown, the box's tag, the colour.
    struct Seat {
        std::string name;
        int tag;
        engine::Color3B colour;
    };
    BoardChoosePlayerPopUp(const std::function<void()>& closeCallback, const char* breadcrumbName, const Names& names,
                           float countCaptionSize);

    // The three count buttons at their height, two players chosen.
    void addCountButtons(float y);
    // The rows of `count` players, from the top.
    void addRows(int count);

    // The seats of `count` players, in the order of the rows.
    virtual std::vector<Seat> seats(int count) const = 0;
    // The player chose `count` players (before the rows are rebuilt).
    virtual void onCountChosen(int count) = 0;
    // A name was typed into the box of `tag`, already bounded.
    virtual void onNameTyped(int tag, const std::string& name) = 0;

private:
    Names m_names;
    float m_countCaptionSize;
    engine::Menu* m_countMenu = nullptr;
    engine::Menu* m_pencilMenu = nullptr;
    engine::Node* m_rowHolder = nullptr;
};
