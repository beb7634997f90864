// The opponent-search roulette on the frame clock: the outcome once at the
// frame limit, the stop rule, the stored opponent, the endless ring.
#include <algorithm>
#include <cctype>
#include <cmath>

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/PlayerMatchLayer.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ClippingNode.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Drives the opponent roulette one frame at a time and compares its avatar positions, callbacks
// and stored opponent with values worked out here. Each test first sets the word-hunt availability
// counters, because the layer's outcome depends on them, then builds the layer into the running
// scene and steps frames. The two callbacks only count in matched and notAvailable, so a test can
// see both that an outcome came and that it came once. The frame limit differs from run to run, so
// tests read it from the built layer or step past its highest value.
class PlayerMatchTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        scene = runScene();
    }
    // The word-hunt multiplayer service answers "available" this time.
    void opponentAvailable() {
        // The check counts up to this limit before it reports "not available", so with the count
        // at 0 a limit of 100 leaves far more checks than one search makes.
        UserDefault::getInstance()->setIntegerForKey("OpponentNotAvailable", 100);
        UserDefault::getInstance()->setIntegerForKey("OpponentNotAvailableCount", 0);
    }
    // ... or "not available".
    void opponentNotAvailable() {
        // A limit of 0 is already reached by a count of 0, so the very next check reports that
        // nobody is there.
        UserDefault::getInstance()->setIntegerForKey("OpponentNotAvailable", 0);
        UserDefault::getInstance()->setIntegerForKey("OpponentNotAvailableCount", 0);
        UserDefault::getInstance()->setIntegerForKey("OpponentNotAvailableCountCondition", -100);
    }
    // Set the availability keys before calling this. The scene keeps the layer alive after
    // autorelease, and the layer member is a plain pointer that no longer holds good once the
    // layer is removed from the scene.
    PlayerMatchLayer* build() {
        layer = new PlayerMatchLayer([this] { ++matched; }, [this] { ++notAvailable; });
        layer->autorelease();
        scene->addChild(layer);
        return layer;
    }
    AvatarsLayer* avatars() const { return layer->getAvatarsLayer(); }
    // Whether the next frame step will stop, and on which avatar.
    int predictedStop() const {
        AvatarsLayer* a = avatars();
        // The coming step raises the frame count before it looks for a stop, hence the + 1: with a
        // limit of 200 and a count of 199, that step may already stop. Without an opponent,
        // reaching the limit permits nothing.
        const bool canStop = a->canStop() || (a->getFrameCount() + 1 >= a->getFrameLimit() &&
                                              !a->isOpponentNotAvailable());
        if (!canStop) return -1;
        const Vec2 stop(PlayerMatchLayer::kStopX, PlayerMatchLayer::kStopY);
        const auto& list = a->getAvatars();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Vec2 p = list[i]->getPosition();
            // An avatar at kTop or higher is no candidate even when it is near enough, and the
            // first match in list order wins.
            if (p.y < AvatarsLayer::kTop && stop.distance(p) <= AvatarsLayer::kStopDistance) return static_cast<int>(i);
        }
        return -1;
    }
    // Text that does not parse to an array gives an empty list, so a later contains() check fails
    // instead of passing by accident. Each entry must hold a string under NAME, because it is read
    // unchecked.
    static std::vector<std::string> namesIn(const std::string& file) {
        std::vector<std::string> out;
        rapidjson::Document d;
        const std::string text = FileUtils::getInstance()->getStringFromFile(file);
        engine::json::parse(d, text);
        if (!d.IsArray()) return out;
        for (const auto& e : d.GetArray()) out.push_back(e["NAME"].GetString());
        return out;
    }
    static bool contains(const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }

    Scene* scene = nullptr;
    PlayerMatchLayer* layer = nullptr;
    int matched = 0;
    int notAvailable = 0;
};

TEST_F(PlayerMatchTest, BuiltWithItsWindowAndColumn) {
    opponentAvailable();
    build();
    EXPECT_EQ(layer->getCircleBorder()->getPosition(), Vec2(379.9996f, 542.2629f));
    EXPECT_EQ(layer->getCircleBorder()->getOpacity(), 0);
    EXPECT_FALSE(layer->getSolidCircle()->isVisible());
    EXPECT_FALSE(layer->getNotFoundLabel()->isVisible());
    EXPECT_EQ(layer->getNotFoundLabel()->getLocalZOrder(), 2);
    EXPECT_EQ(layer->getMaskSprite()->getPosition(), Vec2(384.f, 512.f));
    ClippingNode* clip = layer->getClippingNode();
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 0.f);
    EXPECT_EQ(avatars()->getParent(), clip);
    EXPECT_EQ(avatars()->getLocalZOrder(), 1);
    const auto& list = avatars()->getAvatars();
    ASSERT_EQ(list.size(), 12u);
    for (std::size_t k = 0; k < list.size(); ++k) {
        // The column runs downwards in steps of 167: avatar 1 at 870, avatar 2 at 703, avatar 12
        // at 870 - 11 * 167 = -967. Picture numbers start at 1, so index 0 shows Avatar1.png.
        EXPECT_EQ(list[k]->getPosition(), Vec2(384.f, 870.f - 167.f * static_cast<float>(k)));
        EXPECT_EQ(list[k]->getResourceName().find("Avatar" + std::to_string(k + 1) + ".png") != std::string::npos,
                  true);
    }
    // A search that finds somebody draws its limit from 200 to 599; one that finds nobody draws
    // from 400 to 699.
    EXPECT_GE(avatars()->getFrameLimit(), 200);
    EXPECT_LT(avatars()->getFrameLimit(), 600);
    EXPECT_EQ(layer->getRespectiveHeight(1024.f), 1024.f);
}

TEST_F(PlayerMatchTest, NoOpponentReportsOnceAndNeverStops) {
    opponentNotAvailable();
    build();
    const int limit = avatars()->getFrameLimit();
    EXPECT_TRUE(avatars()->isOpponentNotAvailable());
    EXPECT_GE(limit, 400);
    EXPECT_LT(limit, 700);
    while (avatars()->getFrameCount() < limit - 1) stepFrames(1);
    // The loop ends one frame short of the limit, so this and the next step pin the callback to
    // exactly the limit frame.
    EXPECT_EQ(notAvailable, 0);
    stepFrames(1);
    EXPECT_EQ(avatars()->getFrameCount(), limit);
    EXPECT_EQ(notAvailable, 1);
    EXPECT_EQ(matched, 0);
    EXPECT_TRUE(layer->getNotFoundLabel()->isVisible());
    EXPECT_TRUE(layer->getSolidCircle()->isVisible());
    EXPECT_EQ(layer->getSolidCircle()->getOpacity(), 150);

    const float before = avatars()->getAvatars()[5]->getPositionY();
    // Long after the report the column must still be rolling, with no second callback and no
    // permission to stop.
    stepFrames(400);
    EXPECT_EQ(notAvailable, 1);
    EXPECT_FALSE(avatars()->isStopped());
    EXPECT_FALSE(avatars()->canStop());
    EXPECT_NE(avatars()->getAvatars()[5]->getPositionY(), before);
    // The default of -1 comes back only because no avatar number was stored: a search without an
    // opponent leaves none behind.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("OpponentAvatarNumber", -1), -1);
}

TEST_F(PlayerMatchTest, OpponentFoundStopsOnTheFirstAvatarAtTheStopPoint) {
    me_bSound = true;
    opponentAvailable();
    build();
    const int limit = avatars()->getFrameLimit();
    int stoppedOn = -1;
    int stopFrame = -1;
    // The extra 200 frames only bound the loop. Avatars stand 167 apart and rise 25 a frame, so
    // another one passes the stop point about every seven frames.
    for (int frame = 1; frame <= limit + 200 && !avatars()->isStopped(); ++frame) {
        const int expected = predictedStop();
        stepFrames(1);
        // The match is reported in the frame that reaches the limit, even if no avatar is at the
        // stop point yet and the column rolls on for some frames.
        EXPECT_EQ(matched, avatars()->getFrameCount() >= limit ? 1 : 0) << frame;
        if (avatars()->isStopped()) {
            stoppedOn = expected;
            stopFrame = avatars()->getFrameCount();
        } else {
            EXPECT_EQ(expected, -1) << "frame " << frame;
        }
    }
    ASSERT_TRUE(avatars()->isStopped());
    ASSERT_GE(stoppedOn, 0);
    EXPECT_GE(stopFrame, limit);  // the callback never comes after the stop
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(notAvailable, 0);

    UserDefault* store = UserDefault::getInstance();
    // Indexes start at 0 and stored avatar numbers at 1, so a stop on index 4 stores 5. The same
    // number and name go under the plain and the QZ_ keys.
    EXPECT_EQ(store->getIntegerForKey("OpponentAvatarNumber"), stoppedOn + 1);
    EXPECT_EQ(store->getIntegerForKey("QZ_OpponentAvatarNumber"), stoppedOn + 1);
    const std::string name = store->getStringForKey("OpponentName");
    EXPECT_TRUE(contains(namesIn("LanguageData/EnglishName.json"), name)) << name;
    EXPECT_EQ(store->getStringForKey("QZ_OpponentName"), name);
    EXPECT_EQ(AudioEngine::getInstance()->countCalls("playEffect", "Sound/starcollect.mp3"), 1u);

    // The bounce: up by 10 in 0.5 s, back in 0.5 s; the frame step is over.
    Sprite* chosen = avatars()->getAvatars()[static_cast<std::size_t>(stoppedOn)];
    // Taken before the bounce has moved the avatar, so it serves as the resting position for both
    // checks below.
    const Vec2 at = chosen->getPosition();
    // Run from the stopping frame's update, the bounce takes its first step
    // (elapsed 0) in the next frame and reaches the top 30 frames later.
    stepSeconds(0.5f + kFrame);
    EXPECT_NEAR(chosen->getPositionY(), at.y + 10.f, 0.01f);
    stepSeconds(0.6f);
    EXPECT_EQ(chosen->getPosition(), at);
    const int frames = avatars()->getFrameCount();
    stepFrames(30);
    EXPECT_EQ(avatars()->getFrameCount(), frames);
    EXPECT_EQ(matched, 1);
}

TEST_F(PlayerMatchTest, TheRingWrapsAtExactly870) {
    opponentAvailable();
    build();
    stepFrames(1);  // avatar 1 starts at 870: it wraps under avatar 12
    const auto& list = avatars()->getAvatars();
    // Avatar 1 is updated first, so it is placed 167 below avatar 12's position from before this
    // frame's move: -967 - 167 = -1134. The others just rise by 25, avatar 12 to -942.
    EXPECT_EQ(list[0]->getPositionY(), 870.f - 11.f * 167.f - 167.f);
    EXPECT_EQ(list[1]->getPositionY(), 870.f - 167.f + 25.f);
    EXPECT_EQ(list[11]->getPositionY(), 870.f - 11.f * 167.f + 25.f);

    list[3]->setPositionY(870.f);
    list[4]->setPositionY(869.99f);
    // Avatar 3 comes earlier in the list and has already risen when avatar 4 wraps, so the 25 is
    // added: 561 + 25 = 586, and avatar 4 lands at 586 - 167 = 419. At 869.99 avatar 5 is still
    // below the edge and rises as usual.
    const float predecessor = list[2]->getPositionY() + 25.f;
    stepFrames(1);
    EXPECT_EQ(list[3]->getPositionY(), predecessor - 167.f);
    EXPECT_FLOAT_EQ(list[4]->getPositionY(), 869.99f + 25.f);
}

TEST_F(PlayerMatchTest, StoredOpponent) {
    opponentAvailable();
    build();
    avatars()->setAvatarNumberAndName(4);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("OpponentAvatarNumber"), 5);
    EXPECT_EQ(store->getIntegerForKey("QZ_OpponentAvatarNumber"), 5);

    struct Case {
        const char* language;
        const char* file;
    };
    // The last case has no language set and falls back to the English names.
    const Case cases[] = {{"HINDI", "LanguageData/HindhiName.json"},       {"TAMIL", "LanguageData/TamilName.json"},
                          {"PUNJABI", "LanguageData/PunjabiName.json"},     {"BANGLADESH", "LanguageData/BangladeshName.json"},
                          {"GUJARATI", "LanguageData/GujarathiName.json"}, {"", "LanguageData/EnglishName.json"}};
    for (const Case& c : cases) {
        // getNameOfTheOpponent takes no argument and follows this global, while nameFileFor is
        // given the language directly.
        me_Language = c.language;
        EXPECT_EQ(AvatarsLayer::nameFileFor(c.language), c.file);
        const std::string name = avatars()->getNameOfTheOpponent();
        EXPECT_FALSE(name.empty()) << c.language;
        EXPECT_TRUE(contains(namesIn(c.file), name)) << c.language << " " << name;
    }
}

// The opponent a search finds is named as a player of the language writes
// names: a name in Latin letters among Gurmukhi or Bengali texts reads as a
// stranger's, or as a text left untranslated.
TEST_F(PlayerMatchTest, TheOpponentFoundIsNamedInTheScriptOfThePlayersLanguage) {
    for (const std::string& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        me_Language = language;
        // Cleared in each round, so a name left by the previous language cannot pass for this
        // one's.
        UserDefault::getInstance()->setStringForKey("OpponentName", "");
        opponentAvailable();
        build();
        // 1200 frames cover the highest limit for a found opponent, 599, with ample room for an
        // avatar to reach the stop point.
        for (int f = 0; f < 1200 && !avatars()->isStopped(); ++f) stepFrames(1);
        ASSERT_TRUE(avatars()->isStopped());
        stepFrames(2);
        const std::string name = UserDefault::getInstance()->getStringForKey("OpponentName");
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("QZ_OpponentName"), name);
        // One ASCII letter is enough to count as Latin. The bytes of the Indic scripts in UTF-8
        // are all above 127, and the cast keeps them from reaching isalpha as negative values.
        const bool latin = std::any_of(name.begin(), name.end(),
                                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
        EXPECT_EQ(latin, language == "ENGLISH") << name;
        // Takes this round's roulette out of the scene, so that the next language's frames drive
        // only its own layer.
        layer->removeFromParent();
    }
}

TEST_F(PlayerMatchTest, BadNameFilesGiveWayToThePackagedNames) {
    opponentAvailable();
    build();
    me_Language = "ENGLISH";
    FileUtils* files = FileUtils::getInstance();
    // Read by its full path under the default root, so the list holds the packaged names and not
    // those of the file written below, which takes precedence in a lookup by relative name.
    const std::vector<std::string> packaged =
        namesIn(files->getDefaultResourceRootPath() + "LanguageData/EnglishName.json");
    ASSERT_FALSE(packaged.empty());
    files->createDirectory(pictures + "LanguageData");
    const std::string file = pictures + "LanguageData/EnglishName.json";
    struct Case {
        std::string text;
        const char* name;  // nullptr: one of the packaged names
    };
    // A file that is broken anywhere is dropped as a whole: the text cut off after a complete
    // "Asha" entry must still give a packaged name. In a file that parses, unusable entries are
    // skipped one by one, and the packaged names step in only when none is left.
    const Case cases[] = {{"", nullptr},
                          {"{not json", nullptr},
                          {std::string(100000, '['), nullptr},
                          {"[{\"NAME\": \"Asha\"}, {\"NAME\": \"Ra", nullptr},
                          {"{\"NAME\": \"x\"}", nullptr},
                          {"[]", nullptr},
                          {"[1, 2, 3]", nullptr},
                          {"[{\"NAME\": 7}]", nullptr},
                          {"[{\"NameID\": 1}]", nullptr},
                          {"[{\"NAME\": \"Asha\", \"NameID\": 1}]", "Asha"},  // fewer than 100: still a name
                          {"[7, {\"NAME\": \"\"}, {\"NAME\": \"Asha\"}, null]", "Asha"}};  // the one usable entry
    for (const Case& c : cases) {
        // Asserted because a failed write would leave the previous case's text in place and test
        // that again.
        ASSERT_TRUE(files->writeStringToFile(c.text, file));
        const std::string name = avatars()->getNameOfTheOpponent();
        if (c.name != nullptr) {
            EXPECT_EQ(name, c.name) << c.text.substr(0, 40);
        } else {
            EXPECT_TRUE(contains(packaged, name)) << c.text.substr(0, 40) << " gave " << name;
        }
    }
    files->removeFile(file);
    // With the file removed, storing an opponent must still find a name.
    avatars()->setAvatarNumberAndName(0);
    EXPECT_FALSE(UserDefault::getInstance()->getStringForKey("OpponentName").empty());
}

TEST_F(PlayerMatchTest, AnOutcomeCallbackMayCloseTheRoulette) {
    opponentNotAvailable();
    // The callback runs inside the layer's own frame step and removes that layer from the scene,
    // so the step has to survive losing it. The pointer is cleared because the layer may be gone
    // afterwards.
    layer = new PlayerMatchLayer([] {}, [this] {
        ++notAvailable;
        layer->removeFromParentAndCleanup(true);
        layer = nullptr;
    });
    layer->autorelease();
    scene->addChild(layer);
    // The limit without an opponent is at most 699, so 720 frames reach the outcome and go on for
    // at least 21 more after the removal.
    stepFrames(720);
    EXPECT_EQ(notAvailable, 1);
    EXPECT_EQ(layer, nullptr);
}

}  // namespace
}  // namespace common_test
