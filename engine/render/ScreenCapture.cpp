#include "engine/render/ScreenCapture.h"

#include "engine/platform/Device.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {

void useRendererForScreenCapture(Renderer* renderer) {
    if (!renderer) {
        Device::setFrameReader(nullptr);
        return;
    }
    Device::setFrameReader([renderer](int& width, int& height, std::vector<unsigned char>& rgba) {
        FrameBuffer frame(1, 1);
        if (!renderer->renderRunningScene(frame)) return false;
        width = frame.width();
        height = frame.height();
        rgba = frame.toRGBA();
        return true;
    });
}

}  // namespace engine
