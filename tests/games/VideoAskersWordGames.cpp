// The video askers of word search and word connect.

#include "backend/ExperimentController.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "games/wordsearch/WS_RevivePopUp.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordconnect/WordConnectTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

class WordSearchHome : public AskerOn<wordsearch_test::WordSearchTest> {
public:
    // The flags and the empty hint count are set before the scene is created, so the home is built
    // with them in place. expectOnePayer reads paid() only after open(), so emptying the hints
    // here does not count as a payment.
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

// The Challenge's revive offer at a time out; it goes when its countdown
// runs out. What it pays is a revive by video.
class WordSearchRevive : public ReviveAskerOn<wordsearch_test::WordSearchTest> {
public:
    void open() override {
        pressOnHome("ChallengeButton");
        // Nobody plays the word, so its time runs out by itself. The Challenge clock lasts 20
        // seconds, and the 25 allowed here leave room for the home's button and the popup.
        ASSERT_TRUE(waitFor([this] { return offer() != nullptr; }, 25.f));
        stepSeconds(1.f);
    }
    void ask() override { tapNode(named("ReviveVideoButton")); }

protected:
    // Null without a Challenge HUD, and also while its manager holds no popup or one of another
    // type. That lets open() poll it until the revive offer itself is up.
    PopUp* offer() override {
        auto* hud = engine::test::findFirst<WS_RushHudLayer>(runningScene());
        return hud != nullptr ? dynamic_cast<WS_RevivePopUp*>(hud->getPopUpManager()->getPopUp()) : nullptr;
    }
};

class WordConnectHome : public AskerOn<WordConnectTest> {
public:
    void open() override { openLobbyWithVideoHints(); }
    void ask() override {
        engine::Node* button = engine::test::findByName(runningScene(), "WC_RewardVideoButton");
        // A failed assertion returns from ask(), so the position of a missing button is never
        // taken.
        ASSERT_NE(button, nullptr);
        // This tap goes to a point on the screen, not to the node, and one frame is stepped after
        // it.
        tap(engine::test::worldCenter(button));
        stepFrames(1);
    }
};

// Each name labels its asker in the table of video cases.
const auto wordSearchHome = Register<VideoAsker>::of<WordSearchHome>("word search home");
const auto wordSearchRevive = Register<VideoAsker>::of<WordSearchRevive>("word search revive offer");
const auto wordConnectHome = Register<VideoAsker>::of<WordConnectHome>("word connect home");

}  // namespace
}  // namespace every_game
