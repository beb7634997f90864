/*
 * Builds the whole welcome panel in the constructor and passes a button press on to the owner's
 * close callback. Positions are written as design points and shifted so that (384, 512) becomes
 * the popup's origin: the title's (384, 834) ends up at (0, 322). A press runs through the
 * button's lambda into OnButtonPressed, which stores m_ResultName before calling back, so the
 * callback can already read the answer.
 */
#include "games/wordsearch/WS_WelcomePopUp.h"

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_Common.h"

using namespace engine;

namespace {
// Children stand at design positions relative to the popup's centre.
Vec2 at(float x, float y) { return Vec2(x - 384.f, y - 512.f); }

Label* text(const std::string& tag, float size, const Size& box, const Vec2& position, Node* parent) {
    Label* label = games::systemLabel(games::tr(tag), size, box);
    label->setColor(Color3B::WHITE);
    label->setPosition(position);
    parent->addChild(label, 1);
    return label;
}
}  // namespace

WS_WelcomePopUp::WS_WelcomePopUp(const std::function<void()>& closeCallback) {
    init();
    setName("WS_WelcomePopUp");
    wordsearch::breadcrumb("WS_WelcomePopUp", "Constructor");
    m_bIsButtonPressed = false;
    m_CloseCallback = closeCallback;
    m_PopUpCentre = Vec2(384.f, 512.f);
    me_bIsPopUpCanRemove = false;

    Sprite* back = games::picture("Popupbg.png");
    back->setColor(Color3B::BLACK);
    back->setPosition(at(384.f, 512.f));
    addChild(back);
    // Read after the position is set, since the box depends on it; it lies in the popup's own
    // space, around the origin.
    m_PopUpContentRect = back->getBoundingBox();
    Label* title = text("Welcome", 35, Size::ZERO, at(384.f, 834.f), this);
    title->setName("WelcomeTitle");
    // The game's picture, and its name under it rather than across its
    // drawing, where a long name in its script would hide the picture.
    Sprite* card = games::picture("GameTitle2.png");
    card->setName("WelcomePicture");
    card->setScale(0.8f);
    card->setPosition(at(384.f, 665.f));
    addChild(card);
    // This is the unscaled size, while the card is drawn at 0.8, so the caption limit of 1.2
    // widths is 1.5 times the picture as seen: a width of 300 gives 360 against 240.
    const Size cs = card->getContentSize();
    Label* name = text("WordSearch", 30, Size::ZERO, Vec2::ZERO, this);
    name->setName("WelcomeGameName");
    edgeLightText(name, 10, 70, 110);
    // A long name in its script is drawn smaller rather than past the popup.
    placeCaptionUnder(name, card, 1.2f * cs.width);
    Label* rule = games::systemLabel(std::string(26, '_'), 25);
    rule->setName("WelcomeRule");
    rule->setPosition(at(384.f, 530.f));
    addChild(rule, 1);
    text("Rules", 40, Size(520, 310), at(384.f, 475.f), this);
    text("WS_NewTutor1", 32, Size(500, 300), at(384.f, 390.f), this)->setName("WelcomeRules");
    text("LetsStartwithQuest", 35, Size(520, 300), at(384.f, 300.f), this);

    CMenuItemImage* okay = getButtonMadeSmall([this](Ref* sender) { OnButtonPressed(sender); });
    okay->setName("WelcomeOkay");
    // OnButtonPressed takes tag 1 as "Okay"; with another tag the result would be "None" and later
    // presses would still get through.
    okay->setTag(1);
    okay->setScale(0.8f);
    okay->setPosition(at(384.f, 200.f));
    // The caption is the button's child, so it is centred in the button's unscaled size and
    // shrinks with it: size 45 is drawn at 36.
    const Size bs = okay->getContentSize();
    Label* caption = games::systemLabel(games::tr("Okay"), 45, Size(bs.width, 150));
    caption->setColor(Color3B::WHITE);
    caption->setPosition(Vec2(bs.width / 2.f, bs.height / 2.f + 5.f));
    okay->addCustomChild(caption, 2);
    Menu* menu = Menu::createWithItem(okay);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
}

WS_WelcomePopUp::~WS_WelcomePopUp() {
    wordsearch::breadcrumb("WS_WelcomePopUp", "Destructor");
    removeAllChildrenWithCleanup(true);
}

CMenuItemImage* WS_WelcomePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    CMenuItemImage* button =
        games::filledButton("RedButton3", "RedCollor.png", Color3B(0, 154, 65), Vec2(0.f, -10.f), callback);
    return button;
}

void WS_WelcomePopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* item = dynamic_cast<Node*>(sender);
    if (item != nullptr && item->getTag() == 1) {
        // Set before the callback runs, so a further press while the popup closes returns at the
        // top.
        m_bIsButtonPressed = true;
        m_ResultName = "Okay";
    } else {
        m_ResultName = "None";
    }
    if (m_CloseCallback) m_CloseCallback();
}
