// The desktop's sound device behind the audio service, heard through SDL's
// disk driver: every packaged sound decodes to what its recipe made, at the
// set's one loudness, the service's calls sound and fall silent as they
// say, overlapping effects never clip, a loop repeats sample for sample, and
// the background holds the output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/desktop/SdlAudio.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SoundOutput.h"

using namespace engine;
using engine::test::SoundOutput;

namespace {

const std::string kAssets = std::string(ZUZE_ASSETS_DIR) + "/";
const char* const kClick = "Sound/sfx_button_click.mp3";
const char* const kClock = "Sound/sfx_clock.mp3";

class SdlAudioTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setDefaultResourceRootPath(kAssets);
        output = std::make_unique<test::SoundOutput>(writablePath());
        if (!output->isOpen()) GTEST_SKIP() << "no disk sound device: " << output->why();
        audio = AudioEngine::getInstance();
    }
    void TearDown() override {
        output.reset();
        EngineTest::TearDown();
    }
    // The loudest sample of the next `seconds` of output.
    float heard(float seconds = 0.3f) { return output->peak(output->mark(), seconds); }
    // ... of the `seconds` of output from just before `act`.
    float heardOver(const std::function<void()>& act, float seconds = 0.3f) {
        const std::size_t before = output->mark();
        act();
        return output->peak(before, seconds);
    }

    std::unique_ptr<test::SoundOutput> output;
    AudioEngine* audio = nullptr;
};

// Rows of the sound table with their recipe's kind line.
struct Row {
    std::string sound;
    std::string kind;
    double loop = 0;
};

std::vector<Row> soundTable() {
    std::vector<Row> rows;
    std::ifstream table(kAssets + "sound/sounds.tsv");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        Row row;
        row.sound = line.substr(0, line.find('\t'));
        std::ifstream recipe(kAssets + "sound/" + line.substr(line.find('\t') + 1));
        std::string r;
        while (std::getline(recipe, r)) {
            std::istringstream words(r);
            std::string first;
            if (words >> first && first == "kind") {
                words >> row.kind >> row.loop;
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(SdlAudioTest, EveryPackagedSoundDecodesTapsEndInHalfASecondAndLoopsAreExact) {
    const std::vector<Row> rows = soundTable();
    ASSERT_FALSE(rows.empty());
    const double rate = output->rate();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sound);
        const std::size_t frames = output->device()->decodedFrames(kAssets + row.sound);
        ASSERT_GT(frames, 0u);
        if (row.kind == "tap") {
            EXPECT_LT(frames, rate * 0.5);
        }
        // Gapless: no encoder delay or padding, or the loop would stumble.
        if (row.kind == "loop") {
            EXPECT_EQ(frames, static_cast<std::size_t>(row.loop * rate + 0.5));
        }
    }
}

// The RMS and the peak of samples, in dBFS.
struct Level {
    double rms = -INFINITY;
    double peak = -INFINITY;
};

Level levelOf(const std::vector<float>& samples) {
    double power = 0;
    float peak = 0;
    for (float s : samples) {
        power += static_cast<double>(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    Level level;
    if (!samples.empty() && power > 0) level.rms = 10 * std::log10(power / samples.size());
    if (peak > 0) level.peak = 20 * std::log10(peak);
    return level;
}

// Effects heard one after another sound equally loud, whatever their shape
// (a knock, a held square, a bell's long ring): every tap and cue has one
// RMS over its whole length. The clock loops run under a whole round and
// its effects, so they sit well below that, and so does a clock ticked one
// sound a second, over its second; no file reaches full scale,
// and the console's game over is one short phrase as its curtain starts.
// (The set as made measures, with sox after a gapless decode: effects from
// -20.6 to -20.3 dBFS RMS, clocks -36.4, no peak over -1.7 dBFS.)
TEST_F(SdlAudioTest, EverySoundIsAtTheSetsLoudnessTheClocksUnderItAndTheGameOverShort) {
    constexpr double kEffectLoudness = -20.0;  // dBFS, RMS over the whole sound
    constexpr double kWithin = 3.0;
    constexpr double kClocksUnder = 10.0;
    constexpr double kHighestPeak = -1.0;  // dBFS
    constexpr double kGameOverSeconds = 1.0;
    const std::vector<Row> rows = soundTable();
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sound);
        const std::vector<float> samples = output->device()->decodedSamples(kAssets + row.sound);
        ASSERT_FALSE(samples.empty());
        Level level = levelOf(samples);
        // A clock ticked one sound at a time is heard once every period, the
        // silence to the next tick included, as a loop of that period is.
        if (row.kind == "tick") {
            const double frames = static_cast<double>(samples.size()) / output->device()->channels();
            level.rms += 10 * std::log10(frames / (row.loop * output->rate()));
        }
        if (row.kind == "loop" || row.kind == "tick") {
            EXPECT_LE(level.rms, kEffectLoudness - kClocksUnder);
            // ... and still heard over a round's effects.
            EXPECT_GT(level.rms, kEffectLoudness - 2 * kClocksUnder);
        } else {
            EXPECT_NEAR(level.rms, kEffectLoudness, kWithin);
        }
        EXPECT_LT(level.peak, kHighestPeak);
    }
    const std::size_t gameOver = output->device()->decodedFrames(kAssets + "GAME_OVER.mp3");
    EXPECT_GT(gameOver, 0u);
    EXPECT_LE(gameOver, static_cast<std::size_t>(kGameOverSeconds * output->rate()));
}

// The most the screens play at once: the match pot's forty coins, one from
// each side every 40 ms, each ringing as it lands, over a right answer and
// the round's clock; and, past anything a screen does, one sound started on
// every channel at once, so that every wave lines up. Summed, either would
// pass full scale many times over: the mix brings it under. (Measured with
// sox: the pot's two seconds peak at -1.0 dBFS with an RMS of -14.2; every
// channel at once, -1.0 and -10.8.)
TEST_F(SdlAudioTest, TheMostEffectsAtOnceAreHeardWithNoSampleAtFullScale) {
    struct Case {
        const char* what;
        std::function<void(AudioEngine*, SoundOutput&, std::size_t)> play;
    };
    const Case cases[] = {
        {"coins into the pot over a right answer and the clock",
         [](AudioEngine* a, SoundOutput& out, std::size_t from) {
             a->playBackgroundMusic(kClock, true);
             a->playEffect("Sound/CorrectAnswerGlitter.mp3");
             for (int pair = 0; pair < 20; ++pair) {
                 // Waits until the output has played up to this pair's landing.
                 out.frames(from, 0.04f * pair);
                 a->playEffect("Sound/starcollect.mp3");
                 a->playEffect("Sound/starcollect.mp3");
             }
         }},
        {"one sound on every channel at once",
         [](AudioEngine* a, SoundOutput&, std::size_t) {
             for (int c = 0; c < SdlAudio::kChannels; ++c) a->playEffect("Sound/sfx_level_clear.mp3");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(output->waitForSilence(0.1f));
        const std::size_t before = output->mark();
        c.play(audio, *output, before);
        const std::vector<std::int16_t> out = output->frames(before, 2.0f);
        EXPECT_EQ(test::fullScaleSamples(out), 0u);
        // Brought under, not lost: it is still as loud as a mix gets.
        EXPECT_GT(test::peakOf(out), 0.7f);
        AudioEngine::end();
        audio = AudioEngine::getInstance();
    }
}

// A sound heard on its own is the file's samples at the mix's headroom,
// sample for sample: the limiter leaves what does not need it alone.
TEST_F(SdlAudioTest, AnEffectOnItsOwnIsHeardAsItsFileUnderTheHeadroom) {
    const std::string file = "Sound/sfx_level_clear.mp3";
    const std::vector<float> made = output->device()->decodedSamples(kAssets + file);
    ASSERT_FALSE(made.empty());
    ASSERT_TRUE(output->waitForSilence(0.1f));
    const std::size_t before = output->mark();
    audio->playEffect(file);
    const std::vector<std::int16_t> heard = output->frames(before, 2.0f);
    // Where the file starts in the output: the place, near the first sound
    // heard, that matches it best.
    const int channels = output->device()->channels();
    std::size_t first = 0;
    while (first < heard.size() && heard[first] == 0) ++first;
    ASSERT_LT(first, heard.size());
    first -= first % channels;
    const auto furthestFrom = [&](std::size_t start) {
        // In 16-bit steps, from half the file's samples.
        int furthest = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const int expected = static_cast<int>(std::lround(made[i] * 0.5f * 32767.0f));
            const int got = start + i < heard.size() ? heard[start + i] : 0;
            furthest = std::max(furthest, std::abs(got - expected));
        }
        return furthest;
    };
    int furthest = furthestFrom(first);
    const std::size_t near = 64 * channels;
    for (std::size_t start = first > near ? first - near : 0; start <= first; start += channels)
        furthest = std::min(furthest, furthestFrom(start));
    EXPECT_LE(furthest, 2);
}

TEST_F(SdlAudioTest, CallsSoundAndFallSilentAsTheySay) {
    struct Case {
        const char* what;
        void (*act)(AudioEngine*);
        bool sounds;
    };
    const Case cases[] = {
        {"an effect", [](AudioEngine* a) { a->playEffect(kClick); }, true},
        {"an effect at no effects volume",
         [](AudioEngine* a) {
             a->setEffectsVolume(0.f);
             a->playEffect(kClick);
         },
         false},
        {"an effect with no gain", [](AudioEngine* a) { a->playEffect(kClick, false, 1.f, 0.f, 0.f); }, false},
        {"an effect stopped as it starts", [](AudioEngine* a) { a->stopEffect(a->playEffect(kClick, true)); }, false},
        {"every effect stopped", [](AudioEngine* a) {
             a->playEffect(kClick, true);
             a->stopAllEffects();
         }, false},
        {"an effect paused", [](AudioEngine* a) { a->pauseEffect(a->playEffect(kClick, true)); }, false},
        {"a paused effect resumed", [](AudioEngine* a) {
             const unsigned int id = a->playEffect(kClick, true);
             a->pauseAllEffects();
             a->resumeEffect(id);
         }, true},
        {"a missing file", [](AudioEngine* a) { a->playEffect("Sound/no_such_sound.mp3"); }, false},
        {"music", [](AudioEngine* a) { a->playBackgroundMusic(kClock, true); }, true},
        {"music at no music volume",
         [](AudioEngine* a) {
             a->setBackgroundMusicVolume(0.f);
             a->playBackgroundMusic(kClock, true);
         },
         false},
        {"music paused", [](AudioEngine* a) {
             a->playBackgroundMusic(kClock, true);
             a->pauseBackgroundMusic();
         }, false},
        {"music stopped", [](AudioEngine* a) {
             a->playBackgroundMusic(kClock, true);
             a->stopBackgroundMusic();
         }, false},
        {"effects stopped leave the music", [](AudioEngine* a) {
             a->playBackgroundMusic(kClock, true);
             a->stopAllEffects();
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(output->waitForSilence(0.1f));
        const std::size_t before = output->mark();
        c.act(audio);
        // The clock's loop ticks twice a second: a second of output hears it.
        // A stop fades out for a few milliseconds: silence is what follows.
        const std::size_t settled = before + static_cast<std::size_t>(0.05f * output->rate());
        const float peak = c.sounds ? output->peak(before, 1.1f) : output->peak(settled, 1.05f);
        if (c.sounds) {
            EXPECT_GT(peak, 0.05f);
        } else {
            EXPECT_EQ(peak, 0.f);
        }
        // What each case left behind goes, as a fresh service would have it.
        AudioEngine::end();
        audio = AudioEngine::getInstance();
    }
}

TEST_F(SdlAudioTest, ASoundThatDoesNotDecodeIsSaidOnceAndTheOthersStillPlay) {
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not a sound", writablePath() + "damaged.mp3"));
    FileUtils::getInstance()->addSearchPath(writablePath(), true);
    ASSERT_TRUE(output->waitForSilence(0.1f));
    const std::size_t before = output->mark();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        audio->playEffect("damaged.mp3");
        audio->playBackgroundMusic("damaged.mp3", true);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output->peak(before, 0.3f), 0.f);
    // The service found the file: its record has the plays as made.
    EXPECT_EQ(audio->countCalls("playEffect", "damaged.mp3"), 3u);
    std::size_t lines = 0;
    for (std::size_t at = said.find("damaged.mp3 does not play"); at != std::string::npos;
         at = said.find("damaged.mp3 does not play", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << said;
    EXPECT_GT(heardOver([&] { audio->playEffect(kClick); }), 0.05f);
}

TEST_F(SdlAudioTest, AnEffectStoppedMidNoteFadesOutRatherThanClicking) {
    ASSERT_TRUE(output->waitForSilence(0.1f));
    const std::size_t before = output->mark();
    // The fanfare's held chord sounds from 0.36 s to past a second.
    audio->playEffect("Sound/sfx_level_clear.mp3");
    output->frames(before, 0.6f);
    audio->stopAllEffects();
    const std::vector<std::int16_t> out = output->frames(before, 1.4f);
    const int channels = output->device()->channels();
    std::size_t last = out.size();
    while (last > 0 && out[last - 1] == 0) --last;
    ASSERT_GT(last, static_cast<std::size_t>(0.6f * output->rate()) * channels);
    // It ends well before the fanfare would have.
    ASSERT_LT(last, static_cast<std::size_t>(1.0f * output->rate()) * channels);
    const auto peakOver = [&](std::size_t from, std::size_t to) {
        return test::peakOf(std::vector<std::int16_t>(out.begin() + from, out.begin() + to));
    };
    const std::size_t tail = 100 * channels;  // its last 2 ms
    const float sounding = peakOver(last - 20 * tail, last - 10 * tail);
    ASSERT_GT(sounding, 0.1f);
    // Cut, it would end at full strength; faded, its last samples are faint.
    EXPECT_LT(peakOver(last - tail, last), 0.3f * sounding);
}

TEST_F(SdlAudioTest, AMusicLoopRepeatsSampleForSample) {
    ASSERT_TRUE(output->waitForSilence(0.1f));
    const std::size_t before = output->mark();
    audio->playBackgroundMusic(kClock, true);
    const std::size_t period = static_cast<std::size_t>(output->rate());  // the clock's loop is a second
    const std::vector<std::int16_t> out = output->frames(before, 3.5f);
    const int channels = output->device()->channels();
    ASSERT_EQ(out.size(), static_cast<std::size_t>(3.5f * output->rate()) * channels);
    // From its first sample on, the output is the loop over and over: the
    // second after any sample holds that sample again, across every seam.
    std::size_t start = 0;
    while (start < out.size() && out[start] == 0) ++start;
    ASSERT_LT(start, period * channels);
    start -= start % channels;
    std::size_t differ = 0;
    for (std::size_t i = start; i + period * channels < out.size(); ++i) differ += out[i] != out[i + period * channels];
    EXPECT_EQ(differ, 0u);
}

TEST_F(SdlAudioTest, TheBackgroundHoldsWhatPlaysAndGoesOnWithItOnly) {
    audio->playBackgroundMusic(kClock, true);
    ASSERT_GT(heard(1.1f), 0.05f);
    output->device()->suspend();
    ASSERT_TRUE(output->waitForSilence(0.2f));
    EXPECT_EQ(heard(1.1f), 0.f);
    // What starts in the background waits for the foreground, and what the
    // program paused there stays paused.
    audio->pauseBackgroundMusic();
    audio->playEffect(kClick, true);
    EXPECT_EQ(heard(0.5f), 0.f);
    output->device()->restore();
    EXPECT_GT(heard(0.5f), 0.05f);
    audio->stopAllEffects();
    ASSERT_TRUE(output->waitForSilence(0.2f));
    EXPECT_EQ(heard(1.1f), 0.f);
    audio->resumeBackgroundMusic();
    EXPECT_GT(heard(1.1f), 0.05f);
}

}  // namespace
