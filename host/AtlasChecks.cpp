#include "host/AtlasChecks.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <typeinfo>

#include <rapidjson/document.h>

#include "engine/json/Json.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Layer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ClippingNode.h"

using namespace engine;

namespace {

// Half-pixel rounding of the drawing is no fault.
constexpr float kSlack = 1.f;

// Whether a touch target draws a plain fill, one colour over its whole
// picture: a backdrop cut by the frame's edge looks the same as one that
// ends there (a side panel's rows running off the side it slid in from), so
// only a shaped picture cut by the edge is a fault a player sees.
bool drawsPlainFill(const Node* node) {
    const Node* face = nullptr;
    if (auto* item = dynamic_cast<const MenuItemSprite*>(node)) face = item->getNormalImage();
    else if (auto* button = dynamic_cast<const ui::Button*>(node)) face = button->getRendererNormal();
    auto* sprite = dynamic_cast<const Sprite*>(face);
    Texture2D* texture = sprite != nullptr ? sprite->getTexture() : nullptr;
    if (texture == nullptr) return false;
    const Image::Pixels& pixels = texture->getPixelData();
    if (!pixels || pixels->size() < 4) return false;
    const std::vector<unsigned char>& rgba = *pixels;
    for (std::size_t i = 4; i + 3 < rgba.size(); i += 4)
        if (!std::equal(rgba.begin() + i, rgba.begin() + i + 4, rgba.begin())) return false;
    return true;
}
// Labels that touch by less than this (pixels, both ways) do not overlap.
constexpr float kOverlap = 2.f;
// The frame the host's window shows a phone's screen in, and the font size
// on it under which a caption no longer reads at arm's length.
constexpr float kHostWidth = 270.f;
constexpr float kHostHeight = 480.f;
constexpr float kReadableSize = 7.f;

std::string className(const Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The nearest named ancestor (or the root) and the classes below it.
std::string nodeName(const Node* node) {
    std::vector<std::string> parts;
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->getName().empty()) {
            parts.push_back(n->getName());
            break;
        }
        parts.push_back(className(n));
        if (parts.size() >= 4) break;
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

// The axis-aligned box on the frame of a node-space rectangle.
Rect frameRect(const AffineTransform& toFrame, const Rect& r) {
    const Vec2 corners[4] = {toFrame.apply(Vec2(r.getMinX(), r.getMinY())), toFrame.apply(Vec2(r.getMaxX(), r.getMinY())),
                             toFrame.apply(Vec2(r.getMinX(), r.getMaxY())), toFrame.apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

std::string size(float w, float h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0fx%.0f", static_cast<double>(w), static_cast<double>(h));
    return buf;
}

std::string px(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    return buf;
}

std::string oneLine(const std::string& s) {
    std::string out = s;
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

// A label's text as drawn: the shaped lines' logical widths (what a box must
// hold across) and their ink (what the reader sees), in node space.
struct ShapedText {
    float widest = 0.f;
    Rect logical;
    Rect ink;
    int unknownGlyphs = 0;
    bool any = false;
};

ShapedText shape(Label* label) {
    ShapedText out;
    TextShaper& shaper = TextShaper::getInstance();
    const TextStyle style = labelTextStyle(*label);
    for (const Label::Line& line : label->getLines()) {
        if (line.text.empty()) continue;
        // Placed as the renderer places it.
        const PlacedLine placed = placeLabelLine(*label, line, style);
        const Rect logicalBox(placed.x, line.origin.y, placed.width, label->getLineHeight());
        const Rect inkBox = placedLineInk(placed);
        out.logical = out.any ? out.logical.unionWithRect(logicalBox) : logicalBox;
        out.ink = out.any ? out.ink.unionWithRect(inkBox) : inkBox;
        out.widest = std::max(out.widest, placed.width);
        out.unknownGlyphs += shaper.unknownGlyphCount(line.text, style);
        out.any = true;
    }
    return out;
}

// The nodes a label may sit on and must stay inside: buttons, panels and
// pictures.
bool isBox(const Node* node) {
    return dynamic_cast<const ui::Button*>(node) != nullptr || dynamic_cast<const ui::Scale9Sprite*>(node) != nullptr ||
           dynamic_cast<const Sprite*>(node) != nullptr ||
           (dynamic_cast<const MenuItem*>(node) != nullptr && dynamic_cast<const MenuItemLabel*>(node) == nullptr) ||
           dynamic_cast<const LayerColor*>(node) != nullptr || dynamic_cast<const ui::ImageView*>(node) != nullptr;
}

std::string picturePath(const Texture2D* texture) {
    if (texture == nullptr || texture->getPath().empty()) return "";
    std::string path = texture->getPath();
    std::string root = FileUtils::getInstance()->getDefaultResourceRootPath();
    if (!root.empty() && root.back() != '/') root += '/';
    if (!root.empty() && path.compare(0, root.size(), root) == 0) path = path.substr(root.size());
    return path;
}

// Whether a transform turns what it draws (more than a hair).
bool turned(const AffineTransform& t) {
    return std::fabs(t.b) > 1e-3f * std::fabs(t.a) || std::fabs(t.c) > 1e-3f * std::fabs(t.d);
}

// The columns a button's face draws in (its picture's alpha) between the
// frame rows `top` and `bottom`, the narrowest of those rows, in frame x;
// false when the picture cannot be read there or draws nothing in them.
bool faceDrawnSpan(const Node* button, const AffineTransform& buttonToFrame, float top, float bottom, float& left,
                   float& right) {
    const auto* item = dynamic_cast<const MenuItemSprite*>(button);
    const auto* face = item != nullptr ? dynamic_cast<const Sprite*>(item->getNormalImage()) : nullptr;
    if (face == nullptr || face->getTexture() == nullptr || face->isTextureRectRotated() || face->isFlippedX() ||
        face->isFlippedY())
        return false;
    const AffineTransform faceToFrame = face->getNodeToParentAffineTransform().concat(buttonToFrame);
    if (turned(faceToFrame)) return false;
    const Texture2D* texture = face->getTexture();
    const unsigned char* pixels = texture->getPixels();
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    const Rect r = face->getTextureRect();
    const Size size = face->getContentSize();
    if (pixels == nullptr || size.width <= 0.f || size.height <= 0.f) return false;
    // Frame rows back to the picture's rows (its first row is its top).
    const AffineTransform toFace = faceToFrame.invert();
    const float yA = toFace.apply(Vec2(0.f, top)).y, yB = toFace.apply(Vec2(0.f, bottom)).y;
    const auto row = [&](float y) { return static_cast<int>(r.getMinY() + (size.height - y) / size.height * r.size.height); };
    const int y0 = std::max({0, static_cast<int>(r.getMinY()), std::min(row(yA), row(yB))});
    const int y1 = std::min({h - 1, static_cast<int>(r.getMaxY()) - 1, std::max(row(yA), row(yB))});
    const int x0 = std::max(0, static_cast<int>(r.getMinX())), x1 = std::min(w, static_cast<int>(r.getMaxX()));
    int first = -1, last = -1;
    for (int y = y0; y <= y1; ++y) {
        int a = -1, b = -1;
        for (int x = x0; x < x1; ++x) {
            if (pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 24) {
                if (a < 0) a = x;
                b = x;
            }
        }
        if (a < 0) continue;
        first = first < 0 ? a : std::max(first, a);
        last = last < 0 ? b : std::min(last, b);
    }
    if (first < 0 || last < first) return false;
    const auto frameX = [&](int column) {
        return faceToFrame.apply(Vec2((static_cast<float>(column) - r.getMinX()) / r.size.width * size.width, 0.f)).x;
    };
    const float xa = frameX(first), xb = frameX(last + 1);
    left = std::min(xa, xb);
    right = std::max(xa, xb);
    return true;
}

// The room a caption keeps from the rim of the button it is drawn on, as a
// share of its letters' size: letters closer than that run into the rim's
// border and read as cut by it.
constexpr float kRimRoom = 0.12f;

struct Walker {
    AtlasFindings& out;
    const AtlasTexts& texts;
    const std::string& language;
    Rect frame;
    const std::vector<const Label*>& underDim;

    bool dimmed(const Label* label) const {
        return std::find(underDim.begin(), underDim.end(), label) != underDim.end();
    }

    struct Drawn {
        Label* label;
        Rect visible;  // ink on the frame, inside any clip
        Rect ink;      // ink in the label's own space
        AffineTransform toFrame;
    };
    std::vector<Drawn> labels;
    // Whether captions are checked against their buttons' drawn rims.
    bool rims = false;

    void problem(const char* check, const Node* node, const std::string& text, const std::string& detail) {
        out.problems.push_back({check, "", language, nodeName(node), oneLine(text), detail});
    }

    // Whether the node crosses an edge of the frame. A control may span
    // the frame (a strip across it); a text that runs past both edges is
    // cut at both.
    void offFrame(const Node* node, const Rect& r, const std::string& text, bool mayStretch) {
        if (r.size.width <= 0.f || r.size.height <= 0.f || !r.intersectsRect(frame)) return;
        auto crosses = [mayStretch](float lo, float hi, float max) {
            const bool out = lo < -kSlack || hi > max + kSlack;
            const bool spans = lo <= kSlack && hi >= max - kSlack;
            return out && !(spans && mayStretch);
        };
        if (crosses(r.getMinX(), r.getMaxX(), frame.size.width) ||
            crosses(r.getMinY(), r.getMaxY(), frame.size.height)) {
            problem("off-frame", node, text,
                    "drawn from (" + px(r.getMinX()) + ", " + px(r.getMinY()) + ") to (" + px(r.getMaxX()) + ", " +
                        px(r.getMaxY()) + ")" +
                        " on a frame of " + size(frame.size.width, frame.size.height));
        }
    }

    // Whether the text is shown as a tag or in another language's words
    // (a problem then found).
    bool checkText(Label* label, const std::string& s) {
        std::string trimmed = s;
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.erase(0, 1);
        if (trimmed.empty()) return false;
        // A translation template shown as it is: its number or name was
        // glued beside it, or never put in. No text of the game writes a
        // "%" of its own, so any one is a template's mark ("%d", "%1$s",
        // "%i"), whatever follows it.
        if (const std::size_t at = s.find('%'); at != std::string::npos) {
            std::size_t end = at + 1;
            while (end < s.size() && end < at + 4 && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
            problem("format", label, s, "\"" + s.substr(at, end - at) + "\" is shown, not filled");
            return true;
        }
        if (texts.isTag(trimmed)) {
            // A tag that is also its own English text ("Ludo") is a word.
            const std::string* own = texts.text(trimmed, language);
            const std::string* english = texts.text(trimmed, "ENGLISH");
            if ((own == nullptr || *own != trimmed) && (english == nullptr || *english != trimmed)) {
                problem("raw-tag", label, s, "the translation tag is shown, not its text");
                return true;
            }
        }
        if (dimmed(label)) return false;
        // A tile's letters are a unit of a word of the player's language,
        // which may be spelled as another language's short text (HINDI's
        // हो is MARATHI's Yes).
        if (label->getParent() != nullptr && atlasIsBoardTile(label->getParent())) return false;
        // A text of another language where this one has its own: English
        // left in place, or a text kept from the language shown before.
        for (const auto& use : texts.usesOf(trimmed)) {
            if (use.second == language) return false;
        }
        for (const auto& use : texts.usesOf(trimmed)) {
            const std::string* own = texts.text(use.first, language);
            if (own != nullptr && !own->empty() && *own != trimmed) {
                problem(use.second == "ENGLISH" ? "english" : "other-language", label, s,
                        use.second + " text where " + language + " has \"" + oneLine(*own) + "\" (" + use.first + ")");
                return true;
            }
        }
        return false;
    }

    // English words on a screen of another language, whether the table
    // holds them for it or the code writes them.
    void checkLatin(Label* label, const std::string& s) {
        if (language == "ENGLISH") return;
        const std::vector<std::string> words = atlasLatinWords(s);
        if (words.empty()) return;
        std::string list;
        for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
        problem("latin", label, s, "Latin-script words on a " + language + " screen: " + list);
    }

    // A caption on a button's face keeps clear of its drawn rim, along the
    // middle rows of its letters, where a round end is widest.
    void checkRim(Label* label, const std::string& s, const Node* button, const AffineTransform& buttonToFrame,
                  const Rect& ink, const AffineTransform& toFrame) {
        float left = 0.f, right = 0.f;
        const float middle = ink.getMidY(), quarter = 0.25f * ink.size.height;
        if (!faceDrawnSpan(button, buttonToFrame, middle - quarter, middle + quarter, left, right)) return;
        const float letters = label->getRenderingFontSize() * std::sqrt(toFrame.c * toFrame.c + toFrame.d * toFrame.d);
        const float room = std::max(kSlack, kRimRoom * letters);
        const float fromLeft = ink.getMinX() - left, fromRight = right - ink.getMaxX();
        if (fromLeft >= room && fromRight >= room) return;
        char at[48];
        std::snprintf(at, sizeof at, "%.1f px", static_cast<double>(std::min(fromLeft, fromRight)));
        problem("rim", label, s,
                std::string("letters ") + at + " from the drawn rim of the " + className(button) + " they are on, under the " +
                    px(room) + " that keeps them clear of it");
    }

    void visitLabel(Label* label, const AffineTransform& toFrame, const AffineTransform& parentToFrame,
                    const Rect* clip) {
        const ShapedText text = shape(label);
        if (!text.any) return;
        // A text outside the frame or its clip (waiting to slide in) is not seen.
        const Rect drawnAt = frameRect(toFrame, text.ink);
        const Rect visible = intersection(clip != nullptr ? intersection(drawnAt, *clip) : drawnAt, frame);
        if (visible.size.width <= 0.f) return;
        const std::string& s = label->getString();
        if (text.unknownGlyphs > 0) {
            problem("glyph", label, s,
                    std::to_string(text.unknownGlyphs) + " character(s) no installed font can draw");
        }
        if (!checkText(label, s) && !dimmed(label)) checkLatin(label, s);
        {
            // The letters' size as the host's window shows the frame.
            const float drawnSize = label->getRenderingFontSize() *
                                    std::sqrt(toFrame.c * toFrame.c + toFrame.d * toFrame.d) * kHostHeight /
                                    frame.size.height;
            if (drawnSize < kReadableSize - 0.05f) {
                char at[32];
                std::snprintf(at, sizeof at, "%.1f", static_cast<double>(drawnSize));
                problem("small", label, s,
                        std::string("letters of ") + at + " px on the host's " + px(kHostWidth) + "x" + px(kHostHeight) +
                            " frame, under the " + px(kReadableSize) + " px a caption needs to read");
            }
        }
        const Size dims = label->getDimensions();
        if (dims.width > 0.f && text.widest > dims.width + kSlack) {
            problem("overflow", label, s, "text " + px(text.widest) + " wide in a box " + size(dims.width, dims.height));
        }
        if (dims.height > 0.f && text.ink.size.height > dims.height + kSlack) {
            problem("overflow", label, s,
                    "text " + size(text.ink.size.width, text.ink.size.height) + " taller than its box " +
                        size(dims.width, dims.height));
        }
        Node* parent = label->getParent();
        if (parent != nullptr && isBox(parent) && !turned(label->getNodeToParentAffineTransform()) &&
            parent->getContentSize().width > 0.f && parent->getContentSize().height > 0.f) {
            // A label whose anchor lies on its parent's box sits on it and
            // must stay inside it (a label's own box may be larger than the
            // button it is on); one placed beside it is a caption. A text
            // turned on a badge leaves its corners by design.
            const Rect box = frameRect(parentToFrame, Rect(Vec2::ZERO, parent->getContentSize()));
            const Vec2 anchor = toFrame.apply(label->getAnchorPointInPoints());
            if (box.containsPoint(anchor)) {
                const Rect logical = frameRect(toFrame, text.logical);
                const Rect ink = frameRect(toFrame, text.ink);
                const bool across =
                    logical.getMinX() < box.getMinX() - kSlack || logical.getMaxX() > box.getMaxX() + kSlack;
                const bool down = ink.getMinY() < box.getMinY() - kSlack || ink.getMaxY() > box.getMaxY() + kSlack;
                if (across || down) {
                    problem("overflow", label, s,
                            "text " + size(logical.size.width, ink.size.height) + " runs past the " +
                                className(parent) + " it sits on (" + size(box.size.width, box.size.height) +
                                " on the frame)");
                } else if (rims) {
                    checkRim(label, s, parent, parentToFrame, ink, toFrame);
                }
            }
        }
        if (clip == nullptr) offFrame(label, drawnAt, s, false);
        labels.push_back({label, visible, text.ink, toFrame});
        out.seen.push_back({label, visible, parentToFrame});
    }

    void visit(Node* node, const AffineTransform& parentToFrame, const Rect* clip) {
        if (!node->isVisible()) return;
        const AffineTransform toFrame = node->getNodeToParentAffineTransform().concat(parentToFrame);
        const float det = toFrame.a * toFrame.d - toFrame.b * toFrame.c;
        if (!(std::fabs(det) > 1e-12f)) return;
        const bool drawn = node->getDisplayedOpacity() > 0;
        const Rect own = frameRect(toFrame, Rect(Vec2::ZERO, node->getContentSize()));
        if (drawn) {
            if (auto* label = dynamic_cast<Label*>(node)) {
                visitLabel(label, toFrame, parentToFrame, clip);
            } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                const std::string path = picturePath(sprite->getTexture());
                if (!path.empty()) out.pictures.insert(path);
            } else if (auto* nine = dynamic_cast<ui::Scale9Sprite*>(node)) {
                const std::string path = picturePath(nine->getTexture());
                if (!path.empty()) out.pictures.insert(path);
            }
            // What a player reads is checked as a label; of the rest, what
            // a player touches must be whole. Pictures may bleed off the edge.
            if (clip == nullptr && (dynamic_cast<ui::Button*>(node) != nullptr || dynamic_cast<MenuItem*>(node) != nullptr) &&
                !drawsPlainFill(node))
                offFrame(node, own, "", true);
        }
        Rect inner;
        const Rect* childClip = clip;
        auto* layout = dynamic_cast<ui::Layout*>(node);
        if (layout != nullptr && layout->isClippingEnabled()) {
            inner = clip != nullptr ? intersection(*clip, own) : own;
            childClip = &inner;
        } else if (dynamic_cast<ClippingNode*>(node) != nullptr) {
            // The stencil's shape is the clip; what it cuts is meant to be.
            inner = clip != nullptr ? *clip : frame;
            childClip = &inner;
        }
        for (Node* child : node->getChildren()) visit(child, toFrame, childClip);
    }

    void overlaps() {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const Drawn& a = labels[i];
                const Drawn& b = labels[j];
                if (dimmed(a.label) || dimmed(b.label)) continue;
                Rect both = intersection(a.visible, b.visible);
                if (both.size.width <= kOverlap || both.size.height <= kOverlap) continue;
                if (turned(a.toFrame) || turned(b.toFrame)) {
                    // Turned texts are compared in the first one's space,
                    // where both are upright when they turn alike.
                    const AffineTransform bToA = b.toFrame.concat(a.toFrame.invert());
                    both = intersection(a.ink, frameRect(bToA, b.ink));
                    if (both.size.width <= kOverlap || both.size.height <= kOverlap) continue;
                }
                AtlasProblem p{"overlap",
                               "",
                               language,
                               nodeName(a.label) + " & " + nodeName(b.label),
                               oneLine(a.label->getString()) + " & " + oneLine(b.label->getString()),
                               "the texts cover each other over " + size(both.size.width, both.size.height)};
                out.problems.push_back(std::move(p));
            }
        }
    }
};

}  // namespace

bool AtlasTexts::load(const std::string& json) {
    rapidjson::Document doc;
    if (!engine::json::parseFirst(doc, json) || !doc.IsObject()) return false;
    m_byTag.clear();
    m_uses.clear();
    for (const auto& entry : doc.GetObject()) {
        if (!entry.value.IsObject()) continue;
        auto& languages = m_byTag[entry.name.GetString()];
        for (const auto& text : entry.value.GetObject()) {
            if (text.value.IsString()) languages[text.name.GetString()] = text.value.GetString();
        }
        for (const auto& text : languages)
            if (!text.second.empty()) m_uses.emplace(text.second, std::make_pair(entry.name.GetString(), text.first));
    }
    return true;
}

const std::string* AtlasTexts::text(const std::string& tag, const std::string& language) const {
    const auto entry = m_byTag.find(tag);
    if (entry == m_byTag.end()) return nullptr;
    const auto text = entry->second.find(language);
    return text == entry->second.end() ? nullptr : &text->second;
}

std::vector<std::pair<std::string, std::string>> AtlasTexts::usesOf(const std::string& s) const {
    std::vector<std::pair<std::string, std::string>> out;
    const auto range = m_uses.equal_range(s);
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    return out;
}

AtlasFindings checkScreen(Node* root, const AffineTransform& designToFrame, float frameWidth, float frameHeight,
                          const AtlasTexts& texts, const std::string& language,
                          const std::vector<const Label*>& underDim, bool rims) {
    AtlasFindings findings;
    if (root == nullptr) return findings;
    Walker walker{findings, texts, language, Rect(0.f, 0.f, frameWidth, frameHeight), underDim, {}};
    walker.rims = rims;
    const Node* parent = root->getParent();
    walker.visit(root, parent != nullptr ? parent->getNodeToWorldAffineTransform().concat(designToFrame) : designToFrame,
                 nullptr);
    walker.overlaps();
    return findings;
}

bool atlasHoldsCaptionsToRims(const std::string& row, bool popup) {
    static const std::regex homes("hub|home|game-.*|.*-home|.*-home-returning|.*-lobby|.*-menu");
    return popup || std::regex_match(row, homes);
}

std::string atlasClassName(const Node* node) { return className(node); }

std::string atlasNodeName(const Node* node) { return nodeName(node); }

std::vector<std::string> atlasLatinWords(const std::string& s) {
    std::vector<std::string> words;
    std::string word;
    auto end = [&] {
        if (word.size() >= 2) words.push_back(word);
        word.clear();
    };
    for (char c : s) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        } else {
            end();
        }
    }
    end();
    return words;
}

namespace {

std::string upperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void collectLoading(Node* node, const std::vector<std::string>& loading, std::vector<std::string>& out) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(node); label != nullptr && label->getDisplayedOpacity() > 0) {
        const std::string& s = label->getString();
        bool says = upperAscii(s).find("LOADING") != std::string::npos;
        for (const std::string& l : loading) says = says || (!l.empty() && s.find(l) != std::string::npos);
        if (says) out.push_back(s);
    }
    for (Node* child : node->getChildren()) collectLoading(child, loading, out);
}

}  // namespace

std::vector<std::string> AtlasTexts::loadingTexts() const {
    std::vector<std::string> out;
    for (const auto& tag : m_byTag) {
        const auto english = tag.second.find("ENGLISH");
        if (english == tag.second.end() || upperAscii(english->second).find("LOADING") == std::string::npos) continue;
        for (const auto& text : tag.second) out.push_back(text.second);
    }
    return out;
}

std::vector<std::string> atlasLoadingTexts(Node* root, const AtlasTexts& texts) {
    std::vector<std::string> out;
    if (root != nullptr) collectLoading(root, texts.loadingTexts(), out);
    return out;
}

