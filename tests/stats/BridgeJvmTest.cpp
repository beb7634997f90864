// The store and the achievements against the Android bridge and the Java
// stand-ins of the app: an unlock reaches the activity's unlockAchievement,
// the hand-off its sendJsonData, and start-up takes the texts that the
// activity hands back through the getJsonData entry point.

#include "platform/JniEntryPoints.h"
#include "tests/stats/StatsTest.h"
#include "tests/support/Jvm.h"

namespace stats_test {
namespace {

using engine::test::Jvm;
using Args = std::vector<std::string>;

class BridgeJvmTest : public engine::test::JvmTestOn<engine::test::EngineTest> {
protected:
    void SetUp() override {
        JvmTestOn::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The Android bridge, talking to the stand-in activity.
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
        engine::UserDefault::getInstance()->setBoolForKey("ISXPNOTNEWUSER", true);
        bindGetJsonData();
    }

    // The stand-in activity answers fetchJsonData through the native
    // NativeCall.getJsonData, bound here to the library's entry point (on a
    // phone the JVM finds it in the loaded library by its name).
    void bindGetJsonData() {
        JNIEnv* env = Jvm::env();
        jclass nativeCall = Jvm::appClass("com/orvane/zandri/NativeCall");
        ASSERT_NE(nativeCall, nullptr);
        JNINativeMethod method{const_cast<char*>("getJsonData"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&Java_com_orvane_zandri_NativeCall_getJsonData)};
        ASSERT_EQ(env->RegisterNatives(nativeCall, &method, 1), JNI_OK) << Jvm::takeException(env);
        env->DeleteLocalRef(nativeCall);
    }
};

TEST_F(BridgeJvmTest, UnlockReachesTheActivity) {
    AchievementManager* m = AchievementManager::getInstance();
    m->OnAchievementUpdate("Puzzle", 1);
    m->CheckAllAchievementsComplete();
    const auto calls = Jvm::calls("unlockAchievement/1");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, Args({"1"}));

    // Up to ten puzzles: three in a row, five in a row, then ten.
    for (int i = 0; i < 9; ++i) m->OnAchievementUpdate("Puzzle", 1);
    m->CheckAllAchievementsComplete();
    std::vector<std::string> tags;
    for (const auto& call : Jvm::calls("unlockAchievement/1")) tags.push_back(call.args.at(0));
    EXPECT_EQ(tags, Args({"1", "6", "13", "2"}));
}

TEST_F(BridgeJvmTest, StartUpTakesTheActivityTextsAndHandsThemBack) {
    const std::string stats = "{\"Stats\":{\"LanguageStats\":{\"KANNADA\":{\"PuzzleCount\":21}}}}";
    const std::string played = "{\"PlayedIds\":{\"KANNADA\":{\"Ids\":[4,5],\"PuzzleCount\":2,\"PuzzleCountMulti\":0}}}";
    Jvm::answer("fetchJsonData.stats", stats);
    Jvm::answer("fetchJsonData.played", played);
    StatsManager* s = StatsManager::getInstance();
    EXPECT_EQ(Jvm::callCount("fetchJsonData"), 2);
    EXPECT_EQ(me_iLevelKannada, 21);
    EXPECT_EQ(s->getPlayedIds("KANNADA"), std::vector<int>({4, 5}));

    s->OnApplicationQuit();
    const auto sent = Jvm::calls("sendJsonData");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].args.size(), 2u);
    EXPECT_EQ(sent[0].args[0], s->getStatsData());
    EXPECT_EQ(sent[0].args[1], s->getPlayedJson());
    EXPECT_NE(sent[0].args[1].find("\"KANNADA\":{\"Ids\":[4,5],\"PuzzleCount\":2,"), std::string::npos);
}

TEST_F(BridgeJvmTest, ActivityWithoutTheMethodsLeavesTheDefaults) {
    Jvm::useSide(Jvm::Side::Bare);
    StatsManager* s = StatsManager::getInstance();
    ASSERT_NE(s->getStatsObserver(), nullptr);
    EXPECT_EQ(me_iLevelHindi, 1);
    AchievementManager::getInstance()->OnAchievementUpdate("Puzzle", 1);
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("NOVICE"));
}

}  // namespace
}  // namespace stats_test
