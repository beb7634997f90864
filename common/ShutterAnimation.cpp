/*
 * Builds a shutter of two coloured halves and a text strip, and moves them between an open and a
 * closed position. A request stores its type and callback, openShutter or closeShutter picks the
 * targets, and AnimateShutterSprites turns each into an action on one element. The session service
 * decides whether the label or the title picture travels with the strip, so its message type
 * should stay the same from a close to the following open. The halves move to fixed targets but
 * the strip and its text move by an offset, so opens and closes must alternate. The splash at the
 * end is separate and starts moving on construction.
 */
#include "common/ShutterAnimation.h"

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/LanguageTranslator.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {

// Centre positions. The upper half travels 1408 - 704 = 704, the same as kTravel, and the lower
// one only 384, from -192 to 192.
const Vec2 kUpOpen(384.f, 1408.f);
const Vec2 kUpClosed(384.f, 704.f);
const Vec2 kDownOpen(384.f, -192.f);
const Vec2 kDownClosed(384.f, 192.f);
// Shared by the strip, the label and the title picture. One kTravel down puts them at y = 1088 -
// 704 = 384.
const Vec2 kStripOpen(384.f, 1088.f);
const Color3B kStripTextColor(34, 47, 71);
const Color3B kShadowColor(251, 182, 36);
constexpr float kTravel = 704.f;
constexpr float kMoveTime = 0.5f;
const char* const kFont = "Fonts/Oswald.ttf";
// The strip's title picture is drawn at a third of its size.
constexpr float kTitleScale = 0.33f;
// The game's name under it, in points as drawn, its line's top just under
// the picture's lower edge (the line's box holds room above its letters).
constexpr float kGameNameSize = 24.f;
constexpr float kGameNameTop = -1.f;
const char* const kTransitionSound = "Sound/sfx_transition.mp3";

// A picture, or an empty sprite when the file is missing: the shutter must
// still move and call back without its art.
Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite != nullptr ? sprite : Sprite::create();
}

std::string translate(const char* tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

void playTransition() {
    // The setting is read when the sound is due, so a change made after the request still counts.
    if (me_bSound) {
        AudioEngine::getInstance()->playEffect(kTransitionSound, false, 1.0f, 0.0f, 1.0f);
    }
}

}  // namespace

// --- ShutterAnimation -----------------------------------------------------------------

ShutterAnimation::ShutterAnimation() {
    Node::init();

    m_pUpShutter = picture("particle.png");
    m_pUpShutter->setScaleX(12.f);
    m_pUpShutter->setScaleY(10.f);
    // The theme colours are read once here; a later change of theme reaches the shutter through
    // the colour setters.
    m_pUpShutter->setColor(me_colorShutter);
    m_pUpShutter->setPosition(kUpOpen);
    addChild(m_pUpShutter);

    m_pDownShutter = picture("particle.png");
    m_pDownShutter->setScaleX(12.f);
    m_pDownShutter->setScaleY(6.f);
    m_pDownShutter->setColor(me_colorShutter);
    m_pDownShutter->setPosition(kDownOpen);
    addChild(m_pDownShutter);

    m_pShutterStrip = picture("particle.png");
    m_pShutterStrip->setScaleX(12.f);
    m_pShutterStrip->setScaleY(2.f * me_fScaleY);
    m_pShutterStrip->setColor(me_colorTextStrip);
    m_pShutterStrip->setPosition(kStripOpen);
    // Z-order 1 draws the strip over both halves, which have 0. The label and title picture share
    // the 1 and are added later, so they lie on top of the strip.
    addChild(m_pShutterStrip, 1);

    // The shadows are children of the strip: they use its unscaled size for their places and
    // follow its movement and scale without actions of their own.
    const Size strip = m_pShutterStrip->getContentSize();
    Sprite* shadowTop = picture("shadow.png");
    shadowTop->setColor(kShadowColor);
    // With the anchor at the bottom centre, the shadow stands on the strip's upper edge; the
    // vertical flip makes it the mirror image of the lower one.
    shadowTop->setAnchorPoint(Vec2(0.5f, 0.f));
    shadowTop->setFlippedY(true);
    shadowTop->setPosition(strip.width / 2.f, strip.height);
    m_pShutterStrip->addChild(shadowTop);

    Sprite* shadowBottom = picture("shadow.png");
    shadowBottom->setColor(kShadowColor);
    shadowBottom->setAnchorPoint(Vec2(0.5f, 0.f));
    // Placed one shadow height below the strip's origin, so its top edge meets the strip's lower
    // edge.
    shadowBottom->setPosition(strip.width / 2.f, -shadowBottom->getContentSize().height);
    m_pShutterStrip->addChild(shadowBottom);

    // The size last stored by UpdateShutterMessage, so a new shutter starts with the previous
    // one's message and size; 0 if none has been stored.
    const float fontSize = UserDefault::getInstance()->getFloatForKey("MESSAGEFONT", 0.f);
    m_pStripLabel = Label::createWithSystemFont(me_ShutterWord, kFont, fontSize, Size(0.f, 150.f),
                                                TextHAlignment::CENTER, TextVAlignment::CENTER);
    m_pStripLabel->setColor(kStripTextColor);
    m_pStripLabel->setScaleY(me_fScaleY);
    m_pStripLabel->setPosition(kStripOpen);
    // A sibling of the strip, not a child, as the strip's scale of 12 would stretch the text. That
    // is why opening and closing must move it separately.
    addChild(m_pStripLabel, 1);

    m_pStripTextSprite = picture("TitleZandri.png");
    m_pStripTextSprite->setScaleX(kTitleScale);
    m_pStripTextSprite->setScaleY(kTitleScale * me_fScaleY);
    m_pStripTextSprite->setColor(kStripTextColor);
    m_pStripTextSprite->setPosition(kStripOpen);
    addChild(m_pStripTextSprite, 1);

    // The game's name rides with the title picture, which the strip shows at
    // a third of its size: written at the splash's place and size it would
    // be a few pixels high. It stands centred under the picture, on the
    // strip, at a size that reads in every script, and no wider than the
    // screen.
    Label* title = Label::createWithSystemFont(translate("ZuzeGame"), kFont, kGameNameSize / kTitleScale);
    title->setName("ShutterGameName");
    title->setColor(kStripTextColor);
    const Size art = m_pStripTextSprite->getContentSize();
    // The anchor at the top centre makes the position the middle of the text's upper edge, about 3
    // units below the picture's lower edge before scaling.
    title->setAnchorPoint(Vec2(0.5f, 1.f));
    title->setPosition(art.width / 2.f, kGameNameTop / kTitleScale);
    m_pStripTextSprite->addChild(title);
    // The limit is in the picture's own units too: 720 / 0.33 is about 2182, which is 720 on
    // screen.
    fitLabelToWidth(title, 720.f / kTitleScale);
}

ShutterAnimation::~ShutterAnimation() { removeAllChildrenWithCleanup(true); }

// Type and callback must be stored before the animation starts, since AnimateShutterSprites reads
// both from the members. An unknown type still replaces them.
void ShutterAnimation::doShutterAnimation(eShutterAnimationType type, const std::function<void()>& callback) {
    m_eShutterAnimationType = type;
    m_ShutterCallback = callback;
    if (type == eShutterAnimationType_Open) {
        openShutter();
    } else if (type == eShutterAnimationType_Close) {
        closeShutter();
    }
}

void ShutterAnimation::openShutter() {
    SessionManager* session = SessionManager::getInstance();
    const eShutterMessageType message = session->getShutterMessageType();
    // The upper half, strip and text wait 0.25 s like the lower half, so that all of them part at
    // the same moment.
    AnimateShutterSprites(m_pUpShutter, 0.25f, kUpOpen, kMoveTime, false);
    AnimateShutterSprites(m_pDownShutter, 0.25f, kDownOpen, kMoveTime, true);
    // The target is worked out from the position at the time of the call, so the strip should be
    // at rest in its closed place: 384 + 704 = 1088.
    AnimateShutterSprites(m_pShutterStrip, 0.25f, m_pShutterStrip->getPosition() + Vec2(0.f, kTravel), kMoveTime,
                          false);
    // Only the element that came down with the strip goes up again; the other one is already in
    // its open place.
    if (message == eShutterMessageType_Praise || message == eShutterMessageType_Opponent) {
        AnimateShutterSprites(m_pStripLabel, 0.25f, m_pStripLabel->getPosition() + Vec2(0.f, kTravel), kMoveTime,
                              false);
    } else if (message == eShutterMessageType_Title) {
        // The title shows once; the next close carries a praise word.
        session->setShutterMessageType(eShutterMessageType_Praise);
        AnimateShutterSprites(m_pStripTextSprite, 0.25f, m_pStripTextSprite->getPosition() + Vec2(0.f, kTravel),
                              kMoveTime, false);
    }
}

// Reads the message type but does not refresh the text; UpdateShutterMessage has to run before
// this for a new message to show.
void ShutterAnimation::closeShutter() {
    const eShutterMessageType message = SessionManager::getInstance()->getShutterMessageType();
    AnimateShutterSprites(m_pUpShutter, 0.f, kUpClosed, kMoveTime, false);
    // The 0.2 s here is no delay before the move: on closing it is the pause between the end of
    // the move and the callback.
    AnimateShutterSprites(m_pDownShutter, 0.2f, kDownClosed, kMoveTime, true);
    AnimateShutterSprites(m_pShutterStrip, 0.f, m_pShutterStrip->getPosition() - Vec2(0.f, kTravel), kMoveTime,
                          false);
    if (message == eShutterMessageType_Praise || message == eShutterMessageType_Opponent) {
        AnimateShutterSprites(m_pStripLabel, 0.f, m_pStripLabel->getPosition() - Vec2(0.f, kTravel), kMoveTime,
                              false);
    } else if (message == eShutterMessageType_Title) {
        AnimateShutterSprites(m_pStripTextSprite, 0.f, m_pStripTextSprite->getPosition() - Vec2(0.f, kTravel),
                              kMoveTime, false);
    }
}

void ShutterAnimation::AnimateShutterSprites(Node* element, float delay, const Vec2& target, float duration,
                                             bool carriesCallback) {
    if (element == nullptr) return;
    // Builds a new action on each call, because an action instance drives one element at a time.
    auto move = [&]() { return EaseSineInOut::create(MoveTo::create(duration, target)); };
    // Each request calls back its own function once: a later request that
    // replaces the stored callback while this animation still runs must not
    // make this one call the newer function (twice, in effect).
    const std::function<void()> callback = m_ShutterCallback;
    auto finish = [callback]() {
        // An empty function is allowed and skipped, so a request may come without a callback.
        if (callback) callback();
    };
    auto sound = [this]() { playTransitionSound(); };

    if (m_eShutterAnimationType == eShutterAnimationType_Open) {
        if (!carriesCallback) {
            // The delay must match that of the callback carrier, or the parts would drift away
            // from each other.
            element->runAction(Sequence::create(DelayTime::create(delay), move(), nullptr));
        } else {
            // Wait, then move with the sound at the start of the move, then call back: 0.25 + 0.5
            // = 0.75 s after the request.
            element->runAction(Sequence::create(DelayTime::create(delay),
                                                Spawn::create(move(), CallFunc::create(sound), nullptr),
                                                CallFunc::create(finish), nullptr));
        }
    } else if (m_eShutterAnimationType == eShutterAnimationType_Close) {
        if (!carriesCallback) {
            // The delay is not used here; only the carrier has something to do after a closing
            // move.
            element->runAction(move());
        } else {
            // The sound starts at once with the move, and the callback follows the pause: 0.5 +
            // 0.2 = 0.7 s. The pause leaves the shutter closed for a moment before the caller goes
            // on.
            element->runAction(Sequence::create(Spawn::create(move(), CallFunc::create(sound), nullptr),
                                                DelayTime::create(delay), CallFunc::create(finish), nullptr));
        }
    }
}

// Unlike closeShutter, this runs no action, plays no sound and calls nothing back. It expects the
// open position: a second call would move the parts another step too far.
void ShutterAnimation::CloseShutter() {
    m_pUpShutter->setPosition(m_pUpShutter->getPosition() - Vec2(0.f, kTravel));
    m_pShutterStrip->setPosition(m_pShutterStrip->getPosition() - Vec2(0.f, kTravel));
    // The lower half comes up from below by its own distance: -192 + 384 = 192, which is
    // kDownClosed.
    m_pDownShutter->setPosition(m_pDownShutter->getPosition() + Vec2(0.f, 384.f));
    const eShutterMessageType message = SessionManager::getInstance()->getShutterMessageType();
    if (message == eShutterMessageType_Title) {
        // Same choice as in closeShutter, so that the next openShutter finds the matching element
        // in its closed place.
        m_pStripTextSprite->setPosition(m_pStripTextSprite->getPosition() - Vec2(0.f, kTravel));
    } else if (message == eShutterMessageType_Praise || message == eShutterMessageType_Opponent) {
        m_pStripLabel->setPosition(m_pStripLabel->getPosition() - Vec2(0.f, kTravel));
    }
}

// For a praise word each call advances the rotation, so call it once per puzzle. An opponent
// message can be refreshed without changing it. With the title type the label and the stored size
// stay as they are.
void ShutterAnimation::UpdateShutterMessage() {
    SessionManager* session = SessionManager::getInstance();
    UserDefault* store = UserDefault::getInstance();
    const eShutterMessageType message = session->getShutterMessageType();
    if (message == eShutterMessageType_Praise || message == eShutterMessageType_Opponent) {
        float size = 65.f;
        std::string text;
        if (message == eShutterMessageType_Praise) {
            text = session->getShutterMessage();
        } else {
            // Opponent messages are set smaller than the 65 of the praise words, and the one about
            // checking the internet smaller still.
            size = session->getOpponentMesgType() == eShutterOpponentMesg_CheckingInternet ? 35.f : 40.f;
            text = session->getOpponentShutterMessage();
        }
        m_pStripLabel->setSystemFontSize(size);
        m_pStripLabel->setString(text);
        // Kept for the constructor, which reads the size back under the same key.
        store->setFloatForKey("MESSAGEFONT", size);
    }
    store->flush();
}

void ShutterAnimation::playTransitionSound() { playTransition(); }

void ShutterAnimation::setUpShutterColor(const Color3B& color) { m_pUpShutter->setColor(color); }

void ShutterAnimation::setDownShutterColor(const Color3B& color) { m_pDownShutter->setColor(color); }

void ShutterAnimation::setShutterStripColor(const Color3B& color) { m_pShutterStrip->setColor(color); }

std::string ShutterAnimation::getDescription() const { return "ShutterAnimation"; }

// --- MenuSplash --------------------------------------------------------------------------

MenuSplash::MenuSplash(const std::function<void()>& callback) : m_Callback(callback) {
    Node::init();
    const Color3B grey(62, 62, 62);

    m_pCover = picture("particle.png");
    m_pCover->setScale(12.f, 16.f);
    m_pCover->setPosition(384.f, 512.f);
    // All three parts share z-order 4, so the order of adding counts: title and logo are drawn
    // over the cover.
    addChild(m_pCover, 4);

    m_pTitle = picture("TitleZandri2.png");
    m_pTitle->setColor(grey);
    m_pTitle->setPosition(384.f, 600.f);
    addChild(m_pTitle, 4);

    const bool tamil = me_Language == "TAMIL";
    Label* title = Label::createWithSystemFont(translate("ZuzeGame"), kFont, tamil ? 30.f : 38.f);
    title->setColor(grey);
    // Adding half the width to the centre fixes the left edge at 105 or 124, whatever the length
    // of the translated name.
    title->setPosition(title->getContentSize().width / 2.f + (tamil ? 105.f : 124.f),
                       title->getContentSize().height);
    // As a child of the title picture the name slides away with it.
    m_pTitle->addChild(title);

    m_pLogo = picture("Orvane.png");
    m_pLogo->setPosition(384.f, 200.f);
    addChild(m_pLogo, 4);

    // One target below the screen and one duration for all parts. They start at different heights,
    // so they cover different distances and draw together as they leave.
    const Vec2 away(384.f, -768.f);
    // The cover brings the sound at the start of its move, the title the caller's function at the
    // end, and the logo nothing, so each happens once.
    MoveSplashScreenItem(m_pCover, away, 1.f, [] { playTransition(); }, false);
    MoveSplashScreenItem(m_pTitle, away, 1.f, m_Callback, true);
    MoveSplashScreenItem(m_pLogo, away, 1.f, nullptr, false);
}

void MenuSplash::MoveSplashScreenItem(Node* element, const Vec2& target, float duration,
                                      const std::function<void()>& callback, bool inSequence) {
    if (element == nullptr) return;
    ActionInterval* move = EaseSineInOut::create(MoveTo::create(duration, target));
    // An empty function needs no call action, so a splash built without a callback still slides
    // away.
    if (!callback) {
        element->runAction(move);
        return;
    }
    // The action runs after this method has returned, when a temporary passed as `callback` is
    // gone; the copy keeps the function alive.
    const std::function<void()> run = callback;
    CallFunc* call = CallFunc::create([run]() { run(); });
    if (inSequence) {
        element->runAction(Sequence::create(move, call, nullptr));
    } else {
        // Side by side, the call fires as soon as the move begins, while the sequence above holds
        // it back until the move is done.
        element->runAction(Spawn::create(move, call, nullptr));
    }
}

std::string MenuSplash::getDescription() const { return "MenuSplash"; }
