#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/CMenuItemImage.h"
#include "common/PopUp.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/platform/FileUtils.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_HudLayer.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_PlayerInput.h"
#include "games/wordconnect/WC_PopUpManager.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "tests/games/wordconnect/WordConnectTest.h"
#include "tests/support/Contrast.h"
#include "tests/support/GameRecords.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/StoreFile.h"

namespace {

using engine::test::worldCenter;

class WC_LobbyAndQuestTest : public WordConnectTest {
protected:
    WC_GameScene* game() const { return dynamic_cast<WC_GameScene*>(runningScene()); }
    WC_MenuLayer* lobby() const {
        auto* scene = dynamic_cast<WC_MenuScene*>(runningScene());
        return scene ? scene->getMenuLayer() : nullptr;
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCenter(node));
        stepFrames(1);
    }
    // A Quest level of CAT, ACT and AT played through to the screen
    // between levels.
    void playToTheBetweenLevelsScreen() {
        writeCatLevels(6);
        runScene(WC_GameScene::create(eGameType_Play));
        stepFrames(1);
        spellWord(game()->getBoard(), "CAT");
        spellWord(game()->getBoard(), "ACT");
        spellWord(game()->getBoard(), "AT");
        stepSeconds(3.f);
        ASSERT_EQ(game()->getCurrentScreen(), WC_GameScene::kInterim);
    }
    // The hub installs how it is built; a stand-in named "hub" here.
    static void standInForTheHub() {
        PopUpManager::setHubSceneFactory([] {
            engine::Scene* scene = engine::Scene::create();
            scene->setName("hub");
            return scene;
        });
    }
};

TEST_F(WC_LobbyAndQuestTest, ThePaidSkipMovesTheQuestOnToTheNextLevel) {
    writeCatLevels(6);
    setCoins(300);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    WC_GameLayer* board = game()->getBoard();
    spellWord(board, "CAT");
    stepSeconds(1.5f);
    WC_HudLayer* hud = game()->getQuestHud();
    hud->OnSkipLevelButtonPressed();
    stepSeconds(0.6f);
    ASSERT_EQ(hud->getPopUpManager()->getPopUpType(), 23);
    PopUp* skip = hud->getPopUpManager()->getPopUp();
    ASSERT_NE(skip, nullptr);
    store()->flushNow();
    const std::string level = "LEVEL_ID__GAME_WORD_CONNECT_ENGLISH";
    const std::string before = engine::test::committedText(level.c_str());
    {
        // Bought with coins: at every commit the disk holds the price with
        // the level still to play, or the level passed over and charged.
        engine::test::CommitWatch watch({"Coins", level});
        tapNode(engine::test::findByName(skip, "CoinButton"));
        stepSeconds(1.2f);
        for (const auto& held : watch.commits()) {
            const bool charged = held.at("Coins") == "200";
            EXPECT_EQ(held.at("Coins"), charged ? "200" : "300");
            EXPECT_EQ(held.at(level) != before, charged) << held.at(level);
        }
    }
    // The level is skipped: the next one is on the board, no skip popup again.
    EXPECT_EQ(wallet()->getCoinCount(), 200);
    EXPECT_EQ(board->getLevelId(), 2);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH"), 2);
    EXPECT_EQ(foundRows(board), (std::vector<bool>{false, false}));
    EXPECT_EQ(hud->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_EQ(store()->getStringForKey("WC_CURRENT_LEVEL_STATUS_ENGLISH", "none"), "none");
}

// Each start is followed by one end at most, as the player left it.
TEST_F(WC_LobbyAndQuestTest, EachLevelLeftEndsItsGameOnce) {
    struct Case {
        const char* what;
        bool solve;       // the level is solved before the player leaves
        bool thenLobby;   // and the home screen's back leads on to the lobby
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"left unfinished for the home screen", false, false, {"game_start", "game_end 0"}},
        {"left unfinished for the lobby", false, true, {"game_start", "game_end 0"}},
        {"solved, then the lobby", true, true, {"game_start", "game_end 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::takeGameRecords();
        writeCatLevels(6);
        runScene(WC_GameScene::create(eGameType_Play));
        stepFrames(1);
        if (c.solve) {
            spellWord(game()->getBoard(), "CAT");
            spellWord(game()->getBoard(), "ACT");
            spellWord(game()->getBoard(), "AT");
            stepSeconds(3.f);
            ASSERT_EQ(game()->getCurrentScreen(), WC_GameScene::kInterim);
            backKey();
        } else {
            tapNode(game()->getQuestHud()->getBackButton());
        }
        stepSeconds(0.5f);
        ASSERT_EQ(game()->getCurrentScreen(), WC_GameScene::kHome);
        if (c.thenLobby) {
            backKey();
            stepSeconds(0.5f);
        }
        EXPECT_EQ(engine::test::takeGameRecords(), c.records);
    }
}

// The screen between levels left by its own back button or by the back
// key: the home it leads to goes on to the lobby on the first back press.
TEST_F(WC_LobbyAndQuestTest, AfterTheBetweenLevelsScreenTheHomesFirstBackPressLeadsToTheLobby) {
    standInForTheHub();
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "left by its back button" : "left by the back key");
        playToTheBetweenLevelsScreen();
        if (HasFatalFailure()) return;
        if (button) {
            engine::Node* back = engine::test::findByName(runningScene(), "BackButton");
            ASSERT_NE(back, nullptr);
            tapNode(back);
        } else {
            backKey();
        }
        stepSeconds(0.5f);
        ASSERT_EQ(game()->getCurrentScreen(), WC_GameScene::kHome);
        backKey();
        stepSeconds(0.5f);
        ASSERT_NE(dynamic_cast<WC_MenuScene*>(runningScene()), nullptr) << "the first back press is not taken";
        // And the lobby's own back key, the first time, leads to the hub.
        stepSeconds(1.f);
        backKey();
        stepSeconds(1.f);
        ASSERT_NE(runningScene(), nullptr);
        EXPECT_EQ(runningScene()->getName(), "hub") << "the lobby took no back press";
    }
    PopUpManager::setHubSceneFactory(nullptr);
}

// Out of the between-levels screen by its back button, then back from the
// home and back again at once: the second press falls while the lobby
// slides in, on whichever frame, and still takes the lobby to the hub.
TEST_F(WC_LobbyAndQuestTest, ABackPressWhileTheLobbySlidesInIsTheLobbysOnceItIsIn) {
    standInForTheHub();
    for (int frames = 1; frames <= 24; ++frames) {
        SCOPED_TRACE(std::to_string(frames) + " frames after the home's back press");
        store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", 1);
        playToTheBetweenLevelsScreen();
        if (HasFatalFailure()) return;
        tapNode(engine::test::findByName(runningScene(), "BackButton"));
        stepSeconds(0.5f);
        ASSERT_EQ(game()->getCurrentScreen(), WC_GameScene::kHome);
        backKey();
        stepFrames(frames);
        backKey();
        stepSeconds(1.5f);
        ASSERT_NE(runningScene(), nullptr);
        EXPECT_EQ(runningScene()->getName(), "hub");
    }
    PopUpManager::setHubSceneFactory(nullptr);
}

// The coin store opened from the lobby, the back key pressed twice while it
// still slides in: it stays until it rests, then goes, once: the lobby is
// the player's again (a second press would have left for the hub).
TEST_F(WC_LobbyAndQuestTest, BackPressedWhileTheLobbysCoinStoreSlidesInClosesItOnceItRests) {
    standInForTheHub();
    writeCatLevels(6);
    runScene(WC_MenuScene::create());
    stepFrames(2);
    tapNode(engine::test::findByName(runningScene(), "WC_LobbyCoinStore"));
    WC_PopUpManager* popups = lobby()->getPopUpManager();
    ASSERT_EQ(popups->getPopUpType(), 2);
    stepFrames(3);
    ASSERT_FALSE(popups->IsPopUpAnimation());
    backKey();
    stepFrames(2);
    backKey();
    for (int f = 0; f < 60 && !popups->IsPopUpAnimation(); ++f) {
        EXPECT_FALSE(popups->IsPopUpClosing());
        stepFrames(1);
    }
    EXPECT_TRUE(popups->IsPopUpClosing());
    stepSeconds(1.5f);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_EQ(lobby()->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_TRUE(lobby()->getMultiplayerButton()->isEnabled());
    PopUpManager::setHubSceneFactory(nullptr);
}

// The between-levels title as the player reads it: white letters on the
// pale disc laid over the sea, which parts them from it by less than 3:1,
// so an edge of their own must.
TEST_F(WC_LobbyAndQuestTest, TheBetweenLevelsTitleReadsOnItsDisc) {
    writeCatLevels(6);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    for (const char* word : {"CAT", "ACT", "AT"}) spellWord(game()->getBoard(), word);
    stepSeconds(4.f);
    ASSERT_EQ(game()->getCurrentScreen(), WC_GameScene::kInterim);
    auto* title = dynamic_cast<engine::Label*>(engine::test::findByName(runningScene(), "WC_InterimTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->getString().empty());
    EXPECT_EQ(title->getDisplayedOpacity(), 255) << "the title has faded in";
    auto* disc = dynamic_cast<engine::Sprite*>(title->getParent());
    ASSERT_NE(disc, nullptr);
    // The disc's middle over the sea's, as the frame blends them.
    auto middle = [](const std::string& path) {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(path, true)) << path;
        std::vector<unsigned char> px = image.getPixels() != nullptr ? *image.getPixels() : std::vector<unsigned char>();
        const std::size_t at = 4 * (static_cast<std::size_t>(image.getHeight() / 2) * image.getWidth() + image.getWidth() / 2);
        return px.size() >= at + 4 ? std::vector<unsigned char>(px.begin() + at, px.begin() + at + 4)
                                   : std::vector<unsigned char>(4, 0);
    };
    const std::vector<unsigned char> veil = middle(disc->getTexture()->getPath());
    const std::vector<unsigned char> sea =
        middle(engine::FileUtils::getInstance()->fullPathForFilename("wordConnect/BG_Final_Game.png"));
    auto blend = [&](int i) {
        return static_cast<unsigned char>((veil[i] * veil[3] + sea[i] * (255 - veil[3])) / 255);
    };
    const engine::Color3B under(blend(0), blend(1), blend(2));
    const engine::Color4B ink = title->getTextColor();
    const engine::Color3B letters(ink.r, ink.g, ink.b);
    double reads = engine::test::contrastRatio(letters, under);
    if (title->isOutlineEnabled()) {
        const engine::Color4B edge = title->getOutlineColor();
        reads = std::max(reads, engine::test::contrastRatio(letters, engine::Color3B(edge.r, edge.g, edge.b)));
    }
    EXPECT_GE(reads, 3.0) << int(under.r) << "," << int(under.g) << "," << int(under.b);
}

TEST_F(WC_LobbyAndQuestTest, TheMultiplayerPressAfterTheRateStepOpensTheBetFlow) {
    writeCatLevels(6);
    me_bIsRate = true;
    runScene(WC_MenuScene::create());
    stepFrames(2);
    lobby()->showRatePopup();
    stepSeconds(0.6f);
    ASSERT_TRUE(lobby()->isRateStepOpen());
    PopUp* review = lobby()->getPopUpManager()->getPopUp();
    ASSERT_NE(review, nullptr);
    review->closeWithResult("Close");
    stepSeconds(1.f);
    tapNode(lobby()->getMultiplayerButton());
    stepSeconds(0.6f);
    EXPECT_NE(lobby()->getBettingLayer(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("WC_PLAYER_STATE"), 2);
}

TEST_F(WC_LobbyAndQuestTest, ARewardedVideoPaysItsHintsOnceAndOnlyWhenAsked) {
    openLobbyWithVideoHints();
    ASSERT_NE(lobby()->getRewardVideoMenu(), nullptr);
    // A result nobody asked for is ignored.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 0);
    tapNode(engine::test::findByName(runningScene(), "WC_RewardVideoButton"));
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 3);
    EXPECT_EQ(lobby()->getHintLabel()->getString(), "3");
}

}  // namespace

// The popups of other games have numbers of their own in the shared
// numbering (word hunt's side menu, level-up and hint offers, the daily
// quiz's exit, ...): asked for on a word-connect screen they open nothing,
// the screen keeps its buttons, and a popup of its own still opens after.
namespace {
class WC_PopUpTableTest : public WC_LobbyAndQuestTest {};

TEST_F(WC_PopUpTableTest, ATypeOutsideWordConnectsTableOpensNothing) {
    writeCatLevels(6);
    const int unlisted[] = {1, 4, 7, 8, 11, 14, 19, 20, 22, 42, 46, 48, 52};
    struct Screen {
        const char* name;
        std::function<WC_PopUpManager*()> open;
        std::function<engine::MenuItem*()> button;
    };
    const Screen screens[] = {
        {"lobby",
         [this] {
             runScene(WC_MenuScene::create());
             stepFrames(2);
             return lobby()->getPopUpManager();
         },
         [this]() -> engine::MenuItem* { return lobby()->getPlayButton(); }},
        {"Quest",
         [this] {
             runScene(WC_GameScene::create(eGameType_Play));
             stepFrames(1);
             return game()->getQuestHud()->getPopUpManager();
         },
         [this]() -> engine::MenuItem* { return game()->getQuestHud()->getBackButton(); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        WC_PopUpManager* manager = screen.open();
        ASSERT_NE(manager, nullptr);
        for (int type : unlisted) {
            SCOPED_TRACE(type);
            ASSERT_NE(PopUpRegistry::getInstance()->find(type), nullptr) << "the library has no popup of this type";
            manager->LoadPopUp(type, 0);
            stepSeconds(0.7f);
            EXPECT_EQ(manager->getPopUp(), nullptr);
            EXPECT_EQ(manager->getPopUpType(), 0);
            EXPECT_TRUE(screen.button()->isEnabled());
        }
        // Its own popups open, the settings page scaled as the others.
        for (int type : {2, 18}) {
            SCOPED_TRACE(type);
            manager->LoadPopUp(type, 0);
            stepSeconds(0.7f);
            ASSERT_NE(manager->getPopUp(), nullptr);
            EXPECT_EQ(manager->getPopUpType(), type);
            EXPECT_FLOAT_EQ(manager->getPopUp()->getScaleX(), 1.05f);
            manager->getPopUp()->closeWithResult("Close");
            stepSeconds(1.f);
            EXPECT_EQ(manager->getPopUp(), nullptr);
        }
    }
}

}  // namespace

// The Play tap's own frame builds nothing of the level: the frame after it
// does, and the level then slides in with its wheel.
TEST_F(WC_LobbyAndQuestTest, ThePlayTapsFrameBuildsNoLevelTheNextFrameDoes) {
    runScene(WC_MenuScene::create());
    stepSeconds(0.6f);
    ASSERT_NE(lobby(), nullptr);
    const std::uint64_t before = engine::Node::getGraphChangeCount();
    tapNode(lobby()->getPlayButton());
    const std::uint64_t inTapFrame = engine::Node::getGraphChangeCount() - before;
    EXPECT_NE(lobby(), nullptr);
    stepFrames(1);
    const std::uint64_t inBuildFrame = engine::Node::getGraphChangeCount() - before - inTapFrame;
    EXPECT_LT(inTapFrame * 10, inBuildFrame) << "the tap's frame changed " << inTapFrame << " nodes";
    stepSeconds(1.f);
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(engine::test::findAll<WC_InputCharacter>(game()).empty());
}
