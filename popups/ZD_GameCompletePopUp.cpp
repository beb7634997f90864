/*
 * Builds the result card in the constructor, choosing one of two layouts by whether a native ad is
 * shown, and turns button presses into answers by tag. The time and coin totals are read from the
 * user defaults while the card is built and set to zero when Home or Continue is pressed, so the
 * reading has to come first. The message variants at the end add to a finished card: they share
 * one message label, created on first use, and put their buttons into the menu the constructor
 * made.
 */
#include "popups/ZD_GameCompletePopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }
const Color3B kGreyStrip(89, 94, 90);
}  // namespace

ZD_GameCompletePopUp::ZD_GameCompletePopUp(const std::function<void()>& closeCallback)
    : FlowPopUp(closeCallback, "ZD_GameCompletePopUp") {
    setName("ZD_GameCompletePopUp");
    sendStatsData(true, "summary_popup", "", true);
    me_bIsPopUpCanRemove = true;
    me_bShowAds = true;
    // A missing key counts as true, so ads are on until a stored value says otherwise.
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    m_bNativeAdLayout = nativeAdLayout();
    // T lifts the rows, while A lowers the buttons and, less U, raises the title. With a native ad
    // the title sits at 928 + 100 - 25 = 1003, the time row at 918, the coin row at 808 and the
    // buttons at 67.5; without one they sit at 928, 828, 718 and 167.5.
    const float T = m_bNativeAdLayout ? 90.f : 0.f;
    const float A = m_bNativeAdLayout ? 100.f : 0.f;
    const float U = m_bNativeAdLayout ? 25.f : 0.f;
    // Must be set before the first addBuyItemBg call, which takes its strip width from this field.
    m_fStripScale = m_bNativeAdLayout ? 10.625f : 8.59f;
    const float sx = m_bNativeAdLayout ? 1.237f : 1.f;
    addBody(Vec2(sx, m_bNativeAdLayout ? 1.327f : 1.165f), 928.f + A - U);
    addText(tr("Completed"), 40.f, Size(0.f, 150.f), 384.f, 928.f + A - U)->setName("Title");

    const float timeY = 828.f + T;
    addBuyItemBg(Vec2(384.f, timeY), 0);
    const bool malayalam = me_Language == "MALAYALAM";
    addText(tr("CompletionTime"), malayalam ? 28.f : 30.f, Size(0.f, 150.f), malayalam ? 290.f : 250.f, timeY);
    addText(getStringForValue(store()->getFloatForKey("WS_TOTAL_TIME_PLAYED", 0.f)), 30.f, Size(0.f, 150.f), 553.f,
            timeY)
        ->setName("TimeText");
    const float coinY = 718.f + T;
    addBuyItemBg(Vec2(384.f, coinY), 0);
    addText(tr("YouEarned"), 30.f, Size(0.f, 150.f), 250.5f, coinY);
    if (Sprite* coin = Sprite::create("Zandri.png")) {
        // The position uses the unscaled width of the image: a coin 100 wide is centred at 603 -
        // 25 = 578, to the right of the amount. Without the image the row keeps just its text.
        coin->setScale(0.45f);
        coin->setPosition(at(603.f - coin->getContentSize().width / 4.f, coinY));
        addChild(coin, 1);
    }
    // The total is stored as a float and the cast drops the fraction, so 12.9 shows as 12.
    const int coins = static_cast<int>(store()->getFloatForKey("WS_TOTAL_COIN_EARNED", 0.f));
    addText(std::to_string(coins), 30.f, Size(0.f, 150.f), 543.f, coinY)->setName("CoinsText");
    if (m_bNativeAdLayout) {
        addAdRoomWithTip(384.f, 354.f + T, Size(670.f, 500.f), true);
    } else {
        addStrip(Vec2(384.f, 354.f + T), m_fStripScale, 8.125f);
        // The strip of the ad area is grey, not black.
        if (Node* strip = getChildren().back()) strip->setColor(kGreyStrip);
        addStrip(Vec2(384.f, 414.f), m_fStripScale, 6.25f);
        addGameTip(384.f, 414.f, 28.f, true);
    }

    m_pHomeButton = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
    m_pHomeButton->setName("HomeButton");
    m_pHomeButton->setPosition(at(246.5f, 167.5f - A));
    // The tag is what OnButtonPressed switches on: 1 answers "Home", and the 3 of the other button
    // answers "Replay".
    m_pHomeButton->setTag(1);
    Size s = m_pHomeButton->getContentSize();
    Label* home = systemLabel(tr("Home"), 35.f, Size(200.f, 150.f));
    // Children of the button are placed in its own coordinates, so the offsets run from its
    // middle: the caption goes 30 to the right to leave room for the icon 65 to the left.
    home->setPosition(Vec2(s.width / 2.f + 30.f, s.height / 2.f + 5.f));
    m_pHomeButton->addCustomChild(home, 2);
    if (Sprite* icon = Sprite::create("HomeIcon_Big.png")) {
        icon->setScale(0.8f);
        icon->setPosition(Vec2(s.width / 2.f - 65.f, s.height / 2.f));
        m_pHomeButton->addCustomChild(icon, 1);
    }
    m_pContinueButton = getButtonMadeSmall([this](Ref* r) { OnButtonPressed(r); });
    m_pContinueButton->setName("ContinueButton");
    m_pContinueButton->setPosition(at(521.5f, 167.5f - A));
    m_pContinueButton->setTag(3);
    s = m_pContinueButton->getContentSize();
    Label* next = systemLabel(tr("Continue"), me_Language == "TELUGU" ? 30.f : 32.f, Size(200.f, 150.f));
    next->setPosition(Vec2(s.width / 2.f + 22.f, s.height / 2.f + 5.f));
    m_pContinueButton->addCustomChild(next, 2);
    if (Sprite* icon = Sprite::create("PlayIcon.png")) {
        icon->setScale(0.806f, 0.98f);
        icon->setPosition(Vec2(s.width / 2.f - 70.f, s.height / 2.f - 4.f));
        m_pContinueButton->addCustomChild(icon, 1);
    }
    // The null pointer ends the variable argument list and has to stay last. The menu is kept in a
    // field because addGreenButton adds to it later.
    m_pMenu = Menu::create(m_pHomeButton, m_pContinueButton, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
}

// Pairs with the call in the constructor: same screen name, with false in place of true.
ZD_GameCompletePopUp::~ZD_GameCompletePopUp() { sendStatsData(false, "summary_popup", "", true); }

CMenuItemImage* ZD_GameCompletePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

// The index has no effect; each row gets the same strip, as wide as the current layout asks.
void ZD_GameCompletePopUp::addBuyItemBg(const Vec2& point, int /*index*/) { addStrip(point, m_fStripScale, 1.f); }

// Presses after an answer are dropped, so the totals are not cleared and no answer is sent a
// second time. A sender that is not a Node gets tag 0, which lands in the default case and leaves
// the card open.
void ZD_GameCompletePopUp::OnButtonPressed(Ref* sender) {
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    const int tag = item != nullptr ? item->getTag() : 0;
    // Shared by Home and Continue so that both leave the stored totals at zero. The flush follows
    // the two writes so that it covers both.
    auto clearLevel = []() {
        store()->setFloatForKey("WS_TOTAL_TIME_PLAYED", 0.f);
        store()->setFloatForKey("WS_TOTAL_COIN_EARNED", 0.f);
        store()->flush();
    };
    switch (tag) {
        case 1:
            clickSound();
            clearLevel();
            answer("Home");
            break;
        case 3:
            clearLevel();
            clickSound();
            answer("Replay");
            break;
        // Resets the two win counters instead of the level totals, which stay as they are on this
        // path.
        case 2:
            store()->setIntegerForKey("PlayerWins", 0);
            store()->setIntegerForKey("OppoWins", 0);
            bridge()->PostAnalyticsEvents("Restart", "Used", "", 0);
            answer("Share");
            break;
        case 4: answer("Close"); break;
        default: reportWithoutClosing("None"); break;
    }
}

void ZD_GameCompletePopUp::setNativeAdsVisible(bool visible) {
    if (visible) {
        showNativeAd(NativeAdFrame{5, Vec2(384.f, 430.f), Size(670.f, 500.f), Size(670.f, 500.f), 2});
    } else {
        hideNativeAd();
    }
}

// The label is made on the first call and reused afterwards, so variants run one after another
// replace the text instead of stacking labels.
void ZD_GameCompletePopUp::setMessage(const std::string& text) {
    if (m_pMessage == nullptr) {
        m_pMessage = addText("", 30.f, Size(500.f, 150.f), 384.f, 484.f);
        m_pMessage->setName("Message");
    }
    m_pMessage->setString(text);
}

// An opacity of 51 out of 255 makes the block one fifth opaque. Every call adds another block and
// keeps no pointer to it, so repeated calls pile up.
void ZD_GameCompletePopUp::addBlock(float x, const Color3B& colour, float sx, float sy) {
    if (Sprite* block = addSprite("particle.png", x, 484.f, 1)) {
        block->setColor(colour);
        block->setOpacity(51);
        block->setScale(sx, sy);
    }
}

// Needs the menu from the constructor. The tag decides what a press does in OnButtonPressed: a
// button with tag 3 clears the level totals and answers "Replay", whatever its caption says. If
// the image item cannot be created, nothing is added.
void ZD_GameCompletePopUp::addGreenButton(float x, float y, int tag, const char* caption) {
    auto* button = CMenuItemImage::create("GreenButton_N.png", "GreenButton_P.png",
                                          [this](Ref* s) { OnButtonPressed(s); }, Vec2::ZERO);
    if (button == nullptr) return;
    button->setPosition(at(x, y));
    button->setScale(0.8f);
    button->setTag(tag);
    Label* text = systemLabel(caption, 35.f, Size(150.f, 150.f));
    text->setPosition(Vec2(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f));
    button->addCustomChild(text, 2);
    m_pMenu->addChild(button);
}

void ZD_GameCompletePopUp::LanguageFacts() { setMessage("LANGUAGE FACTS"); }
void ZD_GameCompletePopUp::QuoteText() { setMessage(""); }
void ZD_GameCompletePopUp::NewHighScore() {
    addBlock(216.5f, kGreyStrip, 2.703125f, 2.703125f);
    setMessage("");
}
void ZD_GameCompletePopUp::ShareGame() { NewHighScore(); }
void ZD_GameCompletePopUp::BetterChallenge() {
    setMessage("");
    addBlock(216.5f, kGreyStrip, 2.703125f, 2.703125f);
    addGreenButton(246.5f, 260.f, 3, "TRY NOW");
}
void ZD_GameCompletePopUp::TryDifferent() { BetterChallenge(); }
void ZD_GameCompletePopUp::PlayNewGame() {
    setMessage("");
    addBlock(384.f, kGreyStrip, 2.703125f, 2.703125f);
    addGreenButton(246.5f, 260.f, 3, "PLAY NOW");
}
void ZD_GameCompletePopUp::RateGame() {
    setMessage("");
    addBlock(216.5f, Color3B::BLACK, 8.59f, 1.40625f);
    addGreenButton(246.5f, 260.f, 3, "RATE NOW");
}
void ZD_GameCompletePopUp::OnNoThanksPressed() {
    addGreenButton(246.5f, 280.f, 2, "HOME");
    addGreenButton(521.5f, 280.f, 1, "NEXT");
    // The label exists only once setMessage has run, hence the check.
    if (m_pMessage != nullptr) m_pMessage->setVisible(true);
}
