/*
 * Plays a timed change between two scenes by running as a scene itself, holding a reference to
 * both. Entering it blocks input and starts the incoming scene; each update turns elapsed time
 * into a progress from 0 to 1 and passes it to applyProgress(), which the effects override. At the
 * end finish() undoes the effect through restoreScenes() and asks the director for the incoming
 * scene. Leaving, finished or cut short, unblocks input and completes both scenes' enter and exit
 * calls.
 */
#include "engine/base/Transition.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"

namespace engine {

namespace {
// Lets a sum of frame deltas that lands less than a microsecond short of the duration finish on
// that frame instead of one later.
constexpr double kTimeEpsilon = 1e-6;

template <typename T, typename... Args>
T* makeTransition(float duration, Scene* scene, Args&&... args) {
    return createWith<T>([&](T* t) { return t->initWithDuration(duration, scene, std::forward<Args>(args)...); });
}
}  // namespace

// --- TransitionScene ----------------------------------------------------------------

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return makeTransition<TransitionScene>(duration, scene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    // Past this check and a successful init m_inScene is never null, so later code tests only
    // m_outScene.
    if (!scene || scene == this || dynamic_cast<TransitionScene*>(scene)) return false;
    if (!Scene::init()) return false;
    // Negative and NaN durations become 0 as well; the first update then finishes the transition.
    m_duration = (duration > 0.f) ? duration : 0.f;
    scene->retain();
    m_inScene = scene;
    return true;
}

TransitionScene::~TransitionScene() {
    safeRelease(m_inScene);
    safeRelease(m_outScene);
}

void TransitionScene::setOutScene(Scene* scene) {
    if (scene == this) scene = nullptr;
    // The new scene is retained before the old one is released, so passing the scene already held
    // can't drop its last reference.
    if (scene) scene->retain();
    Scene* old = m_outScene;
    m_outScene = scene;
    if (old) old->release();
}

float TransitionScene::getProgress() const {
    // A zero duration never reaches the division: progress is 0 until finished, then 1.
    if (m_finished || m_duration <= 0.f) return m_finished ? 1.f : 0.f;
    return std::min(1.f, m_elapsed / m_duration);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // Fingers still down are cancelled first, so that whoever claimed them
    // hears the end of them instead of waiting through the blocked time.
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->cancelAllTouches();
    getEventDispatcher()->setInputBlocked(true);
    // Positions are saved before applyProgress(0) can move either scene, since restoreScenes()
    // returns to them.
    m_inPosition = m_inScene->getPosition();
    if (m_outScene) m_outPosition = m_outScene->getPosition();
    // The outgoing scene only hears that its exit begins; it keeps running, and still draws, until
    // the transition's own onExit().
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
    applyProgress(0.f);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    if (m_elapsed + kTimeEpsilon >= m_duration) {
        // A frame that overshoots the duration still ends on exactly 1.
        applyProgress(1.f);
        finish();
        return;
    }
    applyProgress(getProgress());
}

void TransitionScene::finish() {
    if (m_finished) return;
    m_finished = true;
    unscheduleUpdate();
    // onExit() restores again, for a transition replaced before its time, so an override must bear
    // being run twice.
    restoreScenes();
    Director* director = Director::getInstance();
    // A scene asked for in the meantime wins, one still being built or
    // waiting for its pictures too; it completes this transition.
    if (director->getRunningScene() == this && !director->getNextScene() && !director->isBuildingScene())
        director->replaceScene(m_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    restoreScenes();
    getEventDispatcher()->setInputBlocked(false);
    if (m_outScene && m_outScene->isRunning()) m_outScene->onExit();
    if (m_inScene->isRunning()) m_inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (m_cleanupOut && m_outScene) m_outScene->cleanup();
}

void TransitionScene::visit() {
    if (!isVisible()) return;
    // The lower scene is drawn first; the outgoing one may be null.
    Scene* first = inSceneOnTop() ? m_outScene : m_inScene;
    Scene* second = inSceneOnTop() ? m_inScene : m_outScene;
    if (first) first->visit();
    if (second) second->visit();
    // The transition's own pieces (a curtain) go on top.
    Scene::visit();
}

void TransitionScene::applyProgress(float) {}

void TransitionScene::restoreScenes() {}

std::string TransitionScene::getDescription() const { return "TransitionScene"; }

// --- slide in ----------------------------------------------------------------------------

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
    return makeTransition<TransitionSlideInL>(duration, scene);
}

// The scenes stay one window width apart, edge to edge. With d = -1, a width of 1000 and t = 0.25,
// the incoming scene sits at -750 and the outgoing one at +250 from their saved positions.
void TransitionSlideInL::applyProgress(float t) {
    const float w = Director::getInstance()->getWinSize().width;
    const float d = direction();
    m_inScene->setPosition(m_inPosition + Vec2(d * w * (1.f - t), 0.f));
    if (m_outScene) m_outScene->setPosition(m_outPosition + Vec2(-d * w * t, 0.f));
}

void TransitionSlideInL::restoreScenes() {
    m_inScene->setPosition(m_inPosition);
    if (m_outScene) m_outScene->setPosition(m_outPosition);
}

std::string TransitionSlideInL::getDescription() const { return "TransitionSlideInL"; }

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
    return makeTransition<TransitionSlideInR>(duration, scene);
}

std::string TransitionSlideInR::getDescription() const { return "TransitionSlideInR"; }

// --- fade --------------------------------------------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return makeTransition<TransitionFade>(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return makeTransition<TransitionFade>(duration, scene, color);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    m_color = color;
    m_curtain = LayerColor::create(Color4B(color, 0));
    if (!m_curtain) return false;
    m_curtain->setName("TransitionFadeCurtain");
    // The largest int as the order keeps the curtain above any other child.
    addChild(m_curtain, 0x7fffffff);
    return true;
}

uint8_t TransitionFade::getCurtainOpacity() const { return m_curtain ? m_curtain->getOpacity() : 0; }

// At t = 0.25 and again at 0.75 the level is 0.5 and the opacity 128; at 0.5 it is 255, which
// hides the swap of scenes made at that moment.
void TransitionFade::applyProgress(float t) {
    m_progress = t;
    // Up to full colour in the first half, back down in the second.
    float level = t < 0.5f ? t * 2.f : (1.f - t) * 2.f;
    level = clampf(level, 0.f, 1.f);
    if (m_curtain) m_curtain->setOpacity(static_cast<uint8_t>(level * 255.f + 0.5f));
}

void TransitionFade::restoreScenes() {
    if (m_curtain) m_curtain->setOpacity(0);
}

bool TransitionFade::inSceneOnTop() const { return m_progress >= 0.5f; }

void TransitionFade::visit() {
    if (!isVisible()) return;
    // Only one scene shows at a time: the old one until the middle, then the
    // new one; the curtain covers both.
    Scene* shown = inSceneOnTop() ? m_inScene : m_outScene;
    // Without an outgoing scene the first half shows the curtain alone.
    if (shown) shown->visit();
    Scene::visit();
}

std::string TransitionFade::getDescription() const { return "TransitionFade"; }

// --- fade up ------------------------------------------------------------------------------

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene) {
    return makeTransition<TransitionFadeUp>(duration, scene);
}

void TransitionFadeUp::applyProgress(float t) { m_progress = clampf(t, 0.f, 1.f); }

// The outgoing scene vanishes from the bottom up, with a soft edge kEdge high. If kEdge were 0.25,
// progress 0.5 would put the edge's lower end at 0.375, so a point at half the height has alpha
// (0.5 - 0.375) / 0.25 = 0.5.
float TransitionFadeUp::getOutSceneAlphaAt(float y) const {
    const float h = Director::getInstance()->getWinSize().height;
    // With no usable height the whole scene fades evenly, which avoids dividing by zero.
    if (!(h > 0.f)) return 1.f - m_progress;
    // The edge's lower end moves from -kEdge to 1 (in window heights).
    const float lower = m_progress * (1.f + kEdge) - kEdge;
    return clampf((y / h - lower) / kEdge, 0.f, 1.f);
}

std::string TransitionFadeUp::getDescription() const { return "TransitionFadeUp"; }

// --- cross fade -------------------------------------------------------------------------------

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return makeTransition<TransitionCrossFade>(duration, scene);
}

void TransitionCrossFade::applyProgress(float t) {
    // The outgoing scene is drawn over the incoming one with falling opacity.
    if (m_outScene) m_outScene->setOpacity(static_cast<uint8_t>((1.f - clampf(t, 0.f, 1.f)) * 255.f + 0.5f));
}

void TransitionCrossFade::restoreScenes() {
    if (m_outScene) m_outScene->setOpacity(255);
}

std::string TransitionCrossFade::getDescription() const { return "TransitionCrossFade"; }

}  // namespace engine
