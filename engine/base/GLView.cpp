/*
 * Maps platform frame pixels to the engine's design space and turns raw touch and key input into
 * dispatched events. Under a set policy, a new frame size or design size is worked out again in
 * updateDesignResolution, whose scales and viewport both point conversions read. Platform touch
 * arrays go through toDesign into handleTouchesInDesign, which keeps m_touches, the table of
 * touches still down, and sends one event per batch. Points are converted with the geometry in
 * force when they arrive, so a later resize does not move touches already recorded.
 */
#include "engine/base/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"

namespace engine {

namespace {
// Held outside any view, so it can be filled before the first view is created.
GLContextAttrs g_contextAttrs;
}

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0.f, 0.f, 768.f, 1024.f));
}

// Only the rectangle's size is used; its origin is dropped. The new view has the UNKNOWN policy,
// so setFrameSize makes the design size equal to the frame, and a refused size leaves the 768 x
// 1024 default. The result is autoreleased: a caller that keeps it must retain it.
GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
    GLView* view = new GLView();
    view->m_viewName = viewName;
    // A zero, negative, infinite or NaN factor counts as 1. With 0.5, a 960 x 640 rectangle gives
    // a 480 x 320 frame.
    float zoom = (frameZoomFactor > 0.f && std::isfinite(frameZoomFactor)) ? frameZoomFactor : 1.f;
    view->setFrameSize(rect.size.width * zoom, rect.size.height * zoom);
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

// Each table entry owns the reference made by new in handleTouchesInDesign. No cancel event is
// sent from here.
GLView::~GLView() {
    for (auto& t : m_touches) t.touch->release();
    m_touches.clear();
}

void GLView::setFrameSize(float width, float height) {
    // A frame must have an area; odd values from the platform keep the old one.
    if (!(width > 0.f) || !(height > 0.f) || !std::isfinite(width) || !std::isfinite(height)) return;
    m_frameSize = Size(width, height);
    // Without a policy the design space follows the frame one to one.
    if (m_policy == ResolutionPolicy::UNKNOWN) {
        m_requestedDesignSize = m_frameSize;
        m_designSize = m_frameSize;
        m_scaleX = m_scaleY = 1.f;
        m_viewPortRect = Rect(0.f, 0.f, width, height);
    } else {
        updateDesignResolution();
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Comparisons with NaN are false, so the negated form !(width > 0) refuses NaN as well as zero
    // and negative sizes. This also keeps the divisors in updateDesignResolution above zero.
    if (!(width > 0.f) || !(height > 0.f) || !std::isfinite(width) || !std::isfinite(height) ||
        policy == ResolutionPolicy::UNKNOWN)
        return;
    // Kept apart from m_designSize, where the FIXED policies replace one axis, so each
    // recomputation starts from the size that was asked for.
    m_requestedDesignSize = Size(width, height);
    m_policy = policy;
    updateDesignResolution();
}

// Take a 2000 x 1000 frame and a 1000 x 1000 design: sx is 2 and sy is 1. NO_BORDER scales by 2
// and gets a 2000 x 2000 viewport at y -500; SHOW_ALL scales by 1 and gets a 1000 x 1000 viewport
// at x 500; FIXED_HEIGHT scales by 1 and widens the design to 2000.
void GLView::updateDesignResolution() {
    const Size& F = m_frameSize;
    Size D = m_requestedDesignSize;
    float sx = F.width / D.width;
    float sy = F.height / D.height;
    switch (m_policy) {
        case ResolutionPolicy::EXACT_FIT: break;
        case ResolutionPolicy::NO_BORDER: sx = sy = std::max(sx, sy); break;
        case ResolutionPolicy::SHOW_ALL: sx = sy = std::min(sx, sy); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            sx = sy;
            D.width = F.width / sx;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            sy = sx;
            D.height = F.height / sy;
            break;
        case ResolutionPolicy::UNKNOWN: break;
    }
    m_scaleX = sx;
    m_scaleY = sy;
    m_designSize = D;
    const float vpW = D.width * sx;
    const float vpH = D.height * sy;
    m_viewPortRect = Rect((F.width - vpW) / 2.f, (F.height - vpH) / 2.f, vpW, vpH);
}

// Only NO_BORDER hides part of the design area. In the 2000 x 1000 example the visible size is
// 1000 x 500 and the visible origin is (0, 250).
Size GLView::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NO_BORDER) return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        return Vec2((m_designSize.width - v.width) / 2.f, (m_designSize.height - v.height) / 2.f);
    }
    return Vec2::ZERO;
}

// The y axis is flipped after scaling. With SHOW_ALL in the example above, pixel (500, 0) becomes
// (0, 1000), the top-left design corner. Nothing is clamped, so pixel (0, 0) in the side bar gives
// x -500.
Vec2 GLView::framePointToDesign(const Vec2& p) const {
    const float x = (p.x - m_viewPortRect.origin.x) / m_scaleX;
    const float yDown = (p.y - m_viewPortRect.origin.y) / m_scaleY;
    return Vec2(x, m_designSize.height - yDown);
}

Vec2 GLView::designPointToFrame(const Vec2& p) const {
    const float x = p.x * m_scaleX + m_viewPortRect.origin.x;
    const float y = (m_designSize.height - p.y) * m_scaleY + m_viewPortRect.origin.y;
    return Vec2(x, y);
}

// --- touches -------------------------------------------------------------------

namespace {
// Missing arrays or a count of zero or less give an empty list, for which no event is sent.
// Entries past MAX_TOUCHES are cut, and one with a non-finite coordinate is skipped without losing
// the others.
std::vector<GLView::TouchPoint> toDesign(const GLView& view, int num, const std::intptr_t ids[], const float xs[],
                                         const float ys[]) {
    std::vector<GLView::TouchPoint> out;
    if (num <= 0 || !ids || !xs || !ys) return out;
    num = std::min(num, EventTouch::MAX_TOUCHES);
    for (int i = 0; i < num; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
        out.push_back({ids[i], view.framePointToDesign(Vec2(xs[i], ys[i]))});
    }
    return out;
}
}  // namespace

void GLView::handleTouchesBegin(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesInDesign(EventTouch::EventCode::BEGAN, toDesign(*this, num, ids, xs, ys));
}
void GLView::handleTouchesMove(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesInDesign(EventTouch::EventCode::MOVED, toDesign(*this, num, ids, xs, ys));
}
void GLView::handleTouchesEnd(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesInDesign(EventTouch::EventCode::ENDED, toDesign(*this, num, ids, xs, ys));
}
void GLView::handleTouchesCancel(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesInDesign(EventTouch::EventCode::CANCELLED, toDesign(*this, num, ids, xs, ys));
}

void GLView::handleTouchesInDesign(EventTouch::EventCode code, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    std::vector<Touch*> finished;
    for (const TouchPoint& p : points) {
        auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const ActiveTouch& t) { return t.id == p.id; });
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != m_touches.end()) continue;  // already down: a duplicate begin is dropped
            if (m_touches.size() >= static_cast<std::size_t>(EventTouch::MAX_TOUCHES)) continue;
            Touch* touch = new Touch();
            touch->setTouchInfo(p.id, p.location);
            m_touches.push_back({p.id, touch});
            touches.push_back(touch);
        } else {
            if (it == m_touches.end()) continue;  // moves or ends of unknown touches are ignored
            Touch* touch = it->touch;
            // The same Touch object is updated for as long as the finger is down, so listeners see
            // one identity from begin to end.
            touch->setTouchInfo(p.id, p.location);
            touches.push_back(touch);
            if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
                // The touch leaves the table before the dispatch, so getActiveTouchCount no longer
                // counts it inside a listener. Its reference is kept until after the dispatch
                // because the event carries the raw pointer.
                finished.push_back(touch);
                m_touches.erase(it);
            }
        }
    }
    if (!touches.empty()) {
        // The event lives on the stack for this dispatch only; a listener must not keep its
        // address.
        EventTouch event;
        event.setEventCode(code);
        event.setTouches(touches);
        Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    for (Touch* t : finished) t->release();
}

// Works from a copy of ids and locations, since handleTouchesInDesign erases entries from
// m_touches while it walks the points.
void GLView::cancelAllTouches() {
    std::vector<TouchPoint> points;
    for (auto& t : m_touches) points.push_back({t.id, t.touch->getLocation()});
    if (!points.empty()) handleTouchesInDesign(EventTouch::EventCode::CANCELLED, points);
}

void GLView::handleAndroidKey(int androidKeyCode, bool pressed) {
    EventKeyboard::KeyCode code;
    if (!EventKeyboard::fromAndroidKeyCode(androidKeyCode, code)) return;
    EventKeyboard event(code, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace engine
