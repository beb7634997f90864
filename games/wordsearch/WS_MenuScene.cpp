/*
 * Builds the word-search home screen and starts its three modes. The scene holds one layer, whose
 * constructor lays out the bars, buttons and pop-up manager, then picks what the visit opens with:
 * the tutorial until Quest has been started once, otherwise an advertisement if due or a screen
 * capture. Quest and Challenge write their start values to the store and swap scenes directly,
 * while Multiplayer first opens a betting layer that reports back through removeMatchLayer.
 * m_bLeaving is set once a scene change is under way, so a second tap cannot start another.
 * Touches and the back key go to the betting layer while it is open and to the pop-up manager
 * otherwise.
 */
#include "games/wordsearch/WS_MenuScene.h"

#include "common/FitText.h"

#include <cmath>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/RewardedVideo.h"
#include "common/SessionManager.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/EventDispatcher.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventListener.h"
#include "engine/base/EventListenerKeyboard.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "games/wordsearch/WS_TutorialManager.h"
#include "games/wordsearch/WS_WordSearchUi.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/WelcomeBackKey.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {
UserDefault* store() { return games::store(); }
InterfaceManager* bridge() { return games::bridge(); }
PlayerController* wallet() { return PlayerController::sharedController(); }
// Used for the wallet check, the charge, the spending report and the price drawn on the button, so
// the shown and charged amounts stay equal.
constexpr int kChallengeFee = 25;

// The initialiser runs during static initialisation and registers a factory; no scene is built
// until that factory is called. The bool exists just to give the lambda something to initialise.
const bool s_installed = [] {
    setHomeSceneFactory(eGame_WordSearch, [] { return WS_MenuScene::create(); });
    return true;
}();
}  // namespace

// ---------------------------------------------------------------------------
// Scene

WS_MenuScene* WS_MenuScene::create() {
    // The creation reference goes to the autorelease pool, so a caller that wants to keep the
    // scene has to retain it or hand it to something that does.
    auto* scene = new WS_MenuScene();
    scene->autorelease();
    return scene;
}

WS_MenuScene::WS_MenuScene() {
    init();
    setName("WS_MenuScene");
    wordsearch::breadcrumb("WS_MenuScene", "Constructor");
    addChild(LayerColor::create(me_colorBg), 0);
    // After autorelease the scene's child list is what keeps the layer alive, so m_pMenuLayer is
    // valid only while the layer stays a child.
    m_pMenuLayer = new WS_MenuLayer();
    m_pMenuLayer->autorelease();
    addChild(m_pMenuLayer, 1);
}

WS_MenuScene::~WS_MenuScene() {
    wordsearch::breadcrumb("WS_MenuScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// ---------------------------------------------------------------------------
// Layer

float WS_MenuLayer::getRespectiveHeight(float y) { return wordsearch::respectiveHeight(y); }

// Levels are kept per language. A language with no level key counts as level 1, and a key with
// nothing stored under it reads as 0.
int WS_MenuLayer::getLanguageLevelCount() {
    const std::string key = wordsearch::playerLevelKey(me_Language);
    const int level = key.empty() ? 1 : store()->getIntegerForKey(key.c_str(), 0);
    store()->flush();
    return level;
}

CMenuItemImage* WS_MenuLayer::getButtonMade(const std::function<void(Ref*)>& callback) {
    return games::filledButton("New_RedBigButton", "New_RedFiller.png", me_colorButton, Vec2(0.f, -10.f), callback);
}

// The gate for all three modes. The button states follow it, and the press handlers test it again
// because the automatic rematch calls its handler without going through a button.
bool WS_MenuLayer::modesOffered() const { return wordsearch::hasWordLists(me_Language); }

bool WS_MenuLayer::rewardVideoOffered() {
    // Variants 0 and 1 leave the video button out; 2 and above show it.
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint") > 1;
}

// Hands back three things: the button and caption through the reference parameters, and the icon
// as the result, which the Challenge button needs for placing its fee. The button is not attached
// to a parent here; the constructor puts it in m_pModeMenu.
Sprite* WS_MenuLayer::addModeButton(CMenuItemImage*& button, Label*& caption, const char* tag, const char* icon, float y,
                                    void (WS_MenuLayer::*pressed)()) {
    // The member pointer is captured by value, so the callback does not depend on this call's
    // arguments still existing when the button is pressed.
    button = getButtonMade([this, pressed](Ref*) { (this->*pressed)(); });
    button->setName(std::string(tag) + "Button");
    button->setPosition(Vec2(384.f, y));
    button->setScaleY(me_fScaleY);
    const Size s = button->getContentSize();
    Sprite* picture = games::picture(icon);
    picture->setAnchorPoint(Vec2(0.f, 0.5f));
    // The anchor is the picture's left edge, so x is where it begins. A picture 60 wide starts at
    // 30 + 7 = 37 and ends at 97.
    picture->setPosition(Vec2(picture->getContentSize().width * 0.5f + 7.f, s.height * 0.5f + 5.f));
    button->addCustomChild(picture, 1);
    caption = games::systemLabel(games::tr(tag), 48, Size(0, 700));
    // The Multiplayer caption is moved 20 to the right of the button's centre: on a button 400
    // wide it is centred at 220, the others at 200.
    caption->setPosition(Vec2(s.width * 0.5f + (std::string(tag) == "Multiplayer" ? 20.f : 0.f), s.height * 0.5f + 5.f));
    button->addCustomChild(caption, 2);
    fitCaptionBesideIcon(caption, picture, 6.f, nullptr, kButtonRimMargin);
    return picture;
}

// The order matters towards the end: the buttons, labels and pop-up manager must exist before the
// opening steps, which disable buttons, open pop-ups and schedule presses.
WS_MenuLayer::WS_MenuLayer() : m_pListeners(std::make_unique<games::KeptListeners>()) {
    init();
    setName("WS_MenuLayer");
    wordsearch::breadcrumb("WS_MenuLayer", "Constructor");
    wallet()->sendScreenVisitCounter("WS_menu", "", "", "");
    me_strLoaction = "WordSearchHome";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    m_backbutton = false;
    store()->setIntegerForKey("PlayerWins", 0);
    store()->setIntegerForKey("OppoWins", 0);
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        store()->setStringForKey("PlayerProfileName", me_ProfileName);
    }
    // State 1 is the value for this screen without a match. OnMultiPlayerButtonPressed changes it
    // to 2, and closing the betting layer without a start puts 1 back.
    store()->setIntegerForKey("WS_PLAYER_STATE", 1);
    store()->flush();
    me_eGameMode = 0;
    me_bIsShutter = false;

    const float height = me_fWinSizeHeight <= 1024.f ? 1024.f : me_fWinSizeHeight;
    // The loop below runs to rows inclusive, and that extra row covers the remainder lost by
    // rounding down. At scale 1 a height of 1100 gives 8, so nine rows are laid and reach 1152.
    const int rows = static_cast<int>(std::floor(height / (128.f * me_fScaleY)));
    for (int r = 0; r <= rows; ++r) {
        // Six tiles of 128 centred at these positions span 0 to 768, the full design width.
        for (float x : {64.f, 192.f, 320.f, 448.f, 576.f, 704.f}) {
            Sprite* tile = Sprite::create("Pattern_2.png");
            // A pattern picture that cannot be loaded costs the decoration, not the screen.
            if (tile == nullptr) continue;
            tile->setName("Pattern");
            tile->setPosition(Vec2(x, 64.f * me_fScaleY + r * 128.f * me_fScaleY));
            tile->setOpacity(30);
            tile->setColor(Color3B::BLACK);
            tile->setScaleY(me_fScaleY);
            addChild(tile, 0);
        }
    }

    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");
    auto* touches = EventListenerTouchOneByOne::create();
    // A touch for which onTouchBegan returns true goes no further, so listeners below this layer
    // do not see it.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    games::listenToKeys(this, [](int) {}, [this](int code) {
        if (code != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) return;
        // Despite its name, a true m_backbutton blocks the back key. It is set for the tutorial,
        // where the key may do no more than press the okay button of the welcome pop-up, type 28.
        if (m_backbutton) {
            if (m_bTutorialRunning) tapWelcomeOnBack(this, m_pPopUpManager, 28, "WelcomeOkay");
            return;
        }
        if (m_pBettingLayer != nullptr)
            m_pBettingLayer->OnKeyButtonPressed();
        else if (m_pPopUpManager != nullptr)
            m_pPopUpManager->OnKeyButtonPressed();
    });
    CreateUpdateCoinEvent();

    wordsearch::TopBar bar = wordsearch::buildTopBar(this, [this](Ref*) { OnBuyCoinsButtonPressed(); },
                                                     [this](Ref*) { OnBackButtonPressed(); });
    m_pTopBar = bar.bar;
    m_pCoinsBack = bar.coinPlate;
    m_pCoinLabel = bar.coinLabel;
    m_pBuyCoinsButton = bar.addCoins;
    m_pBackButton = bar.back;
    // From 1,000,000 coins on, the seven digits need the smaller type; 999,999 still keeps the
    // normal size.
    if (wallet()->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(23);

    m_pHintGroup = Node::create();
    // The group is built even when the experiment is off and merely hidden, so UpdateHints can
    // write to its label without a null check.
    m_pHintGroup->setVisible(me_bExperiment1Enabled);
    addChild(m_pHintGroup, 1);
    Sprite* hintBack = games::picture("Coins_Back.png");
    hintBack->setPosition(Vec2(354.f, getRespectiveHeight(968.f)));
    hintBack->setScaleY(me_fScaleY);
    m_pHintGroup->addChild(hintBack, 1);
    Sprite* hintPicture = games::picture("ExpHint.png");
    hintPicture->setPosition(Vec2(295.f, getRespectiveHeight(968.f)));
    hintPicture->setScaleY(me_fScaleY);
    m_pHintGroup->addChild(hintPicture, 1);
    m_pHintLabel = games::systemLabel(std::to_string(wallet()->getHintCount()), 30);
    m_pHintLabel->setColor(Color3B::BLACK);
    m_pHintLabel->setPosition(Vec2(354.f, getRespectiveHeight(968.f)));
    m_pHintGroup->addChild(m_pHintLabel, 2);
    auto* freeHint = MenuItemImage::create("PlusButton_N.png", "PlusButton_P.png", [this](Ref*) { OnFreeHintButtonPressed(); });
    freeHint->setName("FreeHintButton");
    freeHint->setPosition(Vec2(freeHint->getContentSize().width * 0.5f + 270.f, getRespectiveHeight(967.5f)));
    freeHint->setScaleY(me_fScaleY);
    // This button goes into m_pTopMenu and not into the hint group, so hiding the group does not
    // hide it; it needs its own visibility.
    freeHint->setVisible(me_bExperiment1Enabled);
    m_pFreeHintButton = freeHint;

    Sprite* title = games::picture("wordsearchtitle.png");
    title->setName("WordSearchTitle");
    title->setPosition(Vec2(384.f, getRespectiveHeight(790.f)));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);

    addModeButton(m_pPlayButton, m_pQuestLabel, "Quest", "New_playIcon.png", 696.5f, &WS_MenuLayer::OnPlayButtonPressed);
    {
        Sprite* icon = addModeButton(m_pChallengeButton, m_pChallengeLabel, "Challenge", "New_RushIcon.png", 561.5f,
                                     &WS_MenuLayer::OnChallengeButtonPressed);
        // The fee and its coin inside the button's right end, clear of the
        // double-reward badge on its edge.
        Sprite* badge = games::addDoubleRewardBadge(m_pChallengeButton, 0.f);
        games::addChallengeFee(m_pChallengeButton, badge, kChallengeFee, m_pChallengeLabel, icon);
    }
    addModeButton(m_pMultiplayerButton, m_pMultiplayerLabel, "Multiplayer", "MultiDLIcon.png", 426.5f,
                  &WS_MenuLayer::OnMultiPlayerButtonPressed);

    Sprite* badge = games::picture("new_levelCount.png");
    badge->setPosition(Vec2(75.f, getRespectiveHeight(650.f)));
    badge->setScaleY(me_fScaleY);
    addChild(badge, 2);
    m_pLevelLabel = games::ttfLabel(std::to_string(getLanguageLevelCount()), 40);
    m_pLevelLabel->setName("LevelNumber");
    m_pLevelLabel->setColor(Color3B::WHITE);
    m_pLevelLabel->setPosition(Vec2(badge->getContentSize().width * 0.5f, badge->getContentSize().height * 0.46f));
    badge->addChild(m_pLevelLabel, 2);
    m_pLevelProgress = games::addLevelBar(this, getRespectiveHeight(640.f), getRespectiveHeight(639.5f),
                                          Color3B(89, 43, 62), Color3B(137, 47, 84),
                                          StatsManager::getInstance()->getWSLevelProgressPercentage())
                           .fill;
    m_pLevelProgress->setName("LevelProgress");

    m_pModeMenu = Menu::create();
    m_pModeMenu->setName("ModeMenu");
    m_pModeMenu->addChild(m_pPlayButton);
    m_pModeMenu->addChild(m_pChallengeButton);
    m_pModeMenu->addChild(m_pMultiplayerButton);
    // Moves the three mode buttons together. With me_iDistButtons at 50 the menu sits at 30, which
    // puts the Quest button at 696.5 + 30 = 726.5.
    m_pModeMenu->setPosition(Vec2(0.f, me_iDistButtons - 20.f));
    addChild(m_pModeMenu, 1);
    m_pTopMenu = Menu::create();
    m_pTopMenu->addChild(m_pBackButton);
    m_pTopMenu->addChild(m_pBuyCoinsButton);
    m_pTopMenu->addChild(m_pFreeHintButton);
    m_pTopMenu->setPosition(Vec2::ZERO);
    addChild(m_pTopMenu, 1);

    // Has to come before the opening steps below, since the welcome, rating and hint pop-ups are
    // loaded through this pointer, and onTouchBegan uses it without a null check.
    m_pPopUpManager = WS_PopUpManager::create(this, WS_ScreenType_Home);
    addChild(m_pPopUpManager, 3);
    if (rewardVideoOffered()) createRewardVideoButton();
    SessionManager::getInstance()->postAnalyitcsScreen("WS_Home_");

    // The flag is written as true when Quest is pressed, so true here means a returning player and
    // false leads to the tutorial.
    if (store()->getBoolForKey("Is_First_Launch_WS")) {
        if (DidShowAd() && me_bShowAds) {
            resetAdTime();
            // Clearing the flag uses up the permission: the next visit shows no advertisement
            // until something sets it again, even if the time is due.
            me_bShowAds = false;
            AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this] { showRatePopup(); });
        } else {
            // The capture answers later, possibly after this layer is gone. The watch token
            // expires with the layer's member, and the callback tests it before touching this.
            Device::captureScreen([this, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
                if (!alive.expired()) afterCaptureScreenShot(ok, path);
            }, "screenshot.png");
            SessionManager::getInstance()->TranslateShutterMessage();
            runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { setEnableNativeAds(true); })));
        }
    } else {
        // The welcome pop-up comes 0.8 seconds later, so buttons and back key are shut off now;
        // otherwise the player could leave or start a mode in between.
        setEnableUIButtons(false);
        m_backbutton = true;
        // Created without autorelease, so this layer holds the creation reference and gives it
        // back in the destructor.
        m_pTutorialManager = new WS_TutorialManager(std::function<void()>());
        m_bTutorialRunning = true;
        setEnableNativeAds(false);
        store()->setIntegerForKey("WS_TUTOR_NUM", 1);
        runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] { onLoadWelcomePopup(); })));
    }
    // A rematch is played as a press of the Multiplayer button after 0.8 seconds. The handler
    // clears the stored flag, so one request leads to one automatic press.
    if (store()->getBoolForKey("ISREPLAYMULTIPLAYER"))
        runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] { OnMultiPlayerButtonPressed(); })));
    // The tutorial has the screen to itself: while it runs, no hint offer is scheduled on top of
    // it.
    if (m_bShowHintsPopUp && !m_bTutorialRunning)
        runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { ShowHintPopUpBasedPriority(); })));
    // A language without word lists has no board to offer: its modes stay
    // off, so nothing is charged for a match or a run that cannot be played.
    if (!modesOffered()) {
        m_pChallengeButton->setEnabled(false);
        m_pMultiplayerButton->setEnabled(false);
        m_pPlayButton->setEnabled(false);
    }
}

// The kept listeners call into this layer, so they are cleared before anything they use is
// released.
WS_MenuLayer::~WS_MenuLayer() {
    wordsearch::breadcrumb("WS_MenuLayer", "Destructor");
    m_pListeners->clear();
    RewardedVideo::forget(this);
    if (m_pTutorialManager != nullptr) m_pTutorialManager->release();
    m_pTutorialManager = nullptr;
    // This drops the reference taken by new. The child list holds a second one, which
    // removeAllChildrenWithCleanup gives back below.
    if (m_pBettingLayer != nullptr) m_pBettingLayer->release();
    m_pBettingLayer = nullptr;
    removeAllChildrenWithCleanup(true);
}

// Listeners go as soon as the leaving transition starts, those of child nodes included, so the
// outgoing screen does not react to touches or keys while it slides away.
void WS_MenuLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

bool WS_MenuLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    // Claiming the touch during the tutorial keeps it from the pop-up manager and from anything
    // beneath the layer.
    if (m_bTutorialRunning) return true;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (m_pBettingLayer != nullptr) return m_pBettingLayer->OnTouchBegan(point);
    return m_pPopUpManager->OnTouchBegan(point);
}

// Brings the screen up to date according to the pop-up type: 7 is the language pop-up and 14 the
// profile, as LoadOtherPopUp's table has them. The level is refreshed for any type, because it
// depends on the current language.
void WS_MenuLayer::UpdateMenuData() {
    me_strLoaction = "WordSearchHome";
    const int type = m_pPopUpManager->getPopUpType();
    if (type == 7) {
        m_pQuestLabel->setString(games::tr("Quest"));
        m_pChallengeLabel->setString(games::tr("Challenge"));
        m_pMultiplayerLabel->setString(games::tr("Multiplayer"));
        // The caption size depends on the new language: 35 for English, 30 for Malayalam and 40
        // for the rest.
        m_pChallengeLabel->setSystemFontSize(me_Language == "ENGLISH" ? 35 : me_Language == "MALAYALAM" ? 30 : 40);
        bridge()->UpdateNotificationText();
        SessionManager::getInstance()->TranslateShutterMessage();
    } else if (type == 14) {
        games::refreshProfileName();
    }
    m_pLevelLabel->setString(std::to_string(getLanguageLevelCount()));
}

// Switches the screen's own buttons, typically off before a pop-up opens and on again afterwards.
// It needs the top and mode buttons to exist; the video menu may be null, as it is built just for
// some players.
void WS_MenuLayer::setEnableUIButtons(bool enabled) {
    m_pFreeHintButton->setEnabled(enabled);
    m_pBackButton->setEnabled(enabled);
    m_pBuyCoinsButton->setEnabled(enabled);
    // Enabling the screen must not revive the modes of a language without word lists, so true is
    // narrowed here, while false switches everything off.
    const bool modes = enabled && modesOffered();
    m_pPlayButton->setEnabled(modes);
    m_pChallengeButton->setEnabled(modes);
    m_pMultiplayerButton->setEnabled(modes);
    if (m_pRewardVideoMenu != nullptr) m_pRewardVideoMenu->setEnabled(enabled);
}

void WS_MenuLayer::setEnableNativeAds(bool enabled) {
    if (enabled)
        AdsPrioritywrapper::getInstance()->ShowBanner();
    else
        bridge()->HideBanner();
}

void WS_MenuLayer::CreateUpdateCoinEvent() {
    // A repeated call would register a second pair of listeners and run each update twice, so the
    // flag lets just the first one through.
    if (m_bWalletListenersAdded) return;
    m_bWalletListenersAdded = true;
    games::listenToWallet(*m_pListeners, this, [this] { UpdateCoins(); }, [this] { UpdateHints(); });
}

void WS_MenuLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount())); }

void WS_MenuLayer::UpdateHints() { m_pHintLabel->setString(std::to_string(wallet()->getHintCount())); }

// ---------------------------------------------------------------------------
// Mode starts

void WS_MenuLayer::OnPlayButtonPressed() {
    if (m_bLeaving || !modesOffered()) return;
    m_bShowHintsPopUp = false;
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    store()->setFloatForKey("WS_TOTAL_TIME_PLAYED", 0.f);
    // Marks the first launch as done: later visits skip the tutorial branch of the constructor.
    store()->setBoolForKey("Is_First_Launch_WS", true);
    store()->flush();
    bridge()->PostAnalyticsEvents("WordSearch", "Play", me_Language, 1);
    SessionManager::getInstance()->postAnalyitcsScreen("WS_Play_");
    games::postModePlayed("WordSearch_Mode", "Quest");
    me_iPlayedTime = 0;
    me_iPuzzleCount = 0;
    m_bLeaving = true;
    // Built over the frames after the tap, not inside it.
    Director::getInstance()->replaceSceneWhenBuilt(WS_GameScene::createInSteps(),
                                                   [](Scene* scene) { return TransitionSlideInR::create(0.3f, scene); });
}

// The run's counters are reset before the wallet is checked, so they are cleared even when the
// player cannot pay. The revive flags and the experience value are reset after that check.
void WS_MenuLayer::OnChallengeButtonPressed() {
    if (m_bLeaving || !modesOffered()) return;
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    m_bShowHintsPopUp = false;
    store()->setFloatForKey("WS_TOTAL_TIME_PLAYED", 0.f);
    store()->setFloatForKey("WS_CURRENT_SESSION_TIME", 20.f);
    store()->setFloatForKey("WS_TOTAL_COIN_EARNED", 0.f);
    store()->setIntegerForKey("WS_R_COINS", 0);
    store()->setIntegerForKey("WS_R_HINTS", 0);
    store()->setIntegerForKey("WS_SCORE", 0);
    store()->setIntegerForKey("WS_WORD_FOUND", 0);
    store()->flush();
    // 25 coins are enough and leave 0; with 24 the earn-coins offer opens instead. m_bLeaving is
    // still false on that path, so the button works again later.
    if (wallet()->getCoinCount() < kChallengeFee) {
        me_strLoaction = "WordSearchHomeChallenge";
        games::toast("NotEnoughZandri");
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    games::postZandriSpent("WordSearchChallenge", kChallengeFee);
    store()->setBoolForKey("WS_ISREVIVE", false);
    store()->setBoolForKey("WS_ISREVIVE_SECOND", false);
    store()->setBoolForKey("WS_VIDEO_BUTTON_REVIVE", false);
    store()->setBoolForKey("WS_COIN_BUTTON_REVIVE", false);
    store()->setIntegerForKey("WS_XP_VALUE", 0);
    store()->flush();
    // A negative amount takes the fee out of the wallet. The charge and m_bLeaving fall within the
    // same call, so a second tap returns at the top and is not charged.
    wallet()->addCoins(-kChallengeFee, CoinRewardType(10), eGame_WordSearch);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    store()->setIntegerForKey("WS_WORD_FOUND", 0);
    store()->flush();
    bridge()->PostAnalyticsEvents("WordSearch", "Challenge", me_Language, 1);
    games::postModePlayed("WordSearch_Mode", "Challenge");
    SessionManager::getInstance()->postAnalyitcsScreen("WS_Challenge_");
    m_bLeaving = true;
    Director::getInstance()->replaceSceneWhenBuilt(WS_RushGameScene::createInSteps(),
                                                   [](Scene* scene) { return TransitionSlideInR::create(0.3f, scene); });
}

void WS_MenuLayer::OnMultiPlayerButtonPressed() {
    if (m_bLeaving) return;
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    // Set by showRatePopup to hold back the automatic rematch. The call is used up by clearing
    // both flags and opening nothing, and the next press goes ahead.
    if (m_bSkipReplay) {
        store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
        m_bSkipReplay = false;
        return;
    }
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    me_bMultiPlayerComplete = false;
    // An open betting layer also ends the call here; a second one would overwrite the pointer to
    // the first and lose its reference.
    if (!modesOffered() || m_pBettingLayer != nullptr) return;
    if (!bridge()->isNetworkAvailable()) {
        games::toast("CheckingInternet");
        return;
    }
    store()->setIntegerForKey("WS_PLAYER_STATE", 2);
    store()->flush();
    setEnableUIButtons(false);
    // The pointer keeps the reference from new in addition to the one addChild takes.
    // removeMatchLayer or the destructor releases it.
    m_pBettingLayer = new MultiPlayerBettingLayer(this, "WS_MultiPlayerBettingLayer");
    addChild(m_pBettingLayer, 5);
}

// Ends the betting step. With start true the state stays at 2 and the buttons stay off, because
// the match scene follows; with false the state, banner and buttons are put back.
void WS_MenuLayer::removeMatchLayer(bool start) {
    if (m_pBettingLayer != nullptr) {
        MultiPlayerBettingLayer* layer = m_pBettingLayer;
        // The member is cleared before the layer is taken down, so code running during the removal
        // finds no betting layer. The local pointer's release comes last and keeps the object
        // valid until then.
        m_pBettingLayer = nullptr;
        layer->removeFromParentAndCleanup(true);
        layer->release();
    }
    if (start) {
        loadMultiPlayerGame();
        return;
    }
    store()->setIntegerForKey("WS_PLAYER_STATE", 1);
    store()->flush();
    setEnableNativeAds(true);
    setEnableUIButtons(true);
}

void WS_MenuLayer::onStakeAboveWallet(int /*fee*/) {
    // Closing the layer first restores the buttons and the state, and the earn-coins offer then
    // opens over the plain home screen.
    removeMatchLayer(false);
    CheckOptionForEarnCoins();
}

void WS_MenuLayer::loadMultiPlayerGame() {
    if (m_bLeaving) return;
    SessionManager::getInstance()->postAnalyitcsScreen("WS_Multiplayer_");
    bridge()->PostAnalyticsEvents("WordSearch", "Multiplayer", me_Language, 1);
    games::postModePlayed("WordSearch_Mode", "Multiplayer");
    // Reports the entry fee stored under BetEntryFee; this method itself takes no coins from the
    // wallet.
    games::postZandriSpent("WordSearchMultiplayer", store()->getIntegerForKey("BetEntryFee"));
    m_bLeaving = true;
    Director::getInstance()->replaceSceneWhenBuilt(WS_MultiplayerGamescene::createInSteps(),
                                                   [](Scene* scene) { return TransitionSlideInL::create(0.3f, scene); });
}

void WS_MenuLayer::OnBackButtonPressed() {
    if (m_bLeaving) return;
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    Scene* hub = PopUpManager::newHubScene();
    // Without a hub scene the player stays here, and m_bLeaving is not yet set, so the buttons
    // still respond.
    if (hub == nullptr) return;
    m_bLeaving = true;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}

// ---------------------------------------------------------------------------
// Rewards, offers and the store

void WS_MenuLayer::createRewardVideoButton() {
    if (m_pRewardVideoMenu != nullptr) return;
    CMenuItemImage* button = games::rewardVideoButton([this](Ref*) { OnWatchVideoButtonPressed(); },
                                                      Color4B(44, 92, 16, 255));
    button->setPosition(Vec2(384.f, 175.f));
    button->setScaleX(1.5f);
    button->setScaleY(1.5f * me_fScaleY);
    m_pRewardVideoMenu = Menu::create();
    m_pRewardVideoMenu->setName("RewardVideoMenu");
    m_pRewardVideoMenu->addChild(button);
    m_pRewardVideoMenu->setPosition(Vec2::ZERO);
    addChild(m_pRewardVideoMenu, 1);
    // Once per screen: the Java side reports a video to every listener, so
    // a pair per press would answer one video as many times.
    m_pListeners->add(this, EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); }));
    m_pListeners->add(this, EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); }));
}

void WS_MenuLayer::OnWatchVideoButtonPressed() {
    m_bVideoRequested = true;
    games::requestHintVideo(this, 5);
}

void WS_MenuLayer::OnVideoAdsSucceed() {
    // The request counts as open until settleHintVideo returns true. The hint label is refreshed
    // in either case.
    if (games::settleHintVideo(this, true, "ws_menu")) m_bVideoRequested = false;
    UpdateHints();
}

void WS_MenuLayer::OnVideoAdsFailed() {
    if (games::settleHintVideo(this, false, "")) m_bVideoRequested = false;
}

bool WS_MenuLayer::DidShowAd() { return games::interstitialDue(); }

void WS_MenuLayer::resetAdTime() { games::resetInterstitialClock(); }

void WS_MenuLayer::ShowHintPopUpBasedPriority() {
    // The offer is scheduled 0.3 seconds after the screen is built, and a mode may have been
    // started by then. Returning before the check keeps a pop-up off the departing screen.
    if (m_bLeaving) return;
    const games::HintOfferCheck check = games::checkHintOfferAtEntry();
    m_bHintShowAvailable = check.available;
    if (!check.open) return;
    setEnableUIButtons(false);
    ShowStartingHintsPopUp(check.step);
}

void WS_MenuLayer::ShowStartingHintsPopUp(int position) { ShowHintsAndVideoPriorityPopUp(position); }

void WS_MenuLayer::ShowHintsAndVideoPriorityPopUp(int position) {
    const games::HintOffer offer = games::takeHintOffer(position);
    m_bHintShowAvailable = false;
    m_pPopUpManager->LoadPopUp(offer.type, 0);
}

void WS_MenuLayer::OnBuyCoinsButtonPressed() {
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    // The failed Challenge and betting paths leave other texts in this variable, so it is set back
    // before the store opens.
    me_strLoaction = "WordSearchHome";
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(2, 0);
    wallet()->sendStoreOpenCounter("store_zandri", eGame_WordSearch, getLanguageLevelCount());
}

void WS_MenuLayer::OnFreeHintButtonPressed() {
    wordsearch::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(45, 0);
    wallet()->sendStoreOpenCounter("store_hint", eGame_WordSearch, getLanguageLevelCount());
}

void WS_MenuLayer::CheckOptionForEarnCoins() {
    me_strLoaction = "WordSearchMultiplayerBetSelection";
    games::toast("NotEnoughZandri");
    m_pPopUpManager->CheckOptionForEarnCoins();
}

// Opens a screen by name. Platform screens are tried first, then the table, where "Settings" gives
// type 18. An unknown name does nothing, and since the buttons are disabled only on a match, it
// does not leave the screen locked.
void WS_MenuLayer::LoadOtherPopUp(const std::string& name) {
    static const struct {
        const char* name;
        int type;
    } kTable[] = {{"BuyZandri", 2},  {"Credits", 3},   {"DailyBonus", 4}, {"FreeZandri", 5},  {"Language", 7},
                  {"MiniRoll", 12},  {"NotEnoughZandri", 13}, {"Profile", 14}, {"Settings", 18}, {"Get_Hints", 45},
                  {"FBRequest_Hints", 54}, {"FB_Invite_Frnds", 55}};
    if (games::showPlatformScreen(name)) return;
    for (const auto& row : kTable) {
        if (name == row.name) {
            setEnableUIButtons(false);
            if (row.type == 4) m_bTouchOn = false;
            m_pPopUpManager->LoadPopUp(row.type, 0);
            return;
        }
    }
}

void WS_MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value: the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] { LoadOtherPopUp(name); })));
}

void WS_MenuLayer::showRatePopup() {
    // With no rating due, the skip flag is cleared so that a scheduled rematch goes ahead.
    if (!me_bIsRate) {
        m_bSkipReplay = false;
        return;
    }
    // The rate prompt takes this visit: an automatic rematch waits for the
    // player's own press.
    m_bSkipReplay = true;
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(47, 0);
}

// Type 28 must match the number that the back-key handler passes to tapWelcomeOnBack.
void WS_MenuLayer::onLoadWelcomePopup() { m_pPopUpManager->LoadPopUp(28, 0); }
