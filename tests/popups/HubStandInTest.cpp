// The hub the splash builds, as a player meets its popups: the back key
// starts the exit flow and the exit share popup ends the app.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "hub/GamesVemba.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findByName;

namespace {

class HubStandInTest : public PopUpTest {};

TEST_F(HubStandInTest, BackKeyOpensTheExitFlowAndExitEndsTheApp) {
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    runScene(hub);
    stepFrames(1);
    PopUpManager* popups = hub->getLayer()->getPopUpManager();
    backKey();
    EXPECT_EQ(popups->getPopUpType(), 60);
    stepSeconds(0.6f);
    // Back again closes it; the hub stays.
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(popups->getPopUp(), nullptr);
    EXPECT_FALSE(Director::getInstance()->isEnded());
    backKey();
    stepSeconds(0.6f);
    ASSERT_NE(popups->getPopUp(), nullptr);
    tap(test::worldCenter(findByName(popups->getPopUp(), "ExitButton")));
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

}  // namespace
