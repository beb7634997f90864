/*
 * Builds the Word Connect lobby and takes the player from it into Quest, Challenge or Multiplayer.
 * The scene is a thin shell round one layer, whose constructor runs build to lay out the screen,
 * register the listeners and create the popup manager. Play and Challenge go straight to open,
 * while Multiplayer first puts up a bet layer and removeMatchLayer decides whether a game follows.
 * Touches and the back key go to the bet layer while there is one, otherwise to the popup manager.
 * Handlers share state through m_bLeaving, m_pBettingLayer and the me_ globals.
 */
#include "games/wordconnect/WC_MenuScene.h"

#include "common/FitText.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/RewardedVideo.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListenerCustom.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/Touch.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_PopUpManager.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"

using namespace engine;

namespace {

// The lambda runs during static initialisation, so the factory is registered without an explicit
// call; the bool exists to give that call a place to run.
const bool s_installed = [] {
    setHomeSceneFactory(eGame_WordConnect, [] { return static_cast<Scene*>(WC_MenuScene::create()); });
    return true;
}();

PlayerController* wallet() { return PlayerController::sharedController(); }

// Asked afresh on each call. A variant above 1 gives the lobby its reward video button, and
// setEnableUIButtons makes the same test.
int videoVariant() { return ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint"); }

void modeEvent(const std::string& mode) { games::postModePlayed("WordConnect_Mode", mode); }

}  // namespace

// Two-step creation: the caller gets an autoreleased scene, or null when init fails, in which case
// the half-made scene is deleted here.
WC_MenuScene* WC_MenuScene::create() {
    auto* scene = new WC_MenuScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// The layer gives up its creation reference through autorelease, so being a child of the scene is
// what keeps it alive; m_pLayer is a plain pointer to it.
bool WC_MenuScene::init() {
    if (!Scene::init()) return false;
    setName("WC_MenuScene");
    m_pLayer = new WC_MenuLayer();
    m_pLayer->autorelease();
    addChild(m_pLayer);
    return true;
}

// The whole screen is built here, Layer::init included, so the layer is ready for addChild as soon
// as new returns.
WC_MenuLayer::WC_MenuLayer() {
    wordconnect::breadcrumb("WC_MenuLayer", "Constructor");
    Layer::init();
    setName("WC_MenuLayer");
    build();
}

// Repeats part of the exit clean-up, because a layer can be destroyed without its exit transition
// having started. The bet layer is dropped here too, since this class holds its own reference to
// it from new.
WC_MenuLayer::~WC_MenuLayer() {
    wordconnect::breadcrumb("WC_MenuLayer", "Destructor");
    dropBettingLayer(m_pBettingLayer);
    delete m_pListeners;
    RewardedVideo::forget(this);
}

// Runs when the lobby starts to slide away, before it is destroyed, so no wallet, video, key or
// touch event reaches it during the transition. The listener holder is emptied here but freed in
// the destructor.
void WC_MenuLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    if (m_pListeners) m_pListeners->clear();
    // A video that ends after the home has gone pays no one.
    RewardedVideo::forget(this);
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

CMenuItemImage* WC_MenuLayer::getButtonMade(const std::function<void(Ref*)>& click) {
    return games::filledButton("New_RedBigButton", "New_RedFiller.png", me_colorButton, Vec2(0.f, -10.f), click);
}

// Puts an icon and a translated caption on a mode button. The icon is anchored at its left edge,
// so an icon 60 wide with iconDx 7 spans x 37 to 97. The caption is fitted last, because the
// fitting needs both nodes in place. iconMade is optional and hands the icon back to a caller that
// must place more beside it.
Label* WC_MenuLayer::modeButton(CMenuItemImage* button, const std::string& icon, float iconDx, const std::string& tag,
                                float textDx, Sprite** iconMade) {
    const Size s = button->getContentSize();
    Sprite* pic = games::picture(icon);
    pic->setAnchorPoint(Vec2(0.f, 0.5f));
    pic->setPosition(Vec2(pic->getContentSize().width / 2.f + iconDx, s.height / 2.f + 5.f));
    button->addCustomChild(pic, 1);
    Label* label = games::systemLabel(wordconnect::text(tag), 48.f, Size(0.f, 150.f));
    label->setPosition(Vec2(s.width / 2.f + textDx, s.height / 2.f + 5.f));
    button->addCustomChild(label, 2);
    if (iconMade != nullptr) *iconMade = pic;
    fitCaptionBesideIcon(label, pic, 6.f, nullptr, kButtonRimMargin);
    return label;
}

// The order matters: the listener holder must exist before createRewardVideoButton adds to it, and
// the popup manager before the advert whose callback may open the rate popup.
void WC_MenuLayer::build() {
    wallet()->sendScreenVisitCounter("WC_menu", "", "", "");
    me_strLoaction = "WordConnectHome";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // While this is false, onKeyReleased acts on the back key; true would make it ignore the key.
    m_backbutton = false;
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        games::store()->setStringForKey("PlayerProfileName", "Guest");
    }
    me_eGameMode = 0;
    me_bIsShutter = false;
    // OnUpdateFrame looks at the two outcome flags only while this one is true. Both outcomes are
    // cleared so that a result left from an earlier screen is not taken for a new one.
    me_bIsPromotionOfferEarn = true;
    me_bPromotionOfferEarnSucceed = me_bPromotionOfferEarnFailed = false;
    const Size win = Director::getInstance()->getWinSize();
    Sprite* bg = games::picture("wordConnect/BG_Final_Game.png");
    bg->setPosition(Vec2(win.width / 2.f, win.height / 2.f));
    bg->setContentSize(win);
    addChild(bg, 0);
    me_bAds = games::store()->getBoolForKey("ADVERTISEMENTS", false);
    schedule([this](float dt) { OnUpdateFrame(dt); }, "WC_MenuFrame");

    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners further down.
    // The popup manager is tested for null because this listener is registered before the manager
    // is created.
    touches->onTouchBegan = [this](Touch* t, Event*) {
        const Vec2 p = convertToNodeSpace(t->getLocation());
        if (m_pBettingLayer) return m_pBettingLayer->OnTouchBegan(p);
        return m_pPopUpManager != nullptr && m_pPopUpManager->OnTouchBegan(p);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    games::listenToKeys(this, [](int) {}, [this](int key) { onKeyReleased(key); });
    m_pListeners = new games::KeptListeners();
    // The callbacks write to the coin and hint labels, which are made further down, so neither may
    // run before build has reached them.
    games::listenToWallet(*m_pListeners, this, [this] { UpdateCoins(); }, [this] { UpdateHints(); });

    addChild(games::topStrip(true), 1);
    m_pBack = games::backButton(968.f, [this] { OnBackButtonPressed(); });
    m_pBack->setName("WC_LobbyBack");
    m_pCoinBack = games::picture("Coins_Back.png");
    m_pCoinBack->setPosition(Vec2(624.f, wordconnect::getRespectiveHeight(968.f)));
    m_pCoinBack->setScaleY(me_fScaleY);
    addChild(m_pCoinBack, 1, 2);
    Sprite* coin = games::picture("Zandri.png");
    coin->setPosition(Vec2(562.f, wordconnect::getRespectiveHeight(968.f)));
    coin->setScaleY(me_fScaleY);
    addChild(coin, 1);
    const int balance = wallet()->getCoinCount();
    // Seven digits need the smaller type to fit the panel: 999999 is drawn at 30, 1000000 at 23.
    m_pCoinLabel = games::ttfLabel(std::to_string(balance), balance > 999999 ? 23.f : 30.f);
    m_pCoinLabel->setName("WC_LobbyCoins");
    m_pCoinLabel->setColor(Color3B::BLACK);
    m_pCoinLabel->setPosition(Vec2(627.f, wordconnect::getRespectiveHeight(968.f)));
    m_pCoinLabel->setScaleY(me_fScaleY);
    addChild(m_pCoinLabel, 2);
    m_pCoinStore = MenuItemSprite::create(games::picture("PlusButton_N.png"), games::picture("PlusButton_P.png"),
                                          [this](Ref*) { OnBuyCoinsButtonPressed(); });
    m_pCoinStore->setName("WC_LobbyCoinStore");
    // Half the width is added to 540 so that the left edge stays at 540 whatever the size of the
    // art: a button 170 wide has its centre at 625.
    m_pCoinStore->setPosition(Vec2(m_pCoinStore->getContentSize().width / 2.f + 540.f, wordconnect::getRespectiveHeight(967.5f)));
    m_pCoinStore->setScaleY(me_fScaleY);
    // One parent for the hint art, so a single setVisible shows or hides it all. The plus button
    // has to sit in a menu to take taps, so it is outside this node and its visibility is set
    // separately.
    m_pHintPanel = Node::create();
    m_pHintPanel->setVisible(false);
    addChild(m_pHintPanel, 1);
    Sprite* hintBack = games::picture("Coins_Back.png");
    hintBack->setPosition(Vec2(354.f, wordconnect::getRespectiveHeight(968.f)));
    hintBack->setScaleY(me_fScaleY);
    m_pHintPanel->addChild(hintBack, 1, 2);
    Sprite* hintIcon = games::picture("ExpHint.png");
    hintIcon->setPosition(Vec2(295.f, wordconnect::getRespectiveHeight(968.f)));
    hintIcon->setScaleY(me_fScaleY);
    m_pHintPanel->addChild(hintIcon, 1);
    m_pHintLabel = games::systemLabel(std::to_string(wallet()->getHintCount()), 30.f);
    m_pHintLabel->setColor(Color3B::BLACK);
    m_pHintLabel->setPosition(Vec2(354.f, wordconnect::getRespectiveHeight(968.f)));
    m_pHintLabel->setScaleY(me_fScaleY);
    m_pHintPanel->addChild(m_pHintLabel, 2);
    m_pHintStore = MenuItemSprite::create(games::picture("PlusButton_N.png"), games::picture("PlusButton_P.png"),
                                          [this](Ref*) { OnFreeHintButtonPressed(); });
    m_pHintStore->setName("WC_LobbyHintStore");
    m_pHintStore->setPosition(Vec2(m_pHintStore->getContentSize().width / 2.f + 270.f, wordconnect::getRespectiveHeight(967.5f)));
    m_pHintStore->setScaleY(me_fScaleY);
    m_pHintStore->setVisible(false);
    // Panel and button must be switched together, or the count would show without its store button
    // or the button without its count.
    if (me_bExperiment1Enabled) {
        m_pHintStore->setVisible(true);
        m_pHintPanel->setVisible(true);
    }
    Sprite* title = games::picture("wordconnect_title.png");
    title->setPosition(Vec2(384.f, wordconnect::getRespectiveHeight(790.f)));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);

    m_pPlay = getButtonMade([this](Ref*) { OnPlayButtonPressed(); });
    m_pPlay->setName("WC_PlayButton");
    m_pPlay->setPosition(Vec2(384.f, 696.5f));
    modeButton(m_pPlay, "New_playIcon.png", 0.f, "Play", 0.f);
    m_pChallenge = getButtonMade([this](Ref*) { OnChallengeButtonPressed(); });
    m_pChallenge->setName("WC_ChallengeButton");
    m_pChallenge->setPosition(Vec2(384.f, 561.5f));
    {
        // The fee and its coin inside the button's right end, as the other
        // homes stand theirs: placed from the middle, they stood off the
        // button on the ground beside it.
        Sprite* icon = nullptr;
        Label* caption = modeButton(m_pChallenge, "New_RushIcon.png", 7.f, "Challenge", 0.f, &icon);
        // The 25 drawn here is a separate literal from those OnChallengeButtonPressed tests,
        // reports and deducts; change them together or the button shows a price that is not the
        // one charged.
        games::addChallengeFee(m_pChallenge, nullptr, 25, caption, icon);
    }
    m_pMultiplayer = getButtonMade([this](Ref*) { OnMultiPlayerButtonPressed(); });
    m_pMultiplayer->setName("WC_MultiplayerButton");
    m_pMultiplayer->setPosition(Vec2(384.f, 426.5f));
    modeButton(m_pMultiplayer, "MultiDLIcon.png", 7.f, "Multiplayer", 20.f);
    for (CMenuItemImage* b : {m_pPlay, m_pChallenge, m_pMultiplayer}) b->setScaleY(me_fScaleY);
    Menu* modes = Menu::create();
    // The three buttons stand 135 apart at fixed heights, and this offset shifts them as one
    // group, keeping the spacing.
    modes->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons)));
    for (CMenuItemImage* b : {m_pPlay, m_pChallenge, m_pMultiplayer}) modes->addChild(b);
    addChild(modes, 1);
    Menu* top = Menu::create();
    top->setPosition(Vec2::ZERO);
    for (MenuItem* b : {m_pBack, m_pCoinStore, m_pHintStore}) top->addChild(b);
    addChild(top, 1);

    // Depth 3 puts popups above the lobby's own art at 0 to 2, and the bet layer goes above them
    // at 5.
    m_pPopUpManager = WC_PopUpManager::create(this, WC_Screen_Lobby);
    addChild(m_pPopUpManager, 3);
    if (videoVariant() > 1) createRewardVideoButton();
    SessionManager::getInstance()->postAnalyitcsScreen("WC_Home_");
    // DidShowAd is asked only when me_bShowAds is set. Clearing the flag makes the advert a
    // one-off until something sets it again, and the rate popup waits for the advert's callback.
    if (me_bShowAds && wordconnect::DidShowAd()) {
        me_bShowAds = false;
        AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this] { showRatePopup(); });
    } else {
        SessionManager::getInstance()->TranslateShutterMessage();
        // The delay is an action of this layer, so it cannot fire after the layer is gone.
        Action* banner = runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { setEnableNativeAds(true); })));
        banner->setTag(1);
    }
}

// Called from build for video variants above 1; otherwise m_pVideoMenu stays unset, which
// setEnableUIButtons allows for.
void WC_MenuLayer::createRewardVideoButton() {
    Sprite* pressed = games::picture("NewLobby/watch_videos_icon.png");
    pressed->setScale(0.95f);
    CMenuItemImage* button = CMenuItemImage::create(games::picture("NewLobby/watch_videos_icon.png"), pressed,
                                                    [this](Ref*) { OnWatchVideoButtonPressed(); }, Vec2(0.f, -10.f));
    button->setName("WC_RewardVideoButton");
    button->setPosition(Vec2(384.f, 175.f));
    button->setScale(1.5f, 1.5f * me_fScaleY);
    button->setTag(2);
    Sprite* icon = games::picture("NewLobby/hint_icon.png");
    const Size bs = button->getContentSize();
    const Size is = icon->getContentSize();
    // Tucks the hint icon into the button's top right corner: on a 200 by 120 button, a 40 by 40
    // icon is centred at 180, 100.
    icon->setPosition(Vec2(bs.width - is.width / 2.f, bs.height - is.height / 2.f));
    Label* plus = games::ttfLabel("+" + std::to_string(me_eRewardVideoHints), 40.f);
    plus->setName("WC_RewardVideoHints");
    plus->setColor(Color3B(208, 214, 133));
    plus->enableShadow(Color4B::BLACK, Size(2.f, -2.f));
    // The label is a child of the icon, so this is in the icon's coordinates: centred on its right
    // edge, 10 above its top.
    plus->setPosition(Vec2(is.width, is.height + 10.f));
    icon->addChild(plus, 2);
    button->addCustomChild(icon, 2);
    m_pVideoMenu = Menu::create();
    m_pVideoMenu->setPosition(Vec2::ZERO);
    m_pVideoMenu->addChild(button);
    addChild(m_pVideoMenu, 1);
    // Kept in m_pListeners so that the exit clean-up removes them with the wallet listeners.
    m_pListeners->add(this, EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); }));
    m_pListeners->add(this, EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); }));
}

// The last step of all three modes. The first call sets m_bLeaving and later ones return at once,
// so quick taps on two buttons start one game. The game scene is built while the lobby is still
// showing, and is wrapped in the slide once it is ready.
void WC_MenuLayer::open(eGameType type) {
    if (m_bLeaving) return;
    m_bLeaving = true;
    // Built over the frames after the tap, not inside it.
    Director::getInstance()->replaceSceneWhenBuilt(WC_GameScene::createInSteps(type),
                                                   [](Scene* scene) { return TransitionSlideInR::create(0.3f, scene); });
}

// Starts Quest, the name under which this button's mode is reported. The time and puzzle counters
// are zeroed and the stored one flushed before the scene change, so the game does not begin with
// the last session's totals.
void WC_MenuLayer::OnPlayButtonPressed() {
    m_bShowHintsPopUp = false;
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    games::store()->setFloatForKey("WC_TOTAL_TIME_PLAYED", 0.f);
    games::store()->flush();
    games::bridge()->PostAnalyticsEvents("WordConnect", "Play", me_Language, 1);
    SessionManager::getInstance()->postAnalyitcsScreen("WC_Play_");
    modeEvent("Quest");
    me_iPlayedTime = 0;
    me_iPuzzleCount = 0;
    open(eGameType_Play);
}

// Takes the entry fee and starts a Challenge game, or offers ways to earn coins when the wallet is
// short.
void WC_MenuLayer::OnChallengeButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    m_bShowHintsPopUp = false;
    games::store()->setFloatForKey("WC_TOTAL_TIME_PLAYED", 0.f);
    games::store()->setFloatForKey("WC_TOTAL_COIN_EARNED", 0.f);
    games::store()->setIntegerForKey("WC_R_HINTS", 0);
    games::store()->flush();
    // Tested here as well as in open, because the fee is taken before open is called: a second tap
    // during the scene change would otherwise be charged again for no game.
    if (m_bLeaving) return;
    // Exactly 25 coins is enough and leaves 0; with 24 the player gets the toast and the earning
    // options, and nothing is deducted.
    if (wallet()->getCoinCount() < 25) {
        me_strLoaction = "WordConnectHomeChallenge";
        games::toast("NotEnoughZandri");
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    games::postZandriSpent("WordConnectChallenge", 25);
    // Both revive flags go back to false for each paid entry, so use of a revive in one run does
    // not carry into the next.
    games::store()->setBoolForKey("WC_VIDEO_BUTTON_REVIVE", false);
    games::store()->setBoolForKey("WC_COIN_BUTTON_REVIVE", false);
    games::store()->flush();
    wallet()->addCoins(-25, COIN_USED_FOR_CHALLENGE_ENTRY, eGame_WordConnect);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    games::bridge()->PostAnalyticsEvents("WordConnect", "Challenge", me_Language, 1);
    modeEvent("Challenge");
    SessionManager::getInstance()->postAnalyitcsScreen("WC_Challenge_");
    open(eGameType_Challenge);
}

// Opens the bet flow if there is a network and no bet layer is up yet. No game starts here: the
// layer reports back through removeMatchLayer.
void WC_MenuLayer::OnMultiPlayerButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    // The press after the rate step opens the bet flow like any other: the
    // review popup has closed by then.
    m_bRateStepOpen = false;
    games::store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    me_bMultiPlayerComplete = false;
    if (!games::bridge()->isNetworkAvailable()) {
        games::toast("CheckingInternet");
        return;
    }
    if (m_pBettingLayer) return;
    // The stored state is 2 while the bet flow is open; removeMatchLayer puts it back to 1 when
    // the flow ends without a match, and leaves it at 2 when a game follows.
    games::store()->setIntegerForKey("WC_PLAYER_STATE", 2);
    games::store()->flush();
    setEnableUIButtons(false);
    // The reference from new is kept beside the one addChild takes, and is given back in
    // removeMatchLayer or, failing that, through the destructor.
    m_pBettingLayer = new WC_MultiPlayerBettingLayer(this);
    addChild(m_pBettingLayer, 5);
}

// Ends the bet flow. With found true it goes on to the game, leaving the lobby buttons disabled;
// with false it restores the stored state, the banner and the buttons. Calling it without a bet
// layer is allowed.
void WC_MenuLayer::removeMatchLayer(bool found) {
    if (m_pBettingLayer) {
        WC_MultiPlayerBettingLayer* layer = m_pBettingLayer;
        // The member is cleared before the layer is taken down, so a touch or key handled
        // meanwhile does not reach a dying layer. The release then balances the new.
        m_pBettingLayer = nullptr;
        layer->removeFromParentAndCleanup(true);
        layer->release();
    }
    if (found) {
        loadMultiPlayerGame();
        return;
    }
    games::store()->setIntegerForKey("WC_PLAYER_STATE", 1);
    games::store()->flush();
    setEnableNativeAds(true);
    setEnableUIButtons(true);
}

// The fee becomes part of the event name, so each stake is counted apart: 100 gives
// Not_Enough_Coins_Bet_100.
void WC_MenuLayer::onStakeAboveWallet(int fee) {
    games::bridge()->PostAnalyticsEvents("Multiplayer", me_Language, "Not_Enough_Coins_Bet_" + std::to_string(fee), 0);
    CheckOptionForEarnCoins();
}

void WC_MenuLayer::CheckOptionForEarnCoins() {
    // The bet flow ends here: the lobby no longer routes its touches and
    // back key to an empty layer, and the match state goes back to 1.
    if (m_pBettingLayer) removeMatchLayer(false);
    me_strLoaction = "WordConnectMultiplayerBetSelection";
    games::toast("NotEnoughZandri");
    m_pPopUpManager->CheckOptionForEarnCoins();
}

// Reports the match and opens the game. The stake is read from the store for the report, 0 if none
// was stored; unlike Challenge, no coins are deducted at this point.
void WC_MenuLayer::loadMultiPlayerGame() {
    SessionManager::getInstance()->postAnalyitcsScreen("WC_Multiplayer_");
    games::bridge()->PostAnalyticsEvents("WordConnect", "Multiplayer", me_Language, 1);
    modeEvent("Multiplayer");
    games::postZandriSpent("WordConnectMultiplayer", games::store()->getIntegerForKey("BetEntryFee", 0));
    open(eGameType_Multiplayer);
}

void WC_MenuLayer::OnBackButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    if (m_bLeaving) return;
    // With no hub scene to go to, the lobby stays up and m_bLeaving stays false, so its buttons go
    // on working.
    if (Scene* hub = PopUpManager::newHubScene()) {
        m_bLeaving = true;
        Director::getInstance()->replaceScene(TransitionSlideInL::create(0.3f, hub));
    }
}

// Follows the same order as the touches: the bet layer gets the back key while it is up, and the
// popup manager does not hear of it. Other keys are ignored.
void WC_MenuLayer::onKeyReleased(int key) {
    if (key != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || m_backbutton) return;
    if (m_pBettingLayer) {
        m_pBettingLayer->OnKeyButtonPressed();
        return;
    }
    m_pPopUpManager->OnKeyButtonPressed();
}

void WC_MenuLayer::OnBuyCoinsButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    me_strLoaction = "WordConnectHome";
    setEnableUIButtons(false);
    // Type 2 is the popup LoadOtherPopUp knows as BuyZandri. The buttons are disabled first so
    // that the lobby behind it does not react.
    m_pPopUpManager->LoadPopUp(2, 0);
    wallet()->sendStoreOpenCounter("store_zandri", eGame_WordConnect, getLanguageLevelCount());
}

void WC_MenuLayer::OnFreeHintButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(45, 0);
    wallet()->sendStoreOpenCounter("store_hint", eGame_WordConnect, getLanguageLevelCount());
}

// Gives the store counters the player's stored Quest value for the current language: HINDI reads
// WC_HINDI_PLAYER, or 0 when nothing is stored. The match is exact and in capitals, and a language
// outside the list gives 1.
int WC_MenuLayer::getLanguageLevelCount() const {
    static const char* const kOwn[] = {"BANGLA", "ENGLISH", "HINDI", "GUJARATI", "KANNADA",
                                      "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ODIA"};
    for (const char* l : kOwn)
        if (me_Language == l) return games::store()->getIntegerForKey(("WC_" + me_Language + "_PLAYER").c_str(), 0);
    return 1;
}

void WC_MenuLayer::setEnableUIButtons(bool enable) {
    // The casts give the braced list a single element type; with MenuItem and CMenuItemImage
    // pointers mixed, it would not compile.
    for (MenuItem* b : {m_pHintStore, m_pBack, m_pCoinStore, static_cast<MenuItem*>(m_pPlay),
                        static_cast<MenuItem*>(m_pChallenge), static_cast<MenuItem*>(m_pMultiplayer)})
        b->setEnabled(enable);
    if (m_pVideoMenu && videoVariant() > 1) m_pVideoMenu->setEnabled(enable);
}

// Showing goes through the advert wrapper, while hiding goes straight to the platform bridge.
void WC_MenuLayer::setEnableNativeAds(bool on) {
    if (on) {
        AdsPrioritywrapper::getInstance()->ShowBanner();
    } else {
        games::bridge()->HideBanner();
    }
}

// Puts the location label back to the lobby after a refused Challenge entry or bet has changed it.
void WC_MenuLayer::UpdateMenuData() { me_strLoaction = "WordConnectHome"; }

void WC_MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value because the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] { LoadOtherPopUp(this, name); })));
}

// Turns a popup's name into its number and opens it. An unknown name does nothing and leaves the
// buttons enabled, since they are disabled only once a match is found.
void WC_MenuLayer::LoadOtherPopUp(Ref*, const std::string& name) {
    static const std::pair<const char*, int> kTypes[] = {{"Credits", 3},  {"FreeZandri", 5},       {"NotEnoughZandri", 13},
                                                         {"MiniRoll", 12}, {"BuyZandri", 2},       {"FBRequest_Hints", 54},
                                                         {"FB_Invite_Frnds", 55}, {"Get_Hints", 45}};
    for (const auto& entry : kTypes) {
        if (name == entry.first) {
            setEnableUIButtons(false);
            m_pPopUpManager->LoadPopUp(entry.second, 0);
            return;
        }
    }
}

// Runs when the advert shown by build ends, and does nothing unless me_bIsRate is set. The step
// flag stays up until the next Multiplayer press clears it.
void WC_MenuLayer::showRatePopup() {
    if (!me_bIsRate) return;
    m_bRateStepOpen = true;
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(47, 0);
}

void WC_MenuLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount())); }

// The label is kept up to date even while its panel is hidden, so the panel can be shown without a
// refresh.
void WC_MenuLayer::UpdateHints() { m_pHintLabel->setString(std::to_string(wallet()->getHintCount())); }

void WC_MenuLayer::OnWatchVideoButtonPressed() {
    // Set before the request, so that an answer arriving during the call clears it instead of
    // being overwritten.
    m_bVideoPending = true;
    games::requestHintVideo(this, 5);
}

// Only the answer to this screen's own request pays: a video another
// screen or a popup asked for is theirs.
void WC_MenuLayer::OnVideoAdsSucceed() {
    // A false return means the answer was not for this layer, so its own request, if there is one,
    // stays pending.
    if (!games::settleHintVideo(this, true, "wc_menu")) return;
    m_bVideoPending = false;
    UpdateHints();
}

// A failure settles the request without touching the hint label, as the count has not changed.
void WC_MenuLayer::OnVideoAdsFailed() {
    if (games::settleHintVideo(this, false, "wc_menu")) m_bVideoPending = false;
}

// Polls the promotion offer's result flags once a frame. Each is reset as it is read, so it is
// handled once; a success needs nothing more here, while a failure gives the lobby its buttons
// back.
void WC_MenuLayer::OnUpdateFrame(float) {
    if (me_bIsPromotionOfferEarn) {
        if (me_bPromotionOfferEarnSucceed) me_bPromotionOfferEarnSucceed = false;
        if (me_bPromotionOfferEarnFailed) {
            me_bPromotionOfferEarnFailed = false;
            setEnableUIButtons(true);
        }
    }
}
