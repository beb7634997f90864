#include "engine/render/ScreenCapture.h"

#include <memory>

#include "engine/platform/Device.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {

void useRendererForScreenCapture(Renderer* renderer) {
    if (!renderer) {
        Device::setFrameReader(nullptr);
        return;
    }
    Device::setFrameReader([renderer](Device::Frame& out) {
        using Frame = Device::Frame;
        // The frame last drawn, when it was kept for the capture; drawn
        // again only when the capture has waited its frames for one (a
        // program that draws no frames).
        std::shared_ptr<FrameBuffer> frame = renderer->frameForCapture();
        if (frame) {
            out.askedBeforeDrawing = renderer->frameForCaptureNumber();
        } else {
            if (!out.mayDraw) return false;
            frame = std::make_shared<FrameBuffer>(1, 1);
            if (!renderer->renderRunningScene(*frame)) return false;
            out.askedBeforeDrawing = Frame::kDrawnNow;
        }
        out.width = frame->width();
        out.height = frame->height();
        // The unpremultiplied copy is made by the capture's worker.
        out.rgba = [frame] { return frame->toRGBA(); };
        return true;
    });
}

}  // namespace engine
