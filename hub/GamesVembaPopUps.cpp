// The hub's start-up popups and promotions, its buttons, the popups it opens
// by name and its refresh when a popup closes.
#include "hub/GamesVemba.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Touch.h"
#include "engine/ui/ScrollView.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "hub/GamesVembaShared.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "popups/social/InboxScene.h"

using namespace engine;
using namespace hubshared;

namespace {

// Runs the hub's popup traffic through a shared gate: a handler switches the buttons off with
// setEnableUIButtons, then asks m_popUpManager to load a numbered popup type. During a new
// player's first run m_bIsHeldByFirstLanguage keeps that gate shut, and showTutorForNewUser or
// onPopUpNotOpened must clear the flag before the buttons can come back. OnUpdateFrame polls flags
// and a share status set elsewhere and turns them into a scene change, a delayed promotion or a
// share reward. When a popup closes, UpdateMenuData refreshes what that popup type may have
// changed. me_Language, me_ProfileName and me_strLoaction are state shared with other screens.
const char* const kClick = "Sound/sfx_button_click.mp3";

// A decimal number of the whole text, 0 when it is not one.
double decimalOrZero(const std::string& text) {
    if (text.empty()) return 0.0;
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // An end pointer still at the start means no digits were found. "12.9" gives 12.9, while "abc"
    // and the overflowing "1e999" give 0.
    if (errno != 0 || end == text.c_str()) return 0.0;
    return v;
}

// A decimal number of the whole text (surrounding spaces aside); false for
// an empty text or one that is not a number.
bool readDecimal(const std::string& text, double& out) {
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end == text.c_str()) return false;
    while (*end == ' ') ++end;
    // Unlike decimalOrZero, this refuses trailing text and the "nan" and "inf" that strtod
    // accepts. "12.5 " passes and "12.5N" fails, and out keeps its old value on failure.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "lat_long" into two numbers; false without a "_".
bool splitLocation(const std::string& text, double& latitude, double& longitude) {
    // Cuts at the first "_": "12.9_77.5" gives 12.9 and 77.5. A side that holds no number becomes
    // 0 and the call still returns true.
    const std::size_t cut = text.find('_');
    if (cut == std::string::npos) return false;
    latitude = decimalOrZero(text.substr(0, cut));
    longitude = decimalOrZero(text.substr(cut + 1));
    return true;
}

// The new object's own reference goes to the autorelease pool, so the caller must hand the node to
// an owner, such as replaceWith, before the pool is drained.
template <typename T>
T* newAutoreleased() {
    T* node = new T();
    node->autorelease();
    return node;
}

}  // namespace

// ---- start-up popups and promotions ---------------------------------------------------------

void GamesVembaLayer::checkForTutorial() {
    // Both conditions are needed: a new player who has already finished the language step has the
    // stored flag, so the step is not repeated.
    if (me_bIsNewUser && !store()->getBoolForKey("ISFIRSTLANGUAGESEL")) {
        setEnableUIButtons(false);
        // Set before openPopUp, so that an onPopUpNotOpened arriving during that call can still
        // clear it.
        m_bIsHeldByFirstLanguage = true;
        openPopUp(19);
        return;
    }
    if (!UserConfiguration::getInstance()->isAskedForLocationPermission()) bridge()->showLocationPermissionDailog();
}

void GamesVembaLayer::showLanguagePopup() { LoadOtherPopUp(nullptr, "Language"); }

void GamesVembaLayer::showTutorForNewUser() {
    if (me_bIsNewUser) {
        store()->setBoolForKey("SECOND_TIME_STORAGE", true);
        bridge()->showStoragePermissionDailog();
        UserConfiguration::getInstance()->isAskedForLocationPermission();
    }
    // The hold has to go before setEnableUIButtons(true) below, which ignores a request to enable
    // while the hold is on.
    m_bIsHeldByFirstLanguage = false;
    m_bIsBackBlocked = false;
    me_bIsNewUser = false;
    setEnableUIButtons(true);
    enableAllButtons();
}

// Records that the first language step is done, which is the key checkForTutorial tests. The flush
// writes it out at once, so the step does not return if the app is killed soon after.
void GamesVembaLayer::enableAllButtons() {
    store()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
    store()->flush();
}

// Compares whole numbers, not text, and asks only when the client's is strictly lower: with 12
// required, 11 is asked and 12 is not. Once the popup count passes 2 it stops asking.
bool GamesVembaLayer::needToShowForceUpdate() {
    if (UserConfiguration::getInstance()->getForceUpdatePopupCount() > 2) return false;
    const std::string required = DeviceInfoInterface::getInstance()->getForceUpdateVersion();
    // The variant mark, a separator, then the version: anything shorter
    // asks for nothing.
    if (required.size() < 3) return false;
    // A client that cannot say its version is not asked to update.
    const std::string version = DeviceInfoInterface::getInstance()->getClientVersion();
    if (version.empty()) return false;
    long long client = leadingNumber(version, 0);
    if (client < 0) client = 0;
    // Reading starts at index 2, past the mark and the separator. A negative result becomes 0, and
    // since the client's number is at least 0 too, that asks for no update.
    long long needed = leadingNumber(required, 2);
    if (needed < 0) needed = 0;
    return client < needed;
}

// Runs the cheap local tests first and the position last. All of them must pass: game, language,
// attempt count and a position inside the box.
bool GamesVembaLayer::needToShowResearch() {
    const int game = m_iGameLeft;
    if (game == eGame_None) return false;
    UserConfiguration* config = UserConfiguration::getInstance();
    if (config->isResearchPopupDisplayed()) return false;
    if (!config->getLocationPermissionGranted()) return false;
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    const std::string placement = device->getResearchPopupPlacement();
    // Every switch and at least one digit of the attempt count.
    if (placement.size() < 18) return false;
    // The placement text is positional: indexes 0, 2, 3 and 4 switch games, 6 to 15 switch
    // languages, and the attempt count starts at 17. The size test above keeps these reads in
    // range.
    auto on = [&](std::size_t i) { return placement[i] == '1'; };
    const bool gameOn = (on(0) && game == eGame_WordHunt) || (on(2) && game == eGame_Quilo) ||
                        (on(3) && game == eGame_Quiz) || (on(4) && game == eGame_WordConnect);
    if (!gameOn) return false;
    static const char* const kLanguages[] = {"KANNADA", "HINDI",     "MARATHI", "ODIA",     "TAMIL",
                                             "TELUGU",  "MALAYALAM", "BANGLA",  "GUJARATI", "ENGLISH"};
    bool languageOn = false;
    for (std::size_t i = 0; i < 10; ++i) {
        // The order of kLanguages is part of the text's format: KANNADA reads index 6, HINDI 7 and
        // ENGLISH 15. Reordering the table would move the switches, and a language outside it
        // stays off.
        if (me_Language == kLanguages[i]) languageOn = on(6 + i);
    }
    if (!languageOn) return false;
    long long attempts = leadingNumber(placement, 17);
    if (attempts < 0) attempts = 0;
    // Reaching the count is enough: with 5 in the text, a player at 4 attempts is refused and one
    // at 5 goes on.
    if (PlayerController::sharedController()->getAttemptCount() < attempts) return false;
    double minLat = 0, minLong = 0, maxLat = 0, maxLong = 0;
    if (!splitLocation(device->getResearchPopupLocationMin(), minLat, minLong)) return false;
    if (!splitLocation(device->getResearchPopupLocationMax(), maxLat, maxLong)) return false;
    // No position (the Java side has none yet, or answers something that is
    // not a number) is no position in the box, not the point (0, 0).
    double latitude = 0, longitude = 0;
    if (!readDecimal(device->getLatitude(), latitude) || !readDecimal(device->getLongitude(), longitude)) return false;
    // The edges belong to the box. With corners "12_77" and "13_78", the point 12.5, 77.5 is
    // inside and so is 13, 78.
    return minLat <= latitude && latitude <= maxLat && minLong <= longitude && longitude <= maxLong;
}

void GamesVembaLayer::checkAndLoadNoInternetPopup() {
    if (!bridge()->isNetworkAvailable()) LoadOtherPopUp(nullptr, "No_Internet");
}

void GamesVembaLayer::OnUpdateFrame(float) {
    // The daily quiz waits until a new player's first run lets the hub go.
    if (m_bIsChallengeStarted && !m_bIsHeldByFirstLanguage) {
        // Cleared before the scene is replaced, so a further frame of this layer does not start
        // the quiz again.
        m_bIsChallengeStarted = false;
        replaceWith(newAutoreleased<CH_GameScene>());
    }
    if (store()->getBoolForKey("ISSHOWPROMOTIONPOPUP")) {
        // Cleared at once, because the popup comes 1.3 seconds later and the frames in between
        // would otherwise schedule it again.
        store()->setBoolForKey("ISSHOWPROMOTIONPOPUP", false);
        scheduleOnce([this](float dt) { ShowPromotionWisePopUp(dt); }, 1.3f, "ShowPromotionWisePopUp");
    }
    PlayerController* wallet = PlayerController::sharedController();
    // A status of -1 means there is nothing to report. 1 is a completed share and any other value
    // is counted as a failed one, and only a completed WhatsApp share goes on to the hint reward.
    if (wallet->shareStatus != -1) {
        std::string channel = "message";
        if (m_strLastSharePackage == "com.whatsapp") channel = "whatsapp";
        if (m_strLastSharePackage == "com.twitter.android") channel = "twitter";
        if (wallet->shareStatus == 1) {
            wallet->sendShareStats(channel, true, true);
            if (m_strLastSharePackage == "com.whatsapp") grantHintAsReward();
        } else {
            wallet->sendShareStats(channel, true, false);
        }
        // Resetting the status makes one result count once. Left as it was, each frame would
        // report it and try the reward again.
        wallet->shareStatus = -1;
    }
}

// Steps through a stored rotation, one promotion a call: 0, 1, 2, 3 and back to 0. Priority 0
// requests the daily challenge and the others load popup 2, 45 or 5. An unknown priority shows
// popup 2 and restarts at 0.
void GamesVembaLayer::ShowPromotionWisePopUp(float) {
    const int priority = store()->getIntegerForKey("PROMOTION_PRIORITY");
    int popup = 2;
    int next = 0;
    switch (priority) {
        case 0: popup = 0; next = 1; break;
        case 1: popup = 2; next = 2; break;
        case 2: popup = 45; next = 3; break;
        case 3: popup = 5; next = 0; break;
        default: break;
    }
    if (popup == 0) {
        bridge()->RequestForDailyChallenge();
    } else {
        setEnableUIButtons(false);
        m_popUpManager->LoadPopUp(popup, 0);
    }
    store()->setIntegerForKey("PROMOTION_PRIORITY", next);
}

// ---- buttons, popups by name, menu data ---------------------------------------------------------

void GamesVembaLayer::clickSound() const {
    if (me_bSound) AudioEngine::getInstance()->playEffect(kClick);
}

void GamesVembaLayer::openPopUp(int type, int value) { m_popUpManager->LoadPopUp(type, value); }

void GamesVembaLayer::onPopUpNotOpened(int type) {
    // A first-run step whose popup this build does not have lets the hub go
    // rather than hold it for ever; the flow starts again with the next hub.
    m_bIsHeldByFirstLanguage = false;
    // Type 4 has its own touch flag, which the general button switch below does not restore.
    if (type == 4) m_bIsTouchOn = true;
    setBackEnabled(false);
    setEnableUIButtons(true);
}

// The hold blocks enabling only; a request to disable goes through at any time. Controls that were
// not built are skipped, so it can be called while the hub is only partly set up.
void GamesVembaLayer::setEnableUIButtons(bool on) {
    if (on && m_bIsHeldByFirstLanguage) return;
    m_bIsGameLaunchEnabled = on;
    if (m_gameScrollView != nullptr) m_gameScrollView->setEnabled(on);
    if (m_menuButton != nullptr) m_menuButton->setEnabled(on);
    if (m_languageButton != nullptr) m_languageButton->setEnabled(on);
    if (m_rewardVideoMenu != nullptr && variant("zandri_reward_video_hint") > 1) m_rewardVideoMenu->setEnabled(on);
    m_bIsUIEnabled = on;
}

void GamesVembaLayer::LoadOtherPopUp(Node*, const std::string& name) {
    const int type = PopUpNames::typeForName(eScreenType_Hub, name);
    // An unknown name returns before the buttons are switched off, since no popup would open whose
    // closing could switch them on again.
    if (type == 0) return;
    setEnableUIButtons(false);
    if (name == "DailyBonus") m_bIsTouchOn = false;
    openPopUp(type, 0);
}

void GamesVembaLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value because the caller's string may be gone when the delay ends.
    // The action runs on this layer, so it ends with the layer and the captured pointer is not
    // used afterwards.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(this, name); }),
                               nullptr));
}

void GamesVembaLayer::OnLanguagebuttonPressed() {
    PlayerController::sharedController()->sendLobbyButtonCounter("language_setting", "");
    clickSound();
    setEnableUIButtons(false);
    m_popUpManager->LoadPopUp(7, 0);
}

void GamesVembaLayer::MenuButtonPressed() {
    PlayerController::sharedController()->sendLobbyButtonCounter("menu", "");
    clickSound();
    setEnableUIButtons(false);
    m_popUpManager->LoadPopUp(11, 0);
}

void GamesVembaLayer::onBuyHintButtonPressed() {
    // The place is remembered for later: the rewarded-video analytics send it as the source.
    me_strLoaction = "Home";
    clickSound();
    setEnableUIButtons(false);
    m_popUpManager->LoadPopUp(45, 0);
    PlayerController::sharedController()->sendStoreOpenCounter("store_hint", eGame_Lobby, getLanguageLevelCount());
}

void GamesVembaLayer::onBuyCoinsButtonPressed() {
    me_strLoaction = "Home";
    clickSound();
    setEnableUIButtons(false);
    m_popUpManager->LoadPopUp(2, 0);
    PlayerController::sharedController()->sendStoreOpenCounter("store_zandri", eGame_Lobby, getLanguageLevelCount());
}

void GamesVembaLayer::InboxButtonPressed() {
    PlayerController::sharedController()->sendLobbyButtonCounter("inbox", "");
    if (bridge()->isNetworkAvailable()) {
        replaceWith(InboxScene::create());
    } else {
        bridge()->ShowToastMessage(tr("NoInternet"));
    }
}

void GamesVembaLayer::onLoadOtherPopUpByGamePlayButtonTag(GamePlayType tag) {
    setEnableUIButtons(false);
    // The range test relies on the enum keeping its categories together between History and Maths.
    // The tag itself is passed on as the popup's value, so popup 20 learns which category was
    // tapped.
    const bool category = tag >= GamePlayType_History && tag <= GamePlayType_Maths;
    if (tag != GamePlayType_NewGame && !category) return;
    PlayerController* wallet = PlayerController::sharedController();
    wallet->sendLobbyButtonCounter("dummy_button", wallet->getNewContentExperimentGameName());
    if (tag == GamePlayType_NewGame) {
        m_popUpManager->LoadPopUp(64, 0);
    } else {
        m_popUpManager->LoadPopUp(20, tag);
    }
}

void GamesVembaLayer::showNewGamesFeedbackPopup(int tag) { onLoadFeedbackByGamePlayButtonTag(static_cast<GamePlayType>(tag)); }

// Converts between int and GamePlayType on the way in and out, so a caller needs no knowledge of
// the enum. onSelect is copied into the tile's callback and may be called long after this returns.
Node* GamesVembaLayer::createNewGamesSelectionTile(int tileType, std::function<void(int)> onSelect) {
    return GamePlayButton::createNewGamesSelection(static_cast<GamePlayType>(tileType),
                                                   [onSelect](GamePlayType t) { onSelect(static_cast<int>(t)); });
}

void GamesVembaLayer::onLoadFeedbackByGamePlayButtonTag(GamePlayType tag) {
    if (tag < GamePlayType_History || tag > GamePlayType_Maths) return;
    setEnableUIButtons(false);
    m_popUpManager->LoadPopUp(21, tag);
}

void GamesVembaLayer::UpdateMenuData(bool closedWithClose) {
    // The buttons come back when the manager has unloaded the popup, not
    // here: the popup still slides out over the tiles, and a tap then would
    // launch a game behind it.
    me_strLoaction = "Home";
    switch (m_popUpManager->getPopUpType()) {
        case 7:
            updateListViewData();
            m_languageLabel->setString(getLanguageName());
            break;
        case 14: {
            // A name left in me_ProfileName is taken as the new full name. An empty one is
            // refused: the last full name is put back and stored again.
            if (!me_ProfileName.empty()) {
                m_strFullProfileName = me_ProfileName;
            } else {
                me_ProfileName = m_strFullProfileName;
                store()->setStringForKey("PlayerProfileName", m_strFullProfileName);
                store()->flush();
            }
            // From here me_ProfileName holds the shortened name for display, while
            // m_strFullProfileName keeps the full one for the next time the popup closes with an
            // empty name.
            me_ProfileName = shortProfileName(store()->getStringForKey("PlayerProfileName"));
            break;
        }
        case 46:
            // However the claim closes, its hints are granted.
            FreeHintsClaimPopup::grantClaim(closedWithClose);
            break;
        default:
            break;
    }
}

void GamesVembaLayer::updateListViewData() {
    if (variant("zandri_reward_video_hint") > 1 && m_watchVideoLabel != nullptr) {
        m_watchVideoLabel->setString(tr("WatchVideo"));
    }
    const int bar = variant("zandri_reward_video_progress_bar");
    if (m_progressCaptionLabel != nullptr) {
        if (bar == 2) m_progressCaptionLabel->setString(tr("reward_Video_Var2"));
        if (bar == 3) m_progressCaptionLabel->setString(tr("reward_Video_Var3"));
    }
    if (m_sprShareBase != nullptr) {
        // A share value of 0 hides the strip and also disables its menu; any other value brings
        // both back.
        m_sprShareBase->setVisible(getShareValue() != 0);
        m_shareMenu->setEnabled(getShareValue() != 0);
    }
    for (GamePlayButton* tile : getTiles()) tile->updateLocalName();
}

std::string GamesVembaLayer::shortProfileName(const std::string& name) { return PopUpText::shortName(name); }

void GamesVembaLayer::setProfileName() {
    me_ProfileName = store()->getStringForKey("PlayerProfileName");
    m_strFullProfileName = me_ProfileName;
    me_ProfileName = shortProfileName(me_ProfileName);
}

// More than a getter: it reloads me_Language from the store, and getLanguageLevelCount and
// needToShowResearch compare against that value.
std::string GamesVembaLayer::getLanguageName() {
    me_Language = safeLanguageName(store()->getStringForKey("Language"));
    return languageWordOf(me_Language);
}

std::string GamesVembaLayer::languageWordOf(const std::string& language) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"ENGLISH", "Language"}, {"HINDI", "भाषा"},     {"MARATHI", "भाषा"},   {"KANNADA", "ಭಾಷೆ"},
        {"TAMIL", "மொழி"},      {"TELUGU", "భాష"},     {"MALAYALAM", "ഭാഷ"}, {"BANGLA", "ভাষা"},
        {"BANGLADESH", "ভাষা"},  {"GUJARATI", "ભાષા"}, {"ODIA", "ଭାଷା"},    {"PUNJABI", "ਭਾਸ਼ਾ"}};
    for (const auto& w : kWords) {
        if (language == w.first) return w.second;
    }
    // A language outside the table gets an empty label text, not the English word.
    return "";
}

int GamesVembaLayer::getLanguageLevelCount() {
    static const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH",   "HINDI",   "GUJARATI", "KANNADA",
                                             "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ODIA"};
    // Level 1 stands for a language that is not in the list. For HINDI the key read is
    // "QUILO_HINDI_PLAYER".
    int level = 1;
    for (const char* language : kLanguages) {
        if (me_Language == language) {
            level = store()->getIntegerForKey(("QUILO_" + std::string(language) + "_PLAYER").c_str());
        }
    }
    store()->flush();
    return level;
}

CMenuItemImage* GamesVembaLayer::getMenuItemForTopButton(const std::string& image, const std::string&,
                                                         const std::function<void()>& onClick) {
    // Each state needs its own sprite because a node can have only one parent. A missing image is
    // replaced by an empty sprite, so the tint below has an object to work on.
    Sprite* normal = Sprite::create(image);
    Sprite* selected = Sprite::create(image);
    if (normal == nullptr) normal = Sprite::create();
    if (selected == nullptr) selected = Sprite::create();
    selected->setColor(Color3B(82, 191, 177));
    return CMenuItemImage::create(normal, selected, [onClick](Ref*) { onClick(); }, Vec2::ZERO);
}

// RotateTo takes absolute angles, so the swing between 30 and -30 degrees does not drift however
// long it repeats.
void GamesVembaLayer::MoveBaloon() {
    if (m_sprAdFreeBalloon == nullptr) return;
    m_sprAdFreeBalloon->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(1.f, 30.f), RotateTo::create(1.f, -30.f), nullptr)));
}
