/*
 * Builds the quiz's welcome card: a black body, a title, a captioned picture, two rule lines and
 * an "Okay" button. The constructor lays everything out, and a tap on the button goes through
 * OnButtonPressed to answer("Close"). One offset, m_fOffsetY, spreads the layout by raising the
 * texts and lowering the button.
 */
#include "games/quiz/QZ_WelcomePopUp.h"

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "games/quiz/QZ_Common.h"

using namespace engine;

QZ_WelcomePopUp::QZ_WelcomePopUp(const std::function<void()>& closeCallback)
    : FlowPopUp(closeCallback, "QZ_WelcomePopUp") {
    setName("QZ_WelcomePopUp");
    me_bIsPopUpCanRemove = false;
    Sprite* body = quiz::picture("Popupbg.png");
    body->setColor(Color3B::BLACK);
    body->setScaleY(1.082f);
    body->setPosition(at(384.f, 512.f));
    addChild(body, 0);
    // Taken after the scale and position are set, since the bounding box includes both; an earlier
    // reading would not match the body on screen.
    m_PopUpContentRect = body->getBoundingBox();
    Label* title = addText(tr("Welcome"), 35.f, Size(0.f, 200.f), 384.f, 840.f + m_fOffsetY);
    title->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    Sprite* picture = addSprite("GameTitle5.png", 384.f, 670.f + m_fOffsetY, 1);
    // Without the picture its caption is left out too, because placeCaptionUnder needs the picture
    // to place it.
    if (picture != nullptr) {
        picture->setName("WelcomePicture");
        picture->setScale(0.8f);
        Label* name = systemLabel(tr("Quiz"), 35.f, Size(500.f, 200.f));
        name->setName("WelcomeGameName");
        edgeLightText(name, 90, 60, 45);
        addChild(name, 1);
        placeCaptionUnder(name, picture, 500.f);
    }
    Label* line = systemLabel("__________________________", 25.f);
    line->setPosition(at(384.f, 537.f + m_fOffsetY));
    addChild(line, 1);
    addText(tr("Rules"), 40.f, Size(520.f, 310.f), 384.f, 490.f + m_fOffsetY);
    onRules();
    addText(tr("LetsStartwithChallenge"), 35.f, Size(520.f, 300.f), 384.f, 225.f + m_fOffsetY);
    CMenuItemImage* okay = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
    okay->setName("OkayButton");
    okay->setTag(1);
    // The offset is subtracted here but added for the texts: with 32 the button goes from 190 down
    // to 158, while the closing line goes from 225 up to 257.
    okay->setPosition(at(384.f, 190.f - m_fOffsetY));
    const Size s = okay->getContentSize();
    Label* caption = systemLabel(tr("Okay"), 50.f, Size(s.width, 150.f));
    // The caption sits inside the button, so its position is counted from the button's own corner
    // and not through at().
    caption->setPosition(Vec2(s.width * 0.5f, s.height * 0.5f + 5.f));
    okay->addCustomChild(caption, 2);
    Menu* menu = Menu::create(okay, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

QZ_WelcomePopUp::~QZ_WelcomePopUp() { removeAllChildrenWithCleanup(true); }

void QZ_WelcomePopUp::onRules() {
    const float size = me_Language == "TAMIL" ? 25.f : 27.f;
    for (const auto& rule : {std::make_pair("QZ_Rule1", 415.f), std::make_pair("QZ_Rule2", 315.f)}) {
        Label* text = systemLabel(tr(rule.first), size, Size(500.f, 200.f), false);
        text->setPosition(at(384.f, rule.second + m_fOffsetY));
        addChild(text, 1);
    }
}

CMenuItemImage* QZ_WelcomePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(Color3B(0, 144, 65)), callback);
}

void QZ_WelcomePopUp::OnButtonPressed(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    // The tag must match the one the constructor gives the button; any other sender leaves the
    // card open.
    if (node == nullptr || node->getTag() != 1) return;
    answer("Close");
}
