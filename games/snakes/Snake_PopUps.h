#pragma once
// What the snakes-and-ladders popups share: a captioned button of the
// small raised style, in a popup's own coordinates, and the game tip on its
// dark band where no native ad is shown.

#include <functional>
#include <string>

#include "engine/base/Types.h"

class CMenuItemImage;
class EconomyPopUp;
namespace engine {
class Ref;
}

namespace snakes {
CMenuItemImage* captionButton(const std::string& caption, int tag, const engine::Vec2& position,
                              const std::function<void(engine::Ref*)>& callback, bool big = false);
// The dark band ("SnakeTipBand", 8.59 wide, `bandScaleY` high) at the design
// point `band` and on it the current game tip ("GameTip", 28, 25 in TAMIL
// and MALAYALAM, 500 by 150) at `tip`. Each call moves the tips on.
void addTipBand(EconomyPopUp* popup, const engine::Vec2& band, float bandScaleY, const engine::Vec2& tip);
// The game tip alone, centred at the design point (on a band already there).
void addTip(EconomyPopUp* popup, const engine::Vec2& tip);
}  // namespace snakes
