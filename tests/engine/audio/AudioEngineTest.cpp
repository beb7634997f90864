/*
 * Exercises the audio service at two levels: what it records by itself, and what it passes on to
 * an installed back end. The first fixture writes a few small files and adds their folder to the
 * search path, so that plays can be told apart by whether the file is found. Its tests then read
 * back the service's log, effect states, preload set, volumes and music state. The second fixture
 * builds on the first and installs a back end that turns each call into a line of text, and its
 * tests compare whole lists of lines. The back end is set on the class and outlives a single
 * service, so it has to be removed after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioEngine.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioEngineTest : public test::EngineTest {
protected:
    // The base set-up has to run first, as the file work below relies on it. The files contain
    // only three characters; for these tests it is enough that they exist.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils* files = FileUtils::getInstance();
        files->createDirectory(writablePath() + "Sound");
        for (const char* name : {"click.mp3", "win.mp3", "music.mp3", "theme.mp3"}) {
            ASSERT_TRUE(files->writeStringToFile("ID3", writablePath() + "Sound/" + name));
        }
        // Lets the tests use names such as "Sound/click.mp3" relative to the writable folder.
        files->addSearchPath(writablePath(), true);
        audio = AudioEngine::getInstance();
    }

    // An unknown id fails the test through EXPECT and not ASSERT, because ASSERT cannot be used in
    // a function that returns a value.
    AudioEngine::EffectState stateOf(unsigned int id) {
        AudioEngine::Effect e;
        EXPECT_TRUE(audio->getEffect(id, e));
        return e.state;
    }

    AudioEngine* audio = nullptr;
};

using State = AudioEngine::EffectState;

// Covers a play with default arguments and one with all of them given. The defaults are no loop,
// pitch 1, pan 0 and gain 1.
TEST_F(AudioEngineTest, PlayEffectRecordsItsArgumentsAndGivesDistinctIds) {
    const unsigned int a = audio->playEffect("Sound/click.mp3");
    const unsigned int b = audio->playEffect("Sound/win.mp3", true, 1.5f, -0.5f, 0.25f);
    // Zero is the id of a failed play, so a successful one must not return it.
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);

    auto log = audio->getLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].call, "playEffect");
    EXPECT_EQ(log[0].file, "Sound/click.mp3");
    EXPECT_EQ(log[0].id, a);
    EXPECT_FALSE(log[0].loop);
    EXPECT_FLOAT_EQ(log[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(log[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(log[0].gain, 1.0f);
    EXPECT_TRUE(log[0].ok);

    AudioEngine::Effect e;
    ASSERT_TRUE(audio->getEffect(b, e));
    EXPECT_EQ(e.file, "Sound/win.mp3");
    EXPECT_TRUE(e.loop);
    EXPECT_FLOAT_EQ(e.pitch, 1.5f);
    EXPECT_FLOAT_EQ(e.pan, -0.5f);
    EXPECT_FLOAT_EQ(e.gain, 0.25f);
    EXPECT_EQ(e.state, State::Playing);
    EXPECT_EQ(audio->countCalls("playEffect", "Sound/win.mp3"), 1u);
}

// A failed play is still logged, with the name as it was passed and ok set to false, but it leaves
// no effect behind.
TEST_F(AudioEngineTest, MissingFileIsAFailedPlayWithIdZero) {
    for (const char* name : {"Sound/none.mp3", "", "../Sound/click.mp3x"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the log holds exactly one entry and log[0] belongs to the
        // current play.
        audio->clearLog();
        EXPECT_EQ(audio->playEffect(name), 0u);
        auto log = audio->getLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].call, "playEffect");
        EXPECT_EQ(log[0].file, name);
        EXPECT_FALSE(log[0].ok);
    }
    EXPECT_TRUE(audio->getEffects().empty());
    // Id 0 is accepted everywhere and changes nothing.
    audio->stopEffect(0);
    audio->pauseEffect(0);
    audio->resumeEffect(0);
    AudioEngine::Effect e;
    EXPECT_FALSE(audio->getEffect(0, e));
    audio->preloadEffect("Sound/none.mp3");
    EXPECT_TRUE(audio->getPreloadedEffects().empty());
}

// Stopped is a final state: neither a single resume nor the calls for all effects change it. Two
// of the effects play the same file, which shows that state belongs to the id and not to the file.
TEST_F(AudioEngineTest, EffectStatesFollowStopPauseAndResume) {
    const unsigned int a = audio->playEffect("Sound/click.mp3");
    const unsigned int b = audio->playEffect("Sound/win.mp3");
    const unsigned int c = audio->playEffect("Sound/win.mp3");

    audio->pauseEffect(a);
    EXPECT_EQ(stateOf(a), State::Paused);
    audio->resumeEffect(a);
    EXPECT_EQ(stateOf(a), State::Playing);

    audio->stopEffect(b);
    audio->resumeEffect(b);  // a stopped effect does not come back
    EXPECT_EQ(stateOf(b), State::Stopped);

    audio->pauseAllEffects();
    EXPECT_EQ(stateOf(a), State::Paused);
    EXPECT_EQ(stateOf(b), State::Stopped);
    EXPECT_EQ(stateOf(c), State::Paused);
    audio->resumeAllEffects();
    EXPECT_EQ(stateOf(a), State::Playing);
    EXPECT_EQ(stateOf(b), State::Stopped);
    EXPECT_EQ(stateOf(c), State::Playing);

    audio->stopAllEffects();
    for (unsigned int id : {a, b, c}) EXPECT_EQ(stateOf(id), State::Stopped);
    // Stopping everything is logged as one call under its own name, however many effects it
    // reaches.
    EXPECT_EQ(audio->countCalls("stopAllEffects"), 1u);
}

TEST_F(AudioEngineTest, PreloadAndUnload) {
    audio->preloadEffect("Sound/click.mp3");
    audio->preloadEffect("Sound/win.mp3");
    EXPECT_EQ(audio->getPreloadedEffects(), (std::set<std::string>{"Sound/click.mp3", "Sound/win.mp3"}));
    // Played as a loop and not stopped by the test, so the Stopped state checked below comes from
    // unloading the file.
    const unsigned int id = audio->playEffect("Sound/win.mp3", true);
    audio->unloadEffect("Sound/win.mp3");
    EXPECT_EQ(audio->getPreloadedEffects(), (std::set<std::string>{"Sound/click.mp3"}));
    EXPECT_EQ(stateOf(id), State::Stopped);
    audio->unloadEffect("Sound/never.mp3");  // harmless
}

// Both volumes follow the same rule: below 0 becomes 0, above 1 becomes 1, and NaN becomes 0. NaN
// needs its own row because each ordered comparison with it is false, so a simple range check can
// let it through.
TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float in;
        float out;
    } cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {nan, 0.0f}};
    for (const auto& c : cases) {
        audio->setEffectsVolume(c.in);
        audio->setBackgroundMusicVolume(c.in);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.out);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.out);
    }
}

// Walks the music through play, pause, resume, replace and stop. Paused music counts as not
// playing, and stopping clears the paused state too, so a later resume has nothing to bring back.
TEST_F(AudioEngineTest, BackgroundMusicLifecycle) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();  // nothing playing: harmless
    audio->playBackgroundMusic("Sound/music.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    EXPECT_EQ(audio->getBackgroundMusicFile(), "Sound/music.mp3");

    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    // A missing file leaves the current music alone.
    audio->playBackgroundMusic("Sound/none.mp3");
    EXPECT_EQ(audio->getBackgroundMusicFile(), "Sound/music.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->getLog().back().ok);

    audio->playBackgroundMusic("Sound/theme.mp3");
    EXPECT_EQ(audio->getBackgroundMusicFile(), "Sound/theme.mp3");
    // The loop flag comes from the new call, whose default is false, and is not carried over from
    // the looping music it replaces.
    EXPECT_FALSE(audio->isBackgroundMusicLooping());

    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();  // stopped music does not resume
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, ServiceResetForgetsEverything) {
    audio->playEffect("Sound/click.mp3");
    audio->playBackgroundMusic("Sound/music.mp3");
    audio->setEffectsVolume(0.2f);
    resetAllServices();
    // Fetched again, because the pointer saved by the fixture belongs to the service from before
    // the reset.
    AudioEngine* fresh = AudioEngine::getInstance();
    EXPECT_TRUE(fresh->getLog().empty());
    EXPECT_TRUE(fresh->getEffects().empty());
    EXPECT_FALSE(fresh->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(fresh->getEffectsVolume(), 1.0f);
}

}  // namespace

// A back end that writes down what it hears, one line a call.
class HeardBackend : public AudioBackend {
public:
    std::vector<std::string> heard;
    void preloadEffect(const std::string& p) override { say("preloadEffect " + p); }
    // The unnamed float is the pitch, which is not written down. Pan and gain are written as whole
    // tenths with the rest cut off, so -0.5 reads "pan -5" and 0.25 would read "gain 2". This
    // keeps float formatting out of the expected lines.
    void playEffect(unsigned int id, const std::string& p, bool loop, float, float pan, float gain) override {
        say("playEffect " + std::to_string(id) + " " + p + (loop ? " loop" : "") + " pan " +
            std::to_string(static_cast<int>(pan * 10)) + " gain " + std::to_string(static_cast<int>(gain * 10)));
    }
    void stopEffect(unsigned int id) override { say("stopEffect " + std::to_string(id)); }
    void pauseEffect(unsigned int id) override { say("pauseEffect " + std::to_string(id)); }
    void resumeEffect(unsigned int id) override { say("resumeEffect " + std::to_string(id)); }
    void stopAllEffects() override { say("stopAllEffects"); }
    void pauseAllEffects() override { say("pauseAllEffects"); }
    void resumeAllEffects() override { say("resumeAllEffects"); }
    void unloadEffect(const std::string& p) override { say("unloadEffect " + p); }
    void setEffectsVolume(float v) override { say("setEffectsVolume " + std::to_string(static_cast<int>(v * 10))); }
    void preloadMusic(const std::string& p) override { say("preloadMusic " + p); }
    void playMusic(const std::string& p, bool loop) override { say("playMusic " + p + (loop ? " loop" : "")); }
    void stopMusic() override { say("stopMusic"); }
    void pauseMusic() override { say("pauseMusic"); }
    void resumeMusic() override { say("resumeMusic"); }
    void rewindMusic() override { say("rewindMusic"); }
    void setMusicVolume(float v) override { say("setMusicVolume " + std::to_string(static_cast<int>(v * 10))); }

private:
    void say(const std::string& line) { heard.push_back(line); }
};

class AudioBackendTest : public AudioEngineTest {
protected:
    // The service must be set up before the back end is installed. Anything said during
    // installation is then cleared, so each test sees only the lines it causes itself.
    void SetUp() override {
        AudioEngineTest::SetUp();
        AudioEngine::setBackend(backend);
        backend->heard.clear();
    }
    void TearDown() override {
        // Removed before the base tear-down. An installed back end stays for the next service, so
        // leaving it would let later tests talk to this one.
        AudioEngine::setBackend(nullptr);
        AudioEngineTest::TearDown();
    }
    // The back end is given resolved paths, not the short names passed to the service; this builds
    // the path to expect.
    std::string path(const std::string& name) { return writablePath() + name; }
    // Shared with the service, which is handed its own reference, so the lines can still be read
    // after the back end has been removed.
    std::shared_ptr<HeardBackend> backend = std::make_shared<HeardBackend>();
};

TEST_F(AudioBackendTest, TheBackEndHearsEveryCallThatFoundItsFileByFullPathAndTheServicesIds) {
    const unsigned int click = audio->playEffect("Sound/click.mp3");
    const unsigned int win = audio->playEffect("Sound/win.mp3", true, 1.f, -0.5f, 0.5f);
    // Nothing to play: the back end hears nothing of these.
    audio->playEffect("Sound/none.mp3");
    audio->preloadEffect("Sound/none.mp3");
    audio->playBackgroundMusic("Sound/none.mp3", true);
    // The file exists but has been neither preloaded nor played, so there is nothing to unload.
    // The same call further down is heard, because a preload comes just before it.
    audio->unloadEffect("Sound/theme.mp3");
    audio->stopEffect(999);
    audio->pauseBackgroundMusic();
    audio->rewindBackgroundMusic();
    audio->pauseEffect(win);
    audio->resumeEffect(win);
    audio->stopEffect(click);
    // Clamped before it is passed on, so the back end hears full volume, written as 10 tenths, and
    // not 20.
    audio->setEffectsVolume(2.f);
    audio->preloadEffect("Sound/theme.mp3");
    audio->unloadEffect("Sound/theme.mp3");
    audio->preloadBackgroundMusic("Sound/music.mp3");
    audio->playBackgroundMusic("Sound/music.mp3", true);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->rewindBackgroundMusic();
    audio->setBackgroundMusicVolume(0.3f);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    const std::vector<std::string> expected = {
        "playEffect " + std::to_string(click) + " " + path("Sound/click.mp3") + " pan 0 gain 10",
        "playEffect " + std::to_string(win) + " " + path("Sound/win.mp3") + " loop pan -5 gain 5",
        "pauseEffect " + std::to_string(win),
        "resumeEffect " + std::to_string(win),
        "stopEffect " + std::to_string(click),
        "setEffectsVolume 10",
        "preloadEffect " + path("Sound/theme.mp3"),
        "unloadEffect " + path("Sound/theme.mp3"),
        "preloadMusic " + path("Sound/music.mp3"),
        "playMusic " + path("Sound/music.mp3") + " loop",
        "pauseMusic",
        "resumeMusic",
        "rewindMusic",
        "setMusicVolume 3",
        "pauseAllEffects",
        "resumeAllEffects",
        "stopAllEffects",
        "stopMusic",
    };
    // Comparing the whole list checks the order and also catches extra lines, which is how the
    // silent calls near the top are tested.
    EXPECT_EQ(backend->heard, expected);
    // The record still holds every call, the failed play too.
    EXPECT_EQ(audio->countCalls("playEffect"), 3u);
}

TEST_F(AudioBackendTest, AResetServiceAndALetGoBackEndFallSilentAtFullVolume) {
    audio->setEffectsVolume(0.2f);
    audio->playBackgroundMusic("Sound/music.mp3", true);
    // Drops the lines from the volume and music calls above, so that only those caused by ending
    // the service remain.
    backend->heard.clear();
    const std::vector<std::string> silenced = {"stopMusic", "stopAllEffects", "setEffectsVolume 10",
                                               "setMusicVolume 10"};
    AudioEngine::end();
    AudioEngine::getInstance();
    // Checked only after both calls, so it does not matter which of the two produced the lines.
    // The 0.2 set earlier must not survive: both volumes go back to 1, written as 10.
    EXPECT_EQ(backend->heard, silenced);
    // Installed once, it stays for the next service.
    EXPECT_EQ(AudioEngine::getBackend(), backend);
    backend->heard.clear();
    AudioEngine::setBackend(nullptr);
    // Removing the back end sends it the same four lines, so that nothing is left sounding in it.
    EXPECT_EQ(backend->heard, silenced);
    AudioEngine::getInstance()->playEffect("Sound/click.mp3");
    // The count has not grown, so the play after the removal did not reach the old back end.
    EXPECT_EQ(backend->heard.size(), silenced.size());
}
