/*
 * Asks for a rating in two steps on one popup, reusing the same message label and menu. A yes to
 * the first question hides the first two buttons and adds new ones, with the stored
 * "ON_YES_SECOND_STAGE" flag choosing between a two-button and a three-button second step. The
 * answer buttons end in answer(), which locks the prompt, stores a flag if there is one, posts the
 * event and reports "Close". ShowStage1PopUp has to run first, since it creates the label, menu
 * and buttons that the later steps change.
 */
#include "popups/ZD_ReviewPopUp.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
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

void postRateEvent(const char* word) {
    bridge()->PostFirBaseAnalyticsEvents("Rateus", "Ratepopup", word, "", "", "", "", "", 0, "", 0, "", 0, "", 0, "", 0,
                                         0, false);
}

// Returns a sprite even when the picture is missing, so callers can use it without a null check.
// stripeY is a share of the picture's height: 0.54 on a picture 100 high puts the stripe's centre
// at 54.
Sprite* face(const char* picture, float stripeY) {
    Sprite* base = Sprite::create(picture);
    if (base == nullptr) base = Sprite::create();
    base->setColor(Color3B(0, 144, 65));
    if (Sprite* stripe = Sprite::create("RedCollor.png")) {
        stripe->setColor(Color3B(0, 154, 65));
        stripe->setPosition(Vec2(0.5f * base->getContentSize().width, stripeY * base->getContentSize().height));
        base->addChild(stripe);
    }
    return base;
}

}  // namespace

ZD_ReviewPopUp::ZD_ReviewPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "ZD_ReviewPopUp") {
    setName("ZD_ReviewPopUp");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    m_pBackdrop = addSprite("particle.png", 384.f, 512.f, 0);
    if (m_pBackdrop != nullptr) {
        m_pBackdrop->setName("Backdrop");
        m_pBackdrop->setColor(Color3B::BLACK);
        m_pBackdrop->setScale(8.59f, 3.90625f);
    }
    ShowStage1PopUp();
}

ZD_ReviewPopUp::~ZD_ReviewPopUp() { removeAllChildrenWithCleanup(true); }

CMenuItemImage* ZD_ReviewPopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* pressed = face("RedButton3_P.png", 0.44f);
    // Replaces the base colour set by face() with the stripe's own green, so the pressed button
    // looks lighter. Its stripe also sits lower, at 0.44 instead of 0.54.
    pressed->setColor(Color3B(0, 154, 65));
    return CMenuItemImage::create(face("RedButton3_N.png", 0.54f), pressed, callback, Vec2(0.f, -10.f));
}

// Wraps a member function as the button's callback and adds the button to m_pMenu, which must
// already exist.
CMenuItemImage* ZD_ReviewPopUp::addButton(const char* name, const char* tag, float x, float y, const Size& box,
                                          int buttonTag, void (ZD_ReviewPopUp::*handler)(Ref*)) {
    CMenuItemImage* b = getButtonMadeSmall([this, handler](Ref* s) { (this->*handler)(s); });
    b->setName(name);
    b->setTag(buttonTag);
    b->setPosition(at(x, y));
    const Size s = b->getContentSize();
    // The caption stays on its button: a long one shrinks.
    const float width = box.width > 0.f ? std::min(box.width, s.width - 16.f) : s.width - 16.f;
    // On a button 230 wide, a box of 200 stays 200 and Size::ZERO gives 230 - 16 = 214. On one 190
    // wide, a box of 200 is cut to 174. The height comes from the button.
    Label* caption = systemLabel(tr(tag), 35.f, Size(width, s.height - 8.f));
    caption->setOverflow(Label::Overflow::SHRINK);
    caption->setColor(Color3B::WHITE);
    caption->setPosition(Vec2(0.5f * s.width, 0.5f * s.height + 5.f));
    b->addCustomChild(caption, 2);
    m_pMenu->addChild(b);
    return b;
}

void ZD_ReviewPopUp::ShowStage1PopUp() {
    m_pMessage = systemLabel(tr("ReviewRequest1"), 40.f, Size(520.f, 150.f));
    m_pMessage->setName("Message");
    m_pMessage->setOverflow(Label::Overflow::SHRINK);
    m_pMessage->setColor(Color3B::WHITE);
    m_pMessage->setPosition(at(384.f, 570.f));
    addChild(m_pMessage, 1);
    // Created before the buttons, because addButton puts them into this menu.
    m_pMenu = Menu::create();
    m_pMenu->setName("ReviewMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);
    m_pNotReally = addButton("NotReallyButton", "NotReally", 246.5f, 450.f, Size(200.f, 200.f), 1,
                             &ZD_ReviewPopUp::OnNotReallyBtnPressed);
    m_pYes = addButton("YesButton", "Yes", 521.5f, 450.f, Size(200.f, 300.f), 0, &ZD_ReviewPopUp::OnYesButtonPressed);
}

void ZD_ReviewPopUp::OnYesButtonPressed(Ref*) {
    // The visibility of m_pNotReally marks the first step: once it is hidden, a further call would
    // add the second set of buttons again.
    if (m_bIsButtonPressed || !m_pNotReally->isVisible()) return;
    if (store()->getBoolForKey("ON_YES_SECOND_STAGE", false)) {
        ShowStage2PopUp();
        return;
    }
    m_pMessage->setString(tr("ReviewRequest2"));
    // The first buttons are hidden rather than removed: this handler runs from the Yes button
    // itself, and the guard above still reads m_pNotReally.
    m_pNotReally->setVisible(false);
    m_pYes->setVisible(false);
    addButton("ThanksButton", "Thanks", 246.5f, 450.f, Size::ZERO, 1, &ZD_ReviewPopUp::onNoFromSecondStage);
    addButton("RateButton", "Yes", 521.5f, 450.f, Size(200.f, 300.f), 0,
              &ZD_ReviewPopUp::onSecondStageYesButtonPressed);
}

void ZD_ReviewPopUp::ShowStage2PopUp() {
    // The backdrop grows by 1.4 in height (3.90625 to 5.46875) to hold a third button. The message
    // moves up from 570 to 600 and the upper buttons sit at 510 instead of 450, which leaves 400
    // for the extra one.
    if (m_pBackdrop != nullptr) m_pBackdrop->setScale(8.59f, 5.46875f);
    m_pNotReally->setVisible(false);
    m_pYes->setVisible(false);
    m_pMessage->setString(tr("ReviewRequest2"));
    m_pMessage->setPosition(at(384.f, 600.f));
    // "Rated" says the player chose to rate: it is posted by the store
    // button, never by showing the question.
    addButton("ThanksButton", "Thanks", 246.5f, 510.f, Size::ZERO, 1, &ZD_ReviewPopUp::onNothanksFromLastPopup);
    addButton("RateButton", "Yes", 521.5f, 510.f, Size(200.f, 300.f), 0, &ZD_ReviewPopUp::OnLinkButtonPressed);
    addButton("RatedAlreadyButton", "RatedAlready", 384.f, 400.f, Size(200.f, 300.f), 1,
              &ZD_ReviewPopUp::onDontRemindPopup);
}

void ZD_ReviewPopUp::answer(bool sound, bool restartClock, const char* flag, const char* word, bool storePage) {
    // One answer per prompt, the store buttons included: a second tap while
    // the prompt slides out would count and open the store twice.
    if (m_bIsButtonPressed) return;
    m_bIsButtonPressed = true;
    if (sound) clickSound();
    if (restartClock) AdsPrioritywrapper::getInstance()->reInitializeAllParameters();
    // A null flag stores nothing. A given one is flushed before the store page opens, so it is
    // already written when the player leaves the app.
    if (flag != nullptr) {
        store()->setBoolForKey(flag, true);
        store()->flush();
    }
    postRateEvent(word);
    if (storePage) bridge()->OpenInStore();
    reportWithoutClosing("Close");
}

void ZD_ReviewPopUp::OnNotReallyBtnPressed(Ref*) {
    // A refusal is stored only if the player had accepted in an earlier prompt; otherwise just the
    // event is posted.
    const bool saidYesBefore = store()->getBoolForKey("ON_YES_SECOND_STAGE", false);
    answer(true, true, saidYesBefore ? "ON_NOTREALLY_SECOND_STAGE" : nullptr, "NotReally", false);
}
void ZD_ReviewPopUp::onNoFromSecondStage(Ref*) { answer(false, true, "ON_NO_SECOND_STAGE", "No", false); }
// The flag written here is the one OnYesButtonPressed reads, so after this answer a later prompt
// takes the three-button path.
void ZD_ReviewPopUp::onSecondStageYesButtonPressed(Ref*) { answer(false, false, "ON_YES_SECOND_STAGE", "Rated", true); }
void ZD_ReviewPopUp::onNothanksFromLastPopup(Ref*) { answer(true, true, "ONNO_THANKS_FROM_LAST", "NoThanks", false); }
void ZD_ReviewPopUp::OnLinkButtonPressed(Ref*) { answer(false, false, "ONNO_THANKS_FROM_LAST", "Rated", true); }
void ZD_ReviewPopUp::onDontRemindPopup(Ref*) { answer(true, true, "DONT_REMIND_REVIEW", "DontRemind", false); }

// Handles a sender by its tag instead of by a dedicated handler. Tag 1 locks the popup and reports
// "Close"; another tag or a sender that is not a Node reports "None". The buttons made by
// addButton call their own handlers and do not come through here.
void ZD_ReviewPopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node != nullptr && node->getTag() == 1) {
        clickSound();
        AdsPrioritywrapper::getInstance()->reInitializeAllParameters();
        m_bIsButtonPressed = true;
        m_ResultName = "Close";
    } else {
        m_ResultName = "None";
    }
    reportWithoutClosing(m_ResultName);
}
