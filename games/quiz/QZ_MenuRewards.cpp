// The quiz home's rewarded video for hints, its daily hint offer and the
// popups it opens by name.

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/EventListener.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_MenuLayer.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace quiz;

namespace {
PlayerController* wallet() { return PlayerController::sharedController(); }
}  // namespace

// Adds a new button and a new pair of video listeners on each call, so it is meant to run once per
// layer.
void QZ_MenuLayer::createRewardVideoButton() {
    CMenuItemImage* button = getButtonForRewardVideo([this](Ref*) { OnWatchVideoButtonPressed(); });
    button->setName("RewardVideoButton");
    button->setPosition(Vec2(384.f, 325.f));
    button->setScaleX(1.5f);
    // Only the height takes the screen factor: with me_fScaleY at 1.2 the button is scaled 1.5
    // across and 1.8 up.
    button->setScaleY(1.5f * me_fScaleY);
    button->setTag(2);
    Sprite* icon = picture("NewLobby/hint_icon.png");
    const Size bs = button->getContentSize();
    const Size is = icon->getContentSize();
    // Stepping back half the icon's size puts its outer corner on the button's top right corner.
    // For a 200 by 100 button and a 40 by 40 icon the centre lands at (180, 80).
    icon->setPosition(Vec2(bs.width - is.width / 2.f, bs.height - is.height / 2.f));
    button->addCustomChild(icon, 2);
    Label* count = ttfLabel("+" + std::to_string(me_eRewardVideoHints), 40.f);
    count->setTextColor(Color4B(44, 92, 16, 255));
    count->enableShadow(Color4B::BLACK, Size(2.f, -2.f), 0);
    count->setPosition(Vec2(is.width, is.height + 10.f));
    icon->addChild(count, 2);
    m_pRewardVideoMenu = Menu::create(button, nullptr);
    // With the menu at the origin, the button's own position counts from the layer's corner.
    m_pRewardVideoMenu->setPosition(Vec2::ZERO);
    addChild(m_pRewardVideoMenu, 1);
    m_VideoListeners.add(this, EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); }));
    m_VideoListeners.add(this, EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); }));
}

void QZ_MenuLayer::OnWatchVideoButtonPressed() {
    // Raised before the request, so that an answer arriving during the call is still able to lower
    // it; set afterwards, it would stay true with nothing pending.
    m_bVideoRequested = true;
    games::requestHintVideo(this, 5);
}

// Only the answer to this screen's own request pays: a video another
// screen or a popup asked for is theirs.
void QZ_MenuLayer::OnVideoAdsSucceed() {
    // A false result means the answer was not for this screen, so the flag and the hint label stay
    // untouched.
    if (!games::settleHintVideo(this, true, "qz_menu")) return;
    m_bVideoRequested = false;
    UpdateHints();
}

void QZ_MenuLayer::OnVideoAdsFailed() {
    if (games::settleHintVideo(this, false, "qz_menu")) m_bVideoRequested = false;
}

// Works in two stages: decide whether an offer is due, then whether it can be shown now. The due
// state is stored, so an offer held back by a full enough wallet or a missing network remains due
// on later calls, even within the same day.
void QZ_MenuLayer::ShowHintPopUpBasedPriority() {
    m_bHintOfferShown = store()->getBoolForKey("HINT_SHOW_AVAILABLE");
    // A missing or unreadable time counts as long ago: the offer is due.
    std::time_t last = 0;
    const bool known = Clock::parseCtime(store()->getStringForKey("HINTSHOWTIME"), last);
    // The fallback is one second over the limit, because the test below is strict: exactly 86400
    // seconds is not yet due, 86401 is.
    const double since = known ? std::difftime(Clock::now(), last) : 86401.0;
    const int step = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
    if (since > 86400.0) {
        if (!m_bHintOfferShown) {
            store()->setBoolForKey("HINT_SHOW_AVAILABLE", true);
            m_bHintOfferShown = true;
        }
    } else if (!m_bHintOfferShown) {
        return;
    }
    // A player with 4 hints still gets the offer, one with 5 does not.
    if (wallet()->getHintCount() <= 4 && bridge()->isNetworkAvailable()) {
        setEnableUIButtons(false);
        ShowStartingHintsPopUp(step);
    }
}

void QZ_MenuLayer::ShowStartingHintsPopUp(int step) { ShowHintsAndVideoPriorityPopUp(step); }

void QZ_MenuLayer::ShowHintsAndVideoPriorityPopUp(int step) {
    // The offer carries both the pop-up to open and the step to store for next time, so successive
    // offers move along the sequence instead of repeating the same step.
    const HintOffer offer = hintOfferAt(step);
    m_pPopUpManager->LoadPopUp(offer.type);
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
    // The member and the stored key are cleared together; if the key stayed true, the next call
    // would show another offer without waiting a day.
    m_bHintOfferShown = false;
    store()->setBoolForKey("HINT_SHOW_AVAILABLE", false);
    // The waiting period restarts when the offer is shown, not when it became due. The text has to
    // stay in a form that Clock::parseCtime can read back.
    store()->setStringForKey("HINTSHOWTIME", Clock::ctimeText(Clock::now()));
    store()->flush();
}

void QZ_MenuLayer::LoadOtherPopUp(Node*, const std::string& name) {
    static const std::pair<const char*, int> kTable[] = {
        {"Credits", 3}, {"Language", 7}, {"FreeZandri", 5}, {"NotEnoughZandri", 13}, {"MiniRoll", 12},
        {"DailyBonus", 4}, {"Profile", 14}, {"BuyZandri", 2}, {"FBRequest_Hints", 54}, {"FB_Invite_Frnds", 55},
        {"Get_Hints", 45},
    };
    for (const auto& row : kTable) {
        // Since name is a std::string, this compares the characters and not the pointers. A name
        // without a row falls out of the loop, leaving the buttons enabled and opening nothing.
        if (name != row.first) continue;
        setEnableUIButtons(false);
        if (row.second == 4) m_bTouchOn = false;
        m_pPopUpManager->LoadPopUp(row.second);
        return;
    }
}

void QZ_MenuLayer::OnBuyCoinsButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    // The same pop-up that LoadOtherPopUp opens for "BuyZandri"; the two numbers have to change
    // together.
    m_pPopUpManager->LoadPopUp(2);
    wallet()->sendStoreOpenCounter("store_zandri", eGame_Quiz, getLanguageLevelCount());
}

void QZ_MenuLayer::OnFreeHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    // Matches the "Get_Hints" row of the table in LoadOtherPopUp.
    m_pPopUpManager->LoadPopUp(45);
    wallet()->sendStoreOpenCounter("store_hint", eGame_Quiz, getLanguageLevelCount());
}

void QZ_MenuLayer::CreateUpdateCoinEvent() {
    // Makes repeated calls harmless: a second registration would run both label updates twice for
    // each wallet change.
    if (!m_WalletListeners.empty()) return;
    listenToWallet(m_WalletListeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

void QZ_MenuLayer::showRatePopup() {
    // With the rating switch off, neither the flag nor the buttons change.
    if (!me_bIsRate) return;
    m_bRatePopUp = true;
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(47);
}
