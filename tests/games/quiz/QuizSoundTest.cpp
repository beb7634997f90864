// What a quiz player hears, through the desktop's sound device on SDL's disk
// driver: a right answer and a wrong one each sound, and with the sound
// switch off neither does.

#include "tests/games/quiz/QuizTest.h"

#include "engine/audio/AudioEngine.h"
#include "tests/support/SoundOutput.h"

using namespace engine;

namespace quiz_test {
namespace {

class QuizSoundTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        output = std::make_unique<test::SoundOutput>(writablePath());
        if (!output->isOpen()) GTEST_SKIP() << "no disk sound device: " << output->why();
    }
    void TearDown() override {
        output.reset();
        QuizTest::TearDown();
    }
    std::unique_ptr<test::SoundOutput> output;
};

TEST_F(QuizSoundTest, AnAnswerIsHeardOnlyWithTheSoundSwitchOn) {
    struct Case {
        const char* what;
        bool sound;
        bool right;
    };
    const Case cases[] = {
        {"a right answer", true, true},
        {"a wrong answer", true, false},
        {"a right answer with the sound off", false, true},
        {"a wrong answer with the sound off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me_bSound = c.sound;
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        tapNode(home->getChallengeButton());
        stepSeconds(0.4f);
        waitUntilPlaying();
        ASSERT_EQ(state(), eGameState_Playing);
        // The shutter's slide has died away: what follows is the answer's.
        ASSERT_TRUE(output->waitForSilence(0.1f));
        const std::size_t before = output->mark();
        tapOption(c.right ? rightOption() : wrongOption());
        const float peak = output->peak(before, 0.5f);
        if (c.sound) {
            EXPECT_GT(peak, 0.05f);
        } else {
            EXPECT_EQ(peak, 0.f);
        }
        AudioEngine::getInstance()->stopAllEffects();
        AudioEngine::getInstance()->stopBackgroundMusic();
    }
}

}  // namespace
}  // namespace quiz_test
