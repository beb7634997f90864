#pragma once
// What the snakes-and-ladders popups share: a captioned button of the
// small raised style, in a popup's own coordinates.

#include <functional>
#include <string>

#include "engine/base/Types.h"

class CMenuItemImage;
namespace engine {
class Ref;
}

namespace snakes {
CMenuItemImage* captionButton(const std::string& caption, int tag, const engine::Vec2& position,
                              const std::function<void(engine::Ref*)>& callback, bool big = false);
}  // namespace snakes
