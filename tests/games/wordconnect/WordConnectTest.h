#pragma once
// The fixture of the word-connect suites: a fresh engine with the
// translations, a wallet and the scripted bridge, level files written into
// the writable directory (which comes first in the search paths), and
// helpers that play the wheel with strokes as a finger does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_Manager.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_PlayerInput.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

// One level of a fixture file.
struct WcLevel {
    std::string alphabets;
    std::vector<std::string> words;
    std::vector<std::string> extra;
};

class WordConnectTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        bridge->numbers["isNetworkAvailable"] = 1;
        engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        me_Language = "ENGLISH";
        me_fScaleX = 1.f;
        me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        me_bSound = false;
        me_bVibration = true;
        me_bAds = false;
        me_iAdsDisplayCount = 600;
        me_bExperiment1Enabled = false;
        me_iGame = 8;
        LanguageTranslator::getInstance()->LoadTranslationFile();
    }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    PlayerController* wallet() { return PlayerController::sharedController(); }
    WC_Manager* levels() { return WC_Manager::getInstance(); }
    eGameState state() { return GameManager::getInstance()->getGameState(); }
    std::string counters() { return StatsController::sharedController()->serializeCounterQueue(); }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    void setHints(int hints) { wallet()->addHints(hints - wallet()->getHintCount(), HINT_REWARD_UNKNOWN, ""); }

    void writeAsset(const std::string& name, const std::string& text) {
        const std::string path = writablePath() + name;
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path)) << path;
    }
    static std::string quoted(const std::vector<std::string>& words) {
        std::string s = "[";
        for (std::size_t i = 0; i < words.size(); ++i) s += (i ? ",\"" : "\"") + words[i] + "\"";
        return s + "]";
    }
    // The level file of `fileLanguage`: the given levels, then copies of
    // the last one up to `count` levels, with ids 1, 2, ...
    void writeLevels(const std::vector<WcLevel>& list, int count = 0, const std::string& fileLanguage = "ENGLISH") {
        std::string text = "[";
        const int n = std::max<int>(count, static_cast<int>(list.size()));
        for (int i = 0; i < n; ++i) {
            const WcLevel& l = list[std::min<std::size_t>(static_cast<std::size_t>(i), list.size() - 1)];
            text += (i ? ",\n" : "\n") + std::string("{\"Level_id\":") + std::to_string(i + 1) + ",\"Alphabets\":\"" +
                    l.alphabets + "\",\"Words\":" + quoted(l.words) + ",\"Extra\":" + quoted(l.extra) + "}";
        }
        writeAsset("wordConnect/content/Levels_" + fileLanguage + ".json", text + "]");
    }
    // Levels whose answers tell them apart: level k has the wheel C,A,T and
    // the words CAT, ACT and (as its own mark) nothing else; the extra AT.
    void writeCatLevels(int count) { writeLevels({{"C,A,T", {"CAT", "ACT"}, {"AT"}}}, count); }
    // The lobby over six such levels, its rewarded-video hint button on
    // (three hints a video) and no hints yet.
    void openLobbyWithVideoHints() {
        writeCatLevels(6);
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 2);
        me_eRewardVideoHints = 3;
        setHints(0);
        runScene(WC_MenuScene::create());
        stepFrames(2);
    }

    // --- the wheel, as a finger plays it -------------------------------------------
    // Where button i of the wheel sits on the screen.
    engine::Vec2 letterAt(WC_GameLayer* board, int i) {
        WC_PlayerInput* wheel = board->getPlayerInput();
        WC_InputCharacter* b = wheel->getLetters().at(static_cast<std::size_t>(i));
        return wheel->convertToWorldSpace(b->getPosition());
    }
    int letterIndex(WC_GameLayer* board, const std::string& unit, int skip = 0) {
        const auto& letters = board->getPlayerInput()->getLetters();
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i]->getUnit() == unit && skip-- == 0) return static_cast<int>(i);
        return -1;
    }
    // A stroke through the buttons of `path` (indexes), a few moves between
    // each, then the finger lifts; a frame passes after it.
    void stroke(WC_GameLayer* board, const std::vector<int>& path, bool lift = true) {
        touchDown(letterAt(board, path.front()));
        for (std::size_t k = 1; k < path.size(); ++k) {
            const engine::Vec2 a = letterAt(board, path[k - 1]);
            const engine::Vec2 b = letterAt(board, path[k]);
            for (int s = 1; s <= 4; ++s) touchMove(a + (b - a) * (s / 4.f));
        }
        if (lift) touchUp(letterAt(board, path.back()));
        stepFrames(1);
    }
    // Spells a word of units through the wheel, taking repeated units in turn.
    void spell(WC_GameLayer* board, const std::vector<std::string>& units) {
        std::vector<int> path;
        for (const std::string& u : units) {
            int skip = 0;
            int i = letterIndex(board, u, skip);
            while (i >= 0 && std::find(path.begin(), path.end(), i) != path.end()) i = letterIndex(board, u, ++skip);
            ASSERT_GE(i, 0) << u;
            path.push_back(i);
        }
        stroke(board, path);
    }
    void spellWord(WC_GameLayer* board, const std::string& word) {
        std::vector<std::string> units;
        for (char c : word) units.emplace_back(1, c);
        spell(board, units);
    }
    std::string chosen(WC_GameLayer* board) {
        std::string s;
        for (const WC_InputCharacter* b : board->getPlayerInput()->getSelection()) s += b->getUnit();
        return s;
    }
    std::vector<bool> foundRows(WC_GameLayer* board) {
        std::vector<bool> f;
        for (const GridWord* r : board->getAnswerGrid()->getRows()) f.push_back(r->found);
        return f;
    }

    engine::test::TestBridge* bridge = nullptr;
};
