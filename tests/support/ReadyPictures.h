#pragma once
// Frames drawn from pictures readied before them: whether the engine thread
// decoded, resampled or tinted a picture itself while drawing them.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/2d/DecodedPictures.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace test {

// Once the picture workers are done, `frames` frames, each run by `step`
// and drawn: "" when no drawing decoded, resampled or tinted a picture,
// otherwise the first frame that did and how many.
inline std::string pictureWorkWhileDrawing(Renderer& renderer, FrameBuffer& frame, int frames,
                                           const std::function<void()>& step) {
    DecodedPictures* pictures = DecodedPictures::getInstance();
    pictures->waitForWorker();
    const int decoded = pictures->decodedOnDraw();
    const std::size_t resampled = renderer.resampledPictureCount();
    const std::size_t tinted = renderer.tintedPictureCount();
    for (int i = 0; i < frames; ++i) {
        step();
        renderer.renderRunningScene(frame);
        if (pictures->decodedOnDraw() != decoded || renderer.resampledPictureCount() != resampled ||
            renderer.tintedPictureCount() != tinted) {
            return "frame " + std::to_string(i) + ": " + std::to_string(pictures->decodedOnDraw() - decoded) +
                   " decoded, " + std::to_string(renderer.resampledPictureCount() - resampled) + " resampled, " +
                   std::to_string(renderer.tintedPictureCount() - tinted) + " tinted";
        }
    }
    return "";
}

}  // namespace test
}  // namespace engine
