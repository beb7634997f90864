#pragma once
// Where the audio service's calls are heard. The service records every call
// whatever happens to it (tests read that record); with a back end
// installed, it also hands each call that found its file to the back end,
// which plays it on a device. A phone's engine has its own; the desktop's is
// engine/audio/desktop/.
//
// Files reach the back end as full paths, resolved as the service resolved
// them. Effect ids are the service's: a back end keeps its own map from an
// id to what plays, and takes an id it no longer knows (an effect that has
// ended, id 0) as a call without effect.

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // --- effects ---
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseEffect(unsigned int id) = 0;
    virtual void resumeEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;  // in [0, 1]

    // --- background music ---
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // in [0, 1]
};

}  // namespace engine
