/*
 * Builds the pieces that the game screens put in their headers and on their buttons, and holds the
 * small rules behind them: clock text, XP keys, the hint rotation, ticket counts and reward
 * animations. The builders take pictures from picture(), which falls back to an empty sprite, and
 * squeeze heights by me_fScaleY, often with respectiveHeight() for the position. Functions that
 * start an effect have a partner that ends it, as addOfferCover() has stopOfferPulse(), and the
 * two find each other's work by tag. Balances, ticket counts and the rotation step come from
 * globals, the player controller or the store, so a widget shows the value of the moment it was
 * built until it is updated.
 */
#include "games/shared_word/ModeHud.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/EconomyPopUp.h"
#include "popups/PopUpManager.h"

using namespace engine;

namespace games {

// Both images get their own inlay, so the colour shows in either state. The inlay sits lower on
// the pressed image to follow its sunken face: on a picture 100 high it is centred at 54 normally
// and at 44 when pressed.
CMenuItemImage* filledButton(const std::string& base, const std::string& filler, const Color3B& colour,
                             const Vec2& pressOffset, const std::function<void(Ref*)>& callback, int fillerTag) {
    Sprite* normal = picture(base + "_N.png");
    Sprite* pressed = picture(base + "_P.png");
    for (Sprite* image : {normal, pressed}) {
        Sprite* inlay = picture(filler);
        const Size size = image->getContentSize();
        inlay->setPosition(Vec2(0.5f * size.width, size.height * (image == normal ? 0.54f : 0.44f)));
        // A tag lets the caller find the inlay again, for instance to recolour it; a negative one
        // leaves it untagged.
        if (fillerTag >= 0) inlay->setTag(fillerTag);
        inlay->setColor(colour);
        image->addChild(inlay);
    }
    return CMenuItemImage::create(normal, pressed, callback, pressOffset);
}

CMenuItemImage* squareButton(const std::function<void(Ref*)>& callback) {
    return filledButton("SquareButton", "SquareFill.png", me_colorButton, Vec2(0.f, -10.f), callback);
}

CMenuItemImage* makeClearButton(const std::function<void(Ref*)>& callback) {
    CMenuItemImage* button = squareButton(callback);
    button->setName("ClearButton");
    Sprite* icon = picture("ClearIcon.png");
    icon->setAnchorPoint(Vec2(0.5f, 0.f));
    // Keeps the icon's right edge at x = 93 whatever its width: an icon 60 wide is centred at 63
    // and spans 33 to 93.
    icon->setPosition(Vec2(93.f - 0.5f * icon->getContentSize().width, 16.f));
    button->addCustomChild(icon, 1);
    button->setScaleX(0.633f);
    button->setScaleY(0.633f * me_fScaleY);
    // The button starts hidden and disabled, and stays so until showClearButton() turns it on.
    showClearButton(button, false);
    return button;
}

void showClearButton(CMenuItemImage* button, bool on) {
    button->setVisible(on);
    button->setEnabled(on);
}

// Disabling works at any time, but enabling is ignored while the button is hidden, so an invisible
// button cannot take presses.
void enableClearButton(CMenuItemImage* button, bool on) {
    if (!on || button->isVisible()) button->setEnabled(on);
}

// Minutes wrap at the hour and hours are not shown: 125 gives "02:05", and so does 3725, since 62
// minutes leave 2.
std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

namespace {

// A strip across the screen, 2.25 pictures high, at height `y` of the design.
Sprite* headerStrip(float y, const Color3B& colour, uint8_t opacity) {
    Sprite* strip = picture("particle.png");
    strip->setPosition(Vec2(384.f, respectiveHeight(y)));
    strip->setColor(colour);
    strip->setOpacity(opacity);
    strip->setScaleX(12.f);
    strip->setScaleY(2.25f * me_fScaleY);
    return strip;
}

// The shadow a strip casts: just under its lower edge, or (`dropped`) with
// its own lower edge a strip's height under the strip's.
void castShadow(Sprite* strip, bool dropped) {
    Sprite* shadow = picture("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    // The shadow is anchored at its bottom, so this is the y of its lower edge in the strip's own
    // space. With a strip 20 high and a shadow 8 high, the plain case gives -8, which puts the
    // shadow's top at the strip's lower edge, and the dropped case gives -20.
    const float lowerEdge = dropped ? -strip->getContentSize().height : -shadow->getContentSize().height;
    shadow->setPosition(Vec2(0.5f * strip->getContentSize().width, lowerEdge));
    strip->addChild(shadow, 1);
}

// The lowest edge a strip and its shadow draw, in the strip's parent.
float drawnBottom(const Sprite* strip) {
    float bottom = strip->getBoundingBox().getMinY();
    // Child boxes are in the strip's unscaled space, so they must go through its transform before
    // they can be compared with its own box; otherwise the strip's vertical scale would be lost.
    const AffineTransform toParent = strip->getNodeToParentAffineTransform();
    for (const Node* child : strip->getChildren()) {
        bottom = std::min(bottom, toParent.apply(child->getBoundingBox()).getMinY());
    }
    return bottom;
}

}  // namespace

Sprite* topStrip(bool shadowed, bool hugging) {
    Sprite* top = headerStrip(968.f, me_colorTopBar, 100);
    top->setName("TopStrip");
    // `hugging` is the opposite of castShadow()'s `dropped`, hence the negation.
    if (shadowed) castShadow(top, !hugging);
    return top;
}

Sprite* lowerStrip(const Color3B& colour, bool shadowed) {
    Sprite* lower = headerStrip(840.f, colour, 50);
    lower->setName("LowerStrip");
    if (shadowed) castShadow(lower, false);
    return lower;
}

// Measures strips built by the same functions the screens use, so the result follows any change to
// their layout. They are not added to a node, and their colour has no effect on the outcome. In a
// match the lower strip casts the shadow, otherwise the top one does; the lower of the two bottoms
// is returned.
float headerBottom(bool match) {
    return std::min(drawnBottom(topStrip(!match)), drawnBottom(lowerStrip(Color3B::WHITE, match)));
}

MenuItemSprite* backButton(float y, const std::function<void()>& pressed) {
    MenuItemSprite* button = MenuItemSprite::create(picture("back_normal.png"), picture("back_pressed.png"),
                                              [pressed](Ref*) { pressed(); });
    button->setName("BackButton");
    // Leaves 20 points between the screen's left edge and the button: one 80 wide is centred at x
    // = 60.
    button->setPosition(Vec2(0.5f * button->getContentSize().width + 20.f, respectiveHeight(y)));
    button->setScaleY(me_fScaleY);
    return button;
}

void addMatchCrosses(Node* hud, int count, float x, float y) {
    // At most ten crosses are drawn, and none for a count of zero or less.
    for (int i = 0; i < count && i < 10; ++i) {
        Sprite* cross = picture("cross.png");
        cross->setName("MatchCross");
        cross->setScale(0.7f, 0.7f * me_fScaleY);
        // The step is 0.75 of the unscaled width while a cross is drawn at 0.7 of it, which leaves
        // a narrow gap: a picture 40 wide is drawn 28 wide, 30 apart.
        cross->setPosition(Vec2(x + 0.75f * cross->getContentSize().width * static_cast<float>(i), y));
        hud->addChild(cross, 1);
    }
}

HudClock addClock(Node* hud, int seconds, float percent, int z, int textZ) {
    const Vec2 at(384.f, respectiveHeight(968.f));
    HudClock clock;
    clock.back = picture("TimerBg.png");
    clock.back->setName("TimerBg");
    clock.back->setColor(Color3B(0, 255, 0));
    clock.text = ttfLabel(clockText(seconds), 40);
    clock.text->setName("TimerLabel");
    clock.text->setColor(Color3B(3, 73, 7));
    clock.fill = picture("TimerProgressFill.png");
    clock.fill->setName("TimerFill");
    // The ring uses the same picture as the fill and joins the same z after it, so it draws over
    // the fill and greys out `percent` of it.
    clock.ring = ProgressTimer::create(picture("TimerProgressFill.png"));
    clock.ring->setName("TimerRing");
    clock.ring->setType(ProgressTimer::Type::RADIAL);
    clock.ring->setColor(Color3B(166, 166, 166));
    clock.ring->setPercentage(percent);
    for (Node* node : {static_cast<Node*>(clock.back), static_cast<Node*>(clock.text), static_cast<Node*>(clock.fill),
                       static_cast<Node*>(clock.ring)}) {
        node->setPosition(at);
        node->setScaleY(me_fScaleY);
        // The text is added before the fill and the ring, so `textZ` must be greater than `z` for
        // the digits to stay on top.
        hud->addChild(node, node == clock.text ? textZ : z);
    }
    return clock;
}

// The listener keeps its own copies of both callbacks and is bound to `owner` in the scene graph,
// so whatever they capture must live as long as that node. Both are called unchecked and must not
// be empty.
void listenToKeys(Node* owner, const std::function<void(int)>& pressed, const std::function<void(int)>& released) {
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [pressed](EventKeyboard::KeyCode code, Event*) { pressed(static_cast<int>(code)); };
    keys->onKeyReleased = [released](EventKeyboard::KeyCode code, Event*) { released(static_cast<int>(code)); };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, owner);
}

void listenToTouches(Node* owner, const TouchHandlers& handlers) {
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Handlers receive points in the owner's own space, so a moved or scaled owner needs no
    // conversion of its own. The raw pointer is held by a listener bound to that same node.
    auto at = [owner](Touch* t) { return owner->convertToNodeSpace(t->getLocation()); };
    // Without a `began` handler the touch is not claimed, and then the other three handlers are
    // not called for it. A claimed touch is swallowed and does not reach listeners below.
    touches->onTouchBegan = [handlers, at](Touch* t, Event*) { return handlers.began ? handlers.began(at(t)) : false; };
    touches->onTouchMoved = [handlers, at](Touch* t, Event*) {
        if (handlers.moved) handlers.moved(at(t));
    };
    touches->onTouchEnded = [handlers, at](Touch* t, Event*) {
        if (handlers.ended) handlers.ended(at(t));
    };
    touches->onTouchCancelled = [handlers, at](Touch* t, Event*) {
        if (handlers.cancelled) handlers.cancelled(at(t));
    };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, owner);
}

// The listeners go through `kept`, so they end when the screen clears or destroys that object;
// both callbacks must be valid until then.
void listenToWallet(KeptListeners& kept, Node* owner, const std::function<void()>& coins,
                    const std::function<void()>& hints) {
    kept.add(owner, EventListenerCustom::create("UpdateCoins", [coins](EventCustom*) { coins(); }));
    kept.add(owner, EventListenerCustom::create("UpdateHints", [hints](EventCustom*) { hints(); }));
}

// An empty key, which languageXpKey() returns for a game without a prefix, reads as 0 and never
// reaches the store. storeLanguageXp() skips the write for it in the same way.
int languageXp(const std::string& key) {
    const int xp = key.empty() ? 0 : store()->getIntegerForKey(key.c_str());
    store()->flush();
    return xp;
}

void storeLanguageXp(const std::string& key, int xp) {
    if (!key.empty()) store()->setIntegerForKey(key.c_str(), xp);
    store()->flush();
}

// The language is part of the key, so XP is counted separately for each language: a prefix "Abc"
// with me_Language "English" gives "AbcEnglish_XP_COUNT". The null check must come first, as a
// null prefix cannot be joined to a string.
std::string languageXpKey(int game) {
    const GameInfo* info = gameInfo(game);
    if (info == nullptr || info->keyPrefix == nullptr) return std::string();
    return info->keyPrefix + me_Language + "_XP_COUNT";
}

std::string playerLevelKey(int game) {
    const GameInfo* info = gameInfo(game);
    if (info == nullptr || info->keyPrefix == nullptr) return std::string();
    return info->keyPrefix + me_Language + "_PLAYER";
}

// Even steps give type 45 and odd ones 51, and the step after 5 is 0 again: step 5 answers type 51
// and next 0. A step outside 0 to 5 returns the HintOffer defaults.
HintOffer hintOfferAt(int step) {
    HintOffer offer;
    if (step >= 0 && step <= 5) {
        offer.type = step % 2 == 0 ? 45 : 51;
        offer.next = (step + 1) % 6;
    }
    return offer;
}

CMenuItemImage* freeHintButton(const std::function<void(Ref*)>& callback, Label** count, float countHeight) {
    CMenuItemImage* button = filledButton("RedButton3", "RedCollor.png", me_colorButton, Vec2(0.f, -9.f), callback);
    button->setName("FreeHintButton");
    const Size b = button->getContentSize();
    Label* caption = systemLabel(tr("Hint") + "\n", 25, Size(0.f, 150.f), TextHAlignment::LEFT);
    caption->setPosition(Vec2(0.5f * b.width + 25.f, 0.5f * b.height + 4.5f));
    button->addCustomChild(caption, 1);
    Label* balance = systemLabel(std::to_string(PlayerController::sharedController()->getHintCount()), 25,
                                 Size(0.f, 150.f), TextHAlignment::LEFT);
    balance->setName("FreeHintCount");
    // `countHeight` is a fraction of the button's height: 0.3 on a button 100 high puts the
    // balance at y = 30.
    balance->setPosition(Vec2(0.5f * b.width + 25.f, countHeight * b.height));
    button->addCustomChild(balance, 1);
    Sprite* icon = picture("HintIcon.png");
    icon->setAnchorPoint(Vec2(0.f, 0.5f));
    icon->setPosition(Vec2(20.f, 0.5f * b.height + 5.f));
    button->addCustomChild(icon, 1);
    // The balance is read once, when the button is built. A caller that wants to refresh it passes
    // `count` and sets the text on the label it gets back; null is accepted.
    if (count != nullptr) *count = balance;
    return button;
}

TicketBadge addTicketBadge(Node* button) {
    TicketBadge t;
    const Size b = button->getContentSize();
    t.badge = picture("NotifyCircle.png");
    t.badge->setName("TicketBadge");
    t.badge->setPosition(Vec2(b.width - 20.f, b.height - 20.f));
    button->addChild(t.badge, 1);
    t.label = ttfLabel("", 25);
    t.label->setName("TicketLabel");
    t.label->setPosition(Vec2(b.width - 20.f, b.height - 20.f));
    button->addChild(t.label, 1);
    // Circle and label are separate children of the button, so this call sets the first text and
    // shows or hides the two together.
    showTicketBadge(t, ticketsWaiting());
    return t;
}

// Keeps the text to two characters for the small circle: 9 gives "9", 10 gives "9+".
std::string ticketText(int count) { return count < 10 ? std::to_string(count) : std::string("9+"); }

int ticketsWaiting() {
    // A negative spin count from a damaged store counts as none.
    const int spins = me_iMiniRollCount > 0 ? me_iMiniRollCount : 0;
    // A waiting daily bonus counts as one ticket: 3 spins and a bonus give 4, a spin count of -2
    // and a bonus give 1.
    return spins + (me_bDailyBonusAvailable ? 1 : 0);
}

void showTicketBadge(const TicketBadge& t, int count) {
    if (t.badge == nullptr || t.label == nullptr) return;
    t.label->setString(ticketText(count));
    t.badge->setVisible(count > 0);
    t.label->setVisible(count > 0);
}

void pulseButton(Node* button, float sx, float sy) {
    if (button == nullptr || button->getActionByTag(1) != nullptr) return;
    EconomyPopUp::pulse(button, sx, sy, 0.25f, 0.25f);
}

void stopButtonPulse(Node* button, float sx, float sy) { EconomyPopUp::stopPulse(button, sx, sy, true); }

int nextHintOffer() {
    // Offline the answer is 45 and the stored step is not advanced, so the rotation goes on from
    // the same place once the network is back. Online, a stored step of 1 answers 51 and stores 2.
    if (!bridge()->isNetworkAvailable()) return 45;
    const HintOffer offer = hintOfferAt(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"));
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", offer.next);
    return offer.type;
}

// The grey circle stays as the track while the second copy, added after it at the same z, fills
// over it from 0 to 100 percent in 3.5 seconds. Returns the moving ring.
ProgressTimer* addReviveRing(Node* popup, const Vec2& at) {
    Sprite* back = picture("HollowCircle.png");
    back->setColor(Color3B::GRAY);
    back->setScale(0.432f);
    back->setPosition(at);
    popup->addChild(back, 1);
    ProgressTimer* ring = ProgressTimer::create(picture("HollowCircle.png"));
    ring->setType(ProgressTimer::Type::RADIAL);
    ring->setScale(0.432f);
    ring->setPosition(at);
    ring->setPercentage(0.f);
    popup->addChild(ring, 1);
    ring->runAction(EaseSineInOut::create(ProgressFromTo::create(3.5f, 0.f, 100.f)));
    return ring;
}

Sprite* addReviveClock(Node* popup, const Vec2& at) {
    Sprite* clock = picture("timer.png");
    clock->setName("ReviveClock");
    clock->setPosition(at);
    popup->addChild(clock, 1);
    return clock;
}

// Answers true at about 1.5, 2.5 and 3.5 seconds, the last as the ring of addReviveRing() is full:
// the first waits for 1.5, and taking back 1.0 leaves 0.5 towards the next. `elapsed` must be kept
// between frames, and one call reports at most one second, with the surplus carried over.
bool reviveSecondPassed(engine::TickClock& elapsed, float dt) {
    elapsed.add(dt);
    if (!elapsed.reached(1.5)) return false;
    elapsed.take(1.0);
    return true;
}

void coinFlight(Node* hud, const Vec2& from, float scale, int amount, const std::function<void()>& landed) {
    Sprite* coin = picture("Zandri.png");
    coin->setName("FlyingCoin");
    coin->setScaleX(scale);
    coin->setScaleY(scale * me_fScaleY);
    coin->setPosition(from);
    hud->addChild(coin, 2);
    const float w = coin->getContentSize().width * coin->getScaleX();
    char text[32];
    // A negative number prints its own minus sign, so just the others need the plus. A loss also
    // sinks by 100 points where a gain rises.
    std::snprintf(text, sizeof text, amount < 0 ? "%d" : "+%d", amount);
    const float rise = amount < 0 ? -100.f : 100.f;
    Label* label = ttfLabel(text, 50.f * scale);
    label->setName("CoinAmount");
    label->setScaleY(me_fScaleY);
    // Puts the label's right edge against the coin's left edge: with a label 60 wide and a coin
    // drawn 40 wide, its centre is 50 left of the coin's.
    label->setPosition(Vec2(from.x - label->getContentSize().width / 2.f - w / 2.f, from.y));
    hud->addChild(label, 2);
    // `landed` runs after the one-second move and before the fade, so a balance can change while
    // the coin is still visible.
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(from.x, from.y + rise)), CallFunc::create([landed]() {
                                         if (landed) landed();
                                     }),
                                     FadeOut::create(1.f), RemoveSelf::create(), nullptr));
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(label->getPositionX(), from.y + rise)),
                                      FadeOut::create(1.f), RemoveSelf::create(), nullptr));
}

void takePromotionOfferAnswer(const std::function<void()>& succeeded, const std::function<void()>& failed) {
    if (!me_bIsPromotionOfferEarn) return;
    if (me_bPromotionOfferEarnSucceed) {
        // The flag is cleared before the callback, so a callback that leads back here does not
        // find the same answer again. me_bIsPromotionOfferEarn is only read.
        me_bPromotionOfferEarnSucceed = false;
        succeeded();
    }
    if (me_bPromotionOfferEarnFailed) {
        me_bPromotionOfferEarnFailed = false;
        failed();
    }
}

Label* countUp(Node* hud, const Vec2& at, float rise, int amount, bool xp, const CountUpStyle& style) {
    char text[32];
    if (amount < 0) {
        std::snprintf(text, sizeof text, "%d", amount);
        // A loss moves the opposite way and is printed without "XP": amount -5 with a rise of 60
        // shows "-5" and travels 60 down.
        rise = -rise;
    } else {
        std::snprintf(text, sizeof text, xp ? "+%d XP" : "+%d", amount);
    }
    Label* label = ttfLabel(text, 30.f);
    label->setName(style.name);
    label->setScaleY(me_fScaleY);
    label->setPosition(at);
    hud->addChild(label, style.z);
    std::vector<FiniteTimeAction*> steps;
    if (style.hold > 0.f) steps.push_back(DelayTime::create(style.hold));
    steps.push_back(MoveTo::create(0.5f, Vec2(at.x, at.y + rise)));
    steps.push_back(FadeOut::create(0.5f));
    // Copied because the action runs after this function has returned, when `style` may be gone.
    const std::function<void()> landed = style.landed;
    // Not counting `hold`, `landed` runs 1.0 second after the start, or 1.25 with
    // landedAfterPause. The label removes itself right after that pause, so the returned pointer
    // must not be used later unless the caller retains it.
    if (landed && !style.landedAfterPause) steps.push_back(CallFunc::create([landed]() { landed(); }));
    steps.push_back(DelayTime::create(0.25f));
    if (landed && style.landedAfterPause) steps.push_back(CallFunc::create([landed]() { landed(); }));
    steps.push_back(RemoveSelf::create());
    label->runAction(Sequence::create(steps));
    return label;
}

Sprite* addDimBackground(Node* parent, const std::string& name, int z) {
    Sprite* dim = picture("particle.png");
    dim->setName(name);
    // Starts fully transparent; the caller runs the fade in, as MatchResultCard::show() does.
    dim->setOpacity(0);
    dim->setScaleX(12.f);
    dim->setScaleY(16.f);
    dim->setColor(Color3B(47, 52, 56));
    dim->setPosition(Vec2(384.f, 512.f));
    parent->addChild(dim, z);
    return dim;
}

// Moves between the middle of the design, x = 384, and one full width of 768 to its left, x =
// -384. The move is absolute, so for an entry the popup must already have been placed at the left.
Action* popUpSlide(bool in, const std::function<void()>& sound, const std::function<void()>& then) {
    ActionInterval* move = MoveTo::create(0.5f, in ? Vec2(384.f, 512.f) : Vec2(-384.f, 512.f));
    ActionInterval* eased = in ? static_cast<ActionInterval*>(EaseElasticOut::create(move, 0.85f))
                               : static_cast<ActionInterval*>(EaseElasticIn::create(move, 0.85f));
    // Spawn starts the sound together with the move; `then` follows in a Sequence, after the slide
    // has ended.
    FiniteTimeAction* slide = Spawn::create(eased, CallFunc::create(sound), nullptr);
    if (!then) return slide;
    return Sequence::create(slide, CallFunc::create(then), nullptr);
}

void fadeOutDim(Sprite* dim, const std::function<void()>& faded) { PopUpManager::fadeOutDim(dim, faded); }

namespace {
constexpr int kOfferCoverActionTag = 2;
}  // namespace

void addOfferCover(CMenuItemImage* button) {
    // A button that already has its cover keeps it, so repeated calls do not stack covers or
    // restart the glow.
    if (button->getChildByTag(kOfferCoverTag) != nullptr) return;
    Sprite* cover = picture("ButtonWhiteCover.png");
    cover->setName("ButtonCover");
    cover->setColor(Color3B(254, 191, 57));
    cover->setPosition(Vec2(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f + 5.f));
    button->addChild(cover, 0, kOfferCoverTag);
    // One round lasts 0.25 seconds: the tint runs to (22, 240, 50), then the zero-length steps set
    // (254, 191, 57) again for the next round.
    Action* glow = RepeatForever::create(Sequence::create(
        Spawn::create(EaseOut::create(TintTo::create(0.25f, 22, 240, 50), 0.9f),
                      EaseIn::create(TintTo::create(0.f, 254, 191, 57), 0.9f)),
        FadeIn::create(0.f), TintTo::create(0.f, 254, 191, 57)));
    glow->setTag(kOfferCoverActionTag);
    cover->runAction(glow);
}

void stopOfferPulse(CMenuItemImage* button, float restScale, bool cover) {
    // The scale is reset just when a pulse was running, so a button at rest keeps whatever scale
    // it has. With restScale 0.8 and me_fScaleY 0.9 it returns to 0.8 by 0.72.
    if (button->getActionByTag(kOfferPulseTag) != nullptr) {
        button->stopActionByTag(kOfferPulseTag);
        button->setScaleX(restScale);
        button->setScaleY(restScale * me_fScaleY);
    }
    if (!cover) return;
    if (Node* glowing = button->getChildByTag(kOfferCoverTag)) {
        if (glowing->getActionByTag(kOfferCoverActionTag) != nullptr) {
            glowing->stopActionByTag(kOfferCoverActionTag);
            // The whole cover goes, not just its glow, so that addOfferCover() finds no child with
            // the tag and can build a new one.
            glowing->removeFromParentAndCleanup(true);
        }
    }
}

}  // namespace games
