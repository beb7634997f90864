/*
 * Asks whether to leave a console game and hands the answer to the close callback through
 * m_ResultName. The constructor builds the panel and two buttons with answerButton(), and both
 * lead to OnButtonPressed(), which tells them apart by tag. Only a Yes passes through
 * reportQuit(), which reads the game's figures from the store. One flag, m_bBrickMenu, chooses
 * which game's names and keys are used.
 */
#include "popups/RBrick_ExitPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "popups/Brick_WelcomePopUp.h"

using namespace engine;

namespace {
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }
}  // namespace

RBrick_ExitPopUp::RBrick_ExitPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "RBrick_ExitPopUp") {
    setName("RBrick_ExitPopUp");
    me_bIsPopUpCanRemove = true;
    bridge()->PostAnalyticsFirebaseScreen("BRICKS_Quit");
    // With m_bBrickMenu set, both screen names are posted, the first one and then this one.
    if (m_bBrickMenu) bridge()->PostAnalyticsFirebaseScreen("SNAKES_Quit");
    if (Sprite* bg = addSprite("particle.png", 384, 512, 0)) {
        bg->setName("QuitPanel");
        bg->setColor(Color3B(43, 50, 69));
        bg->setScaleX(8.5f);
        bg->setScaleY(7.f);
        // Taken after the scaling, because the bounding box includes the scale: the touchable
        // panel is 8.5 by 7 times the image.
        m_PopUpContentRect = bg->getBoundingBox();
    }
    Label* title = systemLabel(tr("ExitShare"), 55.f, Size(550.f, 150.f));
    title->setName("Title");
    title->enableBold();
    title->setPosition(at(384, 680));
    title->setScaleY(me_fScaleY);
    addChild(title, 1);
    Label* message = systemLabel(tr("ExitNotification"), 45.f, Size(400.f, 150.f));
    message->setName("Message");
    message->setOverflow(Label::Overflow::SHRINK);
    message->setPosition(at(384, 532));
    message->setScaleY(me_fScaleY);
    addChild(message, 1);
    // Yes stands on the left (246.5) and No on the right (523); the tags 1 and 2 are what the
    // handler goes by, not the position.
    CMenuItemImage* no = answerButton("No", 523, 1);
    no->setName("NoButton");
    CMenuItemImage* yes = answerButton("Yes", 246.5f, 2);
    yes->setName("YesButton");
    Menu* menu = Menu::create(no, yes, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
}

// The label is sized 5 units narrower than the button and centred in it.
CMenuItemImage* RBrick_ExitPopUp::answerButton(const std::string& tag, float x, int buttonTag) {
    CMenuItemImage* button =
        Brick_WelcomePopUp::getButtonMadeSmall(Color3B(209, 192, 15), [this](Ref* s) { OnButtonPressed(s); });
    button->setTag(buttonTag);
    button->setPosition(at(x, 350));
    button->setScaleY(me_fScaleY);
    const Size size = button->getContentSize();
    Label* label = systemLabel(tr(tag), 40.f, Size(size.width - 5.f, 150.f));
    label->enableBold();
    label->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    button->addCustomChild(label, 2);
    // Must follow addCustomChild(), as the fitting works against the label's parent.
    fitLabelToParent(label);
    return button;
}

// The daily quiz's "QUITCHALLENGE" is that game's own: leaving a console
// game never touches it.
void RBrick_ExitPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    // A sender that is no node counts as tag 0 and is dropped here, before the latch, so the real
    // buttons keep working.
    if (tag != 1 && tag != 2) return;
    clickSound();
    m_bIsButtonPressed = true;
    m_ResultName = tag == 1 ? "Close" : "Yes";
    // Reported before the callback, which may end this popup.
    if (tag == 2) reportQuit();
    if (m_CloseCallback) m_CloseCallback();
}

// A set m_bBrickMenu selects the snake keys and event. Levels never stored count as 1 and a
// missing time as 0. The level reached comes from "Level" for both games, and the seconds lose
// their fraction: 59.9 is sent as 59.
void RBrick_ExitPopUp::reportQuit() const {
    const bool snake = m_bBrickMenu;
    const int start = store()->getIntegerForKey(snake ? "SNAKES_START_LEVELNUM" : "BRICK_STARTLEVELNO", 1);
    const int reached = store()->getIntegerForKey("Level", 1);
    const int seconds = static_cast<int>(store()->getFloatForKey(snake ? "RSnakeTimeConsumed" : "BrickTimeConsumed", 0.f));
    bridge()->PostFirBaseAnalyticsEvents(snake ? "Snakes_Games" : "Bricks_Games", "", "", "", "", "Result", "Quit",
                                         "StartLevelNo", start, "EndLevelNo", reached, "TimeUsed", seconds, "", 0, "",
                                         0, 0, true);
}
