#pragma once
// Fixture of the Multiplayer match tests: an online player whose opponent
// keeps to the board unless a test schedules a departure, a 50-coin stake
// as the stake popup leaves it, and puzzles of a match opened the way the
// previous puzzle's scene opens them, played on the frame clock.

#include <string>
#include <vector>

#include "tests/games/wordhunt/ModesTest.h"

namespace wordhunt_test {

class MatchTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        bridge->setOnline(true);
        // No departure in the next 85 puzzles, an opponent at every search.
        store()->setIntegerForKey("OpponentLeavingCondition", 85);
        store()->setIntegerForKey("OpponentLeavingPlayed", 0);
        store()->setIntegerForKey("OpponentNotAvailable", 15);
    }

    // The small content of seven three-letter puzzles, a 50-coin stake and
    // 100 coins in the wallet.
    void smallMatch() {
        writeMatchContent();
        stakeFifty();
        setCoins(100);
    }
    // What the stake popup stores for a 50-coin match, and the charged stake.
    void stakeFifty() {
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        store()->setIntegerForKey("WinsDecide", 4);
        store()->setIntegerForKey("PLAYER_STATE", 2);
        me_iMatchStake = 50;
    }
    void setMatch(int playerWins, int opponentWins, int playerScore, int opponentScore) {
        store()->setIntegerForKey("PlayerWins", playerWins);
        store()->setIntegerForKey("OppoWins", opponentWins);
        store()->setIntegerForKey("PLAYERSCORE", playerScore);
        store()->setIntegerForKey("OPPOSCORE", opponentScore);
    }

    // Opens puzzle `index` (from 0) of a match on `plan`, the earlier ones
    // handed out, as a puzzle after the first opens (the board loads while
    // the scene is built), and steps until it is being played.
    MultiplayerHud* openPuzzle(const std::vector<int>& plan, int index) {
        MultiPlayer::getInstance()->setPlan(plan);
        for (int i = 0; i < index; ++i) MultiPlayer::getInstance()->getNextQuestion();
        store()->setBoolForKey("READMULTIPLAYERDATA", false);
        me_bIsShutter = true;
        auto* scene = new MultiplayerGamescene();
        scene->autorelease();
        runScene(scene);
        return waitForPuzzle(nullptr);
    }
    // Steps until a puzzle other than `previous` is being played (at most
    // `limit` seconds); null when none is.
    MultiplayerHud* waitForPuzzle(MultiplayerHud* previous, float limit = 5.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (match() != nullptr && match() != previous && state() == eGameState_Playing) return match();
            stepFrames(1);
        }
        return nullptr;
    }
    // Steps until the HUD reports the puzzle's outcome; -1 when it reports
    // none within `limit` seconds, -2 when its scene went first.
    int waitForOutcome(MultiplayerHud* hud, float limit = 25.f) {
        for (int i = 0; i < static_cast<int>(limit * 60) && match() == hud && hud->getAnsweredBy() < 0; ++i) {
            stepFrames(1);
        }
        return match() == hud ? hud->getAnsweredBy() : -2;
    }
    // Steps until the result popup has come in (at most `limit` seconds).
    MGameCompletePopUp* waitForResult(float limit = 5.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (match() != nullptr && match()->getResultPopUp() != nullptr &&
                match()->getResultPopUp()->getPosition().x > 383.f) {
                return match()->getResultPopUp();
            }
            stepFrames(1);
        }
        return nullptr;
    }
    // Taps a button of the result popup once its buttons have come on
    // (after the winnings have counted up).
    void tapResultButton(const std::string& name) {
        engine::Node* button = engine::test::findByName(runningScene(), name);
        ASSERT_NE(button, nullptr) << name;
        auto* menu = dynamic_cast<engine::Menu*>(button->getParent());
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 8 * 60 && !menu->isEnabled(); ++i) stepFrames(1);
        ASSERT_TRUE(menu->isEnabled()) << name;
        tap(engine::test::worldCenter(button));
        stepFrames(1);
    }
    // Steps until the HUD's clock shows `text` (at most `limit` seconds).
    bool waitForClock(MultiplayerHud* hud, const std::string& text, float limit = 25.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (match() != hud) return false;
            if (engine::test::textOf(hud->getTimerLabel()) == text) return true;
            stepFrames(1);
        }
        return false;
    }
    std::string shutterText(MultiplayerHud* hud) const {
        return engine::test::textOf(hud->getShutter()->getStripLabel());
    }
    static std::string text(const std::string& tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    }
    int completionEvents() const { return bridge->countFir("WordHunt_" + me_Language + "Multiplayer"); }
    // Result, entry fee and earned coins of the last completion event.
    std::string lastResult() const {
        const auto event = bridge->lastFir("WordHunt_" + me_Language + "Multiplayer");
        return event.has_value() ? event->texts[1] : std::string("none");
    }
    int resultPopUps() const { return static_cast<int>(engine::test::findAll<MGameCompletePopUp>(runningScene()).size()); }
};

}  // namespace wordhunt_test
