/*
 * Shows a form card and accepts one of two answers, a refusal or a submission with a phone number
 * that passes the check. The constructor lays the texts on the card, while the input boxes and
 * buttons are children of the popup itself. isValidNumber() is the one test of the number, used
 * when the phone box loses focus and again on submission. Both answers store that the player was
 * asked, and both close with the same result word.
 */
#include "popups/ResearchPopup.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/AppsFlyerManager.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Scale9Sprite.h"

using namespace engine;

namespace {

// The constants below fill these fields by position, so a field added or moved here must be added
// or moved in both of them.
struct Texts {
    const char* title;
    const char* invitation;
    const char* privacy;
    const char* name;
    const char* phone;
    const char* invalid;
    const char* submit;
};

const Texts kEnglish = {
    "Win Cash Reward for Feedback",
    "Please enroll and meet us at our Bangalore office and help us improve Zandri. Spend an hour with us and win "
    "Cash Prize. All expenses are on us*.",
    "We will not share your information with anyone. This is only for research purposes.",
    " Name",
    " Number",
    "Invalid",
    "SUBMIT"};

const Texts kKannada = {
    "ನಿಮ್ಮ ಅನಿಸಿಕೆ ನೀಡಿ ಬಹುಮಾನ ಪಡೆಯಿರಿ!",
    "ದಯವಿಟ್ಟು ನಮ್ಮ ಬೆಂಗಳೂರು ಕಚೇರಿಯಲ್ಲಿ ನಮ್ಮನ್ನು ಮಾಡಿ ಮತ್ತು Zandriಯನ್ನು ಸುಧಾರಿಸಲು ನಮಗೆ ಸಹಾಯ ಮಾಡಿ. "
    "ನಮ್ಮೊಂದಿಗೆ ಒಂದು ಗಂಟೆ ಕಳೆಯಿರಿ ಮತ್ತು ನಗದು ಬಹುಮಾನವನ್ನು ಪಡೆಯಿರಿ. ಎಲ್ಲಾ ಖರ್ಚುಗಳು ನಮ್ಮ ಮೇಲಿವೆ *.",
    "ನಾವು ನಿಮ್ಮ ಮಾಹಿತಿಯನ್ನು ಯಾರೊಂದಿಗೂ ಹಂಚಿಕೊಳ್ಳುವುದಿಲ್ಲ. ಈ ಮಾಹಿತಿ ಸಂಶೋಧನಾ ಉದ್ದೇಶಕ್ಕಾಗಿ ಮಾತ್ರ.",
    " ಹೆಸರು",
    " ನಂಬರ್",
    "ಸರಿಯಿಲ್ಲ",
    "ಸಲ್ಲಿಸಿ"};

// Every language other than Kannada gets the English set; only the refusal button's text goes
// through tr().
bool kannada() { return me_Language == "KANNADA"; }

const Color3B kInk(19, 33, 85);

}  // namespace

ResearchPopup::ResearchPopup(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "ResearchPopup") {
    setName("ResearchPopup");
    sendStatsData(true, "research_popup", "", true);
    m_bIsButtonPressed = false;
    // A reference to a constant that lives as long as the program, so nothing is copied.
    const Texts& t = kannada() ? kKannada : kEnglish;

    m_pCard = ui::Scale9Sprite::create("ResearchPopupBg.png");
    // An empty sprite replaces a missing image, because the texts are added to the card and would
    // otherwise have no parent.
    if (m_pCard == nullptr) m_pCard = ui::Scale9Sprite::create();
    m_pCard->setName("Card");
    // The insets mark the borders that keep their size when the card is stretched to 966 by 1500:
    // 130 at each side, 320 at the top and 60 at the bottom.
    m_pCard->setInsetLeft(130.f);
    m_pCard->setInsetRight(130.f);
    m_pCard->setInsetTop(320.f);
    m_pCard->setInsetBottom(60.f);
    m_pCard->setPreferredSize(Size(966.f, 1500.f));
    m_pCard->setScale(0.65f);
    m_pCard->setPosition(at(384.f, 512.f));
    addChild(m_pCard, 0);
    // Measured after the scale, so the rectangle is the drawn size: 966 by 1500 at 0.65 gives
    // about 628 by 975.
    m_ContentRect = m_pCard->getBoundingBox();
    m_PopUpContentRect = m_ContentRect;
    // The card's size before scaling. Its children are placed in these units, so the title's
    // centre is at (483, 1365) and shrinks with the card; a change to the preferred size must be
    // made here too.
    const float W = 966.f, H = 1500.f;

    Label* title = systemLabel(t.title, 80.f, Size(0.7f * W, 0.14f * H));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setColor(kInk);
    title->enableShadow(Color4B(19, 33, 85, 255), Size(2.f, 0.f), 0);
    title->setPosition(Vec2(0.5f * W, 0.91f * H));
    m_pCard->addChild(title, 2);
    AddConsentTexts(Vec2(0.5f * W, 0.7f * H), t.invitation, 45, static_cast<int>(0.8f * W), 300, "");
    AddConsentTexts(Vec2(0.5f * W, 0.25f * H), t.privacy, 45, static_cast<int>(0.8f * W), 300, "");

    m_pNameBox = makeBox("NameBox", 555.f, t.name);
    m_pNameBox->setInputFlag(ui::EditBox::InputFlag::INITIAL_CAPS_WORD);
    m_pNameBox->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    m_pPhoneBox = makeBox("PhoneBox", 415.f, t.phone);
    m_pPhoneBox->setInputMode(ui::EditBox::InputMode::PHONE_NUMBER);

    m_pInvalidNote = systemLabel(t.invalid, 40.f);
    m_pInvalidNote->setName("InvalidNote");
    m_pInvalidNote->setColor(Color3B::RED);
    // In the phone box's own space: the box is 510 wide, so 255 is its middle, and -25 is just
    // below its lower edge.
    m_pInvalidNote->setPosition(Vec2(255.f, -25.f));
    m_pInvalidNote->setVisible(false);
    m_pPhoneBox->addChild(m_pInvalidNote, 2);

    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    // Captures the handler by reference, which is fine only because both calls happen inside this
    // constructor; the menu items receive the handler itself.
    auto button = [this, &handler](const char* name, bool green, int tag, float x, const std::string& text) {
        CMenuItemImage* b = getButtonMadeSmall(handler, green);
        b->setName(name);
        b->setTag(tag);
        b->setScale(0.9f);
        b->setPosition(at(x, 120.f));
        const Size s = b->getContentSize();
        // The caption leaves 16 units of the button's width and is never wider than 200: a button
        // 180 wide gives 164, one 300 wide gives 200. The button's 0.9 scale does not enter, as
        // the content size is unscaled.
        Label* caption = systemLabel(text, 35.f, Size(std::min(200.f, s.width - 16.f), s.height - 8.f));
        caption->setOverflow(Label::Overflow::SHRINK);
        caption->setPosition(Vec2(s.width / 2.f, s.height / 2.f));
        b->addCustomChild(caption, 2);
        return b;
    };
    CMenuItemImage* submit = button("SubmitButton", true, 2, 500.f, t.submit);
    CMenuItemImage* notNow = button("NotNowButton", false, 1, 250.f, tr("NotNow"));
    Menu* menu = Menu::create(submit, notNow, nullptr);
    menu->setName("ResearchMenu");
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
}

ResearchPopup::~ResearchPopup() {
    // The boxes may outlive this popup for a moment in the keyboard's hands.
    if (m_pNameBox != nullptr) m_pNameBox->setDelegate(nullptr);
    if (m_pPhoneBox != nullptr) m_pPhoneBox->setDelegate(nullptr);
    // Closes the record the constructor opened with true, whichever way the popup ends.
    sendStatsData(false, "research_popup", "", true);
}

// Makes an input box of at most 10 characters with this popup as its delegate, which is why the
// destructor has to take the delegate away. The box is added to the popup, above the card, so its
// position is not in the card's units.
ui::EditBox* ResearchPopup::makeBox(const std::string& name, float y, const std::string& placeholder) {
    ui::Scale9Sprite* face = ui::Scale9Sprite::create("InterimLayer/White_Progression_Bar.png");
    if (face != nullptr) face->setColor(Color3B(52, 70, 116));
    // The box gets an empty face when the image is missing, and its white text then stands on the
    // card itself.
    ui::EditBox* box = ui::EditBox::create(Size(510.f, 110.f), face != nullptr ? face : ui::Scale9Sprite::create());
    box->setName(name);
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(at(384.f, y));
    box->setFont("Oswald", 45);
    box->setFontColor(Color3B::WHITE);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFont("Oswald", 45);
    box->setPlaceholderFontColor(Color3B::WHITE);
    box->setMaxLength(10);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setDelegate(this);
    addChild(box, 3);
    return box;
}

CMenuItemImage* ResearchPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback, bool green) {
    return makeButton(ButtonStyle::small().withTint(green ? Color3B(49, 170, 84) : Color3B(190, 49, 49)), callback);
}

void ResearchPopup::AddConsentTexts(const Vec2& point, const std::string& text, int fontSize, int width, int height,
                                    const std::string&) {
    // Kannada is set a tenth smaller, cut to a whole number: 45 becomes 40.
    const int size = kannada() ? static_cast<int>(0.9f * fontSize) : fontSize;
    Label* l = Label::createWithSystemFont(text, "Fonts/Oswald.ttf", static_cast<float>(size),
                                           Size(static_cast<float>(width), static_cast<float>(height)),
                                           TextHAlignment::LEFT, TextVAlignment::CENTER);
    l->setName("ConsentText");
    l->setOverflow(Label::Overflow::SHRINK);
    l->setColor(kInk);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setPosition(point);
    // The card must already exist, so the constructor calls this only after making it.
    m_pCard->addChild(l, 2);
}

// Also switches the note, so a corrected number hides it at the next test.
bool ResearchPopup::isValidNumber() {
    const bool valid = PopUpText::isPhoneNumber(m_pPhoneBox->getText());
    m_pInvalidNote->setVisible(!valid);
    return valid;
}

void ResearchPopup::editBoxEditingDidEnd(ui::EditBox* box) {
    // Leaving the phone box empty raises no complaint and leaves the note as it was; submitting
    // runs the test whatever the box holds.
    if (box == m_pPhoneBox && !box->getText().empty()) isValidNumber();
}

void ResearchPopup::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 1) {
        clickSound();
        UserConfiguration::getInstance()->setResearchPopupDisplayed(true);
        PlayerController::sharedController()->sendResearchPopupButtonCounter(false, "", "");
    } else if (tag == 2) {
        clickSound();
        // Returns before anything is stored or latched, so the player can correct the number and
        // submit again. The name is not checked.
        if (!isValidNumber()) return;
        UserConfiguration::getInstance()->setResearchPopupDisplayed(true);
        // That the player answered is enough: the name and the number are
        // personal and go into no counter and no event name.
        PlayerController::sharedController()->sendResearchPopupButtonCounter(true, "", "");
        AppsFlyerManager::getInstance()->postNameAndPhoneNumberEvent("", "");
    } else {
        return;
    }
    // Latched only once an answer has been accepted, and before it is reported, so a second tap
    // sends no second counter.
    m_bIsButtonPressed = true;
    reportWithoutClosing("Close");
}
