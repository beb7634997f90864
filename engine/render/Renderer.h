#pragma once
// Draws the scene graph into a frame with Cairo, the way a phone's GPU
// draws it: each node's own content between its children of negative z and
// the others, every visible node with its transform (position, anchor,
// scale, rotation, skew), displayed colour and opacity.
//
// What each kind of node draws:
//   LayerColor          its rectangle in its colour;
//   LayerGradient       its rectangle from the start to the end colour and
//                       opacity along its direction;
//   ui::Layout          its background colour or gradient; a clipping
//                       layout (and anything else that sets the scissor box
//                       around its children) clips them to the box;
//   Sprite              its picture or frame (tinted by its colour, flipped,
//                       rotated frames of atlases turned back);
//   Scale9Sprite        its nine slices;
//   Label               its laid-out lines, shaped by Pango, with outline,
//                       shadow, glow, underline and strikethrough;
//   DrawNode            its primitives;
//   ProgressTimer       the uncovered part of its sprite (a pie from twelve
//                       o'clock for a radial timer, the bar rectangle);
//   ClippingNode        its children where its stencil covers (or does not,
//                       inverted); with an alpha threshold below 1 only where
//                       the stencil is drawn more opaque than the threshold;
//   ParticleSystem      each particle, with additive blending when asked;
//   SkeletonAnimation   its stand-in picture (a card with the skeleton's
//                       name when it has none) captioned with the current
//                       animation's name;
//   TransitionScene     both scenes as they slide or fade (the fade-up's old
//                       scene through its rising soft edge).
// The stencil counts what the engine's touch tests count (filled shapes,
// the rectangles of colour layers, sprites and nine-slice sprites), so what
// a player sees through a clip is what a touch can reach.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PictureCache.h"

typedef struct _cairo cairo_t;

namespace engine {

class Node;
class GLView;
class Sprite;
class Texture2D;
class Label;
class DrawNode;
class LayerColor;
class LayerGradient;
class ClippingNode;
class ProgressTimer;
class ParticleSystem;
class SkeletonAnimation;
class TransitionScene;
namespace ui {
class Layout;
class Scale9Sprite;
}  // namespace ui

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame to the background colour and draws root's subtree;
    // designToFrame maps design points (y up) to frame pixels (y down).
    void render(Node* root, const AffineTransform& designToFrame, FrameBuffer& frame);
    // The same through the view's mapping (its frame size should be the
    // frame's).
    void render(Node* root, const GLView& view, FrameBuffer& frame);
    // The director's running scene at its view's frame size (the frame is
    // resized to it). False when there is no view. While a screen capture
    // waits, the scene's frame (not a transition's, nor anything drawn over
    // it later) is kept for it: the capture reads the frame the player saw
    // instead of drawing it again.
    bool renderRunningScene(FrameBuffer& frame);
    // The frame kept for a capture at the last draw; null when none was.
    std::shared_ptr<FrameBuffer> frameForCapture() const;
    // Device::captureRequestCount() when that frame was drawn.
    std::uint64_t frameForCaptureNumber() const { return m_frameForCaptureNumber; }
    // Draws root's subtree over what the frame already holds (nothing is
    // cleared): an overlay such as a notice on top of the scene.
    void renderOver(Node* root, const GLView& view, FrameBuffer& frame);

    // The design-to-frame mapping of a view.
    static AffineTransform designToFrame(const GLView& view);

    void setBackground(const Color4B& color) { m_background = color; }
    const Color4B& getBackground() const { return m_background; }

    // Nodes drawn in the last render.
    std::size_t getDrawnNodeCount() const { return m_drawnNodes; }
    // Forgets decoded pictures (after a texture cache purge, say).
    void clearCaches();
    // Pictures held as surfaces now, surfaces and resampled copies made so
    // far, and the bytes kept for pictures no texture shows.
    std::size_t pictureCount() const { return m_pictures.pictureCount(); }
    std::size_t pictureSurfacesMade() const { return m_pictures.surfacesMade(); }
    std::size_t resampledPictureCount() const { return m_pictures.resampledCount(); }
    std::size_t preparedPictureCount() const { return m_pictures.preparedCount(); }
    std::size_t tintedPictureCount() const { return m_pictures.tintedCount(); }
    std::size_t pagesReturnedCount() const { return m_pictures.pagesReturnedCount(); }
    void setPictureBudget(std::size_t bytes) { m_pictures.setBudget(bytes); }
    // Asks the worker to decode and resample every picture the tree under
    // `root` draws, at the sizes it draws them where it stands now (at the
    // last frame's size), so that its first frame finds them ready. The
    // director calls it for each screen handed to it once this renderer
    // has drawn a frame.
    void prepareToShow(Node* root);

private:
    enum class Kind {
        PLAIN, LAYER_COLOR, LAYER_GRADIENT, LAYOUT, SPRITE, SCALE9, LABEL, DRAW_NODE, PROGRESS, CLIPPING, PARTICLES,
        SKELETON, TRANSITION
    };
    Kind kindOf(const Node* node);

    void draw(Node* root, const AffineTransform& designToFrame, FrameBuffer& frame, bool clear);
    void visit(Node* node, const AffineTransform& parentToDevice);
    void visitChildren(Node* node, const AffineTransform& toDevice, bool drawSelf, Kind kind);
    void drawSelf(Node* node, Kind kind, const AffineTransform& toDevice);
    void drawTransition(TransitionScene* transition, const AffineTransform& toDevice);
    void drawClipping(ClippingNode* clip, const AffineTransform& toDevice);

    void drawLayerColor(LayerColor* layer, const AffineTransform& toDevice);
    void drawLayerGradient(LayerGradient* layer, const AffineTransform& toDevice);
    void drawLayout(ui::Layout* layout, const AffineTransform& toDevice);
    void drawSprite(Sprite* sprite, const AffineTransform& toDevice, const Color3B& color, float alpha);
    void drawScale9(ui::Scale9Sprite* sprite, const AffineTransform& toDevice);
    void drawLabel(Label* label, const AffineTransform& toDevice);
    void drawDrawNode(DrawNode* node, const AffineTransform& toDevice);
    void drawProgress(ProgressTimer* timer, const AffineTransform& toDevice);
    void drawParticles(ParticleSystem* system, const AffineTransform& toDevice);
    void drawSkeleton(SkeletonAnimation* skeleton, const AffineTransform& toDevice);

    // Draws the texture region `source` (texture pixels, y down) into the
    // node-space rectangle `dest` (y up).
    // Where a texture region lands on the frame, and the copy it is laid
    // from when it lands upright or turned a quarter.
    struct Laid {
        AffineTransform toFrame;
        Rect region;
        float regionW = 0.f, regionH = 0.f;
        bool upright = false, turned = false, mirrorX = false, mirrorY = false;
        int left = 0, top = 0, width = 0, height = 0;
    };
    static Laid lay(const Rect& source, bool rotated, const Rect& dest, bool flipX, bool flipY,
                    const AffineTransform& toDevice);
    void prepareVisit(Node* node, const AffineTransform& parentToDevice);
    void preparePicture(const Texture2D* texture, const Rect& source, bool rotated, const Rect& dest, bool flipX,
                        bool flipY, const AffineTransform& toDevice, const Color3B& tint, const Rect& tinted);
    void drawPicture(cairo_surface_t* picture, const Rect& source, bool rotated, const Rect& dest, bool flipX,
                     bool flipY, const AffineTransform& toDevice, float alpha);
    // Fills the current path in a stencil pass with the shape's alpha; true
    // when the pass handled it.
    bool stencilFill(float alpha);
    void setMatrix(const AffineTransform& t);

    // Whole device pixels [x0, x1) x [y0, y1).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // Device-space extent [minX, maxX] x [minY, maxY] of what is drawn.
    struct Extent {
        float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
        bool any = false;
        void add(const AffineTransform& t, const Rect& r);
    };
    // Adds to `extent` what the visible subtree under `node` draws; false
    // when one of its nodes may draw outside its own rectangle (shapes,
    // particles, skeletons, transitions, and text, except in a stencil,
    // where text draws nothing).
    bool extentOf(Node* node, const AffineTransform& parentToDevice, bool inStencil, Extent& extent);
    // The part of the frame a clipping node can change.
    PixelBox clipBox(ClippingNode* clip, const AffineTransform& toDevice);
    cairo_surface_t* stencilMask(ClippingNode* clip, const AffineTransform& toDevice, const PixelBox& box);

    cairo_t* m_cr = nullptr;
    int m_width = 0;
    int m_height = 0;
    AffineTransform m_designToFrame;
    Color4B m_background = Color4B(0, 0, 0, 255);
    // In a stencil pass: the clipping node's alpha threshold; < 0 otherwise.
    float m_stencilThreshold = -1.f;
    std::size_t m_drawnNodes = 0;
    // What the frame shows now, in device pixels: the frame within the
    // clips of the nodes being visited. A picture or a text wholly outside
    // it is not drawn (a long list's rows scrolled away).
    Rect m_visible;
    bool outsideVisible(Node* node, Kind kind, const AffineTransform& toDevice);
    PictureCache m_pictures;
    std::shared_ptr<FrameBuffer> m_frameForCapture;
    std::uint64_t m_frameForCaptureNumber = 0;
    std::unordered_map<std::type_index, Kind> m_kinds;
    // Frames drawn whole. Cairo keeps a font and its glyph images for each
    // new scale text is shown at; a label whose scale changed since the
    // frame before is filled as outlines taken at one fixed scale instead,
    // so an animated scale makes no fonts.
    std::uint64_t m_wholeFrames = 0;
    // Frame-sized surfaces reused by nested stencil passes (two per depth).
    std::vector<cairo_surface_t*> m_scratch;
    std::size_t m_scratchDepth = 0;
};

}  // namespace engine
