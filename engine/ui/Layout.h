#pragma once
// A widget container that can clip its children to its own rectangle and
// paint a background colour. Layouts are anchored at their bottom-left
// corner.
//
// Clipping: when on, the children are drawn inside the layout's rectangle
// in world space (the scissor box, see ScissorState; nested clipping
// layouts clip to the overlap of their rectangles, and a layout wholly
// outside an outer clip draws nothing). Both clipping types clip to the
// rectangle here. Touches on child widgets outside the clip do not begin.

#include "engine/ui/Widget.h"
#include "engine/widgets/ScissorState.h"

namespace engine {
namespace ui {

class Layout : public Widget {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    enum class ClippingType { STENCIL, SCISSOR };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    virtual void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const { return m_clippingEnabled; }
    void setClippingType(ClippingType type) { m_clippingType = type; }
    ClippingType getClippingType() const { return m_clippingType; }
    // The layout's rectangle in world space, cut to the clip of every
    // clipping layout above it (an empty rectangle when they do not meet).
    Rect getClippingRect() const;

    void setLayoutType(Type type) { m_layoutType = type; }
    Type getLayoutType() const { return m_layoutType; }

    void setBackGroundColorType(BackGroundColorType type) { m_colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    // Also makes a layout without a background type a SOLID one.
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColor(const Color3B& startColor, const Color3B& endColor);
    const Color3B& getBackGroundColor() const { return m_backGroundColor; }
    const Color3B& getBackGroundStartColor() const { return m_backGroundColor; }
    const Color3B& getBackGroundEndColor() const { return m_backGroundEndColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return m_backGroundOpacity; }

    void onBeforeVisitChildren() override;
    void onAfterVisitChildren() override;
    std::string getDescription() const override;

protected:
    Layout() = default;

    bool m_clippingEnabled = false;
    ClippingType m_clippingType = ClippingType::STENCIL;
    Type m_layoutType = Type::ABSOLUTE;
    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_backGroundColor = Color3B::WHITE;
    Color3B m_backGroundEndColor = Color3B::WHITE;
    uint8_t m_backGroundOpacity = 255;
    ScissorClip m_scissor;
};

}  // namespace ui
}  // namespace engine
