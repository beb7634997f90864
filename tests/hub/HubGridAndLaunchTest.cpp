// The hub's grid of tiles and what a tap on each one launches, as a player
// taps them on the frame clock.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/base/Application.h"
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/storage/UserDefault.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/ScrollView.h"
#include "tests/hub/HubTest.h"

using namespace engine;

namespace {

class HubGridTest : public HubTest {};

std::vector<int> tagsOf(GamesVembaLayer* hub) {
    std::vector<int> tags;
    for (GamePlayButton* t : hub->getTiles()) tags.push_back(t->getGamePlayType());
    return tags;
}

TEST_F(HubGridTest, TileOrderFollowsTheNewContentVariantAndThePromotion) {
    struct Case {
        int newContent;
        const char* client;
        const char* minimum;
        int cached, bucket;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {0, "50", "40", 0, 1, {0, 1, 2, 3, 4, 5, 9, 6, 7}},
        {5, "50", "40", 0, 1, {0, 1, 2, 23, 3, 4, 5, 9, 7, 6}},
        {-3, "50", "40", 0, 1, {0, 1, 2, 8, 3, 4, 5, 9, 7, 6}},
        {0, "50", "40", 30, 3, {0, 1, 2, 3, 4, 5, 50, 6, 7}},
        {0, "50", "40", 30, 4, {0, 1, 2, 3, 4, 5, 9, 6, 7}},
        // An older client never sees it, nor one whose version is no number.
        {0, "39", "40", 100, 1, {0, 1, 2, 3, 4, 5, 9, 6, 7}},
        {0, "", "40", 100, 1, {0, 1, 2, 3, 4, 5, 9, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.newContent << " " << c.client << " " << c.cached << "/" << c.bucket);
        setVariant("zandri_new_content", c.newContent);
        Jvm::answer("getBuildVersion", c.client);
        Jvm::answer("getDabrinPromoMinimumVersion", c.minimum);
        UserConfiguration::getInstance()->setCachedShowDabrinRemoteConfig(c.cached);
        UserConfiguration::getInstance()->setDabrinBucket(c.bucket);
        forgetRemoteValues();
        GamesVembaLayer* hub = showHub();
        EXPECT_EQ(tagsOf(hub), c.tags);
    }
}

// The grid and the launches read the game table: a game's row must give its
// tile a place of its own in both grids, a theme, a home screen and an icon
// that is packaged.
TEST_F(HubGridTest, EveryGameWithATileHasItsPlaceThemeHomeScreenAndIcon) {
    std::set<int> tags, classic, newContent;
    int tiles = 0;
    for (const GameInfo& game : allGames()) {
        const HubTile& tile = game.tile;
        if (tile.tag < 0) continue;
        SCOPED_TRACE(game.analyticsName);
        ++tiles;
        EXPECT_TRUE(tags.insert(tile.tag).second);
        EXPECT_TRUE(classic.insert(tile.classicSlot).second);
        EXPECT_TRUE(newContent.insert(tile.newContentSlot).second);
        EXPECT_EQ(gameOfTile(tile.tag), &game);
        EXPECT_NE(game.theme, nullptr);
        EXPECT_NE(tile.lobbyCounter, nullptr);
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(std::string("LobbyIcons/") + tile.icon));
        EXPECT_NE(createHomeScene(game.game), nullptr);
    }
    // The poll or category tile stands fourth in the grid with new content.
    EXPECT_EQ(newContent.count(3), 0u);
    // Both grids are filled from the first place without a gap.
    EXPECT_EQ(*classic.rbegin(), tiles - 1);
    EXPECT_EQ(*newContent.rbegin(), tiles);
    EXPECT_EQ(gameOfTile(GamePlayType_NewGame), nullptr);
    EXPECT_EQ(gameOfTile(GamePlayType_DabrinWorld), nullptr);
}

TEST_F(HubGridTest, RowsAndScaleFollowTheScreenHeight) {
    struct Case {
        float scaleY;
        int newContent;
        std::vector<float> rows;
        float tileScale;
    };
    const Case cases[] = {{1.f, 0, {437, 275, 113}, 181.3333f / 300.f},
                          {1.f, 7, {618, 456, 294, 132}, 181.3333f / 300.f},
                          {0.75f, 0, {693, 446, 199}, 266.6667f / 300.f},
                          {0.75f, 7, {960, 713, 466, 219}, 266.6667f / 300.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scaleY << " " << c.newContent);
        me_fScaleY = c.scaleY;
        setVariant("zandri_new_content", c.newContent);
        GamesVembaLayer* hub = showHub();
        const auto tiles = hub->getTiles();
        ASSERT_GE(tiles.size(), c.rows.size() * 3 - 2);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_FLOAT_EQ(tiles[i]->getPositionY(), c.rows[i / 3]) << i;
            EXPECT_FLOAT_EQ(tiles[i]->getPositionX(), 154.f + 230.f * static_cast<float>(i % 3)) << i;
            EXPECT_NEAR(tiles[i]->getScaleX(), c.tileScale, 1e-4) << i;
        }
    }
}

TEST_F(HubGridTest, TileWithoutItsPictureLeavesItsSlotEmpty) {
    // A packaged-asset root that lacks the ludo icon.
    const std::string root = writablePath() + "assets/";
    const std::string from = FileUtils::getInstance()->getDefaultResourceRootPath();
    mkdir(root.c_str(), 0755);
    mkdir((root + "LobbyIcons").c_str(), 0755);
    for (const char* icon : {"LobbyIconsWordHunt.png", "LobbyIconsWordSearch.png", "LobbyIconsFourLetters.png",
                             "LobbyIconsSnakeAndLadders.png", "LobbyIconsZuzeQuiz.png", "LobbyIconsRetroBricks.png",
                             "LobbyIconsSnakes.png", "LobbyIconsWordConnect.png"}) {
        std::ifstream in(from + "LobbyIcons/" + icon, std::ios::binary);
        std::ofstream out(root + "LobbyIcons/" + icon, std::ios::binary);
        out << in.rdbuf();
    }
    FileUtils::getInstance()->setDefaultResourceRootPath(root);
    GamesVembaLayer* hub = showHub();
    EXPECT_EQ(tagsOf(hub), (std::vector<int>{0, 1, 2, 3, 4, 9, 6, 7}));
    // The tiles after it keep their own slots.
    EXPECT_FLOAT_EQ(tile(hub, 9)->getPositionX(), 154.f);
    EXPECT_FLOAT_EQ(tile(hub, 4)->getPositionX(), 384.f);
}

TEST_F(HubGridTest, TitlesInEnglishAndInThePlayersLanguage) {
    GamesVembaLayer* hub = showHub();
    EXPECT_EQ(tile(hub, 0)->getEnglishTitleLabel()->getString(), "Word Hunt");
    EXPECT_EQ(tile(hub, 0)->getLocalTitleLabel()->getString(), "");
    store()->setStringForKey("Language", "TAMIL");
    bridge->texts["getSelectedLanguage"] = "TAMIL";
    hub = showHub();
    EXPECT_EQ(tile(hub, 0)->getEnglishTitleLabel()->getString(), "Word Hunt");
    EXPECT_EQ(tile(hub, 0)->getLocalTitleLabel()->getString(), "சொல் வேட்டை");
    EXPECT_FLOAT_EQ(tile(hub, 0)->getLocalTitleLabel()->getPositionY(), -27.f);
    EXPECT_FLOAT_EQ(tile(hub, 0)->getEnglishTitleLabel()->getPositionY(), -16.f);
}

// The names of the games are long in Tamil and Malayalam: held to the
// picture's width they were shrunk past reading. Measured as the window
// shapes them.
TEST_F(HubGridTest, LongNamesInThePlayersLanguageKeepTheirSize) {
    Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    for (const char* language : {"TAMIL", "MALAYALAM"}) {
        store()->setStringForKey("Language", language);
        bridge->texts["getSelectedLanguage"] = language;
        GamesVembaLayer* hub = showHub();
        ASSERT_FALSE(hub->getTiles().empty());
        for (GamePlayButton* t : hub->getTiles()) {
            EXPECT_FLOAT_EQ(t->getLocalTitleLabel()->getScale(), 1.f)
                << language << ": " << t->getLocalTitleLabel()->getString();
        }
    }
    Label::setTextMeasurer(nullptr);
}

class HubLaunchTest : public HubTest {};

TEST_F(HubLaunchTest, EachGameTileOpensItsHomeSceneUnderItsTheme) {
    struct Case {
        int tag;
        const char* scene;
        int game;
        const char* counter;
        const char* action;  // "" when the launch posts no events
        Color3B bg, button, shutter, popupTop, textStrip;
    };
    const Case cases[] = {
        {0, "MenuScene", 0, "word_hunt", "WORDHUNT", {87, 100, 121}, {255, 0, 0}, {34, 47, 71}, {51, 67, 97}, {251, 182, 36}},
        {1, "WS_MenuScene", 1, "word_search", "WORDSEARCH", {231, 218, 181}, {24, 159, 231}, {192, 181, 149}, {104, 82, 52}, {24, 159, 231}},
        {2, "Quilo_MenuScene", 2, "four_letters", "QUILO", {154, 68, 106}, {255, 135, 12}, {137, 47, 84}, {119, 32, 66}, {255, 135, 12}},
        {3, "Snake_MenuScene", 3, "snake_and_ladders", "SNAKE", {76, 119, 78}, {157, 43, 49}, {34, 47, 71}, {70, 110, 72}, {157, 43, 49}},
        {4, "QZ_MenuScene", 4, "zuze_quiz", "QUIZ", {203, 169, 152}, {16, 110, 180}, {187, 155, 140}, {100, 78, 66}, {24, 159, 231}},
        {5, "NLD_MenuScene", 5, "ludo", "LUDO", {82, 77, 151}, {255, 135, 12}, {82, 77, 151}, {63, 59, 147}, {255, 135, 12}},
        {6, "MainMenuScene", 7, "snakes", "RETROSNAKE", {43, 50, 69}, {255, 135, 12}, {82, 77, 151}, {63, 59, 147}, {255, 135, 12}},
        {7, "WC_MenuScene", 8, "word_connect", "", {110, 179, 116}, {55, 182, 163}, {110, 179, 116}, {16, 119, 99}, {55, 182, 163}},
        {9, "Brick_MainMenuScene", 6, "bricks", "Ploxel_BRICK", {43, 50, 69}, {255, 135, 12}, {82, 77, 151}, {63, 59, 147}, {255, 135, 12}},
    };
    // Later visits of the consoles and of word search: their first visit
    // holds the back key until the controls help or the welcome is closed.
    engine::UserDefault::getInstance()->setBoolForKey("BRICKVERYFIRSTTUT", true);
    engine::UserDefault::getInstance()->setBoolForKey("Is_First_Launch_WS", true);
    engine::UserDefault::getInstance()->setBoolForKey("RETROSNAKEVERYFIRSTTUT", true);
    // And of snakes and ladders: its first visit holds the back key for its welcome.
    engine::UserDefault::getInstance()->setBoolForKey("SNAKEVERYFIRSTTUT", true);
    // Quilo's first visit holds the back key for its welcome popup; a
    // returning player's Quilo home goes back like the others.
    engine::UserDefault::getInstance()->setBoolForKey("Quilo_WelcomePopUp_shown", true);
    // And of the quiz: its first visit shows the welcome, which holds the
    // back key until the first run starts.
    engine::UserDefault::getInstance()->setBoolForKey("QZ_WelcomePopUp_shown_new", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GamesVembaLayer* hub = showHub();
        EXPECT_EQ(me_iGame, 10);
        bridge->clearCalls();
        const int before = records("lobby", c.counter);
        const int played = PlayerController::sharedController()->sessionGamesPlayed;
        tapTile(hub, c.tag);
        EXPECT_EQ(runningName(), c.scene);
        EXPECT_EQ(me_iGame, c.game);
        EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, played + 1);
        EXPECT_EQ(records("lobby", c.counter) - before, 1) << counters();
        const auto game = bridge->named("PostAnalyticsEvents");
        const auto games = bridge->named("PostFirBaseAnalyticsEvents");
        if (std::string(c.action).empty()) {
            EXPECT_TRUE(game.empty());
            EXPECT_TRUE(games.empty());
        } else {
            ASSERT_EQ(game.size(), 1u);
            EXPECT_EQ(game[0].values, (std::vector<std::string>{"GAME", c.action, "ENGLISH", "0"}));
            ASSERT_EQ(games.size(), 1u);
            EXPECT_EQ(games[0].values.at(0), "Games");
            EXPECT_EQ(games[0].values.at(1), "GameName");
        }
        EXPECT_EQ(me_colorBg, Color4B(c.bg.r, c.bg.g, c.bg.b, 255));
        EXPECT_EQ(me_colorButton, c.button);
        EXPECT_EQ(me_colorShutter, c.shutter);
        EXPECT_EQ(me_colorPopupTop, c.popupTop);
        EXPECT_EQ(me_colorTextStrip, c.textStrip);
        // The stand-ins and the word-hunt home go back on the back key.
        if (c.tag != 0) {
            backKey();
            stepSeconds(0.5f);
            EXPECT_EQ(runningName(), "GamesVemba");
            EXPECT_EQ(me_iGame, 10);
            EXPECT_EQ(me_colorBg, Color4B(43, 50, 69, 255));
        }
    }
}

// A game's welcome on a first visit stands the game's name under its
// picture, as the hub's tiles stand theirs, in the scripts whose lines run
// taller too: laid across the picture's lower part it covered the drawing.
TEST_F(HubLaunchTest, EachWelcomeStandsTheGamesNameUnderItsPicture) {
    struct Case {
        int tag;
        const char* picture;
        const char* name;
    };
    const Case cases[] = {
        {1, "WelcomePicture", "WelcomeGameName"},
        {2, "GamePicture", "GameName"},
        {3, "SnakeTutorialTitleArt", "SnakeTutorialTitle"},
        {4, "WelcomePicture", "WelcomeGameName"},
    };
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL"}) {
        me_Language = language;
        store()->setStringForKey("Language", language);
        LanguageTranslator::getInstance()->LoadTranslationFile();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(c.tag));
            store()->setBoolForKey("Is_First_Launch_WS", false);
            store()->setBoolForKey("SNAKEVERYFIRSTTUT", false);
            store()->setBoolForKey("Quilo_WelcomePopUp_shown", false);
            store()->setBoolForKey("QZ_WelcomePopUp_shown_new", false);
            tapTile(showHub(), c.tag);
            stepSeconds(2.f);
            Scene* scene = director()->getRunningScene();
            const Node* picture = engine::test::findByName(scene, c.picture);
            const auto* name = dynamic_cast<const Label*>(engine::test::findByName(scene, c.name));
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(name, nullptr);
            ASSERT_FALSE(name->getString().empty());
            const float pictureBottom =
                picture->getParent()->convertToWorldSpace(Vec2(0.f, picture->getBoundingBox().getMinY())).y;
            const Rect text = engine::test::textInParent(name);
            const Vec2 top = name->getParent()->convertToWorldSpace(Vec2(text.getMidX(), text.getMaxY()));
            const Vec2 middle = picture->getParent()->convertToWorldSpace(
                Vec2(picture->getBoundingBox().getMidX(), picture->getBoundingBox().getMidY()));
            EXPECT_LE(top.y, pictureBottom + 0.01f) << name->getString();
            EXPECT_NEAR(top.x, middle.x, 1.f) << name->getString();
        }
    }
}

// The word-hunt home asks for its capture as it is built, inside the tile's
// tap, before the slide to it has begun: the picture is of the home the
// player then sees, read from a frame drawn as the host draws them.
TEST_F(HubLaunchTest, TheWordHuntHomesCaptureShowsTheHomeNotTheHub) {
    Renderer renderer;
    FrameBuffer frame{1, 1};
    useRendererForScreenCapture(&renderer);
    GamesVembaLayer* hub = showHub();
    renderer.renderRunningScene(frame);
    const std::vector<unsigned char> hubPixels = frame.toRGBA();
    const std::string shot = writablePath() + "screenshot.png";
    ::unlink(shot.c_str());
    GamePlayButton* wordHunt = tile(hub, 0);
    ASSERT_NE(wordHunt, nullptr);
    tap(engine::test::worldCenter(wordHunt));
    struct stat st {};
    for (int i = 0; i < 3000 && (Device::pendingCaptureCount() > 0 || ::stat(shot.c_str(), &st) != 0); ++i) {
        stepFrames(1);
        renderer.renderRunningScene(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    useRendererForScreenCapture(nullptr);
    ASSERT_EQ(runningName(), "MenuScene");
    Image image;
    ASSERT_TRUE(image.initWithImageFile(shot, true));
    const std::vector<unsigned char>& pixels = *image.getPixels();
    ASSERT_EQ(pixels.size(), hubPixels.size());
    std::size_t asOnTheHub = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        asOnTheHub += std::equal(pixels.begin() + i, pixels.begin() + i + 3, hubPixels.begin() + i);
    EXPECT_LT(asOnTheHub, pixels.size() / 4 / 2) << asOnTheHub << " of " << pixels.size() / 4;
}

// Every picture a screen shows is the texture the cache holds for its file
// (so the next screen that shows it makes no texture anew), and the cache
// keeps none that no screen holds.
void expectShownPicturesCached(Node* node) {
    if (node == nullptr) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        Texture2D* texture = sprite->getTexture();
        if (texture != nullptr && !texture->getPath().empty()) {
            EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(texture->getPath()), texture) << texture->getPath();
        }
    }
    for (Node* child : node->getChildren()) expectShownPicturesCached(child);
}

// The screen a tile opens keeps its pictures cached once the hub it was
// opened from is gone, and so does the hub the back key brings back once
// that screen is gone; what only the screen left showed is let go.
TEST_F(HubLaunchTest, AScreenKeepsItsPicturesCachedWhenTheScreenBeforeItGoes) {
    // Later visits: a first one holds the back key for its welcome.
    engine::UserDefault::getInstance()->setBoolForKey("Is_First_Launch_WS", true);
    engine::UserDefault::getInstance()->setBoolForKey("Quilo_WelcomePopUp_shown", true);
    const struct {
        int tag;
        const char* scene;
    } cases[] = {{1, "WS_MenuScene"}, {2, "Quilo_MenuScene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        tapTile(showHub(), c.tag);
        stepSeconds(1.f);
        ASSERT_EQ(runningName(), c.scene);
        expectShownPicturesCached(runningScene());
        std::string cached = TextureCache::getInstance()->getCachedTextureInfo();
        EXPECT_EQ(cached.find(" rc=1\n"), std::string::npos) << cached;
        backKey();
        stepSeconds(1.f);
        ASSERT_EQ(runningName(), "GamesVemba");
        expectShownPicturesCached(runningScene());
        cached = TextureCache::getInstance()->getCachedTextureInfo();
        EXPECT_EQ(cached.find(" rc=1\n"), std::string::npos) << cached;
    }
}

TEST_F(HubLaunchTest, LoadersFillTheLevelGlobalsFromTheirGamesKeys) {
    store()->setIntegerForKey("LEVEL_HINDI", 7);
    store()->setIntegerForKey("LEVEL_ODIA", 3);
    store()->setIntegerForKey("QUILO_LEVEL_PUNJABI", 9);
    store()->setIntegerForKey("QUILO_LEVEL_ORIYA", 4);
    store()->setIntegerForKey("QUILO_LEVEL_HINDI", 2);
    GamesVembaLayer* hub = showHub();
    tapTile(hub, 2);
    EXPECT_EQ(me_iLevelPunjabi, 9);
    EXPECT_EQ(me_iLevelOdia, 4);
    EXPECT_EQ(me_iLevelHindi, 2);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("MESSAGEFONT"), 65.f);
    hub = showHub();
    tapTile(hub, 0);
    EXPECT_EQ(me_iLevelHindi, 7);
    EXPECT_EQ(me_iLevelOdia, 3);
    // The word-hunt loader leaves PUNJABI as Quilo set it.
    EXPECT_EQ(me_iLevelPunjabi, 9);
    EXPECT_FALSE(me_bIsNewUser);
    EXPECT_EQ(me_ScreenshotPath, FileUtils::getInstance()->getWritablePath() + "screenshot.png");
}

TEST_F(HubLaunchTest, DragsAndDisabledHubDoNotLaunch) {
    GamesVembaLayer* hub = showHub();
    const Vec2 centre = test::worldCenter(tile(hub, 1));
    // Starts and ends on the tile, but moves 10 units or more.
    drag(centre, centre + Vec2(0.f, 12.f), 3);
    stepSeconds(0.5f);
    EXPECT_EQ(runningName(), "GamesVemba");
    // From one tile to another: neither.
    drag(test::worldCenter(tile(hub, 1)), test::worldCenter(tile(hub, 2)), 3);
    stepSeconds(0.5f);
    EXPECT_EQ(runningName(), "GamesVemba");
    const int played = PlayerController::sharedController()->sessionGamesPlayed;
    hub->setEnableUIButtons(false);
    tapTile(hub, 1);
    EXPECT_EQ(runningName(), "GamesVemba");
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, played);
    hub->setEnableUIButtons(true);
    tapTile(hub, 1);
    EXPECT_EQ(runningName(), "WS_MenuScene");
}

TEST_F(HubLaunchTest, RemovedLudoShowsTheToastAndCountsOncePerHub) {
    setVariant("zandri_remove_ludo", 2);
    GamesVembaLayer* hub = showHub();
    tapTile(hub, 5);
    tapTile(hub, 5);
    EXPECT_EQ(runningName(), "GamesVemba");
    EXPECT_EQ(bridge->count("ShowToastMessage"), 2);
    EXPECT_EQ(records("lobby", "ludo"), 1);
    hub = showHub();
    tapTile(hub, 5);
    EXPECT_EQ(records("lobby", "ludo"), 2);
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, 0);
}

TEST_F(HubLaunchTest, PromotionTileOpensOnlyAStoreLink) {
    Jvm::answer("getBuildVersion", "50");
    Jvm::answer("getDabrinPromoMinimumVersion", "40");
    UserConfiguration::getInstance()->setCachedShowDabrinRemoteConfig(100);
    UserConfiguration::getInstance()->setDabrinBucket(1);
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {{"market://details?id=com.orvane.dabrin", true},
                          {"https://play.google.com/store/apps/details?id=com.orvane.dabrin", true},
                          {"javascript:alert(1)", false},
                          {"https://evil.example/details?id=x", false},
                          {"market://details?id=com.x&url=file:///etc", false},
                          {"market://details?id=", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(GamesVembaLayer::isStoreLink(c.link), c.opens);
    }
    Jvm::answer("getDabrinPromoLink", "market://details?id=com.orvane.dabrin");
    struct App : Application {} app;
    GamesVembaLayer* hub = showHub();
    const std::size_t opened = Application::getInstance()->getOpenedURLs().size();
    tapTile(hub, 50);
    ASSERT_EQ(Application::getInstance()->getOpenedURLs().size(), opened + 1);
    EXPECT_EQ(Application::getInstance()->getOpenedURLs().back(), "market://details?id=com.orvane.dabrin");
    EXPECT_NE(counters().find("show_dabrin_world"), std::string::npos);
    // A store link is no game played.
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, 0);
}

TEST_F(HubLaunchTest, NewGameAndCategoryTilesOpenTheirPopups) {
    HubProbePopUp::registerTypes({20, 64});
    auto& opened = HubProbePopUp::opened();
    setVariant("zandri_new_content", 10);
    GamesVembaLayer* hub = showHub();
    tapTile(hub, 8);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(64, 0));
    EXPECT_FALSE(hub->isGameLaunchEnabled());
    EXPECT_NE(counters().find("dummy_button"), std::string::npos);
    setVariant("zandri_new_content", 5);
    hub = showHub();
    tapTile(hub, 23);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], std::make_pair(20, 23));
    // Tiles that open a popup are no game played.
    EXPECT_EQ(PlayerController::sharedController()->sessionGamesPlayed, 0);
}

}  // namespace
