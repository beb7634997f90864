#pragma once

// Both picture workers held by jobs of their own until the test lets them
// go: a picture asked for meanwhile stays undecoded and a copy unmade, as
// on a machine whose workers are far behind. Other jobs' copies are made
// by the resampler in place before. Made before the screen under
// test, let go (release, or the end of its scope) before anything waits for
// the workers.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "tests/support/Patience.h"

namespace engine::test {

class HeldPictureWorkers {
public:
    // `blocker`: a path for the small picture whose jobs hold the workers.
    // True from held() once both workers are taken.
    explicit HeldPictureWorkers(const std::string& blocker) {
        instance() = this;
        m_before = DecodedPictures::resampler();
        DecodedPictures::setResampler(&holdOrCopy);
        if (!writeSolidPng(blocker, 4, 4, 0, 0, 0, 255)) return;
        for (int id : {-1, -2}) {
            DecodedPictures::ScaleRequest request;
            request.x = static_cast<float>(id);
            request.w = request.h = 1.f;
            request.width = request.height = 2;
            DecodedPictures::getInstance()->prepareScaled(blocker, 4, 4, request);
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_taken = m_changed.wait_for(lock, kPatience, [this]() { return m_held == 2; });
    }
    ~HeldPictureWorkers() {
        release();
        DecodedPictures::getInstance()->waitForWorker();
        DecodedPictures::setResampler(m_before);
        instance() = nullptr;
    }
    HeldPictureWorkers(const HeldPictureWorkers&) = delete;
    HeldPictureWorkers& operator=(const HeldPictureWorkers&) = delete;

    bool held() const { return m_taken; }
    void release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    static HeldPictureWorkers*& instance() {
        static HeldPictureWorkers* held = nullptr;
        return held;
    }
    static Image::Pixels holdOrCopy(const Image::Pixels& pixels, int width, int height,
                                    const DecodedPictures::ScaleRequest& request, Image::Pixels* tinted) {
        HeldPictureWorkers* self = instance();
        if (self == nullptr) return nullptr;
        if (request.x < 0.f) {
            std::unique_lock<std::mutex> lock(self->m_mutex);
            ++self->m_held;
            self->m_changed.notify_all();
            self->m_changed.wait(lock, [self]() { return self->m_released; });
            return nullptr;
        }
        return self->m_before != nullptr ? self->m_before(pixels, width, height, request, tinted) : nullptr;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_held = 0;
    bool m_released = false;
    bool m_taken = false;
    DecodedPictures::Resampler m_before = nullptr;
};

}  // namespace engine::test
