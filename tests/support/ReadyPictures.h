#pragma once
// Frames drawn from pictures readied before them: whether the engine thread
// decoded, resampled or tinted a picture itself while drawing them.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ParticleSystem.h"
#include "tests/support/NodeFinder.h"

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

// Frames run by `step` and drawn, the workers' time passing between them as
// it does on a phone, until the particle system named `name` on the running
// scene draws its first particles (within `frames`): "" when their picture
// file `picture` was decoded before the frame the system was made in, and
// the frame that first draws them decoded nothing on the engine thread;
// otherwise what went wrong.
inline std::string burstPictureWork(const std::string& name, const std::string& picture, Renderer& renderer,
                                    FrameBuffer& frame, int frames, const std::function<void()>& step) {
    DecodedPictures* pictures = DecodedPictures::getInstance();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(picture);
    bool decodedBeforeMade = false;
    for (int i = 0; i < frames; ++i) {
        pictures->waitForWorker();
        Scene* scene = Director::getInstance()->getRunningScene();
        if (scene == nullptr || findByName(scene, name) == nullptr) decodedBeforeMade = pictures->decodeCount(path) > 0;
        step();
        scene = Director::getInstance()->getRunningScene();
        auto* burst = scene != nullptr ? dynamic_cast<ParticleSystem*>(findByName(scene, name)) : nullptr;
        const int decoded = pictures->decodedOnDraw();
        renderer.renderRunningScene(frame);
        if (burst == nullptr || burst->getParticleCount() == 0) continue;
        if (burst->getTexture() == nullptr || burst->getTexture()->getPath() != path) return name + " draws another picture";
        if (!decodedBeforeMade) return picture + " was not decoded before " + name + " was made";
        if (pictures->decodedOnDraw() != decoded)
            return "its first frame decoded " + std::to_string(pictures->decodedOnDraw() - decoded) + " on the engine thread";
        return "";
    }
    return name + " drew no particle in " + std::to_string(frames) + " frames";
}

}  // namespace test
}  // namespace engine
