#pragma once
// The landing popup of a deep link to the word-hunt Challenge.

#include <functional>

#include "popups/DeepLinkPopUp.h"

class DLChallengePopUp : public DeepLinkPopUp {
public:
    explicit DLChallengePopUp(const std::function<void()>& closeCallback);
    ~DLChallengePopUp() override;
};
