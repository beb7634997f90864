/*
 * Lays out the welcome popup once, in its constructor, and reports the player's press through the
 * close callback. Text goes through addText, which translates it, fits it to a box and adds the
 * common lift; onRules picks sizes and heights by language. While the popup exists it holds a
 * shared flag that blocks removal by the back key, and the destructor gives it back.
 * OnButtonPressed stores a result name before it calls the callback, so the receiver can read it.
 */
#include "games/snakes/Snake_TutorialPopUp.h"

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"

using engine::Size;
using engine::Vec2;

namespace {
// The whole layout sits this much above the backdrop's centre line.
constexpr float kLift = 32.f;
}  // namespace

Snake_TutorialPopUp::Snake_TutorialPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Snake_TutorialPopUp") {
    setName("Snake_TutorialPopUp");
    m_bIsButtonPressed = false;
    m_PopUpCentre = Vec2(384.f, 512.f);
    // Read the rules first: the back key does not take this popup away.
    me_bIsPopUpCanRemove = false;

    if (engine::Sprite* backdrop = addSprite("Popupbg.png", 384.f, 512.f)) {
        backdrop->setName("Body");
        backdrop->setColor(engine::Color3B::BLACK);
        backdrop->setScaleY(1.082f);
        // Taken after the vertical stretch, so the content rectangle covers the backdrop as it is
        // seen.
        m_PopUpContentRect = backdrop->getBoundingBox();
    }
    engine::Label* welcome = addText("Welcome", 35.f, Size(520.f, 60.f), 872.f, true);
    welcome->setName("SnakeTutorialWelcome");

    // The title is made only when the picture loads, because its place is worked out from the
    // picture.
    if (engine::Sprite* art = addSprite("GameTitle4.png", 384.f, 700.f + kLift, 1)) {
        art->setName("SnakeTutorialTitleArt");
        art->setScale(0.75f);
        engine::Label* title = systemLabel(tr("Snake&Ladder"), me_Language == "MALAYALAM" ? 28.f : 35.f);
        title->setName("SnakeTutorialTitle");
        title->setColor(engine::Color3B::WHITE);
        // An edge of the picture's dark green keeps the name whole over the
        // popup's ground.
        edgeLightText(title, 30, 60, 32);
        addChild(title, 2);
        placeCaptionUnder(title, art, 520.f);
    }
    engine::Label* line = systemLabel(std::string(26, '_'), 25.f);
    line->setPosition(at(384.f, 569.f + kLift));
    addChild(line, 2);
    addText("Rules", 40.f, Size(520.f, 56.f), 514.f, true)->setName("SnakeTutorialRules");
    onRules();
    // Tamil's third rule is lower and taller: centred on 322 with a height of 60 it reaches down
    // to 292. An invitation 70 high at 267 would reach up to 302 and overlap it; at 247 it stops
    // at 282.
    const float invitation = me_Language == "TAMIL" ? 247.f : 267.f;
    addText("LetsPlayVsComp", 40.f, Size(520.f, 70.f), invitation, true)->setName("SnakeTutorialInvitation");

    CMenuItemImage* okay = getButtonMadeSmall([this](engine::Ref* sender) { OnButtonPressed(sender); });
    okay->setName("SnakeTutorialOkay");
    // OnButtonPressed tells buttons apart by this tag; 1 gives the result "Close".
    okay->setTag(1);
    okay->setPosition(at(384.f, 158.f + kLift));
    const Size button = okay->getContentSize();
    engine::Label* caption = systemLabel(tr("Okay"), 50.f, Size(button.width - 20.f, button.height - 10.f));
    caption->setOverflow(engine::Label::Overflow::SHRINK);
    caption->setColor(engine::Color3B::WHITE);
    // The caption is a child of the button, so its position is in the button's own space: half the
    // width and half the height is the middle.
    caption->setPosition(Vec2(button.width / 2.f, button.height / 2.f));
    okay->addCustomChild(caption, 2);
    auto* menu = engine::Menu::create(okay, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

Snake_TutorialPopUp::~Snake_TutorialPopUp() {
    breadcrumb("Snake_TutorialPopUp", "Destructor");
    // The hold on the back key was this popup's own; the next popup starts
    // from the usual rule.
    me_bIsPopUpCanRemove = true;
    removeAllChildren();
}

// Callers pass heights without the lift: 514 for the rules heading is placed at 546. The label is
// returned so that the caller can name it.
engine::Label* Snake_TutorialPopUp::addText(const std::string& tag, float size, const Size& box, float y,
                                            bool centred) {
    engine::Label* label = systemLabel(tr(tag), size, box, centred);
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(at(384.f, y + kLift));
    addChild(label, 2);
    return label;
}

// Starts from default sizes and overrides them by language, so a language named nowhere gets 27,
// 30 and 28. Telugu, for example, gets 27 at 454, 25 at 404 and 25 at 352; Hindi changes only the
// first size, to 25.
void Snake_TutorialPopUp::onRules() {
    // The longer scripts take a smaller size, and Tamil more room below.
    const std::string& language = me_Language;
    const bool tamil = language == "TAMIL";
    float size1 = tamil ? 25.f : 27.f;
    if (language == "KANNADA" || language == "HINDI") size1 = 25.f;
    float size2 = 30.f;
    float y2 = 404.f;
    if (language == "TELUGU" || language == "KANNADA" || tamil) size2 = 25.f;
    if (tamil) y2 = 384.f;
    float size3 = 28.f;
    float y3 = 354.f;
    if (tamil) {
        size3 = 25.f;
        y3 = 322.f;
    } else if (language == "KANNADA" || language == "MALAYALAM" || language == "TELUGU") {
        size3 = 25.f;
        y3 = 352.f;
    }
    addText("SnakeRule1", size1, Size(500.f, 48.f), 454.f, false)->setName("SnakeRule1");
    addText("SnakeRule2", size2, Size(500.f, 48.f), y2, false)->setName("SnakeRule2");
    addText("SnakeRule3", size3, Size(500.f, tamil ? 60.f : 48.f), y3, false)->setName("SnakeRule3");
}

// Static, so that the tutorial cards can make the same button without a popup.
CMenuItemImage* Snake_TutorialPopUp::getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withOffset(-10.f).withTint(engine::Color3B(21, 154, 65)), callback);
}

void Snake_TutorialPopUp::OnButtonPressed(engine::Ref* sender) {
    // No click here: the lobby's first sounds follow the welcome.
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is null or not a node counts as tag 0 and gives "None"; the callback is still
    // called.
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 1) {
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    } else if (tag == 2) {
        m_bIsButtonPressed = true;
        m_ResultName = "Yes";
    } else {
        m_ResultName = "None";
    }
    // Comes last, so no member is used afterwards if the callback takes the popup away.
    if (m_CloseCallback) m_CloseCallback();
}
