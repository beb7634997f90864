#pragma once
// A first visit's welcome holds a game's home screen, whose own back key is
// off until the guided start: a back key pressed then is the welcome's
// button, tapped as soon as the welcome rests, so that it neither goes
// unanswered nor acts on a popup still sliding in.

#include <functional>
#include <string>

#include "common/PopUp.h"

namespace engine {
class Node;
}

// Taps the button named `button` under what `welcome` answers once
// `settled` is true, trying each frame for up to three seconds (the welcome
// may still be on its way); the frames run on `owner`, whose going stops
// them. Returns at once either way.
void tapWelcomeOnBack(engine::Node* owner, const std::function<engine::Node*()>& welcome,
                      const std::function<bool()>& settled, const std::string& button);

// The same for a screen's popup manager: the welcome is its popup while that
// is of `type`, and rests once the manager's slide is done.
template <class Manager>
void tapWelcomeOnBack(engine::Node* owner, Manager* manager, int type, const std::string& button) {
    if (manager == nullptr) return;
    tapWelcomeOnBack(
        owner,
        [manager, type]() -> engine::Node* { return manager->getPopUpType() == type ? manager->getPopUp() : nullptr; },
        [manager]() { return manager->IsPopUpAnimation(); }, button);
}
