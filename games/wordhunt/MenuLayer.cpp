/*
 * Builds the word-hunt home screen and turns its presses into a quest, a Challenge run, an online
 * match or a popup. The constructor resets the globals and stored keys that the next game reads,
 * lays the screen out from back to front and ends with entryActions(), which may start an ad, a
 * share or a popup by itself. Handlers that open a popup or a stake lock the buttons first with
 * setEnableUIButtons(false), and the closing paths unlock them again. While a betting layer is up,
 * m_pBettingLayer is set, and new touches and the Back key go to it before the popup manager.
 * Modes start by replacing the running scene, so everything the new scene reads is written before
 * it is constructed.
 */
#include "games/wordhunt/MenuLayer.h"

#include <cmath>
#include <cstdio>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/RewardedVideo.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/XpKeys.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "stats/StatsManager.h"
#include "stats/StatsObserver.h"

using namespace engine;
using namespace wordhunt;
using namespace games;

namespace {
// One constant serves the wallet check, the price shown on the button, the analytics post and the
// deduction, so these cannot drift apart.
constexpr int kChallengeFee = 25;
// Marks the coloured inlay inside each button image. addCustomBackground() finds the inlay again
// by this tag to recolour it.
constexpr int kFillerTag = 1;

// The static lives inside the function, so it is constructed on first use and can be set at any
// point of start-up. It stays empty until a factory is set, and OnPlayButtonPressed() tests for
// that.
std::function<Scene*()>& progressionFactory() {
    static std::function<Scene*()> factory;
    return factory;
}

void clickSound() { playSound("Sound/sfx_button_click.mp3"); }

// Expects a scene fresh from new: autorelease() gives up the creation reference, so the caller
// must neither release the scene nor pass one that is already autoreleased.
void replaceWith(Scene* scene, bool fromRight) {
    scene->autorelease();
    // The two transitions are different classes, so both branches are cast to Scene* to give the
    // conditional one common type.
    Scene* transition = fromRight ? static_cast<Scene*>(TransitionSlideInR::create(0.3f, scene))
                                  : static_cast<Scene*>(TransitionSlideInL::create(0.3f, scene));
    Director::getInstance()->replaceScene(transition);
}
}  // namespace

// Takes effect at the next Play press. Without a factory, or with an empty one, Play opens the
// plain quest.
void MenuLayer::setProgressionSceneFactory(std::function<Scene*()> factory) {
    progressionFactory() = std::move(factory);
}

// ---------------------------------------------------------------------------
// MenuScene

MenuScene::MenuScene() {
    init();
    setName("MenuScene");
    addChild(LayerColor::create(me_colorBg));
    // The layer gives up its creation reference and then belongs to the scene through addChild(),
    // so the two go away together. At z 1 it draws over the plain colour at z 0.
    m_pLayer = new MenuLayer();
    m_pLayer->autorelease();
    addChild(m_pLayer, 1);
}

MenuScene::~MenuScene() { removeAllChildrenWithCleanup(true); }

// ---------------------------------------------------------------------------
// Construction

MenuLayer::MenuLayer() {
    init();
    setName("MenuLayer");
    breadcrumb("WH_MenuLayer", "Constructor");
    PlayerController::sharedController()->sendScreenVisitCounter("WH_menu", "", "", "");
    UserDefault* kv = store();
    // Runs once per installation's store: the flag is written together with the first zero, so
    // later visits leave the stored WHQNO alone.
    if (!kv->getBoolForKey("ISUSERPROPERTYSET")) {
        kv->setBoolForKey("ISUSERPROPERTYSET", true);
        kv->setIntegerForKey("WHQNO", 0);
    }
    me_strLoaction = "WordHuntHome";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // These four are zeroed each time the home is built, so values of an earlier match are not
    // carried into the next one.
    for (const char* key : {"PlayerWins", "OppoWins", "PLAYERSCORE", "OPPOSCORE"}) kv->setIntegerForKey(key, 0);
    // The global and the stored name are written together, so both hold the same fallback name.
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        kv->setStringForKey("PlayerProfileName", "Guest");
    }
    kv->setIntegerForKey("PLAYER_STATE", 1);
    kv->flush();

    // LevelManager::LoadLevel() picks its puzzle by me_eGameMode, so the home puts the mode back
    // to 0 before any board can be built from here.
    me_eGameMode = 0;
    me_bIsShutter = false;
    me_bIsPromotionOfferEarn = true;
    me_bPromotionOfferEarnSucceed = false;
    me_bPromotionOfferEarnFailed = false;
    if (!me_bDailyBonusAvailable) StatsManager::getInstance()->getStatsObserver()->CheckDailyBonusAvailability();
    me_bAds = kv->getBoolForKey("ADVERTISEMENTS");
    SessionManager::getInstance()->setPatternType(ePatternType_Rotating);

    auto* touches = EventListenerTouchOneByOne::create();
    // A touch is swallowed only when onTouchBegan() returns true, that is, when the betting layer
    // or a popup claims it. Otherwise it travels on to whatever lies behind this layer.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(static_cast<int>(code), e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // Order matters at equal z: the pattern and the custom background both go in at z 0, and the
    // later one is drawn on top. The bar and buttons follow at z 1, so both pictures stay behind
    // them.
    addPattern();
    if (ExperimentController::sharedController()->getVariantForExperiment("zandri_wh_background") >= 2 &&
        me_Language != "BANGLADESH") {
        addCustomBackground();
    }
    addTopBar();
    addGameButtons();
    if (me_Language == "BANGLADESH") addLevelBadge();

    // These items were created by addTopBar() but not attached there, so the menus can only be
    // built now. The plus buttons sit at z 2, above the counters at z 1, and the popup manager at
    // z 3 lies above both.
    m_pBackMenu = Menu::create(m_pBackButton, nullptr);
    m_pBackMenu->setPosition(Vec2::ZERO);
    addChild(m_pBackMenu, 1);
    m_pTopMenu = Menu::create(m_pFreeHintButton, m_pBuyCoinsButton, nullptr);
    m_pTopMenu->setPosition(Vec2::ZERO);
    addChild(m_pTopMenu, 2);
    m_pPopUpManager = PopUpManager::create(this, eScreenType_Menu);
    addChild(m_pPopUpManager, 3);
    // setEnableUIButtons() repeats this experiment test before it touches the video menu, so the
    // two conditions have to change together.
    if (ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint") > 1) {
        createRewardVideoButton();
    }
    // Comes last because it can lock buttons and open popups, which needs the items and the popup
    // manager made above.
    entryActions();
}

MenuLayer::~MenuLayer() {
    RewardedVideo::forget(this);
    breadcrumb("WH_MenuLayer", "Destructor");
    // Only this screen's own listeners go; other screens' stay.
    m_Listeners.clear();
    dropBettingLayer(m_pBettingLayer);
    // The popup manager is taken off before the other children, and its pointer is cleared because
    // the rest of the class reads null as "no popups available".
    if (m_pPopUpManager != nullptr) m_pPopUpManager->removeFromParentAndCleanup(true);
    m_pPopUpManager = nullptr;
    removeAllChildrenWithCleanup(true);
}

float MenuLayer::getRespectiveHeight(float y) { return respectiveHeight(y); }

// Tiles the screen with faint 128-unit squares. Six columns have centres at 64, 192, ... 704 and
// so cover a width of 768. With a height of 1024 and a vertical scale of 1 the division gives 8
// rows, and the inclusive loop draws 9, so a height that is not a multiple of the tile still has
// its top strip covered.
void MenuLayer::addPattern() {
    const float height = me_fWinSizeHeight <= 1024.f ? 1024.f : std::floor(me_fWinSizeHeight);
    const int rows = static_cast<int>(std::floor(height / (128.f * me_fScaleY)));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            Sprite* tile = picture("Pattern_5.png");
            tile->setName("Pattern");
            tile->setPosition(Vec2(64.f + 128.f * static_cast<float>(c), me_fScaleY * (64.f + 128.f * static_cast<float>(r))));
            tile->setOpacity(30);
            tile->setColor(Color3B::BLACK);
            tile->setScaleY(me_fScaleY);
            addChild(tile, 0);
        }
    }
}

// Both home-screen buttons are a two-state base with a red filler inlaid a
// little lower when pressed.
CMenuItemImage* MenuLayer::buttonWithFiller(const char* base, const char* filler,
                                            const std::function<void(Ref*)>& callback) {
    return filledButton(base, filler, Color3B(255, 0, 0), Vec2(0.f, -10.f), callback, kFillerTag);
}

CMenuItemImage* MenuLayer::getButtonMade(const std::function<void(Ref*)>& callback) {
    return buttonWithFiller("New_RedBigButton", "New_RedFiller.png", callback);
}

CMenuItemImage* MenuLayer::getSmallButtonMade(const std::function<void(Ref*)>& callback) {
    return buttonWithFiller("WhiteButton", "WhiteFiller.png", callback);
}

void MenuLayer::addCustomBackground() {
    // Starts with the same red filler as the big buttons; the loop below tints it blue on both
    // button states.
    m_pBackgroundButton = getSmallButtonMade([this](Ref*) { onBackgroundChangeButtonPressed(); });
    m_pBackgroundButton->setName("ChangeBackgroundButton");
    m_pBackgroundButton->setPosition(Vec2(384.f, 825.5f));
    m_pBackgroundButton->setScaleY(me_fScaleY);
    const Size size = m_pBackgroundButton->getContentSize();
    Label* text = systemLabel(tr("Change_Background"), 32, Size(0.f, 150.f));
    text->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f + 5.f));
    m_pBackgroundButton->addCustomChild(text, 2);
    // Runs after addCustomChild(), since the label needs its parent before it can be fitted to it.
    fitLabelToParent(text, kButtonRimMargin);
    // The normal and the pressed image each carry their own filler, so both are recoloured;
    // otherwise the colour would jump during a press. A missing image or filler is passed over.
    for (Node* image : {m_pBackgroundButton->getNormalImage(), m_pBackgroundButton->getSelectedImage()}) {
        if (image == nullptr) continue;
        if (Node* filler = image->getChildByTag(kFillerTag)) filler->setColor(Color3B(0, 0, 255));
    }
    // The red dot at the button's upper right corner appears only while the configuration reports
    // that the background has not been changed yet.
    if (!UserConfiguration::getInstance()->getBgChangeStatus()) {
        Sprite* dot = picture("Circle.png");
        dot->setName("BackgroundRedDot");
        dot->setScale(0.4f);
        dot->setColor(Color3B(255, 0, 0));
        dot->setAnchorPoint(Vec2(0.f, 0.5f));
        dot->setPosition(Vec2(size.width * 0.9f, size.height * 0.95f));
        m_pBackgroundButton->addCustomChild(dot, 1);
    }
    Menu* menu = Menu::create(m_pBackgroundButton, nullptr);
    menu->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons) - 20.f));
    addChild(menu, 1);

    // The stored id selects the picture: id 3 gives "Backgrounds/WH/BG3.jpg".
    const std::string file =
        "Backgrounds/WH/BG" + std::to_string(UserConfiguration::getInstance()->getBackgroundId()) + ".jpg";
    m_pCustomBackground = picture(file);
    m_pCustomBackground->setName("CustomBackground");
    const Size win = Director::getInstance()->getWinSize();
    m_pCustomBackground->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pCustomBackground->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    const Size picSize = m_pCustomBackground->getContentSize();
    // A picture with no width keeps the factor 1, so no scale is ever worked out from an empty
    // size.
    const float f = picSize.width > 0.f ? Globals::getScaleFector(picSize.width, picSize.height, win.width, win.height)
                                        : 1.f;
    m_pCustomBackground->setScaleX(f);
    m_pCustomBackground->setScaleY(f * me_fScaleY);
    // Added at z 0 after the pattern, it covers the pattern and still lies under the z 1 controls.
    addChild(m_pCustomBackground, 0);
}

// Creates the coin and hint counters, the title and three menu items. The plus buttons and the
// back button are only stored in members here; the constructor puts them into menus, so this must
// run before those menus are created.
void MenuLayer::addTopBar() {
    const auto H = [](float y) { return respectiveHeight(y); };
    PlayerController* wallet = PlayerController::sharedController();
    m_pTopBar = picture("particle.png");
    m_pTopBar->setName("TopBar");
    m_pTopBar->setPosition(Vec2(384.f, H(968.f)));
    m_pTopBar->setColor(Color3B(38, 51, 73));
    m_pTopBar->setScaleX(12.f);
    m_pTopBar->setScaleY(2.25f * me_fScaleY);
    m_pTopBar->setOpacity(100);
    addChild(m_pTopBar, 1);
    Sprite* shadow = picture("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    // The shadow is a child of the bar, so its position is in the bar's own unscaled units and it
    // is stretched by the bar's scale, 12 times in width.
    shadow->setPosition(Vec2(m_pTopBar->getContentSize().width * 0.5f, -10.f));
    m_pTopBar->addChild(shadow, 1);

    m_pCoinNode = Node::create();
    m_pCoinNode->setName("CoinNode");
    addChild(m_pCoinNode, 1);
    m_pCoinBack = picture("Coins_Back.png");
    m_pCoinBack->setPosition(Vec2(624.f, H(968.f)));
    m_pCoinBack->setScaleY(me_fScaleY);
    m_pCoinNode->addChild(m_pCoinBack, 1, 2);
    Sprite* coin = picture("Zandri.png");
    coin->setPosition(Vec2(562.f, H(968.f)));
    coin->setScaleY(me_fScaleY);
    m_pCoinNode->addChild(coin, 1);
    m_pCoinLabel = ttfLabel(std::to_string(wallet->getCoinCount()), 30);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setTextColor(Color4B::BLACK);
    // The smaller font starts at seven digits: 999999 is still drawn at 30, 1000000 at 23.
    if (wallet->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(23);
    m_pCoinLabel->setPosition(Vec2(627.f, H(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    m_pCoinNode->addChild(m_pCoinLabel, 2);
    m_pBuyCoinsButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                               [this](Ref*) { OnBuyCoinsButtonPressed(); });
    m_pBuyCoinsButton->setName("BuyCoinsButton");
    // Half the picture's width is added because the item is placed by its centre. The left edge
    // therefore stays at 540 for any picture: one 60 wide is centred at 570. The hint button does
    // the same from 270.
    m_pBuyCoinsButton->setPosition(Vec2(540.f + m_pBuyCoinsButton->getContentSize().width * 0.5f, H(967.5f)));
    m_pBuyCoinsButton->setScaleY(me_fScaleY);

    m_pHintNode = Node::create();
    m_pHintNode->setName("HintNode");
    // The hint counter and its plus button both start hidden and are shown together at the end of
    // this method, only when me_bExperiment1Enabled is set.
    m_pHintNode->setVisible(false);
    addChild(m_pHintNode, 1);
    m_pHintBack = picture("Coins_Back.png");
    m_pHintBack->setPosition(Vec2(354.f, H(968.f)));
    m_pHintBack->setScaleY(me_fScaleY);
    m_pHintNode->addChild(m_pHintBack, 1, 2);
    Sprite* hintIcon = picture("ExpHint.png");
    hintIcon->setPosition(Vec2(295.f, H(968.f)));
    hintIcon->setScaleY(me_fScaleY);
    m_pHintNode->addChild(hintIcon, 1);
    m_pHintLabel = systemLabel(std::to_string(wallet->getHintCount()), 30);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setTextColor(Color4B::BLACK);
    m_pHintLabel->setPosition(Vec2(354.f, H(968.f)));
    m_pHintLabel->setScaleY(me_fScaleY);
    m_pHintNode->addChild(m_pHintLabel, 2);
    m_pFreeHintButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                               [this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("FreeHintButton");
    m_pFreeHintButton->setPosition(Vec2(270.f + m_pFreeHintButton->getContentSize().width * 0.5f, H(967.5f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    m_pFreeHintButton->setVisible(false);

    Sprite* title = picture("wordhunttitle.png");
    title->setName("Title");
    title->setPosition(Vec2(384.f, H(790.f)));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);
    m_pBackButton = games::backButton(968.f, []() { goBackToHome(); });

    if (me_bExperiment1Enabled) {
        m_pFreeHintButton->setVisible(true);
        m_pHintNode->setVisible(true);
    }
}

// Builds the three mode buttons from one table. A row points at the members that receive its
// button and label, so m_pPlayButton and the others are set only once the loop has reached their
// row; the fee badge and the menu below depend on that.
void MenuLayer::addGameButtons() {
    struct Row {
        CMenuItemImage** button;
        Label** label;
        const char* name;
        const char* icon;
        const char* tag;
        float y, iconDx, textDx;
        std::function<void()> press;
    };
    // The Tamil Multiplayer caption moves 15 further from its icon, 35 right of the centre instead
    // of 20. The other two rows are not shifted.
    const float tamil = me_Language == "TAMIL" ? 15.f : 0.f;
    // The buttons stand 135 apart: 696.5, 561.5 and 426.5. The whole group is then moved by the
    // menu's position.
    Row rows[] = {
        {&m_pPlayButton, &m_pPlayLabel, "PlayButton", "New_playIcon.png", "Play", 696.5f, 0.f, 0.f,
         [this]() { OnPlayButtonPressed(); }},
        {&m_pChallengeButton, &m_pChallengeLabel, "ChallengeButton", "New_RushIcon.png", "Challenge", 561.5f, 7.f,
         0.f, [this]() { OnChallengeButtonPressed(); }},
        {&m_pMultiplayerButton, &m_pMultiplayerLabel, "MultiplayerButton", "MultiDLIcon.png", "Multiplayer", 426.5f,
         7.f, 20.f + tamil, [this]() { OnMultiPlayerButtonPressed(); }},
    };
    Sprite* challengeIcon = nullptr;
    for (Row& row : rows) {
        // The handler is copied into the button's callback. The rows array is local to this
        // method, so a reference to the row would dangle by the time the button is pressed.
        std::function<void()> press = row.press;
        CMenuItemImage* button = getButtonMade([press](Ref*) { press(); });
        button->setName(row.name);
        button->setPosition(Vec2(384.f, row.y));
        button->setScaleY(me_fScaleY);
        const Size size = button->getContentSize();
        Sprite* icon = picture(row.icon);
        // The Challenge icon is remembered because addChallengeFee() needs it after the loop, when
        // the row's local sprite pointer is gone.
        if (row.button == &m_pChallengeButton) challengeIcon = icon;
        icon->setAnchorPoint(Vec2(0.f, 0.5f));
        // With the anchor on the left edge, half the icon's width becomes the margin before it: an
        // icon 80 wide with iconDx 7 spans 47 to 127.
        icon->setPosition(Vec2(icon->getContentSize().width * 0.5f + row.iconDx, size.height * 0.5f + 5.f));
        button->addCustomChild(icon, 1);
        Label* text = systemLabel(tr(row.tag), 48, Size(0.f, 150.f));
        text->setPosition(Vec2(size.width * 0.5f + row.textDx, size.height * 0.5f + 5.f));
        button->addCustomChild(text, 2);
        // Called once the icon is placed and the caption attached, because the room left for the
        // caption depends on both.
        fitCaptionBesideIcon(text, icon, 6.f, nullptr, kButtonRimMargin);
        *row.button = button;
        *row.label = text;
    }
    // The fee and its coin end clear of the badge that rides the button's
    // end, so that neither is drawn over the other.
    Sprite* badge = games::addDoubleRewardBadge(m_pChallengeButton, 5.f);
    games::addChallengeFee(m_pChallengeButton, badge, kChallengeFee, m_pChallengeLabel, challengeIcon);

    Menu* menu = Menu::create(m_pPlayButton, m_pChallengeButton, m_pMultiplayerButton, nullptr);
    menu->setName("GameButtonsMenu");
    // The same vertical shift is used for the background button's menu and for the note below, so
    // these move together when me_iDistButtons changes.
    menu->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons) - 20.f));
    addChild(menu, 1);

    // A language without word-hunt puzzles (PUNJABI, which only the Java
    // side can choose) has no quest, Challenge or match to play: its modes
    // are not offered, and a note says why instead of an empty board.
    if (LevelManager::levelCounterOf(me_Language) == nullptr) {
        // The buttons are hidden, not left out, so their member pointers stay valid for
        // setEnableUIButtons() and the other code that uses them.
        for (MenuItem* mode : {static_cast<MenuItem*>(m_pPlayButton), static_cast<MenuItem*>(m_pChallengeButton),
                               static_cast<MenuItem*>(m_pMultiplayerButton)}) {
            mode->setVisible(false);
        }
        Label* note = systemLabel(tr("WordHuntNotInLanguage"), 40, Size(600.f, 300.f));
        note->setName("NoPuzzlesNote");
        // The note is a child of the layer, not of the shifted menu, so the menu's offset is added
        // by hand to put it at the height of the hidden middle button.
        note->setPosition(Vec2(384.f, 561.5f + static_cast<float>(me_iDistButtons) - 20.f));
        addChild(note, 1);
    }
}

void MenuLayer::addLevelBadge() {
    const auto H = [](float y) { return respectiveHeight(y); };
    Sprite* badge = picture("new_levelCount.png");
    badge->setName("LevelBadge");
    badge->setPosition(Vec2(75.f, H(650.f)));
    badge->setScaleY(me_fScaleY);
    addChild(badge, 2);
    char text[16];
    // Sixteen characters hold any 32-bit number: at most eleven with the sign, plus the
    // terminator.
    std::snprintf(text, sizeof(text), "%d", getLanguageLevelCount());
    m_pLevelLabel = ttfLabel(text, 40);
    m_pLevelLabel->setName("LevelLabel");
    m_pLevelLabel->setTextColor(Color4B::WHITE);
    // The label hangs on the badge, so it is placed in the badge's own coordinates and follows the
    // badge's position and scale.
    m_pLevelLabel->setPosition(Vec2(badge->getContentSize().width * 0.5f, badge->getContentSize().height * 0.46f));
    badge->addChild(m_pLevelLabel, 2);
    const games::LevelBar level = games::addLevelBar(this, H(640.f), H(639.5f), Color3B(61, 72, 86), Color3B(38, 51, 73),
                                                     StatsManager::getInstance()->getLevelProgressPercentage());
    level.back->setName("LevelTrack");
    m_pLevelProgressBar = level.fill;
    m_pLevelProgressBar->setName("LevelProgressBar");
}

// At most one of the first three branches runs: a due full-screen ad, a pending achievement share,
// or the ordinary entry with a screenshot and the banner. The replay and hint checks after them
// are independent and may add a popup on any of these paths. The delays run as actions of this
// layer, so they end when the layer is cleaned up.
void MenuLayer::entryActions() {
    if (DidShowAd() && me_bShowAds) {
        // The request flag and the ad clock are both reset before the ad is shown, so the same
        // request cannot bring up a second one. The rate popup waits for the ad's callback.
        me_bShowAds = false;
        resetAdTime();
        bridge()->PostAnalyticsEvents("Conversion", "Fullscreen", "OnHome", 0);
        AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this]() { showRatePopup(); });
    } else if (me_bShareAchievement) {
        // The share popup opens after 0.6 seconds and the screen is captured 0.8 seconds later, at
        // 1.4, when the popup has had time to appear in the picture.
        runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { OnAchievementShare(); }),
                                   DelayTime::create(0.8f), CallFunc::create([this]() { CaptureScreen(); }), nullptr));
    } else {
        CaptureScreen();
        SessionManager::getInstance()->TranslateShutterMessage();
        Action* banner =
            Sequence::create(DelayTime::create(0.4f), CallFunc::create([this]() { setEnableNativeAds(true); }), nullptr);
        banner->setTag(1);
        runAction(banner);
    }
    // Repeats a match by going through the ordinary press handler, with all its checks. That
    // handler clears the key, so one request leads to one automatic press.
    if (store()->getBoolForKey("ISREPLAYMULTIPLAYER")) {
        runAction(Sequence::create(DelayTime::create(0.8f),
                                   CallFunc::create([this]() { OnMultiPlayerButtonPressed(); }), nullptr));
    }
    if (m_bShowHintsPopUp) {
        runAction(Sequence::create(DelayTime::create(0.3f),
                                   CallFunc::create([this]() { ShowHintPopUpBasedPriority(); }), nullptr));
    }
}

// Supplies the level on the badge and in the store-open counters. When the language has no level
// key the answer is 1.
int MenuLayer::getLanguageLevelCount() {
    const std::string key = levelKey();
    if (key.empty()) return 1;
    const int level = store()->getIntegerForKey(key.c_str());
    store()->flush();
    return level;
}

// ---------------------------------------------------------------------------
// The owner calls

void MenuLayer::setEnableUIButtons(bool enabled) {
    for (MenuItem* item : {static_cast<MenuItem*>(m_pFreeHintButton), m_pBackButton, m_pBuyCoinsButton,
                           static_cast<MenuItem*>(m_pPlayButton), static_cast<MenuItem*>(m_pChallengeButton),
                           static_cast<MenuItem*>(m_pMultiplayerButton)}) {
        if (item != nullptr) item->setEnabled(enabled);
    }
    if (m_pRewardVideoMenu != nullptr &&
        ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint") > 1) {
        m_pRewardVideoMenu->setEnabled(enabled);
    }
}

void MenuLayer::onPopUpNotOpened(int type) {
    // As after the popup's close: the screen and its banner come back. A
    // rate popup that never came up swallows no Multiplayer press.
    if (type == 47) m_bIsRatePopUp = false;
    // LoadOtherPopUp() turns this flag off when it opens DailyBonus; here it is turned on again
    // for a popup that did not come up.
    if (type == 4) m_bIsTouchOn = true;
    setEnableUIButtons(true);
    setEnableNativeAds(true);
}

void MenuLayer::setEnableNativeAds(bool show) {
    if (show) {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    } else {
        bridge()->HideBanner();
    }
}

void MenuLayer::UpdateMenuData() {
    // The location is restored even without a popup manager; what follows depends on which popup
    // is current. Type 7 unlocks the buttons, type 14 refreshes the profile name, and other types
    // change nothing more.
    me_strLoaction = "WordHuntHome";
    if (m_pPopUpManager == nullptr) return;
    switch (m_pPopUpManager->getPopUpType()) {
        case 7: setEnableUIButtons(true); break;
        case 14: games::refreshProfileName(); break;
        default: break;
    }
}

void MenuLayer::afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}

void MenuLayer::CaptureScreen() {
    // The capture may finish after this layer is gone. The callback holds a weak watch on
    // m_captureLifetime and checks it before using this, so a late result is dropped.
    Device::captureScreen([this, alive = m_captureLifetime.watch()](bool ok, const std::string& path) {
            if (!alive.expired()) afterCaptureScreenShot(ok, path);
        },
                          "screenshot.png");
}

void MenuLayer::OnAchievementShare() {
    setEnableUIButtons(false);
    openPopUp(1);
}

void MenuLayer::onBackgroundChangeButtonPressed() {
    StatsController* stats = StatsController::sharedController();
    stats->count("popup", 1, "show", "background_popup", "wordhunt", "button", "", false);
    stats->count("button", 1, "background_popup", "wordhunt", "", "", "", false);
    me_strLoaction = "WordHuntHome";
    clickSound();
    setEnableUIButtons(false);
    openPopUp(66);
}

void MenuLayer::goBackToHome() {
    if (me_bSound) {
        AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3", false, 1.f, 0.f, 1.f);
    }
    Scene* hub = PopUpManager::newHubScene();
    // Without a hub scene the player stays on this screen; the director is not asked to replace
    // anything.
    if (hub == nullptr) return;
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
}

// Does not lock the buttons itself. Callers lock them before calling, and onPopUpNotOpened() lifts
// that lock for a popup that never appeared.
void MenuLayer::openPopUp(int type) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->LoadPopUp(type, 0);
}

// ---------------------------------------------------------------------------
// Touches and keys

bool MenuLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // A betting layer takes the decision alone, so popups get no new touch while it is up. The
    // returned value also decides whether the touch is swallowed; with no betting layer and no
    // popup manager it is false.
    if (m_pBettingLayer != nullptr) return m_pBettingLayer->OnTouchBegan(point);
    return m_pPopUpManager != nullptr && m_pPopUpManager->OnTouchBegan(point);
}

void MenuLayer::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchMoved(convertToNodeSpace(touch->getLocation()));
}

void MenuLayer::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchEnded(convertToNodeSpace(touch->getLocation()));
}

void MenuLayer::onTouchCancelled(Touch* touch, Event* /*event*/) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchCancelled(convertToNodeSpace(touch->getLocation()));
}

void MenuLayer::onKeyReleased(int keyCode, Event* /*event*/) {
    // The key code was turned into an int by the listener, so it is compared as an int. Keys other
    // than Back are ignored.
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) return;
    if (m_pBettingLayer != nullptr) {
        m_pBettingLayer->OnKeyButtonPressed();
    } else if (m_pPopUpManager != nullptr) {
        // Reached with no popup open as well, so what Back does on the bare home screen is left to
        // the popup manager.
        m_pPopUpManager->OnKeyButtonPressed();
    }
}

void MenuLayer::onExitTransitionDidStart() {
    // The listeners of this screen and of everything on it go; the
    // notification stops here.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// ---------------------------------------------------------------------------
// The three modes

void MenuLayer::OnPlayButtonPressed() {
    clickSound();
    m_bShowHintsPopUp = false;
    bridge()->HideBanner();
    games::postModePlayed("WordHunt_Mode", "Quest");
    SessionManager::getInstance()->postAnalyitcsScreen("WH_Play_");
    bridge()->PostAnalyticsEvents("WordHunt", "Play", me_Language, 1);
    // Both counters restart with each Play press, before any quest scene is created.
    me_iPlayedTime = 0;
    me_iPuzzleCount = 0;
    SessionManager::getInstance()->setPatternType(ePatternType_Rotating);
    // BANGLADESH goes to the plain quest even when a progression factory is set, as does every
    // language when none is set.
    if (me_Language == "BANGLADESH" || !progressionFactory()) {
        replaceWith(new GameScene(), true);
        return;
    }
    // The home stays visible and live while the next scene is being built, so without this a
    // second tap would ask for another scene.
    if (m_pPlayButton != nullptr) m_pPlayButton->setEnabled(false);
    // Built over the frames after the tap, not inside it: the home stays on
    // screen while the game's background decodes on the workers, and the
    // game slides in with its pictures ready.
    Director::getInstance()->replaceSceneWhenBuilt(
        [] {
            if (Scene* scene = progressionFactory()()) return scene;
            // No progression to play in this language (its files are
            // missing or unusable): the plain quest instead.
            Scene* quest = new GameScene();
            // Gives up the creation reference of the new scene, as replaceWith() does for the
            // scenes it is handed.
            quest->autorelease();
            return quest;
        },
        [](Scene* scene) { return TransitionSlideInR::create(0.3f, scene); });
}

void MenuLayer::OnChallengeButtonPressed() {
    clickSound();
    m_bShowHintsPopUp = false;
    PlayerController* wallet = PlayerController::sharedController();
    // The balance is checked before anything is written or locked, so a refused press leaves the
    // screen usable. With 24 coins the player gets the message and the earn offers; with exactly
    // 25 the run starts and leaves 0.
    if (wallet->getCoinCount() < kChallengeFee) {
        me_strLoaction = "WordHuntHomeChallenge";
        toast("NotEnoughZandri");
        if (m_pPopUpManager != nullptr) m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    // A second tap within the frame must not take the fee again.
    setEnableUIButtons(false);
    UserDefault* kv = store();
    // The marks of an earlier run, its revives and its hint count, are cleared here so that the
    // new Challenge starts without them.
    kv->setBoolForKey("WH_ISREVIVE_SECOND", false);
    kv->flush();
    kv->setBoolForKey("WH_ISREVIVE", false);
    kv->flush();
    kv->setBoolForKey("VIDEO_BUTTON_REVIVE", false);
    kv->setBoolForKey("COIN_BUTTON_REVIVE", false);
    kv->setBoolForKey("FromChallengeNow", true);
    SessionManager::getInstance()->postAnalyitcsScreen("WH_Challenge_");
    bridge()->PostAnalyticsEvents("WordHunt", "Challenge", me_Language, 1);
    games::postModePlayed("WordHunt_Mode", "Challenge");
    postZandriSpent("WordHuntChallenge", kChallengeFee);
    kv->setIntegerForKey("HINTCHALLENGE", 0);
    kv->flush();
    // The wallet takes a signed amount, so the fee goes in as a negative number along with the
    // reason and the game it is booked to.
    wallet->addCoins(-kChallengeFee, COIN_USED_FOR_CHALLENGE_ENTRY, eGame_WordHunt);
    me_bIsShutter = false;
    SessionManager* session = SessionManager::getInstance();
    session->setPatternType(ePatternType_Rotating);
    session->setShutterMessageType(eShutterMessageType_Title);
    // The session is reset before the Challenge scene is constructed in the next statement; the
    // other way round, the scene would be built on the old session.
    session->ResetSession();
    replaceWith(new RushGameScene(), true);
}

void MenuLayer::OnMultiPlayerButtonPressed() {
    clickSound();
    // Every press uses up the replay request, a swallowed one too: else the
    // stake popup would open by itself at the next visit.
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    // showRatePopup() sets this flag, and it costs exactly one press: the flag is cleared and
    // nothing opens, while the next press carries on to the stake.
    if (m_bIsRatePopUp) {
        m_bIsRatePopUp = false;
        return;
    }
    // A second press (the automatic replay after a tap, say) while a stake
    // or any popup is up would stack a second betting layer; it is ignored.
    if (m_pBettingLayer != nullptr || (m_pPopUpManager != nullptr && m_pPopUpManager->getPopUpType() != 0)) return;
    me_bMultiPlayerComplete = false;
    // Checked before the buttons are locked, so a player without a connection only sees the
    // message and can press again.
    if (!bridge()->isNetworkAvailable()) {
        toast("CheckingInternet");
        return;
    }
    setEnableUIButtons(false);
    // From here until it is taken down, a non-null m_pBettingLayer sends new touches and the Back
    // key to the stake and makes further Multiplayer presses do nothing.
    m_pBettingLayer = new MultiPlayerBettingLayer(this);
    putUpBettingLayer(this, m_pBettingLayer);
}

void MenuLayer::removeMatchLayer(bool startMatch) {
    // A true result leads straight into the match, with the buttons still locked because this
    // screen is leaving. Otherwise the home is restored: the banner comes back and the buttons are
    // unlocked.
    if (takeDownBettingLayer(m_pBettingLayer, startMatch)) {
        loadMultiPlayerGame();
        return;
    }
    setEnableNativeAds(true);
    setEnableUIButtons(true);
}

void MenuLayer::loadMultiPlayerGame() {
    // The agreed stake is read from the store, not passed in, so BetEntryFee must be written
    // before this runs. It also becomes part of the event name: a stake of 100 is reported as
    // "Multiplayer_Bet_100".
    const int fee = store()->getIntegerForKey("BetEntryFee");
    games::postModePlayed("WordHunt_Mode", "Multiplayer");
    SessionManager::getInstance()->postAnalyitcsScreen("WH_Multiplayer_");
    bridge()->PostAnalyticsEvents("WordHunt", "Multiplayer_Bet_" + std::to_string(fee), me_Language, 1);
    postZandriSpent("WordHuntMultiplayer", fee);
    me_bMultiPlayerComplete = false;
    SessionManager::getInstance()->ResetSession();
    SessionManager::getInstance()->setPatternType(ePatternType_Rotating);
    // The match slides in from the left, unlike the quest and the Challenge, which come from the
    // right.
    replaceWith(new MultiplayerGamescene(), false);
}

// Reports the stake the player could not pay, then closes the stake and offers ways to earn coins.
void MenuLayer::onStakeAboveWallet(int fee) {
    bridge()->PostAnalyticsEvents("Multiplayer", me_Language, "Not_Enough_Coins_Bet_" + std::to_string(fee), 0);
    store()->flush();
    CheckOptionForEarnCoins();
}

void MenuLayer::CheckOptionForEarnCoins() {
    // The stake has to go first, because onTouchBegan() would keep giving it every new touch and
    // the earn offers could not be used. Passing false also unlocks the buttons and brings the
    // banner back.
    if (m_pBettingLayer != nullptr) removeMatchLayer(false);
    me_strLoaction = "WordHuntMultiplayerBetSelection";
    toast("NotEnoughZandri");
    if (m_pPopUpManager != nullptr) m_pPopUpManager->CheckOptionForEarnCoins();
}

// ---------------------------------------------------------------------------
// Rewards and offers

void MenuLayer::createRewardVideoButton() {
    CMenuItemImage* button = games::rewardVideoButton([this](Ref*) { OnWatchVideoButtonPressed(); },
                                                      Color4B(208, 214, 133, 255));
    button->setPosition(Vec2(384.f, 175.f));
    button->setScaleX(1.4f);
    button->setScaleY(1.4f * me_fScaleY);
    // The button has a menu of its own, so setEnableUIButtons() can switch it separately and skip
    // it where it was never created.
    m_pRewardVideoMenu = Menu::create(button, nullptr);
    m_pRewardVideoMenu->setPosition(Vec2::ZERO);
    addChild(m_pRewardVideoMenu, 1);
    listenForVideoResults();
}

void MenuLayer::listenForVideoResults() {
    // The callbacks use this directly. They are held in m_Listeners, which the destructor clears,
    // so they do not outlive the layer.
    m_Listeners.add(this, EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); }));
    m_Listeners.add(this, EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); }));
}

void MenuLayer::OnWatchVideoButtonPressed() {
    games::requestHintVideo(this, 1);
    listenForVideoResults();
}

void MenuLayer::OnVideoAdsSucceed() {
    // The hint label is redrawn only when settling the video reports success.
    if (games::settleHintVideo(this, true, "wh_menu")) UpdateHints();
}

void MenuLayer::OnVideoAdsFailed() { games::settleHintVideo(this, false, ""); }

bool MenuLayer::DidShowAd() { return interstitialDue(); }
void MenuLayer::resetAdTime() { resetInterstitialClock(); }

void MenuLayer::showRatePopup() {
    // Set before the popup opens, so that the next Multiplayer press is swallowed.
    // onPopUpNotOpened() takes the flag back when popup type 47 fails to appear.
    m_bIsRatePopUp = true;
    setEnableUIButtons(false);
    openPopUp(47);
}

void MenuLayer::ShowHintPopUpBasedPriority() {
    // Availability is recorded even when nothing is opened. The buttons are locked only on the
    // path that really opens an offer.
    const games::HintOfferCheck check = games::checkHintOfferAtEntry();
    m_bIsHintPopUpAvailable = check.available;
    if (check.open) {
        setEnableUIButtons(false);
        ShowStartingHintsPopUp(check.step);
    }
}

void MenuLayer::ShowStartingHintsPopUp(int position) { ShowHintsAndVideoPriorityPopUp(position); }

void MenuLayer::ShowHintsAndVideoPriorityPopUp(int position) {
    // Taking the offer uses it up, so availability is cleared before the popup opens. There is no
    // lock here, which means a caller has to lock the buttons first, as
    // ShowHintPopUpBasedPriority() does.
    const HintOffer offer = games::takeHintOffer(position);
    m_bIsHintPopUpAvailable = false;
    openPopUp(offer.type);
}

void MenuLayer::OnFreeHintButtonPressed() {
    clickSound();
    setEnableUIButtons(false);
    openPopUp(45);
    PlayerController::sharedController()->sendStoreOpenCounter("store_hint", eGame_WordHunt, getLanguageLevelCount());
}

void MenuLayer::OnBuyCoinsButtonPressed() {
    me_strLoaction = "WordHuntHome";
    clickSound();
    setEnableUIButtons(false);
    openPopUp(2);
    PlayerController::sharedController()->sendStoreOpenCounter("store_zandri", eGame_WordHunt, getLanguageLevelCount());
}

void MenuLayer::LoadOtherPopUp(Ref* /*sender*/, const std::string& name) {
    const int type = PopUpNames::typeForName(eScreenType_Menu, name);
    // An unknown name gives type 0 and returns before the lock; otherwise the buttons would be
    // disabled with no popup whose closing could enable them.
    if (type == 0) return;
    setEnableUIButtons(false);
    if (name == "DailyBonus") m_bIsTouchOn = false;
    openPopUp(type);
}

void MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value because the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay),
                               CallFunc::create([this, name]() { LoadOtherPopUp(this, name); }), nullptr));
}

void MenuLayer::UpdateCoins() {
    if (m_pCoinLabel != nullptr) m_pCoinLabel->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
}

void MenuLayer::UpdateHints() {
    if (m_pHintLabel != nullptr) m_pHintLabel->setString(std::to_string(PlayerController::sharedController()->getHintCount()));
}

void MenuLayer::CreateUpdateCoinEvent() {
    // Lets the wallet listeners be registered once per layer; a repeated call would otherwise add
    // a second pair and refresh both labels twice for each change.
    if (m_bIsCoinEventCreated) return;
    m_bIsCoinEventCreated = true;
    listenToWallet(m_Listeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}
