/*
 * Supplies a constant Look and nothing else; layout and button handling come from DeepLinkPopUp.
 */
#include "popups/DLMultiplayerPopUp.h"

namespace {
// Here the third text (512) stands above the picture (356).
const DeepLinkPopUp::Look kLook = {"DLMultiplayerPopUp", false, "Multiplayer", "MultiPlayerIcon.png",
                                   "DeepLinkMultiPlayer1", 760.f, "DeepLinkMultiPlayer2", 636.f,
                                   "MultiDLIcon.png", 356.f, "Multiplayer", 512.f, 197.f, -8.f};
}  // namespace

DLMultiplayerPopUp::DLMultiplayerPopUp(const std::function<void()>& closeCallback)
    : DeepLinkPopUp(closeCallback, kLook) {}
