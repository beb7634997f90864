#pragma once
// The profile editor: the player types a name and picks one of twelve
// avatars. Both are stored the moment they change (the name on every edit
// and on return, the avatar on every tap), so closing has nothing to save.

#include <functional>
#include <string>

#include "engine/ui/EditBox.h"
#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class ProfilePopUp : public EconomyPopUp, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kMaxNameLength = 17;

    explicit ProfilePopUp(const std::function<void()>& closeCallback);
    ~ProfilePopUp() override;

    void createAvatars();
    void avatarAction(engine::Ref* sender);
    void OnButtonPressed(engine::Ref* sender) override;
    void OnprofileButtonPressed() {}
    void SetBannerHide() override;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}

    engine::ui::EditBox* getNameBox() const { return m_pEditBox; }
    engine::Menu* getAvatarMenu() const { return m_pAvatarMenu; }
    engine::Sprite* getDiscAvatar() const { return m_pDiscAvatar; }
    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }

private:
    void storeName();

    engine::Menu* m_pAvatarMenu = nullptr;
    engine::Sprite* m_pDisc = nullptr;
    engine::Sprite* m_pDiscAvatar = nullptr;
    engine::MenuItem* m_pCloseButton = nullptr;
    engine::Node* m_pEditHolder = nullptr;
    engine::ui::EditBox* m_pEditBox = nullptr;
    std::string m_strPreviousName;
    std::string m_strTypedName;
};
