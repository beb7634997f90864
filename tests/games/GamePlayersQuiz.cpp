// The quiz's players: a Challenge run from the home's Challenge button, and
// the daily quiz of one question, to their ends or their quits.

#include "games/quiz/daily/CH_GameScene.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/quiz/QuizTest.h"

namespace every_game {
namespace {

// A run from the home: ended by a wrong answer whose revive offer runs
// out, or left by the exit question; then home from its result.
class QuizChallenge : public GamePlayer, public Run<quiz_test::QuizTest> {
public:
    void start(Ending) override {
        setCoins(100);
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        tapNode(home->getChallengeButton());
        stepSeconds(0.4f);
        ASSERT_TRUE(waitForNextQuestion(nullptr));
    }
    // A run always ends: it is not won.
    bool ends(Ending ending) const override { return ending != Ending::kWon; }
    void finish(Ending ending) override {
        QZ_PopUpManager* manager = hud()->getPopUpManager();
        if (ending == Ending::kQuit) {
            backKey();
            ASSERT_TRUE(waitForPopUp(manager, 6, 2.f));
            tapNode(engine::test::findByName(manager->getPopUp(), "YesButton"));
        } else {
            tapOption(wrongOption());
        }
        ASSERT_TRUE(waitForPopUp(hud()->getPopUpManager(), 16, 40.f));
        stepSeconds(0.6f);
        backKey();
        stepSeconds(1.5f);
        ASSERT_NE(menu(), nullptr);
    }
};

// The day's quiz of one question: answered to its result card, or ended
// now from its exit popup; the card's close item leads to the hub.
class DailyQuiz : public GamePlayer, public Run<quiz_test::QuizTest> {
public:
    void start(Ending) override {
        deliverDailyQuiz();
        runScene(quiz::newAutoreleased<CH_GameScene>());
        for (int i = 0; i < 12 * 60 && !(dhud() != nullptr && dhud()->isClockRunning()); ++i) stepFrames(1);
        ASSERT_TRUE(dhud() != nullptr && dhud()->isClockRunning());
    }
    // Its one question answered is its end, right or wrong.
    bool ends(Ending ending) const override { return ending != Ending::kLost; }
    void finish(Ending ending) override {
        if (ending == Ending::kQuit) {
            backKey();
            stepSeconds(0.7f);
            tapNode(named("EndNowButton"));
        } else {
            for (CH_Option* o : scene()->getGameLayer()->getoptionsManager()->getOptions())
                if (o->getText() == "A") tapNode(o->getButton());
        }
        for (int i = 0; i < 12 * 60 && !(dhud() != nullptr && dhud()->isGameOver()); ++i) stepFrames(1);
        ASSERT_TRUE(dhud() != nullptr && dhud()->isGameOver());
        stepSeconds(1.f);
        backKey();
        stepSeconds(1.f);
        ASSERT_EQ(scene(), nullptr);
    }

private:
    CH_GameScene* scene() { return dynamic_cast<CH_GameScene*>(runningScene()); }
    CH_HudLayer* dhud() { return scene() != nullptr ? scene()->getHud() : nullptr; }
    HubStandIn m_hub;
};

const auto quizChallenge = Register<GamePlayer>::of<QuizChallenge>("quiz Challenge");
const auto dailyQuiz = Register<GamePlayer>::of<DailyQuiz>("daily quiz");

}  // namespace
}  // namespace every_game
