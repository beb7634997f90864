#include "common/FitText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Node.h"

using namespace engine;

namespace {

// The longest span that, placed at `at` by its anchor, stays within
// [low, high].
float span(float at, float anchor, float low, float high) {
    float limit = std::numeric_limits<float>::max();
    if (anchor > 0.f) limit = std::min(limit, (at - low) / anchor);
    if (anchor < 1.f) limit = std::min(limit, (high - at) / (1.f - anchor));
    return std::max(limit, 1.f);
}

TextHAlignment alongAnchor(float anchor) {
    return anchor < 0.25f ? TextHAlignment::LEFT : anchor > 0.75f ? TextHAlignment::RIGHT : TextHAlignment::CENTER;
}

TextVAlignment upAnchor(float anchor) {
    return anchor < 0.25f ? TextVAlignment::BOTTOM : anchor > 0.75f ? TextVAlignment::TOP : TextVAlignment::CENTER;
}

}  // namespace

void fitLabelToWidth(Label* label, float width) {
    if (label == nullptr) return;
    label->setDimensions(0.f, label->getDimensions().height);
    label->setOverflow(Label::Overflow::NONE);
    const float sx = std::fabs(label->getScaleX()) > 0.f ? std::fabs(label->getScaleX()) : 1.f;
    const float asked = label->getSystemFontSize();
    const float wide = label->getContentSize().width * sx;
    if (width <= 0.f || asked <= 1.f || wide <= width) return;
    // Each size tried lays the text out again: start from the one that
    // scales the line into the width.
    const float size = largestFittingFontSize(asked, width / wide, [&](float candidate) {
        label->setSystemFontSize(candidate);
        return label->getContentSize().width * sx <= width;
    });
    label->setSystemFontSize(size);
}

void shortenToWidth(Label* label, const std::string& shorter, float width) {
    if (label == nullptr) return;
    label->setDimensions(0.f, label->getDimensions().height);
    label->setOverflow(Label::Overflow::NONE);
    const float sx = std::fabs(label->getScaleX()) > 0.f ? std::fabs(label->getScaleX()) : 1.f;
    if (width > 0.f && label->getContentSize().width * sx > width && !shorter.empty()) label->setString(shorter);
    fitLabelToWidth(label, width);
}

void fitPersonName(Label* label, float width) {
    if (label == nullptr) return;
    const std::string name = label->getString();
    const std::size_t space = name.find(' ');
    shortenToWidth(label, space == std::string::npos ? std::string() : name.substr(0, space), width);
}

void fitLabelToParent(Label* label, float margin, bool oneLine) {
    if (label == nullptr) return;
    Size box = label->getDimensions();
    TextHAlignment h = label->getHorizontalAlignment();
    TextVAlignment v = label->getVerticalAlignment();
    const Node* parent = label->getParent();
    if (parent != nullptr && parent->getContentSize().width > 0.f && parent->getContentSize().height > 0.f) {
        const Size room = parent->getContentSize();
        const Vec2 at = label->getPosition();
        const Vec2 anchor = label->getAnchorPoint();
        const float sx = std::fabs(label->getScaleX()) > 0.f ? std::fabs(label->getScaleX()) : 1.f;
        const float sy = std::fabs(label->getScaleY()) > 0.f ? std::fabs(label->getScaleY()) : 1.f;
        const float width = span(at.x, anchor.x, margin, room.width - margin) / sx;
        // One line at the size asked always has room: a line box is taller
        // than its letters, and only a second line would leave the button.
        const float height = std::max(span(at.y, anchor.y, 0.f, room.height) / sy, label->getLineHeight() + 0.5f);
        // A label that took its width (or height) from its text was placed by
        // its anchor; in a box it keeps that place by aligning to the same side.
        if (box.width <= 0.f) h = alongAnchor(anchor.x);
        if (box.height <= 0.f) v = upAnchor(anchor.y);
        box.width = box.width > 0.f ? std::min(box.width, width) : width;
        box.height = box.height > 0.f ? std::min(box.height, height) : height;
    }
    if (oneLine) {
        // One line: the label takes its size from its text, placed by its
        // anchor as before, and its font steps down until the line fits.
        label->setAlignment(alongAnchor(label->getAnchorPoint().x), v);
        label->setDimensions(0.f, 0.f);
        fitLabelToWidth(label, box.width * (std::fabs(label->getScaleX()) > 0.f ? std::fabs(label->getScaleX()) : 1.f));
        return;
    }
    if (box.width <= 0.f && box.height <= 0.f) return;
    label->setAlignment(h, v);
    label->setDimensions(box);
    label->setOverflow(Label::Overflow::SHRINK);
}

namespace {

// How far a caption may stand inside the room kept beside its icon and
// still be left where it was placed.
constexpr float kSlack = 0.5f;

}  // namespace

namespace {

// Where an icon's drawing ends on one side, in its parent's space: the last
// column of its picture on that side with anything drawn in it.
float iconDrawnEdge(const Node* icon, bool right) {
    const Rect box = icon->getBoundingBox();
    const float whole = right ? box.getMaxX() : box.getMinX();
    const auto* sprite = dynamic_cast<const Sprite*>(icon);
    if (sprite == nullptr || sprite->isTextureRectRotated() || sprite->getTexture() == nullptr) return whole;
    const Texture2D* texture = sprite->getTexture();
    const unsigned char* pixels = texture->getPixels();
    const Rect r = sprite->getTextureRect();
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    const int x0 = std::max(0, static_cast<int>(r.getMinX())), x1 = std::min(w, static_cast<int>(r.getMaxX()));
    const int y0 = std::max(0, static_cast<int>(r.getMinY())), y1 = std::min(h, static_cast<int>(r.getMaxY()));
    if (pixels == nullptr || x1 <= x0 || y1 <= y0 || sprite->isFlippedX()) return whole;
    for (int i = 0; i < x1 - x0; ++i) {
        const int x = right ? x1 - 1 - i : x0 + i;
        for (int y = y0; y < y1; ++y) {
            if (pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 24) {
                const float share = static_cast<float>(right ? x + 1 - x0 : x - x0) / static_cast<float>(x1 - x0);
                return box.getMinX() + share * box.size.width;
            }
        }
    }
    return box.getMinX();
}

// The caption's width on one line as its text sets it, however its box was
// asked.
float oneLineWidth(Label* label) {
    const Size asked = label->getDimensions();
    label->setDimensions(0.f, asked.height);
    const float wide = label->getContentSize().width * std::fabs(label->getScaleX());
    label->setDimensions(asked.width, asked.height);
    return wide;
}

float captionIconGap(const Label* label, float margin) {
    return std::max(margin, kCaptionIconGap * label->getSystemFontSize() * std::fabs(label->getScaleX()));
}

}  // namespace

void keepToButtonFace(Label* label) {
    const auto* item = dynamic_cast<const MenuItemSprite*>(label->getParent());
    const Node* image = item != nullptr ? item->getNormalImage() : nullptr;
    if (image == nullptr || label->getDimensions().width <= 0.f) return;
    const Node* face = nullptr;
    for (const Node* child : image->getChildren())
        if (face == nullptr && dynamic_cast<const Sprite*>(child) != nullptr) face = child;
    if (face == nullptr) return;
    const Rect band = face->getBoundingBox();
    const float sy = std::fabs(label->getScaleY()) > 0.f ? std::fabs(label->getScaleY()) : 1.f;
    const float room = 0.125f * label->getSystemFontSize() * sy;
    const float y = label->getPositionY();
    const float half = std::min(y - band.getMinY(), band.getMaxY() - y) - room;
    if (half <= 0.f) return;
    label->setDimensions(label->getDimensions().width, 2.f * half / sy);
    label->setOverflow(Label::Overflow::SHRINK);
}

float iconDrawnRight(const Node* icon) { return iconDrawnEdge(icon, true); }

float iconDrawnLeft(const Node* icon) { return iconDrawnEdge(icon, false); }

void fitCaptionBesideIcon(Label* label, const Node* icon, float margin, const Node* rightEnd, float rightMargin) {
    if (label == nullptr) return;
    const Node* parent = label->getParent();
    if (icon != nullptr && icon->isVisible() && parent != nullptr && icon->getParent() == parent &&
        parent->getContentSize().width > 0.f) {
        const Size asked = label->getDimensions();
        const float wide = oneLineWidth(label);
        // The first letter stands a space's width from the icon: letters
        // that touch its edge read as part of the picture.
        const float iconEnd = iconDrawnRight(icon);
        const float gap = captionIconGap(label, margin);
        const float clear = iconEnd + gap;
        float right = parent->getContentSize().width - (rightMargin >= 0.f ? rightMargin : margin);
        // A badge given by a part of it (its reward icon) bounds the room
        // by the whole badge.
        while (rightEnd != nullptr && rightEnd->getParent() != parent) rightEnd = rightEnd->getParent();
        if (rightEnd != nullptr) right = std::min(right, rightEnd->getBoundingBox().getMinX() - margin);
        const float anchor = label->getAnchorPoint().x;
        const float left = label->getPositionX() - anchor * wide;
        const float room = right - clear;
        if (room > 0.f && wide > room) {
            // Longer than the room: it takes all of it, and its font steps
            // down there.
            label->setPositionX(clear + anchor * room);
            label->setDimensions(room / std::fabs(label->getScaleX()), asked.height);
        } else if (room > 0.f) {
            // Moved just clear of what it ran into.
            if (left < clear - kSlack) label->setPositionX(label->getPositionX() + clear - left);
            if (left + wide > right + kSlack) label->setPositionX(label->getPositionX() + right - (left + wide));
            // A box of its own keeps clear of the icon too, so that a longer
            // text set later (a countdown) shrinks in the room, not under it.
            if (asked.width > 0.f) {
                const float most = span(label->getPositionX(), anchor, clear, right) / std::fabs(label->getScaleX());
                label->setDimensions(std::min(asked.width, std::max(most, wide / std::fabs(label->getScaleX()))),
                                     asked.height);
            }
        }
    }
    fitLabelToParent(label, margin);
}

void centreCaptionBesideIcon(Label* label, Node* icon, float rightMargin) {
    if (label == nullptr) return;
    // Its lines as they fit the face, before the group is measured.
    keepToButtonFace(label);
    const Node* parent = label->getParent();
    if (icon != nullptr && icon->isVisible() && parent != nullptr && icon->getParent() == parent &&
        parent->getContentSize().width > 0.f) {
        const float width = parent->getContentSize().width;
        const float iconLeft = iconDrawnLeft(icon);
        const float iconWide = iconDrawnRight(icon) - iconLeft;
        const float gap = captionIconGap(label, 6.f);
        const float sx = std::fabs(label->getScaleX()) > 0.f ? std::fabs(label->getScaleX()) : 1.f;
        // A caption with a box of its own wraps in it: the group holds its
        // widest line.
        const Size asked = label->getDimensions();
        float wide = oneLineWidth(label);
        if (asked.width > 0.f && wide > asked.width * sx) {
            wide = 0.f;
            for (const Label::Line& line : label->getLines()) wide = std::max(wide, line.width * sx);
        }
        const float group = iconWide + gap + wide;
        if (group <= width - 2.f * rightMargin) {
            // The group's middle on the button's.
            const float start = 0.5f * (width - group);
            icon->setPositionX(icon->getPositionX() + start - iconLeft);
            label->setPositionX(start + iconWide + gap + label->getAnchorPoint().x * wide);
            // A point over its widest line, so that no line is wrapped anew
            // by a rounding.
            if (asked.width > 0.f) label->setDimensions(wide / sx + 1.f, asked.height);
            fitLabelToParent(label, 6.f);
            return;
        }
        // Too wide for the room between the rims: the icon stands at the
        // left one's, and the caption is fitted beside it.
        icon->setPositionX(icon->getPositionX() + rightMargin - iconLeft);
    }
    fitCaptionBesideIcon(label, icon, 6.f, nullptr, rightMargin);
}

void placeCaptionUnder(Label* caption, const Node* picture, float width, float gap) {
    if (caption == nullptr || picture == nullptr) return;
    caption->setDimensions(0.f, 0.f);
    caption->setAlignment(TextHAlignment::CENTER, TextVAlignment::TOP);
    caption->setAnchorPoint(Vec2(0.5f, 1.f));
    fitLabelToWidth(caption, width);
    const Rect box = picture->getBoundingBox();
    caption->setPosition(Vec2(box.getMidX(), box.getMinY() - gap));
}

void keepAboveText(Label* label, const Label* below, float width, float tallest) {
    if (label == nullptr || below == nullptr) return;
    const float belowHeight = static_cast<float>(std::max(1, below->getStringNumLines())) * below->getLineHeight();
    const float clear = label->getPositionY() - (below->getPositionY() + belowHeight / 2.f);
    if (clear <= 0.f) return;
    label->setDimensions(width, std::min(tallest, 2.f * clear));
    label->setOverflow(Label::Overflow::SHRINK);
}

engine::Rect inkInParent(const Label* label) {
    if (label == nullptr) return engine::Rect();
    const engine::Rect ink = label->getInkBox();
    if (ink.size.width <= 0.f && ink.size.height <= 0.f) return ink;
    return label->getNodeToParentAffineTransform().apply(ink);
}

void keepInkAbove(Label* upper, const Label* lower, float gap) {
    if (upper == nullptr || lower == nullptr || upper->getParent() != lower->getParent()) return;
    const engine::Rect below = inkInParent(lower);
    const engine::Rect above = inkInParent(upper);
    if (below.size.height <= 0.f || above.size.height <= 0.f) return;
    const float short_ = below.getMaxY() + gap - above.getMinY();
    if (short_ > 0.f) upper->setPositionY(upper->getPositionY() + short_);
}

namespace {

float channelLight(unsigned char c) {
    const float s = static_cast<float>(c) / 255.f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

engine::Color3B inkOn(const engine::Color3B& ground) {
    const float light = 0.2126f * channelLight(ground.r) + 0.7152f * channelLight(ground.g) +
                        0.0722f * channelLight(ground.b);
    // White on the ground: (1 + 0.05) / (light + 0.05).
    return 1.05f / (light + 0.05f) >= 4.5f ? engine::Color3B::WHITE : engine::Color3B(18, 13, 9);
}

void edgeLightText(Label* label, unsigned char r, unsigned char g, unsigned char b) {
    if (label == nullptr) return;
    label->enableOutline(engine::Color4B(r, g, b, 255), 2);
}

void edgeInShadeOf(Label* label, const engine::Color3B& plate) {
    auto deep = [](unsigned char c) { return static_cast<unsigned char>(c * 2 / 5); };
    edgeLightText(label, deep(plate.r), deep(plate.g), deep(plate.b));
}
