#pragma once
// The engine's audio service. It records every call and the state of every
// effect id, which is what tests look at. On its own it is silent; the
// program that owns a sound device installs a back end (AudioBackend.h),
// which then hears every call that found its file, in the order made.
//
// Files are resolved through FileUtils (search paths, asset root). Playing a
// file that cannot be found is recorded as a failed play (ok = false) and
// returns id 0; id 0 is never a valid effect and every call accepts it
// harmlessly.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Singleton.h"

namespace engine {

class AudioEngine : public Singleton<AudioEngine, resetOrder::kMedia> {
public:
    // Forgets everything (log, effects, music, volumes). An installed back
    // end stays, and is silenced and set to full volume as the next service
    // starts.
    static void end() { destroyInstance(); }

    // The device the calls are played on; none (the default) keeps the
    // service silent. It outlives the service's resets, so a program installs
    // it once; installing none (or another) lets go of the one before.
    static void setBackend(std::shared_ptr<AudioBackend> backend);
    static std::shared_ptr<AudioBackend> getBackend();

    // --- effects ---
    void preloadEffect(const std::string& file);
    // Returns the new effect's id, 0 when the file is missing or empty.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);  // clamped to [0, 1]
    float getEffectsVolume() const;

    // --- background music ---
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const { return true; }
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);  // clamped to [0, 1]
    float getBackgroundMusicVolume() const;

    // --- what tests read ---
    enum class EffectState { Playing, Paused, Stopped };

    struct Effect {
        unsigned int id = 0;
        std::string file;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        EffectState state = EffectState::Stopped;
    };

    struct Entry {
        std::string call;     // the method name, e.g. "playEffect"
        std::string file;     // file argument, empty when none
        unsigned int id = 0;  // effect id argument or result
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        float volume = 0.0f;  // for the volume setters
        bool ok = true;       // false for a play of a missing file
    };

    std::vector<Entry> getLog() const;
    void clearLog();
    // Entries whose call equals `call` (and file equals `file` when given).
    std::size_t countCalls(const std::string& call, const std::string& file = std::string()) const;
    // Effect by id; false when the id was never handed out.
    bool getEffect(unsigned int id, Effect& out) const;
    std::vector<Effect> getEffects() const;
    // Files currently preloaded as effects.
    std::set<std::string> getPreloadedEffects() const;
    // Background music state.
    std::string getBackgroundMusicFile() const;
    bool isBackgroundMusicPaused() const;
    bool isBackgroundMusicLooping() const;

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    friend Singleton;
    AudioEngine();
    void log(Entry entry);
    // Full path of a file for the back end.
    static std::string fullPath(const std::string& file);
    static bool fileExists(const std::string& file);
    // Stop, pause and resume, of one effect or of all: `next` gives the state
    // an effect goes to from the state it is in.
    // `heard` is the same call on the back end.
    using StateChange = EffectState (*)(EffectState);
    using EffectCall = void (AudioBackend::*)(unsigned int);
    using AllEffectsCall = void (AudioBackend::*)();
    void changeEffect(const char* call, unsigned int id, StateChange next, EffectCall heard);
    void changeAllEffects(const char* call, StateChange next, AllEffectsCall heard);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_log;
    std::map<unsigned int, Effect> m_effects;
    std::set<std::string> m_preloaded;
    unsigned int m_nextId = 1;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
    std::string m_musicFile;
    std::string m_preloadedMusic;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    bool m_musicLoop = false;
};

// The classic engine's name for the same service.
using SimpleAudioEngine = AudioEngine;

}  // namespace engine
