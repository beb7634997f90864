/*
 * Drives the controls and bookkeeping around a word puzzle: coins, hints, skips, the clear button,
 * timed button pulses, popups and tutorials. The constructor builds the layout and then either
 * starts play directly or loads a puzzle first, behind a shutter unless the layer is embedded.
 * OnAnswerCompleted and skipPuzzle record the result, set the answer word moving and raise a
 * pending flag; OnAnswerWordAnimationCompleted then leads through CheckForLevelUp to
 * LoadNextPuzzle or a level-up popup. State is shared with other screens through the me_ globals
 * and the UserDefault keys, so the order of writes and flushes matters.
 */
#include "wordhunt/HudLayer.h"

#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "common/AdsPrioritywrapper.h"
#include "common/AppsFlyerManager.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "games/ModeCommon.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"
#include "wordhunt/AnswerGrid.h"
#include "wordhunt/ClueGrid.h"
#include "wordhunt/GameLayer.h"
#include "wordhunt/LevelManager.h"
#include "wordhunt/ModeHud.h"
#include "wordhunt/ModeHuds.h"
#include "wordhunt/TutorialManager.h"
#include "wordhunt/WordHuntCommon.h"
#include "wordhunt/ZD_TutorialManager.h"
#include "wordhunt/progression/ProgressionManager.h"

using namespace engine;

namespace {
// This tags an action, while the two tags below belong to children of the skip button, so the
// shared value 1 causes no clash. LoadPuzzle uses it to stop the delayed start.
constexpr int kStartSequenceTag = 1;
constexpr int kSkipPriceTag = 1;
constexpr int kSkipPriceIconTag = 2;
// Coins that OnHintButtonPressed takes for a hint not covered by a stored one. showHintLabel
// writes the same 25 as literal text, so the two have to change together.
constexpr int kHintPrice = 25;

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }
std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

// Falls back to an empty sprite when the image can't be loaded. The layout code reads sizes and
// adds children without null checks and relies on this.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}

// Analytics event with three text pairs and five number pairs.
void postEvent(const std::string& event, const std::string& k1, const std::string& v1, const std::string& k2,
               const std::string& v2, const std::string& k3, const std::string& v3, const std::string& n1k, int n1,
               const std::string& n2k, int n2, const std::string& n3k, int n3, const std::string& n4k, int n4,
               const std::string& n5k, int n5, int repeat) {
    // Callers with fewer pairs to send fill the rest with an empty key and an empty or 0 value.
    // The final argument is fixed to true for the events sent through here.
    bridge()->PostFirBaseAnalyticsEvents(event, k1, v1, k2, v2, k3, v3, n1k, n1, n2k, n2, n3k, n3, n4k, n4, n5k, n5,
                                         repeat, true);
}

// Ties a language to its saved level, its saved XP and the global that mirrors the level.
// cappedNumber is the puzzle number OnAnswerCompleted uses when the stats report 0 for the
// language.
struct XpRow {
    const char* language;
    const char* levelKey;
    int* levelGlobal;
    const char* xpKey;
    int cappedNumber;
};

// The language text must match me_Language exactly, and the key strings name values already saved
// on devices, so a changed spelling would lose a player's progress.
const XpRow kXpRows[] = {
    {"BANGLA", "LEVEL_BANGLA_PLAYER", &me_iBanglaLevelNum, "BANGLA_XP_COUNT", 1000},
    {"BANGLADESH", "LEVEL_BANGLADESH_PLAYER", &me_iBangladeshLevelNum, "BANGLADESH_XP_COUNT", 0},
    {"ENGLISH", "LEVEL_ENGLISH_PLAYER", &me_iEnglishLevelNum, "ENGLISH_XP_COUNT", 1700},
    {"GUJARATI", "LEVEL_GUJARATI_PLAYER", &me_iGujaratiLevelNum, "GUJARATI_XP_COUNT", 1000},
    {"HINDI", "LEVEL_HINDI_PLAYER", &me_iHindiLevelNum, "HINDI_XP_COUNT", 1600},
    {"KANNADA", "LEVEL_KANNADA_PLAYER", &me_iKannadaLevelNum, "KANNADA_XP_COUNT", 2100},
    {"MALAYALAM", "LEVEL_MALAYALAM_PLAYER", &me_iMalyalamLevelNum, "MALAYALAM_XP_COUNT", 1960},
    {"MARATHI", "LEVEL_MARATHI_PLAYER", &me_iMarathiLevelNum, "MARATHI_XP_COUNT", 2000},
    {"ODIA", "LEVEL_ODIA_PLAYER", &me_iOdiaLevelNum, "ODIA_XP_COUNT", 1000},
    {"TAMIL", "LEVEL_TAMIL_PLAYER", &me_iTamilLevelNum, "TAMIL_XP_COUNT", 1700},
    {"TELUGU", "LEVEL_TELUGU_PLAYER", &me_iTeluguLevelNum, "TELUGU_XP_COUNT", 2100},
};

// Returns null for a language without a row. The readers below then fall back to XP 0 and level 1,
// and the writers store nothing.
const XpRow* xpRow() {
    for (const XpRow& row : kXpRows) {
        if (me_Language == row.language) return &row;
    }
    return nullptr;
}

// Gives each language its own flag, such as ACTIVE_GAME_HINDI, so finishing a puzzle in one
// language leaves the others' flags alone.
std::string activeGameKey() { return "ACTIVE_GAME_" + me_Language; }

// The function-local static is built on first use, so the factory can be set from anywhere without
// depending on static initialization order. One factory serves all HudLayer objects.
std::function<Scene*()>& hubSceneFactory() {
    static std::function<Scene*()> factory;
    return factory;
}
}  // namespace

void HudLayer::setHubSceneFactory(std::function<Scene*()> factory) { hubSceneFactory() = std::move(factory); }

// Returns null while no factory is set; setTutorialFinished checks for that before it replaces the
// scene.
Scene* HudLayer::buildHubScene() { return hubSceneFactory() ? hubSceneFactory()() : nullptr; }

// ---------------------------------------------------------------------------
// Construction

HudLayer::HudLayer(bool embedded, std::function<void()> exitCallback, std::function<void()> solvedCallback)
    : m_ExitCallback(std::move(exitCallback)), m_SolvedCallback(std::move(solvedCallback)), m_bEmbedded(embedded) {
    init();
    setName("HudLayer");
    wordhunt::breadcrumb("WH_HudLayer", "Constructor");
    me_strLoaction = "WordHuntQuest";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // An embedded layer registers no key listener and so doesn't react to the back key itself. The
    // lambdas hold a raw this, which is why onExitTransitionDidStart removes the listeners again.
    if (!m_bEmbedded) {
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* e) { onKeyPressed(static_cast<int>(code), e); };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(static_cast<int>(code), e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    }
    // Has to run before buildLayout, which prints m_iSkipPrice on the skip button.
    initializeVariables();

    // A free skip that is still unused stays valid across launches; the date is checked only when
    // none is stored. This too must precede buildLayout, which hides the price and shifts the
    // caption by this flag.
    m_bFreeSkipAvailable = store()->getBoolForKey("FREE_SKIP");
    if (!m_bFreeSkipAvailable) CheckFreeSkipAvailability();

    // A player who is already signed in uses up the one-time prompt here, so startGame and
    // CheckForTutorial won't offer it.
    m_bFirstSignInPending = store()->getBoolForKey("FirstTimeSignIn");
    m_bSignedIn = bridge()->isPlayServicesLoggedIn();
    if (m_bSignedIn && m_bFirstSignInPending) {
        m_bFirstSignInPending = false;
        store()->setBoolForKey("FirstTimeSignIn", false);
        store()->flush();
    }
    if (!m_bEmbedded) {
        // After autorelease the child list is what keeps the shutter alive. An embedded layer gets
        // none, so each use of m_pShutter has to stay behind an m_bEmbedded or null check.
        m_pShutter = new ShutterAnimation();
        m_pShutter->autorelease();
        addChild(m_pShutter, 1);
    }
    buildLayout();

    m_pPopUpManager = PopUpManager::create(this, eScreenType_QuestHud);
    addChild(m_pPopUpManager, 3);
    if (store()->getBoolForKey("ISFIRSTNEWTUT")) AdsPrioritywrapper::getInstance()->ShowBanner();
    // Needs the finished layout, since it swaps the visibility of buttons that buildLayout
    // creates.
    initializationsForExpEnabled();

    // The start.
    if (me_bIsShutter) {
        // An ad may appear only from the third counted puzzle on, and only when the interstitial
        // clock says it is due. The clock is reset before the ad is requested, so the next wait is
        // measured from here. showRatePopup runs as the ad's callback and can leave a popup flag
        // that startGame respects.
        if (me_iPuzzleCount > 2 && DidShowAd() && !m_bEmbedded) {
            resetAdTime();
            AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this]() { showRatePopup(); });
            bridge()->PostAnalyticsEvents("Conversion", "FullScreenAds", "OnGamePlay", 0);
        }
        if (m_bEmbedded) {
            startGame();
        } else {
            m_pShutter->CloseShutter();
            setEnableUIButtons(false);
            // Buttons stay disabled until the shutter is open; startGame then decides whether to
            // enable them or to keep the game paused under a popup.
            m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
        }
        checkForForceHintUsage();
        return;
    }
    Action* start = nullptr;
    if (m_bEmbedded) {
        // Even with a delay of zero, LoadPuzzle runs as an action and not inside the constructor.
        start = Sequence::create(DelayTime::create(0.f), CallFunc::create([this]() { LoadPuzzle(); }));
    } else {
        SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
        m_pShutter->CloseShutter();
        setEnableUIButtons(false);
        start = Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { LoadPuzzle(); }));
    }
    // The tag lets LoadPuzzle cancel this sequence, so a direct call before the delay ends doesn't
    // lead to a second load.
    start->setTag(kStartSequenceTag);
    runAction(start);
}

// Clearing *m_pAlive tells a screen capture still under way not to call back into this object. The
// tutorial manager is released by hand because it was made with new and never added as a child;
// the ZD tutorial manager is a child and goes with the rest.
HudLayer::~HudLayer() {
    wordhunt::breadcrumb("WH_HudLayer", "Destructor");
    *m_pAlive = false;
    // Only this screen's own wallet listeners go; another screen's stay.
    m_WalletListeners.clear();
    if (m_pTutorialManager != nullptr) m_pTutorialManager->release();
    m_pTutorialManager = nullptr;
    if (m_pShutter != nullptr) m_pShutter->removeFromParentAndCleanup(true);
    if (m_pPopUpManager != nullptr) m_pPopUpManager->removeFromParentAndCleanup(true);
    removeAllChildrenWithCleanup(true);
}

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
    // Provisional price until setSkipCoinCount has counted the answer's letter tiles.
    m_iSkipPrice = 100;
    m_strLanguageAtConstruction = me_Language;
    me_bIsPromotionOfferEarn = true;
    me_bPromotionOfferEarnSucceed = false;
    me_bPromotionOfferEarnFailed = false;
    // Holds the reference from new, which the destructor gives back with release.
    m_pTutorialManager = new TutorialManager(this);
    // The ZD tutorial manager exists only until ISFIRSTNEWTUT is stored, so code that uses
    // m_pZDTutorialManager must allow for null. LoadNextPuzzle also reads its absence as a sign to
    // go straight on.
    if (!store()->getBoolForKey("ISFIRSTNEWTUT")) {
        m_pZDTutorialManager = new ZD_TutorialManager();
        m_pZDTutorialManager->autorelease();
        addChild(m_pZDTutorialManager, 3);
    }
}

// Scales the distance from the top edge at 1024 and leaves that edge fixed. With me_fScaleY at
// 0.5, y 968 lies 56 below the top, becomes 28 below, and the result is 996; y 1024 stays 1024.
float HudLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

// Builds a button from a normal and a pressed face, each with its own tinted fill. The fill sits
// at 0.54 of the height on the normal face and 0.44 on the pressed one, so on a face 100 high it
// drops from 54 to 44 with the press.
CMenuItemImage* HudLayer::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* normal = picture("RedButton3_N.png");
    Sprite* selected = picture("RedButton3_P.png");
    for (Sprite* face : {normal, selected}) {
        Sprite* fill = picture("RedCollor.png");
        fill->setColor(me_colorButton);
        const Size size = face->getContentSize();
        fill->setPosition(Vec2(size.width / 2.f, (face == normal ? 0.54f : 0.44f) * size.height));
        face->addChild(fill);
    }
    return CMenuItemImage::create(normal, selected, callback, Vec2(0.f, -9.f));
}

// The square counterpart of getButtonMadeSmall, with the same fill heights but other pictures and
// a slightly different offset. The clear button uses it.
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

// Builds the bars, labels and buttons once. Vertical positions go through getRespectiveHeight and
// vertical scales through me_fScaleY, so a new element needs both to line up with the others.
// Buttons are put into menus at the end, since menu items react to touches only inside a menu.
void HudLayer::buildLayout() {
    PlayerController* wallet = PlayerController::sharedController();
    const auto H = [](float y) { return getRespectiveHeight(y); };

    Sprite* topBar = wordhunt::topStrip(true);
    topBar->setName("TopBar");
    addChild(topBar, 1);

    m_pBackButton = wordhunt::backButton(968.f, [this]() { OnBackButtonPressed(); });

    m_pProgressBar = ProgressTimer::create(picture("ProgressFill_Bar.png"));
    m_pProgressBar->setName("ProgressBar");
    m_pProgressBar->setType(ProgressTimer::Type::BAR);
    // Change rate and midpoint together make the bar grow horizontally from its left end.
    m_pProgressBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pProgressBar->setMidpoint(Vec2(0.f, 0.f));
    m_pProgressBar->setPercentage(StatsManager::getInstance()->getLevelProgressPercentage());
    m_pProgressBar->setPosition(Vec2(120.f, H(810.f)));
    // The bar can't be seen, yet it must stay: CheckForLevelUp runs its sequences on it, and those
    // open the level-up popup or load the next puzzle.
    m_pProgressBar->setOpacity(0);
    m_pProgressBar->setScaleX(0.85f);
    m_pProgressBar->setScaleY(0.85f * me_fScaleY);
    addChild(m_pProgressBar, 1);

    m_pCoinPanel = picture("Coins_Back.png");
    m_pCoinPanel->setPosition(Vec2(624.f, H(968.f)));
    m_pCoinPanel->setScaleY(me_fScaleY);
    addChild(m_pCoinPanel, 1, 2);
    Sprite* coinIcon = picture("Zandri.png");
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
    addCoin->setPosition(Vec2(540.f + addCoin->getContentSize().width / 2.f, H(967.5f)));
    addCoin->setScaleY(me_fScaleY);
    m_pAddCoinButton = addCoin;

    m_pBottomBar = picture("particle.png");
    m_pBottomBar->setName("BottomBar");
    m_pBottomBar->setPosition(Vec2(384.f, H(840.f)));
    m_pBottomBar->setColor(me_colorBottomBar);
    m_pBottomBar->setOpacity(50);
    m_pBottomBar->setScaleX(12.f);
    m_pBottomBar->setScaleY(2.25f * me_fScaleY);
    addChild(m_pBottomBar, 1);

    // Skip.
    m_pSkipButton = getButtonMadeSmall([this](Ref*) { OnSkipLevelButtonPressed(); });
    m_pSkipButton->setName("SkipButton");
    Size size = m_pSkipButton->getContentSize();
    // Skip and hint sit on either side of the centre line at 384, each 10 away from it. Whatever
    // the button width, their facing edges lie at 394 and 374.
    m_pSkipButton->setPosition(Vec2(384.f + size.width / 2.f + 10.f, H(840.f)));
    m_pSkipButton->setScaleY(me_fScaleY);
    const float captionSize = (me_Language == "MALAYALAM" || me_Language == "TAMIL") ? 22.f : 30.f;
    Label* caption = Label::createWithSystemFont(tr("Skip"), "Fonts/Oswald.ttf", captionSize, Size(0.f, 150.f),
                                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
    caption->setName("SkipCaption");
    // With a free skip the price row is hidden, and the caption moves down 15 into the space, from
    // 20 above the middle to 5 above it.
    caption->setPosition(Vec2(size.width / 2.f - 30.f, size.height / 2.f + 20.f - (m_bFreeSkipAvailable ? 15.f : 0.f)));
    m_pSkipButton->addCustomChild(caption, 2);
    Label* price = Label::createWithTTF(std::to_string(m_iSkipPrice), "Fonts/Oswald.ttf", 25.f, Size::ZERO,
                                        TextHAlignment::CENTER);
    price->setName("SkipPrice");
    price->setPosition(Vec2(size.width / 2.f - 45.f, size.height / 2.f - 10.f));
    price->setVisible(!m_bFreeSkipAvailable);
    // setSkipCoinCount finds this label again through the tag, so the tag must stay unique among
    // the button's children.
    m_pSkipButton->addCustomChild(price, 2, kSkipPriceTag);
    Sprite* priceIcon = picture("Zandri.png");
    priceIcon->setScale(0.35f);
    priceIcon->setPosition(Vec2(size.width / 2.f - 5.f, size.height / 2.f - 10.f));
    priceIcon->setVisible(!m_bFreeSkipAvailable);
    m_pSkipButton->addCustomChild(priceIcon, 2, kSkipPriceIconTag);
    Sprite* skipIcon = picture("Skip.png");
    skipIcon->setAnchorPoint(Vec2(0.5f, 0.f));
    skipIcon->setPosition(Vec2(232.f - skipIcon->getContentSize().width / 2.f, 16.f));
    m_pSkipButton->addCustomChild(skipIcon, 2);

    // Paid hint.
    m_pHintButton = getButtonMadeSmall([this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("HintButton");
    size = m_pHintButton->getContentSize();
    m_pHintButton->setPosition(Vec2(384.f - size.width / 2.f - 10.f, H(840.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    m_pHintLabel = Label::createWithSystemFont("", "Fonts/Oswald.ttf", 25.f, Size(0.f, 150.f), TextHAlignment::LEFT,
                                               TextVAlignment::CENTER);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setPosition(Vec2(size.width / 2.f + 25.f, size.height / 2.f + 4.5f));
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pHintPriceIcon = picture("Zandri.png");
    m_pHintPriceIcon->setName("HintPriceIcon");
    m_pHintPriceIcon->setScale(0.35f);
    // The price icon moves 10 further right for these languages, whose hint caption would
    // otherwise leave it less room.
    const bool wide = me_Language == "BANGLA" || me_Language == "MARATHI" || me_Language == "GUJARATI";
    m_pHintPriceIcon->setPosition(Vec2(size.width / 2.f + (wide ? 55.f : 45.f), size.height / 2.f - 10.f));
    m_pHintButton->addCustomChild(m_pHintPriceIcon, 1);
    m_pHintIcon = picture("HintIcon.png");
    m_pHintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    m_pHintIcon->setPosition(Vec2(20.f, size.height / 2.f + 5.f));
    m_pHintButton->addCustomChild(m_pHintIcon, 2);
    showHintLabel();

    // Free hint (the single hint button of the experiment layout).
    m_pFreeHintButton = getButtonMadeSmall([this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("FreeHintButton");
    size = m_pFreeHintButton->getContentSize();
    // Takes the centre of the row that the skip and paid hint buttons share, so it must not be
    // visible together with them. initializationsForExpEnabled makes the swap.
    m_pFreeHintButton->setPosition(Vec2(384.f, H(840.f)));
    m_pFreeHintButton->setVisible(false);
    m_pFreeHintButton->setScaleY(me_fScaleY);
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
    // The same 0.633 is the rest scale passed by setClearButtonEnable. If only one of them
    // changes, the button settles at a different size after its pulse.
    m_pClearButton->setScaleX(0.633f);
    m_pClearButton->setScaleY(0.633f * me_fScaleY);
    // Starts out both hidden and disabled; setClearButtonEnable changes the two together.
    m_pClearButton->setEnabled(false);
    m_pClearButton->setVisible(false);
    Sprite* clearIcon = picture("ClearIcon.png");
    clearIcon->setAnchorPoint(Vec2(0.5f, 0.f));
    clearIcon->setPosition(Vec2(93.f - clearIcon->getContentSize().width / 2.f, 16.f));
    m_pClearButton->addCustomChild(clearIcon, 1);

    Menu* first = Menu::create();
    first->setPosition(Vec2::ZERO);
    first->addChild(m_pAddCoinButton);
    first->addChild(m_pBackButton);
    addChild(first, 1);
    // Both hint buttons have a menu of their own, which lets setEnableUIButtons switch them with a
    // single call on the menu.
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

// With 3 hints the label reads the FreeHint text followed by X3, centred in a box 115 wide, and
// the coin icon is hidden. With none it shows the coin price and the icon. Text, box, alignment
// and icon must change as a set.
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

// In the experiment layout the single free hint button replaces skip, paid hint and add-coin. The
// hidden buttons still exist, so code that enables or animates them needs no special case.
void HudLayer::initializationsForExpEnabled() {
    if (!me_bExperiment1Enabled) return;
    m_pSkipButton->setVisible(false);
    m_pHintButton->setVisible(false);
    m_pAddCoinButton->setVisible(false);
    m_pFreeHintButton->setVisible(true);
}

// ---------------------------------------------------------------------------
// Start of a puzzle

void HudLayer::LoadPuzzle() {
    // Drops the delayed start if it is still waiting, so the level isn't loaded twice.
    stopActionByTag(kStartSequenceTag);
    if (m_pGameLayer != nullptr) m_pGameLayer->getLevelManager()->LoadLevel();
    checkForForceHintUsage();
    // Runs before the game is enabled, because EnableGame must see whether the clue tutorial is
    // active.
    CheckForTutorial();
    if (m_bEmbedded) {
        EnableGame();
    } else {
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { EnableGame(); });
    }
}

// During the clue tutorial CheckForTutorial has paused the game and disabled the buttons, and this
// early return keeps it so.
void HudLayer::EnableGame() {
    if (me_bTutorialClue) return;
    setEnableUIButtons(true);
    GameManager::getInstance()->SetGameState(eGameState_Playing);
}

// Entry point when no puzzle load is needed. It refreshes the skip price, then either pauses under
// a sign-in popup or begins play, and last of all may lay the second tutorial part over the
// screen.
void HudLayer::startGame() {
    if (!m_bFreeSkipAvailable) setSkipCoinCount();
    const bool online = bridge()->isNetworkAvailable();
    if (!m_bEmbedded) m_pShutter->UpdateShutterMessage();
    GameManager* game = GameManager::getInstance();
    // The one-time prompt comes when exactly five puzzles have been played, and only online and
    // signed out. The stored flag is cleared before the popup opens, so closing the app at that
    // point doesn't bring the prompt back.
    if (me_iTotalPuzzlePlayed == 5 && m_bFirstSignInPending && !m_bSignedIn && online && !m_bEmbedded) {
        m_bFirstSignInPending = false;
        store()->setBoolForKey("FirstTimeSignIn", false);
        store()->flush();
        game->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        openPopUp(22);
    } else if ((me_iPuzzleCount - 5) % 10 == 0 && !m_bSignedIn && online && me_bRemindSignIn && !m_bEmbedded) {
        game->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        openPopUp(22);
    } else {
        CaptureScreenShot();
        // showRatePopup may already have opened a popup over the shutter; in that case the game
        // stays paused and the buttons stay disabled.
        game->SetGameState(m_bStartPopupShown ? eGameState_Paused : eGameState_Playing);
        if (!m_bStartPopupShown) setEnableUIButtons(true);
    }
    // Disabling comes after the branches above because they may just have enabled the buttons.
    // m_bOverlayActive also blocks touches and the back key until setTutorialFinished clears it.
    if (store()->getBoolForKey("ISShowSecondPart") && me_bIsEnableTutorial && m_pZDTutorialManager != nullptr) {
        setEnableUIButtons(false);
        m_bOverlayActive = true;
        m_pZDTutorialManager->explore_tutorial([this]() { setTutorialFinished(); });
    }
}

// Called when the start ad is done. Both branches set m_bStartPopupShown, which keeps startGame
// from resuming play beneath the popup; UpdateGameData clears it again.
void HudLayer::showRatePopup() {
    GameManager* game = GameManager::getInstance();
    // A due rating prompt goes first: the ad service has already marked the
    // first one as shown, so a share on the same game end would lose it for
    // good. The share turn stays counted and comes round again.
    if (me_bIsRate) {
        m_bStartPopupShown = true;
        setEnableUIButtons(false);
        pauseUnlessOver();
        openPopUp(47);
    } else if (store()->getIntegerForKey("SHARE_SESSION_COUNT") % 4 == 0) {
        m_bStartPopupShown = true;
        setEnableUIButtons(false);
        game->SetGameState(eGameState_Paused);
        openPopUp(59, getLanguageLevelCount());
        store()->setIntegerForKey("SHARE_SESSION_COUNT", 0);
    }
}

// Tells whether an interstitial is due now, not whether one has been shown. The caller has to
// reset the clock itself through resetAdTime.
bool HudLayer::DidShowAd() const { return games::interstitialDue(); }

void HudLayer::resetAdTime() { games::resetInterstitialClock(); }

// Counts puzzle time, starts the two timed pulses and picks up the answer to a promotion offer.
void HudLayer::OnUpdateFrame(float dt) {
    m_fSecondAccumulator.add(dt);
    // A frame adds at most one second to the counters, even if a long dt completes several at
    // once.
    if (m_fSecondAccumulator.takeWhole() > 0) {
        ++m_iSecondsOnPuzzle;
        ++m_iPulseSeconds;
    }
    if (m_bPulseClockRunning) {
        // m_iPulseSeconds keeps the value 20 for many frames, so the stage check makes the hint
        // pulse start only once. The skip pulse at 40 needs stage 1 first and therefore never
        // comes before the hint pulse.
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
        m_bPromotionCoinsPending = false;
        doCoinAddUpAnimation(Vec2(m_pCoinPanel->getPositionX() + 10.f, m_pCoinPanel->getPositionY() - 100.f), 0.5f,
                             m_iCoinsToAnimate);
    }
}

// ---------------------------------------------------------------------------
// Wallet display

void HudLayer::UpdateCoins() {
    PlayerController* wallet = PlayerController::sharedController();
    m_pCoinLabel->setString(std::to_string(wallet->getCoinCount()));
    // Handles only the case with hints in the wallet. When there are none the label is left as it
    // is, and showHintLabel is what restores the price form.
    if (wallet->getHintCount() > 0) {
        m_pHintLabel->setString(tr("FreeHint") + " X" + std::to_string(wallet->getHintCount()));
        m_pHintLabel->setDimensions(115.f, 150.f);
        m_pHintPriceIcon->setVisible(false);
    }
}

void HudLayer::UpdateHints() {
    m_pFreeHintCount->setString(std::to_string(PlayerController::sharedController()->getHintCount()));
}

// The guard keeps repeated calls from adding a second pair of listeners, which would update the
// labels twice per change. The destructor clears m_WalletListeners, as the lambdas hold a raw
// this.
void HudLayer::CreateUpdateCoinEvent() {
    if (m_bUpdateEventsRegistered) return;
    m_bUpdateEventsRegistered = true;
    wordhunt::listenToWallet(m_WalletListeners, this, [this]() { UpdateCoins(); }, [this]() { UpdateHints(); });
}

// Lets a coin and its amount float from a point and fade. The wallet isn't changed here; callers
// do that themselves. Before the new tutorial is finished, with tutorials enabled, the text is
// larger and orange.
void HudLayer::doCoinAddUpAnimation(const Vec2& from, float scale, int amount) {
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
    // A gain of 10 prints +10 and rises by 100. A cost of 25 arrives as -25, brings its own minus
    // sign and sinks by 100.
    std::snprintf(text, sizeof text, amount < 0 ? "%d" : "+%d", amount);
    const float rise = amount < 0 ? -100.f : 100.f;
    Label* label = Label::createWithTTF(text, "Fonts/Oswald.ttf", baseSize * scale, Size::ZERO, TextHAlignment::CENTER);
    label->setName("CoinAmount");
    label->setScaleY(me_fScaleY);
    label->setTextColor(colour);
    // Shifts the label left by half its own width and half the coin's drawn width, so its right
    // edge touches the coin. A label 60 wide beside a coin 40 wide is centred 50 to the left.
    label->setPosition(Vec2(from.x - label->getContentSize().width / 2.f - w / 2.f, from.y));
    addChild(label, 2);
    // The coin total is refreshed when the move ends after one second, before the fade, so the
    // number changes as the coin arrives. RemoveSelf then takes the sprite out of the layer.
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(from.x, from.y + rise)),
                                     CallFunc::create([this]() { UpdateCoins(); }), FadeOut::create(1.f),
                                     RemoveSelf::create()));
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(label->getPositionX(), from.y + rise)),
                                      FadeOut::create(1.f), RemoveSelf::create()));
}

// ---------------------------------------------------------------------------
// Popups by result name

void HudLayer::openPopUp(int type, int value) { m_pPopUpManager->LoadPopUp(type, value); }

// Keeps eGameState_RoundOver in place. A popup opened after the puzzle has ended must not turn the
// round back into a paused one that could be resumed.
void HudLayer::pauseUnlessOver() {
    GameManager* game = GameManager::getInstance();
    if (game->getGameState() != eGameState_RoundOver) game->SetGameState(eGameState_Paused);
}

void HudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(nullptr, name); })));
}

// Names that belong to a platform screen are dealt with first and need no popup.
void HudLayer::LoadOtherPopUp(Ref* /*sender*/, const std::string& name) {
    if (games::showPlatformScreen(name)) return;
    const int type = PopUpNames::typeForName(eScreenType_QuestHud, name);
    // Type 0 means the name is unknown on this screen. Leaving before the buttons are disabled
    // matters, since no popup would follow to enable them again.
    if (type == 0) return;
    setEnableUIButtons(false);
    pauseUnlessOver();
    openPopUp(type);
}

// Recovers when a requested popup doesn't open; without it the buttons would stay disabled and the
// game paused.
void HudLayer::onPopUpNotOpened(int type) {
    // As after the popup's close: past a level-up the next puzzle comes,
    // otherwise the puzzle goes on where it was.
    UpdateGameData();
    setEnableUIButtons(true);
    if (type == 8) {
        GameManager::getInstance()->SetGameState(eGameState_RoundOver);
        runAction(Sequence::create(DelayTime::create(1.2f), CallFunc::create([this]() { LoadNextPuzzle(); })));
        return;
    }
    GameManager* game = GameManager::getInstance();
    if (game->getGameState() != eGameState_RoundOver) game->SetGameState(eGameState_Playing);
}

// Reads the type of the popup from the manager: types 4, 5 and 12 refresh the coin and ticket
// hints, and type 14 refreshes the profile name.
void HudLayer::UpdateGameData() {
    m_bStartPopupShown = false;
    const int type = m_pPopUpManager->getPopUpType();
    if (type == 4 || type == 5 || type == 12) {
        CheckForFreeCoinAnimation();
    } else if (type == 14) {
        games::refreshProfileName();
    }
}

// While mini rolls remain the ticket is shown regardless of the daily bonus. Otherwise the bonus
// flag decides, and the current pulse stage is applied to the buttons again.
void HudLayer::CheckForFreeCoinAnimation() {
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

// The back key acts on release, so holding it down doesn't trigger it repeatedly.
void HudLayer::onKeyReleased(int keyCode, Event* /*event*/) {
    if (keyCode == static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) backKeyPressed();
}

// Unlike the on-screen back button, the key goes to the popup manager, which handles it according
// to what is open. It is ignored during both tutorial steps and while an overlay is up.
void HudLayer::backKeyPressed() {
    if (me_bTutorialClue || me_bTutorialAnswer || m_bOverlayActive) return;
    m_pPopUpManager->OnKeyButtonPressed();
}

// BANGLADESH returns to the menu scene directly; other languages leave through m_ExitCallback, and
// without a callback nothing happens beyond the click sound.
void HudLayer::OnBackButtonPressed() {
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    wordhunt::playSound("Sound/sfx_button_click.mp3");
    if (me_Language == "BANGLADESH") {
        gobackToMenu();
    } else if (m_ExitCallback) {
        m_ExitCallback();
    }
}

void HudLayer::gobackToMenu() {
    PlayerController::sharedController()->sendGameEndCounter(true);
    auto* menu = new MenuScene();
    menu->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, menu));
}

// The exit waits for the given delay, which leaves time for the popup's closing animation when one
// is asked for.
void HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool transition) {
    if (transition) m_pPopUpManager->PopUpTransitionAnimation(1);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this]() { OnGameExit(); })));
}

void HudLayer::OnGameExit() {
    if (m_ExitCallback) m_ExitCallback();
}

void HudLayer::CaptureScreenShot() {
    // The capture answers on a later frame, when this screen may be gone.
    std::shared_ptr<bool> alive = m_pAlive;
    // The callback keeps its own copy of the shared flag and tests it before touching this, so it
    // can still be read after the layer is destroyed.
    Device::captureScreen(
        [this, alive](bool ok, const std::string& path) {
            if (*alive) afterCaptureScreenShot(ok, path);
        },
        "screenshot.png");
}

void HudLayer::afterCaptureScreenShot(bool /*succeeded*/, const std::string& /*path*/) {}

// ---------------------------------------------------------------------------
// Touches

void HudLayer::OnTouchBegan(const Vec2& point) {
    // While the tutorial overlay is active it alone takes touches, so neither the tutorial manager
    // nor the popups see them.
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

// Treated like a lifted finger, so the tutorial and popup managers get an end for each touch they
// saw begin.
void HudLayer::OnTouchCancelled(const Vec2& point) { OnTouchEnded(point); }

// ---------------------------------------------------------------------------
// Buttons

void HudLayer::setEnableUIButtons(bool enabled) {
    // Switches the whole control row. The null checks allow a call before the layout is complete.
    if (m_pBackButton != nullptr) m_pBackButton->setEnabled(enabled);
    if (m_pAddCoinButton != nullptr) m_pAddCoinButton->setEnabled(enabled);
    if (m_pRightMenu != nullptr) {
        m_pSkipButton->setEnabled(enabled);
        // A hidden clear button is skipped, because enabling it here would break the rule that
        // visible and enabled go together for it.
        if (m_pClearButton->isVisible()) m_pClearButton->setEnabled(enabled);
    }
    if (m_pHintMenu != nullptr) m_pHintMenu->setEnabled(enabled);
}

void HudLayer::setClearButtonsPosition(const Vec2& point) {
    m_pClearButton->setPosition(Vec2(point.x - m_ClearPosition, point.y));
}

// Shows and enables, or hides and disables, the clear button in one step.
void HudLayer::setClearButtonEnable(bool enabled) {
    m_pClearButton->setVisible(enabled);
    m_pClearButton->setEnabled(enabled);
    // The button pulses only while at most four puzzles have been played. Both ways of ending a
    // round call this with false before me_iTotalPuzzlePlayed goes up, so a pulse begun at 4 is
    // still stopped.
    if (me_iTotalPuzzlePlayed <= 4) {
        if (enabled) {
            doScaleAnimation(m_pClearButton, 0.633f, false);
        } else {
            stopButtonScaleAnimation(m_pClearButton, 0.633f, false);
        }
    }
}

// ---------------------------------------------------------------------------
// Answer, XP, level-up and the next puzzle

std::string HudLayer::getTheGameMode() const {
    if (me_eGameMode == 2) return "Challenge";
    if (me_eGameMode == 3) return "Multiplayer";
    return "Quest";
}

// Compares with the language saved when the layer was built, so it tells whether the player has
// switched language since then.
bool HudLayer::IsOtherLanguageSelected() { return me_Language != m_strLanguageAtConstruction; }

// Ends a solved round. The state becomes RoundOver first, so that popups opened from here on don't
// pause it. Then come statistics and analytics, the payment and the animations; the move to the
// next puzzle waits for OnAnswerWordAnimationCompleted.
void HudLayer::OnAnswerCompleted() {
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    setEnableUIButtons(false);
    if (!m_bEmbedded) wordhunt::playSound("Sound/sfx_level_clear.mp3");
    setClearButtonEnable(false);
    m_bSkipOptionAvailable = false;
    // Stopping the clock and applying stage 0 ends a running hint or skip pulse and keeps new ones
    // from starting during the closing animations.
    m_bPulseClockRunning = false;
    m_iPulseStage = 0;
    CheckForButtonAnimation();
    if (me_bTutorialAnswer) {
        me_bTutorialAnswer = false;
        store()->setBoolForKey("TUTORIAL_ANSWER", false);
    }
    store()->setBoolForKey(activeGameKey().c_str(), false);
    store()->flush();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);

    // The progression board pays no coins, so it counts none toward the
    // coin achievements either.
    const int coinsPaid = m_bEmbedded ? 0 : me_iWordHuntQValue;
    m_iCoinsEarned += coinsPaid;
    m_iXpEarned += 1;
    me_iPuzzleCount += 1;
    me_iPlayedTime += m_iSecondsOnPuzzle;
    // The praise message replaces the title only for a quick solve without hint, clear or touched
    // answer, and then only on each third puzzle. The count was raised just above, so it includes
    // this puzzle: 3, 6, 9.
    if (m_iSecondsOnPuzzle <= 20 && !m_bHintUsed && !m_bClearUsed && !m_pGameLayer->getAnswerGrid()->didTouched() &&
        me_iPuzzleCount % 3 == 0) {
        SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Praise);
    }

    StatsManager* stats = StatsManager::getInstance();
    m_iPlayedPuzzleNumber = stats->getPlayedAndUpdateLanguagePuzzleCounts();
    const int gameId = m_pGameLayer->getLevelManager()->m_iGameId;

    // Counts solved puzzles across languages and reports the total at each multiple of 25; a
    // stored 24 becomes 25 and is sent. Skipped puzzles don't raise it.
    const int solved = store()->getIntegerForKey("WHQNO") + 1;
    if (solved % 25 == 0) {
        bridge()->SetUserProperty(me_Language == "TELUGU" ? "telugu" : me_Language, std::to_string(solved));
    }
    store()->setIntegerForKey("WHQNO", solved);

    const std::string mode = getTheGameMode();
    postEvent("WordHunt_" + me_Language + "Completed", "GameMode", mode, "WordNo", std::to_string(gameId), "", "",
              "HintUsed", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle, "ZandriEarned", coinsPaid, "", 0, "",
              0, m_iHintsUsed);
    postEvent("WordHuntQuest", "Language", me_Language, "WordNo", std::to_string(m_iPlayedPuzzleNumber), "Skipped",
              "false", "Hint", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle, "Zandris", coinsPaid, "", 0, "",
              0, m_iHintsUsed);
    me_strLoaction = "WordHuntQuest";
    if (coinsPaid > 0) {
        games::postZandriEarned(me_strLoaction, coinsPaid);
    }

    // A 0 from the stats is replaced by the row's number before UpdateStats. For HINDI that gives
    // 1600, and UpdateStats receives 1601; a language without a row stays at 0 and passes 1.
    if (m_iPlayedPuzzleNumber == 0) {
        const XpRow* row = xpRow();
        m_iPlayedPuzzleNumber = row != nullptr ? row->cappedNumber : 0;
    }
    stats->UpdateStats(me_Language, m_iPlayedPuzzleNumber + 1, m_iHintsUsed, static_cast<float>(m_iSecondsOnPuzzle));
    // The puzzle is marked played in the commit that pays it (the count
    // and the coins with it), and its file written after.
    stats->recordPlayedPuzzle(gameId);
    if (!m_bEmbedded)
        PlayerController::sharedController()->addCoins(me_iWordHuntQValue, COIN_REWARD_QUEST_LEVEL_COMPLETE, eGame_None);
    // What the coins' commit did not take (a board that pays nothing).
    store()->flushNow();
    stats->writeRecordedPuzzle();
    m_pGameLayer->getClueGrid()->AnimateClueLetter();
    AnswerGrid* answers = m_pGameLayer->getAnswerGrid();
    // An embedded board keeps the word in place and reports to its host; the full screen moves it
    // down by 200 and lets the earned coins float up beside the coin panel.
    if (m_bEmbedded) {
        answers->MoveAnswerWord(Vec2::ZERO, 2.f);
        if (m_SolvedCallback) m_SolvedCallback();
    } else {
        m_iCoinsToAnimate = me_iWordHuntQValue;
        doCoinAddUpAnimation(Vec2(m_pCoinPanel->getPositionX() + 10.f, m_pCoinPanel->getPositionY() - 100.f), 0.5f,
                             m_iCoinsToAnimate);
        answers->MoveAnswerWord(Vec2(0.f, -200.f), 2.f);
    }
    // Lets exactly one completion of the word's animation carry on; OnAnswerWordAnimationCompleted
    // ignores calls without it.
    m_bAnswerAnimationPending = true;
}

// The flag is lowered before anything else, so a second completion call can't pay out XP or load
// the next puzzle twice. With a shutter, the level check waits until it has closed.
void HudLayer::OnAnswerWordAnimationCompleted() {
    if (!m_bAnswerAnimationPending) return;
    m_bAnswerAnimationPending = false;
    if (m_bEmbedded) {
        CheckForLevelUp();
    } else {
        m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { CheckForLevelUp(); });
    }
}

// Adds the earned XP, decides whether a level was gained, and saves statistics and achievements. A
// solved puzzle is worth 1 XP. The old XP is read at the start, so UpdateLanguageXpCount must come
// after that.
void HudLayer::CheckForLevelUp() {
    AppsFlyerManager::getInstance()->postGameCompletedEvent(eGame_WordHunt, me_Language);
    m_iNewXpTotal = getLanguageXpCount() + m_iXpEarned;
    me_iTotalPuzzlePlayed += 1;
    const int level = getLanguageLevelCount();
    // Integer division comes first, then the root is cut to a whole number, so level n needs 8
    // times n squared. 31 XP give 3 and a root of 1.73, hence level 1; 32 give 4 and level 2;
    // level 3 needs 72.
    const int reachable = static_cast<int>(std::sqrt(static_cast<double>(m_iNewXpTotal / 8)));
    StatsManager* stats = StatsManager::getInstance();
    // The level rises by one per pass, even if the XP would allow more, and an embedded board
    // doesn't raise it. getPlayedLanguageLevelCount stores the new level; the local value was read
    // earlier, so level + 1 names the new one.
    if (level < reachable && !m_bEmbedded) {
        getPlayedLanguageLevelCount();
        PlayerController::sharedController()->sendLevelUpCounter(eGame_WordHunt, eGameType_Play, level + 1);
        // Makes the next HudLayer take the start that calls startGame instead of the one that
        // loads a puzzle first.
        me_bIsShutter = true;
        AchievementManager::getInstance()->OnAchievementUpdate("XpLevel", 1);
        AchievementManager::getInstance()->CheckAllAchievementsComplete();
        // The popup opens when the bar has taken its one second to fill, and the screen is
        // captured three seconds later, with time for the popup to appear. Here LoadNextPuzzle
        // isn't scheduled.
        m_pProgressBar->runAction(Sequence::create(
            EaseSineInOut::create(ProgressFromTo::create(1.f, m_pProgressBar->getPercentage(), 100.f)),
            CallFunc::create([this]() { LoadOtherPopUp(nullptr, "LevelUp"); }), DelayTime::create(3.f),
            CallFunc::create([this]() { CaptureScreenShot(); })));
    } else {
        // The bar jumps without a visible run, but LoadNextPuzzle is still called from an action.
        // The saving below is therefore finished before the puzzle changes.
        m_pProgressBar->runAction(Sequence::create(
            EaseSineInOut::create(
                ProgressFromTo::create(0.f, m_pProgressBar->getPercentage(), stats->getLevelProgressPercentage())),
            CallFunc::create([this]() { LoadNextPuzzle(); })));
        me_bIsShutter = true;
    }
    store()->setIntegerForKey("TotalPuzzlePlayed", me_iTotalPuzzlePlayed);
    store()->flush();
    UpdateLanguageXpCount(m_iNewXpTotal);
    UpdateCoins();
    bridge()->SubmitLevel(me_iLevelNumber);
    AchievementManager* achievements = AchievementManager::getInstance();
    // Progress is reported for each kind first and checked once at the end, so one check sees them
    // all. Coins count only what m_iCoinsEarned collected, which is 0 on an embedded board.
    achievements->OnAchievementUpdate("Puzzle", 1);
    achievements->OnAchievementUpdate("Time", static_cast<float>(m_iSecondsOnPuzzle));
    achievements->OnAchievementUpdate("Coins", m_iCoinsEarned);
    achievements->OnAchievementUpdate("Hint", m_iHintsUsed);
    achievements->OnAchievementUpdate("Language", stats->getDifferentLanguagePlayedCount(5));
    achievements->CheckAllAchievementsComplete();
    stats->SaveStats();
    bridge()->PostAnalyticsEvents("LevelsCompleted", me_Language, me_LanguageLevel, 0);
    bridge()->PostAnalyticsEvents("HintsUsed", me_Language, me_LanguageLevel, m_iHintsUsed);
    bridge()->PostAnalyticsEvents("TimeUsed", me_Language, me_LanguageLevel, m_iSecondsOnPuzzle);
    bridge()->SaveDataToCloud(stats->getStatsData());
}

// A language without a row has 0 XP, and UpdateLanguageXpCount stores nothing for it.
int HudLayer::getLanguageXpCount() {
    const XpRow* row = xpRow();
    const int xp = row != nullptr ? store()->getIntegerForKey(row->xpKey) : 0;
    store()->flush();
    return xp;
}

void HudLayer::UpdateLanguageXpCount(int xp) {
    if (const XpRow* row = xpRow()) store()->setIntegerForKey(row->xpKey, xp);
    store()->flush();
}

// Only reads the level. A language without a row counts as level 1.
int HudLayer::getLanguageLevelCount() {
    const XpRow* row = xpRow();
    const int level = row != nullptr ? store()->getIntegerForKey(row->levelKey) : 1;
    store()->flush();
    return level;
}

// Despite its name this raises the level: it adds one to the stored value, copies it to the row's
// global and saves it. Call it once per level gained; getLanguageLevelCount is the one for
// reading.
int HudLayer::getPlayedLanguageLevelCount() {
    const XpRow* row = xpRow();
    int level = 1;
    if (row != nullptr) {
        level = store()->getIntegerForKey(row->levelKey) + 1;
        *row->levelGlobal = level;
        store()->setIntegerForKey(row->levelKey, level);
    }
    store()->flush();
    return level;
}

// Goes on to the next puzzle as usual once the new tutorial is finished, its try-yourself step has
// been started, or no tutorial manager exists. Otherwise the step runs first, and
// setTutorialFinished continues from there.
void HudLayer::LoadNextPuzzle() {
    if (store()->getBoolForKey("ISFIRSTNEWTUT") || store()->getBoolForKey("TRYURSELFTUT") ||
        m_pZDTutorialManager == nullptr) {
        SessionManager::getInstance()->UpdatePatternNumber();
        AchievementManager::getInstance()->SaveAchievements();
        m_pGameLayer->OnLevelCompleted();
        return;
    }
    // Stored before the step begins, so later calls take the normal way and the step isn't
    // repeated.
    store()->setBoolForKey("TRYURSELFTUT", true);
    m_pZDTutorialManager->NewTut_TryByurself([this]() { setTutorialFinished(); });
}

// Only the first call counts; later ones leave the recorded time alone.
void HudLayer::setStartTime() {
    if (m_bStartTimeSet) return;
    m_bStartTimeSet = true;
    m_fStartTime = static_cast<float>(m_fSecondAccumulator.seconds());
}

// ---------------------------------------------------------------------------
// Hints and skips

void HudLayer::OnHintButtonPressed() {
    // Pressing the button ends the pulses but leaves m_iPulseStage alone. After a press at 25
    // seconds the skip pulse can still start at 40, unless setButtonAnimationTime moves the clock.
    stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
    stopButtonScaleAnimation(m_pHintButton, 1.f, true);
    m_pHintIcon->setColor(Color3B::WHITE);
    wordhunt::playSound("Sound/sfx_button_click.mp3");
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    PlayerController* wallet = PlayerController::sharedController();
    AnswerGrid* answers = m_pGameLayer->getAnswerGrid();
    // A stored hint is used before coins. doHint runs only when a hint is available, and the
    // wallet is charged only after it succeeds, so a hint that can't be placed costs nothing.
    if (wallet->getHintCount() > 0 && answers->doHint()) {
        ++m_iHintsUsed;
        wallet->addHints(-1, HINT_REWARD_UNKNOWN, "");
        showHintLabel();
        games::postSpentHint("WordHunt", "WordHunt_Quest");
        StatsManager::getInstance()->SaveStats();
        m_bHintUsed = true;
        return;
    }
    if (wallet->getCoinCount() >= kHintPrice) {
        // The hint has to be placed before the coins are taken. With 60 coins the wallet falls to
        // 35, the label is set at once and a -25 sinks from it.
        if (!answers->doHint()) return;
        ++m_iHintsUsed;
        games::postZandriSpent("WordHuntQuesrtHint", kHintPrice);
        wallet->addCoins(-kHintPrice, COIN_USED_FOR_HINTS, eGame_None);
        m_pCoinLabel->setString(std::to_string(wallet->getCoinCount()));
        m_bHintUsed = true;
        doCoinAddUpAnimation(m_pCoinLabel->getPosition(), 0.5f, -kHintPrice);
        StatsManager::getInstance()->SaveStats();
        games::postSpentHint("WordHunt", "WordHunt_Quest");
        return;
    }
    // With too few coins the player gets a message, and the popup manager looks for a way to earn
    // some. me_strLoaction records that the request came from the hint button.
    me_strLoaction = "WordHuntQuestHint";
    bridge()->ShowToastMessage(tr("NotEnoughZandri"));
    m_pPopUpManager->CheckOptionForEarnCoins();
}

// The hint button of the experiment layout. It never takes coins: without a usable stored hint it
// pauses the game and opens a popup instead, popup 45 when offline and otherwise the next offer in
// turn.
void HudLayer::OnFreeHintButtonPressed() {
    wordhunt::playSound("Sound/sfx_button_click.mp3");
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    PlayerController* wallet = PlayerController::sharedController();
    if (wallet->getHintCount() > 0 && m_pGameLayer->getAnswerGrid()->doHint()) {
        ++m_iHintsUsed;
        wallet->addHints(-1, HINT_REWARD_UNKNOWN, "");
        m_pFreeHintCount->setString(std::to_string(wallet->getHintCount()));
        m_bHintUsed = true;
        StatsManager::getInstance()->SaveStats();
        games::postSpentHint("WordHunt", "WordHunt_Quest");
        return;
    }
    setEnableUIButtons(false);
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    const int position = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
    if (!bridge()->isNetworkAvailable()) {
        openPopUp(45);
    } else {
        showLoggedInPriorityHintsPopUp(position);
    }
}

void HudLayer::showLoggedInPriorityHintsPopUp(int position) { ShowHintsAndVideoPriorityPopUp(position); }

// Each offer names its successor, and storing it makes the offers take turns across launches. The
// offline popup doesn't use up a turn.
void HudLayer::ShowHintsAndVideoPriorityPopUp(int position) {
    const wordhunt::HintOffer offer = wordhunt::hintOfferAt(position);
    openPopUp(offer.type);
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
}

// m_bSkipOptionAvailable is cleared on any press outside the tutorials, before it is known whether
// the skip goes through.
void HudLayer::OnSkipLevelButtonPressed() {
    stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
    stopButtonScaleAnimation(m_pHintButton, 1.f, true);
    m_pHintIcon->setColor(Color3B::WHITE);
    wordhunt::playSound("Sound/sfx_button_click.mp3");
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    m_bSkipOptionAvailable = false;
    PlayerController* wallet = PlayerController::sharedController();
    // A free skip isn't carried out here; popup 23 opens with the freshly counted coin price, and
    // the game waits in the paused state.
    if (m_bFreeSkipAvailable) {
        GameManager::getInstance()->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        openPopUp(23, getSkipCoinCount());
        return;
    }
    if (wallet->getCoinCount() < m_iSkipPrice) {
        me_strLoaction = "WordHuntQuestSkip";
        bridge()->ShowToastMessage(tr("NotEnoughZandri"));
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    skipPuzzle(m_iSkipPrice);
}

// Skips without taking coins; skipPuzzle then leaves out the charge, its animation and the
// spending event.
void HudLayer::SkipPuzzle() { skipPuzzle(0); }

// Ends the round by showing the right answer. It takes the coins without checking the balance, so
// the caller must do that first. A skip adds nothing to the XP or coins earned, and its time is
// passed to UpdateStats as 0.
void HudLayer::skipPuzzle(int price) {
    setClearButtonEnable(false);
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    setEnableUIButtons(false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    AnswerGrid* answers = m_pGameLayer->getAnswerGrid();
    answers->ShowCorrectAnswerWord();
    m_pGameLayer->getClueGrid()->AnimateClueLetter();
    if (!m_bEmbedded) {
        answers->MoveAnswerWord(Vec2(0.f, -200.f), 2.f);
    } else {
        answers->MoveAnswerWord(Vec2::ZERO, 2.f);
        if (m_SolvedCallback) m_SolvedCallback();
    }
    // The puzzle is passed over in the commit that charges the skip (the
    // count, the played record and the finished game with it), and its file
    // written after: a kill never takes the coins and gives the puzzle back.
    if (store()->getBoolForKey(activeGameKey().c_str())) store()->setBoolForKey(activeGameKey().c_str(), false);
    StatsManager* stats = StatsManager::getInstance();
    m_iPlayedPuzzleNumber = stats->getPlayedAndUpdateLanguagePuzzleCounts();
    stats->recordPlayedPuzzle(m_pGameLayer->getLevelManager()->m_iGameId);
    me_iTotalPuzzlePlayed += 1;
    me_iPuzzleCount += 1;
    store()->setIntegerForKey("TotalPuzzlePlayed", me_iTotalPuzzlePlayed);
    if (price > 0) {
        PlayerController* wallet = PlayerController::sharedController();
        wallet->addCoins(-price, COIN_USED_FOR_SKIP_LEVEL, eGame_None);
        m_pCoinLabel->setString(std::to_string(wallet->getCoinCount()));
        doCoinAddUpAnimation(m_pCoinLabel->getPosition(), 0.5f, -price);
        postEvent("ZandriSpent", "", "", "Source", "WordHuntQuestSkip", "", "", "", 0, "Zandri", price, "", 0, "", 0, "",
                  0, price);
    }
    store()->flushNow();
    stats->writeRecordedPuzzle();
    postEvent("WordHunt_" + me_Language + "Skipped", "GameMode", getTheGameMode(), "WordNoSkipped",
              std::to_string(m_iPlayedPuzzleNumber), "", "", "HintUsed", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle,
              "", 0, "", 0, "", 0, m_iHintsUsed);
    postEvent("WordHuntQuest", "Language", me_Language, "WordNo", std::to_string(m_iPlayedPuzzleNumber), "Skipped",
              "true", "Hint", m_iHintsUsed, "TimeUsed", m_iSecondsOnPuzzle, "Zandris", 0, "", 0, "", 0, m_iHintsUsed);
    stats->UpdateStats(me_Language, m_iPlayedPuzzleNumber + 1, m_iHintsUsed, 0.f);
    store()->flush();
    bridge()->PostAnalyticsEvents("Skiplevel", me_Language, me_LanguageLevel, 0);
    // Lets the answer word's animation carry on to CheckForLevelUp, just as after a solved puzzle.
    m_bAnswerAnimationPending = true;
    me_bIsShutter = true;
    // A skip also ends the basic tutorial. The key must keep this exact spelling, as
    // CheckForTutorial reads the same one and players have it saved.
    if (!store()->getBoolForKey("TUTORIAL_COMPLTE")) store()->setBoolForKey("TUTORIAL_COMPLTE", true);
    stats->SaveStats();
    bridge()->SubmitLevel(me_iLevelNumber);
    bridge()->SaveDataToCloud(stats->getStatsData());
}

// Prices the skip by the letter tiles of all answer words together: 1 tile costs 25, 2 cost 50, 3
// cost 75, and 4 or more cost 100. The label on the button is updated with it, so shown and
// charged price agree.
void HudLayer::setSkipCoinCount() {
    int units = 0;
    if (m_pGameLayer != nullptr) {
        for (AnswerWord* word : m_pGameLayer->getAnswerGrid()->getAnswerWordArray()) {
            units += static_cast<int>(word->getAnswerLetterTileArray().size());
        }
    }
    m_iSkipPrice = units > 3 ? 100 : 25 * units;
    if (auto* label = dynamic_cast<Label*>(m_pSkipButton->getChildByTag(kSkipPriceTag))) {
        label->setString(std::to_string(m_iSkipPrice));
    }
}

// Recounts before answering, so the price belongs to the puzzle now on the board; the label
// changes as a side effect.
int HudLayer::getSkipCoinCount() {
    setSkipCoinCount();
    return m_iSkipPrice;
}

// Grants one free skip per calendar day in local time, not per 24 hours. Used at 23:50, it is
// available again at 00:10. A stored date later than today, as after the clock was set back,
// grants none.
void HudLayer::CheckFreeSkipAvailability() {
    std::time_t used = 0;
    std::tm stored{};
    // Without a readable time, stored stays all zero, which as a tm means the year 1900. That is
    // earlier than today, so a player who has never used the skip gets one.
    if (Clock::parseCtime(store()->getStringForKey("FREE_SKIP_USED_TIME"), used)) {
        localtime_r(&used, &stored);
    }
    const std::tm today = Clock::localNow();
    const bool earlier = stored.tm_year < today.tm_year ||
                         (stored.tm_year == today.tm_year && stored.tm_mon < today.tm_mon) ||
                         (stored.tm_year == today.tm_year && stored.tm_mon == today.tm_mon && stored.tm_mday < today.tm_mday);
    m_bFreeSkipAvailable = earlier;
    store()->setBoolForKey("FREE_SKIP", earlier);
    store()->flush();
}

void HudLayer::OnClearButtonPressed() {
    wordhunt::playSound("Sound/sfx_button_click.mp3");
    ProgressionManager::getInstance()->appreciationCount = 0;
    setClearButtonEnable(false);
    m_pGameLayer->getClueGrid()->setClearButtonStatus(false);
    // Counts as a clear only if doClear reports that it did something. OnAnswerCompleted then
    // withholds the praise message.
    if (m_pGameLayer->getAnswerGrid()->doClear() && !m_bClearUsed) m_bClearUsed = true;
}

// Pulses a button by 1.1 around its rest scale until stopped. Vertical values include me_fScaleY,
// so the button returns to the height the layout gave it. stopButtonScaleAnimation needs the same
// restScale and cover: 1 and true for hint and skip, 0.633 and false for clear.
void HudLayer::doScaleAnimation(CMenuItemImage* button, float restScale, bool cover) {
    const float s = restScale;
    Action* pulse = RepeatForever::create(Sequence::create(
        EaseOut::create(Spawn::create(ScaleTo::create(0.25f, 1.1f * s, button->getScaleY()),
                                      ScaleTo::create(0.25f, button->getScaleX(), 1.1f * s * me_fScaleY)),
                        0.25f),
        EaseIn::create(Spawn::create(ScaleTo::create(0.25f, s, s * me_fScaleY)), 0.5f), DelayTime::create(0.25f)));
    pulse->setTag(games::kOfferPulseTag);
    // Stopping the old pulse first keeps two endless actions from working on the same button.
    button->stopActionByTag(games::kOfferPulseTag);
    button->runAction(pulse);
    if (cover) games::addOfferCover(button);
}

void HudLayer::stopButtonScaleAnimation(CMenuItemImage* button, float restScale, bool cover) {
    games::stopOfferPulse(button, restScale, cover);
}

// Brings the buttons in line with m_iPulseStage: 1 pulses the hint button and colours its icon, 2
// moves the pulse to the skip button, and any other value stops both. It can be called again at
// any stage.
void HudLayer::CheckForButtonAnimation() {
    switch (m_iPulseStage) {
        case 1:
            m_pHintIcon->setColor(Color3B::YELLOW);
            doScaleAnimation(m_pHintButton, 1.f, true);
            break;
        case 2:
            m_pHintIcon->setColor(Color3B::WHITE);
            stopButtonScaleAnimation(m_pHintButton, 1.f, true);
            doScaleAnimation(m_pSkipButton, 1.f, true);
            break;
        default:
            m_pHintIcon->setColor(Color3B::WHITE);
            stopButtonScaleAnimation(m_pHintButton, 1.f, true);
            stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
            break;
    }
}

// Moves the pulse clock. 0 starts the cycle afresh from stage 0. Above 39 both pulses stop, and a
// value past 40 lies beyond both marks, so no new pulse starts until the clock is set back.
void HudLayer::setButtonAnimationTime(int seconds) {
    m_iPulseSeconds = seconds;
    if (seconds > 39) {
        stopButtonScaleAnimation(m_pHintButton, 1.f, true);
        stopButtonScaleAnimation(m_pSkipButton, 1.f, true);
    }
    if (seconds == 0) {
        m_iPulseStage = 0;
        CheckForButtonAnimation();
    }
}

void HudLayer::OnAddCoinButtonPressed() {
    if (me_bTutorialClue || me_bTutorialAnswer) return;
    me_strLoaction = "WordHuntQuest";
    wordhunt::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    // The add-coin popup may be opened after the round has ended, and that state has to survive
    // it.
    pauseUnlessOver();
    openPopUp(2);
}

void HudLayer::OnPromotionOfferSucceed() {
    // The Android bridge holds no promotion amount on the desktop.
    m_iCoinsToAnimate = 0;
    PlayerController::sharedController()->addCoins(m_iCoinsToAnimate, COIN_REWARD_UNKNOWN, eGame_None);
    UpdateCoins();
    m_bPromotionCoinsPending = true;
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
}

void HudLayer::OnPromotionOfferFailed() {
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
}

// ---------------------------------------------------------------------------
// Tutorials

void HudLayer::setTutorial(bool shown) {
    m_bTutorialShown = shown;
    m_bPulseClockRunning = shown;
    m_bSkipOptionAvailable = shown;
}

// Decides what a freshly loaded puzzle begins with: a tutorial step, the sign-in prompt or plain
// play. LoadPuzzle calls it before the game is enabled.
void HudLayer::CheckForTutorial() {
    if (!m_bFreeSkipAvailable) setSkipCoinCount();
    const bool online = bridge()->isNetworkAvailable();
    GameManager* game = GameManager::getInstance();
    if (!store()->getBoolForKey("TUTORIAL_COMPLTE")) {
        // Pauses the game for the clue step. me_bTutorialClue stays set, and EnableGame relies on
        // that to leave the pause alone.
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
            // With neither step pending the tutorial is over, and storing that sends later puzzles
            // down the path below.
            store()->setBoolForKey("TUTORIAL_COMPLTE", true);
            CaptureScreenShot();
        }
        return;
    }
    // A layer started through startGame has its sign-in prompt handled there, so it isn't offered
    // a second time here.
    if (me_bIsShutter) return;
    if (m_bFirstSignInPending && online && me_iTotalPuzzlePlayed == 5 && !m_bEmbedded) {
        if (!m_bSignedIn) {
            setEnableUIButtons(false);
            game->SetGameState(eGameState_Paused);
            openPopUp(22);
        }
        // The one-time prompt is used up at the fifth puzzle even when the player is already
        // signed in and saw no popup.
        m_bFirstSignInPending = false;
        store()->setBoolForKey("FirstTimeSignIn", false);
        store()->flush();
        return;
    }
    CaptureScreenShot();
}

// Runs after either part of the ZD tutorial. It unblocks touches and stores the new tutorial as
// finished, so the next HudLayer makes no tutorial manager. The button pressed then decides:
// PlayNow returns to this puzzle, GoNow opens the hub, anything else goes to the next puzzle.
void HudLayer::setTutorialFinished() {
    m_bOverlayActive = false;
    store()->setBoolForKey("ISShowSecondPart", false);
    store()->setBoolForKey("ISFIRSTNEWTUT", true);
    store()->flush();
    if (m_pZDTutorialManager == nullptr) return;
    const std::string& pressed = m_pZDTutorialManager->getPressedButton();
    if (pressed == "PlayNow") {
        setEnableUIButtons(true);
    } else if (pressed == "GoNow") {
        // Without a hub factory no scene is built, and the player stays on this screen.
        if (Scene* hub = buildHubScene()) Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
    } else {
        setEnableUIButtons(true);
        m_pGameLayer->OnLevelCompleted();
    }
}

// Listeners go as soon as the exit transition starts, so a back key during the slide doesn't reach
// a screen that is already leaving.
void HudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// Null as long as no game layer is attached, so callers have to check the result.
Sprite* HudLayer::getGameLayerBackground() { return m_pGameLayer != nullptr ? m_pGameLayer->getBackground() : nullptr; }

void HudLayer::playTransitionSound() { wordhunt::playSound("Sound/sfx_transition.mp3"); }
