#pragma once
// The desktop's sound device behind the audio service: SDL2's audio through
// SDL_mixer, which decodes the packaged MP3s (gaplessly, by their encoder
// tag) into memory. A phone has its own engine's, so the game library never
// links this.
//
// Effects play on mixer channels, each at the effects volume times its
// gain and panned by its pan; pitch is not changed (every caller plays at
// 1). Every channel is mixed with headroom, in floating point, and a
// limiter on the whole mix keeps it under kCeiling: overlapping effects
// (coins pouring into a pot over a right answer and a clock) grow quieter
// together for a moment, never clip. A stopped effect fades out over a few milliseconds, so cutting a
// fanfare short does not click. The background music is decoded whole too and plays on a channel of
// its own, so a loop repeats sample for sample, with no gap or click at the
// seam. suspend() and restore() hold and release the whole output while the
// program is in the background.

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioBackend {
public:
    // The output device SDL picks (SDL_AUDIODRIVER chooses its driver), or
    // nullptr and why there is none. One at a time per process.
    static std::shared_ptr<SdlAudio> open(std::string& error);
    ~SdlAudio() override;

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The driver SDL plays through ("pulseaudio", "alsa", "disk", ...).
    static std::string driverName();
    // The output's format, as the device took it.
    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    // Bytes of one sample: 4, floating point, as the device is asked for.
    int sampleBytes() const { return m_sampleBytes; }

    // The program leaves for the background: what plays is held where it
    // is; restore() goes on with what suspend() held, and nothing else.
    void suspend();
    void restore();
    bool isSuspended() const { return m_suspended; }

    // Whether an effect of the service's id is still sounding (or held).
    bool isEffectPlaying(unsigned int id) const;
    bool isMusicPlaying() const;
    // The samples per output channel a file decodes to, 0 when it does not.
    std::size_t decodedFrames(const std::string& path);
    // The samples a file decodes to, interleaved as the output takes them
    // (as floating point from -1 to 1, whatever the output's format); none
    // when it does not decode.
    std::vector<float> decodedSamples(const std::string& path);

    // --- AudioBackend ---
    void preloadEffect(const std::string& path) override;
    void playEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned int id) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    void setMusicVolume(float volume) override;

    // Mixer channels: the music's, then the effects'. More effects at once
    // than there are channels take the place of none.
    static constexpr int kMusicChannel = 0;
    static constexpr int kChannels = 32;
    // How long a stopped effect takes to fall silent.
    static constexpr int kStopFadeMs = 12;
    // The loudest sample the limiter lets out (-1 dBFS), and how fast it
    // gives back what it took.
    static constexpr float kCeiling = 0.891f;
    static constexpr float kReleaseMs = 80.0f;

private:
    SdlAudio(int rate, int channels);
    Mix_Chunk* load(const std::string& path);
    // The effect channel playing id, -1 when none.
    int channelOf(unsigned int id) const;
    void applyVolume(int channel);
    void pauseChannel(int channel);
    void stopChannel(int channel);
    void resumeChannel(int channel);
    static void channelDone(int channel);
    static void fadeOut(int channel, void* stream, int bytes, void* self);
    static void limit(void* self, unsigned char* stream, int bytes);

    mutable std::mutex m_mutex;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::set<std::string> m_failed;  // did not decode: said once, not tried again
    // What each channel plays (the service's effect id; 1 on the music's
    // channel), 0 when it is free. The mixer's thread clears an entry as
    // its sound ends, so it is kept apart from the lock.
    std::array<std::atomic<unsigned int>, kChannels> m_playing{};
    std::array<float, kChannels> m_gain{};
    // Frames of a stopped effect's fade still to go, per channel.
    std::array<std::atomic<int>, kChannels> m_fadeLeft{};
    int m_fadeFrames = 0;
    std::set<int> m_held;  // channels suspend() paused
    std::string m_musicPath;
    bool m_musicLoop = false;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
    bool m_suspended = false;
    int m_rate = 0;
    int m_channels = 0;
    int m_sampleBytes = 0;
    // The limiter's gain now and how much of the way back to 1 it goes each
    // frame; the gain is the mixer thread's alone.
    float m_limiterGain = 1.0f;
    float m_releaseStep = 0.0f;
};

}  // namespace engine
