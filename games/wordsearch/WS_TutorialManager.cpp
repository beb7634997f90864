/*
 * Shows a one-step tutorial: a panel with text and an Okay button slides up from below, while a
 * hand sweeps again and again between two points of the game layer. GameLayer_Tutorial_1 builds
 * both and starts their actions; pressing Okay reports the step as done and sends the panel back
 * down, after which Remove1stNode drops it. The panel and hand pointers are shared between these
 * methods and the delayed callbacks, so each callback checks for null before using them.
 */
#include "games/wordsearch/WS_TutorialManager.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/DrawNode.h"
#include "games/wordsearch/WS_Common.h"

using namespace engine;

namespace {
std::string text(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
}  // namespace

WS_TutorialManager::WS_TutorialManager(const std::function<void()>& /*unused*/) {
    init();
    wordsearch::breadcrumb("WS_TutorialManager", "Constructor");
}

WS_TutorialManager::~WS_TutorialManager() {
    wordsearch::breadcrumb("WS_TutorialManager", "Destructor");
    removeAllChildrenWithCleanup(true);
}

void WS_TutorialManager::GameLayer_Tutorial_1(Node* layer, const Vec2& start, const Vec2& end,
                                              const std::function<void()>& stepDone) {
    // Kept before the null check, so the callback is stored even when there is no layer to build
    // on.
    m_fnStepDone = stepDone;
    if (layer == nullptr) return;
    m_pPanel = Node::create();
    m_pPanel->setName("TutorialPanel");
    // The panel starts 750 below its layout position and later rises by 500, so it rests at y =
    // -250. Its children are placed with that in mind: the band at 512 ends up at 262, the text at
    // 302 and the button at 202.
    m_pPanel->setPosition(Vec2(0.f, -750.f));
    layer->addChild(m_pPanel, 5);
    add_bg_tutorial(Vec2(384.f, 512.f), m_pPanel);
    add_instructions(text("WS_NewTutor3"), Vec2(384.f, 552.f), 40, m_pPanel);
    CMenuItemImage* okay = getButtonMadeSmall([this](Ref*) { OkeyButtonPressed(); });
    okay->setName("OkayButton");
    okay->setPosition(Vec2(384.f, 452.f));
    okay->setScaleX(0.8f);
    okay->setScaleY(0.8f * me_fScaleY);
    const Size size = okay->getContentSize();
    Label* caption = Label::createWithSystemFont(text("Okay"), "Fonts/Oswald.ttf", 50, Size(size.width, 150),
                                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
    caption->enableShadow(Color4B(0, 0, 0, 171), Size(2, -2), 0);
    caption->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    okay->addCustomChild(caption, 2);
    Menu* menu = Menu::createWithItem(okay);
    // With the menu at the origin, the button's own position counts directly in panel coordinates.
    menu->setPosition(Vec2::ZERO);
    m_pPanel->addChild(menu, 3);
    // The hand is a child of the layer, not of the panel, so it follows the grid points and is not
    // carried along when the panel slides. It is null if its image cannot be loaded.
    m_pHand = add_tap_icon_Move(start, end, layer);
    Node_CallBack_witTap(m_pPanel, 500, m_pHand, true);
}

// Stretches a small image into a wide black strip that lets some of the grid show through, at
// opacity 200 of 255. Without the image the tutorial goes on with no band.
void WS_TutorialManager::add_bg_tutorial(const Vec2& position, Node* parent) {
    Sprite* band = Sprite::create("particle.png");
    if (band == nullptr) return;
    band->setName("TutorialBand");
    band->setPosition(position);
    band->setScaleX(12.f);
    band->setScaleY(4.3f);
    band->setColor(Color3B::BLACK);
    band->setOpacity(200);
    const Size size = band->getContentSize();
    // Draws yellow lines along the top and bottom edges. They are children of the band and share
    // its stretch, so the overhang of 2 at each end becomes 24 at the horizontal scale of 12.
    for (float y : {size.height, 0.f}) {
        DrawNode* line = DrawNode::create(2.f);
        line->drawSegment(Vec2(-2.f, y), Vec2(size.width + 2.f, y), 0.2f, Color4F(1.f, 1.f, 0.f, 1.f));
        band->addChild(line);
    }
    parent->addChild(band, 2);
}

void WS_TutorialManager::add_instructions(const std::string& words, const Vec2& position, int fontSize, Node* parent) {
    Label* label = Label::createWithSystemFont(words, "Fonts/Oswald.ttf", static_cast<float>(fontSize), Size(720, 300),
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setName("TutorialText");
    label->setScaleY(me_fScaleY);
    label->enableShadow(Color4B(0, 0, 0, 171), Size(2, -2), 0);
    label->setPosition(position);
    parent->addChild(label, 2);
}

CMenuItemImage* WS_TutorialManager::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    Sprite* normal = Sprite::create("RedButton3_N.png");
    Sprite* pressed = Sprite::create("RedButton3_P.png");
    // Empty sprites stand in for missing images, because the filler below reads the size of both
    // and adds a child to them.
    if (normal == nullptr) normal = Sprite::create();
    if (pressed == nullptr) pressed = Sprite::create();
    const auto filler = [](Sprite* button, float at) {
        Sprite* fill = Sprite::create("RedCollor.png");
        if (fill == nullptr) return;
        fill->setColor(me_colorButton);
        const Size size = button->getContentSize();
        fill->setPosition(Vec2(size.width / 2.f, size.height * at));
        button->addChild(fill);
    };
    // The coloured face sits lower in the pressed image: on a button 100 high its centre moves
    // from 54 to 44, which makes the button look pushed in.
    filler(normal, 0.54f);
    filler(pressed, 0.44f);
    return CMenuItemImage::create(normal, pressed, callback, Vec2(0.f, -10.f));
}

Sprite* WS_TutorialManager::add_tap_icon_Move(const Vec2& start, const Vec2& end, Node* parent) {
    Sprite* hand = Sprite::create("Tap_Icon.png");
    if (hand == nullptr) return nullptr;
    hand->setName("TutorialHand");
    const Size size = hand->getContentSize();
    // Moves the hand right and down from the touched point, further right when the path is exactly
    // vertical. For a hand of 100 by 100, a path from (200, 600) to (200, 300) gets the offset
    // (50, -30) and runs from (250, 570) to (250, 270).
    const Vec2 offset = start.x == end.x ? Vec2(0.5f * size.width, -0.3f * size.height)
                                         : Vec2(0.3f * size.width, -0.3f * size.height);
    const Vec2 from = start + offset, to = end + offset;
    hand->setPosition(from);
    // Starts invisible though the sweep begins at once; setOpaqueToHand brings it into view after
    // the panel has arrived.
    hand->setOpacity(0);
    hand->setScaleY(me_fScaleY);
    parent->addChild(hand, 5);
    // Each round takes 1.5 seconds and then jumps back to the start. Without the jump the next
    // MoveTo would begin at its own target and the hand would stand still.
    hand->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(1.5f, to), CallFunc::create([this, from] { setPositionOfHand(from); }))));
    return hand;
}

void WS_TutorialManager::setPositionOfHand(const Vec2& position) {
    if (m_pHand != nullptr) m_pHand->setPosition(position);
}

// Raises the panel by the given distance and then, if asked, reveals the hand. The steps last 0.7,
// 0.5 and 0.7 seconds, so the hand begins to appear after about 1.9 seconds, during its second
// sweep.
void WS_TutorialManager::Node_CallBack_witTap(Node* panel, int rise, Sprite* hand, bool fade) {
    if (panel == nullptr) return;
    panel->runAction(Sequence::create(DelayTime::create(0.7f),
                                      EaseIn::create(MoveBy::create(0.5f, Vec2(0.f, static_cast<float>(rise))), 0.1f),
                                      DelayTime::create(0.7f), CallFunc::create([this, hand, fade] {
                                          if (fade && hand != nullptr) setOpaqueToHand(hand);
                                      })));
}

void WS_TutorialManager::setOpaqueToHand(Node* hand) {
    if (m_pHand == nullptr || hand == nullptr) return;
    // Fades in from nearly transparent to full opacity over two seconds, while the sweep keeps
    // running on the same node.
    hand->setOpacity(10);
    hand->runAction(FadeTo::create(2.f, 255));
}

// The step callback runs at the moment of the press, about 1.4 seconds before the panel is gone:
// the slide waits one second and takes another 0.4. MoveTo names an absolute target, so the panel
// returns to its starting place from wherever it stands.
void WS_TutorialManager::OkeyButtonPressed() {
    if (m_pPanel != nullptr) {
        m_pPanel->runAction(Sequence::create(DelayTime::create(1.f),
                                             EaseBackIn::create(MoveTo::create(0.4f, Vec2(0.f, -750.f))),
                                             CallFunc::create([this] { Remove1stNode(); })));
    }
    if (m_fnStepDone) m_fnStepDone();
}

void WS_TutorialManager::Remove1stNode() {
    if (m_pPanel == nullptr) return;
    m_pPanel->removeFromParentAndCleanup(true);
    // Clearing the pointer makes a repeated call return early and keeps OkeyButtonPressed from
    // running actions on a removed panel.
    m_pPanel = nullptr;
}
