#include "hub/GamesVemba.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "popups/EconomyPopUp.h"
#include "common/FitText.h"
#include "common/GameTable.h"
#include "common/Globals.h"
#include "common/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "common/RewardedVideo.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventCustom.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/widgets/ActionResize.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "games/StandInMenuScenes.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"
#include "platform/RemoteConfig.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "popups/social/InboxScene.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"
#include "stats/StatsObserver.h"
#include "wordhunt/HudLayer.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }
int variant(const char* experiment) {
    return ExperimentController::sharedController()->getVariantForExperiment(experiment);
}
std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

const char* const kFont = "Fonts/Oswald.ttf";
const char* const kClick = "Sound/sfx_button_click.mp3";
constexpr int kBadgeIconTag = 34456;
// The place of the poll or quiz-category tile in the grid with new content.
constexpr int kNewContentSlot = 3;

// The leading decimal digits of `text` from `from` on, or -1 when there are
// none or they do not fit an int.
long long leadingNumber(const std::string& text, std::size_t from) {
    if (from >= text.size()) return -1;
    long long n = 0;
    std::size_t i = from;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > INT_MAX) return -1;
    }
    return i == from ? -1 : n;
}

// A decimal number of the whole text, 0 when it is not one.
double decimalOrZero(const std::string& text) {
    if (text.empty()) return 0.0;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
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
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "lat_long" into two numbers; false without a "_".
bool splitLocation(const std::string& text, double& latitude, double& longitude) {
    const std::size_t cut = text.find('_');
    if (cut == std::string::npos) return false;
    latitude = decimalOrZero(text.substr(0, cut));
    longitude = decimalOrZero(text.substr(cut + 1));
    return true;
}

const char* const kLevelLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI",
                                       "KANNADA", "MALAYALAM", "MARATHI", "TAMIL", "TELUGU"};
template <typename T>
T* newAutoreleased() {
    T* node = new T();
    node->autorelease();
    return node;
}

Scene* newHub() {
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    return hub;
}

}  // namespace

// ---- the scene ---------------------------------------------------------------------

GamesVemba::GamesVemba(bool fromSplash) {
    init();
    setName("GamesVemba");
    applyGameTheme(eGame_Lobby);
    LayerColor* background = LayerColor::create(me_colorBg);
    background->setName("HubBackground");
    addChild(background, 0);
    m_pLayer = new GamesVembaLayer(fromSplash);
    m_pLayer->autorelease();
    addChild(m_pLayer, 1);
}

GamesVemba::~GamesVemba() { removeAllChildrenWithCleanup(true); }

void GamesVemba::onEnterTransitionDidFinish() {
    RemoteConfig::getInstance()->fetchValuesFromRemoteConfig();
    m_pLayer->initialize();
    if (store()->getBoolForKey("NEWUSERFORNEWUPDATE")) {
        store()->setBoolForKey("NEWUSERFORNEWUPDATE", false);
        store()->flush();
        StatsManager::getInstance()->restoreData();
    }
}

// ---- the layer -----------------------------------------------------------------------

GamesVembaLayer::GamesVembaLayer(bool fromSplash) : m_bFromSplash(fromSplash) {
    init();
    setName("GamesVembaLayer");
    m_layerSize = getContentSize();
    const int gameLeft = me_iGame;

    // The returns of the other screens build a new hub.
    PopUpManager::setHubSceneFactory(newHub);
    HudLayer::setHubSceneFactory(newHub);
    StandInMenuScene::setHubSceneFactory(newHub);

    // The platform's language counts only when it is one of the twelve;
    // otherwise the stored one stays.
    const std::string platformLanguage = bridge()->getSelectedLanguage();
    if (isKnownLanguageName(platformLanguage)) {
        store()->setStringForKey("Language", platformLanguage);
        me_Language = platformLanguage;
    } else {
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
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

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
            shadow->setPosition(Vec2(0.5f * bar.width, 0.95f * bar.height));
            m_sprBottomBar->addChild(shadow, -1);
        }
    }

    me_ProfileName = store()->getStringForKey("PlayerProfileName");
    m_strFullProfileName = me_ProfileName;
    me_ProfileName = shortProfileName(me_ProfileName);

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
        m_languageButton->setPosition(
            Vec2(600.f, getRespectiveHeight(978.f) - 1.125f * barHeight - 0.5f * langSize.height));
        m_languageButton->setScale(1.25f, 1.25f * me_fScaleY);
        m_languageLabel->setTextColor(Color4B(177, 182, 118, 255));
        if (v == 2) me_eRewardVideoHints = 1;
        if (v == 3) me_eRewardVideoHints = 3;
    }

    CreateGameMenu();

    m_iGameLeft = gameLeft;
    me_iGame = eGame_Lobby;

    m_popUpManager = PopUpManager::create(this, eScreenType_Hub);
    addChild(m_popUpManager, 3);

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
        store()->setBoolForKey("SHOWONLYONGAMESVEMBA", false);
        CheckForBonusAndMiniroll();
    }
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    HintExperimentController* claim = HintExperimentController::sharedController();
    const int online = variant("zandri_online_DAU_popup");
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

    addShareButtons();
    m_sprShareBase->setVisible(getShareValue() != 0);
    m_shareMenu->setEnabled(getShareValue() != 0);

    if (!m_bFromSplash && TimerClass::getInstance()->DidShowAd()) {
        me_bShowAds = false;
        me_strLoaction = "back_to_lobby";
        TimerClass::getInstance()->resetAdTime();
        if (me_bAds) bridge()->ShowInterstitial(1, "back_to_lobby");
    }
    PlayerController::sharedController()->sendScreenVisitCounter("lobby", "", "", "");
}

GamesVembaLayer::~GamesVembaLayer() {
    RewardedVideo::forget(this);
    // The hub's wallet listeners are bound to this layer and go with its
    // cleanup; other screens' listeners of the same events stay.
    removeAllChildrenWithCleanup(true);
    TextureCache* textures = TextureCache::getInstance();
    textures->removeAllTextures();
    textures->removeUnusedTextures();
}

void GamesVembaLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    m_coinsListener = nullptr;
    m_hintsListener = nullptr;
}

float GamesVembaLayer::getRespectiveHeight(float y) const { return 1024.f - me_fScaleY * (1024.f - y); }

void GamesVembaLayer::initialize() {
    bridge()->PostAnalyticsFirebaseScreen("Home");
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");
    setProfileName();
    if (!m_bIsHeldByFirstLanguage) {
        if (store()->getBoolForKey("LaunchAds") && store()->getBoolForKey("SHOWLAUNCHNEW")) {
            store()->setBoolForKey("SHOWLAUNCHNEW", false);
            AdsPrioritywrapper::getInstance()->showAdsOnLaunch("SplashLayer", nullptr, []() {});
        }
        if (!bridge()->IsTabletDevice()) {
            AdsPrioritywrapper::getInstance()->ShowBanner();
            return;
        }
    }
    bridge()->HideBanner();
}

// ---- touches and keys -------------------------------------------------------------------

bool GamesVembaLayer::onTouchBegan(Touch* touch, Event*) {
    if (m_bIsHeldByFirstLanguage) return true;
    if (m_popUpManager != nullptr) m_popUpManager->OnTouchBegan(convertToNodeSpace(touch->getLocation()));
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
    if (m_popUpManager != nullptr) m_popUpManager->OnTouchCancelled(convertToNodeSpace(touch->getLocation()));
}

void GamesVembaLayer::onKeyPressed(int, Event*) {}

void GamesVembaLayer::onKeyReleased(int keyCode, Event*) {
    if (m_bIsBackBlocked || m_bIsHeldByFirstLanguage) return;
    if (keyCode == static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) && m_popUpManager != nullptr) {
        m_popUpManager->OnKeyButtonPressed();
    }
}

// ---- the grid -----------------------------------------------------------------------------

void GamesVembaLayer::CreateGameMenu() {
    if (variant("zandri_reward_video_hint") < 2) {
        m_inboxButton = getMenuItemForTopButton("NewMailIcon.png", "", [this]() { InboxButtonPressed(); });
        m_inboxButton->setName("InboxButton");
        m_inboxButton->setPosition(Vec2(490.f, getRespectiveHeight(953.f)));
        m_inboxButton->setScaleY(me_fScaleY);
        if (me_iPendingRequestCount >= 1) {
            if (Sprite* badge = Sprite::create("NotifyCircle.png")) {
                const Size s = m_inboxButton->getContentSize();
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
    m_gameScrollView->setSwallowTouches(false);
    m_gameScrollView->setContentSize(Size(768.f, m_fGameScrollHeight));
    addChild(m_gameScrollView, 0);
    createGamePlayMenuIcons();
}

void GamesVembaLayer::createGamePlayMenuIcons() {
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    UserConfiguration* config = UserConfiguration::getInstance();
    int promo = GamePlayType_RetroBrick;
    const long long client = leadingNumber(device->getClientVersion(), 0);
    const long long minimum = leadingNumber(device->getDabrinPromoMinimumVersion(), 0);
    const int cached = config->getCachedShowDabrinRemoteConfig();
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
        if (t.tag < 0 || slot < 0) continue;
        // The promotion takes the bricks tile's place.
        slots.push_back({slot, t.tag == GamePlayType_RetroBrick ? promo : t.tag});
    }
    if (!classic) slots.push_back({kNewContentSlot, n >= 2 && n <= 9 ? 18 + n : GamePlayType_NewGame});
    std::stable_sort(slots.begin(), slots.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    std::vector<int> tags;
    for (const auto& s : slots) tags.push_back(s.second);
    const int rows = static_cast<int>((tags.size() + 2) / 3);
    const float h = m_fGameScrollHeight / 3.f;
    const float innerHeight = rows * h;
    m_gameScrollView->setInnerContainerSize(Size(768.f, innerHeight));
    const float s = h < 300.f ? h / 300.f : 1.f;
    float y = static_cast<float>(static_cast<int>(innerHeight - 106.5f));
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (i > 0 && i % 3 == 0) y = static_cast<float>(static_cast<int>(y - (h - 20.f)));
        // A tile without its picture leaves its slot empty.
        GamePlayButton* tile = GamePlayButton::create(static_cast<GamePlayType>(tags[i]), this);
        if (tile == nullptr) continue;
        tile->setScale(s);
        tile->setPosition(Vec2(154.f + 230.f * static_cast<float>(i % 3), y));
        m_gameScrollView->addChild(tile);
    }
}

std::vector<GamePlayButton*> GamesVembaLayer::getTiles() const {
    std::vector<GamePlayButton*> tiles;
    if (m_gameScrollView == nullptr) return tiles;
    for (Node* child : m_gameScrollView->getInnerContainer()->getChildren()) {
        if (auto* tile = dynamic_cast<GamePlayButton*>(child)) tiles.push_back(tile);
    }
    return tiles;
}

// ---- the launch -----------------------------------------------------------------------------

void GamesVembaLayer::goToGameByGameTag(GamePlayType tag) {
    if (!m_bIsGameLaunchEnabled) return;
    clickSound();
    setTouchOnStatus(false);
    launchGame(tag);
}

void GamesVembaLayer::postGameEvents(const HubTile& tile) {
    if (tile.eventAction == nullptr) return;
    auto game = [&]() { bridge()->PostAnalyticsEvents("GAME", tile.eventAction, me_Language, 0); };
    auto games = [&]() {
        bridge()->PostFirBaseAnalyticsEvents("Games", "GameName", tile.eventName, "", "", "", "", "", 0, "", 0, "", 0,
                                             "", 0, "", 0, 0, false);
    };
    if (tile.gamesEventFirst) {
        games();
        game();
    } else {
        game();
        games();
    }
}

void GamesVembaLayer::replaceWith(Scene* scene) {
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, scene));
}

void GamesVembaLayer::runLoader(HubLoader loader) {
    switch (loader) {
        case HubLoader::WordGames: loadGameAssetsForZandri(); break;
        case HubLoader::Quilo: loadGameAssetsForQuilo(); break;
        case HubLoader::WordSearch: loadGameAssetsForWS(); break;
        case HubLoader::Quiz: loadGameAssetsForQZ(); break;
        case HubLoader::SnakeLadder: loadGameAssetsForSnake(); break;
        case HubLoader::RetroBricks: loadGameAssetsForPloxel(); break;
        case HubLoader::RetroSnake: loadGameAssetsForRetroSnake(); break;
        case HubLoader::None: break;
    }
}

void GamesVembaLayer::launchGame(const GameInfo& game) {
    PlayerController* wallet = PlayerController::sharedController();
    const HubTile& tile = game.tile;
    if (game.game == eGame_Ludo && variant("zandri_remove_ludo") == 2) {
        if (m_bLudoCounterPending) {
            m_bLudoCounterPending = false;
            wallet->sendLobbyButtonCounter(tile.lobbyCounter, "");
        }
        bridge()->ShowToastMessage("New Ludo coming soon!");
        return;
    }
    wallet->sendLobbyButtonCounter(tile.lobbyCounter, "");
    applyGameTheme(game.game);
    if (tile.eventsBeforeLoader) postGameEvents(tile);
    me_iGame = game.game;
    runLoader(tile.loader);
    if (!tile.eventsBeforeLoader) postGameEvents(tile);
    if (game.game == eGame_WordHunt) {
        me_bIsNewUser = false;
        m_bShowHintsPopUp = false;
    }
    Scene* home = createHomeScene(game.game);
    if (home == nullptr) {
        std::fprintf(stderr, "hub: no home screen installed for game %d\n", game.game);
        return;
    }
    // Only a game that opens counts as played: not a store link, a popup of
    // a tile or a game that is not offered.
    wallet->sessionGamesPlayed += 1;
    replaceWith(home);
}

bool GamesVembaLayer::openGameAsFromTile(int game) {
    const GameInfo* info = gameInfo(game);
    if (info == nullptr) return false;
    launchGame(*info);
    return true;
}

void GamesVembaLayer::launchGame(GamePlayType tag) {
    if (const GameInfo* game = gameOfTile(tag)) {
        launchGame(*game);
        return;
    }
    if (tag == GamePlayType_DabrinWorld) {
        PlayerController::sharedController()->sendLobbyButtonCounter("show_dabrin_world", "");
        // Only a store page is opened: the link is a remote value.
        const std::string link = DeviceInfoInterface::getInstance()->getDabrinPromoLink();
        Application* app = Application::getInstance();
        if (app != nullptr && isStoreLink(link)) app->openURL(link);
        return;
    }
    if (tag == GamePlayType_NewGame || (tag >= GamePlayType_History && tag <= GamePlayType_Maths)) {
        setEnableUIButtons(false);
        onLoadOtherPopUpByGamePlayButtonTag(tag);
    }
}

bool GamesVembaLayer::isStoreLink(const std::string& link) {
    static const char* const kPrefixes[] = {"market://details?id=", "https://play.google.com/store/apps/details?id="};
    for (const char* prefix : kPrefixes) {
        const std::string p(prefix);
        if (link.size() > p.size() && link.compare(0, p.size(), p) == 0) {
            // The package id: letters, digits, '.' and '_' only.
            for (std::size_t i = p.size(); i < link.size(); ++i) {
                const char c = link[i];
                const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '.' || c == '_';
                if (!ok) return false;
            }
            return true;
        }
    }
    return false;
}

void GamesVembaLayer::loadLevelGlobals(int game) {
    const GameInfo* info = gameInfo(game);
    if (info == nullptr) return;
    for (const char* language : kLevelLanguages) {
        *levelGlobalOfLanguage(language) = store()->getIntegerForKey(levelKeyOfGame(*info, language).c_str());
    }
    me_iLevelOdia = store()->getIntegerForKey(levelKeyOfGame(*info, "ODIA").c_str());
    if (info->launchReadsPunjabiLevel) {
        me_iLevelPunjabi = store()->getIntegerForKey(levelKeyOfGame(*info, "PUNJABI").c_str());
    }
}

void GamesVembaLayer::loadGameAssetsForZandri() {
    LanguageTranslator::getInstance()->LoadTranslationFile();
    AchievementManager::getInstance()->LoadAchievementJson();
    me_ScreenshotPath = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    me_iRewardCoin = 0;
    me_bPromotionOfferEarnSucceed = false;
    me_bPromotionOfferEarnFailed = false;
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bIsPromotionOfferEarn = false;
    me_bShowAds = false;
    loadLevelGlobals(eGame_WordHunt);
}

void GamesVembaLayer::loadGameAssetsForQuilo() {
    me_ScreenshotPath = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");
    me_Language = safeLanguageName(store()->getStringForKey("Language"));
    me_bSound = store()->getBoolForKey("Sound");
    store()->setFloatForKey("MESSAGEFONT", 65.f);
    loadLevelGlobals(eGame_Quilo);
}

void GamesVembaLayer::loadGameAssetsForWS() {
    me_ScreenshotPath = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    loadLevelGlobals(eGame_WordSearch);
    store()->setFloatForKey("MESSAGEFONT", 65.f);
}

void GamesVembaLayer::loadGameAssetsForQZ() {
    me_ScreenshotPath = FileUtils::getInstance()->getWritablePath() + "screenshot.png";
    me_bShareAchievement = false;
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    store()->setFloatForKey("MESSAGEFONT", 65.f);
    loadLevelGlobals(eGame_Quiz);
}

void GamesVembaLayer::loadGameAssetsForSnake() {
    me_bIsMiniRollStart = false;
    me_bShowAds = false;
    store()->setBoolForKey("showBoardAd", false);
    store()->flush();
}

void GamesVembaLayer::loadGameAssetsForPloxel() {
    const std::pair<const char*, int> keys[] = {{"G1_GameNumber", 1}, {"G2_GameNumber", 2}, {"G3_GameNumber", 3},
                                                {"G4_GameNumber", 4}, {"Score", 0},         {"Level", 1},
                                                {"Speed", 1},         {"MenuLevelNumber", 1}, {"MenuSpeedNumber", 1},
                                                {"PAGE_NUMBER", 1}};
    for (const auto& k : keys) store()->setIntegerForKey(k.first, k.second);
}

void GamesVembaLayer::loadGameAssetsForRetroSnake() {
    const std::pair<const char*, int> keys[] = {{"G1_GameNumber", 1}, {"G2_GameNumber", 2}, {"G3_GameNumber", 3},
                                                {"G4_GameNumber", 4}, {"RetroScore", 0},    {"Level", 1},
                                                {"Speed", 1},         {"Lives", 4},         {"MenuLevelNumber", 1},
                                                {"MenuSpeedNumber", 1}};
    for (const auto& k : keys) store()->setIntegerForKey(k.first, k.second);
    AudioEngine* audio = AudioEngine::getInstance();
    for (const char* effect : {"BRICK_FINISHEDMOVE.mp3", "NEW_LEVEL.mp3", "MOVE_SOUND.mp3", "ROTATE_SOUND.mp3",
                               "GAME_OVER.mp3", "REMOVE_LINE.mp3", "PHYSICAL_BUTTON_SOUND.mp3"}) {
        audio->preloadEffect(effect);
    }
}

// ---- start-up popups and promotions ---------------------------------------------------------

void GamesVembaLayer::checkForTutorial() {
    if (me_bIsNewUser && !store()->getBoolForKey("ISFIRSTLANGUAGESEL")) {
        setEnableUIButtons(false);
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
    m_bIsHeldByFirstLanguage = false;
    m_bIsBackBlocked = false;
    me_bIsNewUser = false;
    setEnableUIButtons(true);
    enableAllButtons();
}

void GamesVembaLayer::enableAllButtons() {
    store()->setBoolForKey("ISFIRSTLANGUAGESEL", true);
    store()->flush();
}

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
    long long needed = leadingNumber(required, 2);
    if (needed < 0) needed = 0;
    return client < needed;
}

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
    auto on = [&](std::size_t i) { return placement[i] == '1'; };
    const bool gameOn = (on(0) && game == eGame_WordHunt) || (on(2) && game == eGame_Quilo) ||
                        (on(3) && game == eGame_Quiz) || (on(4) && game == eGame_WordConnect);
    if (!gameOn) return false;
    static const char* const kLanguages[] = {"KANNADA", "HINDI",     "MARATHI", "ODIA",     "TAMIL",
                                             "TELUGU",  "MALAYALAM", "BANGLA",  "GUJARATI", "ENGLISH"};
    bool languageOn = false;
    for (std::size_t i = 0; i < 10; ++i) {
        if (me_Language == kLanguages[i]) languageOn = on(6 + i);
    }
    if (!languageOn) return false;
    long long attempts = leadingNumber(placement, 17);
    if (attempts < 0) attempts = 0;
    if (PlayerController::sharedController()->getAttemptCount() < attempts) return false;
    double minLat = 0, minLong = 0, maxLat = 0, maxLong = 0;
    if (!splitLocation(device->getResearchPopupLocationMin(), minLat, minLong)) return false;
    if (!splitLocation(device->getResearchPopupLocationMax(), maxLat, maxLong)) return false;
    // No position (the Java side has none yet, or answers something that is
    // not a number) is no position in the box, not the point (0, 0).
    double latitude = 0, longitude = 0;
    if (!readDecimal(device->getLatitude(), latitude) || !readDecimal(device->getLongitude(), longitude)) return false;
    return minLat <= latitude && latitude <= maxLat && minLong <= longitude && longitude <= maxLong;
}

void GamesVembaLayer::checkAndLoadNoInternetPopup() {
    if (!bridge()->isNetworkAvailable()) LoadOtherPopUp(nullptr, "No_Internet");
}

void GamesVembaLayer::OnUpdateFrame(float) {
    // The daily quiz waits until a new player's first run lets the hub go.
    if (m_bIsChallengeStarted && !m_bIsHeldByFirstLanguage) {
        m_bIsChallengeStarted = false;
        replaceWith(newAutoreleased<CH_GameScene>());
    }
    if (store()->getBoolForKey("ISSHOWPROMOTIONPOPUP")) {
        store()->setBoolForKey("ISSHOWPROMOTIONPOPUP", false);
        scheduleOnce([this](float dt) { ShowPromotionWisePopUp(dt); }, 1.3f, "ShowPromotionWisePopUp");
    }
    PlayerController* wallet = PlayerController::sharedController();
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
        wallet->shareStatus = -1;
    }
}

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
    if (type == 4) m_bIsTouchOn = true;
    setBackEnabled(false);
    setEnableUIButtons(true);
}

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
    if (type == 0) return;
    setEnableUIButtons(false);
    if (name == "DailyBonus") m_bIsTouchOn = false;
    openPopUp(type, 0);
}

void GamesVembaLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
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
            if (!me_ProfileName.empty()) {
                m_strFullProfileName = me_ProfileName;
            } else {
                me_ProfileName = m_strFullProfileName;
                store()->setStringForKey("PlayerProfileName", m_strFullProfileName);
                store()->flush();
            }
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

std::string GamesVembaLayer::getLanguageName() {
    me_Language = safeLanguageName(store()->getStringForKey("Language"));
    static const std::pair<const char*, const char*> kWords[] = {
        {"ENGLISH", "Language"}, {"HINDI", "भाषा"},     {"MARATHI", "भाषा"},   {"KANNADA", "ಭಾಷೆ"},
        {"TAMIL", "மொழி"},      {"TELUGU", "భాష"},     {"MALAYALAM", "ഭാഷ"}, {"BANGLA", "ভাষা"},
        {"BANGLADESH", "ভাষা"},  {"GUJARATI", "ભાષા"}, {"ODIA", "ଭାଷା"},    {"PUNJABI", "ਭਾਸ਼ਾ"}};
    for (const auto& w : kWords) {
        if (me_Language == w.first) return w.second;
    }
    return "";
}

int GamesVembaLayer::getLanguageLevelCount() {
    static const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH",   "HINDI",   "GUJARATI", "KANNADA",
                                             "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ODIA"};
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
    Sprite* normal = Sprite::create(image);
    Sprite* selected = Sprite::create(image);
    if (normal == nullptr) normal = Sprite::create();
    if (selected == nullptr) selected = Sprite::create();
    selected->setColor(Color3B(82, 191, 177));
    return CMenuItemImage::create(normal, selected, [onClick](Ref*) { onClick(); }, Vec2::ZERO);
}

void GamesVembaLayer::MoveBaloon() {
    if (m_sprAdFreeBalloon == nullptr) return;
    m_sprAdFreeBalloon->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(1.f, 30.f), RotateTo::create(1.f, -30.f), nullptr)));
}

// ---- reward video and gift box ----------------------------------------------------------

CMenuItemImage* GamesVembaLayer::getButtonForRewardVideo(const std::function<void()>& onClick) {
    return CMenuItemImage::create("NewLobby/lobby_links_base.png", "NewLobby/lobby_links_base.png",
                                  [onClick](Ref*) { onClick(); }, Vec2::ZERO);
}

void GamesVembaLayer::createRewardVideoButton() {
    const float sy = me_fScaleY;
    CMenuItemImage* button = getButtonForRewardVideo([this]() { OnWatchVideoButtonPressed(); });
    button->setName("WatchVideoButton");
    const Size b = button->getContentSize();
    const float barHeight = m_sprTopBar != nullptr ? m_sprTopBar->getContentSize().height : 0.f;
    button->setPosition(Vec2(0.6f * b.width, getRespectiveHeight(978.f) - 1.125f * barHeight - 0.5f * b.height));
    button->setScale(0.8f);
    button->setTag(2);

    m_watchVideoLabel = Label::createWithSystemFont(tr("WatchVideo"), kFont, 30.f, Size(200.f, 150.f),
                                                    TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_watchVideoLabel->setName("WatchVideoLabel");
    m_watchVideoLabel->setTextColor(Color4B(177, 182, 118, 255));
    m_watchVideoLabel->setScaleY(sy);
    m_watchVideoLabel->setPosition(Vec2(0.5f * b.width - 20.f, 0.5f * b.height));
    button->addCustomChild(m_watchVideoLabel, 2);

    if (Sprite* video = Sprite::create("NewLobby/watch_videos_icon_Without_Shadow.png")) {
        video->setScale(1.5f, 1.5f * sy);
        video->setPosition(Vec2(0.f, 0.5f * b.height));
        button->addCustomChild(video, 2);
        video->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 1.7f, 1.7f * sy),
                                                                ScaleTo::create(0.25f, 1.5f, 1.5f * sy),
                                                                DelayTime::create(0.5f), nullptr)));
    }
    if (Sprite* hint = Sprite::create("NewLobby/hint_icon.png")) {
        hint->setScale(2.f, 2.f * sy);
        hint->setPosition(Vec2(b.width - 0.5f * hint->getContentSize().width, 0.325f * b.height));
        button->addCustomChild(hint, 2);
    }
    m_rewardVideoMenu = Menu::create(button, nullptr);
    m_rewardVideoMenu->setName("RewardVideoMenu");
    m_rewardVideoMenu->setPosition(Vec2::ZERO);
    addChild(m_rewardVideoMenu, 1);

    const int bar = variant("zandri_reward_video_progress_bar");
    if (bar == 2 || bar == 3) {
        m_iRewardVideoTarget = bar == 2 ? 3 : 6;
        createRewardVideoProgressBar(button);
    }
    auto* update = EventListenerCustom::create("RewardVideoHintUpdate", [this](EventCustom*) { updateHintLabel(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(update, this);
}

void GamesVembaLayer::OnWatchVideoButtonPressed() {
    me_bIsVideoAds = false;
    me_bIsPopUpCanRemove = true;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeZandri", 0);
    bridge()->PostFirBaseAnalyticsEvents("GetFreeZandri", "Actions", "WatchVideo", "Source", me_strLoaction, "", "",
                                         "", 0, "", 0, "", 0, "", 0, "", 0, 0, false);
    PlayerController::sharedController()->sendRewardVideoStats("", "", "hint");
    RewardedVideo::request(this, 5);
    // One pair for the layer: only the result of its own request pays.
    if (!m_bVideoListenersRegistered) {
        m_bVideoListenersRegistered = true;
        auto* ok = EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(ok, this);
        auto* failed = EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(failed, this);
    }
}

void GamesVembaLayer::OnVideoAdsSucceed() {
    if (RewardedVideo::takeResult(this)) {
        bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
        bridge()->PostFirBaseAnalyticsEvents("EarnedHintsVideos", "Source", me_strLoaction, "", "", "Hints",
                                             std::to_string(me_eVideoHints), "", 0, "", 0, "", 0, "", 0, "", 0,
                                             me_eVideoHints, true);
        PlayerController* wallet = PlayerController::sharedController();
        wallet->addHints(me_eRewardVideoHints, HINT_REWARD_REWARD_VIDEO, "lobby");
        wallet->sendRewardVideoStats("Success", "", "hint");
        getEventDispatcher()->dispatchCustomEvent("UpdateHints");
        if (m_hintCountLabel != nullptr) m_hintCountLabel->setString(std::to_string(wallet->getHintCount()));
    }
    showWatchedVideo();
}

void GamesVembaLayer::showWatchedVideo() {
    if (variant("zandri_reward_video_progress_bar") > 1 && m_sprProgressFill != nullptr) {
        if (UserConfiguration::getInstance()->getRewardVideoWatchCountProgress() == 1) {
            m_sprProgressFill->setPreferredSize(Size(0.f, 30.f));
        }
        updateRewardVideoProgressBar();
    }
}

bool GamesVembaLayer::isRewardVideoPending() const { return RewardedVideo::isPending(this); }

void GamesVembaLayer::OnVideoAdsFailed() {
    if (!RewardedVideo::takeResult(this)) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    PlayerController::sharedController()->sendRewardVideoStats("Failed", "", "hint");
}

void GamesVembaLayer::onVideoAdsSuccedFor(int) {
    // The popup paid its own video: only the watch-count bar moves here.
    showWatchedVideo();
}

void GamesVembaLayer::createRewardVideoProgressBar(CMenuItemImage* button) {
    const float sy = me_fScaleY;
    const Size b = button->getContentSize();
    m_sprProgressBarBg = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    if (m_sprProgressBarBg == nullptr) return;
    m_sprProgressBarBg->setName("ProgressBar");
    m_sprProgressBarBg->setInsetLeft(30.f);
    m_sprProgressBarBg->setInsetRight(30.f);
    m_sprProgressBarBg->setInsetTop(30.f);
    m_sprProgressBarBg->setInsetBottom(30.f);
    m_sprProgressBarBg->setPreferredSize(Size(0.8f * b.width, 30.f));
    m_sprProgressBarBg->setPosition(Vec2(0.45f * b.width, -0.3f * b.height));
    m_sprProgressBarBg->setScaleY(sy);
    button->addChild(m_sprProgressBarBg);
    m_fProgressUnitWidth = 0.8f * b.width / 100.f;

    m_sprProgressFill = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    m_sprProgressFill->setName("ProgressFill");
    m_sprProgressFill->setInsetLeft(30.f);
    m_sprProgressFill->setInsetRight(30.f);
    m_sprProgressFill->setInsetTop(30.f);
    m_sprProgressFill->setInsetBottom(30.f);
    m_sprProgressFill->setPreferredSize(Size(10.f * m_fProgressUnitWidth, 30.f));
    m_sprProgressFill->setColor(Color3B(35, 233, 255));
    m_sprProgressFill->setAnchorPoint(Vec2(0.f, 0.5f));
    const Size bg = m_sprProgressBarBg->getContentSize();
    m_sprProgressFill->setPosition(Vec2(0.f, 0.5f * bg.height));
    m_sprProgressBarBg->addChild(m_sprProgressFill);

    m_sprGiftBox = Sprite::create("InterimLayer/Giftbox.png");
    if (m_sprGiftBox == nullptr) m_sprGiftBox = Sprite::create();
    m_sprGiftBox->setName("GiftBox");
    m_sprGiftBox->setScale(0.1f);
    m_sprGiftBox->setAnchorPoint(Vec2(0.5f, 0.f));
    m_sprGiftBox->setPosition(Vec2(bg.width, 0.f));
    m_sprProgressBarBg->addChild(m_sprGiftBox);

    m_giftBoxOverlay = LayerColor::create(Color4B(0, 0, 0, 120), 768.f, getRespectiveHeight(1024.f));
    m_giftBoxOverlay->setName("GiftBoxOverlay");
    m_giftBoxOverlay->setVisible(false);
    addChild(m_giftBoxOverlay, 2);

    m_giftBoxAnimation = SkeletonAnimation::createWithBinaryFile("InterimLayer/GiftBoxAnimation/Trial3535.skel",
                                                                 "InterimLayer/GiftBoxAnimation/Trial3535.atlas", 0.5f);
    if (m_giftBoxAnimation != nullptr) {
        m_giftBoxAnimation->setName("GiftBoxAnimation");
        m_giftBoxAnimation->setScaleY(sy);
        m_giftBoxAnimation->setVisible(false);
        m_giftBoxAnimation->setPosition(Vec2(384.f, getRespectiveHeight(200.f)));
        addChild(m_giftBoxAnimation, 2);
    }

    m_progressCaptionLabel = Label::createWithSystemFont(
        tr(m_iRewardVideoTarget == 6 ? "reward_Video_Var3" : "reward_Video_Var2"), kFont, 25.f,
        Size(1.1f * bg.width, 100.f), TextHAlignment::CENTER, TextVAlignment::TOP);
    m_progressCaptionLabel->setName("ProgressCaption");
    m_progressCaptionLabel->setAnchorPoint(Vec2(0.5f, 1.f));
    m_progressCaptionLabel->setPosition(Vec2(0.5f * bg.width, -2.f));
    m_sprProgressBarBg->addChild(m_progressCaptionLabel, 2);

    m_rewardLabel = Label::createWithSystemFont("", kFont, 40.f, Size(0.95f * m_layerSize.width, 300.f),
                                                TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    m_rewardLabel->setName("GiftRewardLabel");
    m_rewardLabel->setPosition(Vec2(384.f, getRespectiveHeight(200.f)));
    m_rewardLabel->setVisible(false);
    addChild(m_rewardLabel, 2);
    m_sprRewardIcon = Sprite::create("RewardHint.png");
    if (m_sprRewardIcon == nullptr) m_sprRewardIcon = Sprite::create();
    m_sprRewardIcon->setScale(1.8f);
    m_sprRewardIcon->setPosition(Vec2(0.5f * m_rewardLabel->getContentSize().width, -45.f));
    m_rewardLabel->addChild(m_sprRewardIcon);

    PlayerController* wallet = PlayerController::sharedController();
    const int count = UserConfiguration::getInstance()->getRewardVideoWatchCountProgress();
    const int drawn = count - wallet->pendingProgressVideos;
    if (drawn >= 0) {
        m_sprProgressFill->setPreferredSize(
            Size(static_cast<float>(drawn * (100 / m_iRewardVideoTarget)) * m_fProgressUnitWidth, 30.f));
        wallet->pendingProgressVideos = 0;
    }
    updateRewardVideoProgressBar();
}

void GamesVembaLayer::updateRewardVideoProgressBar() {
    if (m_sprProgressFill == nullptr || m_iRewardVideoTarget <= 0) return;
    const int count = UserConfiguration::getInstance()->getRewardVideoWatchCountProgress();
    m_sprProgressFill->stopAllActions();
    if (count == 0) {
        m_sprProgressFill->setPreferredSize(Size(10.f * m_fProgressUnitWidth, 30.f));
        return;
    }
    const float width = static_cast<float>(count) * (100.f / static_cast<float>(m_iRewardVideoTarget)) *
                        m_fProgressUnitWidth;
    m_sprProgressFill->runAction(Sequence::create(ResizeTo::create(1.f, Size(width, 30.f)),
                                                  CallFunc::create([this]() { playGiftBoxAnimation(); }), nullptr));
}

void GamesVembaLayer::playGiftBoxAnimation() {
    UserConfiguration* config = UserConfiguration::getInstance();
    const int count = config->getRewardVideoWatchCountProgress();
    if (m_iRewardVideoTarget <= 0 || count != m_iRewardVideoTarget) return;
    setEnableUIButtons(false);
    config->setRewardVideoWatchCountProgress(count % m_iRewardVideoTarget);
    int amount = PlayerController::sharedController()->getRewardVideoProbablity();
    if (m_iRewardVideoTarget == 6) amount *= 2;
    // The prize is paid and stored now; the sequence only shows it.
    addHintCount(amount);

    const float sy = me_fScaleY;
    m_sprRewardIcon->setTexture(amount <= 100 ? "RewardHint.png" : "RewardZandri.png");
    const Vec2 centre = m_sprProgressBarBg->convertToNodeSpace(convertToWorldSpace(Vec2(384.f, getRespectiveHeight(200.f))));
    m_sprGiftBox->runAction(Spawn::create(MoveTo::create(1.f, centre), ScaleTo::create(1.f, 0.5f, 0.5f * sy),
                                          DelayTime::create(1.5f), nullptr));
    m_giftBoxOverlay->setVisible(true);
    m_giftBoxOverlay->runAction(Sequence::create(DelayTime::create(1.f), FadeTo::create(0.5f, 128), nullptr));
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this]() {
                                   m_sprGiftBox->setVisible(false);
                                   if (m_giftBoxAnimation != nullptr) {
                                       m_giftBoxAnimation->setVisible(true);
                                       m_giftBoxAnimation->setAnimation(1, "animation", false);
                                   }
                                   if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/Zandri_Gift_Box.mp3");
                               }),
                               nullptr));
    m_rewardLabel->setPosition(m_giftBoxAnimation != nullptr ? m_giftBoxAnimation->getPosition()
                                                             : Vec2(384.f, getRespectiveHeight(200.f)));
    m_rewardLabel->setScaleY(sy);
    m_rewardLabel->setString(LanguageTranslator::withNumber(tr("You_have_got"), amount));
    m_rewardLabel->setVisible(true);
    m_rewardLabel->setScale(0.f);
    m_sprRewardIcon->setPosition(Vec2(0.5f * m_rewardLabel->getContentSize().width, -45.f));
    const Vec2 from = amount <= 100 ? Vec2(364.f, getRespectiveHeight(950.f) - 100.f)
                                    : Vec2(634.f, getRespectiveHeight(950.f) - 100.f);
    m_rewardLabel->runAction(Sequence::create(
        DelayTime::create(3.f),
        Spawn::create(ScaleTo::create(1.f, 1.f, sy), MoveTo::create(0.5f, Vec2(384.f, getRespectiveHeight(700.f) + 20.f)),
                      nullptr),
        CallFunc::create([this, from, amount]() { doHintAddUpAnimation(from, amount); }), DelayTime::create(3.f),
        CallFunc::create([this]() { resetGiftBox(); }), nullptr));
}

void GamesVembaLayer::resetGiftBox() {
    m_giftBoxOverlay->setVisible(false);
    m_giftBoxOverlay->setOpacity(120);
    m_rewardLabel->setVisible(false);
    if (m_giftBoxAnimation != nullptr) m_giftBoxAnimation->setVisible(false);
    m_sprGiftBox->setScale(0.1f);
    m_sprGiftBox->setPosition(Vec2(m_sprProgressBarBg->getContentSize().width, 0.f));
    m_sprGiftBox->setVisible(true);
    m_sprProgressFill->setPreferredSize(Size(10.f * m_fProgressUnitWidth, 30.f));
    setEnableUIButtons(true);
}

void GamesVembaLayer::addHintCount(int amount) {
    PlayerController* wallet = PlayerController::sharedController();
    if (amount <= 100) {
        wallet->addHints(amount, HINT_REWARD_VIDEO_PROGRESS_BAR, "");
        wallet->sendRewardAdsProgressStat("reward", std::to_string(amount), "hint");
    } else {
        wallet->sendRewardAdsProgressStat("reward", std::to_string(amount), "zandri");
        wallet->addCoins(amount, COIN_REWARD_VIDEO_PROGRESS_BAR, eGame_Lobby);
    }
}

// ---- hint and coin cards -----------------------------------------------------------------

void GamesVembaLayer::addCard(bool hints) {
    Sprite* panel = Sprite::create("Coins_Back.png");
    if (panel == nullptr) return;
    panel->setName(hints ? "HintCard" : "CoinCard");
    panel->setPosition(Vec2(hints ? 354.f : 624.f, getRespectiveHeight(950.f)));
    panel->setScaleY(me_fScaleY);
    addChild(panel, 3);
    const Size p = panel->getContentSize();
    PlayerController* wallet = PlayerController::sharedController();
    Label* count = Label::createWithSystemFont(std::to_string(hints ? wallet->getHintCount() : wallet->getCoinCount()),
                                               kFont, 25.f, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    count->setName(hints ? "HintCount" : "CoinCount");
    count->setTextColor(Color4B::BLACK);
    count->setPosition(Vec2(0.5f * p.width, 0.5f * p.height));
    panel->addChild(count, 10);
    if (Sprite* icon = Sprite::create(hints ? "NewLobby/hint_icon_Without_Shadow.png" : "NewLobby/zandri_icon.png")) {
        icon->setScale(hints ? 0.8f : 1.f);
        icon->setPosition(Vec2(0.f, 0.5f * p.height));
        panel->addChild(icon, 2);
    }
    auto* plus = CMenuItemImage::create(
        "PlusButton_N.png", "PlusButton_P.png",
        [this, hints](Ref*) { hints ? onBuyHintButtonPressed() : onBuyCoinsButtonPressed(); }, Vec2::ZERO);
    plus->setName(hints ? "HintPlus" : "CoinPlus");
    plus->setPosition(Vec2(p.width - 0.5f * plus->getContentSize().width, 0.5f * p.height));
    Menu* menu = Menu::create(plus, nullptr);
    menu->setPosition(Vec2::ZERO);
    panel->addChild(menu, 2);
    if (hints) {
        m_sprHintCard = panel;
        m_hintCountLabel = count;
        m_hintPlusItem = plus;
    } else {
        m_coinCountLabel = count;
        m_coinPlusItem = plus;
    }
}

void GamesVembaLayer::createHintCard() { addCard(true); }
void GamesVembaLayer::createZandriCard() { addCard(false); }

void GamesVembaLayer::updateHintLabel() {
    updateHints();
    updateCoins();
}

void GamesVembaLayer::updateHints() {
    if (m_hintCountLabel != nullptr) {
        m_hintCountLabel->setString(std::to_string(PlayerController::sharedController()->getHintCount()));
    }
}

void GamesVembaLayer::updateCoins() {
    if (m_coinCountLabel != nullptr) {
        m_coinCountLabel->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
    }
}

void GamesVembaLayer::CreateUpdateCoinEvent() {
    if (m_bUpdateEventsRegistered) return;
    m_bUpdateEventsRegistered = true;
    m_coinsListener = EventListenerCustom::create("UpdateCoins", [this](EventCustom*) { updateCoins(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_coinsListener, this);
    m_hintsListener = EventListenerCustom::create("UpdateHints", [this](EventCustom*) { updateHints(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_hintsListener, this);
}

void GamesVembaLayer::doHintAddUpAnimation(const Vec2& from, int amount) {
    Sprite* icon = Sprite::create(amount <= 100 ? "RewardHint.png" : "RewardZandri.png");
    if (icon == nullptr) icon = Sprite::create();
    icon->setName("AddUpIcon");
    icon->setScaleY(me_fScaleY);
    icon->setPosition(from);
    addChild(icon, 6);
    Label* number = Label::createWithTTF(std::to_string(amount), kFont, 30.f, Size::ZERO, TextHAlignment::CENTER);
    number->setName("AddUpNumber");
    const float x = from.x - 0.5f * number->getContentSize().width - 0.5f * icon->getContentSize().width;
    number->setPosition(Vec2(x, from.y));
    addChild(number, 6);
    icon->runAction(Sequence::create(MoveTo::create(0.75f, Vec2(from.x, from.y + 100.f)), FadeOut::create(0.25f),
                                     RemoveSelf::create(), nullptr));
    number->runAction(Sequence::create(MoveTo::create(0.75f, Vec2(x, from.y + 100.f)), FadeOut::create(0.25f),
                                       CallFunc::create([this]() { updateHintLabel(); }), RemoveSelf::create(),
                                       nullptr));
}

// ---- the share strip ------------------------------------------------------------------------

void GamesVembaLayer::addShareButtons() {
    const float sy = me_fScaleY;
    m_sprShareBase = Sprite::create("NewLobby/lobby_links_base.png");
    if (m_sprShareBase == nullptr) m_sprShareBase = Sprite::create();
    m_sprShareBase->setName("ShareBase");
    m_sprShareBase->setPosition(Vec2(0.5f * Director::getInstance()->getWinSize().width, 140.f));
    m_sprShareBase->setScale(1.5f, 1.5f * sy);
    addChild(m_sprShareBase, 1);
    const int taps = UserConfiguration::getInstance()->getLobbyShareButtonTapCount();
    const int shareVariant = variant("zandri_lobby_share_reward");
    int badge = 0;
    if (taps <= 2) badge = shareVariant == 2 ? 3 : shareVariant == 3 ? 20 : 0;
    const Size base = m_sprShareBase->getContentSize();
    auto make = [&](const char* image, const char* package, float x, const char* name) {
        const std::string p = package;
        CMenuItemImage* item = getMenuItemForTopButton(image, image, [this, p]() { onShareButtonPressed(p); });
        item->setName(name);
        item->setPosition(Vec2(x * base.width, 0.5f * base.height));
        item->setScale(0.5f);
        return item;
    };
    m_twitterShareItem = make("ShareMessagesData/TwitterIcon.png", "com.twitter.android", 0.15f, "TwitterShare");
    m_whatsAppShareItem = make("ShareMessagesData/WhatsAppIcon.png", "com.whatsapp", 0.5f, "WhatsAppShare");
    m_messageShareItem = make("ShareMessagesData/MessageIcon.png", "message", 0.85f, "MessageShare");
    if (badge != 0) addHintCountOnShareButton(m_whatsAppShareItem, badge);
    m_shareMenu = Menu::create(m_whatsAppShareItem, m_messageShareItem, m_twitterShareItem, nullptr);
    m_shareMenu->setName("ShareMenu");
    m_shareMenu->setPosition(Vec2::ZERO);
    m_sprShareBase->addChild(m_shareMenu, 2);
}

void GamesVembaLayer::addHintCountOnShareButton(CMenuItemImage* button, int amount) {
    Sprite* icon = Sprite::create("NewLobby/hint_icon.png");
    if (icon == nullptr) icon = Sprite::create();
    const Size b = button->getContentSize();
    const Size i = icon->getContentSize();
    icon->setName("ShareBadge");
    icon->setPosition(Vec2(b.width - 0.2f * i.width, b.height - 0.2f * i.height));
    button->addCustomChild(icon, 2, kBadgeIconTag);
    Label* label = Label::createWithTTF("+" + std::to_string(amount), kFont, 40.f);
    label->setName("ShareBadgeLabel");
    label->setTextColor(Color4B::WHITE);
    label->enableShadow(Color4B::BLACK, Size(2.f, -2.f), 0);
    label->setPosition(Vec2(i.width, i.height + 10.f));
    icon->addChild(label, 2);
}

void GamesVembaLayer::CaptureScreen() {
    Device::captureScreen([this, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
            if (!alive.expired()) afterCaptureScreenShot(ok, path);
        },
                          "screenshot_lobby.png");
}

void GamesVembaLayer::onShareButtonPressed(const std::string& package) {
    CaptureScreen();
    if (bridge()->messageSend(package, "welcome to Zandri") == 1) {
        std::string channel = "message";
        if (package == "com.whatsapp") channel = "whatsapp";
        if (package == "com.twitter.android") channel = "twitter";
        PlayerController::sharedController()->sendShareStats(channel, false, false);
    }
    m_strLastSharePackage = package;
}

void GamesVembaLayer::grantHintAsReward() {
    const int v = variant("zandri_lobby_share_reward");
    const int amount = v == 2 ? 3 : v == 3 ? 20 : 0;
    // Only a share that pays uses up one of the three rewarded shares.
    if (amount == 0) return;
    UserConfiguration* config = UserConfiguration::getInstance();
    const int n = config->getLobbyShareButtonTapCount() + 1;
    if (n > 3) return;
    if (n == 3) {
        if (Node* badge = m_whatsAppShareItem->getChildByTag(kBadgeIconTag)) badge->setVisible(false);
    }
    config->setLobbyShareButtonTapCount(n);
    PlayerController::sharedController()->addHints(amount, HINT_REWARD_SHARE_LOBBY_WHATSAPP, "");
    // Without a hint card the number rises where the card would be.
    const Vec2 card = m_sprHintCard != nullptr ? m_sprHintCard->getPosition() : Vec2(354.f, getRespectiveHeight(950.f));
    doHintAddUpAnimation(Vec2(card.x + 10.f, card.y - 100.f), amount);
}
