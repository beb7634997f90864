#pragma once
// Picture widgets: ImageView shows one picture and, with touch enabled,
// takes touches like any widget (press, move, release, cancel events
// through addTouchEventListener; a touch-enabled image swallows the touches
// that begin on it, so a dim background stops taps meant for the screen
// behind). Button shows a normal, a pressed and a disabled picture and an
// optional title, and is touch-enabled from the start.
//
// Pictures are files (TextureResType::LOCAL) or sprite frame names of the
// SpriteFrameCache (PLIST). The widget's content size is the (normal)
// picture's size, and the picture sits at its centre. A missing picture
// leaves the widget empty (content size zero, logged), never a picture of
// a made-up size. Both cascade their colour and opacity to the pictures, so
// setColor tints them.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;
class Sprite;

namespace ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& imageFileName, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool initWithFile(const std::string& imageFileName, TextureResType type);

    // Shows another picture; the content size follows it.
    void loadTexture(const std::string& imageFileName, TextureResType type = TextureResType::LOCAL);
    const std::string& getFileName() const { return m_fileName; }
    // The sprite that shows the picture.
    Sprite* getVirtualRenderer() const { return m_renderer; }
    Size getVirtualRendererSize() const override;
    std::string getDescription() const override;

    ImageView() = default;

protected:
    void onSizeChanged() override;

    Sprite* m_renderer = nullptr;  // a child
    std::string m_fileName;
};

// Press and release: a touch beginning on the button shows the pressed
// picture (BEGAN); moving off shows the normal one again and back on the
// pressed one (MOVED); lifting the finger over the button reports ENDED and
// the click, elsewhere CANCELED, as does a cancelled touch. Without a
// pressed picture the normal one is shown zoomed by 1 + zoom scale while
// held (also the pressed one when the pressed action is enabled). A
// disabled button shows its disabled picture (else the normal one) and
// takes no touch.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool initWithFiles(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType type);

    // An empty name leaves that picture as it was.
    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& normal, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& selected, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType type = TextureResType::LOCAL);

    Sprite* getRendererNormal() const { return m_normal; }
    Sprite* getRendererClicked() const { return m_pressed; }
    Sprite* getRendererDisabled() const { return m_disabled; }
    // The picture shown now.
    Sprite* getShownRenderer() const;

    // --- title (a label at the centre, made on first use) -----------------
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& fontName);
    Label* getTitleRenderer() const { return m_title; }

    // --- pressed look ---------------------------------------------------------
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }
    // Default 0.1 (10 % larger while held).
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    Size getVirtualRendererSize() const override;
    std::string getDescription() const override;

    Button() = default;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void show(Sprite* renderer, float zoom);
    Label* titleLabel();

    Sprite* m_normal = nullptr;    // children
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    bool m_pressedLoaded = false;
    bool m_disabledLoaded = false;
    Label* m_title = nullptr;      // a child, made on first use
    std::string m_titleFont = "Arial";
    float m_titleFontSize = 14.f;
    bool m_pressedActionEnabled = false;
    float m_zoomScale = 0.1f;
};

}  // namespace ui
}  // namespace engine
