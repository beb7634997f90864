#include "popups/InviteOfferPopUp.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/widgets/DrawNode.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// The invite picture pair: a clear frame carrying the visible picture,
// `drop` points lower when pressed.
Sprite* inviteFace(float drop) {
    Sprite* frame = Sprite::create("CH_Overbutton_2.png");
    if (frame == nullptr) return Sprite::create();
    frame->setOpacity(0);
    if (Sprite* face = Sprite::create("CH_Overbutton_2.png")) {
        const Size s = frame->getContentSize();
        face->setPosition(Vec2(s.width / 2.f, s.height / 2.f - drop));
        frame->addChild(face);
    }
    return frame;
}

}  // namespace

const Color3B InviteOfferPopUp::kCoral(255, 112, 88);
const Color3B InviteOfferPopUp::kCoralInk(191, 63, 41);

namespace {
// The invite caption's size, and the share of it the caption may step down
// to on one line.
constexpr float kInviteCaptionSize = 40.f;
constexpr float kOneLineAtLeast = 0.75f;
// Where the invite mark starts on the button's face.
constexpr float kMarkLeft = 16.f;
}  // namespace

InviteOfferPopUp::InviteOfferPopUp(const std::function<void()>& closeCallback, const char* className)
    : EconomyPopUp(closeCallback, className) {
    setName(className);
    me_bIsPopUpCanRemove = true;
}

CMenuItemImage* InviteOfferPopUp::makeInviteButton(float x, float y) {
    CMenuItemImage* button =
        CMenuItemImage::create(inviteFace(0.f), inviteFace(5.f), [this](Ref*) { InvitefrndsButtonPressed(); },
                               Vec2(0.f, -5.f));
    button->setName("InviteButton");
    button->setPosition(at(x, y));
    button->setScale(0.8f);
    const Size s = button->getContentSize();
    if (Sprite* mark = Sprite::create("fb.png")) {
        mark->setAnchorPoint(Vec2(0.5f, 0.f));
        // The mark stands near the face's left end, which leaves the long
        // scripts' two lines the room they need between it and the rim.
        mark->setPosition(Vec2(mark->getContentSize().width / 2.f + kMarkLeft, 26.f));
        button->addCustomChild(mark, 1);
        Label* text = systemLabel(tr("Invitefriends"), kInviteCaptionSize);
        // Centred in what the mark leaves free when the words are long.
        const float left = kMarkLeft + mark->getContentSize().width + 8.f;
        const bool crowded = text->getContentSize().width / 2.f > s.width / 2.f - std::max(left, kButtonRimMargin);
        text->setPosition(Vec2(crowded ? (left + s.width - kButtonRimMargin) / 2.f : s.width / 2.f, s.height / 2.f));
        // A caption on two lines crosses the button's gloss: an edge of the
        // button's deep green keeps it reading there.
        edgeInShadeOf(text, Color3B(29, 111, 54));
        button->addCustomChild(text, 2);
        fitLabelToParent(text, kButtonRimMargin, true);
        if (text->getSystemFontSize() < kOneLineAtLeast * kInviteCaptionSize) {
            // Too long for one line at a size that reads (TAMIL's, MALAYALAM's
            // and TELUGU's "invite friends"): two lines in the room right of
            // the mark.
            text->setSystemFontSize(kInviteCaptionSize);
            text->setPosition(Vec2((left + s.width - kButtonRimMargin) / 2.f, s.height / 2.f));
            text->setDimensions(s.width - kButtonRimMargin - left, s.height - 12.f);
            text->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
            text->setOverflow(Label::Overflow::SHRINK);
        }
    }
    return button;
}

MenuItem* InviteOfferPopUp::makeTextButton(const std::string& tag, float x, float y, int buttonTag,
                                           const Color3B& colour) {
    // Unbounded: the tall scripts need more than the Latin line height.
    Label* label = systemLabel(tr(tag), 40.f);
    label->setColor(colour);
    MenuItemLabel* item = MenuItemLabel::create(label, [this](Ref* s) { OnButtonPressed(s); });
    item->setName(tag + "Button");
    item->setPosition(at(x, y));
    item->setTag(buttonTag);
    return item;
}

Label* InviteOfferPopUp::addText(const std::string& text, float size, float width, float x, float y, int z,
                                 bool bold, const Color3B& colour) {
    // A wrapped line gets the height up to its neighbour and a smaller font
    // when its words need more, so stacked lines never run into each other.
    Label* label = systemLabel(text, size, Size(width, width > 0.f ? kLineHeight : 0.f));
    if (bold) label->enableBold();
    label->setColor(colour);
    label->setPosition(at(x, y));
    addChild(label, z);
    if (width > 0.f) fitLabelToParent(label);
    return label;
}

void InviteOfferPopUp::DrawCircle(int, const Vec2& centre, float radius, const Color4F& colour) {
    DrawNode* disc = DrawNode::create();
    disc->setName("HintDisc");
    disc->drawDot(centre, radius, colour);
    addChild(disc, 1);
}

void InviteOfferPopUp::InvitefrndsButtonPressed() {
    clickSound();
    beforeInvite();
    if (bridge()->isNetworkAvailable()) {
        if (FacebookCustomInterface::getInstance()->_customisLoggedin()) {
            bridge()->showFBInviteDialog();
            afterInviteDialog();
        } else {
            bridge()->ShowloginPopUp(1);
        }
    } else {
        bridge()->ShowToastMessage(tr("CheckingInternet"));
    }
}
