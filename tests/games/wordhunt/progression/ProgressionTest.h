#pragma once
// Fixture of the progression screens' tests: the word-hunt fixture with
// packaged progression files of a test's own, HINDI as the language, and
// readers of what the player hears and what the stats pipeline queued.

#include <memory>
#include <string>

#include "backend/StatsController.h"
#include "engine/audio/AudioEngine.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/progression/InterimLayer.h"
#include "games/wordhunt/progression/ProgressionGameLayer.h"
#include "games/wordhunt/progression/ProgressionGameScene.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "games/wordhunt/progression/ProgressionMapLayer.h"
#include "tests/games/wordhunt/ModesTest.h"
#include "tests/games/wordhunt/progression/PackagedFiles.h"

namespace wordhunt_test {

class ProgressionTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        packaged = std::make_unique<PackagedFiles>();
        me_Language = "HINDI";
        store()->setStringForKey("Language", "HINDI");
        me_bSound = true;
    }
    void TearDown() override {
        packaged.reset();
        ModesTest::TearDown();
    }
    // Regions of the given sizes ("Forest", "River", ... and their Hindi
    // names) and as many levels, level n asking game ids 3n - 2 to 3n.
    void writeProgression(const std::vector<int>& regionSizes, int questionsPerLevel = 3) {
        static const char* names[] = {"Forest", "River", "Hills", "Desert", "Sea", "Snow"};
        std::string regions = "[";
        int levels = 0;
        for (std::size_t i = 0; i < regionSizes.size(); ++i) {
            regions += (i ? "," : "") + std::string("{\"Region_id\":") + std::to_string(i + 1) + ",\"name_en\":\"" +
                       names[i % 6] + "\",\"name_hi\":\"" + names[i % 6] + "-hi\",\"Number_of_levels\":" +
                       std::to_string(regionSizes[i]) + ",\"Hint_grant_per_level\":" + std::to_string(i + 1) + "}";
            levels += regionSizes[i];
        }
        packaged->write("LevelData/Progression/Regions.json", regions + "]");
        std::string text = "[";
        for (int n = 1; n <= levels; ++n) {
            text += (n > 1 ? "," : "") + std::string("{\"Level_id\":") + std::to_string(n) + ",\"Level_name\":\"L" +
                    std::to_string(n) + "\",\"Questions\":[";
            for (int q = 0; q < questionsPerLevel; ++q) {
                text += (q ? "," : "") + std::to_string(questionsPerLevel * (n - 1) + q + 1);
            }
            text += "]}";
        }
        packaged->write("LevelData/Progression/Levels_HINDI.json", text + "]");
    }
    // Puzzles 1 to 100 of HINDI, each a three-letter word.
    void writePuzzles() {
        const char* words[] = {"O,W,L", "B,E,E", "C,A,T", "D,O,G", "S,U,N", "F,O,X", "P,I,G"};
        std::vector<Puzzle> puzzles;
        for (int i = 0; i < 100; ++i) puzzles.push_back(Puzzle{2, {words[i % 7]}, "Q", "Short clue"});
        writePuzzleFile(1, puzzles, "Hindi");
    }
    void setPosition(int level, int question = 0) {
        store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", level);
        store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", question);
    }
    ProgressionManager* manager() const { return ProgressionManager::getInstance(); }
    // Counter records queued so far, kept across reads.
    const std::string& counters() {
        m_counters += StatsController::sharedController()->serializeCounterQueue();
        return m_counters;
    }
    int countOf(const std::string& text) {
        const std::string& all = counters();
        int n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
    std::size_t played(const std::string& file) const {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", file);
    }
    int stored(const char* stem, int unset = -1) {
        return store()->getIntegerForKey((std::string(stem) + "HINDI").c_str(), unset);
    }

    // --- the scene as the player meets it -------------------------------------
    ProgressionGameScene* scene() const { return dynamic_cast<ProgressionGameScene*>(runningScene()); }
    ProgressionGameLayer* gameScreen() const { return scene() != nullptr ? scene()->getGameLayer() : nullptr; }
    ProgressionMapLayer* mapScreen() const { return scene() != nullptr ? scene()->getMapLayer() : nullptr; }
    InterimLayer* interim() const { return scene() != nullptr ? scene()->getInterimLayer() : nullptr; }
    GameLayer* board() const { return gameScreen() != nullptr ? gameScreen()->getGameLayer() : nullptr; }
    HudLayer* hud() const { return gameScreen() != nullptr ? gameScreen()->getHudLayer() : nullptr; }
    int boardGameId() const { return board() != nullptr ? board()->getLevelManager()->m_iGameId : -1; }
    int screen() const { return scene() != nullptr ? scene()->getCurrentScreen() : 0; }
    // From the home screen through Play to the board ready for touches.
    void playFromHome() {
        MenuLayer* menu = openHome();
        ASSERT_NE(menu, nullptr);
        tapNode(menu->getPlayButton());
        stepSeconds(0.6f);
        ASSERT_NE(scene(), nullptr);
    }
    // Solves the board on screen and waits for what follows (the next
    // board, or the screen between levels sliding in).
    void solveAndWait(float seconds = 3.5f) {
        solveBoard(board());
        stepSeconds(seconds);
    }
    // The map's back button, then the home screen slides in.
    void mapBackToHome() {
        ASSERT_NE(mapScreen(), nullptr);
        tapNode(mapScreen()->getBackButton());
        stepSeconds(0.6f);
    }

    std::unique_ptr<PackagedFiles> packaged;
    std::string m_counters;
};

}  // namespace wordhunt_test
