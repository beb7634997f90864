#pragma once
// The popup names that popups hand back to their owner screen ("BuyZandri",
// "MiniRoll", ...) and the type each owner's table opens for them.

#include <string>

#include "popups/PopUpOwners.h"

namespace PopUpNames {

// The popup type the owner's table maps `name` to; 0 when that owner does
// not know the name (then nothing opens). The Challenge HUD's "Revive" and
// "Video" are not popups (it revives the Challenge) and give 0 as well.
int typeForName(eScreenType owner, const std::string& name);

}  // namespace PopUpNames
