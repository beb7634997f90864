#pragma once
// Size actions: they change the target's content size over time, through
// setContentSize, so a nine-slice sprite (whose content size is its
// preferred size) stretches smoothly while keeping its borders.

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// From the content size at start to `size`; ends exactly on it.
class ResizeTo : public ActionInterval {
public:
    static ResizeTo* create(float duration, const Size& size);
    bool initWithDuration(float duration, const Size& size);
    ResizeTo* clone() const override;
    // Not reversible: nullptr.
    ResizeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Size m_finalSize;
    Size m_initialSize;
};

// Grows the content size by `delta` (negative parts shrink it).
class ResizeBy : public ActionInterval {
public:
    static ResizeBy* create(float duration, const Size& delta);
    bool initWithDuration(float duration, const Size& delta);
    ResizeBy* clone() const override;
    ResizeBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Size m_delta;
    Size m_startSize;
};

}  // namespace engine
