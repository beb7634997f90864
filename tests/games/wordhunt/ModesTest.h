#pragma once
// Fixture of the word-hunt home, Challenge and Multiplayer tests: the board
// fixture, the home screen's theme values the hub would set, stand-ins for
// the popups other work builds (the game-flow popups of this library are
// the real ones), and a small match content: seven three-letter puzzles, a
// plan file, a multiplayer id list and recorded opponent plays.

#include <string>
#include <vector>

#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/base/Random.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/PlayerOpponentManager.h"
#include "games/wordhunt/RushGameScene.h"
#include "popups/BetSelectionPopup.h"
#include "popups/MGameCompletePopUp.h"
#include "popups/RevivePopUp.h"
#include "tests/games/wordhunt/WordHuntTest.h"

namespace wordhunt_test {

class ModesTest : public WordHuntTest {
protected:
    void SetUp() override {
        WordHuntTest::SetUp();
        me_iWordHuntCValue = 6;
        me_iDistButtons = -70;
        me_iGame = 0;
        me_iAdsDisplayCount = 100000;
        me_bTutorialChallenge = false;
        me_bRemindCoin = false;
        m_bShowHintsPopUp = false;
        for (int type : {1, 4, 6, 14, 47, 51, 66}) {
            PopUpRegistry::getInstance()->add(type, PopUpPlacement::Standard,
                                              [](const PopUpRequest& r) -> PopUp* { return new RecordedPopUp(r); });
        }
    }

    // --- content --------------------------------------------------------------------
    // Seven puzzles of three-letter answers (ids 1 to 7), each on its own
    // letters, and the quest list.
    void writeMatchContent() {
        const char* words[] = {"O,W,L", "B,E,E", "C,A,T", "D,O,G", "S,U,N", "F,O,X", "P,I,G"};
        std::vector<Puzzle> puzzles;
        for (const char* w : words) puzzles.push_back(Puzzle{2, {w}, "Q", "Short clue"});
        writePuzzleFile(1, puzzles);
        writeQuestList({3, 4, 5, 6, 7, 2, 1});
        writeMultList({2, 3, 4, 5, 6, 7, 8, 2, 3, 4});
        writeAsset("LevelData.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LevelData>"
                   "<Levelnfo Level=\"1\" Wins=\"0\" Section1=\"7\" Section2=\"0\" Section3=\"0\" Section4=\"0\" "
                   "Section5=\"0\"/></LevelData>");
    }
    void writeMultList(const std::vector<int>& ids, const std::string& name = "englishmultv.json") {
        std::string text = "[";
        for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
        writeAsset("LevelData/" + name, text + "]");
    }
    // Sixteen records of the same clicks for puzzles of `units` tiles.
    void writeOpponentPlays(int units, const std::vector<std::string>& clicks) {
        std::string record = "{\"GameID\":1,\"FirstClick\":0,\"Clicks\":[";
        for (std::size_t i = 0; i < clicks.size(); ++i) record += (i ? ",\"" : "\"") + clicks[i] + "\"";
        record += "]}";
        std::string text = "[";
        for (int i = 0; i < 16; ++i) text += (i ? "," : "") + record;
        writeAsset("LevelData/GridData" + std::to_string(units) + ".json", text + "]");
    }

    // --- screens ----------------------------------------------------------------------
    MenuLayer* openHome() {
        auto* scene = new MenuScene();
        scene->autorelease();
        runScene(scene);
        stepSeconds(0.5f);
        return home();
    }
    // A Challenge run started the way the home screen starts one.
    void startRun() {
        store()->setBoolForKey("WH_ISREVIVE", false);
        store()->setBoolForKey("WH_ISREVIVE_SECOND", false);
        SessionManager::getInstance()->ResetSession();
        me_bIsShutter = false;
        auto* scene = new RushGameScene();
        scene->autorelease();
        runScene(scene);
    }
    MenuLayer* home() const {
        auto* scene = dynamic_cast<MenuScene*>(runningScene());
        return scene != nullptr ? scene->getLayer() : nullptr;
    }
    RushHudLayer* rush() const {
        auto* scene = dynamic_cast<RushGameScene*>(runningScene());
        return scene != nullptr ? scene->getHud() : nullptr;
    }
    GameLayer* rushBoard() const {
        auto* scene = dynamic_cast<RushGameScene*>(runningScene());
        return scene != nullptr ? scene->getGameLayer() : nullptr;
    }
    MultiplayerHud* match() const {
        auto* scene = dynamic_cast<MultiplayerGamescene*>(runningScene());
        return scene != nullptr ? scene->getHud() : nullptr;
    }
    GameLayer* matchBoard() const {
        auto* scene = dynamic_cast<MultiplayerGamescene*>(runningScene());
        return scene != nullptr ? scene->getGameLayer() : nullptr;
    }
    // Presses Multiplayer online and waits for the stake popup.
    void openStakes() {
        bridge->setOnline(true);
        tapNode(home()->getMultiplayerButton());
        stepSeconds(0.6f);
    }
    // Taps the stake button of stake 1..6 (tags 2..7).
    void chooseStake(int stake) {
        engine::Node* button = nullptr;
        for (engine::Node* n : engine::test::findAllByName(runningScene(), "StakeButton")) {
            if (n->getTag() == stake + 1) button = n;
        }
        ASSERT_NE(button, nullptr) << stake;
        tap(engine::test::worldCenter(button));
        stepSeconds(0.6f);
    }
    // Steps until the search reports (at most 20 s).
    bool waitForMatchScene() {
        for (int i = 0; i < 20 * 60; ++i) {
            stepFrames(1);
            if (match() != nullptr) return true;
        }
        return false;
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(engine::test::worldCenter(node));
        stepFrames(1);
    }
    // Taps a free clue tile of the board carrying the letter.
    void tapBoardLetter(GameLayer* layer, const std::string& letter) {
        ASSERT_NE(layer, nullptr);
        for (ClueLetterTile* t : layer->getClueGrid()->getClueLetterTileArray()) {
            if (!t->GetSelected() && t->getClueLetter() == letter) {
                tap(engine::test::worldCenter(t->getClueLetterSprite()));
                stepSeconds(0.25f);
                return;
            }
        }
        FAIL() << "no free tile " << letter;
    }
    void solveBoard(GameLayer* layer) {
        std::vector<std::string> units;
        for (const std::string& w : layer->getAnswerGrid()->getWordArray()) LevelManager::split(w, ',', units);
        for (const std::string& u : units) tapBoardLetter(layer, u);
    }
    // Taps a named button of the open game-flow popup.
    void tapPopUpButton(const std::string& name) {
        engine::Node* button = engine::test::findByName(runningScene(), name);
        ASSERT_NE(button, nullptr) << name;
        tap(engine::test::worldCenter(button));
        stepFrames(1);
    }
    int opened(int type) const {
        int n = 0;
        for (const auto& r : RecordedPopUp::opened()) n += r.first == type ? 1 : 0;
        return n;
    }
    // Toasts showing the tag's text; a template's text with its number filled in.
    int toasts(const std::string& tag, int number = 0) const {
        const std::string text =
            LanguageTranslator::withNumber(LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag), number);
        int n = 0;
        for (const std::string& t : bridge->toasts()) n += t.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace wordhunt_test
