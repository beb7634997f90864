#pragma once
// What the wallet reaches in the shared services above backend/: the
// attribution reports and the timer's daily reset. common/InstalledHooks.cpp
// installs the handlers; a call with no handler does nothing and answers
// false.

#include "engine/base/Hook.h"

struct BackendHooks {
    // The player record is in: attribution starts tracking and reports the
    // login.
    engine::Hook<void()> playerLoggedIn;
    // The player reached a level of a game (eGame).
    engine::Hook<void(int game, int level)> levelReached;
    // True (and remembered) when a new day has begun since the reward-video
    // progress was last reset.
    engine::Hook<bool()> rewardProgressDayEnded;
};

BackendHooks& backendHooks();
