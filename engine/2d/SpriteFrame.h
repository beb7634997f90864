#pragma once
// A rectangle of a texture shown by a sprite: usually one picture packed in
// a texture atlas. `rect` is where the picture sits in the texture (for a
// rotated frame it keeps the picture's unrotated width and height), `offset`
// is how far the trimmed rectangle's centre sits from the original picture's
// centre, and `originalSize` is the picture's size before trimming, which is
// the content size of a sprite showing the frame.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // From a picture file; the texture comes from the TextureCache. A frame
    // of a missing picture is still made but has no texture.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    SpriteFrame() = default;
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize);

    Texture2D* getTexture() const { return m_texture; }
    // Retains the new texture, releases the old one.
    void setTexture(Texture2D* texture);
    const std::string& getTextureFilename() const { return m_textureFilename; }

    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

    // A new autoreleased frame with the same texture and geometry.
    SpriteFrame* clone() const;

private:
    Texture2D* m_texture = nullptr;
    std::string m_textureFilename;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
