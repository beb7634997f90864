#pragma once
// The view the engine draws into: its frame size in pixels and the design
// resolution that maps onto it. Headless: nothing is drawn, but the geometry
// (scale, visible area) and touch conversion are exact.
//
// Policies, for a frame F and design size D (sx = F.w / D.w, sy = F.h / D.h):
//   EXACT_FIT     scale sx by sy (stretching); visible = D, origin 0.
//   NO_BORDER     one scale max(sx, sy); the design area overfills the frame,
//                 visible = F / scale (centred), origin = (D - visible) / 2.
//   SHOW_ALL      one scale min(sx, sy); the design area is letter-boxed,
//                 visible = D, origin 0.
//   FIXED_HEIGHT  scale sy; the design width becomes F.w / sy.
//   FIXED_WIDTH   scale sx; the design height becomes F.h / sx.
// The window size (Director::getWinSize) is the design size after this.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

// Bits of the GL context; the application sets them before the view exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    // A view with a default frame of 768 x 1024 pixels.
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.f);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return m_viewName; }
    bool isOpenGLReady() const { return true; }
    void end() { m_ended = true; }
    bool isEnded() const { return m_ended; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    // Where the design area lands in the frame, in pixels (y down).
    const Rect& getViewPortRect() const { return m_viewPortRect; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Frame pixels (origin top-left, y down) <-> design points (y up).
    Vec2 framePointToDesign(const Vec2& framePoint) const;
    Vec2 designPointToFrame(const Vec2& designPoint) const;

    // Touch input from the platform in frame pixels.
    void handleTouchesBegin(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    // The same with points already in design space (tests and the host use it).
    struct TouchPoint {
        std::intptr_t id;
        Vec2 location;
    };
    void handleTouchesInDesign(EventTouch::EventCode code, const std::vector<TouchPoint>& points);
    // Cancels every touch still down (e.g. when the app goes to background).
    void cancelAllTouches();
    std::size_t getActiveTouchCount() const { return m_touches.size(); }

    // A platform key code (Android numbering); unknown codes are ignored.
    void handleAndroidKey(int androidKeyCode, bool pressed);

    // Soft keyboard state (recorded only).
    void setIMEKeyboardState(bool open) { m_imeOpen = open; }
    bool isIMEKeyboardOpen() const { return m_imeOpen; }

    ~GLView() override;

protected:
    GLView() = default;
    void updateDesignResolution();

    std::string m_viewName;
    Size m_frameSize{768.f, 1024.f};
    Size m_designSize{768.f, 1024.f};
    Size m_requestedDesignSize{768.f, 1024.f};
    ResolutionPolicy m_policy = ResolutionPolicy::UNKNOWN;
    Rect m_viewPortRect{0.f, 0.f, 768.f, 1024.f};
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    bool m_ended = false;
    bool m_imeOpen = false;

    struct ActiveTouch {
        std::intptr_t id;
        Touch* touch;
    };
    std::vector<ActiveTouch> m_touches;
};

}  // namespace engine
