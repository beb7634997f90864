#pragma once
// The first thing a new player sees: which account data the app keeps, in
// fixed English (no language is chosen yet), and OK. The decision is stored
// with the version of the text and the time; the result is "Close".

#include <functional>
#include <string>

#include "popups/FlowPopUp.h"

class CMenuItemImage;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ConsentPopup : public FlowPopUp {
public:
    // Raise when the texts below change: a stored decision names the text
    // the player agreed to.
    static constexpr int kConsentTextVersion = 1;
    static constexpr const char* kVersionKey = "CONSENT_TEXT_VERSION";
    static constexpr const char* kTimeKey = "CONSENT_TIME";

    explicit ConsentPopup(const std::function<void()>& closeCallback);
    ~ConsentPopup() override;

    void OnOkButtonPressed(engine::Ref* sender);
    void AddConsentTexts(const engine::Vec2& position, const std::string& text, int fontSize, int width, int height,
                         engine::Sprite* parent);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    CMenuItemImage* getOkButton() const { return m_pOkButton; }

private:
    engine::Sprite* m_pBackground = nullptr;
    CMenuItemImage* m_pOkButton = nullptr;
    engine::Label* m_pOkLabel = nullptr;
};
