#include "games/ludo/NLD_PopupManager.h"

#include "common/AdsPrioritywrapper.h"
#include "common/GameManager.h"
#include "common/Globals.h"
#include "common/PopUp.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "games/StandInMenuScenes.h"
#include "games/ludo/ChoosePlayerPopUp.h"
#include "games/ludo/NLD_MenuScene.h"
#include "games/ludo/NLD_Sound.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpRegistry.h"

namespace ludo {

using engine::Vec2;

namespace {
constexpr int kSlideTag = 1;
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
}  // namespace

NLD_PopupManager::NLD_PopupManager(NLD_MenuLayer* owner) : m_owner(owner) {
    init();
    setName("NLD_PopupManager");
}

NLD_PopupManager::~NLD_PopupManager() {
    if (m_popup) {
        m_popup->stopAllActions();
        m_popup->removeFromParentAndCleanup(true);
        m_popup = nullptr;
    }
}

PopUp* NLD_PopupManager::createPopUp(int type) {
    auto callback = [this]() { PopUpCallBack(); };
    if (type == ChoosePlayerPopUp::kType) {
        return new ChoosePlayerPopUp(callback);
    }
    // The lobby opens only the shared economy popups besides its own.
    if (type != 2 && type != 5 && type != 12 && type != 13) {
        return nullptr;
    }
    const PopUpRegistry::Entry* entry = PopUpRegistry::getInstance()->find(type);
    if (!entry) {
        return nullptr;
    }
    PopUpRequest request;
    request.type = type;
    request.closeCallback = callback;
    return entry->factory(request);
}

void NLD_PopupManager::LoadPopUp(int type) {
    if (m_loading) {
        return;
    }
    m_type = type;
    m_loading = true;
    PopUp* popup = createPopUp(type);
    if (!popup) {
        // Nothing opens: the lobby must not wait for a close that never comes.
        m_loading = false;
        m_type = 0;
        m_owner->setEnableUIButton(true);
        return;
    }
    m_dim = engine::Sprite::create("particle.png");
    m_dim->setOpacity(0);
    m_dim->setScaleX(12.f);
    m_dim->setScaleY(16.f);
    m_dim->setColor(engine::Color3B(47, 52, 56));
    m_dim->setPosition(Vec2(384.f, 512.f));
    addChild(m_dim, 2);
    m_popup = popup;
    m_popup->setPosition(Vec2(-384.f, 512.f));
    m_popup->setScaleX(1.05f);
    m_popup->setScaleY(1.05f * me_fScaleY);
    m_popup->autorelease();
    addChild(m_popup, 3);
    m_dim->runAction(engine::FadeTo::create(0.2f, static_cast<uint8_t>(m_dimOpacity)));
    PopUpTransitionAnimation(0);
}

void NLD_PopupManager::PopUpTransitionAnimation(int transition) {
    if (!m_popup) {
        return;
    }
    PopUp* popup = m_popup;
    m_animationDone = false;
    if (transition == 0) {
        GameManager::getInstance()->SetGameState(eGameState_Paused);
        auto* seq = engine::Sequence::create(
            engine::CallFunc::create([popup]() { popup->setNativeAdsVisible(me_bAds); }),
            engine::Spawn::create(
                engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, Vec2(384.f, 512.f)), 0.85f),
                engine::CallFunc::create([this]() { PlayTransitionSound(); }), nullptr),
            engine::CallFunc::create([this]() { setPopUpAnimationCompleted(); }), nullptr);
        seq->setTag(kSlideTag);
        popup->runAction(seq);
        return;
    }
    if (m_slidingOut) {
        return;
    }
    m_slidingOut = true;
    if (m_dim) {
        engine::Sprite* dim = m_dim;
        auto* fade = engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeTo::create(0.2f, 0),
                                              engine::CallFunc::create([this, dim]() {
                                                  if (m_dim == dim) RemoveAlphaBg();
                                              }),
                                              nullptr);
        fade->setTag(kSlideTag);
        dim->runAction(fade);
    }
    popup->stopAllActionsByTag(kSlideTag);
    auto* seq = engine::Sequence::create(
        engine::CallFunc::create([popup]() { popup->setNativeAdsVisible(false); }),
        engine::Spawn::create(
            engine::EaseElasticIn::create(engine::MoveTo::create(0.5f, Vec2(1152.f, 512.f)), 0.85f),
            engine::CallFunc::create([this]() { PlayTransitionSound(); }), nullptr),
        engine::CallFunc::create([this]() {
            UnLoadPopUp();
            GameManager::getInstance()->SetGameState(eGameState_Playing);
        }),
        nullptr);
    seq->setTag(kSlideTag);
    popup->runAction(seq);
}

void NLD_PopupManager::PopUpCallBack() {
    if (!m_popup) {
        return;
    }
    const std::string result = m_popup->m_ResultName;
    if (result == "Close") {
        PopUpTransitionAnimation(1);
        bridge()->HideNativeAds();
        AdsPrioritywrapper::getInstance()->ShowBanner();
    } else if (result == "MiniRoll" || result == "FreeZandri" || result == "BuyZandri") {
        LoadOtherPopUp(result);
    } else if (result == "Play") {
        PopUpTransitionAnimation(1);
        NLD_MenuLayer* owner = m_owner;
        owner->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                  engine::CallFunc::create([owner]() { owner->StartGamePlay(); }),
                                                  nullptr));
    }
}

void NLD_PopupManager::UnLoadPopUp() {
    if (!m_popup) {
        return;
    }
    m_loading = false;
    m_slidingOut = false;
    PopUp* popup = m_popup;
    m_popup = nullptr;
    popup->stopAllActions();
    popup->removeFromParentAndCleanup(true);
    me_strLoaction = "LudoHome";
    m_owner->setEnableUIButton(true);
    m_type = 0;
    m_animationDone = true;
}

void NLD_PopupManager::LoadOtherPopUp(const std::string& name) {
    PopUpTransitionAnimation(1);
    m_owner->LoadOtherPopUpWithDelay(0.5f, name);
}

void NLD_PopupManager::RemoveAlphaBg() {
    if (!m_dim) {
        return;
    }
    m_dim->removeFromParentAndCleanup(true);
    m_dim = nullptr;
}

void NLD_PopupManager::PlayTransitionSound() { playEffect("Sound/sfx_transition.mp3"); }
void NLD_PopupManager::setPopUpAnimationCompleted() { m_animationDone = true; }
void NLD_PopupManager::setGamePlayAndEnableButtons(bool enable) { m_owner->setEnableUIButton(enable); }

void NLD_PopupManager::CheckOptionForEarnCoins() {
    setGamePlayAndEnableButtons(false);
    LoadPopUp(13);
}

void NLD_PopupManager::OnKeyButtonPressed() {
    if (m_type != 0) {
        if (m_animationDone && me_bIsPopUpCanRemove) {
            bridge()->HideNativeAds();
            AdsPrioritywrapper::getInstance()->ShowBanner();
            PopUpTransitionAnimation(1);
            m_owner->setEnableUIButton(true);
        }
        return;
    }
    if (!m_animationDone) {
        return;
    }
    engine::Scene* hub = StandInMenuScene::newHubScene();
    if (!hub) {
        return;
    }
    m_owner->setEnableUIButton(false);
    m_owner->leave(engine::TransitionSlideInL::create(0.3f, hub));
}

}  // namespace ludo
