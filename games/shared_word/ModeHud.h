#pragma once
// What the Challenge and Multiplayer HUDs of every word game (and the snakes
// match HUD) build and do alike, kept in one version: the two-state buttons
// with their tinted inlay, the Clear button a board moves beside the last
// filled answer tile, the top strip, the back button and the clock in it,
// the keyboard listener, the wallet listeners, the language XP, the
// hint-offer rotation, and the dim background and slides of a popup a screen
// shows by itself.

#include <functional>
#include <string>

#include "base/Globals.h"
#include "engine/base/TickClock.h"
#include "engine/base/Types.h"

namespace engine {
class Action;
class Label;
class MenuItem;
class MenuItemSprite;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace engine

class CMenuItemImage;

namespace games {

class KeptListeners;

// A button of two images "<base>_N.png" and "<base>_P.png", each with the
// inlay `filler` (tag `fillerTag`, tinted `colour`) at 54 % of its height
// when up and 44 % when held, and the press offset that sinks custom
// children with it.
CMenuItemImage* filledButton(const std::string& base, const std::string& filler, const engine::Color3B& colour,
                             const engine::Vec2& pressOffset, const std::function<void(engine::Ref*)>& callback,
                             int fillerTag = -1);
// The small square button of the HUDs, inlay in the button colour.
CMenuItemImage* squareButton(const std::function<void(engine::Ref*)>& callback);

// The Clear button: the square button with its icon, at 0.633 of its size,
// hidden and off until the board shows it.
CMenuItemImage* makeClearButton(const std::function<void(engine::Ref*)>& callback);
// Visible and on, or hidden and off.
void showClearButton(CMenuItemImage* button, bool on);
// With the HUD's other buttons: off always, on again only while shown.
void enableClearButton(CMenuItemImage* button, bool on);

// "%02d:%02d" of whole minutes (mod 60) and seconds.
std::string clockText(int seconds);
// The top strip of a HUD at h(968), in the top-bar colour, with the shadow
// under it when `shadowed`: dropped a strip's height (under the header's
// lower strip) unless `hugging`, when it falls right under the top strip's
// own edge, for a header that has no lower strip over the board.
engine::Sprite* topStrip(bool shadowed, bool hugging = false);
// The lower strip of a word-hunt screen's header, under the top strip at
// h(840): the row of the hint and skip buttons, of the scores or of the
// players, half transparent in `colour`, with a shadow under it when
// `shadowed`.
engine::Sprite* lowerStrip(const engine::Color3B& colour, bool shadowed);
// Where a word-hunt screen's header ends on screen: the lowest edge its top
// and lower strips and their shadows draw (a match's strips swap which one
// casts the shadow). A text below it is clear of the header.
float headerBottom(bool match);
// The back button ("back_normal.png" / "back_pressed.png") at the left of
// the top strip, at height `y` of the design.
engine::MenuItemSprite* backButton(float y, const std::function<void()>& pressed);
// The clock in the middle of the top strip, each part at h(968) with the
// vertical scale, added to `hud` in drawing order: its green back, the text
// of `seconds` (at `textZ`), its fill and the grey ring over it (at
// `percent`), the others at `z`.
struct HudClock {
    engine::Sprite* back = nullptr;
    engine::Label* text = nullptr;
    engine::Sprite* fill = nullptr;
    engine::ProgressTimer* ring = nullptr;
};
HudClock addClock(engine::Node* hud, int seconds, float percent, int z, int textZ);
// The crosses a match screen draws under a player for the wrong answers the
// store carries ("WRONG_CONDITION", "OPPONENT_WRONG_CONDITION"): `count`
// "cross.png" at (0.7, 0.7 x the vertical scale), the first at (x, y), each
// next 0.75 of a cross's width to the right, at z 1; ten at most, so an odd
// stored count cannot fill the screen.
void addMatchCrosses(engine::Node* hud, int count, float x, float y);

// The keyboard listener of a screen, on its own node, with the code of
// each pressed and released key.
void listenToKeys(engine::Node* owner, const std::function<void(int)>& pressed,
                  const std::function<void(int)>& released);
// A one-by-one touch listener on `owner` that swallows the touches its
// began claims, with each touch's location in the owner's space.
struct TouchHandlers {
    std::function<bool(const engine::Vec2&)> began;
    std::function<void(const engine::Vec2&)> moved, ended, cancelled;
};
void listenToTouches(engine::Node* owner, const TouchHandlers& handlers);
// "UpdateCoins" and "UpdateHints" listeners on the owner, kept by handle.
void listenToWallet(KeptListeners& kept, engine::Node* owner, const std::function<void()>& coins,
                    const std::function<void()>& hints);

// The language XP under `key` (0 for an empty key), and its new value
// stored (nothing for an empty key); both flush the store.
int languageXp(const std::string& key);
void storeLanguageXp(const std::string& key, int xp);
// A game's keys of the current language from its row of the game table:
// its XP counter (prefix + language + "_XP_COUNT") and its player level
// (prefix + language + "_PLAYER"); "" for a game without a row.
std::string languageXpKey(int game);
std::string playerLevelKey(int game);

// The hint offer a screen shows at step `step` of its rotation (the video
// offer 51 on odd steps, the coin offer 45 otherwise), and the step after.
struct HintOffer {
    int type = 45;
    int next = 0;
};
HintOffer hintOfferAt(int step);
// The offer a variant hint button opens with no hints left: the next of
// the rotation kept under "HINTS_SECOND_PRIORITY" when online (the step
// moves on), the coin offer 45 offline.
int nextHintOffer();

// The countdown of a revive offer, alike in every game: a grey ring of
// "HollowCircle.png" at `at` of the popup and over it the radial fill
// that runs to full in 3.5 s (z 1 both). The seconds go from 3 to 0, the
// first after 1.5 s of frame time and each next after 1 s; `tick` moves
// `elapsed` on by a frame and is true when a second went by.
engine::ProgressTimer* addReviveRing(engine::Node* popup, const engine::Vec2& at);
// The clock an offer without a countdown shows in the ring's place, so that
// the panel under its title does not stand empty ("ReviveClock", z 1).
engine::Sprite* addReviveClock(engine::Node* popup, const engine::Vec2& at);
bool reviveSecondPassed(engine::TickClock& elapsed, float dt);

// The coin flight of a wallet change: the coin and its "+n" (or "-n")
// rise (or fall) 100 points in 1 s from `from`, then `landed` runs and
// both fade out in 1 s and go.
void coinFlight(engine::Node* hud, const engine::Vec2& from, float scale, int amount,
                const std::function<void()>& landed);

// The answer of a promotion offer the platform flagged, taken once while
// offers are on: the flag is cleared and its handler runs.
void takePromotionOfferAnswer(const std::function<void()>& succeeded, const std::function<void()>& failed);

// The count-up of what a play earned over a HUD: "+n" ("+n XP" for XP)
// rises `rise` points from `at` in 0.5 s ("-n" falls as far), fades out in
// 0.5 s and goes 0.25 s later. Each screen keeps its own name and depth for
// it, may hold it still a while first, and may run `landed` as it has faded
// or, with `landedAfterPause`, just before it goes.
struct CountUpStyle {
    std::string name;
    int z = 2;
    float hold = 0.f;
    std::function<void()> landed;
    bool landedAfterPause = true;
};
engine::Label* countUp(engine::Node* hud, const engine::Vec2& at, float rise, int amount, bool xp,
                       const CountUpStyle& style);

// The variant hint button of the hint experiment: "Hint" over the hint
// balance (`count`, named "FreeHintCount"), the hint icon at its left, the
// count at `countHeight` of the button's height.
CMenuItemImage* freeHintButton(const std::function<void(engine::Ref*)>& callback, engine::Label** count,
                               float countHeight);

// The ticket badge of a free-coins button: a red circle with the number
// of rewards waiting, at the button's top right corner.
struct TicketBadge {
    engine::Sprite* badge = nullptr;
    engine::Label* label = nullptr;
};
TicketBadge addTicketBadge(engine::Node* button);
// "9+" from ten on.
std::string ticketText(int count);
// The rewards waiting: today's prize-roll spins, one more for an
// unclaimed daily bonus; 0 hides the badge.
int ticketsWaiting();
void showTicketBadge(const TicketBadge& badge, int count);

// The endless pulse of a button that asks to be pressed (tag 1), around
// the rest scale (sx, sy), and its end, which leaves the rest scale; a
// button that does not pulse is left as it is.
void pulseButton(engine::Node* button, float sx, float sy);
void stopButtonPulse(engine::Node* button, float sx, float sy);

// A hint button on offer pulses by the action tagged kOfferPulseTag and
// glows by a golden cover, its child tagged kOfferCoverTag, that flashes
// green and back for ever (added once).
constexpr int kOfferPulseTag = 1;
constexpr int kOfferCoverTag = 1;
void addOfferCover(CMenuItemImage* button);
// The pulse stopped with the button back at its rest scale (stretched by
// me_fScaleY) and, with `cover`, the glowing cover taken off.
void stopOfferPulse(CMenuItemImage* button, float restScale, bool cover);

// The dim background under a popup a screen shows itself: transparent at
// first, the whole screen, at z `z` of `parent`.
engine::Sprite* addDimBackground(engine::Node* parent, const std::string& name, int z);
// The popup slides to the middle of the screen (in) or off to its left
// (out) in 0.5 s, elastic, with the transition sound; then `then`.
engine::Action* popUpSlide(bool in, const std::function<void()>& sound, const std::function<void()>& then);
// The dim background fades out after 0.3 s; then `faded`.
void fadeOutDim(engine::Sprite* dim, const std::function<void()>& faded);

}  // namespace games
