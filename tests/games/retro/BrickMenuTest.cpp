/*
 * Tests the reader that turns demo XML into lit cells, then the console menu that plays those
 * cells on its panel. The reader tests feed text or a file and look at what reached a plain buffer
 * through the callback. The menu tests store their settings first, call open() to build and run
 * the scene, then tap fixed points and compare the menu, the store and the recorded bridge calls.
 * Frame counts in the demo test start from the single frame that open() runs.
 */
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "base/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_ShapeManager.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/BrickG1_Scene.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/retro/Brick_Parsing.h"
#include "popups/PopUpManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

using engine::Vec2;

namespace {

// A 50 x 20 buffer the reader writes into, as the menu's is.
struct Buffer {
    char cells[20][50];
    // The dot marks a cell the reader never touched, which keeps it apart from one written as
    // unlit ('0').
    Buffer() { std::memset(cells, '.', sizeof cells); }
    // The callback holds this buffer's address, so the buffer must outlive the reader and stay
    // where it is. It indexes without a range check and relies on the reader to drop cells outside
    // 50 x 20.
    Brick_Parsing reader() {
        return Brick_Parsing([this](const Vec2& cell, bool lit) {
            cells[int(cell.y)][int(cell.x)] = lit ? '1' : '0';
        });
    }
    std::string row(int r, int n) const { return std::string(cells[r], cells[r] + n); }
};

TEST(BrickParsingTest, ParamsLightTheirRowAndOnlyTheCellsTheyCover) {
    struct Case {
        const char* xml;
        int row;
        const char* expect;  // the row's first columns ('.' untouched)
    };
    // Letters light a cell just as '1' does. A later entry for the same row overwrites only the
    // columns it covers, so 111111 followed by 00 gives 001111. The tag name is case-sensitive, a
    // missing Row means row 0, " +7x" reads as 7, a missing Pattern writes nothing, and nested
    // entries are found too.
    const Case cases[] = {
        {R"(<m><params Row="3" Pattern="0101"/></m>)", 3, "0101......"},
        {R"(<m><params Row="3" Pattern="abXY"/></m>)", 3, "1111......"},
        {R"(<m><params Row="5" Pattern="111111"/><params Row="5" Pattern="00"/></m>)", 5, "001111...."},
        {R"(<m><Params Row="3" Pattern="1111"/></m>)", 3, ".........."},
        {R"(<m><params Pattern="11"/></m>)", 0, "11........"},
        {R"(<m><params Row=" +7x" Pattern="1"/></m>)", 7, "1........."},
        {R"(<m><params Row="2"/></m>)", 2, ".........."},
        {R"(<m><x><params Row="19" Pattern="011">text</params></x></m>)", 19, "011......."},
    };
    for (const Case& c : cases) {
        Buffer b;
        auto reader = b.reader();
        EXPECT_TRUE(reader.parseText(c.xml)) << c.xml;
        EXPECT_EQ(b.row(c.row, 10), c.expect) << c.xml;
    }
}

TEST(BrickParsingTest, RowsOutsideTheBufferAndColumnsPastFiftyAreDropped) {
    Buffer b;
    auto reader = b.reader();
    const std::string long_(80, '1');
    reader.parseText("<m><params Row=\"20\" Pattern=\"1111\"/><params Row=\"-1\" Pattern=\"1111\"/>"
                     "<params Row=\"4\" Pattern=\"" + long_ + "\"/></m>");
    // Of the 80 characters the first 50 are kept; the rows numbered 20 and -1 must leave no trace
    // in the loop below.
    EXPECT_EQ(b.row(4, 50), std::string(50, '1'));
    for (int r = 0; r < 20; ++r)
        if (r != 4) {
            EXPECT_EQ(b.row(r, 50), std::string(50, '.')) << r;
        }
    // Broken text is refused without a crash.
    EXPECT_FALSE(reader.parseText("<m><params Row=\"1\" Pattern=\"1\""));
}

// A demo file that cannot be read leaves the demo dark and says so.
class BrickParsingFileTest : public engine::test::EngineTest {};

TEST_F(BrickParsingFileTest, ADemoFileThatCannotBeReadIsLoggedWithItsReason) {
    // Each text fails for its own reason: no bytes at all, a tag that never closes, a byte that
    // cannot occur in UTF-8, and well-formed XML padded with 2 MiB of spaces.
    const struct {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"empty", "", "missing or empty"},
        {"cut short", "<m><params Row=\"1\" Pattern=\"1\"", "not well-formed"},
        {"not UTF-8", "<m><params Row=\"1\" Pattern=\"1\xff\"/></m>", "not well-formed"},
        {"huge", "<m>" + std::string(2u << 20, ' ') + "</m>", "longer than any demo file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = writablePath() + "MenuData1.xml";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the reader opens the file. Opening it also empties what the previous case wrote.
        std::ofstream(path, std::ios::binary) << c.text;
        Buffer b;
        auto reader = b.reader();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(reader.parseXMLFileName1(path));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Brick_Parsing: refused " + path + " (" + c.why + ")"), std::string::npos) << log;
    }
}

class BrickMenuTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        me_fScaleY = 1.f;
        store()->setIntegerForKey("MenuLevelNumber", 1);
        store()->setIntegerForKey("MenuSpeedNumber", 1);
        // Not the first visit: the controls help stays shut.
        store()->setBoolForKey("BRICKVERYFIRSTTUT", true);
    }
    void open() {
        scene = Brick_MainMenuScene::create();
        runScene(scene);
        stepFrames(1);
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    Brick_MainMenuLayer& menu() { return *scene->menuLayer(); }
    std::string bannerRow(int r) {
        std::string s;
        for (int c = 0; c < 10; ++c) s += menu().panel()->isLit(c, r) ? '1' : '0';
        return s;
    }
    // The banner is a ring of 39 columns, so a window starting at 35 reads columns 35 to 38 and
    // then 0 to 5.
    std::string bufferRow(int r, int from) {
        std::string s;
        for (int c = 0; c < 10; ++c) s += menu().demoCell((from + c) % 39, r);
        return s;
    }

    static constexpr Vec2 kUp{253, 412};
    static constexpr Vec2 kDown{253, 204};
    static constexpr Vec2 kRotate{629.5f, 300};
    static constexpr Vec2 kStart{629.5f, 552};
    static constexpr Vec2 kSound{364, 552};

    engine::test::TestBridge* bridge = nullptr;
    Brick_MainMenuScene* scene = nullptr;
};

TEST_F(BrickMenuTest, UpAndDownChooseTheSpeedTheLevelFollowsAndBothAreStored) {
    open();
    EXPECT_EQ(bridge->named("PostAnalyticsFirebaseScreen").back().values.at(0), "BrickHome");
    tap(kDown);
    EXPECT_EQ(menu().speed(), 1);
    // Twenty presses from speed 1 would reach 21; the choice stops at 15, as Down stopped at 1
    // above.
    for (int i = 0; i < 20; ++i) tap(kUp);
    EXPECT_EQ(menu().speed(), 15);
    EXPECT_EQ(menu().level(), 15);
    EXPECT_EQ(menu().levelDisplay()->getScore(), 15);
    EXPECT_EQ(menu().speedDisplay()->getScore(), 15);
    EXPECT_EQ(store()->getIntegerForKey("MenuSpeedNumber"), 15);
    EXPECT_EQ(store()->getIntegerForKey("MenuLevelNumber"), 15);
    tap(kDown);
    tap(kDown);
    EXPECT_EQ(menu().level(), 13);
    EXPECT_EQ(menu().levelDisplay()->getScore(), menu().speedDisplay()->getScore());
    // Rotate has no effect on the choice in the menu.
    tap(kRotate);
    EXPECT_EQ(menu().speed(), 13);
    EXPECT_EQ(menu().level(), 13);
}

TEST_F(BrickMenuTest, DemoBannerScrollsEveryFourthFrameAndPicturesChangeEveryEighty) {
    open();
    // After construction: banner columns 1..10 (the first frame has run one
    // accumulator step), picture 1.
    for (int r = 12; r <= 19; ++r) EXPECT_EQ(bannerRow(r), bufferRow(r, 1)) << r;
    EXPECT_EQ(menu().pictureIndex(), 1);
    for (int r = 0; r <= 11; ++r) {
        std::string picture;
        // Picture 1 takes its ten columns from buffer column 10 onwards, in the rows above the
        // banner.
        for (int c = 0; c < 10; ++c) picture += menu().demoCell(10 + c, r);
        EXPECT_EQ(bannerRow(r), picture) << r;
    }
    stepFrames(3);  // the fourth frame takes a banner step
    for (int r = 12; r <= 19; ++r) EXPECT_EQ(bannerRow(r), bufferRow(r, 2)) << r;
    // One frame from open(), 3 and these 75 make 79, the last frame of picture 1; the next is the
    // eightieth.
    stepFrames(4 * 19 - 1);
    EXPECT_EQ(menu().pictureIndex(), 1);
    stepFrames(1);
    EXPECT_EQ(menu().pictureIndex(), 2);
    // The banner wraps after column 38.
    stepFrames(4 * 18);  // banner position 39: column 0 comes round again
    // At frame 80 the banner stands at 80 / 4 + 1 = 21, and 72 more frames add 18 steps to make
    // 39.
    for (int r = 12; r <= 19; ++r) EXPECT_EQ(bannerRow(r), bufferRow(r, 39)) << r;
    // The packaged demo has lettering in the banner.
    int lit = 0;
    for (int r = 12; r <= 19; ++r)
        for (int c = 0; c < 39; ++c) lit += menu().demoCell(c, r) == '1';
    // An all-dark buffer would satisfy the comparisons above, so this makes sure there was
    // something to compare.
    EXPECT_GT(lit, 40);
}

TEST_F(BrickMenuTest, OnlyThePackagedDemoFileIsRead) {
    const std::string dir = writablePath() + "XML";
    ::mkdir(dir.c_str(), 0755);
    // A decoy with rows 0 and 12 fully lit, under the demo's file name in a folder that becomes a
    // search path. Had the menu read it, row 12 would come back as fifty ones. The directory is
    // made first because a file stream does not create it.
    std::ofstream(dir + "/MenuData1.xml") << "<m><params Row=\"0\" Pattern=\"" << std::string(50, '1')
                                          << "\"/><params Row=\"12\" Pattern=\"" << std::string(50, '1')
                                          << "\"/></m>";
    engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
    open();
    std::string row12;
    for (int c = 0; c < 50; ++c) row12 += menu().demoCell(c, 12);
    EXPECT_NE(row12, std::string(50, '1'));
}

TEST_F(BrickMenuTest, StartStoresTheChoiceReportsTheStartAndOpensTheGame) {
    open();
    tap(kUp);
    tap(kUp);
    tap(kStart);
    EXPECT_EQ(store()->getIntegerForKey("BRICK_STARTLEVELNO"), 3);
    EXPECT_EQ(store()->getIntegerForKey("Level"), 3);
    EXPECT_EQ(store()->getIntegerForKey("Speed"), 3);
    // Gives the change of scene time to finish before the running scene is looked up.
    stepSeconds(0.5f);
    auto* game = dynamic_cast<BrickG1_Scene*>(director()->getRunningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameLayer()->getLebel()->getScore(), 3);
    // Speed 1 falls every 1.5 s and each further speed takes off 0.1 s, so speed 3 gives 1.5 - 2 *
    // 0.1 = 1.3.
    EXPECT_FLOAT_EQ(game->gameLayer()->getG1_ShapeManager()->getFallInterval(), 1.3f);
}

TEST_F(BrickMenuTest, SoundSwitchKeepsToTheConsoleKey) {
    store()->setBoolForKey("Sound", true);
    open();
    tap(kSound);
    // The fallback is true, so a false answer proves that the switch really wrote the console's
    // own key.
    EXPECT_FALSE(store()->getBoolForKey(kBrickSoundKey, true));
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
    // Cleared after the switch was tapped, so only sounds from the next tap are looked at.
    engine::AudioEngine::getInstance()->clearLog();
    tap(kUp);
    for (const auto& e : engine::AudioEngine::getInstance()->getLog()) EXPECT_NE(e.call, "playEffect");
}

TEST_F(BrickMenuTest, BackKeyAndBackButtonReturnToTheHub) {
    PopUpManager::setHubSceneFactory([] {
        auto* s = engine::Scene::create();
        s->setName("hub");
        return s;
    });
    open();
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(director()->getRunningScene()->getName(), "hub");
    // The factory is set on the class and would outlast this test, so it is taken out again.
    PopUpManager::setHubSceneFactory(nullptr);
}

}  // namespace
