#pragma once
// A node that holds many sprites of one texture, drawn together (the LED
// fields and digit strips of the retro console). Its children must be
// sprites showing the batch's texture; any other child is refused (logged,
// not added). Sprites are made from the batch's texture, usually a
// rectangle of it: Sprite::createWithTexture(batch->getTexture(), rect).
//
// The capacity is a hint of how many sprites the batch will hold; adding
// more grows it (doubling), so it never limits the children.

#include <string>

#include "engine/base/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 29;

    // Null when the picture is missing or unreadable.
    static SpriteBatchNode* create(const std::string& fileImage, int capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    ~SpriteBatchNode() override;

    bool initWithFile(const std::string& fileImage, int capacity);
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* getTexture() const { return m_texture; }
    int getCapacity() const { return m_capacity; }

    // Only sprites of the batch's texture are taken.
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;

    std::string getDescription() const override;

    SpriteBatchNode() = default;

protected:
    bool accepts(Node* child) const;
    void reserveOneMore();

    Texture2D* m_texture = nullptr;  // retained
    int m_capacity = DEFAULT_CAPACITY;
};

}  // namespace engine
