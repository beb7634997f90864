#pragma once
// The social screens' offer to sign in, for a player who is not signed in to
// the social service: the blue sign-in button, and what it does.

#include <functional>

class CMenuItemImage;

namespace social {

// The blue button with the network's mark and the translated "SignIn",
// named "SignInButton" (its caption "SignInText"); `action` on a tap.
CMenuItemImage* makeSignInButton(const std::function<void()>& action);

// The sign-in button's tap: offline, the "CheckingInternet" toast; already
// signed in, `signedIn`; otherwise the platform's login dialog.
void askToSignIn(const std::function<void()>& signedIn);

}  // namespace social
