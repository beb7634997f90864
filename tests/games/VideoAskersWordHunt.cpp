// Word hunt's video askers on its Quest screen: the free-hints and
// watch-a-video popups its free-hint button offers and the free skip's
// popup.

#include "backend/ExperimentController.h"
#include "popups/OutOfHintsPopUp.h"
#include "popups/PopUpRegistry.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "popups/ZD_SkipPopUp.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordhunt/WordHuntTest.h"

namespace every_game {
namespace {

// The free-hints popup over a Quest puzzle, opened by the HUD's free-hint
// button; it goes with the puzzle.
class WordHuntQuestFreeHints : public AskerOn<wordhunt_test::WordHuntTest> {
public:
    bool paysWhenGone() const override { return true; }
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

// The day's free skip asks through its popup, whose video skips the
// puzzle; it goes with the puzzle.
class WordHuntQuestSkip : public OfferAskerOn<wordhunt_test::WordHuntTest> {
public:
    WordHuntQuestSkip() : OfferAskerOn("Skip") {}
    void open() override {
        PopUpRegistry::getInstance()->add(23, PopUpPlacement::Standard, [](const PopUpRequest& r) -> PopUp* {
            return new ZD_SkipPopUp(r.closeCallback, r.value);
        });
        writeStandardContent();
        openQuest();
        ASSERT_TRUE(hud()->isFreeSkipAvailable());
        tapButton(hud()->getSkipButton());
        stepSeconds(0.6f);
        ASSERT_NE(offer(), nullptr);
    }
    void ask() override { tapButton(engine::test::findByName(offer(), "VideoButton")); }

protected:
    PopUp* offer() override {
        return hud() != nullptr ? dynamic_cast<ZD_SkipPopUp*>(hud()->getPopUpManager()->getPopUp()) : nullptr;
    }
};

// The free-hint button's other offer, one hint for a video (its rotation's
// second place); it goes with the puzzle.
class WordHuntQuestWatchVideo : public AskerOn<wordhunt_test::WordHuntTest> {
public:
    bool paysWhenGone() const override { return true; }
    void open() override {
        PopUpRegistry::getInstance()->add(51, PopUpPlacement::Standard, [](const PopUpRequest& r) -> PopUp* {
            return new ZD_WatchVideoPopUp(r.closeCallback);
        });
        me_bExperiment1Enabled = true;
        writeStandardContent();
        setHints(0);
        bridge->setOnline(true);
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 1);
        openQuest();
        tapButton(hud()->getFreeHintButton());
        stepSeconds(0.6f);
        ASSERT_EQ(hud()->getPopUpManager()->getPopUpType(), 51);
    }
    void ask() override { tapButton(engine::test::findByName(hud()->getPopUpManager()->getPopUp(), "OfferButton")); }
    int reward() const override { return 1; }
};

const auto questFreeHints = Register<VideoAsker>::of<WordHuntQuestFreeHints>("word hunt Quest free-hints popup");
const auto questWatchVideo =
    Register<VideoAsker>::of<WordHuntQuestWatchVideo>("word hunt Quest watch-a-video offer");
const auto questSkip = Register<VideoAsker>::of<WordHuntQuestSkip>("word hunt Quest skip offer");

}  // namespace
}  // namespace every_game
