/*
 * Runs one popup at a time through a fixed cycle: LoadPopUp dims the screen and slides the popup
 * in, the popup's close function or the back key picks an outcome, and the slide out ends in
 * UnLoadPopUp. The open, animation-done and sliding-out flags decide which requests count at each
 * stage. Outcomes go to the owner, and the screen type decides whether that means playing on,
 * leaving the game or giving the menu its buttons back.
 */
#include "games/retro/Brick_PopUpManager.h"

#include "base/Globals.h"
#include "common/PopUp.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "games/retro/Retro_Console.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/Brick_WelcomePopUp.h"
#include "popups/PopUpManager.h"
#include "popups/RBrick_ExitPopUp.h"

using namespace engine;

namespace {
using games::bridge;
constexpr int kSlideTag = 1;
}  // namespace

Brick_PopUpManager* Brick_PopUpManager::create(Retro_PopUpOwner* owner, int screenType) {
    auto* host = new Brick_PopUpManager(owner, screenType);
    if (host->init()) {
        host->autorelease();
        return host;
    }
    delete host;
    return nullptr;
}

Brick_PopUpManager::~Brick_PopUpManager() {
    // The popup's slide actions hold callbacks that capture this host, so they are stopped before
    // the host goes away.
    if (m_pPopUp) {
        m_pPopUp->stopAllActions();
        removeChild(m_pPopUp, true);
        m_pPopUp = nullptr;
    }
}

void Brick_PopUpManager::LoadPopUp(int type) {
    // The flag stays set until UnLoadPopUp, so a new popup cannot open while the old one is still
    // sliding out.
    if (m_bPopUpOpen) return;
    // Unknown types are turned away before any state changes; otherwise the open flag would be set
    // with no popup to clear it.
    if (type != kConsoleHelpPopUp && type != kConsoleQuitPopUp) return;
    m_iType = type;
    m_bPopUpOpen = true;
    m_pAlphaBg = Sprite::create("GridWhite.png");
    m_pAlphaBg->setName("ConsoleDim");
    m_pAlphaBg->setOpacity(0);
    m_pAlphaBg->setScaleX(12.f);
    m_pAlphaBg->setScaleY(16.f);
    m_pAlphaBg->setColor(Color3B(47, 52, 56));
    m_pAlphaBg->setPosition(Vec2(384, 512));
    addChild(m_pAlphaBg, 2);
    // The dimmed screen takes every touch the popup's own buttons leave, so
    // nothing under it answers while the popup is up.
    auto* blocker = EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, m_pAlphaBg);

    auto close = [this] { PopUpCallBack(); };
    if (type == kConsoleHelpPopUp) {
        m_pPopUp = new Brick_WelcomePopUp(close);
    } else {
        m_bQuitShown = true;
        m_pPopUp = new RBrick_ExitPopUp(close);
    }
    m_pPopUp->autorelease();
    // The popup starts one 768-unit step left of its resting place at x 384 and later leaves by
    // the same step to the right, at x 1152.
    m_pPopUp->setPosition(Vec2(-384, 512));
    addChild(m_pPopUp, 3);
    // The cast drops the fraction: 230.4 becomes 230 of 255, about nine tenths opaque.
    m_pAlphaBg->runAction(FadeTo::create(0.2f, static_cast<uint8_t>(m_fAlpha)));
    PopUpTransitionAnimation(0);
}

void Brick_PopUpManager::PopUpTransitionAnimation(int transition) {
    if (!m_pPopUp) return;
    // Cleared for both directions. The slide in sets it again through setPopUpAnimationCompleted,
    // the slide out through UnLoadPopUp.
    m_bAnimationDone = false;
    if (transition == 0) {
        // The sequence marks the animation done before it settles a held back press, because
        // OnKeyButtonPressed ignores presses until that flag is set.
        Action* in = Sequence::create(Spawn::create(EaseElasticOut::create(MoveTo::create(0.5f, Vec2(384, 512)), 0.85f),
                                                    CallFunc::create([this] { PlayTransitionSound(); }), nullptr),
                                      CallFunc::create([this] {
                                          setPopUpAnimationCompleted();
                                          m_slideInBack.settled(this, [this] { OnKeyButtonPressed(); });
                                      }),
                                      nullptr);
        in->setTag(kSlideTag);
        m_pPopUp->runAction(in);
        return;
    }
    // The back key sends the popup away without pressing its buttons: once
    // it is leaving, nothing on it may answer again or send it off twice.
    if (m_bSlidingOut) return;
    m_bSlidingOut = true;
    m_slideInBack.drop();
    m_pPopUp->m_bIsButtonPressed = true;
    PopUpManager::disableMenus(m_pPopUp);
    if (m_pAlphaBg) {
        // The 0.3 s wait and 0.2 s fade add up to the 0.5 s slide, so the dim and the popup finish
        // together.
        Action* fade = Sequence::create(DelayTime::create(0.3f), FadeOut::create(0.2f),
                                        CallFunc::create([this] { RemoveAlphaBg(); }), nullptr);
        fade->setTag(kSlideTag);
        m_pAlphaBg->runAction(fade);
    }
    Action* out = Sequence::create(Spawn::create(EaseElasticIn::create(MoveTo::create(0.5f, Vec2(1152, 512)), 0.85f),
                                                 CallFunc::create([this] { PlayTransitionSound(); }), nullptr),
                                   CallFunc::create([this] { UnLoadPopUp(); }), nullptr);
    out->setTag(kSlideTag);
    m_pPopUp->runAction(out);
}

void Brick_PopUpManager::RemoveAlphaBg() {
    if (!m_pAlphaBg) return;
    Sprite* dim = m_pAlphaBg;
    m_pAlphaBg = nullptr;
    // Removed on the next frame: this may run inside the dim's own action.
    dim->stopActionByTag(kSlideTag);
    dim->setVisible(false);
    // Touches are let through from here on, though the hidden sprite stays in the tree until its
    // RemoveSelf action runs.
    getEventDispatcher()->removeEventListenersForTarget(dim);
    dim->runAction(RemoveSelf::create());
}

void Brick_PopUpManager::UnLoadPopUp() {
    if (!m_pPopUp) return;
    m_bPopUpOpen = false;
    PopUp* popup = m_pPopUp;
    // The member is cleared first, so a second call returns at the top. The removal is left to an
    // action because this runs inside the popup's own slide sequence.
    m_pPopUp = nullptr;
    popup->stopAllActions();
    popup->setVisible(false);
    popup->runAction(RemoveSelf::create());
    if (onGameScreen() && m_bQuitShown) m_pOwner->OnPlayOnFromExitPopUp();
    m_iType = 0;
    m_bAnimationDone = true;
    m_bSlidingOut = false;
    m_slideInBack.drop();
}

// Reads the answer from the popup's result name. A name other than "Close" or "Yes", or a "Yes" on
// a menu screen, does nothing and leaves the popup open.
void Brick_PopUpManager::PopUpCallBack() {
    if (!m_pPopUp) return;
    const std::string result = m_pPopUp->m_ResultName;
    if (result == "Close") {
        PopUpTransitionAnimation(1);
        if (onGameScreen()) {
            m_pOwner->OnPlayOnFromExitPopUp();
        } else {
            m_pOwner->SetEnableUIButtons(true);
            m_pOwner->EnableDeviceBack(false);
            bridge()->ShowBanner(1);
        }
    } else if (result == "Yes" && onGameScreen()) {
        // The snake game leaves at once; the brick game's popup slides away
        // under the fade.
        if (m_iScreenType == 2) PopUpTransitionAnimation(1);
        m_pOwner->OnEndFromExitPopUp();
    }
}

void Brick_PopUpManager::OnKeyButtonPressed() {
    // The condition is true only during the slide in: a popup exists, its animation is not done
    // and it is not on its way out.
    if (m_slideInBack.hold(m_pPopUp != nullptr && !m_bAnimationDone && !m_bSlidingOut)) return;
    // During the slide out the press is simply dropped.
    if (!m_bAnimationDone) return;
    if (!m_bPopUpOpen) {
        if (onGameScreen())
            m_pOwner->gotoMainMenu();
        else
            m_pOwner->goBackToHome();
        return;
    }
    if (!me_bIsPopUpCanRemove) return;
    // Back dismisses only the quit question on a game screen, and counts as choosing to play on.
    if (onGameScreen() && m_iType == kConsoleQuitPopUp) {
        PopUpTransitionAnimation(1);
        m_pOwner->OnPlayOnFromExitPopUp();
    }
}
