/*
 * Takes one popup from a type number to its removal. LoadPopUp builds it, dims the screen and
 * parks it to the left; PopUpTransitionAnimation slides it in once m_opening lets it, and later
 * slides it out, ending in UnLoadPopUp, which clears the state and calls onUnloaded. m_pPopUp,
 * m_bAnimationDone and m_bSlidingOut together tell the stage the popup is in, and the back key is
 * judged by them.
 */
#include "games/shared_board/BoardPopUpHost.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/PopUp.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "games/shared_word/ModeCommon.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

using engine::Vec2;

namespace {
// Both slides carry this tag, so the slide out can stop a slide in that is still running.
constexpr int kSlideTag = 1;
// Where a popup slides in to.
const Vec2 kRestingPlace(384.f, 512.f);
}  // namespace

BoardPopUpHost::BoardPopUpHost(const Look& look, std::initializer_list<int> economyTypes)
    : m_look(look), m_economyTypes(economyTypes) {
    init();
    setName(look.name);
}

BoardPopUpHost::~BoardPopUpHost() {
    // The popup's actions capture this host, so they are stopped first. onUnloaded is not called,
    // because the subclass's part is already destroyed here.
    if (m_pPopUp != nullptr) {
        m_pPopUp->stopAllActions();
        m_pPopUp->removeFromParentAndCleanup(true);
        m_pPopUp = nullptr;
    }
}

int BoardPopUpHost::economyTypeNamed(const std::string& name) {
    if (name == "FreeZandri") return 5;
    if (name == "MiniRoll") return 12;
    if (name == "BuyZandri") return 2;
    if (name == "NotEnoughZandri") return 13;
    return 0;
}

void BoardPopUpHost::LoadEconomyPopUpNamed(const std::string& name, const std::function<void()>& beforeOpen) {
    const int type = economyTypeNamed(name);
    // Checked before beforeOpen runs: for an unknown name no popup follows, so neither onUnloaded
    // nor onNothingOpened would come to undo what beforeOpen did.
    if (type == 0) return;
    if (beforeOpen) beforeOpen();
    LoadPopUp(type);
}

PopUp* BoardPopUpHost::createPopUp(int type) {
    auto close = [this]() { PopUpCallBack(); };
    // The game's own popup wins over a shared one of the same type. A shared type must also be in
    // m_economyTypes, even if the registry knows it.
    if (PopUp* own = createOwnPopUp(type, close)) return own;
    if (std::find(m_economyTypes.begin(), m_economyTypes.end(), type) == m_economyTypes.end()) return nullptr;
    const PopUpRegistry::Entry* entry = PopUpRegistry::getInstance()->find(type);
    if (entry == nullptr) return nullptr;
    PopUpRequest request;
    request.type = type;
    request.closeCallback = close;
    return entry->factory(request);
}

void BoardPopUpHost::LoadPopUp(int type) {
    // A request made while a popup is up is dropped without any callback.
    if (m_pPopUp != nullptr) return;
    PopUp* popup = createPopUp(type);
    if (popup == nullptr) {
        // Nothing has been changed yet: there is no dim and m_iType still holds 0.
        onNothingOpened(type);
        return;
    }
    m_iType = type;
    m_pDim = engine::Sprite::create("particle.png");
    if (m_pDim != nullptr) {
        m_pDim->setName(m_look.dimName);
        m_pDim->setOpacity(0);
        m_pDim->setScaleX(12.f);
        // The dim grows on tall screens but never shrinks: with me_fScaleY 1.25 the scale is 20,
        // with 0.8 it stays 16.
        m_pDim->setScaleY(16.f * std::max(1.f, me_fScaleY));
        m_pDim->setColor(engine::Color3B(47, 52, 56));
        m_pDim->setPosition(Vec2(384.f, engine::Director::getInstance()->getWinSize().height / 2.f));
        addChild(m_pDim, 2);
        m_pDim->runAction(engine::FadeTo::create(0.2f, 230));
    }
    m_pPopUp = popup;
    m_pPopUp->autorelease();
    // The popup starts 768 left of its resting place; the slide out ends 768 to the right of it,
    // at 1152.
    m_pPopUp->setPosition(Vec2(-384.f, 512.f));
    m_pPopUp->setScaleX(m_look.popupScale);
    m_pPopUp->setScaleY(m_look.popupScale * me_fScaleY);
    addChild(m_pPopUp, 3);
    m_opening.prepare(m_pPopUp, kRestingPlace);
    if (m_pDim != nullptr) engine::Director::prepareToShow(m_pDim);
    PopUpTransitionAnimation(0);
}

void BoardPopUpHost::PopUpTransitionAnimation(int transition) {
    if (m_pPopUp == nullptr) return;
    PopUp* popup = m_pPopUp;
    // False during either slide; it turns true when the popup comes to rest or is unloaded.
    m_bAnimationDone = false;
    if (transition == 0) {
        onSlideIn();
        // The popup may be closed or replaced while its pictures are readied, so the slide starts
        // only if this one is still up and not leaving.
        m_opening.slideInWhenReady(
            this, popup, [this, popup]() { return m_pPopUp == popup && !m_bSlidingOut; },
            [this, popup]() {
                auto* in = engine::Sequence::create(
                    engine::CallFunc::create([popup]() { popup->setNativeAdsVisible(me_bAds); }),
                    engine::Spawn::create(engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, kRestingPlace), 0.85f),
                                          engine::CallFunc::create([this]() { PlayTransitionSound(); }), nullptr),
                    engine::CallFunc::create([this]() {
                        // The flag is set before a held back press is answered, so onBackKey finds
                        // the popup at rest.
                        setPopUpAnimationCompleted();
                        m_slideInBack.settled(this, [this]() { onBackKey(); });
                    }),
                    nullptr);
                in->setTag(kSlideTag);
                popup->runAction(in);
            });
        return;
    }
    // A second close while the popup is leaving is ignored, so the slide out and its unload are
    // not started twice.
    if (m_bSlidingOut) return;
    m_bSlidingOut = true;
    m_slideInBack.drop();
    // The back key sends a popup away without pressing its buttons: once it
    // is leaving, none of them may answer (play, quit, report) after all.
    popup->m_bIsButtonPressed = true;
    PopUpManager::disableMenus(popup);
    if (m_pDim != nullptr) {
        engine::Sprite* dim = m_pDim;
        // The wait of 0.3 and the fade of 0.2 end together with the 0.5 slide out.
        dim->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeTo::create(0.2f, 0),
                                                engine::CallFunc::create([this, dim]() {
                                                    if (m_pDim == dim) RemoveAlphaBg();
                                                }),
                                                nullptr));
    }
    // A slide in still under way would pull against the slide out, and its last step would mark
    // the animation as done.
    popup->stopAllActionsByTag(kSlideTag);
    auto* out = engine::Sequence::create(
        engine::CallFunc::create([popup]() { popup->setNativeAdsVisible(false); }),
        engine::Spawn::create(engine::EaseElasticIn::create(engine::MoveTo::create(0.5f, Vec2(1152.f, 512.f)), 0.85f),
                              engine::CallFunc::create([this]() { PlayTransitionSound(); }), nullptr),
        engine::CallFunc::create([this]() { UnLoadPopUp(); }), nullptr);
    out->setTag(kSlideTag);
    popup->runAction(out);
}

void BoardPopUpHost::RemoveAlphaBg() {
    if (m_pDim == nullptr) return;
    m_pDim->removeFromParentAndCleanup(true);
    m_pDim = nullptr;
}

void BoardPopUpHost::UnLoadPopUp() {
    if (m_pPopUp == nullptr) return;
    m_opening.cancel(this);
    PopUp* popup = m_pPopUp;
    // The members are reset before onUnloaded, so that call may open the next popup; LoadPopUp
    // would otherwise return at its first check. The type is copied first because onUnloaded still
    // needs it.
    m_pPopUp = nullptr;
    const int type = m_iType;
    m_iType = 0;
    m_bSlidingOut = false;
    m_bAnimationDone = true;
    m_slideInBack.drop();
    popup->stopAllActions();
    popup->removeFromParentAndCleanup(true);
    RemoveAlphaBg();
    onUnloaded(type);
}

void BoardPopUpHost::OnKeyButtonPressed() {
    // The condition holds only while a popup is opening. With none up, or one at rest or leaving,
    // the press goes on to onBackKey.
    if (m_slideInBack.hold(m_pPopUp != nullptr && !m_bAnimationDone && !m_bSlidingOut)) return;
    onBackKey();
}

void BoardPopUpHost::PlayTransitionSound() { games::playSound("Sound/sfx_transition.mp3"); }

void BoardPopUpHost::afterDelay(engine::Node* owner, float delay, const std::function<void()>& step) {
    if (owner == nullptr) return;
    auto* later = engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step), nullptr);
    // kSlideTag is 1 as well, so a step placed on the popup itself is stopped when the popup
    // starts to slide out.
    later->setTag(1);
    owner->runAction(later);
}
