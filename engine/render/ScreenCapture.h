#pragma once
// Lets the engine's screen capture (Device::captureScreen) write the frame
// the renderer draws: the running scene at the view's frame size.

namespace engine {

class Renderer;

// Installs the renderer as the capture's frame reader; null removes it. The
// renderer must outlive the installation.
void useRendererForScreenCapture(Renderer* renderer);

}  // namespace engine
