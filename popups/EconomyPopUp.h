#pragma once
// The pieces the economy popups are built from: the button factories, the
// row strip, the coin add-up effect, the button pulse, the native-ad frame,
// the tablet banner switch, and the small services they share (labels and
// texts, listeners bound to the popup, the rewarded-video request, stored
// times and countdowns). Each popup keeps the pieces under their own names
// and passes its own values.

#include <ctime>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>

#include "common/PopUp.h"
#include "common/RewardedVideo.h"
#include "engine/base/Types.h"

namespace engine {
namespace ui {
class Scale9Sprite;
}
class Label;
class MenuItem;
class Sprite;
class EventCustom;
}  // namespace engine

class CMenuItemImage;

// The pictures and press behaviour of one button factory.
struct ButtonStyle {
    const char* normal;
    const char* selected;
    const char* inlay;
    engine::Vec2 pressOffset;
    bool tagNormalInlay;  // the normal inlay gets tag 1 (re-tinted later)
    bool fixedTint;       // pictures and inlays tinted `tint`, not me_colorButton
    engine::Color3B tint;
    float selectedInlayY = 0.44f;  // height of the pressed inlay, in parts of the picture

    static ButtonStyle big();       // "RedBigButton_*", "RedFiller.png"
    static ButtonStyle small();     // "RedButton3_*", "RedCollor.png"
    static ButtonStyle square();    // "SquareButton_*", "SquareFill.png"
    ButtonStyle withOffset(float dy) const;
    ButtonStyle withTaggedInlay() const;
    ButtonStyle withTint(const engine::Color3B& colour) const;
    ButtonStyle withSelectedInlayAt(float y) const;
};

// How a popup's coin add-up effect looks.
struct CoinAddUpStyle {
    float coinScale = 0.75f;
    float labelSize = 50.f;
    bool alwaysPlus = false;
    bool plainNumber = false;  // the amount as it is, no "+" before it
    float direction = 1.f;     // +1 rises, -1 falls
    bool shadow = false;       // the label's black shadow
    // Runs after the coin has faded, before it removes itself.
    std::function<void()> afterFade;
};

// A popup's native-ad frame: where it is and how large, in design points.
struct NativeAdFrame {
    int code;
    engine::Vec2 point;
    engine::Size positionFrame;
    engine::Size shownSize;
    int adType;  // NatitiveAdPopupType
};

class EconomyPopUp : public PopUp {
public:
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

    // --- the shared pieces ----------------------------------------------------
    static CMenuItemImage* makeButton(const ButtonStyle& style, const std::function<void(engine::Ref*)>& callback);
    void addStrip(const engine::Vec2& point, float scaleX, float scaleY);
    void coinAddUp(const engine::Vec2& point, int amount, const CoinAddUpStyle& style);
    // The pulse: forever, action tag 1; `delay` after the two steps when > 0.
    static void pulse(engine::Node* button, float sx, float sy, float d, float delay);
    // Stops the pulse (only when it runs) and puts the base scale back.
    static void stopPulse(engine::Node* button, float sx, float sy, bool verticalFirst = false);
    static engine::Size getNativeAds(int width, int height);
    static float getRespectiveHeightWithScaleFactor(float y, float factor);
    static engine::Vec2 positionForFrame(const engine::Vec2& point, const engine::Size& frame);
    void showNativeAd(const NativeAdFrame& frame);
    // Hides the native ad and lets the ads setting decide about the banner.
    static void hideNativeAd();
    // Hides the banner on a tablet.
    static void hideBannerOnTablet();

    // --- small services -------------------------------------------------------
    // A design point as a position in the popup.
    static engine::Vec2 at(float x, float y) { return engine::Vec2(x - 384.f, y - 512.f); }
    static std::string tr(const std::string& tag);
    static engine::Label* systemLabel(const std::string& text, float size,
                                      const engine::Size& box = engine::Size::ZERO,
                                      bool centred = true);
    static engine::Label* ttfLabel(const std::string& text, float size);
    // The body "Popupbg.png" at the centre (its box is the content rectangle)
    // and the header "PopupbgTop.png" at `headerY`, both tinted with the
    // popup colours; the header takes the body's horizontal scale.
    void addBody(const engine::Vec2& scale, float headerY);
    // An item of one picture whose pressed face is the same picture tinted
    // `pressedTint` (the full-width rows of the settings pages).
    static CMenuItemImage* pictureItem(const std::string& picture, const engine::Color3B& pressedTint,
                                       const engine::Vec2& pressOffset,
                                       const std::function<void(engine::Ref*)>& callback);
    // The corner close button (tag 1, half transparent), not yet in a menu.
    static engine::MenuItem* makeCloseButton(float x, float y, const std::function<void(engine::Ref*)>& callback);
    // The "double rewards" badge of a video button, at `scale`; returns its
    // reward icon.
    static engine::Sprite* addDoubleRewardBadge(CMenuItemImage* button, const engine::Vec2& position,
                                                float scale = 0.8f);
    // The video icon at a video button's left end (`iconLeft` from it, at
    // `iconScale`) and the caption `text` beside it, in the room left of
    // `rightEnd` (a badge) when there is one (fitCaptionBesideIcon).
    static engine::Label* addVideoCaption(CMenuItemImage* button, const std::string& text, float size,
                                          float iconScale = 1.f, float iconLeft = 20.f,
                                          const engine::Node* rightEnd = nullptr);
    // A header's title between the picture at its left and the close button
    // at its right: a title that would come within a space's width of
    // either stands in the middle between them, and one longer than that
    // room keeps to one line at a smaller font.
    void fitTitleBetween(engine::Label* title, const engine::Node* picture, const engine::Node* close);
    // Texts on a disc (an amount over its unit): stacked in the disc's
    // middle, each with a font small enough that its line's corners stay
    // inside the disc. The texts stand in the disc's parent's space.
    static void fitOnDisc(const engine::Vec2& centre, float radius, std::initializer_list<engine::Label*> lines);
    // A sprite of `file`, or an empty one when the picture is missing.
    static engine::Sprite* spriteOrBlank(const std::string& file);
    // A nine-slice panel of `file` with the same inset on all four sides,
    // at the centre, tinted; its box becomes the content rectangle.
    engine::ui::Scale9Sprite* addNineSlicePanel(const std::string& file, float inset, const engine::Size& size,
                                                const engine::Color3B& tint);
    // Adds a sprite of `file` at a design point; null when the picture is missing.
    engine::Sprite* addSprite(const std::string& file, float x, float y, int z = 0);
    // A listener of a custom event bound to this popup: it goes away with
    // the popup and no other listener of the name is touched.
    void listen(const std::string& event, const std::function<void()>& handler);
    void clickSound() const;
    void dispatch(const char* event) const;
    void breadcrumb(const char* className, const char* method) const;

    // The rewarded video: asks for one on behalf of this popup, naming the
    // coins or hints it pays should the popup close before the answer ...
    void requestVideo(const RewardedVideo::Reward& reward = RewardedVideo::Reward());
    // ... and takes its result once: true only for the result of the video
    // this popup asked for, while it is still open (RewardedVideo.h); once
    // it is closing, the reward it named is paid to the wallet instead.
    bool takeVideoResult();
    bool isVideoRequested() const;
    // Set once a rewarded video paid out in this popup; the hub's manager
    // reads it when the popup closes.
    bool isVideoRewardGranted() const { return m_bExtraFlag; }
    void setVideoRewardGranted() { m_bExtraFlag = true; }

protected:
    EconomyPopUp(const std::function<void()>& closeCallback, const char* breadcrumbName);
    ~EconomyPopUp() override;

    // A button that closes the popup with a result, once (the close button
    // of most popups).
    bool closeOnce(const std::string& result);
    // The closing press of a button handler: ignored once a press has been
    // handled; a tag of `results` plays the click, sets the flag and leaves
    // its result, any other tag leaves "None"; then the close callback.
    void answerPress(engine::Ref* sender, std::initializer_list<std::pair<int, const char*>> results);

    const char* m_szBreadcrumb;
};

// --- texts and times ------------------------------------------------------------
namespace PopUpText {

// The translation with its first "%d" replaced by the number, as text: a
// translated text is never a format.
std::string withNumber(const std::string& text, int number);
// "HH:MM:SS" of a count of seconds (hours are not cut at 60; negative is 0).
std::string clock(long long seconds);
// A player's name as headers show it: more than 10 bytes are cut to at most
// 10, never inside a character, followed by "..".
std::string shortName(const std::string& name);
// A phone number the forms take: exactly ten digits 0 to 9, nothing else.
bool isPhoneNumber(const std::string& text);

}  // namespace PopUpText

namespace StoredTime {

// The moment stored under `key` as ctime text; `fallback` when the key is
// missing or cannot be read.
std::time_t read(const std::string& key, std::time_t fallback);
// Long ago: a wait measured from it is over.
constexpr std::time_t kLongAgo = 0;

}  // namespace StoredTime
