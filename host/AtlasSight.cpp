#include "host/AtlasSight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Layer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/base/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextShaper.h"
#include "engine/widgets/ClippingNode.h"
#include "host/AtlasChecks.h"

using namespace engine;

namespace {

// A letter's pixel that would show against what is behind it differs from
// it by more than this on some channel; a frame pixel that the text left
// as it was differs by no more than kSame.
constexpr int kStandsOut = 60;
constexpr int kSame = 12;
// A text is covered when this share of the letter pixels that would show
// does not, and at least kCoveredPixels of them.
constexpr float kCoveredShare = 0.05f;
constexpr int kCoveredPixels = 12;
// An icon that shares this many pixels with the letters sits in a letter's
// way, however long the text.
constexpr int kIconPixels = 30;
constexpr float kIconShare = 0.02f;
// Letters must stand out from what is behind them by 3:1 when they are
// large and by 4.5:1 when they are small (WCAG's figures). Large is from
// 18 pt regular or 14 pt bold: 24 and 18.7 CSS pixels, which a phone shows
// as as many dp. A phone's screen is about 360x640 dp, so a dp is the
// frame's height over 640: at the atlas's 540x960, large letters are from
// 36 px regular and 28 px bold (their font size on the frame).
constexpr float kLeastContrast = 3.f;
constexpr float kLeastContrastSmall = 4.5f;
constexpr float kPhoneHeightDp = 640.f;
constexpr float kLargeRegularDp = 24.f;
constexpr float kLargeBoldDp = 56.f / 3.f;
// A text that what is drawn over it lets less than this share of through, on
// the average over its letters, lies under a veil: not there to be read, so
// not measured for contrast.
constexpr float kVeiled = 0.75f;
// A letter pixel is hidden where what is drawn over it lets less than this
// share of it through.
constexpr float kSeenThrough = 0.5f;
// A text loses letters when the pixels hidden add up to this share of the
// square of its font size on the frame.
constexpr float kHiddenLetterShare = 0.25f;

int channelDifference(const Color4B& a, const Color4B& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

float linear(unsigned char c) {
    const float s = static_cast<float>(c) / 255.f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}

float luminance(const Color3B& c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

Color3B over(const Color3B& top, float alpha, const Color3B& under) {
    auto mix = [&](unsigned char t, unsigned char u) {
        return static_cast<unsigned char>(std::lround(static_cast<float>(t) * alpha + static_cast<float>(u) * (1.f - alpha)));
    };
    return Color3B(mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b));
}

std::string hex(const Color3B& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Rounded down, so that a ratio just short of what letters need never
// reads as that figure.
std::string ratio(float r) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f:1", std::floor(static_cast<double>(r) * 10.0) / 10.0);
    return buf;
}

// The nodes in the order the renderer draws them (children below zero,
// the node, the other children), each with its box on the frame.
struct DrawnNode {
    Node* node;
    Rect box;
    AffineTransform parentToFrame;
};

void drawOrder(Node* node, const AffineTransform& parentToFrame, std::vector<DrawnNode>& out) {
    if (!node->isVisible()) return;
    const AffineTransform toFrame = node->getNodeToParentAffineTransform().concat(parentToFrame);
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawOrder(children[i], toFrame, out);
    if (node->getDisplayedOpacity() > 0)
        out.push_back({node, toFrame.apply(Rect(Vec2::ZERO, node->getContentSize())), parentToFrame});
    for (; i < children.size(); ++i) drawOrder(children[i], toFrame, out);
}

bool isAncestor(const Node* maybe, const Node* node) {
    for (const Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (n == maybe) return true;
    return false;
}

bool drawsPicture(const Node* n) {
    return dynamic_cast<const Sprite*>(n) != nullptr || dynamic_cast<const ui::Scale9Sprite*>(n) != nullptr ||
           dynamic_cast<const LayerColor*>(n) != nullptr;
}

// Whether a picture over the whole frame (a popup's dim) is drawn after the
// label: what is behind a dim is not there to be read.
bool behindDim(const std::vector<DrawnNode>& order, const Node* label, const Rect& frame,
               const Node* until = nullptr) {
    bool after = false;
    for (const DrawnNode& d : order) {
        if (d.node == label) {
            after = true;
            continue;
        }
        if (after && d.node == until) return false;
        if (!after || !drawsPicture(d.node) || isAncestor(d.node, label)) continue;
        if (d.box.getMinX() <= frame.getMinX() + 1.f && d.box.getMaxX() >= frame.getMaxX() - 1.f &&
            d.box.getMinY() <= frame.getMinY() + 1.f && d.box.getMaxY() >= frame.getMaxY() - 1.f)
            return true;
    }
    return false;
}

// The last thing drawn after the label over the region: what covers it.
const Node* coverOf(const std::vector<DrawnNode>& order, const Label* label, const Rect& region) {
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].node == label) at = i;
    const Node* found = nullptr;
    for (std::size_t i = at + 1; i < order.size(); ++i) {
        const Node* n = order[i].node;
        if (dynamic_cast<const Label*>(n) != nullptr || isAncestor(n, label)) continue;
        if (order[i].box.size.width > 0.f && order[i].box.intersectsRect(region)) found = n;
    }
    return found;
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() + 1.f && outer.getMaxX() >= inner.getMaxX() - 1.f &&
           outer.getMinY() <= inner.getMinY() + 1.f && outer.getMaxY() >= inner.getMaxY() - 1.f;
}

// Whether a veil lies over the whole label: a picture drawn after it, not
// holding it, that lets less than kSeenThrough but something of what is
// under it show through (a tutorial's band, a dim over part of a popup).
// What lies under a veil is not there to be read, as what lies under a dim
// is; an opaque picture over a text hides it, and a faint shade over it
// leaves it to be read.
// The label's box on the frame is its drawn box, or where its letters are.
bool underVeil(const std::vector<DrawnNode>& order, const Node* label, const Rect* letters = nullptr) {
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].node == label) at = i;
    if (at == order.size()) return false;
    const Rect& box = letters != nullptr ? *letters : order[at].box;
    for (std::size_t i = at + 1; i < order.size(); ++i) {
        const DrawnNode& d = order[i];
        const float opacity = static_cast<float>(d.node->getDisplayedOpacity()) / 255.f;
        if (!drawsPicture(d.node) || isAncestor(d.node, label) || opacity >= 1.f || 1.f - opacity >= kSeenThrough)
            continue;
        if (contains(d.box, box)) return true;
    }
    return false;
}

// The picture alone, without what it holds, into out whose top left
// corner is (x0, y0) on the frame.
void drawAlone(const DrawnNode& d, int x0, int y0, Renderer& renderer, FrameBuffer& out) {
    std::vector<Node*> held;
    for (Node* child : d.node->getChildren())
        if (child->isVisible()) {
            child->setVisible(false);
            held.push_back(child);
        }
    AffineTransform shift;
    shift.tx = static_cast<float>(-x0);
    shift.ty = static_cast<float>(-y0);
    renderer.render(d.node, d.parentToFrame.concat(shift), out);
    for (Node* child : held) child->setVisible(true);
}

// The letters that the pictures and panels drawn after the text hide:
// where what lies over them, all together, lets less than kSeenThrough of
// them through. What holds the text (its button, its plate) is drawn
// before it and hides nothing; a clear part of a picture lets everything
// through. Returns the letter pixels hidden, with the picture that lies
// the thickest over the letters.
int hiddenLetters(const std::vector<DrawnNode>& order, const Label* label, const Rect& visible,
                  const FrameBuffer& letters, int x0, int y0, Renderer& renderer, const Node*& worst,
                  float& meanThrough) {
    worst = nullptr;
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].node == label) at = i;
    const int w = letters.width(), h = letters.height();
    std::vector<float> through(static_cast<std::size_t>(w * h), 1.f);
    long most = 0;
    for (std::size_t i = at + 1; i < order.size(); ++i) {
        const DrawnNode& d = order[i];
        if (!drawsPicture(d.node) || isAncestor(d.node, label) || !d.box.intersectsRect(visible)) continue;
        FrameBuffer picture(w, h);
        drawAlone(d, x0, y0, renderer, picture);
        long over = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char a = picture.pixel(x, y).a;
                if (a == 0) continue;
                through[static_cast<std::size_t>(y * w + x)] *= 1.f - static_cast<float>(a) / 255.f;
                if (letters.pixel(x, y).a >= 128) over += a;
            }
        if (over > most) {
            most = over;
            worst = d.node;
        }
    }
    int hidden = 0;
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (letters.pixel(x, y).a < 128) continue;
            const float t = through[static_cast<std::size_t>(y * w + x)];
            if (t < kSeenThrough) ++hidden;
            sum += t;
            ++count;
        }
    meanThrough = count > 0 ? static_cast<float>(sum / count) : 1.f;
    return hidden;
}

int letterPixelsOf(const FrameBuffer& letters) {
    int n = 0;
    for (int y = 0; y < letters.height(); ++y)
        for (int x = 0; x < letters.width(); ++x) n += letters.pixel(x, y).a >= 128;
    return n;
}

// How much of each pixel of the region (w x h from (x0, y0) on the frame)
// the pictures drawn after order[from] and before order[to] let through,
// but for what holds the text.
std::vector<float> seenThrough(const std::vector<DrawnNode>& order, std::size_t from, std::size_t to,
                               const Label* label, const Rect& visible, int x0, int y0, int w, int h,
                               Renderer& renderer) {
    std::vector<float> through(static_cast<std::size_t>(w * h), 1.f);
    for (std::size_t i = from + 1; i < to && i < order.size(); ++i) {
        const DrawnNode& d = order[i];
        if (!drawsPicture(d.node) || isAncestor(d.node, label) || isAncestor(order[from].node, d.node) ||
            !d.box.intersectsRect(visible))
            continue;
        FrameBuffer picture(w, h);
        drawAlone(d, x0, y0, renderer, picture);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char a = picture.pixel(x, y).a;
                if (a != 0) through[static_cast<std::size_t>(y * w + x)] *= 1.f - static_cast<float>(a) / 255.f;
            }
    }
    return through;
}

// A picture that shares letter pixels with the text but is not what the
// text sits on (a picture holding all of it): an icon in its caption,
// whichever is drawn on top. Returns the picture and how many pixels.
const Node* iconInText(const std::vector<DrawnNode>& order, const Label* label, const Rect& visible,
                       const Rect& frame, const FrameBuffer& letters, int x0, int y0, Renderer& renderer,
                       int& shared) {
    shared = 0;
    const Node* worst = nullptr;
    const float most = 2.5f * visible.size.height;
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].node == label) at = i;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DrawnNode& d = order[i];
        const Node* n = d.node;
        if (dynamic_cast<const Sprite*>(n) == nullptr && dynamic_cast<const ui::Scale9Sprite*>(n) == nullptr) continue;
        if (isAncestor(n, label) || !d.box.intersectsRect(visible) || contains(d.box, visible)) continue;
        // An icon is about the size of the text it stands in.
        if (d.box.size.width > most || d.box.size.height > most) continue;
        // A picture behind the dim the text's popup lays over its screen is
        // not beside the text.
        if (behindDim(order, n, frame, label)) continue;
        FrameBuffer picture(letters.width(), letters.height());
        drawAlone(d, x0, y0, renderer, picture);
        // A picture drawn before the text may lie under a veil drawn between
        // them (a level-up's bands over the board): what the veil hides
        // there is not beside the text.
        const std::vector<float> through = i < at ? seenThrough(order, i, at, label, visible, x0, y0,
                                                                letters.width(), letters.height(), renderer)
                                                  : std::vector<float>();
        int both = 0;
        for (int y = 0; y < letters.height(); ++y)
            for (int x = 0; x < letters.width(); ++x)
                if (letters.pixel(x, y).a >= 128 && picture.pixel(x, y).a >= 128 &&
                    (through.empty() || through[static_cast<std::size_t>(y * letters.width() + x)] >= kSeenThrough))
                    ++both;
        if (both > shared) {
            shared = both;
            worst = n;
        }
    }
    return worst;
}

// Part of the shutter that closes over the whole board between two words
// on purpose.
bool inShutter(const Node* n) {
    for (; n != nullptr; n = n->getParent())
        if (atlasClassName(n) == "ShutterAnimation") return true;
    return false;
}

// The points of the pictures under a clipping node that its clip lets show,
// on a grid over each picture (8 x 8), as frame points.
void shownThroughClip(const Node* node, const AffineTransform& designToFrame, std::vector<Vec2>& out) {
    if (!node->isVisible()) return;
    if (drawsPicture(node) && node->getDisplayedOpacity() > 0) {
        const AffineTransform toWorld = node->getNodeToWorldAffineTransform();
        const Size size = node->getContentSize();
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                const Vec2 world =
                    toWorld.apply(Vec2((static_cast<float>(i) + 0.5f) * size.width / 8.f,
                                       (static_cast<float>(j) + 0.5f) * size.height / 8.f));
                if (ClippingNode::isPointVisibleThroughAncestors(node, world)) out.push_back(designToFrame.apply(world));
            }
    }
    for (const Node* child : node->getChildren()) shownThroughClip(child, designToFrame, out);
}

// Hides every text of the tree while it lives, so that what is behind them
// can be drawn.
class TextsHidden {
public:
    explicit TextsHidden(Node* root) { hide(root); }
    ~TextsHidden() {
        for (Node* n : m_hidden) n->setVisible(true);
    }
    TextsHidden(const TextsHidden&) = delete;
    TextsHidden& operator=(const TextsHidden&) = delete;

private:
    void hide(Node* node) {
        if (!node->isVisible()) return;
        if (dynamic_cast<Label*>(node) != nullptr) {
            node->setVisible(false);
            m_hidden.push_back(node);
        }
        for (Node* child : node->getChildren()) hide(child);
    }
    std::vector<Node*> m_hidden;
};

// What is behind the letters: the middle colour, by luminance, of the
// pixels under them.
Color3B under(const FrameBuffer& bare, const FrameBuffer& letters, int x0, int y0);

}  // namespace

bool atlasIsBoardTile(const Node* n) {
    return dynamic_cast<const Sprite*>(n) != nullptr && n->getName().find("Tile") != std::string::npos;
}

float atlasContrast(const Color3B& a, const Color3B& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace {

Color3B under(const FrameBuffer& bare, const FrameBuffer& letters, int x0, int y0) {
    std::vector<std::pair<float, Color3B>> behind;
    for (int y = 0; y < letters.height(); ++y)
        for (int x = 0; x < letters.width(); ++x) {
            if (letters.pixel(x, y).a < 128) continue;
            const Color4B b = bare.pixel(x + x0, y + y0);
            behind.emplace_back(luminance(Color3B(b.r, b.g, b.b)), Color3B(b.r, b.g, b.b));
        }
    if (behind.empty()) return Color3B();
    std::nth_element(behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2), behind.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return behind[behind.size() / 2].second;
}

}  // namespace

std::vector<const Label*> atlasTextsUnderDim(Node* scene, const AffineTransform& designToFrame, float frameWidth,
                                             float frameHeight) {
    std::vector<const Label*> out;
    if (scene == nullptr) return out;
    std::vector<DrawnNode> order;
    drawOrder(scene, designToFrame, order);
    const Rect frame(0.f, 0.f, frameWidth, frameHeight);
    for (const DrawnNode& d : order)
        if (auto* label = dynamic_cast<const Label*>(d.node);
            label != nullptr && (behindDim(order, label, frame) || underVeil(order, label)))
            out.push_back(label);
    return out;
}

std::vector<AtlasProblem> checkWhatIsSeen(const std::vector<AtlasSeenText>& texts, Node* scene,
                                          const AffineTransform& designToFrame, const FrameBuffer& shown,
                                          Renderer& renderer, const std::string& language) {
    std::vector<AtlasProblem> problems;
    if (texts.empty() || scene == nullptr) return problems;
    FrameBuffer bare(shown.width(), shown.height());
    {
        TextsHidden hidden(scene);
        renderer.render(scene, designToFrame, bare);
    }
    std::vector<DrawnNode> order;
    drawOrder(scene, designToFrame, order);
    const Rect frame(0.f, 0.f, static_cast<float>(shown.width()), static_cast<float>(shown.height()));
    const Color4B background = renderer.getBackground();
    renderer.setBackground(Color4B(0, 0, 0, 0));
    for (const AtlasSeenText& text : texts) {
        Label* label = text.label;
        if (behindDim(order, label, frame) || underVeil(order, label, &text.visible)) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(text.visible.getMinX())));
        const int y0 = std::max(0, static_cast<int>(std::floor(text.visible.getMinY())));
        const int x1 = std::min(shown.width(), static_cast<int>(std::ceil(text.visible.getMaxX())));
        const int y1 = std::min(shown.height(), static_cast<int>(std::ceil(text.visible.getMaxY())));
        if (x1 - x0 < 2 || y1 - y0 < 2) continue;
        FrameBuffer alone(x1 - x0, y1 - y0);
        AffineTransform shift;
        shift.tx = static_cast<float>(-x0);
        shift.ty = static_cast<float>(-y0);
        renderer.render(label, text.parentToFrame.concat(shift), alone);

        int wouldShow = 0, covered = 0;
        float cx0 = 1e9f, cy0 = 1e9f, cx1 = -1e9f, cy1 = -1e9f;
        std::vector<std::pair<float, Color3B>> behind;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Color4B letter = alone.pixel(x - x0, y - y0);
                if (letter.a < 128) continue;
                const Color4B b = bare.pixel(x, y);
                const Color3B under(b.r, b.g, b.b);
                behind.emplace_back(luminance(under), under);
                if (letter.a < 160 || channelDifference(letter, b) <= kStandsOut) continue;
                ++wouldShow;
                if (channelDifference(shown.pixel(x, y), b) <= kSame) {
                    ++covered;
                    cx0 = std::min(cx0, static_cast<float>(x));
                    cy0 = std::min(cy0, static_cast<float>(y));
                    cx1 = std::max(cx1, static_cast<float>(x + 1));
                    cy1 = std::max(cy1, static_cast<float>(y + 1));
                }
            }
        }
        const std::string name = atlasNodeName(label);
        // The letters' font size on the frame.
        const AffineTransform toFrame = label->getNodeToParentAffineTransform().concat(text.parentToFrame);
        const float letterSize = label->getRenderingFontSize() * std::sqrt(toFrame.c * toFrame.c + toFrame.d * toFrame.d);
        std::string s = label->getString();
        std::replace(s.begin(), s.end(), '\n', ' ');
        const Color4B tc = label->getTextColor();
        const Color3B dc = label->getDisplayedColor();
        const Color3B fill(static_cast<unsigned char>(tc.r * dc.r / 255), static_cast<unsigned char>(tc.g * dc.g / 255),
                           static_cast<unsigned char>(tc.b * dc.b / 255));
        // Letters over a part of a picture in their own colour (an icon
        // drawn into a button's picture) are lost there.
        int letterPixels = 0, lost = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                const Color4B letter = alone.pixel(x, y);
                if (letter.a < 128) continue;
                ++letterPixels;
                const Color4B b = bare.pixel(x + x0, y + y0);
                if (letter.a >= 160 && atlasContrast(fill, Color3B(b.r, b.g, b.b)) < 1.5f) ++lost;
            }
        // How much of the letters what is drawn over them lets through: a
        // tutorial's veil over a board leaves them unread on purpose.
        float veiled = 1.f;
        {
            // The letters alone, without what the label holds (an underline
            // drawn over it is its own).
            FrameBuffer lettersOnly(x1 - x0, y1 - y0);
            const FrameBuffer* own = &alone;
            if (!label->getChildren().empty()) {
                drawAlone({label, text.visible, text.parentToFrame}, x0, y0, renderer, lettersOnly);
                own = &lettersOnly;
            }
            const Node* hider = nullptr;
            const int hidden = hiddenLetters(order, label, text.visible, *own, x0, y0, renderer, hider, veiled);
            // A quarter of a letter's square hidden takes a stroke or a sign
            // away, which a player misses.
            if (hidden >= kCoveredPixels && static_cast<float>(hidden) >= kHiddenLetterShare * letterSize * letterSize) {
                char share[64];
                std::snprintf(share, sizeof share, "%d px (%.0f%%)", hidden,
                              100.0 * hidden / std::max(1, letterPixelsOf(*own)));
                problems.push_back({"hidden", "", language, name, s,
                                    std::string(share) + " of its letters lie under " +
                                        (hider != nullptr ? atlasNodeName(hider) : std::string("what is drawn after it")) +
                                        ", drawn over them"});
            }
        }
        int shared = 0;
        const Node* icon = iconInText(order, label, text.visible, frame, alone, x0, y0, renderer, shared);
        if (icon != nullptr && shared >= kIconPixels &&
            static_cast<float>(shared) >= kIconShare * static_cast<float>(letterPixels)) {
            char share[32];
            std::snprintf(share, sizeof share, "%.0f%%", 100.0 * shared / std::max(1, letterPixels));
            problems.push_back({"cover", "", language, name, s,
                                std::string(share) + " of its letters share their pixels with " + atlasNodeName(icon)});
        } else if (!label->isOutlineEnabled() && lost >= kCoveredPixels &&
                   static_cast<float>(lost) >= kCoveredShare * static_cast<float>(letterPixels) &&
                   atlasContrast(fill, under(bare, alone, x0, y0)) >= kLeastContrast) {
            char share[32];
            std::snprintf(share, sizeof share, "%.0f%%", 100.0 * lost / std::max(1, letterPixels));
            problems.push_back({"cover", "", language, name, s,
                                std::string(share) + " of its letters lie on a picture of their own colour"});
        } else if (covered >= kCoveredPixels &&
                   static_cast<float>(covered) >= kCoveredShare * static_cast<float>(wouldShow)) {
            const Rect region(cx0, cy0, cx1 - cx0, cy1 - cy0);
            const Node* cover = coverOf(order, label, region);
            char share[32];
            std::snprintf(share, sizeof share, "%.0f%%", 100.0 * covered / std::max(1, wouldShow));
            problems.push_back({"cover", "", language, name, s,
                                std::string(share) + " of its letters are under " +
                                    (cover != nullptr ? atlasNodeName(cover) : std::string("something drawn after it"))});
        }
        if (behind.empty() || veiled < kVeiled) continue;
        std::nth_element(behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2), behind.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const Color3B under = behind[behind.size() / 2].second;
        const float alpha = static_cast<float>(tc.a) / 255.f * static_cast<float>(label->getDisplayedOpacity()) / 255.f;
        // The letters as the player sees them: their fill where it is drawn
        // whole, after whatever lies over them (a dim, a fade).
        std::vector<std::pair<float, Color3B>> seenFill;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                const Color4B letter = alone.pixel(x, y);
                if (letter.a < 250 || channelDifference(letter, Color4B(fill.r, fill.g, fill.b, 255)) > 24) continue;
                const Color4B a = shown.pixel(x + x0, y + y0);
                seenFill.emplace_back(luminance(Color3B(a.r, a.g, a.b)), Color3B(a.r, a.g, a.b));
            }
        Color3B letters = over(fill, alpha, under);
        if (!seenFill.empty()) {
            std::nth_element(seenFill.begin(), seenFill.begin() + static_cast<std::ptrdiff_t>(seenFill.size() / 2),
                             seenFill.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            letters = seenFill[seenFill.size() / 2].second;
        }
        // Letters drawn darker than their fill lie under a dim or a fade
        // that darkens what is behind them too: not there to be read.
        if (luminance(letters) + 0.05f < 0.6f * (luminance(over(fill, alpha, under)) + 0.05f)) continue;
        // The fill is what a reader reads: an edge drawn round the letters
        // is a line a pixel or two wide at their rim, and a dark one on a
        // light ground leaves the fill no easier to read off it.
        const float best = atlasContrast(letters, under);
        const float dp = letterSize * kPhoneHeightDp / frame.size.height;
        const bool large = dp >= (drawnBold(labelTextStyle(*label).font) ? kLargeBoldDp : kLargeRegularDp) - 0.05f;
        const float least = large ? kLeastContrast : kLeastContrastSmall;
        if (best < least) {
            char size[32];
            std::snprintf(size, sizeof size, "%.0f px", static_cast<double>(letterSize));
            problems.push_back({"contrast", "", language, name, s,
                                "text " + hex(letters) + " on " + hex(under) + ": " + ratio(best) + ", less than " +
                                    (large ? "3:1" : "4.5:1 for its small letters (" + std::string(size) + ")")});
        }
    }
    renderer.setBackground(background);
    return problems;
}

std::vector<AtlasProblem> checkBoardPieces(Node* scene, const AffineTransform& designToFrame, float frameWidth,
                                           float frameHeight, const std::string& language) {
    std::vector<AtlasProblem> problems;
    std::vector<DrawnNode> order;
    drawOrder(scene, designToFrame, order);
    const Rect frame(0.f, 0.f, frameWidth, frameHeight);
    // A tile is covered when a picture drawn after it, not its own and not a
    // veil over the whole frame, lies over this share of it.
    constexpr float kTileCovered = 0.08f;
    // What a tile holds (the unit placed on it, the glow under the unit)
    // stands in its middle: this share of the tile's size off it looks
    // fallen out of its slot.
    constexpr float kOffMiddle = 0.03f;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DrawnNode& tile = order[i];
        if (!atlasIsBoardTile(tile.node) || tile.box.size.width <= 1.f || tile.box.size.height <= 1.f) continue;
        const AffineTransform tileToFrame = tile.node->getNodeToParentAffineTransform().concat(tile.parentToFrame);
        for (const Node* held : tile.node->getChildren()) {
            if (!held->isVisible() || held->getDisplayedOpacity() == 0) continue;
            const bool letter = dynamic_cast<const Label*>(held) != nullptr;
            const Rect box = tileToFrame.apply(held->getBoundingBox());
            // A picture wider than the tile is its setting (a diamond
            // behind it), not something it holds.
            if (!letter && (dynamic_cast<const Sprite*>(held) == nullptr || box.size.width > tile.box.size.width ||
                            box.size.height > tile.box.size.height))
                continue;
            const float dx = box.getMidX() - tile.box.getMidX();
            const float dy = box.getMidY() - tile.box.getMidY();
            if (std::fabs(dx) <= kOffMiddle * tile.box.size.width && std::fabs(dy) <= kOffMiddle * tile.box.size.height)
                continue;
            char detail[160];
            std::snprintf(detail, sizeof detail, "%s stands %.1f px %s and %.1f px %s of the tile's middle",
                          atlasNodeName(held).c_str(), static_cast<double>(std::fabs(dx)), dx < 0.f ? "left" : "right",
                          static_cast<double>(std::fabs(dy)), dy < 0.f ? "above" : "below");
            problems.push_back({"off-middle", "", language, atlasNodeName(tile.node), "", detail});
            break;
        }
        if (behindDim(order, tile.node, frame)) continue;
        const float area = tile.box.size.width * tile.box.size.height;
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const DrawnNode& over = order[j];
            if (!drawsPicture(over.node) || isAncestor(tile.node, over.node) || atlasIsBoardTile(over.node) ||
                inShutter(over.node))
                continue;
            if (contains(over.box, frame)) continue;
            const Rect& a = tile.box;
            const Rect& b = over.box;
            const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
            const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
            if (w <= 0.f || h <= 0.f || w * h < kTileCovered * area) continue;
            char detail[160];
            std::snprintf(detail, sizeof detail, "%s drawn over %.0f%% of the tile",
                          atlasNodeName(over.node).c_str(), static_cast<double>(100.f * w * h / area));
            problems.push_back({"covered-tile", "", language, atlasNodeName(tile.node), "", detail});
            break;
        }
    }
    // What a clipping node lets show, against the panel it stands on: the
    // smallest solid picture drawn before it, on one of its ancestors, that
    // holds the middle of what shows.
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* clip = dynamic_cast<ClippingNode*>(order[i].node);
        if (clip == nullptr) continue;
        std::vector<Vec2> shown;
        for (const Node* child : clip->getChildren()) shownThroughClip(child, designToFrame, shown);
        // Only what lands on the frame is drawn.
        shown.erase(std::remove_if(shown.begin(), shown.end(), [&](const Vec2& p) { return !frame.containsPoint(p); }),
                    shown.end());
        if (shown.empty()) continue;
        Rect seen(shown.front(), Size::ZERO);
        for (const Vec2& p : shown) seen = seen.unionWithRect(Rect(p, Size::ZERO));
        const Vec2 middle(seen.getMidX(), seen.getMidY());
        const DrawnNode* panel = nullptr;
        for (std::size_t j = 0; j < i; ++j) {
            const DrawnNode& d = order[j];
            if (!drawsPicture(d.node) || d.node->getDisplayedOpacity() < 128 || contains(d.box, frame) ||
                !d.box.containsPoint(middle))
                continue;
            if (d.node->getParent() == nullptr || !isAncestor(d.node->getParent(), clip)) continue;
            if (panel == nullptr ||
                d.box.size.width * d.box.size.height < panel->box.size.width * panel->box.size.height)
                panel = &d;
        }
        if (panel == nullptr || contains(panel->box, seen)) continue;
        char detail[200];
        std::snprintf(detail, sizeof detail, "shows from (%.0f, %.0f) to (%.0f, %.0f), past %s",
                      static_cast<double>(seen.getMinX()), static_cast<double>(seen.getMinY()),
                      static_cast<double>(seen.getMaxX()), static_cast<double>(seen.getMaxY()),
                      atlasNodeName(panel->node).c_str());
        problems.push_back({"spill", "", language, atlasNodeName(clip), "", detail});
    }
    return problems;
}
