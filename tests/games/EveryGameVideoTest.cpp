// One video, one payer: every screen and popup of every game that may take
// a rewarded video's answer takes only the answer to its own request, once.

#include <gtest/gtest.h>

#include "tests/games/EveryGame.h"
#include "tests/games/VideoCases.h"

namespace every_game {
namespace {

TEST(EveryGameTest, ARewardedVideoPaysOnlyTheOneWhoAskedForItAndOnlyOnce) {
    ASSERT_FALSE(table<VideoAsker>().empty());
    for (const Entry<VideoAsker>& entry : table<VideoAsker>()) expectOnePayer(entry.name, entry.make);
}

}  // namespace
}  // namespace every_game
