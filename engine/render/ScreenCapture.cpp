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
        // The frame last drawn, when it was kept for the capture; drawn
        // again only when no frame was drawn since the capture was asked.
        std::shared_ptr<FrameBuffer> frame = renderer->frameForCapture();
        if (!frame) {
            frame = std::make_shared<FrameBuffer>(1, 1);
            if (!renderer->renderRunningScene(*frame)) return false;
        }
        out.width = frame->width();
        out.height = frame->height();
        // The unpremultiplied copy is made by the capture's worker.
        out.rgba = [frame] { return frame->toRGBA(); };
        return true;
    });
}

}  // namespace engine
