// Quilo's screens under the back key.

#include "games/quilo/Quilo_PopUpManager.h"
#include "tests/games/EveryGame.h"
#include "tests/games/quilo/QuiloTest.h"

namespace every_game {
namespace {

// Starts a Quilo Quest puzzle from home and reads the player's place from whichever layers are up.
// back() gives the key one second to take effect, while pressBack() leaves the stepping to the
// caller.
class QuiloQuestPuzzle : public BackKeyScreen, public Run<quilo_test::QuiloTest> {
public:
    void open() override { playQuestFromHome(); }
    void back() override {
        backKey();
        stepSeconds(1.f);
    }
    void pressBack() override { backKey(); }
    void frames(int n) override { stepFrames(n); }
    void tapAt(const engine::Vec2& point) override { tap(point); }
    std::string where() override {
        // Asked before quest(), which would otherwise answer with the puzzle's name whenever it is
        // set beneath the popup.
        if (hud() != nullptr && hud()->getPopUpManager()->getPopUpType() == 6) return "exit question";
        if (quest() != nullptr) return "Quilo Quest puzzle";
        if (home() != nullptr) return "home";
        return "elsewhere";
    }
};

const auto quiloQuest = Register<BackKeyScreen>::of<QuiloQuestPuzzle>("Quilo Quest puzzle");

}  // namespace
}  // namespace every_game
