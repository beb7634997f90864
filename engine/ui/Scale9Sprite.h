#pragma once
// A stretchable picture cut in nine slices by its cap insets: the four
// corners keep their size, the edges stretch along one axis and the centre
// along both, so a bar or panel of any size keeps crisp borders.
//
// Cap insets are given as the centre rectangle of the picture in the
// picture's own pixel space (origin at its top-left corner, y down), as
// picture editors show it: x = left inset, y = top inset, width and height
// = the centre's size. Rect::ZERO means the middle third on both axes.
// setInsetLeft/Right/Top/Bottom change one border and keep the others.
// Insets larger than the picture are cut to it.
//
// The content size is the preferred size (setPreferredSize and
// setContentSize are the same). A size smaller than the sum of the two
// insets of an axis is kept exactly as asked (so layouts that read the
// content size see their own number, even (0, 0)); only the rendered slices
// clamp: the two borders of that axis shrink in proportion to fill the size
// and the centre gets no room. A negative size counts as 0.
//
// create(file...) returns nullptr when the picture is missing or
// unreadable, like Sprite::create.

#include <array>
#include <string>

#include "engine/base/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

namespace ui {

class Scale9Sprite : public Node {
public:
    enum class State { NORMAL, GRAY };
    enum class RenderingType { SIMPLE, SLICE };

    // One of the nine slices: where it is cut from the picture (texture
    // pixels, y down) and where it is drawn (node coordinates, y up).
    struct Slice {
        Rect source;
        Rect dest;
        bool isDrawn() const { return dest.size.width > 0.f && dest.size.height > 0.f; }
    };
    // Slice order: row 0 is the bottom row; index = row * 3 + column.
    enum SliceIndex {
        BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT,
        LEFT, CENTER, RIGHT,
        TOP_LEFT, TOP, TOP_RIGHT
    };

    // An empty nine-slice sprite (no picture, size zero).
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    // `rect` is the part of the picture used (Rect::ZERO: all of it).
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // nullptr when no frame of that name is cached.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    ~Scale9Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Swaps the picture; keeps the insets and a preferred size set before
    // (otherwise the new picture's size becomes the content size). False
    // (and nothing changed) when the picture cannot be loaded.
    bool setTexture(const std::string& file, const Rect& rect = Rect::ZERO);
    // Shows the frame with the given insets (Rect::ZERO: the middle third).
    bool setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    Texture2D* getTexture() const { return m_texture; }
    const Rect& getTextureRect() const { return m_rect; }
    // The size of the picture part in use.
    Size getOriginalSize() const { return m_rect.size; }
    const std::string& getResourceName() const { return m_resourceName; }

    // --- insets ----------------------------------------------------------------
    void setCapInsets(const Rect& capInsets);
    // The centre rectangle in effect (after the middle-third default and
    // the cut to the picture).
    Rect getCapInsets() const;
    void setInsetLeft(float inset);
    void setInsetRight(float inset);
    void setInsetTop(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;

    // --- size -----------------------------------------------------------------
    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    // Off: the picture is stretched as one piece (SIMPLE).
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_renderingType == RenderingType::SLICE; }
    void setRenderingType(RenderingType type) { m_renderingType = type; }
    RenderingType getRenderingType() const { return m_renderingType; }
    void setState(State state) { m_state = state; }
    State getState() const { return m_state; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    // The slices as drawn at the current size (SIMPLE: one slice, CENTER,
    // covering everything; the others empty).
    std::array<Slice, 9> getSlices() const;

    std::string getDescription() const override;

protected:
    Scale9Sprite() = default;
    void setTextureInternal(Texture2D* texture, const Rect& rect);
    // Effective borders of the picture part, each >= 0 and fitting it.
    void effectiveInsets(float& left, float& right, float& top, float& bottom) const;
    void setInsetsFromRect(const Rect& capInsets);
    void setOneInset(float* which, float value);

    Texture2D* m_texture = nullptr;  // retained
    Rect m_rect;
    // Borders in picture pixels; the middle third while never set. Insets
    // given as a rectangle before any picture is known wait in
    // m_pendingInsets until the picture's size is.
    bool m_insetsDefault = true;
    bool m_insetsPending = false;
    Rect m_pendingInsets;
    float m_left = 0.f, m_right = 0.f, m_top = 0.f, m_bottom = 0.f;
    bool m_preferredSizeSet = false;
    RenderingType m_renderingType = RenderingType::SLICE;
    State m_state = State::NORMAL;
    bool m_flippedX = false;
    bool m_flippedY = false;
    std::string m_resourceName;
};

}  // namespace ui

using ui::Scale9Sprite;

}  // namespace engine
