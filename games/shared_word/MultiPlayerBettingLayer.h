#pragma once
// The layer a game's home screen (a word game's, snakes' or ludo's) lays
// over itself for a Multiplayer match: the stake popup, then the opponent
// search, each sliding in from the left over a dimmed background and out
// again to the left. While it is up it takes the home screen's touches and
// back key; when it has finished it hands back to its owner: start the
// match, the stake is above the wallet, or home.

#include <string>

#include "common/PopUpOpening.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class BetSelectionPopup;
class MultiPlayerBettingLayer;

// The home screen that lays the betting layer over itself.
class MultiPlayerBettingOwner {
public:
    virtual ~MultiPlayerBettingOwner() = default;
    // The layer has finished and is to be removed (and freed) by the owner:
    // true opens the match, false returns to the home screen.
    virtual void removeMatchLayer(bool startMatch) = 0;
    // The chosen stake `fee` is above the wallet: the owner removes the
    // layer and offers ways to earn coins.
    virtual void onStakeAboveWallet(int fee) = 0;
    // The back key left the stake: the home screen refreshes itself.
    virtual void UpdateMenuData() = 0;

protected:
    // Lays the betting layer over the home screen: from here until it is
    // removed the player is in a match ("PLAYER_STATE" 2).
    static void putUpBettingLayer(engine::Node* home, MultiPlayerBettingLayer* layer);
    // Removes and frees the layer the slot holds, if any; back home without
    // a match the player is out of it again ("PLAYER_STATE" 1). Returns
    // whether the match starts.
    template <class Layer>
    static bool takeDownBettingLayer(Layer*& slot, bool startMatch) {
        MultiPlayerBettingLayer* layer = slot;
        slot = nullptr;
        return takeDown(layer, startMatch);
    }
    // Removes and frees the layer the slot holds, if any, and nothing else:
    // for a home screen that is going away, or one that settles the
    // player's state itself.
    template <class Layer>
    static void dropBettingLayer(Layer*& slot) {
        MultiPlayerBettingLayer* layer = slot;
        slot = nullptr;
        drop(layer);
    }

private:
    static bool takeDown(MultiPlayerBettingLayer* layer, bool startMatch);
    static void drop(MultiPlayerBettingLayer* layer);
};

class MultiPlayerBettingLayer : public engine::Layer {
public:
    // `name` is the layer's node name and the class of its breadcrumbs.
    explicit MultiPlayerBettingLayer(MultiPlayerBettingOwner* owner,
                                     const std::string& name = "MultiPlayerBettingLayer");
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
    void OnTouchMoved(const engine::Vec2& /*point*/) {}
    void OnTouchEnded(const engine::Vec2& /*point*/) {}
    void OnTouchCancelled(const engine::Vec2& /*point*/) {}
    void OnKeyButtonPressed();
    void PlayTransitionSound();

    BetSelectionPopup* getBetPopUp() const { return m_pBetPopUp; }
    bool isBetSelected() const { return m_bIsBetSelected; }
    bool isMatchFound() const { return m_bIsMatchFound; }
    std::string getDescription() const override { return m_strName; }

private:
    void showPopUp(int type);

    std::string m_strName;
    BetSelectionPopup* m_pBetPopUp = nullptr;  // one reference of our own
    engine::Sprite* m_sprDimBg = nullptr;
    MultiPlayerBettingOwner* m_pOwner;
    float m_fDimOpacity = 230.4f;
    bool m_bIsBetSelected = false;
    bool m_bIsMatchFound = false;
    // Set once an exit has begun: a second close (the back key during the
    // slide) changes nothing.
    bool m_bLeaving = false;
    // The popup's pictures readied where it comes to rest: it slides in
    // once they are.
    PopUpOpening m_opening;
};
