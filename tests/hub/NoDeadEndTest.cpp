// The hub is never left without taps by a popup it asks for: every type
// by number, the side menu's button, and the start-up popups of an offline
// launch and of a due update, with the library's own popup table.
#include <gtest/gtest.h>

#include "tests/hub/HubTest.h"
#include "tests/support/NoDeadEnds.h"

using namespace engine;
using namespace engine::test;

namespace {

class HubNoDeadEndTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        if (::testing::Test::IsSkipped()) return;
        Jvm::answer("getForceUpdateVersion", "");
        forgetRemoteValues();
    }
    // The language button opens its popup: the hub took the tap.
    bool languageOpens(GamesVembaLayer* hub) {
        tap(worldCenter(hub->getLanguageButton()));
        stepSeconds(0.6f);
        return hub->getPopUpManager()->getPopUpType() == 7 && hub->getPopUpManager()->getPopUp() != nullptr;
    }
    // Either the popup the hub asked for is up, or the hub takes taps.
    void expectPopUpOrTaps(GamesVembaLayer* hub) {
        if (hub->getPopUpManager()->getPopUp() != nullptr) return;
        EXPECT_TRUE(hub->isGameLaunchEnabled());
        EXPECT_TRUE(languageOpens(hub));
    }
};

TEST_F(HubNoDeadEndTest, EveryPopUpTypeItAsksForLeavesItTakingTaps) {
    GamesVembaLayer* hub = nullptr;
    DeadEndProbe probe;
    probe.build = [&]() {
        hub = showHub();
        return hub->getPopUpManager();
    };
    probe.buttonsOff = [&]() { hub->setEnableUIButtons(false); };
    probe.stepSeconds = [&](float s) { stepSeconds(s); };
    probe.tapAnswered = [&]() { return languageOpens(hub); };
    const std::vector<int> shown = expectEveryPopUpTypeLeavesTaps(probe);
    // The library's own popups come up; the check above is not idle.
    EXPECT_NE(std::find(shown.begin(), shown.end(), 2), shown.end());
    EXPECT_LT(shown.size(), 66u);
}

TEST_F(HubNoDeadEndTest, TheSideMenuButtonAndTheStartUpPopupsLeaveItTakingTaps) {
    GamesVembaLayer* hub = showHub();
    tap(worldCenter(hub->getMenuButton()));
    stepSeconds(0.6f);
    expectPopUpOrTaps(hub);

    struct Case {
        const char* what;
        bool online;
        int noticeVariant;
        const char* requiredVersion;
    };
    const Case cases[] = {
        {"offline launch with the offline notice", false, 2, ""},
        {"offline launch, notice at launches only", false, 1, ""},
        {"due update", true, 0, "1_42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRemoteValues();
        bridge->numbers["isNetworkAvailable"] = c.online ? 1 : 0;
        setVariant("zandri_online_DAU_popup", c.noticeVariant);
        Jvm::answer("getForceUpdateVersion", c.requiredVersion);
        Jvm::answer("getBuildVersion", "41");
        UserConfiguration::getInstance()->setForceUpdatePopupCount(0);
        hub = showHub(true);
        stepSeconds(1.f);
        expectPopUpOrTaps(hub);
    }
}

}  // namespace
