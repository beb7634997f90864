// Word connect's players: a Quest level from the board to the lobby.

#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_HudLayer.h"
#include "engine/2d/MenuItem.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordconnect/WordConnectTest.h"

namespace every_game {
namespace {

// Opens the board directly instead of through a home button. Both endings meet on the scene's
// kHome screen and leave from there.
class WordConnectQuest : public GamePlayer, public Run<WordConnectTest> {
public:
    void start(Ending) override {
        writeCatLevels(6);
        runScene(WC_GameScene::create(eGameType_Play));
        stepFrames(1);
    }
    // A Quest level is solved or left; nothing loses it.
    bool ends(Ending ending) const override { return ending != Ending::kLost; }
    void finish(Ending ending) override {
        WC_GameScene* scene = dynamic_cast<WC_GameScene*>(runningScene());
        ASSERT_NE(scene, nullptr);
        if (ending == Ending::kWon) {
            // The interim screen asserted below shows that these three words complete the level
            // start wrote, so a change to that level's words must be made here too.
            for (const char* word : {"CAT", "ACT", "AT"}) spellWord(scene->getBoard(), word);
            stepSeconds(3.f);
            ASSERT_EQ(scene->getCurrentScreen(), WC_GameScene::kInterim);
            backKey();
        } else {
            engine::Node* back = scene->getQuestHud()->getBackButton();
            tap(engine::test::worldCenter(back));
        }
        stepSeconds(0.5f);
        ASSERT_EQ(scene->getCurrentScreen(), WC_GameScene::kHome);
        // kHome is a screen of this same scene, so one more back key is needed to leave it; the
        // scene pointer is not used after that.
        backKey();
        stepSeconds(0.5f);
    }
};

const auto wordConnectQuest = Register<GamePlayer>::of<WordConnectQuest>("word connect Quest");

}  // namespace
}  // namespace every_game
