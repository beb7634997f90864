#pragma once
// Fixture of the word-search tests: a fresh engine with the recording
// bridge (online), the app's word-search start-up defaults, the packaged
// word lists and level table, the game's theme and level globals as the
// hub sets them, and a returning player (welcome and guided first word
// done) unless a test says otherwise. Screens are played as a player does:
// strokes over the letter tiles and taps on buttons, with frames between.

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_MenuScene.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"
#include "stats/StatsManager.h"
#include "tests/games/wordhunt/WordHuntTest.h"
#include "tests/support/EngineTest.h"

namespace wordsearch_test {

using Bridge = wordhunt_test::WordHuntBridge;

class WordSearchTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = Bridge::install();
        bridge->setOnline(true);
        me_Language = language();
        me_fScaleX = me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        // The app's first-launch defaults: the word hunt's too, whose
        // opponent schedule the shared matching animation reads.
        GameApplication* app = createGameApplication();
        app->loadZandriInitializers();
        app->loadWSInitializers();
        StatsManager::getInstance();
        LanguageTranslator::getInstance()->LoadTranslationFile();
        applyGameTheme(eGame_WordSearch);
        me_iGame = eGame_WordSearch;
        me_iWordSearchQValue = 3;
        me_iWordSearchCValue = 2;
        me_iAdsDisplayCount = 600;
        me_bSound = false;
        me_bExperiment1Enabled = false;
        me_bIsShutter = false;
        if (!freshPlayer()) {
            store()->setBoolForKey("Is_First_Launch_WS", true);
            store()->setBoolForKey("Is_First_Launch_WS_Game", true);
        }
        wordsearch::loadQuestLevels();
    }

    virtual std::string language() const { return "ENGLISH"; }
    virtual bool freshPlayer() const { return false; }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    PlayerController* wallet() { return PlayerController::sharedController(); }
    eGameState state() { return GameManager::getInstance()->getGameState(); }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    void setHints(int hints) { wallet()->addHints(hints - wallet()->getHintCount(), HINT_REWARD_UNKNOWN, ""); }

    // --- the board on screen ------------------------------------------------
    WS_GameLayer* board() { return engine::test::findFirst<WS_GameLayer>(runningScene()); }
    WS_OptionObjectmanager* grid() { return board() ? board()->getOptionsManagerObject() : nullptr; }
    WS_AnswerObjectManager* list() { return board() ? board()->getAnswerManagerObject() : nullptr; }

    engine::Vec2 cellCentre(int row, int column) {
        WS_OptionsObject* tile = grid()->getTile(row, column);
        return engine::test::worldCenter(tile->getLetterTileSprite());
    }
    engine::Vec2 cellCentre(const WS_Cell& cell) { return cellCentre(cell[0], cell[1]); }

    // A finger down on `from`, moving in steps through every point of
    // `via`, and up at the last one, a frame between moves.
    void stroke(const std::vector<engine::Vec2>& points) {
        touchDown(points.front());
        stepFrames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            const engine::Vec2 a = points[i - 1], b = points[i];
            for (int s = 1; s <= 4; ++s) {
                touchMove(a + (b - a) * (s / 4.f));
                stepFrames(1);
            }
        }
        touchUp(points.back());
        stepFrames(1);
    }
    // Drags a word of the list from its first letter to its last.
    void dragWord(const WS_AnswerObject* word) {
        const auto& cells = word->getCells();
        stroke({cellCentre(cells.front()), cellCentre(cells.back())});
    }
    // The word the list asks for now (one-word modes), or the first not
    // found (Quest); null when none is left.
    WS_AnswerObject* nextWord() {
        if (WS_AnswerObject* current = list()->getCurrentWord(); current && me_eGameMode != 1) return current;
        const auto& all = list()->getAnswers();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i]->getIsanswered()) continue;
            if (i >= 6 && static_cast<int>(i) >= list()->getNextHiddenWordIndex()) continue;
            return all[i];
        }
        return nullptr;
    }

    // Finds every word left on the board, waiting for parked words to
    // move in.
    void solveBoard() {
        for (int guard = 0; guard < 20 && grid()->getWordsSolved() < grid()->getWordCount(); ++guard) {
            if (WS_AnswerObject* word = nextWord()) {
                dragWord(word);
            } else {
                stepSeconds(1.2f);
            }
        }
    }

    // The home screen as the hub opens it, with 100 coins, and the press of
    // its button of a mode ("QuestButton", "ChallengeButton").
    void pressOnHome(const char* button) {
        setCoins(100);
        runScene(WS_MenuScene::create());
        stepSeconds(1.f);
        tapNode(named(button));
    }

    // The home's Multiplayer, its top stake (50 coins to win 100) and the
    // opponent search, to the match screen (not yet in play).
    void pressStakeOnHome(int coins) {
        setCoins(coins);
        runScene(WS_MenuScene::create());
        stepSeconds(1.f);
        tapNode(named("MultiplayerButton"));
        ASSERT_TRUE(waitFor([this] { return topStake() != nullptr; }, 2.f));
        stepSeconds(1.f);
        tapNode(topStake());
    }
    engine::Node* topStake() {
        engine::Node* top = nullptr;
        for (engine::Node* n : engine::test::findAllByName(runningScene(), "StakeButton"))
            if (top == nullptr || engine::test::worldCenter(n).y > engine::test::worldCenter(top).y) top = n;
        return top;
    }

    // Taps a node (a button) at its centre on the screen.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(engine::test::worldCenter(node));
        stepFrames(1);
    }
    engine::Node* named(const std::string& name) { return engine::test::findByName(runningScene(), name); }
    template <typename T>
    T* first() {
        return engine::test::findFirst<T>(runningScene());
    }
    // Steps frames until the condition holds (at most `seconds`).
    template <typename F>
    bool waitFor(F condition, float seconds = 10.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (condition()) return true;
            stepFrames(1);
        }
        return condition();
    }

    Bridge* bridge = nullptr;
};

}  // namespace wordsearch_test
