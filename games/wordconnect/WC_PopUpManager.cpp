/*
 * Turns the answers of popups into actions on the screen that owns them: Lobby, Quest, Challenge
 * or Multiplayer. A popup leaves a result name, PopUpCallBack matches it and either closes the
 * popup, hands a follow-up name to the screen or schedules a call on it. Once the popup is gone,
 * onPopUpUnloaded gives the screen its buttons or its running state back. The back key takes a
 * separate path through OnKeyButtonPressed. m_sLastResult links the two halves, carrying the
 * answer from the callback to the unloading.
 */
#include "games/wordconnect/WC_PopUpManager.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/PopUp.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_HudLayer.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_MultiplayerHud.h"
#include "games/wordconnect/WC_RevivePopUp.h"
#include "games/wordconnect/WC_RushHudLayer.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "popups/ZD_SkipPopUp.h"
#include "stats/AchievementManager.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

eGameState roundState() { return GameManager::getInstance()->getGameState(); }
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }

// The names every screen hands on to its owner as a follow-up popup.
bool isFollowUp(const std::string& name) {
    // The match is exact, including case. "Revive" and "OverNotenoughZandri" are not listed
    // because PopUpCallBack passes them on itself after looking at the coins.
    static const char* const kNames[] = {"FreeZandri", "BuyZandri", "NotEnoughZandri", "Credits", "Leaderboard",
                                         "Inbox",      "FBRequest_Hints", "FB_Invite_Frnds", "Get_Hints", "Settings",
                                         "MiniRoll",   "Video",     "MorePuzzle"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

// The popups of the word-connect screens. The other games' own popups (word
// hunt's side menu and level-up, the daily quiz's exit, ...) have numbers in
// the same numbering and open nothing here.
constexpr int kWordConnectPopUpTypes[] = {2,  3,  5,  6,  9,  12, 13, 15, 16, 17, 18,
                                          23, 45, 47, 49, 50, 51, 53, 54, 55, 59};

}  // namespace

// Searches the list above, so 13 and 15 are accepted while 14, which is not in it, is refused.
bool WC_PopUpManager::opensType(int type) const {
    for (int listed : kWordConnectPopUpTypes) {
        if (listed == type) return true;
    }
    return false;
}

WC_PopUpManager* WC_PopUpManager::create(Node* owner, WC_ScreenType screen) {
    auto* manager = new WC_PopUpManager(owner, screen);
    // The new manager is only held by the autorelease pool, so the caller has to add it to a
    // parent or retain it before the pool drains.
    manager->autorelease();
    return manager;
}

// The core manager gets no owner of its own: every owner call of a word-
// connect screen goes through this class.
WC_PopUpManager::WC_PopUpManager(Node* owner, WC_ScreenType screen)
    : PopUpManager(owner, eScreenType_None), m_eScreen(screen), m_pOwner(owner) {
    setName("WC_PopUpManager");
    wordconnect::breadcrumb("WC_PopUpManager", "Constructor");
    // A cast gives null when the owner is not of that class. Later code tests these pointers,
    // often without looking at m_eScreen, so the screen value and the owner's class have to agree.
    m_pLobby = dynamic_cast<WC_MenuLayer*>(owner);
    m_pQuest = dynamic_cast<WC_HudLayer*>(owner);
    m_pChallenge = dynamic_cast<WC_RushHudLayer*>(owner);
    m_pMatch = dynamic_cast<WC_MultiplayerHud*>(owner);
}

WC_PopUpManager::~WC_PopUpManager() { wordconnect::breadcrumb("WC_PopUpManager", "Destructor"); }

PopUp* WC_PopUpManager::buildPopUp(const PopUpRequest& request,
                                   const std::function<PopUp*(const PopUpRequest&)>& factory) {
    // Popup 15 is built here so that the Challenge gets its own revive offer, wired to the
    // request's close callback; the rest go to the given factory.
    if (request.type == 15) return new WC_RevivePopUp(request.closeCallback);
    return factory(request);
}

// Takes the same path as a popup that has closed, so a Quest also goes back to playing here unless
// its round is over.
void WC_PopUpManager::reportNotOpened(int type) {
    // The screen turned its buttons off for this popup: it gets them back.
    onPopUpUnloaded(type);
}

// Restores the screen after a popup has gone. me_bIsPopUpCanRemove is dropped on every screen, and
// closable() then refuses the back key until it is set again. The coin offers, 5 and 12, also
// switch video ads back on, but only in the Lobby and the Quest.
void WC_PopUpManager::onPopUpUnloaded(int type) {
    const bool coinOffer = type == 12 || type == 5;
    switch (m_eScreen) {
    case WC_Screen_Lobby:
        me_strLoaction = "WordConnectHome";
        if (m_pLobby) m_pLobby->setEnableUIButtons(true);
        if (coinOffer) me_bIsVideoAds = true;
        me_bIsPopUpCanRemove = false;
        break;
    case WC_Screen_Quest:
        me_strLoaction = "WordConnectQuest";
        if (m_pQuest) m_pQuest->setEnableUIButtons(true);
        if (coinOffer) me_bIsVideoAds = true;
        me_bIsPopUpCanRemove = false;
        // Popup 9 leads out to the menu, so the round must not be set running again. A round that
        // is already over also keeps its state.
        if (type == 9) {
            if (m_pQuest) m_pQuest->backtoMenu();
        } else if (roundState() != eGameState_RoundOver) {
            setState(eGameState_Playing);
        }
        break;
    case WC_Screen_Challenge:
        me_strLoaction = "WordConnectChallenge";
        me_bIsPopUpCanRemove = false;
        // Only a hint popup that was answered with "Close" resumes the game here; one left through
        // a follow-up name does not, since another popup is on its way.
        if (type == 6 && m_sLastResult == "Close" && m_pChallenge) {
            WC_RushHudLayer* hud = m_pChallenge;
            hud->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([hud] { hud->resumeTheGame(); })));
        }
        if (m_pChallenge) m_pChallenge->onPopUpGone(type);
        break;
    case WC_Screen_Multiplayer:
        me_bIsPopUpCanRemove = false;
        if (m_pMatch) m_pMatch->setEnableUIButtons(true);
        break;
    }
    // Cleared only after the switch has read it, so a popup that goes without an answer does not
    // inherit an earlier "Close".
    m_sLastResult.clear();
}

// Does nothing on the Multiplayer screen or without an owner, so BackToGameWithDelay there only
// slides the popup out and its call is dropped.
void WC_PopUpManager::later(float delay, const std::function<void()>& call) {
    if (m_eScreen == WC_Screen_Multiplayer || m_pOwner == nullptr) return;
    // Run as an action of tag 1 on the owner, which a Challenge's game over
    // stops.
    Action* action = m_pOwner->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(call)));
    // runAction returns the action it started, which lets the tag be set afterwards.
    action->setTag(1);
}

// The delay counts from this call and not from the end of the slide, so it has to be long enough
// for the popup to leave.
void WC_PopUpManager::BackToGameWithDelay(float delay, const std::function<void()>& call) {
    slideOut();
    later(delay, call);
}

// The next popup is opened by the screen, not here. A Multiplayer owner matches none of the three
// pointers, so there the popup just closes.
void WC_PopUpManager::LoadOtherPopUp(const std::string& name) {
    slideOut();
    const float delay = 0.5f;
    if (m_pLobby) m_pLobby->LoadOtherPopUpWithDelay(delay, name);
    if (m_pQuest) m_pQuest->LoadOtherPopUpWithDelay(delay, name);
    if (m_pChallenge) m_pChallenge->LoadOtherPopUpWithDelay(delay, name);
}

// The Lobby has no round, so only its buttons and native ads change. Quest and Challenge switch
// both the game state and the buttons, and Multiplayer only the state.
void WC_PopUpManager::setGamePlayAndEnableButtons(bool enable) {
    switch (m_eScreen) {
    case WC_Screen_Lobby:
        if (m_pLobby) {
            m_pLobby->setEnableUIButtons(enable);
            m_pLobby->setEnableNativeAds(enable);
        }
        break;
    case WC_Screen_Quest:
    case WC_Screen_Challenge:
        setState(enable ? eGameState_Playing : eGameState_Paused);
        if (m_pQuest) m_pQuest->setEnableUIButtons(enable);
        if (m_pChallenge) m_pChallenge->setEnableUIButtons(enable);
        break;
    case WC_Screen_Multiplayer:
        setState(enable ? eGameState_Playing : eGameState_Paused);
        break;
    }
}

void WC_PopUpManager::CheckOptionForEarnCoins() {
    // The screen is stopped before the popup is loaded; in the Quest, onPopUpUnloaded later gives
    // back the buttons and the playing state.
    setGamePlayAndEnableButtons(false);
    LoadPopUp(13, 0);
}

void WC_PopUpManager::closeOnChallenge() {
    // The callbacks below capture this pointer and not the manager, so they don't need the manager
    // to be alive when they fire.
    WC_RushHudLayer* hud = m_pChallenge;
    if (hud == nullptr) {
        slideOut();
        return;
    }
    const int type = getPopUpType();
    // This test has to stand before the next one, which also lists 13. With the round over, 13
    // leaves the Challenge; during a round it refreshes the coins and reopens the shutter after
    // 0.75 s.
    if (roundState() == eGameState_RoundOver && type == 13) {
        BackToGameWithDelay(0.5f, [hud] { hud->OnBackButtonPressed(); });
    } else if (type == 2 || type == 5 || type == 12 || type == 13) {
        hud->UpdateCoins();
        BackToGameWithDelay(0.75f, [hud] { hud->OpenShutterAndStartGame(); });
    } else if (type == 6) {
        hud->UpdateHints();
        BackToGameWithDelay(0.5f, [hud] { hud->onCloseFromHintPopUp(); });
    } else if (type == 15) {
        BackToGameWithDelay(0.5f, [hud] { hud->OnGameOver(); });
    } else if (type == 45 || type == 54 || type == 55) {
        BackToGameWithDelay(0.5f, [hud] { hud->onNoFromExitPopUp(); });
    } else if (type == 49 || type == 50 || type == 51) {
        hud->UpdateHints();
        BackToGameWithDelay(0.5f, [hud] { hud->OpenShutterAndStartGame(); });
    } else {
        // Types not named above, such as 16, leave the Challenge.
        BackToGameWithDelay(0.5f, [hud] { hud->OnBackButtonPressed(); });
    }
}

// Result names are tested one after another and each handled one returns, so an unknown name does
// nothing and leaves the popup open.
void WC_PopUpManager::PopUpCallBack() {
    PopUp* popup = getPopUp();
    // A press that arrives while the popup is closing is ignored; otherwise a second "Revive"
    // could take another 25 coins.
    if (popup == nullptr || IsPopUpClosing()) return;
    const std::string result = popup->m_ResultName;
    // Kept for onPopUpUnloaded, which runs when the popup itself may no longer be there to ask.
    m_sLastResult = result;
    if (result == "Close") {
        switch (m_eScreen) {
        case WC_Screen_Lobby:
            if (m_pLobby) m_pLobby->UpdateMenuData();
            slideOut();
            break;
        case WC_Screen_Quest:
            slideOut();
            break;
        case WC_Screen_Challenge:
            closeOnChallenge();
            break;
        case WC_Screen_Multiplayer:
            setPopUpAnimationCompleted();
            slideOut();
            break;
        }
        return;
    }
    if (isFollowUp(result)) {
        if (m_eScreen == WC_Screen_Multiplayer) {
            slideOut();
        } else {
            LoadOtherPopUp(result);
        }
        return;
    }
    if (result == "Revive") {
        // The offer checked the balance; the coins are taken once, here,
        // and only while the wallet still holds them.
        if (PlayerController::sharedController()->getCoinCount() >= 25) {
            PlayerController::sharedController()->addCoins(-25, COIN_USED_FOR_REVIVE, eGame_None);
            LoadOtherPopUp("Revive");
        } else {
            games::toast("NotEnoughZandri");
            if (m_pChallenge) {
                WC_RushHudLayer* hud = m_pChallenge;
                BackToGameWithDelay(0.5f, [hud] { hud->OnGameOver(); });
            } else {
                slideOut();
            }
        }
        return;
    }
    if (result == "Home") {
        if (m_pQuest) m_pQuest->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        if (m_pChallenge) {
            WC_RushHudLayer* hud = m_pChallenge;
            BackToGameWithDelay(0.5f, [hud] { hud->OnBackButtonPressed(); });
        }
        return;
    }
    if (result == "Replay") {
        if (m_pQuest) {
            WC_HudLayer* hud = m_pQuest;
            BackToGameWithDelay(0.5f, [hud] { hud->OnWordCompleted(); });
        }
        if (m_pChallenge) {
            WC_RushHudLayer* hud = m_pChallenge;
            // The balance is only checked here and nothing is deducted. With 24 coins the screen
            // is asked for the coin popup instead of a new word. The Quest replays without this
            // check.
            if (PlayerController::sharedController()->getCoinCount() >= 25) {
                BackToGameWithDelay(0.3f, [hud] { hud->OnWordCompleted(); });
            } else {
                popup->m_bIsButtonPressed = false;
                games::toast("NotEnoughZandri");
                LoadOtherPopUp("OverNotenoughZandri");
            }
        }
        return;
    }
    if (result == "SavedGames") {
        if (m_pLobby) {
            m_pLobby->UpdateMenuData();
            slideOut();
        }
        if (m_pQuest) m_pQuest->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
        return;
    }
    if (result == "AskHelp") {
        // Counted when the button is pressed, whether or not the sharing that follows is carried
        // out.
        AchievementManager::getInstance()->OnAchievementUpdate("AskCount", 1);
        AchievementManager::getInstance()->CheckAllAchievementsComplete();
        slideOut();
        games::bridge()->ShareScreenShot(2, me_ScreenshotPath);
        return;
    }
    if (result == "SigIn") {
        slideOut();
        return;
    }
    if (result == "Skip") {
        slideOut();
        if (m_pQuest) {
            // The skip popup answers "Skip" once it has been paid: that skips
            // the level. Any other popup's "Skip" offers the skip popup.
            WC_HudLayer* hud = m_pQuest;
            // The type and the charge are read now and captured by value, because the popup may be
            // gone when the callback fires. This counts on slideOut leaving the current popup in
            // place while it slides.
            const bool paid = getPopUpType() == 23;
            // What the player chose to pay in the skip offer, charged when
            // the level is passed over.
            auto* offer = dynamic_cast<ZD_SkipPopUp*>(getPopUp());
            // The cast gives null for any other popup, which makes the charge 0. It reaches
            // skipLevel only when the answer came from popup 23.
            const int charge = offer != nullptr ? offer->charge() : 0;
            runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([hud, paid, charge] {
                                           if (paid) {
                                               hud->skipLevel(charge);
                                           } else {
                                               hud->OnSkipLevelButtonPressed();
                                           }
                                       })));
        }
        return;
    }
    if (result == "Yes") {
        switch (m_eScreen) {
        case WC_Screen_Lobby:
            // Confirming in the Lobby ends the application, while on the other screens it only
            // leaves the game or ends the round.
            Director::getInstance()->end();
            break;
        case WC_Screen_Quest:
            if (m_pQuest) m_pQuest->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
            break;
        case WC_Screen_Challenge: {
            slideOut();
            // This delay runs on the manager and without tag 1, so stopping the owner's tagged
            // actions does not cancel it, unlike a call made through BackToGameWithDelay.
            WC_RushHudLayer* hud = m_pChallenge;
            if (hud)
                runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([hud] { hud->OnGameOver(); })));
            break;
        }
        case WC_Screen_Multiplayer:
            if (m_pMatch) m_pMatch->UnloadPopUpAndGoBackToMainMenu(0.5f, true);
            break;
        }
        return;
    }
    if (result == "Continue" && m_pQuest) {
        m_pQuest->LoadNextPuzzle();
        setPopUpAnimationCompleted();
        // The removal is left to an action on the popup, so that the popup is not unloaded while
        // this function is still working with it. It goes without a slide, as the next puzzle is
        // already loaded.
        popup->runAction(CallFunc::create([this] {
            RemoveAlphaBg();
            UnLoadPopUp();
        }));
    }
}

// For the back key: the popup's animation flag must be up, no mini roll may be running, and the
// popup must have been marked as removable.
bool WC_PopUpManager::closable() const { return IsPopUpAnimation() && !me_bIsMiniRollStart && me_bIsPopUpCanRemove; }

void WC_PopUpManager::OnKeyButtonPressed() {
    UserDefault::getInstance()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    const bool hasPopUp = getPopUp() != nullptr && getPopUpType() != 0;
    const eGameState state = roundState();
    // The Challenge's not-enough-coins offer after the round goes at once.
    const bool actsAtOnce = m_eScreen == WC_Screen_Challenge && state == eGameState_RoundOver && getPopUpType() == 13;
    // When actsAtOnce is true the hold-back is not even called, so the key works during the slide
    // as well.
    if (!actsAtOnce && holdBackWhileSliding()) return;
    switch (m_eScreen) {
    case WC_Screen_Lobby:
        if (!hasPopUp) {
            // Without a popup the key leaves for the hub scene, but not while a mini roll is
            // running.
            if (!IsPopUpAnimation() || me_bIsMiniRollStart) return;
            wordconnect::playSound("Sound/sfx_button_click.mp3");
            // Buttons go off before the scene change, so nothing else can be started from them
            // during the 0.3 s transition.
            if (m_pLobby) m_pLobby->setEnableUIButtons(false);
            if (Scene* hub = PopUpManager::newHubScene())
                Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
        } else if (closable()) {
            wordconnect::playSound("Sound/sfx_button_click.mp3");
            if (m_pLobby) m_pLobby->UpdateMenuData();
            slideOut();
        }
        return;
    case WC_Screen_Quest:
        if (state == eGameState_Playing && !hasPopUp) {
            if (m_pQuest) m_pQuest->OnBackButtonPressed();
        } else if (hasPopUp && closable()) {
            // No result is stored here. Play resumes through onPopUpUnloaded once the popup has
            // gone.
            slideOut();
        }
        return;
    case WC_Screen_Challenge: {
        WC_RushHudLayer* hud = m_pChallenge;
        if (hud == nullptr) return;
        // The key acts on three pairings: playing without a popup, paused with a closable one, and
        // round over with 13 or 16. Any other mix, such as playing with a popup up, is ignored.
        if (state == eGameState_Playing && !hasPopUp) {
            hud->onButtonBack();
        } else if (state == eGameState_Paused && hasPopUp && closable()) {
            BackToGameWithDelay(0.3f, [hud] { hud->startGame(); });
        } else if (state == eGameState_RoundOver && hasPopUp &&
                   (getPopUpType() == 13 || (getPopUpType() == 16 && closable()))) {
            // Popup 13 gets here without the closable() test, in line with actsAtOnce above; 16
            // has to pass it.
            BackToGameWithDelay(0.5f, [hud] { hud->OnBackButtonPressed(); });
        }
        return;
    }
    case WC_Screen_Multiplayer:
        // The back key neither closes a popup nor leaves a running match.
        return;
    }
}
