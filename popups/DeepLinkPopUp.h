#pragma once
// What the two deep-link landing popups share: a header with the mode's
// name, an icon, three texts, a picture and one "TryNow" button that closes
// with "MainMenu". Each landing gives its own texts, pictures and places.

#include <functional>
#include <string>

#include "popups/EconomyPopUp.h"

namespace engine {
class MenuItem;
}  // namespace engine

class DeepLinkPopUp : public EconomyPopUp {
public:
    struct Look {
        const char* className;
        bool themeColours;  // the current game's popup colours, else the fixed ones
        const char* titleTag;
        const char* icon;
        const char* firstTag;
        float firstY;
        const char* secondTag;
        float secondY;
        const char* picture;
        float pictureY;
        const char* thirdTag;
        float thirdY;
        float buttonY;
        float pressOffset;
    };

    // "TryNow" (tag 2).
    void OnButtonPressed(engine::Ref* sender) override;
    engine::MenuItem* getTryNowButton() const { return m_pTryNow; }

protected:
    DeepLinkPopUp(const std::function<void()>& closeCallback, const Look& look);

private:
    engine::MenuItem* m_pTryNow = nullptr;
};
