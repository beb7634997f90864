#pragma once
// The rating prompt a game end may bring: "do you like the app?", then, for
// a yes, the offer to rate it in the store. Which second face follows
// depends on whether the player once said yes to rating before. Each answer
// is a stored flag the rate rules read to decide when to ask again.

#include <functional>

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

class ZD_ReviewPopUp : public EconomyPopUp {
public:
    explicit ZD_ReviewPopUp(const std::function<void()>& closeCallback);
    ~ZD_ReviewPopUp() override;

    void ShowStage1PopUp();
    void OnYesButtonPressed(engine::Ref* sender);
    void ShowStage2PopUp();
    void OnNotReallyBtnPressed(engine::Ref* sender);
    void onNoFromSecondStage(engine::Ref* sender);
    void onSecondStageYesButtonPressed(engine::Ref* sender);
    void onNothanksFromLastPopup(engine::Ref* sender);
    void OnLinkButtonPressed(engine::Ref* sender);
    void onDontRemindPopup(engine::Ref* sender);
    void OnButtonPressed(engine::Ref* sender) override;
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    engine::Label* getMessage() const { return m_pMessage; }

private:
    CMenuItemImage* addButton(const char* name, const char* tag, float x, float y, const engine::Size& box,
                              int buttonTag, void (ZD_ReviewPopUp::*handler)(engine::Ref*));
    // The shared end of every answer: flag, event, store page, result.
    void answer(bool sound, bool restartClock, const char* flag, const char* word, bool store);

    engine::Sprite* m_pBackdrop = nullptr;
    engine::Label* m_pMessage = nullptr;
    CMenuItemImage* m_pNotReally = nullptr;
    CMenuItemImage* m_pYes = nullptr;
    engine::Menu* m_pMenu = nullptr;
};
