/*
 * Lays out the skip offer and turns each way out of it into one answer string. The constructor
 * settles the layout once, with or without room for a native ad, and the vertical offset it stores
 * is used again when the coin animation is placed. Declining and paying answer straight from the
 * press. The video takes two steps: the press sends the request, and the answer waits for the
 * "VideoAdsSucceed" event, while "VideoAdsFailed" leaves the offer open. Paying deducts nothing
 * here; it records the amount that charge() reports.
 */
#include "popups/ZD_SkipPopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {
// TAMIL's "or" is the longest; it is drawn smaller than the others, but no
// smaller than this.
constexpr float kReadableOrSize = 21.f;
// The room between the "or" and each button.
constexpr float kOrGap = 6.f;
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
}  // namespace

ZD_SkipPopUp::ZD_SkipPopUp(const std::function<void()>& closeCallback, int price)
    : FlowPopUp(closeCallback, "ZD_SkipPopUp"), m_iPrice(price) {
    setName("ZD_SkipPopUp");
    me_bAds = UserDefault::getInstance()->getBoolForKey("ADVERTISEMENTS", true);
    bridge()->PostAnalyticsScreen("Skip");
    me_bIsPopUpCanRemove = true;
    me_bIsVideoAds = false;
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");

    // The ad layout enlarges the panel, lifts the content by 64 units and leaves out the game tip,
    // whose place at y 300 would collide with the ad frame that setNativeAdsVisible puts at y 270.
    const bool adRoom = nativeAdLayout();
    m_fStripScale = adRoom ? 10.625f : 8.59f;
    // Doubles as the layout flag: isNativeAdLayout() tests it for being above zero, so the ad
    // layout needs a positive offset.
    m_fOffset = adRoom ? 64.f : 0.f;
    const float off = m_fOffset;
    const float sx = adRoom ? 1.237f : 1.f;
    const float sy = adRoom ? 1.165f : 1.f;
    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setName("Body");
        body->setColor(me_colorPopup);
        body->setScale(sx, sy);
        // Taken after setScale, so the rectangle covers the enlarged panel in the ad layout.
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* top = addSprite("PopupbgTop.png", 384.f, 864.f + off)) {
        top->setName("Header");
        top->setColor(me_colorPopupTop);
        top->setScale(sx, sy);
    }
    addText(tr("Skip"), 40.f, Size(0.f, 150.f), 384.f, 864.f + off)->setName("Title");
    if (Sprite* icon = addSprite("Skip.png", 250.f, 822.f + off, 1)) icon->setAnchorPoint(Vec2(0.5f, 0.f));
    addStrip(Vec2(384.f, 700.f + off), m_fStripScale, 3.375f);
    addText(tr("SkipNotification"), 30.f, Size(520.f, 150.f), 384.f, 700.f + off);
    if (!adRoom) {
        addStrip(Vec2(384.f, 300.f), 8.59f, 2.f);
        Label* tip = addGameTip(384.f, 300.f, 28.f, false);
        (void)tip;
    }

    CMenuItemImage* video = getButtonMadeSmall([this](Ref*) { OnWatchVideoButtonPressed(); });
    video->setName("VideoButton");
    video->setPosition(at(246.5f, 530.f + off));
    video->setScale(0.8f);
    // The video and coin buttons have callbacks of their own; OnButtonPressed reacts to tag 1
    // alone, the decline link's.
    video->setTag(2);
    {
        const Size s = video->getContentSize();
        Label* caption = systemLabel(tr("WatchVideo"), 25.f, Size(170.f, 150.f));
        caption->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
        video->addCustomChild(caption, 2);
    }
    Label* orText = addText(tr("OR"), me_Language == "TAMIL" ? kReadableOrSize : 28.f, Size(500.f, 150.f), 384.f, 530.f + off);
    CMenuItemImage* coins = getButtonMadeSmall([this](Ref*) { onCoinButtonPressed(); });
    coins->setName("CoinButton");
    coins->setPosition(at(521.5f, 530.f + off));
    coins->setScale(0.8f);
    coins->setTag(3);
    {
        const Size s = coins->getContentSize();
        Label* price = systemLabel(std::to_string(m_iPrice), 50.f);
        price->setName("Price");
        price->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
        coins->addCustomChild(price, 2);
        if (Sprite* coin = Sprite::create("Zandri.png")) {
            coin->setScale(0.5f);
            coin->setColor(Color3B(255, 255, 0));
            coin->setPosition(Vec2(s.width / 2.f + 80.f, s.height / 2.f));
            coins->addCustomChild(coin, 1);
        }
    }
    // The "or" between the two buttons keeps to the gap between them; the
    // buttons step apart for a word that would not read shrunk to the gap
    // (TAMIL's அல்லது).
    {
        // Width 0 lifts the 500 unit box, so that the content size measured next is the word's own
        // width.
        orText->setDimensions(0.f, orText->getDimensions().height);
        const float needed = orText->getContentSize().width + 2.f * kOrGap;
        const float gap = coins->getBoundingBox().getMinX() - video->getBoundingBox().getMaxX();
        // Each button moves by half of what is missing, which keeps the middle at 384, where the
        // word stands. A word 48 wide needs 48 + 2 * 6 = 60; with a gap of 40 the buttons move 10
        // each and the gap becomes 60.
        if (gap < needed) {
            video->setPositionX(video->getPositionX() - 0.5f * (needed - gap));
            coins->setPositionX(coins->getPositionX() + 0.5f * (needed - gap));
        }
    }
    // Measures the gap anew, since the buttons may just have moved; in the example above the word
    // gets 60 - 12 = 48 and keeps its size.
    fitLabelToWidth(orText, coins->getBoundingBox().getMinX() - video->getBoundingBox().getMaxX() - 2.f * kOrGap);
    Label* decline = systemLabel(tr("OptNoThanks"), 20.f, Size(0.f, 48.f));
    // The underline is a row of underscores, its length chosen by language to suit the translated
    // text: 8 for ENGLISH, 12 for KANNADA and TELUGU, 13 for the rest.
    int underscores = 13;
    if (me_Language == "ENGLISH") underscores = 8;
    if (me_Language == "KANNADA" || me_Language == "TELUGU") underscores = 12;
    Label* underline = systemLabel(std::string(static_cast<std::size_t>(underscores), '_'), 30.f, Size(300.f, 48.f));
    underline->setName("Underline");
    underline->setPosition(Vec2(decline->getContentSize().width / 2.f, decline->getContentSize().height / 2.f));
    decline->addChild(underline, 1);
    MenuItemLabel* link = MenuItemLabel::create(decline, [this](Ref* s) { OnButtonPressed(s); });
    link->setName("DeclineLink");
    link->setPosition(at(384.f, 450.f + off));
    link->setTag(1);
    // Kept in a member because OnVideoAdsFailed has to enable the menu again.
    m_pMenu = Menu::create(link, video, coins, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);

    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

ZD_SkipPopUp::~ZD_SkipPopUp() = default;

CMenuItemImage* ZD_SkipPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small(), callback);
}

void ZD_SkipPopUp::OnButtonPressed(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (item != nullptr && item->getTag() == 1) answer("Close", true);
}

void ZD_SkipPopUp::onCoinButtonPressed() {
    if (m_bCoinPressed || hasAnswered()) return;
    // Set before the balance is looked at and not cleared again, so a second press can neither
    // charge twice nor answer twice.
    m_bCoinPressed = true;
    PlayerController* wallet = PlayerController::sharedController();
    // A balance equal to the price is enough. With a price of 50, 49 coins answer
    // "NotEnoughZandri" and leave the charge at 0, while 50 coins go on to the skip.
    if (wallet->getCoinCount() < m_iPrice) {
        answer("NotEnoughZandri");
        return;
    }
    // Must precede answer("Skip"), so that whoever handles the answer already finds the price in
    // charge() and not 0.
    m_iCharge = m_iPrice;
    doCoinAddUpAnimation(Vec2(521.5f, 530.f + m_fOffset), -m_iPrice);
    bridge()->PostFirBaseAnalyticsEvents("ZandriSpent", "", "", "Source", "WordHuntQuest", "", "", "", 0, "Zandri",
                                         m_iPrice, "", 0, "", 0, "", 0, m_iPrice, true);
    answer("Skip");
}

void ZD_SkipPopUp::OnWatchVideoButtonPressed() {
    if (hasAnswered()) return;
    // Keeps the popup from being removable while the video is awaited; both result handlers set it
    // back to true.
    me_bIsPopUpCanRemove = false;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnSkipPopUp", 0);
    requestVideo();
}

// Leaves m_iCharge alone, so a skip earned by video costs 0.
void ZD_SkipPopUp::OnVideoAdsSucceed() {
    // Only the answer to this popup's own request skips the puzzle.
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    me_bIsPopUpCanRemove = true;
    answer("Skip");
}

// Gives no answer: the popup stays open with its menu enabled, and the player can try the video
// again, pay or decline.
void ZD_SkipPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    me_bIsPopUpCanRemove = true;
    m_pMenu->setEnabled(true);
}

void ZD_SkipPopUp::RemovePopUp() { answer("Close"); }

// The frame lies below the lifted content, whose lowest item, the decline link, is at 450 + 64 =
// 514.
void ZD_SkipPopUp::setNativeAdsVisible(bool visible) {
    if (visible) {
        showNativeAd(NativeAdFrame{2, Vec2(384.f, 270.f), Size(600.f, 228.f), Size(600.f, 228.f), 0});
    } else {
        hideNativeAd();
    }
}

void ZD_SkipPopUp::doCoinAddUpAnimation(const Vec2& point, int amount) {
    CoinAddUpStyle style;
    style.plainNumber = true;
    style.direction = -1.f;
    style.shadow = true;
    style.afterFade = [this]() { RemovePopUp(); };
    coinAddUp(point, amount, style);
}

void ZD_SkipPopUp::OnUpdateFrame(float /*dt*/) {
    if (!m_bAnimationPending) return;
    m_bAnimationPending = false;
    doCoinAddUpAnimation(Vec2(384.f, 208.5f + m_fOffset), m_iPendingAmount);
}
