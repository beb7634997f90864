#pragma once
// A node showing a picture: a whole texture or a rectangle of it (a sprite
// frame of an atlas). Its content size is the picture's real pixel size, or
// the frame's original (untrimmed) size.
//
// Like the plain Node, a sprite does not cascade its opacity or colour to
// its children by default; its own displayed colour is its colour times a
// cascading parent's displayed colour (a tint multiplies).
//
// create(file) returns nullptr when the picture is missing or unreadable, so
// a screen never shows a sprite of an invented size.

#include <string>

#include "engine/base/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    // An empty sprite: no texture, content size zero.
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // nullptr when no frame of that name is in the SpriteFrameCache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // --- texture --------------------------------------------------------
    // Shows the whole picture: the texture rectangle and content size become
    // the picture's size. A missing picture leaves no texture and size zero.
    virtual void setTexture(const std::string& filename);
    // Swaps the texture and keeps the current texture rectangle (a sprite
    // that has no rectangle yet takes the texture's whole size).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }

    // The rectangle of the texture shown; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    // untrimmedSize becomes the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Offset of the trimmed rectangle from the centre (from the frame).
    const Vec2& getOffsetPosition() const { return m_offsetPosition; }

    // --- frames ---------------------------------------------------------
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Ignored when no frame of that name is cached.
    void setSpriteFrame(const std::string& frameName);
    // The frame shown: the one set, or a new one describing the texture and
    // rectangle; nullptr without a texture.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // --- flipping ---------------------------------------------------------
    // Mirrors the picture inside the node; the node's geometry is unchanged.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    // The file or frame name the sprite was made from ("" when none).
    const std::string& getResourceName() const { return m_resourceName; }

    std::string getDescription() const override;

protected:
    void setTextureInternal(Texture2D* texture);

    Texture2D* m_texture = nullptr;       // retained
    SpriteFrame* m_spriteFrame = nullptr; // retained, when set from a frame
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_offsetPosition;
    bool m_flippedX = false;
    bool m_flippedY = false;
    std::string m_resourceName;
};

}  // namespace engine
