/*
 * Runs a two-stage popup sequence on one layer: the constructor opens the stake popup, whose
 * callback records the outcome in flags and starts the exit slide. When that slide ends,
 * UnLoadPopUp reads the flags and either opens the opponent search, which goes through the same
 * cycle, or reports to the owner, which then frees the layer. The flags therefore have to be set
 * before the slide ends. The owner's static functions at the end attach and free the layer and
 * store "PLAYER_STATE".
 */
#include "games/shared_word/MultiPlayerBettingLayer.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "popups/BetSelectionPopup.h"

using namespace engine;
using namespace games;

namespace {
// Where the popup slides in to.
const Vec2 kRestingPlace(384.f, 512.f);

void pauseTree(Node* node) {
    node->pause();
    for (Node* child : node->getChildren()) pauseTree(child);
}
}  // namespace

// The owner is held as a plain pointer and called back when a popup has gone, so it has to outlive
// the layer.
MultiPlayerBettingLayer::MultiPlayerBettingLayer(MultiPlayerBettingOwner* owner, const std::string& name)
    : m_strName(name), m_pOwner(owner) {
    breadcrumb(m_strName, "Constructor");
    init();
    setName(m_strName);
    AddBetSelectionPopUp();
}

MultiPlayerBettingLayer::~MultiPlayerBettingLayer() {
    breadcrumb(m_strName, "Destructor");
    if (m_sprDimBg != nullptr) m_sprDimBg->removeFromParentAndCleanup(true);
    m_sprDimBg = nullptr;
    if (m_pBetPopUp != nullptr) {
        m_pBetPopUp->removeFromParentAndCleanup(true);
        // Balances the `new` in showPopUp; the parent's own reference went with the removal above.
        m_pBetPopUp->release();
        m_pBetPopUp = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

void MultiPlayerBettingLayer::AddAlphaBg() { m_sprDimBg = addDimBackground(this, "BettingDimBackground", 0); }

void MultiPlayerBettingLayer::RemoveAlphaBg() {
    if (m_sprDimBg == nullptr) return;
    m_sprDimBg->removeFromParentAndCleanup(true);
    m_sprDimBg = nullptr;
}

// Puts up one stage, 33 for the stake and 34 for the search; the type also picks the callback that
// will read the popup's result.
void MultiPlayerBettingLayer::showPopUp(int type) {
    AddAlphaBg();
    m_pBetPopUp = new BetSelectionPopup(
        [this, type]() {
            if (type == 33) {
                PopUpCallBack();
            } else {
                MatcLayerPopUpCallBack();
            }
        },
        type);
    m_pBetPopUp->setPosition(Vec2(-384.f, 512.f));
    m_pBetPopUp->setScaleX(1.05f);
    m_pBetPopUp->setScaleY(1.05f * me_fScaleY);
    addChild(m_pBetPopUp, 3);
    m_opening.prepare(m_pBetPopUp, kRestingPlace);
    if (m_sprDimBg != nullptr) Director::prepareToShow(m_sprDimBg);
    // 230.4 is cut to 230 of 255, so the background ends about 90 % opaque.
    m_sprDimBg->runAction(FadeTo::create(0.2f, static_cast<uint8_t>(m_fDimOpacity)));
    // The stake popup's exit left this true; unless it is reset before the enter animation, the
    // search popup would neither slide in nor close.
    m_bLeaving = false;
    PopUpEnterAnimation();
}

void MultiPlayerBettingLayer::AddBetSelectionPopUp() { showPopUp(33); }
void MultiPlayerBettingLayer::AddPlayerMatchingPopUp() { showPopUp(34); }

void MultiPlayerBettingLayer::PlayTransitionSound() { playSound("Sound/sfx_transition.mp3"); }

void MultiPlayerBettingLayer::PopUpEnterAnimation() {
    BetSelectionPopup* popup = m_pBetPopUp;
    if (popup == nullptr) return;
    // The pictures may be ready late, so the condition checks that this popup is still the current
    // one and not on its way out.
    m_opening.slideInWhenReady(
        this, popup, [this, popup]() { return m_pBetPopUp == popup && !m_bLeaving; },
        [this, popup]() { popup->runAction(popUpSlide(true, [this]() { PlayTransitionSound(); }, nullptr)); });
}

void MultiPlayerBettingLayer::PopUpExitAnimation() {
    if (m_bLeaving || m_pBetPopUp == nullptr) return;
    m_bLeaving = true;
    if (Sprite* bg = m_sprDimBg) {
        fadeOutDim(bg, [this, bg]() {
            // The slide may end before the fade and put up the search's background; the comparison
            // keeps this callback from removing that new one.
            if (m_sprDimBg == bg) RemoveAlphaBg();
        });
    }
    m_pBetPopUp->stopAllActions();
    m_pBetPopUp->runAction(popUpSlide(false, [this]() { PlayTransitionSound(); }, [this]() { UnLoadPopUp(); }));
}

// Online, "Bet3" leads on to the wallet check and "Close" leads home; offline even "Bet3" counts
// as no stake.
void MultiPlayerBettingLayer::PopUpCallBack() {
    if (m_pBetPopUp == nullptr) return;
    if (bridge()->isNetworkAvailable()) {
        // Only a stake button names a stake: "None" from an untagged press,
        // or any other name, is no choice to match on.
        static const char* const kStakes[] = {"Bet1", "Bet2", "Bet3", "Bet4", "Bet5", "Bet6"};
        m_bIsBetSelected = false;
        for (const char* stake : kStakes) m_bIsBetSelected = m_bIsBetSelected || m_pBetPopUp->m_ResultName == stake;
        PopUpExitAnimation();
    } else {
        m_bIsBetSelected = false;
        PopUpExitAnimation();
        toast("CheckingInternet");
    }
}

void MultiPlayerBettingLayer::MatcLayerPopUpCallBack() {
    if (m_pBetPopUp == nullptr) return;
    // Still true from the stake stage; left so, UnLoadPopUp would open another search instead of
    // reporting the result.
    m_bIsBetSelected = false;
    m_bIsMatchFound = m_pBetPopUp->m_ResultName != "Close";
    PopUpExitAnimation();
}

void MultiPlayerBettingLayer::UnLoadPopUp() {
    m_opening.cancel(this);
    if (m_pBetPopUp != nullptr) {
        BetSelectionPopup* popup = m_pBetPopUp;
        m_pBetPopUp = nullptr;
        popup->stopAllActions();
        popup->removeFromParentAndCleanup(true);
        popup->release();
    }
    // The owner frees this layer in either call: nothing of it is read after.
    MultiPlayerBettingOwner* owner = m_pOwner;
    if (m_bIsBetSelected) {
        const int fee = store()->getIntegerForKey("BetEntryFee");
        // A wallet equal to the fee is enough: with a fee of 100, 100 coins go on to the search
        // and 99 go to the owner's offer.
        if (PlayerController::sharedController()->getCoinCount() < fee) {
            owner->onStakeAboveWallet(fee);
        } else {
            AddPlayerMatchingPopUp();
        }
    } else {
        owner->removeMatchLayer(m_bIsMatchFound);
    }
}

bool MultiPlayerBettingLayer::OnTouchBegan(const Vec2& /*point*/) { return m_pBetPopUp != nullptr; }

void MultiPlayerBettingLayer::OnKeyButtonPressed() {
    if (m_pBetPopUp == nullptr || m_bLeaving) return;
    // Once an opponent is matched the back key is ignored, and the popup's own callback ends the
    // stage.
    if (m_pBetPopUp->getType() == BetSelectionPopup::kMatching && m_pBetPopUp->isMatched()) return;
    m_bIsBetSelected = false;
    // The search stops before the slide: an opponent found during it would
    // take the fee for a match that never starts.
    m_pBetPopUp->stopAllActions();
    // Pauses the children but not the popup itself, which still has to run the exit slide.
    for (Node* child : m_pBetPopUp->getChildren()) pauseTree(child);
    m_pBetPopUp->m_bIsButtonPressed = true;
    // The owner must not free the layer in this call, as the exit below still uses it.
    m_pOwner->UpdateMenuData();
    PopUpExitAnimation();
}

void MultiPlayerBettingOwner::putUpBettingLayer(engine::Node* home, MultiPlayerBettingLayer* layer) {
    store()->setIntegerForKey("PLAYER_STATE", 2);
    store()->flush();
    if (home != nullptr && layer != nullptr) home->addChild(layer, 5);
}

// Gives up two references, the parent's and the one from creation; the template callers have
// emptied their slot by then.
void MultiPlayerBettingOwner::drop(MultiPlayerBettingLayer* layer) {
    if (layer == nullptr) return;
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

bool MultiPlayerBettingOwner::takeDown(MultiPlayerBettingLayer* layer, bool startMatch) {
    drop(layer);
    // A starting match keeps the state 2 set by putUpBettingLayer; otherwise 1 is stored, even
    // when there was no layer to drop.
    if (!startMatch) {
        store()->setIntegerForKey("PLAYER_STATE", 1);
        store()->flush();
    }
    return startMatch;
}
