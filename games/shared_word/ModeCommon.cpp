/*
 * Gives the game screens one route to the bridge, the store, the sound engine and the analytics.
 * The event helpers fill a FirEvent and hand it to post(), which passes its slots on by position,
 * so the index a parameter is put in matters as much as its name. The sound helpers check
 * me_bSound first and leave the audio engine alone when it is off. KeptListeners holds references
 * to event listeners, so that a screen can take back exactly its own.
 */
#include "games/shared_word/ModeCommon.h"

#include <sstream>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Node.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/Random.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace games {

void breadcrumb(const std::string& tag, const std::string& method) {
    DeviceInfoInterface::getInstance()->sendCrashlyticsLog(tag, method);
}

void playSound(const std::string& file) {
    if (me_bSound) AudioEngine::getInstance()->playEffect(file);
}

// Appends to `out` without clearing it, so a reused vector keeps its earlier fields. "a,,b," cut
// at commas adds "a", "" and "b". The returned reference is `out` itself, for use within an
// expression.
std::vector<std::string>& splitInto(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    std::string field;
    while (std::getline(stream, field, delimiter)) out.push_back(field);
    return out;
}

// The cast comes before the remainder, so the result cannot be negative: a draw of 20 with n = 6
// gives 2. An n of 0 would divide by zero.
unsigned int randomBelow(unsigned int n) { return static_cast<unsigned int>(Random::engine()()) % n; }

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }

std::string tr(const std::string& tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

void toast(const std::string& tag) { bridge()->ShowToastMessage(tr(tag)); }

Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    // Callers set positions and add children on the result without a null check, so the fallback
    // must stay.
    return sprite != nullptr ? sprite : Sprite::create();
}

Label* ttfLabel(const std::string& text, float size) {
    return Label::createWithTTF(text, "Fonts/Oswald.ttf", size, Size::ZERO, TextHAlignment::CENTER,
                                TextVAlignment::CENTER);
}

Label* systemLabel(const std::string& text, float size, const Size& box, TextHAlignment h, TextVAlignment v) {
    return Label::createWithSystemFont(text, "Fonts/Oswald.ttf", size, box, h, v);
}

void post(const FirEvent& e) {
    // Slots that were not filled go out as "" and 0; the order here has to match the bridge's
    // parameters, as neighbours share a type and a swap would still compile.
    bridge()->PostFirBaseAnalyticsEvents(e.name, e.k[0], e.v[0], e.k[1], e.v[1], e.k[2], e.v[2], e.nk[0], e.nv[0],
                                         e.nk[1], e.nv[1], e.nk[2], e.nv[2], e.nk[3], e.nv[3], e.nk[4], e.nv[4],
                                         e.value, e.hasValue);
}

void refreshProfileName() {
    if (me_ProfileName.empty()) {
        me_ProfileName = "Guest";
        store()->setStringForKey("PlayerProfileName", "Guest");
        store()->flush();
    }
    me_ProfileName = store()->getStringForKey("PlayerProfileName", me_ProfileName);
}

bool showPlatformScreen(const std::string& name) {
    if (name == "Inbox") {
        bridge()->ShowInbox();
        return true;
    }
    if (name == "Leaderboard") {
        bridge()->ShowLeaderboard(0);
        return true;
    }
    return false;
}

void postModePlayed(const std::string& event, const std::string& mode) {
    FirEvent e;
    e.name = event;
    e.k[0] = "ModePlayed";
    e.v[0] = mode;
    post(e);
}

void postSpentHint(const std::string& game, const std::string& gameMode) {
    FirEvent e;
    e.name = "SpentHints";
    e.k[0] = "Game";
    e.v[0] = game;
    e.k[1] = "GameMode";
    e.v[1] = gameMode;
    e.k[2] = "Hints";
    e.v[2] = "1";
    e.value = 1;
    e.hasValue = true;
    post(e);
}

void postChallengeOver(const std::string& prefix, const std::string& timeUp, int entryFee, int hints, int revives,
                       int earned) {
    FirEvent e;
    e.name = prefix + me_Language + "Challenge";
    e.k[0] = "TimeUp";
    e.v[0] = timeUp;
    e.k[1] = "EntryFee";
    e.v[1] = std::to_string(entryFee);
    e.nk[0] = "Hints";
    e.nv[0] = hints;
    e.nk[1] = "Revive";
    e.nv[1] = revives;
    e.nk[2] = "ZandriEarned";
    e.nv[2] = earned;
    e.value = entryFee;
    e.hasValue = true;
    post(e);
}

bool interstitialDue() {
    // Real time: a day and a half minute after the last ad is half a minute
    // past a day, not half a minute. A clock set back does not hold ads off.
    const std::int64_t elapsed = TimerClass::secondsSinceInterstitial();
    // With me_iAdsDisplayCount at 90, for instance, 89 seconds is too early and 90 is due.
    return elapsed < 0 || elapsed >= me_iAdsDisplayCount;
}

void resetInterstitialClock() {
    TimerClass::stampInterstitialClock();
    store()->flush();
}

// Scales the distance from the top edge and leaves the edge itself in place: with me_fScaleY at
// 0.9, y = 968 lies 56 below the top and becomes 1024 - 50.4 = 973.6, while 1024 stays 1024.
float respectiveHeight(float y) { return 1024.f - me_fScaleY * (1024.f - y); }

void playLoop(const std::string& file) {
    if (!me_bSound) return;
    AudioEngine* audio = AudioEngine::getInstance();
    // The old music is stopped before the new loop starts, so two loops never overlap.
    audio->stopBackgroundMusic();
    audio->stopAllEffects();
    audio->playBackgroundMusic(file, true);
}

void stopSounds() {
    if (!me_bSound) return;
    AudioEngine::getInstance()->stopBackgroundMusic();
    AudioEngine::getInstance()->stopAllEffects();
}

namespace {
// A wallet event: the source, the amount as the event's value and as the
// "Zandri" number in place `slot`, and a "Type" when there is one.
void postZandri(const char* name, const char* type, const std::string& source, int slot, int amount) {
    FirEvent event;
    event.name = name;
    if (type != nullptr) {
        event.k[0] = "Type";
        event.v[0] = type;
    }
    event.k[1] = "Source";
    event.v[1] = source;
    event.nk[slot] = "Zandri";
    event.nv[slot] = amount;
    event.value = amount;
    event.hasValue = true;
    post(event);
}
}  // namespace

void postZandriSpent(const std::string& source, int amount) { postZandri("ZandriSpent", nullptr, source, 1, amount); }

void postZandriEarned(const std::string& source, int amount) {
    postZandri("ZandriEarned", "GamePlay", source, 0, amount);
}

void KeptListeners::add(engine::Node* owner, engine::EventListener* listener) {
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    keep(listener);
}

// The reference taken here keeps the handle valid even after the dispatcher has dropped the
// listener together with its node; clear() gives it back.
void KeptListeners::keep(engine::EventListener* listener) {
    listener->retain();
    m_listeners.push_back(listener);
}

// Without a dispatcher the references are still released. Emptying the list at the end makes a
// second call do nothing, such as the destructor's after an explicit clear().
void KeptListeners::clear() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListener* listener : m_listeners) {
        // Removal comes before the release, which may drop the last reference and free the
        // listener.
        if (events != nullptr) events->removeEventListener(listener);
        listener->release();
    }
    m_listeners.clear();
}

}  // namespace games
