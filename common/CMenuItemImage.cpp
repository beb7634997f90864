/*
 * Builds a menu item from nodes or image names and lets extra children, such as a caption or icon,
 * shift with the button while it is pressed. The create overloads lead to an initWithNormalImage,
 * which stores the press offset and passes the images to the base sprite item. Children registered
 * through addCustomChild are also kept in m_CustomChildren, which selected and unselected move by
 * equal and opposite amounts. The list holds plain pointers, so both removal methods must keep it
 * in step with the real children.
 */
#include "common/CMenuItemImage.h"

#include <algorithm>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"

using namespace engine;

namespace {

Sprite* spriteFromName(const std::string& name) {
    // An empty name means that the item has no such image; the null is passed on instead of asking
    // for a sprite without a name.
    if (name.empty()) return nullptr;
    return Sprite::create(name);
}

}  // namespace

CMenuItemImage* CMenuItemImage::create(Node* normal, Node* selected, const ccMenuCallback& callback,
                                       const Vec2& pressOffset) {
    return create(normal, selected, nullptr, callback, pressOffset);
}

CMenuItemImage* CMenuItemImage::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback, const Vec2& pressOffset) {
    // createWith is given the init step as a lambda, which lets the node and name versions share
    // one way of building the item.
    return createWith<CMenuItemImage>([&](CMenuItemImage* i) {
        return i->initWithNormalImage(normal, selected, disabled, callback, pressOffset);
    });
}

CMenuItemImage* CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                       const ccMenuCallback& callback, const Vec2& pressOffset) {
    return create(normal, selected, std::string(), callback, pressOffset);
}

CMenuItemImage* CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, const ccMenuCallback& callback,
                                       const Vec2& pressOffset) {
    return createWith<CMenuItemImage>([&](CMenuItemImage* i) {
        return i->initWithNormalImage(normal, selected, disabled, callback, pressOffset);
    });
}

CMenuItemImage* CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                       const Vec2& pressOffset) {
    // The empty string stands for no disabled image, and the null callback leaves the item without
    // an action.
    return create(normal, selected, std::string(), nullptr, pressOffset);
}

CMenuItemImage* CMenuItemImage::create(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, const Vec2& pressOffset) {
    return create(normal, selected, disabled, nullptr, pressOffset);
}

CMenuItemImage* CMenuItemImage::create() {
    return createWith<CMenuItemImage>([](CMenuItemImage* i) { return i->init(); });
}

CMenuItemImage::CMenuItemImage() = default;

CMenuItemImage::~CMenuItemImage() = default;

bool CMenuItemImage::init() {
    // Starts with no images and no offset. Custom children stay still on a press as long as either
    // image is missing.
    return initWithNormalImage(std::string(), std::string(), std::string(), nullptr, Vec2::ZERO);
}

bool CMenuItemImage::initWithNormalImage(Node* normal, Node* selected, Node* /*disabled*/,
                                         const ccMenuCallback& callback, const Vec2& pressOffset) {
    m_PressOffset = pressOffset;
    return initWithNormalSprite(normal, selected, nullptr, callback);
}

bool CMenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, const ccMenuCallback& callback,
                                         const Vec2& pressOffset) {
    m_PressOffset = pressOffset;
    return initWithNormalSprite(spriteFromName(normal), spriteFromName(selected), spriteFromName(disabled),
                                callback);
}

void CMenuItemImage::addCustomChild(Node* child, int zOrder) {
    if (child == nullptr) return;
    // Only nodes entered in this list follow a press; a child added with plain addChild keeps its
    // place. A null child is dropped before it could reach the list, because moveCustomChildren
    // does not check for one.
    m_CustomChildren.push_back(child);
    addChild(child, zOrder);
}

void CMenuItemImage::addCustomChild(Node* child, int zOrder, int tag) {
    if (child == nullptr) return;
    // The tag goes to addChild alone; for the press movement both overloads are equal.
    m_CustomChildren.push_back(child);
    addChild(child, zOrder, tag);
}

void CMenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // The frame is wrapped in a new sprite, since the item displays nodes and not bare frames.
    setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void CMenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void CMenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

void CMenuItemImage::moveCustomChildren(const Vec2& by) {
    for (Node* child : m_CustomChildren) {
        // The move is relative, so each child keeps its own layout position. With an offset of (0,
        // -4) a child at (10, 20) goes to (10, 16) on the press and returns to (10, 20) on the
        // release.
        child->setPosition(child->getPosition() + by);
    }
}

// The custom children follow the press only when there is a pressed image to
// show; the images themselves switch as on any sprite item.
void CMenuItemImage::selected() {
    MenuItemSprite::selected();
    if (m_normalImage != nullptr && m_selectedImage != nullptr) moveCustomChildren(m_PressOffset);
}

void CMenuItemImage::unselected() {
    MenuItemSprite::unselected();
    // Tests the same condition as selected and applies the negated offset. The children return to
    // their start only if each release follows one press and the offset and images stay the same
    // in between.
    if (m_normalImage != nullptr && m_selectedImage != nullptr) moveCustomChildren(-m_PressOffset);
}

void CMenuItemImage::setEnabled(bool enabled) {
    // Setting the current state again ends here, so the base class does not repeat its work for an
    // unchanged value.
    if (enabled == m_enabled) return;
    MenuItemSprite::setEnabled(enabled);
}

void CMenuItemImage::removeChild(Node* child, bool cleanup) {
    // The list does not own its nodes: forget a removed one before it may
    // be freed, so a later press never moves a dead node.
    m_CustomChildren.erase(std::remove(m_CustomChildren.begin(), m_CustomChildren.end(), child),
                           m_CustomChildren.end());
    MenuItemSprite::removeChild(child, cleanup);
}

void CMenuItemImage::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is emptied here directly, without relying on the base class to call removeChild for
    // each node, and before the base class may free them.
    m_CustomChildren.clear();
    MenuItemSprite::removeAllChildrenWithCleanup(cleanup);
}

std::string CMenuItemImage::getDescription() const { return "CMenuItemImage"; }
