/*
 * Keeps one reference on a texture, retaining the new one before releasing the old; destruction
 * goes through the same path with null.
 */
#include "engine/2d/HeldPicture.h"

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {

HeldPicture::~HeldPicture() { hold(nullptr); }

void HeldPicture::hold(const std::string& file) { hold(TextureCache::getInstance()->addImage(file)); }

void HeldPicture::hold(Texture2D* texture) {
    if (texture == m_texture) return;
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
}

}  // namespace engine
