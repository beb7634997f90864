/*
 * Opens one popup at a time over a word-search screen, closes it and tells the screen's owner what
 * follows. A request goes through LoadPopUp, which builds the popup, dims the screen and slides it
 * in; the popup's button leaves a result name that PopUpCallBack turns into a slide-out and an
 * owner call. UnLoadPopUp ends the cycle: it removes the popup, does the follow-up of the screen
 * type and then serves a request held during the slide-out. The loaded, closing and
 * animation-completed flags are shared by these steps, so a new way of closing has to end in
 * UnLoadPopUp or later requests stay blocked. The back key takes its own route, which leaves no
 * result name.
 */
#include "games/wordsearch/WS_PopUpManager.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "platform/FacebookCustomInterface.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "common/PopUp.h"
#include "common/TimerClass.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_RevivePopUp.h"
#include "games/wordsearch/WS_WelcomePopUp.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

using namespace engine;

namespace {
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
eGameState state() { return GameManager::getInstance()->getGameState(); }
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }

// The types LoadPopUp accepts. A new popup needs its number here as well as a registry entry: type
// 10, for instance, is refused before the registry is even asked.
const int kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 18, 28, 45, 47, 51, 54, 55, 59};

// Results that are at the same time the name of the next popup: PopUpCallBack passes them
// unchanged to the owner through LoadOtherPopUp.
const char* const kForwarded[] = {"DailyBonus", "NotEnoughZandri", "Profile", "FreeZandri", "BuyZandri",
                                  "Credits", "Leaderboard", "Inbox", "Language", "FBRequest_Hints",
                                  "FB_Invite_Frnds", "Get_Hints", "Settings", "MiniRoll"};
}  // namespace

bool WS_PopUpManager::opens(int type) {
    for (int t : kTypes)
        if (t == type) return true;
    return false;
}

// The manager comes back autoreleased, so the caller has to add it to a node or retain it to keep
// it.
WS_PopUpManager* WS_PopUpManager::create(WS_PopUpOwner* owner, int screenType) {
    auto* manager = new WS_PopUpManager(owner, screenType);
    manager->autorelease();
    return manager;
}

WS_PopUpManager::WS_PopUpManager(WS_PopUpOwner* owner, int screenType) : m_pOwner(owner), m_eScreenType(screenType) {
    init();
    setName("WS_PopUpManager");
    wordsearch::breadcrumb("WS_PopUpManager", "Constructor");
}

WS_PopUpManager::~WS_PopUpManager() {
    wordsearch::breadcrumb("WS_PopUpManager", "Destructor");
    if (m_pPopUp != nullptr) m_pPopUp->removeFromParentAndCleanup(true);
    m_pPopUp = nullptr;
}

// Types 15 and 28 are built here and do not receive the value; the others come from the registry.
// Returns null when the type has no entry or the entry no factory. The close callback holds a bare
// pointer to this manager, which is why the destructor takes the popup down with it.
PopUp* WS_PopUpManager::buildPopUp(int type, int value) {
    const std::function<void()> close = [this] { PopUpCallBack(); };
    if (type == 15) return new WS_RevivePopUp(close);
    if (type == 28) return new WS_WelcomePopUp(close);
    const PopUpRegistry::Entry* entry = PopUpRegistry::getInstance()->find(type);
    if (entry == nullptr || !entry->factory) return nullptr;
    PopUpRequest request;
    request.type = type;
    request.value = value;
    request.closeCallback = close;
    return entry->factory(request);
}

// Ends in one of three ways: the popup opens, the request is held until the popup now leaving has
// gone, or it is dropped. There is a single slot for held requests, so if 13 and then 16 arrive
// during one slide-out, 16 is the one that opens.
void WS_PopUpManager::LoadPopUp(int type, int value) {
    if (m_bPopUpLoaded && m_bClosing && opens(type)) {
        m_bHasPending = true;
        m_iPendingType = type;
        m_iPendingValue = value;
        return;
    }
    // The owner hears of a refusal here only when no popup is loaded. With one still up, the
    // request is dropped silently.
    if (m_bPopUpLoaded || !opens(type)) {
        // A dropped request must not leave its screen waiting: the owner
        // goes on as after a close.
        if (!m_bPopUpLoaded && m_pOwner != nullptr) m_pOwner->onPopUpNotOpened(type);
        return;
    }
    PopUp* popup = buildPopUp(type, value);
    // Nothing has been changed up to this point, so a failed build leaves the manager free for the
    // next request.
    if (popup == nullptr) {
        if (m_pOwner != nullptr) m_pOwner->onPopUpNotOpened(type);
        return;
    }
    m_bPopUpLoaded = true;
    // The back key closes a popup without going through PopUpCallBack. Without this reset, a
    // "Replay" from an earlier popup would still be there when type 9 is unloaded and would keep
    // the Quest from going home.
    m_strClosedResult.clear();
    CheckWithUpdateCoinEvent();
    bridge()->HideNativeAds();
    m_ePopUpType = type;
    // Type 8 gets no dim, and the slide-in at the end of this method runs only with one, so it
    // simply appears in place at the origin.
    if (type != 8) AddAlphaBg();
    if (type == 59) {
        popup->m_eGame = 1;
        popup->m_eGameType = 1;
        popup->m_iPopUpValue = value;
    }
    if (type == 8) {
        popup->setPosition(Vec2::ZERO);
    } else {
        // The start lies 768 units left of the resting place at x = 384. The way out ends at 1152,
        // the same distance to the right.
        popup->setPosition(Vec2(-384.f, 512.f));
    }
    if (type != 6 && type != 8 && type != 51) {
        popup->setScaleX(1.05f);
        popup->setScaleY(1.05f * me_fScaleY);
    }
    // The reference from creation is given up here and the parent's takes over, so removing the
    // popup from its parent is enough to free it. A registry factory must therefore return a popup
    // that is not yet autoreleased.
    popup->autorelease();
    addChild(popup, 3);
    m_pPopUp = popup;
    m_opening.prepare(popup, type == 8 ? Vec2::ZERO : Vec2(384.f, 512.f));
    if (m_pAlphaBg != nullptr) Director::prepareToShow(m_pAlphaBg);
    if (m_pAlphaBg != nullptr) {
        m_pAlphaBg->runAction(FadeTo::create(0.2f, static_cast<uint8_t>(m_fAlphaBgOpacity)));
        PopUpTransitionAnimation(0);
    }
}

// The dim starts fully transparent and sits at depth 2, just below the popup at 3. If the picture
// cannot be loaded the pointer stays null, which the code using it checks for.
void WS_PopUpManager::AddAlphaBg() {
    m_pAlphaBg = Sprite::create("particle.png");
    if (m_pAlphaBg == nullptr) return;
    m_pAlphaBg->setName("PopUpDim");
    m_pAlphaBg->setOpacity(0);
    m_pAlphaBg->setScaleX(12.f);
    m_pAlphaBg->setScaleY(16.f);
    m_pAlphaBg->setColor(Color3B(47, 52, 56));
    m_pAlphaBg->setPosition(Vec2(384.f, 512.f));
    addChild(m_pAlphaBg, 2);
}

void WS_PopUpManager::RemoveAlphaBg() {
    if (m_pAlphaBg != nullptr) m_pAlphaBg->removeFromParentAndCleanup(true);
    m_pAlphaBg = nullptr;
}

void WS_PopUpManager::PlayTransitionSound() { wordsearch::playSound("Sound/sfx_transition.mp3"); }

void WS_PopUpManager::clickSound() const { wordsearch::playSound("Sound/sfx_button_click.mp3"); }

// Transition 0 brings the popup in, 1 sends it out, and other values do nothing. The way out ends
// in UnLoadPopUp, so the follow-up of a close comes half a second after the call.
void WS_PopUpManager::PopUpTransitionAnimation(int transition) {
    if (m_pPopUp == nullptr) return;
    PopUp* popup = m_pPopUp;
    if (transition == 0) {
        m_bPopUpAnimationCompleted = false;
        // The first function holds only while this same popup is current and not leaving; the
        // second does the actual slide.
        m_opening.slideInWhenReady(
            this, popup, [this, popup] { return m_pPopUp == popup && !m_bClosing; },
            [this, popup] {
                me_bAds = TimerClass::getInstance()->IsAdsEnabled();
                popup->runAction(Sequence::create(
                    CallFunc::create([popup] { popup->setNativeAdsVisible(me_bAds); }),
                    Spawn::create(EaseElasticOut::create(MoveTo::create(0.5f, Vec2(384.f, 512.f)), 0.85f),
                                  CallFunc::create([this] { PlayTransitionSound(); })),
                    CallFunc::create([this] {
                        // The flag has to be set before the held back press is settled:
                        // OnKeyButtonPressed would otherwise still see the popup sliding in and
                        // hold the press again.
                        setPopUpAnimationCompleted();
                        m_slideInBack.settled(this, [this] { OnKeyButtonPressed(); });
                    })));
            });
    } else if (transition == 1) {
        // The back key sends a popup away without pressing its buttons: once
        // it is leaving, nothing on it may answer or send it off again.
        if (m_bClosing) return;
        // From here until UnLoadPopUp, LoadPopUp holds new requests instead of dropping them.
        m_bClosing = true;
        m_slideInBack.drop();
        popup->m_bIsButtonPressed = true;
        PopUpManager::disableMenus(popup);
        if (m_pAlphaBg != nullptr)
            m_pAlphaBg->runAction(Sequence::create(DelayTime::create(0.3f), FadeOut::create(0.2f),
                                                   CallFunc::create([this] { RemoveAlphaBg(); })));
        // Stops a slide-in that is still running. It would otherwise move the popup against the
        // slide-out and mark the animation as completed at its end.
        popup->stopAllActions();
        popup->runAction(Sequence::create(CallFunc::create([popup] { popup->setNativeAdsVisible(false); }),
                                          Spawn::create(EaseElasticIn::create(MoveTo::create(0.5f, Vec2(1152.f, 512.f)), 0.85f),
                                                        CallFunc::create([this] { PlayTransitionSound(); })),
                                          CallFunc::create([this] { UnLoadPopUp(); })));
    }
}

// Runs after a slide-in and also after an unload, since a popup sent away halfway in has left the
// flag false.
void WS_PopUpManager::setPopUpAnimationCompleted() {
    m_bPopUpAnimationCompleted = true;
    if (m_eScreenType == WS_ScreenType_Quest && m_pOwner != nullptr) m_pOwner->setMenuPopUpStatus(false);
}

// The delayed call is an action on the owner's node, not on this manager. Without an owner or a
// node it is dropped without notice.
void WS_PopUpManager::runOnOwner(float delay, const std::function<void()>& call) {
    Node* node = m_pOwner != nullptr ? m_pOwner->getOwnerNode() : nullptr;
    if (node == nullptr) return;
    Action* action = Sequence::create(DelayTime::create(delay), CallFunc::create(call));
    action->setTag(1);
    node->runAction(action);
}

// The delay counts from the start of the slide-out, which takes 0.5 s. With 0.3 the call comes
// while the popup is still leaving, and a popup requested by it is held; with 0.75 it comes a
// quarter of a second after the unload. On the Multiplayer screen the popup leaves but the call is
// not made.
void WS_PopUpManager::BackToGameWithDelay(float delay, const std::function<void()>& call) {
    PopUpTransitionAnimation(1);
    if (m_eScreenType == WS_ScreenType_Multiplayer) return;
    runOnOwner(delay, call);
}

void WS_PopUpManager::LoadOtherPopUp(const std::string& name) {
    PopUpTransitionAnimation(1);
    if (m_eScreenType == WS_ScreenType_Multiplayer || m_pOwner == nullptr) return;
    m_pOwner->LoadOtherPopUpWithDelay(0.5f, name);
}

// Removes the popup and then does what its type asks for on this screen. The loaded and closing
// flags are cleared before the owner is called, so that the owner, or this method itself, can open
// the next popup right away. A second call finds no popup and does nothing.
void WS_PopUpManager::UnLoadPopUp() {
    if (m_pPopUp == nullptr) return;
    m_opening.cancel(this);
    m_bPopUpLoaded = false;
    m_bClosing = false;
    m_slideInBack.drop();
    m_pPopUp->stopAllActions();
    m_pPopUp->removeFromParentAndCleanup(true);
    m_pPopUp = nullptr;
    // Copied because the member is reset below and a popup opened from here overwrites it, while
    // the type of the closed one is still needed.
    const int type = m_ePopUpType;
    WS_PopUpOwner* owner = m_pOwner;
    if (m_eScreenType == WS_ScreenType_Home) {
        me_strLoaction = "WordSearchHome";
        if (owner != nullptr) owner->setEnableUIButtons(true);
        if (type == 12 || type == 5) me_bIsVideoAds = true;
        // Taken after the popup has been removed, so it is not in the picture. The capture may
        // answer late, hence the lifetime watch: once it has expired, the owner is left alone.
        if (owner != nullptr && owner->IsScreenShotRequired()) {
            owner->setScreenShotRequirementStatus(false);
            Device::captureScreen(
                [owner, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
                    if (!alive.expired()) owner->afterCaptureScreenShot(ok, path);
                },
                "screenshot.png");
        }
        // Reset before the achievement popup is loaded; done afterwards, it would wipe the type
        // that LoadPopUp has just set.
        m_ePopUpType = 0;
        me_bIsPopUpCanRemove = false;
        if (me_bShareAchievement) {
            if (owner != nullptr) owner->setEnableUIButtons(false);
            LoadPopUp(1, 0);
        }
    } else if (m_eScreenType == WS_ScreenType_Quest) {
        me_strLoaction = "WordSearchQuest";
        if (owner != nullptr) owner->setEnableUIButtons(true);
        if (type == 12 || type == 5) me_bIsVideoAds = true;
        if (type == 9) {
            // "Continue" asks for the next puzzle; only the other ways out
            // of the level-complete popup go home, so the scene changes once.
            if (m_strClosedResult != "Replay" && owner != nullptr) owner->backtoMenu();
        } else if (type == 8) {
            // The round is marked as over before the owner loads the next puzzle. Types other than
            // 8 and 9 put the Quest back into play unless the round is already over.
            setState(eGameState_RoundOver);
            if (owner != nullptr) owner->LoadNextPuzzle();
        } else if (state() != eGameState_RoundOver) {
            setState(eGameState_Playing);
        }
        m_ePopUpType = 0;
        me_bIsPopUpCanRemove = false;
    } else if (m_eScreenType == WS_ScreenType_Challenge) {
        me_strLoaction = "WordSearchChallenge";
        m_ePopUpType = 0;
        me_bIsPopUpCanRemove = false;
        // After type 8 the Challenge goes straight on to type 16, with the value 1 if the player
        // is quitting and 0 otherwise. The screenshot follows 0.6 s later.
        if (type == 8) {
            runOnOwner(0.6f, [owner] {
                if (owner != nullptr) owner->CaptureScreenShot();
            });
            LoadPopUp(16, owner != nullptr && owner->isQuitting() ? 1 : 0);
        }
    } else {
        m_ePopUpType = 0;
    }
    setPopUpAnimationCompleted();
    // A popup opened further up in this method, such as type 1 or 16, goes before the held
    // request. The owner is then told that the held one did not open, so that its screen does not
    // wait for it.
    if (m_bHasPending) {
        m_bHasPending = false;
        if (!m_bPopUpLoaded)
            LoadPopUp(m_iPendingType, m_iPendingValue);
        else if (owner != nullptr)
            owner->onPopUpNotOpened(m_iPendingType);
    }
}

// Sorts the popup's result by screen type. A result with no branch for the current screen changes
// nothing beyond being recorded, and the Multiplayer screen matches none of the branches.
void WS_PopUpManager::PopUpCallBack() {
    if (m_pPopUp == nullptr) return;
    const std::string result = m_pPopUp->m_ResultName;
    m_strClosedResult = result;
    WS_PopUpOwner* owner = m_pOwner;
    if (owner == nullptr) return;
    const int type = m_ePopUpType;
    const bool home = m_eScreenType == WS_ScreenType_Home;
    const bool quest = m_eScreenType == WS_ScreenType_Quest;
    const bool challenge = m_eScreenType == WS_ScreenType_Challenge;
    if (result == "Close") {
        if (home) {
            if (type == 4 && !owner->IsTouchOn()) owner->setTouchOnStatus(true);
            owner->UpdateMenuData();
            PopUpTransitionAnimation(1);
        } else if (quest) {
            if (type == 8) {
                m_bPopUpAnimationCompleted = true;
                // Type 8 leaves without a slide. The unload runs as an action, not directly,
                // because this method is called by the popup itself, which must not be removed
                // while its own code is running.
                m_pPopUp->runAction(CallFunc::create([this] { UnLoadPopUp(); }));
            } else {
                owner->UpdateGameData();
                PopUpTransitionAnimation(1);
            }
        } else if (challenge) {
            closeChallenge();
        }
        return;
    }
    if (result == "Okay") {
        if (home) BackToGameWithDelay(0.5f, [owner] { owner->CheckForTuotrial(); });
        return;
    }
    if (result == "Home") {
        if (quest) owner->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        if (challenge) BackToGameWithDelay(0.5f, [owner] { owner->OnBackButtonPressed(); });
        return;
    }
    if (result == "Replay") {
        if (quest) BackToGameWithDelay(0.5f, [owner] { owner->OnWordCompleted(); });
        if (challenge) {
            PlayerController* player = PlayerController::sharedController();
            // A replay on the Challenge costs 25 coins: with 24 the player gets the message and
            // the offer instead, with 25 the balance goes down to 0. The coins are taken before
            // the replay is scheduled.
            if (player->getCoinCount() < 25) {
                m_pPopUp->m_bIsButtonPressed = true;
                bridge()->ShowToastMessage(
                    LanguageTranslator::getInstance()->getTranslatorStringWithTag("NotEnoughZandri"));
                LoadOtherPopUp("OverNotenoughZandri");
            } else {
                player->addCoins(-25, CoinRewardType(10), eGame_WordSearch);
                BackToGameWithDelay(0.3f, [owner] { owner->OnWordCompleted(); });
            }
        }
        return;
    }
    for (const char* name : kForwarded) {
        if (result == name) {
            if (home || quest || challenge) LoadOtherPopUp(name);
            return;
        }
    }
    if (result == "Revive") {
        if (challenge) {
            // The popup offers the coin revive only to a player who holds
            // its price; a balance that fell since is not charged.
            PlayerController* player = PlayerController::sharedController();
            if (player->getCoinCount() < 25) {
                LoadOtherPopUp("OverNotenoughZandri");
                return;
            }
            player->addCoins(-25, CoinRewardType(11), eGame_None);
            LoadOtherPopUp("Revive");
        }
        return;
    }
    if (result == "Video") {
        if (challenge) LoadOtherPopUp("Video");
        return;
    }
    if (result == "Yes") {
        if (quest) owner->UnloadPopUpAndGoBackToMainMenu(0.5f, true, false);
        if (challenge) {
            PopUpTransitionAnimation(1);
            // Unlike the other delayed calls, this one runs on the manager itself, so it depends
            // on the manager staying in the scene for that half second.
            runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([owner] { owner->OnGameOver(); })));
        }
        return;
    }
}

// The "Close" result on the Challenge. The type decides whether the game resumes, ends or is left,
// and types without a case of their own leave the screen.
void WS_PopUpManager::closeChallenge() {
    WS_PopUpOwner* owner = m_pOwner;
    const int type = m_ePopUpType;
    // Has to come before the switch: during play type 13 resumes the game when closed, but once
    // the round is over there is nothing to resume and the player goes back.
    if (state() == eGameState_RoundOver && type == 13) {
        BackToGameWithDelay(0.5f, [owner] { owner->OnBackButtonPressed(); });
        return;
    }
    switch (type) {
        case 2: case 4: case 5: case 12: case 13:
            owner->UpdateCoins();
            BackToGameWithDelay(0.75f, [owner] { owner->OpenShutterAndStartGame(); });
            break;
        case 6:
            owner->UpdateHints();
            BackToGameWithDelay(0.5f, [owner] { owner->onCloseFromHintPopUp(); });
            break;
        case 45: case 54: case 55:
            BackToGameWithDelay(0.5f, [owner] { owner->onNoFromExitPopUp(); });
            break;
        case 51:
            owner->UpdateHints();
            BackToGameWithDelay(0.5f, [owner] { owner->OpenShutterAndStartGame(); });
            break;
        // Closing the revive popup without a revive ends the game.
        case 15:
            BackToGameWithDelay(0.5f, [owner] { owner->OnGameOver(); });
            break;
        case 8:
            m_bPopUpAnimationCompleted = true;
            m_pPopUp->runAction(CallFunc::create([this] { UnLoadPopUp(); }));
            break;
        default:
            BackToGameWithDelay(0.5f, [owner] { owner->OnBackButtonPressed(); });
            break;
    }
}

// Whether the back key may close the popup. UnLoadPopUp clears the removal flag on Home, Quest and
// Challenge, so it has to be set again for the next popup before the key works on it.
bool WS_PopUpManager::ready() const {
    return m_bPopUpAnimationCompleted && !me_bIsMiniRollStart && me_bIsPopUpCanRemove;
}

// The back key, also called again for a press held during a slide-in. The checks run from general
// to special: presses that must wait, then popups already leaving, then the rules of the screen
// and game state. The share flag is cleared even when the press has no other effect.
void WS_PopUpManager::OnKeyButtonPressed() {
    UserDefault::getInstance()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    WS_PopUpOwner* owner = m_pOwner;
    if (owner == nullptr) return;
    const int type = m_pPopUp != nullptr ? m_ePopUpType : 0;
    const bool social = type == 54 || type == 55;
    // In play the key is the HUD's own way out, as is the Challenge's
    // not-enough-coins offer after the round: those act at once.
    const bool inPlay = m_eScreenType != WS_ScreenType_Home && state() == eGameState_Playing;
    const bool actsAtOnce =
        inPlay || (m_eScreenType == WS_ScreenType_Challenge && state() == eGameState_RoundOver && type == 13);
    // A press during the slide-in is held and settled when the popup has arrived, unless it is one
    // of those that act at once.
    const bool slidingIn = m_pPopUp != nullptr && !m_bPopUpAnimationCompleted && !m_bClosing;
    if (!actsAtOnce && m_slideInBack.hold(slidingIn)) return;
    // A popup on its way out has had its answer; the screen's own key acts
    // in play (a request then waits for the unload).
    if (m_pPopUp != nullptr && m_bClosing && !inPlay) return;
    if (m_eScreenType == WS_ScreenType_Home) {
        if (m_pPopUp == nullptr) {
            if (!m_bPopUpAnimationCompleted || me_bIsMiniRollStart) return;
            clickSound();
            owner->setEnableUIButtons(false);
            if (Scene* hub = PopUpManager::newHubScene())
                Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
            return;
        }
        if (!ready()) return;
        if (social) {
            owner->UpdateMenuData();
            FacebookCustomInterface::getInstance()->setCallBackToNull();
            m_bClosed = true;
        } else {
            clickSound();
            owner->UpdateMenuData();
        }
        PopUpTransitionAnimation(1);
        return;
    }
    if (m_eScreenType == WS_ScreenType_Quest) {
        const eGameState s = state();
        if (s == eGameState_Playing) {
            owner->OnBackButtonPressed();
        } else if (s == eGameState_Paused) {
            if (m_pPopUp == nullptr || !ready()) return;
            owner->UpdateGameData();
            if (social) {
                FacebookCustomInterface::getInstance()->setCallBackToNull();
                m_bClosed = true;
            }
            PopUpTransitionAnimation(1);
        } else {
            // After the round the key moves a waiting Quest on when no popup is up. Type 8 cannot
            // be closed by it.
            if (m_pPopUp == nullptr) {
                if (owner->IsContinue()) owner->OnAnswerWordAnimationCompleted();
            } else if (type != 8 && ready()) {
                owner->UpdateGameData();
                PopUpTransitionAnimation(1);
            }
        }
        return;
    }
    if (m_eScreenType == WS_ScreenType_Challenge) {
        const eGameState s = state();
        if (s == eGameState_Playing) {
            owner->onButtonBack();
        } else if (s == eGameState_Paused) {
            if (m_pPopUp == nullptr || !ready()) return;
            if (social) {
                FacebookCustomInterface::getInstance()->setCallBackToNull();
                m_bClosed = true;
                PopUpTransitionAnimation(1);
            } else {
                BackToGameWithDelay(0.3f, [owner] { owner->OpenShutterAndStartGame(); });
            }
        } else if (m_pPopUp != nullptr) {
            // Type 13 skips the ready check, in line with acting at once above. A repeated press
            // does not schedule the way back twice, because the check for a leaving popup has
            // already returned.
            if (type == 13 || (type == 16 && ready()))
                BackToGameWithDelay(0.5f, [owner] { owner->OnBackButtonPressed(); });
        }
    }
}

// Returns true where the touch is to be claimed: under any popup on Home, but on the Challenge
// only for the listed types.
bool WS_PopUpManager::OnTouchBegan(const Vec2& /*point*/) {
    if (m_pPopUp == nullptr) return false;
    if (m_eScreenType == WS_ScreenType_Home) return true;
    if (m_eScreenType == WS_ScreenType_Challenge) {
        const int t = m_ePopUpType;
        return t == 2 || t == 5 || t == 6 || t == 12 || t == 13 || t == 16;
    }
    return false;
}

void WS_PopUpManager::CheckOptionForEarnCoins() {
    CheckWithUpdateCoinEvent();
    // The game is paused before the offer opens. In the playing state the back key would go to the
    // owner and not to the popup.
    setGamePlayAndEnableButtons(false);
    LoadPopUp(13, 0);
}

void WS_PopUpManager::CheckWithUpdateCoinEvent() {
    if (m_pOwner != nullptr && m_eScreenType != WS_ScreenType_Multiplayer) m_pOwner->CreateUpdateCoinEvent();
}

// Home has no round to pause, so only its buttons and native ads are switched. Elsewhere the game
// state changes too, and on Multiplayer that is the only change.
void WS_PopUpManager::setGamePlayAndEnableButtons(bool enable) {
    if (m_pOwner == nullptr) return;
    if (m_eScreenType == WS_ScreenType_Home) {
        m_pOwner->setEnableUIButtons(enable);
        m_pOwner->setEnableNativeAds(enable);
        return;
    }
    setState(enable ? eGameState_Playing : eGameState_Paused);
    if (m_eScreenType != WS_ScreenType_Multiplayer) m_pOwner->setEnableUIButtons(enable);
}
