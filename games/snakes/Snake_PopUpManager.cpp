#include "games/snakes/Snake_PopUpManager.h"

#include "backend/PlayerController.h"
#include "common/AdsPrioritywrapper.h"
#include "common/Globals.h"
#include "common/PopUp.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/ModeCommon.h"
#include "games/StandInMenuScenes.h"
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
#include "popups/PopUpRegistry.h"

using engine::Vec2;

namespace {
constexpr int kSlideTag = 1;
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
}  // namespace

Snake_PopUpManager::Snake_PopUpManager(Snake_MenuLayer* lobby, Snake_HudLayer* hud) : m_pLobby(lobby), m_pHud(hud) {
    init();
    setName("Snake_PopUpManager");
}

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

Snake_PopUpManager::~Snake_PopUpManager() {
    if (m_pPopUp != nullptr) {
        m_pPopUp->stopAllActions();
        m_pPopUp->removeFromParentAndCleanup(true);
        m_pPopUp = nullptr;
    }
}

PopUp* Snake_PopUpManager::createPopUp(int type) {
    auto close = [this]() { PopUpCallBack(); };
    switch (type) {
    case Snake_ExitPopUp::kType: return new Snake_ExitPopUp(close);
    case Snake_RGameCompletePopUp::kType: return new Snake_RGameCompletePopUp(close);
    case Snake_ChoosePlayerPopUp::kType: return new Snake_ChoosePlayerPopUp(close);
    case Snake_TutorialPopUp::kType: return m_pLobby != nullptr ? new Snake_TutorialPopUp(close) : nullptr;
    default: break;
    }
    // The economy popups of the shared table.
    if (type != 2 && type != 5 && type != 12 && type != 13 && type != 47) return nullptr;
    const PopUpRegistry::Entry* entry = PopUpRegistry::getInstance()->find(type);
    if (entry == nullptr) return nullptr;
    PopUpRequest request;
    request.type = type;
    request.closeCallback = close;
    return entry->factory(request);
}

void Snake_PopUpManager::ownerButtons(bool enable) {
    if (m_pLobby != nullptr) m_pLobby->setEnableUIButtons(enable);
    if (m_pHud != nullptr) m_pHud->setEnableUIButtons(enable);
}

void Snake_PopUpManager::LoadPopUp(int type) {
    if (m_pPopUp != nullptr) return;
    PopUp* popup = createPopUp(type);
    if (popup == nullptr) {
        // Nothing opens: the screen goes on as after a close.
        if (m_pHud != nullptr) {
            m_pHud->setEnableUIButtons(true);
            if (type == Snake_ExitPopUp::kType) m_pHud->enableGamePlay();
        } else {
            ownerButtons(true);
        }
        return;
    }
    m_iType = type;
    m_pDim = engine::Sprite::create("particle.png");
    if (m_pDim != nullptr) {
        m_pDim->setName("SnakePopUpDim");
        m_pDim->setOpacity(0);
        m_pDim->setScaleX(12.f);
        m_pDim->setScaleY(16.f * std::max(1.f, me_fScaleY));
        m_pDim->setColor(engine::Color3B(47, 52, 56));
        m_pDim->setPosition(Vec2(384.f, engine::Director::getInstance()->getWinSize().height / 2.f));
        addChild(m_pDim, 2);
        m_pDim->runAction(engine::FadeTo::create(0.2f, 230));
    }
    m_pPopUp = popup;
    m_pPopUp->autorelease();
    m_pPopUp->setPosition(Vec2(-384.f, 512.f));
    m_pPopUp->setScaleY(me_fScaleY);
    addChild(m_pPopUp, 3);
    PopUpTransitionAnimation(0);
}

void Snake_PopUpManager::PopUpTransitionAnimation(int transition) {
    if (m_pPopUp == nullptr) return;
    PopUp* popup = m_pPopUp;
    m_bAnimationDone = false;
    if (transition == 0) {
        auto* in = engine::Sequence::create(
            engine::CallFunc::create([popup]() { popup->setNativeAdsVisible(me_bAds); }),
            engine::Spawn::create(engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, Vec2(384.f, 512.f)), 0.85f),
                                  engine::CallFunc::create([]() { games::playSound("Sound/sfx_transition.mp3"); }),
                                  nullptr),
            engine::CallFunc::create([this]() { m_bAnimationDone = true; }), nullptr);
        in->setTag(kSlideTag);
        popup->runAction(in);
        return;
    }
    if (m_bSlidingOut) return;
    m_bSlidingOut = true;
    if (m_pDim != nullptr) {
        m_pDim->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeTo::create(0.2f, 0),
                                                   engine::CallFunc::create([this]() { RemoveAlphaBg(); }), nullptr));
    }
    popup->stopAllActionsByTag(kSlideTag);
    auto* out = engine::Sequence::create(
        engine::CallFunc::create([popup]() { popup->setNativeAdsVisible(false); }),
        engine::Spawn::create(engine::EaseElasticIn::create(engine::MoveTo::create(0.5f, Vec2(1152.f, 512.f)), 0.85f),
                              engine::CallFunc::create([]() { games::playSound("Sound/sfx_transition.mp3"); }), nullptr),
        engine::CallFunc::create([this]() { UnLoadPopUp(); }), nullptr);
    out->setTag(kSlideTag);
    popup->runAction(out);
}

void Snake_PopUpManager::RemoveAlphaBg() {
    if (m_pDim == nullptr) return;
    m_pDim->removeFromParentAndCleanup(true);
    m_pDim = nullptr;
}

void Snake_PopUpManager::UnLoadPopUp() {
    if (m_pPopUp == nullptr) return;
    PopUp* popup = m_pPopUp;
    m_pPopUp = nullptr;
    const int type = m_iType;
    m_iType = 0;
    m_bSlidingOut = false;
    m_bAnimationDone = true;
    popup->stopAllActions();
    popup->removeFromParentAndCleanup(true);
    RemoveAlphaBg();
    // The lobby takes its buttons back; a game's bar only when play goes on
    // (a finished game keeps them off under the next screen).
    if (m_pLobby != nullptr) m_pLobby->setEnableUIButtons(true);
    if (m_pHud != nullptr && type == Snake_ExitPopUp::kType) m_pHud->setEnableUIButtons(true);
}

void Snake_PopUpManager::afterDelay(float delay, const std::function<void()>& step) {
    engine::Node* owner = m_pLobby != nullptr ? static_cast<engine::Node*>(m_pLobby) : m_pHud;
    if (owner == nullptr) return;
    auto* later = engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step), nullptr);
    later->setTag(1);
    owner->runAction(later);
}

void Snake_PopUpManager::PopUpCallBack() {
    if (m_pPopUp == nullptr || m_bSlidingOut) return;
    const std::string result = m_pPopUp->m_ResultName;
    const int type = m_iType;
    if (result == "Close") {
        PopUpTransitionAnimation(1);
        if (m_pLobby != nullptr) {
            if (type == Snake_TutorialPopUp::kType) {
                bridge()->HideBanner();
            } else {
                bridge()->HideNativeAds();
                AdsPrioritywrapper::getInstance()->ShowBanner();
            }
            m_pLobby->callBackFromTutor();
        } else if (m_pHud != nullptr && type == Snake_ExitPopUp::kType) {
            m_pHud->enableGamePlay();
        }
    } else if (result == "Yes") {
        PopUpTransitionAnimation(1);
        if (m_pLobby != nullptr) {
            afterDelay(0.6f, [this]() { m_pLobby->ExitGame(); });
        } else if (m_pHud != nullptr) {
            Snake_HudLayer* hud = m_pHud;
            afterDelay(0.6f, [hud]() { hud->OnExitGame(); });
            PlayerController::sharedController()->sendGameEndCounter(false);
        }
    } else if (result == "Home" && m_pHud != nullptr) {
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

void Snake_PopUpManager::OnKeyButtonPressed() {
    if (m_pPopUp != nullptr) {
        if (!m_bAnimationDone || !me_bIsPopUpCanRemove || m_bSlidingOut) return;
        const int type = m_iType;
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
    if (!m_bAnimationDone) return;
    if (m_pLobby != nullptr) {
        m_pLobby->setEnableUIButtons(false);
        m_pLobby->leaveForHub();
        return;
    }
    if (m_pHud != nullptr) {
        Snake_GameManager::getInstance()->SetGameState(eeGameState_Popup);
        m_pHud->StopGamePlay();
        m_pHud->setEnableUIButtons(false);
        LoadPopUp(Snake_ExitPopUp::kType);
    }
}

void Snake_PopUpManager::PlayGame() {
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInR::create(0.3f, Snake_GameScene::create()));
}

void Snake_PopUpManager::OnLoadButtonPressed() {
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.3f, Snake_MenuScene::create()));
}
