/*
 * Builds the sign-in reminder's widgets, then turns presses into platform calls whose answers
 * arrive later as events. The constructor reads the signed-in state before it builds the button,
 * because both the caption and the choice between signing in and signing out depend on it. A press
 * only sends a request; the state and the caption change when the matching event comes.
 * m_bIsButtonPressed is a latch set by the two outcomes that end the popup, a successful sign-in
 * and the "don't remind" link. After that, presses of either button and late sign-in or sign-out
 * events do nothing.
 */
#include "popups/SignInPopUp.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

bool malayalam() { return me_Language == "MALAYALAM"; }

}  // namespace

SignInPopUp::SignInPopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, "SignInPopUp") {
    setName("SignInPopUp");
    bridge()->PostAnalyticsScreen("SignIn");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    m_bIsSignedIn = bridge()->isPlayServicesLoggedIn();

    addBody(Vec2(1.f, 1.f), 864.f);
    Label* title = systemLabel(tr("SignIn"), malayalam() ? 35.f : 40.f, Size(320.f, 150.f));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setPosition(at(384.f, 864.f));
    addChild(title, 1);
    // The anchor at the bottom centre makes 829 the lower edge of the mark, whatever the height of
    // the picture. The two icons further down stand on 216 in the same way.
    if (Sprite* mark = addSprite("PlayStore.png", 200.f, 829.f, 1)) mark->setAnchorPoint(Vec2(0.5f, 0.f));
    if (Sprite* band = addSprite("particle.png", 384.f, 612.f, 1)) {
        band->setColor(Color3B::BLACK);
        band->setOpacity(51);
        // Taking the tile as 64 units square, as the underline below does, this stretches it to
        // 550 by 250; the lower band comes to 550 by 100.
        band->setScale(8.59375f, 3.90625f);
    }
    Label* notice = systemLabel(tr("NewSignInNotify"), 23.f, Size(520.f, 230.f));
    notice->setName("Notice");
    notice->setOverflow(Label::Overflow::SHRINK);
    notice->setPosition(at(384.f, 612.f));
    addChild(notice, 1);

    CMenuItemImage* signIn = getButtonMade([this](Ref* s) { OnPlayServiceButtonPressed(s); });
    signIn->setName("SignInButton");
    signIn->setTag(2);
    signIn->setPosition(at(384.f, 393.f));
    const Size b = signIn->getContentSize();
    Sprite* mark = spriteOrBlank("PlayStore.png");
    // The mark's left edge is put 30 units into the button and the caption box starts at the
    // mark's width plus 40, which leaves 10 between them. A mark 60 wide covers 30 to 90 and the
    // caption starts at 100. A blank sprite of width 0 still gives a valid layout, with the
    // caption starting at 40.
    const float markWidth = mark->getContentSize().width;
    // The caption keeps clear of the store mark on the left of the button.
    const float textLeft = markWidth + 40.f;
    m_pSignInLabel = systemLabel(tr(m_bIsSignedIn ? "SignOut" : "SignIn"), malayalam() ? 30.f : 35.f,
                                 Size(b.width - textLeft - kButtonRimMargin, b.height - 10.f));
    m_pSignInLabel->setName("SignInCaption");
    m_pSignInLabel->setOverflow(Label::Overflow::SHRINK);
    m_pSignInLabel->setPosition(
        Vec2(textLeft + 0.5f * (b.width - textLeft - kButtonRimMargin), b.height / 2.f + 4.f));
    // Must follow the size and position set above, since the shift works from the label's current
    // box.
    if (malayalam()) shiftLabelForMalayalam();
    signIn->addCustomChild(m_pSignInLabel, 2);
    mark->setAnchorPoint(Vec2(0.5f, 0.f));
    mark->setPosition(Vec2(markWidth / 2.f + 30.f, 15.f));
    signIn->addCustomChild(mark, 2);

    if (Sprite* band = addSprite("particle.png", 384.f, 258.f, 1)) {
        band->setColor(Color3B::BLACK);
        band->setOpacity(51);
        band->setScale(8.59375f, 1.5625f);
    }
    if (Sprite* icon = addSprite("Achievement_Icon.png", 316.5f, 216.f, 2)) icon->setAnchorPoint(Vec2(0.5f, 0.f));
    if (Sprite* icon = addSprite("Leaderboard_Icon.png", 451.5f, 216.f, 2)) icon->setAnchorPoint(Vec2(0.5f, 0.f));

    // The link is as wide as its text in the language (within the panel).
    Label* link = systemLabel(tr("DontRemind"), 25.f);
    link->setName("DontRemindCaption");
    link->setTag(1);
    const Size tile = spriteOrBlank("T_OptTile.png")->getContentSize();
    // The link is never narrower than the tile unless the tile itself passes 500, and has 12 units
    // of air on each side of the text. With a tile of 300, a text of 200 keeps 300, a text of 400
    // gives 424, and a text of 520 would need 544 and is cut to 500.
    const float linkWidth = std::min(500.f, std::max(tile.width, link->getContentSize().width + 24.f));
    // True only when the limit of 500 has cut the width. The text then gets a fixed box to shrink
    // into; 520 wide text is fitted into 476.
    if (link->getContentSize().width + 24.f > linkWidth) {
        link->setDimensions(linkWidth - 24.f, tile.height);
        link->setOverflow(Label::Overflow::SHRINK);
    }
    auto onDontRemind = [this](Ref* s) { OnDontRemind(s); };
    CMenuItemImage* dontRemind = nullptr;
    // A wide link needs a stretched tile. The stretch is done on a child sprite inside a plain
    // node of the final size, so the button's content size is the real width and the caption and
    // underline, added to the button later, are not stretched with it.
    if (linkWidth > tile.width) {
        auto face = [&]() {
            Node* n = Node::create();
            n->setContentSize(Size(linkWidth, tile.height));
            Sprite* t = spriteOrBlank("T_OptTile.png");
            // A blank tile has width 0 and also lands in this branch, so the division needs the
            // guard.
            t->setScaleX(tile.width > 0.f ? linkWidth / tile.width : 1.f);
            t->setPosition(Vec2(linkWidth / 2.f, tile.height / 2.f));
            n->addChild(t);
            return n;
        };
        // The normal and the pressed face must be two separate nodes, because a node can have only
        // one parent; hence the two calls.
        dontRemind = CMenuItemImage::create(face(), face(), onDontRemind, Vec2(0.f, -9.f));
    } else {
        dontRemind = getMenuItemForTop("T_OptTile.png", "", onDontRemind);
    }
    dontRemind->setName("DontRemindButton");
    dontRemind->setPosition(at(384.f, 165.f));
    const Size d = dontRemind->getContentSize();
    link->setPosition(Vec2(d.width / 2.f, d.height / 2.f));
    dontRemind->addCustomChild(link, 1);
    Sprite* underline = spriteOrBlank("particle.png");
    underline->setName("Underline");
    // The content size does not include the label's own scale, so it is multiplied in. A text 320
    // wide gives the underline a horizontal scale of 5, and the vertical 1/32 makes it 2 units
    // thick.
    const float textWidth = link->getContentSize().width * link->getScaleX();
    underline->setScale(textWidth / 64.f, 1.f / 32.f);
    underline->setPosition(Vec2(d.width / 2.f, 0.1f * d.height));
    dontRemind->addCustomChild(underline, 4);

    m_pMenu = Menu::create(signIn, dontRemind, nullptr);
    m_pMenu->setName("SignInMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 1);

    // Bound to this popup: they go with it, and nobody else's listeners of
    // the same events are touched.
    listen("PlayServiceLogInSucceed", [this]() { OnPlayServiceLogInSucceed(); });
    listen("PlayServiceLogInFailed", [this]() { OnPlayServiceLogInFailed(); });
    listen("PlayServiceLogOutSucceed", [this]() { OnPlayServiceLogOutSucceed(); });
}

SignInPopUp::~SignInPopUp() { removeAllChildrenWithCleanup(true); }

CMenuItemImage* SignInPopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big().withTint(Color3B(255, 0, 0)), callback);
}

CMenuItemImage* SignInPopUp::getMenuItemForTop(const std::string& picture, const std::string&,
                                               const std::function<void(Ref*)>& callback) {
    return CMenuItemImage::create(spriteOrBlank(picture), spriteOrBlank(picture), callback, Vec2(0.f, -9.f));
}

void SignInPopUp::shiftLabelForMalayalam() {
    // Further from the store mark, its right end where it was: the box's
    // right side stays clear of the button's rim.
    m_pSignInLabel->setSystemFontSize(30.f);
    // The box is centred on its position, so moving it 10 to the right and narrowing it by 20
    // moves the left edge by 20 and leaves the right edge in place. The change is relative: each
    // further call shifts and narrows the box again.
    m_pSignInLabel->setPositionX(m_pSignInLabel->getPositionX() + 10.f);
    const Size box = m_pSignInLabel->getDimensions();
    m_pSignInLabel->setDimensions(box.width - 20.f, box.height);
}

void SignInPopUp::OnPlayServiceButtonPressed(Ref*) {
    // The latch is tested but not set here. After a failed sign-in or the "no network" toast the
    // button can therefore be pressed again.
    if (m_bIsButtonPressed) return;
    if (bridge()->isNetworkAvailable()) {
        // The button does what it says: a player signed in reads "SignOut"
        // and is signed out. The answer comes later as an event; the popup
        // waits for it.
        if (m_bIsSignedIn) {
            bridge()->PlayServicesLogOut();
        } else {
            bridge()->PlayServicesLogIn();
        }
    } else {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
    }
}

void SignInPopUp::OnPlayServiceLogInSucceed() {
    // One close: a success after "don't remind" (or a second success) finds
    // the popup already on its way out.
    if (m_bIsButtonPressed) return;
    m_pSignInLabel->setString(tr("SignOut"));
    if (malayalam() && !m_bIsSignedIn) shiftLabelForMalayalam();
    m_bIsSignedIn = true;
    // Set before reporting, so that an event or press arriving during or after the report finds
    // the latch closed.
    m_bIsButtonPressed = true;
    reportWithoutClosing("SignIn");
}

// Nothing changes on a failure: the caption still offers the sign-in and the latch is open for
// another try.
void SignInPopUp::OnPlayServiceLogInFailed() {}

// Signed out, the popup stays: its button now offers the sign-in it
// reminds of.
void SignInPopUp::OnPlayServiceLogOutSucceed() {
    // A sign-out event that comes when the popup already counts the player as signed out is
    // ignored.
    if (m_bIsButtonPressed || !m_bIsSignedIn) return;
    m_bIsSignedIn = false;
    m_pSignInLabel->setString(tr("SignIn"));
}

void SignInPopUp::OnDontRemind(Ref*) {
    if (m_bIsButtonPressed) return;
    m_bIsButtonPressed = true;
    clickSound();
    // The global serves the running game and the stored key the next start; both must change
    // together. The flush writes the choice out before the popup reports.
    me_bRemindSignIn = false;
    UserDefault::getInstance()->setBoolForKey("REMIND_SIGN_IN", false);
    UserDefault::getInstance()->flush();
    reportWithoutClosing("Close");
}

void SignInPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }
