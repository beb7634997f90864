/*
 * Builds the quiz's home screen and starts both ways to play from it. The scene wraps one layer,
 * whose constructor lays out the bars, buttons and popup manager and then decides on the welcome
 * popup, the ads and a pending replay. Play clears the run record in the store and slides to the
 * game scene, which reads it from there; Multiplayer first opens a betting layer, which ends in
 * removeMatchLayer. Touches and the back key go to the betting layer while it exists, otherwise to
 * the popup manager. m_bWelcomePending holds the buttons back, and m_bLeaving lets only one scene
 * change through.
 */
#include "games/quiz/QZ_MenuLayer.h"

#include "common/FitText.h"

#include <cmath>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/RewardedVideo.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/ScaleXY.h"
#include "common/SessionManager.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/quiz/QZ_Questions.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/WelcomeBackKey.h"
#include "stats/StatsManager.h"

using namespace engine;
using namespace quiz;

namespace {
PlayerController* wallet() { return PlayerController::sharedController(); }
// Start and stop find the pulse by this tag, so other actions on the same button are left running.
constexpr int kPulseTag = 1;

// The hub's tile opens this screen; the game table says how.
const bool s_installed = [] {
    setHomeSceneFactory(eGame_Quiz, [] { return static_cast<Scene*>(QZ_MenuScene::create()); });
    return true;
}();

int rewardVideoVariant() {
    // Two places compare this with 1: the constructor, to create the reward video button, and
    // setEnableUIButtons, to switch its menu.
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint");
}

void postMode(const std::string& mode) { postModePlayed("Quiz_Mode", mode); }
}  // namespace

// ---------------------------------------------------------------------------
// The scene

QZ_MenuScene::QZ_MenuScene() {
    init();
    setName("QZ_MenuScene");
    breadcrumb("QZ_MenuScene", "Constructor");
    // A plain slate colour lies under the menu layer, which is added above it at order 1.
    addChild(LayerColor::create(Color4B(87, 100, 121, 255)));
    m_pMenuLayer = newAutoreleased<QZ_MenuLayer>();
    addChild(m_pMenuLayer, 1);
}

QZ_MenuScene::~QZ_MenuScene() {
    breadcrumb("QZ_MenuScene", "Destructor");
    // Takes the menu layer down while the scene object still exists, so the layer's own destructor
    // can run its clean-up here.
    removeAllChildrenWithCleanup(true);
}

QZ_MenuScene* QZ_MenuScene::create() { return newAutoreleased<QZ_MenuScene>(); }

// ---------------------------------------------------------------------------
// Construction

QZ_MenuLayer::QZ_MenuLayer() {
    // The base layer has to be initialised before children, listeners or actions are attached to
    // it.
    init();
    setName("QZ_MenuLayer");
    breadcrumb("QZ_MenuLayer", "Constructor");
    wallet()->sendScreenVisitCounter("QZ_menu", "", "", "");
    me_strLoaction = "QuizHome";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    store()->setIntegerForKey("QZ_PlayerWins", 0);
    store()->setIntegerForKey("QZ_OppoWins", 0);
    // An empty name is replaced in memory and in the store together, so the two agree.
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        store()->setStringForKey("PlayerProfileName", "Guest");
    }
    // 1 stands while this menu is shown without a match being set up; OnMultiPlayerButtonPressed
    // writes 2 and removeMatchLayer puts 1 back when no match starts.
    store()->setIntegerForKey("QZ_PLAYER_STATE", 1);
    store()->flush();
    me_eQZGameMode = QZ_eGameMode_Menu;
    me_bIsShutter = false;

    addChild(LayerGradient::create(me_colorBg, me_colorBg));
    const float h = me_fWinSizeHeight <= 1024.f ? 1024.f : me_fWinSizeHeight;
    // The inclusive loop lays one row more than fits whole, which covers the remainder at the top.
    // A height of 1024 at scale 1 gives rows = 8 and so nine rows; six columns of 128 fill the 768
    // units of width.
    const int rows = static_cast<int>(h / (128.f * me_fScaleY));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            Sprite* tile = picture("Pattern_6.png");
            tile->setColor(Color3B::BLACK);
            tile->setOpacity(30);
            tile->setScaleY(me_fScaleY);
            tile->setPosition(Vec2(64.f + 128.f * c, 64.f * me_fScaleY + 128.f * me_fScaleY * r));
            addChild(tile, 0);
        }
    }
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS");

    auto* touches = EventListenerTouchOneByOne::create();
    // Swallowing applies only to touches that onTouchBegan claims; with no betting layer or popup
    // taking them, they pass on to the menu buttons.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event*) {
        // The popup manager works in this layer's coordinates, so each touch is converted first.
        // The null test matters because the destructor clears the pointer.
        if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchMoved(convertToNodeSpace(t->getLocation()));
    };
    touches->onTouchEnded = [this](Touch* t, Event*) {
        if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchEnded(convertToNodeSpace(t->getLocation()));
    };
    touches->onTouchCancelled = [this](Touch* t, Event*) {
        if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchCancelled(convertToNodeSpace(t->getLocation()));
    };
    // Listeners are registered through m_Input so that leaving the screen can remove them
    // together; their callbacks capture this layer.
    m_Input.add(this, touches);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    m_Input.add(this, keys);

    m_pTopBar = picture("particle.png");
    m_pTopBar->setColor(me_colorTopBar);
    m_pTopBar->setScaleX(12.f);
    m_pTopBar->setScaleY(2.25f * me_fScaleY);
    m_pTopBar->setPosition(Vec2(384.f, rh(968.f)));
    Sprite* shadow = picture("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    // The position is in the bar's own space, so the shadow is stretched along with the bar.
    shadow->setPosition(Vec2(m_pTopBar->getContentSize().width / 2.f, -10.f));
    m_pTopBar->addChild(shadow, 1);
    addChild(m_pTopBar, 1);

    m_pCoinGroup = Node::create();
    addChild(m_pCoinGroup, 1);
    m_pCoinBack = picture("Coins_Back.png");
    m_pCoinBack->setScaleY(me_fScaleY);
    m_pCoinBack->setPosition(Vec2(624.f, rh(968.f)));
    m_pCoinGroup->addChild(m_pCoinBack, 1, 2);
    Sprite* coin = picture("Zandri.png");
    coin->setScaleY(me_fScaleY);
    coin->setPosition(Vec2(562.f, rh(968.f)));
    m_pCoinGroup->addChild(coin, 1);
    const int coins = wallet()->getCoinCount();
    // A balance of seven digits or more gets the smaller type to fit its card. The size is chosen
    // only here; UpdateCoins changes the text alone.
    m_pCoinLabel = ttfLabel(std::to_string(coins), coins > 999999 ? 23.f : 30.f);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setScaleY(me_fScaleY);
    m_pCoinLabel->setTextColor(Color4B::BLACK);
    m_pCoinLabel->setPosition(Vec2(628.f, rh(968.f)));
    m_pCoinGroup->addChild(m_pCoinLabel, 2);

    m_pBackButton = backButton(968.f, [this]() { OnBackButtonPressed(); });
    m_pCoinPlusButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                               [this](Ref*) { OnBuyCoinsButtonPressed(); });
    m_pCoinPlusButton->setName("CoinPlusButton");
    m_pCoinPlusButton->setScaleY(me_fScaleY);
    m_pCoinPlusButton->setPosition(Vec2(m_pCoinPlusButton->getContentSize().width / 2.f + 540.f, rh(967.5f)));

    m_pHintGroup = Node::create();
    // The hint counter stays hidden unless the experiment is on. Its plus button sits in the top
    // menu and not in this group, so it has to be hidden and shown separately.
    m_pHintGroup->setVisible(false);
    addChild(m_pHintGroup, 1);
    m_pHintBack = picture("Coins_Back.png");
    m_pHintBack->setScaleY(me_fScaleY);
    m_pHintBack->setPosition(Vec2(354.f, rh(968.f)));
    m_pHintGroup->addChild(m_pHintBack, 1, 2);
    Sprite* hintIcon = picture("ExpHint.png");
    hintIcon->setScaleY(me_fScaleY);
    hintIcon->setPosition(Vec2(295.f, rh(968.f)));
    m_pHintGroup->addChild(hintIcon, 1);
    m_pHintLabel = systemLabel(std::to_string(wallet()->getHintCount()), 30.f);
    m_pHintLabel->setScaleY(me_fScaleY);
    m_pHintLabel->setTextColor(Color4B::BLACK);
    m_pHintLabel->setPosition(Vec2(354.f, rh(968.f)));
    m_pHintGroup->addChild(m_pHintLabel, 2);
    m_pHintPlusButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                               [this](Ref*) { OnFreeHintButtonPressed(); });
    m_pHintPlusButton->setName("HintPlusButton");
    m_pHintPlusButton->setScaleY(me_fScaleY);
    m_pHintPlusButton->setPosition(Vec2(m_pHintPlusButton->getContentSize().width / 2.f + 270.f, rh(967.5f)));
    m_pHintPlusButton->setVisible(false);
    if (me_bExperiment1Enabled) {
        m_pHintPlusButton->setVisible(true);
        m_pHintGroup->setVisible(true);
    }

    Sprite* title = picture("desiquiztitle.png");
    title->setScaleY(me_fScaleY);
    title->setPosition(Vec2(384.f, rh(790.f)));
    addChild(title, 1);

    m_pChallengeButton = getButtonMade([this](Ref*) { OnPlayButtonPressed(); });
    m_pChallengeButton->setName("ChallengeButton");
    m_pChallengeButton->setPosition(Vec2(384.f, 701.5f));
    m_pChallengeButton->setScaleY(me_fScaleY);
    {
        // The icon and caption are placed in the button's own space, from its content size, and so
        // move and scale with the button.
        const Size s = m_pChallengeButton->getContentSize();
        Sprite* icon = picture("New_RushIcon.png");
        icon->setAnchorPoint(Vec2(0.f, 0.5f));
        icon->setPosition(Vec2(icon->getContentSize().width / 2.f + 7.f, s.height / 2.f + 5.f));
        m_pChallengeButton->addCustomChild(icon, 1);
        m_pChallengeLabel = systemLabel(tr("Challenge"), 48.f, Size(0.f, 420.f));
        m_pChallengeLabel->setName("ChallengeLabel");
        m_pChallengeLabel->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
        m_pChallengeButton->addCustomChild(m_pChallengeLabel, 2);
    }
    m_pMultiplayerButton = getButtonMade([this](Ref*) { OnMultiPlayerButtonPressed(); });
    m_pMultiplayerButton->setName("MultiplayerButton");
    m_pMultiplayerButton->setPosition(Vec2(384.f, 576.5f));
    m_pMultiplayerButton->setScaleY(me_fScaleY);
    {
        const Size s = m_pMultiplayerButton->getContentSize();
        Sprite* icon = picture("MultiDLIcon.png");
        icon->setAnchorPoint(Vec2(0.f, 0.5f));
        icon->setPosition(Vec2(icon->getContentSize().width / 2.f + 7.f, s.height / 2.f + 5.f));
        m_pMultiplayerButton->addCustomChild(icon, 1);
        m_pMultiplayerLabel = systemLabel(tr("Multiplayer"), 48.f, Size(0.f, 420.f));
        m_pMultiplayerLabel->setName("MultiplayerLabel");
        m_pMultiplayerButton->addCustomChild(m_pMultiplayerLabel, 2);
        // The name must be set before the caption is placed, because placeMultiplayerLabel looks
        // the icon up by it.
        icon->setName("MultiplayerIcon");
        placeMultiplayerLabel();
    }

    Sprite* badge = picture("new_levelCount.png");
    badge->setScaleY(me_fScaleY);
    badge->setPosition(Vec2(75.f, rh(650.f)));
    addChild(badge, 2);
    // Shows the level as stored for the current language, the number the run raises when enough XP
    // has been earned.
    m_pLevelLabel = ttfLabel(std::to_string(getLanguageLevelCount()), 40.f);
    m_pLevelLabel->setName("LevelLabel");
    m_pLevelLabel->setTextColor(Color4B::WHITE);
    m_pLevelLabel->setPosition(Vec2(badge->getContentSize().width / 2.f, badge->getContentSize().height * 0.46f));
    badge->addChild(m_pLevelLabel, 2);
    const games::LevelBar level = games::addLevelBar(this, rh(640.f), rh(639.5f), Color3B(89, 43, 62),
                                                     Color3B(137, 47, 84),
                                                     StatsManager::getInstance()->getQuizLevelProgressPercentage());
    // Beside the bar, white on the quiz's pale ground is under 3:1: an edge
    // of the bar's own shade lifts it.
    edgeLightText(level.caption, 89, 43, 62);
    m_pLevelBar = level.fill;
    m_pLevelBar->setName("LevelProgress");

    Menu* modes = Menu::create(m_pChallengeButton, m_pMultiplayerButton, nullptr);
    // Shifts both mode buttons together, so their own positions only need to keep the distance of
    // 125 between them.
    modes->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons) - 20.f));
    addChild(modes, 1);
    m_pTopMenu = Menu::create(m_pBackButton, m_pCoinPlusButton, m_pHintPlusButton, nullptr);
    m_pTopMenu->setPosition(Vec2::ZERO);
    addChild(m_pTopMenu, 1);

    // Order 3 puts popups above the bars and buttons; the betting layer is added at 5, above the
    // popups.
    m_pPopUpManager = newAutoreleased<QZ_PopUpManager>(this, QZ_eScreenType_Menu);
    addChild(m_pPopUpManager, 3);
    // Has to come before CheckTutorial, which switches the buttons on or off and would not reach a
    // menu created later.
    if (rewardVideoVariant() > 1) createRewardVideoButton();

    SessionManager::getInstance()->postAnalyitcsScreen("Quiz_Home_");
    // Sets m_bWelcomePending, on which the banner, the interstitial and the hints popup below all
    // depend. It also needs the buttons and the popup manager to exist already.
    CheckTutorial();
    if (m_bWelcomePending) {
        bridge()->HideBanner();
    } else {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    }
    // A first visit shows the welcome instead of an ad. Otherwise the ad must be due and
    // me_bShowAds set, as it is on the way home from a run.
    if (!m_bWelcomePending && interstitialDue() && me_bShowAds) {
        // The clock and the flag are reset before the ad is shown, so a menu built soon afterwards
        // does not ask for another. The rate popup waits for the ad's callback.
        resetInterstitialClock();
        me_bShowAds = false;
        AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this]() { showRatePopup(); });
    }
    // A replay asked for earlier is carried out as if the player had pressed Multiplayer, 0.8 s
    // after the menu is built. That press also clears the flag.
    if (store()->getBoolForKey("ISREPLAYMULTIPLAYER")) {
        runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this]() { OnMultiPlayerButtonPressed(); }),
                                   nullptr));
    }
    if (m_bShowHintsPopUp && !m_bWelcomePending) {
        runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this]() { ShowHintPopUpBasedPriority(); }),
                                   nullptr));
    }
}

QZ_MenuLayer::~QZ_MenuLayer() {
    breadcrumb("QZ_MenuLayer", "Destructor");
    // Callbacks go first: wallet, video and input listeners hold this layer, and none of them may
    // fire while its parts are being removed.
    m_WalletListeners.clear();
    m_VideoListeners.clear();
    RewardedVideo::forget(this);
    m_Input.clear();
    stopAllActions();
    // The betting layer and the popup manager are taken down before the general removal, while the
    // buttons they may refer to are still there.
    dropBettingLayer(m_pBettingLayer);
    if (m_pPopUpManager != nullptr) m_pPopUpManager->removeFromParentAndCleanup(true);
    m_pPopUpManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

void QZ_MenuLayer::onExitTransitionDidStart() {
    // The listeners are let go as soon as the screen begins to leave, so taps and wallet changes
    // during the slide no longer reach it. The destructor clears them too, for a layer destroyed
    // without a transition.
    m_WalletListeners.clear();
    m_VideoListeners.clear();
    // A video that ends after the home has gone pays no one.
    RewardedVideo::forget(this);
    m_Input.clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    // The base class must still be told, or the layer's children would not hear of the exit.
    Layer::onExitTransitionDidStart();
}

CMenuItemImage* QZ_MenuLayer::getButtonMade(const std::function<void(Ref*)>& callback) {
    return filledButton("New_RedBigButton", "New_RedFiller.png", me_colorButton, Vec2(0.f, -10.f), callback);
}

CMenuItemImage* QZ_MenuLayer::getButtonForRewardVideo(const std::function<void(Ref*)>& callback) {
    Sprite* pressed = picture("NewLobby/watch_videos_icon.png");
    // The pressed state is the same picture at 95 percent, which makes the button seem to sink.
    pressed->setScale(0.95f);
    return CMenuItemImage::create(picture("NewLobby/watch_videos_icon.png"), pressed, callback, Vec2(0.f, -10.f));
}

void QZ_MenuLayer::placeMultiplayerLabel() {
    const Size s = m_pMultiplayerButton->getContentSize();
    const float extra = me_Language == "TAMIL" ? 15.f : 0.f;
    // Starts from the full position each time and then fits the caption, so it can be called again
    // after a language change. The centre lies 20 right of the button's middle to clear the icon,
    // 35 for TAMIL.
    m_pMultiplayerLabel->setPosition(Vec2(s.width / 2.f + 20.f + extra, s.height / 2.f + 5.f));
    // The red body stops short of the picture's edge by its clear border and
    // rim: a caption let run to the edge touches the rim (TAMIL's did).
    fitCaptionBesideIcon(m_pMultiplayerLabel, m_pMultiplayerButton->getChildByName("MultiplayerIcon"), kButtonRimMargin);
}

int QZ_MenuLayer::getLanguageLevelCount() {
    // Holds the same languages as hasXpKeys on the HUD's side; a new language must go into both
    // lists, or one side would use stored levels while the other shows 1.
    static const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "HINDI", "GUJARATI", "KANNADA",
                                             "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ODIA"};
    for (const char* l : kLanguages) {
        if (me_Language == l) {
            // A listed language that has not gained a level yet reads as 0, while a language
            // outside the list gets the 1 below.
            const int level = store()->getIntegerForKey(("QZ_" + me_Language + "_PLAYER").c_str());
            store()->flush();
            return level;
        }
    }
    return 1;
}

// The gate for both modes: it disables their buttons, stops their handlers and holds back the
// welcome.
bool QZ_MenuLayer::hasQuestions() { return totalFor(me_Language) > 0; }

// ---------------------------------------------------------------------------
// Wallet, buttons, pulse

void QZ_MenuLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount())); }
void QZ_MenuLayer::UpdateHints() { m_pHintLabel->setString(std::to_string(wallet()->getHintCount())); }

void QZ_MenuLayer::setEnableUIButtons(bool enable) {
    // While the welcome is waiting, requests to enable are dropped but requests to disable still
    // work. CheckTutorial therefore clears the flag before it enables the buttons.
    if (enable && m_bWelcomePending) return;
    m_pHintPlusButton->setEnabled(enable);
    m_pCoinPlusButton->setEnabled(enable);
    m_pBackButton->setEnabled(enable);
    // A language without questions offers neither mode.
    const bool modes = enable && hasQuestions();
    m_pChallengeButton->setEnabled(modes);
    m_pMultiplayerButton->setEnabled(modes);
    // The video menu exists only for some players, hence the null test.
    if (m_pRewardVideoMenu != nullptr && rewardVideoVariant() > 1) m_pRewardVideoMenu->setEnabled(enable);
}

void QZ_MenuLayer::setEnableNativeAds(bool show) {
    if (show) {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    } else {
        bridge()->HideBanner();
    }
}

void QZ_MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value because the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(this, name); }),
                               nullptr));
}

void QZ_MenuLayer::doScaleAnimation(CMenuItemImage* button, float s, int type) {
    // A second pulse on top of the first would fight over the same scale, so a button already
    // pulsing is left as it is.
    if (button->getActionByTag(kPulseTag) != nullptr) return;
    // The type says how the screen's vertical scale is allowed for. With me_fScaleY at 0.8 and s
    // at 1, type 0 rests at 1.25 by 1 and type 1 at 1 by 0.8. The pulse swells each side by a
    // tenth over one second and returns in the next.
    const float sx = type == 0 ? 1.f / me_fScaleY : 1.f;
    const float sy = type == 1 ? me_fScaleY : 1.f;
    auto* pulse = RepeatForever::create(Sequence::create(
        Spawn::create(ScaleX::create(1.f, 1.1f * s * sx), EaseOut::create(ScaleY::create(1.f, 1.1f * s * sy), 0.25f),
                      nullptr),
        Spawn::create(EaseIn::create(ScaleX::create(1.f, s * sx), 0.5f), ScaleY::create(1.f, s * sy), nullptr), nullptr));
    pulse->setTag(kPulseTag);
    button->runAction(pulse);
}

void QZ_MenuLayer::stopButtonScaleAnimation(CMenuItemImage* button, float s, int type) {
    // Without a running pulse the button's scale is left untouched.
    if (button->getActionByTag(kPulseTag) == nullptr) return;
    button->stopActionByTag(kPulseTag);
    // Stopping can catch the button at any size, so the resting scale is written back in the same
    // proportions the pulse used.
    if (type == 0) {
        button->setScaleX(s / me_fScaleY);
        button->setScaleY(s);
    } else {
        button->setScaleX(s);
        button->setScaleY(s * me_fScaleY);
    }
}

void QZ_MenuLayer::CheckForButtonAnimation() {
    // The Challenge button pulses only while the count is 0; any other value stops it.
    if (me_iMiniRollCount == 0) {
        doScaleAnimation(m_pChallengeButton, 1.f, 0);
    } else {
        stopButtonScaleAnimation(m_pChallengeButton, 1.f, 0);
    }
}

void QZ_MenuLayer::CheckForFreeCoinAnimation() {
    if (me_iMiniRollCount != 0) {
        // Three outcomes: a count other than 0 stops the pulse, a count of 0 without a daily bonus
        // starts it, and with the bonus available the button stays as it was.
        stopButtonScaleAnimation(m_pChallengeButton, 1.f, 0);
    } else if (!me_bDailyBonusAvailable) {
        CheckForButtonAnimation();
    }
}

void QZ_MenuLayer::UpdateMenuData() {
    // Other steps, such as asking for coins before a match, overwrite this location, so it is set
    // back to the home screen.
    me_strLoaction = "QuizHome";
    // What needs refreshing depends on the popup the manager reports: 4, 5 and 12 touch the pulse,
    // 7 rewrites the texts and 14 the profile name. Other types, and 0 for no manager, refresh
    // nothing.
    const int type = m_pPopUpManager != nullptr ? m_pPopUpManager->getPopUpType() : 0;
    if (type == 4 || type == 5 || type == 12) {
        CheckForFreeCoinAnimation();
    } else if (type == 7) {
        m_pChallengeLabel->setString(tr("Challenge"));
        m_pMultiplayerLabel->setString(tr("Multiplayer"));
        // New text has a new width, and TAMIL its own offset, so the caption must be placed and
        // fitted again after its string changes.
        placeMultiplayerLabel();
        bridge()->UpdateNotificationText();
        SessionManager::getInstance()->TranslateShutterMessage();
    } else if (type == 14) {
        refreshProfileName();
    }
}

// ---------------------------------------------------------------------------
// Input and the way back

bool QZ_MenuLayer::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    // An open betting layer gets the touch alone, even if it declines it; popups are asked only
    // when there is none.
    if (m_pBettingLayer != nullptr) return m_pBettingLayer->OnTouchBegan(p);
    return m_pPopUpManager != nullptr && m_pPopUpManager->OnTouchBegan(p);
}

void QZ_MenuLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    // With m_backbutton set the key does not reach the betting layer or the popups. During the
    // welcome, popup 41, it is passed on as a tap on that popup's okay button.
    if (m_backbutton) {
        if (m_bWelcomePending) tapWelcomeOnBack(this, m_pPopUpManager, 41, "OkayButton");
        return;
    }
    if (m_pBettingLayer != nullptr) {
        m_pBettingLayer->OnKeyButtonPressed();
    } else if (m_pPopUpManager != nullptr) {
        m_pPopUpManager->OnKeyButtonPressed();
    }
}

void QZ_MenuLayer::leaveTo(Scene* scene, bool fromLeft) {
    // The null test comes before the flag is raised, so a scene that could not be made leaves the
    // menu usable. After the first accepted call, every later one is ignored.
    if (scene == nullptr || m_bLeaving) return;
    m_bLeaving = true;
    if (fromLeft) {
        slideInFromLeft(scene);
    } else {
        slideInFromRight(scene);
    }
}

void QZ_MenuLayer::OnBackButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    leaveTo(PopUpManager::newHubScene(), true);
}

// ---------------------------------------------------------------------------
// Starting play and matches

void QZ_MenuLayer::CheckTutorial() {
    // Without questions the welcome is skipped but not marked as shown, so it can still come on a
    // later visit with a playable language.
    if (store()->getBoolForKey("QZ_WelcomePopUp_shown_new") || !hasQuestions()) {
        m_bWelcomePending = false;
        setEnableUIButtons(true);
        m_backbutton = false;
        return;
    }
    setEnableUIButtons(false);
    m_bWelcomePending = true;
    // Blocks the normal back key handling for the 0.3 s before the popup appears and while it is
    // up.
    m_backbutton = true;
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this]() { m_pPopUpManager->LoadPopUp(41); }),
                               nullptr));
    // Marked when the popup is scheduled, not when it is answered, so the welcome comes once even
    // if the player leaves without closing it.
    store()->setBoolForKey("QZ_WelcomePopUp_shown_new", true);
    store()->flush();
}

void QZ_MenuLayer::callBackFromTutor() {
    // Closing the first welcome leads straight into a run. In any other case the player stays here
    // and gets the buttons and the back key back.
    if (m_bWelcomePending) {
        OnPlayButtonPressed();
        return;
    }
    setEnableUIButtons(true);
    m_backbutton = false;
}

void QZ_MenuLayer::OnPlayButtonPressed() {
    // Checked before anything is reset, so a late second press cannot clear the record of a run
    // that has just begun.
    if (m_bLeaving || !hasQuestions()) return;
    me_iPlayedTime = 0;
    me_iPuzzleCount = 0;
    m_bShowHintsPopUp = false;
    me_bShowAds = false;
    // These totals build up from question to question in the store, so a new run must zero them or
    // it would continue the last one's score and coins.
    for (const char* key : {"TOTALREVIVEQUIZ", "QUIZ_COIN_MULT_COUNT", "QZ_CURRENT_SCORE", "QZ_COINS"})
        store()->setIntegerForKey(key, 0);
    store()->flush();
    postMode("Challenge");
    playSound("Sound/sfx_button_click.mp3");
    // Clearing these gives the new run its three revive offers again.
    for (const char* key : {"QZ_ISREVIVE", "QZ_FIRST_REVIVE", "QZ_ISREVIVE_SECOND", "QZ_VIDEO_BUTTON_REVIVE"})
        store()->setBoolForKey(key, false);
    store()->setIntegerForKey("QZ_COINREVIVE_COUNT", 0);
    store()->setIntegerForKey("QZ_XP_VALUE", 0);
    store()->flush();
    SessionManager::getInstance()->postAnalyitcsScreen("Quiz_Play_");
    bridge()->PostAnalyticsEvents("Quiz", "Play", me_Language, 1);
    // The play screen leaves the welcome behind: the back key is its own.
    m_backbutton = false;
    // Comes last: the new scene is constructed here, so the reset record must already be in the
    // store.
    leaveTo(newAutoreleased<QZ_GameScene>(), false);
}

void QZ_MenuLayer::OnMultiPlayerButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    // With m_bRatePopUp set, a press is used up: it drops the replay request and the flag and
    // opens nothing.
    if (m_bRatePopUp) {
        store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
        m_bRatePopUp = false;
        return;
    }
    // Cleared ahead of the checks below, so a replay that cannot open now, for example offline, is
    // not tried again at each visit.
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    store()->setIntegerForKey("QZ_QUE_COUNT", 0);
    me_bMultiPlayerComplete = false;
    // A non-null pointer means the stake is already being chosen; a second layer would replace the
    // pointer and leave the first one on screen.
    if (m_pBettingLayer != nullptr || m_bLeaving || !hasQuestions()) return;
    if (!bridge()->isNetworkAvailable()) {
        toast("CheckingInternet");
        return;
    }
    bridge()->HideBanner();
    store()->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store()->flush();
    // The buttons lie under the betting layer and stay off until removeMatchLayer turns them on
    // again.
    setEnableUIButtons(false);
    m_pBettingLayer = new MultiPlayerBettingLayer(this, "QZ_MultiPlayerBettingLayer");
    addChild(m_pBettingLayer, 5);
}

void QZ_MenuLayer::removeMatchLayer(bool startMatch) {
    // The single way out of the betting layer. With a match starting, the buttons stay off and the
    // player state stays 2, since the screen is about to leave; otherwise the state, the banner
    // and the buttons are put back.
    dropBettingLayer(m_pBettingLayer);
    if (startMatch) {
        loadMultiPlayerGame();
        return;
    }
    store()->setIntegerForKey("QZ_PLAYER_STATE", 1);
    store()->flush();
    setEnableNativeAds(true);
    setEnableUIButtons(true);
}

void QZ_MenuLayer::onStakeAboveWallet(int) {
    // The layer is closed first, which enables the menu again, so the offer to earn coins opens
    // over a working screen.
    removeMatchLayer(false);
    CheckOptionForEarnCoins();
}

void QZ_MenuLayer::loadMultiPlayerGame() {
    bridge()->HideBanner();
    postMode("Multiplayer");
    // The stake comes from the store, not from an argument, so it has to be saved before the match
    // is started.
    const int stake = store()->getIntegerForKey("BetEntryFee");
    postZandriSpent("QuizMultiplayer", stake);
    bridge()->PostAnalyticsEvents("Quiz", "Multiplayer", me_Language, 1);
    SessionManager::getInstance()->postAnalyitcsScreen("Quiz_Multiplayer_");
    leaveTo(newMultiplayerScene(), true);
}

void QZ_MenuLayer::CheckOptionForEarnCoins() {
    me_strLoaction = "QuizMultiplayerBetSelection";
    toast("NotEnoughZandri");
    // The toast is shown in any case; the offer itself needs the popup manager.
    if (m_pPopUpManager != nullptr) m_pPopUpManager->CheckOptionForEarnCoins();
}
