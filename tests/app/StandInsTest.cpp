// What the app shell relies on from the hub, the daily-quiz scene, the
// popup manager and the word-hunt multiplayer state.
#include <gtest/gtest.h>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/base/Random.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "games/wordhunt/MultiPlayer.h"
#include "hub/GamesVemba.h"
#include "common/PopUp.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

// A popup that only remembers the int argument it was opened with.
class StandInPopUp : public PopUp {
public:
    explicit StandInPopUp(const PopUpRequest& request) {
        init();
        m_CloseCallback = request.closeCallback;
        m_iPopUpValue = request.value;
    }
};

class StandInsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (int type : {2, 5, 45}) {
            PopUpRegistry::getInstance()->add(type, PopUpPlacement::Standard,
                                              [this](const PopUpRequest& r) -> PopUp* {
                                                  ++opened;
                                                  return new StandInPopUp(r);
                                              });
        }
    }
    // Closes the popup that is up the way a popup does, then lets it slide out.
    void closePopUp(PopUpManager* popups) {
        if (popups->getPopUp() == nullptr) return;
        popups->getPopUp()->m_ResultName = "Close";
        popups->PopUpCallBack();
        stepSeconds(0.6f);
    }
    std::size_t opened = 0;

    GamesVembaLayer* showHub() {
        auto* hub = new GamesVemba(false);
        hub->autorelease();
        runScene(hub);
        stepFrames(1);
        return hub->getLayer();
    }
};

TEST_F(StandInsTest, HubOpensTheDailyQuizWhenItsDataArrived) {
    // The hub takes the language the Java side holds.
    bridge->texts["getSelectedLanguage"] = "HINDI";
    showHub();
    store()->setIntegerForKey("ChallengeQuesIndex_HINDI", 4);
    m_bIsChallengeStarted = true;
    stepFrames(30);
    EXPECT_FALSE(m_bIsChallengeStarted);
    EXPECT_EQ(runningName(), "CH_GameScene");
    // A quiz that was not running starts from its first question.
    EXPECT_EQ(store()->getIntegerForKey("ChallengeQuesIndex_HINDI"), 0);
    EXPECT_TRUE(store()->getBoolForKey("CHALLENGEON_HINDI"));
}

TEST_F(StandInsTest, RunningQuizKeepsItsProgress) {
    me_Language = "TAMIL";
    store()->setBoolForKey("CHALLENGEON_TAMIL", true);
    store()->setIntegerForKey("ChallengeScore_TAMIL", 7);
    auto* quiz = new CH_GameScene();
    EXPECT_EQ(quiz->getLanguage(), "TAMIL");
    quiz->release();
    EXPECT_EQ(store()->getIntegerForKey("ChallengeScore_TAMIL"), 7);
}

TEST_F(StandInsTest, PromotionOffersInPriorityOrder) {
    GamesVembaLayer* hub = showHub();
    struct Case {
        int priority;
        int popup;  // -1: the daily quiz is requested instead
        int next;
    };
    const Case cases[] = {{0, -1, 1}, {1, 2, 2}, {2, 45, 3}, {3, 5, 0}, {9, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priority);
        closePopUp(hub->getPopUpManager());
        const std::size_t before = opened;
        const int requests = bridge->count("RequestForDailyChallenge");
        store()->setIntegerForKey("PROMOTION_PRIORITY", c.priority);
        store()->setBoolForKey("ISSHOWPROMOTIONPOPUP", true);
        stepFrames(1);
        EXPECT_FALSE(store()->getBoolForKey("ISSHOWPROMOTIONPOPUP"));
        // Nothing before 1.3 s.
        stepSeconds(1.2f);
        EXPECT_EQ(store()->getIntegerForKey("PROMOTION_PRIORITY"), c.priority);
        stepSeconds(0.2f);
        EXPECT_EQ(store()->getIntegerForKey("PROMOTION_PRIORITY"), c.next);
        if (c.popup < 0) {
            EXPECT_EQ(bridge->count("RequestForDailyChallenge"), requests + 1);
            EXPECT_EQ(opened, before);
        } else {
            ASSERT_EQ(opened, before + 1);
            EXPECT_EQ(hub->getPopUpManager()->getPopUpType(), c.popup);
        }
    }
}

TEST_F(StandInsTest, HubHandlesAShareStatusOnce) {
    showHub();
    PlayerController::sharedController()->shareStatus = 1;
    stepFrames(1);
    EXPECT_EQ(PlayerController::sharedController()->shareStatus, -1);
}

TEST_F(StandInsTest, PopUpManagerOpensOneAtATime) {
    GamesVembaLayer* hub = showHub();
    PopUpManager* popups = hub->getPopUpManager();
    popups->LoadPopUp(2, 0);
    popups->LoadPopUp(45, 3);
    EXPECT_EQ(opened, 1u);
    EXPECT_EQ(popups->getPopUpType(), 2);
    closePopUp(popups);
    EXPECT_EQ(popups->getPopUp(), nullptr);
    popups->LoadPopUp(45, 3);
    ASSERT_NE(popups->getPopUp(), nullptr);
    EXPECT_EQ(popups->getPopUp()->m_iPopUpValue, 3);
}

TEST_F(StandInsTest, OpponentUnavailabilityCycle) {
    MultiPlayer* mp = MultiPlayer::getInstance();
    mp->initializeOpponentStats();
    const int threshold = store()->getIntegerForKey("OpponentNotAvailable");
    ASSERT_GE(threshold, 10);
    ASSERT_LE(threshold, 15);
    for (int i = 0; i < threshold; ++i) {
        EXPECT_FALSE(mp->getWeatherOpponetNotAvailable()) << i;
    }
    EXPECT_EQ(store()->getIntegerForKey("OpponentNotAvailableCount"), threshold);
    // From here on each search may end without an opponent until a new
    // cycle starts (c > r with r drawn from 1..2): at most two searches.
    int unavailable = 0;
    int searches = 0;
    while (store()->getIntegerForKey("OpponentNotAvailableCount") != 0 && searches < 5) {
        unavailable += mp->getWeatherOpponetNotAvailable() ? 1 : 0;
        ++searches;
    }
    EXPECT_LE(searches, 3);
    EXPECT_LE(unavailable, 2);
    EXPECT_EQ(store()->getIntegerForKey("OpponentNotAvailableCountCondition"), 0);
    EXPECT_EQ(store()->pendingChangeCount(), 0u);
}

}  // namespace
