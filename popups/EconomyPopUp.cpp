/*
 * Gives the economy popups their shared parts: buttons, labels, panels, coin and pulse animations,
 * native-ad placing, text fitting, rewarded-video handling and time texts. A subclass builds its
 * content with these helpers in its constructor and sends presses to answerPress, which lets one
 * recognised press through and reports its result name. m_bIsButtonPressed is the shared latch:
 * answerPress sets it, and takeVideoResult reads it to tell a closing popup from an open one.
 * Layout helpers take design coordinates of 768 by 1024 and convert them with at().
 */
#include "popups/EconomyPopUp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/LanguageTranslator.h"
#include "common/RewardedVideo.h"
#include "common/ScaleXY.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Scale9Sprite.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

const char* const kFont = "Fonts/Oswald.ttf";

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

// An image that fails to load becomes an empty sprite, so callers can set colour, scale and
// children without a null check.
Sprite* spriteOrEmpty(const char* file) {
    Sprite* s = Sprite::create(file);
    return s != nullptr ? s : Sprite::create();
}

}  // namespace

// ---- button styles ---------------------------------------------------------------------

ButtonStyle ButtonStyle::big() {
    return {"RedBigButton_N.png", "RedBigButton_P.png", "RedFiller.png", Vec2(0.f, -10.f), false, false, Color3B()};
}
ButtonStyle ButtonStyle::small() {
    return {"RedButton3_N.png", "RedButton3_P.png", "RedCollor.png", Vec2(0.f, -10.f), false, false, Color3B()};
}
ButtonStyle ButtonStyle::square() {
    return {"SquareButton_N.png", "SquareButton_P.png", "SquareFill.png", Vec2(0.f, -10.f), false, false, Color3B()};
}
// The with... methods return a changed copy and leave the original alone, so they can be chained
// on a preset, as in small().withOffset(-6.f).withTaggedInlay().
ButtonStyle ButtonStyle::withOffset(float dy) const {
    ButtonStyle s = *this;
    s.pressOffset = Vec2(0.f, dy);
    return s;
}
ButtonStyle ButtonStyle::withTaggedInlay() const {
    ButtonStyle s = *this;
    s.tagNormalInlay = true;
    return s;
}
ButtonStyle ButtonStyle::withSelectedInlayAt(float y) const {
    ButtonStyle s = *this;
    s.selectedInlayY = y;
    return s;
}
// Sets both the flag and the colour: makeButton ignores tint unless fixedTint is true.
ButtonStyle ButtonStyle::withTint(const Color3B& colour) const {
    ButtonStyle s = *this;
    s.fixedTint = true;
    s.tint = colour;
    return s;
}

// ---- the popup ---------------------------------------------------------------------------

EconomyPopUp::EconomyPopUp(const std::function<void()>& closeCallback, const char* breadcrumbName)
    : m_szBreadcrumb(breadcrumbName) {
    init();
    // These fields are set after init(), so whatever init() leaves in them is replaced.
    m_bIsButtonPressed = false;
    m_CloseCallback = closeCallback;
    m_PopUpCentre = Vec2(384.f, 512.f);
    if (m_szBreadcrumb != nullptr) breadcrumb(m_szBreadcrumb, "Constructor");
}

EconomyPopUp::~EconomyPopUp() {
    // A video may still be pending for this popup; its request must not keep pointing at a
    // destroyed object.
    RewardedVideo::forget(this);
    if (m_szBreadcrumb != nullptr) breadcrumb(m_szBreadcrumb, "Destructor");
}

bool EconomyPopUp::closeOnce(const std::string& result) { return closeWithResult(result); }

// Turns a press into a result name by the sender's tag. With {1, "Close"}, a sender tagged 1
// clicks, sets the latch and reports "Close", and later presses return at once. An unlisted tag,
// or a sender that is no Node (read as tag 0), reports "None" without setting the latch, so the
// popup keeps answering.
void EconomyPopUp::answerPress(Ref* sender, std::initializer_list<std::pair<int, const char*>> results) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    m_ResultName = "None";
    for (const auto& r : results) {
        if (r.first != tag) continue;
        clickSound();
        m_bIsButtonPressed = true;
        m_ResultName = r.second;
    }
    reportWithoutClosing(m_ResultName);
}

CMenuItemImage* EconomyPopUp::makeButton(const ButtonStyle& style,
                                         const std::function<void(Ref*)>& callback) {
    // By default just the inlay is coloured, with the current button colour. A fixed tint colours
    // the inlay and both button images.
    const Color3B inlayColour = style.fixedTint ? style.tint : me_colorButton;
    Sprite* normal = spriteOrEmpty(style.normal);
    Sprite* selected = spriteOrEmpty(style.selected);
    if (style.fixedTint) {
        normal->setColor(style.tint);
        selected->setColor(style.tint);
    }
    const Size n = normal->getContentSize();
    // Each state needs its own inlay sprite, as a node can have just one parent. Without the inlay
    // image the button is still made, merely without the filling.
    if (Sprite* inlay = Sprite::create(style.inlay)) {
        inlay->setColor(inlayColour);
        // Slightly above the middle: at 0.54, an image 100 high has its inlay centred at 54.
        inlay->setPosition(Vec2(n.width * 0.5f, n.height * 0.54f));
        // Lets a caller find the inlay again among the normal image's children.
        if (style.tagNormalInlay) inlay->setTag(1);
        normal->addChild(inlay);
    }
    const Size p = selected->getContentSize();
    if (Sprite* inlay = Sprite::create(style.inlay)) {
        inlay->setColor(inlayColour);
        // The pressed image has its own share of height, since its face may sit elsewhere than on
        // the normal one.
        inlay->setPosition(Vec2(p.width * 0.5f, p.height * style.selectedInlayY));
        selected->addChild(inlay);
    }
    return CMenuItemImage::create(normal, selected, callback, style.pressOffset);
}

void EconomyPopUp::addStrip(const Vec2& point, float scaleX, float scaleY) {
    Sprite* strip = Sprite::create("particle.png");
    if (strip == nullptr) return;
    strip->setColor(Color3B::BLACK);
    // 51 of 255 is a fifth, so the strip darkens what lies behind it without hiding it.
    strip->setOpacity(51);
    strip->setScaleX(scaleX);
    strip->setScaleY(scaleY);
    strip->setPosition(at(point.x, point.y));
    addChild(strip, 1);
}

// Shows a coin with an amount to its left; both travel 100 units, fade and remove themselves. The
// start lies 55 to the right of the given point.
void EconomyPopUp::coinAddUp(const Vec2& p, int amount, const CoinAddUpStyle& style) {
    const Vec2 from = at(p.x + 55.f, p.y);
    Sprite* coin = spriteOrEmpty("Zandri.png");
    coin->setName("CoinAddUpCoin");
    coin->setScale(style.coinScale);
    coin->setPosition(from);
    addChild(coin, 6);
    // For 25 this gives "25" as a plain number and "+25" otherwise; a negative amount brings its
    // own minus sign.
    const std::string text = style.plainNumber
                                 ? std::to_string(amount)
                                 : (style.alwaysPlus || amount >= 0 ? "+" : "") + std::to_string(amount);
    Label* label = ttfLabel(text, style.labelSize);
    label->setName("CoinAddUpLabel");
    label->setColor(Color3B::WHITE);
    if (style.shadow) label->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    // The content size does not include the node's scale, so it is multiplied in here.
    const float shownCoin = coin->getContentSize().width * style.coinScale;
    // Makes the label end where the coin begins. With the coin 40 wide at x 100 and a label 60
    // wide, the label is centred at 50 and spans 20 to 80.
    const float x = from.x - label->getContentSize().width / 2.f - shownCoin / 2.f;
    label->setPosition(Vec2(x, from.y));
    addChild(label, 6);
    // The actions run after this method has returned, when the caller's style may be gone, so the
    // lambda takes its own copy of the callback.
    std::function<void()> afterFade = style.afterFade;
    const float rise = 100.f * style.direction;
    // Only the coin's sequence carries the callback, so it is called once for the pair. A negative
    // direction makes both sink instead of rise.
    coin->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(from.x, from.y + rise)),
                                     FadeOut::create(0.25f),
                                     CallFunc::create([afterFade]() {
                                         if (afterFade) afterFade();
                                     }),
                                     RemoveSelf::create(), nullptr));
    label->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(x, from.y + rise)),
                                      FadeOut::create(0.25f), RemoveSelf::create(), nullptr));
}

// Swells the button to 1.1 times its resting scale and back, for ever. Width and height follow
// different easing curves, so the button seems to wobble rather than just grow. sx and sy are the
// resting scales, not factors on the current scale.
void EconomyPopUp::pulse(Node* button, float sx, float sy, float d, float delay) {
    if (button == nullptr) return;
    auto up = Spawn::create(ScaleX::create(d, sx * 1.1f),
                            EaseOut::create(ScaleY::create(d, sy * 1.1f), 0.25f), nullptr);
    auto down = Spawn::create(EaseIn::create(ScaleX::create(d, sx), 0.5f), ScaleY::create(d, sy), nullptr);
    ActionInterval* step = delay > 0.f
                               ? static_cast<ActionInterval*>(Sequence::create(up, down, DelayTime::create(delay), nullptr))
                               : static_cast<ActionInterval*>(Sequence::create(up, down, nullptr));
    Action* forever = RepeatForever::create(step);
    // The handle by which stopPulse finds the action; it is an action tag, separate from the node
    // tag that answerPress reads.
    forever->setTag(1);
    button->runAction(forever);
}

// Does nothing to a button without a running pulse, so its scale is not overwritten. Stopping can
// catch the button half grown, hence the reset; pass the scales that were given to pulse.
void EconomyPopUp::stopPulse(Node* button, float sx, float sy, bool verticalFirst) {
    if (button == nullptr || button->getActionByTag(1) == nullptr) return;
    button->stopActionByTag(1);
    if (verticalFirst) {
        button->setScaleY(sy);
        button->setScaleX(sx);
    } else {
        button->setScaleX(sx);
        button->setScaleY(sy);
    }
}

// Scales a design size to window pixels, plus five per cent. In a window 1536 wide the ratio is 2
// and the factor 2.1, so 300 by 250 becomes about 630 by 525.
Size EconomyPopUp::getNativeAds(int width, int height) {
    const float r = me_fWinSizeWidth / 768.f;
    const float k = static_cast<float>(static_cast<double>(r) * 1.05);
    return Size(static_cast<float>(width) * k, static_cast<float>(height) * k);
}

float EconomyPopUp::getRespectiveHeightWithScaleFactor(float y, float factor) {
    // Scales the distance from the middle, 512, and leaves the middle itself in place: with factor
    // 1.05, a y of 712 lies 200 above it and moves to 722.
    return y + (512.f - y) * (1.f - factor);
}

// Turns a centre point in design space, with y upward, into the frame's top left corner in window
// pixels, with y downward. In a 768 by 1024 window with me_fScaleY at 1, a 300 by 250 frame
// centred on (384, 512) measures 315 by 262.5 and starts at about (226.5, 380.75).
Vec2 EconomyPopUp::positionForFrame(const Vec2& c, const Size& frame) {
    const float r = me_fWinSizeWidth / 768.f;
    const Size px = getNativeAds(static_cast<int>(frame.width), static_cast<int>(frame.height));
    const float x = c.x * r - px.width / 2.f;
    const float y1 = getRespectiveHeightWithScaleFactor(c.y, 1.05f);
    const float y2 = getRespectiveHeightWithScaleFactor(y1, me_fScaleY);
    // The flip of the y axis comes before the scaling to pixels, because 1024 is the design
    // height.
    const float y = (1024.f - y2) * (me_fWinSizeHeight / 1024.f) - px.height / 2.f;
    return Vec2(x, y);
}

// The banner gives way to the native ad; hideNativeAd is the counterpart that asks for it back.
// The place is worked out from positionFrame and the size from shownSize, so the two may differ.
// Fractions of a pixel are cut off.
void EconomyPopUp::showNativeAd(const NativeAdFrame& frame) {
    bridge()->HideBanner();
    const Vec2 p = positionForFrame(frame.point, frame.positionFrame);
    const Size s = getNativeAds(static_cast<int>(frame.shownSize.width), static_cast<int>(frame.shownSize.height));
    bridge()->ShowNativeAds(frame.code, static_cast<int>(s.width), static_cast<int>(s.height),
                            static_cast<int>(p.x), static_cast<int>(p.y), this,
                            static_cast<NatitiveAdPopupType>(frame.adType));
}

void EconomyPopUp::hideNativeAd() {
    bridge()->HideNativeAds();
    AdsPrioritywrapper::getInstance()->ShowBanner();
}

void EconomyPopUp::hideBannerOnTablet() {
    if (bridge()->IsTabletDevice()) bridge()->HideBanner();
}

// ---- small services ---------------------------------------------------------------------

std::string EconomyPopUp::tr(const std::string& tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

Label* EconomyPopUp::systemLabel(const std::string& text, float size, const Size& box, bool centred) {
    Label* l = Label::createWithSystemFont(text, kFont, size, box,
                                           centred ? TextHAlignment::CENTER : TextHAlignment::LEFT,
                                           TextVAlignment::CENTER);
    // The fallback keeps just the text; font, size, box and alignment are not applied to it.
    if (l == nullptr) {
        l = Label::create();
        l->setString(text);
    }
    return l;
}

Label* EconomyPopUp::ttfLabel(const std::string& text, float size) {
    Label* l = Label::createWithTTF(text, kFont, size, Size::ZERO, TextHAlignment::CENTER);
    // When no TTF label can be made, the same text is tried as a system label.
    return l != nullptr ? l : systemLabel(text, size);
}

void EconomyPopUp::addBody(const Vec2& scale, float headerY) {
    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setName("Body");
        body->setColor(me_colorPopup);
        body->setScaleX(scale.x);
        body->setScaleY(scale.y);
        // Read after scaling, because the bounding box includes the scale. The header below is
        // widened with the body but keeps its height.
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* top = addSprite("PopupbgTop.png", 384.f, headerY)) {
        top->setColor(me_colorPopupTop);
        top->setScaleX(scale.x);
    }
}

// The item still has to be put into a Menu by the caller. Its tag 1 is what popups list as {1,
// "Close"} for answerPress.
MenuItem* EconomyPopUp::makeCloseButton(float x, float y, const std::function<void(Ref*)>& callback) {
    MenuItemImage* close = MenuItemImage::create("Close_N.png", "Close_P.png", callback);
    close->setName("CloseButton");
    close->setOpacity(150);
    close->setPosition(at(x, y));
    close->setTag(1);
    return close;
}

// Returns the small icon, not the badge. Both texts and the icon are children of the badge, so
// they take its scale, and their places are worked out from its unscaled size.
Sprite* EconomyPopUp::addDoubleRewardBadge(CMenuItemImage* button, const Vec2& position, float scale) {
    Sprite* badge = spriteOrEmpty("double_reward.png");
    badge->setScale(scale);
    badge->setPosition(position);
    button->addCustomChild(badge, 1);
    const Size b = badge->getContentSize();
    // Set small enough to stay on the badge.
    Label* caption = systemLabel("DOUBLE\nREWARDS", 15.f, Size(0.f, 150.f));
    caption->setRotation(-30.f);
    caption->setPosition(Vec2(b.width / 2.f - 5.f, b.height / 2.f + 15.f));
    badge->addChild(caption, 2);
    Label* x2 = systemLabel("X2", 25.f, Size(0.f, 150.f), false);
    x2->setRotation(-30.f);
    x2->setPosition(Vec2(b.width / 2.f - 5.f, b.height / 2.f - 30.f));
    badge->addChild(x2, 2);
    Sprite* icon = spriteOrEmpty("RewardHint.png");
    icon->setName("RewardIcon");
    icon->setRotation(-30.f);
    icon->setScale(0.6f);
    icon->setPosition(Vec2(b.width / 2.f + 25.f, b.height / 2.f - 15.f));
    badge->addChild(icon, 2);
    return icon;
}

Label* EconomyPopUp::addVideoCaption(CMenuItemImage* button, const std::string& text, float size, float iconScale,
                                     float iconLeft, const Node* rightEnd) {
    const Size s = button->getContentSize();
    Label* caption = systemLabel(text, size, Size(150.f, 150.f));
    // Moved 10 to the right of the middle to leave room for the icon on the left.
    caption->setPosition(Vec2(s.width / 2.f + 10.f, s.height / 2.f));
    button->addCustomChild(caption, 2);
    Sprite* icon = Sprite::create("WatchVideoIcon.png");
    if (icon != nullptr) {
        icon->setScale(iconScale);
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        // Centred half its unscaled width beyond iconLeft: an icon 40 wide with iconLeft 10 sits
        // at x 30, its foot at 17.
        icon->setPosition(Vec2(icon->getContentSize().width / 2.f + iconLeft, 17.f));
        button->addCustomChild(icon, 2);
    }
    // Runs last, when caption and icon are both in place on the button.
    fitCaptionBesideIcon(caption, icon, 6.f, rightEnd);
    return caption;
}

namespace {

// A node's box in the space of `space`, whatever lies between them.
Rect boxIn(const Node* space, const Node* node) {
    const Rect box = node->getBoundingBox();
    const Node* parent = node->getParent();
    // Siblings already share a space, so no conversion is needed.
    if (parent == space || parent == nullptr) return box;
    const Vec2 low = space->convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    const Vec2 high = space->convertToNodeSpace(parent->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY())));
    // A mirrored parent can swap the two corners; taking the smaller values and the absolute
    // differences keeps width and height from going negative.
    return Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y));
}

}  // namespace

// Fits the title between a picture on the left and the close button on the right. At font size 40
// the gap is 12: a picture ending at 268 and a button starting at 580 leave 280 to 568, so 288 for
// the text. The title must already have a parent, since everything is measured in that space.
void EconomyPopUp::fitTitleBetween(Label* title, const Node* picture, const Node* close) {
    if (title == nullptr || title->getParent() == nullptr) return;
    const Node* space = title->getParent();
    const float gap = 0.3f * title->getSystemFontSize();
    // A missing neighbour puts the limit so far out that this side does not restrict the title.
    const float low = picture != nullptr ? boxIn(space, picture).getMaxX() + gap : -1e9f;
    const float high = close != nullptr ? boxIn(space, close).getMinX() - gap : 1e9f;
    // With less room than two gaps the title is left as it is.
    if (high - low < 2.f * gap) return;
    fitLabelToWidth(title, high - low);
    const float wide = title->getContentSize().width;
    const float anchor = title->getAnchorPoint().x;
    const float left = title->getPositionX() - anchor * wide;
    // A title that fits where it stands is not moved. Otherwise it is centred in the free span;
    // the anchor term shifts the position by half the width for a left-anchored title and by
    // nothing for a centred one.
    if (left < low || left + wide > high) title->setPositionX(0.5f * (low + high) + (anchor - 0.5f) * wide);
}

// Finds the largest common step at which all the lines fit inside the disc, and leaves them placed
// there. If no step fits, they keep the last and smallest layout tried.
void EconomyPopUp::fitOnDisc(const Vec2& centre, float radius, std::initializer_list<Label*> lines) {
    // The letters of a line fill about this share of its height.
    constexpr float kInk = 0.7f;
    constexpr float kEdge = 4.f;
    const auto height = [](const Label* l) {
        return kInk * l->getLineHeight() * static_cast<float>(std::max(1, l->getStringNumLines())) *
               std::fabs(l->getScaleY());
    };
    std::vector<float> asked;
    for (Label* l : lines) {
        // Without a box the content size is the width of the text itself, which the fit test below
        // relies on.
        l->setDimensions(0.f, 0.f);
        l->setOverflow(Label::Overflow::NONE);
        l->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The starting sizes are kept so that each step is taken from them and not from an already
        // shrunken size.
        asked.push_back(l->getSystemFontSize());
    }
    // Lays the lines out from `top` down; whether each line's corners lie
    // inside the disc.
    const auto layOut = [&](float top) {
        bool inside = true;
        for (Label* l : lines) {
            const float h = height(l);
            l->setPosition(Vec2(centre.x, top - 0.5f * h));
            // The edge farther from the centre decides, as the disc is narrower there.
            const float dy = std::max(std::fabs(top - centre.y), std::fabs(top - h - centre.y));
            const float reach = radius - kEdge;
            // Half the disc's width at that height, by Pythagoras: radius 54 leaves a reach of 50,
            // and at 30 from the centre half the chord is 40, so a line up to 80 wide fits. Beyond
            // the reach there is no width at all.
            const float half = dy < reach ? std::sqrt(reach * reach - dy * dy) : 0.f;
            inside = inside && 0.5f * l->getContentSize().width * std::fabs(l->getScaleX()) <= half;
            // The next line starts where this one ends. The loop goes on after a misfit, so each
            // line still gets a position.
            top -= h;
        }
        return inside;
    };
    // All the lines step down together, so that the amount keeps its place
    // above its unit. At each size the block stands centred on the disc, or
    // else with its widest line across the disc's middle, where the disc is
    // widest (a long unit under a short amount).
    for (float share = 1.f; share > 0.05f; share -= 0.05f) {
        std::size_t i = 0;
        // Whole font sizes, and at least 1: a size of 30 at share 0.95 becomes 28.
        for (Label* l : lines) l->setSystemFontSize(std::max(1.f, std::floor(asked[i++] * share)));
        float total = 0.f, widestAbove = 0.f, widest = -1.f;
        for (const Label* l : lines) {
            const float w = l->getContentSize().width * std::fabs(l->getScaleX());
            // Remembers how far the middle of the widest line lies below the block's top. With
            // heights 20 and 30 and the second line widest, that is 20 + 15 = 35. On a tie the
            // upper line counts.
            if (w > widest) {
                widest = w;
                widestAbove = total + 0.5f * height(l);
            }
            total += height(l);
        }
        // The second layout is tried only when the centred one fails, and it overwrites the
        // positions the first one set.
        if (layOut(centre.y + 0.5f * total) || layOut(centre.y + widestAbove)) return;
    }
}

Sprite* EconomyPopUp::spriteOrBlank(const std::string& file) { return spriteOrEmpty(file.c_str()); }

ui::Scale9Sprite* EconomyPopUp::addNineSlicePanel(const std::string& file, float inset, const Size& size,
                                                  const Color3B& tint) {
    ui::Scale9Sprite* panel = ui::Scale9Sprite::create(file);
    if (panel == nullptr) panel = ui::Scale9Sprite::create();
    panel->setName("Panel");
    // The insets mark off the corners, which keep their shape while the middle stretches to the
    // preferred size.
    panel->setInsetLeft(inset);
    panel->setInsetRight(inset);
    panel->setInsetTop(inset);
    panel->setInsetBottom(inset);
    panel->setPreferredSize(size);
    panel->setColor(tint);
    panel->setPosition(at(384.f, 512.f));
    addChild(panel, 0);
    // Taken after size and position are set, as the box depends on both.
    m_PopUpContentRect = panel->getBoundingBox();
    return panel;
}

// Returns null and adds nothing when the image cannot be loaded, so check the result;
// spriteOrBlank is the variant that gives an empty sprite.
Sprite* EconomyPopUp::addSprite(const std::string& file, float x, float y, int z) {
    Sprite* s = Sprite::create(file);
    if (s == nullptr) return nullptr;
    s->setPosition(at(x, y));
    addChild(s, z);
    return s;
}

void EconomyPopUp::listen(const std::string& event, const std::function<void()>& handler) {
    // The listener holds its own copy of the handler, so a temporary may be passed in.
    auto* listener = EventListenerCustom::create(event, [handler](EventCustom*) { handler(); });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void EconomyPopUp::clickSound() const {
    if (me_bSound) AudioEngine::getInstance()->playEffect("Sound/sfx_button_click.mp3");
}

void EconomyPopUp::dispatch(const char* event) const {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

void EconomyPopUp::breadcrumb(const char* className, const char* method) const {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(className, method);
}

void EconomyPopUp::requestVideo(const RewardedVideo::Reward& reward) {
    // Cleared before the request, so that a value left from an earlier video is not taken for this
    // one.
    me_bIsVideoAds = false;
    RewardedVideo::request(this, 5, reward);
}

// Asks for the result of this popup's video. Without a pending request it returns false and
// changes nothing; an open popup gets whatever takeResult answers.
bool EconomyPopUp::takeVideoResult() {
    if (!RewardedVideo::isPending(this)) return false;
    if (m_bIsButtonPressed) {
        // Closing: the answer is no longer this popup's to show, but the
        // video is still the player's; what it pays goes to the wallet, as
        // for a popup already gone.
        RewardedVideo::forget(this);
        return false;
    }
    return RewardedVideo::takeResult(this);
}

bool EconomyPopUp::isVideoRequested() const { return RewardedVideo::isPending(this); }

// ---- texts and times -------------------------------------------------------------------

std::string PopUpText::withNumber(const std::string& text, int number) {
    return LanguageTranslator::withNumber(text, number);
}

// Hours are not wrapped at 24: 90061 seconds give "25:01:01". Negative times show as "00:00:00",
// so an overdue countdown stops at zero.
std::string PopUpText::clock(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60,
                  seconds % 60);
    return text;
}

// A missing key, an empty text and one that cannot be parsed all give the fallback. The text must
// be in the form that Clock::ctimeText writes, as DailyBonusPopUp does for its start time.
std::time_t StoredTime::read(const std::string& key, std::time_t fallback) {
    const std::string text = UserDefault::getInstance()->getStringForKey(key.c_str(), "");
    std::time_t t = 0;
    if (text.empty() || !Clock::parseCtime(text, t)) return fallback;
    return t;
}

// Counts bytes, not characters: "WordHunter1" has 11 and becomes "WordHunter..". With four
// characters of three bytes each, byte 10 lies inside the fourth, so the cut moves back to 9 and
// three characters remain.
std::string PopUpText::shortName(const std::string& name) {
    if (name.size() <= 10) return name;
    // Step back over continuation bytes so that no character is split.
    std::size_t cut = 10;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "..";
}

// Accepts exactly ten ASCII digits; a space, a plus sign or a country prefix makes it fail, and so
// does an empty text.
bool PopUpText::isPhoneNumber(const std::string& text) {
    if (text.size() != 10) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

CMenuItemImage* EconomyPopUp::pictureItem(const std::string& picture, const Color3B& pressedTint,
                                          const Vec2& pressOffset, const std::function<void(Ref*)>& callback) {
    // The picture is loaded into two sprites because the pressed one carries its own tint.
    Sprite* normal = spriteOrEmpty(picture.c_str());
    Sprite* pressed = spriteOrEmpty(picture.c_str());
    pressed->setColor(pressedTint);
    return CMenuItemImage::create(normal, pressed, callback, pressOffset);
}
