#pragma once
// Where a popup leaves room for a native ad: the room the ad is laid over
// when one comes. Until then the player sees a framed slot marked as an ad
// place (a small "Ad" badge in their language), not a bare grey box; what
// the popup puts inside it (its game tip) stands above the slot.

#include "engine/base/Types.h"

namespace engine {
class Node;
}

// The slot centred at `centre` of `parent`, `size` points large, at z-order
// `z`. Named "AdSlot"; its badge "AdSlotBadge" holds the label "AdSlotLabel".
engine::Node* addAdSlot(engine::Node* parent, const engine::Vec2& centre, const engine::Size& size, int z);
