#pragma once
// Interval actions: they run for a duration and apply update(t) with t going
// from 0 to 1 (timing rules in Action.h). Every create() returns an
// autoreleased action.
//
// Relative actions (MoveBy, JumpBy, BezierBy) stack: when something else moves
// the target while they run (another MoveBy, setPosition), they carry that
// movement along instead of overwriting it. Absolute actions (MoveTo, JumpTo,
// BezierTo, ScaleTo, RotateTo, FadeTo, TintTo) end exactly on their target
// value.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;
};

// --- position ------------------------------------------------------------------

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    // Not reversible: nullptr.
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_endPosition;
    Vec2 m_startPosition;
};

// Parabolic hops: `jumps` arcs of the given height while moving by delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    float m_height = 0.f;
    int m_jumps = 1;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    // Not reversible: nullptr.
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_endPosition;
    float m_height = 0.f;
    int m_jumps = 1;
    Vec2 m_startPosition;
};

// A cubic Bezier path from the start position through two control points.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// The cubic Bezier value at t of the four coordinates.
float bezierAt(float a, float b, float c, float d, float t);

// Control points and end relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig m_config;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

// Control points and end in the parent's space.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    // Not reversible: nullptr.
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig m_toConfig;
    BezierConfig m_config;  // relative to the start, computed at start
    Vec2 m_startPosition;
};

// --- scale, rotation, skew -------------------------------------------------------

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    // Not reversible: nullptr.
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_endScaleX = 1.f, m_endScaleY = 1.f;
    float m_startScaleX = 1.f, m_startScaleY = 1.f;
};

// Multiplies the scale at start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    // Scales by the inverse factors (a zero factor inverts to 0).
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    float m_factorX = 1.f, m_factorY = 1.f;
};

// Turns to an angle the shortest way round (at most 180 degrees); the final
// rotation is exactly the requested angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    // Not reversible: nullptr.
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_endAngle = 0.f;
    float m_startAngle = 0.f;
    float m_diffAngle = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    bool initWithDuration(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_delta = 0.f;
    float m_startAngle = 0.f;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    // Not reversible: nullptr.
    SkewTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_endX = 0.f, m_endY = 0.f;
    float m_startX = 0.f, m_startY = 0.f;
};

class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    float m_deltaX = 0.f, m_deltaY = 0.f;
};

// --- opacity and colour ----------------------------------------------------------

// Opacity from its value at start to the given one, rounded to the nearest
// step.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    // Not reversible: nullptr.
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t m_toOpacity = 255;
    uint8_t m_fromOpacity = 255;
};

// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    // A FadeOut.
    FadeTo* reverse() const override;
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    // A FadeIn.
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    TintTo* clone() const override;
    // Not reversible: nullptr.
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B m_to;
    Color3B m_from;
};

// Adds signed deltas to the colour at start (results clamped to 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    int16_t m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    int16_t m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

// Toggles visibility `blinks` times: each of the equal slices of the
// duration shows the target in its second half only. The visibility the
// target had at start comes back at the end and when the action is stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    int m_times = 1;
    bool m_originalVisible = true;
};

// --- composites ------------------------------------------------------------------

namespace detail {

// The parts of a variadic create(a, b, ..., nullptr) call, up to the first
// null (a NULL written as an integer ends the list too).
template <typename T>
FiniteTimeAction* asAction(T value) {
    if constexpr (std::is_integral<T>::value) {
        return nullptr;
    } else {
        static_assert(std::is_convertible<T, FiniteTimeAction*>::value, "create() takes actions");
        return static_cast<FiniteTimeAction*>(value);
    }
}

template <typename... More>
std::vector<FiniteTimeAction*> actionList(FiniteTimeAction* first, More... more) {
    std::vector<FiniteTimeAction*> parts;
    for (FiniteTimeAction* a : {first, asAction(more)...}) {
        if (!a) break;
        parts.push_back(a);
    }
    return parts;
}

// The parts of a composite as a list of actions, in order.
template <typename Slot>
class PartList {
public:
    class iterator {
    public:
        explicit iterator(const Slot* at) : m_at(at) {}
        FiniteTimeAction* operator*() const { return m_at->action; }
        iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_at == o.m_at; }
        bool operator!=(const iterator& o) const { return m_at != o.m_at; }

    private:
        const Slot* m_at;
    };
    PartList(const Slot* first, std::size_t count) : m_first(first), m_count(count) {}
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    FiniteTimeAction* operator[](std::size_t i) const { return m_first[i].action; }
    FiniteTimeAction* front() const { return m_first[0].action; }
    FiniteTimeAction* back() const { return m_first[m_count - 1].action; }
    iterator begin() const { return iterator(m_first); }
    iterator end() const { return iterator(m_first + m_count); }

private:
    const Slot* m_first;
    std::size_t m_count;
};

}  // namespace detail

// Runs its parts one after the other. The duration is the sum of the parts';
// time a part leaves over in a frame goes to the next part. Each part starts
// (startWithTarget) when the one before it has finished (update(1), stop()),
// so relative parts build on the state the previous ones left. Instant parts
// fire once per run: when time goes backwards (easings that overshoot), the
// interval parts are rewound but the instant ones are not fired again.
class Sequence : public ActionInterval {
public:
    // create(a, b, c, nullptr): the parts up to the first null. With no part
    // the sequence does nothing and is done on its first step.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(detail::actionList(first, more...));
    }
    // Null entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;

    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    // The reversed parts in reverse order; nullptr when a part has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    enum class PartState : uint8_t { Idle, Running, Finished };
    struct Part {
        FiniteTimeAction* action;  // retained
        float start;               // where it begins on the sequence's time line
        PartState state;
        bool zeroLength;           // ends where it begins
    };
    detail::PartList<Part> getActions() const { return {m_parts.data(), m_parts.size()}; }

protected:
    std::vector<Part> m_parts;
};

// Runs its parts together. The duration is the longest part's; a shorter
// part finishes (update(1), stop()) when its own time is up.
class Spawn : public ActionInterval {
public:
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(detail::actionList(first, more...));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;

    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    // nullptr when a part has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    struct Part {
        FiniteTimeAction* action;  // retained
        bool running;              // started and not yet stopped
        bool finished;             // got update(1)
    };
    detail::PartList<Part> getActions() const { return {m_parts.data(), m_parts.size()}; }

protected:
    std::vector<Part> m_parts;
};

// Runs an action `times` times in a row; the duration is times x the inner
// duration. Each round ends with update(1) and stop() and the next starts
// with startWithTarget, at the exact moment the previous one ended. Repeat
// of 0 times does nothing.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    Repeat* clone() const override;
    // nullptr when the inner action has no reverse.
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return m_inner; }
    unsigned int getTimes() const { return m_times; }

protected:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 1;
    unsigned int m_completed = 0;
    bool m_innerRunning = false;
};

// Repeats an interval action until stopped; never done. The time a round
// leaves over goes into the next round. An inner action of duration 0 runs
// one round per frame; a long frame runs as many whole rounds as it covers
// (at most kMaxRoundsPerStep, so a tiny duration cannot stall a frame).
class RepeatForever : public ActionInterval {
public:
    static constexpr int kMaxRoundsPerStep = 10000;

    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    bool initWithAction(ActionInterval* action);
    RepeatForever* clone() const override;
    // nullptr when the inner action has no reverse.
    RepeatForever* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}

    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    ActionInterval* m_inner = nullptr;
};

// Runs an action on another node than the one it is run on.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    bool initWithTarget(Node* target, FiniteTimeAction* action);
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Node* getForcedTarget() const { return m_forcedTarget; }

protected:
    FiniteTimeAction* m_inner = nullptr;
    Node* m_forcedTarget = nullptr;  // retained
};

}  // namespace engine
