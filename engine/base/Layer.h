#pragma once
// Layers: full-window containers. LayerColor paints a solid colour (recorded
// headless). Neither cascades opacity or colour by default, so a dimming
// LayerColor behind a popup does not fade the popup drawn on it.

#include "engine/base/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    // Fills the window (content size = window size), anchor ignored.
    bool init() override;
    std::string getDescription() const override;

protected:
    Layer();
};

class LayerColor : public Layer {
public:
    static LayerColor* create();
    // Full visible size by default.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    // The colour as drawn: displayed colour and opacity.
    Color4B getDisplayedColor4B() const;
    std::string getDescription() const override;

protected:
    LayerColor();
};

// A layer painted with a linear gradient from a start colour and opacity to
// an end colour and opacity along a direction `vector` (default (0, -1):
// start at the top edge, end at the bottom). The direction is normalised;
// a zero vector keeps the previous one. The layer's own opacity multiplies
// both ends, as LayerColor's does.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    bool init() override;
    // The plain colour forms stay reachable on a gradient layer.
    using LayerColor::initWithColor;
    bool initWithColor(const Color4B& start, const Color4B& end);
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    void setStartColor(const Color3B& color) { m_startColor = color; }
    const Color3B& getStartColor() const { return m_startColor; }
    void setEndColor(const Color3B& color) { m_endColor = color; }
    const Color3B& getEndColor() const { return m_endColor; }
    void setStartOpacity(uint8_t opacity) { m_startOpacity = opacity; }
    uint8_t getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(uint8_t opacity) { m_endOpacity = opacity; }
    uint8_t getEndOpacity() const { return m_endOpacity; }
    void setVector(const Vec2& vector);
    const Vec2& getVector() const { return m_vector; }

    // The colour drawn at a point of the layer (in its own coordinates): the
    // point's position along the direction across the layer, 0 at the start
    // edge and 1 at the end edge, mixes the two ends; times the displayed
    // opacity.
    Color4B getColorAt(const Vec2& point) const;
    std::string getDescription() const override;

protected:
    LayerGradient();

    Color3B m_startColor = Color3B::BLACK;
    Color3B m_endColor = Color3B::BLACK;
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Vec2 m_vector = Vec2(0.f, -1.f);
};

}  // namespace engine
