#pragma once
// Ludo's effects play only while the sound switch is on.

#include "base/Globals.h"
#include "engine/audio/AudioEngine.h"

namespace ludo {

inline void playEffect(const char* file) {
    if (me_bSound) {
        engine::AudioEngine::getInstance()->playEffect(file);
    }
}

}  // namespace ludo
