// The hub scene and its layer: the screen, its touches and keys, and the game grid.
#include "hub/GamesVemba.h"

#include <algorithm>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/RewardedVideo.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/ui/ScrollView.h"
#include "hub/GamesVembaShared.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"
#include "platform/RemoteConfig.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/PopUpManager.h"
#include "stats/StatsManager.h"
#include "stats/StatsObserver.h"

using namespace engine;
using namespace hubshared;

namespace {

// The place of the poll or quiz-category tile in the grid with new content.
constexpr int kNewContentSlot = 3;

// The factory given to PopUpManager; a hub made here doesn't count as coming from the splash, so
// startUp skips its splash-only work.
Scene* newHub() {
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    return hub;
}

}  // namespace

// ---- the scene ---------------------------------------------------------------------

GamesVemba::GamesVemba(bool fromSplash, bool inSteps) {
    init();
    setName("GamesVemba");
    applyGameTheme(eGame_Lobby);
    LayerColor* background = LayerColor::create(me_colorBg);
    background->setName("HubBackground");
    addChild(background, 0);
    m_pLayer = new GamesVembaLayer(fromSplash, inSteps);
    m_pLayer->autorelease();
    addChild(m_pLayer, 1);
}

GamesVemba::~GamesVemba() { removeAllChildrenWithCleanup(true); }

bool GamesVemba::buildStep() { return m_pLayer->buildStep(); }

bool GamesVemba::isBuilt() const { return m_pLayer->isBuilt(); }

void GamesVemba::onEnter() {
    // Whoever shows a hub still being built gets it whole, never in part.
    m_pLayer->finishBuild();
    Scene::onEnter();
}

// Runs once the hub is fully on screen, so the analytics, launch ad and banner work in initialize
// waits for the transition to end.
void GamesVemba::onEnterTransitionDidFinish() {
    RemoteConfig::getInstance()->fetchValuesFromRemoteConfig();
    m_pLayer->initialize();
    if (store()->getBoolForKey("NEWUSERFORNEWUPDATE")) {
        // Cleared and flushed before the restore, so the next hub doesn't start it again.
        store()->setBoolForKey("NEWUSERFORNEWUPDATE", false);
        store()->flush();
        StatsManager::getInstance()->restoreData();
    }
}

// ---- the layer -----------------------------------------------------------------------

GamesVembaLayer::GamesVembaLayer(bool fromSplash, bool inSteps) : m_bFromSplash(fromSplash) {
    init();
    setName("GamesVembaLayer");
    m_layerSize = getContentSize();
    // Taken before the start-up step makes the lobby the current game;
    // nothing reads it until then.
    m_iGameLeft = me_iGame;

    // The returns of the other screens build a new hub.
    PopUpManager::setHubSceneFactory(newHub);

    // The platform's language counts only when it is one of the twelve;
    // otherwise the stored one stays.
    const std::string platformLanguage = bridge()->getSelectedLanguage();
    if (isKnownLanguageName(platformLanguage)) {
        store()->setStringForKey("Language", platformLanguage);
        me_Language = platformLanguage;
    } else {
        // The stored name goes through safeLanguageName too, since it may be empty or unknown.
        me_Language = safeLanguageName(store()->getStringForKey("Language"));
    }

    me_bExperiment1Enabled = true;
    me_strLoaction = "Home";
    bridge()->PostAnalyticsFirebaseScreen("Home");
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");
    store()->setBoolForKey("READCHALLENGEDATA", true);
    me_iDistButtons = -70;

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* e) { onKeyPressed(static_cast<int>(code), e); };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(static_cast<int>(code), e); };
    // Both listeners are bound to the layer, which lets onExitTransitionDidStart remove them by
    // target.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    // Without steps the hub is complete when the constructor returns; otherwise the owner drives
    // buildStep, and GamesVemba::onEnter finishes whatever is left.
    if (!inSteps) finishBuild();
}

// Does one slice of the build and returns true once all of it is done. Each stage runs once except
// Tiles, which repeats until m_nextTile passes the last tag: if kTilesPerStep were 4, nine tags
// would take three calls. The call that runs startUp already returns true, and further calls do
// nothing.
bool GamesVembaLayer::buildStep() {
    switch (m_buildStage) {
    case BuildStage::TopAndCards:
        buildTopAndCards();
        m_buildStage = BuildStage::Grid;
        break;
    case BuildStage::Grid:
        addInboxAndGrid();
        // Must follow addInboxAndGrid, which makes the scroll view and sets the height that
        // planGrid divides into rows.
        planGrid();
        m_buildStage = BuildStage::Tiles;
        break;
    case BuildStage::Tiles:
        addTiles(kTilesPerStep);
        if (m_nextTile >= m_gridTags.size()) m_buildStage = BuildStage::StartUp;
        break;
    case BuildStage::StartUp:
        startUp();
        m_buildStage = BuildStage::Built;
        break;
    case BuildStage::Built:
        break;
    }
    return isBuilt();
}

// Runs whatever stages remain, from any point. On a built hub it ends after one idle step, so
// calling it twice does no harm.
void GamesVembaLayer::finishBuild() {
    while (!buildStep()) {
    }
}

void GamesVembaLayer::buildTopAndCards() {
    m_menuButton = getMenuItemForTopButton("Menu_Icon.png", "Menu_Icon.png", [this]() { MenuButtonPressed(); });
    m_menuButton->setName("MenuButton");
    m_menuButton->setPosition(Vec2(52.f, getRespectiveHeight(958.f)));
    m_menuButton->setScaleY(me_fScaleY);

    m_sprTopBar = Sprite::create("particle.png");
    if (m_sprTopBar != nullptr) {
        m_sprTopBar->setName("TopBar");
        m_sprTopBar->setColor(Color3B(43, 50, 69));
        m_sprTopBar->setScale(12.f, 2.25f);
        m_sprTopBar->setPosition(Vec2(384.f, getRespectiveHeight(978.f)));
        addChild(m_sprTopBar, 1);
        if (Sprite* shadow = Sprite::create("shadow.png")) {
            shadow->setAnchorPoint(Vec2(0.5f, 0.f));
            // A child of the bar is placed in the bar's unscaled units and stretched with it: -10
            // here becomes 22.5 layer units below the bar's lower edge at scale 2.25.
            shadow->setPosition(Vec2(0.5f * m_sprTopBar->getContentSize().width, -10.f));
            m_sprTopBar->addChild(shadow, 1);
        }
    }
    m_sprBottomBar = Sprite::create("particle.png");
    if (m_sprBottomBar != nullptr) {
        m_sprBottomBar->setName("BottomBar");
        m_sprBottomBar->setColor(Color3B(43, 50, 69));
        m_sprBottomBar->setScale(12.f, 1.5625f);
        m_sprBottomBar->setPosition(Vec2(384.f, 45.f));
        addChild(m_sprBottomBar, 1);
        if (Sprite* shadow = Sprite::create("shadow.png")) {
            shadow->setFlippedY(true);
            shadow->setAnchorPoint(Vec2(0.5f, 0.f));
            const Size bar = m_sprBottomBar->getContentSize();
            // Starts at 95% of the bar's height and is drawn behind it, so the small overlap
            // leaves no gap between the two.
            shadow->setPosition(Vec2(0.5f * bar.width, 0.95f * bar.height));
            m_sprBottomBar->addChild(shadow, -1);
        }
    }

    me_ProfileName = store()->getStringForKey("PlayerProfileName");
    // The full name is kept before me_ProfileName is overwritten by its short form.
    m_strFullProfileName = me_ProfileName;
    me_ProfileName = shortProfileName(me_ProfileName);

    // Decides the layout of the top: below 2 the language button keeps its place beside the inbox
    // button made in addInboxAndGrid; from 2 up there is no inbox button, and the block at the end
    // of this method adds cards and moves the language button.
    const int v = variant("zandri_reward_video_hint");
    m_languageButton = getMenuItemForTopButton(v < 2 ? "Newlang.png" : "NewLobby/language_base.png", "",
                                               [this]() { OnLanguagebuttonPressed(); });
    m_languageButton->setName("LanguageButton");
    m_languageButton->setPosition(Vec2(620.f, getRespectiveHeight(953.f)));
    m_languageButton->setScaleY(me_fScaleY);
    const Size langSize = m_languageButton->getContentSize();
    m_languageLabel = Label::createWithSystemFont(getLanguageName(), kFont, 30.f, Size(langSize.width, 350.f),
                                                  TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_languageLabel->setName("LanguageLabel");
    m_languageLabel->setTextColor(Color4B::BLACK);
    m_languageLabel->setPosition(Vec2(0.4f * langSize.width, 0.5f * langSize.height));
    m_languageButton->addCustomChild(m_languageLabel, 1);
    fitLabelToParent(m_languageLabel);

    // The balloon with the time left appears only while ads are switched off by the timer.
    if (!TimerClass::getInstance()->IsAdsEnabled()) {
        m_sprAdFreeBalloon = Sprite::create("Adsfreebaloon.png");
        if (m_sprAdFreeBalloon != nullptr) {
            m_sprAdFreeBalloon->setName("AdFreeBalloon");
            m_sprAdFreeBalloon->setPosition(Vec2(150.f, 120.f));
            addChild(m_sprAdFreeBalloon, 1);
            const Size b = m_sprAdFreeBalloon->getContentSize();
            Label* left = Label::createWithSystemFont(TimerClass::getInstance()->getTimeLapse(), kFont, 19.f,
                                                      Size(70.f, 350.f), TextHAlignment::CENTER,
                                                      TextVAlignment::CENTER);
            left->enableBold();
            left->setPosition(Vec2(0.5f * b.width, 0.8f * b.height));
            m_sprAdFreeBalloon->addChild(left, 1);
            // Spawn runs the two side by side, so MoveBaloon doesn't wait for the 0.3 second slide
            // to end.
            m_sprAdFreeBalloon->runAction(Spawn::create(MoveTo::create(0.3f, Vec2(80.f, 25.f)),
                                                        CallFunc::create([this]() { MoveBaloon(); }), nullptr));
        }
    }

    m_topMenu = Menu::create(m_menuButton, m_languageButton, nullptr);
    m_topMenu->setName("TopMenu");
    m_topMenu->setPosition(Vec2::ZERO);
    addChild(m_topMenu, 2);

    if (v > 1) {
        createRewardVideoButton();
        createHintCard();
        createZandriCard();
        const float barHeight = m_sprTopBar != nullptr ? m_sprTopBar->getContentSize().height : 0.f;
        // Hangs the button under the top bar. The bar is centred at 978 and scaled by 2.25, so
        // 1.125 times its height reaches its lower edge, and half the button's unscaled height
        // goes below that. With me_fScaleY 1, a bar 40 high and a button 60 high, y is 978 - 45 -
        // 30 = 903. A missing bar counts as height 0.
        m_languageButton->setPosition(
            Vec2(600.f, getRespectiveHeight(978.f) - 1.125f * barHeight - 0.5f * langSize.height));
        m_languageButton->setScale(1.25f, 1.25f * me_fScaleY);
        m_languageLabel->setTextColor(Color4B(177, 182, 118, 255));
        // Variants above 3 leave me_eRewardVideoHints as it was.
        if (v == 2) me_eRewardVideoHints = 1;
        if (v == 3) me_eRewardVideoHints = 3;
    }
}

void GamesVembaLayer::startUp() {
    me_iGame = eGame_Lobby;

    // Has to exist before the checks below, which may open popups through it. The touch and key
    // handlers test for null because the layer can be alive before this stage.
    m_popUpManager = PopUpManager::create(this, eScreenType_Hub);
    addChild(m_popUpManager, 3);

    // Made before any popup the start-up opens: the strip is drawn on the
    // hub's first frame, a popup only as it slides in, and the pictures
    // decode in the order they are made.
    addShareButtons();
    // The strip is made in either case; with a share value of 0 it is hidden and its menu disabled
    // as well.
    m_sprShareBase->setVisible(getShareValue() != 0);
    m_shareMenu->setEnabled(getShareValue() != 0);

    if (!me_bDailyBonusAvailable) StatsManager::getInstance()->getStatsObserver()->CheckDailyBonusAvailability();

    checkForTutorial();
    if (me_bIsNewUser) store()->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now()));
    if (m_bFromSplash) {
        if (!me_bIsNewUser && store()->getBoolForKey("ISFIRSTLANGUAGESEL")) {
            PlayerController::sharedController()->sendWalletCounters();
        }
        if (bridge()->isNetworkAvailable()) {
            PlayerController::sharedController()->sendFirebaseLogEvent("zandri_online_DAU_popup", "online", "");
        }
    }
    if (store()->getBoolForKey("SHOWONLYONGAMESVEMBA")) {
        // Cleared before the call, so the bonus check runs once for each time the flag is set.
        store()->setBoolForKey("SHOWONLYONGAMESVEMBA", false);
        CheckForBonusAndMiniroll();
    }
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    HintExperimentController* claim = HintExperimentController::sharedController();
    const int online = variant("zandri_online_DAU_popup");
    // At most one branch runs, so these popups never stack: forced update first, then the hint
    // claim, then research, then the connection check. Variant 2 of the last checks on every
    // start-up of a hub, variant 1 only when coming from the splash.
    if (needToShowForceUpdate()) {
        setEnableUIButtons(false);
        m_popUpManager->LoadPopUp(63, 0);
    } else if (m_bFromSplash && claim->getHintClaimStatus() && claim->isLocalNotificationRequaired()) {
        LoadOtherPopUp(nullptr, "Claim_Hint");
    } else if (needToShowResearch()) {
        setEnableUIButtons(false);
        m_popUpManager->LoadPopUp(62, 0);
    } else if (online == 2 || (online == 1 && m_bFromSplash)) {
        checkAndLoadNoInternetPopup();
    }

    // Only for a hub reached from another screen. The ad timer is reset even when me_bAds is off
    // and nothing is shown.
    if (!m_bFromSplash && TimerClass::getInstance()->DidShowAd()) {
        me_bShowAds = false;
        me_strLoaction = "back_to_lobby";
        TimerClass::getInstance()->resetAdTime();
        if (me_bAds) bridge()->ShowInterstitial(1, "back_to_lobby");
    }
    PlayerController::sharedController()->sendScreenVisitCounter("lobby", "", "", "");
}

GamesVembaLayer::~GamesVembaLayer() {
    // Done first, because the layer's pointer is no longer valid after this destructor.
    RewardedVideo::forget(this);
    // The hub's wallet listeners are bound to this layer and go with its
    // cleanup; other screens' listeners of the same events stay.
    removeAllChildrenWithCleanup(true);
}

void GamesVembaLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // The flag takes in the children too, so neither the tiles nor the layer react while the hub
    // is leaving. The two kept listener pointers are cleared with it, as the dispatcher may have
    // released what they point to.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    m_coinsListener = nullptr;
    m_hintsListener = nullptr;
}

// Scales the distance from the top edge, 1024, rather than the height itself, so things near the
// top stay near it. With me_fScaleY 0.8, 958 becomes 1024 - 0.8 * 66 = 971.2 and 0 becomes 204.8;
// 1024 stays put at any scale.
float GamesVembaLayer::getRespectiveHeight(float y) const { return 1024.f - me_fScaleY * (1024.f - y); }

void GamesVembaLayer::initialize() {
    bridge()->PostAnalyticsFirebaseScreen("Home");
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");
    setProfileName();
    // While the first language choice holds the hub, the launch ad is skipped with its flag left
    // set, and the banner is hidden.
    if (!m_bIsHeldByFirstLanguage) {
        if (store()->getBoolForKey("LaunchAds") && store()->getBoolForKey("SHOWLAUNCHNEW")) {
            store()->setBoolForKey("SHOWLAUNCHNEW", false);
            AdsPrioritywrapper::getInstance()->showAdsOnLaunch("SplashLayer", nullptr, []() {});
        }
        if (!bridge()->IsTabletDevice()) {
            AdsPrioritywrapper::getInstance()->ShowBanner();
            // Leaves before HideBanner; only tablets and a held hub get that far.
            return;
        }
    }
    bridge()->HideBanner();
}

// ---- touches and keys -------------------------------------------------------------------

bool GamesVembaLayer::onTouchBegan(Touch* touch, Event*) {
    // A held hub claims the touch without passing it on, so the popups hear nothing of it.
    if (m_bIsHeldByFirstLanguage) return true;
    if (m_popUpManager != nullptr) m_popUpManager->OnTouchBegan(convertToNodeSpace(touch->getLocation()));
    // With the UI off the layer doesn't claim the touch, though the popups have already been told
    // that it began.
    return m_bIsUIEnabled;
}

void GamesVembaLayer::onTouchMoved(Touch* touch, Event*) {
    if (m_bIsHeldByFirstLanguage || m_popUpManager == nullptr) return;
    m_popUpManager->OnTouchMoved(convertToNodeSpace(touch->getLocation()));
}

void GamesVembaLayer::onTouchEnded(Touch* touch, Event*) {
    if (m_bIsHeldByFirstLanguage || m_popUpManager == nullptr) return;
    m_popUpManager->OnTouchEnded(convertToNodeSpace(touch->getLocation()));
}

void GamesVembaLayer::onTouchCancelled(Touch* touch, Event*) {
    // Unlike the other touch handlers this one ignores the hold, so a popup that saw a touch begin
    // can still learn that it was cancelled.
    if (m_popUpManager != nullptr) m_popUpManager->OnTouchCancelled(convertToNodeSpace(touch->getLocation()));
}

void GamesVembaLayer::onKeyPressed(int, Event*) {}

void GamesVembaLayer::onKeyReleased(int keyCode, Event*) {
    // The back key acts on release, and what it does is left to the popup manager.
    if (m_bIsBackBlocked || m_bIsHeldByFirstLanguage) return;
    if (keyCode == static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) && m_popUpManager != nullptr) {
        m_popUpManager->OnKeyButtonPressed();
    }
}

// ---- the grid -----------------------------------------------------------------------------

void GamesVembaLayer::CreateGameMenu() {
    // Does the work of the Grid and Tiles stages in one go, without moving m_buildStage.
    addInboxAndGrid();
    createGamePlayMenuIcons();
}

void GamesVembaLayer::addInboxAndGrid() {
    // The same test as in buildTopAndCards: from variant 2 up there is no inbox button, and
    // m_inboxButton is not set here.
    if (variant("zandri_reward_video_hint") < 2) {
        m_inboxButton = getMenuItemForTopButton("NewMailIcon.png", "", [this]() { InboxButtonPressed(); });
        m_inboxButton->setName("InboxButton");
        m_inboxButton->setPosition(Vec2(490.f, getRespectiveHeight(953.f)));
        m_inboxButton->setScaleY(me_fScaleY);
        if (me_iPendingRequestCount >= 1) {
            if (Sprite* badge = Sprite::create("NotifyCircle.png")) {
                const Size s = m_inboxButton->getContentSize();
                // Placed by fractions of the button's size, near its upper right corner.
                badge->setPosition(Vec2(0.88f * s.width, 0.83f * s.height));
                badge->setScale(0.7f);
                badge->setTag(1);
                m_inboxButton->addChild(badge, 2);
                Label* count = Label::createWithSystemFont(std::to_string(me_iPendingRequestCount), kFont, 27.f,
                                                           Size(0.f, 350.f), TextHAlignment::CENTER,
                                                           TextVAlignment::CENTER);
                count->setTag(11);
                const Size bs = badge->getContentSize();
                count->setPosition(Vec2(0.5f * bs.width, 0.5f * bs.height));
                badge->addChild(count, 1);
            }
        }
        Menu* inbox = Menu::create(m_inboxButton, nullptr);
        inbox->setPosition(Vec2::ZERO);
        addChild(inbox, 2);
    }
    // The shorter the vertical scale, the taller the view is made, since the view is scaled too.
    // At me_fScaleY 1 this is 0 + 544 = 544; at 0.8 it is 204.8 + 544 = 748.8, drawn 599.04 high.
    m_fGameScrollHeight = getRespectiveHeight(0.f) + 800.f - 256.f;
    m_gameScrollView = ui::ScrollView::create();
    m_gameScrollView->setName("GameScrollView");
    m_gameScrollView->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_gameScrollView->setTouchEnabled(true);
    m_gameScrollView->setScaleY(me_fScaleY);
    m_gameScrollView->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    m_gameScrollView->setBackGroundColor(Color3B::GRAY);
    m_gameScrollView->setPosition(Vec2(0.f, 160.f));
    m_gameScrollView->setScrollBarEnabled(false);
    // Touches on the grid go on to other listeners as well, as those on the tiles do.
    m_gameScrollView->setSwallowTouches(false);
    m_gameScrollView->setContentSize(Size(768.f, m_fGameScrollHeight));
    addChild(m_gameScrollView, 0);
}

// The whole list is asked for at once, so a single addTiles call finishes the grid.
void GamesVembaLayer::createGamePlayMenuIcons() {
    planGrid();
    addTiles(m_gridTags.size());
}

// Chooses the tags and their order and measures the rows, but makes no tile. It also rewinds
// m_nextTile and m_fTileY, the two values addTiles carries from call to call, so it must run
// before the first addTiles.
void GamesVembaLayer::planGrid() {
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    UserConfiguration* config = UserConfiguration::getInstance();
    int promo = GamePlayType_RetroBrick;
    const long long client = leadingNumber(device->getClientVersion(), 0);
    const long long minimum = leadingNumber(device->getDabrinPromoMinimumVersion(), 0);
    const int cached = config->getCachedShowDabrinRemoteConfig();
    // The promotion needs a recent enough client and a cached share that covers the device's
    // bucket. A share of 30 covers buckets 0 to 3, while bucket 4 needs 40. The test for at least
    // 1 matters for bucket 0, which a share of 0 would otherwise let in.
    if (client >= 0 && minimum >= 0 && client >= minimum && cached >= 1 &&
        cached >= 10 * config->getDabrinBucket()) {
        promo = GamePlayType_DabrinWorld;
    }
    // The games' tiles stand where the game table puts them; the grid with
    // new content has a poll or quiz-category tile fourth.
    const int n = variant("zandri_new_content");
    const bool classic = n == 0 || n == 1;
    std::vector<std::pair<int, int>> slots;  // slot, tag
    for (const GameInfo& game : allGames()) {
        const HubTile& t = game.tile;
        const int slot = classic ? t.classicSlot : t.newContentSlot;
        // A negative tag or slot keeps a game out of this grid; it may still have a slot in the
        // other one.
        if (t.tag < 0 || slot < 0) continue;
        // The promotion takes the bricks tile's place.
        slots.push_back({slot, t.tag == GamePlayType_RetroBrick ? promo : t.tag});
    }
    // Variants 2 to 9 map onto the category tags 20 to 27, so 2 gives History and 9 gives Maths.
    // Any other value that isn't classic gives the new-game poll. The enum values and this sum
    // must change together.
    if (!classic) slots.push_back({kNewContentSlot, n >= 2 && n <= 9 ? 18 + n : GamePlayType_NewGame});
    // Equal slots keep the order in which they were pushed, so the poll or category tile comes
    // after a game that also claims slot 3.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    // Only the order survives: slots 0, 2 and 5 become places 0, 1 and 2, so a gap in the table
    // leaves no hole in the grid.
    m_gridTags.clear();
    for (const auto& s : slots) m_gridTags.push_back(s.second);
    m_nextTile = 0;
    // Rounds up to whole rows of three: 7 tags give 9 / 3 = 3 rows, 10 give 12 / 3 = 4, and none
    // give 0.
    const int rows = static_cast<int>((m_gridTags.size() + 2) / 3);
    // Three rows fill the visible height; further rows are reached by scrolling.
    m_fTileRowHeight = m_fGameScrollHeight / 3.f;
    const float innerHeight = rows * m_fTileRowHeight;
    m_gameScrollView->setInnerContainerSize(Size(768.f, innerHeight));
    // The first row's centre, 106.5 below the top and cut to a whole number: an inner height of
    // 544 gives 437.5, so 437.
    m_fTileY = static_cast<float>(static_cast<int>(innerHeight - 106.5f));
}

// Adds up to count tiles from where the last call stopped. The position lives in m_nextTile and
// m_fTileY, so a step may end in the middle of a row and the next one carries on there.
void GamesVembaLayer::addTiles(std::size_t count) {
    const float h = m_fTileRowHeight;
    // Rows lower than 300 shrink their tiles in proportion, a row of 181.33 giving about 0.6;
    // higher rows don't enlarge them.
    const float s = h < 300.f ? h / 300.f : 1.f;
    for (; count > 0 && m_nextTile < m_gridTags.size(); --count) {
        // Taken before the tile is made, so one that fails still uses up its slot and its share of
        // count.
        const std::size_t i = m_nextTile++;
        // Moves down at the first tile of each row but the top one. With rows of 181.33 the step
        // is 161.33, so y goes from 437 to 275 and then to 113, cut to whole numbers each time. It
        // must stay ahead of the null check, or a missing first picture would leave the rest of
        // its row on the row above.
        if (i > 0 && i % 3 == 0) m_fTileY = static_cast<float>(static_cast<int>(m_fTileY - (h - 20.f)));
        // A tile without its picture leaves its slot empty.
        GamePlayButton* tile = GamePlayButton::create(static_cast<GamePlayType>(m_gridTags[i]), this);
        if (tile == nullptr) continue;
        tile->setScale(s);
        // The columns stand at 154, 384 and 614, with the middle one at the centre of the 768 wide
        // view.
        tile->setPosition(Vec2(154.f + 230.f * static_cast<float>(i % 3), m_fTileY));
        m_gameScrollView->addChild(tile);
    }
}

// Gives the tiles made so far, and an empty list before the scroll view exists. A tile whose
// picture was missing isn't there, so an index in this list need not match one in m_gridTags.
std::vector<GamePlayButton*> GamesVembaLayer::getTiles() const {
    std::vector<GamePlayButton*> tiles;
    if (m_gameScrollView == nullptr) return tiles;
    for (Node* child : m_gameScrollView->getInnerContainer()->getChildren()) {
        if (auto* tile = dynamic_cast<GamePlayButton*>(child)) tiles.push_back(tile);
    }
    return tiles;
}
