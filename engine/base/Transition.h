#pragma once
// Scene transitions. A transition is a scene that shows the outgoing and the
// incoming scene for `duration` seconds and then hands over to the incoming
// one.
//
// Hook order for replaceScene(Transition::create(d, in)) with `out` running:
//   frame of the request, scene-switch step:
//       out.onExitTransitionDidStart, in.onEnter   (transition entered)
//   the transition's progress advances with the scheduler's dt; in the
//   frame where it reaches d it asks the director to run `in`, and at that
//   frame's scene-switch step:
//       out.onExit, in.onEnterTransitionDidFinish, then out.cleanup (unless
//       out stays on the scene stack, i.e. the transition was pushed)
// Touches and keys are blocked while a transition runs (touches still down
// when it starts are cancelled). The outgoing scene
// is whatever runs when the transition is entered. A new scene request while
// a transition runs finishes the transition at once (out exits, in is
// entered and finished) and then switches from `in` as usual.

#include "engine/base/Scene.h"

namespace engine {

class LayerColor;

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }
    // 0..1 progress of the transition.
    float getProgress() const;

    // Director hooks.
    void setOutScene(Scene* scene);
    void setCleanupOutScene(bool cleanup) { m_cleanupOut = cleanup; }
    bool isCleanupOutScene() const { return m_cleanupOut; }
    // Ends the visual part at once and asks the director to run the in scene.
    void finish();
    bool isFinished() const { return m_finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;
    void update(float dt) override;
    std::string getDescription() const override;

    TransitionScene() = default;
    ~TransitionScene() override;

protected:
    // Visual progress hook (t in 0..1); subclasses place or fade the scenes.
    virtual void applyProgress(float t);
    // Restores the scenes' looks when the transition ends.
    virtual void restoreScenes();
    // Whether the incoming scene is drawn on top.
    virtual bool inSceneOnTop() const { return true; }

    Scene* m_inScene = nullptr;   // retained
    Scene* m_outScene = nullptr;  // retained
    Vec2 m_inPosition;            // where the scenes were before the transition
    Vec2 m_outPosition;
    float m_duration = 0.f;
    float m_elapsed = 0.f;
    bool m_cleanupOut = true;
    bool m_finished = false;
};

// The incoming scene slides in from the left edge, pushing the old one out.
class TransitionSlideInL : public TransitionScene {
public:
    static TransitionSlideInL* create(float duration, Scene* scene);
    std::string getDescription() const override;

protected:
    void applyProgress(float t) override;
    void restoreScenes() override;
    // -1 from the left, +1 from the right.
    virtual float direction() const { return -1.f; }
};

// The incoming scene slides in from the right edge.
class TransitionSlideInR : public TransitionSlideInL {
public:
    static TransitionSlideInR* create(float duration, Scene* scene);
    std::string getDescription() const override;

protected:
    float direction() const override { return 1.f; }
};

// Fades to a colour (black by default) in the first half, then from it to
// the incoming scene.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    const Color3B& getFadeColor() const { return m_color; }
    // The colour layer's current opacity (0..255).
    uint8_t getCurtainOpacity() const;
    std::string getDescription() const override;

protected:
    void applyProgress(float t) override;
    void restoreScenes() override;
    bool inSceneOnTop() const override;
    void visit() override;
    float m_progress = 0.f;

    Color3B m_color = Color3B::BLACK;
    LayerColor* m_curtain = nullptr;  // a child of the transition
};

// The outgoing scene fades out from the bottom up over the incoming one: a
// soft edge rises from below the bottom (t = 0) to above the top (t = 1);
// below it the incoming scene shows, above it the outgoing one, and across
// the edge (a quarter of the window high) the outgoing scene's opacity runs
// from 0 to 1.
class TransitionFadeUp : public TransitionScene {
public:
    static TransitionFadeUp* create(float duration, Scene* scene);
    // The outgoing scene's opacity (0..1) at window height y.
    float getOutSceneAlphaAt(float y) const;
    std::string getDescription() const override;

    static constexpr float kEdge = 0.25f;

protected:
    void applyProgress(float t) override;
    bool inSceneOnTop() const override { return false; }
    float m_progress = 0.f;
};

// The outgoing scene fades out over the incoming one.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
    std::string getDescription() const override;

protected:
    void applyProgress(float t) override;
    void restoreScenes() override;
    bool inSceneOnTop() const override { return false; }
};

}  // namespace engine
