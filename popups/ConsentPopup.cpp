/*
 * Shows the data notice and records the player's agreement. The constructor reports the opening to
 * the statistics, lays out a title, two ticked paragraphs and the OK button, and the destructor
 * reports the closing. OnOkButtonPressed accepts one valid press: it saves the text version and
 * the time, counts the press and then hands over the answer.
 */
#include "popups/ConsentPopup.h"

#include "backend/StatsController.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {
const char* const kFont = "Fonts/Oswald.ttf";
const Color3B kInk(19, 33, 85);
}

ConsentPopup::ConsentPopup(const std::function<void()>& closeCallback) : FlowPopUp(closeCallback, "ConsentPopup") {
    setName("ConsentPopup");
    sendStatsData(true, "consent_popup", "", false);
    m_pBackground = Sprite::create("ConsentPopUpBG.png");
    // An empty sprite replaces a missing picture, since the texts are attached to this node and
    // sized from it.
    if (m_pBackground == nullptr) m_pBackground = Sprite::create();
    m_pBackground->setName("Background");
    m_pBackground->setScale(0.7f);
    m_pBackground->setPosition(at(384.f, 512.f));
    addChild(m_pBackground);
    // Read after the scale and position are set, so that it describes the panel as shown; the size
    // below stays unscaled for placing children.
    m_PopUpContentRect = m_pBackground->getBoundingBox();
    const Size bg = m_pBackground->getContentSize();

    Label* title = Label::createWithSystemFont("Welcome To Zandri", kFont, 60.f, Size(0.8f * bg.width, 0.9f * bg.height),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    title->setName("Title");
    title->setColor(kInk);
    title->setPosition(Vec2(0.5f * bg.width, 0.88f * bg.height));
    m_pBackground->addChild(title, 2);
    // Cut to a whole number for AddConsentTexts: a panel 801 wide gives 600.75, so 600.
    const int width = static_cast<int>(0.75f * bg.width);
    AddConsentTexts(Vec2(0.1f * bg.width, 0.65f * bg.height),
                    "Zandri also stores your Email address, for the safety of your account and avoid account hacks.",
                    35, width, 300, m_pBackground);
    AddConsentTexts(Vec2(0.1f * bg.width, 0.4f * bg.height),
                    "Zandri may also use other locally stored account and app names only to detect abusive behaviour.",
                    35, width, 300, m_pBackground);

    m_pOkButton = getButtonMadeSmall([this](Ref* s) { OnOkButtonPressed(s); });
    m_pOkButton->setName("OkButton");
    m_pOkButton->setPosition(at(380.f, 260.f));
    // OnOkButtonPressed accepts only a sender with tag 1, so the two must change together.
    m_pOkButton->setTag(1);
    m_pOkLabel = Label::createWithSystemFont("OK", kFont, 35.f, Size(150.f, 150.f), TextHAlignment::CENTER,
                                             TextVAlignment::CENTER);
    m_pOkLabel->setPosition(Vec2(m_pOkButton->getContentSize().width / 2.f, m_pOkButton->getContentSize().height / 2.f));
    m_pOkButton->addCustomChild(m_pOkLabel, 2);
    Menu* menu = Menu::create(m_pOkButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
}

ConsentPopup::~ConsentPopup() { sendStatsData(false, "consent_popup", "", false); }

void ConsentPopup::AddConsentTexts(const Vec2& p, const std::string& text, int size, int width, int height,
                                   Sprite* parent) {
    Sprite* tick = Sprite::create("Tick.png");
    // Without the tick picture this keeps its default size, and the paragraph starts at p itself.
    Size t;
    if (tick != nullptr) {
        tick->setPosition(p);
        parent->addChild(tick);
        t = tick->getContentSize();
    }
    Label* label = Label::createWithSystemFont(text, kFont, static_cast<float>(size),
                                               Size(static_cast<float>(width), static_cast<float>(height)),
                                               TextHAlignment::LEFT, TextVAlignment::TOP);
    label->setName("ConsentText");
    // The panel is light: the paragraphs take the title's ink to be read.
    label->setColor(kInk);
    label->setAnchorPoint(Vec2(0.f, 1.f));
    // The label is anchored at its top left corner, so its top lines up with that of the centred
    // tick. A 40 by 40 tick at p puts the text at p.x + 40 and p.y + 20, leaving a gap of 20 after
    // the tick.
    label->setPosition(Vec2(p.x + t.width, p.y + t.height / 2.f));
    m_pBackground->addChild(label, 2);
}

CMenuItemImage* ConsentPopup::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::small().withTint(Color3B(49, 170, 84)).withTaggedInlay(), callback);
}

void ConsentPopup::OnOkButtonPressed(Ref* sender) {
    // A second press after the answer is ignored, so the stored time stays that of the first.
    if (hasAnswered()) return;
    auto* item = dynamic_cast<Node*>(sender);
    // A sender that is not the tagged button reports "None" and stores nothing, so the popup still
    // waits for an answer.
    if (item == nullptr || item->getTag() != 1) {
        reportWithoutClosing("None");
        return;
    }
    // The decision, with what it was given to and when.
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(kVersionKey, kConsentTextVersion);
    store->setStringForKey(kTimeKey, Clock::ctimeText(Clock::now()));
    // Flushed before answer is called, so the decision is handed to storage before any code that
    // reacts to it runs.
    store->flush();
    StatsController::sharedController()->count("button", 1, "consent_popup", "claim", "", "", "", false);
    answer("Close", true);
}
