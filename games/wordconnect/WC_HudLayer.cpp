/*
 * Builds the bar's widgets and turns their taps into hints, popups and leaving the board. A hint
 * runs in a fixed order: rememberHint picks and records a row, the charge is made if there is one,
 * and reveal shows the row on the answer grid. The grid is reached through the board set with
 * setGameLayer, so the hint code checks that pointer first. Opening a popup disables the buttons
 * and pauses the game, and startGame undoes both. Wallet listeners refresh the coin and hint
 * numbers until the scene begins to leave.
 */
#include "games/wordconnect/WC_HudLayer.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_PopUpManager.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

int coins() { return PlayerController::sharedController()->getCoinCount(); }
int hints() { return PlayerController::sharedController()->getHintCount(); }

// Both hint handlers report through here, so a hint counts under the same name whichever button
// spent it.
void postSpent() { wordconnect::postSpentHint("WordConnect_Quest"); }

}  // namespace

WC_HudLayer* WC_HudLayer::create(std::function<void()> backCallback) {
    return autoreleaseIfInitialized(new (std::nothrow) WC_HudLayer(std::move(backCallback)),
                                    [](WC_HudLayer* hud) { return hud->build(); });
}

WC_HudLayer::WC_HudLayer(std::function<void()> backCallback) : m_BackCallback(std::move(backCallback)) {
    wordconnect::breadcrumb("WC_HudLayer", "Constructor");
}

WC_HudLayer::~WC_HudLayer() {
    wordconnect::breadcrumb("WC_HudLayer", "Destructor");
    // When build stopped early the pointer is still null, and deleting null does nothing.
    delete m_pListeners;
}

// Makes the widgets first and the things that use them afterwards: the menu, the popup manager,
// the listeners and finally startGame. A false return comes only from a failed Layer::init, before
// any widget exists.
bool WC_HudLayer::build() {
    if (!Layer::init()) return false;
    setName("WC_HudLayer");
    me_strLoaction = "WordConnectQuest";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // Set afresh for each new bar, so that a success or failure noted on an earlier screen is not
    // taken for one of this screen.
    me_bIsVideoAds = me_bIsOfferEarn = me_bIsPromotionOfferEarn = true;
    me_bOfferEarnSucceed = me_bOfferEarnFailed = me_bPromotionOfferEarnSucceed = me_bPromotionOfferEarnFailed = false;
    me_bVideoAdsSucceed = me_bVideoAdsFailed = m_backbutton = false;
    // The mark is dropped once the player is found signed in. While they are not, it stays set and
    // the next bar built tests it again.
    if (games::store()->getBoolForKey("WC_FirstTimeSignIn", false) && games::bridge()->isPlayServicesLoggedIn()) {
        games::store()->setBoolForKey("WC_FirstTimeSignIn", false);
        games::store()->flush();
    }
    addChild(games::topStrip(true), 1);
    // From here to the end of build this local hides the helper coins(), so the balance cannot be
    // read by that name below.
    const wordconnect::CoinPanel coins = wordconnect::addCoinPanel(this, 563.f, 20.f, "WC_CoinLabel");
    m_pCoinBack = coins.back;
    m_pCoinLabel = coins.label;

    m_pAddCoinButton = MenuItemSprite::create(games::picture("PlusButton_N.png"), games::picture("PlusButton_P.png"),
                                              [this](Ref*) { OnAddCoinButtonPressed(); });
    m_pAddCoinButton->setName("WC_AddCoinButton");
    m_pAddCoinButton->setPosition(Vec2(540.f + m_pAddCoinButton->getContentSize().width * 0.5f,
                                       wordconnect::getRespectiveHeight(967.5f)));
    m_pAddCoinButton->setScaleY(me_fScaleY);
    m_pBackButton = games::backButton(968.f, [this] { OnBackButtonPressed(); });
    m_pBackButton->setName("WC_BackButton");

    // Both hint buttons come from this helper and so share one size. That is why the measurements
    // in hb, taken from the first, also place the text and icon of the second.
    auto small = [](const std::function<void(Ref*)>& click) {
        return games::filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f), click);
    };
    m_pHintButton = small([this](Ref*) { OnHintButtonPressed(); });
    m_pHintButton->setName("WC_HintButton");
    m_pHintButton->setPosition(Vec2(384.f, wordconnect::getRespectiveHeight(966.f)));
    m_pHintButton->setScaleY(me_fScaleY);
    const Size hb = m_pHintButton->getContentSize();
    m_pHintLabel = games::systemLabel("", 25.f, Size(0.f, 700.f), TextHAlignment::LEFT, TextVAlignment::CENTER);
    m_pHintLabel->setName("WC_HintLabel");
    m_pHintLabel->setPosition(Vec2(hb.width * 0.5f + 25.f, hb.height * 0.5f + 4.5f));
    m_pHintButton->addCustomChild(m_pHintLabel, 1);
    m_pPriceIcon = games::picture("Zandri.png");
    m_pPriceIcon->setScale(0.35f);
    // In these three languages the coin icon stands 10 units further right, at 55 instead of 45
    // from the button's middle.
    const bool wide = me_Language == "BANGLA" || me_Language == "MARATHI" || me_Language == "GUJARATI";
    m_pPriceIcon->setPosition(Vec2(hb.width * 0.5f + (wide ? 55.f : 45.f), hb.height * 0.5f - 10.f));
    m_pHintButton->addCustomChild(m_pPriceIcon, 1);
    Sprite* hintIcon = games::picture("HintIcon.png");
    hintIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    hintIcon->setPosition(Vec2(20.f, hb.height * 0.5f + 5.f));
    m_pHintButton->addCustomChild(hintIcon, 2);
    // Needs the label and the price icon made above, and touches nothing of the free-hint button,
    // which does not exist yet.
    showHintState();

    // Takes the same place as the hint button. Exactly one of the two is visible at the end of
    // build, so a change to the position belongs in both.
    m_pFreeHintButton = small([this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("WC_FreeHintButton");
    m_pFreeHintButton->setPosition(Vec2(384.f, wordconnect::getRespectiveHeight(966.f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    m_pFreeHintButton->setVisible(false);
    Label* freeText = games::systemLabel(wordconnect::text("Hint") + "\n", 25.f, Size(0.f, 150.f),
                                         TextHAlignment::LEFT, TextVAlignment::CENTER);
    freeText->setPosition(Vec2(hb.width * 0.5f + 25.f, hb.height * 0.5f + 4.5f));
    m_pFreeHintButton->addCustomChild(freeText, 1);
    m_pFreeHintCount = games::systemLabel(std::to_string(hints()), 25.f, Size(0.f, 150.f), TextHAlignment::LEFT,
                                          TextVAlignment::CENTER);
    m_pFreeHintCount->setPosition(Vec2(hb.width * 0.5f + 25.f, hb.height * 0.35f));
    m_pFreeHintButton->addCustomChild(m_pFreeHintCount, 1);
    Sprite* freeIcon = games::picture("HintIcon.png");
    freeIcon->setAnchorPoint(Vec2(0.f, 0.5f));
    freeIcon->setPosition(Vec2(20.f, hb.height * 0.5f + 5.f));
    m_pFreeHintButton->addCustomChild(freeIcon, 1);
    // The experiment has no coin price for a hint, so the plus button goes along with the priced
    // button. The hidden items are still made and added to the menu, because setEnableUIButtons
    // goes through all four.
    if (me_bExperiment1Enabled) {
        m_pHintButton->setVisible(false);
        m_pAddCoinButton->setVisible(false);
        m_pFreeHintButton->setVisible(true);
    }
    m_pMenu = Menu::create();
    m_pMenu->setPosition(Vec2::ZERO);
    // The casts give the braced list a single element type; without them the mixed pointer types
    // would not compile in this loop.
    for (MenuItem* item : {m_pAddCoinButton, m_pBackButton, static_cast<MenuItem*>(m_pHintButton),
                           static_cast<MenuItem*>(m_pFreeHintButton)})
        m_pMenu->addChild(item);
    addChild(m_pMenu, 1);
    // Placed at order 3, over the buttons at 1 and the flying coin of doCoinAddUpAnimation at 2.
    m_pPopUpManager = WC_PopUpManager::create(this, WC_Screen_Quest);
    addChild(m_pPopUpManager, 3);
    // Owned by this layer through a plain pointer: cleared when the scene starts to leave and
    // deleted in the destructor.
    m_pListeners = new games::KeptListeners();
    games::listenToWallet(*m_pListeners, this, [this] { UpdateCoins(); }, [this] { UpdateHints(); });
    // Comes after the four buttons are made, since it enables each of them without a null check.
    startGame();
    return true;
}

// The callbacks kept here hold a plain pointer to this layer. Dropping them as the exit begins
// keeps a wallet change during the transition from reaching a bar that is on its way out.
void WC_HudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    if (m_pListeners) m_pListeners->clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

void WC_HudLayer::refreshHintWallet() { m_pFreeHintCount->setString(std::to_string(hints())); }

// Goes straight to the popup manager and past m_bButtonsDisabled, so the key is still passed on
// while a popup has the buttons switched off.
void WC_HudLayer::onBackKeyPressed() { m_pPopUpManager->OnKeyButtonPressed(); }

// Keeps the state twice: on the menu items, which stops taps, and in m_bButtonsDisabled, which
// OnBackButtonPressed tests for itself. Call it only once all four items exist.
void WC_HudLayer::setEnableUIButtons(bool enable) {
    m_bButtonsDisabled = !enable;
    for (MenuItem* item : {m_pAddCoinButton, m_pBackButton, static_cast<MenuItem*>(m_pHintButton),
                           static_cast<MenuItem*>(m_pFreeHintButton)})
        item->setEnabled(enable);
}

// The counterpart of openPopUp: play resumes and the buttons answer again.
void WC_HudLayer::startGame() {
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
}

void WC_HudLayer::UpdateCoins() { m_pCoinLabel->setString(std::to_string(coins())); }

void WC_HudLayer::UpdateHints() { m_pFreeHintCount->setString(std::to_string(hints())); }

// The three faces of the hint button: the installation's first hint free,
// the wallet's hints, or the price in coins.
void WC_HudLayer::showHintState() {
    // A missing key reads as false, so a new installation starts with its free hint.
    const bool firstUsed = games::store()->getBoolForKey("WC_HINT", false);
    if (!firstUsed || hints() >= 1) {
        std::string text = wordconnect::text("FreeHint");
        // The count is added only after the first hint was used, since that one does not come out
        // of the wallet. With 3 hints the text ends in " X3"; before the first use it carries no
        // number even if the wallet holds some.
        if (firstUsed) text += " X" + std::to_string(hints());
        m_pHintLabel->setString(text);
        m_pHintLabel->setDimensions(115.f, 700.f);
        m_pHintLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        m_pPriceIcon->setVisible(false);
    } else {
        // The price is written into the text here and stands again as a number in
        // OnHintButtonPressed: in the balance test, the report, the charge and the animation. All
        // of them have to change together.
        m_pHintLabel->setString(wordconnect::text("Hint") + "\n25");
        m_pHintLabel->setDimensions(0.f, 700.f);
        m_pHintLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        m_pPriceIcon->setVisible(true);
    }
}

// Returns -1 without a board, and otherwise whatever row the grid chose. Only a row of 0 or more
// is recorded. Nothing becomes visible yet, so the caller must pass the result on to reveal.
int WC_HudLayer::rememberHint() {
    if (m_pGameLayer == nullptr) return -1;
    WC_AnswerGrid* grid = m_pGameLayer->getAnswerGrid();
    const int row = grid->chooseHintRow();
    if (row >= 0) grid->questHints().add(row);
    return row;
}

void WC_HudLayer::reveal(int row) {
    if (m_pGameLayer) m_pGameLayer->getAnswerGrid()->showHintIn(row);
}

void WC_HudLayer::OnHintButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    // Nothing is taken for a hint with nothing to show: every row found
    // (the last word's animation is still running) or no board.
    if (m_pGameLayer == nullptr || !m_pGameLayer->getAnswerGrid()->hasUnfoundRow()) return;
    // The used mark and the chosen row are both set before the flush, so one write keeps the two.
    // The wallet is not touched, and showHintState runs after the mark is set so that the button
    // leaves its free face.
    if (!games::store()->getBoolForKey("WC_HINT", false)) {
        m_pHintButton->stopAllActions();
        games::store()->setBoolForKey("WC_HINT", true);
        const int row = rememberHint();
        games::store()->flush();
        showHintState();
        postSpent();
        reveal(row);
        return;
    }
    // A wallet hint goes before coins: with 1 hint and 500 coins the hint is taken and the coins
    // stay at 500. The face is redrawn after the deduction, and taking the last hint brings up the
    // price.
    if (hints() >= 1) {
        const int row = rememberHint();
        PlayerController::sharedController()->addHints(-1, HINT_REWARD_UNKNOWN, "");
        showHintState();
        postSpent();
        reveal(row);
        return;
    }
    // Exactly 25 coins is enough; 24 leads to the toast and the ways of earning more. This returns
    // before rememberHint, so a hint that was not paid for leaves no row recorded.
    if (coins() < 25) {
        me_strLoaction = "WordConnectQuestHint";
        games::toast("NotEnoughZandri");
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    games::postZandriSpent("WordConnectQuestHint", 25);
    // The row is recorded before the coins are taken, so that the commit made for the charge holds
    // it too. Turned round, a stop in between could cost the coins and lose the row.
    const int row = rememberHint();
    PlayerController::sharedController()->addCoins(-25, COIN_USED_FOR_HINTS, eGame_None);
    UpdateCoins();
    doCoinAddUpAnimation(Vec2(m_pCoinBack->getPositionX() + 10.f, m_pCoinBack->getPositionY()), 0.5f, -25);
    postSpent();
    reveal(row);
}

void WC_HudLayer::OnFreeHintButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    // An empty wallet is handled before the board is looked at, so the offers open even when no
    // row is left to reveal.
    if (hints() < 1) {
        setEnableUIButtons(false);
        GameManager::getInstance()->SetGameState(eGameState_Paused);
        if (games::bridge()->isNetworkAvailable()) {
            // The stored step makes successive presses walk through the offers: the present one is
            // shown and its successor is saved for next time. Offline the step stays as it is, and
            // popup 45, the "Get_Hints" entry of LoadOtherPopUp, opens instead.
            const int step = games::store()->getIntegerForKey("HINTS_SECOND_PRIORITY", 0);
            const games::HintOffer offer = games::hintOfferAt(step);
            games::store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
            m_pPopUpManager->LoadPopUp(offer.type, 0);
        } else {
            m_pPopUpManager->LoadPopUp(45, 0);
        }
        return;
    }
    if (m_pGameLayer == nullptr || !m_pGameLayer->getAnswerGrid()->hasUnfoundRow()) return;
    const int row = rememberHint();
    PlayerController::sharedController()->addHints(-1, HINT_REWARD_UNKNOWN, "");
    m_pFreeHintCount->setString(std::to_string(hints()));
    reveal(row);
    postSpent();
}

void WC_HudLayer::openPopUp(int type) {
    setEnableUIButtons(false);
    // A finished round keeps its state, so that closing a popup opened after it cannot be mistaken
    // for returning from a pause.
    if (GameManager::getInstance()->getGameState() != eGameState_RoundOver)
        GameManager::getInstance()->SetGameState(eGameState_Paused);
    m_pPopUpManager->LoadPopUp(type, 0);
}

void WC_HudLayer::OnAddCoinButtonPressed() {
    me_strLoaction = "WordConnectQuest";
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    openPopUp(2);
}

void WC_HudLayer::OnBackButtonPressed() {
    // Leaving disables the buttons further down, so a second press arriving during the slide ends
    // here and the callback is not run twice.
    if (m_bButtonsDisabled) return;
    wordconnect::playSound("Sound/sfx_transition.mp3");
    games::store()->setBoolForKey("EXIT_SCREEN_SHARE", false);
    me_bIsShutter = false;
    setEnableUIButtons(false);
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    if (m_BackCallback) m_BackCallback();
}

void WC_HudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value, because the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] { LoadOtherPopUp(this, name); })));
}

// Names in the table open a popup of this bar, for example "Settings" as 18, with the buttons off
// and the game paused. Any other name goes to the platform's screens and changes neither. The
// sender is not used.
void WC_HudLayer::LoadOtherPopUp(Ref*, const std::string& name) {
    static const std::pair<const char*, int> kTypes[] = {
        {"BuyZandri", 2},       {"Complete", 9}, {"Credits", 3},         {"FreeZandri", 5},
        {"NotEnoughZandri", 13}, {"MiniRoll", 12}, {"Settings", 18},      {"FBRequest_Hints", 54},
        {"FB_Invite_Frnds", 55}, {"Get_Hints", 45}};
    for (const auto& entry : kTypes) {
        if (name == entry.first) {
            openPopUp(entry.second);
            return;
        }
    }
    games::showPlatformScreen(name);
}

// The popup can slide out while the delay runs. The way back then goes through backtoMenu and not
// OnBackButtonPressed, which would refuse because openPopUp has disabled the buttons.
void WC_HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool closePopup) {
    if (closePopup) m_pPopUpManager->PopUpTransitionAnimation(PopUpTransition_Out);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] { backtoMenu(); })));
}

void WC_HudLayer::backtoMenu() {
    me_bShowAds = true;
    if (m_BackCallback) m_BackCallback();
}

void WC_HudLayer::LoadNextPuzzle() {
    runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { OnWordCompleted(); })));
}

void WC_HudLayer::OnWordCompleted() { me_bIsShutter = true; }

void WC_HudLayer::OnSkipLevelButtonPressed() {
    wordconnect::playSound("Sound/sfx_button_click.mp3");
    openPopUp(23);
}

// Charges nothing itself: the amount is handed to the callback, which has to take it. Without a
// callback the call has no effect.
void WC_HudLayer::skipLevel(int charge) {
    if (m_SkipCallback) m_SkipCallback(charge);
}

// The balance label jumps to the new value at once, so change the wallet before calling. The coin
// and its number are decoration that removes itself after two seconds, one moving and one fading.
void WC_HudLayer::doCoinAddUpAnimation(const Vec2& at, float scale, int amount) {
    UpdateCoins();
    Sprite* coin = games::picture("Zandri.png");
    coin->setScale(scale, scale * me_fScaleY);
    coin->setPosition(at);
    addChild(coin, 2);
    const float d = amount < 0 ? -100.f : 100.f;
    // Negative numbers bring their own minus sign, so only gains get a prefix: -25 reads "-25" and
    // sinks 100 units, 10 reads "+10" and rises 100.
    Label* label = games::ttfLabel(amount < 0 ? std::to_string(amount) : "+" + std::to_string(amount), 50.f * scale);
    label->setScaleY(me_fScaleY);
    label->setColor(Color3B::BLACK);
    // Half the label plus half the scaled coin puts the number directly against the coin's left
    // edge.
    label->setPosition(Vec2(at.x - label->getContentSize().width * 0.5f - coin->getContentSize().width * scale * 0.5f, at.y));
    addChild(label, 2);
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(at.x, at.y + d)), FadeOut::create(1.f), RemoveSelf::create()));
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(label->getPositionX(), at.y + d)), FadeOut::create(1.f),
                                      RemoveSelf::create()));
}
