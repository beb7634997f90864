/*
 * Shows a notice for a hub tile and makes sure it ends once. The constructor builds the panel, the
 * title, the notice and the button, then starts a one-shot timer. The button ends in
 * OnOkButtonPressed and the timer in closePopup; both test and set m_bIsButtonPressed, so the
 * first to arrive wins and the other returns at once. Each passes its result on through
 * reportWithoutClosing.
 */
#include "popups/ComingSoon.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"

using namespace engine;

namespace {
const Color3B kGreen(49, 170, 84);
const Color3B kInk(19, 33, 85);
}  // namespace

// The range test comes before the table is indexed: 20 gives entry 0, "HISTORY", 27 gives entry 7,
// "MATH", and 19 or 28 gives the empty string. A new title needs the upper bound raised with it.
const char* ComingSoon::titleTag(int tileType) {
    static const char* const kTitles[] = {"HISTORY", "COMPETITIVE EXAMS", "GENERAL KNOWLEDGE", "MOVIES",
                                          "CRICKET", "LITERATURE",        "CURRENT AFFAIRS",   "MATH"};
    return tileType >= 20 && tileType <= 27 ? kTitles[tileType - 20] : "";
}

ComingSoon::ComingSoon(const std::function<void()>& closeCallback, int tileType)
    : EconomyPopUp(closeCallback, "ComingSoon"), m_iTileType(tileType) {
    setName("ComingSoon");
    m_bIsButtonPressed = false;
    PlayerController::sharedController()->sendDummyPopupCounter("show");

    m_pBackground = addSprite("CommonPopUpBG.png", 384.f, 512.f, 0);
    // Without the picture an empty sprite takes its place, because everything below is attached to
    // m_pBackground.
    if (m_pBackground == nullptr) {
        m_pBackground = Sprite::create();
        m_pBackground->setPosition(at(384.f, 512.f));
        addChild(m_pBackground, 0);
    }
    m_pBackground->setScale(0.7f);
    // Taken after setScale, so the rectangle covers the panel as drawn at 0.7. The content size on
    // the next line is unscaled, which is what the children's positions need.
    m_PopUpContentRect = m_pBackground->getBoundingBox();
    const Size bg = m_pBackground->getContentSize();
    const std::string tag = titleTag(tileType);
    Label* title = systemLabel(tag.empty() ? std::string() : tr(tag), 60.f, Size(0.8f * bg.width, 0.2f * bg.height));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setColor(kInk);
    title->setPosition(Vec2(0.5f * bg.width, 0.86f * bg.height));
    m_pBackground->addChild(title, 2);
    Label* notice = systemLabel(tr("Coming soon"), 80.f, Size(0.9f * bg.width, 0.4f * bg.height));
    notice->setName("Notice");
    notice->setOverflow(Label::Overflow::SHRINK);
    notice->setColor(kInk);
    notice->setPosition(Vec2(0.5f * bg.width, 0.5f * bg.height));
    m_pBackground->addChild(notice, 2);

    m_pBackButton = makeButton(ButtonStyle::small().withTint(kGreen).withOffset(-10.f),
                               [this](Ref* s) { OnOkButtonPressed(s); });
    m_pBackButton->setName("BackButton");
    // OnOkButtonPressed recognises the button by this tag; 2 is the value that also sends the
    // "back" and "hide" counters.
    m_pBackButton->setTag(2);
    m_pBackButton->setPosition(at(380.f, 260.f));
    const Size s = m_pBackButton->getContentSize();
    Label* caption = systemLabel(tr("Back"), 30.f, Size(s.width - 16.f, s.height - 8.f));
    caption->setOverflow(Label::Overflow::SHRINK);
    caption->setColor(Color3B::WHITE);
    caption->setPosition(Vec2(0.5f * s.width, 0.5f * s.height));
    m_pBackButton->addCustomChild(caption, 2);
    Menu* menu = Menu::create(m_pBackButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
    scheduleOnce([this](float dt) { closePopup(dt); }, kAutoClose, "ComingSoonClose");
}

// The timer's callback captures this, so it must not outlive the popup.
ComingSoon::~ComingSoon() { unschedule("ComingSoonClose"); }

// A sender that is no node counts as tag 0. Tags other than 1 and 2 report "None" and leave the
// flag clear, so a later press or the timer can still close the popup.
void ComingSoon::OnOkButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    m_ResultName = "None";
    if (tag == 1 || tag == 2) {
        clickSound();
        m_ResultName = "Close";
        m_bIsButtonPressed = true;
        // The timer has nothing left to do.
        unschedule("ComingSoonClose");
        if (tag == 2) {
            PlayerController::sharedController()->sendDummyPopupButtonCounter("back");
            PlayerController::sharedController()->sendDummyPopupCounter("hide");
        }
    }
    reportWithoutClosing(m_ResultName);
}

void ComingSoon::closePopup(float) {
    if (m_bIsButtonPressed) return;
    clickSound();
    m_bIsButtonPressed = true;
    m_ResultName = "Close";
    PlayerController::sharedController()->sendDummyPopupCounter("auto_hide");
    reportWithoutClosing(m_ResultName);
}
