// The quiz's video askers.

#include "backend/ExperimentController.h"
#include "tests/games/EveryGame.h"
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

const auto quizHome = Register<VideoAsker>::of<QuizHome>("quiz home");

}  // namespace
}  // namespace every_game
