/*
 * Builds frames, each a retained texture with its rectangle, rotation, offset and original size.
 * The short create forms fill in no rotation, no offset and the rectangle's own size as the
 * original size, then call the full forms, which return the frame autoreleased. Texture changes go
 * through setTexture, which keeps the references balanced.
 */
#include "engine/2d/SpriteFrame.h"

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() { safeRelease(m_texture); }

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    // Without a texture the file name is left as it was.
    if (texture != nullptr) m_textureFilename = texture->getPath();
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
    initWithTexture(TextureCache::getInstance()->addImage(filename), rect, rotated, offset, originalSize);
    // Set after initWithTexture, which stores the texture's own path: the name asked for must win,
    // and it is kept even when no texture could be loaded.
    m_textureFilename = filename;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // Retain comes before release, so letting the old texture go cannot take the new one with it.
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    auto* copy = new SpriteFrame();
    // The texture is shared, with one more reference, and not copied.
    copy->initWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
    // The init above took the name from the texture's path, which can differ from the name this
    // frame was made with.
    copy->m_textureFilename = m_textureFilename;
    copy->autorelease();
    return copy;
}

}  // namespace engine
