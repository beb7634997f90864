// Word hunt's video askers on its Quest screen: the free-hints popup its
// free-hint button offers.

#include "backend/ExperimentController.h"
#include "popups/PopUpRegistry.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "tests/games/EveryGame.h"
#include "tests/wordhunt/WordHuntTest.h"

namespace every_game {
namespace {

// The free-hints popup over a Quest puzzle, opened by the HUD's free-hint
// button; it goes with the puzzle.
class WordHuntQuestFreeHints : public AskerOn<wordhunt_test::WordHuntTest> {
public:
    void open() override {
        PopUpRegistry::getInstance()->add(45, PopUpPlacement::Standard, popUpFactory<ZD_FreeHintsPopUp>(),
                                          eScreenType_QuestHud);
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
        me_eRewardVideoHints = 3;
        me_bExperiment1Enabled = true;
        writeStandardContent();
        setHints(0);
        bridge->setOnline(true);
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 0);  // the hints offer comes first
        openQuest();
        tapButton(hud()->getFreeHintButton());
        stepSeconds(0.6f);
        ASSERT_EQ(hud()->getPopUpManager()->getPopUpType(), 45);
    }
    void ask() override {
        tapButton(engine::test::findByName(hud()->getPopUpManager()->getPopUp(), "WatchVideoButton"));
    }
};

const auto questFreeHints = Register<VideoAsker>::of<WordHuntQuestFreeHints>("word hunt Quest free-hints popup");

}  // namespace
}  // namespace every_game
