// Quilo's video askers.

#include "backend/ExperimentController.h"
#include "tests/games/EveryGame.h"
#include "tests/games/quilo/QuiloTest.h"

namespace every_game {
namespace {

class QuiloHome : public AskerOn<quilo_test::QuiloTest> {
public:
    void open() override {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 2);
        me_eRewardVideoHints = 3;
        setHints(0);
        openHome();
    }
    void ask() override { tapNode(engine::test::findByName(home(), "RewardVideoButton")); }
};

// The Quest HUD has no video button of its own: any video it pays for is
// another's.
class QuiloQuestHud : public AskerOn<quilo_test::QuiloTest> {
public:
    void open() override {
        setCoins(100);
        playQuestFromHome();
    }
    bool asks() const override { return false; }
    int paid() override { return wallet()->getCoinCount() - 100; }
    int reward() const override { return 50; }
};

const auto quiloHome = Register<VideoAsker>::of<QuiloHome>("Quilo home");
const auto quiloHud = Register<VideoAsker>::of<QuiloQuestHud>("Quilo Quest HUD");

}  // namespace
}  // namespace every_game
