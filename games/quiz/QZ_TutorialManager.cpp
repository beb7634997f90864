/*
 * Shows the quiz's tutorial cards one at a time: a card is built below the screen, waits a second,
 * rises, and reports its Okay tap through a callback. Each QZ_GL_tutorial method calls startCard
 * first, fills the card, then lets Node_CallBack enable the button and lift it. The current card
 * and its callback are kept in m_pCard and m_Done, which the next startCard replaces.
 * AnimateAlphaSprite lowers the current card and then clears everything through removeChildren.
 */
#include "games/quiz/QZ_TutorialManager.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/DrawNode.h"
#include "games/quiz/QZ_Common.h"

using namespace engine;
using namespace quiz;

QZ_TutorialManager::QZ_TutorialManager() {
    init();
    setName("QZ_TutorialManager");
    breadcrumb("QZ_TutorialManager", "Constructor");
}

QZ_TutorialManager::~QZ_TutorialManager() {
    breadcrumb("QZ_TutorialManager", "Destructor");
    m_Done = nullptr;
}

// Normal and pressed states each get their own collar, because a node can have only one parent.
// The collar sits at 0.54 of the height normally and 0.44 when pressed, so on a picture 100 high
// it moves down 10 units with the press.
CMenuItemImage* QZ_TutorialManager::getButtonMadeSmall(const std::function<void(Ref*)>& onClick) {
    const Color3B green(20, 150, 65);
    Sprite* normal = picture("RedButton3_N.png");
    Sprite* collar = picture("RedCollor.png");
    collar->setPosition(Vec2(normal->getContentSize().width / 2.f, normal->getContentSize().height * 0.54f));
    collar->setColor(green);
    normal->addChild(collar);
    normal->setColor(green);
    Sprite* pressed = picture("RedButton3_P.png");
    Sprite* collar2 = picture("RedCollor.png");
    collar2->setPosition(Vec2(pressed->getContentSize().width / 2.f, pressed->getContentSize().height * 0.44f));
    collar2->setColor(green);
    pressed->addChild(collar2);
    pressed->setColor(green);
    return CMenuItemImage::create(normal, pressed, onClick, Vec2(0.f, -10.f));
}

// Puts up an empty card and makes it the current one. The card hangs under the given parent, or
// under this manager when that is null, while the dimmer is always a child of the manager and so
// does not move with the card.
Node* QZ_TutorialManager::startCard(Node* parent, int z, float startY, bool dim, const std::function<void()>& onDone) {
    m_Done = onDone;
    if (m_pCard != nullptr) {
        // Removal with cleanup also stops the old card's actions. Their callbacks hold a plain
        // pointer to the card and must not run once it is gone.
        m_pCard->removeFromParentAndCleanup(true);
        m_pCard = nullptr;
    }
    if (dim) {
        Sprite* dimmer = picture("particle.png");
        dimmer->setName("TutorialDimmer");
        dimmer->setScaleX(12.f);
        dimmer->setScaleY(16.f);
        dimmer->setColor(Color3B(47, 52, 56));
        dimmer->setOpacity(150);
        dimmer->setPosition(Vec2(384.f, 512.f));
        addChild(dimmer, 1);
    }
    Node* card = Node::create();
    card->setName("TutorialCard");
    // Children are placed in the card's own coordinates, so where they end up depends on the start
    // height plus the rise. An Okay button at 280 on a card that starts at -1150 and rises 1150
    // ends at 280 on the screen.
    card->setPosition(Vec2(0.f, startY));
    m_pCard = card;
    (parent != nullptr ? parent : this)->addChild(card, z);
    return card;
}

void QZ_TutorialManager::addOkay(Node* card, const Vec2& at, int number) {
    CMenuItemImage* okay = getButtonMadeSmall([this](Ref* sender) { OnButtonPressed(sender); });
    // Each card's button has its own name: one card replaces the other in
    // the same frame, and a script waiting for the next card tells them apart.
    okay->setName("TutorialOkay" + std::to_string(number));
    okay->setPosition(at);
    okay->setScaleY(me_fScaleY);
    okay->setTag(1);
    const Size s = okay->getContentSize();
    Label* caption = systemLabel(tr("Okay"), 50, Size(s.width, 150.f));
    caption->setTextColor(Color4B::WHITE);
    caption->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
    okay->addCustomChild(caption, 2);
    Menu* menu = Menu::create(okay, nullptr);
    menu->setPosition(Vec2::ZERO);
    // Below the screen until the card rises: no tap can reach it there.
    menu->setEnabled(false);
    // The menu has to be a direct child of the card, since Node_CallBack looks no deeper when it
    // enables menus.
    card->addChild(menu, 4);
}

// Draws a translucent black band with a yellow line along its top and bottom. The lines are
// children of the panel and take on its scale: a radius of 0.2 becomes about 1.3 at scaleY 6.6875,
// and the overhang of 2 becomes 28 at each end.
void QZ_TutorialManager::edgedPanel(Node* card, float scaleY) {
    Sprite* panel = picture("particle.png");
    panel->setScaleX(14.f);
    panel->setScaleY(scaleY);
    panel->setColor(Color3B::BLACK);
    panel->setOpacity(200);
    panel->setPosition(Vec2(384.f, 512.f));
    const Size s = panel->getContentSize();
    for (float y : {s.height, 0.f}) {
        DrawNode* line = DrawNode::create();
        line->drawSegment(Vec2(-2.f, y), Vec2(s.width + 2.f, y), 0.2f, Color4F(1.f, 1.f, 0.f, 1.f));
        panel->addChild(line);
    }
    card->addChild(panel, 2);
}

void QZ_TutorialManager::add_instructions(const std::string& tag, const Vec2& at, float size, Node* parent,
                                          const Size& box) {
    Label* text = Label::createWithTTF(tr(tag), "Fonts/Oswald.ttf", size, box, TextHAlignment::CENTER,
                                       TextVAlignment::CENTER);
    text->setName("TutorialText");
    text->setPosition(at);
    text->setScaleY(me_fScaleY);
    text->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    parent->addChild(text, 2);
}

// Waits one second, enables the card's menus and moves it up by rise over half a second. The
// target is worked out when the wait ends, from the position at that moment: -800 with a rise of
// 720 gives -80. The action runs on the node itself, so it ends with the node and the captured
// pointer stays valid while it runs.
void QZ_TutorialManager::Node_CallBack(Node* node, float rise) {
    node->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([node, rise]() {
                                         // Taps are accepted from the start of the rise, not from
                                         // its end.
                                         for (Node* child : node->getChildren())
                                             if (auto* menu = dynamic_cast<Menu*>(child)) menu->setEnabled(true);
                                         node->runAction(EaseSineInOut::create(MoveTo::create(
                                             0.5f, Vec2(node->getPositionX(), node->getPositionY() + rise))));
                                     }),
                                     nullptr));
}

void QZ_TutorialManager::QZ_GL_tutorial9(Node* layer, const std::function<void()>& onDone,
                                         const std::function<void()>& onShown) {
    Node* card = startCard(layer, 4, -1150.f, true, onDone);
    Sprite* panel = picture("particle.png");
    panel->setScaleX(12.f);
    panel->setScaleY(12.25f);
    panel->setColor(Color3B::BLACK);
    panel->setOpacity(200);
    panel->setPosition(Vec2(384.f, 380.f));
    card->addChild(panel, 2);
    Sprite* strip = picture("particle.png");
    strip->setScaleX(12.f);
    strip->setScaleY(1.25f);
    strip->setColor(Color3B(47, 52, 56));
    strip->setOpacity(230);
    strip->setPosition(Vec2(384.f, 990.f));
    card->addChild(strip, 3);
    addOkay(card, Vec2(384.f, 280.f), 9);
    // The first two steps take no time, so this delay runs alongside the one in Node_CallBack.
    // onShown is therefore called at about the moment the card starts to rise, half a second
    // before it comes to rest.
    card->runAction(Sequence::create(CallFunc::create([this, card]() {
                                         add_instructions("AnswerbeforeTime", Vec2(384.f, 630.f), 35, card);
                                     }),
                                     CallFunc::create([this, card]() { Node_CallBack(card, 1150.f); }),
                                     DelayTime::create(1.f), CallFunc::create([onShown]() {
                                         if (onShown) onShown();
                                     }),
                                     nullptr));
}

// The layer argument is ignored: this card goes under the manager itself, together with its
// dimmer.
void QZ_TutorialManager::QZ_GL_tutorial8(Node*, const std::function<void()>& onDone,
                                         const std::function<void()>& onShown) {
    Node* card = startCard(this, 3, -800.f, true, onDone);
    edgedPanel(card, 6.6875f);
    addOkay(card, Vec2(384.f, 362.f), 8);
    card->runAction(Sequence::create(CallFunc::create([this, card]() {
                                         add_instructions("QZ_NewTutor4", Vec2(384.f, 572.f), 35, card);
                                     }),
                                     CallFunc::create([this, card]() { Node_CallBack(card, 720.f); }),
                                     DelayTime::create(1.f), CallFunc::create([onShown]() {
                                         if (onShown) onShown();
                                     }),
                                     nullptr));
}

// Has no dimmer and no onShown callback, so the screen behind keeps its brightness and the caller
// hears only of the Okay tap.
void QZ_TutorialManager::QZ_GL_tutorial7(Node* layer, const std::function<void()>& onDone) {
    Node* card = startCard(layer, 3, -800.f, false, onDone);
    edgedPanel(card, 8.6875f);
    // The text keeps a margin from the frame's edges and stops short of the
    // coins at its right: TAMIL's long line fills whatever box it is given.
    add_instructions("QZ_NewTutor3", Vec2(364.f, 572.f), 35, card, Size(620.f, 600.f));
    // For these three languages the coin column sits 10 units lower.
    const bool low = me_Language == "KANNADA" || me_Language == "TELUGU" || me_Language == "TAMIL";
    for (int i = 0; i < 5; ++i) {
        Sprite* coin = picture("Zandri.png");
        coin->setScaleX(0.4f);
        coin->setScaleY(0.4f * me_fScaleY);
        const float h = coin->getContentSize().height;
        // Stacks the coins upwards from the first. The step is 0.38 of the unscaled height and a
        // coin is drawn at 0.4 of it, so they overlap slightly. With a height of 100 and
        // me_fScaleY at 1 the centres are 487, 525, 563, 601 and 639, each coin being 40 high.
        coin->setPosition(Vec2(704.f, 512.f + 0.38f * static_cast<float>(i) * h - (low ? 35.f : 25.f)));
        card->addChild(coin, 2);
    }
    addOkay(card, Vec2(384.f, 312.f), 7);
    card->runAction(CallFunc::create([this, card]() { Node_CallBack(card, 720.f); }));
}

void QZ_TutorialManager::OnButtonPressed(Ref*) {
    // A card may be started without a callback, and its Okay button then does nothing. The card is
    // not taken down here; that is left to the callback.
    if (m_Done) {
        // The callback may put up the next card, which replaces the stored one.
        std::function<void()> done = m_Done;
        done();
    }
}

void QZ_TutorialManager::AnimateAlphaSprite() {
    Node* card = m_pCard;
    if (card == nullptr) return;
    // Cancels a wait or rise still in progress, which would otherwise move the card against the
    // slide down. The target below is taken from where the card stands now: a card resting at -80
    // goes to -792.
    card->stopAllActions();
    card->runAction(Sequence::create(
        EaseSineInOut::create(MoveTo::create(0.5f, Vec2(card->getPositionX(), card->getPositionY() - 712.f))),
        CallFunc::create([this, card]() {
            // Clears only if this card is still the current one, so a card put up in the meantime
            // keeps its place.
            if (m_pCard == card) removeChildren();
        }),
        nullptr));
}

// The card is removed through its pointer because it may hang under another layer, where removing
// this manager's own children would not reach it. Setting m_pCard to null makes a later
// AnimateAlphaSprite return at once.
void QZ_TutorialManager::removeChildren() {
    if (m_pCard != nullptr) {
        m_pCard->removeFromParentAndCleanup(true);
        m_pCard = nullptr;
    }
    // Takes away what is left under the manager, such as the dimmer.
    removeAllChildrenWithCleanup(true);
}
