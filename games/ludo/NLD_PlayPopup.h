#pragma once
// What the play screen's two popups share: built once, hidden, with the
// scene; shown by fading a dim picture that takes the touches meant for the
// board behind and sliding the content in from the left, hidden by sliding
// it out to the right; the small red buttons; the native-ad frame.

#include <functional>
#include <string>

#include "common/PopUpOpening.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "platform/AdPlacement.h"

class CMenuItemImage;
namespace engine {
class Label;
namespace ui {
class ImageView;
}
}  // namespace engine

namespace ludo {

class NLD_PlayPopup : public engine::Layer {
public:
    static engine::Size getNativeAds(int width, int height);
    static float getRespectiveHeightWithScaleFactor(float y, float s);

    engine::Node* getContent() const { return m_content; }
    engine::ui::ImageView* getDimBackground() const { return m_dim; }
    const engine::Size& getBodySize() const { return m_body; }

protected:
    // The dim picture and the content node off the screen to the left.
    bool initPopup();
    void slideIn(const std::function<void()>& then);
    // The same once the content's pictures are ready where it comes to rest
    // (at most PopUpOpening::kFramesHeld frames later). Not for the result
    // popup: readied at rest, its copies came on top of those its opening
    // draws make, some 11 MiB more at its peak.
    void slideInReadied(const std::function<void()>& then);
    void slideOut(const std::function<void()>& done);
    static CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    // A button's icon and text as custom children that sink with it.
    static void addButtonFace(CMenuItemImage* button, const std::string& icon, const std::string& text);
    static engine::Label* text(const std::string& text, float size, const engine::Size& box = engine::Size::ZERO);
    // The session's game tip on a darker band across the body: the band
    // `bandShare` of the body's height high, both centred `yShare` of it
    // from the middle.
    void addGameTip(float bandShare, float yShare, float tipSize);
    // The plain band the tip stands on where no ad can come.
    void addTipBand(float width, float height, float y);
    // The top-left corner of a native-ad frame in pixels, for a design point
    // and the frame the ad takes.
    static engine::Vec2 getRespectivePosition(const engine::Vec2& point, const engine::Size& reference);
    void showNativeAd(const engine::Vec2& point, const engine::Size& frame, const engine::Size& reference,
                      NatitiveAdPopupType type);
    static void hideNativeAd();
    static void playTransition();
    static void playClick();

    engine::ui::ImageView* m_dim = nullptr;
    engine::Node* m_content = nullptr;
    engine::Size m_body;

private:
    void slide(const std::function<void()>& then);

    PopUpOpening m_opening;
};

}  // namespace ludo
