#pragma once
// The revive offer of a word-connect Challenge: the shared offer with word
// connect's own marks of the revives taken in this run.

#include "popups/RevivePopUp.h"

class WC_RevivePopUp : public RevivePopUp {
public:
    explicit WC_RevivePopUp(const std::function<void()>& closeCallback);
};
