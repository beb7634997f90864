/*
 * Shows the quiz's popups one at a time over the screen that owns it, and turns the result a popup
 * reports into that screen's next step. LoadPopUp builds a popup from its type number, dims the
 * screen and slides it in; the popup's close callback leads to PopUpCallBack, which acts on the
 * result name, and the out transition ends in UnLoadPopUp, which removes the popup and gives the
 * screen its buttons back. m_bIsLocked covers the time from load to unload and m_bClosing the
 * slide out, so a second load or a second answer is ignored. The back key has its own path through
 * OnKeyButtonPressed, and a press made during a slide-in waits until the popup has settled.
 */
#include "games/quiz/QZ_PopUpManager.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/PopUp.h"
#include "common/TimerClass.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_MenuLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_RevivePopUp.h"
#include "games/quiz/QZ_WelcomePopUp.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "popups/ZD_RgameCompletePopUp.h"
#include "stats/AchievementManager.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
const Vec2 kCentre(384.f, 512.f);

// The types the quiz's screens can show.
bool served(int type) {
    // LoadPopUp refuses a type that is not listed here, even one that build could make, so a new
    // popup needs its number in this list too.
    static const int kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 18,
                                 41, 45, 47, 49, 50, 51, 53, 54, 55, 59};
    for (int t : kTypes)
        if (t == type) return true;
    return false;
}

// Results that name another popup or screen to open and are passed on unchanged. The match is
// exact and case-sensitive; a result that is neither listed here nor handled in PopUpCallBack does
// nothing and the popup stays up.
bool forwarded(const std::string& name) {
    static const char* const kNames[] = {"Get_Hints", "DailyBonus", "Profile", "FreeZandri", "NotEnoughZandri",
                                         "BuyZandri", "Credits", "Leaderboard", "Inbox", "Language",
                                         "FBRequest_Hints", "FB_Invite_Frnds", "Settings", "MiniRoll", "Video",
                                         "MorePuzzle"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

// Popups whose closing on the HUD refreshes the hints and reopens the shutter. The back key in
// keyForHud treats only 49, 50 and 51 that way.
bool hintOffer(int type) {
    return type == 45 || type == 49 || type == 50 || type == 51 || type == 54 || type == 55;
}
}  // namespace

QZ_PopUpManager::QZ_PopUpManager(Node* owner, int screenType) : m_eScreenType(screenType) {
    init();
    setName("QZ_PopUpManager");
    breadcrumb("QZ_PopUpManager", "Constructor");
    // A cast that fails leaves the pointer null. Later methods choose their behaviour by which of
    // these pointers is set, so an owner that doesn't match its screen type gets none of the
    // screen calls.
    if (screenType == QZ_eScreenType_Menu) m_pMenuLayer = dynamic_cast<QZ_MenuLayer*>(owner);
    if (screenType == QZ_eScreenType_ChallengeHud) m_pHudLayer = dynamic_cast<QZ_HudLayer*>(owner);
    if (screenType == QZ_eScreenType_MultiplayerHud) m_pMultiplayerHud = dynamic_cast<QZ_MultiplayerHud*>(owner);
}

QZ_PopUpManager::~QZ_PopUpManager() {
    breadcrumb("QZ_PopUpManager", "Destructor");
    if (m_pPopUp != nullptr) {
        m_pPopUp->removeFromParentAndCleanup(true);
        m_pPopUp = nullptr;
    }
}

// Makes the popup without showing it and reports through the two flags how LoadPopUp should place
// it. The three types tested first bypass the registry, so a registry entry for one of them would
// not be used here. Returns null when the registry has no entry for the type.
PopUp* QZ_PopUpManager::build(int type, bool& levelUp, bool& ownScale) {
    // The popup calls this when it is answered; it captures the manager, which therefore has to
    // outlive the popup.
    std::function<void()> close = [this]() { PopUpCallBack(); };
    levelUp = false;
    ownScale = false;
    if (type == POPUP_REVIVE) return new QZ_RevivePopUp(close);
    if (type == 41) return new QZ_WelcomePopUp(close);
    // The play HUD has reported the run's end when it asks for its result.
    if (type == 16) return new ZD_RgameCompletePopUp(close, true);
    const PopUpRegistry::Entry* entry = PopUpRegistry::getInstance()->find(type);
    if (entry == nullptr) return nullptr;
    const PopUpPlacement placement = gameManagerPlacement(type, entry->placement);
    levelUp = placement == PopUpPlacement::LevelUp;
    ownScale = placement == PopUpPlacement::Unscaled;
    PopUpRequest request;
    request.type = type;
    request.closeCallback = close;
    return entry->factory(request);
}

void QZ_PopUpManager::LoadPopUp(int type) {
    if (m_bIsLocked || !served(type)) {
        // When a popup is already up the request is dropped silently: the pause belongs to that
        // popup and must last until it closes. Only an unserved type gives the screen its play
        // back.
        if (!m_bIsLocked) notOpened();
        return;
    }
    bool levelUp = false, ownScale = false;
    PopUp* popup = build(type, levelUp, ownScale);
    if (popup == nullptr) {
        notOpened();
        return;
    }
    // Locked only after the build has succeeded, so a type that could not be made doesn't block
    // the next one.
    m_bIsLocked = true;
    CheckWithUpdateCoinEvent();
    bridge()->HideNativeAds();
    m_ePopUpType = type;
    // A level-up popup gets no dim and no slide: it is placed at the origin and is there at once.
    if (!levelUp) {
        m_pAlphaBg = picture("particle.png");
        m_pAlphaBg->setName("PopUpDimBackground");
        m_pAlphaBg->setOpacity(0);
        m_pAlphaBg->setScaleX(12.f);
        m_pAlphaBg->setScaleY(16.f);
        m_pAlphaBg->setColor(Color3B(47, 52, 56));
        m_pAlphaBg->setPosition(kCentre);
        addChild(m_pAlphaBg, 2);
    }
    m_pPopUp = popup;
    if (levelUp) {
        popup->setPosition(Vec2::ZERO);
    } else {
        // Starts one 768-wide screen to the left of the centre, 384 - 768 = -384, and slides in to
        // 384. The way out ends as far to the right, at 1152.
        popup->setPosition(Vec2(-384.f, 512.f));
        if (!ownScale) {
            popup->setScaleX(1.05f);
            popup->setScaleY(1.05f * me_fScaleY);
        }
    }
    // Gives up the reference from its creation; addChild takes its own, so removing the popup from
    // its parent later is enough to free it.
    popup->autorelease();
    addChild(popup, 3);
    if (m_pAlphaBg != nullptr && !levelUp) {
        m_pAlphaBg->runAction(FadeTo::create(0.2f, static_cast<uint8_t>(m_fAlphaBgOpacity)));
        PopUpTransitionAnimation(QZ_PopUpTransition_In);
    }
}

void QZ_PopUpManager::notOpened() {
    // The screen paused itself for this popup: with no popup coming, it gets
    // its play and its buttons back at once rather than waiting for a close.
    if (m_pHudLayer != nullptr) {
        // A finished round must stay finished: the call would set the state back to playing.
        if (game()->getGameState() != eGameState_RoundOver) setGamePlayAndEnableButtons(true);
    } else if (m_pMenuLayer != nullptr) {
        m_pMenuLayer->setTouchOnStatus(true);
        m_pMenuLayer->callBackFromTutor();
    }
}

void QZ_PopUpManager::PopUpTransitionAnimation(int transition) {
    PopUp* popup = m_pPopUp;
    if (popup == nullptr) return;
    if (transition == QZ_PopUpTransition_In) {
        m_bPopUpAnimationCompleted = false;
        me_bAds = TimerClass::getInstance()->IsAdsEnabled();
        PopUpManager::slidePopUpIn(popup, kCentre, me_bAds, [this]() { PlayTransitionSound(); },
                                   [this]() {
                                       setPopUpAnimationCompleted();
                                       // Hands on a back press held during the slide. The
                                       // completed flag has to be set first, or OnKeyButtonPressed
                                       // would still see a popup sliding in and hold the press
                                       // again.
                                       m_slideInBack.settled(this, [this]() { OnKeyButtonPressed(); });
                                   });
        return;
    }
    // A second request to close would start another exit sequence on the same popup.
    if (m_bClosing) return;
    m_bClosing = true;
    // A back press still held from the slide-in is forgotten, as the popup is already leaving.
    m_slideInBack.drop();
    // Together with the disabled menus this keeps the popup from taking another tap on its way
    // out.
    popup->m_bIsButtonPressed = true;
    PopUpManager::disableMenus(popup);
    if (Sprite* bg = m_pAlphaBg) {
        PopUpManager::fadeOutDim(bg, [this, bg]() {
            // The fade may end after this dim has been replaced by a later popup's; the comparison
            // keeps it from removing the new one.
            if (m_pAlphaBg == bg) RemoveAlphaBg();
        });
    }
    // Runs on the popup itself: native ads are hidden first so they don't stay behind, then it
    // moves for 0.5 s with the sound, and the unload comes last because it removes the node
    // running the sequence.
    popup->runAction(Sequence::create(
        CallFunc::create([popup]() { popup->setNativeAdsVisible(false); }),
        Spawn::create(EaseElasticIn::create(MoveTo::create(0.5f, Vec2(1152.f, 512.f)), 0.85f),
                      CallFunc::create([this]() { PlayTransitionSound(); }), nullptr),
        CallFunc::create([this]() { UnLoadPopUp(); }), nullptr));
}

void QZ_PopUpManager::RemoveAlphaBg() {
    // Both the end of the fade and UnLoadPopUp come here, so whichever is second finds nothing to
    // do.
    if (m_pAlphaBg == nullptr) return;
    m_pAlphaBg->removeFromParentAndCleanup(true);
    m_pAlphaBg = nullptr;
}

void QZ_PopUpManager::PlayTransitionSound() { playSound("Sound/sfx_transition.mp3"); }

void QZ_PopUpManager::setPopUpAnimationCompleted() {
    m_bPopUpAnimationCompleted = true;
    if (m_pHudLayer != nullptr) m_pHudLayer->setMenuPopUpStatus(false);
}

void QZ_PopUpManager::UnLoadPopUp() {
    if (m_pPopUp == nullptr) return;
    // The lock, the closing flag and the popup pointer are cleared before the screen is told
    // anything, because the branches below may call LoadPopUp, which refuses while locked.
    m_bIsLocked = false;
    m_bClosing = false;
    m_slideInBack.drop();
    PopUp* popup = m_pPopUp;
    m_pPopUp = nullptr;
    popup->stopAllActions();
    popup->removeFromParentAndCleanup(true);
    RemoveAlphaBg();
    // Copied because m_ePopUpType is reset or replaced by a following load while the type is still
    // being tested.
    const int type = m_ePopUpType;
    if (m_pHudLayer != nullptr) {
        me_strLoaction = "QuizChallenge";
        m_pHudLayer->setEnableUIButtons(true);
        if (type == 5 || type == 12) me_bIsVideoAds = true;
        // Level-up leads straight on to the result popup, 16. The screenshot follows 0.3 s later
        // as an action on the HUD and captures only the HUD, not this manager.
        if (type == POPUP_LEVEL_UP) {
            m_ePopUpType = 0;
            me_bIsPopUpCanRemove = false;
            QZ_HudLayer* hud = m_pHudLayer;
            hud->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([hud]() { hud->CaptureScreenShot(); }),
                                            nullptr));
            LoadPopUp(16);
        } else if (type != POPUP_REVIVE) {
            // Other popups resume play unless the round is over. Revive is left out: its state
            // depends on what follows, either onReviveFailed or the revive passed on to the HUD.
            if (game()->getGameState() != eGameState_RoundOver) game()->SetGameState(eGameState_Playing);
        }
    } else if (m_pMenuLayer != nullptr) {
        me_strLoaction = "QuizHome";
        m_pMenuLayer->setEnableUIButtons(true);
        if (type == 5 || type == 12) me_bIsVideoAds = true;
        if (m_pMenuLayer->IsScreenShotRequired()) {
            // Cleared before the capture starts, so one request gives one screenshot.
            m_pMenuLayer->setScreenShotRequirementStatus(false);
            QZ_MenuLayer* menu = m_pMenuLayer;
            Device::captureScreen(
                [menu, alive = m_Lifetime.watch()](bool ok, const std::string& path) {
                    // The capture may finish after this manager is gone; its expired lifetime then
                    // tells the callback not to touch the menu.
                    if (!alive.expired()) menu->afterCaptureScreenShot(ok, path);
                },
                "screenshot.png");
        }
        m_ePopUpType = 0;
        me_bIsPopUpCanRemove = false;
        if (me_bShareAchievement) {
            // The buttons were enabled above and go off again, since the share popup, type 1,
            // opens right away.
            m_pMenuLayer->setEnableUIButtons(false);
            LoadPopUp(1);
        }
    }
    setPopUpAnimationCompleted();
}

// The popup on screen has to leave first, because the lock it holds makes LoadPopUp refuse
// another. The 0.5 s delay matches the length of the slide out.
void QZ_PopUpManager::LoadOtherPopUp(const std::string& name) {
    slideOut();
    if (m_pHudLayer != nullptr) m_pHudLayer->LoadOtherPopUpWithDelay(0.5f, name);
    if (m_pMenuLayer != nullptr) m_pMenuLayer->LoadOtherPopUpWithDelay(0.5f, name);
}

// The call runs on the HUD after the delay, whether or not the popup has finished leaving: with
// 0.2 s it comes before the end of the 0.5 s slide. Without a HUD the popup still closes but the
// call is dropped.
void QZ_PopUpManager::BackToGameWithDelay(float delay, const std::function<void()>& call) {
    slideOut();
    if (m_pHudLayer == nullptr) return;
    auto* seq = Sequence::create(DelayTime::create(delay), CallFunc::create(call), nullptr);
    seq->setTag(1);
    m_pHudLayer->runAction(seq);
}

void QZ_PopUpManager::CheckWithUpdateCoinEvent() {
    if (m_pHudLayer != nullptr) m_pHudLayer->CreateUpdateCoinEvent();
    if (m_pMenuLayer != nullptr) m_pMenuLayer->CreateUpdateCoinEvent();
}

void QZ_PopUpManager::CheckOptionForEarnCoins() {
    CheckWithUpdateCoinEvent();
    // Paused before the load: if the popup can't be opened, notOpened undoes the pause, which
    // would be lost if the pause came after it.
    setGamePlayAndEnableButtons(false);
    LoadPopUp(13);
}

void QZ_PopUpManager::setGamePlayAndEnableButtons(bool enable) {
    if (m_pHudLayer != nullptr) {
        game()->SetGameState(enable ? eGameState_Playing : eGameState_Paused);
        m_pHudLayer->setEnableUIButtons(enable);
    } else if (m_pMenuLayer != nullptr) {
        m_pMenuLayer->setEnableUIButtons(enable);
        m_pMenuLayer->setEnableNativeAds(enable);
    }
}

// Costs 25 coins. With 24 the popup stays up and its button flag is cleared so the player can
// choose again; with exactly 25 the balance goes to 0 and the revive is passed on to the screen.
void QZ_PopUpManager::payRevive() {
    PlayerController* wallet = PlayerController::sharedController();
    if (wallet->getCoinCount() < 25) {
        if (m_pPopUp != nullptr) m_pPopUp->m_bIsButtonPressed = false;
        toast("NotEnoughZandri");
        return;
    }
    wallet->addCoins(-25, COIN_USED_FOR_REVIVE, eGame_None);
    LoadOtherPopUp("Revive");
}

void QZ_PopUpManager::closeForHud(int type) {
    QZ_HudLayer* hud = m_pHudLayer;
    // After a change of language the HUD is left for the main menu, rather than the popup just
    // closing over the running game.
    if (type == 7 && hud->IsOtherLanguageSelected()) {
        bridge()->UpdateNotificationText();
        hud->UnloadPopUpAndGoBackToMainMenu(0.5f, false);
    } else if (type == POPUP_LEVEL_UP) {
        // This popup had no slide-in to mark it as completed, so that is done here, and it is
        // unloaded directly without a slide out.
        m_bPopUpAnimationCompleted = true;
        UnLoadPopUp();
    } else if (type == POPUP_REVIVE) {
        // Closing the revive offer means declining it, so the run is reported as failed once the
        // popup has left.
        BackToGameWithDelay(0.5f, [hud]() { hud->onReviveFailed(); });
    } else if (hintOffer(type)) {
        hud->UpdateHints();
        BackToGameWithDelay(0.5f, [hud]() { hud->OpenTheShutter(); });
    } else {
        hud->UpdateGameData();
        slideOut();
    }
}

void QZ_PopUpManager::PopUpCallBack() {
    // A popup already sliding out has been answered; a second result from it is ignored.
    if (m_pPopUp == nullptr || m_bClosing) return;
    // Taken as a copy, since the level-up branch removes the popup before this method returns.
    const std::string result = m_pPopUp->m_ResultName;
    const int type = m_ePopUpType;
    if (result == "Close") {
        if (m_pHudLayer != nullptr) {
            closeForHud(type);
        } else if (m_pMenuLayer != nullptr) {
            if (type == 4 && !m_pMenuLayer->IsTouchOn()) m_pMenuLayer->setTouchOnStatus(true);
            m_pMenuLayer->callBackFromTutor();
            m_pMenuLayer->UpdateMenuData();
            // For the welcome popup, 41, the menu gets its callbacks but no slide out is started
            // here.
            if (type != 41) slideOut();
        }
    } else if (result == "Home" || result == "SavedGames") {
        if (m_pHudLayer != nullptr) {
            m_pHudLayer->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (m_pMenuLayer != nullptr && result == "SavedGames") {
            m_pMenuLayer->setTouchOnStatus(true);
            m_pMenuLayer->UpdateMenuData();
            slideOut();
        }
    } else if (result == "Replay") {
        if (m_pHudLayer != nullptr) {
            m_pHudLayer->EnableBack(false);
            QZ_HudLayer* hud = m_pHudLayer;
            // A delay of 0 starts the next word while the popup is still sliding out.
            BackToGameWithDelay(0.f, [hud]() { hud->OnWordCompleted(); });
        }
    } else if (result == "Revive") {
        payRevive();
    } else if (result == "Yes") {
        if (m_pHudLayer != nullptr) {
            slideOut();
            QZ_HudLayer* hud = m_pHudLayer;
            // Leaving the run waits 0.5 s, the length of the slide out.
            runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([hud]() { hud->quitRun(); }),
                                       nullptr));
        } else if (m_pMenuLayer != nullptr) {
            // Achievements are told of the quit before the director ends the application.
            AchievementManager::getInstance()->OnApplicationQuit();
            Director::getInstance()->end();
        }
    } else if (result == "SigIn") {
        slideOut();
    } else if (result == "AskHelp") {
        AchievementManager::getInstance()->OnAchievementUpdate("AskCount", 1);
        AchievementManager::getInstance()->CheckAllAchievementsComplete();
        slideOut();
        bridge()->ShareScreenShot(2, me_ScreenshotPath);
    } else if (forwarded(result)) {
        LoadOtherPopUp(result);
    }
}

// The back key may close a popup when its slide has ended, no mini roll is running and the popup
// has allowed its removal.
bool QZ_PopUpManager::settledIdleRemovable() const {
    return m_bPopUpAnimationCompleted && !me_bIsMiniRollStart && me_bIsPopUpCanRemove;
}

void QZ_PopUpManager::keyForMenu() {
    const int t = m_ePopUpType;
    // No popup is up, so the key belongs to the menu itself. The buttons go off first, so no tap
    // comes in while the menu handles the key.
    if (t == 0) {
        if (!m_bPopUpAnimationCompleted || me_bIsMiniRollStart) return;
        playSound("Sound/sfx_button_click.mp3");
        m_pMenuLayer->setEnableUIButtons(false);
        m_pMenuLayer->OnBackButtonPressed();
        return;
    }
    if (!settledIdleRemovable()) return;
    if (t == 54 || t == 55) {
        m_pMenuLayer->UpdateMenuData();
        // These two types use the Facebook interface, whose callback is dropped before the popup
        // goes away.
        FacebookCustomInterface::getInstance()->setCallBackToNull();
        m_bClosed = true;
    } else {
        playSound("Sound/sfx_button_click.mp3");
        m_pMenuLayer->UpdateMenuData();
    }
    slideOut();
}

// What the key does depends first on the game state: in play it goes to the HUD, in a pause it
// closes or leaves the popup, and after the round it continues or leaves. A branch here that
// ignores the slide-in must also be listed in hudKeyActsAtOnce.
void QZ_PopUpManager::keyForHud() {
    QZ_HudLayer* hud = m_pHudLayer;
    const int t = m_ePopUpType;
    const eGameState s = game()->getGameState();
    if (s == eGameState_Playing) {
        hud->OnBackButtonPressed();
    } else if (s == eGameState_Paused) {
        if (m_pPopUp == nullptr) return;
        if (t == 49 || t == 50 || t == 51) {
            hud->UpdateHints();
            BackToGameWithDelay(0.2f, [hud]() { hud->OpenTheShutter(); });
        } else if (t == 16 || (t == 7 && hud->IsOtherLanguageSelected())) {
            // The result popup and a changed language lead to the main menu, not back to the
            // paused game.
            if (settled() && me_bIsPopUpCanRemove) hud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (settledIdleRemovable()) {
            if (t == 54 || t == 55) {
                FacebookCustomInterface::getInstance()->setCallBackToNull();
                m_bClosed = true;
            }
            hud->UpdateGameData();
            slideOut();
        }
    } else {
        if (m_pPopUp == nullptr || t == 0) {
            // With no popup up after the round, the key does the same as a tap and continues if
            // the HUD is waiting for that.
            if (hud->IsContinue()) hud->OnAnswerWordAnimationCompleted();
        } else if (t == 8) {
        } else if (t == 7) {
            if (settled() && me_bIsPopUpCanRemove) hud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (t == 16) {
            // The main menu follows in either case; only the refresh and the slide out depend on
            // the popup being ready to close.
            if (settledIdleRemovable()) {
                hud->UpdateGameData();
                slideOut();
            }
            hud->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        } else if (settledIdleRemovable()) {
            hud->UpdateGameData();
            slideOut();
        }
    }
}

// Tells which presses keyForHud answers without waiting for the slide-in. Type 16 acts at once
// after the round but is held while the game is paused, where keyForHud wants it settled.
bool QZ_PopUpManager::hudKeyActsAtOnce() const {
    const int t = m_ePopUpType;
    switch (game()->getGameState()) {
        case eGameState_Playing: return true;
        case eGameState_Paused: return t == 49 || t == 50 || t == 51;
        case eGameState_RoundOver: return t == 16;
    }
    return false;
}

void QZ_PopUpManager::OnKeyButtonPressed() {
    store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    const bool slidingIn = m_pPopUp != nullptr && !m_bPopUpAnimationCompleted && !m_bClosing;
    const bool actsAtOnce = m_pHudLayer != nullptr && hudKeyActsAtOnce();
    // A press during the slide-in is held and comes back through this method once the popup has
    // settled, instead of being lost or closing it halfway.
    if (!actsAtOnce && m_slideInBack.hold(slidingIn)) return;
    // A popup on its way out has had its answer; only the HUD's own key in
    // play still acts.
    if (m_pPopUp != nullptr && m_bClosing && !(m_pHudLayer != nullptr && game()->getGameState() == eGameState_Playing))
        return;
    if (m_pMenuLayer != nullptr) keyForMenu();
    if (m_pHudLayer != nullptr) keyForHud();
}

// Returning true claims the touch. On the HUD that happens with no popup up, where a tap also
// continues a finished round; on the menu it happens while a popup type is set, which keeps the
// tap from going further.
bool QZ_PopUpManager::OnTouchBegan(const Vec2&) {
    if (m_pHudLayer != nullptr) {
        if (m_pPopUp == nullptr && m_ePopUpType == 0) {
            if (m_pHudLayer->IsContinue()) m_pHudLayer->OnAnswerWordAnimationCompleted();
            return true;
        }
        return false;
    }
    if (m_pMenuLayer != nullptr) return m_ePopUpType != 0;
    return false;
}
