/*
 * Plays named animations as clocks on numbered tracks, while a still sprite taken from the atlas
 * serves as the picture. Lengths come from a JSON table beside the skeleton file, or from one
 * default when that table is unusable. setAnimation and addAnimation turn a name into a shared
 * entry; update advances each track's current entry and hands over to queued ones. Events are
 * collected during these changes and delivered by drainEvents afterwards, because a listener may
 * change the tracks itself. Entries taken off a track stay in m_retired until a later update,
 * which keeps raw TrackEntry pointers usable for a while.
 */
#include "engine/widgets/SkeletonAnimation.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/2d/Sprite.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Slack in seconds for rounding in summed frame times: an entry at 0.999995 s counts as having
// reached a length of 1 s.
constexpr double kTimeTolerance = 1e-5;
// The longest animation table and atlas taken: far past any the game ships
// (tens of bytes), so a file grown huge is refused unread and the screen
// that shows the node still comes up.
constexpr std::size_t kMaxTableBytes = 256u << 10;
constexpr std::size_t kMaxAtlasBytes = 256u << 10;

// Why the table cannot be used ("" when it can), its animations in out.
std::string readAnimationTable(const std::string& text, std::map<std::string, float>& out) {
    rapidjson::Document doc;
    const json::ParseResult parsed = json::parse(doc, text);
    if (!parsed) return parsed.describe();
    if (!doc.IsObject()) return "not an object";
    auto it = doc.FindMember("animations");
    if (it == doc.MemberEnd() || !it->value.IsObject()) return "no \"animations\" object";
    for (auto m = it->value.MemberBegin(); m != it->value.MemberEnd(); ++m) {
        // An unusable entry is skipped and the rest of the table is kept, so {"run": 0.8, "bad":
        // -1} yields only "run".
        if (!m->name.IsString() || !m->value.IsNumber()) continue;
        const double seconds = m->value.GetDouble();
        // A length no float holds (1e99) would play for ever.
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > std::numeric_limits<float>::max()) continue;
        out[std::string(m->name.GetString(), m->name.GetStringLength())] = static_cast<float>(seconds);
    }
    return "";
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithBinaryFile(const std::string& skeletonBinaryFile,
                                                           const std::string& atlasFile, float scale) {
    SkeletonAnimation* node = new SkeletonAnimation();
    if (node->initWithFiles(skeletonBinaryFile, atlasFile, scale)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJsonFile,
                                                         const std::string& atlasFile, float scale) {
    // Both formats take the same route, because initialisation checks that the skeleton file
    // exists but reads the lengths from the table beside it.
    return createWithBinaryFile(skeletonJsonFile, atlasFile, scale);
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    FileUtils* fu = FileUtils::getInstance();
    if (skeletonFile.empty() || atlasFile.empty() || !fu->isFileExist(skeletonFile) || !fu->isFileExist(atlasFile)) {
        std::fprintf(stderr, "engine: skeleton or atlas missing: %s, %s\n", skeletonFile.c_str(), atlasFile.c_str());
        return false;
    }
    // The suffix is added to the full file name, extension included: hero.skel is paired with
    // hero.skel.anims.json.
    const std::string sidecar = fu->fullPathForFilename(skeletonFile) + ".anims.json";
    bool tooLarge = false;
    const std::string text = fu->getStringFromFile(sidecar, kMaxTableBytes, &tooLarge);
    std::map<std::string, float> animations;
    const std::string why = tooLarge ? "longer than " + std::to_string(kMaxTableBytes) + " bytes"
                            : text.empty() ? std::string("missing or empty")
                                           : readAnimationTable(text, animations);
    // An empty reason means the table was accepted. A refused table does not fail the init; it
    // only switches getAnimationDuration to the default length.
    m_hasDescription = why.empty();
    if (!m_hasDescription) {
        std::fprintf(stderr, "engine: skeleton animation table %s refused (%s): every animation lasts %g s\n",
                     sidecar.c_str(), why.c_str(), static_cast<double>(DEFAULT_ANIMATION_SECONDS));
        animations.clear();
    }
    m_animations.swap(animations);
    m_skeletonFile = skeletonFile;
    m_atlasFile = atlasFile;
    m_skeletonScale = scale;
    // Comes after the file names are stored, since it reads m_atlasFile. Its failures are only
    // logged, and the node is still created.
    addPlaceholder();
    return true;
}

void SkeletonAnimation::addPlaceholder() {
    // The atlas is text; its first non-empty line names the first page's
    // picture, relative to the atlas.
    FileUtils* fu = FileUtils::getInstance();
    const std::string atlasPath = fu->fullPathForFilename(m_atlasFile);
    bool tooLarge = false;
    const std::string atlas = fu->getStringFromFile(atlasPath, kMaxAtlasBytes, &tooLarge);
    if (tooLarge) {
        std::fprintf(stderr, "engine: skeleton atlas %s refused (longer than %zu bytes): no placeholder\n",
                     atlasPath.c_str(), kMaxAtlasBytes);
        return;
    }
    std::string page;
    std::size_t pos = 0;
    // Stops at the first line with text left after trimming. Trailing carriage returns go too, so
    // an atlas with Windows line ends still gives a usable file name.
    while (pos < atlas.size() && page.empty()) {
        std::size_t end = atlas.find('\n', pos);
        if (end == std::string::npos) end = atlas.size();
        std::string line = atlas.substr(pos, end - pos);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos) page = line.substr(first);
        pos = end + 1;
    }
    const std::size_t slash = atlasPath.rfind('/');
    // Keeps the slash of the atlas folder: ui/hero.atlas with the page hero.png gives ui/hero.png.
    // An atlas path without a slash leaves the page name alone.
    const std::string picture = (slash == std::string::npos ? std::string() : atlasPath.substr(0, slash + 1)) + page;
    Sprite* sprite = page.empty() || !fu->isFileExist(picture) ? nullptr : Sprite::create(picture);
    if (sprite == nullptr) {
        std::fprintf(stderr, "engine: skeleton atlas %s gives no page picture to show: no placeholder\n",
                     atlasPath.c_str());
        return;
    }
    sprite->setName("placeholder");
    // A skeleton is drawn around its origin.
    sprite->setPosition(Vec2::ZERO);
    addChild(sprite);
}

// --- queries -----------------------------------------------------------------------

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return getAnimationDuration(name) >= 0.f;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    // Without a table any non-empty name is accepted at the default length. -1 stands for an
    // unknown animation, because 0 is a valid length.
    if (!m_hasDescription) return name.empty() ? -1.f : DEFAULT_ANIMATION_SECONDS;
    auto it = m_animations.find(name);
    return it == m_animations.end() ? -1.f : it->second;
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& kv : m_animations) names.push_back(kv.first);
    return names;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto it = m_tracks.find(trackIndex);
    return it == m_tracks.end() ? nullptr : it->second.current.get();
}

void SkeletonAnimation::setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration) {
    // The pair is ordered: a mix from walk to run says nothing about run to walk, for which getMix
    // returns 0 until it is set as well.
    m_mixes[{fromAnimation, toAnimation}] = duration;
}

float SkeletonAnimation::getMix(const std::string& fromAnimation, const std::string& toAnimation) const {
    auto it = m_mixes.find({fromAnimation, toAnimation});
    return it == m_mixes.end() ? 0.f : it->second;
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    m_skin = skinName;
    return true;
}

// --- listeners ---------------------------------------------------------------------

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, const StartListener& listener) {
    // The listener is looked up when the event is delivered. setAnimation delivers START before it
    // returns, so this one matters for entries still waiting in a queue.
    if (entry) entry->m_onStart = listener;
}
void SkeletonAnimation::setTrackInterruptListener(TrackEntry* entry, const InterruptListener& listener) {
    if (entry) entry->m_onInterrupt = listener;
}
void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, const EndListener& listener) {
    if (entry) entry->m_onEnd = listener;
}
void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, const CompleteListener& listener) {
    if (entry) entry->m_onComplete = listener;
}
void SkeletonAnimation::setTrackDisposeListener(TrackEntry* entry, const DisposeListener& listener) {
    if (entry) entry->m_onDispose = listener;
}

// --- tracks ------------------------------------------------------------------------

std::shared_ptr<TrackEntry> SkeletonAnimation::makeEntry(int trackIndex, const std::string& name, bool loop) {
    const float duration = getAnimationDuration(name);
    if (duration < 0.f) {
        std::fprintf(stderr, "engine: skeleton %s has no animation \"%s\"\n", m_skeletonFile.c_str(), name.c_str());
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->m_animationName = name;
    entry->m_duration = duration;
    entry->m_trackIndex = trackIndex;
    entry->m_loop = loop;
    return entry;
}

void SkeletonAnimation::queueEvent(EventType type, const std::shared_ptr<TrackEntry>& entry) {
    m_events.push_back({type, entry});
}

// Takes the current entry off the track and queues its closing events in the order INTERRUPT, END,
// DISPOSE. INTERRUPT is sent only when setAnimation replaces the entry, not on a handover or a
// clear.
void SkeletonAnimation::endCurrent(Track& track, bool interrupted) {
    if (!track.current) return;
    std::shared_ptr<TrackEntry> old = std::move(track.current);
    track.current.reset();
    old->m_current = false;
    if (interrupted) queueEvent(EventType::INTERRUPT, old);
    queueEvent(EventType::END, old);
    queueEvent(EventType::DISPOSE, old);
    // Keeps the entry alive after its events are delivered, for callers that still hold the raw
    // pointer.
    m_retired.push_back(old);
}

// Queued entries never started, so they get DISPOSE alone, without END.
void SkeletonAnimation::disposeQueue(Track& track) {
    while (!track.queue.empty()) {
        std::shared_ptr<TrackEntry> e = std::move(track.queue.front());
        track.queue.pop_front();
        queueEvent(EventType::DISPOSE, e);
        m_retired.push_back(e);
    }
}

void SkeletonAnimation::makeCurrent(Track& track, const std::shared_ptr<TrackEntry>& entry) {
    track.current = entry;
    entry->m_current = true;
    queueEvent(EventType::START, entry);
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (trackIndex < 0) return nullptr;
    // Made before the track is touched, so an unknown name leaves what is playing and queued as it
    // was.
    std::shared_ptr<TrackEntry> entry = makeEntry(trackIndex, name, loop);
    if (!entry) return nullptr;
    Track& track = m_tracks[trackIndex];
    disposeQueue(track);
    endCurrent(track, true);
    makeCurrent(track, entry);
    // Runs last because a listener may change this track. The local shared pointer holds the new
    // entry meanwhile.
    drainEvents();
    return entry.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    if (trackIndex < 0) return nullptr;
    std::shared_ptr<TrackEntry> entry = makeEntry(trackIndex, name, loop);
    if (!entry) return nullptr;
    if (!std::isfinite(delay)) delay = 0.f;
    Track& track = m_tracks[trackIndex];
    if (!track.current) {
        entry->m_delay = std::max(0.f, delay);
        // A delay on an idle track becomes negative time: with 0.5 the clock starts at -0.5 and
        // completions wait until it reaches 0. START is still sent at once.
        entry->m_trackTime = -static_cast<double>(entry->m_delay);
        makeCurrent(track, entry);
        drainEvents();
        return entry.get();
    }
    const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
    // The delay counts from the start of the entry before it. Zero or less is measured from that
    // entry's end: after a 2 s animation, -0.5 gives 1.5 s. For a looping entry this means the end
    // of its first loop.
    entry->m_delay = delay > 0.f ? delay : std::max(0.f, last.m_duration + delay);
    track.queue.push_back(entry);
    return entry.get();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    auto it = m_tracks.find(trackIndex);
    if (it == m_tracks.end()) return;
    disposeQueue(it->second);
    endCurrent(it->second, false);
    // The track is erased before listeners run, so an animation started by one of them gets a
    // fresh track that is not wiped out afterwards.
    m_tracks.erase(it);
    drainEvents();
}

void SkeletonAnimation::clearTracks() {
    for (auto& kv : m_tracks) {
        disposeQueue(kv.second);
        endCurrent(kv.second, false);
    }
    m_tracks.clear();
    drainEvents();
}

// Queues a COMPLETE for each end the entry has reached since the last report. The loop count
// remembers what was reported, so calling it again at the same time repeats nothing, except for
// looping animations of no length.
void SkeletonAnimation::queueCompletions(const std::shared_ptr<TrackEntry>& e, double from) {
    const double to = e->m_trackTime + kTimeTolerance;
    // Nothing completes while the entry is still in its delay or when a negative time scale has
    // moved it backwards.
    if (to < 0.0 || to < from) return;
    const double d = e->m_duration;
    if (d <= 0.0) {
        // An animation of no length completes once, or once a frame when it
        // loops.
        if (e->m_loop || e->m_loopCount == 0) {
            ++e->m_loopCount;
            queueEvent(EventType::COMPLETE, e);
        }
        return;
    }
    if (!e->m_loop) {
        if (e->m_loopCount == 0 && to >= d) {
            e->m_loopCount = 1;
            queueEvent(EventType::COMPLETE, e);
        }
        return;
    }
    // Every loop end crossed by this advance (a long frame may cross several);
    // loop ends already reported are counted in the loop count.
    const long long reached = static_cast<long long>(std::floor(to / d));
    // The cap bounds the events of one call when the animation is tiny against the step. Loop ends
    // beyond it are picked up by later calls, as the loop count still lags behind.
    for (int guard = 0; e->m_loopCount < reached && guard < 10000; ++guard) {
        ++e->m_loopCount;
        queueEvent(EventType::COMPLETE, e);
    }
}

void SkeletonAnimation::update(float dt) {
    // A bad step counts as no time passed, but handovers that are already due still take place.
    if (!std::isfinite(dt) || dt < 0.f) dt = 0.f;
    // Entries retired before this update are let go here, so a pointer to a replaced entry should
    // not be kept across frames.
    m_retired.clear();
    const float scaled = dt * m_timeScale;
    for (auto& kv : m_tracks) {
        Track& track = kv.second;
        if (!track.current) continue;
        std::shared_ptr<TrackEntry> e = track.current;
        const double from = e->m_trackTime;
        // Node and entry time scales multiply: 0.1 s at 2 and 0.5 advances the entry by 0.1 s.
        e->m_trackTime += static_cast<double>(scaled) * e->m_timeScale;
        queueCompletions(e, std::max(0.0, from));
        // Hand over to queued entries whose delay has run out; time left over
        // goes on into the next one.
        while (!track.queue.empty() && track.current &&
               track.current->m_trackTime + kTimeTolerance >= track.queue.front()->m_delay) {
            std::shared_ptr<TrackEntry> next = track.queue.front();
            track.queue.pop_front();
            // If the current entry stands at 1.3 s and the next one was due at 1.0 s, the next
            // begins at 0.3 s. The loop then tests that time against the following entry, so one
            // long frame can pass through several.
            const double carried = std::max(0.0, track.current->m_trackTime - next->m_delay);
            endCurrent(track, false);
            makeCurrent(track, next);
            next->m_trackTime = carried;
            // Reports ends that the carried time has already passed, which for a short animation
            // can happen in the same frame it starts.
            queueCompletions(next, 0.0);
        }
    }
    // Listeners run only after the loop over m_tracks, so they are free to add or clear tracks.
    drainEvents();
}

void SkeletonAnimation::drainEvents() {
    if (m_events.empty()) return;
    std::vector<PendingEvent> events;
    // Takes the batch out first. Events caused by a listener land in the emptied list and are
    // delivered by the nested call, ahead of the rest of this batch.
    events.swap(m_events);
    // A listener may remove this node from its parent; it lives on until
    // the frame ends.
    retain();
    for (const PendingEvent& ev : events) {
        TrackEntry* e = ev.entry.get();
        const TrackEntry::Listener* own = nullptr;
        const std::function<void(TrackEntry*)>* node = nullptr;
        switch (ev.type) {
            case EventType::START:
                own = &e->m_onStart;
                node = &m_onStart;
                break;
            case EventType::INTERRUPT:
                own = &e->m_onInterrupt;
                node = &m_onInterrupt;
                break;
            case EventType::END:
                own = &e->m_onEnd;
                node = &m_onEnd;
                break;
            case EventType::COMPLETE:
                own = &e->m_onComplete;
                node = &m_onComplete;
                break;
            case EventType::DISPOSE:
                own = &e->m_onDispose;
                node = &m_onDispose;
                break;
        }
        if (*own) {
            // Called through a copy, since the listener may replace itself and would otherwise
            // destroy the function being run. The entry's own listener goes before the node's.
            auto fn = *own;
            fn(e);
        }
        if (*node) {
            auto fn = *node;
            fn(e);
        }
    }
    // Balances the retain above with a delayed release, so the methods that called this one still
    // return into a live node.
    autorelease();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Time advances through the scheduler only between onEnter and onExit; the tracks keep their
    // state in between and go on from there.
    scheduleUpdate();
}

void SkeletonAnimation::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

std::string SkeletonAnimation::getDescription() const { return "SkeletonAnimation"; }

}  // namespace engine
