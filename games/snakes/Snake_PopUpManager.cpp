/*
 * Each popup answer passes through here: a button's result name arrives in PopUpCallBack, the back
 * key in onBackKey, and both start the slide-out before they act. Scene changes wait 0.5 or 0.6
 * seconds behind that slide-out through afterDelay. A game is stopped before its exit popup loads,
 * so each path that closes that popup and stays in the game has to call enableGamePlay, or play
 * remains halted. Buttons turned off ahead of a load come back in onNothingOpened or onUnloaded.
 */
#include "games/snakes/Snake_PopUpManager.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/PopUp.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_ChoosePlayerPopUp.h"
#include "games/snakes/Snake_ExitPopUp.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_GameManager.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_HudLayer.h"
#include "games/snakes/Snake_MenuScene.h"
#include "games/snakes/Snake_RGameCompletePopUp.h"
#include "games/snakes/Snake_TutorialPopUp.h"
#include "platform/InterfaceManager.h"

using engine::Vec2;

namespace {
using games::bridge;
}  // namespace

// The two factories below set one owner and leave the other null, and the methods tell lobby from
// game by which pointer is set. Nothing here retains the owner.
Snake_PopUpManager::Snake_PopUpManager(Snake_MenuLayer* lobby, Snake_HudLayer* hud)
    : BoardPopUpHost({"Snake_PopUpManager", "SnakePopUpDim", 1.f}, {2, 5, 12, 13, 47}), m_pLobby(lobby), m_pHud(hud) {}

Snake_PopUpManager* Snake_PopUpManager::createForLobby(Snake_MenuLayer* lobby) {
    auto* manager = new Snake_PopUpManager(lobby, nullptr);
    manager->autorelease();
    return manager;
}

Snake_PopUpManager* Snake_PopUpManager::createForGame(Snake_HudLayer* hud) {
    auto* manager = new Snake_PopUpManager(nullptr, hud);
    manager->autorelease();
    return manager;
}

// Null means there is no popup of this type to build here. The tutorial is for the lobby alone: in
// a game, its "Close" would find no branch in PopUpCallBack that resumes play.
PopUp* Snake_PopUpManager::createOwnPopUp(int type, const std::function<void()>& close) {
    switch (type) {
    case Snake_ExitPopUp::kType: return new Snake_ExitPopUp(close);
    case Snake_RGameCompletePopUp::kType:
        // The finished game's end, once, as the result opens: won when
        // player 1 is the winner.
        PlayerController::sharedController()->sendGameEndCounter(
            engine::UserDefault::getInstance()->getIntegerForKey("WINNER") == 1);
        return new Snake_RGameCompletePopUp(close);
    case Snake_ChoosePlayerPopUp::kType: return new Snake_ChoosePlayerPopUp(close);
    case Snake_TutorialPopUp::kType: return m_pLobby != nullptr ? new Snake_TutorialPopUp(close) : nullptr;
    default: return nullptr;
    }
}

void Snake_PopUpManager::ownerButtons(bool enable) {
    if (m_pLobby != nullptr) m_pLobby->setEnableUIButtons(enable);
    if (m_pHud != nullptr) m_pHud->setEnableUIButtons(enable);
}

// onBackKey and CheckOptionForEarnCoins turn the owner's buttons off before loading, so a load
// that opens nothing must undo that here. For the exit popup play was stopped too and has to
// resume, as no popup is there to answer.
void Snake_PopUpManager::onNothingOpened(int type) {
    ownerButtons(true);
    if (m_pHud != nullptr && type == Snake_ExitPopUp::kType) m_pHud->enableGamePlay();
}

void Snake_PopUpManager::onUnloaded(int type) {
    // The lobby takes its buttons back; a game's bar only when play goes on
    // (a finished game keeps them off under the next screen).
    if (m_pLobby != nullptr) m_pLobby->setEnableUIButtons(true);
    if (m_pHud != nullptr && type == Snake_ExitPopUp::kType) m_pHud->setEnableUIButtons(true);
}

void Snake_PopUpManager::afterDelay(float delay, const std::function<void()>& step) {
    // The cast brings both arms of the conditional to engine::Node*, the common base through which
    // either owner can carry the delayed step.
    engine::Node* owner = m_pLobby != nullptr ? static_cast<engine::Node*>(m_pLobby) : m_pHud;
    BoardPopUpHost::afterDelay(owner, delay, step);
}

void Snake_PopUpManager::PopUpCallBack() {
    // A second press during the slide-out ends here, so one popup cannot queue two scene changes.
    if (getPopUp() == nullptr || isSlidingOut()) return;
    // Name and type are taken before the slide-out starts, so the branches below do not depend on
    // the popup still being there.
    const std::string result = getPopUp()->m_ResultName;
    const int type = getPopUpType();
    if (result == "Close") {
        PopUpTransitionAnimation(1);
        if (m_pLobby != nullptr) {
            if (type == Snake_TutorialPopUp::kType) {
                bridge()->HideBanner();
            } else {
                bridge()->HideNativeAds();
                AdsPrioritywrapper::getInstance()->ShowBanner();
            }
            // Runs for each popup the lobby closes with "Close", not just for the tutorial.
            m_pLobby->callBackFromTutor();
        } else if (m_pHud != nullptr && type == Snake_ExitPopUp::kType) {
            m_pHud->enableGamePlay();
        }
    } else if (result == "Yes") {
        PopUpTransitionAnimation(1);
        if (m_pLobby != nullptr) {
            afterDelay(0.6f, [this]() { m_pLobby->ExitGame(); });
        } else if (m_pHud != nullptr) {
            // The delayed step captures the bar itself, so it needs nothing from this manager when
            // it fires.
            Snake_HudLayer* hud = m_pHud;
            afterDelay(0.6f, [hud]() { hud->OnExitGame(); });
            // Leaving through "Yes" ends the game without a win, hence false.
            PlayerController::sharedController()->sendGameEndCounter(false);
        }
    } else if (result == "Home" && m_pHud != nullptr) {
        // "Home" and "Replay" send no end counter: createOwnPopUp already sent it when the result
        // popup was built, and a second one would count the game twice.
        PopUpTransitionAnimation(1);
        Snake_HudLayer* hud = m_pHud;
        afterDelay(0.6f, [hud]() { hud->OnExitGame(); });
    } else if (result == "Replay" && m_pHud != nullptr) {
        PopUpTransitionAnimation(1);
        Snake_HudLayer* hud = m_pHud;
        afterDelay(0.6f, [hud]() { hud->OnReplayGame(); });
    } else if (result == "Play" && m_pLobby != nullptr) {
        PopUpTransitionAnimation(1);
        afterDelay(0.6f, [this]() { PlayGame(); });
        // The start is counted at the press, before the scene changes. The player count goes along
        // as text, so a stored 3 is sent as "3".
        PlayerController::sharedController()->sendGameStartCounter(
            eGame_SnakeLadder, eGameType_Local,
            std::to_string(engine::UserDefault::getInstance()->getIntegerForKey("PLAYERS_NUM")), 0, 0);
    } else if (result == "MiniRoll" || result == "FreeZandri" || result == "NotEnoughZandri" || result == "BuyZandri") {
        LoadOtherPopUp(result);
    }
}

void Snake_PopUpManager::LoadOtherPopUp(const std::string& name) {
    PopUpTransitionAnimation(1);
    if (m_pLobby != nullptr) m_pLobby->LoadOtherPopUpWithDelay(0.5f, name);
}

void Snake_PopUpManager::CheckOptionForEarnCoins() {
    ownerButtons(false);
    LoadPopUp(13);
}

void Snake_PopUpManager::onBackKey() {
    if (getPopUp() != nullptr) {
        // The key is swallowed while the popup is still moving or does not allow its removal.
        if (!isAnimationDone() || !me_bIsPopUpCanRemove || isSlidingOut()) return;
        const int type = getPopUpType();
        // The back key does not go through PopUpCallBack, so the ad switch and the resuming of
        // play are done again below.
        PopUpTransitionAnimation(1);
        if (m_pLobby != nullptr) {
            bridge()->HideNativeAds();
            AdsPrioritywrapper::getInstance()->ShowBanner();
        } else if (m_pHud != nullptr) {
            if (type == Snake_RGameCompletePopUp::kType) {
                afterDelay(0.5f, [this]() { OnLoadButtonPressed(); });
            } else if (type == Snake_ExitPopUp::kType) {
                m_pHud->enableGamePlay();
            }
        }
        return;
    }
    if (!isAnimationDone()) return;
    if (m_pLobby != nullptr) {
        m_pLobby->setEnableUIButtons(false);
        m_pLobby->leaveForHub();
        return;
    }
    if (m_pHud != nullptr) {
        // Play stops before the load, since onNothingOpened may resume it; stopping afterwards
        // would halt a game that has no popup open.
        Snake_GameManager::getInstance()->SetGameState(eeGameState_Popup);
        m_pHud->StopGamePlay();
        m_pHud->setEnableUIButtons(false);
        LoadPopUp(Snake_ExitPopUp::kType);
    }
}

void Snake_PopUpManager::PlayGame() {
    // The game slides in from the right and the lobby, below, from the left, so going back
    // reverses the movement.
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInR::create(0.3f, Snake_GameScene::create()));
}

void Snake_PopUpManager::OnLoadButtonPressed() {
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.3f, Snake_MenuScene::create()));
}
