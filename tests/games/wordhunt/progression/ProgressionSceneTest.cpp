// The progression mode as a player reaches it from the word-hunt home
// screen: Play opens the level's board at the saved position, solved
// questions move the stored position on, a finished level goes through the
// screen between levels, back leads to the map and from the map home, and
// a level tapped on the map is played.

#include "backend/UserConfiguration.h"
#include "common/CMenuItemImage.h"
#include "engine/json/Json.h"
#include "tests/games/wordhunt/progression/ProgressionTest.h"
#include "tests/support/NoDeadEnds.h"

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/base/Clock.h"
#include "popups/PopUpManager.h"
#include "engine/platform/FileUtils.h"

#include <memory>
#include "stats/AchievementManager.h"
#include "stats/AchievementObserver.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class ProgressionSceneTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The progression's own ids, not the quest lists of the difficulty
        // experiment.
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
        writePuzzles();
        // Two regions of one level each; level 1 holds three questions,
        // level 2 two.
        packaged->write("LevelData/Progression/Regions.json",
                        "[{\"Region_id\":1,\"name_en\":\"Forest\",\"Number_of_levels\":1},"
                        "{\"Region_id\":2,\"name_en\":\"River\",\"Number_of_levels\":1}]");
        packaged->write("LevelData/Progression/Levels_HINDI.json",
                        "[{\"Level_id\":1,\"Level_name\":\"1\",\"Questions\":[3,4,5]},"
                        "{\"Level_id\":2,\"Level_name\":\"2\",\"Questions\":[6,7]}]");
    }

    std::vector<int> playedHindiIds() const {
        rapidjson::Document doc;
        std::vector<int> out;
        if (!engine::json::parse(doc, FileUtils::getInstance()->getStringFromFile(writablePath() + "WH_GD")) ||
            !doc.IsObject() || !doc.HasMember("PlayedIds"))
            return out;
        const auto& hindi = doc["PlayedIds"]["HINDI"];
        if (!hindi.IsObject() || !hindi.HasMember("Ids") || !hindi["Ids"].IsArray()) return out;
        for (const auto& v : hindi["Ids"].GetArray()) out.push_back(v.GetInt());
        return out;
    }
    static bool contains(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Back from the game screen: the map slides in.
    void backToMap() {
        backKey();
        stepSeconds(0.6f);
        ASSERT_EQ(screen(), ProgressionGameScene::kMapScreen);
    }
};

TEST_F(ProgressionSceneTest, PlayInHindiPlaysTheLevelAndBackLeadsThroughTheMapHomeWithThePlayKept) {
    setHints(3);
    setCoins(40);
    playFromHome();
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->isEmbedded());
    EXPECT_TRUE(hud()->isEmbedded());
    EXPECT_EQ(boardGameId(), 3);

    // The first question with a hint, the rest by taps.
    tapNode(hud()->getHintButton());
    stepSeconds(0.5f);
    EXPECT_EQ(wallet()->getHintCount(), 2);
    for (AnswerWord* word : board()->getAnswerGrid()->getAnswerWordArray()) {
        for (AnswerLetterTile* slot : word->getAnswerLetterTileArray()) {
            if (!slot->HasContain()) tapBoardLetter(board(), slot->getAnswerLetter());
        }
    }
    stepSeconds(3.5f);
    EXPECT_EQ(boardGameId(), 4);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), -1);
    EXPECT_TRUE(contains(playedHindiIds(), 3));

    // The second question only begun.
    tapBoardLetter(board(), "D");
    const int endsBefore = countOf("game_end");
    backToMap();
    EXPECT_TRUE(mapScreen()->isVisible());
    EXPECT_FALSE(gameScreen()->isVisible());
    EXPECT_EQ(countOf("game_to_map"), 1);
    mapBackToHome();
    MenuLayer* menu = home();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getPlayButton()->isEnabled());
    EXPECT_EQ(countOf("game_end"), endsBefore + 1);
    EXPECT_EQ(countOf("map_to_home"), 1);
    // The embedded board pays no coins; the hint is spent; the position
    // and the played puzzle stay.
    EXPECT_EQ(wallet()->getCoinCount(), 40);
    EXPECT_EQ(wallet()->getHintCount(), 2);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    EXPECT_TRUE(contains(playedHindiIds(), 3));
    EXPECT_FALSE(contains(playedHindiIds(), 4));

    // Play again continues at the saved question.
    tapNode(menu->getPlayButton());
    stepSeconds(0.6f);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(boardGameId(), 4);
}

TEST_F(ProgressionSceneTest, BackDuringASlideDoesNothingAndTheMapsBackGoesHomeOnce) {
    playFromHome();
    ASSERT_NE(hud(), nullptr);
    MenuItem* back = hud()->getBackButton();
    tapNode(back);
    // A second press and a back key while the map slides in.
    tapNode(back);
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_EQ(countOf("game_to_map"), 1);
    const int endsBefore = countOf("game_end");
    MenuItem* mapBack = mapScreen()->getBackButton();
    tapNode(mapBack);
    tapNode(mapBack);
    stepSeconds(0.6f);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(countOf("game_end"), endsBefore + 1);
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());

    // The back key pressed while the home slides in over the map is the
    // home's once it is in: the map leaves once, the home for the hub.
    int hubs = 0;
    PopUpManager::setHubSceneFactory([&hubs]() -> Scene* {
        ++hubs;
        return Scene::create();
    });
    playFromHome();
    ASSERT_NE(hud(), nullptr);
    tapNode(hud()->getBackButton());
    stepSeconds(0.6f);
    ASSERT_EQ(screen(), ProgressionGameScene::kMapScreen);
    const int endsThen = countOf("game_end");
    MenuItem* leave = mapScreen()->getBackButton();
    tapNode(leave);
    backKey();
    tapNode(leave);
    stepSeconds(1.2f);
    EXPECT_EQ(countOf("game_end"), endsThen + 1);
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(home(), nullptr);
    PopUpManager::setHubSceneFactory(nullptr);
}

TEST_F(ProgressionSceneTest, FinishedLevelsGoThroughTheScreenBetweenLevelsToTheEndOfTheGame) {
    playFromHome();
    for (int id : {3, 4, 5}) {
        ASSERT_EQ(boardGameId(), id);
        solveAndWait();
    }
    // Level 1 closed region 1: the region's completion, then the new
    // region by itself.
    EXPECT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    EXPECT_TRUE(interim()->isVisible());
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::RegionComplete);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 2);
    EXPECT_EQ(stored("PROGRESSION_REGION_"), 2);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 0);
    for (int id : {3, 4, 5}) EXPECT_TRUE(contains(playedHindiIds(), id)) << id;
    stepSeconds(6.f);
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::NewRegionUnlocked);
    tapNode(interim()->getNextButton());
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kGameScreen);
    EXPECT_EQ(countOf("interim_next"), 1);
    EXPECT_EQ(boardGameId(), 6);

    solveAndWait();
    EXPECT_EQ(boardGameId(), 7);
    solveAndWait(4.f);
    // Past the last level: the game is complete.
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::GameComplete);
    EXPECT_TRUE(store()->getBoolForKey("PROGRESSION_GAME_COMPLETE_HINDI"));
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 3);
    EXPECT_EQ(stored("REWARD_GRANDED_LEVEL_"), 3);

    // Back leads to the map with every level done, then home, where five
    // solved puzzles' achievement is offered first.
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    mapBackToHome();
    ASSERT_NE(home(), nullptr);
    stepSeconds(1.5f);
    EXPECT_EQ(opened(1), 1);
    me_bShareAchievement = false;
    closePopUp();
    ASSERT_TRUE(home()->getPlayButton()->isEnabled());

    // A completed game opens on the map, with no board.
    tapNode(home()->getPlayButton());
    stepSeconds(0.6f);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(mapScreen()->isVisible());

    // Replaying the last level after the game was rewarded slides straight
    // back to the map.
    MapUnitNode* last = mapScreen()->getLevelNode(2);
    ASSERT_NE(last, nullptr);
    tapNode(last->getHeaderButton());
    stepSeconds(0.6f);
    ASSERT_EQ(screen(), ProgressionGameScene::kGameScreen);
    EXPECT_EQ(boardGameId(), 6);
    solveAndWait();
    solveAndWait(4.f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
}

TEST_F(ProgressionSceneTest, EachScreenIsBuiltTheFirstTimeItIsShown) {
    playFromHome();
    // Play opens the board alone: neither the map nor the screen between
    // levels is there yet.
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(findByName(scene(), "ProgressionMapLayer"), nullptr);
    EXPECT_EQ(findByName(scene(), "InterimLayer"), nullptr);

    // Back brings the map in, ready for a tap; the game screen stays for
    // the level tapped on it.
    backToMap();
    ASSERT_NE(mapScreen(), nullptr);
    EXPECT_TRUE(mapScreen()->isVisible());
    EXPECT_FALSE(gameScreen()->isVisible());
    EXPECT_EQ(findByName(scene(), "InterimLayer"), nullptr);
    MapUnitNode* first = mapScreen()->getLevelNode(1);
    ASSERT_NE(first, nullptr);
    tapNode(first->getHeaderButton());
    stepSeconds(0.6f);
    ASSERT_EQ(screen(), ProgressionGameScene::kGameScreen);
    EXPECT_EQ(boardGameId(), 3);

    // The level finished: the screen between levels slides in, built while
    // its last question was played.
    for (int id : {3, 4, 5}) {
        ASSERT_EQ(boardGameId(), id);
        solveAndWait();
    }
    EXPECT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    ASSERT_NE(interim(), nullptr);
    EXPECT_TRUE(interim()->isVisible());
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::RegionComplete);
    EXPECT_FALSE(gameScreen()->isVisible());
    EXPECT_FALSE(mapScreen()->isVisible());
}

// Play is built over the frames after the tap, the home drawn meanwhile: the
// tap's frame makes no game, and the game slides in only once the workers
// have decoded its background, so its first drawn frame waits for no
// decoding and the draw decodes nothing itself.
TEST_F(ProgressionSceneTest, PlayBuildsTheGameAfterTheTapAndSlidesItInWithItsBackgroundDecoded) {
    ExperimentController::sharedController()->addExperiment("zandri_wh_background", 2);
    const std::string background = FileUtils::getInstance()->fullPathForFilename(
        "Backgrounds/WH/BG" + std::to_string(UserConfiguration::getInstance()->getBackgroundId()) + ".jpg");
    MenuLayer* menu = openHome();
    ASSERT_NE(menu, nullptr);
    Renderer renderer;
    FrameBuffer frame{1, 1};
    renderer.renderRunningScene(frame);
    DecodedPictures* decoded = DecodedPictures::getInstance();
    decoded->waitForWorker();
    const int onDraw = decoded->decodedOnDraw();

    tapNode(menu->getPlayButton());
    EXPECT_EQ(home(), menu);
    EXPECT_TRUE(Director::getInstance()->isBuildingScene());
    renderer.renderRunningScene(frame);
    int framesOnTheHome = 1;
    while (home() == menu && framesOnTheHome < 60) {
        stepFrames(1);
        if (home() != menu) {
            EXPECT_FALSE(decoded->busyWith({background}));
            EXPECT_EQ(decoded->decodeCount(background), 1);
        }
        renderer.renderRunningScene(frame);
        // The workers' time passes between frames, as it does on a phone.
        decoded->waitForWorker();
        ++framesOnTheHome;
    }
    EXPECT_GT(framesOnTheHome, 2);
    EXPECT_LT(framesOnTheHome, 60);
    stepSeconds(0.6f);
    ASSERT_NE(scene(), nullptr);
    EXPECT_NE(gameScreen(), nullptr);
    EXPECT_EQ(decoded->decodeCount(background), 1);
    EXPECT_EQ(decoded->decodedOnDraw(), onDraw);
}

// The game read the map's picture ahead while it was played: the back to
// the map slides in the picture the workers decoded, not one decoded on the
// back's frame, and the map was not built before it.
TEST_F(ProgressionSceneTest, TheBackToTheMapFindsItsPictureDecodedWhileTheGameWasPlayed) {
    playFromHome();
    stepSeconds(1.5f);
    ASSERT_EQ(screen(), ProgressionGameScene::kGameScreen);
    EXPECT_EQ(mapScreen(), nullptr);
    const std::string region = FileUtils::getInstance()->fullPathForFilename(
        "ProgressionMap/Regions/Region_" + std::to_string(ProgressionMapLayer::savedRegion()) + ".jpg");
    DecodedPictures* decoded = DecodedPictures::getInstance();
    decoded->waitForWorker();
    EXPECT_EQ(decoded->decodeCount(region), 1);

    tapNode(hud()->getBackButton());
    stepSeconds(0.6f);
    ASSERT_EQ(screen(), ProgressionGameScene::kMapScreen);
    ASSERT_NE(mapScreen(), nullptr);
    ASSERT_NE(mapScreen()->getBackground()->getTexture(), nullptr);
    EXPECT_EQ(mapScreen()->getBackground()->getTexture()->getPath(), region);
    decoded->waitForWorker();
    EXPECT_EQ(decoded->decodeCount(region), 1);
}

// The map or the screen between levels shown first builds no screen behind
// it, and decodes no picture it does not show: the game screen comes with
// the level tapped, the completed game's picture with the completed game.
TEST_F(ProgressionSceneTest, TheMapOrTheScreenBetweenLevelsShownFirstBuildsOnlyWhatItShows) {
    const std::string finished = "InterimLayer/WordHunt_GameCompleteScreenBG.jpg";
    // The game screen's own background is shown in this variant.
    ExperimentController::sharedController()->addExperiment("zandri_wh_background", 2);
    const std::string gameBackground =
        "Backgrounds/WH/BG" + std::to_string(UserConfiguration::getInstance()->getBackgroundId()) + ".jpg";
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 2);
    runScene(ProgressionGameScene::createBetweenLevels());
    stepSeconds(0.5f);
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    EXPECT_EQ(gameScreen(), nullptr);
    EXPECT_EQ(mapScreen(), nullptr);
    EXPECT_EQ(interim()->getGameCompletePicture(), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(finished), nullptr);

    runScene(ProgressionGameScene::createOnMap());
    stepSeconds(0.5f);
    ASSERT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_TRUE(mapScreen()->isVisible());
    EXPECT_EQ(gameScreen(), nullptr);
    EXPECT_EQ(interim(), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(gameBackground), nullptr);
    MapUnitNode* first = mapScreen()->getLevelNode(1);
    ASSERT_NE(first, nullptr);
    tapNode(first->getHeaderButton());
    stepSeconds(0.6f);
    ASSERT_EQ(screen(), ProgressionGameScene::kGameScreen);
    ASSERT_NE(gameScreen(), nullptr);
    EXPECT_TRUE(gameScreen()->isVisible());
    EXPECT_EQ(boardGameId(), 3);
}

// The screen between levels is built while the level's last question is
// played, hidden and granting nothing; the answer that wins the level then
// slides that same screen in, and only then are its rewards paid.
TEST_F(ProgressionSceneTest, TheScreenBetweenLevelsIsReadyBeforeTheLevelIsWonAndPaysOnlyThen) {
    playFromHome();
    for (int id : {3, 4}) {
        ASSERT_EQ(boardGameId(), id);
        EXPECT_EQ(findByName(scene(), "InterimLayer"), nullptr) << "built before the last question";
        solveAndWait();
    }
    ASSERT_EQ(boardGameId(), 5);
    InterimLayer* ready = interim();
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->isVisible());
    EXPECT_EQ(ready->getContent(), InterimLayer::Content::None);
    const int hints = wallet()->getHintCount();
    stepSeconds(1.f);
    EXPECT_EQ(wallet()->getHintCount(), hints);
    EXPECT_EQ(screen(), ProgressionGameScene::kGameScreen);

    solveAndWait();
    EXPECT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    EXPECT_EQ(interim(), ready);
    EXPECT_TRUE(ready->isVisible());
    EXPECT_EQ(ready->getContent(), InterimLayer::Content::RegionComplete);
    EXPECT_EQ(wallet()->getHintCount(), hints + ready->getLevelHintsGranted() + ready->getRegionHintsGranted());
    EXPECT_GT(ready->getRegionHintsGranted(), 0);
}

// On a phone's frame, where the board's background and the regions'
// pictures are drawn from copies at the frame's size.
class ProgressionOnAPhoneTest : public ProgressionSceneTest {
protected:
    Size frameSize() const override { return Size(540.f, 960.f); }
    void TearDown() override {
        renderer.reset();
        ProgressionSceneTest::TearDown();
    }
    // A frame run and drawn at the phone's size. The workers' time passes
    // between frames, as it does on a phone.
    void drawFrame() {
        if (!renderer) renderer = std::make_unique<Renderer>();
        stepFrames(1);
        renderer->renderRunningScene(frame);
        DecodedPictures::getInstance()->waitForWorker();
    }
    static constexpr std::size_t kFrameBytes = std::size_t{540} * 960 * 4;
    std::unique_ptr<Renderer> renderer;
    FrameBuffer frame{540, 960};
};

// A level that closes its region: the finished board's copies go once the
// screen between levels has covered it, and only then do the workers read
// the next region's picture, which that screen shows when the new region
// is unlocked; the finished region's picture goes then. Next brings the
// board back with the picture it had, not decoded again, and its copies
// made again while Next was offered.
TEST_F(ProgressionOnAPhoneTest, TheFinishedBoardsCopiesGoBeforeTheNextRegionIsReadAndTheFinishedRegionAfter) {
    ExperimentController::sharedController()->addExperiment("zandri_wh_background", 2);
    const auto full = [](const std::string& file) { return FileUtils::getInstance()->fullPathForFilename(file); };
    const std::string boardPicture =
        full("Backgrounds/WH/BG" + std::to_string(UserConfiguration::getInstance()->getBackgroundId()) + ".jpg");
    const std::string finishedRegion = full(CommonHudLayer::regionPicture(1));
    const std::string newRegion = full(CommonHudLayer::regionPicture(2));
    DecodedPictures* decoded = DecodedPictures::getInstance();
    playFromHome();
    solveAndWait();
    solveAndWait();
    ASSERT_EQ(boardGameId(), 5);
    for (int i = 0; i < 60; ++i) drawFrame();
    solveBoard(board());

    std::size_t copiesWithBoard = 0;
    int framesWithoutBoard = 0;
    for (int i = 0; i < 6 * 60 && framesWithoutBoard < 5; ++i) {
        drawFrame();
        if (gameScreen()->isVisible()) {
            EXPECT_EQ(decoded->decodeCount(newRegion), 0) << "read beside the finished board";
            copiesWithBoard = decoded->copyBytes();
        } else {
            ++framesWithoutBoard;
        }
    }
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    ASSERT_EQ(interim()->getContent(), InterimLayer::Content::RegionComplete);
    ASSERT_EQ(framesWithoutBoard, 5);
    // The board's background covered the frame from a copy of the frame's
    // size; what the screen between levels added since is far less.
    EXPECT_LT(decoded->copyBytes() + kFrameBytes / 2, copiesWithBoard);
    EXPECT_EQ(decoded->decodeCount(newRegion), 1);
    EXPECT_EQ(decoded->decodeCount(boardPicture), 1);

    for (int i = 0; i < 8 * 60 && interim()->getContent() != InterimLayer::Content::NewRegionUnlocked; ++i)
        drawFrame();
    ASSERT_EQ(interim()->getContent(), InterimLayer::Content::NewRegionUnlocked);
    const std::size_t heldWithBoth = decoded->heldBytes();
    for (int i = 0; i < 3; ++i) drawFrame();
    EXPECT_EQ(interim()->getBackground()->getTexture()->getPath(), newRegion);
    EXPECT_EQ(decoded->decodeCount(newRegion), 1);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(CommonHudLayer::regionPicture(1)), nullptr);
    EXPECT_LE(decoded->heldBytes() + std::size_t{768} * 1024 * 4, heldWithBoth);
    EXPECT_EQ(decoded->decodeCount(finishedRegion), 1);

    // Offered Next, the hidden board has its copies made again before the
    // slide it comes in by.
    const std::size_t copiesWithoutBoard = decoded->copyBytes();
    for (int i = 0; i < 30; ++i) drawFrame();
    EXPECT_GE(decoded->copyBytes(), copiesWithoutBoard + kFrameBytes / 2);
    EXPECT_FALSE(decoded->busyWith({boardPicture}));
    tapNode(interim()->getNextButton());
    for (int i = 0; i < 36; ++i) drawFrame();
    ASSERT_EQ(screen(), ProgressionGameScene::kGameScreen);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(boardGameId(), 6);
    ASSERT_NE(board()->getBackground(), nullptr);
    EXPECT_EQ(board()->getBackground()->getTexture()->getPath(), boardPicture);
    EXPECT_EQ(decoded->decodeCount(boardPicture), 1);
}

// Next after a region's last level with the background picker due: the
// picker opens over the board once it rests and the screen between levels,
// slid off, keeps no copy of its region's picture, not with Next, when it
// came on top of both screens' frame-sized pictures. The next level won
// shows that screen's picture again without decoding it again.
TEST_F(ProgressionOnAPhoneTest, TheDueBackgroundPickerOpensOverTheRestingBoardOnceTheRegionsCopyIsGone) {
    ExperimentController::sharedController()->addExperiment("zandri_wh_background", 2);
    UserConfiguration* saved = UserConfiguration::getInstance();
    saved->setBgChangeStatus(false);
    saved->setCountForBgPopup(0);
    saved->setTimeForBgPopup("");
    DecodedPictures* decoded = DecodedPictures::getInstance();
    const auto nextOffered = [&]() {
        const CMenuItemImage* next = interim()->getNextButton();
        return interim()->getContent() == InterimLayer::Content::NewRegionUnlocked && next->isVisible() &&
               next->isEnabled();
    };
    playFromHome();
    solveAndWait();
    solveAndWait();
    for (int i = 0; i < 60; ++i) drawFrame();
    solveBoard(board());
    for (int i = 0; i < 15 * 60 && !(screen() == ProgressionGameScene::kInterimScreen && nextOffered()); ++i)
        drawFrame();
    ASSERT_TRUE(nextOffered());
    // The board's copies are made again while Next is offered.
    for (int i = 0; i < 60; ++i) drawFrame();
    const std::string regionPicture = interim()->getBackground()->getTexture()->getPath();
    const std::size_t copiesOnNext = decoded->copyBytes();

    tapNode(interim()->getNextButton());
    for (int i = 0; i < 60 && opened(66) == 0; ++i) {
        drawFrame();
        if (opened(66) == 0) {
            EXPECT_EQ(saved->getCountForBgPopup(), 0);
        }
    }
    ASSERT_EQ(opened(66), 1);
    EXPECT_EQ(saved->getCountForBgPopup(), 1);
    EXPECT_FALSE(interim()->isVisible());
    EXPECT_EQ(gameScreen()->getPositionX(), 0.f);
    // The region's picture covered the frame from a copy of about its size.
    EXPECT_LT(decoded->copyBytes() + kFrameBytes / 2, copiesOnNext);
    closePopUp();

    for (int i = 0; i < 60; ++i) drawFrame();
    solveAndWait();
    solveBoard(board());
    for (int i = 0; i < 6 * 60 && screen() != ProgressionGameScene::kInterimScreen; ++i) drawFrame();
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    for (int i = 0; i < 60; ++i) drawFrame();
    EXPECT_EQ(decoded->decodeCount(regionPicture), 1);
}

TEST_F(ProgressionSceneTest, TheOkayOfTheCompletedGameGoesToTheHub) {
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 2);
    store()->setIntegerForKey("PROGRESSION_REGION_HINDI", 2);
    store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 1);
    playFromHome();
    ASSERT_EQ(boardGameId(), 7);
    solveAndWait(4.f);
    ASSERT_EQ(interim()->getContent(), InterimLayer::Content::GameComplete);
    // The hub installs how it is built; a stand-in here.
    PopUpManager::setHubSceneFactory([]() -> Scene* {
        Scene* hub = Scene::create();
        hub->setName("HubStandIn");
        return hub;
    });
    tapNode(interim()->getOkayButton());
    stepSeconds(0.6f);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_EQ(runningScene()->getName(), "HubStandIn");
    EXPECT_EQ(countOf("game_complete_okay"), 1);
}

TEST_F(ProgressionSceneTest, ALevelTappedOnTheMapIsPlayedAnEarlierOneFromItsStart) {
    writeProgression({3, 3});
    setPosition(3, 2);
    me_bAds = true;
    store()->setBoolForKey("ADVERTISEMENTS", true);
    playFromHome();
    EXPECT_EQ(boardGameId(), 9);
    backToMap();
    EXPECT_GE(bridge->count("HideBanner"), 1);
    const int banners = bridge->count("ShowBanner");
    // An earlier level from its first question; nothing stored. The
    // finger pulls the map up to level 1.
    drag(Vec2(384.f, 200.f), Vec2(384.f, 800.f), 8);
    stepSeconds(2.f);
    MapUnitNode* one = mapScreen()->getLevelNode(1);
    ASSERT_NE(one, nullptr);
    tapNode(one->getHeaderButton());
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kGameScreen);
    EXPECT_EQ(boardGameId(), 1);
    EXPECT_GT(bridge->count("ShowBanner"), banners);
    solveAndWait();
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 2);
    backToMap();
    // The map shows the saved position again; the saved level continues
    // at its saved question.
    EXPECT_EQ(mapScreen()->getCurrentLevelIndex(), 2);
    MapUnitNode* three = mapScreen()->getLevelNode(3);
    ASSERT_NE(three, nullptr);
    tapNode(three->getHeaderButton());
    stepSeconds(0.6f);
    EXPECT_EQ(boardGameId(), 9);
    // A locked level is not played.
    backToMap();
    MapUnitNode* four = mapScreen()->getLevelNode(4);
    ASSERT_NE(four, nullptr);
    tapNode(four->getHeaderButton());
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
}

// A finished level always reaches the screen between levels, and nothing
// of the game screen fires once the map is up.
TEST_F(ProgressionSceneTest, ALevelCompletionNeverShowsOverTheMap) {
    writeProgression({2, 2}, 2);
    setPosition(1);
    playFromHome();
    ASSERT_EQ(boardGameId(), 1);
    solveAndWait();
    ASSERT_EQ(boardGameId(), 2);
    solveBoard(board());
    // The back key while the last solve is shown as done does not leave:
    // the completion goes on to the screen between levels.
    stepSeconds(1.f);
    backKey();
    stepSeconds(3.f);
    EXPECT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 2);
    // Back to the map: the game screen's pending steps are gone with it.
    backKey();
    stepSeconds(5.f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_TRUE(mapScreen()->isVisible());
    EXPECT_FALSE(interim()->isVisible());
    EXPECT_FALSE(gameScreen()->isVisible());
    EXPECT_EQ(mapScreen()->getCurrentLevelIndex(), 1);

    // Leaving right after a solve that is not the level's last: the board
    // of the next question is built, and back on the map nothing of the
    // game screen changes the position any more.
    MapUnitNode* two = mapScreen()->getLevelNode(2);
    ASSERT_NE(two, nullptr);
    tapNode(two->getHeaderButton());
    stepSeconds(0.6f);
    ASSERT_EQ(boardGameId(), 3);
    solveAndWait(3.05f);
    ASSERT_EQ(boardGameId(), 4);
    backKey();
    stepSeconds(5.f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 2);
}

TEST_F(ProgressionSceneTest, AnInterstitialFollowsAFinishedLevelOnlyWhenTheSpacingAllows) {
    writeProgression({4}, 1);
    setPosition(1);
    me_bAds = true;
    store()->setBoolForKey("ADVERTISEMENTS", true);
    me_iAdsDisplayCount = 60;
    store()->setIntegerForKey("LAUNCHADSTARTTIME", Clock::secondsOfDay() - 600);
    playFromHome();
    solveAndWait();
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    const auto shown = bridge->named("ShowInterstitial");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].values, (std::vector<std::string>{"1", "progression_level_complete"}));
    tapNode(interim()->getNextButton());
    stepSeconds(0.6f);
    solveAndWait();
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    EXPECT_EQ(bridge->count("ShowInterstitial"), 1);
    // Across midnight the spacing still counts from the last one.
    Clock::setNow(Clock::now() + 86400 - Clock::secondsOfDay() + 10);
    store()->setIntegerForKey("LAUNCHADSTARTTIME", 86400 - 20);
    tapNode(interim()->getNextButton());
    stepSeconds(0.6f);
    solveAndWait();
    EXPECT_EQ(bridge->count("ShowInterstitial"), 1);
}

// After a solved puzzle in Play the on-screen Back leads to a home screen
// that takes Play, Challenge and Back, with the library's own popups (the
// puzzle may unlock an achievement, whose popup the home asks for at entry).
TEST_F(ProgressionSceneTest, AfterASolvedPuzzleTheOnScreenBackLeadsToAHomeThatTakesTaps) {
    PopUpRegistry::destroyInstance();
    setCoins(100);
    auto expectHomeTakesTaps = [this](const char* language) {
        SCOPED_TRACE(language);
        stepSeconds(2.f);
        MenuLayer* menu = home();
        ASSERT_NE(menu, nullptr);
        // A popup of this build that came up takes the taps itself.
        if (menu->getPopUpManager()->getPopUp() != nullptr) return;
        for (MenuItem* button : {static_cast<MenuItem*>(menu->getPlayButton()),
                                 static_cast<MenuItem*>(menu->getChallengeButton()), menu->getBackButton()}) {
            EXPECT_TRUE(button->isEnabled()) << button->getName();
        }
    };
    // The progression: back to the map, and the map's back home.
    playFromHome();
    solveBoard(board());
    stepSeconds(3.5f);
    ASSERT_EQ(boardGameId(), 4);
    tapNode(hud()->getBackButton());
    stepSeconds(0.6f);
    mapBackToHome();
    expectHomeTakesTaps("HINDI");

    // The plain quest: back home at once.
    me_Language = "BANGLADESH";
    writePuzzleFile(1, {Puzzle{2, {"R,A,T"}, "Q", "Short clue"}, Puzzle{2, {"C,O,W"}, "Q", "Short clue"}},
                    "Bangladesh");
    tapNode(openHome()->getPlayButton());
    stepSeconds(1.5f);
    auto* quest = dynamic_cast<GameScene*>(runningScene());
    ASSERT_NE(quest, nullptr);
    solveBoard(quest->getGameLayer());
    stepSeconds(4.f);
    quest = dynamic_cast<GameScene*>(runningScene());
    ASSERT_NE(quest, nullptr);
    tapNode(quest->getHudLayer()->getBackButton());
    expectHomeTakesTaps("BANGLADESH");
}

// The game screen is never left without taps by a popup its HUD asks for,
// with the library's own popup table.
TEST_F(ProgressionSceneTest, TheGameScreenTakesTapsAfterEveryPopUpType) {
    PopUpRegistry::destroyInstance();
    DeadEndProbe probe;
    probe.build = [this]() -> PopUpManager* {
        setHints(5);
        ProgressionGameScene* scene = ProgressionGameScene::create();
        if (scene == nullptr) return nullptr;
        runScene(scene);
        stepSeconds(0.5f);
        return hud() != nullptr ? hud()->getPopUpManager() : nullptr;
    };
    probe.buttonsOff = [this]() {
        hud()->setEnableUIButtons(false);
        GameManager::getInstance()->SetGameState(eGameState_Paused);
    };
    probe.stepSeconds = [this](float s) { stepSeconds(s); };
    probe.tapAnswered = [this]() {
        tapNode(hud()->getHintButton());
        stepSeconds(0.3f);
        return wallet()->getHintCount() == 4;
    };
    expectEveryPopUpTypeLeavesTaps(probe);
}

// Each language keeps its own position; BANGLADESH, and a language whose
// progression cannot be read, play the plain quest.
TEST_F(ProgressionSceneTest, ThePositionIsPerLanguageAndWithoutProgressionThePlainQuestIsPlayed) {
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 1);
    store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 2);
    playFromHome();
    EXPECT_EQ(boardGameId(), 5);
    backToMap();
    mapBackToHome();

    me_Language = "TAMIL";
    writePuzzleFile(1, {Puzzle{2, {"T,E,A"}, "Q", "Short clue"}}, "Tamil");
    packaged->write("LevelData/Progression/Levels_TAMIL.json", "[{\"Level_id\":1,\"Questions\":[2,1]}]");
    playFromHome();
    EXPECT_EQ(boardGameId(), 2);
    backToMap();
    mapBackToHome();
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 2);

    for (const char* language : {"BANGLADESH", "TELUGU"}) {
        me_Language = language;
        writePuzzleFile(1, {Puzzle{2, {"R,A,T"}, "Q", "Short clue"}}, language == std::string("TELUGU") ? "Telugu" : "Bangladesh");
        packaged->write("LevelData/Progression/Levels_TELUGU.json", "[7,");
        MenuLayer* menu = openHome();
        tapNode(menu->getPlayButton());
        stepSeconds(0.6f);
        EXPECT_EQ(scene(), nullptr) << language;
        EXPECT_NE(dynamic_cast<GameScene*>(runningScene()), nullptr) << language;
    }
}

// Every difficulty group plays the level's own questions, and the question
// left unsolved is the one on the board when the player comes back.
TEST_F(ProgressionSceneTest, TheLevelsOwnQuestionsArePlayedInEveryDifficultyGroup) {
    for (int variant : {0, 2, 3, 4}) {
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", variant);
        writeAsset("LevelData/DifficultyExperiment/var_" + std::to_string(variant) + "/hindiquestv.json", "[1,2,7]");
        store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 1);
        store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 0);
        playFromHome();
        ASSERT_EQ(boardGameId(), 3) << variant;
        solveAndWait();
        EXPECT_EQ(boardGameId(), 4) << variant;
        backToMap();
        mapBackToHome();
        ASSERT_NE(home(), nullptr);
        tapNode(home()->getPlayButton());
        stepSeconds(0.6f);
        EXPECT_EQ(boardGameId(), 4) << variant;
        backToMap();
        mapBackToHome();
    }
}

// The progression board pays no coins, so nothing counts toward the coin
// achievements or reports coins earned.
TEST_F(ProgressionSceneTest, SolvedQuestionsCountNoCoinsTowardTheCoinAchievements) {
    me_iWordHuntQValue = 2000;
    const int coins = wallet()->getCoinCount();
    playFromHome();
    solveAndWait();
    EXPECT_EQ(wallet()->getCoinCount(), coins);
    for (AchievementObserver* a : AchievementManager::getInstance()->GetAchievements()) {
        if (a->getAchievementName() == "ZANDRI_DIGGER") {
            EXPECT_FALSE(a->IsCompleted());
        }
    }
    EXPECT_EQ(bridge->countFir("ZandriEarned"), 0);
}

}  // namespace
}  // namespace wordhunt_test
