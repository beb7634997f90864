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

}  // namespace engine
