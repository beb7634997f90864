#pragma once
// Menu items: the buttons a Menu hit-tests and drives.
//
// A Menu calls selected() when a touch goes down on an item or moves onto
// it, unselected() when the touch moves off, ends or is cancelled (every
// selected() is followed by one unselected()), and activate() when the touch
// ends on the selected item. activate() calls the item's callback when the
// item is enabled.
//
// Items that show other nodes (sprite, label and toggle items) cascade their
// opacity and colour to them, so fading or tinting a button fades or tints
// its pictures.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Node.h"

namespace engine {

class Label;
class SpriteFrame;

using ccMenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);

    MenuItem();
    ~MenuItem() override;

    bool init() override;
    bool initWithCallback(const ccMenuCallback& callback);

    // The item's rectangle in its parent's space (for an unrotated item the
    // same as getBoundingBox()).
    Rect rect() const;

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    virtual bool isSelected() const { return m_selected; }
    void setCallback(const ccMenuCallback& callback) { m_callback = callback; }
    const ccMenuCallback& getCallback() const { return m_callback; }

    std::string getDescription() const override;

protected:
    bool m_selected = false;
    bool m_enabled = true;
    ccMenuCallback m_callback;
};

namespace detail {
// The items of a create(item1, item2, ..., nullptr) argument list, up to the
// first null.
inline void collectMenuItems(std::vector<MenuItem*>&) {}
inline void collectMenuItems(std::vector<MenuItem*>&, std::nullptr_t) {}
template <typename... Items>
void collectMenuItems(std::vector<MenuItem*>& out, MenuItem* item, Items... rest) {
    if (item == nullptr) return;
    out.push_back(item);
    collectMenuItems(out, rest...);
}
}  // namespace detail

// An item showing a normal node, and optionally a selected and a disabled
// node. Its content size is the normal node's. While selected it shows the
// selected node (or the normal one when there is none); while disabled it
// shows the disabled node (or the normal one when there is none).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite = nullptr);
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                  const ccMenuCallback& callback);

    bool initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                              const ccMenuCallback& callback);

    // Each adds the node as a child (anchor bottom-left) and removes the old
    // one; the normal node also sets the content size.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }

    void selected() override;
    void unselected() override;
    // Changes nothing when the value is the current one.
    void setEnabled(bool enabled) override;

    std::string getDescription() const override;

protected:
    // Shows the node that fits the enabled flag (normal or disabled).
    virtual void updateImagesVisibility();

    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

// A sprite item built from picture files. An empty name gives no node for
// that state; a missing picture gives none either (the item is still made).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const ccMenuCallback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const ccMenuCallback& callback);

    bool init() override;
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const ccMenuCallback& callback);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    std::string getDescription() const override;
};

// An item showing a label (any node; Label strings can be changed through
// setString). While selected it zooms to 1.2 x its scale over 0.1 s; when
// disabled its label takes the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback);
    static MenuItemLabel* create(Node* label);

    bool initWithLabel(Node* label, const ccMenuCallback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    // Sets the text of a Label and takes its new size.
    void setString(const std::string& text);
    std::string getString() const;
    void setDisabledColor(const Color3B& color) { m_disabledColor = color; }
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getDescription() const override;

    static constexpr int kZoomActionTag = 0xc0c05002;

protected:
    Node* m_label = nullptr;
    Color3B m_colorBackup = Color3B::WHITE;
    Color3B m_disabledColor = Color3B(126, 126, 126);
    float m_originalScale = 1.f;
};

// An item switching between sub-items: activating it shows the next one
// (wrapping around) and then calls the callback, which can read
// getSelectedIndex().
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create();
    static MenuItemToggle* create(MenuItem* item);
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, const std::vector<MenuItem*>& items);
    // createWithCallback(callback, item1, item2, ..., nullptr): the items up
    // to the first null.
    template <typename... Items>
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, MenuItem* first, Items... rest) {
        std::vector<MenuItem*> items;
        detail::collectMenuItems(items, first, rest...);
        return createWithCallback(callback, items);
    }

    MenuItemToggle();
    ~MenuItemToggle() override;

    bool initWithCallback(const ccMenuCallback& callback, const std::vector<MenuItem*>& items);
    bool initWithItem(MenuItem* item);

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return m_subItems; }
    void setSubItems(const std::vector<MenuItem*>& items);
    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return m_selectedIndex; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getDescription() const override;

private:
    std::vector<MenuItem*> m_subItems;  // retained
    unsigned int m_selectedIndex = 0;
    MenuItem* m_currentItem = nullptr;  // the child shown
};

}  // namespace engine
