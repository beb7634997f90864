/*
 * Implements the buttons that a menu drives: a base item holding the enabled and selected flags
 * and a callback, and variants that show pictures, a label or one of several sub-items. Each
 * variant overrides selected(), unselected() and setEnabled() to change its look, then relies on
 * the base for the flags. A press runs selected(), unselected(), then activate(), which ends in
 * the callback; the label and toggle variants depend on that order. Content size follows the node
 * shown, because hit tests use it.
 */
#include "engine/2d/MenuItem.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/actions/Action.h"

namespace engine {
namespace {

// The label item's press zoom: a uniform scale from the target's current
// scale to `end`.
class MenuItemZoom : public ActionInterval {
public:
    // The action is autoreleased, so a caller that does not run or retain it need not free it.
    static MenuItemZoom* create(float duration, float end) {
        auto* zoom = new MenuItemZoom();
        zoom->initWithDuration(duration);
        zoom->m_end = end;
        zoom->autorelease();
        return zoom;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // The start scale is read when the action begins, not when it is created, so a zoom that
        // interrupts another continues from the current size without a jump.
        m_start = target != nullptr ? target->getScale() : 1.f;
    }
    void update(float t) override {
        // Linear blend: from 1.0 to 1.2, t = 0.5 gives a scale of 1.1.
        if (m_target != nullptr) m_target->setScale(m_start + (m_end - m_start) * t);
    }
    MenuItemZoom* clone() const override { return create(m_duration, m_end); }
    // Heads for the scale recorded by startWithTarget(), which is 1 if this action has not been
    // started.
    MenuItemZoom* reverse() const override { return create(m_duration, m_start); }

private:
    float m_start = 1.f;
    float m_end = 1.f;
};

}  // namespace

// --- MenuItem ------------------------------------------------------------------

MenuItem* MenuItem::create() {
    return createWith<MenuItem>([](MenuItem* i) { return i->initWithCallback(nullptr); });
}

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    return createWith<MenuItem>([&](MenuItem* i) { return i->initWithCallback(callback); });
}

MenuItem::MenuItem() { m_anchorPoint = Vec2::ANCHOR_MIDDLE; }

MenuItem::~MenuItem() = default;

bool MenuItem::init() { return initWithCallback(nullptr); }

// Resets the flags and replaces the callback. An empty callback is allowed, and activate() then
// does nothing.
bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_callback = callback;
    m_enabled = true;
    m_selected = false;
    return true;
}

Rect MenuItem::rect() const {
    // Offsets the position by the anchor's share of the size: position (100, 50), size 40 x 20 and
    // a centred anchor give the origin (80, 40). Scale and rotation are not taken into account.
    return Rect(m_position.x - m_contentSize.width * m_anchorPoint.x,
                m_position.y - m_contentSize.height * m_anchorPoint.y, m_contentSize.width, m_contentSize.height);
}

void MenuItem::activate() {
    if (m_enabled && m_callback) {
        // The callback may remove the item (or its menu); keep it alive
        // until the call returns.
        keepAliveForFrame();
        // Calls a local copy, because the callback may itself call setCallback(), which would
        // replace the function object while it is running.
        ccMenuCallback callback = m_callback;
        callback(this);
    }
}

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

std::string MenuItem::getDescription() const { return "MenuItem"; }

// --- MenuItemSprite ------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite) {
    // The null callback becomes an empty function, which activate() tests for before calling.
    return create(normalSprite, selectedSprite, disabledSprite, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback) {
    return create(normalSprite, selectedSprite, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const ccMenuCallback& callback) {
    return createWith<MenuItemSprite>([&](MenuItemSprite* i) {
        return i->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback);
    });
}

bool MenuItemSprite::initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                          const ccMenuCallback& callback) {
    // The base init comes first because it sets m_enabled, which the image setters read to decide
    // what is visible.
    if (!MenuItem::initWithCallback(callback)) return false;
    // Any of the three nodes may be null; that state then has no picture of its own.
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    if (m_normalImage != nullptr) setContentSize(m_normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

namespace {
// Puts `image` in place of `current` as a child of `item`.
void swapImage(Node* item, Node*& current, Node* image) {
    // Without this early return, setting the same node again would go on to remove it from the
    // item as the old image.
    if (image == current) return;
    if (image != nullptr) {
        // A node can have one parent at a time, so it is detached before being added. Passing
        // false leaves its running actions alone.
        if (image->getParent() != nullptr) image->removeFromParentAndCleanup(false);
        item->addChild(image, 0);
        // With this anchor and a position of (0, 0) the picture covers the item's content
        // rectangle from its bottom-left corner.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }
    if (current != nullptr) item->removeChild(current, true);
    // `current` refers to the caller's member, so this line is what records the new image. A null
    // `image` empties the slot.
    current = image;
}
}  // namespace

void MenuItemSprite::setNormalImage(Node* image) {
    swapImage(this, m_normalImage, image);
    // Only the normal image sets the size, so the touch area stays the same when the selected or
    // disabled picture is shown. Clearing the normal image keeps the previous size.
    if (m_normalImage != nullptr) setContentSize(m_normalImage->getContentSize());
    // A newly added node is visible by default, so visibility has to be worked out again or it
    // would be drawn together with the others.
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    swapImage(this, m_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    swapImage(this, m_disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    // The flag is already set at this point; without a normal image the picture switching is
    // skipped.
    if (m_normalImage == nullptr) return;
    if (m_disabledImage != nullptr) m_disabledImage->setVisible(false);
    if (m_selectedImage != nullptr) {
        m_normalImage->setVisible(false);
        m_selectedImage->setVisible(true);
    } else {
        // With no selected picture the normal one stays up, so the item does not vanish while
        // pressed.
        m_normalImage->setVisible(true);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    if (m_normalImage == nullptr) return;
    m_normalImage->setVisible(true);
    if (m_selectedImage != nullptr) m_selectedImage->setVisible(false);
    if (m_disabledImage != nullptr) m_disabledImage->setVisible(false);
}

void MenuItemSprite::setEnabled(bool enabled) {
    // Returning early keeps a repeated call from hiding the selected picture of an item that is
    // being pressed.
    if (enabled == m_enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Chooses by m_enabled and hides the selected image in each case. An enabled item shows its
    // normal image. A disabled one shows the disabled image, or falls back to the normal image
    // when there is none.
    if (m_enabled) {
        if (m_normalImage != nullptr) m_normalImage->setVisible(true);
        if (m_selectedImage != nullptr) m_selectedImage->setVisible(false);
        if (m_disabledImage != nullptr) m_disabledImage->setVisible(false);
    } else if (m_disabledImage != nullptr) {
        if (m_normalImage != nullptr) m_normalImage->setVisible(false);
        if (m_selectedImage != nullptr) m_selectedImage->setVisible(false);
        m_disabledImage->setVisible(true);
    } else {
        if (m_normalImage != nullptr) m_normalImage->setVisible(true);
        if (m_selectedImage != nullptr) m_selectedImage->setVisible(false);
    }
}

std::string MenuItemSprite::getDescription() const { return "MenuItemSprite"; }

// --- MenuItemImage -------------------------------------------------------------

MenuItemImage* MenuItemImage::create() {
    return createWith<MenuItemImage>([](MenuItemImage* i) { return i->init(); });
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage) {
    return create(normalImage, selectedImage, std::string(), nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage) {
    return create(normalImage, selectedImage, disabledImage, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback) {
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback) {
    return createWith<MenuItemImage>([&](MenuItemImage* i) {
        return i->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
    });
}

// Makes an item with no pictures; they can be supplied later through the sprite frame setters.
bool MenuItemImage::init() { return initWithNormalImage(std::string(), std::string(), std::string(), nullptr); }

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const ccMenuCallback& callback) {
    // A null result, from an empty name or a sprite that could not be made, is passed on as "no
    // image for this state" and does not fail the init.
    Node* normal = normalImage.empty() ? nullptr : Sprite::create(normalImage);
    Node* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
    Node* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
    return initWithNormalSprite(normal, selected, disabled, callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // If no sprite can be made from the frame, the current image stays in place. The two setters
    // below follow the same rule.
    if (Sprite* sprite = Sprite::createWithSpriteFrame(frame)) setNormalImage(sprite);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (Sprite* sprite = Sprite::createWithSpriteFrame(frame)) setSelectedImage(sprite);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (Sprite* sprite = Sprite::createWithSpriteFrame(frame)) setDisabledImage(sprite);
}

std::string MenuItemImage::getDescription() const { return "MenuItemImage"; }

// --- MenuItemLabel -------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
    return createWith<MenuItemLabel>([&](MenuItemLabel* i) { return i->initWithLabel(label, callback); });
}

MenuItemLabel* MenuItemLabel::create(Node* label) { return create(label, nullptr); }

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
    if (!MenuItem::initWithCallback(callback)) return false;
    // The backup scale and colour get neutral values first; selected() and setEnabled() overwrite
    // them with the real ones when needed.
    m_originalScale = 1.f;
    m_colorBackup = Color3B::WHITE;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // Setting the same label again must stop here, since the code below would remove it as the old
    // one.
    if (label == m_label) return;
    if (label != nullptr) {
        if (label->getParent() != nullptr) label->removeFromParentAndCleanup(false);
        addChild(label);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // The item takes the label's size, so the touch area matches the text. A null label
        // removes the old one and leaves the size as it was.
        setContentSize(label->getContentSize());
    }
    if (m_label != nullptr) removeChild(m_label, true);
    m_label = label;
}

void MenuItemLabel::setString(const std::string& text) {
    // The label may be any node; one that is not a Label is left unchanged, and getString()
    // returns an empty string for it.
    if (auto* label = dynamic_cast<Label*>(m_label)) {
        label->setString(text);
        // A new text usually has a new width, so the size is copied again to keep the touch area
        // in step.
        setContentSize(label->getContentSize());
    }
}

std::string MenuItemLabel::getString() const {
    if (const auto* label = dynamic_cast<const Label*>(m_label)) return label->getString();
    return std::string();
}

void MenuItemLabel::activate() {
    if (!m_enabled) return;
    // The menu calls unselected() just before this, which starts the zoom back. Stopping it and
    // setting the scale directly gives the callback an item at its normal size. Other actions
    // running on the item stop too.
    stopAllActions();
    setScale(m_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!m_enabled) return;
    MenuItem::selected();
    // A zoom still running means the current scale is in between, so the stored original is kept.
    // With an original of 1.0 and a second press at 1.1, the target is still 1.2; reading the
    // scale again would make it 1.32 and the item would grow with quick presses.
    if (Action* zoom = getActionByTag(kZoomActionTag)) {
        stopAction(zoom);
    } else {
        m_originalScale = getScale();
    }
    Action* zoomIn = MenuItemZoom::create(0.1f, m_originalScale * 1.2f);
    // The tag lets the next selected() or unselected() find this zoom and replace it, leaving
    // other actions alone.
    zoomIn->setTag(kZoomActionTag);
    runAction(zoomIn);
}

void MenuItemLabel::unselected() {
    if (!m_enabled) return;
    MenuItem::unselected();
    // The zoom in must stop first, or two actions would set the scale in the same frame.
    stopActionByTag(kZoomActionTag);
    Action* zoomOut = MenuItemZoom::create(0.1f, m_originalScale);
    zoomOut->setTag(kZoomActionTag);
    runAction(zoomOut);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice would otherwise back up the disabled colour and lose the real one.
    if (enabled == m_enabled) return;
    if (m_label != nullptr) {
        if (!enabled) {
            // Saved at the moment of disabling, so a colour given to the label while it was
            // enabled comes back afterwards.
            m_colorBackup = m_label->getColor();
            m_label->setColor(m_disabledColor);
        } else {
            m_label->setColor(m_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

std::string MenuItemLabel::getDescription() const { return "MenuItemLabel"; }

// --- MenuItemToggle ------------------------------------------------------------

MenuItemToggle* MenuItemToggle::create() {
    return createWith<MenuItemToggle>([](MenuItemToggle* i) { return i->initWithCallback(nullptr, {}); });
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return createWith<MenuItemToggle>([&](MenuItemToggle* i) { return i->initWithItem(item); });
}

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
    return createWith<MenuItemToggle>([&](MenuItemToggle* i) { return i->initWithCallback(callback, items); });
}

MenuItemToggle::MenuItemToggle() = default;

MenuItemToggle::~MenuItemToggle() {
    // Gives back the one reference taken for each entry of m_subItems. An item listed twice was
    // retained twice, so it is released twice.
    for (MenuItem* item : m_subItems) item->release();
    m_subItems.clear();
}

bool MenuItemToggle::initWithCallback(const ccMenuCallback& callback, const std::vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(callback)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items) {
        if (item != nullptr) {
            // The toggle holds its own reference, because a sub-item that is not shown has no
            // parent to keep it alive.
            item->retain();
            m_subItems.push_back(item);
        }
    }
    m_currentItem = nullptr;
    m_selectedIndex = 0;
    if (!m_subItems.empty()) {
        m_selectedIndex = 1;  // forces the first one in
        setSelectedIndex(0);
    }
    return true;
}

bool MenuItemToggle::initWithItem(MenuItem* item) {
    std::vector<MenuItem*> items;
    if (item != nullptr) items.push_back(item);
    return initWithCallback(nullptr, items);
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    // A null item is ignored. Otherwise the item joins the end of the list, and it is shown at
    // once only if nothing is shown yet.
    if (item == nullptr) return;
    item->retain();
    m_subItems.push_back(item);
    if (m_currentItem == nullptr) {
        m_selectedIndex = static_cast<unsigned int>(m_subItems.size());  // forces the switch
        setSelectedIndex(static_cast<unsigned int>(m_subItems.size() - 1));
    }
}

void MenuItemToggle::setSubItems(const std::vector<MenuItem*>& items) {
    if (m_currentItem != nullptr) {
        // The shown child is detached while the old list still holds its reference, and the
        // pointer is cleared so that setSelectedIndex() will not try to remove it again.
        removeChild(m_currentItem, false);
        m_currentItem = nullptr;
    }
    std::vector<MenuItem*> old;
    old.swap(m_subItems);
    for (MenuItem* item : items) {
        if (item != nullptr) {
            item->retain();
            m_subItems.push_back(item);
        }
    }
    // Old items are released after the new ones are retained, so an item present in both lists is
    // not destroyed in between.
    for (MenuItem* item : old) item->release();
    m_selectedIndex = 0;
    if (!m_subItems.empty()) {
        m_selectedIndex = 1;
        setSelectedIndex(0);
    }
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_subItems.size()) return;
    // The second test matters: with no child shown, the item has to be put in even when the index
    // is unchanged.
    if (index == m_selectedIndex && m_currentItem != nullptr) return;
    m_selectedIndex = index;
    // Removed without cleanup, since the sub-item will be shown again later. The reference held
    // through m_subItems keeps it alive meanwhile.
    if (m_currentItem != nullptr) removeChild(m_currentItem, false);
    m_currentItem = m_subItems[index];
    if (m_currentItem->getParent() != nullptr) m_currentItem->removeFromParentAndCleanup(false);
    addChild(m_currentItem, 0);
    const Size size = m_currentItem->getContentSize();
    setContentSize(size);
    // The toggle takes the sub-item's size and centres it: a 60 x 30 sub-item sits at (30, 15),
    // which with its default centred anchor fills the toggle exactly.
    m_currentItem->setPosition(size.width / 2, size.height / 2);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    // Looks up by index, not through m_currentItem; the range test gives null when the list is
    // empty.
    return m_selectedIndex < m_subItems.size() ? m_subItems[m_selectedIndex] : nullptr;
}

void MenuItemToggle::activate() {
    if (m_enabled && !m_subItems.empty()) {
        // Moves on one step and wraps: with three items, index 2 becomes (2 + 1) % 3 = 0. This
        // comes before the base call so that the callback reads the new index. With a single item
        // the index stays 0 and nothing is switched.
        setSelectedIndex(static_cast<unsigned int>((m_selectedIndex + 1) % m_subItems.size()));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    // Passes the press on, so the sub-item shows its own pressed look. The sub-item's callback is
    // not involved; activate() calls the toggle's.
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    // Must run before activate() changes the index, or the call would reach the next sub-item and
    // leave this one looking pressed.
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so a later switch shows one whose look agrees with the
    // toggle.
    for (MenuItem* item : m_subItems) item->setEnabled(enabled);
}

std::string MenuItemToggle::getDescription() const { return "MenuItemToggle"; }

}  // namespace engine
