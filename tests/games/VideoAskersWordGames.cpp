// The video askers of word search and word connect.

#include "backend/ExperimentController.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordconnect/WordConnectTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

class WordSearchHome : public AskerOn<wordsearch_test::WordSearchTest> {
public:
    void open() override {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
        me_eRewardVideoHints = 3;
        me_bExperiment1Enabled = true;
        m_bShowHintsPopUp = false;
        me_bShowAds = false;
        setHints(0);
        runScene(WS_MenuScene::create());
        stepSeconds(0.6f);
    }
    void ask() override { tapNode(named("RewardVideoButton")); }
};

class WordConnectHome : public AskerOn<WordConnectTest> {
public:
    void open() override {
        writeCatLevels(6);
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 2);
        me_eRewardVideoHints = 3;
        setHints(0);
        runScene(WC_MenuScene::create());
        stepFrames(2);
    }
    void ask() override {
        engine::Node* button = engine::test::findByName(runningScene(), "WC_RewardVideoButton");
        ASSERT_NE(button, nullptr);
        tap(engine::test::worldCenter(button));
        stepFrames(1);
    }
};

const auto wordSearchHome = Register<VideoAsker>::of<WordSearchHome>("word search home");
const auto wordConnectHome = Register<VideoAsker>::of<WordConnectHome>("word connect home");

}  // namespace
}  // namespace every_game
