/*
 * Builds picture widgets out of child sprites, with a button as a stack of three sprites of which
 * one is shown. Loading goes through loadPicture, whose result decides the stored file name of an
 * image and the flags that tell a button which extra pictures it has. The press state callbacks
 * read those flags and call show, which switches visibility and scale without loading anything.
 * Content size follows the image or the normal picture, and onSizeChanged moves the sprites and
 * the title to its middle. init makes the sprites, so it has to succeed before pictures are
 * loaded.
 */
#include "engine/ui/ImageView.h"

#include <cstdio>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"

namespace engine {
namespace ui {

namespace {

// Points the sprite at a picture file or a cached frame; false (the sprite
// emptied) when there is none.
bool loadPicture(Sprite* sprite, const std::string& name, Widget::TextureResType type) {
    // A null sprite or an empty name returns before anything is changed or logged.
    if (sprite == nullptr || name.empty()) return false;
    bool ok = false;
    if (type == Widget::TextureResType::PLIST) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            sprite->setSpriteFrame(frame);
            ok = true;
        }
    } else {
        sprite->setTexture(name);
        // The texture is looked at afterwards because that is how a failed file load shows here.
        ok = sprite->getTexture() != nullptr;
    }
    if (!ok) {
        std::fprintf(stderr, "engine: widget picture \"%s\" not found\n", name.c_str());
        // A failed frame lookup has not touched the sprite, so without this step it would go on
        // showing its previous picture.
        sprite->setTexture(std::string());
    }
    return ok;
}

// The sprite becomes a child of the owner, which is why the widgets keep plain pointers and
// release nothing. Null is handed back so that init can fail.
Sprite* addRenderer(Widget* owner, int z) {
    Sprite* sprite = Sprite::create();
    if (sprite != nullptr) owner->addChild(sprite, z);
    return sprite;
}

void centre(Sprite* sprite, const Size& size) {
    if (sprite != nullptr) sprite->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
}

}  // namespace

// --- ImageView -------------------------------------------------------------------------

ImageView* ImageView::create() { return createWithInit<ImageView>(); }

ImageView* ImageView::create(const std::string& imageFileName, TextureResType type) {
    return createWith<ImageView>([&](ImageView* v) { return v->initWithFile(imageFileName, type); });
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_renderer = addRenderer(this, -1);
    // Without the sprite the widget is unusable, so creation fails here.
    return m_renderer != nullptr;
}

bool ImageView::initWithFile(const std::string& imageFileName, TextureResType type) {
    if (!init()) return false;
    loadTexture(imageFileName, type);
    // A picture that cannot be loaded does not fail the creation; the caller still gets a widget.
    return true;
}

void ImageView::loadTexture(const std::string& imageFileName, TextureResType type) {
    if (m_renderer == nullptr) return;
    m_fileName = loadPicture(m_renderer, imageFileName, type) ? imageFileName : std::string();
    setContentSize(m_renderer->getContentSize());
}

Size ImageView::getVirtualRendererSize() const { return m_renderer ? m_renderer->getContentSize() : Size::ZERO; }

// Only moves the picture and never stretches it: a 200 x 80 widget puts it at (100, 40) at its own
// size.
void ImageView::onSizeChanged() { centre(m_renderer, getContentSize()); }

std::string ImageView::getDescription() const { return "ImageView"; }

// --- Button -------------------------------------------------------------------------------

Button* Button::create() { return createWithInit<Button>(); }

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType type) {
    return createWith<Button>(
        [&](Button* b) { return b->initWithFiles(normalImage, selectedImage, disableImage, type); });
}

bool Button::init() {
    if (!Widget::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // The three pictures share one z order below the title's -1, so visibility alone decides which
    // of them is seen.
    m_normal = addRenderer(this, -2);
    m_pressed = addRenderer(this, -2);
    m_disabled = addRenderer(this, -2);
    // Later code such as loadTextureNormal uses the sprites without a null check and relies on
    // this test.
    if (m_normal == nullptr || m_pressed == nullptr || m_disabled == nullptr) return false;
    setTouchEnabled(true);
    // Hides the pressed and disabled sprites, so that a new button starts with the normal one.
    onPressStateChangedToNormal();
    return true;
}

bool Button::initWithFiles(const std::string& normalImage, const std::string& selectedImage,
                           const std::string& disableImage, TextureResType type) {
    if (!init()) return false;
    loadTextures(normalImage, selectedImage, disableImage, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(selected, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType type) {
    if (normal.empty()) return;
    loadPicture(m_normal, normal, type);
    // The normal picture alone sets the button's size; the other two are centred in whatever size
    // it gives.
    setContentSize(m_normal->getContentSize());
}

void Button::loadTexturePressed(const std::string& selected, TextureResType type) {
    if (selected.empty()) return;
    // A failed load also turns the flag back off, and the next press then falls back to the zoomed
    // normal picture. The sprite shown at this moment does not change until the next press state
    // change.
    m_pressedLoaded = loadPicture(m_pressed, selected, type);
    onSizeChanged();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType type) {
    if (disabled.empty()) return;
    m_disabledLoaded = loadPicture(m_disabled, disabled, type);
    onSizeChanged();
}

Sprite* Button::getShownRenderer() const {
    for (Sprite* s : {m_normal, m_pressed, m_disabled})
        if (s != nullptr && s->isVisible()) return s;
    return nullptr;
}

// Makes the given sprite the only visible one. The hidden ones go back to scale 1, so a zoom from
// an earlier press cannot linger.
void Button::show(Sprite* renderer, float zoom) {
    for (Sprite* s : {m_normal, m_pressed, m_disabled}) {
        if (s == nullptr) continue;
        s->setVisible(s == renderer);
        s->setScale(s == renderer ? zoom : 1.f);
    }
}

void Button::onPressStateChangedToNormal() { show(m_normal, 1.f); }

void Button::onPressStateChangedToPressed() {
    // With a zoom scale of 0.1, a loaded pressed picture is shown at 1.0, or at 1.1 when the
    // pressed action is on. Without one the normal picture goes to 1.1 whatever that setting is.
    if (m_pressedLoaded)
        show(m_pressed, m_pressedActionEnabled ? 1.f + m_zoomScale : 1.f);
    else
        show(m_normal, 1.f + m_zoomScale);
}

void Button::onPressStateChangedToDisabled() { show(m_disabledLoaded ? m_disabled : m_normal, 1.f); }

void Button::setPressedActionEnabled(bool enabled) { m_pressedActionEnabled = enabled; }

void Button::onSizeChanged() {
    const Size size = getContentSize();
    for (Sprite* s : {m_normal, m_pressed, m_disabled}) centre(s, size);
    if (m_title != nullptr) m_title->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
}

// Makes the label from the stored font name and size, so both can be set before there is any text.
// If creation fails it returns null, and the next call tries again.
Label* Button::titleLabel() {
    if (m_title == nullptr) {
        m_title = Label::createWithSystemFont("", m_titleFont, m_titleFontSize);
        if (m_title == nullptr) return nullptr;
        m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(m_title, -1);
        // Adding a label does not change the button's size, so the new label has to be placed by
        // hand.
        onSizeChanged();
    }
    return m_title;
}

void Button::setTitleText(const std::string& text) {
    if (Label* label = titleLabel()) label->setString(text);
}

std::string Button::getTitleText() const { return m_title ? m_title->getString() : std::string(); }

void Button::setTitleColor(const Color3B& color) {
    if (Label* label = titleLabel()) label->setColor(color);
}

Color3B Button::getTitleColor() const { return m_title ? m_title->getColor() : Color3B::WHITE; }

void Button::setTitleFontSize(float size) {
    // Stored before the label is asked for, so one made by this very call already starts with the
    // new size.
    m_titleFontSize = size;
    if (Label* label = titleLabel()) label->setSystemFontSize(size);
}

float Button::getTitleFontSize() const { return m_titleFontSize; }

void Button::setTitleFontName(const std::string& fontName) {
    m_titleFont = fontName;
    if (Label* label = titleLabel()) label->setSystemFontName(fontName);
}

Size Button::getVirtualRendererSize() const { return m_normal ? m_normal->getContentSize() : Size::ZERO; }

std::string Button::getDescription() const { return "Button"; }

}  // namespace ui
}  // namespace engine
