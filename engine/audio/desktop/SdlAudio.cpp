#include "engine/audio/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// The device open now: the mixer's end-of-channel callback has no user
// data, so it finds its device here.
std::atomic<SdlAudio*> g_open{nullptr};

constexpr unsigned int kMusicMark = 1;

// The sound libraries under SDL write their own complaints to stderr as a
// device fails to open (ALSA's several lines for a machine without a sound
// card); SDL's error text says the same once. For the open, stderr goes
// to /dev/null.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

// Every sound is mixed this far under its own level, so that a few
// effects heard at once add up under full scale. The mix is in floating
// point, so even many at once never clip as they are summed; the limiter
// after brings what would pass the ceiling down to it.
constexpr float kHeadroom = 0.5f;  // -6 dB

int mixVolume(float volume) {
    if (!(volume > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::string SdlAudio::driverName() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

std::shared_ptr<SdlAudio> SdlAudio::open(std::string& error) {
    if (g_open.load() != nullptr) {
        error = "a sound device is open already";
        return nullptr;
    }
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Neither the audio subsystem nor the mixer's decoders are shut down
    // again before the process ends: that would unload libraries whose own
    // allocations a leak checker then reports (as for the window's video).
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        error = std::string("no MP3 decoder: ") + Mix_GetError();
        return nullptr;
    }
    // Small buffers: a tap is heard within a frame or two. Floating-point
    // samples: overlapping effects are summed without a cap, for the limiter
    // to bring down smoothly rather than being cut off at full scale.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    // Effects are started on "any free channel": never the music's.
    Mix_ReserveChannels(kMusicChannel + 1);
    std::shared_ptr<SdlAudio> audio(new SdlAudio(rate, channels));
    // The fade and the limiter work on floating-point samples, the format
    // asked for; on another a stopped effect is cut and the mix is not
    // limited.
    const bool floating = format == AUDIO_F32SYS;
    audio->m_fadeFrames = floating ? rate * kStopFadeMs / 1000 : 0;
    audio->m_sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
    audio->m_releaseStep = 1.0f - std::exp(-1000.0f / (static_cast<float>(rate) * kReleaseMs));
    g_open.store(audio.get());
    Mix_ChannelFinished(&SdlAudio::channelDone);
    if (floating) Mix_SetPostMix(&SdlAudio::limit, audio.get());
    return audio;
}

SdlAudio::SdlAudio(int rate, int channels) : m_rate(rate), m_channels(channels) {
    for (auto& p : m_playing) p.store(0);
    for (auto& f : m_fadeLeft) f.store(0);
    m_gain.fill(1.0f);
}

SdlAudio::~SdlAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& kv : m_chunks) Mix_FreeChunk(kv.second);
    m_chunks.clear();
    Mix_CloseAudio();
    g_open.store(nullptr);
}

// On the mixer's thread (or inside a halt), with the mixer locked: only the
// channel's entry is touched.
void SdlAudio::channelDone(int channel) {
    SdlAudio* audio = g_open.load();
    if (audio != nullptr && channel >= 0 && channel < kChannels) audio->m_playing[channel].store(0);
}

Mix_Chunk* SdlAudio::load(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    // A file that did not decode is not tried again: each try costs a
    // decode, and the mixer keeps a little of every failed one.
    if (m_failed.count(path)) return nullptr;
    // The file is opened and closed here: the mixer leaves it open when it
    // does not know the format.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = file != nullptr ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (file != nullptr) SDL_RWclose(file);
    if (chunk == nullptr) {
        m_failed.insert(path);
        std::fprintf(stderr, "[audio] %s does not play: %s\n", path.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

int SdlAudio::channelOf(unsigned int id) const {
    if (id == 0) return -1;
    for (int c = kMusicChannel + 1; c < kChannels; ++c)
        if (m_playing[c].load() == id) return c;
    return -1;
}

void SdlAudio::applyVolume(int channel) {
    const float volume = channel == kMusicChannel ? m_musicVolume : m_effectsVolume * m_gain[channel];
    Mix_Volume(channel, mixVolume(volume * kHeadroom));
}

std::size_t SdlAudio::decodedFrames(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Mix_Chunk* chunk = load(path);
    if (chunk == nullptr || m_channels <= 0) return 0;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::size_t bytes = SDL_AUDIO_BITSIZE(format) / 8;
    return chunk->alen / (bytes * static_cast<std::size_t>(m_channels));
}

std::vector<float> SdlAudio::decodedSamples(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Mix_Chunk* chunk = load(path);
    if (chunk == nullptr) return {};
    if (m_sampleBytes == static_cast<int>(sizeof(float))) {
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        return std::vector<float>(samples, samples + chunk->alen / sizeof(float));
    }
    if (m_sampleBytes != static_cast<int>(sizeof(Sint16))) return {};
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    std::vector<float> out(chunk->alen / sizeof(Sint16));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = samples[i] / 32768.0f;
    return out;
}

bool SdlAudio::isEffectPlaying(unsigned int id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return channelOf(id) >= 0;
}

bool SdlAudio::isMusicPlaying() const { return m_playing[kMusicChannel].load() != 0; }

// --- the background ---------------------------------------------------------

void SdlAudio::suspend() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_suspended) return;
    m_suspended = true;
    for (int c = 0; c < kChannels; ++c) {
        if (Mix_Playing(c) && !Mix_Paused(c)) {
            Mix_Pause(c);
            m_held.insert(c);
        }
    }
}

void SdlAudio::restore() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_suspended) return;
    m_suspended = false;
    for (int c : m_held) Mix_Resume(c);
    m_held.clear();
}

// While suspended a channel the caller pauses stays paused after restore(),
// and one it resumes waits for restore().
void SdlAudio::pauseChannel(int c) {
    if (m_suspended) m_held.erase(c);
    else Mix_Pause(c);
}

void SdlAudio::resumeChannel(int c) {
    if (m_suspended) m_held.insert(c);
    else Mix_Resume(c);
}

// --- effects ----------------------------------------------------------------

void SdlAudio::preloadEffect(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    load(path);
}

void SdlAudio::playEffect(unsigned int id, const std::string& path, bool loop, float /*pitch*/, float pan,
                          float gain) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Mix_Chunk* chunk = load(path);
    if (chunk == nullptr || id == 0) return;
    const int c = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (c < 0 || c >= kChannels) return;  // every channel busy: this one is not heard
    m_playing[c].store(id);
    m_gain[c] = gain;
    applyVolume(c);
    const float p = std::isfinite(pan) ? std::max(-1.0f, std::min(pan, 1.0f)) : 0.0f;
    const Uint8 left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const Uint8 right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    // Also clears the panning a channel's previous sound had.
    Mix_SetPanning(c, left, right);
    if (m_suspended) {
        Mix_Pause(c);
        m_held.insert(c);
    }
}

// A sound cut off mid-note clicks: an effect still sounding is faded out
// over a few milliseconds instead, sample by sample (the mixer's own fades
// step once a buffer, too coarse for this), then let go. Its id is let go
// at once, so the rest of the fade is no longer that effect.
void SdlAudio::fadeOut(int channel, void* stream, int bytes, void* self) {
    auto* audio = static_cast<SdlAudio*>(self);
    const int total = audio->m_fadeFrames;
    int left = audio->m_fadeLeft[channel].load();
    auto* samples = static_cast<float*>(stream);
    const int channels = std::max(1, audio->m_channels);
    const int frames = bytes / static_cast<int>(sizeof(float) * channels);
    for (int f = 0; f < frames; ++f) {
        const float gain = left > 0 ? static_cast<float>(left) / static_cast<float>(total) : 0.0f;
        if (left > 0) --left;
        for (int c = 0; c < channels; ++c) samples[f * channels + c] *= gain;
    }
    audio->m_fadeLeft[channel].store(left);
}

// The whole mix, on the mixer's thread, after every channel is summed: a
// frame that would pass the ceiling is turned down to it at once (so none
// ever does), and the gain comes back over about kReleaseMs, so a loud
// moment lowers the mix for a moment instead of clipping each wave's top.
void SdlAudio::limit(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const int channels = std::max(1, audio->m_channels);
    const int frames = bytes / static_cast<int>(sizeof(float) * channels);
    float gain = audio->m_limiterGain;
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + f * channels;
        float loudest = 0.0f;
        for (int c = 0; c < channels; ++c) loudest = std::max(loudest, std::fabs(frame[c]));
        gain += (1.0f - gain) * audio->m_releaseStep;
        if (loudest * gain > kCeiling) gain = kCeiling / loudest;
        if (gain < 1.0f)
            for (int c = 0; c < channels; ++c) frame[c] *= gain;
    }
    audio->m_limiterGain = gain;
}

void SdlAudio::stopChannel(int c) {
    m_held.erase(c);
    if (m_fadeFrames > 0 && Mix_Playing(c) && !Mix_Paused(c) && !m_suspended &&
        Mix_RegisterEffect(c, &SdlAudio::fadeOut, nullptr, this) != 0) {
        m_playing[c].store(0);
        m_fadeLeft[c].store(m_fadeFrames);
        // Silent well before then; the halt also takes the fade off.
        Mix_ExpireChannel(c, 4 * kStopFadeMs + 50);
    } else {
        Mix_HaltChannel(c);
    }
}

void SdlAudio::stopEffect(unsigned int id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int c = channelOf(id);
    if (c >= 0) stopChannel(c);
}

void SdlAudio::pauseEffect(unsigned int id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int c = channelOf(id);
    if (c >= 0) pauseChannel(c);
}

void SdlAudio::resumeEffect(unsigned int id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int c = channelOf(id);
    if (c >= 0) resumeChannel(c);
}

void SdlAudio::stopAllEffects() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int c = kMusicChannel + 1; c < kChannels; ++c)
        if (m_playing[c].load() != 0) stopChannel(c);
}

void SdlAudio::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int c = kMusicChannel + 1; c < kChannels; ++c)
        if (m_playing[c].load() != 0) pauseChannel(c);
}

void SdlAudio::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int c = kMusicChannel + 1; c < kChannels; ++c) {
        if (m_playing[c].load() != 0) resumeChannel(c);
    }
}

void SdlAudio::unloadEffect(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_chunks.find(path);
    if (it == m_chunks.end() || path == m_musicPath) return;
    // Freeing a chunk halts the channels that play it.
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void SdlAudio::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_effectsVolume = volume;
    for (int c = kMusicChannel + 1; c < kChannels; ++c) applyVolume(c);
}

// --- background music -------------------------------------------------------

void SdlAudio::preloadMusic(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    load(path);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Mix_Chunk* chunk = load(path);
    if (chunk == nullptr) return;
    m_held.erase(kMusicChannel);
    Mix_HaltChannel(kMusicChannel);
    m_musicPath = path;
    m_musicLoop = loop;
    if (Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0) != kMusicChannel) return;
    m_playing[kMusicChannel].store(kMusicMark);
    applyVolume(kMusicChannel);
    if (m_suspended) {
        Mix_Pause(kMusicChannel);
        m_held.insert(kMusicChannel);
    }
}

void SdlAudio::stopMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.erase(kMusicChannel);
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::pauseMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_playing[kMusicChannel].load() != 0) pauseChannel(kMusicChannel);
}

void SdlAudio::resumeMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_playing[kMusicChannel].load() != 0) resumeChannel(kMusicChannel);
}

void SdlAudio::rewindMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_playing[kMusicChannel].load() == 0 || m_musicPath.empty()) return;
    auto it = m_chunks.find(m_musicPath);
    if (it == m_chunks.end()) return;
    const bool paused = Mix_Paused(kMusicChannel) != 0;
    Mix_HaltChannel(kMusicChannel);
    if (Mix_PlayChannel(kMusicChannel, it->second, m_musicLoop ? -1 : 0) != kMusicChannel) return;
    m_playing[kMusicChannel].store(kMusicMark);
    applyVolume(kMusicChannel);
    if (paused) Mix_Pause(kMusicChannel);
}

void SdlAudio::setMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicVolume = volume;
    applyVolume(kMusicChannel);
}

}  // namespace engine
