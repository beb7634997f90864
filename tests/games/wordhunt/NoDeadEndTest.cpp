// The word-hunt screens are never left without taps by a popup they ask
// for: the home screen, the quest, the Challenge and the Multiplayer match
// ask for every type by number with the library's own popup table, and the
// home screen's own requests (the achievement share at entry, the rate
// popup before an automatic Multiplayer press) let it go on.

#include "tests/games/wordhunt/MatchTest.h"
#include "tests/support/NoDeadEnds.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class NoDeadEndTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The library's table, without the stand-ins of the other tests.
        PopUpRegistry::destroyInstance();
        smallMatch();
    }
    DeadEndProbe probeWith(std::function<PopUpManager*()> build, std::function<void()> off,
                           std::function<bool()> answered) {
        DeadEndProbe probe;
        probe.build = std::move(build);
        probe.buttonsOff = std::move(off);
        probe.stepSeconds = [this](float s) { stepSeconds(s); };
        probe.tapAnswered = std::move(answered);
        return probe;
    }
    void pause() { GameManager::getInstance()->SetGameState(eGameState_Paused); }
    // A hint taken by the button: the board took the tap.
    bool hintTaken(Node* button) {
        const int before = wallet()->getHintCount();
        tapNode(button);
        stepSeconds(0.3f);
        return wallet()->getHintCount() == before - 1;
    }
    void waitUntilPlaying(float limit = 4.f) {
        for (int i = 0; i < static_cast<int>(limit * 60) && state() != eGameState_Playing; ++i) stepFrames(1);
    }
    // Buy coins opens the coin store: the home screen took the tap.
    bool storeOpens() {
        tapNode(home()->getBuyCoinsButton());
        stepSeconds(0.6f);
        return home()->getPopUpManager()->getPopUpType() == 2;
    }
};

TEST_F(NoDeadEndTest, TheHomeScreenTakesTapsAfterEveryType) {
    const auto shown = expectEveryPopUpTypeLeavesTaps(probeWith(
        [this]() { return openHome()->getPopUpManager(); }, [this]() { home()->setEnableUIButtons(false); },
        [this]() { return storeOpens(); }));
    EXPECT_LT(shown.size(), 66u);
}

TEST_F(NoDeadEndTest, TheQuestTakesTapsAfterEveryType) {
    expectEveryPopUpTypeLeavesTaps(probeWith(
        [this]() {
            setHints(5);
            openQuest();
            waitUntilPlaying();
            return hud()->getPopUpManager();
        },
        [this]() {
            hud()->setEnableUIButtons(false);
            pause();
        },
        [this]() { return state() == eGameState_Playing && hintTaken(hud()->getHintButton()); }));
}

TEST_F(NoDeadEndTest, TheChallengeTakesTapsAfterEveryType) {
    expectEveryPopUpTypeLeavesTaps(probeWith(
        [this]() {
            startRun();
            waitUntilPlaying();
            return rush()->getPopUpManager();
        },
        [this]() {
            rush()->setEnableUIButtons(false);
            pause();
        },
        [this]() {
            // Back asks whether to leave: the run took the tap.
            waitUntilPlaying(1.f);
            tapNode(rush()->getBackButton());
            stepSeconds(0.6f);
            return rush()->getPopUpManager()->getPopUpType() == 6;
        }));
}

TEST_F(NoDeadEndTest, TheMatchTakesTapsAfterEveryType) {
    writeOpponentPlays(3, {});
    expectEveryPopUpTypeLeavesTaps(probeWith(
        [this]() {
            MultiplayerHud* hud = openPuzzle({2, 3, 4, 5, 6, 7, 8}, 0);
            return hud != nullptr ? hud->getPopUpManager() : nullptr;
        },
        [this]() {
            match()->getBackButton()->setEnabled(false);
            pause();
        },
        [this]() {
            const int before = toasts("PressToExit");
            tapNode(match()->getBackButton());
            return toasts("PressToExit") == before + 1;
        }));
}

TEST_F(NoDeadEndTest, TheHomeScreenGoesOnWhenItsOwnPopupsCannotOpen) {
    // An achievement to share at entry; the popup of that is not built.
    me_bShareAchievement = true;
    openHome();
    stepSeconds(1.5f);
    if (home()->getPopUpManager()->getPopUp() == nullptr) {
        EXPECT_TRUE(storeOpens());
    }
    me_bShareAchievement = false;

    // The rate popup due at entry, before the automatic Multiplayer press
    // of a replay: without the popup the press goes through.
    store()->setBoolForKey("ISREPLAYMULTIPLAYER", true);
    me_bShowAds = true;
    store()->setIntegerForKey("LAUNCHADSTARTTIME", 0);
    me_iAdsDisplayCount = 0;
    openHome();
    stepSeconds(1.f);
    if (home()->getPopUpManager()->getPopUp() == nullptr) {
        EXPECT_FALSE(home()->isRatePopUp());
        EXPECT_NE(findByName(runningScene(), "StakeButton"), nullptr);
    }
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
}

}  // namespace
}  // namespace wordhunt_test
