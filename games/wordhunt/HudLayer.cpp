/*
 * Runs the quest screen around a board: it builds the bars and buttons, starts the puzzle and
 * passes touches, the back key and frame steps on to tutorials and popups. The constructor takes
 * one of two starts. With me_bIsShutter set it goes to startGame, otherwise a tagged action calls
 * LoadPuzzle, which loads the level, checks the tutorials and ends in EnableGame. Two things are
 * kept in step throughout, the game state in GameManager and the enabled state of the buttons:
 * whatever opens a popup or tutorial pauses and disables, and whatever ends it undoes both. An
 * embedded screen has no shutter and no key listener.
 */
#include "games/wordhunt/HudLayer.h"

#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayerSupport.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/TutorialManager.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/ZD_TutorialManager.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "stats/StatsManager.h"

using namespace engine;
using namespace wordhunt::hud;

namespace {
// Marks the delayed start action so that LoadPuzzle can stop it by tag.
constexpr int kStartSequenceTag = 1;
constexpr int kSkipPriceIconTag = 2;

// Falls back to an empty sprite when the file gives none, so the layout code can position, scale
// and add the result without a null test.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}
}  // namespace

// ---------------------------------------------------------------------------
// Construction

HudLayer::HudLayer(bool embedded, std::function<void()> exitCallback, std::function<void()> solvedCallback)
    : m_ExitCallback(std::move(exitCallback)), m_SolvedCallback(std::move(solvedCallback)), m_bEmbedded(embedded) {
    init();
    setName("HudLayer");
    games::breadcrumb("WH_HudLayer", "Constructor");
    // The global is set first because the analytics call on the next line sends it as the screen
    // name.
    me_strLoaction = "WordHuntQuest";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // The listener's lambdas hold a raw `this`. The listener is bound to this node, and
    // onExitTransitionDidStart removes it.
    if (!m_bEmbedded) {
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* e) { onKeyPressed(static_cast<int>(code), e); };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(static_cast<int>(code), e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    }
    // Must come before buildLayout, which prints m_iSkipPrice on the skip button, and before the
    // start code, which relies on m_bStartPopupShown being false.
    initializeVariables();

    // Settled before buildLayout, because the skip caption's height and the visibility of its
    // price both depend on it.
    m_bFreeSkipAvailable = store()->getBoolForKey("FREE_SKIP");
    if (!m_bFreeSkipAvailable) CheckFreeSkipAvailability();

    // FirstTimeSignIn asks for a single sign-in prompt. A player who is already signed in uses it
    // up here, so startGame and CheckForTutorial find nothing pending.
    m_bFirstSignInPending = store()->getBoolForKey("FirstTimeSignIn");
    m_bSignedIn = bridge()->isPlayServicesLoggedIn();
    if (m_bSignedIn && m_bFirstSignInPending) {
        m_bFirstSignInPending = false;
        store()->setBoolForKey("FirstTimeSignIn", false);
        store()->flush();
    }
    // An embedded screen gets no shutter, so code that uses m_pShutter has to test m_bEmbedded or
    // the pointer first.
    if (!m_bEmbedded) {
        m_pShutter = new ShutterAnimation();
        m_pShutter->autorelease();
        addChild(m_pShutter, 1);
    }
    buildLayout();

    // Added at depth 3, above the bars, labels and menus that buildLayout places at depths 1 and
    // 2.
    m_pPopUpManager = PopUpManager::create(this, eScreenType_QuestHud);
    addChild(m_pPopUpManager, 3);
    // setTutorialFinished stores this key, so the banner stays away until the new tutorial has
    // been completed.
    if (store()->getBoolForKey("ISFIRSTNEWTUT")) AdsPrioritywrapper::getInstance()->ShowBanner();
    // Needs the finished layout, since it shows and hides buttons that buildLayout creates.
    initializationsForExpEnabled();

    // The start.
    if (me_bIsShutter) {
        // No ad on the first puzzles: a count of 2 fails the test, 3 passes if the ad interval is
        // also due.
        if (me_iPuzzleCount > 2 && DidShowAd() && !m_bEmbedded) {
            // The clock restarts before the ad is requested, so the next interval counts from here
            // whatever becomes of this ad.
            resetAdTime();
            AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this]() { showRatePopup(); });
            bridge()->PostAnalyticsEvents("Conversion", "FullScreenAds", "OnGamePlay", 0);
        }
        if (m_bEmbedded) {
            startGame();
        } else {
            // Closed first, then opened with the animation. The buttons stay disabled meanwhile,
            // and startGame decides in the callback whether to enable them.
            m_pShutter->CloseShutter();
            setEnableUIButtons(false);
            m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
        }
        // Runs at once, without waiting for the shutter to finish opening.
        checkForForceHintUsage();
        return;
    }
    // Even with a delay of 0 the load is run by the action and not by the constructor itself.
    // LoadPuzzle skips the level when m_pGameLayer is null, so the board has to be linked before
    // this action fires.
    Action* start = nullptr;
    if (m_bEmbedded) {
        start = Sequence::create(DelayTime::create(0.f), CallFunc::create([this]() { LoadPuzzle(); }));
    } else {
        SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
        m_pShutter->CloseShutter();
        setEnableUIButtons(false);
        start = Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { LoadPuzzle(); }));
    }
    start->setTag(kStartSequenceTag);
    runAction(start);
}

// Lowers the shared alive flag before anything is torn down, so a screen capture that answers
// later returns without touching this object.
HudLayer::~HudLayer() {
    games::breadcrumb("WH_HudLayer", "Destructor");
    *m_pAlive = false;
    // Only this screen's own wallet listeners go; another screen's stay.
    m_WalletListeners.clear();
    // This manager was made with new and neither autoreleased nor added as a child here, so its
    // reference is given back by hand. The ZD_TutorialManager is a child and goes with the other
    // children.
    if (m_pTutorialManager != nullptr) m_pTutorialManager->release();
    m_pTutorialManager = nullptr;
    if (m_pShutter != nullptr) m_pShutter->removeFromParentAndCleanup(true);
    if (m_pPopUpManager != nullptr) m_pPopUpManager->removeFromParentAndCleanup(true);
    removeAllChildrenWithCleanup(true);
}

// Sets the state for one puzzle and creates the tutorial helpers. The constructor calls it once; a
// second call would replace m_pTutorialManager without releasing the first.
void HudLayer::initializeVariables() {
    m_iPulseStage = 0;
    m_bPromotionCoinsPending = false;
    m_bTutorialShown = false;
    m_bClearUsed = false;
    m_bHintUsed = false;
    m_bAnswerAnimationPending = false;
    m_bSkipOptionAvailable = true;
    m_bPulseClockRunning = true;
    m_bUpdateEventsRegistered = false;
    m_fSecondAccumulator.reset();
    m_iSecondsOnPuzzle = 0;
    m_iPulseSeconds = 0;
    m_iXpEarned = 0;
    m_iCoinsEarned = 0;
    m_iHintsUsed = 0;
    m_iPlayedPuzzleNumber = 0;
    m_iCoinsToAnimate = 0;
    m_bStartTimeSet = false;
    m_fStartTime = 0.f;
    m_iNewXpTotal = 0;
    m_bStartPopupShown = false;
    m_bOverlayActive = false;
    // Starting price, shown by the layout. Without a free skip, setSkipCoinCount is called later,
    // from startGame or CheckForTutorial.
    m_iSkipPrice = 100;
    m_strLanguageAtConstruction = me_Language;
    // These are globals that outlive a screen, so they are put back to their starting values for
    // each new one.
    me_bIsPromotionOfferEarn = true;
    me_bPromotionOfferEarnSucceed = false;
    me_bPromotionOfferEarnFailed = false;
    m_pTutorialManager = new TutorialManager(this);
    // Created just while the new tutorial is unfinished. Code that uses m_pZDTutorialManager
    // therefore has to test it for null.
    if (!store()->getBoolForKey("ISFIRSTNEWTUT")) {
        m_pZDTutorialManager = new ZD_TutorialManager();
        m_pZDTutorialManager->autorelease();
        addChild(m_pZDTutorialManager, 3);
    }
}

// Scales the distance from the top edge at 1024 and leaves that edge fixed. With me_fScaleY at
// 0.5, y = 968 lies 56 below the top, which becomes 28, so the result is 996; y = 1024 stays 1024.
float HudLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

// Builds both faces from a frame picture plus a separate fill tinted with me_colorButton, so one
// set of images serves whatever colour is current.
CMenuItemImage* HudLayer::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* normal = picture("RedButton3_N.png");
    Sprite* selected = picture("RedButton3_P.png");
    for (Sprite* face : {normal, selected}) {
        Sprite* fill = picture("RedCollor.png");
        fill->setColor(me_colorButton);
        const Size size = face->getContentSize();
        // The fill sits lower on the pressed face to follow its picture: on a face 100 high it is
        // centred at 54 normally and at 44 when pressed.
        fill->setPosition(Vec2(size.width / 2.f, (face == normal ? 0.54f : 0.44f) * size.height));
        face->addChild(fill);
    }
    return CMenuItemImage::create(normal, selected, callback, Vec2(0.f, -9.f));
}

// Same construction as getButtonMadeSmall with the square pictures. The two differ in the images
// and in the last offset, -10 here against -9 there.
CMenuItemImage* HudLayer::getButtonMadeSmallest(const std::function<void(Ref*)>& callback) {
    Sprite* normal = picture("SquareButton_N.png");
    Sprite* selected = picture("SquareButton_P.png");
    for (Sprite* face : {normal, selected}) {
        Sprite* fill = picture("SquareFill.png");
        fill->setColor(me_colorButton);
        const Size size = face->getContentSize();
        fill->setPosition(Vec2(size.width / 2.f, (face == normal ? 0.54f : 0.44f) * size.height));
        face->addChild(fill);
    }
    return CMenuItemImage::create(normal, selected, callback, Vec2(0.f, -10.f));
}

// Places everything in a layout 768 wide and 1024 high. Heights go through H and vertical scales
// through me_fScaleY, while x positions are used as they are, so a new element needs both or it
// drifts from its neighbours on other screen shapes.
void HudLayer::buildLayout() {
    PlayerController* wallet = PlayerController::sharedController();
    const auto H = [](float y) { return getRespectiveHeight(y); };

    Sprite* topBar = games::topStrip(true);
    topBar->setName("TopBar");
    addChild(topBar, 1);

    m_pBackButton = games::backButton(968.f, [this]() { OnBackButtonPressed(); });

    m_pProgressBar = ProgressTimer::create(picture("ProgressFill_Bar.png"));
    m_pProgressBar->setName("ProgressBar");
    m_pProgressBar->setType(ProgressTimer::Type::BAR);
    // A change rate of (1, 0) with the midpoint at x = 0 makes the bar grow in width alone,
    // starting from its left edge.
    m_pProgressBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pProgressBar->setMidpoint(Vec2(0.f, 0.f));
    m_pProgressBar->setPercentage(StatsManager::getInstance()->getLevelProgressPercentage());
    m_pProgressBar->setPosition(Vec2(120.f, H(810.f)));
    // Fully transparent at first: the bar has its percentage and place but is not seen until its
    // opacity is raised.
    m_pProgressBar->setOpacity(0);
    m_pProgressBar->setScaleX(0.85f);
    m_pProgressBar->setScaleY(0.85f * me_fScaleY);
    addChild(m_pProgressBar, 1);

    m_pCoinPanel = picture("Coins_Back.png");
    m_pCoinPanel->setPosition(Vec2(624.f, H(968.f)));
    m_pCoinPanel->setScaleY(me_fScaleY);
    addChild(m_pCoinPanel, 1, 2);
    Sprite* coinIcon = picture("Zandri.png");
    // The icon is a sibling of the panel, not its child, so moving the panel means moving the icon
    // and the coin label as well.
    coinIcon->setPosition(Vec2(562.f, H(968.f)));
    coinIcon->setScaleY(me_fScaleY);
    addChild(coinIcon, 1);
    m_pCoinLabel = Label::createWithTTF(std::to_string(wallet->getCoinCount()), "Fonts/Oswald.ttf", 30.f);
    m_pCoinLabel->setName("CoinLabel");
    m_pCoinLabel->setTextColor(Color4B::BLACK);
    m_pCoinLabel->setPosition(Vec2(627.f, H(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    if (wallet->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(23.f);
    addChild(m_pCoinLabel, 2);

    auto* addCoin = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                           [this](Ref*) { OnAddCoinButtonPressed(); });
    addCoin->setName("AddCoinButton");
    // Half the width is added because the position is that of the centre. The left edge thus stays
    // at x = 540 for any picture: a button 60 wide is centred at 570.
    addCoin->setPosition(Vec2(540.f + addCoin->getContentSize().width / 2.f, H(967.5f)));
    addCoin->setScaleY(me_fScaleY);
    m_pAddCoinButton = addCoin;

    m_pBottomBar = games::lowerStrip(me_colorBottomBar, false);
    m_pBottomBar->setName("BottomBar");
    addChild(m_pBottomBar, 1);

    // Skip.
    m_pSkipButton = getButtonMadeSmall([this](Ref*) { OnSkipLevelButtonPressed(); });
    m_pSkipButton->setName("SkipButton");
    Size size = m_pSkipButton->getContentSize();
    // The left edge lies 10 to the right of the middle at 384. The hint button mirrors this on the
    // other side, which leaves a gap of 20 between them.
    m_pSkipButton->setPosition(Vec2(384.f + size.width / 2.f + 10.f, H(840.f)));
    m_pSkipButton->setScaleY(me_fScaleY);
    // Captions in these two languages get a smaller size, 22 instead of 30.
    const float captionSize = (me_Language == "MALAYALAM" || me_Language == "TAMIL") ? 22.f : 30.f;
    Label* caption = Label::createWithSystemFont(tr("Skip"), "Fonts/Oswald.ttf", captionSize, Size(0.f, 150.f),
                                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
    caption->setName("SkipCaption");
    // With a price below it the caption sits 20 above the middle. A free skip has no price line,
    // so the caption drops by 15: on a button 100 high it is at 70 with a price and at 55 without.
    caption->setPosition(Vec2(size.width / 2.f - 30.f, size.height / 2.f + 20.f - (m_bFreeSkipAvailable ? 15.f : 0.f)));
    m_pSkipButton->addCustomChild(caption, 2);
    Label* price = Label::createWithTTF(std::to_string(m_iSkipPrice), "Fonts/Oswald.ttf", 25.f, Size::ZERO,
                                        TextHAlignment::CENTER);
    price->setName("SkipPrice");
    price->setPosition(Vec2(size.width / 2.f - 45.f, size.height / 2.f - 10.f));
    price->setVisible(!m_bFreeSkipAvailable);
    // The tag lets the price be looked up again on the button, since no member keeps a pointer to
    // it here. The icon below gets its own tag for the same reason.
    m_pSkipButton->addCustomChild(price, 2, kSkipPriceTag);
    Sprite* priceIcon = picture("Zandri.png");
    priceIcon->setScale(0.35f);
    priceIcon->setPosition(Vec2(size.width / 2.f - 5.f, size.height / 2.f - 10.f));
    priceIcon->setVisible(!m_bFreeSkipAvailable);
    m_pSkipButton->addCustomChild(priceIcon, 2, kSkipPriceIconTag);
    Sprite* skipIcon = picture("Skip.png");
    skipIcon->setAnchorPoint(Vec2(0.5f, 0.f));
    // Keeps the icon's right edge at x = 232 whatever its width: one 60 wide is centred at 202.
    skipIcon->setPosition(Vec2(232.f - skipIcon->getContentSize().width / 2.f, 16.f));
    m_pSkipButton->addCustomChild(skipIcon, 2);

    // Paid hint.
    m_pHintButton = getButtonMadeSmall([this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    size = m_pHintButton->getContentSize();
    m_pHintButton->setPosition(Vec2(384.f - size.width / 2.f - 10.f, H(840.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    // Left empty here. showHintLabel fills it in once the price icon exists too.
    m_pHintLabel = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25.f, Size(0.f, 150.f), TextHAlignment::LEFT,
                                               TextVAlignment::CENTER);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setPosition(Vec2(size.width / 2.f + 25.f, size.height / 2.f + 4.5f));
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pHintPriceIcon = picture("Zandri.png");
    m_pHintPriceIcon->setName("HintPriceIcon");
    m_pHintPriceIcon->setScale(0.35f);
    // In these languages the price icon moves 10 further right, from 45 to 55 past the middle.
    const bool wide = me_Language == "BANGLA" || me_Language == "MARATHI" || me_Language == "GUJARATI";
    m_pHintPriceIcon->setPosition(Vec2(size.width / 2.f + (wide ? 55.f : 45.f), size.height / 2.f - 10.f));
    m_pHintButton->addCustomChild(m_pHintPriceIcon, 1);
    m_pHintIcon = picture("HintIcon.png");
    m_pHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pHintIcon->setPosition(Vec2(20.f, size.height / 2.f + 5.f));
    m_pHintButton->addCustomChild(m_pHintIcon, 2);
    // Has to follow the creation of both the label and the price icon, as it changes the two
    // together.
    showHintLabel();

    // Free hint (the single hint button of the experiment layout).
    m_pFreeHintButton = getButtonMadeSmall([this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("FreeHintButton");
    size = m_pFreeHintButton->getContentSize();
    m_pFreeHintButton->setPosition(Vec2(384.f, H(840.f)));
    // Hidden by default. initializationsForExpEnabled shows it in place of the skip and paid hint
    // buttons, hence its position in the middle.
    m_pFreeHintButton->setVisible(false);
    m_pFreeHintButton->setScaleY(me_fScaleY);
    // The trailing line break keeps the word on the upper line and leaves the lower one for the
    // separate count label, which UpdateHints can then change alone.
    m_pFreeHintLabel = Label::createWithSystemFont(tr("Hint") + "\n", "Fonts/Oswald.ttf", 25.f, Size(0.f, 150.f),
                                                   TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_pFreeHintLabel->setPosition(Vec2(size.width / 2.f + 25.f, size.height / 2.f + 4.5f));
    m_pFreeHintButton->addCustomChild(m_pFreeHintLabel, 1);
    m_pFreeHintCount = Label::createWithSystemFont(std::to_string(wallet->getHintCount()), "Fonts/Oswald.ttf", 25.f,
                                                   Size(0.f, 150.f), TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_pFreeHintCount->setName("FreeHintCount");
    m_pFreeHintCount->setPosition(Vec2(size.width / 2.f + 25.f, 0.35f * size.height));
    m_pFreeHintButton->addCustomChild(m_pFreeHintCount, 1);
    Sprite* freeHintIcon = picture("HintIcon.png");
    freeHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    freeHintIcon->setPosition(Vec2(20.f, size.height / 2.f + 5.f));
    m_pFreeHintButton->addCustomChild(freeHintIcon, 1);

    // Clear.
    m_pClearButton = getButtonMadeSmallest([this](Ref*) { OnClearButtonPressed(); });
    m_pClearButton->setName("ClearButton");
    // 0.633 is the resting scale, and setClearButtonEnable hands the same number to the scale
    // animations. Change it in both places, or the button will jump in size.
    m_pClearButton->setScaleX(0.633f);
    m_pClearButton->setScaleY(0.633f * me_fScaleY);
    // Off and invisible until setClearButtonEnable turns it on.
    m_pClearButton->setEnabled(false);
    m_pClearButton->setVisible(false);
    Sprite* clearIcon = picture("ClearIcon.png");
    clearIcon->setAnchorPoint(Vec2(0.5f, 0.f));
    clearIcon->setPosition(Vec2(93.f - clearIcon->getContentSize().width / 2.f, 16.f));
    m_pClearButton->addCustomChild(clearIcon, 1);

    // The menus stand at the origin so that the items' positions are screen positions.
    Menu* first = Menu::create();
    first->setPosition(Vec2::ZERO);
    first->addChild(m_pAddCoinButton);
    first->addChild(m_pBackButton);
    addChild(first, 1);
    // The two hint buttons share a menu because setEnableUIButtons switches this menu as a whole,
    // while it switches the other buttons one by one.
    m_pHintMenu = Menu::create();
    m_pHintMenu->setPosition(Vec2::ZERO);
    m_pHintMenu->addChild(m_pHintButton);
    m_pHintMenu->addChild(m_pFreeHintButton);
    addChild(m_pHintMenu, 2);
    m_pRightMenu = Menu::create();
    m_pRightMenu->setPosition(Vec2::ZERO);
    m_pRightMenu->addChild(m_pSkipButton);
    m_pRightMenu->addChild(m_pClearButton);
    addChild(m_pRightMenu, 1);
}

// Chooses between two forms. With 3 hints the text is the FreeHint word and " X3", centred in a
// box 115 wide, and the coin icon is hidden. With none it is the Hint word over the price 25, with
// no fixed width and the icon shown beside the number.
void HudLayer::showHintLabel() {
    const int hints = PlayerController::sharedController()->getHintCount();
    if (hints >= 1) {
        char text[64];
        std::snprintf(text, sizeof text, " X%d", hints);
        m_pHintLabel->setString(tr("FreeHint") + text);
        m_pHintLabel->setDimensions(115.f, 150.f);
        m_pHintLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        m_pHintPriceIcon->setVisible(false);
    } else {
        m_pHintLabel->setString(tr("Hint") + "\n25");
        m_pHintLabel->setDimensions(0.f, 150.f);
        m_pHintLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        m_pHintPriceIcon->setVisible(true);
    }
}

void HudLayer::initializationsForExpEnabled() {
    // The experiment changes visibility alone. setEnableUIButtons goes on switching the hidden
    // buttons too, which does not bring them back.
    if (!me_bExperiment1Enabled) return;
    m_pSkipButton->setVisible(false);
    m_pHintButton->setVisible(false);
    m_pAddCoinButton->setVisible(false);
    m_pFreeHintButton->setVisible(true);
}

// ---------------------------------------------------------------------------
// Start of a puzzle

void HudLayer::LoadPuzzle() {
    // Cancels a start that is still waiting, so a direct call does not lead to a second load. When
    // that very action made the call, it is already at its last step.
    stopActionByTag(kStartSequenceTag);
    // The level goes first: CheckForTutorial may call on the clue grid, and the shutter should
    // open on a filled board.
    if (m_pGameLayer != nullptr) m_pGameLayer->getLevelManager()->LoadLevel();
    checkForForceHintUsage();
    CheckForTutorial();
    if (m_bEmbedded) {
        EnableGame();
    } else {
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { EnableGame(); });
    }
}

void HudLayer::EnableGame() {
    // During the clue tutorial CheckForTutorial has paused the game and disabled the buttons.
    // Without this return the opening shutter would undo both.
    if (me_bTutorialClue) return;
    setEnableUIButtons(true);
    GameManager::getInstance()->SetGameState(eGameState_Playing);
}

// Start of play on the shutter path. It either opens a sign-in popup over a paused game or lets
// play begin, and may then lay the second tutorial part on top.
void HudLayer::startGame() {
    if (!m_bFreeSkipAvailable) setSkipCoinCount();
    const bool online = bridge()->isNetworkAvailable();
    if (!m_bEmbedded) m_pShutter->UpdateShutterMessage();
    GameManager* game = GameManager::getInstance();
    // The single first prompt falls on the fifth puzzle played. It needs a network, a signed-out
    // player and a screen that is not embedded.
    if (me_iTotalPuzzlePlayed == 5 && m_bFirstSignInPending && !m_bSignedIn && online && !m_bEmbedded) {
        // The flag is cleared and flushed before the popup opens, so the prompt does not come back
        // even if the app ends while it is showing.
        m_bFirstSignInPending = false;
        store()->setBoolForKey("FirstTimeSignIn", false);
        store()->flush();
        game->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        openPopUp(22);
    } else if ((me_iPuzzleCount - 5) % 10 == 0 && !m_bSignedIn && online && me_bRemindSignIn && !m_bEmbedded) {
        // The repeated reminder comes on puzzle counts 5, 15, 25 and so on: 25 - 5 = 20 divides by
        // 10, whereas 26 leaves 1.
        game->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        openPopUp(22);
    } else {
        CaptureScreenShot();
        // The ad's callback may have opened a rating or share popup while the shutter was still
        // moving. In that case the game stays paused and the buttons stay disabled underneath it.
        game->SetGameState(m_bStartPopupShown ? eGameState_Paused : eGameState_Playing);
        if (!m_bStartPopupShown) setEnableUIButtons(true);
    }
    if (store()->getBoolForKey("ISShowSecondPart") && me_bIsEnableTutorial && m_pZDTutorialManager != nullptr) {
        // Takes back the enabling done just above. m_bOverlayActive then keeps touches and the
        // back key from the screen until setTutorialFinished clears it.
        setEnableUIButtons(false);
        m_bOverlayActive = true;
        m_pZDTutorialManager->explore_tutorial([this]() { setTutorialFinished(); });
    }
}

void HudLayer::showRatePopup() {
    GameManager* game = GameManager::getInstance();
    // A due rating prompt goes first: the ad service has already marked the
    // first one as shown, so a share on the same game end would lose it for
    // good. The share turn stays counted and comes round again.
    if (me_bIsRate) {
        // Tells startGame, which may run after this, not to start play beneath the popup.
        m_bStartPopupShown = true;
        setEnableUIButtons(false);
        pauseUnlessOver();
        openPopUp(47);
    } else if (store()->getIntegerForKey("SHARE_SESSION_COUNT") % 4 == 0) {
        // A stored count of 4 opens the share popup and 5 does not. The count goes back to 0
        // below, so a new round begins after each showing.
        m_bStartPopupShown = true;
        setEnableUIButtons(false);
        game->SetGameState(eGameState_Paused);
        openPopUp(59, getLanguageLevelCount());
        store()->setIntegerForKey("SHARE_SESSION_COUNT", 0);
    }
}

bool HudLayer::DidShowAd() const { return games::interstitialDue(); }

void HudLayer::resetAdTime() { games::resetInterstitialClock(); }

// Adds at most one second per frame, however much takeWhole returns. The pulse counter therefore
// moves here in single steps, and the tests for exactly 20 and 40 cannot be jumped over by one
// long frame.
void HudLayer::OnUpdateFrame(float dt) {
    m_fSecondAccumulator.add(dt);
    if (m_fSecondAccumulator.takeWhole() > 0) {
        ++m_iSecondsOnPuzzle;
        ++m_iPulseSeconds;
    }
    if (m_bPulseClockRunning) {
        // The counter keeps its value for many frames in a row. The stage test makes the animation
        // start once in that second instead of on each of those frames.
        if (m_iPulseSeconds == 20 && m_iPulseStage == 0) {
            m_iPulseStage = 1;
            CheckForButtonAnimation();
        } else if (m_iPulseSeconds == 40 && m_iPulseStage == 1) {
            m_iPulseStage = 2;
            CheckForButtonAnimation();
        }
    }
    games::takePromotionOfferAnswer([this]() { OnPromotionOfferSucceed(); }, [this]() { OnPromotionOfferFailed(); });
    if (m_bPromotionCoinsPending) {
        // Cleared before the animation starts, so the coins fly once and not again on the next
        // frame.
        m_bPromotionCoinsPending = false;
        // Starts 100 below the panel. A positive amount rises by 100, so the coin ends level with
        // the panel.
        doCoinAddUpAnimation(Vec2(m_pCoinPanel->getPositionX() + 10.f, m_pCoinPanel->getPositionY() - 100.f), 0.5f,
                             m_iCoinsToAnimate);
    }
}

// ---------------------------------------------------------------------------
// Wallet display

void HudLayer::UpdateCoins() {
    // Handles the case with hints in hand; the priced form of the label is written by
    // showHintLabel. Called by the wallet listener and when a flying coin arrives.
    PlayerController* wallet = PlayerController::sharedController();
    m_pCoinLabel->setString(std::to_string(wallet->getCoinCount()));
    if (wallet->getHintCount() > 0) {
        m_pHintLabel->setString(tr("FreeHint") + " X" + std::to_string(wallet->getHintCount()));
        m_pHintLabel->setDimensions(115.f, 150.f);
        m_pHintPriceIcon->setVisible(false);
    }
}

void HudLayer::UpdateHints() {
    m_pFreeHintCount->setString(std::to_string(PlayerController::sharedController()->getHintCount()));
}

void HudLayer::CreateUpdateCoinEvent() {
    // The guard keeps repeated calls from registering twice. The callbacks capture `this`, so they
    // must not outlive the screen, and the destructor clears m_WalletListeners for that reason.
    if (m_bUpdateEventsRegistered) return;
    m_bUpdateEventsRegistered = true;
    games::listenToWallet(m_WalletListeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

// Moves a coin and its amount for one second, then fades them out. Gains rise by 100 and losses
// sink by 100.
void HudLayer::doCoinAddUpAnimation(const Vec2& from, float scale, int amount) {
    // Orange and larger text is used while the new tutorial is unfinished and enabled, white text
    // otherwise. The size is multiplied by scale: 50 at scale 0.5 gives 25.
    const bool plain = store()->getBoolForKey("ISFIRSTNEWTUT") || !me_bIsEnableTutorial;
    const Color4B colour = plain ? Color4B::WHITE : Color4B(255, 165, 0, 255);
    const float baseSize = plain ? 50.f : 80.f;
    Sprite* coin = picture("Zandri.png");
    coin->setName("FlyingCoin");
    coin->setScaleX(scale);
    coin->setScaleY(scale * me_fScaleY);
    coin->setPosition(from);
    addChild(coin, 2);
    const float w = coin->getContentSize().width * coin->getScaleX();
    char text[32];
    // A negative number brings its own sign, so a plus is added just for the others: 50 gives
    // "+50" and -25 gives "-25".
    std::snprintf(text, sizeof text, amount < 0 ? "%d" : "+%d", amount);
    const float rise = amount < 0 ? -100.f : 100.f;
    Label* label = Label::createWithTTF(text, "Fonts/Oswald.ttf", baseSize * scale, Size::ZERO, TextHAlignment::CENTER);
    label->setName("CoinAmount");
    label->setScaleY(me_fScaleY);
    label->setTextColor(colour);
    // Puts the label's right edge against the coin's left edge. With a coin 40 wide and a label 60
    // wide the centre lies 50 left of the start point, so the text ends 20 left of it, where the
    // coin begins.
    label->setPosition(Vec2(from.x - label->getContentSize().width / 2.f - w / 2.f, from.y));
    addChild(label, 2);
    // The wallet display is refreshed when the coin arrives, before it fades, so the number
    // changes as the coin lands. Both nodes remove themselves at the end.
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(from.x, from.y + rise)),
                                     CallFunc::create([this]() { UpdateCoins(); }), FadeOut::create(1.f),
                                     RemoveSelf::create()));
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(label->getPositionX(), from.y + rise)),
                                      FadeOut::create(1.f), RemoveSelf::create()));
}

// ---------------------------------------------------------------------------
// Popups by result name

void HudLayer::openPopUp(int type, int value) { m_pPopUpManager->LoadPopUp(type, value); }

// A finished round must stay RoundOver. Replacing it with Paused would let the code that resumes
// after a popup set it to Playing.
void HudLayer::pauseUnlessOver() {
    GameManager* game = GameManager::getInstance();
    if (game->getGameState() != eGameState_RoundOver) game->SetGameState(eGameState_Paused);
}

void HudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value, since the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(nullptr, name); })));
}

// Resolves the name before touching any state. A platform screen or an unknown name (type 0)
// returns early; disabling the buttons first would leave them locked with no popup to release
// them.
void HudLayer::LoadOtherPopUp(Ref* /*sender*/, const std::string& name) {
    if (games::showPlatformScreen(name)) return;
    const int type = PopUpNames::typeForName(eScreenType_QuestHud, name);
    if (type == 0) return;
    setEnableUIButtons(false);
    pauseUnlessOver();
    openPopUp(type);
}

// Undoes what LoadOtherPopUp did when the popup does not appear after all.
void HudLayer::onPopUpNotOpened(int type) {
    // As after the popup's close: past a level-up the next puzzle comes,
    // otherwise the puzzle goes on where it was.
    UpdateGameData();
    setEnableUIButtons(true);
    if (type == 8) {
        // RoundOver holds through the 1.2 second wait, as pauseUnlessOver does not overwrite it if
        // something else asks for a pause.
        GameManager::getInstance()->SetGameState(eGameState_RoundOver);
        runAction(Sequence::create(DelayTime::create(1.2f), CallFunc::create([this]() { LoadNextPuzzle(); })));
        return;
    }
    GameManager* game = GameManager::getInstance();
    if (game->getGameState() != eGameState_RoundOver) game->SetGameState(eGameState_Playing);
}

// Brings the screen up to date after a popup, going by the type that the popup manager still
// reports. Types 4, 5 and 12 refresh the ticket display, and type 14 refreshes the profile name.
void HudLayer::UpdateGameData() {
    m_bStartPopupShown = false;
    const int type = m_pPopUpManager->getPopUpType();
    if (type == 4 || type == 5 || type == 12) {
        CheckForFreeCoinAnimation();
    } else if (type == 14) {
        games::refreshProfileName();
    }
}

void HudLayer::CheckForFreeCoinAnimation() {
    // With rolls left the ticket is shown in any case. Otherwise it depends on the daily bonus,
    // and the button animation is checked as well.
    if (me_iMiniRollCount != 0) {
        UpdateTicketVisibility(nullptr, nullptr, true);
        return;
    }
    UpdateTicketVisibility(nullptr, nullptr, me_bDailyBonusAvailable);
    CheckForButtonAnimation();
}

// ---------------------------------------------------------------------------
// Back button and back key

void HudLayer::onKeyPressed(int /*keyCode*/, Event* /*event*/) {}

// The back key acts on release; the press handler is empty.
void HudLayer::onKeyReleased(int keyCode, Event* /*event*/) {
    if (keyCode == static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) backKeyPressed();
}

void HudLayer::backKeyPressed() {
    // Ignored during both tutorial stages and under the overlay. Otherwise the popup manager
    // decides what the key does, so it does not take the same path as the back button.
    if (me_bTutorialClue || me_bTutorialAnswer || m_bOverlayActive) return;
    m_pPopUpManager->OnKeyButtonPressed();
}

void HudLayer::OnBackButtonPressed() {
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    games::playSound("Sound/sfx_button_click.mp3");
    // This one language value replaces the scene with the menu directly. In other cases leaving is
    // up to the owner's callback, and without one the press has no effect beyond its sound.
    if (me_Language == "BANGLADESH") {
        gobackToMenu();
    } else if (m_ExitCallback) {
        m_ExitCallback();
    }
}

void HudLayer::gobackToMenu() {
    // The game end is reported before the scene change is requested.
    PlayerController::sharedController()->sendGameEndCounter(true);
    auto* menu = new MenuScene();
    menu->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, menu));
}

void HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool transition) {
    if (transition) m_pPopUpManager->PopUpTransitionAnimation(1);
    // Waits for the popup's transition before leaving. The wait is an action of this layer, so the
    // layer has to stay running until then.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this]() { OnGameExit(); })));
}

void HudLayer::OnGameExit() {
    if (m_ExitCallback) m_ExitCallback();
}

void HudLayer::CaptureScreenShot() {
    // The capture answers on a later frame, when this screen may be gone.
    std::shared_ptr<bool> alive = m_pAlive;
    Device::captureScreen(
        [this, alive](bool ok, const std::string& path) {
            // The lambda holds its own copy of the shared pointer, so the flag can still be read
            // after the screen is destroyed. It must be tested before `this` is used.
            if (*alive) afterCaptureScreenShot(ok, path);
        },
        "screenshot.png");
}

void HudLayer::afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}

// ---------------------------------------------------------------------------
// Touches

void HudLayer::OnTouchBegan(const Vec2& point) {
    // While the overlay is active the touch is dropped for everyone. Otherwise the tutorials hear
    // of it before the popups do.
    if (m_bOverlayActive) return;
    m_pTutorialManager->OnTouchBegan(point);
    if (m_pZDTutorialManager != nullptr) m_pZDTutorialManager->OnTouchBegan(point);
    m_pPopUpManager->OnTouchBegan(point);
}

void HudLayer::OnTouchMoved(const Vec2& point) {
    if (m_bOverlayActive) return;
    m_pTutorialManager->OnTouchMoved(point);
}

void HudLayer::OnTouchEnded(const Vec2& point) {
    if (m_bOverlayActive) return;
    m_pTutorialManager->OnTouchEnded(point);
    m_pPopUpManager->OnTouchEnded(point);
}

// A cancelled touch is treated as ended, so the tutorial and popup managers do not stay in the
// middle of a gesture.
void HudLayer::OnTouchCancelled(const Vec2& point) { OnTouchEnded(point); }

// ---------------------------------------------------------------------------
// Buttons

void HudLayer::setEnableUIButtons(bool enabled) {
    // The null tests allow calls before the layout is built. The test of m_pRightMenu also stands
    // for the skip and clear buttons, which are created before it.
    if (m_pBackButton != nullptr) m_pBackButton->setEnabled(enabled);
    if (m_pAddCoinButton != nullptr) m_pAddCoinButton->setEnabled(enabled);
    if (m_pRightMenu != nullptr) {
        m_pSkipButton->setEnabled(enabled);
        // A hidden clear button is left as it is, so enabling the screen does not make it active
        // before setClearButtonEnable shows it.
        if (m_pClearButton->isVisible()) m_pClearButton->setEnabled(enabled);
    }
    if (m_pHintMenu != nullptr) m_pHintMenu->setEnabled(enabled);
}

void HudLayer::setClearButtonsPosition(const Vec2& point) {
    // m_ClearPosition is a distance to the left of the given point: with 50, a point at x = 700
    // puts the button at 650.
    m_pClearButton->setPosition(Vec2(point.x - m_ClearPosition, point.y));
}

void HudLayer::setClearButtonEnable(bool enabled) {
    m_pClearButton->setVisible(enabled);
    m_pClearButton->setEnabled(enabled);
    // The button pulses to draw attention as long as at most 4 puzzles have been played; from 5 on
    // it merely appears.
    if (me_iTotalPuzzlePlayed <= 4) {
        if (enabled) {
            doScaleAnimation(m_pClearButton, 0.633f, false);
        } else {
            stopButtonScaleAnimation(m_pClearButton, 0.633f, false);
        }
    }
}

// ---------------------------------------------------------------------------
// Tutorials

void HudLayer::setTutorial(bool shown) {
    // One value drives all three flags, so passing false also stops the pulse clock and withdraws
    // the skip option, and passing true brings both back.
    m_bTutorialShown = shown;
    m_bPulseClockRunning = shown;
    m_bSkipOptionAvailable = shown;
}

// Works in two phases. Until TUTORIAL_COMPLTE is stored it deals with the tutorial alone and
// returns; from then on it handles the first sign-in prompt.
void HudLayer::CheckForTutorial() {
    if (!m_bFreeSkipAvailable) setSkipCoinCount();
    const bool online = bridge()->isNetworkAvailable();
    GameManager* game = GameManager::getInstance();
    if (!store()->getBoolForKey("TUTORIAL_COMPLTE")) {
        // The clue stage goes before the answer stage. It pauses the board and disables the
        // buttons, and EnableGame respects that by testing the same global.
        if (me_bTutorialClue) {
            m_bTutorialShown = true;
            game->SetGameState(eGameState_Paused);
            setEnableUIButtons(false);
            m_bPulseClockRunning = false;
            m_bSkipOptionAvailable = false;
            m_pTutorialManager->CreateTutorialWithType(TutorialType_Clue);
        } else if (me_bTutorialAnswer) {
            CaptureScreenShot();
            m_bPulseClockRunning = false;
            m_bSkipOptionAvailable = false;
            if (m_pGameLayer != nullptr) m_pGameLayer->getClueGrid()->CheckForTutorial();
        } else {
            // Neither stage is pending, so the tutorial counts as done and later puzzles go past
            // this block.
            store()->setBoolForKey("TUTORIAL_COMPLTE", true);
            CaptureScreenShot();
        }
        return;
    }
    // On the shutter path startGame makes its own sign-in checks, so repeating them here could ask
    // twice.
    if (me_bIsShutter) return;
    if (m_bFirstSignInPending && online && me_iTotalPuzzlePlayed == 5 && !m_bEmbedded) {
        if (!m_bSignedIn) {
            setEnableUIButtons(false);
            game->SetGameState(eGameState_Paused);
            openPopUp(22);
        }
        // Used up even when the player is already signed in and no popup was opened.
        m_bFirstSignInPending = false;
        store()->setBoolForKey("FirstTimeSignIn", false);
        store()->flush();
        return;
    }
    CaptureScreenShot();
}

void HudLayer::setTutorialFinished() {
    // Lifts the overlay and stores the result before looking at the button, because one of the
    // choices below replaces this scene. With these keys a new screen shows the banner and creates
    // no ZD_TutorialManager.
    m_bOverlayActive = false;
    store()->setBoolForKey("ISShowSecondPart", false);
    store()->setBoolForKey("ISFIRSTNEWTUT", true);
    store()->flush();
    if (m_pZDTutorialManager == nullptr) return;
    const std::string& pressed = m_pZDTutorialManager->getPressedButton();
    if (pressed == "PlayNow") {
        setEnableUIButtons(true);
    } else if (pressed == "GoNow") {
        if (Scene* hub = PopUpManager::newHubScene()) Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
    } else {
        // Any button name other than the two above ends the current puzzle as solved. The board
        // must be linked by then, as the pointer is used without a test.
        setEnableUIButtons(true);
        m_pGameLayer->OnLevelCompleted();
    }
}

void HudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // Drops the key listener as soon as the transition away begins, so a back key pressed during
    // the slide no longer reaches this screen. The second argument includes the children's
    // listeners.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// Gives null while no board is linked, so callers have to test the result.
Sprite* HudLayer::getGameLayerBackground() { return m_pGameLayer != nullptr ? m_pGameLayer->getBackground() : nullptr; }

void HudLayer::playTransitionSound() { games::playSound("Sound/sfx_transition.mp3"); }
