#pragma once
// The layer the word-hunt home screen lays over itself for a Multiplayer
// match: the stake popup, then the opponent search, each sliding in from the
// left over a dimmed background and out again to the left. While it is up
// it takes the home screen's touches and back key; when it has finished it
// hands back: start the match, the stake is above the wallet, or home.

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
}

class BetSelectionPopup;
class MenuLayer;

class MultiPlayerBettingLayer : public engine::Layer {
public:
    explicit MultiPlayerBettingLayer(MenuLayer* menu);
    ~MultiPlayerBettingLayer() override;

    void AddBetSelectionPopUp();
    void AddPlayerMatchingPopUp();
    void AddAlphaBg();
    void RemoveAlphaBg();
    void PopUpEnterAnimation();
    void PopUpExitAnimation();
    void PopUpCallBack();
    void MatcLayerPopUpCallBack();
    void UnLoadPopUp();
    bool OnTouchBegan(const engine::Vec2& point);
    void OnKeyButtonPressed();
    void PlayTransitionSound();

    BetSelectionPopup* getBetPopUp() const { return m_pBetPopUp; }
    bool isBetSelected() const { return m_bIsBetSelected; }
    bool isMatchFound() const { return m_bIsMatchFound; }
    std::string getDescription() const override { return "MultiPlayerBettingLayer"; }

private:
    void showPopUp(int type);

    BetSelectionPopup* m_pBetPopUp = nullptr;  // one reference of our own
    engine::Sprite* m_sprDimBg = nullptr;
    MenuLayer* m_pMenuLayer;
    float m_fDimOpacity = 230.4f;
    bool m_bIsBetSelected = false;
    bool m_bIsMatchFound = false;
    // Set once an exit has begun: a second close (the back key during the
    // slide) changes nothing.
    bool m_bLeaving = false;
};
