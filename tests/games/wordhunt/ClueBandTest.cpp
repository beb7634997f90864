// The clue of a word-hunt puzzle stands in the room between the screen's
// header and the answer rows, on every screen that shows one: a long clue
// (three lines in TAMIL or MALAYALAM) once ran up under the header and lost
// the top of its first line. Measured as the window shapes and draws the
// letters, for every packaged clue of every language.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/render/TextShaper.h"
#include "games/wordhunt/progression/ProgressionGameLayer.h"
#include "games/wordhunt/progression/ProgressionGameScene.h"
#include "tests/assets/PackagedAssets.h"
#include "tests/games/wordhunt/ModesTest.h"
#include "tests/support/LabelInk.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Half a design unit of rounding is no fault.
constexpr float kSlack = 0.5f;
// 20 points draw letters of 7 px on a 270 x 480 phone frame.
constexpr float kReadableSize = 20.f;

struct Language {
    const char* name;
    const char* fileStem;  // of its puzzle files, "TamilData1.json" ...
};
const Language kLanguages[] = {
    {"BANGLA", "Bangla"},       {"BANGLADESH", "Bangladesh"}, {"ENGLISH", "English"}, {"GUJARATI", "Gujarati"},
    {"HINDI", "Hindi"},         {"KANNADA", "Kannada"},       {"MALAYALAM", "Malayalam"}, {"MARATHI", "Marathi"},
    {"ODIA", "Odia"},           {"TAMIL", "Tamil"},           {"TELUGU", "Telugu"},
};

// Where a clue may stand on a screen, in world coordinates: under the
// lowest edge the header's strips and their shadows draw, above the answer
// rows' slots and the opponent's marks behind them.
struct Band {
    float top = 0.f;
    float bottom = 0.f;
};

class ClueBandTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
        setCoins(1000);
        setHints(5);
    }
    void TearDown() override {
        Label::setTextMeasurer(nullptr);
        ModesTest::TearDown();
    }

    void speak(const char* language) {
        me_Language = language;
        store()->setStringForKey("Language", language);
    }

    // Every clue of the language's packaged puzzle files.
    static std::vector<std::string> packagedClues(const Language& language) {
        std::vector<std::string> clues;
        for (int k = 1;; ++k) {
            rapidjson::Document file =
                readPackaged("LevelData/" + std::string(language.fileStem) + "Data" + std::to_string(k) + ".json");
            if (!file.IsArray()) break;
            for (const auto& record : file.GetArray()) {
                if (record.IsObject() && record.HasMember("Clue") && record["Clue"].IsString()) {
                    clues.push_back(record["Clue"].GetString());
                }
            }
        }
        return clues;
    }

    Band bandOn(Node* screen, GameLayer* layer) const {
        Band band;
        band.top = 1e9f;
        for (const char* name : {"TopStrip", "BottomBar", "BottomStrip", "LowerStrip"}) {
            for (Node* strip : findAllByName(screen, name)) {
                band.top = std::min(band.top, worldBoundingBox(strip).getMinY());
                for (Node* part : strip->getChildren()) band.top = std::min(band.top, worldBoundingBox(part).getMinY());
            }
        }
        band.bottom = -1e9f;
        for (AnswerWord* word : layer->getAnswerGrid()->getAnswerWordArray()) {
            for (AnswerLetterTile* slot : word->getAnswerLetterTileArray()) {
                band.bottom = std::max(band.bottom, worldBoundingBox(slot->getLetterTileSprite()).getMaxY());
            }
        }
        for (Node* mark : findAllByName(layer, "OpponentMark")) {
            band.bottom = std::max(band.bottom, worldBoundingBox(mark).getMaxY());
        }
        return band;
    }

    // What is wrong with the clue as the board shows it, "" when nothing.
    static std::string faultOf(GameLayer* layer, const Band& band) {
        Label* label = layer->getClueGrid()->getHintLabel();
        if (label == nullptr) return "no clue shown";
        const Rect ink = worldInkBox(label);
        std::string fault;
        auto add = [&fault](const std::string& what) { fault += (fault.empty() ? "" : "; ") + what; };
        if (ink.size.height <= 0.f) add("nothing drawn");
        if (ink.getMaxY() > band.top + kSlack) {
            add("ink up to " + std::to_string(ink.getMaxY()) + " under the header from " + std::to_string(band.top));
        }
        if (ink.getMinY() < band.bottom - kSlack) {
            add("ink down to " + std::to_string(ink.getMinY()) + " over the answer rows from " +
                std::to_string(band.bottom));
        }
        if (ink.getMinX() < -kSlack || ink.getMaxX() > 768.f + kSlack) add("ink past the screen's edge");
        if (label->getRenderingFontSize() < kReadableSize) {
            add("letters of " + std::to_string(label->getRenderingFontSize()) + " points");
        }
        // Every word is drawn: no line is cut.
        std::string shown;
        for (const Label::Line& line : label->getLines()) shown += (shown.empty() ? "" : " ") + line.text;
        if (shown != label->getString()) add("shows \"" + shown + "\"");
        return fault;
    }

    // The board of the screen running now, once it shows a clue.
    GameLayer* boardOnScreen() const {
        Scene* scene = runningScene();
        if (auto* quest = dynamic_cast<GameScene*>(scene)) return quest->getGameLayer();
        if (auto* run = dynamic_cast<RushGameScene*>(scene)) return run->getGameLayer();
        if (auto* match = dynamic_cast<MultiplayerGamescene*>(scene)) return match->getGameLayer();
        if (auto* progression = dynamic_cast<ProgressionGameScene*>(scene)) {
            ProgressionGameLayer* game = progression->getGameLayer();
            return game != nullptr ? game->getGameLayer() : nullptr;
        }
        return nullptr;
    }

    // A match as the home screen opens one after its stake, played until the
    // opponent's first mark stands behind a slot: an opponent who fills the
    // first slot at once, whatever the puzzle's size.
    void openMatch() {
        for (int units = 1; units <= 25; ++units) writeOpponentPlays(units, {"Add,0,17"});
        bridge->setOnline(true);
        store()->setIntegerForKey("OpponentLeavingCondition", 85);
        store()->setIntegerForKey("OpponentLeavingPlayed", 0);
        store()->setIntegerForKey("OpponentNotAvailable", 15);
        store()->setIntegerForKey("PLAYER_STATE", 2);
        store()->setIntegerForKey("WinsDecide", 4);
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        me_bIsShutter = false;
        me_bMultiPlayerComplete = false;
        SessionManager::getInstance()->ResetSession();
        auto* scene = new MultiplayerGamescene();
        scene->autorelease();
        runScene(scene);
        for (int i = 0; i < 30 * 60 && findByName(scene, "OpponentMark") == nullptr; ++i) stepFrames(1);
        EXPECT_NE(findByName(scene, "OpponentMark"), nullptr) << "the opponent marked no slot";
    }
    // The progression's board as Play opens it; false for a language without
    // a progression.
    bool openProgression() {
        Scene* scene = ProgressionGameScene::create();
        if (scene == nullptr) return false;
        runScene(scene);
        stepSeconds(1.5f);
        return true;
    }
};

// Each screen that shows a clue, opened as a player reaches it; false when
// the language has no such screen.
class ClueBandScreens : public ClueBandTest {
public:
    bool quest() {
        openQuest();
        return true;
    }
    bool challenge() {
        startRun();
        stepSeconds(1.5f);
        return true;
    }
    bool match() {
        openMatch();
        return true;
    }
    bool progression() { return openProgression(); }
};

TEST_F(ClueBandScreens, EveryPackagedClueStandsBetweenTheHeaderAndTheAnswerRows) {
    const std::vector<std::pair<const char*, bool (ClueBandScreens::*)()>> screens = {
        {"quest", &ClueBandScreens::quest},
        {"challenge", &ClueBandScreens::challenge},
        {"match", &ClueBandScreens::match},
        {"progression", &ClueBandScreens::progression},
    };
    for (const Language& language : kLanguages) {
        speak(language.name);
        const std::vector<std::string> clues = packagedClues(language);
        ASSERT_FALSE(clues.empty()) << language.name << ": run scripts/make-puzzles";
        for (const auto& [name, open] : screens) {
            SCOPED_TRACE(std::string(language.name) + " " + name);
            if (!(this->*open)()) continue;
            GameLayer* layer = boardOnScreen();
            ASSERT_NE(layer, nullptr);
            const Band band = bandOn(runningScene(), layer);
            ASSERT_LT(band.bottom, band.top);
            EXPECT_EQ(faultOf(layer, band), "") << layer->getClueGrid()->getHintText();
            int faults = 0;
            for (const std::string& clue : clues) {
                layer->getClueGrid()->setHintText(clue);
                const std::string fault = faultOf(layer, band);
                if (!fault.empty() && ++faults <= 5) ADD_FAILURE() << clue << ": " << fault;
            }
            EXPECT_EQ(faults, 0) << "clues that leave the room";
            runScene(Scene::create());
            stepFrames(2);
        }
    }
}

// TAMIL puzzle 113, the snake: a clue of three lines, opened from the quest
// list as a player meets it.
TEST_F(ClueBandTest, TamilSnakeClueReadsWholeUnderTheQuestHeader) {
    speak("TAMIL");
    writeQuestList({113, 114}, "tamilquestv.json");
    openQuest();
    ASSERT_EQ(gameId(), 113);
    EXPECT_EQ(faultOf(board(), bandOn(runningScene(), board())), "");
}

}  // namespace
}  // namespace wordhunt_test
