/*
 * Keeps a node that takes as children only sprites showing its one retained texture. Each addChild
 * override runs the same steps: accepts checks the child, reserveOneMore raises the capacity, and
 * only then does Node's own addChild run. The capacity is a plain count here, and no storage is
 * sized from it.
 */
#include "engine/2d/SpriteBatchNode.h"

#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, int capacity) {
    return createWith<SpriteBatchNode>([&](SpriteBatchNode* b) { return b->initWithFile(fileImage, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return createWith<SpriteBatchNode>([&](SpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

SpriteBatchNode::~SpriteBatchNode() { safeRelease(m_texture); }

bool SpriteBatchNode::initWithFile(const std::string& fileImage, int capacity) {
    return initWithTexture(TextureCache::getInstance()->addImage(fileImage), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (texture == nullptr || !Node::init()) return false;
    // Retained before the old one is released, as a second init may pass the texture already held.
    texture->retain();
    safeRelease(m_texture);
    m_texture = texture;
    // A capacity of zero or less must not get through: reserveOneMore grows it by doubling, and
    // doubling zero would loop forever.
    m_capacity = capacity > 0 ? capacity : DEFAULT_CAPACITY;
    return true;
}

// The texture is compared by pointer, and only at the moment of adding.
bool SpriteBatchNode::accepts(Node* child) const {
    if (child == nullptr) return false;
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite == nullptr || sprite->getTexture() != m_texture) {
        std::fprintf(stderr, "engine: a sprite batch of %s takes only sprites of its texture\n",
                     m_texture ? m_texture->getPath().c_str() : "(none)");
        return false;
    }
    return true;
}

void SpriteBatchNode::reserveOneMore() {
    // Called before the child is in, hence the one more: with 29 children and a capacity of 29, 30
    // are needed and the capacity becomes 58.
    const int needed = static_cast<int>(getChildrenCount()) + 1;
    while (m_capacity < needed) m_capacity *= 2;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    if (!accepts(child)) return;
    reserveOneMore();
    Node::addChild(child, localZOrder);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!accepts(child)) return;
    reserveOneMore();
    Node::addChild(child, localZOrder, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!accepts(child)) return;
    reserveOneMore();
    Node::addChild(child, localZOrder, name);
}

std::string SpriteBatchNode::getDescription() const { return "SpriteBatchNode"; }

}  // namespace engine
