/*
 * Builds the wallet bar and keeps it in step with the player's counts. addCommonHud creates the
 * panels, the buttons and the popup manager, then registers the listeners that refresh the labels.
 * The plus buttons and the named popups all go through openPopUp, which switches the buttons off
 * before it asks the manager for a popup. The labels hold no count of their own: each update reads
 * PlayerController again. Panels that depend on the current game may be absent, so their pointers
 * are tested before use.
 */
#include "popups/CommonHudLayer.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpNames.h"

using namespace engine;

namespace {

constexpr int kWordConnect = 8;

// A missing picture gives an empty sprite instead of null, so the callers below can set positions
// and add children without a test.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}

// Draws the number with the font file loaded directly or through the system font, as ttf says. The
// vertical scale matches the one given to the plates and icons beside it.
Label* countLabel(int value, bool ttf) {
    const std::string text = std::to_string(value);
    Label* label = ttf ? Label::createWithTTF(text, "Fonts/Oswald.ttf", 30.f, Size::ZERO, TextHAlignment::CENTER,
                                              TextVAlignment::CENTER)
                       : Label::createWithSystemFont(text, "Fonts/Oswald.ttf", 30.f, Size::ZERO,
                                                     TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setTextColor(Color4B::BLACK);
    label->setScaleY(me_fScaleY);
    return label;
}

MenuItemSprite* plusButton(const std::function<void(Ref*)>& press) {
    return MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"), press);
}

void clickSound() {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
}

}  // namespace

CommonHudLayer::CommonHudLayer(std::function<void()> backCallback) : m_BackCallback(std::move(backCallback)) {}

CommonHudLayer::~CommonHudLayer() = default;

bool CommonHudLayer::isWordConnect() { return me_iGame == kWordConnect; }

// Scales the distance from the top edge at 1024, not y itself, so the bar stays attached to the
// top. With me_fScaleY at 0.5, y 968 lies 56 below the top and becomes 1024 - 28 = 996, while 1024
// stays 1024.
float CommonHudLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

void CommonHudLayer::addCommonHud() {
    // The manager is created near the end of this method, so a non-null pointer means that the bar
    // is already built and a second call must not add another.
    if (m_pPopUpManager != nullptr) return;
    const auto R = [](float y) { return getRespectiveHeight(y); };
    const bool wordConnect = isWordConnect();
    const float w = getContentSize().width;
    PlayerController* wallet = PlayerController::sharedController();

    // The back button gets a group separate from the wallet panels, so a layer can move or hide
    // one without the other.
    m_pTopBarGroup = Node::create();
    m_pTopBarGroup->setName("TopBarGroup");
    m_pTopBarGroup->setContentSize(getContentSize());
    addChild(m_pTopBarGroup, 1);
    m_pBackGroup = Node::create();
    m_pBackGroup->setName("BackGroup");
    m_pBackGroup->setContentSize(getContentSize());
    addChild(m_pBackGroup, 1);

    Sprite* band = picture("particle.png");
    band->setName("TopBand");
    band->setColor(wordConnect ? Color3B(2, 121, 99) : Color3B(38, 51, 73));
    band->setOpacity(wordConnect ? 255 : 100);
    band->setScaleX(12.f);
    band->setScaleY(2.25f * me_fScaleY);
    band->setPosition(Vec2(384.f, R(968.f)));
    m_pTopBarGroup->addChild(band, 1);
    Sprite* shadow = picture("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    // The shadow is a child of the band, so its position is in the band's own unscaled coordinates
    // and the band's stretch applies to it as well.
    shadow->setPosition(Vec2(band->getContentSize().width * 0.5f, -10.f));
    band->addChild(shadow, 1);

    // With word connect current this block is skipped and both m_pCoinLabel and m_pCoinPlusButton
    // stay null, which is why later methods test them.
    if (!wordConnect) {
        Node* coins = Node::create();
        coins->setName("CoinPanel");
        m_pTopBarGroup->addChild(coins, 1);
        Sprite* plate = picture("Coins_Back.png");
        // On a layer 768 wide, 0.815 gives about 626, which centres the plate under the count
        // label at 627.
        plate->setPosition(Vec2(w * 0.815f, R(968.f)));
        plate->setScaleY(me_fScaleY);
        coins->addChild(plate, 1, 2);
        Sprite* icon = picture("Zandri.png");
        icon->setPosition(Vec2(562.f, R(968.f)));
        icon->setScaleY(me_fScaleY);
        coins->addChild(icon, 1);
        m_pCoinLabel = countLabel(wallet->getCoinCount(), true);
        m_pCoinLabel->setName("CoinLabel");
        if (wallet->getCoinCount() > 999999) m_pCoinLabel->setSystemFontSize(23.f);
        m_pCoinLabel->setPosition(Vec2(627.f, R(968.f)));
        coins->addChild(m_pCoinLabel, 2);
        MenuItemSprite* plus = plusButton([this](Ref*) { onBuyCoinsButtonPressed(); });
        plus->setName("BuyCoinsButton");
        plus->setScaleY(me_fScaleY);
        // 540 is the button's left edge; half its width is added because the position refers to
        // its centre. The hint and back buttons are placed in the same way.
        plus->setPosition(Vec2(540.f + plus->getContentSize().width * 0.5f, R(967.5f)));
        m_pCoinPlusButton = plus;
        Menu* menu = Menu::create(plus, nullptr);
        menu->setPosition(Vec2::ZERO);
        m_pTopBarGroup->addChild(menu, 2);
    }

    Node* hints = Node::create();
    hints->setName("HintPanel");
    m_pTopBarGroup->addChild(hints, 1);
    Sprite* plate = picture("Coins_Back.png");
    plate->setPosition(Vec2(wordConnect ? w * 0.815f : 354.f, R(968.f)));
    plate->setScaleY(me_fScaleY);
    hints->addChild(plate, 1, 2);
    Sprite* icon = picture("ExpHint.png");
    icon->setPosition(Vec2(wordConnect ? 572.f : 295.f, R(968.f)));
    icon->setScaleY(me_fScaleY);
    hints->addChild(icon, 1);
    m_pHintLabel = countLabel(wallet->getHintCount(), false);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setPosition(Vec2(wordConnect ? 627.f : 354.f, R(968.f)));
    hints->addChild(m_pHintLabel, 2);
    MenuItemSprite* hintPlus = plusButton([this](Ref*) { onFreeHintButtonPressed(); });
    hintPlus->setName("FreeHintButton");
    hintPlus->setScaleY(me_fScaleY);
    hintPlus->setPosition(
        Vec2((wordConnect ? 540.f : 270.f) + hintPlus->getContentSize().width * 0.5f, R(967.5f)));
    m_pHintPlusButton = hintPlus;
    Menu* hintMenu = Menu::create(hintPlus, nullptr);
    hintMenu->setPosition(Vec2::ZERO);
    m_pTopBarGroup->addChild(hintMenu, 2);

    MenuItemSprite* back = MenuItemSprite::create(picture("back_normal.png"), picture("back_pressed.png"),
                                                  [this](Ref*) { onBackButtonPressed(); });
    back->setName("BackButton");
    back->setScaleY(me_fScaleY);
    back->setPosition(Vec2(20.f + back->getContentSize().width * 0.5f, R(968.f)));
    m_pBackButton = back;
    Menu* backMenu = Menu::create(back, nullptr);
    backMenu->setPosition(Vec2::ZERO);
    m_pBackGroup->addChild(backMenu, 2);

    // Added at order 3, above the two groups at order 1, so popups are drawn over the bar.
    m_pPopUpManager = PopUpManager::create(this, eScreenType_TopBar);
    addChild(m_pPopUpManager, 3);
    // The counts follow the wallet from now on, not only after the first
    // popup this layer opens.
    CreateUpdateCoinEvent();
}

// Returns early when the state is unchanged, so a button switched directly through its getter is
// not corrected by a call that repeats the current state.
void CommonHudLayer::setEnableUIButtons(bool enable) {
    if (enable == m_bButtonsEnabled) return;
    if (m_pHintPlusButton != nullptr) m_pHintPlusButton->setEnabled(enable);
    if (m_pCoinPlusButton != nullptr && !isWordConnect()) m_pCoinPlusButton->setEnabled(enable);
    if (m_pBackButton != nullptr) m_pBackButton->setEnabled(enable);
    m_bButtonsEnabled = enable;
}

void CommonHudLayer::openPopUp(int type) {
    if (m_pPopUpManager == nullptr) return;
    // The buttons go off before the load, so the check below can switch them on again if no popup
    // came of it. While a popup is still closing they are left off here.
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(type, 0);
    // A type this build cannot show must not leave the screen without its
    // buttons.
    if (m_pPopUpManager->getPopUp() == nullptr && !m_pPopUpManager->IsPopUpClosing()) setEnableUIButtons(true);
}

void CommonHudLayer::onBuyCoinsButtonPressed() {
    clickSound();
    openPopUp(2);
}

void CommonHudLayer::onFreeHintButtonPressed() {
    clickSound();
    openPopUp(45);
}

// Nothing here switches the buttons back on, so a callback that keeps this layer on screen has to
// do that itself. The callback runs last, so no line after it touches the layer if the callback
// removes it.
void CommonHudLayer::onBackButtonPressed() {
    setEnableUIButtons(false);
    clickSound();
    if (m_BackCallback) m_BackCallback();
}

// A popup type of 0 means that none is open. Otherwise the key goes to the manager and the layer
// stays; before the bar is built the key is ignored.
void CommonHudLayer::backKeyPressed() {
    if (m_pPopUpManager == nullptr) return;
    if (m_pPopUpManager->getPopUpType() != 0) {
        m_pPopUpManager->OnKeyButtonPressed();
        return;
    }
    onBackButtonPressed();
}

void CommonHudLayer::LoadOtherPopUp(Node* /*sender*/, const std::string& name) {
    const int type = PopUpNames::typeForName(eScreenType_TopBar, name);
    // Leaves before openPopUp, so an unknown name does not disturb the buttons.
    if (type == 0) return;
    openPopUp(type);
}

void CommonHudLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by copy, because the caller's string may be gone when the delay ends.
    // The lookup also happens only then.
    runAction(Sequence::create(DelayTime::create(delay),
                               CallFunc::create([this, name]() { LoadOtherPopUp(nullptr, name); }), nullptr));
}

void CommonHudLayer::CreateUpdateCoinEvent() {
    // The method is public and addCommonHud already calls it; without this flag another call would
    // add a second pair of listeners and run each update twice.
    if (m_bListenersRegistered) return;
    m_bListenersRegistered = true;
    EventDispatcher* events = getEventDispatcher();
    auto* coins = EventListenerCustom::create("UpdateCoins", [this](EventCustom*) { UpdateCoins(); });
    events->addEventListenerWithSceneGraphPriority(coins, this);
    auto* hints = EventListenerCustom::create("UpdateHints", [this](EventCustom*) { UpdateHints(); });
    events->addEventListenerWithSceneGraphPriority(hints, this);
}

void CommonHudLayer::UpdateCoins() {
    if (isWordConnect() || m_pCoinLabel == nullptr) return;
    m_pCoinLabel->setString(std::to_string(PlayerController::sharedController()->getCoinCount()));
}

void CommonHudLayer::UpdateHints() {
    if (m_pHintLabel == nullptr) return;
    m_pHintLabel->setString(std::to_string(PlayerController::sharedController()->getHintCount()));
}

// Shows the message first, then takes the same path as a press on the hint plus button, including
// its click sound.
void CommonHudLayer::showRunningOutOfHints() {
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->ShowToastMessage(
        LanguageTranslator::getInstance()->getTranslatorStringWithTag("GetHints"));
    onFreeHintButtonPressed();
}

// Region 3 gives "ProgressionMap/Regions/Region_3.jpg". The number is not checked against the
// pictures that exist.
std::string CommonHudLayer::regionPicture(int region) {
    return "ProgressionMap/Regions/Region_" + std::to_string(region) + ".jpg";
}

void CommonHudLayer::setBackgroundTexture(Sprite* sprite, int region) {
    if (sprite == nullptr) return;
    const std::string file = regionPicture(region);
    // The cache is searched by the full path from regionPicture, so code that loads these pictures
    // ahead must use the same string. On a miss the sprite is given the file name instead.
    if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(file)) {
        sprite->setTexture(texture);
    } else {
        sprite->setTexture(file);
    }
}

CMenuItemImage* CommonHudLayer::getButtonForInterimScreen(const std::function<void(Ref*)>& callback) {
    const Color3B green(43, 176, 85);
    Sprite* normal = picture("RedButton3_N.png");
    Sprite* normalInlay = picture("RedCollor.png");
    normalInlay->setPosition(
        Vec2(normal->getContentSize().width * 0.5f, normal->getContentSize().height * 0.54f));
    normal->addChild(normalInlay);
    Sprite* selected = picture("RedButton3_P.png");
    Sprite* selectedInlay = picture("RedCollor.png");
    // The inlay sits at 0.44 of the height here against 0.54 in the normal picture, so it moves
    // down while the button is pressed.
    selectedInlay->setPosition(
        Vec2(selected->getContentSize().width * 0.5f, selected->getContentSize().height * 0.44f));
    selected->addChild(selectedInlay);
    for (Sprite* s : {normal, normalInlay, selected, selectedInlay}) s->setColor(green);
    return CMenuItemImage::create(normal, selected, callback, Vec2(0.f, -9.f));
}

// The listeners go when the exit transition starts, so the counts no longer follow wallet events
// while the layer is leaving.
void CommonHudLayer::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}
