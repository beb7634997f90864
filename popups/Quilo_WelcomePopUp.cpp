/*
 * Builds a rules card once, in its constructor, and then waits for one button. The constructor
 * places the picture, name, rules and invitation, and calls onRules() for the rules' body text.
 * The button leads to OnButtonPressed(), which stores the result word and runs the close callback
 * a single time.
 */
#include "popups/Quilo_WelcomePopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"

using namespace engine;

namespace {
const Color3B kGreen(0, 144, 65);
}  // namespace

Quilo_WelcomePopUp::Quilo_WelcomePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Quilo_WelcomePopUp") {
    setName("Quilo_WelcomePopUp");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = false;
    // The card is a tinted image. If the image can't be loaded, an empty sprite takes its place so
    // that the colouring and the bounding box below still have an object to work on.
    Sprite* body = addSprite("Popupbg.png", 384.f, 512.f, 0);
    if (body == nullptr) {
        body = Sprite::create();
        body->setPosition(at(384.f, 512.f));
        addChild(body, 0);
    }
    body->setColor(Color3B::BLACK);
    // Read only after the body is placed, since the bounding box follows the sprite's position.
    m_PopUpContentRect = body->getBoundingBox();
    Label* heading = systemLabel(tr("Welcome"), 40.f);
    heading->setName("Heading");
    heading->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f));
    heading->setPosition(at(384.f, 844.f));
    addChild(heading, 1);
    Sprite* picture = addSprite("GameTitle3.png", 384.f, 670.f, 1);
    Label* name = systemLabel(tr("Quilo"), me_Language == "TAMIL" ? 35.f : 40.f, Size(500.f, 200.f));
    name->setName("GameName");
    addChild(name, 1);
    // The name hangs under the picture when there is one; without it the name goes to a fixed
    // height, just above the drawn line at 530.
    if (picture != nullptr) {
        picture->setName("GamePicture");
        picture->setScale(0.8f);
        placeCaptionUnder(name, picture, 500.f);
    } else {
        name->setPosition(at(384.f, 545.f));
    }
    Label* line = systemLabel("__________________________", 25.f);
    line->setPosition(at(384.f, 530.f));
    addChild(line, 1);
    Label* rules = systemLabel(tr("Rules"), 40.f);
    rules->setName("RulesHeading");
    rules->setHorizontalAlignment(TextHAlignment::RIGHT);
    rules->setPosition(at(384.f, 462.f));
    addChild(rules, 1);
    onRules();
    Label* invitation = systemLabel(tr("LetsStartwithQuest"), 35.f, Size(520.f, 300.f));
    invitation->setName("Invitation");
    invitation->setOverflow(Label::Overflow::SHRINK);
    invitation->setPosition(at(384.f, 300.f));
    addChild(invitation, 1);
    m_pOkayButton = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
    m_pOkayButton->setName("OkayButton");
    m_pOkayButton->setTag(1);
    m_pOkayButton->setPosition(at(384.f, 190.f));
    // The caption is a child of the button, so its centre is worked out from the button's own
    // size: a button 200 by 80 puts it at (100, 45).
    const Size s = m_pOkayButton->getContentSize();
    Label* okay = systemLabel(tr("Okay"), 50.f, Size(s.width, 150.f));
    okay->setOverflow(Label::Overflow::SHRINK);
    okay->setPosition(Vec2(0.5f * s.width, 0.5f * s.height + 5.f));
    m_pOkayButton->addCustomChild(okay, 2);
    Menu* menu = Menu::create(m_pOkayButton, nullptr);
    // The menu sits at the origin so that the button's at() position counts from the popup's own
    // corner.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

Quilo_WelcomePopUp::~Quilo_WelcomePopUp() { removeAllChildrenWithCleanup(true); }

void Quilo_WelcomePopUp::onRules() {
    Label* rules = systemLabel(tr("Quilo_Rule"), 27.f, Size(500.f, 200.f));
    rules->setName("Rules");
    rules->setOverflow(Label::Overflow::SHRINK);
    rules->setPosition(at(384.f, 380.f));
    addChild(rules, 1);
}

// Static, so it can use no popup state; whatever the press needs must be captured in the callback.
CMenuItemImage* Quilo_WelcomePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(kGreen).withOffset(-10.f), callback);
}

void Quilo_WelcomePopUp::OnButtonPressed(Ref*) {
    if (m_bIsButtonPressed) return;
    // Set before the callback, so a second tap during closing can't run it again.
    m_bIsButtonPressed = true;
    clickSound();
    // The result is stored first because the callback may read it.
    m_ResultName = "Close";
    if (m_CloseCallback) m_CloseCallback();
}
