#pragma once
// Fixture of the word-hunt board and quest screen tests: a fresh engine, a
// recording bridge, small puzzle files and quest id lists written into the
// writable directory (which is put first in the search path), the
// difficulty experiment registered as the wallet's launch step does, and a
// returning player (tutorials done) unless a test says otherwise.
//
// The board is played as a player does: taps on clue tiles, answer slots
// and buttons at their on-screen centres, with frames stepped in between.

#include <map>
#include <optional>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "app/GameApplication.h"
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "platform/InterfaceManager.h"
#include "common/PopUp.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

namespace wordhunt_test {

// The shared recording bridge, with the word-hunt analytics read back as
// records.
class WordHuntBridge : public engine::test::TestBridge {
public:
    struct FirEvent {
        std::string name;
        std::vector<std::string> texts;  // k1 v1 k2 v2 k3 v3
        std::vector<std::pair<std::string, int>> numbers;
        int repeat = 0;
    };
    struct Event {
        std::string category, action, label;
        int value = 0;
    };

    void setOnline(bool on) { numbers["isNetworkAvailable"] = on ? 1 : 0; }
    void setSignedIn(bool on) { numbers["isPlayServicesLoggedIn"] = on ? 1 : 0; }

    std::vector<FirEvent> firEvents() const {
        std::vector<FirEvent> out;
        for (const Call& c : named("PostFirBaseAnalyticsEvents")) {
            const auto& v = c.values;
            if (v.size() < 18) continue;
            FirEvent e;
            e.name = v[0];
            e.texts.assign(v.begin() + 1, v.begin() + 7);
            for (int k = 0; k < 5; ++k) e.numbers.push_back({v[7 + 2 * k], std::stoi(v[8 + 2 * k])});
            e.repeat = std::stoi(v[17]);
            out.push_back(e);
        }
        return out;
    }
    std::vector<Event> events() const {
        std::vector<Event> out;
        for (const Call& c : named("PostAnalyticsEvents")) {
            if (c.values.size() >= 4) out.push_back({c.values[0], c.values[1], c.values[2], std::stoi(c.values[3])});
        }
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const Call& c : named("ShowToastMessage")) out.push_back(c.values.empty() ? "" : c.values[0]);
        return out;
    }
    std::vector<std::pair<std::string, std::string>> userProperties() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Call& c : named("SetUserProperty")) {
            if (c.values.size() >= 2) out.push_back({c.values[0], c.values[1]});
        }
        return out;
    }

    std::optional<FirEvent> lastFir(const std::string& name) const {
        const auto all = firEvents();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->name == name) return *it;
        }
        return std::nullopt;
    }
    int countFir(const std::string& name) const {
        int n = 0;
        for (const auto& e : firEvents()) n += e.name == name ? 1 : 0;
        return n;
    }
    int countEvents(const std::string& category) const {
        int n = 0;
        for (const auto& e : events()) n += e.category == category ? 1 : 0;
        return n;
    }

    static WordHuntBridge* install() {
        auto owned = std::make_unique<WordHuntBridge>();
        WordHuntBridge* raw = owned.get();
        raw->setOnline(false);
        raw->setSignedIn(false);
        InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(owned));
        return raw;
    }
};

// A popup standing in for the ones other work builds (level-up, skip, sign
// in, hint offers): it records that it was opened and closes with its
// result name when its one button is tapped.
class RecordedPopUp : public PopUp {
public:
    static std::vector<std::pair<int, int>>& opened() {
        static std::vector<std::pair<int, int>> list;
        return list;
    }
    static std::string& nextResult() {
        static std::string result = "Close";
        return result;
    }
    explicit RecordedPopUp(const PopUpRequest& request) {
        init();
        setName("RecordedPopUp" + std::to_string(request.type));
        m_CloseCallback = request.closeCallback;
        m_PopUpCentre = engine::Vec2(384.f, 512.f);
        opened().push_back({request.type, request.value});
        auto* button = engine::MenuItemSprite::create(engine::Sprite::create("Tile.png"),
                                                      engine::Sprite::create("Tile.png"),
                                                      [this](engine::Ref*) { closeWithResult(nextResult()); });
        button->setName("PopUpButton");
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(engine::Vec2::ZERO);
        menu->addChild(button);
        addChild(menu);
        m_PopUpContentRect = engine::Rect(-100.f, -100.f, 200.f, 200.f);
    }
};

// One puzzle record of a fixture file.
struct Puzzle {
    int gridSize = 2;
    std::vector<std::string> answers;
    std::string extra;
    std::string clue = "A pet that purrs";
    bool withGridSize = true;
    bool withExtra = true;
};

class WordHuntTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = WordHuntBridge::install();
        engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        ExperimentController::sharedController()->addExperiment("zandri_wh_background", 2);
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 3);
        me_Language = "ENGLISH";
        // What the launch derives from a 768 x 1024 frame.
        me_fScaleX = 1.f;
        me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        if (freshInstall()) createGameApplication()->loadZandriInitializers();
        // The statistics store is built next: its start-up sets the
        // tutorial flags.
        StatsManager::getInstance();
        LanguageTranslator::getInstance()->LoadTranslationFile();
        if (!freshInstall()) returningPlayer();
        me_iWordHuntQValue = 5;
        // The least spacing of interstitials between puzzles (a remote
        // value); the frozen clock keeps them away.
        me_iAdsDisplayCount = 600;
        me_bExperiment1Enabled = false;
        me_bVibration = true;
        me_bShake = true;
        me_bSound = false;
        if (!freshInstall()) store()->setBoolForKey("FREE_SKIP", true);
        RecordedPopUp::opened().clear();
        RecordedPopUp::nextResult() = "Close";
        for (int type : {2, 8, 13, 22, 23, 45, 47, 51, 59}) {
            PopUpRegistry::getInstance()->add(type, type == 8 ? PopUpPlacement::LevelUp : PopUpPlacement::Standard,
                                              [](const PopUpRequest& r) -> PopUp* { return new RecordedPopUp(r); });
        }
    }

    // A first launch: the app's first-launch defaults run before the
    // statistics store starts, as at a real launch.
    virtual bool freshInstall() const { return false; }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    PlayerController* wallet() { return PlayerController::sharedController(); }
    eGameState state() { return GameManager::getInstance()->getGameState(); }

    void returningPlayer() {
        me_bTutorialClue = false;
        me_bTutorialAnswer = false;
        store()->setBoolForKey("TUTORIAL_CLUE", false);
        store()->setBoolForKey("TUTORIAL_ANSWER", false);
        store()->setBoolForKey("TUTORIAL_COMPLTE", true);
        store()->setBoolForKey("ISFIRSTNEWTUT", true);
        store()->setBoolForKey("TRYURSELFTUT", true);
        me_iTotalPuzzlePlayed = 10;
        store()->setIntegerForKey("TotalPuzzlePlayed", 10);
    }
    void newPlayer() {
        me_bTutorialClue = true;
        me_bTutorialAnswer = true;
        store()->setBoolForKey("TUTORIAL_COMPLTE", false);
        store()->setBoolForKey("TUTORIAL_CLUE", true);
        store()->setBoolForKey("TUTORIAL_ANSWER", true);
        store()->setBoolForKey("ISFIRSTNEWTUT", false);
        store()->setBoolForKey("TRYURSELFTUT", false);
        me_iTotalPuzzlePlayed = 0;
        store()->setIntegerForKey("TotalPuzzlePlayed", 0);
    }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    void setHints(int hints) { wallet()->addHints(hints - wallet()->getHintCount(), HINT_REWARD_UNKNOWN, ""); }

    // --- fixture files ---------------------------------------------------------
    // Leaves the fixture files of the writable directory as the only copy
    // of the word-hunt content: a damaged fixture then has no packaged copy
    // to fall back to. Pictures and fonts still come from the packaged assets.
    void withoutPackagedContent() {
        const std::string root = writablePath() + "assets-without-content/";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string packaged = files->getDefaultResourceRootPath();
        files->createDirectory(root);
        for (const std::string& name : files->listFiles(packaged)) {
            if (name == "LevelData" || name == "LevelData.xml") continue;
            std::filesystem::create_symlink(packaged + name, root + name);
        }
        files->setDefaultResourceRootPath(root);
    }
    void writeAsset(const std::string& name, const std::string& text) {
        const std::string path = writablePath() + name;
        const std::string dir = path.substr(0, path.rfind('/'));
        engine::FileUtils::getInstance()->createDirectory(dir);
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path)) << path;
    }
    static std::string recordJson(const Puzzle& p, int gameId) {
        std::string s = "{\"GameID\":" + std::to_string(gameId) + ",\"Language\":\"ENGLISH\"";
        if (p.withGridSize) s += ",\"GridSize\":" + std::to_string(p.gridSize);
        s += ",\"AnswerWords\":[";
        for (std::size_t i = 0; i < p.answers.size(); ++i) s += (i ? ",\"" : "\"") + p.answers[i] + "\"";
        s += "]";
        if (p.withExtra) s += ",\"Extra\":\"" + p.extra + "\"";
        s += ",\"Clue\":\"" + p.clue + "\"}";
        return s;
    }
    // Puzzle file k of ENGLISH holding `puzzles` at positions 0.. (the rest
    // of the 100 records repeat the last one).
    void writePuzzleFile(int k, const std::vector<Puzzle>& puzzles, const std::string& stem = "English") {
        std::string text = "[";
        for (int i = 0; i < 100; ++i) {
            const Puzzle& p = puzzles[std::min<std::size_t>(static_cast<std::size_t>(i), puzzles.size() - 1)];
            text += (i ? "," : "") + recordJson(p, (k - 1) * 100 + i + 1);
        }
        writeAsset("LevelData/" + stem + "Data" + std::to_string(k) + ".json", text + "]");
    }
    void writeQuestList(const std::vector<int>& ids, const std::string& name = "englishquestv.json",
                        const std::string& folder = "DifficultyExperiment/var_3/") {
        std::string text = "[";
        for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
        writeAsset("LevelData/" + folder + name, text + "]");
    }
    // Five puzzles in file 1 (ids 1 to 5) and the list 3, 4, 5, 2, 1. A
    // new language counts its first puzzle as played (the statistics store
    // seeds ids 1 to the language's counter), so the list starts past it.
    void writeStandardContent() {
        Puzzle owl{2, {"O,W,L"}, "M", "It hoots at night"};
        Puzzle bee{2, {"B,E,E"}, "R", "It makes honey"};
        Puzzle cat{2, {"C,A,T"}, "X,Z", "A pet that purrs"};
        Puzzle dog{2, {"D,O,G"}, "Q", "A pet that barks"};
        Puzzle sun{2, {"S,U,N"}, "W", "It rises in the east"};
        writePuzzleFile(1, {owl, bee, cat, dog, sun});
        writeQuestList({3, 4, 5, 2, 1});
    }

    // --- the screen ---------------------------------------------------------------
    GameScene* openQuest() {
        auto* scene = new GameScene();
        scene->autorelease();
        runScene(scene);
        stepSeconds(1.5f);
        return scene;
    }
    // A quest board and its HUD laid on `scene` as the progression map embeds
    // them, each told of the other; `solved` runs when the puzzle is solved.
    struct EmbeddedQuest {
        GameLayer* board;
        HudLayer* hud;
    };
    static EmbeddedQuest embedQuest(engine::Scene* scene, std::function<void()> solved = std::function<void()>()) {
        auto* layer = new GameLayer(true, std::function<void()>());
        layer->autorelease();
        scene->addChild(layer);
        auto* hudLayer = new HudLayer(true, std::function<void()>(), std::move(solved));
        hudLayer->autorelease();
        scene->addChild(hudLayer);
        layer->setHudLayer(hudLayer, 1);
        hudLayer->setGameLayer(layer);
        return {layer, hudLayer};
    }
    GameScene* quest() const { return dynamic_cast<GameScene*>(runningScene()); }
    GameLayer* board() const { return quest() ? quest()->getGameLayer() : nullptr; }
    HudLayer* hud() const { return quest() ? quest()->getHudLayer() : nullptr; }

    std::vector<std::string> answerWords() const { return board()->getAnswerGrid()->getWordArray(); }
    // Free tiles carrying `letter`, in tile order.
    ClueLetterTile* freeTile(const std::string& letter) const {
        for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) {
            if (!t->GetSelected() && t->getClueLetter() == letter) return t;
        }
        return nullptr;
    }
    void tapTile(ClueLetterTile* tile) {
        ASSERT_NE(tile, nullptr);
        tap(engine::test::worldCenter(tile->getClueLetterSprite()));
        stepSeconds(0.25f);
    }
    void tapLetter(const std::string& letter) { tapTile(freeTile(letter)); }
    void tapSlot(AnswerLetterTile* slot) {
        tap(engine::test::worldCenter(slot->getLetterTileSprite()));
        stepSeconds(0.1f);
    }
    // Taps the letters of every answer word in order.
    void solve() {
        std::vector<std::string> units;
        for (const std::string& w : answerWords()) LevelManager::split(w, ',', units);
        for (const std::string& u : units) tapLetter(u);
    }
    // Taps, slot by slot, the letter each empty slot wants.
    void solveRemaining() {
        for (AnswerWord* w : board()->getAnswerGrid()->getAnswerWordArray()) {
            for (AnswerLetterTile* s : w->getAnswerLetterTileArray()) {
                if (!s->HasContain()) tapLetter(s->getAnswerLetter());
            }
        }
    }
    void tapButton(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        tap(engine::test::worldCenter(button));
        stepFrames(1);
    }
    std::vector<int> openedPopUps() const {
        std::vector<int> out;
        for (const auto& r : RecordedPopUp::opened()) out.push_back(r.first);
        return out;
    }
    // Taps the open stand-in popup's button.
    void closePopUp(const std::string& result = "Close") {
        RecordedPopUp::nextResult() = result;
        engine::Node* button = engine::test::findByName(runningScene(), "PopUpButton");
        ASSERT_NE(button, nullptr);
        tap(engine::test::worldCenter(button));
        stepSeconds(0.6f);
    }
    int gameId() const { return board()->getLevelManager()->m_iGameId; }
    std::string readWritable(const std::string& name) {
        return engine::FileUtils::getInstance()->getStringFromFile(writablePath() + name);
    }

    WordHuntBridge* bridge = nullptr;
};

}  // namespace wordhunt_test
