#pragma once
// The welcome a first-time player meets in the snakes-and-ladders lobby: the
// game's title, its three rules and the invitation to play the computer.
// Only its "Okay" closes it; the back key is held while it is up.

#include "popups/EconomyPopUp.h"

class CMenuItemImage;

class Snake_TutorialPopUp : public EconomyPopUp {
public:
    static constexpr int kType = 36;
    explicit Snake_TutorialPopUp(const std::function<void()>& closeCallback);
    ~Snake_TutorialPopUp() override;
    void onRules();
    // The small raised button in the tutorial's green.
    static CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void OnButtonPressed(engine::Ref* sender) override;

private:
    // A white text of the popup at a design height (the popup's lift added).
    engine::Label* addText(const std::string& tag, float size, const engine::Size& box, float y, bool centred);
};
