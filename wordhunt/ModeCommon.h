#pragma once
// The word-hunt names of the pieces every word game's screens share
// (games/ModeCommon.h), and the word-hunt XP and level keys.

#include <string>

#include "games/ModeCommon.h"

namespace wordhunt {

using games::bridge;
using games::FirEvent;
using games::interstitialDue;
using games::KeptListeners;
using games::picture;
using games::playLoop;
using games::post;
using games::postZandriEarned;
using games::postZandriSpent;
using games::resetInterstitialClock;
using games::respectiveHeight;
using games::stopSounds;
using games::store;
using games::systemLabel;
using games::toast;
using games::tr;
using games::ttfLabel;

// The XP and level keys of the current language: "" for a language
// without word-hunt XP (PUNJABI and unknown names).
std::string xpKey();
std::string levelKey();
// The global mirroring the level key, or null.
int* levelGlobal();

}  // namespace wordhunt
