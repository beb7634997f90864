#pragma once
// Who made the game and who is thanked, with a mail link to the maker, the
// app version and a link to the maker's privacy policy. The links leave the
// popup open; the close button closes it.

#include <functional>

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class CreditsPopUp : public EconomyPopUp {
public:
    static constexpr const char* kMailAddress = "contact@zandri.in";
    static constexpr const char* kPrivacyUrl = "https://www.zandri.in/privacy";

    explicit CreditsPopUp(const std::function<void()>& closeCallback);
    ~CreditsPopUp() override;

    void OnLinkPressed();
    void OnPrivacyPressed();
    void OnButtonPressed(engine::Ref* sender) override;

    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }

private:
    engine::Menu* m_pMenu = nullptr;
    engine::MenuItem* m_pCloseButton = nullptr;
};
