#pragma once
// The thanks for a choice in the new-game poll, with an invitation to leave
// a name and a phone number. Close and "Submit" both close it; a phone
// number, when one is typed, must be ten digits. What the player types is
// neither stored nor sent: the counter only says that the form was
// submitted.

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

class FeedbackPopup : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kNameBoxTag = 200;
    static constexpr int kPhoneBoxTag = 300;

    FeedbackPopup(const std::function<void()>& closeCallback, int category);
    ~FeedbackPopup() override;

    // Close (tag 1) and "Submit" (tag 2).
    void OnButtonPressed(engine::Ref* sender) override;
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void onSelectNewGameSelectionPriority(int tileType);
    void loadOtherPopUp(engine::Ref* sender, const std::string& name);

    // The category's analytics name ("cricket" for 24).
    std::string getCategoryName() const;
    engine::ui::EditBox* getNameBox() const { return m_pNameBox; }
    engine::ui::EditBox* getPhoneBox() const { return m_pPhoneBox; }
    engine::Label* getInvalidNote() const { return m_pInvalidNote; }
    const std::string& getNameText() const { return m_strName; }
    const std::string& getPhoneText() const { return m_strPhone; }

private:
    engine::ui::EditBox* makeBox(engine::Node*& holder, int tag, float y, const char* placeholder, int maxLength);
    std::string* fieldOf(engine::ui::EditBox* box);

    engine::Menu* m_pMenu = nullptr;
    engine::ui::Scale9Sprite* m_pPanel = nullptr;
    int m_iCategory = 0;
    engine::Node* m_pNameHolder = nullptr;
    engine::ui::EditBox* m_pNameBox = nullptr;
    std::string m_strName;
    engine::Node* m_pPhoneHolder = nullptr;
    engine::ui::EditBox* m_pPhoneBox = nullptr;
    std::string m_strPhone;
    engine::Label* m_pInvalidNote = nullptr;
};
