/*
 * Puts up the help cards of the first game and takes them down again. Each card method calls
 * beginCard, which hangs a new card 712 units below its resting place, adds the text and buttons,
 * and ends with addNodeAnimation, which slides the card up. Most buttons lead to
 * AnimateAlphaSprite, which slides the card out, calls m_stepClosed and writes the removal flags;
 * the claim button pays first, and the try button changes the scene instead. beginCard clears
 * m_stepClosed, so a callback has to be set after its card is put up.
 */
#include "games/snakes/Snake_TutorialGame.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/DrawNode.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_TutorialPopUp.h"

using engine::Size;
using engine::Vec2;

namespace {
using games::store;
using games::tr;
// beginCard lowers a card by this amount and addNodeAnimation raises it by the same, so the card
// comes to rest exactly at m_origin.
constexpr float kCardDrop = 712.f;
// Serves twice: as the child tag of a card's menu and as the action tag of its slide-out. Children
// and actions are looked up separately, so the two uses do not clash.
constexpr int kCardMenuTag = 7;

// A card's removal is recorded for every card that was put up.
void recordRemovals() {
    const std::pair<const char*, const char*> cards[] = {
        {"Snake_TutorialGame2_shown", "Snake_TutorialGame2_removed"},
        {"Snake_TutorialGame3_shown", "Snake_TutorialGame3_removed"},
        {"Snake_TutorialGameComplete_shown", "Snake_TutorialGameComplete_removed"},
        {"Snake_TutorialGameComplete1_shown", "Snake_TutorialGameComplete1_removed"},
    };
    // All four pairs are gone over on every call, so taking down one card also marks earlier ones
    // that were shown. Writing the same true again changes nothing.
    for (const auto& card : cards) {
        if (!store()->getBoolForKey(card.first)) continue;
        store()->setBoolForKey(card.second, true);
        // The std::string makes this a comparison of text; two plain pointers would be compared by
        // address. The shown flag is not cleared here, so the banner call is repeated when later
        // cards go down.
        if (std::string(card.first) == "Snake_TutorialGame3_shown") AdsPrioritywrapper::getInstance()->ShowBanner();
    }
    store()->flush();
}
}  // namespace

// The constructor is private, so a node is made here. It is autoreleased: the caller has to add it
// to a parent or retain it, or it is freed soon after.
Snake_TutorialGame* Snake_TutorialGame::create() {
    auto* tutorial = new Snake_TutorialGame();
    tutorial->init();
    tutorial->setName("Snake_TutorialGame");
    tutorial->autorelease();
    games::breadcrumb("Snake_TutorialGame", "Constructor");
    return tutorial;
}

Snake_TutorialGame::~Snake_TutorialGame() {
    games::breadcrumb("Snake_TutorialGame", "Destructor");
    // The band and the text usually belong to a card, which may be gone by
    // now: only pointers among this node's own children are touched.
    const auto& children = getChildren();
    // std::find compares pointer values only, so a pointer to a band already freed with its card
    // is never followed. The child list is held by reference, so the second test sees it as the
    // first removal left it.
    const auto own = [&children](engine::Node* node) {
        return node != nullptr && std::find(children.begin(), children.end(), node) != children.end();
    };
    if (own(m_pDim)) removeChild(m_pDim, true);
    if (own(m_pText)) removeChild(m_pText, true);
    m_stepClosed = nullptr;
}

engine::Node* Snake_TutorialGame::beginCard(engine::Node* parent, int tag) {
    // Cleared before the parent is checked, so the callback of an earlier card cannot fire for
    // this one, even when no card is made.
    m_stepClosed = nullptr;
    if (parent == nullptr) return nullptr;
    engine::Node* card = engine::Node::create();
    card->setName("SnakeTutorialCard" + std::to_string(tag));
    // The offset is taken from m_origin because the same design coordinates have to fit both a
    // layer and a popup whose origin lies at its centre.
    card->setPosition(m_origin + Vec2(0.f, -kCardDrop));
    parent->addChild(card, 3, tag);
    m_pDim = engine::Sprite::create("particle.png");
    if (m_pDim != nullptr) {
        m_pDim->setName("SnakeTutorialBand");
        m_pDim->setPosition(Vec2(384.f, 512.f));
        m_pDim->setScale(12.f, 3.90625f);
        m_pDim->setColor(engine::Color3B::BLACK);
        m_pDim->setOpacity(230);
        card->addChild(m_pDim, 2);
        addLine();
    }
    return card;
}

// Draws a yellow line along the top and bottom edges of the band. The lines are children of the
// band and take on its scale: the overhang of 2 at each end becomes 2 * 12 = 24 units on the card.
void Snake_TutorialGame::addLine() {
    if (m_pDim == nullptr) return;
    const Size band = m_pDim->getContentSize();
    const engine::Color4F yellow(1.f, 1.f, 0.f, 1.f);
    for (float y : {band.height, 0.f}) {
        engine::DrawNode* line = engine::DrawNode::create(2.f);
        line->drawSegment(Vec2(-2.f, y), Vec2(band.width + 2.f, y), 0.2f, yellow);
        m_pDim->addChild(line, 1);
    }
}

// The tag is both the translation key and the node's name. SHRINK reduces the font until the
// translated text fits the box, so the size given is an upper limit.
engine::Node* Snake_TutorialGame::addCardText(engine::Node* card, const std::string& tag, float size,
                                              const Size& box, float y) {
    engine::Label* text = engine::Label::createWithSystemFont(tr(tag), "Fonts/Oswald.ttf", size, box,
                                                              engine::TextHAlignment::CENTER,
                                                              engine::TextVAlignment::CENTER);
    text->setName(tag);
    text->setOverflow(engine::Label::Overflow::SHRINK);
    text->setPosition(Vec2(384.f, y));
    text->setScaleY(me_fScaleY);
    text->enableShadow(engine::Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    card->addChild(text, 2);
    return text;
}

CMenuItemImage* Snake_TutorialGame::addCardButton(engine::Node* card, const std::string& caption,
                                                  const std::string& name, const Vec2& at,
                                                  const std::function<void()>& action) {
    // The action is captured by value, since the press comes long after the caller's function
    // object is gone.
    CMenuItemImage* button = getButtonMadeSmall([action](engine::Ref*) { action(); });
    button->setName(name);
    button->setPosition(at);
    const Size size = button->getContentSize();
    engine::Label* label = engine::Label::createWithSystemFont(
        tr(caption), "Fonts/Oswald.ttf", 40.f, Size(size.width - 20.f, size.height - 10.f),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    button->addCustomChild(label, 2);
    // The first button creates the card's menu and later ones join it, as on the card with two
    // choices. The menu stands at zero, so button positions are plain card coordinates.
    engine::Menu* menu = dynamic_cast<engine::Menu*>(card->getChildByTag(kCardMenuTag));
    if (menu == nullptr) {
        menu = engine::Menu::create();
        menu->setPosition(Vec2::ZERO);
        card->addChild(menu, 4, kCardMenuTag);
    }
    menu->addChild(button);
    return button;
}

void Snake_TutorialGame::addPulsingHand(engine::Node* to, const Vec2& at) {
    engine::Sprite* hand = engine::Sprite::create("Tap_Icon.png");
    if (hand == nullptr) return;
    const float s = me_fScaleY;
    hand->setName("SnakeTutorialHand");
    hand->setPosition(at);
    hand->setScale(0.6f, 0.6f * s);
    to->addChild(hand, 3);
    // ScaleTo with one factor sets both axes, so the hand swings between 0.75 and 0.45 times the
    // screen factor, one beat every 0.4 seconds, until it is removed.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 0.75f * s), engine::ScaleTo::create(0.2f, 0.45f * s), nullptr)));
}

// Waits half a second and then rises for half a second. MoveBy is relative, so the card must still
// be where beginCard placed it; it then ends at m_origin.
void Snake_TutorialGame::addNodeAnimation(engine::Node* card) {
    if (card == nullptr) return;
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f),
        engine::EaseSineInOut::create(engine::MoveBy::create(0.5f, Vec2(0.f, kCardDrop))), nullptr));
}

void Snake_TutorialGame::Snake_TutorialGame0(engine::Node* parent) {
    engine::Node* card = beginCard(parent, kStep0Tag);
    if (card == nullptr) return;
    addCardText(card, "SnakeTutor2", 40.f, Size(720.f, 300.f), 512.f);
    addPulsingHand(card, Vec2(201.2994f, -45.7112f));
    // Looked up by name because addPulsingHand returns nothing and adds no hand when its picture
    // is missing. The rise runs beside the pulse, as one changes position and the other scale:
    // from y -45.7112 by 150 to 104.2888.
    if (engine::Node* hand = card->getChildByName("SnakeTutorialHand")) {
        hand->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.8f), engine::EaseSineOut::create(engine::MoveBy::create(0.5f, Vec2(0.f, 150.f))),
            nullptr));
    }
    addNodeAnimation(card);
}

void Snake_TutorialGame::Snake_TutorialGame1(engine::Node* parent) {
    engine::Node* card = beginCard(parent, kStep1Tag);
    if (card == nullptr) return;
    addCardText(card, "SnakeTutor3", 40.f, Size(720.f, 300.f), 512.f);
    addNodeAnimation(card);
}

void Snake_TutorialGame::Snake_TutorialGame2(engine::Node* parent) {
    engine::Node* card = beginCard(parent, kStep2Tag);
    if (card == nullptr) return;
    addCardText(card, "SnakeTutor4", me_Language == "TELUGU" ? 35.f : 40.f, Size(750.f, 200.f), 550.f);
    // The button lives inside the card, so the captured card pointer is valid whenever the button
    // can be pressed.
    addCardButton(card, "GotIt", "SnakeTutorialGotIt", Vec2(384.f, 430.f), [this, card]() { AnimateAlphaSprite(card); });
    addNodeAnimation(card);
}

void Snake_TutorialGame::Snake_TutorialGame3(engine::Node* parent) {
    engine::Node* card = beginCard(parent, kStep3Tag);
    if (card == nullptr) return;
    // addCardText hands back a plain Node, so the cast is needed to reach the label's colour.
    if (auto* text = dynamic_cast<engine::Label*>(addCardText(card, "SnakeTutor5", 50.f, Size(720.f, 150.f), 550.f)))
        text->setColor(engine::Color3B(237, 95, 10));
    addCardButton(card, "Okay", "SnakeTutorialOkay", Vec2(384.f, 440.f), [this, card]() { AnimateAlphaSprite(card); });
    addNodeAnimation(card);
}

void Snake_TutorialGame::Snake_TutorialGameComplete(engine::Node* parent, const std::function<void()>& callback) {
    engine::Node* card = beginCard(parent, kCompleteTag);
    if (card == nullptr) return;
    // Has to follow beginCard, which empties this member. With a null parent the callback is
    // neither stored nor called.
    m_stepClosed = callback;
    // This card writes its own shown flag, unlike cards 2 and 3, whose methods leave theirs alone.
    // recordRemovals marks a removal only where that flag is set.
    store()->setBoolForKey("Snake_TutorialGameComplete_shown", true);
    store()->flush();
    addCardText(card, "SnakeTutor6", 40.f, Size(720.f, 70.f), 600.f);
    addCardText(card, "SnakeTutor6.2", 34.f, Size(720.f, 70.f), 530.f);
    addCardButton(card, "Claim", "SnakeTutorialClaim", Vec2(384.f, 440.f), [this, card]() { onClaimButtonPressed(card); });
    addNodeAnimation(card);
}

void Snake_TutorialGame::Snake_TutorialGameComplete1(engine::Node* parent) {
    engine::Node* card = beginCard(parent, kComplete1Tag);
    if (card == nullptr) return;
    store()->setBoolForKey("Snake_TutorialGameComplete1_shown", true);
    store()->flush();
    addCardText(card, "VSPlayer", 40.f, Size(720.f, 140.f), 570.f);
    addCardButton(card, "Later", "SnakeTutorialLater", Vec2(246.5f, 440.f), [this, card]() { AnimateAlphaSprite(card); });
    // The two buttons stand 137.5 units either side of the centre at 384. This one does not take
    // the card down: the card goes with the scene that is replaced.
    addCardButton(card, "TryNow", "SnakeTutorialTryNow", Vec2(521.5f, 440.f), [this]() { TryButtonPressed(); });
    addNodeAnimation(card);
}

void Snake_TutorialGame::TryButtonPressed() {
    // A game between two people on this device, as the lobby starts one.
    store()->setBoolForKey("WITHMULTIPLAYER", false);
    // The settings are written and flushed before the game scene is created. If creation fails
    // they stay written and the current scene remains.
    store()->setBoolForKey("WITHCOMP", false);
    store()->setIntegerForKey("PLAYERS_NUM", 2);
    store()->flush();
    me_PlayerRed = "PLAYER 1";
    me_PlayerBlue = "PLAYER 2";
    if (engine::Scene* game = Snake_GameScene::create())
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.3f, game));
}

void Snake_TutorialGame::AnimateAlphaSprite(engine::Node* card) {
    // The tagged action marks a card already on its way out, so a second press does not start the
    // slide again. A card without a parent has nothing to slide away from.
    if (card != nullptr && card->getParent() != nullptr && card->getActionByTag(kCardMenuTag) == nullptr) {
        auto* out = engine::Sequence::create(
            engine::EaseSineInOut::create(engine::MoveBy::create(0.5f, Vec2(0.f, -812.f))),
            engine::DelayTime::create(0.125f), engine::RemoveSelf::create(), nullptr);
        out->setTag(kCardMenuTag);
        // Ends a slide-up that is still running; otherwise both moves would act on the card at
        // once. The way down is 812, 100 more than the way up, and RemoveSelf then takes the card
        // off its parent.
        card->stopAllActions();
        card->runAction(out);
    }
    // Runs whether or not a slide was started, so a null card still closes the step and records
    // the removals.
    if (m_stepClosed) m_stepClosed();
    recordRemovals();
}

CMenuItemImage* Snake_TutorialGame::getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback) {
    return Snake_TutorialPopUp::getButtonMadeSmall(callback);
}

void Snake_TutorialGame::onClaimButtonPressed(engine::Node* card) {
    // One reward per card: a second press while the card goes away pays
    // nothing more.
    if (m_bClaimed || card == nullptr) return;
    // Set before anything is paid, and not reset within this class, so one object pays at most
    // once in its life.
    m_bClaimed = true;
    doCoinAddUpAnimation(Vec2(384.f, 440.f - 92.f), kReward, card);
    PlayerController::sharedController()->addCoins(kReward, COIN_REWARD_UNKNOWN, eGame_None);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("UpdateCoins");
    // The coin's flight takes 0.5 + 0.25 seconds, so a wait of one second lets it finish before
    // the card that carries it slides away.
    card->runAction(engine::Sequence::create(engine::DelayTime::create(1.f),
                                             engine::CallFunc::create([this, card]() { AnimateAlphaSprite(card); }),
                                             nullptr));
}

void Snake_TutorialGame::doCoinAddUpAnimation(const Vec2& point, int amount, engine::Node* card) {
    if (card == nullptr) return;
    engine::Sprite* coin = engine::Sprite::create("Zandri.png");
    if (coin == nullptr) return;
    coin->setName("SnakeTutorialCoin");
    coin->setScale(0.75f);
    coin->setPosition(Vec2(point.x + 55.f, point.y));
    card->addChild(coin, 2);
    engine::Label* label = engine::Label::createWithTTF("+" + std::to_string(amount), "Fonts/Oswald.ttf", 50.f);
    if (label == nullptr) label = engine::Label::createWithSystemFont("+" + std::to_string(amount), "Fonts/Oswald.ttf", 50.f);
    label->setName("SnakeTutorialCoinAmount");
    label->setColor(engine::Color3B::WHITE);
    // Puts the label's right edge against the coin's left edge; the coin's size is reported
    // unscaled, hence the 0.75. With point.x 384, a label 100 wide and a coin 80 wide: 439 - 50 -
    // 30 = 359, so the label spans 309 to 409 and the coin begins at 409.
    const float x = point.x + 55.f - label->getContentSize().width / 2.f - coin->getContentSize().width * 0.75f / 2.f;
    label->setPosition(Vec2(x, point.y));
    card->addChild(label, 2);
    // Both rise straight up by 100, keeping their own x, then fade and remove themselves, so
    // nothing has to keep track of them.
    for (engine::Node* flying : {static_cast<engine::Node*>(coin), static_cast<engine::Node*>(label)}) {
        flying->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.5f, Vec2(flying->getPositionX(), point.y + 100.f)), engine::FadeOut::create(0.25f),
            engine::RemoveSelf::create(), nullptr));
    }
}

// This hand hangs on the node itself and not on a card, so AnimateAlphaSprite does not take it
// away.
void Snake_TutorialGame::addHandAnimation() { addPulsingHand(this, Vec2(201.2994f, 105.f)); }
