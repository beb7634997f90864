#pragma once
// The standard button: the engine's sprite menu item with a list of custom
// children (captions, icons, coin amounts laid on the button) that sink by a
// press offset while the button is held, so the caption moves with the
// pressed picture. Custom children are ordinary children of the button (the
// scene graph owns them); the list only remembers which ones move.

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/base/Types.h"

namespace engine {
class SpriteFrame;
}

class CMenuItemImage : public engine::MenuItemSprite {
public:
    // --- from nodes ------------------------------------------------------------
    static CMenuItemImage* create(engine::Node* normal, engine::Node* selected,
                                  const engine::ccMenuCallback& callback, const engine::Vec2& pressOffset);
    // The disabled node is not used: the item gets none.
    static CMenuItemImage* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                  const engine::ccMenuCallback& callback, const engine::Vec2& pressOffset);
    // --- from picture files (an empty name gives no node for that state) -----
    static CMenuItemImage* create(const std::string& normal, const std::string& selected,
                                  const engine::ccMenuCallback& callback, const engine::Vec2& pressOffset);
    static CMenuItemImage* create(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, const engine::ccMenuCallback& callback,
                                  const engine::Vec2& pressOffset);
    static CMenuItemImage* create(const std::string& normal, const std::string& selected,
                                  const engine::Vec2& pressOffset);
    static CMenuItemImage* create(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, const engine::Vec2& pressOffset);
    static CMenuItemImage* create();

    CMenuItemImage();
    ~CMenuItemImage() override;

    bool init() override;
    // Stores the offset; the engine item gets the normal and selected nodes
    // and no disabled node.
    bool initWithNormalImage(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                             const engine::ccMenuCallback& callback, const engine::Vec2& pressOffset);
    // Stores the offset; a sprite from each non-empty name.
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, const engine::ccMenuCallback& callback,
                             const engine::Vec2& pressOffset);

    // Registers a moving child and adds it as a child of the button.
    void addCustomChild(engine::Node* child, int zOrder);
    void addCustomChild(engine::Node* child, int zOrder, int tag);
    const std::vector<engine::Node*>& getCustomChildren() const { return m_CustomChildren; }
    const engine::Vec2& getPressOffset() const { return m_PressOffset; }

    void setNormalSpriteFrame(engine::SpriteFrame* frame);
    void setSelectedSpriteFrame(engine::SpriteFrame* frame);
    void setDisabledSpriteFrame(engine::SpriteFrame* frame);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // A custom child removed from the button stops being moved.
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    std::string getDescription() const override;

protected:
    void moveCustomChildren(const engine::Vec2& by);

    std::vector<engine::Node*> m_CustomChildren;  // not owning
    engine::Vec2 m_PressOffset;
};
