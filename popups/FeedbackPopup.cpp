/*
 * Builds the form in the constructor and routes both of its buttons through OnButtonPressed, which
 * tells them apart by tag. The two edit boxes report to the popup as their delegate, and fieldOf
 * maps a box to the string that mirrors its text. Submitting checks the phone box's own text, not
 * that mirror, and a refused number keeps the form open. The constructor and destructor send a
 * matching pair of stats calls around the popup's life.
 */
#include "popups/FeedbackPopup.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/Scale9Sprite.h"
#include "popups/NewGameSelectionPopup.h"

using namespace engine;

namespace {
const Color3B kOrange(255, 135, 12);
}  // namespace

FeedbackPopup::FeedbackPopup(const std::function<void()>& closeCallback, int category)
    : EconomyPopUp(closeCallback, "FeedbackPopup"), m_iCategory(category) {
    setName("FeedbackPopup");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    // Opens the pair that the destructor closes with false. It needs m_iCategory, which the
    // initializer list has already set.
    sendStatsData(true, "new_game_feedback", getCategoryName(), false);

    m_pPanel = addNineSlicePanel("Popupbg.png", 80.f, Size(650.f, 1024.f), NewGameSelectionPopup::kPanelColour);

    // The title keeps clear of the close button on its right.
    Label* title = systemLabel(tr("Thank you for you feedback"), 40.f, Size(500.f, 70.f));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setColor(kOrange);
    title->setPosition(at(370.f, 975.f));
    addChild(title, 1);
    const float width = 540.f;
    auto text = [this, width](const char* name, const char* tag, float y) {
        Label* l = systemLabel(tr(tag), 30.f, Size(width, 140.f));
        l->setName(name);
        l->setOverflow(Label::Overflow::SHRINK);
        l->setColor(kOrange);
        l->setPosition(at(384.f, y));
        addChild(l, 1);
    };
    text("Promise", "We will soon be adding your favorite game modes in zandri.", 819.2f);
    text("Request", "Please help us get your valuable feedback to improve the game.", 665.6f);
    // The captions end where the boxes begin.
    auto caption = [this](const char* name, const char* tag, float y) {
        Label* l = systemLabel(tr(tag), 30.f, Size(260.f, 60.f), false);
        l->setName(name);
        l->setOverflow(Label::Overflow::SHRINK);
        l->setHorizontalAlignment(TextHAlignment::RIGHT);
        l->setColor(kOrange);
        // Anchored at its right edge, so a caption of any length ends at x 355 and grows to the
        // left.
        l->setAnchorPoint(Vec2(1.f, 0.5f));
        l->setPosition(at(355.f, y));
        addChild(l, 1);
    };
    caption("NameCaption", "Name", 512.f);
    caption("PhoneCaption", "Phone no", 358.4f);

    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    MenuItem* close = makeCloseButton(675.f, 975.f, handler);
    close->setColor(kOrange);
    CMenuItemImage* submit = getButtonMadeSmall(handler);
    submit->setName("SubmitButton");
    // OnButtonPressed knows the submit button by this tag.
    submit->setTag(2);
    submit->setPosition(at(384.f, 102.4f));
    const Size s = submit->getContentSize();
    Label* label = systemLabel(tr("Submit"), 40.f, Size(s.width - 16.f, s.height - 8.f));
    label->setOverflow(Label::Overflow::SHRINK);
    label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
    submit->addCustomChild(label, 2);
    fitLabelToParent(label, kButtonRimMargin);
    m_pMenu = Menu::create(close, submit, nullptr);
    m_pMenu->setName("FeedbackMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 2);

    // makeBox also fills in the holder, passed by reference. The phone box's limit of 10 matches
    // the ten digits a number must have.
    m_pNameBox = makeBox(m_pNameHolder, kNameBoxTag, 512.f, "Enter Your Name", 17);
    m_pPhoneBox = makeBox(m_pPhoneHolder, kPhoneBoxTag, 358.4f, "Phone no", 10);
    m_pInvalidNote = systemLabel(tr("Invalid"), 26.f, Size(300.f, 40.f));
    m_pInvalidNote->setName("InvalidNote");
    m_pInvalidNote->setOverflow(Label::Overflow::SHRINK);
    m_pInvalidNote->setColor(Color3B::RED);
    m_pInvalidNote->setPosition(at(518.f, 305.f));
    // Shown by OnButtonPressed when a typed number is refused.
    m_pInvalidNote->setVisible(false);
    addChild(m_pInvalidNote, 2);
}

FeedbackPopup::~FeedbackPopup() {
    // The boxes hold a plain pointer to this popup as their delegate. It is taken back before the
    // children are removed below, so a box that ends its editing on removal cannot call into a
    // popup being destroyed.
    if (m_pNameBox != nullptr) m_pNameBox->setDelegate(nullptr);
    if (m_pPhoneBox != nullptr) m_pPhoneBox->setDelegate(nullptr);
    sendStatsData(false, "new_game_feedback", getCategoryName(), false);
    removeAllChildrenWithCleanup(true);
}

// Category numbers run 18 ahead of the game ids: 24 asks for the name of id 6.
std::string FeedbackPopup::getCategoryName() const {
    return PlayerController::getNewContentExperimentGameNameById(m_iCategory - 18);
}

// Creates a holder node, returned through the reference, with the edit box inside it. The holder
// owns the box and the popup owns the holder, so the stored pointers stay good only while those
// children do.
ui::EditBox* FeedbackPopup::makeBox(Node*& holder, int tag, float y, const char* placeholder, int maxLength) {
    holder = Node::create();
    holder->setPosition(Vec2(100.f, 0.f));
    addChild(holder, 2);
    ui::EditBox* box = ui::EditBox::create(Size(300.f, 50.f), "ProfileEditBox.png");
    box->setName(tag == kNameBoxTag ? "NameBox" : "PhoneBox");
    box->setTag(tag);
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    // An offset from the design point (384, 512), not a design position: x is 34, and the holder's
    // 100 makes it 134, which is design x 518, where the invalid note is centred too. For the
    // phone box y is 358.4 - 512 = -153.6.
    box->setPosition(Vec2(418.f - 384.f, y - 512.f));
    box->setFont("Oswald", 26);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFont("Oswald", 26);
    box->setPlaceholderFontColor(Color3B(118, 118, 118));  // a grey that reads on the white box
    box->setInputFlag(ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    box->setMaxLength(maxLength);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setDelegate(this);
    holder->addChild(box, 2);
    return box;
}

// Returns a pointer into the popup itself, or null for no box or an unknown tag, which the
// delegate methods then ignore.
std::string* FeedbackPopup::fieldOf(ui::EditBox* box) {
    if (box == nullptr) return nullptr;
    if (box->getTag() == kNameBoxTag) return &m_strName;
    if (box->getTag() == kPhoneBoxTag) return &m_strPhone;
    return nullptr;
}

// Starting to edit drops the mirrored text and the hint; the box's own text is left alone.
void FeedbackPopup::editBoxEditingDidBegin(ui::EditBox* box) {
    if (std::string* field = fieldOf(box)) {
        field->clear();
        box->setPlaceHolder("");
    }
}

void FeedbackPopup::editBoxTextChanged(ui::EditBox* box, const std::string& text) {
    if (std::string* field = fieldOf(box)) *field = text;
}

void FeedbackPopup::editBoxReturn(ui::EditBox* box) {
    if (std::string* field = fieldOf(box)) {
        *field = box->getText();
        // The hint becomes what was typed, so the box goes on showing it.
        box->setPlaceHolder(*field);
    }
}

CMenuItemImage* FeedbackPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(Color3B(0, 144, 65)), callback);
}

// The flag lets one accepted press through. It is set before the report, so a second press during
// closing is dropped, while a refused number leaves it unset and the player can correct the number
// and submit again.
void FeedbackPopup::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 1) {
        clickSound();
        m_bIsButtonPressed = true;
        PlayerController::sharedController()->sendNewGameFeedbackPopupButtonCounter("cross", "", "");
        reportWithoutClosing("Close");
    } else if (tag == 2) {
        clickSound();
        // A number is optional; one that is typed must be a phone number.
        const std::string phone = m_pPhoneBox->getText();
        const bool valid = phone.empty() || PopUpText::isPhoneNumber(phone);
        // Set on each submit, so a corrected number also hides the note left by the last refusal.
        m_pInvalidNote->setVisible(!valid);
        if (!valid) return;
        m_bIsButtonPressed = true;
        // That the player submitted is enough: the name and the number are
        // personal and are not sent.
        PlayerController::sharedController()->sendNewGameFeedbackPopupButtonCounter("submit", "", "");
        // The same result as the close button: the caller cannot tell the two apart by it, and
        // only the counter's "cross" or "submit" does.
        reportWithoutClosing("Close");
    } else {
        reportWithoutClosing("None");
    }
}

// Just plays the click, and stays silent for type 11; no choice is kept.
void FeedbackPopup::onSelectNewGameSelectionPriority(int tileType) {
    if (tileType == 11) return;
    clickSound();
}

void FeedbackPopup::loadOtherPopUp(Ref*, const std::string&) {}
