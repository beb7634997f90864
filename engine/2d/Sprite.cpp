/*
 * Builds sprites and keeps together what they show: a retained texture, the rectangle of it in use
 * and the node's content size. The file and texture inits end in the three-argument
 * initWithTexture, while the frame inits go through setSpriteFrame. Both roads meet in
 * setTextureInternal, which swaps the texture reference, and in setTextureRect, which sets
 * rectangle, rotation and content size together. A sprite set from a frame retains that frame too,
 * and the texture setters drop it once the picture no longer comes from it.
 */
#include "engine/2d/Sprite.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return createWith<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite::Sprite() {
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Sprite::~Sprite() {
    safeRelease(m_spriteFrame);
    safeRelease(m_texture);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// Shows the whole picture: the rectangle runs from zero to the texture's size, so a 64 by 32
// picture gives a 64 by 32 node. An empty name or a missing picture fails before the node is
// touched, and the name is recorded only after success.
bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) return false;
    Rect rect(Vec2::ZERO, texture->getContentSize());
    if (!initWithTexture(texture, rect, false)) return false;
    m_resourceName = filename;
    return true;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) return false;
    if (!initWithTexture(texture, rect, false)) return false;
    m_resourceName = filename;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (texture == nullptr) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

// The file inits and the shorter texture inits all arrive here through a virtual call, so a
// subclass overriding this form sees each of them. The frame inits do not pass this way.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (texture == nullptr) return false;
    // Node::init, not the virtual init(): a subclass's init() often calls
    // initWithFile and must not be re-entered.
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_flippedX = m_flippedY = false;
    setTextureInternal(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return false;
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) return false;
    if (!initWithSpriteFrame(frame)) return false;
    // Keeps the name asked for, even when the cache found the frame through an alias.
    m_resourceName = frameName;
    return true;
}

void Sprite::setTextureInternal(Texture2D* texture) {
    if (texture == m_texture) return;
    // Retained before the old one is released, so the new texture cannot go away as a side effect
    // of that release. Null is a valid argument and leaves the sprite without a texture.
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = filename.empty() ? nullptr : TextureCache::getInstance()->addImage(filename);
    setTextureInternal(texture);
    // getSpriteFrame prefers a stored frame, so one kept here would go on describing the old
    // picture.
    safeRelease(m_spriteFrame);
    m_offsetPosition = Vec2::ZERO;
    m_resourceName = texture != nullptr ? filename : std::string();
    Rect rect;
    if (texture != nullptr) rect.size = texture->getContentSize();
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTexture(Texture2D* texture) {
    // A width or a height above zero counts as a rectangle. A sprite showing 10 by 10 at (20, 0)
    // therefore shows the same area of the new texture, and its content size does not change.
    bool hadRect = m_rect.size.width > 0 || m_rect.size.height > 0;
    if (texture != m_texture) safeRelease(m_spriteFrame);
    setTextureInternal(texture);
    if (!hadRect && texture != nullptr) {
        Rect rect(Vec2::ZERO, texture->getContentSize());
        setTextureRect(rect, false, rect.size);
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    // Retained first because the frame may be the one already shown: releasing it first could drop
    // its last reference and free it before it is stored again.
    frame->retain();
    safeRelease(m_spriteFrame);
    m_spriteFrame = frame;
    setTextureInternal(frame->getTexture());
    m_offsetPosition = frame->getOffset();
    // The content size is the untrimmed one: a 40 by 30 rectangle trimmed from a 64 by 64 picture
    // gives a 64 by 64 node, and the offset tells where the trimmed part sits in it.
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) return;
    setSpriteFrame(frame);
    m_resourceName = frameName;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (m_spriteFrame != nullptr) return m_spriteFrame;
    if (m_texture == nullptr) return nullptr;
    // The new frame is autoreleased and not stored, so each call makes another and a caller that
    // keeps it must retain it. The content size goes in as the original size, so setting this
    // frame on a sprite gives the same geometry again.
    return SpriteFrame::createWithTexture(m_texture, m_rect, m_rectRotated, m_offsetPosition, m_contentSize);
}

// Compares the texture pointer and the rectangle, not the frame object, so a clone of the shown
// frame counts as displayed. Rotation, offset and original size are not looked at.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (frame == nullptr) return false;
    return frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

void Sprite::setFlippedX(bool flipped) { m_flippedX = flipped; }
void Sprite::setFlippedY(bool flipped) { m_flippedY = flipped; }

std::string Sprite::getDescription() const {
    if (m_resourceName.empty()) return "Sprite";
    return "Sprite(\"" + m_resourceName + "\")";
}

}  // namespace engine
