#pragma once
// The landing popup of a deep link to the word-hunt Multiplayer mode.

#include <functional>

#include "popups/DeepLinkPopUp.h"

class DLMultiplayerPopUp : public DeepLinkPopUp {
public:
    explicit DLMultiplayerPopUp(const std::function<void()>& closeCallback);
};
