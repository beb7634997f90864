#include "engine/render/Renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"
#include "engine/base/Node.h"
#include "engine/base/Transition.h"
#include "engine/platform/Device.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ScissorState.h"
#include "engine/widgets/SkeletonAnimation.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

AffineTransform makeTransform(float a, float b, float c, float d, float tx, float ty) {
    AffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
}

float unit(uint8_t v) { return static_cast<float>(v) / 255.f; }

void setColor(cairo_t* cr, const Color3B& c, float alpha) {
    cairo_set_source_rgba(cr, unit(c.r), unit(c.g), unit(c.b), std::clamp(alpha, 0.f, 1.f));
}

void setColor(cairo_t* cr, const Color4F& c, float alpha) {
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
                          std::clamp(alpha, 0.f, 1.f));
}

Color3B multiply(const Color3B& a, const Color3B& b) {
    return Color3B(static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                   static_cast<uint8_t>(a.b * b.b / 255));
}

// Fills the current path with a linear gradient between two points.
void fillGradient(cairo_t* cr, const Vec2& from, const Color3B& a, float alphaA, const Vec2& to, const Color3B& b,
                  float alphaB) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(gradient, 0, unit(a.r), unit(a.g), unit(a.b), alphaA);
    cairo_pattern_add_color_stop_rgba(gradient, 1, unit(b.r), unit(b.g), unit(b.b), alphaB);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Fills the current path with the current source at an opacity.
void fillWithAlpha(cairo_t* cr, float alpha) {
    if (alpha >= 1.f) {
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The node's own opacity as drawn (0..1).
float drawnAlpha(const Node* node) { return unit(node->getDisplayedOpacity()); }

// Where a sprite's picture lies in its box: a trimmed frame sits off the
// centre by its offset.
Rect spriteDest(const Sprite* sprite) {
    const Rect& rect = sprite->getTextureRect();
    const Size content = sprite->getContentSize();
    const Vec2 offset = sprite->getOffsetPosition();
    return Rect((content.width - rect.size.width) * 0.5f + offset.x,
                (content.height - rect.size.height) * 0.5f + offset.y, rect.size.width, rect.size.height);
}

// The node's transform to the device when it shows: visible, and not
// flattened by a scale of 0.
bool shownAt(Node* node, const AffineTransform& parentToDevice, AffineTransform& toDevice) {
    if (!node->isVisible()) return false;
    toDevice = node->getNodeToParentAffineTransform().concat(parentToDevice);
    const float det = toDevice.a * toDevice.d - toDevice.b * toDevice.c;
    return std::fabs(det) > 1e-12f;
}

// A nine-slice sprite's slices to the device, mirrored as it is flipped.
AffineTransform scale9Transform(const ui::Scale9Sprite* sprite, const AffineTransform& toDevice) {
    if (!sprite->isFlippedX() && !sprite->isFlippedY()) return toDevice;
    const Size s = sprite->getContentSize();
    return makeTransform(sprite->isFlippedX() ? -1.f : 1.f, 0.f, 0.f, sprite->isFlippedY() ? -1.f : 1.f,
                         sprite->isFlippedX() ? s.width : 0.f, sprite->isFlippedY() ? s.height : 0.f)
        .concat(toDevice);
}

// Where a nine-slice's slice is drawn. Each slice lands on whole pixels by
// its own position and size, so a slice's rounded end can fall a pixel short
// of its neighbour's rounded start and what lies under the sprite shows
// through as a hairline across it. A slice with a neighbour right of it or
// above it reaches one frame pixel further, under that neighbour, which is
// drawn after it.
Rect seamlessSliceDest(const ui::Scale9Sprite::Slice& slice, const Size& content, const AffineTransform& toDevice) {
    Rect dest = slice.dest;
    constexpr float kSlack = 1e-3f;
    const float acrossPixel = std::hypot(toDevice.a, toDevice.b);
    const float upPixel = std::hypot(toDevice.c, toDevice.d);
    if (dest.getMaxX() < content.width - kSlack && acrossPixel > 0.f) dest.size.width += 1.f / acrossPixel;
    if (dest.getMaxY() < content.height - kSlack && upPixel > 0.f) dest.size.height += 1.f / upPixel;
    return dest;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    Director::clearScreenPreparer(this);
    for (cairo_surface_t* s : m_scratch)
        if (s) cairo_surface_destroy(s);
}

void Renderer::clearCaches() {
    m_pictures.clear();
    TextShaper::getInstance().clear();
}

AffineTransform Renderer::designToFrame(const GLView& view) {
    const Vec2 o = view.designPointToFrame(Vec2(0.f, 0.f));
    const Vec2 x = view.designPointToFrame(Vec2(1.f, 0.f));
    const Vec2 y = view.designPointToFrame(Vec2(0.f, 1.f));
    return makeTransform(x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y);
}

void Renderer::render(Node* root, const GLView& view, FrameBuffer& frame) {
    render(root, designToFrame(view), frame);
}

bool Renderer::renderRunningScene(FrameBuffer& frame) {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) return false;
    const Size size = view->getFrameSize();
    frame.resize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
    Scene* scene = director->getRunningScene();
    render(scene, *view, frame);
    // Neither a transition nor a screen about to be switched away from is
    // what a capture asks for.
    if (Device::pendingCaptureCount() > 0 && dynamic_cast<TransitionScene*>(scene) == nullptr &&
        director->getNextScene() == nullptr) {
        // The frame kept last is drawn over when no reader still holds it:
        // a capture waiting for its reader otherwise makes a new copy each
        // frame, the old one still held while the new one is made.
        std::shared_ptr<FrameBuffer> copy = std::move(m_frameForCapture);
        if (!copy || copy.use_count() != 1 || copy->width() != frame.width() || copy->height() != frame.height())
            copy = std::make_shared<FrameBuffer>(frame.width(), frame.height());
        cairo_t* cr = cairo_create(copy->surface());
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, frame.surface(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(copy->surface());
        m_frameForCapture = std::move(copy);
        m_frameForCaptureNumber = Device::captureRequestCount();
    } else {
        m_frameForCapture.reset();
    }
    return true;
}

std::shared_ptr<FrameBuffer> Renderer::frameForCapture() const { return m_frameForCapture; }

void Renderer::render(Node* root, const AffineTransform& designToFrame, FrameBuffer& frame) {
    draw(root, designToFrame, frame, true);
}

void Renderer::renderOver(Node* root, const GLView& view, FrameBuffer& frame) {
    draw(root, designToFrame(view), frame, false);
}

void Renderer::draw(Node* root, const AffineTransform& designToFrame, FrameBuffer& frame, bool clear) {
    m_width = frame.width();
    m_height = frame.height();
    m_designToFrame = designToFrame;
    m_drawnNodes = 0;
    m_stencilThreshold = -1.f;
    m_visible = Rect(0.f, 0.f, static_cast<float>(m_width), static_cast<float>(m_height));
    if (clear) {
        m_pictures.beginFrame();
        ++m_wholeFrames;
    }
    // A renderer that draws frames readies the pictures of the screens
    // handed to the director after it; without one (a test that never
    // draws) nothing is decoded or resampled ahead.
    if (Director::screenPreparer() != this)
        Director::setScreenPreparer(this, [this](Node* root) { prepareToShow(root); });
    m_cr = cairo_create(frame.surface());
    if (clear) {
        cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(m_cr, unit(m_background.r), unit(m_background.g), unit(m_background.b),
                              unit(m_background.a));
        cairo_paint(m_cr);
    }
    cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
    // Nodes that clip by the scissor box set it while visited; a frame
    // starts without one.
    ScissorState::reset();
    if (root) visit(root, designToFrame);
    ScissorState::reset();
    if (clear) m_pictures.endFrame();
    cairo_destroy(m_cr);
    m_cr = nullptr;
    cairo_surface_flush(frame.surface());
}

Renderer::Kind Renderer::kindOf(const Node* node) {
    const std::type_index type(typeid(*node));
    auto found = m_kinds.find(type);
    if (found != m_kinds.end()) return found->second;
    Kind kind = Kind::PLAIN;
    if (dynamic_cast<const TransitionScene*>(node)) {
        kind = Kind::TRANSITION;
    } else if (dynamic_cast<const ClippingNode*>(node)) {
        kind = Kind::CLIPPING;
    } else if (dynamic_cast<const ProgressTimer*>(node)) {
        kind = Kind::PROGRESS;
    } else if (dynamic_cast<const ui::Scale9Sprite*>(node)) {
        kind = Kind::SCALE9;
    } else if (dynamic_cast<const ParticleSystem*>(node)) {
        kind = Kind::PARTICLES;
    } else if (dynamic_cast<const SkeletonAnimation*>(node)) {
        kind = Kind::SKELETON;
    } else if (dynamic_cast<const Label*>(node)) {
        kind = Kind::LABEL;
    } else if (dynamic_cast<const Sprite*>(node)) {
        kind = Kind::SPRITE;
    } else if (dynamic_cast<const LayerGradient*>(node)) {
        kind = Kind::LAYER_GRADIENT;
    } else if (dynamic_cast<const LayerColor*>(node)) {
        kind = Kind::LAYER_COLOR;
    } else if (dynamic_cast<const DrawNode*>(node)) {
        kind = Kind::DRAW_NODE;
    } else if (dynamic_cast<const ui::Layout*>(node)) {
        kind = Kind::LAYOUT;
    }
    m_kinds.emplace(type, kind);
    return kind;
}

void Renderer::setMatrix(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_set_matrix(m_cr, &m);
}

void Renderer::visit(Node* node, const AffineTransform& parentToDevice) {
    AffineTransform toDevice;
    if (!shownAt(node, parentToDevice, toDevice)) return;
    const Kind kind = kindOf(node);
    if (kind == Kind::TRANSITION) {
        drawTransition(static_cast<TransitionScene*>(node), toDevice);
        return;
    }
    if (kind == Kind::CLIPPING) {
        drawClipping(static_cast<ClippingNode*>(node), toDevice);
        return;
    }
    visitChildren(node, toDevice, true, kind);
}

void Renderer::visitChildren(Node* node, const AffineTransform& toDevice, bool withSelf, Kind kind) {
    node->retain();
    // A node that clips by the scissor box sets it around its children.
    const bool hadScissor = ScissorState::isEnabled();
    const Rect outerBox = ScissorState::getBox();
    node->onBeforeVisitChildren();
    bool scissored = false;
    const Rect outerVisible = m_visible;
    if (ScissorState::isEnabled() && (!hadScissor || !(ScissorState::getBox() == outerBox))) {
        const Rect box = m_designToFrame.apply(ScissorState::getBox());
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_rectangle(m_cr, box.origin.x, box.origin.y, box.size.width, box.size.height);
        cairo_clip(m_cr);
        scissored = true;
        const float x0 = std::max(m_visible.getMinX(), std::min(box.getMinX(), box.getMaxX()));
        const float y0 = std::max(m_visible.getMinY(), std::min(box.getMinY(), box.getMaxY()));
        const float x1 = std::min(m_visible.getMaxX(), std::max(box.getMinX(), box.getMaxX()));
        const float y1 = std::min(m_visible.getMaxY(), std::max(box.getMinY(), box.getMaxY()));
        m_visible = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    const std::vector<Node*> children = node->getChildren();
    for (Node* c : children) c->retain();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], toDevice);
    if (withSelf) drawSelf(node, kind, toDevice);
    for (; i < children.size(); ++i) visit(children[i], toDevice);
    for (Node* c : children) c->release();
    node->onAfterVisitChildren();
    if (scissored) cairo_restore(m_cr);
    m_visible = outerVisible;
    node->release();
}

bool Renderer::outsideVisible(Node* node, Kind kind, const AffineTransform& toDevice) {
    // A stencil is drawn for its shape, whatever shows of it.
    if (m_stencilThreshold >= 0.f) return false;
    const Size content = node->getContentSize();
    Extent extent;
    extent.add(toDevice, Rect(0.f, 0.f, content.width, content.height));
    // Up to two pixels of a picture's smoothing reach past its box; a
    // text's ink (marks above and below, an outline, a shadow) may reach
    // further, so it is kept while any part of it is near.
    float pad = 2.f;
    if (kind == Kind::SPRITE) {
        extent.add(toDevice, spriteDest(static_cast<Sprite*>(node)));
    } else if (kind == Kind::LABEL) {
        if (!extent.any) return false;
        pad = 16.f + 0.5f * std::max(extent.maxX - extent.minX, extent.maxY - extent.minY);
    }
    if (!extent.any) return false;
    return extent.maxX + pad < m_visible.getMinX() || extent.minX - pad > m_visible.getMaxX() ||
           extent.maxY + pad < m_visible.getMinY() || extent.minY - pad > m_visible.getMaxY();
}

void Renderer::drawSelf(Node* node, Kind kind, const AffineTransform& toDevice) {
    if ((kind == Kind::SPRITE || kind == Kind::LABEL || kind == Kind::SCALE9) && outsideVisible(node, kind, toDevice))
        return;
    ++m_drawnNodes;
    switch (kind) {
        case Kind::LAYER_COLOR:
            drawLayerColor(static_cast<LayerColor*>(node), toDevice);
            break;
        case Kind::LAYER_GRADIENT:
            drawLayerGradient(static_cast<LayerGradient*>(node), toDevice);
            break;
        case Kind::LAYOUT:
            drawLayout(static_cast<ui::Layout*>(node), toDevice);
            break;
        case Kind::SPRITE: {
            auto* sprite = static_cast<Sprite*>(node);
            drawSprite(sprite, toDevice, sprite->getDisplayedColor(), drawnAlpha(sprite));
            break;
        }
        case Kind::SCALE9:
            drawScale9(static_cast<ui::Scale9Sprite*>(node), toDevice);
            break;
        case Kind::LABEL:
            drawLabel(static_cast<Label*>(node), toDevice);
            break;
        case Kind::DRAW_NODE:
            drawDrawNode(static_cast<DrawNode*>(node), toDevice);
            break;
        case Kind::PROGRESS:
            drawProgress(static_cast<ProgressTimer*>(node), toDevice);
            break;
        case Kind::PARTICLES:
            drawParticles(static_cast<ParticleSystem*>(node), toDevice);
            break;
        case Kind::SKELETON:
            drawSkeleton(static_cast<SkeletonAnimation*>(node), toDevice);
            break;
        case Kind::PLAIN:
        case Kind::CLIPPING:
        case Kind::TRANSITION:
            break;
    }
}

// --- scenes in transition --------------------------------------------------------

void Renderer::drawTransition(TransitionScene* transition, const AffineTransform& toDevice) {
    Scene* in = transition->getInScene();
    Scene* out = transition->getOutScene();
    auto scene = [&](Scene* s) {
        if (!s) return;
        const float alpha = unit(s->getOpacity());
        if (alpha >= 1.f) {
            visit(s, m_designToFrame);
            return;
        }
        // A scene fading as a whole: drawn apart, then laid on with its
        // opacity, so its own overlapping pieces do not show through.
        cairo_push_group(m_cr);
        visit(s, m_designToFrame);
        cairo_pop_group_to_source(m_cr);
        cairo_paint_with_alpha(m_cr, alpha);
    };
    if (auto* fadeUp = dynamic_cast<TransitionFadeUp*>(transition)) {
        // The new scene below; the old one over it, faded through a soft
        // edge that rises up the window.
        scene(in);
        if (out) {
            const float h = Director::getInstance()->getWinSize().height;
            const float lower = fadeUp->getProgress() * (1.f + TransitionFadeUp::kEdge) - TransitionFadeUp::kEdge;
            const Vec2 clear = m_designToFrame.apply(Vec2(0.f, lower * h));
            const Vec2 opaque = m_designToFrame.apply(Vec2(0.f, (lower + TransitionFadeUp::kEdge) * h));
            cairo_push_group(m_cr);
            visit(out, m_designToFrame);
            cairo_pop_group_to_source(m_cr);
            cairo_pattern_t* edge = cairo_pattern_create_linear(clear.x, clear.y, opaque.x, opaque.y);
            cairo_pattern_set_extend(edge, CAIRO_EXTEND_PAD);
            cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0);
            cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 1);
            cairo_save(m_cr);
            cairo_identity_matrix(m_cr);
            cairo_mask(m_cr, edge);
            cairo_restore(m_cr);
            cairo_pattern_destroy(edge);
        }
    } else if (dynamic_cast<TransitionFade*>(transition)) {
        // The old scene until the middle, then the new one, under the curtain.
        scene(transition->getProgress() >= 0.5f ? in : out);
    } else if (dynamic_cast<TransitionCrossFade*>(transition)) {
        scene(in);
        scene(out);
    } else {
        scene(out);
        scene(in);
    }
    visitChildren(transition, toDevice, false, Kind::PLAIN);
}

// --- clipping ------------------------------------------------------------------------

// A clipping node changes at most the pixels its stencil covers (or, when
// inverted, those its children cover): the stencil pass, the mask and the
// children's group are made over that box alone rather than the whole frame.

void Renderer::Extent::add(const AffineTransform& t, const Rect& r) {
    if (r.size.width <= 0.f || r.size.height <= 0.f) return;
    for (const Vec2& corner : {Vec2(r.getMinX(), r.getMinY()), Vec2(r.getMaxX(), r.getMinY()),
                               Vec2(r.getMinX(), r.getMaxY()), Vec2(r.getMaxX(), r.getMaxY())}) {
        const Vec2 p = t.apply(corner);
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
        } else {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
}

bool Renderer::extentOf(Node* node, const AffineTransform& parentToDevice, bool inStencil, Extent& extent) {
    if (!node->isVisible()) return true;
    const AffineTransform toDevice = node->getNodeToParentAffineTransform().concat(parentToDevice);
    const float det = toDevice.a * toDevice.d - toDevice.b * toDevice.c;
    if (!(std::fabs(det) > 1e-12f)) return true;
    const Size content = node->getContentSize();
    const Rect own(0.f, 0.f, content.width, content.height);
    switch (kindOf(node)) {
        case Kind::PLAIN:
        case Kind::CLIPPING:
            break;
        case Kind::LABEL:
            if (!inStencil) return false;
            break;
        case Kind::DRAW_NODE:
        case Kind::PARTICLES:
        case Kind::SKELETON:
        case Kind::TRANSITION:
            return false;
        case Kind::SPRITE: {
            auto* sprite = static_cast<Sprite*>(node);
            const Rect& rect = sprite->getTextureRect();
            const Vec2 offset = sprite->getOffsetPosition();
            extent.add(toDevice, own);
            extent.add(toDevice, Rect((content.width - rect.size.width) * 0.5f + offset.x,
                                      (content.height - rect.size.height) * 0.5f + offset.y, rect.size.width,
                                      rect.size.height));
            break;
        }
        case Kind::PROGRESS:
            if (Sprite* sprite = static_cast<ProgressTimer*>(node)->getSprite()) {
                const Size s = sprite->getContentSize();
                extent.add(toDevice, Rect(0.f, 0.f, s.width, s.height));
            }
            extent.add(toDevice, own);
            break;
        case Kind::LAYER_COLOR:
        case Kind::LAYER_GRADIENT:
        case Kind::LAYOUT:
        case Kind::SCALE9:
            extent.add(toDevice, own);
            break;
    }
    for (Node* child : node->getChildren()) {
        if (!extentOf(child, toDevice, inStencil, extent)) return false;
    }
    return true;
}

Renderer::PixelBox Renderer::clipBox(ClippingNode* clip, const AffineTransform& toDevice) {
    PixelBox box{0, 0, m_width, m_height};
    auto narrow = [&box](const Extent& e) {
        if (!e.any) {
            box = PixelBox{};
            return;
        }
        // A pixel of margin for the soft edges of filtered pictures.
        box.x0 = std::max(box.x0, static_cast<int>(std::floor(e.minX)) - 1);
        box.y0 = std::max(box.y0, static_cast<int>(std::floor(e.minY)) - 1);
        box.x1 = std::min(box.x1, static_cast<int>(std::ceil(e.maxX)) + 1);
        box.y1 = std::min(box.y1, static_cast<int>(std::ceil(e.maxY)) + 1);
    };
    Extent children;
    bool bounded = true;
    for (Node* child : clip->getChildren()) {
        if (!extentOf(child, toDevice, false, children)) {
            bounded = false;
            break;
        }
    }
    if (bounded) narrow(children);
    if (!clip->isInverted() && !box.empty()) {
        Node* stencil = clip->getStencil();
        AffineTransform parentToDevice = toDevice;
        if (stencil->getParent())
            parentToDevice = stencil->getParent()->getNodeToWorldAffineTransform().concat(m_designToFrame);
        Extent covered;
        if (extentOf(stencil, parentToDevice, true, covered)) narrow(covered);
    }
    return box;
}

cairo_surface_t* Renderer::stencilMask(ClippingNode* clip, const AffineTransform& toDevice, const PixelBox& box) {
    // Two frame-sized surfaces per nesting depth: the stencil as drawn and
    // the mask made of it; only the box's pixels are used.
    const std::size_t base = m_scratchDepth * 2;
    if (m_scratch.size() < base + 2) m_scratch.resize(base + 2, nullptr);
    for (std::size_t k = base; k < base + 2; ++k) {
        cairo_surface_t*& s = m_scratch[k];
        const cairo_format_t format = k == base ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8;
        if (s && (cairo_image_surface_get_width(s) != m_width || cairo_image_surface_get_height(s) != m_height)) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
        if (!s) s = cairo_image_surface_create(format, m_width, m_height);
    }
    cairo_surface_t* drawn = m_scratch[base];
    cairo_surface_t* mask = m_scratch[base + 1];

    Node* stencil = clip->getStencil();
    {
        cairo_t* saved = m_cr;
        const float savedThreshold = m_stencilThreshold;
        m_cr = cairo_create(drawn);
        cairo_rectangle(m_cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        cairo_clip(m_cr);
        cairo_set_operator(m_cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(m_cr);
        cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
        m_stencilThreshold = clip->getAlphaThreshold();
        ++m_scratchDepth;
        // A stencil of its own is laid out in the clipping node's space; one
        // that sits elsewhere in the tree keeps its place there.
        AffineTransform parentToDevice = toDevice;
        if (stencil->getParent()) parentToDevice = stencil->getParent()->getNodeToWorldAffineTransform().concat(m_designToFrame);
        visit(stencil, parentToDevice);
        --m_scratchDepth;
        m_stencilThreshold = savedThreshold;
        cairo_destroy(m_cr);
        m_cr = saved;
    }
    cairo_surface_flush(drawn);
    cairo_surface_flush(mask);
    const float threshold = clip->getAlphaThreshold();
    const bool useThreshold = threshold < 1.f;
    const unsigned limit = static_cast<unsigned>(std::clamp(threshold, 0.f, 1.f) * 255.f);
    const bool inverted = clip->isInverted();
    const unsigned char* src = cairo_image_surface_get_data(drawn);
    unsigned char* dst = cairo_image_surface_get_data(mask);
    const int srcStride = cairo_image_surface_get_stride(drawn);
    const int dstStride = cairo_image_surface_get_stride(mask);
    for (int y = box.y0; y < box.y1; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * srcStride);
        unsigned char* o = dst + static_cast<std::size_t>(y) * dstStride;
        for (int x = box.x0; x < box.x1; ++x) {
            unsigned a = in[x] >> 24;
            if (useThreshold) a = a > limit ? 255u : 0u;
            o[x] = static_cast<unsigned char>(inverted ? 255u - a : a);
        }
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

void Renderer::drawClipping(ClippingNode* clip, const AffineTransform& toDevice) {
    Node* stencil = clip->getStencil();
    if (!stencil) {
        // Nothing to clip with: the children show whole.
        visitChildren(clip, toDevice, true, Kind::CLIPPING);
        return;
    }
    if (!clip->hasContent()) return;
    const PixelBox box = clipBox(clip, toDevice);
    if (box.empty()) return;
    cairo_surface_t* mask = stencilMask(clip, toDevice, box);
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_rectangle(m_cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    cairo_clip(m_cr);
    ++m_scratchDepth;  // the children's own clips use the next surfaces
    cairo_push_group(m_cr);
    const Rect outerVisible = m_visible;
    {
        const float x0 = std::max(m_visible.getMinX(), static_cast<float>(box.x0));
        const float y0 = std::max(m_visible.getMinY(), static_cast<float>(box.y0));
        const float x1 = std::min(m_visible.getMaxX(), static_cast<float>(box.x1));
        const float y1 = std::min(m_visible.getMaxY(), static_cast<float>(box.y1));
        m_visible = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    visitChildren(clip, toDevice, true, Kind::CLIPPING);
    m_visible = outerVisible;
    cairo_pattern_t* children = cairo_pop_group(m_cr);
    --m_scratchDepth;
    cairo_identity_matrix(m_cr);
    cairo_set_source(m_cr, children);
    cairo_mask_surface(m_cr, mask, 0, 0);
    cairo_restore(m_cr);
    cairo_pattern_destroy(children);
}

bool Renderer::stencilFill(float alpha) {
    if (m_stencilThreshold < 0.f) return false;
    // Without an alpha test every drawn shape counts; with one, only those
    // drawn more opaque than the threshold.
    const bool counts = m_stencilThreshold >= 1.f || alpha > m_stencilThreshold;
    if (counts) {
        cairo_set_source_rgba(m_cr, 1, 1, 1, 1);
        cairo_fill(m_cr);
    } else {
        cairo_new_path(m_cr);
    }
    return true;
}

// --- layers ----------------------------------------------------------------------------

void Renderer::drawLayerColor(LayerColor* layer, const AffineTransform& toDevice) {
    const Size s = layer->getContentSize();
    if (s.width <= 0.f || s.height <= 0.f) return;
    const Color4B c = layer->getDisplayedColor4B();
    setMatrix(toDevice);
    cairo_rectangle(m_cr, 0, 0, s.width, s.height);
    if (stencilFill(unit(c.a))) return;
    setColor(m_cr, Color3B(c.r, c.g, c.b), unit(c.a));
    cairo_fill(m_cr);
}

void Renderer::drawLayerGradient(LayerGradient* layer, const AffineTransform& toDevice) {
    const Size s = layer->getContentSize();
    if (s.width <= 0.f || s.height <= 0.f) return;
    const float opacity = drawnAlpha(layer);
    setMatrix(toDevice);
    cairo_rectangle(m_cr, 0, 0, s.width, s.height);
    const float startAlpha = unit(layer->getStartOpacity()) * opacity;
    const float endAlpha = unit(layer->getEndOpacity()) * opacity;
    if (stencilFill(std::max(startAlpha, endAlpha))) return;
    // From the corner farthest back along the direction to the one farthest
    // along it, through the middle.
    const Vec2 v = layer->getVector();
    const float half = 0.5f * (std::fabs(v.x) * s.width + std::fabs(v.y) * s.height);
    const Vec2 mid(0.5f * s.width, 0.5f * s.height);
    fillGradient(m_cr, mid - v * half, layer->getStartColor(), startAlpha, mid + v * half, layer->getEndColor(),
                 endAlpha);
}

void Renderer::drawLayout(ui::Layout* layout, const AffineTransform& toDevice) {
    using Type = ui::Layout::BackGroundColorType;
    const Type type = layout->getBackGroundColorType();
    const Size s = layout->getContentSize();
    if (type == Type::NONE || s.width <= 0.f || s.height <= 0.f) return;
    const float alpha = unit(layout->getBackGroundColorOpacity()) * drawnAlpha(layout);
    setMatrix(toDevice);
    cairo_rectangle(m_cr, 0, 0, s.width, s.height);
    if (m_stencilThreshold >= 0.f) {
        cairo_new_path(m_cr);
        return;
    }
    if (type == Type::SOLID) {
        setColor(m_cr, layout->getBackGroundColor(), alpha);
        cairo_fill(m_cr);
        return;
    }
    // From the start colour at the top to the end colour at the bottom.
    fillGradient(m_cr, Vec2(0.f, s.height), layout->getBackGroundStartColor(), alpha, Vec2::ZERO,
                 layout->getBackGroundEndColor(), alpha);
}

// --- pictures ----------------------------------------------------------------------------

Renderer::Laid Renderer::lay(const Rect& source, bool rotated, const Rect& dest, bool flipX, bool flipY,
                             const AffineTransform& toDevice) {
    Laid laid;
    // The region as stored in the texture: a rotated frame lies turned a
    // quarter clockwise, so its width and height are swapped.
    laid.regionW = rotated ? source.size.height : source.size.width;
    laid.regionH = rotated ? source.size.width : source.size.height;
    // Region pixels (p, q) -> picture pixels (u, v), both y down.
    const AffineTransform regionToPicture =
        rotated ? makeTransform(0.f, -1.f, 1.f, 0.f, 0.f, source.size.height) : AffineTransform::IDENTITY;
    // Picture pixels -> node space (y up), stretched to dest, mirrored when
    // flipped.
    const float kx = dest.size.width / source.size.width;
    const float ky = dest.size.height / source.size.height;
    const AffineTransform pictureToNode =
        makeTransform(flipX ? -kx : kx, 0.f, 0.f, flipY ? ky : -ky,
                      flipX ? dest.getMaxX() : dest.getMinX(), flipY ? dest.getMinY() : dest.getMaxY());
    laid.toFrame = regionToPicture.concat(pictureToNode).concat(toDevice);
    laid.region = Rect(source.origin, Size(laid.regionW, laid.regionH));
    const AffineTransform& toFrame = laid.toFrame;
    // Upright or turned a quarter on screen, up to rounding.
    const float size = std::fabs(toFrame.a) + std::fabs(toFrame.b) + std::fabs(toFrame.c) + std::fabs(toFrame.d);
    const float slack = 1e-5f * size;
    laid.upright = std::fabs(toFrame.b) <= slack && std::fabs(toFrame.c) <= slack;
    laid.turned = !laid.upright && std::fabs(toFrame.a) <= slack && std::fabs(toFrame.d) <= slack;
    if (laid.upright || laid.turned) {
        const float x0 = toFrame.tx;
        const float x1 = toFrame.tx + (laid.upright ? toFrame.a * laid.regionW : toFrame.c * laid.regionH);
        const float y0 = toFrame.ty;
        const float y1 = toFrame.ty + (laid.upright ? toFrame.d * laid.regionH : toFrame.b * laid.regionW);
        laid.left = static_cast<int>(std::lround(std::min(x0, x1)));
        laid.top = static_cast<int>(std::lround(std::min(y0, y1)));
        // The size follows the scale alone, not where the picture lies
        // between pixels: a picture sliding in keeps the one copy readied
        // for where it comes to rest, rather than a copy one pixel wider
        // made on the frame it moves onto. A size of a half pixel exactly
        // (1.05 x 0.703125 x 640) rounds down whichever way the chain of
        // transforms multiplied it out.
        constexpr float kHalfPixelSlack = 1e-3f;
        laid.width = static_cast<int>(std::lround(std::fabs(x1 - x0) - kHalfPixelSlack));
        laid.height = static_cast<int>(std::lround(std::fabs(y1 - y0) - kHalfPixelSlack));
        laid.mirrorX = (laid.upright ? toFrame.a : toFrame.c) < 0.f;
        laid.mirrorY = (laid.upright ? toFrame.d : toFrame.b) < 0.f;
    }
    return laid;
}

void Renderer::drawPicture(cairo_surface_t* picture, const Rect& source, bool rotated, const Rect& dest,
                           bool flipX, bool flipY, const AffineTransform& toDevice, float alpha) {
    if (source.size.width <= 0.f || source.size.height <= 0.f || dest.size.width <= 0.f ||
        dest.size.height <= 0.f)
        return;
    const Laid laid = lay(source, rotated, dest, flipX, flipY, toDevice);
    const AffineTransform& toFrame = laid.toFrame;
    const Rect& region = laid.region;
    const float regionW = laid.regionW;
    const float regionH = laid.regionH;
    // A picture of one opaque colour is a plain fill (a particle square
    // tinted as a board cell): nothing to resample.
    std::uint32_t argb = 0;
    const bool uniform = m_pictures.isOpaqueUniform(picture, region, argb);
    auto fillUniform = [&]() {
        cairo_set_source_rgb(m_cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0);
        fillWithAlpha(m_cr, alpha);
    };
    if ((laid.upright || laid.turned) && m_stencilThreshold < 0.f) {
        // Resampled once to its size in pixels, then laid on whole pixels.
        const int left = laid.left;
        const int top = laid.top;
        const int width = laid.width;
        const int height = laid.height;
        if (width <= 0 || height <= 0) return;
        if (left >= m_width || top >= m_height || left + width <= 0 || top + height <= 0) return;
        cairo_identity_matrix(m_cr);
        cairo_rectangle(m_cr, left, top, width, height);
        if (uniform) {
            fillUniform();
            return;
        }
        const bool mirrorX = laid.mirrorX;
        const bool mirrorY = laid.mirrorY;
        const bool turned = laid.turned;
        // While its size changes frame to frame it is drawn through its
        // transform; resampled once it comes to rest.
        const bool settled = m_pictures.sizeSettled(picture, region, width, height, mirrorX, mirrorY, turned);
        cairo_surface_t* sized = m_pictures.scaled(picture, region, width, height, mirrorX, mirrorY, turned, settled);
        if (sized) {
            cairo_set_source_surface(m_cr, sized, left, top);
            fillWithAlpha(m_cr, alpha);
            return;
        }
        // Not resampled in this frame: through its transform for now.
        cairo_new_path(m_cr);
    }
    setMatrix(toFrame);
    cairo_rectangle(m_cr, 0, 0, regionW, regionH);
    if (m_stencilThreshold >= 1.f) {
        stencilFill(alpha);
        return;
    }
    if (uniform) {
        fillUniform();
        return;
    }
    cairo_surface_t* part = cairo_surface_create_for_rectangle(picture, source.origin.x, source.origin.y,
                                                               regionW, regionH);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_set_source(m_cr, pattern);
    fillWithAlpha(m_cr, alpha);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

// --- pictures ahead of a screen ---------------------------------------------------------

void Renderer::prepareToShow(Node* root) {
    // Sizes are the last frame's: nothing drawn yet, nothing to go by.
    if (root == nullptr || m_width <= 0 || m_height <= 0) return;
    std::vector<Node*> above;
    for (Node* p = root->getParent(); p != nullptr; p = p->getParent()) above.push_back(p);
    AffineTransform toDevice = m_designToFrame;
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        toDevice = (*it)->getNodeToParentAffineTransform().concat(toDevice);
    prepareVisit(root, toDevice);
}

void Renderer::preparePicture(const Texture2D* texture, const Rect& source, bool rotated, const Rect& dest,
                              bool flipX, bool flipY, const AffineTransform& toDevice, const Color3B& tint,
                              const Rect& tinted) {
    if (source.size.width <= 0.f || source.size.height <= 0.f || dest.size.width <= 0.f ||
        dest.size.height <= 0.f)
        return;
    const Laid laid = lay(source, rotated, dest, flipX, flipY, toDevice);
    if (!(laid.upright || laid.turned)) {
        // Drawn through its transform at any size: only its tint is made
        // once, and that can be made ahead.
        m_pictures.prepareTint(texture, tint, tinted);
        return;
    }
    if (laid.width <= 0 || laid.height <= 0) return;
    if (laid.left >= m_width || laid.top >= m_height || laid.left + laid.width <= 0 || laid.top + laid.height <= 0)
        return;
    m_pictures.prepare(texture, laid.region, laid.width, laid.height, laid.mirrorX, laid.mirrorY, laid.turned, tint,
                       tinted);
}

void Renderer::prepareVisit(Node* node, const AffineTransform& parentToDevice) {
    AffineTransform toDevice;
    if (!shownAt(node, parentToDevice, toDevice)) return;
    const Kind kind = kindOf(node);
    if (kind == Kind::TRANSITION) {
        // The incoming scene comes to rest where it is drawn alone.
        if (Scene* in = static_cast<TransitionScene*>(node)->getInScene()) prepareVisit(in, m_designToFrame);
        return;
    }
    // A tinted picture is resampled from its tinted copy, as drawn.
    if (kind == Kind::SPRITE) {
        auto* sprite = static_cast<Sprite*>(node);
        if (sprite->getTexture() != nullptr) {
            const Rect& rect = sprite->getTextureRect();
            const Rect tinted(rect.origin,
                              sprite->isTextureRectRotated() ? Size(rect.size.height, rect.size.width) : rect.size);
            preparePicture(sprite->getTexture(), rect, sprite->isTextureRectRotated(), spriteDest(sprite),
                           sprite->isFlippedX(), sprite->isFlippedY(), toDevice, sprite->getDisplayedColor(), tinted);
        }
    } else if (kind == Kind::SCALE9) {
        auto* sprite = static_cast<ui::Scale9Sprite*>(node);
        if (sprite->getTexture() != nullptr) {
            const AffineTransform t = scale9Transform(sprite, toDevice);
            for (const auto& slice : sprite->getSlices())
                if (slice.isDrawn())
                    preparePicture(sprite->getTexture(), slice.source, false,
                                   seamlessSliceDest(slice, sprite->getContentSize(), t), false, false, t,
                                   sprite->getDisplayedColor(), sprite->getTextureRect());
        }
    }
    for (Node* child : node->getChildren()) prepareVisit(child, toDevice);
}

void Renderer::drawSprite(Sprite* sprite, const AffineTransform& toDevice, const Color3B& color, float alpha) {
    if (alpha <= 0.f && m_stencilThreshold < 0.f) return;
    cairo_surface_t* picture = m_pictures.surfaceFor(sprite->getTexture());
    if (!picture) return;
    const Rect& rect = sprite->getTextureRect();
    const Rect dest = spriteDest(sprite);
    if (!(color == Color3B::WHITE) && m_stencilThreshold < 0.f) {
        const Rect region(rect.origin, sprite->isTextureRectRotated()
                                           ? Size(rect.size.height, rect.size.width)
                                           : rect.size);
        if (cairo_surface_t* tinted = m_pictures.tinted(picture, region, color)) picture = tinted;
    }
    drawPicture(picture, rect, sprite->isTextureRectRotated(), dest, sprite->isFlippedX(), sprite->isFlippedY(),
                toDevice, alpha);
}

void Renderer::drawScale9(ui::Scale9Sprite* sprite, const AffineTransform& toDevice) {
    const float alpha = drawnAlpha(sprite);
    cairo_surface_t* picture = m_pictures.surfaceFor(sprite->getTexture());
    if (!picture) return;
    const Color3B color = sprite->getDisplayedColor();
    if (!(color == Color3B::WHITE) && m_stencilThreshold < 0.f) {
        if (cairo_surface_t* tinted = m_pictures.tinted(picture, sprite->getTextureRect(), color)) picture = tinted;
    }
    const AffineTransform t = scale9Transform(sprite, toDevice);
    for (const auto& slice : sprite->getSlices()) {
        if (slice.isDrawn())
            drawPicture(picture, slice.source, false, seamlessSliceDest(slice, sprite->getContentSize(), t), false,
                        false, t, alpha);
    }
}

void Renderer::drawProgress(ProgressTimer* timer, const AffineTransform& toDevice) {
    Sprite* sprite = timer->getSprite();
    if (!sprite) return;
    const float percentage = timer->getPercentage();
    if (percentage <= 0.f) return;
    const Size s = timer->getContentSize();
    cairo_save(m_cr);
    setMatrix(toDevice);
    if (timer->getType() == ProgressTimer::Type::BAR) {
        const Rect bar = timer->getBarRect();
        cairo_rectangle(m_cr, bar.origin.x, bar.origin.y, bar.size.width, bar.size.height);
        cairo_clip(m_cr);
    } else if (percentage < 100.f) {
        // From twelve o'clock, clockwise on screen (y is up in node space,
        // so clockwise is the falling angle); reversed, the other way.
        const Vec2 mid = timer->getMidpoint();
        const double cx = mid.x * s.width;
        const double cy = mid.y * s.height;
        const double radius = 2.0 * std::hypot(s.width, s.height) + 1.0;
        const double sweep = percentage / 100.0 * 2.0 * kPi;
        cairo_move_to(m_cr, cx, cy);
        if (timer->isReverseDirection())
            cairo_arc(m_cr, cx, cy, radius, kPi / 2, kPi / 2 + sweep);
        else
            cairo_arc_negative(m_cr, cx, cy, radius, kPi / 2, kPi / 2 - sweep);
        cairo_close_path(m_cr);
        cairo_clip(m_cr);
    }
    // The sprite fills the timer's rectangle in its own tint (what was set on
    // the fill, or on the timer, which passes it on), under the colour the
    // timer's parent cascades.
    const Node* parent = timer->getParent();
    const Color3B cascaded =
        parent != nullptr && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : Color3B::WHITE;
    drawSprite(sprite, toDevice, multiply(sprite->getColor(), cascaded), drawnAlpha(timer));
    cairo_restore(m_cr);
}

// --- text ------------------------------------------------------------------------------------

namespace {

// Appends the outlines of `layout`, its top-left corner at the user-space
// origin. They are taken with the layout's own font (at the shaper's
// reference size, an identity matrix) whatever the matrix they are filled
// through, so Cairo makes no font for that matrix.
void appendLayoutOutlines(cairo_t* cr, PangoLayout* layout) {
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout);
    cairo_path_t* outlines = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_set_matrix(cr, &userToDevice);
    cairo_append_path(cr, outlines);
    cairo_path_destroy(outlines);
}

}  // namespace

void Renderer::drawLabel(Label* label, const AffineTransform& toDevice) {
    if (m_stencilThreshold >= 0.f) return;  // text writes no stencil here
    const auto& lines = label->getLines();
    if (lines.empty()) return;
    const float opacity = drawnAlpha(label);
    if (opacity <= 0.f) return;
    const TextStyle style = labelTextStyle(*label);
    const Color4B textColor = label->getTextColor();
    const Color3B fill = multiply(Color3B(textColor.r, textColor.g, textColor.b), label->getDisplayedColor());
    const float fillAlpha = unit(textColor.a) * opacity;
    // A scale that differs from the last frame's is one being animated: it
    // is drawn once, so its text is filled as outlines rather than shown
    // through a font made for it. A still label keeps its glyphs.
    const Label::DrawnTextScale drawn{toDevice.a, toDevice.b, toDevice.c,
                                      toDevice.d, style.font.fontSize, m_wholeFrames};
    const Label::DrawnTextScale& before = label->getDrawnTextScale();
    const bool outlined = before.frame != 0 && before.frame + 1 == m_wholeFrames && !before.sameScale(drawn);
    label->setDrawnTextScale(drawn);
    auto show = [&](PangoLayout* layout) {
        if (!outlined) {
            pango_cairo_show_layout(m_cr, layout);
            return;
        }
        appendLayoutOutlines(m_cr, layout);
        cairo_fill(m_cr);
    };
    cairo_save(m_cr);
    const Size content = label->getContentSize();
    if (label->getOverflow() == Label::Overflow::CLAMP && content.width > 0.f && content.height > 0.f) {
        setMatrix(toDevice);
        cairo_rectangle(m_cr, 0, 0, content.width, content.height);
        cairo_clip(m_cr);
    }
    for (const Label::Line& line : lines) {
        if (line.text.empty()) continue;
        const PlacedLine placed = placeLabelLine(*label, line, style);
        PangoLayout* layout = placed.layout;
        const float x = placed.x;
        const float y = placed.top;
        // Layout space: y down from the layout's top-left corner, at the
        // shaper's reference size; a stroke's width is in that space.
        const float scale = placed.scale;
        const AffineTransform lineToNode = makeTransform(scale, 0.f, 0.f, -scale, x, y);
        auto place = [&](float dx, float dy) {
            setMatrix(lineToNode.concat(makeTransform(1.f, 0.f, 0.f, 1.f, dx, dy)).concat(toDevice));
            cairo_move_to(m_cr, 0, 0);
        };
        if (label->isShadowEnabled()) {
            const Color4B sc = label->getShadowColor();
            const Size offset = label->getShadowOffset();
            place(offset.width, offset.height);
            setColor(m_cr, Color3B(sc.r, sc.g, sc.b), unit(sc.a) * opacity);
            show(layout);
        }
        if (label->isGlowEnabled() || label->isOutlineEnabled()) {
            place(0.f, 0.f);
            if (outlined)
                appendLayoutOutlines(m_cr, layout);
            else
                pango_cairo_layout_path(m_cr, layout);
            cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
            if (label->isGlowEnabled()) {
                const Color4B gc = label->getGlowColor();
                setColor(m_cr, Color3B(gc.r, gc.g, gc.b), unit(gc.a) * opacity * 0.5f);
                cairo_set_line_width(m_cr, std::max(2.f, style.font.fontSize * 0.15f) / scale);
                cairo_stroke_preserve(m_cr);
            }
            if (label->isOutlineEnabled()) {
                const Color4B oc = label->getOutlineColor();
                setColor(m_cr, Color3B(oc.r, oc.g, oc.b), unit(oc.a) * opacity);
                cairo_set_line_width(m_cr, 2.0 * label->getOutlineSize() / scale);
                cairo_stroke_preserve(m_cr);
            }
            cairo_new_path(m_cr);
        }
        place(0.f, 0.f);
        setColor(m_cr, fill, fillAlpha);
        show(layout);
    }
    cairo_restore(m_cr);
}

// --- primitives ------------------------------------------------------------------------------

void Renderer::drawDrawNode(DrawNode* node, const AffineTransform& toDevice) {
    using Type = DrawNode::PrimitiveType;
    setMatrix(toDevice);
    auto path = [&](const std::vector<Vec2>& points, bool close) {
        if (points.empty()) return;
        cairo_move_to(m_cr, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, points[i].x, points[i].y);
        if (close) cairo_close_path(m_cr);
    };
    auto fill = [&](const Color4F& color) {
        const float alpha = node->getDrawnAlpha(color);
        if (stencilFill(alpha)) return;
        setColor(m_cr, color, alpha);
        cairo_fill(m_cr);
    };
    auto stroke = [&](const Color4F& color, float width, cairo_line_cap_t cap) {
        if (m_stencilThreshold >= 0.f) {  // outlines cover nothing
            cairo_new_path(m_cr);
            return;
        }
        setColor(m_cr, color, node->getDrawnAlpha(color));
        cairo_set_line_width(m_cr, std::max(0.f, width));
        cairo_set_line_cap(m_cr, cap);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(m_cr);
    };
    for (const DrawNode::Primitive& p : node->getPrimitives()) {
        switch (p.type) {
            case Type::POINT:
            case Type::DOT: {
                const Vec2 c = p.type == Type::DOT ? p.center : (p.points.empty() ? p.center : p.points[0]);
                if (p.radius <= 0.f) break;
                cairo_new_sub_path(m_cr);
                cairo_arc(m_cr, c.x, c.y, p.radius, 0, 2 * kPi);
                fill(p.color);
                break;
            }
            case Type::LINE:
                path(p.points, false);
                stroke(p.color, p.lineWidth, CAIRO_LINE_CAP_BUTT);
                break;
            case Type::SEGMENT:
                path(p.points, false);
                stroke(p.color, 2.f * p.radius, CAIRO_LINE_CAP_ROUND);
                break;
            case Type::RECT:
                path(p.points, true);
                stroke(p.color, p.lineWidth, CAIRO_LINE_CAP_BUTT);
                break;
            case Type::POLY:
                path(p.points, p.closed);
                stroke(p.color, p.lineWidth, CAIRO_LINE_CAP_BUTT);
                break;
            case Type::CIRCLE:
                path(p.points, true);
                if (p.drawLineToCenter && !p.points.empty()) {
                    cairo_move_to(m_cr, p.points[0].x, p.points[0].y);
                    cairo_line_to(m_cr, p.center.x, p.center.y);
                }
                stroke(p.color, p.lineWidth, CAIRO_LINE_CAP_BUTT);
                break;
            case Type::QUAD_BEZIER:
            case Type::CUBIC_BEZIER:
                path(p.points, false);
                stroke(p.color, p.lineWidth, CAIRO_LINE_CAP_ROUND);
                break;
            case Type::SOLID_RECT:
            case Type::SOLID_POLY:
            case Type::SOLID_CIRCLE:
            case Type::TRIANGLE:
                path(p.points, true);
                fill(p.color);
                break;
            case Type::POLYGON:
                path(p.points, true);
                if (p.borderWidth > 0.f && m_stencilThreshold < 0.f) {
                    cairo_path_t* copy = cairo_copy_path(m_cr);
                    fill(p.fillColor);
                    cairo_append_path(m_cr, copy);
                    cairo_path_destroy(copy);
                    stroke(p.borderColor, 2.f * p.borderWidth, CAIRO_LINE_CAP_BUTT);
                } else {
                    fill(p.fillColor);
                }
                break;
        }
    }
}

// --- particles and skeletons ------------------------------------------------------------

void Renderer::drawParticles(ParticleSystem* system, const AffineTransform& toDevice) {
    if (m_stencilThreshold >= 0.f) return;
    const auto& particles = system->getParticles();
    if (particles.empty()) return;
    cairo_surface_t* picture = m_pictures.surfaceFor(system->getTexture());
    const BlendFunc blend = system->getBlendFunc();
    const bool additive = blend.dst == BlendFunc::ONE;
    const float opacity = drawnAlpha(system);
    cairo_save(m_cr);
    if (additive) cairo_set_operator(m_cr, CAIRO_OPERATOR_ADD);
    const int pw = picture ? cairo_image_surface_get_width(picture) : 1;
    const int ph = picture ? cairo_image_surface_get_height(picture) : 1;
    for (const ParticleSystem::Particle& p : particles) {
        if (p.size <= 0.f) continue;
        const Vec2 at = system->getParticlePosition(p);
        const float rad = -degreesToRadians(p.rotation);  // clockwise on screen
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        // Particle space: the picture's pixels, y down, centred on the
        // particle and scaled to its size.
        const float k = p.size / static_cast<float>(std::max(pw, ph));
        const AffineTransform local = makeTransform(k, 0.f, 0.f, -k, -0.5f * pw * k, 0.5f * ph * k)
                                          .concat(makeTransform(cs, sn, -sn, cs, at.x, at.y));
        setMatrix(local.concat(toDevice));
        setColor(m_cr, p.color, std::clamp(p.color.a, 0.f, 1.f) * opacity);
        if (picture) {
            // The particle's colour through the picture's coverage.
            cairo_mask_surface(m_cr, picture, 0, 0);
        } else {
            cairo_arc(m_cr, 0.5 * pw, 0.5 * ph, 0.5 * pw, 0, 2 * kPi);
            cairo_fill(m_cr);
        }
    }
    cairo_restore(m_cr);
}

void Renderer::drawSkeleton(SkeletonAnimation* skeleton, const AffineTransform& toDevice) {
    if (m_stencilThreshold >= 0.f) return;
    const float alpha = drawnAlpha(skeleton);
    std::string animation;
    if (TrackEntry* entry = skeleton->getCurrent(0)) animation = entry->getAnimationName();
    std::string name = skeleton->getSkeletonFile();
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);

    // The stand-in's own picture (its atlas page) shows the skeleton; the
    // card stands in when there is none. Either way the current animation's
    // name is written under it, as the skeleton's current frame.
    Rect box(-80.f, -80.f, 160.f, 160.f);
    const Node* placeholder = skeleton->getChildByName("placeholder");
    if (placeholder && placeholder->isVisible()) {
        box = placeholder->getBoundingBox();
    } else {
        setMatrix(toDevice);
        cairo_rectangle(m_cr, box.origin.x, box.origin.y, box.size.width, box.size.height);
        cairo_set_source_rgba(m_cr, 0.35, 0.2, 0.5, 0.55 * alpha);
        cairo_fill_preserve(m_cr);
        cairo_set_source_rgba(m_cr, 0.9, 0.8, 1.0, alpha);
        cairo_set_line_width(m_cr, 3);
        cairo_stroke(m_cr);
    }
    TextShaper& shaper = TextShaper::getInstance();
    TextStyle style;
    style.font.fontName = "Arial";
    style.font.fontSize = 20.f;
    struct Caption {
        std::string text;
        float centreY;
    };
    std::vector<Caption> captions;
    if (!placeholder) captions.push_back({name, box.getMidY() + 14.f});
    if (!animation.empty()) captions.push_back({animation, placeholder ? box.getMinY() - 14.f : box.getMidY() - 14.f});
    for (const Caption& caption : captions) {
        if (caption.text.empty()) continue;
        PangoLayout* layout = shaper.layoutLine(caption.text, style);
        const float scale = TextShaper::layoutScale(style.font);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const float w = static_cast<float>(logical.width) / PANGO_SCALE * scale;
        const float h = static_cast<float>(logical.height) / PANGO_SCALE * scale;
        setMatrix(makeTransform(scale, 0.f, 0.f, -scale, box.getMidX() - w * 0.5f, caption.centreY + h * 0.5f)
                      .concat(toDevice));
        cairo_move_to(m_cr, 0, 0);
        cairo_set_source_rgba(m_cr, 1, 1, 1, alpha);
        pango_cairo_show_layout(m_cr, layout);
    }
}

}  // namespace engine
