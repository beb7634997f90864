#pragma once
// The reminder to sign in to the games service: a notice, a big sign-in
// button with the store mark, the achievements and leaderboard icons, and
// an underlined "don't remind me" link that switches the reminder off for
// good. The sign-in button starts the platform sign-in; the popup closes
// itself when the Java side reports success and stays up on a failure.

#include <functional>
#include <string>

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

class SignInPopUp : public EconomyPopUp {
public:
    explicit SignInPopUp(const std::function<void()>& closeCallback);
    ~SignInPopUp() override;

    void OnPlayServiceButtonPressed(engine::Ref* sender);
    void OnDontRemind(engine::Ref* sender);
    void OnPlayServiceLogInSucceed();
    void OnPlayServiceLogInFailed();
    void OnPlayServiceLogOutSucceed();
    // The base's close handler; nothing of this popup is bound to it.
    void OnButtonPressed(engine::Ref* sender) override;

    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getMenuItemForTop(const std::string& picture, const std::string& unused,
                                      const std::function<void(engine::Ref*)>& callback);

    engine::Label* getSignInLabel() const { return m_pSignInLabel; }
    bool wasSignedIn() const { return m_bIsSignedIn; }

private:
    void shiftLabelForMalayalam();

    bool m_bIsSignedIn = false;
    engine::Label* m_pSignInLabel = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
