/*
 * Builds a layer from two children, a dim picture and a content node, and animates those two; once
 * initPopup has hidden the layer, showing it again is left to the code that opens it. initPopup
 * has to succeed before the other members are used, since the slides and the tip work on both
 * nodes. slideIn and slideInReadied both end in slide, the second after a hold kept by m_opening,
 * and slideOut drops that hold before it moves the content away. The ad helpers turn points and
 * sizes of a 768 by 1024 design into window pixels for the platform bridge.
 */
#include "games/ludo/NLD_PlayPopup.h"

#include "base/Globals.h"
#include "common/AdSlot.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/ui/ImageView.h"
#include "games/ludo/NLD_Sound.h"
#include "games/shared_word/ModeCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/FlowPopUp.h"

namespace ludo {

using engine::Size;
using engine::Vec2;

namespace {
using games::bridge;
}  // namespace

bool NLD_PlayPopup::initPopup() {
    if (!Layer::init()) {
        return false;
    }
    const Size win = engine::Director::getInstance()->getWinSize();
    m_dim = engine::ui::ImageView::create("particle.png");
    m_dim->setName("LudoPopupDim");
    m_dim->setOpacity(0);
    m_dim->setColor(engine::Color3B(47, 52, 56));
    const Size dimSize = m_dim->getContentSize();
    // A picture without a size would mean dividing by zero, so it is left unscaled.
    if (dimSize.width > 0 && dimSize.height > 0) {
        // The height is divided by me_fScaleY as well, to make up for that scale being applied on
        // top: a window 1024 high, a picture 32 high and a scale of 0.8 give 40, and 32 * 40 * 0.8
        // is 1024 again.
        const float sy = me_fScaleY > 0 ? me_fScaleY : 1.f;
        m_dim->setScaleX(win.width / dimSize.width);
        m_dim->setScaleY(win.height / (dimSize.height * sy));
    }
    m_dim->setTouchEnabled(true);
    addChild(m_dim);
    m_content = engine::Node::create();
    m_content->setPosition(Vec2(-win.width, 0.f));
    addChild(m_content, 1);
    setVisible(false);
    return true;
}

// Needs m_body filled in beforehand, as both sizes and the height are shares of it. With a body of
// 600 by 800, a bandShare of 0.25 and a yShare of 0.1, the plain band is 600 by 200 and the ad
// slot 564 by 188, both centred at y 80.
void NLD_PlayPopup::addGameTip(float bandShare, float yShare, float tipSize) {
    const float W = m_body.width, H = m_body.height;
    if (FlowPopUp::nativeAdLayout()) {
        // Online with ads on, the band is where the native ad is laid: it
        // looks like the ad's place, the tip inside it until an ad covers it.
        addAdSlot(m_content, Vec2(0.f, yShare * H), Size(0.94f * W, bandShare * H - 12.f), 0);
    } else {
        addTipBand(W, bandShare * H, yShare * H);
    }
    // The tip is added at a higher z order than the band, so it stays readable on top of it, and
    // is fitted only once it has a parent to be fitted to.
    auto* tip = text(SessionManager::getInstance()->getGameTipsMessage(), tipSize, Size(500.f, 150.f));
    tip->setName("GameTip");
    tip->setPosition(Vec2(0.f, yShare * H));
    m_content->addChild(tip, 1);
    fitLabelToParent(tip);
}

void NLD_PlayPopup::addTipBand(float width, float height, float y) {
    auto* band = engine::Sprite::create("particle.png");
    band->setOpacity(100);
    band->setColor(engine::Color3B(47, 52, 56));
    const Size bs = band->getContentSize();
    if (bs.width > 0 && bs.height > 0) {
        band->setScaleX(width / bs.width);
        band->setScaleY(height / bs.height);
    }
    band->setPosition(Vec2(0.f, y));
    m_content->addChild(band);
}

void NLD_PlayPopup::slideIn(const std::function<void()>& then) { slide(then); }

void NLD_PlayPopup::slideInReadied(const std::function<void()>& then) {
    // The content comes in from off the screen, where nothing of it is
    // readied with the scene: its pictures are readied where it comes to
    // rest, and the slide held until they are, so that its first frames on
    // the screen do not tint and resample them on the engine thread.
    m_opening.prepare(m_content, Vec2::ZERO);
    // initPopup leaves the layer invisible and nothing here shows it, so the caller has to do that
    // first or the check answers no. The check also covers a popup closed or taken off the stage
    // during the hold. `then` is captured by value because it runs long after this call has
    // returned.
    m_opening.slideInWhenReady(
        this, m_content, [this]() { return isRunning() && isVisible(); }, [this, then]() { slide(then); });
}

// The content starts from wherever it stands, runs 50 past its place in 0.16 s and settles back in
// 0.04 s, so it comes to rest as the 0.2 s fade ends. Stopping the content's actions also drops
// the callback of a slide still under way: opening during a slideOut means that its `done` never
// runs.
void NLD_PlayPopup::slide(const std::function<void()>& then) {
    m_content->setVisible(true);
    m_dim->stopAllActions();
    m_dim->runAction(engine::FadeTo::create(0.2f, 200));
    m_content->stopAllActions();
    m_content->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.16f, Vec2(50.f, 0.f)), engine::MoveTo::create(0.04f, Vec2(0.f, 0.f)),
        engine::CallFunc::create([then]() { if (then) then(); }), nullptr));
}

// Only the content leaves the screen and the dim fades to 0; the layer itself stays visible, and
// its dim picture stays touchable, unless `done` hides it.
void NLD_PlayPopup::slideOut(const std::function<void()>& done) {
    // Without this, a slide still held by slideInReadied could start after the popup was told to
    // close and bring the content back.
    m_opening.cancel(this);
    m_content->setVisible(true);
    const Size win = engine::Director::getInstance()->getWinSize();
    m_dim->stopAllActions();
    m_dim->runAction(engine::FadeTo::create(0.1f, 0));
    m_content->stopAllActions();
    m_content->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.1f, Vec2(win.width, 0.f)),
        engine::CallFunc::create([done]() { if (done) done(); }), nullptr));
}

// The coloured filler sits at 54% of the normal picture's height and at 44% of the pressed one's,
// so on a picture 100 high it drops by 10, in step with the offset of -10 given to the button.
CMenuItemImage* NLD_PlayPopup::getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback) {
    auto face = [](const char* picture, float fillerY) {
        auto* sprite = engine::Sprite::create(picture);
        auto* filler = engine::Sprite::create("RedCollor.png");
        filler->setColor(me_colorButton);
        const Size s = sprite->getContentSize();
        filler->setPosition(Vec2(s.width / 2.f, s.height * fillerY));
        sprite->addChild(filler);
        return sprite;
    };
    return CMenuItemImage::create(face("RedButton3_N.png", 0.54f), face("RedButton3_P.png", 0.44f), callback,
                                  Vec2(0.f, -10.f));
}

engine::Label* NLD_PlayPopup::text(const std::string& s, float size, const Size& box) {
    auto* label = engine::Label::createWithSystemFont(s, "Fonts/Oswald.ttf", size, box,
                                                      engine::TextHAlignment::CENTER,
                                                      engine::TextVAlignment::CENTER);
    return label;
}

void NLD_PlayPopup::addButtonFace(CMenuItemImage* button, const std::string& icon, const std::string& caption) {
    const Size s = button->getContentSize();
    if (!icon.empty()) {
        auto* picture = engine::Sprite::create(icon);
        picture->setPosition(Vec2(s.width / 2.f - 70.f, s.height / 2.f));
        button->addCustomChild(picture, 1);
    }
    auto* label = text(caption, 35.f, Size(150.f, 150.f));
    // With an icon the caption moves right to make room: on a button of 200 by 80 the icon is
    // centred at (30, 40) and the caption at (130, 45). Without one the caption is centred at
    // (100, 40).
    label->setPosition(icon.empty() ? Vec2(s.width / 2.f, s.height / 2.f)
                                    : Vec2(s.width / 2.f + 30.f, s.height / 2.f + 5.f));
    button->addCustomChild(label, 2);
    fitLabelToParent(label);
    // "Play Again" takes two lines in most languages.
    keepToButtonFace(label);
}

// Scales by the window's width alone, for the height too, so the ad keeps its proportions; on a
// window 1536 wide the factor is 2.1.
Size NLD_PlayPopup::getNativeAds(int width, int height) {
    const float k = me_fWinSizeWidth / 768.f * 1.05f;
    return Size(static_cast<float>(width) * k, static_cast<float>(height) * k);
}

// Stretches a design height about the middle of the 1024 high design: 512 stays put, while 112
// with a factor of 1.05 becomes 92.
float NLD_PlayPopup::getRespectiveHeightWithScaleFactor(float y, float s) { return 512.f - (512.f - y) * s; }

// Takes the centre of the frame, measured from the bottom of the design, and returns its top-left
// corner measured from the top of the window. On a 768 by 1024 window with me_fScaleY at 1, the
// point (384, 512) and a reference of 610 by 210 give a frame of 640 by 220 after truncation, and
// so the corner (64, 402).
Vec2 NLD_PlayPopup::getRespectivePosition(const Vec2& p, const Size& reference) {
    const Size ref = getNativeAds(static_cast<int>(reference.width), static_cast<int>(reference.height));
    const float refW = static_cast<float>(static_cast<int>(ref.width));
    const float refH = static_cast<float>(static_cast<int>(ref.height));
    const float x = p.x * me_fWinSizeWidth / 768.f - refW / 2.f;
    const float y1 = getRespectiveHeightWithScaleFactor(p.y, 1.05f);
    const float y2 = getRespectiveHeightWithScaleFactor(y1, me_fScaleY);
    const float y = (1024.f - y2) * me_fWinSizeHeight / 1024.f - refH / 2.f;
    return Vec2(x, y);
}

// The corner is worked out from `reference` and the size from `frame`, so the ad is centred on the
// point only when the two are equal. The banner is hidden first; hideNativeAd is the counterpart
// that asks for it again.
void NLD_PlayPopup::showNativeAd(const Vec2& point, const Size& frame, const Size& reference,
                                 NatitiveAdPopupType type) {
    bridge()->HideBanner();
    const Vec2 corner = getRespectivePosition(point, reference);
    const Size size = getNativeAds(static_cast<int>(frame.width), static_cast<int>(frame.height));
    bridge()->ShowNativeAds(3, static_cast<int>(size.width), static_cast<int>(size.height),
                            static_cast<int>(corner.x), static_cast<int>(corner.y), m_content, type);
}

void NLD_PlayPopup::hideNativeAd() {
    bridge()->HideNativeAds();
    AdsPrioritywrapper::getInstance()->ShowBanner();
}

void NLD_PlayPopup::playTransition() { playEffect("Sound/sfx_transition.mp3"); }
void NLD_PlayPopup::playClick() { playEffect("Sound/sfx_button_click.mp3"); }

}  // namespace ludo
