/*
 * Builds one tutorial panel at a time on the layer it is handed and keeps plain pointers to it,
 * while that layer holds the panel as a child. Each step stores its callback and drops the
 * previous panel before building its own. A tap on the button runs the stored callback and by
 * itself leaves the panel up; AnimateAlphaSprite slides it away and ends in removeChildren. Button
 * and slide both call back into this object, so it must outlive them.
 */
#include "games/quilo/Quilo_TutorialManager.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"

using namespace engine;
using games::picture;
using games::tr;

namespace {
// The panel's button and its inlay carry the tutorial's green.
const Color3B kTutorialGreen(20, 150, 65);
}  // namespace

Quilo_TutorialManager::Quilo_TutorialManager() {
    games::breadcrumb("Quilo_TutorialManager", "Constructor");
    init();
}

Quilo_TutorialManager::~Quilo_TutorialManager() {
    games::breadcrumb("Quilo_TutorialManager", "Destructor");
    m_fnTutorialCallBack = nullptr;
    // The panel is the board's child: the board, which is going, takes it.
    m_pTutorialNode = nullptr;
}

// The button sits inside the panel, so both pointers are cleared together; one kept longer could
// dangle once the panel is gone.
void Quilo_TutorialManager::dropPanel() {
    if (m_pTutorialNode == nullptr) return;
    m_pTutorialNode->removeFromParentAndCleanup(true);
    m_pTutorialNode = nullptr;
    m_pOkayButton = nullptr;
}

// With a null layer the old panel still goes and the new callback is stored, but nothing is built
// and getTutorialNode returns null.
void Quilo_TutorialManager::Quilo_GL_tutoria6(Node* layer, const std::function<void()>& callback) {
    m_fnTutorialCallBack = callback;
    dropPanel();
    if (layer == nullptr) return;
    m_pTutorialNode = Node::create();
    m_pTutorialNode->setName("TutorialPanel");
    m_pTutorialNode->setPosition(Vec2(0.f, -500.f));
    layer->addChild(m_pTutorialNode, 3);

    m_pOkayButton = getButtonMadeSmall([this](Ref* sender) { OnButtonPressed(sender); });
    m_pOkayButton->setName("TutorialOkay");
    m_pOkayButton->setPosition(Vec2(384.f, 80.f));
    m_pOkayButton->setScaleY(me_fScaleY);
    m_pOkayButton->setTag(3);
    const Size b = m_pOkayButton->getContentSize();
    Label* okay = games::systemLabel(tr("Okay"), 50, Size(b.width, 150.f));
    okay->setColor(Color3B::WHITE);
    okay->setPosition(Vec2(0.5f * b.width, 0.5f * b.height + 5.f));
    m_pOkayButton->addCustomChild(okay, 2);
    Menu* menu = Menu::create(m_pOkayButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    // Drawn above the backing and the text, both at 2, so the strip does not cover the button.
    m_pTutorialNode->addChild(menu, 4);

    add_bg_tutorial(Vec2(384.f, 175.f), m_pTutorialNode);
    add_instructions(tr("TaptheletterTiles"), Vec2(384.f, 240.f), 35, m_pTutorialNode);
    // It rises 550 points, less where the screen's height brings the board
    // down to it, but always far enough to show its text and button whole.
    const float backTop = 175.f + 0.5f * 5.46f * picture("particle.png")->getContentSize().height;
    // The panel starts at -500. With backTop 300 the backing's top starts at -200: a ceiling of
    // 320 gives a rise of 520, a ceiling of 250 gives 450, lifted to 500, and the default 1e9
    // gives the full 550.
    const float rise = std::max(500.f, std::min(550.f, m_fPanelCeiling - (-500.f + backTop)));
    Node_CallBack(m_pTutorialNode, static_cast<int>(rise));
}

void Quilo_TutorialManager::Quilo_GL_tutorial2(Node* layer, const std::function<void()>& callback) {
    m_fnTutorialCallBack = callback;
    dropPanel();
    if (layer == nullptr) return;
    m_pTutorialNode = Node::create();
    m_pTutorialNode->setName("TutorialPanel");
    m_pTutorialNode->setPosition(Vec2::ZERO);
    layer->addChild(m_pTutorialNode);
    Node_CallBack(m_pTutorialNode, 0);
}

void Quilo_TutorialManager::AnimateAlphaSprite() {
    if (m_pTutorialNode == nullptr || m_pTutorialNode->getActionByTag(7) != nullptr) return;
    // The panel stops answering as soon as it starts to go.
    if (m_pOkayButton != nullptr) m_pOkayButton->setEnabled(false);
    Action* away = Sequence::create(EaseSineInOut::create(MoveBy::create(0.5f, Vec2(0.f, -712.f))),
                                    CallFunc::create([this]() { removeChildren(); }), nullptr);
    // Marks the slide as running, so a repeated call returns early instead of restarting the fall.
    away->setTag(7);
    // Ends a rise still waiting or moving, which would otherwise add its upward shift to the fall.
    // From a rest at y 50 the panel ends at -662.
    m_pTutorialNode->stopAllActions();
    m_pTutorialNode->runAction(away);
}

void Quilo_TutorialManager::removeChildren() {
    dropPanel();
    removeAllChildrenWithCleanup(true);
}

// An empty callback makes the tap do nothing.
void Quilo_TutorialManager::OnButtonPressed(Ref*) {
    if (m_fnTutorialCallBack) {
        // The callback may start the next step, which replaces this one.
        const std::function<void()> callback = m_fnTutorialCallBack;
        callback();
    }
}

// Waits one second, shifts the node by dy over half a second, then idles for two; a dy of 0 leaves
// it in place.
void Quilo_TutorialManager::Node_CallBack(Node* node, int dy) {
    node->runAction(Sequence::create(DelayTime::create(1.f),
                                     EaseSineInOut::create(MoveBy::create(0.5f, Vec2(0.f, static_cast<float>(dy)))),
                                     DelayTime::create(2.f), nullptr));
}

void Quilo_TutorialManager::add_bg_tutorial(const Vec2& point, Node* parent) {
    Sprite* back = picture("particle.png");
    back->setName("TutorialBack");
    back->setScaleX(14.f);
    back->setScaleY(5.46f);
    back->setColor(Color3B::BLACK);
    back->setOpacity(200);
    back->setPosition(point);
    parent->addChild(back, 2);
}

void Quilo_TutorialManager::add_instructions(const std::string& text, const Vec2& point, int size, Node* parent) {
    Label* label = games::ttfLabel(text, static_cast<float>(size));
    label->setName("TutorialText");
    label->setDimensions(750.f, 300.f);
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setPosition(point);
    label->setScaleY(me_fScaleY);
    label->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    parent->addChild(label, 2);
}

CMenuItemImage* Quilo_TutorialManager::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    CMenuItemImage* button =
        games::filledButton("RedButton3", "RedCollor.png", kTutorialGreen, Vec2(0.f, -10.f), callback);
    // Either image may be null, so each is checked before it is tinted.
    for (Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
        if (image != nullptr) image->setColor(kTutorialGreen);
    }
    return button;
}
