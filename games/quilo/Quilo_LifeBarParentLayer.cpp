/*
 * Draws the life bar as a diamond filled from below, with a ring around it, and drains, blinks,
 * stores and refills it. The parent layer owns the fill layer and clips it with a diamond stencil,
 * while the ring is cut by an inverted stencil of the same size. The remaining life is the
 * vertical scale of the fill sprite itself, which Lifeupdate lowers and storeLevel saves. The keys
 * ISFIRST and LIFEBARPREVSCALE carry the level from one board to the next, so the order of
 * construction matters.
 */
#include "games/quilo/Quilo_LifeBarParentLayer.h"

#include "base/Globals.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Application.h"
#include "engine/base/EventListener.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ClippingNode.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;
using games::breadcrumb;
using games::picture;
using games::store;

namespace {
// The ring is larger than the stencil by 0.6 of the picture's side, so 0.3 of it shows along each
// edge.
constexpr float kStencilScale = 7.2f;
constexpr float kRingScale = 7.8f;
constexpr float kAlertLevel = 2.f;
const Color3B kRed(255, 0, 0);
const Color3B kGreen(0, 255, 0);

// A square picture turned by 45 degrees. Stencils and ring share this position, so they stay
// concentric at any screen height.
Sprite* diamond(float scale) {
    Sprite* shape = picture("particle.png");
    shape->setPosition(Vec2(384.f, Quilo_LifeBarParentLayer::getRespectiveHeight(322.f)));
    shape->setScale(scale);
    shape->setRotation(45.f);
    return shape;
}

// Four tints of 0.125 s make half a second, and the last returns the sprite to white.
FiniteTimeAction* blinkTwice(const Color3B& colour) {
    return Sequence::create(TintTo::create(0.125f, colour), TintTo::create(0.125f, Color3B::WHITE),
                            TintTo::create(0.125f, colour), TintTo::create(0.125f, Color3B::WHITE), nullptr);
}
}  // namespace

// ---------------------------------------------------------------------------
// The fill

Quilo_LifeBarLayer::Quilo_LifeBarLayer(Quilo_LifeBarParentLayer* parent) : m_pParentLayer(parent) {
    breadcrumb("Quilo_LifeBarLayer", "Constructor");
    init();
    m_pBarSprite = picture("particle.png");
    m_pBarSprite->setName("LifeFill");
    // Anchored at its lower left corner, so a change of the vertical scale moves only the top edge
    // and the bar drains downwards.
    m_pBarSprite->setAnchorPoint(Vec2(0.f, 0.f));
    const float h = m_pBarSprite->getContentSize().height;
    m_pBarSprite->setPosition(Vec2(384.f - 0.5f * kFull * h, getRespectiveHeight(-120.f)));
    addChild(m_pBarSprite, 0);
    // A run in progress resumes at the saved level. Otherwise the sprite starts empty while
    // m_fLife is already full, which lets setInitialScale raise it from zero to the top.
    if (store()->getBoolForKey("ISFIRST", false)) {
        m_fLife = store()->getFloatForKey("LIFEBARPREVSCALE", 0.f);
        m_pBarSprite->setScale(kFull, m_fLife);
    } else {
        m_fLife = kFull;
        m_pBarSprite->setScale(kFull, 0.f);
        store()->setFloatForKey("LIFEBARPREVSCALE", 0.f);
        store()->flush();
        if (me_eQuiloGameMode == 1) m_pBarSprite->setOpacity(0);
    }
}

Quilo_LifeBarLayer::~Quilo_LifeBarLayer() {
    breadcrumb("Quilo_LifeBarLayer", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// Scales the distance from the top edge at 1024 and leaves that edge fixed. With me_fScaleY at
// 1.2, y = 322 becomes 1024 - 1.2 * 702 = 181.6; at 1 it stays 322.
float Quilo_LifeBarLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

void Quilo_LifeBarLayer::setInitialScale() {
    games::playSound("Sound/sfx_transition.mp3");
    // LIFESCALEUPDATE is a share of a full bar: 0.1 adds a tenth of kFull to the level read at
    // construction. The cap stops a bonus from lifting the bar above full.
    double target = static_cast<double>(m_fLife) +
                    static_cast<double>(store()->getFloatForKey("LIFESCALEUPDATE", 0.f)) * static_cast<double>(kFull);
    if (target > kFull) target = kFull;
    m_pBarSprite->runAction(ScaleTo::create(0.3f, kFull, static_cast<float>(target)));
}

void Quilo_LifeBarLayer::setScaleAfterRevive() {
    games::playSound("Sound/sfx_transition.mp3");
    m_pBarSprite->runAction(ScaleTo::create(0.3f, kFull, kFull));
}

// ---------------------------------------------------------------------------
// The diamond, the ring and the board area

Quilo_LifeBarParentLayer::Quilo_LifeBarParentLayer() {
    breadcrumb("Quilo_LifeBarParentLayer", "Constructor");
    init();
    setName("LifeBar");
    // Must come before maskImage, which sets ISFIRST. The other way round, a new run would look
    // like a resumed one and take its level from the store.
    m_pLifeBarLayer = new Quilo_LifeBarLayer(this);
    maskImage();
    m_pBarStencilSprite = diamond(kStencilScale);
    m_pBarClipper = ClippingNode::create(m_pBarStencilSprite);
    m_pBarClipper->setAlphaThreshold(0.f);
    m_pBarClipper->setInverted(false);
    addChild(m_pBarClipper, 1);
    m_pBarClipper->addChild(m_pLifeBarLayer, 1);
    // Fully transparent, but its bounding box is what getBoardAreaInGameLayer measures.
    m_pBoardSprite = picture("particle_big.png");
    m_pBoardSprite->setName("BoardArea");
    m_pBoardSprite->setPosition(Vec2(384.f, getRespectiveHeight(322.f)));
    m_pBoardSprite->setOpacity(0);
    addChild(m_pBoardSprite, 100);
    // The level lives in memory between words; a trip to the background
    // (after which the app may be killed) keeps it.
    if (me_eQuiloGameMode == 2 || me_eQuiloGameMode == 3) {
        m_backgroundListener.add(this, EventListenerCustom::create(Application::EVENT_COME_TO_BACKGROUND,
                                                                  [this](EventCustom*) { storeLevel(); }));
    }
}

Quilo_LifeBarParentLayer::~Quilo_LifeBarParentLayer() {
    breadcrumb("Quilo_LifeBarParentLayer", "Destructor");
    if (m_pLifeBarLayer != nullptr) {
        // The layer was made with new, so this object holds a reference of its own besides the
        // clipper's. It is detached first, then that reference is released.
        m_pLifeBarLayer->removeFromParentAndCleanup(true);
        m_pLifeBarLayer->release();
        m_pLifeBarLayer = nullptr;
    }
    removeAllChildrenWithCleanup(true);
}

float Quilo_LifeBarParentLayer::getRespectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

void Quilo_LifeBarParentLayer::maskImage() {
    m_pBorderClipper = ClippingNode::create(diamond(kStencilScale));
    m_pBorderClipper->setAlphaThreshold(0.f);
    // Inverted, so the ring shows only outside the diamond to which the fill is confined.
    m_pBorderClipper->setInverted(true);
    addChild(m_pBorderClipper, 0);
    m_pBorderSprite = diamond(kRingScale);
    m_pBorderSprite->setName("LifeRing");
    m_pBorderClipper->addChild(m_pBorderSprite, 1);
    // On a new run the ring starts hidden for animateForstartBorder to fade in; on later boards it
    // is visible at once, except in mode 1.
    if (!store()->getBoolForKey("ISFIRST", false)) {
        m_pBorderSprite->setOpacity(0);
        store()->setBoolForKey("ISFIRST", true);
    }
    if (me_eQuiloGameMode == 1) m_pBorderSprite->setOpacity(0);
}

void Quilo_LifeBarParentLayer::animateForstartBorder() { m_pBorderSprite->runAction(FadeTo::create(0.7f, 255)); }

void Quilo_LifeBarParentLayer::startingAnimationForLife() { m_pLifeBarLayer->setInitialScale(); }

float Quilo_LifeBarParentLayer::getSpritefill() const { return m_pLifeBarLayer->getBarSprite()->getScaleY(); }

// Drains the bar by time, so the frame rate does not change how long it lasts. The two unnamed
// parameters have no effect.
void Quilo_LifeBarParentLayer::Lifeupdate(float dt, float, float) {
    Sprite* fill = m_pLifeBarLayer->getBarSprite();
    const float life = fill->getScaleY();
    // The flag lets the endless blink start once; without it another pair of actions would be
    // added on every call at low life.
    if (life <= kAlertLevel && !m_bIsAlertRunning) {
        m_bIsAlertRunning = true;
        doAlertAnimation(fill, 0.125f, kRed, Color3B::WHITE);
        doAlertAnimation(m_pBorderSprite, 0.125f, kRed, Color3B::WHITE);
    }
    // An empty bar stops draining once its scale has gone below zero. The test on dt also guards
    // the division that follows.
    if (life < 0.f || dt <= 0.f) return;
    // A full bar lasts 20 seconds: at dt = 1/60 there are 1200 steps, each taking kFull / 1200.
    const float steps = 20.f / dt;
    fill->setScaleY(static_cast<float>(static_cast<double>(life) - static_cast<double>(Quilo_LifeBarLayer::kFull) / steps));
}

void Quilo_LifeBarParentLayer::storeLevel() const {
    store()->setFloatForKey("LIFEBARPREVSCALE", getSpritefill());
    store()->flush();
}

void Quilo_LifeBarParentLayer::animateForRightAnswer() {
    // Mode 1 shows no life bar, so the ring is just kept hidden and nothing blinks.
    if (me_eQuiloGameMode == 1) {
        m_pBorderSprite->setOpacity(0);
        return;
    }
    Sprite* fill = m_pLifeBarLayer->getBarSprite();
    // The fill blinks for 0.5 s and waits another 0.2 s before fadeoutLife runs; the ring blinks
    // alongside.
    fill->runAction(Sequence::create(blinkTwice(kGreen), DelayTime::create(0.2f),
                                     CallFunc::create([this]() { fadeoutLife(); }), nullptr));
    m_pBorderSprite->runAction(blinkTwice(kGreen));
}

void Quilo_LifeBarParentLayer::animateForWrongAnswer() {
    doAlertAnimationForWrongAns(m_pLifeBarLayer->getBarSprite(), 0.125f, kRed, Color3B::WHITE);
    doAlertAnimationForWrongAns(m_pBorderSprite, 0.125f, kRed, Color3B::WHITE);
}

void Quilo_LifeBarParentLayer::setScaleAfterRevive() {
    // Cleared so that the low-life alert can start again after the refill.
    m_bIsAlertRunning = false;
    Sprite* fill = m_pLifeBarLayer->getBarSprite();
    // The alert repeats forever and has to be stopped by hand, possibly in mid-tint, which is why
    // the colours are reset. The refill comes last, or stopAllActions would cancel it too.
    fill->stopAllActions();
    m_pBorderSprite->stopAllActions();
    fill->setColor(Color3B::WHITE);
    m_pBorderSprite->setColor(Color3B::WHITE);
    m_pLifeBarLayer->setScaleAfterRevive();
}

// Brings fill and ring to full opacity, 255, over 0.4 s.
void Quilo_LifeBarParentLayer::fadeoutLife() {
    m_pLifeBarLayer->getBarSprite()->runAction(FadeTo::create(0.4f, 255));
    m_pBorderSprite->runAction(FadeTo::create(0.4f, 255));
}

// Blinks between the two colours until the action is stopped, as setScaleAfterRevive does.
void Quilo_LifeBarParentLayer::doAlertAnimation(Node* picture, float duration, const Color3B& a, const Color3B& b) {
    Action* blink =
        RepeatForever::create(Sequence::create(TintTo::create(duration, a), TintTo::create(duration, b), nullptr));
    blink->setTag(1);
    picture->runAction(blink);
}

void Quilo_LifeBarParentLayer::doAlertAnimationForWrongAns(Node* picture, float duration, const Color3B& a,
                                                           const Color3B& b) {
    // Two rounds of two tints, 0.5 s at a duration of 0.125, ending on colour b so that no red
    // remains.
    Action* blink = Repeat::create(Sequence::create(TintTo::create(duration, a), TintTo::create(duration, b), nullptr), 2);
    blink->setTag(1);
    picture->runAction(blink);
}

Rect Quilo_LifeBarParentLayer::getBoardAreaInGameLayer() const {
    Rect box = m_pBoardSprite->getBoundingBox();
    // This layer is scaled vertically and moved on the game layer; the box
    // is taken through the same transform into the game layer's space.
    const float sx = getScaleX();
    const float sy = getScaleY();
    const Vec2 at = getPosition();
    // Scale first, then shift: with a vertical scale of 1.2 and the layer at y = -100, a box from
    // 50 with height 400 becomes one from -40 with height 480.
    return Rect(at.x + box.origin.x * sx, at.y + box.origin.y * sy, box.size.width * sx, box.size.height * sy);
}
