/*
 * Keeps a model of what should be heard, made up of effects by id, one music track and two
 * volumes, and drives it from the calls made rather than from any device. A call that acts on
 * sound holds m_mutex while it updates this state, passes the call to the back end if one is
 * installed, and appends an Entry, so that state, log and device agree on the order. The back end
 * sits in a global behind a second lock, taken inside m_mutex and never the other way round; keep
 * that order to avoid a deadlock.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Brings a volume into the [0, 1] that AudioBackend expects: -0.5 gives 0, 0.3 stays, 1.7 gives 1.
float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also catches NaN
    return std::min(v, 1.0f);
}

using EffectState = AudioEngine::EffectState;

// Apart from the service, which tests reset between cases, and behind its
// own lock: the back end is the program's, not a case's.
std::mutex g_backendMutex;
std::shared_ptr<AudioBackend> g_backend;

// Hands out a counted reference, so the lock is needed just for the copy. The caller's back end
// stays alive through its call even if setBackend swaps it out meanwhile.
std::shared_ptr<AudioBackend> backend() {
    std::lock_guard<std::mutex> lock(g_backendMutex);
    return g_backend;
}

// A fresh service plays nothing at full volume; so does its back end.
void silence(AudioBackend& b) {
    b.stopMusic();
    b.stopAllEffects();
    b.setEffectsVolume(1.0f);
    b.setMusicVolume(1.0f);
}

EffectState afterStop(EffectState) { return EffectState::Stopped; }
// Only a playing effect pauses, only a paused one resumes.
EffectState afterPause(EffectState s) { return s == EffectState::Playing ? EffectState::Paused : s; }
EffectState afterResume(EffectState s) { return s == EffectState::Paused ? EffectState::Playing : s; }
}  // namespace

// The new back end is silenced before it is installed, so no service call can reach it and then be
// wiped out by the reset. A null pointer just removes the present one.
void AudioEngine::setBackend(std::shared_ptr<AudioBackend> b) {
    if (b) silence(*b);
    // Declared outside the locked block so that silencing the old back end, and perhaps destroying
    // it, happens after g_backendMutex is released.
    std::shared_ptr<AudioBackend> before;
    {
        std::lock_guard<std::mutex> lock(g_backendMutex);
        before = std::move(g_backend);
        g_backend = std::move(b);
    }
    if (before) silence(*before);
}

std::shared_ptr<AudioBackend> AudioEngine::getBackend() { return backend(); }

AudioEngine::AudioEngine() {
    // The back end outlives the service, so sounds started by an earlier service could still be
    // playing when this one starts with empty state.
    if (auto b = backend()) silence(*b);
}

std::string AudioEngine::fullPath(const std::string& file) {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

bool AudioEngine::fileExists(const std::string& file) {
    return !file.empty() && FileUtils::getInstance()->isFileExist(file);
}

// The caller must already hold m_mutex. It is not recursive, so taking it here would deadlock.
void AudioEngine::log(Entry entry) { m_log.push_back(std::move(entry)); }

// --- effects ---------------------------------------------------------------

void AudioEngine::preloadEffect(const std::string& file) {
    const bool ok = fileExists(file);
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "preloadEffect";
    e.file = file;
    e.ok = ok;
    log(e);
    // The set holds the name as the caller gave it, not the resolved path, so unloadEffect must be
    // given the same spelling to find it. A repeated preload changes nothing.
    if (ok) m_preloaded.insert(file);
    // The back end is called with m_mutex held, here and in the other calls, which keeps its calls
    // in log order. It must not call back into the service from them, as that would lock m_mutex
    // twice.
    if (auto b = backend(); b && ok) b->preloadEffect(fullPath(file));
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const bool ok = fileExists(file);
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "playEffect";
    e.file = file;
    e.loop = loop;
    e.pitch = pitch;
    e.pan = pan;
    e.gain = gain;
    e.ok = ok;
    if (ok) {
        Effect effect;
        effect.id = m_nextId++;
        // The counter wraps: with a 32-bit unsigned int, once 4294967295 is handed out the
        // increment gives 0, and the next id becomes 1.
        if (m_nextId == 0) m_nextId = 1;  // 0 stays the "no effect" id
        effect.file = file;
        effect.loop = loop;
        effect.pitch = pitch;
        effect.pan = pan;
        effect.gain = gain;
        // Headless a non-looping effect has no length, so it stays "playing"
        // until stopped; tests read the play from the log.
        effect.state = EffectState::Playing;
        // Stopping changes an effect's state but does not remove it from the map, so getEffect can
        // still report it afterwards.
        m_effects[effect.id] = effect;
        // Playing loads the sound as a preload would.
        m_preloaded.insert(file);
        // Set on success alone; otherwise the Entry's default id of 0 is what gets logged and
        // returned.
        e.id = effect.id;
        if (auto b = backend()) b->playEffect(e.id, fullPath(file), loop, pitch, pan, gain);
    }
    log(e);
    return e.id;
}

// An unknown id, 0 included, is logged with ok = false and changes nothing else.
void AudioEngine::changeEffect(const char* call, unsigned int id, StateChange next, EffectCall heard) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = call;
    e.id = id;
    auto it = m_effects.find(id);
    e.ok = it != m_effects.end();
    if (e.ok) {
        e.file = it->second.file;
        it->second.state = next(it->second.state);
        // The back end hears the call even when `next` left the state as it was, such as a resume
        // of an effect already playing.
        if (auto b = backend()) ((*b).*heard)(id);
    }
    log(e);
}

// The back end gets one call for all effects, not one for each, and the entry is ok even when
// there are none.
void AudioEngine::changeAllEffects(const char* call, StateChange next, AllEffectsCall heard) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& kv : m_effects) kv.second.state = next(kv.second.state);
    if (auto b = backend()) ((*b).*heard)();
    Entry e;
    e.call = call;
    log(e);
}

void AudioEngine::stopEffect(unsigned int id) {
    changeEffect("stopEffect", id, afterStop, &AudioBackend::stopEffect);
}

void AudioEngine::pauseEffect(unsigned int id) {
    changeEffect("pauseEffect", id, afterPause, &AudioBackend::pauseEffect);
}

void AudioEngine::resumeEffect(unsigned int id) {
    changeEffect("resumeEffect", id, afterResume, &AudioBackend::resumeEffect);
}

void AudioEngine::stopAllEffects() { changeAllEffects("stopAllEffects", afterStop, &AudioBackend::stopAllEffects); }

void AudioEngine::pauseAllEffects() {
    changeAllEffects("pauseAllEffects", afterPause, &AudioBackend::pauseAllEffects);
}

void AudioEngine::resumeAllEffects() {
    changeAllEffects("resumeAllEffects", afterResume, &AudioBackend::resumeAllEffects);
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "unloadEffect";
    e.file = file;
    // erase returns how many names it removed, 1 or 0, so a second unload of the same file is
    // logged as failed and not passed on.
    e.ok = m_preloaded.erase(file) > 0;
    // Unloading a sound stops what still plays from it.
    for (auto& kv : m_effects) {
        if (kv.second.file == file) kv.second.state = EffectState::Stopped;
    }
    if (auto b = backend(); b && e.ok) b->unloadEffect(fullPath(file));
    log(e);
}

void AudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The clamped value is what is stored, logged and passed on: a request for 1.5 appears in the
    // log as 1.0.
    m_effectsVolume = clampVolume(volume);
    if (auto b = backend()) b->setEffectsVolume(m_effectsVolume);
    Entry e;
    e.call = "setEffectsVolume";
    e.volume = m_effectsVolume;
    log(e);
}

float AudioEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_effectsVolume;
}

// --- background music ------------------------------------------------------

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    const bool ok = fileExists(file);
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "preloadBackgroundMusic";
    e.file = file;
    e.ok = ok;
    if (ok) m_preloadedMusic = file;
    if (auto b = backend(); b && ok) b->preloadMusic(fullPath(file));
    log(e);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    const bool ok = fileExists(file);
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "playBackgroundMusic";
    e.file = file;
    e.loop = loop;
    e.ok = ok;
    if (ok) {
        m_musicFile = file;
        m_musicPlaying = true;
        // A new track starts unpaused even if the one before it was paused.
        m_musicPaused = false;
        m_musicLoop = loop;
        if (auto b = backend()) b->playMusic(fullPath(file), loop);
    }
    // A missing file leaves whatever music played before untouched.
    log(e);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "stopBackgroundMusic";
    // Copied before releaseData can clear the name, so the entry still tells which track was
    // stopped. Without releaseData the name stays readable after the stop.
    e.file = m_musicFile;
    m_musicPlaying = false;
    m_musicPaused = false;
    if (auto b = backend()) b->stopMusic();
    if (releaseData) {
        m_musicFile.clear();
        m_preloadedMusic.clear();
    }
    log(e);
}

void AudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "pauseBackgroundMusic";
    e.file = m_musicFile;
    e.ok = m_musicPlaying;
    // Pausing keeps m_musicPlaying true; the two flags together mean "paused", and a repeated
    // pause still counts as ok.
    if (m_musicPlaying) m_musicPaused = true;
    if (auto b = backend(); b && e.ok) b->pauseMusic();
    log(e);
}

void AudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "resumeBackgroundMusic";
    e.file = m_musicFile;
    // Must be worked out before the next line clears m_musicPaused, or every resume would look
    // like one with nothing to resume.
    e.ok = m_musicPlaying && m_musicPaused;
    if (m_musicPlaying) m_musicPaused = false;
    if (auto b = backend(); b && e.ok) b->resumeMusic();
    log(e);
}

// Leaves the paused flag alone, so a paused track is still paused after a rewind.
void AudioEngine::rewindBackgroundMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.call = "rewindBackgroundMusic";
    e.file = m_musicFile;
    e.ok = m_musicPlaying;
    if (auto b = backend(); b && e.ok) b->rewindMusic();
    log(e);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Answers from the calls made, not from the device: a non-looping track counts as playing
    // until it is stopped.
    return m_musicPlaying && !m_musicPaused;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicVolume = clampVolume(volume);
    if (auto b = backend()) b->setMusicVolume(m_musicVolume);
    Entry e;
    e.call = "setBackgroundMusicVolume";
    e.volume = m_musicVolume;
    log(e);
}

float AudioEngine::getBackgroundMusicVolume() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicVolume;
}

// --- what tests read -------------------------------------------------------

std::vector<AudioEngine::Entry> AudioEngine::getLog() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

void AudioEngine::clearLog() {
    // Clears the record alone; effects, ids, music and volumes carry on.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
}

std::size_t AudioEngine::countCalls(const std::string& call, const std::string& file) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Failed calls count too. After playing "a" twice and "b" once, countCalls("playEffect") gives
    // 3 and countCalls("playEffect", "a") gives 2.
    return static_cast<std::size_t>(std::count_if(m_log.begin(), m_log.end(), [&](const Entry& e) {
        return e.call == call && (file.empty() || e.file == file);
    }));
}

bool AudioEngine::getEffect(unsigned int id, Effect& out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_effects.find(id);
    // `out` is left untouched when the id is unknown.
    if (it == m_effects.end()) return false;
    out = it->second;
    return true;
}

std::vector<AudioEngine::Effect> AudioEngine::getEffects() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Effect> out;
    out.reserve(m_effects.size());
    // The map is walked in key order, so the copies come out by ascending id, stopped effects
    // included.
    for (const auto& kv : m_effects) out.push_back(kv.second);
    return out;
}

std::set<std::string> AudioEngine::getPreloadedEffects() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_preloaded;
}

std::string AudioEngine::getBackgroundMusicFile() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicFile;
}

bool AudioEngine::isBackgroundMusicPaused() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicPlaying && m_musicPaused;
}

bool AudioEngine::isBackgroundMusicLooping() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tells how the last successful play was asked for; stopping the music does not reset it.
    return m_musicLoop;
}

}  // namespace engine
