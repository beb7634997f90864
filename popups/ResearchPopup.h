#pragma once
// The invitation to a user-research visit: a card with a title, the
// invitation and a privacy note, boxes for a name and a phone number, and
// "SUBMIT" and "NotNow". Either answer stores that the player has been
// asked, so the hub does not offer it again. What the player types stays on
// the device: the counter only says that the form was submitted.

#include <functional>
#include <string>

#include "engine/ui/EditBox.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Menu;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

class ResearchPopup : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    explicit ResearchPopup(const std::function<void()>& closeCallback);
    ~ResearchPopup() override;

    // "NotNow" (tag 1) and "SUBMIT" (tag 2).
    void OnButtonPressed(engine::Ref* sender) override;
    // Tests the phone box's text and shows or hides the invalid note.
    bool isValidNumber();
    engine::Rect getPopUpContentRect() override { return m_ContentRect; }

    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxReturn(engine::ui::EditBox*) override {}

    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback, bool green);
    void AddConsentTexts(const engine::Vec2& point, const std::string& text, int fontSize, int width, int height,
                         const std::string& unused);

    engine::ui::EditBox* getNameBox() const { return m_pNameBox; }
    engine::ui::EditBox* getPhoneBox() const { return m_pPhoneBox; }
    engine::Label* getInvalidNote() const { return m_pInvalidNote; }

private:
    engine::ui::EditBox* makeBox(const std::string& name, float y, const std::string& placeholder);

    engine::Rect m_ContentRect;
    engine::ui::Scale9Sprite* m_pCard = nullptr;
    engine::ui::EditBox* m_pNameBox = nullptr;
    engine::ui::EditBox* m_pPhoneBox = nullptr;
    engine::Label* m_pInvalidNote = nullptr;
};
