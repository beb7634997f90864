#pragma once
// What the four onboarding popups share: the black panel, their texts as a
// table, one green button at the bottom and a coin grant that is paid once
// per player (each grant has its own stored flag).

#include <functional>
#include <string>
#include <vector>

#include "popups/FlowPopUp.h"

class CMenuItemImage;

// One text of an onboarding popup.
struct OnboardingText {
    std::string text;  // a translation tag, or the text itself when `literal`
    float size;
    engine::Size box;
    float x, y;
    engine::Color3B colour;
    bool literal = false;
};

class OnboardingPopUp : public FlowPopUp {
public:
    static const engine::Color3B kOrange;  // the logo and the first text

    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getButton() const { return m_pButton; }

    // Pays `coins` once per player: true when this call paid.
    static bool grantOnce(const char* flagKey, int coins);

protected:
    OnboardingPopUp(const std::function<void()>& closeCallback, const char* className);

    void addTexts(const std::vector<OnboardingText>& texts);
    void addLogo(float y, float scale);
    // The button at (x, 180) with its caption; `press` is its handler.
    void addButton(const std::string& captionTag, float size, const engine::Size& box, float x,
                   const engine::Vec2& captionOffset, const std::function<void(engine::Ref*)>& press);
    // The tag-1 press, or "None" for any other item; false when nothing is to be done.
    bool acceptPress(engine::Ref* sender);
    // The answer a second after the press, while the coins fly.
    void answerAfterFlight(const std::string& result);

    CMenuItemImage* m_pButton = nullptr;
};
