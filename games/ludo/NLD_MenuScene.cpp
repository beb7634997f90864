/*
 * Shows the ludo lobby and turns a choice of mode into a list of seats and a game scene. Each
 * button handler first switches the buttons off, or does so once its checks pass, then opens a
 * popup, puts up the betting layer or calls startGame. Scene changes all go through leave, which
 * lets only the first one happen and keeps the buttons off from then on. The names and the number
 * of players travel in me_ globals, which are set before the seats are made from them. The betting
 * layer reports back through removeMatchLayer, which starts the match or gives the lobby back.
 */
#include "games/ludo/NLD_MenuScene.h"

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/SessionManager.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/ludo/NLD_GameScene.h"
#include "games/ludo/NLD_MultiPlayerBettingLayer.h"
#include "games/ludo/NLD_PopupManager.h"
#include "games/ludo/NLD_Sound.h"
#include "games/shared_board/BoardGameNames.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"

namespace ludo {

using engine::Size;
using engine::Vec2;

namespace {

using games::bridge;
using games::store;
using games::tr;

void modeEvent(const char* mode) { games::postModePlayed("Ludo_Mode", mode); }

// The constant exists for its side effect: its initialiser runs with the program's static
// initialisation and registers the lobby as eGame_Ludo's home scene, without any call from
// elsewhere.
const bool s_installed = [] {
    setHomeSceneFactory(eGame_Ludo, [] { return NLD_MenuScene::create(); });
    return true;
}();

}  // namespace

// ---- the scene ----

NLD_MenuScene* NLD_MenuScene::create() {
    auto* scene = new NLD_MenuScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// A lobby layer that cannot be made fails the scene too, and create then deletes it and returns
// null.
bool NLD_MenuScene::init() {
    if (!Scene::init()) {
        return false;
    }
    setName("NLD_MenuScene");
    m_layer = NLD_MenuLayer::create();
    if (!m_layer) {
        return false;
    }
    addChild(m_layer);
    return true;
}

// ---- the lobby ----

NLD_MenuLayer* NLD_MenuLayer::create() {
    auto* layer = new NLD_MenuLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The betting layer is made with new in OnMultiPlayerPressed and may still be up when the lobby is
// destroyed, so it is handed over here.
NLD_MenuLayer::~NLD_MenuLayer() { dropBettingLayer(m_bettingLayer); }

// Same rule as on the board screen: 1024 is the fixed line and distances below it are scaled. At
// scale 1.25, 968 becomes 1024 - 1.25 * 56 = 954.
float NLD_MenuLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

// Builds the whole lobby. The buttons and the popup manager have to exist before the closing
// setEnableUIButton call, which uses all five button pointers without testing them.
bool NLD_MenuLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setName("NLD_MenuLayer");
    PlayerController* wallet = PlayerController::sharedController();
    wallet->sendScreenVisitCounter("LD_menu", "", "", "");
    me_strLoaction = "LudoHome";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // Away from the betting layer the app shell's return rules see no match.
    store()->setIntegerForKey("PLAYER_STATE", 1);
    store()->flush();
    addChild(engine::LayerGradient::create(me_colorBg, me_colorBg), -2);
    m_backbutton = false;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        // While the lobby is leaving the key does nothing. Otherwise the betting layer gets the
        // press if it is up, and the popup manager gets it if not, so one press never reaches
        // both.
        if (m_backbutton || code != engine::EventKeyboard::KeyCode::KEY_BACK || m_leaving) return;
        if (m_bettingLayer) {
            m_bettingLayer->OnKeyButtonPressed();
        } else {
            m_popupManager->OnKeyButtonPressed();
        }
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Whoever dispatches UpdateCoins refreshes the count, so code that changes the wallet needs no
    // pointer to this layer.
    auto* coins = engine::EventListenerCustom::create("UpdateCoins", [this](engine::EventCustom*) { UpdateCoins(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(coins, this);
    SessionManager::getInstance()->postAnalyitcsScreen("Ludo_Home_");

    addPatternTiles(this, -1);
    auto* bar = engine::Sprite::create("GridWhite.png");
    bar->setColor(me_colorTopBar);
    bar->setScaleX(12.f);
    bar->setScaleY(2.25f * me_fScaleY);
    bar->setPosition(Vec2(384.f, getRespectiveHeight(968.f)));
    addChild(bar, 1);
    auto* shadow = engine::Sprite::create("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    shadow->setPosition(Vec2(bar->getContentSize().width / 2.f, -10.f));
    bar->addChild(shadow, 1);
    auto* title = engine::Sprite::create("ludotitle.png");
    title->setScaleY(me_fScaleY);
    title->setPosition(Vec2(384.f, getRespectiveHeight(790.f)));
    addChild(title, 1);

    auto* coinBox = engine::Node::create();
    addChild(coinBox, 1);
    auto* coinBack = engine::Sprite::create("Coins_Back.png");
    coinBack->setScaleY(me_fScaleY);
    coinBack->setPosition(Vec2(624.f, getRespectiveHeight(968.f)));
    coinBack->setTag(2);
    coinBox->addChild(coinBack, 1);
    auto* coin = engine::Sprite::create("Zandri.png");
    coin->setScaleY(me_fScaleY);
    coin->setPosition(Vec2(562.f, getRespectiveHeight(968.f)));
    coinBox->addChild(coin, 1);
    const int count = wallet->getCoinCount();
    // Seven digits need the smaller font to fit the box: 999999 is still drawn at 30, 1000000 at
    // 23.
    m_coinLabel = engine::Label::createWithSystemFont(std::to_string(count), "Fonts/Oswald.ttf",
                                                     count > 999999 ? 23.f : 30.f, Size::ZERO,
                                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    m_coinLabel->setName("LudoCoinCount");
    m_coinLabel->setTextColor(engine::Color4B::BLACK);
    m_coinLabel->setScaleY(me_fScaleY);
    m_coinLabel->setPosition(Vec2(627.f, getRespectiveHeight(968.f)));
    coinBox->addChild(m_coinLabel, 2);

    auto* plus = CMenuItemImage::create("PlusButton_N.png", "PlusButton_P.png",
                                        [this](engine::Ref*) { OnBuyCoinsButtonPressed(); }, Vec2(0.f, 0.f));
    plus->setName("LudoPlus");
    plus->setScaleY(me_fScaleY);
    plus->setPosition(Vec2(plus->getContentSize().width / 2.f + 540.f, getRespectiveHeight(967.5f)));
    m_plus = plus;

    m_comp = getButtonMade([this](engine::Ref*) { OnPlayCompButtonPressed(); });
    m_comp->setName("LudoPlayComputer");
    addModeButton(m_comp, "New_playIcon.png", 0.f, tr("PlayvsComp"), 48.f, 2.f);
    // addModeButton sets only the x position. The three buttons stand 135 apart, at 696.5, 561.5
    // and 426.5, and the menu then moves them together by me_iDistButtons.
    m_comp->setPositionY(696.5f);
    m_local = getButtonMade([this](engine::Ref*) { OnPlayLocalButtonPressed(); });
    m_local->setName("LudoPlayLocal");
    addModeButton(m_local, "New_LocalIcon.png", 7.f, tr("Local"), 48.f, me_Language == "TAMIL" ? 15.f : 10.f);
    m_local->setPositionY(561.5f);
    m_multi = getButtonMade([this](engine::Ref*) { OnMultiPlayerPressed(); });
    m_multi->setName("LudoMultiplayer");
    addModeButton(m_multi, "MultiDLIcon.png", 7.f, tr("Multiplayer"), 40.f, 10.f);
    m_multi->setPositionY(426.5f);

    auto* back = CMenuItemImage::create("back_normal.png", "back_pressed.png",
                                        [this](engine::Ref*) { OnBackButtonPressed(); }, Vec2(0.f, -10.f));
    back->setName("LudoLobbyBack");
    back->setScaleY(me_fScaleY);
    back->setPosition(Vec2(back->getContentSize().width / 2.f + 20.f, getRespectiveHeight(968.f)));
    m_back = back;
    auto* modes = engine::Menu::create(m_comp, m_local, m_multi);
    modes->setPosition(Vec2(0.f, static_cast<float>(me_iDistButtons)));
    addChild(modes, 2);
    auto* top = engine::Menu::create(back, plus);
    top->setPosition(Vec2(0.f, 0.f));
    addChild(top, 1);

    // new leaves one reference and addChild takes another; the release below gives up the first,
    // so the layer's child list is the sole owner here. Releasing before addChild would destroy
    // the object.
    m_popupManager = new NLD_PopupManager(this);
    addChild(m_popupManager, 3);
    m_popupManager->release();
    SessionManager::getInstance()->postAnalyitcsScreen("Ludo_Home_");
    // Both the timer and the flag must agree. The flag is cleared and the ad time reset even when
    // me_bAds is off, and only the interstitial itself depends on me_bAds.
    if (DidShowAd() && me_bShowAds) {
        me_bShowAds = false;
        TimerClass::getInstance()->resetAdTime();
        bridge()->PostAnalyticsEvents("Conversion", "Fullscreen", "OnHome", 0);
        if (me_bAds) {
            bridge()->ShowInterstitial(1, "NLD_menulayer");
        }
    }
    setEnableUIButton(true);
    AdsPrioritywrapper::getInstance()->ShowBanner();
    return true;
}

namespace {
// The share of its size a mode caption may step down to on one line.
constexpr float kOneLineAtLeast = 0.75f;
}  // namespace

// Puts an icon and a caption on a mode button. iconDx and textDx move them sideways from their
// usual places, and the caller sets the button's height on the screen.
void NLD_MenuLayer::addModeButton(CMenuItemImage* button, const char* icon, float iconDx, const std::string& text,
                                  float size, float textDx) {
    button->setScaleY(me_fScaleY);
    button->setPositionX(384.f);
    const Size b = button->getContentSize();
    auto* picture = engine::Sprite::create(icon);
    // Anchored at its left edge and placed at half its width plus iconDx, the icon ends at one and
    // a half widths plus iconDx.
    picture->setAnchorPoint(Vec2(0.f, 0.5f));
    picture->setPosition(Vec2(picture->getContentSize().width / 2.f + iconDx, b.height / 2.f + 5.f));
    button->addCustomChild(picture, 1);
    // The caption keeps clear of the icon on both sides, so that it stays
    // centred; a long one steps its font down.
    const float room = b.width - 2.f * (1.5f * picture->getContentSize().width + iconDx + 4.f);
    auto* label = engine::Label::createWithSystemFont(text, "Fonts/Oswald.ttf", size, Size(room, 150.f),
                                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setPosition(Vec2(b.width / 2.f + textDx, b.height / 2.f + 5.f));
    button->addCustomChild(label, 2);
    fitLabelToParent(label, 6.f, true);
    if (label->getSystemFontSize() < kOneLineAtLeast * size) {
        // Too long for one line at a size that reads (TAMIL's "play
        // together"): it takes two lines in the same room.
        label->setSystemFontSize(size);
        // The box is centred 5 above the middle. On a button 120 high it is 104 high and runs from
        // 13 to 117, inside both edges.
        label->setDimensions(room, b.height - 16.f);
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        label->setOverflow(engine::Label::Overflow::SHRINK);
    }
}

// Makes a button without icon or caption, in the current button colour.
CMenuItemImage* NLD_MenuLayer::getButtonMade(const std::function<void(engine::Ref*)>& callback) {
    // Called once per state, because each state needs its own sprite and filler. On a picture 100
    // high the filler's centre is at 54 normally and at 44 when pressed, so the colour sinks with
    // the button.
    auto face = [](const char* picture, float fillerY) {
        auto* sprite = engine::Sprite::create(picture);
        auto* filler = engine::Sprite::create("New_RedFiller.png");
        filler->setColor(me_colorButton);
        filler->setPosition(Vec2(sprite->getContentSize().width / 2.f, sprite->getContentSize().height * fillerY));
        sprite->addChild(filler);
        return sprite;
    };
    return CMenuItemImage::create(face("New_RedBigButton_N.png", 0.54f), face("New_RedBigButton_P.png", 0.44f),
                                  callback, Vec2(0.f, -10.f));
}

// Both listeners capture this layer. Removing them as the transition starts keeps key presses and
// coin events from acting on a lobby on its way out.
void NLD_MenuLayer::onExitTransitionDidStart() {
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// Accepts one scene only: a second call, or a null scene, changes nothing. m_leaving is set before
// the replacement, so handlers that run during the transition see it.
void NLD_MenuLayer::leave(engine::Scene* next) {
    if (m_leaving || !next) {
        return;
    }
    m_leaving = true;
    setEnableUIButton(false);
    engine::Director::getInstance()->replaceScene(next);
}

// Callers have switched the buttons off by now, so a scene that could not be created must switch
// them on again or the lobby would stay dead.
void NLD_MenuLayer::startGame(int gameType, const SeatList& seats) {
    NLD_GameScene* scene = NLD_GameScene::create(gameType, seats);
    if (!scene) {
        // No game to go to: the lobby stays usable.
        setEnableUIButton(true);
        return;
    }
    // A match comes in from the left, the other games from the right.
    if (gameType == kGameTypeMatch) {
        leave(engine::TransitionSlideInL::create(0.3f, scene));
    } else {
        leave(engine::TransitionSlideInR::create(0.3f, scene));
    }
}

// Once the lobby is leaving, a request to enable is turned into disable, so a popup closing late
// cannot make the buttons live during the transition.
void NLD_MenuLayer::setEnableUIButton(bool enable) {
    if (m_leaving) {
        enable = false;
    }
    m_back->setEnabled(enable);
    m_plus->setEnabled(enable);
    m_comp->setEnabled(enable);
    m_local->setEnabled(enable);
    m_multi->setEnabled(enable);
}

void NLD_MenuLayer::UpdateCoins() {
    m_coinLabel->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
}

bool NLD_MenuLayer::DidShowAd() const { return TimerClass::getInstance()->DidShowAd(); }

// The person takes seat 0 in blue and the computer seat 1 in green. The two names are put in the
// globals first, since the seats are made from them.
void NLD_MenuLayer::OnPlayCompButtonPressed() {
    playEffect("Sound/sfx_button_click.mp3");
    setEnableUIButton(false);
    me_PlayerBlue = tr("You");
    me_PlayerGreen = tr("Computer");
    me_ePlayMode = 1;
    me_ePlayerNumberType = 2;
    modeEvent("VsComp");
    SessionManager::getInstance()->postAnalyitcsScreen("Ludo_VsComp_");
    bridge()->PostAnalyticsEvents("Ludo", "VsComp", me_Language, 1);
    const SeatList seats = {makeSeat(0, me_PlayerBlue, BLUE, HUMAN, AI_NONE),
                            makeSeat(1, me_PlayerGreen, GREEN, COMPUTER, AI_RANKED)};
    startGame(kGameTypeComputer, seats);
}

// Only opens a popup, with the buttons off behind it; the local game itself is started by
// StartGamePlay.
void NLD_MenuLayer::OnPlayLocalButtonPressed() {
    playEffect("Sound/sfx_button_click.mp3");
    setEnableUIButton(false);
    m_popupManager->LoadPopUp(37);
}

// Starts a local game from the player names and the player number already in the globals. Does
// nothing once another scene is on its way.
void NLD_MenuLayer::StartGamePlay() {
    if (m_leaving) {
        return;
    }
    me_ePlayMode = 2;
    SessionManager::getInstance()->postAnalyitcsScreen("Ludo_VsLocal_");
    bridge()->PostAnalyticsEvents("Ludo", "VsLocal", me_Language, 1);
    modeEvent("VsLocal");
    // A number outside 2 to 4 is taken as 2, so the seat list below always has two to four
    // entries.
    const int count = me_ePlayerNumberType >= 2 && me_ePlayerNumberType <= 4 ? me_ePlayerNumberType : 2;
    SeatList seats;
    seats.push_back(makeSeat(0, me_PlayerBlue, BLUE, HUMAN, AI_NONE));
    // Two players get blue and green. Three get blue, red and green, and a fourth adds yellow, so
    // green is seat 1 in a game of two but seat 2 in a larger one.
    if (count == 2) {
        seats.push_back(makeSeat(1, me_PlayerGreen, GREEN, HUMAN, AI_NONE));
    } else {
        seats.push_back(makeSeat(1, me_PlayerRed, RED, HUMAN, AI_NONE));
        seats.push_back(makeSeat(2, me_PlayerGreen, GREEN, HUMAN, AI_NONE));
        if (count == 4) seats.push_back(makeSeat(3, me_PlayerYellow, YELLOW, HUMAN, AI_NONE));
    }
    startGame(kGameTypeLocal, seats);
}

// The buttons are switched off only after the network check, so a press without a connection shows
// the toast and leaves the lobby usable.
void NLD_MenuLayer::OnMultiPlayerPressed() {
    playEffect("Sound/sfx_button_click.mp3");
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", false);
    me_bMultiPlayerComplete = false;
    if (!bridge()->isNetworkAvailable()) {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
        return;
    }
    // Keeps a second layer from being put up over the first, whose pointer would be overwritten.
    if (m_bettingLayer) {
        return;
    }
    setEnableUIButton(false);
    m_bettingLayer = new NLD_MultiPlayerBettingLayer(this);
    putUpBettingLayer(this, m_bettingLayer);
}

// Called when the betting layer is done. If taking it down answers true, the match starts and the
// buttons stay off; otherwise the lobby gets them back.
void NLD_MenuLayer::removeMatchLayer(bool matched) {
    if (takeDownBettingLayer(m_bettingLayer, matched)) {
        loadMultiPlayerGame();
        return;
    }
    setEnableUIButton(true);
}

// Takes both names from the store, through boundedPlayerName, before making the seats. The
// opponent's seat is played by the computer under the stored OpponentName, as in the game against
// the computer, but the game type is match, which brings the timer and the prize.
void NLD_MenuLayer::loadMultiPlayerGame() {
    bridge()->HideBanner();
    SessionManager::getInstance()->ResetSession();
    me_PlayerBlue = boundedPlayerName(store()->getStringForKey("PlayerProfileName", ""));
    me_PlayerGreen = boundedPlayerName(store()->getStringForKey("OpponentName", ""));
    modeEvent("Multiplayer");
    const int stake = store()->getIntegerForKey("BetEntryFee", 0);
    games::postZandriSpent("LudoMultiplayer", stake);
    const SeatList seats = {makeSeat(0, me_PlayerBlue, BLUE, HUMAN, AI_NONE),
                            makeSeat(1, me_PlayerGreen, GREEN, COMPUTER, AI_RANKED)};
    startGame(kGameTypeMatch, seats);
}

// For a stake the wallet cannot cover: records the fee asked for, then offers ways to earn coins.
void NLD_MenuLayer::onStakeAboveWallet(int fee) {
    bridge()->PostAnalyticsEvents("Multiplayer", me_Language, "Not_Enough_Coins_Bet_" + std::to_string(fee), 0);
    store()->flush();
    CheckOptionForEarnCoins();
}

void NLD_MenuLayer::CheckOptionForEarnCoins() {
    if (m_bettingLayer) {
        // Passing false means no match was made, so the betting layer goes and no game starts
        // before the popup manager takes over.
        removeMatchLayer(false);
    }
    bridge()->ShowToastMessage(tr("NotEnoughZandri"));
    m_popupManager->CheckOptionForEarnCoins();
}

void NLD_MenuLayer::OnBuyCoinsButtonPressed() {
    playEffect("Sound/sfx_button_click.mp3");
    setEnableUIButton(false);
    m_popupManager->LoadPopUp(2);
    PlayerController::sharedController()->sendStoreOpenCounter("store_zandri", eGame_Ludo, 0);
}

void NLD_MenuLayer::OnBackButtonPressed() {
    playEffect("Sound/sfx_button_click.mp3");
    // With no hub scene to go to, the lobby simply stays, its buttons untouched.
    if (engine::Scene* hub = PopUpManager::newHubScene()) {
        leave(engine::TransitionSlideInL::create(0.3f, hub));
    }
}

// The name is captured by value, because the caller's string may be gone when the delay ends. The
// action runs on this layer, so the layer's own cleanup ends it too.
void NLD_MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, name]() { LoadOtherPopUp(name); }), nullptr));
}

void NLD_MenuLayer::LoadOtherPopUp(const std::string& name) {
    // The delayed call can come due while the lobby is already sliding out, where a popup must not
    // open.
    if (m_leaving) {
        return;
    }
    // Disabling is passed on as a callback rather than done here, so the popup manager decides
    // when the buttons go off.
    m_popupManager->LoadEconomyPopUpNamed(name, [this]() { setEnableUIButton(false); });
}

}  // namespace ludo
