#include "engine/base/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/PictureWarmer.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/EngineThread.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/Ref.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Transition.h"

namespace engine {

Director::Director() {
    m_scheduler = new Scheduler();
    m_actionManager = new ActionManager();
    m_eventDispatcher = new EventDispatcher();
    scheduleActionPhase();
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::scheduleActionPhase() {
    ActionManager* actions = m_actionManager;
    m_scheduler->scheduleUpdateFunction(
        actions, [actions](float dt) { actions->update(dt); }, Scheduler::PRIORITY_SYSTEM, false);
}

// --- view and geometry ---------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == m_glView) return;
    if (view) view->retain();
    GLView* old = m_glView;
    m_glView = view;
    if (old) old->release();
}

Size Director::getWinSize() const { return m_glView ? m_glView->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * m_contentScaleFactor; }

Size Director::getVisibleSize() const { return m_glView ? m_glView->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return m_glView ? m_glView->getVisibleOrigin() : Vec2::ZERO; }

Rect Director::getSafeAreaRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

Vec2 Director::convertToGL(const Vec2& uiPoint) const { return Vec2(uiPoint.x, getWinSize().height - uiPoint.y); }

Vec2 Director::convertToUI(const Vec2& glPoint) const { return Vec2(glPoint.x, getWinSize().height - glPoint.y); }

// --- scenes ----------------------------------------------------------------------

namespace {
const void* s_preparerOwner = nullptr;
Director::ScreenPreparerFn& preparer() {
    static Director::ScreenPreparerFn fn;
    return fn;
}
}  // namespace

void Director::setScreenPreparer(const void* owner, ScreenPreparerFn prepare) {
    s_preparerOwner = owner;
    preparer() = std::move(prepare);
}

void Director::clearScreenPreparer(const void* owner) {
    if (s_preparerOwner != owner) return;
    s_preparerOwner = nullptr;
    preparer() = nullptr;
}

const void* Director::screenPreparer() { return s_preparerOwner; }

void Director::prepareToShow(Node* root) {
    if (root != nullptr && preparer()) preparer()(root);
}

bool Director::stackContains(const Scene* scene) const {
    return std::find(m_stack.begin(), m_stack.end(), scene) != m_stack.end();
}

void Director::setNextScene(Scene* scene) {
    if (scene == m_nextScene) return;
    if (scene) scene->retain();
    Scene* old = m_nextScene;
    m_nextScene = scene;
    // An earlier request of this frame that never ran is simply let go.
    if (old) old->release();
}

struct Director::SceneBuild {
    SceneMaker make;
    SceneWrapper wrap;
    std::uint64_t firstFrame = 0;  // the frame of the first step
    int steps = 0;
    Scene* scene = nullptr;  // retained once built
    std::uint64_t builtIn = 0;
    // Of a scene handed to replaceScene whole: the pictures it waits for.
    std::unique_ptr<PictureWarmer> pictures;
    // The player asked to leave: the screen held on takes no more touches
    // or keys (a button that pays and leaves must not be pressed twice),
    // as under the transition that usually follows.
    bool blocksInput = false;
};

void Director::replaceSceneWhenBuilt(SceneMaker make, SceneWrapper wrap) {
    if (!make) return;
    dropSceneBuild();
    m_build = new SceneBuild;
    m_build->make = std::move(make);
    m_build->wrap = std::move(wrap);
    // m_totalFrames names the frame running now, or the next one when asked
    // between frames (a touch): either way the build starts a frame later.
    m_build->firstFrame = m_totalFrames + 1;
}

void Director::dropSceneBuild() {
    SceneBuild* build = m_build;
    if (build == nullptr) return;
    m_build = nullptr;
    if (build->blocksInput) m_eventDispatcher->setInputBlocked(false);
    if (build->scene != nullptr) build->scene->release();
    delete build;
}

void Director::stepSceneBuild() {
    SceneBuild* build = m_build;
    if (build == nullptr || m_totalFrames < build->firstFrame) return;
    if (build->scene == nullptr) {
        Scene* scene = build->make();
        // The maker may have asked for another scene itself.
        if (m_build != build) return;
        if (scene == nullptr) {
            if (++build->steps >= kMaxSceneBuildSteps) {
                std::fprintf(stderr, "engine: a scene build gave no scene after %d steps; the screen stays\n", build->steps);
                dropSceneBuild();
            }
            return;
        }
        scene->retain();
        build->scene = scene;
        build->builtIn = m_totalFrames;
        // Shown by nothing yet, it rests where it will be drawn alone.
        prepareToShow(scene);
        if (screenPreparer() != nullptr) return;
    }
    // With a renderer drawing, the hand-over waits for the worker to finish
    // the pictures asked for, not longer than a few frames.
    if (screenPreparer() != nullptr && m_totalFrames == build->builtIn) return;
    const bool pictureWork = build->pictures != nullptr ? !build->pictures->settled()
                                                        : !DecodedPictures::getInstance()->workerIdle();
    if (screenPreparer() != nullptr && pictureWork &&
        m_totalFrames - build->builtIn < static_cast<std::uint64_t>(kMaxFramesForPictures))
        return;
    m_build = nullptr;
    Scene* scene = build->scene;
    Scene* shown = build->wrap ? build->wrap(scene) : scene;
    // Let go before the switch: a transition brought in blocks input again
    // as it enters, in this same frame.
    if (build->blocksInput) m_eventDispatcher->setInputBlocked(false);
    delete build;
    switchTo(shown != nullptr ? shown : scene);
    scene->release();
}

bool Director::waitForPictures(Scene* scene) {
    // Nothing draws it (no renderer), it is on already (a transition's own
    // scene taken over at its end), or a switch of this frame is pending,
    // which the request would have to overtake: no wait.
    if (screenPreparer() == nullptr || scene->isRunning() || m_nextScene != nullptr) return false;
    Node* shown = scene;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) shown = transition->getInScene();
    if (shown == nullptr) return false;
    auto pictures = std::make_unique<PictureWarmer>(shown);
    // Every picture decoded already: its first frame has nothing to decode.
    if (pictures->step(0)) return false;
    prepareToShow(scene);
    m_build = new SceneBuild;
    scene->retain();
    m_build->scene = scene;
    m_build->builtIn = m_totalFrames;
    m_build->firstFrame = m_totalFrames;
    m_build->pictures = std::move(pictures);
    // Under a transition input is blocked already, and the transition lets
    // it go at its end.
    if (!m_eventDispatcher->isInputBlocked()) {
        m_eventDispatcher->setInputBlocked(true);
        m_build->blocksInput = true;
    }
    return true;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    dropSceneBuild();
    if (m_runningScene || !m_stack.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    m_stack.push_back(scene);
    scene->retain();
    m_runningScene = scene;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        transition->setOutScene(nullptr);
        transition->setCleanupOutScene(true);
    }
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    dropSceneBuild();
    if (!m_runningScene && m_stack.empty()) {
        runWithScene(scene);
        return;
    }
    if (waitForPictures(scene)) return;
    switchTo(scene);
}

void Director::switchTo(Scene* scene) {
    dropSceneBuild();
    scene->retain();
    if (m_stack.empty()) {
        m_stack.push_back(scene);
    } else {
        Scene* old = m_stack.back();
        m_stack.back() = scene;
        old->release();
    }
    setNextScene(scene);
    prepareToShow(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    dropSceneBuild();
    if (!m_runningScene && m_stack.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    m_stack.push_back(scene);
    setNextScene(scene);
    prepareToShow(scene);
}

void Director::popScene() {
    dropSceneBuild();
    if (m_stack.size() <= 1) {
        end();
        return;
    }
    Scene* top = m_stack.back();
    m_stack.pop_back();
    top->release();
    setNextScene(m_stack.back());
}

void Director::popToSceneStackLevel(int level) {
    dropSceneBuild();
    if (level <= 0) {
        end();
        return;
    }
    if (m_stack.size() <= static_cast<std::size_t>(level)) return;
    while (m_stack.size() > static_cast<std::size_t>(level)) {
        Scene* top = m_stack.back();
        m_stack.pop_back();
        top->release();
    }
    setNextScene(m_stack.back());
}

void Director::enterScene(Scene* scene) {
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        // A transition is entered by itself and calls its scenes' hooks.
        transition->onEnter();
        return;
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) scene->cleanup();
}

void Director::applySceneSwitch() {
    // Requests made by the hooks below apply in the next frame.
    Scene* next = m_nextScene;
    if (!next) return;
    m_nextScene = nullptr;  // its reference now belongs to `next`

    if (next == m_runningScene) {
        next->release();
        return;
    }

    // A transition still running when another scene is asked for is
    // completed at once: its outgoing scene leaves, its incoming scene gets
    // its finishing hook and becomes the scene that is switched away from.
    if (auto* transition = dynamic_cast<TransitionScene*>(m_runningScene)) {
        Scene* in = transition->getInScene();
        if (in && next != in) {
            in->retain();  // becomes the running scene's reference
            for (Scene*& s : m_stack) {
                if (s == transition) {
                    in->retain();
                    s = in;
                    transition->release();
                }
            }
            exitScene(transition, true);
            m_runningScene = in;
            transition->release();
        }
    }

    Scene* old = m_runningScene;
    const bool oldStays = old && stackContains(old);
    if (auto* newTransition = dynamic_cast<TransitionScene*>(next)) {
        // The transition calls the outgoing scene's exit hooks itself.
        newTransition->setOutScene(old);
        newTransition->setCleanupOutScene(!oldStays);
    } else if (old) {
        // Also a transition handing over to its incoming scene: its onExit
        // finishes both scenes, its cleanup cleans the outgoing one.
        exitScene(old, !oldStays);
    }

    m_runningScene = next;
    if (old) old->release();

    // The incoming scene of a finished transition is already running.
    if (!next->isRunning()) enterScene(next);
}

// --- frame loop -------------------------------------------------------------------

void Director::mainLoop() { mainLoop(m_animationInterval); }

void Director::mainLoop(float dt) {
    if (!m_animating || m_ended || m_inFrame) return;
    if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0.f;
    m_inFrame = true;
    m_deltaTime = dt;

    drainEngineThreadQueue();
    m_eventDispatcher->deliverHeldKeys();
    if (!m_paused) {
        // The actions run inside the pass, as its first update.
        m_scheduler->update(dt);
    }
    stepSceneBuild();
    applySceneSwitch();
    m_visitedNodes = 0;
    if (m_runningScene) m_runningScene->visit();
    ++m_totalFrames;
    m_inFrame = false;
    AutoreleasePool::getInstance()->clear();
    runFrameEndHandlers();
}

namespace {

std::vector<void (*)()>& frameEndHandlers() {
    static std::vector<void (*)()> handlers;
    return handlers;
}

}  // namespace

bool Director::addFrameEndHandler(void (*handler)()) {
    if (handler) frameEndHandlers().push_back(handler);
    return true;
}

void Director::runFrameEndHandlers() {
    for (void (*handler)() : frameEndHandlers()) handler();
}

void Director::setAnimationInterval(float interval) {
    if (interval > 0.f && std::isfinite(interval)) m_animationInterval = interval;
}

void Director::startAnimation() {
    if (!m_ended) m_animating = true;
}

void Director::stopAnimation() { m_animating = false; }

void Director::pause() { m_paused = true; }

void Director::resume() { m_paused = false; }

void Director::end() {
    m_ended = true;
    m_animating = false;
    if (m_glView) m_glView->end();
    runFrameEndHandlers();
}

// --- reset ---------------------------------------------------------------------------

void Director::reset() {
    // Take everything out of the director first, so that destructors running
    // below see a consistent, empty director.
    Scene* running = m_runningScene;
    dropSceneBuild();
    Scene* next = m_nextScene;
    std::vector<Scene*> stack;
    stack.swap(m_stack);
    m_runningScene = nullptr;
    m_nextScene = nullptr;

    if (running) {
        Scene* in = nullptr;
        if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
            in = transition->getInScene();
            if (in) in->retain();
        }
        exitScene(running, true);
        if (in) {
            // The incoming scene of an unfinished transition was entered too.
            exitScene(in, true);
            in->release();
        }
        running->release();
    }
    if (next) next->release();
    for (Scene* s : stack) {
        if (s != running) s->cleanup();
        s->release();
    }

    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->setEnabled(true);
    m_eventDispatcher->setInputBlocked(false);
    m_eventDispatcher->dropHeldKeys();
    AutoreleasePool::getInstance()->clear();
    // Objects freed by the pool may have scheduled or listened; clear again.
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    m_scheduler->setTimeScale(1.f);
    scheduleActionPhase();

    setOpenGLView(nullptr);
    m_sendCleanupToScene = false;
    m_animationInterval = 1.f / 60.f;
    m_deltaTime = 0.f;
    m_contentScaleFactor = 1.f;
    m_animating = true;
    m_paused = false;
    m_displayStats = false;
    m_ended = false;
    m_inFrame = false;
    m_totalFrames = 0;
    m_visitedNodes = 0;
}

}  // namespace engine
