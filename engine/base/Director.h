#pragma once
// The director: owns the running scene, the scheduler, the action manager,
// the event dispatcher and the view, and runs the frame loop.
//
// One frame, mainLoop(dt), in this order:
//   1. functions posted with runOnEngineThread, in posting order;
//   2. the scheduler (updates, then timers) unless the director is paused;
//   3. the action manager unless paused;
//   4. the pending scene switch, if any (replace, push, pop or a transition's
//      hand-over): the old scene gets onExitTransitionDidStart, onExit and
//      (unless it stays on the stack) cleanup, then the new one onEnter and
//      onEnterTransitionDidFinish;
//   5. the visit of the running scene;
//   6. the autorelease pool is drained;
//   7. the frame-end handlers run, in the order they were added (the store
//      commits the flushes asked for during the frame).
// A director whose animation is stopped (stopAnimation) does not step:
// mainLoop returns at once. After end() it does not step either.
//
// Scene requests are applied at step 4 of the frame they were made in (or the
// next frame when made after it). Requests in one frame are applied to the
// stack as they come, so the last one decides the scene that runs. The new
// scene is built by the caller before the old one is released. While a
// renderer draws frames, a scene replaced in whose pictures are not decoded
// yet is held back the same way as a built one below: the old scene runs on,
// taking no touches or keys (as under a transition), until the workers have
// readied them (a few frames at most), so the first frame of the new one
// decodes nothing on the engine thread. A transition ending meanwhile leaves
// the held scene to come in after it.
//
// runWithScene with no scene running makes the scene run at once (entered
// immediately); with a scene running it behaves like replaceScene.
//
// replaceSceneWhenBuilt keeps the build of the next scene out of the frame
// that asks for it (a tap's handler): the scene is built from the next
// frame on, a step a frame if its maker takes several, and handed over once
// the picture worker has readied what it shows (a bounded number of frames
// at most), so neither the tap's frame nor the first frame of the switch
// does a whole screen's work.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/base/Types.h"

namespace engine {

class Scene;
class Node;
class Scheduler;
class ActionManager;
class EventDispatcher;
class GLView;
class TransitionScene;
class TextureCache;

// Never destroyed: nodes that live as long as the process (the back-end
// services) reach the scheduler from their destructors at any time. A test
// reset brings it back to its start state instead.
class Director : public Singleton<Director, resetOrder::kScene> {
public:

    // --- scenes ------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Who readies the pictures of a screen handed over (a renderer that
    // draws frames): called with each scene replaced or pushed in, and with
    // each popup opened, before its first frame. One at a time; it stays
    // across resets of the director.
    using ScreenPreparerFn = std::function<void(Node*)>;
    static void setScreenPreparer(const void* owner, ScreenPreparerFn prepare);
    static void clearScreenPreparer(const void* owner);
    static const void* screenPreparer();
    // A screen (a scene, or a popup added to one) is about to show.
    static void prepareToShow(Node* root);
    void replaceScene(Scene* scene);
    // Makes the next scene over the coming frames (see the top): `make` is
    // called once a frame from the frame after this one and gives null while
    // it has steps left; the scene it gives is shown through `wrap` (a
    // transition around it) when there is one. Any scene request made
    // before the hand-over (another build included) drops this one, and so
    // does a maker still giving null after kMaxSceneBuildSteps calls.
    using SceneMaker = std::function<Scene*()>;
    using SceneWrapper = std::function<Scene*(Scene*)>;
    void replaceSceneWhenBuilt(SceneMaker make, SceneWrapper wrap = nullptr);
    // A maker for replaceSceneWhenBuilt that builds a scene in parts, a
    // frame each: `begin` makes the scene (new, its one reference held here
    // while it is built), then each of `parts` adds the next part to it. A
    // build dropped half-way lets the scene go.
    template <typename S>
    static SceneMaker inParts(std::function<S*()> begin, std::vector<std::function<void(S*)>> parts);
    // A build asked for and not handed over yet.
    bool isBuildingScene() const { return m_build != nullptr; }
    static constexpr int kMaxSceneBuildSteps = 30;
    // Frames a built scene waits at most for its pictures before it shows.
    static constexpr int kMaxFramesForPictures = 15;
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    // Pops until `level` scenes remain (1 = the root scene).
    void popToSceneStackLevel(int level);
    void popToRootScene() { popToSceneStackLevel(1); }
    Scene* getRunningScene() const { return m_runningScene; }
    // The scene that will run after the pending switch (null when none).
    Scene* getNextScene() const { return m_nextScene; }
    std::size_t getSceneStackSize() const { return m_stack.size(); }
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }

    // --- services ------------------------------------------------------------
    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    // The process's texture cache (the same as TextureCache::getInstance()).
    TextureCache* getTextureCache() const;

    // --- view and geometry ---------------------------------------------------
    GLView* getOpenGLView() const { return m_glView; }
    // Retains the view.
    void setOpenGLView(GLView* view);
    // The design size (after the resolution policy); ZERO without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const;
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setContentScaleFactor(float scale) { m_contentScaleFactor = scale; }
    // Design points y down (UI) <-> y up (GL).
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // --- frame loop ------------------------------------------------------------
    // One frame of dt seconds (see the order above).
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();
    void setAnimationInterval(float interval);
    float getAnimationInterval() const { return m_animationInterval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_animating; }
    // A paused director still runs posted functions, scene switches and
    // visits, but neither the scheduler nor the actions.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    // Ends the program's frame loop: the director stops stepping and the
    // host exits. The frame-end handlers run once more.
    void end();
    // Adds a function run at the end of every frame (step 7) and by end().
    // For the services below the frame loop that gather a frame's work;
    // they stay for the whole process. Returns true so it can initialise a
    // static.
    static bool addFrameEndHandler(void (*handler)());
    bool isEnded() const { return m_ended; }

    float getDeltaTime() const { return m_deltaTime; }
    std::uint64_t getTotalFrames() const { return m_totalFrames; }
    // Nodes visited in the last frame.
    std::size_t getVisitedNodeCount() const { return m_visitedNodes; }
    void countVisitedNode() { ++m_visitedNodes; }
    // True while mainLoop runs.
    bool isInFrame() const { return m_inFrame; }

    // Tears the scene down and brings the engine back to its start state
    // (registered as a service reset; also usable by hosts).
    void reset();

private:
    friend Singleton;
    static void resetInstance() { getInstance()->reset(); }
    Director();
    ~Director() = delete;
    void setNextScene(Scene* scene);
    // Registers the actions as the scheduler's system-priority update.
    void scheduleActionPhase();
    void applySceneSwitch();
    void exitScene(Scene* scene, bool cleanup);
    void enterScene(Scene* scene);
    bool stackContains(const Scene* scene) const;
    // One frame's part of a scene build asked for (step 4, before the switch).
    void stepSceneBuild();
    void dropSceneBuild();
    // Holds back the switch to a scene whose pictures are not decoded yet,
    // while a renderer draws, until the worker has readied them (a few
    // frames at most); true when it does.
    bool waitForPictures(Scene* scene);
    // The replacement itself, applied at this frame's switch.
    void switchTo(Scene* scene);
    static void runFrameEndHandlers();

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    GLView* m_glView = nullptr;

    Scene* m_runningScene = nullptr;  // retained
    Scene* m_nextScene = nullptr;     // retained
    std::vector<Scene*> m_stack;      // retained; back() is (or becomes) the running scene
    bool m_sendCleanupToScene = false;
    struct SceneBuild;
    SceneBuild* m_build = nullptr;

    float m_animationInterval = 1.f / 60.f;
    float m_deltaTime = 0.f;
    float m_contentScaleFactor = 1.f;
    bool m_animating = true;
    bool m_paused = false;
    bool m_displayStats = false;
    bool m_ended = false;
    bool m_inFrame = false;
    std::uint64_t m_totalFrames = 0;
    std::size_t m_visitedNodes = 0;
};

template <typename S>
Director::SceneMaker Director::inParts(std::function<S*()> begin, std::vector<std::function<void(S*)>> parts) {
    std::shared_ptr<S> building;
    std::size_t next = 0;
    return [begin = std::move(begin), parts = std::move(parts), building, next]() mutable -> Scene* {
        if (!building) {
            S* scene = begin ? begin() : nullptr;
            if (scene == nullptr) return nullptr;
            building.reset(scene, [](S* s) { s->release(); });
        } else if (next < parts.size()) {
            parts[next++](building.get());
        }
        if (next < parts.size()) return nullptr;
        S* scene = building.get();
        scene->retain();
        scene->autorelease();
        building.reset();
        return scene;
    };
}

}  // namespace engine
