#pragma once
// The summary card of a finished Quest level of word search and word
// connect: how long the level took and what it earned, and Home or
// Continue. Answers "Home" or "Replay" and clears the level's two figures.

#include <functional>

#include "popups/FlowPopUp.h"

class CMenuItemImage;
namespace engine {
class Label;
class Menu;
}  // namespace engine

class ZD_GameCompletePopUp : public FlowPopUp {
public:
    explicit ZD_GameCompletePopUp(const std::function<void()>& closeCallback);
    ~ZD_GameCompletePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void addBuyItemBg(const engine::Vec2& point, int index);

    // Message-card variants that no screen shows; they write to a message
    // line the card keeps hidden until one of them runs.
    void LanguageFacts();
    void QuoteText();
    void NewHighScore();
    void ShareGame();
    void BetterChallenge();
    void TryDifferent();
    void PlayNewGame();
    void RateGame();
    void OnNoThanksPressed();
    void onGreedyButtonPressed() {}

    bool isNativeAdLayout() const { return m_bNativeAdLayout; }

private:
    void addBlock(float x, const engine::Color3B& colour, float sx, float sy);
    void addGreenButton(float x, float y, int tag, const char* caption);
    void setMessage(const std::string& text);

    bool m_bNativeAdLayout = false;
    float m_fStripScale = 8.59f;
    CMenuItemImage* m_pHomeButton = nullptr;
    CMenuItemImage* m_pContinueButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Label* m_pMessage = nullptr;
};
