/*
 * Builds one layout for three ways to earn hints and routes its buttons. The base constructor
 * picks texts, pictures and conditions by offer; the big button then casts to the subclass that
 * belongs to m_eOffer, while the link and the close button share OnButtonPressed() and are told
 * apart by tag. The invite and ask offers pass through socialOffer(), which demands a network and
 * a login. The video offer is asynchronous: the press requests a video, the result event grants
 * the hint and sets a flag, and the next frame update starts the animation that ends in the
 * report.
 */
#include "popups/OutOfHintsPopUp.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "popups/InviteOfferPopUp.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

// The texts and pictures that set the three offers apart.
struct OfferLook {
    const char* kind;  // the "Type" of its events
    const char* offerTag;
    float offerSize, offerWidth, offerY;
    const char* icon;
    const char* buttonTag;
};

// The offer is used directly as an index, so the rows must keep the order of the Offer values and
// the argument must be 0 to 2. The copy returned stays valid because its pointers refer to string
// literals.
OfferLook lookOf(int offer) {
    static const OfferLook looks[3] = {
        {"InviteFriend", "InvitefrndsTogetHint", 40.f, 620.f, 560.f, "fb.png", "Invitefriends"},
        {"AskAFriend", "AskfrndForHint", 45.f, 630.f, 550.f, "fb.png", "Askfriend"},
        {"RewardedVideo", "WatchVideoTogetHint", 45.f, 630.f, 560.f, "Watch_video-new.png", "WatchVideo"},
    };
    return looks[offer];
}

// The transparent holder gives the button its size and the child inside it is what the player
// sees. Moving only the child by dy lets the pressed picture sink 5 units while the item's size
// stays the same. Without the picture an empty sprite is returned, never null.
Sprite* frame(float dy) {
    Sprite* holder = Sprite::create("CH_Overbutton_2.png");
    if (holder == nullptr) return Sprite::create();
    holder->setOpacity(0);
    if (Sprite* visible = Sprite::create("CH_Overbutton_2.png")) {
        const Size s = holder->getContentSize();
        visible->setPosition(Vec2(s.width / 2.f, s.height / 2.f + dy));
        holder->addChild(visible);
    }
    return holder;
}

}  // namespace

OutOfHintsPopUp::OutOfHintsPopUp(const std::function<void()>& closeCallback, Offer offer)
    : EconomyPopUp(closeCallback, nullptr), m_eOffer(offer) {
    me_bIsPopUpCanRemove = true;
    const OfferLook look = lookOf(static_cast<int>(offer));
    const bool video = offer == Offer::Video;
    // Replaces the vertical scale instead of multiplying it, so a node that needs a scale of its
    // own, such as the disc, sets both factors itself.
    auto stretched = [](Node* n) { n->setScaleY(me_fScaleY); };
    if (Sprite* backdrop = addSprite("particle.png", 384.f, 512.f, 0)) {
        backdrop->setScaleX(12.f);
        backdrop->setScaleY(16.f);
        backdrop->setColor(Color3B(34, 43, 54));
        m_PopUpContentRect = backdrop->getBoundingBox();
    }
    Label* title = systemLabel(m_bShowHintsPopUp ? tr("RunninglowOnHints") : tr("OutofHints"),
                               m_bShowHintsPopUp ? 55.f : 60.f, Size(650.f, 150.f));
    title->setName("Title");
    title->setPosition(at(384.f, 834.f));
    stretched(title);
    addChild(title, 1);
    if (Sprite* panel = addSprite("Qz_question.png", 384.f, 532.f, 0)) {
        panel->setScaleX(0.9f);
        panel->setScaleY(0.9f * me_fScaleY);
    }
    Sprite* badge = addSprite("Solid_circle.png", 384.f, 660.f, 2);
    if (badge != nullptr) {
        badge->setName("HintDisc");
        // Large enough that the longest unit ("സൂചനകൾ") reads on it.
        badge->setScaleX(1.4f);
        badge->setScaleY(1.4f * me_fScaleY);
        badge->setColor(Color3B(99, 110, 140));
    }
    const std::string amount = offer == Offer::Invite ? "+" + std::to_string(me_iNumberofHints) : "+1";
    Label* amountLabel = systemLabel(amount, 45.f, Size(0.f, 150.f));
    amountLabel->setName("Amount");
    amountLabel->setPosition(at(384.f, 680.f));
    stretched(amountLabel);
    addChild(amountLabel, 2);
    Label* unit = systemLabel(tr(video ? "Hints" : "Hint"), 30.f, Size(0.f, 150.f));
    unit->setName("HintUnit");
    unit->setPosition(at(384.f, 640.f));
    stretched(unit);
    addChild(unit, 2);
    if (badge != nullptr) {
        // Read after the scales are set, so the box is the disc as drawn. A me_fScaleY other than
        // 1 makes it an ellipse, and half the shorter side keeps the two texts inside it: a
        // picture 100 units square at me_fScaleY 0.9 is drawn 140 by 126, which gives a radius of
        // 63.
        const Rect disc = badge->getBoundingBox();
        fitOnDisc(Vec2(disc.getMidX(), disc.getMidY()), 0.5f * std::min(disc.size.width, disc.size.height),
                  {amountLabel, unit});
    }
    // The offer and the conditions under it are rows a fixed distance apart:
    // a text too long for its row is drawn smaller, never over the next one.
    const float firstConditionY = offer == Offer::Invite ? 495.f : 465.f;
    // The labels are stretched by me_fScaleY afterwards, so dividing by it here makes a row 60
    // units high on screen. The two invite conditions, at 495 and 435, then just touch.
    const float rowHeight = 60.f / me_fScaleY;
    // Both boxes are centred on their positions, so they meet when half the offer's height plus 30
    // equals the distance between them. With me_fScaleY 1 this gives 2 * 65 - 60 = 70 for the
    // invite, 110 for the ask and 130 for the video offer. The cap of 150 matters on smaller
    // scales: at 0.8 the video offer would get 162.5.
    const float offerHeight = std::min(150.f, (2.f * (look.offerY - firstConditionY) - 60.f) / me_fScaleY);
    Label* offerText = systemLabel(tr(look.offerTag), look.offerSize, Size(look.offerWidth, offerHeight));
    offerText->setOverflow(Label::Overflow::SHRINK);
    offerText->setColor(Color3B::BLACK);
    offerText->setPosition(at(384.f, look.offerY));
    stretched(offerText);
    addChild(offerText, 1);
    auto condition = [&](const char* tag, float width, const Color3B& colour, float y, float size) {
        Label* l = systemLabel(tr(tag), size, Size(width, rowHeight));
        l->setOverflow(Label::Overflow::SHRINK);
        l->setName(tag);
        l->setColor(colour);
        l->setPosition(at(384.f, y));
        stretched(l);
        addChild(l, 2);
    };
    if (offer == Offer::Invite) {
        condition("GethintsForEveryfriend", 610.f, Color3B::BLACK, 495.f, 35.f);
        condition("moreHintsFrndAccepts", 610.f, InviteOfferPopUp::kCoralInk, 435.f, me_Language == "TELUGU" ? 30.f : 35.f);
    } else if (offer == Offer::Ask) {
        condition("GetHintsOnceReqAccept", 600.f, Color3B::BLACK, 465.f, 35.f);
    } else {
        condition("WatchCompleteVideoForHint", 560.f, Color3B::BLACK, 465.f, 35.f);
    }
    // The casts are unchecked, so each offer value must be passed only by its own subclass. They
    // are valid here because the callback runs on a press, when the subclass is fully constructed,
    // and not while this constructor is running.
    auto* button = CMenuItemImage::create(frame(0.f), frame(-5.f), [this](Ref*) {
        if (m_eOffer == Offer::Invite) static_cast<ZD_HintsInvitePopUp*>(this)->InvitefrndsButtonPressed();
        if (m_eOffer == Offer::Ask) static_cast<ZD_AskHintsPopUp*>(this)->AskHintsButtonPressed();
        if (m_eOffer == Offer::Video) static_cast<ZD_WatchVideoPopUp*>(this)->WatchVideoButtonPressed();
    }, Vec2(0.f, -5.f));
    button->setName("OfferButton");
    button->setPosition(at(384.f, 300.f));
    button->setScaleX(0.8f);
    button->setScaleY(0.8f * me_fScaleY);
    const Size bs = button->getContentSize();
    Sprite* icon = Sprite::create(look.icon);
    if (icon != nullptr) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        // The anchor is the middle of the lower edge, so adding half the width puts the icon's
        // left edge 16 units inside the button whatever the picture's size.
        icon->setPosition(Vec2(16.f + icon->getContentSize().width / 2.f, 26.f));
        button->addCustomChild(icon, 1);
    }
    Label* buttonLabel = systemLabel(tr(look.buttonTag), 40.f, Size(0.f, 150.f));
    buttonLabel->setPosition(Vec2(bs.width / 2.f, bs.height / 2.f));
    // A long caption reaches the button's light upper half: a dark green
    // edge keeps it read.
    edgeLightText(buttonLabel, 10, 80, 30);
    button->addCustomChild(buttonLabel, 2);
    fitCaptionBesideIcon(buttonLabel, icon, 6.f, nullptr, kButtonRimMargin);
    Label* linkLabel = systemLabel(tr("BuyHints"), 40.f, Size(0.f, 48.f));
    if (video) {
        if (Sprite* underline = Sprite::create("particle.png")) {
            const Size ls = linkLabel->getContentSize();
            underline->setScaleX(ls.width / 64.f);
            underline->setScaleY(0.046875f);
            underline->setPosition(Vec2(ls.width / 2.f, 0.06f * ls.height));
            linkLabel->addChild(underline, 1);
        }
    }
    MenuItemLabel* link = MenuItemLabel::create(linkLabel, [this](Ref* s) { OnButtonPressed(s); });
    link->setName("BuyHintsLink");
    link->setPosition(at(384.f, 200.f));
    link->setScaleY(me_fScaleY);
    // Tag 2 here and tag 1 on the close button are what OnButtonPressed() decides by; changing one
    // means changing it there too.
    link->setTag(2);
    Sprite* closeNormal = Sprite::create("CH_Close_N.png");
    Sprite* closePressed = Sprite::create("CH_Close_N.png");
    // Both pictures are replaced when missing, since the tint below is set through the pointer.
    if (closeNormal == nullptr) closeNormal = Sprite::create();
    if (closePressed == nullptr) closePressed = Sprite::create();
    closePressed->setColor(Color3B(255, 112, 88));
    MenuItemSprite* close = MenuItemSprite::create(closeNormal, closePressed, [this](Ref* s) { OnButtonPressed(s); });
    close->setName("CloseButton");
    close->setPosition(at(720.f, 950.f));
    close->setScaleY(me_fScaleY);
    close->setTag(1);
    Menu* menu = Menu::create(button, link, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

// Asked anew for each event, so the name follows m_bShowHintsPopUp as it is then, while the title
// keeps the state from construction.
std::string OutOfHintsPopUp::eventName() { return m_bShowHintsPopUp ? "RunningLowOnHints" : "OutOfHints"; }

// Fills the first two name and value pairs of the event and leaves the rest blank, so that all
// three offers report in the same shape.
void OutOfHintsPopUp::postOffer(const std::string& kind, const std::string& action) {
    bridge()->PostFirBaseAnalyticsEvents(eventName(), "Type", kind, "Actions", action, "", "", "", 0, "", 0, "", 0,
                                         "", 0, "", 0, 0, false);
}

void OutOfHintsPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    const std::string kind = lookOf(static_cast<int>(m_eOffer)).kind;
    // Tag 1 reports "Close" and is logged as "Closed"; tag 2 reports "Get_Hints" and is logged as
    // "BuyMore". Either one sets the lock, so a second tap is neither logged nor reported.
    if (tag == 1 || tag == 2) {
        clickSound();
        m_ResultName = tag == 1 ? "Close" : "Get_Hints";
        postOffer(kind, tag == 1 ? "Closed" : "BuyMore");
        m_bIsButtonPressed = true;
    }
    reportWithoutClosing(m_ResultName);
}

// True only when the device is online and the player is logged in. Otherwise the player gets a
// toast or the login popup and this press ends there. The network comes first, so an offline
// player is not asked to log in.
bool OutOfHintsPopUp::socialOffer(int loginKind) {
    if (!bridge()->isNetworkAvailable()) {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
        return false;
    }
    if (FacebookCustomInterface::getInstance()->_customisLoggedin()) return true;
    bridge()->ShowloginPopUp(loginKind);
    return false;
}

void ZD_HintsInvitePopUp::InvitefrndsButtonPressed() {
    clickSound();
    // Posted before the checks, so it counts presses and not invitations sent. The popup stays
    // open and sets no lock, so the player can invite again.
    postOffer("InviteFriend", "FriendInvited");
    if (socialOffer(1)) bridge()->showFBInviteDialog();
}

void ZD_AskHintsPopUp::AskHintsButtonPressed() {
    // Counts the press even if the network or login check then stops it. The request is not made
    // here: the result "FBRequest_Hints" passes it on to whoever handles the report.
    postOffer("AskAFriend", "AskedFriend");
    if (socialOffer(2)) {
        m_ResultName = "FBRequest_Hints";
        reportWithoutClosing(m_ResultName);
    }
}

ZD_WatchVideoPopUp::ZD_WatchVideoPopUp(const std::function<void()>& closeCallback)
    : OutOfHintsPopUp(closeCallback, Offer::Video) {
    setName("ZD_WatchVideoPopUp");
    // Runs without an interval, but does nothing until a video has succeeded.
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");
    listen("VideoAdsSucceed", [this]() { OnVideoAdsSucceed(); });
    listen("VideoAdsFailed", [this]() { OnVideoAdsFailed(); });
}

void ZD_WatchVideoPopUp::WatchVideoButtonPressed() {
    if (m_bIsButtonPressed) return;
    // Cleared before the request and set again by both result handlers; a new way for a video to
    // end must set it too, or the flag stays false.
    me_bIsPopUpCanRemove = false;
    clickSound();
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "OnFreeHints", 0);
    bridge()->PostFirBaseAnalyticsEvents("GetHIntsActions", "Actions", "WatchVideo", "", "", "Hints", "1", "", 0, "",
                                         0, "", 0, "", 0, "", 0, 1, true);
    postOffer("RewardedVideo", "RewardedVideo");
    requestVideo(RewardedVideo::Reward::ofHints(1, "out_of_hint_popup"));
}

void ZD_WatchVideoPopUp::OnVideoAdsSucceed() {
    // An event that takeVideoResult() turns down has no effect here: no hint, no statistics, and
    // the removal flag stays as it was.
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Success", 0);
    bridge()->PostFirBaseAnalyticsEvents("EarnedHintsVideos", "Source", me_strLoaction, "", "", "Hints",
                                         std::to_string(me_eVideoHints), "", 0, "", 0, "", 0, "", 0, "", 0, 1, true);
    // The hint is added before "UpdateHints" goes out, so that a listener reading the count finds
    // the new one.
    PlayerController::sharedController()->addHints(1, HINT_REWARD_REWARD_VIDEO, "out_of_hint_popup");
    dispatch("UpdateHints");
    // Only a note for OnUpdateFrame(): the label is created in the next frame update and not
    // inside the event handler.
    m_bHintAddUpPending = true;
    me_bIsPopUpCanRemove = true;
}

// Nothing is reported, so the popup stays up, and as the press set no lock the player can ask for
// another video.
void ZD_WatchVideoPopUp::OnVideoAdsFailed() {
    if (!takeVideoResult()) return;
    bridge()->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0);
    me_bIsPopUpCanRemove = true;
}

void ZD_WatchVideoPopUp::OnUpdateFrame(float /*dt*/) {
    if (!m_bHintAddUpPending) return;
    // Cleared first, so one success starts one animation and therefore one report.
    m_bHintAddUpPending = false;
    doCoinAddUpAnimation(Vec2(384.f, 300.f), 1);
}

void ZD_WatchVideoPopUp::doCoinAddUpAnimation(const Vec2& p, int amount) {
    Label* label = ttfLabel(std::to_string(amount), 50.f);
    label->setName("HintAddUpLabel");
    label->setColor(Color3B::WHITE);
    label->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    // Subtracting half the width puts the right edge of the centred label at p.x + 55: for x 384
    // and a label 30 wide the centre is 424 and the edge 439, however many digits the amount has.
    const Vec2 from = at(p.x + 55.f - label->getContentSize().width / 2.f, p.y);
    label->setPosition(from);
    addChild(label, 6);
    // The popup reports after 0.5 s of rising and 0.25 s of fading, so the player sees the hint
    // arrive before the result is handled. The callback uses this, so the popup must live at least
    // that long.
    label->runAction(Sequence::create(MoveTo::create(0.5f, from + Vec2(0.f, 100.f)), FadeOut::create(0.25f),
                                      CallFunc::create([this]() { RemovePopUp(); }), RemoveSelf::create(),
                                      nullptr));
}

void ZD_WatchVideoPopUp::RemovePopUp() {
    m_ResultName = "Close";
    reportWithoutClosing(m_ResultName);
}
