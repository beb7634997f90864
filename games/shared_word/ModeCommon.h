#pragma once
// Small pieces the home, Challenge and Multiplayer screens of every word
// game share (and the snakes and ludo screens use): the bridge and store,
// translated texts, pictures and labels in the screens' font, the analytics
// event with its fixed parameter layout, and the interstitial clock all
// screens pace their ads by.

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/base/Types.h"

namespace engine {
class EventListener;
class Label;
class Node;
class Sprite;
class UserDefault;
}  // namespace engine

class InterfaceManager;

namespace games {

// Crash-log breadcrumb of a class and method.
void breadcrumb(const std::string& tag, const std::string& method);
// Plays a sound effect when sound is on.
void playSound(const std::string& file);
// Cuts text at every delimiter: empty fields between two delimiters are
// kept, a trailing delimiter adds none, an empty text gives none.
std::vector<std::string>& splitInto(const std::string& text, char delimiter, std::vector<std::string>& out);
// A uniform draw in [0, n) from the shared random engine (n > 0).
unsigned int randomBelow(unsigned int n);

InterfaceManager* bridge();
engine::UserDefault* store();
// The text of a tag in the current language ("" when missing).
std::string tr(const std::string& tag);
// Shows the text of a tag as a toast.
void toast(const std::string& tag);
// The platform's own screens a popup name stands for: "Inbox", and
// "Leaderboard" at its first board. True when `name` was one, now shown.
bool showPlatformScreen(const std::string& name);
// The picture, or an empty sprite when the file is missing, so that a
// screen always builds.
engine::Sprite* picture(const std::string& file);
// Labels in "Fonts/Oswald.ttf".
engine::Label* ttfLabel(const std::string& text, float size);
engine::Label* systemLabel(const std::string& text, float size, const engine::Size& box = engine::Size::ZERO,
                           engine::TextHAlignment h = engine::TextHAlignment::CENTER,
                           engine::TextVAlignment v = engine::TextVAlignment::CENTER);

// One analytics event: three text pairs, five number pairs, the value and
// whether the value is given. Unnamed parameters are "" and 0.
struct FirEvent {
    std::string name;
    std::string k[3], v[3];
    std::string nk[5];
    int nv[5] = {0, 0, 0, 0, 0};
    int value = 0;
    bool hasValue = false;
};
void post(const FirEvent& event);
// The wallet's two analytics events: coins spent from `source`, and coins
// earned by play in `source`.
void postZandriSpent(const std::string& source, int amount);
void postZandriEarned(const std::string& source, int amount);
// The name the player gave after the profile popup: "Guest", stored and
// flushed, for one who gave none; the name held so far when the store has
// none.
void refreshProfileName();
// The mode the player chose at a game's home: `event` ("<game>_Mode")
// with "ModePlayed" = `mode`.
void postModePlayed(const std::string& event, const std::string& mode);
// One hint spent in a game's mode ("SpentHints", the value 1).
void postSpentHint(const std::string& game, const std::string& gameMode);
// The end of a Challenge run, "<prefix><language>Challenge": why it ended
// ("TimeUp"), its entry fee (text and value), and the run's hints, revives
// and coins earned.
void postChallengeOver(const std::string& prefix, const std::string& timeUp, int entryFee, int hints, int revives,
                       int earned);

// The interstitial clock of every screen ("LAUNCHADSTARTTIME"): due once
// me_iAdsDisplayCount real seconds have passed since the last reset.
bool interstitialDue();
void resetInterstitialClock();

// Listeners a screen registers on its own node and keeps by handle: when
// the screen goes (or clear() is called) exactly these are removed, never a
// popup's or another screen's listeners of the same events.
class KeptListeners {
public:
    KeptListeners() = default;
    KeptListeners(const KeptListeners&) = delete;
    KeptListeners& operator=(const KeptListeners&) = delete;
    ~KeptListeners() { clear(); }
    // Registers the listener with the owner's scene-graph priority and keeps it.
    void add(engine::Node* owner, engine::EventListener* listener);
    // Keeps a listener registered elsewhere.
    void keep(engine::EventListener* listener);
    void clear();
    bool empty() const { return m_listeners.empty(); }

private:
    std::vector<engine::EventListener*> m_listeners;
};

// 1024 - me_fScaleY * (1024 - y).
float respectiveHeight(float y);


// Plays a background loop when sound is on, stopping the effects first.
void playLoop(const std::string& file);
// Stops the music and the effects when sound is on.
void stopSounds();

}  // namespace games
