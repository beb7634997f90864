// The quiz's screens under the back key: its home, the Challenge in play
// and under its popups, and the daily quiz.

#include "games/quiz/daily/CH_GameScene.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/quiz/QuizTest.h"

namespace every_game {
namespace {

// Plays the quiz to the state its At names, then tells from the running scene where the player is.
// open() goes the way a player would, by taps, answers and waits, and fails the test if a stage
// does not come in time. where() keeps nothing between calls, so it can be asked before and after
// the key. The registrations at the end pair each driver with a state under the name the test
// looks up.
class QuizChallenge : public BackKeyOn<quiz_test::QuizTest> {
public:
    explicit QuizChallenge(At at) : m_at(at) {}

    void open() override {
        setCoins(100);
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        if (m_at == At::kHome) return;
        tapNode(home->getChallengeButton());
        stepSeconds(0.4f);
        ASSERT_NE(hud(), nullptr);
        ASSERT_TRUE(waitForNextQuestion(nullptr));
        if (m_at == At::kExitQuestion) {
            backKey();
            ASSERT_TRUE(waitForPopUp(hud()->getPopUpManager(), 6, 2.f));
        } else if (m_at == At::kReviveOffer) {
            // One wrong answer is enough to bring the offer, popup type 15; nothing here answers
            // it, so its countdown is still open when the key comes.
            tapOption(wrongOption());
            ASSERT_TRUE(waitForPopUp(hud()->getPopUpManager(), 15, 12.f));
        } else if (m_at == At::kResult) {
            // A wrong answer whose revive offer runs out ends the run.
            tapOption(wrongOption());
            // The wait is longer than the offer's 12 seconds because it spans both popups: type 15
            // comes first and has to run out untouched before 16 shows.
            ASSERT_TRUE(waitForPopUp(hud()->getPopUpManager(), 16, 40.f));
        }
        stepSeconds(0.5f);
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (menu() != nullptr) return "home";
        if (hud() == nullptr) return "elsewhere";
        QZ_PopUpManager* manager = hud()->getPopUpManager();
        // The type is read only while a popup is up; otherwise 0 is passed, which challengeWhere()
        // takes as none. With no popup and the clock stopped the answer is "elsewhere", so closing
        // the exit question counts only once play runs again.
        return challengeWhere(manager->getPopUp() != nullptr ? manager->getPopUpType() : 0,
                              state() == eGameState_Playing && hud()->isClockRunning(), "quiz Challenge");
    }

private:
    At m_at;
};

// The daily quiz: a live question, its exit popup, the result card.
class DailyQuiz : public BackKeyOn<quiz_test::QuizTest> {
public:
    explicit DailyQuiz(At at) : m_at(at) {}

    void open() override {
        deliverDailyQuiz();
        runScene(quiz::newAutoreleased<CH_GameScene>());
        ASSERT_TRUE(waitUntil([this] { return live(); }, 12.f));
        if (m_at == At::kExitQuestion) {
            backKey();
            ASSERT_TRUE(waitUntil([this] { return type() == 48; }, 2.f));
        } else if (m_at == At::kResult) {
            // The one question answered: the result card.
            CH_Option* first = nullptr;
            // Found by its text, not its place in the list. If no option reads "A", first stays
            // null and the assertion ends open() before the tap.
            for (CH_Option* o : dailyScene()->getGameLayer()->getoptionsManager()->getOptions())
                if (o->getText() == "A") first = o;
            ASSERT_NE(first, nullptr);
            tapNode(first->getButton());
            ASSERT_TRUE(waitUntil([this] { return dhud() != nullptr && dhud()->isGameOver(); }, 12.f));
        }
        stepSeconds(1.f);
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (dhud() == nullptr) return "elsewhere";
        // Game over is asked before the popup type, so the result card is named whatever type()
        // gives at that moment.
        if (dhud()->isGameOver()) return "result card";
        if (type() == 48) return "exit question";
        return live() ? "daily quiz" : "elsewhere";
    }

private:
    // Null as soon as another kind of scene runs; dhud(), type() and live() then fall back to
    // null, 0 and false.
    CH_GameScene* dailyScene() { return dynamic_cast<CH_GameScene*>(runningScene()); }
    CH_HudLayer* dhud() { return dailyScene() != nullptr ? dailyScene()->getHud() : nullptr; }
    int type() {
        return dhud() != nullptr && dhud()->getPopUpManager()->getPopUp() != nullptr
                   ? dhud()->getPopUpManager()->getPopUpType()
                   : 0;
    }
    // Having no popup is not enough: the clock must run and the state be Playing, so where() says
    // "daily quiz" only when the question can really be played.
    bool live() {
        return dhud() != nullptr && type() == 0 && dhud()->isClockRunning() && state() == eGameState_Playing;
    }
    At m_at;
};

// Only a factory is stored at start-up; the driver, and with it the fixture's SetUp(), comes with
// make(). Names must be unique within the table, since find() stops at the first match, and the
// back key test fails for a name its cases do not list.
const auto quizHome = Register<BackKeyScreen>::of<QuizChallenge>("quiz home", At::kHome);
const auto quizRun = Register<BackKeyScreen>::of<QuizChallenge>("quiz Challenge", At::kPlaying);
const auto quizExit = Register<BackKeyScreen>::of<QuizChallenge>("quiz Challenge exit question", At::kExitQuestion);
const auto quizRevive = Register<BackKeyScreen>::of<QuizChallenge>("quiz Challenge revive offer", At::kReviveOffer);
const auto quizResult = Register<BackKeyScreen>::of<QuizChallenge>("quiz Challenge result", At::kResult);
const auto dailyLive = Register<BackKeyScreen>::of<DailyQuiz>("daily quiz", At::kPlaying);
const auto dailyExit = Register<BackKeyScreen>::of<DailyQuiz>("daily quiz exit question", At::kExitQuestion);
const auto dailyResult = Register<BackKeyScreen>::of<DailyQuiz>("daily quiz result card", At::kResult);

}  // namespace
}  // namespace every_game
