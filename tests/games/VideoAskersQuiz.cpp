// The quiz's video askers.

#include "backend/ExperimentController.h"
#include "tests/games/EveryGame.h"
#include "games/quiz/QZ_RevivePopUp.h"
#include "tests/games/quiz/QuizTest.h"

namespace every_game {
namespace {

class QuizHome : public AskerOn<quiz_test::QuizTest> {
public:
    void open() override {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
        me_eRewardVideoHints = me_eVideoHints = 3;
        setHints(0);
        openHome();
    }
    void ask() override { tapNode(named("RewardVideoButton")); }
};

// The home's free-hints popup, from the hint plus button of the hints
// experiment. It goes with the home.
class QuizFreeHints : public QuizHome {
public:
    bool paysWhenGone() const override { return true; }
    void open() override {
        me_bExperiment1Enabled = true;
        QuizHome::open();
        tapNode(named("HintPlusButton"));
        stepSeconds(0.6f);
        ASSERT_EQ(menu()->getPopUpManager()->getPopUpType(), 45);
    }
    void ask() override { tapNode(engine::test::findByName(menu()->getPopUpManager()->getPopUp(), "WatchVideoButton")); }
};

// The Challenge's revive offer after a wrong answer. The player leaves it
// when the video could not be had and its countdown runs out. What it pays
// is a revive by video.
class QuizRevive : public ReviveAskerOn<quiz_test::QuizTest> {
public:
    void open() override {
        // A revive by video taken before gives its button back.
        store()->setBoolForKey("QZ_VIDEO_BUTTON_REVIVE", false);
        store()->setIntegerForKey("QZ_COINREVIVE_COUNT", 0);
        setCoins(100);
        runScene(quiz::newAutoreleased<QZ_GameScene>());
        waitUntilPlaying();
        tapOption(wrongOption());
        ASSERT_TRUE(waitForPopUp(hud()->getPopUpManager(), 15, 12.f));
        stepSeconds(0.5f);
    }
    void ask() override { tapNode(engine::test::findByName(offer(), "VideoButton")); }
    void leave() override {
        // Its countdown waits while the video is asked for: it goes on once
        // the platform says there is none.
        me_bVideoAdsFailed = true;
        ReviveAskerOn::leave();
    }

protected:
    PopUp* offer() override { return hud() != nullptr ? popupOf<QZ_RevivePopUp>(hud()->getPopUpManager()) : nullptr; }
};

// The Challenge's hint button with no hints left offers one hint for a
// video (the offers' second place); it goes with the question's scene.
class QuizWatchVideo : public AskerOn<quiz_test::QuizTest> {
public:
    bool paysWhenGone() const override { return true; }
    void open() override {
        // The hints experiment shows the hint button in the 50-50's place.
        me_bExperiment1Enabled = true;
        setHints(0);
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 1);
        runScene(quiz::newAutoreleased<QZ_GameScene>());
        waitUntilPlaying();
        ASSERT_TRUE(waitUntil([this] { return hud()->getHintButton()->isEnabled(); }, 3.f));
        tapNode(hud()->getHintButton());
        stepSeconds(0.6f);
        ASSERT_EQ(hud()->getPopUpManager()->getPopUpType(), 51);
    }
    void ask() override { tapNode(engine::test::findByName(hud()->getPopUpManager()->getPopUp(), "OfferButton")); }
    int reward() const override { return 1; }
};

const auto quizHome = Register<VideoAsker>::of<QuizHome>("quiz home");
const auto quizFreeHints = Register<VideoAsker>::of<QuizFreeHints>("quiz free-hints popup");
const auto quizWatchVideo = Register<VideoAsker>::of<QuizWatchVideo>("quiz Challenge watch-a-video offer");
const auto quizRevive = Register<VideoAsker>::of<QuizRevive>("quiz revive offer");

}  // namespace
}  // namespace every_game
