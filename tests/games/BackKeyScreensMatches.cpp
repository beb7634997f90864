// The coin-bet matches under the back key: word hunt's, word search's, the
// quiz's and ludo's. A match warns at the first press and is forfeited by a
// second one within two clock seconds; its result card then leads home.

#include "games/shared_word/MatchResultCard.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "tests/games/EveryGame.h"
#include "tests/games/ludo/LudoScreenFixture.h"
#include "tests/games/quiz/QuizTest.h"
#include "tests/games/wordhunt/MatchTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// The states of a match the back key is tried in: play, play after one
// press has warned, and the result card once it may go.
enum class InMatch { kPlaying, kWarned, kResult };

// A match screen on a game fixture. Each game says how its match is
// reached and what its player sees; the presses and the waits are shared.
template <typename Fixture>
class MatchScreen : public BackKeyOn<Fixture> {
public:
    MatchScreen(const char* name, InMatch at) : m_name(name), m_at(at) {}

    void open() override {
        startMatch();
        ASSERT_TRUE(this->waitUntil([this] { return playing(); }, 25.f));
        if (m_at == InMatch::kPlaying) return;
        this->backKey();
        this->stepFrames(2);
        ASSERT_TRUE(playing()) << "a single press only warns";
        if (m_at == InMatch::kResult) {
            this->backKey();
            ASSERT_TRUE(this->waitUntil([this] { return resultSettled(); }, 15.f));
            this->stepFrames(2);
        }
    }
    // A forfeit shows the outcome on the shutter before the card comes in:
    // the key settles when the card is in.
    void back() override {
        BackKeyOn<Fixture>::back();
        if (quit()) this->waitUntil([this] { return resultShown(); }, 8.f);
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (atHome()) return "home";
        if (resultShown()) return "result";
        return playing() ? m_name : "elsewhere";
    }

protected:
    // From the game's home (or the screen before the match) to its first
    // round.
    virtual void startMatch() = 0;
    virtual bool playing() = 0;
    virtual bool resultShown() = 0;
    // The player has left the match by the key.
    virtual bool quit() = 0;
    // The result card has come in and may be closed by the key.
    virtual bool resultSettled() { return resultShown() && me_bIsPopUpCanRemove; }
    virtual bool atHome() = 0;

private:
    std::string m_name;
    InMatch m_at;
};

class WordHuntMatch : public MatchScreen<wordhunt_test::MatchTest> {
public:
    explicit WordHuntMatch(InMatch at) : MatchScreen("word hunt match", at) {}

protected:
    void startMatch() override {
        smallMatch();
        // The opponent keeps thinking: nothing but the key ends a round.
        writeOpponentPlays(3, {"Add,0,3600000"});
        ASSERT_NE(openPuzzle({2, 3, 4, 5, 6, 7, 8}, 0), nullptr);
    }
    bool playing() override {
        return match() != nullptr && state() == eGameState_Playing && match()->getAnsweredBy() < 0;
    }
    bool resultShown() override {
        return match() != nullptr && match()->getResultPopUp() != nullptr &&
               match()->getResultPopUp()->getPosition().x > 383.f;
    }
    bool quit() override { return match() != nullptr && match()->isQuitByBack(); }
    bool atHome() override { return home() != nullptr; }
};

class WordSearchMatch : public MatchScreen<wordsearch_test::WordSearchTest> {
public:
    explicit WordSearchMatch(InMatch at) : MatchScreen("word search match", at) {}

protected:
    void startMatch() override {
        pressStakeOnHome(200);
        ASSERT_TRUE(waitUntil([this] { return hud() != nullptr; }, 20.f));
    }
    bool playing() override {
        return hud() != nullptr && state() == eGameState_Playing && !hud()->getResultCard()->wasShown();
    }
    bool resultShown() override {
        return hud() != nullptr && hud()->getResultCard()->wasShown() && !hud()->getResultCard()->isLeaving();
    }
    bool resultSettled() override { return resultShown() && hud()->getResultCard()->hasEntered() && me_bIsPopUpCanRemove; }
    bool quit() override { return hud() != nullptr && hud()->hasQuit(); }
    bool atHome() override { return dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr; }

private:
    WS_MultiplayerHud* hud() { return first<WS_MultiplayerHud>(); }
};

class QuizMatch : public MatchScreen<quiz_test::QuizTest> {
public:
    explicit QuizMatch(InMatch at) : MatchScreen("quiz match", at) {}

protected:
    void startMatch() override {
        setCoins(500);
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        tapNode(home->getMultiplayerButton());
        stepSeconds(0.6f);
        engine::Node* stake = nullptr;
        for (engine::Node* n : engine::test::findAllByName(runningScene(), "StakeButton"))
            if (n->getTag() == 2) stake = n;
        ASSERT_NE(stake, nullptr);
        tap(engine::test::worldCenter(stake));
        stepSeconds(0.6f);
    }
    bool playing() override {
        return mhud() != nullptr && mhud()->isClockRunning() && state() == eGameState_Playing &&
               !mhud()->getResultCard()->wasShown();
    }
    bool resultShown() override {
        return mhud() != nullptr && mhud()->getResultCard()->wasShown() && !mhud()->getResultCard()->isLeaving();
    }
    bool resultSettled() override {
        return resultShown() && mhud()->getResultCard()->hasEntered() && me_bIsPopUpCanRemove;
    }
    bool quit() override { return mhud() != nullptr && mhud()->hasQuit(); }
    bool atHome() override { return menu() != nullptr; }

private:
    QZ_MultiplayerHud* mhud() { return match() != nullptr ? match()->getHud() : nullptr; }
};

// Ludo's match against the simulated opponent. Its result card is the
// game's own: the key does nothing once it shows; its buttons lead on.
class LudoMatch : public MatchScreen<ludo::test::LudoScreenTest> {
public:
    explicit LudoMatch(InMatch at) : MatchScreen("ludo match", at) {}

protected:
    void startMatch() override {
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        setCoins(300);
        startGame(ludo::kGameTypeMatch, {ludo::makeSeat(0, "Asha", ludo::BLUE, ludo::HUMAN, ludo::AI_NONE),
                                         ludo::makeSeat(1, "CPU", ludo::RED, ludo::COMPUTER, ludo::AI_RANKED)});
        stepSeconds(0.5f);
    }
    bool playing() override {
        return game() != nullptr && !game()->getCompletePopup()->isShown() && !game()->getGameManager()->m_stopped;
    }
    bool resultShown() override { return game() != nullptr && game()->getCompletePopup()->isShown(); }
    bool resultSettled() override { return resultShown(); }
    bool quit() override { return false; }
    bool atHome() override { return lobby() != nullptr; }
};

const auto wordHuntMatch = Register<BackKeyScreen>::of<WordHuntMatch>("word hunt match", InMatch::kPlaying);
const auto wordHuntWarned = Register<BackKeyScreen>::of<WordHuntMatch>("word hunt match, warned", InMatch::kWarned);
const auto wordHuntResult = Register<BackKeyScreen>::of<WordHuntMatch>("word hunt match result", InMatch::kResult);
const auto wordSearchMatch = Register<BackKeyScreen>::of<WordSearchMatch>("word search match", InMatch::kPlaying);
const auto wordSearchWarned =
    Register<BackKeyScreen>::of<WordSearchMatch>("word search match, warned", InMatch::kWarned);
const auto wordSearchResult =
    Register<BackKeyScreen>::of<WordSearchMatch>("word search match result", InMatch::kResult);
const auto quizMatch = Register<BackKeyScreen>::of<QuizMatch>("quiz match", InMatch::kPlaying);
const auto quizWarned = Register<BackKeyScreen>::of<QuizMatch>("quiz match, warned", InMatch::kWarned);
const auto quizResult = Register<BackKeyScreen>::of<QuizMatch>("quiz match result", InMatch::kResult);
const auto ludoMatch = Register<BackKeyScreen>::of<LudoMatch>("ludo match", InMatch::kPlaying);
const auto ludoWarned = Register<BackKeyScreen>::of<LudoMatch>("ludo match, warned", InMatch::kWarned);
const auto ludoResult = Register<BackKeyScreen>::of<LudoMatch>("ludo match result", InMatch::kResult);

}  // namespace
}  // namespace every_game
