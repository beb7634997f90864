#include "games/quilo/Quilo_PopUpManager.h"

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/PopUp.h"
#include "engine/base/Director.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_HudLayer.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpRegistry.h"

using namespace engine;
using namespace games;

namespace {

eScreenType sharedScreenType(Quilo_eScreenType screen) {
    switch (screen) {
        case Quilo_eScreenType_Menu: return eScreenType_Menu;
        case Quilo_eScreenType_Hud: return eScreenType_QuestHud;
        case Quilo_eScreenType_RushHud: return eScreenType_ChallengeHud;
        case Quilo_eScreenType_MultiplayerHud: return eScreenType_MultiplayerHud;
    }
    return eScreenType_None;
}

// The results that name the popup to show next; the owner's name table
// says which.
bool isFollowUp(const std::string& name) {
    static const char* const kNames[] = {"DailyBonus", "Profile", "FreeZandri", "NotEnoughZandri", "BuyZandri",
                                         "Credits",    "Leaderboard", "Inbox", "Language",       "FBRequest_Hints",
                                         "FB_Invite_Frnds", "Get_Hints", "Settings", "MiniRoll",  "Video",
                                         "MorePuzzle"};
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

// The popups a Quilo screen opens. Word hunt's own popups (its game
// complete, its side menu, its hint offers) have numbers in the same
// numbering and open nothing here.
constexpr int kQuiloPopUpTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  12, 13, 14, 15, 16, 17,
                                    18, 22, 23, 42, 45, 47, 49, 50, 51, 53, 54, 55, 59};

}  // namespace

bool Quilo_PopUpManager::opensType(int type) const {
    for (int listed : kQuiloPopUpTypes) {
        if (listed == type) return true;
    }
    return false;
}

Quilo_PopUpManager* Quilo_PopUpManager::create(Node* owner, Quilo_eScreenType screenType) {
    auto* manager = new Quilo_PopUpManager(owner, screenType);
    manager->autorelease();
    return manager;
}

Quilo_PopUpManager::Quilo_PopUpManager(Node* owner, Quilo_eScreenType screenType)
    : PopUpManager(owner, sharedScreenType(screenType)), m_eQuiloScreenType(screenType) {
    setName("Quilo_PopUpManager");
    breadcrumb("Quilo_PopUpManager", "Constructor");
    switch (screenType) {
        case Quilo_eScreenType_Menu: m_pMenuLayer = dynamic_cast<Quilo_MenuLayer*>(owner); break;
        case Quilo_eScreenType_Hud: m_pHudLayer = dynamic_cast<Quilo_HudLayer*>(owner); break;
        case Quilo_eScreenType_RushHud: m_pRushHudLayer = dynamic_cast<Quilo_RushHudLayer*>(owner); break;
        case Quilo_eScreenType_MultiplayerHud:
            m_pMultiplayerHud = dynamic_cast<Quilo_MultiplayerHud*>(owner);
            break;
    }
}

Quilo_PopUpManager::~Quilo_PopUpManager() { breadcrumb("Quilo_PopUpManager", "Destructor"); }

void Quilo_PopUpManager::PopUpCallBack() {
    PopUp* popup = getPopUp();
    if (popup == nullptr || IsPopUpClosing()) return;
    // Another Challenge from its game over is a new Quilo run: its fee is
    // Quilo's, and it starts with the revives and score of a first run.
    if (popup->m_ResultName == "Replay" && m_pRushHudLayer != nullptr &&
        PlayerController::sharedController()->getCoinCount() >= Quilo_RushHudLayer::kEntryFee) {
        // The game-over popup has reported this spend as it handed the
        // Replay on: the charge is not reported twice.
        PlayerController::sharedController()->addCoins(-Quilo_RushHudLayer::kEntryFee, COIN_USED_FOR_CHALLENGE_ENTRY,
                                                       eGame_Quilo);
        Quilo_RushHudLayer::ResetRunKeys();
        Quilo_RushHudLayer* hud = m_pRushHudLayer;
        hud->makeNewBackEnabled(false);
        BackToGameWithDelay(0.f, [hud]() { hud->OnWordCompleted(); });
        return;
    }
    if (isFollowUp(popup->m_ResultName)) {
        LoadOtherPopUp(popup->m_ResultName);
        return;
    }
    PopUpManager::PopUpCallBack();
}

PopUp* Quilo_PopUpManager::buildPopUp(const PopUpRequest& request,
                                      const std::function<PopUp*(const PopUpRequest&)>& factory) {
    PopUp* popup = factory(request);
    // The share card reports a Quilo play at the level it was asked for.
    if (popup != nullptr && request.type == 59) {
        popup->m_eGame = eGame_Quilo;
        popup->m_eGameType = eGameType_Play;
        popup->m_iPopUpValue = request.value;
    }
    return popup;
}

void Quilo_PopUpManager::onPopUpUnloaded(int type) {
    switch (m_eQuiloScreenType) {
        case Quilo_eScreenType_Menu:
            me_strLoaction = "FourLetterHome";
            if (m_pMenuLayer == nullptr) return;
            if (type == 47) m_pMenuLayer->onRatePopUpClosed();
            // The first language chosen here takes the player into Quest
            // at once, and only the first.
            if (type == 7 && !store()->getBoolForKey("ISGOINSIDE", false)) {
                store()->setBoolForKey("ISGOINSIDE", true);
                store()->flush();
                m_pMenuLayer->setEnableUIButtons(false);
                bridge()->HideNativeAds();
                me_iPlayedTime = 0;
                me_iPuzzleCount = 0;
                m_pMenuLayer->OnPlayButtonPressed();
            }
            return;
        case Quilo_eScreenType_Hud: me_strLoaction = "FourLetterQuest"; return;
        case Quilo_eScreenType_RushHud: me_strLoaction = "FourLetterChallenge"; return;
        case Quilo_eScreenType_MultiplayerHud:
            if (type == 5 || type == 12) {
                me_bIsOfferEarn = true;
                me_bIsVideoAds = true;
            }
            forgetPopUpType();
            me_bIsPopUpCanRemove = false;
            return;
    }
}
