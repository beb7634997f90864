/*
 * Runs the lobby's popups: it builds the choose-players popup, acts on the result name a popup
 * leaves behind, and keeps the lobby's buttons and the game state in step with what is open.
 * Results either close the popup, chain to another one, or start the game once the popup has begun
 * to slide out. The back key closes an open popup or, with none open, leaves for the hub.
 */
#include "games/ludo/NLD_PopupManager.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "common/PopUp.h"
#include "engine/actions/Actions.h"
#include "engine/base/Transition.h"
#include "games/ludo/ChoosePlayerPopUp.h"
#include "games/ludo/NLD_MenuScene.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"

namespace ludo {

namespace {
using games::bridge;
}  // namespace

// The lobby opens only the shared economy popups besides its own.
NLD_PopupManager::NLD_PopupManager(NLD_MenuLayer* owner)
    : BoardPopUpHost({"NLD_PopupManager", "NLD_PopupDim", 1.05f}, {2, 5, 12, 13}), m_owner(owner) {}

PopUp* NLD_PopupManager::createOwnPopUp(int type, const std::function<void()>& close) {
    return type == ChoosePlayerPopUp::kType ? new ChoosePlayerPopUp(close) : nullptr;
}

// CheckOptionForEarnCoins turns the buttons off before it asks for a popup; without this they
// would stay off when none opens.
void NLD_PopupManager::onNothingOpened(int) { m_owner->setEnableUIButton(true); }

void NLD_PopupManager::onSlideIn() { GameManager::getInstance()->SetGameState(eGameState_Paused); }

void NLD_PopupManager::onUnloaded(int) {
    me_strLoaction = "LudoHome";
    m_owner->setEnableUIButton(true);
    GameManager::getInstance()->SetGameState(eGameState_Playing);
}

void NLD_PopupManager::PopUpCallBack() {
    if (getPopUp() == nullptr) return;
    // A copy, so the name stays valid whatever the transition does to the popup. A name not
    // matched below is ignored.
    const std::string result = getPopUp()->m_ResultName;
    if (result == "Close") {
        PopUpTransitionAnimation(1);
        bridge()->HideNativeAds();
        AdsPrioritywrapper::getInstance()->ShowBanner();
    } else if (result == "MiniRoll" || result == "FreeZandri" || result == "BuyZandri") {
        LoadOtherPopUp(result);
    } else if (result == "Play") {
        PopUpTransitionAnimation(1);
        NLD_MenuLayer* owner = m_owner;
        // The delay runs on the lobby layer, not on the popup that is on its way out.
        owner->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                  engine::CallFunc::create([owner]() { owner->StartGamePlay(); }),
                                                  nullptr));
    }
}

void NLD_PopupManager::LoadOtherPopUp(const std::string& name) {
    // The current popup starts to leave first and the next is asked for half a second later, since
    // the host shows one at a time.
    PopUpTransitionAnimation(1);
    m_owner->LoadOtherPopUpWithDelay(0.5f, name);
}

void NLD_PopupManager::setGamePlayAndEnableButtons(bool enable) { m_owner->setEnableUIButton(enable); }

void NLD_PopupManager::CheckOptionForEarnCoins() {
    setGamePlayAndEnableButtons(false);
    LoadPopUp(13);
}

void NLD_PopupManager::onBackKey() {
    if (getPopUpType() != 0) {
        // During a slide, or while removal is barred, the key press is dropped; it doesn't fall
        // through to leaving the lobby.
        if (isAnimationDone() && me_bIsPopUpCanRemove) {
            bridge()->HideNativeAds();
            AdsPrioritywrapper::getInstance()->ShowBanner();
            PopUpTransitionAnimation(1);
            m_owner->setEnableUIButton(true);
        }
        return;
    }
    if (!isAnimationDone()) return;
    engine::Scene* hub = PopUpManager::newHubScene();
    // Checked before the buttons go off, so that a failed hub scene leaves the lobby usable.
    if (!hub) return;
    m_owner->setEnableUIButton(false);
    m_owner->leave(engine::TransitionSlideInL::create(0.3f, hub));
}

}  // namespace ludo
