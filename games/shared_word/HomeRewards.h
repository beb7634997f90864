#pragma once
// What the home screens of the word games do alike to earn hints: the
// reward-video button, the request of its video and the payment of the
// result, once, to the screen that asked, and the hint offer that opens at
// entry once a day while the player runs low on hints.

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "games/shared_word/ModeHud.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}

class CMenuItemImage;

namespace games {

// "NewLobby/watch_videos_icon.png" (held at 0.95, sinking 10 points), named
// "RewardVideoButton" with tag 2, the hint icon at its top right and on the
// icon "+" and the hints a video pays ("RewardVideoAmount") in
// `amountColour` with a hard black shadow.
CMenuItemImage* rewardVideoButton(const std::function<void(engine::Ref*)>& pressed, const engine::Color4B& amountColour);

// The badge at the right end of a home screen's Challenge button that says
// a Challenge pays double: "double_reward.png" (named "DoubleRewardBadge")
// centred on the button's right edge, `dy` above its middle, with
// "DOUBLE\nREWARDS" and "X2" tilted on it and a coin.
engine::Sprite* addDoubleRewardBadge(CMenuItemImage* challenge, float dy);
// The Challenge's entry fee on its button, white, and its coin after it
// ("ChallengeFee", "ChallengeFeeCoin"), ending just clear of the badge's
// left rim, and the caption kept clear of them as it is of its icon
// (fitCaptionBesideIcon). Returns the fee's label.
engine::Label* addChallengeFee(CMenuItemImage* challenge, const engine::Sprite* badge, int fee, engine::Label* caption,
                               const engine::Node* icon);
// The level bar of a home screen, added to `home`: its back
// "levelCountProgress.png" tinted `back` at y, the bold white "LEVEL" caption
// ("LevelCaption") at (190, y), and over the back a bar of
// "levelCountProgressBar.png" tinted `fill` at `barY`, filling from the left
// to `percent`. Back and bar are made shorter and moved right of the caption,
// which they would otherwise run under.
struct LevelBar {
    engine::Sprite* back = nullptr;
    engine::Label* caption = nullptr;
    engine::ProgressTimer* fill = nullptr;
};
LevelBar addLevelBar(engine::Node* home, float y, float barY, const engine::Color3B& back, const engine::Color3B& fill,
                     float percent);

// What a press of a home screen's hint-video button tells analytics and
// the stats server, before the video is asked for.
void announceHintVideo();
// The press of the button: the click, the conversion events and a video of
// `kind` asked for on behalf of `requester`.
void requestHintVideo(const void* requester, int kind);
// A video result as the events report it. Only the answer to the
// requester's own request counts, and only once: the Java side tells every
// listener, and a screen may have several. A success pays the hints of the
// button from `source`. True when the result was this requester's.
bool settleHintVideo(const void* requester, bool succeeded, const std::string& source);
// The polled result of a rewarded video (me_bIsVideoAds set), read only by
// the requester whose video it is: it runs `succeeded` or `failed` once and
// clears the flag, and leaves another's result alone, so no screen is paid
// for a video it did not ask for.
void pollVideoResult(const void* requester, const std::function<void()>& succeeded,
                     const std::function<void()>& failed);

// The entry check of the daily hint offer. The offer comes back once more
// than a day (86400 s) has passed since the last one; a missing or
// unreadable time counts as a day old, so a player is never locked out of
// offers by a bad store. It opens with 4 hints or fewer while online.
struct HintOfferCheck {
    bool available = false;  // an offer may be shown
    bool open = false;       // and one opens now
    int step = 0;            // of the rotation
};
HintOfferCheck checkHintOfferAtEntry();
// An offer of rotation step `step` opens: the next step is stored and the
// offer is used up until a day has passed. Answers the popup to open.
HintOffer takeHintOffer(int step);

// The popup type a home screen opens for a name another popup asks for
// ("Credits", "Language", "DailyBonus", ...), 0 for a name it does not know.
int homePopUpType(const std::string& name);

}  // namespace games
